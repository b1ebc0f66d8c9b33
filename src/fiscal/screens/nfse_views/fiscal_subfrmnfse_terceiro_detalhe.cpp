/*
 * Builds the read-only screen for one service invoice received from a supplier and fills it from a
 * single record. The constant tables describe its tags, tabs, frames and buttons to the base
 * class, and the constructor places the widgets those tables name. The key arrives through
 * iniciar, is written to LBLNR_LCDF by IDENTIFICAR_FORMULARIO, and is read back from that label by
 * MOSTRAR_DADOS. MOSTRAR_DADOS in turn leaves the expense number in LBLNR_DESPESA, from which
 * MOSTRAR_OBJETOS loads the two grids. The labels therefore carry the state between steps, and the
 * steps depend on that order.
 */
#include "fiscal/screens/nfse_views/fiscal_subfrmnfse_terceiro_detalhe.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/nfse_views/grades_nfse.h"
#include "fiscal/screens/nfse_views/nfse_dados.h"
#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

// One shared rule for both rule columns of the tables below, so no tab, frame or button here
// depends on the mode the view is in.
constexpr Regra kSempre = sempre();

// Rows with -1 have no proc constant and are known by name. Those names are the ones handed to
// guardarProcedimento, here and from the grid loads, so a rename has to be made in both places.
// The last column may differ from the name: CARREGAR_GRIDINFOPag_DESPESA carries
// CARREGAR_GRIDINFOPag.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0685-00000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0685-00001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0685-00002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0685-00003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0685-00004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0685-00005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0685-00006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0685-0012", u"MOSTRAR_DADOS"},
    {proc::BtCancelar_Click, u"BtCancelar_Click", u"T-0685-00101", u"BtCancelar_Click"},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0685-00102", u"BtSair_Click"},
    {-1, u"AJUSTAR_GRIDINFOPag", u"T068033", u"AJUSTAR_GRIDINFOPag"},
    {-1, u"CARREGAR_GRIDINFOPag_DESPESA", u"T068034", u"CARREGAR_GRIDINFOPag"},
    {-1, u"AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP", u"T-0685-00036", u"AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP"},
    {-1, u"CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP", u"T-0685-00035", u"CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP"},
};

// The number is the page's zero-based position in its tab set and has to agree with the order of
// the addTab calls in the constructor. "Financeiro", for instance, is the fourth page added to
// TABGERAL and so stands here as 3.
constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABNOTASERV", 0, u"NFSe", kSempre, kSempre},
    {u"TABNOTASERV", 1, u"Descrição do Serviço", kSempre, kSempre},
    {u"TABNOTASERV", 2, u"VL.Serviço", kSempre, kSempre},
    {u"TABGERAL", 1, u"Emit-Dest", kSempre, kSempre},
    {u"TABGERAL", 2, u"Detalhe nLDesp", kSempre, kSempre},
    {u"TABGERAL", 3, u"Financeiro", kSempre, kSempre},
    {u"TABFIN_DESPESA", 0, u"Lançamento de Despesa", kSempre, kSempre},
    {u"TABFIN_DESPESA", 1, u"Despesa/Duplicata", kSempre, kSempre},
    {u"TABFIN_DESPESA", 2, u"Detalhe Pagamento", kSempre, kSempre},
};

// Frames are matched by object name: FRADESTINATARIO, FRADETALHE, FRALANCAMENTO, FRADESPESA and
// FRACOBRANCA are the names the page builders below pass to novoQuadro.
constexpr QuadroVista kQuadros[] = {
    {u"FRASTATUS_ARVENTIS", kSempre, kSempre},  {u"FRANOTASERV_NFSe", kSempre, kSempre},
    {u"FRACONSTRUCAO_CIVIL", kSempre, kSempre}, {u"FRANOTASERV_DESCRICAO", kSempre, kSempre},
    {u"FRANOTASERVICO", kSempre, kSempre},      {u"FRADESTINATARIO", kSempre, kSempre},
    {u"FRADETALHE", kSempre, kSempre},          {u"FRALANCAMENTO", kSempre, kSempre},
    {u"FRADESPESA", kSempre, kSempre},          {u"FRAOPFI_OPERACAO", kSempre, kSempre},
    {u"FRAOPFI_VENCTO", kSempre, kSempre},      {u"FRAOPFI_PARCELA", kSempre, kSempre},
    {u"FRACOBRANCA", kSempre, kSempre},
};

