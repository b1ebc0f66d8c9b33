// The payment part: type, form and means, pay at once or later, the source
// account, and the amount handed with its change.
#include "core/text/datas.h"
#include "core/text/numero_texto.h"
#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "finance/ledger/caixa_central_dados.h"
#include "finance/treasury/commissions/comissao_interno.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/loans/emprestimo_dados.h"
#include "parties/contatos_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::tesouraria {

namespace comissao {

Dinheiro valorDigitado(const QString &texto)
{
    QString copia = texto;
    return texto::CONVERTER_VALOR(copia, texto::Arredondamento::MetadeParaCima).valor;
}

QStringList filtrosBoleto()
{
    return {QStringLiteral("FAVORECIDO"), QStringLiteral("VENCIDOS"), QStringLiteral("VENCENDO + VENCIDOS"),
            QStringLiteral("VENCENDO + A VENCER"), QStringLiteral("VENCENDO"), QStringLiteral("A VENCER")};
}

QStringList tiposDeParte()
{
    return partes::tiposDeParte();
}

void preencherPagamento(FINANCEIRO_FRMCOMISSAOVDASERV &t)
{
    t.CMBTIPOOPERACAOFI->clear();
    t.CMBTIPOOPERACAOFI->addItems({QStringLiteral("A VISTA"), QStringLiteral("A PRAZO"), QStringLiteral("PARCELADO"),
                                   QStringLiteral("FATURA"), QStringLiteral("ACERTO"), QStringLiteral("DEBITO CC")});
    t.CMBTIPOOPERACAOFI->setCurrentIndex(-1);
    t.CMBFORMAOPERACAOFI->clear();
    t.CMBFORMAOPERACAOFI->addItems(formasDePagamento());
    t.CMBFORMAOPERACAOFI->setCurrentIndex(-1);
    t.CMBOPERACAOFI->clear();
    t.CMBOPERACAOFI->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("DEBITO AUTOMATICO"),
                               QStringLiteral("CARTAO CREDITO"), QStringLiteral("CARTAO DEBITO"),
                               QStringLiteral("MOEDA"), QStringLiteral("BOLETO BANCARIO"),
                               QStringLiteral("DH/CH/MOEDA")});
    t.CMBOPERACAOFI->setCurrentIndex(-1);
    for (QWidget *w : {static_cast<QWidget *>(t.FRAOPERACAO), static_cast<QWidget *>(t.FRAVALORDESPESA),
                       static_cast<QWidget *>(t.FRAOBS), static_cast<QWidget *>(t.FRADOCUMENTO)})
        w->show();
    t.FRATELAPAG->show();
    t.FRADINHEIRO->hide();
    t.FRACHEQUE->hide();
    t.OPTNAO->setChecked(true);
    // Under "COMISSAO" the marking writes the sum of the marked commissions, which
    // the user may still change before concluding.
    t.TxtVlDespesa->setReadOnly(false);
}

} // namespace comissao

namespace {

bool umDe(const QString &palavra, std::initializer_list<QStringView> lista)
{
    for (QStringView p : lista)
        if (palavra == p)
            return true;
    return false;
}

} // namespace

void FINANCEIRO_FRMCOMISSAOVDASERV::CMBFORMAOPERACAOFI_Click()
{
    const QString forma = CMBFORMAOPERACAOFI->currentText();
    if (forma.isEmpty())
        return;
    MSKVENCIMENTO->setEnabled(true);
    const QString tipo = CMBTIPOOPERACAOFI->currentText();
    if (tipo != u"FATURA" && tipo != u"A PRAZO")
        return;
    if (forma == u"ATRASADO") {
        MSKVENCIMENTO->setText(texto::FORMATAR_DATA(sessao().data));
        return;
    }
    // The term counts from the session date.
    MSKVENCIMENTO->setText(texto::FORMATAR_DATA(sessao().data.addDays(comissao::diasDoPrazo(forma))));
    MSKVENCIMENTO->setEnabled(false);
}

// A form typed counts as picked once the box is left, one of the list or not: the
// due date of a term given up would stay locked under it.
void FINANCEIRO_FRMCOMISSAOVDASERV::formaDigitada()
{
    if (!formaEditada_)
        return;
    formaEditada_ = false;
    CMBFORMAOPERACAOFI_Click();
}

void FINANCEIRO_FRMCOMISSAOVDASERV::CMBOPERACAOFI_Click()
{
    const QString meio = CMBOPERACAOFI->currentText();
    if (umDe(meio, {u"DINHEIRO", u"CHEQUE", u"DEBITO AUTOMATICO", u"CARTAO CREDITO", u"MOEDA", u"BOLETO BANCARIO",
                    u"CARTAO DEBITO"}))
        OPERACAO_FI = meio;
}

