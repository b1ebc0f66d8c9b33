// The collections desk's writers without widgets: a protest of a bill and of an
// invoice with its row and the title's new state to the cent, the refusals, a debt
// agreement with its links, closings and new payable, an agreement over part of a
// posting, a failure halfway, the older client table's credit mark, and two
// workstations racing for one title.
#include "finance/postings/collections/dcc_acordo.h"
#include "finance/postings/collections/dcc_protesto.h"
#include "finance/postings/panels/paineis_dados.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"

#include "fixture_dcc_acordo.h"
#include "teste_main.h"

#include <QProcess>

#include <memory>
#include <optional>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;

namespace {

dcc::Acordo acordo(std::vector<qint32> duplicatas)
{
    dcc::Acordo a;
    a.passo = dcc::PASSO_ACORDO_DESPESA;
    a.IDtRS = 4;
    a.CRS = 210;
    a.CMZ = 210;
    a.tipoRazao = u"FORNECEDOR"_s;
    a.tipoAcordo = u"PARCELAR DIVIDA"_s;
    a.encargos = *texto::Dinheiro::doBrasil(u"10,00");
    a.vencimento = QDate(2024, 2, 10);
    a.parcelas = 3;
    a.duplicatas = std::move(duplicatas);
    return a;
}

QString gravados()
{
    return QStringList{u"protesto="_s + QString::number(contar(u"fin_dcc_protesto"_s)),
                       u"acordo="_s + QString::number(contar(u"FIN_ACORDO"_s)),
                       u"reldados="_s + QString::number(contar(u"FIN_ACORDO_RELDADOS"_s)),
                       u"despesas="_s + QString::number(contar(u"FIN_DESPESA"_s)),
                       u"duplicatas="_s + lista(u"SELECT GROUP_CONCAT(CONCAT(NR_DUPLICATA, ':', SIT_REG, ':', "
                                                "COALESCE(SPS, '')) ORDER BY NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA"_s),
                       u"reldebito="_s + lista(u"SELECT GROUP_CONCAT(SIT_REG ORDER BY NR_DUPLICATA) "
                                               "FROM FIN_DESPESA_RELDEBITO"_s)}
        .join(u' ');
}

// What a reader of the open payables shows of the posting 87's bills (941 to 944):
// the settlement list and the payables panel each bill, the cash flow's payables
// to pay the posting with its open value.
QStringList listadoDa87(const QString &leitor)
{
    const QDate hoje(2024, 1, 22);
    const QStringList bills{u"000000941"_s, u"000000942"_s, u"000000943"_s, u"000000944"_s};
    QStringList r;
    if (leitor == u"baixa") {
        baixa::FiltroTitulos f;
        f.lado = Lado::Pagar;
        f.IDtRS = 4;
        f.CRS = 210;
        for (const QStringList &linha : baixa::listarTitulosAbertos(f, hoje).linhas)
            if (bills.contains(linha.at(0)))
                r << linha.at(0);
    } else if (leitor == u"painel") {
        paineis::FiltroPainel f;
        f.parte.idtRS = 4;
        f.parte.crs = 210;
        for (const paineis::DuplicataPainel &d : paineis::carregarPainel(f).duplicatas)
            if (bills.contains(d.celulas.at(paineis::ColunaPainel::DUPLICATA)))
                r << d.celulas.at(paineis::ColunaPainel::DUPLICATA);
    } else {
        namespace fluxo = tesouraria::fluxo;
        for (const fluxo::LinhaTitulo &t : fluxo::listarDespesas(fluxo::ListaDespesa::APagar, hoje).linhas)
            if (t.numero == 87)
                r << QString::number(t.numero) + u'|' + (t.valor ? t.valor->formatar() : QString());
    }
    r.sort();
    return r;
}

} // namespace

