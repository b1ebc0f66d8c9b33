// The customer-order searches on the database: every search kind with its
// filters, the item fold by billing type, the validity text, the grouping key,
// the listings' page break and two workstations staging at once.
#include "teste_main.h"

#include "fixture_occ.h"

#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "purchasing/occ_queries/occ_consultas_dados.h"
#include "purchasing/occ_queries/occ_impressao.h"

#include <QProcess>

#include <memory>

using namespace arv;
using namespace arv::compras::occ;
using namespace Qt::Literals::StringLiterals;

// Builds filter sets, runs them through the order searches on a freshly loaded fixture and
// compares selected cells, joined by bars, with expected text. The table-driven search test uses a
// step number to choose the query, and step 7391 works in two stages: the rows are first staged
// under a session number, then listed from there. Other tests stage rows for several sessions,
// from this process or from two child processes, and check that each session reads its own. The
// validity text and the grouping key are checked on plain values, and the page break on a writer
// that records what is printed.
Q_DECLARE_METATYPE(arv::compras::occ::FiltrosOcc)

namespace {

// The day the searches and validity texts count from. The expected texts depend on it: 20/03/2024
// gives " Prazo  1 Dias" and 19/03/2024 gives " Vencendo Hoje", so moving it means redoing those
// rows.
const QDate kHoje(2024, 3, 19);

// Keeps the cells named in cols, in that order, and joins them with bars. An empty cell still
// takes its place: "7001||||||2|0|2|2" is ten cells, five of them blank. Each index must exist in
// each row, because at() does not tolerate one out of range.
QStringList colunas(const std::vector<QStringList> &linhas, const QList<int> &cols)
{
    QStringList r;
    for (const QStringList &l : linhas) {
        QStringList c;
        for (int i : cols)
            c << l.at(i);
        r << c.join(u'|');
    }
    return r;
}

// Starts from a default FiltrosOcc, so assigning its result also drops whatever an earlier row had
// set. Type "3" is what the head office rows use; the branch rows pass "4".
FiltrosOcc cliente(const QString &crs, const QString &idcrs = u"3"_s)
{
    FiltrosOcc f;
    f.CRS = crs;
    f.IDcRS = idcrs;
    return f;
}

} // namespace

