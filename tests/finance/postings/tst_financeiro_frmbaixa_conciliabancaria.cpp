// The settlement screen driven through its widgets: from the main-menu context to
// a settled receivable, a statement imported and matched, and a reversal.
#include "teste_main.h"

#include "fixture_baixa.h"

#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/financeiro_frmbaixa_conciliabancaria.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste;
using namespace arv::teste::baixa;
using Tela = arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA;

namespace {

// Picks an entry by its exact text as a user would. Qt emits activated for a user's choice and not
// for setCurrentIndex, so the signal is emitted by hand to run what the screen ties to it.
void escolher(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + QStringLiteral(": ") + texto));
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// The same for tests that do not depend on the entry's text. The list must already be filled.
void escolherPrimeiro(QComboBox *c)
{
    QVERIFY2(c->count() > 0, qPrintable(c->objectName()));
    c->setCurrentIndex(0);
    Q_EMIT c->activated(0);
}

// Gives the grid row of a title, counting the heading as row 0, or -1 when it is not listed. The
// comparison is by text, so the number needs its leading zeros, as in 000000502.
int linhaDoTitulo(ui::Grade *g, const QString &numero)
{
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

db::Sessao sessaoTela()
{
    db::Sessao s = sessao();
    s.usuario = QStringLiteral("DEMO");
    return s;
}

} // namespace

