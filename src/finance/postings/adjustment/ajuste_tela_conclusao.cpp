// The adjustment itself: its type and reason, the amounts and the adjusted value,
// the checks before the save and the save of the bill.

#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"

#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/ledger/mensagens.h"
#include "finance/postings/adjustment/ajuste_tela_interno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace ajuste_tela;
using texto::Dinheiro;

namespace {

// An amount box's amount, a third decimal rounded to the cent; none when the box is
// empty or its text holds no amount. The keys let no sign in, so a pasted negative
// is no amount either: a charge never lowers the bill.
std::optional<Dinheiro> valorLido(const QLineEdit *caixa)
{
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const std::optional<Dinheiro> d = Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
    if (d && *d < Dinheiro())
        return std::nullopt;
    return d;
}

// An amount box as money; an empty or unreadable box counts as nothing.
Dinheiro lerValor(const QLineEdit *caixa)
{
    return valorLido(caixa).value_or(Dinheiro());
}

} // namespace

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBTIPO_AJUSTE_Click()
{
    if (CMBTIPO_AJUSTE->currentText().isEmpty())
        return;
    TXTJUSTIFICATIVA->clear();
    CMBMOTIVO->setEnabled(true);
    LBLIDtAJUSTE->setText(QString::number(codigoTipoAjuste(CMBTIPO_AJUSTE->currentText())));
    ui::PREENCHER_COMBO_FILTRO(CMBMOTIVO, QStringLiteral("fin_ajuste_justificativa"),
                               QStringLiteral("JUSTIFICATIVA_AJUSTE"), QStringLiteral("IDtAjuste"),
                               LBLIDtAJUSTE->text());
    LBLjAjuste->clear();
    BtConcluir->show();
    TABGERAL->setTabVisible(Atualizar, false);
    FRAATUALIZAR->hide();
    FRAAJUSTE_VALOR->hide();
    MSKDT_PROROGAR->setText(kDataVazia);
    for (QLineEdit *t : {TXTvJuros, TXTvMulta, TXTvOutros})
        t->clear();
    LBLvAJUSTADO->clear();
    LBLvAJUSTAR->clear();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBMOTIVO_Click()
{
    if (CMBMOTIVO->currentText().isEmpty())
        return;
    LBLjAjuste->setText(QString::number(codigoJustificativa(CMBMOTIVO->currentText(), LBLIDtAJUSTE->text())));
    TXTJUSTIFICATIVA->setText(CMBMOTIVO->currentText());
    TABGERAL->setTabVisible(Atualizar, true);
    FRAATUALIZAR->show();
    FRAAJUSTE_VALOR->hide();
    const bool comValor = LBLIDtAJUSTE->text() == u"1" || LBLIDtAJUSTE->text() == u"2";
    MSKDT_PROROGAR->setText(LBLDT_VCTO->text());
    TABGERAL->setCurrentIndex(Atualizar);
    if (comValor) {
        FRAAJUSTE_VALOR->show();
        FRAAJUSTE_VALOR->setEnabled(true);
        TXTvMulta->setFocus();
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CALCULAR_VALOR()
{
    const Dinheiro multa = lerValor(TXTvMulta), juros = lerValor(TXTvJuros), outros = lerValor(TXTvOutros);
    // The keys let only an amount in; a pasted fine or interest that holds none keeps
    // its text, for the save to ask for the amount rather than take it as 0,00.
    for (QLineEdit *caixa : {TXTvMulta, TXTvJuros})
        if (caixa->text().trimmed().isEmpty() || valorLido(caixa))
            caixa->setText(lerValor(caixa).formatar());
    TXTvOutros->setText(outros.formatar());
    // The bill's value is the one read when it was shown, not a label's text.
    const Dinheiro atual = exibida_ ? exibida_->vDUPLICATA.value_or(Dinheiro())
                                    : Dinheiro::doBrasil(LBLvDuplicata->text()).value_or(Dinheiro());
    const Dinheiro ajuste = multa + juros + outros;
    LBLvAJUSTAR->setText(ajuste.formatar());
    LBLvAJUSTADO->setText(valorAjustado(LBLIDtAJUSTE->text().toInt(), atual, ajuste).formatar());
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMAJUSTE_FINANCEIRO::CONSISTE()
{
    if (LBLPROCESSO != u"AJUSTAR") {
        if (FRADATAS->isVisibleTo(this) && CMBFILTRO->currentText() != u"NÃO FILTRAR"
            && !CMBDATA->currentText().isEmpty())
            return CONSISTE_TEMPO();
        return std::nullopt;
    }
    auto aba = [this](int a) {
        TABGERAL->setTabVisible(a, true);
        TABGERAL->setCurrentIndex(a);
    };
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_AJUSTE, *LBLIDtAJUSTE, QStringLiteral("Tipo de Ajuste"))) {
        aba(AbaAjuste);
        return ui::Inconsistencia::jaMostrada(CMBTIPO_AJUSTE);
    }
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBMOTIVO, *LBLjAjuste, QStringLiteral("Motivo do Ajuste"))) {
        aba(AbaAjuste);
        return ui::Inconsistencia::jaMostrada(CMBMOTIVO);
    }
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA, QStringLiteral("Motivo do Ajuste"))) {
        aba(AbaAjuste);
        return ui::Inconsistencia::jaMostrada(TXTJUSTIFICATIVA);
    }
    if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_PROROGAR, QStringLiteral("Data de Prorrogação"))) {
        aba(Atualizar);
        return ui::Inconsistencia::jaMostrada(MSKDT_PROROGAR);
    }
    if (LBLIDtAJUSTE->text() == u"1" || LBLIDtAJUSTE->text() == u"2") {
        // A box whose text holds no amount is as unfilled as an empty one.
        const QLabel juros(valorLido(TXTvJuros) ? TXTvJuros->text() : QString());
        const QLabel multa(valorLido(TXTvMulta) ? TXTvMulta->text() : QString());
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(juros, QStringLiteral("Valor do Juros Cobrado no Ajuste"))) {
            aba(Atualizar);
            return ui::Inconsistencia::jaMostrada(TXTvJuros);
        }
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(multa, QStringLiteral("Valor de Multa Cobrado no Ajuste"))) {
            aba(Atualizar);
            return ui::Inconsistencia::jaMostrada(TXTvMulta);
        }
    }
    if (!CHKVALIDA->isChecked()) {
        LBLPOSICAO = texto::OBTER_SITUACAO_PRAZO(LBLDT_VCTO->text(), MSKDT_PROROGAR->texto());
        if (LBLPOSICAO != u"ADIANTADO") {
            aba(Atualizar);
            return ui::Inconsistencia{QStringLiteral("A DATA DE PROROGAÇÃO NÃO PODE SER INFERIOR A DATA DE VENCIMENTO "
                                                     "ATUAL,POR FAVOR A DATA CORRETA A SER DIGITADA "),
                                      nullptr, QString()};
        }
    }
    // The new due date must be a real day (the box's own check may not have run).
    if (!ui::CONSISTIR_DATA(MSKDT_PROROGAR->texto())) {
        aba(Atualizar);
        return ui::Inconsistencia::jaMostrada(MSKDT_PROROGAR);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::ATUALIZAR_STATUS_ARVENTIS()
{
    if (LBLPROCESSO != u"AJUSTAR")
        return;
    if (PRC == kProcessoFatura)
        LBLSPS_NEW = QStringLiteral("933");
    else if (PRC == kProcessoDuplicata)
        LBLSPS_NEW = QString::number(kStatusAjustada);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::BtConcluir_Click()
{
    LBLPROCESSO = QStringLiteral("AJUSTAR");
    if (!consistir())
        return;
    guardar(proc::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] { ATUALIZAR_STATUS_ARVENTIS(); });
    // Invoices are neither listed nor written here: only a chosen trade bill is adjusted.
    if (PRC == kProcessoDuplicata && !exibida_) {
        ui::mostrarAviso(mensagens::tituloNaoLocalizado(QStringLiteral("DUPLICATA"), LBLNR_DUPLICATA->text().toInt()),
                         this);
        return;
    }
    if (PRC == kProcessoDuplicata) {
        PedidoAjuste p;
        p.NR_DUPLICATA = exibida_->NR_DUPLICATA;
        p.IDtAjuste = LBLIDtAJUSTE->text().toInt();
        p.jAjuste = LBLjAjuste->text().toInt();
        p.justificativa = TXTJUSTIFICATIVA->text();
        p.novoVencimento = texto::lerDataBrasil(MSKDT_PROROGAR->texto()).value_or(QDate());
        if (p.IDtAjuste == kAjusteDesconto || p.IDtAjuste == kAjusteAcrescimo) {
            p.vMulta = lerValor(TXTvMulta);
            p.vJuros = lerValor(TXTvJuros);
            p.vOutros = lerValor(TXTvOutros);
        }
        p.exibida = *exibida_;
        ResultadoAjuste r;
        try {
            r = ajustarDuplicata(p, sessao());
        } catch (const db::FalhaDoPasso &f) {
            // The bill update has a trap of its own.
            ui::registrarFalhaDoPasso(*this, f);
            return;
        }
        if (!r.gravado()) {
            ui::mostrarAviso(r.aviso, this);
            if (r.alteradaPorOutro) {
                // Shown again with what is stored now; the user concludes again.
                exibirDuplicata();
                CALCULAR_VALOR();
            }
            return;
        }
        LBLnAJUSTE->setText(QString::number(r.nAJUSTE));
    }
    BtCancelar_Click();
}

} // namespace arv::lancamentos
