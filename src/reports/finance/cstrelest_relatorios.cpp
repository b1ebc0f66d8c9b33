// The finance query's receivables report (the billing pendency and the invoices
// awaiting confirmation), the settlement-batch list, and the print of every list
// the screen shows.

#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "core/db/falha_passo.h"
#include "core/print/escolha_impressora.h"
#include "core/records/log_acesso.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "reports/finance/cstrelest_interno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace arv::relatorios {

using namespace cstrelest;
using namespace Qt::Literals::StringLiterals;
namespace fin = financeiro;

namespace {

using Al = ui::Grade::Alinhamento;

constexpr std::array<ui::Grade::Cabecalho, 5> kPendencia = {{
    {u"MES", 600, Al::CentroCentro},
    {u"ANO", 900, Al::EsquerdaCentro},
    {u"RAZAO SOCIAL", 5000, Al::EsquerdaCentro},
    {u"VL.FATURAMENTO", 1800, Al::EsquerdaCentro},
    {u"CCSP-NOME CCSP", 5000, Al::EsquerdaCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 50> kSelecao = {{
    {u"ITEM", 1000, Al::CentroCentro},      {u"FATURA", 900},         {u"RAZAO SOCIAL", 5000},
    {u"VENCTO", 1200},                      {u"VL.FATURAMO", 1500},   {u"MOEDA ORIGINAL", 1800},
    {u"CFMO", 800, Al::CentroCentro},       {u"VL.FATURA", 1500},     {u"NR NFFAT", 1500},
    {u"DT NFFAT", 1200},                    {u"NR DF", 1500},         {u"DT DF", 1200},
    {u"TIPO COBRANÇA", 2000},               {u"FORMA COBRANÇA", 2000}, {u"COBRANCA", 2000},
    {u"ORDEM DE COMPRA", 2500},             {u"PN CLIENTE", 2500},    {u"QTDE ITEMS", 1500},
    {u"DOCUMENTO", 2000},                   {u"OBSERVACAO DA FATURA", 6000}, {u"CTRL", 1000},
    {u"NR CTRL", 1200},                     {u"DT CTRL", 1200},       {u"CTRLS", 1200},
    {u"NR CTRLS", 1200},                    {u"NR ERM", 1200},        {u"DT ERM", 1200},
    {u"PRC_ERM", 2000},                     {u"PARCELA", 1000},       {u"vOrig", 1200},
    {u"vAcre", 1200},                       {u"vDesc", 1200},         {u"DT ENTRADA", 1300},
    {u"NF NFE", 1500},                      {u"DT NFE", 1200},        {u"NR FAT", 1000},
    {u"nFAT", 1000},                        {u"NR RECEITA", 1100},    {u"vFat", 1500},
    {u"QDTE", 1000},                        {u"vTotProd", 1500},      {u"vTotFrete", 1500},
    {u"vTotSeguro", 1500},                  {u"vTotOutros", 1500},    {u"vTotDesc", 1500},
    {u"vTotIPI", 1500},                     {u"vTotIST", 1500},       {u"vTotNF", 1500},
    {u"vTotReceita", 1500},                 {u"STATUS", 10000},
}};

void semSelecao(QWidget *pai)
{
    ui::mostrarAviso(db::Aviso{u"Não Ocorreu Seleção de registros !"_s, kTituloAtencao, db::Aviso::Icone::Informacao},
                     pai);
}

} // namespace

FINANCEIRO_FRMCSTRELEST_FIN::~FINANCEIRO_FRMCSTRELEST_FIN()
{
    // The session's pendency rows go with the screen; a server gone leaves them to no one.
    if (nLOG == 0)
        return;
    try {
        fin::limparPendencia(nLOG);
    } catch (const std::exception &) {
    }
}

std::optional<fin::FiltroFinanceiro> FINANCEIRO_FRMCSTRELEST_FIN::filtroDoRelatorio()
{
    std::optional<fin::FiltroFinanceiro> f = filtroDaTela();
    if (!f)
        return f;
    f->lado = fin::Lado::Receber;
    // The selection narrows by a party type alone; the pendency only by a party chosen.
    f->parte = partes::parteDoFiltro(*PAINEL, PSE == PSE_FATURA_SEL);
    f->janela = db::Janela::Tudo;
    f->data.reset();
    if (!CMBDATA->currentText().isEmpty())
        if (const auto coluna = fin::colunaDataRelatorio(CMBFILTRO->currentText()))
            f->data = fin::FiltroData{*coluna, entradasDatas()};
    try {
        db::Consulta prova;
        fin::condicoesRelatorioReceita(prova, *f, true);
    } catch (const fin::DataRecusada &) {
        ui::MSG(u"POR FAVOR INFORME A DATA CORRETA"_s, kTituloAtencao, this);
        (CMBDATA->currentText() == u"PERIODO" ? static_cast<QWidget *>(MSKDATAINICIO) : MSKDATA)
            ->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return f;
}

void FINANCEIRO_FRMCSTRELEST_FIN::AJUSTAR_GRIDRELFATFIN()
{
    guardar(u"F-0259-00073"_s, u"AJUSTAR_GRIDFATURA_SEL"_s, [this] { GRIDDADOS->montarDeNovo(kPendencia); });
}

void FINANCEIRO_FRMCSTRELEST_FIN::AJUSTAR_GRIDFATURA_SEL()
{
    guardar(u"F-0259-00073"_s, u"AJUSTAR_GRIDFATURA_SEL"_s, [this] { GRIDDADOS->montarDeNovo(kSelecao); });
}

void FINANCEIRO_FRMCSTRELEST_FIN::mostrarResultadoRelatorio(qint32 itens, const texto::Dinheiro &total)
{
    LBLTOTAL->setText(total.formatar());
    LBLABERTO->setText(total.formatar());
    LBLPAGO->setText(texto::Dinheiro().formatar());
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(itens));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(RESULTADO, true);
    FRARESULTADO->show();
    TABGERAL->setCurrentIndex(RESULTADO);
    BTPESQUISAR->hide();
    BtImp->setVisible(listagemDaTela(agrupamentoDaTela()).has_value());
    BTEXCEL->show();
}

// A load cut at its limit gives no summary, and keeps none of an earlier load's:
// beside these rows, and in a listing printed from them, it would be another search's.
void FINANCEIRO_FRMCSTRELEST_FIN::semResumoRelatorio()
{
    for (QLabel *l : {LBLTOTAL, LBLABERTO, LBLPAGO, LBLITENSELECIONADOS})
        l->clear();
    LBLITENSELECIONADOS->hide();
}

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_GRIDRELFATFIN()
{
    const std::optional<fin::FiltroFinanceiro> f = filtroDoRelatorio();
    if (!f)
        return;
    AJUSTAR_GRIDRELFATFIN();
    if (nLOG == 0)
        nLOG = db::ABRIR_LOG_FORMULARIO(PRC.value_or(0), sessao());
    std::vector<fin::LinhaPendencia> grupos;
    try {
        grupos = fin::reconstruirPendencia(nLOG, *f);
    } catch (const db::FalhaDoPasso &falha) {
        // Recorded under the rebuild's own tag and name.
        guardar(falha.etiqueta, falha.nome, [&falha] { throw falha; });
        return;
    }
    if (grupos.empty()) {
        semSelecao(this);
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(grupos.size());
    for (const fin::LinhaPendencia &g : grupos)
        linhas.push_back({g.mes, g.ano, g.razaoSocial, g.valor ? g.valor->formatar() : QString(), g.nomeCcsp});
    const int mostradas = GRIDDADOS->adicionarLinhasLimitado(linhas, limiteRelatorio_, ui::Grade::LIMITE_PADRAO);
    // The load ends on its last row written, in the last column its layout walked
    // to, the first columns still in view.
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhasDados());
    GRIDDADOS->definirColunaAtualSemRolar(GRIDDADOS->colunas() - 1);
    // Cut at the limit (the grid has told), the load ends without its summary: the
    // result tab and the buttons stay as they were. A list that holds exactly the
    // limit left nothing out and ends as any other.
    if (static_cast<qint64>(linhas.size()) > limiteRelatorio_) {
        semResumoRelatorio();
        return;
    }
    texto::Dinheiro total;
    for (int i = 0; i < mostradas; ++i)
        total += grupos[size_t(i)].valor.value_or(texto::Dinheiro());
    mostrarResultadoRelatorio(mostradas, total);
}

void FINANCEIRO_FRMCSTRELEST_FIN::TOTALIZAR()
{
    guardar(u"F-0259-00074"_s, u"TOTALIZAR"_s, [this] {
        if (nLOG != 0)
            fin::TOTALIZAR(nLOG);
    });
}

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_GRIDFATURA_SEL()
{
    const std::optional<fin::FiltroFinanceiro> f = filtroDoRelatorio();
    if (!f)
        return;
    AJUSTAR_GRIDFATURA_SEL();
    const fin::ResultadoSelecao r = fin::buscarFaturaSel(*f, PSE.value_or(0), limiteRelatorio_);
    if (r.linhas.empty()) {
        semSelecao(this);
        return;
    }
    GRIDDADOS->adicionarLinhasLimitado(r.linhas, r.limite, ui::Grade::LIMITE_PADRAO);
    // The load ends on its last row written, in the last column its layout walked
    // to, the first columns still in view.
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhasDados());
    GRIDDADOS->definirColunaAtualSemRolar(GRIDDADOS->colunas() - 1);
    // The nine-digit invoice number is wider than its heading.
    GRIDDADOS->alargarAoConteudo({1});
    // Cut at the limit (the grid has told), the load ends without its summary: the
    // result tab and the buttons stay as they were.
    if (r.haMais) {
        semResumoRelatorio();
        return;
    }
    // The selection has no listing of its own: export only.
    mostrarResultadoRelatorio(r.faturas, r.total);
}

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_GRIDDESPREC(qint32 lote)
{
    guardar(u"F-0248-00833"_s, u"CARREGAR_GRIDDUPLFAT_TEMP"_s, [&] {
        const fin::Lado lado = ladoAtual().value_or(fin::Lado::Pagar);
        const QString leiaute = CMBGRID->currentText();
        ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, leiaute, u"PADRAO"_s);
        const fin::ResultadoLote r =
            fin::buscarLoteBaixa(lado, lote, leiaute, CMBORDENAR->currentText(), sessao().CMS);
        GRIDDADOS->adicionarLinhasLimitado(r.linhas, r.limite, ui::Grade::LIMITE_PADRAO);
        // Empty, or cut at the limit (the grid has told), the load ends without its
        // summary, and no earlier load's stands beside its rows.
        if (r.linhas.empty() || r.haMais) {
            semResumoRelatorio();
            return;
        }
        // The batch's paid amounts are the load's: they never reach the paid label.
        LBLTOTAL->setText(r.total.formatar());
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(r.titulos));
        LBLITENSELECIONADOS->show();
    });
}

