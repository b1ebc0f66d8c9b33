/*
 * Drives the CEP selection screen through its own widgets against a test database, and checks both
 * what it shows and which key it hands back to its opener. The tests open the screen through one
 * helper, act on the grid, search box and buttons, then compare grid cells, labels and the strings
 * recorded by a test receiver. The basic streets are inserted once for the whole run, while
 * recorded calls and service state are cleared before each test. The two tests that delete a
 * street insert their own rows under other codes, so the counts the other tests expect for
 * 37950-000 stay true.
 */
#include "parties/receptores.h"
#include "parties/sis_subfrmcep.h"

#include "core/db/conexao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arv;
using arv::teste::clicarLinha;
using namespace arv::partes;
using arv::teste::BancoTeste;
using arv::teste::Servicos;

namespace {

// Stands in for the opener's address form and keeps the calls in order, so a test can tell no
// call, one call and repeated calls apart.
class EnderecoTeste final : public ReceptorCepCidade {
public:
    QStringList recebidos;
    void DEFINIR_IDCEP(const QString &buscaCep, qint32 idCep) override
    {
        // Joins target and key in one string: "CEP-ENTREGA" with 902 is kept as "CEP-ENTREGA=902",
        // so one comparison covers both arguments.
        recebidos << buscaCep + u'=' + QString::number(idCep);
    }
};

} // namespace

