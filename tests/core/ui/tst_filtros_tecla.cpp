/*
 * Types keys one at a time into line edits, an editable list and a masked box, and checks the
 * text, focus and callbacks that the filters leave behind. The typing tests are table-driven: a
 * _data slot lists rule letters, keys and the expected text, and the slot of the same name
 * installs the filters and replays the keys. The two Enter tests show a real window, since they
 * check focus.
 */
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"

#include "teste_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

using namespace arv;
namespace filtros = arv::ui::filtros;

class tst_FiltrosTecla : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void digitacao_data()
    {
        // Each letter in regras installs one filter, and letters combine: MV upper-cases and drops
        // commas and points on the same box. In teclas, < stands for Backspace, so no row can type
        // that character itself.
        QTest::addColumn<QString>("regras");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("lido");

        QTest::newRow("maiusculas") << "M" << "abc Ção 12" << "ABC ÇÃO 12";
        QTest::newRow("minusculas") << "m" << "Ana@ÇÃO.COM 12" << "ana@ção.com 12";
        QTest::newRow("somente digitos") << "D" << "a1b2-3 ,4" << "1234";
        QTest::newRow("sem virgula nem ponto") << "V" << "1.234,56 R$" << "123456 R$";
        QTest::newRow("maiusculas sem virgula") << "MV" << "rua x, 12." << "RUA X 12";
        QTest::newRow("so sem virgula") << "C"
                                        << "j.silva, 12"
                                        << "j.silva 12";
        QTest::newRow("digitos com backspace") << "D" << "123<" << "12";
        // A money box: digits and one comma; a second comma, a point or a sign are refused.
        QTest::newRow("valor uma virgula") << "$" << "12,5," << "12,5";
        QTest::newRow("valor ponto e sinal") << "$" << "-1.2a,3" << "12,3";
        // The refusal depends on the text as it stands, not on past keys: the first comma is
        // typed, Backspace removes it, and the next one is accepted, leaving 1,5. A remembered
        // comma would give 15.
        QTest::newRow("valor virgula depois de apagada") << "$" << "1,<,5" << "1,5";
    }

    void digitacao()
    {
        QFETCH(QString, regras);
        QFETCH(QString, teclas);
        QFETCH(QString, lido);
        QLineEdit txt;
        if (regras.contains(u'M'))
            filtros::maiusculas(&txt);
        if (regras.contains(u'm'))
            filtros::minusculas(&txt);
        if (regras.contains(u'D'))
            filtros::somenteDigitos(&txt);
        if (regras.contains(u'V'))
            filtros::semVirgulaPonto(&txt);
        if (regras.contains(u'C'))
            filtros::semVirgula(&txt);
        if (regras.contains(u'$'))
            filtros::somenteValor(&txt);
        // Characters outside ASCII carry their letter only as the event's text, with Key_unknown
        // as the code, so a filter that looked at the key code alone would miss ç and ã.
        for (QChar c : teclas) {
            if (c == u'<')
                QTest::keyClick(&txt, Qt::Key_Backspace);
            else if (c.unicode() < 128)
                QTest::keyClicks(&txt, QString(c));
            else // accented letters, as the keyboard sends them
                QTest::sendKeyEvent(QTest::Click, &txt, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(txt.text(), lido);
    }

    // A rule set on an editable list's line box holds for the keys typed at the
    // list, where the keys arrive.
    void digitacaoNaLista_data()
    {
        QTest::addColumn<QString>("regra");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("lido");
        QTest::newRow("maiusculas") << "M" << "nome ção" << "NOME ÇÃO";
        QTest::newRow("minusculas") << "m" << "NOME" << "nome";
        QTest::newRow("somente digitos") << "D" << "a1b2" << "12";
        QTest::newRow("sem virgula nem ponto") << "V" << "1.2,3" << "123";
    }
    void digitacaoNaLista()
    {
        QFETCH(QString, regra);
        QFETCH(QString, teclas);
        QFETCH(QString, lido);
        QComboBox lista;
        lista.setEditable(true);
        // lineEdit() is null until the list is editable, so setEditable(true) has to come first.
        QLineEdit *txt = lista.lineEdit();
        if (regra == u"M")
            filtros::maiusculas(txt);
        else if (regra == u"m")
            filtros::minusculas(txt);
        else if (regra == u"D")
            filtros::somenteDigitos(txt);
        else
            filtros::semVirgulaPonto(txt);
        for (QChar c : teclas) {
            if (c.unicode() < 128)
                QTest::keyClicks(&lista, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, &lista, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(txt->text(), lido);
        // Set on the list as well, the rule still types each key once.
        filtros::maiusculas(&lista);
        txt->clear();
        // Only the M row types again: in the others the first rule is still on the line box and
        // would mix with this one. A key typed by both the list and its line box would give AABB.
        if (regra == u"M") {
            QTest::keyClicks(&lista, QStringLiteral("ab"));
            QCOMPARE(txt->text(), QStringLiteral("AB"));
        }
    }

    // The order boxes: by text any key but "," and "."; by number digits only, and
    // the keys that type nothing.
    void teclaPedido_data()
    {
        // true means the key is refused. codigo is a character code, so Enter and Backspace appear
        // as 13 and 8, and 0 stands for a key without text.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("porTexto");
        QTest::addColumn<bool>("porNumero");
        QTest::newRow("dígito") << int('7') << false << false;
        QTest::newRow("letra") << int('A') << false << true;
        QTest::newRow("hífen") << int('-') << false << true;
        QTest::newRow("vírgula") << int(',') << true << true;
        QTest::newRow("ponto") << int('.') << true << true;
        QTest::newRow("Enter") << 13 << false << false;
        QTest::newRow("Backspace") << 8 << false << false;
        QTest::newRow("sem texto") << 0 << false << false;
    }
    void teclaPedido()
    {
        QFETCH(int, codigo);
        QFETCH(bool, porTexto);
        QFETCH(bool, porNumero);
        QCOMPARE(filtros::recusaTeclaPedido(codigo, false), porTexto);
        QCOMPARE(filtros::recusaTeclaPedido(codigo, true), porNumero);
    }

    void atalhosPassam()
    {
        QLineEdit txt;
        filtros::somenteDigitos(&txt);
        QTest::keyClicks(&txt, QStringLiteral("123"));
        // Ctrl+A must reach the box although A is no digit: it selects 123, and Backspace then
        // empties the box. Were it refused, Backspace would take only the 3 and leave 12.
        QTest::keyClick(&txt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&txt, Qt::Key_Backspace);
        QCOMPARE(txt.text(), QString());
    }

    void enterAvanca()
    {
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *primeiro = new QLineEdit(&janela);
        auto *cep = new ui::CaixaMascara(ui::mascara::CEP, &janela);
        auto *ultimo = new QLineEdit(&janela);
        layout->addWidget(primeiro);
        layout->addWidget(cep);
        layout->addWidget(ultimo);
        filtros::enterAvanca(primeiro);
        filtros::enterAvanca(cep);
        janela.show();
        janela.activateWindow();
        // hasFocus() holds only in the active window, so the test waits up to 20 seconds before it
        // moves the focus.
        QVERIFY(QTest::qWaitForWindowActive(&janela, 20000));
        primeiro->setFocus();
        QTest::keyClick(primeiro, Qt::Key_Return);
        QVERIFY(cep->hasFocus());
        QTest::keyClicks(cep, QStringLiteral("01310100"));
        // The keypad's Enter has another key code than the Return pressed above, and both have to
        // advance.
        QTest::keyClick(cep, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(ultimo->hasFocus());
        QCOMPARE(cep->text(), QStringLiteral("01310-100"));
    }

    void enterExecuta()
    {
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *cep = new QLineEdit(&janela);
        layout->addWidget(cep);
        // The second box gives the focus somewhere to go; without it, cep keeping the focus would
        // prove little.
        layout->addWidget(new QLineEdit(&janela));
        QStringList buscas;
        filtros::somenteDigitos(cep);
        filtros::enterExecuta(cep, [&] { buscas << cep->text(); });
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela, 20000));
        cep->setFocus();
        QTest::keyClicks(cep, QStringLiteral("01310100"));
        QTest::keyClick(cep, Qt::Key_Return);
        // Comparing the whole list checks that the action ran exactly once and saw the full text;
        // the digit filter on the same box has to let Return through.
        QCOMPARE(buscas, QStringList{QStringLiteral("01310100")});
        QVERIFY(cep->hasFocus());
        QCOMPARE(cep->text(), QStringLiteral("01310100"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_FiltrosTecla)

#include "tst_filtros_tecla.moc"
