// The supplier-order query's event rules: the action and report lists, the
// supplier, the date filter, the field filters of each page and the product search.

#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"

#include "checks/pedidos.h"
#include "checks/protocolos.h"
#include "core/db/configuracao.h"
#include "core/records/consultas_ordens.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "parties/sis_frmacesso_cstproduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace arv::compras {

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares the key through codigoTecla, where 13 is the carriage return, so the handlers below
// share one test for Enter.
bool ehEnter(const QKeyEvent *k)
{
    return ui::eventos::codigoTecla(k) == 13;
}

// Font size of the product's name and part number by their length.
int tamanhoNome(qsizetype n)
{
    // The limits are inclusive: 10 characters still get 24 points, 11 get 20, 30 get 18 and 31
    // drop to 8.
    return n <= 10 ? 24 : n <= 20 ? 20 : n <= 30 ? 18 : 8;
}

// Works on a copy of the label's own font, so family and weight stay and only the size changes.
void definirTamanho(QLabel *l, int pontos)
{
    QFont f = l->font();
    f.setPointSize(pontos);
    l->setFont(f);
}

} // namespace

// Connects the action buttons, report kind, groupings, order and supplier panel. A changed kind,
// grouping or order ends in ATUALIZAR_PESQUISA, so rows found with the earlier choice do not stay
// on screen. It needs the widgets to exist already and must run once, because a second run would
// connect each handler twice.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::ligar()
{
    aoClicarBotao(BTPESQUISAR, "F-0230-00510", "BTPESQUISAR_Click", [this] { BTPESQUISAR_Click(); });
    aoClicarBotao(BTEXCEL, "F-0230-00023", "BTEXCEL_Click", [this] { BTEXCEL_Click(); });
    aoClicarBotao(BtImp, "F-0230-00022", "BtImp_Click", [this] { IMPRESSAO(); });
    aoClicarBotao(BTCANCELAR, "F-0230-00101", "BTCancelar_Click", [this] { BtCancelar_Click(); });
    aoClicarBotao(BTAJUDA, "F-0230-00100", "BTAJUDA_Click ", [this] { BTAJUDA_Click(); });
    aoClicarBotao(BTSAIR, "F-0230-00102", "BTSAIR_Click", [this] { BTSAIR_Click(); });
    // The activated signal comes from the user's choice only. Code can therefore empty a list with
    // setCurrentIndex(-1) without starting its handler.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(u"F-0230-00010"_s, u"CMBOPCAO_Click"_s, [this] { CMBOPCAO_Click(); }); });
    // PAGINA_SINTETICO goes with OPTSINTETICO: this option hides the page, the next one shows it,
    // and both then withdraw the result found under the other kind.
    connect(OPTANALITICO, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-00019"_s, u"OPTANALITICO_Click"_s, [this] {
            mostrarPagina(PAGINA_SINTETICO, false);
            ATUALIZAR_PESQUISA();
        });
    });
    connect(OPTSINTETICO, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-00020"_s, u"OPTSINTETICO_Click"_s, [this] {
            mostrarPagina(PAGINA_SINTETICO, true);
            ATUALIZAR_PESQUISA();
        });
    });
    // These connections need no guardar of their own, since ATUALIZAR_PESQUISA already runs its
    // body under one.
    for (QCheckBox *c : {CHKAGRP_NFS, CHKAGRP_CCSP, CHKAGRP_STATUS, CHKAGRP_NOTAENTRADA, CHKAGRP_RAZAO,
                         CHKAGRP_PRODUTO})
        connect(c, &QCheckBox::clicked, this, [this] { ATUALIZAR_PESQUISA(); });
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(u"F232016"_s, u"CMBORDENAR_Click"_s, [this] {
            // An empty entry gives no order to search by, so the result on screen is kept.
            if (!CMBORDENAR->currentText().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    });
    ui::eventos::aoClicar(LBLMORDENAR, [this] {
        guardar(u"F-0230-00017"_s, u"LBLMORDENAR_Click"_s, [this] {
            // The emptied order asks for no new search: the next order word does.
            CMBORDENAR->setCurrentIndex(-1);
            CMBORDENAR->setFocus(Qt::OtherFocusReason);
        });
    });
    // "Relatorio" empties its list and puts the cursor on it, under the list's old name.
    ui::eventos::aoClicar(LBLMRELATORIO, [this] {
        guardar(u"F-0230-00018"_s, u"CMBRELATORIO_Click "_s, [this] {
            CMBRELATORIO->setCurrentIndex(-1);
            CMBRELATORIO->setFocus(Qt::OtherFocusReason);
        });
    });

    // The supplier: suppliers only, the type fixed; a head office opens the branch picker,
    // which hands nothing back here.
    using P = partes::EventoParte;
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBRAZAOSOCIAL_Click, "F-0230-00029"},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, "F-0230-00030", {}, true},
                                                     {P::LBLMTIPORAZAO_Click, "F-0230-00028", {}, true}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});
}