// ---- Print ---------------------------------------------------------------------------

void FINANCEIRO_FRMCSTRELEST_FIN::IDENTIFICAR_RELATORIO()
{
    guardar(u"F-0247-00508"_s, u"IDENTIFICAR_RELATORIO"_s, [this] { sTIPO_RELATORIO = agrupamentoDaTela(); });
}

QString FINANCEIRO_FRMCSTRELEST_FIN::agrupamentoDaTela() const
{
    const bool razao = !PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty() && !PAINEL->parte.CRS.isEmpty();
    return fin::agrupamentoDe(razao, !TXTNR_NFFAT->text().isEmpty());
}

std::optional<fin::ListagemFinanceira> FINANCEIRO_FRMCSTRELEST_FIN::listagemDaTela(const QString &agrupamento) const
{
    fin::EstadoImpressao s;
    s.prc = PRC.value_or(0);
    s.pse = PSE.value_or(0);
    s.agrupamento = agrupamento;
    s.pendentes = CHKPENDENTE->isChecked();
    s.ermDigitado = !TXTNR_ERM->text().isEmpty();
    s.valorDigitado = !TXTvDuplFat->text().trimmed().isEmpty();
    s.analitico = !OPTSINTETICO->isChecked();
    return fin::listagemDaImpressao(s);
}

