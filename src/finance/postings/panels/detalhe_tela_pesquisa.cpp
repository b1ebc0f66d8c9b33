// The detail query's search: the filter the screen's boxes make, the grid it
// fills and the colours of the payables' status.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "finance/postings/panels/detalhe_tela_interno.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace arv::lancamentos {

using namespace detalhe_tela;
using paineis::kTituloAtencao;

duplifat::FiltroDetalhe FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::filtroDaTela()
{
    duplifat::FiltroDetalhe f;
    f.lado = ladoDoTipo(LBLTIPO);
    f.situacao = CHKPAGO->isChecked() && CHKPENDENTE->isChecked() ? duplifat::Situacao::Todas
               : CHKPAGO->isChecked()                               ? duplifat::Situacao::Pagas
                                                                    : duplifat::Situacao::Pendentes;
    f.parte = parteDoFiltro(*PAINEL, true);
    f.hoje = paineis::hoje();
    f.cms = sessao().CMS;
    f.ordem = CMBORDENAR->currentText();

    // A box whose text reads as no number is told and adds no condition.
    auto numero = [this](QLineEdit *caixa, const char *legenda) -> std::optional<qint64> {
        const QString t = caixa->text().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        const std::optional<qint64> n = db::chaveNumerica(t);
        if (!n || *n <= 0 || *n > 2147483647) {
            ui::MSG(QStringLiteral("O NUMERO INFORMADO EM ") + QString::fromUtf8(legenda)
                        + QStringLiteral(" NÃO E VALIDO ,ESTE FILTRO NÃO SERA UTILIZADO NA PESQUISA"),
                    kTituloAtencao, this);
            return std::nullopt;
        }
        return n;
    };
    // A date typed in part or past the calendar (a search run by its key leaves the
    // box unchecked) is kept as no day at all: it finds no title, never every one.
    auto data = [](ui::CaixaMascara *caixa) -> std::optional<QDate> {
        const QString t = caixa->texto();
        if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        return texto::lerDataBrasil(t).value_or(QDate());
    };

    if (const auto nr = numero(TXTNR_NFFAT, "NR NF FATURA"))
        f.nrNota = static_cast<qint32>(*nr);
    f.dataNota = data(MSKDT_NFFAT);
    f.modeloNota = modelo_;
    f.janela = paineis::janelaDoTexto(CMBOPCAO_PESQUISA->currentText()).value_or(paineis::Janela::Nenhuma);
    if (f.janela == paineis::Janela::Tudo && !CMBDATA->currentText().isEmpty()) {
        if (const auto coluna = duplifat::colunaDataDoTexto(CMBFILTRO->currentText())) {
            duplifat::FiltroData d;
            d.coluna = *coluna;
            d.entradas.legenda = CMBFILTRO->currentText();
            d.entradas.tipo = CMBDATA->currentText();
            d.entradas.data = MSKDATA->texto();
            d.entradas.inicio = MSKDATAINICIO->texto();
            d.entradas.fim = MSKDATAFIM->texto();
            f.data = d;
        }
    }
    f.nrLancamento = numero(TXTNR_DESPREC, "NR DESPESA/RECEITA");
    // The instalment number takes letters too: a text that is no whole number
    // names no title, so it finds none rather than every one.
    if (!TXTNR_DUPLFAT->text().trimmed().isEmpty() && !db::chaveNumerica(TXTNR_DUPLFAT->text()))
        f.nrParcela = -1;
    else
        f.nrParcela = numero(TXTNR_DUPLFAT, "NR DUPLICATA/FATURA");
    const QString valor = TXTvDuplFat->text().trimmed();
    if (!valor.isEmpty()) {
        f.valor = texto::Dinheiro::doBrasil(valor);
        // A value with a third decimal is a number all the same: no title holds it,
        // so it finds none rather than every one.
        f.valorSemTitulo = texto::Dinheiro::doBrasilSoArredondado(valor);
        if (!f.valor && !f.valorSemTitulo)
            ui::MSG(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,ESTE FILTRO NÃO SERA UTILIZADO NA PESQUISA"),
                    kTituloAtencao, this);
    }
    f.emissao = data(MSKDT_EM);
    f.vencimento = data(MSKDT_VENCTO);
    f.empresa = empresa_;
    f.buscaOrdem = OPTNR_OC->isChecked() ? duplifat::BuscaOrdem::Numero : duplifat::BuscaOrdem::Codigo;
    f.ordemCompra = TXTOC->text().trimmed();
    // The type chosen, among the orders of the side searched now: the side options
    // may have changed it since.
    if (LBLIDtOC && !CMBTIPO_OC->currentText().isEmpty())
        f.tipoOrdem = duplifat::codigoTipoOrdem(f.lado, CMBTIPO_OC->currentText());
    f.nrFiscal = numero(TXTNR_FISCAL, "NR FISCAL");
    if (f.lado == duplifat::Lado::Pagar) {
        f.tipoDespesa = tipoDespesa_;
        f.nLDesp = numero(TXTnLDesp, "nLDesp");
        f.rmr = numero(TXTRMR, "RMR");
    } else {
        f.tipoFaturamento = tipoFaturamento_;
        f.nrFat = numero(TXTNR_FAT, "NR FAT");
        f.nFat = numero(TXTnFat, "nFat");
        f.rmx = numero(TXTRMX, "RMX");
    }
    return f;
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CARREGAR_GRIDDUPLFAT()
{
    const duplifat::FiltroDetalhe f = filtroDaTela();
    const QString leiaute = CMBGRID->currentText();
    ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, leiaute, QStringLiteral("PADRAO"));
    const duplifat::ResultadoDetalhe r = duplifat::buscarDetalhe(f, leiaute);
    if (r.linhas.empty()) {
        ui::MSG(QStringLiteral("Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"), QString(), this);
        return;
    }
    mostrarResultado(r, f.lado, duplifat::LIMITE_DETALHE);
}

