#include "core/ui/bloco_datas.h"

#include "core/db/aviso.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace arv::ui {

namespace {

constexpr BlocoDatas::TipoData kTiposData[] = {
    {u"ANO", u"____", u"ANO"},
    {u"DIA/MES/ANO", mascara::DATA, u"DATA(DIA)"},
    {u"DIA/MES", u"__/__", u"DIA/MES"},
    {u"DIA/ANO", u"__/____", u"DIA/ANO"},
    {u"MES/ANO", mascara::MES_ANO, u"MES/ANO"},
};

QLabel *rotulo(QWidget *tela, const char *nome)
{
    return nomeado(new QLabel(tela), nome);
}

CaixaMascara *caixaData(QWidget *tela, const char *nome)
{
    return nomeado(new CaixaMascara(mascara::DATA, tela), nome);
}

QComboBox *lista(QWidget *tela, const char *nome)
{
    return nomeado(new QComboBox(tela), nome);
}

QString legenda(QStringView texto, bool link)
{
    if (!link)
        return texto.toString();
    return QStringLiteral("<a href=\"#\">") + texto.toString().toHtmlEscaped() + QStringLiteral("</a>");
}

} // namespace

BlocoDatas::BlocoDatas(QWidget *tela, const Opcoes &opcoes)
    : FRADATAS(nomeado(new QGroupBox(QStringLiteral("TEMPO"), tela), "FRADATAS")),
      LBLMFILTRAR(rotulo(tela, "LBLMFILTRAR")),
      CMBFILTRO(lista(tela, "CMBFILTRO")),
      LBLMSEL(rotulo(tela, "LBLMSEL")),
      CMBDATA(lista(tela, "CMBDATA")),
      LBLMDATA(rotulo(tela, "LBLMDATA")),
      MSKDATA(caixaData(tela, "MSKDATA")),
      LBLINICIO(rotulo(tela, "LBLINICIO")),
      MSKDATAINICIO(caixaData(tela, "MSKDATAINICIO")),
      LBLFIM(rotulo(tela, "LBLFIM")),
      MSKDATAFIM(caixaData(tela, "MSKDATAFIM")),
      CMBPB(opcoes.anoEPeriodo ? lista(tela, "CMBPB") : nullptr),
      CMBANO(opcoes.anoEPeriodo ? lista(tela, "CMBANO") : nullptr),
      tiposDatas_(opcoes.tipos),
      legendasLinkDatas_(opcoes.legendasLink)
{
    LBLMFILTRAR->setText(legenda(opcoes.filtrar, legendasLinkDatas_));
    LBLMSEL->setText(legenda(opcoes.sel, legendasLinkDatas_));
    LBLMDATA->setText(legenda(u"DATA", legendasLinkDatas_));
    LBLINICIO->setText(legenda(u"INICIO:", legendasLinkDatas_));
    LBLFIM->setText(legenda(u"FIM.:", legendasLinkDatas_));
    if (legendasLinkDatas_)
        for (QLabel *l : {LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM})
            l->setTextFormat(Qt::RichText);
}

const BlocoDatas::TipoData *BlocoDatas::tipoData(QStringView tipo)
{
    for (const TipoData &t : kTiposData)
        if (tipo == t.tipo)
            return &t;
    return nullptr;
}

QString BlocoDatas::mascaraVazia(const QString &tipo)
{
    const TipoData *t = tipoData(tipo);
    return (t ? t->mascara : mascara::DATA).toString();
}

QGridLayout *BlocoDatas::montarBlocoDatas()
{
    auto *g = new QGridLayout(FRADATAS);
    g->addWidget(LBLMFILTRAR, 0, 0);
    g->addWidget(CMBFILTRO, 0, 1);
    g->addWidget(LBLMSEL, 1, 0);
    g->addWidget(CMBDATA, 1, 1);
    g->addWidget(LBLMDATA, 2, 0);
    g->addWidget(MSKDATA, 2, 1);
    g->addWidget(LBLINICIO, 3, 0);
    g->addWidget(MSKDATAINICIO, 3, 1);
    g->addWidget(LBLFIM, 4, 0);
    g->addWidget(MSKDATAFIM, 4, 1);
    if (!legendasLinkDatas_)
        for (QLabel *l : {LBLMDATA, LBLINICIO, LBLFIM})
            l->setCursor(Qt::PointingHandCursor);
    return g;
}

