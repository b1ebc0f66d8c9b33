// The settlement screen driven through its widgets: from the main-menu context to
// a settled receivable, the account chosen shown with its check digit, branch and
// bank, a statement imported and matched (its dates whole), and a reversal.
#include "arquivos_outros_programas.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_baixa.h"
#include "rele_cortavel.h"

#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/text/dinheiro.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using arv::teste::retratar;

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste;
using namespace arv::teste::baixa;
using Tela = arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA;

Q_DECLARE_METATYPE(arv::teste::ReleCortavel::Corte)

namespace {

void escolherPrimeiro(QComboBox *c)
{
    QVERIFY2(c->count() > 0, qPrintable(c->objectName()));
    c->setCurrentIndex(0);
    Q_EMIT c->activated(0);
}

int linhaDoTitulo(ui::Grade *g, const QString &numero)
{
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

// Whether a cell's text, and its column's caption, show whole in the column.
bool cabeInteiro(const ui::Grade *g, int linha, int coluna)
{
    // The cell's text margins on each side, and the grid line.
    const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
    const int largura = g->columnWidth(coluna);
    const QHeaderView *cabecalho = g->horizontalHeader();
    return g->fontMetrics().horizontalAdvance(g->texto(linha, coluna)) + margem <= largura
           && cabecalho->fontMetrics().horizontalAdvance(g->texto(0, coluna))
                      + 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho)
                  <= largura;
}

// The caption a frame shows with this text; null when it has none.
QLabel *legenda(QWidget *quadro, const QString &texto)
{
    for (QLabel *l : quadro->findChildren<QLabel *>())
        if (l->text() == texto)
            return l;
    return nullptr;
}

db::Sessao sessaoTela()
{
    db::Sessao s = sessao();
    s.usuario = QStringLiteral("DEMO");
    return s;
}

} // namespace

