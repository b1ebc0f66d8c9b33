/*
 * Works the contact book as a user would, by typing, choosing and clicking, and then compares the
 * screen, the messages and the stored rows of SIS_AGENDA. Most tests open the screen through
 * abrir, naAcao or pesquisar, each built on the one before, and the screen lives in tela_ until
 * cleanup. The table is emptied before each test, while the users, employees and postal codes put
 * in once at the start stay. User 7 belongs to employee 41, user 9 to 42 and user 8 to none, which
 * decides whose contacts are seen.
 */
#include "core/db/sessao.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/titulo_entregue.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcep.h"
#include "services/agenda/dados_agenda.h"
#include "services/agenda/sis_frmagenda.h"
#include "services/agenda/sis_frmcalendario.h"
#include "services/agenda/sis_frmdiario.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMAGENDA;

namespace {

// The messages shown, the screens opened and a possible end of the program are read back from this
// object, and the answers to questions are laid ready in it.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Compared as a whole text, so the blank at its end counts.
const QString kNaoEncontrado = u"NÃO FOI ENCONTRADO NEHUM ARQUIVO "_s;
const QString kTituloAviso = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s;

// A contact of employee 41 as another workstation would have stored it.
void gravarContato(int nr, int cf, const QString &apelido, const QString &nome, const QString &extra = QString())
{
    // CEP, FAX and DT_ATUALIZACAO are not given, and the tests on bare masks and on the date of
    // change build on that. The three texts go into one arg call and are put in together, so a
    // percent sign in a nickname such as 100% AMIGO is not taken for a place marker. The screen
    // shows the kind F as FAMILIAR.
    teste::BancoTeste::atual().executarScript(
        u"arventis"_s,
        u"INSERT INTO SIS_AGENDA (NR_CONTATO, CF, DT_CADE, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, BAIRRO, "
        "CIDADE, ESTADO, DDD, teleFONE, CELULAR, BIP, EMAIL) VALUES (%1, %2, '2024-01-10', '%3', '%4', 'F', "
        "'RUA DAS FLORES', 'CENTRO', 'CAMPINAS', 'SP', '19', '3232.1111', '9999.0000', 'BIP77', "
        "'CONTATO@EXEMPLO.COM')%5"_s.arg(nr)
            .arg(cf)
            .arg(nome, apelido, extra));
}

} // namespace

class tst_SisFrmAgenda : public QObject {
    Q_OBJECT

private:
    // Shared by the tests; abrir changes only the user code in it. It is declared before tela_ and
    // is therefore destroyed after the screen that was built from it.
    db::Sessao sessao_;
    std::unique_ptr<Tela> tela_;

    // The returned pointer is not owned by the caller and ends with the next abrir, a reset of
    // tela_ or cleanup. The user code must be set before the screen is made from the session. A
    // screen still held is destroyed only after the new one is built, so a test that wants the old
    // one gone beforehand resets tela_ itself.
    Tela *abrir(qint32 cus = 7)
    {
        sessao_.CUS = cus;
        tela_ = std::make_unique<Tela>(sessao_);
        tela_->show();
        return tela_.get();
    }

    // The caller gets the screen in the view of that action, or back in the start view when the
    // action was turned down, as happens for user 8.
    Tela *naAcao(const QString &acao, qint32 cus = 7)
    {
        Tela *t = abrir(cus);
        escolher(t->CMBSEL, acao);
        return t;
    }

    // The list searched for a typed text, with Enter as the user does.
    Tela *pesquisar(const QString &texto, qint32 cus = 7)
    {
        // The text must not be empty if a list is wanted, since Enter in an empty box searches
        // nothing.
        Tela *t = naAcao(u"INFORMAR"_s, cus);
        QTest::keyClicks(t->TXTPESQUISA, texto);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        return t;
    }

    // Row 0 holds the headings, so the data run from 1 to linhasDados, and column 0 is the
    // nickname. A search without a match gives an empty list, while the start view, with its one
    // empty row, would give a list of one empty text.
    static QStringList apelidos(const Tela *t)
    {
        QStringList r;
        for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
            r << t->GRIDDADOS->texto(i, 0);
        return r;
    }

    // Every field of a new contact given, as the checks want them.
    static void preencher(Tela *t)
    {
        // The texts are typed in small letters because the boxes are expected to turn them into
        // capitals. These are just the six fields a save insists on; a test then takes one away or
        // adds others.
        escolher(t->CMBOPCONTATO, u"PROFISSIONAL"_s);
        QTest::keyClicks(t->TXTAPELIDO, u"doutor rui"_s);
        QTest::keyClicks(t->TXTNOMECLIENTE, u"rui barbosa lima"_s);
        QTest::keyClicks(t->TXTENDERECO, u"rua sete"_s);
        QTest::keyClicks(t->TXTBAIRRO, u"centro"_s);
        QTest::keyClicks(t->TXTCIDADE, u"campinas"_s);
    }