fin::TelaListagem FINANCEIRO_FRMCSTRELEST_FIN::telaListagem() const
{
    fin::TelaListagem t;
    t.empresa = sessao().empresa;
    t.acao = CMBSEL->currentText();
    t.relatorio = CMBRELATORIO->currentText();
    t.agrupamento = sTIPO_RELATORIO;
    t.ordenar = CMBORDENAR->currentText();
    t.opcao = CMBOPCAO_PESQUISA->currentText();
    t.tipoData = CMBDATA->currentText();
    t.colunaData = CMBFILTRO->currentText();
    t.data = MSKDATA->texto();
    t.inicio = MSKDATAINICIO->texto();
    t.fim = MSKDATAFIM->texto();
    t.contagem = LBLITENSELECIONADOS->text();
    t.total = LBLTOTAL->text();
    t.razaoSocial = PAINEL->LBLRAZAOSOCIAL->text();
    t.notaFatura = TXTNR_NFFAT->text();
    t.dataNotaFatura = MSKDT_NFFAT->texto();
    t.erm = TXTNR_ERM->text();
    t.valor = TXTvDuplFat->text();
    t.pagas = CHKPAGO->isChecked();
    t.detalhada = CMBGRID->currentText() == u"DETALHADA";
    return t;
}

bool FINANCEIRO_FRMCSTRELEST_FIN::imprimirListagem(fin::ListagemFinanceira l, const fin::TelaListagem &t)
{
    const fin::IdentidadeListagem id = fin::identidade(l);
    // The month listing reads the session's pendency rows before the printer is asked for.
    std::vector<fin::MesPendencia> meses;
    if (l == fin::ListagemFinanceira::PendenciaMes)
        guardar(id.etiqueta, id.nome, [&] { meses = fin::lerMesesPendencia(nLOG); });
    return impressao::imprimirComCopias(
        sessao().cCUARV, u"RELATORIO_FINANCEIRO"_s,
        [&](impressao::EscritorPagina &e) {
            guardar(id.etiqueta, id.nome, [&] {
                if (l == fin::ListagemFinanceira::PendenciaMes)
                    fin::imprimirPendenciaMes(e, t, meses);
                else
                    fin::imprimirListagem(e, l, t, *GRIDDADOS);
            });
        },
        this);
}

