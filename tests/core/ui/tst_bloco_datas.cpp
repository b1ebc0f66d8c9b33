#include "core/ui/bloco_datas.h"
#include "core/ui/caixa_mascara.h"

#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace arv;
using namespace Qt::Literals::StringLiterals;

namespace {

// A screen with a box before and a box after its date block, as the screens make them.
struct TelaDatas : QWidget, ui::BlocoDatas {
    explicit TelaDatas(const Opcoes &opcoes = {})
        : ui::BlocoDatas(this, opcoes),
          antes(new QLineEdit(this)),
          depois(new QLineEdit(this))
    {
        antes->setObjectName(u"antes"_s);
        depois->setObjectName(u"depois"_s);
        montarBlocoDatas();
    }
    QLineEdit *const antes;
    QLineEdit *const depois;
};

// The names of the controls Tab goes through from `inicio`, up to `fim`.
QStringList ordemTab(QWidget *inicio, QWidget *fim)
{
    QStringList nomes;
    for (QWidget *w = inicio; w != fim; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            nomes << w->objectName();
    nomes << fim->objectName();
    return nomes;
}

} // namespace

class tst_BlocoDatas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controles()
    {
        TelaDatas t;
        for (QWidget *w : std::initializer_list<QWidget *>{t.FRADATAS, t.LBLMFILTRAR, t.CMBFILTRO, t.LBLMSEL,
                                                            t.CMBDATA, t.LBLMDATA, t.MSKDATA, t.LBLINICIO,
                                                            t.MSKDATAINICIO, t.LBLFIM, t.MSKDATAFIM})
            QCOMPARE(t.findChild<QWidget *>(w->objectName()), w);
        QCOMPARE(t.FRADATAS->objectName(), u"FRADATAS"_s);
        QCOMPARE(t.FRADATAS->title(), u"TEMPO"_s);
        QCOMPARE(t.LBLMFILTRAR->text(), u"Filtrar Por Data"_s);
        QCOMPARE(t.LBLMSEL->text(), u"Opcoes de Filtro "_s);
        QCOMPARE(t.LBLMDATA->text(), u"DATA"_s);
        QCOMPARE(t.LBLINICIO->text(), u"INICIO:"_s);
        QCOMPARE(t.LBLFIM->text(), u"FIM.:"_s);
        QCOMPARE(t.MSKDATAINICIO->texto(), u"__/__/____"_s);
        QVERIFY(!t.CMBPB && !t.CMBANO);
        QCOMPARE(t.LBLFIM->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(t.MSKDATA->parentWidget(), t.FRADATAS);
    }

    void legendasDaTela()
    {
        TelaDatas t({.filtrar = u"FILTRAR POR DATA"_s, .sel = u"OPÇÃO DE FILTRO"_s, .legendasLink = true,
                     .anoEPeriodo = true});
        QCOMPARE(t.LBLMFILTRAR->text(), u"<a href=\"#\">FILTRAR POR DATA</a>"_s);
        QCOMPARE(t.LBLMSEL->text(), u"<a href=\"#\">OPÇÃO DE FILTRO</a>"_s);
        QCOMPARE(t.LBLINICIO->text(), u"<a href=\"#\">INICIO:</a>"_s);
        QVERIFY(t.CMBPB && t.CMBANO);
        QCOMPARE(t.CMBANO->objectName(), u"CMBANO"_s);
        QCOMPARE(t.CMBPB->objectName(), u"CMBPB"_s);
    }