    // A street code of the kind named "NORMAL".
    void cepNormal()
    {
        // IGNORE keeps the rows of an earlier call, so several tests and data rows can call this
        // one after another. The code lies in district 9711, which initTestCase puts in first.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT IGNORE INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (97, 'NORMAL', 'E');"
            "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SPS, SIT_REG) VALUES "
            "(9712, '13025-321', 97, 2, 'BARAO DE ITAPURA', 9711, 807, 'E')"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.usuario = u"ANA"_s;
        // A fixed date, so that the dates stored for new and changed contacts can be compared with
        // a written value.
        sessao_.data = QDate(2024, 3, 15);
        // Users and employees are updated when they are already there, so the links 7 to 41, 8 to
        // none and 9 to 42 hold whatever an earlier run left. Places and postal codes use IGNORE
        // and keep an existing row. The city goes in before the district and the district before
        // the postal code, as each refers to the one before.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (41, 'ANA PAULA RIBEIRO', 'E'), "
            "(42, 'BRUNO COSTA', 'E') ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL);"
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES "
            "(7, 'ANA', 3, 41, 'E'), (8, 'SEM FUNCIONARIO', 3, NULL, 'E'), (9, 'BRUNO', 3, 42, 'E') "
            "ON DUPLICATE KEY UPDATE cRS = VALUES(cRS), SIT_REG = VALUES(SIT_REG);"
            "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, cREGUF, SIT_REG) VALUES "
            "(3509502, 'CAMPINAS', 35, 1, 'E');"
            "INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, RHS, SIT_REG) VALUES "
            "(9711, 'CAMBUI', 3509502, NULL, 'E', 'E');"
            "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SPS, SIT_REG) VALUES "
            "(9711, '13025-320', 1, 2, 'BARAO DE ITAPURA', 9711, 807, 'E')"_s);
    }


    // Qt Test calls init before each test and before each data row of a test, so contact numbers
    // and row counts do not depend on what ran earlier.
    void init()
    {
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_AGENDA"_s});
    }

    // The screen goes first: whatever it still reports while it is destroyed is then cleared with
    // the rest, and the next test begins with empty lists.
    void cleanup()
    {
        tela_.reset();
        svc().limpar();
    }

    void abreNaVistaInicial()
    {
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"AGENDA ELETRONICA"_s);
        QCOMPARE(t->LBLFORMULARIO, u"AGENDA"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLSELECAO, u"AGENDA ELETRONICA"_s);
        QCOMPARE(t->PRC, std::optional<qint32>(90001));
        QVERIFY(t->CMBSEL->findText(u"INFORMAR"_s) >= 0);
        QVERIFY(t->CMBSEL->findText(u"INCLUIR"_s) >= 0);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        // The headings over one empty row.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->textosLinha(1), QStringList(5));
        QCOMPARE(t->GRIDDADOS->texto(0, 0), u"APELIDO"_s);
        QCOMPARE(t->GRIDDADOS->texto(0, 4), u"CONTATO"_s);
        QCOMPARE(t->GRIDDADOS->larguraColuna(0), 4000);
        // Only buttons placed directly on the screen are listed; those inside a frame have another
        // parent. The names are sorted because findChildren gives them in an order that depends on
        // how the screen was built.
        QStringList vistos;
        for (QPushButton *b : t->findChildren<QPushButton *>())
            if (b->isVisible() && b->parentWidget() == t)
                vistos << b->objectName();
        vistos.sort();
        QCOMPARE(vistos, (QStringList{u"BTAGCOMPR"_s, u"BTAGENDA"_s, u"BTAJUDA"_s, u"BTCALENDARIO"_s, u"BTSAIR"_s}));
        QVERIFY(!t->FRACLIENTE->isVisible());
        QVERIFY(!t->FRAGRID->isVisible());
        // A click on the empty grid does nothing.
        Q_EMIT t->GRIDDADOS->cellClicked(0, 0);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A new contact: its number from the insert, its owner, the session date and the letter of its kind.
    void incluirGrava()
    {
        // Number 7 is taken by a contact of another employee. The new contact must still get 8,
        // because the numbers run through the whole table and not per owner.
        gravarContato(7, 42, u"OUTRO"_s, u"OUTRO DONO"_s);
        Tela *t = naAcao(u"INCLUIR"_s);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QVERIFY(t->FRACLIENTE->isVisible() && t->FRACLIENTE->isEnabled());
        // The help line keeps the caption of the start view.
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
        QVERIFY(t->FRAANOTCAO->isVisible());
        QVERIFY(!t->FRAPESSOAL->isVisible());
        QVERIFY(t->BtSalvar->isVisible());
        QVERIFY(!t->GRIDDADOS->isVisible());
        // A masked box without digits is not an empty text but shows its mask. The same mask is
        // what the table gets below for the fax and the mobile number, which are not typed.
        QCOMPARE(t->MSKFONE->text(), u"____.____"_s);
        QCOMPARE(t->ENDERECO->CMBCOMPLEMENTO->currentText(), u"S/COMPLEMENTO"_s);
        preencher(t);
        QCOMPARE(t->TXTAPELIDO->text(), u"DOUTOR RUI"_s);
        // The postal code fills the address boxes, which stay the user's.
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        // Eight digits are typed and the mask puts in the dash, giving 13025-320, the form stored
        // in the register. The register's street, district and city replace what preencher typed,
        // and the street gains its kind, RUA, in front.
        QTest::keyClicks(t->MSKCEP, u"13025320"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        QCOMPARE(t->TXTENDERECO->text(), u"RUA BARAO DE ITAPURA"_s);
        QCOMPARE(t->TXTBAIRRO->text(), u"CAMBUI"_s);
        QCOMPARE(t->TXTCIDADE->text(), u"CAMPINAS"_s);
        QCOMPARE(t->LBLUF->text(), u"SP"_s);
        // Typed after the lookup, so the house number is added to the street that was found. The
        // other way round, the lookup would replace it together with the typed street.
        QTest::keyClicks(t->TXTENDERECO, u" 100"_s);
        QTest::keyClicks(t->TXTDDD, u"19"_s);
        QTest::mouseClick(t->MSKFONE, Qt::LeftButton);
        QTest::keyClicks(t->MSKFONE, u"32321234"_s);
        QTest::keyClicks(t->TXTEMAIL, u"rui@exemplo.com"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        // The screen still gives the number of the contact just saved, although its fields have
        // been emptied.
        const qint32 nr = t->contatoAtual();
        QCOMPARE(nr, 8);
        // CONCAT_WS leaves NULL values out without a trace, so a missing field could not be seen;
        // IFNULL turns the date of change and the pager, both NULL here, into a dash. T is the
        // letter of PROFISSIONAL and 41 the employee of user 7.
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', CF, DT_CADE, IFNULL(DT_ATUALIZACAO, '-'), TIPO_CONTATO, APELIDO, "
                              "RAZAO_SOCIAL, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD, FAX, teleFONE, CELULAR, "
                              "IFNULL(BIP, '-'), EMAIL) FROM SIS_AGENDA WHERE NR_CONTATO = ?"_s,
                              {nr}),
                 u"41|2024-03-15|-|T|DOUTOR RUI|RUI BARBOSA LIMA|RUA BARAO DE ITAPURA 100|13025-320|CAMBUI|CAMPINAS|"
                 "SP|19|____.____|3232.1234|____.____|-|RUI@EXEMPLO.COM"_s);
        // Back to the start, every field emptied.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->FRACLIENTE->isVisible());
        QCOMPARE(t->TXTAPELIDO->text(), QString());
        QCOMPARE(t->MSKCEP->text(), u"_____-___"_s);
        QCOMPARE(t->LBLUF->text(), QString());
        QCOMPARE(t->ENDERECO->LBLESTADO->text(), QString());
        QCOMPARE(t->ENDERECO->LBLPAIS->text(), QString());
        QVERIFY(!t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isVisible());
        QCOMPARE(t->MSKFONE->text(), u"____.____"_s);
        QCOMPARE(t->CMBOPCONTATO->currentIndex(), -1);
    }

    // The address block's controls carry the contact book's tool tips.
    void dicasDoEndereco_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("dica");
        QTest::newRow("postal-code button") << u"BTCEP"_s << u"CEP-CODIGO DO ENDEREÇAMENTO POSTAL"_s;
        QTest::newRow("number") << u"TXTNUMERO"_s << u"NUMERO DO ENDEREÇO"_s;
        QTest::newRow("street") << u"LBLENDERECO"_s << u"ENDEREÇO "_s;
        QTest::newRow("district") << u"LBLBAIRRO"_s << u"NOME DO BAIRRO"_s;
        QTest::newRow("region") << u"LBLREGIAOCIDADE"_s << u"REGIÃO DA CIDADE"_s;
        QTest::newRow("city") << u"LBLCIDADE"_s << u"NOME DA CIDADE"_s;
        QTest::newRow("state") << u"LBLESTADO"_s << u"NOME DO ESTADO - UF -UNIDADE FEDERATIVA"_s;
        QTest::newRow("country") << u"LBLPAIS"_s << u"NOME DO PAÍS"_s;
    }
    void dicasDoEndereco()
    {
        QFETCH(QString, controle);
        QFETCH(QString, dica);
        Tela *t = naAcao(u"INCLUIR"_s);
        // The controls are looked up by object name, so the block must name them as the data rows
        // do. The null check has to come before the tool tip is read.
        QWidget *w = t->ENDERECO->findChild<QWidget *>(controle);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), dica);
    }

    void cepNaoCadastradoAvisa()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        // Typed first to show that a code the register lacks leaves the address alone, where a
        // code that is found would replace it.
        QTest::keyClicks(t->TXTENDERECO, u"RUA DIGITADA"_s);
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, u"99999999"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E "
                             "ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s});
        QCOMPARE(t->TXTENDERECO->text(), u"RUA DIGITADA"_s);
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        // Letters and points never reach the box.
        t->MSKCEP->clear();
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        // Of these six characters only the digits 1, 3 and 0 are taken, and they fill the first
        // three places of the mask one after another.
        QTest::keyClicks(t->MSKCEP, u"1a.3,0"_s);
        QCOMPARE(t->MSKCEP->text(), u"130__-___"_s);
    }

    // A code typed only in part is asked of the register as shown, placeholders and
    // all: not registered, the key dropped, the address found before left in view.
    void cepIncompletoNaoLocalizado()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, u"13025320"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(t->ENDERECO->LBLIDcep, u"9711"_s);
        const QString rua = t->ENDERECO->LBLENDERECO->text();
        QVERIFY(!rua.isEmpty());
        svc().mensagens.limpar();
        t->MSKCEP->clear();
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, u"13025"_s);
        QCOMPARE(t->MSKCEP->text(), u"13025-___"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E "
                             "ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s});
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), rua);
        QVERIFY(t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isVisibleTo(t));
    }

    // Enter in the postal-code box hands the book's title to no one: the last title
    // another screen handed over stays.
    void cepNaoEntregaTitulo_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::newRow("registered") << u"13025320"_s;
        QTest::newRow("not registered") << u"99999999"_s;
    }
    void cepNaoEntregaTitulo()
    {
        QFETCH(QString, cep);
        Tela *t = naAcao(u"INCLUIR"_s);
        // Set after the screen is open and in its action, so that only the lookup in the
        // postal-code box could still replace it.
        ui::TituloEntregue::registrar(u"CADASTRO ADMINISTRADORA"_s);
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, cep);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(ui::TituloEntregue::ultimo(), u"CADASTRO ADMINISTRADORA"_s);
    }

    // The postal-code screen opens under the book's title and hands nothing back.
    void cepAbreCadastroSemDevolver()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        QTest::mouseClick(t->ENDERECO->BTCEP, Qt::LeftButton);
        auto *cep = qobject_cast<partes::SIS_FRMCEP *>(svc().navegador.ultima());
        QVERIFY(cep);
        QCOMPARE(cep->LBLOUTROFORM, u"AGENDA"_s);
        // These two lines do what picking code 9711 on the postal-code screen and loading it would
        // do. The contact book must take nothing from it, unlike after Enter in its own box.
        cep->LBLIDcep->setText(u"9711"_s);
        cep->BTCARREGAR_Click();
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->TXTENDERECO->text(), QString());
    }

    // A large user's code sets the house number and complement from its own data
    // (an empty number when it has none); any other code leaves the typed number.
    void numeroEComplementoPeloTipo_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("tipoComplemento");
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<bool>("caixaVisivel");
        // Code 13025-330 has a data row with number 500 and complement 12, 13025-331 is of the
        // same kind without such a row, and 13025-321 is a street. The complement box is shown in
        // the first case alone.
        QTest::newRow("large user") << u"13025330"_s << u"500"_s << u"SALA"_s << u"12"_s << true;
        QTest::newRow("large user, no data") << u"13025331"_s << QString() << u"S/COMPLEMENTO"_s << QString()
                                             << false;
        QTest::newRow("street") << u"13025321"_s << u"77"_s << u"S/COMPLEMENTO"_s << QString() << false;
    }
    void numeroEComplementoPeloTipo()
    {
        QFETCH(QString, cep);
        QFETCH(QString, numero);
        QFETCH(QString, tipoComplemento);
        QFETCH(QString, complemento);
        QFETCH(bool, caixaVisivel);
        cepNormal();
        // This runs once for each data row. The two codes are kept if they are there, but the
        // large-user data are deleted and put in again, so that 13025-330 has exactly one such row
        // and 13025-331 none.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SPS, SIT_REG) VALUES "
            "(9713, '13025-330', 5, NULL, 'EDIFICIO CENTRAL', 9711, 807, 'E'), "
            "(9714, '13025-331', 5, 2, 'EDIFICIO NORTE', NULL, 807, 'E');"
            "DELETE FROM ZTR_CEP_GDUSER WHERE IDCEP IN (9713, 9714);"
            "INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
            "VALUES (9713, 'EDIFICIO', '500', '12', 1, 'E')"_s);
        Tela *t = naAcao(u"INCLUIR"_s);
        // A number typed beforehand tells the cases apart: 500 replaces it, the large user without
        // data empties it, and the street leaves 77.
        t->ENDERECO->TXTNUMERO->setText(u"77"_s);
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, cep);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QVERIFY2(svc().mensagens.textos().isEmpty(), qPrintable(svc().mensagens.textos().join(u'|')));
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), numero);
        QCOMPARE(t->ENDERECO->CMBCOMPLEMENTO->currentText(), tipoComplemento);
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), complemento);
        // isVisibleTo leaves out whether the screen itself is on view; it tells only whether the
        // control, or a frame between the two, was hidden.
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->isVisibleTo(t), caixaVisivel);
        QVERIFY(t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isVisibleTo(t));
        QVERIFY(!t->ENDERECO->FRAENDERECO_PRINCIPAL_AJUDA->isVisibleTo(t));
        // The first code has no street kind and the second no district, so each branch checks the
        // gap in its own register row.
        if (cep == u"13025330") {
            // No street kind: the street after one blank.
            QCOMPARE(t->ENDERECO->LBLENDERECO->text(), u" EDIFICIO CENTRAL"_s);
            QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), u"CAMBUI"_s);
        } else if (cep == u"13025331") {
            // No district: no city, state or country either, nor their codes.
            for (QLabel *l : {t->ENDERECO->LBLBAIRRO, t->ENDERECO->LBLCIDADE, t->ENDERECO->LBLCMUN,
                              t->ENDERECO->LBLUF, t->ENDERECO->LBLESTADO, t->ENDERECO->LBLPAIS, t->ENDERECO->LBLCPAIS})
                QCOMPARE(l->text(), QString());
        }
        // A code the register lacks afterwards: told, the key dropped, the block as it was.
        const QString rua = t->ENDERECO->LBLENDERECO->text();
        t->MSKCEP->clear();
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, u"99999999"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(svc().mensagens.textos().size(), 1);
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), rua);
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), numero);
    }

    // The complement kind is picked from its list or typed, in capitals.
    void complementoDigitado()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        QComboBox *c = t->ENDERECO->CMBCOMPLEMENTO;
        QCOMPARE(c->currentText(), u"S/COMPLEMENTO"_s);
        QVERIFY(c->lineEdit());
        // The present text is selected so that the typed word replaces it. The second text is
        // typed at the end without a selection and is therefore added.
        c->lineEdit()->selectAll();
        QTest::keyClicks(c, u"loja"_s);
        QCOMPARE(c->currentText(), u"LOJA"_s);
        QTest::keyClicks(c->lineEdit(), u" a"_s);
        QCOMPARE(c->currentText(), u"LOJA A"_s);
    }

    // A found street code puts the cursor into the number box only while the
    // action reads "IRS01-CADASTRAR CLIENTE"; otherwise the focus stays.
    void cepDeRuaNoCadastroDeCliente_data()
    {
        QTest::addColumn<bool>("cadastrarCliente");
        QTest::newRow("client registration") << true;
        QTest::newRow("contact book action") << false;
    }
    void cepDeRuaNoCadastroDeCliente()
    {
        QFETCH(bool, cadastrarCliente);
        cepNormal();
        Tela *t = naAcao(u"INCLUIR"_s);
        // A control reports hasFocus only in the active window, so the test waits for that before
        // it types and checks the focus.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        if (cadastrarCliente) {
            // The text is appended to the list and then chosen as its last entry, which makes the
            // action read as the client registration. The two cases differ in nothing else, so the
            // focus can only follow from that text.
            t->CMBSEL->addItem(u"IRS01-CADASTRAR CLIENTE"_s);
            t->CMBSEL->setCurrentIndex(t->CMBSEL->count() - 1);
        }
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, u"13025321"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(t->ENDERECO->LBLTIPOCEP, u"NORMAL"_s);
        QCOMPARE(t->ENDERECO->TXTNUMERO->hasFocus(), cadastrarCliente);
        QCOMPARE(t->MSKCEP->hasFocus(), !cadastrarCliente);
    }

    // Leaving the empty box for another control, a button too, opens the
    // postal-code screen, and the box then takes the code it showed last; a typed
    // code opens nothing.
    void deixarCepVazioAbreCadastro()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        // Moving the focus away is the whole trigger; no key or click is sent. It goes to a button
        // the first time and to a text box the second. In between, the opened screen is closed and
        // the list of opened screens emptied, so the second opening is seen on its own.
        t->MSKCEP->setFocus();
        t->BtSalvar->setFocus();
        QVERIFY(qobject_cast<partes::SIS_FRMCEP *>(svc().navegador.ultima()));
        svc().navegador.ultima()->close();
        svc().navegador.limpar();
        t->MSKCEP->setFocus();
        t->TXTDDD->setFocus();
        auto *cep = qobject_cast<partes::SIS_FRMCEP *>(svc().navegador.ultima());
        QVERIFY(cep);
        QCOMPARE(cep->LBLOUTROFORM, u"AGENDA"_s);
        QCOMPARE(cep->cepDigitado(), u"_____-___"_s);
        // The opened screen holds only its bare mask, so closing it gives the same bare mask back
        // to the box.
        cep->close();
        QCOMPARE(t->MSKCEP->text(), u"_____-___"_s);
        svc().navegador.limpar();
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        QTest::keyClicks(t->MSKCEP, u"13025"_s);
        t->TXTDDD->setFocus();
        QVERIFY(svc().navegador.abertas().isEmpty());
        QCOMPARE(t->MSKCEP->text(), u"13025-___"_s);
    }

    // The six checks of a save, in screen order, each stopping the save on its own field.
    void consisteFalha_data()
    {
        QTest::addColumn<QString>("vazio");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("kind") << u"CMBOPCONTATO"_s << u"FAVOR INFORMAR O TIPO DE CONTATO !"_s;
        QTest::newRow("nickname") << u"TXTAPELIDO"_s << u"FAVOR INFORMAR O APELIDO !"_s;
        QTest::newRow("name") << u"TXTNOMECLIENTE"_s << u"É Obrigatório Informar o Nome do Cliente !"_s;
        QTest::newRow("address") << u"TXTENDERECO"_s << u"FAVOR INFORMAR O ENDEREÇO DO CONTATO !"_s;
        QTest::newRow("district") << u"TXTBAIRRO"_s << u"FAVOR INFORMAR O BAIRRO!"_s;
        QTest::newRow("city") << u"TXTCIDADE"_s << u"FAVOR INFORMAR A CIDADE !"_s;
    }
    void consisteFalha()
    {
        QFETCH(QString, vazio);
        QFETCH(QString, mensagem);
        Tela *t = naAcao(u"INCLUIR"_s);
        // All six fields are filled and then one is emptied, so the message can only come from
        // that one.
        preencher(t);
        QWidget *campo = t->findChild<QWidget *>(vazio);
        QVERIFY(campo);
        // The kind is a list and is emptied by choosing no entry; the other five controls are text
        // boxes.
        if (auto *c = qobject_cast<QComboBox *>(campo))
            c->setCurrentIndex(-1);
        else
            qobject_cast<QLineEdit *>(campo)->clear();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(svc().mensagens.vistas().front().titulo, kTituloAviso);
        QCOMPARE(svc().mensagens.vistas().front().icone, ui::Mensagens::Icone::Informacao);
        // focusWidget gives the control that has the focus inside the window even when the window
        // is not active, so this test needs no activation.
        QCOMPARE(t->focusWidget(), campo);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM SIS_AGENDA"_s), u"0"_s);
    }

    // Everything empty: only the first check speaks. A name of one blank passes.
    void consisteSoPrimeiraEBrancoPassa()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"FAVOR INFORMAR O TIPO DE CONTATO !"_s});
        // Clears the first message, so that the check after the second save sees only what that
        // save reports.
        svc().limpar();
        preencher(t);
        t->TXTNOMECLIENTE->setText(u" "_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(svc().mensagens.vistas().empty());
        // The brackets make the single blank visible in the comparison. The name is not trimmed,
        // neither by the check nor on its way to the table.
        QCOMPARE(teste::valor(u"SELECT CONCAT('[', RAZAO_SOCIAL, ']') FROM SIS_AGENDA"_s), u"[ ]"_s);
    }

    // The typed "%" is a character of the nickname, not a wildcard.
    void pesquisaPorApelidoComPorcento()
    {
        gravarContato(1, 41, u"100% AMIGO"_s, u"CARLOS"_s);
        gravarContato(2, 41, u"AMIGO"_s, u"DANIEL"_s);
        gravarContato(3, 41, u"ZECA"_s, u"AMIGO DE INFANCIA"_s);
        // As a wildcard the sign would list all three contacts.
        Tela *t = pesquisar(u"%"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(apelidos(t), QStringList{u"100% AMIGO"_s});
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{u"100% AMIGO"_s, u"3232.1111"_s, u"9999.0000"_s, u"CONTATO@EXEMPLO.COM"_s, u"1"_s}));
        // Nickname and name both searched, in the order chosen.
        t->TXTPESQUISA->clear();
        // The word is in the nicknames of contacts 1 and 2 and in the name of 3. By nickname the
        // order is 100% AMIGO, AMIGO, ZECA. By name it is AMIGO DE INFANCIA, CARLOS, DANIEL, which
        // are contacts 3, 1 and 2. The search is repeated with Enter after the order is changed.
        QTest::keyClicks(t->TXTPESQUISA, u"amigo"_s);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(apelidos(t), (QStringList{u"100% AMIGO"_s, u"AMIGO"_s, u"ZECA"_s}));
        escolher(t->CMBORDENAR, u"NOME"_s);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(apelidos(t), (QStringList{u"ZECA"_s, u"100% AMIGO"_s, u"AMIGO"_s}));
        // With this option a field must begin with the typed word: contact 3 stays by its name and
        // contact 2 by its nickname, while 100% AMIGO falls out.
        t->FRAGRID->OPTCOMECA->click();
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(apelidos(t), (QStringList{u"ZECA"_s, u"AMIGO"_s}));
    }

    void pesquisaVaziaEOpcoes()
    {
        gravarContato(1, 41, u"AMIGO"_s, u"CARLOS"_s);
        Tela *t = naAcao(u"INFORMAR"_s);
        QCOMPARE(t->CMBOPCAO->currentText(), u"DIRETO GRID"_s);
        QCOMPARE(t->CMBOPCAO->count(), 6);
        QVERIFY(t->FRAGRID->isVisible());
        QTest::keyClicks(t->TXTPESQUISA, u"amigo"_s);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(apelidos(t), QStringList{u"AMIGO"_s});
        // Enter in the emptied box leaves the list as it is.
        t->TXTPESQUISA->clear();
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(apelidos(t), QStringList{u"AMIGO"_s});
        // Only the comma is kept out.
        QTest::keyClicks(t->TXTPESQUISA, u"a.m,"_s);
        QCOMPARE(t->TXTPESQUISA->text(), u"A.M"_s);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        // The search ran and found nothing, which leaves no rows at all, unlike the one empty row
        // of the start view. The point was searched as an ordinary character.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // The other options search nothing.
        escolher(t->CMBOPCAO, u"TELEFONE"_s);
        QVERIFY(!t->FRAGRID->isVisible());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->TXTPESQUISA->text(), QString());
    }

    // A second user's book does not show the first user's contacts.
    void outroDonoNaoVe()
    {
        gravarContato(1, 41, u"AMIGO"_s, u"CARLOS"_s);
        // User 9 is employee 42 and the contact belongs to 41. The same search as user 7 then
        // finds it, which shows that the first list was empty because of the owner and not because
        // of the text.
        Tela *t = pesquisar(u"AMIGO"_s, 9);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        tela_.reset();
        t = pesquisar(u"AMIGO"_s, 7);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
    }

    void semFuncionarioFicaNoInicio_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("list") << u"INFORMAR"_s;
        QTest::newRow("new") << u"INCLUIR"_s;
    }
    // Without an employee there is no owner for a list or for a new contact, so both actions are
    // turned down with the same message. The action stays in the list and can be chosen again.
    void semFuncionarioFicaNoInicio()
    {
        QFETCH(QString, acao);
        Tela *t = naAcao(acao, 8);
        QCOMPARE(svc().mensagens.textos(), QStringList{kNaoEncontrado});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->FRACLIENTE->isVisible());
        QVERIFY(t->CMBSEL->findText(acao) >= 0);
    }

    // A picked contact shows read-only; "Alterar" opens it; an emptied e-mail keeps the stored one.
    void alterarComEmailVazio()
    {
        gravarContato(5, 41, u"AMIGO"_s, u"CARLOS"_s);
        Tela *t = pesquisar(u"AMIGO"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->contatoAtual(), 5);
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QVERIFY(!t->GRIDDADOS->isVisible());
        // The fields are locked while the button frame stays enabled, so the contact can be read
        // through its pages without being changed.
        QVERIFY(t->FRACLIENTE->isVisible() && !t->FRACLIENTE->isEnabled());
        QVERIFY(t->FRABOTOES->isEnabled());
        QVERIFY(t->BtAlterar->isVisible() && t->BtExcluir->isVisible());
        QVERIFY(!t->BtSalvar->isVisible());
        QCOMPARE(t->TXTNOMECLIENTE->text(), u"CARLOS"_s);
        QCOMPARE(t->CMBOPCONTATO->currentText(), u"FAMILIAR"_s);
        // gravarContato gives neither a postal code nor a fax number; both are shown as bare
        // masks.
        QCOMPARE(t->MSKCEP->text(), u"_____-___"_s);
        QCOMPARE(t->MSKFAX->text(), u"____.____"_s);
        QCOMPARE(t->LBLUF->text(), u"SP"_s);
        QCOMPARE(t->TXTEMAIL->text(), u"CONTATO@EXEMPLO.COM"_s);
        // The pages still switch while read-only.
        QTest::mouseClick(t->BTPESSOAL, Qt::LeftButton);
        QVERIFY(t->FRAPESSOAL->isVisible() && !t->FRAANOTCAO->isVisible());
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        QVERIFY(t->FRACLIENTE->isEnabled() && t->BtSalvar->isVisible());
        QVERIFY(!t->BtAlterar->isVisible() && !t->BtExcluir->isVisible());
        // Three plain boxes and one masked box are emptied. The plain ones count as not given, so
        // the stored e-mail, area code and pager stay. The mobile number is saved as its bare mask
        // over the old number, since a masked box has text even without digits. The fax, not given
        // before, becomes a bare mask in the same way.
        t->TXTEMAIL->clear();
        t->TXTDDD->clear();
        t->TXTBIP->clear();
        t->MSKCELULAR->clear();
        escolher(t->CMBOPCONTATO, u"PESSOAL"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        // The date of entry and the owner stay as stored, and the date of change is the session's.
        // The count after it shows that the row was changed and no second one added.
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', EMAIL, DDD, BIP, CELULAR, FAX, TIPO_CONTATO, DT_CADE, "
                              "DT_ATUALIZACAO, CF) FROM SIS_AGENDA WHERE NR_CONTATO = 5"_s),
                 u"CONTATO@EXEMPLO.COM|19|BIP77|____.____|____.____|P|2024-01-10|2024-03-15|41"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM SIS_AGENDA"_s), u"1"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // A new contact begun from the action list while a stored one is shown, or
    // opened to change, starts empty: none of the shown contact is saved again.
    void novoDepoisDeMostrado_data()
    {
        QTest::addColumn<bool>("alterar");
        QTest::newRow("shown") << false;
        QTest::newRow("opened to change") << true;
    }
    void novoDepoisDeMostrado()
    {
        QFETCH(bool, alterar);
        gravarContato(5, 41, u"AMIGO"_s, u"CARLOS"_s);
        Tela *t = pesquisar(u"AMIGO"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->TXTNOMECLIENTE->text(), u"CARLOS"_s);
        if (alterar)
            QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        // The action list has to stay usable while a contact is on view, as it is the way into the
        // new contact here.
        QVERIFY(t->CMBSEL->isVisible() && t->CMBSEL->isEnabled());
        escolher(t->CMBSEL, u"INCLUIR"_s);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        for (QLineEdit *c : {t->TXTAPELIDO, t->TXTNOMECLIENTE, t->TXTENDERECO, t->TXTBAIRRO, t->TXTCIDADE, t->TXTDDD,
                             t->TXTBIP, t->TXTEMAIL})
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName() + u": "_s + c->text()));
        QCOMPARE(t->CMBOPCONTATO->currentIndex(), -1);
        QCOMPARE(t->LBLUF->text(), QString());
        QVERIFY(t->FRACLIENTE->isEnabled());
        // With nothing filled in, the save stops at the first check. If the shown contact were
        // still in the fields, it would pass the checks and be stored a second time.
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"FAVOR INFORMAR O TIPO DE CONTATO !"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM SIS_AGENDA"_s), u"1"_s);
    }

    // A stored letter the book does not know leaves the kind shown as it was:
    // none after the start, the last contact's after another one was shown.
    void exibeTipoDesconhecidoSemMudar()
    {
        gravarContato(5, 41, u"AMIGO"_s, u"CARLOS"_s);
        gravarContato(6, 41, u"BETO"_s, u"ROBERTO"_s);
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"UPDATE SIS_AGENDA SET TIPO_CONTATO = 'X' WHERE NR_CONTATO = 5"_s);
        Tela *t = pesquisar(u"AMIGO"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->CMBOPCONTATO->currentIndex(), -1);
        QCOMPARE(t->TXTAPELIDO->text(), u"AMIGO"_s);
        escolher(t->CMBSEL, u"INFORMAR"_s);
        t->TXTPESQUISA->clear();
        QTest::keyClicks(t->TXTPESQUISA, u"BETO"_s);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->CMBOPCONTATO->currentText(), u"FAMILIAR"_s);
        escolher(t->CMBSEL, u"INFORMAR"_s);
        t->TXTPESQUISA->clear();
        QTest::keyClicks(t->TXTPESQUISA, u"AMIGO"_s);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The nickname shows that contact 5 is on view again, so FAMILIAR is what contact 6 left
        // behind.
        QCOMPARE(t->TXTAPELIDO->text(), u"AMIGO"_s);
        QCOMPARE(t->CMBOPCONTATO->currentText(), u"FAMILIAR"_s);
    }

    // "A&JUDA" and "Cancelar" keep the visibility a view gave them; the other
    // buttons follow each view.
    void botoesPorVista()
    {
        auto vistos = [](Tela *t) {
            QStringList r;
            for (QPushButton *b : t->findChildren<QPushButton *>())
                if (b->isVisible() && b->parentWidget() == t)
                    r << b->objectName();
            r.sort();
            return r;
        };
        Tela *t = naAcao(u"INFORMAR"_s);
        QCOMPARE(vistos(t), (QStringList{u"BTAJUDA"_s, u"BTCANCELAR"_s, u"BTSAIR"_s}));
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // One button more than in a freshly opened screen: Cancelar was shown for the list, and
        // going back to the start does not hide it.
        QCOMPARE(vistos(t), (QStringList{u"BTAGCOMPR"_s, u"BTAGENDA"_s, u"BTAJUDA"_s, u"BTCALENDARIO"_s,
                                         u"BTCANCELAR"_s, u"BTSAIR"_s}));
    }

    // The postal code of the contact: the bare mask is looked up like any code,
    // a key whose row is gone opens the postal-code screen, the address carries
    // its condominium frame, and clearing the screen leaves the address in front.
    void cepDoContato()
    {
        Tela *t = naAcao(u"INCLUIR"_s);
        QTest::mouseClick(t->MSKCEP, Qt::LeftButton);
        // Enter is pressed without a digit, so the register is asked for the mask itself and
        // answers as for an unknown code. No screen opens here; that happens when the focus leaves
        // the empty box.
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E "
                             "ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s});
        svc().mensagens.limpar();
        QTest::keyClicks(t->MSKCEP, u"13025320"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QVERIFY(t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isVisible());
        auto *condominio = t->ENDERECO->findChild<QGroupBox *>(u"FRACONDOMINIO"_s);
        QVERIFY(condominio && condominio->isVisible());
        QCOMPARE(condominio->title(), u"CONDOMINIO"_s);
        QCOMPARE(t->LBLCONDOMINIO->text(), QString());
        teste::retratar(*t, u"agenda_cep"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        escolher(t->CMBSEL, u"INCLUIR"_s);
        QCOMPARE(t->MSKCEP->text(), u"_____-___"_s);
        QVERIFY(t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isVisible());
        QVERIFY(!t->ENDERECO->FRAENDERECO_PRINCIPAL_AJUDA->isVisible());
        QVERIFY(svc().navegador.abertas().isEmpty());
        // The register is expected to have no row with this key. The list of opened screens was
        // just seen to be empty, so the screen found next was opened by this call, which also
        // brings the help frame in place of the address.
        t->ENDERECO->MOSTRAR_CEP(987654);
        QVERIFY(qobject_cast<partes::SIS_FRMCEP *>(svc().navegador.ultima()));
        QVERIFY(!t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->isVisible());
        QVERIFY(t->ENDERECO->FRAENDERECO_PRINCIPAL_AJUDA->isVisible());
        svc().navegador.ultima()->close();
    }

    void excluir_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("restam");
        QTest::newRow("yes") << true << u"0"_s;
        QTest::newRow("no") << false << u"1"_s;
    }
    void excluir()
    {
        QFETCH(bool, sim);
        QFETCH(QString, restam);
        gravarContato(5, 41, u"AMIGO"_s, u"CARLOS"_s);
        Tela *t = pesquisar(u"AMIGO"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The answer is laid ready before the click, because the question is asked and answered
        // while the click is handled.
        svc().mensagens.responder(sim ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        QTest::mouseClick(t->BtExcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        QCOMPARE(svc().mensagens.vistas().front().texto, u"DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"_s);
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÃO !"_s);
        QCOMPARE(svc().mensagens.vistas().front().botoes, ui::Mensagens::Botoes::SimNao);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM SIS_AGENDA"_s), restam);
        // Both answers end in the start view; only the stored row tells them apart.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // Another connection deleted the contact after it was shown: told, nothing written.
    void excluidoPorOutraConexao_data()
    {
        QTest::addColumn<bool>("alterando");
        QTest::newRow("change") << true;
        QTest::newRow("delete") << false;
    }
    void excluidoPorOutraConexao()
    {
        QFETCH(bool, alterando);
        gravarContato(5, 41, u"AMIGO"_s, u"CARLOS"_s);
        Tela *t = pesquisar(u"AMIGO"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"DELETE FROM SIS_AGENDA WHERE NR_CONTATO = 5"_s);
        if (alterando) {
            QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
            QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
            QCOMPARE(svc().mensagens.textos(), QStringList{kNaoEncontrado});
        } else {
            // The question still comes first, since the screen learns that the row is gone only
            // when it tries to delete it.
            QTest::mouseClick(t->BtExcluir, Qt::LeftButton);
            QCOMPARE(svc().mensagens.textos(),
                     (QStringList{u"DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"_s, kNaoEncontrado}));
        }
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM SIS_AGENDA"_s), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // A row that has vanished is told as a message and must not end the program.
        QVERIFY(!svc().encerramento.encerrada());
    }

    // Gone before it could be shown: the list stays.
    void excluidoAntesDeExibir()
    {
        gravarContato(5, 41, u"AMIGO"_s, u"CARLOS"_s);
        Tela *t = pesquisar(u"AMIGO"_s);
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"DELETE FROM SIS_AGENDA WHERE NR_CONTATO = 5"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(svc().mensagens.textos(), QStringList{kNaoEncontrado});
        // The screen does not enter the view of a contact whose row cannot be read, so another one
        // can be picked from the list.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
    }

    // The calendar and the diary open from the start view with their identity and steps.
    void abreCalendarioEDiario()
    {
        Tela *t = abrir();
        QTest::mouseClick(t->BTCALENDARIO, Qt::LeftButton);
        // The cast gives null when the screen opened last is of another kind, so the result is
        // checked before its members are read.
        auto *cal = qobject_cast<servicos::SIS_FRMCALENDARIO *>(svc().navegador.ultima());
        QVERIFY(cal);
        QCOMPARE(cal->parentWidget(), t);
        QCOMPARE(cal->CFS, 98);
        QCOMPARE(cal->PRC, std::optional<qint32>(98001));
        QCOMPARE(cal->windowTitle(), u"CALENDARIO"_s);
        QVERIFY(cal->CMBSEL->findText(u"INFORMAR"_s) >= 0);
        cal->close();
        QTest::mouseClick(t->BTAGCOMPR, Qt::LeftButton);
        auto *diario = qobject_cast<servicos::SIS_FRMDIARIO *>(svc().navegador.ultima());
        QVERIFY(diario);
        QCOMPARE(diario->CFS, 220);
        QCOMPARE(diario->PRC, std::optional<qint32>(220001));
        QCOMPARE(diario->windowTitle(), u"AGENDA DE COMPROMISSO"_s);
        QCOMPARE(diario->CMBSEL->count(), 1);
        diario->close();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A new contact takes the last number stored plus one, 1 in an empty book,
    // whatever numbers were taken and freed before it.
    void numeroDoNovo_data()
    {
        QTest::addColumn<QString>("guardados");
        QTest::addColumn<int>("esperado");
        QTest::newRow("empty book") << QString() << 1;
        QTest::newRow("1 2 7") << u"1,2,7"_s << 8;
        // A dash after a number means that the contact is stored and then deleted again. This row
        // leaves 7 as the last number, so the next one is 8 and not 10.
        QTest::newRow("last one deleted") << u"1,2,7,9-"_s << 8;
    }
    void numeroDoNovo()
    {
        QFETCH(QString, guardados);
        QFETCH(int, esperado);
        // A number that once was the last, freed again.
        gravarContato(30, 42, u"APAGADO"_s, u"APAGADO"_s);
        // Number 30 is used and freed in each case, so a counter that only moves forward would
        // give 31 or more. The expected numbers can come only from the rows still stored.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"DELETE FROM SIS_AGENDA WHERE NR_CONTATO = 30"_s);
        for (const QString &g : guardados.split(u',', Qt::SkipEmptyParts)) {
            // The dash is taken off a copy, as g is still needed to see whether it had one.
            const int n = QString(g).remove(u'-').toInt();
            gravarContato(n, 42, u"OUTRO"_s, u"OUTRO DONO"_s);
            if (g.endsWith(u'-'))
                teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                          u"DELETE FROM SIS_AGENDA WHERE NR_CONTATO = %1"_s.arg(n));
        }
        // incluirContato is called directly, so the checks of the screen do not apply and a
        // nickname alone is enough.
        servicos::DadosContato d;
        d.APELIDO = u"NOVO"_s;
        const qint32 nr = servicos::incluirContato(d, 41, QDate(2024, 3, 15));
        QCOMPARE(nr, esperado);
        QCOMPARE(teste::valor(u"SELECT APELIDO FROM SIS_AGENDA WHERE NR_CONTATO = ?"_s, {nr}), u"NOVO"_s);
    }

    // The pager column keeps 15 characters: a longer number is cut, never refused.
    void bipGuardaQuinze()
    {
        servicos::DadosContato d;
        d.APELIDO = u"BIP"_s;
        d.BIP = u"12345678901234567890"_s;
        const qint32 nr = servicos::incluirContato(d, 41, QDate(2024, 3, 15));
        QCOMPARE(teste::valor(u"SELECT BIP FROM SIS_AGENDA WHERE NR_CONTATO = ?"_s, {nr}), u"123456789012345"_s);
        // The box has the same limit as the column, so on the screen a sixteenth character is
        // refused while typing.
        QCOMPARE(qobject_cast<QLineEdit *>(abrir()->TXTBIP)->maxLength(), 15);
    }

    // The book in its views, the calendar and the diary open within a 1024x768 or a
    // 1280x1024 monitor, frame included, with their buttons whole in sight.
    void cabeNoMonitor_data()
    {
        QTest::addColumn<QString>("vista");
        QTest::addColumn<QSize>("monitor");
        // Two monitors and five views give ten rows. Each name carries the view and the size, such
        // as book list 1024x768, so a failure names its case.
        for (const QSize monitor : {QSize(1024, 768), QSize(1280, 1024)}) {
            for (const char *vista : {"book start", "book list", "book new", "calendar", "diary"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(QLatin1StringView(vista)).arg(monitor.width())
                                             .arg(monitor.height())))
                    << QString::fromLatin1(vista) << monitor;
        }
    }
    void cabeNoMonitor()
    {
        QFETCH(QString, vista);
        QFETCH(QSize, monitor);
        // The area has to be set before the screen is made, so that the screen finds this monitor
        // from its first layout on.
        ui::fixarAreaDisponivel(QRect(QPoint(0, 0), monitor));
        const teste::MolduraDeDesktop desktop;
        Tela *t = abrir();
        QDialog *tela = t;
        if (vista == u"book list")
            escolher(t->CMBSEL, u"INFORMAR"_s);
        else if (vista == u"book new")
            escolher(t->CMBSEL, u"INCLUIR"_s);
        else if (vista == u"calendar")
            QTest::mouseClick(t->BTCALENDARIO, Qt::LeftButton);
        else if (vista == u"diary")
            QTest::mouseClick(t->BTAGCOMPR, Qt::LeftButton);
        // The calendar and the diary are screens of their own, opened from the book, so the one
        // opened last is measured in its place.
        if (vista == u"calendar" || vista == u"diary")
            tela = svc().navegador.ultima();
        QVERIFY(tela && tela->isVisible());
        // Handling one layout request can post another, so the queue is worked off several times
        // before anything is measured; a round with an empty queue does nothing.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect moldura = teste::naTela(tela);
        QVERIFY2(QRect(QPoint(0, 0), monitor).contains(moldura),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(moldura.x()).arg(moldura.y()).arg(moldura.width())
                                .arg(moldura.height())));
        const QString fora = teste::botaoForaDeVista(tela);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        teste::retratar(*tela, vista + u' ' + QString::number(monitor.width()));
        if (tela != t)
            tela->close();
        // The book is destroyed while the fixed monitor area still holds. The area is then given
        // up, so that later tests are not laid out for it.
        tela_.reset();
        ui::fixarAreaDisponivel(std::nullopt);
    }

    // Two workstations inserting at once each get numbers of their own.
    void estacoesIncluindo()
    {
        const QString programa = QCoreApplication::applicationDirPath() + u"/trabalhador_agenda"_s;
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            // Both processes are started before either is waited for, so that they run at the same
            // time. Each gets an id of its own and the number of contacts to insert, 20.
            p->start(programa, {QString::number(id), u"20"_s});
            estacoes.push_back(std::move(p));
        }
        QSet<QString> numeros;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            const QStringList feitos = QString::fromUtf8(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(feitos.size(), 20);
            for (const QString &f : feitos) {
                // A worker prints its contacts as number and nickname joined by a colon, with
                // blanks between the pairs. Each pair is looked up in the table, so a number whose
                // row holds another nickname is found. A number given out twice would also leave
                // the set smaller than 40.
                const QString n = f.section(u':', 0, 0);
                QCOMPARE(teste::valor(u"SELECT APELIDO FROM SIS_AGENDA WHERE NR_CONTATO = ?"_s, {n.toInt()}),
                         f.section(u':', 1));
                numeros.insert(n);
            }
        }
        QCOMPARE(numeros.size(), 40);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM SIS_AGENDA"_s), u"40"_s);
    }
};

ARV_TEST_MAIN(tst_SisFrmAgenda)
#include "tst_sis_frmagenda.moc"
