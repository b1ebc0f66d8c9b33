/*
 * Drives the client finance screen end to end against a test database: it opens the screen on a
 * step, picks a client through the search, works the boxes and buttons, then compares the widgets,
 * the recorded messages and the stored rows. Services keeps the messages and the program end that
 * the screen asks for, and BancoTeste runs the SQL that prepares and alters data behind the
 * screen. Clients 100 to 110 are shared by the slots, so what one saves is there for the next;
 * slots with special needs insert clients of their own. The user and date are fixed, which makes
 * the saved stamps predictable.
 */
#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"

#include "core/db/conexao.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/party_finance/ficha_cliente_dados.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"
#include "pesquisa_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::cadastros;
using arv::teste::BancoTeste;
using arv::teste::Servicos;
using arv::teste::escolher;
using arv::teste::valor;
using Tela = FINANCEIRO_FRMCADASTRO_CLIENTE_FIN;

namespace {

// Runs one or more statements, separated by semicolons, on the main test database. The slots use
// it to seed rows and to change them while a screen is open.
void executar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Picks a box entry by the code stored as its item data, for boxes whose captions are not of
// interest to the caller. A code that is not listed fails the test with the box's name and leaves
// the choice as it was.
void escolherCodigo(QComboBox *c, int codigo)
{
    const int i = c->findData(codigo);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + QStringLiteral(": ") + QString::number(codigo)));
    c->setCurrentIndex(i);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the signal is
    // sent by hand. Without it the screen's handlers for a pick would not run.
    Q_EMIT c->activated(i);
}

// User 7 and 3 June 2024 come back in the checks as CUS, DT_EM and DT_ATUA of the rows a save
// writes; changing them here breaks those expectations.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 6, 3);
    return s;
}

// Opens the screen on a step and picks the client through the party search.
std::unique_ptr<Tela> abrirComCliente(const QString &passo, qint32 crs, const QString &nome)
{
    auto t = std::make_unique<Tela>(sessao());
    // The screen has to be started before a step is picked, and the step has to be picked before
    // the search, since it is the step that opens the search.
    t->INICIAR_TELA();
    escolher(t->CMBSEL, passo);
    // When the step could not be chosen the search is skipped, so the report shows that first
    // failure and not others that follow from it. The screen is returned in both cases.
    if (!QTest::currentTestFailed())
        teste::escolherParte(t->PESQUISA, nome, crs);
    return t;
}

// These texts have to match the entries of the step list exactly, since the steps are chosen by
// their caption.
const QString kIncluir = QStringLiteral("CADASTRAR FINANCEIRO DO CLIENTE");
const QString kManter = QStringLiteral("MANUTENCAO FINANCEIRO DO CLIENTE");

} // namespace

