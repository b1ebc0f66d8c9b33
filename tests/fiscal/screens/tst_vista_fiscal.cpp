/*
 * Exercises the pieces a fiscal document screen is built from: the text formatters, the rules that
 * offer tabs, frames and buttons, the selected-item panel and the reader of one database record.
 * The formatter and rule tests are tables of rows fed to a small checking slot. The screen itself
 * is tested through a tiny view built from a constant descriptor: a test fills its two maps, calls
 * mostrar with a mode, and only then compares tabs, frames and buttons, because the rules read the
 * values written during that call. The record test alone sends SQL of its own, and it removes its
 * rows before and after.
 */
#include "fiscal/screens/document_view/descritor_vista.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/document_view/vista_fiscal.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/ui/grade.h"

#include "tela_teste.h"
#include "teste_main.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;

// Test columns carry their values as QVariant, so Campo is declared as a metatype. The macro
// specialises a Qt template and has to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(arv::db::Campo)

namespace {

// A bare std::nullopt streamed into a row would have its own type; Qt Test wants the exact type of
// the column.
db::Campo nulo() { return std::nullopt; }
// Wraps a text for the same reason: a plain QString in a Campo column is refused as a type
// mismatch.
db::Campo de(const QString &t) { return t; }

// A small view: one tab always offered, one by a caption's number, one by a
// hidden value; a frame by a caption; a button by the mode, one never shown, one
// standing disabled.
constexpr EtiquetaVista kEtiquetas[] = {
    {-1, u"ACAO", u"T-0999-000009", u"BTACAO_Click"},
};
// The number is the page's position within its tab set and must follow the addTab order in
// VistaTeste. Each tab has two rules and both must hold: with mREF "S" but LBLSTATUS empty,
// "Referencias" is not offered.
constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Geral", sempre(), sempre()},
    {u"TABGERAL", 1, u"Controle", numeroAoMenos(u"LBLSTATUS", 572), sempre()},
    {u"TABGERAL", 2, u"Referencias", igual(u"mREF", u"S"), preenchido(u"LBLSTATUS")},
    {u"TABOUTRO", 0, u"Outro", diferente(u"LBLTIPO", u"7"), sempre()},
};
// The number rule fails on an empty caption too, so this frame is hidden for status 699 and also
// when there is no status at all.
constexpr QuadroVista kQuadros[] = {
    {u"FRAEXTRA", numeroDiferente(u"LBLSTATUS", 699), sempre()},
};
// BTACAO depends on LBLPROCESSO, which holds the mode passed to mostrar and is not written by the
// test. The closing flag is about enabling, not showing: BTPARADO is visible under its rules yet
// cannot be pressed.
constexpr BotaoVista kBotoes[] = {
    {u"BTACAO", u"Acao", u"DICA DA ACAO", igual(u"LBLPROCESSO", u"SEL"), sempre(), true},
    {u"BTOCULTO", u"Oculto", {}, nunca(), sempre(), true},
    {u"BTPARADO", u"Parado", {}, sempre(), sempre(), false},
    {u"BTSAIR", u"SAIR", {}, sempre(), sempre(), true},
};
// Ties the four tables together. "CONSULTA DE TESTE" comes back as the window title and "VISTA DE
// TESTE" as LBLFORMULARIO, both checked in vistaRegras.
constexpr DescritorVista kDescritor{u"TESTE_VISTA", u"CONSULTA DE TESTE", u'T', 999, u"VISTA DE TESTE", 0, 0, 0, 0,
                                    kEtiquetas, kAbas, kQuadros, kBotoes};

