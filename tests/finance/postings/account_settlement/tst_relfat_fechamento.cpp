// The billing record of a closed job: the service row by the closing and the
// order's kind, and for an order that sold goods the sale row, with the sale
// marked and its items summed, each under its own pre-invoice number.
#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "finance/postings/account_settlement/relfat_fechamento.h"

#include "fixture_acerto.h"
#include "teste_main.h"

using namespace arv;
using namespace arv::lancamentos::acerto;
using arv::teste::acerto::rodar;
using arv::teste::acerto::sessao;
using texto::Dinheiro;

// QTest::addColumn and QFETCH carry the enum through Qt's metatype system. The macro has to stand
// outside every namespace, with the type's full name, and before the first use.
Q_DECLARE_METATYPE(arv::lancamentos::acerto::ModoFechamento)

namespace {

// Flattens a query result into one string so a whole table can be compared at once: fields joined
// by '|', rows by ';', a null field as "nulo". No rows give an empty string, and row order is
// whatever the SQL asks for, so queries that may return several rows need an ORDER BY.
QString linhas(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList r;
    for (const db::Linha &l : c.consultar(sql)) {
        QStringList campos;
        for (int i = 0; i < l.tamanho(); ++i)
            campos << l.campo(i).value_or(QStringLiteral("nulo"));
        r << campos.join(u'|');
    }
    return r.join(u';');
}

// Builds a closing in which only the mode, the order type and the sale value vary. The amounts
// must be text that Dinheiro::doBrasil can read, such as "500,00", because its result is
// dereferenced directly.
FechamentoServico fechamento(ModoFechamento modo, const QString &tipoOs, const char *venda)
{
    FechamentoServico f;
    f.modo = modo;
    f.tipoOs = tipoOs;
    f.razaoSocial = QStringLiteral("CLIENTE UM LTDA");
    f.especie = QStringLiteral("EMPRESA");
    f.CRS = 101;
    // Comes back as 77 in NR_CTRLE of the service row, and in NR_OS or NR_CHDO depending on the
    // mode.
    f.numero = 77;
    // Must match the sale that init() inserts, or there are no items to sum and no sale to mark.
    f.venda = 9;
    f.C_PROD = 5;
    f.valorServico = *Dinheiro::doBrasil(u"300,00");
    f.valorVenda = *Dinheiro::doBrasil(QString::fromLatin1(venda));
    f.receita = *Dinheiro::doBrasil(u"250,00");
    f.liquido = *Dinheiro::doBrasil(u"240,00");
    f.vMTER = *Dinheiro::doBrasil(u"10,00");
    f.moedaPadrao = QStringLiteral("REAL");
    return f;
}

// The field order here is the order of the expected strings in registros_data(). Sorting by NR_FAT
// puts the service row ahead of the sale row.
const QString kColunas = QStringLiteral(
    "SELECT TIPO_FATURAMENTO, CAR, CCC, CR, IDFAT, vSERV, vVDA, NR_OS, NR_CHDO, NR_VDA, NR_CTRLE, vRECEITA, vLIQUIDO, "
    "vAPURADO, SSP, SIT_OS, TIPO_RS, DT_EM FROM FIN_RECEITA_RELFAT ORDER BY NR_FAT");

} // namespace

