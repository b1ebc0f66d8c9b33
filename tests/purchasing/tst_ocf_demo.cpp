// The demo company's supplier purchase orders as a new user finds them. Their
// statistics codes lead to the purchasing side's expense codes: the goods
// order shows its expense code, cost centre and spending class in the approval
// list, the order viewer and the query, and each of the three finds it by them.
#include "teste_main.h"

#include "demo_compras.h"
#include "tela_teste.h"

#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arv;
using namespace arv::compras;
using namespace Qt::Literals::StringLiterals;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

QStringList coluna(ui::Grade *g, int c)
{
    QStringList r;
    for (int l = 1; l < g->linhas(); ++l)
        r << g->texto(l, c);
    return r;
}

// The goods order of the demo and where its classification stands.
const QString kOrdem = u"5501"_s;
const QString kDespesa = u"COMPRAS DE MERCADORIAS"_s;
const QString kCentro = u"ADMINISTRAÇÃO"_s;
const QString kGasto = u"GASTO VARIAVEL"_s;

} // namespace

class tst_OcfDemo : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The filters of the approval list and of the query, each by its name; the
    // orders each keeps: the list holds the purchases awaiting finance, the query
    // every live order.
    static void filtros(bool semFiltro)
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QStringList>("consulta");
        const QStringList todas{u"5501"_s, u"5502"_s, u"5503"_s, u"5601"_s, u"5602"_s};
        if (semFiltro)
            QTest::newRow("sem filtro") << QString() << QString() << QStringList{u"5501"_s, u"5502"_s} << QStringList();
        QTest::newRow("tipo de despesa") << u"CMBNOME_DESPCOD"_s << kDespesa << QStringList{u"5501"_s}
                                         << QStringList{u"5501"_s, u"5601"_s};
        QTest::newRow("centro de custo") << u"CMBCENTRO_CUSTO"_s << kCentro << QStringList{u"5501"_s, u"5502"_s}
                                         << todas;
        QTest::newRow("gasto") << u"CMBNOME_GASTO"_s << kGasto << QStringList{u"5501"_s, u"5502"_s} << todas;
        QTest::newRow("outro tipo de despesa")
            << u"CMBNOME_DESPCOD"_s << u"MATERIAL DE ESCRITORIO"_s << QStringList{u"5502"_s}
            << QStringList{u"5502"_s, u"5602"_s};
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.cRSS = 1;
        sessao_.data = QDate(2024, 3, 20);
        teste::carregarDemo();
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        servicos().limpar();
    }

    void listaDeAprovacao_data() { filtros(true); }
    void listaDeAprovacao()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, valor);
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        if (!filtro.isEmpty()) {
            teste::escolher(t->findChild<QComboBox *>(filtro), valor);
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        }
        QTEST(coluna(t->GRIDDADOS, 1), "lista");
        const int linha = coluna(t->GRIDDADOS, 1).indexOf(kOrdem) + 1;
        if (linha > 0)
            QCOMPARE(t->GRIDDADOS->textosLinha(linha).mid(13, 3), (QStringList{kCentro, kGasto, kDespesa}));
        teste::retratar(*t, u"ocf_demo_lista"_s);
        t->close();
    }

    void consulta_data() { filtros(false); }
    void consulta()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, valor);
        QFETCH(QStringList, consulta);
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(sessao_, u"CONSULTAR OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        teste::escolher(t->CMBSEL, u"CONSULTAR OCF - ORDEM DE COMPRA"_s);
        teste::escolher(t->findChild<QComboBox *>(filtro), valor);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QStringList achadas = coluna(t->GRIDDADOS, 0);
        achadas.removeDuplicates();
        achadas.sort();
        QCOMPARE(achadas, consulta);
        t->close();
    }

    // The viewer shows the order's classification, code and name, from the same catalogue.
    void visualizador()
    {
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        QTest::keyClicks(v->TXTNUMERO, kOrdem);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE((QStringList{v->LBLTPD->text(), v->LBLTIPODEDESPESA->text()}), (QStringList{u"1620"_s, kDespesa}));
        QCOMPARE((QStringList{v->LBLCCC->text(), v->LBLCENTROCUSTO->text()}), (QStringList{u"1601"_s, kCentro}));
        QCOMPARE((QStringList{v->LBLcGD->text(), v->LBLGASTO->text()}), (QStringList{u"1602"_s, kGasto}));
        QCOMPARE((QStringList{v->LBLGRD->text(), v->LBLGRUPODESPESA->text()}),
                 (QStringList{u"1603"_s, u"DESPESAS OPERACIONAIS"_s}));
        teste::retratar(*v, u"ocf_demo_visualizador"_s);
        v->close();
    }

    // The purchase-request maintenance shows the order's own classification, which
    // the demo keeps equal to its statistics code's.
    void manutencaoDaSolicitacao()
    {
        abrirSolicitacaoCompraCmer(sessao_, PalavraCmer::Estornar, nullptr);
        auto *t = qobject_cast<COMPRA_FRMSOLICITACOMPRA_CMER *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        teste::escolher(t->CMBSEL, u"CMER01-ESTORNAR ORDEM DE COMPRA OCF"_s);
        teste::escolher(t->CMBOPCAO, u"NR OCF"_s);
        t->TXTNUMERO->setText(kOrdem);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLNROCF->text(), kOrdem);
        QCOMPARE((QStringList{t->LBLTPD->text(), t->LBLTIPODEDESPESA->text()}), (QStringList{u"1620"_s, kDespesa}));
        QCOMPARE((QStringList{t->LBLCCC->text(), t->LBLCENTROCUSTO->text()}), (QStringList{u"1601"_s, kCentro}));
        QCOMPARE((QStringList{t->LBLcGD->text(), t->LBLGASTO->text()}), (QStringList{u"1602"_s, kGasto}));
        t->close();
    }
};

ARV_TEST_MAIN(tst_OcfDemo)
#include "tst_ocf_demo.moc"