// Cancel and exit are the view's only actions: it has no help button.
constexpr BotaoVista kBotoes[] = {
    {u"BtCancelar", u"&Cancelar", {}, kSempre, kSempre, true},
    {u"BtSair", u"&Sair", {}, kSempre, kSempre, true},
};

// Joins the form's identity and the four tables into the one constant that the constructor hands
// to VistaNfse.
constexpr DescritorVista kDescritor =
    descritorVista({u"FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", u"CONSULTA - NOTA FISCAL", 685,
                    u"DETALHE NFSe TERCEIRO", 0, 0},
                   kEtiquetas, kAbas, kQuadros, kBotoes);

} // namespace

// The tab sets and grids are created in the initialiser list because they are const pointers and
// the page builders called in the body already use them. They start as children of the view;
// adding them to a layout moves them under the frame or page that shows them.
FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE(const db::Sessao &sessao, QWidget *pai)
    : VistaNfse(kDescritor, sessao, pai),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      TABFIN_DESPESA(novoConjunto(this, "TABFIN_DESPESA")),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      GRIDINFOPag(ui::nomeado(new ui::Grade(this), "GRIDINFOPag"))
{
    // Has to come before the first addTab, which wraps TABNOTASERV in a page.
    montarNotaServico();
    TABGERAL->addTab(pagina({TABNOTASERV}, false), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaEmitente(), QStringLiteral("Emit-Dest"));
    TABGERAL->addTab(paginaDetalhe(), QStringLiteral("Detalhe nLDesp"));
    // The inner finance tabs are filled first and then wrapped as the last page of TABGERAL.
    // Adding that page earlier would shift the positions that kAbas and MOSTRAR_OBJETOS rely on.
    TABFIN_DESPESA->addTab(paginaLancamento(), QStringLiteral("Lançamento de Despesa"));
    TABFIN_DESPESA->addTab(paginaDespesa(), QStringLiteral("Despesa/Duplicata"));
    TABFIN_DESPESA->addTab(paginaCobranca(), QStringLiteral("Detalhe Pagamento"));
    TABGERAL->addTab(pagina({TABFIN_DESPESA}, false), QStringLiteral("Financeiro"));
    // Codes that MOSTRAR_DADOS writes although no page built here lays out a label for them.
    rotulosOcultos({"LBLcCSP", "LBLcRS", "LBLcMZ"});

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus());
    // The stretch of 1 gives spare height to the tabs, while the status frame above keeps its own.
    corpo->addWidget(TABGERAL, 1);
}

FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::~FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE()
{
    // Done here and not left to the base destructor, because this class's members still exist at
    // this point. The child widgets are deleted later still, by QWidget's and QObject's
    // destructors.
    desligarControles();
}

QWidget *FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::paginaEmitente()
{
    QGroupBox *q = novoQuadro(this, "FRADESTINATARIO");
    // The recipient row is on the page but nothing fills it; the buttons open nothing.
    campos(q, {{{"EMITENTE ", {{"LBLTIPO_RS_EMIT"}, {"LBLEMITENTE", Largura::Longa}}}},
               {{"DESTINATARIO", {{"LBLTIPO_RS_Dest"}, {"LBLDESTINATARIO", Largura::Longa}}}}});
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(ui::kit::botao(q, "BTEMITENTE", QStringLiteral("Emit")));
    botoes->addWidget(ui::kit::botao(q, "BTDESTINATARIO", QStringLiteral("Dest")));
    botoes->addStretch(1);
    // Relies on campos having given the frame a QVBoxLayout. The cast yields null for another
    // layout type or for none, and the result is used unchecked, so the buttons must be added
    // after campos.
    qobject_cast<QVBoxLayout *>(q->layout())->addLayout(botoes);
    return pagina({q});
}

QWidget *FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::paginaDetalhe()
{
    QGroupBox *q = novoQuadro(this, "FRADETALHE");
    // Here the layout is made before campos is called, which puts the grid above the caption.
    auto *v = new QVBoxLayout(q);
    v->addWidget(GRIDRELDADOS, 1);
    // A fixed caption: the load leaves it as it stands.
    campos(q, {{{"FORAM SELECIONADOS ITEMS", {}}}});
    return pagina({q}, false);
}

