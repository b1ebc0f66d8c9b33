// Rules the party registries of the template share, over every kind: a drop on
// the party frame, the lists that take no typing, the search button, an empty
// postal code, the contacts button of a new record, the right-click menu, the
// captions of help and exit.
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"

#include "core/db/conexao.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <map>
#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using arv::teste::valorEm;
using partes::CadastroRazao;

namespace {

using Abrir = void (*)(const db::Sessao &, QWidget *);

// Each value opens one registry on a session and an optional opener widget. The map is built once
// and iterates in key order, so the rows taken from it run alphabetically. Its keys are also the
// strings that the data functions write out and compare by hand, so a renamed key has to be
// changed there too; at() throws on a name the map lacks.
const std::map<QString, Abrir> &kinds()
{
    static const std::map<QString, Abrir> k{
        {QStringLiteral("bank"), cadastros::abrirSisFrmCadastroBanco},
        {QStringLiteral("card administrator"), cadastros::abrirSisFrmCadastroAdministradora},
        {QStringLiteral("accounting office"), cadastros::abrirSisFrmCadastroContador},
        {QStringLiteral("partner"), cadastros::abrirSisFrmCadastroSocio},
        {QStringLiteral("public-service provider"), cadastros::abrirSisFrmCadastroPsPublico},
        {QStringLiteral("union"), cadastros::abrirSisFrmCadastroSindicato},
        {QStringLiteral("insurer"), cadastros::abrirSisFrmCadastroSeguradora},
        {QStringLiteral("real-estate agent"), cadastros::abrirSisFrmCadastroAgenteImobiliario},
        {QStringLiteral("public body"), cadastros::abrirSisFrmCadastroOrgaoPublico},
        {QStringLiteral("notary office"), cadastros::abrirSisFrmCadastroCartorio},
        {QStringLiteral("service provider"), cadastros::abrirSisFrmCadastroPsservico},
    };
    return k;
}

// The action of the list whose text starts with the prefix ("IRS", "CRS").
QString acao(CadastroRazao *t, const QString &prefixo)
{
    // Takes the first match in list order, with case counted. A full action text works as a prefix
    // of itself, which is how the public body's guard text is looked up. With no match a null
    // string comes back, and the caller hands it on to escolher unchecked.
    for (int i = 0; i < t->CMBSEL->count(); ++i)
        if (t->CMBSEL->itemText(i).startsWith(prefixo))
            return t->CMBSEL->itemText(i);
    return QString();
}

// Compared whole with the message shown, so spacing and capitals count.
const QString kTipoDeCliente = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
// A step of the public body's process named as its drop guard names it.
constexpr int kPassoGuarda = 99871;

// The width a combo gives the text it shows.
int larguraDoTexto(const QComboBox *c)
{
    // An editable combo draws its text in its line edit, so the room is measured there: the
    // contents width less both text margins and the 4 pixels. With contents 120 wide and no text
    // margins, 116 pixels are left.
    if (const QLineEdit *e = c->lineEdit()) {
        const QMargins m = e->textMargins();
        return e->contentsRect().width() - m.left() - m.right() - 4; // the box's own margin of 2 each side
    }
    // Without a line edit, the style decides where the text goes. The option is filled by hand and
    // given the combo's own frame setting, since a frame takes width from the edit field that the
    // style returns.
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.frame = c->hasFrame();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
}

// The first item of the combo whose text the combo cuts, or nothing.
QString itemCortado(const QComboBox *c)
{
    // The result doubles as the failure message: an item 130 pixels wide in a room of 120 gives
    // its text followed by ": 130 px in 120". An item exactly as wide as the room counts as whole.
    // A combo with no items also returns nothing, so the caller checks the count first.
    const int largura = larguraDoTexto(c);
    for (int i = 0; i < c->count(); ++i)
        if (const int w = c->fontMetrics().horizontalAdvance(c->itemText(i)); w > largura)
            return QStringLiteral("%1: %2 px in %3").arg(c->itemText(i)).arg(w).arg(largura);
    return QString();
}

// Drags a text over a widget and drops it there; true when the widget took the drag.
bool soltarTexto(QWidget *alvo)
{
    // Both events hold only a pointer to this data, so it has to outlive them. That holds because
    // sendEvent delivers at once, before the function returns.
    QMimeData dados;
    dados.setText(QStringLiteral("ARRASTADO"));
    const QPoint ponto(5, 5);
    QDragEnterEvent entrar(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrar);
    // The drop is sent even when the drag was refused, so a caller can also check that a refusing
    // frame says nothing. The value returned comes from the enter event alone, not from the drop.
    QDropEvent soltar(QPointF(ponto), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltar);
    return entrar.isAccepted();
}

} // namespace

