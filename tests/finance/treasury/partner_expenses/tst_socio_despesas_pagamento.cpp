// The partners' expense screen's payment chain on its own: what each pick of
// the type and form leaves in the combos below it.
#include "teste_main.h"
#include "tela_teste.h"

#include "finance/registrations/party_finance/seletor_operacao.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"

#include <QComboBox>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::StringLiterals;
using teste::escolher;
using Tela = FINANCEIRO_FRMSOCIO_DESPESAS;

namespace {

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = u"DEMO"_s;
    s.cRSS = 1;
    s.data = QDate(2025, 1, 31);
    return s;
}

std::unique_ptr<Tela> abrir()
{
    auto t = std::make_unique<Tela>(sessao(), u"REAL"_s, AberturaDespesaSocio{});
    t->iniciar();
    t->show();
    return t;
}

} // namespace

class tst_SocioDespesasPagamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { teste::Servicos::atual().limpar(); }

    // A term payment's form is also shown as its term, and no term is chosen by it.
    void formaAPrazoNoPrazo()
    {
        auto t = abrir();
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        QCOMPARE(t->CMBPRAZO_OPFI->currentText(), u"30 DIAS"_s);
        QVERIFY(!t->seletor->escolha().pOPFI.has_value());
        QVERIFY(t->seletor->escolha().prazo.isEmpty());
        // A new type starts the term over.
        escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        QCOMPARE(t->CMBPRAZO_OPFI->currentText(), QString());
    }
};

ARV_TEST_MAIN(tst_SocioDespesasPagamento)
#include "tst_socio_despesas_pagamento.moc"
