#include "fiscal/screens/nfse_views/grades_nfse.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_grades.h"

#include "core/ui/grade.h"

#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using ui::Grade;

// Each view's grid load hands its layout to the view's guard under the layout's
// own name, so that a failure there is recorded under the layout's tag and not
// under the load's.
class tst_LayoutsSobGuarda : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutsSobGuarda()
    {
        QStringList passos;
        bool dentro = false;
        const auto guarda = [&](QStringView procedimento, const std::function<void()> &corpo) {
            passos << procedimento.toString();
            dentro = true;
            corpo();
            dentro = false;
        };
        Grade g;
        // None of these keys reads a row.
        QCOMPARE(saida::CARREGAR_GRIDESPECIEVOL(g, {0, 0, std::nullopt, QString()}, guarda), 0);
        QCOMPARE(g.colunas(), 11);
        QCOMPARE(saida::CARREGAR_GRIDPAGAMENTO(g, std::nullopt, guarda), 0);
        QCOMPARE(saida::CARREGAR_GRIDARQRELFAT(g, 0, guarda), 0);
        QCOMPARE(nfse::CARREGAR_GRIDFAT(g, std::nullopt, guarda).linhas, 0);
        QCOMPARE(nfse::CARREGAR_GRIDFATURA_NFe(g, std::nullopt, guarda), 0);
        QCOMPARE(nfse::CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP(g, std::nullopt, {}, guarda).linhas, 0);
        QCOMPARE(passos, (QStringList{u"AJUSTAR_GRIDESPECIEVOL"_s, u"AJUSTAR_GRIDPAGAMENTO"_s,
                                      u"AJUSTAR_GRIDARQRELFAT"_s, u"AJUSTAR_GRIDFAT"_s, u"AJUSTAR_GRIDFATURA_NFe"_s,
                                      u"AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP"_s}));
        QVERIFY(!dentro);
    }
};

ARV_TEST_MAIN(tst_LayoutsSobGuarda)
#include "tst_layouts_sob_guarda.moc"
