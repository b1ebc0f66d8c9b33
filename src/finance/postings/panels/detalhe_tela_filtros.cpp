// The detail query's event rules: what each filter does when it is chosen, typed
// into or left, the due window and the date filter, and the checks the search runs
// first.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "checks/protocolos.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/panels/detalhe_tela_interno.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "fiscal/prenota.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace arv::lancamentos {

using namespace detalhe_tela;

namespace {

bool ehEnter(const QKeyEvent *k)
{
    return ui::eventos::codigoTecla(k) == 13;
}

} // namespace

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ligar()
{
    // Handlers carry the error tags of the screens they were taken from.
    aoClicarBotao(BTPESQUISAR, "F-0258-00510", "BTPESQUISAR_Click", [this] {
        if (!consistir())
            return;
        ui::lembrarFiltrosDaPesquisa(this);
        nLDespPesquisado_ = TXTnLDesp->text();
        ocPesquisada_ = TXTOC->text();
        nrFatPesquisado_ = TXTNR_FAT->text();
        nFatPesquisado_ = TXTnFat->text();
        nfPesquisada_ = TXTNR_NFFAT->text();
        nrFiscalPesquisado_ = TXTNR_FISCAL->text();
        rmxPesquisado_ = TXTRMX->text();
        rmrPesquisado_ = TXTRMR->text();
        guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDDUPLFAT_TEMP"),
                [this] { CARREGAR_GRIDDUPLFAT(); });
    });
    aoClicarBotao(BTCANCELAR, "F-0258-00101", "BTCANCEL_Click", [this] { BtCancelar_Click(); });
    aoClicarBotao(BTSAIR, "F-0258-00102", "BtSair_Click", [this] { BTSAIR_Click(); });
    aoClicarBotao(BTAJUDA, "F-0258-00100", "BTAJUDA_Click", [this] { BTAJUDA_Click(); });

    // Party filter. Giving the party up gives its type up too here, where the other
    // searches keep the type: the query starts again from the type. A party given up
    // is a filter changed: the search is offered again and the old result withdrawn,
    // or a search without the party could not be run.
    auto reiniciarParte = [this] {
        partes::reiniciarFiltroParteETipo(*PAINEL);
        ATUALIZAR_PESQUISA();
    };
    using P = partes::EventoParte;
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima(), {}, true},
                                                     {P::CMBRAZAOSOCIAL_Click, "F-0258-00529"},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, "F-0258-00530", {}, false, reiniciarParte},
                                                     {P::LBLMTIPORAZAO_Click, "F-0258-00528", {}, false, reiniciarParte}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // Due window and date filter.
    aoEscolher(CMBOPCAO_PESQUISA, "F-0258-00010", "CMBOPCAO_PESQUISA_Click", [this] { CMBOPCAO_PESQUISA_Click(); });
    // Ready for the digits: a kind chosen or a caption clicked puts the cursor at the box's first free position.
    ligarDatas({.etiquetas = etiquetasNumeradas(QStringLiteral("F-0258-")),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .foco = Qt::TabFocusReason,
                .digitarAtualiza = true});

    // Fiscal note: the number left is checked among the side's own notes (the
    // payables' for bills, the receivables' for invoices). Every number accepted
    // here narrows the next search, so the result on show goes.
    const auto notaDeixada = [this] {
        const std::optional<qint64> nr = db::chaveNumerica(TXTNR_NFFAT->text());
        // Emptied after a search run with a note, the list on show no longer answers it.
        if (TXTNR_NFFAT->text().isEmpty()) {
            if (!nfPesquisada_.isEmpty())
                ATUALIZAR_PESQUISA();
            return;
        }
        // Text that reads as no number names no note: the check tells it not found.
        if (ui::aceitar(lancamentos::CONSISTIR_NF_FATURA_DC(modelo_.value_or(lancamentos::kQualquerModelo), LBLTIPO, nr),
                        this)) {
            if (!ui::comoNaUltimaPesquisa(TXTNR_NFFAT))
                ATUALIZAR_PESQUISA();
            return;
        }
        TXTNR_NFFAT->clear();
        // Emptied: a number the last search read no longer answers the list on show.
        if (!nfPesquisada_.isEmpty())
            ATUALIZAR_PESQUISA();
        TXTNR_NFFAT->setFocus(Qt::OtherFocusReason);
    };
    paineis::ligarFiltroNota(*this, {TXTNR_NFFAT, CMBMODELO_NFFATURA, MSKDT_NFFAT, &modelo_,
                                     QStringLiteral("TXTNR_NFFAT_LostFocus"), notaDeixada,
                                     QString(), QStringLiteral("MSKDT_NFFAT_KeyPress"), // traps nothing
                                     [this] { ATUALIZAR_PESQUISA(); }});

    // Side options. The side chosen after a search withdraws its result and offers the
    // search: the rows on show are of the other side, and the search button, hidden
    // after the search, would leave the new side with no way to be searched.
    const auto retirarResultado = [this] {
        if (TABGERAL->isTabVisible(TABGERAL->indexOf(PAGINA_RESULTADO)))
            ATUALIZAR_PESQUISA();
    };
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this, retirarResultado] {
        guardar(QStringLiteral("F-0247-05002"), QStringLiteral("CMBOPCAO_PESQUISA_Click"), [this, retirarResultado] {
            ladoEscolhido(duplifat::Lado::Receber);
            retirarResultado();
        });
    });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this, retirarResultado] {
        guardar(QStringLiteral("F-0247-05003"), QStringLiteral("CMBOPCAO_PESQUISA_Click"), [this, retirarResultado] {
            ladoEscolhido(duplifat::Lado::Pagar);
            retirarResultado();
        });
    });

    // The instalment row.
    ui::ligarLinhaTitulo(*this, {.parcela = TXTNR_DESPREC,
                                 .numero = TXTNR_DUPLFAT,
                                 .valor = TXTvDuplFat,
                                 .emissao = MSKDT_EM,
                                 .vencimento = MSKDT_VENCTO,
                                 .legenda = LBLMDESPREC,
                                 .nomeVencimento = QStringLiteral("MSKDT_VCTO"),
                                 // Checked on the side the search works on; a text that is no
                                 // whole number names no title and is refused as one not found.
                                 .numeroAceito =
                                     [this] {
                                         const qint64 nr = db::chaveNumerica(TXTNR_DUPLFAT->text()).value_or(-1);
                                         return ui::aceitar(duplifat::parcelaDoLado(ladoDoTipo(LBLTIPO), nr), this);
                                     },
                                 .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                 .atualizarAoAceitar = true});

    // Company and status.
    aoEscolher(CMBEMPRESA, "F-0258-05135", "CMBEMPRESA_Click", [this] {
        const QString nome = CMBEMPRESA->currentText();
        if (nome.isEmpty())
            return;
        // A company that is no longer found finds no title rather than all of them.
        empresa_ = nome == u"TODAS" ? std::nullopt : std::optional(duplifat::codigoEmpresa(nome).value_or(0));
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMFIN_EMPRESA, "F-0258-05136", "LBLMFIN_EMPRESA_Click", [this] {
        CMBEMPRESA->setCurrentIndex(-1);
        empresa_.reset();
        // Every company's titles from the next search on: the search is offered again.
        ATUALIZAR_PESQUISA();
    });
    connect(CHKPAGO, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-0258-05137"), QStringLiteral("CHKPAGO_Click"), [this] { statusClicado(CHKPAGO); });
    });
    connect(CHKPENDENTE, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-0258-05138"), QStringLiteral("CHKPENDENTE_Click "),
                [this] { statusClicado(CHKPENDENTE); });
    });

    // Expense type and receiving protocol (payables).
    aoEscolher(CMBDESPESA, "F-0258-05140", "CmbDespesa_Click ", [this] {
        if (CMBDESPESA->currentText().isEmpty())
            return;
        tipoDespesa_ = duplifat::codigoTipoDespesa(CMBDESPESA->currentText()).value_or(0);
        ATUALIZAR_PESQUISA();
        TXTnLDesp->clear();
        TXTnLDesp->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLMTIPO_DESPESA, "F-0258-05142", "LBLMTIPO_DESPESA_Click ", [this] {
        CMBDESPESA->setCurrentIndex(-1);
        tipoDespesa_.reset();
        TXTnLDesp->clear();
        ATUALIZAR_PESQUISA();
    });
    ligarPrenota();

    // Purchase order: by its code (letters allowed) or by its number (digits only).
    auto opcaoOrdem = [this](bool numero) {
        const bool receita = LBLTIPO == u"CREDITO";
        LBLMPESQUISA_OC->setText(numero ? (receita ? QStringLiteral("NR OCC .:") : QStringLiteral("NR OCF .:"))
                                        : (receita ? QStringLiteral("OCC .:") : QStringLiteral("OCF .:")));
        ATUALIZAR_PESQUISA();
        TXTOC->clear();
        TXTOC->setFocus(Qt::OtherFocusReason);
    };
    connect(OPTOC, &QRadioButton::clicked, this, [this, opcaoOrdem] {
        guardar(QStringLiteral("F-0248-00586"), QStringLiteral("OPTOCC_Click"), [opcaoOrdem] { opcaoOrdem(false); });
    });
    connect(OPTNR_OC, &QRadioButton::clicked, this, [this, opcaoOrdem] {
        guardar(QStringLiteral("F-0248-00587"), QStringLiteral("OPTNR_OCC_Click"), [opcaoOrdem] { opcaoOrdem(true); });
    });
    aoTecla(TXTOC, "F-0248-00584", "TXTOCC_KeyPress", [this](QKeyEvent *k) {
        const int c = ui::eventos::codigoTecla(k);
        if (c == 13)
            ATUALIZAR_PESQUISA();
        return ui::filtros::recusaTeclaPedido(c, OPTNR_OC->isChecked());
    });
    // The order box narrows the search: leaving it changed asks for a new one.
    aoSair(TXTOC, "F-0258-00503", "ATUALIZAR_PESQUISA", [this] {
        // Emptied after a search run with an order, the list on show no longer answers it.
        if (!TXTOC->text().isEmpty() || !ocPesquisada_.isEmpty())
            ATUALIZAR_PESQUISA();
    });
    // Emptying a box the search narrows by offers the search again: the list on
    // show was found with the value just cleared.
    aoRotulo(LBLMPESQUISA_OC, "F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
        TXTOC->clear();
        ATUALIZAR_PESQUISA();
        TXTOC->setFocus(Qt::OtherFocusReason);
    });

    // Layout and order choices ask for a new search too.
    aoEscolher(CMBGRID, "F-0258-00503", "ATUALIZAR_PESQUISA", [this] { ATUALIZAR_PESQUISA(); });
    aoEscolher(CMBORDENAR, "F-0258-00503", "ATUALIZAR_PESQUISA", [this] { ATUALIZAR_PESQUISA(); });
    // A layout or order typed over changes the search as a pick does.
    for (QComboBox *c : {CMBGRID, CMBORDENAR})
        connect(c->lineEdit(), &QLineEdit::textEdited, this,
                [this] { guardarEm("F-0258-00503", QStringLiteral("ATUALIZAR_PESQUISA"), [this] { ATUALIZAR_PESQUISA(); }); });

    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int r, int) {
        guardar(QStringLiteral("F-0587-00011"), QStringLiteral("GRIDDADOS_Click"), [this, r] { GRIDDADOS_Click(r + 1); });
    });
}

