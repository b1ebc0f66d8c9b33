/*
 * Runs the date filter of a search screen: a list of columns, a list of kinds, and inputs that
 * change with the kind. Picking a column fills the kinds, picking a kind shows its box, period
 * boxes or lists, and a check before the search either lets it go on or names the control to
 * correct. Two tables keyed by the kind's text give masks, captions and checks, so the text in
 * CMBDATA steers nearly everything. A screen lays the block out with one of the two montar
 * methods, and ligarDatas connects the events that the screen has tagged.
 */
#include "core/ui/bloco_datas.h"

#include "core/db/aviso.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <initializer_list>

namespace arv::ui {

namespace {

// The kinds mostrarCaixasData accepts besides PERIODO, which has boxes of its own and so no row
// here. The mask is also the text of an untouched box, which is how the checks recognise a blank
// one.
constexpr BlocoDatas::TipoData kTiposData[] = {
    {u"ANO", u"____", u"ANO"},
    {u"DIA/MES/ANO", mascara::DATA, u"DATA(DIA)"},
    {u"DIA/MES", u"__/__", u"DIA/MES"},
    {u"DIA/ANO", u"__/____", u"DIA/ANO"},
    {u"MES/ANO", mascara::MES_ANO, u"MES/ANO"},
};

QString legenda(QStringView texto, bool link)
{
    if (!link)
        return texto.toString();
    // Captions such as DATA > QUE hold characters that rich text would read as markup, hence the
    // escaping. The link has no target of its own; it is there so that the label emits
    // linkActivated.
    return QStringLiteral("<a href=\"#\">") + texto.toString().toHtmlEscaped() + QStringLiteral("</a>");
}

using E = BlocoDatas::EntradaTempo;
using K = BlocoDatas::ChecagemTempo;

// The kinds of the report screens' block.
constexpr BlocoDatas::TipoTempo kTiposTempo[] = {
    {u"DIA/MES/ANO", E::Caixa, mascara::DATA, u"DATA(DIA)", K::Data, u"FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
    {u"DIA/MES", E::Caixa, u"__/__", u"DIA/MES", K::DiaMes, u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", 0},
    {u"DIA/ANO", E::Caixa, u"__/____", u"DIA/ANO", K::DiaAno, u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", 0},
    {u"DIA", E::Caixa, u"__", u"DIA", K::Nenhuma, u"FAVOR INFORMAR O DIA A SER PESQUISADO", 0},
    {u"MES/ANO", E::Caixa, mascara::MES_ANO, u"MES/ANO", K::MesAno, u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO",
     0},
    {u"ANO", E::Caixa, u"____", u"ANO", K::Ano, u"FAVOR INFORMAR O ANO DA PESQUISA", 0},
    {u"APOS A DATA", E::Caixa, mascara::DATA, u"DATA > QUE", K::Data, u"FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
    {u"ANTES DA DATA", E::Caixa, mascara::DATA, u"DATA < QUE", K::Data, u"FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
    {u"PARTIR DATA", E::Caixa, mascara::DATA, u"DATA >= QUE", K::Data, u"FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
    {u"PARTIR ANTES DATA", E::Caixa, mascara::DATA, u"DATA <= QUE", K::Data, u"FAVOR INFORMAR A DATA A SER PESQUISADO",
     0},
    {u"PERIODO", E::Periodo, mascara::DATA, u"", K::Data, u"", 0},
    {u"BIMESTRE", E::Listas, u"", u"BIMESTRE", K::Nenhuma, u"FAVOR INFORMAR O BIMESTRE", 6},
    {u"TRIMESTRE", E::Listas, u"", u"TRIMESTRE", K::Nenhuma, u"FAVOR INFORMAR O TRIMESTRE", 4},
    {u"SEMESTRE", E::Listas, u"", u"SEMESTRE", K::Nenhuma, u"FAVOR INFORMAR O SEMESTRE", 2},
    {u"TODOS", E::Nenhuma, u"", u"", K::Nenhuma, u"", 0},
};

const QString kTituloTempo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

} // namespace

// CMBPB and CMBANO exist only when opcoes.anoEPeriodo is set, and always as a pair. They are null
// otherwise, so code that touches them tests for that first.
BlocoDatas::BlocoDatas(QWidget *tela, const Opcoes &opcoes)
    : FRADATAS(kit::quadro(tela, "FRADATAS", QStringLiteral("TEMPO"))),
      LBLMFILTRAR(kit::rotulo(tela, "LBLMFILTRAR")),
      CMBFILTRO(kit::lista(tela, "CMBFILTRO")),
      LBLMSEL(kit::rotulo(tela, "LBLMSEL")),
      CMBDATA(kit::lista(tela, "CMBDATA")),
      LBLMDATA(kit::rotulo(tela, "LBLMDATA")),
      MSKDATA(kit::caixaMascara(tela, "MSKDATA")),
      LBLINICIO(kit::rotulo(tela, "LBLINICIO")),
      MSKDATAINICIO(kit::caixaMascara(tela, "MSKDATAINICIO")),
      LBLFIM(kit::rotulo(tela, "LBLFIM")),
      MSKDATAFIM(kit::caixaMascara(tela, "MSKDATAFIM")),
      CMBPB(opcoes.anoEPeriodo ? kit::lista(tela, "CMBPB") : nullptr),
      CMBANO(opcoes.anoEPeriodo ? kit::lista(tela, "CMBANO") : nullptr),
      tiposDatas_(opcoes.tipos),
      legendasLinkDatas_(opcoes.legendasLink),
      filtroDigitavel_(opcoes.filtroDigitavel)
{
    if (filtroDigitavel_) {
        CMBFILTRO->setEditable(true);
        // What is typed stays as typed: no list entry completes it.
        CMBFILTRO->setCompleter(nullptr);
    }
    LBLMFILTRAR->setText(legenda(opcoes.filtrar, legendasLinkDatas_));
    LBLMSEL->setText(legenda(opcoes.sel, legendasLinkDatas_));
    LBLMDATA->setText(legenda(u"DATA", legendasLinkDatas_));
    LBLINICIO->setText(legenda(u"INICIO:", legendasLinkDatas_));
    LBLFIM->setText(legenda(u"FIM.:", legendasLinkDatas_));
    if (legendasLinkDatas_)
        for (QLabel *l : {LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM})
            l->setTextFormat(Qt::RichText);
}

BlocoDatas::~BlocoDatas()
{
    // These are the objects eventos::aoDeixar returned, and their handlers capture this block, so
    // they must not outlive it. One already destroyed elsewhere has turned its QPointer null, and
    // deleting null does nothing.
    for (const QPointer<QObject> &s : saidas_)
        delete s.data();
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
    // A kind without a row, blank and PERIODO included, falls back to the full date mask, while
    // DIA/MES gives "__/__".
    const TipoData *t = tipoData(tipo);
    return (t ? t->mascara : mascara::DATA).toString();
}

QGridLayout *BlocoDatas::montarBlocoDatas()
{
    // A widget holds one layout, so a block calls either this method or montarBlocoTempo, not
    // both. CMBPB and CMBANO are not placed here; the grid is returned with the rows from 5 on
    // free.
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
    // Link captions already get the hand cursor from QLabel while the mouse is over the link;
    // plain ones need it set.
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
    // Walks forward while the chain stays inside `anterior`, leaving `ultimo` at the last widget
    // of that run, or at `anterior` itself when it has no children there.
    for (QWidget *w = anterior->nextInFocusChain(); w != anterior && anterior->isAncestorOf(w);
         w = w->nextInFocusChain())
        ultimo = w;
    while (ultimo->focusPolicy() == Qt::NoFocus && !ultimo->isWindow() && !doBloco(ultimo))
        ultimo = ultimo->previousInFocusChain();
    // Nothing of the screen that takes the focus comes before: the block is in place.
    if (ultimo->isWindow() || doBloco(ultimo))
        return;
    // Each control goes right after the one before it. If CMBFILTRO, CMBDATA and MSKDATA take the
    // focus, the pairs are ultimo-CMBFILTRO, CMBFILTRO-CMBDATA and CMBDATA-MSKDATA. Advancing
    // `ultimo` keeps that chain; without it every control would land straight after the first
    // place, in reverse order.
    for (QWidget *w : controles) {
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(ultimo, w);
        ultimo = w;
    }
}

void BlocoDatas::esconderCaixasData()
{
    // Hiding does not empty: the boxes keep their text and the lists their choice until
    // mostrarTipo resets them.
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA,
                                                      CMBPB, CMBANO})
        if (w)
            w->hide();
}

bool BlocoDatas::mostrarCaixasData(const QString &tipo, Qt::FocusReason motivo)
{
    // A kind such as BIMESTRE is refused here even though mostrarTipo knows it, and nothing on the
    // screen changes. mostrarTipo shows inputs but hides none, so call esconderCaixasData first
    // when another kind may still be on view.
    if (tipo != u"PERIODO" && !tipoData(tipo))
        return false;
    mostrarTipo(tipo, motivo, false);
    return true;
}

void BlocoDatas::mostrarTipo(const QString &tipo, Qt::FocusReason motivo, bool desconhecidoComCaixa)
{
    // Shows the input the kind's row asks for. A period ends here, with both boxes emptied and the
    // focus in the first; the other kinds go on to the caption and the single box.
    const TipoTempo *t = tipoTempo(tipo);
    if (t && t->entrada == E::Periodo) {
        for (CaixaMascara *c : {MSKDATAINICIO, MSKDATAFIM}) {
            c->esvaziar();
            c->setEnabled(true);
            c->show();
        }
        LBLINICIO->show();
        LBLFIM->show();
        MSKDATAINICIO->setFocus(motivo);
        return;
    }
    // The periods are numbered from 1 up to the row's count: BIMESTRE gives 1 to 6, SEMESTRE 1 and
    // 2. Both indexes go back to -1 after filling because a QComboBox can select its first entry
    // by itself, and CONSISTE_TEMPO would then take that for the user's choice. In a block without
    // the lists, only the caption below is shown.
    if (t && t->entrada == E::Listas && CMBPB) {
        CMBPB->clear();
        for (int i = 1; i <= t->periodos; ++i)
            CMBPB->addItem(QString::number(i));
        CMBPB->setCurrentIndex(-1);
        PREENCHER_COMBO(CMBANO, QStringLiteral("ARVENTIS_ANOS"), QStringLiteral("ANO"));
        CMBANO->setCurrentIndex(-1);
        CMBPB->show();
        CMBANO->show();
    }
    if ((t && t->entrada == E::Nenhuma) || (!t && !desconhecidoComCaixa))
        return;
    // The mask first: the box always starts empty, even for the same kind again.
    if (t && t->entrada == E::Caixa)
        MSKDATA->setMascara(t->mascara);
    LBLMDATA->setText(legenda(t ? t->legenda : QStringView(tipo), legendasLinkDatas_));
    LBLMDATA->show();
    if (!t || t->entrada == E::Caixa) {
        MSKDATA->setEnabled(true);
        MSKDATA->show();
        MSKDATA->setFocus(motivo);
    }
}

void BlocoDatas::CMBFILTRO_Click()
{
    // With no column chosen the kinds and the inputs stay as they are.
    if (CMBFILTRO->currentText().isEmpty())
        return;
    esconderCaixasData();
    CMBDATA->clear();
    // Kinds given through definirTiposTempo win over the constructor's option, which picks between
    // six kinds and three.
    if (!tiposTempo_.isEmpty())
        CMBDATA->addItems(tiposTempo_);
    else if (tiposDatas_ == Tipos::Todos)
        CMBDATA->addItems({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                           QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    else
        CMBDATA->addItems({QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    // The user has to pick a kind again after each change of column. Setting the index from code
    // does not emit activated, so escolherTipoTempo does not run from here.
    CMBDATA->setCurrentIndex(-1);
}

texto::EntradasFiltroData BlocoDatas::entradasDatas() const
{
    // Copies the controls as they stand, hidden ones included: after a switch from ANO to PERIODO,
    // `data` can still hold the old year. Whoever reads the result has to go by `tipo` to know
    // which fields count.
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
        // Marks the message as already shown, so the caller has only the focus left to deal with.
        return std::optional(Inconsistencia::jaMostrada(foco));
    };
    // A shared check has told the user already; the focus stays where it is.
    const std::optional recusa = Inconsistencia::jaMostrada(nullptr);
    if (CMBFILTRO->currentText().isEmpty())
        return falha("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", CMBFILTRO);
    // The column is required but the kind is not: a blank kind matches no branch below and passes.
    // For the others a blank box is tested before the shared check, so that the user is told what
    // to fill in.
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
        // The order matters: CONSISTIR_PERIODO is reached only with two dates that have each
        // passed CONSISTIR_DATA, and the first failure stops the rest, so one refusal is reported
        // at a time.
        if (!CONSISTIR_DATA(inicio) || !CONSISTIR_DATA(fim) || !CONSISTIR_PERIODO(inicio, fim))
            return recusa;
    }
    return std::nullopt;
}

// ---- The whole block ------------------------------------------------------------

const BlocoDatas::TipoTempo *BlocoDatas::tipoTempo(QStringView tipo)
{
    // The match is exact, so a kind passed to definirTiposTempo must be spelt as in kTiposTempo to
    // get its input and checks. The pointer leads into that constant table and stays valid; null
    // means a blank or unknown kind.
    for (const TipoTempo &t : kTiposTempo)
        if (tipo == t.tipo)
            return &t;
    return nullptr;
}

bool BlocoDatas::checarTempo(ChecagemTempo checagem, const QString &texto)
{
    switch (checagem) {
    case K::Data: return CONSISTIR_DATA(texto);
    case K::DiaMes: return CONSISTIR_DIA_MES(texto);
    case K::DiaAno: return CONSISTIR_DIA_ANO(texto);
    case K::MesAno: return CONSISTIR_MES_ANO(texto);
    case K::Ano: return CONSISTIR_ANO(texto);
    // Kinds without a check, such as DIA, are held only to not being blank, which CONSISTE_TEMPO
    // tests beforehand.
    case K::Nenhuma: break;
    }
    return true;
}

void BlocoDatas::definirTiposTempo(const QStringList &tipos)
{
    // Takes effect the next time CMBFILTRO_Click fills the list; an empty list brings back the
    // constructor's kinds.
    tiposTempo_ = tipos;
}

void BlocoDatas::definirAtualizarPesquisa(std::function<void()> atualizar)
{
    // May come before or after ligarDatas: set before, it is kept when the Ligacao brings no
    // refresh of its own; set after, it replaces the one the Ligacao brought.
    ligacao_.atualizar = std::move(atualizar);
}

void BlocoDatas::atualizarPesquisaTempo() const
{
    if (ligacao_.atualizar)
        ligacao_.atualizar();
}

QGridLayout *BlocoDatas::montarBlocoTempo()
{
    auto *g = new QGridLayout(FRADATAS);
    g->addWidget(LBLMFILTRAR, 0, 0);
    g->addWidget(CMBFILTRO, 1, 0);
    g->addWidget(LBLMSEL, 0, 1);
    g->addWidget(CMBDATA, 1, 1);
    // The third place, shared by three inputs never shown together: the caption over
    // the one box; the start box with its caption above the end box with its own;
    // the period list beside the year list.
    auto *terceiro = new QGridLayout;
    terceiro->setContentsMargins(0, 0, 0, 0);
    terceiro->addWidget(LBLMDATA, 0, 0, 1, 2);
    terceiro->addWidget(MSKDATA, 1, 0, 1, 2);
    terceiro->addWidget(LBLINICIO, 0, 0);
    terceiro->addWidget(MSKDATAINICIO, 0, 1);
    terceiro->addWidget(LBLFIM, 1, 0);
    terceiro->addWidget(MSKDATAFIM, 1, 1);
    // The lists use the same cells as LBLFIM and MSKDATAFIM, which works because a kind shows
    // either the period boxes or the lists.
    if (CMBPB) {
        terceiro->addWidget(CMBPB, 1, 0);
        terceiro->addWidget(CMBANO, 1, 1);
    }
    g->addLayout(terceiro, 0, 2, 2, 1);
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM})
        l->setCursor(Qt::PointingHandCursor);
    return g;
}

BlocoDatas::Guarda BlocoDatas::guardaDe(Tela &tela)
{
    // The guard keeps a reference to `tela`, so the screen must live as long as any handler wired
    // with it.
    return [&tela](const QString &etiqueta, const QString &nome, const std::function<void()> &corpo) {
        tela.guardar(etiqueta, nome, corpo);
    };
}

QString BlocoDatas::nomeEvento(Evento evento)
{
    // In the order of Evento.
    static constexpr QStringView nomes[] = {
        u"CMBFILTRO_Click",        u"CMBDATA_Click",           u"LBLMFILTRAR_Click",
        u"LBLMSEL_Click",          u"LBLMDATA_Click",          u"LBLINICIO_Click",
        u"LBLFIM_Click",           u"MSKDATA_KeyPress",        u"MSKDATAINICIO_KeyPress",
        u"MSKDATAFIM_KeyPress",    u"MSKDATA_LostFocus",       u"MSKDATAINICIO_LostFocus",
        u"MSKDATAFIM_LostFocus",   u"CMBFILTRO_KeyPress",      u"CMBDATA_KeyPress",
    };
    // Catches a missing or surplus name as long as CMBDATA_KeyPress stays last in Evento. It
    // cannot notice two names swapped, so a new event needs its name at the same position.
    static_assert(std::size(nomes) == std::size_t(Evento::CMBDATA_KeyPress) + 1);
    return nomes[int(evento)].toString();
}

std::vector<BlocoDatas::EtiquetaEvento> BlocoDatas::etiquetasNumeradas(const QString &prefixo,
                                                                       std::initializer_list<Evento> eventos)
{
    using V = Evento;
    static const std::pair<V, QStringView> numeros[] = {
        {V::CMBFILTRO_Click, u"00531"},         {V::CMBDATA_Click, u"00533"},
        {V::LBLMFILTRAR_Click, u"00539"},       {V::LBLMSEL_Click, u"00540"},
        {V::LBLMDATA_Click, u"00541"},          {V::LBLINICIO_Click, u"00542"},
        {V::LBLFIM_Click, u"00543"},            {V::MSKDATA_KeyPress, u"00544"},
        {V::MSKDATA_LostFocus, u"00545"},       {V::MSKDATAINICIO_KeyPress, u"00546"},
        {V::MSKDATAINICIO_LostFocus, u"00547"}, {V::MSKDATAFIM_KeyPress, u"00548"},
        {V::MSKDATAFIM_LostFocus, u"00549"},
    };
    // "LBLINICIO_Click " is spelt with a space in their registries.
    std::vector<EtiquetaEvento> r;
    // The result follows the order of `eventos`, each tag being the prefix followed by the number:
    // "ABC" with CMBDATA_Click gives "ABC00533". An event with no number, such as
    // CMBFILTRO_KeyPress, is left out without notice and so counts as untagged in ligarDatas.
    for (Evento e : eventos)
        for (const auto &[evento, numero] : numeros)
            if (evento == e)
                r.push_back({e, prefixo + numero,
                             e == V::LBLINICIO_Click ? QStringLiteral("LBLINICIO_Click ") : nomeEvento(e)});
    return r;
}

std::vector<BlocoDatas::EtiquetaEvento> BlocoDatas::etiquetasNumeradas(const QString &prefixo)
{
    using V = Evento;
    // MSKDATA_KeyPress and MSKDATAFIM_KeyPress are not in this set, so Enter in those two boxes
    // gets no handler from it. A screen that wants them lists its events through the other
    // overload.
    return etiquetasNumeradas(prefixo, {V::CMBFILTRO_Click, V::CMBDATA_Click, V::LBLMFILTRAR_Click, V::LBLMSEL_Click,
                                        V::LBLMDATA_Click, V::LBLINICIO_Click, V::LBLFIM_Click,
                                        V::MSKDATAINICIO_KeyPress, V::MSKDATA_LostFocus, V::MSKDATAINICIO_LostFocus,
                                        V::MSKDATAFIM_LostFocus});
}

void BlocoDatas::ligarDatas(Ligacao ligacao)
{
    // Has to happen before the assignment below, which would otherwise discard a refresh set
    // earlier through definirAtualizarPesquisa.
    if (!ligacao.atualizar)
        ligacao.atualizar = std::move(ligacao_.atualizar);
    ligacao_ = std::move(ligacao);
    // Each handler under the tag the screen gives its event; an event without one is not wired.
    auto handler = [this](Evento e, std::function<void()> corpo) -> std::optional<std::function<void()>> {
        // The first entry for the event decides. With an empty tag and `anonima` off the body runs
        // bare; otherwise it runs inside `guarda`, under the entry's name or, if that is empty,
        // the event's. A Ligacao with tagged or anonymous entries must therefore bring a guard, as
        // calling an empty std::function throws.
        for (const EtiquetaEvento &t : ligacao_.etiquetas) {
            if (t.evento != e)
                continue;
            if (t.etiqueta.isEmpty() && !t.anonima)
                return corpo;
            return [guarda = ligacao_.guarda, etiqueta = t.etiqueta, nome = t.nome.isEmpty() ? nomeEvento(e) : t.nome,
                    corpo = std::move(corpo)] { guarda(etiqueta, nome, corpo); };
        }
        return std::nullopt;
    };
    auto escolha = [&](QComboBox *c, Evento e, std::function<void()> corpo) {
        // activated comes from the user's pick and not from code, so the handlers can clear and
        // refill the lists without setting themselves off again.
        if (auto h = handler(e, std::move(corpo)))
            QObject::connect(c, &QComboBox::activated, FRADATAS, [h = *h] { h(); });
    };
    auto clique = [&](QLabel *l, Evento e, std::function<void()> corpo) {
        auto h = handler(e, std::move(corpo));
        if (!h)
            return;
        // The signal has to match how the constructor built the captions: only link captions emit
        // linkActivated.
        if (legendasLinkDatas_)
            QObject::connect(l, &QLabel::linkActivated, FRADATAS, [h = *h] { h(); });
        else
            eventos::aoClicar(l, *h);
    };
    auto enter = [&](CaixaMascara *c, Evento e, std::function<void()> corpo) {
        if (auto h = handler(e, std::move(corpo)))
            eventos::regraTecla(c, [h = *h](QKeyEvent *k) {
                // Other keys return false and go on to the box; returning true uses up the Enter.
                if (eventos::codigoTecla(k) != 13)
                    return false;
                h();
                return true;
            });
    };
    auto saida = [&](CaixaMascara *c, Evento e, std::function<void()> corpo) {
        // Kept so that the destructor can delete it.
        if (auto h = handler(e, std::move(corpo)))
            saidas_.push_back(eventos::aoDeixar(c, *h));
    };

    // A list whose key handler the screen tags drops every typed key, Backspace and
    // Enter included, under that tag; the others drop the printable keys.
    auto semTeclas = [&](QComboBox *c, std::optional<Evento> e) {
        // CMBPB and CMBANO come without an event, so they skip every entry and end at
        // semDigitacao, as does a list whose entry has neither a tag nor `anonima`.
        for (const EtiquetaEvento &t : ligacao_.etiquetas) {
            if (!e || t.evento != *e || (t.etiqueta.isEmpty() && !t.anonima))
                continue;
            eventos::regraTecla(c, [guarda = ligacao_.guarda, etiqueta = t.etiqueta,
                                    nome = t.nome.isEmpty() ? nomeEvento(*e) : t.nome](QKeyEvent *k) {
                // The answer comes out of the guarded body by reference, so the guard must run the
                // body before it returns. If the body does not run, `usada` stays false and the
                // key is not dropped.
                bool usada = false;
                guarda(etiqueta, nome, [&] { usada = eventos::codigoTecla(k) != 0; });
                return usada;
            });
            return;
        }
        eventos::semDigitacao(c);
    };
    if (ligacao_.teclasDoBloco) {
        // A typable CMBFILTRO is left out, or nothing could be typed in it; the null test covers a
        // block without the period and year lists.
        for (auto [c, e] : {std::pair<QComboBox *, std::optional<Evento>>{CMBFILTRO, Evento::CMBFILTRO_KeyPress},
                            {CMBDATA, Evento::CMBDATA_KeyPress}, {CMBPB, std::nullopt}, {CMBANO, std::nullopt}})
            if (c && !(c == CMBFILTRO && filtroDigitavel_))
                semTeclas(c, e);
        for (CaixaMascara *c : {MSKDATA, MSKDATAINICIO, MSKDATAFIM})
            eventos::regraTecla(c, [](QKeyEvent *k) {
                // Lets digits, Backspace (8), Enter (13) and keys with code 0 through and drops
                // the rest: "7" is 55 and passes, "A" is 65 and is dropped. Enter must pass
                // because the handlers wired further down answer to it.
                const int t = eventos::codigoTecla(k);
                return !(t == 0 || t == 8 || t == 13 || (t >= '0' && t <= '9'));
            });
    }
    escolha(CMBFILTRO, Evento::CMBFILTRO_Click, [this] {
        CMBFILTRO_Click();
        // Another column empties the kind: the rows found under the old date would stay
        // printable under a filter the screen no longer shows.
        if (ligacao_.digitarAtualiza && !CMBFILTRO->currentText().isEmpty())
            atualizarPesquisaTempo();
    });
    escolha(CMBDATA, Evento::CMBDATA_Click, [this] { escolherTipoTempo(); });
    clique(LBLMFILTRAR, Evento::LBLMFILTRAR_Click, [this] { retirarTipoTempo(); });
    clique(LBLMSEL, Evento::LBLMSEL_Click, [this] { retirarTipoTempo(); });
    clique(LBLMDATA, Evento::LBLMDATA_Click, [this] { LBLMDATA_Click(); });
    clique(LBLINICIO, Evento::LBLINICIO_Click, [this] { LBLINICIO_Click(); });
    clique(LBLFIM, Evento::LBLFIM_Click, [this] { LBLFIM_Click(); });
    enter(MSKDATA, Evento::MSKDATA_KeyPress, [this] {
        if (ligacao_.pesquisar)
            ligacao_.pesquisar();
    });
    enter(MSKDATAINICIO, Evento::MSKDATAINICIO_KeyPress, [this] {
        // Runs before the focus moves on, because leaving the start box sets off its exit check,
        // which may empty it.
        if (ligacao_.enterPeriodo)
            ligacao_.enterPeriodo();
        MSKDATAFIM->setFocus(ligacao_.focoEnter);
    });
    enter(MSKDATAFIM, Evento::MSKDATAFIM_KeyPress, [this] {
        if (ligacao_.enterPeriodo)
            ligacao_.enterPeriodo();
    });
    // QLineEdit emits textEdited for the user's edits and not for setText, which is why the
    // handlers that empty a box refresh the search themselves.
    if (ligacao_.digitarAtualiza) {
        for (CaixaMascara *c : {MSKDATA, MSKDATAINICIO, MSKDATAFIM})
            QObject::connect(c, &QLineEdit::textEdited, FRADATAS, [this] { atualizarPesquisaTempo(); });
        // A column typed over changes the filter as much as one picked.
        if (filtroDigitavel_ && CMBFILTRO->lineEdit())
            QObject::connect(CMBFILTRO->lineEdit(), &QLineEdit::textEdited, FRADATAS,
                             [this] { atualizarPesquisaTempo(); });
    }
    saida(MSKDATA, Evento::MSKDATA_LostFocus, [this] { MSKDATA_LostFocus(); });
    saida(MSKDATAINICIO, Evento::MSKDATAINICIO_LostFocus, [this] { MSKDATAINICIO_LostFocus(); });
    saida(MSKDATAFIM, Evento::MSKDATAFIM_LostFocus, [this] { MSKDATAFIM_LostFocus(); });
}

// The refresh runs twice for one pick. The first run sees the new kind while the inputs still hold
// their old content; the second comes after mostrarTipo has reset and shown the new input, so the
// search ends up matching the screen. The callback must cope with both states.
void BlocoDatas::escolherTipoTempo()
{
    if (ligacao_.esconderAoEscolher)
        esconderCaixasData();
    atualizarPesquisaTempo();
    mostrarTipo(CMBDATA->currentText(), ligacao_.foco, ligacao_.desconhecidoComCaixa);
    atualizarPesquisaTempo();
}

void BlocoDatas::retirarTipoTempo()
{
    // The kind is cleared here, and not left to CMBFILTRO_Click, because that method returns early
    // when no column is chosen. The edit text is cleared as well for a list that can be edited,
    // and has no effect on one that cannot.
    CMBDATA->setCurrentIndex(-1);
    CMBDATA->setEditText(QString());
    CMBFILTRO_Click();
    atualizarPesquisaTempo();
}

void BlocoDatas::LBLMDATA_Click()
{
    const QString tipo = CMBDATA->currentText();
    // What the caption does depends on the kind's input: lists keep their choice and are only
    // searched again, a period loses both dates, and a single box is emptied by setting its mask
    // once more. Any other kind, blank included, keeps the text in MSKDATA and just refreshes and
    // takes the focus.
    const TipoTempo *t = tipoTempo(tipo);
    if (t && t->entrada == E::Listas) {
        atualizarPesquisaTempo();
        return;
    }
    if (t && t->entrada == E::Periodo) {
        MSKDATAINICIO->esvaziar();
        MSKDATAFIM->esvaziar();
        atualizarPesquisaTempo();
        MSKDATAINICIO->setFocus(ligacao_.foco);
        return;
    }
    if (t && t->entrada == E::Caixa)
        MSKDATA->setMascara(t->mascara);
    atualizarPesquisaTempo();
    MSKDATA->setFocus(ligacao_.foco);
}

void BlocoDatas::LBLINICIO_Click()
{
    MSKDATAINICIO->esvaziar();
    atualizarPesquisaTempo();
    MSKDATAINICIO->setFocus(ligacao_.foco);
}

void BlocoDatas::LBLFIM_Click()
{
    // With fimHoje set, the caption fills the end box with that date instead of emptying it, and
    // returns without moving the focus.
    if (ligacao_.fimHoje) {
        MSKDATAFIM->setText(texto::FORMATAR_DATA(*ligacao_.fimHoje));
        return;
    }
    MSKDATAFIM->esvaziar();
    atualizarPesquisaTempo();
    MSKDATAFIM->setFocus(ligacao_.foco);
}

namespace {

const QString kDataCorreta = QStringLiteral("POR FAVOR INFORME A DATA CORRETA");

} // namespace

void BlocoDatas::MSKDATA_LostFocus()
{
    // A box can lose the focus because it was just hidden for another kind; with saidaSoVisivel
    // set, no message appears about a box the user no longer sees.
    if (ligacao_.saidaSoVisivel && !MSKDATA->isVisible())
        return;
    // The text stays in the box: the user may still mend it.
    if (ligacao_.recusaSaida) {
        // When the screen supplies recusaSaida, its answer is final: true shows the message, and
        // the built-in rules in the switch are not consulted.
        texto::EntradasFiltroData e;
        e.legenda = CMBFILTRO->currentText();
        e.tipo = CMBDATA->currentText();
        e.data = MSKDATA->texto();
        if (ligacao_.recusaSaida(e))
            MSG(kDataCorreta, QString(), MSKDATA->window());
        return;
    }
    // PorTipo applies the kind's own check, so DIA/MES goes to CONSISTIR_DIA_MES. The other two
    // modes end in the full date check below: SoDiaMesAno for that one kind, MascaraData for
    // whatever kind gave the box the date mask, APOS A DATA among them. A blank box leaves quietly
    // in all three.
    switch (ligacao_.saidaData) {
    case SaidaData::PorTipo: {
        const TipoTempo *t = tipoTempo(CMBDATA->currentText());
        if (!t || t->entrada != E::Caixa || MSKDATA->texto() == t->mascara)
            return;
        if (!checarTempo(t->checagem, MSKDATA->texto()))
            MSG(kDataCorreta, QString(), MSKDATA->window());
        return;
    }
    case SaidaData::SoDiaMesAno:
        if (CMBDATA->currentText() != u"DIA/MES/ANO" || MSKDATA->texto() == mascara::DATA)
            return;
        break;
    case SaidaData::MascaraData:
        if (MSKDATA->mascara() != mascara::DATA || MSKDATA->vazia())
            return;
        break;
    }
    if (!CONSISTIR_DATA(MSKDATA->texto()))
        MSG(kDataCorreta, QString(), MSKDATA->window());
}

void BlocoDatas::sairCaixaPeriodo(CaixaMascara *caixa)
{
    if (ligacao_.saidaSoVisivel && !caixa->isVisible())
        return;
    bool recusada = false;
    if (ligacao_.recusaSaida) {
        texto::EntradasFiltroData e;
        e.legenda = CMBFILTRO->currentText();
        // CMBDATA says PERIODO at this point, but each period box holds one full date, so the
        // screen's rule is asked about it as a DIA/MES/ANO.
        e.tipo = QStringLiteral("DIA/MES/ANO");
        e.data = caixa->texto();
        recusada = ligacao_.recusaSaida(e);
    } else {
        recusada = caixa->texto() != mascara::DATA && !CONSISTIR_DATA(caixa->texto());
    }
    if (!recusada)
        return;
    MSG(kDataCorreta, QString(), caixa->window());
    // Unlike MSKDATA, which keeps a refused text for mending, a refused period box goes back to
    // blank.
    caixa->esvaziar();
}

void BlocoDatas::MSKDATAINICIO_LostFocus()
{
    sairCaixaPeriodo(MSKDATAINICIO);
}

void BlocoDatas::MSKDATAFIM_LostFocus()
{
    sairCaixaPeriodo(MSKDATAFIM);
}

std::optional<Inconsistencia> BlocoDatas::CONSISTE_TEMPO(QWidget *tela) const
{
    auto falha = [tela](QStringView texto, QWidget *foco) {
        mostrarAviso(db::Aviso{texto.toString(), kTituloTempo, db::Aviso::Icone::Informacao}, tela);
        return std::optional(Inconsistencia::jaMostrada(foco));
    };
    // Returned where a shared check has already shown its own message; the null control leaves the
    // focus alone.
    const std::optional recusa = Inconsistencia::jaMostrada(nullptr);
    if (CMBFILTRO->currentText().isEmpty())
        return falha(u"FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", CMBFILTRO);
    const QString tipo = CMBDATA->currentText();
    // As in consistirDatas, the column is required and the kind is not; a kind outside the table
    // passes as well.
    if (tipo.isEmpty())
        return std::nullopt;
    const TipoTempo *t = tipoTempo(tipo);
    if (!t)
        return std::nullopt;
    switch (t->entrada) {
    case E::Caixa: {
        const QString data = MSKDATA->texto();
        // An untouched box still reads as its mask, "____" for ANO, and gets the row's own message
        // instead of the check's.
        if (!t->vazia.isEmpty() && data == t->mascara)
            return falha(t->vazia, MSKDATA);
        if (!checarTempo(t->checagem, data))
            return recusa;
        break;
    }
    case E::Periodo: {
        const QString inicio = MSKDATAINICIO->texto();
        const QString fim = MSKDATAFIM->texto();
        if (inicio == mascara::DATA)
            return falha(u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", MSKDATAINICIO);
        if (fim == mascara::DATA)
            return falha(u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", MSKDATAFIM);
        if (!CONSISTIR_DATA(inicio) || !CONSISTIR_DATA(fim) || !CONSISTIR_PERIODO(inicio, fim))
            return recusa;
        break;
    }
    case E::Listas:
        // Without the lists CMBPB is null and the refusal carries no control to focus. Getting
        // past this test also proves that CMBANO exists, since the two are created together, so
        // the next test can use it directly.
        if (!CMBPB || CMBPB->currentText().isEmpty())
            return falha(t->vazia, CMBPB);
        if (CMBANO->currentText().isEmpty())
            return falha(u"FAVOR INFORMAR O ANO", CMBANO);
        break;
    case E::Nenhuma: break;
    }
    return std::nullopt;
}

} // namespace arv::ui
