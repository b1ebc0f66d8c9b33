// The maintenance screen's controls and layout: the find, the state strip, the
// six pages and the buttons, and what each control runs.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The screen's values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// Settings under which the payment selector OPFI is built in the constructor: the expense side and
// the order repair profile. The function runs inside the initialiser list, so it must not depend
// on any member of the screen.
cadastros::ConfiguracaoSeletor seletorReparo()
{
    cadastros::ConfiguracaoSeletor c;
    c.lado = cadastros::Lado::Despesa;
    c.perfil = cadastros::PerfilSeletor::ReparoOcf;
    // Gives the operation list the name that ligar() also uses for that step, in
    // CMBOPERACAO_FINANCEIRA_Click, so the control and its guard entry stay paired.
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    // The selector does not arrange its own lists, because paginaReparo() places each of them in
    // the rows of the maintenance page. With its own layout as well, the same lists would be laid
    // out twice.
    c.layoutProprio = false;
    return c;
}

// The direct-purchase actions whose list row opens the order held.
bool acaoDaGrade(const QString &acao)
{
    // The match is on the whole text, accents and spacing included: "CD02- AUTORIZADA" has a space
    // only after the dash. If an entry of the action list is reworded, this text must follow, or a
    // click on the row does nothing.
    return acao == u"CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA" || acao == u"CD02- AUTORIZADA-FORMAR PREÇO";
}

// The step boxes of the strip, left to right.
constexpr std::array<const char *, 18> kCaixasEtapa = {
    "LBLMS_RECBTO",       "LBLMS_RMR",          "LBLMS_CTRLP_RMR",           "LBLMS_CTRLP_INSP",
    "LBLMS_TECNICO",      "LBLMS_STEC",         "LBLMS_CTRLQ",               "LBLMS_CTRLP_RME",
    "LBLMS_RME",          "LBLMS_EMBALAGEM_RME", "LBLMS_EMBALAGEM_EMBALAR",  "LBLMS_EMBALAGEM_ENVIARRME",
    "LBLMS_EXPEDICAO",    "LBLMS_NF_EMISSAO",   "LBLMS_NF_REGISTRO",         "LBLMS_NF_LIBERAR",
    "LBLMS_CTRLSAIDA_COL_ENTREGA", "LBLMS_NF_CTRLSAIDA"};
// The headings over the boxes: a heading spans the boxes of its stage.
struct TituloEtapa {
    const char *texto;
    // Number of grid columns the heading covers. montarTela() uses it both as the column span and
    // as the step to the next heading.
    int caixas;
};
// The spans must add up to the 18 boxes of kCaixasEtapa: 1+1+2+1+1+1+1+1+3+1+3+2 = 18. Adding a
// box without widening its heading shifts every heading to its right off its own boxes.
constexpr std::array<TituloEtapa, 12> kTitulosEtapa = {{{"RECBTO", 1},
                                                        {"RMR", 1},
                                                        {"CTRLP", 2},
                                                        {"TÉCNICO", 1},
                                                        {"S.TÉC", 1},
                                                        {"CTRLQ", 1},
                                                        {"CTRLP", 1},
                                                        {"RME", 1},
                                                        {"EMBALAGEM", 3},
                                                        {"EXPEDIÇÃO", 1},
                                                        {"NOTA FISCAL", 3},
                                                        {"CTRLSAIDA", 2}}};

// Paints a label's background through its palette, leaving the other colours of the palette as
// they were.
void fundo(QLabel *l, const QColor &cor)
{
    // A label does not fill its own background by default, so without this the Window colour set
    // below would not show.
    l->setAutoFillBackground(true);
    // Works on a copy, since the palette a widget returns cannot be changed in place; the colour
    // takes effect when the copy is set back.
    QPalette p = l->palette();
    p.setColor(QPalette::Window, cor);
    l->setPalette(p);
}

} // namespace

