/*
 * Drives the mail screen the way a user does: rows go into the database, a new screen is opened,
 * the sender kind and register are picked, a search is keyed in, and the grid, labels and messages
 * are compared. The search finishes apart from the key press, so a test waits on
 * aguardarPesquisa() before it reads the grid. The database and the list of told messages are
 * shared by the tests, so each test that adds parties deletes them through a scope guard, and
 * messages are emptied just before the step whose messages are compared.
 */
#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/caixa_mascara.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "services/mail/painel_remetente_correio.h"
#include "services/mail/sis_frmcorreio.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <memory>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMCORREIO;

namespace {

// Takes a whole script, so one call may hold several statements split by semicolons, as the
// supplier and client set-up below does.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

} // namespace

// The mail screen's sender search over a large register.
class tst_CorreioRemetente : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // Qt Test runs this once before the other slots; the session filled here is the one every
    // screen is built with, and its user matches the row written to the user table.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.usuario = u"ANA CORREIO"_s;
        sessao_.data = QDate(2024, 3, 15);
        // The upsert lets the set-up run again on a database that already holds this user: on a
        // duplicate key only NOME and SIT_REG are rewritten, and the other columns stay as they
        // were.
        rodar(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (7, 'ANA CORREIO', 3, NULL, 'E') "
              "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME), SIT_REG = VALUES(SIT_REG)"_s);
    }

    // Every live party that matches is listed, past the 2000 rows of the title
    // and document lists, and no limit is told.
    void listaSemLimite()
    {
        // Builds one value group per party, 2001 being one past the 2000 rows. The first arg()
        // fills both %1 places, so i = 1 gives code 43001 in CRS and CMZ with the name 'MUITOS
        // CORREIO 1', and i = 2001 gives 45001.
        QStringList clientes;
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS CORREIO %2', 1, 3, %1, 'J', 'E')").arg(43000 + i).arg(i);
        // One insert carries all the rows, which spares 2001 separate statements.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "_s
              + clientes.join(u',') + u';');
        // The guard also runs when a failed QVERIFY or QCOMPARE returns early. The range matters
        // to the other tests, whose codes 43901 to 43914 fall inside it: rows left here would
        // share those codes. Declared before the screen, it fires after the screen is destroyed.
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 43001 AND 45001"_s); });
        auto t = std::make_unique<Tela>(sessao_, QString());
        t->show();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::PesquisaPartes *p = t->FRARAZAOSOCIAL->PESQUISA;
        // Emptied after the choices and before the search, so the later comparison sees only what
        // the search itself told.
        teste::Servicos::atual().mensagens.limpar();
        p->FRAGRID->TXTPESQUISA->setText(u"MUITOS CORREIO"_s);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 2001);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
    }

    // The document search of the sender: an untouched CPF is refused, a half-typed
    // one is searched with its blanks and finds nothing, a whole one finds its
    // party. Another document kind keeps the list; the phone search lays it out empty.
    void remetentePorDocumento()
    {
        // The CPF is stored with its punctuation, the same form the completed mask gives back
        // further down.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CPF, SIT_REG) VALUES "
              "(43911, 'CORREIO PESSOA', 1, 3, 43911, 'F', '529.982.247-25', 'E')"_s);
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 43911"_s); });
        auto t = std::make_unique<Tela>(sessao_, QString());
        t->show();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        servicos::PainelRemetenteCorreio *r = t->FRARAZAOSOCIAL;
        escolher(r->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::OpcoesPesquisaPartes *o = r->FRAOPCSTRAZAO;
        partes::PesquisaPartes *p = r->PESQUISA;
        o->OPTPESQ_DOCUMENTO->click();
        QCOMPARE(o->CMBDOC->currentText(), u"CPF"_s);
        QVERIFY(o->MSKCPF->isVisible() && !o->FRATELEFONE->isVisible());
        auto &msgs = teste::Servicos::atual().mensagens;
        // From here the list can hold only the answer to Return on the untouched mask.
        msgs.limpar();
        o->MSKCPF->setFocus();
        QTest::keyClick(o->MSKCPF, Qt::Key_Return);
        QCOMPARE(msgs.textos(), QStringList{u"FAVOR INFORMAR O NUMERO DO CPF OU UTILIZE O BOTAO AZUL DO CLIENTE PARA "
                                            "ACESSO AO CADASTRO"_s});
        // The refusal comes before any search starts, which is why there is no wait at this step.
        QVERIFY(!p->pesquisando());
        // Six of the eleven digits. They stay in the mask after the search that finds nothing, and
        // the next typing goes on from them.
        QTest::keyClicks(o->MSKCPF, u"529982"_s);
        msgs.limpar();
        QTest::keyClick(o->MSKCPF, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(msgs.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
        // Completes the number: 529982 followed by 24725 reads 529.982.247-25.
        QTest::keyClicks(o->MSKCPF, u"24725"_s);
        QCOMPARE(o->MSKCPF->texto(), u"529.982.247-25"_s);
        QTest::keyClick(o->MSKCPF, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(p->GRIDDADOS->texto(1, 0), u"43911"_s);
        // One cell joins both documents of this class F party. The insert gave no RG, so nothing
        // follows the second arrow.
        QCOMPARE(p->GRIDDADOS->texto(1, 7), u"CPF -> 529.982.247-25-RG -> "_s);
        // Changing the kind swaps the mask field but starts no new list: the one row found by CPF
        // is still there.
        escolher(o->CMBDOC, u"CNPJ"_s);
        QVERIFY(o->MSKCNPJ->isVisible() && !o->MSKCPF->isVisible());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
        // Unlike the change of document kind, this option empties the grid. Its phone kind is
        // fixed: COMERCIAL is shown in a disabled combo.
        o->OPTPESQFONE->click();
        QVERIFY(o->FRATELEFONE->isVisible() && !o->FRADOC->isVisible());
        QCOMPARE(o->CMBFONE->currentText(), u"COMERCIAL"_s);
        QVERIFY(!o->CMBFONE->isEnabled());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 0);
    }

    // A sender removed from its register after the search listed it: told, and
    // nothing of the party shown before stays under its code.
    void remetenteSumidoNaoFicaComOAnterior()
    {
        // Two parties are needed: the first fills the labels, so that leftovers could show, and
        // the second is the one that vanishes.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
              "(43901, 'CORREIO PRIMEIRO LTDA', 1, 3, 43901, 'J', 'E'), (43902, 'CORREIO SUMIDO', 1, 3, 43902, 'J', 'E')"_s);
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (43901, 43902)"_s); });
        auto t = std::make_unique<Tela>(sessao_, QString());
        t->show();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        servicos::PainelRemetenteCorreio *r = t->FRARAZAOSOCIAL;
        escolher(r->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::PesquisaPartes *p = r->PESQUISA;
        p->FRAGRID->TXTPESQUISA->setText(u"CORREIO PRIMEIRO"_s);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        teste::clicarLinha(p->GRIDDADOS, 1);
        QCOMPARE(r->LBLRAZAOSOCIAL->text(), u"CORREIO PRIMEIRO LTDA"_s);
        QCOMPARE(r->LBLRAZAOSOCIAL->toolTip(), u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        // Calls the label's handler directly to drop the first choice before the next search, as
        // the tooltip describes.
        r->LBLRAZAOSOCIAL_Click();
        p->FRAGRID->TXTPESQUISA->setText(u"CORREIO SUMIDO"_s);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
        // The delete must fall between the search and the click. Earlier, the search would have
        // nothing to list; here the grid still offers the row while the register no longer has it.
        rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 43902"_s);
        teste::Servicos::atual().mensagens.limpar();
        teste::clicarLinha(p->GRIDDADOS, 1);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        QCOMPARE(r->LBLCRS, QString());
        // The cast gives the braced list a single element type, QLabel *, which the range-for
        // needs to deduce it.
        for (QLabel *l : {static_cast<QLabel *>(r->LBLRAZAOSOCIAL), r->LBLTIPORAZAO, r->LBLUFDESTINO, r->LBLCLASSE})
            QCOMPARE(l->text(), QString());
        QCOMPARE(r->nomeDaParte(), QString());
    }

    // A sender whose type the type table lacks shows no type: not the one of the
    // party shown before.
    void remetenteSemTipoNaoFicaComOAnterior()
    {
        // The supplier comes first because its type 4 resolves to the text FORNECEDOR, giving the
        // type label something that could wrongly remain.
        rodar(u"INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
              "(43903, 'CORREIO TIPADO LTDA', 4, 3, 43903, 'J', 'E');"
              "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
              "(43904, 'CORREIO SEM TIPO', 1, 3, 43904, 'J', 'E')"_s);
        const auto apagar = qScopeGuard([] {
            rodar(u"DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 43903; DELETE FROM SIS_RS_CLIENTE WHERE CRS = 43904"_s);
        });
        auto t = std::make_unique<Tela>(sessao_, QString());
        t->show();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        servicos::PainelRemetenteCorreio *r = t->FRARAZAOSOCIAL;
        escolher(r->CMBTIPORAZAO, u"FORNECEDOR"_s);
        partes::PesquisaPartes *p = r->PESQUISA;
        p->FRAGRID->TXTPESQUISA->setText(u"CORREIO TIPADO"_s);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        teste::clicarLinha(p->GRIDDADOS, 1);
        QCOMPARE(r->LBLTIPORAZAO->text(), u"FORNECEDOR"_s);
        r->LBLRAZAOSOCIAL_Click();
        escolher(r->CMBTIPORAZAO, u"CLIENTE"_s);
        p->FRAGRID->TXTPESQUISA->setText(u"CORREIO SEM TIPO"_s);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
        // Type 99 is set only once the row is listed, so the click is the step that meets a type
        // without an entry.
        rodar(u"UPDATE SIS_RS_CLIENTE SET IDtRS = 99 WHERE CRS = 43904"_s);
        teste::Servicos::atual().mensagens.limpar();
        teste::clicarLinha(p->GRIDDADOS, 1);
        // A lacking type is not an error: the party loads without a message and its name is shown.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(r->LBLRAZAOSOCIAL->text(), u"CORREIO SEM TIPO"_s);
        // isHidden() tells whether the label itself was hidden, so the label must stay in place
        // and merely be blank.
        QVERIFY(!r->LBLTIPORAZAO->isHidden());
        QCOMPARE(r->LBLTIPORAZAO->text(), QString());
    }

    // A sender picked after another shows only its own documents by its class: a
    // class that names no document kind, or none, shows none of the one before.
    void documentosDepoisDeOutro_data()
    {
        // Qt Test runs the slot of the same name once per row added here, and QFETCH reads the
        // columns by these names and types. The last column tells whether the blank document
        // labels stay on show after the second party.
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("cnpjCpf");
        QTest::addColumn<QString>("ieRg");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("visiveis");
        const QString pessoa = u"CORREIO DOCS PESSOA"_s, empresa = u"CORREIO DOCS EMPRESA"_s;
        QTest::newRow("F, then other class") << pessoa << u"111.444.777-35"_s << u"12.345.678-9"_s
                                             << u"CORREIO DOCS OUTRA"_s << true;
        QTest::newRow("J, then other class") << empresa << u"11.222.333/0001-81"_s << u"123.456.789"_s
                                             << u"CORREIO DOCS OUTRA"_s << true;
        QTest::newRow("J, then no class") << empresa << u"11.222.333/0001-81"_s << u"123.456.789"_s
                                          << u"CORREIO DOCS NENHUMA"_s << false;
    }
    void documentosDepoisDeOutro()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, cnpjCpf);
        QFETCH(QString, ieRg);
        QFETCH(QString, segundo);
        QFETCH(bool, visiveis);
        // Class F shows CPF and RG, class J shows CNPJ and IE. The parties of class X and of no
        // class have documents filled in too, so blank labels for them come from the class and not
        // from empty columns.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CPF, RG, CNPJ, IE, SIT_REG) "
              "VALUES (43911, 'CORREIO DOCS PESSOA', 1, 3, 43911, 'F', '111.444.777-35', '12.345.678-9', NULL, NULL, 'E'),"
              "(43912, 'CORREIO DOCS EMPRESA', 1, 3, 43912, 'J', NULL, NULL, '11.222.333/0001-81', '123.456.789', 'E'),"
              "(43913, 'CORREIO DOCS OUTRA', 1, 3, 43913, 'X', '529.982.247-25', '98.765.432-1', '22.333.444/0001-05', "
              "'987.654', 'E'),"
              "(43914, 'CORREIO DOCS NENHUMA', 1, 3, 43914, NULL, '529.982.247-25', '98.765.432-1', NULL, NULL, 'E')"_s);
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 43911 AND 43914"_s); });
        auto t = std::make_unique<Tela>(sessao_, QString());
        t->show();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        servicos::PainelRemetenteCorreio *r = t->FRARAZAOSOCIAL;
        escolher(r->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::PesquisaPartes *p = r->PESQUISA;
        p->FRAGRID->TXTPESQUISA->setText(primeiro);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
        teste::clicarLinha(p->GRIDDADOS, 1);
        // Proves the labels were filled by the first party; without this, the blanks checked later
        // would prove nothing.
        QCOMPARE(r->LBLCNPJCPF->text(), cnpjCpf);
        QCOMPARE(r->LBLIERG->text(), ieRg);
        r->LBLRAZAOSOCIAL_Click();
        p->FRAGRID->TXTPESQUISA->setText(segundo);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
        teste::Servicos::atual().mensagens.limpar();
        teste::clicarLinha(p->GRIDDADOS, 1);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(r->LBLRAZAOSOCIAL->text(), segundo);
        QCOMPARE(r->LBLCNPJCPF->text(), QString());
        QCOMPARE(r->LBLIERG->text(), QString());
        // isVisibleTo() asks whether the label would show whenever the screen does. For class X
        // both labels stay, blank; for a null class they are hidden.
        QCOMPARE(r->LBLCNPJCPF->isVisibleTo(t.get()), visiveis);
        QCOMPARE(r->LBLIERG->isVisibleTo(t.get()), visiveis);
    }

    // The party display's captions: the name and the class stand without one.
    void legendasDaExibicao()
    {
        // The panel is built alone, with no session, screen or search, since only its fixed texts
        // are read.
        servicos::PainelRemetenteCorreio painel;
        // The labels that hold party data are set aside by pointer, so any other label with text
        // counts as a caption. These 16 values face 14 captions, the name and the class having
        // none.
        const QList<QLabel *> valores{painel.LBLRAZAOSOCIAL, painel.LBLTIPORAZAO, painel.LBLENDERECO, painel.LBLNUMERO,
                                      painel.LBLCOMPLEMENTO, painel.LBLBAIRRO, painel.LBLCIDADE, painel.LBLUFDESTINO,
                                      painel.LBLCEP, painel.LBLddd, painel.LBLTELEFONE, painel.LBLEMAIL,
                                      painel.LBLCONTATO_PRINCIPAL, painel.LBLCLASSE, painel.LBLCNPJCPF, painel.LBLIERG};
        QStringList legendas;
        for (QLabel *l : painel.FRAMOSTRAR->findChildren<QLabel *>())
            if (!valores.contains(l) && !l->text().isEmpty())
                legendas << l->text();
        // Both lists are sorted so that the order in which the labels were created plays no part,
        // while a lacking, extra or doubled caption still fails.
        legendas.sort();
        QStringList esperadas{u"TIPO DE RAZAO"_s, u"ENDEREÇO"_s, u"NUMERO"_s, u"COMPL."_s,     u"BAIRRO"_s,
                              u"CIDADE"_s,        u"UF :"_s,     u"CEP :"_s,  u"DDD:"_s,       u"TELEFONE:"_s,
                              u"EMAIL"_s,         u"CONTATO PRINCIPAL:"_s,    u"CNPJ"_s,       u"I. E:"_s};
        esperadas.sort();
        QCOMPARE(legendas, esperadas);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file; its
// meta-object code has to be compiled here.
ARV_TEST_MAIN(tst_CorreioRemetente)
#include "tst_correio_remetente.moc"
