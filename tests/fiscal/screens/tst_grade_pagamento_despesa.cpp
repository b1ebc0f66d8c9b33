#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "finance/ledger/cadeia_baixa.h"

#include "teste_main.h"

#include <QTest>

#include <functional>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using ui::Grade;

namespace {

// Payable 7731: bill 77313 open; 77311 settled in two payments, the later one
// by date written first; 77312 settled once, then a second settlement undone
// and a settled row deleted; 77314 deleted. Payable 7732: its one bill deleted.
void montarArquivo()
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
REPLACE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (7731, 'A VISTA');
REPLACE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag) VALUES (7731, 'DINHEIRO', 7731, '0'),
  (7732, 'PRAZO', 7731, '1');
REPLACE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (7731, 'DINHEIRO', '01'), (7732, 'BOLETO', '15');
INSERT INTO fin_despesa (NR_DESPESA, SIT_REG) VALUES (7731, 'E'), (7732, 'E');
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, fOPFI, OPFI, vDUPLICATA, vTroco, SIT_REG) VALUES
  (77313, 7731, 7732, 7732, 300.00, NULL, 'E'),
  (77311, 7731, 7731, 7731, 1500.00, 0.00, 'E'),
  (77312, 7731, NULL, 8888, 100.00, 2.50, 'E'),
  (77314, 7731, 7731, 7731, 99.00, NULL, 'X'),
  (77321, 7732, 7731, 7731, 1.00, NULL, 'X');
INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (77301, 'E'), (77302, 'E'), (77303, 'E'), (77304, 'X');
INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) VALUES
  (77302, 77311, 234.50, '2026-03-10', 'E'),
  (77301, 77311, 1000.00, '2026-02-10', 'E'),
  (77303, 77312, 100.00, '2026-02-11', 'E'),
  (77304, 77312, 50.00, '2026-04-01', 'E'),
  (77303, 77312, 7.00, '2026-05-01', 'X');
)"_s);
}

// Receivable 71: instalment 711 settled in two payments; 712 open, its own paid
// column holding its value; 713 settled once, then a settlement undone and a
// settled row deleted; 714 deleted. Receivable 72: its one instalment deleted.
void montarReceitas()
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
REPLACE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (9101, 'A VISTA');
REPLACE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag) VALUES (9101, 'DINHEIRO', 9101, '0');
REPLACE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (9101, 'DINHEIRO', '01'), (9102, 'CARTAO', '03');
INSERT INTO fin_receita (NR_RECEITA, SIT_REG) VALUES (71, 'E'), (72, 'E');
INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, fOPFI, OPFI, vPAG, vTroco, SIT_REG) VALUES
  (713, 71, 9101, 9102, 35.00, NULL, 'E'),
  (711, 71, 9101, 9101, 1234.50, 5.50, 'E'),
  (712, 71, 9101, 8888, 100.00, 0.00, 'E'),
  (714, 71, 9101, 9101, 99.00, NULL, 'X'),
  (721, 72, 9101, 9101, 1.00, NULL, 'X');
INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (7101, 'E'), (7102, 'E'), (7103, 'X');
INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, DT_PAGO, SIT_REG) VALUES
  (7102, 711, 234.50, '2026-03-10', 'E'), (7101, 711, 1000.00, '2026-02-10', 'E'),
  (7101, 713, 30.00, '2026-02-10', 'E'), (7103, 713, 5.00, '2026-04-01', 'E'),
  (7102, 713, 7.00, '2026-05-01', 'X'), (7101, 714, 99.00, '2026-02-10', 'E');
)"_s);
}

// Loads, through `carregar`, a grid another document left with other columns and
// rows; it ends with the four headings and exactly the rows given.
void verificarCarga(const std::function<int(Grade &)> &carregar, const QList<QStringList> &linhas)
{
    Grade g;
    g.definirColunas(7);
    g.adicionarLinhas(std::vector<QStringList>(3, QStringList(7, u"velho"_s)));
    QCOMPARE(carregar(g), int(linhas.size()));
    QCOMPARE(g.colunas(), 4);
    QCOMPARE(g.textosLinha(0), (QStringList{u"MEIO DE PAGAMENTO"_s, u"VALOR DO PAGAMENTO"_s,
                                            u"FORMA DO PAGAMENTO"_s, u"VALOR DO TROCO"_s}));
    const QList<int> larguras = {2500, 2000, 2500, 2000};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(g.larguraColuna(c), larguras[c]);
        QCOMPARE(g.alinhamentoColuna(c), Grade::Alinhamento::CentroCentro);
    }
    QCOMPARE(g.linhas(), int(linhas.size()) + 1);
    for (int l = 0; l < linhas.size(); ++l)
        QCOMPARE(g.textosLinha(l + 1), linhas[l]);
}

} // namespace

