/*
 * Shows one own service invoice, found by its pre-note number, on a set of tabs with its billing,
 * receivable and payment lists. abrirNfsePropria makes the screen and calls iniciar, which keeps
 * the key and starts the screen's cycle. MOSTRAR_DADOS reads the record and writes it into labels
 * by name; the list loaders then take their own keys from those labels, not from the record. The
 * labels are therefore shared state: IDENTIFICAR_FORMULARIO must write the key before
 * MOSTRAR_DADOS runs, and MOSTRAR_DADOS must finish before MOSTRAR_OBJETOS loads the remaining
 * lists.
 */
#include "fiscal/screens/nfse_views/fiscal_subfrmnfse_proprio_detalhe.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/grade_pagamento.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/nfse_views/grades_nfse.h"
#include "fiscal/screens/nfse_views/nfse_dados.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_grades.h"
#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

constexpr Regra kSempre = sempre();
// True only while the process label says SEL, which IDENTIFICAR_FORMULARIO sets; iniciar starts
// from another mode.
constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");
// More than one instalment shows the count and term, else the single due date.
constexpr Regra kParcelado = igual(u"mPARCELADO", u"S");
// The exact opposite of kParcelado: any value but "S" picks the due date, so one of the two frames
// is chosen and not both.
constexpr Regra kNaoParcelado = diferente(u"mPARCELADO", u"S");

const QString NAO_LOCALIZADA = QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO ");
// Shared by the two lists that warn when a billing number is present but brings no rows.
const QString SEM_REGISTRO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

// Rows with -1 have no constant in proc. Names such as CARREGAR_GRIDFAT are also the strings given
// to guardarProcedimento further down, so both spellings must stay the same.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0684-00000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0684-00001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0684-00002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0684-00003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0684-00004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0684-00005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0684-00006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0684-00012", u"MOSTRAR_DADOS"},
    {proc::BTAJUDA_Click, u"BTAJUDA_Click", u"T-0684-00100", u"BTAJUDA_Click"},
    {proc::BtCancelar_Click, u"BtCancelar_Click", u"T-0684-00101", u"BtCancelar_Click"},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0684-00102", u"BtSair_Click"},
    {-1, u"AJUSTAR_GRIDFAT", u"T069020", u"AJUSTAR_GRIDFAT"},
    {-1, u"CARREGAR_GRIDFAT", u"T069021", u"CARREGAR_GRIDFAT"},
    {-1, u"GRIDDADOS_Click", u"T-0684-00012", u"GRIDDADOS_Click"},
    {-1, u"AJUSTAR_GRIDARQRELFAT", u"T-0684-00022", u"AJUSTAR_GRIDARQRELFAT"},
    {-1, u"CARREGAR_GRIDARQRELFAT", u"T-0684-00023", u"CARREGAR_GRIDARQRELFAT"},
    {-1, u"AJUSTAR_GRIDFATURA_NFe", u"T-0684-00024", u"AJUSTAR_GRIDFATURA_NFe"},
    {-1, u"CARREGAR_GRIDFATURA_NFe", u"T-0684-00025", u"CARREGAR_GRIDFATURA_NFe"},
};

// The number is the page's position within its tab set and has to follow the order of the addTab
// calls: in TABGERAL, "PRNFSe" is 1 because it is added second, and "Financeiro" is 5 because it
// is added last. The titles match too, down to the trailing space of "Nota Fiscal ".
constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Nota Fiscal ", kSempre, kSempre},
    {u"TABNOTASERV", 0, u"NFSe", kSempre, kSempre},
    {u"TABNOTASERV", 1, u"Descrição do Serviço", kSempre, kSempre},
    {u"TABNOTASERV", 2, u"VL.Serviço", kSempre, kSempre},
    {u"TABGERAL", 1, u"PRNFSe", kSempre, kSempre},
    {u"TABGERAL", 2, u"Dest-Emi", kSempre, kSempre},
    {u"TABGERAL", 3, u"Detalhe nFat", kSempre, kSempre},
    {u"TABGERAL", 4, u"Fat-Fiscal", kSempre, kSempre},
    {u"TABGERAL", 5, u"Financeiro", kSempre, kSempre},
    {u"TABFIN", 0, u"Faturamento", kSempre, kSempre},
    {u"TABFIN", 1, u"Receita/Fatura", kSempre, kSempre},
    {u"TABFIN", 2, u"Detalhe Pagamento", kSempre, kSempre},
    {u"TABFIN", 3, u"info", kSempre, kSempre},
};

