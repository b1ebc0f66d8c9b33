/*
 * Builds and runs two control panels over trade bills, financial operations and expense payment
 * forecast, as one class with a variant. The constructor creates the widgets, montar arranges them
 * and ligar connects them; iniciar must follow to put the screen in its first mode. LBLPROCESSO
 * holds that mode, which decides what the lists offer and which frames and buttons show. A search
 * passes the checks, turns the filters into a FiltroPainel, runs it through carregarPainel and
 * copies rows and totals to the screen. Widgets belonging only to the other variant are null, so
 * shared code tests operacao() or the pointer first.
 */
#include "finance/postings/panels/painel_duplicatas.h"

#include "core/db/aviso.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"
#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "parties/filtro_parte.h"
#include "finance/postings/panels/paineis_dados.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::lancamentos {

using paineis::kTituloAtencao;
using ui::nomeado;
namespace kit = ui::kit;

namespace {

namespace modo = ui::modo;
using C = paineis::ColunaPainel;

// Procedure numbers of the panels' handlers in their error tags.
namespace proc {
// Each number travels to guardar or etiqueta with its handler, so a new handler needs its own
// constant here and the matching name where it is connected.
inline constexpr int CMBFILTRO_Click = 13;
inline constexpr int CMBDATA_Click = 14;
inline constexpr int MSKDATAINICIO_LostFocus = 15;
inline constexpr int MSKDATAFIM_LostFocus = 16;
inline constexpr int BTPESQUISAR_Click = 17;
inline constexpr int CMBORDENAR_Click = 18;
inline constexpr int CONSISTE_TEMPO = 19;
inline constexpr int LBLFIM_Click = 20;
inline constexpr int TXTDOCFISCAL_KeyPress = 21;
inline constexpr int CMBTIPORAZAO_Click = 23;
inline constexpr int CMBRAZAOSOCIAL_Click = 24;
inline constexpr int LBLRAZAOSOCIAL_Click = 25;
inline constexpr int LBLTIPORS_Click = 26;
inline constexpr int CARREGAR_GRIDDUPLICATA = 27;
inline constexpr int AJUSTAR_GRIDDUPLICATA = 28;
inline constexpr int MSKDATAINICIO_KeyPress = 29;
// First of a run: ligar adds 0 to 6 to it, one for each button that opens another screen, from
// BtChDevol at 30 to BTCTACARTAO at 36. A further constant must start at 37 or its tag would
// collide with one of these.
inline constexpr int OUTRA_TELA = 30;
} // namespace proc

// Heading of one grid column; AJUSTAR_GRIDDUPLICATA copies these into the grid's own heading type
// before each load.
struct ColunaGrade {
    QStringView titulo;
    int largura;
    ui::Grade::Alinhamento alinhamento;
};

using A = ui::Grade::Alinhamento;
// The position in this table is the column number, so the entries must follow the enum of
// ColunaPainel, and so must the cells of each DuplicataPainel. The compiler refuses more than the
// sixteen entries TOTAL allows, but accepts fewer and fills the rest with empty titles of width 0,
// so a column added to the enum needs its line here as well.
constexpr ColunaGrade kColunas[C::TOTAL] = {
    {u"DUPLICATA", 1000, A::CentroCentro},       {u"PARCELA", 900, A::EsquerdaCentro},
    {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro},  {u"VENCTO", 1200, A::EsquerdaCentro},
    {u"VL.DUPLICATAMO", 1500, A::EsquerdaCentro}, {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
    {u"CFMO", 800, A::CentroCentro},             {u"VL.DUPLICATA", 1500, A::EsquerdaCentro},
    {u"NOTA FISCAL / DATA", 2000, A::EsquerdaCentro}, {u"TIPO PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro}, {u"PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"DOCUMENTO", 4000, A::EsquerdaCentro},     {u"DATA PGTO", 1500, A::EsquerdaCentro},
    {u"VALOR PGTO", 1500, A::EsquerdaCentro},    {u"STATUS", 2500, A::EsquerdaCentro},
};

// Help text for the opening face of the operation panel, one wrapped label per entry. The leading
// numbers are part of the text and no code reads them.
const QStringList kAjudaOperacao = {
    QStringLiteral("1-BOLETO BANCARIO -PERMITE CONTROLAR TODAS AS AÇOES REFERENTE A ESTA OPERAÇÃO FINANCEIRA "),
    QStringLiteral("2-CHEQUE -PERMITE O CONTROLE DOS CHEQUES EMITIDOS E CHEQUE RECEBIDOS"),
    QStringLiteral("3-CARTÃO DE CREDITO -PERMITE O CONTROLE DO USO DO CARTAO DE CREDITO "),
    QStringLiteral("4-CONTA CARTÃO -PERMITE O CONTROLE DA CONTA CARTAO -RECEBIMENTOS VIA CARTAO"),
    QStringLiteral("5-ACERTO -PERMITE O CONTROLE DE ACERTO DE OPERAÇOES FINANCEIRAS DENTRO DO SISTEMA ARVENTIS"),
    QStringLiteral("6-CONTA CORRENTE -PERMITE O CONTROLE DAS OPERAÇOES DE CONTA CORRENTE"),
};

// The same for the forecast panel; montar picks one of the two lists by variant.
const QStringList kAjudaPrevisao = {
    QStringLiteral("1-PLANILHA FATURA-PERMITE ENVIAR AO CLIENTE UM LOTE DE ARQUIVOS CONTENDO AS FATURAS  COM AS "
                   "DATAS DE VENCIMENTO "),
    QStringLiteral("2-PREVISAO DO CLIENTE - O DEPARTAMENTO FINANCEIRO DO CLIENTE ,ATRAVES DESTA PLANILHA RETORNA "
                   "COM AS DATAS PROGRAMADAS PARA O PAGAMENTO"),
    QStringLiteral("3-INFORMAÇÃO DA PLANILHA DO CLIENTE -AO  RECEBER A PLANILHA E LANÇAR NO SISTEMA O SISTEMA "
                   "ATUALIZA OS STATUS DA FATURA"),
    QStringLiteral("790-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO "),
    QStringLiteral("791-FINANCEIRO TITULO EMITIDO -AGUARDA CONFIRMAÇÃO- PAGAMENTO"),
    QStringLiteral("792-FINANCEIRO TITULO EMITIDO -AGUARDA POSIÇÃO DE CLIENTE DA DATA AGENDADA"),
    QStringLiteral("793-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO -CONFIRMADO -DATA AGENDADA"),
    QStringLiteral("794-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO -CONFIRMADO -DATA VCTO"),
};

// Keeps a widget only in the variant that has it. The argument is evaluated before the call, so
// the widget is always built, with the panel as its parent; deleting it takes it out of the
// parent's children again, and the member becomes null. Code reached by both variants must
// therefore test the pointer or operacao() before using such a member.
template <typename T> T *so(bool tem, T *w)
{
    if (!tem) {
        delete w;
        return nullptr;
    }
    return w;
}

// Room for the longest number the panels' boxes take (eleven digits, or a value of tens of
// millions with its points and comma), inside the frame the style draws round a box.
int larguraDeNumero(const QLineEdit &caixa)
{
    // The width is measured with the box's own font, on thirteen zeros: 99.999.999,99 has exactly
    // thirteen characters, and eleven plain digits fit as well. Call it once the font is settled,
    // because the result does not follow a later change.
    const QFontMetrics fm = caixa.fontMetrics();
    const QMargins m = caixa.textMargins();
    // The line edit keeps a small margin on each side of its text, and the cursor needs its pixel.
    const int texto = fm.horizontalAdvance(QString(13, u'0')) + m.left() + m.right() + 2 * 2 + 1;
    // The style needs the box's state and frame width to tell how much it adds round the text.
    // Setting only the text width as the minimum would let the frame eat into the last digit.
    QStyleOptionFrame opcao;
    opcao.initFrom(&caixa);
    opcao.lineWidth = caixa.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &caixa);
    return caixa.style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(texto, fm.height()), &caixa).width();
}

