/*
 * Builds and drives the screen that switches the 28 financial operation codes on or off and looks
 * them up in the catalogue. The constructor makes every panel, tab and label once; after that the
 * mode text in LBLPROCESSO decides what is shown, filled or saved. In the activation modes the
 * type filter picks which check boxes are visible and loads their status, and saving sends the
 * state of all 28 boxes to the catalogue code. In the consulting mode the search text fills a
 * grid, and a click on a row copies its cells into detail labels found by object name. Handlers
 * mostly run inside guardar, which receives the procedure's number and name. Box numbers, grid
 * columns and tab positions are fixed indexes shared between the constructor and the handlers, so
 * they must change together.
 */
#include "finance/registrations/operations/financeiro_frmcadastro_opfi.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/operations/catalogo_opfi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
// Added to the shared mode words pulled in above, so that code here can write modo:: for both
// kinds. modoDoPasso turns it into the mode text that the other methods compare with LBLPROCESSO.
constexpr QStringView CSTA_OPFI = u"CSTA OPFI";
} // namespace modo

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
// Procedures inherited from the base screen take their numbers from ui::proc instead, so the
// qualifier matters: proc:: here means this local list.
constexpr int GRAVAR_FINZTR_OPFI = 13;
constexpr int AJUSTAR_GRIDDADOS = 14;
constexpr int CARREGAR_GRIDDADOS = 15;
constexpr int GRIDDADOS_Click = 16;
constexpr int LBLLIMPARPESQUISA_Click = 17;
constexpr int LBLMNOME_Click = 18;
constexpr int TXTPESQUISA_Change = 19;
constexpr int TXTPESQUISA_KeyPress = 20;
constexpr int CMBTIPO_Click = 21;
} // namespace proc

// Step numbers that modoDoPasso translates into modes. Only INCLUIR shows the save button; CSTA
// shows the same check boxes without it.
constexpr qint32 kPasso_CSTA = 4054;
constexpr qint32 kPasso_INCLUIR = 4055;
constexpr qint32 kPasso_CONSULTAR = 4056;

// Position is the operation code minus one: "DINHEIRO" sits at index 13, so it belongs to code 14
// and its box reads "14-DINHEIRO". Inserting or reordering names would put captions on the wrong
// codes.
const char *const kNomesOpfi[28] = {
    "ACERTO", "ANTECIPADO", "BOLETO BANCARIO", "CARTAO CREDITO", "CARTAO DEBITO", "CHEQUE", "CONTRA RECIBO",
    "CONVENIO", "CORTESIA", "CREDITO C.CORRENTE", "DEBITO AUTOMATICO", "DEBITO C.CORRENTE", "DH/CH/MOEDA",
    "DINHEIRO", "ESPECIAL", "FINANCIAMENTO", "MOEDA", "NOTA PROMISORIA", "VALE COMBUSTIVEL", "VALE PRESENTE",
    "CARTA DE CREDITO", "VALE ALIMENTAÇÃO", "VALE REFEIÇÃO", "TAG PAGAMENTO", "CUPOM DESCONTO",
    "CARTÃO CREDITO LOJA", "CREDITO PROPRIO EMPRESA", "DUPLICATA MERCANTIL"};

