// The detail query's widgets, their layout by tab page, its identity and modes
// and the side the filters work on; the filters' event rules, the search with its
// grid and the instalment shown are in the detalhe_tela_*.cpp files beside this one.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/postings/panels/detalhe_tela_interno.h"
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
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::lancamentos {

using namespace detalhe_tela;
using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The blanks place each title over its box in the number row, which works only in the fixed-width
// font montar() sets on LBLMDESPREC.
const QString kCabecalhoReceita =
    QStringLiteral("   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO");
const QString kCabecalhoDespesa =
    QStringLiteral("  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   EMISSÃO  VENCTO");

// One side of the screen, as its context word chooses it.
struct LadoTela {
    // The word the screen is opened with; identificarLado() receives it with the whole table.
    QStringView palavra;
    // Process number that ladoDoProcesso() compares with PRC.
    qint32 prc;
    duplifat::Lado lado;
    QStringView legenda;
    // Step whose action MOSTRAR_OBJETOS picks by itself when the screen starts: 6403 on payables,
    // 6404 on receivables.
    qint32 passoPadrao;
    QStringView titulo;  // FRATITULO
    QStringView empresa; // FRAEMPRESA
};

// One row for each side. The process numbers must differ, because ladoDoProcesso() returns the
// first row that matches.
constexpr LadoTela kLados[] = {
    {u"DETALHAR DUPLICATA", FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::PRC_DUPLICATA, duplifat::Lado::Pagar,
     u"Detalhar Despesa/Duplicata", 6403, u"Detalhes da Despesa/Duplicata", u"Despesa"},
    {u"DETALHAR FATURA", FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::PRC_FATURA, duplifat::Lado::Receber, u"Detalhar Receita/Fatura",
     6404, u"Detalhes da Receita/Fatura", u"Receita"},
};

// An empty prc equals no number, so a screen without a process gets null, as does a process
// outside the table. The pointer refers to the constant table and stays valid; callers must test
// it for null.
const LadoTela *ladoDoProcesso(std::optional<qint32> prc)
{
    for (const LadoTela &l : kLados)
        if (prc == l.prc)
            return &l;
    return nullptr;
}

} // namespace