// The forecast panel writes its date captions in capitals.
ui::BlocoDatas::Opcoes opcoesDatas(PainelDuplicatas::Variante v)
{
    // Runs while the BlocoDatas base is being constructed, before the member variante has a value;
    // that is why the variant arrives as an argument. The kinds of date are the same for both
    // panels and only the captions differ.
    ui::BlocoDatas::Opcoes o{.tipos = ui::BlocoDatas::Tipos::DiaMesPeriodo, .anoEPeriodo = true};
    if (v == PainelDuplicatas::Variante::Previsao) {
        o.filtrar = QStringLiteral("FILTRAR POR DATA");
        o.sel = QStringLiteral("OPÇÃO DE FILTRO");
    }
    return o;
}

// A message of the panels: its title, its icon, OK.
void avisar(const QString &texto, const QString &titulo, db::Aviso::Icone icone, QWidget *pai)
{
    ui::mostrarAviso(db::Aviso{texto, titulo, icone}, pai);
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order written here.
// PAINEL is built from LBLFORMULARIO, so the class must declare LBLFORMULARIO first. The two bases
// come before every member, which is why opcoesDatas receives v and not variante.
PainelDuplicatas::PainelDuplicatas(Variante v, qint32 cfs, const db::Sessao &sessao, const QString &moedaPadrao,
                                   QWidget *pai)
    : ui::Tela(u'F', cfs, sessao, pai),
      ui::BlocoDatas(this, opcoesDatas(v)),
      variante(v),
      LBLFORMULARIO(v == Variante::Operacao ? QStringLiteral("CTRL OPFI") : QStringLiteral("Prev Pag -DESPESA")),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRADADOS(kit::quadro(this, "FRADADOS",
                           v == Variante::Operacao ? QStringLiteral("OPERAÇÃO FINANCEIRA")
                                                   : QStringLiteral("PREVISAO DE PAGAMENTO"))),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      PAINEL(partes::criarFiltroParte(sessao, LBLFORMULARIO, this)),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtImp(kit::botao(this, "BtImp", QStringLiteral("Im&primir"))),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      TXTDOCFISCAL(kit::caixa(this, "TXTDOCFISCAL")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      CMBRELATORIO(so(v == Variante::Operacao, kit::lista(this, "CMBRELATORIO"))),
      OPTANALITICO(so(v == Variante::Operacao,
                      kit::opcao(this, "OPTANALITICO", QStringLiteral("Analitico")))),
      OPTSINTETICO(so(v == Variante::Operacao,
                      kit::opcao(this, "OPTSINTETICO", QStringLiteral("Sintetico")))),
      CMBGRID(so(v == Variante::Operacao, kit::lista(this, "CMBGRID"))),
      FRATOTAL(so(v == Variante::Operacao, kit::quadro(this, "FRATOTAL"))),
      LBLTOTAL(so(v == Variante::Operacao, kit::rotulo(this, "LBLTOTAL"))),
      LBLABERTO(so(v == Variante::Operacao, kit::rotulo(this, "LBLABERTO"))),
      LBLPAGO(so(v == Variante::Operacao, kit::rotulo(this, "LBLPAGO"))),
      BTCTACARTAO(so(v == Variante::Operacao, kit::botao(this, "BTCTACARTAO", QStringLiteral("ContaCartao")))),
      BTCARTAO(so(v == Variante::Operacao, kit::botao(this, "BTCARTAO", QStringLiteral("Cartao Credito")))),
      BtChDevol(so(v == Variante::Operacao, kit::botao(this, "BtChDevol", QStringLiteral("&Cheque ")))),
      BTCAMBIO(so(v == Variante::Operacao, kit::botao(this, "BTCAMBIO", QStringLiteral("CAMBIO")))),
      BTACERTO(so(v == Variante::Operacao, kit::botao(this, "BTACERTO", QStringLiteral("ACERTO")))),
      BtBoleto(so(v == Variante::Operacao, kit::botao(this, "BtBoleto", QStringLiteral("Boleto")))),
      BTRELATORIOS(so(v == Variante::Operacao, kit::botao(this, "BTRELATORIOS", QStringLiteral("Relatorios OPFI")))),
      FRADUPLICATA(so(v == Variante::Previsao, kit::quadro(this, "FRADUPLICATA"))),
      TXTDUPLICATA(so(v == Variante::Previsao, kit::caixa(this, "TXTDUPLICATA"))),
      TXTVALORDUPLICATA(so(v == Variante::Previsao, kit::caixa(this, "TXTVALORDUPLICATA"))),
      TXTOCF(so(v == Variante::Previsao, kit::caixa(this, "TXTOCF"))),
      TXTNRCHEQUE(so(v == Variante::Previsao, kit::caixa(this, "TXTNRCHEQUE"))),
      LBLMITG(so(v == Variante::Previsao, kit::legenda(this, QStringLiteral("ITG"), "LBLMITG"))),
      LBLITG(so(v == Variante::Previsao, kit::rotulo(this, "LBLITG"))),
      BTAJUSTAR(so(v == Variante::Previsao, kit::botao(this, "BTAJUSTAR", QStringLiteral("Ajustar Duplicata")))),
      moedaPadrao_(moedaPadrao)
{
    setWindowTitle(operacao() ? QStringLiteral("CONTROLE DE RECEITA E DESPESA  ATRAVES DA OPERAÇÃO FINANCEIRA")
                              : QStringLiteral("Prev Pag - DESPESAS -Previsão de Pagamento de despesas a Fornecedores"));
    // The size is given in twips, 1440 to the inch: at 96 dots per inch, 12000 by 9000 is 800 by
    // 600 pixels. The layouts may still ask for more.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // The layout comes first: it moves widgets between frames and sets the input rules, and only
    // then are the signals connected. Neither step chooses a mode; that waits for iniciar.
    montar();
    ligar();
}

// Fixes the variant and the screen number handed to ui::Tela. The default currency is kept for the
// screens this panel opens: card account, settlement and exchange.
FINANCEIRO_FRMOPERACAO_FINANCEIRA::FINANCEIRO_FRMOPERACAO_FINANCEIRA(const db::Sessao &sessao,
                                                                     const QString &moedaPadrao, QWidget *pai)
    : PainelDuplicatas(Variante::Operacao, 512, sessao, moedaPadrao, pai)
{
}

// Passes an empty currency because the only other screen this variant opens, the payables
// adjustment, takes none.
FINANCEIRO_FRMPREVISAOPAG_DESPESA::FINANCEIRO_FRMPREVISAOPAG_DESPESA(const db::Sessao &sessao, QWidget *pai)
    : PainelDuplicatas(Variante::Previsao, 510, sessao, QString(), pai)
{
}

// ---- Layout ---------------------------------------------------------------------------

void PainelDuplicatas::montar()
{
    // Option frame: the action list and the hint.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->setContentsMargins(6, 4, 6, 4);
    // CMBSEL was taken out of the base's action line above, since a widget can sit in only one
    // layout at a time.
    opcao->addWidget(CMBSEL);
    opcao->addWidget(LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);
    // A label does not paint its own background by default; without this the cyan set in the
    // palette would not show.
    LBLAJUDA->setAutoFillBackground(true);
    QPalette ciano = LBLAJUDA->palette();
    ciano.setColor(QPalette::Window, QColor(0, 255, 255));
    LBLAJUDA->setPalette(ciano);
    QFont dez = LBLAJUDA->font();
    dez.setPointSize(10);
    LBLAJUDA->setFont(dez);

    // The help list of the opening face.
    auto *ajuda = new QVBoxLayout(FRADADOS);
    // Both lists have the same type, so the choice yields a reference to one of them and nothing
    // is copied. The text wraps, as several entries are longer than the window is wide.
    for (const QString &linha : operacao() ? kAjudaOperacao : kAjudaPrevisao) {
        ajuda->addWidget(kit::legenda(FRADADOS, linha, nullptr, {.quebra = true}));
    }
    ajuda->addStretch(1);

    // Date block, its boxes hidden.
    QGridLayout *datas = montarBlocoDatas();
    esconderCaixasData();
    tabDatasApos(PAINEL); // from the party filter on to the dates
    // CMBPB and CMBANO belong to the date block but are placed here, in the grid montarBlocoDatas
    // returned, with the search buttons in the row below them. A change to the rows the block
    // itself uses must keep 5 to 7 free.
    datas->addWidget(CMBPB, 5, 0);
    datas->addWidget(CMBANO, 5, 1);
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(BTPESQUISAR);
    acoes->addWidget(BtImp);
    datas->addLayout(acoes, 6, 0, 1, 2);
    // Row 7 stays empty and takes the spare height, which keeps the rows above it close together.
    datas->setRowStretch(7, 1);

    // The search frame: party, dates, order and the panel's own boxes, in three columns of
    // about one height, so that the bills found keep most of the screen. Under the party
    // (whose column is the wide one) go the boxes of one bill or document.
    auto *pesquisa = new QGridLayout(FRAPESQUISA);
    pesquisa->addWidget(PAINEL, 0, 0);
    // The dates and the side column span three rows: row 0 stands beside the party, row 1 beside
    // the boxes of one bill or document, and row 2 holds nothing in the party's column, so it can
    // take the spare height.
    pesquisa->addWidget(FRADATAS, 0, 1, 3, 1);
    auto *lado = new QVBoxLayout;
    if (operacao()) {
        auto *rel = kit::quadro(this, "FRAOPCAO_CSTA_REL");
        auto *g = new QGridLayout(rel);
        g->addWidget(kit::legenda(rel, QStringLiteral("Ordenar Por")), 0, 0);
        g->addWidget(CMBORDENAR, 0, 1);
        g->addWidget(kit::legenda(rel, QStringLiteral("Relatorio .:"), "LBLMRELATORIO"), 1, 0);
        g->addWidget(CMBRELATORIO, 1, 1);
        // A combo box has a line edit only after setEditable(true); before that lineEdit() returns
        // null. The order of this call and the ones on the line edit therefore matters, here and
        // for CMBGRID below.
        CMBRELATORIO->setEditable(true);
        // A choice that is not stored: room for the longest one offered.
        CMBRELATORIO->lineEdit()->setMaxLength(15);
        g->addWidget(OPTANALITICO, 2, 0);
        g->addWidget(OPTSINTETICO, 2, 1);
        g->addWidget(kit::legenda(rel, QStringLiteral("Grid Sel"), "LBLGRIDSEL"), 3, 0);
        g->addWidget(CMBGRID, 3, 1);
        CMBGRID->setEditable(true);
        CMBGRID->lineEdit()->setMaxLength(15);
        auto *doc = kit::quadro(this, "FRADOC_PROPRIO", QStringLiteral("Documento Fiscal Proprio"));
        (new QHBoxLayout(doc))->addWidget(TXTDOCFISCAL);
        pesquisa->addWidget(doc, 1, 0);
        lado->addWidget(rel);
    } else {
        auto *ordenar = kit::quadro(this, "FRAORDERNAR", QStringLiteral("ORDENAR POR"));
        // The count of the bills found shows under the order once there is one, so that it
        // widens nothing when it comes.
        auto *g = new QGridLayout(ordenar);
        // The order list spans all three columns, while the count's caption and number take the
        // first two. The third is empty and stretches, so the number stays next to its caption.
        g->addWidget(CMBORDENAR, 0, 0, 1, 3);
        g->addWidget(LBLMITG, 1, 0);
        g->addWidget(LBLITG, 1, 1);
        g->setColumnStretch(2, 1);
        auto *doc = kit::quadro(this, "FRADOCUMENTOFISCAL", QStringLiteral("DOCUMENTO FISCAL"));
        (new QHBoxLayout(doc))->addWidget(TXTDOCFISCAL);
        auto *dup = new QGridLayout(FRADUPLICATA);
        dup->addWidget(kit::legenda(FRADUPLICATA, QStringLiteral("NUMERO DUPLICATA"), "LBLMNUMERO"), 0, 0);
        dup->addWidget(TXTDUPLICATA, 0, 1);
        dup->addWidget(kit::legenda(FRADUPLICATA, QStringLiteral("VALOR "), "LBLMVALOR"), 1, 0);
        dup->addWidget(TXTVALORDUPLICATA, 1, 1);
        auto *ocf = kit::quadro(this, "FRAORDEMCPRA");
        auto *o = new QHBoxLayout(ocf);
        o->addWidget(kit::legenda(ocf, QStringLiteral("OCF .:")));
        o->addWidget(TXTOCF);
        auto *chq = kit::quadro(this, "FRACONTROLE");
        auto *c = new QHBoxLayout(chq);
        c->addWidget(kit::legenda(chq, QStringLiteral("NR CHEQUE .:")));
        c->addWidget(TXTNRCHEQUE);
        // The two single boxes as tall together as the bill's two rows beside them.
        for (QHBoxLayout *l : {o, c})
            l->setContentsMargins(6, 2, 6, 2);
        auto *numeros = new QVBoxLayout;
        numeros->addWidget(ocf);
        numeros->addWidget(chq);
        auto *titulo = new QHBoxLayout;
        titulo->addWidget(FRADUPLICATA);
        titulo->addLayout(numeros);
        pesquisa->addLayout(titulo, 1, 0);
        lado->addWidget(ordenar);
        lado->addWidget(doc);
        // Hidden until a search has listed its bills completely; AJUSTAR_GRIDDUPLICATA hides them
        // again at the start of each load.
        LBLMITG->hide();
        LBLITG->hide();
    }
    lado->addStretch(1);
    pesquisa->addLayout(lado, 0, 2, 3, 1);
    // What a column does not fill stays beneath it, not between its rows.
    pesquisa->setRowStretch(2, 1);
    pesquisa->setColumnStretch(0, 1);
    // The filters take what they need; the bills found take the rest.
    FRAPESQUISA->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // In the operation panel four of these five pointers are null, hence the test. The same
    // applies to the loop that turns typed letters into capitals.
    for (QLineEdit *t : {TXTDUPLICATA, TXTVALORDUPLICATA, TXTOCF, TXTNRCHEQUE, TXTDOCFISCAL})
        if (t)
            t->setMinimumWidth(larguraDeNumero(*t));
    // The lists are still empty at this point and CARREGAR_COMBO fills them later, so their width
    // cannot come from their contents. Thirteen characters hold the longest entries given to them
    // there, such as NR DUPLICATA and DATA EMISSÃO with twelve.
    for (QComboBox *c : {CMBFILTRO, CMBDATA, CMBORDENAR})
        c->setMinimumContentsLength(13);
    // Beside the dates and the order the name list must stay narrower than elsewhere, or the
    // panel outgrows a 1024-pixel screen; its open list still widens to the longest name, and
    // a name once chosen is shown whole in its place.
    PAINEL->CMBRAZAOSOCIAL->setMinimumContentsLength(28);
    // The party chosen shows by its name alone, with no hint of its own: a click on
    // it starts the choice again.
    PAINEL->LBLTIPORAZAO->hide();

    // The result beneath the search, with the panel's summary; the bill number stays in
    // view when the list scrolls sideways.
    GRIDDADOS->fixarPrimeiraColuna();
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    resultado->setContentsMargins(2, 2, 2, 2);
    resultado->addWidget(GRIDDADOS, 1);
    if (operacao()) {
        auto *t = new QHBoxLayout(FRATOTAL);
        t->setContentsMargins(9, 2, 9, 2);
        t->addWidget(kit::legenda(FRATOTAL, QStringLiteral("TOTAL DEBITO R$"), "LBL"));
        t->addWidget(LBLTOTAL);
        t->addSpacing(20);
        t->addWidget(kit::legenda(FRATOTAL, QStringLiteral("ABERTO"), "LBL"));
        t->addWidget(LBLABERTO);
        t->addSpacing(20);
        t->addWidget(kit::legenda(FRATOTAL, QStringLiteral("PAGO"), "LBL"));
        t->addWidget(LBLPAGO);
        t->addStretch(1);
        resultado->addWidget(FRATOTAL);
        // Hidden until a search has complete totals to show.
        FRATOTAL->hide();
    }
    // The page stacks the filters over the result. The result frame has the stretch factor, so it
    // gets the free height when visible; with it hidden, the trailing stretch takes that height
    // instead.
    auto *pagina = new QWidget(this);
    auto *pv = new QVBoxLayout(pagina);
    pv->setContentsMargins(4, 4, 4, 4);
    pv->addWidget(FRAPESQUISA);
    pv->addWidget(FRARESULTADO, 1);
    pv->addStretch(0); // keeps the filters at the top while no result is shown
    TABGERAL->addTab(pagina, QStringLiteral("Pesquisar"));

    // Buttons of the other screens, and the frame's own.
    auto *outras = new QHBoxLayout;
    if (operacao()) {
        for (QPushButton *b : {BTCTACARTAO, BTCARTAO, BtChDevol, BTCAMBIO, BTACERTO, BtBoleto, BTRELATORIOS})
            outras->addWidget(b);
    } else {
        outras->addWidget(BTAJUSTAR);
    }
    outras->addStretch(1);
    for (QPushButton *b : {BTAJUDA, BTCANCELAR, BTSAIR})
        outras->addWidget(b);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    // The help frame and the tabs share the same place: MOSTRAR_OBJETOS shows one in the opening
    // mode and the other in the search mode, so equal stretch factors never split the height
    // between them.
    corpo->addWidget(FRADADOS, 1);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(outras);

    // Input rules: lists only picked, typed letters in capitals, numbers as digits.
    for (QComboBox *c : {CMBSEL, CMBFILTRO, CMBDATA, CMBPB, CMBANO, PAINEL->CMBTIPORAZAO})
        ui::eventos::semDigitacao(c);
    for (QLineEdit *t : {TXTDOCFISCAL, TXTDUPLICATA, TXTVALORDUPLICATA, TXTOCF, TXTNRCHEQUE})
        if (t)
            ui::filtros::maiusculas(t);
    // A key typed in a list reaches the list, which hands it to its line box past
    // that box's own rules: the list itself turns it into a capital.
    if (operacao())
        for (QComboBox *c : {CMBRELATORIO, CMBGRID}) {
            ui::filtros::maiusculas(c);
            ui::filtros::maiusculas(c->lineEdit());
        }
    if (!operacao()) {
        // A bill number is a number; its value takes the Brazilian form.
        ui::filtros::somenteDigitos(TXTDUPLICATA);
        // Eleven digits go beyond a 32-bit integer, whose largest value, 2147483647, has ten. The
        // filter therefore carries the bill number as a qint64.
        TXTDUPLICATA->setMaxLength(11);
        ui::instalarFiltroValor(TXTVALORDUPLICATA);
        TXTVALORDUPLICATA->setMaxLength(ui::filtros::LARGURA_VALOR);
        ui::filtros::somenteDigitos(TXTOCF);
        TXTOCF->setMaxLength(11);
        ui::filtros::somenteDigitos(TXTNRCHEQUE);
        TXTNRCHEQUE->setMaxLength(11);
    }
    TXTDOCFISCAL->setMaxLength(11);

    // Screens of later work stay disabled until they come; printing has nothing behind it.
    if (operacao())
        BTRELATORIOS->setEnabled(false);
    BtImp->setEnabled(false);
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    // CARREGAR_GRIDDUPLICATA shows the frame once a search has come back, and MOSTRAR_OBJETOS
    // hides it again on each mode change.
    FRARESULTADO->hide();
}

void PainelDuplicatas::ligar()
{
    // Connects a button so that its action runs through guardar under a number and a name. The
    // inner lambda copies p, n and acao, since the arguments of this call no longer exist when the
    // click comes. Using the panel as the context object drops the connection when the panel is
    // destroyed.
    auto clique = [this](QPushButton *b, int p, const char *nome, std::function<void()> acao) {
        const QString n = QString::fromLatin1(nome);
        connect(b, &QPushButton::clicked, this, [this, p, n, acao] { guardar(p, n, acao); });
    };
    clique(BTPESQUISAR, proc::BTPESQUISAR_Click, "BTPESQUISAR_Click", [this] { BTPESQUISAR_Click(); });
    clique(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", [this] { BtCancelar_Click(); });
    clique(BTSAIR, ui::proc::BTSAIR_Click, "BTSAIR_Click", [this] { BTSAIR_Click(); });
    clique(BTAJUDA, ui::proc::BTAJUDA_Click, "BTAJUDA_Click", [this] { BTAJUDA_Click(); });
    // Only the buttons of the present variant are connected, because the others are null. The
    // numbers follow the run from OUTRA_TELA: the forecast's single button takes +3, the one
    // offset the operation panel skips.
    if (operacao()) {
        clique(BtChDevol, proc::OUTRA_TELA, "BtChDevol_Click", [this] { abrirOutraTela(BtChDevol); });
        clique(BtBoleto, proc::OUTRA_TELA + 1, "BtBoleto_Click", [this] { abrirOutraTela(BtBoleto); });
        clique(BTCARTAO, proc::OUTRA_TELA + 2, "BTCARTAO_Click", [this] { abrirOutraTela(BTCARTAO); });
        clique(BTACERTO, proc::OUTRA_TELA + 4, "BTACERTO_Click", [this] { abrirOutraTela(BTACERTO); });
        clique(BTCAMBIO, proc::OUTRA_TELA + 5, "BTCAMBIO_Click", [this] { abrirOutraTela(BTCAMBIO); });
        clique(BTCTACARTAO, proc::OUTRA_TELA + 6, "BTCTACARTAO_Click", [this] { abrirOutraTela(BTCTACARTAO); });
    } else {
        clique(BTAJUSTAR, proc::OUTRA_TELA + 3, "BTAJUSTAR_Click", [this] { abrirOutraTela(BTAJUSTAR); });
    }

    // The date block: the end caption puts today's date in its box.
    using V = Evento;
    // Hands the block its procedure tags and the panel's reactions. Each date event runs
    // atualizar, which brings the search button back where MOSTRAR_BOTOES had hidden it. The date
    // used as today is the session's and not paineis::hoje(), which reads the workstation's clock.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, etiqueta(proc::CMBFILTRO_Click)},
                              {V::CMBDATA_Click, etiqueta(proc::CMBDATA_Click)},
                              {V::LBLFIM_Click, etiqueta(proc::LBLFIM_Click)},
                              {V::MSKDATAINICIO_KeyPress, etiqueta(proc::MSKDATAINICIO_KeyPress)},
                              {V::MSKDATAINICIO_LostFocus, etiqueta(proc::MSKDATAINICIO_LostFocus)},
                              {V::MSKDATAFIM_LostFocus, etiqueta(proc::MSKDATAFIM_LostFocus)}},
                .atualizar = [this] { BTPESQUISAR->show(); },
                .guarda = guardaDe(*this),
                .foco = Qt::TabFocusReason,
                .saidaSoVisivel = true,
                // An empty or half-typed period box is refused like any wrong date: the
                // date check tells why, the block asks for a right one and empties it.
                .recusaSaida = [](const texto::EntradasFiltroData &e) { return !ui::CONSISTIR_DATA(e.data); },
                .fimHoje = sessao().data});
    // The signal activated comes only from a choice by the user, so setting the default order in
    // CARREGAR_COMBO starts no search. It also comes when the same entry is picked again, which
    // simply repeats the search.
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(proc::CMBORDENAR_Click, QStringLiteral("CMBORDENAR_Click"), [this] { CMBORDENAR_Click(); });
    });
    // Enter shows the search button but does not run the search. The rule answers false for code
    // 0, backspace (8), Enter (13) and the digits, and true for any other key: '5' (53) gives
    // false, 'A' (65) gives true.
    ui::eventos::regraTecla(TXTDOCFISCAL, [this](QKeyEvent *k) {
        const int c = ui::eventos::codigoTecla(k);
        if (c == 13)
            guardar(proc::TXTDOCFISCAL_KeyPress, QStringLiteral("TXTDOCFISCAL_KeyPress"),
                    [this] { BTPESQUISAR->show(); });
        return c != 0 && c != 8 && c != 13 && (c < '0' || c > '9');
    });
    // Answers true for Enter alone; the digit rule for this box was already set in montar. The box
    // exists only in the forecast panel, hence the test.
    if (!operacao())
        ui::eventos::regraTecla(TXTDUPLICATA, [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) == 13; });

    // Party filter. A party chosen (or at least looked for): the search can run, the
    // choice be given up.
    using P = partes::EventoParte;
    // The party filter reports its events under this panel's numbers and shows the search button
    // through atualizar, as the date block does. It also gets BTCANCELAR, the same button that
    // takes the panel back to its opening mode.
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, proc::CMBTIPORAZAO_Click},
                                                     {P::CMBRAZAOSOCIAL_Click, proc::CMBRAZAOSOCIAL_Click, {}, true},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, proc::LBLRAZAOSOCIAL_Click},
                                                     {P::LBLMTIPORAZAO_Click, proc::LBLTIPORS_Click}},
                                       .atualizar = [this] { BTPESQUISAR->show(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});
}