// Creates the controls in the initialiser list with the screen as their parent, so Qt destroys
// them with it. The layouts built later move them under their frames and pages. The body then
// makes the step boxes, lays out the screen and connects the signals, in that order.
FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER(const db::Sessao &sessao,
                                                                           const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', 233, sessao, pai),
      RazaoOrdem(this, QString()),
      PedidoFornecedor(this),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("OPÇÃO DE SELEÇÃO"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kCopiavel)),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE", QStringLiteral("INFORME O NUMERO E TECLE ENTER"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLMOSTRAR(kit::rotulo(this, "LBLMOSTRAR", kCopiavel)),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRAMOSTRA(kit::quadro(this, "FRAMOSTRA")),
      LBLMS{},
      LBLSTATUSARVENTIS(kit::rotulo(this, "LBLSTATUSARVENTIS", kCopiavel)),
      LBLSTATUSPARADO(kit::rotulo(this, "LBLSTATUSPARADO", kCopiavel)),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      FRAOCF(kit::quadro(this, "FRAOCF", QStringLiteral("ORDEM DE COMPRA - OCF"))),
      FRAPCFOR(kit::quadro(this, "FRAPCFOR", QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR"))),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"))),
      FRAREPARO(kit::quadro(this, "FRAREPARO")),
      FRAPRODUTOS(kit::quadro(this, "FRAPRODUTOS")),
      LBLNR_OCF(kit::rotulo(this, "LBLNR_OCF", kCopiavel)),
      LBLOCF(kit::rotulo(this, "LBLOCF", kCopiavel)),
      LBLDTVALOC(kit::rotulo(this, "LBLDTVALOC", kCopiavel)),
      LBLVALOROC(kit::rotulo(this, "LBLVALOROC", kCopiavel)),
      LBLVLOC_PRODUTO(kit::rotulo(this, "LBLVLOC_PRODUTO", kCopiavel)),
      LBLVLOC_TRANSPORTE(kit::rotulo(this, "LBLVLOC_TRANSPORTE", kCopiavel)),
      LBLVLOC_OUTROS(kit::rotulo(this, "LBLVLOC_OUTROS", kCopiavel)),
      LBLGRD(kit::rotulo(this, "LBLGRD", kCopiavel)),
      LBLGRUPO_DESPESA(kit::rotulo(this, "LBLGRUPO_DESPESA", kCopiavel)),
      LBLTPD(kit::rotulo(this, "LBLTPD", kCopiavel)),
      LBLNOME_DESPCOD(kit::rotulo(this, "LBLNOME_DESPCOD", kCopiavel)),
      LBLCCC(kit::rotulo(this, "LBLCCC", kCopiavel)),
      LBLCENTRO_CUSTO(kit::rotulo(this, "LBLCENTRO_CUSTO", kCopiavel)),
      LBLcGD(kit::rotulo(this, "LBLcGD", kCopiavel)),
      LBLGASTO(kit::rotulo(this, "LBLGASTO", kCopiavel)),
      LBLTIPO_OPFI(kit::rotulo(this, "LBLTIPO_OPFI", kCopiavel)),
      LBLFORMA_OPFI(kit::rotulo(this, "LBLFORMA_OPFI", kCopiavel)),
      LBLOPERACAO_FINANCEIRA(kit::rotulo(this, "LBLOPERACAO_FINANCEIRA", kCopiavel)),
      LBLTPAR(kit::rotulo(this, "LBLTPAR", kCopiavel)),
      LBLPRAZO_OPFI(kit::rotulo(this, "LBLPRAZO_OPFI", kCopiavel)),
      GRIDPCX(nomeado(new ui::Grade(this), "GRIDPCX")),
      LBLCLASSE(kit::rotulo(this, "LBLCLASSE", kCopiavel)),
      LBLTE(kit::rotulo(this, "LBLTE", kCopiavel)),
      CMBJUSTIFICATIVA(kit::lista(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(kit::caixa(this, "TXTJUSTIFICATIVA")),
      LBLMSGESTORNO(kit::legenda(
          this,
          QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO "
                         "CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O "
                         "ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS "
                         "TERMOS DE ESTORNO E TECLE ESTORNAR"),
          "LBLMSGESTORNO",
          kCopiavel)),
      CHKESTORNO(kit::marca(this, "CHKESTORNO", QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"))),
      OPFI(nomeado(new cadastros::SeletorOperacao(seletorReparo(), this), "OPFI")),
      MSKDTEMISSAO(kit::caixaMascara(this, "MSKDTEMISSAO")),
      FRAOPFI_VENCTO(kit::quadro(this, "FRAOPFI_VENCTO", QStringLiteral("----  DATA DE VENCIMENTO -----"))),
      MSKDT_VCTO(kit::caixaMascara(this, "MSKDT_VCTO")),
      FRAOPFI_PARCELA(kit::quadro(this, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"))),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(kit::rotulo(this, "LBLTOTALITEMS", kCopiavel)),
      LBLTOTALSUBITEMS(kit::rotulo(this, "LBLTOTALSUBITEMS", kCopiavel)),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("A&JUDA"))),
      BTCancelar(kit::botao(this, "BTCancelar", QStringLiteral("&Cancelar"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BtAlterar(kit::botao(this, "BtAlterar", QStringLiteral("ALTERAR"))),
      BTREIMPRIMIR(kit::botao(this, "BTREIMPRIMIR", QStringLiteral("Reimprimir"))),
      BTESTORNAR(kit::botao(this, "BTESTORNAR", QStringLiteral("Estornar"))),
      BTDIAS(kit::botao(this, "BTDIAS", QStringLiteral("DIAS"))),
      LBLENTRFORN(contexto)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("CENTRAL DE MANUTENÇÃO/ESTORNO/REIMPRESSAO -ORDEM DE COMPRA -OCF"));
    // LBLMS starts as null pointers and is filled here, one box for each name of kCaixasEtapa at
    // the same index. The two arrays must keep the same length and order, because index i is also
    // the box's column in the strip.
    for (size_t i = 0; i < LBLMS.size(); ++i) {
        LBLMS[i] = kit::rotulo(FRAMOSTRA, kCaixasEtapa[i], kCopiavel);
        // Keeps a box visible as a coloured cell even while it has no text; an empty label could
        // otherwise shrink to almost nothing.
        LBLMS[i]->setMinimumSize(28, 19);
        // Index 5 is LBLMS_STEC, the sixth box, which gets a paler red than the others. The test
        // goes by position, so inserting a name before it in kCaixasEtapa moves the paler colour
        // to another box.
        fundo(LBLMS[i], i == 5 ? QColor(255, 192, 192) : QColor(255, 128, 128));
    }
    fundo(LBLSTATUSARVENTIS, QColor(255, 255, 0));
    fundo(LBLSTATUSPARADO, QColor(255, 128, 0));
    // Must come after the loop above, since it adds the LBLMS boxes to the strip and a null
    // pointer there would leave the column empty.
    montarTela();
    ligar();
}

// Puts the controls made by the constructor into their frames, then stacks the frames, the tabs
// and the button row in the screen's body. The six page methods each return a widget that becomes
// a tab here.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::montarTela()
{
    // Ten digits reach 9999999999, beyond a 32-bit integer, so code that turns this text into a
    // number needs a 64-bit type.
    TXTNUMERO->setMaxLength(10);
    ui::filtros::somenteDigitos(TXTNUMERO);
    auto *controle = new QHBoxLayout(FRACONTROLE);
    controle->addWidget(CMBOPCAO);
    controle->addWidget(LBLMOSTRAR);
    controle->addWidget(TXTNUMERO, 1);
    // The action list stays in the screen's action row, above the frame.
    auto *opcao = new QVBoxLayout(FRAOPCAO);
    // Nests the number frame inside the option frame, with the help text beneath it; hiding
    // FRAOPCAO therefore hides both.
    opcao->addWidget(FRACONTROLE);
    opcao->addWidget(LBLAJUDA);
    CMBSEL->setMinimumWidth(360);

    // The strip is one grid of 18 columns: headings in row 0, step boxes in row 1 and the SPS line
    // in row 2. Sharing the grid is what keeps each heading over its boxes.
    auto *strip = new QGridLayout(FRAMOSTRA);
    strip->setHorizontalSpacing(2);
    int coluna = 0;
    for (const TituloEtapa &titulo : kTitulosEtapa) {
        // The headings hold accented letters such as É and Ç, so their bytes are read as UTF-8;
        // reading them as Latin-1 would garble them.
        auto *t = kit::legenda(FRAMOSTRA, QString::fromUtf8(titulo.texto));
        QFont f = t->font();
        // The small type keeps the headings from widening the narrow columns, which start from
        // boxes 28 pixels wide.
        f.setPointSizeF(6.5);
        t->setFont(f);
        strip->addWidget(t, 0, coluna, 1, titulo.caixas, Qt::AlignHCenter);
        // Moves to the first column after this heading. RECBTO takes column 0, RMR column 1 and
        // CTRLP columns 2 and 3, so TÉCNICO starts at 4; the last heading, CTRLSAIDA, covers 16
        // and 17.
        coluna += titulo.caixas;
    }
    // The 18 here, the length of LBLMS and the sum of the heading spans must change together.
    for (int i = 0; i < 18; ++i)
        strip->addWidget(LBLMS[static_cast<size_t>(i)], 1, i);
    auto *sps = new QHBoxLayout;
    sps->addWidget(kit::legenda(FRAMOSTRA, QStringLiteral("SPS")));
    sps->addWidget(LBLSTATUSARVENTIS, 3);
    sps->addWidget(LBLSTATUSPARADO, 1);
    // Spans the whole strip, so the two status labels share its width 3 to 1 without being tied to
    // the step columns.
    strip->addLayout(sps, 2, 0, 1, 18);

    // The order of these calls fixes the tab indexes, from 0 for Razão Social to 5 for Produto(s).
    // The tab widget takes ownership of each page it is given.
    TABGERAL->addTab(paginaRazao(), QStringLiteral("Razão Social"));
    TABGERAL->addTab(paginaOcf(), QStringLiteral("OCF"));
    TABGERAL->addTab(paginaPcfor(), QStringLiteral("PCFOR"));
    TABGERAL->addTab(paginaEstorno(), QStringLiteral("Estorno"));
    TABGERAL->addTab(paginaReparo(), QStringLiteral("Manutenção"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BTDIAS);
    // The stretch holds BTDIAS at the left edge and pushes the other buttons to the right.
    botoes->addStretch(1);
    for (QPushButton *b : {BtAlterar, BtSalvar, BTREIMPRIMIR, BTESTORNAR, BTCancelar, BTAJUDA, BtSair})
        botoes->addWidget(b);
    // The local variable hides the method of the same name as soon as it is declared, even within
    // its own initialiser, so the call needs this-> to reach the method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    // The result grid and the tabs both have stretch 1, so they divide the spare height evenly,
    // while the frames and the buttons keep their natural height.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(FRAMOSTRA);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    // The window of 12000 by 9000 twips.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// The page methods share one pattern: a plain widget receives the frame made by the constructor,
// and the layout moves that frame from the screen to the page. Each must run only once, as a frame
// can hold a single layout.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::paginaRazao()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(FRARAZAOSOCIAL);
    // This screen shows no contact.
    linhasEndereco(f);
    linhasFornecedor(f, nullptr, LBLCLASSE);
    (new QVBoxLayout(w))->addWidget(FRARAZAOSOCIAL);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::paginaOcf()
{
    auto *w = new QWidget(this);
    // The maintenance's own arrangement of the header: the viewer places it otherwise.
    auto *g = new QGridLayout(FRAOCF);
    // Places a caption and its value as one pair, where pair col uses grid columns col*2 and
    // col*2+1. For VALOR TOTAL R$, col 3 gives the caption column 6 and the value column 7, so
    // four pairs fill the 8 columns that the rows below span.
    auto par = [&](int l, int col, const char *legenda, QWidget *x) {
        g->addWidget(kit::legenda(FRAOCF, QString::fromUtf8(legenda)), l, col * 2);
        g->addWidget(x, l, col * 2 + 1);
    };
    par(0, 0, "NR OCF", LBLNR_OCF);
    par(0, 1, "OCF", LBLOCF);
    par(0, 2, "VALIDADE", LBLDTVALOC);
    par(1, 0, "PRODUTOS R$", LBLVLOC_PRODUTO);
    par(1, 1, "TRANSPORTE R$", LBLVLOC_TRANSPORTE);
    par(1, 2, "OUTROS R$", LBLVLOC_OUTROS);
    par(1, 3, "VALOR TOTAL R$", LBLVALOROC);
    par(2, 0, "TIPO PAGAMENTO", LBLTIPO_OPFI);
    par(2, 1, "FORMA PAGAMENTO", LBLFORMA_OPFI);
    par(2, 2, "PAGAMENTO", LBLOPERACAO_FINANCEIRA);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLTPAR);
    prazo->addWidget(LBLPRAZO_OPFI, 1);
    // Takes the value column of the fourth pair, 3*2+1 = 7, directly and not through par, since
    // these two labels have no caption and must share one cell.
    g->addLayout(prazo, 2, 7);

    auto *est = kit::quadro(FRAOCF, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"));
    auto *e = new QGridLayout(est);
    int c = 0;
    // Each caption covers two columns, starting at 0, 2, 4 and 6, because two value labels stand
    // under it in the next row.
    for (const char *t : {"GRUPO DE DESPESA", "TIPO DE DESPESA", "CENTRO DE CUSTO", "GASTO"})
        e->addWidget(kit::legenda(est, QString::fromUtf8(t)), 0, (c++) * 2, 1, 2);
    // The counter starts again for the values, which fill columns 0 to 7 one by one. Their order
    // in the list decides the caption they fall under: LBLCCC and LBLCENTRO_CUSTO get 4 and 5,
    // beneath CENTRO DE CUSTO.
    c = 0;
    for (QLabel *l : {LBLGRD, LBLGRUPO_DESPESA, LBLTPD, LBLNOME_DESPCOD, LBLCCC, LBLCENTRO_CUSTO, LBLcGD, LBLGASTO})
        e->addWidget(l, 1, c++);
    g->addWidget(est, 3, 0, 1, 8);
    g->addWidget(GRIDPCX, 4, 0, 1, 8);
    // Gives the extra height to the grid in row 4, so the header rows stay compact when the window
    // grows.
    g->setRowStretch(4, 1);
    (new QVBoxLayout(w))->addWidget(FRAOCF);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::paginaPcfor()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(FRAPCFOR);
    f->addRow(QStringLiteral("PCFOR"), LBLNRPCFOR);
    f->addRow(QStringLiteral("TIPO DE COMPRA"), LBLTIPOCOMPRA);
    // Two labels share the field side of one form row, with the second taking the spare width.
    auto *te = new QHBoxLayout;
    te->addWidget(LBLTE);
    te->addWidget(LBLTIPODEESTOQUE, 1);
    f->addRow(QStringLiteral("TIPO DE ESTOQUE"), te);
    f->addRow(QStringLiteral("EMITIDO  POR -DATA HORA"), LBLPCFOR_EMITOPOR);
    f->addRow(quadroPedido(FRAPCFOR, QStringLiteral("OBSERVAÇÕES DO PEDIDO")));
    (new QVBoxLayout(w))->addWidget(FRAPCFOR);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::paginaEstorno()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(FRAESTORNAR);
    f->addRow(QStringLiteral("MOTIVO"), CMBJUSTIFICATIVA);
    // The limit counts characters as typed; the filter below deals with capitals and does not
    // replace it.
    TXTJUSTIFICATIVA->setMaxLength(255);
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    f->addRow(QStringLiteral("JUSTIFICATIVA"), TXTJUSTIFICATIVA);
    // The warning is one long line without breaks; unwrapped, it would force the page to the full
    // width of the text.
    LBLMSGESTORNO->setWordWrap(true);
    f->addRow(LBLMSGESTORNO);
    f->addRow(CHKESTORNO);
    // A reason is picked from the list, never typed.
    ui::eventos::semDigitacao(CMBJUSTIFICATIVA);
    (new QVBoxLayout(w))->addWidget(FRAESTORNAR);
    return w;
}

// Places the selector's own lists among this screen's date boxes. The lists change parent but
// remain the selector's members, so its chain from type to operation keeps driving them.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::paginaReparo()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(FRAREPARO);
    f->addRow(QStringLiteral("TIPO PAGAMENTO"), OPFI->CMBTIPO_OPFI);
    f->addRow(QStringLiteral("FORMA PAGAMENTO"), OPFI->CMBFORMA_OPFI);
    f->addRow(QStringLiteral("PAGAMENTO"), OPFI->CMBOPFI);
    f->addRow(QStringLiteral("DATA DE EMISSÃO DA NOTA"), MSKDTEMISSAO);
    (new QHBoxLayout(FRAOPFI_VENCTO))->addWidget(MSKDT_VCTO);
    // This frame and the instalment frame below are alternatives: tipoEscolhido() hides one and
    // shows the other according to the payment type.
    f->addRow(FRAOPFI_VENCTO);
    auto *parc = new QFormLayout(FRAOPFI_PARCELA);
    // Placing both lists inside FRAOPFI_PARCELA makes them appear and disappear with that frame.
    parc->addRow(QStringLiteral("PARCELAS"), OPFI->CMBPARCELA);
    parc->addRow(QStringLiteral("PRAZO"), OPFI->CMBPRAZO_OPFI);
    f->addRow(FRAOPFI_PARCELA);
    // The lists now live in the frames of this page, so only the selector's empty holder is
    // hidden. The object must stay alive, since its signals and its choice are still used.
    OPFI->hide();
    (new QVBoxLayout(w))->addWidget(FRAREPARO);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::paginaProdutos()
{
    auto *w = new QWidget(this);
    // Hands over the frame, the two total labels and the grid to be arranged; this page adds only
    // the wrapper widget that becomes the tab.
    montarItens(FRAPRODUTOS, LBLTOTALITEMS, LBLTOTALSUBITEMS, GRIDRELDADOS);
    (new QVBoxLayout(w))->addWidget(FRAPRODUTOS);
    return w;
}

// Connects each control to its handler through guardar, which receives a tag, a procedure name and
// the work to run. A new handler should take the same route, so that a failure in it is reported
// under its own tag.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::ligar()
{
    // Builds a slot that runs f under the given tag and name. The strings and f are captured by
    // value because the slot runs long after this call has returned. It takes no arguments, so Qt
    // drops those the signal carries, such as an index or a checked state.
    auto guardado = [this](const char *etiqueta, const char *nome, std::function<void()> f) {
        const QString t = QString::fromLatin1(etiqueta), n = QString::fromLatin1(nome);
        return [this, t, n, f] { guardar(t, n, f); };
    };
    // The activated signal comes only from a choice by the user, so filling the list or setting
    // its index in code does not run the handler.
    connect(CMBOPCAO, &QComboBox::activated, this,
            guardado("F-0233-00006", "CMBOPCAO_Click", [this] { CMBOPCAO_Click(); }));
    ui::eventos::regraTecla(TXTNUMERO, [this](QKeyEvent *k) {
        // Code 13 is Enter. The rule returns false for other keys and true once Enter has run the
        // search.
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        guardar(QStringLiteral("F-0233-00015"), QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
        return true;
    });
    // The clicked signal, unlike toggled, is not sent when code sets the mark, so clearing the box
    // from the program does not run the handler.
    connect(CHKESTORNO, &QCheckBox::clicked, this,
            guardado("F-0233-00003", "CHKESTORNO_Click", [this] { CHKESTORNO_Click(); }));
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this,
            guardado("F-0233-00004", "CMBJUSTIFICATIVA_Click", [this] { CMBJUSTIFICATIVA_Click(); }));
    connect(BTESTORNAR, &QPushButton::clicked, this,
            guardado("F-0233-00044", "BTESTORNAR_Click", [this] { BTESTORNAR_Click(); }));
    connect(BTREIMPRIMIR, &QPushButton::clicked, this,
            guardado("F-0233-00002", "BTREIMPRIMIR_Click", [this] { BTREIMPRIMIR_Click(); }));
    connect(BTDIAS, &QPushButton::clicked, this,
            guardado("F-0233-00046", "BTDIAS_Click", [this] { BTDIAS_Click(); }));
    connect(BTAJUDA, &QPushButton::clicked, this, guardado("F-0233-00100", "BTAJUDA_Click ", [] {}));
    // Clicking a row restarts the screen in SEL mode only under the two actions accepted by
    // acaoDaGrade(); under another action the click has no effect. The action is read at the time
    // of the click, not when the signal is connected.
    connect(GRIDDADOS, &ui::Grade::cellClicked, this, guardado("F-0233-00014", "GRIDDADOS_Click", [this] {
                if (acaoDaGrade(CMBSEL->currentText()))
                    reiniciarEm(ui::modo::SEL);
            }));
    // This button and the three below take their tags from ui::proc, not from literals of this
    // screen.
    connect(BTCancelar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), [this] { BtCancelar_Click(); });
    });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); }); });
    connect(BtAlterar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtAlterar_Click, QStringLiteral("BtAlterar_Click"), [this] { BtAlterar_Click(); });
    });
    connect(BtSalvar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BTSALVAR_Click, QStringLiteral("BtSalvar_Click"), [this] { BtSalvar_Click(); });
    });
    // The selector hands each step of its chain to this function, so the work runs under this
    // screen's tags. The body must be run here, through guardar, or the step would not happen.
    OPFI->definirGuarda([this](cadastros::SeletorOperacao::Etapa etapa, const std::function<void()> &corpo) {
        using E = cadastros::SeletorOperacao::Etapa;
        // The last value serves the stage not named in the tests, the term list. A stage added to
        // the enumeration would also fall there, so it needs its own test both here and in the
        // name below.
        const char *etiqueta = etapa == E::Tipo       ? "F-0233-00039"
                               : etapa == E::Forma    ? "F-0233-00040"
                               : etapa == E::Operacao ? "F-0233-00041"
                               : etapa == E::Parcela  ? "F-0233-00042"
                                                      : "F-0233-00045";
        const char *nome = etapa == E::Tipo       ? "CMBTIPO_OPFI_Click"
                           : etapa == E::Forma    ? "CMBFORMA_OPFI_Click"
                           : etapa == E::Operacao ? "CMBOPERACAO_FINANCEIRA_Click"
                           : etapa == E::Parcela  ? "CMBPARCELA_Click"
                                                  : "CMBPRAZO_OPFI_Click";
        guardar(QString::fromLatin1(etiqueta), QString::fromLatin1(nome), corpo);
    });
    // Sets tipoNovo_, without which escolhaMudou() ignores the choices reported by the connection
    // below.
    connect(OPFI, &cadastros::SeletorOperacao::tipoEscolhido, this, [this](qint32 t) { tipoEscolhido(t); });
    connect(OPFI, &cadastros::SeletorOperacao::escolhaMudou, this, [this] { escolhaMudou(); });
    // Runs after the chain has taken the form.
    connect(OPFI->CMBFORMA_OPFI, &QComboBox::activated, this,
            guardado("F-0233-00040", "CMBFORMA_OPFI_Click", [this] { formaEscolhida(); }));
}

} // namespace arv::compras
