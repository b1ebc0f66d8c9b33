#include "core/ui/bloco_datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"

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

    // The whole block's kinds: inputs, mask and empty text of the single box,
    // caption, and CONSISTE_TEMPO's message for an empty input.
    void tiposTempo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("vazia");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("checagem");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("periodos");
        using E = ui::BlocoDatas::EntradaTempo;
        using K = ui::BlocoDatas::ChecagemTempo;
        auto linha = [](const char *tipo, E e, const char *vazia, const char *legenda, K k, const char *msg, int n) {
            QTest::newRow(tipo) << QString::fromUtf8(tipo) << int(e) << QString::fromUtf8(vazia)
                                << QString::fromUtf8(legenda) << int(k) << QString::fromUtf8(msg) << n;
        };
        const char *data = "FAVOR INFORMAR A DATA A SER PESQUISADO";
        linha("DIA/MES/ANO", E::Caixa, "__/__/____", "DATA(DIA)", K::Data, data, 0);
        linha("DIA/MES", E::Caixa, "__/__", "DIA/MES", K::DiaMes, "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", 0);
        linha("DIA/ANO", E::Caixa, "__/____", "DIA/ANO", K::DiaAno, "", 0);
        linha("DIA", E::Caixa, "__", "DIA", K::Nenhuma, "FAVOR INFORMAR O DIA A SER PESQUISADO", 0);
        linha("MES/ANO", E::Caixa, "__/____", "MES/ANO", K::MesAno, "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", 0);
        linha("ANO", E::Caixa, "____", "ANO", K::Ano, "FAVOR INFORMAR O ANO DA PESQUISA", 0);
        linha("APOS A DATA", E::Caixa, "__/__/____", "DATA > QUE", K::Data, data, 0);
        linha("ANTES DA DATA", E::Caixa, "__/__/____", "DATA < QUE", K::Data, data, 0);
        linha("PARTIR DATA", E::Caixa, "__/__/____", "DATA >= QUE", K::Data, data, 0);
        linha("PARTIR ANTES DATA", E::Caixa, "__/__/____", "DATA <= QUE", K::Data, data, 0);
        linha("PERIODO", E::Periodo, "__/__/____", "", K::Data, "", 0);
        linha("BIMESTRE", E::Listas, "", "BIMESTRE", K::Nenhuma, "FAVOR INFORMAR O BIMESTRE", 6);
        linha("TRIMESTRE", E::Listas, "", "TRIMESTRE", K::Nenhuma, "FAVOR INFORMAR O TRIMESTRE", 4);
        linha("SEMESTRE", E::Listas, "", "SEMESTRE", K::Nenhuma, "FAVOR INFORMAR O SEMESTRE", 2);
        linha("TODOS", E::Nenhuma, "", "", K::Nenhuma, "", 0);
    }

    void tiposTempo()
    {
        QFETCH(QString, tipo);
        const ui::BlocoDatas::TipoTempo *t = ui::BlocoDatas::tipoTempo(tipo);
        QVERIFY(t);
        QTEST(int(t->entrada), "entrada");
        QTEST(t->mascara.toString(), "vazia");
        QTEST(t->legenda.toString(), "legenda");
        QTEST(int(t->checagem), "checagem");
        QTEST(t->vazia.toString(), "mensagem");
        QTEST(t->periodos, "periodos");
        QVERIFY(!ui::BlocoDatas::tipoTempo(u"MES ATUAL"));
    }

    // Choosing a kind shows its inputs empty; the reset offers the screen's kinds.
    void escolherTipoTempo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("caixa");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QStringList>("periodos");
        QTest::newRow("DIA/MES") << u"DIA/MES"_s << u"__/__"_s << u"DIA/MES"_s << true << false << QStringList();
        QTest::newRow("DIA") << u"DIA"_s << u"__"_s << u"DIA"_s << true << false << QStringList();
        QTest::newRow("PERIODO") << u"PERIODO"_s << u"__/__/____"_s << u"DATA"_s << false << true << QStringList();
        QTest::newRow("TODOS") << u"TODOS"_s << u"__/__/____"_s << u"DATA"_s << false << false << QStringList();
    }

    void escolherTipoTempo()
    {
        QFETCH(QString, tipo);
        TelaDatas t({.anoEPeriodo = true});
        int resets = 0;
        t.definirAtualizarPesquisa([&resets] { ++resets; });
        t.definirTiposTempo({u"ANO"_s, u"DIA"_s, u"DIA/MES"_s, u"PERIODO"_s, u"TRIMESTRE"_s, u"TODOS"_s});
        t.show();
        t.CMBFILTRO->addItem(u"DATA EMISSÃO"_s);
        t.CMBFILTRO->setCurrentIndex(0);
        t.CMBFILTRO_Click();
        QCOMPARE(t.CMBDATA->count(), 6);
        QCOMPARE(t.CMBDATA->currentText(), QString());
        t.CMBDATA->setCurrentText(tipo);
        t.CMBPB->addItem(u"9"_s);
        t.escolherTipoTempo();
        QVERIFY(resets > 0);
        QFETCH(bool, caixa);
        QFETCH(bool, periodo);
        QCOMPARE(t.MSKDATA->isVisible(), caixa);
        if (caixa)
            QTEST(t.MSKDATA->texto(), "texto");
        QCOMPARE(t.MSKDATAINICIO->isVisible(), periodo);
        QCOMPARE(t.MSKDATAFIM->isVisible(), periodo);
        QFETCH(QStringList, periodos);
        QCOMPARE(t.CMBPB->isVisible(), !periodos.isEmpty());
        if (!periodos.isEmpty()) {
            QStringList itens;
            for (int i = 0; i < t.CMBPB->count(); ++i)
                itens << t.CMBPB->itemText(i);
            QCOMPARE(itens, periodos);
            QTEST(t.LBLMDATA->text(), "legenda");
        }
        // Another column resets the kind and hides every input.
        t.retirarTipoTempo();
        QCOMPARE(t.CMBDATA->currentText(), QString());
        QVERIFY(!t.MSKDATA->isVisible() && !t.MSKDATAINICIO->isVisible() && !t.CMBPB->isVisible());
    }

    // CONSISTE_TEMPO's answers that need no year table: its message and where the focus goes.
    void consisteTempo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sem tipo") << QString() << QString() << QString() << QString() << QString() << QString();
        QTest::newRow("DIA vazio") << u"DIA"_s << u"__"_s << QString() << QString()
                                   << u"FAVOR INFORMAR O DIA A SER PESQUISADO"_s << u"MSKDATA"_s;
        QTest::newRow("DIA 45") << u"DIA"_s << u"45"_s << QString() << QString() << QString() << QString();
        QTest::newRow("ANO vazio") << u"ANO"_s << u"____"_s << QString() << QString()
                                   << u"FAVOR INFORMAR O ANO DA PESQUISA"_s << u"MSKDATA"_s;
        QTest::newRow("APOS vazio") << u"APOS A DATA"_s << u"__/__/____"_s << QString() << QString()
                                    << u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s << u"MSKDATA"_s;
        QTest::newRow("PERIODO sem fim") << u"PERIODO"_s << QString() << u"01/02/2024"_s << QString()
                                         << u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s
                                         << u"MSKDATAFIM"_s;
        QTest::newRow("PERIODO vazio") << u"PERIODO"_s << QString() << QString() << QString()
                                       << u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s
                                       << u"MSKDATAINICIO"_s;
        QTest::newRow("BIMESTRE sem periodo") << u"BIMESTRE"_s << QString() << QString() << QString()
                                              << u"FAVOR INFORMAR O BIMESTRE"_s << u"CMBPB"_s;
        QTest::newRow("BIMESTRE sem ano") << u"BIMESTRE"_s << QString() << QString() << u"3"_s
                                          << u"FAVOR INFORMAR O ANO"_s << u"CMBANO"_s;
        QTest::newRow("TODOS") << u"TODOS"_s << QString() << QString() << QString() << QString() << QString();
    }

    void consisteTempo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, pb);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        TelaDatas t({.anoEPeriodo = true});
        t.CMBFILTRO->addItem(u"DATA EMISSÃO"_s);
        t.CMBFILTRO->setCurrentIndex(0);
        t.CMBDATA->addItem(tipo);
        t.CMBDATA->setCurrentIndex(tipo.isEmpty() ? -1 : 0);
        if (const ui::BlocoDatas::TipoTempo *k = ui::BlocoDatas::tipoTempo(tipo);
            k && k->entrada == ui::BlocoDatas::EntradaTempo::Caixa)
            t.MSKDATA->setMascara(k->mascara);
        if (!data.isEmpty())
            t.MSKDATA->setText(data);
        if (!inicio.isEmpty())
            t.MSKDATAINICIO->setText(inicio);
        if (!pb.isEmpty()) {
            t.CMBPB->addItem(pb);
            t.CMBPB->setCurrentIndex(0);
        }
        const std::optional<ui::Inconsistencia> r = t.CONSISTE_TEMPO(&t);
        QCOMPARE(r.has_value(), !mensagem.isEmpty());
        if (mensagem.isEmpty())
            return;
        QCOMPARE(msgs.ultimoTexto(), mensagem);
        QCOMPARE(msgs.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QCOMPARE(r->controle->objectName(), foco);
    }

    void consisteTempoSemColuna()
    {
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        TelaDatas t;
        const std::optional<ui::Inconsistencia> r = t.CONSISTE_TEMPO(&t);
        QVERIFY(r);
        QCOMPARE(msgs.ultimoTexto(), u"FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"_s);
        QCOMPARE(r->controle, t.CMBFILTRO);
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