// Qt Test runs the slots in the order they are declared. The client names tell the status at
// seeding time: client 101 keeps the name "CLI STATUS 821" after a save has moved it to 823, and
// the searches rely on the name.
class tst_FinanceiroFrmCadastroClienteFin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Seeds one client for each status under test, plus 109 with none. Clients 101 and 104
        // have a finance row with PAFCC 1, the approved credit position; 105 has PAFCC 2, the
        // refused one. Terms 1 and 3 hold 30/60 and 30/60/90 days, and account 1 is later shown as
        // "12345-6", its name and check digit joined.
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(100, 'CLI STATUS 820', 1, 3, 'J', '1', 820, 'E'), (101, 'CLI STATUS 821', 1, 3, 'J', '2', 821, 'E'),"
            "(102, 'CLI STATUS 822', 1, 3, 'J', '3', 822, 'E'), (103, 'CLI STATUS 823', 1, 3, 'J', '4', 823, 'E'),"
            "(104, 'CLI STATUS 824', 1, 3, 'J', '5', 824, 'E'), (105, 'CLI REPROVADO', 1, 3, 'J', '6', 821, 'E'),"
            "(106, 'CLI STATUS 827', 1, 3, 'J', '7', 827, 'E'), (107, 'CLI STATUS 831', 1, 3, 'J', '8', 831, 'E'),"
            "(108, 'CLI STATUS 832', 1, 3, 'J', '9', 832, 'E'), (109, 'CLI SEM STATUS', 1, 3, 'J', '10', NULL, 'E'),"
            "(110, 'CLI STATUS 819', 1, 3, 'J', '11', 819, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES "
            "(101, 1, 'S', 821, 'E'), (104, 1, 'N', 824, 'E'), (105, 2, 'N', 821, 'E');"
            "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, SIT_REG) VALUES "
            "(1, '30/60 DIAS', 2, 30, 60, NULL, 'E'), (3, '30/60/90 DIAS', 3, 30, 60, 90, 'E');"
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
            "(1, '12345', '6', 1, 785, 'E');"));
    }

    // Qt Test calls this before each slot and before each data row, so a check of the recorded
    // messages sees those of its own row alone.
    void init() { Servicos::atual().mensagens.limpar(); }

    // Each registration status: admitted (the record is shown) or refused with its own message.
    void portaoDeStatus_data()
    {
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem"); // empty: admitted
        QTest::newRow("820") << 100 << "CLI STATUS 820" << "POR FAVOR PROVIDENCIE O CADASTRO FISCAL E FINANCEIRO";
        QTest::newRow("821") << 101 << "CLI STATUS 821" << "";
        QTest::newRow("822") << 102 << "CLI STATUS 822" << "CLIENTE COM RESTRIÇÃO FISCAL";
        QTest::newRow("823") << 103 << "CLI STATUS 823" << "";
        QTest::newRow("824") << 104 << "CLI STATUS 824" << "";
        QTest::newRow("827") << 106 << "CLI STATUS 827" << "";
        QTest::newRow("831") << 107 << "CLI STATUS 831" << "CLIENTE DESATIVADO";
        QTest::newRow("832") << 108 << "CLI STATUS 832" << "CLIENTE EXCLUIDO";
        QTest::newRow("sem status") << 109 << "CLI SEM STATUS" << "POR FAVOR ATUALIZE O CADASTRO DO CLIENTE";
        // Status 819 is not one the gate knows. The expected text stops at the arrow because the
        // messages are compared by their beginning, which leaves room for what the screen adds
        // after it.
        QTest::newRow("desconhecido") << 110 << "CLI STATUS 819" << "POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->";
    }
    void portaoDeStatus()
    {
        QFETCH(int, crs);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        auto t = abrirComCliente(kIncluir, crs, nome);
        // The texts are copied once, right after the client was picked, so that both branches
        // judge the messages of the pick itself.
        const QStringList vistas = Servicos::atual().mensagens.textos();
        if (mensagem.isEmpty()) {
            QVERIFY2(vistas.isEmpty(), qPrintable(vistas.join(u'|')));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
            // The screen is not shown in this slot. isVisibleTo tells whether the tabs would be
            // visible if it were, where isVisible would be false in any case.
            QVERIFY(t->TABGERAL->isVisibleTo(t.get()));
        } else {
            QCOMPARE(vistas.size(), 1);
            QVERIFY2(vistas.first().startsWith(mensagem), qPrintable(vistas.first()));
            QVERIFY(!t->TABGERAL->isVisibleTo(t.get()));
            // After a refusal the result grid is still there in place of the record, so another
            // client can be picked.
            QVERIFY(t->PESQUISA->GRIDDADOS->isVisibleTo(t.get()));
        }
    }

    // Billing types 2, 3, 5 and 6 need the approved credit position; 1 and 4 do not.
    void tipoDeFaturamentoExigeCredito_data()
    {
        QTest::addColumn<int>("ctfc");
        QTest::addColumn<bool>("recusado");
        // The expected refusal is computed from the code: true for 2, 3, 5 and 6, false for 1 and
        // 4.
        for (int c : {1, 2, 3, 4, 5, 6})
            QTest::newRow(qPrintable(QString::number(c))) << c << (c != 1 && c != 4);
    }
    void tipoDeFaturamentoExigeCredito()
    {
        QFETCH(int, ctfc);
        QFETCH(bool, recusado);
        // Client 105 has status 821, so the status gate lets it in; what is wrong with it is the
        // credit position 2 in its finance row. The refusal below can therefore come only from the
        // billing type.
        auto t = abrirComCliente(kIncluir, 105, QStringLiteral("CLI REPROVADO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        escolherCodigo(t->COM.CMBFAT, ctfc);
        if (recusado) {
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral("ESTE TIPO DE FATURAMENTO SO ESTA LIBERADO PARA CLIENTES COM ANALISE DE "
                                                "CREDITO APROVADA ,POR FAVOR VERIFICAR A SUA POSIÇÃO DE ANALISE >>REPROVADO")});
            // The refused type does not stay chosen, and no payment types are offered for it, so
            // the terms cannot be continued from it.
            QCOMPARE(t->COM.CMBFAT->currentIndex(), -1);
            QCOMPARE(t->COM.seletor->CMBTIPO_OPFI->count(), 0);
        } else {
            QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
            QVERIFY(t->COM.seletor->CMBTIPO_OPFI->count() > 0);
            // An accepted type is explained by its own caption followed by the fixed text, which
            // for these two types starts with " - NESTE".
            QVERIFY(t->COM.LBLMSGFAT->text().startsWith(t->COM.CMBFAT->currentText() + QStringLiteral(" - NESTE")));
        }
    }

    // What each billing type offers a client with approved credit, on each side: the
    // payment types in their order and the type's name with its message; picked twice
    // the list is built anew, not doubled. Services under type 3 offer every live type.
    void tiposOferecidosPeloTipoDeFaturamento_data()
    {
        QTest::addColumn<bool>("servico");
        QTest::addColumn<int>("ctfc");
        QTest::addColumn<QStringList>("tipos"); // empty for services' type 3: all live types
        QTest::addColumn<QString>("mensagem");
        // The three texts are shared between the types: this one belongs to type 1, the next to
        // types 2, 3, 5 and 6, and the last to type 4.
        const QString a = QStringLiteral(
            " - NESTE TIPO DE FATURAMENTO O CLIENTE TEM ANALISE DE CREDITO REPROVADA - MAIS POSSUI UM HISTORICO QUE "
            "POSSIBILITA ,LIBERAR O PROCESSO E BLOQUEAR O MESMO NO FATURAMENTO PARA A LIBERAÇÃO DO FINANCEIRO -NESTE "
            "TIPO O CLIENTE NÃO POSSUI PRAZO DE PAGAMENTO - A VISTA OU CONTRA FATURA ");
        const QString b = QStringLiteral(
            " - NESTE TIPO DE FATURAMENTO O CLIENTE TEM ANALISE DE CREDITO APROVADA - O PROCESSO E TODO LIBERADO");
        const QString c = QStringLiteral(" - NESTE TIPO DE FATURAMENTO O CLIENTE TEM ANALISE DE CREDITO REPROVADA - "
                                         "POREM POSSUI HISTORICO QUE PERMITE LIBERAR O PROCESSO NA EMISSAO DE NF");
        const QString vista = QStringLiteral("A VISTA"), prazo = QStringLiteral("A PRAZO"),
                      parcelado = QStringLiteral("PARCELADO"), acerto = QStringLiteral("ACERTO"),
                      recibo = QStringLiteral("CONTRA RECIBO");
        // Builds twelve rows, six types for goods and six for services. addRow formats its name
        // like printf, which gives names such as "comercio 1" and "servico 6".
        for (const bool servico : {false, true}) {
            const char *lado = servico ? "servico" : "comercio";
            QTest::addRow("%s 1", lado) << servico << 1 << QStringList{vista, recibo} << a;
            QTest::addRow("%s 2", lado) << servico << 2 << QStringList{prazo} << b;
            // The sides differ in this type alone. Goods have a fixed list in an order that is not
            // alphabetical; services leave the list empty, and the slot fills it from the
            // catalogue.
            QTest::addRow("%s 3", lado) << servico << 3
                                        << (servico ? QStringList{}
                                                    : QStringList{prazo, parcelado, acerto, recibo, vista})
                                        << b;
            QTest::addRow("%s 4", lado) << servico << 4 << QStringList{recibo, vista} << c;
            QTest::addRow("%s 5", lado) << servico << 5 << QStringList{prazo, parcelado, acerto} << b;
            QTest::addRow("%s 6", lado) << servico << 6 << QStringList{prazo, vista, recibo} << b;
        }
    }
    void tiposOferecidosPeloTipoDeFaturamento()
    {
        QFETCH(bool, servico);
        QFETCH(int, ctfc);
        QFETCH(QStringList, tipos);
        QFETCH(QString, mensagem);
        // The expected list is read from the catalogue at run time, by name and then by code, so
        // it follows the live types instead of repeating them here.
        if (tipos.isEmpty()) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            const db::Resultado vivos = c.consultar(QStringLiteral(
                "SELECT TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE SIT_REG = 'E' AND TIPO_OPFI IS NOT NULL "
                "ORDER BY TIPO_OPFI, tOPFI"));
            for (const db::Linha &l : vivos)
                tipos << l.texto(u"TIPO_OPFI");
        }
        // Guards the comparison below: with a catalogue that returned nothing, an empty box would
        // equal an empty expectation and the row would pass without proving anything.
        QVERIFY(!tipos.isEmpty());
        // Client 101 has the approved credit position, so all six types can be picked without a
        // refusal.
        auto t = abrirComCliente(kIncluir, 101, QStringLiteral("CLI STATUS 821"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        LadoFichaCliente &l = servico ? t->SERV : t->COM;
        // The second round picks the same code again. A handler that appended without clearing
        // would show the list twice in that round.
        for (int vez = 0; vez < 2; ++vez) {
            escolherCodigo(l.CMBFAT, ctfc);
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
            QStringList oferecidos;
            for (int i = 0; i < l.seletor->CMBTIPO_OPFI->count(); ++i)
                oferecidos << l.seletor->CMBTIPO_OPFI->itemText(i);
            QCOMPARE(oferecidos, tipos);
            // The message is the chosen type's caption followed by the type's text, so a changed
            // caption in the box does not need a change here.
            QCOMPARE(l.LBLMSGFAT->text(), l.CMBFAT->currentText() + mensagem);
        }
    }

    // Insert, then update (a code left empty keeps what was stored), delete, and the save that makes
    // the rows live again.
    void incluirAlterarExcluirReviver()
    {
        {
            auto t = abrirComCliente(kIncluir, 101, QStringLiteral("CLI STATUS 821"));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
            // Save stays hidden until a billing model is chosen; the pick on the next line is what
            // brings it up.
            QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
            escolherCodigo(t->CMBFATURAMENTO, 2);
            QVERIFY(t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
            escolherCodigo(t->COM.CMBFAT, 2);
            // Billing type 2 offers a single payment type, "A PRAZO", but it still has to be
            // picked to open the rest of the chain.
            QCOMPARE(t->COM.seletor->CMBTIPO_OPFI->count(), 1);
            escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
            escolher(t->COM.seletor->CMBFORMA_OPFI, QStringLiteral("30 DIAS"));
            escolher(t->COM.seletor->CMBOPFI, QStringLiteral("BOLETO BANCARIO"));
            // isHidden reads the frame's own state, so it works although the screen is not shown.
            // The bank slip opens two frames, one for the account and one for the printing choice.
            QVERIFY(!t->COM.FRACONTA_MOVIMENTO->isHidden());
            QVERIFY(!t->COM.FRABOLETO->isHidden());
            escolherCodigo(t->COM.CMBCTACORRENTE, 1);
            // Picking an account opens the frame that shows it, with the name and the check digit
            // joined by a dash.
            QVERIFY(!t->COM.FRACONTA_MOVIMENTO_CORRENTE->isHidden());
            QCOMPARE(t->COM.LBLNOMECTA_CORRENTE->text(), QStringLiteral("12345-6"));
            escolher(t->COM.CMBIMPRBOLETO, QStringLiteral("NÃO IMPRIME"));
            escolherCodigo(t->COM.CMBTFOP, 2);
            escolherCodigo(t->SERV.CMBFAT, 1);
            escolher(t->SERV.seletor->CMBTIPO_OPFI, QStringLiteral("CONTRA RECIBO"));
            // "CONTRA RECIBO" is a payment type and an operation in one: picking the type sets
            // operation 7 without a pick in the operation box.
            QCOMPARE(t->SERV.seletor->escolha().OPFI, 7);
            t->OPTNFSe_nNFSe->click();
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
            // A save that succeeds takes the screen back to its start, and this process word is
            // the sign of it.
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        }
        // Flattens the stored row into one text, so a single comparison covers its columns.
        // CONCAT_WS skips NULL arguments, which would shift the later values to the left; IFNULL
        // puts "nulo" in their place and keeps the positions. The text is reused after the change
        // below.
        const QString com = QStringLiteral(
            "SELECT CONCAT_WS('|', cMFC, cTFC, OPFI, fOPFI, TPAR, IFNULL(pOPFI, 'nulo'), IFNULL(cCTA, 'nulo'), "
            "IFNULL(IMPRBOL, 'nulo'), TFOP, CUS, DT_EM, SIT_REG) FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 101");
        const QString serv = QStringLiteral(
            "SELECT CONCAT_WS('|', cMFC, cTFC, OPFI, fOPFI, TPAR, IDtFAT, AnNFSe, IFNULL(cCTA, 'nulo'), SIT_REG) "
            "FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 101");
        // In column order: model 2, billing type 2, operation 3, form 4, one instalment, no term,
        // account 1, no printing, TFOP 2, then the session's user and date on a live row.
        QCOMPARE(valor(com), QStringLiteral("2|2|3|4|1|nulo|1|N|2|7|2024-06-03|E"));
        // The services side: model 2, the same as for goods, type 1, operation 7, form 70 and one
        // instalment. The 4 and the "N" come from the invoice option clicked above, and no account
        // was chosen.
        QCOMPARE(valor(serv), QStringLiteral("2|1|7|70|1|4|N|nulo|E"));
        // The save moves the client from 821 to 823, and the finance row checked next goes with
        // it. The flag in that row stays "S", as seeded, and its date becomes the session's.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = 101")), QStringLiteral("823"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SPS, ConPGTO, DT_ATUA) FROM SIS_RS_CLIENTE_FINANCEIRO "
                                      "WHERE CRS = 101")),
                 QStringLiteral("823|S|2024-06-03"));

        // Maintenance: the stored record comes back; instalments replace the bank slip, and the account
        // and printing choice, now empty on the screen, stay as stored.
        {
            auto t = abrirComCliente(kManter, 101, QStringLiteral("CLI STATUS 821"));
            // The record opens in the process "SEL" with its fields disabled; they can be edited
            // only after the change button, which sets "ALTERAR".
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
            QCOMPARE(t->COM.seletor->CMBOPFI->currentText(), QStringLiteral("BOLETO BANCARIO"));
            QCOMPARE(t->COM.CMBIMPRBOLETO->currentText(), QStringLiteral("NÃO IMPRIME"));
            QVERIFY(!t->SERV.FRAFINANCEIRO->isEnabled());
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
            QVERIFY(t->SERV.FRAFINANCEIRO->isEnabled());
            // Type 5 offers the payment by instalments, which type 2, stored so far, does not.
            escolherCodigo(t->COM.CMBFAT, 5);
            escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("PARCELADO"));
            QVERIFY(!t->COM.FRAOPFI_PARCELA->isHidden());
            escolher(t->COM.seletor->CMBOPFI, QStringLiteral("DUPLICATA MERCANTIL"));
            // The count has to be picked before the term: the term list belongs to the chosen
            // number of instalments, and "30/60/90 DIAS" is the seeded term 3 with three of them.
            escolher(t->COM.seletor->CMBPARCELA, QStringLiteral("3 PARCELA"));
            escolher(t->COM.seletor->CMBPRAZO_OPFI, QStringLiteral("30/60/90 DIAS"));
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        }
        // Compared with the first save, the type went from 2 to 5, the operation from 3 to 28, the
        // form from 4 to 30, and the instalments and the term to 3. Account 1, "N" and TFOP 2 are
        // the kept values.
        QCOMPARE(valor(com), QStringLiteral("2|5|28|30|3|3|1|N|2|7|2024-06-03|E"));

        // Delete: "No" changes nothing; "Yes" marks both rows deleted and leaves the finance record and status.
        for (const auto resposta : {ui::Mensagens::Resposta::Nao, ui::Mensagens::Resposta::Sim}) {
            auto t = abrirComCliente(kManter, 101, QStringLiteral("CLI STATUS 821"));
            // The answer is set before the click, because the question is asked and acted upon
            // inside the click itself.
            Servicos::atual().mensagens.responder(resposta);
            t->botao(ui::Tela::Botao::BtExcluir)->click();
        }
        // UNION ALL keeps both rows. A plain UNION would merge two equal marks into one and return
        // "X", hiding whether both sides were deleted.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(SIT_REG) FROM (SELECT SIT_REG FROM "
                                      "SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 101 UNION ALL SELECT SIT_REG FROM "
                                      "SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 101) AS X")),
                 QStringLiteral("X,X"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SPS, SIT_REG) FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS = 101")),
                 QStringLiteral("823|E"));

        // Shown again, the deleted terms are gone from the screen, and a save asks for
        // terms as for a client without any: nothing deleted comes back unasked.
        {
            auto t = abrirComCliente(kManter, 101, QStringLiteral("CLI STATUS 821"));
            // The fields are read one by one because the screen fills them from different sources:
            // the model, the two sides and the invoice option.
            QCOMPARE(t->CMBFATURAMENTO->currentText(), QString());
            QCOMPARE(t->COM.CMBFAT->currentText(), QString());
            QCOMPARE(t->COM.seletor->CMBOPFI->currentText(), QString());
            QCOMPARE(t->COM.CMBIMPRBOLETO->currentText(), QString());
            QCOMPARE(t->COM.CMBTFOP->currentText(), QString());
            QCOMPARE(t->SERV.CMBFAT->currentText(), QString());
            QVERIFY(!t->OPTNFSe_nNFSe->isChecked());
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            // Cleared after the change button, so the list compared below holds only what the save
            // reports.
            Servicos::atual().mensagens.limpar();
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral("É Obrigatório Informar O MODELO DE FATURAMENTO DO CLIENTE !")});
        }
        // The refused save wrote nothing: both rows still carry the deletion mark.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(SIT_REG) FROM (SELECT SIT_REG FROM "
                                      "SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 101 UNION ALL SELECT SIT_REG FROM "
                                      "SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 101) AS X")),
                 QStringLiteral("X,X"));

        // New terms make the deleted rows live again with what the screen holds; what
        // the screen leaves empty is empty, not the deleted terms' values.
        {
            auto t = abrirComCliente(kManter, 101, QStringLiteral("CLI STATUS 821"));
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            escolherCodigo(t->CMBFATURAMENTO, 2);
            // Goods and services share one type for their fields, so the same picks are made on
            // both through a pointer to each side.
            for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
                escolherCodigo(l->CMBFAT, 1);
                escolher(l->seletor->CMBTIPO_OPFI, QStringLiteral("CONTRA RECIBO"));
                QCOMPARE(l->seletor->escolha().OPFI, 7);
            }
            Servicos::atual().mensagens.limpar();
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        }
        // Here account, printing choice and TFOP are NULL, although the deleted row held 1, "N"
        // and 2. In the change above, on a live row, empty fields kept the stored values; on a
        // deleted row they do not.
        QCOMPARE(valor(QStringLiteral(
                     "SELECT CONCAT_WS('|', cMFC, cTFC, OPFI, fOPFI, TPAR, IFNULL(pOPFI, 'nulo'), IFNULL(cCTA, 'nulo'), "
                     "IFNULL(IMPRBOL, 'nulo'), IFNULL(TFOP, 'nulo'), CUS, DT_EM, SIT_REG) "
                     "FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 101")),
                 QStringLiteral("2|1|7|70|1|nulo|nulo|nulo|nulo|7|2024-06-03|E"));
        // No invoice option was clicked this time, so the two columns that held 4 and "N" after
        // the first save are NULL as well.
        QCOMPARE(valor(QStringLiteral(
                     "SELECT CONCAT_WS('|', cMFC, cTFC, OPFI, fOPFI, TPAR, IFNULL(IDtFAT, 'nulo'), "
                     "IFNULL(AnNFSe, 'nulo'), IFNULL(cCTA, 'nulo'), IFNULL(TFOP, 'nulo'), SIT_REG) "
                     "FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 101")),
                 QStringLiteral("2|1|7|70|1|nulo|nulo|nulo|nulo|E"));
    }

    // The register data as the client's row and address give them; the stored term shows in its chain.
    // The client search lists every match, past the usual 2000, and tells no limit.
    // An account deleted since its list was filled, chosen after another, chooses
    // none: the name, agency and bank of the account shown before do not stand
    // beside it, and the record is not saved with it.
    void contaSumidaDepoisDeOutra()
    {
        // A second account that exists for this slot only. It has to be there before the screen is
        // opened, so that the account list offers it.
        executar(QStringLiteral("INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                                "(2, '67890', '1', 1, 785, 'E')"));
        // Set up directly after the insert, so the account goes even when a check below leaves the
        // slot early. The other slots count on account 1 alone.
        const auto apagar = qScopeGuard([] { executar(QStringLiteral("DELETE FROM FIN_CONTA WHERE cCTA = 2")); });
        auto t = abrirComCliente(kIncluir, 101, QStringLiteral("CLI STATUS 821"));
        escolherCodigo(t->CMBFATURAMENTO, 2);
        escolherCodigo(t->COM.CMBFAT, 2);
        escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
        escolher(t->COM.seletor->CMBFORMA_OPFI, QStringLiteral("30 DIAS"));
        escolher(t->COM.seletor->CMBOPFI, QStringLiteral("BOLETO BANCARIO"));
        escolherCodigo(t->COM.CMBCTACORRENTE, 1);
        QCOMPARE(t->COM.LBLNOMECTA_CORRENTE->text(), QStringLiteral("12345-6"));
        // One click on the shown account's name goes back to the choice, from where another
        // account can be picked.
        QTest::mouseClick(t->COM.LBLNOMECTA_CORRENTE, Qt::LeftButton);
        // The list was filled before this change, so the box still offers code 2 while the table
        // already has it as deleted.
        executar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 2"));
        escolherCodigo(t->COM.CMBCTACORRENTE, 2);
        for (QLabel *l : {t->COM.LBLNOMECTA_CORRENTE, t->COM.LBLAGENCIA, t->COM.LBLFANTASIABCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        // The pick itself is undone as well: -1 means no entry is chosen, so the next save would
        // have no account to take from the box.
        QCOMPARE(t->COM.CMBCTACORRENTE->currentIndex(), -1);
    }

    void pesquisaSemLimite()
    {
        QStringList clientes;
        // Codes 30001 to 32001, one row more than 2000. The rows go in as a single INSERT, which
        // keeps the seeding to one statement.
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS FINANCEIRO %2', 1, 1, 'J', 'E')").arg(30000 + i).arg(i);
        executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES ")
                 + clientes.join(u',') + u';');
        // Opened by hand and not through the helper, because the helper clicks a client and here
        // the result list itself is what counts.
        auto t = std::make_unique<Tela>(sessao());
        t->INICIAR_TELA();
        escolher(t->CMBSEL, kManter);
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(QStringLiteral("MUITOS FINANCEIRO"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The count and the messages are copied before the rows are deleted and compared after it,
        // so a failed comparison does not leave 2001 clients to the slots that follow.
        const int linhas = t->PESQUISA->GRIDDADOS->linhasDados();
        const QStringList vistas = Servicos::atual().mensagens.textos();
        executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 30001 AND 32001;"));
        QCOMPARE(linhas, 2001);
        QCOMPARE(vistas, QStringList());
    }

    // A "_" or "%" typed into the name keeps its pattern meaning.
    void curingasNaPesquisa()
    {
        auto t = std::make_unique<Tela>(sessao());
        t->INICIAR_TELA();
        escolher(t->CMBSEL, kManter);
        // In a LIKE pattern "_" stands for exactly one character, so this finds the names ending
        // in 820 to 829 and not those ending in 819, 831 or 832.
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(QStringLiteral("CLI STATUS 82_"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList codigos;
        for (int r = 1; r <= t->PESQUISA->GRIDDADOS->linhasDados(); ++r)
            codigos << t->PESQUISA->GRIDDADOS->texto(r, 0);
        // These are the six seeded clients whose name fits the pattern. The code serves both as
        // the value looked for and as the text of the failure.
        for (const char *crs : {"100", "101", "102", "103", "104", "106"})
            QVERIFY2(codigos.contains(QLatin1String(crs)), crs);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // The mode and order boxes take typed text: another mode lists every live party,
    // another order leaves the server's own.
    void modoEOrdemDigitados_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        // The expected order by code. The names of the three clients run the other way, C, B, A,
        // so an order by name cannot be mistaken for it.
        const QStringList todos{"40001", "40002", "40003"};
        QTest::newRow("nome") << QStringLiteral("DIRETO GRID") << QStringLiteral("NOME") << QStringLiteral("ORDEM ZZ")
                              << QStringList{"40003", "40002", "40001"};
        QTest::newRow("codigo digitado") << QStringLiteral("DIRETO GRID") << QStringLiteral("CODIGO")
                                         << QStringLiteral("ORDEM ZZ") << todos;
        // With no order at all the rows are still expected by code, as the server returns them
        // here.
        QTest::newRow("ordem vazia") << QStringLiteral("DIRETO GRID") << QString() << QStringLiteral("ORDEM ZZ")
                                     << todos;
        // The search text matches no client, yet the other mode lists the register. The empty list
        // of codes marks this row for the separate branch below.
        QTest::newRow("outro modo") << QStringLiteral("OUTROS") << QStringLiteral("CODIGO")
                                    << QStringLiteral("NADA CONFERE") << QStringList{};
    }

    void modoEOrdemDigitados()
    {
        QFETCH(QString, modo);
        QFETCH(QString, ordem);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        // Client 40004 has the same name beginning but is not live, so it has to stay out of the
        // exact lists and out of the list of the other mode.
        executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES "
                                "(40001, 'ORDEM ZZ C', 1, 1, 'J', 'E'), (40002, 'ORDEM ZZ B', 1, 1, 'J', 'E'),"
                                "(40003, 'ORDEM ZZ A', 1, 1, 'J', 'E'), (40004, 'ORDEM ZZ MORTO', 1, 1, 'J', 'D');"));
        const auto apagar = qScopeGuard(
            [] { executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 40001 AND 40004;")); });
        auto t = std::make_unique<Tela>(sessao());
        t->INICIAR_TELA();
        escolher(t->CMBSEL, kManter);
        // The texts are set after the step was chosen. Choosing a step resets both boxes, as the
        // end of this slot shows, so set earlier they would be lost.
        t->CMBOPCAO->setEditText(modo);
        t->CMBORDENAR->setEditText(ordem);
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(texto);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList vistos;
        for (int r = 1; r <= t->PESQUISA->GRIDDADOS->linhasDados(); ++r)
            vistos << t->PESQUISA->GRIDDADOS->texto(r, 0);
        if (codigos.isEmpty()) {
            // Every live client of the register, none of the others.
            QVERIFY(vistos.size() > 3);
            // One client of this slot and one of the shared ones: the list goes beyond the names
            // the other rows find.
            QVERIFY(vistos.contains(QStringLiteral("40002")) && vistos.contains(QStringLiteral("100")));
            QVERIFY(!vistos.contains(QStringLiteral("40004")));
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            // Entering the search again starts by name.
            escolher(t->CMBSEL, kManter);
            QCOMPARE(t->CMBOPCAO->currentText(), QStringLiteral("DIRETO GRID"));
            QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        } else
            QCOMPARE(vistos, codigos);
    }

    // Letters typed into the mode and order boxes arrive as capitals, as everywhere on
    // the screen: "codigo" typed orders by code, "direto grid" searches by name. The
    // mode box lists nothing to pick: it only shows its word.
    void letrasDigitadasNoModoENaOrdem_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("codigos");
        // An empty mode leaves the box as the step set it, so this row types into the order box
        // alone.
        QTest::newRow("codigo") << QString() << QStringLiteral("codigo") << QStringList{"40101", "40102"};
        QTest::newRow("nome") << QString() << QStringLiteral("nome") << QStringList{"40102", "40101"};
        QTest::newRow("direto grid") << QStringLiteral("direto grid") << QStringLiteral("codigo")
                                     << QStringList{"40101", "40102"};
    }

    void letrasDigitadasNoModoENaOrdem()
    {
        QFETCH(QString, modo);
        QFETCH(QString, ordem);
        QFETCH(QStringList, codigos);
        // The names run against the codes, 40101 being B and 40102 being A. Order by code and
        // order by name therefore give opposite lists, and each row proves which one was used.
        executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES "
                                "(40101, 'CAIXA ALTA B', 1, 1, 'J', 'E'), (40102, 'CAIXA ALTA A', 1, 1, 'J', 'E');"));
        const auto apagar = qScopeGuard(
            [] { executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (40101, 40102);")); });
        auto t = std::make_unique<Tela>(sessao());
        t->show();
        t->INICIAR_TELA();
        escolher(t->CMBSEL, kManter);
        // The box has no entries but still shows a word, so the text has to be read with
        // currentText and cannot be picked by index.
        QCOMPARE(t->CMBOPCAO->count(), 0);
        QCOMPARE(t->CMBOPCAO->currentText(), QStringLiteral("DIRETO GRID"));
        if (!modo.isEmpty()) {
            // Cleared first, because typed letters are added to what the box holds.
            t->CMBOPCAO->clearEditText();
            // Key events go through the editing of the box one letter at a time, as from a
            // keyboard, which is the path where the letters become capitals.
            QTest::keyClicks(t->CMBOPCAO, modo);
            QCOMPARE(t->CMBOPCAO->currentText(), modo.toUpper());
        }
        t->CMBORDENAR->clearEditText();
        QTest::keyClicks(t->CMBORDENAR, ordem);
        // Checked before the search runs, so a failure in the capitals is told apart from a wrong
        // order in the results.
        QCOMPARE(t->CMBORDENAR->currentText(), ordem.toUpper());
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(QStringLiteral("CAIXA ALTA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList vistos;
        for (int r = 1; r <= t->PESQUISA->GRIDDADOS->linhasDados(); ++r)
            vistos << t->PESQUISA->GRIDDADOS->texto(r, 0);
        QCOMPARE(vistos, codigos);
    }

    // The address is not held in the client's row but reached through a chain: client 111 points
    // to postal code 71, that to district 71, the district to its city, and the city to its state
    // and dialling code. A link that is missing would leave the labels behind it without their
    // text.
    void dadosCadastraisMostrados()
    {
        // State, city and dialling code use INSERT IGNORE because these rows may already be in the
        // catalogue; the district, the postal code and the client belong to this slot.
        executar(QStringLiteral(
            "INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (35, 'SP', 'SAO PAULO', 'E');"
            "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
            "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (71, 'SE', 3550308, 'E');"
            "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            "(71, '01001-000', 'PRACA DA SE', 71, 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, IDcep, NUMERO, "
            "COMPLEMENTO, TELEFONE, EMAIL, CONTATO_PRINCIPAL, SPS, SIT_REG) VALUES (111, 'CLI ENDERECO', 1, 3, 'J', "
            "'01.234.567/0001-84', '110.220', 71, '100', 'SALA 2', '3030-1111', 'cli@exemplo.com', 'ANA', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES (111, 1, 'S', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
            "VALUES (111, 3, 30, 2, 1, 'E');"));
        auto t = abrirComCliente(kManter, 111, QStringLiteral("CLI ENDERECO"));
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // Pairs of a label's object name and its expected text, so a further label needs only one
        // more entry.
        const std::pair<const char *, const char *> esperados[] = {
            {"LBLRAZAOSOCIAL", "CLI ENDERECO"}, {"LBLENDERECO", "PRACA DA SE"}, {"LBLNUMERO", "100"},
            {"LBLCOMPLEMENTO", "SALA 2"},       {"LBLBAIRRO", "SE"},            {"LBLCIDADE", "SAO PAULO"},
            {"LBLUFDESTINO", "SP"},             {"LBLCEP", "01001-000"},        {"LBLddd", "11"},
            {"LBLTELEFONE", "3030-1111"},       {"LBLEMAIL", "cli@exemplo.com"}, {"LBLCONTATO_PRINCIPAL", "ANA"},
            {"LBLCNPJCPF", "01.234.567/0001-84"}, {"LBLIERG", "110.220"}};
        for (const auto &[nome, texto] : esperados) {
            // Found by object name, and checked for null before its text is read; the failure then
            // gives the name that was not found.
            auto *l = t->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            QCOMPARE(l->text(), QString::fromUtf8(texto));
        }
        // The stored goods row holds operation 3, form 30, two instalments and term 1. From these
        // the selector rebuilds the chain up to payment type 3 and the term's text "30/60 DIAS".
        const EscolhaOperacao &comercio = t->COM.seletor->escolha();
        QCOMPARE(comercio.tOPFI, 3);
        QCOMPARE(comercio.parcelas, 2);
        QCOMPARE(comercio.pOPFI, std::optional<qint32>(1));
        QCOMPARE(comercio.prazo, QStringLiteral("30/60 DIAS"));
    }

    // Client A, billed by bank slip into an account, printing, by product family,
    // with the schedule flag and a services kind; then client B, with no finance
    // record and goods by receipt (7): nothing of A stays on B's screen.
    void outroClienteNadaDoAnterior()
    {
        // The deletes come first so that leftovers under these two codes cannot collide with the
        // inserts. Client A fills the fields on both sides with values that differ between them.
        // Client B has a goods row that is nearly empty, no services row, no finance row, and no
        // class or documents.
        executar(QStringLiteral(
            "DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (9121, 9122);"
            "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS IN (9121, 9122);"
            "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS IN (9121, 9122);"
            "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS IN (9121, 9122);"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, SPS, SIT_REG) VALUES "
            "(9121, 'CLI A BOLETO', 1, 3, 'J', '9121', '555', 823, 'E'), "
            "(9122, 'CLI B RECIBO', 1, 3, NULL, NULL, NULL, 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES (9121, 1, 'S', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, cMFC, cTFC, OPFI, fOPFI, TPAR, cCTA, IMPRBOL, TFOP, "
            "SIT_REG) VALUES (9121, 1, 1, 3, 30, 1, 1, 'S', 2, 'E'), (9122, NULL, NULL, 7, 30, 2, NULL, NULL, NULL, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, cTFC, IDtFAT, OPFI, fOPFI, TPAR, cCTA, IMPRBOL, TFOP, "
            "SIT_REG) VALUES (9121, 1, 4, 3, 30, 1, 1, 'N', 1, 'E');"));
        // Runs at the end or on an early exit, removing the terms before the client they belong
        // to.
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS IN (9121, 9122);"
                                    "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS IN (9121, 9122);"
                                    "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS IN (9121, 9122);"
                                    "DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (9121, 9122);"));
        });
        auto t = abrirComCliente(kManter, 9121, QStringLiteral("CLI A BOLETO"));
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // First proves that A really fills the screen; without that, empty fields under B would
        // show nothing. The stored "S" reads "IMPRIMIR" for goods and the "N" reads "NÃO IMPRIME"
        // for services.
        QCOMPARE(t->COM.CMBIMPRBOLETO->currentText(), QStringLiteral("IMPRIMIR"));
        QCOMPARE(t->SERV.CMBIMPRBOLETO->currentText(), QStringLiteral("NÃO IMPRIME"));
        QCOMPARE(t->COM.CMBTFOP->currentText(), QStringLiteral("2-FAMILIA DE PRODUTOS"));
        QCOMPARE(t->SERV.CMBTFOP->currentText(), QStringLiteral("1-CODIGO-PN CLIENTE"));
        // The stored services kind 4 is what ticks this option, and the "S" in the finance row
        // ticks the flag on the next line.
        QVERIFY(t->OPTNFSe_nNFSe->isChecked());
        QVERIFY(t->CHKConPGTO->isChecked());
        QVERIFY(!t->COM.LBLNOMECTA_CORRENTE->text().isEmpty());
        QCOMPARE(t->LBLIERG->text(), QStringLiteral("555"));

        // The same screen object goes on to the next client. Choosing the step again reopens the
        // search, and anything not cleared on the way would still be A's.
        escolher(t->CMBSEL, kManter);
        teste::escolherParte(t->PESQUISA, QStringLiteral("CLI B RECIBO"), 9122);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("CLI B RECIBO"));
        // B's own operation is shown, so the empty fields checked below come from B's data and not
        // from a record that failed to load.
        QCOMPARE(t->COM.seletor->escolha().OPFI, 7);
        for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
            QCOMPARE(l->CMBCTACORRENTE->currentText(), QString());
            QCOMPARE(l->LBLNOMECTA_CORRENTE->text(), QString());
            QCOMPARE(l->LBLAGENCIA->text(), QString());
            QCOMPARE(l->LBLFANTASIABCO->text(), QString());
            QCOMPARE(l->CMBIMPRBOLETO->currentText(), QString());
            QCOMPARE(l->CMBTFOP->currentText(), QString());
            QCOMPARE(l->CMBFAT->currentText(), QString());
        }
        // B has no services row, and operation 0 stands for none chosen. On A this side held
        // operation 3.
        QCOMPARE(t->SERV.seletor->escolha().OPFI, 0);
        QCOMPARE(t->CMBFATURAMENTO->currentText(), QString());
        // All three options have to be off, not just the one A had ticked.
        QVERIFY(!t->OPTNFSe_nNFSe->isChecked() && !t->OPTNFIND->isChecked() && !t->OPT1NFSe_1NFSe->isChecked());
        QVERIFY(!t->CHKConPGTO->isChecked());
        QCOMPARE(t->LBLANALISE->text(), QString());
        QCOMPARE(t->LBLIERG->text(), QString());
        // B has neither class nor document numbers, so the two labels are hidden as well as
        // emptied.
        QVERIFY(t->LBLIERG->isHidden() && t->LBLCNPJCPF->isHidden());
    }

    // The client deleted at another workstation while its record is on screen: the
    // save is refused, nothing of the terms or the status is written, and the screen
    // stays as it was.
    void clienteExcluidoAntesDeSalvar()
    {
        // The client has complete terms on both sides, so the save gets past the checks of missing
        // fields and reaches the point where the client is looked up.
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, SPS, SIT_REG) VALUES "
            "(9131, 'CLI C SUMIDO', 1, 3, 'J', '9131', '556', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES (9131, 1, 'S', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, cMFC, cTFC, OPFI, fOPFI, TPAR, cCTA, IMPRBOL, TFOP, "
            "SIT_REG) VALUES (9131, 2, 2, 3, 4, 1, 1, 'N', 2, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, cMFC, cTFC, IDtFAT, OPFI, fOPFI, TPAR, cCTA, IMPRBOL, "
            "TFOP, SIT_REG) VALUES (9131, 2, 1, 4, 7, 70, 1, NULL, NULL, 1, 'E');"));
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 9131;"
                                    "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 9131;"
                                    "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS = 9131;"
                                    "DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9131;"));
        });
        // Joins the terms of both sides and the two statuses into one text to compare before and
        // after. CUS and DT_EM are not set by the insert and CONCAT_WS skips them, so a save that
        // stamped them would lengthen the text. The client's SIT_REG is left out because this slot
        // changes it itself.
        const QString gravado = QStringLiteral(
            "SELECT CONCAT_WS('|', (SELECT CONCAT_WS(',', cMFC, cTFC, CUS, DT_EM, SIT_REG) FROM "
            "SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 9131), (SELECT CONCAT_WS(',', cTFC, CUS, DT_EM, SIT_REG) "
            "FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 9131), (SELECT CONCAT_WS(',', SPS, IFNULL(DT_ATUA, "
            "'N')) FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS = 9131), (SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = 9131))");
        // Read before the screen is opened, so it also covers a write made by opening or editing.
        const QString antes = valor(gravado);
        auto t = abrirComCliente(kManter, 9131, QStringLiteral("CLI C SUMIDO"));
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        // Gives the save a changed value to write.
        t->CHKConPGTO->setChecked(false);
        // Deletes the client straight in the table after its record was loaded; the open screen
        // knows nothing of it until the save.
        executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 9131"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY2(Servicos::atual().mensagens.textos().contains(
                     QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO CLIENTE NÃO FOI LOCALIZADO")),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(valor(gravado), antes);
        // Still in the change process and still showing the client, so the user keeps what was
        // entered.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("CLI C SUMIDO"));
    }

    // A stored record shows a side's instalments only for the operation against a
    // receipt (7), whatever its payment type; the bank slip takes the account instead.
    void parcelasDoRegistroMostrado_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("opComercio");
        QTest::addColumn<int>("opServico");
        // Each row pairs two different operations, one for goods and one for services, so a frame
        // that followed the other side's operation would be caught.
        QTest::newRow("consult, goods 7") << "CONSULTAR FINANCEIRO DO CLIENTE" << 7 << 28;
        QTest::newRow("maintain, services 7") << kManter << 28 << 7;
        QTest::newRow("maintain, bank slip and special") << kManter << 3 << 15;
        QTest::newRow("maintain, credit to the account") << kManter << 10 << 15;
    }
    void parcelasDoRegistroMostrado()
    {
        QFETCH(QString, passo);
        QFETCH(int, opComercio);
        QFETCH(int, opServico);
        // The client is deleted and inserted again for each data row, because the operations
        // differ from row to row. %1 is the goods operation and %2 the services one; form,
        // instalments and term are the same throughout.
        executar(QStringLiteral(
                     "DELETE FROM SIS_RS_CLIENTE WHERE CRS = 130;"
                     "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS = 130;"
                     "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 130;"
                     "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 130;"
                     "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
                     "(130, 'CLI PARCELAS', 1, 3, 'J', '30', 823, 'E');"
                     "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES "
                     "(130, 1, 'S', 823, 'E');"
                     "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                     "VALUES (130, %1, 30, 2, 1, 'E');"
                     "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                     "VALUES (130, %2, 30, 2, 1, 'E');")
                     .arg(opComercio)
                     .arg(opServico));
        auto t = abrirComCliente(passo, 130, QStringLiteral("CLI PARCELAS"));
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
            // The pointer tells which side is being checked, and with it which operation the row
            // stored there.
            const int op = l == &t->COM ? opComercio : opServico;
            // Both sides have payment type 3, the one by instalments. The frames below still
            // differ, so they follow the operation and not the type.
            QCOMPARE(l->seletor->escolha().tOPFI, 3);
            QCOMPARE(l->FRAOPFI_PARCELA->isHidden(), op != 7);
            // Operations 3 and 15 open the bank slip; 7, 10 and 28 leave it closed. With goods 3
            // and services 15 both sides have it open, with 7 and 28 neither has.
            QCOMPARE(l->FRABOLETO->isHidden(), op != 3 && op != 15);
            // No account stored: the bank slip and the special operation open the choice.
            QCOMPARE(l->FRACONTA_MOVIMENTO->isHidden(), op != 3 && op != 15);
            // No account is stored for this client, so the frame that would show one stays closed
            // on both sides.
            QVERIFY(l->FRACONTA_MOVIMENTO_CORRENTE->isHidden());
        }
    }

    // The consultation step without a search: from the start it only lays the start out
    // again; chosen while a search is open it keeps the search, and the client then
    // picked is shown read-only under its own help line.
    void consultaSemBusca()
    {
        const QString passo = QStringLiteral("CONSULTA FINANCEIRO SEM BUSCA");
        // The step is added to the step catalogue, which lies in another database, before the
        // screen is built, so that the list offers it. Code 63 is checked further down.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis_doc"),
            QStringLiteral("INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) "
                           "VALUES (63, '%1', 35901, 'TST', 'E')")
                .arg(passo));
        // Takes the step out again on leaving, so the other slots see the list without it.
        const auto semPasso = qScopeGuard([] {
            BancoTeste::atual().executarScript(
                QStringLiteral("arventis_doc"), QStringLiteral("DELETE FROM arventis_doc_pse_processo WHERE PSE = 63"));
        });
        auto t = std::make_unique<Tela>(sessao());
        t->INICIAR_TELA();
        escolher(t->CMBSEL, passo);
        // Nothing was open when the step was chosen: the process word is the one of the start, and
        // the list is emptied while the entry itself stays in it.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->CMBSEL->currentText(), QString());
        QVERIFY(t->CMBSEL->findText(passo) >= 0);
        QVERIFY(t->PESQUISA->FRAGRID->isHidden());
        QVERIFY(t->TABGERAL->isHidden());

        escolher(t->CMBSEL, kIncluir);
        // "INFORMAR" is the process while a search is open and waits for a client.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        escolher(t->CMBSEL, passo);
        // The process word does not change, but the step behind it does: the code is now 63, and
        // that decides how the client picked next is shown.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->PSE, std::optional<qint32>(63));
        QVERIFY(!t->PESQUISA->FRAGRID->isHidden());
        teste::escolherParte(t->PESQUISA, QStringLiteral("CLI STATUS 821"), 101);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("DADOS DISPONIVEL PARA CONSULTA"));
        QVERIFY(!t->TABGERAL->isHidden());
        // The frames are checked one by one, and the failure names the one still enabled. Among
        // them they hold the terms of both sides and the other details.
        for (QWidget *w : std::initializer_list<QWidget *>{t->FRAGERAL, t->COM.FRAFINANCEIRO, t->SERV.FRAFINANCEIRO,
                                                           t->COM.FRAFATFISCAL, t->SERV.FRAFINANCEIRO_ESPECIFICO,
                                                           t->FRAOUTRASINFO})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // With neither change nor save nor delete on offer, the record can only be read; the exit
        // button checked next remains.
        for (auto b : {ui::Tela::Botao::BTSALVAR, ui::Tela::Botao::BtAlterar, ui::Tela::Botao::BtExcluir})
            QVERIFY(!t->botao(b)->isVisibleTo(t.get()));
        QVERIFY(t->botao(ui::Tela::Botao::BTSAIR)->isVisibleTo(t.get()));
    }

    // Once a client is shown the search frame gives way; maintenance and insertion word
    // their own help line, the consultation keeps the line the start left.
    void linhaDeAjudaDoPasso_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("ajuda");
        // These are the exact texts of the screen, compared in full.
        QTest::newRow("insert") << kIncluir
                                << "INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO FISCAL";
        QTest::newRow("maintain") << kManter << "TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO";
        QTest::newRow("consult") << "CONSULTAR FINANCEIRO DO CLIENTE"
                                 << "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA";
    }
    void linhaDeAjudaDoPasso()
    {
        QFETCH(QString, passo);
        QFETCH(QString, ajuda);
        // The same client is opened under all three steps, so the step is the one thing that can
        // change the help line.
        auto t = abrirComCliente(passo, 101, QStringLiteral("CLI STATUS 821"));
        QVERIFY(!t->TABGERAL->isHidden());
        QVERIFY(t->PESQUISA->FRAGRID->isHidden());
        // The line has to be showing as well as right, since a hidden label would still return its
        // text.
        QVERIFY(!t->LBLAJUDA->isHidden());
        QCOMPARE(t->LBLAJUDA->text(), ajuda);
    }

    // The buttons under the captions the screen gives them.
    void legendasDosBotoes()
    {
        // The screen is built but not started: the captions are there from the construction on.
        Tela t(sessao());
        // Pairs of object name and caption. The ampersand marks the shortcut letter and is part of
        // what text() returns, so it belongs in the expected text.
        const std::pair<const char *, const char *> botoes[] = {
            {"BTAJUDA", "AJUDA"},         {"BTCancel", "&Cancelar"}, {"BTSAIR", "&Sair"},
            {"BtSalvar", "&Salvar"},      {"BtAlterar", "&Alterar"}, {"BtExcluir", "&Excluir"}};
        for (const auto &[nome, legenda] : botoes) {
            auto *b = t.findChild<QPushButton *>(QString::fromLatin1(nome));
            QVERIFY2(b, nome);
            QCOMPARE(b->text(), QString::fromUtf8(legenda));
        }
    }

    // Every save sets 823 on the client and on its finance row, whatever status
    // either held and whether the finance row is live or deleted.
    void statusDaFichaSempre823_data()
    {
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("situacaoFicha");
        // Client 104 has its finance row from the seeding, with status 824, while 106 starts
        // without one and gets it below, marked as deleted.
        QTest::newRow("active client") << 104 << "CLI STATUS 824" << "E";
        QTest::newRow("idle client, deleted finance row") << 106 << "CLI STATUS 827" << "X";
    }
    void statusDaFichaSempre823()
    {
        QFETCH(int, crs);
        QFETCH(QString, nome);
        QFETCH(QString, situacaoFicha);
        // Keeps the client's status to put it back at the end, since this client belongs to the
        // shared ones.
        const QString antes = valor(QStringLiteral("SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = %1").arg(crs));
        // INSERT IGNORE makes the row when it is missing and leaves an existing one alone; the
        // UPDATE then sets the mark in both cases. The two-argument arg fills %2 and %3 together,
        // after %1 was replaced in both statements.
        executar(QStringLiteral("INSERT IGNORE INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) "
                                "VALUES (%1, 1, 'N', %2, 'E'); UPDATE SIS_RS_CLIENTE_FINANCEIRO SET SIT_REG = '%3' "
                                "WHERE CRS = %1;")
                     .arg(crs)
                     .arg(antes, situacaoFicha));
        auto t = abrirComCliente(kManter, crs, nome);
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        escolherCodigo(t->CMBFATURAMENTO, 1);
        // "A VISTA" with "DINHEIRO" needs no account and no term, which makes it the shortest set
        // of picks that a save accepts.
        for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
            escolherCodigo(l->CMBFAT, 1);
            escolher(l->seletor->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
            escolher(l->seletor->CMBOPFI, QStringLiteral("DINHEIRO"));
        }
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(), qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // Joins the client's status, the finance row's status and mark, and the goods operation
        // and form into one text.
        const QString ficha = valor(
            QStringLiteral("SELECT CONCAT_WS('|', A.SPS, F.SPS, F.SIT_REG, (SELECT CONCAT_WS('|', OPFI, fOPFI) FROM "
                           "SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = A.CRS)) FROM SIS_RS_CLIENTE A "
                           "JOIN SIS_RS_CLIENTE_FINANCEIRO F ON F.CRS = A.CRS WHERE A.CRS = %1")
                .arg(crs));
        // Restored before the comparison, so a failed check does not leave the client with another
        // status for the slots that follow.
        executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SPS = %2 WHERE CRS = %1; "
                                "UPDATE SIS_RS_CLIENTE_FINANCEIRO SET SPS = %2, SIT_REG = 'E' WHERE CRS = %1;")
                     .arg(crs)
                     .arg(antes));
        // The row for client 106 reads "823|823|X|14|20": the deleted finance row gets the status
        // but is not made live again. 14 and 20 are the operation and form of the cash payment.
        QCOMPARE(ficha, QStringLiteral("823|823|") + situacaoFicha + QStringLiteral("|14|20"));
    }

    // A stored operation shown with its bank-slip choice (the special operation without
    // instalments): the choice the user changes there is what the save stores.
    void boletoMostradoGravaAEscolha()
    {
        // Goods hold operation 15 with account 1 and printing "S"; services hold a cash payment.
        // Both rows are complete, so the save below needs no pick but the one under test.
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(9111, 'CLI ESPECIAL', 1, 3, 'J', '9111', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES (9111, 1, 'N', 823, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, cMFC, cTFC, OPFI, fOPFI, TPAR, cCTA, IMPRBOL, TFOP, "
            "CUS, DT_EM, HR_EM, SIT_REG) VALUES (9111, 1, 1, 15, 4, 1, 1, 'S', 1, 7, '2024-06-01', '10:00:00', 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, cMFC, IDtFAT, AnNFSe, cTFC, OPFI, fOPFI, TPAR, TFOP, "
            "CUS, DT_EM, HR_EM, SIT_REG) VALUES (9111, 1, 3, 'S', 1, 14, 20, 1, 1, 7, '2024-06-01', '10:00:00', 'E');"));
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 9111;"
                                    "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 9111;"
                                    "DELETE FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS = 9111;"
                                    "DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9111;"));
        });
        {
            auto t = abrirComCliente(kManter, 9111, QStringLiteral("CLI ESPECIAL"));
            // The operation comes from the stored row and is not picked, so the bank-slip frame
            // has to be opened by showing the record.
            QCOMPARE(t->COM.seletor->escolha().OPFI, 15);
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            QVERIFY(!t->COM.FRABOLETO->isHidden());
            QCOMPARE(t->COM.CMBIMPRBOLETO->currentText(), QStringLiteral("IMPRIMIR"));
            // The one change made on the screen, against the stored "S".
            escolher(t->COM.CMBIMPRBOLETO, QStringLiteral("NÃO IMPRIME"));
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        }
        // Only the printing choice moved, from "S" to "N"; the operation and the account are the
        // stored ones.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', OPFI, IMPRBOL, cCTA) FROM "
                                      "SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 9111")),
                 QStringLiteral("15|N|1"));
    }

    // A database failure inside one writer of the save reaches the error registry
    // under that writer's own tag and name, and the program ends; nothing of the
    // save stays.
    void falhaDoEscritorRegistrada_data()
    {
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Each row names the event and table where the test trigger strikes, with %1 for the
        // database, and then the tag and name expected in the registry.
        QTest::newRow("forecast flag") << "BEFORE UPDATE ON %1.SIS_RS_CLIENTE_FINANCEIRO"
                                       << "F-0359-00054" << "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO";
        QTest::newRow("goods terms") << "BEFORE INSERT ON %1.SIS_RS_CLIENTE_FINANCEIRO_FATCOM"
                                     << "F-0359-00022" << "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATCOM";
        QTest::newRow("services terms") << "BEFORE INSERT ON %1.SIS_RS_CLIENTE_FINANCEIRO_FATSERV"
                                        << "F-0359-00023" << "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATSERV";
        QTest::newRow("client status") << "BEFORE UPDATE ON %1.SIS_RS_CLIENTE"
                                       << "F-0359-00008" << "ATUALIZAR_STATUS_CLIENTE";
    }
    void falhaDoEscritorRegistrada()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // IGNORE, because the slot runs four times with the same client. None of the runs may
        // change the rows, so each starts from the same state.
        executar(QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(120, 'CLI FALHA', 1, 3, 'J', '120', 821, 'E');"
            "INSERT IGNORE INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES "
            "(120, 1, 'N', 821, 'E');"));
        // The screen is filled before the trigger exists, so the failure can only come from the
        // save.
        auto t = abrirComCliente(kIncluir, 120, QStringLiteral("CLI FALHA"));
        escolherCodigo(t->CMBFATURAMENTO, 1);
        for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
            escolherCodigo(l->CMBFAT, 1);
            escolher(l->seletor->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
            escolher(l->seletor->CMBOPFI, QStringLiteral("DINHEIRO"));
        }
        // The test database has a name of its own, and the trigger has to be created there by that
        // full name.
        const QString banco = BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        // SIGNAL with state 45000 makes the server refuse the statement, as a real failure inside
        // that one writer would. The pieces are joined after arg has filled the database name into
        // each.
        BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_falha_escritor ").arg(banco) + gatilho.arg(banco)
            + QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
        // Both records are emptied right before the click, so the single entry and the program end
        // found below belong to this save.
        teste::limparRegistroErros();
        Servicos::atual().encerramento.limpar();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        // Dropped straight after the click and before the checks, so a failed check cannot leave
        // the table refusing writes in later slots.
        BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_falha_escritor").arg(banco));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one entry: the failure is recorded by the writer and not a second time further
        // up.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // Both statuses still 821, the flag still "N", and no terms on either side. The same text
        // is expected whichever writer failed, so the writers stand or fall together.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', A.SPS, F.SPS, F.ConPGTO, "
                                      "(SELECT COUNT(*) FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 120), "
                                      "(SELECT COUNT(*) FROM SIS_RS_CLIENTE_FINANCEIRO_FATSERV WHERE CRS = 120)) "
                                      "FROM SIS_RS_CLIENTE A JOIN SIS_RS_CLIENTE_FINANCEIRO F ON F.CRS = A.CRS "
                                      "WHERE A.CRS = 120")),
                 QStringLiteral("821|821|N|0|0"));
        // The end that was asked for is forgotten, so the next slot does not find the program
        // marked as ended.
        Servicos::atual().encerramento.limpar();
    }

    // A catalogue read that fails inside a pick is recorded under the handler that
    // reads it: the instalment list under the instalment handler, also when the type
    // or the operation runs it, and the operation named like its type under the
    // operation handler.
    void falhaDeLeituraNaEscolha_data()
    {
        QTest::addColumn<bool>("servico");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // An empty operation means that picking the type is what fails. Where an operation is
        // given, the type is picked in advance and the operation is what fails.
        QTest::newRow("tipo parcelado") << false << "PARCELADO" << QString() << "finztr_opfi_prazo_fatura"
                                        << "F-0359-00032" << "CMBPARCELA_COM_Click";
        QTest::newRow("operacao parcelada") << false << "PARCELADO" << "DUPLICATA MERCANTIL"
                                            << "finztr_opfi_prazo_fatura" << "F-0359-00032"
                                            << "CMBPARCELA_COM_Click";
        // The blank at the end of the name belongs to it and is compared, so it must not be
        // trimmed.
        QTest::newRow("tipo que e operacao") << true << "CONTRA RECIBO" << QString() << "finztr_opfi"
                                             << "F-0359-00049" << "CMBOPERACAO_FINANCEIRA_SERV_Click ";
    }
    void falhaDeLeituraNaEscolha()
    {
        QFETCH(bool, servico);
        QFETCH(QString, tipo);
        QFETCH(QString, operacao);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        executar(QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(140, 'CLI ESCOLHA', 1, 3, 'J', '140', 821, 'E');"
            "INSERT IGNORE INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES "
            "(140, 1, 'N', 821, 'E');"));
        auto t = abrirComCliente(kIncluir, 140, QStringLiteral("CLI ESCOLHA"));
        escolherCodigo(t->CMBFATURAMENTO, 1);
        LadoFichaCliente &l = servico ? t->SERV : t->COM;
        // Type 1 offers "CONTRA RECIBO", which the services row needs, and type 5 offers
        // "PARCELADO", which the goods rows need.
        escolherCodigo(l.CMBFAT, servico ? 1 : 5);
        // This pick has to succeed, so it happens while the table is still in place.
        if (!operacao.isEmpty())
            escolher(l.seletor->CMBTIPO_OPFI, tipo);
        teste::limparRegistroErros();
        Servicos::atual().encerramento.limpar();
        // Renaming the table makes the next read fail while its rows are kept, and the guard below
        // only has to rename it back.
        executar(QStringLiteral("RENAME TABLE %1 TO tst_fora_catalogo").arg(tabela));
        // Brings the table back on any exit from the slot; without it the later slots would find
        // no catalogue. The table name is captured by reference and was declared earlier, so it is
        // still alive when the guard runs.
        const auto voltar = qScopeGuard([&tabela] {
            executar(QStringLiteral("RENAME TABLE tst_fora_catalogo TO %1").arg(tabela));
            Servicos::atual().encerramento.limpar();
        });
        // The failing pick: the type box when the row names no operation, the operation box
        // otherwise.
        escolher(operacao.isEmpty() ? l.seletor->CMBTIPO_OPFI : l.seletor->CMBOPFI,
                 operacao.isEmpty() ? tipo : operacao);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One entry, although the read may run inside the handler of another box; the outer
        // handler adds none of its own.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    // The forecast flag goes only onto the finance row the credit analysis made,
    // deleted or not; a client without one gets none, and its terms are saved.
    void flagDePrevisaoSoNaFichaExistente_data()
    {
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("ficha"); // the finance row after the save
        // CONCAT_WS with a separator does not return NULL, so this text stands for a query that
        // found no row: the save made none.
        QTest::newRow("no finance row") << 113 << "NULL";
        // The flag went from "N" to "S" and the date was set, while the mark stays "X".
        QTest::newRow("deleted finance row") << 114 << "S|2024-06-03|X";
    }
    void flagDePrevisaoSoNaFichaExistente()
    {
        QFETCH(int, crs);
        QFETCH(QString, ficha);
        executar(QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(113, 'CLI SEM FICHA', 1, 3, 'J', '13', 823, 'E'), (114, 'CLI FICHA EXCLUIDA', 1, 3, 'J', '14', 823, 'E');"
            "INSERT IGNORE INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES "
            "(114, 1, 'N', 823, 'X');"));
        // Calls the writer directly, without a screen. Only the model, the two operations and the
        // flag are set; the other terms stay at their defaults.
        TermosCliente termos;
        termos.cMFC = 2;
        termos.comercio.OPFI = 3;
        termos.servico.OPFI = 7;
        termos.conPGTO = true;
        QVERIFY(gravarFichaCliente(crs, termos, sessao()).ok);
        const QString c = QString::number(crs);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', ConPGTO, DT_ATUA, SIT_REG) FROM SIS_RS_CLIENTE_FINANCEIRO "
                                      "WHERE CRS = ") + c),
                 ficha);
        // The join gives a row only when both sides were saved, so the text "3|7" proves the two
        // inserts at once.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', A.OPFI, B.OPFI) FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM A "
                                      "JOIN SIS_RS_CLIENTE_FINANCEIRO_FATSERV B ON B.CRS = A.CRS WHERE A.CRS = ") + c),
                 QStringLiteral("3|7"));
    }

    // The first missing field stops the save with its message and writes nothing.
    void validacaoParaNoPrimeiroCampo()
    {
        auto t = abrirComCliente(kIncluir, 103, QStringLiteral("CLI STATUS 823"));
        escolherCodigo(t->CMBFATURAMENTO, 1);
        // The model and the goods type are given, so the first field missing is the services type.
        // The goods operation is missing too, but the save stops before telling of it.
        escolherCodigo(t->COM.CMBFAT, 1);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("É Obrigatório Informar O TIPO DE FATURAMENTO DO CLIENTE - SERVIÇO !")});
        // The title is taken from the last message recorded, which is the only one here.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo,
                 QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
        // The process does not change, so the user can fill in the field and save again.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE_FINANCEIRO_FATCOM WHERE CRS = 103")),
                 QStringLiteral("0"));
    }
    // A refused operation picked after a bank-slip operation: the account and
    // bank-slip frames of the earlier pick go, with the operation.
    void operacaoRecusadaEscondeQuadros()
    {
        auto t = abrirComCliente(kIncluir, 103, QStringLiteral("CLI STATUS 823"));
        escolherCodigo(t->CMBFATURAMENTO, 1);
        escolherCodigo(t->COM.CMBFAT, 1);
        escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
        // Opens the two frames first, as checked next; without them the refusal would have nothing
        // to take away.
        escolher(t->COM.seletor->CMBOPFI, QStringLiteral("BOLETO BANCARIO"));
        QVERIFY(!t->COM.FRABOLETO->isHidden());
        QVERIFY(!t->COM.FRACONTA_MOVIMENTO->isHidden());
        escolher(t->COM.seletor->CMBOPFI, QStringLiteral("CARTA DE CREDITO"));
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("ESTA OPERAÇÃO FINANCEIRA NÃO SE APLICA A DEFINIÇÃO DE FATURAMENTO")});
        // The box is emptied and the selector is back at operation 0, so a later save cannot take
        // either the refused operation or the earlier one.
        QCOMPARE(t->COM.seletor->CMBOPFI->currentText(), QString());
        QCOMPARE(t->COM.seletor->escolha().OPFI, 0);
        QVERIFY(t->COM.FRABOLETO->isHidden());
        QVERIFY(t->COM.FRACONTA_MOVIMENTO->isHidden());
        QVERIFY(t->COM.FRACONTA_MOVIMENTO_CORRENTE->isHidden());
    }

    // What the screen shows and where: its place and size, the step list and help
    // line in their frame, the checks of a missing operation and their focus, the
    // billing type opening the instalment frame without touching the bank slip and
    // account, the form list after a payment on term, the search's name label.
    void comoATelaSeMostra_data()
    {
        // One slot with a word for each case; the branches below go by that word, so a new row
        // needs a branch of its own.
        QTest::addColumn<QString>("caso");
        QTest::newRow("place at the start") << "lugar inicio";
        QTest::newRow("place of a record") << "lugar registro";
        QTest::newRow("goods operation missing") << "operacao comercio";
        QTest::newRow("services operation missing") << "operacao servico";
        QTest::newRow("a billing type over a bank slip") << "faturamento e boleto";
        QTest::newRow("payment on term") << "a prazo";
        QTest::newRow("name label of the search") << "rotulo da pesquisa";
        QTest::newRow("the account shown and chosen again") << "conta";
    }
    void comoATelaSeMostra()
    {
        QFETCH(QString, caso);
        // Client 112 has the approved credit position, which billing type 2 in the cases below
        // needs. IGNORE, since the insert runs again for each case.
        executar(QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(112, 'CLI APROVADO', 1, 3, 'J', '12', 821, 'E');"
            "INSERT IGNORE INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, ConPGTO, SPS, SIT_REG) VALUES "
            "(112, 1, 'S', 821, 'E');"));
        // Fixes the area the screen may use, so that place and size do not depend on the monitor
        // of the machine. It is released at the end of the slot.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        const teste::MolduraDeDesktop desktop;
        std::unique_ptr<Tela> t;
        // These two cases look at the screen as it starts; the others need a client's record.
        if (caso == u"lugar inicio" || caso == u"rotulo da pesquisa") {
            t = std::make_unique<Tela>(sessao());
            t->INICIAR_TELA();
        } else {
            t = abrirComCliente(kIncluir, 112, QStringLiteral("CLI APROVADO"));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        }
        t->show();
        Servicos::atual().mensagens.limpar();
        if (caso.startsWith(u"lugar")) {
            // Laying out one widget can post further layout requests to others, so they are
            // delivered in several rounds until the geometry has settled.
            for (int i = 0; i < 10; ++i)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(teste::naTela(t.get()).topLeft(), QPoint(0, 0));
            // A twip is 1/1440 of an inch, so at 96 dots per inch 12000 by 9000 twips come to 800
            // by 600 pixels. That is the least size; the area fixed above is the most.
            QVERIFY(t->width() >= ui::Grade::twipsParaPixels(12000));
            QVERIFY(t->height() >= ui::Grade::twipsParaPixels(9000));
            QVERIFY(QRect(0, 0, 1024, 768).contains(teste::naTela(t.get())));
            QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBSEL));
            QVERIFY(t->FRAOPCAO->isAncestorOf(t->LBLAJUDA));
            // The helper returns the text of the failure, and an empty text means that no button
            // lies out of view.
            const QString fora = teste::botaoForaDeVista(t.get());
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
        } else if (caso.startsWith(u"operacao")) {
            escolherCodigo(t->CMBFATURAMENTO, 1);
            for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
                escolherCodigo(l->CMBFAT, 1);
                escolher(l->seletor->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
                // For the services case the goods side gets its operation, so the check passes
                // goods and stops at services. In the other case both are missing and goods are
                // told first.
                if (l == &t->COM && caso == u"operacao servico")
                    escolher(l->seletor->CMBOPFI, QStringLiteral("DINHEIRO"));
            }
            // "A VISTA" fills the form by itself, so the operation really is the first thing
            // missing on each side.
            QVERIFY(!t->COM.seletor->CMBFORMA_OPFI->currentText().isEmpty());
            QVERIFY(!t->SERV.seletor->CMBFORMA_OPFI->currentText().isEmpty());
            // Puts the focus in a known place away from the missing field, to see after the save
            // whether the check moved it.
            t->COM.CMBTFOP->setFocus();
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            const auto &vistas = Servicos::atual().mensagens.vistas();
            QCOMPARE(vistas.size(), size_t(1));
            QCOMPARE(vistas[0].texto, caso == u"operacao comercio"
                                          ? QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO "
                                                           "DO CLIENTE - COMERCIO !")
                                          : QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO "
                                                           "DO CLIENTE - SERVIÇO !"));
            QCOMPARE(vistas[0].titulo, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
            QCOMPARE(vistas[0].icone, ui::Mensagens::Icone::Informacao);
            // The message leaves the focus where it was. focusWidget gives the focus inside this
            // window and does not need the window to be active.
            QCOMPARE(t->focusWidget(), t->COM.CMBTFOP);
            if (caso == u"operacao servico") {
                // The focus chain is a ring, so the walk ends when it comes back to the screen. It
                // passes widgets that take no focus or hand it to a proxy; the first one left has
                // to be the services operation box.
                QWidget *w = t->nextInFocusChain();
                while (w != t.get() && (w->focusPolicy() == Qt::NoFocus || w->focusProxy()))
                    w = w->nextInFocusChain();
                QCOMPARE(w, t->SERV.seletor->CMBOPFI);
            }
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        } else if (caso == u"faturamento e boleto") {
            escolherCodigo(t->COM.CMBFAT, 2);
            escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
            escolher(t->COM.seletor->CMBFORMA_OPFI, QStringLiteral("30 DIAS"));
            escolher(t->COM.seletor->CMBOPFI, QStringLiteral("BOLETO BANCARIO"));
            escolher(t->COM.CMBIMPRBOLETO, QStringLiteral("NÃO IMPRIME"));
            QVERIFY(t->COM.FRAOPFI_PARCELA->isHidden());
            // The new billing type opens the instalment frame and empties the payment type and the
            // operation, yet the bank-slip and account frames and the printing choice stay as they
            // were.
            escolherCodigo(t->COM.CMBFAT, 1);
            QVERIFY(!t->COM.FRAOPFI_PARCELA->isHidden());
            QVERIFY(!t->COM.FRABOLETO->isHidden());
            QVERIFY(!t->COM.FRACONTA_MOVIMENTO->isHidden());
            QCOMPARE(t->COM.CMBIMPRBOLETO->currentText(), QStringLiteral("NÃO IMPRIME"));
            QVERIFY(t->COM.seletor->CMBTIPO_OPFI->currentText().isEmpty());
            QVERIFY(t->COM.seletor->CMBOPFI->currentText().isEmpty());
        } else if (caso == u"a prazo") {
            escolherCodigo(t->COM.CMBFAT, 2);
            escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
            // After this payment type the form is the next thing to choose, so the focus is
            // already there.
            QCOMPARE(t->focusWidget(), t->COM.seletor->CMBFORMA_OPFI);
        } else if (caso == u"rotulo da pesquisa") {
            QVERIFY(t->PESQUISA->FRAGRID->LBLMNOME->toolTip().isEmpty());
        } else if (caso == u"conta") {
            // The chosen account's frame carries only its three headings; the choice has its own caption.
            const auto legenda = [](QWidget *campo) {
                // Finds the caption that the form layout puts beside a field. A field outside such
                // a layout gives "?", which matches no expected caption and so fails the
                // comparison.
                auto *f = qobject_cast<QFormLayout *>(campo->parentWidget()->layout());
                auto *l = f ? qobject_cast<QLabel *>(f->labelForField(campo)) : nullptr;
                return l ? l->text() : QStringLiteral("?");
            };
            escolherCodigo(t->COM.CMBFAT, 2);
            escolher(t->COM.seletor->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
            escolher(t->COM.seletor->CMBFORMA_OPFI, QStringLiteral("30 DIAS"));
            escolher(t->COM.seletor->CMBOPFI, QStringLiteral("BOLETO BANCARIO"));
            QCOMPARE(t->COM.FRACONTA_MOVIMENTO->title(), QStringLiteral("CONTA DE MOVIMENTO"));
            QCOMPARE(legenda(t->COM.CMBTIPO_CONTA), QStringLiteral("TIPO .:"));
            QCOMPARE(legenda(t->COM.CMBCTACORRENTE), QStringLiteral("CONTA .:"));
            escolherCodigo(t->COM.CMBCTACORRENTE, 1);
            // The two frames take turns: once an account is chosen, the choice is hidden and the
            // account is shown.
            QVERIFY(t->COM.FRACONTA_MOVIMENTO->isHidden() && !t->COM.FRACONTA_MOVIMENTO_CORRENTE->isHidden());
            // An account was chosen for goods only, but headings and hints are fixed parts of the
            // screen, so both sides are checked.
            for (LadoFichaCliente *l : {&t->COM, &t->SERV}) {
                QCOMPARE(l->FRACONTA_MOVIMENTO_CORRENTE->title(), QString());
                QCOMPARE(legenda(l->LBLFANTASIABCO), QStringLiteral("BANCO"));
                QCOMPARE(legenda(l->LBLAGENCIA), QStringLiteral("AGENCIA"));
                QCOMPARE(legenda(l->LBLNOMECTA_CORRENTE), QStringLiteral("CONTA CORRENTE"));
                for (QLabel *r : {l->LBLFANTASIABCO, l->LBLAGENCIA, l->LBLNOMECTA_CORRENTE})
                    QCOMPARE(r->toolTip(), QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
            }
            QCOMPARE(t->COM.LBLNOMECTA_CORRENTE->text(), QStringLiteral("12345-6"));
            // Brings the goods page and its second tab to the front, so that the picture taken
            // below shows the account.
            t->TABGERAL->setCurrentWidget(t->COM.ABA);
            t->COM.TABFINANCEIRO->setCurrentIndex(1);
            teste::retratar(*t, QStringLiteral("ficha do cliente conta mostrada"));
            // One click on the name goes back to the choice, with no account.
            QTest::mouseClick(t->COM.LBLNOMECTA_CORRENTE, Qt::LeftButton);
            QVERIFY(!t->COM.FRACONTA_MOVIMENTO->isHidden() && t->COM.FRACONTA_MOVIMENTO_CORRENTE->isHidden());
            QCOMPARE(t->COM.CMBCTACORRENTE->currentIndex(), -1);
        }
        // Each case that gets this far leaves a picture under its own name.
        teste::retratar(*t, QStringLiteral("ficha do cliente ") + caso);
        // The screen goes before the fixed area is released, so it is not laid out again for the
        // real monitor.
        t.reset();
        ui::fixarAreaDisponivel(std::nullopt);
    }
};

// Starts the test program for this class; the generated moc code is included below it because the
// class lives in this .cpp.
ARV_TEST_MAIN(tst_FinanceiroFrmCadastroClienteFin)
#include "tst_financeiro_frmcadastro_cliente_fin.moc"