// Grid column: heading, width in twips, and the detail label it fills.
struct ColunaCatalogo {
    const char *titulo;
    int largura;
    const char *rotulo;
};
// The order is the order of the cells in a grid row, because both the headings and the copy into
// the detail labels go by index. Each third value must equal the object name of a label registered
// in the constructor. STATUS has to stay at index 26, which GRIDDADOS_Click also reads directly.
const ColunaCatalogo kColunas[27] = {
    {"OPFI", 900, "LBLOPFI"}, {"OPERAÇÃO FINANCEIRA", 3000, "LBLOPERACAO_FINANCEIRA"}, {"SELR", 700, "LBLSELR"},
    {"SELD", 700, "LBLSELD"}, {"P_FIN", 700, "LBLP_FIN"}, {"tPag", 700, "LBLTpag"},
    {"Forma Pagamento", 2500, "LBLNOME_Pag"}, {"P_CV", 700, "LBLP_CV"}, {"R_FT", 700, "LBLR_FT"},
    {"P_AV", 700, "LBLP_AV"}, {"P_AP", 700, "LBLP_AP"}, {"P_PA", 700, "LBLP_PA"}, {"P_CR", 700, "LBLP_CR"},
    {"P_AC", 700, "LBLP_AC"}, {"P_AT", 700, "LBLP_AT"}, {"P_DF", 700, "LBLP_DF"}, {"P_DP", 700, "LBLP_DP"},
    {"C_PT", 700, "LBLC_PT"}, {"C_AV", 700, "LBLC_AV"}, {"C_LB", 700, "LBLC_LB"}, {"C_SL", 700, "LBLC_SL"},
    {"C_EP", 700, "LBLC_EP"}, {"C_CV", 700, "LBLC_CV"}, {"SELCC", 700, "LBLSELCC"}, {"PgBL", 700, "LBLPgBL"},
    {"DVA", 700, "LBLDVA"}, {"STATUS", 10000, "LBLSTATUS"}};

