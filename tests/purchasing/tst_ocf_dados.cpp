// Finance's decision on supplier purchase orders against the database: every row
// an approval, a reproval or a renegotiation writes, by order kind, with and
// without an earlier position or workflow note; two workstations deciding one
// order; a failing mail; and the awaiting list under each filter.
#include "core/records/log_acesso.h"
#include "teste_main.h"

#include "fixture_ocf.h"

#include "purchasing/ocf/ocf_dados.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;

namespace {

// The session date given to every decision and listing here. It comes back as DT_PFIN in the
// position row and as DT_EM in the mail, so the expected rows do not depend on the day the tests
// run.
const QDate kSessao(2024, 3, 20);

// Builds a complete decision that a test may still change before sending it. User 1 comes back as
// CF_PFIN and the validity as DT_VALOC; the reason is filled for a reproval and is otherwise a
// null text, which an approval is expected to store as NULL.
Decisao pedido(qint64 nr, Posicao p)
{
    Decisao d;
    d.nrOcf = nr;
    d.posicao = p;
    d.validade = QDate(2024, 5, 31);
    d.motivo = p == Posicao::Reprovar ? QStringLiteral("PRECO ACIMA DO COMBINADO") : QString();
    d.cus = 1;
    d.dataSessao = kSessao;
    return d;
}

// Passes on the answer of decidir(): true when the decision was written, false when the order no
// longer awaits one. A database failure is not turned into false; it leaves as an exception, which
// falhaNoCorreioDesfazTudo() relies on.
bool decidirAgora(const Decisao &d)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return decidir(c, d);
}

// Flattens a result into one text, with a bar between fields, a semicolon between rows and NULL
// spelled out. Two mails read "11|925|1|4;NULL|925|1|4", and no rows at all give an empty text,
// which is what the empty expectations below mean.
QString linhas(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(sql);
    QStringList out;
    for (int i = 0; i < r.linhas(); ++i) {
        QStringList campos;
        for (int j = 0; j < r[i].tamanho(); ++j)
            campos << r[i].campo(j).value_or(QStringLiteral("NULL"));
        out << campos.join(u'|');
    }
    return out.join(u';');
}

// Returns the order numbers as the list delivers them, without sorting, so comparing them checks
// the sort order along with the filter.
QStringList numeros(const FiltrosOcf &f)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = listarAguardando(c, f, kSessao);
    QStringList n;
    for (int i = 0; i < r.linhas(); ++i)
        n << r[i].texto(u"NR_OCF");
    return n;
}

} // namespace

