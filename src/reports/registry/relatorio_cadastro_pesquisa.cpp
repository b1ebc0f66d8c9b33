// The registry report's searches and output: the contract price table list, the
// pending items listed one row per item or grouped from the session's work rows, the
// item list's print and the export.
#include "reports/registry/sis_frmrelatorio_cadastro_fin.h"

#include "core/db/conexao.h"
#include "core/print/escolha_impressora.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"
#include "reports/registry/relatorio_cadastro_impressao.h"
#include "reports/frame/colunas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include <array>

namespace arv::relatorios::cadastro {

namespace {

using namespace colunas;

// Each entry gives a caption, a width and an alignment. Rows are added as plain lists of cells, so
// the order here has to match the cell order from listarTabelaContrato().
const std::array<C, 10> kContrato = {{
    {u"ITEM", 900, Ce}, {u"NR CTRATO", 1000, Ce}, {u"CODIGO", 1000, Es}, {u"DESCRICAO PRODUTO", 5000, Es},
    {u"PN CLIENTE", 1500, Es}, {u"VALOR SERVIÇO", 2500, Eb}, {u"VALOR VENDA", 1000, Ce}, {u"VALOR FAT", 1000, Ce},
    {u"RAZÃO SOCIAL", 5000, Es}, {u"STATUS DO PROCESSO", 10000, Es},
}};

// The size comes from the shared kColunasItens, so adding a column means changing that constant
// too. The print reads the filled grid, so a new order here affects the paper as well as
// listarPendencias().
const std::array<C, kColunasItens> kItens = {{
    {u"ITEM", 700, Ce},      {u"OS", 900, Ce},        {u"CODIGO", 1000, Es},  {u"Nome do Produto", 4000, Es},
    {u"PN CLIENTE", 1500, Es}, {u"NR SERIE", 1500, Es}, {u"CTRLI", 1000, Ce},  {u"PRNFE", 1000, Ce},
    {u"RMR", 1000, Ce},      {u"NFE", 1000, Ce},      {u"CLIENTE", 4000, Es}, {u"CCSP", 700, Ce},
    {u"DM", 700, Ce},        {u"Sit Item", 1200, Ce}, {u"OCC", 1200, Ce},     {u"SETOR", 1200, Ce},
    {u"SPS", 700, Ce},       {u"DIAS", 700, Ce},      {u"RME/RMX", 1500, Ce},
}};

QString contagem(qint32 n)
{
    // With n = 12 this gives "Foram selecionados >> 12 Items". The searches do not get here with
    // zero, since an empty result goes to semRegistro() instead.
    return QStringLiteral("Foram selecionados >> %1 Items").arg(n);
}

} // namespace

void SIS_FRMRELATORIO_CADASTRO_FIN::BTPESQUISAR_Click()
{
    // A failed check ends here, leaving the previous list and the search button as they were.
    if (!consistir())
        return;
    // The contract table is tested first, so the analytic or synthetic choice has no effect on it.
    if (PSE == kPseTabelaContrato)
        CARREGAR_GRIDTABELA_CTRATO();
    else if (pendencias() && OPTSINTETICO->isChecked())
        CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    else if (pendencias())
        CARREGAR_GRIDPDCIA_FISCAL_ANALITICA();
    // This is also reached when a search finds no rows, because the early returns in the searches
    // leave only their own lambdas.
    BTPESQUISAR->hide();
}

void SIS_FRMRELATORIO_CADASTRO_FIN::semRegistro()
{
    avisarSemRegistro();
    // The contract search shows the total's caption before it knows whether there are rows, so an
    // empty result has to hide it again.
    LBLQTDE_REG->hide();
}

void SIS_FRMRELATORIO_CADASTRO_FIN::mostrarResultado(bool imprimir)
{
    // Both BtImp_Click() and IMPRESSAO() test this flag, so it decides whether the current grid
    // can be printed. Of the searches, only the analytic one passes true.
    listaItens = imprimir;
    // Every list found offers its print; a list this screen has no print for shows
    // the button disabled rather than report a print that put nothing on paper.
    TelaRelatorio::mostrarResultado(contagem(CONTADOR_ITENS), true, true);
    // Has to follow the base call, so that the state set here is the one that remains.
    BtImp->setEnabled(imprimir);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_GRIDTABELA_CTRATO()
{
    guardar(61, QStringLiteral("CARREGAR_GRIDTABELA_CTRATO"), [this] {
        guardar(62, QStringLiteral("AJUSTAR_GRIDCONTRATO"), [this] {
            // The count and the print flag are cleared before the query, so an empty result cannot
            // leave those of an earlier list in force.
            CONTADOR_ITENS = 0;
            listaItens = false;
            // The contract list gives the total no figure: its caption, never an earlier list's count.
            LBLQTDE_REG->setText(kQtdeTotal.toString());
            LBLQTDE_REG->show();
            GRIDDADOS->montarDeNovo(kContrato);
        });
        const std::vector<QStringList> linhas = listarTabelaContrato(filtroContrato(), sessao().data);
        if (linhas.empty()) {
            semRegistro();
            return;
        }
        GRIDDADOS->adicionarLinhas(linhas);
        CONTADOR_ITENS = static_cast<qint32>(linhas.size());
        // The contract list is exported; this screen has no print of it.
        mostrarResultado(false);
    });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_GRIDPDCIA_FISCAL_ANALITICA()
{
    guardar(168, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_ANALITICA"), [this] {
        CONTADOR_ITENS = 0;
        listaItens = false;
        // The item list has no separate total; its row count appears in the message built by
        // contagem().
        LBLQTDE_REG->hide();
        GRIDDADOS->montarDeNovo(kItens);
        const std::vector<QStringList> linhas = listarPendencias(filtroPendencia(), sessao().data);
        if (linhas.empty()) {
            semRegistro();
            return;
        }
        GRIDDADOS->adicionarLinhas(linhas);
        CONTADOR_ITENS = static_cast<qint32>(linhas.size());
        mostrarResultado(true);
    });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_GRIDPDCIA_FISCAL()
{
    guardar(168, QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL"), [this] {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The rows are stored under nLOG and nothing is returned; listarGrupos() later finds them
        // by the same key.
        GRAVAR_PENDENCIAS(c, nLOG, filtroPendencia(), agrupamento(), sessao().data);
    });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    guardar(168, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), [this] {
        // The work rows have to be written first, because the groups below are read from them and
        // not from the filter.
        CARREGAR_GRIDPDCIA_FISCAL();
        // Read once and used for both headings and cells, so the two agree on the columns.
        const bool escopo = PAINEL->parte.tipoEscolha == u"MATRIZ + FILIAL";
        guardar(62, QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"), [&] {
            CONTADOR_ITENS = 0;
            listaItens = false;
            IDENTIFICAR_RELATORIO();
            std::vector<C> cabecalhos;
            // colunasGrupo() and celulasGrupo() get the same grouping and scope. Passing different
            // values to either would put cells under the wrong headings.
            for (const ColunaGrupo &k : colunasGrupo(AGRUPAMENTO_SINTETICO, escopo))
                cabecalhos.push_back({k.titulo, k.largura, k.centro ? Ce : Es});
            GRIDDADOS->montarDeNovo(cabecalhos);
        });
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const std::vector<GrupoPendencia> grupos = listarGrupos(c, nLOG, CMBORDENAR->currentText());
        if (grupos.empty()) {
            semRegistro();
            return;
        }
        std::vector<QStringList> linhas;
        linhas.reserve(grupos.size());
        // A group shows once per part number of its product; it counts, and adds its
        // quantity, once.
        QSet<QString> contados;
        qint64 total = 0;
        for (const GrupoPendencia &g : grupos) {
            linhas.push_back(celulasGrupo(AGRUPAMENTO_SINTETICO, escopo, g));
            // The row is already in the list, so a repeated group is still displayed. For rows
            // with ITEM 1 and QTDE 5, ITEM 1 and QTDE 5, then ITEM 2 and QTDE 3, the grid gets
            // three rows, the count is 2 and the total is 8.
            if (contados.contains(g.ITEM))
                continue;
            contados.insert(g.ITEM);
            // Text that is empty or not a whole number converts to 0 and adds nothing.
            total += g.QTDE.toLongLong();
        }
        GRIDDADOS->adicionarLinhas(linhas);
        CONTADOR_ITENS = static_cast<qint32>(contados.size());
        mostrarResultado(false);
        LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(total));
        // An earlier analytic search may have left the label hidden, so setting its text is not
        // enough.
        LBLQTDE_REG->show();
    });
}

