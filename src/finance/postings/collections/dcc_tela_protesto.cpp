// The collections desk's chosen title: its detail on the title page, the pages its
// step opens, and the protest page with its lists, costs, deadline and checks.

#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/db/configuracao.h"
#include "core/db/falha_passo.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/postings/collections/dcc_protesto.h"
#include "finance/postings/panels/pecas_paineis.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::lancamentos {

namespace kit = ui::kit;

namespace {

const QString kDataVazia = QStringLiteral("__/__/____");
inline constexpr QStringView kModoProtestar = u"PROTESTAR";

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString numero(std::optional<qint64> n)
{
    return QStringLiteral("%1").arg(n.value_or(0), 9, 10, QLatin1Char('0'));
}

QString dinheiro(std::optional<texto::Dinheiro> v)
{
    return v.value_or(texto::Dinheiro()).formatar();
}

// A combo's code: "0" when the name has no row, as the old lookup wrote it.
QString codigo(const QComboBox *c, const char *tabela, const char *coluna, const char *chave)
{
    return QString::number(db::OBTER_CODIGO(c->currentText(), QString::fromLatin1(tabela), QString::fromLatin1(coluna),
                                            QString::fromLatin1(chave)));
}

// A combo checked with its code: no choice, or a name without a row ("0"), is missing.
bool comboPresente(const QComboBox *c, const QString &codigoEscolhido, const char *legenda)
{
    QLabel codigoLido(codigoEscolhido == u"0" ? QString() : codigoEscolhido);
    return ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*c, codigoLido, QString::fromUtf8(legenda));
}

// The costs as typed, by the one Brazilian reader ("150" is 150,00); a third
// decimal is rounded to the cent, not taken for no costs at all. The keys let no
// sign in: pasted negative costs are none, as text without digits.
texto::Dinheiro custasDigitadas(const QString &t)
{
    return std::max(texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro()),
                    texto::Dinheiro());
}

// Whether the costs box holds costs the page counts: a pasted text with no
// amount, or a pasted negative, counts as none.
bool contaComoCustas(const QString &t)
{
    const auto v = texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
    return v && *v >= texto::Dinheiro();
}

std::optional<qint32> codigoDoTexto(const QString &t)
{
    bool ok = false;
    const qint32 v = t.toInt(&ok);
    return ok && v != 0 ? std::optional<qint32>(v) : std::nullopt;
}

} // namespace

// ---- Layout -----------------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::montarTitulo(QGridLayout *d)
{
    QWidget *pai = FRADUPLIFAT;
    LBLDT_EM = kit::valor(pai, "LBLDT_EM", paineis::kValorLargo);
    LBLNR_PAR = kit::valor(pai, "LBLNR_PAR", paineis::kValorLargo);
    LBLSACADOR = kit::valor(pai, "LBLSACADOR", paineis::kValorLargo);
    LBLSACADO = kit::valor(pai, "LBLSACADO", paineis::kValorLargo);
    LBLvDUPLICATA = kit::valor(pai, "LBLvDUPLICATA", paineis::kValorLargo);
    LBLvOrig = kit::valor(pai, "LBLvOrig", paineis::kValorLargo);
    LBLvACRE = kit::valor(pai, "LBLvACRE", paineis::kValorLargo);
    LBLvDESC = kit::valor(pai, "LBLvDESC", paineis::kValorLargo);
    LBLvAjuste = kit::valor(pai, "LBLvAjuste", paineis::kValorLargo);
    LBLDT_VCTO = kit::valor(pai, "LBLDT_VCTO", paineis::kValorLargo);
    LBLDT_PPGTO = kit::valor(pai, "LBLDT_PPGTO", paineis::kValorLargo);
    LBLDOCUMENTO = kit::valor(pai, "LBLDOCUMENTO", paineis::kValorLargo);
    LBLOBSERVACAO = kit::valor(pai, "LBLOBSERVACAO", paineis::kValorLargo);
    for (QLabel *l : {LBLvDUPLICATA, LBLvOrig, LBLvACRE, LBLvDESC, LBLvAjuste})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::pair<const char *, QLabel *> esquerda[] = {
        {"Parcela", LBLNR_PAR},         {"Data Emissão", LBLDT_EM},  {"SACADOR", LBLSACADOR},
        {"SACADO", LBLSACADO},          {"DOCUMENTO", LBLDOCUMENTO}, {"OBSERVAÇÃO", LBLOBSERVACAO},
    };
    const std::pair<const char *, QLabel *> direita[] = {
        {"Valor da Duplicata/Fatura", LBLvDUPLICATA}, {"Valor Original", LBLvOrig},
        {"Valor Acrescimo", LBLvACRE},                {"Valor Desconto", LBLvDESC},
        {"Valor Ajuste", LBLvAjuste},                 {"Data Vencimento", LBLDT_VCTO},
        {"Data PPGTO", LBLDT_PPGTO},
    };
    int linha = 3;
    for (auto [legenda, l] : esquerda) {
        d->addWidget(kit::legenda(pai, QString::fromUtf8(legenda)), linha, 0);
        d->addWidget(l, linha++, 1);
    }
    linha = 0;
    for (auto [legenda, l] : direita) {
        d->addWidget(kit::legenda(pai, QString::fromUtf8(legenda)), linha, 2);
        d->addWidget(l, linha++, 3);
    }
    d->setColumnStretch(2, 0);
    d->setColumnStretch(1, 1);
    d->setColumnStretch(3, 1);
    d->setRowStretch(9, 1);
}