bool FINANCEIRO_FRMCSTRELEST_FIN::IMPRESSAO()
{
    if (const std::optional<fin::ListagemFinanceira> l = listagemDaTela(sTIPO_RELATORIO))
        return imprimirListagem(*l, telaListagem());
    return false;
}

void FINANCEIRO_FRMCSTRELEST_FIN::BtImp_Click()
{
    IDENTIFICAR_RELATORIO();
    bool impresso = false;
    guardar(u"F-0247-00507"_s, u"IMPRESSAO"_s, [&] { impresso = IMPRESSAO(); });
    // Nothing printed (no listing, or the printer choice cancelled) says nothing.
    if (!impresso)
        return;
    ui::MSG(u"Relatorios Impressos Com Sucesso !!!!"_s, QString(), this);
    BtImp->hide();
}

void FINANCEIRO_FRMCSTRELEST_FIN::RELATORIO_CSTA_FATURA_PDTE_OCC(const QString &ordemCompra)
{
    fin::TelaListagem t = telaListagem();
    t.ordemCompra = ordemCompra;
    guardar(u"F-0248-00904"_s, u"RELATORIO_CSTA_FATURA_PDTE_OCC"_s,
            [&] { imprimirListagem(fin::ListagemFinanceira::FaturaOrdem, t); });
}

void FINANCEIRO_FRMCSTRELEST_FIN::RELATORIO_CSTA_FATURA_VALOR(const QString &valor)
{
    fin::TelaListagem t = telaListagem();
    t.valor = valor;
    guardar(u"F-0248-00903"_s, u"RELATORIO_CSTA_FATURA_VALOR"_s,
            [&] { imprimirListagem(fin::ListagemFinanceira::FaturaValor, t); });
}

} // namespace arv::relatorios