class tst_RelfatFechamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no case sees
    // the records or the marked sale of another.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_RECEITA_RELFAT"), QStringLiteral("VENDA"),
                                           QStringLiteral("VENDA_PEDIDO_RELDADOS")});
        // Sale 9 sums to 200 + 250 = 450 and 120 + 180 = 300. The item of sale 8 is there to be
        // ignored: if it were counted, the sums would be 549 and 399.
        rodar(QStringLiteral("INSERT INTO VENDA (NR_VDA, SIT_REG) VALUES (9, 'E');"
                             "INSERT INTO VENDA_PEDIDO_RELDADOS (NR_VDA, vLIQUIDO, vCPRA) VALUES "
                             "(9, 200.00, 120.00), (9, 250.00, 180.00), (8, 99.00, 99.00);"));
    }

    void registros_data()
    {
        QTest::addColumn<ModoFechamento>("modo");
        QTest::addColumn<QString>("tipoOs");
        QTest::addColumn<QString>("venda");
        QTest::addColumn<QString>("esperado");
        // The placeholders are the parts that depend on mode and type: %1 is CR, %2 IDFAT, %3
        // NR_OS and %4 NR_CHDO.
        const QString servico = QStringLiteral("SERVIÇO|2|2|%1|%2|300.00|0.00|%3|%4|nulo|77|250.00|240.00|nulo|nulo|P|"
                                               "EMPRESA|2024-03-20");
        // The 450.00 and 300.00 are the item sums from init(), while 500.00 is the sale value
        // given in the closing.
        const QString venda = QStringLiteral("VENDA|1|1|14|VS|0.00|500.00|nulo|nulo|9|9|500.00|450.00|300.00|30|nulo|"
                                             "EMPRESA|2024-03-20");
        QTest::newRow("ordem com venda") << ModoFechamento::ConcluirOs << "1" << "500,00"
                                         << servico.arg(u"7", u"SN", u"77", u"nulo") + u';' + venda;
        QTest::newRow("ordem do tipo 2 sem venda") << ModoFechamento::ConcluirOs << "2" << "0,00"
                                                   << servico.arg(u"8", u"SN", u"77", u"nulo");
        // A sale value of 500,00 is passed, yet only the service row is expected: in this mode the
        // amount alone does not bring a sale row.
        QTest::newRow("outra ordem do tipo 16") << ModoFechamento::ConcluirOsDif << "16" << "500,00"
                                                << servico.arg(u"13", u"SDR", u"77", u"nulo");
        // Type 3 has no CR in this mode, so the column stays null.
        QTest::newRow("outra ordem de outro tipo") << ModoFechamento::ConcluirOsDif << "3" << "0,00"
                                                   << servico.arg(u"nulo", u"SDR", u"77", u"nulo");
        // For this mode 77 moves from NR_OS to NR_CHDO, and again the sale value adds no second
        // row.
        QTest::newRow("chamado") << ModoFechamento::ConcluirChamado << "1" << "500,00"
                                 << servico.arg(u"9", u"SCH", u"nulo", u"77");
    }
    void registros()
    {
        QFETCH(ModoFechamento, modo);
        QFETCH(QString, tipoOs);
        QFETCH(QString, venda);
        QFETCH(QString, esperado);
        // The temporary from toLatin1() lives until the end of the full expression, so the pointer
        // stays valid during the call.
        const std::vector<qint32> numeros =
            GRAVAR_FIN_RECEITA_RELFAT(fechamento(modo, tipoOs, venda.toLatin1().constData()), sessao());
        QCOMPARE(linhas(kColunas), esperado);
        // The returned numbers must equal the stored ones in ascending order, which also ties
        // position 1 to the sale row.
        const QString nrs = linhas(QStringLiteral("SELECT NR_FAT FROM FIN_RECEITA_RELFAT ORDER BY NR_FAT"));
        QStringList dados;
        for (qint32 n : numeros)
            dados << QString::number(n);
        QCOMPARE(nrs, dados.join(u';'));
        // Only a sale row marks the sale with its own number.
        QCOMPARE(linhas(QStringLiteral("SELECT IFNULL(NR_FAT, 'nulo') FROM VENDA WHERE NR_VDA = 9")),
                 numeros.size() == 2 ? QString::number(numeros.at(1)) : QStringLiteral("nulo"));
    }

    // Two closings one after the other take two numbers each, none shared.
    void numerosNovos()
    {
        const FechamentoServico f = fechamento(ModoFechamento::ConcluirOs, QStringLiteral("1"), "500,00");
        const auto a = GRAVAR_FIN_RECEITA_RELFAT(f, sessao());
        const auto b = GRAVAR_FIN_RECEITA_RELFAT(f, sessao());
        QCOMPARE(a.size(), size_t(2));
        QCOMPARE(b.size(), size_t(2));
        // Only the distances are checked, not the starting number: if a is n and n+1, b must be
        // n+2 and n+3.
        QCOMPARE(a.at(1), a.at(0) + 1);
        QCOMPARE(b.at(0), a.at(1) + 1);
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_RELFAT")), QStringLiteral("4"));
    }

    // A failure while a record is written is told under the writer's own tag and
    // name, and the closing leaves nothing behind: no record, the sale unmarked.
    void falhaNoEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::newRow("registro") << "FIN_RECEITA_RELFAT" << "INSERT";
        // This case fails at the marking of the sale, so a record count of zero also requires any
        // record already inserted to be undone.
        QTest::newRow("venda marcada") << "VENDA" << "UPDATE";
    }
    void falhaNoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        // The trigger raises an error before the row changes, which makes the database itself fail
        // at the chosen step.
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_falha_relfat BEFORE %2 ON %1.%3 FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                .arg(banco, evento, tabela));
        std::optional<db::FalhaDoPasso> falha;
        // Tells a bare database error apart from one reported as a step failure; only the latter
        // is accepted.
        bool outra = false;
        try {
            GRAVAR_FIN_RECEITA_RELFAT(fechamento(ModoFechamento::ConcluirOs, QStringLiteral("1"), "500,00"), sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            outra = true;
        }
        // Dropped ahead of the checks, because a failing QVERIFY returns from the function and
        // would leave the trigger in place for the next case.
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_falha_relfat").arg(banco));
        QVERIFY(!outra);
        QVERIFY(falha);
        QCOMPARE(falha->formulario, 40);
        QCOMPARE(falha->procedimento, 79);
        QCOMPARE(falha->nome, QStringLiteral("GRAVAR_FIN_RECEITA_RELFAT"));
        // The database's own message has to survive inside the step failure.
        QVERIFY(falha->mensagem().contains(QStringLiteral("falha de teste")));
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_RELFAT")), QStringLiteral("0"));
        QCOMPARE(linhas(QStringLiteral("SELECT IFNULL(NR_FAT, 'nulo') FROM VENDA WHERE NR_VDA = 9")),
                 QStringLiteral("nulo"));
    }
};

ARV_TEST_MAIN(tst_RelfatFechamento)
#include "tst_relfat_fechamento.moc"
