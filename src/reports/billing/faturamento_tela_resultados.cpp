// The billing query's results: the layouts of the billing-file and billed-document
// lists, their loads with the count line and the totals, and the withdrawal of a
// result.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_procedimentos.h"
#include "reports/frame/colunas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;

namespace {

using namespace colunas;

// The 16 columns both lists begin with.
constexpr std::array<C, 16> kArquivo = {{
    {u"IDFat", 1000, Ce}, {u"OS", 1000, Ce}, {u"CODIGO", 1000, Es}, {u"DESCRICAO PRODUTO", 5000, Es},
    {u"PN CLIENTE", 1500, Es}, {u"Valor Serviço", 1500, Es}, {u"SERIE", 2500, Eb}, {u"CTRLI", 1000, Ce},
    {u"RMR", 1000, Ce}, {u"NOTA ENTRADA", 2000, Ce}, {u"RAZÃO SOCIAL", 5000, Es}, {u"CCSP", 700, Ce},
    {u"DM", 600, Ce}, {u"SITUAÇÃO DO ITEM", 1800, Ce}, {u"ORDEM COMPRA", 1800, Ce}, {u"SETOR", 900, Ce},
}};

// The detail list: the file's status last, after its documents and controls.
constexpr auto kDetalhe = faturamento::juntar(kArquivo, std::array<C, 10>{{
    {u"NR_FAT", 700, Ce}, {u"DT EM", 1700, Ce}, {u"RMX/RME", 1200, Ce}, {u"NR FISCAL", 900, Ce},
    {u"NF.SAIDA", 2000, Ce}, {u"TIPO CTRLS", 2000, Ce}, {u"NR_CTRLS", 1200, Ce}, {u"NR_ERM", 1000, Ce},
    {u"DT_ERM", 1200, Ce}, {u"STATUS DO PROCESSO", 10000, Es},
}});

// The pending list: the service order's position before the file's status.
constexpr auto kPendentes = faturamento::juntar(kArquivo, std::array<C, 3>{{
    {u"DT EM", 1700, Ce}, {u"SSERV", 1000, Es}, {u"STATUS DO PROCESSO", 10000, Es},
}});

// The billed documents and the fiscal billing records.
constexpr std::array<C, 28> kDocumentos = {{
    {u"ITEM", 1000, Ce},          {u"NR FAT", 1000, Ce},       {u"DT FAT", 1500, Ce},
    {u"RAZÃO SOCIAL", 5000, Es},  {u"NR NFE", 1200, Ce},       {u"DT NFE", 1250, Ce},
    {u"CCSP", 700, Ce},           {u"ORDEM COMPRA", 1800, Ce}, {u"DT ENTRADA", 1250, Ce},
    {u"Valor Serviço", 1500, Es}, {u"Valor Venda", 1500, Es},  {u"Valor Fat", 1500, Es},
    {u"Valor Frete", 1500, Es},   {u"Valor Seguro", 1500, Es}, {u"Valor Outros", 1500, Es},
    {u"Valor Desc", 1500, Es},    {u"Valor Receita", 1500, Es}, {u"RMX", 1200, Ce},
    {u"NR FISCAL", 1200, Ce},     {u"NR NFS", 1200, Ce},       {u"DT NFS", 1250, Ce},
    {u"TIPO CTRLS", 2000, Ce},    {u"NR_CTRLS", 1200, Ce},     {u"NR_ERM", 1000, Ce},
    {u"DT_ERM", 1250, Ce},        {u"QTDE", 1200, Ce},         {u"STATUS DEVOLUÇÃO", 3000, Ce},
    {u"STATUS DO PROCESSO", 10000, Es},
}};

} // namespace