// A means typed takes the place of the one picked before it: the word given up
// would still choose the account list and how the payment is saved.
void FINANCEIRO_FRMCOMISSAOVDASERV::meioDigitado()
{
    OPERACAO_FI.clear();
    CMBOPERACAOFI_Click();
}

void FINANCEIRO_FRMCOMISSAOVDASERV::MSKVENCIMENTO_LostFocus()
{
    // The payment date follows the due date until the user changes it.
    MSKDATAPAGO->setText(MSKVENCIMENTO->text());
}

void FINANCEIRO_FRMCOMISSAOVDASERV::OPTNAO_Click()
{
    if (!OPTNAO->isChecked())
        return;
    FRADINHEIRO->hide();
    FRACHEQUE->hide();
    caixaConfirmado_ = false;
}

void FINANCEIRO_FRMCOMISSAOVDASERV::OPTSIM_Click()
{
    if (!OPTSIM->isChecked())
        return;
    MSKDATAPAGO->setText(MSKVENCIMENTO->text());
    FRADINHEIRO->show();
    FRACHEQUE->show();
    TxtVLDADO->setText(TxtVlDespesa->text());
    const QString meio = CMBOPERACAOFI->currentText();
    if (umDe(meio, {u"DINHEIRO", u"CHEQUE", u"DEBITO AUTOMATICO", u"BOLETO BANCARIO", u"DH/CH/MOEDA"}))
        OPERACAO_FI = meio;

    const auto falta = [this](const QString &texto, QWidget *foco) {
        ui::MSG(texto, QString(), this);
        OPTSIM->setChecked(false);
        OPTNAO->setChecked(true);
        OPTNAO_Click();
        foco->setFocus();
    };
    if (CMBTIPOOPERACAOFI->currentText().isEmpty())
        return falta(QStringLiteral("FAVOR INFORMAR O TIPO DE PAGAMENTO !"), CMBTIPOOPERACAOFI);
    if (CMBFORMAOPERACAOFI->currentText().isEmpty())
        return falta(QStringLiteral("FAVOR INFORMAR A FORMA PAGAMENTO !"), CMBFORMAOPERACAOFI);
    if (meio.isEmpty())
        return falta(QStringLiteral("FAVOR INFORMAR O PAGAMENTO !"), CMBOPERACAOFI);

    for (QComboBox *c : {CMBTIPOOPERACAOFI, CMBFORMAOPERACAOFI, CMBOPERACAOFI})
        c->setEnabled(false);
    const bool bancaria = CMBSEL->currentText() == u"BANCARIA";
    if (OPERACAO_FI == u"DINHEIRO") {
        carregarContas(comissao::contasDeCaixa());
        for (QWidget *w : {static_cast<QWidget *>(LBLFANTASIABANCO), static_cast<QWidget *>(TXTNRCHEQUE),
                           static_cast<QWidget *>(LBLMNRCHEQUE), static_cast<QWidget *>(LBLMDTPAG)})
            w->hide();
        MSKDATAPAGO->show();
        TxtVLDADO->setFocus();
    } else if (umDe(OPERACAO_FI, {u"CHEQUE", u"BOLETO BANCARIO", u"DEBITO AUTOMATICO", u"CARTAO DEBITO"})) {
        if (!bancaria) {
            carregarContas(emprestimo::contasCorrentes());
            TXTNRCHEQUE->show();
            LBLMNRCHEQUE->show();
        }
        LBLMNRCHEQUE->setText(OPERACAO_FI == u"CHEQUE"            ? QStringLiteral("NR CHEQUE")
                              : OPERACAO_FI == u"BOLETO BANCARIO" ? QStringLiteral("NR BOLETO")
                                                                  : QStringLiteral("NR DOCUMENTO"));
        MSKDATAPAGO->show();
        LBLMDTPAG->show();
        TxtVLDADO->setFocus();
    } else if (meio == u"DH/CH/MOEDA") {
        caixaDaMesa();
    } else if (meio == u"CARTAO CREDITO") {
        carregarContas(emprestimo::cartoes(emprestimo::Lado::Despesa));
        TXTNRCHEQUE->show();
        LBLMNRCHEQUE->show();
        LBLMCONTA->setText(QStringLiteral("CARTÃO CREDITO"));
        LBLMDTPAG->show();
        MSKDATAPAGO->show();
        TxtVLDADO->setFocus();
    }
}

