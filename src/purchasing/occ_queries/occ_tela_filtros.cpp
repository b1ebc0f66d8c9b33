// The query screen's filters: customer, order and type, product, family and part
// number, fiscal document and invoice, and the fields no search reads.
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include "core/db/aviso.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "fiscal/localizar_documento.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/occ_queries/occ_consultas_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace arv::compras {

using ui::eventos::aoClicar;
using ui::eventos::aoDeixar;
using ui::eventos::codigoTecla;
using ui::eventos::regraTecla;

// Copies the screen's current filters into a plain structure, so the searches do not touch
// widgets. The values are taken as they stand: nothing is looked up or checked here, and the
// handlers below must already have turned each picked name into its code.
occ::FiltrosOcc FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::filtros() const
{
    occ::FiltrosOcc f;
    f.CRS = PAINEL->parte.CRS;
    f.IDcRS = PAINEL->parte.IDcRS;
    f.CMZ = PAINEL->parte.CMZ;
    // The comparison is exact, so this literal has to stay equal to the text the branch picker
    // stores. Another answer, or none, limits the search to the single customer.
    f.matrizEFiliais = PAINEL->parte.tipoEscolha == u"MATRIZ + FILIAL";
    f.OCC = TXTOCC->text();
    // Tells the searches how to read the order text copied above, so the two fields must be taken
    // together.
    f.porNumero = OPTNR_OCC->isChecked();
    f.tipoOcc = CMBTIPO_OCC->currentText();
    f.IDtOCC = LBLIDtOCC;
    f.datas = entradasDatas();
    f.ordenar = CMBORDENAR->currentText();
    f.cREL = LBLcREL;
    f.TFOP = LBLTFOP;
    f.CODPROD = LBLCODPROD;
    f.cFamProd = LBLcFamProd;
    f.SPS = LBLSPS;
    return f;
}

// ---- Customer ---------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CMBRAZAOSOCIAL_Click()
{
    if (PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty()) {
        PAINEL->CMBRAZAOSOCIAL->setFocus();
        return;
    }
    // In this step the type has to come first, because lerClienteOcc finds the TFOP by customer
    // and order type together. PSE may hold no value, and then the comparison is false and the
    // check is skipped.
    if (PSE == 7392 && CMBTIPO_OCC->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("SELECIONE O TIPO DE OC ,ANTES DE SELECIONAR O CLIENTE ,PARA O SISTEMA OBTER A "
                               "INFORMACAO DO TFOP ,INFORMAÇÃO CADASTRADA NA FICHA DO FINANCEIRO DO CLIENTE"),
                QString(), this);
        // The chosen name is dropped, both as list row and as text, so the user has to pick the
        // customer again once the type is set. Otherwise the name would stay on show with no TFOP
        // read for it.
        PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(-1);
        PAINEL->CMBRAZAOSOCIAL->setEditText(QString());
        CMBTIPO_OCC->setFocus();
        return;
    }
    // Every code of the customer afresh: what the row does not give is emptied.
    LBLTFOP.clear();
    LBLcPARTN.clear();
    // This is the panel's own handler, not a call back into this method. It has to run before the
    // lines below, which read the party it leaves in PAINEL->parte.
    PAINEL->CMBRAZAOSOCIAL_Click();
    // With neither a customer nor a head office nothing was chosen. The two codes were emptied
    // above, so nothing of the previous customer's terms remains.
    if (PAINEL->parte.CRS.isEmpty() && PAINEL->parte.MATRIZ.isEmpty())
        return;
    // The billing terms and part numbers are the customer's chosen by name (a head
    // office's own, whichever of its branches the picker took).
    const QString base = !PAINEL->parte.CRSDoNome.isEmpty() ? PAINEL->parte.CRSDoNome : PAINEL->parte.CRS;
    // For example, when the name belongs to head office 10 and the picker took branch 12, the
    // terms are read for 10 while the searches go on using 12 from parte.CRS. Without a code for
    // the name, parte.CRS serves for both.
    const occ::ClienteOcc c = occ::lerClienteOcc(base, CMBTIPO_OCC->currentText());
    LBLTFOP = c.TFOP;
    LBLcPARTN = c.cPARTN;
    if (!PAINEL->LBLRAZAOSOCIAL->text().isEmpty()) {
        PAINEL->mostrarEscolhida();
        BTCANCELAR->show();
        ATUALIZAR_PESQUISA();
    }
    // A customer without a part-number group leaves the family list as it was, still filled for
    // the group in grupoDaListaFamilia_.
    if (!LBLcPARTN.isEmpty())
        listarFamiliasDoGrupo();
}

