/*
 * Drives the service price dialog through simulated clicks and keys, then compares widget state,
 * recorded messages and the rows left in fin_tabvalserv. The clock and session are fixed once for
 * the run, while the tables and the recorded services are reset before each test row, so no row
 * depends on an earlier one. The _data slots supply named columns that the slot of the same name
 * fetches. Test slots reach the dialog through abrir(), pick a mode in CMBSEL first where they
 * need one, and leave closing it to cleanup().
 */
#include "checks/ordens_servico.h"
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valtabserv.h"
#include "purchasing/price_tables/painel_produto.h"

#include "fixture_tabelas_valores.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::FINANCEIRO_FRMCADASTRO_VALTABSERV;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

// Looked up on each call rather than kept, so the slots and the cleanup read the same current set
// of recorded messages, opened pages and shutdown flag.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Both texts are entries of CMBSEL. The first leads to the INCLUIR process, the second to
// INFORMAR.
const QString kNovo = u"CADASTRAR VALOR SERVIÇO - TABELA SERVIÇO"_s;
const QString kConsultar = u"CONSULTAR VALORES - TABELA SERVIÇO"_s;

// Every row of the product, in key order, as
// "CCSP/vSERV/DT_INI/DT_FIM/CUS/DT_EM/HR_EM/SPS/SIT_REG" joined by ";".
QString linhasServico(int codprod)
{
    // CONCAT_WS skips NULL arguments, so the nullable columns become '-' to keep later fields in
    // place. With no rows GROUP_CONCAT yields NULL, which the expectations spell as the text
    // "NULL".
    return valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', CCSP, vSERV, DT_INI, IFNULL(DT_FIM, '-'), IFNULL(CUS, '-'), "
                 "IFNULL(DT_EM, '-'), IFNULL(HR_EM, '-'), IFNULL(SPS, '-'), SIT_REG) ORDER BY NR_TABVALSERV "
                 "SEPARATOR ';') FROM fin_tabvalserv WHERE CODPROD = ?"_s,
                 {codprod});
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each data row. sessao_ lives
// as long as the test object, so it outlasts the dialogs built on it.
class tst_FinanceiroFrmCadastroValTabServ : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The dialog has no parent and deletes itself on close, so callers must not delete it.
    // cleanup() closes it even when a failed check returns early from a slot.
    FINANCEIRO_FRMCADASTRO_VALTABSERV *abrir()
    {
        auto *t = new FINANCEIRO_FRMCADASTRO_VALTABSERV(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Rows saved by the dialog can be compared exactly: DT_INI and DT_EM read 2024-03-15 and
        // HR_EM reads 10:20:30.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        // Differs from the CUS of 3 in the rows inserted by the tests, so a saved row shows
        // whether the session's value was written.
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.data = QDate(2024, 3, 15);
        teste::carregarFixtureTabelasValores();
    }

    void init()
    {
        // gravar() and lista() insert price rows. Without this reset, those rows would show up in
        // the next row's comparison.
        teste::reporTabelasValores();
        servicos().limpar();
    }

    void cleanup()
    {
        // topLevelWidgets() returns a list by value, so closing dialogs does not disturb the loop.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        // Checked after the dialogs close, so a shutdown raised while closing is caught too. A
        // slot that provokes one on purpose must clear the flag before it returns.
        QCOMPARE(servicos().encerramento.encerrada(), false);
        servicos().limpar();
    }

    // The start and the two steps' layouts; the help button does nothing.
    void modos()
    {
        // One dialog goes through the opening state and both modes without a cancel in between, so
        // the second choice must also undo the tabs shown by the first.
        auto *t = abrir();
        QCOMPARE(t->windowTitle(), u"FINANCEIRO TABELA DE VALORES -TABELA DE SERVIÇO"_s);
        QVERIFY(t->FRADADOS->isVisible() && !t->TABGERAL->isVisible());
        // The opening panel carries its title and no text of its own.
        QCOMPARE(t->FRADADOS->title(), u"CADASTRO DE VALORES-TABELA SERVIÇO"_s);
        QVERIFY(t->FRADADOS->findChildren<QLabel *>().isEmpty());
        QCOMPARE(t->CMBSEL->count(), 2);
        QVERIFY(t->BTAJUDA->isVisible() && t->BTSAIR->isVisible() && !t->BTCANCELAR->isVisible());
        teste::retratar(*t, u"valtabserv_inicio"_s);
        QCOMPARE(teste::botaoForaDeVista(t), QString());
        QTest::mouseClick(t->BTAJUDA, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The process name is unchanged and no page was opened, which is how the help click is
        // shown to have no effect.
        QVERIFY(servicos().navegador.abertas().isEmpty());

        escolher(t->CMBSEL, kNovo);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QVERIFY(t->TABGERAL->isTabVisible(0) && !t->TABGERAL->isTabVisible(1) && !t->TABGERAL->isTabVisible(2));
        QVERIFY(t->BTCANCELAR->isVisible() && !t->BtSalvar->isVisible());
        escolher(t->CMBSEL, kConsultar);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(0) && t->TABGERAL->isTabVisible(2));
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        // The search button stays hidden until Enter is pressed in the search box, as lista() goes
        // on to check.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // Saves: a new product, a product already priced, the Brazilian amount, and the
    // refusals; the process checks then read the price stored.
    void gravar_data()
    {
        // "caixa" is the raw text put in the value box, and "depois" is the whole result of
        // linhasServico(9621), so an unexpected second row fails the comparison too.
        QTest::addColumn<QString>("antes"); // a row of product 9621 before
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("lido"); // the price the process checks read
        // The values follow the column list of the INSERT in gravar(). Its user, dates and time
        // differ from the session's, so any column overwritten by a save becomes visible.
        const QString antigo = u"(9621, 11, 50.00, '2024-01-02', NULL, 3, '2024-01-02', '08:00:00', 884, 'E')"_s;
        QTest::newRow("a new product") << "" << "S9621" << "12,5" << ""
                                       << "11/12.50/2024-03-15/-/7/2024-03-15/10:20:30/884/E" << "12,50";
        // 50.00 becomes 75.00 in the same row, while the start date, user 3 and time 08:00:00 stay
        // as they were.
        QTest::newRow("a product already priced: its value alone changes")
            << antigo << "S9621" << "75" << "" << "11/75.00/2024-01-02/-/3/2024-01-02/08:00:00/884/E" << "75,00";
        // The full stop groups thousands and the comma marks decimals. Reading the stop as the
        // decimal mark would give a wrong amount.
        QTest::newRow("1.234,56 stored as 1234.56")
            << "" << "S9621" << "1.234,56" << "" << "11/1234.56/2024-03-15/-/7/2024-03-15/10:20:30/884/E"
            << "1.234,56";
        // 12,555 must be stored as 12.56; cutting off the third decimal would give 12.55.
        QTest::newRow("a third decimal rounded to the cent")
            << "" << "S9621" << "12,555" << "" << "11/12.56/2024-03-15/-/7/2024-03-15/10:20:30/884/E" << "12,56";
        QTest::newRow("a lone comma refused") << antigo << "S9621" << "," << "FAVOR INFORMAR O VALOR DO SERVIÇO !"
                                              << "11/50.00/2024-01-02/-/3/2024-01-02/08:00:00/884/E" << "50,00";
        // A pasted minus sign (the keys let no sign in): no price is negative.
        QTest::newRow("a pasted negative refused")
            << antigo << "S9621" << "-75,00" << "FAVOR INFORMAR O VALOR DO SERVIÇO !"
            << "11/50.00/2024-01-02/-/3/2024-01-02/08:00:00/884/E" << "50,00";
        // No row is written, yet the process check reads 0,00 instead of an empty optional.
        QTest::newRow("a product and no value")
            << "" << "S9621" << "" << "FAVOR INFORMAR O VALOR DO SERVIÇO !" << "NULL" << "0,00";
        // Letters pasted in (the keys let none in) are no amount either.
        QTest::newRow("pasted letters refused")
            << antigo << "S9621" << "7O,00" << "FAVOR INFORMAR O VALOR DO SERVIÇO !"
            << "11/50.00/2024-01-02/-/3/2024-01-02/08:00:00/884/E" << "50,00";
        // Both inputs are missing but one message is expected, so the product must be checked
        // before the value and the save must stop there.
        QTest::newRow("no product, no value: the product first")
            << "" << "" << "" << "FAVOR INFORMAR O CODIGO DO PRODUTO !" << "NULL" << "0,00";
    }
    // Text with a minus sign or a letter goes in through insert(), which sends no key events and
    // so passes by the key filter. "7O,00" takes that path because its second character is the
    // letter O, not a zero.
    void gravar()
    {
        QFETCH(QString, antes);
        QFETCH(QString, produto);
        QFETCH(QString, caixa);
        QFETCH(QString, mensagem);
        QFETCH(QString, depois);
        QFETCH(QString, lido);
        if (!antes.isEmpty())
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"INSERT INTO fin_tabvalserv (CODPROD, CCSP, vSERV, DT_INI, DT_FIM, CUS, DT_EM, HR_EM, "
                               "SPS, SIT_REG) VALUES "_s + antes + u';');
        // Opened after the earlier row is in the table, so the dialog works on a product that
        // already has its price.
        auto *t = abrir();
        escolher(t->CMBSEL, kNovo);
        compras::precos::PainelProduto *p = t->PRODUTO;
        if (!produto.isEmpty()) {
            // The lookup searches only the kind selected, so the service option must be clicked
            // before Enter.
            p->OPTTIPO_SERVICO->click();
            QTest::keyClicks(p->TXTCODPECA, produto);
            QTest::keyClick(p->TXTCODPECA, Qt::Key_Return);
            // Confirms that the typed code S9621 was resolved to key 9621; otherwise the save
            // below would fail for the wrong reason.
            QCOMPARE(p->LBLCODPROD, u"9621"_s);
        }
        // A minus sign or a letter never comes from the keys: such a value is pasted.
        if (std::any_of(caixa.cbegin(), caixa.cend(), [](QChar c) { return c == u'-' || c.isLetter(); }))
            t->TXTvSERV->insert(caixa);
        else
            QTest::keyClicks(t->TXTvSERV, caixa);
        // The save button appears only after Enter in the value box. Enter reveals it for an empty
        // or malformed value too, as refusals come from the click on the button.
        QVERIFY(!t->BtSalvar->isVisible());
        QTest::keyClick(t->TXTvSERV, Qt::Key_Return);
        QVERIFY(t->BtSalvar->isVisible());
        teste::retratar(*t, u"valtabserv_cadastro"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        if (mensagem.isEmpty()) {
            // A successful save is silent and returns the dialog to its start, with the value box
            // emptied and the button hidden again.
            QVERIFY(servicos().mensagens.vistas().empty());
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
            QVERIFY(t->TXTvSERV->text().isEmpty() && !t->BtSalvar->isVisible());
        } else {
            // A refusal gives exactly one message and stays in INCLUIR, so the user can correct
            // the entry.
            QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
            QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        }
        // Runs for both outcomes, so a refused save must also leave the stored row untouched.
        QCOMPARE(linhasServico(9621), depois);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // 11 and 9621 are the CCSP and CODPROD of the stored row. An empty optional turns into
        // "-", which no data row expects, so it fails the test.
        const std::optional<texto::Dinheiro> preco = verificacoes::OBTER_VALOR_SERVICO(c, 9601, 0, 11, 9621, 0);
        QCOMPARE(preco ? preco->formatar() : u"-"_s, lido);
    }

    // The product panel's lookup: by code, whole name or part number, among the kind
    // chosen; what it finds goes to the selected face, what it misses is told plainly
    // and leaves the search face with no product.
    void painelProduto_data()
    {
        // "achado" has two forms: text with a bar is the four expected product fields, and text
        // without one is the expected message.
        QTest::addColumn<QString>("busca");   // OPTBUSCA_...
        QTest::addColumn<bool>("servico");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("achado");  // CODPROD|CODIGO|PN|NOME, or the message
        QTest::newRow("code of a service") << "CODIGO" << true << "S9621"
                                           << "9621|S9621|PN-MON-A|CONSERTO DE MONITOR";
        // E9623 exists, as the next row finds it under goods. Only the chosen kind makes this
        // search miss.
        QTest::newRow("code of goods under services")
            << "CODIGO" << true << "E9623" << "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS";
        QTest::newRow("code of goods under goods") << "CODIGO" << false << "E9623"
                                                   << "9623|E9623||MONITOR 24 POLEGADAS";
        QTest::newRow("empty code") << "CODIGO" << true << ""
                                    << "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS";
        QTest::newRow("whole name") << "NOME" << true << "CONSERTO DE TECLADO" << "9622|S9622||CONSERTO DE TECLADO";
        // Two services begin with CONSERTO, but a name must match in full, so a fragment finds
        // neither.
        QTest::newRow("part of a name") << "NOME" << true << "CONSERTO"
                                        << "NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS";
        // The same product 9621 shows PN-MON-A when found by code. Here the part number that was
        // searched for must be shown instead.
        QTest::newRow("second part number") << "PNCLIENTE" << true << "PN-MON-B"
                                            << "9621|S9621|PN-MON-B|CONSERTO DE MONITOR";
        QTest::newRow("no part number") << "PNCLIENTE" << true << "PN-NENHUM"
                                        << "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS";
    }
    void painelProduto()
    {
        QFETCH(QString, busca);
        QFETCH(bool, servico);
        QFETCH(QString, texto);
        QFETCH(QString, achado);
        auto *t = abrir();
        escolher(t->CMBSEL, kNovo);
        // hasFocus() is true only in an active window, so the focus check below would fail without
        // waiting for activation.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        compras::precos::PainelProduto *p = t->PRODUTO;
        QCOMPARE(p->FRAPRODUTO->title(), u"PRODUTO"_s);
        (servico ? p->OPTTIPO_SERVICO : p->OPTTIPO_COMERCIO)->click();
        QCOMPARE(p->FRAPRODUTO->title(), servico ? u"PRODUTO"_s : u"ESTOQUE"_s);
        QRadioButton *opcao = p->findChild<QRadioButton *>(u"OPTBUSCA_"_s + busca);
        QVERIFY(opcao);
        // Leaves text behind so that the click on a search option can be seen to empty both boxes.
        QTest::keyClicks(p->TXTCODPECA, u"X1"_s);
        opcao->click();
        QVERIFY(p->TXTCODPECA->text().isEmpty() && p->TXTPNCLIENTE->text().isEmpty());
        // Name and part number searches share TXTPNCLIENTE; the caption checked below tells the
        // two apart.
        QLineEdit *caixa = busca == u"CODIGO" ? p->TXTCODPECA : p->TXTPNCLIENTE;
        QVERIFY(caixa->isVisible() && caixa->hasFocus());
        QCOMPARE(p->LBLMCSTCODIGO->isVisible(), busca == u"CODIGO");
        if (busca != u"CODIGO")
            QCOMPARE(p->LBLMCSTPNPRODUTO->text(), busca == u"NOME" ? u"PRODUTO"_s : u"PN CLIENTE"_s);
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
        // LBLCODPROD is read directly as a string, while the other three values come from label
        // widgets.
        const QStringList lido{p->LBLCODPROD, p->LBLCODIGO->text(), p->LBLPNCLIENTE->text(), p->LBLPRODUTO->text()};
        if (achado.contains(u'|')) {
            QVERIFY(servicos().mensagens.vistas().empty());
            QCOMPARE(lido.join(u'|'), achado);
            QVERIFY(p->FRAPRODUTO_SELECIONADO->isVisible() && !p->FRAPRODUTO->isVisible());
            // Cleared: the labels go, the typed text stays for another Enter.
            p->BTAPAGADOR->click();
            QCOMPARE(p->LBLCODPROD, QString());
            QVERIFY(p->FRAPRODUTO->isVisible() && !p->FRAPRODUTO_SELECIONADO->isVisible());
            QCOMPARE(caixa->text(), texto);
            QVERIFY(opcao->isChecked());
        } else {
            QCOMPARE(servicos().mensagens.textos(), QStringList{achado});
            QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
            // Four empty fields joined by bars give "|||", so no part of a product may remain
            // after a miss.
            QCOMPARE(lido.join(u'|'), u"|||"_s);
            QVERIFY(p->FRAPRODUTO->isVisible() && !p->FRAPRODUTO_SELECIONADO->isVisible());
        }
    }

    // A search that misses after one that found drops the product found: no code of
    // it stays behind the search face for the save to read.
    void painelProdutoNaoAchadoDepoisDeAchado_data()
    {
        // Both rows first find product 9621, by different routes, and then search for something
        // that does not exist.
        QTest::addColumn<QString>("busca"); // OPTBUSCA_...
        QTest::addColumn<QString>("achado");
        QTest::addColumn<QString>("perdido");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("code") << "CODIGO" << "S9621" << "S9699"
                              << "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS";
        QTest::newRow("part number") << "PNCLIENTE" << "PN-MON-B" << "PN-NENHUM"
                                     << "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS";
    }
    // BTAPAGADOR is not clicked between the two searches, so the failed lookup itself must drop
    // the first product.
    void painelProdutoNaoAchadoDepoisDeAchado()
    {
        QFETCH(QString, busca);
        QFETCH(QString, achado);
        QFETCH(QString, perdido);
        auto *t = abrir();
        escolher(t->CMBSEL, kNovo);
        compras::precos::PainelProduto *p = t->PRODUTO;
        p->OPTTIPO_SERVICO->click();
        QRadioButton *opcao = p->findChild<QRadioButton *>(u"OPTBUSCA_"_s + busca);
        QVERIFY(opcao);
        opcao->click();
        QLineEdit *caixa = busca == u"CODIGO" ? p->TXTCODPECA : p->TXTPNCLIENTE;
        QTest::keyClicks(caixa, achado);
        QTest::keyClick(caixa, Qt::Key_Return);
        QCOMPARE(p->LBLCODPROD, u"9621"_s);
        // The typed text survives a successful search. Without this, S9699 would be added after
        // S9621 and the 6-character box would hold S9621S.
        caixa->clear();
        QTest::keyClicks(caixa, perdido);
        // Ensures that the last message read below comes from the second search.
        servicos().mensagens.limpar();
        QTest::keyClick(caixa, Qt::Key_Return);
        // QTEST fetches the "mensagem" column itself, which is why it has no QFETCH above.
        QTEST(servicos().mensagens.ultimoTexto(), "mensagem");
        const QStringList lido{p->LBLCODPROD, p->LBLCODIGO->text(), p->LBLPNCLIENTE->text(), p->LBLPRODUTO->text()};
        QCOMPARE(lido.join(u'|'), u"|||"_s);
        QVERIFY(p->FRAPRODUTO->isVisible() && !p->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(caixa->text(), perdido);
    }

    // The search boxes take no comma and no full stop, other punctuation yes, and
    // hold 6 and 25 characters.
    void teclasDoPainel()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kNovo);
        compras::precos::PainelProduto *p = t->PRODUTO;
        // Dropping the comma and the stop leaves AB-/12345, and the limit of 6 cuts it to AB-/12.
        // Refused keys therefore take up no room.
        QTest::keyClicks(p->TXTCODPECA, u"A,B.-/12345"_s);
        QCOMPARE(p->TXTCODPECA->text(), u"AB-/12"_s);
        p->OPTBUSCA_PNCLIENTE->click();
        // PN-/ uses 4 of the 25 places, so 21 of the 30 nines fit and the rest are lost.
        QTest::keyClicks(p->TXTPNCLIENTE, u"PN,.-/"_s + QString(30, u'9'));
        QCOMPARE(p->TXTPNCLIENTE->text(), u"PN-/"_s + QString(21, u'9'));
    }

    // A lookup that fails is recorded under the panel's lookup tag, not the key's.
    void falhaDaBuscaDeProduto()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kNovo);
        compras::precos::PainelProduto *p = t->PRODUTO;
        // Empties the error log so that the single row expected below can only come from this
        // lookup.
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // The search is by code, yet it also reads the part number table, so taking that table
        // away makes it fail.
        b.executarScript(u"arventis"_s, u"RENAME TABLE SIS_PRODUTO_PNCLIENTE TO tst_fora_SIS_PRODUTO_PNCLIENTE"_s);
        // Runs on every exit from the slot, including a failed check. It puts the table back for
        // later tests and clears the shutdown flag, which cleanup() would otherwise report as a
        // failure.
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_SIS_PRODUTO_PNCLIENTE TO SIS_PRODUTO_PNCLIENTE"_s);
            servicos().encerramento.limpar();
        });
        QTest::keyClicks(p->TXTCODPECA, u"S9621"_s);
        QTest::keyClick(p->TXTCODPECA, Qt::Key_Return);
        // A database failure in the lookup ends in a shutdown request, held by the test service as
        // a flag.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Must come before r[0], since a failed comparison returns and an empty result is then
        // never indexed.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0709-00007"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"EXIBIR_TELA_PRODUTO"_s);
    }

    // The list: live rows of status 884, all of them or one product code's.
    void lista_data()
    {
        // Each expected line joins eight grid cells: row number, code, name, start, end, value,
        // entry date and status. An empty list means that the "not found" message is expected.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("linhas");
        const QString monitor = u"E9623|MONITOR 24 POLEGADAS|01/02/2024|31/12/2024|40,00|01/02/2024|"
                                "VALOR DE SERVIÇO CADASTRADO"_s;
        // The missing end date leaves an empty cell, hence the two bars together, and 1250.00 is
        // shown as 1.250,00.
        const QString conserto =
            u"S9621|CONSERTO DE MONITOR|01/03/2024||1.250,00|01/03/2024|VALOR DE SERVIÇO CADASTRADO"_s;
        // The third line is product 99999, whose code, name, dates and value are blank. It must
        // still be listed, so a row without a matching product is not dropped.
        QTest::newRow("every product") << "" << QStringList{u"1|"_s + monitor, u"2|"_s + conserto,
                                                            u"3||||||05/03/2024|VALOR DE SERVIÇO CADASTRADO"_s};
        // Row numbers count the listed rows, so S9621 is 2 in the full list but 1 here.
        QTest::newRow("one product code") << "S9621" << QStringList{u"1|"_s + conserto};
        // S9622 does have a price row, but with SPS 885, so it is left out and the list is empty.
        QTest::newRow("a code without a listed price") << "S9622" << QStringList{};
    }
    void lista()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, linhas);
        // Five rows go in and three can be listed: 9622 is left out by its SPS of 885 and 9624 by
        // its SIT_REG of 'X'.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO fin_tabvalserv (CODPROD, CCSP, vSERV, DT_INI, DT_FIM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(9623, 11, 40.00, '2024-02-01', '2024-12-31', 3, '2024-02-01', '08:00:00', 884, 'E'),"
            "(9622, 11, 99.00, '2024-02-01', NULL, 3, '2024-02-01', '08:00:00', 885, 'E'),"
            "(9621, 11, 1250.00, '2024-03-01', NULL, 3, '2024-03-01', '09:00:00', 884, 'E'),"
            "(9624, 11, 10.00, '2024-03-01', NULL, 3, '2024-03-01', '09:00:00', 884, 'X'),"
            "(99999, 11, NULL, NULL, NULL, 3, '2024-03-05', '09:00:00', 884, 'E');"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, kConsultar);
        QTest::keyClicks(t->TXTCODPESQUISA, codigo);
        // Enter reveals the search button even when the code is empty, which is how every product
        // is requested.
        QTest::keyClick(t->TXTCODPESQUISA, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QStringList lidas;
        // Row 0 holds the headings, so data starts at 1 and an empty list leaves lidas empty.
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            lidas << t->GRIDDADOS->textosLinha(l).join(u'|');
        QCOMPARE(lidas, linhas);
        if (linhas.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"_s});
            // With nothing found the dialog stays on the search tab, ready for another code.
            QVERIFY(!t->TABGERAL->isTabVisible(1) && t->TABGERAL->isTabVisible(2));
        } else {
            QVERIFY(servicos().mensagens.vistas().empty());
            // The results tab replaces the search tab; the two are not shown together.
            QVERIFY(t->TABGERAL->isTabVisible(1) && !t->TABGERAL->isTabVisible(2));
            QCOMPARE(t->TABGERAL->currentIndex(), 1);
            QCOMPARE(t->GRIDDADOS->texto(0, 7), u"STATUS DO CONTRATO"_s);
            teste::retratar(*t, u"valtabserv_lista"_s);
            // A click on a row shows nothing and writes nothing.
            teste::clicarLinha(t->GRIDDADOS, 1);
            QVERIFY(servicos().mensagens.vistas().empty());
        }
    }
};

// The class declares Q_OBJECT inside a .cpp file, so its .moc file has to be included after the
// class for the slots to be found and linked.
ARV_TEST_MAIN(tst_FinanceiroFrmCadastroValTabServ)

#include "tst_financeiro_frmcadastro_valtabserv.moc"
