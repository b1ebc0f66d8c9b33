/*
 * Drives a CaixaMascara with simulated keys, setText, clipboard and focus changes, then compares
 * the text it shows, where '_' is a free position and the mask's separators stay put. Typing and
 * assignment are table-driven: a slot ending in _data fills rows, and the slot of the same name
 * runs once per row on a new box. Most cases need no visible window; the focus case at the end
 * shows one, because keyboard focus depends on an active window.
 */
#include "core/ui/caixa_mascara.h"

#include "teste_main.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace arv;
using ui::CaixaMascara;

namespace {

// Types a sequence into the box: digits and other characters as keys, and
// '<' Backspace, '~' Delete, '^' Home, '>' Right, '*' select all.
void digitar(CaixaMascara &caixa, const QString &teclas)
{
    for (QChar c : teclas) {
        // These five characters are commands, so a row cannot type them as text. Everything else
        // goes through as an ordinary key press, including letters and separators the mask should
        // refuse.
        switch (c.unicode()) {
        case '<': QTest::keyClick(&caixa, Qt::Key_Backspace); break;
        case '~': QTest::keyClick(&caixa, Qt::Key_Delete); break;
        case '^': QTest::keyClick(&caixa, Qt::Key_Home); break;
        case '>': QTest::keyClick(&caixa, Qt::Key_Right); break;
        case '*': caixa.selectAll(); break;
        default: QTest::keyClicks(&caixa, QString(c));
        }
    }
}

} // namespace

