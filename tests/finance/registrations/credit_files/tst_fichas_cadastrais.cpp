/*
 * Checks the partner part of the client and company credit files at two levels: the writer
 * functions called directly on a test database, and the real screen worked through its widgets. A
 * screen test opens a file, picks a step by its PSE code, searches and clicks an owner or partner,
 * fills or reads the boxes, and compares messages, the mode in LBLPROCESSO and stored rows. Layout
 * tests ask disposicao for a plan without opening a window. The fixture is loaded once while the
 * partner tables are emptied before every test row, so a test that alters other tables has to put
 * them back itself.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"
#include "finance/registrations/credit_files/ficha_cadastral_disposicao.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcep.h"

#include "core/db/erro_banco.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "core/text/numero_texto.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::Ficha;
using cadastros::FichaCadastral;
using cadastros::SocioFicha;

// Lets Ficha travel in a QVariant, which QTest::addColumn and QFETCH need for the "ficha" columns.
// The declaration has to stand outside any namespace and before the first use of the type as a
// column.
Q_DECLARE_METATYPE(arv::cadastros::Ficha)

namespace {

// A client and a company of their own, and a postal code in a district of Sao Paulo.
const QString kDados = QStringLiteral(
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9101, 'BAIRRO FICHA', 3550308, 'E');"
    "INSERT INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (95, 'NORMAL', 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9101, '04077-950', 95, 2, 'RUA FICHA', 9101, 'E'), (9102, '04077-951', 95, 2, 'RUA FECHADA', 9101, 'X');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, TELEFONE, IDcep, SIT_REG) VALUES "
    " (9100, 'CLIENTE FICHA TESTE LTDA', 1, 1, 'J', '11.222.333/0001-81', '123.456', '3000-0001', 9101, 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IDcep, EaSis, SIT_REG) VALUES "
    " (9100, 'EMPRESA FICHA TESTE LTDA', 10, 1, 'J', '44.555.666/0001-07', 9101, 'N', 'E');"
    // A person as client and as company.
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CPF, RG, SIT_REG) VALUES "
    " (9101, 'PESSOA FICHA TESTE', 1, 1, 'F', '111.444.777-35', '998877', 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CPF, RG, EaSis, SIT_REG) VALUES "
    " (9101, 'PESSOA FICHA TESTE', 10, 1, 'F', '111.444.777-35', '998877', 'N', 'E');"
    // A deleted company below every live code, and a live one with no class.
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, EaSis, SIT_REG) VALUES "
    " (9090, 'EMPRESA APAGADA FICHA', 10, 1, 'J', '22.333.444/0001-05', '777', 'N', 'X');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CONTATO_PRINCIPAL, EaSis, SIT_REG) VALUES "
    " (9103, 'EMPRESA SEM CLASSE FICHA', 10, 1, 'MARIA', 'N', 'E');");

// Written with its points and dash, the form the column stores and the mask shows. The screen
// tests type the same number bare, as 52998224725. Both check digits are right (2 and 5), so the
// wrong-CPF case changes just the last one, to 52998224724.
const QString kCpf = QStringLiteral("529.982.247-25");
// A legal entity's number with right check digits (6 and 1), typed bare elsewhere as
// 11444777000161. It is a different number from the ones the fixture's client and company carry.
const QString kCnpj = QStringLiteral("11.444.777/0001-61");

// Reads the text of a step from the second database by its PSE number, so that tests can pick it
// in CMBSEL without repeating the menu wording. In spite of its name it serves the company file's
// steps (2240 and up) as well as the client's.
QString passoCliente(qint32 pse)
{
    return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                          QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"), {pse});
}

// Builds a partner of owner 9100 with no key, ready to be written as new. Both document pairs are
// filled although the class is a natural person, so a test can see that the writer stores just the
// pair of the class: CNPJ and IE come back as NULL, CPF and RG as typed.
SocioFicha socioNovo()
{
    SocioFicha s;
    s.dono = QStringLiteral("9100");
    s.nome = QStringLiteral("SOCIO TESTE");
    s.IDcep = QStringLiteral("9101");
    s.numero = QStringLiteral("10");
    s.CCE = QStringLiteral("3");
    s.classe = QStringLiteral("PESSOA FISICA");
    s.cnpj = kCnpj; // typed, then the class changed: not written
    s.cpf = kCpf;
    s.ie = QStringLiteral("999");
    s.rg = QStringLiteral("1234567");
    s.indIEDest = QStringLiteral("2");
    // This is the telephone mask with nothing typed in it. The writer stores it as it stands, and
    // the expected rows in gravacao_data therefore hold the underscores and not NULL.
    s.telefone = QStringLiteral("____-____");
    // The text is read in Brazilian notation, with a comma for decimals: 33,33 is stored as
    // 33.3300 in a column of four decimals. The capital below reads the point as a thousands mark,
    // so 1.234,56 is stored as 1234.56.
    s.partSoc = texto::Taxa::doBrasil(u"33,33");
    s.capital = texto::Dinheiro::doBrasil(u"1.234,56");
    s.ocupaCargo = true;
    return s;
}

// Names the table holding a file's partners. A client's partner carries its owner in its own row,
// while a company's partner stands alone in SIS_RS_SOCIO and is tied to the company by a row in
// SIS_RS_EMPRESA_SOCIO. The name is joined straight into SQL text, so it must stay one of these
// two constants.
QString tabelaSocios(Ficha f)
{
    return f == Ficha::Cliente ? QStringLiteral("SIS_RS_CLIENTE_SOCIO") : QStringLiteral("SIS_RS_SOCIO");
}

// Reads one stored partner as a single text with its fields parted by bars, so a whole row is
// compared at once. The two tables name the partner's name and key differently, hence the two
// choices made first.
QString linhaSocio(Ficha f, qint32 chave)
{
    const QString nome = f == Ficha::Cliente ? QStringLiteral("NOME_SOCIO") : QStringLiteral("RAZAO_SOCIAL");
    const QString coluna = f == Ficha::Cliente ? QStringLiteral("CRSocio") : QStringLiteral("CRS");
    // CONCAT_WS drops NULL arguments together with their bar, which would shift the later fields.
    // Columns that may be NULL are therefore turned into the word NULL, and an empty string still
    // shows as two bars in a row: a new client partner's mobile gives "||" where a company
    // partner's gives "|NULL|".
    return valor(QStringLiteral("SELECT CONCAT_WS('|', ") + nome
                     + QStringLiteral(", CLASSE, IFNULL(CNPJ, 'NULL'), IFNULL(CPF, 'NULL'), IFNULL(IE, 'NULL'), "
                                      "IFNULL(RG, 'NULL'), indIEDest, TELEFONE, IFNULL(CELULAR, 'NULL'), "
                                      "IFNULL(PartSoc, 'NULL'), IFNULL(vCAPSOCIAL, 'NULL'), OC_EP, CUS, DT_EM, SIT_REG) "
                                      "FROM ")
                     + tabelaSocios(f) + QStringLiteral(" WHERE ") + coluna + QStringLiteral(" = ?"),
                 {chave});
}

} // namespace

// Qt Test runs the private slots below: initTestCase once, init before every test and data row,
// and each test once per row of its "_data" slot. The helpers above the slots are plain members
// and so are not run as tests. The session member is shared by the screens opened here and
// supplies the date passed to direct writer calls.
class tst_FichasCadastrais : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens a file by the program's own opening function and hands the screen to the caller as its
    // owner. The result is empty when the last window is not a FichaCadastral, and callers that go
    // straight on to use it rely on the opening having worked.
    std::unique_ptr<FichaCadastral> abrir(Ficha f)
    {
        if (f == Ficha::Cliente)
            cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao_, nullptr);
        else
            cadastros::abrirFinanceiroFrmCadastroEmpresaFichaCadastral(sessao_, nullptr);
        // The window is fetched from the navigator as the last one opened, so nothing else may
        // open a window between the call above and this line.
        auto *t = qobject_cast<FichaCadastral *>(Servicos::atual().navegador.ultima());
        // The unique_ptr returned below deletes the screen. Were the delete-on-close attribute
        // left on, closing the window would delete the same object a second time.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<FichaCadastral>(t);
    }

    // Searches a name and clicks the row of that code.
    static void escolherNaGrade(FichaCadastral *t, const QString &nome, const QString &codigo)
    {
        // The screen must already stand at a step that shows the search frame. The search runs in
        // the background, so the rows may be read only after aguardarPesquisa reports its end.
        t->FRAGRID->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Row 0 of the grid holds the headings, so data rows count from 1 up to and including
        // linhasDados(). The code of a row is the text in column 0.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == codigo) {
                // The click takes the screen on to the chosen row and may hide this list, so the
                // helper stops at once and does not read further rows.
                teste::clicarLinha(t->GRIDDADOS, r);
                return;
            }
        // QFAIL and QVERIFY return from the function they stand in, here the helper. The test is
        // marked as failed, yet the calling function goes on with its next line.
        QFAIL(qPrintable(QStringLiteral("no row %1").arg(codigo)));
    }

    // A natural-person partner typed in full.
    static void preencherSocio(FichaCadastral *t, const QString &parte, const QString &capital)
    {
        // Fills what the save asks of a natural person, leaving share and capital to the caller.
        // Telephone, mobile and complement are not touched, so what is stored for them is what the
        // screen itself held.
        t->TXTNOMECLIENTE->setText(QStringLiteral("SOCIO DA TELA"));
        // The class goes before its documents, since picking it brings up the boxes of that class
        // and, for a person, sets the indicator to exempt. The CPF and RG typed next are the ones
        // this class is asked for.
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        t->MSKCPF->setText(QStringLiteral("52998224725"));
        t->TXTRG->setText(QStringLiteral("7654321"));
        escolher(t->CMBOCCARGO, QStringLiteral("SIM"));
        t->TXTPARTEP->setText(parte);
        t->TXTCAPITAL->setText(capital);
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04077950"));
        // Setting the text alone looks nothing up. This call finds the code in the register and
        // fills the address and its key LBLIDcep; a save without that key is refused, as the
        // postal code cases of checagensDoSocio show.
        t->ENDERECO->MSKCEP_Enter();
        // The number must follow the lookup: in the client file a street code replaces the number
        // box with an empty one, as enderecoDoSocio shows, so a number typed earlier would be lost
        // and the save refused.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
    }

    // The screen at a new partner of the fixture's client or company.
    std::unique_ptr<FichaCadastral> novoSocio(Ficha f)
    {
        // Steps 1014 and 2240 are the ones that add a partner to a client and to a company.
        // Clicking owner 9100 there takes the screen to mode INCLUIR with an empty partner, which
        // is where the tests using this helper begin.
        auto t = abrir(f);
        escolher(t->CMBSEL, passoCliente(f == Ficha::Cliente ? 1014 : 2240));
        escolherNaGrade(t.get(), f == Ficha::Cliente ? QStringLiteral("CLIENTE FICHA") : QStringLiteral("EMPRESA FICHA"),
                        QStringLiteral("9100"));
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // User 7 and this date are the values the expected rows show as creator and creation date,
        // "7|2024-05-10". Changing either one here means changing the texts in gravacao_data.
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        // Loaded once for the whole run. Apart from the city these are plain inserts, so the codes
        // must still be free in the test database, and a second load would fail on them.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kDados);
    }
    void init()
    {
        // Runs before each data row too, not just before each test. With the three partner tables
        // empty, tests can compare plain counts such as "0" and "1" and read the one row there
        // without naming its key.
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("SIS_RS_CLIENTE_SOCIO"),
                                                               QStringLiteral("SIS_RS_SOCIO"),
                                                               QStringLiteral("SIS_RS_EMPRESA_SOCIO")});
    }

    // New, changed, refused as a duplicate and deleted, on both files.
    void gravacao_data()
    {
        // Both texts follow the column order of linhaSocio. In "incluido" the CNPJ and IE are NULL
        // although socioNovo fills them, because the class is F; in "alterado" the class is J, so
        // CPF and RG are the ones that turn NULL.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("incluido");
        QTest::addColumn<QString>("alterado");
        QTest::newRow("client") << Ficha::Cliente
                                << "SOCIO TESTE|F|NULL|529.982.247-25|NULL|1234567|2|____-____||33.3300|1234.56|S|7|"
                                   "2024-05-10|E"
                                << "SOCIO ALTERADO|J|11.444.777/0001-61|NULL|ISENTO|NULL|1|3456-7890|NULL|NULL|"
                                   "1234.56|N|7|2024-05-10|E";
        // This row differs from the client's at one place in the first text: a new company
        // partner's untouched mobile is stored as NULL, the client partner's as an empty string.
        // After a change both files hold NULL there.
        QTest::newRow("company") << Ficha::Empresa
                                 << "SOCIO TESTE|F|NULL|529.982.247-25|NULL|1234567|2|____-____|NULL|33.3300|1234.56|"
                                    "S|7|2024-05-10|E"
                                 << "SOCIO ALTERADO|J|11.444.777/0001-61|NULL|ISENTO|NULL|1|3456-7890|NULL|NULL|"
                                    "1234.56|N|7|2024-05-10|E";
    }
    void gravacao()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, incluido);
        QFETCH(QString, alterado);
        // One partner object is carried through the whole test: written as new, changed under its
        // key, sent without a key and, in the client file, sent again after its deletion. Later
        // steps depend on the values earlier ones left in it.
        SocioFicha s = socioNovo();
        // The flag tells the writer whether to insert (true) or to change the row named by CRSocio
        // (false). A refusal comes back as an "aviso" and not as an exception; without one,
        // "valor" holds the partner's key.
        const db::ComAviso<qint32> novo = cadastros::gravarSocio(ficha, s, true, 7, sessao_.data);
        QVERIFY(!novo.aviso);
        QVERIFY(novo.valor > 0);
        QCOMPARE(linhaSocio(ficha, novo.valor), incluido);
        // A company partner needs its second row, the tie to owner 9100, which must be live.
        // "9100E" is the company's code followed by the live mark.
        if (ficha == Ficha::Empresa)
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CE, SIT_REG) FROM SIS_RS_EMPRESA_SOCIO WHERE cRSocio = ?"),
                           {novo.valor}),
                     QStringLiteral("9100E"));

        // The change: the other document pair, a phone, no share; creator and date stay.
        s.CRSocio = QString::number(novo.valor);
        s.nome = QStringLiteral("SOCIO ALTERADO");
        // The object still holds both kCnpj and kCpf, so changing the class alone swaps which of
        // the two is stored and which becomes NULL.
        s.classe = QStringLiteral("PESSOA JURIDICA");
        s.ie = QStringLiteral("ISENTO");
        s.indIEDest = QStringLiteral("1");
        s.telefone = QStringLiteral("3456-7890");
        // An absent share is stored as NULL, not as zero. The screen refuses a partner without a
        // share, but the writer called directly accepts one.
        s.partSoc.reset();
        s.ocupaCargo = false;
        // User 99 and the date in 2025 differ from those of the insert. The comparison below still
        // expects 7 and 2024-05-10, so it would fail if a change rewrote either of them.
        const db::ComAviso<qint32> mudado = cadastros::gravarSocio(ficha, s, false, 99, QDate(2025, 1, 1));
        QVERIFY(!mudado.aviso);
        QCOMPARE(mudado.valor, novo.valor);
        QCOMPARE(linhaSocio(ficha, novo.valor), alterado);

        // The same document again for the same owner is refused, naming the partner there.
        SocioFicha outro = socioNovo();
        // The stored partner is a legal entity by now and its CPF is NULL, so a second natural
        // person would meet no duplicate. As a legal entity this one brings the same kCnpj and is
        // recognised.
        outro.classe = QStringLiteral("PESSOA JURIDICA");
        const db::ComAviso<qint32> repetido = cadastros::gravarSocio(ficha, outro, true, 7, sessao_.data);
        QVERIFY(repetido.aviso);
        QCOMPARE(repetido.aviso->texto,
                 QStringLiteral("ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRSocio ")
                     + QString::number(novo.valor) + QStringLiteral("-SOCIO ALTERADO"));
        // The refusal must also have left the table alone: one row, with none added by the
        // repeated partner.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabelaSocios(ficha)), QStringLiteral("1"));

        // A change with no partner chosen writes nothing and says so.
        s.CRSocio.clear();
        // With the flag false there is no row to change when the key is empty. The writer answers
        // with the same notice avisoSemSocio() supplies, so the test does not repeat its wording.
        const db::ComAviso<qint32> semChave = cadastros::gravarSocio(ficha, s, false, 7, sessao_.data);
        QVERIFY(semChave.aviso);
        QCOMPARE(semChave.aviso->texto, cadastros::avisoSemSocio().texto);

        // Deletion is checked for the client file alone, through excluirSocioCliente. It marks the
        // row with X and keeps it, so the row can still be read by its key afterwards.
        if (ficha == Ficha::Cliente) {
            QVERIFY(cadastros::excluirSocioCliente(QString::number(novo.valor)).ok);
            QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CLIENTE_SOCIO WHERE CRSocio = ?"), {novo.valor}),
                     QStringLiteral("X"));
            // Deleted: a second delete and a change are refused, and the document is free again.
            QVERIFY(!cadastros::excluirSocioCliente(QString::number(novo.valor)).ok);
            // The key was cleared for the case above and is set again here, so that the refusal
            // comes from the row being deleted and not from a missing key.
            s.CRSocio = QString::number(novo.valor);
            QVERIFY(cadastros::gravarSocio(ficha, s, false, 7, sessao_.data).aviso);
            // The same partner that was refused as a duplicate is accepted now: a row marked X
            // does not count in the duplicate check.
            QVERIFY(!cadastros::gravarSocio(ficha, outro, true, 7, sessao_.data).aviso);
            QVERIFY(!cadastros::excluirSocioCliente(QString()).ok);
        }
    }

    // A failed partner save is recorded under the partner writer's tag and name,
    // the company's tie included (the two writers share them); nothing stays.
    void falhaDoEscritorDoSocio_data()
    {
        // "tabela" is where the failure is provoked; "etiqueta" and "nome" are what the error
        // record must then hold. The two company rows fail at different tables but expect the same
        // tag and name.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("client partner") << Ficha::Cliente << QStringLiteral("SIS_RS_CLIENTE_SOCIO")
                                        << QStringLiteral("F-0199-00087")
                                        << QStringLiteral("GRAVAR_SIS_RS_CLIENTE_SOCIO");
        QTest::newRow("company partner") << Ficha::Empresa << QStringLiteral("SIS_RS_SOCIO")
                                         << QStringLiteral("F-0221-00077") << QStringLiteral("GRAVAR_SIS_RS_SOCIO");
        QTest::newRow("company tie") << Ficha::Empresa << QStringLiteral("SIS_RS_EMPRESA_SOCIO")
                                     << QStringLiteral("F-0221-00077") << QStringLiteral("GRAVAR_SIS_RS_SOCIO");
    }
    void falhaDoEscritorDoSocio()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // The partner is typed in full before the trigger exists, so the first thing that can fail
        // is the insert started by the save button.
        auto t = novoSocio(ficha);
        preencherSocio(t.get(), QStringLiteral("50"), QStringLiteral("500,00"));
        // The record is emptied just before the save, so the single line expected below can come
        // from this failure alone.
        teste::limparRegistroErros();
        // SIGNAL with state 45000 makes the database itself refuse an insert into the chosen
        // table. The client file's writer uses one table and the company's two, so the row's table
        // decides at which insert the save breaks.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TRIGGER TRG_TESTE_SOCIO BEFORE INSERT ON ") + tabela
                + QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
        t->BtSalvar->click();
        // The trigger is dropped before any check is made. A failed check returns from the test at
        // once, and a trigger left behind would break the later tests that save a partner.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("DROP TRIGGER TRG_TESTE_SOCIO"));
        // Through the screen a database failure ends the program, and the test services record
        // that ending. The writer called directly throws db::ErroBanco instead, as the next test
        // shows.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // All three tables must be empty, whichever one failed. For the tie row this means that
        // the partner whose own insert had passed was taken back as well.
        for (const char *t : {"SIS_RS_CLIENTE_SOCIO", "SIS_RS_SOCIO", "SIS_RS_EMPRESA_SOCIO"})
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), QStringLiteral("0"));
        Servicos::atual().limpar();
    }

    // A company partner whose tie cannot be written leaves no partner behind.
    void vinculoFalhoNaoDeixaSocio()
    {
        // The condition CE < 0 cannot hold for owner 9100, so the tie's insert fails after the
        // partner's. It can be added because init has emptied the table; rows already there would
        // break the condition too.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("ALTER TABLE SIS_RS_EMPRESA_SOCIO ADD CONSTRAINT CK_TESTE_VINCULO CHECK (CE < 0)"));
        // The outcome is kept in a flag and checked only after the constraint is gone. A check
        // inside the try block could return early and leave the constraint in the table for the
        // tests that follow.
        bool falhou = false;
        try {
            cadastros::gravarSocio(Ficha::Empresa, socioNovo(), true, 7, sessao_.data);
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("ALTER TABLE SIS_RS_EMPRESA_SOCIO DROP CONSTRAINT CK_TESTE_VINCULO"));
        QVERIFY(falhou);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SOCIO")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_EMPRESA_SOCIO")), QStringLiteral("0"));
    }

    // Workstations saving one person for one client at once: one gets it.
    void estacoesNoMesmoCliente()
    {
        // The worker program is looked for beside the test program, so it has to be built into the
        // same folder. Each worker is a process of its own, with its own database connection,
        // which threads calling the writer here would not show in the same way.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_ficha_socio");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // All four are started before any is waited for. Waiting inside this loop would run them
        // one after another and show nothing about saves made at the same moment.
        for (int i = 0; i < 4; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QStringLiteral("9100"), kCpf});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Each worker may take up to two minutes. Exit code 0 covers both a saved and a
            // refused partner; the worker gives 1 for an exception and 2 for missing arguments, so
            // a crash is not mistaken for a refusal.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // One save and three refusals account for all four workers. The filter looks for the word
        // within each output, so the key printed after GRAVADO does not matter.
        QCOMPARE(saidas.filter(QStringLiteral("GRAVADO")).size(), 1);
        QCOMPARE(saidas.filter(QStringLiteral("RECUSADO")).size(), 3);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE_SOCIO WHERE CPF = ? AND SIT_REG = 'E'"), {kCpf}),
                 QStringLiteral("1"));
    }

    // Share and capital as typed: the one Brazilian reader, with its refusals.
    void numerosDigitados_data()
    {
        // An empty "mensagem" marks a row that must be saved, with "gravado" as share and capital
        // in the form the columns hold. Any other row must be refused with that one message and
        // leave nothing stored.
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        // Traced through: 12,5 becomes 12.5000 in the column of four decimals, and 1.234,56 loses
        // its thousands point and becomes 1234.56 in the column of two.
        QTest::newRow("decimal comma") << "12,5" << "1.234,56" << "" << "12.5000|1234.56";
        QTest::newRow("whole") << "100" << "50000" << "" << "100.0000|50000.00";
        // A third decimal is a number: stored rounded to the cent, as the column holds it.
        QTest::newRow("capital of three decimals") << "10" << "1.234,565" << "" << "10.0000|1234.57";
        QTest::newRow("share no number") << "abc" << "10" << "A PARTICIPAÇÃO SOCIETARIA INFORMADA NÃO É UM NUMERO VALIDO !"
                                         << "";
        QTest::newRow("share two commas") << "1,2,5" << "10"
                                          << "A PARTICIPAÇÃO SOCIETARIA INFORMADA NÃO É UM NUMERO VALIDO !" << "";
        // A pasted minus sign (the share's keys let no sign in).
        QTest::newRow("share negative") << "-5" << "10" << "É Obrigatório Informar a Participação Societaria Do Socio !"
                                        << "";
        // The limit itself passes: the row "whole" above saves a share of 100, and a share of 150
        // is refused with a message of its own.
        QTest::newRow("share over 100") << "150" << "10" << "A PARTICIPAÇÃO SOCIETARIA NÃO PODE SER MAIOR QUE 100 !" << "";
        QTest::newRow("capital no number") << "10" << "1,2,3"
                                           << "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !" << "";
        QTest::newRow("share empty") << "" << "10" << "É Obrigatório Informar a Participação Societaria Do Socio !" << "";
        // The middle character is the letter O and not a zero. The capital box lets letters in, so
        // it is the check at the save that has to catch it.
        QTest::newRow("capital letters") << "10" << "1O0" << "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"
                                         << "";
        // The box takes any text: a minus typed or pasted gives no capital.
        QTest::newRow("capital negative") << "10" << "-1,50"
                                          << "É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO !" << "";
        // The text is a proper number, but too large for the column. It is told with the program's
        // shared message for such values before anything reaches the database.
        QTest::newRow("capital past its column") << "10" << "99999999999999,00"
                                                 << texto::mensagemValorMaiorQuePermitido() << "";
    }
    void numerosDigitados()
    {
        QFETCH(QString, parte);
        QFETCH(QString, capital);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        auto t = novoSocio(Ficha::Cliente);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        preencherSocio(t.get(), parte, capital);
        // Messages shown while the screen was opened and filled are dropped, so the list compared
        // below belongs to the save alone.
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        // A save that went through returns the screen to INICIAR. A refused one stays in INCLUIR
        // on the partner tab, index 1, so the user can mend the value without typing the rest
        // again.
        if (mensagem.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            // The query names no key: it relies on the table having been emptied before this data
            // row, which makes the saved partner the only one there.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', PartSoc, vCAPSOCIAL) FROM SIS_RS_CLIENTE_SOCIO")), gravado);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        } else {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE_SOCIO")), QStringLiteral("0"));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
            // The box to mend is in front.
            QCOMPARE(t->TABGERAL->currentIndex(), 1);
        }
    }

    // Leaving the state-registration box tests the number only for a legal
    // person with a state and city: a wrong one is told, the number kept.
    void inscricaoAoSair_data()
    {
        // The two numbers differ in their last digit alone, .114 being right and .115 wrong. The
        // natural person gets the wrong one too and must hear nothing, which shows that the class
        // decides whether the number is tested at all.
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("ie");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("legal person, wrong check digit") << "PESSOA JURIDICA" << "110.042.490.115" << true;
        QTest::newRow("legal person, right number") << "PESSOA JURIDICA" << "110.042.490.114" << false;
        QTest::newRow("natural person") << "PESSOA FISICA" << "110.042.490.115" << false;
    }
    void inscricaoAoSair()
    {
        QFETCH(QString, classe);
        QFETCH(QString, ie);
        QFETCH(bool, avisa);
        auto t = novoSocio(Ficha::Cliente);
        preencherSocio(t.get(), QStringLiteral("10"), QStringLiteral("1.000,00"));
        // The class is changed after the whole partner was filled as a natural person, so the
        // address is already there when the registration box is tested.
        escolher(t->CMBCLASSE, classe);
        // State and city are conditions of the test on leaving the box. Were either empty, the
        // number would not be checked, and the row that expects a message would fail for another
        // reason.
        QVERIFY(!t->ENDERECO->LBLUF->text().isEmpty());
        QVERIFY(!t->ENDERECO->LBLCMUN->text().isEmpty());
        t->TXTIE->setText(ie);
        Servicos::atual().mensagens.limpar();
        // The handler is called directly, so the outcome does not depend on which widget has the
        // focus. The number must stay in the box afterwards, wrong or not.
        t->TXTIE_LostFocus();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 avisa ? QStringList{QStringLiteral("INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O "
                                                    "NUMERO DIGITADO")}
                       : QStringList());
        QCOMPARE(t->TXTIE->text(), ie);
    }

    // A postal code another workstation deleted after it was chosen is not saved
    // with a new partner: told as a code no register knows, nothing written.
    void cepExcluidoPorOutro_data()
    {
        QTest::addColumn<bool>("cliente");
        QTest::newRow("client file") << true;
        QTest::newRow("company file") << false;
    }
    void cepExcluidoPorOutro()
    {
        QFETCH(bool, cliente);
        const Ficha f = cliente ? Ficha::Cliente : Ficha::Empresa;
        const auto sql = [](const QString &texto) { BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto); };
        // Makes a postal code for this test alone by copying the kind, place and district of the
        // fixture's 04077-950. The delete in front clears a row 9188 that an earlier broken run
        // may have left.
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9188;"
                           "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                           "SELECT 9188, '04077-960', IDtCEP, CLG, 'DAS OBRAS', cBAIRRO, 'E' FROM ZTR_CEP "
                           "WHERE CEP = '04077-950' LIMIT 1;"));
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabelaSocios(f));
        auto t = novoSocio(f);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        preencherSocio(t.get(), QStringLiteral("10"), QStringLiteral("1.000,00"));
        // A code that no register holds is tried first, to take the program's own wording of that
        // message. The save further down must produce the same text, so the test needs no full
        // copy of it.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("99999999"));
        t->ENDERECO->MSKCEP_Enter();
        const QString naoLocalizado = Servicos::atual().mensagens.ultimoTexto();
        QVERIFY(naoLocalizado.startsWith(QStringLiteral("CEP ,NÃO LOCALIZADO")));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04077960"));
        t->ENDERECO->MSKCEP_Enter();
        // Proves that the screen now holds the key of the new row. Without this the later refusal
        // might come from a lookup that had not worked in the first place.
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9188"));
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
        // The row is removed while the screen still holds its key 9188, as another workstation
        // would do between the choice and the save.
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9188"));
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{naoLocalizado});
        // The stale key is dropped along with the refusal, so pressing save again cannot use it.
        // The mode stays INCLUIR and the partner count is unchanged.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabelaSocios(f)), antes);
    }

    // Both files open at the desktop's corner, 12000 by 9000 twips.
    void janela_data()
    {
        // At 1440 twips to the inch and 96 pixels to the inch, a pixel is 15 twips: 12000 / 15 =
        // 800 and 9000 / 15 = 600, the size compared below.
        QTest::addColumn<Ficha>("ficha");
        QTest::newRow("client") << Ficha::Cliente;
        QTest::newRow("company") << Ficha::Empresa;
    }
    void janela()
    {
        QFETCH(Ficha, ficha);
        // The screens are built directly here, without the opening functions, so size and position
        // are those the constructors give, untouched by anything done when a window is shown.
        std::unique_ptr<FichaCadastral> t;
        if (ficha == Ficha::Cliente)
            t = std::make_unique<cadastros::FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL>(sessao_, nullptr);
        else
            t = std::make_unique<cadastros::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL>(sessao_, nullptr);
        QCOMPARE(t->size(), QSize(800, 600));
        QCOMPARE(t->pos(), QPoint(0, 0));
    }

    // The partner's boxes: what each takes as it is typed, and where the class sends the user.
    void caixasDoSocio_data()
    {
        // "caixa" is the object name by which the box is found, "digitado" the keys sent, and
        // "texto" what must be left in the box. Keys a box does not take vanish without a message.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::newRow("capital takes any text") << "TXTCAPITAL" << "1.2A0,5" << "1.2A0,5";
        QTest::newRow("e-mail takes a comma") << "TXTEMail" << "a,b@x.com" << "a,b@x.com";
        QTest::newRow("mobile takes any text") << "TXTCELULAR" << "(11) 9.8" << "(11) 9.8";
        // Key by key: 1 and 2 stay, the point is dropped, 5 and the comma stay, and the letter is
        // dropped, leaving "125,". The point is therefore not taken for a decimal mark.
        QTest::newRow("share: digits and comma") << "TXTPARTEP" << "12.5,a" << "125,";
        // Every comma arrives: the check before the save refuses a share that is no number.
        QTest::newRow("share: a second comma") << "TXTPARTEP" << "1,2,5" << "1,2,5";
        QTest::newRow("state registration: digits and points") << "TXTIE" << "1.2-3a" << "1.23";
        QTest::newRow("identity card: digits") << "TXTRG" << "12.3-4" << "1234";
    }
    void caixasDoSocio()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        // Both credit files take the partner's boxes alike.
        for (const Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            auto t = novoSocio(f);
            auto *c = t->findChild<QLineEdit *>(caixa);
            QVERIFY(c);
            c->clear();
            // Keys are sent one at a time, as a user types them, so the filters on the keyboard
            // apply. setText goes past such filters, which is how numerosDigitados can put "-5" or
            // "abc" into the share box.
            QTest::keyClicks(c, digitado);
            QCOMPARE(c->text(), texto);
        }
    }

    // The class and office boxes are only picked from their lists: a typed letter
    // changes nothing, while Tab still moves on to the next box.
    void listasSoDeEscolha_data()
    {
        // Two files by two lists give four rows. addRow builds the row's name from a format, so a
        // failure tells which file and which box it was.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("lista");
        for (Ficha f : {Ficha::Cliente, Ficha::Empresa})
            for (const char *lista : {"CMBCLASSE", "CMBOCCARGO"})
                QTest::addRow("%s %s", f == Ficha::Cliente ? "client" : "company", lista) << f << lista;
    }
    void listasSoDeEscolha()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, lista);
        auto t = novoSocio(ficha);
        // A widget on a page that is not in front cannot take the focus. The partner tab and its
        // first page are brought forward before the class or office box is given the cursor.
        t->TABGERAL->setCurrentIndex(1);
        t->TABSOCIO->setCurrentIndex(0);
        t->activateWindow();
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        c->setFocus();
        QVERIFY(c->hasFocus());
        const QString antes = c->currentText();
        // An ordinary combo box jumps to an entry that begins with a typed letter. Here the choice
        // must stay as it was, while the Tab below still has to leave the box.
        QTest::keyClicks(c, QStringLiteral("N"));
        QCOMPARE(c->currentText(), antes);
        QTest::keyClick(c, Qt::Key_Tab);
        QVERIFY(!c->hasFocus());
    }

    // Choosing a class: a person's CPF box gets the cursor; a legal entity's leaves
    // it in the class box. Either way the class's document heads the tab order.
    void classeDoSocio_data()
    {
        // "foco" is the box that holds the cursor after the choice, and "primeiro" the first box
        // that Tab reaches from the window. For a legal entity the two differ: the cursor stays in
        // CMBCLASSE while the tab order starts at the indicator box.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("primeiro");
        for (Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const char *nome = f == Ficha::Cliente ? "client" : "company";
            QTest::addRow("%s person", nome) << f << "PESSOA FISICA" << "MSKCPF" << "MSKCPF";
            QTest::addRow("%s legal entity", nome) << f << "PESSOA JURIDICA" << "CMBCLASSE" << "CMBINDICADORIE";
        }
    }
    void classeDoSocio()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, classe);
        QFETCH(QString, foco);
        QFETCH(QString, primeiro);
        auto t = novoSocio(ficha);
        t->TABGERAL->setCurrentIndex(1);
        t->TABSOCIO->setCurrentIndex(0);
        t->activateWindow();
        // The cursor starts in the class box, as it does when a user opens the list. That is what
        // lets the legal entity row show that the cursor was left alone.
        t->CMBCLASSE->setFocus();
        escolher(t->CMBCLASSE, classe);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        // The focus chain also runs through widgets that Tab does not stop at, such as labels and
        // frames, so these are skipped. The chain is a ring, and coming back to the window ends
        // the walk, in which case the name comparison fails.
        QWidget *w = t->nextInFocusChain();
        while (w && w != t.get() && !(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        QCOMPARE(w ? w->objectName() : QString(), primeiro);
    }

    // A person turned into a company leaves no indicator behind: the empty indicator
    // box is asked for, and the one then chosen is stored.
    // The partner's CNPJ or CPF typed only in part is refused on leaving its box,
    // though the zeros taken for its untyped places agree with the check digits;
    // typed in full with valid digits it stays.
    void documentoDoSocioPelaMetade_data()
    {
        // "00000000" fills 8 of the CNPJ's 14 places and "000000" 6 of the CPF's 11. "fica" tells
        // whether the typed number is expected to stay in its box.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("fica");
        QTest::newRow("client, CNPJ in part") << Ficha::Cliente << "PESSOA JURIDICA" << "00000000" << false;
        QTest::newRow("company, CNPJ in part") << Ficha::Empresa << "PESSOA JURIDICA" << "00000000" << false;
        QTest::newRow("client, CNPJ in full") << Ficha::Cliente << "PESSOA JURIDICA" << "11444777000161" << true;
        QTest::newRow("client, CPF in part") << Ficha::Cliente << "PESSOA FISICA" << "000000" << false;
        QTest::newRow("client, CPF in full") << Ficha::Cliente << "PESSOA FISICA" << "52998224725" << true;
    }
    void documentoDoSocioPelaMetade()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, classe);
        QFETCH(QString, digitado);
        QFETCH(bool, fica);
        auto t = novoSocio(ficha);
        escolher(t->CMBCLASSE, classe);
        const bool juridica = classe == u"PESSOA JURIDICA";
        ui::CaixaMascara *caixa = juridica ? t->MSKCNPJ : t->MSKCPF;
        caixa->setText(digitado);
        // The text is taken after the box has put its mask around the digits, so a number that
        // stays is compared in its masked form and not with the bare digits that were typed.
        const QString mostrado = caixa->text();
        Servicos::atual().mensagens.limpar();
        if (juridica)
            t->MSKCNPJ_LostFocus();
        else
            t->MSKCPF_LostFocus();
        // A number typed in part brings exactly one message, and its box goes back to the empty
        // mask of its kind. A full one brings none and stays as shown.
        QCOMPARE(Servicos::atual().mensagens.textos().size(), fica ? 0 : 1);
        QCOMPARE(caixa->text(), fica ? mostrado : (juridica ? QStringLiteral("__.___.___/____-__")
                                                            : QStringLiteral("___.___.___-__")));
    }

    void classeTrocadaPedeIndicador_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::newRow("client") << Ficha::Cliente;
        QTest::newRow("company") << Ficha::Empresa;
    }
    void classeTrocadaPedeIndicador()
    {
        QFETCH(Ficha, ficha);
        auto t = novoSocio(ficha);
        preencherSocio(t.get(), QStringLiteral("10"), QStringLiteral("1.000,00"));
        // The person class chosen by preencherSocio has set the indicator's code to 2, exempt.
        // This is the value that must not survive the change of class below.
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
        t->TXTIE->setText(QStringLiteral("123456"));
        // The change to legal entity has emptied the indicator box. All else that class needs is
        // filled in just above, so the missing indicator is the one thing the save can complain
        // of.
        QCOMPARE(t->CMBINDICADORIE->currentText(), QString());
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE")});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabelaSocios(ficha)), QStringLiteral("0"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));

        escolher(t->CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        Servicos::atual().mensagens.limpar();
        // The same screen is saved a second time with just the indicator added, so the refusal
        // before it must have kept everything else the user had typed.
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The CPF typed while the partner was still a person is stored as NULL, and the last field
        // is the 1 chosen by hand, not the earlier 2.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CLASSE, CNPJ, IFNULL(CPF, 'NULL'), indIEDest) FROM ")
                       + tabelaSocios(ficha)),
                 QStringLiteral("J|11.444.777/0001-61|NULL|1"));
    }

    // The partner's address: Enter on the code as each file takes it.
    void enderecoDoSocio_data()
    {
        // "numero" is what the number box holds after Enter, "endereco" whether the address panel
        // is shown, and "cadastroCep" whether the postal code screen was opened. The test types 77
        // as the number first, so an empty "numero" means that the lookup replaced it.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("endereco");
        QTest::addColumn<bool>("cadastroCep");
        const QString naoLocalizado = QStringLiteral(
            "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO "
            "-PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !");
        // Both files get the same four codes: none, one not in the register, the live 04077-950
        // and the deleted 04077-951. Their differing answers stand side by side in the columns
        // that depend on "cli".
        for (const Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const bool cli = f == Ficha::Cliente;
            const QByteArray p = cli ? "client " : "company ";
            QTest::newRow(QByteArray(p + "nothing typed").constData()) << f << "" << naoLocalizado << "77" << false << false;
            QTest::newRow(QByteArray(p + "unknown code").constData()) << f << "01001000" << naoLocalizado << "77" << false << false;
            // A street code without a large user: the client file takes its (empty)
            // number, the company file keeps the one typed.
            QTest::newRow(QByteArray(p + "street code").constData()) << f << "04077950" << "" << (cli ? "" : "77") << true << false;
            // A code whose row is no longer live: the client file sends the user to
            // the postal-code screen, the company file shows it.
            QTest::newRow(QByteArray(p + "code gone").constData()) << f << "04077951" << "" << (cli ? "77" : "77") << !cli << cli;
        }
    }
    void enderecoDoSocio()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, cep);
        QFETCH(QString, mensagem);
        QFETCH(QString, numero);
        QFETCH(bool, endereco);
        QFETCH(bool, cadastroCep);
        auto t = novoSocio(ficha);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("77"));
        Servicos::atual().mensagens.limpar();
        // The last window is remembered before Enter and compared after it, since the credit file
        // itself may be the last one. Only a different window of the postal code type counts as
        // opened.
        QDialog *antes = Servicos::atual().navegador.ultima();
        t->ENDERECO->MSKCEP->setText(cep);
        QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), numero);
        // isHidden tells whether the panel itself was hidden, whichever tab page is in front.
        // isVisible would also be false merely because the address page lies behind another one.
        QCOMPARE(!t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isHidden(), endereco);
        QDialog *depois = Servicos::atual().navegador.ultima();
        QCOMPARE(depois != antes && qobject_cast<partes::SIS_FRMCEP *>(depois), cadastroCep);
        if (depois != antes && depois)
            depois->close();
    }

    // "AJUDA" hands the help window the file's own area title, whatever title was
    // handed over last.
    void ajuda_data()
    {
        // "ultimo" is the title handed over before the click, and "titulo" the one the help window
        // must receive. In both files the result is the same with and without an earlier title.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("client, nothing handed") << Ficha::Cliente << QString() << QStringLiteral("CADASTRO CLIENTE");
        QTest::newRow("client, a title handed") << Ficha::Cliente << QStringLiteral("CONTAS A PAGAR")
                                                << QStringLiteral("CADASTRO CLIENTE");
        QTest::newRow("company, nothing handed") << Ficha::Empresa << QString() << QStringLiteral("CADASTRO EMPRESA");
        QTest::newRow("company, a title handed") << Ficha::Empresa << QStringLiteral("CONTAS A PAGAR")
                                                 << QStringLiteral("CADASTRO EMPRESA");
    }
    void ajuda()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, ultimo);
        // The counter is created before the button is clicked, since it has to see the opening.
        // The last line then asks for exactly one opening per click.
        const teste::AjudaContada ajuda;
        auto t = abrir(ficha);
        QVERIFY(t);
        QVERIFY(t->BTAJUDA->isVisible());
        // QTEST compares the value with this data row's "titulo" column, which is why that column
        // is not fetched above.
        QTEST(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), "titulo");
        QCOMPARE(ajuda.aberturas, 1);
    }

    // The search takes its text as typed (the file's own keys alone become capitals).
    void pesquisaComoDigitada()
    {
        auto t = abrir(Ficha::Cliente);
        escolher(t->CMBSEL, passoCliente(69));
        // The text goes in as single keys, because a rule that turns typed letters into capitals
        // works on the keys and would not show with setText.
        QTest::keyClicks(t->FRAGRID->TXTPESQUISA, QStringLiteral("Cliente Ficha"));
        QCOMPARE(t->FRAGRID->TXTPESQUISA->text(), QStringLiteral("Cliente Ficha"));
    }

    // The client search lists every match, past the usual 2000, and tells no limit.
    void pesquisaSemLimite()
    {
        QStringList clientes;
        // The 2001 rows take the codes 30001 to 32001, well away from the fixture's, and go in as
        // one INSERT. That is one row more than the limit the test is about.
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS FICHA %2', 1, 1, 'J', 'E')").arg(30000 + i).arg(i);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES ")
                + clientes.join(u',') + u';');
        auto t = abrir(Ficha::Cliente);
        escolher(t->CMBSEL, passoCliente(69));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("MUITOS FICHA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The count and the messages are copied first and compared only after the rows are
        // deleted. A failed comparison would otherwise return early and leave 2001 clients for the
        // later tests.
        const int linhas = t->GRIDDADOS->linhasDados();
        const QStringList vistas = Servicos::atual().mensagens.textos();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 30001 AND 32001;"));
        QCOMPARE(linhas, 2001);
        QCOMPARE(vistas, QStringList());
    }

    // A new order reloads nothing and applies at the next search.
    void ordemDaPesquisa()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES "
                           "(9200, 'ZZ ORDEM FICHA', 1, 1, 'J', 'E'), (9201, 'AA ORDEM FICHA', 1, 1, 'J', 'E');"));
        auto t = abrir(Ficha::Cliente);
        escolher(t->CMBSEL, passoCliente(69));
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        // Repeats the same search and returns the codes in the order shown, so the two calls
        // differ only in the order chosen in CMBORDENAR.
        const auto codigos = [&t] {
            t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("ORDEM FICHA"));
            t->PESQUISA->pesquisar();
            // QVERIFY contains a bare "return", which does not compile in a lambda that returns a
            // list. The inner lambda returns nothing and so can hold it; when it fails, only that
            // inner lambda is left.
            [&] { QVERIFY(t->PESQUISA->aguardarPesquisa()); }();
            QStringList r;
            for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
                r << t->GRIDDADOS->texto(i, 0);
            return r;
        };
        const QStringList porNome = codigos();
        escolher(t->CMBORDENAR, QStringLiteral("CODIGO"));
        const QStringList porCodigo = codigos();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (9200, 9201);"));
        // The names run against the codes: 9201 is AA and 9200 is ZZ. By name 9201 comes first and
        // by code 9200 does, so an order that was not applied would be noticed.
        QCOMPARE(porNome, (QStringList{QStringLiteral("9201"), QStringLiteral("9200")}));
        QCOMPARE(porCodigo, (QStringList{QStringLiteral("9200"), QStringLiteral("9201")}));
    }

    // The partner's checks in their order: the message and its box, the tab and the
    // field that takes the focus; nothing is written.
    void checagensDoSocio_data()
    {
        // Each row spoils one thing, named by "quebra", in a partner that is otherwise complete,
        // so the check under test is the one that answers. "titulada" tells a notice with the
        // system's title and information icon from a plain one.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("quebra");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("titulada");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("foco");
        // The rows with a wrong CPF or CNPJ expect no message at all from the save: it stops in
        // silence and puts the cursor in the document's box.
        const QString sem;
        for (Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const bool cli = f == Ficha::Cliente;
            const char *n = cli ? "client" : "company";
            QTest::addRow("%s no name", n) << f << "nome" << "É Obrigatório Informar o Nome do Socio !" << true << 0
                                           << "TXTNOMECLIENTE";
            QTest::addRow("%s no class", n)
                << f << "classe"
                << (cli ? "FAVOR INFORMAR A CLASSE DO CLIENTE !" : "FAVOR INFORMAR A CLASSE DO EMPRESA !") << false << 0
                << "CMBCLASSE";
            QTest::addRow("%s no CPF", n) << f << "cpf" << "POR FAVOR INFORMAR O CPF" << false << 0 << "MSKCPF";
            QTest::addRow("%s wrong CPF", n) << f << "cpfErrado" << sem << false << 0 << "MSKCPF";
            QTest::addRow("%s no RG", n) << f << "rg" << "POR FAVOR INFORMAR O NUMERO DO RG" << false << 0 << "TXTRG";
            QTest::addRow("%s no CNPJ", n) << f << "cnpj" << "POR FAVOR INFORMAR O CNPJ" << false << 0 << "MSKCNPJ";
            QTest::addRow("%s wrong CNPJ", n) << f << "cnpjErrado" << sem << false << 0 << "MSKCNPJ";
            QTest::addRow("%s no IE", n) << f << "ie" << "POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL" << false
                                         << 0 << "TXTIE";
            QTest::addRow("%s no office", n) << f << "cargo"
                                             << "É Obrigatório Informar Se O Socio Ocupa ou Não Cargo na Empresa !"
                                             << true << 0 << "CMBOCCARGO";
            QTest::addRow("%s no share", n) << f << "parte" << "É Obrigatório Informar a Participação Societaria Do Socio !"
                                            << true << 0 << "TXTPARTEP";
            QTest::addRow("%s no capital", n) << f << "capital"
                                              << "É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO !" << true << 0
                                              << "TXTCAPITAL";
            QTest::addRow("%s no postal code", n)
                << f << "cep"
                << (cli ? "É OBRIGATORIO INFORMAR O CEP DO CLIENTE !" : "É OBRIGATORIO INFORMAR O CEP DO EMPRESA !")
                << true << -1 << "MSKCEP";
            // Another code typed over the one found, without Enter: the address
            // shown is still the first code's.
            QTest::addRow("%s postal code typed over", n)
                << f << "cepDigitado"
                << (cli ? "É OBRIGATORIO INFORMAR O CEP DO CLIENTE !" : "É OBRIGATORIO INFORMAR O CEP DO EMPRESA !")
                << true << -1 << "MSKCEP";
            QTest::addRow("%s no number", n)
                << f << "numero"
                << (cli ? "É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"
                        : "É Obrigatório Informar O NUMERO DO ENDEREÇO DO EMPRESA !")
                << true << -1 << "TXTNUMERO";
            QTest::addRow("%s no complement kind", n) << f << "tipoComplemento"
                                                      << "É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"
                                                      << true << 1 << "CMBCOMPLEMENTO";
            QTest::addRow("%s no complement", n) << f << "complemento"
                                                 << "É OBRIGATORIO INFORMAR O COMPLEMENTO DO APARTAMENTO!!!!" << true << 1
                                                 << "TXTCOMPLEMENTO";
        }
    }
    void checagensDoSocio()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, quebra);
        QFETCH(QString, mensagem);
        QFETCH(bool, titulada);
        QFETCH(int, aba);
        QFETCH(QString, foco);
        auto t = novoSocio(ficha);
        preencherSocio(t.get(), QStringLiteral("50"), QStringLiteral("500,00"));
        // The CNPJ and registration cases need a legal entity that would pass, so the class is
        // changed and its boxes filled before one of them is spoiled. startsWith takes in both
        // "cnpj" and "cnpjErrado".
        if (quebra.startsWith(u"cnpj") || quebra == u"ie") {
            escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
            t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
            t->TXTIE->setText(QStringLiteral("ISENTO"));
            // The change of class has emptied the indicator, and an empty one would be refused
            // with its own message. Any entry will do here, so the first is taken.
            escolher(t->CMBINDICADORIE, t->CMBINDICADORIE->itemText(0));
        }
        // The rule of a box left (a document's digits) is not this check's: the
        // focus stays out of the boxes broken.
        t->activateWindow();
        t->TXTNOMECLIENTE->setFocus();
        if (quebra == u"nome")
            t->TXTNOMECLIENTE->clear();
        else if (quebra == u"classe")
            t->CMBCLASSE->setCurrentIndex(-1);
        else if (quebra == u"cpf")
            t->MSKCPF->setText(QString());
        else if (quebra == u"cpfErrado")
            t->MSKCPF->setText(QStringLiteral("52998224724"));
        else if (quebra == u"rg")
            t->TXTRG->clear();
        else if (quebra == u"cnpj")
            t->MSKCNPJ->setText(QString());
        else if (quebra == u"cnpjErrado")
            t->MSKCNPJ->setText(QStringLiteral("11444777000162"));
        else if (quebra == u"ie")
            t->TXTIE->clear();
        else if (quebra == u"cargo")
            t->CMBOCCARGO->setCurrentIndex(-1);
        else if (quebra == u"parte")
            t->TXTPARTEP->clear();
        else if (quebra == u"capital")
            t->TXTCAPITAL->clear();
        else if (quebra == u"cep")
            t->ENDERECO->LBLIDcep.clear();
        else if (quebra == u"cepDigitado")
            t->ENDERECO->MSKCEP->setText(QStringLiteral("04077952"));
        else if (quebra == u"numero")
            t->ENDERECO->TXTNUMERO->clear();
        else if (quebra == u"tipoComplemento")
            t->ENDERECO->CMBCOMPLEMENTO->setCurrentIndex(-1);
        else if (quebra == u"complemento")
            escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("APARTAMENTO"));
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        // In the silent rows the empty message list is all there is to compare. The cursor, the
        // mode and the empty table are checked for every row further down.
        if (mensagem.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        } else {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
            const auto &m = Servicos::atual().mensagens.vistas().back();
            // A plain notice has no title of its own: the program's shows.
            QCOMPARE(m.titulo, titulada ? QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO")
                                        : QStringLiteral("VORNIX18"));
            QCOMPARE(m.icone, titulada ? ui::Mensagens::Icone::Informacao : ui::Mensagens::Icone::Nenhum);
            QCOMPARE(m.botoes, ui::Mensagens::Botoes::Ok);
        }
        // The field's own page comes forward with it: the owner's data, the
        // partner's, or its address.
        Q_UNUSED(aba);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        // The box must be in sight as well as focused. A focused box on a page that is not in
        // front would pass the name comparison and fail here.
        QVERIFY(t->focusWidget()->isVisible());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabelaSocios(ficha)), QStringLiteral("0"));
    }

    // Picking a kind of complement starts its text over.
    void complementoDoSocio()
    {
        // Goes through the complement box in three states: text cleared by picking a kind, the box
        // hidden by the kind without complement, and a stored text shown although its kind is that
        // same one.
        auto t = novoSocio(Ficha::Cliente);
        t->ENDERECO->TXTCOMPLEMENTO->setText(QStringLiteral("FUNDOS"));
        escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("APARTAMENTO"));
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QString());
        QVERIFY(!t->ENDERECO->TXTCOMPLEMENTO->isHidden());
        t->ENDERECO->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QString());
        QVERIFY(t->ENDERECO->TXTCOMPLEMENTO->isHidden());

        // A stored partner's complement shows, whatever kind it stands under.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, CPF, IDcep, NUMERO, CCE,"
                           " COMPLEMENTO, TELEFONE, OC_EP, SIT_REG) SELECT 9150, 9100, 'SOCIO DOS FUNDOS', 'F',"
                           " '529.982.247-25', 9101, '5', CCE, 'FUNDOS', '____-____', 'N', 'E' FROM ZTR_COMPLEMENTO"
                           " WHERE NOME_CCE = 'S/COMPLEMENTO'"));
        // A new screen is opened and the first one is deleted by this assignment. The stored
        // partner is therefore read by a screen that holds nothing from the choices made above.
        t = abrir(Ficha::Cliente);
        escolher(t->CMBSEL, passoCliente(1015));
        escolherNaGrade(t.get(), QStringLiteral("CLIENTE FICHA"), QStringLiteral("9100"));
        t->TABGERAL->setCurrentIndex(1);
        teste::clicarLinha(t->GRIDSOCIO, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QCOMPARE(t->ENDERECO->CMBCOMPLEMENTO->currentText(), QStringLiteral("S/COMPLEMENTO"));
        // The same kind hides and empties the box when a user picks it, as checked above. While a
        // stored partner is being shown, the stored text must win, or a later save would lose it
        // unseen.
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QStringLiteral("FUNDOS"));
        t->TABGERAL->setCurrentIndex(1);
        t->TABSOCIO->setCurrentIndex(1);
        teste::retratar(*t, QStringLiteral("ficha_endereco_socio"));
        QVERIFY(!t->ENDERECO->TXTCOMPLEMENTO->isHidden());
    }

    // A partner deleted elsewhere after the list was read: its click is told and
    // shows nothing, not the partner shown before under the other's key.
    void socioExcluidoAposALista_data()
    {
        // Steps 69 and 2245 consult, while 1015 maintains a client's partners. The way back from
        // one partner to the list differs between them, and the test takes the matching one for
        // each step.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<int>("passo");
        QTest::newRow("client consultation") << Ficha::Cliente << 69;
        QTest::newRow("client partner maintenance") << Ficha::Cliente << 1015;
        QTest::newRow("company consultation") << Ficha::Empresa << 2245;
    }
    void socioExcluidoAposALista()
    {
        QFETCH(Ficha, ficha);
        QFETCH(int, passo);
        const bool cliente = ficha == Ficha::Cliente;
        // The company's partners need a second INSERT for their ties to company 9100, or its list
        // would come up empty. A client's partners name their owner in their own row.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            cliente ? QStringLiteral("INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, CPF, TELEFONE,"
                                     " OC_EP, SIT_REG) VALUES (9160, 9100, 'SOCIO PRIMEIRO', 'F', '529.982.247-25',"
                                     " '____-____', 'N', 'E'), (9161, 9100, 'SOCIO SEGUNDO', 'F', '111.444.777-35',"
                                     " '____-____', 'N', 'E')")
                    : QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, TELEFONE, OC_EP, SIT_REG)"
                                     " VALUES (9160, 'SOCIO PRIMEIRO', 'F', '529.982.247-25', '____-____', 'N', 'E'),"
                                     " (9161, 'SOCIO SEGUNDO', 'F', '111.444.777-35', '____-____', 'N', 'E');"
                                     "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES (9160, 9100, 'E'),"
                                     " (9161, 9100, 'E')"));
        auto t = abrir(ficha);
        escolher(t->CMBSEL, passoCliente(passo));
        escolherNaGrade(t.get(), cliente ? QStringLiteral("CLIENTE FICHA") : QStringLiteral("EMPRESA FICHA"),
                        QStringLiteral("9100"));
        t->TABGERAL->setCurrentIndex(1);
        // Rows are found by key because their place depends on the order of the list. When the key
        // is missing the answer is -1, which is no valid row.
        const auto linhaDe = [&t](const QString &chave) {
            for (int r = 1; r <= t->GRIDSOCIO->linhasDados(); ++r)
                if (t->GRIDSOCIO->texto(r, 0) == chave)
                    return r;
            return -1;
        };
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 2);
        const int primeiro = linhaDe(QStringLiteral("9160"));
        const int segundo = linhaDe(QStringLiteral("9161"));
        // The first partner is shown so that the boxes hold real values. Only then could a failed
        // click on the second one leave the first one's data in view.
        teste::clicarLinha(t->GRIDSOCIO, primeiro);
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SOCIO PRIMEIRO"));
        // In the maintenance step the list is reached again by choosing the step and the client
        // anew; in the consulting steps the button that closes the partner does it. Both happen
        // before the deletion, so the list still offers 9161.
        if (passo == 1015) {
            escolher(t->CMBSEL, passoCliente(passo));
            escolherNaGrade(t.get(), QStringLiteral("CLIENTE FICHA"), QStringLiteral("9100"));
            t->TABGERAL->setCurrentIndex(1);
        } else {
            t->BTFECHARSOCIO->click();
        }
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE ") + tabelaSocios(ficha)
                                               + (cliente ? QStringLiteral(" SET SIT_REG = 'X' WHERE CRSocio = 9161")
                                                          : QStringLiteral(" SET SIT_REG = 'X' WHERE CRS = 9161")));
        const QString processo = t->LBLPROCESSO;
        Servicos::atual().mensagens.limpar();
        // The row number found earlier still fits: the list was filled before the row was marked X
        // and has not been read again since.
        teste::clicarLinha(t->GRIDSOCIO, segundo);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA")});
        // The failed click must leave the mode as it was, must not take over key 9161, and must
        // keep the list in view with the partner's pages hidden.
        QCOMPARE(t->LBLPROCESSO, processo);
        QVERIFY(t->LBLCRSocio != QStringLiteral("9161"));
        QVERIFY(t->TABSOCIO->isHidden());
        QVERIFY(!t->GRIDSOCIO->isHidden());
    }

    // A company deleted by another workstation after the list was read is told;
    // the company shown before went with "Cancelar", so none stands in the frame
    // under the gone code.
    void empresaExcluidaAposALista()
    {
        auto t = abrir(Ficha::Empresa);
        escolher(t->CMBSEL, passoCliente(2245));
        escolherNaGrade(t.get(), QStringLiteral("EMPRESA FICHA"), QStringLiteral("9100"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("EMPRESA FICHA TESTE LTDA"));
        // Another company is only reached through "Cancelar": the list is hidden.
        QVERIFY(!t->GRIDDADOS->isVisibleTo(t.get()));
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        escolher(t->CMBSEL, passoCliente(2245));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("PESSOA FICHA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // escolherNaGrade is not used here because it clicks as soon as it finds the row. The
        // company has to be deleted between the search and the click.
        int linha = -1;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == u"9101")
                linha = r;
        QVERIFY(linha > 0);
        auto &banco = BancoTeste::atual();
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_EMPRESA SET SIT_REG = 'X' WHERE CRS = 9101"));
        // Puts the company back however the test ends, including the early return of a failed
        // check. The fixture is loaded just once, and cabecalhoPorClasse needs this company alive.
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(QStringLiteral("arventis"),
                                 QStringLiteral("UPDATE SIS_RS_EMPRESA SET SIT_REG = 'E' WHERE CRS = 9101"));
        });
        Servicos::atual().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, linha);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("NAO HA DADOS NA TABELA !")});
        // The clicked code is held in LBLCRS even though the company is gone. It is the labels
        // that must be empty, so that nothing of another company stands under that code.
        QCOMPARE(t->LBLCRS, QStringLiteral("9101"));
        for (QLabel *l : {t->LBLTIPORAZAO, t->LBLRAZAOSOCIAL, t->LBLCNPJCPF, t->LBLIERG, t->LBLCLASSE, t->LBLCEP,
                          t->LBLENDERECO, t->LBLCONTATO_PRINCIPAL})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u' ' + l->text()));
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 0);
    }

    // A partner whose class names no document kind, viewed after a legal entity:
    // none of the earlier partner's documents stays in sight under this one.
    void socioSemClasseConhecida_data()
    {
        // "classe" is a piece of SQL with its own quotes, joined into the INSERT as it stands.
        // That is how the same statement can store 'X', an empty string or a real NULL.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("classe");
        QTest::newRow("client, class X") << Ficha::Cliente << "'X'";
        QTest::newRow("client, empty class") << Ficha::Cliente << "''";
        QTest::newRow("client, no class") << Ficha::Cliente << "NULL";
        QTest::newRow("company, class X") << Ficha::Empresa << "'X'";
    }
    void socioSemClasseConhecida()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, classe);
        const bool cliente = ficha == Ficha::Cliente;
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            cliente ? QStringLiteral("INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, CNPJ, IE,"
                                     " TELEFONE, OC_EP, SIT_REG) VALUES (9170, 9100, 'SOCIO EMPRESA', 'J',"
                                     " '11.444.777/0001-61', '555', '____-____', 'N', 'E'), (9171, 9100,"
                                     " 'SOCIO SEM CLASSE', ")
                          + classe + QStringLiteral(", NULL, NULL, '____-____', 'N', 'E')")
                    : QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, TELEFONE, OC_EP,"
                                     " SIT_REG) VALUES (9170, 'SOCIO EMPRESA', 'J', '11.444.777/0001-61', '555',"
                                     " '____-____', 'N', 'E'), (9171, 'SOCIO SEM CLASSE', ")
                          + classe
                          + QStringLiteral(", NULL, NULL, '____-____', 'N', 'E');"
                                           "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES"
                                           " (9170, 9100, 'E'), (9171, 9100, 'E')"));
        auto t = abrir(ficha);
        escolher(t->CMBSEL, passoCliente(cliente ? 69 : 2245));
        escolherNaGrade(t.get(), cliente ? QStringLiteral("CLIENTE FICHA") : QStringLiteral("EMPRESA FICHA"),
                        QStringLiteral("9100"));
        t->TABGERAL->setCurrentIndex(1);
        const auto linhaDe = [&t](const QString &chave) {
            for (int r = 1; r <= t->GRIDSOCIO->linhasDados(); ++r)
                if (t->GRIDSOCIO->texto(r, 0) == chave)
                    return r;
            return -1;
        };
        // The legal entity is shown first, so its CNPJ and registration are really in the boxes
        // before the partner without a known class is opened.
        teste::clicarLinha(t->GRIDSOCIO, linhaDe(QStringLiteral("9170")));
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("11.444.777/0001-61"));
        QVERIFY(t->MSKCNPJ->isVisibleTo(t.get()));
        t->BTFECHARSOCIO->click();
        teste::clicarLinha(t->GRIDSOCIO, linhaDe(QStringLiteral("9171")));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SOCIO SEM CLASSE"));
        for (QWidget *w : std::initializer_list<QWidget *>{t->LBLMCPFCNPJ, t->LBLMRGIE, t->MSKCNPJ, t->TXTIE})
            QVERIFY2(!w->isVisibleTo(t.get()), qPrintable(w->objectName()));
        QCOMPARE(t->CMBCLASSE->currentText(), QString());
        // The boxes must be empty as well as hidden. A hidden box that kept its text could bring
        // it back when the class is next changed.
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(t->TXTIE->text(), QString());
    }

    // A person shown after a legal entity keeps none of its CNPJ or state
    // registration behind the hidden boxes: a class turned to legal entity in the
    // change then finds them empty, not the earlier partner's.
    void socioPessoaAposEmpresa()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, CNPJ, IE, CPF, RG,"
                           " TELEFONE, OC_EP, SIT_REG) VALUES (9170, 9100, 'SOCIO EMPRESA', 'J', '11.444.777/0001-61',"
                           " '555', NULL, NULL, '____-____', 'N', 'E'), (9171, 9100, 'SOCIO PESSOA', 'F', NULL, NULL,"
                           " '529.982.247-25', '123', '____-____', 'N', 'E')"));
        auto t = abrir(Ficha::Cliente);
        escolher(t->CMBSEL, passoCliente(69));
        escolherNaGrade(t.get(), QStringLiteral("CLIENTE FICHA"), QStringLiteral("9100"));
        t->TABGERAL->setCurrentIndex(1);
        // The order is entity, person, entity, so the change is seen both ways: the person must
        // not keep the CNPJ and IE, and the entity must not keep the person's CPF and RG.
        for (const QString &chave : {QStringLiteral("9170"), QStringLiteral("9171"), QStringLiteral("9170")}) {
            for (int r = 1; r <= t->GRIDSOCIO->linhasDados(); ++r)
                if (t->GRIDSOCIO->texto(r, 0) == chave)
                    teste::clicarLinha(t->GRIDSOCIO, r);
            if (chave == u"9171") {
                QCOMPARE(t->MSKCPF->text(), QStringLiteral("529.982.247-25"));
                QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
                QCOMPARE(t->TXTIE->text(), QString());
            } else {
                QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("11.444.777/0001-61"));
                QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
                QCOMPARE(t->TXTRG->text(), QString());
            }
            t->BTFECHARSOCIO->click();
        }
    }

    // The panels of a few steps, through the real widgets.
    void disposicao_data()
    {
        // The lists hold object names of widgets that must be shown or hidden after the step is
        // chosen. "tipos" is the number of reference kinds expected in CMBOPCAO, and 0 means that
        // the count is not checked.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<qint32>("pse");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("visiveis");
        QTest::addColumn<QStringList>("ocultos");
        QTest::addColumn<int>("tipos");
        QTest::newRow("client partner") << Ficha::Cliente << 1014 << "NOVO" << QStringList{"FRAGRID", "GRIDDADOS"}
                                        << QStringList{"TABGERAL", "CMBOPCAO", "LBLAJUDA"} << 0;
        QTest::newRow("client consult") << Ficha::Cliente << 69 << "CONSULTAR" << QStringList{"FRAGRID"}
                                        << QStringList{"TABGERAL"} << 0;
        QTest::newRow("client reference") << Ficha::Cliente << 67 << "INFORMAR"
                                          << QStringList{"CMBOPCAO", "LBLAJUDA", "GRIDDADOS"}
                                          << QStringList{"FRAGRID", "TABGERAL"} << 5;
        QTest::newRow("client partner reference") << Ficha::Cliente << 1016 << "INFORMAR" << QStringList{"CMBOPCAO"}
                                                  << QStringList{"FRAGRID"} << 3;
        QTest::newRow("company partner reference") << Ficha::Empresa << 2246 << "INFORMAR" << QStringList{"CMBOPCAO"}
                                                   << QStringList{"FRAGRID"} << 2;
        QTest::newRow("company partner search") << Ficha::Empresa << 2241 << "CONSULTAR" << QStringList{"FRAGRID"}
                                                << QStringList{"CMBOPCAO", "TABGERAL"} << 0;
    }
    void disposicao()
    {
        QFETCH(Ficha, ficha);
        QFETCH(qint32, pse);
        QFETCH(QString, modo);
        QFETCH(QStringList, visiveis);
        QFETCH(QStringList, ocultos);
        QFETCH(int, tipos);
        auto t = abrir(ficha);
        // This part is the same for every row: it describes the screen before any step is chosen.
        // Cancel is hidden there and must have appeared once a step is picked, as the last line
        // checks.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The selection grid waits empty under its headings, without its search frame.
        QVERIFY(t->GRIDDADOS->isVisibleTo(t.get()));
        QVERIFY(!t->FRAGRID->isVisibleTo(t.get()));
        QCOMPARE(t->GRIDDADOS->colunas(), 8);
        QVERIFY(!t->BTSAIR->isHidden());
        teste::retratar(*t, QStringLiteral("ficha_inicio_") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(t->BTCANCELAR->isHidden());
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        escolher(t->CMBSEL, passoCliente(pse));
        QCOMPARE(t->LBLPROCESSO, modo);
        for (const QString &v : visiveis)
            QVERIFY2(t->findChild<QWidget *>(v)->isVisibleTo(t.get()), qPrintable(v));
        for (const QString &o : ocultos)
            QVERIFY2(!t->findChild<QWidget *>(o)->isVisibleTo(t.get()), qPrintable(o));
        if (tipos > 0)
            QCOMPARE(t->CMBOPCAO->count(), tipos);
        if (modo == u"CONSULTAR")
            QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        QVERIFY(!t->BTCANCELAR->isHidden());
    }

    // A reference kind is stored by the code of its live row: a deleted kind that
    // shares the text and a lower code does not give its code.
    void tipoDeReferenciaVivo_data()
    {
        // Each file has its own table of kinds, so the same trick is played on both: the table's
        // name goes into the shared SQL in the place of %1.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<qint32>("pse");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("client") << Ficha::Cliente << 67 << "SIS_RS_CLIENTE_FICHACADE_IDREF";
        QTest::newRow("company") << Ficha::Empresa << 2243 << "SIS_RS_EMPRESA_FICHACADE_IDREF";
    }
    void tipoDeReferenciaVivo()
    {
        QFETCH(Ficha, ficha);
        QFETCH(qint32, pse);
        QFETCH(QString, tabela);
        const auto rodar = [&tabela](const QString &sql) {
            BancoTeste::atual().executarScript(QStringLiteral("arventis"), QString(sql).arg(tabela));
        };
        // Kind 2 is marked as deleted, and a live kind 12 with the same text is added. A search by
        // text alone could return the lower, dead code; the correct answer is 12.
        rodar(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE IDtREF = 2;"
                             "INSERT INTO %1 (IDtREF, TIPO_REFERENCIA, SEL_SOC, SIT_REG) "
                             "VALUES (12, '2-BANCARIA', 'S', 'E');"));
        // Kinds 2 and 12 are put back at the end, even after a failed check. The guard is declared
        // before the screen, so the screen is destroyed first and the table is restored after it.
        const auto desfazer = qScopeGuard([&rodar] {
            rodar(QStringLiteral("DELETE FROM %1 WHERE IDtREF = 12; UPDATE %1 SET SIT_REG = 'E' WHERE IDtREF = 2;"));
        });
        auto t = abrir(ficha);
        escolher(t->CMBSEL, passoCliente(pse));
        QVERIFY(t->CMBOPCAO->findText(QStringLiteral("2-BANCARIA")) >= 0);
        escolher(t->CMBOPCAO, QStringLiteral("2-BANCARIA"));
        QCOMPARE(t->LBLIDtREF, QStringLiteral("12"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("NOVO"));
    }

    // The company file's own layout cases: textual steps, three reference kinds,
    // and the partner's "Outras" tab never reached.
    void disposicaoDaEmpresa_data()
    {
        // "abas" lists pages turned on and "atuais" pages brought to the front, both as "tab
        // set:page". "seguinte" is the mode the plan moves on to, and is empty when the mode
        // stays.
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("mostrados");
        QTest::addColumn<QStringList>("abas");
        QTest::addColumn<QStringList>("atuais");
        QTest::addColumn<QString>("seguinte");
        const QStringList listaOutras{"CMBOPCAO", "FRARAZAOSOCIAL", "GRIDSOCIO", "TABREFEMPRESA",
                                      "FRAREFEMPRESA_OUTROS_GRID"};
        // The page TABGERAL:2 and the reference page TABREFEMPRESA:2 belong together here: the
        // second set of tabs lies on the first one's page, so both must be turned on for the
        // "other" references.
        const QStringList tresAbas{"TABGERAL:0", "TABGERAL:1", "TABGERAL:2", "TABREFEMPRESA:2"};
        // The step is compared as text and not as a number. "02243" therefore misses the case for
        // "2243" and gets just the first page, while the row after it moves on to INCLUIR.
        QTest::newRow("SEL 02243 is no new reference") << "SEL" << "02243" << "" << QStringList{"TABGERAL"}
                                                       << QStringList{"TABGERAL:0"} << QStringList{} << "";
        QTest::newRow("SEL 2243 starts the entry") << "SEL" << "2243" << "" << QStringList{} << QStringList{"TABGERAL:0"}
                                                   << QStringList{} << "INCLUIR";
        QTest::newRow("SEL 2240 starts the entry") << "SEL" << "2240" << "" << QStringList{}
                                                   << QStringList{"TABGERAL:0"} << QStringList{} << "INCLUIR";
        QTest::newRow("SEL 2244 other") << "SEL" << "2244" << "5-OUTRAS" << listaOutras << tresAbas
                                        << QStringList{"TABREFEMPRESA:2", "TABGERAL:0"} << "";
        QTest::newRow("SEL 2244 body") << "SEL" << "2244" << "3-ORGÃO RESTRIÇÃO" << listaOutras << tresAbas
                                       << QStringList{"TABREFEMPRESA:2", "TABGERAL:0"} << "";
        // With no kind chosen, the plan is the same as for "5-OUTRAS" and for the body of
        // restrictions: everything but a bank reference takes the "other" layout in this step.
        QTest::newRow("SEL 2244 no kind") << "SEL" << "2244" << "" << listaOutras << tresAbas
                                          << QStringList{"TABREFEMPRESA:2", "TABGERAL:0"} << "";
        QTest::newRow("SEL 2244 bank") << "SEL" << "2244" << "2-BANCARIA"
                                       << QStringList{"TABREFEMPRESA", "FRAREFEMPRESA_BANCARIA_GRID"}
                                       << QStringList{"TABGERAL:0", "TABGERAL:1", "TABGERAL:2", "TABREFEMPRESA:0"}
                                       << QStringList{"TABREFEMPRESA:0", "TABGERAL:0"} << "";
        // Tab 1 stays off; the page is not set back to the first one.
        QTest::newRow("INCLUIR 2243 partners") << "INCLUIR" << "2243" << "4-PARCEIROS"
                                               << QStringList{"CMBOPCAO", "TABREFEMPRESA", "FRAREFEMPRESA_OUTROS"}
                                               << QStringList{"TABGERAL:0", "TABGERAL:2", "TABREFEMPRESA:2"}
                                               << QStringList{"TABREFEMPRESA:2", "TABGERAL:2"} << "";
        QTest::newRow("ALTERAR 2244 no kind") << "ALTERAR" << "2244" << ""
                                              << QStringList{"CMBOPCAO", "GRIDSOCIO", "FRAREFEMPRESA_OUTROS"}
                                              << tresAbas << QStringList{"TABREFEMPRESA:2", "TABGERAL:0"} << "";
        QTest::newRow("SEL_SOCIO 2246 other kind") << "SEL_SOCIO" << "2246" << "5-OUTRAS"
                                                   << QStringList{"CMBOPCAO", "FRADADOS_SOCIO"}
                                                   << QStringList{"TABGERAL:0", "TABGERAL:1", "TABSOCIO:0", "TABSOCIO:1"}
                                                   << QStringList{"TABGERAL:0"} << "INCLUIR";
        QTest::newRow("SEL_SOCIO 2248 body") << "SEL_SOCIO" << "2248" << "3-ORGÃO RESTRIÇÃO"
                                             << QStringList{"CMBOPCAO", "FRADADOS_SOCIO"}
                                             << QStringList{"TABGERAL:0", "TABGERAL:1", "TABSOCIO:0", "TABSOCIO:1"}
                                             << QStringList{"TABGERAL:0"} << "";
    }
    void disposicaoDaEmpresa()
    {
        QFETCH(QString, modo);
        QFETCH(QString, passo);
        QFETCH(QString, tipo);
        QFETCH(QStringList, mostrados);
        QFETCH(QStringList, abas);
        QFETCH(QStringList, atuais);
        QFETCH(QString, seguinte);
        // Turns the plan's pairs into texts such as "TABGERAL:2". They can then be compared with
        // the lists in the data, and a failure shows readable names.
        const auto nomes = [](const std::vector<std::pair<QString, int>> &v) {
            QStringList l;
            for (const auto &[nome, aba] : v)
                l << nome + u':' + QString::number(aba);
            return l;
        };
        const cadastros::Disposicao d = cadastros::disposicao(Ficha::Empresa, modo, passo, tipo);
        // The shown panels are checked as "at least these", so others may be in the plan too. The
        // tab lists below are compared whole, including their order.
        for (const QString &m : mostrados)
            QVERIFY2(d.mostrar.contains(m), qPrintable(m));
        QCOMPARE(nomes(d.abas), abas);
        QCOMPARE(nomes(d.atuais), atuais);
        QCOMPARE(d.modoSeguinte, seguinte);
        if (modo == u"ALTERAR")
            QVERIFY(d.desabilitar.contains(QStringLiteral("GRIDSOCIO")));
    }

    // A partner's reference steps choose only the pages they turn on: without a
    // partner kind the partner's tab set keeps the page an earlier layout left.
    void disposicaoDoSocioDoCliente_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("atuais");
        QTest::addColumn<QString>("seguinte");
        // Without a kind the plan names no page for TABSOCIO or TABREFSOCIO, so whatever page an
        // earlier plan left there stays. With "1-COMERCIAL" both sets are given a page, 2 and 1.
        QTest::newRow("1016 no kind") << "1016" << "" << QStringList{"TABGERAL:0"} << "INCLUIR";
        QTest::newRow("1016 commercial") << "1016" << "1-COMERCIAL"
                                         << QStringList{"TABSOCIO:2", "TABREFSOCIO:1", "TABGERAL:0"} << "INCLUIR";
        QTest::newRow("1017 no kind") << "1017" << "" << QStringList{"TABGERAL:0"} << "";
        QTest::newRow("1017 body") << "1017" << "3-ORGÃO RESTRIÇÃO"
                                   << QStringList{"TABSOCIO:2", "TABREFSOCIO:2", "TABGERAL:0"} << "";
        // Step 1015 needs no reference kind and takes the partner's own data page, TABSOCIO:0.
        // Like 1017 it names no next mode, whereas 1016 moves on to INCLUIR.
        QTest::newRow("1015") << "1015" << "" << QStringList{"TABSOCIO:0", "TABGERAL:0"} << "";
    }
    void disposicaoDoSocioDoCliente()
    {
        QFETCH(QString, passo);
        QFETCH(QString, tipo);
        QFETCH(QStringList, atuais);
        QFETCH(QString, seguinte);
        const cadastros::Disposicao d = cadastros::disposicao(Ficha::Cliente, u"SEL_SOCIO", passo, tipo);
        QStringList escolhidas;
        for (const auto &[nome, aba] : d.atuais)
            escolhidas << nome + u':' + QString::number(aba);
        QCOMPARE(escolhidas, atuais);
        QCOMPARE(d.modoSeguinte, seguinte);
    }

    // "2241" shows the partner as "2242" does; and no case of the company file
    // turns on the partner's "Outras" tab or shows its panels.
    void disposicaoDaEmpresaSocio()
    {
        // Compares two plans member by member: panels, enabled and disabled widgets, tabs, pages
        // in front, hint and next mode. A member added to the plan later has to be added here as
        // well, or a difference in it goes unseen.
        const auto mesma = [](const cadastros::Disposicao &a, const cadastros::Disposicao &b) {
            return a.mostrar == b.mostrar && a.habilitar == b.habilitar && a.desabilitar == b.desabilitar
                   && a.abas == b.abas && a.atuais == b.atuais && a.dica == b.dica && a.modoSeguinte == b.modoSeguinte;
        };
        QVERIFY(mesma(cadastros::disposicao(Ficha::Empresa, u"SEL_SOCIO", u"2241", u""),
                      cadastros::disposicao(Ficha::Empresa, u"SEL_SOCIO", u"2242", u"")));
        // Runs through 7 modes, 9 steps and 6 kinds, 378 plans in all, including combinations a
        // user would not reach. This is cheap because a plan is worked out without opening a
        // screen.
        for (const QString &modo : QStringList{"INICIAR", "INFORMAR", "CONSULTAR", "SEL", "SEL_SOCIO", "INCLUIR", "ALTERAR"})
            for (int p = 2240; p <= 2248; ++p)
                for (const QString &tipo :
                     QStringList{"2-BANCARIA", "1-COMERCIAL", "3-ORGÃO RESTRIÇÃO", "4-PARCEIROS", "5-OUTRAS", ""}) {
                    const cadastros::Disposicao d = cadastros::disposicao(Ficha::Empresa, modo, QString::number(p), tipo);
                    // The combination is put into the failure text, since the loop has no data
                    // rows to name it.
                    const QString caso = modo + u' ' + QString::number(p) + u' ' + tipo;
                    QVERIFY2(std::find(d.abas.begin(), d.abas.end(), std::pair{QStringLiteral("TABREFSOCIO"), 2})
                                 == d.abas.end(),
                             qPrintable(caso));
                    QVERIFY2(!d.mostrar.contains(QStringLiteral("FRAREFSOCIO_OUTRAS"))
                                 && !d.mostrar.contains(QStringLiteral("FRAREFSOCIO_OUTRAS_GRID")),
                             qPrintable(caso));
                }
    }

    // The header names a person's documents on the client file; a company of
    // class "F" shows none.
    void cabecalhoPorClasse_data()
    {
        // Both owners coded 9101 are stored with the same CPF and RG. The empty texts expected for
        // the company therefore come from how its file shows them and not from missing data.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("segundo");
        QTest::newRow("client") << Ficha::Cliente << "111.444.777-35" << "998877";
        QTest::newRow("company") << Ficha::Empresa << "" << "";
    }
    void cabecalhoPorClasse()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, documento);
        QFETCH(QString, segundo);
        auto t = abrir(ficha);
        escolher(t->CMBSEL, passoCliente(ficha == Ficha::Cliente ? 69 : 2245));
        escolherNaGrade(t.get(), QStringLiteral("PESSOA FICHA"), QStringLiteral("9101"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCLASSE->text(), QStringLiteral("F"));
        // The person's class reaches both the label and the member gTIPO_PESSOA in either file,
        // even where the company shows no documents.
        QCOMPARE(t->gTIPO_PESSOA, QStringLiteral("F"));
        QCOMPARE(t->LBLCNPJCPF->text(), documento);
        QCOMPARE(t->LBLIERG->text(), segundo);
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 0);
    }

    // The company display no screen calls: the code in LBLCRS, or the first live
    // company when it is empty; the partner panel's captions follow the class.
    void mostrarEmpresa_data()
    {
        // "ANTES" and "?" are marks the test puts into the screen before the call. Where a row
        // expects one of them back, the display must not have touched that place.
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("documento");  // LBLCNPJCPF
        QTest::addColumn<QString>("inscricao");  // LBLIERG
        QTest::addColumn<QString>("contato");
        QTest::addColumn<QString>("legendas");   // LBLMRGIE|LBLMCPFCNPJ
        QTest::addColumn<QString>("tipoPessoa");
        QTest::addColumn<QString>("mensagem");
        const QString antes = QStringLiteral("ANTES");
        QTest::newRow("company J") << "9100" << "EMPRESA FICHA TESTE LTDA" << "44.555.666/0001-07" << "" << ""
                                   << "IE|CNPJ" << "?" << "";
        QTest::newRow("no code: first live") << "" << "EMPRESA FICHA TESTE LTDA" << "44.555.666/0001-07" << ""
                                             << "" << "IE|CNPJ" << "?" << "";
        QTest::newRow("person F: no documents") << "9101" << "PESSOA FICHA TESTE" << "" << "" << "" << "RG|CPF" << "?"
                                                << "";
        // A company with no class in its row leaves the partner captions alone and sets
        // gTIPO_PESSOA to "0", while the rows for J and F change the captions and leave
        // gTIPO_PESSOA alone.
        QTest::newRow("no class") << "9103" << "EMPRESA SEM CLASSE FICHA" << "" << "" << "MARIA" << "?|?" << "0"
                                  << "";
        QTest::newRow("deleted") << "9090" << antes << antes << antes << antes << "?|?" << "?"
                                 << "NAO HA DADOS NA TABELA !";
        QTest::newRow("none") << "98765" << antes << antes << antes << antes << "?|?" << "?"
                              << "NAO HA DADOS NA TABELA !";
    }
    void mostrarEmpresa()
    {
        QFETCH(QString, crs);
        QFETCH(QString, razao);
        QFETCH(QString, documento);
        QFETCH(QString, inscricao);
        QFETCH(QString, contato);
        QFETCH(QString, legendas);
        QFETCH(QString, tipoPessoa);
        QFETCH(QString, mensagem);
        // A partner of the company that a grid load would list.
        QVERIFY(!cadastros::gravarSocio(Ficha::Empresa, socioNovo(), true, 7, sessao_.data).aviso);
        auto tela = abrir(Ficha::Empresa);
        // MOSTRAR_EMPRESA is called on the company screen's own type, so the general pointer is
        // cast. "tela" remains the owner, and the cast pointer must not be used after it is gone.
        auto *t = qobject_cast<cadastros::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL *>(tela.get());
        QVERIFY(t);
        // What the frame showed before, to see what the display leaves.
        for (QLabel *l : {t->LBLRAZAOSOCIAL, t->LBLCNPJCPF, t->LBLIERG, t->LBLCONTATO_PRINCIPAL})
            l->setText(QStringLiteral("ANTES"));
        t->LBLMRGIE->setText(QStringLiteral("?"));
        t->LBLMCPFCNPJ->setText(QStringLiteral("?"));
        t->gTIPO_PESSOA = QStringLiteral("?");
        // Visibility and row count are taken before the call and compared after it, so the test
        // needs no fixed idea of how the screen starts.
        const bool iergVisivel = t->LBLIERG->isVisibleTo(t);
        const int socios = t->GRIDSOCIO->linhasDados();
        // The fixture's company is the live one of the lowest code; the deleted one is lower.
        if (crs.isEmpty())
            QCOMPARE(valor(QStringLiteral("SELECT MIN(CRS) FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E'")),
                     QStringLiteral("9100"));
        t->LBLCRS = crs;
        Servicos::atual().mensagens.limpar();
        t->MOSTRAR_EMPRESA();
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QVERIFY(Servicos::atual().mensagens.vistas().back().botoes == ui::Mensagens::Botoes::Ok);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), razao);
        QCOMPARE(t->LBLCNPJCPF->text(), documento);
        QCOMPARE(t->LBLIERG->text(), inscricao);
        QCOMPARE(t->LBLCONTATO_PRINCIPAL->text(), contato);
        QCOMPARE(t->LBLMRGIE->text() + u'|' + t->LBLMCPFCNPJ->text(), legendas);
        QCOMPARE(t->gTIPO_PESSOA, tipoPessoa);
        // The code must be left as given, even when it was empty and the first live company was
        // shown in its place.
        QCOMPARE(t->LBLCRS, crs);
        // No grid is loaded and the documents keep their visibility.
        QCOMPARE(t->GRIDSOCIO->linhasDados(), socios);
        QCOMPARE(t->LBLIERG->isVisibleTo(t), iergVisivel);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A company whose class names no document kind shows no documents: not those
    // the frame showed before.
    void mostrarEmpresaClasseSemDocumentos()
    {
        auto &banco = BancoTeste::atual();
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_EMPRESA SET CLASSE = 'X' WHERE CRS = 9103"));
        // The class goes back to NULL however the test ends. The "no class" row of mostrarEmpresa
        // expects company 9103 without one.
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(QStringLiteral("arventis"),
                                 QStringLiteral("UPDATE SIS_RS_EMPRESA SET CLASSE = NULL WHERE CRS = 9103"));
        });
        auto tela = abrir(Ficha::Empresa);
        auto *t = qobject_cast<cadastros::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL *>(tela.get());
        QVERIFY(t);
        t->LBLCRS = QStringLiteral("9100");
        t->MOSTRAR_EMPRESA();
        // Company 9100 is shown first and its CNPJ confirmed, so an empty label later really means
        // that the second display cleared it.
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("44.555.666/0001-07"));
        t->LBLCRS = QStringLiteral("9103");
        t->MOSTRAR_EMPRESA();
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("EMPRESA SEM CLASSE FICHA"));
        QCOMPARE(t->LBLCNPJCPF->text(), QString());
        QCOMPARE(t->LBLIERG->text(), QString());
    }

    // A company whose type the type table lacks shows no type: not the one the
    // frame showed before.
    void mostrarEmpresaTipoSemNome()
    {
        auto &banco = BancoTeste::atual();
        // Type 99 is not in the type table, so the company is found but the name of its type is
        // not. The company must still be shown, with an empty type label that stays in view.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_EMPRESA SET IDtRS = 99 WHERE CRS = 9103"));
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(QStringLiteral("arventis"),
                                 QStringLiteral("UPDATE SIS_RS_EMPRESA SET IDtRS = 10 WHERE CRS = 9103"));
        });
        auto tela = abrir(Ficha::Empresa);
        auto *t = qobject_cast<cadastros::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL *>(tela.get());
        QVERIFY(t);
        t->LBLCRS = QStringLiteral("9100");
        t->MOSTRAR_EMPRESA();
        QCOMPARE(t->LBLTIPORAZAO->text(), QStringLiteral("EMPRESA"));
        t->LBLCRS = QStringLiteral("9103");
        t->MOSTRAR_EMPRESA();
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("EMPRESA SEM CLASSE FICHA"));
        QVERIFY(!t->LBLTIPORAZAO->isHidden());
        QCOMPARE(t->LBLTIPORAZAO->text(), QString());
    }

    // A client's partner added, changed and deleted through the screen.
    void socioDoCliente()
    {
        // Walks one client partner through its whole life on the screen, using steps 1014 and
        // 1015: added, listed, changed and deleted. The single row in the table lets the queries
        // do without its key.
        auto t = novoSocio(Ficha::Cliente);
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO DO SOCIO"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("CLIENTE FICHA TESTE LTDA"));
        QVERIFY(t->TABSOCIO->isVisibleTo(t.get()));
        QVERIFY(t->FRADADOS_SOCIO->isEnabled());
        QVERIFY(!t->TABGERAL->isTabVisible(2));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        // The person class: CPF and RG, the indicator fixed at "exempt".
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        QVERIFY(t->MSKCPF->isVisibleTo(t.get()));
        QVERIFY(!t->MSKCNPJ->isVisibleTo(t.get()));
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        QVERIFY(!t->CMBINDICADORIE->isEnabled());
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        preencherSocio(t.get(), QStringLiteral("33,33"), QStringLiteral("1.000,00"));
        t->MSKTELEFONE->setText(QStringLiteral("34561111"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString chave = valor(QStringLiteral("SELECT CRSocio FROM SIS_RS_CLIENTE_SOCIO"));
        // The two bars in a row stand for a mobile stored as an empty string; a NULL would have
        // been skipped together with its bar. The telephone, typed as eight digits, is stored with
        // the dash of its mask.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, CPF, TELEFONE, CELULAR, IDcep, CCE) FROM SIS_RS_CLIENTE_SOCIO")),
                 QStringLiteral("9100|529.982.247-25|3456-1111||9101|3"));
        // Back at the start, every box is empty again: the next partner inherits nothing.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLTIPORAZAO->text(), QString());
        QCOMPARE(t->TXTCAPITAL->text(), QString());
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));

        // The partner picked in the client's list, then changed without a touch.
        escolher(t->CMBSEL, passoCliente(1015));
        escolherNaGrade(t.get(), QStringLiteral("CLIENTE FICHA"), QStringLiteral("9100"));
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 1);
        // The client comes first; the partners are on the "Socios" tab.
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        t->TABGERAL->setCurrentIndex(1);
        // The list joins the class's two documents into one text, with city, district and state
        // taken from the postal code. The share, stored as 33.3300, is shown as 33,33 without the
        // trailing zeros.
        QCOMPARE(t->GRIDSOCIO->textosLinha(1),
                 (QStringList{chave, QStringLiteral("SOCIO DA TELA"), QStringLiteral("3456-1111"), QString(),
                              QStringLiteral("PESSOA FISICA"), QStringLiteral("CPF -> 529.982.247-25-RG -> 7654321"),
                              QStringLiteral("SAO PAULO - BAIRRO FICHA"), QStringLiteral("SAO PAULO-SP"),
                              QStringLiteral("33,33")}));
        teste::clicarLinha(t->GRIDSOCIO, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QVERIFY(!t->BtAlterar->isHidden());
        QVERIFY(!t->BtExcluir->isHidden());
        QCOMPARE(t->TXTPARTEP->text(), QStringLiteral("33,33"));
        QCOMPARE(t->TXTCAPITAL->text(), QStringLiteral("1.000,00"));
        QCOMPARE(t->CMBOCCARGO->currentText(), QStringLiteral("SIM"));
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QVERIFY(t->BTSAIR->isHidden());
        // Saving without touching a box proves that what the screen loaded can be written back:
        // share and capital come out equal. The mobile alone changes form, from an empty string to
        // NULL.
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', PartSoc, vCAPSOCIAL, CELULAR IS NULL) FROM SIS_RS_CLIENTE_SOCIO")),
                 QStringLiteral("33.3300|1000.00|1"));

        // Deleted after the question; "No" keeps the row and the partner on screen.
        escolher(t->CMBSEL, passoCliente(1015));
        escolherNaGrade(t.get(), QStringLiteral("CLIENTE FICHA"), QStringLiteral("9100"));
        t->TABGERAL->setCurrentIndex(1);
        teste::clicarLinha(t->GRIDSOCIO, 1);
        // The answer is set before the click because the question is asked, and answered by the
        // test service, while the click is still being handled.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.vistas().back().texto, QStringLiteral("Deseja Realmente Excluir esse SOCIO ?"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CLIENTE_SOCIO")), QStringLiteral("E"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QVERIFY(!t->BtExcluir->isHidden());
        QCOMPARE(t->TXTPARTEP->text(), QStringLiteral("33,33"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO !"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        // The row is still in the table, marked X, and the screen has returned to its start. After
        // the earlier "No" it had stayed at SEL_SOCIO with the partner in view.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CLIENTE_SOCIO")), QStringLiteral("X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // The company's partner list: live partners only, once each however often
    // tied, in the order the search frame's order box names, with the class and
    // document texts of each person kind and the last partner current.
    void listaDeSociosDaEmpresa_data()
    {
        // The names are ALFA for 9202, BETA for 9201 and DELTA for 9204, so the two orders differ
        // in their first two rows. Partner 9203 is marked X and appears in neither.
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("chaves");
        QTest::newRow("by name") << QStringLiteral("NOME") << QStringList{"9202", "9201", "9204"};
        QTest::newRow("by code") << QStringLiteral("CODIGO") << QStringList{"9201", "9202", "9204"};
    }
    void listaDeSociosDaEmpresa()
    {
        QFETCH(QString, ordem);
        QFETCH(QStringList, chaves);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral(
                "INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, CPF, RG, TELEFONE, CELULAR, PartSoc, "
                "IDcep, SIT_REG) VALUES "
                " (9201, 'BETA SOCIO', 'J', '11.444.777/0001-61', NULL, NULL, NULL, '3000-1111', NULL, 40, 9101, 'E'),"
                " (9202, 'ALFA SOCIO', NULL, NULL, NULL, '529.982.247-25', NULL, NULL, '99999-0000', 12.5, NULL, 'E'),"
                " (9203, 'GAMA SOCIO', 'F', NULL, NULL, '111.444.777-35', '1', NULL, NULL, NULL, NULL, 'X'),"
                " (9204, 'DELTA SOCIO', 'F', NULL, NULL, '111.444.777-35', '998877', NULL, NULL, NULL, NULL, 'E');"
                "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES "
                " (9201, 9100, 'E'), (9202, 9100, 'E'), (9203, 9100, 'E'), (9204, 9100, 'E'), (9204, 9100, 'X');"));
        auto t = abrir(Ficha::Empresa);
        escolher(t->CMBSEL, passoCliente(2245));
        // The order is picked before the company is searched for and clicked. The partner list
        // takes its order from the same box as the owner search.
        escolher(t->CMBORDENAR, ordem);
        escolherNaGrade(t.get(), QStringLiteral("EMPRESA FICHA"), QStringLiteral("9100"));
        QCOMPARE(t->GRIDSOCIO->textosLinha(0),
                 (QStringList{"CODIGO", "NOME DO SOCIO", "TELEFONE", "CELULAR", "CLASSE", "DOCUMENTO",
                              "CIDADE-BAIRRO", "ESTADO/UF", "PartSoc %"}));
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 3);
        QStringList lidas;
        for (int r = 1; r <= 3; ++r)
            lidas << t->GRIDSOCIO->texto(r, 0);
        // Partner 9204 has two ties to the company, one of them dead, and is still listed once.
        // Two rows for it would already have failed the count of 3.
        QCOMPARE(lidas, chaves);
        QCOMPARE(t->GRIDSOCIO->linhaAtual(), 3);
        // The expected rows are kept by key, because their order depends on the data row. Partner
        // 9202 has no class, so that column is empty, yet its CPF is still shown; its share of
        // 12.5 reads "12,5" and the whole 40 has no decimals.
        const QHash<QString, QStringList> linhas{
            {"9201", {"9201", "BETA SOCIO", "3000-1111", "", "PESSOA JURIDICA", "CNPJ -> 11.444.777/0001-61-IE -> ",
                      "SAO PAULO - BAIRRO FICHA", "SAO PAULO-SP", "40"}},
            {"9202", {"9202", "ALFA SOCIO", "", "99999-0000", "", "CPF -> 529.982.247-25-RG -> ", "", "", "12,5"}},
            {"9204", {"9204", "DELTA SOCIO", "", "", "PESSOA FISICA", "CPF -> 111.444.777-35-RG -> 998877", "", "",
                      ""}}};
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(t->GRIDSOCIO->textosLinha(r), linhas.value(t->GRIDSOCIO->texto(r, 0)));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_SOCIO WHERE CRS BETWEEN 9201 AND 9204;"));
    }

    // A search still running when another step is chosen: the new step's list
    // starts empty, and no row of the step given up is offered in it.
    void pesquisaDeOutroPasso_data()
    {
        // The rows run both ways between the two registers. A late answer would therefore bring
        // partners into a company step, or companies into a partner step.
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::addColumn<QString>("nome");
        QTest::newRow("partners, then a company step") << 2241 << 2245 << QStringLiteral("SOCIO CORRIDA");
        QTest::newRow("companies, then a partner step") << 2245 << 2242 << QStringLiteral("EMPRESA FICHA");
    }
    void pesquisaDeOutroPasso()
    {
        QFETCH(int, de);
        QFETCH(int, para);
        QFETCH(QString, nome);
        // This partner's code is 9100, the same as the fixture company's. A row left over from the
        // wrong register would pass for a company by its code alone, which is the mix-up to be
        // ruled out.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, TELEFONE, OC_EP, SIT_REG) VALUES "
                           "(9100, 'SOCIO CORRIDA FICHA', 'F', '529.982.247-25', '____-____', 'N', 'E');"));
        auto t = abrir(Ficha::Empresa);
        escolher(t->CMBSEL, passoCliente(de));
        t->FRAGRID->TXTPESQUISA->setText(nome);
        QTest::keyClick(t->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        // The next step is chosen at once, without waiting for the search just started by Return.
        // Waiting first would remove the overlap this test is about.
        escolher(t->CMBSEL, passoCliente(para));
        // Waits until no search is running, so an answer of the first step has had its chance to
        // arrive before the list is read.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        const int linhas = t->GRIDDADOS->linhasDados();
        const QString cabecalho = t->GRIDDADOS->texto(0, 1);
        // Should a row have slipped through, it is clicked as a user would do, and the checks
        // below show what it would have set.
        if (linhas > 0)
            teste::clicarLinha(t->GRIDDADOS, 1);
        const QString crs = t->LBLCRS, crsSocio = t->LBLCRSocio, processo = t->LBLPROCESSO;
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_SOCIO WHERE CRS = 9100;"));
        QCOMPARE(linhas, 0);
        // Before its own first search even the partner step 2242 waits under the company headings.
        // The heading "NOME DO SOCIO" comes with the first partner search, as the next test shows.
        QCOMPARE(cabecalho, QStringLiteral("RAZÃO SOCIAL"));
        QCOMPARE(crs, QString());
        QCOMPARE(crsSocio, QString());
        QVERIFY(processo != QStringLiteral("SEL") && processo != QStringLiteral("SEL_SOCIO"));
    }

    // Every way of starting a search lists the step's own register: partners in
    // the partner steps, companies in the others; an empty box or a comma starts
    // none, and emptying the box leaves the list as it was.
    void gatilhosDaPesquisaPorPasso_data()
    {
        // "enter" and "digitando" search by the keyboard, the other three by clicking an option
        // that tells where the text is looked for. Four steps by five triggers make 20 rows.
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("gatilho");
        for (int passo : {2241, 2242, 2245, 2243})
            for (const char *g : {"enter", "digitando", "fim", "comeca", "qqparte"})
                QTest::addRow("%d %s", passo, g) << passo << QString::fromLatin1(g);
    }
    void gatilhosDaPesquisaPorPasso()
    {
        QFETCH(int, passo);
        QFETCH(QString, gatilho);
        auto &banco = BancoTeste::atual();
        // The partner gets exactly the name of company 9100, so one text matches one row in each
        // register. The code found, 9170 or 9100, then tells which register was searched.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, TELEFONE, OC_EP,"
                                            " SIT_REG) VALUES (9170, 'EMPRESA FICHA TESTE LTDA', 'F',"
                                            " '529.982.247-25', '____-____', 'N', 'E')"));
        auto t = abrir(Ficha::Empresa);
        escolher(t->CMBSEL, passoCliente(passo));
        const bool socios = passo == 2241 || passo == 2242;
        auto *caixa = t->FRAGRID->TXTPESQUISA;
        const auto clicar = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); };
        // An empty box: neither an option nor Enter searches.
        t->FRAGRID->OPTFIM->click();
        QTest::keyClick(caixa, Qt::Key_Return);
        QVERIFY(!t->PESQUISA->pesquisando());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        if (gatilho == u"enter") {
            QTest::keyClicks(caixa, QStringLiteral("EMPRESA, FICHA TESTE LTDA"));
            // The comma typed after the first word is not in the box and has started no search.
            // Typing the rest starts none either; in this mode it takes Enter.
            QCOMPARE(caixa->text(), QStringLiteral("EMPRESA FICHA TESTE LTDA"));
            QVERIFY(!t->PESQUISA->pesquisando());
            QTest::keyClick(caixa, Qt::Key_Return);
        } else if (gatilho == u"digitando") {
            // Clicking this label switches the frame to searching while the user types, which its
            // title then says. No Enter follows in this branch: the typed letters alone must bring
            // the row.
            clicar(t->FRAGRID->LBLMNOME);
            QCOMPARE(t->FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
            QTest::keyClicks(caixa, QStringLiteral("EMPRESA FICHA TESTE LTDA"));
        } else {
            caixa->setText(QStringLiteral("EMPRESA FICHA TESTE LTDA"));
            QVERIFY(!t->PESQUISA->pesquisando());
            // OPTFIM was already clicked above while the box was empty. The test moves to another
            // option first, so that clicking OPTFIM is a change again.
            if (gatilho == u"fim")
                t->FRAGRID->OPTCOMECA->click(); // from another option
            QRadioButton *o = gatilho == u"fim"      ? t->FRAGRID->OPTFIM
                              : gatilho == u"comeca" ? t->FRAGRID->OPTCOMECA
                                                     : t->FRAGRID->OPTQQPARTE;
            // The option clicked just above may have started a search of its own. It has to end
            // before the option under test is clicked, so that the result read is the later one.
            QVERIFY(t->PESQUISA->aguardarPesquisa());
            o->click();
        }
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        banco.executarScript(QStringLiteral("arventis"), QStringLiteral("DELETE FROM SIS_RS_SOCIO WHERE CRS = 9170"));
        // The partner list has 9 columns and the company list 8, so the count and the heading
        // confirm which list the trigger loaded, beside the code in the row.
        QCOMPARE(t->GRIDDADOS->colunas(), socios ? 9 : 8);
        QCOMPARE(t->GRIDDADOS->texto(0, 1), socios ? QStringLiteral("NOME DO SOCIO") : QStringLiteral("RAZÃO SOCIAL"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), socios ? QStringLiteral("9170") : QStringLiteral("9100"));
        // Emptying the box searches nothing and keeps the list.
        QVERIFY(t->FRAGRID->LBLLIMPARPESQUISA);
        clicar(t->FRAGRID->LBLLIMPARPESQUISA);
        QCOMPARE(caixa->text(), QString());
        QVERIFY(!t->PESQUISA->pesquisando());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
    }

    // A company's partner added, found in the register and changed.
    void socioDaEmpresa()
    {
        auto t = novoSocio(Ficha::Empresa);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        preencherSocio(t.get(), QStringLiteral("50"), QStringLiteral("500,00"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString chave = valor(QStringLiteral("SELECT CRS FROM SIS_RS_SOCIO"));
        // The save wrote two rows: the partner, and its tie to the company it was added under,
        // 9100.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(cRSocio, '|', CE) FROM SIS_RS_EMPRESA_SOCIO")), chave + u"|9100");

        // Found in the register's own search, with the company it is tied to.
        escolher(t->CMBSEL, passoCliente(2242));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        escolherNaGrade(t.get(), QStringLiteral("SOCIO DA"), chave);
        QCOMPARE(t->GRIDDADOS->colunas(), 9);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SOCIO DA TELA"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("EMPRESA FICHA TESTE LTDA"));
        // The partner was opened from its own register and not through a company. The company's
        // name is shown, but no owner code is held in LBLCRS.
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(!t->BtAlterar->isHidden());
        QVERIFY(t->BtExcluir->isEnabled());
        t->BtAlterar->click();
        // The exit button stays in view during a change in the company file, unlike in the client
        // file, where socioDoCliente finds it hidden.
        QVERIFY(!t->BTSAIR->isHidden());
        t->TXTPARTEP->setText(QStringLiteral("25,5"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT PartSoc FROM SIS_RS_SOCIO")), QStringLiteral("25.5000"));
        // Changing the partner must not tie it to the company again. A second tie would not show
        // in the company's list, which gives each partner once, so it is counted here.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_EMPRESA_SOCIO")), QStringLiteral("1"));

        // The company's list shows it once.
        escolher(t->CMBSEL, passoCliente(2245));
        escolherNaGrade(t.get(), QStringLiteral("EMPRESA FICHA"), QStringLiteral("9100"));
        // Reached from the company's side this time, the list holds the changed partner once and
        // under the same key.
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 1);
        QCOMPARE(t->GRIDSOCIO->texto(1, 0), chave);
        // Only the page in front shows; the others do not draw over it.
        for (QTabWidget *abas : {t->TABGERAL, t->TABREFDONO})
            for (int p = 0; p < abas->count(); ++p)
                QCOMPARE(abas->widget(p)->isVisible(), abas->isVisible() && p == abas->currentIndex());
    }

    // A new partner begun while another partner is shown, without Cancel: the entry
    // starts blank, so the save does not store a copy of the partner shown before.
    void novoSocioAposOutroMostrado_data()
    {
        // Both files run the same check, but an existing partner is reached differently: through
        // its client's list in step 1015, and through the partner register in step 2242.
        QTest::addColumn<Ficha>("ficha");
        QTest::newRow("client") << Ficha::Cliente;
        QTest::newRow("company") << Ficha::Empresa;
    }
    void novoSocioAposOutroMostrado()
    {
        QFETCH(Ficha, ficha);
        const bool cliente = ficha == Ficha::Cliente;
        auto t = novoSocio(ficha);
        preencherSocio(t.get(), QStringLiteral("40"), QStringLiteral("2.000,00"));
        t->MSKTELEFONE->setText(QStringLiteral("34562222"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The key of the partner just saved is needed for the company file alone, where the
        // register's search has to click its row by code.
        const QString chave = valor(QStringLiteral("SELECT MAX(") + (cliente ? QStringLiteral("CRSocio") : QStringLiteral("CRS"))
                                    + QStringLiteral(") FROM ") + tabelaSocios(ficha));
        if (cliente) {
            escolher(t->CMBSEL, passoCliente(1015));
            escolherNaGrade(t.get(), QStringLiteral("CLIENTE FICHA"), QStringLiteral("9100"));
            t->TABGERAL->setCurrentIndex(1);
            teste::clicarLinha(t->GRIDSOCIO, 1);
        } else {
            escolher(t->CMBSEL, passoCliente(2242));
            escolherNaGrade(t.get(), QStringLiteral("SOCIO DA"), chave);
        }
        // Confirms that a partner really is on the screen before the next step is chosen. From an
        // empty screen the checks below would pass without proving anything.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SOCIO DA TELA"));
        // Straight on to a new partner of the same owner.
        escolher(t->CMBSEL, passoCliente(cliente ? 1014 : 2240));
        escolherNaGrade(t.get(), cliente ? QStringLiteral("CLIENTE FICHA") : QStringLiteral("EMPRESA FICHA"),
                        QStringLiteral("9100"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QString());
        QCOMPARE(t->TXTPARTEP->text(), QString());
        QCOMPARE(t->TXTCAPITAL->text(), QString());
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        // The key must be empty along with the boxes: a new partner holding the old key would
        // still point at the partner shown before.
        QCOMPARE(t->LBLCRSocio, QString());
    }
};


// The macro supplies the program's main for this class. The class is declared in a .cpp file, so
// the moc output for its Q_OBJECT has to be included after it, or the program does not link.
ARV_TEST_MAIN(tst_FichasCadastrais)
#include "tst_fichas_cadastrais.moc"