// ---- Print and export --------------------------------------------------------------------

void SIS_FRMRELATORIO_CADASTRO_FIN::IMPRESSAO(impressao::EscritorPagina &e)
{
    if (!listaItens)
        return;
    // A party with a CRS selects the listagemFiscalSaida() layout; an empty CRS selects
    // listagemReparo().
    const bool cliente = !PAINEL->parte.CRS.isEmpty();
    DadosPendencias d;
    dadosListagem(d);
    d.docFiscal = TXTNOTA->text();
    d.dataDocFiscal = MSKDTNOTA->texto();
    d.agrupamento = AGRUPAMENTO_ANALITICO;
    const ListagemPendencias &l = cliente ? listagemFiscalSaida() : listagemReparo();
    // The report is drawn from the grid as it stands, with no new query. The layout supplies its
    // own tag and name to the guard.
    guardar(l.etiqueta.toString(), l.nome.toString(), [&] { imprimirPendencias(e, l, d, *GRIDDADOS); });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::BtImp_Click()
{
    if (!listaItens)
        return;
    IDENTIFICAR_RELATORIO();
    imprimirRelatorio(QStringLiteral("RELATORIO_CADASTRO_FINANCEIRO"),
                      [this](impressao::EscritorPagina &e) { IMPRESSAO(e); });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::BtSair_Click()
{
    // The session's work rows serve no one after it.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The rows are dropped before close(), while the screen and its nLOG certainly still exist;
    // closing also destroys a screen opened by abrirSisFrmRelatorioCadastroFin().
    descartarPendencias(c, nLOG);
    close();
}

} // namespace arv::relatorios::cadastro
