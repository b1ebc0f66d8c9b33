/*
 * Drives the freight expense screen as its openers and users do, and checks what it shows, asks,
 * refuses and stores. A test opens the screen with a title, a mode and optionally an expense
 * number or a bill list, then sets widgets, runs the screen's check and reads the recorded
 * messages and public fields. Message boxes go to a recording service, where answers can be queued
 * beforehand. The expenses loaded once at the start are shared by the tests, so a test that adds
 * rows takes them away again.
 */
#include "purchasing/freight/financeiro_frmtransporte_ctrle_despesa.h"
#include "purchasing/freight/transporte_despesa_dados.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/freight/transporte_despesa_dados.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QScopeGuard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::compras;
using arv::teste::escolher;
using teste::Servicos;
using Resposta = ui::Mensagens::Resposta;
using namespace Qt::StringLiterals;

namespace {

using Tela = FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA;

// Takes a whole script, so several statements may go in one call.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Keeps the list order, so comparing the result checks the sorting as well as the contents.
QStringList itens(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

Servicos &servicos()
{
    return Servicos::atual();
}

} // namespace

class tst_FinanceiroFrmTransporteCtrleDespesa : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // Owns the open screen; at most one exists at a time, because abrirCom and cleanup reset it.
    std::unique_ptr<Tela> aberta_;

    // As the suite's openers do: their title, the mode, INICIAR_TELA.
    Tela *abrir(const QString &titulo, const QString &modo = QString())
    {
        // No expense number, no bill row, and 1 as the list row to use.
        return abrirCom({titulo, modo, std::nullopt, {}, 1});
    }

    Tela *abrirCom(const AberturaTransporte &abertura)
    {
        // The old screen goes first, so whatever it reports while being destroyed is wiped with
        // the rest and can't be mistaken for output of the new one.
        aberta_.reset();
        servicos().limpar();
        abrirFinanceiroFrmTransporteCtrleDespesa(sessao_, u"REAL"_s, abertura, nullptr);
        // Gives null when the last window opened is not this screen, so a test should check the
        // pointer before using it.
        auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
        // With the attribute on, Qt would delete the screen on close and aberta_ would delete it a
        // second time.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        aberta_.reset(t);
        return t;
    }

    // "Salvar" as the user presses it; the first message it showed.
    QString consistir(Tela *t)
    {
        // Earlier messages are dropped first, so the text returned comes from this run of the
        // check; an empty string means it showed nothing.
        servicos().mensagens.limpar();
        t->consistir();
        return servicos().mensagens.vistas().empty() ? QString() : servicos().mensagens.vistas().front().texto;
    }

private Q_SLOTS:
    // A list text shared by a deleted row and a live one gives the live row's code.
    void tipoDespesaPorTextoVivoPrimeiro()
    {
        // The deleted row has the lower code and is inserted first, so a lookup that ignores
        // SIT_REG would be likely to answer 901.
        executar(u"INSERT INTO fin_despesa_idtipo (IDtDESPESA, TIPO_DESPESA, DESPESA, SIT_REG) VALUES "
                 "(901, 'TIPO REPETIDO', 'TIPO REPETIDO', 'X'), (902, 'TIPO REPETIDO', 'TIPO REPETIDO', 'E')"_s);
        // A failed QCOMPARE returns from the function at once; the guard still removes the rows,
        // which a plain statement at the end would not.
        const auto apagar =
            qScopeGuard([] { executar(u"DELETE FROM fin_despesa_idtipo WHERE IDtDESPESA IN (901, 902)"_s); });
        QCOMPARE(transporte::tipoDespesa(u"TIPO REPETIDO"_s), 902);
    }