// ---- Identity and modes -----------------------------------------------------------------

void PainelDuplicatas::iniciar()
{
    // Separate from the constructor, so the first mode is set on a fully built object. The openers
    // call it before the window is displayed; without it neither LBLPROCESSO nor the frames would
    // be in their opening state.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0); // at the screen's top left corner
        reiniciarEm(modo::INICIAR);
    });
}

bool PainelDuplicatas::acaoTudo() const
{
    // Compares the text shown, so the entry in the action list must read exactly TUDO. With no
    // action chosen the text is empty and the answer is false. The answer affects the date kinds
    // offered, the search button and the date check.
    return CMBSEL->currentText() == u"TUDO";
}

// Index -1 leaves a list with no choice and an empty text, which CONSISTE reads as no action
// chosen. The party names are removed altogether, not just deselected, because they depend on the
// party type, which is reset too.
void PainelDuplicatas::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    CMBDATA->setCurrentIndex(-1);
    PAINEL->limpar();
    PAINEL->CMBRAZAOSOCIAL->clear();
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
}

// Fills the filter lists, and only in the INFORMAR mode; in any other mode they keep what they
// had. Each list is cleared before it is filled, so coming back to the mode does not double its
// entries. The action must already be chosen, since TUDO changes what CMBFILTRO offers in the
// operation panel.
void PainelDuplicatas::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    if (operacao()) {
        CMBDATA->clear();
        CMBDATA->addItems({QStringLiteral("TODOS"), QStringLiteral("MES ATUAL"), QStringLiteral("DIA/MES/ANO"),
                           QStringLiteral("MES/ANO"), QStringLiteral("ANO"), QStringLiteral("PERIODO")});
        // Adding entries to an empty combo box selects the first one; this undoes it, so that no
        // date option counts as chosen until the user picks one.
        CMBDATA->setCurrentIndex(-1);
    } else {
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("EMISSÃO"), QStringLiteral("VENCIMENTO"), QStringLiteral("DUPLICATA"),
                             QStringLiteral("NOTA FISCAL"), QStringLiteral("PAGAMENTO")});
        CMBFILTRO->setCurrentText(QStringLiteral("VENCIMENTO"));
        // Choosing an entry from code does not send activated, so the handler is called by hand to
        // bring the rest of the date block in line with the new kind of date.
        CMBFILTRO_Click();
    }
    CMBORDENAR->clear();
    // The text of the chosen entry goes unchanged into FiltroPainel::ordem. The entries must come
    // from these constants, because any other text means no order at all.
    CMBORDENAR->addItems({paineis::ORDEM_NR_DUPLICATA.toString(), paineis::ORDEM_NOME.toString(),
                          paineis::ORDEM_EMISSAO.toString(), paineis::ORDEM_VENCIMENTO.toString()});
    CMBORDENAR->setCurrentText(paineis::ORDEM_VENCIMENTO.toString());
    // In the operation panel only TUDO loads the kinds of date; for other actions CMBFILTRO is
    // left as it is.
    if (operacao() && acaoTudo()) {
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("DATA EMISSÃO"), QStringLiteral("DATA PAGTO"), QStringLiteral("DATA VENCTO")});
        CMBFILTRO->setCurrentText(QStringLiteral("DATA VENCTO"));
        CMBFILTRO_Click();
    }
    PAINEL->definirTipos(operacao() ? QStringList{QStringLiteral("CLIENTE"), QStringLiteral("FUNCIONARIO")}
                                    : QStringList{QStringLiteral("FORNECEDOR")});
    // The first type is preselected, CLIENTE or FORNECEDOR. As with CMBFILTRO, a selection made
    // from code does not fire the list's own event, so escolherTipo has to follow.
    PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
    PAINEL->escolherTipo();
}

