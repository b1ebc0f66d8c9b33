/*
 * Table-driven Qt test of CONSISTIR_RMX, the check that admits or refuses a protocol at a numbered
 * process step. rmx_data() supplies one row per case, and for each row rmx() has gravar() rebuild
 * the protocol and day-limit tables before running the check and handing over the verdict. The
 * status texts quoted by the refusals are stored once in initTestCase(), ahead of the rows. Dates
 * are offsets from a fixed session date, so the day counts don't depend on the clock.
 */
#include "checks/protocolos.h"

#include "apoio_verificacoes.h"

#include <optional>

using namespace arv;
using namespace arv::teste;
using namespace arv::verificacoes;

using Talvez = std::optional<int>;
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

constexpr qint32 kRmx = 700;
constexpr qint32 kEmpresa = 1;
const QDate kHoje(2024, 5, 20);

const QString kT176 = QStringLiteral("Erro de Validação - Anote o Erro .: 176");
// Ends in a space because the status text is appended directly. With an empty status text the
// expected message is this constant alone, space included.
const QString kInvalido = QStringLiteral("RMX NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS ");
const QString kDoEstoque =
    QStringLiteral("RMX NÃO E VALIDO , ESTE RMX REFERE AO RMX DO ESTOQUE PARA EXPEDIÇÃO ,POR FAVOR VERIFIQUE O STATUS ");

// Status texts "STATUS <code>", except 499, which has none.
QString st(int sps)
{
    return sps == 499 ? QString() : QStringLiteral("STATUS ") + QString::number(sps);
}

// The protocol in hand, issued some days before the session date, and the
// lowest-numbered other protocol pending at a status, when there is one.
struct Protocolo {
    // The defaults describe an undeleted type 1 protocol at status 470, issued the day before the
    // session date, with no rival and no limit stored.
    int tipo = 1;
    int sps = 470;
    // Days before kHoje. A negative value gives a later date: -2 is 22 May 2024.
    int idade = 1;
    QString sitReg = QStringLiteral("E");
    // Empty means that neither 650 nor its deleted companion 640 is inserted.
    Talvez spsPendente = {};
    int idadePendente = 0;
    // Day limit stored for kEmpresa. Empty leaves that company without a row, which is a different
    // case from a stored limit of 0.
    Talvez dias = {};
};

// Both tables are emptied first, so a row never sees protocols or limits left by the row before
// it. The protocol in hand is 700, above the pending 650, which is the number the refusal texts
// quote.
void gravar(const Protocolo &p)
{
    executar(QStringLiteral("DELETE FROM DEREC_RMX"));
    banco().executarScript(QStringLiteral("confarv"), QStringLiteral("DELETE FROM confarv_derec"));
    executar(QStringLiteral("INSERT INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG) VALUES (?, ?, ?, ?, ?)"),
             {kRmx, p.tipo, p.sps, kHoje.addDays(-p.idade).toString(Qt::ISODate), p.sitReg});
    if (p.spsPendente) {
        // A deleted one lower still, which never counts.
        executar(QStringLiteral("INSERT INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG) VALUES "
                                "(640, 1, ?, '2000-01-01', 'X'), (650, 1, ?, ?, 'E')"),
                 {*p.spsPendente, *p.spsPendente, kHoje.addDays(-p.idadePendente).toString(Qt::ISODate)});
    }
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    // Another company's limit is present in every case. If the check picked it up, a one-day gap
    // would pass under 30 days, and the row without a limit for kEmpresa would no longer be
    // refused.
    c.executar(QStringLiteral("INSERT INTO confarv_derec (cRSS, DIAS_RMX, SIT_REG) VALUES (2, 30, 'E')"));
    if (p.dias)
        c.executar(QStringLiteral("INSERT INTO confarv_derec (cRSS, DIAS_RMX, SIT_REG) VALUES (?, ?, 'E')"),
                   {kEmpresa, *p.dias});
}

Protocolo protocolo(int tipo, int sps)
{
    Protocolo p;
    p.tipo = tipo;
    p.sps = sps;
    return p;
}

// The protocol in hand at the step's status, issued `idade` days ago, behind a
// pending one issued `idadePendente` days ago.
Protocolo naFila(int sps, int spsPendente, int idade, int idadePendente, Talvez dias)
{
    Protocolo p = protocolo(1, sps);
    p.idade = idade;
    p.spsPendente = spsPendente;
    p.idadePendente = idadePendente;
    p.dias = dias;
    return p;
}

} // namespace

// Needed for the Protocolo column of rmx_data(). It stands at global scope because the macro
// specializes a Qt template and can't be used inside the unnamed namespace.
Q_DECLARE_METATYPE(Protocolo)

