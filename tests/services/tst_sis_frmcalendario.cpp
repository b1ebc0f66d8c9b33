/*
 * These Qt Test cases check a calendar screen: the session date shown digit by digit, the month
 * and year lists behind its one action, and the cancel and exit buttons. abrir() stores a date in
 * the session, builds the screen on it and shows it; the tests then choose list entries or click
 * and read the widgets back. The test object owns both session and screen, and cleanup() destroys
 * the screen before it clears the shared services, so that no messages carry over.
 */
#include "core/db/sessao.h"
#include "services/agenda/sis_frmcalendario.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMCALENDARIO;

namespace {

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

} // namespace

class tst_SisFrmCalendario : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;
    // Declared after sessao_, so it is destroyed first and the screen never outlives the session
    // it was built on.
    std::unique_ptr<Tela> tela_;

    // The date has to be set before the screen is built, since the digits are expected to be right
    // from the opening. Show is needed too: isVisible() is false for children of a window that was
    // never shown. A second call replaces the earlier screen, leaving its pointer dangling.
    Tela *abrir(const QDate &data = QDate(2020, 10, 2))
    {
        sessao_.data = data;
        tela_ = std::make_unique<Tela>(sessao_);
        tela_->show();
        return tela_.get();
    }

    // Joins the eight one-digit labels as day, month and year, zero-padded: 2 October 2020 reads
    // 02102020.
    static QString digitos(const Tela *t)
    {
        QString r;
        for (const QLabel *l : {t->LBLDIA0, t->LBLDIA1, t->LBLMES0, t->LBLMES1, t->LBLANO0, t->LBLANO1, t->LBLANO2,
                                t->LBLANO3})
            r += l->text();
        return r;
    }

private Q_SLOTS:
    void cleanup()
    {
        tela_.reset();
        teste::Servicos::atual().limpar();
    }

    void abreComDataDaSessao()
    {
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"CALENDARIO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(digitos(t), u"02102020"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"_s);
        QCOMPARE(t->findChild<QLabel *>(u"LBLSELECAO"_s)->text(), u"CALENDARIO"_s);
        QVERIFY(t->FRADADOS->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        QVERIFY(!t->BTCANCELAR->isVisible());
        QVERIFY(!t->CMBMES->isVisible() && !t->CMBANO->isVisible());
        QVERIFY(!t->LBLMES->isVisible() && !t->LBLANO->isVisible());
        // The grid has 35 day cells, and the order of the list matters: the first and last names
        // fix its two ends.
        QCOMPARE(t->dias.size(), 35);
        QCOMPARE(t->dias.first()->objectName(), u"LBLSE0"_s);
        QCOMPARE(t->dias.last()->objectName(), u"LBLDO4"_s);
        for (const QLabel *d : t->dias)
            QVERIFY(d->text().isEmpty());
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    void dataVaziaMostraZeros()
    {
        // A null QDate must give zeros in all eight places, not blank labels.
        Tela *t = abrir(QDate());
        QCOMPARE(digitos(t), u"00000000"_s);
    }

    // The month and year lists, rebuilt without doubles at each choice.
    void acaoMesAno()
    {
        Tela *t = abrir();
        escolher(t->CMBSEL, u"INFORMAR"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->textoPSE(), u"2153"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"CALENDARIO ARVENTIS"_s);
        QVERIFY(t->CMBMES->isVisible() && t->CMBANO->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        // Chosen a second time on purpose: the lists are filled on each choice, so without
        // emptying them first there would be 24 months and 6 years.
        escolher(t->CMBSEL, u"INFORMAR"_s);
        QCOMPARE(itens(t->CMBMES),
                 (QStringList{u"JAMEIRO"_s, u"FEVEREIRO"_s, u"MARÇO"_s, u"ABRIL"_s, u"MAIO"_s, u"JUNHO"_s, u"JULHO"_s,
                              u"AGOSTO"_s, u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s, u"DEZEMBRO"_s}));
        QCOMPARE(itens(t->CMBANO), (QStringList{u"2003"_s, u"2004"_s, u"2005"_s}));
        // A year, then a month: the month empties the year; the grid stays empty.
        escolher(t->CMBANO, u"2004"_s);
        for (const QLabel *d : t->dias)
            QVERIFY(d->text().isEmpty());
        // The order matters here. The year was chosen first, so an empty year afterwards can only
        // come from choosing the month.
        escolher(t->CMBMES, u"MAIO"_s);
        QCOMPARE(t->CMBANO->currentText(), QString());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->CMBMES->isVisible() && !t->CMBANO->isVisible());
        QVERIFY(!t->BTCANCELAR->isVisible());
        // Cancelling deselects the action but keeps it in the list, so it can be chosen again.
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QVERIFY(t->CMBSEL->findText(u"INFORMAR"_s) >= 0);
        QCOMPARE(digitos(t), u"02102020"_s);
    }

    // The three lists take typed text, as the screen's lists do; Enter adds
    // nothing to them and starts nothing.
    void listasDigitaveis()
    {
        Tela *t = abrir();
        escolher(t->CMBSEL, u"INFORMAR"_s);
        for (QComboBox *c : {t->CMBSEL, t->CMBMES, t->CMBANO})
            QVERIFY2(c->isEditable(), qPrintable(c->objectName()));
        const int acoes = t->CMBSEL->count();
        // 2010 is not among the three years. An editable QComboBox by default inserts typed text
        // on Return, so the list is compared whole; the text itself stays in the field.
        QTest::keyClicks(t->CMBANO, u"2010"_s);
        QTest::keyClick(t->CMBANO, Qt::Key_Return);
        QCOMPARE(itens(t->CMBANO), (QStringList{u"2003"_s, u"2004"_s, u"2005"_s}));
        QCOMPARE(t->CMBANO->currentText(), u"2010"_s);
        // Emptied first so that the typed word stands alone. It matches no action, so the process
        // must remain INFORMAR and no message may appear.
        t->CMBSEL->setEditText(QString());
        QTest::keyClicks(t->CMBSEL, u"QUALQUER"_s);
        QTest::keyClick(t->CMBSEL, Qt::Key_Return);
        QCOMPARE(t->CMBSEL->count(), acoes);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    void sairFecha()
    {
        Tela *t = abrir();
        QTest::mouseClick(t->BTSAIR, Qt::LeftButton);
        // The exit button only hides the screen; tela_ still owns it, which is why it can be read
        // after the click.
        QVERIFY(!t->isVisible());
    }
};

ARV_TEST_MAIN(tst_SisFrmCalendario)
#include "tst_sis_frmcalendario.moc"
