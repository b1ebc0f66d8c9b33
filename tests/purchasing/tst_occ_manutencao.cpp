// The order screen's reversal of a stored order (step 9361, maintenance variant)
// and the surcharge release of a service order's budget (step 296).
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "core/ui/grade.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/occ/occ_acoes_extras.h"
#include "purchasing/occ/occ_importacao.h"
#include "core/sheet/leitor_planilha.h"

#include "planilha_teste.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QFileDialog>
#include <QTemporaryDir>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::AcoesExtrasOcc;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

AcoesExtrasOcc *extras(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t)
{
    return t->findChild<AcoesExtrasOcc *>();
}

// A frame offered on the order's tabs: its tab switched on and the frame not hidden.
bool oferecido(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, QWidget *quadro)
{
    for (int i = 0; i < t->TABGERAL->count(); ++i)
        if (t->TABGERAL->widget(i)->isAncestorOf(quadro))
            return t->TABGERAL->isTabVisible(i) && !quadro->isHidden();
    return false;
}

QStringList abasLigadas(const QTabWidget *abas)
{
    QStringList r;
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i))
            r << abas->tabText(i);
    return r;
}

QString contar(const QString &tabela, const QString &onde, const db::Parametros &p)
{
    return valor(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE "_s + onde, p);
}

// The first control Tab reaches in the window.
QWidget *primeiroNoTab(QWidget *janela)
{
    int n = 0;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    return nullptr;
}

} // namespace

class tst_OccManutencao : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;

    FINANCEIRO_FRMORDEMDECOMPRA_OCC *abrir()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

    // The maintenance variant from the pop-up entry, step 9361, an order searched.
    AcoesExtrasOcc *selecionar(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, const QString &numero, bool porNumeroInterno)
    {
        QAction *estorno = nullptr;
        for (QAction *a : t->MNU_SISOC->actions())
            if (a->objectName() == u"MNU_SISOC_ESTORNO")
                estorno = a;
        if (!estorno || !estorno->isEnabled())
            return nullptr;
        estorno->trigger();
        if (t->PRC != std::optional<qint32>(34699) || t->LBLMDADOS->text() != u"CMER-ORDEM DE COMPRA OCC"_s)
            return nullptr;
        escolher(t->CMBSEL, u"ESTORNAR ORDEM DE COMPRA OCC"_s);
        if (t->LBLPROCESSO != u"INFORMAR"_s || !t->TXTORDEMCPRA->isVisible())
            return nullptr;
        AcoesExtrasOcc *x = extras(t);
        (porNumeroInterno ? x->OPTNR_OCC : x->OPTOCC)->setChecked(true);
        QTest::keyClicks(t->TXTORDEMCPRA, numero);
        QTest::keyClick(t->TXTORDEMCPRA, Qt::Key_Return);
        return x;
    }

    // The order of the fixture, with two items and their live units (and one unit
    // already deleted, which the reversal neither records nor deletes).
    static void ordem(qint32 nr, const QString &occ, qint32 crs, qint32 sps)
    {
        executar(u"INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, IDtRS, DT_OCC, DT_VAL, SPS, SIT_REG) VALUES ("_s
                 + QString::number(nr) + u", '"_s + occ + u"', "_s + QString::number(crs)
                 + u", 1, '2024-03-01', '2024-12-31', "_s + QString::number(sps)
                 + u", 'E');"
                   "INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, cFamProd, QTDE, SPS, SIT_REG) VALUES "_s
                 + u"(%1, 1, 9501, NULL, 2, 736, 'E'), (%1, 2, NULL, 31, 1, 736, 'E');"
                   "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, SUBITEM, CODPROD, cFamProd, QTDE, SPS, "
                   "SIT_REG) VALUES (%1, 1, 1, 9501, NULL, 1, 736, 'E'), (%1, 1, 2, 9501, NULL, 1, 736, 'E'), "
                   "(%1, 2, 1, NULL, 31, 1, 736, 'E'), (%1, 1, 3, 9502, NULL, 1, 736, 'X');"_s.arg(nr));
    }

