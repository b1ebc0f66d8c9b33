/*
 * Checks the functions that turn a status code into a progress string: one letter per stage,
 * followed directly by a caption. The process, client and supplier maps each have their own number
 * of stages and their own codes. The last test covers the readers of that string, which give the
 * colour of a letter and cut out the caption. Expected strings are compared whole, so spelling,
 * accents and blanks all count.
 */
#include "checks/status_etapas.h"

#include "teste_main.h"

using namespace arv::verificacoes;

namespace {

// k-1 letters "A", "L" at k, "E" after it.
QString etapa(int k)
{
    // Valid for k from 1 to kEtapasProcesso. etapa(1) begins with "L" and has no "A"; etapa(5)
    // begins "AAAAL" and is filled with "E" up to the full number of stages.
    return QString(k - 1, u'A') + u'L' + QString(kEtapasProcesso - k, u'E');
}

} // namespace

class tst_StatusEtapas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void processo_data()
    {
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("esperado");
        // A code that has no entry gives "E" at all stages and no caption.
        const QString nada(kEtapasProcesso, u'E');
        QTest::newRow("15") << 15 << etapa(1) + u"AGUARDA LASTRO";
        QTest::newRow("48") << 48 << etapa(1) + u"ENVIAR RMR AO CTRLP";
        // A code marked "no caption" is still known: its stage letters are set and only the text
        // is absent, unlike the codes of the loop at the end.
        QTest::newRow("200 no caption") << 200 << etapa(5);
        QTest::newRow("201") << 201 << etapa(5) + u"TECNICO";
        QTest::newRow("203 no caption") << 203 << etapa(5);
        QTest::newRow("205 no caption") << 205 << etapa(5);
        QTest::newRow("222") << 222 << etapa(5) + u"AG.REINICIO TRABALHO";
        QTest::newRow("230") << 230 << etapa(6) + u"AGUARDA S.TEC EMITIR ORÇAMENTO";
        QTest::newRow("275") << 275 << etapa(14) + u"PRENOTA";
        QTest::newRow("305 no caption") << 305 << etapa(4);
        QTest::newRow("350") << 350 << etapa(3) + u"RECEBER RMR RECOM";
        QTest::newRow("361 no caption") << 361 << etapa(3);
        QTest::newRow("365") << 365 << etapa(8) + u"SCRAP SOLICITAR VEM";
        QTest::newRow("379 quotation group") << 379 << etapa(4) + u"ORCA SOLICITOU DESC";
        QTest::newRow("405") << 405 << etapa(7) + u"CTRLE DE QUALIDADE";
        // The blank at the end belongs to the caption; trimming it on either side would break the
        // comparison.
        QTest::newRow("451 closing blank") << 451 << etapa(10) + u"EMBALAGEM RECEBER RME ";
        QTest::newRow("499") << 499 << etapa(12) + u"ENVIAR EXPEDIÇÃO";
        QTest::newRow("520 closing blank") << 520 << etapa(18) + u"CTRL SAIDA-COLETAR ";
        QTest::newRow("592") << 592 << etapa(15) + u"REGISTRAR NFe";
        QTest::newRow("599 no caption") << 599 << etapa(17);
        QTest::newRow("615") << 615 << etapa(14) + u"EMITIR NFe RETORNO";
        // The two closing codes have no current stage, so "A" fills the whole width and no "L"
        // appears.
        QTest::newRow("985 all passed") << 985 << QString(kEtapasProcesso, u'A') + u"ENECERRADO";
        QTest::newRow("999 all passed") << 999 << QString(kEtapasProcesso, u'A') + u"ENECERRADO";
        // Codes below, above and in the gaps of the table. 362, for one, lies between the known
        // 361 and 365 and must not take over the stage of a neighbour.
        for (int sps : {0, -5, 206, 215, 224, 306, 362, 1000})
            QTest::newRow(qPrintable(QStringLiteral("between rows %1").arg(sps))) << sps << nada;
    }
    void processo()
    {
        QFETCH(int, sps);
        QFETCH(QString, esperado);
        QCOMPARE(OBTER_DESCRICAO_STATUS_PROCESSO(sps), esperado);
    }

    // The client and supplier maps, code by code.
    void cliente_data()
    {
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("esperado");
        // Eight stage letters come first, here "ALEEEEEE", and the caption starts at the ninth
        // character.
        QTest::newRow("820") << 820 << "ALEEEEEECADASTRO  NOVO";
        QTest::newRow("821") << 821 << "AAALEEEECADASTRO  NOVO";
        QTest::newRow("822") << 822 << "LEEEEEEERESTRIÇÃO FISCAL";
        QTest::newRow("823") << 823 << "AAAAEEEECADASTRO FINANCEIRO";
        QTest::newRow("824") << 824 << "AAAAAAAACADASTRO ATIVO";
        QTest::newRow("825") << 825 << "AAAAAAEECADASTRO ATIVO";
        QTest::newRow("826") << 826 << "AAAAAAAACADASTRO ATIVO";
        for (int sps = 827; sps <= 830; ++sps)
            QTest::newRow(qPrintable(QString::number(sps))) << sps << "AAAAAAAESEM ATIVIDADE";
        QTest::newRow("831") << 831 << "AEEEEEEEDESATIVADO";
        // The caption itself begins with "E": seven of the letters after the "A" are stages and
        // the eighth opens "EXCLUIDO".
        QTest::newRow("832") << 832 << "AEEEEEEEEXCLUIDO";
        QTest::newRow("819") << 819 << "EEEEEEEE";
        // Client codes end at 832 and supplier codes start at 833. Each map treats the other's
        // codes as unknown.
        QTest::newRow("833 a supplier's code") << 833 << "EEEEEEEE";
        QTest::newRow("0") << 0 << "EEEEEEEE";
    }
    void cliente()
    {
        QFETCH(int, sps);
        QFETCH(QString, esperado);
        QCOMPARE(OBTER_STATUS_CADASTRO_CLIENTE(sps), esperado);
    }

    void fornecedor_data()
    {
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("esperado");
        // Suppliers have six stage letters, so 833 splits into "AALEEE" and "CADASTRO FISCAL".
        QTest::newRow("833") << 833 << "AALEEECADASTRO FISCAL";
        QTest::newRow("834") << 834 << "AAALEECADASTRO FINANCEIRO";
        QTest::newRow("835") << 835 << "AAAALECADASTRO COMPRA";
        QTest::newRow("836") << 836 << "LEEEEERESTRIÇÃO FINANCEIRO";
        QTest::newRow("837") << 837 << "LEEEEERESTRICAO CPRA";
        QTest::newRow("838") << 838 << "LEEEEERESTRICAO CTRLQP";
        QTest::newRow("839") << 839 << "LEEEEERESTRIÇÃO FISCAL";
        QTest::newRow("840") << 840 << "AAAAAECADASTRO ATIVO";
        QTest::newRow("841") << 841 << "AEEEEEEXCLUIDO";
        QTest::newRow("842") << 842 << "AEEEEEDESATIVADO";
        QTest::newRow("843") << 843 << "AEEEEEEXCLUIDO";
        QTest::newRow("832 a client's code") << 832 << "EEEEEE";
        QTest::newRow("844") << 844 << "EEEEEE";
    }
    void fornecedor()
    {
        QFETCH(int, sps);
        QFETCH(QString, esperado);
        QCOMPARE(OBTER_STATUS_CADASTRO_FORNECEDOR(sps), esperado);
    }

    void coresELegenda()
    {
        QCOMPARE(corDaEtapa(u'E'), QColor(255, 0, 0));
        QCOMPARE(corDaEtapa(u'A'), QColor(0, 192, 0));
        QCOMPARE(corDaEtapa(u'L'), QColor(255, 128, 0));
        // A letter outside the three gives an invalid colour, which a caller can test for.
        QVERIFY(!corDaEtapa(u'X').isValid());
        // The stage count passed in must belong to the map that made the string, since it tells
        // where the caption starts. The double blank inside the caption is kept.
        QCOMPARE(legendaDoStatus(OBTER_STATUS_CADASTRO_CLIENTE(820), kEtapasCliente), QStringLiteral("CADASTRO  NOVO"));
        QCOMPARE(legendaDoStatus(OBTER_STATUS_CADASTRO_FORNECEDOR(844), kEtapasFornecedor), QString());
        // A caption is cut at 40 characters: of the 45 given here, 40 come back.
        QCOMPARE(legendaDoStatus(QString(18, u'A') + QString(45, u'x'), kEtapasProcesso).size(), 40);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_StatusEtapas)
#include "tst_status_etapas.moc"