void PainelDuplicatas::MOSTRAR_BOTOES()
{
    // The search button shows only in the INFORMAR mode, and with the action TUDO it starts
    // hidden: a date or party event brings it up through atualizar, and choosing an order searches
    // without it. BTAJUSTAR exists only in the forecast panel and shows only in the opening mode,
    // hence the null test.
    const bool informar = LBLPROCESSO == modo::INFORMAR;
    BTSAIR->show();
    BTCANCELAR->setVisible(informar);
    BTPESQUISAR->setVisible(informar && !acaoTudo());
    BtImp->hide();
    if (BTAJUSTAR)
        BTAJUSTAR->setVisible(LBLPROCESSO == modo::INICIAR);
}

void PainelDuplicatas::MOSTRAR_OBJETOS()
{
    // INICIAR shows the action list with the help text, INFORMAR the action list with the search
    // tab. In any other mode all three frames are hidden. The hint tests only for INICIAR, so
    // every other mode gets the second text.
    const bool iniciar = LBLPROCESSO == modo::INICIAR;
    const bool informar = LBLPROCESSO == modo::INFORMAR;
    FRAOPCAO->setVisible(iniciar || informar);
    FRADADOS->setVisible(iniciar);
    TABGERAL->setVisible(informar);
    CMBSEL->setEnabled(true);
    if (operacao())
        LBLAJUDA->setText(iniciar ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONCILIAÇÃO BANCARIA E SIGA A TELA DE "
                                                   "AJUDA")
                                  : QStringLiteral("CONCILIAÇÃO BANCARIA"));
    else
        LBLAJUDA->setText(iniciar ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE PREVISAO DE PAGAMENTO E SIGA A TELA DE "
                                                   "AJUDA")
                                  : QStringLiteral("SELECIONE OS FILTROS DE PESQUISA PARA LOCALIZAR AS DUPLICATAS QUE "
                                                   "DESEJA ALTERAR A PREVISAO DE PAGAMENTO"));
    // Each entry into a mode starts from the lists: the chosen party and an older result are gone.
    PAINEL->FRARAZAO->show();
    // FRARAZAO and FRAMOSTRARRS are switched as a pair, the lists for choosing a party and the
    // name of the one chosen; only one of them should be visible.
    PAINEL->FRAMOSTRARRS->hide();
    FRARESULTADO->hide();
    if (informar)
        TABGERAL->setCurrentIndex(0);
}