// ---- Filter reactions -----------------------------------------------------------------------

// The billing record (receivables) and the pre-note: digits only; a number left is
// checked where a check is named; a refused one is emptied, an accepted one
// withdraws the result, as it narrows the next search, unless it is the number that
// result was found with (Enter searches from inside the box); so does a box left
// empty after a search run with a number in it.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ligarPrenota()
{
    // Enter: the box's own step, the key then left to the box.
    const auto enter = [this](QLineEdit *caixa, const char *etiqueta, const char *nome, std::function<void()> acao) {
        aoTecla(caixa, etiqueta, QString::fromLatin1(nome), [acao = std::move(acao)](QKeyEvent *k) {
            if (ehEnter(k))
                acao();
            return false;
        });
    };
    const auto numero = [](QLineEdit *caixa) { return db::chaveNumerica(caixa->text()); };
    // A number that no 32-bit number holds names no document: refused as one not found.
    const auto cabe = [](const std::optional<qint64> &n) { return n && *n <= 2147483647; };
    // The same for the checks: none for text that is no number or past 32 bits.
    const auto numero32 = [cabe](const std::optional<qint64> &n) {
        return cabe(n) ? std::optional<qint32>(static_cast<qint32>(*n)) : std::nullopt;
    };

    aoEscolher(CMBTIPO_FAT, "F-0248-05030", "CMBTIPO_FAT_Click ", [this] {
        if (CMBTIPO_FAT->currentText().isEmpty())
            return;
        tipoFaturamento_ = db::OBTER_CODIGO(CMBTIPO_FAT->currentText(), QStringLiteral("fatlog_fatfiscal_idtipo"),
                                            QStringLiteral("TIPO_FATURAMENTO"), QStringLiteral("IDtFAT"));
        TXTNR_FAT->clear();
        TXTnFat->clear();
        // Another billing type narrows the search another way: it is offered again.
        ATUALIZAR_PESQUISA();
        TXTnFat->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLMFATURAMENTO, "F-0248-05031", "LBLMFATURAMENTO_Click", [this] {
        CMBTIPO_FAT->setCurrentIndex(-1);
        tipoFaturamento_.reset();
        TXTNR_FAT->clear();
        TXTnFat->clear();
        ATUALIZAR_PESQUISA();
    });
    enter(TXTNR_FAT, "F-0248-05035", "TXTNR_FAT_KeyPress ", [this] {
        TXTnFat->setFocus(Qt::OtherFocusReason);
        ATUALIZAR_PESQUISA();
    });
    // Emptied after a search run with a billing number, the list on show no longer answers it.
    aoSair(TXTNR_FAT, "F-0248-05036", "TXTNR_FAT_LostFocus", [this] {
        if (!TXTNR_FAT->text().isEmpty() || !nrFatPesquisado_.isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMNR_FAT, "F-0248-05037", "LBLMNR_FAT_Click", [this] {
        TXTNR_FAT->clear();
        ATUALIZAR_PESQUISA();
    });
    enter(TXTnFat, "F-0248-05038", "TXTnFat_KeyPress", [this] {
        TXTRMX->setFocus(Qt::OtherFocusReason);
        ATUALIZAR_PESQUISA();
    });
    aoSair(TXTnFat, "F-0248-05039", "TXTnFat_LostFocus", [this] {
        if (!TXTnFat->text().isEmpty() || !nFatPesquisado_.isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMnFAT, "F-0248-05040", "LBLMnFAT_Click", [this] {
        TXTnFat->clear();
        ATUALIZAR_PESQUISA();
    });

    // The pre-note: another party's entry of model 55 that the step may act on.
    enter(TXTNR_FISCAL, "F-0248-05043", "TXTNR_FISCAL_KeyPress ", [this] {
        ATUALIZAR_PESQUISA();
        BTPESQUISAR->click();
    });
    aoSair(TXTNR_FISCAL, "F-0248-05044", "TXTNR_FISCAL_LostFocus  ", [this, numero] {
        if (TXTNR_FISCAL->text().isEmpty()) {
            if (!nrFiscalPesquisado_.isEmpty())
                ATUALIZAR_PESQUISA();
            return;
        }
        const std::optional<qint64> nr = numero(TXTNR_FISCAL);
        if (ui::aceitar(fiscal::CONSISTIR_PRENOTA(PSE.value_or(0), nr.value_or(0), 1, 1, 55, sessao().data,
                                                  sessao().cRSS),
                        this)) {
            if (!ui::comoNaUltimaPesquisa(TXTNR_FISCAL))
                ATUALIZAR_PESQUISA();
            return;
        }
        TXTNR_FISCAL->clear();
        // Emptied: a number the last search read no longer answers the list on show.
        if (!nrFiscalPesquisado_.isEmpty())
            ATUALIZAR_PESQUISA();
        TXTNR_FISCAL->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLMFISCAL, "F-0248-05045", "LBLMFISCAL_Click", [this] {
        TXTNR_FISCAL->clear();
        ATUALIZAR_PESQUISA();
    });

    // The shipping protocol: a live one.
    enter(TXTRMX, "F-0248-05046", "TXTRMX_KeyPress", [this] { ATUALIZAR_PESQUISA(); });
    aoSair(TXTRMX, "F-0248-05047", "TXTRMX_LostFocus ", [this, numero, numero32] {
        if (TXTRMX->text().isEmpty()) {
            if (!rmxPesquisado_.isEmpty())
                ATUALIZAR_PESQUISA();
            return;
        }
        const std::optional<qint64> nr = numero(TXTRMX);
        if (ui::aceitar(verificacoes::CONSISTIR_RMX_EXISTE(numero32(nr)), this)) {
            if (!ui::comoNaUltimaPesquisa(TXTRMX))
                ATUALIZAR_PESQUISA();
            return;
        }
        TXTRMX->clear();
        // Emptied: a number the last search read no longer answers the list on show.
        if (!rmxPesquisado_.isEmpty())
            ATUALIZAR_PESQUISA();
        TXTRMX->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLMRMX, "F-0248-05048", "LBLMRMX_Click ", [this] {
        TXTRMX->clear();
        ATUALIZAR_PESQUISA();
    });

    // The receiving protocol: the step's gate; a refused one goes first in the tab
    // order, the focus where the user put it.
    enter(TXTRMR, "F-0248-05050", "TXTRMR_KeyPress", [this] {
        ATUALIZAR_PESQUISA();
        BTPESQUISAR->click();
    });
    aoSair(TXTRMR, "F-0248-05051", "TXTRMR_LostFocus ", [this, numero, numero32] {
        if (TXTRMR->text().isEmpty()) {
            if (!rmrPesquisado_.isEmpty())
                ATUALIZAR_PESQUISA();
            return;
        }
        const std::optional<qint64> rmr = numero(TXTRMR);
        if (ui::aceitar(verificacoes::CONSISTIR_RMR(PSE.value_or(0), numero32(rmr), sessao().data, sessao().cRSS),
                        this)) {
            if (!ui::comoNaUltimaPesquisa(TXTRMR))
                ATUALIZAR_PESQUISA();
            return;
        }
        TXTRMR->clear();
        // Emptied: a number the last search read no longer answers the list on show.
        if (!rmrPesquisado_.isEmpty())
            ATUALIZAR_PESQUISA();
        ui::primeiroNaTabulacao(TXTRMR);
    });
    aoRotulo(LBLMRMR, "F-0248-05052", "LBLMRMR_Click ", [this] {
        TXTRMR->clear();
        ATUALIZAR_PESQUISA();
    });
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    mostrarPagina(PAGINA_RESULTADO, false);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::statusClicado(QCheckBox *clicado)
{
    ui::manterSituacaoMarcada(clicado, CHKPAGO, CHKPENDENTE, this);
    // The page "Ajuste" goes with the paid titles.
    mostrarPagina(PAGINA_AJUSTE, CHKPAGO->isChecked());
    ATUALIZAR_PESQUISA();
}

// ---- Due window and date filter ----------------------------------------------------------------

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CMBOPCAO_PESQUISA_Click()
{
    const QString janela = CMBOPCAO_PESQUISA->currentText();
    if (janela.isEmpty())
        return;
    // The search button is shown or hidden here; the results on show stay until the next search.
    if (janela == u"TUDO") {
        FRADATAS->show();
        LBLTEMPO->hide();
        BTPESQUISAR->hide();
        CMBFILTRO->clear();
        for (duplifat::ColunaData c : duplifat::colunasData())
            CMBFILTRO->addItem(duplifat::textoColunaData(c));
        CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
        CMBFILTRO_Click();
        return;
    }
    FRADATAS->hide();
    LBLTEMPO->setText(janela);
    QFont f = LBLTEMPO->font();
    f.setPointSize(janela.size() < 10 ? 38 : 20);
    f.setBold(true);
    LBLTEMPO->setFont(f);
    LBLTEMPO->show();
    BTPESQUISAR->show();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CONSISTE()
{
    if (CMBOPCAO_PESQUISA->currentText() == u"TUDO")
        return CONSISTE_TEMPO();
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CONSISTE_TEMPO()
{
    return paineis::consistirTempo(*this, *this, QStringLiteral("F-0258-00550"));
}

} // namespace arv::lancamentos
