// The billing query's results: the layouts of the two billing-file lists, their
// loads with the count line and the totals, and the withdrawal of a result.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_procedimentos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;

namespace {

using C = ui::Grade::Cabecalho;
using A = ui::Grade::Alinhamento;
constexpr A Es = A::EsquerdaCentro;
constexpr A Eb = A::EsquerdaBase;
constexpr A Ce = A::CentroCentro;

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

} // namespace

void FATLOG_FRMCSTESTREL_FATURAMENTO::ATUALIZAR_PESQUISA()
{
    mostrarPesquisar();
    BtImp->hide();
    BTEXCEL->hide();
    mostrarPagina(RESULTADO, false);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDDADOS()
{
    guardar(p::AJUSTAR_GRIDDADOS, u"AJUSTAR_GRIDDADOS"_s, [this] {
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->montarDeNovo(kDetalhe);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE()
{
    guardar(p::AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE, u"AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE"_s, [this] {
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->montarDeNovo(kPendentes);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::semResultado()
{
    ui::Mensagens::atual().mostrar(this, u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s,
                                   u"ATENÇÃO"_s, ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
    BtImp->hide();
    BTEXCEL->hide();
    AJUSTAR_GRIDDADOS();
    mostrarPagina(RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::mostrarResultado(const faturamento::Totais &totais)
{
    // Print and export come with the listings; until then the result is shown only.
    const QString total = totais.receita.formatar();
    LBLvDISPONIVEL->setText(total);
    LBLvPdteFaturar->setText(total);
    LBLvSELECIONADO->setText(texto::Dinheiro().formatar());
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(totais.itens));
    LBLITENSELECIONADOS->show();
    mostrarPagina(RESULTADO, true);
    FRARESULTADO->show();
    GRIDDADOS->show();
    TABGERAL->setCurrentIndex(RESULTADO);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_GRIDDADOS_ARQRELFAT_PDTE()
{
    guardar(p::CARREGAR_GRIDDADOS_ARQRELFAT_PDTE, u"CARREGAR_GRIDDADOS_ARQRELFAT_PDTE"_s, [this] {
        AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE();
        const faturamento::ResultadoLista r = faturamento::listarPendentes(filtros());
        if (r.linhas.empty()) {
            semResultado();
            return;
        }
        GRIDDADOS->adicionarLinhas(r.linhas);
        mostrarResultado(r.totais);
    });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_GRIDDADOS()
{
    guardar(p::CARREGAR_GRIDDADOS, u"CARREGAR_GRIDDADOS"_s, [this] {
        AJUSTAR_GRIDDADOS();
        const faturamento::ResultadoLista r = faturamento::listarDetalhe(filtros());
        if (r.linhas.empty()) {
            semResultado();
            return;
        }
        GRIDDADOS->adicionarLinhas(r.linhas);
        mostrarResultado(r.totais);
    });
}

} // namespace arv::relatorios
