// The posting engine end to end against the database: payables and receivables with
// their instalments, paid now or left open, every row of the settlement chain and
// the sums to the cent; origin and fiscal links; the bank-slip batch with its
// adjustment and TED fee; the composite payment; refusals and a failure mid-way
// that leave no row.
#include "teste_main.h"

#include "fixture_lancamentos.h"
#include "registro_teste.h"

#include "core/db/erro_banco.h"
#include "core/text/numero_texto.h"
#include "core/db/passo_gravacao.h"
#include "finance/ledger/motor.h"
#include "finance/ledger/nomes_escritores.h"
#include "finance/ledger/pagamento_composto.h"

#include <map>
#include <optional>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;

namespace {


Conclusao concluirOk(const Lancamento &l, Botao b = Botao::Concluir)
{
    const Conclusao r = concluir(l, sessao(), b);
    if (!r.gravada)
        qWarning("recusada: %s", qPrintable(r.aviso ? r.aviso->texto : QString()));
    return r;
}

} // namespace

class tst_Motor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarReferencias(); }
    void init() { limparEscritas(); }

    // A payable of 1.000,00 in three instalments, paid now: every row of the chain.
    void despesaPagaAgoraEmTres()
    {
        Lancamento l = despesa("1.000,00", 3);
        l.pagarAgora = true;
        l.pagamento = QDate(2024, 1, 10);
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(r.SPS, 944);
        QCOMPARE(r.titulos.size(), size_t(3));

        // Header keeps the amount as typed; launch record and header point at each other.
        QCOMPARE(lista(QStringLiteral("SELECT vOrig, vDESPESA, vPag, TPAR, pOPFI, SPS, IDoOF, DT_VCTO, CUS, CE, nLDesp "
                                      "FROM FIN_DESPESA WHERE NR_DESPESA = ?"),
                       {r.numero}),
                 QStringLiteral("1000.00|1000.00|1000.00|3|7|944|5|2024-01-20|7|1|%1").arg(r.nLDesp));
        QCOMPARE(lista(QStringLiteral("SELECT NR_DESPESA, vTotLDesp, PSE FROM FIN_DESPESA_ARQLDESP WHERE nLDesp = ?"),
                       {r.nLDesp}),
                 QStringLiteral("%1|1000.00|4210").arg(r.numero));

        // Bills: value times rate over the count, the last taking the rest; term days from the document date.
        QCOMPARE(lista(QStringLiteral("SELECT NR_PAR, vDUPLICATA, DT_VCTO, DT_DUPLI, PGB, SPS FROM FIN_DESPESA_DUPLICATA "
                                      "WHERE NR_DESPESA = ? ORDER BY NR_DUPLICATA"),
                       {r.numero}),
                 QStringLiteral("001/003|333.33|2024-02-09|2024-02-09|N|944;"
                                "002/003|333.33|2024-03-10|2024-03-10|N|944;"
                                "003/003|333.34|2024-04-09|2024-04-09|N|944"));

        // Each bill settled under its own operation, withdrawal and movement of its own value.
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 3);
        QCOMPARE(lista(QStringLiteral("SELECT DISTINCT IDtOPCX, cCTA, SPS FROM fin_conta_opcx")),
                 QStringLiteral("4|1|999"));
        QCOMPARE(lista(QStringLiteral(
                     "SELECT D.NR_PAR, B.vPAGO, B.CONTA, B.DT_PAGO, X.IDtBX, X.SPS, X.LANCAMENTO, S.vSAQUE, S.IDtSAQUE, "
                     "S.IDeSAQUE, M.vSAQUE, M.vDEPO, M.nDEPO, M.cCTA, M.DT_MOVE, M.OPFI, M.DOCUMENTO "
                     "FROM FIN_DESPESA_DUPLICATA D "
                     "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                     "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                     "JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX "
                     "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = X.nBAIXA "
                     "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
                     "WHERE D.NR_DESPESA = ? ORDER BY D.NR_DUPLICATA"),
                       {r.numero}),
                 QStringLiteral("001/003|333.33|BANCO TESTE|2024-01-10|2|944|FORNECEDOR TESTE|333.33|9|2|333.33|<null>|"
                                "<null>|1|2024-01-10|12|NF 123;"
                                "002/003|333.33|BANCO TESTE|2024-01-10|2|944|FORNECEDOR TESTE|333.33|9|2|333.33|<null>|"
                                "<null>|1|2024-01-10|12|NF 123;"
                                "003/003|333.34|BANCO TESTE|2024-01-10|2|944|FORNECEDOR TESTE|333.34|9|2|333.34|<null>|"
                                "<null>|1|2024-01-10|12|NF 123"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(DISTINCT NR_OPCX) FROM fin_conta_opcx_baixa")), QStringLiteral("3"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE WHERE cCTA = 1")), QStringLiteral("1000.00"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vPAGO) FROM fin_despesa_duplicata_baixa")), QStringLiteral("1000.00"));
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE_DEPO")), 0);
    }

    // The same receivable: three invoices of a third each, deposits instead of withdrawals.
    void receitaPagaAgoraEmTres()
    {
        Lancamento l = receita("1.000,00", 3);
        l.pagarAgora = true;
        l.pagamento = QDate(2024, 1, 20);
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(r.SPS, 940);

        QCOMPARE(lista(QStringLiteral("SELECT vOrig, vReceita, vPag, CMZ, SPS, IDoOF, DT_EM FROM FIN_RECEITA "
                                      "WHERE NR_RECEITA = ?"),
                       {r.numero}),
                 QStringLiteral("1000.00|1000.00|1000.00|0|940|6|2024-01-10"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PAR, vFATURA, vOrig, DT_VCTO, DT_PPGTO, SPS FROM FIN_RECEITA_FATURA "
                                      "WHERE NR_RECEITA = ? ORDER BY NR_FATURA"),
                       {r.numero}),
                 QStringLiteral("001/003|333.33|333.33|2024-02-09|2024-02-09|940;"
                                "002/003|333.33|333.33|2024-03-10|2024-03-10|940;"
                                "003/003|333.34|333.34|2024-04-09|2024-04-09|940"));
        QCOMPARE(lista(QStringLiteral(
                     "SELECT F.NR_PAR, B.vPAGO, B.CONTA, X.IDtBX, D.vDEPO, D.IDtDEPO, D.IDeDEPO, M.vDEPO, M.vSAQUE, "
                     "M.nSAQUE FROM FIN_RECEITA_FATURA F "
                     "JOIN fin_receita_fatura_baixa B ON B.NR_FATURA = F.NR_FATURA "
                     "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                     "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = X.nBAIXA "
                     "JOIN FIN_CONTA_MOVE_DEPO D ON D.nDEPO = M.nDEPO "
                     "WHERE F.NR_RECEITA = ? ORDER BY F.NR_FATURA"),
                       {r.numero}),
                 QStringLiteral("001/003|333.33|<null>|1|333.33|9|4|333.33|<null>|<null>;"
                                "002/003|333.33|<null>|1|333.33|9|4|333.33|<null>|<null>;"
                                "003/003|333.34|<null>|1|333.34|9|4|333.34|<null>|<null>"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vDEPO) FROM FIN_CONTA_MOVE")), QStringLiteral("1000.00"));
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE_SAQUE")), 0);
    }

    // Left open: titles only, status 730 / 790, no chain row.
    void emAbertoNaoBaixa_data()
    {
        QTest::addColumn<bool>("eReceita");
        QTest::addColumn<QString>("sps");
        QTest::newRow("despesa") << false << "730";
        QTest::newRow("receita") << true << "790";
    }

    void emAbertoNaoBaixa()
    {
        QFETCH(bool, eReceita);
        QFETCH(QString, sps);
        const Conclusao r = concluirOk(eReceita ? receita("1.500,00") : despesa("1.500,00"));
        QVERIFY(r.gravada);
        QCOMPARE(r.titulos.size(), size_t(1));
        const QString tabela = eReceita ? QStringLiteral("FIN_RECEITA_FATURA") : QStringLiteral("FIN_DESPESA_DUPLICATA");
        const QString coluna = eReceita ? QStringLiteral("vFATURA") : QStringLiteral("vDUPLICATA");
        QCOMPARE(lista(QStringLiteral("SELECT NR_PAR, ") + coluna + QStringLiteral(", DT_VCTO, SPS FROM ") + tabela),
                 QStringLiteral("001/001|1500.00|2024-01-20|") + sps);
        for (const char *t : {"fin_conta_opcx", "fin_conta_opcx_baixa", "FIN_CONTA_MOVE", "FIN_CONTA_MOVE_SAQUE",
                              "FIN_CONTA_MOVE_DEPO"})
            QCOMPARE(contar(QString::fromLatin1(t)), 0);
    }

    // The header keeps the posting date typed (not the session's), a receivable as a payable.
    void dataDoLancamento_data()
    {
        QTest::addColumn<bool>("eReceita");
        QTest::addColumn<QString>("consulta");
        QTest::newRow("despesa") << false << "SELECT DT_DESPESA FROM FIN_DESPESA WHERE NR_DESPESA = ?";
        QTest::newRow("receita") << true << "SELECT DT_RECEITA FROM FIN_RECEITA WHERE NR_RECEITA = ?";
    }

    void dataDoLancamento()
    {
        QFETCH(bool, eReceita);
        QFETCH(QString, consulta);
        Lancamento l = eReceita ? receita("250,00") : despesa("250,00");
        l.dataLancamento = QDate(2024, 1, 5);
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(lista(consulta, {r.numero}), QStringLiteral("2024-01-05"));
    }

    // A foreign-currency posting: bills at the rate, the header as typed with its rate.
    void moedaEstrangeira()
    {
        Lancamento l = despesa("100,00", 2);
        l.cMO = 2;
        l.CFMO = *texto::Taxa::doBrasil(u"5,3333");
        l.pagarAgora = true;
        l.pagamento = QDate(2024, 2, 9);
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT vDESPESA, cMO, CFMO FROM FIN_DESPESA")),
                 QStringLiteral("100.00|2|5.3333"));
        QCOMPARE(lista(QStringLiteral("SELECT vDUPLICATA, cMO, CFMO, SPS FROM FIN_DESPESA_DUPLICATA ORDER BY NR_DUPLICATA")),
                 QStringLiteral("266.67|2|5.3333|944;266.66|2|5.3333|944"));
        QCOMPARE(lista(QStringLiteral("SELECT vPAGO, cMOPAGO, CFMPAGO FROM fin_despesa_duplicata_baixa "
                                      "ORDER BY NR_DUPLICATA")),
                 QStringLiteral("266.67|2|5.3333;266.66|2|5.3333"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE")), QStringLiteral("533.33"));
    }

    // The engine refuses with a message and writes nothing.
    void recusaNaoGrava_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("prazo sem dias") << 0
                                        << "O PRAZO DE PAGAMENTO PARCELADO 3 VEZ-30/60 DIAS NÃO TEM OS DIAS DA PARCELA 3 "
                                           ",VERIFIQUE O PRAZO INFORMADO !";
        QTest::newRow("prazo inexistente") << 1 << "PRAZO DE PAGAMENTO NÃO LOCALIZADO ,VERIFIQUE O PRAZO INFORMADO !";
        QTest::newRow("baixar sem conta") << 2 << "INFORME A CONTA DA BAIXA !";
        QTest::newRow("sem valor") << 3 << "INFORME O VALOR DO LANÇAMENTO !";
        // What a DECIMAL(15,2) column cannot hold is refused before anything is written.
        const QString acima = QStringLiteral("O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( 9.999.999.999.999,99 ) ,POR "
                                             "FAVOR VERIFIQUE O VALOR DIGITADO");
        QTest::newRow("valor acima da coluna") << 4 << acima;
        QTest::newRow("valor na moeda local acima da coluna") << 5 << acima;
        QTest::newRow("valor a baixar acima da coluna") << 6 << acima;
    }

    void recusaNaoGrava()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensagem);
        Lancamento l = receita("900,00", 3);
        if (caso == 0)
            l.pOPFI = 9;
        if (caso == 1)
            l.pOPFI = 999;
        if (caso == 2) {
            l.pagarAgora = true;
            l.cCTA.reset();
        }
        if (caso == 3)
            l.valor.reset();
        if (caso == 4)
            l.valor = Dinheiro::doBrasil(u"99.999.999.999.999,99");
        if (caso == 5) {
            l.valor = texto::kMaiorValorColuna;
            l.cMO = 2;
            l.CFMO = *texto::Taxa::doBrasil(u"1,0001");
        }
        if (caso == 6) {
            l.pagarAgora = true;
            l.pagamento = QDate(2024, 1, 10);
            l.valorPagar = texto::kMaiorValorColuna + Dinheiro::deCentavos(1);
        }
        const QStringList antes = contagens();
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            const db::Verificacao v = validarLancamento(c, l);
            QVERIFY(!v.ok);
            QCOMPARE(v.aviso->texto, mensagem);
        }
        const Conclusao r = concluir(l, sessao());
        QVERIFY(!r.gravada);
        QCOMPARE(r.aviso->texto, mensagem);
        QCOMPARE(contagens(), antes);
    }

    // A statement failing in the middle of a conclusion: the whole conclusion rolls back.
    void falhaNoMeioNaoDeixaLinha()
    {
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("DROP TRIGGER IF EXISTS falha_movimento"));
            c.executar(QStringLiteral("CREATE TRIGGER falha_movimento BEFORE INSERT ON FIN_CONTA_MOVE FOR EACH ROW "
                                      "BEGIN IF NEW.DOCUMENTO = 'FALHA' THEN "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'; END IF; END"));
        }
        Lancamento l = despesa("1.000,00", 3);
        l.pagarAgora = true;
        l.pagamento = QDate(2024, 1, 10);
        l.documento = QStringLiteral("FALHA");
        const QStringList antes = contagens();
        QVERIFY_THROWS_EXCEPTION(db::ErroBanco, concluir(l, sessao()));
        rodar(QStringLiteral("DROP TRIGGER IF EXISTS falha_movimento"));
        QCOMPARE(contagens(), antes);
    }

    // Receivable of process 35002: branch origin row before the header, invoice note after.
    void receitaFilialComNota()
    {
        Lancamento l = receita("2.500,00");
        l.PRC = 35002;
        l.PSE = 4280;
        l.IDmDF = 3;
        l.mDF = QStringLiteral("55");
        l.NR_DF = QStringLiteral("123");
        l.DT_DF = QDate(2024, 2, 5);
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QVERIFY(r.origem > 0);
        QCOMPARE(lista(QStringLiteral("SELECT vFILIAL, CFMO, IDmDF, NR_DF, DT_DF, mDFat, NR_NFFat, PSE, vOutras "
                                      "FROM fin_receita_arqlancamento_filial")),
                 QStringLiteral("2500.00|1.0000|3|123|2024-02-05|<null>|<null>|4280|<null>"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_CTRLE, nLRec FROM FIN_RECEITA")),
                 QStringLiteral("%1|%2").arg(r.origem).arg(r.nLRec));
        QCOMPARE(lista(QStringLiteral("SELECT nRecFilial, nr_receita FROM fin_receita_arqlancamento")),
                 QStringLiteral("%1|%2").arg(r.origem).arg(r.numero));
        QCOMPARE(lista(QStringLiteral("SELECT NR_RECEITA, mDFat, NR_NFFat, DT_NFFat FROM fin_receita_nffatura")),
                 QStringLiteral("%1|1|123|2024-02-05").arg(r.numero));
    }

    void receitaOutras()
    {
        Lancamento l = receita("80,00");
        l.PRC = 35002;
        l.PSE = 4289;
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT vOutras, vFILIAL, NR_DF FROM fin_receita_arqlancamento_filial")),
                 QStringLiteral("80.00|<null>|<null>"));
        QCOMPARE(um(QStringLiteral("SELECT NR_CTRLE FROM FIN_RECEITA")), QString::number(r.origem));
        QCOMPARE(contar(QStringLiteral("fin_receita_nffatura")), 0);
    }

    // An expense with a third party's service invoice: the accounting link after the bills, then the NFS-e.
    void despesaFiscalServico_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("servicos");
        QTest::newRow("nfse") << "99" << 1;
        QTest::newRow("nfe") << "55" << 0;
    }

    void despesaFiscalServico()
    {
        QFETCH(QString, modelo);
        QFETCH(int, servicos);
        Lancamento l = despesa("450,00");
        l.PRC = 35109;
        l.mDF = modelo;
        l.NR_DF = QStringLiteral("777");
        l.nAEF.reset();
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT nAEF, IDF_EM, IDmDF, NR_DF, DT_DF, NR_DESPESA, cRS FROM "
                                      "fiscal_contabil_arqlcdf")),
                 QStringLiteral("<null>|1|<null>|777|2024-01-10|%1|200").arg(r.numero));
        QCOMPARE(contar(QStringLiteral("fiscal_arqlf_nfseter_terceiro")), servicos);
        if (servicos)
            QCOMPARE(lista(QStringLiteral("SELECT NR_LCDF, NR_DESPESA, NR_NFSe, TLF, PSE, nLDesp FROM "
                                          "fiscal_arqlf_nfseter_terceiro")),
                     QStringLiteral("%1|%2|777|0|4210|<null>").arg(r.NR_LCDF).arg(r.numero));
    }

    // With the names of a screen's writers set for the save, a writer that fails
    // comes out under its name; the save rolls back whole.
    void escritorNomeado_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("escritor");
        const auto linha = [](const char *nome, const char *caso, const char *tabela, const char *evento, Escritor e) {
            QTest::newRow(nome) << caso << tabela << evento << static_cast<int>(e);
        };
        linha("registro", "despesa", "FIN_DESPESA_ARQLDESP", "INSERT", Escritor::RegistroDespesa);
        linha("despesa", "despesa", "FIN_DESPESA", "INSERT", Escritor::Despesa);
        linha("duplicata", "despesa", "FIN_DESPESA_DUPLICATA", "INSERT", Escritor::Duplicata);
        linha("vinculo contabil", "fiscal", "fiscal_contabil_arqlcdf", "INSERT", Escritor::VinculoContabil);
        linha("nfse", "fiscal", "fiscal_arqlf_nfseter_terceiro", "INSERT", Escritor::NfseTerceiro);
        linha("receita", "receita", "FIN_RECEITA", "INSERT", Escritor::Receita);
        linha("fatura", "receita", "FIN_RECEITA_FATURA", "INSERT", Escritor::Fatura);
        linha("deposito", "receita", "FIN_CONTA_MOVE_DEPO", "INSERT", Escritor::Deposito);
        linha("fatura baixada", "receita", "fin_receita_fatura_baixa", "INSERT", Escritor::FaturaBaixada);
        linha("movimento", "receita", "FIN_CONTA_MOVE", "INSERT", Escritor::Movimento);
        linha("origem filial", "filial", "fin_receita_arqlancamento_filial", "INSERT", Escritor::OrigemFilial);
        linha("registro da receita", "filial", "fin_receita_arqlancamento", "INSERT", Escritor::RegistroReceita);
        linha("nota da fatura", "filial", "fin_receita_nffatura", "INSERT", Escritor::NotaFatura);
        linha("ajuste do lote", "lote", "FIN_AJUSTE", "INSERT", Escritor::AjusteDuplicata);
        linha("ajuste na duplicata", "lote", "FIN_DESPESA_DUPLICATA", "UPDATE", Escritor::AjusteDuplicata);
        linha("ajuste ligado", "lote", "FIN_AJUSTE", "UPDATE", Escritor::Ajuste);
        linha("operacao do lote", "lote", "fin_conta_opcx", "INSERT", Escritor::Operacao);
        linha("saque do lote", "lote", "FIN_CONTA_MOVE_SAQUE", "INSERT", Escritor::Saque);
    }
    void escritorNomeado()
    {
        QFETCH(QString, caso);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, escritor);
        Lancamento l;
        if (caso == u"lote") {
            // One adjusted slip paid in a batch.
            const Conclusao aberta = concluirOk(despesa("300,00"));
            const qint32 b = aberta.titulos[0].numero;
            rodar(QStringLiteral("INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, vPAGO, vMulta, "
                                 "vJuros, vOutros, vAjuste, SIT_REG) VALUES (%1, 5, 312.50, 10.00, 2.50, NULL, 12.50, "
                                 "'E')")
                      .arg(b));
            l.natureza = Natureza::Despesa;
            l.PRC = processo::LoteBoletos;
            l.PSE = etapa::VariosBoletos;
            l.razaoSocialLote = QStringLiteral("Varios Boletos");
            l.cCTA = 1;
            l.nAEF = 4;
            l.dataLancamento = QDate(2024, 3, 1);
            l.lote = {{b, QDate(2024, 3, 10), QDate(2024, 3, 12), reais("312,50"), true}};
        } else if (caso == u"filial") {
            // A branch's revenue with its invoice note: origin row, origin record, note.
            l = receita("2.500,00");
            l.PRC = 35002;
            l.PSE = 4280;
            l.IDmDF = 3;
            l.mDF = QStringLiteral("55");
            l.NR_DF = QStringLiteral("123");
            l.DT_DF = QDate(2024, 2, 5);
        } else if (caso == u"receita") {
            l = receita("1.000,00");
            l.pagarAgora = true;
            l.pagamento = QDate(2024, 1, 20);
        } else {
            l = despesa("450,00");
            if (caso == u"fiscal") {
                l.PRC = 35109;
                l.mDF = QStringLiteral("99");
                l.NR_DF = QStringLiteral("777");
            }
        }
        std::map<Escritor, NomeDoEscritor> nomes;
        for (int e = 0; e <= static_cast<int>(Escritor::TituloDaBaixa); ++e)
            nomes[static_cast<Escritor>(e)] = {QStringLiteral("T-%1").arg(e), QStringLiteral("ESCRITOR_%1").arg(e)};
        const QStringList antes = contagens();
        std::optional<db::FalhaDoPasso> falha;
        {
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), tabela, evento);
            db::PassoDaGravacao passo(434);
            const NomesDosEscritores nomeados(passo, nomes);
            try {
                passo.salvar([&] { return concluir(l, sessao()); });
            } catch (const db::FalhaDoPasso &f) {
                falha = f;
            } catch (const db::ErroBanco &) {
            }
        }
        QVERIFY(falha);
        QCOMPARE(falha->etiqueta, QStringLiteral("T-%1").arg(escritor));
        QCOMPARE(falha->nome, QStringLiteral("ESCRITOR_%1").arg(escritor));
        QVERIFY(falha->mensagem().contains(QStringLiteral("falha de teste")));
        QCOMPARE(contagens(), antes);
        // Without names set, the same failure stays the caller's.
        QVERIFY(!NomesDosEscritores::atuais());
    }

    // The courtesy operation posts nothing of value.
    void cortesia()
    {
        Lancamento l = receita("700,00", 2);
        l.operacaoEscolhida = QStringLiteral("CORTESIA");
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(um(QStringLiteral("SELECT vReceita FROM FIN_RECEITA")), QStringLiteral("0.00"));
        QCOMPARE(lista(QStringLiteral("SELECT vFATURA FROM FIN_RECEITA_FATURA ORDER BY NR_FATURA")),
                 QStringLiteral("0.00;0.00"));
    }

    // The courtesy operation (9) reads no term for its bills: the first of several falls
    // due on the session date, the rest on the term's days; one bill on the typed date.
    void cortesiaVenceNaSessao_data()
    {
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<QString>("vencimentos");
        QTest::newRow("tres") << 3 << QStringLiteral("2024-01-10;2024-03-10;2024-04-09");
        QTest::newRow("uma") << 1 << QStringLiteral("2024-01-20");
    }

    void cortesiaVenceNaSessao()
    {
        QFETCH(int, parcelas);
        QFETCH(QString, vencimentos);
        Lancamento l = despesa("700,00", parcelas);
        l.OPFI = 9;
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT DT_VCTO FROM FIN_DESPESA_DUPLICATA ORDER BY NR_DUPLICATA")), vencimentos);
        QCOMPARE(um(QStringLiteral("SELECT SUM(vDUPLICATA) FROM FIN_DESPESA_DUPLICATA")), QStringLiteral("0.00"));
        // A courtesy line of a composite payment is due the same way.
        Lancamento linha = l;
        linha.valorTotal = reais("700,00");
        linha.valorPagar = reais("700,00");
        const LinhaConfirmada c = confirmarLinhaComposta(linha, sessao());
        QVERIFY(c.gravada);
        QCOMPARE(um(QStringLiteral("SELECT DT_VCTO FROM fin_pagamento_composto_arqreldados")),
                 vencimentos.left(10));
    }

    // A revenue keeps its document and remark as typed, blanks included; an expense
    // The payable's header and bills by the operation: "F" for operation 1, "A" for a
    // bank slip not of type 3 and its bills marked "S"; a transfer is booked as type 3
    // under statistics 1506; an expense of type 3 keeps no head office.
    void cabecalhoPelaOperacao_data()
    {
        QTest::addColumn<int>("opfi");
        QTest::addColumn<int>("tipoOpfi");
        QTest::addColumn<int>("tipoDespesa");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<QString>("pgb");
        QTest::newRow("operacao 1") << 1 << 1 << 1 << "1|10|50|F" << "N";
        QTest::newRow("boleto") << 3 << 1 << 1 << "1|10|50|A" << "S";
        QTest::newRow("boleto tipo 3") << 3 << 3 << 1 << "1|10|50|E" << "S";
        QTest::newRow("outra") << 12 << 1 << 1 << "1|10|50|E" << "N";
        QTest::newRow("transferencia") << 37 << 1 << 1 << "3|1506|50|E" << "N";
        QTest::newRow("tipo 3") << 12 << 1 << 3 << "3|10|<null>|E" << "N";
    }

    void cabecalhoPelaOperacao()
    {
        QFETCH(int, opfi);
        QFETCH(int, tipoOpfi);
        QFETCH(int, tipoDespesa);
        QFETCH(QString, cabecalho);
        QFETCH(QString, pgb);
        Lancamento l = despesa("90,00");
        l.OPFI = opfi;
        l.tOPFI = tipoOpfi;
        l.IDtRecDesp = tipoDespesa;
        l.CMZ = 50;
        QVERIFY(concluirOk(l).gravada);
        QCOMPARE(lista(QStringLiteral("SELECT IDtDespesa, CCSP, CMZ, SIT_DUPLI FROM FIN_DESPESA")), cabecalho);
        QCOMPARE(lista(QStringLiteral("SELECT CONCAT_WS('|', PGB, vDUPLICATA, DT_VCTO, DT_DUPLI, SIT_REG) "
                                      "FROM FIN_DESPESA_DUPLICATA")),
                 pgb + QStringLiteral("|90.00|2024-01-20|2024-01-20|E"));
    }

    // stores blanks alone as nothing. The account movement of either keeps them as typed.
    void textosEmBranco_data()
    {
        QTest::addColumn<bool>("ehReceita");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("receita") << true << QStringLiteral("   |   |   ");
        QTest::newRow("despesa") << false << QStringLiteral("<null>|<null>");
    }

    void textosEmBranco()
    {
        QFETCH(bool, ehReceita);
        QFETCH(QString, guardado);
        Lancamento l = ehReceita ? receita("50,00") : despesa("50,00");
        l.documento = QStringLiteral("   ");
        l.observacao = QStringLiteral("   ");
        l.pagarAgora = true;
        l.pagamento = l.vencimento;
        QVERIFY(concluirOk(l).gravada);
        QCOMPARE(lista(ehReceita ? QStringLiteral("SELECT A.DOCUMENTO, A.OBSERVACAO, F.OBSERVACAO FROM FIN_RECEITA A "
                                                  "JOIN FIN_RECEITA_FATURA F ON F.NR_RECEITA = A.NR_RECEITA")
                                 : QStringLiteral("SELECT DOCUMENTO, OBSERVACAO FROM FIN_DESPESA")),
                 guardado);
        QCOMPARE(lista(QStringLiteral("SELECT DOCUMENTO, OBSERVACAO FROM FIN_CONTA_MOVE")), QStringLiteral("   |   "));
    }

    // A batch of three open slips: one operation, one settlement each with its own status, the
    // adjustment of the slip paid with charges, and the TED fee of the one paid by transfer.
    void loteDeBoletos()
    {
        const Conclusao aberta = concluirOk(despesa("900,00", 3));
        QVERIFY(aberta.gravada);
        const qint32 a = aberta.titulos[0].numero, b = aberta.titulos[1].numero, c = aberta.titulos[2].numero;
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET OPFI = 37 WHERE NR_DUPLICATA = %1;"
                             "INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, vPAGO, vMulta, vJuros, "
                             "vOutros, vAjuste, SIT_REG) VALUES (%2, 5, 312.50, 10.00, 2.50, NULL, 12.50, 'E')")
                  .arg(c)
                  .arg(b));

        Lancamento l;
        l.natureza = Natureza::Despesa;
        l.PRC = processo::LoteBoletos;
        l.PSE = etapa::VariosBoletos;
        l.razaoSocialLote = QStringLiteral("Varios Boletos");
        l.cCTA = 1;
        l.nAEF = 4;
        l.dataLancamento = QDate(2024, 3, 1);
        l.lote = {{a, QDate(2024, 2, 9), QDate(2024, 2, 9), reais("300,00"), false},
                  {b, QDate(2024, 3, 10), QDate(2024, 3, 12), reais("312,50"), true},
                  {c, QDate(2024, 4, 9), QDate(2024, 4, 9), reais("300,00"), false}};
        const Conclusao r = concluirOk(l);
        QVERIFY(r.gravada);
        QCOMPARE(r.tarifas.size(), size_t(1));

        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), QStringLiteral("1"));
        QCOMPARE(lista(QStringLiteral(
                     "SELECT B.NR_DUPLICATA, B.vPAGO, B.CONTA, X.SPS, X.LANCAMENTO, M.vSAQUE, D.SPS, D.vAJUSTE "
                     "FROM fin_despesa_duplicata_baixa B JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                     "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = X.nBAIXA AND M.DOCUMENTO IS NULL "
                     "JOIN FIN_DESPESA_DUPLICATA D ON D.NR_DUPLICATA = B.NR_DUPLICATA "
                     "WHERE B.CONTA = 'PAGTO BOLETO' ORDER BY B.NR_DUPLICATA")),
                 QStringLiteral("%1|300.00|PAGTO BOLETO|943|Varios Boletos|300.00|943|<null>;"
                                "%2|312.50|PAGTO BOLETO|944|Varios Boletos|312.50|944|12.50;"
                                "%3|300.00|PAGTO BOLETO|943|Varios Boletos|300.00|943|<null>")
                     .arg(a)
                     .arg(b)
                     .arg(c));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(DISTINCT NR_OPCX) FROM fin_conta_opcx_baixa")), QStringLiteral("1"));
        QCOMPARE(lista(QStringLiteral("SELECT IDtAjuste, jAjuste, NR_FATURA, NR_DUPLICATA, vMulta, vJuros, vOutros, "
                                      "vAJUSTAR, vAJUSTADO FROM FIN_AJUSTE")),
                 QStringLiteral("1|0|<null>|%1|10.00|2.50|<null>|12.50|312.50").arg(b));

        // The TED fee: an expense of the account's owner, its bill born paid and the one settled.
        const qint32 fee = r.tarifas.front();
        QCOMPARE(lista(QStringLiteral("SELECT E.IDtDespesa, E.CCSP, E.IDtRS, E.CRS, E.vDESPESA, E.OPFI, E.CTRLE, "
                                      "E.NR_CTRLE, E.DOCUMENTO, E.SIT_DUPLI, E.SPS, E.nAEF, D.NR_PAR, D.vDUPLICATA, D.SPS, "
                                      "D.DT_PPGTO, D.PGB, D.DT_DUPLI "
                                      "FROM FIN_DESPESA_DUPLICATA D JOIN FIN_DESPESA E ON E.NR_DESPESA = D.NR_DESPESA "
                                      "WHERE D.NR_DUPLICATA = ?"),
                       {fee}),
                 QStringLiteral("3|1506|8|5|8.50|12|DUPLICATA|%1|TARIFA TED|F|944|4|001/001|8.50|944|2024-04-09|<null>|"
                                "<null>")
                     .arg(c));
        QCOMPARE(lista(QStringLiteral("SELECT B.vPAGO, B.CONTA, X.LANCAMENTO, X.NR_OPCX = (SELECT NR_OPCX FROM "
                                      "fin_conta_opcx), M.vSAQUE, M.OBSERVACAO, S.vSAQUE, S.SPS "
                                      "FROM fin_despesa_duplicata_baixa B JOIN fin_conta_opcx_baixa X ON "
                                      "X.nBAIXA = B.nBAIXA JOIN FIN_CONTA_MOVE M ON M.nBAIXA = X.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE WHERE B.NR_DUPLICATA = ?"),
                       {fee}),
                 QStringLiteral("8.50|TARIFA TED|TARIFA TED|1|8.50|TARIFA TED -NR DUPLICATA %1|8.50|999").arg(c));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE WHERE cCTA = 1")), QStringLiteral("921.00"));
    }

    // A batch naming a title already paid, unknown, or twice is refused whole.
    void loteRecusado_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("ja paga") << QStringLiteral("ja paga");
        QTest::newRow("desconhecida") << QStringLiteral("desconhecida");
        QTest::newRow("repetida") << QStringLiteral("repetida");
    }

    void loteRecusado()
    {
        QFETCH(QString, caso);
        const bool desconhecida = caso == u"desconhecida";
        const bool repetida = caso == u"repetida";
        const Conclusao aberta = concluirOk(despesa("600,00", 2));
        const qint32 a = aberta.titulos[0].numero;
        const qint32 b = desconhecida ? 999999 : aberta.titulos[1].numero;
        if (caso == u"ja paga")
            rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = 943 WHERE NR_DUPLICATA = %1").arg(b));
        Lancamento l;
        l.PRC = processo::LoteBoletos;
        l.cCTA = 1;
        l.lote = {{a, QDate(2024, 2, 9), QDate(2024, 2, 9), reais("300,00"), false},
                  {b, QDate(2024, 3, 10), QDate(2024, 3, 10), reais("300,00"), false}};
        if (repetida)
            l.lote.push_back({a, QDate(2024, 2, 9), QDate(2024, 2, 9), reais("300,00"), false});
        const QStringList antes = contagens();
        if (repetida) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            const db::Verificacao v = validarLancamento(c, l);
            QVERIFY(v.aviso);
            QCOMPARE(v.aviso->texto,
                     QStringLiteral("A DUPLICATA %1 FOI INFORMADA MAIS DE UMA VEZ NO LOTE ,NENHUM BOLETO DO LOTE FOI "
                                    "BAIXADO !")
                         .arg(a));
        }
        const Conclusao r = concluir(l, sessao());
        QVERIFY(!r.gravada);
        QString esperado;
        if (desconhecida)
            esperado = QStringLiteral("A DUPLICATA 999999 NÃO FOI LOCALIZADA ,NENHUM BOLETO DO LOTE FOI BAIXADO !");
        else if (repetida)
            esperado = QStringLiteral("A DUPLICATA %1 FOI INFORMADA MAIS DE UMA VEZ NO LOTE ,NENHUM BOLETO DO LOTE FOI "
                                      "BAIXADO !")
                           .arg(a);
        else
            esperado = QStringLiteral("A DUPLICATA %1 NÃO ESTA EM ABERTO ,NENHUM BOLETO DO LOTE FOI BAIXADO !").arg(b);
        QCOMPARE(r.aviso->texto, esperado);
        QCOMPARE(contagens(), antes);
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"), {a}),
                 QStringLiteral("730"));
    }

    // A batch closed with "Encerrar" after its money was given in composite lines: 400,00
    // in cash, 200,00 from the account in two instalments. Each slip keeps its one
    // settlement and settled bill; the money leaves once, line by line, towards the slips
    // in order, so each slip's movements add up to what it was paid; no TED fee.
    void loteEncerradoComLinhas()
    {
        const Conclusao aberta = concluirOk(despesa("600,00", 2));
        QVERIFY(aberta.gravada);
        const qint32 a = aberta.titulos[0].numero, b = aberta.titulos[1].numero;
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET OPFI = 37 WHERE NR_DUPLICATA = %1").arg(b));
        Lancamento l;
        l.natureza = Natureza::Despesa;
        l.PRC = processo::LoteBoletos;
        l.PSE = etapa::VariosBoletos;
        l.razaoSocialLote = QStringLiteral("Varios Boletos");
        l.cCTA = 1;
        l.nAEF = 4;
        l.valor = reais("600,00");
        l.valorTotal = reais("600,00");
        l.cMO = 1;
        l.CFMO = Taxa::deInteiro(1);
        l.dataLancamento = QDate(2024, 3, 1);
        l.vencimento = QDate(2024, 3, 10);
        l.pagamento = QDate(2024, 3, 10);
        l.lote = {{a, QDate(2024, 2, 9), QDate(2024, 2, 9), reais("300,00"), false},
                  {b, QDate(2024, 3, 10), QDate(2024, 3, 12), reais("300,00"), false}};

        Lancamento linha1 = l;
        linha1.tOPFI = 1;
        linha1.fOPFI = 1;
        linha1.OPFI = 12;
        linha1.TPAR = 1;
        linha1.valorPagar = reais("400,00");
        linha1.valorPago = reais("400,00");
        linha1.pagarAgora = true;
        linha1.pagamento = QDate(2024, 3, 11);
        linha1.documento = QStringLiteral("DINHEIRO");
        const LinhaConfirmada c1 = confirmarLinhaComposta(linha1, sessao());
        QVERIFY(c1.gravada);
        Lancamento linha2 = linha1;
        linha2.nPagCp = c1.nPagCp;
        linha2.OPFI = 3;
        linha2.TPAR = 2;
        linha2.pOPFI = 8;
        linha2.valorPagar = reais("200,00");
        linha2.valorPago = reais("200,00");
        linha2.documento = QStringLiteral("CONTA");
        const LinhaConfirmada c2 = confirmarLinhaComposta(linha2, sessao());
        QVERIFY(c2.gravada);
        QVERIFY(c2.completo());

        l.nPagCp = c1.nPagCp;
        const Conclusao r = concluirOk(l, Botao::Encerrar);
        QVERIFY(r.gravada);
        QCOMPARE(r.titulos.size(), size_t(2));
        QVERIFY(r.tarifas.empty());

        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 1);
        QCOMPARE(lista(QStringLiteral("SELECT B.NR_DUPLICATA, B.vPAGO, B.CONTA, X.SPS, D.SPS "
                                      "FROM fin_despesa_duplicata_baixa B JOIN fin_conta_opcx_baixa X ON "
                                      "X.nBAIXA = B.nBAIXA JOIN FIN_DESPESA_DUPLICATA D ON D.NR_DUPLICATA = "
                                      "B.NR_DUPLICATA ORDER BY B.NR_DUPLICATA")),
                 QStringLiteral("%1|300.00|PAGTO BOLETO|943|943;%2|300.00|PAGTO BOLETO|944|944").arg(a).arg(b));
        QCOMPARE(lista(QStringLiteral("SELECT B.NR_DUPLICATA, M.vSAQUE, S.vSAQUE, M.OPFI, M.DOCUMENTO, M.DT_MOVE, "
                                      "M.cCTA FROM FIN_CONTA_MOVE M JOIN fin_despesa_duplicata_baixa B ON "
                                      "B.nBAIXA = M.nBAIXA JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
                                      "ORDER BY M.NR_MOVE")),
                 QStringLiteral("%1|300.00|300.00|12|DINHEIRO|2024-03-11|1;"
                                "%2|100.00|100.00|12|DINHEIRO|2024-03-11|1;"
                                "%2|100.00|100.00|3|CONTA|2024-03-11|1;"
                                "%2|100.00|100.00|3|CONTA|2024-03-11|1")
                     .arg(a)
                     .arg(b));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE")), QStringLiteral("600.00"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA WHERE DOCUMENTO = 'TARIFA TED'")),
                 QStringLiteral("0"));
        // The composite lines post no bill of their own.
        QCOMPARE(contar(QStringLiteral("FIN_DESPESA_DUPLICATA")), 2);
    }

    // The money the settled lines move is the money the slips are booked as paid. A
    // slip staged with its fine (310,00 of a 300,00 bill), one staged with a discount
    // (290,00), or a line left unsettled would settle more or less than leaves the
    // account: the batch is refused and nothing is written.
    void loteEncerradoComLinhasQueNaoCobrem_data()
    {
        QTest::addColumn<QString>("pagoA");
        QTest::addColumn<bool>("segundaBaixada");
        QTest::addColumn<QString>("aviso");
        const QString aberto =
            QStringLiteral("O PAGAMENTO COMPOSTO AINDA TEM VALOR EM ABERTO ,INFORME AS OPERAÇÕES QUE FALTAM !");
        QTest::newRow("slip with its fine") << QStringLiteral("310,00") << true << aberto;
        QTest::newRow("slip with a discount")
            << QStringLiteral("290,00") << true << QStringLiteral("O Valor Dado 600 E Maior Que o Valor Em Aberto 590");
        QTest::newRow("line left unsettled") << QStringLiteral("300,00") << false << aberto;
    }

    void loteEncerradoComLinhasQueNaoCobrem()
    {
        QFETCH(QString, pagoA);
        QFETCH(bool, segundaBaixada);
        QFETCH(QString, aviso);
        const Conclusao aberta = concluirOk(despesa("600,00", 2));
        const qint32 a = aberta.titulos[0].numero, b = aberta.titulos[1].numero;
        Lancamento l;
        l.natureza = Natureza::Despesa;
        l.PRC = processo::LoteBoletos;
        l.PSE = etapa::VariosBoletos;
        l.razaoSocialLote = QStringLiteral("Varios Boletos");
        l.cCTA = 1;
        l.nAEF = 4;
        // A total of the bills' own, not of what the slips are staged to be paid.
        l.valor = reais("600,00");
        l.valorTotal = reais("600,00");
        l.cMO = 1;
        l.CFMO = Taxa::deInteiro(1);
        l.dataLancamento = QDate(2024, 3, 1);
        l.vencimento = QDate(2024, 3, 10);
        l.pagamento = QDate(2024, 3, 10);
        l.lote = {{a, QDate(2024, 2, 9), QDate(2024, 2, 9), reais(pagoA.toUtf8().constData()), false},
                  {b, QDate(2024, 3, 10), QDate(2024, 3, 10), reais("300,00"), false}};

        Lancamento linha1 = l;
        linha1.tOPFI = 1;
        linha1.fOPFI = 1;
        linha1.OPFI = 12;
        linha1.TPAR = 1;
        linha1.valorPagar = reais("400,00");
        linha1.valorPago = reais("400,00");
        linha1.pagarAgora = true;
        linha1.documento = QStringLiteral("DINHEIRO");
        const LinhaConfirmada c1 = confirmarLinhaComposta(linha1, sessao());
        QVERIFY(c1.gravada);
        Lancamento linha2 = linha1;
        linha2.nPagCp = c1.nPagCp;
        linha2.valorPagar = reais("200,00");
        linha2.valorPago = reais("200,00");
        linha2.pagarAgora = segundaBaixada;
        const LinhaConfirmada c2 = confirmarLinhaComposta(linha2, sessao());
        QVERIFY(c2.completo());

        l.nPagCp = c1.nPagCp;
        const Conclusao r = concluir(l, sessao(), Botao::Encerrar);
        QVERIFY(!r.gravada);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, aviso);
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 0);
        QCOMPARE(contar(QStringLiteral("fin_despesa_duplicata_baixa")), 0);
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE")), 0);
        QCOMPARE(lista(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA ORDER BY NR_DUPLICATA")),
                 QStringLiteral("730;730"));
    }

    // Composite payment: 100,00 now in cash, 200,00 in two slips later; "Encerrar" posts each
    // line once, under one operation, its bills valued from the line.
    void pagamentoComposto()
    {
        Lancamento l = despesa("300,00");
        l.valorTotal = reais("300,00");

        Lancamento linha1 = l;
        linha1.valorPagar = reais("100,00");
        linha1.pagarAgora = true;
        linha1.valorDado = reais("120,00");
        linha1.valorPago = reais("100,00");
        linha1.pagamento = QDate(2024, 1, 10);
        linha1.vencimento = QDate(2024, 1, 10);
        linha1.documento = QStringLiteral("DINHEIRO");
        const LinhaConfirmada c1 = confirmarLinhaComposta(linha1, sessao());
        QVERIFY(c1.gravada);
        QCOMPARE(c1.item, 1);
        QCOMPARE(c1.aberto.formatar(), QStringLiteral("200,00"));

        Lancamento excesso = l;
        excesso.nPagCp = c1.nPagCp;
        excesso.valorPagar = reais("250,00");
        const LinhaConfirmada recusada = confirmarLinhaComposta(excesso, sessao());
        QVERIFY(!recusada.gravada);
        QCOMPARE(recusada.aviso->texto, QStringLiteral("O Valor Dado 250 E Maior Que o Valor Em Aberto 200"));

        Lancamento linha2 = l;
        linha2.nPagCp = c1.nPagCp;
        linha2.valorPagar = reais("200,00");
        linha2.OPFI = 3;
        linha2.fOPFI = 2;
        linha2.TPAR = 2;
        linha2.pOPFI = 8;
        // The line records the status the screen holds then (none before a conclusion computed one).
        linha2.SPSTela = 730;
        const LinhaConfirmada c2 = confirmarLinhaComposta(linha2, sessao());
        QVERIFY(c2.gravada);
        QCOMPARE(c2.item, 2);
        QVERIFY(c2.completo());
        QCOMPARE(lista(QStringLiteral("SELECT item, opfi, tPar, vDado, vPago, vLancado, vAberto, BAIXAR, SPS FROM "
                                      "fin_pagamento_composto_arqreldados ORDER BY item")),
                 QStringLiteral("1|12|1|120.00|100.00|100.00|200.00|S|<null>;2|3|2|200.00|200.00|300.00|0.00|N|730"));

        Lancamento encerrar = l;
        encerrar.nPagCp = c1.nPagCp;
        encerrar.pagamento = QDate(2024, 1, 10);
        const Conclusao r = concluirOk(encerrar, Botao::Encerrar);
        QVERIFY(r.gravada);
        QCOMPARE(r.SPS, 730);
        QCOMPARE(lista(QStringLiteral("SELECT NR_PAR, vDUPLICATA, OPFI, PGB, DT_VCTO, SPS FROM FIN_DESPESA_DUPLICATA "
                                      "ORDER BY NR_DUPLICATA")),
                 QStringLiteral("001/001|100.00|12|N|2024-01-10|943;"
                                "001/002|100.00|3|S|2024-02-09|730;"
                                "002/002|100.00|3|S|2024-03-10|730"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vDUPLICATA) FROM FIN_DESPESA_DUPLICATA")), QStringLiteral("300.00"));
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 1);
        QCOMPARE(lista(QStringLiteral("SELECT M.vSAQUE, M.DOCUMENTO FROM FIN_CONTA_MOVE M")),
                 QStringLiteral("100.00|DINHEIRO"));
    }

    // What one payable of six instalments paid now costs the server, counted by the
    // server on the conclusion's own connection once its statements are prepared:
    // a change that adds round trips shows here. The rows are those of the
    // instalments of despesaPagaAgoraEmTres, six times.
    void comandosPorDespesaPagaAgora()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const auto comandos = [&] {
            return c.valor(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                          "WHERE VARIABLE_NAME = 'QUESTIONS'"))
                .value_or(QString())
                .toLongLong();
        };
        Lancamento l = despesa("6.000,05", 6);
        l.pagarAgora = true;
        l.pagamento = QDate(2024, 1, 20);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(concluir(c, l, sessao()).gravada);
            comandos();
        }
        const qint64 primeira = comandos();
        const qint64 leitura = comandos() - primeira;
        const qint64 antes = comandos();
        const Conclusao r = concluir(c, l, sessao());
        const qint64 gastos = comandos() - antes - leitura;
        QVERIFY(r.gravada);
        QCOMPARE(r.titulos.size(), size_t(6));
        qInfo("%lld statements for one payable of six instalments paid now", gastos);
        QVERIFY2(gastos <= 45, qPrintable(QString::number(gastos)));

        QCOMPARE(lista(QStringLiteral("SELECT D.NR_PAR, D.vDUPLICATA, B.vPAGO, X.nBAIXA = B.nBAIXA, M.vSAQUE, S.vSAQUE "
                                      "FROM FIN_DESPESA_DUPLICATA D "
                                      "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                                      "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = X.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
                                      "WHERE D.NR_DESPESA = ? ORDER BY D.NR_DUPLICATA"),
                       {r.numero}),
                 QStringLiteral("001/006|1000.01|1000.01|1|1000.01|1000.01;002/006|1000.01|1000.01|1|1000.01|1000.01;"
                                "003/006|1000.01|1000.01|1|1000.01|1000.01;004/006|1000.01|1000.01|1|1000.01|1000.01;"
                                "005/006|1000.01|1000.01|1|1000.01|1000.01;006/006|1000.00|1000.00|1|1000.00|1000.00"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(DISTINCT X.NR_OPCX) FROM fin_conta_opcx_baixa X "
                                   "JOIN fin_despesa_duplicata_baixa B ON B.nBAIXA = X.nBAIXA "
                                   "JOIN FIN_DESPESA_DUPLICATA D ON D.NR_DUPLICATA = B.NR_DUPLICATA WHERE D.NR_DESPESA = ?"),
                    {r.numero}),
                 QStringLiteral("6"));
    }

    // A line of several instalments whose term is not in the catalogue falls due on
    // the session date.
    void compostoVencimentoSemPrazo_data()
    {
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("vencimento");
        QTest::newRow("prazo desconhecido") << QStringLiteral("PRAZO QUE NAO EXISTE") << QStringLiteral("2024-01-10");
        QTest::newRow("sem prazo") << QString() << QStringLiteral("2024-01-10");
    }

    void compostoVencimentoSemPrazo()
    {
        QFETCH(QString, prazo);
        QFETCH(QString, vencimento);
        Lancamento l = despesa("300,00");
        l.valorTotal = reais("300,00");
        l.valorPagar = reais("100,00");
        l.OPFI = 3;
        l.fOPFI = 2;
        l.TPAR = 2;
        l.pOPFI = {};
        l.prazo = prazo;
        QVERIFY(confirmarLinhaComposta(l, sessao()).gravada);
        QCOMPARE(lista(QStringLiteral("SELECT DT_VCTO FROM fin_pagamento_composto_arqreldados")), vencimento);
    }

    // A settled composite line is paid on the date the screen holds when "Encerrar" is
    // clicked, not the one it held when the line was given.
    void compostoPagoNaDataDaTela()
    {
        Lancamento l = despesa("300,00");
        l.valorTotal = reais("300,00");
        l.valorPagar = reais("300,00");
        l.valorPago = reais("300,00");
        l.pagarAgora = true;
        l.pagamento = QDate(2024, 1, 10);
        l.documento = QStringLiteral("DINHEIRO");
        const LinhaConfirmada c = confirmarLinhaComposta(l, sessao());
        QVERIFY(c.gravada);
        QVERIFY(c.completo());

        Lancamento encerrar = despesa("300,00");
        encerrar.valorTotal = reais("300,00");
        encerrar.nPagCp = c.nPagCp;
        encerrar.pagamento = QDate(2024, 1, 15);
        const Conclusao r = concluirOk(encerrar, Botao::Encerrar);
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT B.DT_PAGO, M.DT_MOVE, M.vSAQUE FROM fin_despesa_duplicata_baixa B "
                                      "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA")),
                 QStringLiteral("2024-01-15|2024-01-15|300.00"));
    }

    // "Encerrar" while part of the amount is still open is refused.
    void compostoAbertoRecusado()
    {
        Lancamento l = despesa("300,00");
        l.valorTotal = reais("300,00");
        l.valorPagar = reais("100,00");
        const LinhaConfirmada c1 = confirmarLinhaComposta(l, sessao());
        QVERIFY(c1.gravada);
        l.nPagCp = c1.nPagCp;
        const Conclusao r = concluir(l, sessao(), Botao::Encerrar);
        QVERIFY(!r.gravada);
        QCOMPARE(r.aviso->texto,
                 QStringLiteral("O PAGAMENTO COMPOSTO AINDA TEM VALOR EM ABERTO ,INFORME AS OPERAÇÕES QUE FALTAM !"));
        QCOMPARE(contar(QStringLiteral("FIN_DESPESA")), 0);
    }

    // 300,00 paid by 200,00 in cash now and 100,00 as a courtesy, in either order. The
    // courtesy line counts what it covers, so the lines add up to the posting and it
    // closes; its bill is worth nothing and only the cash leaves the account. The header
    // keeps the posting's amount whichever line was confirmed last.
    void compostoComCortesia_data()
    {
        QTest::addColumn<bool>("cortesiaPorUltimo");
        QTest::newRow("cortesia por último") << true;
        QTest::newRow("cortesia primeiro") << false;
    }

    void compostoComCortesia()
    {
        QFETCH(bool, cortesiaPorUltimo);
        Lancamento l = despesa("300,00");
        l.valorTotal = reais("300,00");

        Lancamento dinheiro = l;
        dinheiro.valorPagar = reais("200,00");
        dinheiro.pagarAgora = true;
        dinheiro.valorDado = reais("200,00");
        dinheiro.valorPago = reais("200,00");
        dinheiro.pagamento = QDate(2024, 1, 10);
        dinheiro.vencimento = QDate(2024, 1, 10);
        Lancamento cortesia = l;
        cortesia.OPFI = 9;
        cortesia.valorPagar = reais("100,00");

        Lancamento primeira = cortesiaPorUltimo ? dinheiro : cortesia;
        Lancamento segunda = cortesiaPorUltimo ? cortesia : dinheiro;
        const LinhaConfirmada c1 = confirmarLinhaComposta(primeira, sessao());
        QVERIFY(c1.gravada);
        QCOMPARE(c1.aberto.formatar(), cortesiaPorUltimo ? QStringLiteral("100,00") : QStringLiteral("200,00"));
        segunda.nPagCp = c1.nPagCp;
        const LinhaConfirmada c2 = confirmarLinhaComposta(segunda, sessao());
        QVERIFY(c2.gravada);
        QVERIFY(c2.completo());
        QCOMPARE(um(QStringLiteral("SELECT SUM(vPago) FROM fin_pagamento_composto_arqreldados")),
                 QStringLiteral("300.00"));
        QCOMPARE(lista(QStringLiteral("SELECT opfi, vDado, vPago, vLancado, vAberto, BAIXAR FROM "
                                      "fin_pagamento_composto_arqreldados ORDER BY item")),
                 cortesiaPorUltimo ? QStringLiteral("12|200.00|200.00|200.00|100.00|S;9|100.00|100.00|300.00|0.00|N")
                                   : QStringLiteral("9|100.00|100.00|100.00|200.00|N;12|200.00|200.00|300.00|0.00|S"));

        // "Encerrar" with the operation of the last line still chosen on the screen.
        Lancamento encerrar = l;
        encerrar.OPFI = segunda.OPFI;
        encerrar.nPagCp = c1.nPagCp;
        encerrar.pagamento = QDate(2024, 1, 10);
        const Conclusao r = concluirOk(encerrar, Botao::Encerrar);
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT vTotLDesp FROM FIN_DESPESA_ARQLDESP")), QStringLiteral("300.00"));
        QCOMPARE(lista(QStringLiteral("SELECT vOrig, vDESPESA, vPag FROM FIN_DESPESA")),
                 QStringLiteral("300.00|300.00|300.00"));
        QCOMPARE(lista(QStringLiteral("SELECT OPFI, vDUPLICATA, SPS FROM FIN_DESPESA_DUPLICATA ORDER BY NR_DUPLICATA")),
                 cortesiaPorUltimo ? QStringLiteral("12|200.00|943;9|0.00|730")
                                   : QStringLiteral("9|0.00|730;12|200.00|943"));
        QCOMPARE(lista(QStringLiteral("SELECT vPAGO FROM fin_despesa_duplicata_baixa")), QStringLiteral("200.00"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE")), QStringLiteral("200.00"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM fin_conta_move_saque")), QStringLiteral("200.00"));
    }

    // A posting being saved holds its term shared until it commits: another
    // workstation's delete of the term, which locks the row for update, waits
    // for it (here: gives up after a second) and then finds the posting.
    void lancamentoSeguraOPrazo_data()
    {
        QTest::addColumn<bool>("receber");
        QTest::addColumn<bool>("pelaChave");
        QTest::newRow("payable, term by key") << false << true;
        QTest::newRow("payable, term by name") << false << false;
        QTest::newRow("receivable, term by key") << true << true;
        QTest::newRow("receivable, term by name") << true << false;
    }
    void lancamentoSeguraOPrazo()
    {
        QFETCH(bool, receber);
        QFETCH(bool, pelaChave);
        Lancamento l = receber ? receita("300,00", 3) : despesa("300,00", 3);
        if (!pelaChave) {
            l.pOPFI.reset();
            l.prazo = QStringLiteral("PARCELADO 3 VEZ-30/60/90 DIAS");
        }
        db::Conexao estacao = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        outra.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        {
            db::Transacao salvando(estacao);
            QVERIFY(concluir(estacao, l, sessao()).gravada);
            db::Transacao excluindo(outra);
            int erro = 0;
            try {
                outra.consultar(QStringLiteral("SELECT pOpfi FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi = 7 FOR UPDATE"));
            } catch (const db::ErroBanco &e) {
                erro = e.codigoNativo();
            }
            QCOMPARE(erro, 1205);
        }
        outra.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT"));
    }
};

ARV_TEST_MAIN(tst_Motor)
#include "tst_motor.moc"
