/*
 * Drives the partner address block of the client and company credit-file screens against a test
 * database, and checks what a postal-code lookup or a stored partner puts into it. A script run
 * once seeds a client, a company and two postal codes; slots that need more rows add them with
 * repeatable inserts, and no slot removes them. Each test opens a screen through novoSocio or
 * noPasso, then presses Return in the code box or clicks a partner row. Results are read from the
 * block's widgets and strings, the recorded messages and the navigator's opened screens.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcep.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using cadastros::Ficha;
using cadastros::FichaCadastral;

// Lets QTest::addColumn and QFETCH carry a Ficha in a test data table. The macro has to stand
// outside any namespace, with the type's full name, and before the first use of the type as a
// column.
Q_DECLARE_METATYPE(arv::cadastros::Ficha)

namespace {

// A client and a company of their own, and two postal codes of one district: one
// whose street has its kind, one whose street kind has no row.
const QString kDados = QStringLiteral(
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9891, 'BAIRRO RUA FICHA', 3550308, 'E');"
    "INSERT IGNORE INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (95, 'NORMAL', 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9891, '04078-950', 95, 2, 'DAS FLORES', 9891, 'E'), (9892, '04078-951', 95, 9891, 'SEM TIPO', 9891, 'E');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, IDcep, SIT_REG) VALUES "
    " (9891, 'CLIENTE RUA FICHA LTDA', 1, 1, 'J', '11.222.333/0001-81', '123.456', 9891, 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IDcep, EaSis, SIT_REG) VALUES "
    " (9891, 'EMPRESA RUA FICHA LTDA', 10, 1, 'J', '44.555.666/0001-07', 9891, 'N', 'E');");

// Reads a step's label from the documentation database by its PSE number, so the tests pick the
// step by the text stored there instead of a copy of it that could drift.
QString passo(qint32 pse)
{
    return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                          QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"), {pse});
}

} // namespace

// One session serves every screen the slots open, and initTestCase fills it before the first of
// them. Database rows outlive the slot that adds them, so a new slot should take keys and postal
// codes that the others don't use.
class tst_FichasEnderecoSocio : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The opening functions hand nothing back, so the new screen is fetched as the last one the
    // navigator holds. The result is null if that screen is not a FichaCadastral.
    std::unique_ptr<FichaCadastral> abrir(Ficha f)
    {
        if (f == Ficha::Cliente)
            cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao_, nullptr);
        else
            cadastros::abrirFinanceiroFrmCadastroEmpresaFichaCadastral(sessao_, nullptr);
        auto *t = qobject_cast<FichaCadastral *>(Servicos::atual().navegador.ultima());
        // The unique_ptr returned below owns the screen. With WA_DeleteOnClose left on, closing
        // the screen would delete it too, and the pointer would then free it a second time.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<FichaCadastral>(t);
    }

    // The screen at a step, with the fixture's client or company picked in its search.
    std::unique_ptr<FichaCadastral> noPasso(Ficha f, qint32 pse)
    {
        auto t = abrir(f);
        // The step is chosen before the search is run, and the client or company is picked last,
        // from the rows the search brings for that step.
        escolher(t->CMBSEL, passo(pse));
        t->FRAGRID->TXTPESQUISA->setText(f == Ficha::Cliente ? QStringLiteral("CLIENTE RUA FICHA")
                                                             : QStringLiteral("EMPRESA RUA FICHA"));
        t->PESQUISA->pesquisar();
        // The search is waited for before the grid is read. Each early return of null also
        // destroys the screen, and the calling slot turns that null into a failure with QVERIFY.
        if (!t->PESQUISA->aguardarPesquisa())
            return nullptr;
        // Data rows count from 1 up to and including linhasDados(). Column 0 holds the key, and
        // 9891 is the key of both the seeded client and the seeded company, so one comparison does
        // for either screen.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == u"9891") {
                teste::clicarLinha(t->GRIDDADOS, r);
                return t;
            }
        return nullptr;
    }

    // The screen at a new partner of the fixture's client or company.
    std::unique_ptr<FichaCadastral> novoSocio(Ficha f) { return noPasso(f, f == Ficha::Cliente ? 1014 : 2240); }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        // Runs once, before the first slot. The plain INSERTs need their 9891 and 9892 keys to be
        // free, while INSERT IGNORE tolerates a city or code kind that is already there. Street
        // 9891 has CLG 2, which the tests expect to read as "RUA"; street 9892 points at CLG 9891,
        // for which the script adds no row.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kDados);
    }
    // QtTest calls this before every data row, not just every slot, so the message and screen
    // checks of one row start without what the row before it left behind.
    void init()
    {
        Servicos::atual().limpar();
    }

    // The looked-up street line joins the street kind, one blank and the street;
    // a street whose kind has no row keeps the blank before its name.
    void ruaDoCep_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("rua");
        for (const Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const QByteArray p = f == Ficha::Cliente ? "client " : "company ";
            QTest::newRow(QByteArray(p + "street with its kind").constData()) << f << "04078950" << "RUA DAS FLORES";
            // The leading blank is part of the expected value: an empty kind, the joining blank
            // and "SEM TIPO" give " SEM TIPO". Trimming it would break the comparison.
            QTest::newRow(QByteArray(p + "street without a kind").constData()) << f << "04078951" << " SEM TIPO";
        }
    }
    void ruaDoCep()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, cep);
        QFETCH(QString, rua);
        auto t = novoSocio(ficha);
        QVERIFY(t);
        // Proves that the steps used by novoSocio, 1014 and 2240, really put the screen into
        // adding a partner before the lookup is tried.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->ENDERECO->MSKCEP->setText(cep);
        // Return starts the lookup; setting the text alone is not what the test relies on. The
        // code is given as bare digits, though the table stores it with a dash.
        QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
        // when a parent is not on show, as with a window never shown or a tab at the back.
        QVERIFY(!t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isHidden());
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), rua);
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO RUA FICHA"));
    }

    // A large user's code (kind "ESPECIAL") brings its number and complement; the
    // company file keeps the number typed for any other kind, the client file takes
    // the code's (empty) number whatever its kind. A "NORMAL" code opens the number
    // box of a new partner and puts the cursor there.
    void numeroDoCep_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("tipoComplemento");
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<bool>("complementoVisivel");
        QTest::addColumn<QString>("tipoCep");
        for (const Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const bool cli = f == Ficha::Cliente;
            const QByteArray p = cli ? "client " : "company ";
            QTest::newRow(QByteArray(p + "large user").constData())
                << f << "04078952" << "500" << "SALA" << "12B" << true << "ESPECIAL";
            // This code is of kind "ESPECIAL" but has no row in ZTR_CEP_GDUSER, so there is no
            // number to bring. The 77 typed by the slot is expected to go on both screens, the
            // company's included.
            QTest::newRow(QByteArray(p + "large-user kind, no large user").constData())
                << f << "04078953" << "" << "S/COMPLEMENTO" << "" << false << "ESPECIAL";
            // The one row where the two screens differ: from a typed 77, the client screen ends
            // with an empty number and the company screen still shows 77.
            QTest::newRow(QByteArray(p + "street code").constData())
                << f << "04078950" << (cli ? "" : "77") << "S/COMPLEMENTO" << "" << false << "NORMAL";
        }
    }
    void numeroDoCep()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, cep);
        // The slot runs once for each of its six data rows, so the inserts must bear repeating.
        // Code 04078-952 gets a large user with number 500, complement 12B and CCE 1, which the
        // combo is expected to show as "SALA"; 04078-953 gets none.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT IGNORE INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (5, 'ESPECIAL', 'E');"
                           "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9893, '04078-952', 5, 2, 'DO PREDIO', 9891, 'E'),"
                           " (9894, '04078-953', 5, 2, 'DO OUTRO PREDIO', 9891, 'E');"
                           "INSERT IGNORE INTO ZTR_CEP_GDUSER (IdCepGu, IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
                           " VALUES (9893, 9893, 'PREDIO FICHA', '500', '12B', 1, 'E');"));
        auto t = novoSocio(ficha);
        QVERIFY(t);
        // Sets up the opposite of what a "NORMAL" code should leave: a number already typed, the
        // box closed and the cursor in the code box. The checks on enabling and focus below then
        // can't pass on the starting state alone.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("77"));
        t->ENDERECO->TXTNUMERO->setEnabled(false);
        t->ENDERECO->MSKCEP->setFocus();
        t->ENDERECO->MSKCEP->setText(cep);
        QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // QTEST compares with the named column of the current data row, which is why these
        // expected values have no QFETCH.
        QTEST(t->ENDERECO->TXTNUMERO->text(), "numero");
        QTEST(t->ENDERECO->CMBCOMPLEMENTO->currentText(), "tipoComplemento");
        QTEST(t->ENDERECO->TXTCOMPLEMENTO->text(), "complemento");
        QTEST(!t->ENDERECO->TXTCOMPLEMENTO->isHidden(), "complementoVisivel");
        QTEST(t->ENDERECO->LBLTIPOCEP, "tipoCep");
        const bool rua = t->ENDERECO->LBLTIPOCEP == u"NORMAL";
        QCOMPARE(t->ENDERECO->TXTNUMERO->isEnabled(), rua);
        // Asking the screen for its focusWidget() gives the child last given focus inside it, so
        // the check doesn't depend on the window being the active one on the desktop.
        QCOMPARE(t->focusWidget() == t->ENDERECO->TXTNUMERO, rua);
    }

    // A code whose only row is no longer live: the company file fills the address
    // from it all the same and opens nothing; the client file shows the help in
    // its place and opens the postal-code screen to mend it.
    void cepSemLinhaViva_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::newRow("company") << Ficha::Empresa;
        QTest::newRow("client") << Ficha::Cliente;
    }
    void cepSemLinhaViva()
    {
        QFETCH(Ficha, ficha);
        // The 'X' in SIT_REG is what sets this row apart from the 'E' rows of the fixture; its
        // street kind and district are good ones, so a full address can still be built from it.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9895, '04078-954', 95, 2, 'DESATIVADA', 9891, 'X');"));
        auto t = novoSocio(ficha);
        QVERIFY(t);
        // Counted after the credit-file screen itself is open, so the difference measured below
        // comes from the lookup alone.
        const qsizetype abertas = Servicos::atual().navegador.abertas().size();
        t->ENDERECO->MSKCEP->setFocus();
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04078954"));
        QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const bool empresa = ficha == Ficha::Empresa;
        // Exactly one of the two panels must be open: the address panel for the company, the help
        // panel for the client. Checking both catches a screen that shows the two together or
        // neither.
        QCOMPARE(t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isHidden(), !empresa);
        QCOMPARE(t->ENDERECO->FRAENDERECO_PRINCIPAL_AJUDA->isHidden(), empresa);
        if (empresa) {
            QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9895"));
            QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral("RUA DESATIVADA"));
            QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO RUA FICHA"));
            QCOMPARE(t->ENDERECO->LBLTIPOCEP, QStringLiteral("NORMAL"));
            QCOMPARE(Servicos::atual().navegador.abertas().size(), abertas);
        } else {
            QCOMPARE(Servicos::atual().navegador.abertas().size(), abertas + 1);
            QVERIFY(qobject_cast<partes::SIS_FRMCEP *>(Servicos::atual().navegador.ultima()));
        }
    }

    // A stored partner's street line: kind, blank and street; a street without a
    // kind leaves the line empty, in the read-only view too, where the partner
    // shown before must not lend it its street.
    void ruaDoSocioGuardado_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<qint32>("pse");
        // Steps 69 and 2245 are the read-only views, and the slot tests for these two numbers to
        // decide on its extra checks. A further read-only step would have to be added there as
        // well.
        QTest::newRow("client, read-only view") << Ficha::Cliente << 69;
        QTest::newRow("client, partner selected") << Ficha::Cliente << 1015;
        QTest::newRow("company, read-only view") << Ficha::Empresa << 2245;
        QTest::newRow("company, partner selected") << Ficha::Empresa << 2246;
    }
    void ruaDoSocioGuardado()
    {
        QFETCH(Ficha, ficha);
        QFETCH(qint32, pse);
        // A client's partners sit in one table that names the client, while a company's are stored
        // on their own and tied to it by a link row. The NOT EXISTS test keeps later data rows
        // from linking them again. In both forms partner 9893 lives at the street with a kind and
        // 9894 at the one without.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral(
                "INSERT IGNORE INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, CPF, IDcep, NUMERO, SIT_REG)"
                " VALUES (9893, 9891, 'SOCIO COM TIPO', 'F', '529.982.247-25', 9891, '1', 'E'),"
                " (9894, 9891, 'SOCIO SEM TIPO', 'F', '111.444.777-35', 9892, '2', 'E');"
                "INSERT IGNORE INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, IDcep, NUMERO, SIT_REG)"
                " VALUES (9893, 'SOCIO COM TIPO', 'F', '529.982.247-25', 9891, '1', 'E'),"
                " (9894, 'SOCIO SEM TIPO', 'F', '111.444.777-35', 9892, '2', 'E');"
                "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) SELECT s.CRS, 9891, 'E' FROM SIS_RS_SOCIO s"
                " WHERE s.CRS IN (9893, 9894) AND NOT EXISTS (SELECT 1 FROM SIS_RS_EMPRESA_SOCIO e"
                " WHERE e.cRSocio = s.CRS AND e.CE = 9891);"));
        auto t = noPasso(ficha, pse);
        QVERIFY(t);
        // Goes to tab 1 first, so it works whichever tab the last click left in front. It returns
        // a bool because QVERIFY leaves just the function it stands in; the slot itself must do
        // the verifying in order to stop.
        const auto clicarSocio = [&t](const QString &chave) {
            t->TABGERAL->setCurrentIndex(1);
            for (int r = 1; r <= t->GRIDSOCIO->linhasDados(); ++r)
                if (t->GRIDSOCIO->texto(r, 0) == chave) {
                    teste::clicarLinha(t->GRIDSOCIO, r);
                    return true;
                }
            return false;
        };
        // The order matters: the partner with a full street goes first, so "RUA DAS FLORES" is on
        // the line when 9894 is picked. An empty line afterwards then shows that it was cleared,
        // not that it was never filled.
        QVERIFY(clicarSocio(QStringLiteral("9893")));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral("RUA DAS FLORES"));
        if (pse == 69 || pse == 2245) {
            QVERIFY(!t->BTFECHARSOCIO->isHidden());
            // The read-only view opens the data and address panels, closed to edits.
            QVERIFY(!t->FRADADOS_SOCIO->isHidden());
            QVERIFY(!t->FRADADOS_SOCIO->isEnabled());
            QVERIFY(!t->ENDERECO->isHidden());
            QVERIFY(!t->ENDERECO->isEnabled());
            // The partner shown is closed with its button before the next one is picked. The steps
            // where a partner is selected skip this and go straight from one row to the other.
            QTest::mouseClick(t->BTFECHARSOCIO, Qt::LeftButton);
        }
        QVERIFY(clicarSocio(QStringLiteral("9894")));
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO RUA FICHA"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QString());
    }
    // A street code looked up after a large user's on the client file leaves
    // nothing of the first: number and complement empty, "S/COMPLEMENTO" with its
    // own code. A code then not found empties the key and keeps the labels.
    void cepDepoisDeGrandeUsuario()
    {
        // Adds the large user's rows again, under the same keys as numeroDoCep, so that this slot
        // also passes when it is run by itself.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT IGNORE INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (5, 'ESPECIAL', 'E');"
                           "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9893, '04078-952', 5, 2, 'DO PREDIO', 9891, 'E');"
                           "INSERT IGNORE INTO ZTR_CEP_GDUSER (IdCepGu, IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
                           " VALUES (9893, 9893, 'PREDIO FICHA', '500', '12B', 1, 'E');"));
        auto t = novoSocio(Ficha::Cliente);
        QVERIFY(t);
        const auto consultar = [&t](const QString &cep) {
            t->ENDERECO->MSKCEP->setFocus();
            t->ENDERECO->MSKCEP->setText(cep);
            QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        };
        // This first lookup has to fill number, complement and CCE, or the emptiness checked after
        // the second one would prove nothing.
        consultar(QStringLiteral("04078952"));
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QStringLiteral("500"));
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QStringLiteral("12B"));
        QCOMPARE(t->ENDERECO->LBLCCE, QStringLiteral("1"));

        consultar(QStringLiteral("04078950"));
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9891"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral("RUA DAS FLORES"));
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QString());
        QCOMPARE(t->ENDERECO->CMBCOMPLEMENTO->currentText(), QStringLiteral("S/COMPLEMENTO"));
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QString());
        QVERIFY(t->ENDERECO->TXTCOMPLEMENTO->isHidden());
        // Compared with the combo's own data instead of a fixed number, since the rule is that the
        // stored code and the entry on show agree, whatever code the database gives
        // "S/COMPLEMENTO".
        QCOMPARE(t->ENDERECO->LBLCCE, QString::number(t->ENDERECO->CMBCOMPLEMENTO->currentData().toLongLong()));
        QCOMPARE(t->ENDERECO->LBLTIPOCEP, QStringLiteral("NORMAL"));

        // No script here adds 04078-999. The list must hold exactly this one message, as the check
        // after the second lookup found it empty, and its text must match to the letter.
        consultar(QStringLiteral("04078999"));
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO "
                                            "CORREIOS E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !")});
        // The emptied key is what tells a failed lookup from a good one; the street and district
        // still on show belong to the code looked up before.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral("RUA DAS FLORES"));
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO RUA FICHA"));
    }
    // A code pasted with a minus, points and letters keeps its digits only, and
    // Enter looks that code up.
    void cepColado()
    {
        auto t = novoSocio(Ficha::Cliente);
        QVERIFY(t);
        t->ENDERECO->MSKCEP->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("-04.078x950"));
        // The box is emptied and the cursor put at the start because paste() inserts at the
        // cursor. From "-04.078x950" the digits 04078950 remain, which the box shows as
        // "04078-950".
        t->ENDERECO->MSKCEP->setText(QString());
        t->ENDERECO->MSKCEP->setCursorPosition(0);
        t->ENDERECO->MSKCEP->paste();
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("04078-950"));
        QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Key 9891 is the row stored as 04078-950, so the cleaned text is shown to work as a
        // lookup key and not just to look right.
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9891"));
    }
};

// Supplies the program's entry point for this class. The .moc include after it is needed because a
// class with Q_OBJECT is defined in a .cpp, so its generated code has to be compiled here.
ARV_TEST_MAIN(tst_FichasEnderecoSocio)
#include "tst_fichas_endereco_socio.moc"
