// The demo company as the loader builds it keeps the money rules the program keeps:
// headers carry their value and the status they were concluded with, titles their
// status and original value, and instalments add up to their header; no instalment is
// without its header, a paid title has its whole settlement chain and a settled one
// stands paid, every settlement settles one title of its own side and kind, a title is
// settled once, a movement stays on its operation's account, every settlement, deposit
// and withdrawal carries its status (a deposit the one of what it belongs to) and a
// kind its type table knows, the vault holds what its balance says, the
// nature-of-operation catalogue holds one row per code, and a received document is
// its issuer's exit. Each rule runs over every demo row, and names the rows that
// break it.
#include "teste_main.h"

#include "core/db/conexao.h"
#include "modelo_teste.h"
#include "tools/carga_banco.h"

#include <algorithm>

using namespace arv;
using namespace Qt::StringLiterals;

namespace {

// Live rows only: a row the demo marks removed ("X") keeps no rule.
const QString kReceitaViva = u"R.SIT_REG <> 'X'"_s;

// The live settled-title rows of settlement X, of both sides.
const QString kTitulosDaBaixa =
    u"((SELECT COUNT(*) FROM fin_receita_fatura_baixa B WHERE B.nBAIXA = X.nBAIXA AND B.SIT_REG <> 'X') + "
    "(SELECT COUNT(*) FROM fin_despesa_duplicata_baixa B WHERE B.nBAIXA = X.nBAIXA AND B.SIT_REG <> 'X'))"_s;

// The settled-title rows of a title, with their settlement, operation, movement and its
// deposit or withdrawal all in place; the sum of what they paid.
QString pagoPelaCadeia(const QString &baixados, const QString &coluna, const QString &chave,
                       const QString &detalhe, const QString &nDetalhe, const QString &vDetalhe)
{
    return u"(SELECT SUM(B.vPAGO) FROM "_s + baixados
        + u" B JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA AND X.SPS IS NOT NULL "
          "JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX "
          "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = X.nBAIXA "
          "JOIN "_s
        + detalhe + u" P ON P."_s + nDetalhe + u" = M."_s + nDetalhe + u" AND P.SPS IS NOT NULL AND P."_s + vDetalhe
        + u" = M."_s + vDetalhe + u" WHERE B.SIT_REG <> 'X' AND B."_s + coluna + u" = T."_s + chave + u')';
}

} // namespace

class tst_DemoRegras : public QObject {
    Q_OBJECT

