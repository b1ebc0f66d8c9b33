// The partners' expense screen driven through its widgets by a harness opener
// that plays each caller: the partner found by name, phone and CPF, the expense
// saved as a payable with its bills (one for the whole value, or one per XML
// instalment) and checked to the cent, the checks in their order, the XML
// panel's click checks, a failed save that leaves nothing, and the hand-backs
// (also after help was opened); the commission classification and the term
// check of an XML's due dates as tables.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include "core/db/conexao.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/xml_cobranca.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "finance/postings/panels/paineis_dados.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::StringLiterals;
using teste::escolher;
using Tela = FINANCEIRO_FRMSOCIO_DESPESAS;

namespace {

// The session date that the expected dates are counted from. From 31/01/2025, 30 days lead to
// 02/03/2025, because February 2025 has 28 days, and 7 days lead to 07/02/2025. Changing it breaks
// the literal dates in the tests below.
const QDate kSessao(2025, 1, 31);
// The seeded XML whose three instalments already carry NR_PAR, DT_VCTO and SPS, so it is the one
// that can reach "Concluir". 7002 is seeded without those values, and 7003 has a single
// instalment.
constexpr qint32 kXml = 7001;

// Every test reads messages, opened windows and the shutdown flag through this one shared object.
// What an earlier step left in it stays until it is cleared, which is why many tests empty the
// messages just before the click they check.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Builds a new session for each screen with the fixed date kSessao instead of today's, so due
// dates, the starting month and the past-date check give the same result on whatever day the tests
// run.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = u"DEMO"_s;
    s.cRSS = 1;
    s.data = kSessao;
    return s;
}

// The harness opener: records what the screen hands back.
struct Abridor final : ReceptorDespesaSocio {
    // The calls in the order they arrive. Tests compare the whole list, so a missing, extra or
    // reordered call fails, and an empty list proves that nothing was handed back.
    QStringList chamadas;
    // The data of the last hand-back of either kind. It keeps its default values while no call has
    // come, so it means something only after chamadas has been checked.
    DespesaLancada ultima;
    void despesaLancada(const DespesaLancada &d) override
    {
        chamadas << u"despesaLancada"_s;
        ultima = d;
    }
    // These two carry no data, so only their name and their place in the sequence can be checked.
    // The XML route is expected to call both before it hands over the expense.
    void CARREGAR_GRIDDUPLICATA() override { chamadas << u"CARREGAR_GRIDDUPLICATA"_s; }
    void VERIFICAR_STATUS_COBRANCA() override { chamadas << u"VERIFICAR_STATUS_COBRANCA"_s; }
    void despesaXmlLancada(const DespesaLancada &d) override
    {
        chamadas << u"despesaXmlLancada"_s;
        ultima = d;
    }
};

// The freight sub-form as an opener leaves it open.
struct Frete final : ReceptorFrete {
    // Keeps every payment received rather than just the last one, so a test can tell one delivery
    // from none or from two.
    std::vector<PagamentoFrete> recebidos;
    void receberPagamento(const PagamentoFrete &p) override { recebidos.push_back(p); }
};

// Builds the screen, runs iniciar() and then shows it. The showing matters to the tests: in Qt a
// child of a window that is not shown reports isVisible() false, so the visibility checks would
// say nothing. The caller owns the screen, and it is destroyed at the end of the test.
std::unique_ptr<Tela> abrir(AberturaDespesaSocio a = {})
{
    auto t = std::make_unique<Tela>(sessao(), u"REAL"_s, a);
    t->iniciar();
    t->show();
    return t;
}

// Step, then the partner found by name and handed over: mode "INCLUIR".
void ateInclusao(Tela &t, const QString &nome = u"ANA D'AVILA 100%"_s, const QString &passo = u"DESPESA DE SOCIO"_s)
{
    escolher(t.CMBSEL, passo);
    QCOMPARE(t.LBLPROCESSO, u"SELECIONAR"_s);
    QTest::keyClicks(t.pesquisa->FRAGRID->TXTPESQUISA, nome);
    QTest::keyClick(t.pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
    // The search does not finish within the key press, so the grid may be read only after this
    // wait succeeds.
    QVERIFY(t.pesquisa->aguardarPesquisa());
    QVERIFY(t.GRIDRAZAO->linhasDados() >= 1);
    // Row 0 of the grid is its heading and row 1 the first partner. The signal below counts from
    // zero, so cell row 0 stands for the same line. Emitting a signal by hand does not move the
    // grid's current row, so it is set first.
    t.GRIDRAZAO->definirLinhaAtual(1);
    Q_EMIT t.GRIDRAZAO->cellClicked(0, 0);
    QVERIFY(t.BTCARREGARRAZAO->isVisible());
    teste::retratar(t, u"socio_despesas_socio"_s);
    // Picking a line only shows the partner; this click hands the partner over and moves the
    // process from "SELECIONAR" to "INCLUIR", where the value and payment can be entered.
    t.BTCARREGARRAZAO->click();
    QCOMPARE(t.LBLPROCESSO, u"INCLUIR"_s);
    teste::retratar(t, u"socio_despesas_inclusao"_s);
}

// Picks type, instalments and operation in that order. The number of instalments is picked only
// when given, because its frame shows only for a payment in instalments. No form is chosen here,
// so tests that use "A PRAZO" pick CMBFORMA_OPFI themselves; without it the save is refused.
void pagamento(Tela &t, const QString &tipo, const QString &operacao, const QString &parcelas = QString())
{
    escolher(t.CMBTIPO_OPFI, tipo);
    if (!parcelas.isEmpty())
        escolher(t.CMBPARCELA, parcelas);
    escolher(t.CMBOPERACAO_FINANCEIRA, operacao);
}

// Returns one text per bill, for example "001/001|1234.56|1.0000|2025-01-31|730": instalment,
// value, rate, due date and SPS. Sorting by NR_DUPLICATA gives the lists a fixed order, so
// comparing them also checks the sequence of the bills.
QStringList duplicatas()
{
    QStringList r;
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    for (const db::Linha &l : c.consultar(u"SELECT NR_PAR, vDUPLICATA, CFMO, DT_VCTO, SPS FROM FIN_DESPESA_DUPLICATA "
                                          "ORDER BY NR_DUPLICATA"_s))
        r << l.texto(u"NR_PAR") + u'|' + l.texto(u"vDUPLICATA") + u'|' + l.texto(u"CFMO") + u'|'
                + l.texto(u"DT_VCTO") + u'|' + l.texto(u"SPS");
    return r;
}

// Sums up the expense table in one line, starting with the row count. MAX stands for "the" value
// only because init() empties the table and each test saves one expense. CONCAT_WS leaves out
// NULLs, so an expense without CCSP gives eight fields, such as "1|12.34|1.0000|1|7|902|16|730",
// and one with it gives nine.
QString despesa()
{
    return teste::valor(u"SELECT CONCAT_WS('|', COUNT(*), MAX(vDESPESA), MAX(CFMO), MAX(TPAR), MAX(IDtRS), MAX(CRS), "
                        "MAX(IDtDespesa), MAX(SPS), MAX(CCSP)) FROM FIN_DESPESA"_s);
}

} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase, init, cleanupTestCase and the
// "_data" slots, which it calls by their names. A "_data" slot supplies the rows for the test of
// the same name, and init() runs before every row, so the rows do not see each other's expenses.
class tst_FinanceiroFrmsocioDespesas : public QObject {
    Q_OBJECT

    QStringList ajudas_;

private Q_SLOTS:
    // The partner search's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca()
    {
        auto t = abrir();
        auto *quadro = t->findChild<ui::QuadroBusca *>(QStringLiteral("FRAGRID"));
        QVERIFY(quadro);
        teste::conferirLegendasGuardadas(*t, *quadro, QStringLiteral("F-0492-00062"), QStringLiteral("F-0492-00044"));
    }