class tst_CaixaMascara : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void digitacao_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("lido");

        // The column is declared as QString, so the mask constant is converted first; QFETCH needs
        // the fetched type to match the column's.
        const QString data = mascaraTexto(ui::mascara::DATA);
        QTest::newRow("data vazia") << data << "" << "__/__/____";
        QTest::newRow("data em parte") << data << "120" << "12/0_/____";
        QTest::newRow("data completa") << data << "12052024" << "12/05/2024";
        QTest::newRow("digito a mais") << data << "120520249" << "12/05/2024";
        // Only 1, 2 and 0 land: the letters, the slash and the hyphen use up no position.
        QTest::newRow("letras e literais nao entram") << data << "1a2/b-0" << "12/0_/____";
        // After 12/05 the Backspace frees the 5, not the slash.
        QTest::newRow("backspace pula a barra") << data << "1205<" << "12/0_/____";
        // Five Backspaces against three digits: the two left over change nothing.
        QTest::newRow("backspace ate o inicio") << data << "123<<<<<" << "__/__/____";
        // Deleting leaves a gap instead of pulling later digits left, so day, month and year keep
        // their places.
        QTest::newRow("delete no inicio") << data << "12052024^~" << "_2/05/2024";
        QTest::newRow("sobrescreve") << data << "12052024^9" << "92/05/2024";
        // Two Rights from the start reach the slash, and the 3 lands beyond it, replacing the 0 of
        // 05. The resulting 35 is kept: digits are placed without a calendar check.
        QTest::newRow("sobrescreve depois da barra") << data << "12052024^>>3" << "12/35/2024";
        QTest::newRow("selecao apagada") << data << "12052024*<" << "__/__/____";
        QTest::newRow("selecao substituida") << data << "12052024*3" << "3_/__/____";
        QTest::newRow("cnpj") << mascaraTexto(ui::mascara::CNPJ) << "12345678000190" << "12.345.678/0001-90";
        QTest::newRow("cnpj em parte") << mascaraTexto(ui::mascara::CNPJ) << "12345" << "12.345.___/____-__";
        QTest::newRow("cpf") << mascaraTexto(ui::mascara::CPF) << "12345678909" << "123.456.789-09";
        QTest::newRow("cep") << mascaraTexto(ui::mascara::CEP) << "01310100" << "01310-100";
        QTest::newRow("fone") << mascaraTexto(ui::mascara::FONE) << "33334444" << "3333-4444";
        QTest::newRow("celular") << mascaraTexto(ui::mascara::CELULAR) << "912345678" << "9-1234-5678";
        QTest::newRow("mes e ano") << mascaraTexto(ui::mascara::MES_ANO) << "052024" << "05/2024";
        QTest::newRow("outra mascara") << "__:__" << "1230" << "12:30";
        QTest::newRow("sem mascara") << "" << "ab1,2" << "ab1,2";
    }

    void digitacao()
    {
        QFETCH(QString, mascara);
        QFETCH(QString, teclas);
        QFETCH(QString, lido);
        CaixaMascara caixa(mascara);
        digitar(caixa, teclas);
        QCOMPARE(caixa.text(), lido);
        QCOMPARE(caixa.texto(), lido);
    }

    void atribuir_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("lido");

        const QString data = mascaraTexto(ui::mascara::DATA);
        QTest::newRow("digitos") << data << "12052024" << "12/05/2024";
        QTest::newRow("mascarado") << data << "12/05/2024" << "12/05/2024";
        // Free positions in the assigned text survive, so a value read from text() can be set
        // again unchanged.
        QTest::newRow("mascarado em parte") << data << "12/0_/____" << "12/0_/____";
        QTest::newRow("vazio") << data << "" << "__/__/____";
        QTest::newRow("a propria mascara") << data << "__/__/____" << "__/__/____";
        QTest::newRow("cnpj mascarado") << mascaraTexto(ui::mascara::CNPJ) << "12.345.678/0001-90" << "12.345.678/0001-90";
        QTest::newRow("cnpj digitos") << mascaraTexto(ui::mascara::CNPJ) << "12345678000190" << "12.345.678/0001-90";
        // Ten digits for eight positions: the final 99 is dropped.
        QTest::newRow("cep com digitos demais") << mascaraTexto(ui::mascara::CEP) << "0131010099" << "01310-100";
    }

    void atribuir()
    {
        QFETCH(QString, mascara);
        QFETCH(QString, valor);
        QFETCH(QString, lido);
        CaixaMascara caixa(mascara);
        caixa.setText(valor);
        QCOMPARE(caixa.text(), lido);
        // Through the plain line edit it is the same box.
        QLineEdit &comum = caixa;
        // QLineEdit::setText is not virtual, so this call cannot reach a redefinition in the
        // derived class. The mask must still be applied, or bare digits such as 12052024 would
        // remain.
        comum.setText(valor);
        QCOMPARE(comum.text(), lido);
    }

    void vaziaECompleta()
    {
        CaixaMascara caixa(ui::mascara::DATA);
        QVERIFY(caixa.vazia());
        QVERIFY(!caixa.completa());
        // A single digit is the middle state, neither empty nor complete.
        caixa.setText(QStringLiteral("1"));
        QVERIFY(!caixa.vazia());
        QVERIFY(!caixa.completa());
        caixa.setText(QStringLiteral("01012024"));
        QVERIFY(caixa.completa());
        caixa.clear();
        QCOMPARE(caixa.text(), QStringLiteral("__/__/____"));
        QVERIFY(caixa.vazia());
    }

    void colarMantemAMascara()
    {
        CaixaMascara caixa(ui::mascara::DATA);
        caixa.setText(QStringLiteral("12"));
        // The text is now 12/__/____, so index 3 is the first month position, and the pasted
        // 05/2024 fills month and year without doubling the slash.
        caixa.setCursorPosition(3);
        QGuiApplication::clipboard()->setText(QStringLiteral("05/2024"));
        caixa.paste();
        QCOMPARE(caixa.text(), QStringLiteral("12/05/2024"));

        caixa.selectAll();
        // Cutting everything frees the digits but leaves the mask, while the clipboard receives
        // the text with its separators.
        QTest::keyClick(&caixa, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(caixa.text(), QStringLiteral("__/__/____"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12/05/2024"));
    }

    void digitarAvisaAlteracao()
    {
        CaixaMascara caixa(ui::mascara::CEP);
        QSignalSpy editado(&caixa, &QLineEdit::textEdited);
        QTest::keyClicks(&caixa, QStringLiteral("0"));
        // QLineEdit emits textEdited for user edits, not for setText. One key must give one
        // signal, already carrying the masked text, with no extra signal from the formatting.
        QCOMPARE(editado.count(), 1);
        QCOMPARE(editado.at(0).at(0).toString(), QStringLiteral("0____-___"));
        caixa.undo();
        QCOMPARE(caixa.text(), QStringLiteral("_____-___"));
    }

    void trocarMascaraEsvazia()
    {
        CaixaMascara caixa(ui::mascara::FONE);
        caixa.setText(QStringLiteral("33334444"));
        // The eight digits would fit the longer mask, yet none are carried over.
        caixa.setMascara(ui::mascara::CELULAR);
        QCOMPARE(caixa.text(), QStringLiteral("_-____-____"));
    }

    // A box emptied or partly filled by the program and given the focus by it, or
    // emptied while it has the focus: what is typed next fills its free positions.
    void digitarDepoisDoPrograma_data()
    {
        QTest::addColumn<QString>("texto");
        // The focus reason travels as an int and is cast back in the test. It matters because a
        // plain QLineEdit may select its text on Tab or shortcut focus, but leaves the cursor
        // alone for other reasons.
        QTest::addColumn<int>("motivo");
        QTest::addColumn<bool>("esvaziar");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vazia, foco do programa") << QStringLiteral("__/__/____") << int(Qt::OtherFocusReason) << false
                                                 << QStringLiteral("01012024") << QStringLiteral("01/01/2024");
        // Three digits are already in place, so the typed 1 completes the month and 2024 fills the
        // year.
        QTest::newRow("em parte, foco do programa") << QStringLiteral("01/0_/____") << int(Qt::OtherFocusReason)
                                                    << false << QStringLiteral("12024") << QStringLiteral("01/01/2024");
        QTest::newRow("vazia, atalho") << QStringLiteral("__/__/____") << int(Qt::ShortcutFocusReason) << false
                                       << QStringLiteral("01012024") << QStringLiteral("01/01/2024");
        QTest::newRow("vazia, por Tab") << QStringLiteral("__/__/____") << int(Qt::TabFocusReason) << false
                                        << QStringLiteral("01012024") << QStringLiteral("01/01/2024");
        QTest::newRow("esvaziada com o foco") << QStringLiteral("01/0_/____") << int(Qt::MouseFocusReason) << true
                                              << QStringLiteral("01012024") << QStringLiteral("01/01/2024");
    }
    void digitarDepoisDoPrograma()
    {
        QFETCH(QString, texto);
        QFETCH(int, motivo);
        QFETCH(bool, esvaziar);
        QFETCH(QString, digitado);
        QWidget janela;
        auto *outra = new QLineEdit(&janela);
        auto *caixa = new CaixaMascara(ui::mascara::DATA, &janela);
        outra->move(0, 40);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // Focus starts on the other field so that setFocus on the box is a real change; a widget
        // that already has focus would get no focus event with the chosen reason.
        outra->setFocus();
        caixa->setText(texto);
        caixa->setFocus(Qt::FocusReason(motivo));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(caixa));
        if (esvaziar) {
            // Puts the cursor past the last position before emptying, so the test fails if typing
            // resumes from there instead of the first free position.
            caixa->setCursorPosition(int(caixa->text().size()));
            caixa->esvaziar();
        }
        QTest::keyClicks(caixa, digitado);
        // QTEST reads the expected value from the named column itself, hence no QFETCH for it.
        QTEST(caixa->text(), "esperado");
    }

private:
    static QString mascaraTexto(QStringView m) { return m.toString(); }
};

ARV_TEST_MAIN_SEM_BANCO(tst_CaixaMascara)

#include "tst_caixa_mascara.moc"