// Each test pairs with a _data function whose rows name a kind; the body opens that registry
// afresh, drives its widgets and reads back texts, messages or tables. The session, the service
// doubles and the test database are shared by all rows. Tests that fill a party table therefore
// empty it first, and tests that rename a table put it back before checking anything.
class tst_CadastrosRegrasPartes : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The opening functions return nothing, so the screen is picked up as the last one the
    // navigator holds. Delete-on-close is switched off because the unique_ptr owns the screen: a
    // close() that also deleted it would lead to a second deletion. A last screen of another type
    // gives null, which is why callers check the pointer before use.
    std::unique_ptr<CadastroRazao> abrir(const QString &kind)
    {
        kinds().at(kind)(sessao_, nullptr);
        auto *tela = qobject_cast<CadastroRazao *>(Servicos::atual().navegador.ultima());
        if (tela)
            tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<CadastroRazao>(tela);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Filled before the first screen opens, since every opening passes this session. The date
        // is a constant, so results do not depend on the day of the run.
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        // The new step must belong to the same process as step 26, so that process number is read
        // rather than written out. It goes into the insert below as bare SQL text, so step 26 has
        // to exist; an empty value would leave a gap between two commas and the statement would
        // fail.
        const QString prc = valorEm(QStringLiteral("ARVENTIS_DOC"),
                                    QStringLiteral("SELECT PRC FROM arventis_doc_pse_processo WHERE PSE = 26"));
        // Stored before any registry is opened, because the row "public body, the guard's action"
        // later looks this text up in the screen's action list.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis_doc"),
            QStringLiteral("INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES (")
                + QString::number(kPassoGuarda) + QStringLiteral(", 'IRS13-CADASTRAR ORGAOPUBLICO', ") + prc
                + QStringLiteral(", 'GUARDA DO QUADRO', 'E')"));
    }
    void cleanupTestCase()
    {
        // Removes the step by the same number it was stored under. QtTest calls this once after
        // the last test, also when some tests have failed, so the extra action does not stay in
        // the shared database.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"),
                                           QStringLiteral("DELETE FROM arventis_doc_pse_processo WHERE PSE = ")
                                               + QString::number(kPassoGuarda));
    }
    // QtTest runs this before every data row, not just once per test. The tests compare the
    // complete list of messages, so one left from an earlier row would make the next row fail.
    void init() { Servicos::atual().limpar(); }

    // Something dropped on the party frame: told to give the party's kind first
    // while the kind's register action is chosen, nothing otherwise; the partner
    // and the accounting office take no drop at all.
    void soltarNoQuadro_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<bool>("avisa");
        // Seven kinds with two actions each give 14 rows, and the five below make 19. A plain char
        // pointer streamed into a row is stored as a QString, which matches the column type
        // declared above; addRow builds the row name in printf style.
        for (const char *k : {"bank", "card administrator", "public-service provider", "union", "insurer",
                              "real-estate agent", "notary office"}) {
            QTest::addRow("%s, register action", k) << k << "IRS" << true << true;
            QTest::addRow("%s, consult action", k) << k << "CRS" << true << false;
        }
        // The public body's guard names an action text its process does not use.
        QTest::newRow("public body, register action") << "public body" << "IRS" << true << false;
        QTest::newRow("public body, the guard's action") << "public body" << "IRS13-CADASTRAR ORGAOPUBLICO" << true
                                                         << true;
        QTest::newRow("partner, register action") << "partner" << "IRS" << false << false;
        QTest::newRow("accounting office, register action") << "accounting office" << "IRS" << false << false;
        QTest::newRow("service provider, register action") << "service provider" << "IRS" << false << false;
    }
    void soltarNoQuadro()
    {
        QFETCH(QString, kind);
        QFETCH(QString, prefixo);
        QFETCH(bool, aceita);
        QFETCH(bool, avisa);
        auto t = abrir(kind);
        QVERIFY(t);
        // The length tells the two sorts of row apart: "IRS" has three characters and is completed
        // by acao to the first action starting with it, while the guard's full text is longer and
        // has to be chosen exactly.
        if (prefixo.size() > 3) {
            // Chosen while consulting, the step leaves the mode and the text in the list.
            escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
            escolher(t->CMBSEL, prefixo);
            // Confirms that the list still shows the guard's text before the drop. If choosing it
            // had changed the selection, the missing message would be blamed on the drop instead.
            QCOMPARE(t->CMBSEL->currentText(), prefixo);
        } else {
            escolher(t->CMBSEL, acao(t.get(), prefixo));
        }
        // The drop itself happens inside this comparison, so the message checks below must stay
        // after it.
        QCOMPARE(soltarTexto(t->FRACLIENTE), aceita);
        if (!avisa) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            return;
        }
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kTipoDeCliente});
        // Taking the last entry is sound only because the comparison above has proved that the
        // list holds exactly one message.
        const teste::MensagemVista &m = Servicos::atual().mensagens.vistas().back();
        QCOMPARE(m.botoes, ui::Mensagens::Botoes::Ok);
        QCOMPARE(m.icone, ui::Mensagens::Icone::Nenhum);
        // A message passes with no title of its own or with the default one spelled out; any other
        // title fails.
        QVERIFY(m.titulo.isEmpty() || m.titulo == ui::tituloPadrao());
    }

    // A list changed only by a pick: a typed letter picks nothing and runs nothing.
    void listasSemDigitacao_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("modo"); // "" the start, "OUTROS" the criteria, "INCLUIR" a new record
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("tecla");
        // Each key is meant to start a choice of the list other than the one shown, such as "C"
        // for the consult action or "D" for "DIRETO GRID" while "OUTROS" is selected. A letter
        // that starts no item would pass without proving anything, so new rows need a letter that
        // does.
        for (const char *k : {"bank", "insurer", "real-estate agent"})
            QTest::addRow("%s, action", k) << k << "" << "CMBSEL" << "C";
        QTest::newRow("bank, criterion") << "bank" << "OUTROS" << "CMBSELPESQUISA" << "F";
        QTest::newRow("bank, search kind") << "bank" << "OUTROS" << "CMBOPCAO" << "D";
        for (const char *k : {"partner", "accounting office"}) {
            QTest::addRow("%s, action", k) << k << "" << "CMBSEL" << "C";
            QTest::addRow("%s, search kind", k) << k << "OUTROS" << "CMBOPCAO" << "D";
        }
        QTest::newRow("accounting office, order") << "accounting office" << "OUTROS" << "CMBORDENAR" << "C";
        for (const char *k : {"accounting office", "public-service provider", "union", "insurer", "real-estate agent",
                              "public body", "notary office"})
            QTest::addRow("%s, criterion", k) << k << "OUTROS" << "CMBSELPESQUISA" << "F";
        for (const char *k : {"public body", "notary office"})
            QTest::addRow("%s, species", k) << k << "INCLUIR" << "CMBCADASTRO" << "E";
        QTest::newRow("service provider, action") << "service provider" << "" << "CMBSEL" << "C";
        QTest::newRow("service provider, search kind") << "service provider" << "OUTROS" << "CMBOPCAO" << "D";
        QTest::newRow("service provider, criterion") << "service provider" << "OUTROS" << "CMBSELPESQUISA" << "F";
        QTest::newRow("service provider, class") << "service provider" << "INCLUIR" << "CMBCLASSE" << "E";
        QTest::newRow("service provider, indicator") << "service provider" << "INCLUIR" << "CMBINDICADORIE" << "1";
        QTest::newRow("service provider, complement kind")
            << "service provider" << "INCLUIR" << "CMBCOMPLEMENTO" << "A";
    }
    void listasSemDigitacao()
    {
        QFETCH(QString, kind);
        QFETCH(QString, modo);
        QFETCH(QString, lista);
        QFETCH(QString, tecla);
        auto t = abrir(kind);
        QVERIFY(t);
        // The criteria lists are reached in two steps, first the consult action and then "OUTROS";
        // the lists of a new record need the register action. An empty mode leaves the screen as
        // it opened.
        if (modo == u"OUTROS") {
            escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
            escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        } else if (modo == u"INCLUIR") {
            escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        }
        // The lists are found by object name, so the column holds widget names. A renamed widget
        // ends the row here instead of crashing on the key press.
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        // Both the shown text and the process mode are kept, because a typed letter could do harm
        // in two ways: select another item, or run the action tied to it and so switch the mode.
        const QString antes = c->currentText();
        const QString processo = t->LBLPROCESSO;
        QTest::keyClicks(c, tecla);
        QCOMPARE(c->currentText(), antes);
        QCOMPARE(t->LBLPROCESSO, processo);
    }

    // "&Pesquisar" stands outside the criteria frame: once a value's Enter has
    // shown it, choosing the name search keeps it in sight.
    void pesquisarForaDosCriterios_data()
    {
        QTest::addColumn<QString>("kind");
        // Only the key is used. Inside this loop the name abrir means the map's function and hides
        // the method that opens a screen, so that method cannot be called from here.
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void pesquisarForaDosCriterios()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
        // The window is never shown in this test, so isVisible() would be false throughout.
        // isVisibleTo asks whether the button would appear if the screen were shown, which also
        // takes hidden frames between the two into account.
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        // Enter is pressed with the CNPJ box still empty; the key alone is enough to bring the
        // button up.
        QTest::keyClick(t->MSKCNPJ_PESQUISA, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        escolher(t->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        // The criteria frame must really be hidden at this point. Otherwise the next check would
        // also pass for a button standing inside that frame, which is the case this test rules
        // out.
        QVERIFY(t->FRAPESQUISAR->isHidden());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        teste::retratar(*t, QStringLiteral("pesquisar_") + QString(kind).replace(u' ', u'_'));
    }

    // "&Pesquisar" runs the search of the option shown: a criterion left empty
    // adds no condition, an empty name finds every name; the button then hides.
    void botaoPesquisar_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("opcao");
        // Nine kinds with two options each make 18 rows; the bank and the card administrator are
        // not among them.
        for (const char *k : {"partner", "accounting office", "public-service provider", "union", "insurer",
                              "real-estate agent", "public body", "notary office", "service provider"}) {
            QTest::addRow("%s, empty CNPJ", k) << k << "OUTROS";
            QTest::addRow("%s, empty name", k) << k << "DIRETO GRID";
        }
    }
    void botaoPesquisar()
    {
        QFETCH(QString, kind);
        QFETCH(QString, opcao);
        auto t = abrir(kind);
        QVERIFY(t);
        // The screen's own description names its table, so one body serves every kind. The table
        // is emptied first, as an empty criterion finds every live party and older rows would join
        // the result.
        const QString tabela = t->D.registro.tabela;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The three parties differ only in name and state: ALFA and BETA are stored with 'E', GAMA
        // with 'X'. A search without conditions must therefore return two names, and GAMA in the
        // grid would mean the state was not filtered. The type comes from the screen, so the rows
        // belong to the kind under test.
        for (const auto &[nome, situacao] : {std::pair{"ALFA", "E"}, std::pair{"BETA", "E"}, std::pair{"GAMA", "X"}})
            c.executar(QStringLiteral("INSERT INTO ") + tabela
                           + QStringLiteral(" (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (?, ?, 1, ?)"),
                       {QString::fromLatin1(nome), t->D.idtRS, QString::fromLatin1(situacao)});
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
        // The button is brought up through the CNPJ criterion for both options, because Enter in
        // that box is what shows it. The name rows switch option only afterwards.
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        QTest::keyClick(t->MSKCNPJ_PESQUISA, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        if (opcao == u"DIRETO GRID") {
            // Another option keeps the button; the search is then the name's.
            escolher(t->CMBOPCAO, opcao);
            QVERIFY(!t->BTPESQUISAR->isHidden());
            QVERIFY(t->TXTPESQUISA->text().isEmpty());
        }
        t->BTPESQUISAR->click();
        // The click only starts the search. The grid may be read once this wait has returned true;
        // read earlier, it could still be empty or hold old rows.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList nomes;
        // Row 0 of a grid holds the headings, so data runs from 1 up to and including
        // linhasDados(); with two parties found, rows 1 and 2 are read. The names are sorted
        // before comparing because the order of the result is not under test here.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            nomes << t->GRIDDADOS->texto(r, 1);
        nomes.sort();
        QCOMPARE(nomes, (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA")}));
        QVERIFY(t->BTPESQUISAR->isHidden());
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // A failed check returns before reaching this line, so the tests that count or change
        // parties also empty the table at their start and do not rely on this one.
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
    }

    // The record's code, captioned "CODIGO ": inside the party frame of page
    // "DADOS" on the registries that keep it there, else in the action row.
    void codigoDoRegistro_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("noQuadro");
        // Six kinds keep the code inside the frame. The other five, namely the bank, the card
        // administrator, the public body, the notary office and the service provider, get false
        // from contains() and must have it outside. The names have to match the keys of kinds()
        // exactly.
        const QStringList noQuadro{QStringLiteral("partner"), QStringLiteral("accounting office"),
                                   QStringLiteral("public-service provider"), QStringLiteral("union"),
                                   QStringLiteral("insurer"), QStringLiteral("real-estate agent")};
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome << noQuadro.contains(nome);
    }
    void codigoDoRegistro()
    {
        QFETCH(QString, kind);
        QFETCH(bool, noQuadro);
        auto t = abrir(kind);
        QVERIFY(t);
        // The party frame of page "DADOS" (the service provider's FRADADOS).
        QWidget *quadro = t->FRACLIENTE;
        QVERIFY(quadro);
        QCOMPARE(quadro->isAncestorOf(t->LBLCRS), noQuadro);
        // Its caption stands beside it, in the same place.
        QLabel *legenda = nullptr;
        // The search stays among the direct children of the code's own parent, so a caption with
        // the same text elsewhere on the screen cannot be taken for this one. The trailing space
        // is part of the text compared.
        for (QLabel *l : t->LBLCRS->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->text() == QStringLiteral("CODIGO "))
                legenda = l;
        QVERIFY(legenda);
        QCOMPARE(quadro->isAncestorOf(legenda), noQuadro);
    }

    // The help and exit buttons carry the registry's own captions.
    void legendasAjudaESair_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void legendasAjudaESair()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        QCOMPARE(t->BTAJUDA->text(), QStringLiteral("AJUDA"));
        // text() returns the ampersand that marks the shortcut letter, so it belongs in the
        // expected string although the user sees an underline at most.
        QCOMPARE(t->BtSair->text(), QStringLiteral("&Sair"));
    }

    // "AJUDA" asks for the client registry's help, "CADASTRO CLIENTE"; the accounting
    // office and the service provider write no topic, and the help gets the last
    // title handed over in the run.
    void ajudaDoRegistro_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("titulo");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome))
                << nome
                << (nome == u"accounting office" || nome == u"service provider" ? QStringLiteral("CONTAS A PAGAR")
                                                                               : QStringLiteral("CADASTRO CLIENTE"));
    }
    void ajudaDoRegistro()
    {
        QFETCH(QString, kind);
        QFETCH(QString, titulo);
        const teste::AjudaContada ajuda;
        auto t = abrir(kind);
        QVERIFY(t);
        // The third argument is the title handed over beforehand. It equals the one expected for
        // the accounting office and the service provider, so those two pass when the earlier title
        // comes through untouched, while the others must replace it with their own.
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, QStringLiteral("CONTAS A PAGAR")), titulo);
    }

    // The search frame's caption and "LIMPAR PESQUISA" run under each registry's
    // own tags; the partner's caption only names its box. Only the administrator's
    // order choice has a tag of its own.
    void legendasDaBusca_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("alternar");
        QTest::addColumn<QString>("limpar");
        QTest::addColumn<QString>("ordenar");
        // An empty text means that no tag is expected: the partner has none for the caption, and
        // nine of the ten rows have none for the order choice. The service provider has no row
        // here.
        QTest::newRow("bank") << "bank" << "S-0042-00043" << "S-0042-00047" << "";
        QTest::newRow("card administrator") << "card administrator" << "S-0209-00042" << "S-0209-00046" << "S-0209-00079";
        QTest::newRow("accounting office") << "accounting office" << "S-0091-00033" << "S-0091-00042" << "";
        QTest::newRow("partner") << "partner" << "" << "S-0190-00038" << "";
        QTest::newRow("public-service provider") << "public-service provider" << "S-0495-00041" << "S-0495-00045" << "";
        QTest::newRow("union") << "union" << "S-0519-00042" << "S-0519-00046" << "";
        QTest::newRow("insurer") << "insurer" << "S-0505-00042" << "S-0505-00046" << "";
        QTest::newRow("real-estate agent") << "real-estate agent" << "S-0506-00042" << "S-0506-00046" << "";
        QTest::newRow("public body") << "public body" << "S-0188-00042" << "S-0188-00046" << "";
        QTest::newRow("notary office") << "notary office" << "S-0499-00041" << "S-0499-00046" << "";
    }
    void legendasDaBusca()
    {
        QFETCH(QString, kind);
        QFETCH(QString, alternar);
        QFETCH(QString, limpar);
        QFETCH(QString, ordenar);
        auto t = abrir(kind);
        QVERIFY(t);
        // A negative number means that the kind has no order handler to look up, so the lookup is
        // skipped and an empty text stands in for the tag. QString compares null and empty as
        // equal, so this matches the "" of the rows.
        const int ordem = t->D.proc.CMBORDENAR_Click;
        QCOMPARE(ordem >= 0 ? t->etiquetaRegistrada(ordem) : QString(), ordenar);
        teste::conferirLegendasGuardadas(*t, *t->FRAGRID, alternar, limpar);
    }

    // The tabs of the contacts, phones and channels lists and their buttons' tips
    // (with the postal-code button's): the accountant's own, the others the
    // template's; the service provider's buttons carry the accountant's tips.
    void abasDeContato_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void abasDeContato()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        // Two conditions are kept apart on purpose: the tab texts depend on the accounting office
        // alone, the tips on that office or the service provider. The service provider therefore
        // shows tabs in capitals and still carries all four tips.
        const bool contador = kind == u"accounting office";
        QStringList abas;
        for (int i = 0; i < t->TABCONTATO->count(); ++i)
            abas << t->TABCONTATO->tabText(i);
        const QStringList esperadas = contador ? QStringList{QStringLiteral("Contatos"), QStringLiteral("Telefone"),
                                                             QStringLiteral("Outros Meios de Comunicação")}
                                               : QStringList{QStringLiteral("CONTATOS"), QStringLiteral("TELEFONE"),
                                                             QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO")};
        QCOMPARE(abas, esperadas);
        const bool dicas = contador || kind == u"service provider";
        QCOMPARE(t->BTCONTATO->toolTip(), dicas ? QStringLiteral("PERMITE O ACESSO AO CADASTRO DE CONTATOS") : QString());
        QCOMPARE(t->BTTELEFONE->toolTip(),
                 dicas ? QStringLiteral("PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL") : QString());
        QCOMPARE(t->BTCOMUNICACAO->toolTip(),
                 dicas ? QStringLiteral("PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL") : QString());
        // The postal-code button tells what it opens on the same two screens.
        QCOMPARE(t->ENDERECO->BTCEP->toolTip(),
                 dicas ? QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL") : QString());
    }

    // A failing contact list is recorded under the tag and the name each
    // registry gives its load.
    void falhaDaListaDeContatos_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("partner") << "partner" << "S-0190-00045" << "CARREGA_GRIDCONTATO";
        QTest::newRow("accounting office") << "accounting office" << "S-0091-00050" << "CARREGA_GRIDCONTATO";
        QTest::newRow("insurer") << "insurer" << "S-0505-00059" << "CARREGA_GRIDCONTATO";
        QTest::newRow("real-estate agent") << "real-estate agent" << "S-0506-00059" << "CARREGA_GRIDCONTATO";
        QTest::newRow("public-service provider") << "public-service provider" << "S-0495-00057"
                                                 << "CARREGAR_GRIDCONTATO";
        QTest::newRow("union") << "union" << "S-0519-00059" << "CARREGAR_GRIDCONTATO";
    }
    void falhaDaListaDeContatos()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        auto t = abrir(kind);
        QVERIFY(t);
        // Gives the loader a record code to look contacts up by, as the screen has just been
        // opened and no party was chosen.
        t->LBLCRS->setText(QStringLiteral("1"));
        teste::limparRegistroErros();
        // With the table renamed away, the loader's query has to fail. The name is put back
        // straight after the call and ahead of every check, because a failing check leaves the
        // function at once and the following tests would then find no contact table.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE SIS_RS_CONTATO TO tst_fora_de_lugar"));
        t->CARREGAR_GRIDCONTATO();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE tst_fora_de_lugar TO SIS_RS_CONTATO"));
        // The failure must also have asked for the program to end; the test service only notes
        // that request, so the run goes on. The log was emptied just before the failure, which is
        // why exactly one entry is expected.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), tag);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // A failing search is recorded under the grid loader's tag and name.
    void falhaDaPesquisa_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tag");
        QTest::newRow("bank") << "bank" << "S-0042-00069";
        QTest::newRow("card administrator") << "card administrator" << "S-0209-00066";
        QTest::newRow("insurer") << "insurer" << "S-0505-00066";
        QTest::newRow("real-estate agent") << "real-estate agent" << "S-0506-00066";
        QTest::newRow("public-service provider") << "public-service provider" << "S-0495-00063";
        QTest::newRow("union") << "union" << "S-0519-00066";
    }
    void falhaDaPesquisa()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tag);
        auto t = abrir(kind);
        QVERIFY(t);
        const QString tabela = t->D.registro.tabela;
        // The consult action is chosen while the table is still in place, and the error log is
        // emptied after it. Whatever the log holds later can then only come from the search.
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
        teste::limparRegistroErros();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE ") + tabela + QStringLiteral(" TO tst_fora_de_lugar"));
        t->TXTPESQUISA->setText(QStringLiteral("LOTE"));
        t->PESQUISA->pesquisar();
        // The search runs on after pesquisar() returns, so the table may come back only when it
        // has ended; restored too early, it could let the query succeed. The outcome is kept in a
        // variable and checked after the restoring, so that a timeout does not leave the table
        // renamed.
        const bool terminou = t->PESQUISA->aguardarPesquisa();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE tst_fora_de_lugar TO ") + tabela);
        QVERIFY(terminou);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), tag);
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("CARREGAR_GRIDDADOS"));
    }

    // A search lists every live row it finds: no row limit, no limit message.
    void semLimite_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void semLimite()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        const QString tabela = t->D.registro.tabela;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Builds the rows inside the database from digit tables: ten units, ten tens, ten hundreds
        // and three thousands give 3000 numbers, and the condition keeps 0 to 2000, which is 2001
        // rows. The digits 7, 4, 0 and 1, for example, make 7 + 40 + 0 + 1000, stored as "LOTE
        // 1047".
        c.executar(QStringLiteral("INSERT INTO ") + tabela
                       + QStringLiteral(" (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
                                        "SELECT CONCAT('LOTE ', a.d + 10 * b.d + 100 * c.d + 1000 * e.d), ?, 1, 'E' "
                                        "FROM (SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                        "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 "
                                        "UNION ALL SELECT 8 UNION ALL SELECT 9) a, "
                                        "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                        "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 "
                                        "UNION ALL SELECT 8 UNION ALL SELECT 9) b, "
                                        "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                        "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 "
                                        "UNION ALL SELECT 8 UNION ALL SELECT 9) c, "
                                        "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2) e "
                                        "WHERE a.d + 10 * b.d + 100 * c.d + 1000 * e.d < 2001"),
                   {t->D.idtRS});
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
        // Cleared after the action is chosen, so the empty list expected below speaks for the
        // search alone.
        Servicos::atual().mensagens.limpar();
        t->TXTPESQUISA->setText(QStringLiteral("LOTE"));
        t->PESQUISA->pesquisar();
        // This search gets a far larger limit than the default used elsewhere, as it has to fetch
        // and list 2001 rows.
        QVERIFY(t->PESQUISA->aguardarPesquisa(60000));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2001);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
    }

    // A change of a stored party rewrites its descriptive columns but keeps the
    // party type it was stored with; only the bank and the administrator choose theirs.
    void tipoNaAlteracao_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("regrava");
        for (const auto &[nome, abrir] : kinds())
            // The partner's and the service provider's own writers: their type is written on insert only.
            if (nome != u"partner" && nome != u"service provider")
                QTest::newRow(qPrintable(nome)) << nome << (nome == u"bank" || nome == u"card administrator");
    }
    void tipoNaAlteracao()
    {
        QFETCH(QString, kind);
        QFETCH(bool, regrava);
        auto t = abrir(kind);
        QVERIFY(t);
        const partes::RegistroRazao &r = t->D.registro;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {r.tabela});
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The party is stored with type 77, which has to differ from the kind's own type; were
        // they equal, a kept type and a rewritten one would look the same in the final comparison.
        c.executar(QStringLiteral("INSERT INTO ") + r.tabela
                       + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (41, 'ANTES', 77, 1, 'E')"));
        // The writer is called directly with the screen's table description, without going through
        // the form. Code 41 points at the row stored above, and the phone and fax are given as
        // blank masks, the way an untouched box reads.
        partes::DadosRazao d;
        d.CRS = QStringLiteral("41");
        d.IDtRS = QString::number(t->D.idtRS);
        d.RAZAO_SOCIAL = QStringLiteral("DEPOIS");
        d.TELEFONE = d.FAX = QStringLiteral("____-____");
        d.CLASSE = QStringLiteral("J");
        QCOMPARE(partes::atualizarRazao(c, r, d), partes::Atualizacao::Gravada);
        // Joins both columns so that one comparison covers both halves of the rule. The name must
        // have changed in every case; the type is the kind's own number for the bank and the
        // administrator, and "DEPOIS|77" is expected for the other kinds.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(RAZAO_SOCIAL, '|', IDtRS) FROM ") + r.tabela
                       + QStringLiteral(" WHERE CRS = 41")),
                 QStringLiteral("DEPOIS|") + (regrava ? QString::number(t->D.idtRS) : QStringLiteral("77")));
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {r.tabela});
    }

    // Enter on an empty postal-code box: told not registered where the kind says
    // so, the address left out silently elsewhere; no address either way.
    void cepVazio_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("avisa");
        for (const char *k : {"partner", "accounting office", "public-service provider", "union", "insurer",
                              "real-estate agent", "service provider"})
            QTest::newRow(k) << k << true;
        for (const char *k : {"bank", "card administrator", "public body", "notary office"})
            QTest::newRow(k) << k << false;
    }
    void cepVazio()
    {
        QFETCH(QString, kind);
        QFETCH(bool, avisa);
        auto t = abrir(kind);
        QVERIFY(t);
        // A registry may already stand in the new-record mode when it opens, so the action is
        // chosen only if needed. The check that follows makes sure both ways end in the same mode.
        if (t->LBLPROCESSO != u"INCLUIR")
            escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        Servicos::atual().mensagens.limpar();
        // Underscores are the mask's blanks, so this is how an empty postal code reads. The Enter
        // handler is then called directly, with the earlier messages already cleared so that only
        // its own can be counted.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("_____-___"));
        t->ENDERECO->MSKCEP_Enter();
        QVERIFY(t->ENDERECO->LBLIDcep.isEmpty());
        if (!avisa) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            return;
        }
        QCOMPARE(Servicos::atual().mensagens.textos().size(), 1);
        // Just the beginning is compared. The gap between "CEP " and the comma is where the code
        // would stand, and it is empty here.
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(
            u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERI"));
    }

    // The contacts button of a new record: in its hidden frame for the bank and
    // the partner, not shown at all for the others.
    void contatoNaInclusao_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("mostrado");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome << (nome == u"bank" || nome == u"card administrator"
                                                         || nome == u"partner" || nome == u"service provider");
    }
    void contatoNaInclusao()
    {
        QFETCH(QString, kind);
        QFETCH(bool, mostrado);
        auto t = abrir(kind);
        QVERIFY(t);
        if (t->LBLPROCESSO != u"INCLUIR")
            escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // isHidden() looks at the button's own flag and not at its parents. The button can
        // therefore count as shown here while the hidden frame checked below still keeps it out of
        // the user's sight.
        QCOMPARE(!t->BTCONTATO->isHidden(), mostrado);
        for (QPushButton *b : {t->BTCancel, t->BtSalvar, t->BtSair})
            QVERIFY(!b->isHidden());
        QVERIFY(t->FRACONTATOS_OUTROS->isHidden());
        t->resize(1024, 740);
        teste::retratar(*t, QStringLiteral("inclusao_") + QString(kind).replace(u' ', u'_'));
    }

    // The right-click menu: over the screen's own surface, not over a control, a
    // frame or a tab page on it.
    void menuNoFundo_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            if (nome != u"accounting office")
                QTest::newRow(qPrintable(nome)) << nome;
    }
    void menuNoFundo()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        // This test needs a window that is really on screen, because the menu's visibility and the
        // global positions of the clicks depend on it.
        t->resize(1000, 720);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        // The event goes to the screen itself, with the point translated from the widget's
        // coordinates, and never to that widget. The screen thus has to work out what lies under
        // the pointer, which is the rule being tested.
        const auto clicar = [&t](QWidget *sobre, QPoint onde) {
            const QPoint p = sobre->mapTo(t.get(), onde);
            QContextMenuEvent e(QContextMenuEvent::Mouse, p, t->mapToGlobal(p));
            QApplication::sendEvent(t.get(), &e);
        };
        // Reads the menu's state and closes it in the same call, so each click starts with the
        // menu shut. Calling it twice after one click would give false the second time.
        const auto aberto = [&t] {
            const bool visivel = t->MENU->isVisible();
            t->MENU->hide();
            return visivel;
        };
        clicar(t->BtSair, t->BtSair->rect().center());
        QVERIFY(!aberto());
        // A frame's margin and an empty spot of a tab page belong to them.
        QVERIFY(!t->FRAOPCAO->childAt(QPoint(2, t->FRAOPCAO->height() - 2)));
        clicar(t->FRAOPCAO, QPoint(2, t->FRAOPCAO->height() - 2));
        QVERIFY(!aberto());
        QWidget *pagina = t->TABGERAL->currentWidget();
        QVERIFY(pagina);
        clicar(pagina, QPoint(pagina->width() - 2, pagina->height() - 2));
        QVERIFY(!aberto());
        // Where nothing lies under the pointer, the screen's surface offers it.
        const QPoint livre = teste::pontoLivre(t.get());
        // A negative x would mean that no uncovered point was found; the click would then fall
        // outside the screen and prove nothing.
        QVERIFY(livre.x() >= 0);
        clicar(t.get(), livre);
        QVERIFY(aberto());
    }

    // The exit button carries the name each registry's screen gives it.
    void nomeDoBotaoSair_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("nome");
        for (const auto &[nome, abrir] : kinds()) {
            // The two names differ only in capitals, but object names are compared with case, so a
            // lookup under the wrong one finds nothing. The member is called BtSair for every
            // kind.
            const bool proprio = nome == u"bank" || nome == u"card administrator";
            QTest::newRow(qPrintable(nome)) << nome << (proprio ? QStringLiteral("BtSair") : QStringLiteral("BTSAIR"));
        }
    }
    void nomeDoBotaoSair()
    {
        QFETCH(QString, kind);
        QFETCH(QString, nome);
        auto t = abrir(kind);
        QVERIFY(t);
        QCOMPARE(t->BtSair->objectName(), nome);
        // Looks the button up the way outside code would. Getting the same pointer back also shows
        // that no other push button of that name is found before it.
        QCOMPARE(t->findChild<QPushButton *>(nome), t->BtSair);
    }

    // Every registry opens at the desktop's top left corner, whoever opened it.
    void abreNoCanto_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void abreNoCanto()
    {
        QFETCH(QString, kind);
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        const teste::MolduraDeDesktop desktop;
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        // The opening function is called directly because the helper above always passes a null
        // opener, while this test needs one standing away from the corner. The screen is therefore
        // not owned by a unique_ptr here, and the pointer must not be used after close().
        kinds().at(kind)(sessao_, abridor.get());
        auto *t = qobject_cast<CadastroRazao *>(Servicos::atual().navegador.ultima());
        QVERIFY(t);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        // Handling one layout request can post another for the parent, so a single pass may leave
        // the window at an unfinished size. Ten passes let the geometry settle before it is
        // measured.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(teste::naTela(t).topLeft(), QPoint(0, 0));
        QVERIFY(QRect(0, 0, 1024, 768).contains(teste::naTela(t)));
        t->close();
        ui::fixarAreaDisponivel(std::nullopt);
    }

    // The name search stands inside "SELECIONE", in the place of the criterion
    // search, beside the search kind; on a 1024x768 monitor the screen in its
    // consult mode shows it whole, the body scrolling neither sideways nor down,
    // and its column list reads each of its choices whole.
    void buscaNoQuadroDeOpcao_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void buscaNoQuadroDeOpcao()
    {
        QFETCH(QString, kind);
        const QRect area(0, 0, 1024, 768);
        ui::fixarAreaDisponivel(area);
        // Restores the real desktop area on every way out, including a failed check. It is
        // declared ahead of the screen, so the screen is destroyed before the area changes back.
        const auto restaura = qScopeGuard([] { ui::fixarAreaDisponivel(std::nullopt); });
        const teste::MolduraDeDesktop desktop;
        auto t = abrir(kind);
        QVERIFY(t);
        t->show();
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
        QVERIFY(t->FRAGRID->isVisibleTo(t.get()));
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->FRAGRID));
        // Both search frames must share a parent, since the cell comparison below only means
        // something within one layout.
        QCOMPARE(t->FRAGRID->parentWidget(), t->FRAPESQUISAR->parentWidget());
        const auto *g = qobject_cast<QGridLayout *>(t->FRAOPCAO->layout());
        QVERIFY(g);
        // The two pairs start from different values on purpose. getItemPosition leaves them
        // unchanged for a widget the layout does not hold, so two missing frames would compare -1
        // with -2 and fail instead of passing as equal. The spans go into a variable nobody reads.
        int linha = -1, coluna = -1, l2 = -2, c2 = -2, vao = 0;
        g->getItemPosition(g->indexOf(t->FRAGRID), &linha, &coluna, &vao, &vao);
        g->getItemPosition(g->indexOf(t->FRAPESQUISAR), &l2, &c2, &vao, &vao);
        QCOMPARE(QPoint(coluna, linha), QPoint(c2, l2));
        QCoreApplication::processEvents();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(area.contains(teste::naTela(t.get())));
        const auto *rolagem = t->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(rolagem);
        // A scroll bar whose maximum is 0 has nowhere to go, which means that the content fits its
        // view in that direction.
        QCOMPARE(rolagem->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(rolagem->verticalScrollBar()->maximum(), 0);
        // A frame partly covered or cut off by one of its parents would have a visible part
        // smaller than its own size.
        QCOMPARE(teste::parteVisivel(t->FRAGRID, t.get()).size(), t->FRAGRID->size());
        // The column list shows each of its choices whole.
        QCOMPARE(t->CMBPESQUISARPOR->count(), 3);
        const QString cortado = itemCortado(t->CMBPESQUISARPOR);
        QVERIFY2(cortado.isEmpty(), qPrintable(cortado));
        const QString fora = teste::botaoForaDeVista(t.get());
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        teste::retratar(*t, QStringLiteral("busca_") + QString(kind).replace(u' ', u'_'));
        // Closing leaves the object alive, as the helper turned delete-on-close off; the
        // unique_ptr frees it when the function ends.
        t->close();
    }

    // The right-click menu goes by the name each registry gives it.
    void nomeDoMenu_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menu");
        // Two kinds have a menu name of their own and the remaining nine share the last one.
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome
                                            << (nome == u"bank"               ? QStringLiteral("MNU_BANCO")
                                                : nome == u"service provider" ? QStringLiteral("MNU_FRMCADFOR")
                                                                              : QStringLiteral("MNU_FRMCADCLIENTE"));
    }
    void nomeDoMenu()
    {
        QFETCH(QString, kind);
        QFETCH(QString, menu);
        auto t = abrir(kind);
        QVERIFY(t);
        QCOMPARE(t->MENU->objectName(), menu);
        QCOMPARE(t->findChild<QMenu *>(menu), t->MENU);
    }

    // The main contact's e-mail box goes by each registry's name for it.
    void nomeDoEmail_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caixa");
        // The listed six use the spelling with small letters at the end, the other five the one in
        // capitals. The names must match the keys of kinds(), as an unknown entry would be ignored
        // without any notice.
        const QStringList comMinuscula{QStringLiteral("partner"), QStringLiteral("accounting office"),
                                       QStringLiteral("public body"), QStringLiteral("notary office"),
                                       QStringLiteral("insurer"), QStringLiteral("real-estate agent")};
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome
                                            << (comMinuscula.contains(nome) ? QStringLiteral("TXTEMail")
                                                                            : QStringLiteral("TXTEMAIL"));
    }
    void nomeDoEmail()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caixa);
        auto t = abrir(kind);
        QVERIFY(t);
        QCOMPARE(t->TXTEMAIL->objectName(), caixa);
    }

    // Help and exit read as every registry's do.
    void legendasDosBotoes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, abrir] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void legendasDosBotoes()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        // These are the same two texts that legendasAjudaESair compares over the same kinds, so a
        // changed caption has to be updated in both tests.
        QCOMPARE(t->BTAJUDA->text(), QStringLiteral("AJUDA"));
        QCOMPARE(t->BtSair->text(), QStringLiteral("&Sair"));
    }

    // The channel list: a fifth column without heading where the registry keeps one.
    void colunasDaComunicacao_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("colunas");
        for (const auto &[nome, abrir] : kinds()) {
            // Five kinds have the extra column, the other six stop at four.
            const bool cinco = nome == u"partner" || nome == u"accounting office" || nome == u"public body"
                               || nome == u"notary office" || nome == u"service provider";
            QTest::newRow(qPrintable(nome)) << nome << (cinco ? 5 : 4);
        }
    }
    void colunasDaComunicacao()
    {
        QFETCH(QString, kind);
        QFETCH(int, colunas);
        auto t = abrir(kind);
        QVERIFY(t);
        QCOMPARE(t->GRIDCOM->colunas(), colunas);
        QCOMPARE(t->GRIDCOM->texto(0, 3), QStringLiteral("OBSERVAÇÃO"));
        // Columns count from 0, so with five of them index 4 is read and must have an empty
        // heading. With four, index 3 is the last one, and the line repeats the check above it.
        QCOMPARE(t->GRIDCOM->texto(0, colunas - 1), colunas == 5 ? QString() : QStringLiteral("OBSERVAÇÃO"));
    }

    // The insurer's and the agent's address and main-contact boxes carry their tool tips.
    void dicas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("insurer") << "insurer";
        QTest::newRow("real-estate agent") << "real-estate agent";
    }
    void dicas()
    {
        QFETCH(QString, kind);
        auto t = abrir(kind);
        QVERIFY(t);
        QCOMPARE(t->ENDERECO->TXTNUMERO->toolTip(), QStringLiteral("NUMERO DO ENDEREÇO"));
        QCOMPARE(t->ENDERECO->LBLREGIAOCIDADE->toolTip(), QStringLiteral("REGIÃO DA CIDADE"));
        QCOMPARE(t->TXTCONTATOPRINCIPAL->toolTip(), QStringLiteral("NOME DO CONTATO PRINCIPAL DA EMPRESA"));
        QCOMPARE(t->MSKTELEFONE->toolTip(), QStringLiteral("FONE - TELEFONE "));
        QCOMPARE(t->MSKFAX->toolTip(), QStringLiteral("FAX - NUMERO DE FAX"));
        // Gathers the captions of all labels in the address frame that carry this exact tip,
        // trailing space included, at any depth. Comparing the whole sorted list also catches a
        // label that gained the tip, not just one that lost it; the captions are matched as the
        // screen spells them.
        QStringList comDica;
        for (QLabel *l : t->ENDERECO->FRAENDERECO_PRINCIPAL_CAD->findChildren<QLabel *>())
            if (l->toolTip() == u"ENDEREÇO ")
                comDica << l->text();
        comDica.sort();
        QCOMPARE(comDica, (QStringList{QStringLiteral("CIDADE"), QStringLiteral("ENDREÇO"), QStringLiteral("ESTADO"),
                                       QStringLiteral("PAIS")}));
    }
};

// Supplies the program's entry point for this class. The moc output is included after it because a
// Q_OBJECT class declared in a source file needs its generated code compiled in the same unit.
ARV_TEST_MAIN(tst_CadastrosRegrasPartes)
#include "tst_cadastros_regras_partes.moc"
