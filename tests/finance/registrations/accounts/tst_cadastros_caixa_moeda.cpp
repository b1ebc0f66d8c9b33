// Cash registers, cashiers, currencies and the bank list.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/db/gravacao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/guardas.h"
#include "core/text/texto_valido.h"
#include "core/ui/grade.h"
#include "finance/registrations/accounts/caixas_dados.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_caixa.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_operadorcaixa.h"
#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "finance/registrations/currencies/moedas_dados.h"
#include "parties/sis_subfrmfilial.h"

#include <QScopeGuard>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

using namespace arv;
using arv::teste::clicarLinha;
using arv::teste::escolher;
using arv::teste::valor;
using namespace arv::cadastros;

namespace {
// Runs a script on the test database, with several statements allowed when separated by
// semicolons. The tests use it to lay down rows and to play another workstation, since it goes
// around the screen and its saves.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}
// User 7 and 1 June 2024 are fixed so that the saved rows can be compared with them, as in CUS 7
// and DT_EM 2024-06-01 of a new cashier.
db::Sessao sessaoTeste()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 6, 1);
    return s;
}
// Thrown on purpose at the end of a unit of work. It has a type of its own so that the catch there
// takes this exception and lets a real database error through.
struct FalhaDaUnidade {};
} // namespace

// Some tests call the save and search functions directly, others work the screens by keys and
// clicks and then read the tables. On the screens the usual path is to set PSE and the step word
// LBLPROCESSO, or pick an action, then search, click a grid row and use a button. The tests share
// one database, so each lays down its own rows after init() has emptied the working tables.
class tst_CadastrosCaixaMoeda : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The currency table and the register type table are not among those emptied here. A test
        // that changes them has to put them back itself, or later tests meet its values.
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO"), QStringLiteral("SIS_SRS_CAIXA"),
                                           QStringLiteral("fin_moeda_COTACAO"), QStringLiteral("fin_ctacxa_caixa"),
                                           QStringLiteral("SIS_RS_FUNCIONARIO")});
        teste::Servicos::atual().limpar();
    }

    void indiceGravaMoedaEHistorico()
    {
        // The text is read the Brazilian way, with a comma, and the result is dereferenced, so it
        // must be a valid rate. The one call writes two places: the currency's present index and a
        // history row with user 7. The database shows the same 1,2345 with a point.
        GRAVAR_INDICE_MOEDA(2, *texto::Taxa::doBrasil(u"1,2345"), 7);
        QCOMPARE(valor(QStringLiteral("SELECT INDICE FROM fin_moeda WHERE cMO = 2")), QStringLiteral("1.2345"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', cMO, INDICE, CUS, SIT_REG) FROM fin_moeda_COTACAO")),
                 QStringLiteral("2|1.2345|7|E"));
    }

    void indiceConsiste_data()
    {
        // An empty message means that the index is accepted. The two last rows stand on either
        // side of the limit: 0,0000 is refused and 0,0001, the smallest value with four places,
        // goes through.
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazio") << "" << "Você deve Informar o Indice para a Moeda !";
        QTest::newRow("texto") << "ABC" << "O INDICE INFORMADO NÃO E UM NUMERO VALIDO ,INFORME O INDICE COM VIRGULA PARA AS CASAS DECIMAIS (ATE 4 CASAS) !";
        QTest::newRow("duas virgulas") << "1,2,3" << "O INDICE INFORMADO NÃO E UM NUMERO VALIDO ,INFORME O INDICE COM VIRGULA PARA AS CASAS DECIMAIS (ATE 4 CASAS) !";
        QTest::newRow("quatro casas") << "5,4321" << "";
        // A quotation below or at zero would rate every title booked in the currency so.
        QTest::newRow("negativo") << "-5,4321" << "O INDICE INFORMADO NÃO E UM NUMERO VALIDO ,INFORME O INDICE COM VIRGULA PARA AS CASAS DECIMAIS (ATE 4 CASAS) !";
        QTest::newRow("zero") << "0,0000" << "O INDICE INFORMADO NÃO E UM NUMERO VALIDO ,INFORME O INDICE COM VIRGULA PARA AS CASAS DECIMAIS (ATE 4 CASAS) !";
        QTest::newRow("menor casa") << "0,0001" << "";
    }

    void indiceConsiste()
    {
        QFETCH(QString, indice);
        QFETCH(QString, mensagem);
        FINANCEIRO_FRMCADASTRO_MOEDA tela(sessaoTeste(), QStringLiteral("REAL"));
        tela.INICIAR_TELA();
        tela.TXTINDICE->setText(indice);
        // The result and the message have to agree: true when the table expects no message, false
        // together with the expected one. init() has cleared the messages, so an accepted index
        // leaves the last text empty.
        QCOMPARE(tela.consistir(), mensagem.isEmpty());
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), mensagem);
        if (!mensagem.isEmpty()) {
            const teste::MensagemVista &v = teste::Servicos::atual().mensagens.vistas().back();
            QCOMPARE(v.titulo, QStringLiteral("ATENÇÃO !"));
            QCOMPARE(v.icone, ui::Mensagens::Icone::Informacao);
        }
    }

    // The cash register's checks, in order, each with its own box.
    void caixaConsiste_data()
    {
        // The first three rows leave out one entry each with the others filled, so a single check
        // can answer. The fourth is complete but uses C5, the name the test gives to an existing
        // register, and its box has no icon where the others have the information icon.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo"); // empty: the application's
        QTest::addColumn<ui::Mensagens::Icone>("icone");
        using I = ui::Mensagens::Icone;
        QTest::newRow("sem nome") << "" << "CENTRAL" << "1" << "É Obrigatório a Descrição do Caixa !" << "Atenção"
                                  << I::Informacao;
        QTest::newRow("sem tipo") << "CX" << "" << "1" << "POR FAVOR INFORME O TIPO DE CAIXA  " << "" << I::Informacao;
        QTest::newRow("sem numero") << "CX" << "CENTRAL" << "" << "POR FAVOR INFORME O NUMERO DO CAIXA  " << ""
                                    << I::Informacao;
        QTest::newRow("nome de outro") << "C5" << "CENTRAL" << "1"
                                       << "POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME" << ""
                                       << I::Nenhum;
    }

    void caixaConsiste()
    {
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        QFETCH(ui::Mensagens::Icone, icone);
        // A live register named C5 makes the last row of the table fail on its name. The other
        // rows use CX or no name, so this register does not touch them.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, SPS, SIT_REG) VALUES (5, 'C5', 783, 'E');"));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        // INICIAR_TELA is called twice on purpose: first to open the screen in its starting state,
        // then again once the step word is set, to prepare the boxes for that step. The other
        // tests here follow the same order.
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        tela.TXTDESCRICAO->setText(nome);
        // setEditText writes into the box without choosing an entry of the list, so the type is
        // present as text but has not been picked.
        tela.CMBTIPOCAIXA->setEditText(tipo);
        tela.TXTNR_CAIXA->setText(numero);
        // What the screen may have said while opening is dropped, so the count of one below
        // belongs to consistir() alone.
        teste::Servicos::atual().mensagens.limpar();
        QVERIFY(!tela.consistir());
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.front().texto, mensagem);
        // An empty title in the table stands for the application's default one, which is asked for
        // here instead of being written out.
        QCOMPARE(vistas.front().titulo, titulo.isEmpty() ? ui::tituloPadrao() : titulo);
        QCOMPARE(vistas.front().icone, icone);
    }

    // The type stored is the one picked and still shown: a text typed over the pick
    // is a typed type, which gives a new register none and leaves a changed one's
    // stored type as it was.
    void caixaTipoDigitadoSobreEscolhido_data()
    {
        // COFRE is stored as 2 and the register to be changed starts with type 1. So 2 means that
        // the pick was stored, N that a new register has no type, and 1 that the changed register
        // kept what it had.
        QTest::addColumn<bool>("alteracao");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("digitado"); // typed over the pick; empty: nothing typed
        QTest::addColumn<QString>("gravado");  // IDtCXA afterwards, "N" for none
        QTest::newRow("novo, escolhido") << false << "COFRE" << "" << "2";
        QTest::newRow("novo, digitado sem escolher") << false << "" << "VENDA" << "N";
        QTest::newRow("novo, escolhido e digitado por cima") << false << "COFRE" << "XYZ" << "N";
        QTest::newRow("alterado, escolhido") << true << "COFRE" << "" << "2";
        QTest::newRow("alterado, escolhido e digitado por cima") << true << "COFRE" << "XYZ" << "1";
    }

    void caixaTipoDigitadoSobreEscolhido()
    {
        QFETCH(bool, alteracao);
        QFETCH(QString, escolhido);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        // The register that the change cases alter. In the new-register cases it simply stands
        // beside C9, and the last query tells them apart by name.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, IDtCXA, NR_CXA, SPS, SIT_REG) "
                             "VALUES (5, 'C5', '1', '5', 783, 'E');"));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        if (alteracao) {
            // PSE 797 with INFORMAR leads to a search whose result can be altered; 795 with
            // INCLUIR, in the other branch, leads to a new register. Both values are set before
            // INICIAR_TELA so that it can read them.
            tela.PSE = 797;
            tela.LBLPROCESSO = QStringLiteral("INFORMAR");
            tela.INICIAR_TELA();
            QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("C5"));
            QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
            // The grid has to be in view for a click on one of its rows, so the window is shown
            // and page 1 is brought forward by the test. The screen does not turn its pages
            // itself, as caixaNaoTrocaDePagina checks.
            tela.show();
            tela.TABGERAL->setCurrentIndex(1);
            clicarLinha(tela.GRIDDADOS, 1);
            tela.botao(ui::Tela::Botao::BtAlterar)->click();
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        } else {
            tela.PSE = 795;
            tela.LBLPROCESSO = QStringLiteral("INCLUIR");
            tela.INICIAR_TELA();
            tela.TXTDESCRICAO->setText(QStringLiteral("C9"));
            tela.TXTNR_CAIXA->setText(QStringLiteral("9"));
        }
        if (!escolhido.isEmpty())
            escolher(tela.CMBTIPOCAIXA, escolhido);
        if (!digitado.isEmpty()) {
            // Selecting the text first makes the keys replace the picked type and not add to it:
            // COFRE becomes XYZ, not COFREXYZ.
            tela.CMBTIPOCAIXA->lineEdit()->selectAll();
            QTest::keyClicks(tela.CMBTIPOCAIXA->lineEdit(), digitado);
        }
        teste::Servicos::atual().mensagens.limpar();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        // A typed type that is in no list is not refused. The save goes through without a message
        // and the screen returns to its start, so the stored code is the one place where the
        // difference shows.
        QCOMPARE(teste::Servicos::atual().mensagens.vistas().size(), size_t(0));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        // IFNULL turns an absent type into N, which can then be compared as text like the real
        // codes.
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(IDtCXA, 'N') FROM FIN_CONTA_CTACXA_ARQUIVO WHERE NOME_CXA = ?"),
                       {alteracao ? QStringLiteral("C5") : QStringLiteral("C9")}),
                 gravado);
    }

    // A type picked is stored by its live row, not by a deleted type of the same
    // name that the list does not offer.
    void caixaTipoPelaLinhaViva()
    {
        // The deleted row has the lower code, so a search by the text BALCAO that did not look at
        // SIT_REG could come back with 8 where 9 is wanted.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO_IDTIPO (IDtCXA, TIPO_CAIXA, SIT_REG) VALUES "
                             "(8, 'BALCAO', 'X'), (9, 'BALCAO', 'E');"));
        // init() does not empty the type table, so the two rows are removed here. The guard runs
        // however the test ends, also when a failed comparison returns early.
        const auto limpar = qScopeGuard(
            [] { rodar(QStringLiteral("DELETE FROM FIN_CONTA_CTACXA_ARQUIVO_IDTIPO WHERE IDtCXA IN (8, 9);")); });
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.PSE = 795;
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        tela.TXTDESCRICAO->setText(QStringLiteral("C9"));
        tela.TXTNR_CAIXA->setText(QStringLiteral("9"));
        escolher(tela.CMBTIPOCAIXA, QStringLiteral("BALCAO"));
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT IDtCXA FROM FIN_CONTA_CTACXA_ARQUIVO WHERE NOME_CXA = 'C9'")),
                 QStringLiteral("9"));
    }

    // A type text shared by a deleted row and a live one gives the live row's code.
    void tipoDeCaixaVivoPrimeiro()
    {
        // The same pair of a deleted and a live type as in the test before, but checked a step
        // earlier: the code must be right as soon as the type is picked, before any save.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO_IDTIPO (IDtCXA, TIPO_CAIXA, SIT_REG) VALUES "
                             "(901, 'TIPO REPETIDO', 'X'), (902, 'TIPO REPETIDO', 'E')"));
        const auto apagar = qScopeGuard(
            [] { rodar(QStringLiteral("DELETE FROM FIN_CONTA_CTACXA_ARQUIVO_IDTIPO WHERE IDtCXA IN (901, 902)")); });
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBTIPOCAIXA, QStringLiteral("TIPO REPETIDO"));
        QCOMPARE(tela.LBLIDtCXA, QStringLiteral("902"));
    }

    // The register's two pages are the user's to switch: no step, search or click turns them.
    void caixaNaoTrocaDePagina()
    {
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, NR_CXA, SPS, SIT_REG) "
                             "VALUES (5, 'C5', '5', 783, 'E');"));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        // Page 0 is the starting point, and the new step, the search and its one result must all
        // leave it in front.
        QCOMPARE(tela.TABGERAL->currentIndex(), 0);
        tela.PSE = 797;
        tela.LBLPROCESSO = QStringLiteral("INFORMAR");
        tela.INICIAR_TELA();
        QCOMPARE(tela.TABGERAL->currentIndex(), 0);
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("C"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        QCOMPARE(tela.TABGERAL->currentIndex(), 0);
        // This turn stands for the user's own. From here page 1 must stay, through the click on
        // the row and through Alterar.
        tela.TABGERAL->setCurrentIndex(1);
        clicarLinha(tela.GRIDDADOS, 1);
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela.TABGERAL->currentIndex(), 1);
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(tela.TABGERAL->currentIndex(), 1);
        tela.TABGERAL->setCurrentIndex(0);
        // The register's code stands under its caption.
        QCOMPARE(teste::legendaSobre(tela.LBLcCXA, QStringLiteral("CODIGO CAIXA")), QString());
        teste::retratar(tela, QStringLiteral("caixa-alterar"));
    }

    // A new register begun and given up for a search: a register another workstation
    // deleted after the list was read shows nothing of what was typed for the new one.
    void caixaExcluidoDepoisDaListaNadaMostra()
    {
        // Two registers, so that the list still holds something when 6 is deleted. Register 6 has
        // no observation, which makes it easy to see whether the draft's text gets into it later.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, IDtCXA, NR_CXA, OBSERVACAO, SPS, "
                             "SIT_REG) VALUES (5, 'C5', '1', '5', 'OBS5', 783, 'E'), (6, 'C6', '1', '6', NULL, 783, 'E');"));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        tela.PSE = 795;
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        tela.TXTDESCRICAO->setText(QStringLiteral("NOVO"));
        tela.TXTNR_CAIXA->setText(QStringLiteral("77"));
        escolher(tela.CMBTIPOCAIXA, QStringLiteral("COFRE"));
        tela.TXTOBSERVACAO->setPlainText(QStringLiteral("RASCUNHO"));
        // The draft is given up by going straight to the search, with no save and no Cancelar, so
        // the typed values are still at hand when the step changes.
        tela.PSE = 797;
        tela.LBLPROCESSO = QStringLiteral("INFORMAR");
        tela.INICIAR_TELA();
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("C"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 2);
        int linha = 1;
        // The order of the list is not taken for granted: the row is found by its code in column
        // 0. It has to be in the list, as the loop has no other end.
        while (tela.GRIDDADOS->texto(linha, 0) != u"6")
            ++linha;
        // The deletion goes straight to the table after the list was filled. The grid still shows
        // register 6, which is how the screen can be asked to load a row that is gone.
        rodar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SIT_REG = 'X' WHERE IDcaixa = 6;"));
        tela.TABGERAL->setCurrentIndex(1);
        clicarLinha(tela.GRIDDADOS, linha);
        // The step moves to SEL even though nothing could be loaded. What matters is that the
        // boxes are blank, so the draft's NOVO, 77, COFRE and RASCUNHO must be cleared before or
        // during the load.
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela.TXTDESCRICAO->text(), QString());
        QCOMPARE(tela.TXTNR_CAIXA->text(), QString());
        QCOMPARE(tela.TXTOBSERVACAO->toPlainText(), QString());
        QCOMPARE(tela.CMBTIPOCAIXA->currentText(), QString());
        QCOMPARE(tela.LBLIDtCXA, QString());
        QCOMPARE(tela.LBLcCXA->text(), QString());
        // Nor does an alteration store the abandoned values under the gone register.
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        // The deleted register is as it was: name, number, no observation, still X. The count of
        // two below shows that the save did not turn the draft into a new register either.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(NOME_CXA, '|', NR_CXA, '|', IFNULL(OBSERVACAO, 'N'), '|', SIT_REG) "
                                      "FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 6")),
                 QStringLiteral("C6|6|N|X"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACXA_ARQUIVO")), QStringLiteral("2"));
    }

    // The name search binds the typed text as it stands: "%" and "_" keep their
    // wildcard meaning, as in the cashiers' search.
    void caixaPesquisaComCuringas_data()
    {
        // The expected names are in the order that sort() gives: A comes before the underscore, so
        // CXA1 stands ahead of CX_1. VELHO is deleted and is absent even from the search for every
        // name.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("listados");
        QTest::newRow("por cento lista todos")
            << "%" << QStringList{QStringLiteral("CXA1"), QStringLiteral("CX_1"), QStringLiteral("LOJA")};
        QTest::newRow("sublinhado vale uma letra") << "CX_1" << QStringList{QStringLiteral("CXA1"), QStringLiteral("CX_1")};
        QTest::newRow("texto simples") << "LO" << QStringList{QStringLiteral("LOJA")};
    }

    void caixaPesquisaComCuringas()
    {
        QFETCH(QString, digitado);
        QFETCH(QStringList, listados);
        // CX_1 and CXA1 differ in one character, so the typed CX_1 finds both if the underscore is
        // a wildcard and just the first if it were taken literally.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, NR_CXA, SPS, SIT_REG) VALUES "
                             "(1, 'CX_1', '1', 783, 'E'), (2, 'CXA1', '2', 783, 'E'), (3, 'LOJA', '3', 783, 'E'), "
                             "(4, 'VELHO', '4', 783, 'X');"));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        tela.PSE = 797;
        tela.LBLPROCESSO = QStringLiteral("INFORMAR");
        tela.INICIAR_TELA();
        QTest::keyClicks(tela.TXTPESQUISA, digitado);
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QStringList nomes;
        for (int i = 1; i <= tela.GRIDDADOS->linhasDados(); ++i)
            nomes << tela.GRIDDADOS->texto(i, 1);
        nomes.sort();
        QCOMPARE(nomes, listados);
    }

    void caixaNovoTemChaveDoProprioInsert()
    {
        // Filled by hand and saved without a screen. The type is left out, which must reach the
        // table as a null and not as an empty text or a zero; the query shows it as N.
        Caixa cx;
        cx.inclusao = true;
        cx.NOME_CXA = QStringLiteral("CAIXA 9");
        cx.NR_CXA = QStringLiteral("009");
        cx.SPS_NEW = QStringLiteral("783");
        cx.CUS = 7;
        // The key comes back from the save itself. The queries after it use this value, so they
        // prove that it belongs to the row just written.
        const qint32 chave = GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(cx).valor;
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CXA, IFNULL(IDtCXA, 'N'), SPS, SIT_REG) "
                                   "FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = ?"),
                    {chave}),
                 QStringLiteral("CAIXA 9|N|783|E"));
        // Asked before and after the deletion: a live register holds its name, a deleted one gives
        // it up although its row may still be in the table.
        QVERIFY(nomeCaixaExiste(QStringLiteral("CAIXA 9")));
        excluirCaixa(chave);
        QVERIFY(!nomeCaixaExiste(QStringLiteral("CAIXA 9")));
    }

    // A live register's name is taken once: a second register, or a rename onto
    // it, is refused at the save; a deleted register's name can be used again.
    void nomeDeCaixaUnicoEntreVivos()
    {
        Caixa cx;
        cx.inclusao = true;
        cx.NOME_CXA = QStringLiteral("CAIXA 1");
        cx.NR_CXA = QStringLiteral("001");
        const qint32 primeiro = GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(cx).valor;
        QVERIFY(primeiro > 0);
        // The same data is saved a second time. A refusal comes back as key 0 together with a
        // notice, not as an exception.
        const db::ComAviso<qint32> repetido = GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(cx);
        QCOMPARE(repetido.valor, 0);
        QCOMPARE(repetido.aviso->texto, QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME"));
        cx.NOME_CXA = QStringLiteral("CAIXA 2");
        const qint32 segundo = GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(cx).valor;
        // The copy becomes a change and not a new register: inclusao is off and IDcaixa names the
        // second register, so the save updates that row with the name of the first.
        Caixa renomear = cx;
        renomear.inclusao = false;
        renomear.IDcaixa = segundo;
        renomear.NOME_CXA = QStringLiteral("CAIXA 1");
        QVERIFY(GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(renomear).aviso);
        QVERIFY(excluirCaixa(primeiro).ok);
        // The very call that was refused two lines before now succeeds, because the first register
        // has been deleted between them. A change returns the key of the register it wrote.
        QCOMPARE(GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(renomear).valor, segundo);
        QCOMPARE(valor(QStringLiteral("SELECT NOME_CXA FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = ?"), {segundo}),
                 QStringLiteral("CAIXA 1"));
        // An edit of a register deleted meanwhile writes nothing.
        QVERIFY(!excluirCaixa(primeiro).ok);
        // The change is now aimed at the deleted register, with a name that is free. The refusal
        // can therefore come from the deletion alone and not from a name in use.
        renomear.IDcaixa = primeiro;
        renomear.NOME_CXA = QStringLiteral("CAIXA 9");
        QCOMPARE(GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(renomear).aviso->texto, db::avisoRegistroExcluido().texto);
        // Closing is held to the same rule as deleting and changing: it needs a live register.
        QVERIFY(!encerrarCaixa(primeiro, 784).ok);
    }

    // The connection forms of the saves make one unit of work: a register
    // written, then its cashier, then the register closed, all kept together or
    // all undone together.
    void gravacoesNumaSoUnidade_data()
    {
        // The value tells whether the unit of work throws after its last save, and with it which
        // counts are right: one of each, or none.
        QTest::addColumn<bool>("falhaNoFim");
        QTest::newRow("committed together") << false;
        QTest::newRow("undone together") << true;
    }
    void gravacoesNumaSoUnidade()
    {
        QFETCH(bool, falhaNoFim);
        Caixa cx;
        cx.inclusao = true;
        cx.NOME_CXA = QStringLiteral("CX UNIDADE");
        cx.NR_CXA = QStringLiteral("9");
        cx.SPS_NEW = QStringLiteral("758");
        // The connection is opened outside the unit of work, so it outlives it and can count the
        // rows afterwards, whether they were kept or undone.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        try {
            // Each save is given the transaction's connection t, so the three of them share one
            // transaction. A save on a connection of its own would be outside it and would survive
            // the rollback.
            db::executarEmTransacao(c, [&](db::Conexao &t) {
                const qint32 chave = GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(t, cx).valor;
                QVERIFY(chave > 0);
                OperadorCaixa op;
                op.NOME = QStringLiteral("OP UNIDADE");
                op.SPS_NEW = QStringLiteral("758");
                inserirOperador(t, op);
                // The register is closed by the key that the first save returned moments earlier,
                // still inside the transaction and before anything is committed.
                QVERIFY(encerrarCaixa(t, chave, 759));
                // Thrown after the three saves have been done, so the rollback has all of them to
                // undo.
                if (falhaNoFim)
                    throw FalhaDaUnidade{};
            });
        } catch (const FalhaDaUnidade &) {
            // Reached when the exception has passed through executarEmTransacao; it is expected in
            // the second case and an error in the first.
            QVERIFY(falhaNoFim);
        }
        // The count asks for SPS 759, not the 758 that the register was created with. So a 1
        // proves the closing as well as the insert, and a 0 proves that neither was kept.
        const int caixas = c.valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACXA_ARQUIVO WHERE NOME_CXA = "
                                                  "'CX UNIDADE' AND SPS = 759"))
                               ->toInt();
        const int operadores =
            c.valor(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_CAIXA WHERE NOME = 'OP UNIDADE'"))->toInt();
        QCOMPARE(caixas, falhaNoFim ? 0 : 1);
        QCOMPARE(operadores, falhaNoFim ? 0 : 1);
    }

    void excluirCaixaVerificaQualquerResposta_data()
    {
        // Both answers lead to the same end here. The register has an open cash row, so the second
        // message appears after No as well as after Yes, and the register stays live with E.
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("situacao");
        QTest::newRow("nao") << false
                             << QStringList{QStringLiteral("DESEJA REALMENTE EXLUIR ESTA CONTA ?"),
                                            QStringLiteral("EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR "
                                                           "FECHE PRIMEIRO O CAIXA COM A CONTA PARA DEPOIS EXCLUIR A "
                                                           "CATEGORIA")}
                             << "E";
        QTest::newRow("sim") << true
                             << QStringList{QStringLiteral("DESEJA REALMENTE EXLUIR ESTA CONTA ?"),
                                            QStringLiteral("EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR "
                                                           "FECHE PRIMEIRO O CAIXA COM A CONTA PARA DEPOIS EXCLUIR A "
                                                           "CATEGORIA")}
                             << "E";
    }

    void excluirCaixaVerificaQualquerResposta()
    {
        QFETCH(bool, sim);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, situacao);
        // The second statement ties an open cash row to register 5 through cCXA. That row is what
        // brings up the refusal.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, SPS, SIT_REG) VALUES (5, 'C5', 783, 'E');"
                             "INSERT INTO fin_ctacxa_caixa (cCXA, SIT_REG) VALUES (5, 'E');"));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        // The code is put in place directly, which saves the search and the click on the list; the
        // delete button works on the register named here.
        tela.LBLIDcaixa = QStringLiteral("5");
        teste::Servicos::atual().mensagens.responder(sim ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        tela.botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), mensagens);
        // The question: Yes and No under its title, no icon.
        const teste::MensagemVista &pergunta = teste::Servicos::atual().mensagens.vistas().front();
        QCOMPARE(pergunta.titulo, QStringLiteral("ATENÇÃO !"));
        QCOMPARE(pergunta.icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(pergunta.botoes, ui::Mensagens::Botoes::SimNao);
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 5")), situacao);
    }

    // Closing a register down through the screen: No changes only the mode word;
    // Yes writes 784, also over a register already closed and one still in use,
    // and a register entered afterwards in the same visit is registered (783).
    void encerrarPelaTela_data()
    {
        // The columns are the answer, the SPS before, the SPS afterwards and the step word at the
        // end. With No, the 783 stays and the word becomes FECHAR; with Yes, 784 is written and
        // the screen starts again.
        QTest::addColumn<bool>("sim");
        QTest::addColumn<int>("antes");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("modo");
        QTest::newRow("nao") << false << 783 << "783" << "FECHAR";
        QTest::newRow("sim") << true << 783 << "784" << "INICIAR";
        QTest::newRow("sim, ja encerrado") << true << 784 << "784" << "INICIAR";
    }
    void encerrarPelaTela()
    {
        QFETCH(bool, sim);
        QFETCH(int, antes);
        QFETCH(QString, depois);
        QFETCH(QString, modo);
        // The %1 takes the SPS of the case, 783 or 784. The cash row makes the register one in
        // use, which stops a deletion in the tests around this one but must not stop the closing.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, IDtCXA, NR_CXA, SPS, SIT_REG) "
                             "VALUES (5, 'C5', '1', '5', %1, 'E');"
                             "INSERT INTO fin_ctacxa_caixa (cCXA, SIT_REG) VALUES (5, 'E');")
                  .arg(antes));
        FINANCEIRO_FRMCADASTRO_CAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        // The third way into the same search, after 795 for a new register and 797 for a change:
        // with 798 the register found offers the closing button, and Alterar and Excluir stay
        // hidden.
        tela.PSE = 798;
        tela.LBLPROCESSO = QStringLiteral("INFORMAR");
        tela.INICIAR_TELA();
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("C5"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        tela.show();
        tela.TABGERAL->setCurrentIndex(1);
        clicarLinha(tela.GRIDDADOS, 1);
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(tela.BTFECHAR->isVisible());
        QVERIFY(!tela.botao(ui::Tela::Botao::BtAlterar)->isVisible());
        QVERIFY(!tela.botao(ui::Tela::Botao::BtExcluir)->isVisible());
        // The messages are cleared before the answer is laid ready, so the list checked after the
        // click holds the closing question alone.
        teste::Servicos::atual().mensagens.limpar();
        teste::Servicos::atual().mensagens.responder(sim ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        tela.BTFECHAR->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("DESEJA REALMENTE ENCERRAR ESSE CAIXA ?")});
        const teste::MensagemVista &pergunta = teste::Servicos::atual().mensagens.vistas().front();
        QCOMPARE(pergunta.titulo, QStringLiteral("ATENÇÃO !"));
        QCOMPARE(pergunta.botoes, ui::Mensagens::Botoes::SimNao);
        QCOMPARE(tela.LBLPROCESSO, modo);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SPS, SIT_REG) FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 5")),
                 depois + u'E');
        // After No the register is still on screen, and the test ends here. The part below is
        // about what a finished closing leaves behind.
        if (!sim) {
            QCOMPARE(tela.TXTDESCRICAO->text(), QStringLiteral("C5"));
            return;
        }
        // The same screen object goes on to a new register. The 784 of the closing must not cling
        // to it, so C9 has to be saved as 783.
        tela.PSE = 795;
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        tela.TXTDESCRICAO->setText(QStringLiteral("C9"));
        escolher(tela.CMBTIPOCAIXA, QStringLiteral("COFRE"));
        tela.TXTNR_CAIXA->setText(QStringLiteral("9"));
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SPS, SIT_REG) FROM FIN_CONTA_CTACXA_ARQUIVO WHERE NOME_CXA = 'C9'")),
                 QStringLiteral("783E"));
    }

    // A cash row another workstation opens on the register after the screen's
    // check and before the delete: found under the register's lock, the delete is
    // refused with the check's message and marks nothing.
    void excluirCaixaConfereDeNovoSobTrava()
    {
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, SPS, SIT_REG) "
                             "VALUES (5, 'C5', 783, 'E');"));
        // At this moment there is no cash row, so the check made ahead of the deletion passes.
        // This is what a screen would have been told.
        QVERIFY(db::CONSISTIR_EXCLUSAO_CAIXA(5).ok);
        // Stands for the other workstation: the cash row arrives between the check that passed and
        // the deletion.
        rodar(QStringLiteral("INSERT INTO fin_ctacxa_caixa (cCXA, SIT_REG) VALUES (5, 'E');"));
        // The deletion has to look again for itself. If it trusted the earlier check, register 5
        // would be marked as deleted with an open cash row on it.
        const db::Verificacao v = excluirCaixa(5);
        QVERIFY(!v.ok);
        QVERIFY(v.aviso);
        QCOMPARE(v.aviso->texto, QStringLiteral("EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR FECHE PRIMEIRO O "
                                                "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 5")),
                 QStringLiteral("E"));
    }

    void bloqueioSoEmLinhaViva()
    {
        // Two cashiers with the same SPS 758 who differ in being live or deleted, so a different
        // outcome comes from SIT_REG.
        rodar(QStringLiteral("INSERT INTO SIS_SRS_CAIXA (cCXA, NOME, SPS, SIT_REG) VALUES (1, 'A', 758, 'E'), (2, 'B', 758, 'X');"));
        QVERIFY(atualizarStatusOperador(1, QStringLiteral("759")).ok);
        // A cashier deleted elsewhere after it was listed: refused, with the message.
        const db::Verificacao v = atualizarStatusOperador(2, QStringLiteral("759"));
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso->texto, db::avisoRegistroExcluido().texto);
        // Each piece is code, SPS and SIT_REG run together: 1759E is cashier 1 moved to 759 and
        // live, 2758X is cashier 2 still at 758 and deleted.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(cCXA, SPS, SIT_REG) ORDER BY cCXA) FROM SIS_SRS_CAIXA")),
                 QStringLiteral("1759E,2758X"));
        // With no search text the SPS filter decides alone. Cashier 1 is found under 759; under
        // 758 nothing comes back, since cashier 2 has that value but is deleted.
        QCOMPARE(pesquisarOperadores(QString(), texto::Casamento::QualquerParte, 759, QString()).size(), size_t(1));
        QCOMPARE(pesquisarOperadores(QString(), texto::Casamento::QualquerParte, 758, QString()).size(), size_t(0));
    }

    // "LIMPAR PESQUISA" is a caption on the bank and currency lists: a click on it
    // leaves the text.
    void limparPesquisaSemAcao()
    {
        // One check for both screens. The label must be in view with the plain arrow, not a cursor
        // that promises an action, and a real mouse click on it must leave the search text as it
        // was. It needs the screen to be shown already, because isVisible is false in a window
        // that is not.
        const auto conferir = [](ui::Tela &tela, QLineEdit *pesquisa) {
            pesquisa->setText(QStringLiteral("BANCO"));
            QLabel *limpar = tela.findChild<QLabel *>(QStringLiteral("LBLLIMPARPESQUISA"));
            QVERIFY(limpar && limpar->isVisible());
            QCOMPARE(limpar->text(), QStringLiteral("LIMPAR PESQUISA"));
            QCOMPARE(limpar->cursor().shape(), Qt::ArrowCursor);
            QTest::mouseClick(limpar, Qt::LeftButton);
            QCOMPARE(pesquisa->text(), QStringLiteral("BANCO"));
        };
        FINANCEIRO_FRMCADASTRO_BANCO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("INFORMAR");
        tela.INICIAR_TELA();
        tela.show();
        conferir(tela, tela.TXTPESQUISA);
        teste::retratar(tela, QStringLiteral("banco-lista"));

        FINANCEIRO_FRMCADASTRO_MOEDA moeda(sessaoTeste(), QStringLiteral("REAL"));
        moeda.INICIAR_TELA();
        moeda.show();
        // On the currency screen the step is chosen from the action list, while the bank screen
        // above is put into its step through the step word.
        escolher(moeda.CMBSEL, QStringLiteral("ALTERAR INDICE DA MOEDA"));
        conferir(moeda, moeda.TXTPESQUISA);
        teste::retratar(moeda, QStringLiteral("moeda-lista"));
    }

    void operadorConsiste()
    {
        // A new cashier with nothing filled in. The name is asked for first, and the count of one
        // shows that the checks stop there.
        FINANCEIRO_FRMCADASTRO_OPERADORCAIXA tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        teste::Servicos::atual().mensagens.limpar();
        QVERIFY(!tela.consistir());
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.front().texto, QStringLiteral("POR FAVOR INFORME O NOME DO CAIXA!"));
        QCOMPARE(vistas.front().titulo, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO CAIXA"));
        QCOMPARE(vistas.front().icone, ui::Mensagens::Icone::Informacao);
    }

    void cliqueNaGradeSoComCabecalho()
    {
        FINANCEIRO_FRMCADASTRO_BANCO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("INFORMAR");
        tela.INICIAR_TELA();
        // A text that matches no bank leaves the grid with its heading and no data row.
        tela.TXTPESQUISA->setText(QStringLiteral("NENHUM BANCO ASSIM"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDCADASTRO->linhasDados(), 0);
        // With no data cell to hit, the signal is emitted by hand. The handler must cope with a
        // row that is not there: no bank is shown and the application does not end.
        Q_EMIT tela.GRIDCADASTRO->cellClicked(0, 0);
        QVERIFY(tela.LBLNR_BCO->text().isEmpty());
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // The bank list through its controls: the action lists every bank, the typed search
    // narrows it, a click shows the bank alone, a search finding nothing leaves neither
    // list nor bank in view, and Cancelar goes back to the start keeping the search.
    void bancoListaPelosControles()
    {
        FINANCEIRO_FRMCADASTRO_BANCO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        QVERIFY(tela.GRIDCADASTRO->isHidden());
        QVERIFY(tela.FRAINFO->isVisible());
        QVERIFY(tela.botao(ui::Tela::Botao::BtCancelar)->isHidden());
        escolher(tela.CMBSEL, QStringLiteral("CONSULTAR BANCOS"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(tela.GRIDCADASTRO->isVisible());
        QVERIFY(tela.FRAINFO->isHidden());
        // More than nine banks to begin with, so that the nine found below are truly a narrower
        // list.
        const int todos = tela.GRIDCADASTRO->linhasDados();
        QVERIFY(todos > 9);

        // The box drops the comma and the point and turns letters into capitals as they are typed:
        // ba,n.co arrives as BANCO.
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("ba,n.co"));
        QCOMPARE(tela.TXTPESQUISA->text(), QStringLiteral("BANCO"));
        // The search is set to the start of the name, so each of the nine rows is checked to begin
        // with BANCO and not merely to contain it.
        tela.FRAGRID->OPTCOMECA->setChecked(true);
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDCADASTRO->linhasDados(), 9);
        for (int r = 1; r <= 9; ++r)
            QVERIFY(tela.GRIDCADASTRO->texto(r, 1).startsWith(QStringLiteral("BANCO")));

        clicarLinha(tela.GRIDCADASTRO, 2);
        // The grid is hidden once the bank is shown but still holds its rows, so its texts can
        // serve as the expected values.
        QCOMPARE(tela.LBLNR_BCO->text(), tela.GRIDCADASTRO->texto(2, 0));
        QCOMPARE(tela.LBLFANTASIA_BANCO->text(), tela.GRIDCADASTRO->texto(2, 1));
        QVERIFY(tela.FRADADOS->isVisible());
        QVERIFY(tela.GRIDCADASTRO->isHidden());
        QVERIFY(tela.botao(ui::Tela::Botao::BtCancelar)->isVisible());

        // Searched while a bank is on show: the empty result must take that bank away and still
        // leave the search frame for another try.
        tela.TXTPESQUISA->setText(QStringLiteral("NENHUM BANCO ASSIM"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDCADASTRO->linhasDados(), 0);
        QVERIFY(tela.GRIDCADASTRO->isHidden());
        QVERIFY(tela.FRADADOS->isHidden());
        QVERIFY(tela.FRAGRID->isVisible());
        QVERIFY(tela.botao(ui::Tela::Botao::BtCancelar)->isVisible());

        // A new text and the end-of-name option are set but not searched. Cancelar must clear the
        // bank and keep this text.
        tela.TXTPESQUISA->setText(QStringLiteral("SICOOB"));
        tela.FRAGRID->OPTFIM->setChecked(true);
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(tela.LBLNR_BCO->text().isEmpty());
        QVERIFY(tela.LBLFANTASIA_BANCO->text().isEmpty());
        QVERIFY(tela.FRAINFO->isVisible());
        QVERIFY(tela.GRIDCADASTRO->isHidden());
        QVERIFY(tela.botao(ui::Tela::Botao::BtCancelar)->isHidden());
        QCOMPARE(tela.TXTPESQUISA->text(), QStringLiteral("SICOOB"));
        escolher(tela.CMBSEL, QStringLiteral("CONSULTAR BANCOS"));
        // Choosing the action again lists at once with the kept text and option, without Enter:
        // one bank, whose name ends in SICOOB.
        QCOMPARE(tela.GRIDCADASTRO->linhasDados(), 1);
        QVERIFY(tela.GRIDCADASTRO->texto(1, 1).endsWith(QStringLiteral("SICOOB")));
    }

    // Block, then release, through the step list, the search, the list and the buttons.
    void operadorBloqueiaELiberaPelosControles()
    {
        // JOAO can be blocked, JOANA is blocked already, and JOSE is deleted and must stay out of
        // both lists.
        rodar(QStringLiteral("INSERT INTO SIS_SRS_CAIXA (cCXA, NOME, SPS, SIT_REG) VALUES (1, 'JOAO', 758, 'E'), "
                             "(2, 'JOANA', 759, 'E'), (3, 'JOSE', 758, 'X');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        // Each step lists only the live cashiers it can act on, here by name.
        auto passo = [&](const QString &acao, const QStringList &listados, QPushButton *botao, const QString &depois) {
            // The same walk for both steps: action, order, search, click, button, and then the
            // state of the whole table. The button is passed in because it is the one thing
            // handled differently.
            escolher(t->CMBSEL, acao);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
            // The search stands in the action frame.
            auto *opcao = t->findChild<QGroupBox *>(QStringLiteral("FRAOPCAO"));
            QVERIFY(opcao && opcao->isAncestorOf(t->FRAGRID) && t->FRAGRID->isVisible());
            teste::retratar(*t, QStringLiteral("operador-pesquisa"));
            escolher(t->CMBORDENAR, QStringLiteral("NOME"));
            QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("jo"));
            QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
            QStringList nomes;
            for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
                nomes << t->GRIDDADOS->texto(i, 1);
            QCOMPARE(nomes, listados);
            // The position in the expected list gives the grid row; 1 is added because data rows
            // count from 1. JOAO is in row 1 when blocking and in row 2, after JOANA, when
            // releasing.
            clicarLinha(t->GRIDDADOS, int(listados.indexOf(QStringLiteral("JOAO"))) + 1);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
            QCOMPARE(t->TXTNOME->text(), QStringLiteral("JOAO"));
            QVERIFY(botao->isVisible());
            botao->click();
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
            QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(cCXA, SPS, SIT_REG) ORDER BY cCXA) FROM SIS_SRS_CAIXA")),
                     depois);
        };
        // Blocking lists the cashiers at 758, here JOAO alone, and moves him to 759. The others
        // stay as they are.
        passo(QStringLiteral("BLOQUEAR OPERADOR DE CAIXA"), {QStringLiteral("JOAO")}, t->BTBLOQUEAR,
              QStringLiteral("1759E,2759E,3758X"));
        // Builds on the step before: JOAO is now at 759 beside JOANA, so both are listed, and just
        // the one clicked goes back to 758.
        passo(QStringLiteral("LIBERAR OPERADOR DE CAIXA"), {QStringLiteral("JOANA"), QStringLiteral("JOAO")},
              t->BTLIBERAR, QStringLiteral("1758E,2759E,3758X"));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A cashier deleted on another workstation after the list was read shows nothing,
    // not the status of the cashier seen before it.
    void operadorExcluidoDepoisDaListaNadaMostra()
    {
        rodar(QStringLiteral("INSERT INTO SIS_SRS_CAIXA (cCXA, NOME, SPS, SIT_REG) VALUES (1, 'JOAO', 758, 'E'), "
                             "(2, 'JOANA', 759, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        // Used twice. The second time JO is typed again and two cashiers are still found, so the
        // search box must have been emptied in between; JOJO would match nobody.
        const auto listar = [&] {
            escolher(t->CMBSEL, QStringLiteral("CONSULTAR OPERADOR DE CAIXA"));
            escolher(t->CMBORDENAR, QStringLiteral("CODIGO"));
            QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("JO"));
            QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
            QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        };
        listar();
        // JOAO is looked at first so that there is a status, 758, which could wrongly remain when
        // the deleted cashier is opened. The order by code puts him in row 1 and JOANA in row 2.
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLSPS->text(), QStringLiteral("758"));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        listar();
        // JOANA is deleted behind the list's back: the grid still has her row and the click finds
        // no live cashier.
        rodar(QStringLiteral("UPDATE SIS_SRS_CAIXA SET SIT_REG = 'X' WHERE cCXA = 2;"));
        clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TXTNOME->text(), QString());
        QCOMPARE(t->LBLSPS->text(), QString());
        QCOMPARE(t->LBLSTATUS->text(), QString());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
    }

    // The search box keeps out only the comma; search text and order are typed in
    // capitals, so the order "nome" typed by hand sorts by name.
    void operadorPesquisaPeloTeclado_data()
    {
        // The columns are the keys typed, the text that the box then holds and the names listed.
        // In j.s the point stays and is part of the search; in jo,a the comma disappears and JOA
        // is searched.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("listados");
        QTest::newRow("ponto no nome") << "j.s" << "J.S" << QStringList{QStringLiteral("J.SILVA")};
        QTest::newRow("virgula fica de fora")
            << "jo,a" << "JOA" << QStringList{QStringLiteral("JOANA"), QStringLiteral("JOAO")};
        // A typed "%" keeps its wildcard meaning: every live cashier.
        QTest::newRow("por cento lista todos")
            << "%" << "%" << QStringList{QStringLiteral("J.SILVA"), QStringLiteral("JOANA"), QStringLiteral("JOAO")};
    }

    void operadorPesquisaPeloTeclado()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(QStringList, listados);
        // The codes run J.SILVA, JOAO, JOANA while the names sort as J.SILVA, JOANA, JOAO, so the
        // expected lists can tell an order by name from an order by code.
        rodar(QStringLiteral("INSERT INTO SIS_SRS_CAIXA (cCXA, NOME, SPS, SIT_REG) VALUES (1, 'J.SILVA', 758, 'E'), "
                             "(2, 'JOAO', 758, 'E'), (3, 'JOANA', 758, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR OPERADOR DE CAIXA"));
        // Typed where the key arrives: the list, whose line box hands focus to it.
        QTest::keyClicks(t->CMBORDENAR, QStringLiteral("nome"));
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        // Real key events are used, as setText would go around the filtering of single keys that
        // is under test here.
        QTest::keyClicks(t->TXTPESQUISA, digitado);
        QCOMPARE(t->TXTPESQUISA->text(), texto);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QStringList nomes;
        for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
            nomes << t->GRIDDADOS->texto(i, 1);
        QCOMPARE(nomes, listados);
    }

    // An employee who is a head office offers the branch picker, which knows no
    // title of this screen: the cashier is saved with that employee whatever is done there.
    void operadorComFuncionarioMatriz_data()
    {
        QTest::addColumn<bool>("confirmar");
        QTest::newRow("cancelar") << false;
        QTest::newRow("matriz confirmada") << true;
    }

    void operadorComFuncionarioMatriz()
    {
        QFETCH(bool, confirmar);
        // IDcRS is 3 for this employee and 1 for those in the tests that follow, which expect no
        // branch picker.
        rodar(QStringLiteral("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) "
                             "VALUES (31, 'MARIA DA SILVA', 3, 3, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        QCOMPARE(t->LBLCODIGO->text(), QStringLiteral("NOVO"));
        QTest::keyClicks(t->TXTNOME, QStringLiteral("caixa maria"));
        // A starting value that no title would have. If the picker does not open, the comparison
        // with the empty title fails and does not pass by chance.
        QString titulo = QStringLiteral("<nao aberto>");
        teste::Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            // A dialog of another class is answered with -1 and leaves the starting value in
            // place, which then fails the test.
            if (!f)
                return -1;
            titulo = f->LBLOUTROFORM;
            if (confirmar) {
                // Two clicks, the head office option and then the confirmation; the other case
                // leaves through the cancel button. The picker's own result is handed back, as it
                // would be after real use.
                f->OPTMATRIZ->click();
                f->BtConfirma->click();
            } else {
                f->BtCancela->click();
            }
            return d->result();
        });
        // The picker opens during this choice, so the hook had to be in place before it.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MARIA DA SILVA"));
        QCOMPARE(titulo, QString());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("MARIA DA SILVA"));
        // Both labels of the chosen holder tell that a click gives it up.
        for (const QLabel *l : {t->LBLRAZAOSOCIAL, t->LBLTIPORS})
            QCOMPARE(l->toolTip(), QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM "
                                                  "DUPLO CLICK NO LABEL"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The name was typed in small letters and is stored in capitals; 31 and 3 come from the
        // employee, 7 and 2024-06-01 from the session. The line is the same whether the picker was
        // confirmed or cancelled.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME, CRS, IDtRS, CUS, DT_EM, SPS, SIT_REG) FROM SIS_SRS_CAIXA")),
                 QStringLiteral("CAIXA MARIA|31|3|7|2024-06-01|758|E"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // An employee chosen and then given up by a click on its name leaves the cashier
    // without one: no employee code is stored, the type of "FUNCIONARIO" is.
    void operadorSemFuncionarioDepoisDeDesistir()
    {
        rodar(QStringLiteral("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) "
                             "VALUES (33, 'JOSE DA SILVA', 1, 3, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        // The save button stays out of sight until a name has been typed.
        QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisible());
        QTest::keyClicks(t->TXTNOME, QStringLiteral("caixa jose"));
        QVERIFY(t->botao(ui::Tela::Botao::BTSALVAR)->isVisible());
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("JOSE DA SILVA"));
        // Two frames take turns: FRAMOSTRARRS shows the employee chosen, FRARAZAOSOCIAL offers the
        // choice. Giving the employee up swaps them back and empties the label.
        QVERIFY(t->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->LBLRAZAOSOCIAL->font().pointSize(), 14);
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(!t->FRAMOSTRARRS->isVisible());
        QVERIFY(t->FRARAZAOSOCIAL->isVisible());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The code of FUNCIONARIO is read from the type table, so the expected line does not
        // depend on its number.
        const QString tipo = valor(QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = 'FUNCIONARIO'"));
        // CONCAT_WS leaves nulls out, which would let an absent code pass unseen. IFNULL puts the
        // word NULL in its place, so its position in the line can be checked.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME, IFNULL(CRS, 'NULL'), IDtRS, SPS, SIT_REG) "
                                      "FROM SIS_SRS_CAIXA")),
                 QStringLiteral("CAIXA JOSE|NULL|") + tipo + QStringLiteral("|758|E"));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
    }

    // The step chosen again while registering keeps the employee picked in sight, as
    // the save stores it; given up by its name, none is stored.
    void operadorComPassoEscolhidoDeNovo()
    {
        rodar(QStringLiteral("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) "
                             "VALUES (34, 'ANA SOUZA', 1, 3, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("ANA SOUZA"));
        QVERIFY(t->FRAMOSTRARRS->isVisible());
        QTest::keyClicks(t->TXTNOME, QStringLiteral("caixa ana"));
        // The step is picked a second time with the form half filled. It starts nothing anew: the
        // employee stays shown and the step word is still INCLUIR.
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QVERIFY(t->FRAMOSTRARRS->isVisible());
        QVERIFY(!t->FRARAZAOSOCIAL->isVisible());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("ANA SOUZA"));
        // Typed on to what is in the box. The stored CAIXA ANA 1 shows that the name, too,
        // outlived the second choice of the step.
        QTest::keyClicks(t->TXTNOME, QStringLiteral(" 1"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME, CRS) FROM SIS_SRS_CAIXA")),
                 QStringLiteral("CAIXA ANA 1|34"));

        // Picked, then given up by its name, then the step chosen again: none is stored.
        rodar(QStringLiteral("DELETE FROM SIS_SRS_CAIXA"));
        // The cashier table is empty again at this point, so the query at the end, which names no
        // cashier, reads the new one alone.
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("ANA SOUZA"));
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        // The reverse of the first half: an employee given up must not come back when the step is
        // chosen again.
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        QVERIFY(!t->FRAMOSTRARRS->isVisible());
        QVERIFY(t->FRARAZAOSOCIAL->isVisible());
        QTest::keyClicks(t->TXTNOME, QStringLiteral("caixa ana"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(CRS, 'NULL') FROM SIS_SRS_CAIXA")), QStringLiteral("NULL"));
    }

    // The employee picked by name is the live one, where a deleted employee of the
    // same name has the lower code.
    void operadorComFuncionarioVivoDoNome()
    {
        // Two employees with one name, of whom 30 is deleted and 32 is live. A search by name that
        // took the lowest code would store 30.
        rodar(QStringLiteral("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) "
                             "VALUES (30, 'MARIA DA SILVA', 1, 3, 'X'), (32, 'MARIA DA SILVA', 1, 3, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        QTest::keyClicks(t->TXTNOME, QStringLiteral("caixa maria"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MARIA DA SILVA"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME, CRS) FROM SIS_SRS_CAIXA")),
                 QStringLiteral("CAIXA MARIA|32"));
    }

    // A name pasted with a character that cannot be stored is refused with a
    // message before the save, and stays as it was pasted.
    void operadorComTextoInvalidoNaoGrava()
    {
        rodar(QStringLiteral("INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) "
                             "VALUES (31, 'MARIA DA SILVA', 1, 3, 'E');"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR OPERADOR DE CAIXA"));
        // 0xD83D is the first half of a surrogate pair without its second half. Such a character
        // has no valid form in UTF-8, so the name cannot be stored as it stands.
        const QString colado = QStringLiteral("CAIXA ") + QChar(0xD83D) + QStringLiteral(" 01");
        // setText brings the text in whole, as a paste does, without passing key by key through
        // the box.
        t->TXTNOME->setText(colado);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{texto::mensagemTextoInvalido()});
        // The pasted text is left for the user to correct, the step is still INCLUIR and no row
        // was written. The refusal is an ordinary message and does not end the application.
        QCOMPARE(t->TXTNOME->text(), colado);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_CAIXA")), QStringLiteral("0"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A currency found, its index changed with Alterar, Enter and Salvar.
    void moedaAlteraIndicePelosControles()
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_MOEDA>(sessaoTeste(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        auto *alterar = t->botao(ui::Tela::Botao::BtAlterar);
        auto *salvar = t->botao(ui::Tela::Botao::BTSALVAR);
        escolher(t->CMBSEL, QStringLiteral("ALTERAR INDICE DA MOEDA"));
        // The search by EU narrows the currencies to EURO, which has code 3 in the queries below.
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("eu"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDCADASTRO->linhasDados(), 1);
        clicarLinha(t->GRIDCADASTRO, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLMOEDA_ORIGINAL->text(), QStringLiteral("EURO"));
        QVERIFY(alterar->isVisible());
        alterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        t->TXTINDICE->clear();
        // The point is refused with a message and the other keys still go in, so the box ends up
        // with 61234. That is a different number, and the test clears the box before typing again
        // with a comma.
        QTest::keyClicks(t->TXTINDICE, QStringLiteral("6.1234"));
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("Não Digitar < . > ponto, somente < , > virgula !"));
        QCOMPARE(t->TXTINDICE->text(), QStringLiteral("61234"));
        t->TXTINDICE->clear();
        QTest::keyClicks(t->TXTINDICE, QStringLiteral("6,1234"));
        // Typing a good index does not bring up the save button; it appears once Enter has been
        // pressed in the box.
        QVERIFY(!salvar->isVisible());
        QTest::keyClick(t->TXTINDICE, Qt::Key_Return);
        QVERIFY(salvar->isVisible());
        salvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT INDICE FROM fin_moeda WHERE cMO = 3")), QStringLiteral("6.1234"));
        // DT_VAL = DT_EM is a comparison inside the query and gives 1 when both dates are the
        // same. The 7 is the session's user.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', cMO, INDICE, CUS, DT_VAL = DT_EM, SIT_REG) FROM fin_moeda_COTACAO")),
                 QStringLiteral("3|6.1234|7|1|E"));
        // init() does not touch fin_moeda, so the index is set back to 5.8731 here for the tests
        // that run later.
        rodar(QStringLiteral("UPDATE fin_moeda SET INDICE = 5.8731 WHERE cMO = 3;"));

        // The company's own currency is never offered for change.
        escolher(t->CMBSEL, QStringLiteral("ALTERAR INDICE DA MOEDA"));
        // REAL is the currency that the screen was opened with. It can be found and shown like the
        // others, but Alterar stays hidden.
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("real"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        clicarLinha(t->GRIDCADASTRO, 1);
        QCOMPARE(t->LBLMOEDA_ORIGINAL->text(), QStringLiteral("REAL"));
        QVERIFY(!alterar->isVisible());
    }

    // The screen turns every typed letter into a capital, the index box included.
    void moedaIndiceDigitadoEmMaiusculas()
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_MOEDA>(sessaoTeste(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ALTERAR INDICE DA MOEDA"));
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("eu"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        clicarLinha(t->GRIDCADASTRO, 1);
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        t->TXTINDICE->clear();
        // The box lets a letter through and makes it a capital, where a point is stopped at the
        // key. Whether the text is a valid number is left to consistir().
        QTest::keyClicks(t->TXTINDICE, QStringLiteral("1,5e"));
        QCOMPARE(t->TXTINDICE->text(), QStringLiteral("1,5E"));
    }

    // A failing writer of the index save is recorded under its own tag and name;
    // the save rolls back whole and the application ends.
    void moedaFalhaDoEscritor_data()
    {
        // Each row names the table and the event made to fail, then the tag and the name expected
        // in the error record. The two writers of one save have separate tags, so the record tells
        // which of them stopped.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("moeda") << "fin_moeda" << "UPDATE" << "F-0044-00013" << "GRAVAR_FIN_MOEDA";
        QTest::newRow("historico") << "fin_moeda_COTACAO" << "INSERT" << "F-0044-00014"
                                   << "GRAVAR_fin_moeda_COTACAO";
    }
    void moedaFalhaDoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_MOEDA>(sessaoTeste(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ALTERAR INDICE DA MOEDA"));
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("eu"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        clicarLinha(t->GRIDCADASTRO, 1);
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        t->TXTINDICE->clear();
        QTest::keyClicks(t->TXTINDICE, QStringLiteral("6,1234"));
        QTest::keyClick(t->TXTINDICE, Qt::Key_Return);
        // The index is read just before the failing save, so the comparison at the end does not
        // rely on a fixed value left by other tests.
        const QString antes = valor(QStringLiteral("SELECT INDICE FROM fin_moeda WHERE cMO = 3"));
        // Earlier errors are removed so that the count of one below is about this save.
        teste::limparRegistroErros();
        {
            // The inner braces limit the life of falha to the click on Salvar. The queries that
            // follow need the database to work normally again.
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, evento);
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
        }
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // The same check serves both cases. When the history fails, the currency's own update must
        // not remain without it, so the index is unchanged and the history is empty.
        QCOMPARE(valor(QStringLiteral("SELECT INDICE FROM fin_moeda WHERE cMO = 3")), antes);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_moeda_COTACAO")), QStringLiteral("0"));
    }

    void buscaBancoComeco()
    {
        // The same two searches as in bancoListaPelosControles, made without the screen: nine
        // names begin with BANCO and one ends in SICOOB. If that test fails and this one passes,
        // the cause lies in the screen and not in the search.
        QCOMPARE(pesquisarBancosCentral(QStringLiteral("BANCO"), texto::Casamento::Comeco).size(), size_t(9));
        QCOMPARE(pesquisarBancosCentral(QStringLiteral("SICOOB"), texto::Casamento::Fim).size(), size_t(1));
    }
};

ARV_TEST_MAIN(tst_CadastrosCaixaMoeda)
#include "tst_cadastros_caixa_moeda.moc"