void PainelDuplicatas::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void PainelDuplicatas::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

std::optional<ui::Inconsistencia> PainelDuplicatas::CONSISTE()
{
    // Returns nothing when the search may run. Each refusal shows its own message first and then
    // returns jaMostrada with the control concerned, so the message is not given twice. The checks
    // stop at the first failure, starting with the action, because the date check depends on it.
    if (CMBSEL->currentText().isEmpty()) {
        avisar(QStringLiteral("POR FAVOR INFORMAR A OPÇÃO DE SELEÇÃO QUE DESEJA PESQUISAR !"), QStringLiteral("ATENÇÃO"),
               db::Aviso::Icone::Exclamacao, this);
        return ui::Inconsistencia::jaMostrada(CMBSEL);
    }
    if (!operacao()) {
        const QString valor = TXTVALORDUPLICATA->text().trimmed();
        // An empty value is fine, as the box is optional. Rounding is allowed here so that a third
        // decimal passes: 1.234,567 is a valid number and goes on to the search, which finds no
        // bill for it, while text that cannot be read as a value stops here.
        if (!valor.isEmpty() && !texto::Dinheiro::doBrasil(valor, texto::Arredondamento::MetadeParaCima)) {
            avisar(QStringLiteral("VALOR DA DUPLICATA INVÁLIDO ,INFORME O VALOR COMO 1.234,56"), kTituloAtencao,
                   db::Aviso::Icone::Informacao, this);
            return ui::Inconsistencia::jaMostrada(TXTVALORDUPLICATA);
        }
    }
    // The period is checked only for the action TUDO; with other actions the dates are not looked
    // at.
    if (acaoTudo())
        return CONSISTE_TEMPO();
    return std::nullopt;
}

