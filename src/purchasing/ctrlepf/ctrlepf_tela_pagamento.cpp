// The outside-repair screen's payment terms: the cascade of payment type, form,
// operation, instalments and term, the due date, and the bank account of the
// account operations, which is shown only.
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "finance/ledger/contas_dados.h"
#include "finance/ledger/moeda_conta_dados.h"
#include "purchasing/ctrlepf/ctrlepf_tela_comum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace arv::compras {

using namespace ctrlepf_tela;

namespace {

// Operations that move money on a bank account.
bool operacaoDeConta(const QString &opfi)
{
    return opfi == u"10" || opfi == u"11" || opfi == u"12" || opfi == u"15";
}

} // namespace

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBTIPO_OPFI_Click()
{
    const QString tipo = CMBTIPO_OPFI->currentText();
    if (tipo.isEmpty())
        return;
    if (MSKDT_DF->vazia()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA DE EMISSSAO DA NOTA DE SERVIÇO ,PARA CALCULAR CORRETEMENTE AS "
                               "DATA DE VENCIMENTO"),
                {}, this);
        return;
    }
    MSKDT_VCTO->clear();
    // A due date an earlier type fixed is open again; the new type fixes it anew.
    FRAOPFI_VENCTO->setEnabled(true);
    MSKDT_VCTO->setEnabled(true);
    CMBOPERACAO_FINANCEIRA->setEnabled(true);
    CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1);
    LBLOPFI.clear();
    CMBPRAZO_OPFI->setCurrentIndex(-1);
    LBLpOpfi.clear();
    LBLTpar = QStringLiteral("1");
    CMBPARCELA->clear();
    FRAOPFI_PARCELA->hide();
    FRAOPFI_VENCTO->show();
    LBLtOpfi = codigoDe(tipo, "FINZTR_OPFI_TIPO", "TIPO_OPFI", "tOPFI");
    if (LBLtOpfi == u"1") {
        CMBFORMA_OPFI->setCurrentIndex(-1);
        LBLfOpfi.clear();
        CMBFORMA_OPFI->setEnabled(true);
        ui::PREENCHER_COMBO_FILTRO(CMBFORMA_OPFI, QStringLiteral("FINZTR_OPFI_FORMA"), QStringLiteral("FORMA_OPFI"),
                                   QStringLiteral("tOPFI"), LBLtOpfi);
        CMBFORMA_OPFI->setCurrentIndex(-1);
        ui::PREENCHER_COMBO_OPFI_2(CMBOPERACAO_FINANCEIRA, QStringLiteral("SELR"), QStringLiteral("P_AP"));
        CMBFORMA_OPFI->setFocus();
        return;
    }
    mostrarTexto(CMBFORMA_OPFI, tipo);
    LBLfOpfi = LBLtOpfi;
    CMBFORMA_OPFI->setEnabled(false);
    const QDate hoje = sessao().data;
    const int t = LBLtOpfi.toInt();
    if (t == 2) {
        ui::PREENCHER_COMBO_OPFI_2(CMBOPERACAO_FINANCEIRA, QStringLiteral("SELD"), QStringLiteral("P_AV"));
        MSKDT_VCTO->setText(dataBr(hoje));
        FRAOPFI_VENCTO->setEnabled(false);
    } else if (t == 3) {
        // Every instalment falls due on the one date of the box, so the box stays
        // to be typed: without it the posting would be refused for a blank due date.
        FRAOPFI_PARCELA->show();
        LBLTpar.clear();
        CMBPARCELA->addItems({QStringLiteral("2 PARCELA"), QStringLiteral("3 PARCELA"), QStringLiteral("4 PARCELA"),
                              QStringLiteral("5 PARCELA"), QStringLiteral("6 PARCELA")});
        CMBPARCELA->setCurrentIndex(0);
        // No operation chosen yet: the count asks for one first.
        passo(69, "CMBPARCELA_Click", &CTRLEPROD_FRMCTRLEPF_DESPESA::CMBPARCELA_Click);
        CMBFORMA_OPFI->setEnabled(true);
        // The instalment payments are the types marked for it, by name.
        ui::PREENCHER_COMBO_TIPO_OPFI(CMBOPERACAO_FINANCEIRA, QStringLiteral("P_PA"));
    } else if (t == 4 || t == 8) {
        mostrarTexto(CMBOPERACAO_FINANCEIRA, tipo);
        CMBOPERACAO_FINANCEIRA->setEnabled(false);
        MSKDT_VCTO->setText(dataBr(hoje.addDays(t == 4 ? 30 : 7)));
        MSKDT_VCTO->setEnabled(false);
    } else if (t == 5 || t == 6 || t == 7 || t == 9 || t == 10 || t == 17) {
        mostrarTexto(CMBOPERACAO_FINANCEIRA, tipo);
        CMBOPERACAO_FINANCEIRA->setEnabled(false);
        passo(68, "CMBOPERACAO_FINANCEIRAV_Click ", &CTRLEPROD_FRMCTRLEPF_DESPESA::CMBOPERACAO_FINANCEIRA_Click);
        MSKDT_VCTO->setText(dataBr(hoje));
    } else if (t == 16) {
        ui::PREENCHER_COMBO_OPFI_2(CMBOPERACAO_FINANCEIRA, QStringLiteral("SELD"), QStringLiteral("P_DP"));
        MSKDT_VCTO->setText(dataBr(hoje));
        MSKDT_VCTO->setEnabled(false);
    } else {
        ui::PREENCHER_COMBO_TIPO_OPFI(CMBOPERACAO_FINANCEIRA, QStringLiteral("P_DF"));
        MSKDT_VCTO->setText(dataBr(hoje));
    }
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBFORMA_OPFI_Click()
{
    const QString forma = CMBFORMA_OPFI->currentText();
    if (forma.isEmpty())
        return;
    if (MSKDT_DF->vazia()) {
        ui::MSG(QStringLiteral("INFORME A DATA DE EMISSÃO DA NOTA ,ANTES DE INFORMAR O PRAZO DE PAGAMENTO,POIS O MESMO "
                               "E CALCULADO SOBRE A DATA DE EMISSÃO DA NFSe"),
                {}, this);
        return;
    }
    // Instalments keep their count and their due date in reach.
    if (LBLtOpfi != u"3") {
        FRAOPFI_VENCTO->hide();
        FRAOPFI_PARCELA->hide();
    }
    LBLfOpfi = codigoDe(forma, "FINZTR_OPFI_FORMA", "FORMA_OPFI", "fOPFI");
    if (LBLtOpfi == u"1") {
        const int dias = LBLfOpfi == u"1366" ? 0 : db::OBTER_DIAS_PRAZO(forma).value_or(QString()).toInt();
        FRAOPFI_VENCTO->show();
        mostrarTexto(CMBPRAZO_OPFI, forma);
        MSKDT_VCTO->setText(dataBr(dataDaCaixa(MSKDT_DF).addDays(dias)));
        MSKDT_VCTO->setEnabled(false);
    } else if (LBLtOpfi == u"2") {
        FRAOPFI_PARCELA->show();
    }
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBOPERACAO_FINANCEIRA_Click()
{
    const QString operacao = CMBOPERACAO_FINANCEIRA->currentText();
    if (operacao.isEmpty())
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPFI_BOLETO, FRACONTA_MOVIMENTO_CORRENTE, FRACONTA_MOVIMENTO,
                                                        GRIDDUPLICATA})
        w->hide();
    LBLOPFI = codigoDe(operacao, "FINZTR_OPFI", "OPERACAO_FINANCEIRA", "OPFI");
    if (LBLtOpfi == u"3") {
        CMBPRAZO_OPFI->show();
        passo(69, "CMBPARCELA_Click", &CTRLEPROD_FRMCTRLEPF_DESPESA::CMBPARCELA_Click);
        return;
    }
    if (operacaoDeConta(LBLOPFI)) {
        FRACONTA_MOVIMENTO->show();
        mostrarTexto(CMBTIPO_CONTA, QStringLiteral("BANCARIA"));
        CMBTIPO_CONTA->setEnabled(false);
        ui::PREENCHER_COMBO_CONTA(CMBCTACORRENTE);
    } else if (LBLOPFI == u"21") {
        ui::MSG(QStringLiteral("INFORME O NR DA CARTA DE CREDITO E TECLE ENTER"), {}, this);
    }
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBPARCELA_Click()
{
    const QString parcela = CMBPARCELA->currentText();
    if (parcela.isEmpty())
        return;
    if (LBLOPFI.isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A OPERAÇÃO FINANCEIRA PRIMEIRO PARA DEPOIS INFORMAR A QTDE DE PARCELAS"),
                {}, this);
        return;
    }
    if (parcela.endsWith(QStringLiteral(" PARCELA")))
        LBLTpar = parcela.left(1);
    if (LBLOPFI == u"3" || LBLOPFI == u"6" || LBLOPFI == u"15") {
        CMBPRAZO_OPFI->show();
        ui::PREENCHER_COMBO_FILTRO(CMBPRAZO_OPFI, QStringLiteral("FINZTR_OPFI_PRAZO_FATURA"),
                                   QStringLiteral("PRAZO_OPFI"), QStringLiteral("Tpar"), LBLTpar);
        // The refilled terms show none: the one chosen for the last count goes too,
        // or the payable would be stored with a term of another count.
        LBLpOpfi.clear();
    }
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBPRAZO_OPFI_Click()
{
    if (!CMBPRAZO_OPFI->currentText().isEmpty())
        LBLpOpfi = codigoDe(CMBPRAZO_OPFI->currentText(), "FINZTR_OPFI_PRAZO_FATURA", "PRAZO_OPFI", "pOPFI");
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBCTACORRENTE_Click()
{
    if (CMBCTACORRENTE->currentText().isEmpty())
        return;
    // The live account of the name the list shows, not a deleted namesake.
    const std::optional<qint32> conta = lancamentos::contaBancariaViva(CMBCTACORRENTE->currentText());
    LBLcCTA = conta ? QString::number(*conta) : QString();
    passo(70, "MOSTRAR_FRACONTA_CORRENTE ", &CTRLEPROD_FRMCTRLEPF_DESPESA::MOSTRAR_FRACONTA_CORRENTE);
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::MOSTRAR_FRACONTA_CORRENTE()
{
    // An account no longer live shows none: never the account shown before.
    const std::optional<cadastros::ContaMostrada> c =
        LBLcCTA.isEmpty() ? std::nullopt : cadastros::lerContaMostrada(LBLcCTA.toInt());
    LBLNOMECTA_CORRENTE->setText(c ? c->nome : QString());
    LBLAGENCIA->setText(c ? c->agencia : QString());
    LBLFANTASIABCO->setText(c ? c->banco : QString());
    FRACONTA_MOVIMENTO->hide();
    FRACONTA_MOVIMENTO_CORRENTE->show();
}

// Entering the billing view: the supplier's preset form sets its due date, and
// an account kept from before shows again for an account operation.
void CTRLEPROD_FRMCTRLEPF_DESPESA::mostrarPagamentoPreenchido()
{
    passo(66, "CMBFORMA_OPFI_Click ", &CTRLEPROD_FRMCTRLEPF_DESPESA::CMBFORMA_OPFI_Click);
    if (operacaoDeConta(LBLOPFI) && !CMBCTACORRENTE->currentText().isEmpty())
        passo(71, "CMBCTACORRENTE_Click", &CTRLEPROD_FRMCTRLEPF_DESPESA::CMBCTACORRENTE_Click);
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::passo(int procedimento, const char *nome, void (CTRLEPROD_FRMCTRLEPF_DESPESA::*f)())
{
    guardar(procedimento, QString::fromLatin1(nome), [this, f] { (this->*f)(); });
}

} // namespace arv::compras
