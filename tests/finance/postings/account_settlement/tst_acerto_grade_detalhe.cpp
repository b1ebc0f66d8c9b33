// The account settlement grid's two detail layouts of a payment line: the columns
// each lays out, and the line each loader writes from the screen's fields by the
// position and the operation.
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include "fixture_acerto.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace arv;
using namespace arv::teste::acerto;
using arv::lancamentos::FINANCEIRO_FRMACERTO;

namespace {

// Row 0 holds the column headings, so payment lines start at row 1; columns count from 0.
QString celula(const FINANCEIRO_FRMACERTO &t, int linha, int coluna)
{
    return t.GRIDDADOS->texto(linha, coluna);
}

// The screen's fields as a payment of 150,00 leaves them, in the given position and operation.
void preencher(FINANCEIRO_FRMACERTO &t, const QString &posicao, const QString &operacao)
{
    // The loaders branch on this label's text. The cases use "RECEBER", "PAGAR" and, for a
    // position that is neither, "OK".
    t.LBLPOSICAO->setText(posicao);
    // Both operation fields and the combo below get the same word, so a case does not depend on
    // which of them a loader reads for the position.
    t.OPERACAO_RECEBER = operacao;
    t.OPERACAO_PAGAR = operacao;
    // Stays "DINHEIRO" whatever the operation is, so the payment means (column 12 of the 35-column
    // layout) can be told apart from the operation in column 5.
    t.OPERACAO_ITEM = QStringLiteral("DINHEIRO");
    // QComboBox ignores setEditText while it is not editable; without this the text would not be
    // set and the loader would read whatever the list had selected.
    t.CMBOPERACAOFI->setEditable(true);
    t.CMBOPERACAOFI->setEditText(operacao);
    // The due date and the issue date differ on purpose: a loader that swapped columns 1 and 9
    // would fail the comparison.
    t.MSKVENCIMENTO->setText(QStringLiteral("20/03/2024"));
    t.MSKDATAEMISSAO->setText(QStringLiteral("18/03/2024"));
    // Given without decimals, so the "150,00" expected in the grid proves that the loader formats
    // the amount.
    t.LBLVLPAGO->setText(QStringLiteral("150"));
    t.LBLCAIXA->setText(QStringLiteral("CX1"));
    t.LBLCONTACARTAO = QStringLiteral("CARTAO 77");
    t.CMBADM->setEditable(true);
    t.CMBADM->setEditText(QStringLiteral("CREDIPAG"));
    t.TXTAUTORIZA->setText(QStringLiteral("AUT-1"));
    t.CMBCONTA->setEditable(true);
    t.CMBCONTA->setEditText(QStringLiteral("12345"));
    // The number and bank of the account paid from (000901, BANCO DA CONTA) differ from those of a
    // cheque received (850101, BANCO DO CHEQUE), so a cell shows which source the loader took.
    t.TXTNRCHEQUE->setText(QStringLiteral("000901"));
    t.LBLBANCO->setText(QStringLiteral("BANCO DA CONTA"));
    t.LBLNRCHEQUE->setText(QStringLiteral("850101"));
    t.LBLFANTASIABANCO->setText(QStringLiteral("BANCO DO CHEQUE"));
    // The received cheque's details, each with a text of its own, so that linhasDoAntigo can catch
    // two columns exchanged.
    t.LBLNRBCO->setText(QStringLiteral("001"));
    t.LBLCONTACH->setText(QStringLiteral("5555-1"));
    t.LBLAGENCIA->setText(QStringLiteral("0001"));
    t.LBLCPFCNPJ->setText(QStringLiteral("123.456.789-09"));
    t.LBLRG->setText(QStringLiteral("12.345.678-9"));
    t.LBLTELCHEQUE->setText(QStringLiteral("3030-1111"));
    t.LBLTITULAR->setText(QStringLiteral("ANA"));
    t.LBLPRACA->setText(QStringLiteral("SP"));
    t.LBLTPCONTA->setText(QStringLiteral("1"));
}

} // namespace

