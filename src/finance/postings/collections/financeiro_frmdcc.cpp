// The collections desk's widgets and their layout by tab page, its identity and
// side, and what each mode shows; the filters' event rules are in
// dcc_tela_filtros.cpp, the lists and the title buttons in dcc_tela_lista.cpp.

#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace arv::lancamentos {

using ui::nomeado;
namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

// BtAlterar_Click restarts the desk in this mode once the manager's authorisation is given. It is
// compared as text, like the words in ui::modo, so it must differ from each of those.
inline constexpr QStringView kModoAcordo = u"ACORDO";

// One side of the desk, as the opener's word names it.
struct LadoDesk {
    QStringView palavra;
    // lado() compares this number with PRC to find the side again, so no two rows may share it.
    qint32 prc;
    dcc::Lado lado;
    QStringView legenda;
    // IDENTIFICAR_FORMULARIO copies this into LBLTIPO: a desk opened as DESPESA carries DEBITO.
    QStringView tipo;
};

// The table is read in two ways: identificarLado takes it together with the opener's word, and
// lado() searches it by process number and returns the first match. A change to a row therefore
// reaches both the identity and every choice made by side.
constexpr LadoDesk kLados[] = {
    {u"RECEITA", dcc::PRC_RECEITA, dcc::Lado::Receber, u"DCC Receita", u"CREDITO"},
    {u"DESPESA", dcc::PRC_DESPESA, dcc::Lado::Pagar, u"DCC Despesa", u"DEBITO"},
};

} // namespace

