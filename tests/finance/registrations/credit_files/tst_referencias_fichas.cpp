/*
 * Drives the client and company credit files through their screens and checks the result in the
 * database, the messages and the error log. Most tests describe a case by file, side and kind,
 * bring the screen to the matching step with ate(), fill boxes by name and save, change or delete.
 * Stored rows are then read back as one joined text. The reference tables are emptied before each
 * data row, while the owners and partners of the fixture stay for the whole run. Failures are
 * provoked by hiding a table or adding a trigger, which must be undone before anything is checked.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"

#include "parties/pesquisa_partes.h"

#include "core/db/gravacao.h"
#include "core/db/leitura.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <map>
#include <memory>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::DescritorReferencia;
using cadastros::Ficha;
using cadastros::FichaCadastral;
using cadastros::LadoReferencia;

// Both enums are used as column types of the data tables, which needs them known to the meta-type
// system.
Q_DECLARE_METATYPE(arv::cadastros::Ficha)
Q_DECLARE_METATYPE(arv::cadastros::LadoReferencia)

namespace {

// A client and a company with one partner each, a restriction body and a
// partner firm. The banks are the seeded list's.
const QString kDados = QStringLiteral(
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SIT_REG) VALUES "
    " (9100, 'CLIENTE REF TESTE LTDA', 1, 1, 'J', '11.222.333/0001-81', 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, EaSis, SIT_REG) VALUES "
    " (9100, 'EMPRESA REF TESTE LTDA', 10, 1, 'J', '44.555.666/0001-07', 'N', 'E');"
    "INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, CPF, SIT_REG) VALUES "
    " (9200, 9100, 'SOCIO REF CLIENTE', 'F', '529.982.247-25', 'E');"
    "INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, SIT_REG) VALUES "
    " (9200, 'SOCIO REF EMPRESA', 'F', '111.444.777-35', 'E');"
    "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES (9200, 9100, 'E');"
    "INSERT INTO SIS_SRS_ORGAORESTRICAO (cORGR, NOME_ORGAO, SIT_REG) VALUES (9300, 'ORGAO TESTE', 'E');"
    "INSERT INTO SIS_SRS_PARCEIRO (CPARCER, NOME_PARCEIRO, SIT_REG) VALUES (9400, 'PARCEIRO TESTE', 'E');");

// The thirteen reference tables that init() empties. Counts of "1" or "0" and reads of the highest
// key rest on this list, so a new reference table must be added here. One name is in lower case on
// purpose of matching the table: a server on a case-sensitive file system tells the two spellings
// apart.
const QStringList kTabelas = {
    QStringLiteral("SIS_RS_CLIENTE_FICHACADE_BANCARIA"),       QStringLiteral("SIS_RS_CLIENTE_FICHACADE_COMERCIAL"),
    QStringLiteral("sis_rs_cliente_fichacade_ogrstr"),         QStringLiteral("SIS_RS_CLIENTE_FICHACADE_PARCEIRO"),
    QStringLiteral("SIS_RS_CLIENTE_FICHACADE_OUTROS"),         QStringLiteral("SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA"),
    QStringLiteral("SIS_RS_CLIENTE_SOCIO_FICHACADE_COMERCIAL"), QStringLiteral("SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR"),
    QStringLiteral("SIS_RS_EMPRESA_FICHACADE_BANCARIA"),       QStringLiteral("SIS_RS_EMPRESA_FICHACADE_COMERCIAL"),
    QStringLiteral("SIS_RS_EMPRESA_FICHACADE_OUTROS"),         QStringLiteral("SIS_RS_SOCIO_FICHACADE_BANCARIA"),
    QStringLiteral("SIS_RS_SOCIO_FICHACADE_COMERCIAL"),
};

// Turns a step number into the text of the step list. The tests name steps by number, so a
// reworded caption in the documentation database does not break them.
QString passo(qint32 pse)
{
    return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                          QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"), {pse});
}

// Brings forward every tab page that holds the widget, as the user clicks the tabs.
void trazerAFrente(QWidget *w)
{
    // Climbs from the widget to the window, so nested tab sets are handled from the inner one
    // outwards. A page can be the widget itself or hold it deeper down, and isAncestorOf() is
    // false for the widget itself, hence the two conditions.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(p))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i) == w || abas->widget(i)->isAncestorOf(w))
                    abas->setCurrentIndex(i);
}

// Types "CONTROL=value" pairs into the screen: boxes take the text, lists the item.
void preencher(FichaCadastral *t, const QStringList &pares)
{
    // Pairs are applied in the order given, which matters where one box fills another. A failed
    // lookup leaves this helper but not the calling test, which goes on with the failure already
    // recorded.
    for (const QString &par : pares) {
        // The name ends at the first "=" and the value is everything after it, so a value may hold
        // "=" itself: "TXTCC_REFCLI=5678-9" gives the box TXTCC_REFCLI and the text 5678-9.
        const QString nome = par.section(u'=', 0, 0);
        const QString texto = par.section(u'=', 1);
        QWidget *w = t->findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        // A list box goes through escolher(), which makes a pick, because the screen keeps the
        // code of the picked row apart from the text. Text boxes are set directly, without key
        // events, so the tests of key filtering type with keyClicks() instead.
        if (auto *c = qobject_cast<QComboBox *>(w))
            escolher(c, texto);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            p->setPlainText(texto);
        else if (auto *l = qobject_cast<QLineEdit *>(w))
            l->setText(texto);
    }
}

// The three values that select a reference panel. The same triple picks the step in ate(), the
// panel in painel() and the writer's descriptor, so one Caso keeps them in agreement.
struct Caso {
    Ficha ficha;
    // Dono is the client or company itself, code 9100 in the fixture; Socio is its partner, code
    // 9200.
    LadoReferencia lado;
    // The exact item text of the kind box, such as "2-BANCARIA". Its leading digit is also what
    // the stored row holds in IDtREF.
    QString tipo;
};

} // namespace

// Holds the session of user 7 on 2024-05-10, which the audit columns are compared with, and the
// helpers that bring a screen to a given state. Tests that need another user copy the session and
// change the copy, so the shared one stays the same for all of them.
class tst_ReferenciasFichas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the file and takes the newest dialog as the screen; the result is null if that dialog
    // is of another type. The caller owns it, so deletion on close is turned off to keep it from
    // being deleted twice. Assigning a new screen to the same variable destroys the old one and
    // every panel pointer taken from it.
    std::unique_ptr<FichaCadastral> abrir(Ficha f, const db::Sessao &sessao)
    {
        if (f == Ficha::Cliente)
            cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao, nullptr);
        else
            cadastros::abrirFinanceiroFrmCadastroEmpresaFichaCadastral(sessao, nullptr);
        auto *t = qobject_cast<FichaCadastral *>(Servicos::atual().navegador.ultima());
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<FichaCadastral>(t);
    }

    // Searches by name and clicks the row whose first column is the code. The search ends later
    // than the call that starts it, so the rows are read only after waiting. It returns nothing
    // because the check macros leave with a plain return; on a miss the failure is recorded and
    // the caller continues.
    static void escolherNaGrade(FichaCadastral *t, const QString &nome, const QString &codigo)
    {
        t->FRAGRID->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == codigo) {
                // The return keeps a hit from reaching the failure after the loop.
                teste::clicarLinha(t->GRIDDADOS, r);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row %1").arg(codigo)));
    }

    // The screen at a step of a kind, with the fixture's client or company and,
    // on the partner's side, its partner picked: "INCLUIR" for the new steps,
    // the list of the kind for the maintenance steps.
    std::unique_ptr<FichaCadastral> ate(const Caso &c, bool manter, const db::Sessao &sessao)
    {
        const bool cli = c.ficha == Ficha::Cliente;
        const bool dono = c.lado == LadoReferencia::Dono;
        // The step numbers by file, side and purpose. A client's own new reference is 67 and its
        // maintenance 68, its partner's are 1016 and 1017; for a company they are 2243 and 2244,
        // then 2246 and 2248.
        const qint32 pse = cli ? (dono ? (manter ? 68 : 67) : (manter ? 1017 : 1016))
                               : (dono ? (manter ? 2244 : 2243) : (manter ? 2248 : 2246));
        auto t = abrir(c.ficha, sessao);
        // Step and kind are set before the row is picked, because the click on the row is what
        // loads the lists for them. The tests of failing reads depend on this order.
        escolher(t->CMBSEL, passo(pse));
        escolher(t->CMBOPCAO, c.tipo);
        escolherNaGrade(t.get(), cli ? QStringLiteral("CLIENTE REF") : QStringLiteral("EMPRESA REF"),
                        QStringLiteral("9100"));
        // On the partner's side the owner's row only fills the partner list; the references belong
        // to the partner clicked there.
        if (!dono) {
            trazerAFrente(t->GRIDSOCIO);
            // The comparison sits in a lambda because on failure it leaves with a plain return,
            // which this function cannot do as it must return a screen. A mismatch is recorded,
            // and the click below still happens.
            [&] { QCOMPARE(t->GRIDSOCIO->texto(1, 0), QStringLiteral("9200")); }();
            teste::clicarLinha(t->GRIDSOCIO, 1);
        }
        return t;
    }

    // The panel belongs to the screen, so it has to be fetched again whenever the test opens a new
    // one.
    static FichaCadastral::PainelReferencia *painel(FichaCadastral *t, const Caso &c)
    {
        return t->painelReferencia(c.lado, c.tipo);
    }

    // Reads the newest row of a table as one text split by "|": owner, kind, the given columns,
    // then user, date, time and state. Here dono is the name of the owner column, not its value. A
    // bank row reads "9100|2|1|1234|", and so on up to "|7|2024-05-10|" with the time and "E".
    static QString linha(const QString &tabela, const QString &colunas, const QString &chave, const QString &dono)
    {
        QString lista;
        // CONCAT_WS drops null arguments, which would shift the later fields to the left, so a
        // null column is written out as the word NULL. The lists are written with ", " between
        // names, hence the trimming.
        for (const QString &col : colunas.split(u','))
            lista += QStringLiteral(", IFNULL(") + col.trimmed() + QStringLiteral(", 'NULL')");
        // The highest key is the row written last. The tests that use this keep a single row in
        // the table at that moment, so it is also the only one.
        return valor(QStringLiteral("SELECT CONCAT_WS('|', ") + dono + QStringLiteral(", IDtREF") + lista
                         + QStringLiteral(", CUS, DT_EM, HR_EM, SIT_REG) FROM ") + tabela + QStringLiteral(" WHERE ")
                         + chave + QStringLiteral(" = (SELECT MAX(") + chave + QStringLiteral(") FROM ") + tabela
                         + QStringLiteral(")"));
    }

private Q_SLOTS:
    // Runs once for the whole class: owners, partners and registers are inserted here and stay. A
    // test that needs a further partner must use a code of its own, as 9201 and 9202 below do.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kDados);
    }
    // Runs before each data row, not just once for each test function. It clears messages,
    // prepared answers and open dialogs as well as the reference rows, so no row depends on the
    // one before it.
    void init()
    {
        Servicos::atual().limpar();
        QStringList tabelas = kTabelas;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelas);
    }

    // Every table of both files through its panel: added, listed, opened,
    // changed, refused again while live and after its delete, and deleted.
    void referencias_data()
    {
        // One row for each reference table of the two files. Two tests of failures further down
        // use the same rows, so a row added here also needs its writer tag there, and its click
        // tag if the list has one.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<LadoReferencia>("lado");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("colunas");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QString>("alterado");
        QTest::addColumn<int>("colunaNome"); // the list's cell that names the registry row; -1 none
        QTest::addColumn<QString>("nome");

        // The order of these names is the order of the values in the expected texts; changing one
        // side alone breaks each comparison for the kind.
        const QString bancaria = QStringLiteral("cBCO, AGENCIA, CONTA, TELEFONE, CONTA_DESDE, CONTATO_BANCARIO, EMAIL, "
                                                "REFERENCIA_BANCARIA");
        // The suffix builds the names that follow a pattern. The phone, e-mail and notes boxes are
        // named differently on the two sides, so their full names are passed in.
        const auto camposBanco = [](const QString &suf, const QString &fone, const QString &email, const QString &obs) {
            // The apostrophe in the manager's name and the line break in the notes must come back
            // from the database unchanged.
            return QStringList{"CMBBANCO_" + suf + "=BANCO DO BRASIL", "TXTAGENCIA_" + suf + "=1234",
                               "TXTCC_" + suf + "=5678-9",           fone + "=3333-4444",
                               "TXTCONTADESDE_" + suf + "=03/2010",  "TXTGERENTE_" + suf + "=GERENTE D'OURO",
                               email + "=ger@banco.com.br",          obs + "=CONTA SEM\nOCORRENCIAS"};
        };
        // The first field is the bank's code, not the name picked in the list, so the comparison
        // also proves that the pick was turned into its code.
        const QString banco = "1|1234|5678-9|3333-4444|03/2010|GERENTE D'OURO|ger@banco.com.br|CONTA SEM\nOCORRENCIAS";
        // The notes are the only field the change touches; the others must survive the second save
        // as they were.
        const QString bancoMudado = "1|1234|5678-9|3333-4444|03/2010|GERENTE D'OURO|ger@banco.com.br|MUDOU";
        const QString comercial = QStringLiteral("NOME_EMPRESA, CNPJ, TELEFONE, CONTATO_EMPRESA, EMAIL, REFERENCIA_COMERCIAL");
        // The boxes for name, contact and notes are passed by full name, because they do not share
        // one pattern between owner and partner.
        const auto camposCom = [](const QString &nome, const QString &suf, const QString &contato, const QString &obs) {
            return QStringList{nome + "=FIRMA UM",           "MSKCNPJ_" + suf + "_COM=11.444.777/0001-61",
                               "MSKTELEFONE_" + suf + "_COM=3333-5555", contato + "=CONTATO UM",
                               "TXTEMAIL_" + suf + "_COM=c@firma.com.br", obs + "=PAGA EM DIA"};
        };
        const QString com = "FIRMA UM|11.444.777/0001-61|3333-5555|CONTATO UM|c@firma.com.br|PAGA EM DIA";
        const QString comMudado = "FIRMA UM|11.444.777/0001-61|3333-5555|CONTATO UM|c@firma.com.br|MUDOU";
        const QString achado = QStringLiteral("cORGR, INFO_OBTIDA, REFERENCIA_OBTIDA");
        const QString parceiro = QStringLiteral("cPARCER, INFO_OBTIDA, REFERENCIA_OBTIDA");
        const QString outras = QStringLiteral("NOME_CONTATO, TELEFONE, EMAIL, INFO_OBTIDA, REFERENCIA_OBTIDA");

        for (const Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const bool cli = f == Ficha::Cliente;
            const QString p = QString::fromLatin1(cli ? "client " : "company ");
            const QString t = QString::fromLatin1(cli ? "SIS_RS_CLIENTE" : "SIS_RS_EMPRESA");
            // The partner tables are named after the partner register, so the company's do not
            // repeat the company's prefix: SIS_RS_CLIENTE_SOCIO against SIS_RS_SOCIO.
            const QString ts = QString::fromLatin1(cli ? "SIS_RS_CLIENTE_SOCIO" : "SIS_RS_SOCIO");
            // The expected text starts with the owner and the kind, so "9100|2|" is the client or
            // company itself with a bank reference. The 6 is the list column in which the bank's
            // name must appear.
            QTest::newRow(qPrintable(p + "bank")) << f << LadoReferencia::Dono << "2-BANCARIA"
                << t + "_FICHACADE_BANCARIA" << "IDfcB" << bancaria
                << camposBanco("REFCLI", "MSKTELEFONE_REFCLI_BANCARIO", "TXTEMAIL_REFCLI_BANCARIA", "TXTREFERENCIA_BANCARIA")
                << "9100|2|" + banco << "TXTREFERENCIA_BANCARIA=MUDOU" << "9100|2|" + bancoMudado << 6 << "BANCO DO BRASIL";
            // The same boxes and columns as the owner's bank row, but the row must hang on partner
            // 9200 and not on the client or company 9100.
            QTest::newRow(qPrintable(p + "partner bank")) << f << LadoReferencia::Socio << "2-BANCARIA"
                << ts + "_FICHACADE_BANCARIA" << "IDfsB" << bancaria
                << camposBanco("REFSOCIO", "MSKTELEFONE_REFSOCIO_BANCARIO", "TXTEMAIL_REFSOCIO_BANCARIA",
                               "TXTREFERENCIA_BANCARIA_SOCIO")
                << "9200|2|" + banco << "TXTREFERENCIA_BANCARIA_SOCIO=MUDOU" << "9200|2|" + bancoMudado << 6
                << "BANCO DO BRASIL";
            // Column -1 skips the check of a register name, since a commercial reference holds the
            // firm's name as typed and no code.
            QTest::newRow(qPrintable(p + "commercial")) << f << LadoReferencia::Dono << "1-COMERCIAL"
                << t + "_FICHACADE_COMERCIAL" << "IDfcC" << comercial
                << camposCom("TXTNOME_EMPRESA_REFCLI", "REFCLI", "TXTCONTATOEMPRESA_REFCLI", "TXTOBS_REFCLI_COM")
                << "9100|1|" + com << "TXTOBS_REFCLI_COM=MUDOU" << "9100|1|" + comMudado << -1 << "";
            QTest::newRow(qPrintable(p + "partner commercial")) << f << LadoReferencia::Socio << "1-COMERCIAL"
                << ts + "_FICHACADE_COMERCIAL" << "IDfsC" << comercial
                << camposCom("TXTNOMEEMPRESA_REFSOCIO", "REFSOCIO", "TXTCONTATOEMPRESA_REFSOCIO", "TXTOBS_REFSOCIO_COM")
                << "9200|1|" + com << "TXTOBS_REFSOCIO_COM=MUDOU" << "9200|1|" + comMudado << -1 << "";
        }
        // The stored value is 9300, the code of the body picked by name, and the list must turn it
        // back into "ORGAO TESTE" in column 1.
        QTest::newRow("client restriction body") << Ficha::Cliente << LadoReferencia::Dono << "3-ORGÃO RESTRIÇÃO"
            << "sis_rs_cliente_fichacade_ogrstr" << "IDfcR" << achado
            << QStringList{"CMBORGAORESTRICAO=ORGAO TESTE", "CMBINFORESTRICAO=CLIENTE COM RESTRIÇOES",
                           "TXTRESTRIÇOES=PROTESTO EM 2023"}
            << "9100|3|9300|CLIENTE COM RESTRIÇOES|PROTESTO EM 2023" << "TXTRESTRIÇOES=MUDOU"
            << "9100|3|9300|CLIENTE COM RESTRIÇOES|MUDOU" << 1 << "ORGAO TESTE";
        // The details box is not filled here, yet the expected row holds the finding twice: the
        // picked finding is taken as the details when none are typed. The change then replaces the
        // details alone.
        QTest::newRow("client partner restriction body") << Ficha::Cliente << LadoReferencia::Socio
            << "3-ORGÃO RESTRIÇÃO" << "SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR" << "IDfsR" << achado
            << QStringList{"CMBORGAORESTRREFSOCIO=ORGAO TESTE", "CMBINFORESTRICAO_SOCIO=NADA CONSTA-SEM RESTRIÇOES"}
            << "9200|3|9300|NADA CONSTA-SEM RESTRIÇOES|NADA CONSTA-SEM RESTRIÇOES" << "TXTRESTRIÇOES_SOCIO=MUDOU"
            << "9200|3|9300|NADA CONSTA-SEM RESTRIÇOES|MUDOU" << 1 << "ORGAO TESTE";
        QTest::newRow("client partner firm") << Ficha::Cliente << LadoReferencia::Dono << "4-PARCEIROS"
            << "SIS_RS_CLIENTE_FICHACADE_PARCEIRO" << "IDfcP" << parceiro
            << QStringList{"CMBPARCEIROS=PARCEIRO TESTE", "CMBINFOPARCEIRO=NADA CONSTA-SEM RESTRIÇOES",
                           "TXTREFERENCIA_PARCEIRO=BOM PAGADOR"}
            << "9100|4|9400|NADA CONSTA-SEM RESTRIÇOES|BOM PAGADOR" << "TXTREFERENCIA_PARCEIRO=MUDOU"
            << "9100|4|9400|NADA CONSTA-SEM RESTRIÇOES|MUDOU" << 1 << "PARCEIRO TESTE";
        // Phone and e-mail left as they are: the mask and NULL are stored.
        QTest::newRow("client other") << Ficha::Cliente << LadoReferencia::Dono << "5-OUTRAS"
            << "SIS_RS_CLIENTE_FICHACADE_OUTROS" << "IDfcO" << outras
            << QStringList{"TXTCONTATO_REFCLI_OUTROS=FULANO", "CMBINFOOUTROS=CLIENTE COM RESTRIÇOES",
                           "TXTOUTRASREFERENCIAS=DEVE NA PRACA"}
            << "9100|5|FULANO|____-____|NULL|CLIENTE COM RESTRIÇOES|DEVE NA PRACA"
            << "MSKTELEFONE_REFCLI_OUTROS=3232-1111" << "9100|5|FULANO|3232-1111|NULL|CLIENTE COM RESTRIÇOES|DEVE NA PRACA"
            << -1 << "";
        // The company file accepts this kind without a finding, which stays NULL beside the NULL
        // e-mail. The same omission is refused in the client file, as the required boxes test
        // shows.
        QTest::newRow("company other") << Ficha::Empresa << LadoReferencia::Dono << "5-OUTRAS"
            << "SIS_RS_EMPRESA_FICHACADE_OUTROS" << "IDfcO" << outras
            << QStringList{"TXTOUTRASREFERENCIAS=FILIADA", "TXTCONTATO_REFCLI_OUTROS=SINDICATO"}
            << "9100|5|SINDICATO|____-____|NULL|NULL|FILIADA" << "TXTEMAIL_REFCLI_OUTRAS=s@sind.org.br"
            << "9100|5|SINDICATO|____-____|s@sind.org.br|NULL|FILIADA" << -1 << "";
    }
    // Walks one reference through its whole life, with a fresh screen for each stage, so each
    // stage sees what was stored and not what a screen still remembered. The table holds exactly
    // one row until the last stage, which is why plain SELECTs without a key are enough.
    void referencias()
    {
        QFETCH(Ficha, ficha);
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QString, colunas);
        QFETCH(QStringList, campos);
        QFETCH(QString, gravado);
        QFETCH(QString, alteracao);
        QFETCH(QString, alterado);
        QFETCH(int, colunaNome);
        QFETCH(QString, nome);
        const Caso caso{ficha, lado, tipo};
        // The owner column changes its name with the side, while the rest of the comparison is the
        // same.
        const QString dono = lado == LadoReferencia::Dono ? QStringLiteral("CRS") : QStringLiteral("CRSocio");
        // User and date of the first save. They are compared again after the change and the
        // delete, which must not replace them.
        const QString auditoria = QStringLiteral("|7|2024-05-10|");

        // Added.
        auto t = ate(caso, false, sessao_);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        QVERIFY(p);
        QVERIFY(!p->entrada->isHidden());
        QVERIFY(p->entrada->isEnabled());
        // Save is offered once something has been typed, not as soon as the entry opens.
        QVERIFY(t->BtSalvar->isHidden());
        preencher(t.get(), campos);
        QVERIFY(!t->BtSalvar->isHidden());
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // A finished save sends the screen back to its start, which the tests use as the sign that
        // it went through.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        const QString linhaGravada = linha(tabela, colunas, chave, dono);
        // The time of saving cannot be known beforehand, so the last two fields, time and state,
        // are cut off here. What is left of a bank row ends in "|7|2024-05-10".
        QCOMPARE(linhaGravada.section(u'|', 0, -3), gravado + QStringLiteral("|7|2024-05-10"));
        QCOMPARE(linhaGravada.section(u'|', -1), QStringLiteral("E"));
        // The time is kept to prove later that neither the change nor the delete writes it anew.
        const QString hora = linhaGravada.section(u'|', -2, -2);
        // The list and the panel must show this key when the reference is opened again.
        const QString k = valor(QStringLiteral("SELECT MAX(") + chave + QStringLiteral(") FROM ") + tabela);

        // The same again while it is live: refused, nothing written, the screen kept.
        t = ate(caso, false, sessao_);
        preencher(t.get(), campos);
        t->BtSalvar->click();
        // The refusal must be the sole message, and the mode stays "INCLUIR", so the user can
        // correct the data without typing it all again.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{cadastros::textoReferenciaRepetida()});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), QStringLiteral("1"));
        // The message list grows over the whole test, so it is emptied here to let the next
        // comparison start from nothing.
        Servicos::atual().mensagens.limpar();

        // Listed and opened in the maintenance, then changed by another user on another day:
        // owner, kind, creator, date and time stay.
        db::Sessao outra = sessao_;
        // Both user and date differ from the first save, so an audit column that was overwritten
        // would show up as 99 or 2025-01-02.
        outra.CUS = 99;
        outra.data = QDate(2025, 1, 2);
        t = ate(caso, true, outra);
        p = painel(t.get(), caso);
        QVERIFY(!p->lista->isHidden());
        QCOMPARE(p->grade->linhasDados(), 1);
        // Column 0 of a reference list holds the key of the row; column numbers for names
        // therefore start behind it.
        QCOMPARE(p->grade->texto(1, 0), k);
        if (colunaNome >= 0)
            QCOMPARE(p->grade->texto(1, colunaNome), nome);
        // The list may lie on a tab that is not in front, and a row is clicked as the user would
        // do it.
        trazerAFrente(p->grade);
        teste::clicarLinha(p->grade, 1);
        // The panel keeps the key of the opened row; change and delete act on it. Until the change
        // button is pressed the boxes are visible but locked, and the list makes room for them.
        QCOMPARE(p->chave, k);
        QVERIFY(!p->entrada->isHidden());
        QVERIFY(!p->entrada->isEnabled());
        QVERIFY(p->lista->isHidden());
        QVERIFY(!t->BtAlterar->isHidden());
        QVERIFY(!t->BtExcluir->isHidden());
        QVERIFY(!p->fechar->isHidden());
        // Closed and opened again.
        p->fechar->click();
        QVERIFY(!p->lista->isHidden());
        // With nothing open there is no row to delete, so the button must go together with the
        // detail.
        QVERIFY(t->BtExcluir->isHidden());
        teste::clicarLinha(p->grade, 1);
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QVERIFY(p->entrada->isEnabled());
        QVERIFY(!t->BtSalvar->isHidden());
        // One box is changed and the rest is left as the opened row filled it, so a box that was
        // not loaded properly would be stored wrong and show in the comparison.
        preencher(t.get(), {alteracao});
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The new values stand before the old user, date and time: user 99 saved this row, but it
        // still says "|7|2024-05-10|" and the first time.
        QCOMPARE(linha(tabela, colunas, chave, dono), alterado + auditoria + hora + QStringLiteral("|E"));

        // Deleted after its question; then the same data is refused though deleted.
        t = ate(caso, true, sessao_);
        p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        teste::clicarLinha(p->grade, 1);
        // The answer is prepared before the click, because the question is asked and answered
        // inside it.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + tabela), QStringLiteral("E"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        // Both answers leave a question behind, so the last one seen belongs to the confirmed
        // delete.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO !"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(Servicos::atual().mensagens.vistas().back().texto,
                 lado == LadoReferencia::Dono ? QStringLiteral("Deseja Realmente Excluir essa Referencia ?")
                                              : QStringLiteral("Deseja Realmente Excluir essa Referencia Do Socio ?"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The delete changes the state from E to X and keeps the row with all its values, so the
        // record remains but leaves the lists.
        QCOMPARE(linha(tabela, colunas, chave, dono), alterado + auditoria + hora + QStringLiteral("|X"));
        Servicos::atual().mensagens.limpar();
        t = ate(caso, true, sessao_);
        QCOMPARE(painel(t.get(), caso)->grade->linhasDados(), 0);
        t = ate(caso, false, sessao_);
        // These are the values of the first save, although the row was changed since. That it is
        // still refused shows that the changed boxes take no part in the duplicate check, and that
        // a row marked X does.
        preencher(t.get(), campos);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{cadastros::textoReferenciaRepetida()});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), QStringLiteral("1"));

        // The writer alone: an untouched phone or CNPJ box is stored as its mask.
        const DescritorReferencia *d = cadastros::descritorReferencia(ficha, lado, tipo);
        QVERIFY(d);
        // Calls the writer without a screen, so no box supplies the mask; the writer itself has to
        // put it there for a phone or CNPJ that was not given.
        cadastros::ReferenciaFicha r;
        r.dono = lado == LadoReferencia::Dono ? QStringLiteral("9100") : QStringLiteral("9200");
        r.IDtREF = QStringLiteral("9");
        // Fills the columns of the duplicate check, with a number for names that start with c and
        // with text for the others. CNPJ is left out, because a given value would hide the mask
        // that is checked below.
        for (const QStringView col : d->duplicado)
            if (col != u"CNPJ")
                r.valores[col.toString()] = col.startsWith(u'c') ? QStringLiteral("1") : QStringLiteral("OUTRO");
        // The body code is set to one that differs from the saved row's 9300.
        if (d->duplicado.front() == u"cORGR")
            r.valores[QStringLiteral("cORGR")] = QStringLiteral("9301");
        // The true asks for a new row, and the 7 is the user. On success there is no notice and
        // valor holds the key of the row, which the next reads use to find it among the others.
        const db::ComAviso<qint32> g = cadastros::gravarReferencia(*d, r, true, 7, sessao_.data);
        QVERIFY(!g.aviso);
        for (const QString &col : {QStringLiteral("TELEFONE"), QStringLiteral("CNPJ")}) {
            // Not every kind has a phone or CNPJ column, and asking for a missing one would be an
            // SQL error.
            if (!d->campo(col))
                continue;
            QCOMPARE(valor(QStringLiteral("SELECT ") + col + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                               + chave + QStringLiteral(" = ?"),
                           {g.valor}),
                     col == u"CNPJ" ? QStringLiteral("__.___.___/____-__") : QStringLiteral("____-____"));
        }
    }

    // A new reference begun while a stored one is shown, without Cancel: the entry
    // must not hand the shown reference's texts to the save.
    void novaReferenciaAposOutraMostrada_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("client") << Ficha::Cliente << QStringLiteral("TXTOBS_REFCLI_COM");
        QTest::newRow("company") << Ficha::Empresa << QStringLiteral("TXTOBS_REFCLI_COM");
    }
    // Stores a reference, opens it, then starts a new one in the same screen. Unlike most tests
    // here the screen is not replaced in between, since what it still holds is the very thing
    // being checked.
    void novaReferenciaAposOutraMostrada()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, caixa);
        const Caso caso{ficha, LadoReferencia::Dono, QStringLiteral("1-COMERCIAL")};
        auto t = ate(caso, false, sessao_);
        // All boxes of the kind are filled, so that this first save is accepted and there is
        // something in each of them to be left over.
        preencher(t.get(), {QStringLiteral("TXTNOME_EMPRESA_REFCLI=FIRMA MOSTRADA"),
                            QStringLiteral("MSKCNPJ_REFCLI_COM=11.444.777/0001-61"),
                            QStringLiteral("MSKTELEFONE_REFCLI_COM=3333-5555"),
                            QStringLiteral("TXTCONTATOEMPRESA_REFCLI=CONTATO UM"),
                            QStringLiteral("TXTEMAIL_REFCLI_COM=c@firma.com.br"),
                            QStringLiteral("TXTOBS_REFCLI_COM=PAGA EM DIA")});
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        teste::clicarLinha(p->grade, 1);
        // Makes sure that the stored notes really are in the box; without this, the empty boxes at
        // the end would prove nothing.
        QCOMPARE(t->findChild<QPlainTextEdit *>(caixa)->toPlainText(), QStringLiteral("PAGA EM DIA"));
        // Straight on to a new reference of the same kind.
        const bool cli = ficha == Ficha::Cliente;
        // Changing the step is all the user does here, so the clearing has to come from the change
        // of step and the new pick, not from closing the detail.
        escolher(t->CMBSEL, passo(cli ? 67 : 2243));
        escolher(t->CMBOPCAO, caso.tipo);
        escolherNaGrade(t.get(), cli ? QStringLiteral("CLIENTE REF") : QStringLiteral("EMPRESA REF"),
                        QStringLiteral("9100"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->findChild<QPlainTextEdit *>(caixa)->toPlainText(), QString());
        QCOMPARE(t->findChild<QLineEdit *>(QStringLiteral("TXTNOME_EMPRESA_REFCLI"))->text(), QString());
    }

    // The required boxes, in their order, with the kind's messages; nothing is written.
    void obrigatorios_data()
    {
        // A row can leave more than one box empty, yet it expects one message and one focused box.
        // That pins the order of the checks: the first box found empty ends the attempt.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<LadoReferencia>("lado");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Agency, account and the other bank boxes are empty as well; the bank is asked for before
        // them.
        QTest::newRow("bank without bank") << Ficha::Cliente << LadoReferencia::Dono << "2-BANCARIA"
            << QStringList{"TXTGERENTE_REFCLI=G", "TXTREFERENCIA_BANCARIA=X"}
            << "É Obrigatório Informar o Nome do BANCO !" << "CMBBANCO_REFCLI";
        // Everything that is checked before the phone is filled, so the phone is the first one
        // missed. An untouched phone box holds its mask, which has to count as empty.
        QTest::newRow("bank without phone") << Ficha::Empresa << LadoReferencia::Socio << "2-BANCARIA"
            << QStringList{"TXTGERENTE_REFSOCIO=G", "CMBBANCO_REFSOCIO=BANCO INTER", "TXTAGENCIA_REFSOCIO=1",
                           "TXTCC_REFSOCIO=2", "TXTCONTADESDE_REFSOCIO=2000", "TXTREFERENCIA_BANCARIA_SOCIO=X"}
            << "É Obrigatório Informar o TELEFONE DO CONTATO DA CONTA CORRENTE !" << "MSKTELEFONE_REFSOCIO_BANCARIO";
        // The CNPJ box holds its mask and not an empty text, and must still be treated as not
        // filled in.
        QTest::newRow("commercial without CNPJ") << Ficha::Cliente << LadoReferencia::Socio << "1-COMERCIAL"
            << QStringList{"TXTNOMEEMPRESA_REFSOCIO=F", "TXTCONTATOEMPRESA_REFSOCIO=C", "MSKTELEFONE_REFSOCIO_COM=1111-2222",
                           "TXTEMAIL_REFSOCIO_COM=a@b.com.br", "TXTOBS_REFSOCIO_COM=X"}
            << "É Obrigatório Informar O CNPJ !" << "MSKCNPJ_REFSOCIO_COM";
        QTest::newRow("restriction without finding") << Ficha::Cliente << LadoReferencia::Dono << "3-ORGÃO RESTRIÇÃO"
            << QStringList{"CMBORGAORESTRICAO=ORGAO TESTE", "TXTRESTRIÇOES=X"}
            << "É Obrigatório Informar A INFORMAÇÃO OBTIDA ATRAVES DO ORGAO DE RESTRIÇÃO !" << "CMBINFORESTRICAO";
        QTest::newRow("partner firm without firm") << Ficha::Cliente << LadoReferencia::Dono << "4-PARCEIROS"
            << QStringList{"TXTREFERENCIA_PARCEIRO=X"} << "É Obrigatório Informar o PARCEIRO !" << "CMBPARCEIROS";
        QTest::newRow("client other without finding") << Ficha::Cliente << LadoReferencia::Dono << "5-OUTRAS"
            << QStringList{"TXTCONTATO_REFCLI_OUTROS=C", "TXTOUTRASREFERENCIAS=X"}
            << "É Obrigatório Informar A INFORMAÇÃO OBTIDA ATRAVES DO PARCEIRO !" << "CMBINFOOUTROS";
        // No finding is given either, but the message asks for the details: the company file does
        // not insist on a finding for this kind.
        QTest::newRow("company other without details") << Ficha::Empresa << LadoReferencia::Dono << "5-OUTRAS"
            << QStringList{"TXTCONTATO_REFCLI_OUTROS=C"}
            << "É Obrigatório Informar OS DETALHES DAS REFERENCIA OBTIDAS  !" << "TXTOUTRASREFERENCIAS";
    }
    void obrigatorios()
    {
        QFETCH(Ficha, ficha);
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = ate({ficha, lado, tipo}, false, sessao_);
        preencher(t.get(), campos);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo,
                 QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
        // The cursor has to land in the box the message speaks of. The empty text stands for no
        // focus at all, so the comparison fails cleanly instead of reading a null widget.
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        const DescritorReferencia *d = cadastros::descritorReferencia(ficha, lado, tipo);
        // The table was emptied before this row ran, so a count of 0 means that the refused save
        // wrote nothing.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + d->tabela.toString()), QStringLiteral("0"));
    }

    // The bank box takes picks only: typing never gives a name another bank's code.
    void bancoDigitadoNaoVale()
    {
        auto t = ate({Ficha::Cliente, LadoReferencia::Dono, QStringLiteral("2-BANCARIA")}, false, sessao_);
        auto *banco = t->findChild<QComboBox *>(QStringLiteral("CMBBANCO_REFCLI"));
        // An editable list would let a name be typed that has no code behind it.
        QVERIFY(!banco->isEditable());
        escolher(banco, QStringLiteral("BANCO INTER"));
        FichaCadastral::PainelReferencia *p = painel(t.get(), {Ficha::Cliente, LadoReferencia::Dono, "2-BANCARIA"});
        // The panel keeps the code apart from the list's text, and the save uses this code. The
        // test therefore follows both of them through each step.
        QCOMPARE(p->codigo, QStringLiteral("77"));
        trazerAFrente(banco);
        banco->setFocus();
        // A plain list box jumps to the entry that starts with the typed letters. Here the keys
        // must not move it, or a half-typed name would silently choose another bank.
        QTest::keyClicks(banco, QStringLiteral("NU PAG"));
        QCOMPARE(banco->currentText(), QStringLiteral("BANCO INTER"));
        // Moving along the list is a pick: the code follows the name shown.
        QTest::keyClick(banco, Qt::Key_Down);
        // The next bank in the list depends on the seeded rows, so the expected code is looked up
        // by the name now shown.
        QCOMPARE(p->codigo, valor(QStringLiteral("SELECT cBCO FROM FINZTR_BANCO_CENTRAL WHERE NOME_BANCO = ?"),
                                  {banco->currentText()}));
        QVERIFY(banco->currentText() != u"BANCO INTER");
        preencher(t.get(), {"TXTGERENTE_REFCLI=G", "TXTAGENCIA_REFCLI=1", "TXTCC_REFCLI=2", "TXTCONTADESDE_REFCLI=2000",
                            "MSKTELEFONE_REFCLI_BANCARIO=1111-2222", "TXTEMAIL_REFCLI_BANCARIA=a@b.com.br",
                            "TXTREFERENCIA_BANCARIA=X"});
        // Taken before the save, because a successful save empties the list box.
        const QString mostrado = banco->currentText();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The table holds one row, so the join gives the name that belongs to the stored code; it
        // must be the one the user saw.
        QCOMPARE(valor(QStringLiteral("SELECT B.NOME_BANCO FROM SIS_RS_CLIENTE_FICHACADE_BANCARIA A JOIN "
                                      "FINZTR_BANCO_CENTRAL B ON B.cBCO = A.cBCO")),
                 mostrado);
        // Back at the start the bank's code is gone with its name.
        QCOMPARE(p->codigo, QString());
        // Index -1 means no entry is chosen. A name or a code left over alone would let the next
        // reference start with a bank nobody picked.
        QCOMPARE(banco->currentIndex(), -1);
    }

    // Leaving an e-mail box that holds no e-mail empties it; a CNPJ that fails its
    // check digits is refused at once and its box starts over.
    void saidaDasCaixas()
    {
        // The checks run when a box is left, not on save, so this test never presses the save
        // button and looks at the text after each exit.
        auto t = ate({Ficha::Cliente, LadoReferencia::Socio, QStringLiteral("1-COMERCIAL")}, false, sessao_);
        auto *email = t->findChild<QLineEdit *>(QStringLiteral("TXTEMAIL_REFSOCIO_COM"));
        auto *cnpj = t->findChild<QLineEdit *>(QStringLiteral("MSKCNPJ_REFSOCIO_COM"));
        // Sends the focus-out event straight to the box. Moving the real focus would need an
        // active window and would also make another box react.
        const auto sair = [](QWidget *w) {
            QFocusEvent e(QEvent::FocusOut);
            QCoreApplication::sendEvent(w, &e);
        };
        email->setText(QStringLiteral("sem.arroba"));
        sair(email);
        QCOMPARE(email->text(), QString());
        email->setText(QStringLiteral("a@firma.com.br"));
        sair(email);
        QCOMPARE(email->text(), QStringLiteral("a@firma.com.br"));
        // The twelve digits 114447770001 give a weighted sum of 214, remainder 5 by 11 and so the
        // first check digit 6; with it the second sum is 230, remainder 10, digit 1. The valid
        // ending is 61, and 62 must be refused.
        cnpj->setText(QStringLiteral("11.444.777/0001-62"));
        sair(cnpj);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - "
                                            "POR FAVOR VERIFIQUE O NUMERO INFORMADO")});
        QCOMPARE(cnpj->text(), QStringLiteral("__.___.___/____-__"));
        cnpj->setText(QStringLiteral("11.444.777/0001-61"));
        sair(cnpj);
        // Still one message, the one from before: the valid number added none, and the list is not
        // cleared in between.
        QCOMPARE(Servicos::atual().mensagens.textos().size(), 1);
        QCOMPARE(cnpj->text(), QStringLiteral("11.444.777/0001-61"));
        // Typed only in part, though the zeros taken for its untyped places agree
        // with the check digits.
        cnpj->setText(QStringLiteral("00000000"));
        sair(cnpj);
        QCOMPARE(Servicos::atual().mensagens.textos().size(), 2);
        QCOMPARE(cnpj->text(), QStringLiteral("__.___.___/____-__"));
    }

    // A stored registry code opens as stored, though its row is gone from the
    // list: the name shows empty (or as the registry keeps it) and a change keeps the code.
    void codigoSemRegistroVivo_data()
    {
        // Each row inserts its reference by SQL, because the screen offers no code that is missing
        // from its list. The expected name may be empty, while the expected code never is.
        QTest::addColumn<LadoReferencia>("lado");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("insercao");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("codigo");
        // No bank has the code 987654, so there is no name to show. The list box stays empty while
        // the panel still has to hold the code.
        QTest::newRow("partner bank not in the list") << LadoReferencia::Socio << "2-BANCARIA"
            << "INSERT INTO SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA (CRSocio, IDtREF, CONTATO_BANCARIO, TELEFONE, EMAIL,"
               " CONTA, AGENCIA, cBCO, CONTA_DESDE, REFERENCIA_BANCARIA, SIT_REG) VALUES (9200, 2, 'G', '1111-2222',"
               " 'g@b.com.br', '2', '1', 987654, '2000', 'R', 'E')"
            << "CMBBANCO_REFSOCIO" << "" << "TXTREFERENCIA_BANCARIA_SOCIO=MUDOU"
            << "SELECT cBCO FROM SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA" << "987654";
        // The body exists but is marked X. The name can still be read from the register, although
        // the body is no longer offered for new references. IGNORE lets the insert run again,
        // since init() does not empty that register.
        QTest::newRow("client body deleted from its register") << LadoReferencia::Dono << "3-ORGÃO RESTRIÇÃO"
            << "INSERT IGNORE INTO SIS_SRS_ORGAORESTRICAO (cORGR, NOME_ORGAO, SIT_REG) VALUES (9399, 'ORGAO FECHADO', 'X');"
               "INSERT INTO sis_rs_cliente_fichacade_ogrstr (CRS, IDtREF, cORGR, INFO_OBTIDA, REFERENCIA_OBTIDA, SIT_REG)"
               " VALUES (9100, 3, 9399, 'CLIENTE COM RESTRIÇOES', 'R', 'E')"
            << "CMBORGAORESTRICAO" << "ORGAO FECHADO" << "TXTRESTRIÇOES=MUDOU"
            << "SELECT cORGR FROM sis_rs_cliente_fichacade_ogrstr" << "9399";
    }
    // Opens the reference, changes only its notes and reads the code again. If the save took the
    // code from the list box, the first row would lose it, as nothing is chosen there.
    void codigoSemRegistroVivo()
    {
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(QString, insercao);
        QFETCH(QString, lista);
        QFETCH(QString, nome);
        QFETCH(QString, alteracao);
        QFETCH(QString, consulta);
        QFETCH(QString, codigo);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), insercao);
        const Caso caso{Ficha::Cliente, lado, tipo};
        auto t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        teste::clicarLinha(p->grade, 1);
        QCOMPARE(p->codigo, codigo);
        // Name and code are compared separately, as an empty name with a full code is a valid
        // state here.
        QCOMPARE(t->findChild<QComboBox *>(lista)->currentText(), nome);
        t->BtAlterar->click();
        preencher(t.get(), {alteracao});
        t->BtSalvar->click();
        // The save must pass without a message even where the bank's name is empty, so the check
        // of the required bank has to accept the stored code.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(consulta), codigo);
    }

    // A seeded bank reads the same through both pairs of names.
    void bancoDasDuasFormas()
    {
        // The bank table carries code and name under two pairs of column names. The count first
        // makes sure that the table is seeded, because on an empty table the comparison below
        // would pass without testing anything.
        QVERIFY(valor(QStringLiteral("SELECT COUNT(*) FROM FINZTR_BANCO_CENTRAL")).toInt() >= 13);
        // The operator <=> treats two nulls as equal and always gives true or false. With "=" a
        // null on one side would give null, and that row would not be counted as different.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FINZTR_BANCO_CENTRAL "
                                      "WHERE NOT (cBCO <=> NR_BCO AND NOME_BANCO <=> FANTASIA_BANCO)")),
                 QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT NOME_BANCO FROM FINZTR_BANCO_CENTRAL WHERE cBCO = 341")),
                 valor(QStringLiteral("SELECT FANTASIA_BANCO FROM FINZTR_BANCO_CENTRAL WHERE NR_BCO = 341")));
    }

    // The company partner deleted in its maintenance: gone from the register's
    // lists, its ties and references kept.
    void socioDaEmpresaExcluido()
    {
        // The partner gets code 9201 and a tie and a bank reference of its own, so that the delete
        // has something to leave untouched and the fixture's partner 9200 stays for the other
        // tests.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, SIT_REG) VALUES "
                           " (9201, 'SOCIO REF SAI', 'F', '123.456.789-09', 'E');"
                           "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES (9201, 9100, 'E');"
                           "INSERT INTO SIS_RS_SOCIO_FICHACADE_BANCARIA (CRSocio, IDtREF, cBCO, AGENCIA, CONTA, TELEFONE,"
                           " SIT_REG) VALUES (9201, 2, 1, '1', '2', '____-____', 'E');"));
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(2242));
        escolherNaGrade(t.get(), QStringLiteral("SOCIO REF SAI"), QStringLiteral("9201"));
        // In this step the search lists partners, so one click opens the partner itself without
        // going through the company.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QVERIFY(!t->BtExcluir->isHidden());
        QVERIFY(t->BtExcluir->isEnabled());
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.vistas().back().texto, QStringLiteral("Deseja Realmente Excluir esse SOCIO ?"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Three tables are looked at: the partner's row turns to X, while its tie to the company
        // and its bank reference keep their E.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_SOCIO WHERE CRS = 9201")), QStringLiteral("X"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_EMPRESA_SOCIO WHERE cRSocio = 9201")),
                 QStringLiteral("E"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_SOCIO_FICHACADE_BANCARIA WHERE CRSocio = 9201")),
                 QStringLiteral("E"));
        // The company's partner list no longer has it.
        escolher(t->CMBSEL, passo(2245));
        escolherNaGrade(t.get(), QStringLiteral("EMPRESA REF"), QStringLiteral("9100"));
        // Two ties to the company are still live, for 9200 and 9201. The list shows one row, so it
        // must go by the state of the partner and not by that of the tie.
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 1);
        QCOMPARE(t->GRIDSOCIO->texto(1, 0), QStringLiteral("9200"));
    }

    // A reference or partner another workstation deleted after it was opened:
    // the delete tells so and the screen still starts over, nothing written.
    void excluidoEmOutraEstacao_data()
    {
        // The columns hold the script that makes the record, the script that plays the other
        // workstation, and a query that joins state and one value into a single text.
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("insercao");
        QTest::addColumn<QString>("exclusao");
        QTest::addColumn<QString>("consulta");
        // The other workstation also changes the agency to "OUTRA". The final "XOUTRA" therefore
        // shows that the late delete left both the state and the values of that row alone.
        QTest::newRow("referencia da empresa")
            << 2244
            << QStringLiteral("INSERT INTO SIS_RS_EMPRESA_FICHACADE_BANCARIA (CRS, IDtREF, cBCO, AGENCIA, CONTA, "
                              "TELEFONE, SIT_REG) VALUES (9100, 2, 1, '77', '88', '____-____', 'E')")
            << QStringLiteral("UPDATE SIS_RS_EMPRESA_FICHACADE_BANCARIA SET SIT_REG = 'X', AGENCIA = 'OUTRA'")
            << QStringLiteral("SELECT CONCAT(SIT_REG, AGENCIA) FROM SIS_RS_EMPRESA_FICHACADE_BANCARIA");
        // Partner 9202 ends up marked X and stays in the database after this test, which is why
        // later tests still find a single partner in the company's list.
        QTest::newRow("socio da empresa")
            << 2242
            << QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CLASSE, CPF, SIT_REG) VALUES "
                              "(9202, 'SOCIO SAI ANTES', 'F', '123.456.789-09', 'E');"
                              "INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES (9202, 9100, 'E');")
            << QStringLiteral("UPDATE SIS_RS_SOCIO SET SIT_REG = 'X', RAZAO_SOCIAL = 'OUTRA' WHERE CRS = 9202")
            << QStringLiteral("SELECT CONCAT(SIT_REG, RAZAO_SOCIAL) FROM SIS_RS_SOCIO WHERE CRS = 9202");
    }
    // The order is what makes the case: the record is opened while live, is deleted behind the
    // screen's back, and is then deleted from the screen.
    void excluidoEmOutraEstacao()
    {
        QFETCH(int, pse);
        QFETCH(QString, insercao);
        QFETCH(QString, exclusao);
        QFETCH(QString, consulta);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), insercao);
        std::unique_ptr<FichaCadastral> t;
        // A reference is reached through the company and its list, a partner directly through the
        // search, so the two rows need different ways to open their record.
        if (pse == 2244) {
            const Caso caso{Ficha::Empresa, LadoReferencia::Dono, QStringLiteral("2-BANCARIA")};
            t = ate(caso, true, sessao_);
            FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
            trazerAFrente(p->grade);
            teste::clicarLinha(p->grade, 1);
        } else {
            t = abrir(Ficha::Empresa, sessao_);
            escolher(t->CMBSEL, passo(2242));
            escolherNaGrade(t.get(), QStringLiteral("SOCIO SAI ANTES"), QStringLiteral("9202"));
        }
        QVERIFY(!t->BtExcluir->isHidden());
        // Runs after the record is open. Any earlier and it would not be in the list to click.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), exclusao);
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        // The question comes first and is answered with yes; the last message must then be the
        // notice that the record is already gone.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().texto, db::avisoRegistroExcluido().texto);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->BtExcluir->isHidden());
        // The same text as the other workstation left, so nothing was written over it.
        QCOMPARE(valor(consulta), QStringLiteral("XOUTRA"));
    }

    // A reference another workstation deleted after the list was read: the click
    // tells so and the list stays, with no change or delete offered; the panel shows
    // neither the reference opened before nor the deleted one's values.
    void referenciaExcluidaDepoisDaLista_data()
    {
        // The state flag and a missing row are two ways for a reference to be gone, and the click
        // has to treat them alike. The third row deletes nothing and proves that the same click
        // opens a live reference.
        QTest::addColumn<QString>("exclusao");
        QTest::addColumn<bool>("aberta");
        QTest::newRow("marcada excluida") << u"UPDATE SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA SET SIT_REG = 'X' "
                                             "WHERE AGENCIA = 'AG DOIS'"_s
                                          << false;
        QTest::newRow("apagada") << u"DELETE FROM SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA WHERE AGENCIA = 'AG DOIS'"_s
                                 << false;
        QTest::newRow("viva") << QString() << true;
    }
    void referenciaExcluidaDepoisDaLista()
    {
        QFETCH(QString, exclusao);
        QFETCH(bool, aberta);
        // Two references are needed: one is opened first and leaves its values in the boxes, the
        // other is the one that disappears.
        BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA (CRSocio, IDtREF, cBCO, AGENCIA, CONTA, TELEFONE, "
            "SIT_REG) VALUES (9200, 2, 1, 'AG UM', '11', '1111-1111', 'E'), "
            "(9200, 2, 1, 'AG DOIS', '22', '2222-2222', 'E')"_s);
        const Caso caso{Ficha::Cliente, LadoReferencia::Socio, u"2-BANCARIA"_s};
        auto t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        QCOMPARE(p->grade->linhasDados(), 2);
        // The keys come from the database, as they are given out by it and differ from run to run.
        const QString um = valor(u"SELECT IDfsB FROM SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA WHERE AGENCIA = 'AG UM'"_s);
        const QString dois =
            valor(u"SELECT IDfsB FROM SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA WHERE AGENCIA = 'AG DOIS'"_s);
        // Finds the row by key in column 0, because the order of the list is not assumed. It gives
        // -1 when the key is not listed.
        const auto linhaDe = [&p](const QString &chave) {
            for (int r = 1; r <= p->grade->linhasDados(); ++r)
                if (p->grade->texto(r, 0) == chave)
                    return r;
            return -1;
        };
        auto *agencia = t->findChild<QLineEdit *>(u"TXTAGENCIA_REFSOCIO"_s);
        QVERIFY(agencia);
        // Opening and closing the first reference puts "AG UM" through the panel, so that the
        // second click meets a panel that has been used.
        teste::clicarLinha(p->grade, linhaDe(um));
        QCOMPARE(agencia->text(), u"AG UM"_s);
        p->fechar->click();
        QVERIFY(t->BtExcluir->isHidden());
        // The list on the screen is not read again after this, so it still offers the row that no
        // longer exists.
        if (!exclusao.isEmpty())
            BancoTeste::atual().executarScript(u"arventis"_s, exclusao);
        // Leaves only what the next click says.
        Servicos::atual().mensagens.limpar();
        teste::clicarLinha(p->grade, linhaDe(dois));
        if (aberta) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(agencia->text(), u"AG DOIS"_s);
            QCOMPARE(p->chave, dois);
            QVERIFY(!p->entrada->isHidden());
            QVERIFY(!t->BtExcluir->isHidden());
            return;
        }
        // The user gets the usual "not found" notice, and the screen goes on working: the list
        // stays in front, without an open entry and without change or delete.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{db::avisoNaoLocalizado().texto});
        QVERIFY(p->entrada->isHidden());
        QVERIFY(!p->lista->isHidden());
        QVERIFY(t->BtExcluir->isHidden());
        QVERIFY(t->BtAlterar->isHidden());
        // If the key of the deleted row stayed in the panel, a later delete or change would aim at
        // it.
        QVERIFY(p->chave != dois);
    }

    // The company's delete of a partner reference: "No" leaves the reference, the
    // opened detail and its buttons as they were; "Yes" marks the row the last click
    // opened, and that one only.
    void exclusaoPelaUltimaLinhaAberta()
    {
        // Both references belong to partner 9200 and have the same bank; the agency tells them
        // apart in the list and in the result.
        BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_SOCIO_FICHACADE_BANCARIA (CRSocio, IDtREF, cBCO, AGENCIA, CONTA, TELEFONE, "
            "SIT_REG) VALUES (9200, 2, 1, 'AG UM', '11', '1111-1111', 'E'), "
            "(9200, 2, 1, 'AG DOIS', '22', '2222-2222', 'E')"_s);
        const Caso caso{Ficha::Empresa, LadoReferencia::Socio, u"2-BANCARIA"_s};
        auto t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        QCOMPARE(p->grade->linhasDados(), 2);
        // Looks in every column, so the test does not depend on where the agency stands in the
        // list. The texts "AG UM" and "AG DOIS" occur nowhere else in these rows.
        const auto linhaDe = [&p](const QString &agencia) {
            for (int r = 1; r <= p->grade->linhasDados(); ++r)
                for (int c = 0; c < p->grade->colunas(); ++c)
                    if (p->grade->texto(r, c) == agencia)
                        return r;
            return -1;
        };
        // Gives the state of both rows in one text, sorted by agency, such as "AG DOIS=E,AG UM=E".
        // A delete of the wrong row or of both shows up at once.
        const auto situacoes = [] {
            return valor(u"SELECT GROUP_CONCAT(CONCAT(AGENCIA, '=', SIT_REG) ORDER BY AGENCIA) "
                         "FROM SIS_RS_SOCIO_FICHACADE_BANCARIA WHERE CRSocio = 9200"_s);
        };
        auto *agencia = t->findChild<QLineEdit *>(u"TXTAGENCIA_REFSOCIO"_s);
        QVERIFY(agencia);
        teste::clicarLinha(p->grade, linhaDe(u"AG UM"_s));
        const QString um = p->chave;
        // Key and mode are noted before the question, to be compared after the answer "No".
        const QString modo = t->LBLPROCESSO;
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        // After "No" the database and the screen must both be as before: same mode, key and text,
        // with the detail and its buttons still shown.
        QCOMPARE(situacoes(), u"AG DOIS=E,AG UM=E"_s);
        QCOMPARE(t->LBLPROCESSO, modo);
        QCOMPARE(p->chave, um);
        QCOMPARE(agencia->text(), u"AG UM"_s);
        QVERIFY(!p->entrada->isHidden());
        QVERIFY(!p->fechar->isHidden());
        QVERIFY(!t->BtExcluir->isHidden());
        QVERIFY(!t->BtAlterar->isHidden());

        p->fechar->click();
        // Opens the other row after the first was closed. The delete must follow the key of this
        // click and not the one noted from the first.
        teste::clicarLinha(p->grade, linhaDe(u"AG DOIS"_s));
        QVERIFY(p->chave != um);
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(situacoes(), u"AG DOIS=X,AG UM=E"_s);
    }

    // A partner reference opened shows its own stored texts: the finding shown does
    // not stand for the details, and a second one without partner or details keeps
    // nothing of the first.
    void parceiroAbertoDepoisDeOutro()
    {
        // The second reference has neither partner nor details, so whatever shows in those boxes
        // when it is opened can only come from the first.
        BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_CLIENTE_FICHACADE_PARCEIRO (CRS, IDtREF, cPARCER, INFO_OBTIDA, REFERENCIA_OBTIDA, "
            "SIT_REG) VALUES (9100, 4, 9400, 'NADA CONSTA-SEM RESTRIÇOES', 'BOM PAGADOR', 'E'), "
            "(9100, 4, NULL, 'CLIENTE COM RESTRIÇOES', NULL, 'E')"_s);
        const Caso caso{Ficha::Cliente, LadoReferencia::Dono, u"4-PARCEIROS"_s};
        auto t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        QCOMPARE(p->grade->linhasDados(), 2);
        auto *parceiro = t->findChild<QComboBox *>(u"CMBPARCEIROS"_s);
        auto *info = t->findChild<QComboBox *>(u"CMBINFOPARCEIRO"_s);
        auto *detalhes = t->findChild<QPlainTextEdit *>(u"TXTREFERENCIA_PARCEIRO"_s);
        QVERIFY(parceiro && info && detalhes);
        // Searches the finding in column 2, the one value that both rows have and that differs
        // between them.
        const auto linhaDe = [&p](const QString &achado) {
            for (int r = 1; r <= p->grade->linhasDados(); ++r)
                if (p->grade->texto(r, 2) == achado)
                    return r;
            return -1;
        };
        // Fills all three boxes and the code from the first reference, so there is something to be
        // left over.
        teste::clicarLinha(p->grade, linhaDe(u"NADA CONSTA-SEM RESTRIÇOES"_s));
        QCOMPARE(parceiro->currentText(), u"PARCEIRO TESTE"_s);
        QCOMPARE(p->codigo, u"9400"_s);
        QCOMPARE(info->currentText(), u"NADA CONSTA-SEM RESTRIÇOES"_s);
        QCOMPARE(detalhes->toPlainText(), u"BOM PAGADOR"_s);
        p->fechar->click();
        teste::clicarLinha(p->grade, linhaDe(u"CLIENTE COM RESTRIÇOES"_s));
        QCOMPARE(parceiro->currentText(), QString());
        // The code has to be emptied with the name. Otherwise a change to this reference would
        // store partner 9400 on a row that had none.
        QCOMPARE(p->codigo, QString());
        QCOMPARE(info->currentText(), u"CLIENTE COM RESTRIÇOES"_s);
        // The finding is shown while the details are null; it must not be copied into them on
        // opening, as it would then be stored with the next change.
        QCOMPARE(detalhes->toPlainText(), QString());
        QVERIFY(!t->BtAlterar->isHidden());
    }

    // A partner's bank reference opened after another keeps nothing of it: no bank,
    // phone, account or branch of the first, and the commercial panel is not touched.
    void bancoDoSocioAbertoDepoisDeOutro()
    {
        // The first row fills every box and the second has just a contact and notes, so each null
        // column is a chance for an old value to stay.
        BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA (CRSocio, IDtREF, CONTATO_BANCARIO, TELEFONE, EMAIL, "
            "CONTA, AGENCIA, cBCO, CONTA_DESDE, REFERENCIA_BANCARIA, SIT_REG) VALUES "
            "(9200, 2, 'GERENTE UM', '1111-2222', 'um@b.com.br', '12345', '0001', 341, '2001', 'PRIMEIRA', 'E'), "
            "(9200, 2, 'GERENTE DOIS', NULL, NULL, NULL, NULL, NULL, NULL, 'SEGUNDA', 'E')"_s);
        const Caso caso{Ficha::Cliente, LadoReferencia::Socio, u"2-BANCARIA"_s};
        auto t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        trazerAFrente(p->grade);
        QCOMPARE(p->grade->linhasDados(), 2);
        // The contact in column 1 is filled in both rows, so it can tell them apart.
        const auto linhaDe = [&p](const QString &contato) {
            for (int r = 1; r <= p->grade->linhasDados(); ++r)
                if (p->grade->texto(r, 1) == contato)
                    return r;
            return -1;
        };
        // Reads a box of any of the three kinds by name. A name that is not found gives "(none)",
        // so a misspelt box fails the check for emptiness instead of passing it.
        const auto texto = [&t](const QString &nome) {
            if (auto *l = t->findChild<QLineEdit *>(nome))
                return l->text();
            if (auto *d = t->findChild<QPlainTextEdit *>(nome))
                return d->toPlainText();
            if (auto *c = t->findChild<QComboBox *>(nome))
                return c->currentText();
            return u"(none)"_s;
        };
        auto *contatoComercial = t->findChild<QLineEdit *>(u"TXTCONTATOEMPRESA_REFSOCIO"_s);
        QVERIFY(contatoComercial);
        // Typed into another panel of the same partner as a marker. If opening a bank reference
        // cleared or filled more than its own panel, this text would be gone at the end.
        contatoComercial->setText(u"CONTATO DIGITADO"_s);

        const int um = linhaDe(u"GERENTE UM"_s);
        teste::clicarLinha(p->grade, um);
        // The key in the panel is compared with the clicked row's own key, so a panel filled from
        // a different row is noticed.
        QCOMPARE(p->chave, p->grade->texto(um, 0));
        QCOMPARE(p->codigo, u"341"_s);
        QCOMPARE(texto(u"CMBBANCO_REFSOCIO"_s), valor(u"SELECT NOME_BANCO FROM FINZTR_BANCO_CENTRAL WHERE cBCO = 341"_s));
        QCOMPARE(texto(u"MSKTELEFONE_REFSOCIO_BANCARIO"_s), u"1111-2222"_s);
        QCOMPARE(texto(u"TXTCC_REFSOCIO"_s), u"12345"_s);
        p->fechar->click();

        const int dois = linhaDe(u"GERENTE DOIS"_s);
        teste::clicarLinha(p->grade, dois);
        QCOMPARE(p->chave, p->grade->texto(dois, 0));
        QCOMPARE(p->codigo, QString());
        QCOMPARE(texto(u"CMBBANCO_REFSOCIO"_s), QString());
        QCOMPARE(texto(u"TXTGERENTE_REFSOCIO"_s), u"GERENTE DOIS"_s);
        // A null phone shows as the empty mask and not as an empty text, which is why this box is
        // missing from the loop below.
        QCOMPARE(texto(u"MSKTELEFONE_REFSOCIO_BANCARIO"_s), u"____-____"_s);
        // The message of the check carries the box and its text, since the loop would otherwise
        // not tell which box kept a value.
        for (const QString &vazia : {u"TXTEMAIL_REFSOCIO_BANCARIA"_s, u"TXTCC_REFSOCIO"_s, u"TXTAGENCIA_REFSOCIO"_s,
                                     u"TXTCONTADESDE_REFSOCIO"_s})
            QVERIFY2(texto(vazia).isEmpty(), qPrintable(vazia + u'=' + texto(vazia)));
        QCOMPARE(texto(u"TXTREFERENCIA_BANCARIA_SOCIO"_s), u"SEGUNDA"_s);
        QCOMPARE(contatoComercial->text(), u"CONTATO DIGITADO"_s);
        QVERIFY(!t->BtAlterar->isHidden() && !t->BtExcluir->isHidden());
    }

    // The consultation shows every list of the client; a reference opens read-only.
    void consulta()
    {
        const DescritorReferencia *d =
            cadastros::descritorReferencia(Ficha::Cliente, LadoReferencia::Dono, u"4-PARCEIROS");
        // Stores the reference through the writer, without a screen, and leaves out the details to
        // see how a missing text is listed.
        cadastros::ReferenciaFicha r;
        r.dono = QStringLiteral("9100");
        r.valores = {{QStringLiteral("cPARCER"), QStringLiteral("9400")},
                     {QStringLiteral("INFO_OBTIDA"), QStringLiteral("CLIENTE COM RESTRIÇOES")}};
        QVERIFY(!cadastros::gravarReferencia(*d, r, true, 7, sessao_.data).aviso);
        auto t = abrir(Ficha::Cliente, sessao_);
        // In the consultation no kind is chosen: the pick of the client alone has to bring up
        // every list.
        escolher(t->CMBSEL, passo(69));
        escolherNaGrade(t.get(), QStringLiteral("CLIENTE REF"), QStringLiteral("9100"));
        FichaCadastral::PainelReferencia *p = painel(t.get(), {Ficha::Cliente, LadoReferencia::Dono, "4-PARCEIROS"});
        // Goes through all panels of the screen and skips those of the partner, as no partner has
        // been picked.
        for (const FichaCadastral::PainelReferencia &q : t->referencias)
            if (q.d->lado == LadoReferencia::Dono)
                QVERIFY2(!q.lista->isHidden(), qPrintable(q.d->painelGrade.toString()));
        // The first cell, the key, is cut off because its value is not known. The details that
        // were not given appear as an empty cell.
        QCOMPARE(p->grade->textosLinha(1).mid(1),
                 (QStringList{QStringLiteral("PARCEIRO TESTE"), QStringLiteral("CLIENTE COM RESTRIÇOES"), QString()}));
        trazerAFrente(p->grade);
        teste::clicarLinha(p->grade, 1);
        // The entry is shown but locked, and neither change nor delete is offered, which is what
        // separates this step from the maintenance.
        QVERIFY(!p->entrada->isHidden());
        QVERIFY(!p->entrada->isEnabled());
        QVERIFY(t->BtAlterar->isHidden());
        QVERIFY(t->BtExcluir->isHidden());
        QCOMPARE(t->findChild<QComboBox *>(QStringLiteral("CMBPARCEIROS"))->currentText(), QStringLiteral("PARCEIRO TESTE"));
        QCOMPARE(t->findChild<QComboBox *>(QStringLiteral("CMBINFOPARCEIRO"))->currentText(),
                 QStringLiteral("CLIENTE COM RESTRIÇOES"));
    }

    // A reference list shows the owner's whole result: past the usual search cap,
    // with no message.
    void listaSemLimite()
    {
        // One row more than the usual limit is enough: a list that still had the limit would show
        // one row less, or give a message.
        const int n = ui::Grade::LIMITE_PADRAO + 1;
        // Builds the rows in one statement from four sets of digits: 7, 4, 2 and 1 give 7 + 40 +
        // 200 + 1000, the contact "CONTATO 1247". The thousands run from 0 to 2, so at most 3000
        // rows can be made, and a limit raised to 3000 or more would need more digits here.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FICHACADE_OUTROS (CRS, NOME_CONTATO, SIT_REG)"
                           " SELECT 9100, CONCAT('CONTATO ', LPAD(a.d + 10 * b.d + 100 * c.d + 1000 * e.d, 4, '0')), 'E'"
                           " FROM (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION"
                           " SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a,"
                           " (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION"
                           " SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) b,"
                           " (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION"
                           " SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c,"
                           " (SELECT 0 d UNION SELECT 1 UNION SELECT 2) e"
                           " WHERE a.d + 10 * b.d + 100 * c.d + 1000 * e.d < %1;")
                .arg(n));
        auto t = abrir(Ficha::Cliente, sessao_);
        escolher(t->CMBSEL, passo(69));
        escolherNaGrade(t.get(), QStringLiteral("CLIENTE REF"), QStringLiteral("9100"));
        FichaCadastral::PainelReferencia *p = painel(t.get(), {Ficha::Cliente, LadoReferencia::Dono, "5-OUTRAS"});
        QCOMPARE(p->grade->linhasDados(), n);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // Every list of the owner, and its partner list, ends its load on its last
    // row; an empty list has no current row. The bank and commercial lists end on
    // their last column as well, scrolled no further sideways than they were.
    void listasTerminamNaUltimaLinha_data()
    {
        // The consultation step is used for both files, since it loads all the owner's lists at
        // once.
        QTest::addColumn<Ficha>("ficha");
        QTest::newRow("client") << Ficha::Cliente;
        QTest::newRow("company") << Ficha::Empresa;
    }
    void listasTerminamNaUltimaLinha()
    {
        QFETCH(Ficha, ficha);
        const bool cli = ficha == Ficha::Cliente;
        // Two contacts are stored, so the last row differs from the first and the position cannot
        // be right by chance.
        const DescritorReferencia *d = cadastros::descritorReferencia(ficha, LadoReferencia::Dono, u"5-OUTRAS");
        for (const QString &contato : {QStringLiteral("ZECA"), QStringLiteral("ANA")}) {
            cadastros::ReferenciaFicha r;
            r.dono = QStringLiteral("9100");
            r.valores = {{QStringLiteral("NOME_CONTATO"), contato}};
            QVERIFY(!cadastros::gravarReferencia(*d, r, true, 7, sessao_.data).aviso);
        }
        // One commercial reference is enough to check the column. The writer is called directly,
        // so the CNPJ can be a plain text without passing the check of its box.
        const DescritorReferencia *com = cadastros::descritorReferencia(ficha, LadoReferencia::Dono, u"1-COMERCIAL");
        cadastros::ReferenciaFicha rc;
        rc.dono = QStringLiteral("9100");
        rc.valores = {{QStringLiteral("CONTATO_EMPRESA"), QStringLiteral("LIA")}, {QStringLiteral("CNPJ"), QStringLiteral("LIA")}};
        QVERIFY(!cadastros::gravarReferencia(*com, rc, true, 7, sessao_.data).aviso);
        auto t = abrir(ficha, sessao_);
        escolher(t->CMBSEL, passo(cli ? 69 : 2245));
        escolherNaGrade(t.get(), cli ? QStringLiteral("CLIENTE REF") : QStringLiteral("EMPRESA REF"),
                        QStringLiteral("9100"));
        // Lets pending events run before positions and scroll values are read.
        QCoreApplication::processEvents();
        FichaCadastral::PainelReferencia *c = painel(t.get(), {ficha, LadoReferencia::Dono, "1-COMERCIAL"});
        QCOMPARE(c->grade->linhaAtual(), 1);
        // Column 6 is the last of this list. The scroll bar at 0 and the first column at the left
        // edge show that moving there did not shift the view.
        QCOMPARE(c->grade->colunaAtual(), 6);
        QCOMPARE(c->grade->horizontalScrollBar()->value(), 0);
        QCOMPARE(c->grade->columnViewportPosition(0), 0);
        FichaCadastral::PainelReferencia *p = painel(t.get(), {ficha, LadoReferencia::Dono, "5-OUTRAS"});
        // The other references do not move sideways: they end on the last row, but in the first
        // column.
        QCOMPARE(p->grade->colunaAtual(), 0);
        QCOMPARE(p->grade->linhasDados(), 2);
        QCOMPARE(p->grade->linhaAtual(), 2);
        QCOMPARE(t->GRIDSOCIO->linhasDados(), 1);
        QCOMPARE(t->GRIDSOCIO->linhaAtual(), 1);
        // Covers the empty lists as well: without rows both numbers are 0, so the same comparison
        // holds for them.
        for (const FichaCadastral::PainelReferencia &q : t->referencias)
            if (q.d->lado == LadoReferencia::Dono)
                QVERIFY2(q.grade->linhaAtual() == q.grade->linhasDados(), qPrintable(q.d->nomeGrade.toString()));
    }

    // The lists follow the order box: "NOME" by the list's name, "CODIGO" by key.
    void ordemDasListas()
    {
        // Reads the rows through the list's own query without a screen, since the order is decided
        // there.
        const DescritorReferencia *d = cadastros::descritorReferencia(Ficha::Empresa, LadoReferencia::Socio, u"1-COMERCIAL");
        // Stored in an order that is not alphabetical, so that the order by key and the order by
        // name give different results. The CNPJ repeats the contact, which keeps the three rows
        // distinct in that column too.
        for (const QString &contato : {QStringLiteral("ZECA"), QStringLiteral("ANA"), QStringLiteral("MARIA")}) {
            cadastros::ReferenciaFicha r;
            r.dono = QStringLiteral("9200");
            r.valores = {{QStringLiteral("CONTATO_EMPRESA"), contato}, {QStringLiteral("CNPJ"), contato}};
            QVERIFY(!cadastros::gravarReferencia(*d, r, true, 7, sessao_.data).aviso);
        }
        // The contact is the third value of each row, behind the key.
        const auto contatos = [d](const QString &ordem) {
            QStringList v;
            for (const QStringList &l : cadastros::linhasReferencias(*d, 9200, ordem))
                v << l.at(2);
            return v;
        };
        QCOMPARE(contatos(QStringLiteral("NOME")), (QStringList{"ANA", "MARIA", "ZECA"}));
        QCOMPARE(contatos(QStringLiteral("CODIGO")), (QStringList{"ZECA", "ANA", "MARIA"}));
        // With no order given just the number of rows is checked, as their sequence is left open.
        QCOMPARE(contatos(QString()).size(), 3);
        // Another owner's list has none of them.
        QCOMPARE(cadastros::linhasReferencias(*d, 9100, QStringLiteral("NOME")).size(), size_t(0));
    }

    // A company partner picked in the company's consultation shows its references.
    void referenciasDoSocioNaConsulta()
    {
        // The reference is stored for partner 9200 and must not be looked for under the company's
        // code 9100.
        const DescritorReferencia *d = cadastros::descritorReferencia(Ficha::Empresa, LadoReferencia::Socio, u"2-BANCARIA");
        cadastros::ReferenciaFicha r;
        r.dono = QStringLiteral("9200");
        r.valores = {{QStringLiteral("cBCO"), QStringLiteral("237")}, {QStringLiteral("CONTATO_BANCARIO"), QStringLiteral("GER")}};
        QVERIFY(!cadastros::gravarReferencia(*d, r, true, 7, sessao_.data).aviso);
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(2245));
        escolherNaGrade(t.get(), QStringLiteral("EMPRESA REF"), QStringLiteral("9100"));
        trazerAFrente(t->GRIDSOCIO);
        // The partner's lists are filled by this click; picking the company before it only brought
        // up the list of partners.
        teste::clicarLinha(t->GRIDSOCIO, 1);
        FichaCadastral::PainelReferencia *p = painel(t.get(), {Ficha::Empresa, LadoReferencia::Socio, "2-BANCARIA"});
        QVERIFY(!p->lista->isHidden());
        QCOMPARE(p->grade->linhasDados(), 1);
        QCOMPARE(p->grade->texto(1, 1), QStringLiteral("GER"));
        // The row was stored with the code 237 alone, so the name in this column has to come from
        // the bank table.
        QCOMPARE(p->grade->texto(1, 6), QStringLiteral("BANCO BRADESCO"));
        // The pick loads the partner's other list too, and that one has to stay empty.
        QCOMPARE(painel(t.get(), {Ficha::Empresa, LadoReferencia::Socio, "1-COMERCIAL"})->grade->linhasDados(), 0);
    }

    // The page each step leaves in front: the file's first page, with the
    // partner's references on their own tab where a partner is picked.
    void paginaDoPasso_data()
    {
        // Two positions are checked for each step: the page of the outer tab set, and the page of
        // one inner set given by name.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<LadoReferencia>("lado");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("manter");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("abas"); // a tab set below and its page in front ("" none)
        QTest::addColumn<int>("aba");
        // Outer page 0 and inner page 0: the client's new bank reference stays on the first page
        // of the file.
        QTest::newRow("client new bank") << Ficha::Cliente << LadoReferencia::Dono << "2-BANCARIA" << false << 0
                                         << "TABREFCLI" << 0;
        // The commercial kind stands on the second page of the inner set, so the index here is 1.
        QTest::newRow("client bank list") << Ficha::Cliente << LadoReferencia::Dono << "1-COMERCIAL" << true << 0
                                          << "TABREFCLI" << 1;
        QTest::newRow("client other list") << Ficha::Cliente << LadoReferencia::Dono << "5-OUTRAS" << true << 0
                                           << "TABOUTRAS" << 2;
        QTest::newRow("company bank list") << Ficha::Empresa << LadoReferencia::Dono << "2-BANCARIA" << true << 0
                                           << "TABREFEMPRESA" << 0;
        // The company's new reference sets no page of its own: its entry comes forward.
        QTest::newRow("company new commercial") << Ficha::Empresa << LadoReferencia::Dono << "1-COMERCIAL" << false << 2
                                                << "TABREFEMPRESA" << 1;
        QTest::newRow("client partner new bank") << Ficha::Cliente << LadoReferencia::Socio << "2-BANCARIA" << false << 0
                                                 << "TABSOCIO" << 2;
        QTest::newRow("client partner restriction list") << Ficha::Cliente << LadoReferencia::Socio << "3-ORGÃO RESTRIÇÃO"
                                                         << true << 0 << "TABREFSOCIO" << 2;
        QTest::newRow("company partner commercial list") << Ficha::Empresa << LadoReferencia::Socio << "1-COMERCIAL"
                                                         << true << 0 << "TABREFSOCIO" << 1;
    }
    void paginaDoPasso()
    {
        QFETCH(Ficha, ficha);
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(bool, manter);
        QFETCH(int, pagina);
        QFETCH(QString, abas);
        QFETCH(int, aba);
        auto t = ate({ficha, lado, tipo}, manter, sessao_);
        // Each step has its own mode: "INCLUIR" for a new reference on either side, "SEL" for the
        // owner's list and "SEL_SOCIO" for the partner's.
        QCOMPARE(t->LBLPROCESSO, manter ? (lado == LadoReferencia::Dono ? QStringLiteral("SEL") : QStringLiteral("SEL_SOCIO"))
                                        : QStringLiteral("INCLUIR"));
        QCOMPARE(t->TABGERAL->currentIndex(), pagina);
        QCOMPARE(t->findChild<QTabWidget *>(abas)->currentIndex(), aba);
        // The picture is named after the data row, so the rows do not overwrite each other's
        // files.
        teste::retratar(*t, QStringLiteral("ficha_passo_") + QString::fromLatin1(QTest::currentDataTag()));
        // Comes after the checks of the pages, because bringing the entry forward changes the very
        // tabs they look at.
        trazerAFrente(painel(t.get(), {ficha, lado, tipo})->entrada);
        teste::retratar(*t, QStringLiteral("ficha_painel_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The boxes of the reference panels: what each takes, on which row it stands,
    // and where Enter leads.
    void caixasDosPaineis_data()
    {
        // Each row types a text with a comma, a point or both and gives what must remain, then the
        // line of the box in the panel and the box that Enter leads to.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<LadoReferencia>("lado");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("enter"); // the box Enter moves to ("" stays)
        const auto D = LadoReferencia::Dono;
        const auto S = LadoReferencia::Socio;
        // The agency takes neither comma nor point: "12.3,4" leaves 1234.
        QTest::newRow("client bank agency") << Ficha::Cliente << D << "2-BANCARIA" << "TXTAGENCIA_REFCLI" << "12.3,4"
                                            << "1234" << 0 << "TXTCC_REFCLI";
        // This box drops the comma and keeps the point, in the client file as in the partner's row
        // further down.
        QTest::newRow("client account since") << Ficha::Cliente << D << "2-BANCARIA" << "TXTCONTADESDE_REFCLI"
                                              << "03,2010." << "032010." << 0 << "TXTGERENTE_REFCLI";
        // The manager's name is the opposite case: the comma stays and the point goes.
        QTest::newRow("client bank manager") << Ficha::Cliente << D << "2-BANCARIA" << "TXTGERENTE_REFCLI" << "SILVA, J."
                                             << "SILVA, J" << 1 << "TXTEMAIL_REFCLI_BANCARIA";
        QTest::newRow("client bank e-mail") << Ficha::Cliente << D << "2-BANCARIA" << "TXTEMAIL_REFCLI_BANCARIA"
                                            << "a,b@c.d" << "ab@c.d" << 1 << "TXTREFERENCIA_BANCARIA";
        QTest::newRow("company partner account since") << Ficha::Empresa << S << "2-BANCARIA" << "TXTCONTADESDE_REFSOCIO"
                                                       << "1,1.1" << "11.1" << 0 << "TXTGERENTE_REFSOCIO";
        QTest::newRow("company partner manager") << Ficha::Empresa << S << "2-BANCARIA" << "TXTGERENTE_REFSOCIO"
                                                 << "A.B,C" << "AB,C" << 1 << "TXTEMAIL_REFSOCIO_BANCARIA";
        QTest::newRow("client commercial contact") << Ficha::Cliente << D << "1-COMERCIAL" << "TXTCONTATOEMPRESA_REFCLI"
                                                   << "A.B,C" << "ABC" << 1 << "TXTEMAIL_REFCLI_COM";
        // Enter follows the use of the form and not its layout alone: from this e-mail on the
        // first line it goes to the contact.
        QTest::newRow("client partner commercial e-mail") << Ficha::Cliente << S << "1-COMERCIAL"
                                                          << "TXTEMAIL_REFSOCIO_COM" << "x@y.z" << "x@y.z" << 0
                                                          << "TXTCONTATOEMPRESA_REFSOCIO";
        QTest::newRow("client other e-mail") << Ficha::Cliente << D << "5-OUTRAS" << "TXTEMAIL_REFCLI_OUTRAS" << "x@y.z"
                                             << "x@y.z" << 0 << "TXTOUTRASREFERENCIAS";
        // The other references' contact drops the comma and the point, their e-mail
        // the comma, as the commercial contact and e-mail do; the company file takes
        // the client file's rules for the same boxes.
        QTest::newRow("client other contact") << Ficha::Cliente << D << "5-OUTRAS" << "TXTCONTATO_REFCLI_OUTROS"
                                              << "DR. SILVA, J." << "DR SILVA J" << 0 << "MSKTELEFONE_REFCLI_OUTROS";
        QTest::newRow("client other e-mail, comma") << Ficha::Cliente << D << "5-OUTRAS" << "TXTEMAIL_REFCLI_OUTRAS"
                                                    << "a,b@c.d" << "ab@c.d" << 0 << "TXTOUTRASREFERENCIAS";
        QTest::newRow("company other contact") << Ficha::Empresa << D << "5-OUTRAS" << "TXTCONTATO_REFCLI_OUTROS"
                                               << "A.B,C" << "ABC" << 0 << "MSKTELEFONE_REFCLI_OUTROS";
        QTest::newRow("company other e-mail") << Ficha::Empresa << D << "5-OUTRAS" << "TXTEMAIL_REFCLI_OUTRAS"
                                              << "a,b@c.d" << "ab@c.d" << 0 << "TXTOUTRASREFERENCIAS";
    }
    void caixasDosPaineis()
    {
        QFETCH(Ficha, ficha);
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(int, linha);
        QFETCH(QString, enter);
        // A new reference is opened, because its boxes are enabled and empty; in the maintenance
        // they would be locked.
        auto t = ate({ficha, lado, tipo}, false, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), {ficha, lado, tipo});
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        // Typed key by key, so that each character meets the box's filter on its way in.
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->text(), texto);
        // The first item of the entry's layout must be the grid that holds the boxes; another
        // element put before it would break this lookup.
        auto *g = qobject_cast<QGridLayout *>(p->entrada->layout()->itemAt(0)->layout());
        QVERIFY(g);
        int r = -1, col = -1, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(c), &r, &col, &rs, &cs);
        // Each box stands under its caption.
        QCOMPARE(r, 2 * linha + 1);
        // The focus is read afterwards, so the box has to be visible and its window active before
        // Enter is pressed.
        trazerAFrente(c);
        t->activateWindow();
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), enter);
    }

    // The company's other contact shows the save button in any mode; the
    // commercial notes only where a save is meant.
    void salvarPeloContatoDaEmpresa()
    {
        // No company is searched or picked here; the step alone sets the mode.
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(2245));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        QVERIFY(t->BtSalvar->isHidden());
        // The text is set in a mode that only shows data, and the save button must take no notice
        // of it.
        t->findChild<QPlainTextEdit *>(QStringLiteral("TXTOBS_REFCLI_COM"))->setPlainText(QStringLiteral("X"));
        QVERIFY(t->BtSalvar->isHidden());
        // The same change in this box does bring the button up. The order matters, since once the
        // button is shown the notes could no longer prove anything.
        t->findChild<QLineEdit *>(QStringLiteral("TXTCONTATO_REFCLI_OUTROS"))->setText(QStringLiteral("Y"));
        QVERIFY(!t->BtSalvar->isHidden());
    }

    // The company file's searches: "%" and "_" match anything, and an empty list of
    // partners says nothing.
    void pesquisaDaEmpresa_data()
    {
        // The last column tells whether the search must give the notice that nothing was found;
        // the companies' search does and the partners' does not.
        QTest::addColumn<qint32>("pse");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("aviso");
        // The sign "%" is passed on as a wildcard, so the text matches "EMPRESA REF TESTE LTDA".
        QTest::newRow("company by wildcard") << 2245 << "EMPRESA%TESTE" << "9100" << false;
        // Here "_" stands for the blank between the two words. If it were taken literally, nothing
        // would be found.
        QTest::newRow("company by one letter") << 2245 << "EMPRESA_REF" << "9100" << false;
        QTest::newRow("no company") << 2245 << "NINGUEM AQUI" << "" << true;
        QTest::newRow("partner by wildcard") << 2241 << "SOCIO%EMPRESA" << "9200" << false;
        QTest::newRow("no partner") << 2241 << "NINGUEM AQUI" << "" << false;
    }
    void pesquisaDaEmpresa()
    {
        QFETCH(qint32, pse);
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QFETCH(bool, aviso);
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(pse));
        t->FRAGRID->TXTPESQUISA->setText(texto);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Exactly one row is expected for a hit, so names given to partners by other tests must
        // not match these patterns.
        QCOMPARE(t->GRIDDADOS->linhasDados(), codigo.isEmpty() ? 0 : 1);
        if (!codigo.isEmpty())
            QCOMPARE(t->GRIDDADOS->texto(1, 0), codigo);
        // The whole list of messages is compared, so an extra notice fails the row as well as a
        // missing one.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 aviso ? QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA")}
                       : QStringList());
    }

    // The list of every step starts with the company headings; a partner search lays out
    // the partner list, found or not.
    void cabecalhosDaListaDeSocios()
    {
        // Counts the columns before and after a search that finds nothing: 8 for the companies and
        // 9 for the partners. The layout must change with the search itself and not with its first
        // result.
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(2241));
        QCOMPARE(t->GRIDDADOS->colunas(), 8);
        QCOMPARE(t->GRIDDADOS->texto(0, 1), QStringLiteral("RAZÃO SOCIAL"));
        // No partner has this name, so the headings have to be set without any row to show.
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("NINGUEM AQUI"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->colunas(), 9);
        QCOMPARE(t->GRIDDADOS->texto(0, 1), QStringLiteral("NOME DO SOCIO"));
    }

    // A writer whose statement the server refuses is recorded under that writer's
    // own tag and name, and nothing is stored.
    void falhaDoEscritor_data()
    {
        // Uses the rows of the first test, which cover every writer. The tag is looked up by table
        // with at(), so a row whose table has no tag stops the test with an exception.
        referencias_data();
    }
    void falhaDoEscritor()
    {
        QFETCH(Ficha, ficha);
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QStringList, campos);
        // The tag of each writer, by the file and the row's table.
        static const std::map<QString, QString> etiquetas = {
            {u"SIS_RS_CLIENTE_FICHACADE_BANCARIA"_s, u"F-0199-00095"_s},
            {u"SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA"_s, u"F-0199-00105"_s},
            {u"SIS_RS_CLIENTE_FICHACADE_COMERCIAL"_s, u"F-0199-00098"_s},
            {u"SIS_RS_CLIENTE_SOCIO_FICHACADE_COMERCIAL"_s, u"F-0199-00104"_s},
            {u"sis_rs_cliente_fichacade_ogrstr"_s, u"F-0199-00101"_s},
            {u"SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR"_s, u"F-0199-00106"_s},
            {u"SIS_RS_CLIENTE_FICHACADE_PARCEIRO"_s, u"F-0199-00102"_s},
            {u"SIS_RS_CLIENTE_FICHACADE_OUTROS"_s, u"F-0199-00103"_s},
            {u"SIS_RS_EMPRESA_FICHACADE_BANCARIA"_s, u"F-0221-00086"_s},
            {u"SIS_RS_SOCIO_FICHACADE_BANCARIA"_s, u"F-0221-00092"_s},
            {u"SIS_RS_EMPRESA_FICHACADE_COMERCIAL"_s, u"F-0221-00089"_s},
            {u"SIS_RS_SOCIO_FICHACADE_COMERCIAL"_s, u"F-0221-00091"_s},
            {u"SIS_RS_EMPRESA_FICHACADE_OUTROS"_s, u"F-0221-00090"_s},
        };
        // The name in the log is normally made from the table's name; these two writers are
        // recorded under names that differ from their tables.
        static const std::map<QString, QString> nomes = {
            {u"sis_rs_cliente_fichacade_ogrstr"_s, u"GRAVAR_SIS_RS_CLIENTE_FICHACADE_RESTRICAO"_s},
            {u"SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR"_s, u"GRAVAR_SIS_RS_CLIENTE_SOCIO_FICHACADE_RESTRICAO"_s},
        };
        const auto n = nomes.find(tabela);
        // For most tables this gives "GRAVAR_" and the table in capitals, for example
        // GRAVAR_SIS_RS_CLIENTE_FICHACADE_OUTROS.
        const QString nome = n != nomes.end() ? n->second : u"GRAVAR_"_s + tabela.toUpper();
        auto t = ate(Caso{ficha, lado, tipo}, false, sessao_);
        preencher(t.get(), campos);
        QVERIFY(!t->BtSalvar->isHidden());
        // Cleared after the screen is filled, so that a record found later belongs to the save.
        teste::limparRegistroErros();
        // The trigger refuses each insert into this table with a signalled error, while reads
        // still work. The duplicate check can therefore run, and it is the writing itself that
        // fails.
        BancoTeste::atual().executarScript(
            u"arventis"_s, u"CREATE TRIGGER tst_falha_ref BEFORE INSERT ON "_s + tabela
                               + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste';"_s);
        t->BtSalvar->click();
        // Dropped before the first check, because a failed check would leave the trigger behind
        // and make every later save to this table fail.
        BancoTeste::atual().executarScript(u"arventis"_s, u"DROP TRIGGER tst_falha_ref;"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One failure must leave one record, not a second one from a caller further up.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{etiquetas.at(tabela), nome}));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM "_s + tabela), u"0"_s);
    }

    // A stored reference that cannot be read when its row is clicked in the list is
    // recorded under that list's click tag and name.
    void falhaAoAbrirReferencia_data()
    {
        // The same rows again, so each list that can open a reference is tried.
        referencias_data();
    }
    void falhaAoAbrirReferencia()
    {
        QFETCH(Ficha, ficha);
        QFETCH(LadoReferencia, lado);
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QStringList, campos);
        // Tag and name of the click for each list. The client partner's restriction bodies have no
        // entry, and that row is skipped.
        static const std::map<QString, std::pair<QString, QString>> cliques = {
            {u"SIS_RS_CLIENTE_FICHACADE_BANCARIA"_s, {u"F-0199-00014"_s, u"GRIDBANCARIA_Click"_s}},
            {u"SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA"_s, {u"F-0199-00022"_s, u"GRIDSOCIOBANCARIA_Click"_s}},
            {u"SIS_RS_CLIENTE_FICHACADE_COMERCIAL"_s, {u"F-0199-00015"_s, u"GRIDCOM_Click"_s}},
            {u"SIS_RS_CLIENTE_SOCIO_FICHACADE_COMERCIAL"_s, {u"F-0199-00023"_s, u"GRIDSOCIOCOM_Click"_s}},
            {u"sis_rs_cliente_fichacade_ogrstr"_s, {u"F-0199-00017"_s, u"GRIDORGRESTRICAO_Click"_s}},
            {u"SIS_RS_CLIENTE_FICHACADE_PARCEIRO"_s, {u"F-0199-00019"_s, u"GRIDPARCEIROS_Click"_s}},
            {u"SIS_RS_CLIENTE_FICHACADE_OUTROS"_s, {u"F-0199-00018"_s, u"GRIDOUTRAS_Click"_s}},
            {u"SIS_RS_EMPRESA_FICHACADE_BANCARIA"_s, {u"F-0221-00014"_s, u"GRIDBANCARIA_Click"_s}},
            {u"SIS_RS_SOCIO_FICHACADE_BANCARIA"_s, {u"F-0221-00021"_s, u"GRIDSOCIOBANCARIA_Click"_s}},
            {u"SIS_RS_EMPRESA_FICHACADE_COMERCIAL"_s, {u"F-0221-00015"_s, u"GRIDCOM_Click"_s}},
            {u"SIS_RS_SOCIO_FICHACADE_COMERCIAL"_s, {u"F-0221-00022"_s, u"GRIDSOCIOCOM_Click"_s}},
            {u"SIS_RS_EMPRESA_FICHACADE_OUTROS"_s, {u"F-0221-00018"_s, u"GRIDOUTRAS_Click"_s}},
        };
        // Looked up before any screen is opened, so the row without a tag ends at once.
        const auto esperado = cliques.find(tabela);
        if (esperado == cliques.end())
            QSKIP("this list's click has no tag of its own");
        const Caso caso{ficha, lado, tipo};
        // The reference has to be saved and listed while its table exists; only the read caused by
        // the click may fail.
        auto t = ate(caso, false, sessao_);
        preencher(t.get(), campos);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        t = ate(caso, true, sessao_);
        FichaCadastral::PainelReferencia *p = painel(t.get(), caso);
        QCOMPARE(p->grade->linhasDados(), 1);
        trazerAFrente(p->grade);
        teste::limparRegistroErros();
        const QString fora = u"tst_fora_"_s + tabela;
        // The list is already on the screen, so hiding the table now touches just the click that
        // opens the row.
        BancoTeste::atual().executarScript(u"arventis"_s, u"RENAME TABLE %1 TO %2;"_s.arg(tabela, fora));
        teste::clicarLinha(p->grade, 1);
        // Put back before the checks, which can leave the method early; init() and the other tests
        // need the table.
        BancoTeste::atual().executarScript(u"arventis"_s, u"RENAME TABLE %1 TO %2;"_s.arg(fora, tabela));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{esperado->second.first, esperado->second.second}));
    }

    // A failing read of the other references' list is recorded under that list's
    // tag, with the name both files log for it.
    void falhaDaListaDeOutras_data()
    {
        // The error's name is the same for both files, so the tag alone tells which file failed.
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("client") << Ficha::Cliente << u"SIS_RS_CLIENTE_FICHACADE_OUTROS"_s << u"F-0199-00121"_s;
        QTest::newRow("company") << Ficha::Empresa << u"SIS_RS_EMPRESA_FICHACADE_OUTROS"_s << u"F-0221-00103"_s;
    }
    void falhaDaListaDeOutras()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        teste::limparRegistroErros();
        const QString fora = u"tst_fora_"_s + tabela;
        // Hidden before the screen is opened, because here it is the loading of the list that must
        // fail, and that happens inside ate().
        BancoTeste::atual().executarScript(u"arventis"_s, u"RENAME TABLE %1 TO %2;"_s.arg(tabela, fora));
        auto t = ate(Caso{ficha, LadoReferencia::Dono, u"5-OUTRAS"_s}, true, sessao_);
        BancoTeste::atual().executarScript(u"arventis"_s, u"RENAME TABLE %1 TO %2;"_s.arg(fora, tabela));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One record only: the other tables are in place, so nothing else may fail on the way.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{etiqueta, u"CARREGAR_GRIDSELRAZAO"_s}));
    }

    // A failing search is recorded under the list it loads: the companies' or the partners'.
    void falhaDaPesquisa_data()
    {
        // Both searches use the same screen and the same box; the step decides which table is read
        // and under which tag a failure is recorded.
        QTest::addColumn<qint32>("pse");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("companies") << 2245 << "SIS_RS_EMPRESA" << "F-0221-00074" << "CARREGAR_GRIDSELRAZAO";
        // The partners' search has its own tag and also its own name, unlike the lists of
        // references that share one.
        QTest::newRow("partners") << 2241 << "SIS_RS_SOCIO" << "F-0221-00112" << "CARREGAR_GRIDDADOS";
    }
    void falhaDaPesquisa()
    {
        QFETCH(qint32, pse);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(pse));
        // Cleared after the step is chosen, so the log holds what the search records and nothing
        // from opening the screen.
        teste::limparRegistroErros();
        const QString fora = QStringLiteral("tst_fora_") + tabela;
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE %1 TO %2;").arg(tabela, fora));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("REF"));
        t->PESQUISA->pesquisar();
        // The result is kept and checked later. The table may come back only after the search has
        // ended, and a check at this point could leave the method with the table still hidden.
        const bool acabou = t->PESQUISA->aguardarPesquisa();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE %1 TO %2;").arg(fora, tabela));
        QVERIFY(acabou);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // A company partner shows, in the header, the company it is tied to with that
    // company's document captions.
    void empresaDoSocio()
    {
        // The partner is found by its own name, and the header must still speak of the company
        // behind the tie, code 9100.
        auto t = abrir(Ficha::Empresa, sessao_);
        escolher(t->CMBSEL, passo(2241));
        escolherNaGrade(t.get(), QStringLiteral("SOCIO REF EMPRESA"), QStringLiteral("9200"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_SOCIO"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("EMPRESA REF TESTE LTDA"));
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("44.555.666/0001-07"));
        // The partner is a person with a CPF, but the captions have to fit the company's document
        // shown beside them.
        QCOMPARE(t->LBLMOSTRACPF->text(), QStringLiteral("CNPJ"));
        QCOMPARE(t->LBLMOSTRARG->text(), QStringLiteral("IE"));
        QCOMPARE(t->LBLCRS, QString());
    }

    // Workstations saving one bank account for one client at once: one gets it.
    void estacoesNaMesmaConta()
    {
        // The helper program is expected in the same directory as this test.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_ficha_referencia");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for, so that their saves can overlap.
        // Waiting inside this loop would turn them into one after the other.
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            // Both get the same client, bank and account, so the second one to save meets a
            // duplicate.
            p->start(programa, {QStringLiteral("9100"), QStringLiteral("1"), QStringLiteral("0001"), QStringLiteral("777-1")});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Waits up to two minutes for each. The exit code must be 0 for the refused one as
            // well, as a refusal is a normal result and is told by the output.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // It is not known which of the two wins, so the outputs are counted and not compared in
        // order.
        QCOMPARE(saidas.filter(QStringLiteral("GRAVADO")).size(), 1);
        QCOMPARE(saidas.filter(QStringLiteral("RECUSADO")).size(), 1);
        // The outputs alone could be wrong, so the table has the last word: one account, one row.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE_FICHACADE_BANCARIA")), QStringLiteral("1"));
    }
};

ARV_TEST_MAIN(tst_ReferenciasFichas)
#include "tst_referencias_fichas.moc"