class tst_FinanceiroFrmbaixaConciliabancaria : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        // Account 1 with its check digit, kept at a branch of a bank.
        rodar(QStringLiteral(
            "UPDATE FIN_CONTA SET DV_CTA = '4' WHERE cCTA = 1;"
            "DELETE FROM sis_rs_instituicao_financeira WHERE CRS = 901;"
            "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, AGENCIA, NR_BCO, SIT_REG) VALUES "
            "(901, 'BB AGENCIA CENTRO', '0001-9', 1, 'E');"
            "DELETE FROM FIN_CONTA_CTACC_BANCARIA WHERE cCTA = 1;"
            "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, SIT_REG) VALUES (1, 901, 'E');"));
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        limparBaixa();
        carregarTitulos();
        Servicos::atual().mensagens.limpar();
        tela = std::make_unique<Tela>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
    }

    void cleanup() { tela.reset(); }

    void abreNoControleComOsComandosDosProcessos()
    {
        QCOMPARE(tela->PRC.value_or(0), 34501);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 8);
        for (QPushButton *b : {tela->BTBAIXAR_FATURA, tela->BTBAIXAR_DUPLICATA, tela->BTCONCBCO, tela->BTRELATORIO,
                               tela->BtBoleto})
            QVERIFY2(!b->isHidden(), qPrintable(b->objectName()));
        QVERIFY(tela->BtConcluir->isHidden());
        QVERIFY(tela->LBLnLOG > 0);
    }

    // A context word none of the five processes knows is the maintenance: its steps
    // are the rows of that word, the kind of the process used before stays, and
    // every start, a cancel within the process too, takes a new batch number.
    void manutencaoPeloContexto()
    {
        tela->BTBAIXAR_DUPLICATA->click();
        QCOMPARE(tela->PRC.value_or(0), 34503);
        QCOMPARE(tela->LBLTIPO, QStringLiteral("DEBITO"));
        const qint32 loteDuplicata = tela->LBLnLOG;

        tela->MNU_ESTORNAR_Click();
        QCOMPARE(tela->PRC.value_or(0), 34599);
        QCOMPARE(tela->LBLMDADOS, QStringLiteral("CMER-BAIXA CONTA CORRENTE"));
        QCOMPARE(tela->LBLTIPO, QStringLiteral("DEBITO"));
        QVERIFY(tela->LBLnLOG != loteDuplicata);
        QStringList passos;
        for (int i = 0; i < tela->CMBSEL->count(); ++i)
            passos << tela->CMBSEL->itemText(i);
        QVERIFY(!passos.isEmpty());
        QCOMPARE(passos.join(u';'),
                 teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                                QStringLiteral("SELECT GROUP_CONCAT(SEL ORDER BY SEL SEPARATOR ';') FROM "
                                               "arventis_doc_pse_processo WHERE PRC = 34599 AND CMER = 'ESTORNAR' "
                                               "AND SIT_REG = 'E'")));
        QCOMPARE(tela->CMBSEL->currentIndex(), -1);
        QPushButton *cancelar = tela->botao(ui::Tela::Botao::BtCancelar);
        QVERIFY(!tela->botao(ui::Tela::Botao::BTSAIR)->isHidden());
        for (QPushButton *b : {tela->BTBAIXAR_FATURA, tela->BTBAIXAR_DUPLICATA, tela->BTCONCBCO, tela->BTRELATORIO,
                               tela->BtBoleto, tela->BtConcluir, cancelar})
            QVERIFY2(b->isHidden(), qPrintable(b->objectName()));

        // A step, then a cancel: the same process starts again on a new batch.
        escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(!cancelar->isHidden());
        const qint32 loteEstorno = tela->LBLnLOG;
        cancelar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->PRC.value_or(0), 34599);
        QVERIFY(tela->LBLnLOG != loteEstorno);
        QCOMPARE(tela->LBLTIPO, QStringLiteral("DEBITO"));
    }

    void baixarFaturaPelaTela()
    {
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

        // The clicked title's due date goes into the search box as well.
        const int r = linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000502"));
        tela->GRIDDADOS_Click(r);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
        QCOMPARE(tela->MSKDT_VENCTO->text(), QStringLiteral("25/01/2024"));
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("25/01/2024"));
        QCOMPARE(tela->LBLOPFI, QStringLiteral("10"));

        // Fine and interest on the title's current value.
        tela->CHKAJUSTE->setChecked(true);
        tela->TXTvMulta->setText(QStringLiteral("10"));
        tela->TXTvJuros->setText(QStringLiteral("2,5"));
        tela->TXTvDesc->setText(QStringLiteral("0"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(tela->TXTvDesc, &saida);
        QCOMPARE(tela->LBLvDUPLFAT->text(), QStringLiteral("213,00"));
        tela->BTMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("AD+ITEM"));
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        QCOMPARE(tela->LBLVLTOTAL_RECEITA->text(), QStringLiteral("200,50"));
        QVERIFY(!tela->BtConcluir->isHidden());

        tela->BtConcluir->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(F.SPS, '/', B.vPAGO, '/', B.CONTA, '/', M.vDEPO) FROM FIN_RECEITA_FATURA F "
                                   "JOIN fin_receita_fatura_baixa B ON B.NR_FATURA = F.NR_FATURA "
                                   "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA WHERE F.NR_FATURA = 502")),
                 QStringLiteral("940/213.00/BANCO TESTE/213.00"));
    }

    // A charge typed with a third decimal is rounded to the cent, in the adjusted
    // value shown and in the bill's marked row alike, not taken for no charge.
    void encargoComTresCasasArredondado()
    {
        abrirDetalhe(tela->BTBAIXAR_DUPLICATA, QStringLiteral("000000601"));
        if (QTest::currentTestFailed())
            return;
        tela->CHKAJUSTE->setChecked(true);
        tela->TXTvMulta->setText(QStringLiteral("10"));
        tela->TXTvJuros->setText(QStringLiteral("2,555"));
        tela->TXTvOutros->setText(QStringLiteral("1,005"));
        tela->TXTvDesc->setText(QStringLiteral("0"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(tela->TXTvDesc, &saida);
        QCOMPARE(tela->TXTvJuros->text(), QStringLiteral("2,5600"));
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("13,57"));
        // A bill's operation is chosen on the detail, as the payment is.
        escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(tela->mQTDE_DESPESA, 1);
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vMulta, '/', vJuros, '/', vOutros) FROM zxtemp_despesa_duplicata_baixa "
                                   "WHERE NR_DUPLICATA = 601")),
                 QStringLiteral("10.00/2.56/1.01"));
    }

    // A charge box emptied by the user counts nothing any more: leaving it works the
    // adjusted value out again, so the title is not marked with a charge the boxes
    // no longer show.
    void encargoApagadoNaoFica_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("bill, other charges") << true << QStringLiteral("TXTvOutros");
        QTest::newRow("invoice, other charges") << false << QStringLiteral("TXTvOutros");
        QTest::newRow("bill, interest") << true << QStringLiteral("TXTvJuros");
    }
    void encargoApagadoNaoFica()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, caixa);
        abrirDetalhe(pagar ? tela->BTBAIXAR_DUPLICATA : tela->BTBAIXAR_FATURA,
                     pagar ? QStringLiteral("000000601") : QStringLiteral("000000502"));
        if (QTest::currentTestFailed())
            return;
        QString semAjuste = tela->LBLvDUPLFAT->text();
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        for (QLineEdit *c : {tela->TXTvJuros, tela->TXTvMulta, tela->TXTvDesc}) {
            c->setText(QStringLiteral("0"));
            QCoreApplication::sendEvent(c, &saida);
        }
        auto *encargo = tela->findChild<QLineEdit *>(caixa);
        QVERIFY(encargo);
        encargo->setText(QStringLiteral("5"));
        QCoreApplication::sendEvent(encargo, &saida);
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("5,00"));
        QVERIFY(tela->LBLvDUPLFAT->text() != semAjuste);
        // Erased as a user erases it.
        encargo->setFocus();
        encargo->selectAll();
        QTest::keyClick(encargo, Qt::Key_Backspace);
        QCOMPARE(encargo->text(), QString());
        QCoreApplication::sendEvent(encargo, &saida);
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("0,00"));
        QCOMPARE(tela->LBLvAjuste->text(), QStringLiteral("0,00"));
        QCOMPARE(tela->LBLvDUPLFAT->text(), semAjuste);
        QCOMPARE(encargo->text(), QString());
        if (caixa != u"TXTvOutros")
            return;
        // Marked, the title is paid at its value, with no charge.
        if (pagar)
            escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        const QString valor = semAjuste.remove(u'.').replace(u',', u'.');
        if (pagar)
            QCOMPARE(um(QStringLiteral("SELECT CONCAT(vPAGO, '/', IFNULL(vOutros, 'NULL'), '/', IFNULL(vAcre, 'NULL')) "
                                       "FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 601")),
                     valor + QStringLiteral("/NULL/NULL"));
        else
            QCOMPARE(um(QStringLiteral("SELECT vPAGO FROM zxtemp_receita_fatura_baixa WHERE NR_FATURA = 502")), valor);
    }

    // Adjustment given up after other charges were typed: the invoice is marked at
    // its own value, not with a charge the hidden frame still holds.
    void ajusteDesmarcadoSemOutros()
    {
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        if (QTest::currentTestFailed())
            return;
        const QString semAjuste = tela->LBLvDUPLFAT->text();
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        tela->TXTvOutros->setText(QStringLiteral("5"));
        QCoreApplication::sendEvent(tela->TXTvOutros, &saida);
        QVERIFY(tela->LBLvDUPLFAT->text() != semAjuste);
        tela->CHKAJUSTE->setChecked(false);
        QVERIFY(!tela->FRAAJUSTE->isVisible());
        QCOMPARE(tela->LBLvDUPLFAT->text(), semAjuste);
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("0,00"));
        QCOMPARE(tela->TXTvOutros->text(), QStringLiteral("5"));
        // Back on, the charge kept in its box counts again.
        tela->CHKAJUSTE->setChecked(true);
        QVERIFY(tela->LBLvDUPLFAT->text() != semAjuste);
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("5,00"));
        tela->CHKAJUSTE->setChecked(false);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QString valor = semAjuste;
        valor.remove(u'.').replace(u',', u'.');
        QCOMPARE(um(QStringLiteral("SELECT vPAGO FROM zxtemp_receita_fatura_baixa WHERE NR_FATURA = 502")), valor);
    }

    // Other charges typed for one title are no charges of the next title picked:
    // its adjustment starts from its own value, and it is marked at that value.
    void outrosDeOutroTituloNaoPassam_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<bool>("ajusteLigado");
        QTest::newRow("fatura, ajuste desligado antes") << false << false;
        QTest::newRow("fatura, ajuste ainda ligado") << false << true;
        QTest::newRow("duplicata, ajuste ainda ligado") << true << true;
    }

    void outrosDeOutroTituloNaoPassam()
    {
        QFETCH(bool, pagar);
        QFETCH(bool, ajusteLigado);
        abrirDetalhe(pagar ? tela->BTBAIXAR_DUPLICATA : tela->BTBAIXAR_FATURA,
                     pagar ? QStringLiteral("000000602") : QStringLiteral("000000502"));
        if (QTest::currentTestFailed())
            return;
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        tela->TXTvOutros->setText(QStringLiteral("5"));
        QCoreApplication::sendEvent(tela->TXTvOutros, &saida);
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("5,00"));
        if (!ajusteLigado)
            tela->CHKAJUSTE->setChecked(false);
        tela->BTCANCELASEL->click();
        const QString outro = pagar ? QStringLiteral("000000603") : QStringLiteral("000000503");
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, outro));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
        QCOMPARE(pagar ? tela->LBLNR_DUPLICATA : tela->LBLNR_FATURA, pagar ? QStringLiteral("603") : QStringLiteral("503"));
        const QString proprio = tela->LBLvDUPLFAT->text();
        QCOMPARE(tela->TXTvOutros->text(), QString());
        // Its own adjustment, with no charge of its own.
        tela->CHKAJUSTE->setChecked(true);
        for (QLineEdit *c : {tela->TXTvJuros, tela->TXTvMulta, tela->TXTvDesc}) {
            c->setText(QStringLiteral("0"));
            QCoreApplication::sendEvent(c, &saida);
        }
        QCOMPARE(tela->LBLvACRE->text(), QStringLiteral("0,00"));
        QCOMPARE(tela->LBLvDUPLFAT->text(), proprio);
        if (pagar)
            escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QString valor = proprio;
        valor.remove(u'.').replace(u',', u'.');
        if (pagar)
            QCOMPARE(um(QStringLiteral("SELECT CONCAT(vPAGO, '/', IFNULL(vOutros, 'NULL'), '/', IFNULL(vAcre, 'NULL')) "
                                       "FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 603")),
                     valor + QStringLiteral("/NULL/NULL"));
        else
            QCOMPARE(um(QStringLiteral("SELECT vPAGO FROM zxtemp_receita_fatura_baixa WHERE NR_FATURA = 503")), valor);
    }

    // A charge wider than its money column is refused at its box; nothing is marked.
    void encargoAlemDaColunaNaoMarca()
    {
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000502")));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
        tela->CHKAJUSTE->setChecked(true);
        tela->TXTvJuros->setText(QStringLiteral("99999999999999,9"));
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( 9.999.999.999.999,99 ) ,POR "
                                            "FAVOR VERIFIQUE O VALOR DIGITADO")});
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvJuros));
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM zxtemp_receita_fatura_baixa")), QStringLiteral("0"));
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // A discount beyond the title's value and charges would leave a negative amount
    // to pay: the mark is refused at the discount box, nothing is stamped, no work
    // row is written and nothing can be concluded.
    void descontoAlemDoValorNaoMarca_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("desconto");
        QTest::newRow("bill, no charges") << true << QStringLiteral("0") << QStringLiteral("150,00");
        QTest::newRow("bill, one cent past its fine") << true << QStringLiteral("10") << QStringLiteral("110,01");
        QTest::newRow("invoice, no charges") << false << QStringLiteral("0") << QStringLiteral("150,00");
    }
    void descontoAlemDoValorNaoMarca()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, multa);
        QFETCH(QString, desconto);
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = 100.00 WHERE NR_DUPLICATA = 601"));
        abrirDetalhe(pagar ? tela->BTBAIXAR_DUPLICATA : tela->BTBAIXAR_FATURA,
                     pagar ? QStringLiteral("000000601") : QStringLiteral("000000501"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->LBLvDUPLFAT->text(), QStringLiteral("100,00"));
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        const std::pair<QLineEdit *, QString> caixas[] = {
            {tela->TXTvMulta, multa}, {tela->TXTvJuros, QStringLiteral("0")}, {tela->TXTvDesc, desconto}};
        for (const auto &[c, t] : caixas) {
            c->setText(t);
            QCoreApplication::sendEvent(c, &saida);
        }
        QVERIFY(tela->LBLvDUPLFAT->text().startsWith(u'-'));
        if (pagar)
            escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO")});
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvDesc));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("ADBAIXA"));
        QCOMPARE(pagar ? tela->mQTDE_DESPESA : tela->mQTDE_RECEITA, 0);
        QVERIFY(tela->BtConcluir->isHidden());
        const QString n = pagar ? QStringLiteral("601") : QStringLiteral("501");
        const QString tab = pagar ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA");
        const QString lado = pagar ? QStringLiteral("despesa_duplicata") : QStringLiteral("receita_fatura");
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM zxtemp_%1_baixa WHERE NR_%2 = %3").arg(lado, tab, n)),
                 QStringLiteral("0"));
        QCOMPARE(um(QStringLiteral("SELECT nLOG FROM FIN_%1 WHERE NR_%2 = %3")
                        .arg(pagar ? QStringLiteral("DESPESA_DUPLICATA") : QStringLiteral("RECEITA_FATURA"), tab, n)),
                 QStringLiteral("0"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_%1_baixa WHERE NR_%2 = %3").arg(lado, tab, n)),
                 QStringLiteral("0"));
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // The same title with a discount that leaves something to pay is marked and
    // settled at its value less the discount, to the cent.
    void descontoDentroDoValorBaixa()
    {
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = 100.00 WHERE NR_DUPLICATA = 601"));
        abrirDetalhe(tela->BTBAIXAR_DUPLICATA, QStringLiteral("000000601"));
        if (QTest::currentTestFailed())
            return;
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        const std::pair<QLineEdit *, QString> caixas[] = {{tela->TXTvMulta, QStringLiteral("10")},
                                                          {tela->TXTvJuros, QStringLiteral("0")},
                                                          {tela->TXTvDesc, QStringLiteral("109,99")}};
        for (const auto &[c, t] : caixas) {
            c->setText(t);
            QCoreApplication::sendEvent(c, &saida);
        }
        QCOMPARE(tela->LBLvDUPLFAT->text(), QStringLiteral("0,01"));
        escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(tela->mQTDE_DESPESA, 1);
        tela->BtConcluir->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(D.vDUPLICATA, '/', B.vPAGO) FROM FIN_DESPESA_DUPLICATA D "
                                   "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                                   "WHERE D.NR_DUPLICATA = 601")),
                 QStringLiteral("0.01/0.01"));
    }

    // The bill's value lowered at another workstation after it was marked with a
    // discount: the marked adjustment on the value as it stands now would pay a
    // negative amount, so the bill is not settled.
    void valorBaixadoDepoisDaMarcaComDesconto()
    {
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = 100.00 WHERE NR_DUPLICATA = 601"));
        abrirDetalhe(tela->BTBAIXAR_DUPLICATA, QStringLiteral("000000601"));
        if (QTest::currentTestFailed())
            return;
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        const std::pair<QLineEdit *, QString> caixas[] = {{tela->TXTvMulta, QStringLiteral("0")},
                                                          {tela->TXTvJuros, QStringLiteral("0")},
                                                          {tela->TXTvDesc, QStringLiteral("90,00")}};
        for (const auto &[c, t] : caixas) {
            c->setText(t);
            QCoreApplication::sendEvent(c, &saida);
        }
        QCOMPARE(tela->LBLvDUPLFAT->text(), QStringLiteral("10,00"));
        escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        tela->BTMARCAR->click();
        QCOMPARE(tela->mQTDE_DESPESA, 1);
        // A discount of 70,00 given elsewhere in the meantime.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = 30.00, vDesc = 70.00 WHERE NR_DUPLICATA = 601"));
        Servicos::atual().mensagens.limpar();
        tela->BtConcluir->click();
        // Left out and named, as a bill changed at another workstation; nothing is paid.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("AS DUPLICATAS 601 NÃO FORAM BAIXADAS ,FORAM BAIXADAS OU SELECIONADAS EM "
                                            "OUTRA ESTAÇÃO !")});
        QCOMPARE(um(QStringLiteral("SELECT CONCAT_WS('/', D.vDUPLICATA, D.SPS, (SELECT COUNT(*) FROM "
                                   "fin_despesa_duplicata_baixa B WHERE B.NR_DUPLICATA = 601), (SELECT COUNT(*) FROM "
                                   "FIN_CONTA_MOVE), (SELECT COUNT(*) FROM FIN_AJUSTE WHERE NR_DUPLICATA = 601)) "
                                   "FROM FIN_DESPESA_DUPLICATA D WHERE D.NR_DUPLICATA = 601")),
                 QStringLiteral("30.00/730/0/0/0"));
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
        const auto cor = [this](const QString &numero) {
            const int r = linhaDoTitulo(tela->GRIDDADOS, numero);
            return r > 0 ? tela->GRIDDADOS->corFundo(r, 1) : QColor();
        };
        const QColor verde(0, 255, 0), vermelho(255, 192, 192);
        QCOMPARE(cor(QStringLiteral("000000503")), vermelho);

        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        QVERIFY(!tela->BTMARCAR->isHidden() && tela->BTDESMARCAR->isHidden());
        tela->BTMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("AD+ITEM"));
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        // The mark alone leaves the list as it was read.
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(cor(QStringLiteral("000000503")), vermelho);
        QCOMPARE(tela->TABGERAL->currentIndex(), 7);
        QVERIFY(tela->LBLAJUDA->text().startsWith(QStringLiteral("Selecione os Items Em Vermelho")));

        // Back from a detail the list is read again, on the due date the click left
        // in the search box: the marked title green, with its payment.
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000502")));
        tela->BTCANCELASEL->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("VOLTARITEM"));
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000501")), -1);
        QCOMPARE(tela->GRIDDADOS->texto(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")),
                                        ui::ColunaParcela::NBAIXA),
                 QStringLiteral("SIM"));
        QCOMPARE(cor(QStringLiteral("000000503")), verde);
        QCOMPARE(cor(QStringLiteral("000000502")), vermelho);

        // Picked again it is taken out; the list keeps it green until it is read again.
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        QVERIFY(tela->BTMARCAR->isHidden() && !tela->BTDESMARCAR->isHidden());
        tela->BTDESMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("RETBAIXA"));
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        QCOMPARE(cor(QStringLiteral("000000503")), verde);
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        tela->BTCANCELASEL->click();
        QCOMPARE(cor(QStringLiteral("000000503")), vermelho);
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000503")));
        QVERIFY(!tela->BTMARCAR->isHidden() && tela->BTDESMARCAR->isHidden());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // The selection is read again after each mark and unmark: two titles count and
    // add up; the last one taken out leaves the headings alone, a count of 0 and a
    // total of 0,00, and the side's selection tab and "Concluir" are offered no more.
    void selecaoRelidaAteAUltimaRetirada()
    {
        constexpr int kAbaReceita = 5;
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        for (const QString &n : {QStringLiteral("000000502"), QStringLiteral("000000503")}) {
            tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, n));
            QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
            tela->BTMARCAR->click();
            QCOMPARE(tela->LBLPROCESSO, QStringLiteral("AD+ITEM"));
        }
        QCOMPARE(tela->mQTDE_RECEITA, 2);
        QCOMPARE(tela->GRIDFATURA->linhasDados(), 2);
        QCOMPARE(tela->LBLITENSEL_RECEITA->text(), QStringLiteral("Foram selecionados >> 2 Items"));
        texto::Dinheiro soma;
        for (int r = 1; r <= 2; ++r)
            soma += texto::Dinheiro::doBrasil(tela->GRIDFATURA->texto(r, ui::ColunaParcela::VALOR_PADRAO)).value();
        QCOMPARE(tela->LBLVLTOTAL_RECEITA->text(), soma.formatar());
        QVERIFY(tela->TABGERAL->isTabVisible(kAbaReceita));
        QVERIFY(!tela->BtConcluir->isHidden());

        // Back to the list read again, each title is taken out in turn.
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000502")));
        tela->BTCANCELASEL->click();
        for (const QString &n : {QStringLiteral("000000502"), QStringLiteral("000000503")}) {
            tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, n));
            QVERIFY(!tela->BTDESMARCAR->isHidden());
            tela->BTDESMARCAR->click();
            QCOMPARE(tela->LBLPROCESSO, QStringLiteral("RETBAIXA"));
        }
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        QCOMPARE(tela->GRIDFATURA->linhasDados(), 0);
        QCOMPARE(tela->LBLITENSEL_RECEITA->text(), QStringLiteral("Foram selecionados >> 0 Items"));
        QCOMPARE(tela->LBLVLTOTAL_RECEITA->text(), QStringLiteral("0,00"));
        QVERIFY(!tela->TABGERAL->isTabVisible(kAbaReceita));
        QVERIFY(tela->BtConcluir->isHidden());
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM zxtemp_receita_fatura_baixa")), QStringLiteral("0"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE NR_FATURA IN (502, 503) AND nLOG <> 0")),
                 QStringLiteral("0"));
    }

    // Back from a detail, "Concluir" follows the list read again: a marked title the
    // new reading leaves out offers no settling, though it stays in the selection.
    void concluirSegueAListaRelida()
    {
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000501")));
        tela->BTMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("AD+ITEM"));
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        QVERIFY(!tela->BtConcluir->isHidden());

        // The click on another title leaves its due date in the search box.
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000502")));
        tela->BTCANCELASEL->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("VOLTARITEM"));
        QCOMPARE(linhaDoTitulo(tela->GRIDDADOS, QStringLiteral("000000501")), -1);
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        QVERIFY(tela->BtConcluir->isHidden());
        QVERIFY(!tela->findChild<QPushButton *>(QStringLiteral("BTSAIR"))->isHidden());
        QVERIFY(!tela->findChild<QPushButton *>(QStringLiteral("BTCANCELAR"))->isHidden());
    }

    // Leaving with a selection never concluded drops the work rows of the batch on
    // screen only: another workstation's batch keeps its own, and the titles keep
    // their stamps.
    void sairApagaSoOLoteDaTela()
    {
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        if (QTest::currentTestFailed())
            return;
        tela->BTMARCAR->click();
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        const qint32 lote = tela->LBLnLOG;
        const qint32 outro = lote + 1000;
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Receber, 503, outro, "300,25", QDate(2024, 1, 26)), sessao()).ok);
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_FATURA, ':', nLOG = ?) ORDER BY NR_FATURA) "
                                   "FROM zxtemp_receita_fatura_baixa"),
                    {lote}),
                 QStringLiteral("502:1,503:0"));
        tela->botao(ui::Tela::Botao::BTSAIR)->click();
        QVERIFY(!tela->isVisible());
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(NR_FATURA) FROM zxtemp_receita_fatura_baixa")),
                 QStringLiteral("503"));
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_FATURA, ':', nLOG = ?, ':', nLOG = ?, ':', SPS) "
                                   "ORDER BY NR_FATURA) FROM FIN_RECEITA_FATURA WHERE NR_FATURA IN (502, 503)"),
                    {lote, outro}),
                 QStringLiteral("502:1:0:790,503:0:1:790"));
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 0);
    }

    // The account chosen shows as the account screens show it: its name with the
    // check digit, its branch and its bank, each under its caption.
    void contaEscolhidaComDigitoAgenciaEBanco()
    {
        tela->show();
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        // The chooser's species pair starts on "Pessoa Juridica" and changes nothing,
        // the status option least of all.
        QRadioButton *juridica = nullptr;
        QRadioButton *fisica = nullptr;
        for (QRadioButton *o : tela->FRACONTA_MOVIMENTO->findChildren<QRadioButton *>()) {
            if (o->text() == u"Pessoa Juridica")
                juridica = o;
            else if (o->text() == u"Pessoa Fisica")
                fisica = o;
        }
        QVERIFY(juridica && fisica && juridica->isVisible() && fisica->isVisible());
        QVERIFY(juridica->isChecked() && !fisica->isChecked());
        retratar(*tela, QStringLiteral("baixa_escolha_conta"));
        const auto itens = [](const QComboBox *c) {
            QStringList r;
            for (int i = 0; i < c->count(); ++i)
                r << c->itemText(i);
            return r;
        };
        const QStringList contas = itens(tela->CMBNOME_CONTA);
        QVERIFY(!contas.isEmpty());
        fisica->click();
        QVERIFY(fisica->isChecked() && !juridica->isChecked());
        QVERIFY(tela->OPTCCATIVA->isChecked());
        QCOMPARE(itens(tela->CMBNOME_CONTA), contas);
        QCOMPARE(tela->LBLcCTA, QString());
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(tela->LBLcCTA, QStringLiteral("1"));
        QVERIFY(tela->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!tela->FRACONTA_MOVIMENTO->isVisible());
        QCOMPARE(tela->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO TESTE-4"));
        QCOMPARE(tela->LBLAGENCIA->text(), QStringLiteral("0001-9"));
        QCOMPARE(tela->LBLFANTASIABCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QCoreApplication::processEvents();
        // One heading line over the three values, its blanks kept; no caption of its own per value.
        QLabel *cabecalho = legenda(tela->FRACONTA_MOVIMENTO_CORRENTE,
                                    QStringLiteral("    CONTA CORRENTE          AGENCIA                     "
                                                   "                             BANCO"));
        QVERIFY(cabecalho && cabecalho->isVisible());
        for (const char *texto : {"CONTA CORRENTE", "AGENCIA", "BANCO"})
            QVERIFY2(!legenda(tela->FRACONTA_MOVIMENTO_CORRENTE, QString::fromUtf8(texto)), texto);
        for (QLabel *valor : {tela->LBLNOMECTA_CORRENTE, tela->LBLAGENCIA, tela->LBLFANTASIABCO}) {
            QVERIFY(cabecalho->geometry().bottom() < valor->geometry().top());
            QVERIFY(valor->width() >= valor->sizeHint().width());
        }
        retratar(*tela, QStringLiteral("baixa_conta_escolhida"));

        // A click on the strip (the first click of the double click its tip asks for)
        // goes back to the choice, no account chosen.
        QTest::mouseClick(tela->LBLAGENCIA, Qt::LeftButton);
        QVERIFY(tela->FRACONTA_MOVIMENTO->isVisible());
        QCOMPARE(tela->LBLcCTA, QString());
        // The account again: the same strip.
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(tela->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO TESTE-4"));
        QCOMPARE(tela->LBLAGENCIA->text(), QStringLiteral("0001-9"));
    }

    // The name picked answers with its live account: a deleted namesake never gives its
    // code, and an account deleted after the list was filled leaves none chosen, with
    // an empty panel (not the account shown before) and Confirmar refused.
    void contaVivaDoNome_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("depoisDaLista");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("painel");
        QTest::newRow("homonimo excluido") << QStringLiteral("CONTA DUPLA") << QString() << QStringLiteral("9802")
                                           << QStringLiteral("CONTA DUPLA-7");
        QTest::newRow("excluida depois da lista")
            << QStringLiteral("CONTA QUE SAIU")
            << QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 9803") << QString() << QString();
    }
    void contaVivaDoNome()
    {
        QFETCH(QString, nome);
        QFETCH(QString, depoisDaLista);
        QFETCH(QString, codigo);
        QFETCH(QString, painel);
        rodar(QStringLiteral("DELETE FROM FIN_CONTA WHERE cCTA IN (9801, 9802, 9803);"
                             "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                             "(9801, 'CONTA DUPLA', '3', 1, 785, 'X'), (9802, 'CONTA DUPLA', '7', 1, 785, 'E'), "
                             "(9803, 'CONTA QUE SAIU', '5', 1, 785, 'E')"));
        const auto semContas =
            qScopeGuard([] { rodar(QStringLiteral("DELETE FROM FIN_CONTA WHERE cCTA IN (9801, 9802, 9803)")); });
        tela->show();
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(tela->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO TESTE-4"));
        QTest::mouseClick(tela->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        QVERIFY(tela->FRACONTA_MOVIMENTO->isVisible());
        if (!depoisDaLista.isEmpty())
            rodar(depoisDaLista);
        Servicos::atual().mensagens.limpar();
        escolher(tela->CMBNOME_CONTA, nome);
        QCOMPARE(tela->LBLcCTA, codigo);
        QVERIFY(tela->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QCOMPARE((QStringList{tela->LBLNOMECTA_CORRENTE->text(), tela->LBLAGENCIA->text(),
                              tela->LBLFANTASIABCO->text()}),
                 (QStringList{painel, QString(), QString()}));
        tela->BtConfirmar->click();
        QCOMPARE(tela->LBLPROCESSO, codigo.isEmpty() ? QStringLiteral("SELECIONAR") : QStringLiteral("INFORMAR"));
        QCOMPARE(Servicos::atual().mensagens.textos().isEmpty(), !codigo.isEmpty());
    }

    // A failure while the lines are matched against the titles is the load's own,
    // recorded under its tag and name; the application ends.
    void falhaDaCargaDoExtrato()
    {
        limparRegistroErros();
        struct Esquecer {
            ~Esquecer() { Servicos::atual().limpar(); }
        } esquecer;
        rodar(QStringLiteral("RENAME TABLE FIN_RECEITA_FATURA TO tst_fatura_fora"));
        importarExtrato("25/01/2024;DEPOSITO;200,50\n");
        rodar(QStringLiteral("RENAME TABLE tst_fatura_fora TO FIN_RECEITA_FATURA"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0063-00039"), QStringLiteral("CARREGAR_GRIDDIMPORTA")}));
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 0);
    }

    // The party type picked by the user fails: the failure goes to the error
    // registry under the pick's own name and the application ends, as any other
    // handler's would.
    void falhaDaEscolhaDoTipoDeParte()
    {
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE SIS_RS_CLIENTE TO tst_cliente_fora"));
        const auto voltar = qScopeGuard([] {
            rodar(QStringLiteral("RENAME TABLE tst_cliente_fora TO SIS_RS_CLIENTE"));
            Servicos::atual().limpar();
        });
        escolher(tela->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("CMBTIPORAZAO_Click"));
    }

    void extratoImportadoEConciliado()
    {
        importarExtrato("25/01/2024;DEPOSITO;200,50\r\n\n25/01/2024;PAGAMENTO;-9,99");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 2);
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 11), QStringLiteral("502"));
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 15), QStringLiteral("SIM"));
        QCOMPARE(tela->GRIDIMPORTA->texto(2, 15), QStringLiteral("VER"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 2);

        // The tab tells the side and the date of the last line matched, and how many lines.
        const std::pair<const char *, QLabel *> legendas[] = {{"TIPO DE PROCESSO", tela->LBLTIPO_EXTRATO},
                                                              {"DATA", tela->LBLDT_VCTO},
                                                              {"FORAM SELECIONADOS ITEMS", tela->LBLQTDE_EXTRATO}};
        for (const auto &[texto, valor] : legendas) {
            QLabel *l = legenda(tela->FRACONSULTA, QString::fromUtf8(texto));
            QVERIFY2(l && !l->isHidden(), texto);
            QCOMPARE(l->parentWidget(), valor->parentWidget());
        }
        QCOMPARE(tela->LBLITENSEL1->text(), QStringLiteral("FORAM SELECIONADOS ITEMS"));
        QCOMPARE(tela->LBLTIPO_EXTRATO->text(), QStringLiteral("DUPLICATA"));
        QCOMPARE(tela->LBLDT_VCTO->text(), QStringLiteral("2024-01-25"));
        QCOMPARE(tela->LBLQTDE_EXTRATO->text(), QStringLiteral("2"));
        QCOMPARE(tela->LBLvVALOR->text(), QStringLiteral("9,99"));

        // An unmatched withdrawal leads to the open payables.
        tela->GRIDIMPORTA_Click(2);
        QCOMPARE(tela->LBLTIPO, QStringLiteral("DEBITO"));
        QCOMPARE(tela->LBLTIPO_EXTRATO->text(), QStringLiteral("DEBITO"));
        QCOMPARE(tela->LBLvVALOR->text(), QStringLiteral("9,99"));
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
    }

    // The statement view's cancel goes back to the import tab, with the grid, and
    // offers "Concluir" only while the grid holds lines.
    void cancelarImportacaoVoltaAoArquivo()
    {
        importarExtrato("25/01/2024;DEPOSITO;200,50\n25/01/2024;PAGAMENTO;-9,99\n");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->TABGERAL->currentIndex(), 2);
        tela->BtConcluir->hide();
        Servicos::atual().mensagens.limpar();
        tela->BTCANCELAR_IMP->click();
        QCOMPARE(tela->TABGERAL->currentIndex(), 1);
        QVERIFY(tela->TABGERAL->isTabVisible(1));
        QVERIFY(!tela->TABGERAL->isTabVisible(2));
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 2);
        QVERIFY(!tela->BtConcluir->isHidden());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());

        tela->TABGERAL->setTabVisible(2, true);
        tela->GRIDIMPORTA->limparDados();
        tela->BTCANCELAR_IMP->click();
        QVERIFY(tela->BtConcluir->isHidden());
        QCOMPARE(tela->TABGERAL->currentIndex(), 1);
    }

    // Another statement imported over one on show replaces it whole: no row, mark,
    // colour, total or label of the first is left under the second.
    void segundoExtratoSubstituiOPrimeiro()
    {
        importarExtrato("25/01/2024;DEPOSITO;200,50\n25/01/2024;PAGAMENTO;-9,99\n25/01/2024;DEPOSITO;300,00\n");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 3);
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 15), QStringLiteral("SIM"));
        QVERIFY(tela->BTIMPORTAR->isHidden());

        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("outro.txt"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(";TARIFA;-1,50\n");
        f.close();
        tela->TABGERAL->setCurrentIndex(1);
        tela->TXTARQUIVO->setText(caminho);
        QVERIFY(!tela->BTIMPORTAR->isHidden());
        Servicos::atual().mensagens.limpar();
        tela->BTIMPORTAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 1);
        QStringList linha;
        for (int c = 0; c < tela->GRIDIMPORTA->colunas(); ++c)
            linha << tela->GRIDIMPORTA->texto(1, c);
        QCOMPARE(linha, (QStringList{QStringLiteral("1"), QStringLiteral("TARIFA"), QString(), QString(), QString(),
                                     QStringLiteral("1,5"), QString(), QString(), QString(), QString(),
                                     QStringLiteral("DEBITO"), QString(), QString(), QString(), QString(),
                                     QStringLiteral("VER")}));
        QCOMPARE(tela->GRIDIMPORTA->corFundo(1, 0), QColor(255, 192, 192));
        QCOMPARE(tela->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 1 Items"));
        QCOMPARE(tela->LBLQTDE_EXTRATO->text(), QStringLiteral("1"));
        QCOMPARE(tela->LBLTOTALDEPOSITO->text(), QStringLiteral("0,00"));
        QCOMPARE(tela->LBLTOTALSAQUE->text(), QStringLiteral("1,50"));
        QCOMPARE(tela->LBLTIPO_EXTRATO->text(), QStringLiteral("DUPLICATA"));
        QCOMPARE(tela->LBLDT_VCTO->text(), QString());
        QCOMPARE(tela->LBLvVALOR->text(), QStringLiteral("1,5"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 2);
    }

    // Every line is marked on its own, a paid title like an open one; a deleted
    // title leaves the line to be looked at.
    void extratoMarcaCadaLinha_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QStringList>("marcas");
        const QByteArray deposito = "25/01/2024;DEPOSITO;200,50\n";
        QTest::newRow("fatura paga") << QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = 940 WHERE NR_FATURA = 502")
                                     << deposito << QStringList{"502", "SIM"};
        QTest::newRow("fatura excluida")
            << QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SIT_REG = 'X' WHERE NR_FATURA = 502") << deposito
            << QStringList{"", "VER"};
        QTest::newRow("duas linhas iguais") << QString() << deposito + deposito
                                            << QStringList{"502", "SIM", "502", "SIM"};
        QTest::newRow("duplicata pela sua data")
            << QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET DT_DUPLI = '2024-01-10', SPS = 940 WHERE NR_DUPLICATA = 602")
            << QByteArray("10/01/2024;PAGAMENTO;-250,00\n25/01/2024;PAGAMENTO;-250,00\n")
            << QStringList{"602", "SIM", "", "VER"};
    }
    void extratoMarcaCadaLinha()
    {
        QFETCH(QString, antes);
        QFETCH(QByteArray, arquivo);
        QFETCH(QStringList, marcas);
        if (!antes.isEmpty())
            rodar(antes);
        importarExtrato(arquivo);
        if (QTest::currentTestFailed())
            return;
        QStringList vistas;
        for (int r = 1; r < tela->GRIDIMPORTA->linhas(); ++r)
            vistas << tela->GRIDIMPORTA->texto(r, 11) << tela->GRIDIMPORTA->texto(r, 15);
        QCOMPARE(vistas, marcas);
        const QColor verde(0, 255, 0);
        for (int r = 1; r < tela->GRIDIMPORTA->linhas(); ++r)
            QCOMPARE(tela->GRIDIMPORTA->corFundo(r, 0) == verde, tela->GRIDIMPORTA->texto(r, 15) == u"SIM");
    }

    // After an import "Concluir" shows while the statement grid holds lines, in the
    // reconciliation too (where a click on it does nothing).
    void concluirDepoisDeImportar_data()
    {
        QTest::addColumn<bool>("controle");
        QTest::addColumn<bool>("oferecido");
        QTest::newRow("conciliacao") << false << true;
        QTest::newRow("pagina de controle") << true << true;
    }
    void concluirDepoisDeImportar()
    {
        QFETCH(bool, controle);
        QFETCH(bool, oferecido);
        importarExtrato("25/01/2024;DEPOSITO;200,50\n", controle);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 1);
        QCOMPARE(!tela->BtConcluir->isHidden(), oferecido);
    }

    // A statement past what the screen takes is refused whole with its reason, and
    // the screen stays where it was.
    void extratoRecusado_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("linhas demais")
            << QByteArray("25/01/2024;TARIFA;-0,01\n").repeated(arv::lancamentos::baixa::kLinhasMaximasExtrato + 1)
            << "O ARQUIVO TEM MAIS DE 32767 LINHAS, O LIMITE DE UM EXTRATO: DIVIDA O EXTRATO EM PARTES MENORES";
        QTest::newRow("arquivo grande demais")
            << QByteArray(arv::lancamentos::baixa::kBytesMaximosExtrato + 1, '\n')
            << "O ARQUIVO TEM MAIS DE 8 MB, O LIMITE DE UM EXTRATO: DIVIDA O EXTRATO EM PARTES MENORES";
        QTest::newRow("somas alem do tipo")
            << QByteArray("25/01/2024;DEPOSITO;9.999.999.999.999,99\n").repeated(9224)
            << "OS VALORES DO EXTRATO SOMAM MAIS DO QUE O SISTEMA PODE GUARDAR, O ARQUIVO NÃO FOI IMPORTADO";
        // Saved by Notepad as "Unicode": the box names the encoding, never its bytes.
        QTest::newRow("UTF-16 do Bloco de Notas")
            << teste::emUtf16ComBom("25/01/2024;DEPOSITO;200,50\r\n")
            << "O ARQUIVO ESTÁ GRAVADO EM UTF-16: GRAVE O EXTRATO COMO TEXTO (ANSI OU UTF-8), UMA LINHA POR "
               "LANÇAMENTO: DATA ;DESCRIÇÃO ;VALOR";
    }
    void extratoRecusado()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        importarExtrato(conteudo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO"));
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 0);
        QVERIFY(!tela->BTIMPORTAR->isHidden());
        QVERIFY(tela->TABGERAL->currentIndex() != 2);
    }

    // A file chosen before the screen starts again is forgotten: the import step
    // offers "&Importar" only once a file is chosen again.
    void arquivoEsquecidoNoRecomeco()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("extrato.txt"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("25/01/2024;DEPOSITO;200,50\n");
        f.close();
        tela->BTCONCBCO->click();
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("IMPORTAR"));
        QVERIFY(tela->BTIMPORTAR->isHidden());
        tela->TXTARQUIVO->setText(caminho);
        QVERIFY(!tela->BTIMPORTAR->isHidden());

        auto *cancelar = tela->findChild<QPushButton *>(QStringLiteral("BTCANCELAR"));
        QVERIFY(cancelar && !cancelar->isHidden());
        cancelar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("IMPORTAR"));
        QVERIFY(tela->TXTARQUIVO->text().isEmpty());
        QVERIFY(tela->BTIMPORTAR->isHidden());

        // The step chosen again with a file typed: the file's choice, not the step,
        // offers "&Importar".
        tela->TXTARQUIVO->setText(caminho);
        QVERIFY(!tela->BTIMPORTAR->isHidden());
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("IMPORTAR"));
        QVERIFY(tela->BTIMPORTAR->isHidden());
        QVERIFY(!cancelar->isHidden());

        // Closed and opened again: the same.
        tela = std::make_unique<Tela>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
        tela->BTCONCBCO->click();
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("IMPORTAR"));
        QVERIFY(tela->TXTARQUIVO->text().isEmpty());
        QVERIFY(tela->BTIMPORTAR->isHidden());
    }

    // Thousands of lines that cannot be read: the box names the first of them and
    // counts the rest; the lines that could be read are imported.
    void extratoComMuitasLinhasRuins()
    {
        const QByteArray ruins = QByteArray("25/01/2024;TARIFA;abc\n").repeated(30000);
        importarExtrato(ruins + "25/01/2024;DEPOSITO;200,50");
        if (QTest::currentTestFailed())
            return;
        QStringList esperado{QStringLiteral("LINHAS DO EXTRATO QUE NÃO PUDERAM SER LIDAS:")};
        for (int i = 1; i <= 20; ++i)
            esperado << QStringLiteral("LINHA %1: VALOR INVALIDO (abc), ESPERAVA UM VALOR COMO 1.234,56 OU -1.234,56 "
                                       "(ATÉ 9.999.999.999.999,99)")
                            .arg(i);
        esperado << QStringLiteral("... E MAIS 29980 LINHAS, 30000 AO TODO");
        QVERIFY(Servicos::atual().mensagens.textos().contains(esperado.join(u'\n')));
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 1);
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 11), QStringLiteral("502"));
        QCOMPARE(tela->LBLTOTALDEPOSITO->text(), QStringLiteral("200,50"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 2);
    }

    // A binary file is no statement: the box names its lines and what it expected
    // and shows none of its bytes.
    void extratoBinarioSemBytesNaMensagem()
    {
        QByteArray binario;
        for (int i = 0; i < 600; ++i)
            binario += char((i * 167 + 91) % 256);
        importarExtrato(binario);
        if (QTest::currentTestFailed())
            return;
        const QString texto = Servicos::atual().mensagens.ultimoTexto();
        QVERIFY2(texto.startsWith(QStringLiteral("LINHAS DO EXTRATO QUE NÃO PUDERAM SER LIDAS:\nLINHA 1: A LINHA TEM "
                                                 "CARACTERES QUE NÃO SÃO TEXTO, ESPERAVA DATA ;DESCRIÇÃO ;VALOR")),
                 qPrintable(texto));
        for (const QChar c : texto)
            QVERIFY2(c == u'\n' || (c.isPrint() && c.unicode() < 0x80) || QStringLiteral("ÃÇÉÍÕ").contains(c),
                     qPrintable(QString::number(c.unicode(), 16)));
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 0);
    }

    // A withdrawal shows in "SAQUE" as the plain positive number: no thousands
    // separator, no trailing zero decimals; the total keeps its money form.
    void saqueNaFormaRegional_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<QString>("saque");
        QTest::addColumn<QString>("total");
        QTest::newRow("centavos") << QByteArray("-9,99") << QStringLiteral("9,99") << QStringLiteral("9,99");
        QTest::newRow("milhar") << QByteArray("-1.500,00") << QStringLiteral("1500") << QStringLiteral("1.500,00");
        QTest::newRow("um decimo") << QByteArray("-10,50") << QStringLiteral("10,5") << QStringLiteral("10,50");
    }

    void saqueNaFormaRegional()
    {
        QFETCH(QByteArray, valor);
        QFETCH(QString, saque);
        QFETCH(QString, total);
        importarExtrato("25/01/2024;PAGAMENTO;" + valor + "\r\n");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 1);
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 4), QString());
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 5), saque);
        QCOMPARE(tela->LBLTOTALSAQUE->text(), total);
    }

    // The statement's dates show whole in the reconciliation grid, and so do the
    // dates of the open titles a line leads to.
    void datasDoExtratoInteiras()
    {
        tela->show();
        importarExtrato("28/02/2024;DEPOSITO;200,50\r\n28/02/2024;PAGAMENTO;-9,99");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tela->GRIDIMPORTA->linhasDados(), 2);
        QCOMPARE(tela->GRIDIMPORTA->texto(1, 3), QStringLiteral("28/02/2024"));
        retratar(*tela, QStringLiteral("baixa_conciliar"));
        const QRegularExpression data(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
        int datas = 0;
        for (int c = 0; c < tela->GRIDIMPORTA->colunas(); ++c)
            if (data.match(tela->GRIDIMPORTA->texto(1, c)).hasMatch()) {
                ++datas;
                QVERIFY2(cabeInteiro(tela->GRIDIMPORTA, 1, c), qPrintable(tela->GRIDIMPORTA->texto(0, c)));
            }
        QCOMPARE(datas, 1);

        tela->GRIDIMPORTA_Click(2);
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        retratar(*tela, QStringLiteral("baixa_conciliar_titulos"));
        datas = 0;
        for (int c = 0; c < tela->GRIDDADOS->colunas(); ++c)
            if (tela->GRIDDADOS->colunaVisivel(c) && data.match(tela->GRIDDADOS->texto(1, c)).hasMatch()) {
                ++datas;
                QVERIFY2(cabeInteiro(tela->GRIDDADOS, 1, c), qPrintable(tela->GRIDDADOS->texto(0, c)));
            }
        QVERIFY(datas > 0);
    }

    // A right click offers the menu over the window's own surface only: not over
    // the tab set, the help line or a frame on it. Its one entry opens the reversal.
    void menuSoNaSuperficie_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<bool>("abre");
        QTest::newRow("tab set") << "TABGERAL" << false;
        QTest::newRow("help line") << "LBLAJUDA" << false;
        QTest::newRow("a frame's margin") << "*" << false;
        QTest::newRow("surface") << QString() << true;
    }
    void menuSoNaSuperficie()
    {
        QFETCH(QString, onde);
        QFETCH(bool, abre);
        tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(tela.get()));
        QWidget *sobre = tela.get();
        QPoint ponto = teste::pontoLivre(tela.get());
        if (!onde.isEmpty()) {
            // "*": the first frame shown whose lower left corner no control covers.
            sobre = onde == u"*" ? teste::quadroDeFundoLivre(tela.get()) : tela->findChild<QWidget *>(onde);
            QVERIFY(sobre && sobre->isVisible());
            ponto = QPoint(2, sobre->height() - 3);
            if (auto *abas = qobject_cast<QTabWidget *>(sobre)) {
                sobre = abas->tabBar();
                ponto = abas->tabBar()->tabRect(abas->currentIndex()).center();
            }
            QVERIFY(!sobre->childAt(ponto));
        }
        QVERIFY(ponto.x() >= 0);
        QCOMPARE(teste::abreMenu(sobre, ponto, tela->MNU_BAIXA), abre);
        const QList<QAction *> entradas = tela->MNU_BAIXA->actions();
        QCOMPARE(entradas.size(), 1);
        QCOMPARE(entradas.first()->text(), QStringLiteral("ESTORNAR PROCESSOS"));
        entradas.first()->trigger();
        QCOMPARE(tela->PRC.value_or(0), 34599);
    }

    void estornarPelaTela()
    {
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Pagar, 601, 90, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(Lado::Pagar, 90, {601}), sessao()).gravada);
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Pagar, 602, 91, "250,00", QDate(2024, 1, 25)), sessao()).ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(Lado::Pagar, 91, {602}), sessao()).gravada);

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
        tela->CHKESTORNO->setChecked(true);
        QVERIFY(!tela->BTESTORNAR->isHidden());

        // No reason: refused, nothing written.
        tela->BTESTORNAR->click();
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("Motivo do Estorno")));
        QCOMPARE(contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
        // The reason's list is the first control Tab reaches.
        QWidget *primeiro = tela->nextInFocusChain();
        while (primeiro != tela.get() && (!(primeiro->focusPolicy() & Qt::TabFocus) || primeiro->focusProxy()))
            primeiro = primeiro->nextInFocusChain();
        QCOMPARE(primeiro, static_cast<QWidget *>(tela->CMBJUSTIFICATIVA));

        escolherPrimeiro(tela->CMBJUSTIFICATIVA);
        tela->TXTJUSTIFICATIVA->setText(QStringLiteral("PAGA NA CONTA ERRADA"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        tela->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601")),
                 QStringLiteral("730"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE NR_DUPLICATA = 601")),
                 QStringLiteral("0"));
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(PSE, '/', CTRL, '/', NR_CTRL) FROM SIS_REG_ESTORNO")),
                 QStringLiteral("9831/NR DUPLICATA/601"));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Nothing clears the justification or the consent: the button waits for the consent anew.
        QCOMPARE(tela->TXTJUSTIFICATIVA->text(), QStringLiteral("PAGA NA CONTA ERRADA"));
        QVERIFY(tela->CHKESTORNO->isChecked());
        QVERIFY(tela->BTESTORNAR->isHidden());
        QCOMPARE(tela->BTESTORNAR->toolTip(), QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
        // The next title shown keeps the box ticked but not the button: only the box's
        // own click shows it, once cleared and ticked again.
        escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
        tela->TXTNUMERO->setText(QStringLiteral("602"));
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(tela->CHKESTORNO->isChecked());
        QVERIFY(tela->BTESTORNAR->isHidden());
        tela->CHKESTORNO->setChecked(false);
        QVERIFY(tela->BTESTORNAR->isHidden());
        tela->CHKESTORNO->setChecked(true);
        QVERIFY(!tela->BTESTORNAR->isHidden());
    }

    // A bill whose posting was deleted since is found by the number check but read
    // by nothing: the title shown before must not stand under its number, nor its
    // settlement be offered to the reversal of this one.
    void tituloSemLancamentoDepoisDeOutro()
    {
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Pagar, 601, 90, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(Lado::Pagar, 90, {601}), sessao()).gravada);
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Pagar, 602, 91, "250,00", QDate(2024, 1, 25)), sessao()).ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(Lado::Pagar, 91, {602}), sessao()).gravada);
        tela->MNU_ESTORNAR_Click();
        escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
        tela->TXTNUMERO->setText(QStringLiteral("601"));
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(!tela->LBLnBAIXA.isEmpty());
        QCOMPARE(tela->LBLvDUPLFAT->text(), QStringLiteral("150,00"));
        tela->botao(ui::Tela::Botao::BtCancelar)->click();
        rodar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_REG = 'X' WHERE NR_DESPESA = 6000"));
        escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
        tela->TXTNUMERO->setText(QStringLiteral("602"));
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela->LBLNR_DUPLICATA, QStringLiteral("602"));
        QVERIFY(tela->LBLnBAIXA.isEmpty());
        QVERIFY(tela->LBLNR_OPCX.isEmpty());
        for (QLabel *l : {tela->LBLNR_DUPLFAT, tela->LBLNR_DESPREC, tela->LBLDT_DESPREC, tela->LBLDT_EM, tela->LBLvOrig,
                          tela->LBLNR_PAR, tela->LBLvACRE, tela->LBLvDesc, tela->LBLDATAVENCTO, tela->LBLDOCUMENTO,
                          tela->LBLDT_PPGTO, tela->LBLvDUPLFAT, tela->LBLRAZAO_SOCIAL, tela->LBLFC_DT_HR_EM,
                          tela->LBLMBAIXA, tela->LBLNOMECTA_CORRENTE, tela->LBLAGENCIA, tela->LBLFANTASIABCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("__/__/____"));
        QVERIFY(tela->TXTCFMPAGO->text().isEmpty());
        QVERIFY(tela->CMBTIPO_BAIXA->currentText().isEmpty());
        QVERIFY(tela->CMBOPERACAO_FINANCEIRA->currentText().isEmpty());
        // The reversal finds no settlement of this bill, and the one shown before stays.
        tela->CHKESTORNO->setChecked(false);
        tela->CHKESTORNO->setChecked(true);
        escolherPrimeiro(tela->CMBJUSTIFICATIVA);
        tela->TXTJUSTIFICATIVA->setText(QStringLiteral("PAGA NA CONTA ERRADA"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        tela->BTESTORNAR->click();
        QCOMPARE(contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
        for (const char *nr : {"601", "602"})
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE NR_DUPLICATA = ?"),
                        {QString::fromLatin1(nr)}),
                     QStringLiteral("1"));
    }

    // A failure while the settlement is undone is logged under the undoing's own tag;
    // one of the register's writer under the writer's, one while the open status is
    // worked out under the status step's. A table, or one column of it, is taken away.
    void estornoQueFalhaComSuaEtiqueta_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("movimentos") << QStringLiteral("FIN_CONTA_MOVE") << QString() << QStringLiteral("Y-0454-00041")
                                    << QStringLiteral("ESTORNAR_FISCAL_ARQLF_RELNOTA");
        QTest::newRow("registro") << QStringLiteral("SIS_REG_ESTORNO") << QString() << QStringLiteral("Y-0454-00042")
                                  << QStringLiteral("GRAVAR_REG_ESTORNO");
        QTest::newRow("status") << QStringLiteral("fin_dcc_protesto") << QStringLiteral("SIT_REG")
                                << QStringLiteral("F-0050-00008") << QStringLiteral("ATUALIZAR_STATUS_ARVENTIS");
    }
    void estornoQueFalhaComSuaEtiqueta()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Pagar, 601, 90, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(Lado::Pagar, 90, {601}), sessao()).gravada);
        tela->MNU_ESTORNAR_Click();
        escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
        tela->TXTNUMERO->setText(QStringLiteral("601"));
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
        tela->CHKESTORNO->setChecked(true);
        escolherPrimeiro(tela->CMBJUSTIFICATIVA);
        tela->TXTJUSTIFICATIVA->setText(QStringLiteral("PAGA NA CONTA ERRADA"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        limparRegistroErros();
        // The ended application is forgotten whatever the checks below find.
        struct Esquecer {
            ~Esquecer() { Servicos::atual().limpar(); }
        } esquecer;
        const QString fora = coluna.isEmpty()
            ? QStringLiteral("RENAME TABLE %1 TO tst_tabela_fora").arg(tabela)
            : QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO tst_coluna_fora").arg(tabela, coluna);
        const QString volta = coluna.isEmpty()
            ? QStringLiteral("RENAME TABLE tst_tabela_fora TO %1").arg(tabela)
            : QStringLiteral("ALTER TABLE %1 RENAME COLUMN tst_coluna_fora TO %2").arg(tabela, coluna);
        rodar(fora);
        tela->BTESTORNAR->click();
        rodar(volta);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // Nothing of the reversal stays: the bill is still settled, no register row.
        QVERIFY(um(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601")) != u"730");
        QCOMPARE(contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
    }

    // Fine, interest, other values and discount: each box under its own caption.
    void ajusteComCadaLegendaSobreSuaCaixa()
    {
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        if (QTest::currentTestFailed())
            return;
        tela->CHKAJUSTE->setChecked(true);
        QCoreApplication::processEvents();
        QVERIFY(tela->FRAAJUSTE->isVisible());
        retratar(*tela, QStringLiteral("baixa_ajuste"));
        const std::pair<const char *, QLineEdit *> caixas[] = {{"VL JUROS", tela->TXTvJuros},
                                                               {"VL MULTA", tela->TXTvMulta},
                                                               {"VlL OUTROS", tela->TXTvOutros},
                                                               {"VL DESCONTO", tela->TXTvDesc}};
        for (const auto &[texto, caixa] : caixas) {
            QLabel *l = legenda(tela->FRAAJUSTE, QString::fromUtf8(texto));
            QVERIFY2(l && l->isVisible(), texto);
            QCOMPARE(l->geometry().left(), caixa->geometry().left());
            QVERIFY2(l->geometry().bottom() < caixa->geometry().top(), texto);
            QVERIFY2(l->width() >= l->sizeHint().width(), texto);
        }
    }

    // The title's heading: each caption over its own value, on either side.
    void cabecalhoDoTituloSobreSeusValores_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("numero");
        // "EMISSÃO" takes the list's empty order column; the title's issue date stands under the posting's date.
        QTest::addColumn<QStringList>("legendas"); // "EMISSÃO", posting, title, date, original value
        QTest::addColumn<QStringList>("valores");
        QTest::newRow("fatura") << false << QStringLiteral("000000502")
                                << QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("NR RECEITA"),
                                               QStringLiteral("NR FATURA"), QStringLiteral("DATA RECEITA"),
                                               QStringLiteral("VALOR ORIGINAL")}
                                << QStringList{QString(), QStringLiteral("5000"), QStringLiteral("000000502"),
                                               QStringLiteral("05/01/2024")};
        QTest::newRow("duplicata") << true << QStringLiteral("000000601")
                                   << QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("NR DESPESA"),
                                                  QStringLiteral("NR DUPLICATA"), QStringLiteral("DATA DESPESA"),
                                                  QStringLiteral("VALOR ORIGINAL")}
                                   << QStringList{QString(), QStringLiteral("6000"), QStringLiteral("000000601"),
                                                  QStringLiteral("05/01/2024")};
    }

    void cabecalhoDoTituloSobreSeusValores()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, numero);
        QFETCH(QStringList, legendas);
        QFETCH(QStringList, valores);
        abrirDetalhe(pagar ? tela->BTBAIXAR_DUPLICATA : tela->BTBAIXAR_FATURA, numero);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        retratar(*tela, QStringLiteral("baixa_detalhe_") + QString::fromLatin1(QTest::currentDataTag()));
        QLabel *const campos[] = {tela->LBLDT_EM, tela->LBLNR_DESPREC, tela->LBLNR_DUPLFAT, tela->LBLDT_DESPREC,
                                  tela->LBLvOrig};
        for (int i = 0; i < valores.size(); ++i)
            QCOMPARE(campos[i]->text(), valores.at(i));
        for (int i = 0; i < legendas.size(); ++i) {
            QLabel *l = legenda(tela->FRADUPLIFAT, legendas.at(i));
            QVERIFY2(l && l->isVisible(), qPrintable(legendas.at(i)));
            // Over its value: the same left edge, just above it, shown whole.
            QCOMPARE(l->geometry().left(), campos[i]->geometry().left());
            QVERIFY2(l->geometry().bottom() < campos[i]->geometry().top(), qPrintable(legendas.at(i)));
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(legendas.at(i)));
        }
    }

    // The clicked title's planned payment date, under its caption, on either side.
    void dataPrevistaDoTitulo_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("numero");
        QTest::newRow("fatura") << false << QStringLiteral("000000502");
        QTest::newRow("duplicata") << true << QStringLiteral("000000602");
    }

    void dataPrevistaDoTitulo()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, numero);
        rodar(pagar ? QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET DT_PPGTO = '2024-01-29' WHERE NR_DUPLICATA = 602")
                    : QStringLiteral("UPDATE FIN_RECEITA_FATURA SET DT_PPGTO = '2024-01-29' WHERE NR_FATURA = 502"));
        abrirDetalhe(pagar ? tela->BTBAIXAR_DUPLICATA : tela->BTBAIXAR_FATURA, numero);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        QCOMPARE(tela->LBLDT_PPGTO->text(), QStringLiteral("29/01/2024"));
        QCOMPARE(tela->LBLDATAVENCTO->text(), QStringLiteral("25/01/2024"));
        QLabel *l = legenda(tela->FRADUPLIFAT, QStringLiteral("DATA PPGTO"));
        QVERIFY(l && l->isVisible() && tela->LBLDT_PPGTO->isVisible());
        QCOMPARE(l->geometry().left(), tela->LBLDT_PPGTO->geometry().left());
        QVERIFY(l->geometry().bottom() < tela->LBLDT_PPGTO->geometry().top());
    }

    // Help opens the help window over the screen, as the posting screen's does,
    // handing it nothing of the screen: it gets the last title handed over.
    void ajudaAbreAJanelaDeAjuda()
    {
        QStringList pedidos;
        QWidget *sobre = nullptr;
        ui::definirAbridorAjuda([&pedidos, &sobre](const db::Sessao &, const QString &titulo, QWidget *pai) {
            pedidos << titulo;
            sobre = pai;
        });
        tela = std::make_unique<Tela>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
        QPushButton *ajuda = tela->botao(ui::Tela::Botao::BTAJUDA);
        QVERIFY(ajuda->isEnabled());
        ui::TituloEntregue::registrar(QStringLiteral("CONTAS A PAGAR"));
        ajuda->click();
        ui::definirAbridorAjuda({});
        QCOMPARE(pedidos, QStringList{QStringLiteral("CONTAS A PAGAR")});
        QCOMPARE(sobre, tela.get());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // A settled title looked up by its number for its reversal: the heading captions
    // of its own side over its values, as over a row clicked in the list.
    void consultaPeloNumeroComCabecalho_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("passo");
        // Under "EMISSÃO" the day the settlement was made; the posting's date under its own caption.
        QTest::addColumn<QStringList>("legendas"); // "EMISSÃO", posting, title, date, original value
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("status");
        QTest::newRow("duplicata") << true << QStringLiteral("ESTORNAR BAIXA DA DUPLICATA")
                                   << QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("NR DESPESA"),
                                                  QStringLiteral("NR DUPLICATA"), QStringLiteral("DATA DESPESA"),
                                                  QStringLiteral("VALOR ORIGINAL")}
                                   << QStringList{QStringLiteral("22/01/2024"), QStringLiteral("6000"),
                                                  QStringLiteral("601"), QStringLiteral("05/01/2024")}
                                   << QStringLiteral("DUPLICATA BAIXADA");
        QTest::newRow("fatura") << false << QStringLiteral("ESTORNAR BAIXA DA FATURA")
                                << QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("NR RECEITA"),
                                               QStringLiteral("NR FATURA"), QStringLiteral("DATA RECEITA"),
                                               QStringLiteral("VALOR ORIGINAL")}
                                << QStringList{QStringLiteral("22/01/2024"), QStringLiteral("5000"),
                                               QStringLiteral("501"), QStringLiteral("05/01/2024")}
                                << QStringLiteral("FATURA RECEBIDA NO VENCIMENTO");
    }

    void consultaPeloNumeroComCabecalho()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, passo);
        QFETCH(QStringList, legendas);
        QFETCH(QStringList, valores);
        QFETCH(QString, status);
        const Lado lado = pagar ? Lado::Pagar : Lado::Receber;
        const qint32 nr = valores.at(2).toInt();
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(
                    marcacao(lado, nr, 90, pagar ? "150,00" : "100,00", QDate(2024, 1, 20)), sessao())
                    .ok);
        QVERIFY(arv::lancamentos::baixa::concluirBaixa(conclusao(lado, 90, {nr}), sessao()).gravada);

        tela->show();
        tela->MNU_ESTORNAR_Click();
        escolher(tela->CMBSEL, passo);
        tela->TXTNUMERO->setText(valores.at(2));
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 3);
        QCoreApplication::processEvents();
        retratar(*tela, QStringLiteral("baixa_consulta_") + QString::fromLatin1(QTest::currentDataTag()));
        QLabel *const campos[] = {tela->LBLDT_EM, tela->LBLNR_DESPREC, tela->LBLNR_DUPLFAT, tela->LBLDT_DESPREC,
                                  tela->LBLvOrig};
        for (int i = 0; i < valores.size(); ++i)
            QCOMPARE(campos[i]->text(), valores.at(i));
        // The status the settlement gave, in its words.
        QCOMPARE(um(pagar ? QStringLiteral("SELECT Z.STATUS FROM FIN_DESPESA_DUPLICATA D JOIN ztr_status Z "
                                           "ON Z.SPS = D.SPS WHERE D.NR_DUPLICATA = ?")
                          : QStringLiteral("SELECT Z.STATUS FROM FIN_RECEITA_FATURA F JOIN ztr_status Z "
                                           "ON Z.SPS = F.SPS WHERE F.NR_FATURA = ?"),
                    {nr}),
                 status);
        QCOMPARE(tela->LBLDT_PPGTO->text(), QStringLiteral("20/01/2024"));
        for (int i = 0; i < legendas.size(); ++i) {
            QLabel *l = legenda(tela->FRADUPLIFAT, legendas.at(i));
            QVERIFY2(l && l->isVisible(), qPrintable(legendas.at(i)));
            QCOMPARE(l->geometry().left(), campos[i]->geometry().left());
            QVERIFY2(l->geometry().bottom() < campos[i]->geometry().top(), qPrintable(legendas.at(i)));
        }
    }

    // The search's captions stand beside their lists, not across the frame from them.
    // One of the paid and pending boxes stays checked: the one cleared last comes back with the message.
    void umaSituacaoSempreMarcada()
    {
        tela->show();
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        QVERIFY(tela->CHKPENDENTE->isChecked());
        QVERIFY(!tela->CHKPAGO->isChecked());
        Servicos::atual().mensagens.limpar();
        tela->CHKPENDENTE->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta "
                                            "Opção Ative a Opção Pagas")});
        QVERIFY(tela->CHKPENDENTE->isChecked());
        Servicos::atual().mensagens.limpar();
        tela->CHKPAGO->click();
        tela->CHKPENDENTE->click();
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        tela->CHKPAGO->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta "
                                            "Opção Ative a Opção A Pagar ")});
        QVERIFY(tela->CHKPAGO->isChecked());
        QVERIFY(!tela->CHKPENDENTE->isChecked());
    }

    // The order list opens with the number of the side's titles only when the side
    // is known as the search is laid out; the control page and the reversal look-up
    // know no side until something sets it.
    void ordemPeloNumeroSoComLado_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QStringList>("itens");
        const QStringList comuns{QStringLiteral("Razão Social"), QStringLiteral("Nr da NF Fatura"),
                                 QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto")};
        QTest::newRow("controle") << QString() << QStringLiteral("PESQUISAR TITULOS EM ABERTO") << comuns;
        QTest::newRow("estorno") << QStringLiteral("ESTORNAR") << QStringLiteral("ESTORNAR BAIXA DA DUPLICATA")
                                 << comuns;
        QTest::newRow("boleto") << QStringLiteral("BAIXAR BOLETO") << QString()
                                << QStringList{QStringLiteral("Nr Duplicata")} + comuns;
    }

    void ordemPeloNumeroSoComLado()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, passo);
        QFETCH(QStringList, itens);
        QVERIFY(tela->LBLTIPO.isEmpty());
        if (!contexto.isEmpty())
            tela->abrirProcesso(contexto);
        if (!passo.isEmpty())
            escolher(tela->CMBSEL, passo);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QStringList lidos;
        for (int i = 0; i < tela->CMBORDENAR->count(); ++i)
            lidos << tela->CMBORDENAR->itemText(i);
        QCOMPARE(lidos, itens);
        QCOMPARE(tela->CMBORDENAR->currentText(), QStringLiteral("Data de Vencto"));
    }

    // The bank-slip batch picks its step as the user's choice would: the step's
    // text in the list, or the lookup's "SEM PSE" (step 0) when it is not documented.
    void boletoEscolheSeuPasso_data()
    {
        QTest::addColumn<bool>("documentado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("pse");
        QTest::newRow("documentado") << true << QStringLiteral("PAGAMENTO DE VARIOS BOLETOS") << 4260;
        QTest::newRow("sem passo") << false << QStringLiteral("SEM PSE") << 0;
    }
    void boletoEscolheSeuPasso()
    {
        QFETCH(bool, documentado);
        QFETCH(QString, texto);
        QFETCH(int, pse);
        auto &b = teste::BancoTeste::atual();
        const auto restaurar = qScopeGuard([&b] {
            b.executarScript(QStringLiteral("arventis_doc"),
                             QStringLiteral("UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PSE = 4260"));
        });
        if (!documentado)
            b.executarScript(QStringLiteral("arventis_doc"),
                             QStringLiteral("UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 4260"));
        tela->abrirProcesso(QStringLiteral("BAIXAR BOLETO"));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(tela->CMBSEL->currentText(), texto);
        QCOMPARE(tela->PSE.value_or(-1), pse);
    }

    void pesquisaComLegendasAoLadoDasListas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lista");
        QTest::newRow("filtro") << QStringLiteral("Filtrar Por Data") << QStringLiteral("CMBFILTRO");
        QTest::newRow("opcoes") << QStringLiteral("Opcoes de Filtro ") << QStringLiteral("CMBDATA");
        QTest::newRow("grid") << QStringLiteral("Grid") << QStringLiteral("CMBGRID");
    }

    void pesquisaComLegendasAoLadoDasListas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, lista);
        tela->show();
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        QCOMPARE(tela->TABGERAL->currentIndex(), 6);
        escolher(tela->CMBDATA, QStringLiteral("PERIODO"));
        QCoreApplication::processEvents();
        retratar(*tela, QStringLiteral("baixa_pesquisa"));
        auto *c = tela->findChild<QComboBox *>(lista);
        QLabel *l = legenda(tela->FRAPESQUISA, texto);
        QVERIFY(c && c->isVisible());
        QVERIFY(l && l->isVisible());
        const QRect rl(l->mapTo(tela.get(), QPoint(0, 0)), l->size());
        const QRect rc(c->mapTo(tela.get(), QPoint(0, 0)), c->size());
        // On the combo's line, its text ending just before the combo.
        QVERIFY(rl.top() < rc.bottom() && rc.top() < rl.bottom());
        const int fimTexto = l->alignment() & Qt::AlignRight
            ? rl.right()
            : rl.left() + l->contentsMargins().left() + l->fontMetrics().horizontalAdvance(texto);
        QVERIFY2(fimTexto < rc.left() && rc.left() - fimTexto <= 20,
                 qPrintable(QStringLiteral("%1 .. %2").arg(fimTexto).arg(rc.left())));
    }

    // The link to the server breaks at each command of the conclusion in turn
    // (the save and the screen's refresh after it), before the server gets it or
    // after it ran it, as when the node behind the proxy dies: the user is told
    // nothing and the title is settled, or is told, first, what became of the
    // save, and the books agree; never a bare driver error, never a stored
    // settlement told not saved.
    void ligacaoCaiEmCadaPassoDaConclusao_data()
    {
        QTest::addColumn<ReleCortavel::Corte>("corte");
        QTest::newRow("the node dies before the command") << ReleCortavel::Corte::NoComandoAntes;
        QTest::newRow("the node dies after the command") << ReleCortavel::Corte::NoComandoDepois;
    }
    void ligacaoCaiEmCadaPassoDaConclusao()
    {
        QFETCH(ReleCortavel::Corte, corte);
        ReleCortavel rele(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        QTemporaryDir pasta;
        QString motivo;
        QVERIFY2(rele.escreverAjustes(pasta.path(), QStringLiteral("3"), &motivo), qPrintable(motivo));
        const QByteArray home = qgetenv("ARVENTIS_HOME");
        const QString guardado = QStringLiteral("a gravação foi concluída");
        // The conclusion of invoice 502 marked on the screen, through the relay;
        // what the user was told, and whether the books hold the settlement.
        const auto concluir = [&](int cortarEm, QStringList *ditos, bool *baixada) {
            limparBaixa();
            carregarTitulos();
            tela = std::make_unique<Tela>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
            tela->INICIAR_TELA();
            abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
            tela->BTMARCAR->click();
            QCOMPARE(tela->mQTDE_RECEITA, 1);
            Servicos::atual().limpar();
            qputenv("ARVENTIS_HOME", QFile::encodeName(pasta.path()));
            db::esvaziarConexoesGuardadas();
            if (cortarEm > 0)
                rele.armarNoComando(corte, cortarEm);
            else
                rele.armar(ReleCortavel::Corte::Nenhum);
            tela->BtConcluir->click();
            db::esvaziarConexoesGuardadas();
            qputenv("ARVENTIS_HOME", home);
            *ditos = Servicos::atual().mensagens.textos();
            *baixada = um(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura_baixa WHERE NR_FATURA = 502")) == u"1";
        };
        QStringList ditos;
        bool baixada = false;
        concluir(0, &ditos, &baixada);
        QVERIFY(baixada);
        QVERIFY2(ditos.isEmpty(), qPrintable(ditos.join(u'\n')));
        const int comandos = rele.comandos();
        QStringList erradas;
        int contados = 0;
        for (int n = 1; n <= comandos; ++n) {
            concluir(n, &ditos, &baixada);
            const QString primeiro = ditos.value(0);
            bool certo;
            if (ditos.isEmpty())
                certo = baixada && !Servicos::atual().encerramento.encerrada();
            else if (primeiro.startsWith(guardado))
                certo = baixada;
            else if (primeiro.startsWith(db::GravacaoNaoFeita::texto())
                     || primeiro.startsWith(QStringLiteral("a ligação com o servidor caiu e nada")))
                certo = !baixada;
            else
                certo = primeiro.startsWith(db::DesfechoDesconhecido::texto());
            contados += ditos.isEmpty() ? 0 : 1;
            if (!certo)
                erradas << QStringLiteral("command %1 of %2 (%3): %4")
                               .arg(n)
                               .arg(comandos)
                               .arg(baixada ? QStringLiteral("settled") : QStringLiteral("not settled"),
                                    ditos.join(QStringLiteral(" | ")));
        }
        qInfo("%d commands cut in turn, %d told a broken link", comandos, contados);
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(u'\n')));
    }

