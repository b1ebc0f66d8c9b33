/*
 * Builds a nine-tab screen where a customer's invoices are searched, marked and given a forecast
 * payment date, and drives it by two values: LBLPROCESSO, the current mode, and PSE, the step
 * chosen. The constructor creates the widgets and lays them out page by page. CARREGAR_COMBO then
 * fills the lists for the step, and MOSTRAR_OBJETOS hides the pages and shows again what the mode
 * needs. CONSISTE checks the boxes by mode and must pass before filtro() is used for a search,
 * because filtro() drops a date it cannot read. Leaving a box runs its own check through
 * eventFilter.
 */
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"

#include "core/db/leitura.h"
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/postings/forecast/previsao_grades.h"
#include "finance/postings/forecast/previsao_tela_interno.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace arv::lancamentos {

using namespace previsao_tela;
using ui::nomeado;
namespace kit = ui::kit;
namespace pv = previsao;

namespace {

// A label whose text the screen sets, framed so an empty value still shows its place;
// it keeps its height when the page stretches.
constexpr kit::Rotulo kValorPrevisao{kit::Moldura::Painel, 90, {}, true, true};

// Gives nothing for an empty text, for one that is not a number and for one beyond 32 bits, so a
// caller cannot tell these apart: " 12 " gives 12, while "" and "3000000000" both give nullopt.
std::optional<qint32> inteiro(const QString &texto)
{
    bool ok = false;
    const qint32 v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// A number box as a search condition: nothing when empty; text pasted in that
// reads as no number still narrows, to a key no row has, never to every row.
std::optional<qint64> numeroDigitado(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return db::chaveNumerica(t).value_or(-1);
}

// An empty box and a date that cannot be read both come back as nullopt. A half-typed date would
// therefore drop its condition and widen the search, which is why consistirEntradas refuses such a
// date before filtro() is used.
std::optional<QDate> dataDaCaixa(const ui::CaixaMascara *m)
{
    if (m->vazia())
        return std::nullopt;
    return texto::lerDataBrasil(m->texto());
}

} // namespace

// The members after PAINEL that point into it (FRARAZAOSOCIAL, CMBRAZAOSOCIAL and the like) are
// names for widgets the panel made. Members are initialised in the order the class declares them,
// not in the order written here, so PAINEL has to be declared before them. The panel's callbacks
// capture this and so must not run after the screen is gone.
FINANCEIRO_FRMPREVISAOPAG_RECEITA::FINANCEIRO_FRMPREVISAOPAG_RECEITA(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 509, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRADADOS(kit::quadro(this, "FRADADOS", QStringLiteral("PREVISAO DE PAGAMENTO"))),
      PAINEL(new partes::PainelParte(
          sessao,
          partes::FonteParte{
              [this](QComboBox *nomes, const QString &) {
                  // The same list of customers is offered whatever type is chosen, so a name may
                  // be picked that the chosen type's register lacks; the lookup callback below
                  // deals with that case.
                  const QStringList clientes = pv::clientesPrevisao();
                  if (clientes.isEmpty())
                      ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"),
                              QString(), this);
                  nomes->addItems(clientes);
              },
              {},
              [this](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
                  const auto p = pv::localizarParte(tipo, nome);
                  if (!p) {
                      // The list may hold a name the chosen type's register does not.
                      ui::MSG(QStringLiteral("A RAZÃO SOCIAL ") + nome + QStringLiteral(" NÃO FOI LOCALIZADA NO CADASTRO DE ")
                                  + tipo + QStringLiteral(" !"),
                              QString(), this);
                      return std::nullopt;
                  }
                  // An absent code travels through the panel as an empty text, and cliente() turns
                  // it back into nullopt with inteiro(). Writing 0 here instead would make an
                  // absent code look like a real one.
                  const auto txt = [](const std::optional<qint32> &v) { return v ? QString::number(*v) : QString(); };
                  return partes::ParteDoNome{QString::number(p->CRS), txt(p->IDtRS), txt(p->IDcRS), txt(p->CMZ),
                                                 p->RAZAO_SOCIAL};
              }},
          partes::PainelParte::Exibicao::Alternada, this)),
      FRARAZAOSOCIAL(nomeado(PAINEL->FRARAZAO, "FRARAZAOSOCIAL")),
      LBLTIPORS(nomeado(PAINEL->LBLMTIPORAZAO, "LBLTIPORS")),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      FRAMOSTRARRS(PAINEL->FRAMOSTRARRS),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("Pesquisa Financeiro Dados Principais"))),
      FRADATAS(kit::quadro(this, "FRADATAS", QStringLiteral("TEMPO"))),
      CMBFILTRO(kit::lista(this, "CMBFILTRO")),
      CMBDATA(kit::lista(this, "CMBDATA")),
      MSKDATA(kit::caixaMascara(this, "MSKDATA")),
      MSKDATAINICIO(kit::caixaMascara(this, "MSKDATAINICIO")),
      MSKDATAFIM(kit::caixaMascara(this, "MSKDATAFIM")),
      LBLMDATA(kit::link(this, "LBLMDATA", QStringLiteral("DATA"))),
      LBLINICIO(kit::link(this, "LBLINICIO", QStringLiteral("INICIO:"))),
      LBLFIM(kit::link(this, "LBLFIM", QStringLiteral("FIM.:"))),
      LBLMFILTRAR(kit::link(this, "LBLMFILTRAR", QStringLiteral("Filtrar Por Data"))),
      LBLMSEL(kit::link(this, "LBLMSEL", QStringLiteral("Opcoes de Filtro "))),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRATITULO(kit::quadro(this, "FRATITULO", QStringLiteral("Detalhes da Fatura"))),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      FRAOC(kit::quadro(this, "FRAOC", QStringLiteral("Ordem de Compra"))),
      OPTOC(kit::opcao(this, "OPTOC", QStringLiteral("OCC"))),
      OPTNR_OC(kit::opcao(this, "OPTNR_OC", QStringLiteral("NR OCC"))),
      TXTOC(kit::caixa(this, "TXTOC")),
      LBLMPESQUISA_OC(kit::link(this, "LBLMPESQUISA_OC", QStringLiteral("OCC:"))),
      LBLMTIPO_OC(kit::link(this, "LBLMTIPO_OC", QStringLiteral("TIPO DE OCC .:"))),
      CMBTIPO_OC(kit::lista(this, "CMBTIPO_OC")),
      LBLmItemOCC(kit::link(this, "LBLmItemOCC", QStringLiteral("Item:"))),
      TXTItemOC(kit::caixa(this, "TXTItemOC")),
      FRAOPCAO_CSTA_REL(kit::quadro(this, "FRAOPCAO_CSTA_REL")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      LBLMORDENAR(kit::link(this, "LBLMORDENAR", QStringLiteral("Ordenar Por"))),
      CMBGRID(kit::lista(this, "CMBGRID", {.largura = 10})),
      FRAFILTRAR_DETALHES(kit::quadro(this, "FRAFILTRAR_DETALHES")),
      FRACONTROLESAIDA(kit::quadro(this, "FRACONTROLESAIDA", QStringLiteral("CONTROLE DE SAIDA - PROTOCOLO DE SAIDA"))),
      CMBTIPO_CTRLS(kit::lista(this, "CMBTIPO_CTRLS")),
      TXTNR_CTRLS(kit::caixa(this, "TXTNR_CTRLS")),
      TXTNR_ERM(kit::caixa(this, "TXTNR_ERM")),
      LBLMCTRLS(kit::link(this, "LBLMCTRLS", QStringLiteral("CTRLS  .:"))),
      LBLMNRCTRLS(kit::link(this, "LBLMNRCTRLS", QStringLiteral("NR CTRLS .:"))),
      LBLMERM(kit::link(this, "LBLMERM", QStringLiteral("ERM"))),
      FRAARQUIVO(kit::quadro(this, "FRAARQUIVO", QStringLiteral("ARQUIVO DA NFe P/EMITIR"))),
      Drive1(kit::lista(this, "Drive1")),
      DirArquivo(nomeado(new QListWidget(this), "DirArquivo")),
      File1(nomeado(new QListWidget(this), "File1")),
      CMBTIPODEARQUIVO(kit::lista(this, "CMBTIPODEARQUIVO")),
      TXTQTDE(kit::caixa(this, "TXTQTDE")),
      LBLDIRETORIO(kit::rotulo(this, "LBLDIRETORIO")),
      LBLARQUIVO(kit::rotulo(this, "LBLARQUIVO")),
      FRAPREVISAO(kit::quadro(this, "FRAPREVISAO")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      FRAPREVISAO_ENVIARREL(kit::quadro(this, "FRAPREVISAO_ENVIARREL")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BTMARCAR(kit::botao(this, "BTMARCAR", QStringLiteral("MARCAR TODOS"))),
      BTDETALHAR(kit::botao(this, "BTDETALHAR")),
      BTANULARSEL(kit::botao(this, "BTANULARSEL")),
      LBLvDISPO(kit::valor(this, "LBLvDISPO", kValorPrevisao)),
      LBLvSELECIONADO(kit::valor(this, "LBLvSELECIONADO", kValorPrevisao)),
      LBLvPdte(kit::valor(this, "LBLvPdte", kValorPrevisao)),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRAIMPORTA(kit::quadro(this, "FRAIMPORTA")),
      GRIDIMPORTA(nomeado(new ui::Grade(this), "GRIDIMPORTA")),
      LBLITENSELECIONADOS_IMPORTACAO(
          kit::legenda(this, QStringLiteral("FORAM SELECIONADOS ITEMS"), "LBLITENSELECIONADOS_IMPORTACAO")),
      FRAPLANILIA(kit::quadro(this, "FRAPLANILIA")),
      OPTPADRAO(kit::opcao(this, "OPTPADRAO", QStringLiteral("Modelo Padrao"))),
      OPTPERSONALIZADO(kit::opcao(this, "OPTPERSONALIZADO", QStringLiteral("PERSONALIZAR"))),
      FRAPLANILIA_PADRAO(kit::quadro(this, "FRAPLANILIA_PADRAO")),
      FRAPLANILIA_PERS(kit::quadro(this, "FRAPLANILIA_PERS", QStringLiteral("PERSONALIZADA"))),
      FRARELATORIO(kit::quadro(this, "FRARELATORIO")),
      GRIDRELATORIO(nomeado(new ui::Grade(this), "GRIDRELATORIO")),
      LBLITENSELECIONADOS_RELATORIO(kit::rotulo(this, "LBLITENSELECIONADOS_RELATORIO")),
      FRAPREVISAO_POSICAO(kit::quadro(this, "FRAPREVISAO_POSICAO")),
      LBLNR_FATURA(kit::valor(this, "LBLNR_FATURA", kValorPrevisao)),
      LBLRAZAO_SOCIAL(kit::valor(this, "LBLRAZAO_SOCIAL", kValorPrevisao)),
      LBLNR_NFFAT(kit::valor(this, "LBLNR_NFFAT", kValorPrevisao)),
      LBLDT_NFFAT(kit::valor(this, "LBLDT_NFFAT", kValorPrevisao)),
      LBLVENCIMENTO(kit::valor(this, "LBLVENCIMENTO", kValorPrevisao)),
      LBLVLFATURA(kit::valor(this, "LBLVLFATURA", kValorPrevisao)),
      LBLNR_DF(kit::valor(this, "LBLNR_DF", kValorPrevisao)),
      LBLDT_DF(kit::valor(this, "LBLDT_DF", kValorPrevisao)),
      TXTIR_CLIENTE(kit::caixa(this, "TXTIR_CLIENTE")),
      MSKDT_PPGTO(kit::caixaMascara(this, "MSKDT_PPGTO")),
      BTCONFIRMASEL(kit::botao(this, "BTCONFIRMASEL")),
      BTANULA(kit::botao(this, "BTANULA")),
      BTDESMARCAR(kit::botao(this, "BTDESMARCAR")),
      FRAEXTRATO(kit::quadro(this, "FRAEXTRATO")),
      LBLnFAT(kit::valor(this, "LBLnFAT", kValorPrevisao)),
      LBLCLIENTE(kit::valor(this, "LBLCLIENTE", kValorPrevisao)),
      LBLNFFATURA(kit::valor(this, "LBLNFFATURA", kValorPrevisao)),
      LBLOCC(kit::valor(this, "LBLOCC", kValorPrevisao)),
      LBLIRCLIENTE(kit::valor(this, "LBLIRCLIENTE", kValorPrevisao)),
      LBLDOCUMENTO(kit::valor(this, "LBLDOCUMENTO", kValorPrevisao)),
      LBLVL_FATEXTRATO(kit::valor(this, "LBLVL_FATEXTRATO", kValorPrevisao)),
      LBLDT_PREVPAG(kit::valor(this, "LBLDT_PREVPAG", kValorPrevisao)),
      LBLDT_VENCTO(kit::valor(this, "LBLDT_VENCTO", kValorPrevisao)),
      LBLOPERACAO_FINANCEIRA(kit::valor(this, "LBLOPERACAO_FINANCEIRA", kValorPrevisao)),
      LBLFORMA_OPFI(kit::valor(this, "LBLFORMA_OPFI", kValorPrevisao)),
      LBLTIPO_OPFI(kit::valor(this, "LBLTIPO_OPFI", kValorPrevisao)),
      LBLvFATURA(kit::valor(this, "LBLvFATURA", kValorPrevisao)),
      LBLNR_FAT(kit::valor(this, "LBLNR_FAT", kValorPrevisao)),
      GRIDRELFAT(nomeado(new ui::Grade(this), "GRIDRELFAT")),
      BTAJUSTAR(kit::botao(this, "BTAJUSTAR", QStringLiteral("Ajustar Fatura"))),
      BTIMPORTAR(kit::botao(this, "BTIMPORTAR", QStringLiteral("&Importar"))),
      BTENCERRAR(kit::botao(this, "BTENCERRAR", QStringLiteral("Encerrar"))),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Conclui&r"))),
      BTENVIAR(kit::botao(this, "BTENVIAR", QStringLiteral("Confirmar PrevPag"))),
      BTEXCEL(botao(Botao::BTEXCEL)),
      BTCANCELAR(botao(Botao::BtCancelar)),
      BTAJUDA(botao(Botao::BTAJUDA)),
      BTSAIR(botao(Botao::BTSAIR))
{
    setWindowTitle(titulo());
    PAINEL->definirTituloFilial(titulo());
    FRARAZAOSOCIAL->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    LBLTIPORS->setText(QStringLiteral("TIPO RAZÃO :."));
    // The chosen customer shows by its name alone, with no hint over it.
    PAINEL->LBLTIPORAZAO->hide();
    // Top-left, 12000 x 9000 twips.
    move(0, 0);
    // A twip is 1/1440 of an inch, so at 96 dots per inch this comes to 800 x 600 pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // The buttons keep the captions and names the screen has always had.
    BTEXCEL->setText(QStringLiteral("&Exportar"));
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    BTSAIR->setText(QStringLiteral("&Sair"));
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    // The picture buttons: the figure says what they do, the tip (where they have one)
    // says it in words; the detail button has none.
    BTDETALHAR->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BTDETALHAR->setIconSize(QSize(24, 24));
    BTDETALHAR->setAccessibleName(QStringLiteral("DETALHAR"));
    // These buttons carry no caption, so the same sentence serves as the tip and as the accessible
    // name; without the latter a screen reader would have nothing to say for them.
    const std::tuple<QPushButton *, QStyle::StandardPixmap, QString> figuras[] = {
        {BTCONFIRMASEL, QStyle::SP_DialogApplyButton,
         QStringLiteral("TECLE CONFIRMAR PARA CONFIRMAR OS DADOS DE PREVISAO DE PAGTO DA FATURA")},
        {BTANULA, QStyle::SP_DialogCancelButton, QStringLiteral("ANULA A SELEÇÃO DA FATURA SELECIONADA")},
        // Offered beside the invoice grid; clicking it changes nothing.
        {BTANULARSEL, QStyle::SP_DialogCancelButton,
         QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO")},
        {BTDESMARCAR, QStyle::SP_TrashIcon, QStringLiteral("TICAR-TECLE ESTA TECLA PARA DESMARCAR ESTE ITEM")}};
    for (const auto &[b, figura, dica] : figuras) {
        b->setIcon(style()->standardIcon(figura));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(dica);
        b->setAccessibleName(dica);
    }
    // The label already registered for the procedure is handed back unchanged, so just the name
    // differs. The names are kept to the letter, trailing space included.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click "));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));

    // The action frame: the step list and the help line beside it.
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setMinimumWidth(360);
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);

    // The legend of the process and of the invoice statuses.
    {
        // The empty text in the list is a blank line that parts the three process steps from the
        // five status lines.
        auto *v = new QVBoxLayout(FRADADOS);
        for (const char16_t *t :
             {u"1-PLANILHA FATURA-PERMITE ENVIAR AO CLIENTE UM LOTE DE ARQUIVOS CONTENDO AS FATURAS  COM AS DATAS DE "
              u"VENCIMENTO ",
              u"2-PREVISAO DO CLIENTE - O DEPARTAMENTO FINANCEIRO DO CLIENTE ,ATRAVES DESTA PLANILHA RETORNA COM AS "
              u"DATAS PROGRAMADAS PARA O PAGAMENTO",
              u"3-INFORMAÇÃO DA PLANILHA DO CLIENTE -AO  RECEBER A PLANILHA E LANÇAR NO SISTEMA O SISTEMA ATUALIZA OS "
              u"STATUS DA FATURA",
              u"", u"790-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO ",
              u"791-FINANCEIRO TITULO EMITIDO -AGUARDA CONFIRMAÇÃO- PAGAMENTO",
              u"792-FINANCEIRO TITULO EMITIDO -AGUARDA POSIÇÃO DE CLIENTE DA DATA AGENDADA",
              u"793-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO -CONFIRMADO -DATA AGENDADA",
              u"794-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO -CONFIRMADO -DATA VCTO"}) {
            v->addWidget(kit::legenda(FRADADOS, QString::fromUtf16(t), nullptr, {.quebra = true}));
        }
        v->addStretch(1);
    }

    // The order of these calls fixes the tab indexes, from 0 for the search page to 8 for the
    // statement. mostrarPaginas and setCurrentIndex address the tabs by the pagina:: constants, so
    // a page added or moved here needs those constants changed to match.
    TABGERAL->addTab(montarPesquisa(), QStringLiteral("Pesquisar"));
    TABGERAL->addTab(montarFiltros(), QStringLiteral("+Filtros Pesq"));
    TABGERAL->addTab(montarArquivo(), QStringLiteral("Importar Arquivo"));
    TABGERAL->addTab(montarPrevisao(), QStringLiteral("Previsão Pag"));
    TABGERAL->addTab(montarResultado(), QStringLiteral("Faturas-Sel"));
    TABGERAL->addTab(montarImportacao(), QStringLiteral("Res. Importação"));
    TABGERAL->addTab(montarPlanilha(), QStringLiteral("Planilhia"));
    TABGERAL->addTab(montarRelatorio(), QStringLiteral("Enviar Relatorio"));
    TABGERAL->addTab(montarExtrato(), QStringLiteral("Extrato Fat"));

    // The legend, the customer panel and the tabs share one column, and MOSTRAR_OBJETOS decides
    // which of them show: the legend alone in INICIAR, the panel above the tabs in INFORMAR, the
    // tabs alone in ENVIAR and CARPGTO. The tabs take the spare height.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRADADOS);
    raiz->addWidget(PAINEL);
    raiz->addWidget(TABGERAL, 1);
    montarBotoes();

    ligarPesquisa();
    ligarAcoes();

    // Opening: the screen starts in "INICIAR".
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { LBLPROCESSO = modo::INICIAR.toString(); });
}

FINANCEIRO_FRMPREVISAOPAG_RECEITA::~FINANCEIRO_FRMPREVISAOPAG_RECEITA() = default;

// The widgets exist since the initialiser list, with the screen as parent; this and the other
// montar methods just place them. Adding a widget to a layout gives it the layout's frame as its
// new parent, and addTab later takes over the returned page, so nothing here has to be deleted by
// hand. Each of these methods is to be called once, since a frame accepts a single layout.
QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarPesquisa()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAPESQUISA);
    auto *g = new QGridLayout(FRAPESQUISA);

    auto *d = new QGridLayout(FRADATAS);
    d->addWidget(LBLMFILTRAR, 0, 0);
    d->addWidget(CMBFILTRO, 0, 1, 1, 3);
    d->addWidget(LBLMSEL, 1, 0);
    d->addWidget(CMBDATA, 1, 1, 1, 3);
    d->addWidget(LBLMDATA, 2, 0);
    d->addWidget(MSKDATA, 2, 1);
    d->addWidget(LBLINICIO, 3, 0);
    d->addWidget(MSKDATAINICIO, 3, 1);
    d->addWidget(LBLFIM, 3, 2);
    d->addWidget(MSKDATAFIM, 3, 3);
    d->setColumnStretch(4, 1);

    auto *n = new QFormLayout(FRANOTAFISCAL_FATURA);
    n->addRow(kit::legenda(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA"));
    n->addRow(QStringLiteral("MODELO .:"), CMBMODELO_NFFATURA);
    n->addRow(QStringLiteral("NR NF FATURA .:"), TXTNR_NFFAT);
    n->addRow(QStringLiteral("DATA NF FATURA .:"), MSKDT_NFFAT);

    auto *t = new QFormLayout(FRATITULO);
    t->addRow(QStringLiteral("NR FATURA .:"), TXTNR_DUPLFAT);
    t->addRow(QStringLiteral("VALOR .:"), TXTvDuplFat);
    t->addRow(QStringLiteral("DATA EMISSÃO .:"), MSKDT_EM);
    t->addRow(QStringLiteral("VENCIMENTO .:"), MSKDT_VENCTO);

    auto *o = new QGridLayout(FRAOC);
    o->addWidget(OPTOC, 0, 0);
    o->addWidget(OPTNR_OC, 0, 1);
    o->addWidget(LBLMPESQUISA_OC, 1, 0);
    o->addWidget(TXTOC, 1, 1, 1, 2);
    o->addWidget(LBLMTIPO_OC, 2, 0);
    o->addWidget(CMBTIPO_OC, 2, 1, 1, 2);
    o->addWidget(LBLmItemOCC, 3, 0);
    o->addWidget(TXTItemOC, 3, 1, 1, 2);
    // Placing the two radio buttons made them children of FRAOC, and radio buttons exclude each
    // other among siblings, so checking one here unchecks the other and leaves the rest of the
    // screen's options alone.
    OPTOC->setChecked(true);

    auto *r = new QHBoxLayout(FRAOPCAO_CSTA_REL);
    r->addWidget(LBLMORDENAR);
    r->addWidget(CMBORDENAR, 1);
    r->addWidget(CMBGRID);
    ui::eventos::semDigitacao(CMBGRID);

    g->addWidget(FRADATAS, 0, 0);
    g->addWidget(FRANOTAFISCAL_FATURA, 0, 1);
    g->addWidget(FRATITULO, 1, 0);
    g->addWidget(FRAOC, 1, 1);
    g->addWidget(FRAOPCAO_CSTA_REL, 2, 0, 1, 2);
    g->setRowStretch(3, 1);

    // lineEdit() is null while a combo is not editable, so the combo has to be made editable
    // before its length is limited.
    CMBORDENAR->setEditable(true);
    CMBORDENAR->lineEdit()->setMaxLength(30);
    CMBMODELO_NFFATURA->setMinimumContentsLength(24);
    // Nine characters hold at most 999999999, which also fits a 32-bit number. The limit counts
    // characters and not digits, so a pasted text may still be no number; numeroDigitado handles
    // that.
    TXTNR_NFFAT->setMaxLength(9);
    TXTNR_DUPLFAT->setMaxLength(9);
    TXTvDuplFat->setMaxLength(18);
    TXTOC->setMaxLength(60);
    TXTItemOC->setMaxLength(60);
    return pagina;
}

// The exit-control and protocol filters sit on a page of their own, which the import and statement
// steps hide. CARREGAR_COMBO empties the two number boxes for those steps, and a box added here
// needs the same treatment.
QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarFiltros()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAFILTRAR_DETALHES);
    v->addStretch(1);
    auto *f = new QVBoxLayout(FRAFILTRAR_DETALHES);
    f->addWidget(FRACONTROLESAIDA);
    auto *c = new QGridLayout(FRACONTROLESAIDA);
    c->addWidget(LBLMCTRLS, 0, 0);
    c->addWidget(CMBTIPO_CTRLS, 0, 1);
    c->addWidget(LBLMNRCTRLS, 1, 0);
    c->addWidget(TXTNR_CTRLS, 1, 1);
    c->addWidget(LBLMERM, 2, 0);
    c->addWidget(TXTNR_ERM, 2, 1);
    c->setColumnStretch(2, 1);
    TXTNR_CTRLS->setMaxLength(9);
    TXTNR_ERM->setMaxLength(9);
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarArquivo()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAARQUIVO);
    auto *g = new QGridLayout(FRAARQUIVO);
    g->addWidget(kit::legenda(this, QStringLiteral("TIPO DE ARQUIVO")), 0, 0);
    g->addWidget(CMBTIPODEARQUIVO, 0, 1);
    g->addWidget(Drive1, 1, 0, 1, 2);
    g->addWidget(kit::legenda(this, QStringLiteral("DIRETORIO:")), 2, 0);
    g->addWidget(LBLDIRETORIO, 2, 1, 1, 3);
    g->addWidget(DirArquivo, 3, 0, 1, 2);
    g->addWidget(File1, 3, 2, 1, 2);
    g->addWidget(kit::legenda(this, QStringLiteral("QTDE DE REGISTROS .:")), 4, 0);
    g->addWidget(TXTQTDE, 4, 1);
    g->addWidget(LBLARQUIVO, 4, 2, 1, 2);
    // The fixed rows above use 0 to 4, so the description of the sheet's layout starts at row 5
    // and takes one row for each line of text.
    int linha = 5;
    for (const char16_t *t : {u"NOME DO ARQUIVO .: PREVPAG_FATURA", u"COLUNA A: NFFAT -NUMERO DA NOTA FISCAL FATURA",
                              u"COLUNA B: IR  -NUMERO DE INFORMAÇÃO FORNECIDO PELO CLIENTE",
                              u"COLUNA C: DT_VCTO  - DATA PREVISTA PARA PAGAMENTO"})
        g->addWidget(kit::legenda(this, QString::fromUtf16(t)), linha++, 0, 1, 4);
    g->setRowStretch(3, 1);
    g->setColumnStretch(3, 1);
    LBLDIRETORIO->setWordWrap(true);
    // Five characters allow up to 99999 lines, but also a text such as "-1234" or "abc", so the
    // length limit does not replace the number check in consistirEntradas.
    TXTQTDE->setMaxLength(5);
    CMBTIPODEARQUIVO->setEditable(false);
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarPrevisao()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAPREVISAO);
    // The grid takes the spare height. The frame below it asks for the report to be sent to the
    // customer, and MOSTRAR_OBJETOS hides that frame in the forecast and position steps, where the
    // answer is entered instead.
    auto *f = new QVBoxLayout(FRAPREVISAO);
    f->addWidget(GRIDRELDADOS, 1);
    f->addWidget(FRAPREVISAO_ENVIARREL);
    auto *m = new QVBoxLayout(FRAPREVISAO_ENVIARREL);
    m->addWidget(kit::legenda(this,
                              QStringLiteral("ENVIE O RELATORIO PARA O CLIENTE E ASSIM QUE HOUVER RESPOSTA POSICIONE NO "
                                             "SISTEMA PARA MANTER OS DADOS ATUALIZADOS"),
                              nullptr, {.quebra = true}));
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarResultado()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARESULTADO);
    auto *g = new QGridLayout(FRARESULTADO);
    g->addWidget(GRIDDADOS, 0, 0, 1, 8);
    g->addWidget(BTMARCAR, 1, 0);
    auto *figuras = new QHBoxLayout;
    figuras->addWidget(BTANULARSEL);
    figuras->addWidget(BTDETALHAR);
    g->addLayout(figuras, 1, 1);
    g->addWidget(kit::legenda(this, QStringLiteral("TOTAL DISPONIVEL")), 1, 2);
    g->addWidget(LBLvDISPO, 1, 3);
    g->addWidget(kit::legenda(this, QStringLiteral("SELECIONADO")), 1, 4);
    g->addWidget(LBLvSELECIONADO, 1, 5);
    g->addWidget(kit::legenda(this, QStringLiteral("EM ABERTO")), 1, 6);
    g->addWidget(LBLvPdte, 1, 7);
    g->addWidget(LBLITENSELECIONADOS, 2, 0, 1, 8);
    g->setRowStretch(0, 1);
    for (QLabel *l : {LBLvDISPO, LBLvSELECIONADO, LBLvPdte})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The detail button only tells, by being there, that one invoice is marked.
    BTDETALHAR->setEnabled(false);
    // Being shown or hidden is the state of this button, not just its look: MOSTRAR_OBJETOS asks
    // isHidden() to decide whether the invoices are copied to the forecast page. It starts hidden,
    // which stands for no single invoice marked.
    BTDETALHAR->hide();
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarImportacao()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAIMPORTA);
    auto *f = new QVBoxLayout(FRAIMPORTA);
    f->addWidget(GRIDIMPORTA, 1);
    f->addWidget(LBLITENSELECIONADOS_IMPORTACAO);
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarPlanilha()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAPLANILIA);
    auto *f = new QGridLayout(FRAPLANILIA);
    f->addWidget(OPTPADRAO, 0, 0);
    f->addWidget(OPTPERSONALIZADO, 0, 1);
    f->addWidget(FRAPLANILIA_PADRAO, 1, 0, 1, 3);
    f->addWidget(FRAPLANILIA_PERS, 2, 0, 1, 3);
    f->setColumnStretch(2, 1);
    f->setRowStretch(3, 1);
    // Set together with hiding FRAPLANILIA_PERS below, so that the option and the frame in sight
    // agree from the start. MOSTRAR_OBJETOS pairs them again each time it shows the search pages,
    // and later uses the same option to choose which grid loader runs.
    OPTPADRAO->setChecked(true);

    // The standard model's first columns, by number and name.
    QStringList legenda;
    const auto colunas = previsao::grades::colunasPendentes();
    // Takes columns 0 to 32, thirty-three in all, and the index is not checked, so
    // colunasPendentes() must give at least that many. The number is padded to two digits: column
    // 7 reads "07 - " and then its title.
    for (int i = 0; i <= 32; ++i)
        legenda << QStringLiteral("%1 - %2").arg(i, 2, 10, QLatin1Char('0')).arg(colunas[static_cast<size_t>(i)].titulo);
    auto *p = new QGridLayout(FRAPLANILIA_PADRAO);
    // Fills downwards in three blocks of eleven: entry 10 ends the first block at row 10, column
    // 0, and entry 12 falls on row 1, column 1.
    for (int i = 0; i < legenda.size(); ++i)
        p->addWidget(kit::legenda(this, legenda[i]), i % 11, i / 11);
    auto *pers = new QVBoxLayout(FRAPLANILIA_PERS);
    pers->addWidget(kit::legenda(this, QStringLiteral("00 - NR RECEITA")));
    FRAPLANILIA_PERS->hide();
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarRelatorio()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    // The report fills the page; the position frame, in its place, keeps its own height.
    v->addWidget(FRARELATORIO, 100);
    v->addWidget(FRAPREVISAO_POSICAO);
    v->addStretch(1);
    auto *r = new QVBoxLayout(FRARELATORIO);
    r->addWidget(GRIDRELATORIO, 1);
    r->addWidget(LBLITENSELECIONADOS_RELATORIO);

    auto *p = new QGridLayout(FRAPREVISAO_POSICAO);
    // Each logical row takes two grid rows, the caption above and its value below. par(1, 2, ...)
    // therefore uses grid rows 2 and 3 of column 2, and the entry form and the buttons start at
    // grid row 4. A third logical row would collide with them.
    const auto par = [&](int linha, int coluna, const QString &legenda, QWidget *w) {
        p->addWidget(kit::legenda(this, legenda), linha * 2, coluna);
        p->addWidget(w, linha * 2 + 1, coluna);
    };
    par(0, 0, QStringLiteral("NR FATURA.:"), LBLNR_FATURA);
    par(0, 1, QStringLiteral("RAZÃO SOCIAL"), LBLRAZAO_SOCIAL);
    par(0, 2, QStringLiteral("NR.NOTA FISCAL DE FATURA"), LBLNR_NFFAT);
    par(0, 3, QStringLiteral("DATA NF DE FATURA"), LBLDT_NFFAT);
    par(1, 0, QStringLiteral("VENCIMENTO"), LBLVENCIMENTO);
    par(1, 1, QStringLiteral("VALOR:"), LBLVLFATURA);
    par(1, 2, QStringLiteral("NR DF"), LBLNR_DF);
    par(1, 3, QStringLiteral("DATA DF"), LBLDT_DF);
    auto *entrada = new QFormLayout;
    entrada->addRow(QStringLiteral("IR-Informação de Recebimento.:"), TXTIR_CLIENTE);
    entrada->addRow(QStringLiteral("Data da Previsão de Pagamento.:"), MSKDT_PPGTO);
    p->addLayout(entrada, 4, 0, 1, 3);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BTCONFIRMASEL);
    botoes->addWidget(BTANULA);
    botoes->addWidget(BTDESMARCAR);
    botoes->addStretch(1);
    p->addLayout(botoes, 4, 3);
    p->setColumnStretch(1, 1);
    TXTIR_CLIENTE->setMaxLength(pv::kLarguraIrCliente);
    // The position frame and the report take turns on this page. It starts hidden, and entering
    // CARPGTO always brings the report back and hides the frame again.
    FRAPREVISAO_POSICAO->hide();
    return pagina;
}