// Qt Test pairs each X_data slot with the slot X by name, so the two must be renamed together.
// Q_OBJECT in a source file is also why the .moc is included after the class.
class tst_OccConsultasDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, not just once per test, so a row may change the tables freely.
    // Clearing comes first so that the load does not meet rows left by the previous run.
    void init()
    {
        teste::occ::limparOcc();
        teste::occ::carregarOcc();
    }

    // Each search kind with its filters and the cells it gives.
    void pesquisas_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<FiltrosOcc>("filtros");
        QTest::addColumn<QStringList>("esperado");
        // One filter object serves the whole table and newRow stores a copy of it. Fields set for
        // one row carry over to the next until f is replaced, so moving or inserting a row can
        // change what its neighbours filter.
        FiltrosOcc f;
        f.ordenar = u"EMISSÃO"_s;
        QTest::newRow("90903 sem filtro, por emissao")
            << 90903 << f
            << QStringList{u"7002|PED-1|OCC PARCIALMENTE ATENDIDA"_s, u"7001|PED-1|OCC PENDENTE"_s,
                           u"7003|PED-2|OCC PENDENTE"_s};
        f = cliente(u"500"_s);
        QTest::newRow("90903 matriz") << 90903 << f << QStringList{u"7001|PED-1|OCC PENDENTE"_s};
        // Customer 500 is still set from the row above. Asking for the branches as well adds 7003,
        // while 7002 of the other customer stays out.
        f.matrizEFiliais = true;
        f.ordenar = u"NR_OCC"_s;
        QTest::newRow("90903 matriz + filial")
            << 90903 << f << QStringList{u"7001|PED-1|OCC PENDENTE"_s, u"7003|PED-2|OCC PENDENTE"_s};
        f = cliente(u"999"_s, u"4"_s);
        // For type "4" the head office code in CMZ decides. Customer code 999 is there to show
        // that it is not used: the result is the same pair as for head office 500 with its
        // branches.
        f.CMZ = u"500"_s;
        f.ordenar = u"NR_OCC"_s;
        QTest::newRow("90903 filial pela matriz")
            << 90903 << f << QStringList{u"7001|PED-1|OCC PENDENTE"_s, u"7003|PED-2|OCC PENDENTE"_s};
        // A branch without its head office's code filters nothing, whatever customer code is left.
        f = cliente(u"510"_s, u"4"_s);
        f.ordenar = u"EMISSÃO"_s;
        QTest::newRow("90903 filial sem matriz")
            << 90903 << f
            << QStringList{u"7002|PED-1|OCC PARCIALMENTE ATENDIDA"_s, u"7001|PED-1|OCC PENDENTE"_s,
                           u"7003|PED-2|OCC PENDENTE"_s};
        f = FiltrosOcc();
        // The text is the customer's own order number, which is not unique: "PED-1" finds both
        // 7001 and 7002.
        f.OCC = u"PED-1"_s;
        f.ordenar = u"NR_OCC"_s;
        QTest::newRow("90903 texto da ordem")
            << 90903 << f << QStringList{u"7001|PED-1|OCC PENDENTE"_s, u"7002|PED-1|OCC PARCIALMENTE ATENDIDA"_s};
        f.OCC = u"7003"_s;
        // The same OCC field is now read as the internal number, so "7003" finds the order whose
        // customer text is PED-2.
        f.porNumero = true;
        QTest::newRow("90903 numero da ordem") << 90903 << f << QStringList{u"7003|PED-2|OCC PENDENTE"_s};
        f = FiltrosOcc();
        // The values are positional: date field, kind of range, single value, start, end.
        // "__/__/____" is what an unfilled date mask holds, so it stands for a blank and not for
        // an empty string.
        f.datas = {u"DATA EMISSÃO"_s, u"DIA/MES/ANO"_s, u"05/03/2024"_s, u"__/__/____"_s, u"__/__/____"_s, {}, {}};
        QTest::newRow("90903 dia") << 90903 << f << QStringList{u"7001|PED-1|OCC PENDENTE"_s};
        // Both ends of the period count. 7002 was issued on 01/03 and 7001 on 05/03, exactly on
        // the bounds, and 7003 of 10/03 falls outside.
        f.datas = {u"DATA EMISSÃO"_s, u"PERIODO"_s, u"__/__/____"_s, u"01/03/2024"_s, u"05/03/2024"_s, {}, {}};
        f.ordenar = u"EMISSÃO"_s;
        QTest::newRow("90903 periodo")
            << 90903 << f
            << QStringList{u"7002|PED-1|OCC PARCIALMENTE ATENDIDA"_s, u"7001|PED-1|OCC PENDENTE"_s};
        // With the end blank, 7003 of 10/03 comes back, which the full period had excluded.
        f.datas.fim = u"__/__/____"_s;
        QTest::newRow("90903 periodo sem fim") << 90903 << f
                                               << QStringList{u"7002|PED-1|OCC PARCIALMENTE ATENDIDA"_s,
                                                              u"7001|PED-1|OCC PENDENTE"_s,
                                                              u"7003|PED-2|OCC PENDENTE"_s};

        f = FiltrosOcc();
        // This value keeps the two pending orders and leaves out 7002, which is partly served.
        // 7003 has no validity date, so both its date cell and its validity text are blank.
        f.cREL = u"328"_s;
        f.ordenar = u"EMISSÃO"_s;
        QTest::newRow("7390 pendentes")
            << 7390 << f
            << QStringList{u"7001|PED-1|1-SERVIÇO|05/03/2024|20/03/2024|1.234,50| Prazo  1 Dias|OCC PENDENTE"_s,
                           u"7003|PED-2|1-SERVIÇO|10/03/2024||10,00||OCC PENDENTE"_s};
        f = FiltrosOcc();
        f.IDtOCC = u"2"_s;
        QTest::newRow("7390 tipo") << 7390 << f
                                   << QStringList{u"7002|PED-1|2-VENDA|01/03/2024|19/03/2024|| Vencendo Hoje|"
                                                  "OCC PARCIALMENTE ATENDIDA"_s};
        f = cliente(u"500"_s);
        f.datas = {u"DATA EMISSÃO"_s, u"MES/ANO"_s, u"03/2024"_s, u"__/__/____"_s, u"__/__/____"_s, {}, {}};
        QTest::newRow("7390 cliente e mes")
            << 7390 << f
            << QStringList{u"7001|PED-1|1-SERVIÇO|05/03/2024|20/03/2024|1.234,50| Prazo  1 Dias|OCC PENDENTE"_s};
        // The report's period narrows even with a bound left blank, where the
        // consult list then drops it.
        f = FiltrosOcc();
        f.ordenar = u"EMISSÃO"_s;
        f.datas = {u"DATA EMISSÃO"_s, u"PERIODO"_s, u"__/__/____"_s, u"01/03/2024"_s, u"05/03/2024"_s, {}, {}};
        QTest::newRow("7390 periodo")
            << 7390 << f
            << QStringList{u"7002|PED-1|2-VENDA|01/03/2024|19/03/2024|| Vencendo Hoje|OCC PARCIALMENTE ATENDIDA"_s,
                           u"7001|PED-1|1-SERVIÇO|05/03/2024|20/03/2024|1.234,50| Prazo  1 Dias|OCC PENDENTE"_s};
        f.datas.fim = u"__/__/____"_s;
        QTest::newRow("7390 periodo sem fim") << 7390 << f << QStringList();
        // The end is put back before the start is blanked, so this row tests one missing bound and
        // not two.
        f.datas.fim = u"05/03/2024"_s;
        f.datas.inicio = u"__/__/____"_s;
        QTest::newRow("7390 periodo sem inicio") << 7390 << f << QStringList();

        // The item quantities of one order of the head office: the other customer's
        // "PED-1" and the deleted unit and order never count.
        f = cliente(u"500"_s);
        f.tipoOcc = u"1-SERVIÇO"_s;
        f.OCC = u"PED-1"_s;
        f.TFOP = u"1"_s;
        QTest::newRow("7391 produto") << 7391 << f
                                      << QStringList{u"7001||||||2|0|2|2"_s,
                                                     u"7001|1|PN-10|P10|PARAFUSO|1.234,50|3|1|2|2"_s,
                                                     u"7001|1|PN-11|P11|PORCA D'AGUA||1|0|1|1"_s,
                                                     u"7001|2|PN-12|P12|ARRUELA||2|0|1|1"_s};
        f.TFOP = u"2"_s;
        // Folding by family adds up the counts of its products: PN-10 with 3, 1, 2, 2 and PN-11
        // with 1, 0, 1, 1 give F5 its 4, 1, 3, 3. The value is not added up; it stays 1.234,50.
        // Units with neither product nor family keep a row of their own, with blank cells.
        QTest::newRow("7391 familia") << 7391 << f
                                      << QStringList{u"7001||||||2|0|2|2"_s,
                                                     u"7001|1|5|F5|FAMILIA CINCO|1.234,50|4|1|3|3"_s,
                                                     u"7001|2|6|F6|FAMILIA SEIS||2|0|1|1"_s};
        // An empty billing type must fold as type "2" does, so the expected rows repeat the family
        // ones.
        f.TFOP.clear();
        QTest::newRow("7391 sem tipo de faturamento")
            << 7391 << f
            << QStringList{u"7001||||||2|0|2|2"_s, u"7001|1|5|F5|FAMILIA CINCO|1.234,50|4|1|3|3"_s,
                           u"7001|2|6|F6|FAMILIA SEIS||2|0|1|1"_s};
        f.TFOP = u"1"_s;
        // The product filter acts on the units before they are folded: the counts of PN-10 stay as
        // in the full list, and the row without a product disappears.
        f.CODPROD = u"10"_s;
        QTest::newRow("7391 um produto") << 7391 << f
                                         << QStringList{u"7001|1|PN-10|P10|PARAFUSO|1.234,50|3|1|2|2"_s};

        f = cliente(u"500"_s);
        f.OCC = u"PED-1"_s;
        // The numbers jump from 6 to 8, so they belong to the units and are not a running count of
        // the lines shown. A unit without a product still gets its line.
        QTest::newRow("7392 unidades")
            << 7392 << f
            << QStringList{u"1|1|PARAFUSO|1.234,50||||OCC - ORDEM DE CONSERTO EM ABERTO"_s,
                           u"2|2|PARAFUSO|1,00||||OCC - ORDEM DE CONSERTO EM ABERTO"_s,
                           u"3|3|PARAFUSO|1,00|60|900|000001234 - 05/03/2024|DUPLICATA LIBERADA PARA PAGAMENTO"_s,
                           u"4|4|PORCA D'AGUA|||||OCC - ORDEM DE CONSERTO EM ABERTO"_s,
                           u"5|5|ARRUELA|||||"_s, u"6|6|ARRUELA|||||OCC - ORDEM DE CONSERTO EM ABERTO"_s,
                           u"8|8||||||OCC - ORDEM DE CONSERTO EM ABERTO"_s,
                           u"9|9||||||OCC - ORDEM DE CONSERTO EM ABERTO"_s};
        f.cFamProd = u"6"_s;
        QTest::newRow("7392 familia") << 7392 << f
                                      << QStringList{u"5|5|ARRUELA|||||"_s,
                                                     u"6|6|ARRUELA|||||OCC - ORDEM DE CONSERTO EM ABERTO"_s};

        // The customer chosen does not narrow the totals, nor does a deleted order
        // (7004) hide its live units.
        f = cliente(u"500"_s);
        // The 7391 rows give customer 500's PED-1 just 4 units in family 5, while the total here
        // is 7, so units of other orders are counted too.
        QTest::newRow("7393 cliente") << 7393 << f
                                      << QStringList{u"1|PED-1|1|PN-10|F5|7|1.244,50"_s, u"2|PED-1|2|PN-12|F6|1|"_s,
                                                     u"3|PED-1||||2|"_s};
        f.matrizEFiliais = true;
        f.cFamProd = u"5"_s;
        QTest::newRow("7393 grupo e familia") << 7393 << f << QStringList{u"1|PED-1|1|PN-10|F5|7|1.244,50"_s};
        f = FiltrosOcc();
        f.OCC = u"PED-3"_s;
        QTest::newRow("7393 pedido excluido") << 7393 << f << QStringList{u"1|PED-3|1|PN-10|F5|1|"_s};
        f = FiltrosOcc();
        // An order text that matches nothing gives an empty list, not a line of blanks.
        f.OCC = u"PED-9"_s;
        QTest::newRow("7393 nada") << 7393 << f << QStringList();
    }

    void pesquisas()
    {
        QFETCH(int, passo);
        QFETCH(FiltrosOcc, filtros);
        QStringList obtido;
        // The step decides both the query and which of its columns are compared, so a new step
        // needs its case here. Without one, obtido stays empty and a row that expects nothing
        // would pass untested.
        switch (passo) {
        case 90903: obtido = colunas(listarOrdens(filtros, kHoje), {0, 1, 15}); break;
        case 7390: obtido = colunas(listarOrdensRelatorio(filtros, kHoje), {0, 1, 2, 3, 4, 13, 24, 27}); break;
        case 7391:
            // The listing reads what this call stored, so the fill comes first, and both must get
            // the same session number and billing type.
            GRAVAR_fin_occ_zrelatorio_pedido(filtros, 41);
            obtido = colunas(listarItensQtde(41, filtros.TFOP), {0, 2, 3, 4, 5, 6, 9, 10, 11, 12});
            break;
        case 7392: obtido = colunas(listarUnidades(filtros), {0, 2, 5, 6, 9, 12, 13, 19}); break;
        case 7393: obtido = colunas(listarFamilias(filtros), {0, 1, 2, 3, 4, 5, 6}); break;
        }
        QTEST(obtido, "esperado");
    }

    // A refill replaces only its own session's rows.
    void estagioPorSessao()
    {
        FiltrosOcc a = cliente(u"500"_s);
        a.TFOP = u"1"_s;
        FiltrosOcc b = cliente(u"510"_s);
        b.TFOP = u"1"_s;
        QCOMPARE(GRAVAR_fin_occ_zrelatorio_pedido(a, 1), 4);
        QCOMPARE(GRAVAR_fin_occ_zrelatorio_pedido(b, 2), 1);
        // Filling session 1 again must replace its 4 rows, not pile up to 8, and must leave the
        // single row of session 2 in place. The two listings below check both.
        QCOMPARE(GRAVAR_fin_occ_zrelatorio_pedido(a, 1), 4);
        QCOMPARE(colunas(listarItensQtde(2, u"1"_s), {0, 2, 9}), QStringList{u"7002|1|2"_s});
        QCOMPARE(listarItensQtde(1, u"1"_s).size(), size_t(4));
    }

    // The sort decides which unit a staging row is taken from (its order number and
    // values), never its counts: the head office's two orders, the later one issued
    // first.
    void ordemDecideAPrimeiraUnidade_data()
    {
        QTest::addColumn<QString>("ordenar");
        QTest::addColumn<QString>("linha");
        QTest::newRow("by issue date") << u"EMISSÃO"_s << u"7003|1|PN-10|P10|PARAFUSO||4|1|3|3"_s;
        QTest::newRow("by order number") << u"NR_OCC"_s << u"7001|1|PN-10|P10|PARAFUSO|1.234,50|4|1|3|3"_s;
        QTest::newRow("by code") << u"CODIGO"_s << u"7001|1|PN-10|P10|PARAFUSO|1.234,50|4|1|3|3"_s;
    }
    void ordemDecideAPrimeiraUnidade()
    {
        QFETCH(QString, ordenar);
        QFETCH(QString, linha);
        // Moves 7003 before 7001, which was issued on 05/03, so that date order and number order
        // pick different first units. The next init() puts the fixture back.
        teste::occ::rodar(u"UPDATE FIN_OCC SET DT_EM = '2024-03-01' WHERE NR_OCC = 7003"_s);
        FiltrosOcc f;
        f.IDcRS = u"4"_s;
        f.CMZ = u"500"_s;
        f.TFOP = u"1"_s;
        f.CODPROD = u"10"_s;
        f.ordenar = ordenar;
        // Product 10 of both orders folds into one staging row: 3 units of 7001 and 1 of 7003 make
        // the 4 expected under each sort. Only the order number and the value change, and the
        // value is blank when 7003 comes first.
        QCOMPARE(GRAVAR_fin_occ_zrelatorio_pedido(f, 43), 1);
        QCOMPARE(colunas(listarItensQtde(43, f.TFOP), {0, 2, 3, 4, 5, 6, 9, 10, 11, 12}), QStringList{linha});
    }

    // Two workstations refilling at once for different customers each read their own rows.
    void duasEstacoes()
    {
        std::vector<std::unique_ptr<QProcess>> estacoes;
        const QList<QStringList> args = {{u"101"_s, u"500"_s, u"8"_s, u"25"_s}, {u"102"_s, u"510"_s, u"2"_s, u"25"_s}};
        // Both processes are started before either is waited for; waiting inside this loop would
        // run them one after the other and test nothing shared. The helper program must lie beside
        // the test's own executable.
        for (const QStringList &a : args) {
            auto p = std::make_unique<QProcess>();
            // Passes the child's error output through to this test's log, where a bare exit code
            // would not tell what failed.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationDirPath() + u"/estacao_occ"_s, a);
            estacoes.push_back(std::move(p));
        }
        for (auto &p : estacoes) {
            // Also false when the program could not be started. The exit status is checked next,
            // since the exit code means something only after a normal end.
            QVERIFY(p->waitForFinished(120000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
    }

    void prazoValidade_data()
    {
        QTest::addColumn<QDate>("validade");
        QTest::addColumn<QString>("texto");
        QTest::newRow("depois") << QDate(2024, 3, 20) << u" Prazo  1 Dias"_s;
        // 29 February 2024 is already past on 19/03/2024, so the same day a year later is 365 days
        // away, not 366.
        QTest::newRow("muito depois") << QDate(2025, 3, 19) << u" Prazo  365 Dias"_s;
        QTest::newRow("hoje") << kHoje << u" Vencendo Hoje"_s;
        QTest::newRow("antes") << QDate(2024, 3, 18) << u"Atrazada -1 Dias"_s;
        QTest::newRow("nula") << QDate() << QString();
    }

    void prazoValidade()
    {
        QFETCH(QDate, validade);
        // An invalid QDate stands for a missing validity in the table. It is turned into an empty
        // optional here, and the text for it must be empty.
        const std::optional<QDate> v = validade.isValid() ? std::optional(validade) : std::nullopt;
        QTEST(textoPrazoValidade(v, kHoje), "texto");
    }

    // Each filled field adds its own "+NAME", in the fixed order of order, customer, product, note
    // and status. What the field holds does not show in the key, and with all five empty the key
    // is "GERAL". Each row must supply five entries, because the test indexes them by position.
    void agrupamento_data()
    {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("chave");
        QTest::newRow("nada") << QStringList{{}, {}, {}, {}, {}} << u"GERAL"_s;
        QTest::newRow("cliente") << QStringList{{}, u"500"_s, {}, {}, {}} << u"+RAZAO"_s;
        QTest::newRow("ordem e cliente") << QStringList{u"7001"_s, u"500"_s, {}, {}, {}} << u"+OCC+RAZAO"_s;
        QTest::newRow("todos") << QStringList{u"7001"_s, u"500"_s, u"10"_s, u"1234"_s, u"736"_s}
                               << u"+OCC+RAZAO+PRODUTO+NOTA+STATUS"_s;
    }

    void agrupamento()
    {
        QFETCH(QStringList, campos);
        QTEST(chaveAgrupamento(campos[0], campos[1], campos[2], campos[3], campos[4]), "chave");
    }

    void nrOccDoCliente()
    {
        // PED-1 exists for two customers, so the customer code has to settle which internal number
        // is returned.
        QCOMPARE(OBTER_NR_OCC(u"PED-1"_s, u"510"_s), 7002);
        QCOMPARE(OBTER_NR_OCC(u"PED-1"_s, u"500"_s), 7001);
        QCOMPARE(OBTER_NR_OCC(u"PED-3"_s, QString()), 0);
    }

    // 38 rows on page 1, 53 on each later page, the heading row again after each break.
    void quebraDePagina_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QList<int>>("porPagina");
        // An empty listing still prints one page with its heading. In the last row 92 is 38 + 53 +
        // 1, which crosses both page limits.
        QTest::newRow("vazia") << 0 << QList<int>{0};
        QTest::newRow("38") << 38 << QList<int>{38};
        QTest::newRow("39") << 39 << QList<int>{38, 1};
        QTest::newRow("92") << 92 << QList<int>{38, 53, 1};
    }

    void quebraDePagina()
    {
        QFETCH(int, linhas);
        ui::Grade itens;
        itens.definirColunas(17);
        for (int i = 1; i <= linhas; ++i) {
            QStringList c(17);
            // Marks each row with "R" and its number, so its printed text can be found again and
            // counted per page.
            c[2] = u"R%1"_s.arg(i);
            itens.adicionarLinha(c);
        }
        impressao::EscritorGravador e;
        DadosListagem d;
        d.tfop = u"1"_s;
        const int paginas = RELATORIO_OCC_DETALHEe(e, d, itens, nullptr);
        QFETCH(QList<int>, porPagina);
        // Must stay ahead of the counting loop: a failed comparison leaves the test here, before a
        // page beyond the expected ones could index past the end of contagem.
        QCOMPARE(paginas, porPagina.size());
        QList<int> contagem(porPagina.size(), 0);
        int cabecalhos = 0;
        for (const auto &op : e.textos()) {
            // The digit after the "R" keeps other printed words that begin with R out of the
            // count. Pages are numbered from 1, hence the subtraction.
            if (op.texto.startsWith(u'R') && op.texto.size() > 1 && op.texto.at(1).isDigit())
                ++contagem[op.pagina - 1];
            // The column is checked along with the text, so the same words printed elsewhere are
            // not taken for a heading.
            if (op.texto == u"PN CLIENTE" && e.coluna(op.x) == 18)
                ++cabecalhos;
        }
        QCOMPARE(contagem, porPagina);
        QCOMPARE(cabecalhos, porPagina.size());
    }
};

ARV_TEST_MAIN(tst_OccConsultasDados)
#include "tst_occ_consultas_dados.moc"
