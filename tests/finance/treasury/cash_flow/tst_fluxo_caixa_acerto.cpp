// The cash flow after an account settlement saved by its own writer: the ticked
// items' titles leave the open figures, the remainder shows as an open settlement
// ("ACERTO") title of its side, a title paid at once counts nowhere, and the
// company's own cheque stands among the issued cheques.
#include "teste_main.h"
#include "../../postings/account_settlement/fixture_acerto.h"

#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

using namespace arv;
using namespace arv::tesouraria::fluxo;
using namespace arv::teste::acerto;
using P = arv::lancamentos::acerto::Posicao;

namespace {

// Open invoices, settlement invoices, open bills, settlement bills, issued cheques.
QStringList figuras()
{
    const arv::tesouraria::fluxo::Posicao p = lerPosicao(PeriodoFluxo::todo(), kDia);
    return {p.creditos.fatura.formatar(), p.creditos.acerto.formatar(), p.debitos.duplicata.formatar(),
            p.debitos.acerto.formatar(), p.debitos.cheque.formatar()};
}

PedidoAcerto pedidoDoCaso(const QString &caso)
{
    if (caso == u"receive cash, remainder to receive")
        return pedido(P::Receber, {11, 12}, {22}, "1.100,00", item(QStringLiteral("DINHEIRO"), "600,00"));
    if (caso == u"pay cash, remainder to pay")
        return pedido(P::Pagar, {}, {21, 22}, "700,00", item(QStringLiteral("DINHEIRO"), "250,00"));
    // Paid with the company's own cheque.
    ItemPagamento i = item(QStringLiteral("CHEQUE"), "300,00");
    i.contaCorrente = QStringLiteral("12345");
    i.NR_CHQ = QStringLiteral("000777");
    i.banco = QStringLiteral("BANCO DO BRASIL");
    PedidoAcerto p = pedido(P::Pagar, {}, {21}, "300,00", i);
    p.conta = QStringLiteral("12345");
    p.numeroCheque = QStringLiteral("000777");
    return p;
}

} // namespace

class tst_FluxoCaixaAcerto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acerto_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("depois");
        QTest::newRow("receive cash, remainder to receive")
            << "receive cash, remainder to receive" << QStringList{"500,00", "500,00", "300,00", "0,00", "0,00"};
        QTest::newRow("pay cash, remainder to pay")
            << "pay cash, remainder to pay" << QStringList{"1.500,00", "0,00", "450,00", "450,00", "0,00"};
        QTest::newRow("pay with an own cheque")
            << "pay with an own cheque" << QStringList{"1.500,00", "0,00", "700,00", "0,00", "300,00"};
    }
    void acerto()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, depois);
        carregarCenario();
        // Before: invoices 1.000,00 and 500,00, bills 300,00 and 400,00, all open.
        QCOMPARE(figuras(), (QStringList{"1.500,00", "0,00", "700,00", "0,00", "0,00"}));
        const auto r = arv::lancamentos::acerto::gravarAcerto(pedidoDoCaso(caso), sessao());
        QVERIFY2(r.gravado, r.aviso ? qPrintable(r.aviso->texto) : "");
        QCOMPARE(figuras(), depois);
    }
};

ARV_TEST_MAIN(tst_FluxoCaixaAcerto)
#include "tst_fluxo_caixa_acerto.moc"