// ---- Date block ---------------------------------------------------------------------------

std::optional<ui::Inconsistencia> PainelDuplicatas::CONSISTE_TEMPO()
{
    return paineis::consistirTempo(*this, *this, proc::CONSISTE_TEMPO);
}

// ---- Search -------------------------------------------------------------------------------

void PainelDuplicatas::BTPESQUISAR_Click()
{
    // A failed check leaves before the grid is touched, so the previous result stays on the
    // screen.
    if (!consistir())
        return;
    GRIDDADOS->show();
    if (operacao())
        guardar(29, QStringLiteral("DEFINIR_RELATORIO"), [this] { DEFINIR_RELATORIO(); });
    // Each step runs in a guardar of its own, nested in the one of the click, so that an error
    // carries the name and number of the step and not of the button.
    guardar(proc::CARREGAR_GRIDDUPLICATA, QStringLiteral("CARREGAR_GRIDDUPLICATA"),
            [this] { CARREGAR_GRIDDUPLICATA(); });
}

void PainelDuplicatas::CMBORDENAR_Click()
{
    // The bills are ordered by the statement, not in the grid, so a new order means a new search
    // with all its checks. Choosing an order before an action therefore brings the message about
    // the missing action.
    if (!CMBORDENAR->currentText().isEmpty())
        BTPESQUISAR_Click();
}