// Connects the filters of the pages. A list filter has two parts that must agree: the text shown
// in the combo box and its code in a string member such as LBLSPS or LBLCUS. Choosing an entry
// sets the code, and clicking the caption empties both. Changes act with two strengths:
// ATUALIZAR_PESQUISA takes the result away, while mostrarPesquisar only offers the search button
// again.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::ligarFiltros()
{
    // Finds the code of the chosen text: coluna holds the text, chave the code. Only the text is
    // passed, so two entries with the same text could not be told apart. The handlers capture this
    // lambda by value because it is a local that is gone by the time they run; opcaoOcf below is
    // captured the same way.
    auto codigoDe = [](QComboBox *c, const char *tabela, const char *coluna, const char *chave) {
        return QString::number(db::OBTER_CODIGO(c->currentText(), QString::fromLatin1(tabela),
                                                QString::fromLatin1(coluna), QString::fromLatin1(chave)));
    };
    // Any typed change of a filter shows the search button again.
    for (QLineEdit *t : {TXTOCF, TXTNR_NFE, TXTRMR, TXTNR_FISCAL, TXTnLDesp, TXTNR_DESPESA, TXTNR_CPRA,
                         static_cast<QLineEdit *>(MSKDT_NFE), static_cast<QLineEdit *>(MSKDATA),
                         static_cast<QLineEdit *>(MSKDATAINICIO), static_cast<QLineEdit *>(MSKDATAFIM)})
        connect(t, &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });

    // The date filter.
    using V = Evento;
    // The date block has its own wiring in ligarDatas. This call supplies the guard code of each
    // of its events and the way to withdraw the result.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, u"F-0230-00031"_s},
                              {V::CMBDATA_Click, u"F-0230-00033"_s},
                              {V::LBLMFILTRAR_Click, u"F-0230-00039"_s},
                              {V::LBLMSEL_Click, u"F-0230-00040"_s},
                              {V::LBLMDATA_Click, u"F-0230-00041"_s},
                              {V::LBLINICIO_Click, u"F-0230-00042"_s},
                              {V::LBLFIM_Click, u"F-0230-00043"_s},
                              {V::MSKDATA_KeyPress, u"F-0230-00044"_s},
                              {V::MSKDATAINICIO_KeyPress, u"F-0230-00046"_s},
                              {V::MSKDATAFIM_KeyPress, u"F-0230-00048"_s},
                              {V::MSKDATA_LostFocus, u"F-0230-00045"_s},
                              {V::MSKDATAINICIO_LostFocus, u"F-0230-00047"_s},
                              {V::MSKDATAFIM_LostFocus, u"F-0230-00049"_s}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .teclasDoBloco = true});

    // Order type and number.
    aoEscolher(CMBTIPO_OCF, "F-0230-00090", "CMBTIPOCF_Click ", [this, codigoDe] {
        if (CMBTIPO_OCF->currentText().isEmpty())
            return;
        LBLIDtOCF = codigoDe(CMBTIPO_OCF, "FIN_OCF_IDTIPO", "TIPO_OCF", "IDtOCF");
        ATUALIZAR_PESQUISA();
    });
    // The type shown is the type searched: emptying the list drops its code.
    aoRotulo(LBLMTIPO_OCF, "F-0230-00095", "LBLMTIPO_OCF_Click", [this] {
        // Read before anything is emptied; afterwards it would be false every time and the old
        // result would stay on screen. The other caption handlers follow the same order.
        const bool havia = !LBLIDtOCF.isEmpty() || !CMBTIPO_OCF->currentText().isEmpty();
        CMBTIPO_OCF->setCurrentIndex(-1);
        LBLIDtOCF.clear();
        CMBTIPO_OCF->setFocus(Qt::OtherFocusReason);
        esvaziado(havia);
    });
    // Shared by the two ways of naming an order. Text typed for one means something else in the
    // other, so the box, both resolved values and the remembered check are emptied. If
    // ocfVerificado_ stayed, "123" accepted as a code would pass unchecked as a number.
    auto opcaoOcf = [this](const QString &legenda) {
        LBLMPESQUISA_OCF->setText(legenda);
        // Must come before clear(), which sends no textEdited signal: the withdrawal has to be
        // asked for here, while the old text can still be read.
        esvaziado(!TXTOCF->text().isEmpty());
        TXTOCF->clear();
        LBLNR_OCF.clear();
        LBLOCF.clear();
        ocfVerificado_.clear();
        TXTOCF->setFocus(Qt::OtherFocusReason);
    };
    connect(OPTOCF, &QRadioButton::clicked, this, [this, opcaoOcf] {
        guardar(u"F-0230-00093"_s, u"OPTOCF_Click "_s, [opcaoOcf] { opcaoOcf(u"OCF .:"_s); });
    });
    connect(OPTNR_OCF, &QRadioButton::clicked, this, [this, opcaoOcf] {
        guardar(u"F-0230-00094"_s, u"OPTNR_OCF_Click "_s, [opcaoOcf] { opcaoOcf(u"NR OCF .:"_s); });
    });
    // Returning true swallows the key. Keys without printable text, such as Backspace and Tab,
    // pass, so the box can be edited and left. Pasted text is not filtered here, which is why
    // TXTOCF_LostFocus still parses the number itself.
    aoTecla(TXTOCF, "F-0230-00091", "TXTOCF_KeyPress  ", [this](QKeyEvent *k) {
        if (ehEnter(k)) {
            mostrarPesquisar();
            return true;
        }
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        // The number takes digits only; the order's code takes neither "," nor ".".
        if (OPTNR_OCF->isChecked())
            return !t.at(0).isDigit();
        return t == u"," || t == u".";
    });
    aoSair(TXTOCF, "F-0230-00092", "TXTOCF_LostFocus", [this] { TXTOCF_LostFocus(); });
    aoRotulo(LBLMPESQUISA_OCF, "F-0230-00096", "LBLMPESQUISA_OCF_Click ", [this] {
        // This caption resets the whole order filter, type included, so a chosen type counts as
        // something to empty even when the box is blank.
        const bool havia = !TXTOCF->text().isEmpty() || !LBLIDtOCF.isEmpty() || !CMBTIPO_OCF->currentText().isEmpty();
        TXTOCF->clear();
        for (QString *s : {&LBLIDtOCF, &LBLOCF, &LBLNR_OCF, &ocfVerificado_})
            s->clear();
        CMBTIPO_OCF->setCurrentIndex(-1);
        TXTOCF->setFocus(Qt::OtherFocusReason);
        esvaziado(havia);
    });

    // NF-e of the goods receipts.
    aoRotulo(LBLMDOCTERCEIRO, "F-0230-00053", "LBLMDT_EM_Click ", [this] {
        // An empty date field reads as the mask and not as an empty string, so both the test and
        // the reset use ui::mascara::DATA.
        const bool havia = MSKDT_NFE->texto() != ui::mascara::DATA || !TXTNR_NFE->text().isEmpty();
        MSKDT_NFE->setText(ui::mascara::DATA.toString());
        TXTNR_NFE->clear();
        esvaziado(havia);
        TXTNR_NFE->setFocus(Qt::OtherFocusReason);
    });
    aoTecla(MSKDT_NFE, "F-0230-00054", "MSKDT_NFE_KeyPress ", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        mostrarPesquisar();
        return true;
    });
    aoSair(MSKDT_NFE, "F-0230-00055", "MSKDT_NFE_LostFocus", [this] {
        // An untouched mask is a valid empty filter, so passing through the field causes no date
        // check.
        if (MSKDT_NFE->texto() == ui::mascara::DATA)
            return;
        // The date typed has withdrawn the result already; passing through keeps it.
        if (ui::CONSISTIR_DATA(MSKDT_NFE->texto())) {
            mostrarPesquisar();
            return;
        }
        // A refused date gives way to the empty mask and the focus returns. Leaving the field
        // again then passes the first test above, so the user is not held in it.
        MSKDT_NFE->setText(ui::mascara::DATA.toString());
        MSKDT_NFE->setFocus(Qt::OtherFocusReason);
    });

    // Goods receipt and fiscal number: Enter searches at once.
    aoTecla(TXTRMR, "F-0230-00193", "TXTRMR_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        // Enter does not leave the box, so the check made on leaving is run here first. The value
        // stays false unless that check sets it, and then no search starts. An empty box counts as
        // accepted, so Enter searches there too.
        bool aceito = false;
        guardar(QStringLiteral("F-0230-00194"), QStringLiteral("TXTRMR_LostFocus "), [&] { aceito = TXTRMR_LostFocus(); });
        if (aceito)
            pesquisarGuardado();
        return true;
    });
    // After an accepted Enter the text equals rmrVerificado_, so leaving the box does not repeat
    // the check. The returned value matters only to the Enter handler.
    aoSair(TXTRMR, "F-0230-00194", "TXTRMR_LostFocus ", [this] { TXTRMR_LostFocus(); });
    aoRotulo(LBLMRMR, "F-0230-00195", "LBLMRMR_Click ", [this] {
        const bool havia = !TXTRMR->text().isEmpty();
        TXTRMR->clear();
        rmrVerificado_.clear();
        esvaziado(havia);
    });
    aoTecla(TXTNR_FISCAL, "F-0230-00196", "TXTNR_FISCAL_KeyPress ", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        // The fiscal number has no check of its own, so Enter withdraws the old result and goes
        // straight to the search.
        ATUALIZAR_PESQUISA();
        pesquisarGuardado();
        return true;
    });
    aoRotulo(LBLMFISCAL, "F-0230-00197", "LBLMFISCAL_Click", [this] {
        const bool havia = !TXTNR_FISCAL->text().isEmpty();
        TXTNR_FISCAL->clear();
        esvaziado(havia);
    });

    // The order's payables.
    aoTecla(TXTnLDesp, "F-0230-00200", "TXTnLDesp_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        // Enter walks through the payables boxes, from TXTnLDesp to TXTNR_DESPESA to TXTNR_CPRA,
        // without searching. The tab focus reason makes the next box select its text, so typing
        // replaces it.
        mostrarPesquisar();
        TXTNR_DESPESA->setFocus(Qt::TabFocusReason);
        return true;
    });
    aoRotulo(LBLMnLDesp, "F-0230-00202", "LBLMnLDesp_Click", [this] {
        const bool havia = !TXTnLDesp->text().isEmpty();
        TXTnLDesp->clear();
        esvaziado(havia);
    });
    aoTecla(TXTNR_DESPESA, "F-0230-00203", "TXTNR_DESPESA_KeyPress ", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        mostrarPesquisar();
        TXTNR_CPRA->setFocus(Qt::TabFocusReason);
        return true;
    });

    // Status, user and the statistics codes.
    aoEscolher(CMBSTATUS, "F-0230-00081", "CMBSTATUS_Click ", [this, codigoDe] {
        if (CMBSTATUS->currentText().isEmpty())
            return;
        LBLSPS = codigoDe(CMBSTATUS, "ztr_status_fatura", "STATUS", "SPS");
        // With one status chosen, grouping by status would put every row in the same group, so the
        // grouping is unchecked and taken away.
        CHKAGRP_STATUS->setChecked(false);
        CHKAGRP_STATUS->hide();
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMSPS, "F-0230-00082", "LBLMSPS_Click", [this] {
        const bool havia = !LBLSPS.isEmpty() || !CMBSTATUS->currentText().isEmpty();
        CMBSTATUS->setCurrentIndex(-1);
        LBLSPS.clear();
        CMBSTATUS->setFocus(Qt::OtherFocusReason);
        esvaziado(havia);
    });
    aoEscolher(CMBUSUARIO, "F-0230-00231", "CMBUSUARIO_Click", [this, codigoDe] {
        if (CMBUSUARIO->currentText().isEmpty())
            return;
        LBLCUS = codigoDe(CMBUSUARIO, "sis_srs_usuario", "NOME", "CUS");
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMEMITENTEOCF, "F-0230-002333", "LBLMEMITENTEOCF_Click(", [this] {
        const bool havia = !LBLCUS.isEmpty() || !CMBUSUARIO->currentText().isEmpty();
        CMBUSUARIO->setCurrentIndex(-1);
        LBLCUS.clear();
        esvaziado(havia);
    });
    // The cost centre, expense and expense code lists work like the user list above: a choice
    // stores the code and withdraws the result, and the caption empties text and code without
    // moving the focus.
    aoEscolher(CMBCENTRO_CUSTO, "F-0230-00134", "CMBCENTRO_CUSTO_Click", [this, codigoDe] {
        if (CMBCENTRO_CUSTO->currentText().isEmpty())
            return;
        LBLCCC = codigoDe(CMBCENTRO_CUSTO, "adm_estatistica_centrocusto", "CENTRO_CUSTO", "CCC");
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMCCUSTO, "F-0230-00135", "LBLMCCUSTO_Click", [this] {
        const bool havia = !LBLCCC.isEmpty() || !CMBCENTRO_CUSTO->currentText().isEmpty();
        CMBCENTRO_CUSTO->setCurrentIndex(-1);
        LBLCCC.clear();
        esvaziado(havia);
    });
    aoEscolher(CMBNOME_GASTO, "F-0230-00136", "CMBGASTO_Click", [this, codigoDe] {
        if (CMBNOME_GASTO->currentText().isEmpty())
            return;
        LBLcGD = codigoDe(CMBNOME_GASTO, "finztr_despesa_gasto", "NOME_GASTO", "cGD");
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMGASTO, "F-0230-00138", "LBLMGASTO_Click", [this] {
        const bool havia = !LBLcGD.isEmpty() || !CMBNOME_GASTO->currentText().isEmpty();
        CMBNOME_GASTO->setCurrentIndex(-1);
        LBLcGD.clear();
        esvaziado(havia);
    });
    aoEscolher(CMBNOME_DESPCOD, "F-0230-00140", "CMBNOME_DESPCOD_Click", [this, codigoDe] {
        if (CMBNOME_DESPCOD->currentText().isEmpty())
            return;
        LBLTPD = codigoDe(CMBNOME_DESPCOD, "finztr_despesa_despcod", "NOME_DESPCOD", "TPD");
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMDESPCOD, "F-0230-00114", "LBLMDESPCOD_Click", [this] {
        const bool havia = !LBLTPD.isEmpty() || !CMBNOME_DESPCOD->currentText().isEmpty();
        CMBNOME_DESPCOD->setCurrentIndex(-1);
        LBLTPD.clear();
        esvaziado(havia);
    });

    // The product.
    connect(OPTBUSCA_CODIGO, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-00075"_s, u"OPTBUSCA_CODIGO_Click"_s, [this] { OPTBUSCA_Click(OPTBUSCA_CODIGO); });
    });
    connect(OPTBUSCA_NOME, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-00076"_s, u"OPTBUSCA_NOME_Click"_s, [this] { OPTBUSCA_Click(OPTBUSCA_NOME); });
    });
    connect(OPTBUSCA_PNCLIENTE, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-00077"_s, u"OPTBUSCA_PNCLIENTE_Click"_s, [this] { OPTBUSCA_Click(OPTBUSCA_PNCLIENTE); });
    });
    // The kind of product changes only the frame's title here. EXIBIR_TELA_PRODUTO reads it at the
    // next lookup, so the result on screen still holds.
    connect(OPTTIPO_COMERCIO, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-00078"_s, u"OPTTIPO_COMERCIO_Click"_s, [this] { FRAPRODUTO->setTitle(u"ESTOQUE"_s); });
    });
    connect(OPTTIPO_SERVICO, &QRadioButton::clicked, this, [this] {
        guardar(u"F-0230-000079"_s, u"OPTTIPO_SERVICO_Click"_s, [this] { FRAPRODUTO->setTitle(u"PRODUTO"_s); });
    });
    // The text in this box is not itself a filter; the product found with it is. Emptying the box
    // therefore leaves the result and the search button alone.
    aoRotulo(LBLMCSTCODIGO, "F-0230-00071", "LBLMCSTCODIGO_Click ", [this] { TXTCODPECA->clear(); });
    // Enter in either product box looks up the product and does not search for orders. Both share
    // one method, which reads the box that belongs to the checked option.
    aoTecla(TXTCODPECA, "F-0230-00072", "TXTCODPECA_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        guardar(u"F-0230-00074"_s, u"EXIBIR_TELA_PRODUTO"_s, [this] { EXIBIR_TELA_PRODUTO(); });
        return true;
    });
    aoTecla(TXTPNCLIENTE, "F-0230-00073", "TXTPNCLIENTE_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        guardar(u"F-0230-00074"_s, u"EXIBIR_TELA_PRODUTO"_s, [this] { EXIBIR_TELA_PRODUTO(); });
        return true;
    });
    connect(BTAPAGADOR, &QPushButton::clicked, this,
            [this] { guardar(u"F-0230-00080"_s, u"BTAPAGADOR_Click"_s, [this] { BTAPAGADOR_Click(); }); });
    connect(BTCSTPRODUTO, &QPushButton::clicked, this,
            [this] { guardar(u"F-0230-00070"_s, u"BTCSTPRODUTO_Click"_s, [this] { BTCSTPRODUTO_Click(); }); });
}