// Members are initialised in the order the class declares them, whatever the order of this list,
// and after both bases. The widgets are born as children of the desk and the layouts move them
// into their frames later, so Qt deletes them with it. The side is not settled here: palavraLado_
// keeps the word until iniciar() uses it.
FINANCEIRO_FRMDCC::FINANCEIRO_FRMDCC(const db::Sessao &sessao, const QString &palavraLado, QWidget *pai)
    : ui::Tela(u'F', 54, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONAR"))),
      LBLAJUDA(kit::legenda(this, QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"), "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINA_PESQUISA(new QWidget(this)),
      PAGINA_DUPLIFAT(new QWidget(this)),
      PAGINA_RESULTADO(new QWidget(this)),
      PAGINA_INFORMA(new QWidget(this)),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("Pesquisa Financeiro Dados Principais"))),
      PAINEL(partes::criarFiltroParte(sessao, LBLFORMULARIO, this)),
      FRATITULO(kit::quadro(this, "FRATITULO", QStringLiteral("Detalhes da Fatura"))),
      LBLMDESPREC(kit::legenda(this, QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC")),
      TXTNR_DESPREC(kit::caixa(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      CMBOPCAO_PESQUISA(kit::lista(this, "CMBOPCAO_PESQUISA")),
      CHKPENDENTE(kit::marca(this, "CHKPENDENTE", QStringLiteral("A Pagar"))),
      CHKPAGO(kit::marca(this, "CHKPAGO", QStringLiteral("Pagas"))),
      FRANOTAFISCAL_FATURA(
          kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      LBLMDOCFATURA(kit::legenda(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      LBLMORDENAR(kit::legenda(this, QStringLiteral("Ordenar Por"), "LBLMORDENAR")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      FRADUPLIFAT(kit::quadro(this, "FRADUPLIFAT")),
      LBLMDUPLIFAT(kit::rotulo(this, "LBLMDUPLIFAT")),
      LBLMDESPESARECEITA(kit::rotulo(this, "LBLMDESPESARECEITA")),
      LBLMDATATITULO(kit::rotulo(this, "LBLMDATATITULO")),
      LBLNR_FATURA(kit::valor(this, "LBLNR_FATURA", paineis::kValorLargo)),
      LBLNR_DUPLICATA(kit::valor(this, "LBLNR_DUPLICATA", paineis::kValorLargo)),
      LBLNR_RECEITA(kit::valor(this, "LBLNR_RECEITA", paineis::kValorLargo)),
      LBLNR_DESPESA(kit::valor(this, "LBLNR_DESPESA", paineis::kValorLargo)),
      LBLDT_FATURA(kit::valor(this, "LBLDT_FATURA", paineis::kValorLargo)),
      LBLDT_DUPLI(kit::valor(this, "LBLDT_DUPLI", paineis::kValorLargo)),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRATOTAL(kit::quadro(this, "FRATOTAL")),
      LBLTOTAL(kit::valor(this, "LBLTOTAL", paineis::kValorLargo)),
      LBLABERTO(kit::valor(this, "LBLABERTO", paineis::kValorLargo)),
      LBLPAGO(kit::valor(this, "LBLPAGO", paineis::kValorLargo)),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTPROTESTAR(kit::botao(this, "BTPROTESTAR", QStringLiteral("Prostestar"))),
      BTRELATORIO(kit::botao(this, "BTRELATORIO", QStringLiteral("Relatorio DCC"))),
      BtAviso(kit::botao(this, "BtAviso", QStringLiteral("Aviso"))),
      BtAlterar(kit::botao(this, "BtAlterar", QStringLiteral("Acordo"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair"))),
      palavraLado_(palavraLado)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("DCC"));
    // Twips are 1/1440 of an inch. At 15 twips to the pixel, the 96 dpi case, 12000 by 9000 gives
    // a window of 800 by 600.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(ui::proc::MOSTRAR_BOTOES), QStringLiteral("MOSTRAR_BOTAO"));
    // The space at the end is part of the name handed over. Trimming it would register the
    // procedure under a different text.
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BTSAIR_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    // The title display keeps the desk's own procedure number in the registry.
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, etiqueta(37), QStringLiteral("MOSTRAR_DADOS"));
    // The layout is built before the loop over the line edits, because findChildren sees just the
    // widgets that exist at that moment. A box created after the loop would keep small letters
    // unless it is given the filter itself.
    montar();
    // The chosen party shows by its name alone, with no hint over it: a click on
    // the name gives it up.
    PAINEL->LBLTIPORAZAO->hide();
    // Every letter typed on the desk arrives in capitals.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<ui::CaixaMascara *>(e))
            ui::filtros::maiusculas(e);
    // The four wiring calls come after montar(), so what it sets while building, such as the tick
    // on CHKPENDENTE, happens before anything they connect can react.
    ligar();
    ligarFiltros();
    ligarProtesto();
    ligarAcordo();
}

// ---- Layout ---------------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::montar()
{
    // removeWidget takes the step list out of the base's action row without deleting it. Adding it
    // to the layout of FRAOPCAO then makes that frame its parent, so hiding FRAOPCAO in
    // MOSTRAR_OBJETOS hides the step list too.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    opcao->addWidget(LBLAJUDA, 2);
    LBLAJUDA->setWordWrap(true);

    montarPesquisa();
    montarResultado();

    // "DupliFAT": the chosen title.
    auto *d = new QGridLayout(FRADUPLIFAT);
    d->addWidget(LBLMDUPLIFAT, 0, 0);
    // The invoice and the duplicate number share one cell, as do the two numbers and the two dates
    // in the rows below. That works because MOSTRAR_OBJETOS hides all six labels and then shows
    // just the three of the current side; showing both of a pair would draw one over the other.
    d->addWidget(LBLNR_FATURA, 0, 1);
    d->addWidget(LBLNR_DUPLICATA, 0, 1);
    d->addWidget(LBLMDESPESARECEITA, 1, 0);
    d->addWidget(LBLNR_RECEITA, 1, 1);
    d->addWidget(LBLNR_DESPESA, 1, 1);
    d->addWidget(LBLMDATATITULO, 2, 0);
    d->addWidget(LBLDT_FATURA, 2, 1);
    d->addWidget(LBLDT_DUPLI, 2, 1);
    d->setColumnStretch(2, 1);
    // The grid is handed on with rows 0 to 2 taken in its first two columns, and with column 2
    // absorbing the spare width.
    montarTitulo(d);
    (new QVBoxLayout(PAGINA_DUPLIFAT))->addWidget(FRADUPLIFAT);
    // Both calls stand before the tabs and the button row, which use PAGINA_ACORDO,
    // PAGINA_PROTESTO, PAGINA_DIVIDA, BtProtesto and BtConcluir. None of these is set in the
    // constructor's list.
    montarProtesto();
    montarAcordo();

    // "Informa": what the desk is for.
    auto *info = new QVBoxLayout(FRADADOS);
    auto *titulo = kit::legenda(FRADADOS, QStringLiteral("DCC-CREDITO - DEBITO"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    info->addWidget(titulo);
    // Neighbouring literals with no comma between them join into one. Items 2 and 6 are each
    // written in two pieces that way, so the loop makes six labels; a comma added at the break
    // would turn one item into two.
    for (const char *linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          "PROCESSO"})
        info->addWidget(kit::legenda(FRADADOS, QString::fromUtf8(linha), nullptr, {.quebra = true}));
    info->addStretch(1);
    (new QVBoxLayout(PAGINA_INFORMA))->addWidget(FRADADOS);

    // The order of these calls is the order of the tabs on screen. The mode code finds a page by
    // its widget and not by a fixed number, so a tab can be moved or inserted without touching it.
    TABGERAL->addTab(PAGINA_PESQUISA, QStringLiteral("Pesquisa"));
    TABGERAL->addTab(PAGINA_DUPLIFAT, QStringLiteral("DupliFAT"));
    TABGERAL->addTab(PAGINA_ACORDO, QStringLiteral("Acordo"));
    TABGERAL->addTab(PAGINA_PROTESTO, QStringLiteral("Protesto"));
    TABGERAL->addTab(PAGINA_DIVIDA, QStringLiteral("Divida"));
    TABGERAL->addTab(PAGINA_RESULTADO, QStringLiteral("Resultado"));
    TABGERAL->addTab(PAGINA_INFORMA, QStringLiteral("Informa"));

    auto *botoes = new QHBoxLayout;
    // The stretch in front keeps the buttons to the right. Hidden buttons take no room in the row,
    // so the few that a mode shows stand side by side.
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTPROTESTAR, BTRELATORIO, BtAviso, BtAlterar, BtProtesto, BtConcluir, BTAJUDA,
                           BTCANCELAR, BtSair})
        botoes->addWidget(b);

    // The local variable has the same name as the method corpo(), and it is already in scope
    // inside its own initialiser. The explicit this-> is what reaches the method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    // The help button is settled once, here. MOSTRAR_BOTOES neither hides nor shows it, so a
    // change of mode leaves it in place.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

void FINANCEIRO_FRMDCC::montarPesquisa()
{
    montarBlocoDatas();
    esconderCaixasData();
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    // Numbers, value and dates of the title, and the receivables' status and due window.
    auto *t = new QGridLayout(FRATITULO);
    // These three captions are not kept as members. MOSTRAR_OBJETOS finds them again by object
    // name under FRATITULO, so a changed name or another parent would leave the caption on the
    // payable side, over a box that is hidden, without any error.
    auto *emissao = kit::legenda(FRATITULO, QStringLiteral("EMISSÃO"), "LBLMDT_EM");
    auto *vencimento = kit::legenda(FRATITULO, QStringLiteral("VENCIMENTO"), "LBLMDT_VENCTO");
    auto *prazo = kit::legenda(FRATITULO, QStringLiteral("VENCIMENTO DAS FATURAS"), "LBLMOPCAO_PESQUISA");
    t->addWidget(LBLMDESPREC, 0, 0);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("NUMERO TITULO")), 0, 1);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("VALOR")), 0, 2);
    t->addWidget(emissao, 0, 3);
    t->addWidget(vencimento, 0, 4);
    t->addWidget(TXTNR_DESPREC, 1, 0);
    t->addWidget(TXTNR_DUPLFAT, 1, 1);
    t->addWidget(TXTvDuplFat, 1, 2);
    t->addWidget(MSKDT_EM, 1, 3);
    t->addWidget(MSKDT_VENCTO, 1, 4);
    // The due window's caption and list span the first two columns, leaving columns 2 and 3 of the
    // next row to the two status ticks.
    t->addWidget(prazo, 2, 0, 1, 2);
    t->addWidget(CMBOPCAO_PESQUISA, 3, 0, 1, 2);
    t->addWidget(CHKPENDENTE, 3, 2);
    t->addWidget(CHKPAGO, 3, 3);

    auto *nota = new QFormLayout(FRANOTAFISCAL_FATURA);
    nota->addRow(LBLMDOCFATURA);
    nota->addRow(QStringLiteral("NR NF Fatura"), TXTNR_NFFAT);
    nota->addRow(QStringLiteral("Modelo"), CMBMODELO_NFFATURA);
    nota->addRow(QStringLiteral("Data NF"), MSKDT_NFFAT);

    auto *lista = kit::quadro(this, nullptr, QStringLiteral("Lista"));
    auto *lf = new QFormLayout(lista);
    lf->addRow(LBLMORDENAR, CMBORDENAR);
    lf->addRow(QStringLiteral("Grid"), CMBGRID);
    LBLMORDENAR->setCursor(Qt::PointingHandCursor);

    // Two columns, each as tall as its own frames: a period's two boxes never push the other column.
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(PAINEL);
    esquerda->addWidget(FRATITULO);
    esquerda->addWidget(lista);
    esquerda->addStretch(1);
    auto *direita = new QVBoxLayout;
    direita->addWidget(FRADATAS);
    direita->addWidget(FRANOTAFISCAL_FATURA);
    direita->addStretch(1);
    auto *pg = new QHBoxLayout(FRAPESQUISA);
    pg->addLayout(esquerda, 3);
    pg->addLayout(direita, 2);
    (new QVBoxLayout(PAGINA_PESQUISA))->addWidget(FRAPESQUISA);
    tabDatasApos(PAINEL);

    // Lists are picked, never typed into (the invoice model by its own handler); numbers take digits.
    for (QComboBox *c : {CMBSEL, CMBOPCAO_PESQUISA, CMBFILTRO, CMBDATA, CMBORDENAR, PAINEL->CMBTIPORAZAO})
        ui::eventos::semDigitacao(c);
    // setMaxLength counts characters, and with digits alone let in that means at most ten digits.
    // The value box is kept out of this group and has its own filter and width.
    for (QLineEdit *c : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT}) {
        ui::filtros::somenteDigitos(c);
        c->setMaxLength(10);
    }
    ui::instalarFiltroValor(TXTvDuplFat);
    TXTvDuplFat->setMaxLength(ui::filtros::LARGURA_VALOR);
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumContentsLength(14);
    // Unpaid titles are asked for from the start, paid ones are not. The tick is set once as the
    // page is built; CARREGAR_COMBO refills the lists for a new step but leaves both ticks as they
    // stand.
    CHKPENDENTE->setChecked(true);
}

void FINANCEIRO_FRMDCC::montarResultado()
{
    auto *totais = new QGridLayout(FRATOTAL);
    // The counter moves on twice per total, once for the caption and once for the value: captions
    // fall in columns 0, 2 and 4, values in 1, 3 and 5.
    int coluna = 0;
    // std::pair turns each literal into a const char pointer, so captions of different lengths
    // still give pairs of one type, as the braced list requires.
    for (auto [legenda, valor] : {std::pair{"TOTAL DEBITO R$", LBLTOTAL}, std::pair{"ABERTO", LBLABERTO},
                                  std::pair{"PAGO", LBLPAGO}}) {
        totais->addWidget(kit::legenda(FRATOTAL, QString::fromUtf8(legenda)), 0, coluna++);
        totais->addWidget(valor, 0, coluna++);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *rv = new QVBoxLayout(FRARESULTADO);
    GRIDDADOS->fixarPrimeiraColuna();
    rv->addWidget(GRIDDADOS, 1);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(LBLITENSELECIONADOS, 1);
    baixo->addWidget(FRATOTAL);
    rv->addLayout(baixo);
    (new QVBoxLayout(PAGINA_RESULTADO))->addWidget(FRARESULTADO);
}

// ---- Identity and modes ----------------------------------------------------------------------

std::optional<dcc::Lado> FINANCEIRO_FRMDCC::lado() const
{
    // PRC may be empty, and an empty optional equals no number, so a desk that is not yet
    // identified matches no row.
    for (const LadoDesk &l : kLados)
        if (PRC == l.prc)
            return l.lado;
    // Callers must cope with having no side: CARREGAR_COMBO leaves out the entries that depend on
    // it and BTPROTESTAR_Click returns at once.
    return std::nullopt;
}

void FINANCEIRO_FRMDCC::iniciar()
{
    // The start is separate from construction, so the opener can set moedaPadrao in between.
    paineis::iniciarNoLado(*this, palavraLado_);
}

// When identificarLado returns null, LBLTIPO keeps the value it had. In the same way LBLCARGRID
// changes just for the two control titles tested below; with any other text it stays as it was.
void FINANCEIRO_FRMDCC::IDENTIFICAR_FORMULARIO()
{
    // The side is the opener's word, exactly; the desk keeps it while it is open.
    if (const LadoDesk *l = paineis::identificarLado(*this, kLados))
        LBLTIPO = l->tipo.toString();
    // The actions belong to a process, so without a process number the step list is not filled.
    if (PRC)
        preencherAcoes();
    // The older-layout loader's side, when an opener names the control's title.
    if (LBLOUTROFORM == u"CONTROLE RECEITA")
        LBLCARGRID = QStringLiteral("RECEITA");
    else if (LBLOUTROFORM == u"CONTROLE DESPESA")
        LBLCARGRID = QStringLiteral("DESPESA");
}

// The invoice model is not touched here: CARREGAR_COMBO refills its list and resets modeloNota
// with it.
void FINANCEIRO_FRMDCC::LIMPAR_CAMPOS()
{
    TXTNR_NFFAT->clear();
    limparTitulo();
}

// Two modes have lists to load: SEL takes those of the chosen title, INFORMAR refills the whole
// filter page below. In any other mode the lists keep what they hold.
void FINANCEIRO_FRMDCC::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::SEL)
        carregarListasDoTitulo();
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    const std::optional<dcc::Lado> l = lado();
    // With no side the comparison is false, so a false value means either receivable or unknown.
    // The two places that use it therefore test l first.
    const bool pagar = l == dcc::Lado::Pagar;
    // A new step starts from no party: a type chosen before is offered anew.
    PAINEL->limpar();
    PAINEL->CMBTIPORAZAO->clear();
    PAINEL->CMBRAZAOSOCIAL->clear();
    if (l)
        ui::PREENCHER_COMBO_FILTRO_TEXTO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                         pagar ? QStringLiteral("P_LD") : QStringLiteral("P_LR"), QStringLiteral("S"));
    // Called directly after the refill, so the party panel follows the new list even though no
    // user picked anything.
    PAINEL->CMBTIPORAZAO_Click();
    ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                        QStringLiteral("MODELO_NFFATURA"));
    // The refilled list shows no model: none narrows the note's number unseen.
    modeloNota.reset();
    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto")});
    // Adding items to an empty list selects the first one, the issue date, so the due date has to
    // be chosen explicitly. The handler is then run by hand, and the date block follows this
    // choice without waiting for a click.
    CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
    CMBFILTRO_Click();
    CMBORDENAR->clear();
    // The number order is named after the side's own document and comes first. A receivable desk
    // offers four orders starting with Nr Fatura; a desk with no side offers just the three added
    // next.
    if (l)
        CMBORDENAR->addItem(pagar ? QStringLiteral("Nr Duplicata") : QStringLiteral("Nr Fatura"));
    CMBORDENAR->addItems({QStringLiteral("Razão Social"), QStringLiteral("Data de Emissão"),
                          QStringLiteral("Data de Vencto")});
    CMBORDENAR->setCurrentText(QStringLiteral("Data de Vencto"));
    CMBGRID->clear();
    CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
    CMBGRID->setCurrentText(QStringLiteral("NORMAL"));
    // The receivables' due window: open invoices due before today unless another is chosen.
    CMBOPCAO_PESQUISA->clear();
    for (paineis::Janela j : {paineis::Janela::Vencidas, paineis::Janela::Vencendo, paineis::Janela::VencendoVencidas,
                              paineis::Janela::VencendoAVencer, paineis::Janela::AVencer, paineis::Janela::Tudo})
        CMBOPCAO_PESQUISA->addItem(paineis::textoJanela(j));
    // The text comes from the same function that filled the list, so it is certain to match an
    // entry. The selection must follow the filling: on a list that cannot be typed into,
    // setCurrentText does nothing when the text is absent.
    CMBOPCAO_PESQUISA->setCurrentText(paineis::textoJanela(paineis::Janela::Vencidas));
    CMBOPCAO_PESQUISA_Click();
}

void FINANCEIRO_FRMDCC::mostrarPagina(QWidget *pagina, bool visivel)
{
    // A hidden tab keeps its place and its index, so indexOf finds the page whether it is showing
    // or not.
    TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), visivel);
}