// The detail labels of a picked operation.
constexpr kit::Rotulo kDetalhe{.moldura = kit::Moldura::Painel, .largura = 40};

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// FRAOPCAO and FRACADASTRO must therefore be declared before the widgets that take them as parent,
// and FRAGRID before LBLMNOME and TXTPESQUISA, which are only pointers to widgets it already
// holds.
FINANCEIRO_FRMCADASTRO_OPFI::FINANCEIRO_FRMCADASTRO_OPFI(const db::Sessao &sessao, QWidget *pai)
    : Tela(QLatin1Char('F'), 427, sessao, pai),
      FRAOPCAO(kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(FRAOPCAO, "CMBOPCAO")),
      LBLAJUDA(kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true})),
      FRAGRID(
          new ui::QuadroBusca(QStringLiteral("OPFI"), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, FRAOPCAO)),
      LBLMNOME(FRAGRID->LBLMNOME),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      FRADADOS(kit::quadro(corpo(), "FRADADOS")),
      TABGERAL(ui::nomeado(new QTabWidget(corpo()), "TABGERAL")),
      // Pages of TABGERAL and TABOPFI: their tabs take them.
      FRACADASTRO(kit::quadro(nullptr, "FRACADASTRO")),
      CMBTIPO(kit::lista(FRACADASTRO, "CMBTIPO")),
      FRARESULTADO_PESQUISA(kit::quadro(nullptr, "FRARESULTADO_PESQUISA")),
      GRIDDADOS(ui::nomeado(new ui::Grade(FRARESULTADO_PESQUISA), "GRIDDADOS")),
      TABOPFI(ui::nomeado(new QTabWidget, "TABOPFI"))
{
    // These handlers belong to the base screen; the calls give them this screen's own tags and
    // names. The trailing space in the first name is part of the text.
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0427-00100"), QStringLiteral("btajuda_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0427-00101"), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0427-00102"), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0427-00103"), QStringLiteral("BtSalvar_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE OPERAÇÃO FINANCEIRA"));
    TXTPESQUISA->setMaxLength(60); // OPERACAO_FINANCEIRA

    // Search frame.
    FRAGRID->guardarLegendas(guarda(), {proc::LBLMNOME_Click, QStringLiteral("LBLMNOME_Click"),
                                        proc::LBLLIMPARPESQUISA_Click});
    // Enter and typing are separate paths: Enter goes through TXTPESQUISA_Enter, which ignores an
    // empty text, while the connection below reloads the grid on every change, including one that
    // leaves the text empty.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { TXTPESQUISA_Enter(); });
    });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"), [this] { CARREGAR_GRIDDADOS(); });
    });

    // The action list sits in this frame, before the count filter.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(LBLAJUDA, 0, 2);
    opcao->addWidget(FRAGRID, 1, 0, 1, 3);
    opcao->setColumnStretch(2, 1);

    // Start panel.
    auto *dados = new QVBoxLayout(FRADADOS);
    auto *titulo = kit::legenda(FRADADOS, QStringLiteral("OPERAÇÃO FINANCEIRA"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    dados->addWidget(titulo);
    for (const char *linha :
         {"1-OPERAÇÃO FINANCEIRA -OBJETIVO E PADRONIZAR OS PROCESSOS DE PAGAMENTO ",
          "2-DINHEIRO-OPERAÇÃO FINANCEIRA REALIZADA COM A MOEDA CORRENTE",
          "3-NO CADASTRO VOCE PODE HABILITAR OU NÃO A OPERAÇÃO PARA O SISTEMA UTILIZAR",
          "4-PROCESSOS DE OPERAÇÕES FINANCEIRAS PODERAO SER ACOMPANHADOS ATRAVES DE RELATORIOS ESPECIFICOS ",
          "5-PERMITE CONSULTA DETALHADO POR OPERAÇOES", "6-PERMITE CONTROLE DE CONTA CORRENTE E PAGAMENTO E COBRANÇA"})
        dados->addWidget(kit::legenda(FRADADOS, QString::fromUtf8(linha)));
    dados->addStretch(1);

    // Activation panel: one box per operation code.
    auto *cad = new QGridLayout(FRACADASTRO);
    cad->addWidget(kit::legenda(FRACADASTRO, QStringLiteral("TIPO")), 0, 0);
    cad->addWidget(CMBTIPO, 0, 1, 1, 2);
    // Boxes run down ten rows and then into the next column, below the filter in row 0. Code 10
    // lands in row 10, column 0; code 11 in row 1, column 1; code 28 in row 8, column 2.
    for (int n = 1; n <= 28; ++n) {
        // The temporary byte array lives until the end of this whole statement, so the pointer
        // from constData stays valid during the call.
        auto *chk = kit::marca(FRACADASTRO, QByteArray("CHK" + QByteArray::number(n)).constData(),
                               QString::number(n) + QLatin1Char('-') + QString::fromUtf8(kNomesOpfi[n - 1]));
        CHK[n - 1] = chk;
        cad->addWidget(chk, 1 + (n - 1) % 10, (n - 1) / 10);
    }
    // Row 11 is the first one without boxes; giving it the stretch keeps the boxes packed at the
    // top.
    cad->setRowStretch(11, 1);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why CARREGAR_COMBO runs the handler itself after filling the list.
    connect(CMBTIPO, &QComboBox::activated, this,
            [this] { guardar(proc::CMBTIPO_Click, QStringLiteral("CMBTIPO_Click "), [this] { CMBTIPO_Click(); }); });

    // Detail pages of a picked operation.
    // Name, payment means and status each under their caption, the code to the
    // right; the three sides on one row, each caption followed by its value.
    auto *pDados = ui::nomeado(new QWidget, "FRAOPFI_DADOS");
    auto *fd = new QVBoxLayout(pDados);
    // Adds a caption and, under it, a row with a wide value and a narrow code. Both labels are
    // registered, so a grid click can fill them. The captures are by reference, so the lambda is
    // usable only within this constructor.
    const auto sobLegenda = [&](const QString &legenda, const char *nome, const char *codigo) {
        fd->addWidget(kit::legenda(pDados, legenda));
        auto *linha = new QHBoxLayout;
        linha->addWidget(registrarDetalhe(kit::valor(pDados, nome, kDetalhe)), 1);
        linha->addWidget(registrarDetalhe(kit::valor(pDados, codigo, kDetalhe)));
        fd->addLayout(linha);
    };
    sobLegenda(QStringLiteral("OPERAÇÃO FINANCEIRA"), "LBLOPERACAO_FINANCEIRA", "LBLOPFI");
    auto *linhaLados = new QHBoxLayout;
    for (const auto &[legenda, nome] : {std::pair{"RECEITA", "LBLSELR"}, std::pair{"DESPESA", "LBLSELD"},
                                        std::pair{"FINANCIAMENTO", "LBLP_FIN"}}) {
        linhaLados->addWidget(kit::legenda(pDados, QString::fromLatin1(legenda)));
        linhaLados->addWidget(registrarDetalhe(kit::valor(pDados, nome, kDetalhe)), 1);
    }
    fd->addLayout(linhaLados);
    sobLegenda(QStringLiteral("TpPag-Forma de Pagamento NFe/NFCe"), "LBLNOME_Pag", "LBLTpag");
    sobLegenda(QStringLiteral("STATUS DO PROCESSO ARVENTIS"), "LBLSTATUS", "LBLSPS");
    fd->addStretch(1);

    auto *pPerm = ui::nomeado(new QWidget, "FRAOPFI_PERMISAO");
    auto *gp = new QGridLayout(pPerm);
    // Each row holds two pairs of caption and label name. For c = 1 the caption is at index 2 and
    // the label at index 3, and the same numbers serve as grid columns.
    const char *const kPerm[5][4] = {
        {"PERMITE CONVENIO .:", "LBLP_CV", "PERMITE DESCONTO PROMOCIONAL .:", "LBLP_DP"},
        {"PERMITE RECEBIMENTO FUTURO .:", "LBLR_FT", "PERMITE PAGAMENTO ANTECIPADO .:", "LBLP_AT"},
        {"PERMITE A VISTA .:", "LBLP_AV", "PERMITE DIA FIXO .:", "LBLP_DF"},
        {"PERMITE A PRAZO .:", "LBLP_AP", "PERMITE ACERTO FINANCEIRO .:", "LBLP_AC"},
        {"PERMITE PARCELADO .:", "LBLP_PA", "PERMITE CONTRA RECIBO  .:", "LBLP_CR"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            gp->addWidget(kit::legenda(pPerm, QString::fromUtf8(kPerm[r][c * 2])), r, c * 2);
            gp->addWidget(registrarDetalhe(kit::valor(pPerm, kPerm[r][c * 2 + 1], kDetalhe)), r, c * 2 + 1);
        }

    auto *pMais = ui::nomeado(new QWidget, "FRAOPFI_TPCREDITO");
    auto *gm = new QGridLayout(pMais);
    const char *const kCredito[6][2] = {{"CREDITO NOVO -SEM LIBERAÇÃO  .:", "LBLC_SL"},
                                        {"CREDITO LIBERADO-COBRANÇA BANCARIA .:", "LBLC_LB"},
                                        {"CREDITO CONVENIO", "LBLC_CV"},
                                        {"CREDITO A VISTA .:", "LBLC_AV"},
                                        {"CREDITO ESPECIAL  .:", "LBLC_EP"},
                                        {"CREDITO PROTESTADO  .:", "LBLC_PT"}};
    for (int r = 0; r < 6; ++r) {
        gm->addWidget(kit::legenda(pMais, QString::fromUtf8(kCredito[r][0])), r, 0);
        gm->addWidget(registrarDetalhe(kit::valor(pMais, kCredito[r][1], kDetalhe)), r, 1);
    }
    auto *fraConta = kit::quadro(pMais, "FRACONTA", QStringLiteral("CONTA CORRENTE -SELCC"));
    auto *fc = new QFormLayout(fraConta);
    fc->addRow(QStringLiteral("SELEÇÃO DE CORRENTE"), registrarDetalhe(kit::valor(fraConta, "LBLSELCC", kDetalhe)));
    // Spans rows 0 and 1 and columns 2 and 3, beside the first two credit lines; the next pairs on
    // this side therefore start at row 2.
    gm->addWidget(fraConta, 0, 2, 2, 2);
    gm->addWidget(kit::legenda(pMais, QStringLiteral("PgBL-Tipo Opfi -BOLETO")), 2, 2);
    gm->addWidget(registrarDetalhe(kit::valor(pMais, "LBLPgBL", kDetalhe)), 2, 3);
    gm->addWidget(kit::legenda(pMais, QStringLiteral("DATA DE VENCIMENTO = A VISTA")), 3, 2);
    gm->addWidget(registrarDetalhe(kit::valor(pMais, "LBLDVA", kDetalhe)), 3, 3);

    TABOPFI->addTab(pDados, QStringLiteral("Dados Principais"));
    TABOPFI->addTab(pPerm, QStringLiteral("Permisoes"));
    TABOPFI->addTab(pMais, QStringLiteral("+ Detalhes"));
    auto *pOpfi = new QWidget;
    (new QVBoxLayout(pOpfi))->addWidget(TABOPFI);

    (new QVBoxLayout(FRARESULTADO_PESQUISA))->addWidget(GRIDDADOS);
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });

    // The positions are used as numbers elsewhere: 0 is the activation panel, 1 the details of a
    // picked operation, 2 the search results. A tab inserted or moved here needs the same change
    // in MOSTRAR_OBJETOS and GRIDDADOS_Click.
    TABGERAL->addTab(FRACADASTRO, QStringLiteral("Configuração Opfi"));
    TABGERAL->addTab(pOpfi, QStringLiteral("Operação Financeira"));
    TABGERAL->addTab(FRARESULTADO_PESQUISA, QStringLiteral("Resultado"));

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO);
    // This panel and TABGERAL have the same stretch but are never shown together by
    // MOSTRAR_OBJETOS. A hidden widget takes no room in the layout, so the visible one gets the
    // whole area.
    raiz->addWidget(FRADADOS, 1);
    raiz->addWidget(TABGERAL, 1);

    botao(Botao::BTSALVAR)->setToolTip(QStringLiteral("SALVA AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA ARVENTIS"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    botao(Botao::BTSAIR)->setToolTip(QStringLiteral("PERMITI SAIR DO FORMULARIO"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTSAIR)->setObjectName(QStringLiteral("BtSair"));
    botao(Botao::BTAJUDA)->setObjectName(QStringLiteral("btajuda"));
    // Top left, 12000 x 9000 twips.
    move(0, 0);
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Files the label under its object name and hands it back, so the call can be nested in addWidget
// or addRow. The name must be set beforehand and be unique, because a second label with the same
// name would replace the first in the lookup.
QLabel *FINANCEIRO_FRMCADASTRO_OPFI::registrarDetalhe(QLabel *rotulo)
{
    detalhe.insert(rotulo->objectName(), rotulo);
    return rotulo;
}

QString FINANCEIRO_FRMCADASTRO_OPFI::modoDoPasso(qint32 pse)
{
    switch (pse) {
    case kPasso_INCLUIR: return modo::INCLUIR.toString();
    case kPasso_CONSULTAR: return modo::CONSULTAR.toString();
    case kPasso_CSTA: return modo::CSTA_OPFI.toString();
    default: return LBLPROCESSO; // redrawn in its current mode
    }
}

// The check boxes are not reset here; their state is reloaded by MOSTRAR_DADOS_CAIXAS when the
// filter list is filled.
void FINANCEIRO_FRMCADASTRO_OPFI::LIMPAR_CAMPOS()
{
    TXTPESQUISA->clear();
}

// Fills the list that belongs to the current mode, so LBLPROCESSO must already hold the new mode.
// Both lists are cleared first, otherwise entering a mode again would repeat the items.
void FINANCEIRO_FRMCADASTRO_OPFI::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::CONSULTAR) {
        CMBOPCAO->clear();
        CMBOPCAO->addItem(QStringLiteral("TEXTO"));
        // With a single item there is nothing to choose, so the list only displays the kind of
        // search.
        CMBOPCAO->setEnabled(false);
    } else if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::CSTA_OPFI) {
        CMBTIPO->clear();
        // These words are more than captions: the chosen text goes as it stands to
        // caixaVisivelNoFiltro, so a changed word also changes the filter value.
        CMBTIPO->addItems({QStringLiteral("TODAS"), QStringLiteral("RECEITA"), QStringLiteral("DESPESA"),
                           QStringLiteral("FINANCIAMENTO")});
        CMBTIPO->setCurrentIndex(0);
        // Starts with "TODAS" and loads the box states at once, without waiting for the user to
        // touch the filter.
        guardar(proc::CMBTIPO_Click, QStringLiteral("CMBTIPO_Click "), [this] { CMBTIPO_Click(); });
    }
}