    // The executable's own database, which holds the schema and seed as the loader
    // built them into the templates: the loader adds the demo files alone.
    QString banco() const { return teste::BancoTeste::atual().nomeBanco(u"arventis"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        const auto arquivos = carga::arquivos(teste::pastaDb(), u"arventis"_s, true);
        const auto demo = std::count_if(arquivos.cbegin(), arquivos.cend(),
                                        [](const carga::Arquivo &a) { return a.parte == carga::Parte::Demo; });
        carga::Carga c(teste::servidorTeste());
        QCOMPARE(c.atualizar(banco(), u"arventis"_s, arquivos), int(demo));
    }

    // Each rule is a query of the rows that break it: none may come back. The demo has
    // rows of every kind the rules speak of, so no rule holds for want of rows.
    void regras_data()
    {
        QTest::addColumn<QString>("existem");
        QTest::addColumn<QString>("quebras");

        QTest::newRow("receita com valor")
            << u"SELECT COUNT(*) FROM FIN_RECEITA R WHERE "_s + kReceitaViva
            << u"SELECT R.NR_RECEITA FROM FIN_RECEITA R WHERE "_s + kReceitaViva
                   + u" AND (R.vOrig IS NULL OR R.vReceita IS NULL)"_s;
        QTest::newRow("despesa com valor")
            << u"SELECT COUNT(*) FROM FIN_DESPESA WHERE SIT_REG <> 'X'"_s
            << u"SELECT NR_DESPESA FROM FIN_DESPESA WHERE SIT_REG <> 'X' AND (vOrig IS NULL OR vDESPESA IS NULL)"_s;
        // A posting keeps the status it was concluded with: open (790, 730) or paid at
        // once on or off the due date (940, 941; 943, 944). The later steps (forecast,
        // confirmation, protest, settlement) move its titles, never the posting.
        QTest::newRow("receita com status de lancamento")
            << u"SELECT COUNT(*) FROM FIN_RECEITA R WHERE "_s + kReceitaViva
            << u"SELECT R.NR_RECEITA FROM FIN_RECEITA R WHERE "_s + kReceitaViva
                   + u" AND (R.SPS IS NULL OR R.SPS NOT IN (790, 940, 941))"_s;
        QTest::newRow("despesa com status de lancamento")
            << u"SELECT COUNT(*) FROM FIN_DESPESA WHERE SIT_REG <> 'X'"_s
            << u"SELECT NR_DESPESA FROM FIN_DESPESA WHERE SIT_REG <> 'X' AND (SPS IS NULL OR SPS NOT IN (730, 943, 944))"_s;
        // Every title is written with its status and the value it was posted with.
        QTest::newRow("fatura com status e valor original")
            << u"SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE SIT_REG <> 'X'"_s
            << u"SELECT NR_FATURA FROM FIN_RECEITA_FATURA WHERE SIT_REG <> 'X' AND "
               "(SPS IS NULL OR vOrig IS NULL OR vFATURA IS NULL)"_s;
        QTest::newRow("duplicata com status e valor original")
            << u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE SIT_REG <> 'X'"_s
            << u"SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA WHERE SIT_REG <> 'X' AND "
               "(SPS IS NULL OR vOrig IS NULL OR vDUPLICATA IS NULL)"_s;
        // A settled title stands paid, on or off its due date.
        QTest::newRow("fatura baixada recebida")
            << u"SELECT COUNT(*) FROM fin_receita_fatura_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT F.NR_FATURA FROM FIN_RECEITA_FATURA F WHERE F.SIT_REG <> 'X' AND "
               "(F.SPS IS NULL OR F.SPS NOT IN (940, 941)) AND EXISTS (SELECT 1 FROM fin_receita_fatura_baixa B "
               "WHERE B.NR_FATURA = F.NR_FATURA AND B.SIT_REG <> 'X')"_s;
        QTest::newRow("duplicata baixada paga")
            << u"SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D WHERE D.SIT_REG <> 'X' AND "
               "(D.SPS IS NULL OR D.SPS NOT IN (943, 944)) AND EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa B "
               "WHERE B.NR_DUPLICATA = D.NR_DUPLICATA AND B.SIT_REG <> 'X')"_s;
        QTest::newRow("fatura com sua receita")
            << u"SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE SIT_REG <> 'X'"_s
            << u"SELECT F.NR_FATURA FROM FIN_RECEITA_FATURA F LEFT JOIN FIN_RECEITA R ON R.NR_RECEITA = F.NR_RECEITA "
               "AND R.SIT_REG <> 'X' WHERE F.SIT_REG <> 'X' AND R.NR_RECEITA IS NULL"_s;
        QTest::newRow("duplicata com sua despesa")
            << u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE SIT_REG <> 'X'"_s
            << u"SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D LEFT JOIN FIN_DESPESA C ON "
               "C.NR_DESPESA = D.NR_DESPESA AND C.SIT_REG <> 'X' WHERE D.SIT_REG <> 'X' AND C.NR_DESPESA IS NULL"_s;
        QTest::newRow("faturas somam a receita")
            << u"SELECT COUNT(*) FROM FIN_RECEITA R WHERE "_s + kReceitaViva
            << u"SELECT R.NR_RECEITA FROM FIN_RECEITA R LEFT JOIN FIN_RECEITA_FATURA F ON F.NR_RECEITA = R.NR_RECEITA "
               "AND F.SIT_REG <> 'X' WHERE "_s
                   + kReceitaViva
                   + u" GROUP BY R.NR_RECEITA, R.vReceita "
                     "HAVING SUM(F.vFATURA) IS NULL OR SUM(F.vFATURA) <> R.vReceita"_s;
        QTest::newRow("duplicatas somam a despesa")
            << u"SELECT COUNT(*) FROM FIN_DESPESA WHERE SIT_REG <> 'X'"_s
            << u"SELECT C.NR_DESPESA FROM FIN_DESPESA C LEFT JOIN FIN_DESPESA_DUPLICATA D ON "
               "D.NR_DESPESA = C.NR_DESPESA AND D.SIT_REG <> 'X' WHERE C.SIT_REG <> 'X' "
               "GROUP BY C.NR_DESPESA, C.vDESPESA "
               "HAVING SUM(D.vDUPLICATA) IS NULL OR SUM(D.vDUPLICATA) <> C.vDESPESA"_s;
        QTest::newRow("fatura recebida com sua baixa")
            << u"SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE SIT_REG <> 'X' AND SPS IN (940, 941)"_s
            << u"SELECT T.NR_FATURA FROM FIN_RECEITA_FATURA T WHERE T.SIT_REG <> 'X' AND T.SPS IN (940, 941) AND "_s
                   + u"COALESCE("_s
                   + pagoPelaCadeia(u"fin_receita_fatura_baixa"_s, u"NR_FATURA"_s, u"NR_FATURA"_s,
                                    u"FIN_CONTA_MOVE_DEPO"_s, u"nDEPO"_s, u"vDEPO"_s)
                   + u", -1) <> T.vFATURA"_s;
        QTest::newRow("duplicata paga com sua baixa")
            << u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE SIT_REG <> 'X' AND SPS IN (943, 944)"_s
            << u"SELECT T.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA T WHERE T.SIT_REG <> 'X' AND T.SPS IN (943, 944) "
               "AND COALESCE("_s
                   + pagoPelaCadeia(u"fin_despesa_duplicata_baixa"_s, u"NR_DUPLICATA"_s, u"NR_DUPLICATA"_s,
                                    u"FIN_CONTA_MOVE_SAQUE"_s, u"nSAQUE"_s, u"vSAQUE"_s)
                   + u", -1) <> T.vDUPLICATA"_s;
        QTest::newRow("titulos da baixa existem")
            << u"SELECT COUNT(*) FROM fin_conta_opcx_baixa_ARQDADOS WHERE SIT_REG <> 'X'"_s
            << u"SELECT A.IDarqdados FROM fin_conta_opcx_baixa_ARQDADOS A WHERE A.SIT_REG <> 'X' AND ("
               "(A.NR_DUPLICATA IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FIN_DESPESA_DUPLICATA D "
               "WHERE D.NR_DUPLICATA = A.NR_DUPLICATA)) OR "
               "(A.NR_FATURA IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FIN_RECEITA_FATURA F "
               "WHERE F.NR_FATURA = A.NR_FATURA)))"_s;
        QTest::newRow("baixa de titulo com seu movimento")
            << u"SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT X.nBAIXA FROM fin_conta_opcx_baixa X WHERE X.SIT_REG <> 'X' AND ("
               "EXISTS (SELECT 1 FROM fin_receita_fatura_baixa B WHERE B.nBAIXA = X.nBAIXA) OR "
               "EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa B WHERE B.nBAIXA = X.nBAIXA) OR "
               "EXISTS (SELECT 1 FROM fin_conta_opcx_baixa_ARQDADOS B WHERE B.nBAIXA = X.nBAIXA)) "
               "AND NOT EXISTS (SELECT 1 FROM FIN_CONTA_MOVE M WHERE M.nBAIXA = X.nBAIXA)"_s;
        QTest::newRow("baixa com status e operacao")
            << u"SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT X.nBAIXA FROM fin_conta_opcx_baixa X LEFT JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX "
               "WHERE X.SIT_REG <> 'X' AND (X.SPS IS NULL OR O.NR_OPCX IS NULL)"_s;
        QTest::newRow("deposito com status")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE_DEPO WHERE SIT_REG <> 'X'"_s
            << u"SELECT nDEPO FROM FIN_CONTA_MOVE_DEPO WHERE SIT_REG <> 'X' AND SPS IS NULL"_s;
        QTest::newRow("saque com status")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE_SAQUE WHERE SIT_REG <> 'X'"_s
            << u"SELECT nSAQUE FROM FIN_CONTA_MOVE_SAQUE WHERE SIT_REG <> 'X' AND SPS IS NULL"_s;
        QTest::newRow("movimento com seu deposito ou saque")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE SIT_REG <> 'X'"_s
            << u"SELECT M.NR_MOVE FROM FIN_CONTA_MOVE M WHERE M.SIT_REG <> 'X' AND ("
               "(M.nDEPO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FIN_CONTA_MOVE_DEPO P WHERE P.nDEPO = M.nDEPO "
               "AND P.vDEPO = M.vDEPO)) OR "
               "(M.nSAQUE IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FIN_CONTA_MOVE_SAQUE P WHERE P.nSAQUE = M.nSAQUE "
               "AND P.vSAQUE = M.vSAQUE)) OR "
               "(M.nBAIXA IS NOT NULL AND NOT EXISTS (SELECT 1 FROM fin_conta_opcx_baixa X "
               "WHERE X.nBAIXA = M.nBAIXA)))"_s;
        // One settlement settles one title: the screens that settle several write one
        // each. Only an operator's cash session (operation type 1) also records
        // entries and pick-ups that settle none.
        QTest::newRow("baixa de um titulo")
            << u"SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT X.nBAIXA FROM fin_conta_opcx_baixa X LEFT JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX "
               "WHERE X.SIT_REG <> 'X' AND "_s
                   + kTitulosDaBaixa + u" NOT IN (1, CASE WHEN O.IDtOPCX = 1 THEN 0 ELSE 1 END)"_s;
        QTest::newRow("titulo baixado uma vez")
            << u"SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT CONCAT('D', NR_DUPLICATA) FROM fin_despesa_duplicata_baixa WHERE SIT_REG <> 'X' "
               "GROUP BY NR_DUPLICATA HAVING COUNT(*) > 1 UNION ALL "
               "SELECT CONCAT('F', NR_FATURA) FROM fin_receita_fatura_baixa WHERE SIT_REG <> 'X' "
               "GROUP BY NR_FATURA HAVING COUNT(*) > 1"_s;
        // A settlement is of a receivable (1) or a payable (2), and its titles are of that side.
        QTest::newRow("baixa do lado do titulo")
            << u"SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE SIT_REG <> 'X'"_s
            << u"SELECT X.nBAIXA FROM fin_conta_opcx_baixa X WHERE X.SIT_REG <> 'X' AND (X.IDtBX IS NULL OR "
               "X.IDtBX NOT IN (1, 2) OR "
               "(X.IDtBX = 1 AND EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa B WHERE B.nBAIXA = X.nBAIXA "
               "AND B.SIT_REG <> 'X')) OR "
               "(X.IDtBX = 2 AND EXISTS (SELECT 1 FROM fin_receita_fatura_baixa B WHERE B.nBAIXA = X.nBAIXA "
               "AND B.SIT_REG <> 'X')))"_s;
        // Operations settle titles (4) or hold an operator's cash session (1).
        QTest::newRow("operacao de tipo escrito")
            << u"SELECT COUNT(*) FROM fin_conta_opcx WHERE SIT_REG <> 'X'"_s
            << u"SELECT NR_OPCX FROM fin_conta_opcx WHERE SIT_REG <> 'X' AND (IDtOPCX IS NULL OR "
               "IDtOPCX NOT IN (1, 4))"_s;
        // A payable's money leaves the account, a receivable's enters it.
        QTest::newRow("movimento do lado da baixa")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE SIT_REG <> 'X' AND nBAIXA IS NOT NULL"_s
            << u"SELECT M.NR_MOVE FROM FIN_CONTA_MOVE M JOIN fin_conta_opcx_baixa X ON X.nBAIXA = M.nBAIXA "
               "WHERE M.SIT_REG <> 'X' AND NOT ("
               "(X.IDtBX = 2 AND M.nSAQUE IS NOT NULL AND M.nDEPO IS NULL) OR "
               "(X.IDtBX = 1 AND M.nDEPO IS NOT NULL AND M.nSAQUE IS NULL))"_s;
        QTest::newRow("movimento na conta da operacao")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE SIT_REG <> 'X' AND nBAIXA IS NOT NULL"_s
            << u"SELECT M.NR_MOVE FROM FIN_CONTA_MOVE M JOIN fin_conta_opcx_baixa X ON X.nBAIXA = M.nBAIXA "
               "JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX WHERE M.SIT_REG <> 'X' AND NOT (M.cCTA <=> O.cCTA)"_s;
        // A deposit carries the status of what it belongs to: its settlement's, or the
        // closed process (999) of a vault deposit, whose movement names the vault exit.
        QTest::newRow("deposito com o estado do seu movimento")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE_DEPO WHERE SIT_REG <> 'X'"_s
            << u"SELECT P.nDEPO FROM FIN_CONTA_MOVE_DEPO P "
               "LEFT JOIN FIN_CONTA_MOVE M ON M.nDEPO = P.nDEPO AND M.SIT_REG <> 'X' "
               "LEFT JOIN fin_conta_opcx_baixa X ON X.nBAIXA = M.nBAIXA AND X.SIT_REG <> 'X' "
               "WHERE P.SIT_REG <> 'X' AND NOT COALESCE("
               "(X.nBAIXA IS NOT NULL AND P.SPS <=> X.SPS) OR "
               "(M.nBAIXA IS NULL AND M.OPCTRAL IS NOT NULL AND P.SPS = 999), FALSE)"_s;
        QTest::newRow("deposito de tipo conhecido")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE_DEPO WHERE SIT_REG <> 'X'"_s
            << u"SELECT P.nDEPO FROM FIN_CONTA_MOVE_DEPO P WHERE P.SIT_REG <> 'X' AND NOT EXISTS (SELECT 1 FROM "
               "FIN_CONTA_MOVE_DEPO_IDTIPO T WHERE T.IDtDEPO = P.IDtDEPO AND T.IDeDEPO = P.IDeDEPO)"_s;
        QTest::newRow("saque de tipo conhecido")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE_SAQUE WHERE SIT_REG <> 'X'"_s
            << u"SELECT P.nSAQUE FROM FIN_CONTA_MOVE_SAQUE P WHERE P.SIT_REG <> 'X' AND NOT EXISTS (SELECT 1 FROM "
               "FIN_CONTA_MOVE_SAQUE_IDTIPO T WHERE T.IDtSAQUE = P.IDtSAQUE AND T.IDeSAQUE = P.IDeSAQUE)"_s;
        // A vault deposit into a bank account is an exit of the vault of the same value.
        QTest::newRow("deposito do cofre com sua saida")
            << u"SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE SIT_REG <> 'X' AND OPCTRAL IS NOT NULL AND "
               "nDEPO IS NOT NULL"_s
            << u"SELECT M.NR_MOVE FROM FIN_CONTA_MOVE M WHERE M.SIT_REG <> 'X' AND M.OPCTRAL IS NOT NULL AND "
               "M.nDEPO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FIN_CTACXACTRAL_SAIDA S JOIN "
               "FIN_CTACXACTRAL_SAIDA_RELDADOS R ON R.NR_SCXACTRAL = S.NR_SCXACTRAL WHERE "
               "S.NR_SCXACTRAL = M.OPCTRAL AND S.SIT_REG <> 'X' AND S.vTOTAL = M.vDEPO AND R.vSAIDA = M.vDEPO)"_s;
        // The reports join the nature-of-operation catalogue by its code, whatever the
        // row's state: a code held twice lists its documents twice.
        QTest::newRow("natureza de operacao uma por codigo")
            << u"SELECT COUNT(*) FROM fiscalztr_natoperacao WHERE CNOP IS NOT NULL"_s
            << u"SELECT CNOP FROM fiscalztr_natoperacao WHERE CNOP IS NOT NULL GROUP BY CNOP HAVING COUNT(*) > 1"_s;
        // A document received from its issuer is that issuer's exit: the search and
        // the checks look a received NF-e up with direction 1, and an entry is never found.
        QTest::newRow("documento de terceiro como saida do emitente")
            << u"SELECT COUNT(*) FROM FISCAL_ARQLF WHERE IDF_EM = 1 AND tpNf IS NOT NULL"_s
            << u"SELECT NR_FISCAL FROM FISCAL_ARQLF WHERE IDF_EM = 1 AND tpNf = 0"_s;
        // The vault's balance: its kinds add up to the total, and its cash and cheques
        // are what the vault holds.
        QTest::newRow("saldo do cofre")
            << u"SELECT COUNT(*) FROM FIN_CTACXACTRAL_SALDO"_s
            << u"SELECT S.NOME_COFRE FROM FIN_CTACXACTRAL_SALDO S WHERE "
               "S.SALDO_ATUAL <> S.SALDO_DINHEIRO + S.SALDO_CHEQUE + S.SALDO_CARTAO + S.SALDO_VALE OR "
               "S.SALDO_DINHEIRO <> (SELECT COALESCE(SUM(C.vCOFRE), 0) FROM COFRE C WHERE C.NOME_COFRE = "
               "S.NOME_COFRE AND C.OPERACAO_FINANCEIRA = 'DINHEIRO') OR "
               "S.SALDO_CHEQUE <> (SELECT COALESCE(SUM(C.vCOFRE), 0) FROM COFRE C WHERE C.NOME_COFRE = "
               "S.NOME_COFRE AND C.OPERACAO_FINANCEIRA = 'CHEQUE' AND C.SIT_REG = 'E')"_s;
    }

    void regras()
    {
        QFETCH(QString, existem);
        QFETCH(QString, quebras);
        carga::Carga c(teste::servidorTeste());
        db::Conexao b = c.conectar(banco());
        QVERIFY(b.valor(existem).value_or(u"0"_s).toInt() > 0);
        const db::Resultado r = b.consultar(quebras);
        QStringList chaves;
        for (const db::Linha &l : r)
            chaves << l.texto(r.colunas().value(0));
        QCOMPARE(chaves.join(u", "_s), QString());
    }
};

ARV_TEST_MAIN(tst_DemoRegras)
#include "tst_demo_regras.moc"