// Only the instalment and due-date frames depend on the data. With LBLTPAR at 3,
// mostrarFaturamento sets mPARCELADO to "S" and FRAOPFI_PARCELA shows; with 1 or a blank it sets
// "N" and FRAOPFI_VENCTO takes its place.
constexpr QuadroVista kQuadros[] = {
    {u"FRASTATUS_ARVENTIS", kSempre, kSempre},   {u"FRANOTASERV_NFSe", kSempre, kSempre},
    {u"FRACONSTRUCAO_CIVIL", kSempre, kSempre},  {u"FRANOTASERV_DESCRICAO", kSempre, kSempre},
    {u"FRANOTASERVICO", kSempre, kSempre},       {u"FRAPRNFSe", kSempre, kSempre},
    {u"FRAPRNFSe_NOTAFISCAL", kSempre, kSempre}, {u"FRADESTINATARIO", kSempre, kSempre},
    {u"FRADETALHE", kSempre, kSempre},           {u"FRAFATFISCAL", kSempre, kSempre},
    {u"FRAFATURAMENTO", kSempre, kSempre},       {u"FRAVALFRETE", kSempre, kSempre},
    {u"FRARECEITA", kSempre, kSempre},           {u"FRAOPFI_OPERACAO", kSempre, kSempre},
    {u"FRAOPFI_PARCELA", kParcelado, kSempre},   {u"FRAOPFI_VENCTO", kNaoParcelado, kSempre},
    {u"FRACOBRANCA", kSempre, kSempre},          {u"FRAFINANCEIRO", kSempre, kSempre},
};

// Cancel and exit need a process in SEL; the help button alone shows in every mode.
constexpr BotaoVista kBotoes[] = {
    {u"BtCancelar", u"&Cancelar", {}, kDocumento, kSempre, true},
    {u"BTAJUDA", u"AJUDA", {}, kSempre, kSempre, true},
    {u"BtSair", u"&Sair", {}, kDocumento, kSempre, true},
};

constexpr DescritorVista kDescritor =
    descritorVista({u"FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", u"CONSULTA - NOTA FISCAL", 684,
                    u"DETALHE NFSe PROPRIO", 93010, 0},
                   kEtiquetas, kAbas, kQuadros, kBotoes, /*ajudaAbre=*/false);

} // namespace

