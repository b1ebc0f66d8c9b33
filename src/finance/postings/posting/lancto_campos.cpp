// The field handlers of the posting screen: party search and choice, posting
// value, currency, type, fiscal model, statistics code, accounts, payment terms,
// the pay-now choice and the search panel of stored titles.

#include "finance/ledger/cheque_captura.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/configuracao.h"
#include "core/db/documentacao.h"
#include "core/db/guardas.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/numero_texto.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/postings/posting/lancto_interno.h"
#include "finance/postings/posting/pesquisa_razao.h"
#include "finance/postings/posting/regras_tela.h"
#include "parties/pesquisa_partes.h"
#include "parties/sis_subfrmfilial.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace lancto_tela;

namespace {

// Procedure numbers under which the shared party search runs its handlers here.
constexpr int kCarregar = 1058, kAjustar = 1057, kEscolher = 1067, kTecla = 1055, kMudanca = 1053,
              kOpcaoFim = 1060, kOpcaoQualquer = 1061, kOpcaoComeco = 1062;

} // namespace

// ---- wiring ---------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventos()
{
    auto ligar = [this](auto *emissor, auto sinal, const QString &tag, const QString &nome, void (FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::*h)()) {
        connect(emissor, sinal, this, [this, tag, nome, h] { guardar(tag, nome, [this, h] { (this->*h)(); }); });
    };
    auto link = [this](QLabel *l, const QString &tag, const QString &nome, std::function<void()> acao) {
        connect(l, &QLabel::linkActivated, this, [this, tag, nome, acao] { guardar(tag, nome, acao); });
    };

    // Party search: the shared search runs its handlers under this screen's tags.
    renomearProcedimento(kCarregar, QStringLiteral("F-0493-00058"), QStringLiteral("CARREGAR_GRIDSELRAZAO"));
    renomearProcedimento(kAjustar, QStringLiteral("F-0493-00057"), QStringLiteral("AJUSTAR_GRIDSELRAZAO"));
    renomearProcedimento(kEscolher, QStringLiteral("F-0493-00067"), QStringLiteral("GRIDRAZAO_Click"));
    renomearProcedimento(kTecla, QStringLiteral("F-0493-00055"), QStringLiteral("TXTPESQUISA_KeyPress"));
    renomearProcedimento(kMudanca, QStringLiteral("F-0493-00053"), QStringLiteral("TXTPESQUISA_Change"));
    renomearProcedimento(kOpcaoFim, QStringLiteral("F-0434-00301"), QStringLiteral("OPTFIM_Click"));
    renomearProcedimento(kOpcaoQualquer, QStringLiteral("F-0434-00302"), QStringLiteral("OPTQQPARTE_Click"));
    renomearProcedimento(kOpcaoComeco, QStringLiteral("F-0434-00303"), QStringLiteral("OPTCOMECA_Click"));
    partes::ProcedimentosPesquisa p;
    p.carregar = kCarregar;
    p.ajustar = kAjustar;
    p.escolher = kEscolher;
    p.teclaPesquisa = kTecla;
    p.mudancaPesquisa = kMudanca;
    p.opcaoFim = kOpcaoFim;
    p.opcaoQualquerParte = kOpcaoQualquer;
    p.opcaoComeco = kOpcaoComeco;
    PESQUISA_RAZAO->vincular(this, p);
    PESQUISA_RAZAO->definirLimite(ui::Grade::LIMITE_PADRAO);
    connect(PESQUISA_RAZAO, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &parte) { GRIDRAZAO_Click(parte); });
    connect(CMBTIPO_RS, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0493-00059"), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPO_RS_Click(); });
    });
    // The search reads whatever kind the box shows, chosen or typed.
    connect(CMBTIPO_RS, &QComboBox::currentTextChanged, this, [this] { configurarPesquisa(); });
    link(LBLRAZAO_SOCIAL, QStringLiteral("F-0493-00054"), QStringLiteral("LBLRAZAOSOCIAL_Click "),
         [this] { LBLRAZAO_SOCIAL_Click(); });

    // The account list of step 4220.
    connect(FRAGRID_CONTA, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(QStringLiteral("F-0493-00055"), QStringLiteral("TXTPESQUISA_KeyPress"),
                [this] { CARREGAR_GRIDCONTACORRENTE(); });
    });
    connect(FRAGRID_CONTA, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(QStringLiteral("F-0493-00053"), QStringLiteral("TXTPESQUISA_Change"),
                [this] { CARREGAR_GRIDCONTACORRENTE(); });
    });
    connect(GRIDCONTA, &QTableWidget::cellClicked, this, [this] {
        guardar(QStringLiteral("F-0493-00067"), QStringLiteral("GRIDRAZAO_Click"), [this] { GRIDCONTA_Click(); });
    });
    for (QRadioButton *o : {OPTFISICA, OPTJURIDICA})
        connect(o, &QRadioButton::clicked, this, [this] {
            guardar(QStringLiteral("X-0706-00037"), QStringLiteral("CARREGAR_GRIDCONTACORRENTE "),
                    [this] { CARREGAR_GRIDCONTACORRENTE(); });
        });

    // The chosen party.
    connect(BTCARREGARRAZAO, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0493-00075"), QStringLiteral("BTCARREGARRAZAO_Click "),
                [this] { BTCARREGARRAZAO_Click(); });
    });
    connect(BTSACADO, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0493-00075"), QStringLiteral("BTSACADO_Click"), [this] { BTSACADO_Click(); });
    });
    // The party viewer belongs to the fiscal-document views, not built yet.
    BTSACADO->setEnabled(false);
    BTSACADO->setToolTip(QStringLiteral("Dados da razão social: disponível com as consultas fiscais"));
    ligar(BTCONTABIL, &QPushButton::clicked, QStringLiteral("F-0067-00021"), QStringLiteral("BTCONTABIL_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTCONTABIL_Click);
    ligar(BTDESPESA_SERV, &QPushButton::clicked, QStringLiteral("D-0157-00100"), QStringLiteral("BTGARANTIA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTDESPESA_SERV_Click);

    // Posting, currency, type, model and statistics.
    ligar(CMBTIPO_RECDESP, &QComboBox::activated, QStringLiteral("X-0706-00003"),
          QStringLiteral("CMBTIPO_RECDESP_Click "), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_RECDESP_Click);
    connect(CMBMOEDA_ORIGINAL, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("X-0706-00003"), QStringLiteral("CMBMOEDA_ORIGINAL_Click "), [this] {
            CMBMOEDA_ORIGINAL_Click();
            // A currency picked here is booked at its quotation.
            const auto indice = cotacaoMoeda(static_cast<qint32>(db::chaveNumerica(LBLcMO).value_or(0)));
            LBLCFMO->setText(indice && *indice > texto::Taxa() ? indice->formatar() : QString());
        });
    });
    ligar(CMBMODELOFISCAL, &QComboBox::activated, QStringLiteral("F-0493-00026"),
          QStringLiteral("CMBMODELOFISCAL_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELOFISCAL_Click);
    ligar(CMBCCSP, &QComboBox::activated, QStringLiteral("X-0706-00103"), QStringLiteral("CMBCCSP_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBCCSP_Click);
    instalarRegraTecla(TXTvValor, [this](QKeyEvent *k) {
        bool descartar = false;
        guardar(QStringLiteral("X-0706-00029"), QStringLiteral("TXTvLANCTO_KeyPress "),
                [&] { descartar = TXTvValor_Tecla(codigoTecla(k)); });
        return descartar;
    });
    filtrosSaida_.push_back(instalarAoSair(TXTvValor, [this] {
        guardar(QStringLiteral("X-0706-00033"), QStringLiteral("TXTvLANCTO_LostFocus "),
                [this] { TXTvValor_LostFocus(); });
    }));
    filtrosSaida_.push_back(instalarAoSair(TXTDOCUMENTO, [this] {
        guardar(QStringLiteral("F-0434-00310"), QStringLiteral("TXTDOCUMENTO_LostFocus"),
                [this] { TXTDOCUMENTO_LostFocus(); });
    }));
    ui::filtros::semVirgulaPonto(TXTDOCUMENTO);
    instalarRegraTecla(TXTOBSERVACAO, [](QKeyEvent *k) { return codigoTecla(k) == '.'; });
    ui::filtros::somenteDigitos(TXTNR_DF);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventosPagamento()
{
    auto ligar = [this](auto *emissor, auto sinal, const QString &tag, const QString &nome,
                        void (FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::*h)()) {
        connect(emissor, sinal, this, [this, tag, nome, h] { guardar(tag, nome, [this, h] { (this->*h)(); }); });
    };
    // The handlers that code also runs guard themselves.
    connect(CMBTIPO_OPFI, &QComboBox::activated, this, [this] { CMBTIPO_OPFI_Click(); });
    connect(CMBFORMA_OPFI, &QComboBox::activated, this, [this] { CMBFORMA_OPFI_Click(); });
    connect(CMBOPERACAO_FINANCEIRA, &QComboBox::activated, this, [this] { CMBOPERACAO_FINANCEIRA_Click(); });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] { CMBPARCELA_Click(); });
    connect(LBLMTIPO_OPFI, &QLabel::linkActivated, this, [this] { LBLMTIPO_OPFI_Click(); });
    connect(OPTPAGARAGORA, &QRadioButton::clicked, this, [this] { OPTPAGARAGORA_Click(); });
    connect(OPTBAIXAR_NAO, &QRadioButton::clicked, this, [this] { OPTBAIXAR_NAO_Click(); });
    ligar(CMBPRAZO_OPFI, &QComboBox::activated, QStringLiteral("F-0434-00211"), QStringLiteral("CMBPRAZO_OPFI_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBPRAZO_OPFI_Click);
    ligar(CMBMODELO_PAGTO, &QComboBox::activated, QStringLiteral("F-0434-00212"),
          QStringLiteral("CMBMODELO_PAGTO_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_PAGTO_Click);
    ligar(TXTNRDOCBANCARIO, &QLineEdit::textChanged, QStringLiteral("F-0434-00213"),
          QStringLiteral("TXTNRDOCBANCARIO_Change"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNRDOCBANCARIO_Change);
    ligar(OPTVENCTO, &QRadioButton::clicked, QStringLiteral("F-0062-00030"), QStringLiteral("OPTVENCTO_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTVENCTO_Click);
    ligar(OPTBaixaDia, &QRadioButton::clicked, QStringLiteral("F-0062-00029"), QStringLiteral("OPTBaixaDia_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaDia_Click);
    ligar(OPTBaixaAnt, &QRadioButton::clicked, QStringLiteral("F-0062-00031"), QStringLiteral("OPTBaixaAnt_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaAnt_Click);
    ligar(MSKDT_VCTO, &QLineEdit::textChanged, QStringLiteral("F-0052-05093"), QStringLiteral("CARREGAR_CONTACORRENTE"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_VCTO_Change);

    // Accounts.
    ligar(CMBTIPO_CONTA, &QComboBox::activated, QStringLiteral("F-518-05090"), QStringLiteral("CMBTIPO_CONTA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_CONTA_Click);
    CMBTIPO_CONTA->addItem(QStringLiteral("CONTA CORRENTE"));
    CMBTIPO_CONTA->setCurrentIndex(-1);
    ligar(OPTCCATIVA, &QRadioButton::clicked, QStringLiteral("F-0052-05094"), QStringLiteral("OPTCCATIVA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE);
    ligar(OPTCCENCERRADA, &QRadioButton::clicked, QStringLiteral("F-0052-05095"),
          QStringLiteral("OPTCCENCERRADA_Click "), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE);
    ligar(OPTCCTODAS, &QRadioButton::clicked, QStringLiteral("F-0052-05096"), QStringLiteral("OPTCCTODAS_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE);
    ligar(CMBNOME_CONTA, &QComboBox::activated, QStringLiteral("F-518-05091"), QStringLiteral("CMBNOME_CONTA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBNOME_CONTA_Click);
    const std::pair<QLabel *, std::pair<const char *, const char *>> detalhes[] = {
        {LBLAGENCIA, {"F-0052-05097", "LBLAGENCIA_Click"}},
        {LBLFANTASIABCO, {"F-0052-05098", "LBLFANTASIABCO_Click"}},
        {LBLNOMECTA_CORRENTE, {"F-0052-05099", "LBLNOMECTA_CORRENTE_Click"}}};
    for (const auto &[rotulo, tag] : detalhes) {
        const QString t = QString::fromLatin1(tag.first);
        const QString n = QString::fromLatin1(tag.second);
        instalarRegraTecla(rotulo, [](QKeyEvent *) { return false; });
        rotulo->installEventFilter(this);
        rotulo->setProperty("clique", QStringList{t, n});
    }

    // Amount boxes: digits and one comma.
    ui::instalarFiltroValor(TXTVALOR);
    ui::instalarFiltroValor(TXTvDADO);
    ui::instalarFiltroValor(TXTvTrocoDado);
    filtrosSaida_.push_back(instalarAoSair(TXTVALOR, [this] {
        guardar(QStringLiteral("X-0706-00029"), QStringLiteral("TXTVALOR_KeyPress "), [this] { TXTVALOR_LostFocus(); });
    }));
    instalarRegraTecla(TXTNRDOCBANCARIO, [](QKeyEvent *k) { return codigoTecla(k) == 13; });

    // The engine's buttons.
    ligar(BtConcluir, &QPushButton::clicked, QStringLiteral("X-0706-00003"), QStringLiteral("BtConcluir_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BtConcluir_Click);
    ligar(BTENCERRAR, &QPushButton::clicked, QStringLiteral("X-0706-00003"), QStringLiteral("BtConcluir_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTENCERRAR_Click);
    ligar(BtConfirmar, &QPushButton::clicked, QStringLiteral("X-0706-00049"), QStringLiteral("BTCONFIRMAR_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BtConfirmar_Click);

    // The lists of a handed-over batch (the loaders guard themselves).
    connect(OPTBOLETOS_LOTE, &QRadioButton::clicked, this, [this] { CMBLISTA_LOTE_Click(); });
    connect(OPTDUPLICATAS_LOTE, &QRadioButton::clicked, this, [this] { CMBLISTA_LOTE_Click(); });
    connect(CMBGRID, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0247-00502"), QStringLiteral("CMBGRID_Click"), [this] {
            if (!CMBGRID->currentText().isEmpty() && OPTDUPLICATAS_LOTE->isChecked())
                CARREGAR_GRIDDUPLICATA_TEMP();
        });
    });
    connect(CMBORDENAR_LOTE, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0247-00500"), QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR_LOTE->currentText().isEmpty() && OPTDUPLICATAS_LOTE->isChecked())
                CARREGAR_GRIDDUPLICATA_TEMP();
        });
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventosPesquisa()
{
    auto ligar = [this](auto *emissor, auto sinal, const QString &tag, const QString &nome,
                        void (FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::*h)()) {
        connect(emissor, sinal, this, [this, tag, nome, h] { guardar(tag, nome, [this, h] { (this->*h)(); }); });
    };
    auto link = [this](QLabel *l, const QString &tag, const QString &nome, std::function<void()> acao) {
        connect(l, &QLabel::linkActivated, this, [this, tag, nome, acao] { guardar(tag, nome, acao); });
    };
    auto aoSair = [this](QWidget *w, const QString &tag, const QString &nome, std::function<void()> acao) {
        filtrosSaida_.push_back(instalarAoSair(w, [this, tag, nome, acao] { guardar(tag, nome, acao); }));
    };
    auto ocultar = [this] { OCULTAR_RESULTADO(); };

    ligar(CMBTIPORAZAO, &QComboBox::activated, QStringLiteral("F-0434-00320"), QStringLiteral("CMBTIPORAZAO_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPORAZAO_Click);
    ligar(CMBRAZAOSOCIAL, &QComboBox::activated, QStringLiteral("F-0434-00321"),
          QStringLiteral("CMBRAZAOSOCIAL_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBRAZAOSOCIAL_Click);
    LBLRAZAOSOCIAL->installEventFilter(this);
    LBLRAZAOSOCIAL->setProperty("clique", QStringList{QStringLiteral("F-0434-00322"), QStringLiteral("LBLRAZAOSOCIAL_Click")});

    ligar(CMBFILTRO, &QComboBox::activated, QStringLiteral("F-0434-00330"), QStringLiteral("CMBFILTRO_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBFILTRO_Click);
    ligar(CMBDATA, &QComboBox::activated, QStringLiteral("F-0434-00331"), QStringLiteral("CMBDATA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBDATA_Click);
    link(LBLMFILTRAR, QStringLiteral("F-0434-00332"), QStringLiteral("LBLMFILTRAR_Click"), [this] { limparTipoData(); });
    link(LBLMSEL, QStringLiteral("F-0434-00333"), QStringLiteral("LBLMSEL_Click"), [this] { limparTipoData(); });
    link(LBLMDATA, QStringLiteral("F-0434-00334"), QStringLiteral("LBLMDATA_Click"), [this] { LBLMDATA_Click(); });
    link(LBLINICIO, QStringLiteral("F-0434-00335"), QStringLiteral("LBLINICIO_Click"), [this] {
        MSKDATAINICIO->setText(kMascaraData);
        OCULTAR_RESULTADO();
        MSKDATAINICIO->setFocus(Qt::OtherFocusReason);
    });
    link(LBLFIM, QStringLiteral("F-0434-00336"), QStringLiteral("LBLFIM_Click"), [this] {
        MSKDATAFIM->setText(kMascaraData);
        OCULTAR_RESULTADO();
        MSKDATAFIM->setFocus(Qt::OtherFocusReason);
    });
    aoSair(MSKDATA, QStringLiteral("F-0434-00337"), QStringLiteral("MSKDATA_LostFocus"),
           [this] { MSKDATA_LostFocus(MSKDATA, false); });
    aoSair(MSKDATAINICIO, QStringLiteral("F-0434-00338"), QStringLiteral("MSKDATAINICIO_LostFocus"),
           [this] { MSKDATA_LostFocus(MSKDATAINICIO, true); });
    aoSair(MSKDATAFIM, QStringLiteral("F-0434-00339"), QStringLiteral("MSKDATAFIM_LostFocus"),
           [this] { MSKDATA_LostFocus(MSKDATAFIM, true); });
    instalarRegraTecla(MSKDATAINICIO, [this](QKeyEvent *k) {
        if (codigoTecla(k) != 13)
            return false;
        MSKDATAFIM->setFocus(Qt::TabFocusReason);
        return true;
    });

    ligar(CMBMODELO_NFFATURA, &QComboBox::activated, QStringLiteral("F-0434-00340"),
          QStringLiteral("CMBMODELO_NFFATURA_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_NFFATURA_Click);
    instalarRegraTecla(TXTNR_NFFAT, [ocultar](QKeyEvent *k) {
        const int t = codigoTecla(k);
        if (t == 13) {
            ocultar();
            return true;
        }
        return t != 0 && !soDigitos(t);
    });
    aoSair(TXTNR_NFFAT, QStringLiteral("F-0434-00341"), QStringLiteral("TXTNR_NFFAT_LostFocus"),
           [this] { TXTNR_NFFAT_LostFocus(); });
    instalarRegraTecla(MSKDT_NFFAT, [ocultar](QKeyEvent *k) {
        if (codigoTecla(k) == 13) {
            ocultar();
            return true;
        }
        return false;
    });
    aoSair(MSKDT_NFFAT, QStringLiteral("F-0434-00342"), QStringLiteral("MSKDT_NFFAT_LostFocus"),
           [this] { MSKDT_NFFAT_LostFocus(); });
    instalarRegraTecla(TXTNR_DESPREC, [ocultar](QKeyEvent *k) {
        const int t = codigoTecla(k);
        if (t == 13) {
            ocultar();
            return true;
        }
        return t != 0 && !soDigitos(t);
    });
    aoSair(TXTNR_DESPREC, QStringLiteral("F-0434-00343"), QStringLiteral("TXTNR_DESPREC_LostFocus"), [this] {
        if (!TXTNR_DESPREC->text().isEmpty())
            OCULTAR_RESULTADO();
    });
    instalarRegraTecla(TXTNR_DUPLFAT, [this](QKeyEvent *k) {
        const int t = codigoTecla(k);
        if (t == 13) {
            TXTvDuplFat->setFocus(Qt::TabFocusReason);
            OCULTAR_RESULTADO();
            return true;
        }
        return t == '.';
    });
    aoSair(TXTNR_DUPLFAT, QStringLiteral("F-0434-00344"), QStringLiteral("TXTNR_DUPLFAT_LostFocus"),
           [this] { TXTNR_DUPLFAT_LostFocus(); });
    ui::instalarFiltroValor(TXTvDuplFat, [this] { MSKDT_EM->setFocus(Qt::TabFocusReason); });
    aoSair(TXTvDuplFat, QStringLiteral("F-0434-00345"), QStringLiteral("TXTvDuplFat_LostFocus"), [this] {
        if (!TXTvDuplFat->text().isEmpty())
            OCULTAR_RESULTADO();
    });
    instalarRegraTecla(MSKDT_EM, [this](QKeyEvent *k) {
        if (codigoTecla(k) != 13)
            return false;
        MSKDT_VENCTO->setFocus(Qt::TabFocusReason);
        return true;
    });
    aoSair(MSKDT_EM, QStringLiteral("F-0434-00346"), QStringLiteral("MSKDT_EM_LostFocus"),
           [this] { MSKDT_EM_LostFocus(); });
    instalarRegraTecla(MSKDT_VENCTO, [ocultar](QKeyEvent *k) {
        if (codigoTecla(k) != 13)
            return false;
        ocultar();
        return true;
    });
    aoSair(MSKDT_VENCTO, QStringLiteral("F-0434-00347"), QStringLiteral("MSKDT_VENCTO_LostFocus"),
           [this] { MSKDT_VENCTO_LostFocus(); });
    link(LBLMDESPREC, QStringLiteral("F-0434-00348"), QStringLiteral("LBLMDESPREC_Click"),
         [this] { LBLMDESPREC_Click(); });
    ligar(CMBOPCAO_PESQUISA, &QComboBox::activated, QStringLiteral("F-0434-00349"),
          QStringLiteral("CMBOPCAO_PESQUISA_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBOPCAO_PESQUISA_Click);
    ui::filtros::somenteDigitos(TXTNUMERO);
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        // No search of stored titles runs from this screen.
        guardar(QStringLiteral("F-0247-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [] {});
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::aplicarRegrasTeclas()
{
    // Letters typed anywhere in the window are capitals.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<ui::CaixaMascara *>(e))
            ui::filtros::maiusculas(e);
    // Lists that are chosen from, never typed into.
    for (QComboBox *c : {CMBMODELO_PAGTO, CMBNOME_CONTA, CMBMODELO_NFFATURA, CMBFILTRO, CMBDATA, CMBANO, CMBPB,
                         CMBOPCAO_PESQUISA, CMBGRID, CMBORDENAR_LOTE, CMBJUSTIFICATIVA})
        instalarRegraTecla(c, [](QKeyEvent *k) { return codigoTecla(k) != 0 && codigoTecla(k) != 8; });
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::eventFilter(QObject *alvo, QEvent *e)
{
    // The clickable captions of the account detail and of the search panel's party.
    if (e->type() == QEvent::MouseButtonRelease) {
        const QStringList clique = alvo->property("clique").toStringList();
        if (clique.size() == 2) {
            guardar(clique[0], clique[1], [this, alvo] {
                if (alvo == LBLRAZAOSOCIAL)
                    LBLRAZAOSOCIAL_Click();
                else
                    escolherOutraConta();
            });
            return true;
        }
    }
    return Tela::eventFilter(alvo, e);
}

// ---- party search (page 0) -----------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::AJUSTAR_GRIDSELRAZAO()
{
    BTCARREGARRAZAO->hide();
    PESQUISA_RAZAO->AJUSTAR_GRIDSELRAZAO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_RS_Click()
{
    const QString nome = CMBTIPO_RS->currentText();
    if (nome.isEmpty())
        return;
    const TipoRazao *t = tipoRazaoPorNome(nome);
    LBLIDtRS = t ? QString::number(t->idtRS) : QStringLiteral("0");
    configurarPesquisa();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::configurarPesquisa()
{
    // The search reads the register of the kind in the box; without a kind of the
    // table there is nothing to search and the box waits for one.
    const TipoRazao *t = tipoRazaoPorNome(CMBTIPO_RS->currentText());
    const qint32 codigo = PRC.value_or(0);
    const qint32 pse = PSE.value_or(0);
    if (t)
        PESQUISA_RAZAO->definirRegistro(registroDoTipo(*t));
    PESQUISA_RAZAO->definirCondicoes(condicoesDoModo(codigo, pse));
    PESQUISA_RAZAO->definirCelulas(
        [codigo, pse](const partes::ParteEncontrada &p) { return celulasRazao(p, codigo, pse); });
    FRAGRID->setEnabled(t != nullptr);
    TXTPESQUISA->setPlaceholderText(t ? QString() : QStringLiteral("ESCOLHA O TIPO DE RAZAO"));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::atualizarPeriodoFiscal()
{
    const qint32 n = db::OBTER_AEF_STATUS(806);
    LBLnAEF = QString::number(n);
    // "##/##": two digits of year, a slash, two digits of month.
    const QString aamm = QString::number(db::OBTER_AEF_AAMM(n));
    LBLAAMM = aamm == u"0" ? QStringLiteral("/") : aamm.left(aamm.size() - 2) + u'/' + aamm.right(2);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::GRIDRAZAO_Click(const partes::ParteEncontrada &parte)
{
    atualizarPeriodoFiscal();
    if (OPTPESQ_NOME->isChecked() && TXTPESQUISA->text().isEmpty())
        return;
    LBLCRS = QString::number(parte.CRS);
    LBLRAZAO_SOCIAL->setText(GRIDRAZAO->texto(GRIDRAZAO->linhaAtual(), 1));
    // The row's own party type travels with it.
    LBLIDtRS = parte.IDtRS.value_or(QString());
    if (PRC == prc::DF_DESPESA && PSE != 2751) {
        const db::Verificacao v = OBTER_IDERS(static_cast<qint32>(db::chaveNumerica(LBLIDtRS).value_or(0)), parte.CRS,
                                              PSE.value_or(0));
        if (!ui::aceitar(v, this))
            return;
    }
    VALIDAR_STATUS();
    fecharEscolha();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::GRIDCONTA_Click()
{
    if (GRIDCONTA->linhaAtual() < 1)
        return;
    atualizarPeriodoFiscal();
    LBLcCTA = GRIDCONTA->texto(GRIDCONTA->linhaAtual(), 0);
    guardar(QStringLiteral("F-0050-00101"), QStringLiteral("MOSTRAR_CTABANCARIA"), [this] { MOSTRAR_CTABANCARIA(); });
    fecharEscolha();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::fecharEscolha()
{
    FRAOPCSTRAZAO->hide();
    botao(Botao::BtCancelar)->show();
    BTCARREGARRAZAO->show();
    BTSACADO->show();
    LBLAJUDA->setText(ajuda::RAZAO_ESCOLHIDA);
    GRIDRAZAO->hide();
    GRIDCONTA->hide();
    BTCARREGARRAZAO->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLRAZAO_SOCIAL_Click()
{
    BTSACADO->hide();
    FRAOPCSTRAZAO->show();
    FRAGRID->show();
    AJUSTAR_GRIDSELRAZAO();
    PESQUISA_RAZAO->limpar();
    GRIDRAZAO->show();
    if (PSE == 4220) {
        GRIDCONTA->show();
        FRAGRID_CONTA->limpar();
        CARREGAR_GRIDCONTACORRENTE();
    }
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTCARREGARRAZAO_Click()
{
    if (!consistir())
        return;
    reiniciarEm(palavra::INCLUIR);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTSACADO_Click()
{
    // The party viewer comes with the fiscal-document views.
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTCONTABIL_Click()
{
    LBLOUTROFORM = tituloDoModo(Modo::DfDespesa);
    INICIAR_TELA();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTDESPESA_SERV_Click()
{
    const QString texto = db::OBTER_SEL_PROCESSO(2751);
    int i = CMBSEL->findText(texto);
    if (i < 0) {
        CMBSEL->addItem(texto);
        i = CMBSEL->count() - 1;
    }
    CMBSEL->setCurrentIndex(i);
    Q_EMIT CMBSEL->activated(i);
}

// ---- posting, currency, type, model, statistics ---------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_RECDESP_Click()
{
    if (CMBTIPO_RECDESP->currentText().isEmpty() || lado() == LadoLancamento::Nenhum)
        return;
    LBLIDtRECDESP = chaveEscolhida(CMBTIPO_RECDESP);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMOEDA_ORIGINAL_Click()
{
    guardar(QStringLiteral("X-0706-00003"), QStringLiteral("CMBMOEDA_ORIGINAL_Click "), [this] {
        if (!CMBMOEDA_ORIGINAL->currentText().isEmpty())
            LBLcMO = chaveEscolhida(CMBMOEDA_ORIGINAL);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELOFISCAL_Click()
{
    guardar(QStringLiteral("F-0493-00026"), QStringLiteral("CMBMODELOFISCAL_Click"), [this] {
        if (CMBMODELOFISCAL->currentText().isEmpty())
            return;
        LBLMDF = chaveEscolhida(CMBMODELOFISCAL);
        nIDmDF = static_cast<qint32>(db::chaveNumerica(LBLMDF).value_or(0));
        LBLMDF = codigoModeloFiscal(LBLMDF);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBCCSP_Click()
{
    if (CMBCCSP->currentText().isEmpty())
        return;
    LBLcCSP = chaveEscolhida(CMBCCSP);
    const auto c = classificacaoEstatistica(static_cast<qint32>(db::chaveNumerica(LBLcCSP).value_or(0)), lado());
    if (c) {
        // Each pair: a NULL code empties both; a code with a NULL name keeps the code.
        auto par = [](const db::Campo &codigo, const db::Campo &nome, auto &&poeCodigo, auto &&poeNome) {
            poeCodigo(codigo.value_or(QString()));
            poeNome(codigo ? nome.value_or(QString()) : QString());
        };
        auto em = [](QLabel *l) { return [l](const QString &t) { l->setText(t); }; };
        par(c->CCC, c->CENTRO_CUSTO, em(LBLCCC), em(LBLCENTRO_CUSTO));
        auto tipo = [this](const QString &t) { LBLIDtRECDESP = t; };
        auto nomeTipo = [this](const QString &t) { escolherTexto(CMBTIPO_RECDESP, t); };
        if (lado() == LadoLancamento::Despesa) {
            par(c->GRD, c->GRUPO_DESPESA, em(LBLGRD), em(LBLGRUPO_DESPESA));
            par(c->cGD, c->NOME_GASTO, em(LBLcGD), em(LBLNOME_GASTO));
            par(c->TPD, c->NOME_DESPCOD, em(LBLTPD), em(LBLNOME_DESPCOD));
            par(c->IDtDESPESA, c->TIPO_DESPESA, tipo, nomeTipo);
        } else {
            par(c->CAR, c->NOME_ARRECADACAO, em(LBLCAR), em(LBLNOME_ARRECADACAO));
            par(c->cCR, c->NOME_RECCOD, em(LBLcCR), em(LBLNOME_RECCOD));
            par(c->IDtRECEITA, c->TIPO_RECEITA, tipo, nomeTipo);
        }
    }
    VALIDAR_STATUS();
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTvValor_Tecla(int tecla)
{
    if (tecla == 0)
        return false; // editing keys and shortcuts
    if (CMBMOEDA_ORIGINAL->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("FAVOR INFORMAR A MOEDA ORIGINAL"), QString(), this);
        CMBMOEDA_ORIGINAL->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return texto::FILTRAR_TECLA_VALOR(tecla, TXTvValor->text()) != texto::TeclaValor::Aceitar;
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTvValor_LostFocus()
{
    TXTvDADO->setText(TXTvValor->text());
    if (const auto v = valorBrasil(TXTvValor->text()); v && !TXTvValor->text().isEmpty())
        TXTvValor->setText(v->formatar());
    VALIDAR_STATUS();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTDOCUMENTO_LostFocus()
{
    VALIDAR_STATUS();
}

// ---- accounts ---------------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_CONTA_Click()
{
    if (CMBTIPO_CONTA->currentText() == u"CONTA CORRENTE")
        CARREGAR_CONTACORRENTE();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE()
{
    const qint32 sps = OPTCCATIVA->isChecked() ? 785 : OPTCCENCERRADA->isChecked() ? 786 : 0;
    preencher(CMBNOME_CONTA, contasBancarias(sps));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBNOME_CONTA_Click()
{
    if (CMBNOME_CONTA->currentText().isEmpty())
        return;
    LBLcCTA = chaveEscolhida(CMBNOME_CONTA);
    exibirContaEscolhida();
    FRATELAPAG->show();
    LBLMDOCCONTA->setText(LBLOPFI == u"6" ? QStringLiteral("NR CHEQUE .:") : QStringLiteral("ORDPAG .:"));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::EXIBIR_FRACONTA_CORRENTE()
{
    guardar(QStringLiteral("F-0052-05100"), QStringLiteral("EXIBIR_FRACONTA_CORRENTE"), [this] {
        if (const auto chave = db::chaveNumerica(LBLcCTA)) {
            if (const auto c = contaExibida(static_cast<qint32>(*chave))) {
                LBLNOMECTA_CORRENTE->setText(c->nomeConta);
                LBLAGENCIA->setText(c->agencia);
                LBLFANTASIABCO->setText(c->banco);
            }
        }
        LBLMTARIFA_TED->hide();
        LBLTARIFA_TED->hide();
        FRACONTA_MOVIMENTO->hide();
        FRACONTA_MOVIMENTO_CORRENTE->show();
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::escolherOutraConta()
{
    FRACONTA_MOVIMENTO_CORRENTE->hide();
    FRACONTA_MOVIMENTO->show();
    CMBNOME_CONTA->setCurrentIndex(-1);
    LBLcCTA.clear();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::AJUSTA_GRIDBANCARIA()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"cCTA", 800, A::CentroCentro},
                                                       {u"CONTA", 1800, A::EsquerdaCentro},
                                                       {u"NOME DO TITULAR", 5500, A::EsquerdaCentro},
                                                       {u"AGENCIA", 1500, A::EsquerdaCentro},
                                                       {u"BANCO", 4000, A::EsquerdaCentro}};
    GRIDCONTA->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_GRIDCONTACORRENTE()
{
    guardar(QStringLiteral("X-0706-00037"), QStringLiteral("CARREGAR_GRIDCONTACORRENTE "), [this] {
        guardar(QStringLiteral("X-0706-00038"), QStringLiteral("AJUSTA_GRIDBANCARIA"), [this] { AJUSTA_GRIDBANCARIA(); });
        const std::vector<QStringList> linhas =
            contasGrade(FRAGRID_CONTA->texto(), FRAGRID_CONTA->casamento(), OPTFISICA->isChecked());
        if (linhas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM REGISTRO"), QString(), this);
            return;
        }
        GRIDCONTA->adicionarLinhas(linhas);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_CTABANCARIA()
{
    const auto chave = db::chaveNumerica(LBLcCTA);
    if (!chave)
        return;
    const auto c = contaComoParte(static_cast<qint32>(*chave));
    if (!c)
        return;
    LBLcCTA = c->cCTA;
    LBLRAZAO_SOCIAL->setText(c->razaoSocial);
    LBLCRS = c->crsBanco;
    LBLIDtRS = QStringLiteral("8");
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_VCTO_Change()
{
    if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(MSKDT_VCTO->text());
}

// ---- payment terms ------------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_OPFI_Click()
{
    guardar(QStringLiteral("X-0706-00079"), QStringLiteral("CMBTIPO_OPFI_Click"), [this] {
        const QString tipoTexto = CMBTIPO_OPFI->currentText();
        if (tipoTexto.isEmpty())
            return;
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->clear();
        LBLOPFI.clear();
        CMBPRAZO_OPFI->setCurrentIndex(-1);
        LBLTPAR = QStringLiteral("1");
        FRAOPFI_PARCELA->hide();
        FRAOPFI_VENCTO->show();
        for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCC),
                           static_cast<QWidget *>(FRAOPFI_CtaCartao), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP)})
            q->hide();
        LBLtOpfi = chaveEscolhida(CMBTIPO_OPFI);
        const qint32 tipo = static_cast<qint32>(db::chaveNumerica(LBLtOpfi).value_or(0));
        const RegraTipoPagamento regra = regraTipoPagamento(tipo, lado(), PRC.value_or(0));
        const QDate sessao = this->sessao().data;

        if (tipo == 1) {
            CMBFORMA_OPFI->setCurrentIndex(-1);
            LBLfOpfi.clear();
            CMBFORMA_OPFI->setEnabled(true);
            preencher(CMBFORMA_OPFI, formasDoTipo(tipo));
            if (!regra.colunasOperacao.isEmpty())
                preencher(CMBOPERACAO_FINANCEIRA, operacoesComFlags(regra.colunasOperacao));
            CMBOPERACAO_FINANCEIRA->setEnabled(true);
            // The form's days decide whether the due date may be changed.
            FRAOPFI_VENCTO->setEnabled(false);
            CMBFORMA_OPFI->setFocus(Qt::OtherFocusReason);
        } else {
            // The type is its own form.
            preencher(CMBFORMA_OPFI, formasDoTipo(tipo));
            escolherTexto(CMBFORMA_OPFI, tipoTexto);
            CMBFORMA_OPFI->setEnabled(false);
            if (regra.listaTiposPDF)
                preencher(CMBOPERACAO_FINANCEIRA, operacoesDeNomes(tiposPagamentoDoMarcador(QStringLiteral("P_DF"))));
            else if (!regra.colunasOperacao.isEmpty())
                preencher(CMBOPERACAO_FINANCEIRA, operacoesComFlags(regra.colunasOperacao));
            if (regra.operacaoIgualTipo) {
                preencher(CMBOPERACAO_FINANCEIRA, operacoesDeNomes({{tipoTexto, QString()}}));
                CMBOPERACAO_FINANCEIRA->setCurrentIndex(0);
            }
            CMBOPERACAO_FINANCEIRA->setEnabled(regra.operacaoHabilitada);
            if (regra.parcelado) {
                FRAOPFI_VENCTO->hide();
                FRAOPFI_PARCELA->show();
                LBLTPAR.clear();
                CMBPRAZO_OPFI->setCurrentIndex(-1);
                CMBPARCELA->clear();
                CMBPARCELA->addItems({QStringLiteral("2 PARCELA"), QStringLiteral("3 PARCELA"),
                                      QStringLiteral("4 PARCELA"), QStringLiteral("5 PARCELA"),
                                      QStringLiteral("6 PARCELA")});
                CMBPARCELA->setCurrentIndex(0);
                CMBPARCELA_Click();
            } else {
                MSKDT_VCTO->setText(maisDias(sessao, regra.diasVencimento));
                FRAOPFI_VENCTO->setEnabled(regra.vencimentoHabilitado);
            }
            if (regra.executaOperacao)
                CMBOPERACAO_FINANCEIRA_Click();
            CMBFORMA_OPFI_Click();
        }
        if (CMBMODELO_PAGTO->currentText() != u"PAGAMENTO SIMPLES")
            BtConfirmar->show();
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBFORMA_OPFI_Click()
{
    guardar(QStringLiteral("F-0434-00210"), QStringLiteral("CMBFORMA_OPFI_Click"), [this] {
        const QString forma = CMBFORMA_OPFI->currentText();
        if (forma.isEmpty())
            return;
        LBLfOpfi = chaveEscolhida(CMBFORMA_OPFI);
        if (LBLtOpfi != u"1")
            return;
        const int dias = LBLfOpfi == u"1366" ? 0 : diasDaForma(forma).value_or(0);
        escolherTexto(CMBPRAZO_OPFI, forma);
        QDate base = sessao().data;
        if (ui::CONSISTIR_DATA_PASSADA(MSKDT_DESPREC->text(), sessao().data))
            base = texto::lerDataBrasil(MSKDT_DESPREC->text()).value_or(base);
        MSKDT_VCTO->setText(maisDias(base, dias));
        if (dias == 0)
            FRAOPFI_VENCTO->setEnabled(true);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBPRAZO_OPFI_Click()
{
    if (!CMBPRAZO_OPFI->currentText().isEmpty())
        LBLpOPFI = chaveEscolhida(CMBPRAZO_OPFI);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBPARCELA_Click()
{
    guardar(QStringLiteral("F-0050-00043"), QStringLiteral("CMBPARCELA_Click"), [this] {
        const QString t = CMBPARCELA->currentText();
        if (t.isEmpty())
            return;
        static const QStringList planos = {QStringLiteral("2 PARCELA"), QStringLiteral("3 PARCELA"),
                                           QStringLiteral("4 PARCELA"), QStringLiteral("5 PARCELA"),
                                           QStringLiteral("6 PARCELA")};
        if (const qsizetype i = planos.indexOf(t); i >= 0)
            LBLTPAR = QString::number(i + 2);
        preencher(CMBPRAZO_OPFI, prazosDaContagem(static_cast<qint32>(db::chaveNumerica(LBLTPAR).value_or(0))));
        LBLpOPFI.clear();
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBOPERACAO_FINANCEIRA_Click()
{
    guardar(QStringLiteral("X-0706-00082"), QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), [this] {
        const QString operacao = CMBOPERACAO_FINANCEIRA->currentText();
        if (operacao.isEmpty())
            return;
        OPERACAO_ESCOLHIDA = operacao;
        for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCC),
                           static_cast<QWidget *>(FRAOPFI_CtaCartao), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP),
                           static_cast<QWidget *>(FRAOPFI_GRID)})
            q->hide();
        LBLOPFI = chaveEscolhida(CMBOPERACAO_FINANCEIRA);
        if (LBLtOpfi == u"3") {
            CMBPRAZO_OPFI->show();
            CMBPARCELA_Click();
            BtConcluir->show();
            return;
        }
        const qint32 opfi = static_cast<qint32>(db::chaveNumerica(LBLOPFI).value_or(0));
        const bool simples = CMBMODELO_PAGTO->currentText() == u"PAGAMENTO SIMPLES";
        switch (quadroDaOperacao(opfi)) {
        case QuadroOperacao::Boleto:
            FRAOPFI_BOLETO->show();
            OPTBAIXAR_NAO_Click();
            // Step 4219 takes the slip's instalments from a received XML, kept by another module.
            if (PSE != 4219 && simples)
                BtConcluir->show();
            break;
        case QuadroOperacao::CartaoCredito:
            FRAOPFI_CtaCartao->show();
            if (CMBADMINISTRADORA->count() == 0)
                preencher(CMBADMINISTRADORA, administradorasCartao());
            break;
        case QuadroOperacao::ContaCorrente:
            if (PSE == 4220) {
                FRAOPFI_VENCTO->setEnabled(true);
                exibirContaEscolhida();
                FRAOPFI_CtaCC->show();
                FRAOPFI_CtaCC->setEnabled(false);
                TXTNRDOCBANCARIO->setText(TXTDOCUMENTO->text());
                escolherTexto(CMBNOME_CONTA, LBLNOMECTA_CORRENTE->text());
                TXTVALOR->setEnabled(false);
            } else {
                FRAOPFI_CtaCC->show();
                FRAOPFI_CtaCC->setEnabled(true);
                TXTVALOR->setEnabled(true);
                escolherOutraConta();
                CMBTIPO_CONTA->setCurrentIndex(0);
                CMBTIPO_CONTA_Click();
                CMBTIPO_CONTA->setEnabled(false);
            }
            OPTPAGARAGORA_Click();
            break;
        case QuadroOperacao::Cheque:
            if (LBLOPERACAO->text() == u"PAGAMENTO") {
                FRAOPFI_CtaCC->show();
                escolherOutraConta();
                CMBTIPO_CONTA->setCurrentIndex(0);
                CMBTIPO_CONTA_Click();
                CMBTIPO_CONTA->setEnabled(false);
            }
            if (LBLOPERACAO->text() == u"COBRANCA") {
                // A cheque received is captured on the cheque screen, titled after this
                // window and its step; it keeps the cheque itself, nothing comes back.
                tesouraria::PedidoCheque pedido;
                pedido.modo = tesouraria::ModoCheque::Receber;
                pedido.origem = LBLFORMULARIO + QStringLiteral(" PSE-") + (PSE ? QString::number(*PSE) : QString());
                aberturas::capturarCheque(sessao(), pedido, this);
            }
            break;
        case QuadroOperacao::Documento:
            if (const auto d = documentoDaOperacao(opfi)) {
                FRAOPFI_DOCUMENTOOP->show();
                LBLMDOCUMENTOOP->setText(d->legenda);
                LBLMSGDOCUMENTOOP->setText(d->instrucao);
            }
            break;
        case QuadroOperacao::Nenhum: break;
        }
        // A batch of slips is paid from an account, whatever operation pays it: the
        // account is chosen beside it.
        if (PRC == prc::BOLETO_DUPLICATA && FRAOPFI_CtaCC->isHidden()) {
            FRAOPFI_CtaCC->show();
            FRAOPFI_CtaCC->setEnabled(true);
            escolherOutraConta();
            CMBTIPO_CONTA->setCurrentIndex(0);
            CMBTIPO_CONTA_Click();
            CMBTIPO_CONTA->setEnabled(false);
        }
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLMTIPO_OPFI_Click()
{
    guardar(QStringLiteral("X-0706-00079"), QStringLiteral("LBLMTIPO_OPFI_Click"), [this] {
        CMBTIPO_OPFI->setCurrentIndex(-1);
        CMBTIPO_OPFI->setEnabled(true);
        CMBFORMA_OPFI->setCurrentIndex(-1);
        CMBFORMA_OPFI->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1);
        LBLtOpfi.clear();
        LBLfOpfi.clear();
        LBLOPFI.clear();
        CMBPRAZO_OPFI->setCurrentIndex(-1);
        LBLTPAR = QStringLiteral("1");
        FRAOPFI_PARCELA->hide();
        FRAOPFI_VENCTO->show();
        for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCC),
                           static_cast<QWidget *>(FRAOPFI_CtaCartao), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP)})
            q->hide();
        CMBTIPO_OPFI->setFocus(Qt::OtherFocusReason);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_PAGTO_Click()
{
    if (CMBMODELO_PAGTO->currentText().isEmpty())
        return;
    TXTVALOR->setEnabled(true);
    TXTVALOR->setText(QStringLiteral("0"));
    MOSTRAR_VALOR_ABERTO();
    BtConcluir->hide();
    BtConfirmar->show();
    TXTVALOR->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_VALOR_ABERTO()
{
    const texto::Dinheiro total = valorBrasil(LBLvTOTAL->text()).value_or(texto::Dinheiro());
    const texto::Dinheiro lancado = valorBrasil(LBLvLANCADO->text()).value_or(texto::Dinheiro());
    LBLvAberto->setText((total - lancado).formatar());
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTVALOR_LostFocus()
{
    if (!MOSTRAR_VALOR())
        TXTVALOR->clear();
    if (CMBMODELO_PAGTO->currentText() == u"PAGAMENTO COMPOSTO")
        CMBMODELO_PAGTO->setEnabled(false);
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_VALOR()
{
    bool aceito = true;
    guardar(QStringLiteral("C-0165-00079"), QStringLiteral("MOSTRAR_VALOR"), [this, &aceito] {
        BtConcluir->hide();
        auto ler = [](const QString &t) {
            return t.isEmpty() || t == u"0,00" ? texto::Dinheiro() : valorBrasil(t).value_or(texto::Dinheiro());
        };
        const texto::Dinheiro total = ler(LBLvTOTAL->text());
        const texto::Dinheiro digitado = ler(TXTVALOR->text());
        TXTvDADO->setText(TXTVALOR->text());
        LBLvPago->setText(TXTvDADO->text());
        for (QLabel *l : {LBLvDesc, LBLvACRE, LBLvTroco})
            l->setText(QStringLiteral("0,00"));
        const bool emCurso = !LBLnPagCp.isEmpty();
        const texto::Dinheiro jaDado = emCurso ? valorDadoComposto() : texto::Dinheiro();
        const AvaliacaoValor a = avaliarValorDado(total, jaDado, digitado, emCurso);
        if (!a.aceito) {
            ui::mostrarAviso(a.aviso, this);
            aceito = false;
            return;
        }
        escolherTexto(CMBMODELO_PAGTO, a.modelo);
        TXTVALOR->setText(digitado.formatar());
        LBLvTOTAL->setText(total.formatar());
        LBLvLANCADO->setText(a.lancado.formatar());
        LBLvAberto->setText(a.aberto.formatar());
        const bool composto = a.modelo == u"PAGAMENTO COMPOSTO";
        BtConcluir->setVisible(!composto);
        BtConfirmar->setVisible(composto);
    });
    return aceito;
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNRDOCBANCARIO_Change()
{
    if (PSE != 4219 && CMBMODELO_PAGTO->currentText() == u"PAGAMENTO SIMPLES")
        BtConcluir->show();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTVENCTO_Click()
{
    if (OPTVENCTO->isChecked())
        MSKDT_PAGO->setText(MSKDT_VCTO->text());
    else
        OPTBaixaDia_Click();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaDia_Click()
{
    // "DIA" and "D-1" are days of the session.
    if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(texto::FORMATAR_DATA(sessao().data));
    else if (OPTBaixaAnt->isChecked())
        MSKDT_PAGO->setText(texto::CALCULAR_DIA_ANTERIOR(texto::FORMATAR_DATA(sessao().data)));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaAnt_Click()
{
    if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(texto::FORMATAR_DATA(sessao().data));
    else
        MSKDT_PAGO->setText(texto::CALCULAR_DIA_ANTERIOR(texto::FORMATAR_DATA(sessao().data)));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTPAGARAGORA_Click()
{
    guardar(QStringLiteral("X-0706-00054"), QStringLiteral("OPTPAGARAGORA_Click"), [this] {
        OPTPAGARAGORA->setChecked(true);
        FRAVALORES->show();
        TXTvDADO->setText(TXTVALOR->text());
        TXTvTrocoDado->setText(QStringLiteral("0,00"));
        TXTvDADO->setEnabled(CMBMODELO_PAGTO->currentText() == u"PAGAMENTO COMPOSTO");
        LBLvPago->setText(TXTvDADO->text());
        for (QLabel *l : {LBLvDesc, LBLvACRE, LBLvTroco})
            l->setText(QStringLiteral("0,00"));
        LBLMSG_CCC->hide();
        OPTBaixaDia_Click();
        FRADATAPGTO->setEnabled(true);
        FRAVALORES->setEnabled(true);
        MSKDT_PAGO->setEnabled(true);
        if (PSE != 4220 && PSE != 9670 && PSE != 4260)
            MSKDT_PAGO->setFocus(Qt::OtherFocusReason);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBAIXAR_NAO_Click()
{
    guardar(QStringLiteral("X-0706-00054"), QStringLiteral("OPTPAGARAGORA_Click"), [this] {
        OPTBAIXAR_NAO->setChecked(true);
        FRAVALORES->hide();
        LBLMSG_CCC->setText(QStringLiteral("Informe o Nr do Comprovante da Pagamento"));
        TXTvDADO->clear();
        for (QLabel *l : {LBLvPago, LBLvDesc, LBLvACRE, LBLvTroco})
            l->clear();
        LBLMSG_CCC->show();
        if (LBLOPFI != u"3")
            TXTNRDOCBANCARIO->setFocus(Qt::OtherFocusReason);
    });
}

// ---- search panel of stored titles -----------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OCULTAR_RESULTADO()
{
    BTPESQUISAR->show();
    TABGERAL->setTabVisible(pagina::RESULTADO, false);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPORAZAO_Click()
{
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty())
        return;
    LBLIDtRS = chaveEscolhida(CMBTIPORAZAO);
    const db::ComAviso<Itens> nomes = razoesDoTipo(tipo);
    preencher(CMBRAZAOSOCIAL, nomes.valor);
    ui::mostrarAviso(nomes.aviso, this);
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBRAZAOSOCIAL_Click()
{
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRAZAOSOCIAL->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The entry carries the party's code: the party is read again by it.
    const auto crs = db::chaveNumerica(chaveEscolhida(CMBRAZAOSOCIAL));
    const auto tipo = db::chaveNumerica(LBLIDtRS);
    if (crs && tipo) {
        if (const auto p = parteDoTipo(static_cast<qint32>(*tipo), static_cast<qint32>(*crs))) {
            LBLCRS = p->CRS;
            LBLIDtRS = p->IDtRS;
            LBLIDcRS = p->IDcRS;
            if (p->IDtRS == u"1" || p->IDtRS == u"4") {
                if (!p->CMZ.isEmpty())
                    LBLCMZ = p->CMZ;
                LBLMATRIZ = p->RAZAO_SOCIAL;
            }
            LBLRAZAOSOCIAL->setText(CMBRAZAOSOCIAL->currentText());
        }
    }
    if (db::chaveNumerica(LBLIDcRS).value_or(0) == 3)
        abrirFilial();
    const QString nome = LBLRAZAOSOCIAL->text();
    if (nome.isEmpty())
        return;
    FRARAZAOSOCIAL->hide();
    FRAMOSTRARRS->show();
    botao(Botao::BtCancelar)->show();
    QFont f = LBLRAZAOSOCIAL->font();
    f.setPointSize(nome.size() < 20 ? 14 : nome.size() < 40 ? 12 : nome.size() < 50 ? 10 : 8);
    LBLRAZAOSOCIAL->setFont(f);
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLRAZAOSOCIAL_Click()
{
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    LBLCRS.clear();
    LBLIDtRS.clear();
    LBLRAZAOSOCIAL->clear();
    CMBTIPORAZAO->setCurrentIndex(-1);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBDATA_Click()
{
    esconderCaixasData();
    OCULTAR_RESULTADO();
    mostrarCaixasData(CMBDATA->currentText(), Qt::OtherFocusReason);
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::limparTipoData()
{
    CMBDATA->setCurrentIndex(-1);
    CMBFILTRO_Click();
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLMDATA_Click()
{
    if (const TipoData *d = tipoData(CMBDATA->currentText()))
        MSKDATA->setText(d->mascara.toString());
    OCULTAR_RESULTADO();
    MSKDATA->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDATA_LostFocus(ui::CaixaMascara *caixa, bool periodo)
{
    if (caixa->text() == kMascaraData)
        return;
    if (!ui::CONSISTIR_DATA(caixa->text())) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
        if (periodo)
            caixa->setText(kMascaraData);
    }
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CONSISTE_TEMPO()
{
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
    auto recusar = [this, &titulo](const QString &texto, QWidget *foco) {
        ui::Mensagens::atual().mostrar(this, texto, titulo, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        foco->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (CMBFILTRO->currentText().isEmpty())
        return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"), CMBFILTRO);
    const QString tipo = CMBDATA->currentText();
    if (tipo.isEmpty())
        return true;
    if (tipo == u"PERIODO") {
        if (MSKDATAINICIO->text() == kMascaraData)
            return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"), MSKDATAINICIO);
        if (MSKDATAFIM->text() == kMascaraData)
            return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), MSKDATAFIM);
        return ui::CONSISTIR_DATA(MSKDATAINICIO->text()) && ui::CONSISTIR_DATA(MSKDATAFIM->text())
            && ui::CONSISTIR_PERIODO(MSKDATAINICIO->text(), MSKDATAFIM->text());
    }
    const TipoData *d = tipoData(tipo);
    if (!d)
        return true;
    if (MSKDATA->text() == d->mascara) {
        static const std::pair<QStringView, QStringView> mensagens[] = {
            {u"ANO", u"FAVOR INFORMAR O ANO DA PESQUISA"},
            {u"DIA/MES/ANO", u"FAVOR INFORMAR A DATA A SER PESQUISADO"},
            {u"DIA/MES", u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
            {u"DIA/ANO", u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
            {u"MES/ANO", u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"}};
        for (const auto &[t, m] : mensagens)
            if (tipo == t)
                return recusar(m.toString(), MSKDATA);
    }
    const QString v = MSKDATA->text();
    if (tipo == u"ANO")
        return ui::CONSISTIR_ANO(v);
    if (tipo == u"DIA/MES/ANO")
        return ui::CONSISTIR_DATA(v);
    if (tipo == u"DIA/MES")
        return ui::CONSISTIR_DIA_MES(v);
    if (tipo == u"DIA/ANO")
        return ui::CONSISTIR_DIA_ANO(v);
    return ui::CONSISTIR_MES_ANO(v);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_NFFATURA_Click()
{
    if (CMBMODELO_NFFATURA->currentText().isEmpty())
        return;
    TXTNR_NFFAT->clear();
    LBLmDFat = chaveEscolhida(CMBMODELO_NFFATURA);
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNR_NFFAT_LostFocus()
{
    if (TXTNR_NFFAT->text().isEmpty())
        return;
    bool ok = false;
    const qint32 numero = TXTNR_NFFAT->text().toInt(&ok);
    const qint32 modelo = LBLmDFat.isEmpty() ? 9 : static_cast<qint32>(db::chaveNumerica(LBLmDFat).value_or(0));
    if (ok && ui::aceitar(CONSISTIR_NF_FATURA(modelo, PSE.value_or(0), numero), this))
        return;
    if (!ok)
        ui::MSG(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"), QString(),
                this);
    TXTNR_NFFAT->clear();
    TXTNR_NFFAT->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::dataDoFiltroSaiu(ui::CaixaMascara *caixa)
{
    if (caixa->text() == kMascaraData)
        return;
    if (ui::CONSISTIR_DATA(caixa->text()))
        OCULTAR_RESULTADO();
    else
        caixa->setText(kMascaraData);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_NFFAT_LostFocus()
{
    dataDoFiltroSaiu(MSKDT_NFFAT);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_EM_LostFocus()
{
    if (MSKDT_EM->text() == kMascaraData)
        return;
    if (!ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->text(), sessao().data))
        MSKDT_EM->setText(kMascaraData);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_VENCTO_LostFocus()
{
    dataDoFiltroSaiu(MSKDT_VENCTO);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNR_DUPLFAT_LostFocus()
{
    if (TXTNR_DUPLFAT->text().isEmpty())
        return;
    bool ok = false;
    const qint32 numero = TXTNR_DUPLFAT->text().trimmed().toInt(&ok);
    if (!ok) {
        // The box takes letters; only a whole number names an instalment.
        ui::MSG(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"), QString(),
                this);
    } else if (ui::aceitar(db::CONSISTIR_DUPLICATA_EXISTE(numero), this)) {
        return;
    }
    TXTNR_DUPLFAT->clear();
    TXTNR_DUPLFAT->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLMDESPREC_Click()
{
    TXTNR_DESPREC->clear();
    TXTNR_DUPLFAT->clear();
    TXTvDuplFat->clear();
    MSKDT_EM->setText(kMascaraData);
    MSKDT_VENCTO->setText(kMascaraData);
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBOPCAO_PESQUISA_Click()
{
    const QString opcao = CMBOPCAO_PESQUISA->currentText();
    if (opcao.isEmpty())
        return;
    FRADATAS->hide();
    if (opcao == u"TUDO") {
        FRADATAS->show();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto")});
        CMBFILTRO->setCurrentIndex(1);
        CMBFILTRO_Click();
        LBLTITULO_OPCAO->clear();
    } else {
        LBLTITULO_OPCAO->setText(opcao);
        QFont f = LBLTITULO_OPCAO->font();
        f.setPointSize(opcao.size() <= 9 ? 38 : opcao.size() < 40 ? 20 : 24);
        LBLTITULO_OPCAO->setFont(f);
    }
    OCULTAR_RESULTADO();
}

} // namespace arv::lancamentos