QWidget *FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::paginaLancamento()
{
    QGroupBox *q = novoQuadro(this, "FRALANCAMENTO");
    // The posting's number, kind, control, model, date and note are on the page
    // but nothing fills them.
    campos(q, {{{"NR DF.:", {{"LBLNR_LCDF"}}}, {"EMITIDO POR  -DATA E HORA", {{"LBLFCDTHR_EMISSAO", Largura::Longa}}, 3}},
               {{"nLDesp", {{"LBLnLctoDesp"}}},
                {"TIPO DE DESPESA", {{"LBLTIPO_DEPESA", Largura::Longa}}, 2},
                {"             CTRLE          NR CTRLE", {{"LBLCTRLE"}, {"LBLNR_CTRLE"}}, 2}},
               {{"Ordem de Compra -OCF", {{"LBLOCF"}}},
                {"CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO", {{"LBLNOME_CCSP", Largura::Longa}}, 3}},
               {{nullptr, {{"LBLMODELO_NF"}}},
                {"DATA DOCUMENTO FISCAL.:", {{"LBLDATA_NFFATURA"}}},
                {"OBSERVAÇÃO", {{"LBLOBSERVACAO", Largura::Longa}}, 2}}});
    return pagina({q});
}

QWidget *FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::paginaDespesa()
{
    QGroupBox *q = novoQuadro(this, "FRADESPESA", QStringLiteral("DESPESA"));
    campos(q, {{{"NR DESPESA", {{"LBLNR_DESPESA"}}}, {"VALOR DA  DESPESA :", {{"LBLvDESPESA"}}},
                {"MOEDA", {{"LBLMOEDA_ORIGINAL"}, {"LBLCFMO", Largura::Curta}}}},
               {{"VL.ORIGINAL (vOrig)", {{"LBLvOrig"}}},
                {"Desconto (vDesc)", {{"LBLvDesc"}}},
                {"VL. LIQUIDO (vLiq)", {{"LBLvLiq"}}},
                {"VL.PAGO (vPag)", {{"LBLvPag"}}},
                {"VL.TROCO (vTroco)", {{"LBLvTroco"}}}}});
    // Goes under the two rows of fields, using the layout that campos left on the frame; the order
    // of the two calls matters for the same reason as on the issuer page.
    qobject_cast<QVBoxLayout *>(q->layout())->addWidget(quadrosPagamento(q));
    return pagina({q});
}