// The families of the group in `LBLcPARTN`; the family chosen still narrows the
// searches, so it stays shown.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::listarFamiliasDoGrupo()
{
    // Read before the refill, which replaces the list's entries and could lose the text on show.
    const QString escolhida = CMBFAMILIA_PRODUTO->currentText();
    ui::PREENCHER_COMBO_FILTRO(CMBFAMILIA_PRODUTO, QStringLiteral("sis_produto_partn_familia"),
                               QStringLiteral("NOME_FAMILIA"), QStringLiteral("cPARTN"), LBLcPARTN);
    // Remembers which group the list was filled for. LBLcPARTN cannot serve for that, since
    // clearing the customer or the part number empties it while the list keeps its families.
    // CMBFAMILIA_PRODUTO_Click looks the code up within this remembered group.
    grupoDaListaFamilia_ = LBLcPARTN;
    if (!escolhida.isEmpty())
        ui::mostrarNaLista(CMBFAMILIA_PRODUTO, escolhida);
}

// Gives up the customer and the two codes read with it. The family list and its remembered group
// stay, and the search is not offered again here: largarCliente in ligarFiltros does that after
// this call.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::limparCliente()
{
    PAINEL->limpar();
    PAINEL->reiniciarEscolha();
    // A fresh party empties the customer codes in one stroke, so filtros() reads no customer
    // afterwards.
    PAINEL->parte = partes::ParteEscolhida();
    PAINEL->escolherTipo();
    LBLTFOP.clear();
    LBLcPARTN.clear();
}

// ---- Product ----------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::receberProduto(const partes::ProdutoEscolhido &produto,
                                                              bool mostrarPesquisar)
{
    // The product is shown in either case; with mostrarPesquisar false the result on show and the
    // search button are left alone.
    mostrarProduto(produto);
    // Another product narrows the item searches: a result found without it is withdrawn.
    if (mostrarPesquisar)
        ATUALIZAR_PESQUISA();
}

// Runs on Enter in the code box or the customer part-number box. A product that is not found
// changes nothing here: the result on show and the grouping box stay as they were.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::EXIBIR_TELA_PRODUTO()
{
    if (!localizarProdutoDigitado(this))
        return;
    ATUALIZAR_PESQUISA();
    // Grouping by product has no use once a single product is chosen. The box is unchecked as well
    // as hidden, because a hidden check box keeps its state and could still be read as set.
    CHKAGRP_PRODUTO->setChecked(false);
    CHKAGRP_PRODUTO->hide();
}