private Q_SLOTS:
    void initTestCase()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.empresa = u"EMPRESA TESTE"_s;
        sessao_.NA_SHA = 2;
        sessao_.data = QDate(2024, 3, 15);
        executar(u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E');"
                 "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                 "(901, 'CLIENTE OCC UM LTDA', 1, 'E'), (902, 'CLIENTE OCC DOIS LTDA', 1, 'E');"_s);
    }

    void init()
    {
        teste::BancoTeste::atual().limpar(u"arventis"_s,
                                           {u"FIN_OCC"_s, u"fin_occ_arqpedido"_s, u"fin_occ_arqpedido_detalhe"_s,
                                            u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s, u"FLUXO_TRABALHO"_s,
                                            u"OS_ORCA_POSICAO"_s});
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        servicos().limpar();
    }

    // Each entry of the pop-up menu, in the start mode, turns the screen into the
    // maintenance of a stored order with the actions of its word; an action asks
    // for the order's number, and Enter shows the order found.
    void entradasDoMenu_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("acao");
        QTest::newRow("estorno") << u"MNU_SISOC_ESTORNO"_s << u"ESTORNAR ORDEM DE COMPRA OCC"_s;
        QTest::newRow("manutenção") << u"MNU_SISOC_REPARO"_s << u"MANUTENÇÃO DE ORDEM DE COMPRA OCC"_s;
        QTest::newRow("reimpressão") << u"MNU_SISOC_REIMPRESSAO"_s << u"REIMPRIMIR ORDEM DE COMPRA OCC"_s;
    }
    void entradasDoMenu()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, acao);
        ordem(8901, u"4500001"_s, 901, 736);
        auto *t = abrir();
        QAction *a = nullptr;
        for (QAction *x : t->MNU_SISOC->actions())
            if (x->objectName() == entrada)
                a = x;
        QVERIFY(a && a->isEnabled());
        a->trigger();
        QCOMPARE(t->PRC, std::optional<qint32>(34699));
        QCOMPARE(t->LBLMDADOS->text(), u"CMER-ORDEM DE COMPRA OCC"_s);
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), acao);
        escolher(t->CMBSEL, acao);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"Informe o Numero da Ordem de Compra e Tecle Enter"_s);
        QVERIFY(t->TXTORDEMCPRA->isVisible());
        // The order types listed beside the search; a pick keeps the type's code.
        QVERIFY(t->CMBTIPO_OCC->isVisible());
        QCOMPARE(t->CMBTIPO_OCC->count(), valor(u"SELECT COUNT(*) FROM FIN_OCC_IDTIPO WHERE SIT_REG = 'E' "
                                                  "AND TIPO_OC IS NOT NULL"_s).toInt());
        QVERIFY(t->CMBTIPO_OCC->count() > 0);
        escolher(t->CMBTIPO_OCC, t->CMBTIPO_OCC->itemText(0));
        QCOMPARE(t->LBLIDtOCC, valor(u"SELECT IDtOCC FROM FIN_OCC_IDTIPO WHERE TIPO_OC = ? ORDER BY IDtOCC LIMIT 1"_s,
                                     {t->CMBTIPO_OCC->itemText(0)}));
        AcoesExtrasOcc *x = extras(t);
        x->OPTNR_OCC->setChecked(true);
        QTest::keyClicks(t->TXTORDEMCPRA, u"8901"_s);
        QTest::keyClick(t->TXTORDEMCPRA, Qt::Key_Return);
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(t->LBLPROCESSO, u"SEL_OC"_s);
        QCOMPARE((QStringList{x->LBLNR_OCC->text(), x->LBLOCC->text(), x->LBLRAZAO_OCC->text()}),
                 (QStringList{u"8901"_s, u"4500001"_s, u"CLIENTE OCC UM LTDA"_s}));
        // The order found is shown on its own tabs, the search gone; only the
        // reversal offers its reasons.
        QVERIFY(!oferecido(t, t->FRAPESQUISA));
        QCOMPARE(oferecido(t, t->FRAESTORNAR), entrada == u"MNU_SISOC_ESTORNO");
        QVERIFY(t->FRADADOS_SEL->isVisible() && !t->FRADADOS_SEL->isEnabled());
        teste::retratar(*t, u"occ_menu_"_s + entrada);
        // Back at the start, the screen is the maintenance of its word still.
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->CMBSEL->itemText(0), acao);
    }

    // The selected order is reversed: register, one detail per live unit, and the
    // order with its items and live units gone. The guard judges this order by its
    // key, though another customer's closed order carries the same number.
    void estornoCompleto_data()
    {
        QTest::addColumn<bool>("porNumeroInterno");
        QTest::newRow("pelo numero interno") << true;
        QTest::newRow("pelo numero do cliente") << false;
    }
    void estornoCompleto()
    {
        QFETCH(bool, porNumeroInterno);
        ordem(8901, u"4500001"_s, 901, 736);
        ordem(8902, u"4500001"_s, 902, 990);
        auto *t = abrir();
        AcoesExtrasOcc *x = selecionar(t, porNumeroInterno ? u"8901"_s : u"4500001"_s, porNumeroInterno);
        QVERIFY2(x, qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(t->LBLPROCESSO, u"SEL_OC"_s);
        QCOMPARE(x->LBLNR_OCC->text(), u"8901"_s);
        QCOMPARE(x->LBLRAZAO_OCC->text(), u"CLIENTE OCC UM LTDA"_s);
        QVERIFY(oferecido(t, t->FRAESTORNAR));
        QCOMPARE(x->CMBJUSTIFICATIVA->count(), 3);
        teste::retratar(*t, u"occ_estorno"_s);

        // The button comes with the acknowledgement and goes without it.
        QVERIFY(!t->BTESTORNAR->isVisible());
        x->CHKESTORNO->click();
        QVERIFY(t->BTESTORNAR->isVisible());
        x->CHKESTORNO->click();
        QVERIFY(!t->BTESTORNAR->isVisible());
        x->CHKESTORNO->click();

        // Typing in the reason list picks nothing.
        QTest::keyClicks(x->CMBJUSTIFICATIVA, u"O"_s);
        QCOMPARE(x->CMBJUSTIFICATIVA->currentIndex(), -1);
        QVERIFY(x->LBLCES.isEmpty());

        // No reason: its list becomes the first stop of Tab, the focus stays.
        x->CHKESTORNO->setFocus();
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QVERIFY(servicos().mensagens.ultimoTexto().contains(u"Motivo do Estorno"_s));
        QCOMPARE(primeiroNoTab(t), static_cast<QWidget *>(x->CMBJUSTIFICATIVA));
        QVERIFY(t->focusWidget() != x->CMBJUSTIFICATIVA);

        // A reason without a justification writes nothing; the focus goes to the box.
        escolher(x->CMBJUSTIFICATIVA, u"OCC LANCADA PARA O CLIENTE ERRADO"_s);
        QCOMPARE(x->LBLCES, u"9362"_s);
        x->CHKESTORNO->setFocus();
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QVERIFY(servicos().mensagens.ultimoTexto().contains(u"Justificativa do Estorno"_s));
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(x->TXTJUSTIFICATIVA));
        QCOMPARE(contar(u"SIS_REG_ESTORNO"_s, u"1"_s, {}), u"0"_s);
        QCOMPARE(contar(u"FIN_OCC"_s, u"NR_OCC = 8901"_s, {}), u"1"_s);

        QTest::keyClicks(x->TXTJUSTIFICATIVA, u"Digitada em dobro"_s);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Estorno Realizado Com Sucesso!!! Evite Estornos ."_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        QCOMPARE(valor(u"SELECT CONCAT_WS('|', PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG) "
                       "FROM SIS_REG_ESTORNO"_s),
                 u"9361|NR OCC|8901|9362|Digitada em dobro|7|2024-03-15|10:20:30|E"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT(D.TABELA, ':', D.CAMPO, ':', D.INFORMACAO) ORDER BY D.INFORMACAO) "
                       "FROM SIS_REG_ESTORNO_DETALHE AS D JOIN SIS_REG_ESTORNO AS R ON R.NR_REGEST = D.NR_REGEST"_s),
                 u"fin_occ_arqpedido_detalhe:CODPROD:,fin_occ_arqpedido_detalhe:CODPROD:9501,"
                 "fin_occ_arqpedido_detalhe:CODPROD:9501"_s);
        QCOMPARE(contar(u"FIN_OCC"_s, u"NR_OCC = 8901"_s, {}), u"0"_s);
        QCOMPARE(contar(u"fin_occ_arqpedido"_s, u"NR_OCC = 8901"_s, {}), u"0"_s);
        // Only the live units go; the deleted one stays as it was.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(SIT_REG) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = 8901"_s), u"X"_s);
        // The other customer's order is untouched.
        QCOMPARE(contar(u"fin_occ_arqpedido_detalhe"_s, u"NR_OCC = 8902 AND SIT_REG = 'E'"_s, {}), u"3"_s);
    }

    // The reason's code is read back by its text, and the register takes that code:
    // a reason removed after the list was filled is stored as 0.
    void motivoRetiradoGravaZero()
    {
        ordem(8901, u"4500001"_s, 901, 736);
        executar(u"INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES (9875, 'MOTIVO DE TESTE RETIRADO', 9361, "
                 "'E')"_s);
        auto *t = abrir();
        AcoesExtrasOcc *x = selecionar(t, u"8901"_s, true);
        QVERIFY(x);
        executar(u"DELETE FROM ZTR_ESTORNO WHERE CES = 9875"_s);
        escolher(x->CMBJUSTIFICATIVA, u"MOTIVO DE TESTE RETIRADO"_s);
        QCOMPARE(x->LBLCES, u"0"_s);
        QTest::keyClicks(x->TXTJUSTIFICATIVA, u"Digitada em dobro"_s);
        x->CHKESTORNO->click();
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Estorno Realizado Com Sucesso!!! Evite Estornos ."_s);
        QCOMPARE(valor(u"SELECT CES FROM SIS_REG_ESTORNO"_s), u"0"_s);
    }

    // The order to reverse is shown in the order's own fields, locked: its number,
    // type, contract, customer, payment terms and status, on the order's, the
    // customer's and the payment's tabs, with the reversal's tab beside them.
    void estornoMostraAOrdem()
    {
        executar(u"INSERT INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, SIT_REG) VALUES "
                 "(9181, 4, 3, 'S', 'E');"
                 "INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, CRS, IDtRS, DT_OCC, DT_VAL, NR_CTRATO, OPFI, vTotOC, SPS, "
                 "SIT_REG) VALUES (8911, '4500011', 1, 901, 1, '2024-03-01', '2024-12-31', 9181, 3, 1234.5, 736, 'E')"_s);
        auto *t = abrir();
        AcoesExtrasOcc *x = selecionar(t, u"8911"_s, true);
        QVERIFY2(x, qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(t->LBLPROCESSO, u"SEL_OC"_s);
        QCOMPARE(abasLigadas(t->TABGERAL), (QStringList{u"OCC"_s, u"Razão Social"_s, u"Financeiro"_s, u"Estornar"_s}));
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), u"OCC"_s);
        QVERIFY(t->FRADADOS_SEL->isVisible() && !t->FRADADOS_SEL->isEnabled());
        QCOMPARE((QStringList{t->TXTOCC->text(), t->LBLTIPOOC->text(), t->LBLIDtOCC, t->LBLNR_CTRATO->text(),
                              t->LBLvTotOC->text(), t->LBLRAZAOSOCIAL->text(), t->CMBTIPO_OPFI->currentText(),
                              t->CMBFORMA_OPFI->currentText(), t->CMBOPERACAO_FINANCEIRA->currentText(), t->LBLOPFI,
                              t->LBLSTATUS_ARVENTIS->text()}),
                 (QStringList{u"4500011"_s, valor(u"SELECT TIPO_OC FROM FIN_OCC_IDTIPO WHERE IDtOCC = 1"_s), u"1"_s, u"9181"_s, u"1.234,50"_s,
                              u"CLIENTE OCC UM LTDA"_s, u"A PRAZO"_s, u"30 DIAS"_s, u"BOLETO BANCARIO"_s, u"3"_s,
                              valor(u"SELECT STATUS FROM ztr_status WHERE SPS = 736"_s)}));
        QVERIFY(oferecido(t, t->FRARAZAOSOCIAL) && !t->PESQUISA->isVisibleTo(t->FRARAZAOSOCIAL));
        QVERIFY(oferecido(t, t->FRAFINANCEIRO_RECEITA) && oferecido(t, t->FRABOLETO));
        QVERIFY(!t->BtSalvar->isVisible());
        teste::retratar(*t, u"occ_estorno_ordem"_s);
        executar(u"DELETE FROM adm_contrato_financeiro WHERE NR_CTRATO = 9181"_s);
    }

    // The order shown after another keeps none of the earlier customer's documents:
    // a customer whose class names no document kind shows none.
    void estornoClienteSemClasseConhecida()
    {
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, CLASSE, CNPJ, IE, SIT_REG) VALUES "
                 "(903, 'CLIENTE OCC EMPRESA', 1, 'J', '11.444.777/0001-61', '555', 'E'), "
                 "(904, 'CLIENTE OCC SEM CLASSE', 1, 'X', NULL, NULL, 'E');"
                 "INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, CRS, IDtRS, DT_OCC, DT_VAL, SPS, SIT_REG) VALUES "
                 "(8921, '4500021', 1, 903, 1, '2024-03-01', '2024-12-31', 736, 'E'), "
                 "(8922, '4500022', 1, 904, 1, '2024-03-01', '2024-12-31', 736, 'E')"_s);
        auto limpar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (903, 904)"_s); });
        auto *t = abrir();
        QVERIFY(selecionar(t, u"8921"_s, true));
        QCOMPARE(t->LBLCNPJCPF->text(), u"11.444.777/0001-61"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QVERIFY(selecionar(t, u"8922"_s, true));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"CLIENTE OCC SEM CLASSE"_s);
        QCOMPARE(t->LBLCNPJCPF->text(), QString());
        QCOMPARE(t->LBLIERG->text(), QString());
    }

    // Orders not at 736 are refused when searched, and nothing is written.
    void estornoRecusado_data()
    {
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("735") << 735 << u"ORDEM DE COMPRA ,NÃO PODE SER ESTORNADA "_s;
        QTest::newRow("990") << 990 << u"ORDEM DE CONSERTO ENCERRADA ,FAVOR VERIFICAR"_s;
    }
    void estornoRecusado()
    {
        QFETCH(int, sps);
        QFETCH(QString, mensagem);
        ordem(8903, u"4500003"_s, 901, sps);
        auto *t = abrir();
        AcoesExtrasOcc *x = selecionar(t, u"8903"_s, true);
        QVERIFY(x);
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        QVERIFY(!oferecido(t, t->FRAESTORNAR));
        QVERIFY(t->TXTORDEMCPRA->isVisible() && t->FRAPESQUISA->isEnabled());
        QCOMPARE(contar(u"FIN_OCC"_s, u"NR_OCC = 8903"_s, {}), u"1"_s);
    }

    // The order changed by another workstation after it was shown: the guard under
    // the lock refuses, and neither register nor deletes are written.
    void estornoJulgadoDeNovoAoGravar()
    {
        ordem(8904, u"4500004"_s, 901, 736);
        auto *t = abrir();
        AcoesExtrasOcc *x = selecionar(t, u"8904"_s, true);
        QVERIFY(x && oferecido(t, t->FRAESTORNAR));
        executar(u"UPDATE FIN_OCC SET SPS = 990 WHERE NR_OCC = 8904"_s);
        x->CHKESTORNO->click();
        escolher(x->CMBJUSTIFICATIVA, u"OCC LANCADA EM DUPLICIDADE"_s);
        QTest::keyClicks(x->TXTJUSTIFICATIVA, u"Teste"_s);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"ORDEM DE CONSERTO ENCERRADA ,FAVOR VERIFICAR"_s);
        QCOMPARE(contar(u"SIS_REG_ESTORNO"_s, u"1"_s, {}), u"0"_s);
        QCOMPARE(contar(u"fin_occ_arqpedido_detalhe"_s, u"NR_OCC = 8904 AND SIT_REG = 'E'"_s, {}), u"3"_s);
    }

    // The reason's click and Estornar have no tag of their own: a server failure in
    // either is told and recorded under the untagged code with the handler's name,
    // and the order stays whole.
    void estornoFalhaSemEtiqueta_data()
    {
        QTest::addColumn<bool>("noMotivo"); // the failure in the reason's click, else in Estornar
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("registro");
        QTest::newRow("motivo") << true << u"ZTR_ESTORNO"_s << u"999999|CMBJUSTIFICATIVA_Click"_s;
        QTest::newRow("estornar") << false << u"SIS_REG_ESTORNO"_s << u"999999|BTESTORNAR_Click"_s;
    }
    void estornoFalhaSemEtiqueta()
    {
        QFETCH(bool, noMotivo);
        QFETCH(QString, tabela);
        QFETCH(QString, registro);
        teste::limparRegistroErros();
        ordem(8905, u"4500005"_s, 901, 736);
        auto *t = abrir();
        AcoesExtrasOcc *x = selecionar(t, u"8905"_s, true);
        QVERIFY(x && oferecido(t, t->FRAESTORNAR));
        x->CHKESTORNO->click();
        if (!noMotivo) {
            escolher(x->CMBJUSTIFICATIVA, u"OCC LANCADA EM DUPLICIDADE"_s);
            QTest::keyClicks(x->TXTJUSTIFICATIVA, u"Teste"_s);
        }
        const QString fora = u"tst_estorno_fora"_s;
        executar(u"RENAME TABLE %1 TO %2"_s.arg(tabela, fora));
        const auto devolver = qScopeGuard([&] { executar(u"RENAME TABLE %1 TO %2"_s.arg(fora, tabela)); });
        if (noMotivo)
            escolher(x->CMBJUSTIFICATIVA, u"OCC LANCADA EM DUPLICIDADE"_s);
        else
            QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), registro);
        QCOMPARE(contar(u"fin_occ_arqpedido_detalhe"_s, u"NR_OCC = 8905 AND SIT_REG = 'E'"_s, {}), u"3"_s);
    }

    // An unknown number: the search says so and stays. An order text no live order
    // has finds no key; a key no live order has finds no order in the state check.
    void estornoNaoLocalizado_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("porNumeroInterno");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("NR OCC") << u"777"_s << true
                                << u"NÃO FOI LOCALIZADO A OCC COM O LASTRO DESTA OS ,FAVOR VERIFICAR"_s;
        QTest::newRow("NR OCC 0") << u"0"_s << true << u"Ordem de Serviço Não Foi Localizada"_s;
        QTest::newRow("OCC") << u"777"_s << false << u"Ordem de Serviço Não Foi Localizada"_s;
    }
    void estornoNaoLocalizado()
    {
        QFETCH(QString, numero);
        QFETCH(bool, porNumeroInterno);
        auto *t = abrir();
        QVERIFY(selecionar(t, numero, porNumeroInterno));
        QTEST(servicos().mensagens.ultimoTexto(), "mensagem");
        // The search stays open for another number.
        QVERIFY(t->TXTORDEMCPRA->isVisible() && t->TXTORDEMCPRA->isEnabled() && t->FRAPESQUISA->isEnabled());
    }

    // Surcharge release end to end, with the service order's workflow note new or
    // already there; the unit found by its internal control typed with its "P".
    void surcharge_data()
    {
        QTest::addColumn<bool>("notaExistente");
        QTest::addColumn<QString>("orcamento"); // as typed
        QTest::addColumn<QString>("unidade");   // vVDA|vORCA|vFATURA as stored
        QTest::newRow("nota nova") << false << u"40,25"_s << u"40.25|40.25|190.25"_s;
        QTest::newRow("nota existente") << true << u"40,25"_s << u"40.25|40.25|190.25"_s;
        // A third decimal typed is rounded to the cent, not refused as no value.
        QTest::newRow("tres casas") << false << u"40,255"_s << u"40.26|40.26|190.26"_s;
    }
    void surcharge()
    {
        QFETCH(bool, notaExistente);
        QFETCH(QString, orcamento);
        QFETCH(QString, unidade);
        ordem(8905, u"4500005"_s, 901, 736);
        executar(u"UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7001, SIT_FAT = 'E', SIT_OC = 'A', vOC = 150.00, "
                 "vVDA = 50.00, vSERV = 100.00, CTRL_INTERNO = 'P000123', SERIE_PECA = 'SN-1' "
                 "WHERE NR_OCC = 8905 AND ITEM = 1 AND SUBITEM = 1;"
                 "INSERT INTO OS_ORCA_POSICAO (NR_OS, POSICAO, SIT_REG) VALUES (7001, 'ORCADO', 'E'), "
                 "(7001, 'ORCADO', 'E'), (7002, 'ORCADO', 'E');"_s);
        if (notaExistente)
            executar(u"INSERT INTO FLUXO_TRABALHO (NR_FLUXO, CTRL, NR_CTRL, COMENTARIO, STATUS, CUS, DT_EM, SIT_REG) "
                     "VALUES (55, 'OS', 7001, 'ORCAMENTO ENVIADO', 'PENDENTE', 3, '2024-03-01', 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        QCOMPARE(t->LBLPROCESSO, u"SURCHARGE"_s);
        AcoesExtrasOcc *x = extras(t);
        QVERIFY(x->OPTOS->isChecked() && x->FRAOS->isVisible() && !t->FRAORCA->isVisible());
        QCOMPARE(x->LBLMOSTRAOS->text(), u"ORDEN DE SERVIÇO"_s);

        // Enter on an empty box names the kind; a "P" only once and only for the internal control.
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O NUMERO DA OS"_s);
        QTest::keyClicks(t->TXTNUMERO, u"P1p,"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"1"_s);
        x->OPTCTRLI->click();
        QCOMPARE(t->TXTNUMERO->text(), QString());
        QTest::keyClicks(t->TXTNUMERO, u"PP"_s);
        QCOMPARE(t->TXTNUMERO->text(), QString()); // the counted "P" from before still counts
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Backspace);
        QTest::keyClicks(t->TXTNUMERO, u"P123P"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"P123"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->TXTNUMERO->text(), u"P000123"_s); // rewritten as it was looked up
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR SURCHARGE"_s);
        QVERIFY(t->BtSalvar->isVisible());
        QVERIFY(t->FRAORCA->isVisible());
        QCOMPARE(x->LBLOS->text(), u"7001"_s);
        QCOMPARE(x->LBLORDECPRA->text(), u"4500005"_s);
        QCOMPARE(x->LBLVALORORDECPRA->text(), u"150,00"_s);
        QCOMPARE(x->CMBSURCHARGE->currentText(), u"APROVADA-LIBERADA"_s);
        teste::retratar(*t, u"occ_surcharge"_s);

        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O VALOR DA SURCHARGE"_s);
        QTest::keyClicks(x->TXTVLORCA, orcamento);
        escolher(x->CMBSURCHARGE, u"APROVADA-AG.CORREÇÃO"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O ITEM DA SURCHARGE-OC"_s);
        QTest::keyClicks(x->TXTITEM, u"10"_s);
        // A pasted minus sign (the keys let no sign in) is no surcharge value.
        const QString digitado = x->TXTVLORCA->text();
        servicos().mensagens.limpar();
        x->TXTVLORCA->setText(u"-"_s + digitado);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O VALOR DA SURCHARGE"_s);
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR SURCHARGE"_s);
        x->TXTVLORCA->setText(digitado);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        QCOMPARE(valor(u"SELECT CONCAT_WS('|', TOC, OPF, vOC, vSERV, vVDA, vORCA, vFATURA, SIT_OC, IT_OC, CCSP, "
                       "SIT_ITEM) FROM fin_occ_arqpedido_detalhe WHERE NR_OS = 7001"_s),
                 u"O|S|150.00|150.00|"_s + unidade + u"|G|10|21|OK"_s);
        // One budget position stamped; the other service order's untouched.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', NR_OS, IFNULL(DT_LOC, '-'), IFNULL(HR_LOC, '-'), "
                       "IFNULL(CF_LOC, '-')) ORDER BY IDoPOS) FROM OS_ORCA_POSICAO"_s),
                 u"7001/2024-03-15/10:20:30/7,7001/-/-/-,7002/-/-/-"_s);
        QCOMPARE(contar(u"FLUXO_TRABALHO"_s, u"CTRL = 'OS' AND NR_CTRL = 7001"_s, {}), u"1"_s);
        if (notaExistente)
            QCOMPARE(valor(u"SELECT CONCAT_WS('|', NR_FLUXO, PSE, COMENTARIO, STATUS, DAR, CF_AR, CUS, DT_EM) "
                           "FROM FLUXO_TRABALHO"_s),
                     u"55|296|ORÇAMENTO APROVADO-LIBERAR P/REPARO|NORMAL|15/03/2024-10:20:30|7|3|2024-03-01"_s);
        else
            QCOMPARE(valor(u"SELECT CONCAT_WS('|', PSE, COMENTARIO, STATUS, SIT_REG, REGISTRO, TC, DT_EM, HR_EM, DIR, "
                           "CUS, CTRL_INTERNO, SERIE_PECA) FROM FLUXO_TRABALHO"_s),
                     u"296|ORÇAMENTO APROVADO-LIBERAR P/REPARO|NORMAL|E|TECNICO|S|2024-03-15|10:20:30|"
                     "15/03/2024-10:20:30|7|P000123|SN-1"_s);
    }

    // The count of "P" letters lives as long as the screen: a new surcharge after a
    // cancel still counts the "P" typed before, until Backspace starts it over.
    void contagemDoP()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        AcoesExtrasOcc *x = extras(t);
        x->OPTCTRLI->click();
        QTest::keyClicks(t->TXTNUMERO, u"P1"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"P1"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        x->OPTCTRLI->click();
        QCOMPARE(t->TXTNUMERO->text(), QString());
        QTest::keyClicks(t->TXTNUMERO, u"P2"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"2"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Backspace);
        QTest::keyClicks(t->TXTNUMERO, u"P3"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"P3"_s);
    }

    // A server failure in the budget stamp or the workflow note is recorded under
    // that writer's own tag, and the release is not kept.
    void surchargeFalhaNoEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("registro");
        QTest::newRow("posicao do orcamento") << u"OS_ORCA_POSICAO"_s << u"F-0193-00041|GRAVAR_OS_ARQUIVO_POSICAO"_s;
        QTest::newRow("fluxo de trabalho") << u"FLUXO_TRABALHO"_s << u"F-0193-00042|GRAVAR_FLUXO_TRABALHO"_s;
    }
    void surchargeFalhaNoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, registro);
        teste::limparRegistroErros();
        ordem(8908, u"4500008"_s, 901, 736);
        executar(u"UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7005, SIT_FAT = 'E', SIT_OC = 'A', vOC = 80.00 "
                 "WHERE NR_OCC = 8908 AND ITEM = 1 AND SUBITEM = 1;"
                 "INSERT INTO OS_ORCA_POSICAO (NR_OS, POSICAO, SIT_REG) VALUES (7005, 'ORCADO', 'E');"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        AcoesExtrasOcc *x = extras(t);
        QTest::keyClicks(t->TXTNUMERO, u"7005"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR SURCHARGE"_s);
        QTest::keyClicks(x->TXTVLORCA, u"12,50"_s);
        QTest::keyClicks(x->TXTITEM, u"3"_s);
        // The writer's table is away while the save runs, and back whatever the outcome.
        const QString fora = u"tst_surcharge_fora"_s;
        executar(u"RENAME TABLE %1 TO %2"_s.arg(tabela, fora));
        const auto devolver = qScopeGuard([&] { executar(u"RENAME TABLE %1 TO %2"_s.arg(fora, tabela)); });
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), registro);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', SIT_OC, vFATURA IS NULL) FROM fin_occ_arqpedido_detalhe "
                       "WHERE NR_OS = 7005"_s),
                 u"A|1"_s);
    }

    // A server failure while the order or the unit is looked up on Enter is recorded
    // under the screen's checks.
    void leituraDoEnterFalha_data()
    {
        QTest::addColumn<bool>("unidade");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("order") << false << u"FIN_OCC"_s;
        QTest::newRow("unit") << true << u"fin_occ_arqpedido_detalhe"_s;
    }
    void leituraDoEnterFalha()
    {
        QFETCH(bool, unidade);
        QFETCH(QString, tabela);
        teste::limparRegistroErros();
        ordem(8909, u"4500009"_s, 901, 736);
        auto *t = abrir();
        const QString fora = u"tst_enter_fora"_s;
        const auto afastar = [&] { executar(u"RENAME TABLE %1 TO %2"_s.arg(tabela, fora)); };
        const auto devolver = qScopeGuard([&] {
            if (valor(u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                      "AND TABLE_NAME = ?"_s,
                      {fora})
                != u"0"_s)
                executar(u"RENAME TABLE %1 TO %2"_s.arg(fora, tabela));
        });
        if (unidade) {
            escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
            QTest::keyClicks(t->TXTNUMERO, u"7009"_s);
            afastar();
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        } else {
            afastar();
            selecionar(t, u"8909"_s, true);
        }
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0193-00007|CONSISTE"_s);
    }

    // Another workstation released the unit after this one found it: nothing written.
    void surchargeJaLiberadaPorOutraEstacao()
    {
        ordem(8906, u"4500006"_s, 901, 736);
        executar(u"UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7003, SIT_FAT = 'E', SIT_OC = 'A', vOC = 90.00, "
                 "SERIE_PECA = 'SN-3' WHERE NR_OCC = 8906 AND ITEM = 1 AND SUBITEM = 2;"
                 "INSERT INTO OS_ORCA_POSICAO (NR_OS, POSICAO, SIT_REG) VALUES (7003, 'ORCADO', 'E');"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        AcoesExtrasOcc *x = extras(t);
        x->OPTSERIE->click();
        QCOMPARE(x->LBLMOSTRAOS->text(), u"NUMERO DE SERIE"_s);
        t->TXTNUMERO->setText(u"SN-3"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR SURCHARGE"_s);
        QTest::keyClicks(x->TXTVLORCA, u"10,00"_s);
        QTest::keyClicks(x->TXTITEM, u"1"_s);
        executar(u"UPDATE fin_occ_arqpedido_detalhe SET SIT_OC = 'B', vFATURA = 95.00 WHERE NR_OS = 7003"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"ESTA OC NÃO PODE SER ALTERADO ,POIS JA FOI UTILIZADA PELO SISTEMA"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', vOC, vVDA IS NULL, vFATURA, SIT_OC) FROM fin_occ_arqpedido_detalhe "
                       "WHERE NR_OS = 7003"_s),
                 u"90.00|1|95.00|B"_s);
        QCOMPARE(valor(u"SELECT IFNULL(DT_LOC, '-') FROM OS_ORCA_POSICAO WHERE NR_OS = 7003"_s), u"-"_s);
        QCOMPARE(contar(u"FLUXO_TRABALHO"_s, u"1"_s, {}), u"0"_s);
    }

    // Units not releasable are refused at the look-up.
    void surchargeRecusada_data()
    {
        QTest::addColumn<QString>("sitFat");
        QTest::addColumn<QString>("sitOc");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("faturada") << u"F"_s << u"A"_s
                                  << u"ESTA OC NÃO PODE SER ALTERADO ,POIS JA FOI UTILIZADA PELO SISTEMA"_s;
        QTest::newRow("liberada") << u"E"_s << u"B"_s
                                  << u"POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇO SITUAÇÃO DA OC NÃO PERMITIDA "
                                     "-> B"_s;
    }
    void surchargeRecusada()
    {
        QFETCH(QString, sitFat);
        QFETCH(QString, sitOc);
        QFETCH(QString, mensagem);
        ordem(8907, u"4500007"_s, 901, 736);
        executar(u"UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7004, SIT_FAT = '%1', SIT_OC = '%2' "
                 "WHERE NR_OCC = 8907 AND ITEM = 1 AND SUBITEM = 1"_s.arg(sitFat, sitOc));
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        QTest::keyClicks(t->TXTNUMERO, u"7004"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->LBLPROCESSO, u"SURCHARGE"_s);
        QVERIFY(!t->FRAORCA->isVisible());
        // The refused line stays shown, its service order and order with it.
        AcoesExtrasOcc *x = extras(t);
        QCOMPARE(x->LBLOS->text(), u"7004"_s);
        QCOMPARE(x->LBLORDECPRA->text(), u"4500007"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Backspace);
        QTest::keyClicks(t->TXTNUMERO, u"9"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"OC NÃO LOCALIZADA"_s);
        QCOMPARE(x->LBLOS->text() + x->LBLORDECPRA->text(), QString());
    }

    // A unit found, then another number refused: the first unit's order and values
    // leave the screen with it, and Save with them; a line found and refused for its
    // state shows its own service order, order and values.
    void surchargeRecusadaDepoisDeOutra_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("nao localizada") << u"9"_s << u"OC NÃO LOCALIZADA"_s << u"||||"_s;
        QTest::newRow("faturada") << u"7007"_s
                                  << u"ESTA OC NÃO PODE SER ALTERADO ,POIS JA FOI UTILIZADA PELO SISTEMA"_s
                                  << u"7007|4500009|80,00|30,00|50,00"_s;
    }
    void surchargeRecusadaDepoisDeOutra()
    {
        QFETCH(QString, numero);
        QFETCH(QString, mensagem);
        QFETCH(QString, mostrada);
        ordem(8909, u"4500009"_s, 901, 736);
        executar(u"UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7006, SIT_FAT = 'E', SIT_OC = 'A', vOC = 70.00 "
                 "WHERE NR_OCC = 8909 AND ITEM = 1 AND SUBITEM = 1;"
                 "UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7007, SIT_FAT = 'F', SIT_OC = 'A', "
                 "vOC = 80.00, vVDA = 30.00, vSERV = 50.00 WHERE NR_OCC = 8909 AND ITEM = 1 AND SUBITEM = 2"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
        AcoesExtrasOcc *x = extras(t);
        QTest::keyClicks(t->TXTNUMERO, u"7006"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR SURCHARGE"_s);
        QCOMPARE(x->LBLOS->text(), u"7006"_s);
        t->TXTNUMERO->setText(numero);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->LBLPROCESSO, u"SURCHARGE"_s);
        QVERIFY(!t->FRAORCA->isVisible());
        QVERIFY(!t->BtSalvar->isVisible());
        QCOMPARE(QStringList({x->LBLOS->text(), x->LBLORDECPRA->text(), x->LBLVALORORDECPRA->text(),
                              x->LBLVALORVENDA->text(), x->LBLVALORSERVICO->text()})
                     .join(u'|'),
                 mostrada);
        QCOMPARE(t->TXTNUMERO->text(), numero);
    }

    // The order and part numbers a refused row is named by come from the sheet:
    // the message shows their printable text only.
    void linhaPuladaSemBytesDeControle()
    {
        const QString pn = u"PN"_s + QChar(0x01) + QChar(0x1b) + u"[31mX"_s;
        const QString oc = u"4600"_s + QChar(u'\0') + u"7"_s + QChar(0x202e);
        const compras::occ::OrdensGeradas g = compras::occ::gerarOrdens(
            {{2, pn, u"0"_s, oc, u"SI"_s, QString(), QString(), QString()}}, 1, QDate(2024, 3, 15), QTime(10, 0));
        QCOMPARE(g.puladas, QStringList{u"LINHA 2 - OC 4600?7? - PN PN?[31mX : QTDE INVALIDA"_s});
        QVERIFY(g.NR_OCC.empty());
    }

    // Cells the file keeps no value for (a text formula LibreOffice saved with 0) are
    // named when the row is not written, a part number among them too (its row is
    // not taken for one without); a time of day read as a date column is no date.
    void celulasSemValor()
    {
        using planilha::TipoCelula;
        planilha::PlanilhaLida f;
        f.definir(1, 1, u"PN CLIENTE"_s, TipoCelula::Texto);
        f.definir(2, 1, u"PN-IMP-A"_s, TipoCelula::Texto);
        f.definir(2, 2, u"2"_s, TipoCelula::Numero);
        f.definir(2, 3, QString(), TipoCelula::FormulaSemValor);
        f.definir(3, 1, QString(), TipoCelula::FormulaSemValor);
        f.definir(3, 2, u"1"_s, TipoCelula::Numero);
        f.definir(3, 3, u"4600007"_s, TipoCelula::Texto);
        f.definir(4, 2, u"1"_s, TipoCelula::Numero);
        f.definir(4, 6, QString(), TipoCelula::FormulaSemValor);
        f.definir(5, 1, u"PN-IMP-A"_s, TipoCelula::Texto);
        f.definir(5, 2, u"1"_s, TipoCelula::Numero);
        f.definir(5, 3, u"4600008"_s, TipoCelula::Texto);
        f.definir(5, 5, u"12:00:00"_s, TipoCelula::Hora);
        const std::vector<compras::occ::LinhaPlanilhaOcc> linhas = compras::occ::linhasPlanilhaOcc(f, 10);
        QCOMPARE(linhas.size(), size_t(3));
        QCOMPARE(linhas.at(0).semValor, u"C2"_s);
        QCOMPARE(linhas.at(0).OCC, QString());
        QCOMPARE(linhas.at(1).semValor, u"A3"_s);
        QCOMPARE(linhas.at(2).DATA_OCC, u"12:00:00"_s);
        const compras::occ::OrdensGeradas g = compras::occ::gerarOrdens(linhas, 1, QDate(2024, 3, 15), QTime(10, 0));
        QCOMPARE(g.puladas,
                 QStringList({u"LINHA 2 - OC  - PN PN-IMP-A : CELULA C2 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O "
                              "RESULTADO DA FORMULA"_s,
                              u"LINHA 3 - OC 4600007 - PN  : CELULA A3 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O "
                              "RESULTADO DA FORMULA"_s,
                              u"LINHA 5 - OC 4600008 - PN PN-IMP-A : DATA INVALIDA"_s}));
        QVERIFY(g.NR_OCC.empty());
    }

    // A part number and an order date the file keeps no result of (formulas of an
    // .xlsx saved for the spreadsheet program to compute; in an .xls, text formulas
    // kept with 0): the rows are named as the sheet is read, the part number's row
    // too (it is not taken for one without), and stay in the grid as read.
    void celulasSemValorNaLeitura_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::newRow("xls") << u"xls"_s;
        QTest::newRow("xlsx") << u"xlsx"_s;
    }
    void celulasSemValorNaLeitura()
    {
        QFETCH(QString, fim);
        using teste::CelulaTeste;
        auto t_ = [](const char *s) { return std::optional(CelulaTeste::txt(QString::fromUtf8(s))); };
        const teste::LinhasTeste linhas = {
            {t_("PN CLIENTE"), t_("QTDE"), t_("ORDEM COMPRA"), t_("SI"), t_("DATA OCC"), t_("DT VAL")},
            {t_("PN-IMP-A"), CelulaTeste::num(2), t_("4600001"), t_("SI-1"), t_("01/03/2024"), std::nullopt},
            {CelulaTeste::semResultado(u"\"PN-\"&B3"_s), CelulaTeste::num(1), t_("4600002"), t_("SI-2")},
            {t_("PN-IMP-A"), CelulaTeste::num(1), t_("4600003"), t_("SI-3"),
             CelulaTeste::semResultado(u"DATE(2024,3,1)"_s)},
        };
        QTemporaryDir dir;
        const QString caminho = dir.filePath(u"kuv."_s + fim);
        QVERIFY(fim == u"xlsx" ? teste::gravarXlsxTeste(caminho, linhas) : teste::gravarXlsTeste(caminho, linhas));
        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
        AcoesExtrasOcc *x = extras(t);
        servicos().navegador.aoAbrir([caminho](QDialog *d) {
            auto *escolha = qobject_cast<QFileDialog *>(d);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(caminho);
            static_cast<QDialog *>(escolha)->accept();
            return int(QDialog::Accepted);
        });
        x->BTARQUIVO->click();
        x->TXTQTDE_REG->setText(u"4"_s);
        servicos().mensagens.limpar();
        t->BTIMPORTAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"LINHAS QUE NÃO SERÃO GERADAS .:\n"
                             "LINHA 3 - OC 4600002 - PN  : CELULA A3 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O "
                             "RESULTADO DA FORMULA\n"
                             "LINHA 4 - OC 4600003 - PN PN-IMP-A : CELULA E4 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O "
                             "RESULTADO DA FORMULA"_s});
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 3);
        QCOMPARE(x->GRIDIMPORTA->textosLinha(2), QStringList({QString(), u"1"_s, u"4600002"_s, u"SI-2"_s, QString(),
                                                              QString()}));
        QCOMPARE(x->LBLITENSELECIONADOS_IMPORTACAO->text(), u"Foram selecionados >> 3 Items"_s);
    }

    // A customer's workbook: a good row with date cells, an unknown part number,
    // a blank column A, an order number customer 4 already has, and a numeric part
    // number with text dates. Two orders are written, each with its item and units
    // priced from contract 1; the two refused rows are named before the closing message.
    void importacao()
    {
        using teste::CelulaTeste;
        executar(u"INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (4, 'CLIENTE KUV', 1, 'E');"
                 "INSERT IGNORE INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, SPS, SIT_REG) VALUES "
                 "(1, 'CONTRATO KUV', 3, 4, 1, 850, 'E');"
                 "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
                 "(9601, 'S9601', 'CONSERTO KUV', 'S', 'E'), (9602, 'S9602', 'CONSERTO KUV 2', 'S', 'E');"
                 "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
                 "('PN-IMP-A', 9601, NULL, 'E'), ('12345', 9602, NULL, 'E');"
                 "DELETE FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 1 AND CODPROD IN (9601, 9602);"
                 "INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, CCSP, vFAT, vVDA, vSERV, SIT_REG) VALUES "
                 "(1, 9601, 19, 120.50, 20.50, 100.00, 'E'), (1, 9602, 19, 70.00, NULL, 70.00, 'E');"
                 "INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, IDtRS, SPS, SIT_REG) VALUES (8950, '4600003', 4, 1, 736, 'E');"_s);
        QTemporaryDir dir;
        const QString caminho = dir.filePath(u"kuv.xls"_s);
        auto t_ = [](const char *s) { return std::optional(CelulaTeste::txt(QString::fromUtf8(s))); };
        const teste::LinhasTeste linhas = {
            {t_("PN CLIENTE"), t_("QTDE"), t_("ORDEM COMPRA"), t_("SI"), t_("DATA OCC"), t_("DT VAL")},
            {t_("PN-IMP-A"), CelulaTeste::num(2), t_("4600001"), t_("SI-1"), CelulaTeste::dia(QDate(2024, 3, 1)),
             CelulaTeste::dia(QDate(2024, 12, 31))},
            {t_("PN-NAO-EXISTE"), CelulaTeste::num(1), t_("4600002"), t_("SI-2"), std::nullopt, std::nullopt},
            {std::nullopt, CelulaTeste::num(1), t_("4600009"), t_("SI-9"), std::nullopt, std::nullopt},
            {t_("PN-IMP-A"), CelulaTeste::num(1), t_("4600003"), t_("SI-3"), std::nullopt, std::nullopt},
            {CelulaTeste::num(12345), CelulaTeste::num(3), t_("4600004"), t_("SI-4"), t_("05/03/2024"), std::nullopt},
        };
        QVERIFY(teste::gravarXlsTeste(caminho, linhas));

        auto *t = abrir();
        escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"GERAR_PLANILHA"_s);
        AcoesExtrasOcc *x = extras(t);
        QVERIFY(t->FRAARQUIVO->isVisible() && !t->BTIMPORTAR->isVisible());
        QCOMPARE(x->CMBTIPODEARQUIVO->currentText(), u"*.XLS"_s);
        // The file chooser answers with the workbook.
        const auto escolherArquivo = [&caminho, x] {
            servicos().navegador.aoAbrir([caminho](QDialog *d) {
                auto *escolha = qobject_cast<QFileDialog *>(d);
                if (!escolha)
                    return int(QDialog::Rejected);
                escolha->selectFile(caminho);
                static_cast<QDialog *>(escolha)->accept();
                return int(QDialog::Accepted);
            });
            x->BTARQUIVO->click();
        };
        escolherArquivo();
        QCOMPARE(x->LBLARQUIVO->text(), u"kuv.xls"_s);
        QVERIFY(t->BTIMPORTAR->isVisible());

        // No count: its box becomes the first stop of Tab, the focus stays.
        x->BTARQUIVO->setFocus();
        t->BTIMPORTAR->click();
        QVERIFY(servicos().mensagens.ultimoTexto().contains(u"Qtde de Registros"_s));
        QCOMPARE(primeiroNoTab(t), static_cast<QWidget *>(x->TXTQTDE_REG));
        QVERIFY(t->focusWidget() != x->TXTQTDE_REG);

        // The count must be a whole number from 0 up.
        QTest::keyClicks(x->TXTQTDE_REG, u"-1"_s);
        t->BTIMPORTAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"A QTDE DE REGISTROS DEVE SER UM NUMERO INTEIRO A PARTIR DE 0"_s);
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 0);
        x->TXTQTDE_REG->setText(u"6"_s);
        // Given up: nothing read, nothing said, the button there for the next try.
        servicos().mensagens.limpar();
        servicos().espera.desistir();
        t->BTIMPORTAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 0);
        QVERIFY(t->BTIMPORTAR->isVisible());
        t->BTIMPORTAR->click();
        QCOMPARE(servicos().espera.textos().size(), 2);
        QCOMPARE(servicos().espera.textos().back(), u"LENDO A PLANILHA kuv.xls, AGUARDE..."_s);
        QCOMPARE(t->LBLPROCESSO, u"IMPORTAR"_s);
        QVERIFY2(t->BtSalvar->isVisible(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QVERIFY(t->FRAPLANILHACLIENTE->isVisible());
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 4);
        QCOMPARE(x->GRIDIMPORTA->textosLinha(1), QStringList({u"PN-IMP-A"_s, u"2"_s, u"4600001"_s, u"SI-1"_s,
                                                              u"01/03/2024"_s, u"31/12/2024"_s}));
        QCOMPARE(x->GRIDIMPORTA->texto(4, 0), u"12345"_s);
        // The part number centred, the rest on the left: the quantities and the
        // order numbers too, though they are numbers.
        for (int linha = 1; linha <= 4; ++linha)
            for (int coluna = 0; coluna < 6; ++coluna)
                QCOMPARE(teste::alinhamentoExibido(*x->GRIDIMPORTA, linha, coluna),
                         coluna == 0 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(x->LBLITENSELECIONADOS_IMPORTACAO->text(), u"Foram selecionados >> 4 Items"_s);
        teste::retratar(*t, u"occ_importacao"_s);

        // The imported lines stand alone; a new import is the file step again, and
        // starts from an empty grid: one given up leaves no lines behind.
        QVERIFY(t->FRAARQUIVO->isHidden() && t->BTIMPORTAR->isHidden() && t->CMBSEL->isEnabled());
        escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
        // The import waits for the file to be chosen again.
        QVERIFY(!t->BTIMPORTAR->isVisible());
        escolherArquivo();
        QVERIFY(t->BTIMPORTAR->isVisible());
        servicos().espera.desistir();
        t->BTIMPORTAR->click();
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 0);
        t->BTIMPORTAR->click();
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 4);

        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        const QStringList msgs = servicos().mensagens.textos();
        QCOMPARE(msgs.size(), 2);
        QVERIFY2(msgs.at(0).contains(u"LINHA 3 - OC 4600002 - PN PN-NAO-EXISTE : PARTNUMBER NÃO LOCALIZADO"_s),
                 qPrintable(msgs.at(0)));
        QVERIFY2(msgs.at(0).contains(u"LINHA 5 - OC 4600003 - PN PN-IMP-A : ORDEM DE CONSERTO JA CADASTRADA"_s),
                 qPrintable(msgs.at(0)));
        QCOMPARE(msgs.at(1), u"Registros Gravados Com Sucesso!!"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', OCC, IDtOCC, CRS, CMZ, NR_CTRATO, cCprCli, SPS, "
                       "IFNULL(DT_OCC, '-'), IFNULL(DT_VAL, '-'), CUS, DT_EM) ORDER BY OCC) FROM FIN_OCC "
                       "WHERE CRS = 4 AND NR_OCC <> 8950"_s),
                 u"4600001/1/4/0/1/1/736/2024-03-01/2024-12-31/7/2024-03-15,"
                 "4600004/1/4/0/1/1/736/2024-03-05/-/7/2024-03-15"_s);
        // The contract names no freight and leaves the slip choice empty: freight 0 and
        // "NÃO IMPRIME", as the screen shows such a contract.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', OCC, IFNULL(CFRETE, '-'), IFNULL(PR_BOL, '-')) ORDER BY OCC) "
                       "FROM FIN_OCC WHERE CRS = 4 AND NR_OCC <> 8950"_s),
                 u"4600001/0/N,4600004/0/N"_s);
        // A sale value the contract leaves empty stays empty in the item and its units.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', A.OCC, I.ITEM, I.CODPROD, I.QTDE, I.vOC, IFNULL(I.vVDA, 'N'), "
                       "I.vSERV, (SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe AS D WHERE D.IDpOCC = I.IDpOCC "
                       "AND D.vOC = I.vOC AND (D.vVDA = I.vVDA OR (D.vVDA IS NULL AND I.vVDA IS NULL)))) "
                       "ORDER BY A.OCC) FROM FIN_OCC AS A JOIN fin_occ_arqpedido AS I ON I.NR_OCC = A.NR_OCC "
                       "WHERE A.CRS = 4"_s),
                 u"4600001/1/9601/2/120.50/20.50/100.00/2,4600004/1/9602/3/70.00/N/70.00/3"_s);
    }
};

ARV_TEST_MAIN(tst_OccManutencao)
#include "tst_occ_manutencao.moc"