void PainelDuplicatas::DEFINIR_RELATORIO()
{
    // Runs only for the operation panel, as CMBRELATORIO is null in the other. The list is rebuilt
    // in each search according to whether a party name is showing in the name list, so what the
    // user had picked or typed in it does not outlast the search.
    CMBRELATORIO->clear();
    if (!PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRELATORIO->addItems({QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("RAZÃO/CHEQUE"),
                                QStringLiteral("RAZÃO/DETALHE"), QStringLiteral("RAZÃO/STATUS")});
        CMBRELATORIO->setCurrentText(QStringLiteral("RAZAO SOCIAL"));
    } else {
        CMBRELATORIO->addItems({QStringLiteral("GERAL"), QStringLiteral("PADRÃO")});
        CMBRELATORIO->setCurrentText(QStringLiteral("PADRÃO"));
    }
}

// Takes the result back to empty before each load: rows, count, sums and captions. If the search
// then lists nothing, no figure of the previous one is left behind. The grid is hidden while it is
// emptied, which spares a repaint of the half-cleared state.
void PainelDuplicatas::AJUSTAR_GRIDDUPLICATA()
{
    GRIDDADOS->hide();
    GRIDDADOS->limpar();
    GRIDDADOS->show();
    itens = 0;
    totalValor = totalAberto = totalPago = texto::Dinheiro();
    if (operacao()) {
        for (QLabel *l : {LBLABERTO, LBLTOTAL, LBLPAGO})
            l->clear();
    } else {
        // The count was set to zero just above, so the hidden label holds 0 until the next
        // complete result.
        LBLITG->setText(QString::number(itens));
        LBLITG->hide();
        LBLMITG->hide();
    }
    std::vector<ui::Grade::Cabecalho> cab;
    for (const ColunaGrade &c : kColunas)
        cab.push_back({c.titulo, c.largura, c.alinhamento});
    // The headings are set again after the grid was emptied, built from kColunas in column order.
    // The current column then becomes TOTAL - 1, which is 15, the STATUS column.
    GRIDDADOS->definirCabecalhos(cab);
    GRIDDADOS->definirLinhaAtual(0);
    GRIDDADOS->definirColunaAtual(C::TOTAL - 1);
}