// Withdraws the result after a filter has changed: the search button returns, and the print and
// Excel buttons, the selected count and the result page go, since they belong to rows that may no
// longer match. It neither searches nor empties a filter, so it can run for each typed character.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::ATUALIZAR_PESQUISA()
{
    guardar(u"F-0230-00021"_s, u"ATUALIZAR_PESQUISA"_s, [this] {
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        LBLITENSELECIONADOS->hide();
        mostrarPagina(PAGINA_RESULTADO, false);
    });
}

// The weaker form of ATUALIZAR_PESQUISA, under the same guard code: the search is offered again
// while the result and its buttons stay as they are.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::mostrarPesquisar()
{
    guardar(u"F-0230-00021"_s, u"ATUALIZAR_PESQUISA"_s, [this] { BTPESQUISAR->show(); });
}

// Callers pass whether the filter held anything before they emptied it.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::esvaziado(bool havia)
{
    // A caption that found its filter empty changes nothing the result was found with.
    if (havia)
        ATUALIZAR_PESQUISA();
    else
        mostrarPesquisar();
}

// ---- Date filter ------------------------------------------------------------------------------

// ---- Order number and receiving protocol -------------------------------------------------------

bool FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::TXTOCF_LostFocus()
{
    // Resolves the typed order in either direction, from its code to its number or from its number
    // to its code, so that LBLNR_OCF and LBLOCF both end up filled. An empty box is accepted and
    // empties both. False means the order was refused.
    const QString t = TXTOCF->text().trimmed();
    if (t.isEmpty()) {
        LBLNR_OCF.clear();
        LBLOCF.clear();
        ocfVerificado_.clear();
        return true;
    }
    // Text that was accepted before is neither looked up nor checked again, so moving through the
    // field does not repeat the queries or their messages.
    if (t == ocfVerificado_)
        return true;
    // The full refusal, for text that is not a usable number: the box goes as well as the values.
    // It returns false so that the caller can pass the answer on in one statement.
    auto recusar = [this] {
        TXTOCF->clear();
        LBLNR_OCF.clear();
        LBLOCF.clear();
        ocfVerificado_.clear();
        return false;
    };
    qint32 nr = 0;
    if (OPTOCF->isChecked()) {
        nr = db::OBTER_NR_OCF(t);
        LBLOCF = t;
    } else {
        // A number no order number can be is refused before the order is looked for.
        const std::optional<qint32> n = cstrelest::numero32(t);
        // Digits alone are not enough: a qint32 ends at 2147483647, so 3000000000 has no valid
        // value here.
        if (!n) {
            ui::MSG(cstrelest::kNumeroInvalido.toString(), QString(), this);
            return recusar();
        }
        nr = *n;
        LBLOCF = db::OBTER_OCF(nr);
    }
    LBLNR_OCF = QString::number(nr);
    // Both ways of naming the order meet here, so the same status check covers them. When PSE is
    // not set, 0 is passed in its place.
    if (!ui::aceitar(verificacoes::CONSISTIR_STATUS_OCF(nr, PSE.value_or(0)), this)) {
        // Only the number goes: the box and the order's code keep what was typed.
        LBLNR_OCF.clear();
        ocfVerificado_.clear();
        return false;
    }
    // Remembered only once the check has passed. A refused order keeps its text in the box and is
    // checked again the next time the box is left.
    ocfVerificado_ = t;
    return true;
}

