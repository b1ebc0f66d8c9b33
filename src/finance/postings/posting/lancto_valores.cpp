// The payment page's amounts and dates: the payment model, the amount paid with
// the composite payment's running totals, the bank document, the payment date
// options and the choice to settle now or later.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace lancto_tela;

// Choosing a model starts the amount again: the value returns to 0, the open amount is worked out
// afresh, and Confirmar takes the place of Concluir until MOSTRAR_VALOR decides between the two.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_PAGTO_Click()
{
    if (CMBMODELO_PAGTO->currentText().isEmpty())
        return;
    TXTVALOR->setEnabled(true);
    TXTVALOR->setText(QStringLiteral("0"));
    MOSTRAR_VALOR_ABERTO();
    BtConcluir->hide();
    BtConfirmar->show();
    TXTVALOR->setFocus(Qt::OtherFocusReason);
}

// Works from the texts of the labels, so both must be current before the call. With 150,00 in
// LBLvTOTAL and 40,00 in LBLvLANCADO it shows 110,00; a label that cannot be read counts as zero.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_VALOR_ABERTO()
{
    const auto ler = [](const QString &t) {
        return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
    };
    const texto::Dinheiro total = ler(LBLvTOTAL->text());
    const texto::Dinheiro lancado = ler(LBLvLANCADO->text());
    LBLvAberto->setText((total - lancado).formatar());
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTVALOR_LostFocus()
{
    if (!MOSTRAR_VALOR())
        TXTVALOR->clear();
    // Tested after MOSTRAR_VALOR because that call may itself change the model in the combo. Once
    // the payment is composite, the model can no longer be switched from here.
    if (CMBMODELO_PAGTO->currentText() == u"PAGAMENTO COMPOSTO")
        CMBMODELO_PAGTO->setEnabled(false);
}

// Reads the amount typed, has avaliarValorDado judge it, and then writes the model, the totals and
// the button to show. The result is false only when that judgement refuses the amount;
// TXTVALOR_LostFocus then clears the box.
bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_VALOR()
{
    bool aceito = true;
    guardar(QStringLiteral("C-0165-00079"), QStringLiteral("MOSTRAR_VALOR"), [this, &aceito] {
        // Hidden before anything is judged, so a refused amount leaves no way to conclude.
        BtConcluir->hide();
        auto ler = [](const QString &t) {
            if (t.isEmpty() || t == u"0,00")
                return texto::Dinheiro();
            return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
        };
        const texto::Dinheiro total = ler(LBLvTOTAL->text());
        // The keys let no sign in: a pasted negative is no amount, as text without
        // digits, and neither is handed on as the amount given: what counts is shown.
        const QString valor = TXTVALOR->text();
        // Kept apart from digitado because ler turns unreadable text into zero, and the two cases
        // must be told apart below. For "-5,00" digitado is zero and semValor is true, so the
        // formatted zero is shown; "25,00" is passed on as typed, and an empty box stays empty.
        const auto legivel = texto::Dinheiro::doBrasil(valor, texto::Arredondamento::MetadeParaCima);
        const texto::Dinheiro digitado = std::max(ler(valor), texto::Dinheiro());
        const bool semValor = !valor.trimmed().isEmpty() && (!legivel || *legivel < texto::Dinheiro());
        TXTvDADO->setText(semValor ? digitado.formatar() : valor);
        LBLvPago->setText(TXTvDADO->text());
        // Figures worked out for an earlier amount must not stay beside the new one.
        for (QLabel *l : {LBLvDesc, LBLvACRE, LBLvTroco})
            l->setText(QStringLiteral("0,00"));
        // A number in LBLnPagCp marks a composite payment already begun; only then do the amounts
        // given so far enter the judgement.
        const bool emCurso = !LBLnPagCp.isEmpty();
        const texto::Dinheiro jaDado = emCurso ? valorDadoComposto() : texto::Dinheiro();
        const AvaliacaoValor a = avaliarValorDado(total, jaDado, digitado, emCurso);
        if (!a.aceito) {
            ui::mostrarAviso(a.aviso, this);
            aceito = false;
            // Leaves the lambda only; the model and the total labels keep their earlier contents.
            return;
        }
        // The model comes from the judgement and may differ from the one the user chose, so the
        // buttons below follow a.modelo as well.
        escolherTexto(CMBMODELO_PAGTO, a.modelo);
        TXTVALOR->setText(digitado.formatar());
        LBLvTOTAL->setText(quatroCasas(total));
        LBLvLANCADO->setText(quatroCasas(a.lancado));
        LBLvAberto->setText(a.aberto.formatar());
        const bool composto = a.modelo == u"PAGAMENTO COMPOSTO";
        BtConcluir->setVisible(!composto);
        BtConfirmar->setVisible(composto);
    });
    return aceito;
}

// PSE may be empty, and an empty one also differs from 4219, so it passes this test.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNRDOCBANCARIO_Change()
{
    if (PSE != 4219 && CMBMODELO_PAGTO->currentText() == u"PAGAMENTO SIMPLES")
        BtConcluir->show();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_VCTO_Change()
{
    if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(MSKDT_VCTO->text());
}

// When the option is off, the date falls back to the day option that is checked.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTVENCTO_Click()
{
    if (OPTVENCTO->isChecked())
        MSKDT_PAGO->setText(MSKDT_VCTO->text());
    else
        OPTBaixaDia_Click();
}

// Also called by OPTVENCTO_Click and OPTPAGARAGORA_Click to restore the payment date, hence the
// test of both options; with neither checked the date stays as it is.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaDia_Click()
{
    // "DIA" is the workstation's day now, which past midnight is no longer the
    // session's; "D-1" is the day before the session's.
    if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(texto::FORMATAR_DATA(db::agora().date()));
    else if (OPTBaixaAnt->isChecked())
        MSKDT_PAGO->setText(texto::CALCULAR_DIA_ANTERIOR(texto::FORMATAR_DATA(sessao().data)));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaAnt_Click()
{
    if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(texto::FORMATAR_DATA(db::agora().date()));
    else
        MSKDT_PAGO->setText(texto::CALCULAR_DIA_ANTERIOR(texto::FORMATAR_DATA(sessao().data)));
}

// Opens the payment values with the amount from TXTVALOR as the amount given. OPTBAIXAR_NAO_Click
// is the counterpart that hides and empties them.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTPAGARAGORA_Click()
{
    guardar(QStringLiteral("X-0706-00054"), QStringLiteral("OPTPAGARAGORA_Click"), [this] {
        OPTPAGARAGORA->setChecked(true);
        FRAVALORES->show();
        TXTvDADO->setText(TXTVALOR->text());
        TXTvTrocoDado->setText(QStringLiteral("0,00"));
        // Only a composite payment lets the amount given differ from TXTVALOR; otherwise the copy
        // made above stands.
        TXTvDADO->setEnabled(CMBMODELO_PAGTO->currentText() == u"PAGAMENTO COMPOSTO");
        LBLvPago->setText(TXTvDADO->text());
        for (QLabel *l : {LBLvDesc, LBLvACRE, LBLvTroco})
            l->setText(QStringLiteral("0,00"));
        LBLMSG_CCC->hide();
        OPTBaixaDia_Click();
        FRADATAPGTO->setEnabled(true);
        FRAVALORES->setEnabled(true);
        MSKDT_PAGO->setEnabled(true);
        // For these three steps the focus stays where it is, though the date can still be edited.
        if (PSE != 4220 && PSE != 9670 && PSE != 4260)
            MSKDT_PAGO->setFocus(Qt::OtherFocusReason);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBAIXAR_NAO_Click()
{
    guardar(QStringLiteral("X-0706-00054"), QStringLiteral("OPTPAGARAGORA_Click"), [this] {
        OPTBAIXAR_NAO->setChecked(true);
        FRAVALORES->hide();
        LBLMSG_CCC->setText(QStringLiteral("Informe o Nr do Comprovante da Pagamento"));
        // Emptied, not set to 0,00 as when paying now: no payment is being given.
        TXTvDADO->clear();
        for (QLabel *l : {LBLvPago, LBLvDesc, LBLvACRE, LBLvTroco})
            l->clear();
        LBLMSG_CCC->show();
        // Operation 3, the bank slip, does not send the user to the document number.
        if (LBLOPFI != u"3")
            TXTNRDOCBANCARIO->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace arv::lancamentos
