/*
 * Tests the two steps that lead to a current printer: looking up a workstation's printer name by
 * type in the database, then selecting that name among the installed printers. A fixed list
 * replaces the installed printers, so the results do not depend on the machine. The current
 * printer outlives a single call, so the selection tests forget it before they start. The last
 * test chains both steps.
 */
#include "core/print/impressoras.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::impressao;

namespace {

// The names are public so that each test can change what the already installed object returns.
class ListaFixa final : public ListaImpressoras {
public:
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_;
};

} // namespace

class tst_Impressoras : public QObject {
    Q_OBJECT

    ListaFixa lista_;

private Q_SLOTS:
    void initTestCase()
    {
        ListaImpressoras::instalar(&lista_);
        // Station 12 has all four printers, 13 has a NULL and an empty column, and 14 is filled in
        // but carries SIT_REG 'X'.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral(
                "INSERT INTO arventis_computador_printer"
                " (cCUARV, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES"
                " (12, 'ZEBRA ZD220', 'HP LaserJet 1020', 'EPSON TM-T20', 'Brother DANFE', 'E'),"
                " (13, 'ZEBRA', NULL, '', 'X', 'E'),"
                " (14, 'APAGADA', 'APAGADA', 'APAGADA', 'APAGADA', 'X')"));
    }
    // The list was installed by pointer to a member, so it is taken out before this object is
    // destroyed.
    void cleanupTestCase() { ListaImpressoras::instalar(nullptr); }

    void obterImpressora_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("estacao");
        QTest::addColumn<QString>("esperado");
        const QString nenhuma = QStringLiteral("INDISPONIVEL");
        QTest::newRow("etiqueta") << QStringLiteral("ETIQUETA") << 12 << QStringLiteral("ZEBRA ZD220");
        QTest::newRow("relatorio") << QStringLiteral("RELATORIO") << 12 << QStringLiteral("HP LaserJet 1020");
        QTest::newRow("cupom") << QStringLiteral("CUPOM") << 12 << QStringLiteral("EPSON TM-T20");
        QTest::newRow("danfe") << QStringLiteral("DANFE") << 12 << QStringLiteral("Brother DANFE");
        // The type must match in case, unlike the printer names in the selection test below.
        QTest::newRow("tipo em minusculas") << QStringLiteral("relatorio") << 12 << nenhuma;
        QTest::newRow("outro tipo") << QStringLiteral("ETIQUETAS") << 12 << nenhuma;
        QTest::newRow("estacao sem linha") << QStringLiteral("RELATORIO") << 99 << nenhuma;
        QTest::newRow("linha apagada") << QStringLiteral("RELATORIO") << 14 << nenhuma;
        QTest::newRow("coluna nula") << QStringLiteral("RELATORIO") << 13 << nenhuma;
        // An empty column comes back as an empty name, while a NULL one gives INDISPONIVEL.
        QTest::newRow("coluna vazia") << QStringLiteral("CUPOM") << 13 << QString();
    }

    void obterImpressora()
    {
        QFETCH(QString, tipo);
        QFETCH(int, estacao);
        QFETCH(QString, esperado);
        QCOMPARE(OBTER_IMPRESSORA(tipo, estacao), esperado);
    }

    void selecionarImpressora_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atual");
        QTest::newRow("mesmo nome") << QString() << QStringLiteral("HP LaserJet 1020") << QStringLiteral("HP LaserJet 1020");
        // Case is ignored in the match, but the current printer takes the spelling of the
        // installed list.
        QTest::newRow("outra caixa") << QString() << QStringLiteral("hp laserjet 1020") << QStringLiteral("HP LaserJet 1020");
        // Both "Zebra" and "ZEBRA" are in the list; the earlier one wins even over the later exact
        // match.
        QTest::newRow("o primeiro que casa") << QString() << QStringLiteral("ZEBRA") << QStringLiteral("Zebra");
        // A name that matches nothing keeps the current printer, so the INDISPONIVEL of a failed
        // lookup can be passed straight on.
        QTest::newRow("indisponivel mantem") << QStringLiteral("Zebra") << QStringLiteral("INDISPONIVEL")
                                             << QStringLiteral("Zebra");
        QTest::newRow("vazio mantem") << QStringLiteral("Zebra") << QString() << QStringLiteral("Zebra");
        QTest::newRow("parte do nome nao casa") << QString() << QStringLiteral("HP") << QString();
    }

    void selecionarImpressora()
    {
        QFETCH(QString, antes);
        QFETCH(QString, nome);
        QFETCH(QString, atual);
        lista_.nomes_ = {QStringLiteral("PDF"), QStringLiteral("Zebra"), QStringLiteral("HP LaserJet 1020"),
                         QStringLiteral("ZEBRA")};
        // Without this, the printer chosen by the previous row would remain in the rows whose name
        // matches nothing.
        esquecerImpressoraAtual();
        // The starting printer is set through the same function, so it must also be in the list
        // above.
        if (!antes.isEmpty())
            SELECIONAR_IMPRESSORA(antes);
        SELECIONAR_IMPRESSORA(nome);
        QCOMPARE(impressoraAtual(), atual);
    }

    void escritorUsaAImpressoraEscolhida()
    {
        lista_.nomes_ = {QStringLiteral("HP LaserJet 1020")};
        esquecerImpressoraAtual();
        SELECIONAR_IMPRESSORA(OBTER_IMPRESSORA(QStringLiteral("RELATORIO"), 12));
        QCOMPARE(impressoraAtual(), QStringLiteral("HP LaserJet 1020"));
        esquecerImpressoraAtual();
    }
};

ARV_TEST_MAIN(tst_Impressoras)
#include "tst_impressoras.moc"