bool FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::TXTRMR_LostFocus()
{
    // An empty box, or the text accepted last time, passes without another check. The Enter
    // handler starts its search on this answer.
    const QString t = TXTRMR->text().trimmed();
    if (t.isEmpty() || t == rmrVerificado_)
        return true;
    // An unusable number and a refused receipt both leave aceito false and share the clean-up
    // below. The else also keeps *rmr from being read when it holds no value.
    const std::optional<qint32> rmr = cstrelest::numero32(t);
    bool aceito = false;
    if (!rmr)
        ui::MSG(cstrelest::kNumeroInvalido.toString(), QString(), this);
    else
        aceito = ui::aceitar(verificacoes::CONSISTIR_RMR(PSE.value_or(0), *rmr, sessao().data, sessao().cRSS), this);
    if (aceito) {
        rmrVerificado_ = t;
        return true;
    }
    TXTRMR->clear();
    rmrVerificado_.clear();
    // First in the tab order, where the user types it again.
    ui::primeiroNaTabulacao(TXTRMR);
    return false;
}

// ---- Product ----------------------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::OPTBUSCA_Click(QRadioButton *opcao)
{
    // Setting the option here makes the method work from code as well as from a click, where it is
    // already checked.
    opcao->setChecked(true);
    FRATIPODEESTOQUE->show();
    // One of two boxes is visible: TXTCODPECA for the code, TXTPNCLIENTE for both the name and the
    // customer's part number, told apart by the caption.
    const bool codigo = opcao == OPTBUSCA_CODIGO;
    LBLMCSTCODIGO->setVisible(codigo);
    TXTCODPECA->setVisible(codigo);
    LBLMCSTPNPRODUTO->setVisible(!codigo);
    TXTPNCLIENTE->setVisible(!codigo);
    if (opcao == OPTBUSCA_NOME)
        LBLMCSTPNPRODUTO->setText(u"PRODUTO"_s);
    else if (opcao == OPTBUSCA_PNCLIENTE)
        LBLMCSTPNPRODUTO->setText(u"PN CLIENTE"_s);
    // Text typed for one kind of lookup is of no use to another, so both boxes start empty. A
    // product found earlier stays as the filter, because LBLCODPROD is not touched.
    TXTPNCLIENTE->clear();
    TXTCODPECA->clear();
    // The code box comes first in the tab order; a name is typed at once.
    if (codigo)
        ui::primeiroNaTabulacao(TXTCODPECA);
    else
        TXTPNCLIENTE->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::EXIBIR_TELA_PRODUTO()
{
    using cstrelest::BuscaProduto;
    // The customer's part number is the fallback when neither other option is checked, so busca
    // has a value in every state. The text is then taken from the box that OPTBUSCA_Click shows
    // for that option.
    const BuscaProduto busca = OPTBUSCA_CODIGO->isChecked() ? BuscaProduto::Codigo
                             : OPTBUSCA_NOME->isChecked()   ? BuscaProduto::Nome
                                                            : BuscaProduto::PnCliente;
    const QString texto = busca == BuscaProduto::Codigo ? TXTCODPECA->text() : TXTPNCLIENTE->text();
    const std::optional<cstrelest::ProdutoAchado> p =
        cstrelest::localizarProduto(busca, texto, OPTTIPO_COMERCIO->isChecked());
    if (!p) {
        // The product found before no longer shows: kept, it would still narrow the search.
        if (!LBLCODPROD.isEmpty()) {
            LBLCODPROD.clear();
            for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO})
                l->clear();
            // Without a product filter, grouping by product makes sense again; a successful lookup
            // had hidden it.
            CHKAGRP_PRODUTO->show();
            mostrarPesquisar();
        }
        // Returns to the frame with the boxes, which keep their text so that it can be corrected.
        FRAPRODUTO->show();
        FRAPRODUTO_SELECIONADO->hide();
        ui::MSG(busca == BuscaProduto::Codigo ? u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s
                : busca == BuscaProduto::Nome ? u"NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"_s
                                              : u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s,
                QString(), this);
        return;
    }
    if (p->comNome)
        definirTamanho(LBLPRODUTO, tamanhoNome(p->NOME_PRODUTO.size()));
    const qsizetype pn = p->PN_CLIENTE.size();
    // The part number has steps of its own: 8 characters get 24 points, 12 get 18 and 30 get 10.
    // Beyond 30 the label's size is left as it is.
    if (p->comPn && pn <= 30)
        definirTamanho(LBLPNCLIENTE, pn <= 8 ? 24 : pn <= 12 ? 18 : 10);
    receberProduto({p->CODIGO, p->CODPROD, p->NOME_PRODUTO, p->PN_CLIENTE}, true);
    // A product searched for cannot be a grouping as well; one taken from the
    // finder leaves the grouping as it was.
    CHKAGRP_PRODUTO->setChecked(false);
    CHKAGRP_PRODUTO->hide();
}