private:
    // The settlement of invoices or of bills on the account, its open titles listed and this one
    // shown in the detail.
    void abrirDetalhe(QPushButton *processo, const QString &numero)
    {
        tela->show();
        processo->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, numero));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
        QCOMPARE(tela->TABGERAL->currentIndex(), 3);
    }

    // The bank reconciliation with a statement of this text, chosen in the file
    // dialog and imported.
    void importarExtrato(const QByteArray &conteudo, bool pelaPaginaDeControle = false)
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("extrato.txt"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();

        if (pelaPaginaDeControle) {
            QCOMPARE(tela->PRC.value_or(0), 34501);
            escolher(tela->CMBSEL, QStringLiteral("IMPORTAR EXTRATO BANCARIO"));
        } else {
            tela->BTCONCBCO->click();
            QCOMPARE(tela->PRC.value_or(0), 34504);
            escolherPrimeiro(tela->CMBSEL);
        }
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("IMPORTAR"));
        // The file frame keeps the caption the suite's file pickers share.
        QCOMPARE(tela->FRAARQUIVO->title(), QStringLiteral("ARQUIVO DA NFe P/EMITIR"));
        tela->BTIMPORTAR_Click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !"));
        // A warning box under "ATENÇÃO".
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        // The file is chosen in the file dialog, as a user does.
        Servicos::atual().navegador.aoAbrir([caminho](QDialog *d) {
            auto *escolha = qobject_cast<QFileDialog *>(d);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(caminho);
            static_cast<QDialog *>(escolha)->accept();
            return int(QDialog::Accepted);
        });
        tela->BTARQUIVO->click();
        QCOMPARE(tela->TXTARQUIVO->text(), caminho);
        // Another file type forgets the file; "&Importar" stays and refuses until one
        // is chosen again.
        escolher(tela->CMBTIPODEARQUIVO, QStringLiteral("*.XLS"));
        QVERIFY(tela->TXTARQUIVO->text().isEmpty());
        QVERIFY(!tela->BTIMPORTAR->isHidden());
        Servicos::atual().mensagens.limpar();
        tela->BTIMPORTAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !"));
        escolher(tela->CMBTIPODEARQUIVO, QStringLiteral("*.TXT"));
        tela->TXTARQUIVO->setText(caminho);
        tela->BTIMPORTAR->click();
    }

    std::unique_ptr<Tela> tela;
};

ARV_TEST_MAIN(tst_FinanceiroFrmbaixaConciliabancaria)

#include "tst_financeiro_frmbaixa_conciliabancaria.moc"