void FINANCEIRO_FRMCADASTRO_OPFI::MOSTRAR_BOTOES()
{
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BTSALVAR)->setVisible(LBLPROCESSO == modo::INCLUIR);
    // In the initial mode there is no operation to leave, so the button appears only in the
    // others.
    botao(Botao::BtCancelar)->setVisible(LBLPROCESSO != modo::INICIAR);
}

// Hides the panels and disables all tabs first, then opens what the current mode needs. Nothing
// left over from the previous mode, such as the details of a picked row, stays reachable. A mode
// that matches no branch leaves these panels hidden.
void FINANCEIRO_FRMCADASTRO_OPFI::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    FRADADOS->hide();
    FRAGRID->hide();
    CMBOPCAO->hide();
    TABGERAL->hide();
    TABOPFI->hide();
    for (int i = 0; i < 3; ++i) {
        TABGERAL->setTabEnabled(i, false);
        TABOPFI->setTabEnabled(i, false);
    }
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
        FRADADOS->show();
    } else if (LBLPROCESSO == modo::CONSULTAR) {
        FRAOPCAO->show();
        FRAGRID->show();
        CMBOPCAO->show();
        TABGERAL->show();
        // Only the results tab is open at this point; the details tab stays disabled until
        // GRIDDADOS_Click has a row to show.
        TABGERAL->setTabEnabled(2, true);
        TABGERAL->setCurrentIndex(2);
        // Gives the empty grid its headings before any search; rows arrive only through
        // CARREGAR_GRIDDADOS.
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::CSTA_OPFI) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(LBLPROCESSO == modo::INCLUIR
                              ? QStringLiteral("MARQUE AS OPERAÇOES QUE DESEJA ATIVAR E DESMARQUE AS QUE NÃO DESEJA "
                                               "UTILIZAR- TECLE SALVAR PARA ATIVAR AS ALTERAÇOES PROMOVIDAS")
                              : QStringLiteral("CONFIGURAÇÃO DA OPERAÇÃO FINANCEIRA"));
        TABGERAL->show();
        TABGERAL->setTabEnabled(0, true);
        TABGERAL->setCurrentIndex(0);
        // TXTPESQUISA_Enter hides this panel explicitly, so it has to be shown again here.
        FRACADASTRO->show();
        FRACADASTRO->setEnabled(true);
    }
}

