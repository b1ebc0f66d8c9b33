// The settlement screen's title-side and chain writers: a writer that fails,
// while a title is marked or while the settlement concludes, is recorded under
// its own tag and name; nothing of that save stays and the application ends.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_baixa.h"

#include "core/db/relogio.h"
#include "core/ui/grade.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste;
using namespace arv::teste::baixa;
using Tela = arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA;

// Checks how a database failure in one table write surfaces through the settlement screen. Each
// data row names a table, an event and the error entry expected. The screen is rebuilt on fresh
// titles for each row and driven to the detail of invoice 502, then either the mark button or the
// conclude button is clicked while that write is made to fail. Error log, message list and
// shutdown state live outside the screen object, so they are cleared separately from it.
class tst_BaixaEscritores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        // A fixed clock keeps dates read through it the same on every run.
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        // Old settlement data goes before the titles are loaded, and both come before the screen
        // is built, so invoice 502 starts each row unsettled.
        limparBaixa();
        carregarTitulos();
        Servicos::atual().mensagens.limpar();
        db::Sessao s = sessao();
        s.usuario = QStringLiteral("DEMO");
        tela = std::make_unique<Tela>(s, QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
    }

    void cleanup() { tela.reset(); }

    // A title-side or chain writer that fails, while a title is marked or while the
    // settlement concludes, is recorded under its own tag and name; nothing of
    // that save stays and the application ends.
    void falhaDoEscritor_data()
    {
        QTest::addColumn<bool>("aoMarcar");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("marcar: fatura") << true << "FIN_RECEITA_FATURA" << "UPDATE" << "F-0063-00042"
                                        << "GRAVAR_FIN_RECEITA_FATURA ";
        // This row and "concluir: fatura baixada" expect the same tag and name although their
        // tables differ, so the tag alone does not tell which insert failed.
        QTest::newRow("marcar: trabalho") << true << "zxtemp_receita_fatura_baixa" << "INSERT" << "F-0063-00071"
                                          << "GRAVAR_fin_conta_opcx_baixa_ARQDADOS";
        QTest::newRow("concluir: fatura") << false << "FIN_RECEITA_FATURA" << "UPDATE" << "F-0063-00042"
                                          << "GRAVAR_FIN_RECEITA_FATURA ";
        QTest::newRow("concluir: operacao") << false << "fin_conta_opcx" << "INSERT" << "X-0706-00054"
                                            << "OPTPAGARAGORA_Click";
        QTest::newRow("concluir: baixa") << false << "fin_conta_opcx_baixa" << "INSERT" << "F-00240-00061"
                                         << "GRAVAR_FIN_CONTA_OPCX_BAIXA";
        QTest::newRow("concluir: deposito") << false << "FIN_CONTA_MOVE_DEPO" << "INSERT" << "F-00241-00088"
                                            << "GRAVAR_FIN_CONTA_MOVE_DEPOSITO";
        QTest::newRow("concluir: fatura baixada") << false << "fin_receita_fatura_baixa" << "INSERT" << "F-0063-00071"
                                                  << "GRAVAR_fin_conta_opcx_baixa_ARQDADOS";
        QTest::newRow("concluir: movimento") << false << "FIN_CONTA_MOVE" << "INSERT" << "F-00240-00065"
                                             << "GRAVAR_FIN_CONTA_MOVE";
    }
    void falhaDoEscritor()
    {
        QFETCH(bool, aoMarcar);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        // Rows that fail on concluding need a successful mark first, made before the failure is
        // set up; the count of 1 proves there is something to conclude.
        if (!aoMarcar) {
            tela->BTMARCAR->click();
            QCOMPARE(tela->mQTDE_RECEITA, 1);
        }
        // Emptied after the preparation, so the single entry expected below can only come from the
        // failing click.
        limparRegistroErros();
        // A destructor does the clearing because a failed QCOMPARE returns early, and the
        // ended-application state would otherwise reach the next row.
        struct Esquecer {
            ~Esquecer() { Servicos::atual().limpar(); }
        } esquecer;
        // Read after any successful mark, so for the concluding rows it holds the marked state,
        // which the failure must leave as it was. CONCAT_WS skips nulls: 790 with a null nLOG
        // reads "790".
        const QString antes = um(QStringLiteral("SELECT CONCAT_WS('|', SPS, nLOG) FROM FIN_RECEITA_FATURA "
                                                "WHERE NR_FATURA = 502"));
        {
            // The inner block limits the failure to this one click; it is over before the checks
            // query the database.
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, evento);
            (aoMarcar ? tela->BTMARCAR : tela->BtConcluir)->click();
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = registroErros();
        QCOMPARE(r.linhas(), 1);
        // Compared exactly, so the trailing space in a name such as "GRAVAR_FIN_RECEITA_FATURA "
        // matters.
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{tag, nome}));
        QCOMPARE(um(QStringLiteral("SELECT CONCAT_WS('|', SPS, nLOG) FROM FIN_RECEITA_FATURA WHERE NR_FATURA = 502")),
                 antes);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura_baixa WHERE NR_FATURA = 502")),
                 QStringLiteral("0"));
    }

private:
    // The settlement of invoices on the account, its open titles listed and this one
    // shown in the detail.
    void abrirDetalhe(QPushButton *processo, const QString &numero)
    {
        tela->show();
        processo->click();
        QVERIFY(tela->CMBSEL->count() > 0);
        tela->CMBSEL->setCurrentIndex(0);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        Q_EMIT tela->CMBSEL->activated(0);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        // Data starts at row 1, and the number must match the zero-padded cell text, "000000502"
        // rather than "502". With no match nothing is clicked and the check below fails.
        for (int r = 1; r < tela->GRIDDADOS->linhas(); ++r)
            if (tela->GRIDDADOS->texto(r, 0) == numero)
                tela->GRIDDADOS_Click(r);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
    }

    std::unique_ptr<Tela> tela;
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp.
ARV_TEST_MAIN(tst_BaixaEscritores)
#include "tst_baixa_escritores.moc"
