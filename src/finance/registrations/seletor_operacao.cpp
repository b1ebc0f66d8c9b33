/*
 * Builds one payment choice through linked combos: the chosen type decides what the form,
 * operation and instalment lists hold and which of them the user may open. The handlers record
 * names and codes in the shared escolha_ and emit escolhaMudou, after which the host can read
 * escolha() again. A new type wipes the whole choice first. The handlers hang on
 * QComboBox::activated, which fires on user action only, so code that selects an entry itself must
 * also record it or call the handler.
 */
#include "finance/registrations/seletor_operacao.h"

#include "core/ui/preencher_combo.h"
#include "finance/registrations/prazo_opfi.h"

#include <QComboBox>
#include <QFormLayout>

namespace arv::cadastros {

namespace {

QComboBox *combo(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumContentsLength(20);
    return c;
}

// Every side but Despesa gives SELR, Boleto included; tipoEscolhido swaps in PgBL for Boleto in
// type 2 alone.
QString flagDoLado(Lado lado)
{
    return lado == Lado::Despesa ? QStringLiteral("SELD") : QStringLiteral("SELR");
}

} // namespace

SeletorOperacao::SeletorOperacao(Lado lado, QWidget *pai)
    : QWidget(pai), CMBTIPO_OPFI(combo(this, "CMBTIPO_OPFI")), CMBFORMA_OPFI(combo(this, "CMBFORMA_OPFI")),
      CMBOPFI(combo(this, "CMBOPFI")), CMBPARCELA(combo(this, "CMBPARCELA")),
      CMBPRAZO_OPFI(combo(this, "CMBPRAZO_OPFI")), lado_(lado)
{
    auto *f = new QFormLayout(this);
    f->setContentsMargins(0, 0, 0, 0);
    f->addRow(QStringLiteral("TIPO"), CMBTIPO_OPFI);
    f->addRow(QStringLiteral("FORMA"), CMBFORMA_OPFI);
    f->addRow(QStringLiteral("OPERAÇÃO FINANCEIRA"), CMBOPFI);
    f->addRow(QStringLiteral("PARCELAS"), CMBPARCELA);
    f->addRow(QStringLiteral("PRAZO"), CMBPRAZO_OPFI);
    connect(CMBTIPO_OPFI, &QComboBox::activated, this, &SeletorOperacao::tipoEscolhido);
    connect(CMBFORMA_OPFI, &QComboBox::activated, this, &SeletorOperacao::formaEscolhida);
    connect(CMBOPFI, &QComboBox::activated, this, &SeletorOperacao::operacaoEscolhida);
    connect(CMBPARCELA, &QComboBox::activated, this, &SeletorOperacao::parcelaEscolhida);
    connect(CMBPRAZO_OPFI, &QComboBox::activated, this, &SeletorOperacao::prazoEscolhido);
    recarregar();
}

void SeletorOperacao::recarregar()
{
    escolha_ = {};
    switch (lado_) {
    case Lado::Receita: ui::PREENCHER_COMBO_TIPO_OPFI_R(CMBTIPO_OPFI); break;
    case Lado::Despesa: ui::PREENCHER_COMBO_TIPO_OPFI_D(CMBTIPO_OPFI); break;
    case Lado::Boleto:
        ui::PREENCHER_COMBO_FILTRO_SIM(CMBTIPO_OPFI, QStringLiteral("FINZTR_OPFI_TIPO"), QStringLiteral("TIPO_OPFI"),
                                       QStringLiteral("PGBol"));
        break;
    }
    // What these combos hold depends on the type, so they stay empty and closed until one is
    // chosen.
    for (QComboBox *c : {CMBFORMA_OPFI, CMBOPFI, CMBPARCELA, CMBPRAZO_OPFI}) {
        c->clear();
        c->setEnabled(false);
    }
    Q_EMIT escolhaMudou();
}

void SeletorOperacao::tipoEscolhido()
{
    const QString nome = CMBTIPO_OPFI->currentText();
    if (nome.isEmpty())
        return;
    // Starting from a default choice drops the form, operation, term and days of the previous
    // type. It also puts parcelas back to 1 and vencimentoEditavel to false, so the branches below
    // set just what differs.
    escolha_ = {};
    escolha_.tipo = nome;
    escolha_.tOPFI = codigoTipo(nome);
    for (QComboBox *c : {CMBFORMA_OPFI, CMBOPFI, CMBPARCELA, CMBPRAZO_OPFI})
        c->clear();
    CMBPARCELA->setEnabled(false);
    CMBPRAZO_OPFI->setEnabled(false);
    const QString lado = flagDoLado(lado_);
    const qint32 t = escolha_.tOPFI;
    // Type 1 alone lets the user pick the form. fOPFI and OPFI stay 0 until both picks are made,
    // and the due date is open until formaEscolhida finds a form with days of its own.
    if (t == 1) {
        ui::PREENCHER_COMBO_FILTRO(CMBFORMA_OPFI, QStringLiteral("FINZTR_OPFI_FORMA"), QStringLiteral("FORMA_OPFI"),
                                   QStringLiteral("tOpfi"), QStringLiteral("1"));
        CMBFORMA_OPFI->setEnabled(true);
        ui::PREENCHER_COMBO_OPFI_2(CMBOPFI, lado, QStringLiteral("P_AP"));
        CMBOPFI->setEnabled(true);
        escolha_.vencimentoEditavel = true;
        Q_EMIT escolhaMudou();
        return;
    }
    // Every other type has the one form named like it.
    CMBFORMA_OPFI->addItem(nome);
    CMBFORMA_OPFI->setCurrentIndex(0);
    CMBFORMA_OPFI->setEnabled(false);
    escolha_.forma = nome;
    escolha_.fOPFI = codigoForma(nome);
    CMBOPFI->setEnabled(true);
    // The cases differ in where the operation comes from: a filtered list left to the user, or the
    // one operation named like the type.
    switch (t) {
    case 2:
        if (lado_ == Lado::Boleto)
            ui::PREENCHER_COMBO_OPFI_2(CMBOPFI, QStringLiteral("PgBL"), QStringLiteral("P_AV"));
        else
            ui::PREENCHER_COMBO_OPFI_2(CMBOPFI, lado, QStringLiteral("P_AV"));
        break;
    case 3:
        ui::PREENCHER_COMBO_OPFI_2(CMBOPFI, lado, QStringLiteral("P_PA"));
        // Offers "2 PARCELA" to "6 PARCELA". parcelaEscolhida reads the count from the first
        // character, so it must stay a single digit.
        for (int n = 2; n <= 6; ++n)
            CMBPARCELA->addItem(QString::number(n) + QStringLiteral(" PARCELA"));
        CMBPARCELA->setEnabled(true);
        CMBPARCELA->setCurrentIndex(0);
        // setCurrentIndex does not fire activated, so the handler is called here to record 2
        // instalments and fill the terms. It emits as well, so type 3 signals twice.
        parcelaEscolhida();
        break;
    case 16: ui::PREENCHER_COMBO_OPFI_2(CMBOPFI, lado, QStringLiteral("P_DP")); break;
    case 4:
    case 8: escolherOperacaoFixa(nome); break;
    // Same fixed operation as types 4 and 8, but with a due date the user may edit.
    case 5: case 6: case 7: case 9: case 10: case 17:
        escolha_.vencimentoEditavel = true;
        escolherOperacaoFixa(nome);
        break;
    default:
        ui::PREENCHER_COMBO_OPFI(CMBOPFI, QStringLiteral("P_DF"));
        escolha_.vencimentoEditavel = true;
        break;
    }
    Q_EMIT escolhaMudou();
}

// Locks the combo on the operation called nome and records it as operacaoEscolhida would, but
// without emitting: tipoEscolhido does that once the choice is complete.
void SeletorOperacao::escolherOperacaoFixa(const QString &nome)
{
    CMBOPFI->clear();
    CMBOPFI->addItem(nome);
    CMBOPFI->setCurrentIndex(0);
    CMBOPFI->setEnabled(false);
    escolha_.operacao = nome;
    escolha_.OPFI = codigoOperacao(nome);
}

void SeletorOperacao::formaEscolhida()
{
    const QString nome = CMBFORMA_OPFI->currentText();
    if (nome.isEmpty())
        return;
    escolha_.forma = nome;
    escolha_.fOPFI = codigoForma(nome);
    escolha_.dias.clear();
    // Form 1366 and a name that is no term leave the due date to the user.
    const std::optional<int> dias = escolha_.fOPFI == 1366 ? std::nullopt : diasDaForma(nome);
    if (dias)
        escolha_.dias = {*dias};
    // A form of 30 days gives dias {30} and a closed due date; a form without days gives an empty
    // dias and an open one.
    escolha_.vencimentoEditavel = !dias;
    Q_EMIT escolhaMudou();
}

void SeletorOperacao::operacaoEscolhida()
{
    const QString nome = CMBOPFI->currentText();
    if (nome.isEmpty())
        return;
    escolha_.operacao = nome;
    escolha_.OPFI = codigoOperacao(nome);
    Q_EMIT escolhaMudou();
}

void SeletorOperacao::parcelaEscolhida()
{
    const QString texto = CMBPARCELA->currentText();
    if (texto.isEmpty())
        return;
    escolha_.parcelas = texto.left(1).toInt();
    // A term belongs to one instalment count, so a new count discards the term and its days.
    escolha_.pOPFI.reset();
    escolha_.prazo.clear();
    escolha_.dias.clear();
    CMBPRAZO_OPFI->clear();
    CMBPRAZO_OPFI->addItems(nomesPrazosDaContagem(escolha_.parcelas));
    // addItems on an empty combo selects the first entry. Index -1 keeps the combo in step with
    // pOPFI, which is unset until the user picks a term.
    CMBPRAZO_OPFI->setCurrentIndex(-1);
    CMBPRAZO_OPFI->setEnabled(true);
    Q_EMIT escolhaMudou();
}

void SeletorOperacao::prazoEscolhido()
{
    const QString nome = CMBPRAZO_OPFI->currentText();
    if (nome.isEmpty())
        return;
    escolha_.prazo = nome;
    escolha_.pOPFI = chavePrazoPorNome(nome);
    escolha_.dias.clear();
    // Days are read only for a name that has a key. The loop stops at tpar or 6, whichever is
    // lower, and skips empty slots: tpar 3 with 30, none and 90 gives {30, 90}.
    if (escolha_.pOPFI)
        if (const std::optional<Prazo> p = lerPrazoPorNome(nome))
            for (int k = 0; k < p->tpar && k < 6; ++k)
                if (p->dias[k])
                    escolha_.dias.push_back(*p->dias[k]);
    Q_EMIT escolhaMudou();
}

} // namespace arv::cadastros