class tst_GradePagamentoDespesa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        montarArquivo();
        montarReceitas();
    }

    void pagamentos_data()
    {
        QTest::addColumn<std::optional<qint32>>("despesa");
        QTest::addColumn<QList<QStringList>>("linhas");
        QTest::newRow("no payable") << std::optional<qint32>() << QList<QStringList>{};
        QTest::newRow("payable 0") << std::optional<qint32>(0) << QList<QStringList>{};
        QTest::newRow("no live bill") << std::optional<qint32>(7732) << QList<QStringList>{};
        QTest::newRow("three live bills in bill order")
            << std::optional<qint32>(7731)
            << QList<QStringList>{// two payments add up
                                  {u"01"_s, u"1.234,50"_s, u"0"_s, u"0,00"_s},
                                  // an undone settlement and a deleted row count for nothing; no form,
                                  // an operation not in the catalogue: empty cells
                                  {QString(), u"100,00"_s, QString(), u"2,50"_s},
                                  // open: nothing paid
                                  {u"15"_s, QString(), u"1"_s, QString()}};
    }

    void pagamentos()
    {
        QFETCH(std::optional<qint32>, despesa);
        QFETCH(QList<QStringList>, linhas);
        verificarCarga([&](Grade &g) { return CARREGAR_GRIDINFOPag_DESPESA(g, despesa); }, linhas);
    }

    // The receivable's grid, as the own outgoing NF-e and own NFS-e views show it:
    // what the settlement chain paid on each instalment, to the cent.
    void pagamentosReceita_data()
    {
        QTest::addColumn<int>("receita");
        QTest::addColumn<QList<QStringList>>("linhas");
        QTest::newRow("receivable 0") << 0 << QList<QStringList>{};
        QTest::newRow("no live instalment") << 72 << QList<QStringList>{};
        QTest::newRow("three instalments in order")
            << 71
            << QList<QStringList>{// settled in two payments: their sum
                                  {u"01"_s, u"1.234,50"_s, u"0"_s, u"5,50"_s},
                                  // open: nothing paid, though the instalment's own paid column
                                  // holds its value; an operation missing from the catalogue
                                  // leaves its means empty
                                  {QString(), QString(), u"0"_s, u"0,00"_s},
                                  // an undone settlement and a deleted settled row count for nothing
                                  {u"03"_s, u"30,00"_s, u"0"_s, QString()}};
    }

    void pagamentosReceita()
    {
        QFETCH(int, receita);
        QFETCH(QList<QStringList>, linhas);
        verificarCarga([&](Grade &g) { return MONTAR_GRID_PAGAMENTO(g, receita); }, linhas);
    }

    // The load lays the grid out through the view's guard under the layout's own
    // name, so that a failure there is recorded under the layout's tag.
    void layoutSobGuarda()
    {
        QStringList passos;
        const auto guarda = [&](QStringView procedimento, const std::function<void()> &corpo) {
            passos << procedimento.toString();
            corpo();
        };
        Grade g;
        QCOMPARE(CARREGAR_GRIDINFOPag_DESPESA(g, 7731, guarda), 3);
        QCOMPARE(g.colunas(), 4);
        QCOMPARE(passos, QStringList{u"AJUSTAR_GRIDINFOPag"_s});
    }

    // What the chain holds of each bill: the sum paid and the latest payment.
    void pagamentosDoLancamento()
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const auto p = lancamentos::pagamentosDoLancamento(c, lancamentos::Lado::Pagar, 7731);
        QCOMPARE(p.size(), size_t(2));
        const lancamentos::PagamentoDoTitulo &a = p.at(77311);
        QCOMPARE(a.pago->formatar(), u"1.234,50"_s);
        QCOMPARE(*a.ultimaData, QDate(2026, 3, 10));
        QCOMPARE(a.ultimoValor->formatar(), u"234,50"_s);
        const lancamentos::PagamentoDoTitulo &b = p.at(77312);
        QCOMPARE(*b.ultimaData, QDate(2026, 2, 11));
        QCOMPARE(b.ultimoValor->formatar(), u"100,00"_s);
        QVERIFY(!p.contains(77313));
        QVERIFY(lancamentos::pagamentosDoLancamento(c, lancamentos::Lado::Pagar, 7732).empty());
    }
};

ARV_TEST_MAIN(tst_GradePagamentoDespesa)
#include "tst_grade_pagamento_despesa.moc"
