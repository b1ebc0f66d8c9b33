/*
 * Drives the payable window through its own widgets to test finding a posted payable and reversing
 * it from the screen. A test posts with postar, opens the window with abrir, reaches the reversal
 * step with irParaEstorno, searches with buscar and finishes with confirmar; the order matters,
 * since the frame that confirmar fills is offered only once a payable has been found. Outcomes are
 * read from the widgets, from the messages and closing request kept by the test services, and from
 * the tables.
 */
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "purchasing/ctrlepf/ctrlepf_estorno_dados.h"

#include "fixture_ctrlepf.h"
#include "postagem_ctrlepf.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using namespace Qt::StringLiterals;

namespace {

// Hands out one shared object whose recorded messages and closing request outlive a test, so init
// clears both, and a test clears the messages again ahead of a step whose messages it compares.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Returns a window that owns itself: with WA_DeleteOnClose, close() also deletes it, so a caller
// must not touch the pointer afterwards. A test that ends without close() has to delete the
// window, as the database failure tests do.
CTRLEPROD_FRMCTRLEPF_DESPESA *abrir()
{
    auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), u"DESPESA CTRLEPF"_s);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->iniciar();
    t->show();
    return t;
}

// The right-button menu's "ESTORNAR", its step and the repairer.
void irParaEstorno(CTRLEPROD_FRMCTRLEPF_DESPESA *t)
{
    // Walks the user's way to the reversal: ESTORNAR must be the menu's first action and set PRC
    // to 30198 before the step is chosen; the step shows the reversal's search frame in place of
    // the control-number box, and the supplier comes last. A failed check returns from this helper
    // only, so the calling test goes on.
    QAction *estornar = t->MNU_CMER->actions().at(0);
    QCOMPARE(estornar->text(), u"ESTORNAR"_s);
    estornar->trigger();
    QCOMPARE(t->PRC, std::optional<qint32>(30198));
    teste::escolher(t->CMBSEL, u"ESTORNAR DESPESA CTRLEPF"_s);
    QVERIFY(t->FRAPESQUISA_ESTORNO->isVisible());
    QVERIFY(!t->TXTNR_CTRLEPF->isVisible());
    teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
}

void buscar(CTRLEPROD_FRMCTRLEPF_DESPESA *t, const QString &nota, const QString &despesa = {})
{
    // Both boxes are emptied first, so a second search carries nothing over from the one before,
    // and an omitted argument types nothing. Text goes in key by key, under the boxes' own key
    // rules; a test that needs text those rules refuse sets it directly.
    t->TXTNR_NFFAT->clear();
    t->TXTNR_DESPESA->clear();
    QTest::keyClicks(t->TXTNR_NFFAT, nota);
    QTest::keyClicks(t->TXTNR_DESPESA, despesa);
    QVERIFY(t->BTPESQUISAR->isVisible());
    t->BTPESQUISAR->click();
}

// Reason, justification and the tick, then "Estornar".
void confirmar(CTRLEPROD_FRMCTRLEPF_DESPESA *t)
{
    // Choosing a reason must fill LBLCES with its code, 7600 here. The tick is clicked only when
    // it is off, because a click toggles it and would take an existing tick away again.
    teste::escolher(t->CMBJUSTIFICATIVA, u"NFSE DO REPARO LANCADA EM DUPLICIDADE"_s);
    QCOMPARE(t->LBLCES, u"7600"_s);
    t->TXTJUSTIFICATIVA->setText(u"NOTA LANCADA DUAS VEZES"_s);
    if (!t->CHKESTORNO->isChecked())
        t->CHKESTORNO->click();
    QVERIFY(t->BTESTORNAR->isVisible());
    t->BTESTORNAR->click();
}

// The first control the Tab key reaches in the window's order.
QWidget *primeiroNaOrdem(QWidget *janela)
{
    // The focus chain is a ring, so the walk ends when it comes back to the window. It skips
    // widgets that take no focus, those that hand it to another through a proxy, and those outside
    // the window; null means none was left.
    for (QWidget *w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy() && janela->isAncestorOf(w))
            return w;
    return nullptr;
}

int contar(const QString &sql, qint32 chave)
{
    return teste::valor(sql, {chave}).toInt();
}

} // namespace

