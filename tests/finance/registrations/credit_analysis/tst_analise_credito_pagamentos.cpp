// A client's invoice received on the settlement screen, through its widgets, shows
// as paid in the credit analysis's list of the client's payments.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "../../postings/settlement/fixture_baixa.h"

#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "finance/registrations/credit_analysis/analise_credito_dados.h"
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace arv;
using namespace arv::teste;
using namespace arv::teste::baixa;
using namespace Qt::Literals::StringLiterals;

namespace {

// Data rows start at 1, below the heading row. Returns -1 when the number is not in column 0, so
// callers test r > 0 before using the row.
int linhaDoTitulo(ui::Grade *g, const QString &numero)
{
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

// One text per data row, cells joined with '|', so that a single comparison covers contents, order
// and number of rows and a failure prints them all.
QStringList linhas(ui::Grade *g)
{
    QStringList l;
    for (int r = 1; r <= g->linhasDados(); ++r)
        l << g->textosLinha(r).join(u'|');
    return l;
}

} // namespace

class tst_AnaliseCreditoPagamentos : public QObject {
    Q_OBJECT

    // Invoice 502 of client 100 received on the settlement screen, on 26/01/2024
    // with a fine: 200,50 due, 210,50 paid.
    static void receberNaTela()
    {
        // A failed check in here ends this helper only, not the test that called it; that is why
        // the caller looks at currentTestFailed() before going on.
        db::Sessao s = sessao();
        s.usuario = u"DEMO"_s;
        auto baixa = std::make_unique<::arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA>(s, u"REAL"_s,
                                                                                       u"CTRLE DE BAIXA"_s);
        baixa->INICIAR_TELA();
        baixa->BTBAIXAR_FATURA->click();
        QVERIFY(baixa->CMBSEL->count() > 0);
        baixa->CMBSEL->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated(), so the user's choice has to be signalled by
        // hand.
        Q_EMIT baixa->CMBSEL->activated(0);
        escolher(baixa->CMBNOME_CONTA, u"BANCO TESTE"_s);
        baixa->BtConfirmar->click();
        QCOMPARE(baixa->LBLPROCESSO, u"INFORMAR"_s);
        baixa->BTPESQUISAR->click();
        const int r = linhaDoTitulo(baixa->GRIDDADOS, u"000000502"_s);
        QVERIFY(r > 0);
        baixa->GRIDDADOS_Click(r);
        QCOMPARE(baixa->LBLPROCESSO, u"SELDETALHE"_s);
        baixa->MSKDT_PAGO->setText(u"26012024"_s);
        baixa->CHKAJUSTE->setChecked(true);
        baixa->TXTvMulta->setText(u"10"_s);
        baixa->TXTvJuros->setText(u"0"_s);
        baixa->TXTvDesc->setText(u"0"_s);
        // The boxes were filled by setText(), which moves no focus. The focus-out event sent to
        // the last one makes the screen recalculate: 200,50 + 10 fine + 0 interest - 0 discount =
        // 210,50.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(baixa->TXTvDesc, &saida);
        QCOMPARE(baixa->LBLvDUPLFAT->text(), u"210,50"_s);
        baixa->BTMARCAR->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // One invoice marked; BtConcluir then writes the settlement, and the database is read
        // directly to confirm the amount and the date paid.
        QCOMPARE(baixa->mQTDE_RECEITA, 1);
        baixa->BtConcluir->click();
        QCOMPARE(baixa->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(um(u"SELECT CONCAT(B.vPAGO, '/', B.DT_PAGO) FROM fin_receita_fatura_baixa B WHERE B.NR_FATURA = 502"_s),
                 u"210.50/2024-01-26"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        // A fixed clock, 22/01/2024 at 10:00, keeps the outcome independent of the day on which
        // the tests run.
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        limparBaixa();
        carregarTitulos();
        Servicos::atual().mensagens.limpar();
    }

    // Beside a settlement that names the invoice itself, the one received on the
    // screen shows its invoice's value and due date and what was paid, when and
    // with which document; neither is listed twice, nor another client's.
    void faturaRecebidaNaTelaApareceNaLista()
    {
        // This settlement carries its invoice number, client and value in its own row, while the
        // one made on the screen is reached through fin_receita_fatura_baixa. The list has to join
        // both kinds.
        rodar(u"INSERT INTO fin_conta_opcx_baixa (NR_FATURA, BAIXA, CRS, vTITULO, DT_VCTO, DT_PAGO, vPAGO, SIT_REG) "
              "VALUES (9001, 'RECEITA', 100, 50.00, '2023-12-20', '2023-12-22', 50.00, 'E');"_s);
        receberNaTela();
        if (QTest::currentTestFailed())
            return;
        const QString documento =
            um(u"SELECT IFNULL(M.DOCUMENTO, '') FROM fin_receita_fatura_baixa B JOIN FIN_CONTA_MOVE M "
               "ON M.nBAIXA = B.nBAIXA WHERE B.NR_FATURA = 502 ORDER BY M.NR_MOVE LIMIT 1"_s);
        // The posting's document, which the settlement puts on the movement.
        QCOMPARE(documento, u"NF 500"_s);
        // Another client's invoice received the same way is not this client's.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (101, 'OUTRO', 1, 3, 'E');"
              "UPDATE FIN_RECEITA SET cRS = 101 WHERE NR_RECEITA = 5000;"_s);
        // With receipt 5000 moved to client 101, each client must list one payment: 502 for client
        // 101 and 9001 for client 100. The receipt then goes back to client 100, for the list read
        // below.
        QCOMPARE(cadastros::pagamentosCliente(101, u"CODIGO").linhas(), 1);
        QCOMPARE(cadastros::pagamentosCliente(100, u"CODIGO").linhas(), 1);
        rodar(u"UPDATE FIN_RECEITA SET cRS = 100 WHERE NR_RECEITA = 5000;"_s);

        db::Sessao sa;
        sa.CUS = 1;
        sa.data = QDate(2024, 1, 22);
        cadastros::abrirFinanceiroFrmAnaliseCredito(sa, nullptr);
        std::unique_ptr<cadastros::FINANCEIRO_FRMANALISE_CREDITO> t(
            qobject_cast<cadastros::FINANCEIRO_FRMANALISE_CREDITO *>(Servicos::atual().navegador.ultima()));
        QVERIFY(t);
        // The unique_ptr owns the screen from here on. If closing also deleted it, it would be
        // destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        escolher(t->CMBSEL, valorEm(u"ARVENTIS_DOC"_s, u"SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"_s,
                                    {cadastros::PSE_ANALISE_CONSULTA}));
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        t->FRAGRID->TXTPESQUISA->setText(u"CLIENTE"_s);
        t->PESQUISA->pesquisar();
        // The search runs on after pesquisar() returns, so the grid may be read only once it has
        // finished.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        const int r = linhaDoTitulo(t->GRIDDADOS, u"100"_s);
        QVERIFY2(r > 0, qPrintable(linhas(t->GRIDDADOS).join(u'\n')));
        clicarLinha(t->GRIDDADOS, r);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        escolher(t->CMBORDENAR, u"CODIGO"_s);
        Servicos::atual().mensagens.limpar();
        escolher(t->CMBHISTORICO_INTERNO, u"PAGAMENTO FORA PRAZO"_s);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Ordered by code, 502 comes before 9001. The total below adds the invoices' values,
        // 200,50 + 50,00 = 250,5, and not the 260,50 paid.
        QCOMPARE(linhas(t->GRIDDETALHE),
                 (QStringList{u"502|200,50|25/01/2024|26/01/2024|210,50||"_s + documento,
                              u"9001|50,00|20/12/2023|22/12/2023|50,00||"_s}));
        QCOMPARE(t->LBLMSGHISTORICOINT->text(), u"ITEMS SELECIONADOS  -> 2 VALOR TOTAL FATURA ->250,5 REAIS"_s);

        // A settlement that names the invoice itself is listed from its own row alone.
        rodar(u"UPDATE fin_conta_opcx_baixa X JOIN fin_receita_fatura_baixa R ON R.nBAIXA = X.nBAIXA "
              "SET X.NR_FATURA = 502, X.BAIXA = 'RECEITA', X.CRS = 100, X.vTITULO = 200.50 WHERE R.NR_FATURA = 502"_s);
        // The settlement of 502 can now be found both by its own row and through the invoice link.
        // Two rows in all, 502 and 9001, show that it is not counted twice.
        const db::Resultado uma = cadastros::pagamentosCliente(100, u"CODIGO");
        QCOMPARE(uma.linhas(), 2);
        QCOMPARE(uma.primeira().texto(u"NR_FATURA"), u"502"_s);
    }
};

ARV_TEST_MAIN(tst_AnaliseCreditoPagamentos)
#include "tst_analise_credito_pagamentos.moc"
