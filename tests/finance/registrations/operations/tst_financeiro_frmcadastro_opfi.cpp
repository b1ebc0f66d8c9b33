/*
 * Tests the financial operations screen, and the picker that offers those operations, against the
 * test database. A screen test prepares rows of FINZTR_OPFI by SQL, opens the screen in one of its
 * modes, works the widgets as a user would and then checks what they show or what was stored.
 * Throughout, SPS 760 stands for an active operation and 761 for a deactivated one, while SIT_REG
 * 'E' marks a live row and 'X' one that is not. The tests share these rows, so the setup before
 * each test puts them back to a known state.
 */
#include "finance/registrations/operations/financeiro_frmcadastro_opfi.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <tuple>

using namespace arv;
using arv::teste::escolher;
using arv::teste::valor;
using arv::teste::clicarLinha;
using namespace arv::cadastros;

namespace {

// Accepts several statements in one call, separated by semicolons. The screens read the same
// tables, so a call made while a screen is open plays the part of another workstation's write.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

} // namespace

// Qt Test runs each private slot as a test, apart from init() and the slots ending in _data, which
// supply the rows for the slot of the same name. The single sessao_ is handed to each screen built
// here and outlives them, because a screen is local to its test.
class tst_FinanceiroFrmCadastroOpfi : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen and puts it in the mode named by acao, which must be the text of an item of
    // CMBSEL. The choice comes last because it acts on a screen already initialised and shown. The
    // caller owns the screen, so it is destroyed when the test ends.
    std::unique_ptr<FINANCEIRO_FRMCADASTRO_OPFI> abrir(const QString &acao)
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPFI>(sessao_);
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, acao);
        return t;
    }

