// The posting screen's lists of a batch handed over by the title settlement (the
// bank slips it pays, and every bill of the batch), and the account panel that
// shows what a TED costs from the chosen account.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "finance/postings/posting/lancamento_dados.h"
#include "finance/postings/posting/lote_boleto.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace arv::lancamentos {

namespace {

using A = ui::Grade::Alinhamento;

// The 13-column bank-slip layout.
constexpr std::array<ui::Grade::Cabecalho, 13> kBoletos{{
    {u"DUPLICATA", 1000, A::CentroCentro},
    {u"PARCELA", 900, A::EsquerdaCentro},
    {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro},
    {u"VENCTO", 1200, A::EsquerdaCentro},
    {u"VL.DUPLICATAMO", 1500, A::EsquerdaCentro},
    {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
    {u"CFMO", 800, A::CentroCentro},
    {u"VL.DUPLICATA", 1500, A::EsquerdaCentro},
    {u"DATA PGTO", 1500, A::EsquerdaCentro},
    {u"VALOR PGTO", 1500, A::EsquerdaCentro},
    {u"NR BOLETO", 1200, A::EsquerdaCentro},
    {u"NR DESPESA", 1200, A::EsquerdaCentro},
    {u"STATUS", 10000, A::EsquerdaCentro},
}};

// The operation code of a payment by bank transfer, whose fee the account's bank charges.
constexpr QStringView kOperacaoTed = u"37";

qint32 numeroDoLote(const QLabel *rotulo)
{
    return static_cast<qint32>(db::chaveNumerica(rotulo->text()).value_or(0));
}

} // namespace

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::AJUSTAR_GRIDDUPLICATA_BOLETO()
{
    guardar(QStringLiteral("F-0242-00053"), QStringLiteral("AJUSTAR_GRIDDUPLICATA_BOLETO"), [this] {
        gVALOR_LISTADO = texto::Dinheiro();
        gQTDE_ITENS = 0;
        for (QLabel *l : {LBLvDISPONIVEL, LBLvSELECIONADO, LBLvPdte})
            l->clear();
        GRIDDADOS->montarDeNovo(kBoletos);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_GRIDDUPLICATA_BOLETO()
{
    guardar(QStringLiteral("F-0242-00052"), QStringLiteral("CARREGAR_GRIDDUPLICATA"), [this] {
        gQTDE_ITENS = 0;
        ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, QStringLiteral("DEBITO"), QStringLiteral("NORMAL"),
                                    QStringLiteral("PADRAO"));
        const lote::ListaLote lista = lote::boletosDoLote(numeroDoLote(LBLNRCTRL));
        // The slips shown are the slips a conclusion pays.
        loteAPagar_ = lista.boletos();
        gQTDE_ITENS = static_cast<int>(lista.linhas.size());
        if (lista.linhas.empty()) {
            // Nothing to pay, and no value or totals of an earlier list beside the
            // empty one, as this batch's.
            semResumoDoLote();
            ui::Mensagens::atual().mostrar(this, QStringLiteral("Não Ocorreu Seleção de registros !"),
                                           QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                           ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
            TABGERAL->setTabVisible(pagina::ESTORNAR, false);
        } else {
            GRIDDADOS->adicionarLinhas(lista.celulas());
            if (lista.excedeu) {
                // The list stops at its limit: no totals of a list the user does not see
                // whole, and no value or slips of an earlier list left to be paid with it.
                loteAPagar_.clear();
                semResumoDoLote();
                ui::Grade::avisarLimite(lote::kLimiteBoletos, this);
                return;
            }
            // The list's total is its bills' own; what the batch pays, and a composite
            // payment splits, is what the slips are staged to be paid.
            LBLvDISPONIVEL->setText(lista.total.formatar());
            mostrarValorDoLote();
            // Narrowed to its first heading: only the total is shown.
            LBLMRESULTADO->show();
            LBLMRESULTADO->setText(QStringLiteral("TOTAL"));
            LBLvSELECIONADO->hide();
            LBLvPdte->hide();
            LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(gQTDE_ITENS));
            LBLITENSELECIONADOS->show();
            TABGERAL->setTabVisible(pagina::RESULTADO, true);
            TABGERAL->setCurrentIndex(pagina::RESULTADO);
            FRARESULTADO->show();
            BTPESQUISAR->hide();
        }
        prepararPagamentoDoLote();
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_GRIDDUPLICATA_TEMP()
{
    guardar(QStringLiteral("F-0247-00835"), QStringLiteral("CARREGAR_GRIDDUPLICATA_TEMP"), [this] {
        const bool detalhada = CMBGRID->currentText() == u"DETALHADA";
        ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, QStringLiteral("DEBITO"), CMBGRID->currentText(),
                                    QStringLiteral("PADRAO"));
        gQTDE_ITENS = 0;
        gVALOR_LISTADO = texto::Dinheiro();
        const lote::ListaLote lista =
            lote::duplicatasDoLote(numeroDoLote(LBLNRCTRL), detalhada, CMBORDENAR_LOTE->currentText());
        // Empty or cut at its limit, the list has no total or count of its own, and
        // an earlier list's beside it would read as this batch's.
        if (lista.linhas.empty()) {
            LBLvDISPONIVEL->clear();
            LBLITENSELECIONADOS->clear();
            LBLITENSELECIONADOS->hide();
            return;
        }
        GRIDDADOS->adicionarLinhas(lista.celulas());
        gQTDE_ITENS = static_cast<int>(lista.linhas.size());
        gVALOR_LISTADO = lista.pago;
        if (lista.excedeu) {
            LBLvDISPONIVEL->clear();
            LBLITENSELECIONADOS->clear();
            LBLITENSELECIONADOS->hide();
            // The message names the usual 2000 items, not this list's larger cap.
            ui::Grade::avisarLimite(ui::Grade::LIMITE_PADRAO, this);
            return;
        }
        LBLvDISPONIVEL->setText(lista.total.formatar());
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(gQTDE_ITENS));
        LBLITENSELECIONADOS->show();
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::semResumoDoLote()
{
    for (QLabel *l : {LBLvDISPONIVEL, LBLvSELECIONADO, LBLvPdte, LBLvTOTAL, LBLITENSELECIONADOS})
        l->clear();
    LBLITENSELECIONADOS->hide();
    TXTvValor->clear();
    TXTVALOR->clear();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::mostrarValorDoLote()
{
    // Each slip is settled at its staged amount (a fine or a discount included), so
    // that is the money that leaves: the value the parts of a composite payment must
    // give before "Encerrar".
    texto::Dinheiro aPagar;
    for (const BoletoLote &b : loteAPagar_)
        aPagar += b.valorPago;
    TXTvValor->setText(aPagar.formatar());
    TXTVALOR->setText(TXTvValor->text());
    TXTVALOR->setEnabled(true);
    LBLvTOTAL->setText(TXTvValor->text());
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBLISTA_LOTE_Click()
{
    // The payables list has its layout and order; the bank-slip list has neither.
    const bool duplicatas = OPTDUPLICATAS_LOTE->isChecked();
    CMBGRID->setEnabled(duplicatas);
    CMBORDENAR_LOTE->setEnabled(duplicatas);
    if (duplicatas)
        CARREGAR_GRIDDUPLICATA_TEMP();
    else
        CARREGAR_GRIDDUPLICATA_BOLETO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::prepararPagamentoDoLote()
{
    // One payment at sight of the batch, on the dates the title settlement gave it.
    LBLfOpfi = QStringLiteral("1");
    escolherTexto(CMBTIPO_OPFI, QStringLiteral("A VISTA"));
    CMBTIPO_OPFI->setEnabled(true);
    CMBTIPO_OPFI_Click();
    if (PRC == prc::BOLETO_DUPLICATA && abertura_.lote) {
        if (abertura_.lote->vencimento && abertura_.lote->vencimento->isValid())
            MSKDT_VCTO->setText(texto::FORMATAR_DATA(*abertura_.lote->vencimento));
        MSKDT_PAGO->setText(abertura_.lote->pagamento && abertura_.lote->pagamento->isValid()
                                ? texto::FORMATAR_DATA(*abertura_.lote->pagamento)
                                : QStringLiteral("__/__/____"));
        OPTOUTRADATA->setChecked(true);
    }
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::EXIBIR_FRACONTA_CORRENTE_TED()
{
    // Runs under the guard of whatever shows the account.
    if (const auto chave = db::chaveNumerica(LBLcCTA)) {
        if (const auto c = contaExibida(static_cast<qint32>(*chave))) {
            LBLNOMECTA_CORRENTE->setText(c->nomeConta);
            LBLAGENCIA->setText(c->agencia);
            LBLFANTASIABCO->setText(c->banco);
            LBLVALOR = c->tarifaTed;
            LBLTARIFA_TED->setText(LBLVALOR);
        } else {
            semContaViva();
        }
    }
    LBLMTARIFA_TED->show();
    LBLTARIFA_TED->show();
    FRACONTA_MOVIMENTO->hide();
    FRACONTA_MOVIMENTO_CORRENTE->show();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::exibirContaEscolhida()
{
    // A payment by transfer costs the account's TED fee, and so may every slip of a batch.
    if (PRC == prc::BOLETO_DUPLICATA || LBLOPFI == kOperacaoTed)
        EXIBIR_FRACONTA_CORRENTE_TED();
    else
        EXIBIR_FRACONTA_CORRENTE();
}

} // namespace arv::lancamentos