    // Qt Test calls this before the first test wherever it stands in the class, so the seed below
    // also serves the test declared above it.
    void initTestCase()
    {
        // The seed is built to catch wrong matches. 902 differs from 901 by "1000" against "100%",
        // which an unescaped "%" would also match; 903 shares the CPF and phone of 901 but is not
        // live. XML 7001 is inserted as items 3, 1, 2, so its item order must come from sorting.
        // Only 901 has an IDcep, which leads through the district to the city and its DDD 19.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE) VALUES (9999801, 'CIDADE DO SOCIO');
            INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD) VALUES (9999801, '19');
            INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (99801, 'BAIRRO DO SOCIO', 9999801);
            INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO) VALUES (99801, '13098-001', 'RUA DO SOCIO', 99801);
            INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, CPF, RG, TELEFONE, CELULAR, IDcep, SIT_REG) VALUES
              (901, 'ANA D''AVILA 100% SOCIA', 1, 7, 'F', '529.982.247-25', '1', '3251-7788', '98123-4567', 99801, 'E'),
              (902, 'ANA D''AVILA 1000 SOCIA', 1, 7, 'F', '111.444.777-35', '2', '3333-0000', NULL, NULL, 'E'),
              (903, 'ANA D''AVILA 100% ANTIGA', 1, 7, 'F', '529.982.247-25', '3', '3251-7788', NULL, NULL, 'F');
            INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA, INDICE, SIT_REG) VALUES (91, 'DOLAR TESTE', 'US$', 5.4321, 'E');
            INSERT INTO adm_estatistica (CCSP, NOME_CCSP, PSE, SIT_REG) VALUES (9801, 'RETIRADA DE SOCIO', 980, 'E');
            INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, CRS, RAZAO_SOCIAL, SIT_REG) VALUES ('1-1', 41, 'BANCO TESTE', 'E');
            INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, nDup, dVenc, vDup, NR_PAR, DT_VCTO, SPS, SIT_REG) VALUES
              (7001, 3, '3', '2025-04-02', 300.00, '003/003', '2025-04-02', 729, 'E'),
              (7001, 1, '1', '2025-02-01', 100.10, '001/003', '2025-02-01', 729, 'E'),
              (7001, 2, '2', '2025-03-03', 200.20, '002/003', '2025-03-03', 729, 'E'),
              (7002, 1, '1', '2025-03-02', 100.00, NULL, NULL, NULL, 'E'),
              (7002, 2, '2', '2025-04-01', 100.00, NULL, NULL, NULL, 'E'),
              (7002, 3, '3', '2025-05-01', 100.00, NULL, NULL, NULL, 'E'),
              (7003, 1, '1', '2025-02-10', 50.00, NULL, NULL, NULL, 'E');
            INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, SIT_REG) VALUES
              (9901, 'TESTE 30/60/90', 3, 30, 60, 90, 'E'), (9902, 'TESTE 30/45/90', 3, 30, 45, 90, 'E');
            INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES
              (4, 'FATURA 30 TESTE', 'S', 'S', 'N', 'SELD', 760, 'E'), (8, 'FATURA 7 TESTE', 'S', 'S', 'N', 'SELD', 760, 'E');
            INSERT INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES
              (9804, 'FATURA 30 TESTE', 4, '1', 'E'), (9808, 'FATURA 7 TESTE', 8, '1', 'E');
            INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, SPS, SIT_REG) VALUES
              (9814, 'FATURA 30 TESTE', 'S', 'S', 760, 'E'), (9818, 'FATURA 7 TESTE', 'S', 'S', 760, 'E');
            INSERT INTO SIS_FUNCIONARIO (CF, NOME, CARGO, STATUS, SIT_REG) VALUES
              (501, 'TECNICO A', 'TÉCNICO', 'A', 'E'), (502, 'VENDEDOR A', 'VENDEDOR', 'A', 'E'),
              (503, 'GERENTE A', 'GERENTE', 'A', 'E'), (504, 'VENDEDOR I', 'VENDEDOR', 'I', 'E');
        )"_s);
        // Replaces the help window with a recorder of titles, so a click on help opens nothing
        // that would need closing. The function is kept outside this object and captures it.
        ui::definirAbridorAjuda([this](const db::Sessao &, const QString &titulo, QWidget *) { ajudas_ << titulo; });
    }

    // Removes the recorder set in initTestCase, which points at this test object and must not be
    // called once the object is gone.
    void cleanupTestCase() { ui::definirAbridorAjuda({}); }

    // Runs before each test and each data row. The expense tables are emptied because despesa()
    // and several queries read the whole table without a filter; a row left by an earlier test
    // would change their counts and maximums. The seeded partners, XMLs and terms stay, so a test
    // that changes them has to restore them.
    void init()
    {
        servicos().limpar();
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            DELETE FROM FIN_DESPESA_DUPLICATA; DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_ARQLDESP;
        )"_s);
    }

    // Opened with nothing handed in: identity and the start state.
    void abertura()
    {
        // With no opener data the screen must show the step list, exit and help, but neither
        // "Cancelar" nor the tabs, because there is nothing yet to cancel or fill in. Row 0 of
        // GRIDDESPESA is the heading row, which is why a column title can be read from it.
        auto t = abrir();
        teste::retratar(*t, u"socio_despesas_inicio"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLSELECAO, u"SOCIOS DESPESA"_s);
        QVERIFY(t->CMBSEL->findText(u"DESPESA DE SOCIO"_s) >= 0);
        QVERIFY(t->BtSair->isVisible());
        QVERIFY(t->BTAJUDA->isVisible());
        QVERIFY(!t->BTCANCELAR->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->GRIDDESPESA->isVisible());
        QCOMPARE(t->GRIDDESPESA->texto(0, 3), u"VENCIMENTO"_s);
    }

    // A letter typed in any box of the screen arrives as a capital, in the value box
    // too while no currency is chosen (its rule lets the key through, with one warning).
    void letrasEmMaiusculas_data()
    {
        QTest::addColumn<QString>("caixa");
        for (const char *c : {"TXTvDESPESA", "TXTDOCUMENTO", "TXTOBSERVACAO", "TXTNRDOCBANCARIO"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void letrasEmMaiusculas()
    {
        QFETCH(QString, caixa);
        auto t = abrir();
        auto *e = t->findChild<QLineEdit *>(caixa);
        QVERIFY(e);
        // A disabled box takes no keys, so it is enabled first whatever the start state is. This
        // test is about how a letter arrives, not about when the box opens.
        e->setEnabled(true);
        t->CMBMOEDA_ORIGINAL->setCurrentIndex(-1);
        e->clear();
        // Emptied after the currency is taken away, so the list compared below holds only what the
        // key press itself brought up: exactly one warning for the value box.
        servicos().mensagens.limpar();
        // Qt Test sends Key_A without Shift as a small "a", so finding "A" in the box proves that
        // the screen did the conversion.
        QTest::keyClick(e, Qt::Key_A);
        QCOMPARE(e->text(), u"A"_s);
        if (caixa == u"TXTvDESPESA")
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR A MOEDA ORIGINAL"_s});
    }

    // The status frame: one heading names the four lights beneath it, which carry
    // their colour only.
    void cabecalhoDoStatus()
    {
        auto t = abrir();
        ateInclusao(*t);
        QVERIFY(t->FRASTATUS->isVisible());
        QStringList textos;
        // The heading is looked for by its text among all the labels of the frame rather than by a
        // member. On failure the joined texts show what the frame really holds.
        for (QLabel *l : t->FRASTATUS->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                textos << l->text();
        QVERIFY2(textos.contains(u"   RAZAO SOCIAL   ESTATISTICA      DOCUMENTO      FINANCEIRO"_s),
                 qPrintable(textos.join(u'|')));
        for (QLabel *luz : {t->LBLSTATUSRS, t->LBLSTATUSESTATISTICA, t->LBLSTATUSNOTAFISCAL, t->LBLSTATUSFIN}) {
            QCOMPARE(luz->text(), QString());
            QVERIFY(luz->isVisible() && luz->width() > 0);
        }
        teste::retratar(*t, u"socio_despesas_status"_s);
    }

    // The expense type: the opener's, the user's pick when none was handed in,
    // and type 7 on the partner step whatever the opener handed in.
    void tipoDespesa()
    {
        // The XML step without a type handed in stops at "INFORMAR" with an empty list. Only the
        // user's pick moves it to "SELECIONAR", and "COMISSAO" gives code 34, the same one that
        // concluirComissao sets.
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA XML"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->CMBOPCAO->isVisible());
        QCOMPARE(t->CMBOPCAO->currentText(), QString());
        escolher(t->CMBOPCAO, u"COMISSAO"_s);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
        QCOMPARE(t->LBLIDtDespesa, u"34"_s);

        AberturaDespesaSocio a;
        // 16 is handed in but the partner step must replace it with 7 and lock the list. In
        // socioEntregue the same 16 survives, because the step chosen there is "COMPRA".
        a.IDtDespesa = 16;
        auto u = abrir(a);
        escolher(u->CMBSEL, u"DESPESA DE SOCIO"_s);
        QCOMPARE(u->LBLIDtDespesa, u"7"_s);
        QCOMPARE(u->CMBOPCAO->currentText(), u"ORGAO PUBLICO"_s);
        QVERIFY(!u->CMBOPCAO->isEnabled());
    }

    // The screen's rules one by one, each case as the user meets it.
    void regrasDaTela_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char *c : {"o passo esconde o quadro de opcoes", "despesa bancaria pede a conta",
                              "falha ao escolher o passo", "falha ao carregar as listas",
                              "busca por nome esvaziada nao escolhe", "documento e ddd do socio",
                              "forma com data da despesa futura", "vencimento da forma fica com a operacao",
                              "parcela unica com tipo parcelado", "meses vivos pela ordem dos nomes",
                              "falha ao escolher o socio", "falha ao ler o tipo do socio"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void regrasDaTela()
    {
        QFETCH(QString, caso);
        if (caso == u"o passo esconde o quadro de opcoes") {
            auto t = abrir();
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
            // isHidden() tells whether the frame itself was hidden, while isVisible() would also
            // be false because of a hidden parent. Checks on frames that may lie on a tab page not
            // in front use isHidden() for that reason.
            QVERIFY(t->FRAOPCAO->isHidden());
            QCOMPARE(t->LBLSELECIONADO->text(), u"DESPESA DE SOCIO"_s);
        } else if (caso == u"falha ao escolher o passo" || caso == u"falha ao carregar as listas") {
            // A failing read is recorded under the procedure's tag and the name the screen gives it.
            const bool passo = caso == u"falha ao escolher o passo";
            // The screen is opened before the table is renamed, so its opening reads succeed and
            // the failure falls inside the choice of the step. The error record is emptied as
            // well, so the single row expected later belongs to this choice.
            auto t = abrir();
            teste::limparRegistroErros();
            if (passo)
                teste::renomearTabelaDoc(u"arventis_doc_pse_processo"_s, u"tst_fora_de_lugar"_s);
            else
                teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                          u"RENAME TABLE fin_moeda TO tst_fora_de_lugar"_s);
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            // The table gets its name back before anything is compared. A failed check returns
            // from the test at once, and the following tests would then find the table missing.
            if (passo)
                teste::renomearTabelaDoc(u"tst_fora_de_lugar"_s, u"arventis_doc_pse_processo"_s);
            else
                teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                          u"RENAME TABLE tst_fora_de_lugar TO fin_moeda"_s);
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            // The two failures happen under the same click but carry different tags: the step's
            // own read is recorded as CMBSEL_Click, and a list that cannot be filled as
            // CARREGAR_COMBO. The blank at the end of each name is part of the recorded text.
            QCOMPARE(r[0].texto(u"COD_ERRO"), passo ? u"F-0492-00009"_s : u"F-0492-00004"_s);
            QCOMPARE(r[0].texto(u"ERRO"), passo ? u"CMBSEL_Click "_s : u"CARREGAR_COMBO "_s);
        } else if (caso == u"despesa bancaria pede a conta") {
            // The type is named by its short name: the bank expense is told apart.
            AberturaDespesaSocio a;
            // Type 3 is the bank expense. "DINHEIRO" needs no account in the plain saves of
            // salvar(), so the refusal here can only come from the expense type. Its text also
            // differs from "FAVOR SELECIONAR A CONTA !", which the operation's own check gives.
            a.IDtDespesa = 3;
            auto t = abrir(a);
            ateInclusao(*t, u"ANA D'AVILA 100%"_s, u"DESPESA XML"_s);
            QCOMPARE(t->CMBOPCAO->currentText(), u"B-BANCARIA"_s);
            QTest::keyClicks(t->TXTvDESPESA, u"10,00"_s);
            pagamento(*t, u"A VISTA"_s, u"DINHEIRO"_s);
            t->BtSalvar->click();
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR A CONTA CORRENTE !"_s);
            QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        } else if (caso == u"busca por nome esvaziada nao escolhe") {
            auto t = abrir();
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"ANA"_s);
            QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
            QVERIFY(t->pesquisa->aguardarPesquisa());
            // Clearing the text leaves the found lines in the grid, as the row check below
            // confirms. The click on a line must then choose nobody: no partner code and no button
            // to hand one over.
            t->pesquisa->FRAGRID->TXTPESQUISA->clear();
            QVERIFY(t->pesquisa->aguardarPesquisa());
            QVERIFY(t->GRIDRAZAO->linhasDados() >= 1);
            t->GRIDRAZAO->definirLinhaAtual(1);
            Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
            QCOMPARE(t->LBLcRS, QString());
            QVERIFY(!t->BTCARREGARRAZAO->isVisible());
        } else if (caso == u"falha ao escolher o socio") {
            // The pick reads the partner's purchasing status: a failed read is recorded
            // under the list's tag and its own handler name.
            auto t = abrir();
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"ANA D'AVILA 100%"_s);
            QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
            QVERIFY(t->pesquisa->aguardarPesquisa());
            QVERIFY(t->GRIDRAZAO->linhasDados() >= 1);
            teste::limparRegistroErros();
            // The table disappears only around the click. The search has already ended, so the one
            // read that can fail is the one made by the pick, and the grid still has a line to
            // click.
            teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                      u"RENAME TABLE SIS_RS_FORNECEDOR_CPRA TO tst_fora_de_lugar"_s);
            t->GRIDRAZAO->definirLinhaAtual(1);
            Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
            teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                      u"RENAME TABLE tst_fora_de_lugar TO SIS_RS_FORNECEDOR_CPRA"_s);
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0492-00055|GRIDRAZAO_Click"_s);
        } else if (caso == u"falha ao ler o tipo do socio") {
            // The partner's selection sets the type "SOCIO" and runs the type choice: a
            // failing type read is recorded under that choice's tag, not the layout's.
            auto t = abrir();
            // Here the failing read happens while the step is being chosen, before any search. The
            // expected tag is that of CMBTIPORAZAO_Click, which shows that this choice records its
            // own failure even though it runs inside the step's choice.
            teste::limparRegistroErros();
            teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                      u"RENAME TABLE SIS_RS_IDTIPO TO tst_fora_de_lugar"_s);
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                      u"RENAME TABLE tst_fora_de_lugar TO SIS_RS_IDTIPO"_s);
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0492-00047|CMBTIPORAZAO_Click"_s);
        } else if (caso == u"documento e ddd do socio") {
            auto t = abrir();
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"ANA D'AVILA 100%"_s);
            QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
            QVERIFY(t->pesquisa->aguardarPesquisa());
            t->GRIDRAZAO->definirLinhaAtual(1);
            Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
            QCOMPARE(t->LBLcRS, u"901"_s);
            // The DDD is not kept with the partner: 901 has IDcep 99801, whose district 99801
            // belongs to city 9999801, and that city has DDD 19 in the seed.
            QCOMPARE(t->LBLddd->text(), u"19"_s);
            QVERIFY(t->LBLddd->isVisible());
            QCOMPARE(t->MSKCPF->text(), u"529.982.247-25"_s);
        } else if (caso == u"forma com data da despesa futura") {
            auto t = abrir();
            ateInclusao(*t);
            // 10/02/2025 lies after the session date 31/01/2025. The form must warn and then count
            // its 30 days from the session date, giving 02/03/2025; counted from the typed date it
            // would be 12/03/2025.
            t->MSKDT_DESPESA->setText(u"10/02/2025"_s);
            escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
            servicos().mensagens.limpar();
            escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
            // The past-date check tells why the expense date is refused.
            QVERIFY2(servicos().mensagens.ultimoTexto().contains(u"A DATA INFORMADA NÃO E VALIDA"_s),
                     qPrintable(servicos().mensagens.ultimoTexto()));
            QCOMPARE(t->MSKDT_VCTO->text(), u"02/03/2025"_s); // from the session date
        } else if (caso == u"vencimento da forma fica com a operacao") {
            auto t = abrir();
            ateInclusao(*t);
            escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
            escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
            QCOMPARE(t->MSKDT_VCTO->text(), u"02/03/2025"_s);
            // The date is changed by hand after the form has set it. Picking the operation
            // afterwards must not bring the form's 02/03/2025 back.
            t->MSKDT_VCTO->setText(u"15/03/2025"_s);
            escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
            QCOMPARE(t->MSKDT_VCTO->text(), u"15/03/2025"_s);
        } else if (caso == u"parcela unica com tipo parcelado") {
            AberturaDespesaSocio a;
            a.processo = u"XML"_s;
            // XML 7003 has one instalment while two are chosen, so the count differs as well. The
            // expected message is still the one about the form of payment: with a single
            // instalment the type is what gets reported, not the count.
            a.VNRXML = 7003;
            auto t = abrir(a);
            ateInclusao(*t);
            QCOMPARE(t->LBLITG, u"1"_s);
            pagamento(*t, u"PARCELADO"_s, u"BOLETO BANCARIO"_s, u"2 PARCELA"_s);
            t->GRIDDADOS->definirLinhaAtual(1);
            Q_EMIT t->GRIDDADOS->cellClicked(0, 0);
            QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"ESTA FORMA DE PAGAMENTO ESTA ERRADA"_s));
            // The document's due date is shown only when it is compared with the one typed.
            QCOMPARE(t->LBLDATAVENCIMENTO->text(), QString());
            QVERIFY(t->FRAOPFI_XML_DETALHE->isHidden());
        } else if (caso == u"meses vivos pela ordem dos nomes") {
            // The month list shows the list names of the live months, in the order of
            // those names, and starts on the session date's month.
            teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                      u"UPDATE ZTR_MES SET SIT_REG = 'D' WHERE MES_NR = 7"_s);
            // Puts the month back on every way out of this branch, including an early return by a
            // failed check, so later tests see all twelve months.
            const auto devolver = qScopeGuard([] {
                teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                          u"UPDATE ZTR_MES SET SIT_REG = 'E' WHERE MES_NR = 7"_s);
            });
            auto t = abrir();
            escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
            QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
            QStringList meses;
            for (int i = 0; i < t->CMBMES->count(); ++i)
                meses << t->CMBMES->itemText(i);
            QCOMPARE(meses, (QStringList{u"ABRIL"_s, u"AGOSTO"_s, u"DEZEMBRO"_s, u"FEVEREIRO"_s, u"JANEIRO"_s,
                                         u"JUNHO"_s, u"MAIO"_s, u"MARÇO"_s, u"NOVEMBRO"_s, u"OUTUBRO"_s,
                                         u"SETEMBRO"_s}));
            QCOMPARE(t->CMBMES->currentText(), u"JANEIRO"_s);
        } else {
            // Reached only by a row name that no branch above matches, so a misspelled or
            // forgotten case fails loudly.
            QFAIL("caso sem regra");
        }
    }

    // A cheque opens the capture in its starting mode, records nothing, and the
    // expense then needs the account and the cheque's number; the lights follow.
    void cheque()
    {
        auto t = abrir();
        ateInclusao(*t);
        // The lights tell their state through the property "verde". With the partner handed over,
        // the partner's light is green and the statistics and financial lights are not; picking a
        // statistics code below turns its light at once, without a save.
        QCOMPARE(t->LBLSTATUSRS->property("verde").toBool(), true);
        QCOMPARE(t->LBLSTATUSESTATISTICA->property("verde").toBool(), false);
        QCOMPARE(t->LBLSTATUSFIN->property("verde").toBool(), false);
        escolher(t->CMBCCSP, u"RETIRADA DE SOCIO"_s);
        QCOMPARE(t->LBLSTATUSESTATISTICA->property("verde").toBool(), true);
        QTest::keyClicks(t->TXTvDESPESA, u"80,00"_s);
        // The number of opened windows is noted first, so the check below proves that picking
        // "CHEQUE" opened exactly one more, whatever had been opened before.
        const int abertas = servicos().navegador.abertas().size();
        pagamento(*t, u"A VISTA"_s, u"CHEQUE"_s);
        QCOMPARE(servicos().navegador.abertas().size(), abertas + 1);
        auto *captura = qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(servicos().navegador.ultima());
        QVERIFY(captura);
        QCOMPARE(captura->LBLPROCESSO, u"INICIAR"_s);
        // The capture is closed without being filled in. It must have recorded no cheque, and the
        // expense screen must still ask for the account first and the cheque number second.
        captura->close();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR SELECIONAR A CONTA !"_s);
        escolher(t->CMBCONTA_CORRENTE, u"BANCO TESTE"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O NUMERO DO CHEQUE !"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE"_s), u"0"_s);
        QTest::keyClicks(t->TXTNRDOCBANCARIO, u"000123"_s);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        // After both refusals were answered, one more click saves without a message. The row
        // carries operation 6 for the cheque and the statistics code 9801 picked at the start.
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vDESPESA, OPFI, CCSP) FROM FIN_DESPESA"_s), u"80.00|6|9801"_s);
    }

    // The step chosen again on the payment page starts the partner's choice over and
    // refills the statistics list, which then shows none: the statistics code chosen
    // before goes with it, its light turns red, and the next expense is saved without it.
    void estatisticaEsquecidaComALista()
    {
        auto t = abrir();
        ateInclusao(*t);
        escolher(t->CMBCCSP, u"RETIRADA DE SOCIO"_s);
        QVERIFY(t->LBLSTATUSESTATISTICA->property("verde").toBool());
        QTest::keyClicks(t->TXTvDESPESA, u"80,00"_s);
        // Moves on to the payment page, where the step list is still enabled. That makes it
        // possible to choose a step again in the middle of an expense, which is the situation
        // under test.
        t->BTPAGAR->click();
        QCOMPARE(t->LBLPROCESSO, u"ENCERRAR"_s);
        QVERIFY(t->CMBSEL->isVisible() && t->CMBSEL->isEnabled());
        ateInclusao(*t);
        QCOMPARE(t->CMBCCSP->currentText(), QString());
        QVERIFY(!t->LBLSTATUSESTATISTICA->property("verde").toBool());
        // The value typed in the first round is cleared before typing again, because keys add to
        // the text already in the box.
        t->TXTvDESPESA->clear();
        QTest::keyClicks(t->TXTvDESPESA, u"80,00"_s);
        pagamento(*t, u"A VISTA"_s, u"DINHEIRO"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos().join(u'#'), QString());
        // IFNULL turns a missing code into "-", so the expected text proves that the code is NULL.
        // CONCAT_WS alone would leave the field out without a trace.
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vDESPESA, IFNULL(CCSP, '-')) FROM FIN_DESPESA"_s),
                 u"80.00|-"_s);
    }

    // A partner handed in by the opener is shown at once; a step chosen, it is taken as it is.
    void socioEntregue_data()
    {
        QTest::addColumn<bool>("comFrete");
        QTest::addColumn<bool>("freteAberto"); // not handed in, but open behind the screen
        QTest::newRow("sem sub-form de frete") << false << false;
        QTest::newRow("com sub-form de frete") << true << false;
        QTest::newRow("sub-form de frete aberto") << false << true;
    }
    void socioEntregue()
    {
        QFETCH(bool, comFrete);
        QFETCH(bool, freteAberto);
        // Declared before the registration and the screen, which both receive its address. Locals
        // are destroyed in reverse order, so it outlives the two of them.
        Frete frete;
        AberturaDespesaSocio a;
        if (comFrete)
            a.frete = &frete;
        // Lets the row decide whether an open freight sub-form exists at all. Once filled, it
        // stays for the whole test, so the save still finds it; the screen gets no pointer to the
        // sub-form in that row.
        std::optional<aberturas::FreteAberto> aberto;
        if (freteAberto)
            aberto.emplace(&frete);
        a.CRS = 902;
        a.IDtDespesa = 16;
        auto t = abrir(a);
        QCOMPARE(t->LBLPROCESSO, u"LANCAR DESPESA"_s);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"ANA D'AVILA 1000 SOCIA"_s);
        QCOMPARE(t->LBLCNPJCPF->text(), u"111.444.777-35"_s);
        QVERIFY(t->CMBSEL->isVisible());
        // "COMPRA" keeps the type and the partner handed in by the opener: 16 is still there
        // afterwards, and the partner can be handed over without a search.
        escolher(t->CMBSEL, u"COMPRA"_s);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
        QCOMPARE(t->LBLIDtDespesa, u"16"_s);
        QCOMPARE(t->CMBOPCAO->currentText(), u"DESPESA PRESTADOR DE SERVIÇO"_s);
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(t->LBLcRS, u"902"_s);
        QTest::keyClicks(t->TXTvDESPESA, u"12,34"_s);
        pagamento(*t, u"A VISTA"_s, u"DINHEIRO"_s);
        // "COMPRA": the expense is saved, an open freight sub-form takes the terms, the screen closes.
        t->BtSalvar->click();
        QCOMPARE(t->result(), int(QDialog::Accepted));
        // Eight fields, because no statistics code was picked and CONCAT_WS drops the NULL. They
        // show type 16 and partner 902 from the opener, while 12,34 was typed on the screen.
        QCOMPARE(despesa(), u"1|12.34|1.0000|1|7|902|16|730"_s);
        // Exactly one payment is expected whether the sub-form was handed in or merely open, and
        // none without it. The value arrives as the text on the screen, "12,34", together with the
        // operation's code 14 for "DINHEIRO".
        QCOMPARE(int(frete.recebidos.size()), comFrete || freteAberto ? 1 : 0);
        if (comFrete || freteAberto) {
            QCOMPARE(frete.recebidos[0].valor, u"12,34"_s);
            QCOMPARE(frete.recebidos[0].tipoOpfi, u"A VISTA"_s);
            QCOMPARE(frete.recebidos[0].operacao, u"DINHEIRO"_s);
            QCOMPARE(frete.recebidos[0].OPFI, 14);
        }
    }

    // The finder: a name with an apostrophe and "%" matches itself only; a phone
    // by its digits against the phone and the mobile; a CPF by its digits. Only
    // live partners are listed.
    void pesquisaSocio_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("nome") << u"NOME"_s << u"d'avila 100%"_s << QStringList{u"901"_s};
        QTest::newRow("telefone") << u"FONE"_s << u"32517788"_s << QStringList{u"901"_s};
        QTest::newRow("celular") << u"FONE"_s << u"981234567"_s << QStringList{u"901"_s};
        QTest::newRow("cpf") << u"CPF"_s << u"52998224725"_s << QStringList{u"901"_s};
        QTest::newRow("cpf de outro") << u"CPF"_s << u"11144477735"_s << QStringList{u"902"_s};
    }
    void pesquisaSocio()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, digitado);
        QFETCH(QStringList, codigos);
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), u"SOCIO"_s);
        QCOMPARE(t->LBLIDtRS, u"7"_s);
        if (opcao == u"NOME") {
            QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, digitado);
            QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        } else if (opcao == u"FONE") {
            t->OPTPESQFONE->click();
            QVERIFY(t->FRATELEFONE->isVisible());
            // Return on the empty phone box must ask for a number rather than search with nothing,
            // which could list everybody.
            QTest::keyClick(t->MSKTEL, Qt::Key_Return);
            QCOMPARE(servicos().mensagens.ultimoTexto(),
                     u"FAVOR INFORMAR O NUMERO DO TELEFONE OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO"_s);
            QTest::keyClicks(t->MSKTEL, digitado);
            QTest::keyClick(t->MSKTEL, Qt::Key_Return);
        } else {
            t->OPTPESQ_DOCUMENTO->click();
            QCOMPARE(t->CMBDOC->currentText(), u"CPF"_s);
            // The CPF box heads the tab order, unfocused.
            QWidget *primeiro = t->nextInFocusChain();
            while (primeiro && primeiro != t.get() && !(primeiro->focusPolicy() & Qt::TabFocus))
                primeiro = primeiro->nextInFocusChain();
            QCOMPARE(primeiro, static_cast<QWidget *>(t->MSKCPF));
            QVERIFY(!t->MSKCPF->hasFocus());
            QTest::keyClicks(t->MSKCPF, digitado);
            QTest::keyClick(t->MSKCPF, Qt::Key_Return);
        }
        QVERIFY(t->pesquisa->aguardarPesquisa());
        QStringList achados;
        // Starts at 1 because row 0 holds the headings. Collecting every line, not just the first,
        // makes an extra match fail the test.
        for (int i = 1; i < t->GRIDRAZAO->linhas(); ++i)
            achados << t->GRIDRAZAO->texto(i, 0);
        QCOMPARE(achados, codigos);

        t->GRIDRAZAO->definirLinhaAtual(1);
        Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
        QCOMPARE(t->LBLcRS, codigos.first());
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        // A pick closes the result list and leaves the chosen partner with the button to hand
        // over.
        QVERIFY(!t->GRIDRAZAO->isVisible());
    }

    // A click on the chosen partner's name drops the partner: the screen keeps only its
    // buttons until "Cancelar" starts over.
    void novaPesquisaPeloNome()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
        QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"ANA D'AVILA 100%"_s);
        QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        t->GRIDRAZAO->definirLinhaAtual(1);
        Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
        QCOMPARE(t->LBLcRS, u"901"_s);
        // Switches the search to the phone first. Otherwise the name option would be checked all
        // along, and finding it checked after the click on the name would prove nothing.
        t->OPTPESQFONE->click();
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QVERIFY(t->OPTPESQ_NOME->isChecked());
        QCOMPARE(t->LBLcRS, QString());
        QCOMPARE(t->pesquisa->FRAGRID->TXTPESQUISA->text(), QString());
        QVERIFY(!t->TABGERAL->isVisible());
        QStringList botoes;
        // Goes through all the buttons of the screen, so a button that wrongly stays visible is
        // caught without being listed here. The names are sorted because findChildren follows the
        // widget tree; capitals sort before small letters, so "BTCANCELAR" comes before "BtSair".
        for (QPushButton *b : t->findChildren<QPushButton *>())
            if (b->isVisible())
                botoes << b->objectName();
        botoes.sort();
        QCOMPARE(botoes, (QStringList{u"BTAJUDA"_s, u"BTCANCELAR"_s, u"BtSair"_s}));
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // A partner whose type the type table lacks shows no type: not the one of the
    // partner shown before the restart.
    void socioSemTipoNaoFicaComOAnterior()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
        QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"ANA D'AVILA 100%"_s);
        QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        t->GRIDRAZAO->definirLinhaAtual(1);
        Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
        QCOMPARE(t->LBLTIPORAZAO->text(), u"SOCIO"_s);
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
        QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"ANA D'AVILA 1000"_s);
        QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        // The type is changed after the search has filled the list and before the pick. The line
        // is therefore still there to click, and the pick meets type 99. The code and name must be
        // those of 902, while the type label stays shown but empty instead of keeping "SOCIO" from
        // partner 901.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"UPDATE SIS_RS_SOCIO SET IDtRS = 99 WHERE CRS = 902"_s);
        // Gives partner 902 its type back even when a check below fails, since other tests search
        // for 902 as a partner of type 7.
        auto repor = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(u"arventis"_s, u"UPDATE SIS_RS_SOCIO SET IDtRS = 7 WHERE CRS = 902"_s);
        });
        t->GRIDRAZAO->definirLinhaAtual(1);
        Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
        QCOMPARE(t->LBLcRS, u"902"_s);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"ANA D'AVILA 1000 SOCIA"_s);
        QVERIFY(!t->LBLTIPORAZAO->isHidden());
        QCOMPARE(t->LBLTIPORAZAO->text(), QString());
    }

    // A save of each kind, with the header and its bills checked to the cent.
    // Types 4 and 8 show their form's name as the operation and choose none: the
    // payable stores no operation; their due dates are fixed.
    void tipoDeVencimentoFixo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("vencimento");
        QTest::newRow("tipo 4") << u"FATURA 30 TESTE"_s << u"02/03/2025"_s;
        QTest::newRow("tipo 8") << u"FATURA 7 TESTE"_s << u"07/02/2025"_s;
    }
    void tipoDeVencimentoFixo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, vencimento);
        auto t = abrir();
        ateInclusao(*t);
        escolher(t->CMBTIPO_OPFI, tipo);
        QCOMPARE(t->CMBFORMA_OPFI->currentText(), tipo);
        QVERIFY(!t->CMBFORMA_OPFI->isEnabled());
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), tipo);
        QVERIFY(!t->CMBOPERACAO_FINANCEIRA->isEnabled());
        // The seed does contain an operation with the same name as the type, codes 9814 and 9818.
        // Zero here shows that the name in the operation list is only displayed and is not turned
        // into one of those codes.
        QCOMPARE(t->seletor->escolha().OPFI, 0);
        QCOMPARE(t->MSKDT_VCTO->text(), vencimento);
        QVERIFY(!t->MSKDT_VCTO->isEnabled());
        // None of the panels for slip, account, card or document may be left open, as there is no
        // operation that would need them.
        for (QWidget *q : {t->FRAOPFI_BOLETO, t->FRAOPFI_CtaCC, t->FRAOPFI_CtaCartao, t->FRAOPFI_DOCUMENTOOP})
            QVERIFY(q->isHidden());
    }

    // The due date each type presets, and whether it stays open to a change.
    void vencimentoPeloTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("editavel");
        QTest::newRow("cash") << u"A VISTA"_s << false;
        QTest::newRow("card, named like its operation") << u"CARTAO CREDITO"_s << true;
        QTest::newRow("settlement") << u"ACERTO"_s << true;
    }
    void vencimentoPeloTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, editavel);
        auto t = abrir();
        ateInclusao(*t);
        // A different date is put in first, so finding the session date afterwards proves that
        // picking the type wrote it and that it was not merely left from the start.
        t->MSKDT_VCTO->setText(u"15/03/2025"_s);
        escolher(t->CMBTIPO_OPFI, tipo);
        QCOMPARE(t->MSKDT_VCTO->text(), QDate(2025, 1, 31).toString(u"dd/MM/yyyy"_s));
        QCOMPARE(t->MSKDT_VCTO->isEnabled(), editavel);
        QVERIFY(t->BtSalvar->isVisible());
    }

    // A term payment's form counts its days from the expense date: the form of the
    // date typed by hand, and a form without days, fall due on the expense date.
    void vencimentoDaFormaPelaDespesa_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("vencimento");
        // 30 days from the expense date 20/01/2025 end on 19/02/2025. Counted from the session
        // date the result would be 02/03/2025, so this row tells the two bases apart.
        QTest::newRow("30 days") << u"30 DIAS"_s << u"19/02/2025"_s;
        QTest::newRow("the date typed") << u"DATA DE VENCIMENTO INFORMADA"_s << u"20/01/2025"_s;
    }
    void vencimentoDaFormaPelaDespesa()
    {
        QFETCH(QString, forma);
        QFETCH(QString, vencimento);
        auto t = abrir();
        ateInclusao(*t);
        // An expense date before the session date is accepted. That is why no message is expected
        // below, unlike the future date in regrasDaTela, which is refused and replaced by the
        // session date as the base.
        t->MSKDT_DESPESA->setText(u"20/01/2025"_s);
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        servicos().mensagens.limpar();
        escolher(t->CMBFORMA_OPFI, forma);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->MSKDT_VCTO->text(), vencimento);
        QCOMPARE(t->CMBPRAZO_OPFI->currentText(), forma);
        // The term list shows the form's name, yet no term code is chosen: the shown text alone
        // must not make the payable look as if a registered term had been picked.
        QVERIFY(!t->seletor->escolha().pOPFI);
    }

    // A term payment goes on to its form, which brings the due date.
    void aPrazoLevaAForma()
    {
        auto t = abrir();
        ateInclusao(*t);
        // The focus is put on the type list first, so the move to the form list can be seen.
        // focusWidget() is asked rather than hasFocus(), because it also answers when the test
        // window is not the active one.
        t->CMBTIPO_OPFI->setFocus(Qt::OtherFocusReason);
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        QVERIFY(t->CMBFORMA_OPFI->isEnabled());
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), u"CMBFORMA_OPFI"_s);
    }

    // A term payment leaves the due date to its form: after a cash payment locked
    // it, it stays locked, and the form still brings its date.
    void aPrazoNaoMexeNoBloqueioDoVencimento()
    {
        auto t = abrir();
        ateInclusao(*t);
        // The cash payment is what locks the date. Switching to "A PRAZO" must not unlock it, and
        // the form must still be able to write 02/03/2025 into the locked box: the lock stops the
        // user, not the screen.
        escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        QVERIFY(!t->MSKDT_VCTO->isEnabled());
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        QVERIFY(!t->MSKDT_VCTO->isEnabled());
        escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        QCOMPARE(t->MSKDT_VCTO->text(), u"02/03/2025"_s);
        QVERIFY(!t->MSKDT_VCTO->isEnabled());
    }

    // Instalments leave the form open to a change.
    void parceladoDeixaAForma()
    {
        auto t = abrir();
        ateInclusao(*t);
        escolher(t->CMBTIPO_OPFI, u"PARCELADO"_s);
        QCOMPARE(t->CMBFORMA_OPFI->currentText(), u"PARCELADO"_s);
        QVERIFY(t->CMBFORMA_OPFI->isEnabled());
        // Instalments have no single due date, so the due date frame is hidden, while the form
        // list is filled in advance and left open.
        QVERIFY(t->FRAOPFI_VENCTO->isHidden());
    }

    // The partner search lists every match, past the usual 2000, and tells no limit.
    void pesquisaSemLimite()
    {
        QStringList socios;
        // 2001 rows are one more than the usual limit of 2000, the smallest number that shows
        // whether the list is cut. Their codes run from 40001 to 42001, the same range that the
        // clean-up deletes.
        for (int i = 1; i <= 2001; ++i)
            socios << u"(%1, 'MUITOS SOCIOS %2', 1, 7, 'F', 'E')"_s.arg(40000 + i).arg(i);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, SIT_REG) VALUES "_s
                               + socios.join(u',') + u';');
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
        QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"MUITOS SOCIOS"_s);
        QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->pesquisa->aguardarPesquisa());
        // Count and messages are copied before the rows are deleted, and compared only afterwards.
        // A failed comparison leaves the test at once and would otherwise keep 2001 partners in
        // the database for the next tests.
        const int linhas = t->GRIDRAZAO->linhasDados();
        const QStringList vistas = servicos().mensagens.textos();
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"DELETE FROM SIS_RS_SOCIO WHERE CRS BETWEEN 40001 AND 42001;"_s);
        QCOMPARE(linhas, 2001);
        QCOMPARE(vistas, QStringList());
    }

    // A card payment opens the card panel with the live card administrators to pick from.
    void cartaoOfereceAdministradoras()
    {
        // The administrators are inserted with ZETA before ALFA and one that is not live. The list
        // can therefore show ALFA first only by sorting, and the absence of BETA ANTIGA proves the
        // filter.
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"INSERT INTO FINZTR_ADM_CARTAO (cAdmC, ADMINISTRADORA, SIT_REG) VALUES "
                                                  "(9901, 'ZETA CARTOES', 'E'), (9902, 'ALFA CARTOES', 'E'), "
                                                  "(9903, 'BETA ANTIGA', 'X');"_s);
        auto t = abrir();
        ateInclusao(*t);
        escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"CARTAO CREDITO"_s);
        QVERIFY(!t->FRAOPFI_CtaCartao->isHidden());
        QVERIFY(t->CMBADMINISTRADORA->isVisibleTo(t->FRAOPFI_CtaCartao));
        QStringList nomes;
        for (int i = 0; i < t->CMBADMINISTRADORA->count(); ++i)
            nomes << t->CMBADMINISTRADORA->itemText(i);
        QVERIFY(nomes.contains(u"ALFA CARTOES"_s) && nomes.contains(u"ZETA CARTOES"_s));
        QVERIFY(!nomes.contains(u"BETA ANTIGA"_s));
        QVERIFY(nomes.indexOf(u"ALFA CARTOES"_s) < nomes.indexOf(u"ZETA CARTOES"_s));
        // Nothing is chosen in advance, so the user has to pick the administrator.
        QCOMPARE(t->CMBADMINISTRADORA->currentIndex(), -1);
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"DELETE FROM FINZTR_ADM_CARTAO WHERE cAdmC IN (9901, 9902, 9903);"_s);
    }

    void salvar_data()
    {
        QTest::addColumn<QString>("moeda");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<QStringList>("contas");
        // The expense's SIT_DUPLI and its bills' PGB, by the operation and its type.
        QTest::addColumn<QString>("situacao");
        // The header reads count, value, rate, instalments, partner type, partner, expense type,
        // SPS and statistics code. The typed "1.234,56" must come back as 1234.56 in both the
        // expense and its single bill.
        QTest::newRow("real") << u"REAL"_s << u"1,00"_s << u"1.234,56"_s << u"A VISTA"_s << u"DINHEIRO"_s << QString()
                              << u"1|1234.56|1.0000|1|7|901|7|730|9801"_s
                              << QStringList{u"001/001|1234.56|1.0000|2025-01-31|730"_s} << u"E|N"_s;
        // The rate is registered as 5.4321 but is shown and used as 5,43: 1234.56 × 5.43 =
        // 6703.6608, saved as 6703.66. The full rate would give 6706.25, so this row fixes which
        // of the two counts.
        QTest::newRow("dolar") << u"DOLAR TESTE"_s << u"5,43"_s << u"1.234,56"_s << u"A VISTA"_s << u"DINHEIRO"_s
                               << QString() << u"1|6703.66|5.4300|1|7|901|7|730|9801"_s
                               << QStringList{u"001/001|6703.66|5.4300|2025-01-31|730"_s} << u"E|N"_s;
        // A plain save records three instalments in the header and still writes a single bill
        // 001/001 for the whole 900.00. One bill per instalment comes only from "Concluir" on the
        // XML route.
        QTest::newRow("parcelado em 3") << u"REAL"_s << u"1,00"_s << u"900,00"_s << u"PARCELADO"_s
                                        << u"BOLETO BANCARIO"_s << u"3 PARCELA"_s
                                        << u"1|900.00|1.0000|3|7|901|7|730|9801"_s
                                        << QStringList{u"001/001|900.00|1.0000|2025-01-31|730"_s} << u"E|S"_s;
        // A courtesy costs nothing: 500,00 is typed, but the expense and its bill are both saved
        // as 0.00, and the bill is still written.
        QTest::newRow("cortesia") << u"REAL"_s << u"1,00"_s << u"500,00"_s << u"A VISTA"_s << u"CORTESIA"_s
                                  << QString() << u"1|0.00|1.0000|1|7|901|7|730|9801"_s
                                  << QStringList{u"001/001|0.00|1.0000|2025-01-31|730"_s} << u"E|N"_s;
        // A third decimal typed is rounded to the cent, as the column keeps it, not refused as no value.
        QTest::newRow("tres casas") << u"REAL"_s << u"1,00"_s << u"150,555"_s << u"A VISTA"_s << u"DINHEIRO"_s
                                    << QString() << u"1|150.56|1.0000|1|7|901|7|730|9801"_s
                                    << QStringList{u"001/001|150.56|1.0000|2025-01-31|730"_s} << u"E|N"_s;
        // Operation 1 is settled at once ("F"); a bank slip not in instalments is open ("A")
        // and is paid by slip.
        QTest::newRow("acerto") << u"REAL"_s << u"1,00"_s << u"100,00"_s << u"A VISTA"_s << u"ACERTO"_s << QString()
                                << u"1|100.00|1.0000|1|7|901|7|730|9801"_s
                                << QStringList{u"001/001|100.00|1.0000|2025-01-31|730"_s} << u"F|N"_s;
        QTest::newRow("boleto a vista") << u"REAL"_s << u"1,00"_s << u"100,00"_s << u"A VISTA"_s
                                        << u"BOLETO BANCARIO"_s << QString() << u"1|100.00|1.0000|1|7|901|7|730|9801"_s
                                        << QStringList{u"001/001|100.00|1.0000|2025-01-31|730"_s} << u"A|S"_s;
    }

    void salvar()
    {
        QFETCH(QString, moeda);
        QFETCH(QString, taxa);
        QFETCH(QString, valor);
        QFETCH(QString, tipo);
        QFETCH(QString, operacao);
        QFETCH(QString, parcelas);
        QFETCH(QString, cabecalho);
        QFETCH(QStringList, contas);
        auto t = abrir();
        ateInclusao(*t);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::Pagamento));
        QCOMPARE(t->LBLNR_DESPESA->text(), u"NOVA"_s);
        QCOMPARE(t->LBLCFMO->text(), u"1,00"_s);
        escolher(t->CMBCCSP, u"RETIRADA DE SOCIO"_s);
        escolher(t->CMBMOEDA_ORIGINAL, moeda);
        QCOMPARE(t->LBLCFMO->text(), taxa);
        // The thousands point is taken out because the box takes only digits and a comma from the
        // keys: "1.234,56" is typed as "1234,56". QFETCH made a local copy, so the data row itself
        // does not change.
        QTest::keyClicks(t->TXTvDESPESA, valor.remove(u'.'));
        // "Lançar Despesas" leads to the payment.
        QVERIFY(t->BTPAGAR->isVisible());
        t->BTPAGAR->click();
        QCOMPARE(t->LBLPROCESSO, u"ENCERRAR"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::Pagamento));
        QVERIFY(t->FRAOPFI_OPERACAO->isVisible());
        pagamento(*t, tipo, operacao, parcelas);
        // The instalment frame shows exactly when the row gives a number of instalments, so this
        // checks both that it appears and that it stays away.
        QCOMPARE(t->FRAOPFI_PARCELA->isVisible(), !parcelas.isEmpty());
        QVERIFY(t->BtSalvar->isVisible());
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(despesa(), cabecalho);
        QCOMPARE(duplicatas(), contas);
        // Reads the settlement state of the expense and the slip flag of its bill through their
        // shared NR_DESPESA, which also proves that the bill hangs on this expense. QTEST compares
        // with the "situacao" column of the current row without a QFETCH.
        QTEST(teste::valor(u"SELECT CONCAT(MAX(D.SIT_DUPLI), '|', MAX(B.PGB)) FROM FIN_DESPESA D "
                           "JOIN FIN_DESPESA_DUPLICATA B ON B.NR_DESPESA = D.NR_DESPESA"_s),
              "situacao");
        // No opener waits for it: the screen starts over for the next expense.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->isVisible());
    }

    // The checks stop at the first failure, in their order, each with the information icon.
    void consisteEmOrdem()
    {
        auto t = abrir();
        ateInclusao(*t);
        // Clicks "Salvar" and returns the last message, or an empty text when the save went
        // through. The old messages are cleared first, so an answer cannot come from an earlier
        // click. A wrong icon is added to the text, which makes the comparison fail and shows the
        // cause.
        const auto salvar = [&]() -> QString {
            servicos().mensagens.limpar();
            t->BtSalvar->click();
            const auto &vistas = servicos().mensagens.vistas();
            if (vistas.empty())
                return QString();
            if (vistas.back().icone != ui::Mensagens::Icone::Informacao)
                return vistas.back().texto + u" (sem o ícone de informação)"_s;
            return vistas.back().texto;
        };
        // The due date is emptied at the very start although its check comes late. The first
        // message must still be about the value, which proves that the order of the checks decides
        // and not the order in which things went missing.
        t->MSKDT_VCTO->clear();
        QCOMPARE(salvar(), u"FAVOR INFORMAR O VALOR DA DESPESA !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇAO"_s);
        QTest::keyClicks(t->TXTvDESPESA, u"10,00"_s);
        // Emptying the rate label imitates a currency that was not determined; choosing "REAL"
        // below fills it again. The type of payment is still missing at this point, so the message
        // shows that the currency is checked before it.
        t->LBLCFMO->clear();
        QCOMPARE(salvar(), u"FAVOR INFORMAR A MOEDA ORIGINAL !"_s);
        escolher(t->CMBMOEDA_ORIGINAL, u"REAL"_s);
        QCOMPARE(salvar(), u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s);
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        QCOMPARE(salvar(), u"FAVOR INFORMAR A FORMA DE PAGAMENTO !"_s);
        escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        QCOMPARE(t->MSKDT_VCTO->text(), u"02/03/2025"_s); // the form's days from the expense date
        QCOMPARE(salvar(), u"FAVOR INFORMAR O PAGAMENTO !"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        // The form has just filled the due date, so it has to be cleared again to reach this
        // check. Both it and the account are now missing, and the due date is asked for first.
        t->MSKDT_VCTO->clear();
        QCOMPARE(salvar(), u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s);
        t->MSKDT_VCTO->setText(u"28/02/2025"_s);
        QCOMPARE(salvar(), u"FAVOR SELECIONAR A CONTA !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QVERIFY(!t->FRAOPFI_CtaCC->isHidden());
        escolher(t->CMBCONTA_CORRENTE, u"BANCO TESTE"_s);
        QCOMPARE(t->LBLIDcTB, u"41"_s);
        // Up to here every click was refused. The count proves that none of them wrote a row
        // before the last click, which returns no message and saves.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        QCOMPARE(salvar(), QString());
        // The saved due date is the hand-typed 28/02/2025, not the form's 02/03/2025, and 12 is
        // the code of "DEBITO C.CORRENTE".
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vDESPESA, DT_VCTO, OPFI) FROM FIN_DESPESA"_s),
                 u"10.00|2025-02-28|12"_s);
    }

    // A value pasted into the expense box (the keys let only digits and a comma
    // through): a text that holds no amount is refused as a missing value, not
    // saved as 0,00; a third decimal is rounded to the cent.
    void valorColadoNaDespesa_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        // The expected text is the count and the value, so "0|" means nothing was saved. COALESCE
        // is needed because CONCAT gives NULL as soon as one part is NULL, as MAX is on an empty
        // table.
        QTest::newRow("letras") << u"ABC"_s << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"0|"_s;
        QTest::newRow("sinal sem numero") << u"R$"_s << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"0|"_s;
        // 10,005 lies halfway between two cents and is rounded up to 10.01, without a message.
        QTest::newRow("terceira casa") << u"10,005"_s << QString() << u"1|10.01"_s;
        // A pasted minus sign: an expense is never negative (the keys let no sign in).
        QTest::newRow("negativo") << u"-10,00"_s << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"0|"_s;
    }
    void valorColadoNaDespesa()
    {
        QFETCH(QString, colado);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        auto t = abrir();
        ateInclusao(*t);
        t->TXTvDESPESA->setFocus();
        // insert() puts the text into the box without key presses, so the filter on the keys does
        // not see it. The comparison below makes sure that the text really arrived unchanged;
        // otherwise the refusal would test an empty box.
        t->TXTvDESPESA->insert(colado);
        QCOMPARE(t->TXTvDESPESA->text(), colado);
        // Everything else the save asks for is filled in, so the value is the only thing left that
        // can be refused.
        escolher(t->CMBMOEDA_ORIGINAL, u"REAL"_s);
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        t->MSKDT_VCTO->setText(u"28/02/2025"_s);
        escolher(t->CMBCONTA_CORRENTE, u"BANCO TESTE"_s);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(teste::valor(u"SELECT CONCAT(COUNT(*), '|', COALESCE(MAX(vDESPESA), '')) FROM FIN_DESPESA"_s),
                 gravado);
    }

    // A currency deleted by another workstation after the list was filled, picked
    // after another one: the expense is not saved under the first one's code and rate.
    void moedaExcluidaDepoisDaLista()
    {
        auto t = abrir();
        ateInclusao(*t);
        QTest::keyClicks(t->TXTvDESPESA, u"10,00"_s);
        // A valid currency is picked first so that a rate is in place. That earlier rate is what
        // could wrongly remain when the next pick finds no live currency.
        escolher(t->CMBMOEDA_ORIGINAL, u"REAL"_s);
        QVERIFY(!t->LBLCFMO->text().isEmpty());
        const auto voltar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE fin_moeda SET SIT_REG = 'E' WHERE MOEDA_ORIGINAL = 'DOLAR TESTE'"_s);
        });
        // Done after the screen has filled its list, so "DOLAR TESTE" can still be picked there
        // although its record is no longer live. The guard above makes it live again for the other
        // tests.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE fin_moeda SET SIT_REG = 'X' WHERE MOEDA_ORIGINAL = 'DOLAR TESTE'"_s);
        escolher(t->CMBMOEDA_ORIGINAL, u"DOLAR TESTE"_s);
        // Both the rate and the sign must be emptied by the failed pick. The empty rate is also
        // what makes the save stop at the currency check below.
        QCOMPARE(t->LBLCFMO->text() + u'|' + t->LBLSIGLA->text(), u"|"_s);
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        t->MSKDT_VCTO->setText(u"28/02/2025"_s);
        escolher(t->CMBCONTA_CORRENTE, u"BANCO TESTE"_s);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR A MOEDA ORIGINAL !"_s});
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
    }

    // The XML panel's click checks against the payment entered.
    void conferenciaXml_data()
    {
        QTest::addColumn<int>("itens");
        QTest::addColumn<QString>("tpar");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("vencimentoXml");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<bool>("liberar");
        // The checks come in order. Three instalments against two typed stop at the count. With
        // equal counts, several instalments need "PARCELADO" and a single one must not have it.
        QTest::newRow("contagem") << 3 << u"2"_s << u"PARCELADO"_s << QString() << QString()
                                  << u"O NUMERO DE PARCELAS DA NOTA FISCAL-> 3 E DIFERENTE DO NUMERO DE PARCELAS DA "
                                     "ORDEM DE COMPRA-> 2 - POR FAVOR"_s
                                  << false;
        QTest::newRow("tipo de varias") << 3 << u"3"_s << u"A VISTA"_s << QString() << QString()
                                        << u"ESTA FORMA DE PAGAMENTO ===> A VISTA <=== ESTA ERRADA ,VOCE TEM MAIS DE "
                                           "UM ITEM"_s
                                        << false;
        // The dates differ widely, 01/02 against 09/09/2025, and yet no message is expected: with
        // several instalments one typed date cannot match them all, so dates are compared only for
        // a single one.
        QTest::newRow("varias conferem") << 3 << u"3"_s << u"PARCELADO"_s << u"01/02/2025"_s << u"09/09/2025"_s
                                         << QString() << false;
        QTest::newRow("tipo de uma") << 1 << u"1"_s << u"PARCELADO"_s << QString() << QString()
                                     << u"ESTA FORMA DE PAGAMENTO ESTA ERRADA ,VOCE TEM APENAS UM ITEM"_s << false;
        // Without a date in the XML there is nothing to compare with. The check passes and asks
        // for the due date box to be opened, the only row where liberarVencimento is true.
        QTest::newRow("uma sem data") << 1 << u"1"_s << u"A VISTA"_s << QString() << u"31/01/2025"_s << QString()
                                      << true;
        QTest::newRow("uma data diferente")
            << 1 << u"1"_s << u"A VISTA"_s << u"01/02/2025"_s << u"31/01/2025"_s
            << u"A DATA DE VENCIMENTO DA ORDEM DE COMPRA ==> 31/01/2025 <== E DIFERENTE DA DATA DO DOCUMENTO FISCAL "
               "==> 01/02/2025 <== PORTANTO"_s
            << false;
        QTest::newRow("uma data igual") << 1 << u"1"_s << u"A VISTA"_s << u"01/02/2025"_s << u"01/02/2025"_s
                                        << QString() << false;
    }
    void conferenciaXml()
    {
        QFETCH(int, itens);
        QFETCH(QString, tpar);
        QFETCH(QString, tipo);
        QFETCH(QString, vencimentoXml);
        QFETCH(QString, vencimento);
        QFETCH(QString, inicio);
        QFETCH(bool, liberar);
        // A function without a screen or database: number of instalments, the typed count, the
        // type name and the two dates as shown texts go in, and an optional message comes out. No
        // message means that the click may go on.
        const despesa_socio::ConferenciaXml r =
            despesa_socio::conferirParcelaXml(itens, tpar, tipo, vencimentoXml, vencimento);
        QCOMPARE(r.mensagem.has_value(), !inicio.isEmpty());
        // Only the beginning is compared, because the messages go on with further text. The rows
        // thus hold the part that carries the numbers, the type or the dates.
        if (r.mensagem)
            QVERIFY2(r.mensagem->startsWith(inicio), qPrintable(*r.mensagem));
        QCOMPARE(r.liberarVencimento, liberar);
    }

    // The XML opener: its instalments listed in item order, a click checked and
    // detailed, "Concluir" once every instalment is posted; the expense and three
    // bills in item order, each at its own value times the rate; the XML opener
    // reloads and takes the expense.
    void concluirXml()
    {
        // Declared before the screen, which keeps its address through the opening data, so it is
        // still there when the screen is destroyed.
        Abridor abridor;
        AberturaDespesaSocio a;
        a.titulo = u"XML"_s;
        a.processo = u"XML"_s;
        a.VNRXML = kXml;
        a.receptor = &abridor;
        auto t = abrir(a);
        ateInclusao(*t);
        QVERIFY(!t->GRIDDADOS->isHidden());
        QCOMPARE(t->LBLITG, u"3"_s);
        // Item 1 stands in the first line although the seed inserts item 3 first, so the grid is
        // sorted by item. "OK" in column 0 marks an instalment that is already posted.
        QCOMPARE(t->GRIDDADOS->texto(1, 8), u"1"_s);
        QCOMPARE(t->GRIDDADOS->texto(3, 4), u"300,00"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"OK"_s);
        // The instalment column keeps the grid's general alignment; the others are centred.
        QCOMPARE(t->GRIDDADOS->alinhamentoColuna(1), ui::Grade::Alinhamento::Geral);
        QCOMPARE(teste::alinhamentoExibido(*t->GRIDDADOS, 3, 4), int(Qt::AlignCenter));
        escolher(t->CMBMOEDA_ORIGINAL, u"DOLAR TESTE"_s);
        QTest::keyClicks(t->TXTvDESPESA, u"600,30"_s);
        pagamento(*t, u"PARCELADO"_s, u"BOLETO BANCARIO"_s, u"3 PARCELA"_s);
        QCOMPARE(t->LBLTPAR, u"3"_s);
        // A posted instalment asks before anything else.
        servicos().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->GRIDDADOS->definirLinhaAtual(2);
        Q_EMIT t->GRIDDADOS->cellClicked(1, 0);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"ESTA PARCELA JA FOI LANÇADA ,DESEJA EXLUIR O LANÇAMENTO!!!!"_s);
        QCOMPARE(t->LBLPARCELA->text(), QString());
        t->TABGERAL->setCurrentIndex(Tela::Pagamento);
        teste::retratar(*t, u"socio_despesas_xml"_s);
        // Confirms the instalments. All three of XML 7001 are posted, so "Concluir" appears and
        // "Cancelar" goes; xmlNaoLancado shows the other outcome.
        t->BTCONFIRMA_COBRA->click();
        QVERIFY(t->BtConcluir->isVisible());
        QVERIFY(!t->BTCANCELAR->isVisible());
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        // 600.30 × 5.43 = 3259.629, saved as 3259.63. There are three instalments in the header
        // and no statistics code, so the text ends with the SPS.
        QCOMPARE(despesa(), u"1|3259.63|5.4300|3|7|901|7|730"_s);
        // Each bill is named by its XML item number.
        QCOMPARE(duplicatas(), (QStringList{u"1|543.54|5.4300|2025-02-01|730"_s,
                                            u"2|1087.09|5.4300|2025-03-03|730"_s,
                                            u"3|1629.00|5.4300|2025-04-02|730"_s}));
        // The opener is first told to reload its bills, then to check the status, and only then
        // receives the expense. The list is compared as a whole, so this order is fixed.
        QCOMPARE(abridor.chamadas, (QStringList{u"CARREGAR_GRIDDUPLICATA"_s, u"VERIFICAR_STATUS_COBRANCA"_s,
                                                u"despesaXmlLancada"_s}));
        QCOMPARE(abridor.ultima.NR_DESPESA, teste::valor(u"SELECT NR_DESPESA FROM FIN_DESPESA"_s).toInt());
        QCOMPARE(t->result(), int(QDialog::Accepted));
        // The payables panel lists the three open bills under the partner.
        lancamentos::paineis::FiltroPainel filtro;
        // The filter uses the partner type and code saved with the expense. Finding all three
        // bills proves that the save filled in what the panel searches by, not just the amounts.
        filtro.parte.idtRS = 7;
        filtro.parte.crs = 901;
        filtro.ordem = lancamentos::paineis::ORDEM_VENCIMENTO.toString();
        const auto painel = lancamentos::paineis::carregarPainel(filtro);
        QCOMPARE(int(painel.duplicatas.size()), 3);
        using Col = lancamentos::paineis::ColunaPainel;
        QCOMPARE(painel.duplicatas[0].celulas[Col::RAZAO_SOCIAL], u"ANA D'AVILA 100% SOCIA"_s);
        // The open total is given in cents: 325963 is 3259.63, the sum of the three rounded bills.
        QCOMPARE(painel.aberto, texto::Dinheiro::deCentavos(325963));
        // So does the settlement screen's list of open titles.
        lancamentos::baixa::FiltroTitulos titulos;
        titulos.lado = lancamentos::Lado::Pagar;
        titulos.IDtRS = 7;
        titulos.CRS = 901;
        const auto abertos = lancamentos::baixa::listarTitulosAbertos(titulos, kSessao);
        QCOMPARE(abertos.quantidade, 3);
        QCOMPARE(abertos.total, texto::Dinheiro::deCentavos(325963));
        // The XML's rows are the XML screen's: nothing written into them.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM XML_COBRANCA_DETALHE WHERE VNRXML = 7001 AND SPS = 729"_s),
                 u"3"_s);
    }

    // Each bill carries its own instalment's value times the rate, nothing shared out
    // of the expense: an instalment the XML gives no value is a bill of 0,00, and the
    // others keep theirs.
    void concluirXmlParcelaSemValor()
    {
        // Removes any rows left by an interrupted run before inserting, so the XML has exactly
        // three instalments; the deletion at the end is skipped when a check fails earlier.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            DELETE FROM XML_COBRANCA_DETALHE WHERE VNRXML = 7004;
            INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, nDup, dVenc, vDup, NR_PAR, DT_VCTO, SPS, SIT_REG) VALUES
              (7004, 1, '1', '2025-02-01', 100.00, '001/003', '2025-02-01', 729, 'E'),
              (7004, 2, '2', '2025-03-03', NULL, '002/003', '2025-03-03', 729, 'E'),
              (7004, 3, '3', '2025-04-02', 200.00, '003/003', '2025-04-02', 729, 'E');
        )"_s);
        AberturaDespesaSocio a;
        a.titulo = u"XML"_s;
        a.processo = u"XML"_s;
        a.VNRXML = 7004;
        auto t = abrir(a);
        ateInclusao(*t);
        // The typed 600,00 is on purpose not the sum of the instalments. Shared out, it would give
        // other values; the bills must be 100.00, 0.00 and 200.00, which follow the XML alone.
        QTest::keyClicks(t->TXTvDESPESA, u"600,00"_s);
        pagamento(*t, u"PARCELADO"_s, u"BOLETO BANCARIO"_s, u"3 PARCELA"_s);
        t->BTCONFIRMA_COBRA->click();
        QVERIFY(t->BtConcluir->isVisible());
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(duplicatas(), (QStringList{u"1|100.00|1.0000|2025-02-01|730"_s, u"2|0.00|1.0000|2025-03-03|730"_s,
                                            u"3|200.00|1.0000|2025-04-02|730"_s}));
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"DELETE FROM XML_COBRANCA_DETALHE WHERE VNRXML = 7004;"_s);
    }

    // "Salvar" under the XML opener is the plain save: the expense and one bill for
    // its whole value at the rate, nothing of the XML's instalments, and the screen
    // starts over; only "Concluir" follows the instalments and hands back.
    void salvarNaRotaXml()
    {
        Abridor abridor;
        AberturaDespesaSocio a;
        a.titulo = u"XML"_s;
        a.processo = u"XML"_s;
        a.VNRXML = kXml;
        a.receptor = &abridor;
        auto t = abrir(a);
        ateInclusao(*t);
        escolher(t->CMBMOEDA_ORIGINAL, u"DOLAR TESTE"_s);
        QTest::keyClicks(t->TXTvDESPESA, u"600,30"_s);
        // One cash payment is entered although the XML has three instalments. "Salvar" does not
        // compare the two, and it writes one bill 001/001 over 3259.63.
        pagamento(*t, u"A VISTA"_s, u"DINHEIRO"_s);
        QVERIFY(t->BtSalvar->isVisible());
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', COUNT(*), MAX(vDESPESA), MAX(SPS)) FROM FIN_DESPESA"_s),
                 u"1|3259.63|730"_s);
        QCOMPARE(duplicatas(), QStringList{u"001/001|3259.63|5.4300|2025-01-31|730"_s});
        // The receiver was handed in but must not hear of this save, and the screen goes back to
        // "INICIAR" instead of closing.
        QCOMPARE(abridor.chamadas, QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // An XML with instalments not yet posted: the click checks, and no "Concluir".
    void xmlNaoLancado()
    {
        AberturaDespesaSocio a;
        a.processo = u"XML"_s;
        a.VNRXML = 7002;
        auto t = abrir(a);
        ateInclusao(*t);
        QTest::keyClicks(t->TXTvDESPESA, u"300,00"_s);
        pagamento(*t, u"PARCELADO"_s, u"BOLETO BANCARIO"_s, u"2 PARCELA"_s);
        // The current row stays on the first instalment for both clicks. Only the number of
        // instalments changes in between, so the second click passes for that reason alone.
        t->GRIDDADOS->definirLinhaAtual(1);
        Q_EMIT t->GRIDDADOS->cellClicked(0, 0);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(
            u"O NUMERO DE PARCELAS DA NOTA FISCAL-> 3 E DIFERENTE DO NUMERO DE PARCELAS DA ORDEM DE COMPRA-> 2"_s));
        QVERIFY(t->FRAOPFI_XML_DETALHE->isHidden());
        escolher(t->CMBPARCELA, u"3 PARCELA"_s);
        Q_EMIT t->GRIDDADOS->cellClicked(0, 0);
        QVERIFY(!t->FRAOPFI_XML_DETALHE->isHidden());
        QCOMPARE(t->LBLnDup->text(), u"1"_s);
        // The accepted click copies the instalment into the detail panel and its due date into the
        // payment's own box: 02/03/2025 is the date seeded for item 1.
        QCOMPARE(t->LBLDATAVENCIMENTO->text(), u"02/03/2025"_s);
        QCOMPARE(t->MSKDT_VCTO->text(), u"02/03/2025"_s);
        QCOMPARE(t->LBLVLLIQUIDO->text(), u"100,00"_s);
        // The instalments of 7002 have no posted number, so confirming closes the detail and
        // offers "Abortar", and "Concluir" stays away.
        t->BTCONFIRMA_COBRA->click();
        QVERIFY(!t->BtConcluir->isVisible());
        QVERIFY(t->BtAbortar->isVisible());
        QVERIFY(t->FRAOPFI_XML_DETALHE->isHidden());
    }

    // A writer that fails writes nothing and is recorded under its own tag and name;
    // the expense's launch record goes with the expense.
    void falhaNaoDeixaLinhas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        // The launch record and the expense are written by the same step and share a tag, while
        // the bill has its own. The last row is the strictest: the bill fails after the expense
        // was written, so the expense has to be taken back.
        QTest::newRow("registro") << u"FIN_DESPESA_ARQLDESP"_s << u"F-0492-00021"_s << u"GRAVAR_FIN_DESPESA "_s;
        QTest::newRow("despesa") << u"FIN_DESPESA"_s << u"F-0492-00021"_s << u"GRAVAR_FIN_DESPESA "_s;
        QTest::newRow("duplicata") << u"FIN_DESPESA_DUPLICATA"_s << u"F-0492-00023"_s
                                   << u"GRAVAR_FIN_DESPESA_DUPLICATA "_s;
    }
    void falhaNaoDeixaLinhas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        auto t = abrir();
        ateInclusao(*t);
        QTest::keyClicks(t->TXTvDESPESA, u"10,00"_s);
        pagamento(*t, u"A VISTA"_s, u"DINHEIRO"_s);
        teste::limparRegistroErros();
        {
            // Makes inserts into the chosen table fail for as long as the object lives. The block
            // limits that to the click, so the checks below read the tables under normal
            // conditions.
            const teste::FalhaNaTabela falha(u"arventis"_s, tabela, u"INSERT"_s);
            t->BtSalvar->click();
        }
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}), (QStringList{tag, nome}));
        // All three tables are counted whichever one failed, because the expense, its launch
        // record and its bill have to be saved together or not at all.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA_ARQLDESP"_s), u"0"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA"_s), u"0"_s);
    }

    // The fiscal-accounting opener gets its hand-back, also after help was opened.
    void devolucaoFiscalContabil_data()
    {
        QTest::addColumn<bool>("ajuda");
        QTest::newRow("direto") << false;
        QTest::newRow("depois da ajuda") << true;
    }
    void devolucaoFiscalContabil()
    {
        QFETCH(bool, ajuda);
        Abridor abridor;
        AberturaDespesaSocio a;
        a.titulo = u"FISCAL_CONTABIL"_s;
        a.receptor = &abridor;
        auto t = abrir(a);
        // The list belongs to the test object and would keep titles from an earlier row, so it is
        // emptied before the help button is clicked.
        ajudas_.clear();
        if (ajuda) {
            t->BTAJUDA->click();
            QCOMPARE(ajudas_, QStringList{u"CONTAS A PAGAR"_s});
        }
        ateInclusao(*t);
        QTest::keyClicks(t->TXTvDESPESA, u"75,00"_s);
        // The opener's own title keeps the button from the value box.
        QVERIFY(!t->BTPAGAR->isVisible());
        pagamento(*t, u"A VISTA"_s, u"DINHEIRO"_s);
        t->BtSalvar->click();
        // One single call is expected, without the reload and status calls of the XML route. The
        // other fields are the texts shown on the screen, with the due date as 31/01/2025.
        QCOMPARE(abridor.chamadas, QStringList{u"despesaLancada"_s});
        QCOMPARE(abridor.ultima.NR_DESPESA, teste::valor(u"SELECT NR_DESPESA FROM FIN_DESPESA"_s).toInt());
        QCOMPARE(abridor.ultima.tipoOpfi, u"A VISTA"_s);
        QCOMPARE(abridor.ultima.formaOpfi, u"A VISTA"_s);
        QCOMPARE(abridor.ultima.operacao, u"DINHEIRO"_s);
        QCOMPARE(abridor.ultima.vencimento, u"31/01/2025"_s);
        QCOMPARE(t->result(), int(QDialog::Accepted));
    }

    // "Concluir" outside the XML route classifies a commission by the employee's role.
    void comissao_data()
    {
        QTest::addColumn<int>("cf");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<int>("codigo");
        // The role decides the class: "TÉCNICO" gives "SERVIÇO" with code 2, and "VENDEDOR" gives
        // "VENDA" with code 1. Another role, an inactive seller and an unknown number must give no
        // class.
        QTest::newRow("tecnico") << 501 << u"SERVIÇO"_s << 2;
        QTest::newRow("vendedor") << 502 << u"VENDA"_s << 1;
        QTest::newRow("outro cargo") << 503 << QString() << 0;
        QTest::newRow("inativo") << 504 << QString() << 0;
        QTest::newRow("desconhecido") << 999 << QString() << 0;
    }
    void comissao()
    {
        QFETCH(int, cf);
        QFETCH(QString, classe);
        QFETCH(int, codigo);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const auto r = despesa_socio::classificarComissao(c, cf);
        // The result is empty when the employee has no commission class, so the fields are read
        // only after this check.
        QCOMPARE(r.has_value(), !classe.isEmpty());
        if (r) {
            QCOMPARE(r->classe, classe);
            QCOMPARE(r->codigo1, codigo);
            QCOMPARE(r->codigo2, codigo);
            QCOMPARE(r->IDtDespesa, 34);
            QCOMPARE(r->tipo, u"COMISSAO"_s);
        }
        auto t = abrir();
        // The employee's number is put where the screen keeps the chosen partner's code, and
        // concluirComissao() is called directly, so no search is needed. Even without a class the
        // screen must go to type 34 "COMISSAO" and offer "Salvar"; only the class name stays
        // empty.
        t->LBLcRS = QString::number(cf);
        t->concluirComissao();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(t->LBLNOME_GASTO, classe);
        QCOMPARE(t->LBLIDtDespesa, u"34"_s);
        QCOMPARE(t->CMBOPCAO->currentText(), u"COMISSAO"_s);
        QVERIFY(t->BtSalvar->isVisible());
        QVERIFY(!t->BtConcluir->isVisible());
    }

    // The term check of an XML's due dates: instalments in item order against the
    // term's days from the base date; from two instalments on.
    void prazoFatura_data()
    {
        QTest::addColumn<int>("prazo");
        QTest::addColumn<int>("tpar");
        QTest::addColumn<QString>("mensagem");
        // XML 7001 falls due on 01/02, 03/03 and 02/04/2025: 30, 60 and 90 days from 02/01/2025.
        QTest::newRow("iguais") << 9901 << 3 << QString();
        // Term 9902 has 30, 45 and 90 days. The first date matches, 02/01 plus 30 being
        // 01/02/2025; the second would be 16/02/2025, but the XML says 03/03/2025. The message
        // names the second pair, so the comparison went on after the match.
        QTest::newRow("segunda diferente")
            << 9902 << 3
            << u" A DATA DE VENCIMENTO DO DOCUMENTO FISCAL ==> 03/03/2025 <=== E DIFERENTE DA DATA DA ORDEM DE COMPRA "
               "==> 16/02/2025<== PORTANTO VERIFIQUE A ORDEM DE COMPRA SE O PRAZO DE PAGAMENTO FOI INFORMADO "
               "CORRETAMENTE"_s;
        // The same term that fails with three instalments passes with one, because the check
        // starts at two.
        QTest::newRow("uma parcela") << 9902 << 1 << QString();
    }
    void prazoFatura()
    {
        QFETCH(int, prazo);
        QFETCH(int, tpar);
        QFETCH(QString, mensagem);
        lancamentos::Lancamento l;
        l.TPAR = tpar;
        l.pOPFI = prazo;
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // The base date is handed in separately and is not the session date: 02/01/2025 is chosen
        // so that the dates of XML 7001 fall exactly 30, 60 and 90 days later. An empty result
        // means the dates agree or were not checked.
        const auto r = lancamentos::VERIFICAR_PRAZOFATURA(c, kXml, QDate(2025, 1, 2), l);
        QCOMPARE(r ? r->texto : QString(), mensagem);
    }
};

// The include that follows brings in the code Qt's moc generates for this class. It is needed
// because the Q_OBJECT class is declared in this .cpp and not in a header; without it the test
// does not link.
ARV_TEST_MAIN(tst_FinanceiroFrmsocioDespesas)
#include "tst_financeiro_frmsocio_despesas.moc"