// Gives the same choice that EXIBIR_TELA_PRODUTO passes to localizarProduto.
bool FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::comercioSelecionado() const
{
    return OPTTIPO_COMERCIO->isChecked();
}

// Makes produto the product filter. LBLCODPROD is the value kept for the search and the three
// labels only display it, so they must be set together. The grouping by product is not touched
// here; the lookup above handles that itself.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::receberProduto(const partes::ProdutoEscolhido &produto,
                                                                bool mostrarPesquisar)
{
    LBLCODPROD = produto.CODPROD;
    LBLCODIGO->setText(produto.CODIGO);
    LBLPRODUTO->setText(produto.PRODUTO);
    LBLPNCLIENTE->setText(produto.PNCLIENTE);
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    // The parameter hides the method of the same name, so the call needs this->.
    if (mostrarPesquisar)
        this->mostrarPesquisar();
}

// Empties the filter, its labels and both boxes, and offers the grouping again without checking
// it. Frames and search button are left to the caller.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::limparProduto()
{
    LBLCODPROD.clear();
    for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO})
        l->clear();
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    CHKAGRP_PRODUTO->show();
}

// Undoes receberProduto: the data is emptied before the frames change back. The result stays
// visible, with the search button offered again.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BTAPAGADOR_Click()
{
    limparProduto();
    FRAPRODUTO->show();
    FRAPRODUTO_SELECIONADO->hide();
    mostrarPesquisar();
}

// Opens the product finder over this screen. The mode is set before INICIAR_TELA, and the window
// opens only after both.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BTCSTPRODUTO_Click()
{
    auto *finder = new partes::SIS_FRMACESSO_CSTPRODUTO(sessao(), this, this);
    // No pointer to the finder is kept, so it has to delete itself on closing. It must not be used
    // after abrirModal.
    finder->setAttribute(Qt::WA_DeleteOnClose);
    finder->LBLPROCESSO = ui::modo::INICIAR.toString();
    finder->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(finder);
}

} // namespace arv::compras
