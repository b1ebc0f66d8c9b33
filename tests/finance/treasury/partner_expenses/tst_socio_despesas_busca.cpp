// The partners' expense screen's partner finder: a match mode chosen is only
// read by the next search, which then narrows the names by it.
#include "teste_main.h"
#include "tela_teste.h"

#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::StringLiterals;
using teste::escolher;
using Tela = FINANCEIRO_FRMSOCIO_DESPESAS;

namespace {

// The session date is fixed at 31 January 2025 instead of being read from the clock, so a run on
// another day starts the screens from the same values.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = u"DEMO"_s;
    s.cRSS = 1;
    s.data = QDate(2025, 1, 31);
    return s;
}

// Follows the user's path: the screen is started and shown before the step is picked, since the
// finder is used from the page that step brings up. The caller owns the screen, so each test gets
// a fresh one, destroyed when the test ends.
std::unique_ptr<Tela> abrir()
{
    auto t = std::make_unique<Tela>(sessao(), u"REAL"_s, AberturaDespesaSocio{});
    t->iniciar();
    t->show();
    escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
    return t;
}

// Data rows count from 1, so the loop runs up to and including linhasDados(). The codes keep the
// grid's order, so comparing the list checks the sorting as well as the matches; an empty grid
// gives an empty list.
QStringList codigos(const ui::Grade &g)
{
    QStringList c;
    for (int i = 1; i <= g.linhasDados(); ++i)
        c << g.texto(i, 0);
    return c;
}

// Any name other than COMECO and FIM falls through to the Q.Q PARTE button, so a misspelt name in
// a data row would test that mode without failing here.
QRadioButton *opcao(Tela &t, const QString &nome)
{
    ui::QuadroBusca *q = t.pesquisa->FRAGRID;
    return nome == u"COMECO" ? q->OPTCOMECA : nome == u"FIM" ? q->OPTFIM : q->OPTQQPARTE;
}

} // namespace