void FINANCEIRO_FRMDCC::montarProtesto()
{
    PAGINA_PROTESTO = new QWidget(this);
    FRAPROTESTO = kit::quadro(this, "FRAPROTESTO", QStringLiteral("PROTESTO"));
    CMBCARTORIO = kit::lista(FRAPROTESTO, "CMBCARTORIO");
    TXTPROTOCOLO = kit::caixa(FRAPROTESTO, "TXTPROTOCOLO");
    CMBNATUREZA_TITULO = kit::lista(FRAPROTESTO, "CMBNATUREZA_TITULO");
    CMBENDOSSO = kit::lista(FRAPROTESTO, "CMBENDOSSO");
    CMBTIPO_PROTESTO = kit::lista(FRAPROTESTO, "CMBTIPO_PROTESTO");
    TXTvCustas = kit::caixa(FRAPROTESTO, "TXTvCustas");
    MSKDT_PL = kit::caixaMascara(FRAPROTESTO, "MSKDT_PL");
    LBLvSALDO = kit::valor(FRAPROTESTO, "LBLvSALDO", paineis::kValorLargo);
    LBLvPROTESTO = kit::valor(FRAPROTESTO, "LBLvPROTESTO", paineis::kValorLargo);
    LBLnProtesto = kit::valor(FRAPROTESTO, "LBLnProtesto", paineis::kValorLargo);
    LBLFC_DT_HR_EM = kit::valor(FRAPROTESTO, "LBLFC_DT_HR_EM", paineis::kValorLargo);
    BtProtesto = kit::botao(this, "BtProtesto", QStringLiteral("Protestar"));
    for (QLabel *l : {LBLvSALDO, LBLvPROTESTO})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *f = new QFormLayout(FRAPROTESTO);
    f->addRow(QStringLiteral("nProtesto"), LBLnProtesto);
    f->addRow(QStringLiteral("EMITIDO POR -DATA E HORA"), LBLFC_DT_HR_EM);
    f->addRow(QStringLiteral("CARTORIO  DE PROTESTO DE TITULOS"), CMBCARTORIO);
    f->addRow(QStringLiteral("PROTOCOLO"), TXTPROTOCOLO);
    f->addRow(QStringLiteral("NATUREZA DO TITULO"), CMBNATUREZA_TITULO);
    auto *endosso = kit::legenda(FRAPROTESTO, QStringLiteral("TIPO DE ENDOSSO"));
    endosso->setToolTip(QStringLiteral("Endosso é o ato pelo qual o favorecido de um título o transfere a outro"));
    f->addRow(endosso, CMBENDOSSO);
    f->addRow(QStringLiteral("TIPO DE PROTESTO"), CMBTIPO_PROTESTO);
    f->addRow(QStringLiteral("SALDO"), LBLvSALDO);
    f->addRow(QStringLiteral("Custas e Emol"), TXTvCustas);
    f->addRow(QStringLiteral("VALOR DO DOCUMENTO"), LBLvPROTESTO);
    f->addRow(QStringLiteral("PRAZO LIMITE"), MSKDT_PL);
    (new QVBoxLayout(PAGINA_PROTESTO))->addWidget(FRAPROTESTO);

    for (QComboBox *c : {CMBCARTORIO, CMBNATUREZA_TITULO, CMBENDOSSO, CMBTIPO_PROTESTO})
        ui::eventos::semDigitacao(c);
    TXTPROTOCOLO->setMaxLength(30);
    // The protocol takes no "," or "."; Enter goes on to the title's nature.
    ui::filtros::semVirgulaPonto(TXTPROTOCOLO);
    ui::filtros::enterExecuta(TXTPROTOCOLO, [this] { CMBNATUREZA_TITULO->setFocus(Qt::OtherFocusReason); });
    ui::instalarFiltroValor(TXTvCustas, [this] { MSKDT_PL->setFocus(); });
    TXTvCustas->setMaxLength(ui::filtros::LARGURA_VALOR);
}