    void initTestCase()
    {
        // The user name and the date are fixed here because lancarDespesa expects them on the
        // screen, as in "DEMO-10/03/2026-".
        sessao_.CUS = 7;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.data = QDate(2026, 3, 10);
        // Expense 501 is open and complete, 502 is paid (SIT_DUPLI 'F'), and 503 carries the codes
        // 77 and 99, neither of which has a name in the finztr tables. Code 77 exists in the other
        // catalogue, so reading the wrong one would wrongly find a name. Bills 801, 802 and 803
        // lead to these expenses in that order. Currency 90 has no INDICE, for the currency check
        // in validacao. Changing a value here changes what many tests below expect.
        executar(u"INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, NOME_MOEDA, SIGLA, INDICE, SIT_REG) VALUES "
                 "(90, 'MOEDA SEM INDICE', 'MOEDA SEM INDICE', 'MSI', NULL, 'E');"
                 "INSERT INTO FIN_CONTA (NOME_CONTA, IDtCTA, SPS, SIT_REG) VALUES ('CONTA FRETE', 1, 785, 'E');"
                 // The expense code in the purchasing side's catalogue; the posting screen's
                 // catalogue names the same codes otherwise and must not be the one read.
                 "INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, SIT_REG) VALUES "
                 "(12, 'FRETES E CARRETOS', 8, 5, 'E');"
                 "INSERT INTO adm_estatistica_despesa_despcod (TPD, NOME_DESPCOD, cGD, CCC) VALUES "
                 "(12, 'OUTRO CATALOGO', 5, 8), (77, 'OUTRO CATALOGO', 99, 8);"
                 "INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (8, 'LOGISTICA');"
                 "INSERT INTO finztr_despesa_gasto (cGD, NOME_GASTO) VALUES (5, 'TRANSPORTE');"
                 "INSERT INTO FIN_DESPESA (NR_DESPESA, DT_EM, SIT_DUPLI, RAZAO_SOCIAL, ESPECIE_RS, CRS, vDESPESA, "
                 "MOEDA_ORIGINAL, NR_CONS, DOCUMENTO, DT_NFCONS, DT_VCTO, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, "
                 "observacao, TPD, CCC, CGD, SIT_REG) VALUES "
                 "(501, '2026-03-05', 'A', 'TRANSVALE LOGISTICA LTDA', 'TRANSPORTADORA', 9101, 1234.56, 'REAL', "
                 "'NF 88', 'CTE 4455', '2026-03-01', '2026-04-10', 'A VISTA', 'A VISTA', 'BOLETO BANCARIO', 'FRETE', "
                 "12, 8, 5, 'E'),"
                 "(502, '2026-03-05', 'F', 'TRANSVALE LOGISTICA LTDA', 'TRANSPORTADORA', 9101, 99.90, 'REAL', NULL, "
                 "NULL, NULL, '2026-05-10', 'A VISTA', 'A VISTA', 'CHEQUE', NULL, 12, 8, 5, 'E'),"
                 "(503, '2026-03-06', 'A', 'PAPELARIA CENTRAL', 'C-CONSUMO', 300, 50.00, 'REAL', NULL, NULL, NULL, "
                 "NULL, NULL, NULL, NULL, NULL, 77, 8, 99, 'E');"
                 "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA, SIT_REG) VALUES "
                 "(801, 501, 'E'), (802, 502, 'F'), (803, 503, 'E');"
                 "INSERT INTO FIN_DESPESA_RELDADOS (NR_DESPESA, NR_NFS, DT_NFS, NOTA_CONSUMO, DT_NOTACONSUMO, SIT_REG) "
                 "VALUES (501, '88', '2026-03-01', '88', '2026-03-01', 'E');"_s);
    }

    // Qt Test calls this after each data row, failed or not, so no screen outlives the row that
    // opened it.
    void cleanup() { aberta_.reset(); }