    void tiposDaColuna_data()
    {
        QTest::addColumn<int>("tipos");
        QTest::addColumn<QStringList>("oferecidos");
        QTest::newRow("todos") << int(ui::BlocoDatas::Tipos::Todos)
                               << QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s, u"MES/ANO"_s,
                                              u"PERIODO"_s};
        QTest::newRow("dia, mes, periodo") << int(ui::BlocoDatas::Tipos::DiaMesPeriodo)
                                           << QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s};
    }

    void tiposDaColuna()
    {
        QFETCH(int, tipos);
        QFETCH(QStringList, oferecidos);
        TelaDatas t({.tipos = ui::BlocoDatas::Tipos(tipos), .anoEPeriodo = true});
        // No column chosen: nothing changes.
        t.CMBDATA->addItem(u"TODOS"_s);
        t.CMBFILTRO_Click();
        QCOMPARE(t.CMBDATA->count(), 1);

        t.CMBFILTRO->addItem(u"Data Vencto"_s);
        t.mostrarCaixasData(u"PERIODO"_s, Qt::OtherFocusReason);
        t.CMBFILTRO_Click();
        QStringList itens;
        for (int i = 0; i < t.CMBDATA->count(); ++i)
            itens << t.CMBDATA->itemText(i);
        QCOMPARE(itens, oferecidos);
        QCOMPARE(t.CMBDATA->currentIndex(), -1);
        for (QWidget *w : std::initializer_list<QWidget *>{t.MSKDATA, t.MSKDATAINICIO, t.MSKDATAFIM, t.LBLMDATA,
                                                            t.LBLINICIO, t.LBLFIM, t.CMBPB, t.CMBANO})
            QVERIFY2(!w->isVisibleTo(&t), qPrintable(w->objectName()));
    }

    void caixasDoTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("ano") << u"ANO"_s << false << u"____"_s << u"ANO"_s;
        QTest::newRow("dia") << u"DIA/MES/ANO"_s << false << u"__/__/____"_s << u"DATA(DIA)"_s;
        QTest::newRow("dia e mes") << u"DIA/MES"_s << false << u"__/__"_s << u"DIA/MES"_s;
        QTest::newRow("dia e ano") << u"DIA/ANO"_s << false << u"__/____"_s << u"DIA/ANO"_s;
        QTest::newRow("mes") << u"MES/ANO"_s << true << u"__/____"_s << u"<a href=\"#\">MES/ANO</a>"_s;
    }

    void caixasDoTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, link);
        QFETCH(QString, texto);
        QFETCH(QString, legenda);
        TelaDatas t({.legendasLink = link});
        t.esconderCaixasData();
        t.MSKDATA->setMascara(u"__/__/____");
        t.MSKDATA->setText(u"01012024"_s);
        QVERIFY(t.mostrarCaixasData(tipo, Qt::OtherFocusReason));
        QCOMPARE(t.MSKDATA->texto(), texto);
        QCOMPARE(ui::BlocoDatas::mascaraVazia(tipo), texto);
        QCOMPARE(t.LBLMDATA->text(), legenda);
        QVERIFY(t.MSKDATA->isVisibleTo(&t) && t.LBLMDATA->isVisibleTo(&t));
        QVERIFY(!t.MSKDATAINICIO->isVisibleTo(&t) && !t.LBLINICIO->isVisibleTo(&t));
    }

    void periodo()
    {
        TelaDatas t;
        t.esconderCaixasData();
        t.MSKDATAFIM->setText(u"31122024"_s);
        QVERIFY(t.mostrarCaixasData(u"PERIODO"_s, Qt::OtherFocusReason));
        for (QWidget *w : std::initializer_list<QWidget *>{t.MSKDATAINICIO, t.MSKDATAFIM, t.LBLINICIO, t.LBLFIM})
            QVERIFY2(w->isVisibleTo(&t), qPrintable(w->objectName()));
        QVERIFY(!t.MSKDATA->isVisibleTo(&t));
        QCOMPARE(t.MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(ui::BlocoDatas::mascaraVazia(u"PERIODO"_s), u"__/__/____"_s);
    }

    void tipoSemCaixa()
    {
        TelaDatas t;
        t.esconderCaixasData();
        for (const QString &tipo : {u"TODOS"_s, u"MES ATUAL"_s, QString()})
            QVERIFY(!t.mostrarCaixasData(tipo, Qt::OtherFocusReason));
        QVERIFY(!t.MSKDATA->isVisibleTo(&t) && !t.MSKDATAINICIO->isVisibleTo(&t));
        QVERIFY(!ui::BlocoDatas::tipoData(u"PERIODO"));
    }

    void tabDepoisDoAnterior()
    {
        TelaDatas t({.anoEPeriodo = true});
        // Made before the screen's boxes, the block is not between them until placed.
        QCOMPARE(ordemTab(t.antes, t.depois), (QStringList{u"antes"_s, u"depois"_s}));
        t.tabDatasApos(t.antes);
        QCOMPARE(ordemTab(t.antes, t.depois),
                 (QStringList{u"antes"_s, u"CMBFILTRO"_s, u"CMBDATA"_s, u"MSKDATA"_s, u"MSKDATAINICIO"_s,
                              u"MSKDATAFIM"_s, u"CMBPB"_s, u"CMBANO"_s, u"depois"_s}));
    }

    void tabComLegendasDeTeclado()
    {
        TelaDatas t({.legendasLink = true});
        for (QLabel *l : {t.LBLMFILTRAR, t.LBLMSEL, t.LBLMDATA, t.LBLINICIO, t.LBLFIM})
            l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        t.tabDatasApos(t.antes);
        QCOMPARE(ordemTab(t.antes, t.depois),
                 (QStringList{u"antes"_s, u"LBLMFILTRAR"_s, u"CMBFILTRO"_s, u"LBLMSEL"_s, u"CMBDATA"_s,
                              u"LBLMDATA"_s, u"MSKDATA"_s, u"LBLINICIO"_s, u"MSKDATAINICIO"_s, u"LBLFIM"_s,
                              u"MSKDATAFIM"_s, u"depois"_s}));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_BlocoDatas)
#include "tst_bloco_datas.moc"