void FINANCEIRO_FRMDCC::ligarProtesto()
{
    // The protest's lists share one tag.
    const QString lista = QStringLiteral("F-0054-00037");
    aoEscolher(CMBCARTORIO, lista, "CMBCARTORIO_Click ", [this] { CMBCARTORIO_Click(); });
    aoEscolher(CMBNATUREZA_TITULO, lista, "CMBNATUREZA_TITULO_Click ", [this] { CMBNATUREZA_TITULO_Click(); });
    aoEscolher(CMBENDOSSO, lista, "CMBENDOSSO_Click ", [this] { CMBENDOSSO_Click(); });
    aoEscolher(CMBTIPO_PROTESTO, lista, "CMBTIPO_PROTESTO_Click ", [this] { CMBTIPO_PROTESTO_Click(); });
    ui::eventos::aoDeixar(TXTvCustas, [this] {
        guardar(QStringLiteral("F-0248-05005"), QStringLiteral("TXTvCustas_LostFocus"), [this] { TXTvCustas_LostFocus(); });
    });
    ui::eventos::aoDeixar(MSKDT_PL, [this] {
        guardar(QStringLiteral("F-0248-05011"), QStringLiteral("MSKDT_PL_LostFocus"), [this] { MSKDT_PL_LostFocus(); });
    });
    connect(BtProtesto, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0054-00012"), QStringLiteral("BtProtesto_Click"), [this] { BtProtesto_Click(); });
    });
}

// ---- The title's step --------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::limparTitulo()
{
    for (QLineEdit *t : {TXTPROTOCOLO, TXTvCustas, TXTENCARGO, TXTJUSTIFICATIVA, TXTENCARGOS, TXTNOVOVALOR})
        t->clear();
    CMBTIPO_ACORDO->setCurrentIndex(-1);
    for (QLabel *l : {LBLvPROTESTO, LBLVLACORDO, LBLVLPARCELA})
        l->clear();
    MSKDT_PL->clear();
    MSKVENC->clear();
}

void FINANCEIRO_FRMDCC::carregarListasDoTitulo()
{
    const qint32 passo = PSE.value_or(0);
    // Every step that shows the protest page has its lists.
    if (passo == dcc::PASSO_LISTAS_PROTESTO || passo == dcc::PASSO_PROTESTO_DESPESA
        || passo == dcc::PASSO_PROTESTO_RECEITA) {
        ui::PREENCHER_COMBO(CMBCARTORIO, QStringLiteral("sis_rs_cartorio"), QStringLiteral("RAZAO_SOCIAL"));
        ui::PREENCHER_COMBO(CMBNATUREZA_TITULO, QStringLiteral("fin_dcc_protesto_nattitulo"),
                            QStringLiteral("NATUREZA_TITULO"));
        ui::PREENCHER_COMBO(CMBENDOSSO, QStringLiteral("fin_dcc_protesto_endosso"), QStringLiteral("ENDOSSO"));
        ui::PREENCHER_COMBO(CMBTIPO_PROTESTO, QStringLiteral("fin_dcc_protesto_idtipo"),
                            QStringLiteral("TIPO_PROTESTO"));
        for (QComboBox *c : {CMBCARTORIO, CMBNATUREZA_TITULO, CMBENDOSSO, CMBTIPO_PROTESTO})
            c->setCurrentIndex(-1);
        LBLcCartorio.clear();
        LBLcNatTit.clear();
        LBLcEndosso.clear();
        LBLIDtPROTESTO.clear();
    } else if (passo == dcc::PASSO_ACORDO || passo == dcc::PASSO_ACORDO_DESPESA) {
        ui::PREENCHER_COMBO(CMBTIPO_ACORDO, QStringLiteral("fin_dcc_acordo_idtipo"), QStringLiteral("TIPO_ACORDO"));
        CMBTIPO_ACORDO->setCurrentIndex(-1);
        CMBMOTIVO->clear();
        LBLIDtACORDO.clear();
    }
}