// The slots ending in _data feed rows to the test of the same name. init runs before each row as
// well, so a row works on rebuilt data and opens its own window.
class tst_CtrlepfEstornoTela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        montar();
        executar(u"DELETE FROM fin_despesa_duplicata_baixa"_s);
        executar(u"DELETE FROM fin_conta_opcx_baixa_ARQDADOS"_s);
        executar(u"DELETE FROM fin_conta_opcx_baixa"_s);
        servicos().mensagens.limpar();
        servicos().encerramento.limpar();
    }

    // The search's checks in their order, the payable shown with its bills,
    // payments and controls, the frame's checks, and the reversal.
    void pesquisaEEstorno()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        // A settlement without any line on these bills: the bill grid below must still hold just
        // two rows, one per bill.
        executar(u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, DT_PAGO, vTotPAGO) VALUES (901, '2024-06-01', 10)"_s);
        auto *t = abrir();
        QAction *estornar = t->MNU_CMER->actions().at(0);
        estornar->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR DESPESA CTRLEPF"_s);
        // The checks come in a fixed order: supplier missing, then invoice number missing, then
        // nothing found. Each stops the search with a single message, so the lists compared hold
        // exactly one text.
        QMetaObject::invokeMethod(t->BTPESQUISAR, "click");
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR O FORNECEDOR"_s});
        servicos().mensagens.limpar();
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE FATURA"_s});
        servicos().mensagens.limpar();
        buscar(t, u"9999"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{kDespesaNaoLocalizada});
        QVERIFY(!t->despesaEstorno());
        servicos().mensagens.limpar();

        buscar(t, u"4321"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->despesaEstorno(), std::optional<qint32>(a.NR_DESPESA));
        QCOMPARE(t->LBLNR_DESPESA->text(), QString::number(a.NR_DESPESA));
        QCOMPARE(t->LBLvDESPESA->text(), u"953,50"_s);
        QCOMPARE(t->LBLMOEDA_ORIGINAL->text(), u"REAL"_s);
        QCOMPARE(t->LBLCFMO->text(), u"1,00"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 3);
        QCOMPARE(t->GRIDDUPLICATA->colunas(), 16);
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), 2);
        QCOMPARE(t->GRIDDUPLICATA->texto(1, 1), u"001/002"_s);
        QCOMPARE(t->GRIDDUPLICATA->texto(1, 2), u"REPARADORA TESTE"_s);
        QCOMPARE(t->GRIDINFOPag->colunas(), 4);
        // The two bills' payments on rows 1 and 3, an empty row between them.
        QCOMPARE(t->GRIDINFOPag->linhasDados(), 3);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(t->GRIDINFOPag->texto(2, c), QString());
        QCOMPARE(t->GRIDINFOPag->texto(1, 0), t->GRIDINFOPag->texto(3, 0));
        QVERIFY(!t->GRIDINFOPag->texto(1, 0).isEmpty());
        // The controls it billed: 101 and 102, each once per customer part number.
        QCOMPARE(t->GRIDRELDADOS->colunas(), 27);
        QStringList controles;
        // Data rows count from 1; 2 controls with 2 part numbers each give the 4 entries below.
        for (int l = 1; l < t->GRIDRELDADOS->linhas(); ++l)
            controles << t->GRIDRELDADOS->texto(l, 0);
        QCOMPARE(controles, (QStringList{u"101"_s, u"101"_s, u"102"_s, u"102"_s}));
        QVERIFY(t->TABGERAL->isTabVisible(8));
        // isHidden asks about the frame's own flag, isVisible also about its parents. The frame is
        // already offered here while its tab is not in front, so isVisible can only be checked
        // after the switch to tab 8.
        QVERIFY(!t->FRAESTORNAR->isHidden());
        t->TABGERAL->setCurrentIndex(8);
        QVERIFY(t->FRAESTORNAR->isVisible());
        QCOMPARE(t->CMBJUSTIFICATIVA->count(), 3);
        QVERIFY(!t->BTESTORNAR->isVisible());

        // The frame: its caption, the warning, two labels nothing fills, no caption of
        // its own beside the reason or the justification; the reason takes no typing.
        QCOMPARE(t->FRAESTORNAR->title(), u"JUSTIFICATIVA"_s);
        QStringList legendas;
        for (const QLabel *l : t->FRAESTORNAR->findChildren<QLabel *>())
            legendas << l->text();
        QVERIFY(!legendas.contains(u"MOTIVO"_s));
        QVERIFY(!legendas.contains(u"JUSTIFICATIVA"_s));
        QVERIFY(legendas.contains(u"ESTORNO"_s));
        for (const char *nome : {"LBLTIPODEESTORNO", "LBLESTORNO"}) {
            auto *l = t->FRAESTORNAR->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            QCOMPARE(l->text(), QString());
        }
        teste::retratar(*t, u"ctrlepf_estorno"_s);
        t->CMBJUSTIFICATIVA->setFocus();
        QTest::keyClicks(t->CMBJUSTIFICATIVA, u"NFSE"_s);
        QCOMPARE(t->CMBJUSTIFICATIVA->currentIndex(), -1);
        QCOMPARE(t->LBLCES, QString());

        // The tick brings the button out even with no reason given; missing fields are told only
        // on the click, the reason before the justification.
        t->CHKESTORNO->click();
        QVERIFY(t->BTESTORNAR->isVisible());
        t->BTESTORNAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR O MOTIVO DO ESTORNO"_s});
        // No reason chosen: its list goes first in the Tab order.
        QCOMPARE(primeiroNaOrdem(t), static_cast<QWidget *>(t->CMBJUSTIFICATIVA));
        servicos().mensagens.limpar();
        teste::escolher(t->CMBJUSTIFICATIVA, u"NFSE DO REPARO LANCADA EM DUPLICIDADE"_s);
        t->TXTJUSTIFICATIVA->clear();
        t->BTESTORNAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"_s});
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 1);
        servicos().mensagens.limpar();

        // The box is only empty when it holds nothing: blanks are a justification.
        t->TXTJUSTIFICATIVA->setText(u"   "_s);
        t->BTESTORNAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        // After the reversal the window returns to its starting process and forgets the payable,
        // so it no longer holds the number of a row that is gone.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->despesaEstorno());
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 0);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA_ARQLDESP WHERE nLDesp = ?"_s, a.nLDesp), 0);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM fiscal_arqlf_nfseter_terceiro_rps WHERE RPS_TERC = ?"_s, a.RPS_TERC), 0);
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(SIT_PAG ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF "
                              "WHERE NR_CTRLEPF IN (101, 102)"_s),
                 u"1,1"_s);

        // Billable again: the posting's search lists them.
        t->close();
        FiltroCtrlepf f;
        f.fornecedor = kReparadora;
        // With 101 and 102 billed, one control is left to bill, as chavesDeOutroLancamento sees in
        // its grid; the two released ones bring the list to 3.
        QCOMPARE(pesquisarControlesFaturaveis(f).size(), size_t(3));
    }

    // A number box holding what reads as no number (pasted letters, more digits
    // than a number holds) finds no payable, where it used to drop its condition
    // and offer the repairer's first payable for reversal.
    // The supplier given up after the search, by its name or the type's caption:
    // the payable found under it is no longer offered for reversal, and the search
    // is offered again (which asks for a supplier).
    void fornecedorLargadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<bool>("peloTipo");
        QTest::newRow("name") << false;
        QTest::newRow("type caption") << true;
    }
    void fornecedorLargadoDepoisDaPesquisa()
    {
        QFETCH(bool, peloTipo);
        const FaturaConcluida a = postar({101}, u"4321"_s, 1000, 1);
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, u"4321"_s);
        QCOMPARE(t->despesaEstorno(), std::optional<qint32>(a.NR_DESPESA));
        QVERIFY(!t->FRAESTORNAR->isHidden());
        // The click drops the supplier and with it what was found under it: the payable's number,
        // the reversal frame and its button go, and the search button comes back. Otherwise a
        // payable could be reversed with no supplier on the screen.
        QTest::mouseClick(peloTipo ? t->PAINEL->LBLMTIPORAZAO : t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(!t->despesaEstorno());
        QVERIFY(t->FRAESTORNAR->isHidden());
        QVERIFY(!t->BTESTORNAR->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR O FORNECEDOR"_s});
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 1);
        t->close();
    }

    void numeroIlegivelNaPesquisa_data()
    {
        // Each row puts text that is no usable number into one of the boxes. 99999999999 is all
        // digits but above 2147483647, the highest signed 32-bit value. Blanks count as content,
        // not as an empty box, so they bring the not-found message and not the one asking for the
        // invoice number.
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("despesa");
        QTest::newRow("letters pasted in the invoice") << u"43A"_s << QString();
        QTest::newRow("too many digits in the invoice") << u"99999999999"_s << QString();
        QTest::newRow("blanks pasted in the invoice") << u"  "_s << QString();
        QTest::newRow("letters pasted in the payable") << QString() << u"7X"_s;
        // Invoice 4321 alone would find the posted payable, so this row fails if the unreadable
        // payable number is ignored instead of matching nothing.
        QTest::newRow("too many digits in the payable") << u"4321"_s << u"99999999999"_s;
    }
    void numeroIlegivelNaPesquisa()
    {
        QFETCH(QString, nota);
        QFETCH(QString, despesa);
        postar({101, 102}, u"4321"_s, 1000, 2);
        auto *t = abrir();
        irParaEstorno(t);
        // As a paste puts it in, past the key rule.
        t->TXTNR_NFFAT->setText(nota);
        t->TXTNR_DESPESA->setText(despesa);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{kDespesaNaoLocalizada});
        QVERIFY(!t->despesaEstorno());
        QCOMPARE(t->LBLNR_DESPESA->text(), QString());
        QVERIFY(t->FRAESTORNAR->isHidden());
        t->close();
    }

    // A posting made in the same opening leaves its keys on the screen; the
    // reversal of another payable takes the keys of the payable found only.
    void chavesDeOutroLancamento()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BtFaturar->click();
        t->TXTNR_DF->setText(u"4400"_s);
        t->MSKDT_DF->setText(u"15/05/2024"_s);
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        // This posting is made by the window, not by postar, so its three keys are read from the
        // labels. The same window then goes on to the reversal, where taking the keys from those
        // labels would delete rows of b instead of a.
        const qint32 b = t->LBLNR_DESPESA->text().toInt();
        QVERIFY(b > a.NR_DESPESA);
        const QString rpsB = t->LBLRPS->text();
        const QString nLDespB = t->LBLnLDesp->text();

        irParaEstorno(t);
        buscar(t, u"4321"_s);
        QCOMPARE(t->despesaEstorno(), std::optional<qint32>(a.NR_DESPESA));
        confirmar(t);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 0);
        // The later posting keeps every row.
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, b), 1);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA_ARQLDESP WHERE nLDesp = ?"_s, nLDespB.toInt()), 1);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM fiscal_arqlf_nfseter_terceiro_rps WHERE RPS_TERC = ?"_s, rpsB.toInt()), 1);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"_s, b), 1);
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS(':', SIT_PAG, NR_DESPESA) FROM OS_CTRLEPF WHERE NR_CTRLEPF = 103"_s),
                 u"2:"_s + QString::number(b));
        t->close();
    }

    // The reason's code is read back by its text: one removed after the list was
    // filled gives "0".
    void codigoDoMotivoPeloTexto()
    {
        postar({101, 102}, u"4321"_s, 1000, 2);
        // The reason has to be stored before the window opens and gone before it is chosen: its
        // text is then still on offer while the lookup by text finds no row. The same list
        // afterwards gives 7600 for a reason still stored, so the 0 comes from the missing row.
        executar(u"INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES (9874, 'MOTIVO DE TESTE RETIRADO', 7503, "
                 "'E')"_s);
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, u"4321"_s);
        executar(u"DELETE FROM ZTR_ESTORNO WHERE CES = 9874"_s);
        teste::escolher(t->CMBJUSTIFICATIVA, u"MOTIVO DE TESTE RETIRADO"_s);
        QCOMPARE(t->LBLCES, u"0"_s);
        teste::escolher(t->CMBJUSTIFICATIVA, u"NFSE DO REPARO LANCADA EM DUPLICIDADE"_s);
        QCOMPARE(t->LBLCES, u"7600"_s);
        t->close();
    }

    // A bill settled after the search: the reversal refuses and writes nothing.
    void duplicataBaixadaDepoisDaPesquisa()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, QString(), QString::number(a.NR_DESPESA));
        QCOMPARE(t->despesaEstorno(), std::optional<qint32>(a.NR_DESPESA));
        // The payable is already on the screen as open, so the refusal can only come from a new
        // check made by the reversal itself.
        executar(u"INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA) SELECT 1, MIN(NR_DUPLICATA) "
                 "FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s,
                 {a.NR_DESPESA});
        confirmar(t);
        QCOMPARE(servicos().mensagens.textos(), QStringList{kDespesaEncerrada});
        // Both bills and both control links must still be there, whether the refusal comes before
        // any delete or undoes it.
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 2);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA_CTRLEPF WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 2);
        t->close();
    }

    // A database failure during the reversal is recorded under the reversal's
    // own tag and name, and nothing is deleted.
    void falhaNoEstorno()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, u"4321"_s);
        QCOMPARE(t->despesaEstorno(), std::optional<qint32>(a.NR_DESPESA));
        // The error log is emptied after the search, so the single record counted below can only
        // come from the reversal.
        teste::limparRegistroErros();
        // The trigger makes the first delete on FIN_DESPESA_CTRLEPF fail, a real server error
        // during the reversal. It is dropped ahead of the checks that follow, as a failed check
        // would leave the test and the trigger would break later ones.
        executar(u"CREATE TRIGGER tst_falha_estorno BEFORE DELETE ON FIN_DESPESA_CTRLEPF FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        confirmar(t);
        executar(u"DROP TRIGGER tst_falha_estorno"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"Y-0702-00039"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF"_s);
        QCOMPARE(r.primeira().texto(u"PRC"), u"30198"_s);
        // Rows of three tables are counted, so deletes made ahead of the failure would show if
        // they were not rolled back.
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 1);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM FIN_DESPESA_CTRLEPF WHERE NR_DESPESA = ?"_s, a.NR_DESPESA), 2);
        QCOMPARE(contar(u"SELECT COUNT(*) FROM fiscal_arqlf_nfseter_terceiro_rps WHERE RPS_TERC = ?"_s, a.RPS_TERC), 1);
        delete t;
    }

    // A failing read of the payable's search, of the bill grid or of the payment
    // grid is recorded under that reader's own tag and name.
    void falhaDasGrades_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Each row names a table the reader in question needs; the expected tag and name tell
        // which reader recorded the failure.
        QTest::newRow("bills") << u"FIN_CONTA_MOVE_SAQUE_IDESPECIE"_s << u"Y-0701-00085"_s
                               << u"CARREGAR_GRIDDUPLICATA_DESPESA"_s;
        QTest::newRow("payments") << u"fin_despesa_duplicata_baixa"_s << u"Y-0701-00087"_s
                                  << u"CARREGAR_GRIDINFOPag"_s;
        QTest::newRow("payable's search") << u"os_ctrlepf_envio"_s << u"Y-0702-00030"_s << u"VALIDAR_FATURAMENTO"_s;
    }

    void falhaDasGrades()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        postar({101, 102}, u"4321"_s, 1000, 2);
        auto *t = abrir();
        irParaEstorno(t);
        teste::limparRegistroErros();
        // The rename comes once the window is open and the supplier chosen, so that only the
        // search meets the missing table. The name goes back before the checks that follow,
        // because a failed check leaves the test at once and the table would stay missing for the
        // others.
        executar(u"RENAME TABLE "_s + tabela + u" TO tst_grade_fora"_s);
        buscar(t, u"4321"_s);
        executar(u"RENAME TABLE tst_grade_fora TO "_s + tabela);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        delete t;
    }

    // The bill grid's quotation: three decimals rounded from the stored four half
    // away from zero, exactly.
    void cotacaoDaDuplicata_data()
    {
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("celula");
        // 1.0005 has no exact binary form, so rounding through a double could give 1,000; the cell
        // must read 1,001. In the other rows 5.4321 loses its last digit, 12 is filled out to
        // three decimals, and no quotation gives a blank cell, not a zero.
        QTest::newRow("a half rounds up") << u"1.0005"_s << u"1,001"_s;
        QTest::newRow("below the half") << u"5.4321"_s << u"5,432"_s;
        QTest::newRow("a whole quotation") << u"12"_s << u"12,000"_s;
        QTest::newRow("no quotation") << QString() << QString();
    }
    void cotacaoDaDuplicata()
    {
        QFETCH(QString, indice);
        QFETCH(QString, celula);
        const FaturaConcluida a = postar({101}, u"4321"_s, 600, 1);
        // Currency 9001 is deleted before as well as after, since a run that stopped halfway may
        // have left it behind.
        executar(u"DELETE FROM fin_moeda WHERE cMO = 9001"_s);
        executar(u"INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE) VALUES (9001, 'DOLAR', ?)"_s,
                 {db::textoOuNulo(indice)});
        executar(u"UPDATE FIN_DESPESA_DUPLICATA SET cMO = 9001 WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, u"4321"_s);
        QCOMPARE(t->GRIDDUPLICATA->texto(1, 5), u"DOLAR"_s);
        QCOMPARE(t->GRIDDUPLICATA->texto(1, 6), celula);
        t->close();
        executar(u"DELETE FROM fin_moeda WHERE cMO = 9001"_s);
    }

    // The bill grid: one row per settlement line, and the 2000-row stop, told only
    // when rows were left out.
    // One settlement paying both bills at once: each bill's row shows what was paid
    // on that bill, not the settlement's total on both.
    void baixaDeDuasDuplicatas()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        const QString primeira =
            teste::valor(u"SELECT MIN(NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        const QString segunda =
            teste::valor(u"SELECT MAX(NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        QVERIFY(primeira != segunda);
        executar(u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, DT_PAGO, vTotPAGO) VALUES (901, '2024-06-01', 953.5)"_s);
        // 400 + 553.50 = 953.50, the settlement's total. Were the total shown, both rows would
        // read 953,50.
        executar(u"INSERT INTO fin_conta_opcx_baixa_ARQDADOS (nBAIXA, NR_DUPLICATA, vPAGO) VALUES (901, ?, 400), "
                 "(901, ?, 553.5)"_s,
                 {primeira, segunda});
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, u"4321"_s);
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), 2);
        QCOMPARE((QStringList{t->GRIDDUPLICATA->texto(1, 13), t->GRIDDUPLICATA->texto(1, 14),
                              t->GRIDDUPLICATA->texto(2, 13), t->GRIDDUPLICATA->texto(2, 14)}),
                 (QStringList{u"01/06/2024"_s, u"400,00"_s, u"01/06/2024"_s, u"553,50"_s}));
        t->close();
    }

    void gradeDeDuplicatas_data()
    {
        // acrescidas counts the bills added to the one already posted: 1998 + 1 = 1999 and 1999 +
        // 1 = 2000 fit, while 2000 + 1 = 2001 shows 2000 and the notice. The middle row guards
        // against a notice when the limit is met but nothing was left out.
        QTest::addColumn<int>("acrescidas");
        QTest::addColumn<int>("mostradas");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("below the limit") << 1998 << 1999 << false;
        QTest::newRow("at the limit") << 1999 << 2000 << false;
        QTest::newRow("beyond the limit") << 2000 << 2000 << true;
    }
    void gradeDeDuplicatas()
    {
        QFETCH(int, acrescidas);
        QFETCH(int, mostradas);
        QFETCH(bool, avisa);
        const FaturaConcluida a = postar({101}, u"4321"_s, 600, 1);
        const QString bill =
            teste::valor(u"SELECT MIN(NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        executar(u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, DT_PAGO, vTotPAGO) VALUES (901, '2024-06-01', 100), "
                 "(902, '2024-06-05', 200.5)"_s);
        executar(u"INSERT INTO fin_conta_opcx_baixa_ARQDADOS (nBAIXA, NR_DUPLICATA, vPAGO) VALUES (901, ?, 100), "
                 "(902, ?, 200.5)"_s,
                 {bill, bill});
        auto *t = abrir();
        irParaEstorno(t);
        buscar(t, u"4321"_s);
        // One bill with two settlement lines gives two rows in the bill grid but a single one in
        // the payment grid, which goes by bill and adds no blank row after the last.
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), 2);
        QCOMPARE(t->GRIDDUPLICATA->texto(1, 14), u"100,00"_s);
        QCOMPARE(t->GRIDDUPLICATA->texto(2, 14), u"200,50"_s);
        QCOMPARE(t->GRIDINFOPag->linhasDados(), 1);

        // Without its settlement lines the posted bill takes one row again; left in, they would
        // make it two and put each case one over its count.
        executar(u"DELETE FROM fin_conta_opcx_baixa_ARQDADOS"_s);
        // The derived tables give 10 x 10 x 10 x 2 = 2000 rows, just what the largest case asks
        // for; the final LIMIT cuts them to acrescidas.
        executar(u"INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, vDUPLICATA, SPS, SIT_REG) "
                 "SELECT ?, 'X', 1, 730, 'E' FROM (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL "
                 "SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                 "SELECT 8 UNION ALL SELECT 9) AS x, (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL "
                 "SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                 "SELECT 8 UNION ALL SELECT 9) AS y, (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL "
                 "SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                 "SELECT 8 UNION ALL SELECT 9) AS z, (SELECT 0 AS d UNION ALL SELECT 1) AS w LIMIT ?"_s,
                 {a.NR_DESPESA, acrescidas});
        // Cleared so that the limit notice is the only message compared. Searching again in the
        // same window must replace the grid's rows, not add to them.
        servicos().mensagens.limpar();
        buscar(t, u"4321"_s);
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), mostradas);
        QCOMPARE(servicos().mensagens.textos(), avisa ? QStringList{ui::Grade::textoLimite()} : QStringList{});
        t->close();
    }
};

ARV_TEST_MAIN(tst_CtrlepfEstornoTela)
#include "tst_ctrlepf_estorno_tela.moc"