QWidget *FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::paginaCobranca()
{
    QGroupBox *q = novoQuadro(this, "FRACOBRANCA", QStringLiteral("COBRANÇA"));
    (new QVBoxLayout(q))->addWidget(GRIDINFOPag);
    return pagina({q}, false);
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::iniciar(const ChaveDocumento &chave)
{
    // Runs under the Form_Load tag. The key is stored before INICIAR_TELA because
    // IDENTIFICAR_FORMULARIO reads chave_; the other way round, the label would show the previous
    // key or none.
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [&] {
        // The key is taken once, whatever kind of search found the invoice.
        chave_ = chave.nrLcdf;
        LBLPROCESSO = ui::modo::INICIAR.toString();
        INICIAR_TELA();
    });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::LIMPAR_CAMPOS()
{
    limparValores();
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::IDENTIFICAR_FORMULARIO()
{
    // Moves the mode from INICIAR to SEL, the one mode in which MOSTRAR_OBJETOS shows the panels
    // and loads the grids.
    LBLPROCESSO = ui::modo::SEL.toString();
    // Without a key the label is written empty, so no number from before can be picked up by
    // MOSTRAR_DADOS.
    escrever(u"LBLNR_LCDF", chave_ ? QString::number(*chave_) : QString());
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::MOSTRAR_DADOS()
{
    // The text is kept in a local because limparValores below clears the labels, this one
    // included, and the number is written back afterwards.
    const QString chave = legendaDe(u"LBLNR_LCDF");
    const std::optional<qint32> nrLcdf = numeroDe(chave);
    // Without a number there is no query, and the method leaves before anything on the screen is
    // touched.
    if (!nrLcdf)
        return;
    RegistroDocumento r;
    {
        // The inner block closes the connection as soon as the record is read; filling the labels
        // needs only r.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = nfse::lerNfseTerceiro(c, *nrLcdf);
    }
    limparValores();
    escrever(u"LBLNR_LCDF", chave);
    // Not found: the fields stay empty and nothing is said.
    if (r.vazio())
        return;
    // The stamp needs date, time and CF_EM together. If one is missing the whole label stays
    // empty, instead of showing a name with half a date. When complete it reads NOME, " - ", the
    // date, "-" and the time.
    const bool carimbo = r[u"DT_EM"] && r[u"HR_EM"] && r[u"CF_EM"];
    escrever(u"LBLFCDTHR_EMISSAO", carimbo ? vista::texto(r[u"NOME"]) + QStringLiteral(" - ") + vista::data(r[u"DT_EM"]) + u'-'
                                                 + vista::hora(r[u"HR_EM"])
                                           : QString());
    escrever(u"LBLOCF", vista::texto(r[u"OCF"]));
    escrever(u"LBLcCSP", vista::texto(r[u"CCSP"]));
    // A name is shown only beside its code: if CCSP is null the name is left blank even when the
    // record carries one. The type and company name further down follow the same rule with IDtRS
    // and cRS.
    escrever(u"LBLNOME_CCSP", r[u"CCSP"] ? vista::texto(r[u"NOME_CCSP"]) : QString());
    escrever(u"LBLIDtRS", vista::texto(r[u"IDtRS"]));
    escrever(u"LBLTIPO_RS_EMIT", r[u"IDtRS"] ? vista::texto(r[u"TIPO_RS"]) : QString());
    escrever(u"LBLcRS", vista::texto(r[u"cRS"]));
    escrever(u"LBLEMITENTE", r[u"cRS"] ? vista::texto(r[u"RAZAO_SOCIAL"]) : QString());
    escrever(u"LBLcMZ", vista::texto(r[u"cMZ"]));
    // More than a display field: MOSTRAR_OBJETOS and the unit grid read the expense number back
    // from this label as their key.
    escrever(u"LBLNR_DESPESA", vista::texto(r[u"NR_DESPESA"]));
    // The amount and discount are passed as column names and not as values, so both must be
    // columns of the record that lerNfseTerceiro returns.
    mostrarPagamento(r, u"vDESPESA", u"Vdesc_despesa", QString());
    escrever(u"LBLvDESPESA", vista::dinheiro(r[u"vDESPESA"]));
    mostrarNotaServico(r, u"RPS_terc");
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::MOSTRAR_OBJETOS()
{
    // Everything is hidden first, so a mode other than SEL ends with the panels out of sight and
    // the grids not loaded.
    esconderPaineis();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    mostrarPaineis();
    // Depends on MOSTRAR_DADOS having run. If no invoice was found the label is empty and the
    // loads get no expense number.
    const std::optional<qint32> despesa = numeroDe(legendaDe(u"LBLNR_DESPESA"));
    guardarProcedimento(u"CARREGAR_GRIDINFOPag_DESPESA",
                        [&] { CARREGAR_GRIDINFOPag_DESPESA(*GRIDINFOPag, despesa, [this](QStringView p, const std::function<void()> &corpo) {
                            // Passes the view's guard on, so that a step inside the load runs
                            // under its own tag and not under that of the load.
                            guardarProcedimento(p, corpo);
                        }); });
    CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP();
    // The view opens on its finance pages.
    TABGERAL->setCurrentIndex(3);
}

// Loads the units paid by the expense shown in LBLNR_DESPESA. The warning is given as a callback,
// which keeps the grid code free of message boxes; it is called once for every unit without
// detail, so several such units give several messages.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP()
{
    guardarProcedimento(u"CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP", [this] {
        nfse::CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP(
            *GRIDRELDADOS, numeroDe(legendaDe(u"LBLNR_DESPESA")), [this] {
                ui::Mensagens::atual().mostrar(this,
                                               QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS "
                                                              "INFORMADOS !"),
                                               QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                               ui::Mensagens::Botoes::Ok);
            },
            [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); });
    });
}

void abrirNfseTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE(sessao, pai);
    // The screen deletes itself once closed, so tela must not be used after abrirModal.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Loads the document before the window opens, so the user does not first see an empty form.
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