void FINANCEIRO_FRMDCC::mostrarPaginasDoTitulo()
{
    const qint32 passo = PSE.value_or(0);
    const QString emissao = sessao().usuario + QStringLiteral(" - ") + textoData(sessao().data) + QStringLiteral(" - ")
        + db::agora().time().toString(QStringLiteral("HH:mm:ss"));
    // The payment-date frame shows only when its choice asks for it.
    FRADATAPAG->hide();
    if (passo == dcc::PASSO_ACORDO || passo == dcc::PASSO_ACORDO_DESPESA) {
        mostrarPagina(PAGINA_ACORDO, true);
        FRAACORDO->show();
        LBLnAcordo->setText(QStringLiteral("Novo"));
        LBLFC_DT_HR_EM_ACORDO->setText(emissao);
        // The debt the agreement would replace: the party's listed bills still open.
        LBLTOTDIVIDA->setText(dcc::dividaListada(acordoDaTela()).formatar());
        // An agreement value shown for the title before follows this debt: the
        // charges typed stay, the sums are those "Concluir" writes.
        if (!LBLVLACORDO->text().isEmpty())
            TXTENCARGO_LostFocus();
        CMBMOTIVO->setEnabled(false);
    } else if (passo == dcc::PASSO_PROTESTO_RECEITA || passo == dcc::PASSO_PROTESTO_DESPESA) {
        mostrarPagina(PAGINA_PROTESTO, true);
        FRAPROTESTO->show();
        LBLnProtesto->setText(QStringLiteral("Novo"));
        LBLFC_DT_HR_EM->setText(emissao);
        // A document value shown for the title before is this title's balance with
        // the costs typed, as the protest stores it; a title gone has none.
        if (!LBLvPROTESTO->text().isEmpty()) {
            const auto saldo = texto::Dinheiro::doBrasil(LBLvSALDO->text());
            LBLvPROTESTO->setText(saldo ? (*saldo + custasDigitadas(TXTvCustas->text())).formatar() : QString());
        }
    }
}