bool FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::mostrarResultado(const duplifat::ResultadoDetalhe &r, duplifat::Lado lado,
                                                          int limite)
{
    GRIDDADOS->adicionarLinhas(r.linhas);
    // The instalment number readable whole, whatever the font.
    GRIDDADOS->alargarAoConteudo({ui::ColunaParcela::FATURA});
    // The row click and the display follow the side these rows are of.
    ladoBusca_ = lado;
    // A list cut at its cap stops there with the message (which names the usual 2000
    // items whatever the cap): the rows written stay uncoloured, with no count (an
    // earlier list's would read as this one's), and the result page and the search
    // button keep what they were. A list that holds exactly the cap left nothing out,
    // so it is told no "more items" and shows as complete.
    if (r.haMais && static_cast<int>(r.linhas.size()) >= limite) {
        LBLITENSELECIONADOS->clear();
        LBLITENSELECIONADOS->hide();
        ui::Grade::avisarLimite(ui::Grade::LIMITE_PADRAO, this);
        return false;
    }
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(r.linhas.size())
                                 + QStringLiteral(" Items"));
    LBLITENSELECIONADOS->show();
    mostrarPagina(PAGINA_RESULTADO, true);
    TABGERAL->setCurrentWidget(PAGINA_RESULTADO);
    FRARESULTADO->show();
    BTPESQUISAR->hide();
    if (lado == duplifat::Lado::Pagar)
        colorir(r.status);
    return true;
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::colorir(const std::vector<qint32> &status)
{
    for (int r = 1; r < GRIDDADOS->linhas() && r <= static_cast<int>(status.size()); ++r) {
        const std::optional<int> cor = duplifat::corDoStatus(status[static_cast<size_t>(r - 1)]);
        if (!cor)
            continue;
        // The old colour numbers keep red in the lowest byte.
        const QColor c(*cor & 0xFF, (*cor >> 8) & 0xFF, (*cor >> 16) & 0xFF);
        GRIDDADOS->definirCorLinha(r, c);
    }
}

} // namespace arv::lancamentos