// Everything is hidden first and the mode's branch then shows what it needs, so the result does
// not depend on the mode before. A new mode needs a branch of its own, since without one the
// hiding stands.
void FINANCEIRO_FRMDCC::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    for (QWidget *p : {PAGINA_PESQUISA, PAGINA_DUPLIFAT, PAGINA_ACORDO, PAGINA_PROTESTO, PAGINA_DIVIDA,
                       PAGINA_RESULTADO, PAGINA_INFORMA})
        mostrarPagina(p, false);
    // The casts give the braced list a single element type, which the loop needs because these
    // members are of different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(FRAPESQUISA), static_cast<QWidget *>(PAINEL->FRARAZAO),
                       static_cast<QWidget *>(PAINEL->FRAMOSTRARRS), static_cast<QWidget *>(FRANOTAFISCAL_FATURA),
                       static_cast<QWidget *>(FRADUPLIFAT), static_cast<QWidget *>(FRARESULTADO),
                       static_cast<QWidget *>(FRADADOS)})
        w->hide();
    for (QLabel *l : {LBLNR_RECEITA, LBLNR_FATURA, LBLNR_DESPESA, LBLNR_DUPLICATA, LBLDT_FATURA, LBLDT_DUPLI})
        l->hide();

    // Undoes the hiding for one page: the outer frames return, the page's tab is made visible, and
    // after that it becomes the current one. The frames inside the page are not its concern; each
    // branch shows its own.
    auto abrir = [this](QWidget *pagina) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        TABGERAL->show();
        mostrarPagina(pagina, true);
        TABGERAL->setCurrentWidget(pagina);
    };
    const std::optional<dcc::Lado> l = lado();
    if (LBLPROCESSO == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        FRADADOS->show();
        abrir(PAGINA_INFORMA);
    } else if (LBLPROCESSO == modo::INFORMAR) {
        LBLAJUDA->setText(
            QStringLiteral("SELECIONE OS FILTROS DE PESQUISA -TECLE PESQUISAR PARA CARREGAR OS DADOS SELECIONADOS"));
        FRAPESQUISA->show();
        PAINEL->FRARAZAO->show();
        FRADUPLIFAT->show();
        // The invoice note, the dates and the receivables' status and window are
        // read by the invoice list only: the payable side does not offer them.
        const bool receber = l == dcc::Lado::Receber;
        // With no side known, receber is false as well, so the desk then offers the shorter
        // payable set of filters.
        FRANOTAFISCAL_FATURA->setVisible(receber);
        FRANOTAFISCAL_FATURA->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(MSKDT_EM), static_cast<QWidget *>(MSKDT_VENCTO),
                           static_cast<QWidget *>(CMBOPCAO_PESQUISA), static_cast<QWidget *>(CHKPENDENTE),
                           static_cast<QWidget *>(CHKPAGO)})
            w->setVisible(receber);
        for (const char *nome : {"LBLMDT_EM", "LBLMDT_VENCTO", "LBLMOPCAO_PESQUISA"})
            if (auto *legenda = FRATITULO->findChild<QLabel *>(QLatin1StringView(nome)))
                legenda->setVisible(receber);
        abrir(PAGINA_PESQUISA);
    } else if (LBLPROCESSO == modo::SEL) {
        // A missing step counts as 0. For a step in neither the protest nor the agreement pair,
        // the help line keeps the text it already had.
        const qint32 passo = PSE.value_or(0);
        if (passo == dcc::PASSO_LISTAS_PROTESTO || passo == dcc::PASSO_PROTESTO_DESPESA)
            LBLAJUDA->setText(QStringLiteral("Informe os Dados do Protesto"));
        else if (passo == dcc::PASSO_ACORDO || passo == dcc::PASSO_ACORDO_DESPESA)
            LBLAJUDA->setText(QStringLiteral("Informe os Dados do Acordo"));
        FRADUPLIFAT->show();
        if (l == dcc::Lado::Receber) {
            // These three are the receivable halves of the shared cells, still hidden by the loop
            // at the top. The captions in column 0 serve both sides, so their text has to be set
            // along with them, and the tab takes the document's name.
            for (QLabel *w : {LBLNR_RECEITA, LBLNR_FATURA, LBLDT_FATURA})
                w->show();
            LBLMDUPLIFAT->setText(QStringLiteral("NR FATURA"));
            LBLMDESPESARECEITA->setText(QStringLiteral("NR RECEITA"));
            LBLMDATATITULO->setText(QStringLiteral("Data Fatura"));
            TABGERAL->setTabText(TABGERAL->indexOf(PAGINA_DUPLIFAT), QStringLiteral("Fatura"));
        } else if (l == dcc::Lado::Pagar) {
            for (QLabel *w : {LBLNR_DESPESA, LBLNR_DUPLICATA, LBLDT_DUPLI})
                w->show();
            LBLMDUPLIFAT->setText(QStringLiteral("NR DUPLICATA"));
            LBLMDESPESARECEITA->setText(QStringLiteral("NR DESPESA"));
            LBLMDATATITULO->setText(QStringLiteral("Data Duplicata"));
            TABGERAL->setTabText(TABGERAL->indexOf(PAGINA_DUPLIFAT), QStringLiteral("Duplicata"));
        }
        abrir(PAGINA_DUPLIFAT);
        // Runs after abrir has made the title's page current, so whatever it settles about the
        // tabs has the last word.
        mostrarPaginasDoTitulo();
    }
}