void FINANCEIRO_FRMDCC::MOSTRAR_DADOS()
{
    const std::optional<dcc::Lado> l = lado();
    // A title gone since the list was read fills nothing: the figures of the title
    // shown before must not stand under its number.
    for (QLabel *x : {LBLDT_EM, LBLNR_PAR, LBLNR_DESPESA, LBLNR_RECEITA, LBLSACADOR, LBLvDUPLICATA, LBLvSALDO,
                      LBLvOrig, LBLvACRE, LBLvDESC, LBLDT_VCTO, LBLDT_DUPLI, LBLDT_PPGTO, LBLDOCUMENTO, LBLOBSERVACAO})
        x->clear();
    if (l == dcc::Lado::Pagar) {
        const QString nr = LBLNR_DUPLICATA->text().trimmed();
        const std::optional<dcc::TituloDetalhe> t =
            dcc::lerDuplicata(nr.isEmpty() ? std::nullopt : std::optional<qint64>(nr.toLongLong()));
        if (t) {
            LBLDT_EM->setText(textoData(t->DT_EM));
            LBLNR_PAR->setText(t->NR_PAR);
            LBLNR_DUPLICATA->setText(numero(t->numero));
            LBLNR_DESPESA->setText(numero(t->lancamento));
            LBLSACADOR->setText(t->sacador.value_or(QStringLiteral("0")));
            LBLvDUPLICATA->setText(dinheiro(t->valor));
            LBLvSALDO->setText(dinheiro(t->valor));
            LBLvOrig->setText(dinheiro(t->vOrig));
            LBLvACRE->setText(dinheiro(t->vAcre));
            LBLvDESC->setText(dinheiro(t->vDesc));
            LBLDT_VCTO->setText(textoData(t->DT_VCTO));
            LBLDT_DUPLI->setText(textoData(t->DT_DUPLI));
            LBLDT_PPGTO->setText(textoData(t->DT_PPGTO));
            LBLDOCUMENTO->setText(t->DOCUMENTO);
            LBLOBSERVACAO->setText(t->OBSERVACAO);
        }
        LBLSACADO->setText(sessao().empresa);
    } else if (l == dcc::Lado::Receber) {
        // The invoice's value is the protest's balance, with its due date.
        const std::optional<dcc::TituloDetalhe> t = dcc::lerFatura(LBLNR_FATURA->text().trimmed().toLongLong());
        if (t) {
            LBLNR_RECEITA->setText(numero(t->lancamento));
            LBLNR_PAR->setText(t->NR_PAR);
            LBLDT_EM->setText(textoData(t->DT_EM));
            LBLvDUPLICATA->setText(dinheiro(t->valor));
            LBLvSALDO->setText(dinheiro(t->valor));
            LBLvOrig->setText(dinheiro(t->vOrig));
            LBLvACRE->setText(dinheiro(t->vAcre));
            LBLvDESC->setText(dinheiro(t->vDesc));
            LBLDT_VCTO->setText(textoData(t->DT_VCTO));
            LBLDT_PPGTO->setText(textoData(t->DT_PPGTO));
            LBLOBSERVACAO->setText(t->OBSERVACAO);
        }
    }
    if (!l)
        return;
    // The adjustment as shown: surcharge less discount.
    const auto lido = [](const QLabel *x) { return texto::Dinheiro::doBrasil(x->text()).value_or(texto::Dinheiro()); };
    LBLvAjuste->setText((lido(LBLvACRE) - lido(LBLvDESC)).formatar());
}

// ---- The protest page ---------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::CMBCARTORIO_Click()
{
    if (!CMBCARTORIO->currentText().isEmpty())
        LBLcCartorio = codigo(CMBCARTORIO, "sis_rs_cartorio", "RAZAO_SOCIAL", "cRS");
}

void FINANCEIRO_FRMDCC::CMBNATUREZA_TITULO_Click()
{
    if (CMBNATUREZA_TITULO->currentText().isEmpty())
        return;
    LBLcNatTit = codigo(CMBNATUREZA_TITULO, "fin_dcc_protesto_nattitulo", "NATUREZA_TITULO", "cNatTit");
    CMBENDOSSO->setFocus();
}

void FINANCEIRO_FRMDCC::CMBENDOSSO_Click()
{
    if (CMBENDOSSO->currentText().isEmpty())
        return;
    LBLcEndosso = codigo(CMBENDOSSO, "fin_dcc_protesto_endosso", "ENDOSSO", "cEndosso");
    CMBTIPO_PROTESTO->setFocus();
}

void FINANCEIRO_FRMDCC::CMBTIPO_PROTESTO_Click()
{
    if (CMBTIPO_PROTESTO->currentText().isEmpty())
        return;
    LBLIDtPROTESTO = codigo(CMBTIPO_PROTESTO, "fin_dcc_protesto_idtipo", "TIPO_PROTESTO", "IDtPROTESTO");
    TXTvCustas->setFocus();
}