// Creates the widgets, lays them out and connects them, but loads no data: the context word is
// only stored, for iniciar() to use. The layouts built in the body take the widgets over from the
// screen, their first parent.
FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT(const db::Sessao &sessao,
                                                                         const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', 258, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      FRASTATUS_ARVENTIS(
          kit::quadro(this, "FRASTATUS_ARVENTIS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      LBLSTATUS_ARVENTIS(kit::rotulo(this, "LBLSTATUS_ARVENTIS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINA_DUPLIFAT(new QWidget(this)),
      PAGINA_ARQUIVO(new QWidget(this)),
      PAGINA_PESQUISA(new QWidget(this)),
      PAGINA_RESULTADO(new QWidget(this)),
      PAINEL(partes::criarFiltroParte(sessao, QStringLiteral("DETALHAR_DUPLIFAT"), this)),
      CMBOPCAO_PESQUISA(kit::lista(this, "CMBOPCAO_PESQUISA")),
      LBLTEMPO(kit::rotulo(this, "LBLTEMPO")),
      FRATITULO(kit::quadro(this, "FRATITULO")),
      OPTNFFATURA(kit::opcao(this, "OPTNFFATURA", QStringLiteral("Fatura"))),
      OPTNFDUPLICATA(kit::opcao(this, "OPTNFDUPLICATA", QStringLiteral("Duplicata"))),
      LBLMDESPREC(kit::legenda(this, QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC")),
      TXTNR_DESPREC(kit::caixa(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      FRAEMPRESA(kit::quadro(this, "FRAEMPRESA", QStringLiteral("Despesa/Receita"))),
      LBLMFIN_EMPRESA(kit::legenda(this, QStringLiteral("EMPRESA"), "LBLMFIN_EMPRESA")),
      CMBEMPRESA(kit::lista(this, "CMBEMPRESA")),
      CHKPENDENTE(kit::marca(this, "CHKPENDENTE", QStringLiteral("A Pagar"))),
      CHKPAGO(kit::marca(this, "CHKPAGO", QStringLiteral("Pagas"))),
      FRAOC(kit::quadro(this, "FRAOC", QStringLiteral("Ordem de Compra"))),
      OPTOC(kit::opcao(this, "OPTOC", QStringLiteral("OCC"))),
      OPTNR_OC(kit::opcao(this, "OPTNR_OC", QStringLiteral("NR OCC"))),
      LBLMPESQUISA_OC(kit::legenda(this, QStringLiteral("OCC:"), "LBLMPESQUISA_OC")),
      TXTOC(kit::caixa(this, "TXTOC")),
      CMBGRID(kit::lista(this, "CMBGRID", {.digitavel = true})),
      CMBORDENAR(kit::lista(this, "CMBORDENAR", {.digitavel = true})),
      FRANOTAFISCAL_FATURA(
          kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRALANCAMENTO_DESPESA(
          kit::quadro(this, "FRALANCAMENTO_DESPESA", QStringLiteral("Lançamento de Despesa"))),
      LBLMTIPO_DESPESA(kit::legenda(this, QStringLiteral("Tipo de Despesa"), "LBLMTIPO_DESPESA")),
      CMBDESPESA(kit::lista(this, "CMBDESPESA")),
      FRAFAT(kit::quadro(this, "FRAFAT", QStringLiteral("Dados do Faturamento"))),
      LBLMFATURAMENTO(kit::legenda(this, QStringLiteral("Tipo Faturamento"), "LBLMFATURAMENTO")),
      CMBTIPO_FAT(kit::lista(this, "CMBTIPO_FAT")),
      LBLMNR_FAT(kit::legenda(this, QStringLiteral("NR FAT"), "LBLMNR_FAT")),
      TXTNR_FAT(kit::caixa(this, "TXTNR_FAT")),
      LBLMnFAT(kit::legenda(this, QStringLiteral("nFat"), "LBLMnFAT")),
      TXTnFat(kit::caixa(this, "TXTnFat")),
      FRAPRENOTA(kit::quadro(this, "FRAPRENOTA", QStringLiteral("Prenota "))),
      LBLMFISCAL(kit::legenda(this, QStringLiteral("NR FISCAL"), "LBLMFISCAL")),
      TXTNR_FISCAL(kit::caixa(this, "TXTNR_FISCAL")),
      LBLMRMX(kit::legenda(this, QStringLiteral("RMX"), "LBLMRMX")),
      TXTRMX(kit::caixa(this, "TXTRMX")),
      LBLMRMR(kit::legenda(this, QStringLiteral("RMR"), "LBLMRMR")),
      TXTRMR(kit::caixa(this, "TXTRMR")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRADUPLIFAT(kit::quadro(this, "FRADUPLIFAT")),
      LBLDT_EM(kit::valor(this, "LBLDT_EM", paineis::kValorLargo)),
      LBLNR_PAR(kit::valor(this, "LBLNR_PAR", paineis::kValorLargo)),
      LBLNR_DUPLICATA(kit::valor(this, "LBLNR_DUPLICATA", paineis::kValorLargo)),
      LBLNR_DESPESA(kit::valor(this, "LBLNR_DESPESA", paineis::kValorLargo)),
      LBLSACADOR(kit::valor(this, "LBLSACADOR", paineis::kValorLargo)),
      LBLvDuplicata(kit::valor(this, "LBLvDuplicata", paineis::kValorLargo)),
      LBLvOrig(kit::valor(this, "LBLvOrig", paineis::kValorLargo)),
      LBLvACRE(kit::valor(this, "LBLvACRE", paineis::kValorLargo)),
      LBLvDesc(kit::valor(this, "LBLvDesc", paineis::kValorLargo)),
      LBLvAjuste(kit::valor(this, "LBLvAjuste", paineis::kValorLargo)),
      LBLDT_VCTO(kit::valor(this, "LBLDT_VCTO", paineis::kValorLargo)),
      LBLDT_DUPLI(kit::valor(this, "LBLDT_DUPLI", paineis::kValorLargo)),
      LBLDT_PPGTO(kit::valor(this, "LBLDT_PPGTO", paineis::kValorLargo)),
      LBLDOCUMENTO(kit::valor(this, "LBLDOCUMENTO", paineis::kValorLargo)),
      LBLOBSERVACAO(kit::valor(this, "LBLOBSERVACAO", paineis::kValorLargo)),
      LBLSACADO(kit::valor(this, "LBLSACADO", paineis::kValorLargo)),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      PAGINA_DESPESA(new QWidget(this)),
      PAGINA_AJUSTE(new QWidget(this)),
      PAGINA_DCC(new QWidget(this)),
      PAGINA_RECEITA(new QWidget(this)),
      PAGINA_PRODUTO(new QWidget(this)),
      FRADESPESA(kit::quadro(this, "FRADESPESA")),
      TABAJUSTE(nomeado(new QTabWidget(this), "TABAJUSTE")),
      TABDCC(nomeado(new QTabWidget(this), "TABDCC")),
      FRAPROTESTO(kit::quadro(this, "FRAPROTESTO")),
      FRARECEITA(kit::quadro(this, "FRARECEITA")),
      FRAPRODUTO(kit::quadro(this, "FRAPRODUTO")),
      LBLMnLDesp(kit::legenda(this, QStringLiteral("nLDesp"), "LBLMnLDesp")),
      TXTnLDesp(kit::caixa(this, "TXTnLDesp")),
      LBLMTIPO_OC(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OC")),
      CMBTIPO_OC(kit::lista(this, "CMBTIPO_OC")),
      LBLmItemOCC(kit::legenda(this, QStringLiteral("Item:"), "LBLmItemOCC")),
      TXTItemOC(kit::caixa(this, "TXTItemOC")),
      CMBDOCUMENTO(kit::lista(this, "CMBDOCUMENTO")),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Detalhar Duplicata/Fatura"));
    // A twip is 1/1440 of an inch, so 12000 by 9000 is about 8.33 by 6.25 inches, or 800 by 600
    // pixels at 96 dpi.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // montar() must run before montarComplementos(), which adds its boxes to the layouts made
    // here. Without those layouts its casts give null and the extra boxes are left unplaced, with
    // no error.
    montar();
    montarComplementos();
    ligar();
    ligarComplementos();
}

// ---- Layout ---------------------------------------------------------------------------------

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::montar()
{
    // The action list leaves the base screen's row for FRAOPCAO, so that hiding that frame in
    // MOSTRAR_OBJETOS hides the list too.
    linhaAcao()->removeWidget(CMBSEL);
    // montarComplementos() looks for a QHBoxLayout here to add LBLAJUDA; another layout type would
    // leave the hint out.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    auto *status = new QHBoxLayout(FRASTATUS_ARVENTIS);
    status->addWidget(LBLSTATUS_ARVENTIS, 1);

    // "Pesquisa": party, due window or dates, the instalment row, company and status, order, layout.
    auto *janela = kit::quadro(this, nullptr, QStringLiteral("Vencimento"));
    auto *jv = new QVBoxLayout(janela);
    jv->addWidget(CMBOPCAO_PESQUISA);
    jv->addWidget(LBLTEMPO);
    LBLTEMPO->setWordWrap(true);

    montarBlocoDatas();
    // No kind of date is chosen yet, so the block starts without its boxes.
    esconderCaixasData();
    tabDatasApos(LBLTEMPO); // from the due window on to the dates
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    // The heading label spans all five columns, with the boxes below in the order its text names
    // them: posting number, title number, value, issue date and due date.
    auto *titulo = new QGridLayout(FRATITULO);
    titulo->addWidget(OPTNFFATURA, 0, 0);
    titulo->addWidget(OPTNFDUPLICATA, 0, 1);
    titulo->addWidget(LBLMDESPREC, 1, 0, 1, 5);
    titulo->addWidget(TXTNR_DESPREC, 2, 0);
    titulo->addWidget(TXTNR_DUPLFAT, 2, 1);
    titulo->addWidget(TXTvDuplFat, 2, 2);
    titulo->addWidget(MSKDT_EM, 2, 3);
    titulo->addWidget(MSKDT_VENCTO, 2, 4);
    // The style hint lets Qt fall back to another typewriter font where "Monospace" is not found,
    // which keeps the heading's columns aligned.
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    LBLMDESPREC->setFont(fixa);
    LBLMDESPREC->setCursor(Qt::PointingHandCursor);

    auto *empresa = new QGridLayout(FRAEMPRESA);
    empresa->addWidget(LBLMFIN_EMPRESA, 0, 0);
    empresa->addWidget(CMBEMPRESA, 0, 1, 1, 2);
    empresa->addWidget(CHKPENDENTE, 1, 1);
    empresa->addWidget(CHKPAGO, 1, 2);
    LBLMFIN_EMPRESA->setCursor(Qt::PointingHandCursor);

    // Rows 0 and 1 are filled here; montarComplementos() adds the order type in row 2 and the item
    // in row 3, and needs this to remain a QGridLayout.
    auto *oc = new QGridLayout(FRAOC);
    oc->addWidget(OPTOC, 0, 0);
    oc->addWidget(OPTNR_OC, 0, 1);
    oc->addWidget(LBLMPESQUISA_OC, 1, 0);
    oc->addWidget(TXTOC, 1, 1);
    LBLMPESQUISA_OC->setCursor(Qt::PointingHandCursor);

    auto *grade = kit::quadro(this, nullptr, QStringLiteral("Grid"));
    auto *gf = new QFormLayout(grade);
    gf->addRow(QStringLiteral("Grid Sel"), CMBGRID);
    gf->addRow(QStringLiteral("Ordenar Por"), CMBORDENAR);

    auto *pesquisa = kit::quadro(PAGINA_PESQUISA, "FRAPESQUISA");
    auto *pg = new QGridLayout(pesquisa);
    pg->addWidget(PAINEL, 0, 0, 1, 2);
    pg->addWidget(janela, 0, 2);
    pg->addWidget(FRATITULO, 1, 0, 1, 2);
    // The dates take two rows of the third column, beside both the number row and the company and
    // order frames.
    pg->addWidget(FRADATAS, 1, 2, 2, 1);
    pg->addWidget(FRAEMPRESA, 2, 0);
    pg->addWidget(FRAOC, 2, 1);
    pg->addWidget(grade, 3, 0);
    // Row 4 holds nothing and takes the spare height, so the frames above stay together at the
    // top.
    pg->setRowStretch(4, 1);
    (new QVBoxLayout(PAGINA_PESQUISA))->addWidget(pesquisa);

    // "Arquivo": the fiscal note of the posting, and on payables its expense type and receiving protocol.
    auto *nota = new QFormLayout(FRANOTAFISCAL_FATURA);
    nota->addRow(QStringLiteral("NR NF Fatura"), TXTNR_NFFAT);
    nota->addRow(QStringLiteral("Modelo"), CMBMODELO_NFFATURA);
    nota->addRow(QStringLiteral("Data NF"), MSKDT_NFFAT);
    // Only row 0 is used here; montarComplementos() puts the nLDesp caption and box in row 2 of
    // this same grid.
    auto *despesa = new QGridLayout(FRALANCAMENTO_DESPESA);
    despesa->addWidget(LBLMTIPO_DESPESA, 0, 0);
    despesa->addWidget(CMBDESPESA, 0, 1);
    LBLMTIPO_DESPESA->setCursor(Qt::PointingHandCursor);
    auto *fat = new QGridLayout(FRAFAT);
    fat->addWidget(LBLMFATURAMENTO, 0, 0);
    fat->addWidget(CMBTIPO_FAT, 0, 1, 1, 3);
    fat->addWidget(LBLMNR_FAT, 1, 0);
    fat->addWidget(TXTNR_FAT, 1, 1);
    fat->addWidget(LBLMnFAT, 1, 2);
    fat->addWidget(TXTnFat, 1, 3);
    auto *prenota = new QGridLayout(FRAPRENOTA);
    prenota->addWidget(LBLMFISCAL, 0, 0);
    prenota->addWidget(TXTNR_FISCAL, 0, 1);
    prenota->addWidget(LBLMRMX, 0, 2);
    prenota->addWidget(TXTRMX, 0, 3);
    prenota->addWidget(LBLMRMR, 0, 4);
    prenota->addWidget(TXTRMR, 0, 5);
    for (QLabel *l : {LBLMFATURAMENTO, LBLMNR_FAT, LBLMnFAT, LBLMFISCAL, LBLMRMX, LBLMRMR})
        l->setCursor(Qt::PointingHandCursor);
    // montarComplementos() finds this frame by its object name and expects a QVBoxLayout in it, so
    // a change to either must be made there as well.
    auto *arquivo = kit::quadro(PAGINA_ARQUIVO, "FRAPESQUISA_ARQUIVO");
    auto *av = new QVBoxLayout(arquivo);
    av->addWidget(FRANOTAFISCAL_FATURA);
    av->addWidget(FRAFAT);
    av->addWidget(FRALANCAMENTO_DESPESA);
    av->addWidget(FRAPRENOTA);
    av->addStretch(1);
    (new QVBoxLayout(PAGINA_ARQUIVO))->addWidget(arquivo);

    // "Resultado".
    auto *rv = new QVBoxLayout(FRARESULTADO);
    GRIDDADOS->fixarPrimeiraColuna();
    rv->addWidget(GRIDDADOS, 1);
    rv->addWidget(LBLITENSELECIONADOS);
    (new QVBoxLayout(PAGINA_RESULTADO))->addWidget(FRARESULTADO);

    // "DupliFat": one instalment.
    auto *d = new QGridLayout(FRADUPLIFAT);
    // Places a caption and its value side by side, each pair taking two grid columns: pair 0 uses
    // columns 0 and 1, pair 1 uses columns 2 and 3.
    auto par = [d, this](int linha, int coluna, const char *legenda, QLabel *valor) {
        d->addWidget(kit::legenda(FRADUPLIFAT, QString::fromUtf8(legenda)), linha, coluna * 2);
        d->addWidget(valor, linha, coluna * 2 + 1);
    };
    par(0, 0, "NR DUPLICATA/FATURA", LBLNR_DUPLICATA);
    par(0, 1, "NR DESPESA/RECEITA", LBLNR_DESPESA);
    par(1, 0, "Data de Emissão", LBLDT_EM);
    par(1, 1, "Parcela", LBLNR_PAR);
    par(2, 0, "Valor da Duplicata/Fatura", LBLvDuplicata);
    par(2, 1, "Valor Original", LBLvOrig);
    par(3, 0, "Valor Acrescimo", LBLvACRE);
    par(3, 1, "Valor Desconto", LBLvDesc);
    par(4, 0, "Valor Ajuste", LBLvAjuste);
    par(4, 1, "Data Vencimento", LBLDT_VCTO);
    par(5, 0, "Data Duplicata", LBLDT_DUPLI);
    par(5, 1, "Data PPGTO", LBLDT_PPGTO);
    par(6, 0, "DOCUMENTO", LBLDOCUMENTO);
    par(7, 0, "SACADOR", LBLSACADOR);
    par(8, 0, "SACADO", LBLSACADO);
    par(9, 0, "OBSERVAÇÃO", LBLOBSERVACAO);
    // par() gave these long texts a single cell. They are taken out and put back below across
    // columns 1 to 3, because a second addWidget alone would not widen the first placement.
    for (QLabel *l : {LBLDOCUMENTO, LBLSACADOR, LBLSACADO, LBLOBSERVACAO}) {
        d->removeWidget(l);
        l->setWordWrap(true);
    }
    d->addWidget(LBLDOCUMENTO, 6, 1, 1, 3);
    d->addWidget(LBLSACADOR, 7, 1, 1, 3);
    d->addWidget(LBLSACADO, 8, 1, 1, 3);
    d->addWidget(LBLOBSERVACAO, 9, 1, 1, 3);
    d->setRowStretch(10, 1);
    (new QVBoxLayout(PAGINA_DUPLIFAT))->addWidget(FRADUPLIFAT);

    // Adds the pages to TABGERAL. It has to come before the first mostrarPagina(), which finds a
    // page by its index there.
    montarPaginas();

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(FRASTATUS_ARVENTIS, 1);
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTAJUDA, BTCANCELAR, BTSAIR})
        botoes->addWidget(b);

    // The body's own margins are dropped so that the tabs use its full width.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    // The action, due-window and date lists are only picked; so are the lists whose
    // pick sets a code, as a typed name would show a filter other than the one
    // searched. The layout and the order are read as their text: typed in capitals
    // and never completed, a typed word is taken as typed (no order it names, the
    // normal layout for a word that names none).
    for (QComboBox *c : {CMBSEL, CMBOPCAO_PESQUISA, CMBFILTRO, CMBDATA, CMBEMPRESA, CMBDESPESA, CMBTIPO_FAT,
                         PAINEL->CMBTIPORAZAO})
        ui::eventos::semDigitacao(c);
    for (QComboBox *c : {CMBGRID, CMBORDENAR}) {
        // A completer would replace a typed word with a similar item. The calls on lineEdit()
        // below rely on both lists having been created as digitavel, since a list that cannot be
        // edited has no line edit.
        c->setCompleter(nullptr);
        // A word is told apart from the list's names, the longest of 15.
        c->lineEdit()->setMaxLength(20);
        ui::filtros::maiusculas(c);
        ui::filtros::maiusculas(c->lineEdit());
    }
    // Numbers take digits; letters become capitals. The instalment number takes
    // every key but the point: what it holds is checked when it is left.
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_FAT, TXTnFat, TXTNR_FISCAL, TXTRMX, TXTRMR})
        ui::filtros::somenteDigitos(t);
    // Ten characters fit the largest number accepted, 2147483647, but also larger ones: 9999999999
    // can be typed, and filtroDaTela() then reports it and leaves the condition out.
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNR_FAT, TXTnFat, TXTNR_FISCAL, TXTRMX, TXTRMR})
        t->setMaxLength(10);
    // Returning true refuses the key.
    ui::eventos::regraTecla(TXTNR_DUPLFAT, [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) == '.'; });
    // The letters it lets through become capitals, as everywhere on the screen.
    ui::filtros::maiusculas(TXTNR_DUPLFAT);
    ui::instalarFiltroValor(TXTvDuplFat);
    TXTvDuplFat->setMaxLength(ui::filtros::LARGURA_VALOR);
    ui::filtros::maiusculas(TXTOC);
    TXTOC->setMaxLength(60);
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumContentsLength(14);
    // The query starts on unpaid titles. filtroDaTela() reads both boxes checked as all titles and
    // PAGO alone as paid; with neither checked it searches unpaid ones, just as with PENDENTE
    // alone.
    CHKPENDENTE->setChecked(true);
    CHKPAGO->setChecked(false);
    OPTOC->setChecked(true);
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

// ---- Identity and modes ----------------------------------------------------------------------

std::optional<duplifat::Lado> FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ladoDaTela() const
{
    // The screen's own side comes from PRC and does not follow the side options, which change
    // LBLTIPO, the side searched. The two can therefore differ, and callers must choose the one
    // they mean.
    if (const LadoTela *l = ladoDoProcesso(PRC))
        return l->lado;
    return std::nullopt;
}

// Starts the screen on the stored context word. It is kept out of the constructor so that the
// opener calls it on a complete object.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::iniciar()
{
    paineis::iniciarNoLado(*this, contexto_);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::IDENTIFICAR_FORMULARIO()
{
    // A context that names no side leaves LBLTIPO as it was; where that text names no side either,
    // ladoDoTipo() makes the filter fall back to payables.
    if (const LadoTela *l = paineis::identificarLado(*this, kLados))
        LBLTIPO = duplifat::tipoDoLado(l->lado);
    // The action list depends on the process, so without one it is left unfilled.
    if (PRC)
        preencherAcoes();
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::LIMPAR_CAMPOS()
{
    CMBDATA->setCurrentIndex(-1);
    PAINEL->limpar();
    PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(-1);
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
    for (QLineEdit *t : {TXTvDuplFat, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNR_FAT, TXTNR_NFFAT})
        t->clear();
    // The search reads this code and not the text of CMBEMPRESA, so a code left here would go on
    // narrowing it.
    empresa_.reset();
    // The box gets its empty mask instead of no text; filtroDaTela() finds no digit in it and adds
    // no date condition.
    MSKDT_NFFAT->setText(kDataVazia);
}

// Fills the filters' lists for the screen's own side and puts their defaults back. Codes picked
// from the earlier contents (modelo_, empresa_, tipoDespesa_, tipoFaturamento_) are reset along
// with the lists, as the search reads the codes and would otherwise keep conditions the screen no
// longer shows.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CARREGAR_COMBO()
{
    // Other modes leave the lists and their picked codes untouched, so opening an instalment does
    // not reset the filters here.
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    const std::optional<duplifat::Lado> lado = ladoDaTela();
    if (lado) {
        // The party types offered depend on the side: the flag column is P_LD on payables and P_LR
        // on receivables, matched against "S".
        ui::PREENCHER_COMBO_FILTRO_TEXTO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                         *lado == duplifat::Lado::Pagar ? QStringLiteral("P_LD") : QStringLiteral("P_LR"),
                                         QStringLiteral("S"));
        if (*lado == duplifat::Lado::Receber) {
            PAINEL->CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
            // setCurrentText() picks nothing in a list that cannot be edited when the item is
            // missing. The text is read back so that the pick's handler runs only if CLIENTE was
            // really there.
            if (PAINEL->CMBTIPORAZAO->currentText() == u"CLIENTE")
                PAINEL->CMBTIPORAZAO_Click();
        }
    }
    // Invoice-note models are offered on the receivable side only.
    if (lado == duplifat::Lado::Receber)
        ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                            QStringLiteral("MODELO_NFFATURA"));
    else
        CMBMODELO_NFFATURA->clear();
    // Without a side this empties the order types, and it forgets the order type code in each
    // case.
    carregarComplementos(lado);
    modelo_.reset();
    ui::PREENCHER_COMBO_TODAS(CMBEMPRESA, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    empresa_.reset();
    CMBGRID->clear();
    CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
    CMBGRID->setCurrentText(QStringLiteral("NORMAL"));
    CMBOPCAO_PESQUISA->clear();
    for (paineis::Janela j : {paineis::Janela::Tudo, paineis::Janela::Vencendo, paineis::Janela::VencendoVencidas,
                              paineis::Janela::VencendoAVencer, paineis::Janela::AVencer, paineis::Janela::Vencidas,
                              paineis::Janela::Dcc})
        CMBOPCAO_PESQUISA->addItem(paineis::textoJanela(j));
    // TUDO is the one window under which filtroDaTela() also reads the date block; with another
    // window chosen, those dates add no condition.
    CMBOPCAO_PESQUISA->setCurrentText(QStringLiteral("TUDO"));
    CMBORDENAR->clear();
    // Ordering by title number carries the side's own wording, so without a side only the three
    // common orders are offered.
    if (lado)
        CMBORDENAR->addItem(*lado == duplifat::Lado::Pagar ? QStringLiteral("Nr Duplicata") : QStringLiteral("Nr Fatura"));
    CMBORDENAR->addItems({QStringLiteral("Razão Social"), QStringLiteral("Data de Emissão"),
                          QStringLiteral("Data de Vencto")});
    CMBORDENAR->setCurrentText(QStringLiteral("Data de Vencto"));
    // Just the list of the screen's side is filled; the other one sits in a frame that
    // mostrarQuadrosDoLado() hides.
    if (lado == duplifat::Lado::Pagar)
        ui::PREENCHER_COMBO(CMBDESPESA, QStringLiteral("fin_despesa_idtipo"), QStringLiteral("DESPESA"));
    else if (lado == duplifat::Lado::Receber)
        ui::PREENCHER_COMBO(CMBTIPO_FAT, QStringLiteral("fatlog_fatfiscal_idtipo"), QStringLiteral("TIPO_FATURAMENTO"));
    // Both codes are dropped whatever the side, because the side options can turn the search to
    // the other one, where filtroDaTela() reads the other code.
    tipoDespesa_.reset();
    tipoFaturamento_.reset();
}

// Hides or shows the page's tab without removing it, so the page keeps its contents and the
// indexes of the others do not move. The page must already be in TABGERAL, or indexOf() gives -1.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::mostrarPagina(QWidget *pagina, bool visivel)
{
    TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), visivel);
}

// Shows what the current mode needs. Everything is hidden first and each mode opens its own parts,
// so nothing of the previous mode stays on show; a mode not handled below leaves just the buttons.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::MOSTRAR_OBJETOS()
{
    BTCANCELAR->setVisible(LBLPROCESSO != modo::INICIAR);
    BTSAIR->show();
    BTPESQUISAR->hide();
    FRAOPCAO->hide();
    FRASTATUS_ARVENTIS->hide();
    TABGERAL->hide();
    for (QWidget *p : {PAGINA_DUPLIFAT, PAGINA_ARQUIVO, PAGINA_DESPESA, PAGINA_AJUSTE, PAGINA_DCC, PAGINA_RECEITA,
                       PAGINA_PESQUISA, PAGINA_RESULTADO, PAGINA_PRODUTO})
        mostrarPagina(p, false);

    // The screen's own side, null without a known process; each branch below has to allow for
    // that.
    const LadoTela *lado = ladoDoProcesso(PRC);
    if (LBLPROCESSO == modo::INICIAR) {
        // On to the side's default action, which opens the filters; a step the
        // process table lacks shows as the lookup's "SEM PSE", step 0.
        if (!lado)
            return;
        const QString acao = db::OBTER_SEL_PROCESSO(lado->passoPadrao);
        ui::mostrarNaLista(CMBSEL, acao);
        // lado was found through PRC, so PRC holds a value here and the 0 is not used.
        PSE = db::OBTER_PSE(acao, PRC.value_or(0));
        reiniciarEm(modo::INFORMAR);
        // Leaves at once: the mode has just been changed, and going on would test it again below
        // and could run the INFORMAR branch a second time.
        return;
    }
    if (LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarPagina(PAGINA_PESQUISA, true);
        mostrarPagina(PAGINA_ARQUIVO, true);
        PAINEL->FRARAZAO->show();
        PAINEL->FRAMOSTRARRS->hide();
        if (lado) {
            FRATITULO->setTitle(lado->titulo.toString());
            FRAEMPRESA->setTitle(lado->empresa.toString());
            // Puts the search back on the screen's own side, undoing a switch made earlier with
            // the side options.
            ladoEscolhido(lado->lado);
            mostrarQuadrosDoLado(lado->lado);
        }
        // The handler is run by hand, since this mode can be entered without the user picking a
        // window.
        CMBOPCAO_PESQUISA_Click();
        TABGERAL->setCurrentWidget(PAGINA_PESQUISA);
        return;
    }
    // The pages follow the screen's own side, while MOSTRAR_DADOS reads the instalment by the side
    // of the listed rows. Without a known side this takes the invoices' path.
    if (LBLPROCESSO == modo::SEL) {
        FRASTATUS_ARVENTIS->show();
        TABGERAL->show();
        mostrarPagina(PAGINA_DUPLIFAT, true);
        // With the instalment, the side's own page. The bills side brings its expense
        // page to the front; on the invoices side the instalment stays in front.
        const bool pagar = lado && lado->lado == duplifat::Lado::Pagar;
        mostrarPagina(pagar ? PAGINA_DESPESA : PAGINA_RECEITA, true);
        TABGERAL->setCurrentWidget(pagar ? PAGINA_DESPESA : PAGINA_DUPLIFAT);
    }
}

// Goes back to the start instead of closing. With a known side, MOSTRAR_OBJETOS passes straight
// from INICIAR to INFORMAR, so the user lands on the filters again.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// A spontaneous event comes from the window system, as when a minimised window is restored. The
// window is moved only when the program shows it, so it stays where the user dragged it.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::showEvent(QShowEvent *e)
{
    ui::Tela::showEvent(e);
    // The query opens at the top left corner of the desktop.
    if (!e->spontaneous())
        move(ui::areaDisponivel(this).topLeft());
}

// The side the filters and the search work on, with the heading of its number row.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ladoEscolhido(duplifat::Lado lado)
{
    // filtroDaTela() takes the side from this text, so the next search follows it. The rows
    // already listed keep their own side in ladoBusca_.
    LBLTIPO = duplifat::tipoDoLado(lado);
    const bool pagar = lado == duplifat::Lado::Pagar;
    (pagar ? OPTNFDUPLICATA : OPTNFFATURA)->setChecked(true);
    LBLMDESPREC->setText(pagar ? kCabecalhoDespesa : kCabecalhoReceita);
}

// The frames of the screen's own side. The side options leave them as they are: a
// bill search switched to invoices keeps the bill screen's frames and lists.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::mostrarQuadrosDoLado(duplifat::Lado lado)
{
    // The frames match what filtroDaTela() reads for each side: expense type, nLDesp and RMR on
    // payables, billing data and RMX on receivables. NR FISCAL is read for both, so it is not
    // touched here.
    const bool pagar = lado == duplifat::Lado::Pagar;
    FRALANCAMENTO_DESPESA->setVisible(pagar);
    for (QWidget *w : {static_cast<QWidget *>(LBLMRMR), static_cast<QWidget *>(TXTRMR)})
        w->setVisible(pagar);
    // The casts give the list one element type; a frame, a label and a text box have no common
    // pointer type to deduce.
    for (QWidget *w : {static_cast<QWidget *>(FRAFAT), static_cast<QWidget *>(LBLMRMX), static_cast<QWidget *>(TXTRMX)})
        w->setVisible(!pagar);
}

// Opens the query as a modal window. iniciar() runs first, so the screen has its side and mode
// before it is seen.
void abrirFinanceiroFrmCstaDetalheDuplifat(const db::Sessao &sessao, const QString &contexto, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT(sessao, contexto, pai);
    // The window deletes itself when closed. The opener keeps no pointer, and tela must not be
    // used after abrirModal().
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