void FINANCEIRO_FRMCADASTRO_OPFI::CMBTIPO_Click()
{
    const QString filtro = CMBTIPO->currentText();
    // The text is empty while the list has no items, and there is then no filter to apply.
    if (filtro.isEmpty())
        return;
    // Filtering changes visibility only. A hidden box keeps its tick and is still read by
    // BTSALVAR_Click.
    for (int n = 1; n <= 28; ++n)
        CHK[n - 1]->setVisible(caixaVisivelNoFiltro(n, filtro));
    // The statuses are read again on every filter choice, so ticks not yet saved are replaced by
    // the stored state wherever the operation has a status.
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS_CAIXAS(); });
}

void FINANCEIRO_FRMCADASTRO_OPFI::MOSTRAR_DADOS_CAIXAS()
{
    // Each box takes the status of the operation with its own code, whatever
    // order the rows come in; an operation that is not live leaves its box alone.
    const std::map<int, qint32> status = statusOperacoes();
    // If the map holds code 3 with SPS_OPFI_ATIVA and code 4 with another status, CHK[2] is ticked
    // and CHK[3] is cleared; a code that is absent from the map changes nothing.
    for (int n = 1; n <= 28; ++n) {
        const auto it = status.find(n);
        if (it != status.end())
            CHK[n - 1]->setChecked(it->second == SPS_OPFI_ATIVA);
    }
}