class tst_SisSubfrmCep : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // Passed by reference to the screens the helper opens, and shared by all tests, hence the
    // clearing in init().
    EnderecoTeste endereco_;

    // Opens the screen by the same function the program uses and takes it back from the navigator
    // as the last one opened. The result is null if that last screen is of another type. The
    // caller deletes it.
    SIS_SUBFRMCEP *abrir(const QString &titulo, const QString &cep, const QString &busca)
    {
        abrirSisSubfrmCep(sessao_, titulo, cep, QStringLiteral("901"), busca, endereco_, nullptr);
        auto *t = qobject_cast<SIS_SUBFRMCEP *>(Servicos::atual().navegador.ultima());
        // Confirming or leaving closes the screen. Without this the close could delete the object,
        // and the later isVisible() checks and the explicit delete would touch freed memory.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }

private Q_SLOTS:
    // Three streets share 37950-000, and 904 has another code to prove that the list is limited to
    // the one asked for. 903 differs by its 'U' status, which gives it a text in column 9 and
    // blank details. The rows serve every later test, so none of them may be changed.
    void initTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, ENDERECO, SIT_REG) VALUES "
            "(901, '37950-000', 4, 'RUA DAS FLORES', 'E'), (902, '37950-000', 4, 'AVENIDA BRASIL', 'E'), "
            "(903, '37950-000', 4, 'RUA DO PORTO', 'U'), (904, '37900-000', 4, 'RUA LONGE', 'E');"));
    }
    // Qt Test runs this before each test function and again before each data row. The tests
    // compare whole lists of received keys and messages, so an entry left from an earlier run
    // would make them fail.
    void init()
    {
        Servicos::atual().limpar();
        endereco_.recebidos.clear();
    }

    void listaEFiltro()
    {
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO CLIENTE"), QStringLiteral("37950-000"), QStringLiteral("CEP"));
        QVERIFY(t);
        // The title is not the opener's text as passed: "CADASTRO CLIENTE" comes out as "CADASTRO
        // DE CLIENTE ", with a space at the end.
        QCOMPARE(t->windowTitle(), QStringLiteral("CONSULTA CEP CIDADE - CADASTRO DE CLIENTE "));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        // Rows come in street order, not key order: AVENIDA BRASIL (902) is row 1, RUA DAS FLORES
        // (901) row 2 and RUA DO PORTO (903) row 3. The row numbers clicked in the other tests
        // rest on this.
        QCOMPARE(t->GRIDDADOS->texto(1, 2), QStringLiteral("AVENIDA BRASIL"));
        QCOMPARE(t->GRIDDADOS->texto(3, 9), QStringLiteral("CEP HOMOLOGADO POR USUARIO"));
        QCOMPARE(t->LBLITG->text(), QStringLiteral("3 ITENS SELECIONADOS"));
        // Setting the text is enough to filter, no key press is needed. "RUA" keeps 901 and 903
        // and drops AVENIDA BRASIL.
        t->TXTPESQUISA->setText(QStringLiteral("RUA"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        delete t;

        // No code: captions only, nothing read.
        t = abrir(QStringLiteral("CADASTRO BANCO"), QString(), QStringLiteral("CEP"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // Row 0 holds the captions and is not counted by linhasDados(), so data rows run from 1.
        QCOMPARE(t->GRIDDADOS->texto(0, 8), QStringLiteral("IDCEP"));
        delete t;
    }

    // The street name narrowed by the option chosen before typing.
    void pesquisaPorOpcao_data()
    {
        // Holds the object name of the option button, which the test looks up with findChild, so
        // it must match the name set in the screen.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("ruas");
        QTest::newRow("any part") << "OPTQQPARTE" << "DO" << QStringList{"RUA DO PORTO"};
        QTest::newRow("beginning") << "OPTCOMECA" << "RUA" << QStringList{"RUA DAS FLORES", "RUA DO PORTO"};
        // Paired with the "end" row below: BRASIL closes a street name but opens none, so the same
        // text must give one row there and none here.
        QTest::newRow("beginning, none") << "OPTCOMECA" << "BRASIL" << QStringList{};
        QTest::newRow("end") << "OPTFIM" << "BRASIL" << QStringList{"AVENIDA BRASIL"};
        QTest::newRow("end, none") << "OPTFIM" << "RUA" << QStringList{};
    }
    void pesquisaPorOpcao()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, texto);
        QFETCH(QStringList, ruas);
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37950-000"), QStringLiteral("CEP"));
        t->FRAGRID->findChild<QAbstractButton *>(opcao)->click();
        // Keys arrive one by one and the list reloads on the way. With OPTFIM, "B" to "BRASI" end
        // no street, so the list empties and the final "L" must bring AVENIDA BRASIL back.
        QTest::keyClicks(t->TXTPESQUISA, texto);
        QStringList listadas;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            listadas << t->GRIDDADOS->texto(l, 2);
        QCOMPARE(listadas, ruas);
        // An empty list has its caption row only and no count.
        QCOMPARE(t->LBLITG->isVisibleTo(t), !ruas.isEmpty());
        QCOMPARE(t->GRIDDADOS->texto(0, 2), QStringLiteral("ENDEREÇO"));
        delete t;
    }

    // Detailed search reloads at each change, direct search only on Enter; a load
    // goes back to detailed search.
    void modosDaPesquisa()
    {
        const QString detalhada = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");
        const QString direta = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37950-000"), QStringLiteral("CEP"));
        QCOMPARE(t->FRAGRID->title(), detalhada);
        // Emits the label's signal directly, in place of a mouse click on the link, to switch to
        // direct search.
        Q_EMIT t->FRAGRID->LBLMNOME->linkActivated(QString());
        QCOMPARE(t->FRAGRID->title(), direta);
        // "," and "." never reach the box.
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("P,O.RTO"));
        QCOMPARE(t->TXTPESQUISA->text(), QStringLiteral("PORTO"));
        // Still the full list: PORTO is typed, but in direct search nothing is filtered until
        // Enter, which then leaves only RUA DO PORTO.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->FRAGRID->title(), detalhada);
        // Emptying the box leaves the last list.
        t->TXTPESQUISA->clear();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->LBLITG->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        delete t;

        // The bare mask: no grid set-up and nothing read.
        t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("_____-___"), QStringLiteral("CEP"));
        // Unlike an empty code, which still gets its captions, the bare mask leaves a grid without
        // columns. Typing afterwards must not start a load either.
        QCOMPARE(t->GRIDDADOS->colunas(), 0);
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("RUA"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        delete t;
    }

    void devolucao_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("recebidos");
        QTest::newRow("main address") << "CEP" << QStringList{"CEP=902"};
        QTest::newRow("delivery address") << "CEP-ENTREGA" << QStringList{"CEP-ENTREGA=902"};
        QTest::newRow("invoice address") << "CEP-FATURA" << QStringList{"CEP-FATURA=902"};
        // A target the screen does not know sends nothing to the opener, yet the screen must still
        // close on confirming, as the last check asks for every data row.
        QTest::newRow("unknown address") << "OUTRO" << QStringList{};
    }
    void devolucao()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, recebidos);
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37950-000"), busca);
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TXTENDERECO->text(), QStringLiteral("AVENIDA BRASIL"));
        // The key of the row chosen stays the screen's own: not shown, nor captioned.
        QVERIFY(t->FRADADOS->isVisible());
        // isVisible() is also false when a parent is hidden, so this means something only because
        // the frame was found visible just before.
        QVERIFY(!t->LBLIDcep->isVisible());
        for (const QLabel *l : t->FRADADOS->findChildren<QLabel *>())
            QVERIFY2(!(l->isVisible() && l->text() == u"ID CEP:"), "a caption of the hidden key");
        QVERIFY(!t->BTCONFIRMAR->isHidden());
        t->BTCONFIRMAR->click();
        QCOMPARE(endereco_.recebidos, recebidos);
        QVERIFY(!t->isVisible());
        delete t;
    }

    // A row without details shown after one with them: no field of the earlier row
    // stays beside the key handed back.
    void detalhesDaLinhaEscolhida()
    {
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37950-000"), QStringLiteral("CEP"));
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->TXTENDERECO->text(), QStringLiteral("AVENIDA BRASIL"));
        QCOMPARE(t->MSKCEP->text(), QStringLiteral("37950-000"));
        t->BTCANCELAR->click();
        // Narrows the list to 903, whose details are not shown, so row 1 is now a different street
        // from the one chosen before.
        t->TXTPESQUISA->setText(QStringLiteral("PORTO"));
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLIDcep->text(), QStringLiteral("903"));
        QVERIFY(t->TXTENDERECO->text().isEmpty());
        // An emptied mask box reads back as its blank mask, not as an empty string.
        QCOMPARE(t->MSKCEP->text(), QStringLiteral("_____-___"));
        QVERIFY(t->CMBTIPOCEP->currentText().isEmpty());
        QVERIFY(t->LBLCIDADE_ESTADO->text().isEmpty());
        QVERIFY(!t->CHKHOMOLOGADO->isChecked());
        QVERIFY(t->CHKHOMOLOGADO->text().isEmpty());
        t->BTCONFIRMAR->click();
        QCOMPARE(endereco_.recebidos, QStringList{QStringLiteral("CEP=903")});
        delete t;
    }

    // A street deleted by another workstation between the list and the click is not
    // chosen: told as a code not registered, the list stays, and "Confirmar" is not
    // offered, so the opener gets no key of a gone row.
    void ruaExcluidaDesdeALista()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, ENDERECO, SIT_REG) VALUES "
            "(905, '37960-000', 4, 'RUA QUE SOME', 'E'), (906, '37960-000', 4, 'RUA QUE FICA', 'E');"));
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37960-000"), QStringLiteral("CEP"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // Confirms that row 2 is the street about to be deleted, since RUA QUE FICA sorts before
        // RUA QUE SOME.
        QCOMPARE(t->GRIDDADOS->texto(2, 8), QStringLiteral("905"));
        {
            // A second connection plays the other workstation. The braces end its life before the
            // click, so the screen meets a deletion already made.
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {905});
        }
        clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE "
                                            "O NUMERO DIGITADO ESTA CORRETO.")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The failed choice does not reload the grid: the deleted street is still listed, and the
        // other row can be chosen from the same list.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(t->BTCONFIRMAR->isHidden());
        QCOMPARE(endereco_.recebidos, QStringList{});
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TXTENDERECO->text(), QStringLiteral("RUA QUE FICA"));
        t->BTCONFIRMAR->click();
        QCOMPARE(endereco_.recebidos, QStringList{QStringLiteral("CEP=906")});
        delete t;
    }

    // A street chosen and then deleted by another workstation before "Confirmar" is
    // not handed back: the opener would keep a key no row has. The list comes back.
    void ruaExcluidaAntesDeConfirmar()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, ENDERECO, SIT_REG) VALUES "
            "(907, '37970-000', 4, 'RUA QUE SAI', 'E'), (908, '37970-000', 4, 'RUA QUE RESTA', 'E');"));
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37970-000"), QStringLiteral("CEP"));
        QCOMPARE(t->GRIDDADOS->texto(2, 8), QStringLiteral("907"));
        // The choice succeeds because 907 still exists here, so the later refusal can only come
        // from a check made on confirming.
        clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        {
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {907});
        }
        t->BTCONFIRMAR->click();
        QCOMPARE(endereco_.recebidos, QStringList{});
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE "
                                            "O NUMERO DIGITADO ESTA CORRETO.")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Here the list is read again, unlike after a failed click: two rows become one, and row 1
        // is 908.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(t->BTCONFIRMAR->isHidden());
        clicarLinha(t->GRIDDADOS, 1);
        t->BTCONFIRMAR->click();
        QCOMPARE(endereco_.recebidos, QStringList{QStringLiteral("CEP=908")});
        delete t;
    }

    void cancelarESair()
    {
        SIS_SUBFRMCEP *t = abrir(QStringLiteral("CADASTRO BANCO"), QStringLiteral("37950-000"), QStringLiteral("CEP"));
        t->TXTPESQUISA->setText(QStringLiteral("PORTO"));
        clicarLinha(t->GRIDDADOS, 1);
        // A homologated row can be chosen, but its details are not shown.
        QCOMPARE(t->LBLIDcep->text(), QStringLiteral("903"));
        QVERIFY(t->TXTENDERECO->text().isEmpty());
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->TXTPESQUISA->text().isEmpty());
        // All three streets return because cancelling reloads the list. Emptying the search box
        // alone would have left the single PORTO row.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QVERIFY(t->BTCONFIRMAR->isHidden());
        t->BTSAIR->click();
        QVERIFY(endereco_.recebidos.isEmpty());
        QVERIFY(!t->isVisible());
        delete t;
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
ARV_TEST_MAIN(tst_SisSubfrmCep)
#include "tst_sis_subfrmcep.moc"