QWidget *FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarExtrato()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAEXTRATO);
    auto *g = new QGridLayout(FRAEXTRATO);
    const std::pair<const char16_t *, QLabel *> campos[] = {
        {u"CLIENTE .:", LBLCLIENTE},         {u"NF FATURA .:", LBLNFFATURA},
        {u"OCC .:", LBLOCC},                 {u"IR CLIENTE .:", LBLIRCLIENTE},
        {u"DOCUMENTO .:", LBLDOCUMENTO},     {u"VL.FATURA .:", LBLVL_FATEXTRATO},
        {u"DT PREV PAG .:", LBLDT_PREVPAG},  {u"VENCIMENTO .:", LBLDT_VENCTO},
        {u"OPERAÇÃO .:", LBLOPERACAO_FINANCEIRA}, {u"FORMA .:", LBLFORMA_OPFI},
        {u"TIPO .:", LBLTIPO_OPFI},          {u"VL.ITEM .:", LBLvFATURA},
        {u"nFAT .:", LBLnFAT},               {u"NR FAT .:", LBLNR_FAT},
    };
    // Two fields go on each row, a caption and its value taking two columns: field 5 lands on row
    // 2, columns 2 and 3. The fourteen fields fill rows 0 to 6 and the grid sits on row 7, so a
    // fifteenth field needs the grid moved down.
    int i = 0;
    for (const auto &[legenda, campo] : campos) {
        g->addWidget(kit::legenda(this, QString::fromUtf16(legenda)), i / 2, (i % 2) * 2);
        g->addWidget(campo, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    g->addWidget(GRIDRELFAT, 7, 0, 1, 4);
    g->setRowStretch(7, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return pagina;
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::montarBotoes()
{
    // In the screen's button row, left of the standard ones: never scrolled out of
    // sight with a tall page.
    int i = 0;
    // Each of these is also in the list that mostrarBotoes hides. A button added here and not
    // there would stay in sight in every mode.
    for (QPushButton *b : {BTAJUSTAR, BTPESQUISAR, BTENVIAR, BtConfirmar, BTIMPORTAR, BtConcluir, BTENCERRAR})
        linhaBotoes()->insertWidget(i++, b);
    BTENCERRAR->setToolTip(QStringLiteral("PERMITE FINALIZAR O SERVIÇO"));
}

// ---- The template ---------------------------------------------------------------------

previsao::ClientePrevisao FINANCEIRO_FRMPREVISAOPAG_RECEITA::cliente() const
{
    // The panel keeps the codes as text, and a code that is empty or unreadable stays nullopt
    // here. The result may thus name no customer at all; callers that need one test definido(), as
    // semCliente does.
    pv::ClientePrevisao c;
    c.IDtRS = inteiro(PAINEL->parte.IDtRS);
    c.CRS = inteiro(PAINEL->parte.CRS);
    c.CMZ = inteiro(PAINEL->parte.CMZ);
    // The comparison is exact, spaces included: any other wording of this choice in the panel
    // would quietly limit the search to the one customer.
    c.grupo = PAINEL->parte.tipoEscolha == u"MATRIZ + FILIAL";
    return c;
}

previsao::ContextoPrevisao FINANCEIRO_FRMPREVISAOPAG_RECEITA::contexto() const
{
    // Gathers the step, the customer and the session's user code at the moment of the call. It is
    // a copy, so one kept across a change of step or customer would be out of date. The customer
    // is taken even when the name list is empty, unlike in filtro().
    pv::ContextoPrevisao c;
    c.pse = PSE;
    c.cliente = cliente();
    c.CUS = sessao().CUS;
    return c;
}

previsao::FiltroFaturas FINANCEIRO_FRMPREVISAOPAG_RECEITA::filtro() const
{
    // Collects the search conditions from the boxes without telling the user of anything wrong in
    // them. An empty box leaves its condition out, so with all of them empty nothing narrows the
    // list. The checks belong to consistirEntradas, which has to run first.
    pv::FiltroFaturas f;
    // The name in sight decides: with the list empty no customer is set, even if the panel still
    // holds the codes of an earlier choice.
    if (!CMBRAZAOSOCIAL->currentText().isEmpty())
        f.cliente = cliente();
    // The date filter goes on as the raw texts of its boxes, blank masks included, because which
    // box counts depends on the type chosen. CONSISTE_TEMPO has checked those texts for the same
    // type.
    f.data.legenda = CMBFILTRO->currentText();
    f.data.tipo = CMBDATA->currentText();
    f.data.data = MSKDATA->texto();
    f.data.inicio = MSKDATAINICIO->texto();
    f.data.fim = MSKDATAFIM->texto();
    f.nrFatura = numeroDigitado(TXTNR_DUPLFAT->text());
    // Read exactly: a third decimal names no invoice and narrows to nothing, rather
    // than to the invoices of the value rounded.
    if (const QString valor = TXTvDuplFat->text().trimmed(); !valor.isEmpty()) {
        // The check before the search reads this box with rounding and so accepts "10,555". Here
        // it is read without rounding, gives no value, and valorSemFatura tells the search to find
        // nothing. Without that flag the missing value would look like an empty box and bring back
        // invoices of any value.
        f.valor = texto::Dinheiro::doBrasil(valor);
        f.valorSemFatura = !f.valor;
    }
    f.emissao = dataDaCaixa(MSKDT_EM);
    f.vencimento = dataDaCaixa(MSKDT_VENCTO);
    // This condition and modeloNota below come from the codes kept beside the lists, not from the
    // texts in them. That is why CARREGAR_COMBO empties the codes when it refills the lists.
    f.tipoCtrls = numeroDigitado(LBLIDtCTRLS);
    f.nrCtrls = numeroDigitado(TXTNR_CTRLS->text());
    f.nrErm = numeroDigitado(TXTNR_ERM->text());
    f.occ = TXTOC->text();
    f.modeloNota = numeroDigitado(LBLmDFat);
    f.nrNota = numeroDigitado(TXTNR_NFFAT->text());
    f.dataNota = dataDaCaixa(MSKDT_NFFAT);
    f.ordem = CMBORDENAR->currentText();
    return f;
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::LIMPAR_CAMPOS()
{
    // With no current item the lists read as empty, so filtro() names no customer and the next
    // search asks for the step again. Dates, invoice number and value are not touched here.
    CMBSEL->setCurrentIndex(-1);
    CMBDATA->setCurrentIndex(-1);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    CMBTIPORAZAO->setCurrentIndex(-1);
    PAINEL->limpar();
    // An "S" left here would make MOSTRAR_OBJETOS load the forecast page through
    // CARREGAR_GRIDFATURA_PDTE_KUV in the next step as well.
    LBLKUV.clear();
    TXTIR_CLIENTE->clear();
    TXTNR_CTRLS->clear();
    TXTNR_ERM->clear();
    TXTOC->clear();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_COMBO()
{
    // The lists are filled just on entering a step. In the later modes a refill would wipe the
    // choices that the search was made with.
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    // The exit-control and protocol boxes are on the extra filters page, which the
    // import and the statement do not show: numbers left there by another step
    // would narrow the statement unseen.
    if (PSE == pv::PASSO_IMPORTAR || PSE == pv::PASSO_EXTRATO) {
        TXTNR_CTRLS->clear();
        TXTNR_ERM->clear();
    }
    // The customer is asked for in every step: the import matches only its invoices.
    CMBTIPORAZAO->clear();
    CMBTIPORAZAO->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FUNCIONARIO")});
    CMBTIPORAZAO->setCurrentIndex(0);
    // Choosing an item from code does not raise the combo's activated signal, which reports the
    // user's own choice, so the handler is called directly to bring the rest of the panel in line
    // with "CLIENTE". CMBFILTRO_Click below is called for the same reason.
    CMBTIPORAZAO_Click();
    if (PSE == pv::PASSO_IMPORTAR) {
        // A text file can be listed but is not imported; both workbook formats are.
        CMBTIPODEARQUIVO->clear();
        CMBTIPODEARQUIVO->addItems({QStringLiteral("*.TXT"), QStringLiteral("*.XLS"), QStringLiteral("*.XLSX")});
        CMBTIPODEARQUIVO->setCurrentText(QStringLiteral("*.XLS"));
        // The drives are listed the first time and then kept, so a second import does not add them
        // again; a drive connected later does not appear while this screen is open.
        if (Drive1->count() == 0)
            for (const QFileInfo &d : QDir::drives())
                Drive1->addItem(d.absolutePath());
        // Goes back to the folder last opened on this screen, or to the user's home folder the
        // first time.
        abrirPasta(pastaAtual_.isEmpty() ? QDir::homePath() : pastaAtual_);
        // The import shows neither the search nor the filter page, so the lists below, which
        // belong to those pages, are left as they are.
        return;
    }
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("NR FATURA"), QStringLiteral("NOME"), QStringLiteral("Data Emissão"),
                          QStringLiteral("Data Vencto")});
    // The due date is the default both for the order and for the date filter, so an untouched
    // search page already passes the first check of CONSISTE_TEMPO, which asks for a date to
    // filter on.
    CMBORDENAR->setCurrentText(QStringLiteral("Data Vencto"));
    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data NF"), QStringLiteral("Data NFFat"),
                         QStringLiteral("Data Vencto")});
    CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
    CMBFILTRO_Click();
    ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                        QStringLiteral("MODELO_NFFATURA"));
    // The refilled list shows no model: none narrows the search unseen. A number
    // typed under the model given up goes with it, as when another model is chosen:
    // with no model it would stay in sight and narrow the list no more.
    if (!LBLmDFat.isEmpty())
        TXTNR_NFFAT->clear();
    LBLmDFat.clear();
    ui::PREENCHER_COMBO(CMBTIPO_CTRLS, QStringLiteral("derec_ctrls_idtipo"), QStringLiteral("TIPO_CTRLS"));
    // Nor a control type: the refilled list shows none.
    LBLIDtCTRLS.clear();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::mostrarBotoes()
{
    // Hides the whole set first and then shows what the mode needs, so nothing from the mode
    // before lingers. No branch brings back BTPESQUISAR: ATUALIAR_PESQUISA does that when a filter
    // changes. BTAJUDA is not in the list and stays as it is.
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] {
        for (QPushButton *b : {BTCANCELAR, BTPESQUISAR, BTEXCEL, BTSAIR, BTENVIAR, BTIMPORTAR, BtConcluir, BTENCERRAR,
                               BtConfirmar, BTAJUSTAR})
            b->hide();
        // The caption goes back to its first wording with each change of mode, since marks made
        // before no longer stand for the next list.
        BTMARCAR->setText(QStringLiteral("MARCAR TODOS"));
        if (LBLPROCESSO == modo::INICIAR) {
            BTSAIR->show();
            BTAJUSTAR->show();
        } else if (LBLPROCESSO == modo::ENVIAR) {
            BTEXCEL->show();
            BTSAIR->show();
            BTCANCELAR->show();
        } else {
            BTSAIR->show();
            BTCANCELAR->show();
        }
    });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::mostrarPaginas(std::initializer_list<int> paginas)
{
    // Tabs are hidden and not removed, so their indexes stay the same and the pagina:: constants
    // remain valid. An empty list hides them all.
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, std::find(paginas.begin(), paginas.end(), i) != paginas.end());
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::MOSTRAR_OBJETOS()
{
    // Rebuilds the view from LBLPROCESSO and PSE: everything is hidden first, then each mode shows
    // its own part and returns. Both values must be set before the call. In ENVIAR and CARPGTO it
    // also loads a grid, so calling it again there repeats the reading of the data.
    mostrarBotoes();
    FRADADOS->hide();
    TABGERAL->hide();
    PAINEL->hide();
    mostrarPaginas({});
    // In any other mode, PESQUISAR for one, the step list and the help line go too and the method
    // stops here, leaving the middle of the screen empty.
    const bool desenha = LBLPROCESSO == modo::INICIAR || LBLPROCESSO == modo::INFORMAR
                      || LBLPROCESSO == modo::ENVIAR || LBLPROCESSO == modo::CARPGTO;
    CMBSEL->setVisible(desenha);
    LBLAJUDA->setVisible(desenha);
    if (!desenha)
        return;
    LBLAJUDA->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(0, 255, 255); }"));
    QFont fonte = LBLAJUDA->font();
    fonte.setPointSize(10);
    LBLAJUDA->setFont(fonte);
    const QString ajudaFiltros = QStringLiteral(
        "SELECIONE OS FILTROS DE PESQUISA PARA LOCALIZAR AS DUPLICATAS QUE DESEJA ALTERAR A PREVISAO DE PAGAMENTO");

    if (LBLPROCESSO == modo::INICIAR) {
        // Of the modes handled here, this is the one that enables the step list; in the others it
        // is shown in whatever state it already has.
        CMBSEL->setEnabled(true);
        FRADADOS->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PREVISAO DE PAGAMENTO E SIGA A TELA DE AJUDA"));
        return;
    }
    TABGERAL->show();
    if (LBLPROCESSO == modo::INFORMAR) {
        // A new step starts with the customer to be chosen.
        PAINEL->show();
        FRARAZAOSOCIAL->show();
        FRAMOSTRARRS->hide();
        if (PSE == pv::PASSO_IMPORTAR) {
            mostrarPaginas({pagina::ARQUIVO});
            LBLAJUDA->setText(QStringLiteral("SELECIONE O ARQUIVO PADRAO PARA REALIZAR A ATUALIZAÇÃO"));
            TABGERAL->setCurrentIndex(pagina::ARQUIVO);
            return;
        }
        // The statement is found by customer and invoice note, so it gets the search page alone.
        // The position step adds the extra filters, and the remaining steps also the page with the
        // sheet's model.
        if (PSE == pv::PASSO_EXTRATO)
            mostrarPaginas({pagina::PESQUISAR});
        else if (PSE == pv::PASSO_POSICAO)
            mostrarPaginas({pagina::PESQUISAR, pagina::FILTROS});
        else
            mostrarPaginas({pagina::PESQUISAR, pagina::FILTROS, pagina::PLANILHA});
        // Exactly one of the two frames shows, following the option the user left checked on an
        // earlier visit.
        FRAPLANILIA_PADRAO->setVisible(OPTPADRAO->isChecked());
        FRAPLANILIA_PERS->setVisible(!OPTPADRAO->isChecked());
        LBLAJUDA->setText(ajudaFiltros);
        TABGERAL->setCurrentIndex(pagina::PESQUISAR);
        return;
    }
    // The customer's frames belong to the search pages: sending and positioning show
    // neither (the customer chosen stays in hand).
    if (LBLPROCESSO == modo::ENVIAR) {
        mostrarPaginas({pagina::PREVISAO});
        // The request to send the report makes sense when a sheet goes out to the customer. In the
        // forecast and position steps the answer is already at hand, so the frame goes and the
        // help line asks for the customer's document instead.
        FRAPREVISAO_ENVIARREL->setVisible(PSE != pv::PASSO_PREVISAO && PSE != pv::PASSO_POSICAO);
        LBLAJUDA->setText(PSE == pv::PASSO_PREVISAO || PSE == pv::PASSO_POSICAO
                              ? QStringLiteral("INFORME O DOCUMENTO DE INFORMAÇÃO IR-FORNECIDO PELO ")
                              : ajudaFiltros);
        // isHidden() tells whether hide() was called on the button itself. isVisible() would not
        // do: the button is on the results page, which has just been hidden, so it would read as
        // not visible even with one invoice marked. This test comes first because a single invoice
        // is not copied, whatever LBLKUV and the sheet option say.
        if (!BTDETALHAR->isHidden()) {
            // Nothing is copied for one invoice; an earlier copy, perhaps another
            // customer's, is not left on the page as if it were this one.
            GRIDRELDADOS->limparDados();
            // mostrarBotoes has just shown this button for ENVIAR; with an empty grid there is
            // nothing to export. The order matters, as calling mostrarBotoes afterwards would
            // bring it back.
            BTEXCEL->hide();
        }
        else if (LBLKUV == u"S")
            CARREGAR_GRIDFATURA_PDTE_KUV();
        else if (OPTPADRAO->isChecked())
            CARREGAR_GRIDFATURA_PDTE();
        else
            CARREGAR_GRIDFATURA_PERSONALIZADA();
        TABGERAL->setCurrentIndex(pagina::PREVISAO);
        return;
    }
    // "CARPGTO": the report, where the customer's position is entered row by row.
    mostrarPaginas({pagina::RELATORIO});
    FRARELATORIO->show();
    // A position left open for one invoice is closed on the way in, so the user always starts from
    // the report and picks a row.
    FRAPREVISAO_POSICAO->hide();
    LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NA GRID PARA INFORMAR A POSIÇÃO DE CADA FATURA"));
    CARREGAR_GRIDRELATORIO();
    TABGERAL->setCurrentIndex(pagina::RELATORIO);
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::ATUALIAR_PESQUISA()
{
    // Called when a filter changes, because mostrarBotoes hides the search button. It does not run
    // the search; that stays with the user.
    guardar(proc::ATUALIAR_PESQUISA, QStringLiteral("ATUALIAR_PESQUISA"), [this] { BTPESQUISAR->show(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(proc::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS "), [this] {
        // Emptied first: a rule that does not apply leaves no earlier code to be written.
        LBLSPS_NEW.clear();
        // Works from the mode, the step, the forecast date in its box and the invoice's due date.
        // Either date arrives as nullopt when blank or unreadable, so this must run after
        // LBLDT_VCTO and the box have been filled.
        const auto sps = pv::STATUS_PREVISAO(LBLPROCESSO, PSE, dataDaCaixa(MSKDT_PPGTO),
                                             texto::lerDataBrasil(LBLDT_VCTO));
        if (sps)
            LBLSPS_NEW = QString::number(*sps);
    });
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMPREVISAOPAG_RECEITA::CONSISTE()
{
    // The outcome stays until the next check: a mark is refused meanwhile.
    std::optional<ui::Inconsistencia> falha = consistirEntradas();
    // Written on both outcomes, so a later check that passes clears the refusal left by one that
    // failed.
    gVER = falha ? QStringLiteral("VER") : QString();
    return falha;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMPREVISAOPAG_RECEITA::consistirEntradas()
{
    // Shows the message at once and returns the failure as already shown, so the caller does not
    // repeat it; the control passed is the one the user has to correct.
    const auto falha = [this](const QString &texto, QWidget *controle) {
        alertar(this, texto);
        return ui::Inconsistencia::jaMostrada(controle);
    };
    // Both the name in sight and the codes behind it must be there: a name without codes, or codes
    // left from an earlier name, count as no customer.
    const auto semCliente = [this]() {
        return CMBRAZAOSOCIAL->currentText().isEmpty() || !cliente().definido();
    };
    const QString dataCorreta = QStringLiteral("POR FAVOR INFORME A DATA CORRETA");

    // The checks stop at the first failure, so the user sees one message at a time. The step comes
    // first, then the date filter, the loose dates and the value; the customer and the invoice
    // note are asked for just by the statement.
    if (LBLPROCESSO == modo::PESQUISAR) {
        if (CMBSEL->currentText().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORMAR A OPÇÃO DE SELEÇÃO QUE DESEJA PESQUISAR !"), CMBSEL);
        // Every search checks its date filter: a half-typed date never reaches the statement.
        if (auto tempo = CONSISTE_TEMPO())
            return tempo;
        for (ui::CaixaMascara *m : {MSKDT_EM, MSKDT_VENCTO, MSKDT_NFFAT})
            if (!m->vazia() && !texto::lerDataBrasil(m->texto()))
                return falha(dataCorreta, m);
        // Rounding is allowed here because the aim is to refuse a text that is no number. "10,555"
        // passes and then finds no invoice in filtro(), while "10,5x" is stopped with a message.
        if (!TXTvDuplFat->text().trimmed().isEmpty()
            && !texto::Dinheiro::doBrasil(TXTvDuplFat->text().trimmed(), texto::Arredondamento::MetadeParaCima))
            return falha(QStringLiteral(
                             "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !"),
                         TXTvDuplFat);
        if (PSE != pv::PASSO_EXTRATO)
            return std::nullopt;
        // One code of the two is enough: the search is refused when both are empty.
        if (PAINEL->parte.CRS.isEmpty() && PAINEL->parte.IDtRS.isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORMAR A RAZÃO SOCIAL E O TIPO DE RAZAO !"), CMBRAZAOSOCIAL);
        if (TXTNR_NFFAT->text().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE FATURA !"), TXTNR_NFFAT);
        return std::nullopt;
    }
    if (LBLPROCESSO == modo::PREVERPGTO) {
        // In these two steps the document and the date are required. This part asks whether they
        // are filled in; whether the date can be read is the check after it.
        if (PSE == pv::PASSO_PREVISAO || PSE == pv::PASSO_POSICAO) {
            if (TXTIR_CLIENTE->text().isEmpty())
                return falha(
                    QStringLiteral("POR FAVOR INFORMAR O DOCUMENTO DE INFORMAÇÃO DE RECEBIMENTO DO CLIENTE !"),
                    TXTIR_CLIENTE);
            if (MSKDT_PPGTO->vazia())
                return falha(QStringLiteral("POR FAVOR INFORMAR A DATA DE PREVISAO DE PAGAMENTO !"), MSKDT_PPGTO);
        }
        // A half-typed forecast date on the position frame never reaches the writers.
        if (!LBLNR_FATURA->text().isEmpty() && !MSKDT_PPGTO->vazia() && !texto::lerDataBrasil(MSKDT_PPGTO->texto()))
            return falha(dataCorreta, MSKDT_PPGTO);
        return std::nullopt;
    }
    if (LBLPROCESSO == modo::INFORMAR) {
        // The other steps have nothing to check before the search is asked for. Importing reads a
        // file straight from this mode, so it needs its customer and line count now.
        if (PSE != pv::PASSO_IMPORTAR)
            return std::nullopt;
        if (semCliente())
            return falha(QStringLiteral("POR FAVOR INFORMAR A RAZÃO SOCIAL E O TIPO DE RAZAO !"), CMBRAZAOSOCIAL);
        // A pasted count that is no number, or a negative one, would read no line of
        // the sheet, silently.
        bool numero = false;
        // toInt also fails on an empty text, so a blank box is refused by the same test; 0 passes.
        const int quantidade = TXTQTDE->text().toInt(&numero);
        if (!numero || quantidade < 0)
            return falha(QStringLiteral("POR FAVOR INFORMAR A QUANTIDADE DE REGISTROS DO ARQUIVO!"), TXTQTDE);
        return std::nullopt;
    }
    // "CARPGTO" among them: the ticked invoices are confirmed whoever is chosen.
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMPREVISAOPAG_RECEITA::CONSISTE_TEMPO()
{
    // After a failure in the check the search goes no further.
    return consistirGuardado(etiqueta(proc::CONSISTE_TEMPO), QStringLiteral("CONSISTE_TEMPO"), [this] {
        // The result is kept in r while the checks run in a lambda called on the spot. Each check
        // sets r and leaves the inner lambda with a plain return, and r stays empty when nothing
        // was refused.
        std::optional<ui::Inconsistencia> r;
        [&] {
            const auto falha = [this, &r](const QString &texto, QWidget *controle) {
                informar(this, texto);
                r = ui::Inconsistencia::jaMostrada(controle);
            };
            if (CMBFILTRO->currentText().isEmpty())
                return falha(QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"), CMBFILTRO);
            // With no type chosen there is no date condition and the check ends well, though the
            // date to filter on must be set even then, as it is tested first.
            const QString tipo = CMBDATA->currentText();
            if (tipo.isEmpty())
                return;
            const QString t = MSKDATA->texto();
            // The check that refused has told the user; the focus stays where it is.
            const auto recusada = [&r](bool ok) {
                // A null control asks for no move of the focus.
                if (!ok)
                    r = ui::Inconsistencia::jaMostrada(nullptr);
            };
            // An untouched box reads as its blank mask, so each type compares with its own shape:
            // "____" for a year asks for the year, while "20__" is not blank and goes to
            // CONSISTIR_ANO to be judged. A change to a mask must be repeated in the matching text
            // here.
            if (tipo == u"ANO")
                return t == u"____" ? falha(QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"), MSKDATA)
                                    : recusada(ui::CONSISTIR_ANO(t));
            if (tipo == u"DIA/MES/ANO")
                return t == u"__/__/____" ? falha(QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO"), MSKDATA)
                                          : recusada(ui::CONSISTIR_DATA(t));
            if (tipo == u"DIA/MES")
                return t == u"__/__" ? falha(QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"), MSKDATA)
                                     : recusada(ui::CONSISTIR_DIA_MES(t));
            if (tipo == u"DIA/ANO")
                return t == u"__/____"
                           ? falha(QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"), MSKDATA)
                           : recusada(ui::CONSISTIR_DIA_ANO(t));
            if (tipo == u"MES/ANO")
                return t == u"__/____"
                           ? falha(QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"), MSKDATA)
                           : recusada(ui::CONSISTIR_MES_ANO(t));
            // A period uses its own two boxes and ignores MSKDATA.
            if (tipo == u"PERIODO") {
                if (MSKDATAINICIO->vazia())
                    return falha(QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"),
                                 MSKDATAINICIO);
                if (MSKDATAFIM->vazia())
                    return falha(QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), MSKDATAFIM);
                // The order of the tests matters: && stops at the first refusal, so the two ends
                // are compared once both are known to be dates, and a wrong start does not bring
                // further messages about the end.
                recusada(ui::CONSISTIR_DATA(MSKDATAINICIO->texto()) && ui::CONSISTIR_DATA(MSKDATAFIM->texto())
                         && ui::CONSISTIR_PERIODO(MSKDATAINICIO->texto(), MSKDATAFIM->texto()));
            }
        }();
        return r;
    });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

bool FINANCEIRO_FRMPREVISAOPAG_RECEITA::eventFilter(QObject *alvo, QEvent *e)
{
    // Sees the events of the objects it is installed on, before they do. It handles two kinds:
    // keys pressed on the choice lists, and boxes losing the focus, which stands for the user
    // having finished with them.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Tab and Shift+Tab, which Qt reports as Backtab, must get through or the focus could not
        // leave the list by keyboard. Other keys, arrows and Enter among them, are swallowed by
        // returning true.
        const bool navegacao = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // These lists are chosen from, never typed into.
        if (!navegacao && (alvo == CMBSEL || alvo == CMBTIPORAZAO || alvo == CMBFILTRO || alvo == CMBDATA))
            return true;
    } else if (e->type() == QEvent::FocusOut) {
        // A box left for a message or a menu is not left by the user.
        const auto razao = static_cast<QFocusEvent *>(e)->reason();
        // A message opened by one check takes the focus away with ActiveWindowFocusReason; without
        // this exit the box then in focus would run its own check on top of that message.
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
            return ui::Tela::eventFilter(alvo, e);
        // One branch at most runs, and each goes through guardar with its own label, so a failure
        // is reported under the box it came from. The three search dates share datasAoSair, which
        // is told which box was left.
        if (alvo == MSKDATA)
            guardar(proc::MSKDATA_LostFocus, QStringLiteral("MSKDATA_LostFocus"), [this] { datasAoSair(MSKDATA); });
        else if (alvo == MSKDATAINICIO)
            guardar(proc::MSKDATAINICIO_LostFocus, QStringLiteral("MSKDATAINICIO_LostFocus"),
                    [this] { datasAoSair(MSKDATAINICIO); });
        else if (alvo == MSKDATAFIM)
            guardar(proc::MSKDATAFIM_LostFocus, QStringLiteral("MSKDATAFIM_LostFocus"),
                    [this] { datasAoSair(MSKDATAFIM); });
        else if (alvo == MSKDT_EM)
            guardar(proc::MSKDT_EM_LostFocus, QStringLiteral("MSKDT_EM_LostFocus"), [this] {
                // A date emptied by hand narrows the next search no more: a change too.
                if (MSKDT_EM->vazia()) {
                    // Going through the blank box without touching it is not a change, so the
                    // search button comes back just when the user did the emptying.
                    if (ui::esvaziadaPeloUsuario(MSKDT_EM))
                        ATUALIAR_PESQUISA();
                    return;
                }
                // An accepted date narrows the next search: it is offered again.
                if (ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->texto(), sessao().data))
                    ATUALIAR_PESQUISA();
                else
                    ui::recusarData(MSKDT_EM, [this] { ATUALIAR_PESQUISA(); });
            });
        else if (alvo == MSKDT_PPGTO)
            guardar(proc::MSKDT_PPGTO_LostFocus, QStringLiteral("MSKDT_PPGTO_LostFocus"), [this] {
                // The due date proposed is taken as it is, even when it has passed.
                if (!MSKDT_PPGTO->vazia() && MSKDT_PPGTO->texto() != LBLDT_VCTO
                    && !ui::CONSISTIR_DATA_LANCAMENTO(MSKDT_PPGTO->texto(), sessao().data))
                    MSKDT_PPGTO->setText(ui::mascara::DATA.toString());
            });
        else if (alvo == MSKDT_NFFAT)
            guardar(proc::MSKDT_NFFAT_LostFocus, QStringLiteral("MSKDT_NFFAT_LostFocus"),
                    [this] { MSKDT_NFFAT_LostFocus(); });
        else if (alvo == TXTNR_NFFAT)
            guardar(proc::TXTNR_NFFAT_LostFocus, QStringLiteral("TXTNR_NFFAT_LostFocus "),
                    [this] { TXTNR_NFFAT_LostFocus(); });
        else if (alvo == TXTNR_CTRLS)
            guardar(etiqueta248(5038), QStringLiteral("TXTNR_CTRLS_LostFocus "), [this] { TXTNR_CTRLS_LostFocus(); });
        else if (alvo == TXTNR_ERM)
            guardar(etiqueta248(5041), QStringLiteral("TXTNR_CTRLS_LostFocus "), [this] { TXTNR_ERM_LostFocus(); });
    }
    // Leaving a box is watched and never swallowed: the event goes on to the base class, so the
    // box still finishes losing the focus as usual.
    return ui::Tela::eventFilter(alvo, e);
}

void abrirFinanceiroFrmPrevisaoPagReceita(const db::Sessao &sessao, QWidget *pai)
{
    // The screen is not kept by this function: it deletes itself on closing, so the pointer must
    // not be used once abrirModal has been called.
    auto *tela = new FINANCEIRO_FRMPREVISAOPAG_RECEITA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Runs on the finished object and before the window opens, so the user does not see the screen
    // in its unprepared state.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