void FINANCEIRO_FRMDCC::TXTvCustas_LostFocus()
{
    const auto saldo = texto::Dinheiro::doBrasil(LBLvSALDO->text()).value_or(texto::Dinheiro());
    if (TXTvCustas->text().isEmpty()) {
        // Costs emptied after a sum was shown count as none: the value shown is the
        // one the protest stores, not a sum with costs no box holds.
        if (!LBLvPROTESTO->text().isEmpty())
            LBLvPROTESTO->setText(saldo.formatar());
        return;
    }
    const auto custas = custasDigitadas(TXTvCustas->text());
    LBLvPROTESTO->setText((saldo + custas).formatar());
    BtProtesto->show();
    // Costs typed stay as typed; costs that count as none show none, not a sum
    // the protest value leaves out.
    if (!TXTvCustas->text().trimmed().isEmpty() && !contaComoCustas(TXTvCustas->text()))
        TXTvCustas->clear();
}

void FINANCEIRO_FRMDCC::MSKDT_PL_LostFocus()
{
    if (MSKDT_PL->texto() != kDataVazia && !ui::CONSISTIR_DATA(MSKDT_PL->texto()))
        MSKDT_PL->clear();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMDCC::CONSISTE_PROTESTO()
{
    // The missing field is enabled and heads the tab order; the focus stays where it is.
    auto naPagina = [this](QWidget *campo) {
        campo->setEnabled(true);
        ui::primeiroNaTabulacao(campo);
        TABGERAL->setCurrentWidget(PAGINA_PROTESTO);
        return ui::Inconsistencia::jaMostrada(nullptr);
    };
    if (!comboPresente(CMBCARTORIO, LBLcCartorio, "Razão Social do Cartorio de Protesto"))
        return naPagina(CMBCARTORIO);
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTPROTOCOLO, QStringLiteral("Protocolo do Protesto")))
        return naPagina(TXTPROTOCOLO);
    if (!comboPresente(CMBNATUREZA_TITULO, LBLcNatTit, "Natureza do Titulo"))
        return naPagina(CMBNATUREZA_TITULO);
    if (!comboPresente(CMBENDOSSO, LBLcEndosso, "Endosso do Protesto"))
        return naPagina(CMBENDOSSO);
    if (!comboPresente(CMBTIPO_PROTESTO, LBLIDtPROTESTO, "Tipo de Protesto"))
        return naPagina(CMBTIPO_PROTESTO);
    // A deadline partly typed, or no date at all, is refused like a missing one.
    if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_PL, QStringLiteral("Data do Prazo Limite Para Pagamento do Protesto"))
        || !ui::CONSISTIR_DATA(MSKDT_PL->texto()))
        return ui::Inconsistencia::jaMostrada(MSKDT_PL);
    return std::nullopt;
}

bool FINANCEIRO_FRMDCC::CONSISTE_STATUS()
{
    const std::optional<dcc::Lado> l = lado();
    const std::optional<qint32> sps = l ? dcc::statusDoProtesto(*l, PSE.value_or(0)) : std::nullopt;
    // Worked out afresh: a status left by an earlier protest is never written again.
    LBLSPS_NEW = sps ? QString::number(*sps) : QString();
    return sps.has_value();
}

void FINANCEIRO_FRMDCC::BtProtesto_Click()
{
    LBLPROCESSO = kModoProtestar.toString();
    if (!consistir())
        return;
    if (!CONSISTE_STATUS()) {
        ui::mostrarAviso(dcc::avisoSemStatusProtesto(), this);
        return;
    }
    const std::optional<dcc::Lado> l = lado();
    dcc::Protesto p;
    p.lado = *l;
    p.passo = PSE.value_or(0);
    p.titulo = (*l == dcc::Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA)->text().trimmed().toLongLong();
    p.IDtProtesto = codigoDoTexto(LBLIDtPROTESTO);
    p.cNatTit = codigoDoTexto(LBLcNatTit);
    p.cEndosso = codigoDoTexto(LBLcEndosso);
    p.custas = custasDigitadas(TXTvCustas->text());
    p.prazo = texto::lerDataBrasil(MSKDT_PL->texto()).value_or(QDate());
    dcc::ResultadoProtesto r;
    try {
        r = dcc::protestar(p, sessao());
    } catch (const db::FalhaDoPasso &f) {
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (!r.gravado) {
        if (r.aviso)
            ui::mostrarAviso(*r.aviso, this);
        return;
    }
    LBLnProtesto->setText(QString::number(r.nProtesto));
    BtCancelar_Click();
}

} // namespace arv::lancamentos