class tst_VerificacoesRmx : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A refusal that quotes a status needs its text stored here. A new row refused at a status
        // outside this list must add it.
        for (int sps : {115, 116, 470, 471, 474, 475, 480, 485, 486, 500, 501, 502, 515, 600, 601})
            textoDoStatus(sps, st(sps));
        // Makes sure 499 has no text even if the database already held one, matching the empty
        // string st() returns for it.
        executar(QStringLiteral("DELETE FROM ztr_status WHERE SPS = 499"));
    }

    void cleanupTestCase()
    {
        executar(QStringLiteral("DELETE FROM DEREC_RMX"));
    }

    // Each process step with its rows, in their order, around their bounds.
    void rmx_data()
    {
        // QFETCH finds columns by name and type, so "pse" and "protocolo" must match the variables
        // in rmx(). The lambdas below stream their values in this column order.
        QTest::addColumn<int>("pse");
        QTest::addColumn<Protocolo>("protocolo");
        QTest::addColumn<bool>("admitido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("icone");
        const auto ok = [](const char *nome, int pse, const Protocolo &p) {
            QTest::newRow(nome) << pse << p << true << QString() << QString() << 0;
        };
        const auto nao = [](const char *nome, int pse, const Protocolo &p, const QString &texto) {
            QTest::newRow(nome) << pse << p << false << texto << kT176 << kInformacao;
        };

        Protocolo apagado = protocolo(1, 470);
        apagado.sitReg = QStringLiteral("X");
        // Written out in full because this refusal has an empty title, while nao() expects kT176.
        QTest::newRow("deleted protocol")
            << kPseBuscaDocumentoFiscal << apagado << false
            << QStringLiteral("RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
                              "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ")
            << QString() << kInformacao;
        ok("fiscal-document search on any protocol", kPseBuscaDocumentoFiscal, protocolo(4, 999));
        ok("1228 on any protocol", 1228, protocolo(4, 999));

        // Receiving at packaging: stock types, status 470, oldest first.
        nao("1226 of type 2", 1226, protocolo(2, 470), kDoEstoque + st(470));
        // Type 3 is admitted at 470 below, so the status alone causes this refusal and the text is
        // kInvalido rather than kDoEstoque.
        nao("1226 at 471", 1226, protocolo(3, 471), kInvalido + st(471));
        Protocolo sozinho = protocolo(3, 470);
        sozinho.idade = 5;
        sozinho.dias = 0;
        ok("1226 at 470, itself the oldest pending", 1226, sozinho);
        // The number of days is the gap between the two issue dates, not the age at the session
        // date: issued 1 and 3 days ago gives 2.
        const auto embalagem = [](int dias) -> QString {
            return QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA ") + QString::number(dias)
                + QStringLiteral(" DIAS - POR FAVOR RECEBA ESTE RMX NA EMBALAGEM - RMX  NR >>>> 650 LIBERE O PARA A "
                                 "LIBERAÇÃO DOS DEMAIS ");
        };
        // With no limit stored for the company, a gap of one day is already refused, as it would
        // be with a limit of 0.
        nao("1226 behind one a day older", 1226, naFila(470, 470, 1, 2, {}), embalagem(1));
        // The gap must exceed the limit: 2 - 1 = 1 passes a limit of 1, while the next row's 3 - 1
        // = 2 does not.
        ok("1226 behind one as old as the limit", 1226, naFila(470, 470, 1, 2, 1));
        nao("1226 behind one older than the limit", 1226, naFila(470, 470, 1, 3, 1), embalagem(2));
        // The protocol in hand is dated 22 May and the pending one 20 May. The gap of 2 exceeds
        // the limit of 0, yet a pending protocol issued on the session date doesn't block.
        ok("1226 behind one issued on the session date", 1226, naFila(470, 470, -2, 0, 0));
        ok("1226 before a newer one", 1226, naFila(470, 470, 3, 1, 0));
        // Both rules fail here, since 471 is also the wrong status. The expected text shows that
        // the pending protocol is reported first.
        nao("1226 at another status behind an older one", 1226, naFila(471, 470, 1, 3, 0), embalagem(2));

        // Sending to shipping: pending at 474, accepted at 475.
        ok("1227 at 475 behind pending ones of 475", 1227, naFila(475, 475, 1, 9, 0));
        nao("1227 behind an older one at 474", 1227, naFila(475, 474, 1, 2, 0),
            QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA 1 DIAS - POR FAVOR ENVIE ESTE RMX PARA EXPEDIÇÃO "
                           "- RMX  NR >>>> 650 LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "));
        nao("1227 at 474", 1227, protocolo(1, 474), kInvalido + st(474));

        // Receiving at shipping and sending out.
        nao("1224 behind an older one at 501", 1224, naFila(501, 501, 1, 4, 0),
            QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA 3 DIAS - POR FAVOR "
                           "RECEBA PRIMEIRO ESTE RMX NA EXPEDIÇÃO - RMX  NR >>>> 650 LOGO APOS , O SISTEMA LIBERA OS "
                           "DEMAIS "));
        nao("1224 at 500", 1224, protocolo(1, 500), kInvalido + st(500));
        // Same data as the refused 1224 row, so only the step number makes the difference.
        ok("1225 at 501 has no day limit", 1225, naFila(501, 501, 1, 4, 0));
        // The pending protocol is looked for at 480 although the one in hand is at 515, a status
        // this step admits when nothing is waiting.
        nao("1222 behind an older one at 480", 1222, naFila(515, 480, 1, 2, 0),
            QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA PARA SEREM ENVIADOS - HA 1 "
                           "DIAS - POR FAVOR ENVIE PRIMEIRO ESTE RMX  NR >>>> 650 LOGO APOS, O SISTEMA LIBERA OS DEMAIS "));
        ok("1222 at 515", 1222, protocolo(1, 515));
        nao("1221 at 474", 1221, protocolo(1, 474), kInvalido + st(474));

        // Types and statuses of the other steps.
        ok("1788 at 115", 1788, protocolo(1, 115));
        nao("1788 at 116", 1788, protocolo(1, 116), QStringLiteral("RMX Não e Válido, Por Favor Verifique o Status >>> STATUS 116"));
        nao("9232 of type 5", 9232, protocolo(5, 502), kDoEstoque + st(502));
        ok("9232 of type 2 at 502", 9232, protocolo(2, 502));
        ok("9233 of type 1 at 470", 9233, protocolo(1, 470));
        nao("9233 of type 2", 9233, protocolo(2, 470), kDoEstoque + st(470));
        // 499 has no stored text, so the message ends after the constant.
        nao("9236 at a status without text", 9236, protocolo(1, 499), kInvalido);
        ok("2860 at 485", 2860, protocolo(1, 485));
        nao("2860 at 486", 2860, protocolo(1, 486),
            QStringLiteral("RMX NÃO ESTA APTO A SER ESTORNADO O SEU ENVIO , POR FAVOR VERIFIQUE O STATUS STATUS 486"));
        ok("2861 of type 5 at 600", 2861, protocolo(5, 600));
        nao("2861 of type 5 at 601", 2861, protocolo(5, 601), kInvalido + st(601));
        nao("2861 of type 3", 2861, protocolo(3, 500), QStringLiteral("RMX NÃO E UM RMX DE ESTOQUE "));

        // Reprints.
        nao("3381 of type 4", 3381, protocolo(4, 480),
            QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE EMISSÃO "));
        nao("3382 of type 5", 3382, protocolo(5, 480),
            QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE "));
        nao("3381 of type 3", 3381, protocolo(3, 480),
            QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA "));
        // Type 2 passes at the same 480 used in the refused type 3 and 4 rows, so those are
        // refused for their type.
        ok("3381 of type 2 at 480", 3381, protocolo(2, 480));
        nao("3381 of type 1 at 601", 3381, protocolo(1, 601), kInvalido + st(601));
        ok("9663 of type 3", 9663, protocolo(3, 500));
        nao("9664 of type 1", 9664, protocolo(1, 500),
            QStringLiteral("PARA REIMPRESSÃO DE ETIQUETAS DE PRODUTOS DO ESTOQUE -UILIZE O FORMULARIO CMER RMX DO SISTEMA "
                           "DE ESTOQUE "));
        nao("9850 at 480", 9850, protocolo(1, 480), kInvalido + st(480));
    }

    void rmx()
    {
        QFETCH(int, pse);
        QFETCH(Protocolo, protocolo);
        gravar(protocolo);
        // Only the verdict is passed on; the expected columns are not fetched in this slot.
        conferirVereditoDaLinha(CONSISTIR_RMX(pse, kRmx, kHoje, kEmpresa));
    }

    // Here the table is empty, whereas the "deleted protocol" row has a record marked X. Both lead
    // to the not-found message.
    void semProtocolo()
    {
        executar(QStringLiteral("DELETE FROM DEREC_RMX"));
        const Veredito v = CONSISTIR_RMX(1226, kRmx, kHoje, kEmpresa);
        // QVERIFY leaves the function when it fails, so the notice is read only after a refusal.
        QVERIFY(!v.ok);
        QVERIFY(v.aviso->texto.startsWith(u"RMX NÃO LOCALIZADO"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below, after the full
// definition.
ARV_TEST_MAIN(tst_VerificacoesRmx)
#include "tst_verificacoes_rmx.moc"