// The smallest concrete view: it lays out widgets under the names used by kDescritor and displays
// whatever the test put in its maps, with no database behind it.
class VistaTeste final : public VistaFiscal {
public:
    // The names given to the widgets here are the link to the descriptor. A tab set, frame or
    // label renamed on one side only would no longer be matched by its rules.
    explicit VistaTeste(const db::Sessao &s) : VistaFiscal(kDescritor, s, nullptr)
    {
        auto *v = new QVBoxLayout(corpo());
        QTabWidget *geral = novoConjunto(corpo(), "TABGERAL");
        QTabWidget *outro = novoConjunto(corpo(), "TABOUTRO");
        QGroupBox *painel = novoQuadro(corpo(), "FRADADOS", u"DADOS"_s);
        // Creates the two labels that the rules read, LBLSTATUS and LBLTIPO. They must exist
        // before the first display, since escrever throws for a label it does not know.
        campos(painel, {{{"STATUS", {{"LBLSTATUS", Largura::Curta}}}, {"TIPO", {{"LBLTIPO", Largura::Codigo}}}}});
        QGroupBox *extra = novoQuadro(corpo(), "FRAEXTRA");
        // The order of these three calls gives the pages their positions 0, 1 and 2 in kAbas. Both
        // frames sit on page 0, whose rules always hold.
        geral->addTab(pagina({painel, extra}), u"Geral"_s);
        geral->addTab(pagina({}), u"Controle"_s);
        geral->addTab(pagina({}), u"Referencias"_s);
        outro->addTab(pagina({}), u"Outro"_s);
        v->addWidget(geral);
        v->addWidget(outro);
        // The button is not created here; the base already has it from the descriptor. "ACAO" is
        // the key of the row in kEtiquetas, and the counter lets a test see that one click runs
        // the action once.
        aoClicar(botaoVista(u"BTACAO"), u"ACAO", [this] { ++acoes; });
    }

    // What the display writes: the captions and hidden values of the test.
    QHash<QString, QString> captions;
    // Values without a label on the screen, such as mREF. The rules look them up by name just as
    // they do captions.
    QHash<QString, QString> ocultos;
    int acoes = 0;

    // Opens the restart of the view to the tests. The maps must be filled before the call, because
    // the display it triggers copies them; changing them afterwards has no effect until the next
    // call.
    void mostrar(QStringView modo) { reiniciarEm(modo); }
    using VistaFiscal::escrever;

protected:
    // Nothing to set: the title and heading that vistaRegras compares come from the descriptor.
    void IDENTIFICAR_FORMULARIO() override {}
    // The order matters. The panels are hidden first, then the values are written, and the panels
    // are shown last, so that the rules judge the values of this run and not those of the one
    // before.
    void MOSTRAR_DADOS() override
    {
        esconderPaineis();
        for (auto i = captions.cbegin(); i != captions.cend(); ++i)
            escrever(i.key(), i.value());
        // QHash gives no fixed order, so no entry may rely on another having been written earlier.
        for (auto i = ocultos.cbegin(); i != ocultos.cend(); ++i)
            definirValor(i.key(), i.value());
        mostrarPaineis();
    }
};

// Opens a connection of its own for each call. The rows it writes are later read through a
// different connection, so they must not depend on a transaction still being open.
void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    c.executar(sql, valores);
}

} // namespace