// The tests call click handlers and emit signals directly where no real mouse or key event is
// needed. Each one starts from freshly loaded titles and a new screen, so marks and batch numbers
// do not pass from one test to the next.
class tst_FinanceiroFrmbaixaConciliabancaria : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        // The clock stands still at 22 January 2024, 10:00, so that what depends on today gives
        // the same result on each run.
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        // The tables are put in order before the screen is built, since INICIAR_TELA may read
        // them. The messages are cleared before that too, so opening the screen counts as part of
        // the test.
        limparBaixa();
        carregarTitulos();
        Servicos::atual().mensagens.limpar();
        tela = std::make_unique<Tela>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
    }

    void cleanup() { tela.reset(); }

    void abreNoControleComOsComandosDosProcessos()
    {
        // An empty PRC becomes 0 here and fails the comparison. The opening code is 34501; the
        // tests below see 34502, 34504 and 34599 once a process has been entered.
        QCOMPARE(tela->PRC.value_or(0), 34501);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 8);
        // isHidden tells a widget's own state, so it answers even while the window has not been
        // shown, when isVisible would be false.
        for (QPushButton *b : {tela->BTBAIXAR_FATURA, tela->BTBAIXAR_DUPLICATA, tela->BTCONCBCO, tela->BTRELATORIO,
                               tela->BtBoleto})
            QVERIFY2(!b->isHidden(), qPrintable(b->objectName()));
        QVERIFY(tela->BtConcluir->isHidden());
        QVERIFY(tela->LBLnLOG > 0);
    }

    void baixarFaturaPelaTela()
    {
        // Kept to show that entering a process takes a new batch number and does not go on with
        // the one drawn at opening.
        const qint32 loteAnterior = tela->LBLnLOG;
        tela->BTBAIXAR_FATURA->click();
        QCOMPARE(tela->PRC.value_or(0), 34502);
        QVERIFY(tela->LBLnLOG != loteAnterior);
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(tela->LBLcCTA, QStringLiteral("1"));
        tela->BtConfirmar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));

        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(tela->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 4 Items"));

        // The clicked title's due date does not go into the search box.
        const int r = linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000502"));
        tela->GRIDDADOS_Click(r);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
        QVERIFY(tela->MSKDT_VENCTO->vazia());
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("25/01/2024"));
        QCOMPARE(tela->LBLOPFI, QStringLiteral("10"));

        // Fine and interest on the title's current value.
        tela->CHKAJUSTE->setChecked(true);
        // The title is worth 200,50; with 10,00 fine, 2,50 interest and no discount it becomes
        // 213,00.
        tela->TXTvMulta->setText(QStringLiteral("10"));
        tela->TXTvJuros->setText(QStringLiteral("2,5"));
        tela->TXTvDesc->setText(QStringLiteral("0"));
        // setText does not emit editingFinished, so leaving the last box is signalled by hand to
        // bring about the new total.
        Q_EMIT tela->TXTvDesc->editingFinished();
        QCOMPARE(tela->LBLvDUPLFAT->text(), QStringLiteral("213,00"));
        tela->BTMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("AD+ITEM"));
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        // The running total shows the title's 200,50 without fine and interest, while the
        // settlement and the account movement below are written with 213.00.
        QCOMPARE(tela->LBLVLTOTAL_RECEITA->text(), QStringLiteral("200,50"));
        QVERIFY(!tela->BtConcluir->isHidden());

        tela->BtConcluir->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        // The joins go from the invoice to its settlement and on through nBAIXA to the account
        // movement, so one line proves that the three rows exist and belong together.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(F.SPS, '/', B.vPAGO, '/', B.CONTA, '/', M.vDEPO) FROM FIN_RECEITA_FATURA F "
                                   "JOIN fin_receita_fatura_baixa B ON B.NR_FATURA = F.NR_FATURA "
                                   "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA WHERE F.NR_FATURA = 502")),
                 QStringLiteral("940/213.00/BANCO TESTE/213.00"));
    }

    // The open-title list follows the marks: a marked title turns green at once and,
    // picked again, offers to be taken out; taken out, it is red again.
    void listaMostraAsMarcas()
    {
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        // linhaDoTitulo counts the heading as row 0 but QTableWidget items start at the first data
        // row, hence r - 1. A title or cell not found gives an invalid colour, which equals
        // neither green nor red.
        const auto cor = [this](const QString &numero) {
            const int r = linhaDoTitulo(tela->GRIDDADOS, numero);
            QTableWidgetItem *celula = r > 0 ? tela->GRIDDADOS->item(r - 1, 1) : nullptr;
            return celula ? celula->background().color() : QColor();
        };
        const QColor verde(0, 255, 0), vermelho(255, 192, 192);
        QCOMPARE(cor(QStringLiteral("000000503")), vermelho);

        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        QVERIFY(!tela->BTMARCAR->isHidden() && tela->BTDESMARCAR->isHidden());
        tela->BTMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("AD+ITEM"));
        // The marked title stays in the list, repainted, so the count is still four.
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(tela->GRIDDADOS->texto(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")),
                                        ui::ColunaParcela::NBAIXA),
                 QStringLiteral("SIM"));
        QCOMPARE(cor(QStringLiteral("000000503")), verde);
        QCOMPARE(cor(QStringLiteral("000000502")), vermelho);
        QCOMPARE(tela->TABGERAL->currentIndex(), 7);
        QVERIFY(tela->LBLAJUDA->text().startsWith(QStringLiteral("Selecione os Items Em Vermelho")));

        // Picked again it is taken out, and shows red once more.
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        QVERIFY(tela->BTMARCAR->isHidden() && !tela->BTDESMARCAR->isHidden());
        tela->BTDESMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("RETBAIXA"));
        QCOMPARE(cor(QStringLiteral("000000503")), vermelho);
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        // A third pick shows that the pair of buttons follows the present mark: after the removal,
        // marking is offered again.
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        QVERIFY(!tela->BTMARCAR->isHidden() && tela->BTDESMARCAR->isHidden());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    void extratoImportadoEConciliado()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("extrato.txt"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three line forms in one file: a CRLF ending, an empty line and a last line without a
        // line break. Two grid rows are expected, so the empty line gives none.
        f.write("25/01/2024;DEPOSITO;200,50\r\n\n25/01/2024;PAGAMENTO;-9,99");
        f.close();

        tela->BTCONCBCO->click();
        QCOMPARE(tela->PRC.value_or(0), 34504);
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("IMPORTAR"));
        tela->BTIMPORTAR_Click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !"));
        // The file is chosen in the file dialog, as a user does.
        Servicos::atual().navegador.aoAbrir([caminho](QDialog *d) {
            // The hook receives whatever dialog the screen opens; one that is not a file dialog is
            // turned down.
            auto *escolha = qobject_cast<QFileDialog *>(d);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(caminho);
            // QFileDialog declares accept() as protected, while QDialog has it public. The call
            // through the base class compiles and still runs the file dialog's own version.
            static_cast<QDialog *>(escolha)->accept();
            return int(QDialog::Accepted);
        });
        tela->BTARQUIVO->click();
        QCOMPARE(tela->TXTARQUIVO->text(), caminho);
        tela->BTIMPORTAR->click();
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 2);
        // The first line's 200,50 is the value of title 502, so column 11 names that title and
        // column 15 says SIM. The withdrawal of 9,99 finds no partner and gets VER.
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 11), QStringLiteral("502"));
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 15), QStringLiteral("SIM"));
        QCOMPARE(tela->GRIDIMPORTA->texto(2, 15), QStringLiteral("VER"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 2);

        // An unmatched withdrawal leads to the open payables.
        tela->GRIDIMPORTA_Click(2);
        QCOMPARE(tela->LBLTIPO, QStringLiteral("DEBITO"));
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
    }

    void estornarPelaTela()
    {
        // The settled payable is prepared through the data functions, not the screen. Marking and
        // conclusion carry the same batch 90 and the same title 601.
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Pagar, 601, 90, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(Lado::Pagar, 90, {601}), sessao()).gravada);

        tela->MNU_ESTORNAR_Click();
        QCOMPARE(tela->PRC.value_or(0), 34599);
        escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
        QCOMPARE(tela->LBLMSELECAO->text(), QStringLiteral("NR DUPLICATA"));
        tela->TXTNUMERO->setText(QStringLiteral("601"));
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(!tela->LBLnBAIXA.isEmpty());
        QCOMPARE(tela->LBLRAZAO_SOCIAL->text(), QStringLiteral("FORNECEDOR TESTE"));
        QVERIFY(tela->BTESTORNAR->isHidden());
        // The reversal button stays hidden until this box is ticked, even with a settled title on
        // screen.
        tela->CHKESTORNO->setChecked(true);
        QVERIFY(!tela->BTESTORNAR->isHidden());

        // No reason: refused, nothing written.
        tela->BTESTORNAR->click();
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("Motivo do Estorno")));
        QCOMPARE(contar(QStringLiteral("SIS_REG_ESTORNO")), 0);

        escolherPrimeiro(tela->CMBJUSTIFICATIVA);
        tela->TXTJUSTIFICATIVA->setText(QStringLiteral("PAGA NA CONTA ERRADA"));
        // The answer is laid ready before the click, because the question comes up while the click
        // is being handled.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        tela->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        // The bill stands at 730 after the reversal, its settlement row is gone, and
        // SIS_REG_ESTORNO keeps the caption and number that were used to find it.
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601")),
                 QStringLiteral("730"));
        QCOMPARE(contar(QStringLiteral("fin_despesa_duplicata_baixa")), 0);
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(PSE, '/', CTRL, '/', NR_CTRL) FROM SIS_REG_ESTORNO")),
                 QStringLiteral("9831/NR DUPLICATA/601"));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

private:
    // Built by init() and released by cleanup(), which also runs after a failed test, so the old
    // screen is gone before the tables are prepared again.
    std::unique_ptr<Tela> tela;
};

ARV_TEST_MAIN(tst_FinanceiroFrmbaixaConciliabancaria)

#include "tst_financeiro_frmbaixa_conciliabancaria.moc"
