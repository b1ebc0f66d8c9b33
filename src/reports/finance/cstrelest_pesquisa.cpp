// The finance query's searches: the filter its boxes make, the loader of the mode
// and step, the grid with its totals, count and status colours, and the export.

#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "parties/filtro_parte.h"
#include "reports/finance/cstrelest_interno.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::relatorios {

using namespace cstrelest;
using financeiro::FiltroFinanceiro;
using financeiro::Lado;

namespace {

std::optional<qint32> numero(const QLineEdit *caixa)
{
    // The boxes take nine digits at most: every number fits. Text pasted in that
    // reads as no number still narrows, to a key no row has, never to every row.
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (const std::optional<qint64> n = db::chaveNumerica(t))
        return static_cast<qint32>(*n);
    return -1;
}

} // namespace

void FINANCEIRO_FRMCSTRELEST_FIN::ATUALIZAR_PESQUISA()
{
    guardar(QStringLiteral("F-0247-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        // The search comes back only where the step has a loader to run.
        const bool pesquisa = (LBLPROCESSO == modo::CONSULTAR
                               && ((PRC == PRC_CONSULTAR_DUPLICATA && (PSE == PSE_DESPESA || PSE == PSE_DUPLICATA))
                                   || (PRC == PRC_CONSULTAR_FATURA && PSE == PSE_FATURA)))
                           || (LBLPROCESSO == modo::RELATORIO && modoRelatorioReceita());
        BTPESQUISAR->setVisible(pesquisa);
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(RESULTADO, false);
    });
}

