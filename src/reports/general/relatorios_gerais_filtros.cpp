// The general reports' filters: party, fiscal document, product, stock type and
// receipt, and the detail filters no report reads, each checked as it is left.
#include "reports/general/financeiro_frmrelatorio_gerais.h"

#include "checks/pedidos.h"
#include "checks/protocolos.h"
#include "core/db/configuracao.h"
#include "core/records/consultas_ordens.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "fiscal/localizar_documento.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>

namespace arv::relatorios::gerais {

using ui::eventos::regraTecla;

namespace {

// A number box's value; 0 for text that is none (letters pasted in), which no check
// admits, so the box's own message refuses it.
qint32 numeroOuZero(const QLineEdit *c)
{
    bool ok = false;
    const qint32 n = c->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A document or protocol number as typed; none for text that reads as no 32-bit
// number, which the checks refuse as not found without looking for a stand-in.
std::optional<qint32> numeroLido(const QLineEdit *c)
{
    // Unlike numeroOuZero, this keeps a typed 0 apart from text that is no number.
    bool ok = false;
    const qint32 n = c->text().trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

void esvaziar(QComboBox *c)
{
    // Index -1 is "nothing selected" in a QComboBox. The text is emptied as well, since an
    // editable box can hold typed text that matches no item.
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

} // namespace

// ---- Party ------------------------------------------------------------------------

void FINANCEIRO_FRMRELATORIO_GERAIS::limparParte()
{
    // The party is replaced by a default one, so the checks that read its CRS and IDtRS see no
    // party afterwards.
    PAINEL->limpar();
    PAINEL->reiniciarEscolha();
    PAINEL->parte = partes::ParteEscolhida();
    // Comes after the reset: if a party type is still shown, its click handler runs again so that
    // what it sets is not wiped by the lines above.
    if (!PAINEL->CMBTIPORAZAO->currentText().isEmpty())
        PAINEL->CMBTIPORAZAO_Click();
}

// ---- Fiscal document --------------------------------------------------------------

void FINANCEIRO_FRMRELATORIO_GERAIS::OPTPROPRIO_Click()
{
    OPTPROPRIO->setChecked(true);
    // The caption is more than a label. TXTDOCFISCAL_LostFocus passes it to the document look-ups
    // as the issuer, and the click wiring compares it to see whether the issuer changed, so its
    // wording is part of the logic.
    LBLMDOCUMENTO->setText(QStringLiteral("DOCUMENTO FISCAL - PROPRIO"));
    OPTDF_ENTRADA->show();
    OPTDF_SAIDA->show();
    OPTDF_SAIDA->setChecked(true);
    // Written here because setChecked emits no clicked signal in Qt, so a handler bound to the
    // click does not run. The mark and this value must agree, as the look-ups read only the value.
    LBLMODARQFISCAL = QStringLiteral("SAIDA");
}

void FINANCEIRO_FRMRELATORIO_GERAIS::OPTTERCEIROS_Click()
{
    // Another party's document is always looked up as its issuer's exit.
    OPTTERCEIROS->setChecked(true);
    LBLMDOCUMENTO->setText(QStringLiteral("DOCUMENTO FISCAL - TERCEIROS"));
    // The entry option is withdrawn, and the exit mark and LBLMODARQFISCAL are set below, so an
    // entry choice made for an own document does not carry over.
    OPTDF_ENTRADA->hide();
    OPTDF_SAIDA->show();
    OPTDF_SAIDA->setChecked(true);
    LBLMODARQFISCAL = QStringLiteral("SAIDA");
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CMBMODELOFISCAL_Click()
{
    const QString m = CMBMODELOFISCAL->currentText();
    // An empty choice leaves the codes of the last model in place.
    if (m.isEmpty())
        return;
    const QString tabela = QStringLiteral("fiscalztr_modelodocfiscal");
    // Both codes are looked up by the model's name, in the same table. The document look-ups take
    // LBLIDmDF, not LBLmDF.
    LBLmDF = QString::number(db::OBTER_CODIGO(m, tabela, QStringLiteral("MODELO_FISCAL"), QStringLiteral("mDF")));
    LBLIDmDF = QString::number(db::OBTER_CODIGO(m, tabela, QStringLiteral("MODELO_FISCAL"), QStringLiteral("IDmDF")));
}

void FINANCEIRO_FRMRELATORIO_GERAIS::TXTDOCFISCAL_LostFocus()
{
    // An empty box has nothing to check and goes straight to the last line of the method.
    if (!TXTDOCFISCAL->text().isEmpty()) {
        // Text that reads as no number names no document: told not found.
        const std::optional<qint32> nr = numeroLido(TXTDOCFISCAL);
        const QString emissor = LBLMDOCUMENTO->text();
        // With a party chosen the document must belong to that party, by type and code; without
        // one, the other branch looks it up by issuer, model, direction and number alone.
        if (!PAINEL->parte.CRS.isEmpty()) {
            const db::Verificacao v =
                fiscal::LOCALIZAR_DOCUMENTO_FISCAL(emissor, LBLIDmDF.toInt(), LBLMODARQFISCAL, nr,
                                                   PAINEL->parte.IDtRS.toInt(), PAINEL->parte.CRS.toInt());
            // The notice is shown before the outcome is judged, so a document that is accepted can
            // still bring a message.
            ui::mostrarAviso(v.aviso, this);
            // Refused: the box is emptied and the method ends here, leaving the search button as
            // it was.
            if (!v.ok) {
                TXTDOCFISCAL->clear();
                return;
            }
        } else {
            const db::Verificacao v = fiscal::LOCALIZAR_NFSE(emissor, LBLIDmDF.toInt(), LBLMODARQFISCAL, nr);
            ui::mostrarAviso(v.aviso, this);
            if (!v.ok) {
                // This branch adds a message of its own after the look-up's notice; the branch
                // with a party shows only the notice.
                ui::MSG(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"), QString(), this);
                TXTDOCFISCAL->clear();
                return;
            }
        }
    }
    // Reached with an empty box or with a document that was found. The button is shown only on the
    // fiscal entry step.
    BTPESQUISAR->setVisible(entradaFiscal());
}

// ---- Product ----------------------------------------------------------------------

void FINANCEIRO_FRMRELATORIO_GERAIS::OPTBUSCA_Click(QRadioButton *opcao)
{
    // The shared product frame handles the option first; this screen only adds that a search by
    // code makes the code box first in the tab order.
    QuadroProduto::OPTBUSCA_Click(opcao);
    if (opcao == OPTBUSCA_CODIGO)
        ui::primeiroNaTabulacao(TXTCODPECA);
}

void FINANCEIRO_FRMRELATORIO_GERAIS::BTAPAGADOR_Click()
{
    limparProduto();
    // After the product is cleared, the frame stays only for the items report or the stock
    // movement report of the fiscal entry step; all three tests must hold, otherwise it is hidden.
    FRAPRODUTO->setVisible(LBLPROCESSO == u"RELATORIO" && PSE == kPseEntradaFiscal
                           && (LBLcREL == kItensEntrada || LBLcREL == kMovimentoEstoque));
}

// ---- Stock type and receipt -------------------------------------------------------

void FINANCEIRO_FRMRELATORIO_GERAIS::CMBESTOQUE_Click()
{
    if (CMBESTOQUE->currentText().isEmpty())
        CMBESTOQUE->setFocus();
    // The label keeps the code of the stock type and not its name. It is set before
    // ATUALIZAR_PESQUISA runs.
    LBLTE = QString::number(db::OBTER_CODIGO(CMBESTOQUE->currentText(), QStringLiteral("estoqueztr_tipo"),
                                             QStringLiteral("NOME_ESTOQUE"), QStringLiteral("TE")));
    // Print and export read the stock type afresh: a result searched under
    // another one is withdrawn, so nothing is printed that the grid does not show.
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::TXTRMR_LostFocus()
{
    // The entry reports narrow by the protocol: emptied by hand or accepted, the
    // result shown no longer answers it, unless it is the protocol that result was
    // found with (Enter searches from inside the box).
    if (TXTRMR->text().trimmed().isEmpty()) {
        // Tells an emptying by the user from a box that was empty all along: passing through an
        // untouched box leaves the result on screen.
        if (ui::esvaziadaPeloUsuario(TXTRMR))
            ATUALIZAR_PESQUISA();
        return;
    }
    // Text that reads as no number goes to the check as no value, so it gets the check's own
    // refusal. The session's date and cRSS are part of the check.
    if (ui::aceitar(verificacoes::CONSISTIR_RMR(PSE.value_or(0), numeroLido(TXTRMR), sessao().data, sessao().cRSS),
                    this)) {
        // Accepted, but the result is withdrawn only if the protocol differs from the one last
        // searched. Without this test, leaving the box after a search by Enter would withdraw the
        // result just found.
        if (!ui::comoNaUltimaPesquisa(TXTRMR))
            ATUALIZAR_PESQUISA();
        return;
    }
    // Refused: emptied, and first for Tab; the focus goes where the user sent it.
    // A protocol the last search read narrowed the result the box no longer shows.
    TXTRMR->clear();
    // Drops the edited mark, so that this emptying by the program does not count later as one made
    // by the user.
    TXTRMR->setModified(false);
    // Asked after the box has been emptied: what counts is the protocol the last search read, not
    // what the box holds now.
    if (ui::lidaNaUltimaPesquisa(TXTRMR))
        ATUALIZAR_PESQUISA();
    ui::primeiroNaTabulacao(TXTRMR);
}

// ---- Filters no report reads ------------------------------------------------------

void FINANCEIRO_FRMRELATORIO_GERAIS::TXTOCF_LostFocus()
{
    // An empty box leaves LBLNR_OCF and LBLOCF as they are; the click on LBLMPESQUISA_OCF clears
    // them.
    if (TXTOCF->text().isEmpty())
        return;
    // The option in force says what was typed: the order's own name or its number. Whichever is
    // missing is looked up, so both labels are filled in either case.
    if (OPTOCF->isChecked()) {
        LBLNR_OCF = QString::number(db::OBTER_NR_OCF(TXTOCF->text()));
        LBLOCF = TXTOCF->text();
    } else {
        // Text that is no number counts as 0 here, both in the label and in the look-up of the
        // order's name.
        LBLNR_OCF = QString::number(numeroOuZero(TXTOCF));
        LBLOCF = db::OBTER_OCF(numeroOuZero(TXTOCF));
    }
    // The status is checked on the number, so both ways of typing an order meet the same rule. On
    // a refusal the number is dropped while the typed text stays in the box.
    if (!ui::aceitar(verificacoes::CONSISTIR_STATUS_OCF(LBLNR_OCF.toInt(), PSE.value_or(0)), this))
        LBLNR_OCF.clear();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::TXTNR_CTRLS_LostFocus()
{
    if (TXTNR_CTRLS->text().isEmpty())
        return;
    if (CMBTIPO_CTRLS->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("Por Favor Informe O tipo do Controle de Saida"), QString(), this);
        CMBTIPO_CTRLS->setFocus();
    }
    // The type shown counts with or without a party; an empty type or code is 0 for
    // the check alone, the party filter keeps its labels.
    const qint32 idtRS = PAINEL->parte.IDtRS.isEmpty() ? 0 : PAINEL->parte.IDtRS.toInt();
    // Converted after the test for empty, with the same rule as the type above it.
    const qint32 crs = PAINEL->parte.CRS.isEmpty() ? 0 : PAINEL->parte.CRS.toInt();
    // An accepted number withdraws the result at once. This is also what Enter leads to, since its
    // handler only moves the focus to TXTNR_ERM and so makes the box lose it.
    if (ui::aceitar(verificacoes::CONSISTIR_CTRLS(numeroLido(TXTNR_CTRLS), idtRS, crs), this)) {
        ATUALIZAR_PESQUISA();
        return;
    }
    // The withdrawal is handed over as a callback and not called here, unlike in the accepted
    // case.
    ui::recusarNumero(TXTNR_CTRLS, [this] { ATUALIZAR_PESQUISA(); });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::TXTNR_ERM_LostFocus()
{
    // The protocol is checked only together with a control number; if either box is empty there is
    // nothing to compare and no message.
    if (TXTNR_CTRLS->text().isEmpty() || TXTNR_ERM->text().isEmpty())
        return;
    // Acceptance does not withdraw the result here; the Enter handler of this box does that.
    if (ui::aceitar(verificacoes::CONSISTIR_PROTOCOLO_CTRLS(PSE.value_or(0), numeroLido(TXTNR_ERM)), this))
        return;
    ui::recusarNumero(TXTNR_ERM, [this] { ATUALIZAR_PESQUISA(); });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::TXTNR_NFFAT_LostFocus()
{
    if (TXTNR_NFFAT->text().isEmpty())
        return;
    // Until an invoice model is chosen the check runs with model 9, so a number can be checked
    // without a choice.
    const qint32 modelo = LBLmDFat.isEmpty() ? 9 : LBLmDFat.toInt();
    const db::Verificacao v = lancamentos::CONSISTIR_NF_FATURA(modelo, PSE.value_or(0), numeroLido(TXTNR_NFFAT));
    // The notice is shown whatever the outcome; only v.ok decides whether the number is refused.
    ui::mostrarAviso(v.aviso, this);
    if (!v.ok)
        ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
}

// ---- Wiring -----------------------------------------------------------------------

void FINANCEIRO_FRMRELATORIO_GERAIS::ligarFiltros()
{
    using P = partes::EventoParte;
    // Ties the party panel's events to this screen. Each entry gives the event its label, and a
    // final true marks the event as one that withdraws the result through the atualizar callback.
    // The type and name choices carry no such mark: it is the party found, given up or cleared
    // with its type that counts.
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima()},
                                                     {P::CMBRAZAOSOCIAL_Click, QStringLiteral("F-0550-00029")},
                                                     // Only a party found marks the search stale: a name
                                                     // that finds none changes nothing.
                                                     {P::parteEscolhida, {}, {}, true},
                                                     // The party given up asks for a new search too: the
                                                     // search hidden after the last one could not run without it.
                                                     {P::LBLRAZAOSOCIAL_Click, QStringLiteral("F-0550-00030"), {}, true},
                                                     {P::LBLMTIPORAZAO_Click, QStringLiteral("F-0550-00028"), {}, true}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // Fiscal document.
    // The issuer picks the NF-e table the entry reports read: another one withdraws
    // the result. The caption names the issuer in force.
    aoClicarBotao(OPTPROPRIO, QStringLiteral("D147051"), QStringLiteral("OPTPROPRIO_Click"), [this] {
        // The caption is read before and after the handler, so a click on the issuer already in
        // force changes nothing and keeps the result on screen.
        const QString antes = LBLMDOCUMENTO->text();
        OPTPROPRIO_Click();
        if (LBLMDOCUMENTO->text() != antes)
            ATUALIZAR_PESQUISA();
    });
    aoClicarBotao(OPTTERCEIROS, QStringLiteral("D147052"), QStringLiteral("OPTTERCEIROS_Click"), [this] {
        const QString antes = LBLMDOCUMENTO->text();
        OPTTERCEIROS_Click();
        if (LBLMDOCUMENTO->text() != antes)
            ATUALIZAR_PESQUISA();
    });
    // Only the look-up of the typed document depends on entry or exit. FiltroEntradaFiscal has no
    // field for it, so neither option withdraws the result.
    aoClicarBotao(OPTDF_ENTRADA, QStringLiteral("D147053"), QStringLiteral("OPTDF_ENTRADA_Click"),
                  [this] { LBLMODARQFISCAL = QStringLiteral("ENTRADA"); });
    aoClicarBotao(OPTDF_SAIDA, QStringLiteral("D147054"), QStringLiteral("OPTDF_SAIDA_Click"),
                  [this] { LBLMODARQFISCAL = QStringLiteral("SAIDA"); });
    aoEscolher(CMBMODELOFISCAL, QStringLiteral("D147055"), QStringLiteral("CMBMODELOFISCAL_Click"),
               [this] { CMBMODELOFISCAL_Click(); });
    // Enter only withdraws the shown result; the number itself is checked when the box is left.
    aoEnter(TXTDOCFISCAL, QStringLiteral("D147056"), QStringLiteral("TXTDOCFISCAL_KeyPress"),
            [this] { ATUALIZAR_PESQUISA(); });
    aoSair(TXTDOCFISCAL, QStringLiteral("D147057"), QStringLiteral("TXTDOCFISCAL_LostFocus"),
           [this] { TXTDOCFISCAL_LostFocus(); });
    // Keys are limited to digits, as the separators belong to the mask; the date is tested when
    // the box is left.
    ui::filtros::somenteDigitos(MSKDTDOCFISCAL);
    aoEnter(MSKDTDOCFISCAL, QStringLiteral("D147058"), QStringLiteral("MSKDTDOCFISCAL_KeyPress"),
            [this] { ATUALIZAR_PESQUISA(); });
    aoSair(MSKDTDOCFISCAL, QStringLiteral("D147059"), QStringLiteral("MSKDTDOCFISCAL_LostFocus"),
           [this] { testarData(MSKDTDOCFISCAL, true); });
    aoRotulo(LBLMDOCUMENTO, QStringLiteral("D147060"), QStringLiteral("LBLMDOCUMENTO_Click"), [this] {
        // textEdited, which the loop below listens to, is emitted for typing and not for clear()
        // or setText(). Emptying the boxes from code therefore needs its own call to
        // ATUALIZAR_PESQUISA.
        TXTDOCFISCAL->clear();
        // A masked box is emptied by giving it the blank mask back, not an empty string.
        MSKDTDOCFISCAL->setText(ui::mascara::DATA.toString());
        // The listing names the document of these boxes: one searched with another
        // (or none) is withdrawn.
        ATUALIZAR_PESQUISA();
    });
    // A number or date typed over the one searched withdraws the result, as a date
    // of the period does: the listing's subject line would name it over other rows.
    for (QLineEdit *caixa : {static_cast<QLineEdit *>(TXTDOCFISCAL), static_cast<QLineEdit *>(MSKDTDOCFISCAL)})
        connect(caixa, &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });

    // Product.
    for (QRadioButton *o : {OPTBUSCA_CODIGO, OPTBUSCA_NOME, OPTBUSCA_PNCLIENTE})
        aoClicarBotao(o, o == OPTBUSCA_CODIGO ? QStringLiteral("D147075") : o == OPTBUSCA_NOME ? QStringLiteral("D147076") : QStringLiteral("D147077"),
                      o->objectName() + QStringLiteral("_Click"), [this, o] { OPTBUSCA_Click(o); });
    // Both product kinds share one handler and pass their own button to it, so the handler need
    // not ask which one is checked.
    aoClicarBotao(OPTTIPO_COMERCIO, QStringLiteral("D147078"), QStringLiteral("OPTTIPO_COMERCIO_Click"),
                  [this] { OPTTIPO_Click(OPTTIPO_COMERCIO); });
    aoClicarBotao(OPTTIPO_SERVICO, QStringLiteral("D1470079"), QStringLiteral("OPTTIPO_SERVICO_Click"),
                  [this] { OPTTIPO_Click(OPTTIPO_SERVICO); });
    // Enter in the code box and in TXTPNCLIENTE opens the same product screen, under the same
    // label.
    aoEnter(TXTCODPECA, QStringLiteral("D147074"), QStringLiteral("EXIBIR_TELA_PRODUTO"),
            [this] { EXIBIR_TELA_PRODUTO(); });
    aoEnter(TXTPNCLIENTE, QStringLiteral("D147074"), QStringLiteral("EXIBIR_TELA_PRODUTO"),
            [this] { EXIBIR_TELA_PRODUTO(); });
    // Clears only the typed code; a product already chosen is cleared by BTAPAGADOR.
    aoRotulo(LBLMCSTCODIGO, QStringLiteral("D147071"), QStringLiteral("LBLMCSTCODIGO_Click"),
             [this] { TXTCODPECA->clear(); });
    aoClicarBotao(BTCSTPRODUTO, QStringLiteral("D147070"), QStringLiteral("BTCSTPRODUTO_Click"),
                  [this] { BTCSTPRODUTO_Click(); });
    // The withdrawal is added here and not inside BTAPAGADOR_Click, which clears the product and
    // sets the frame without touching the result.
    aoClicarBotao(BTAPAGADOR, QStringLiteral("D147080"), QStringLiteral("BTAPAGADOR_Click"), [this] {
        BTAPAGADOR_Click();
        ATUALIZAR_PESQUISA();
    });

    // Stock type and receipt.
    aoEscolher(CMBESTOQUE, 141, QStringLiteral("CMBESTOQUE_Click"), [this] { CMBESTOQUE_Click(); });
    // Name and code are emptied together: with only the box cleared, LBLTE would go on holding the
    // type that is no longer shown.
    aoRotulo(LBLMTPESTQ, 142, QStringLiteral("LBLMTPESTQ_Click"), [this] {
        esvaziar(CMBESTOQUE);
        LBLTE.clear();
        // As for a choice: the shown result no longer matches what would print.
        ATUALIZAR_PESQUISA();
    });
    // The refresh comes first and the button is tested after it, so Enter searches only if the
    // search button is on screen at that moment.
    aoEnter(TXTRMR, QStringLiteral("T681193"), QStringLiteral("TXTRMR_KeyPress"), [this] {
        ATUALIZAR_PESQUISA();
        if (BTPESQUISAR->isVisible())
            BTPESQUISAR_Click();
    });
    aoSair(TXTRMR, QStringLiteral("T681194"), QStringLiteral("TXTRMR_LostFocus"), [this] { TXTRMR_LostFocus(); });
    // Emptied from code, so the result is withdrawn here and does not wait for the box to be left.
    aoRotulo(LBLMRMR, QStringLiteral("T681195"), QStringLiteral("LBLMRMR_Click"), [this] {
        TXTRMR->clear();
        ATUALIZAR_PESQUISA();
    });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::ligarDetalhes()
{
    // Receiving and expense numbers.
    aoEnter(TXTNR_FISCAL, QStringLiteral("T681196"), QStringLiteral("TXTNR_FISCAL_KeyPress"), [this] {
        // The same order as in TXTRMR: refresh first, then search only if the button is visible.
        ATUALIZAR_PESQUISA();
        if (BTPESQUISAR->isVisible())
            BTPESQUISAR_Click();
    });
    aoRotulo(LBLMFISCAL, QStringLiteral("T681197"), QStringLiteral("LBLMFISCAL_Click"), [this] { TXTNR_FISCAL->clear(); });
    // Enter leads from TXTnLDesp to TXTNR_DESPESA and from there to TXTnCPRA, where it stays; each
    // step also withdraws the shown result.
    aoEnter(TXTnLDesp, QStringLiteral("T681200"), QStringLiteral("TXTnLDesp_KeyPress"), [this] {
        ATUALIZAR_PESQUISA();
        TXTNR_DESPESA->setFocus();
    });
    aoRotulo(LBLMnLDesp, QStringLiteral("T681202"), QStringLiteral("LBLMnLDesp_Click"), [this] { TXTnLDesp->clear(); });
    aoEnter(TXTNR_DESPESA, QStringLiteral("T681203"), QStringLiteral("TXTNR_DESPESA_KeyPress"), [this] {
        ATUALIZAR_PESQUISA();
        TXTnCPRA->setFocus();
    });
    aoRotulo(LBLMNR_DESPESA, QStringLiteral("T681205"), QStringLiteral("LBLMNR_DESPESA_Click"),
             [this] { TXTNR_DESPESA->clear(); });
    aoEnter(TXTnCPRA, QStringLiteral("T681206"), QStringLiteral("TXTnCPRA_KeyPress"), [this] { ATUALIZAR_PESQUISA(); });
    // Empties the box and puts the cursor back in it, ready for another number; the result on
    // screen is not touched.
    aoRotulo(LBLMNR_CPRA, QStringLiteral("F248208"), QStringLiteral("LBLMNR_CPRA_Click"), [this] {
        TXTnCPRA->clear();
        TXTnCPRA->setFocus();
    });

    // Supplier order.
    aoEscolher(CMBTIPO_OCF, QStringLiteral("F237090"), QStringLiteral("CMBTIPO_OCF_Click"), [this] {
        if (CMBTIPO_OCF->currentText().isEmpty())
            return;
        // The code of the order type is kept beside the name shown, looked up by that name.
        LBLIDtOCF = QString::number(db::OBTER_CODIGO(CMBTIPO_OCF->currentText(), QStringLiteral("FIN_OCF_IDTIPO"),
                                                     QStringLiteral("TIPO_OCF"), QStringLiteral("IDtOCF")));
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMTIPO_OCF, QStringLiteral("F248095"), QStringLiteral("LBLMTIPO_OCF_Click"), [this] {
        esvaziar(CMBTIPO_OCF);
        CMBTIPO_OCF->setFocus();
    });
    for (QRadioButton *o : {OPTOCF, OPTNR_OCF})
        aoClicarBotao(o, o == OPTOCF ? QStringLiteral("F248093") : QStringLiteral("F248094"),
                      o->objectName() + QStringLiteral("_Click"), [this, o] {
                          // The caption follows the option, so the user sees whether the order's
                          // name or its number is expected.
                          LBLMTIPO_OCF->setText(o == OPTOCF ? QStringLiteral("OCF .:") : QStringLiteral("NR OCF .:"));
                          ATUALIZAR_PESQUISA();
                          // The typed text is dropped because TXTOCF_LostFocus reads it by the
                          // option in force: a name typed under OPTOCF would otherwise be taken
                          // for a number under OPTNR_OCF.
                          TXTOCF->clear();
                          TXTOCF->setFocus();
                      });
    aoTeclarOrdem(TXTOCF, QStringLiteral("F237091"), QStringLiteral("TXTOCF_KeyPress"), OPTNR_OCF);
    aoSair(TXTOCF, QStringLiteral("D147092"), QStringLiteral("TXTOCF_LostFocus"), [this] { TXTOCF_LostFocus(); });
    aoRotulo(LBLMPESQUISA_OCF, QStringLiteral("F248096"), QStringLiteral("LBLMPESQUISA_OCF_Click"), [this] {
        // The three labels have to be cleared here with the box. TXTOCF_LostFocus returns at once
        // for an empty box and would leave the codes of the previous order behind.
        TXTOCF->clear();
        LBLIDtOCF.clear();
        LBLOCF.clear();
        LBLNR_OCF.clear();
        TXTOCF->setFocus();
    });

    // Exit control and protocol.
    aoEscolher(CMBTIPO_CTRLS, QStringLiteral("L523126"), QStringLiteral("CMBTIPO_CTRLS_Click"), [this] {
        // An empty choice looks nothing up and leaves the number box alone.
        if (CMBTIPO_CTRLS->currentText().isEmpty())
            return;
        LBLIDtCTRLS = QString::number(db::OBTER_CODIGO(CMBTIPO_CTRLS->currentText(), QStringLiteral("derec_ctrls_idtipo"),
                                                       QStringLiteral("TIPO_CTRLS"), QStringLiteral("IDtCTRLS")));
        // A control number belongs to its type, so a new type empties it and asks for another one.
        TXTNR_CTRLS->clear();
        TXTNR_CTRLS->setFocus();
    });
    aoRotulo(LBLMCTRLS, QStringLiteral("F248127"), QStringLiteral("LBLMCTRLS_Click"), [this] {
        // Type, its code and the number go together; a code left behind would belong to a type no
        // longer shown.
        esvaziar(CMBTIPO_CTRLS);
        LBLIDtCTRLS.clear();
        TXTNR_CTRLS->clear();
    });
    // No refresh is needed here: moving the focus makes TXTNR_CTRLS_LostFocus run, which checks
    // the number and withdraws the result.
    aoEnter(TXTNR_CTRLS, QStringLiteral("L523128"), QStringLiteral("TXTNR_CTRLS_KeyPress"),
            [this] { TXTNR_ERM->setFocus(); });
    aoSair(TXTNR_CTRLS, QStringLiteral("L523129"), QStringLiteral("TXTNR_CTRLS_LostFocus"),
           [this] { TXTNR_CTRLS_LostFocus(); });
    aoRotulo(LBLMNR_CTRLS, QStringLiteral("F248130"), QStringLiteral("LBLMNR_CTRLS_Click"),
             [this] { TXTNR_CTRLS->clear(); });
    aoEnter(TXTNR_ERM, QStringLiteral("F248131"), QStringLiteral("TXTNR_ERM_KeyPress"), [this] { ATUALIZAR_PESQUISA(); });
    // The boxes' digit rule, judged under each one's key handler.
    const auto soDigitos = [](QKeyEvent *k) {
        // True means the key is refused. Codes below 32 pass, so Backspace (8) and Enter (13)
        // still work and Enter reaches the handlers bound with aoEnter; "7" (55) passes and "A"
        // (65) does not.
        const int t = ui::eventos::codigoTecla(k);
        return t >= 32 && !(t >= '0' && t <= '9');
    };
    // The digit rule is bound to the key event beside the Enter handler of the same box; neither
    // replaces the other.
    aoTecla(TXTNR_CTRLS, QStringLiteral("L523128"), QStringLiteral("TXTNR_CTRLS_KeyPress"), soDigitos);
    aoTecla(TXTNR_ERM, QStringLiteral("F248131"), QStringLiteral("TXTNR_ERM_KeyPress"), soDigitos);
    aoTecla(TXTPESQUISA, QStringLiteral("F248237"), QStringLiteral("TXTPESQUISA_KeyPress"), soDigitos);
    aoSair(TXTNR_ERM, QStringLiteral("L52132"), QStringLiteral("TXTNR_ERM_LostFocus"), [this] { TXTNR_ERM_LostFocus(); });
    aoRotulo(LBLMERM, QStringLiteral("F248133"), QStringLiteral("LBLMERM_Click"), [this] { TXTNR_ERM->clear(); });

    // Nature of operation, payment, status and detail search.
    aoTecla(CMBNATUREZA_OPERACAO, QStringLiteral("T758146"), QStringLiteral("CMBNATUREZA_OPERACAO_KeyPress"),
            [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; });
    // The nature's code LBLCNOP is cleared with the name, so the two do not drift apart, and the
    // result is withdrawn.
    aoRotulo(LBLMNATUREZAOP, QStringLiteral("T758147"), QStringLiteral("LBLMNATUREZAOP_Click"), [this] {
        esvaziar(CMBNATUREZA_OPERACAO);
        LBLCNOP.clear();
        ATUALIZAR_PESQUISA();
    });
    // Only a real choice withdraws the result; an empty one is ignored, and the click on LBLMPAGTO
    // makes its own call.
    aoEscolher(CMBPAGAMENTO, QStringLiteral("F518097"), QStringLiteral("CMBPAGAMENTO_Click"), [this] {
        if (!CMBPAGAMENTO->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMPAGTO, QStringLiteral("F518098"), QStringLiteral("LBLMPAGTO_Click"), [this] {
        esvaziar(CMBPAGAMENTO);
        ATUALIZAR_PESQUISA();
    });
    // Empties the status and leaves the cursor in the box; the result on screen stays.
    aoRotulo(LBLMSPS, QStringLiteral("F248082"), QStringLiteral("LBLMSPS_Click"), [this] {
        esvaziar(CMBSTATUS);
        CMBSTATUS->setFocus();
    });
    // The box and its code LBLCODCONSUTA are emptied together, so no code outlives the choice it
    // came from.
    aoRotulo(LBLMPESQDETALHE, QStringLiteral("T758236"), QStringLiteral("LBLMPESQDETALHE_Click"), [this] {
        esvaziar(CMBPESQUISA);
        LBLCODCONSUTA.clear();
    });
    aoEnter(TXTPESQUISA, QStringLiteral("F248237"), QStringLiteral("TXTPESQUISA_KeyPress"), [this] { ATUALIZAR_PESQUISA(); });

    // Invoice note.
    ui::eventos::semDigitacao(CMBMODELO_NFFATURA);
    // The box takes no typing, so the name used for the look-up below is one from the list.
    aoEscolher(CMBMODELO_NFFATURA, QStringLiteral("L257064"), QStringLiteral("CMBMODELO_NFFATURA_Click"), [this] {
        if (CMBMODELO_NFFATURA->currentText().isEmpty())
            return;
        // A number typed for the previous model is dropped, since TXTNR_NFFAT_LostFocus checks it
        // under the model code set on the next line.
        TXTNR_NFFAT->clear();
        LBLmDFat = QString::number(db::OBTER_CODIGO(CMBMODELO_NFFATURA->currentText(),
                                                    QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                                                    QStringLiteral("MODELO_NFFATURA"), QStringLiteral("mDFat")));
        ATUALIZAR_PESQUISA();
    });
    // Enter withdraws the result without checking the number; the check comes when the box is
    // left.
    aoEnter(TXTNR_NFFAT, QStringLiteral("L257066"), QStringLiteral("TXTNR_NFFAT_KeyPress"), [this] { ATUALIZAR_PESQUISA(); });
    aoSair(TXTNR_NFFAT, QStringLiteral("L257067"), QStringLiteral("TXTNR_NFFAT_LostFocus"),
           [this] { TXTNR_NFFAT_LostFocus(); });
    // The same arrangement as for the fiscal document's date: digits only while typing, a refresh
    // on Enter and the date test on leaving.
    ui::filtros::somenteDigitos(MSKDT_NFFAT);
    aoEnter(MSKDT_NFFAT, QStringLiteral("L257068"), QStringLiteral("MSKDT_NFFAT_KeyPress"), [this] { ATUALIZAR_PESQUISA(); });
    aoSair(MSKDT_NFFAT, QStringLiteral("L257069"), QStringLiteral("MSKDT_NFFAT_LostFocus"),
           [this] { testarData(MSKDT_NFFAT, false); });
}

} // namespace arv::relatorios::gerais