// Each test opens its own screen, but the partner rows are inserted once and stay for the whole
// run. A new row must not contain the searched names or repeat a searched RG, or the exact row
// counts and code lists below change.
class tst_SocioDespesasBusca : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // 961 and 962 hold the same words at opposite ends of the name, so each match mode finds a
        // different set. 965 carries all four document numbers under class X, so blank labels
        // there come from its class and not from missing data. 965 and 966 share one RG, which
        // gives the document search two rows to put in order.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, SIT_REG) VALUES
              (961, 'BUSCA OPCAO PRIMEIRO', 1, 7, 'F', 'E'),
              (962, 'SEGUNDO BUSCA OPCAO', 1, 7, 'F', 'E');
            INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, CPF, RG, CNPJ, IE, SIT_REG) VALUES
              (963, 'DOCS PESSOA SOCIA', 1, 7, 'F', '111.444.777-35', '12.345.678-9', NULL, NULL, 'E'),
              (964, 'DOCS EMPRESA SOCIA', 1, 7, 'J', NULL, NULL, '11.222.333/0001-81', '123.456.789', 'E'),
              (965, 'DOCS OUTRA CLASSE', 1, 7, 'X', '529.982.247-25', '98.765.432-1', '22.333.444/0001-05', '987.654', 'E'),
              (966, 'DOCS SEM CLASSE', 1, 7, NULL, '529.982.247-25', '98.765.432-1', NULL, NULL, 'E');
        )"_s);
    }

    // Recorded messages outlive a test; left in place, they would show up in the next one's
    // comparisons with an empty list.
    void init() { teste::Servicos::atual().limpar(); }

    // Choosing a match mode with a name typed searches nothing: the grid keeps its headings.
    void opcaoNaoPesquisa_data()
    {
        QTest::addColumn<QString>("escolhida");
        QTest::newRow("Q.Q PARTE") << u"QQPARTE"_s;
        QTest::newRow("COMEÇO") << u"COMECO"_s;
        QTest::newRow("FIM") << u"FIM"_s;
    }
    void opcaoNaoPesquisa()
    {
        QFETCH(QString, escolhida);
        auto t = abrir();
        QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"BUSCA OPCAO"_s);
        // Another mode first, so that the click below changes the choice.
        opcao(*t, escolhida == u"FIM" ? u"COMECO"_s : u"FIM"_s)->setChecked(true);
        // click() acts as the user's click does and emits clicked, which setChecked() alone would
        // not, so a search tied to the click would be started here.
        opcao(*t, escolhida)->click();
        QVERIFY(opcao(*t, escolhida)->isChecked());
        // Waiting comes before counting: if the click had started a search, its rows could
        // otherwise arrive after the count and go unseen.
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
    }

    // The partner's type number is read by its name whatever the type row's state.
    void tipoApagadoDaSeuNumero()
    {
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE TIPO_RS = 'SOCIO';"_s);
        auto t = abrir();
        // The type row is restored before the first comparison, because a failing QCOMPARE leaves
        // the function at once and would keep the type deleted for the tests that follow.
        banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_IDTIPO SET SIT_REG = 'E' WHERE TIPO_RS = 'SOCIO';"_s);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), u"SOCIO"_s);
        QCOMPARE(t->LBLIDtRS, u"7"_s);
    }

    // The next search reads the mode chosen.
    void enterLeOpcao_data()
    {
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("achados");
        QTest::newRow("Q.Q PARTE") << u"QQPARTE"_s << u"BUSCA OPCAO"_s << QStringList{u"961"_s, u"962"_s};
        // 'BUSCA OPCAO PRIMEIRO' begins with the typed words and 'SEGUNDO BUSCA OPCAO' only ends
        // with them, so this mode gives 961 alone, FIM gives 962 alone and Q.Q PARTE gives both.
        QTest::newRow("COMEÇO") << u"COMECO"_s << u"BUSCA OPCAO"_s << QStringList{u"961"_s};
        QTest::newRow("FIM") << u"FIM"_s << u"BUSCA OPCAO"_s << QStringList{u"962"_s};
    }
    void enterLeOpcao()
    {
        QFETCH(QString, escolhida);
        QFETCH(QString, digitado);
        QFETCH(QStringList, achados);
        auto t = abrir();
        QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, digitado);
        opcao(*t, escolhida)->click();
        QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QCOMPARE(codigos(*t->GRIDRAZAO), achados);
    }

    // A partner picked after another shows only its own documents by its class: a
    // class that names no document kind, or none, shows none of the one before.
    void documentosDepoisDeOutro_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("cnpjCpf");
        QTest::addColumn<QString>("ieRg");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("visiveis");
        const QString pessoa = u"DOCS PESSOA SOCIA"_s, empresa = u"DOCS EMPRESA SOCIA"_s;
        // The last column tells whether the document labels stay shown after the second pick:
        // class X leaves them shown but blank, while a NULL class hides them.
        QTest::newRow("F, then other class") << pessoa << u"111.444.777-35"_s << u"12.345.678-9"_s
                                             << u"DOCS OUTRA CLASSE"_s << true;
        QTest::newRow("J, then other class") << empresa << u"11.222.333/0001-81"_s << u"123.456.789"_s
                                             << u"DOCS OUTRA CLASSE"_s << true;
        QTest::newRow("J, then no class") << empresa << u"11.222.333/0001-81"_s << u"123.456.789"_s
                                          << u"DOCS SEM CLASSE"_s << false;
    }
    void documentosDepoisDeOutro()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, cnpjCpf);
        QFETCH(QString, ieRg);
        QFETCH(QString, segundo);
        QFETCH(bool, visiveis);
        auto t = abrir();
        QLineEdit *nome = t->pesquisa->FRAGRID->TXTPESQUISA;
        // setText replaces what the box holds, so the second search below is not made with both
        // names joined.
        nome->setText(primeiro);
        QTest::keyClick(nome, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), primeiro);
        QCOMPARE(t->LBLCNPJCPF->text(), cnpjCpf);
        QCOMPARE(t->LBLIERG->text(), ieRg);
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        nome->setText(segundo);
        QTest::keyClick(nome, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        // Cleared just before the click, so that the comparison after it covers only what the
        // second pick reports.
        teste::Servicos::atual().mensagens.limpar();
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        // The name is checked before the blank documents, which proves that the second partner was
        // loaded and that the labels are not empty because the pick failed.
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), segundo);
        QCOMPARE(t->LBLCNPJCPF->text(), QString());
        QCOMPARE(t->LBLIERG->text(), QString());
        // isHidden() reads the label's own state, whereas isVisible() would also be false whenever
        // the page around it is not shown.
        QCOMPARE(!t->LBLCNPJCPF->isHidden(), visiveis);
        QCOMPARE(!t->LBLIERG->isHidden(), visiveis);
    }

    // The RG or IE box takes any first key, then digits only; Enter over an empty
    // box neither checks nor searches; over a text it searches for the text as it
    // stands, a pasted one with its points and dash included.
    void documentoDigitadoOuColado()
    {
        auto t = abrir();
        t->OPTPESQ_DOCUMENTO->click();
        escolher(t->CMBDOC, u"RG"_s);
        QVERIFY(t->TXTDOC->isVisible());
        QCOMPARE(t->LBLMDOC->text(), u"INFORME O RG E TECLE ENTER"_s);
        // Messages from opening the screen and choosing the document type are dropped, so the
        // empty list below speaks for Enter alone.
        teste::Servicos::atual().mensagens.limpar();
        QTest::keyClick(t->TXTDOC, Qt::Key_Return);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        // Traced key by key: x is taken as the first key and shown as X, the point, dash, letter a
        // and comma are dropped, and 9, 8 and 7 stay, giving X987.
        QTest::keyClicks(t->TXTDOC, u"x.9-8a,7"_s);
        QCOMPARE(t->TXTDOC->text(), u"X987"_s);
        // Backspace must pass the box's key rule although it is not a digit; it takes the 7 away
        // and leaves X98, an RG no partner has.
        QTest::keyClick(t->TXTDOC, Qt::Key_Backspace);
        QCOMPARE(t->TXTDOC->text(), u"X98"_s);
        QTest::keyClick(t->TXTDOC, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QCOMPARE(codigos(*t->GRIDRAZAO), QStringList());
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
        t->TXTDOC->clear();
        // insert() puts the text in without key events, as a paste does, so the points and dash
        // that typing would drop remain and match the RG stored with them.
        t->TXTDOC->insert(u"98.765.432-1"_s);
        QTest::keyClick(t->TXTDOC, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        // In name order.
        QCOMPARE(codigos(*t->GRIDRAZAO), (QStringList{u"965"_s, u"966"_s}));
    }

    // A partner removed from its register after the search listed it: told, and
    // nothing of the partner shown before stays, nor is taken to the entry.
    void socioSumidoNaoFicaComOAnterior()
    {
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, SIT_REG) "
                                            "VALUES (967, 'DOCS SOCIO SUMIDO', 1, 7, 'J', 'E');"_s);
        // Removes the partner even when a check fails and leaves the test early. On the normal
        // path the row is already gone by then and this second delete matches nothing.
        const auto apagar = qScopeGuard(
            [&banco] { banco.executarScript(u"arventis"_s, u"DELETE FROM SIS_RS_SOCIO WHERE CRS = 967;"_s); });
        auto t = abrir();
        QLineEdit *nome = t->pesquisa->FRAGRID->TXTPESQUISA;
        nome->setText(u"DOCS EMPRESA SOCIA"_s);
        QTest::keyClick(nome, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"DOCS EMPRESA SOCIA"_s);
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        nome->setText(u"DOCS SOCIO SUMIDO"_s);
        QTest::keyClick(nome, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        // Deleted only after the grid has listed it, so the row clicked below still shows a
        // partner that the register no longer holds.
        banco.executarScript(u"arventis"_s, u"DELETE FROM SIS_RS_SOCIO WHERE CRS = 967;"_s);
        teste::Servicos::atual().mensagens.limpar();
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        for (QLabel *l : {t->LBLRAZAOSOCIAL, t->LBLTIPORAZAO, t->LBLCLASSE, t->LBLCNPJCPF, t->LBLIERG})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->LBLcRS, QString());
        // With no partner loaded there is nothing to hand over, so the button that does it is
        // hidden, while cancelling stays possible.
        QVERIFY(t->BTCARREGARRAZAO->isHidden());
        QVERIFY(!t->BTCANCELAR->isHidden());
    }
};

ARV_TEST_MAIN(tst_SocioDespesasBusca)
#include "tst_socio_despesas_busca.moc"