std::optional<FiltroFinanceiro> FINANCEIRO_FRMCSTRELEST_FIN::filtroDaTela()
{
    FiltroFinanceiro f;
    f.lado = ladoAtual().value_or(Lado::Pagar);
    f.situacao = CHKPAGO->isChecked() && CHKPENDENTE->isChecked() ? financeiro::Situacao::Todas
               : CHKPAGO->isChecked()                               ? financeiro::Situacao::Pagas
                                                                    : financeiro::Situacao::Pendentes;
    f.parte = partes::parteDoFiltro(*PAINEL, true);
    f.hoje = db::agora().date();
    f.cms = sessao().CMS;
    f.ordem = CMBORDENAR->currentText();

    // A box typed in part, or an amount that reads as none, is told: no search runs.
    auto recusar = [this](const QString &texto, QWidget *caixa) {
        ui::MSG(texto, kTituloAtencao, this);
        caixa->setFocus(Qt::OtherFocusReason);
        return std::optional<FiltroFinanceiro>();
    };
    bool recusada = false;
    auto data = [&recusada](ui::CaixaMascara *caixa) -> std::optional<QDate> {
        if (caixa->texto() == kDataVazia)
            return std::nullopt;
        const std::optional<QDate> d = texto::lerDataBrasil(caixa->texto());
        recusada = !d;
        return d;
    };
    for (ui::CaixaMascara *caixa : {MSKDT_EM, MSKDT_VENCTO, MSKDT_NFFAT, MSKDT_PAGO}) {
        data(caixa);
        if (recusada)
            return recusar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), caixa);
    }
    auto valor = [](const QLineEdit *caixa) -> std::optional<texto::Dinheiro> {
        return texto::Dinheiro::doBrasil(caixa->text().trimmed());
    };
    // A third decimal is a number all the same: no title holds it, so it finds none.
    auto semTitulo = [](const QLineEdit *caixa) {
        return texto::Dinheiro::doBrasilSoArredondado(caixa->text().trimmed());
    };
    for (QLineEdit *caixa : {TXTvDuplFat, TXTvPago})
        if (!caixa->text().trimmed().isEmpty() && !valor(caixa) && !semTitulo(caixa))
            return recusar(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO"), caixa);

    f.nrNota = numero(TXTNR_NFFAT);
    f.dataNota = data(MSKDT_NFFAT);
    f.modeloNota = codigoEscolhido(CMBMODELO_NFFATURA);
    f.janela = db::janelaDoTexto(CMBOPCAO_PESQUISA->currentText()).value_or(db::Janela::Nenhuma);
    if (f.janela == db::Janela::Tudo && !CMBDATA->currentText().isEmpty())
        if (const auto coluna = financeiro::colunaDataDoTexto(CMBFILTRO->currentText()))
            f.data = financeiro::FiltroData{*coluna, entradasDatas()};
    f.nrLancamento = numero(TXTNR_DESPREC);
    f.nrParcela = numero(TXTNR_DUPLFAT);
    if (!TXTvDuplFat->text().trimmed().isEmpty())
        f.valor = valor(TXTvDuplFat);
    f.valorSemTitulo = semTitulo(TXTvDuplFat);
    f.emissao = data(MSKDT_EM);
    f.vencimento = data(MSKDT_VENCTO);
    f.empresa = codigoEscolhido(CMBEMPRESA);
    f.formaOpfi = fOpfi_;
    f.tipoOpfi = tOpfi_;
    f.opfi = opfi_;
    // The paid date and value narrow only while their tab is in sight: a new state
    // hides it with "Pagas" still ticked, and what the boxes hold out of sight would
    // narrow the paid titles by a filter the screen no longer shows.
    if (CHKPAGO->isChecked() && TABGERAL->isTabVisible(PAGAMENTO)) {
        if (!TXTvPago->text().trimmed().isEmpty())
            f.valorPago = valor(TXTvPago);
        f.valorPagoSemBaixa = semTitulo(TXTvPago);
        f.dataPago = data(MSKDT_PAGO);
    }
    f.centroCusto = codigoEscolhido(CMBCENTRO_CUSTO);
    f.ccsp = codigoEscolhido(CMBNOME_CCSP);
    f.despcod = codigoEscolhido(CMBNOME_DESPCOD);
    f.gasto = codigoEscolhido(CMBNOME_GASTO);
    f.reccod = codigoEscolhido(CMBNOME_RECCOD);
    f.arrecadacao = codigoEscolhido(CMBNOME_ARRECADACAO);
    f.tipoFaturamento = codigoEscolhido(CMBTIPO_FAT);
    f.nrFaturamento = numero(TXTnFat);
    f.status = codigoEscolhido(CMBSTATUS);
    f.tipoCtrls = codigoEscolhido(CMBTIPO_CTRLS);
    f.nrCtrls = numero(TXTNR_CTRLS);
    f.nrErm = numero(TXTNR_ERM);

    // A date filter whose box holds only part of a date makes no condition.
    try {
        db::Consulta prova;
        financeiro::condicoesFinanceiro(prova, f, financeiro::Baixas::Juntas);
    } catch (const financeiro::DataRecusada &) {
        return recusar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"),
                       CMBDATA->currentText() == u"PERIODO" ? static_cast<QWidget *>(MSKDATAINICIO) : MSKDATA);
    }
    return f;
}

void FINANCEIRO_FRMCSTRELEST_FIN::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    ui::lembrarFiltrosDaPesquisa(this);
    if (modoRelatorio())
        DEFINIR_RELATORIO();
    if (PRC == PRC_CONSULTAR_DUPLICATA && PSE == PSE_DESPESA)
        guardar(QStringLiteral("F-0247-00021"), QStringLiteral("CARREGAR_GRIDDESPESA"), [this] { CARREGAR_GRIDDESPESA(); });
    else if ((PRC == PRC_CONSULTAR_DUPLICATA && PSE == PSE_DUPLICATA) || (PRC == PRC_CONSULTAR_FATURA && PSE == PSE_FATURA))
        guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDDUPLFAT_TEMP"),
                [this] { CARREGAR_GRIDDUPLFAT(); });
    else if (PRC == PRC_RELATORIO_RECEITA && PSE == PSE_PENDENCIA)
        guardar(QStringLiteral("F-0259-00074"), QStringLiteral("CARREGAR_GRIDFATURA_SEL"),
                [this] { CARREGAR_GRIDRELFATFIN(); });
    else if (PRC == PRC_RELATORIO_RECEITA && PSE == PSE_FATURA_SEL)
        guardar(QStringLiteral("F-0259-00074"), QStringLiteral("CARREGAR_GRIDFATURA_SEL"),
                [this] { CARREGAR_GRIDFATURA_SEL(); });
}