// Each case opens a new screen, fills its fields, runs a loader and reads the grid back.
// CARREGAR_GRIDDADOS rebuilds the 35-column layout around a single line, while
// CARREGAR_GRIDDADOSantg adds a line per call to the 30-column one, so the order and number of
// calls matter.
class tst_AcertoGradeDetalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<FINANCEIRO_FRMACERTO> abrir()
    {
        // The currency is given here and not by preencher; the lines are expected to carry it in
        // columns 3 and 7.
        auto t = std::make_unique<FINANCEIRO_FRMACERTO>(sessao(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        return t;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so nothing left
    // in the shared services by one row reaches the next.
    void init() { teste::Servicos::atual().limpar(); }

    // The 35-column layout rebuilt around one line: twice in a row still one line "1".
    void linhaDoDetalhe()
    {
        auto t = abrir();
        preencher(*t, QStringLiteral("RECEBER"), QStringLiteral("CARTAO DEBITO"));
        t->CARREGAR_GRIDDADOS();
        // The repeated call is the point of the case: a loader that appended would leave two data
        // lines, the second numbered 2.
        t->CARREGAR_GRIDDADOS();
        QCOMPARE(t->GRIDDADOS->colunas(), 35);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(0, 10), QStringLiteral("TIPO PAGAMENTO"));
        QCOMPARE(t->GRIDDADOS->texto(0, 12), QStringLiteral("PAGAMENTO"));
        QCOMPARE(t->GRIDDADOS->texto(0, 34), QStringLiteral("NR ACORDO"));
        // Columns 0 to 20 of a debit card receipt. The card's account, administrator and
        // authorisation stand in 14 to 16, the cheque columns 17 to 19 stay empty, and 20 takes
        // the account's bank.
        const QStringList esperado{QStringLiteral("1"), QStringLiteral("20/03/2024"), QStringLiteral("150,00"),
                                   QStringLiteral("REAL"), QString(), QStringLiteral("CARTAO DEBITO"),
                                   QStringLiteral("150,00"), QStringLiteral("REAL"), QString(),
                                   QStringLiteral("18/03/2024"), QString(), QString(), QStringLiteral("DINHEIRO"),
                                   QStringLiteral("CX1"), QStringLiteral("CARTAO 77"), QStringLiteral("CREDIPAG"),
                                   QStringLiteral("AUT-1"), QString(), QString(), QString(),
                                   QStringLiteral("BANCO DA CONTA")};
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(0, esperado.size()), esperado);
        // The remaining columns, 21 to 34, must be empty; the message gives the column, since the
        // loop's line alone would not tell which one failed.
        for (int c = 21; c < 35; ++c)
            QVERIFY2(celula(*t, 1, c).isEmpty(), qPrintable(QString::number(c)));
    }

    // Which of the account, card and cheque columns a line fills, by position and operation.
    void colunasPorPosicao_data()
    {
        QTest::addColumn<QString>("posicao");
        QTest::addColumn<QString>("operacao");
        // Seven texts for columns 14 to 20 in order; {} stands for an empty cell.
        QTest::addColumn<QStringList>("colunas14a20");
        QTest::addColumn<QString>("titular");
        // A cheque received takes its number and bank from the cheque's own labels, into columns
        // 19 and 20, and is the one row here that names a holder.
        QTest::newRow("recebe cheque") << QStringLiteral("RECEBER") << QStringLiteral("CHEQUE")
                                       << QStringList{{}, {}, {}, {}, {}, QStringLiteral("850101"),
                                                      QStringLiteral("BANCO DO CHEQUE")}
                                       << QStringLiteral("ANA");
        // The document number goes to column 17 and the account to 18, leaving the cheque number's
        // column 19 empty.
        QTest::newRow("recebe boleto") << QStringLiteral("RECEBER") << QStringLiteral("BOLETO BANCARIO")
                                       << QStringList{{}, {}, {}, QStringLiteral("000901"), QStringLiteral("12345"),
                                                      {}, QStringLiteral("BANCO DA CONTA")}
                                       << QString();
        // A cheque paid out is drawn on the chosen account: account in 18, typed number 000901 in
        // 19, and no holder, although preencher filled one.
        QTest::newRow("paga cheque") << QStringLiteral("PAGAR") << QStringLiteral("CHEQUE")
                                     << QStringList{{}, {}, {}, {}, QStringLiteral("12345"), QStringLiteral("000901"),
                                                    QStringLiteral("BANCO DA CONTA")}
                                     << QString();
        // With a position that is neither receiving nor paying, even the bank in column 20 stays
        // empty, though the operation is a cheque.
        QTest::newRow("outra posicao") << QStringLiteral("OK") << QStringLiteral("CHEQUE")
                                       << QStringList{{}, {}, {}, {}, {}, {}, {}} << QString();
        // Paying by card: the account, its bank and the document number.
        QTest::newRow("paga cartao") << QStringLiteral("PAGAR") << QStringLiteral("CARTAO CREDITO")
                                     << QStringList{QStringLiteral("12345"), QStringLiteral("BANCO DA CONTA"),
                                                    QStringLiteral("000901"), {}, {}, QStringLiteral("000901"),
                                                    QStringLiteral("BANCO DA CONTA")}
                                     << QString();
        // The words are matched as written: another case is no cheque.
        QTest::newRow("recebe cheque minusculo") << QStringLiteral("RECEBER") << QStringLiteral("cheque")
                                                 << QStringList{{}, {}, {}, {}, {}, {}, QStringLiteral("BANCO DA CONTA")}
                                                 << QString();
    }
    void colunasPorPosicao()
    {
        QFETCH(QString, posicao);
        QFETCH(QString, operacao);
        QFETCH(QStringList, colunas14a20);
        QFETCH(QString, titular);
        auto t = abrir();
        preencher(*t, posicao, operacao);
        t->CARREGAR_GRIDDADOS();
        // mid(14, 7) takes columns 14 to 20, matching the seven texts of the row.
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(14, 7), colunas14a20);
        QCOMPARE(celula(*t, 1, 28), titular);
    }

    // A currency line in the 35-column layout: no number, kind, form or means; the
    // operation, currency, issue date and internal account are written.
    void linhaDeMoedaNoDetalhe()
    {
        auto t = abrir();
        preencher(*t, QStringLiteral("RECEBER"), QStringLiteral("DINHEIRO"));
        // Changes the combo alone; the operation fields and OPERACAO_ITEM still say "DINHEIRO". So
        // "MOEDA" in column 5 comes from the combo, and the empty column 12 is the loader's
        // choice, not a missing value.
        t->CMBOPERACAOFI->setEditText(QStringLiteral("MOEDA"));
        t->CARREGAR_GRIDDADOS();
        // The currency line counts as a data line even though its number cell is empty.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        for (int c : {0, 10, 11, 12})
            QVERIFY2(celula(*t, 1, c).isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(celula(*t, 1, 5), QStringLiteral("MOEDA"));
        QCOMPARE(celula(*t, 1, 7), QStringLiteral("REAL"));
        QCOMPARE(celula(*t, 1, 9), QStringLiteral("18/03/2024"));
        QCOMPARE(celula(*t, 1, 13), QStringLiteral("CX1"));
    }

    // The line's value as the amount paid shows it, with two decimals; none when it shows none.
    void valorDaLinha_data()
    {
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("valor");
        // The dot groups thousands and the comma marks decimals: 1.234,5 is padded to 1.234,50.
        QTest::newRow("milhar") << QStringLiteral("1.234,5") << QStringLiteral("1.234,50");
        QTest::newRow("centavos") << QStringLiteral("0,07") << QStringLiteral("0,07");
        // An empty amount must stay empty and not turn into "0,00".
        QTest::newRow("vazio") << QString() << QString();
    }
    void valorDaLinha()
    {
        QFETCH(QString, pago);
        QFETCH(QString, valor);
        auto t = abrir();
        preencher(*t, QStringLiteral("RECEBER"), QStringLiteral("DINHEIRO"));
        // Must come after preencher, which sets the amount to 150.
        t->LBLVLPAGO->setText(pago);
        t->CARREGAR_GRIDDADOS();
        QCOMPARE(celula(*t, 1, 2), valor);
        QCOMPARE(celula(*t, 1, 6), valor);
        // The other layout replaces the line just checked, so row 1 is again the new line, and
        // both loaders must give the same value in columns 2 and 6.
        t->CARREGAR_GRIDDADOSantg();
        QCOMPARE(celula(*t, 1, 2), valor);
        QCOMPARE(celula(*t, 1, 6), valor);
    }

    // The 30-column layout when paying: the cheque's number and account, or the
    // account and bank of a card or a current-account debit.
    void pagamentoNoAntigo_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("colunas10a16");
        // Here a cheque's number stands in column 10 and its account in 13, not in 19 and 18 as in
        // the 35-column layout.
        QTest::newRow("cheque") << QStringLiteral("CHEQUE")
                                << QStringList{QStringLiteral("000901"), {}, {}, QStringLiteral("12345"), {}, {},
                                               QStringLiteral("BANCO DA CONTA")};
        QTest::newRow("cartao") << QStringLiteral("CARTAO DEBITO")
                                << QStringList{{}, QStringLiteral("000901"), {}, {}, QStringLiteral("12345"),
                                               QStringLiteral("BANCO DA CONTA"), QStringLiteral("BANCO DA CONTA")};
        // Same account and bank as a card, but column 11 stays empty: a current-account debit
        // carries no document number.
        QTest::newRow("debito em conta") << QStringLiteral("DEBITO C.CORRENTE")
                                         << QStringList{{}, {}, {}, {}, QStringLiteral("12345"),
                                                        QStringLiteral("BANCO DA CONTA"), QStringLiteral("BANCO DA CONTA")};
        // Column 16 takes the account's bank even for cash.
        QTest::newRow("dinheiro") << QStringLiteral("DINHEIRO")
                                  << QStringList{{}, {}, {}, {}, {}, {}, QStringLiteral("BANCO DA CONTA")};
    }
    void pagamentoNoAntigo()
    {
        QFETCH(QString, operacao);
        QFETCH(QStringList, colunas10a16);
        auto t = abrir();
        preencher(*t, QStringLiteral("PAGAR"), operacao);
        t->CARREGAR_GRIDDADOSantg();
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(10, 7), colunas10a16);
        // Columns 17 to 26 belong to a cheque received, including the "VER" of column 26, so a
        // payment leaves them empty although the labels are filled.
        for (int c = 17; c < 27; ++c)
            QVERIFY2(celula(*t, 1, c).isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(celula(*t, 1, 28), QStringLiteral("IMPLANTAR"));
    }

    // The 30-column layout gathers one numbered line per call; a currency line takes no number.
    void linhasDoAntigo()
    {
        auto t = abrir();
        preencher(*t, QStringLiteral("RECEBER"), QStringLiteral("CHEQUE"));
        t->CARREGAR_GRIDDADOS(); // another layout on the grid first
        // Three calls must give three lines, not four: the line left by the 35-column layout is
        // dropped when the layout changes, and later calls append.
        for (int i = 0; i < 3; ++i)
            t->CARREGAR_GRIDDADOSantg();
        QCOMPARE(t->GRIDDADOS->colunas(), 30);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->GRIDDADOS->texto(0, 2), QStringLiteral("ACERTO PADRÃO"));
        QCOMPARE(t->GRIDDADOS->texto(0, 29), QStringLiteral("DATA CHEQUE"));
        for (int l = 1; l <= 3; ++l) {
            // With the headings in row 0 and no currency line yet, a line's number equals its row.
            QCOMPARE(celula(*t, l, 0), QString::number(l));
            QCOMPARE(celula(*t, l, 28), QStringLiteral("IMPLANTAR"));
            QCOMPARE(celula(*t, l, 26), QStringLiteral("VER"));
        }
        // Columns 16 to 25: the bank, account and other details of the received cheque, ending
        // with its holder.
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(16, 10),
                 (QStringList{QStringLiteral("BANCO DO CHEQUE"), QStringLiteral("5555-1"), QStringLiteral("001"),
                              QStringLiteral("0001"), QStringLiteral("SP"), QStringLiteral("1"),
                              QStringLiteral("3030-1111"), QStringLiteral("12.345.678-9"),
                              QStringLiteral("123.456.789-09"), QStringLiteral("ANA")}));
        t->CMBOPERACAOFI->setEditText(QStringLiteral("MOEDA"));
        t->CARREGAR_GRIDDADOSantg();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(celula(*t, 4, 0), QString());
        QCOMPARE(celula(*t, 4, 5), QStringLiteral("MOEDA"));
        t->CMBOPERACAOFI->setEditText(QStringLiteral("CHEQUE"));
        t->CARREGAR_GRIDDADOSantg();
        // Row 5 is numbered 4: the currency line in row 4 was skipped by the count, so the number
        // cannot be taken from the row index.
        QCOMPARE(celula(*t, 5, 0), QStringLiteral("4"));
    }
};

ARV_TEST_MAIN(tst_AcertoGradeDetalhe)
#include "tst_acerto_grade_detalhe.moc"
