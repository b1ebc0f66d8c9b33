// The finance query's event rules: the commands, the party, the title row and
// its side, the fiscal note, company and status, the layout choices, the
// classification and the exit control. Each handler carries the error tag the
// screen's procedure has; every change of a filter takes the result shown away
// until the next search.

#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "checks/protocolos.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "reports/finance/cstrelest_interno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::relatorios {

using namespace cstrelest;
using financeiro::Lado;

namespace {

bool ehEnter(const QKeyEvent *k)
{
    return ui::eventos::codigoTecla(k) == 13;
}

std::optional<qint32> numeroDe(const QLineEdit *caixa)
{
    if (const std::optional<qint64> n = db::chaveNumerica(caixa->text()); n && *n <= 2147483647)
        return static_cast<qint32>(*n);
    return std::nullopt;
}

} // namespace

void FINANCEIRO_FRMCSTRELEST_FIN::ligar()
{
    aoClicarBotao(BTPESQUISAR, "F-0247-00510", QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
    aoClicarBotao(BTEXCEL, "F-0247-00506", QStringLiteral("BTEXCEL_Click"), [this] { BTEXCEL_Click(); });
    aoClicarBotao(BtImp, "F-0247-00504", QStringLiteral("BtImp_Click"), [this] { BtImp_Click(); });
    aoClicarBotao(BTCANCELAR, "F-0247-00101", QStringLiteral("BTCANCEL_Click"), [this] { BtCancelar_Click(); });
    aoClicarBotao(BTSAIR, "F-0247-00102", QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); });
    aoClicarBotao(BTAJUDA, "F-0247-00100", QStringLiteral("BTAJUDA_Click"), [this] { BTAJUDA_Click(); });
    aoEscolher(CMBNOME_RELATORIO, "F-258-00521", QStringLiteral("CMBNOME_RELATORIO_Click "),
               [this] { CMBNOME_RELATORIO_Click(); });

    // The lists are only picked from. The steps, the query option, the layout, the
    // ordering, the report layout, the account name, the invoice model and the
    // expense class and code drop every typed key, Backspace and Enter included,
    // under their own handlers' tags.
    const auto descartar = [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; };
    aoTecla(CMBMODELO_NFFATURA, "F-0248-00562", QStringLiteral("CMBMODELO_NFFATURA_KeyPress "), descartar);
    aoTecla(CMBNOME_GASTO, "F-518-05081", QStringLiteral("CMBNOME_GASTO_KeyPress"), descartar);
    aoTecla(CMBNOME_DESPCOD, "F-518-05084", QStringLiteral("CmbDespesa_KeyPress"), descartar);
    aoTecla(CMBORDENAR, "F-0247-00509", QStringLiteral("CMBORDENAR_KeyPress"), descartar);
    aoTecla(CMBRELATORIO, "F-0247-00515", QStringLiteral("CMBRELATORIO_KeyPress"), descartar);
    aoTecla(CMBNOME_CONTA, "F-518-05092", QStringLiteral("CMBNOME_CONTA_KeyPress"), descartar);
    aoTecla(CMBSEL, "F-0247-00011", QStringLiteral("CMBSEL_KeyPress"), descartar);
    aoTecla(CMBOPCAO_PESQUISA, "F-0247-00032", QStringLiteral("CMBOPCAO_PESQUISA_KeyPress"), descartar);
    aoTecla(CMBGRID, "F-0247-00519", QStringLiteral("CMBGRID_KeyPress"), descartar);

    // The party. Giving it up gives its type up too: the query starts again from the type.
    auto reiniciarParte = [this] { partes::reiniciarFiltroParteETipo(*PAINEL); };
    using P = partes::EventoParte;
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima(), {}, true},
                                                     {P::CMBRAZAOSOCIAL_Click, "F-518-00529"},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, "F-518-00530", {}, true, reiniciarParte},
                                                     {P::LBLMTIPORAZAO_Click, "F-518-00528", {}, true, reiniciarParte}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // The date block: a kind chosen puts the cursor in its box, ready for the digits.
    // Its two lists drop typed keys under their own tags. A date typed takes the
    // result away as any other filter does: the search is hidden once it has run, and
    // the old rows would otherwise stay printable under the new date.
    std::vector<EtiquetaEvento> etiquetasDatas = etiquetasNumeradas(
        QStringLiteral("F-518-"), {Evento::CMBFILTRO_Click, Evento::CMBDATA_Click, Evento::LBLMFILTRAR_Click,
                                   Evento::LBLMSEL_Click, Evento::LBLMDATA_Click, Evento::LBLINICIO_Click,
                                   Evento::LBLFIM_Click, Evento::MSKDATA_LostFocus, Evento::MSKDATAINICIO_KeyPress,
                                   Evento::MSKDATAINICIO_LostFocus, Evento::MSKDATAFIM_LostFocus});
    etiquetasDatas.push_back({Evento::CMBFILTRO_KeyPress, QStringLiteral("F-518-00532"), QStringLiteral("CMBFILTRO_Click")});
    etiquetasDatas.push_back({Evento::CMBDATA_KeyPress, QStringLiteral("F-518-00534")});
    ligarDatas({.etiquetas = std::move(etiquetasDatas),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .foco = Qt::TabFocusReason,
                .teclasDoBloco = true,
                .digitarAtualiza = true});

    // The layout choices.
    aoEscolher(CMBORDENAR, "F-0247-00500", QStringLiteral("CMBORDENAR_Click"), [this] {
        if (!CMBORDENAR->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMORDENAR, "F-0247-00501", QStringLiteral("LBLMORDENAR_Click"), [this] {
        CMBORDENAR->setCurrentIndex(-1);
        CMBORDENAR->setFocus(Qt::OtherFocusReason);
    });
    aoEscolher(CMBGRID, "F-0247-00502", QStringLiteral("CMBGRID_Click"), [this] {
        if (!CMBGRID->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMRELATORIO, "F-0247-00516", QStringLiteral("LBLMRELATORIO_Click"),
             [this] { CMBRELATORIO->setCurrentIndex(-1); });
    connect(OPTANALITICO, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0259-00517"), QStringLiteral("OPTANALITICO_Click"), [this] { OPTANALITICO_Click(); });
    });
    connect(OPTSINTETICO, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0259-00518"), QStringLiteral("OPTSINTETICO_Click"), [this] { OPTSINTETICO_Click(); });
    });

    ligarTitulo();
    ligarNota();
    ligarEmpresa();
    ligarArquivo();
    ligarOpfi();
    ligarPagamento();
    ligarClassificacao();
    ligarControle();
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarTitulo()
{
    aoEscolher(CMBOPCAO_PESQUISA, "F-0247-05001", QStringLiteral("CMBOPCAO_PESQUISA_Click"),
               [this] { CMBOPCAO_PESQUISA_Click(); });
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0247-05002"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
                [this] { ladoEscolhido(Lado::Receber); });
    });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0247-05003"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
                [this] { ladoEscolhido(Lado::Pagar); });
    });

    ui::ligarLinhaTitulo(*this, {.parcela = TXTNR_DESPREC,
                                 .numero = TXTNR_DUPLFAT,
                                 .valor = TXTvDuplFat,
                                 .emissao = MSKDT_EM,
                                 .vencimento = MSKDT_VENCTO,
                                 .legenda = LBLMDESPREC,
                                 .nomeVencimento = QStringLiteral("MSKDT_VENCTO"),
                                 // A bill among the live bills, an invoice among the live invoices.
                                 .numeroAceito =
                                     [this] {
                                         // Text that reads as no number names none: not found.
                                         const std::optional<qint32> nr = numeroDe(TXTNR_DUPLFAT);
                                         return ui::aceitar(ladoAtual() == Lado::Receber
                                                                ? db::CONSISTIR_FATURA_ESTORNO(0, nr)
                                                                : db::CONSISTIR_DUPLICATA_EXISTE(nr),
                                                            this);
                                     },
                                 .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                 .atualizarAoAceitar = true});
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarNota()
{
    aoTecla(TXTNR_NFFAT, "F-0248-00559", QStringLiteral("TXTNR_NFFAT_KeyPress "), [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        return true;
    });
    aoSair(TXTNR_NFFAT, "F-0248-00560", QStringLiteral("TXTNR_NFFAT_LostFocus"), [this] {
        // Emptied by hand it narrows the search no more.
        if (TXTNR_NFFAT->text().isEmpty()) {
            if (ui::esvaziadaPeloUsuario(TXTNR_NFFAT))
                ATUALIZAR_PESQUISA();
            return;
        }
        // The side's own notes, of the chosen model or of any.
        const std::optional<qint32> nr = numeroDe(TXTNR_NFFAT);
        const QVariant modelo = CMBMODELO_NFFATURA->currentData();
        // Text that reads as no number names no note: the check tells it not found.
        if (ui::aceitar(lancamentos::CONSISTIR_NF_FATURA_DC(
                            modelo.isValid() ? modelo.toLongLong() : lancamentos::kQualquerModelo, LBLTIPO, nr),
                        this)) {
            ATUALIZAR_PESQUISA();
            return;
        }
        ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
    });
    aoEscolher(CMBMODELO_NFFATURA, "F-0248-00561", QStringLiteral("CMBMODELO_NFFATURA_Click"), [this] {
        if (CMBMODELO_NFFATURA->currentText().isEmpty())
            return;
        TXTNR_NFFAT->clear();
        ATUALIZAR_PESQUISA();
    });
    aoTecla(MSKDT_NFFAT, {}, QStringLiteral("MSKDT_NFFAT_KeyPress"), [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        return true;
    });
    ui::aoSairDataDaPesquisa(*this, MSKDT_NFFAT, "F-0248-00564", QStringLiteral("MSKDT_NFFAT_LostFocus"),
                             [this] { ATUALIZAR_PESQUISA(); });
    aoRotulo(LBLMDOCFATURA, "F-0248-00565", QStringLiteral("LBLMDOCFATURA_Click"), [this] {
        CMBMODELO_NFFATURA->setCurrentIndex(-1);
        TXTNR_NFFAT->clear();
        MSKDT_NFFAT->esvaziar();
        ATUALIZAR_PESQUISA();
    });
    aoEscolher(CMBSTATUS, "F-0248-00581", QStringLiteral("CMBSTATUS_Click "), [this] {
        if (!CMBSTATUS->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMSPS, "F-0248-00582", QStringLiteral("LBLMSPS_Click"), [this] {
        CMBSTATUS->setCurrentIndex(-1);
        ATUALIZAR_PESQUISA();
        CMBSTATUS->setFocus(Qt::OtherFocusReason);
    });
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarEmpresa()
{
    aoEscolher(CMBEMPRESA, "F-518-05135", QStringLiteral("CMBEMPRESA_Click"), [this] {
        if (!CMBEMPRESA->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMFIN_EMPRESA, "F-518-05136", QStringLiteral("LBLMFIN_EMPRESA_Click"), [this] {
        CMBEMPRESA->setCurrentIndex(-1);
        ATUALIZAR_PESQUISA();
    });
    connect(CHKPAGO, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-518-05137"), QStringLiteral("CHKPAGO_Click"), [this] { statusClicado(CHKPAGO); });
    });
    connect(CHKPENDENTE, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-518-05138"), QStringLiteral("CHKPENDENTE_Click "),
                [this] { statusClicado(CHKPENDENTE); });
    });
}

void FINANCEIRO_FRMCSTRELEST_FIN::statusClicado(QCheckBox *clicado)
{
    ui::manterSituacaoMarcada(clicado, CHKPAGO, CHKPENDENTE, this);
    // The paid filters with their tab, while paid titles are searched. The account
    // list comes back beside a chosen account's details, which stay as they are.
    const bool pagas = CHKPAGO->isChecked();
    TABGERAL->setTabVisible(PAGAMENTO, pagas);
    FRAPESQUISA_PGTO->setVisible(pagas);
    if (pagas)
        FRACONTA_MOVIMENTO->show();
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCSTRELEST_FIN::ladoEscolhido(Lado lado)
{
    if (ladoAtual() == lado)
        return;
    LBLTIPO = financeiro::tipoDoLado(lado);
    // The title row and the NF-fatura number stay in sight and narrow the other side's
    // titles; the billing and exit-control numbers belong to invoices alone, and the
    // lists of the side come anew.
    for (QLineEdit *t : {TXTnFat, TXTNR_CTRLS, TXTNR_ERM})
        t->clear();
    carregarListasDoLado();
    mostrarPaineisDoLado();
    if (FRADATAS->isVisible() || CMBOPCAO_PESQUISA->currentText() == u"TUDO") {
        const QString coluna = CMBFILTRO->currentText();
        carregarColunasData();
        if (CMBFILTRO->currentText() != coluna)
            CMBFILTRO_Click();
    }
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarArquivo()
{
    aoEscolher(CMBPAGAMENTO, "F-0248-00595", QStringLiteral("CMBPAGAMENTO_Click "), [this] {
        if (CMBPAGAMENTO->currentText().isEmpty())
            return;
        // One operation at a time narrows the search: the last chosen.
        opfi_ = CMBPAGAMENTO->currentData().toInt();
        CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1);
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMPAGTO, "F-518-00096", QStringLiteral("LBLMPAGTO_Click "), [this] {
        CMBPAGAMENTO->setCurrentIndex(-1);
        CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1);
        opfi_.reset();
        ATUALIZAR_PESQUISA();
    });
    aoEscolher(CMBTIPO_FAT, "F-0248-05030", QStringLiteral("CMBTIPO_FAT_Click "), [this] {
        if (!CMBTIPO_FAT->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMFATURAMENTO, "F-0248-05031", QStringLiteral("LBLMFATURAMENTO_Click"), [this] {
        CMBTIPO_FAT->setCurrentIndex(-1);
        ATUALIZAR_PESQUISA();
    });
    aoTecla(TXTnFat, "F-0248-05038", QStringLiteral("TXTnFat_KeyPress"), [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        return false;
    });
    aoSair(TXTnFat, "F-0248-05039", QStringLiteral("TXTnFat_LostFocus"), [this] {
        if (!TXTnFat->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTnFat))
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMnFAT, "F-0248-05040", QStringLiteral("LBLMnFAT_Click"), [this] {
        TXTnFat->clear();
        ATUALIZAR_PESQUISA();
    });
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarClassificacao()
{
    struct Filtro {
        QComboBox *lista;
        QLabel *legenda;
        const char *etiquetaEscolha;
        const char *nomeEscolha;
        const char *etiquetaLegenda;
        const char *nomeLegenda;
    };
    const Filtro filtros[] = {
        {CMBCENTRO_CUSTO, LBLMCCUSTO, "F-518-05070", "CMBCENTRO_CUSTO_Click", "F-518-05071", "LBLMCCUSTO_Click"},
        {CMBNOME_ARRECADACAO, LBLMARRECADACAO, "F-0248-05072", "CMBNOME_ARRECADACAO_Click", "F-0248-05073",
         "LBLMARRECADACAO_Click"},
        {CMBNOME_RECCOD, LBLMRECCOD, "F-0248-05074", "CMBNOME_RECCOD_Click", "F-0248-05075", "LBLMRECCOD_Click"},
        {CMBNOME_GASTO, LBLMGASTO, "F-518-05080", "CMBGASTO_Click", "F-518-05082", "LBLMGASTO_Click"},
        {CMBNOME_DESPCOD, LBLMDESPCOD, "F-518-05083", "CMBNOME_DESPCOD_Click", "F-518-05085", "LBLMDESPCOD_Click"},
    };
    for (const Filtro &f : filtros) {
        QComboBox *lista = f.lista;
        aoEscolher(lista, f.etiquetaEscolha, QString::fromLatin1(f.nomeEscolha), [this, lista] {
            if (lista->currentText().isEmpty())
                return;
            // The expense codes are listed from the statistics table but the code
            // the postings carry is the expense table's, found by the name (0 when
            // that table has no such name).
            if (lista == CMBNOME_DESPCOD && lista->currentIndex() >= 0)
                lista->setItemData(lista->currentIndex(),
                                   db::OBTER_CODIGO(lista->currentText(), QStringLiteral("finztr_despesa_despcod"),
                                                    QStringLiteral("NOME_DESPCOD"), QStringLiteral("TPD")));
            ATUALIZAR_PESQUISA();
        });
        aoRotulo(f.legenda, f.etiquetaLegenda, QString::fromLatin1(f.nomeLegenda), [this, lista] {
            lista->setCurrentIndex(-1);
            ATUALIZAR_PESQUISA();
        });
    }
    // A statistics code chosen as a filter cannot also be a grouping.
    aoEscolher(CMBNOME_CCSP, "K0151-05150", QStringLiteral("CMBNOME_CCSP_Click "), [this] {
        if (CMBNOME_CCSP->currentText().isEmpty())
            return;
        CHKAGRP_CCSP->hide();
        CHKAGRP_CCSP->setChecked(false);
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMCCSP, "K0151-05151", QStringLiteral("LBLMCCSP_Click"), [this] {
        CMBNOME_CCSP->setCurrentIndex(-1);
        CHKAGRP_CCSP->show();
        CHKAGRP_CCSP->setChecked(false);
        ATUALIZAR_PESQUISA();
    });
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarControle()
{
    CMBTIPO_CTRLS->setEditable(true);
    CMBTIPO_CTRLS->setInsertPolicy(QComboBox::NoInsert);
    aoEscolher(CMBTIPO_CTRLS, "F-0248-05055", QStringLiteral("CMBTIPO_CTRLS_Click "), [this] {
        if (CMBTIPO_CTRLS->currentText().isEmpty())
            return;
        TXTNR_CTRLS->clear();
        ATUALIZAR_PESQUISA();
        TXTNR_CTRLS->setFocus(Qt::OtherFocusReason);
    });
    // Text typed over the kind picked sets no kind: the search would no longer narrow
    // by the one the result on screen was found under.
    connect(CMBTIPO_CTRLS->lineEdit(), &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });
    aoRotulo(LBLMCTRLS, "F-0248-05056", QStringLiteral("LBLMCTRLS_Click"), [this] {
        CMBTIPO_CTRLS->setCurrentIndex(-1);
        CMBTIPO_CTRLS->setEditText(QString());
        TXTNR_CTRLS->clear();
        ATUALIZAR_PESQUISA();
    });
    aoTecla(TXTNR_CTRLS, "F-0248-05057", QStringLiteral("TXTNR_CTRLS_KeyPress  "), [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        TXTNR_ERM->setFocus(Qt::TabFocusReason);
        return false;
    });
    aoSair(TXTNR_CTRLS, "F-0248-05058", QStringLiteral("TXTNR_CTRLS_LostFocus "), [this] {
        // Emptied by hand it narrows the search no more.
        if (TXTNR_CTRLS->text().isEmpty()) {
            if (ui::esvaziadaPeloUsuario(TXTNR_CTRLS))
                ATUALIZAR_PESQUISA();
            return;
        }
        if (CMBTIPO_CTRLS->currentText().isEmpty()) {
            ui::MSG(QStringLiteral("Por Favor Informe O tipo do Controle de Saida"), QString(), this);
            CMBTIPO_CTRLS->setFocus(Qt::OtherFocusReason);
        }
        // The control of the party chosen, or of any party while none is.
        const partes::ParteFiltro parte = partes::parteDoFiltro(*PAINEL, true);
        // Text that reads as no number names no control: told not found.
        if (ui::aceitar(verificacoes::CONSISTIR_CTRLS(numeroDe(TXTNR_CTRLS), parte.idtRS.value_or(0),
                                                      parte.crs.value_or(0)),
                        this)) {
            ATUALIZAR_PESQUISA();
            return;
        }
        ui::recusarNumero(TXTNR_CTRLS, [this] { ATUALIZAR_PESQUISA(); });
    });
    aoRotulo(LBLMNR_CTRLS, "F-0248-05059", QStringLiteral("LBLMNR_CTRLS_Click"), [this] {
        TXTNR_CTRLS->clear();
        ATUALIZAR_PESQUISA();
    });
    aoTecla(TXTNR_ERM, "F-0248-05060", QStringLiteral("TXTNR_ERM_KeyPress"), [this](QKeyEvent *k) {
        if (ehEnter(k))
            ATUALIZAR_PESQUISA();
        return false;
    });
    aoSair(TXTNR_ERM, "F-0248-05061", QStringLiteral("TXTNR_CTRLS_LostFocus "), [this] {
        if (TXTNR_ERM->text().isEmpty()) {
            if (ui::esvaziadaPeloUsuario(TXTNR_ERM))
                ATUALIZAR_PESQUISA();
            return;
        }
        // A protocol is checked with its control only; unchecked, it still narrows
        // the next search.
        if (TXTNR_CTRLS->text().isEmpty()) {
            ATUALIZAR_PESQUISA();
            return;
        }
        if (ui::aceitar(verificacoes::CONSISTIR_PROTOCOLO_CTRLS(PSE.value_or(0), numeroDe(TXTNR_ERM)), this)) {
            ATUALIZAR_PESQUISA();
            return;
        }
        ui::recusarNumero(TXTNR_ERM, [this] { ATUALIZAR_PESQUISA(); });
    });
    aoRotulo(LBLMERM, "F-0248-05062", QStringLiteral("LBLMERM_Click"), [this] {
        TXTNR_ERM->clear();
        ATUALIZAR_PESQUISA();
    });
}

} // namespace arv::relatorios
