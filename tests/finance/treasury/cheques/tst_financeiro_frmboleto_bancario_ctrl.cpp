// The bank-slip control: its kinds, "Consultar", and the list of sheets it shows
// (every account, narrowed by a sheet number); nothing it does writes.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;

namespace {

void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

std::unique_ptr<FINANCEIRO_FRMBOLETO_BANCARIO_CTRL> abrir()
{
    db::Sessao s;
    s.CUS = 1;
    auto t = std::make_unique<FINANCEIRO_FRMBOLETO_BANCARIO_CTRL>(s, QStringLiteral("CONTROLE BOLETO"));
    t->iniciar();
    t->show();
    return t;
}

QString totalLinhas()
{
    return teste::valor(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA), '|', "
                                       "(SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO))"));
}

} // namespace

class tst_FinanceiroFrmboletoBancarioCtrl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        rodar(QStringLiteral(
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES (1, '12345', '6', 1, 785, 'E');"
            "INSERT INTO FIN_OPFI_CHQ_CTA_CADASTRO (CTACHQ, CC_CHQ, IDcCHQ, SIT_REG) VALUES (5, '12345-6', 1, 'E');"
            "INSERT INTO FIN_CONTA_CTACC_BANCARIA_CHQ (cCTA, CTACHQ, SIT_REG) VALUES (1, 5, 'E');"
            "INSERT INTO FIN_OPFI_CHQ_CTA (CTACHQ, NR_CHQ, SPS, SIT_REG) VALUES "
            "(5, '000000101', 742, 'E'), (5, '000000102', 748, 'E'), (5, '000000103', 742, 'X'), "
            "(6, '000000900', 9797, 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
            "(100, 'MERCADO BOA VISTA LTDA', 1, 1, 'E');"));
    }

    void init() { servicos().limpar(); }

    void tiposEConsultar()
    {
        auto t = abrir();
        QCOMPARE(t->PRC, std::optional<qint32>(34904));
        QCOMPARE(t->windowTitle(), QStringLiteral("Controle de Boleto"));
        for (QPushButton *b : {t->BTCONSULTAR, t->BTSAIR, t->BTCHQ_RECEBIDO, t->BTCHQ_EMITIDO})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        QVERIFY(!t->BtSalvar->isVisible());
        QVERIFY(t->FRADADOS->isVisible());

        t->BTCHQ_RECEBIDO->click();
        QCOMPARE(t->PRC, std::optional<qint32>(35112));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CONTROLE DE BOLETO-RECEBIDO"));
        // The issued kind leaves the heading as it was.
        t->BTCHQ_EMITIDO->click();
        QCOMPARE(t->PRC, std::optional<qint32>(35006));
        QCOMPARE(t->windowTitle(), QStringLiteral("Controle de Boleto-Emitido"));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CONTROLE DE BOLETO-RECEBIDO"));

        // "Consultar" where the kind's process has no step "CONSULTA": the search without its frame.
        t->BTCONSULTAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->PSE, std::optional<qint32>(0));
        QVERIFY(!t->FRAPESQUISA->isVisible());
        // No party narrows the slip list: the party is not offered, the search is.
        QVERIFY(!t->PAINEL->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // "Consultar" runs the action list's own procedure: a failed step look-up is
    // recorded under that procedure's tag and name, not the button's.
    // One row across the top, over the action frame, of square buttons.
    void botoesNoAlto()
    {
        auto t = abrir();
        QCOMPARE(teste::foraDaLinhaDoAlto(*t,
                                          {t->BTCHQ_RECEBIDO, t->BTCHQ_EMITIDO, t->BTCONSULTAR, t->BTCANCELAR,
                                           t->BtSalvar, t->BTPESQUISAR, t->BtImp, t->BTAJUDA, t->BTSAIR},
                                          *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000)),
                 QString());
    }

    void consultarFalhaNoPassoDaLista()
    {
        auto t = abrir();
        auto &b = teste::BancoTeste::atual();
        b.executarScript(QStringLiteral("arventis_doc"),
                         QStringLiteral("RENAME TABLE arventis_doc_pse_processo TO tst_pse_fora"));
        teste::limparRegistroErros();
        t->BTCONSULTAR->click();
        b.executarScript(QStringLiteral("arventis_doc"),
                         QStringLiteral("RENAME TABLE tst_pse_fora TO arventis_doc_pse_processo"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0514-00009"), QStringLiteral("CMBSEL_Click")}));
    }

    // The party type and the party are picked from their lists, never typed.
    void parteNaoSeDigita()
    {
        auto t = abrir();
        t->BTCONSULTAR->click();
        QComboBox *tipo = t->PAINEL->CMBTIPORAZAO;
        tipo->setFocus();
        QTest::keyClicks(tipo, QStringLiteral("C"));
        QCOMPARE(tipo->currentIndex(), -1);
        QTest::keyClick(tipo, Qt::Key_Down);
        QCOMPARE(tipo->currentText(), QStringLiteral("CLIENTE"));
        QComboBox *nome = t->PAINEL->CMBRAZAOSOCIAL;
        nome->setFocus();
        QTest::keyClicks(nome, QStringLiteral("M"));
        QCOMPARE(nome->currentIndex(), -1);
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
    }

    void listaAsFolhas()
    {
        auto t = abrir();
        t->BTCONSULTAR->click();
        QCOMPARE(t->PSE, std::optional<qint32>(4096));
        QVERIFY(t->FRAPESQUISA->isVisible());
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NR BOLETO"));
        // No date narrows the list: the date kind and its boxes are not offered.
        for (QWidget *w : std::initializer_list<QWidget *>{t->CMBDATA, t->LBLMDATA, t->MSKDATA, t->LBLINICIO,
                                                          t->MSKDATAINICIO, t->LBLFIM, t->MSKDATAFIM})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!t->PAINEL->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDBOLETO->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->GRIDBOLETO->colunas(), 10);
        QCOMPARE(t->GRIDBOLETO->texto(0, 8), QStringLiteral("RECEITA"));
        QCOMPARE(t->GRIDBOLETO->texto(0, 9), QStringLiteral("TRANSFCC"));
        QCOMPARE(t->GRIDBOLETO->linhasDados(), 3);
        QCOMPARE(t->GRIDBOLETO->textosLinha(1),
                 (QStringList{"000000101", "12345", "", "", "", "", "", "", "", "CHEQUE LIBERADO"}));
        // A sheet without an account link, with a status code without a text.
        QCOMPARE(t->GRIDBOLETO->textosLinha(3).mid(0, 2), (QStringList{"000000900", ""}));
        QCOMPARE(t->GRIDBOLETO->texto(3, 9), QStringLiteral("0"));
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLITG->text(), QStringLiteral("3"));
        QCOMPARE(totalLinhas(), QStringLiteral("4|1"));
    }

    // A load in a mode other than the start and the search keeps the columns the
    // grid has: "TRANSFCC" over column 8, the status under column 9 without a heading.
    void listaEmOutroModoMantemColunas()
    {
        auto t = abrir();
        t->BTCONSULTAR->click();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDBOLETO->colunas(), 10);
        t->LBLPROCESSO = QStringLiteral("INCLUIR");
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDBOLETO->colunas(), 10);
        QCOMPARE(t->GRIDBOLETO->texto(0, 8), QStringLiteral("TRANSFCC"));
        QCOMPARE(t->GRIDBOLETO->texto(0, 9), QString());
        QCOMPARE(t->GRIDBOLETO->texto(1, 9), QStringLiteral("CHEQUE LIBERADO"));
    }

    void porNumeroEVazia()
    {
        auto t = abrir();
        t->BTCONSULTAR->click();
        QTest::keyClicks(t->TXTNRBOLETO, QStringLiteral("102"));
        QTest::keyClick(t->TXTNRBOLETO, Qt::Key_Return);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDBOLETO->linhasDados(), 1);
        QCOMPARE(t->GRIDBOLETO->texto(1, 9), QStringLiteral("CHEQUE SUSTADO"));

        // Ordering reloads the same rows.
        teste::escolher(t->CMBORDENAR, QStringLiteral("NOME"));
        QCOMPARE(t->GRIDBOLETO->linhasDados(), 1);

        QCOMPARE(t->LBLITG->text(), QStringLiteral("1"));
        QVERIFY(t->FRATOTAL->isVisible());

        t->TXTNRBOLETO->setText(QStringLiteral("103")); // a deleted sheet
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Não ocorreu Seleção de Dados !"));
        QCOMPARE(t->GRIDBOLETO->linhasDados(), 0);
        QVERIFY(t->GRIDBOLETO->isVisible());
        // None of the earlier search's figures beside the empty list.
        QVERIFY(!t->FRATOTAL->isVisible());
        QCOMPARE(t->LBLITG->text(), QString());
        QCOMPARE(t->LBLDEBITO->text(), QString());
    }

    // Text pasted into the number box that reads as no number lists no sheet.
    void numeroColadoSemNumero()
    {
        auto t = abrir();
        t->BTCONSULTAR->click();
        t->TXTNRBOLETO->insert(QStringLiteral("10x2"));
        QTest::keyClick(t->TXTNRBOLETO, Qt::Key_Return);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Não ocorreu Seleção de Dados !"));
        QCOMPARE(t->GRIDBOLETO->linhasDados(), 0);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmboletoBancarioCtrl)
#include "tst_financeiro_frmboleto_bancario_ctrl.moc"