void BlocoDatas::tabDatasApos(QWidget *anterior)
{
    // In the order the block makes them.
    const std::initializer_list<QWidget *> controles = {
        FRADATAS,  LBLMFILTRAR,   CMBFILTRO, LBLMSEL,    CMBDATA, LBLMDATA, MSKDATA,
        LBLINICIO, MSKDATAINICIO, LBLFIM,    MSKDATAFIM, CMBPB,   CMBANO};
    auto doBloco = [&controles](const QWidget *w) {
        return std::find(controles.begin(), controles.end(), w) != controles.end();
    };
    // The place: after `anterior` and the controls inside it, at the nearest control
    // there that takes the focus (Tab order moves only those).
    QWidget *ultimo = anterior;
    for (QWidget *w = anterior->nextInFocusChain(); w != anterior && anterior->isAncestorOf(w);
         w = w->nextInFocusChain())
        ultimo = w;
    while (ultimo->focusPolicy() == Qt::NoFocus && !ultimo->isWindow() && !doBloco(ultimo))
        ultimo = ultimo->previousInFocusChain();
    // Nothing of the screen that takes the focus comes before: the block is in place.
    if (ultimo->isWindow() || doBloco(ultimo))
        return;
    for (QWidget *w : controles) {
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(ultimo, w);
        ultimo = w;
    }
}

void BlocoDatas::esconderCaixasData()
{
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA,
                                                      CMBPB, CMBANO})
        if (w)
            w->hide();
}

bool BlocoDatas::mostrarCaixasData(const QString &tipo, Qt::FocusReason motivo)
{
    if (tipo == u"PERIODO") {
        for (CaixaMascara *c : {MSKDATAINICIO, MSKDATAFIM}) {
            c->setText(mascara::DATA.toString());
            c->setEnabled(true);
            c->show();
        }
        LBLINICIO->show();
        LBLFIM->show();
        MSKDATAINICIO->setFocus(motivo);
        return true;
    }
    const TipoData *t = tipoData(tipo);
    if (!t)
        return false;
    // The mask first: the box always starts empty, even for the same kind again.
    MSKDATA->setMascara(t->mascara);
    LBLMDATA->setText(legenda(t->legenda, legendasLinkDatas_));
    LBLMDATA->show();
    MSKDATA->setEnabled(true);
    MSKDATA->show();
    MSKDATA->setFocus(motivo);
    return true;
}

void BlocoDatas::CMBFILTRO_Click()
{
    if (CMBFILTRO->currentText().isEmpty())
        return;
    esconderCaixasData();
    CMBDATA->clear();
    if (tiposDatas_ == Tipos::Todos)
        CMBDATA->addItems({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                           QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    else
        CMBDATA->addItems({QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    CMBDATA->setCurrentIndex(-1);
}

texto::EntradasFiltroData BlocoDatas::entradasDatas() const
{
    texto::EntradasFiltroData e;
    e.legenda = CMBFILTRO->currentText();
    e.tipo = CMBDATA->currentText();
    e.data = MSKDATA->texto();
    e.inicio = MSKDATAINICIO->texto();
    e.fim = MSKDATAFIM->texto();
    if (CMBANO)
        e.ano = CMBANO->currentText();
    if (CMBPB)
        e.periodo = CMBPB->currentText();
    return e;
}

std::optional<Inconsistencia> BlocoDatas::consistirDatas(QWidget *tela) const
{
    auto falha = [tela](const char *texto, QWidget *foco) {
        mostrarAviso(db::Aviso{QString::fromUtf8(texto),
                               QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                               db::Aviso::Icone::Informacao},
                     tela);
        return std::optional(Inconsistencia::jaMostrada(foco));
    };
    // A shared check has told the user already; the focus stays where it is.
    const std::optional recusa = Inconsistencia::jaMostrada(nullptr);
    if (CMBFILTRO->currentText().isEmpty())
        return falha("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", CMBFILTRO);
    const QString tipo = CMBDATA->currentText();
    const QString data = MSKDATA->texto();
    const bool vazia = data == mascaraVazia(tipo);
    if (tipo == u"ANO") {
        if (vazia)
            return falha("FAVOR INFORMAR O ANO DA PESQUISA", MSKDATA);
        if (!CONSISTIR_ANO(data))
            return recusa;
    } else if (tipo == u"DIA/MES/ANO") {
        if (vazia)
            return falha("FAVOR INFORMAR A DATA A SER PESQUISADO", MSKDATA);
        if (!CONSISTIR_DATA(data))
            return recusa;
    } else if (tipo == u"DIA/MES") {
        if (vazia)
            return falha("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", MSKDATA);
        if (!CONSISTIR_DIA_MES(data))
            return recusa;
    } else if (tipo == u"MES/ANO") {
        if (vazia)
            return falha("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", MSKDATA);
        if (!CONSISTIR_MES_ANO(data))
            return recusa;
    } else if (tipo == u"DIA/ANO") {
        if (!CONSISTIR_DIA_ANO(data))
            return recusa;
    } else if (tipo == u"PERIODO") {
        const QString inicio = MSKDATAINICIO->texto();
        const QString fim = MSKDATAFIM->texto();
        if (inicio == mascara::DATA)
            return falha("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", MSKDATAINICIO);
        if (fim == mascara::DATA)
            return falha("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", MSKDATAFIM);
        if (!CONSISTIR_DATA(inicio) || !CONSISTIR_DATA(fim) || !CONSISTIR_PERIODO(inicio, fim))
            return recusa;
    }
    return std::nullopt;
}

} // namespace arv::ui