void FINANCEIRO_FRMCADASTRO_OPFI::BTSALVAR_Click()
{
    // A failed check ends the handler before anything is written, and the screen stays in its mode
    // with the ticks as they are.
    if (!consistir())
        return;
    // Every code from 1 to 28 gets an entry, true or false, whatever the filter shows. An unticked
    // box is thus passed on as an explicit false and not as a gap.
    std::map<int, bool> marcadas;
    for (int n = 1; n <= 28; ++n)
        marcadas[n] = CHK[n - 1]->isChecked();
    guardar(proc::GRAVAR_FINZTR_OPFI, QStringLiteral("GRAVAR_FINZTR_OPFI"), [&] { GRAVAR_FINZTR_OPFI(marcadas); });
    // Reuses the cancel path to leave the editing mode after the save call.
    BtCancelar_Click();
}

// Empties the grid and sets up its 27 columns again. Headings go into row 0, so data rows start at
// 1, a rule that GRIDDADOS_Click relies on.
void FINANCEIRO_FRMCADASTRO_OPFI::AJUSTAR_GRIDDADOS()
{
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        GRIDDADOS->limparDados();
        GRIDDADOS->definirColunas(27);
        for (int c = 0; c < 27; ++c) {
            GRIDDADOS->definirTexto(0, c, QString::fromUtf8(kColunas[c].titulo));
            GRIDDADOS->definirLarguraColuna(c, kColunas[c].largura);
            GRIDDADOS->definirAlinhamentoColuna(c, c == 0 ? ui::Grade::Alinhamento::CentroCentro
                                                          : ui::Grade::Alinhamento::EsquerdaCentro);
        }
    });
}