// The grids are created first, as children of the screen, because the page methods called in the
// body place them in their frames. A page method run before its grid exists would put an unset
// pointer into a layout.
FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::FISCAL_SUBFRMNFSe_PROPRIO_DETALHE(const db::Sessao &sessao, QWidget *pai)
    : VistaNfse(kDescritor, sessao, pai),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      TABFIN(novoConjunto(this, "TABFIN")),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      GRIDFATURAMENTO(ui::nomeado(new ui::Grade(this), "GRIDFATURAMENTO")),
      GRIDFATURA(ui::nomeado(new ui::Grade(this), "GRIDFATURA")),
      GRIDINFOPag(ui::nomeado(new ui::Grade(this), "GRIDINFOPag")),
      GRIDFINANCEIRO(ui::nomeado(new ui::Grade(this), "GRIDFINANCEIRO")),
      GRIDDADOS(ui::nomeado(new ui::Grade(this), "GRIDDADOS"))
{
    // The billed items and the instalments keep their column 0 in view when they scroll sideways.
    GRIDRELDADOS->fixarPrimeiraColuna();
    GRIDFATURA->fixarPrimeiraColuna();
    // Comes before TABNOTASERV is placed on the first page, so the service invoice's tabs are
    // built by then.
    montarNotaServico();
    TABGERAL->addTab(pagina({TABNOTASERV}, false), QStringLiteral("Nota Fiscal "));
    TABGERAL->addTab(paginaPrenota(), QStringLiteral("PRNFSe"));
    TABGERAL->addTab(paginaDestinatario(), QStringLiteral("Dest-Emi"));
    TABGERAL->addTab(paginaDetalhe(), QStringLiteral("Detalhe nFat"));
    TABGERAL->addTab(paginaFaturamentoFiscal(), QStringLiteral("Fat-Fiscal"));
    TABFIN->addTab(paginaFaturamento(), QStringLiteral("Faturamento"));
    TABFIN->addTab(paginaReceita(), QStringLiteral("Receita/Fatura"));
    TABFIN->addTab(paginaCobranca(), QStringLiteral("Detalhe Pagamento"));
    TABFIN->addTab(paginaInfo(), QStringLiteral("info"));
    TABGERAL->addTab(pagina({TABFIN}, false), QStringLiteral("Financeiro"));
    // Kept out of sight but still in use: mostrarPrenota fills them, and CARREGAR_GRIDARQRELFAT
    // takes its billing number from LBLNR_FAT.
    rotulosOcultos({"LBLNR_FAT", "LBLIDtFAT", "LBLCMZ"});

    // The strip under the tab set holds no data: a click on it reads the invoice again.
    GRIDDADOS->definirColunas(2);
    GRIDDADOS->definirLinhas(2);
    GRIDDADOS->horizontalHeader()->hide();
    // A twip is 1/1440 inch, so 375 of them make about a quarter of an inch, or 25 pixels at 96
    // dpi.
    GRIDDADOS->setFixedHeight(ui::Grade::twipsParaPixels(375));
    // Its first column is drawn fixed, as the other lists' are.
    GRIDDADOS->fixarPrimeiraColuna();
    // Row and column are ignored: a click on any cell does the same. The handler runs under its
    // own procedure name, which has a row in kEtiquetas.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this](int, int) { guardarProcedimento(u"GRIDDADOS_Click", [this] { GRIDDADOS_Click(); }); });

    // The this-> is needed: the new variable has the method's name and hides it within its own
    // initialiser.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus());
    // The stretch of 1 gives the spare height to the tabs, while the status frame and the strip
    // keep theirs.
    corpo->addWidget(TABGERAL, 1);
    corpo->addWidget(GRIDDADOS);
}

FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::~FISCAL_SUBFRMNFSe_PROPRIO_DETALHE()
{
    // Called from this class's own destructor, while its members still exist; the child widgets
    // are deleted later, by the Qt base class.
    desligarControles();
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaPrenota()
{
    QGroupBox *q = novoQuadro(this, "FRAPRNFSe", QStringLiteral("PRENOTA DE SERVIÇO"));
    // LBLPR_NFSe is more than a display field: IDENTIFICAR_FORMULARIO writes the key into it and
    // MOSTRAR_DADOS reads the key back from it.
    campos(q, {{{"PRNFSe", {{"LBLPR_NFSe"}}}, {"EMITIDO POR ", {{"LBLFC_DT_HR_EM", Largura::Longa}}, 3}}});
    QGroupBox *nota = novoQuadro(q, "FRAPRNFSe_NOTAFISCAL", QStringLiteral("NOTA FISCAL DE SERVIÇO"));
    campos(nota, {{{"NUMERO- NOTA FISCAL DE SERVIÇO", {{"LBLNR_NFFAT"}}},
                   {"DATA- NOTA FISCAL DE SERVIÇO", {{"LBLDT_NFFAT"}}}}});
    // The cast relies on campos having given q a QVBoxLayout; it would yield null for another kind
    // of layout or for none, and the result is used unchecked.
    qobject_cast<QVBoxLayout *>(q->layout())->addWidget(nota);
    return pagina({q});
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaDestinatario()
{
    QGroupBox *q = novoQuadro(this, "FRADESTINATARIO");
    // The issuer line and the two buttons are on the page, but nothing fills the
    // line and the buttons open nothing.
    campos(q, {{{"DESTINATARIO", {{"LBLDESTINATARIO", Largura::Longa}, {"LBLCRS", Largura::Codigo}}}},
               {{"EMITENTE ", {{"LBLEMITENTE", Largura::Longa}}}}});
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(ui::kit::botao(q, "BTDESTINATARIO", QStringLiteral("Dest")));
    botoes->addWidget(ui::kit::botao(q, "BTEMITENTE", QStringLiteral("Emit")));
    botoes->addStretch(1);
    qobject_cast<QVBoxLayout *>(q->layout())->addLayout(botoes);
    return pagina({q});
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaDetalhe()
{
    // The frame holds the grid alone and campos is not called on it, so it gets its layout
    // directly. CARREGAR_GRIDARQRELFAT fills the grid.
    QGroupBox *q = novoQuadro(this, "FRADETALHE");
    (new QVBoxLayout(q))->addWidget(GRIDRELDADOS);
    return pagina({q}, false);
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaFaturamentoFiscal()
{
    QGroupBox *q = novoQuadro(this, "FRAFATFISCAL", QStringLiteral("FATURAMENTO FISCAL"));
    campos(q, {{{"TIPO DE FATURAMENTO", {{"LBLTIPO_FAT", Largura::Longa}}}}});
    auto *v = qobject_cast<QVBoxLayout *>(q->layout());
    v->addWidget(GRIDFATURAMENTO, 1);
    // CARREGAR_GRIDFAT looks this label up by name and uses the result without a test, so the name
    // must match there. It shows the row count and is hidden when there are no rows.
    v->addWidget(novoValor(q, "LBLITENSELECIONADOS_fat", Largura::Longa));
    return pagina({q}, false);
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaFaturamento()
{
    QGroupBox *q = novoQuadro(this, "FRAFATURAMENTO");
    // Services and sales have a label for the currency sign, filled by mostrarFaturamento when the
    // record names a currency. The billing and revenue totals are given a fixed "R$" instead.
    campos(q, {{{"nFat", {{"LBLnFat"}}},
                {"TOTAL DE SERVIÇO", {{"LBLSIGLA_SERV", Largura::Codigo}, {"LBLvTotServ"}}},
                {"TOTAL VENDA", {{"LBLSIGLA_VDA", Largura::Codigo}, {"LBLvTotVda"}}},
                {"TOTAL FAT", {{"LBLvTotFat", Largura::Normal, "R$"}}}},
               {{"IPI", {{"LBLvTotIPI"}}},
                {"ICMS ST", {{"LBLvTotIST"}}},
                {"VALOR OUTROS", {{"LBLvTotOUTROS"}}},
                {"VALOR DESC", {{"LBLvTotDESC"}}},
                {"VALOR RECEITA", {{"LBLvTotReceita", Largura::Normal, "R$"}}}},
               {{"MOEDA", {{"LBLMOEDA_ORIGINAL"}, {"LBLCFMO", Largura::Curta}}}}});
    QGroupBox *frete = novoQuadro(q, "FRAVALFRETE", QStringLiteral("VALORES DO TRANSPORTE - FRETE"));
    campos(frete, {{{"VL. SEGURADO:", {{"LBLvTotSEGURADO"}}},
                    {"VALOR SEGURO", {{"LBLvTotSEGURO"}}},
                    {"VL TRANSPORTE:", {{"LBLvTotTRANSP"}}},
                    {"VL TAXA DE ENTREGA", {{"LBLvTotENTREGA"}}},
                    {"VALOR FRETE", {{"LBLvTotFRETE"}}}}});
    qobject_cast<QVBoxLayout *>(q->layout())->addWidget(frete);
    return pagina({q});
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaReceita()
{
    QGroupBox *q = novoQuadro(this, "FRARECEITA", QStringLiteral("RECEITA"));
    // LBLNR_RECEITA also serves as a key: MOSTRAR_OBJETOS reads it back to load the instalments
    // and the payments.
    campos(q, {{{"NR RECEITA", {{"LBLNR_RECEITA"}}},
                {"VL.ORIGINAL (vOrig)", {{"LBLvOrig"}}},
                {"Desconto (vDesc)", {{"LBLvDesc"}}}},
               {{"VL. LIQUIDO (vLiq)", {{"LBLvLiq"}}},
                {"VL.PAGO (vPag)", {{"LBLvPag"}}},
                {"VL.TROCO (vTroco)", {{"LBLvTroco"}}}}});
    auto *v = qobject_cast<QVBoxLayout *>(q->layout());
    v->addWidget(quadrosPagamento(q));
    // Takes the height left over by the fields and the payment frames above it.
    v->addWidget(GRIDFATURA, 1);
    return pagina({q}, false);
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaCobranca()
{
    QGroupBox *q = novoQuadro(this, "FRACOBRANCA", QStringLiteral("COBRANÇA"));
    (new QVBoxLayout(q))->addWidget(GRIDINFOPag);
    return pagina({q}, false);
}

QWidget *FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::paginaInfo()
{
    // Nothing fills this grid: the page shows it empty.
    QGroupBox *q = novoQuadro(this, "FRAFINANCEIRO");
    (new QVBoxLayout(q))->addWidget(GRIDFINANCEIRO);
    return pagina({q}, false);
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::iniciar(const ChaveDocumento &chave)
{
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [&] {
        // The key is taken once: "&Cancelar" and the grid click read the same invoice.
        chave_ = chave.prNfse;
        // The screen starts outside SEL, and IDENTIFICAR_FORMULARIO changes the mode. The key is
        // stored before INICIAR_TELA because the steps that follow read it.
        LBLPROCESSO = ui::modo::INICIAR.toString();
        INICIAR_TELA();
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::LIMPAR_CAMPOS()
{
    limparValores();
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::IDENTIFICAR_FORMULARIO()
{
    PRC = kDescritor.PRC;
    // SEL is set even when no key was given. The key label is then blank, and MOSTRAR_DADOS stops
    // before it reads anything.
    LBLPROCESSO = ui::modo::SEL.toString();
    escrever(u"LBLPR_NFSe", chave_ ? QString::number(*chave_) : QString());
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::MOSTRAR_DADOS()
{
    // The text is copied now because limparValores empties the label below; the copy is written
    // back afterwards.
    const QString chave = legendaDe(u"LBLPR_NFSe");
    const std::optional<qint32> prNfse = numeroDe(chave);
    // A blank or unreadable key ends the step here, before a connection is opened or a field is
    // touched.
    if (!prNfse)
        return;
    RegistroDocumento r;
    {
        // The inner block ends the connection object's life before any message box waits for the
        // user. If the read throws, the clearing below has not run, so this step has not changed
        // the fields.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = nfse::lerNfsePropria(c, *prNfse);
    }
    // Nothing of an invoice shown before stays.
    limparValores();
    escrever(u"LBLPR_NFSe", chave);
    // The starting value for a record that is not found; mostrarFaturamento replaces it when there
    // is one.
    definirValor(u"mPARCELADO", QStringLiteral("N"));
    if (r.vazio()) {
        ui::MSG(NAO_LOCALIZADA, QString(), this);
        // The pre-note shows 0: no invoice of the key is on screen.
        escrever(u"LBLPR_NFSe", QStringLiteral("0"));
    } else {
        mostrarNotaServico(r, u"RPS");
        mostrarPrenota(r);
        mostrarFaturamento(r);
    }
    // Runs in both cases. After a failed search LBLnFat is blank, so the list is handled without a
    // billing number and no second message appears.
    CARREGAR_GRIDFAT();
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::mostrarPrenota(const RegistroDocumento &r)
{
    escrever(u"LBLPR_NFSe", vista::texto(r[u"PR_NFSe"]));
    const QString nome = vista::texto(r[u"NOME"]);
    // Name, date and time form one line that hangs on the name: without it the line stays blank,
    // even when the record has a date and a time.
    escrever(u"LBLFC_DT_HR_EM", nome.isEmpty() ? QString()
                                               : nome + QStringLiteral(" - ") + vista::data(r[u"DT_EM"])
                                                     + QStringLiteral(" - ") + vista::hora(r[u"HR_EM"]));
    escrever(u"LBLNR_NFFAT", vista::zeros(r[u"NR_NFFat"], 9));
    escrever(u"LBLDT_NFFAT", vista::data(r[u"DT_NFFat"]));
    escrever(u"LBLIDtRS", vista::texto(r[u"IDtRS"]));
    escrever(u"LBLCRS", vista::texto(r[u"cRS"]));
    escrever(u"LBLCMZ", vista::texto(r[u"cMZ"]));
    escrever(u"LBLDESTINATARIO", vista::texto(r[u"RAZAO_SOCIAL"]));
    // Hidden label, read later by CARREGAR_GRIDARQRELFAT; blank or 0 there means that no billed
    // items are asked for.
    escrever(u"LBLNR_FAT", vista::texto(r[u"NR_FAT"]));
    escrever(u"LBLIDtFAT", vista::texto(r[u"IDtFat"]));
    // The type's text appears only when the record has a value in IDtFat, so a description without
    // its code is not shown.
    escrever(u"LBLTIPO_FAT", r[u"IDtFat"] ? vista::texto(r[u"TIPO_FATURAMENTO"]) : QString());
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::mostrarFaturamento(const RegistroDocumento &r)
{
    // CARREGAR_GRIDFAT reads this label, so it has to be filled before MOSTRAR_DADOS calls that
    // loader.
    escrever(u"LBLnFat", vista::texto(r[u"nFat"]));
    // Label and column are paired by hand because their spelling differs, as in LBLvTotSEGURO and
    // vTotSeguro; one name cannot be built from the other.
    for (const auto &[rotulo, coluna] : std::initializer_list<std::pair<QStringView, QStringView>>{
             {u"LBLvTotServ", u"vTotServ"},       {u"LBLvTotVda", u"vTotVda"},
             {u"LBLvTotFat", u"vTotFat"},         {u"LBLvTotSEGURADO", u"vTotSegurado"},
             {u"LBLvTotSEGURO", u"vTotSeguro"},   {u"LBLvTotTRANSP", u"vTotTransp"},
             {u"LBLvTotENTREGA", u"vTotEntrega"}, {u"LBLvTotFRETE", u"vTotFrete"},
             {u"LBLvTotIPI", u"vTotIPI"},         {u"LBLvTotIST", u"vTotIST"},
             {u"LBLvTotOUTROS", u"vTotOutros"},   {u"LBLvTotDESC", u"vTotDesc"},
             {u"LBLvTotReceita", u"vTotReceita"}})
        escrever(rotulo, vista::dinheiro(r[coluna]));

    escrever(u"LBLNR_RECEITA", vista::texto(r[u"NR_RECEITA"]));
    // Keep this call ahead of the last statement, which reads LBLTPAR: nothing else in this method
    // fills that label.
    mostrarPagamento(r, u"vLIQUIDO", u"Vdesc_receita", QStringLiteral("1"));
    if (r[u"cMO"]) {
        // A currency code with an empty sign falls back to "R$". Without a code both sign labels
        // keep the blank left by limparValores.
        const QString sigla = vista::texto(r[u"SIGLA"]).isEmpty() ? QStringLiteral("R$") : vista::texto(r[u"SIGLA"]);
        escrever(u"LBLSIGLA_SERV", sigla);
        escrever(u"LBLSIGLA_VDA", sigla);
    }
    // A blank instalment count is taken as 1. So blank and 1 give "N", and 2 or more give "S",
    // which kParcelado tests when the frames are shown.
    definirValor(u"mPARCELADO", numeroDe(legendaDe(u"LBLTPAR")).value_or(1) > 1 ? QStringLiteral("S")
                                                                                  : QStringLiteral("N"));
}

// Wraps the screen's guard so that the shared grid loaders can run their own steps under it. The
// function holds this, so it must not be kept longer than the screen lives.
std::function<void(QStringView, const std::function<void()> &)> FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::guardaLayout()
{
    return [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); };
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDFAT()
{
    guardarProcedimento(u"CARREGAR_GRIDFAT", [this] {
        QLabel *contagem = rotulo(u"LBLITENSELECIONADOS_fat");
        // Hidden first, so that no way out of this method leaves the count of an earlier load on
        // view.
        contagem->hide();
        const std::optional<qint32> nFat = numeroDe(legendaDe(u"LBLnFat"));
        // Called even without a number; the loader takes the empty optional.
        const nfse::Carga carga = nfse::CARREGAR_GRIDFAT(*GRIDFATURAMENTO, nFat, guardaLayout());
        // Only a real billing number that brings no rows is worth a warning. Blank or 0 means the
        // invoice has no billing, and the list stays empty without a message.
        if (nFat && *nFat != 0 && carga.linhas == 0) {
            ui::Mensagens::atual().mostrar(this, SEM_REGISTRO, QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                           ui::Mensagens::Botoes::Ok);
            return;
        }
        if (carga.linhas > 0) {
            // The item number of the last row: a fiscal billing listed twice counts twice.
            contagem->setText(ui::Grade::textoContagem(carga.linhas));
            contagem->show();
        }
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDARQRELFAT()
{
    guardarProcedimento(u"CARREGAR_GRIDARQRELFAT", [this] {
        const std::optional<qint32> nrFat = numeroDe(legendaDe(u"LBLNR_FAT"));
        // Without a fiscal billing there is nothing to ask for.
        if (!nrFat || *nrFat == 0) {
            // The layout step gets a guard and name of its own inside the loader's, so a failure
            // there is tied to AJUSTAR_GRIDARQRELFAT. The grid is still laid out, only without
            // rows.
            guardarProcedimento(u"AJUSTAR_GRIDARQRELFAT", [this] { saida::AJUSTAR_GRIDARQRELFAT(*GRIDRELDADOS); });
            return;
        }
        // The loader's result is compared with 0: a billing number was given but nothing was found
        // for it, so the user is told.
        if (saida::CARREGAR_GRIDARQRELFAT(*GRIDRELDADOS, *nrFat, guardaLayout()) == 0)
            ui::Mensagens::atual().mostrar(this, SEM_REGISTRO, QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                           ui::Mensagens::Botoes::Ok);
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::MOSTRAR_OBJETOS()
{
    // Everything is hidden before the mode is tested, so outside SEL the panels stay hidden and no
    // list is loaded.
    esconderPaineis();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    // Applies the rules to the values as they stand now; mPARCELADO must already be set, or the
    // wrong payment frame would show.
    mostrarPaineis();
    CARREGAR_GRIDARQRELFAT();
    const std::optional<qint32> receita = numeroDe(legendaDe(u"LBLNR_RECEITA"));
    // The receivable goes in as an optional, so this loader also runs without one. The payment
    // loader below takes a plain number, hence the test before it.
    guardarProcedimento(u"CARREGAR_GRIDFATURA_NFe", [&] { nfse::CARREGAR_GRIDFATURA_NFe(*GRIDFATURA, receita, guardaLayout()); });
    // Without a receivable the payment grid keeps its headings alone.
    if (receita)
        MONTAR_GRID_PAGAMENTO(*GRIDINFOPag, *receita);
    else
        ui::AJUSTAR_GRID_PAGAMENTO(*GRIDINFOPag);
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::GRIDDADOS_Click()
{
    // Starts again in SEL. The key in chave_ is untouched, so the same invoice is read afresh.
    reiniciarEm(ui::modo::SEL);
}

void abrirNfsePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMNFSe_PROPRIO_DETALHE(sessao, pai);
    // Qt deletes the screen when it is closed, so nothing here frees it and the pointer must not
    // be used once the modal screen has closed.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The data is loaded before the screen opens, so a "not found" message comes up ahead of the
    // window.
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