void FATLOG_FRMCSTESTREL_FATURAMENTO::ATUALIZAR_PESQUISA()
{
    guardar(p::ATUALIZAR_PESQUISA, u"ATUALIZAR_PESQUISA"_s, [this] {
        totalDaLista_.reset();
        mostrarPesquisar();
        retirarResultado();
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDDADOS()
{
    guardar(p::AJUSTAR_GRIDDADOS, u"AJUSTAR_GRIDDADOS"_s, [this] {
        // A new layout holds no list: no total of one either.
        totalDaLista_.reset();
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->montarDeNovo(kDetalhe);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE()
{
    guardar(p::AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE, u"AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE"_s, [this] {
        // A new layout holds no list: no total of one either.
        totalDaLista_.reset();
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->montarDeNovo(kPendentes);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDFAT_SEL()
{
    guardar(p::AJUSTAR_GRIDFAT_SEL, u"AJUSTAR_GRIDFAT_SEL"_s, [this] {
        // A new layout holds no list: no total of one either.
        totalDaLista_.reset();
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->montarDeNovo(kDocumentos);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::semResultado()
{
    avisarSemRegistro();
    AJUSTAR_GRIDDADOS();
    // The layout shows the grid again; with nothing found it stays out of sight.
    GRIDDADOS->hide();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::mostrarResultado(faturamento::Lista lista, const faturamento::Totais &totais)
{
    using faturamento::Lista;
    const QString total = totais.total.formatar();
    const QString zero = texto::Dinheiro().formatar();
    // Each list writes the totals it shows; none is left from an earlier search.
    LBLvDISPONIVEL->setText(lista == Lista::Fiscal ? zero : total);
    LBLvPdteFaturar->setText(lista == Lista::Pendentes || lista == Lista::Detalhe ? total : zero);
    LBLvSELECIONADO->setText(lista == Lista::Fiscal ? total : zero);
    const bool arquivos = lista == Lista::Pendentes || lista == Lista::Detalhe;
    LBLMDISPONIVEL->setVisible(lista != Lista::Fiscal);
    LBLvDISPONIVEL->setVisible(lista != Lista::Fiscal);
    LBLMABERTO->setVisible(arquivos);
    LBLvPdteFaturar->setVisible(arquivos);
    LBLMSELECIONADO->setVisible(lista != Lista::Faturados);
    LBLvSELECIONADO->setVisible(lista != Lista::Faturados);
    // The party listing prints the total of the list it prints.
    totalDaLista_ = total;

    // The fiscal billing records count as their own line says.
    // Print only where the step, report and grouping have a listing; export always.
    TelaRelatorio::mostrarResultado(lista == Lista::Fiscal ? u"Foram Selecionados %1 Items"_s.arg(totais.itens)
                                                           : ui::Grade::textoContagem(totais.itens),
                                    listagem() != nullptr, true);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::carregarLista(
    faturamento::Lista lista, void (FATLOG_FRMCSTESTREL_FATURAMENTO::*ajustar)(),
    faturamento::ResultadoLista (*listar)(const faturamento::FiltrosFaturamento &))
{
    (this->*ajustar)();
    const faturamento::ResultadoLista r = listar(filtros());
    if (r.linhas.empty()) {
        semResultado();
        return;
    }
    GRIDDADOS->adicionarLinhas(r.linhas);
    mostrarResultado(lista, r.totais);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_GRIDDADOS_ARQRELFAT_PDTE()
{
    guardar(p::CARREGAR_GRIDDADOS_ARQRELFAT_PDTE, u"CARREGAR_GRIDDADOS_ARQRELFAT_PDTE"_s, [this] {
        carregarLista(faturamento::Lista::Pendentes, &FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE,
                      faturamento::listarPendentes);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_GRIDDADOS()
{
    guardar(p::CARREGAR_GRIDDADOS, u"CARREGAR_GRIDDADOS"_s, [this] {
        carregarLista(faturamento::Lista::Detalhe, &FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDDADOS,
                      faturamento::listarDetalhe);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_GRIDFAT()
{
    guardar(p::CARREGAR_GRIDFAT, u"CARREGAR_GRIDFAT"_s, [this] {
        carregarLista(faturamento::Lista::Faturados, &FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDFAT_SEL,
                      faturamento::listarFaturados);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_GRIDFISCAL_FATURAMENTO()
{
    guardar(p::CARREGAR_GRIDFISCAL_FATURAMENTO, u"CARREGAR_GRIDFISCAL_FATURAMENTO"_s, [this] {
        AJUSTAR_GRIDFAT_SEL();
        const faturamento::ResultadoLista r = faturamento::listarFiscal(filtros());
        if (r.linhas.empty()) {
            // This list keeps its empty layout and tells it in its own words.
            avisarSemSelecao();
            return;
        }
        GRIDDADOS->adicionarLinhas(r.linhas);
        mostrarResultado(faturamento::Lista::Fiscal, r.totais);
    });
}

} // namespace arv::relatorios