// The counterpart of EXIBIR_TELA_PRODUTO: the grouping choice comes back, unchecked if a product
// had hidden it, and the search is offered again without the product.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::produtoDescartado()
{
    CHKAGRP_PRODUTO->show();
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::BTCSTPRODUTO_Click()
{
    partes::abrirSisFrmAcessoCstProduto(sessao(), *this, this);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::BTAPAGADOR_Click()
{
    // Rows found for the product given up no longer answer the screen.
    const bool filtrava = !LBLCODPROD.isEmpty();
    // The flag above has to be taken before this call, which gives the product up. If a family was
    // picked in the meantime, LBLCODPROD is already empty, so erasing the leftover texts does not
    // withdraw a result that was found by family.
    limparProduto();
    FRAPRODUTO->show();
    CHKAGRP_PRODUTO->show();
    if (filtrava)
        ATUALIZAR_PESQUISA();
}

// ---- Order ------------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CMBTIPO_OCC_Click()
{
    if (CMBTIPO_OCC->currentText().isEmpty())
        return;
    // The searches use both forms of the type: the text goes into tipoOcc and this code into
    // IDtOCC.
    LBLIDtOCC = QString::number(
        db::OBTER_CODIGO(CMBTIPO_OCC->currentText(), QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"),
                         QStringLiteral("IDtOCC")));
    ATUALIZAR_PESQUISA();
    // An order typed under the previous type is dropped. Clearing from code does not send
    // textEdited, so the search is offered by the explicit call above; textChanged is sent, and it
    // empties LBLNR_OCC.
    TXTOCC->clear();
    TXTOCC->setFocus();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::TXTOCC_LostFocus()
{
    if (TXTOCC->text().isEmpty())
        return;
    // The same order text can belong to several customers, so the lookup stays within the chosen
    // one. When no live order matches, the field holds "0" and not an empty text. An emptied order
    // field returns above, and its number has already been cleared by the textChanged handler.
    LBLNR_OCC = QString::number(occ::OBTER_NR_OCC(TXTOCC->text(), PAINEL->parte.CRS));
}

// ---- Family -----------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CMBFAMILIA_PRODUTO_Click()
{
    if (CMBFAMILIA_PRODUTO->currentText().isEmpty())
        return;
    ATUALIZAR_PESQUISA();
    // A family in place of a product: the searches stop narrowing to the product,
    // whose texts stay shown until the eraser gives them up.
    LBLCODPROD.clear();
    FRAFAMILIA_PRODUTOS->show();
    // The family listed: of the group the list holds, not another group's namesake.
    LBLcFamProd = QString::number(occ::codigoDaFamilia(CMBFAMILIA_PRODUTO->currentText(), grupoDaListaFamilia_));
    // The name lookup gives just a code, with 0 for a name not found. This second read confirms
    // that a live family stands behind the code and fetches the text to show; without one, the
    // user gets the message.
    const std::optional<occ::FamiliaOcc> f = occ::lerFamilia(LBLcFamProd);
    if (!f) {
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE FAMILIA"), QString(), this);
        return;
    }
    LBLFAMILIA->setText(f->FAMILIA);
    LBLcFamProd = f->cFamProd;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CMBPARTN_Click()
{
    if (CMBPARTN->currentText().isEmpty())
        return;
    // Replaces the group the customer brought, if there was one.
    LBLcPARTN = QString::number(db::OBTER_CODIGO(CMBPARTN->currentText(), QStringLiteral("sis_produto_partn"),
                                                 QStringLiteral("PARTN"), QStringLiteral("cPARTN")));
    // The families offered follow the new group at once. The search is not offered again, because
    // filtros() carries no part-number group and the result on show still holds.
    listarFamiliasDoGrupo();
}

// ---- Fiscal document and invoice --------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::TXTDOCFISCAL_LostFocus()
{
    // Checks the typed document against the fiscal books, in a way that depends on the model and
    // the customer. An empty field skips the checks and goes straight to offering the search.
    const QString numero = TXTDOCFISCAL->text();
    const QString &crs = PAINEL->parte.CRS;
    if (!numero.isEmpty()) {
        // Without a model there is nothing to look the number up by. The user is asked for one
        // when a customer is chosen; with no customer the number passes unchecked. In both cases
        // the search is still offered at the end.
        if (LBLMDF.isEmpty()) {
            if (!crs.isEmpty()) {
                ui::MSG(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"), QString(), this);
                CMBMODELOFISCAL->setFocus();
            }
        } else {
            // A number no fiscal book holds (past nine digits) names no document, not
            // document 0: told not found.
            const std::optional<qint64> nr = db::chaveNumerica(numero);
            const QString emissor = LBLMDOCUMENTO->text();
            // With a customer, the document is looked up for that party, by its type and code.
            // Without one, the lookup is LOCALIZAR_NFSE, which takes no party.
            if (!crs.isEmpty()) {
                const db::Verificacao v = fiscal::LOCALIZAR_DOCUMENTO_FISCAL(
                    emissor, LBLIDmDF.toInt(), LBLtpNF, nr, PAINEL->parte.IDtRS.toInt(), crs.toInt());
                // Shown before the outcome is tested, so a notice that comes with a document that
                // was found also reaches the user.
                ui::mostrarAviso(v.aviso, this);
                if (!v.ok) {
                    // The rejected number is removed, so it cannot stay on show as if it had been
                    // accepted. The return skips the call at the end, and the search is not
                    // offered for it.
                    TXTDOCFISCAL->clear();
                    return;
                }
            } else {
                const db::Verificacao v = fiscal::LOCALIZAR_NFSE(emissor, LBLIDmDF.toInt(), LBLtpNF, nr);
                ui::mostrarAviso(v.aviso, this);
                if (!v.ok) {
                    ui::MSG(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"), QString(), this);
                    TXTDOCFISCAL->clear();
                    return;
                }
            }
        }
    }
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::TXTNR_NFFAT_LostFocus()
{
    if (TXTNR_NFFAT->text().isEmpty())
        return;
    // With no invoice model picked, 9 is used.
    const qint32 modelo = LBLmDFat.isEmpty() ? 9 : LBLmDFat.toInt();
    bool ok = false;
    // The conversion fails on text that is not a number and also on values past 2147483647:
    // "3000000000" leaves ok false and is passed on as no number, not as 0.
    const qint32 nr = TXTNR_NFFAT->text().toInt(&ok);
    // Pasted text that reads as no number names no note: told not found.
    const db::Verificacao v = lancamentos::CONSISTIR_NF_FATURA(modelo, PSE.value_or(0),
                                                               ok ? std::optional<qint64>(nr) : std::nullopt);
    ui::mostrarAviso(v.aviso, this);
    if (!v.ok) {
        TXTNR_NFFAT->clear();
        // Going back to the field does not trap the user, because the field is now empty and
        // leaving it again returns at the top. A number that is accepted changes nothing here;
        // Enter in the field is what offers the search.
        TXTNR_NFFAT->setFocus();
    }
}

// Shared check for the two document dates when the user leaves them. A valid date offers the
// search again, and an invalid one is wiped back to the blank mask.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::testarData(ui::CaixaMascara *caixa, bool voltarFoco)
{
    // An untouched box holds the bare mask, not an empty text, so "no date" has to be compared
    // with the mask.
    if (caixa->texto() == ui::mascara::DATA)
        return;
    if (ui::CONSISTIR_DATA(caixa->texto())) {
        ATUALIZAR_PESQUISA();
        return;
    }
    // Putting the mask back also means that the next time the box is left it counts as empty, so a
    // returned focus does not hold the user there.
    caixa->setText(ui::mascara::DATA.toString());
    if (voltarFoco)
        caixa->setFocus();
}

// ---- Wiring -----------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::ligarFiltros()
{
    // Wraps a handler so that it runs through guardar with its step number and event name. The
    // name is kept as a bare pointer until the event fires, so it must be a string literal or
    // something else that lives as long as the screen.
    auto g = [this](int n, const char *nome, std::function<void()> f) {
        return [this, n, nome, f = std::move(f)] { guardar(n, QString::fromLatin1(nome), f); };
    };
    // Customer: the screen's own name handler and reset (the customer's terms go with it).
    // The customer given up asks for a new search: the search hidden after the last one
    // could not run without it.
    using P = partes::EventoParte;
    const auto largarCliente = [this] {
        limparCliente();
        ATUALIZAR_PESQUISA();
    };
    // The numbers are the steps each panel event is reported under. The name event is given this
    // screen's handler, which calls the panel's own in turn, and the two labels share step 53
    // because both give the customer up.
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, 51},
                                                     {P::CMBRAZAOSOCIAL_Click, 52, {}, false,
                                                      [this] { CMBRAZAOSOCIAL_Click(); }},
                                                     {P::LBLRAZAOSOCIAL_Click, 53, {}, false, largarCliente},
                                                     {P::LBLMTIPORAZAO_Click, 53, {}, false, largarCliente}},
                                       .guarda = guarda()});
    ui::eventos::semDigitacao(PAINEL->CMBTIPORAZAO);

    // The lists whose pick sets a code are only picked from: a name typed over the
    // one picked would show one filter while the searches used the other's code.
    for (QComboBox *c : {CMBTIPO_OCC, CMBSTATUS, CMBFAMILIA_PRODUTO, CMBPARTN, CMBMODELOFISCAL, CMBCENTRO_CUSTO,
                         CMBNOME_ARRECADACAO, CMBNOME_RECCOD})
        ui::eventos::semDigitacao(c);

    // Order.
    connect(CMBTIPO_OCC, &QComboBox::activated, this, g(60, "CMBTIPO_OCC_Click", [this] { CMBTIPO_OCC_Click(); }));
    // QComboBox::activated is sent for a user's pick and not for setCurrentIndex, so resetting the
    // list here does not run CMBTIPO_OCC_Click again.
    aoClicar(LBLMTIPO_OCC, g(61, "LBLMTIPO_OCC_Click", [this] {
                 CMBTIPO_OCC->setCurrentIndex(-1);
                 LBLIDtOCC.clear();
                 CMBTIPO_OCC->setFocus();
             }));
    for (QRadioButton *o : {OPTOCC, OPTNR_OCC})
        connect(o, &QRadioButton::clicked, this, g(62, "OPTOCC_Click", [this, o] {
                    LBLMPESQUISA_OCC->setText(o == OPTOCC ? QStringLiteral("OCC .:") : QStringLiteral("NR OCC .:"));
                    ATUALIZAR_PESQUISA();
                    // What was typed as an order text is not carried over as an order number, or
                    // the reverse. As clear() sends no textEdited, the search is offered by the
                    // call above.
                    TXTOCC->clear();
                    TXTOCC->setFocus();
                }));
    for (QLineEdit *c : {TXTOCC, TXTItemOCC})
        regraTecla(c, [this](QKeyEvent *k) {
            // Returning true drops the key and false lets it through. Enter offers the search, and
            // keys without a character, backspace and digits pass. Comma and point are dropped in
            // both modes. The rest depends on the option: the letter A passes under OPTOCC and is
            // dropped under OPTNR_OCC, which governs the item field too.
            const int t = codigoTecla(k);
            if (t == 13) {
                ATUALIZAR_PESQUISA();
                return false;
            }
            if (t == 0 || t == 8 || (t >= '0' && t <= '9'))
                return false;
            if (t == ',' || t == '.')
                return true;
            return OPTNR_OCC->isChecked();
        });
    aoDeixar(TXTOCC, g(63, "TXTOCC_LostFocus", [this] { TXTOCC_LostFocus(); }));
    // Every search reads the order: another one typed over the one searched, or the
    // field emptied, no longer answers the result on show, which is withdrawn and
    // the search offered again, as a date typed after a search does.
    connect(TXTOCC, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // After a search for "120", typing "1201" withdraws the result. Going back to "120" makes
        // no further call, since the text equals the one searched.
        if (texto != occPesquisada_)
            ATUALIZAR_PESQUISA();
    });
    // The order's number goes with the order field: an emptied field leaves none behind.
    connect(TXTOCC, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // Uses textChanged where the handler above uses textEdited, because the field is also
        // cleared from code, as when the type or the option changes, and the number must go then
        // too.
        if (texto.isEmpty())
            LBLNR_OCC.clear();
    });
    aoDeixar(TXTItemOCC, g(64, "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); }));
    aoClicar(LBLMPESQUISA_OCC, [this] {
        TXTOCC->clear();
        LBLNR_OCC.clear();
        TXTOCC->setFocus();
        // If the last search had no order in it, emptying the field changes nothing about the
        // result, which stays. The test is made here because clear() does not reach the textEdited
        // handler.
        if (!occPesquisada_.isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoClicar(LBLmItemOCC, [this] { TXTItemOCC->clear(); });
    regraTecla(TXTNR_PEDIDO, [this](QKeyEvent *k) {
        if (codigoTecla(k) == 13)
            ATUALIZAR_PESQUISA();
        return false;
    });
    aoClicar(LBLMPEDIDOVDA, [this] {
        TXTNR_PEDIDO->clear();
        TXTNR_PEDIDO->setFocus();
    });
    connect(CMBSTATUS, &QComboBox::activated, this, g(65, "CMBSTATUS_Click", [this] {
                if (CMBSTATUS->currentText().isEmpty())
                    return;
                LBLSPS = QString::number(db::OBTER_CODIGO(CMBSTATUS->currentText(), QStringLiteral("ztr_status_fatura"),
                                                          QStringLiteral("STATUS"), QStringLiteral("SPS")));
                // One status leaves nothing to group by. As with the product, the box is unchecked
                // before it is hidden so that no hidden choice stays set.
                CHKAGRP_STATUS->setChecked(false);
                CHKAGRP_STATUS->hide();
                ATUALIZAR_PESQUISA();
            }));
    aoClicar(LBLMSPS, [this] {
        CMBSTATUS->setCurrentIndex(-1);
        LBLSPS.clear();
        CMBSTATUS->setFocus();
    });

    // Product.
    for (QRadioButton *o : {OPTBUSCA_CODIGO, OPTBUSCA_NOME, OPTBUSCA_PNCLIENTE})
        connect(o, &QRadioButton::clicked, this, g(70, "OPTBUSCA_Click", [this, o] {
                    OPTBUSCA_Click(o);
                    // The code box comes first when the user tabs back to it.
                    if (o == OPTBUSCA_CODIGO)
                        ui::primeiroNaTabulacao(TXTCODPECA);
                }));
    for (QRadioButton *o : {OPTTIPO_COMERCIO, OPTTIPO_SERVICO})
        connect(o, &QRadioButton::clicked, this, [this, o] { OPTTIPO_Click(o); });
    ui::filtros::enterExecuta(TXTCODPECA, g(71, "EXIBIR_TELA_PRODUTO", [this] { EXIBIR_TELA_PRODUTO(); }));
    ui::filtros::enterExecuta(TXTPNCLIENTE, g(71, "EXIBIR_TELA_PRODUTO", [this] { EXIBIR_TELA_PRODUTO(); }));
    aoClicar(LBLMCSTCODIGO, [this] { TXTCODPECA->clear(); });
    connect(BTCSTPRODUTO, &QPushButton::clicked, this, g(72, "BTCSTPRODUTO_Click", [this] { BTCSTPRODUTO_Click(); }));
    connect(BTAPAGADOR, &QPushButton::clicked, this, g(73, "BTAPAGADOR_Click", [this] { BTAPAGADOR_Click(); }));

    // Family and part number.
    connect(CMBFAMILIA_PRODUTO, &QComboBox::activated, this,
            g(80, "CMBFAMILIA_PRODUTO_Click", [this] { CMBFAMILIA_PRODUTO_Click(); }));
    aoClicar(LBLMFAMILIA, [this] {
        // The item searches narrow to the family: a result found under it no longer
        // answers the screen once the family is gone, and the search is offered again.
        const bool filtrava = !LBLcFamProd.isEmpty();
        LBLFAMILIA->clear();
        LBLcFamProd.clear();
        CMBFAMILIA_PRODUTO->setCurrentIndex(-1);
        if (filtrava)
            ATUALIZAR_PESQUISA();
    });
    connect(CMBPARTN, &QComboBox::activated, this, g(81, "CMBPARTN_Click", [this] { CMBPARTN_Click(); }));
    // The family list is not refilled here. It keeps the families of the last group, and
    // grupoDaListaFamilia_ still names that group, so a family picked afterwards gets the right
    // code.
    aoClicar(LBLMPartn, [this] {
        CMBPARTN->setCurrentIndex(-1);
        LBLcPARTN.clear();
    });

    // Finance lists and service-order fields: entered and cleared, read by no search.
    connect(CMBCENTRO_CUSTO, &QComboBox::activated, this, g(82, "CMBCENTRO_CUSTO_Click", [this] {
                if (CMBCENTRO_CUSTO->currentText().isEmpty())
                    return;
                LBLCCC = QString::number(db::OBTER_CODIGO(CMBCENTRO_CUSTO->currentText(),
                                                          QStringLiteral("adm_estatistica_centrocusto"),
                                                          QStringLiteral("CENTRO_CUSTO"), QStringLiteral("cCC")));
                ATUALIZAR_PESQUISA();
            }));
    aoClicar(LBLMCCUSTO, [this] {
        CMBCENTRO_CUSTO->setCurrentIndex(-1);
        LBLCCC.clear();
    });
    connect(CMBNOME_ARRECADACAO, &QComboBox::activated, this, g(83, "CMBNOME_ARRECADACAO_Click", [this] {
                if (CMBNOME_ARRECADACAO->currentText().isEmpty())
                    return;
                LBLCAR = QString::number(db::OBTER_CODIGO(CMBNOME_ARRECADACAO->currentText(),
                                                          QStringLiteral("finztr_receita_arrecadacao"),
                                                          QStringLiteral("NOME_ARRECADACAO"), QStringLiteral("CAR")));
                ATUALIZAR_PESQUISA();
            }));
    connect(CMBNOME_RECCOD, &QComboBox::activated, this, g(84, "CMBNOME_RECCOD_Click", [this] {
                if (CMBNOME_RECCOD->currentText().isEmpty())
                    return;
                LBLcCR = QString::number(db::OBTER_CODIGO(CMBNOME_RECCOD->currentText(),
                                                          QStringLiteral("finztr_receita_reccod"),
                                                          QStringLiteral("NOME_RECCOD"), QStringLiteral("cCR")));
            }));
    aoClicar(LBLMARRECADACAO, [this] {
        CMBNOME_ARRECADACAO->setCurrentIndex(-1);
        LBLCAR.clear();
        ATUALIZAR_PESQUISA();
    });
    aoClicar(LBLMRECCOD, [this] {
        LBLcCR.clear();
        CMBNOME_RECCOD->setCurrentIndex(-1);
    });
    aoClicar(LBLMPAGTO, [this] {
        CMBPAGAMENTO->setEditText(QString());
        ATUALIZAR_PESQUISA();
    });
    // No code is looked up for the payment list, and typing in it is not blocked as it is for the
    // lists above; its text is all it holds.
    connect(CMBPAGAMENTO, &QComboBox::activated, this, [this] {
        if (!CMBPAGAMENTO->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    auto enterPara = [this](QLineEdit *c, QWidget *proximo) {
        // The next field is captured by value, because this rule is called long after enterPara
        // and its parameters are gone. A null next field leaves the focus where it is, and
        // returning false lets Enter go on to the field itself.
        regraTecla(c, [this, proximo](QKeyEvent *k) {
            if (codigoTecla(k) == 13) {
                if (proximo)
                    proximo->setFocus();
                ATUALIZAR_PESQUISA();
            }
            return false;
        });
    };
    // Enter leads from the OS number to the internal control and then to the part's serial, where
    // the chain stops. The customer's serial joins it at that last field.
    enterPara(TXTNR_OS, TXTCTRL_INTERNO);
    enterPara(TXTCTRL_INTERNO, TXTSERIE_PECA);
    enterPara(TXTSERIE_PECA, nullptr);
    enterPara(TXTSERIAL_CLIENTE, TXTSERIE_PECA);
    aoClicar(LBLMOS, [this] { TXTNR_OS->clear(); });
    aoClicar(LBLMCTRI, [this] { TXTCTRL_INTERNO->clear(); });
    aoClicar(LBLMSERIE, [this] {
        TXTSERIE_PECA->clear();
        ATUALIZAR_PESQUISA();
    });
    aoClicar(LBLMSERIALCLI, [this] {
        TXTSERIAL_CLIENTE->clear();
        TXTSERIAL_CLIENTE->setFocus();
    });

    // Fiscal document and invoice.
    regraTecla(TXTDOCFISCAL, [this](QKeyEvent *k) {
        if (codigoTecla(k) == 13)
            ATUALIZAR_PESQUISA();
        return false;
    });
    aoDeixar(TXTDOCFISCAL, g(90, "TXTDOCFISCAL_LostFocus", [this] { TXTDOCFISCAL_LostFocus(); }));
    connect(CMBMODELOFISCAL, &QComboBox::activated, this, g(91, "CMBMODELOFISCAL_Click", [this] {
                const QString m = CMBMODELOFISCAL->currentText();
                if (m.isEmpty())
                    return;
                const QString tabela = QStringLiteral("fiscalztr_modelodocfiscal");
                // One pick sets two codes from the same row name. TXTDOCFISCAL_LostFocus tests
                // this one to know whether a model was chosen, but hands the other, LBLIDmDF, to
                // the lookups, so they must be set together.
                LBLMDF = QString::number(db::OBTER_CODIGO(m, tabela, QStringLiteral("MODELO_FISCAL"), QStringLiteral("mDF")));
                LBLIDmDF =
                    QString::number(db::OBTER_CODIGO(m, tabela, QStringLiteral("MODELO_FISCAL"), QStringLiteral("IDmDF")));
            }));
    // The direction is held as text, "0" for incoming and "1" for outgoing, and reaches the
    // document lookups in that form.
    connect(OPTNF_ENTRADA, &QRadioButton::clicked, this, [this] { LBLtpNF = QStringLiteral("0"); });
    connect(OPTNF_SAIDA, &QRadioButton::clicked, this, [this] { LBLtpNF = QStringLiteral("1"); });
    aoClicar(LBLMDOCUMENTO, [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setText(ui::mascara::DATA.toString());
    });
    // In these date boxes Enter is consumed after offering the search, whereas in the document
    // number field it is passed on.
    for (ui::CaixaMascara *c : {MSKDTDOCFISCAL, MSKDT_NFFAT})
        regraTecla(c, [this](QKeyEvent *k) {
            if (codigoTecla(k) != 13)
                return false;
            ATUALIZAR_PESQUISA();
            return true;
        });
    // An invalid document date brings the user back to its box; an invalid invoice date is just
    // wiped and the user moves on.
    aoDeixar(MSKDTDOCFISCAL, g(92, "MSKDTDOCFISCAL_LostFocus", [this] { testarData(MSKDTDOCFISCAL, true); }));
    aoDeixar(MSKDT_NFFAT, g(93, "MSKDT_NFFAT_LostFocus", [this] { testarData(MSKDT_NFFAT, false); }));
    ui::eventos::semDigitacao(CMBMODELO_NFFATURA);
    connect(CMBMODELO_NFFATURA, &QComboBox::activated, this, g(94, "CMBMODELO_NFFATURA_Click", [this] {
                if (CMBMODELO_NFFATURA->currentText().isEmpty())
                    return;
                // A number is checked against one invoice model, so it is dropped when the model
                // changes and must be typed again under the new one.
                TXTNR_NFFAT->clear();
                LBLmDFat = QString::number(db::OBTER_CODIGO(CMBMODELO_NFFATURA->currentText(),
                                                            QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                                                            QStringLiteral("MODELO_NFFATURA"), QStringLiteral("mDFat")));
                ATUALIZAR_PESQUISA();
            }));
    regraTecla(TXTNR_NFFAT, [this](QKeyEvent *k) {
        if (codigoTecla(k) != 13)
            return false;
        ATUALIZAR_PESQUISA();
        return true;
    });
    // The number is checked on leaving the field and not on Enter, which offers the search without
    // looking the note up.
    aoDeixar(TXTNR_NFFAT, g(95, "TXTNR_NFFAT_LostFocus", [this] { TXTNR_NFFAT_LostFocus(); }));
}

} // namespace arv::compras