    // The help button is there in every mode and has no action, help window or not.
    void ajudaSemAcao()
    {
        teste::AjudaContada ajuda;
        Tela *t = abrir(u"FISCAL"_s);
        QVERIFY(t);
        QVERIFY(t->BTAJUDA->isVisible() && t->BTAJUDA->isEnabled());
        t->BTAJUDA->click();
        QCOMPARE(ajuda.aberturas, 0);
        // The process label is unchanged, so the click did not move the screen on either.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // "INICIAR": the actions of the process; "Salvar" only for the fiscal openers.
    void iniciar_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("salvar");
        for (const char *t : {"FISCAL", "XML", "EMISSOR NFe", "FISCAL_CONTABIL_NFSe", "FISCAL_CONTABIL"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        QTest::newRow("ordem de compra") << u"OCC-ORDEM DE COMPRA"_s << false;
        // The title is compared with its case: "fiscal" in small letters doesn't count as a fiscal
        // opener.
        QTest::newRow("fiscal minusculo") << u"fiscal"_s << false;
    }
    void iniciar()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, salvar);
        Tela *t = abrir(titulo);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), u"CONTROLE DE DESPESA TRANSPORTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLOUTROFORM, titulo);
        QCOMPARE(itens(t->CMBSEL), (QStringList{u"DESPESA FRETE TRANSPORTADORA"_s, u"DESPESA TRANSPORTE"_s}));
        QCOMPARE(t->BtSalvar->isVisible(), salvar);
        QVERIFY(t->BTAJUDA->isVisible() && t->BTSAIR->isVisible() && !t->BTCANCELAR->isVisible());
        QVERIFY(t->FRAOPCAO->isVisible() && t->GRIDDESPESA->isVisible() && t->FRASTATUS->isVisible());
        QVERIFY(!t->TABGERAL->isVisible() && !t->CMBOPCAO->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE LANÇAMENTO E SIGA A TELA DE AJUDA"_s);
        // Salvar in "INICIAR" checks nothing, says nothing and stores nothing.
        servicos().mensagens.limpar();
        // click() also works on a hidden button as long as it is enabled, so the rows without a
        // visible Salvar can reach the handler too.
        t->BtSalvar->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->LBLSPS_NEW, QString());
    }

    // A letter typed in any box of the screen arrives in capitals, the value box too.
    void letrasEmMaiusculas_data()
    {
        QTest::addColumn<QString>("caixa");
        // These are Qt object names, looked up with findChild below; renaming a box on the screen
        // makes the QVERIFY there fail.
        for (const char *c : {"TXTvDESPESA", "TXTOBSERVACAO", "TXTNR_DF", "TXTNRDOCBANCARIO"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void letrasEmMaiusculas()
    {
        QFETCH(QString, caixa);
        Tela *t = abrir(u"FISCAL"_s);
        QVERIFY(t);
        auto *e = t->findChild<QLineEdit *>(caixa);
        QVERIFY(e);
        // The box may open with text already in it, and the typed letters would be mixed with it.
        e->clear();
        QTest::keyClicks(e, u"ab"_s);
        QCOMPARE(e->text(), u"AB"_s);
    }

    // An action, then an expense kind: the kinds offered, the payment types listed,
    // and the party type each kind fixes.
    void tipoDeDespesa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tipoRazao");
        // Whether the user may still change the party type after choosing the expense kind.
        QTest::addColumn<bool>("razaoLivre");
        // Whether the current-account list is filled, which happens for the bank expense only.
        QTest::addColumn<bool>("contas");
        QTest::newRow("conta corrente") << u"B-BANCARIA"_s << u"3"_s << QString() << true << true;
        QTest::newRow("compra") << u"COMPRA"_s << u"4"_s << QString() << true << false;
        QTest::newRow("orgao publico") << u"ORGAO PUBLICO"_s << u"7"_s << u"ORGAO PUBLICO"_s << false << false;
        QTest::newRow("transporte") << u"TRANSPORTE"_s << u"18"_s << u"FORNECEDOR"_s << false << false;
    }
    void tipoDeDespesa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, id);
        QFETCH(QString, tipoRazao);
        QFETCH(bool, razaoLivre);
        QFETCH(bool, contas);
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s);
        // The first choice takes the process from INICIAR to INFORMAR, and the second, in
        // CMBOPCAO, takes it on to SELECIONAR; the expense kinds are checked in between because
        // they belong to the middle step.
        escolher(t->CMBSEL, u"DESPESA TRANSPORTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->PSE, std::optional<qint32>(5751));
        QVERIFY(t->CMBOPCAO->isVisible() && t->BTCANCELAR->isVisible());
        teste::retratar(*t, u"transporte_informar"_s);
        QCOMPARE(itens(t->CMBOPCAO),
                 (QStringList{u"B-BANCARIA"_s, u"COMPRA"_s, u"ORGAO PUBLICO"_s, u"TRANSPORTE"_s}));
        escolher(t->CMBOPCAO, tipo);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
        QCOMPARE(t->LBLIDtDespesa, id);
        teste::retratar(*t, u"transporte_selecionar"_s);
        QCOMPARE(itens(t->CMBTIPO_OPFI), (QStringList{u"A PRAZO"_s, u"A VISTA"_s, u"ACERTO"_s, u"CARTAO CREDITO"_s,
                                                      u"CHEQUE"_s, u"PARCELADO"_s}));
        QCOMPARE(t->CMBTIPORAZAO->currentText(), tipoRazao);
        QCOMPARE(t->CMBTIPORAZAO->isEnabled(), razaoLivre);
        // Tests for the one account added by initTestCase instead of the full list, so other
        // accounts in the database don't disturb it.
        QCOMPARE(itens(t->CMBCONTA_CORRENTE).contains(u"CONTA FRETE"_s), contas);
        // Only the status frame and Sair, Cancelar and Ajuda remain.
        QVERIFY(t->FRASTATUS->isVisible() && !t->TABGERAL->isVisible() && !t->FRAOPCAO->isVisible());
        QVERIFY(t->BTSAIR->isVisible() && t->BTCANCELAR->isVisible() && t->BTAJUDA->isVisible());
        QVERIFY(!t->BtSalvar->isVisible());

        // "SELECIONAR" asks for the party, or for the current account of a bank expense.
        const QString falta = tipo == u"B-BANCARIA" ? u"FAVOR INFORMAR A CONTA CORRENTE !"_s
                                                    : u"FAVOR INFORMAR A RAZAO SOCIAL !"_s;
        QCOMPARE(consistir(t), falta);
        QCOMPARE(servicos().mensagens.vistas().front().titulo, u"ATENÇAO"_s);
        // gVER is the screen's mark of a refused check: "VER" after a refusal, empty once the
        // check passes.
        QCOMPARE(t->gVER, u"VER"_s);
        // Supplies just the one item each kind asks for. LBLCRS is a text field set directly, with
        // 9101, the party code of expenses 501 and 502.
        if (tipo == u"B-BANCARIA")
            escolher(t->CMBCONTA_CORRENTE, u"CONTA FRETE"_s);
        else
            t->LBLCRS = u"9101"_s;
        QCOMPARE(consistir(t), QString());
        QCOMPARE(t->gVER, QString());

        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // Index -1 means nothing is selected, so the same action can be chosen again and still
        // count as a change.
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QVERIFY(t->FRAOPCAO->isVisible() && !t->CMBOPCAO->isVisible());
    }

    // An expense type picked by name is coded by its live row, not by a deleted
    // type of the same name that the list does not offer.
    void tipoDeDespesaPelaLinhaViva()
    {
        // Only DESPESA is filled, unlike in tipoDespesaPorTextoVivoPrimeiro, where TIPO_DESPESA
        // holds the same text; the name must therefore be found through DESPESA alone.
        executar(u"INSERT INTO fin_despesa_idtipo (IDtDESPESA, DESPESA, SIT_REG) VALUES "
                 "(90, 'DUPLO', 'X'), (91, 'DUPLO', 'E');"_s);
        const auto limpar =
            qScopeGuard([] { executar(u"DELETE FROM fin_despesa_idtipo WHERE IDtDESPESA IN (90, 91);"_s); });
        QCOMPARE(transporte::tipoDespesa(u"DUPLO"_s), 91);
    }

    // "LANCAR DESPESA" from an opener: the three pages with the payment current;
    // the XML opener keeps the payment types as they were.
    void lancarDespesa_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("tipos");
        QTest::newRow("ordem de compra") << u"OCC-ORDEM DE COMPRA"_s << true;
        QTest::newRow("xml") << u"XML"_s << false;
    }
    void lancarDespesa()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, tipos);
        Tela *t = abrir(titulo);
        // Emptied by hand so that the count afterwards tells whether reiniciarEm filled the list:
        // it does for the order opener, and for XML the list stays empty.
        t->CMBTIPO_OPFI->clear();
        t->reiniciarEm(u"LANCAR DESPESA");
        QCOMPARE(t->CMBTIPO_OPFI->count() > 0, tipos);
        QVERIFY(t->TABGERAL->isVisible());
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::Pagamento));
        // Relies on the page values running without a gap from RazaoSocial to Pagamento.
        for (int i = Tela::RazaoSocial; i <= Tela::Pagamento; ++i)
            QVERIFY(t->TABGERAL->isTabVisible(i));
        QCOMPARE(t->LBLNR_DESPESA->text(), u"NOVA"_s);
        QCOMPARE(t->MSKDT_DESPESA->text(), u"10/03/2026"_s);
        // Only the beginning is compared, since the text goes on after the date with a part the
        // test leaves open.
        QVERIFY(t->LBLCFDTHR_EMISSAO->text().startsWith(u"DEMO-10/03/2026-"_s));
        QVERIFY(!t->FRADESPESA->isEnabled() && !t->CMBMOEDA_ORIGINAL->isEnabled());
        QVERIFY(t->CMBTIPO_OPFI->isEnabled() && !t->CMBFORMA_OPFI->isEnabled()
                && !t->CMBOPERACAO_FINANCEIRA->isEnabled());
        // isVisibleTo asks whether the frame would show once the screen does, and so also notices
        // a hidden parent in between.
        QVERIFY(t->FRAOPFI_VENCTO->isVisibleTo(t) && t->FRAOPFI_OPERACAO->isVisibleTo(t));
        QCOMPARE(t->LBLMSGAJUDA->text(), u"INFORME O TIPO DE PAGAMENTO ,FORMA ,OPERAÇÃO E VENCIMENTO E TECLE "
                                         "CONCLUIR PARA LANÇAR A DESPESA"_s);
        QVERIFY(t->BTSAIR->isVisible() && t->BTAJUDA->isVisible() && !t->BTCANCELAR->isVisible()
                && !t->BtSalvar->isVisible() && !t->BtConcluir->isVisible());
        teste::retratar(*t, u"transporte_lancar_despesa"_s);
    }

    // CONSISTE checks the new expense field by field, in the screen's order, with the
    // chosen currency's quotation.
    void validacao()
    {
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s, u"INCLUIR"_s);
        // The company's currency with its symbol and quotation.
        QCOMPARE(t->CMBMOEDA_ORIGINAL->currentText(), u"REAL"_s);
        QCOMPARE(t->LBLSIGLA->text(), u"R$"_s);
        QCOMPARE(t->LBLCFMO->text(), u"1,0000"_s);

        // From here each step supplies one item and runs the check again, so the next message
        // proves the order: value, currency, payment type, form, operation, due date, account.
        // Moving a step would break the ones after it.
        QCOMPARE(consistir(t), u"FAVOR INFORMAR O VALOR DA DESPESA !"_s);
        QCOMPARE(servicos().mensagens.vistas().front().titulo, u"ATENÇAO"_s);
        QCOMPARE(servicos().mensagens.vistas().front().icone, ui::Mensagens::Icone::Informacao);
        QCOMPARE(t->gVER, u"VER"_s);
        t->TXTvDESPESA->setText(u"1234,56"_s); // the page is hidden in "INCLUIR"
        // This currency has a NULL INDICE, so the quotation stays blank and the check refuses it
        // as if no currency had been chosen.
        escolher(t->CMBMOEDA_ORIGINAL, u"MOEDA SEM INDICE"_s);
        QCOMPARE(t->LBLCFMO->text(), QString());
        QCOMPARE(consistir(t), u"FAVOR INFORMAR A MOEDA ORIGINAL !"_s);
        escolher(t->CMBMOEDA_ORIGINAL, u"DOLAR AMERICANO"_s);
        QCOMPARE(t->LBLSIGLA->text(), u"US$"_s);
        QCOMPARE(t->LBLCFMO->text(), u"5,4312"_s);
        QCOMPARE(consistir(t), u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s);
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        QCOMPARE(consistir(t), u"FAVOR INFORMAR A FORMA DE PAGAMENTO !"_s);
        escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        QCOMPARE(consistir(t), u"FAVOR INFORMAR O PAGAMENTO !"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        // The blank mask is how an empty date reads. It is set explicitly so that the check finds
        // no due date, whatever the earlier choices left in the box.
        t->MSKDT_VCTO->setText(u"__/__/____"_s);
        QCOMPARE(consistir(t), u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s);
        t->MSKDT_VCTO->setText(u"10/04/2026"_s);
        // The account of the screen's own operation.
        QCOMPARE(consistir(t), u"FAVOR SELECIONAR A CONTA !"_s);
        // Unlike the refusals checked above, which are titled "ATENÇAO", this one carries a longer
        // title.
        QCOMPARE(servicos().mensagens.vistas().front().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        escolher(t->CMBCONTA, u"CONTA FRETE"_s);
        QCOMPARE(consistir(t), QString());
        QCOMPARE(t->gVER, QString());
        // Still empty here; the instalment count is only expected after the check has run with PSE
        // at 4222, further down.
        QCOMPARE(t->LBLTPAR, QString());

        // Changing the operation to CHEQUE brings in another requirement, the cheque number.
        escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"CHEQUE"_s);
        QCOMPARE(consistir(t), u"FAVOR INFORMAR O NUMERO DO CHEQUE !"_s);
        t->TXTNRDOCBANCARIO->setText(u"000123"_s);
        // Step 4222 takes one instalment for a payment that is not in instalments.
        t->PSE = 4222;
        QCOMPARE(consistir(t), QString());
        QCOMPARE(t->LBLTPAR, u"1"_s);

        // The save asks nothing for a party without expenses and stores nothing.
        const QString antes = teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        // The same code that status() expects from ATUALIZAR_STATUS_ARVENTIS, so the save did
        // reach the status update although no expense was added.
        QCOMPARE(t->LBLSPS_NEW, u"730"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), antes);
    }

    // The value and the due date refused become the first stop of the tab order and
    // leave the focus where the user was; the payment boxes refused take the focus.
    void validacaoFoco_data()
    {
        // Serves twice: it is the message expected, and it decides below how much of the form is
        // filled before the check.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");     // where the focus ends
        QTest::addColumn<QString>("primeiro"); // first stop of the tab order; empty: not checked
        QTest::newRow("value") << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"BTSAIR"_s << u"TXTvDESPESA"_s;
        QTest::newRow("payment type") << u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s << u"CMBTIPO_OPFI"_s << QString();
        QTest::newRow("due date") << u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s << u"BTSAIR"_s << u"MSKDT_VCTO"_s;
    }
    void validacaoFoco()
    {
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        QFETCH(QString, primeiro);
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s, u"INCLUIR"_s);
        // Every page in view, so that any refused box could take the focus.
        t->TABGERAL->show();
        for (int i = Tela::RazaoSocial; i <= Tela::Pagamento; ++i)
            t->TABGERAL->setTabVisible(i, true);
        // A widget inside a hidden frame can't take the focus, so showing only the pages would not
        // be enough.
        for (QWidget *w : std::initializer_list<QWidget *>{t->FRADESPESA, t->FRAOPFI, t->FRAOPFI_OPERACAO,
                                                           t->FRAOPFI_VENCTO})
            w->show();
        // For the value case the box stays empty, since the value is checked first; the other
        // cases must get past it.
        if (texto != u"FAVOR INFORMAR O VALOR DA DESPESA !")
            t->TXTvDESPESA->setText(u"1234,56"_s);
        // The due date is checked after type, form and operation, so all three need an answer
        // before its message can appear.
        if (texto == u"FAVOR INFORMAR A DATA DO VENCIMENTO !") {
            escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
            escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
            escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
            t->MSKDT_VCTO->setText(u"__/__/____"_s);
        }
        t->show();
        // Qt gives keyboard focus only within the active window, so the test waits until the
        // window is exposed and active before placing it.
        QVERIFY(QTest::qWaitForWindowExposed(t));
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        // The page holding the box under test must be the current one, because boxes on the other
        // pages are hidden and could not receive the focus.
        t->TABGERAL->setCurrentIndex(texto == u"FAVOR INFORMAR O VALOR DA DESPESA !" ? int(Tela::Despesa)
                                                                                      : int(Tela::Pagamento));
        // Sair is a neutral starting point: if the focus is still there afterwards, the check did
        // not move it.
        t->BTSAIR->setFocus();
        QCOMPARE(consistir(t), texto);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        if (!primeiro.isEmpty()) {
            // Walks the chain from the window itself and passes over widgets where Tab would not
            // stop: those without Qt::TabFocus and those that hand the focus to a proxy. The chain
            // is circular, so reaching the window again ends the search.
            QWidget *w = t->nextInFocusChain();
            while (w != t && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), primeiro);
        }
        t->hide();
    }

    // By number: a paid expense is refused in "ALTERAR" and "EXCLUIR"; an open one is shown.
    void mostrarPeloNumero_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        const QString alterar = u"ESTA DESPESA NÃO PODE SER ALTERADA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,FAVOR "
                                "EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA"_s;
        const QString excluir = u"ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,FAVOR "
                                "EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA"_s;
        // Expense 502 is the paid one, 501 the open one, and 999 does not exist.
        QTest::newRow("alterar paga") << u"ALTERAR"_s << u"502"_s << alterar;
        QTest::newRow("excluir paga") << u"EXCLUIR"_s << u"502"_s << excluir;
        // The space at the end belongs to the message; texts are compared character by character.
        QTest::newRow("alterar inexistente") << u"ALTERAR"_s << u"999"_s << u"ESTE NR DE DESPESA NÃO EXISTE "_s;
        QTest::newRow("alterar aberta") << u"ALTERAR"_s << u"501"_s << QString();
        QTest::newRow("excluir aberta") << u"EXCLUIR"_s << u"501"_s << QString();
    }
    void mostrarPeloNumero()
    {
        QFETCH(QString, modo);
        QFETCH(QString, numero);
        QFETCH(QString, mensagem);
        Tela *t = abrirCom({u"OCC-ORDEM DE COMPRA"_s, modo, numero.toInt(), {}, 1});
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // A refused number must leave the form empty, not half filled with the expense that can't
        // be changed.
        if (!mensagem.isEmpty()) {
            QCOMPARE(t->LBLNR_DESPESA->text(), QString());
            QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
            return;
        }
        QCOMPARE(t->LBLNR_DESPESA->text(), u"501"_s);
        // Both rows that get this far use expense 501, so the values can be written out here; they
        // come from its row in initTestCase.
        QCOMPARE(t->MSKDT_DESPESA->text(), u"05/03/2026"_s);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"TRANSVALE LOGISTICA LTDA"_s);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), u"TRANSPORTADORA"_s);
        QCOMPARE(t->LBLCRS, u"9101"_s);
        // isHidden looks at the frame's own setting, not at its parents. The party frame and its
        // page are offered for a change but not for a deletion.
        QCOMPARE(!t->FRARAZAOSOCIAL->isHidden(), modo == u"ALTERAR");
        QCOMPARE(t->TABGERAL->isTabVisible(Tela::RazaoSocial), modo == u"ALTERAR");
        QCOMPARE(t->TXTvDESPESA->text(), u"1.234,56"_s);
        QCOMPARE(t->LBLSIGLA->text(), u"R$"_s);
        // NR_CONS supplies the note number and DT_NFCONS its date, while DOCUMENTO goes to a
        // separate field; the three must not be mixed up.
        QCOMPARE(t->TXTNR_DF->text(), u"NF 88"_s);
        QCOMPARE(t->LBLDOCUMENTO, u"CTE 4455"_s);
        QCOMPARE(t->MSKDT_DF->text(), u"01/03/2026"_s);
        QCOMPARE(t->MSKDT_VCTO->text(), u"10/04/2026"_s);
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), u"A VISTA"_s);
        QCOMPARE(t->CMBFORMA_OPFI->currentText(), u"A VISTA"_s);
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), u"BOLETO BANCARIO"_s);
        QCOMPARE(t->TXTOBSERVACAO->text(), u"FRETE"_s);
        QCOMPARE(t->LBLTPD->text(), u"12"_s);
        // The name comes from finztr_despesa_despcod; "OUTRO CATALOGO" here would mean that the
        // lookup had gone to the other table.
        QCOMPARE(t->LBLNOME_DESPCOD->text(), u"FRETES E CARRETOS"_s);
        QCOMPARE(t->LBLCENTRO_CUSTO->text(), u"LOGISTICA"_s);
        QCOMPARE(t->LBLcGD->text(), u"5"_s);
        QCOMPARE(t->LBLNOME_GASTO->text(), u"TRANSPORTE"_s);
        QVERIFY(t->FRAESTATISTICA->isVisibleTo(t) && !t->GRIDDESPESA->isVisibleTo(t));
        teste::retratar(*t, u"transporte_mostrar_"_s + modo.toLower());
    }

    // By bill: the list row's values and the expense behind the bill, paid or not; a
    // bill without expense is told; statistics codes without a name are told one by one.
    void mostrarPelaDuplicata_data()
    {
        QTest::addColumn<QString>("duplicata");
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("tipoRazao");
        QTest::addColumn<QStringList>("mensagens");
        // A paid expense is refused by number in ALTERAR and EXCLUIR, but shown without any
        // message when reached through its bill.
        QTest::newRow("paga") << u"802"_s << u"502"_s << u"TRANSVALE LOGISTICA LTDA"_s << u"TRANSPORTADORA"_s
                              << QStringList{};
        // Expense 503 has two codes without a name, 77 and 99, yet only the first is reported on
        // this path; codigosSemNome expects both when the same expense is opened by number. Its
        // stored party kind C-CONSUMO is shown as FORNECEDOR.
        QTest::newRow("codigos sem nome") << u"803"_s << u"503"_s << u"PAPELARIA CENTRAL"_s << u"FORNECEDOR"_s
                                          << QStringList{u"NÃO FOI INFORMADO A DESPESA,FAVOR INFORMAR"_s};
        // No row of FIN_DESPESA_RELDEBITO has bill 899, so there is no expense to follow.
        QTest::newRow("sem despesa") << u"899"_s << QString() << QString() << QString()
                                     << QStringList{u"NÃO HÁ DESPESA RELACIONADA COM ESSA DUPLICATA "_s};
    }
    void mostrarPelaDuplicata()
    {
        QFETCH(QString, duplicata);
        QFETCH(QString, despesa);
        QFETCH(QString, razao);
        QFETCH(QString, tipoRazao);
        QFETCH(QStringList, mensagens);
        // The bill chosen is the second of the list.
        Tela *t = abrirCom({u"OCC-ORDEM DE COMPRA"_s, QString(), std::nullopt,
                            {{u"801"_s, u"10,00"_s, u"01/01/2026"_s, u"01/02/2026"_s, u"1"_s, u"A PRAZO"_s, u"30 DIAS"_s},
                             {duplicata, u"1.234,56"_s, u"05/03/2026"_s, u"10/04/2026"_s, u"1"_s, u"A VISTA"_s,
                              u"A VISTA"_s}},
                            2});
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->LBLNR_DESPESA->text(), despesa);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), razao);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), tipoRazao);
        // Without an expense there is nothing more to compare, only that the message appeared as a
        // critical one.
        if (despesa.isEmpty()) {
            QCOMPARE(servicos().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
            QCOMPARE(servicos().mensagens.vistas().front().icone, ui::Mensagens::Icone::Critico);
            return;
        }
        // The date, value and due date come from the list row, not from the database: 502 is
        // stored with 99,90 and due 10/05/2026, and 503 with 50,00 and dated 06/03/2026, yet both
        // show what the list said.
        QCOMPARE(t->MSKDT_DESPESA->text(), u"05/03/2026"_s);
        QCOMPARE(t->TXTvDESPESA->text(), u"1.234,56"_s);
        // Through a bill the expense is for viewing only, so the fields stay disabled.
        QVERIFY(!t->TXTvDESPESA->isEnabled() && !t->CMBTIPO_OPFI->isEnabled() && !t->MSKDT_VCTO->isEnabled());
        QCOMPARE(t->MSKDT_VCTO->text(), u"10/04/2026"_s);
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), u"A VISTA"_s);
    }

    // By number the expense's own codes are looked up too: each one without a name is
    // told, and the next lookup goes on.
    void codigosSemNome()
    {
        Tela *t = abrirCom({u"OCC-ORDEM DE COMPRA"_s, u"ALTERAR"_s, 503, {}, 1});
        QCOMPARE(servicos().mensagens.textos(), (QStringList{u"NÃO FOI INFORMADO A DESPESA,FAVOR INFORMAR"_s,
                                                             u"NÃO FOI INFORMADO O GASTO,FAVOR INFORMAR"_s}));
        // Cost centre 8 has a name and is still found, although the two other codes fail.
        QCOMPARE(t->LBLCENTRO_CUSTO->text(), u"LOGISTICA"_s);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        QVERIFY(t->FRAESTATISTICA->isEnabled() && t->LBLNOME_DESPCOD->isEnabled());
    }

    // The duplicate check asks kind by kind; a No stops it and marks the check.
    void duplicidade_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("dataNota");
        // Queued before the check runs; there is one answer for each question expected, so the two
        // lists have the same length.
        QTest::addColumn<QList<int>>("respostas"); // 1 Yes, 0 No, in order
        QTest::addColumn<QList<int>>("perguntas"); // the questions asked, by their order
        QTest::addColumn<bool>("segue");
        // None of the four values matches a stored expense of this party, so the check passes
        // without a question.
        QTest::newRow("nada igual") << u"10,00"_s << u"01/01/2027"_s << u"1"_s << u"01/01/2027"_s << QList<int>{}
                                    << QList<int>{} << true;
        // Value and due date are those of expense 501: one question for each and a third for both
        // together. Note number 1 matches nothing, so questions 4 to 6 are not asked.
        QTest::newRow("valor e vencimento") << u"1.234,56"_s << u"10/04/2026"_s << u"1"_s << u"01/01/2027"_s
                                            << QList<int>{1, 1, 1} << QList<int>{1, 2, 3} << true;
        // A value typed past the cent is compared rounded to the cent, not refused.
        QTest::newRow("valor de tres casas") << u"1.234,555"_s << u"10/04/2026"_s << u"1"_s << u"01/01/2027"_s
                                             << QList<int>{1, 1, 1} << QList<int>{1, 2, 3} << true;
        // The No to the second question ends the check, so the third is not asked although value
        // and due date both match.
        QTest::newRow("nao ao vencimento") << u"1.234,56"_s << u"10/04/2026"_s << u"1"_s << u"01/01/2027"_s
                                           << QList<int>{1, 0} << QList<int>{1, 2} << false;
        // With value, due date, note number, note date and payment type all equal to those of 501,
        // a seventh question follows the two groups of three.
        QTest::newRow("todos os cinco") << u"1.234,56"_s << u"10/04/2026"_s << u"88"_s << u"01/03/2026"_s
                                        << QList<int>{1, 1, 1, 1, 1, 1, 1} << QList<int>{1, 2, 3, 4, 5, 6, 7} << true;
        QTest::newRow("nao ao ultimo") << u"1.234,56"_s << u"10/04/2026"_s << u"88"_s << u"01/03/2026"_s
                                       << QList<int>{1, 1, 1, 1, 1, 1, 0} << QList<int>{1, 2, 3, 4, 5, 6, 7} << false;
        // The note matches but the value does not, so the check starts at question 4 and the
        // seventh question stays out.
        QTest::newRow("so a nota") << u"10,00"_s << u"01/01/2027"_s << u"88"_s << u"01/03/2026"_s
                                   << QList<int>{1, 1, 1} << QList<int>{4, 5, 6} << true;
    }
    void duplicidade()
    {
        QFETCH(QString, valor);
        QFETCH(QString, vencimento);
        QFETCH(QString, nota);
        QFETCH(QString, dataNota);
        QFETCH(QList<int>, respostas);
        QFETCH(QList<int>, perguntas);
        QFETCH(bool, segue);
        // The position in this list is the question's number, counted from 1. The texts are
        // compared exactly, spelling and trailing spaces included, so a change of wording on the
        // screen has to be repeated here.
        static const QStringList textos = {
            u"FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMO VALOR DE DESPESA ,DESEJA CONTINUAR "_s,
            u"FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E A MESMA DATA DE VENCIMENTO ,DESEJA CONTINUAR "_s,
            u"EXISTE ARQUIVO COM MESMA DATA E VALOR DESEJA PROSSEGUIR?"_s,
            u"FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMO NR DE CONSUMO OU NOTA FISCAL ,DESEJA "
            "CONTINUAR "_s,
            u"FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMA DATA DO NR DE CONSUMO OU NOTA FISCAL ,"
            "DESEJA CONTINUAR "_s,
            u"FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMA DATA DO NR DE CONSUMO OU NOTA FISCAL E O "
            "MESMO TIPO DE PAGAMENTO ,DESEJA CONTINUAR "_s,
            u"EXISTE UMA GRANDE POSSSIBILIDADE DESTE DADO INFORMADO ESTAR REPITIDO,DESEJA CONTINUAR "_s};
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s, u"INCLUIR"_s);
        // The party is given by its name, the same text that is stored in expenses 501 and 502.
        t->LBLRAZAOSOCIAL->setText(u"TRANSVALE LOGISTICA LTDA"_s);
        t->TXTvDESPESA->setText(valor);
        t->MSKDT_VCTO->setText(vencimento);
        t->TXTNR_DF->setText(nota);
        t->MSKDT_DF->setText(dataNota);
        // Payment type and operation are those of expense 501, so that the sixth question can come
        // up when the note matches.
        cadastros::EscolhaOperacao e;
        e.tipo = u"A VISTA"_s;
        e.operacao = u"BOLETO BANCARIO"_s;
        t->seletor->mostrar(e);
        // Drops what opening the screen produced, so the comparison below sees only the questions
        // of the check; it must come before the answers are queued.
        servicos().mensagens.limpar();
        for (int r : respostas)
            servicos().mensagens.responder(r ? Resposta::Sim : Resposta::Nao);
        QCOMPARE(t->CONSISTE_ARQUIVO(), segue);
        QStringList esperadas;
        // Question numbers start at 1 and list positions at 0.
        for (int p : perguntas)
            esperadas << textos.at(p - 1);
        QCOMPARE(servicos().mensagens.textos(), esperadas);
        for (const teste::MensagemVista &m : servicos().mensagens.vistas()) {
            QCOMPARE(m.titulo, u"ATENÇÃO,VERIFIQUE SE NÃO ESTA LANÇANDO ARQUIVO EM DUPLICIDADE"_s);
            QCOMPARE(m.botoes, ui::Mensagens::Botoes::SimNao);
        }
        // A stopped check leaves the same mark as a field refused by consistir.
        QCOMPARE(t->gVER, segue ? QString() : u"VER"_s);
    }

    // A stored note flagged as given but with no number matches no typed number, an
    // empty one least of all: nothing is asked about it.
    void duplicidadeNotaSemNumero()
    {
        // NR_NFS is filled while NOTA_CONSUMO and both dates are NULL, which makes the stored
        // number absent rather than empty.
        executar(u"INSERT INTO FIN_DESPESA_RELDADOS (NR_DESPESA, NR_NFS, DT_NFS, NOTA_CONSUMO, DT_NOTACONSUMO, SIT_REG) "
                 "VALUES (502, '90', NULL, NULL, NULL, 'E')"_s);
        const auto limpar = qScopeGuard([] { executar(u"DELETE FROM FIN_DESPESA_RELDADOS WHERE NR_DESPESA = 502"_s); });
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s, u"INCLUIR"_s);
        t->LBLRAZAOSOCIAL->setText(u"TRANSVALE LOGISTICA LTDA"_s);
        // Neither the value nor the due date matches a stored expense, and the note box is not
        // filled by the test, so any question could only come from the stored note without a
        // number.
        t->TXTvDESPESA->setText(u"10,00"_s);
        t->MSKDT_VCTO->setText(u"01/01/2027"_s);
        servicos().mensagens.limpar();
        QVERIFY(t->CONSISTE_ARQUIVO());
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->gVER, QString());
    }

    // A value that is no amount is refused before anything is asked.
    void duplicidadeValorInvalido()
    {
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s, u"INCLUIR"_s);
        t->LBLRAZAOSOCIAL->setText(u"TRANSVALE LOGISTICA LTDA"_s);
        // Two commas can't be read as an amount; compare "1.234,555" in duplicidade_data, which
        // can and is rounded.
        t->TXTvDESPESA->setText(u"12,3,4"_s);
        servicos().mensagens.limpar();
        QVERIFY(!t->CONSISTE_ARQUIVO());
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !"_s});
        // An unreadable value counts as a refusal, with the same mark as an answer of No.
        QCOMPARE(t->gVER, u"VER"_s);
    }

    void status()
    {
        Tela *t = abrir(u"OCC-ORDEM DE COMPRA"_s);
        // Called directly, without a save, so the code 730 must be set by this method itself.
        t->ATUALIZAR_STATUS_ARVENTIS();
        QCOMPARE(t->LBLSPS_NEW, u"730"_s);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmTransporteCtrleDespesa)
#include "tst_financeiro_frmtransporte_ctrle_despesa.moc"
