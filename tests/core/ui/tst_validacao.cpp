/*
 * Exercises the form validation routines through their two visible effects: the returned bool and
 * the messages they show. Messages land in a recording service that the tests read back by text,
 * title and icon, so the record has to be emptied before a fresh count. The last tests send key
 * presses to a line edit carrying the value filter and look at text, callback and focus.
 */
#include "core/text/datas.h"
#include "core/ui/validacao.h"

#include "teste_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace arv;
using Icone = ui::Mensagens::Icone;

namespace {
// Returns a reference, so clearing and reading act on the same record the validation routines
// write to.
teste::MensagensRoteirizadas &msgs() { return teste::Servicos::atual().mensagens; }
const QString aviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
}

class tst_Validacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row; without it, the size
    // checks and the reads of entry 0 would see messages left by an earlier case.
    void init() { msgs().limpar(); }

    void datasMostramUmaMensagem()
    {
        // 2024 is a leap year, so 29 February passes silently; the same day in 2023 is refused
        // with one message.
        QVERIFY(ui::CONSISTIR_DATA(QStringLiteral("29/02/2024")));
        QVERIFY(msgs().vistas().empty());
        QVERIFY(!ui::CONSISTIR_DATA(QStringLiteral("29/02/2023")));
        QCOMPARE(msgs().vistas().size(), size_t(1));
        QCOMPARE(msgs().vistas()[0].texto, QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
        QCOMPARE(msgs().vistas()[0].titulo, ui::tituloPadrao());
        QCOMPARE(msgs().vistas()[0].icone, Icone::Nenhum);
    }

    void periodoComTituloEIcone()
    {
        QVERIFY(!ui::CONSISTIR_PERIODO(QStringLiteral("20/05/2020"), QStringLiteral("10/05/2020")));
        QCOMPARE(msgs().vistas()[0].titulo, aviso);
        QCOMPARE(msgs().vistas()[0].icone, Icone::Informacao);
    }

    void compensacao()
    {
        // True here means that the warning was shown, the reverse of the date check above:
        // 19/12/2026 is a Saturday and gives true, while 16/12/2026, a Wednesday, gives false and
        // no message.
        QVERIFY(ui::CONSISTIR_DATA_COMPENSACAO(QStringLiteral("19/12/2026")));
        QCOMPARE(msgs().ultimoTexto(), QStringLiteral("A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO SABADO"));
        msgs().limpar();
        QVERIFY(!ui::CONSISTIR_DATA_COMPENSACAO(QStringLiteral("16/12/2026")));
        QVERIFY(msgs().vistas().empty());
    }

    void camposObrigatorios_data()
    {
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("titulo");
        // Doubles as the expected verdict: a non-empty value is the tail of the message text and
        // means refusal.
        QTest::addColumn<QString>("fim"); // empty: present
        const QString obrigatoria = QStringLiteral(
            " !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
        const QString obrigatorio = QStringLiteral(
            " !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
        const QString erro001 = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");
        const QString iss = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
        const QString erro005 = QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario");
        QTest::newRow("plain empty") << "CAMPO" << "" << "" << erro001 << obrigatoria;
        // Blanks count as filled in; of the plain-field rows, only the zero-length text is
        // refused.
        QTest::newRow("plain blanks") << "CAMPO" << "   " << "" << erro001 << "";
        QTest::newRow("date box as plain") << "CAMPO" << "__/__/____" << "" << erro001 << "";
        // The code label decides, not the visible text: DINHEIRO is refused with an empty code and
        // accepted with code 3.
        QTest::newRow("list without code") << "ISS" << "DINHEIRO" << "" << iss << obrigatorio;
        QTest::newRow("list with code") << "ISS" << "DINHEIRO" << "3" << iss << "";
        QTest::newRow("empty date") << "DATA" << "__/__/____" << "" << erro005 << obrigatorio;
        // One typed digit pair is enough to count as present, although 12/__/____ is no complete
        // date. The untouched mask is refused here, yet passes as a plain field.
        QTest::newRow("partly typed date") << "DATA" << "12/__/____" << "" << erro005 << "";
    }
    void camposObrigatorios()
    {
        QFETCH(QString, rotina);
        QFETCH(QString, valor);
        QFETCH(QString, codigo);
        QFETCH(QString, titulo);
        QFETCH(QString, fim);
        QLineEdit caixa(valor);
        QComboBox lista;
        // The list has no items, so setCurrentText would change nothing unless the combo box is
        // editable.
        lista.setEditable(true);
        lista.setCurrentText(valor);
        QLabel rotulo(codigo);
        const QString legenda = QStringLiteral("Motivo do Ajuste");
        bool r = false;
        if (rotina == u"CAMPO")
            r = ui::CONSISTIR_CAMPO_OBRIGATORIO(caixa, legenda);
        else if (rotina == u"ISS")
            r = ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(lista, rotulo, legenda);
        else
            r = ui::CONSISTIR_DATA_OBRIGATORIA(caixa, legenda);
        QCOMPARE(r, fim.isEmpty());
        // Rows that expect acceptance end here, so their titulo value is never compared.
        if (fim.isEmpty()) {
            QVERIFY(msgs().vistas().empty());
            return;
        }
        QCOMPARE(msgs().vistas().size(), size_t(1));
        QCOMPARE(msgs().vistas()[0].texto, u"Informação Obrigatoria Ausente !! Motivo do Ajuste" + fim);
        QCOMPARE(msgs().vistas()[0].titulo, titulo);
        QCOMPARE(msgs().vistas()[0].icone, Icone::Alerta);
    }

    void filtroData()
    {
        QComboBox legenda, tipo, periodo, ano;
        for (QComboBox *c : {&legenda, &tipo, &periodo, &ano})
            c->setEditable(true);
        QLineEdit data(QStringLiteral("__/__"));
        QLineEdit inicio(QStringLiteral("__/__/____")), fim(QStringLiteral("__/__/____"));
        QVERIFY(!ui::CONSISTIR_FILTRO_DATA(legenda, tipo, data, inicio, fim, periodo, ano));
        // The record is not cleared between the two refusals, hence the reads of the latest
        // message rather than entry 0.
        QCOMPARE(msgs().ultimoTexto(), QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"));
        QCOMPARE(msgs().vistas().back().titulo, aviso);
        legenda.setCurrentText(QStringLiteral("CHEGADA"));
        // With DIA/MES chosen, only the day and month box matters: the period dates stay as bare
        // masks and the other two lists stay empty, yet the call passes once data holds 15/08.
        tipo.setCurrentText(QStringLiteral("DIA/MES"));
        QVERIFY(!ui::CONSISTIR_FILTRO_DATA(legenda, tipo, data, inicio, fim, periodo, ano));
        QCOMPARE(msgs().ultimoTexto(), QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"));
        data.setText(QStringLiteral("15/08"));
        msgs().limpar();
        QVERIFY(ui::CONSISTIR_FILTRO_DATA(legenda, tipo, data, inicio, fim, periodo, ano));
        QVERIFY(msgs().vistas().empty());
    }

    void inscricaoEstadualIcones()
    {
        QString ie = QStringLiteral("0013000001");
        QVERIFY(!ui::CONSISTIR_INSCRICAO_ESTADUAL(QStringLiteral("MT"), ie, 0));
        QCOMPARE(msgs().vistas().back().icone, Icone::Nenhum);
        // The routine rewrites its argument even when it refuses: the punctuation is dropped,
        // leaving the 11 digits 00130000018. This refusal has the critical icon, whereas the
        // 10-digit number before it had none.
        ie = QStringLiteral("001.300.000-18");
        QVERIFY(!ui::CONSISTIR_INSCRICAO_ESTADUAL(QStringLiteral("MT"), ie, 0));
        QCOMPARE(msgs().vistas().back().icone, Icone::Critico);
        QCOMPARE(ie, QStringLiteral("00130000018"));
        msgs().limpar();
        ie = QStringLiteral("060000016");
        QVERIFY(!ui::CONSISTIR_INSCRICAO_ESTADUAL(QStringLiteral("CE"), ie, 0));
        // For this CE number the false result is the only sign of refusal, so a caller can't count
        // on a message having been shown.
        QVERIFY(msgs().vistas().empty());
    }

    void caixaDeValor()
    {
        QLineEdit caixa;
        int enter = 0;
        ui::instalarFiltroValor(&caixa, [&] { ++enter; });
        // The second comma, the point, the minus and the letter are swallowed, so 12,5,.-a3 leaves
        // 12,53. Backspace still has to get through the filter and takes off the 3.
        QTest::keyClicks(&caixa, QStringLiteral("12,5,.-a3"));
        QCOMPARE(caixa.text(), QStringLiteral("12,53"));
        QTest::keyClick(&caixa, Qt::Key_Backspace);
        QTest::keyClick(&caixa, Qt::Key_Return);
        QCOMPARE(caixa.text(), QStringLiteral("12,5"));
        // The callback runs for Return alone; the typed characters and Backspace leave the counter
        // untouched.
        QCOMPARE(enter, 1);
    }

    // Tab and Delete are no characters of a money box: Delete erases, Tab moves on.
    void caixaDeValorTabEDelete()
    {
        QWidget janela;
        auto *caixa = new QLineEdit(QStringLiteral("12,5"), &janela);
        auto *proxima = new QLineEdit(&janela);
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(caixa);
        layout->addWidget(proxima);
        ui::instalarFiltroValor(caixa);
        janela.show();
        // hasFocus is true only in the active window, so the window is shown and activated before
        // focus is moved.
        QApplication::setActiveWindow(&janela);
        caixa->setFocus();
        // Delete erases to the right of the cursor. After construction with text the cursor sits
        // at the end, where nothing would be erased; from position 0, 12,5 becomes 2,5.
        caixa->setCursorPosition(0);
        QTest::keyClick(caixa, Qt::Key_Delete);
        QCOMPARE(caixa->text(), QStringLiteral("2,5"));
        QTest::keyClick(caixa, Qt::Key_Tab);
        QVERIFY(proxima->hasFocus());
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Backtab); // wraps round to the other box
        QVERIFY(proxima->hasFocus());
    }
};

int main(int argc, char **argv)
{
    // Widgets need a QApplication, so it is created before the test object and outlives it.
    QApplication app(argc, argv);
    tst_Validacao testes;
    return arv::teste::rodar(argc, argv, testes, true);
}
#include "tst_validacao.moc"