// Reads the filters, runs the search and shows what it found. The number and value boxes are read
// only in the forecast panel, where they exist; the party, the order and the session's module go
// into the filter in both.
void PainelDuplicatas::CARREGAR_GRIDDUPLICATA()
{
    guardar(proc::AJUSTAR_GRIDDUPLICATA, QStringLiteral("AJUSTAR_GRIDDUPLICATA"),
            [this] { AJUSTAR_GRIDDUPLICATA(); });
    paineis::FiltroPainel f;
    f.parte = parteDoFiltro(*PAINEL, false);
    f.ordem = CMBORDENAR->currentText();
    f.cms = sessao().CMS;
    if (!operacao()) {
        // Text pasted in that is no number still narrows, to nothing.
        const QString duplicata = TXTDUPLICATA->text().trimmed();
        // An empty box leaves nrDuplicata unset, so the number does not narrow the search.
        // Unreadable text becomes -1 instead of unset, since unset would list every bill as if
        // nothing had been typed.
        if (!duplicata.isEmpty())
            f.nrDuplicata = db::chaveNumerica(duplicata).value_or(-1);
        const QString valor = TXTVALORDUPLICATA->text().trimmed();
        if (!valor.isEmpty()) {
            // Takes up the case CONSISTE let through. For 1.234,56 the value is set and the flag
            // stays false; for 1.234,567 the flag is true, and the search must list nothing
            // instead of the bills of a rounded value.
            f.valor = texto::Dinheiro::doBrasil(valor);
            // A third decimal is a number all the same: no bill holds it, so it finds none.
            f.valorSemDuplicata = texto::Dinheiro::doBrasilSoArredondado(valor);
        }
    }
    const paineis::ListaPainel lista = paineis::carregarPainel(f);
    // The frame appears only after the search has returned. With no bill found it still shows,
    // with headings and no rows, behind the message.
    FRARESULTADO->show();
    if (lista.duplicatas.empty()) {
        avisar(QStringLiteral("Não Ocorreu Seleção de registros !"), kTituloAtencao, db::Aviso::Icone::Informacao, this);
        BtImp->hide();
        return;
    }
    // Only the cells go to the grid, in one batch; the amounts and status codes of the rows have
    // already been summed by carregarPainel. The cells must be in the order of ColunaPainel to
    // fall under their headings.
    std::vector<QStringList> linhas;
    linhas.reserve(lista.duplicatas.size());
    for (const paineis::DuplicataPainel &d : lista.duplicatas)
        linhas.push_back(d.celulas);
    GRIDDADOS->adicionarLinhas(linhas);
    // Numbers, dates, the fiscal note with its date and the status read whole, whatever
    // the font: these columns only widen to what they hold.
    GRIDDADOS->alargarAoConteudo({C::DUPLICATA, C::VENCTO, C::VALOR_MOEDA, C::VALOR, C::NOTA_FISCAL, C::DATA_PGTO, C::VALOR_PGTO, C::STATUS});
    // Count and sums are kept even when the list was cut, and then cover the listed bills only.
    itens = static_cast<int>(linhas.size());
    totalValor = lista.total;
    totalAberto = lista.aberto;
    totalPago = lista.pago;
    // With 2001 matching bills, 2000 are listed and haMais is true: the user is told of the limit
    // and the captions stay blank, because sums over part of the bills would read as the full
    // total. With exactly 2000 the list is complete and the totals show.
    if (lista.haMais) {
        ui::Grade::avisarLimite(paineis::LIMITE_PAINEL, this);
        return;
    }
    if (operacao()) {
        LBLTOTAL->setText(totalValor.formatar());
        LBLABERTO->setText(totalAberto.formatar());
        LBLPAGO->setText(totalPago.formatar());
        FRATOTAL->show();
    } else {
        LBLITG->setText(QString::number(itens));
        LBLITG->show();
        LBLMITG->show();
    }
    // This changes only visibility: the button was disabled in montar and remains so.
    BtImp->show();
}

// ---- Other screens --------------------------------------------------------------------------

void PainelDuplicatas::abrirOutraTela(QPushButton *b)
{
    if (b == BtChDevol)
        aberturas::abrirControleCheque(sessao(), this);
    else if (b == BtBoleto)
        aberturas::abrirControleBoleto(sessao(), this);
    else if (b == BTCARTAO)
        aberturas::abrirCartaoCredito(sessao(), this);
    else if (b == BTCTACARTAO)
        // The card statement, in "INICIAR".
        aberturas::abrirContaCartao(sessao(), moedaPadrao_, this);
    else if (b == BTAJUSTAR)
        // The payables adjustment, with no bill chosen.
        abrirFinanceiroFrmAjusteFinanceiro(sessao(), OrigemAjuste::AjustarDuplicata, this);
    else if (b == BTACERTO)
        // The account settlement, in "INICIAR", no party chosen.
        abrirFinanceiroFrmAcerto(sessao(), moedaPadrao_, this);
    else if (b == BTCAMBIO)
        // Discount and factoring, in its consultation process.
        abrirFinanceiroFrmCambio(sessao(), moedaPadrao_, QStringLiteral("RELATORIO"), this);
}

// ---- Openers --------------------------------------------------------------------------------

void abrirFinanceiroFrmOperacaoFinanceira(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    // The window is allocated on the heap and deletes itself when closed, so nothing here may
    // delete it or use the pointer after handing it to the navigator. Calling iniciar first means
    // the window opens already in its starting mode.
    auto *tela = new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao, moedaPadrao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

void abrirFinanceiroFrmPrevisaoPagDespesa(const db::Sessao &sessao, QWidget *pai)
{
    // Same order and ownership as the opener above: attribute, first mode, then the navigator.
    auto *tela = new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