class tst_VistaFiscal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with zeros() by its name and runs the check once for each row. The
    // width is a minimum and the function does not cut: seven digits at width 6 stay seven.
    void zeros_data()
    {
        QTest::addColumn<db::Campo>("campo");
        QTest::addColumn<int>("digitos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("null") << nulo() << 6 << QString();
        QTest::newRow("short") << de(u"123"_s) << 6 << u"000123"_s;
        QTest::newRow("longer than the width stays whole") << de(u"1234567"_s) << 6 << u"1234567"_s;
        // The sign is not counted in the width: "-12" at 4 becomes a minus and four digits, five
        // characters in all.
        QTest::newRow("negative") << de(u"-12"_s) << 4 << u"-0012"_s;
        QTest::newRow("no whole number as it is") << de(u"12A"_s) << 6 << u"12A"_s;
        // Blanks around the number are dropped before padding, so " 45 " counts as two digits and
        // gains one zero.
        QTest::newRow("spaces") << de(u" 45 "_s) << 3 << u"045"_s;
    }
    void zeros()
    {
        QFETCH(db::Campo, campo);
        QFETCH(int, digitos);
        QFETCH(QString, esperado);
        QCOMPARE(vista::zeros(campo, digitos), esperado);
    }

    // A 16-bit code: its limits taken, one beyond them refused, never wrapped.
    void inteiro16_data()
    {
        QTest::addColumn<db::Campo>("campo");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<int>("esperado");
        // Null and text that is no whole number both read as 0. Only a real number outside the
        // range throws, which keeps "nothing there" apart from "does not fit".
        QTest::newRow("null") << nulo() << true << 0;
        QTest::newRow("no whole number") << de(u"3A"_s) << true << 0;
        QTest::newRow("code") << de(u" 554 "_s) << true << 554;
        QTest::newRow("highest") << de(u"32767"_s) << true << 32767;
        QTest::newRow("lowest") << de(u"-32768"_s) << true << -32768;
        QTest::newRow("one beyond") << de(u"32768"_s) << false << 0;
        // 66090 - 65536 = 554, so a plain narrowing cast would turn this number into the valid
        // code two rows up the accepted list.
        QTest::newRow("would wrap to 554") << de(u"66090"_s) << false << 0;
        QTest::newRow("below") << de(u"-32769"_s) << false << 0;
    }
    void inteiro16()
    {
        QFETCH(db::Campo, campo);
        QFETCH(bool, aceito);
        QFETCH(int, esperado);
        // In the refused rows the expected number is only a filler and is not compared. The cast
        // gives QCOMPARE two values of the same type.
        if (aceito)
            QCOMPARE(int(vista::inteiro16(campo)), esperado);
        else
            QVERIFY_THROWS_EXCEPTION(std::overflow_error, vista::inteiro16(campo));
    }

    // One field goes through three formatters, and each answers with an empty text when its part
    // is missing: a date without a time has no hour, a time alone has neither form of the date.
    void datasEHoras_data()
    {
        QTest::addColumn<db::Campo>("campo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("invertida");
        QTest::addColumn<QString>("hora");
        QTest::newRow("null") << nulo() << QString() << QString() << QString();
        QTest::newRow("date") << de(u"2020-10-02"_s) << u"02/10/2020"_s << u"2020-10-02"_s << QString();
        QTest::newRow("date and time") << de(u"2020-10-02 14:05:09"_s) << u"02/10/2020"_s << u"2020-10-02"_s
                                       << u"14:05:09"_s;
        QTest::newRow("time") << de(u"07:08:09"_s) << QString() << QString() << u"07:08:09"_s;
    }
    void datasEHoras()
    {
        QFETCH(db::Campo, campo);
        QFETCH(QString, data);
        QFETCH(QString, invertida);
        QFETCH(QString, hora);
        QCOMPARE(vista::data(campo), data);
        QCOMPARE(vista::dataInvertida(campo), invertida);
        QCOMPARE(vista::hora(campo), hora);
    }

    // The three formatters differ on null: dinheiro shows "0,00" while dinheiroOuVazio and taxa
    // stay empty. A stored zero is shown by all three. The money forms have two decimals and taxa
    // four, so 1234.5 gives "1.234,50" and "1.234,5000".
    void dinheiro_data()
    {
        QTest::addColumn<db::Campo>("campo");
        QTest::addColumn<QString>("dinheiro");
        QTest::addColumn<QString>("ouVazio");
        QTest::addColumn<QString>("taxa");
        QTest::newRow("null") << nulo() << u"0,00"_s << QString() << QString();
        QTest::newRow("zero") << de(u"0.00"_s) << u"0,00"_s << u"0,00"_s << u"0,0000"_s;
        QTest::newRow("thousands") << de(u"1234.5"_s) << u"1.234,50"_s << u"1.234,50"_s << u"1.234,5000"_s;
        QTest::newRow("millions") << de(u"1234567.891"_s) << u"1.234.567,89"_s << u"1.234.567,89"_s
                                  << u"1.234.567,8910"_s;
        QTest::newRow("negative") << de(u"-12"_s) << u"-12,00"_s << u"-12,00"_s << u"-12,0000"_s;
        // Rounding half to even would give "0,00" here. The rate keeps the half cent, as four
        // decimals can hold it.
        QTest::newRow("half a cent rounds up") << de(u"0.005"_s) << u"0,01"_s << u"0,01"_s << u"0,0050"_s;
    }
    void dinheiro()
    {
        QFETCH(db::Campo, campo);
        QFETCH(QString, dinheiro);
        QFETCH(QString, ouVazio);
        QFETCH(QString, taxa);
        QCOMPARE(vista::dinheiro(campo), dinheiro);
        QCOMPARE(vista::dinheiroOuVazio(campo), ouVazio);
        QCOMPARE(vista::taxa(campo), taxa);
    }

    // Two kinds of lookup are covered. textoDoCodigo compares the code as text, so " 1" finds
    // nothing, while textoDoNumero reads a number first. The expected texts are exact, down to the
    // blank that leads the tpAmb ones.
    void textosFixos_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("tpNF 0") << u"tpNF"_s << u"0"_s << u"0-Entrada"_s;
        QTest::newRow("tpNF 1") << u"tpNF"_s << u"1"_s << u"1-Saida"_s;
        QTest::newRow("tpNF as text: ' 1' has no row") << u"tpNF"_s << u" 1"_s << QString();
        QTest::newRow("tpNF unknown") << u"tpNF"_s << u"2"_s << QString();
        QTest::newRow("indFinal 1") << u"indFinal"_s << u"1"_s << u"1-CONSUMIDOR FINAL"_s;
        QTest::newRow("indFinal 0") << u"indFinal"_s << u"0"_s << u"0-Normal"_s;
        // "03" is read as the number 3 and finds its row; compared as text it would have to be
        // "3".
        QTest::newRow("procEmi by number") << u"procEmi"_s << u"03"_s
                                           << u"EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO "
                                              "PELO FISCO"_s;
        QTest::newRow("procEmi 0") << u"procEmi"_s << u"0"_s << u"EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"_s;
        // A code that is no number gives an empty text. It must not fall back to 0, which has a
        // row of its own.
        QTest::newRow("procEmi no number") << u"procEmi"_s << u"X"_s << QString();
        QTest::newRow("procEmi no row") << u"procEmi"_s << u"9"_s << QString();
        QTest::newRow("issuer 0") << u"IDF_EM"_s << u"0"_s << u"0- Emissão própria"_s;
        QTest::newRow("issuer 1") << u"IDF_EM"_s << u"1"_s << u"1- Terceiros"_s;
        QTest::newRow("tpAmb 1") << u"tpAmb"_s << u"1"_s << u" 1-PRODUÇÃO"_s;
        QTest::newRow("tpAmb 2") << u"tpAmb"_s << u"2"_s << u" 2-HOMOLOGAÇÃO"_s;
        // ambiente is no plain table: 7 gets the same text as 2, and only the empty code gives
        // nothing.
        QTest::newRow("tpAmb any other number") << u"tpAmb"_s << u"7"_s << u" 2-HOMOLOGAÇÃO"_s;
        QTest::newRow("tpAmb empty") << u"tpAmb"_s << QString() << QString();
    }
    void textosFixos()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        QString texto;
        // The last branch takes whatever name is left, so a new table needs its own branch here or
        // its rows would be compared with ambiente.
        if (tabela == u"tpNF")
            texto = vista::textoDoCodigo(vista::tiposNota(), codigo);
        else if (tabela == u"indFinal")
            texto = vista::textoDoCodigo(vista::consumidorFinal(), codigo);
        else if (tabela == u"procEmi")
            texto = vista::textoDoNumero(vista::processosEmissao(), codigo);
        else if (tabela == u"IDF_EM")
            texto = vista::textoDoCodigo(vista::emissoresDocumento(), codigo);
        else
            texto = vista::ambiente(codigo);
        QCOMPARE(texto, esperado);
    }

    // Each part is used only if the one before it is present. Without a name the date and time are
    // dropped, and a time without a date is dropped as well, so a stamp cannot show a time with no
    // day.
    void carimbo_data()
    {
        QTest::addColumn<db::Campo>("nome");
        QTest::addColumn<db::Campo>("dia");
        QTest::addColumn<db::Campo>("hora");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no name") << nulo() << de(u"2020-10-02"_s) << de(u"14:05:09"_s) << QString();
        QTest::newRow("name alone") << de(u"OPERADOR1"_s) << nulo() << de(u"14:05:09"_s) << u"OPERADOR1"_s;
        QTest::newRow("name and date") << de(u"OPERADOR1"_s) << de(u"2020-10-02"_s) << nulo()
                                       << u"OPERADOR1-02/10/2020"_s;
        QTest::newRow("name, date and time") << de(u"OPERADOR1"_s) << de(u"2020-10-02"_s) << de(u"14:05:09"_s)
                                             << u"OPERADOR1-02/10/2020-14:05:09"_s;
    }
    void carimbo()
    {
        QFETCH(db::Campo, nome);
        QFETCH(db::Campo, dia);
        QFETCH(db::Campo, hora);
        QFETCH(QString, esperado);
        QCOMPARE(vista::carimbo(nome, dia, hora, u"-"), esperado);
    }

    // The first column is a position in kRegras of regras(), so the two lists must keep the same
    // order.
    void regras_data()
    {
        QTest::addColumn<int>("regra");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("cumpre");
        // 0 Igual "S", 1 Diferente "7", 2 Preenchido, 3 NumeroDiferente 699,
        // 4 NumeroAoMenos 572, 5 Sempre, 6 Nunca
        QTest::newRow("equal") << 0 << u"S"_s << true;
        QTest::newRow("equal, other text") << 0 << u"s"_s << false;
        QTest::newRow("different") << 1 << u"5"_s << true;
        QTest::newRow("different, same text") << 1 << u"7"_s << false;
        // An empty text differs from "7" and passes, whereas the number rule further down fails on
        // an empty text.
        QTest::newRow("different, empty") << 1 << QString() << true;
        // A single blank counts as filled; the value is not trimmed.
        QTest::newRow("filled") << 2 << u" "_s << true;
        QTest::newRow("filled, empty") << 2 << QString() << false;
        QTest::newRow("number differs") << 3 << u"571"_s << true;
        // Only the leading number is read: "699 CANCELADA" counts as 699 and so does not differ.
        QTest::newRow("number differs, same with a text") << 3 << u"699 CANCELADA"_s << false;
        QTest::newRow("number differs, empty") << 3 << QString() << false;
        // Text with no number reads as 0, and 0 differs from 699. Only the empty text is treated
        // as having no value.
        QTest::newRow("number differs, no number reads 0") << 3 << u"ABC"_s << true;
        QTest::newRow("at least, below") << 4 << u"571"_s << false;
        QTest::newRow("at least, equal") << 4 << u"572"_s << true;
        // The blank in front is skipped and reading stops at the dash, so this is 600, which is at
        // least 572.
        QTest::newRow("at least, above with text") << 4 << u" 600-EXPEDIDA"_s << true;
        QTest::newRow("at least, empty") << 4 << QString() << false;
        QTest::newRow("always") << 5 << QString() << true;
        QTest::newRow("never") << 6 << u"S"_s << false;
    }
    void regras()
    {
        QFETCH(int, regra);
        QFETCH(QString, valor);
        QFETCH(bool, cumpre);
        constexpr Regra kRegras[] = {igual(u"X", u"S"),         diferente(u"X", u"7"), preenchido(u"X"),
                                     numeroDiferente(u"X", 699), numeroAoMenos(u"X", 572), sempre(), nunca()};
        QStringList lidos;
        // The reader hands the same value to whoever asks and notes the name asked for. That
        // proves a rule looks up its own name and nothing else.
        const LeitorValor ler = [&](QStringView nome) {
            lidos << nome.toString();
            return valor;
        };
        QCOMPARE(fiscal::cumpre(kRegras[regra], ler), cumpre);
        // A second rule left Sempre adds nothing; Nunca takes all.
        QCOMPARE(fiscal::cumpre(kRegras[regra], sempre(), ler), cumpre);
        QCOMPARE(fiscal::cumpre(kRegras[regra], nunca(), ler), false);
        // A rule that reads nothing leaves the list empty, which is accepted too.
        for (const QString &n : std::as_const(lidos))
            QCOMPARE(n, u"X"_s);
    }

    void descritorEtiquetas()
    {
        const EtiquetaVista *e = kDescritor.etiquetaDe(u"ACAO");
        // QVERIFY leaves the test on a null pointer, so the next line does not dereference it. An
        // unknown key gives null, not an exception.
        QVERIFY(e);
        QCOMPARE(e->etiqueta, u"T-0999-000009");
        QCOMPARE(kDescritor.etiquetaDe(u"NENHUMA"), nullptr);
    }

    void painelItemSelecionado()
    {
        QWidget janela;
        ui::Grade grade(&janela);
        // The positions count from 0: ITEM 0, ID 1, CODIGO 2, NOME 3. The empty column argument
        // used below takes the key from ID.
        constexpr ui::Grade::Cabecalho kCab[] = {{u"ITEM", 600}, {u"ID", 900}, {u"CODIGO", 900}, {u"NOME", 2000}};
        grade.montarDeNovo(kCab);
        PainelItemSelecionado painel(&janela);
        // Hidden by hand first, so that a panel shown later was shown by selecionar.
        painel.hide();
        // A grid without items: the heading row takes nothing.
        QCOMPARE(painel.selecionar(grade, 0, {}), std::nullopt);
        // The window is never shown here, so isVisible would be false in any case; isHidden tells
        // the panel's own state.
        QVERIFY(painel.isHidden());
        grade.adicionarLinhas({{u"1"_s, u"501"_s, u"P-1"_s, u"PARAFUSO"_s}, {u"2"_s, u"502"_s, u"P-2"_s, u"PORCA"_s}});
        // Row 0 is the heading and two items fill rows 1 and 2, so 0 and 3 lie just outside on
        // either side. Both must give no key and leave the labels empty.
        QCOMPARE(painel.selecionar(grade, 0, {}), std::nullopt);
        QCOMPARE(painel.selecionar(grade, 3, {}), std::nullopt);
        QVERIFY(painel.LBLITEMSEL->text().isEmpty());
        // Row 2 holds the second item: its ID "502" is returned as the key, and the other three
        // cells go to the labels.
        QCOMPARE(painel.selecionar(grade, 2, {}), std::optional<QString>(u"502"_s));
        QVERIFY(!painel.isHidden());
        QCOMPARE(painel.LBLITEMSEL->text(), u"2"_s);
        QCOMPARE(painel.LBLCODIGOSEL->text(), u"P-2"_s);
        QCOMPARE(painel.LBLNOMEPRODUTOSEL->text(), u"PORCA"_s);
        QCOMPARE(painel.title(), u"DETALHE DO ITEM SELECIONADO"_s);
        // Other columns: the key where the grid keeps it.
        QCOMPARE(painel.selecionar(grade, 1, {0, 3, 2, 1}), std::optional<QString>(u"PARAFUSO"_s));
        QCOMPARE(painel.LBLNOMEPRODUTOSEL->text(), u"501"_s);
        painel.anular();
        QVERIFY(painel.isHidden());
        QVERIFY(painel.LBLITEMSEL->text().isEmpty());
        QVERIFY(painel.LBLCODIGOSEL->text().isEmpty());
        QVERIFY(painel.LBLNOMEPRODUTOSEL->text().isEmpty());
    }

    // The selected item's boxes show their whole texts, the window as narrow as it goes.
    void painelItemSelecionadoInteiro()
    {
        QWidget janela;
        auto *v = new QVBoxLayout(&janela);
        ui::Grade *grade = new ui::Grade(&janela);
        constexpr ui::Grade::Cabecalho kCab[] = {{u"ITEM", 600}, {u"ID", 900}, {u"CODIGO", 900}, {u"NOME", 2000}};
        grade->montarDeNovo(kCab);
        grade->adicionarLinhas({{u"123456"_s, u"501"_s, u"CODIGO-DO-PRODUTO-0001"_s,
                                 u"PARAFUSO SEXTAVADO DE ACO INOXIDAVEL M12 X 80"_s}});
        // The grid only supplies the texts. It is a child of the window outside the layout and
        // would otherwise lie over the panel.
        grade->hide();
        auto *painel = new PainelItemSelecionado(&janela);
        v->addWidget(painel);
        QVERIFY(painel->selecionar(*grade, 1, {}));
        janela.show();
        // The smallest size the layout allows, set after show so that the boxes are measured at
        // that width.
        janela.resize(janela.minimumSizeHint());
        const QStringList cortadas = teste::caixasCortadas(&janela);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(u'\n')));
    }

    // Both numeric rules are tried around their limits: 571 is below 572 and differs from 699, so
    // the second tab is out and the frame stays; 699 passes the first rule and fails the second.
    void vistaRegras_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QList<bool>>("abas"); // geral 0, 1, 2, outro 0
        QTest::addColumn<bool>("extra");
        QTest::newRow("571") << u"571"_s << u"1"_s << u"N"_s << QList<bool>{true, false, false, true} << true;
        QTest::newRow("572 with references") << u"572"_s << u"7"_s << u"S"_s
                                             << QList<bool>{true, true, true, false} << true;
        QTest::newRow("699") << u"699"_s << u"1"_s << u"S"_s << QList<bool>{true, true, true, true} << false;
        // Without a status the third tab is out even though mREF is "S", since its second rule
        // wants LBLSTATUS filled. Type 7 removes the tab of the other set.
        QTest::newRow("no status") << QString() << u"7"_s << u"S"_s << QList<bool>{true, false, false, false}
                                   << false;
    }
    void vistaRegras()
    {
        QFETCH(QString, status);
        QFETCH(QString, tipo);
        QFETCH(QString, ref);
        QFETCH(QList<bool>, abas);
        QFETCH(bool, extra);
        // The braces matter: with Sessao() this line would declare a function instead of a view.
        VistaTeste v(db::Sessao{});
        QCOMPARE(v.windowTitle(), u"CONSULTA DE TESTE"_s);
        QCOMPARE(v.LBLFORMULARIO, u"VISTA DE TESTE"_s);
        v.captions = {{u"LBLSTATUS"_s, status}, {u"LBLTIPO"_s, tipo}};
        v.ocultos = {{u"mREF"_s, ref}};
        // The buttons are checked with isVisible further down, which is true only while the window
        // itself is shown.
        v.show();
        v.mostrar(u"SEL");
        QCOMPARE(v.legendaDe(u"LBLSTATUS"), status);
        QCOMPARE(v.valor(u"mREF"), ref);
        QCOMPARE(v.valor(u"LBLPROCESSO"), u"SEL"_s);
        QCOMPARE(v.abaOferecida(u"TABGERAL", 0), abas[0]);
        QCOMPARE(v.abaOferecida(u"TABGERAL", 1), abas[1]);
        QCOMPARE(v.abaOferecida(u"TABGERAL", 2), abas[2]);
        QCOMPARE(v.abaOferecida(u"TABOUTRO", 0), abas[3]);
        QCOMPARE(v.conjunto(u"TABGERAL")->currentIndex(), 0);
        QCOMPARE(!v.quadro(u"FRAEXTRA")->isHidden(), extra);
        // The buttons by their rules: the action in "SEL", the disabled one shown.
        QVERIFY(v.botaoVista(u"BTACAO")->isVisible());
        QCOMPARE(v.botaoVista(u"BTACAO")->toolTip(), u"DICA DA ACAO"_s);
        QVERIFY(!v.botaoVista(u"BTOCULTO")->isVisible());
        QVERIFY(v.botaoVista(u"BTPARADO")->isVisible());
        QVERIFY(!v.botaoVista(u"BTPARADO")->isEnabled());
        QVERIFY(v.botaoVista(u"BTSAIR")->isVisible());
        QCOMPARE(v.botaoVista(u"BTSAIR")->text(), u"SAIR"_s);
        // Asking for an unknown button or label gives null, and an unknown caption reads as empty.
        // Writing to one throws, as escreverRotuloInexistente checks.
        QCOMPARE(v.botaoVista(u"BTNENHUM"), nullptr);
        QCOMPARE(v.rotulo(u"LBLNENHUM"), nullptr);
        QVERIFY(v.legendaDe(u"LBLNENHUM").isEmpty());
        QTest::mouseClick(v.botaoVista(u"BTACAO"), Qt::LeftButton);
        QCOMPARE(v.acoes, 1);
        v.close();
    }

    // No captions are set, so the mode alone decides: "INICIAR" is not "SEL" and hides the action,
    // while BTSAIR does not depend on it.
    void vistaForaDoModoEscondeAcao()
    {
        VistaTeste v(db::Sessao{});
        v.show();
        v.mostrar(u"INICIAR");
        QVERIFY(!v.botaoVista(u"BTACAO")->isVisible());
        QVERIFY(v.botaoVista(u"BTSAIR")->isVisible());
        v.close();
    }

    // A wrong label name in a display routine is a programming error and raises logic_error. The
    // write to a real label then shows that the view still works after the throw.
    void escreverRotuloInexistente()
    {
        VistaTeste v(db::Sessao{});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, v.escrever(u"LBLNENHUM", u"X"_s));
        v.escrever(u"LBLTIPO", u"5"_s);
        QCOMPARE(v.legendaDe(u"LBLTIPO"), u"5"_s);
    }

    void registroEJuncao()
    {
        // Clears what a run that stopped halfway may have left. 99702 is never inserted, so it can
        // serve below as the document that does not exist.
        executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (99701, 99702)"_s);
        executar(u"DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL = 99701"_s);
        executar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (99701, 1, 42, 'E')"_s);
        // Three satellite rows: the panel shows the first in key order, not the
        // server's.
        executar(u"INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (99703, 99701, 'E'), "
                 "(99701, 99701, 'E'), (99702, 99701, 'E')"_s);
        // WHERE is added without a blank in front, so the join text must end in one. The query has
        // a single parameter, which lerRegistro fills with the document number.
        const QString sql = u"SELECT L.NR_FISCAL, L.CRS AS crs, S.RMX FROM FISCAL_ARQLF L "_s
            + juntarPrimeiro(u"fiscal_arqlf_arqsaida", u"S", u"RMX", u"NR_FISCAL", u"L.NR_FISCAL")
            + u"WHERE L.NR_FISCAL = ?"_s;
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const RegistroDocumento r = lerRegistro(c, sql, 99701);
        QVERIFY(!r.vazio());
        // The column is called "crs" in the query and asked for as "CRS"; the next line does the
        // reverse with RMX. Names are matched without regard to case.
        QCOMPARE(r.texto(u"CRS"), u"42"_s);
        QCOMPARE(r.texto(u"rmx"), u"99701"_s);
        // A column that the query did not select reads as null, as does any column of an empty
        // record.
        QCOMPARE(r[u"NAO_LIDA"], nulo());
        QVERIFY(lerRegistro(c, sql, 99702).vazio());
        QCOMPARE(RegistroDocumento()[u"CRS"], nulo());
        // A failed comparison leaves the test before this point, so the same rows are also deleted
        // at the start.
        executar(u"DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL = 99701"_s);
        executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 99701"_s);
    }
};

// The class with Q_OBJECT lives in a .cpp, so the generated .moc has to be included after it for
// the slots to be found.
ARV_TEST_MAIN(tst_VistaFiscal)
#include "tst_vista_fiscal.moc"
