/*
 * Drives the insurer and real-estate agent registration screens through their public widgets and
 * checks what they show and what reaches the database. A kind of party is turned into its action
 * captions, table and type code, a screen is opened and owned by the test, and a helper then fills
 * a new record or searches for and picks a stored one. From there the tests press buttons and
 * compare the process state, the recorded messages and rows read back by SQL. The database and the
 * service doubles are shared by the whole run, so they are emptied before each test row, while the
 * postal codes stay from start to end. The order matters: the action is chosen before the fields
 * are filled, and a shown record is opened for change before it is edited.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::SIS_FRMCADASTRO_AGENTEIMOBILIARIO;
using cadastros::SIS_FRMCADASTRO_SEGURADORA;
using partes::CadastroRazao;

namespace {

// Two postal rows let a test tell one address from the other: 04088-929 has the key 9291 and
// 04088-930 the key 9292, both in the same district. INSERT IGNORE lets a region or city with the
// same key stand as it is, while the district and the postal codes use a plain INSERT. The keys
// are repeated as literals in the tests and in cleanupTestCase, so a change here has to be made
// there too.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9291, 'ZONA SEGUROS', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9291, 'BAIRRO SEGURO', 3550308, 9291, 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9291, '04088-929', 1, 2, 'DAS APOLICES', 9291, 'E'), (9292, '04088-930', 1, 2, 'DOS CORRETORES', 9291, 'E');");

// The kinds the tests run over: the insurer, and the agent as a person and as a firm.
enum class Tipo { Seguradora, AgentePessoa, AgenteEmpresa };

// What differs between the two screens, held as text. The first three must match the entries of
// CMBSEL letter for letter, because escolher picks by them. The type code is text as well, since
// it is spliced into SQL and compared with the screen's LBLIDtRS.
struct Dados {
    QString inclusao, consulta, manutencao, tabela, idtRS;
};

// Both agent kinds get the same answer, because a person and a firm share one screen, one table
// and the type 24. What separates them is the species picked in the form, not anything returned
// here.
Dados dadosDe(Tipo t)
{
    if (t == Tipo::Seguradora)
        return {QStringLiteral("IRS23-CADASTRAR SEGURADORA"), QStringLiteral("CRS23-CONSULTAR SEGURADORA"),
                QStringLiteral("ERS23-MANUTENÇÃO SEGURADORA"), QStringLiteral("SIS_RS_SEGURADORA"),
                QStringLiteral("23")};
    return {QStringLiteral("IRS24-CADASTRAR AGENTE IMOBILIARIO"), QStringLiteral("CRS24-CONSULTAR AGENTE IMOBILIARIO"),
            QStringLiteral("ERS24-MANUTENÇÃO AGENTE IMOBILIARIO"), QStringLiteral("SIS_RS_AGIMOBILIARIO"),
            QStringLiteral("24")};
}

// The stored party as one text: identity, documents, contact and audit columns.
QString linha(const QString &tabela, const QString &crs)
{
    // CPF and RG are read from the agent table alone, so the document part has a different length
    // by table. For an insurer it is "J|11.222.333/0001-81|ISENTO|9", four fields, and for an
    // agent "F|NULL|123.456.789-09|123456789|NULL|2", six. The rows of salvar_data are written to
    // match.
    const bool agente = tabela == u"SIS_RS_AGIMOBILIARIO";
    // CONCAT_WS drops a NULL argument together with its separator, which would shift the fields
    // after it. The nullable columns are therefore turned into the word NULL, so an empty column
    // can be seen in its own place. The table name is joined into the text because an identifier
    // cannot be bound, while the code is.
    return valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(IDcRS, 'NULL'), IDtRS, IFNULL(IDeRS, 'NULL'), "
                                "RAZAO_SOCIAL, IFNULL(FANTASIA, 'NULL'), IFNULL(ETIQUETA, 'NULL'), IFNULL(IDcep, 'NULL'), "
                                "IFNULL(NUMERO, 'NULL'), IFNULL(CCE, 'NULL'), CLASSE, IFNULL(CNPJ, 'NULL'), ")
                     + (agente ? QStringLiteral("IFNULL(CPF, 'NULL'), IFNULL(RG, 'NULL'), ") : QString())
                     + QStringLiteral("IFNULL(IE, 'NULL'), IFNULL(indIEDest, 'NULL'), TELEFONE, FAX, "
                                      "IFNULL(EMAIL, 'NULL'), IFNULL(SITE, 'NULL'), IFNULL(CONTATO_PRINCIPAL, 'NULL'), "
                                      "IFNULL(DT_ATUA, 'NULL'), IFNULL(DT_EM, 'NULL'), CUS, SIT_REG) FROM ")
                     + tabela + QStringLiteral(" WHERE CRS = ?"),
                 {crs.toInt()});
}

// Gives the window last recorded by the test navigator, or null when it is of another class.
// Clearing WA_DeleteOnClose stops Qt from deleting the window when it closes, so the caller
// becomes its owner: abrir puts it in a unique_ptr, and the tests that open a second screen delete
// that one themselves.
template <typename T>
T *ultima()
{
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    return t;
}

} // namespace

// One object serves the whole run, so sessao_ keeps its user and date from test to test. Qt Test
// pairs a slot ending in _data with the slot of the same name and calls init before each of its
// rows, not once per slot.
class tst_CadastroSeguradoraAgente : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The opener returns nothing usable here, so the new window is fetched from the navigator
    // right after the call, before another one can be recorded. The unique_ptr ends the screen's
    // life with the slot, also when a failed comparison returns early.
    std::unique_ptr<CadastroRazao> abrir(Tipo t)
    {
        if (t == Tipo::Seguradora) {
            cadastros::abrirSisFrmCadastroSeguradora(sessao_, nullptr);
            return std::unique_ptr<CadastroRazao>(ultima<SIS_FRMCADASTRO_SEGURADORA>());
        }
        cadastros::abrirSisFrmCadastroAgenteImobiliario(sessao_, nullptr);
        return std::unique_ptr<CadastroRazao>(ultima<SIS_FRMCADASTRO_AGENTEIMOBILIARIO>());
    }

    // A new party of the kind, filled as a user would; the trade name is 30 characters.
    static void preencher(CadastroRazao *t, Tipo tipo)
    {
        // The action comes first because it takes the screen to INCLUIR, the state in which a save
        // inserts. By default a failed QCOMPARE in this helper returns from the helper alone: the
        // failure is recorded, yet the calling slot goes on with a half-filled form.
        escolher(t->CMBSEL, dadosDe(tipo).inclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->CMBCADASTRO->currentText(), QStringLiteral("RAZAO"));
        t->TXTNOMECLIENTE->setText(QStringLiteral("D'AVILA CORRETORA"));
        // The firm agent picks no species, since a new agent already starts as IMOBILIARIA. That
        // is why salvar expects the species code 1 for it and 2 for the person.
        if (tipo == Tipo::Seguradora)
            escolher(t->CMBESPECIE_RS, QStringLiteral("SEGUROS GERAIS"));
        if (tipo == Tipo::AgentePessoa) {
            // The species has to be chosen before the documents are typed, because it sets the
            // class and the class decides whether the CPF and RG boxes or the CNPJ and IE boxes
            // are in use. For a person it also copies the name into the main contact, which is
            // then overwritten further down.
            escolher(t->CMBESPECIE_RS, QStringLiteral("CORRETOR AUTONOMO"));
            QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA FISICA"));
        }
        t->TXTFANTASIA->setText(QStringLiteral("NOME FANTASIA COM TRINTA LETRA"));
        t->TXTETIQUETA->setText(QStringLiteral("DAVILA"));
        if (tipo == Tipo::AgentePessoa) {
            t->MSKCPF->setText(QStringLiteral("12345678909"));
            t->TXTRG->setText(QStringLiteral("123456789"));
        } else {
            t->MSKCNPJ->setText(QStringLiteral("11222333000181"));
            // The indicator is picked before the IE is typed because some choices rewrite that
            // box: 1 empties it and 2 puts ISENTO there. In the other order the typed value could
            // be lost.
            escolher(t->CMBINDICADORIE, QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
            t->TXTIE->setText(QStringLiteral("ISENTO"));
        }
        t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA PRINCIPAL"));
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        t->TXTEMAIL->setText(QStringLiteral("CONTATO@DAVILA.COM"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088929"));
        // Setting the text does not look the code up; the Enter handler does, and it fills
        // LBLIDcep, the key that is stored with the party. It is called directly, so the window
        // needs neither focus nor to be shown. The eight digits pass through the mask and become
        // 04088-929.
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
    }

    // Brings a stored party onto the screen: the action leads to INFORMAR, the search fills the
    // grid, and a click on the row leads to SEL. It may be called again on a screen that already
    // shows a party, because choosing the action returns it to INFORMAR; several tests depend on
    // that to show two parties with no cancel between them.
    static void mostrar(CadastroRazao *t, const QString &passo, const QString &nome, const QString &crs)
    {
        escolher(t->CMBSEL, passo);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        // A fragment of the name is enough: "VIRA PESSOA" finds "AGENCIA QUE VIRA PESSOA".
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The search has to finish before the grid is read, or the loop would look at rows from
        // before it.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Row 0 holds the headings, so the data runs from 1 to linhasDados() inclusive, with the
        // party's code in column 0. The row is picked by code and not by position, because a name
        // fragment may list more than one party. When the code is not listed nothing is clicked,
        // and the checks below report it.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

    // The complement kind is looked up by its name, so the expected rows do not depend on the
    // number the database gives it.
    static QString cce()
    {
        return valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
    }

    // A live party of the screen's table at the test address; type, class and
    // indicator are SQL values ("NULL" for none).
    static void guardarParte(const Dados &d, int crs, const QString &nome, const QString &tipo, const QString &classe,
                             const QString &cnpj, const QString &ie, const QString &indicador)
    {
        // The name, CNPJ and IE receive their quotes here, while type, class and indicator are
        // spliced in bare, so a caller passes 'J' with its own quotes or NULL without any. The
        // name must hold no apostrophe, which would end the literal early. Trade name, address,
        // number and complement are filled so that a later change of the row passes the form's
        // checks, and phone and fax hold the empty mask, as an untouched box stores it.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + d.tabela
                + QStringLiteral(" (CRS, IDcRS, RAZAO_SOCIAL, FANTASIA, IDtRS, CLASSE, IDcep, NUMERO, CCE, CNPJ, IE, "
                                 "indIEDest, TELEFONE, FAX, SIT_REG) VALUES (")
                + QString::number(crs) + QStringLiteral(", 1, '") + nome + QStringLiteral("', 'F', ") + tipo
                + QStringLiteral(", ") + classe + QStringLiteral(", 9291, '5', ") + cce() + QStringLiteral(", '") + cnpj
                + QStringLiteral("', '") + ie + QStringLiteral("', ") + indicador
                + QStringLiteral(", '____-____', '____-____', 'E');"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The user 7 comes back in the CUS column that salvar expects, and the date appears as
        // 10/05/2024 in the labels of a new record. The stored audit dates do not use it: they
        // follow the database's clock.
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Rows go from the postal codes up to the region, the reverse of their insertion, so that none
    // is removed while another still names it. The city may have been there before the run and
    // stays.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9291, 9292);"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9291;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9291;"));
    }
    // Several tests store parties under the same fixed codes, such as 94, 95 and 96, and salvar
    // reads its new row without a WHERE, so both registers must start empty. The species tables
    // are not in this list; a test that adds to one has to take its row out again itself.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_SEGURADORA"), QStringLiteral("SIS_RS_AGIMOBILIARIO"),
                                    QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_IDCOM")});
    }

    void abertura_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("idtRS");
        // Tipo is not registered with Qt's meta-type system, so the rows carry it as an int and
        // the test casts it back. One agent row is enough here, because both agent kinds open the
        // same screen.
        QTest::newRow("insurer") << int(Tipo::Seguradora) << "CADASTRO DA SEGURADORA" << "23";
        QTest::newRow("real-estate agent") << int(Tipo::AgenteEmpresa) << "CADASTRO DE AGENTE IMOBILIARIO" << "24";
    }
    void abertura()
    {
        QFETCH(int, tipo);
        QFETCH(QString, legenda);
        QFETCH(QString, idtRS);
        auto t = abrir(Tipo(tipo));
        QCOMPARE(t->windowTitle(), legenda);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLIDtRS, idtRS);
        QCOMPARE(t->CMBSEL->count(), 3);
        // isHidden() tells whether the widget itself was hidden, even though the window has not
        // been shown yet. isVisible() would be false for every child at this point and prove
        // nothing.
        QVERIFY(!t->BtSair->isHidden());
        for (QPushButton *b : {t->BtSalvar, t->BtAlterar, t->BtExcluir, t->BTCancel})
            QVERIFY(b->isHidden());
        QVERIFY(!t->GRIDDADOS->isHidden());
        QVERIFY(t->TABGERAL->isHidden());
        QCOMPARE(t->GRIDDADOS->texto(0, 3), QStringLiteral("ESPECIE"));
        // The main contact's e-mail box goes by its designed name.
        QCOMPARE(t->findChild<QLineEdit *>(QStringLiteral("TXTEMail")), t->TXTEMAIL);
        // The smallest size the layout accepts must stay within 1024 by 740, so a control that
        // widens a row is caught here.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        QVERIFY(t->minimumSizeHint().height() <= 740);

        // The buttons run along the top, left to right, over "SELECIONE", which
        // holds the procedure's name and the action combo.
        t->show();
        // Positions are final only once the window has been laid out and shown, so the geometry
        // check waits for the exposure.
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        // An empty result means that nothing is out of line; otherwise the returned text becomes
        // the failure message. The last argument is a measure in twips converted to pixels, the
        // unit of the widget geometry.
        const QString fora = teste::foraDaLinhaDoAlto(*t, {t->BtExcluir, t->BTCancel, t->BtAlterar, t->BtSalvar,
                                                          t->BTPESQUISAR, t->BTAJUDA, t->BtSair},
                                                      *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBSEL));
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->LBLSELECAOTXT));
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBORDENAR));
        // The type code at the end keeps the two pictures apart: the rows produce names ending in
        // 23 and 24.
        teste::retratar(*t, QStringLiteral("seguradora_agente_inicio_") + idtRS);
        t->hide();
    }

    // Insert and then maintenance of each kind: the documents by class (the other
    // pair NULL), the main contact stored and shown again, the trade name cut to
    // 20 on insert and whole on update, an apostrophe, an untouched fax.
    void salvar_data()
    {
        QTest::addColumn<int>("tipo");
        // Each text is a slice of what linha returns. The identity is IDcRS, IDtRS and IDeRS, so
        // "1|24|2" is an agent of species 2, and the documents run from CLASSE to indIEDest. The
        // last column tells whether the screen stamps DT_ATUA: the insurer does so already on
        // insert, while the agent leaves it NULL even after a change.
        QTest::addColumn<QString>("identidade");
        QTest::addColumn<QString>("documentos");
        QTest::addColumn<bool>("atualiza");
        QTest::newRow("insurer") << int(Tipo::Seguradora) << "1|23|1" << "J|11.222.333/0001-81|ISENTO|9" << true;
        QTest::newRow("agent, a person") << int(Tipo::AgentePessoa) << "1|24|2"
                                         << "F|NULL|123.456.789-09|123456789|NULL|2" << false;
        QTest::newRow("agent, a firm") << int(Tipo::AgenteEmpresa) << "1|24|1"
                                       << "J|11.222.333/0001-81|NULL|NULL|ISENTO|9" << false;
    }
    void salvar()
    {
        QFETCH(int, tipo);
        QFETCH(QString, identidade);
        QFETCH(QString, documentos);
        QFETCH(bool, atualiza);
        const Tipo k = Tipo(tipo);
        const Dados dd = dadosDe(k);
        auto t = abrir(k);
        preencher(t.get(), k);
        t->BtSalvar->click();
        // An empty list proves that no check stopped the save and that success is silent. The
        // return to INICIAR with an empty code shows that the form was cleared.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLCRS->text(), QString());
        // No WHERE is needed: init emptied the register, so the row just saved is the only one.
        const QString crs = valor(QStringLiteral("SELECT CRS FROM ") + dd.tabela);
        const QString hoje = db::dataBanco();
        // The tail of the row from TELEFONE to SIT_REG. The phone typed as 33334444 is stored with
        // its mask, and the fax nobody touched is stored as the empty mask, not as NULL. After the
        // contact come DT_ATUA, DT_EM, the user 7 and the live state E.
        const QString fim = u"|3333-4444|____-____|CONTATO@DAVILA.COM|NULL|MARIA PRINCIPAL|"
                            + (atualiza ? hoje : QStringLiteral("NULL")) + u'|' + hoje + QStringLiteral("|7|E");
        QCOMPARE(linha(dd.tabela, crs), identidade + QStringLiteral("|D'AVILA CORRETORA|NOME FANTASIA COM TR|DAVILA|9291|10|")
                                            + cce() + u'|' + documentos + fim);

        // The main contact comes back with the record; the update keeps the whole trade name.
        mostrar(t.get(), dd.manutencao, QStringLiteral("D'AVILA"), crs);
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("MARIA PRINCIPAL"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("D'AVILA CORRETORA"));
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("____-____"));
        // The main contact is a column of the party itself and creates no row in SIS_RS_CONTATO,
        // so the contact list stays empty.
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        // From SEL this button leads to ALTERAR, the state in which a save updates the shown row
        // instead of inserting a new one.
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        // The boxes were filled from the stored row, whose trade name had been cut to "NOME
        // FANTASIA COM TR", so all 30 characters are typed again to see whether the update keeps
        // them.
        t->TXTFANTASIA->setText(QStringLiteral("NOME FANTASIA COM TRINTA LETRA"));
        t->TXTNOMECLIENTE->setText(QStringLiteral("D'AVILA & FILHOS"));
        t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOANA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString fim2 = u"|3333-4444|____-____|CONTATO@DAVILA.COM|NULL|JOANA|"
                             + (atualiza ? hoje : QStringLiteral("NULL")) + u'|' + hoje + QStringLiteral("|7|E");
        QCOMPARE(linha(dd.tabela, crs), identidade
                                            + QStringLiteral("|D'AVILA & FILHOS|NOME FANTASIA COM TRINTA LETRA|DAVILA|9291|10|")
                                            + cce() + u'|' + documentos + fim2);

        // The logical delete.
        mostrar(t.get(), dd.manutencao, QStringLiteral("FILHOS"), crs);
        // The question is recorded and answered by the test services, with no dialog to wait for,
        // and the delete goes ahead. The row remains in the table; its SIT_REG goes from E to X.
        // The search above already uses the changed name.
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 k == Tipo::Seguradora ? QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA SEGURADORA DO CADASTRO ?")
                                       : QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE AGENTE IMOBILIARIO DO CADASTRO ?"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CRS, SIT_REG) FROM ") + dd.tabela), crs + u'X');
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // No register keeps insurers by document: a second insurer with another's
    // CNPJ is saved.
    void cnpjDeOutraSeguradora()
    {
        // The stored CNPJ is the masked form of the digits that preencher types: 11222333000181
        // becomes 11.222.333/0001-81. Both rows therefore hold the same text, and the count of
        // live ones reaches 2.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SEGURADORA (CRS, RAZAO_SOCIAL, IDtRS, CLASSE, CNPJ, SIT_REG) VALUES "
                           "(50, 'PRIMEIRA', 23, 'J', '11.222.333/0001-81', 'E')"));
        auto t = abrir(Tipo::Seguradora);
        preencher(t.get(), Tipo::Seguradora);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral(
                     "SELECT COUNT(*) FROM SIS_RS_SEGURADORA WHERE CNPJ = '11.222.333/0001-81' AND SIT_REG = 'E'")),
                 QStringLiteral("2"));
    }

    // On the insurer the indicator governs the IE box; on the agent the options do.
    void indicadorDaSeguradora()
    {
        auto t = abrir(Tipo::Seguradora);
        escolher(t->CMBSEL, dadosDe(Tipo::Seguradora).inclusao);
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        QVERIFY(!t->CMBCLASSE->isEnabled());
        QVERIFY(t->OPTIE->isHidden());
        // Three choices are offered and none is preselected; the index -1 is a valid state, and a
        // record may be saved with no indicator at all.
        QCOMPARE(t->CMBINDICADORIE->count(), 3);
        QCOMPARE(t->CMBINDICADORIE->currentIndex(), -1);
        // A number is put in before the first choice so that the emptying can be seen; with an
        // empty box the check after choosing 1 would pass whatever the screen did.
        t->TXTIE->setText(QStringLiteral("110042490114"));
        escolher(t->CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        QCOMPARE(t->TXTIE->text(), QString());
        QVERIFY(t->TXTIE->isEnabled());
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("1"));
        escolher(t->CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
        QVERIFY(!t->TXTIE->isEnabled());
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        // Going back from 2 to 1 must both remove the word ISENTO and unlock the box, or the
        // exemption would be saved for a taxpayer.
        escolher(t->CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        QCOMPARE(t->TXTIE->text(), QString());
        QVERIFY(t->TXTIE->isEnabled());
    }

    void especieDoAgente_data()
    {
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("classe");
        QTest::newRow("agency: a firm") << "IMOBILIARIA" << "PESSOA JURIDICA";
        QTest::newRow("self-employed broker: a person") << "CORRETOR AUTONOMO" << "PESSOA FISICA";
        QTest::newRow("property manager: a firm") << "ADMINISTRADORA DE IMOVEIS" << "PESSOA JURIDICA";
    }
    void especieDoAgente()
    {
        QFETCH(QString, especie);
        QFETCH(QString, classe);
        auto t = abrir(Tipo::AgenteEmpresa);
        escolher(t->CMBSEL, dadosDe(Tipo::AgenteEmpresa).inclusao);
        // A new agent starts as an agency, a firm.
        QCOMPARE(t->CMBESPECIE_RS->currentText(), QStringLiteral("IMOBILIARIA"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        // The name is set and the contact emptied before the species changes, so whatever the
        // contact box holds afterwards came from that change. For a person it is a copy of the
        // name, and for a firm it stays empty.
        t->TXTNOMECLIENTE->setText(QStringLiteral("JOSE CORRETOR"));
        t->TXTCONTATOPRINCIPAL->clear();
        escolher(t->CMBESPECIE_RS, especie);
        QCOMPARE(t->CMBCLASSE->currentText(), classe);
        QVERIFY(!t->CMBCLASSE->isEnabled());
        const bool pessoa = classe == u"PESSOA FISICA";
        QCOMPARE(t->MSKCPF->isHidden(), !pessoa);
        QCOMPARE(t->TXTRG->isHidden(), !pessoa);
        QCOMPARE(t->MSKCNPJ->isHidden(), pessoa);
        QCOMPARE(t->OPTIE->isHidden(), pessoa);
        QCOMPARE(t->LBLMCPFCNPJ->text(), pessoa ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:"));
        QCOMPARE(t->LBLMRGIE->text(), pessoa ? QStringLiteral("R.G.:") : QStringLiteral("I.E:"));
        QCOMPARE(t->CMBINDICADORIE->isEnabled(), !pessoa);
        // A person gets the code 2 without choosing, and the combo is locked. A firm starts with
        // no code and has to choose one itself.
        QCOMPARE(t->LBLCODIDIE, pessoa ? QStringLiteral("2") : QString());
        // A person is his own main contact.
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), pessoa ? QStringLiteral("JOSE CORRETOR") : QString());
        // The class's first box heads the tab order: the CPF, or a firm's indicator.
        QWidget *primeiro = t->nextInFocusChain();
        // The focus chain is a ring that leads back to the window, so the walk stops there, with
        // the counter as a second limit. Widgets that do not take Tab, or that pass their focus to
        // another, are skipped. Whether a box is hidden is not looked at, so the class's own box
        // must really come first in the chain. If nothing fits, the walk ends on the window and
        // the name comparison fails.
        for (int n = 0; primeiro && primeiro != t.get() && n < 100000; primeiro = primeiro->nextInFocusChain(), ++n)
            if ((primeiro->focusPolicy() & Qt::TabFocus) && !primeiro->focusProxy())
                break;
        QVERIFY(primeiro);
        QCOMPARE(primeiro->objectName(), pessoa ? QStringLiteral("MSKCPF") : QStringLiteral("CMBINDICADORIE"));
    }

    // A broker's species, then an agency's: the firm keeps no person's indicator,
    // and without one chosen none is stored.
    void agenteDePessoaAEmpresa()
    {
        auto t = abrir(Tipo::AgenteEmpresa);
        escolher(t->CMBSEL, dadosDe(Tipo::AgenteEmpresa).inclusao);
        escolher(t->CMBESPECIE_RS, QStringLiteral("CORRETOR AUTONOMO"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        // Choosing the person's species set the code 2 by itself. Returning to a firm must undo
        // it, in the combo and in LBLCODIDIE alike, because the code would otherwise be saved for
        // a firm that never chose an indicator.
        escolher(t->CMBESPECIE_RS, QStringLiteral("IMOBILIARIA"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        QCOMPARE(t->CMBINDICADORIE->currentIndex(), -1);
        QCOMPARE(t->LBLCODIDIE, QString());
        t->TXTNOMECLIENTE->setText(QStringLiteral("AGENCIA TROCADA"));
        t->TXTFANTASIA->setText(QStringLiteral("TROCADA"));
        t->MSKCNPJ->setText(QStringLiteral("11222333000181"));
        t->TXTIE->setText(QStringLiteral("ISENTO"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088929"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("7"));
        // Messages raised while the form was being filled are dropped, so the list compared below
        // belongs to the save alone.
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The comparison asks for NULL in the column, not a 2 left from the person and not an
        // empty text.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CLASSE, '|', IFNULL(indIEDest, 'NULL')) FROM SIS_RS_AGIMOBILIARIO "
                                      "WHERE RAZAO_SOCIAL = 'AGENCIA TROCADA'")),
                 QStringLiteral("J|NULL"));
    }

    // A firm agent changed in maintenance into a person: the firm's CNPJ and IE are
    // cleared, the person's CPF and RG stored, and the columns an update leaves alone
    // (class key, type, creation stamp, user, state) stay as stored.
    void agenteDeEmpresaAPessoaNaManutencao()
    {
        const Dados d = dadosDe(Tipo::AgenteEmpresa);
        guardarParte(d, 96, QStringLiteral("AGENCIA QUE VIRA PESSOA"), d.idtRS, QStringLiteral("'J'"),
                     QStringLiteral("11.222.333/0001-81"), QStringLiteral("110042490114"), QStringLiteral("1"));
        // The row gets a creation date, an hour and a user that a save today by user 7 could not
        // produce. If the update wrote any of them again, the values 2020-01-02, 08:09:10 and 3
        // expected at the end would be gone.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE ") + d.tabela
                + QStringLiteral(" SET DT_EM = '2020-01-02', HR_EM = '08:09:10', CUS = 3 WHERE CRS = 96;"));
        auto t = abrir(Tipo::AgenteEmpresa);
        mostrar(t.get(), d.manutencao, QStringLiteral("VIRA PESSOA"), QStringLiteral("96"));
        t->BtAlterar->click();
        // Changing the species in maintenance changes the class from J to F. The new documents are
        // typed afterwards, into the boxes that belong to the new class.
        escolher(t->CMBESPECIE_RS, QStringLiteral("CORRETOR AUTONOMO"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA FISICA"));
        t->MSKCPF->setText(QStringLiteral("12345678909"));
        t->TXTRG->setText(QStringLiteral("123456789"));
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // CNPJ and IE must become NULL in the row and not merely disappear from the screen. CPF
        // and RG are not wrapped in IFNULL: if one were NULL its field would drop out and the
        // comparison would fail all the same.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CLASSE, IFNULL(CNPJ, 'NULL'), IFNULL(IE, 'NULL'), CPF, RG, "
                                      "IDcRS, IDtRS, DT_EM, HR_EM, CUS, SIT_REG) FROM ")
                       + d.tabela + QStringLiteral(" WHERE CRS = 96")),
                 QStringLiteral("F|NULL|NULL|123.456.789-09|123456789|1|24|2020-01-02|08:09:10|3|E"));
    }

    // A new record after a shown one: neither the indicator's code it was not
    // given nor the label shown before is stored with it.
    void novaAposExibida()
    {
        // The stored row carries an indicator, an IE and a label, values that would show up in the
        // next record if the screen failed to drop them.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SEGURADORA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, ETIQUETA, "
                           "indIEDest, TELEFONE, FAX, SIT_REG) VALUES (60, 'MOSTRADA SEGUROS', 23, 1, 'J', "
                           "'44.556.677/0001-86', '110042490114', 'MOSTRADA', 9, '____-____', '____-____', 'E')"));
        auto t = abrir(Tipo::Seguradora);
        mostrar(t.get(), dadosDe(Tipo::Seguradora).consulta, QStringLiteral("MOSTRADA"), QStringLiteral("60"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("9"));
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
        QCOMPARE(t->LBLMRGIE->text(), QStringLiteral("I.ESTADUAL:"));
        QVERIFY(t->BtAlterar->isHidden());
        // Cancel and then the insert action is the path under test: the boxes must be emptied
        // between the shown record and the new one. The label, the postal key and the indicator
        // are checked before anything new is typed over them.
        t->BTCancel->click();
        escolher(t->CMBSEL, dadosDe(Tipo::Seguradora).inclusao);
        QCOMPARE(t->TXTETIQUETA->text(), QString());
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        t->TXTETIQUETA->setText(QStringLiteral("NOVA"));
        QCOMPARE(t->CMBINDICADORIE->currentIndex(), -1);
        t->TXTNOMECLIENTE->setText(QStringLiteral("NOVA SEGUROS"));
        t->TXTFANTASIA->setText(QStringLiteral("NOVA"));
        t->MSKCNPJ->setText(QStringLiteral("11222333000181"));
        t->TXTIE->setText(QStringLiteral("ISENTO"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088929"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("5"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The indicator was not chosen, so NULL is expected instead of the 9 of the record shown
        // before, and the label is the new one.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(IFNULL(indIEDest, 'NULL'), '|', ETIQUETA) FROM SIS_RS_SEGURADORA "
                                      "WHERE RAZAO_SOCIAL = 'NOVA SEGUROS'")),
                 QStringLiteral("NULL|NOVA"));
    }

    // A person shown, then a new agent: the person's CPF and RG are not kept for it.
    void novoAgenteAposPessoa()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_AGIMOBILIARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, CPF, RG, "
                           "TELEFONE, FAX, SIT_REG) VALUES (61, 'JOSE MOSTRADO', 24, 1, 2, 'F', '123.456.789-09', "
                           "'123456789', '____-____', '____-____', 'E')"));
        auto t = abrir(Tipo::AgentePessoa);
        mostrar(t.get(), dadosDe(Tipo::AgentePessoa).consulta, QStringLiteral("JOSE MOSTRADO"), QStringLiteral("61"));
        QCOMPARE(t->TXTRG->text(), QStringLiteral("123456789"));
        // The cancel leaves the shown person, and the insert action that follows must start with
        // empty documents, although the boxes had just been filled from the row.
        t->BTCancel->click();
        escolher(t->CMBSEL, dadosDe(Tipo::AgentePessoa).inclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // An empty masked box reads as its mask with underscores, not as an empty string, so the
        // two documents are compared with different values.
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->TXTRG->text(), QString());
    }

    // The checks stop at the first failure, in their order, on the tab of the field.
    void consistencias_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        // The tab on which the screen must stop: 0 holds the identity and document boxes, 1 the
        // address.
        QTest::addColumn<int>("aba");
        QTest::newRow("name") << int(Tipo::Seguradora) << "sem nome" << "É Obrigatório Informar o Nome do Cliente !" << 0;
        QTest::newRow("trade name") << int(Tipo::AgenteEmpresa) << "sem fantasia"
                                    << "É Obrigatório Informar o Nome do FANTASIA !" << 0;
        QTest::newRow("CNPJ") << int(Tipo::Seguradora) << "sem cnpj" << "POR FAVOR INFORMAR O CNPJ" << 0;
        QTest::newRow("IE") << int(Tipo::AgenteEmpresa) << "sem ie" << "POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"
                            << 0;
        QTest::newRow("CPF") << int(Tipo::AgentePessoa) << "sem cpf" << "POR FAVOR INFORMAR O CPF" << 0;
        QTest::newRow("RG") << int(Tipo::AgentePessoa) << "sem rg" << "POR FAVOR INFORMAR O NUMERO DO RG" << 0;
        QTest::newRow("postal code") << int(Tipo::AgentePessoa) << "sem cep" << "É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"
                                     << 1;
        // A complement kind other than S/COMPLEMENTO needs a text of its own. Choosing SALA and
        // leaving the box empty stops the save, and the message names the kind.
        QTest::newRow("complement of its kind") << int(Tipo::Seguradora) << "sem complemento"
                                                << "É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!" << 1;
    }
    void consistencias()
    {
        QFETCH(int, tipo);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(int, aba);
        const Tipo k = Tipo(tipo);
        auto t = abrir(k);
        preencher(t.get(), k);
        // The form is complete and valid at this point, and each case spoils one field, so the
        // message can come from that field alone. The case names must match the rows of
        // consistencias_data; a name that fits none would leave the form valid and let the save
        // pass.
        if (caso == u"sem nome")
            t->TXTNOMECLIENTE->clear();
        if (caso == u"sem fantasia")
            t->TXTFANTASIA->clear();
        // The masked boxes are emptied by writing the bare mask, the text they hold when nobody
        // has typed in them.
        if (caso == u"sem cnpj")
            t->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        if (caso == u"sem ie")
            t->TXTIE->clear();
        if (caso == u"sem cpf")
            t->MSKCPF->setText(QStringLiteral("___.___.___-__"));
        if (caso == u"sem rg")
            t->TXTRG->clear();
        if (caso == u"sem cep") {
            // The box keeps a full code here, yet the lookup finds no row and leaves LBLIDcep
            // empty, which is what the save objects to. The failed lookup gives its own message,
            // so the list is cleared before the save adds another.
            t->ENDERECO->MSKCEP->setText(QStringLiteral("99999999"));
            t->ENDERECO->definirImportacao(false);
            t->ENDERECO->MSKCEP_Enter();
            Servicos::atual().mensagens.limpar();
        }
        if (caso == u"sem complemento")
            escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // A refused save leaves the table empty and the screen in INCLUIR, so the typed data is
        // still there to be corrected.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + dadosDe(k).tabela), QStringLiteral("0"));
        QCOMPARE(t->TABGERAL->currentIndex(), aba);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
    }

    // A record deleted by another workstation between the pick and the save or
    // the delete: the user is told, nothing is written, the screen starts again.
    void excluidoPorOutro_data()
    {
        QTest::addColumn<bool>("exclusao");
        QTest::newRow("change") << false;
        QTest::newRow("delete") << true;
    }
    void excluidoPorOutro()
    {
        QFETCH(bool, exclusao);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_AGIMOBILIARIO (CRS, IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, FANTASIA, IDcep, "
                           "NUMERO, CCE, CLASSE, CPF, RG, TELEFONE, FAX, SIT_REG) VALUES (41, 1, 24, 2, 'OUTRO CORRETOR', "
                           "'OUTRO', 9291, '5', (SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'), 'F', "
                           "'123.456.789-09', '77', '____-____', '____-____', 'E')"));
        auto t = abrir(Tipo::AgentePessoa);
        mostrar(t.get(), dadosDe(Tipo::AgentePessoa).manutencao, QStringLiteral("OUTRO"), QStringLiteral("41"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("123.456.789-09"));
        QCOMPARE(t->TXTRG->text(), QStringLiteral("77"));
        QVERIFY(t->OPTIE->isHidden());
        {
            // A second connection plays the other workstation. The block closes it before the
            // screen goes on, and by then the party is already shown in SEL.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("UPDATE SIS_RS_AGIMOBILIARIO SET SIT_REG = 'X' WHERE CRS = 41"));
        }
        if (exclusao) {
            t->BtExcluir->click();
        } else {
            t->BtAlterar->click();
            t->TXTRG->setText(QStringLiteral("88"));
            t->BtSalvar->click();
        }
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        // The result "77X" holds both facts: the RG is still the stored 77 and not the typed 88,
        // and the X is the one the other connection wrote.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(RG, SIT_REG) FROM SIS_RS_AGIMOBILIARIO WHERE CRS = 41")),
                 QStringLiteral("77X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // Two workstations change the same live insurer: the later save wins whole,
    // the earlier one's columns included.
    void duasAlteracoes()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SEGURADORA (CRS, IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, FANTASIA, IDcep, NUMERO, "
                           "CCE, CLASSE, CNPJ, IE, TELEFONE, FAX, SIT_REG) VALUES (45, 1, 23, 1, 'DUPLA SEGUROS', 'DUPLA', "
                           "9291, '5', (SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'), 'J', "
                           "'11.222.333/0001-81', 'ISENTO', '____-____', '____-____', 'E')"));
        auto a = abrir(Tipo::Seguradora);
        auto b = abrir(Tipo::Seguradora);
        // Both screens load the row and enter ALTERAR before either of them saves, so each holds
        // the original values. If one had saved before the other loaded, there would be no
        // conflict to see.
        for (CadastroRazao *t : {a.get(), b.get()}) {
            mostrar(t, dadosDe(Tipo::Seguradora).manutencao, QStringLiteral("DUPLA"), QStringLiteral("45"));
            t->BtAlterar->click();
        }
        a->TXTFANTASIA->setText(QStringLiteral("PRIMEIRA"));
        a->TXTCONTATOPRINCIPAL->setText(QStringLiteral("ANA"));
        b->TXTFANTASIA->setText(QStringLiteral("SEGUNDA"));
        a->BtSalvar->click();
        b->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The second screen read an empty contact and writes it back, so the name saved by the
        // first is replaced by NULL along with the trade name. Neither user gets a message, and
        // the two changes are not merged.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(FANTASIA, '|', IFNULL(CONTATO_PRINCIPAL, 'NULL')) FROM "
                                      "SIS_RS_SEGURADORA WHERE CRS = 45")),
                 QStringLiteral("SEGUNDA|NULL"));
    }

    // A person shown, then a firm: the firm keeps none of the person's CPF and RG in
    // its hidden boxes, and the reverse leaves no CNPJ or IE under the person.
    void pessoaEEmpresaSeguidas()
    {
        // The person's row has the indicator 9 on purpose: a stored code must be shown as it is,
        // instead of the 2 that a newly typed person receives.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_AGIMOBILIARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, CPF, RG, CNPJ, "
                           "IE, indIEDest, SIT_REG) VALUES (74, 'PESSOA SEGUIDA', 24, 1, 2, 'F', '123.456.789-09', "
                           "'123456789', NULL, NULL, 9, 'E'), (75, 'EMPRESA SEGUIDA', 24, 1, 1, 'J', NULL, NULL, "
                           "'44.556.677/0001-86', '110042490114', 1, 'E')"));
        auto t = abrir(Tipo::AgenteEmpresa);
        const QString consulta = dadosDe(Tipo::AgenteEmpresa).consulta;
        mostrar(t.get(), consulta, QStringLiteral("PESSOA SEGUIDA"), QStringLiteral("74"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("123.456.789-09"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("9"));
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
        // The next party is picked with no cancel in between, so nothing but the display itself
        // can empty the boxes of the other class.
        mostrar(t.get(), consulta, QStringLiteral("EMPRESA SEGUIDA"), QStringLiteral("75"));
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("44.556.677/0001-86"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->TXTRG->text(), QString());
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("1"));
        // The person is shown a second time to try the opposite direction: the firm's CNPJ and IE
        // must go, and the person's own RG must return.
        mostrar(t.get(), consulta, QStringLiteral("PESSOA SEGUIDA"), QStringLiteral("74"));
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(t->TXTIE->text(), QString());
        QCOMPARE(t->TXTRG->text(), QStringLiteral("123456789"));
    }

    // A fax other than the phone shows in its own box, and a change saved without
    // touching either keeps both.
    void faxEFoneProprios()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SEGURADORA (CRS, IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, FANTASIA, IDcep, NUMERO, "
                           "CCE, CLASSE, CNPJ, IE, TELEFONE, FAX, SIT_REG) VALUES (46, 1, 23, 1, 'FAX SEGUROS', 'FAX', "
                           "9291, '5', (SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'), 'J', "
                           "'11.222.333/0001-81', 'ISENTO', '3333-4444', '5555-6666', 'E')"));
        auto t = abrir(Tipo::Seguradora);
        mostrar(t.get(), dadosDe(Tipo::Seguradora).manutencao, QStringLiteral("FAX SEGUROS"), QStringLiteral("46"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("3333-4444"));
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("5555-6666"));
        t->BtAlterar->click();
        // No box is edited between opening the change and saving, so the save writes back what the
        // display put there. If the display had copied the phone into the fax box, the stored
        // 5555-6666 would be lost here.
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(TELEFONE, '|', FAX) FROM SIS_RS_SEGURADORA WHERE CRS = 46")),
                 QStringLiteral("3333-4444|5555-6666"));
    }

    // An agency that is exempt shows its exemption; one with a number after it shows the number.
    void ieDoAgente()
    {
        // The two firms differ in the IE, one with the word ISENTO and one with a number, and in
        // the species: code 3 must be shown as ADMINISTRADORA DE IMOVEIS in the combo and in the
        // grid.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_AGIMOBILIARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, CNPJ, IE, "
                           "SIT_REG) VALUES (71, 'ISENTA IMOVEIS', 24, 1, 1, 'J', '44.556.677/0001-86', 'ISENTO', 'E'), "
                           "(72, 'NUMERADA IMOVEIS', 24, 1, 3, 'J', '44.556.677/0001-86', '110042490114', 'E')"));
        auto t = abrir(Tipo::AgenteEmpresa);
        mostrar(t.get(), dadosDe(Tipo::AgenteEmpresa).consulta, QStringLiteral("ISENTA"), QStringLiteral("71"));
        QVERIFY(t->OPTISENTO->isChecked());
        QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
        // In "SEL" the whole frame is locked; the box's own state is what "&Alterar" frees.
        QVERIFY(!t->TXTIE->isEnabledTo(t->FRACLIENTE));
        // The rows have no indicator stored, and the exemption in the IE does not make the screen
        // choose one.
        QCOMPARE(t->CMBINDICADORIE->currentText(), QString());
        mostrar(t.get(), dadosDe(Tipo::AgenteEmpresa).consulta, QStringLiteral("NUMERADA"), QStringLiteral("72"));
        QVERIFY(t->OPTIE->isChecked());
        QCOMPARE(t->TXTIE->text(), QStringLiteral("110042490114"));
        QVERIFY(t->TXTIE->isEnabledTo(t->FRACLIENTE));
        QCOMPARE(t->CMBESPECIE_RS->currentText(), QStringLiteral("ADMINISTRADORA DE IMOVEIS"));
        QCOMPARE(t->GRIDDADOS->texto(1, 3), QStringLiteral("ADMINISTRADORA DE IMOVEIS"));
    }

    // Only the stored value decides the IE option and box: a number shown before an
    // exempt firm, or an exempt firm shown after another, leaves no open box.
    void ieDoAgenteEmOutraOrdem()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_AGIMOBILIARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, CNPJ, IE, "
                           "SIT_REG) VALUES (71, 'ISENTA IMOVEIS', 24, 1, 1, 'J', '44.556.677/0001-86', 'ISENTO', 'E'), "
                           "(72, 'NUMERADA IMOVEIS', 24, 1, 3, 'J', '44.556.677/0001-86', '110042490114', 'E'), "
                           "(73, 'OUTRA ISENTA', 24, 1, 1, 'J', '44.556.677/0001-86', 'ISENTO', 'E')"));
        auto t = abrir(Tipo::AgenteEmpresa);
        const QString consulta = dadosDe(Tipo::AgenteEmpresa).consulta;
        mostrar(t.get(), consulta, QStringLiteral("NUMERADA"), QStringLiteral("72"));
        QVERIFY(t->OPTIE->isChecked());
        QVERIFY(t->TXTIE->isEnabledTo(t->FRACLIENTE));
        // The first firm follows a record with a number, the second follows another exempt one, so
        // the box must close in both orders.
        for (const auto &[nome, crs] : {std::pair{QStringLiteral("ISENTA"), QStringLiteral("71")},
                                        std::pair{QStringLiteral("OUTRA"), QStringLiteral("73")}}) {
            mostrar(t.get(), consulta, nome, crs);
            QVERIFY(t->OPTISENTO->isChecked());
            QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
            // The code is printed on failure to tell which turn of the loop left the box open.
            QVERIFY2(!t->TXTIE->isEnabledTo(t->FRACLIENTE), qPrintable(crs));
        }
    }

    // The criteria of each screen, each equal to the whole value; "%" matches any run.
    void pesquisa_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("valor");
        // The codes expected in the grid, joined by commas in the order listed. A single code
        // therefore also states that nothing else was found.
        QTest::addColumn<QString>("achados");
        QTest::newRow("code as a number") << int(Tipo::Seguradora) << "CODIGO" << "81" << "81";
        QTest::newRow("street") << int(Tipo::Seguradora) << "ENDEREÇO_RUA" << "DAS APOLICES" << "81";
        // The deleted row 83 has the number 22 as well, so finding 82 alone shows that rows in
        // state X are left out.
        QTest::newRow("number") << int(Tipo::AgenteEmpresa) << "ENDEREÇO_NR" << "22" << "82";
        // The party 82 has "SALA 33", which a search by fragment would also return.
        QTest::newRow("complement") << int(Tipo::AgenteEmpresa) << "ENDEREÇO_COMPL" << "SALA 3" << "81";
        QTest::newRow("identity card") << int(Tipo::AgentePessoa) << "RG" << "998877" << "82";
        // An empty criterion stands for the ordinary search by name. "PRI%A" fits "PRIMEIRA
        // LINHA", and it would fit "PRIMEIRA APAGADA" too if that row were not deleted.
        QTest::newRow("name with a wildcard") << int(Tipo::Seguradora) << "" << "PRI%A" << "81";
    }
    void pesquisa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, criterio);
        // Inside this slot the name hides the database helper valor(), which cannot be called here
        // without its namespace.
        QFETCH(QString, valor);
        QFETCH(QString, achados);
        const Tipo k = Tipo(tipo);
        const QString tabela = dadosDe(k).tabela;
        const bool agente = k != Tipo::Seguradora;
        // Rows 81 and 82 differ in every searched column. Row 83 is deleted and shares the street
        // and complement of 81 and the number and RG of 82, so a criterion that overlooked the
        // state would list one code too many. The RG column is added to the statement for the
        // agent alone.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, IDeRS, IDcep, NUMERO, "
                                                                     "COMPLEMENTO")
                + (agente ? QStringLiteral(", RG") : QString())
                + QStringLiteral(", SIT_REG) VALUES (81, 'PRIMEIRA LINHA', ") + dadosDe(k).idtRS
                + QStringLiteral(", 1, 9291, '11', 'SALA 3'") + (agente ? QStringLiteral(", '112233'") : QString())
                + QStringLiteral(", 'E'), (82, 'SEGUNDA LINHA', ") + dadosDe(k).idtRS
                + QStringLiteral(", 2, 9292, '22', 'SALA 33'") + (agente ? QStringLiteral(", '998877'") : QString())
                + QStringLiteral(", 'E'), (83, 'PRIMEIRA APAGADA', ") + dadosDe(k).idtRS
                + QStringLiteral(", 1, 9291, '22', 'SALA 3'") + (agente ? QStringLiteral(", '998877'") : QString())
                + QStringLiteral(", 'X')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, dadosDe(k).consulta);
        if (criterio.isEmpty()) {
            t->TXTPESQUISA->setText(valor);
            t->PESQUISA->pesquisar();
        } else {
            escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
            QStringList criterios;
            for (int i = 0; i < t->CMBSELPESQUISA->count(); ++i)
                criterios << t->CMBSELPESQUISA->itemText(i);
            // The whole list is compared, order included, and the agent's RG comes last. A
            // criterion added to a screen has to be added here in its position.
            QStringList esperados{QStringLiteral("CEP"),          QStringLiteral("CNPJ"),
                                  QStringLiteral("CODIGO"),       QStringLiteral("ENDEREÇO_RUA"),
                                  QStringLiteral("ENDEREÇO_NR"),  QStringLiteral("ENDEREÇO_COMPL"),
                                  QStringLiteral("FONE"),         QStringLiteral("INSCR.ESTADUAL")};
            if (agente)
                esperados << QStringLiteral("RG");
            QCOMPARE(criterios, esperados);
            escolher(t->CMBSELPESQUISA, criterio);
            t->TXTOPCAO->setText(valor);
            t->BTPESQUISAR->click();
        }
        // One wait serves both branches, the direct search by name and the one started with the
        // button.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList codigos;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            codigos << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(codigos.join(u','), achados);
        // Column 2 of the grid names the type of party, and it depends on the screen, not on the
        // species stored in the row.
        QCOMPARE(t->GRIDDADOS->texto(1, 2), agente ? QStringLiteral("AGENTE IMOBILIARIO") : QStringLiteral("SEGURADORA"));
    }

    // The search button still shown from another criterion, with a postal code
    // typed but not looked up: the click looks the typed code up and searches by
    // it; a code not registered says so, lists nothing and keeps the button.
    void cepDigitadoSemEnter_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("insurer, registered") << int(Tipo::Seguradora) << "04088930" << QStringList{"82"};
        QTest::newRow("insurer, not registered") << int(Tipo::Seguradora) << "99999999" << QStringList{};
        QTest::newRow("agent, registered") << int(Tipo::AgenteEmpresa) << "04088930" << QStringList{"82"};
    }
    void cepDigitadoSemEnter()
    {
        QFETCH(int, tipo);
        QFETCH(QString, cep);
        QFETCH(QStringList, codigos);
        const Tipo k = Tipo(tipo);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + dadosDe(k).tabela
                + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, IDeRS, IDcep, SIT_REG) VALUES (81, 'PRIMEIRA LINHA', ")
                + dadosDe(k).idtRS + QStringLiteral(", 1, 9291, 'E'), (82, 'SEGUNDA LINHA', ") + dadosDe(k).idtRS
                + QStringLiteral(", 2, 9292, 'E')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, dadosDe(k).consulta);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("81"));
        // Enter in the code box is what makes the search button appear. The test needs it in view
        // before the criterion changes to the postal code.
        QTest::keyClick(t->TXTOPCAO, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        escolher(t->CMBSELPESQUISA, QStringLiteral("CEP"));
        t->MSKCEP_PESQUISA->setText(cep);
        QCOMPARE(t->MSKCEP_PESQUISA->vazia(), false);
        // No Enter was pressed in the postal box, so no key has been resolved: the code is typed
        // and LBLCODPESQUISA is still empty. The click has to do the lookup itself.
        QVERIFY(t->LBLCODPESQUISA.isEmpty());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList achados;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            achados << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(achados, codigos);
        // The button goes away after a search that could run and stays when the code is not
        // registered, so the user can correct the code and click again. With 04088930 the key 9292
        // is found and party 82 is listed; with 99999999 the list is empty and the one message is
        // the expected one.
        QCOMPARE(t->BTPESQUISAR->isHidden(), !codigos.isEmpty());
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 codigos.isEmpty() ? QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")}
                                   : QStringList{});
    }

    // A phone or fax another party of the register holds (a deleted one too) is
    // advice only; the record being changed does not count.
    void numeroRepetido()
    {
        // The party that holds both numbers is deleted, to show that the advice looks at rows in
        // state X as well.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SEGURADORA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, TELEFONE, FAX, "
                           "SIT_REG) VALUES (31, 'FONE SEGUROS', 23, 1, 'J', '3333-4444', '5555-6666', 'X')"));
        auto t = abrir(Tipo::Seguradora);
        preencher(t.get(), Tipo::Seguradora);
        // The argument selects the box: false checks the phone and true the fax. The handler is
        // called directly instead of moving the focus, and the two messages are worded
        // differently.
        t->numeroLostFocus(false);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        t->MSKFAX->setText(QStringLiteral("55556666"));
        t->numeroLostFocus(true);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA SEGURADORA"));
        // The advice given so far is dropped, and the save must then add nothing, which shows that
        // a repeated number does not block it. The count of 2 is the old row and the new one, with
        // 55556666 stored in its masked form.
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SEGURADORA WHERE FAX = '5555-6666'")),
                 QStringLiteral("2"));
    }

    // The lists of a shown party, and read again when their screens close; the
    // screens get the party's code, type and name.
    void listas()
    {
        // The second contact has the same party code, 91, but the type 24. Party codes are
        // numbered per register, so the lists must filter by code and type together, or this
        // contact would appear under the insurer.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SEGURADORA (CRS, RAZAO_SOCIAL, IDtRS, CLASSE, SIT_REG) VALUES "
                           "(91, 'SEGURADORA LISTAS', 23, 'J', 'E');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) VALUES "
                           "('ANA', 91, 23, 2, 2, 'E'), ('DE OUTRO TIPO', 91, 24, 2, 2, 'E');"
                           "INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES "
                           "(91, 23, 1, 'ANA@SEGURO.COM', 'E')"));
        auto t = abrir(Tipo::Seguradora);
        mostrar(t.get(), dadosDe(Tipo::Seguradora).manutencao, QStringLiteral("LISTAS"), QStringLiteral("91"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA"));
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        QCOMPARE(t->GRIDCOM->linhasDados(), 1);
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        t->BtAlterar->click();
        // A phone saved while the phone screen is open shows when it closes.
        Servicos::atual().navegador.aoAbrir([](QDialog *) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, DDD, FONE, SIT_REG) VALUES "
                                      "(91, 23, 1, '11', '3333-4444', 'E')"));
            return 0;
        });
        t->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        QCOMPARE(fones->LBLCRS, QStringLiteral("91"));
        QCOMPARE(fones->LBLIDtRS, QStringLiteral("23"));
        // ultima turned off the deletion on close, so the test has to delete the second screen
        // itself.
        delete fones;
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        QCOMPARE(t->GRIDFONE->texto(1, 4), QStringLiteral("3333-4444"));
        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("91"));
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("SEGURADORA LISTAS"));
        QCOMPARE(contato->windowTitle(), QStringLiteral("CONTATOS-SEGURADORA"));
        delete contato;
    }

    // A code looked up by Enter shows its address chain; the complement kind picked
    // shows or hides the complement box, which keeps its text, and carries the kind's
    // code. A code then not found, or an empty box, is told and leaves no postal
    // row chosen, the address shown before staying as it was.
    void enderecoPeloCep_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("insurer") << int(Tipo::Seguradora);
        QTest::newRow("agent") << int(Tipo::AgenteEmpresa);
    }
    void enderecoPeloCep()
    {
        QFETCH(int, tipo);
        const Tipo k = Tipo(tipo);
        auto t = abrir(k);
        escolher(t->CMBSEL, dadosDe(k).inclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        partes::BlocoEndereco *e = t->ENDERECO;
        // Before a lookup the address tab shows its guidance frame instead of the address. The two
        // frames change places once a code is found.
        QVERIFY(!e->FRAENDERECO_PRINCIPAL_AJUDA->isHidden());
        QVERIFY(e->FRAENDERECO_PRINCIPAL_CAD->isHidden());
        e->MSKCEP->setText(QStringLiteral("04088929"));
        e->MSKCEP_Enter();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(e->LBLIDcep, QStringLiteral("9291"));
        QCOMPARE(e->MSKCEP->text(), QStringLiteral("04088-929"));
        // The stored street is "DAS APOLICES" without its kind, and the city holds the state as
        // the number 35. The lookup has to supply the RUA in front and the letters SP, so this
        // comparison covers the joined tables and not only the postal row.
        QCOMPARE((QStringList{e->LBLENDERECO->text(), e->LBLBAIRRO->text(), e->LBLREGIAOCIDADE->text(),
                              e->LBLCIDADE->text(), e->LBLCMUN->text(), e->LBLUF->text(), e->LBLCUF}),
                 (QStringList{QStringLiteral("RUA DAS APOLICES"), QStringLiteral("BAIRRO SEGURO"),
                              QStringLiteral("ZONA SEGUROS"), QStringLiteral("SAO PAULO"), QStringLiteral("3550308"),
                              QStringLiteral("SP"), QStringLiteral("35")}));
        QVERIFY(e->FRAENDERECO_PRINCIPAL_AJUDA->isHidden());
        QVERIFY(!e->FRAENDERECO_PRINCIPAL_CAD->isHidden());
        QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("S/COMPLEMENTO"));
        QCOMPARE(e->LBLCCE, cce());
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());

        // Choosing a kind must change both the box and LBLCCE, the code that is saved. The text is
        // then carried through a change to S/COMPLEMENTO and back: hiding the box does not empty
        // it.
        const QString sala = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'SALA'"));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        QVERIFY(!e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->LBLCCE, sala);
        e->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("12"));
        QCOMPARE(e->LBLCCE, cce());
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        QVERIFY(!e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("12"));

        const QString naoLocalizado = QStringLiteral(
            "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O "
            "CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !");
        // An unregistered code and an empty box take the same path and give the same message.
        // Clearing LBLIDcep is the part that matters, because the old street stays in view and a
        // save relying on the labels would keep the wrong postal row.
        for (const QString &cep : {QStringLiteral("99999999"), QString()}) {
            Servicos::atual().mensagens.limpar();
            e->MSKCEP->setText(cep);
            e->MSKCEP_Enter();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{naoLocalizado});
            QCOMPARE(e->LBLIDcep, QString());
            QCOMPARE(e->LBLENDERECO->text(), QStringLiteral("RUA DAS APOLICES"));
            QVERIFY(!e->FRAENDERECO_PRINCIPAL_CAD->isHidden());
        }
        QCOMPARE(e->MSKCEP->text(), QStringLiteral("_____-___"));
    }

    // The contacts of the party shown, live and of its own type, with the last one
    // current and counted; a contact without phone, mobile, e-mail, type, job or
    // dates shows those cells empty. The next party shown without contacts keeps
    // none of them: the headings alone and no count.
    void contatosDaParteMostrada_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("insurer") << int(Tipo::Seguradora);
        QTest::newRow("agent") << int(Tipo::AgenteEmpresa);
    }
    void contatosDaParteMostrada()
    {
        QFETCH(int, tipo);
        const Tipo k = Tipo(tipo);
        const Dados d = dadosDe(k);
        // Five contacts under party 95 cover the cases: one complete, one with every optional
        // column NULL, one in between, one deleted, and one with the other screen's type. Three of
        // them must be listed. Party 96 has none.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + d.tabela
                + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES (95, 'CONTATOS TRES', ")
                + d.idtRS + QStringLiteral(", 1, 'J', 'E'), (96, 'CONTATOS NENHUM', ") + d.idtRS
                + QStringLiteral(", 1, 'J', 'E');"
                                 "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, "
                                 "CELULAR, EMAIL, DT_UCTO, DT_NIVER, DT_EM, SIT_REG) VALUES "
                                 "(9501, 'ANA', 95, ")
                + d.idtRS
                + QStringLiteral(", 2, 2, '33334444', '999998888', 'ANA@X.COM', '2024-02-03', '1980-03-05', "
                                 "'2020-01-02', 'E'), (9502, 'BETO', 95, ")
                + d.idtRS + QStringLiteral(", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), (9503, 'CARLA', 95, ")
                + d.idtRS + QStringLiteral(", 2, 2, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), (9504, 'APAGADO', 95, ")
                + d.idtRS + QStringLiteral(", 2, 2, NULL, NULL, NULL, NULL, NULL, NULL, 'X'), (9505, 'DE OUTRO TIPO', 95, ")
                + (k == Tipo::Seguradora ? QStringLiteral("24") : QStringLiteral("23"))
                + QStringLiteral(", 2, 2, NULL, NULL, NULL, NULL, NULL, NULL, 'E');"));
        auto t = abrir(k);
        mostrar(t.get(), d.consulta, QStringLiteral("CONTATOS TRES"), QStringLiteral("95"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 3);
        QStringList nomes;
        for (int r = 1; r <= 3; ++r)
            nomes << t->GRIDCONTATO->texto(r, 1);
        QCOMPARE(nomes, (QStringList{QStringLiteral("ANA"), QStringLiteral("BETO"), QStringLiteral("CARLA")}));
        // Filling the grid leaves the last row current, which also agrees with the count shown in
        // the label.
        QCOMPARE(t->GRIDCONTATO->linhaAtual(), 3);
        QVERIFY(!t->LBLITGCONTATO->isHidden());
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("3 ITENS SELECIONADOS"));
        QStringList ana, beto;
        for (int c = 0; c < 10; ++c) {
            ana << t->GRIDCONTATO->texto(1, c);
            beto << t->GRIDCONTATO->texto(2, c);
        }
        QCOMPARE(ana.mid(0, 5), (QStringList{QStringLiteral("9501"), QStringLiteral("ANA"), QStringLiteral("33334444"),
                                             QStringLiteral("999998888"), QStringLiteral("ANA@X.COM")}));
        // The type and the job are names read from lists that this test does not store, so they
        // are required to be present without fixing their text.
        QVERIFY(!ana.at(5).isEmpty());
        QVERIFY(!ana.at(6).isEmpty());
        // The grid's order of dates differs from the INSERT: birthday, last contact, creation. The
        // stored 1980-03-05 must appear as 05/03/1980, day first.
        QCOMPARE(ana.mid(7), (QStringList{QStringLiteral("05/03/1980"), QStringLiteral("03/02/2024"),
                                          QStringLiteral("02/01/2020")}));
        QCOMPARE(beto, (QStringList{QStringLiteral("9502"), QStringLiteral("BETO"), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString()}));

        // The party without contacts is shown on the same screen, so rows or a count left from the
        // previous one would be seen. The headings stay and the count label is hidden.
        t->BTCancel->click();
        mostrar(t.get(), d.consulta, QStringLiteral("CONTATOS NENHUM"), QStringLiteral("96"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        QCOMPARE(t->GRIDCONTATO->texto(0, 1), QStringLiteral("NOME DO CONTATO"));
        QVERIFY(!t->GRIDCONTATO->isHidden());
        QVERIFY(t->LBLITGCONTATO->isHidden());
    }

    // The phones by number, not by area code, and the channels, each list of the
    // party's own type and live rows only, counted and ending on its last line; the
    // edited, unsaved name goes to the phone screen.
    void fonesEComunicacoes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("insurer") << int(Tipo::Seguradora);
        QTest::newRow("agent") << int(Tipo::AgenteEmpresa);
    }
    void fonesEComunicacoes()
    {
        QFETCH(int, tipo);
        const auto k = static_cast<Tipo>(tipo);
        const Dados d = dadosDe(k);
        const QString outro = d.idtRS == u"23" ? QStringLiteral("24") : QStringLiteral("23");
        guardarParte(d, 94, QStringLiteral("PARTE DOS FONES"), d.idtRS, QStringLiteral("'J'"),
                     QStringLiteral("11.222.333/0001-81"), QStringLiteral("ISENTO"), QStringLiteral("9"));
        // Each list gets two live rows of the party's own type and one of the other type, and the
        // phones also get a deleted one. The code 9999 stands for a kind or operator with no name
        // to show, and its cell must come out empty while the row is still listed.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, SIT_REG) "
                           "VALUES (94, %1, 1, 9999, '11', '3333.4444', 'PRIMEIRO', 'E'),"
                           "(94, %1, NULL, NULL, '21', '2222.5555', NULL, 'E'),"
                           "(94, %1, 1, 1, '11', '1111.0000', NULL, 'X'),"
                           "(94, %2, 1, 1, '11', '0000.1111', NULL, 'E');"
                           "INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES "
                           "(94, %1, 1, 'B@PARTE.COM', 'E'), (94, %1, 9999, 'A@PARTE.COM', 'E'),"
                           "(94, %2, 1, '0@OUTRO.COM', 'E');")
                .arg(d.idtRS, outro));
        auto t = abrir(k);
        mostrar(t.get(), d.manutencao, QStringLiteral("FONES"), QStringLiteral("94"));
        QCOMPARE(t->GRIDFONE->colunas(), 6);
        QCOMPARE(t->GRIDFONE->linhasDados(), 2);
        // The row with 2222.5555 comes first although its area code 21 is greater than 11, so the
        // order is by number. The first cell is compared with itself because the database
        // generates that key; the other five are fixed.
        QCOMPARE(t->GRIDFONE->textosLinha(1), (QStringList{t->GRIDFONE->texto(1, 0), QString(), QString(),
                                                           QStringLiteral("21"), QStringLiteral("2222.5555"),
                                                           QString()}));
        QCOMPARE(t->GRIDFONE->texto(2, 3), QStringLiteral("11"));
        QCOMPARE(t->GRIDFONE->texto(2, 2), QString());
        QCOMPARE(t->GRIDFONE->texto(2, 5), QStringLiteral("PRIMEIRO"));
        QCOMPARE(t->LBLITGFONE->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        QCOMPARE(t->GRIDFONE->linhaAtual(), 2);
        QCOMPARE(t->GRIDCOM->colunas(), 4);
        QCOMPARE(t->GRIDCOM->linhasDados(), 2);
        QCOMPARE(t->GRIDCOM->texto(1, 2), QStringLiteral("A@PARTE.COM"));
        QCOMPARE(t->GRIDCOM->texto(1, 1), QString());
        QCOMPARE(t->GRIDCOM->linhaAtual(), 2);
        QCOMPARE(t->LBLITGMEIOS->text(), QStringLiteral("2 ITENS SELECIONADOS"));

        t->BtAlterar->click();
        // The phone screen must receive the name from the box and not from the table, where the
        // old one is still stored.
        t->TXTNOMECLIENTE->setText(QStringLiteral("NOME AINDA NAO GRAVADO"));
        t->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        QCOMPARE(fones->LBLCRS, QStringLiteral("94"));
        QCOMPARE(fones->LBLIDtRS, d.idtRS);
        QCOMPARE(fones->LBLRAZAOSOCIAL->text(), QStringLiteral("NOME AINDA NAO GRAVADO"));
        delete fones;
    }

    // A row whose stored type is not the screen's (none, or another) is shown with
    // the screen's own type: its lists are those of that type, and its change passes.
    void tipoDaTelaNaExibicao_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("insurer, no type") << int(Tipo::Seguradora) << "NULL";
        QTest::newRow("agent, another type") << int(Tipo::AgenteEmpresa) << "77";
    }
    void tipoDaTelaNaExibicao()
    {
        QFETCH(int, tipo);
        QFETCH(QString, guardado);
        const auto k = static_cast<Tipo>(tipo);
        const Dados d = dadosDe(k);
        // The type goes in bare, so the row really holds NULL or 77. The channel below is stored
        // under the screen's own type and can be listed only if the display ignores what the row
        // says.
        guardarParte(d, 93, QStringLiteral("TIPO GUARDADO"), guardado, QStringLiteral("'J'"),
                     QStringLiteral("11.222.333/0001-81"), QStringLiteral("ISENTO"), QStringLiteral("9"));
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES (93, ")
                + d.idtRS + QStringLiteral(", 1, 'TIPO@GUARDADO.COM', 'E')"));
        auto t = abrir(k);
        mostrar(t.get(), d.manutencao, QStringLiteral("GUARDADO"), QStringLiteral("93"));
        QCOMPARE(t->LBLIDtRS, d.idtRS);
        QCOMPARE(t->GRIDCOM->linhasDados(), 1);
        t->BtAlterar->click();
        t->TXTNOMECLIENTE->setText(QStringLiteral("TIPO MUDADO"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The update does not repair the stored type: the row ends as "TIPO MUDADO|NULL" or "TIPO
        // MUDADO|77", although the screen worked with 23 or 24 throughout.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(RAZAO_SOCIAL, '|', IFNULL(IDtRS, 'NULL')) FROM ") + d.tabela
                       + QStringLiteral(" WHERE CRS = 93")),
                 QStringLiteral("TIPO MUDADO|") + guardado);
    }

    // A person shown after a company starts exempt: a stored indicator code that
    // names no choice keeps "2-CONTRIBUINTE ISENTO DO ICMS" in the list, not the
    // company's.
    void indicadorDaPessoaExibida()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_AGIMOBILIARIO (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, "
                           "indIEDest, CPF, TELEFONE, FAX, SIT_REG) VALUES "
                           "(94, 1, 24, 'FIRMA INDICADOR', 'J', '11.222.333/0001-81', '123', 1, NULL, '____-____', "
                           "'____-____', 'E'), "
                           "(95, 1, 24, 'PESSOA INDICADOR', 'F', NULL, NULL, 5, '123.456.789-09', '____-____', "
                           "'____-____', 'E')"));
        auto t = abrir(Tipo::AgenteEmpresa);
        const Dados d = dadosDe(Tipo::AgenteEmpresa);
        mostrar(t.get(), d.consulta, QStringLiteral("FIRMA INDICADOR"), QStringLiteral("94"));
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        t->BTCancel->click();
        mostrar(t.get(), d.consulta, QStringLiteral("PESSOA INDICADOR"), QStringLiteral("95"));
        // The combo and the label part ways here: the code 5 names no choice, so the list falls
        // back to the person's exemption, while LBLCODIDIE keeps the stored 5. Reading the combo
        // alone would hide what the record holds.
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("5"));
    }

    // The display also writes the stored CNPJ and IE into the boxes of a party
    // with no class (or an unknown one): the screen then shows a company, whose
    // change saves the boxes. A company shown before must not lend it its documents.
    void documentosProprios_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("classe");
        QTest::newRow("insurer, no class") << int(Tipo::Seguradora) << "NULL";
        QTest::newRow("insurer, unknown class") << int(Tipo::Seguradora) << "'X'";
        QTest::newRow("agent, no class") << int(Tipo::AgenteEmpresa) << "NULL";
        QTest::newRow("agent, unknown class") << int(Tipo::AgenteEmpresa) << "'X'";
    }
    void documentosProprios()
    {
        QFETCH(int, tipo);
        QFETCH(QString, classe);
        const auto k = static_cast<Tipo>(tipo);
        const Dados d = dadosDe(k);
        // The first party has other documents and a known class. It fills the boxes, so if the
        // second display skipped them for lack of a class, the save below would write the first
        // party's CNPJ and IE into the second.
        guardarParte(d, 94, QStringLiteral("PRIMEIRA EMPRESA"), d.idtRS, QStringLiteral("'J'"),
                     QStringLiteral("11.222.333/0001-81"), QStringLiteral("110042490114"), QStringLiteral("1"));
        guardarParte(d, 95, QStringLiteral("SEGUNDA PARTE"), d.idtRS, classe, QStringLiteral("45.997.418/0001-53"),
                     QStringLiteral("123456785004"), QStringLiteral("1"));
        auto t = abrir(k);
        mostrar(t.get(), d.manutencao, QStringLiteral("PRIMEIRA"), QStringLiteral("94"));
        // The second party follows directly, with no cancel that would empty the boxes on the way.
        mostrar(t.get(), d.manutencao, QStringLiteral("SEGUNDA"), QStringLiteral("95"));
        t->BtAlterar->click();
        t->TXTNOMECLIENTE->setText(QStringLiteral("SEGUNDA MUDADA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', RAZAO_SOCIAL, CNPJ, IE) FROM ") + d.tabela
                       + QStringLiteral(" WHERE CRS = 95")),
                 QStringLiteral("SEGUNDA MUDADA|45.997.418/0001-53|123456785004"));
    }

    // The species code comes from the species list: a listed species without a
    // name keeps its code (a change saves it again), a code the list lacks shows none.
    void especieSemNome_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("especies");
        QTest::newRow("insurer") << int(Tipo::Seguradora) << "SIS_RS_SEGURADORA_ESPECIE";
        QTest::newRow("real-estate agent") << int(Tipo::AgenteEmpresa) << "SIS_RS_AGIMOBILIARIO_ESPECIE";
    }
    void especieSemNome()
    {
        QFETCH(int, tipo);
        QFETCH(QString, especies);
        const auto k = static_cast<Tipo>(tipo);
        const Dados d = dadosDe(k);
        guardarParte(d, 96, QStringLiteral("ESPECIE SEM NOME"), d.idtRS, QStringLiteral("'J'"),
                     QStringLiteral("11.222.333/0001-81"), QStringLiteral("ISENTO"), QStringLiteral("9"));
        guardarParte(d, 97, QStringLiteral("ESPECIE FORA DA LISTA"), d.idtRS, QStringLiteral("'J'"),
                     QStringLiteral("45.997.418/0001-53"), QStringLiteral("ISENTO"), QStringLiteral("9"));
        // The update gives each party a species equal to its own code: 96 is then in the species
        // list without a name, and 97 is not in the list at all.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + especies + QStringLiteral(" (IDeRS, ESPECIE_RS, SIT_REG) VALUES (96, NULL, 'E');"
                                                                      "UPDATE ") + d.tabela
                + QStringLiteral(" SET IDeRS = CRS WHERE CRS IN (96, 97);"));
        auto t = abrir(k);
        mostrar(t.get(), d.consulta, QStringLiteral("ESPECIE SEM NOME"), QStringLiteral("96"));
        // The results are kept in variables and compared only after the added species has been
        // deleted. A failed comparison returns at once, and since init does not empty the species
        // tables, the row would otherwise remain for the tests that follow.
        const QString semNome = t->LBLIDeRS;
        const QString textoSemNome = t->CMBESPECIE_RS->currentText();
        t->BTCancel->click();
        mostrar(t.get(), d.consulta, QStringLiteral("ESPECIE FORA DA LISTA"), QStringLiteral("97"));
        const QString fora = t->LBLIDeRS;
        const QString textoFora = t->CMBESPECIE_RS->currentText();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ") + especies + QStringLiteral(" WHERE IDeRS = 96"));
        QCOMPARE(semNome, QStringLiteral("96"));
        QCOMPARE(textoSemNome, QString());
        QCOMPARE(fora, QString());
        QCOMPARE(textoFora, QString());
    }

    // The postal-code screen opened by "CEP" hands the code chosen there back
    // into the registry's address, as it does for the other registries.
    // Enter in a criterion box shows "&Pesquisar" inside the box's guard: after a
    // failure the screen runs it no more.
    void enterDosCriterios_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("insurer code") << int(Tipo::Seguradora) << "CODIGO" << "TXTOPCAO";
        QTest::newRow("insurer CNPJ") << int(Tipo::Seguradora) << "CNPJ" << "MSKCNPJ_PESQUISA";
        QTest::newRow("insurer phone") << int(Tipo::Seguradora) << "FONE" << "MSKFONE_PESQUISA";
        QTest::newRow("agent identity card") << int(Tipo::AgentePessoa) << "RG" << "TXTOPCAO";
        QTest::newRow("agent CNPJ") << int(Tipo::AgenteEmpresa) << "CNPJ" << "MSKCNPJ_PESQUISA";
    }
    void enterDosCriterios()
    {
        QFETCH(int, tipo);
        QFETCH(QString, criterio);
        QFETCH(QString, caixa);
        const auto k = static_cast<Tipo>(tipo);
        auto t = abrir(k);
        escolher(t->CMBSEL, dadosDe(k).consulta);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, criterio);
        // The box is found by its object name, so one body serves the plain and the masked boxes.
        // isVisibleTo asks whether the box would show if the window did, which is needed because
        // the window is not opened here.
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box && box->isVisibleTo(t.get()));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));

        t->BTPESQUISAR->hide();
        // The guard catches the thrown failure and marks the program as ended in the shared
        // services. From then on, Enter must not bring back the button hidden just above.
        t->guardar(QStringLiteral("T-TESTE"), QStringLiteral("TESTE"), [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(Servicos::atual().encerramento.encerrada());
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        // The mark is part of the shared services, so it is taken back before the slot ends.
        Servicos::atual().encerramento.limpar();
    }

    void cepDevolvido_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("insurer") << int(Tipo::Seguradora) << "CADASTRO CEP-CADASTRO SEGURADORA";
        QTest::newRow("real-estate agent") << int(Tipo::AgenteEmpresa) << "CADASTRO CEP-CADASTRO AGENTE IMOBILIARIO";
    }
    void cepDevolvido()
    {
        QFETCH(int, tipo);
        QFETCH(QString, legenda);
        const auto k = static_cast<Tipo>(tipo);
        auto t = abrir(k);
        escolher(t->CMBSEL, dadosDe(k).inclusao);
        t->ENDERECO->BTCEP->click();
        auto *cep = ultima<partes::SIS_FRMCEP>();
        QVERIFY(cep);
        QCOMPARE(cep->windowTitle(), legenda);
        // The chosen key is written straight into the postal screen and its load handler called,
        // as if a row had been picked there. The registry then resolves 9292 by itself: the mask
        // shows 04088-930 and the district is filled, although neither was passed by the test.
        cep->LBLIDcep->setText(QStringLiteral("9292"));
        cep->BTCARREGAR_Click();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9292"));
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("04088-930"));
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO SEGURO"));
        delete cep;
    }
    // The guidance of the start, the buttons of a search by step (the contact
    // button only under maintenance), the note in place of the lists while a new
    // party is typed, typed text in upper case, and the cancel dropping it all.
    void modosEBotoes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("ajuda");
        QTest::newRow("insurer") << int(Tipo::Seguradora)
                                 << "CADASTRO SEGURADORA - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR "
                                    "OS DADOS DA SEGURADORA ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS "
                                    "MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ";
        QTest::newRow("real-estate agent")
            << int(Tipo::AgenteEmpresa)
            << "CADASTRO AGENTE IMOBILIARIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO "
               "AGENTE IMOBILIARIO ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> "
               "PERMITE INCLUIR UM NOVO CADASTRO ";
    }
    void modosEBotoes()
    {
        QFETCH(int, tipo);
        const Dados d = dadosDe(Tipo(tipo));
        auto t = abrir(Tipo(tipo));
        // QTEST compares with the data column named in its second argument, so this text needs no
        // QFETCH.
        QTEST(t->LBLAJUDA->text(), "ajuda");
        // Maintenance comes first and consultation follows on the same screen with no cancel, so
        // the contact button shown by the first must be hidden again by the second.
        for (const bool manutencao : {true, false}) {
            escolher(t->CMBSEL, manutencao ? d.manutencao : d.consulta);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
            QVERIFY(!t->BTCancel->isHidden() && !t->BtSair->isHidden());
            for (QPushButton *b : {t->BtSalvar, t->BtAlterar, t->BtExcluir, t->BTTELEFONE, t->BTCOMUNICACAO})
                QVERIFY(b->isHidden());
            QCOMPARE(t->BTCONTATO->isHidden(), !manutencao);
            QVERIFY(!t->GRIDDADOS->isHidden());
            QVERIFY(t->TABGERAL->isHidden());
        }

        escolher(t->CMBSEL, d.inclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The action is locked while a new party is being typed; the way out is to save or cancel.
        // The cancel below must unlock it again and leave it with its three entries and none
        // chosen.
        QVERIFY(!t->CMBSEL->isEnabled());
        QVERIFY(t->LBLCRS->text().isEmpty());
        QVERIFY(!t->FRACONTATOS_MSGCAD->isHidden());
        QVERIFY(t->FRACONTATOS_OUTROS->isHidden());
        // The three dates of a new record come from the session, 2024-05-10, and not from the
        // clock of the machine, so the expected text is fixed.
        for (QLabel *data : {t->LblDtCadastro, t->LblDtAtualizacao, t->LBLDTULTIMOCONTATO})
            QCOMPARE(data->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(t->CMBCADASTRO->currentText(), QStringLiteral("RAZAO"));
        QVERIFY(!t->CMBCADASTRO->isEnabled());
        // Real key events are used here, unlike the setText of the other tests, because the upper
        // case is applied to what is typed. The box therefore has to be on the current tab of a
        // shown window, with the focus.
        t->TABGERAL->setCurrentIndex(0);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        t->TXTNOMECLIENTE->setFocus();
        QTest::keyClicks(t->TXTNOMECLIENTE, QStringLiteral("corretora d'avila"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("CORRETORA D'AVILA"));
        t->hide();

        QTest::mouseClick(t->BTCancel, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QString());
        QCOMPARE(t->CMBSEL->currentText(), QString());
        QVERIFY(t->CMBSEL->isEnabled());
        QCOMPARE(t->CMBSEL->count(), 3);
        QVERIFY(t->TABGERAL->isHidden());
        QVERIFY(!t->GRIDDADOS->isHidden());
        QVERIFY(t->BTCancel->isHidden() && t->BtSalvar->isHidden() && !t->BtSair->isHidden());
    }
};

// The class with Q_OBJECT is declared in a source file, so the generated moc code is included
// after it, where the class is complete. Without that include the meta-object would be undefined
// at link time.
ARV_TEST_MAIN(tst_CadastroSeguradoraAgente)
#include "tst_cadastro_seguradora_agente.moc"