// Nine buttons are hidden and four can come back: exit with report and protest at the start, exit
// with cancel in any other mode. Search, agreement, notice, BtProtesto and BtConcluir are shown by
// neither branch, so code that wants one of them must show it after this has run.
void FINANCEIRO_FRMDCC::MOSTRAR_BOTOES()
{
    for (QPushButton *b :
         {BtSair, BTPESQUISAR, BtAlterar, BTCANCELAR, BtAviso, BtProtesto, BtConcluir, BTRELATORIO, BTPROTESTAR})
        b->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        for (QPushButton *b : {BtSair, BTRELATORIO, BTPROTESTAR})
            b->show();
    } else {
        BtSair->show();
        BTCANCELAR->show();
    }
}

QString FINANCEIRO_FRMDCC::modoDoPasso(qint32 pse)
{
    // Just the consulting step gets a mode of its own; any other number leads to the filters. The
    // mode constants are string views, hence the conversion to an owned string.
    return pse == dcc::PASSO_CONSULTAR ? modo::CONSULTAR.toString() : modo::INFORMAR.toString();
}

void FINANCEIRO_FRMDCC::BtCancelar_Click()
{
    // Cancelling does not close the desk: it goes back to the starting mode, with the information
    // page and the start buttons.
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMDCC::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void FINANCEIRO_FRMDCC::BTPROTESTAR_Click()
{
    const std::optional<dcc::Lado> l = lado();
    if (!l)
        return;
    // As if the user had chosen the side's protest step; a step the process table
    // lacks ("SEM PSE") is step 0, the filters without a step of their own. The
    // list shows that text all the same, until the start refills it.
    const QString acao = db::OBTER_SEL_PROCESSO(*l == dcc::Lado::Receber ? dcc::PASSO_PROTESTO_RECEITA
                                                                        : dcc::PASSO_PROTESTO_DESPESA);
    ui::mostrarNaLista(CMBSEL, acao);
    // The step list's own procedure takes it from here, and fails under its own tag.
    guardar(ui::proc::CMBSEL_Click, QStringLiteral("CMBSEL_Click"), [this, acao] {
        // PSE is stored before the restart because the mode is derived from it, and because the
        // mode's procedures read it later. The action text is captured by value, so the lambda
        // holds its own copy.
        PSE = db::OBTER_PSE(acao, PRC.value_or(0));
        reiniciarEm(modoDoPasso(*PSE));
    });
}

void FINANCEIRO_FRMDCC::BTRELATORIO_Click()
{
    // The click does no more than leave the report's name in OUTRO_FORM; mode, filters and title
    // stay as they are.
    OUTRO_FORM = QStringLiteral("RELATORIO DCC");
}

void FINANCEIRO_FRMDCC::BtAlterar_Click()
{
    // A refused authorisation returns before anything has changed, so the desk stays in its mode
    // with the same title.
    if (!ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), this))
        return;
    reiniciarEm(kModoAcordo);
}

void abrirFinanceiroFrmDcc(const db::Sessao &sessao, const QString &moedaPadrao, const QString &palavraLado,
                           QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMDCC(sessao, palavraLado, pai);
    // Set before iniciar(), so the currency is already there when the first mode is prepared.
    tela->moedaPadrao = moedaPadrao;
    // Qt deletes the desk once it closes, so no cleanup follows here. The pointer must not be used
    // after abrirModal, as the desk may be gone by then.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