class tst_DccProtestoAcordo : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase() { sessao_ = teste::dcc::prepararTeste(); }
    void cleanupTestCase() { db::definirRelogio({}); }
    void init()
    {
        teste::dcc::prepararProtestoAcordo();
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        teste::dcc::duplicatasDoAcordo();
    }
    void cleanup() { rodar(u"DROP TRIGGER IF EXISTS tst_falha_acordo"_s); }

    // A bill on 4217 takes its protest value, costs and deadline; an invoice on 4207 or
    // 4208 only its status. Costs typed "150" and "150,00" are the same amount.
    void protesto_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<int>("passo");
        QTest::addColumn<int>("titulo");
        QTest::addColumn<QString>("custas");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("depois");
        QTest::newRow("duplicata 150") << false << 4217 << 911 << u"150"_s
                                       << u"3|2|1|911|0|10.01|2024-01-21|150.00|160.01|2024-02-15|7|2024-01-22|733|E"_s
                                       << u"10.01|150.00|160.01|2024-02-15|733|E"_s;
        QTest::newRow("duplicata 150,00") << false << 4217 << 917 << u"150,00"_s
                                          << u"3|2|1|917|0|30.03|2024-01-12|150.00|180.03|2024-02-15|7|2024-01-22|733|E"_s
                                          << u"30.03|150.00|180.03|2024-02-15|733|E"_s;
        QTest::newRow("fatura 4207") << true << 4207 << 901 << u"1.234,5"_s
                                     << u"3|2|1|0|901|100.10|2024-01-21|1234.50|1334.60|2024-02-15|7|2024-01-22|798|E"_s
                                     << u"100.10|2024-01-21|798|E"_s;
        QTest::newRow("fatura 4208") << true << 4208 << 906 << u"0,01"_s
                                     << u"3|2|1|0|906|300.30|2024-01-15|0.01|300.31|2024-02-15|7|2024-01-22|799|E"_s
                                     << u"300.30|2024-01-15|799|E"_s;
    }
    void protesto()
    {
        QFETCH(bool, receita);
        QFETCH(int, passo);
        QFETCH(int, titulo);
        QFETCH(QString, custas);
        QFETCH(QString, linha);
        QFETCH(QString, depois);
        dcc::Protesto p;
        p.lado = receita ? dcc::Lado::Receber : dcc::Lado::Pagar;
        p.passo = passo;
        p.titulo = titulo;
        p.IDtProtesto = 3;
        p.cNatTit = 2;
        p.cEndosso = 1;
        p.custas = *texto::Dinheiro::doBrasil(custas);
        p.prazo = QDate(2024, 2, 15);
        const dcc::ResultadoProtesto r = dcc::protestar(p, sessao_);
        QVERIFY(r.gravado);
        QVERIFY(r.nProtesto > 0);
        QCOMPARE(lista(u"SELECT IDtProtesto, cNatTit, cEndosso, NR_DUPLICATA, NR_FATURA, vSaldo, DT_VCTO, vCustas, "
                       "vProtesto, DT_PL, CUS, DT_EM, SPS, SIT_REG FROM fin_dcc_protesto WHERE nProtesto = ?"_s,
                       {r.nProtesto}),
                 linha);
        QCOMPARE(lista(receita ? u"SELECT vFATURA, DT_VCTO, SPS, SIT_REG FROM fin_receita_fatura WHERE NR_FATURA = ?"_s
                               : u"SELECT vOrig, vAcre, vDUPLICATA, DT_VCTO, SPS, SIT_REG FROM fin_despesa_duplicata "
                                 "WHERE NR_DUPLICATA = ?"_s,
                       {titulo}),
                 depois);
        QCOMPARE(contar(u"fin_dcc_protesto"_s), 1);
    }

    // Refusals write nothing: a side and step without a status, a title no longer
    // open (above the protest list's status, or deleted), a missing one.
    void recusas_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<int>("passo");
        QTest::addColumn<int>("titulo");
        QTest::addColumn<QString>("mensagem");
        const QString semStatus = dcc::avisoSemStatusProtesto().texto;
        QTest::newRow("despesa no passo da receita") << false << 4207 << 911 << semStatus;
        QTest::newRow("despesa na lista") << false << 3501 << 911 << semStatus;
        QTest::newRow("receita no passo da despesa") << true << 4217 << 901 << semStatus;
        QTest::newRow("duplicata 750") << false << 4217 << 913 << u"A DUPLICATA 913 NÃO ESTA EM ABERTO !"_s;
        QTest::newRow("duplicata excluida") << false << 4217 << 915 << u"A DUPLICATA 915 NÃO FOI LOCALIZADA !"_s;
        QTest::newRow("fatura paga") << true << 4207 << 903 << u"A FATURA 903 NÃO ESTA EM ABERTO !"_s;
        QTest::newRow("fatura protestada") << true << 4207 << 905 << u"A FATURA 905 NÃO ESTA EM ABERTO !"_s;
        QTest::newRow("fatura inexistente") << true << 4207 << 999 << u"A FATURA 999 NÃO FOI LOCALIZADA !"_s;
    }
    void recusas()
    {
        QFETCH(bool, receita);
        QFETCH(int, passo);
        QFETCH(int, titulo);
        QFETCH(QString, mensagem);
        const QString antes = gravados();
        const QString faturas = lista(u"SELECT GROUP_CONCAT(SPS ORDER BY NR_FATURA) FROM fin_receita_fatura"_s);
        dcc::Protesto p;
        p.lado = receita ? dcc::Lado::Receber : dcc::Lado::Pagar;
        p.passo = passo;
        p.titulo = titulo;
        p.custas = texto::Dinheiro::deReais(5);
        p.prazo = QDate(2024, 2, 15);
        const dcc::ResultadoProtesto r = dcc::protestar(p, sessao_);
        QVERIFY(!r.gravado);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, mensagem);
        QCOMPARE(gravados(), antes);
        QCOMPARE(lista(u"SELECT GROUP_CONCAT(SPS ORDER BY NR_FATURA) FROM fin_receita_fatura"_s), faturas);
    }

    // Three bills of one posting and another party's bill listed: one agreement, three
    // links, three closed bills, links and one closed posting; the new payable in three
    // monthly bills that add up to debt plus charges; the other party's bill untouched.
    void acordoSubstituiDuplicatas()
    {
        const dcc::ResultadoAcordo r = dcc::fecharAcordo(acordo({933, 917, 931, 932}), sessao_);
        QVERIFY2(r.gravado, r.aviso ? qPrintable(r.aviso->texto) : "");
        const QString n = QString::number(r.NR_ACORDO);
        QCOMPARE(r.divida.paraBanco(), u"333.33"_s);
        QCOMPARE(r.valor.paraBanco(), u"343.33"_s);
        QCOMPARE(lista(u"SELECT NR_ACORDO, DT_ACORDO, TIPO_RS, CRS, DT_VCTO, vDEBITO, vENCARGOS, vDIVIDA, TIPO_ACORDO, "
                       "SIT_TITULO, SIT_REG FROM FIN_ACORDO"_s),
                 n + u"|2024-01-22|FORNECEDOR|210|2024-02-10|343.33|10.00|333.33|PARCELAR DIVIDA|A|E"_s);
        QCOMPARE(lista(u"SELECT NR_ACORDO, NR_DUPLICATA, vDUPLICATA, DT_VCTO, SIT_TITULO, SIT_REG "
                       "FROM FIN_ACORDO_RELDADOS ORDER BY NR_DUPLICATA"_s),
                 QStringList({n + u"|931|100.00|2024-01-05|A|E"_s, n + u"|932|200.00|2024-01-10|A|E"_s,
                              n + u"|933|33.33|2024-01-15|A|E"_s})
                     .join(u';'));
        QCOMPARE(lista(u"SELECT NR_DUPLICATA, NR_ACORDO, DT_ACORDO, SIT_DUPLI, SIT_TITULO, SIT_REG "
                       "FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA IN (931, 932, 933, 917) ORDER BY NR_DUPLICATA"_s),
                 QStringList({u"917|<null>|<null>|<null>|<null>|E"_s, u"931|"_s + n + u"|2024-01-22|F|F|F"_s,
                              u"932|"_s + n + u"|2024-01-22|F|F|F"_s, u"933|"_s + n + u"|2024-01-22|F|F|F"_s})
                     .join(u';'));
        QCOMPARE(um(u"SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 917"_s), u"731"_s);
        QCOMPARE(lista(u"SELECT SIT_TITULO, SIT_REG FROM FIN_DESPESA_RELDEBITO ORDER BY NR_DUPLICATA"_s),
                 u"F|F;F|F;F|F"_s);
        QCOMPARE(lista(u"SELECT SIT_DUPLI, SIT_TITULO, SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = 86"_s), u"F|F|F"_s);
        QCOMPARE(lista(u"SELECT SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = 83"_s), u"E"_s);

        // The new payable: the party's, "ACORDO" with the number, in three monthly bills.
        const QString nova = QString::number(r.lancamento.numero);
        QCOMPARE(lista(u"SELECT IDtDespesa, CCSP, IDtRS, CRS, vDESPESA, TPAR, DT_VCTO, CTRLE, NR_CTRLE, DOCUMENTO, "
                       "SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                       {r.lancamento.numero}),
                 u"5|7|4|210|343.33|3|2024-02-10|ACORDO|"_s + n + u"|ACORDO "_s + n + u"|E"_s);
        QCOMPARE(lista(u"SELECT NR_PAR, vDUPLICATA, DT_VCTO, SPS, SIT_REG FROM FIN_DESPESA_DUPLICATA "
                       "WHERE NR_DESPESA = ? ORDER BY NR_DUPLICATA"_s,
                       {r.lancamento.numero}),
                 u"001/003|114.44|2024-02-10|730|E;002/003|114.44|2024-03-10|730|E;003/003|114.45|2024-04-10|730|E"_s);
        QCOMPARE(um(u"SELECT SUM(vDUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, {r.lancamento.numero}),
                 u"343.33"_s);
        QVERIFY(!nova.isEmpty());
    }

    // An agreement over the first two of a posting's four bills: the agreement as any
    // other (debt plus 0,01 of charges in three monthly bills), and the posting stays
    // live while its other bills are open, so every reader of the open payables still
    // shows them.
    void acordoParcial_data()
    {
        QTest::addColumn<QString>("leitor");
        QTest::addColumn<QStringList>("listado");
        QTest::newRow("baixa") << u"baixa"_s << QStringList{u"000000943"_s, u"000000944"_s};
        QTest::newRow("painel") << u"painel"_s << QStringList{u"000000943"_s, u"000000944"_s};
        QTest::newRow("fluxo de caixa") << u"fluxo"_s << QStringList{u"87|700,00"_s};
    }
    void acordoParcial()
    {
        QFETCH(QString, leitor);
        QFETCH(QStringList, listado);
        teste::dcc::duplicatasDeUmaParte();
        dcc::Acordo a = acordo({942, 941});
        a.encargos = *texto::Dinheiro::doBrasil(u"0,01");
        const dcc::ResultadoAcordo r = dcc::fecharAcordo(a, sessao_);
        QVERIFY2(r.gravado, r.aviso ? qPrintable(r.aviso->texto) : "");
        QCOMPARE(r.divida.paraBanco(), u"300.00"_s);
        QCOMPARE(r.valor.paraBanco(), u"300.01"_s);
        QCOMPARE(lista(u"SELECT NR_DUPLICATA, vDUPLICATA FROM FIN_ACORDO_RELDADOS ORDER BY NR_DUPLICATA"_s),
                 u"941|100.00;942|200.00"_s);
        QCOMPARE(lista(u"SELECT NR_PAR, vDUPLICATA, DT_VCTO, SPS, SIT_REG FROM FIN_DESPESA_DUPLICATA "
                       "WHERE NR_DESPESA = ? ORDER BY NR_DUPLICATA"_s,
                       {r.lancamento.numero}),
                 u"001/003|100.00|2024-02-10|730|E;002/003|100.00|2024-03-10|730|E;003/003|100.01|2024-04-10|730|E"_s);
        QCOMPARE(lista(u"SELECT NR_DUPLICATA, SIT_TITULO, SIT_REG FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = 87 "
                       "ORDER BY NR_DUPLICATA"_s),
                 u"941|F|F;942|F|F;943|<null>|E;944|<null>|E"_s);
        QCOMPARE(lista(u"SELECT SIT_REG FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = 87 ORDER BY NR_DUPLICATA"_s),
                 u"F;F;E;E"_s);
        QCOMPARE(listadoDa87(leitor), listado);
        QCOMPARE(lista(u"SELECT SIT_DUPLI, SIT_TITULO, SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = 87"_s),
                 u"<null>|<null>|E"_s);

        // A second agreement takes the last two: nothing of the posting stays open, so it closes.
        dcc::Acordo b = acordo({943, 944});
        b.encargos = texto::Dinheiro();
        QVERIFY(dcc::fecharAcordo(b, sessao_).gravado);
        QCOMPARE(lista(u"SELECT SIT_DUPLI, SIT_TITULO, SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = 87"_s), u"F|F|F"_s);
        QCOMPARE(listadoDa87(leitor), QStringList());
    }

    // Nothing of the party listed, a bill no longer open, and a failure halfway (the
    // new payable's first write): nothing at all is written.
    void acordoNadaGravado_data()
    {
        QTest::addColumn<QList<int>>("duplicatas");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("outra parte") << QList<int>{917, 914} << false << dcc::avisoAcordoSemDuplicatas().texto;
        QTest::newRow("excluida") << QList<int>{931, 915} << false << u"A DUPLICATA 915 NÃO FOI LOCALIZADA !"_s;
        QTest::newRow("falha no meio") << QList<int>{931, 932, 933} << true << QString();
    }
    void acordoNadaGravado()
    {
        QFETCH(QList<int>, duplicatas);
        QFETCH(bool, falha);
        QFETCH(QString, mensagem);
        if (falha)
            rodar(u"CREATE TRIGGER tst_falha_acordo BEFORE INSERT ON FIN_DESPESA_ARQLDESP FOR EACH ROW "
                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha no meio do acordo'"_s);
        const QString antes = gravados();
        const std::vector<qint32> nrs(duplicatas.begin(), duplicatas.end());
        if (falha) {
            bool falhou = false;
            try {
                dcc::fecharAcordo(acordo(nrs), sessao_);
            } catch (const db::ErroBanco &) {
                falhou = true;
            }
            QVERIFY(falhou);
        } else {
            const dcc::ResultadoAcordo r = dcc::fecharAcordo(acordo(nrs), sessao_);
            QVERIFY(!r.gravado);
            QCOMPARE(r.aviso ? r.aviso->texto : QString(), mensagem);
        }
        QCOMPARE(gravados(), antes);
    }

    // A database failure inside one writer of a protest or an agreement comes out
    // naming that writer, for the screen to record under the writer's own tag and
    // name; nothing of the save stays.
    void falhaNoEscritor_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("protesto: linha") << u"protesto duplicata"_s << u"fin_dcc_protesto"_s << u"INSERT"_s << 12
                                         << u"GRAVAR_FIN_DCC_PROTESTO"_s;
        QTest::newRow("protesto: duplicata") << u"protesto duplicata"_s << u"FIN_DESPESA_DUPLICATA"_s << u"UPDATE"_s
                                             << 11 << u"GRAVAR_FIN_DESPESA_DUPLICATA"_s;
        QTest::newRow("protesto: fatura") << u"protesto fatura"_s << u"FIN_RECEITA_FATURA"_s << u"UPDATE"_s << 9
                                          << u"GRAVAR_FIN_RECEITA_FATURA"_s;
        QTest::newRow("acordo: cabeçalho")
            << u"acordo"_s << u"FIN_ACORDO"_s << u"INSERT"_s << 14 << u"GRAVAR_ACORDO"_s;
        QTest::newRow("acordo: vínculo")
            << u"acordo"_s << u"FIN_ACORDO_RELDADOS"_s << u"INSERT"_s << 20 << u"GRAVAR_RELACORDO"_s;
        QTest::newRow("acordo: duplicata substituída")
            << u"acordo"_s << u"FIN_DESPESA_DUPLICATA"_s << u"UPDATE"_s << 20 << u"GRAVAR_RELACORDO"_s;
        QTest::newRow("acordo: nova despesa")
            << u"acordo"_s << u"FIN_DESPESA_ARQLDESP"_s << u"INSERT"_s << 21 << u"GRAVAR_FIN_DESPESA "_s;
        QTest::newRow("acordo: nova despesa, cabeçalho")
            << u"acordo"_s << u"FIN_DESPESA"_s << u"INSERT"_s << 21 << u"GRAVAR_FIN_DESPESA "_s;
        QTest::newRow("acordo: novas duplicatas")
            << u"acordo"_s << u"FIN_DESPESA_DUPLICATA"_s << u"INSERT"_s << 21 << u"GRAVAR_FIN_DESPESA "_s;
    }
    void falhaNoEscritor()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        const auto estado = []() -> QString {
            return gravados() + lista(u"SELECT GROUP_CONCAT(SPS ORDER BY NR_FATURA) FROM fin_receita_fatura"_s);
        };
        const QString antes = estado();
        rodar(u"CREATE TRIGGER tst_falha_acordo BEFORE %1 ON %2 FOR EACH ROW "
              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s.arg(evento, tabela));
        std::optional<db::FalhaDoPasso> falha;
        try {
            if (acao == u"acordo") {
                dcc::fecharAcordo(acordo({933, 931, 932}), sessao_);
            } else {
                const bool receita = acao == u"protesto fatura";
                dcc::Protesto p;
                p.lado = receita ? dcc::Lado::Receber : dcc::Lado::Pagar;
                p.passo = receita ? 4207 : 4217;
                p.titulo = receita ? 901 : 911;
                p.custas = *texto::Dinheiro::doBrasil(u"150");
                p.prazo = QDate(2024, 2, 15);
                dcc::protestar(p, sessao_);
            }
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
        }
        rodar(u"DROP TRIGGER tst_falha_acordo"_s);
        QVERIFY(falha);
        QCOMPARE((QList<QVariant>{falha->formulario, falha->procedimento, falha->nome}),
                 (QList<QVariant>{54, procedimento, nome}));
        QCOMPARE(estado(), antes);
    }

    // The debt the page shows: the party's listed bills still open.
    void dividaListada()
    {
        QCOMPARE(dcc::dividaListada(acordo({931, 932, 933, 917, 915})).formatar(), u"333,33"_s);
        QCOMPARE(dcc::dividaListada(acordo({})).formatar(), u"0,00"_s);
        // Open up to 799; a bill beyond it is no debt of the agreement.
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET SPS = 799 WHERE NR_DUPLICATA = 933"_s);
        QCOMPARE(dcc::dividaListada(acordo({931, 932, 933})).formatar(), u"333,33"_s);
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET SPS = 800 WHERE NR_DUPLICATA = 933"_s);
        QCOMPARE(dcc::dividaListada(acordo({931, 932, 933})).formatar(), u"300,00"_s);
    }

    // The older client table's credit mark: only a live client.
    void creditoDoCliente_data()
    {
        QTest::addColumn<int>("crs");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("depois");
        QTest::newRow("vivo") << 501 << true << u"501|PROTESTADO|0.00;502|<null>|900.00"_s;
        QTest::newRow("excluido") << 502 << false << u"501|<null>|500.00;502|<null>|900.00"_s;
        QTest::newRow("inexistente") << 503 << false << u"501|<null>|500.00;502|<null>|900.00"_s;
    }
    void creditoDoCliente()
    {
        QFETCH(int, crs);
        QFETCH(bool, marcado);
        QFETCH(QString, depois);
        rodar(u"INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, LIMITECREDITO, SIT_REG) VALUES "
              "(501, 'CLIENTE VIVO', 500.00, 'E'), (502, 'CLIENTE EXCLUIDO', 900.00, 'X')"_s);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        QCOMPARE(dcc::GRAVAR_SIS_RS_CLIENTE(c, crs), marcado);
        QCOMPARE(lista(u"SELECT CRS, tipocredcli, LIMITECREDITO FROM CLIENTE ORDER BY CRS"_s), depois);
    }

    // Two workstations at once over one title: one writes, the other is refused naming it.
    void duasEstacoes_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("protesto") << u"protesto"_s << u"fin_dcc_protesto"_s
                                  << u"recusado A DUPLICATA 911 NÃO ESTA EM ABERTO !"_s;
        QTest::newRow("acordo") << u"acordo"_s << u"FIN_ACORDO"_s
                                << u"recusado A DUPLICATA 931 NÃO FOI LOCALIZADA !"_s;
    }
    void duasEstacoes()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        QFETCH(QString, recusa);
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationDirPath() + u"/trabalhador_dcc"_s, {acao});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        saidas.sort();
        QCOMPARE(saidas, (QStringList{u"gravado"_s, recusa}));
        QCOMPARE(contar(tabela), 1);
        if (acao == u"acordo") {
            QCOMPARE(contar(u"FIN_ACORDO_RELDADOS"_s), 3);
            QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE CTRLE = 'ACORDO'"_s), u"1"_s);
        } else {
            QCOMPARE(lista(u"SELECT vDUPLICATA, SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 911"_s),
                     u"20.01|733"_s);
        }
    }
};

ARV_TEST_MAIN(tst_DccProtestoAcordo)
#include "tst_dcc_protesto_acordo.moc"