// The cash desk: an authorised cashier with an open session pays it through the
// direct payment of payables after the save.
void FINANCEIRO_FRMCOMISSAOVDASERV::caixaDaMesa()
{
    caixaConfirmado_ = false;
    if (!ui::PEDIR_AUTORIZACAO(QStringLiteral("CAIXA"), this))
        return;
    const std::optional<QString> conta = comissao::contaCaixaDoUsuario(sessao().CUS);
    if (!conta)
        return;
    const std::optional<qint32> aberta = sessaoAbertaCaixa(*conta);
    if (!aberta) {
        ui::MSG(QStringLiteral("CAIXA FECHADO FAVOR PROVIDENCIAR A ABERTURA"), QString(), this);
        return;
    }
    CMBCONTA->clear();
    CMBCONTA->addItem(*conta);
    CMBCONTA->setCurrentIndex(0);
    LBLFANTASIABANCO->setText(sessao().usuario);
    LBLNROP->setText(QString::number(*aberta));
    LBLFANTASIABANCO->show();
    LBLNROP->show();
    OPERACAO_FI = QStringLiteral("DH/CH/MOEDA");
    contaCaixa_ = *conta;
    caixaConfirmado_ = true;
}

void FINANCEIRO_FRMCOMISSAOVDASERV::carregarContas(const QStringList &contas)
{
    CMBCONTA->clear();
    CMBCONTA->addItems(contas);
    CMBCONTA->setCurrentIndex(-1);
    LBLFANTASIABANCO->hide();
}

void FINANCEIRO_FRMCOMISSAOVDASERV::CMBCONTA_Click()
{
    const QString conta = CMBCONTA->currentText();
    if (conta.isEmpty())
        return;
    if (OPERACAO_FI == u"CARTAO CREDITO") {
        if (const std::optional<QString> adm = emprestimo::administradoraDoCartao(emprestimo::Lado::Despesa, conta))
            LBLFANTASIABANCO->setText(*adm);
    } else if (OPERACAO_FI != u"DINHEIRO") {
        if (const std::optional<QString> banco = emprestimo::bancoDaConta(conta))
            LBLFANTASIABANCO->setText(*banco);
    }
    LBLFANTASIABANCO->show();
    if (OPERACAO_FI == u"DINHEIRO")
        LBLNROP->show();
}

void FINANCEIRO_FRMCOMISSAOVDASERV::TXTVLDADO_LostFocus()
{
    // The amount paid is what was handed less the change given back: another amount
    // handed would save the earlier one, past the change limit unchecked.
    if (!LBLVLPAGO->text().isEmpty() && comissao::valorDigitado(TxtVLDADO->text()) != dadoDoPago_)
        LBLVLPAGO->clear();
    if (TxtVLDADO->text().trimmed().isEmpty())
        return;
    gTROCO_MAXIMO = comissao::trocoMaximo();
    const comissao::Dinheiro e = comissao::valorDigitado(TxtVlDespesa->text());
    const comissao::Dinheiro g = comissao::valorDigitado(TxtVLDADO->text());
    LblTroco->setText((g - e).formatar());
}

void FINANCEIRO_FRMCOMISSAOVDASERV::TxtTroco_LostFocus()
{
    using comissao::Dinheiro;
    const Dinheiro e = comissao::valorDigitado(TxtVlDespesa->text());
    const Dinheiro r = comissao::valorDigitado(TxtTroco->text());
    const Dinheiro c = Dinheiro::doBrasil(LblTroco->text()).value_or(Dinheiro());
    const comissao::Troco t = comissao::calcularPago(e, r, c, gTROCO_MAXIMO);
    if (!t.aceito) {
        ui::Mensagens::atual().mostrar(this,
                                       QStringLiteral("O Valor Pago não poderá ser Menor do que o \r"
                                                      "Limite Estipulado no Troco Máximo. Favor Consultar o Gerente!"),
                                       QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                       ui::Mensagens::Botoes::Ok);
        // The amount paid shown was for another change, which is no longer the one given.
        LBLVLPAGO->clear();
        TxtVLDADO->setFocus();
        return;
    }
    LBLVLPAGO->setText(t.pago.formatar());
    despesaDoPago_ = e;
    dadoDoPago_ = comissao::valorDigitado(TxtVLDADO->text());
}

// The change and the amount paid hold for the expense value they were worked out
// for: a tick or a value typed since would settle the new value with them, past the
// change limit unchecked. They are worked out again from the boxes.
void FINANCEIRO_FRMCOMISSAOVDASERV::despesaMudada()
{
    if (LBLVLPAGO->text().isEmpty() || comissao::valorDigitado(TxtVlDespesa->text()) == despesaDoPago_)
        return;
    LblTroco->clear();
    LBLVLPAGO->clear();
}

} // namespace arv::tesouraria