void FINANCEIRO_FRMCSTRELEST_FIN::DEFINIR_RELATORIO()
{
    // The report chosen (LBLcREL) changes neither the statement nor the grid of
    // either report mode: the payables report has no loader, the receivables
    // report's loader follows its step.
}

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_GRIDDUPLFAT()
{
    const std::optional<FiltroFinanceiro> f = filtroDaTela();
    if (!f)
        return;
    const QString leiaute = CMBGRID->currentText();
    ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, leiaute, QStringLiteral("PADRAO"));
    const financeiro::ResultadoFinanceiro r = financeiro::buscarDuplFat(*f, leiaute, limiteDuplFat_);
    if (r.linhas.empty()) {
        mostrarResultado(r, false);
        ui::MSG(QStringLiteral("Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"), QString(), this);
        return;
    }
    // The payables' rows carry their status colours; the receivables' stay plain.
    mostrarResultado(r, f->lado == Lado::Pagar);
}

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_GRIDDESPESA()
{
    std::optional<FiltroFinanceiro> f = filtroDaTela();
    if (!f)
        return;
    const QString leiaute = CMBGRID->currentText();
    ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, leiaute, QStringLiteral("PADRAO"));
    const financeiro::ResultadoFinanceiro r = financeiro::buscarDespesa(*f, leiaute, limiteDespesa_);
    if (r.linhas.empty()) {
        mostrarResultado(r, false);
        ui::mostrarAviso(db::Aviso{QStringLiteral("Não Ocorreu Seleção de registros !"), kTituloAtencao,
                                   db::Aviso::Icone::Informacao},
                         this);
        BtImp->hide();
        BTEXCEL->hide();
        return;
    }
    // The bills carry no status colours: only the instalment search paints its rows.
    if (!mostrarResultado(r, false))
        return;
    // The bills stand alone on screen: the filter pages come back with the next choice of step.
    for (int aba : {PESQUISAR, ARQUIVO, OPFI, ESTATISTICA, DETALHES})
        TABGERAL->setTabVisible(aba, false);
}

bool FINANCEIRO_FRMCSTRELEST_FIN::mostrarResultado(const financeiro::ResultadoFinanceiro &r, bool comCores)
{
    if (r.linhas.empty()) {
        // The labels tell the rows shown: never an earlier search's.
        LBLTOTAL->setText(r.total.formatar());
        LBLPAGO->setText(r.pago.formatar());
        LBLABERTO->setText(r.aberto.formatar());
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(r.titulos));
        return false;
    }
    // The message names the usual 2000 items, whatever the search's own cap.
    GRIDDADOS->adicionarLinhasLimitado(r.linhas, r.limite, ui::Grade::LIMITE_PADRAO);
    GRIDDADOS->alargarAoConteudo({ui::ColunaParcela::FATURA});
    // Cut at the limit (the grid has told), the load ends without its summary: totals
    // of part of the titles would pass for the search's, and the result page, print
    // and export stay as they were.
    if (r.haMais) {
        semResumoRelatorio();
        return false;
    }
    LBLTOTAL->setText(r.total.formatar());
    LBLPAGO->setText(r.pago.formatar());
    LBLABERTO->setText(r.aberto.formatar());
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(r.titulos));
    if (comCores)
        for (int i = 0; i < r.mostradas(); ++i)
            if (const std::optional<int> cor = ui::corStatusDuplicata(r.status[static_cast<size_t>(i)]))
                // The old colour numbers keep red in the lowest byte.
                GRIDDADOS->definirCorLinha(i + 1, QColor(*cor & 0xFF, (*cor >> 8) & 0xFF, (*cor >> 16) & 0xFF));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(RESULTADO, true);
    TABGERAL->setCurrentIndex(RESULTADO);
    FRARESULTADO->show();
    BTEXCEL->show();
    BtImp->setVisible(listagemDaTela(agrupamentoDaTela()).has_value());
    BTPESQUISAR->hide();
    return true;
}

void FINANCEIRO_FRMCSTRELEST_FIN::BTEXCEL_Click()
{
    ui::EXPORTAR_GRID_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO FINANCEIRO"));
    // Once per result: a new search offers it again.
    BTEXCEL->hide();
}

} // namespace arv::relatorios