class tst_OcfDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row. Each row thus
    // starts from the same orders, and nothing a former decision wrote is carried over; clearing
    // has to come before loading.
    void init()
    {
        limparOcf();
        carregarOcf();
    }

    void decisao_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<bool>("comPosicao"); // a live position row already recorded
        QTest::addColumn<bool>("comNota");    // an open workflow note of the order
        QTest::addColumn<QString>("ocf");       // SPS|DT_VALOC
        QTest::addColumn<QString>("previsao");  // SPS of the forecast rows
        QTest::addColumn<QString>("links");     // SPS of the link rows
        QTest::addColumn<QString>("posicoes");  // PFIN|OBS_PFIN|CF_PFIN|DT_PFIN of the live rows
        QTest::addColumn<QString>("reparos");   // SPS of service orders, controls, shipments
        QTest::addColumn<QString>("notas");     // CTRL|NR_CTRL|COMENTARIO|PSE|SPS|SIT_REG
        QTest::addColumn<QString>("correio");   // cUS_Dest|SPS|sMSG|IDtREMT

        // Three groups parted by bars: service orders, controls, shipments. Every row stands at
        // 380, the state a decision must leave alone unless it approves a repair.
        const QString semReparo = QStringLiteral("380,380,380|380,380,380,380|380,380,380");
        // After a repair is approved, the last row of each group still stands at 380. The query
        // reads the whole tables, so this shows that the approval moves some rows and not simply
        // all of them.
        const QString reparado = QStringLiteral("382,382,380|382,382,382,380|382,382,380");
        // One approval writes two messages, one to user 11 and one for a recipient row that names
        // no user, so its cUS_Dest is NULL.
        const QString mail = QStringLiteral("11|925|1|4;NULL|925|1|4");
        const QString posAprov = QStringLiteral("1|NULL|1|2024-03-20");
        const QString posReprov = QStringLiteral("2|PRECO ACIMA DO COMBINADO|1|2024-03-20");
        // The position that decisao() inserts when comPosicao is set. Where it is expected after a
        // decision, it stands alone: a live position is neither overwritten nor joined by a second
        // one.
        const QString antiga = QStringLiteral("3|ANTERIOR|5|2024-03-01");
        // The %1 takes the order number. A closed note has its comment, PSE, SPS and SIT_REG all
        // replaced, whereas notaAberta is the inserted note exactly as it was.
        const QString notaFechada = QStringLiteral("OCF|%1|FLUXO ENCERRADO|0|772|F");
        const QString notaAberta = QStringLiteral("OCF|%1|AGUARDA FINANCEIRO|162|770|E");

        // The approval takes 774 to the order, both forecast rows and the supplier-order link. It
        // creates no workflow note.
        QTest::newRow("compra aprovada") << 9001 << 1 << false << false << "774|2024-05-31" << "774,774" << "774"
                                         << posAprov << semReparo << "" << mail;
        // With an earlier position and note, the order still moves to 774 and the mails still go
        // out, but the old position stays as it was and the open note is not closed.
        QTest::newRow("compra aprovada com posicao e nota")
            << 9001 << 1 << true << true << "774|2024-05-31" << "774,774" << "774" << antiga << semReparo
            << notaAberta.arg(9001) << mail;
        // A reproval without any note adds one that is already closed. It sends no mail, so the
        // last column is empty.
        QTest::newRow("compra reprovada") << 9001 << 2 << false << false << "772|2024-05-31" << "772,772" << "772"
                                          << posReprov << semReparo << notaFechada.arg(9001) << "";
        // Here the open note is closed in place. The expected text is the same as without a note,
        // which shows that no second one is added.
        QTest::newRow("compra reprovada com posicao e nota")
            << 9001 << 2 << true << true << "772|2024-05-31" << "772,772" << "772" << antiga << semReparo
            << notaFechada.arg(9001) << "";
        // The status stays at 770 throughout. Just the validity moves, from 2024-04-01 to
        // 2024-05-31, with no position, note or mail.
        QTest::newRow("compra renegociada") << 9001 << 3 << false << false << "770|2024-05-31" << "770,770" << "770"
                                            << "" << semReparo << "" << "";
        QTest::newRow("compra renegociada com posicao e nota")
            << 9001 << 3 << true << true << "770|2024-05-31" << "770,770" << "770" << antiga << semReparo
            << notaAberta.arg(9001) << "";
        // A repair order is approved to 776, not 774, and its service orders, controls and
        // shipments move along. It has one forecast row and no supplier-order link, and its
        // approval sends no mail.
        QTest::newRow("reparo aprovado") << 9002 << 1 << false << false << "776|2024-05-31" << "776" << ""
                                         << posAprov << reparado << "" << "";
        QTest::newRow("reparo aprovado com posicao e nota")
            << 9002 << 1 << true << true << "776|2024-05-31" << "776" << "" << antiga << reparado
            << notaAberta.arg(9002) << "";
        // A reproved repair gets 772 as a purchase does, but the repair rows keep their 380.
        QTest::newRow("reparo reprovado") << 9002 << 2 << false << false << "772|2024-05-31" << "772" << ""
                                          << posReprov << semReparo << notaFechada.arg(9002) << "";
        QTest::newRow("reparo reprovado com posicao e nota")
            << 9002 << 2 << true << true << "772|2024-05-31" << "772" << "" << antiga << semReparo
            << notaFechada.arg(9002) << "";
        QTest::newRow("reparo renegociado") << 9002 << 3 << false << false << "770|2024-05-31" << "770" << ""
                                            << "" << semReparo << "" << "";
    }
    void decisao()
    {
        QFETCH(int, nr);
        QFETCH(int, posicao);
        QFETCH(bool, comPosicao);
        QFETCH(bool, comNota);
        if (comPosicao)
            rodar(QStringLiteral("INSERT INTO FIN_OCF_POSICAO (NR_OCF, CF_PFIN, DT_PFIN, HR_PFIN, PFIN, OBS_PFIN, SIT_REG) "
                                 "VALUES (%1, 5, '2024-03-01', '08:00:00', 3, 'ANTERIOR', 'E')")
                      .arg(nr));
        // The second note has the same NR_CTRL under another CTRL, so a decision that looked up
        // notes by number alone would be caught.
        if (comNota)
            rodar(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, SPS, SIT_REG) VALUES "
                                 "('OCF', %1, 'AGUARDA FINANCEIRO', 162, 770, 'E'), "
                                 "('SCPRA', %1, 'OUTRO DOCUMENTO', 706, 1, 'E')")
                      .arg(nr));

        // The number in the row is the value of Posicao itself: 1 approves, 2 reproves, 3
        // renegotiates.
        QVERIFY(decidirAgora(pedido(nr, static_cast<Posicao>(posicao))));

        const QString n = QString::number(nr);
        QTEST(linhas(QStringLiteral("SELECT SPS, DT_VALOC FROM FIN_OCF WHERE NR_OCF = ") + n), "ocf");
        // Folds the forecast rows into one field in the order of PARCELA; without that order the
        // text could differ between runs.
        QTEST(linhas(QStringLiteral("SELECT GROUP_CONCAT(SPS ORDER BY PARCELA) FROM FIN_OCF_PREVISAO WHERE NR_OCF = ")
                     + n),
              "previsao");
        QTEST(linhas(QStringLiteral("SELECT SPS FROM COMPRA_PCFOR_OCF WHERE NR_OCF = ") + n), "links");
        QTEST(linhas(QStringLiteral("SELECT PFIN, OBS_PFIN, CF_PFIN, DT_PFIN FROM FIN_OCF_POSICAO WHERE NR_OCF = ")
                     + n + QStringLiteral(" AND SIT_REG = 'E' ORDER BY idPOCF")),
              "posicoes");
        // Reads the three repair tables whole, not just the rows of this order. A purchase
        // decision that touched them, or a repair decision that went too far, would show here.
        QTEST(linhas(QStringLiteral(
                  "SELECT (SELECT GROUP_CONCAT(SPS ORDER BY NR_OS) FROM OS_ARQUIVO_POSICAO), "
                  "(SELECT GROUP_CONCAT(SPS ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF), "
                  "(SELECT GROUP_CONCAT(SPS ORDER BY NR_ENVIO) FROM OS_CTRLEPF_ENVIO)"))
                  ,
              "reparos");
        QTEST(linhas(QStringLiteral("SELECT CTRL, NR_CTRL, COMENTARIO, PSE, SPS, SIT_REG FROM FLUXO_TRABALHO "
                                    "WHERE CTRL = 'OCF' ORDER BY NR_FLUXO")),
              "notas");
        QTEST(linhas(QStringLiteral("SELECT cUS_Dest, SPS, sMSG, IDtREMT FROM SIS_CORREIO ORDER BY NR_MSG")),
              "correio");
        // The note of another document kind is never touched.
        if (comNota)
            QCOMPARE(um(QStringLiteral("SELECT SIT_REG FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA'")), QStringLiteral("E"));
    }

    // The mail names the order, its supplier and its value as the header shows it.
    // A note an earlier reproval closed (its decision reversed since) is closed again
    // under the new status; no second note is added.
    void notaJaFechadaReprovada()
    {
        // The note is already closed, but under 774 and with another comment. After the reproval
        // both must be replaced, and since the check reads the table without a condition, a second
        // row would fail it too.
        rodar(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, SPS, SIT_REG) VALUES "
                             "('OCF', 9001, 'OUTRO COMENTARIO', 162, 774, 'F')"));
        QVERIFY(decidirAgora(pedido(9001, Posicao::Reprovar)));
        QCOMPARE(linhas(QStringLiteral("SELECT CTRL, NR_CTRL, COMENTARIO, PSE, SPS, SIT_REG FROM FLUXO_TRABALHO")),
                 QStringLiteral("OCF|9001|FLUXO ENCERRADO|0|772|F"));
    }

    void textoDoCorreio()
    {
        // The body starts with the subject again and carries the amount in Brazilian form,
        // 1.234,56. The runs of blanks and the blank at the end belong to the expected text.
        QVERIFY(decidirAgora(pedido(9001, Posicao::Aprovar)));
        QCOMPARE(um(QStringLiteral("SELECT ASSUNTO FROM SIS_CORREIO LIMIT 1")),
                 QStringLiteral("APROVAÇÃO DE OCF - OCF-A - FORNECEDOR ALFA"));
        QCOMPARE(um(QStringLiteral("SELECT TEXTO FROM SIS_CORREIO LIMIT 1")),
                 QStringLiteral("APROVAÇÃO DE OCF - OCF-A - FORNECEDOR ALFA   Foi Aprovada a OCF No Valor de  .:1.234,56"
                                "   Ja Esta Disponivel Para Ser Enviado Para o Fornecedor "));
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(NOME_REDATOR, '/', NOME_EMITENTE, '/', CUS, '/', DT_EM) "
                                   "FROM SIS_CORREIO LIMIT 1")),
                 QStringLiteral("SISTEMA ARVENTIS/SISTEMA ARVENTIS/1/2024-03-20"));
        // The buyer finds it unread in his mailbox, under the number the insert gave it.
        const QString comprador = um(QStringLiteral("SELECT cUS_Dest FROM SIS_CORREIO WHERE NR_MSG > 0 LIMIT 1"));
        QVERIFY(db::VERIFICAR_CORREIO(comprador.toInt()));
    }

    // Each live recipient row of the buyer gets its own message, also a second row
    // naming the same user.
    void correioPorLinhaDeDestino()
    {
        // Adds a second row for buyer 7 that names user 11 again. The mails are then 11, none, 11:
        // three messages, with no merging by user.
        rodar(QStringLiteral("INSERT INTO sis_correio_sistema_usuario (IDtAS, CF_CPRA, cUS_Dest, SIT_REG) VALUES "
                             "(8, 7, 11, 'E')"));
        QVERIFY(decidirAgora(pedido(9001, Posicao::Aprovar)));
        QCOMPARE(linhas(QStringLiteral("SELECT COALESCE(cUS_Dest, 'nulo'), SPS, SIT_REG FROM SIS_CORREIO ORDER BY NR_MSG")),
                 QStringLiteral("11|925|E;nulo|925|E;11|925|E"));
    }

    // A decided, deleted or reversed order is no longer awaiting: nothing is written.
    void ordemQueNaoAguardaMais_data()
    {
        // A piece of SQL that goes straight into the SET clause, so a row can change either the
        // status or SIT_REG.
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("posicao");
        QTest::newRow("aprovada, aprovar") << "SPS = 774" << 1;
        QTest::newRow("reprovada, aprovar") << "SPS = 772" << 1;
        QTest::newRow("excluida, reprovar") << "SIT_REG = 'X'" << 2;
        QTest::newRow("estornada, renegociar") << "SIT_REG = 'Z'" << 3;
    }
    void ordemQueNaoAguardaMais()
    {
        QFETCH(QString, estado);
        QFETCH(int, posicao);
        rodar(QStringLiteral("UPDATE FIN_OCF SET ") + estado + QStringLiteral(" WHERE NR_OCF = 9001"));
        // Taken after the order was put into its new state, so the comparison shows what decidir()
        // did and not what this test did.
        const QString antes = linhas(QStringLiteral("SELECT SPS, DT_VALOC, SIT_REG FROM FIN_OCF WHERE NR_OCF = 9001"));
        QVERIFY(!decidirAgora(pedido(9001, static_cast<Posicao>(posicao))));
        QCOMPARE(linhas(QStringLiteral("SELECT SPS, DT_VALOC, SIT_REG FROM FIN_OCF WHERE NR_OCF = 9001")), antes);
        // Just the order's own row was changed above, so its forecast rows must still hold the 770
        // they were loaded with.
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(SPS) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001")),
                 QStringLiteral("770,770"));
        for (const char *t : {"FIN_OCF_POSICAO", "FLUXO_TRABALHO", "SIS_CORREIO"})
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), QStringLiteral("0"));
    }

    // A renegotiation to the date the order already has still counts as done.
    void renegociarParaAMesmaData()
    {
        Decisao d = pedido(9001, Posicao::Renegociar);
        // The date the order was loaded with. MySQL and MariaDB by default count an update that
        // changes no value as zero affected rows, so the success of a decision cannot be read from
        // such a count alone.
        d.validade = QDate(2024, 4, 1);
        QVERIFY(decidirAgora(d));
        // A renegotiation without any date must also succeed, and it must leave the stored date in
        // place instead of clearing it.
        d.validade.reset();
        QVERIFY(decidirAgora(d));
        QCOMPARE(um(QStringLiteral("SELECT DT_VALOC FROM FIN_OCF WHERE NR_OCF = 9001")), QStringLiteral("2024-04-01"));
    }

    // An order whose supplier-order links are gone still lists and is approved: the
    // order, its forecast and its position are written, no link comes back, and the
    // order then shows no status text.
    void ordemSemVinculoAprovada()
    {
        // Removes the links outright, unlike the tests that keep a row marked 'X'. Reading and
        // deciding the order must not depend on a matching link row.
        rodar(QStringLiteral("DELETE FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 9001"));
        QVERIFY(numeros(FiltrosOcf{}).contains(QStringLiteral("9001")));
        QVERIFY(decidirAgora(pedido(9001, Posicao::Aprovar)));
        QCOMPARE(linhas(QStringLiteral("SELECT SPS, DT_VALOC FROM FIN_OCF WHERE NR_OCF = 9001")),
                 QStringLiteral("774|2024-05-31"));
        QCOMPARE(linhas(QStringLiteral("SELECT GROUP_CONCAT(SPS ORDER BY PARCELA) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001")),
                 QStringLiteral("774,774"));
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 9001")), QStringLiteral("0"));
        QCOMPARE(linhas(QStringLiteral("SELECT PFIN, CF_PFIN FROM FIN_OCF_POSICAO WHERE NR_OCF = 9001 AND SIT_REG = 'E'")),
                 QStringLiteral("1|1"));
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const std::optional<db::Linha> cabecalho = lerOcf(c, 9001);
        // The header is still found without a link; the status is then an empty text, not a
        // missing order.
        QVERIFY(cabecalho);
        QCOMPARE(cabecalho->texto(u"STATUS"), QString());
    }

    // A position stamped by a reversal no longer counts: the new decision records its own.
    void posicaoDepoisDeEstorno()
    {
        // The row is live by its SIT_REG, but its NR_REGEST is filled, and that is what makes it
        // not count. It stays as 1|44, and the reproval adds 2|NULL beside it.
        rodar(QStringLiteral("INSERT INTO FIN_OCF_POSICAO (NR_OCF, PFIN, NR_REGEST, SIT_REG) VALUES (9001, 1, 44, 'E')"));
        QVERIFY(decidirAgora(pedido(9001, Posicao::Reprovar)));
        QCOMPARE(linhas(QStringLiteral("SELECT PFIN, NR_REGEST FROM FIN_OCF_POSICAO ORDER BY idPOCF")),
                 QStringLiteral("1|44;2|NULL"));
    }

    // A mail that cannot be written takes the whole approval back.
    void falhaNoCorreioDesfazTudo()
    {
        // Makes the server refuse each insert into SIS_CORREIO, so the approval fails with an
        // error from the database itself. Whatever it had written by then must be gone afterwards.
        rodar(QStringLiteral("CREATE TRIGGER tst_falha_correio BEFORE INSERT ON SIS_CORREIO FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'correio fora do ar'"));
        bool falhou = false;
        try {
            decidirAgora(pedido(9001, Posicao::Aprovar));
        } catch (const std::exception &) {
            falhou = true;
        }
        // Dropped before the first check, because a failing QVERIFY leaves the function at once. A
        // trigger left behind would make the mails of the following tests fail as well.
        rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_correio"));
        QVERIFY(falhou);
        // From here on, the expected values are those the order was loaded with: status 770, the
        // old validity, and no position or mail.
        QCOMPARE(linhas(QStringLiteral("SELECT SPS, DT_VALOC FROM FIN_OCF WHERE NR_OCF = 9001")),
                 QStringLiteral("770|2024-04-01"));
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(SPS) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001")),
                 QStringLiteral("770,770"));
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 9001")), QStringLiteral("770"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_OCF_POSICAO")), QStringLiteral("0"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM SIS_CORREIO")), QStringLiteral("0"));
    }

    // Two workstations approve the same order at once: one wins, one set of mails.
    void duasEstacoesAprovamAMesmaOrdem()
    {
        // Real processes are used, not two calls in a row, so the two decisions can overlap.
        // QProcess cannot be copied, hence the pointers. Both are started before either is waited
        // for.
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // The program trabalhador_ocf must lie in the same directory as this test. It receives
            // the number of the station and the order to approve.
            p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_ocf"),
                     {QString::number(id), QStringLiteral("9001")});
            estacoes.push_back(std::move(p));
        }
        int venceram = 0;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(60000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit);
            const int codigo = p->exitCode();
            // Code 0 counts as the winner and 3 is accepted for the other station. Any other code
            // fails the test and is printed.
            QVERIFY2(codigo == 0 || codigo == 3, qPrintable(QString::number(codigo)));
            venceram += codigo == 0 ? 1 : 0;
        }
        QCOMPARE(venceram, 1);
        // Two messages are what a single approval sends; four would mean that both stations had
        // gone through.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM SIS_CORREIO")), QStringLiteral("2"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_OCF_POSICAO")), QStringLiteral("1"));
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001")), QStringLiteral("774"));
    }

    // Each filter is written as key=value and taken apart in filtrosDaLista(). A key that names no
    // field there is taken as the kind of date filter.
    void filtrosDaLista_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("esperado");
        // By issue date, 9002 of 10 February comes before 9001 of 5 March; the next row, by
        // number, turns them round.
        QTest::newRow("nenhum, por emissao") << "" << QStringList{"9002", "9001"};
        QTest::newRow("por numero") << "ordem=numero" << QStringList{"9001", "9002"};
        QTest::newRow("parte") << "crs=301" << QStringList{"9002"};
        QTest::newRow("tipo de parte") << "idtrs=4" << QStringList{"9002", "9001"};
        QTest::newRow("tipo de ocf") << "idtocf=1" << QStringList{"9001"};
        QTest::newRow("numero") << "nr=9002" << QStringList{"9002"};
        QTest::newRow("pcfor") << "pcfor=501" << QStringList{"9001"};
        QTest::newRow("empresa") << "ce=2" << QStringList{"9002"};
        QTest::newRow("valor 1.234,56") << "valor=1.234,56" << QStringList{"9001"};
        QTest::newRow("ano") << "ANO=2024" << QStringList{"9002", "9001"};
        QTest::newRow("dia/mes/ano") << "DIA/MES/ANO=05/03/2024" << QStringList{"9001"};
        QTest::newRow("dia/mes") << "DIA/MES=10/02" << QStringList{"9002"};
        // The fifth day of any month in 2024, which matches the order issued on 05/03.
        QTest::newRow("dia/ano") << "DIA/ANO=05/2024" << QStringList{"9001"};
        QTest::newRow("mes/ano") << "MES/ANO=02/2024" << QStringList{"9002"};
        QTest::newRow("periodo") << "PERIODO=01/03/2024-31/03/2024" << QStringList{"9001"};
        // Not a filter: order 9001 is approved first, and the unfiltered list must then hold the
        // other one alone.
        QTest::newRow("aprovada some") << "aprovar=9001" << QStringList{"9002"};
        // A supplier-order link the purchasing side dropped lists the order no second time
        // and finds it by no number of its own.
        QTest::newRow("vinculo desfeito") << "desfeito=" << QStringList{"9002", "9001"};
        QTest::newRow("pcfor desfeito") << "desfeito=499" << QStringList{};
    }
    void filtrosDaLista()
    {
        QFETCH(QString, filtro);
        FiltrosOcf f;
        // Every row sorts by issue date unless it says otherwise, so the order of the expected
        // numbers is defined.
        f.ordem = FiltrosOcf::Ordem::Emissao;
        // An empty filter gives an empty key, which matches no branch below and leaves the filter
        // open.
        const QString chave = filtro.section(u'=', 0, 0);
        const QString v = filtro.section(u'=', 1);
        if (chave == u"ordem")
            f.ordem = FiltrosOcf::Ordem::Numero;
        else if (chave == u"crs")
            f.crs = v.toInt();
        else if (chave == u"idtrs")
            f.idtRS = v.toInt();
        else if (chave == u"idtocf")
            f.idtOcf = v.toInt();
        else if (chave == u"nr")
            f.nrOcf = v.toInt();
        else if (chave == u"pcfor")
            f.nrPcfor = v.toInt();
        else if (chave == u"ce")
            f.ce = v.toInt();
        else if (chave == u"valor")
            f.valor = texto::Dinheiro::doBrasil(v);
        else if (chave == u"aprovar")
            QVERIFY(decidirAgora(pedido(v.toInt(), Posicao::Aprovar)));
        else if (chave == u"desfeito") {
            // Order 9001 gets a second link, marked 'X', next to its live one. Without a value the
            // list must still show the order once; with 499 as the number searched it must find
            // nothing.
            rodar(QStringLiteral("INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) "
                                 "VALUES (499, 9001, 774, 'X')"));
            if (!v.isEmpty())
                f.nrPcfor = v.toInt();
        }
        else if (!chave.isEmpty()) {
            // The key goes unchanged into tipo, so the data rows spell the kinds just as the
            // filter knows them. A period is split at the hyphen, which its dates, written with
            // slashes, do not contain.
            f.datas.legenda = QStringLiteral("Data Emissão");
            f.datas.tipo = chave;
            if (chave == u"PERIODO") {
                f.datas.inicio = v.section(u'-', 0, 0);
                f.datas.fim = v.section(u'-', 1);
            } else {
                f.datas.data = v;
            }
        }
        QTEST(numeros(f), "esperado");
    }

    // The order's header and detail show the live supplier order and its status,
    // not a dropped link that sorts before it.
    void cabecalhoComVinculoDesfeito()
    {
        // The dropped link has the lower number, 499 against 501, and another status, 774 against
        // 770. Picking it by mistake would therefore show in both fields.
        rodar(QStringLiteral("INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (499, 9001, 774, 'X')"));
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const std::optional<db::Linha> cabecalho = lerOcf(c, 9001);
        QVERIFY(cabecalho);
        QCOMPARE(cabecalho->texto(u"NR_PCFOR"), QStringLiteral("501"));
        QCOMPARE(cabecalho->texto(u"SPS"), QStringLiteral("770"));
        const std::optional<db::Linha> detalhe = lerOcfDetalhe(c, 9001);
        QVERIFY(detalhe);
        QCOMPARE(detalhe->texto(u"NR_PCFOR"), QStringLiteral("501"));
    }

    // "abc" is no amount: the parser refuses it, so the screen never searches it.
    void valorQueNaoEValor()
    {
        QVERIFY(!texto::Dinheiro::doBrasil(u"abc"));
        QCOMPARE(texto::Dinheiro::doBrasil(u"1.234,56")->paraBanco(), QStringLiteral("1234.56"));
    }

    // Quantities are summed in fixed point; the deleted line does not count.
    void totaisDosItens()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Supplier order 501 has two lines that count, with a quantity of 5 together. Fixed point
        // lets the sum be compared exactly, with no tolerance.
        const TotaisItens t = totalizarPcfor(itensPcfor(c, 501));
        QCOMPARE(t.itens, 2);
        QCOMPARE(t.quantidade, texto::Taxa::deInteiro(5));
        // A shipment with two controls gives two rows; the shipment taken off the order none.
        const db::Resultado r = itensReparo(c, 9002);
        // The three control numbers are joined into "818283", which checks in one comparison that
        // 81, 82 and 83 come in that order.
        QCOMPARE(r.linhas(), 3);
        QCOMPARE(r[0].texto(u"NR_CTRLEPF") + r[1].texto(u"NR_CTRLEPF") + r[2].texto(u"NR_CTRLEPF"),
                 QStringLiteral("818283"));
    }

    // A part number the product register deleted gives a repaired unit no line of
    // its own and is shown on none.
    void reparoSemPnApagado()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Service order 61 gets a product with two customer part numbers, one deleted and one
        // live. A join that ignored SIT_REG would list the unit once for each of them.
        c.executar(QStringLiteral("UPDATE OS SET CODPROD = 9961 WHERE NR_OS = 61"));
        c.executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, CODPROD, SIT_REG) "
                                  "VALUES (9961, 'PN-MORTO', 9961, 'X'), (9962, 'PN-VIVO', 9961, 'E')"));
        const db::Resultado r = itensReparo(c, 9002);
        // The result is already held in r, so the added rows are removed before anything is
        // compared. A failing comparison returns at once and would skip a cleanup placed after it.
        c.executar(QStringLiteral("DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 9961"));
        c.executar(QStringLiteral("UPDATE OS SET CODPROD = NULL WHERE NR_OS = 61"));
        // Still the three rows that totaisDosItens() finds without any part number, so the added
        // numbers have multiplied nothing.
        QCOMPARE(r.linhas(), 3);
        QCOMPARE(r[0].texto(u"PN_CLIENTE") + u'|' + r[1].texto(u"PN_CLIENTE"), QStringLiteral("PN-VIVO|PN-VIVO"));
    }
};

ARV_TEST_MAIN(tst_OcfDados)
#include "tst_ocf_dados.moc"