private Q_SLOTS:
    // Runs before each test and before each data row. It leaves operations 1 to 28 live and active
    // and drops codes above 28 that a test added. Only SPS and SIT_REG are restored, so a test
    // must not count on the starting value of another column that some test changes.
    void init()
    {
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SPS = 760, SIT_REG = 'E'; DELETE FROM FINZTR_OPFI WHERE OPFI > 28"));
        teste::Servicos::atual().limpar();
    }

    // Boxes follow the operation's code, not the row's position: with 9 not
    // live, box 10 still shows operation 10 and box 9 is left alone.
    void activationByCode()
    {
        // Five situations at once: 9 is not live, 10 and 20 are deactivated, 21 holds a status
        // that is neither of the two known ones, and 33 is live but beyond the 28 boxes.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SIT_REG = 'X', SPS = 761 WHERE OPFI = 9;"
                                "UPDATE FINZTR_OPFI SET SPS = 761 WHERE OPFI IN (10, 20);"
                                "UPDATE FINZTR_OPFI SET SPS = 999 WHERE OPFI = 21;"
                                "INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SPS, SIT_REG) VALUES (33, 'X33', 761, 'E')"));
        auto t = abrir(QStringLiteral("ATIVAR / DESATIVAR OPERACOES"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // Boxes are indexed from 0 and operations from 1, so CHK[9] is operation 10 and CHK[19] is
        // operation 20. CHK[10], checked below, is operation 11, which the setup left active.
        QVERIFY(!t->CHK[9]->isChecked());
        QVERIFY(!t->CHK[19]->isChecked());
        QVERIFY(!t->CHK[20]->isChecked()); // neither 760 nor 761
        QVERIFY(t->CHK[10]->isChecked());
        t->CHK[9]->setChecked(true);
        t->CHK[0]->setChecked(false);
        t->CHK[8]->setChecked(true); // not live: never written
        escolher(t->CMBTIPO, QStringLiteral("TODAS")); // reload discards unsaved ticks
        QVERIFY(!t->CHK[9]->isChecked());
        // The ticks are made again because the reload dropped them: operation 10 goes on and
        // operation 1 goes off.
        t->CHK[9]->setChecked(true);
        t->CHK[0]->setChecked(false);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Operation 1 was unticked and 10 ticked, so they swap status. Operation 21 goes from 999
        // to 761, since an unticked box is stored as 761 whatever was there before. Operations 9
        // (not live) and 33 (no box) keep the 761 they had.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(OPFI, ':', SPS ORDER BY OPFI) FROM FINZTR_OPFI WHERE OPFI IN "
                                      "(1, 2, 9, 10, 20, 21, 33)")),
                 QStringLiteral("1:761,2:760,9:761,10:760,20:761,21:761,33:761"));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // Ticks not saved go with the mode: the view has no save, and Cancel or a step
    // chosen again loads the boxes afresh; boxes the type hides are saved as loaded.
    void unsavedTicksAreDropped()
    {
        // Operations 5 and 11 start deactivated: box CHK[4] is used for the ticks that get lost,
        // CHK[10] for the box hidden by the type.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SPS = 761 WHERE OPFI IN (5, 11)"));
        auto t = abrir(QStringLiteral("CONSULTAR CONFIGURACAO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CSTA OPFI"));
        // The boxes can be changed even in the view, so the protection lies in the missing save
        // button and in the fresh load that follows.
        QVERIFY(t->FRACADASTRO->isEnabled());
        t->CHK[4]->setChecked(true);
        t->CHK[0]->setChecked(false);
        QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->FRADADOS->isVisibleTo(t.get()) && !t->TABGERAL->isVisibleTo(t.get()));
        QCOMPARE(t->CMBSEL->currentIndex(), -1);

        escolher(t->CMBSEL, QStringLiteral("ATIVAR / DESATIVAR OPERACOES"));
        QVERIFY(!t->CHK[4]->isChecked() && t->CHK[0]->isChecked());
        t->CHK[4]->setChecked(true);
        // Choosing the action already chosen must count as a choice and load the boxes again,
        // which is what clears the tick just made.
        escolher(t->CMBSEL, QStringLiteral("ATIVAR / DESATIVAR OPERACOES"));
        QVERIFY(!t->CHK[4]->isChecked());
        QCOMPARE(t->CMBTIPO->currentText(), QStringLiteral("TODAS"));

        escolher(t->CMBTIPO, QStringLiteral("RECEITA"));
        QVERIFY(!t->CHK[10]->isVisibleTo(t.get()));
        // Ticked after the type is chosen, because choosing a type reloads the boxes and would
        // drop an earlier tick.
        t->CHK[4]->setChecked(true);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        // Operation 5 was ticked and becomes 760. Operation 11 is hidden under RECEITA yet keeps
        // its 761, so hiding a box neither activates nor deactivates its operation.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(OPFI, ':', SPS ORDER BY OPFI) FROM FINZTR_OPFI "
                                      "WHERE OPFI IN (1, 5, 11)")),
                 QStringLiteral("1:760,5:760,11:761"));
    }

    // Another workstation's save between this one's load and save: the boxes on
    // screen decide every live operation, one brought back meanwhile included
    // (its box, unmatched at the load, is saved as shown).
    void lastSaveDecides()
    {
        // Operation 9 would be active by its SPS of 760, but it is not live at the load, so its
        // box comes up unticked.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SIT_REG = 'X', SPS = 760 WHERE OPFI = 9"));
        auto t = abrir(QStringLiteral("ATIVAR / DESATIVAR OPERACOES"));
        QVERIFY(t->CHK[4]->isChecked());
        QVERIFY(!t->CHK[8]->isChecked());
        // Made after the load and without telling the screen: operation 5 is deactivated and
        // operation 9 is brought back to life, still at 760.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SPS = 761 WHERE OPFI = 5;"
                                "UPDATE FINZTR_OPFI SET SIT_REG = 'E' WHERE OPFI = 9"));
        t->CHK[6]->setChecked(false);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        // Operation 5 returns to 760 because its box was still ticked, 7 was unticked here, 9
        // falls from 760 to 761 by its unticked box, and 14, which nobody touched, stays at 760.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(OPFI, ':', SPS ORDER BY OPFI) FROM FINZTR_OPFI WHERE OPFI IN "
                                      "(5, 7, 9, 14)")),
                 QStringLiteral("5:760,7:761,9:761,14:760"));
    }

    void typeFilter()
    {
        auto t = abrir(QStringLiteral("CONSULTAR CONFIGURACAO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CSTA OPFI"));
        QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
        escolher(t->CMBTIPO, QStringLiteral("FINANCIAMENTO"));
        // Gathers the codes of the boxes shown, in code order, so a failure prints the whole set
        // rather than one wrong box.
        QList<int> visiveis;
        for (int n = 1; n <= 28; ++n)
            if (t->CHK[n - 1]->isVisibleTo(t.get()))
                visiveis << n;
        QCOMPARE(visiveis, (QList<int>{3, 4, 6, 15, 18, 26, 28}));
    }

    // Each row gives the radio button that sets where the text must match, the text, and the codes
    // expected in grid order. The last row would list operations if "%" reached the query as a
    // wildcard; an empty result shows it is matched as a plain character.
    void search_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("anywhere") << "OPTQQPARTE" << "VALE" << QStringList{"19", "20", "22", "23"};
        QTest::newRow("start") << "OPTCOMECA" << "CREDITO" << QStringList{"10", "27"};
        QTest::newRow("end") << "OPTFIM" << "CORRENTE" << QStringList{"10", "12"};
        QTest::newRow("like chars are text") << "OPTQQPARTE" << "%" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        // Operation 20 is deactivated and still expected in the "VALE" result, so the search lists
        // operations whatever their SPS.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SPS = 761 WHERE OPFI = 20"));
        auto t = abrir(QStringLiteral("CONSULTAR OPERACOES"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        t->findChild<QRadioButton *>(opcao)->setChecked(true);
        t->TXTPESQUISA->setText(texto); // search-on-Enter mode: typing alone does not search
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QStringList r;
        // Data rows of the grid are numbered from 1, and column 0 holds the operation's code.
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            r << t->GRIDDADOS->texto(l, 0);
        QCOMPARE(r, codigos);
    }

    void detailOfPickedOperation()
    {
        // '77' is a payment code for which the screen finds no name, so the name label must come
        // out empty instead of showing an error or an old text.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SPS = 761, tPag = '77' WHERE OPFI = 20"));
        auto t = abrir(QStringLiteral("CONSULTAR OPERACOES"));
        Q_EMIT t->LBLMNOME->linkActivated(QString()); // detailed mode: every change searches
        QCOMPARE(t->FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        // The field turns letters to capitals and drops the comma and the full stop as they are
        // typed, so the search runs on "VALE PRESENTE" and finds one operation.
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("vale, pre.sente"));
        QCOMPARE(t->TXTPESQUISA->text(), QStringLiteral("VALE PRESENTE"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->detalhe.value(QStringLiteral("LBLOPFI"))->text(), QStringLiteral("20"));
        QCOMPARE(t->detalhe.value(QStringLiteral("LBLNOME_Pag"))->text(), QString());
        QCOMPARE(t->detalhe.value(QStringLiteral("LBLSTATUS"))->text(), QStringLiteral("761-OPERAÇÃO DESATIVADA"));
        QCOMPARE(t->detalhe.value(QStringLiteral("LBLSPS"))->text(), QStringLiteral("761"));
        // Picking a row moves to the second tab, while the third stays disabled.
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        QVERIFY(!t->TABGERAL->isTabEnabled(2));
    }

    // The main details page: name, payment means and status each under its caption
    // with its code to the right; the three sides on one row, caption then value.
    void mainDetailsLayout()
    {
        auto t = abrir(QStringLiteral("CONSULTAR OPERACOES"));
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("VALE PRESENTE"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        clicarLinha(t->GRIDDADOS, 1);
        t->show();
        teste::retratar(*t, QStringLiteral("opfi_dados_principais"));
        QWidget *pagina = t->findChild<QWidget *>(QStringLiteral("FRAOPFI_DADOS"));
        QVERIFY(pagina);
        // Positions are mapped to the page because labels may sit in different parent widgets,
        // whose own coordinates could not be compared.
        const auto onde = [pagina](QWidget *w) { return QRect(w->mapTo(pagina, QPoint(0, 0)), w->size()); };
        // Returns an empty rectangle when no label has the text; the callers test isValid() first,
        // so a missing caption fails by name and not as a wrong position.
        const auto legenda = [&](const QString &texto) -> QRect {
            for (QLabel *l : pagina->findChildren<QLabel *>())
                if (l->text() == texto)
                    return onde(l);
            return {};
        };
        const auto valorDe = [&](const char *nome) { return onde(t->detalhe.value(QString::fromLatin1(nome))); };
        for (const auto &[texto, nome, codigo] :
             {std::tuple{"OPERAÇÃO FINANCEIRA", "LBLOPERACAO_FINANCEIRA", "LBLOPFI"},
              std::tuple{"TpPag-Forma de Pagamento NFe/NFCe", "LBLNOME_Pag", "LBLTpag"},
              std::tuple{"STATUS DO PROCESSO ARVENTIS", "LBLSTATUS", "LBLSPS"}}) {
            const QRect c = legenda(QString::fromUtf8(texto));
            QVERIFY2(c.isValid(), texto);
            QVERIFY2(c.bottom() < valorDe(nome).top(), texto);
            QCOMPARE(valorDe(codigo).center().y(), valorDe(nome).center().y());
            QVERIFY2(valorDe(codigo).left() > valorDe(nome).right(), codigo);
        }
        // Right edge of the previous value. Starting at -1 lets the first caption sit at 0; after
        // that each caption must begin beyond the value before it.
        int antes = -1;
        for (const auto &[texto, nome] : {std::pair{"RECEITA", "LBLSELR"}, std::pair{"DESPESA", "LBLSELD"},
                                          std::pair{"FINANCIAMENTO", "LBLP_FIN"}}) {
            const QRect c = legenda(QString::fromLatin1(texto));
            QVERIFY2(c.isValid(), texto);
            QCOMPARE(c.center().y(), valorDe("LBLSELR").center().y());
            QVERIFY2(c.left() > antes && valorDe(nome).left() > c.right(), texto);
            antes = valorDe(nome).right();
        }
    }

    // The screen opens at the top left corner at 12000 by 9000 twips, and in each
    // mode its 28 boxes, tabs and buttons stay inside it.
    void windowSize_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("start") << QString();
        QTest::newRow("activation") << QStringLiteral("ATIVAR / DESATIVAR OPERACOES");
        QTest::newRow("view") << QStringLiteral("CONSULTAR CONFIGURACAO");
        QTest::newRow("search") << QStringLiteral("CONSULTAR OPERACOES");
    }
    // Builds the screen itself instead of calling abrir(), because the "start" row has no action
    // to choose.
    void windowSize()
    {
        QFETCH(QString, acao);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPFI>(sessao_);
        t->INICIAR_TELA();
        t->show();
        if (!acao.isEmpty())
            escolher(t->CMBSEL, acao);
        // At 15 twips to the pixel, 12000 by 9000 gives 800 by 600. The second comparison fixes
        // the pixels, so a change in the conversion cannot pass unnoticed.
        QCOMPARE(t->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        QCOMPARE(t->size(), QSize(800, 600));
        QCOMPARE(teste::naTela(t.get()).topLeft(), QPoint(0, 0));
        // A minimum size above the window's would mean that the contents of this mode need more
        // room than the window gives.
        QVERIFY(t->minimumSizeHint().width() <= 800);
        QVERIFY(t->minimumSizeHint().height() <= 600);
        teste::retratar(*t, QStringLiteral("opfi_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The picker: type, then form, then operation, then term.
    void picker()
    {
        executar(QStringLiteral("INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, SIT_REG) "
                                "VALUES ('PARCELADO 2 VEZ-30/60 DIAS', 2, 30, 60, 'E')"));
        // The side given here filters the operations: one for expenses only must not be offered,
        // whatever type is chosen.
        SeletorOperacao s(Lado::Receita);
        escolher(s.CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
        QCOMPARE(s.escolha().tOPFI, 1);
        escolher(s.CMBFORMA_OPFI, QStringLiteral("28 DIAS"));
        QCOMPARE(s.escolha().dias, (std::vector<int>{28}));
        QVERIFY(!s.escolha().vencimentoEditavel);
        QVERIFY(s.CMBOPFI->findText(QStringLiteral("CONTRA RECIBO")) >= 0); // SELR and P_AP
        QVERIFY(s.CMBOPFI->findText(QStringLiteral("DEBITO C.CORRENTE")) < 0); // expense only
        escolher(s.CMBOPFI, QStringLiteral("BOLETO BANCARIO"));
        QCOMPARE(s.escolha().OPFI, 3);

        // PARCELADO settles the form by itself (fOPFI 30) and locks its list; the days then come
        // from the chosen term, whose PRAZO_1 and PRAZO_2 give 30 and 60.
        escolher(s.CMBTIPO_OPFI, QStringLiteral("PARCELADO"));
        QCOMPARE(s.escolha().fOPFI, 30);
        QVERIFY(!s.CMBFORMA_OPFI->isEnabled());
        QCOMPARE(s.CMBPARCELA->currentText(), QStringLiteral("2 PARCELA"));
        escolher(s.CMBPRAZO_OPFI, QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"));
        QCOMPARE(s.escolha().dias, (std::vector<int>{30, 60}));
        QVERIFY(s.escolha().pOPFI.has_value());

        escolher(s.CMBTIPO_OPFI, QStringLiteral("CHEQUE")); // operation named like the type, chosen at once
        QCOMPARE(s.escolha().OPFI, 6);
        QVERIFY(!s.CMBOPFI->isEnabled());

        // Changed while the picker is open. BOLETO BANCARIO was offered under A PRAZO earlier, so
        // its absence now shows that choosing a type reads the operations again.
        executar(QStringLiteral("UPDATE FINZTR_OPFI SET SPS = 761 WHERE OPFI = 3"));
        escolher(s.CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
        QVERIFY(s.CMBOPFI->findText(QStringLiteral("BOLETO BANCARIO")) < 0); // withdrawn
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the .moc included below must carry this
// file's name; without it the class's meta-object code is not built in and the test does not link.
ARV_TEST_MAIN(tst_FinanceiroFrmCadastroOpfi)
#include "tst_financeiro_frmcadastro_opfi.moc"