void FINANCEIRO_FRMCADASTRO_OPFI::CARREGAR_GRIDDADOS()
{
    guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        // Must come before the rows are added: it drops the previous result, which the new rows
        // would otherwise follow.
        AJUSTAR_GRIDDADOS();
        // The catalogue does the matching, from the typed text and the match mode chosen in the
        // search frame. The cells of each row have to come in the order of kColunas.
        GRIDDADOS->adicionarLinhas(listarCatalogo(FRAGRID->texto(), FRAGRID->casamento()));
    });
}

void FINANCEIRO_FRMCADASTRO_OPFI::TXTPESQUISA_Enter()
{
    if (TXTPESQUISA->text().isEmpty())
        return;
    CARREGAR_GRIDDADOS();
    FRACADASTRO->hide();
}

void FINANCEIRO_FRMCADASTRO_OPFI::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Row 0 holds the headings and a lower value means no row, so neither can be shown as an
    // operation.
    if (linha < 1)
        return;
    // Cell and label are paired by column index: column 0 goes to LBLOPFI, column 1 to
    // LBLOPERACAO_FINANCEIRA. The lookup gives a null pointer for an unregistered name and the
    // result is used directly, so a new column needs its label registered first.
    for (int c = 0; c < 27; ++c)
        detalhe.value(QString::fromLatin1(kColunas[c].rotulo))->setText(GRIDDADOS->texto(linha, c));
    // LBLSPS has no column of its own. It takes the first three characters of the status cell, so
    // a text such as "123-ABC" would show "123"; a shorter text is taken whole.
    detalhe.value(QStringLiteral("LBLSPS"))->setText(GRIDDADOS->texto(linha, 26).left(3));
    // The details tab is enabled and made current before the results tab is disabled. Disabling
    // the current tab first would make Qt choose another one by itself.
    TABGERAL->setTabEnabled(1, true);
    TABOPFI->show();
    for (int i = 0; i < 3; ++i)
        TABOPFI->setTabEnabled(i, true);
    TABOPFI->setCurrentIndex(0);
    TABGERAL->setCurrentIndex(1);
    // With the results closed, the user stays on the picked operation until MOSTRAR_OBJETOS sets
    // the tabs again.
    TABGERAL->setTabEnabled(2, false);
}

void abrirFinanceiroFrmCadastroOpfi(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_OPFI(sessao, pai);
    // The screen is allocated on the heap and Qt deletes it once it is closed, so the pointer must
    // not be used after that.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Puts the screen into its starting state before it is displayed; the constructor only builds
    // the widgets.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
