// The party viewer driven as its openers open it: the party and numbers each role
// shows, the person and company layouts, the addresses and the status panel.

#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "fixture_razao.h"
#include "registro_teste.h"
#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::fiscal;
using teste::Servicos;
using Tela = FISCAL_SUBFRMDETALHE_RAZAO;

// Lets std::optional<qint64> travel through QVariant as the "ce" column of papeis_data(), where an
// empty optional means an opening without a CE. The macro specialises a Qt template, so it has to
// stay outside every namespace and ahead of the test class.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Fills just the three fields that every opening with a party needs. CE, NR_FISCAL and NR_DF keep
// the struct's defaults, so a test that depends on them sets them on the returned value before
// calling abrir().
aberturas::DetalheRazao parte(const QString &papel, int tipo, qint64 codigo)
{
    aberturas::DetalheRazao d;
    d.papel = papel;
    d.IDtRS = tipo;
    d.CRS = codigo;
    return d;
}

// The posting role shows the chosen party and no document numbers, as the "lancamento" row of
// papeis_data() proves. That makes it the plain way in for the tests that look only at the record.
aberturas::DetalheRazao lancamento(int tipo, qint64 codigo)
{
    return parte(QStringLiteral("RAZAO SOCIAL-LANÇAMENTO"), tipo, codigo);
}

// Opens the viewer as an opener does and hands it to the test.
Tela *abrir(const aberturas::DetalheRazao &d)
{
    // The opener hands nothing back here, so the window is fetched as the last one the test
    // navigator saw.
    abrirFiscalSubfrmDetalheRazao(razao_teste::sessao(), d, nullptr);
    // The cast gives null when the last window is of another class or none was opened, which is
    // why several tests check the pointer before using it.
    auto *t = qobject_cast<Tela *>(Servicos::atual().navegador.ultima());
    return t;
}

// Reads the colour from the Window role of the label's palette, so the screen has to set its panel
// colours there for these tests to see them.
QColor fundo(const QLabel *l)
{
    return l->palette().color(QPalette::Window);
}

// Turns the panel into one letter per box, in the order of t.luzes, so a whole panel compares as a
// single value: red is E, green A, orange L and the pink of the untouched design "-".
QStringList cores(const Tela &t)
{
    QStringList r;
    for (const QLabel *l : t.luzes) {
        const QColor c = fundo(l);
        // A colour outside the four known ones is written as its hex name, so a failed comparison
        // prints the colour that was found.
        r << (c == QColor(255, 0, 0)       ? QStringLiteral("E")
              : c == QColor(0, 192, 0)     ? QStringLiteral("A")
              : c == QColor(255, 128, 0)   ? QStringLiteral("L")
              : c == QColor(255, 128, 128) ? QStringLiteral("-")
                                           : c.name());
    }
    return r;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data feeds
// the rows of the slot it is named after. The tests share one database and one set of service
// doubles; cleanup() resets the doubles but not the database, so a test that writes rows must use
// codes no later test depends on, or undo its changes.
class tst_FiscalSubfrmDetalheRazao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fixture is loaded once for the whole class and not again between tests, so rows that a
    // test changes stay changed for those declared after it.
    void initTestCase() { razao_teste::carregarFixture(); }

    // Runs after each test and after each data row. Besides closing the windows it is a check of
    // its own: no test may leave behind a message shown to the user or a request to end the
    // program, unless it clears the doubles first as falhaDaLeitura() does.
    void cleanup()
    {
        for (QDialog *d : Servicos::atual().navegador.abertas())
            if (d)
                d->close();
        // Delivers at once any deletion that closing has posted, without waiting for an event
        // loop, so that such a window does not live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both checks have to come before limpar(), which would wipe what they look at. The text
        // of the last message is printed on failure to show what the screen complained about.
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QVERIFY(!Servicos::atual().encerramento.encerrada());
        Servicos::atual().limpar();
    }

    // The identity line, the caption and the first tab.
    void abertura()
    {
        Tela *t = abrir(lancamento(1, 8110));
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("DADOS DA RAZAO SOCIAL"));
        QCOMPARE(t->rotuloSelecao->text(), QStringLiteral("DETALHE - RAZAO SOCIAL"));
        // value_or(0) turns an unset PRC into a plain failed comparison. PSE is expected to be
        // unset, and falhaDaLeitura() shows what the log then records for it.
        QCOMPARE(t->PRC.value_or(0), 34650);
        QVERIFY(!t->PSE);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLENTRFORM, QStringLiteral("RAZAO SOCIAL-LANÇAMENTO"));
        QVERIFY(!t->CMBSEL->isVisible());
        QVERIFY(t->TABGERAL->isVisible());
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QCOMPARE(t->TABGERAL->tabText(0), QStringLiteral("Dados"));
        QCOMPARE(t->TABGERAL->tabText(1), QStringLiteral("Endereço"));
        QCOMPARE(t->TABGERAL->tabText(2), QStringLiteral("Outras Informaçoes"));
        // The contact buttons stay disabled and the contact grid has no rows, even for a client
        // whose record names a main contact.
        for (QPushButton *b : {t->BTCONTATO, t->BTTELEFONE, t->BTCOMUNICACAO})
            QVERIFY(!b->isEnabled());
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        // Made for the smallest office monitor.
        QVERIFY(t->frameGeometry().width() <= 1024 && t->frameGeometry().height() <= 768);
        teste::retratar(*t, QStringLiteral("razao_01_cliente"));
        // The outer tab must be on the address page and the inner one on delivery before the
        // second picture. Client 8110 has a delivery address of its own, so that inner tab is not
        // hidden.
        t->TABGERAL->setCurrentIndex(1);
        t->TABCADENDERECO->setCurrentIndex(1);
        teste::retratar(*t, QStringLiteral("razao_02_entrega"));
        // The exit is a picture without caption.
        QCOMPARE(t->BTSAIR->text(), QString());
        QVERIFY(!t->BTSAIR->icon().isNull());
        QVERIFY(t->BTSAIR->isVisible());
        // The pointer is still read after the click, so the exit may hide the window or post its
        // deletion but must not destroy it on the spot.
        t->BTSAIR->click();
        QVERIFY(!t->isVisible());
    }

    // Whose record each role shows and with which numbers (two companies of the group).
    void papeis_data()
    {
        // Each row opens with the same chosen party, supplier 8130, and varies only the role and
        // CE. The expected code therefore tells whether the role shows the chosen party (8130),
        // the company named by CE (8102) or the fallback company (8101).
        QTest::addColumn<QString>("papel");
        QTest::addColumn<std::optional<qint64>>("ce");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("numeros");
        using O = std::optional<qint64>;
        // On an outgoing note the recipient is the chosen party, so CE 8102 has no influence on
        // what is shown.
        QTest::newRow("destinatario saida")
            << "DESTINATARIO-NFe PROPRIO-SAIDA" << O(8102) << "8130" << "FORNECEDOR BETA LTDA" << true;
        // On an outgoing note the issuer is the own company, so CE 8102 wins over the chosen 8130.
        QTest::newRow("emitente saida") << "EMITENTE-NFe PROPRIO-SAIDA" << O(8102) << "8102" << "FILIAL NORTE" << true;
        // Without a CE the own company falls back to 8101.
        QTest::newRow("emitente saida sem CE")
            << "EMITENTE-NFe PROPRIO-SAIDA" << O() << "8101" << "GRUPO ALFA LTDA" << true;
        // A CE that leads to no company takes the same fallback as a missing one: 8199 ends at
        // 8101 and not at an empty screen.
        QTest::newRow("emitente saida CE sem empresa")
            << "EMITENTE-NFe PROPRIO-SAIDA" << O(8199) << "8101" << "GRUPO ALFA LTDA" << true;
        // Shows the party as the invoice roles do, but suppresses both document numbers.
        QTest::newRow("lancamento")
            << "RAZAO SOCIAL-LANÇAMENTO" << O(8102) << "8130" << "FORNECEDOR BETA LTDA" << false;
        // On an incoming note the sides swap: here the recipient is the own company, and in the
        // next row the issuer is the chosen party.
        QTest::newRow("destinatario entrada")
            << "DESTINATARIO-NFe PROPRIO-ENTRADA" << O(8102) << "8102" << "FILIAL NORTE" << true;
        QTest::newRow("emitente entrada")
            << "EMITENTE-NFe PROPRIO-ENTRADA" << O(8102) << "8130" << "FORNECEDOR BETA LTDA" << true;
        QTest::newRow("emitente terceiro")
            << "EMITENTE-NFe TERCEIRO-EMITENTE" << O(8102) << "8130" << "FORNECEDOR BETA LTDA" << true;
        QTest::newRow("destinatario terceiro")
            << "DESTINATARIO-NFe TERCEIRO-DESTINATARIO" << O(8102) << "8102" << "FILIAL NORTE" << true;
        // The fallback to 8101 holds for this role too, not just for the issuer of an outgoing
        // note.
        QTest::newRow("destinatario terceiro sem CE")
            << "DESTINATARIO-NFe TERCEIRO-DESTINATARIO" << O() << "8101" << "GRUPO ALFA LTDA" << true;
        // A title that merely resembles a role matches none: no party is read and no number shown,
        // although both a party and a CE were passed.
        QTest::newRow("titulo desconhecido") << "DETALHE NFe PROPRIO-SAIDA" << O(8102) << "" << "" << false;
    }
    void papeis()
    {
        QFETCH(QString, papel);
        QFETCH(std::optional<qint64>, ce);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(bool, numeros);
        aberturas::DetalheRazao d = parte(papel, 4, 8130);
        d.CE = ce;
        // Both numbers are passed in every row, so an empty label proves that the role holds them
        // back and not that the opener left them out.
        d.NR_FISCAL = QStringLiteral("5501");
        d.NR_DF = QStringLiteral("000123");
        Tela *t = abrir(d);
        QVERIFY(t);
        QCOMPARE(t->LBLCRS->text(), codigo);
        QCOMPARE(t->LBLRAZAO_SOCIAL->text(), nome);
        // The captions stay visible in every role; only the values beside them are switched off.
        QVERIFY(t->LBLMNR_FISCAL->isVisible() && t->LBLMNR_DF->isVisible());
        QCOMPARE(t->LBLNR_FISCAL->isVisible(), numeros);
        QCOMPARE(t->LBLNR_DF->isVisible(), numeros);
        // A suppressed number is also left out of the label's text, so it is not merely hidden.
        QCOMPARE(t->LBLNR_FISCAL->text(), numeros ? QStringLiteral("5501") : QString());
        QCOMPARE(t->LBLNR_DF->text(), numeros ? QStringLiteral("000123") : QString());
        if (codigo.isEmpty()) {
            // Nothing read: the status panel keeps its design.
            QCOMPARE(cores(*t), QStringList(8, QStringLiteral("-")));
            QVERIFY(t->LBLSTATUSARVENTIS->text().isEmpty());
        }
    }

    // The record on the "Dados" tab, one row per type.
    void dados_data()
    {
        // The type picks which registry is read and the code picks the row in it. Expected entries
        // name a widget and its text, and an entry ending in "=" demands an empty text.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QStringList>("esperados"); // objectName=text
        QTest::newRow("1 cliente") << 1 << qint64(8110)
                                   << QStringList{"LBLCRS=8110", "LBLIDcRS=3", "LBLCADASTRO=MATRIZ",
                                                  "LBLTIPO_RS=CLIENTE", "LBLRAZAO_SOCIAL=CLIENTE FISCAL SA",
                                                  "LBLFANTASIA=FISCAL", "LBLETIQUETA=ETIQUETA 8110", "LBLCMZ=8110",
                                                  "LBLEMAIL=fiscal@cliente.com.br", "LBLCONTATOPRINCIPAL=ANA LIMA",
                                                  "LblDtCadastro=10/01/2024", "LblDtAtualizacao=20/02/2024",
                                                  "MSKNIVER=05/03/1990", "LBLTELEFONE=", "LBLESPECIE=",
                                                  "LBLCODCONDOMINIO=0", "LBLCRS_PRI=", "LBLRAZAOPRINCIPAL="};
        // A subclient also shows its main client: 8111 points to 8110, whose name is read along
        // with it. The missing birthday appears as the bare mask, not as an empty text.
        QTest::newRow("2 subcliente")
            << 2 << qint64(8111)
            << QStringList{"LBLTIPO_RS=SUBCLIENTE", "LBLCRS_PRI=8110", "LBLRAZAOPRINCIPAL=CLIENTE FISCAL SA",
                           "LBLCMZ=8111", "LBLCADASTRO=UNICO", "MSKNIVER=__/__/____"};
        // An employee has no CMZ to show, and the birthday box stays at its bare mask.
        QTest::newRow("3 funcionario")
            << 3 << qint64(8120)
            << QStringList{"LBLTIPO_RS=FUNCIONARIO", "LBLCMZ=", "MSKNIVER=__/__/____",
                           "LBLRAZAO_SOCIAL=ANA FUNCIONARIA"};
        QTest::newRow("4 fornecedor") << 4 << qint64(8130)
                                      << QStringList{"LBLTIPO_RS=FORNECEDOR", "LBLCMZ=8130", "LBLFANTASIA=BETA"};
        QTest::newRow("6 transportadora") << 6 << qint64(8140)
                                          << QStringList{"LBLTIPO_RS=TRANSPORTADORA", "LBLCMZ=8140"};
        // Branch and head office share type 10; the text in LBLCADASTRO tells 8102 (FILIAL) from
        // 8101 (MATRIZ).
        QTest::newRow("10 filial") << 10 << qint64(8102)
                                   << QStringList{"LBLCADASTRO=FILIAL", "LBLRAZAO_SOCIAL=FILIAL NORTE", "LBLCMZ=",
                                                  "LBLTIPO_RS=EMPRESA"};
        QTest::newRow("10 matriz") << 10 << qint64(8101)
                                   << QStringList{"LBLCADASTRO=MATRIZ", "LBLRAZAO_SOCIAL=GRUPO ALFA LTDA", "LBLCMZ="};
        QTest::newRow("11 contabilidade") << 11 << qint64(8150)
                                          << QStringList{"LBLTIPO_RS=CONTABILIDADE", "LBLCMZ=", "TXTIE="};
        QTest::newRow("18 cartorio") << 18 << qint64(8160)
                                     << QStringList{"LBLTIPO_RS=CARTORIO", "LBLRAZAO_SOCIAL=CARTORIO EPSILON",
                                                    "TXTIE=777", "MSKCNPJ=77.888.999/0001-00"};
        QTest::newRow("26 prestador") << 26 << qint64(8170)
                                      << QStringList{"LBLTIPO_RS=P.SERVIÇO", "LBLRAZAO_SOCIAL=SERVICOS ZETA LTDA"};
        QTest::newRow("46 industria") << 46 << qint64(8180)
                                      << QStringList{"LBLTIPO_RS=INDUSTRIA", "LBLRAZAO_SOCIAL=INDUSTRIA ETA LTDA"};
        // Code 8101 exists as a company, yet type 50 leads to no registry, so only the code passed
        // in is shown. The code alone never finds a record.
        QTest::newRow("tipo fora do mapa") << 50 << qint64(8101)
                                           << QStringList{"LBLCRS=8101", "LBLRAZAO_SOCIAL=", "LBLTIPO_RS="};
        QTest::newRow("tipo 100") << 100 << qint64(8101) << QStringList{"LBLRAZAO_SOCIAL=", "LBLTIPO_RS="};
        // The code comes from the opener and is shown even when its row does not count as found;
        // everything read from the row stays empty.
        QTest::newRow("linha excluida") << 1 << qint64(8113)
                                        << QStringList{"LBLCRS=8113", "LBLRAZAO_SOCIAL=", "LBLCEP="};
    }
    void dados()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, codigo);
        QFETCH(QStringList, esperados);
        Tela *t = abrir(lancamento(tipo, codigo));
        QVERIFY(t);
        for (const QString &e : esperados) {
            // Takes the part before the first "=", which is the widget's object name.
            const QString nome = e.section(u'=', 0, 0);
            const QWidget *w = t->findChild<QWidget *>(nome);
            QVERIFY2(w, qPrintable(nome));
            // Masked boxes are read through the QLineEdit cast. A widget of any other kind leaves
            // the text empty, so it would pass an entry that expects nothing; add a cast here
            // before listing such a widget.
            QString texto;
            if (auto *l = qobject_cast<const QLabel *>(w))
                texto = l->text();
            else if (auto *c = qobject_cast<const QLineEdit *>(w))
                texto = c->text();
            // Name and text are joined again so that a failure message says which field differs.
            QCOMPARE(nome + u'=' + texto, e);
        }
    }

    // No party chosen on the posting screen: an empty viewer, nothing read.
    void semParte()
    {
        // Only the role is set, so type and code stay at the struct's defaults, which the viewer
        // must take as no party.
        aberturas::DetalheRazao d;
        d.papel = QStringLiteral("RAZAO SOCIAL-LANÇAMENTO");
        Tela *t = abrir(d);
        QVERIFY(t);
        QVERIFY(t->LBLCRS->text().isEmpty());
        QVERIFY(t->LBLMNR_FISCAL->isVisible() && !t->LBLNR_FISCAL->isVisible());
        QCOMPARE(cores(*t), QStringList(8, QStringLiteral("-")));
        QVERIFY(!t->CHKEND_ENTREGAIGUAL->isChecked() && !t->CHKEND_FATIGUAL->isChecked());
    }

    // Person and company layouts, the state-registration indicator and the documents.
    void documentos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QStringList>("esperados"); // objectName=text, objectName:visible|hidden|checked
        // Class person: captions turn to CPF and R.G., the company boxes and both registration
        // options disappear, and a CPF that is not there shows the bare mask.
        QTest::newRow("pessoa cliente")
            << 1 << qint64(8112)
            << QStringList{"CMBCLASSE=PESSOA FISICA", "LBLMCPFCNPJ=CPF:", "LBLMRGIE=R.G.:", "MSKCPF=___.___.___-__",
                           "TXTRG=12.345.678-9", "MSKCNPJ:hidden", "TXTIE:hidden", "MSKCPF:visible", "TXTRG:visible",
                           "OPTISENTO:hidden", "OPTIE:hidden", "CMBINDICADORIE=1-CONTRIBUINTE DO ICMS",
                           "LBLCODIDIE=1", "LBLCODCONDOMINIO=7"};
        // This CPF appears as bare digits, without the dots and dash of the mask: the box shows
        // the text as it is and does not reformat it.
        QTest::newRow("pessoa funcionario")
            << 3 << qint64(8120)
            << QStringList{"CMBCLASSE=PESSOA FISICA", "CMBINDICADORIE=2-CONTRIBUINTE ISENTO DO ICMS", "LBLCODIDIE=2",
                           "MSKCPF=98765432100", "TXTRG=98.765.432-1", "LBLMCPFCNPJ:visible"};
        // The text ISENTO in the state registration is what ticks OPTISENTO; the next row has a
        // number there and ticks OPTIE instead.
        QTest::newRow("empresa isenta")
            << 1 << qint64(8110)
            << QStringList{"CMBCLASSE=PESSOA JURIDICA", "LBLMCPFCNPJ=CNPJ:", "LBLMRGIE=I.ESTADUAL:",
                           "MSKCNPJ=11.222.333/0001-81", "TXTIE=ISENTO", "OPTISENTO:checked", "OPTISENTO:visible",
                           "MSKCPF:hidden", "TXTRG:hidden", "CMBINDICADORIE=2-CONTRIBUINTE ISENTO DO ICMS",
                           "LBLCODIDIE=2"};
        QTest::newRow("empresa com inscricao")
            << 4 << qint64(8130)
            << QStringList{"TXTIE=244.118.902.110", "OPTIE:checked",
                           "CMBINDICADORIE=9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "LBLCODIDIE=9"};
        // A missing CNPJ shows the bare mask, and a subclient's indicator code stays empty.
        QTest::newRow("cnpj vazio") << 2 << qint64(8111)
                                    << QStringList{"MSKCNPJ=__.___.___/____-__", "TXTIE=123.456", "LBLCODIDIE="};
        // A value that does not fit the mask is still shown in full, neither cut nor dropped.
        QTest::newRow("cnpj fora da mascara") << 6 << qint64(8140)
                                              << QStringList{"MSKCNPJ=1234567", "CMBINDICADORIE=", "LBLCODIDIE="};
        // Without a class neither layout applies, so captions and document boxes of both kinds are
        // hidden.
        QTest::newRow("sem classe")
            << 1 << qint64(8114)
            << QStringList{"LBLMCPFCNPJ:hidden", "LBLMRGIE:hidden", "MSKCNPJ:hidden", "TXTIE:hidden", "MSKCPF:hidden",
                           "TXTRG:hidden", "CMBCLASSE=", "CMBINDICADORIE=", "LBLCODIDIE="};
        // A class that is neither person nor company shows both documents under a joint caption.
        // Its indicator code 3 matches no entry of the combo box, so the code is shown while the
        // visible combo stays blank.
        QTest::newRow("outra classe")
            << 1 << qint64(8115)
            << QStringList{"LBLMCPFCNPJ=CNPJ/CPF:", "LBLMCPFCNPJ:visible", "MSKCNPJ:visible", "MSKCPF:visible",
                           "CMBCLASSE=", "MSKCPF=111.222.333-96", "MSKCNPJ=__.___.___/____-__", "TXTRG=RG 8115",
                           "LBLCODIDIE=3", "CMBINDICADORIE=", "CMBINDICADORIE:visible", "OPTISENTO:hidden"};
    }
    void documentos()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, codigo);
        QFETCH(QStringList, esperados);
        Tela *t = abrir(lancamento(tipo, codigo));
        QVERIFY(t);
        for (const QString &e : esperados) {
            // An entry is a state only if it has a colon and no equals sign. "MSKCPF:visible" is a
            // state, while "LBLMCPFCNPJ=CPF:" contains both signs and is compared as text below.
            if (e.contains(u':') && !e.contains(u'=')) {
                const QString nome = e.section(u':', 0, 0), estado = e.section(u':', 1);
                const QWidget *w = t->findChild<QWidget *>(nome);
                QVERIFY2(w, qPrintable(nome));
                // "checked" may be used for radio buttons only, since the cast result is used
                // without a test. For the other states isVisible() also needs every parent to be
                // shown, so the widgets listed must be visible as the viewer opens, with no tab
                // change.
                if (estado == u"checked")
                    QVERIFY2(qobject_cast<const QRadioButton *>(w)->isChecked(), qPrintable(e));
                else
                    QVERIFY2(w->isVisible() == (estado == u"visible"), qPrintable(e));
                continue;
            }
            const QString nome = e.section(u'=', 0, 0);
            const QWidget *w = t->findChild<QWidget *>(nome);
            QVERIFY2(w, qPrintable(nome));
            // Besides labels and edits, combo boxes are read here by their current entry, and a
            // combo with nothing chosen gives an empty text.
            QString texto;
            if (auto *l = qobject_cast<const QLabel *>(w))
                texto = l->text();
            else if (auto *c = qobject_cast<const QLineEdit *>(w))
                texto = c->text();
            else if (auto *c = qobject_cast<const QComboBox *>(w))
                texto = c->currentText();
            QCOMPARE(nome + u'=' + texto, e);
        }
    }

    // The main address through the postal-code chain.
    void enderecoPrincipal()
    {
        // The party's row holds only the postal id 8101; street, district, region, city, state and
        // country follow from it. Number, complement kind and complement text belong to the party
        // itself.
        Tela *t = abrir(lancamento(1, 8110));
        QCOMPARE(t->PRINCIPAL.CEP->text(), QStringLiteral("01310-100"));
        QCOMPARE(t->PRINCIPAL.IDcep->text(), QStringLiteral("8101"));
        QCOMPARE(t->PRINCIPAL.CLG->text(), QStringLiteral("1"));
        QCOMPARE(t->PRINCIPAL.ENDERECO->text(), QStringLiteral("AVENIDA PAULISTA"));
        QCOMPARE(t->PRINCIPAL.NUMERO->text(), QStringLiteral("100"));
        QCOMPARE(t->PRINCIPAL.CCE->text(), QStringLiteral("1"));
        // The kind is kept as a code and shown by name: 1 is SALA here, and 2 is ANDAR in
        // cepAusente().
        QCOMPARE(t->PRINCIPAL.NOME_CCE->currentText(), QStringLiteral("SALA"));
        QCOMPARE(t->PRINCIPAL.COMPLEMENTO->text(), QStringLiteral("CONJ 5"));
        QCOMPARE(t->PRINCIPAL.cBAIRRO->text(), QStringLiteral("8101"));
        QCOMPARE(t->PRINCIPAL.BAIRRO->text(), QStringLiteral("BELA VISTA"));
        QCOMPARE(t->PRINCIPAL.REGIAO->text(), QStringLiteral("REGIAO CENTRAL"));
        QCOMPARE(t->PRINCIPAL.CMUN->text(), QStringLiteral("3550308"));
        QCOMPARE(t->PRINCIPAL.CIDADE->text(), QStringLiteral("SAO PAULO"));
        QCOMPARE(t->PRINCIPAL.CUF->text(), QStringLiteral("35"));
        QCOMPARE(t->PRINCIPAL.UF->text(), QStringLiteral("SP"));
        QCOMPARE(t->PRINCIPAL.CPAIS->text(), QStringLiteral("1058"));
        QCOMPARE(t->PRINCIPAL.PAIS->text(), QStringLiteral("BRASIL"));
        // Main, delivery and billing addresses have the same set of members, so each frame needs
        // object names of its own. The plain names belong to the main address, and that is what a
        // lookup such as "LBLCEP" in dados() finds.
        QCOMPARE(t->PRINCIPAL.quadro->objectName(), QStringLiteral("FRAENDERECO_PRINCIPAL"));
        QCOMPARE(t->PRINCIPAL.CEP->objectName(), QStringLiteral("LBLCEP"));
    }

    // A postal code without its row leaves the chain empty; the complement kind is
    // the party's own. A row without a street kind leaves the street empty.
    void cepAusente()
    {
        Tela *t = abrir(lancamento(1, 8114));
        for (QLabel *l : {t->PRINCIPAL.CEP, t->PRINCIPAL.IDcep, t->PRINCIPAL.CLG, t->PRINCIPAL.ENDERECO,
                          t->PRINCIPAL.BAIRRO, t->PRINCIPAL.REGIAO, t->PRINCIPAL.CIDADE, t->PRINCIPAL.CMUN,
                          t->PRINCIPAL.UF, t->PRINCIPAL.ESTADO, t->PRINCIPAL.PAIS})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        // These four fields do not pass through the postal chain, so they survive when the chain
        // is empty.
        QCOMPARE(t->PRINCIPAL.NUMERO->text(), QStringLiteral("12"));
        QCOMPARE(t->PRINCIPAL.CCE->text(), QStringLiteral("2"));
        QCOMPARE(t->PRINCIPAL.NOME_CCE->currentText(), QStringLiteral("ANDAR"));
        QCOMPARE(t->PRINCIPAL.COMPLEMENTO->text(), QStringLiteral("FUNDOS"));
        // Opened while the first window is still there; abrir() returns the newest one. Only the
        // street is lost in this case, and the rest of the chain, such as the city, still arrives.
        Tela *s = abrir(lancamento(1, 8115));
        QCOMPARE(s->PRINCIPAL.CEP->text(), QStringLiteral("13015-200"));
        QVERIFY(s->PRINCIPAL.ENDERECO->text().isEmpty());
        QCOMPARE(s->PRINCIPAL.CIDADE->text(), QStringLiteral("CAMPINAS"));
    }

    // A client with a delivery address of its own: the delivery frame from its own
    // postal chain; its billing address is the main one.
    void entregaPropria()
    {
        Tela *t = abrir(lancamento(1, 8110));
        // The flag says whether the address equals the main one. N leaves the delivery box
        // unticked and its tab visible; S ticks the billing box and hides its tab, as the checks
        // further down confirm.
        QCOMPARE(t->LBLCADASTROENTREGA, QStringLiteral("N"));
        QCOMPARE(t->LBLCADASTROFATURA, QStringLiteral("S"));
        QCOMPARE(t->ENTREGA.quadro->objectName(), QStringLiteral("FRAENDERECO_PRINCIPAL_ENTREGA"));
        QCOMPARE(t->ENTREGA.CEP->objectName(), QStringLiteral("LBLCEP_ENTREGARETIRA"));
        QCOMPARE(t->ENTREGA.CEP->text(), QStringLiteral("13015-100"));
        // The delivery address has its own postal id, 8102 against 8101 for the main address, so a
        // mix-up of the two chains would show here.
        QCOMPARE(t->ENTREGA.IDcep->text(), QStringLiteral("8102"));
        QCOMPARE(t->ENTREGA.ENDERECO->text(), QStringLiteral("RUA BARAO DE JAGUARA"));
        QCOMPARE(t->ENTREGA.CMUN->text(), QStringLiteral("3509502"));
        QCOMPARE(t->ENTREGA.CIDADE->text(), QStringLiteral("CAMPINAS"));
        QCOMPARE(t->ENTREGA.BAIRRO->text(), QStringLiteral("CAMBUI"));
        QVERIFY(t->ENTREGA.cREGIAO->text().isEmpty());
        QCOMPARE(t->ENTREGA.NUMERO->text(), QStringLiteral("900"));
        QCOMPARE(t->ENTREGA.CCE->text(), QStringLiteral("2"));
        QCOMPARE(t->ENTREGA.NOME_CCE->currentText(), QStringLiteral("ANDAR"));
        QCOMPARE(t->ENTREGA.COMPLEMENTO->text(), QStringLiteral("DOCA 3"));
        QCOMPARE(t->ENTREGA.CNPJ->text(), QStringLiteral("11.222.333/0002-62"));
        QCOMPARE(t->ENTREGA.IE->text(), QStringLiteral("ISENTO"));
        QVERIFY(t->ENTREGA.ISENTO->isChecked());
        QCOMPARE(t->LBLCODCONDOMINIO->text(), QStringLiteral("0"));
        // The billing frame is filled by nothing.
        QVERIFY(t->FATURA.CEP->text().isEmpty() && t->FATURA.CMUN->text().isEmpty());
        QCOMPARE(t->FATURA.CEP->objectName(), QStringLiteral("LBLCEP_FATCOBR"));
        QVERIFY(!t->CHKEND_ENTREGAIGUAL->isChecked());
        QVERIFY(t->CHKEND_FATIGUAL->isChecked());
        QVERIFY(t->TABCADENDERECO->isTabVisible(0));
        QVERIFY(t->TABCADENDERECO->isTabVisible(1));
        QVERIFY(!t->TABCADENDERECO->isTabVisible(2));
        t->TABGERAL->setCurrentIndex(1);
        // isVisibleTo() asks whether the box would be seen if the frame were, so the inner tab
        // need not be on delivery for this check.
        QVERIFY(t->ENTREGA.COMPLEMENTO->isVisibleTo(t->ENTREGA.quadro));
    }

    // A company whose delivery differs but keeps no delivery address: the frame
    // shows what an absent address shows.
    void entregaAusente()
    {
        Tela *t = abrir(lancamento(10, 8102));
        QCOMPARE(t->LBLCADASTROENTREGA, QStringLiteral("N"));
        QCOMPARE(t->LBLCADASTROFATURA, QStringLiteral("N"));
        // An absent delivery address gives the city code as "0". That differs from
        // fornecedorSemEntrega(), where the delivery frame is not filled at all and the same label
        // is empty.
        QCOMPARE(t->ENTREGA.CMUN->text(), QStringLiteral("0"));
        QVERIFY(t->ENTREGA.CEP->text().isEmpty() && t->ENTREGA.IDcep->text().isEmpty());
        QCOMPARE(t->ENTREGA.CNPJ->text(), QStringLiteral("__.___.___/____-__"));
        // With neither a complement text nor a kind that calls for one, the box is hidden inside
        // its frame.
        QVERIFY(!t->ENTREGA.COMPLEMENTO->isVisibleTo(t->ENTREGA.quadro));
        QVERIFY(!t->CHKEND_ENTREGAIGUAL->isChecked() && !t->CHKEND_FATIGUAL->isChecked());
    }

    // The delivery complement box by the kind's name, as the registries keep it:
    // only "S/COMPLEMENTO" hides it; a room ("SALA") shows it, and a stored
    // complement shows it whatever the kind.
    void complementoEntrega_data()
    {
        // Kind and text are varied together: SALA without text is shown, S/COMPLEMENTO without
        // text is hidden, and S/COMPLEMENTO with the text LOJA 2 is shown again.
        QTest::addColumn<qint64>("cliente");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("sala sem texto") << qint64(8116) << "SALA" << true;
        QTest::newRow("sem complemento") << qint64(8117) << "S/COMPLEMENTO" << false;
        QTest::newRow("sem complemento com texto") << qint64(8118) << "S/COMPLEMENTO" << true;
        // Uses the fixture's client 8110, whose complement is DOCA 3; the other three clients are
        // inserted by the test.
        QTest::newRow("andar com texto") << qint64(8110) << "ANDAR" << true;
    }
    void complementoEntrega()
    {
        QFETCH(qint64, cliente);
        QFETCH(QString, tipo);
        QFETCH(bool, visivel);
        // Runs again for every data row, so IGNORE is needed to pass over clients an earlier row
        // has already inserted. The three clients stay in the database afterwards. CE_E is N for
        // each, since otherwise the viewer would treat the delivery address as equal to the main
        // one.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CE_E, CE_F, IDcep, "
            "SIT_REG) VALUES (8116, 'CLIENTE SALA LTDA', 1, 1, 8116, 'J', 'N', 'N', 8101, 'E'),"
            "(8117, 'CLIENTE SEM COMPLEMENTO LTDA', 1, 1, 8117, 'J', 'N', 'N', 8101, 'E'),"
            "(8118, 'CLIENTE COMPLEMENTO ANTIGO LTDA', 1, 1, 8118, 'J', 'N', 'N', 8101, 'E');"
            "INSERT IGNORE INTO SIS_RS_CLIENTE_ENTREGA (CRS, IDcep, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
            "(8116, 8102, '5', NULL, 1, 'E'), (8117, 8102, '6', NULL, 3, 'E'), (8118, 8102, '7', 'LOJA 2', 3, 'E');"));
        Tela *t = abrir(lancamento(1, cliente));
        // Confirms that the kind code led to the expected name first, so that a wrong lookup is
        // not mistaken for a wrong visibility rule.
        QCOMPARE(t->ENTREGA.NOME_CCE->currentText(), tipo);
        t->TABGERAL->setCurrentIndex(1);
        t->TABCADENDERECO->setCurrentIndex(1);
        QCOMPARE(t->ENTREGA.COMPLEMENTO->isVisibleTo(t->ENTREGA.quadro), visivel);
    }

    // A client's row that names no party type of its own: the type shown is none,
    // and no gate of a type opens: no head office, indicator, condominium, birthday,
    // delivery or billing flag is read from it, and no box is ticked.
    void registroSemTipo()
    {
        // Only IDtRS is NULL; CMZ, the indicator, the condominium, the birthday and both address
        // flags all hold values. An empty field on the screen therefore proves that it was held
        // back and not that the row had nothing to show.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, "
                           "indIEDest, COND, DT_NIVER, CE_E, CE_F, SPS, SIT_REG) VALUES (8119, 'CLIENTE SEM TIPO LTDA', "
                           "NULL, 1, 8119, 'J', '11.222.333/0001-81', '123', 1, 5, '1990-03-05', 'S', 'S', 824, 'E');"));
        // A failed check returns from the test at once, so the row is removed by a guard and not
        // by a last statement. The plain INSERT above would clash with a row left behind.
        const auto fim = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                      QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 8119;"));
        });
        // The opener's type 1 still selects the client registry. The type shown and the gated
        // fields depend on the type stored in the row, which is a separate value.
        Tela *t = abrir(lancamento(1, 8119));
        QVERIFY(t);
        QCOMPARE(t->LBLRAZAO_SOCIAL->text(), QStringLiteral("CLIENTE SEM TIPO LTDA"));
        QVERIFY(t->LBLIDtRS.isEmpty());
        QVERIFY(t->LBLTIPO_RS->text().isEmpty());
        QVERIFY(t->LBLCMZ->text().isEmpty());
        QVERIFY(t->LBLCODIDIE->text().isEmpty());
        QVERIFY(t->LBLCODCONDOMINIO->text().isEmpty());
        QVERIFY(t->MSKNIVER->vazia());
        // The row says S for both flags, which would tick both boxes for a client with a type.
        QVERIFY(t->LBLCADASTROENTREGA.isEmpty() && t->LBLCADASTROFATURA.isEmpty());
        QVERIFY(!t->CHKEND_ENTREGAIGUAL->isChecked() && !t->CHKEND_FATIGUAL->isChecked());
        // What no type gates is shown all the same.
        QCOMPARE(t->TXTIE->text(), QStringLiteral("123"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
    }

    // A supplier's record carries no delivery flag.
    void fornecedorSemEntrega()
    {
        Tela *t = abrir(lancamento(4, 8130));
        QVERIFY(t->LBLCADASTROENTREGA.isEmpty());
        QCOMPARE(t->LBLCADASTROFATURA, QStringLiteral("N"));
        // Empty and not "0": with no delivery flag the frame is never filled, not even with the
        // values of an absent address.
        QVERIFY(t->ENTREGA.CMUN->text().isEmpty());
        QVERIFY(!t->CHKEND_ENTREGAIGUAL->isChecked() && !t->CHKEND_FATIGUAL->isChecked());
        // A tab is hidden only by its ticked box, and neither box is ticked here.
        for (int i = 0; i < 3; ++i)
            QVERIFY(t->TABCADENDERECO->isTabVisible(i));
    }

    // Both addresses the main one: both boxes ticked, their tabs hidden; the user
    // clears a box and sees the tab again, and nothing on the screen changes.
    void enderecosIguais()
    {
        Tela *t = abrir(lancamento(10, 8101));
        // Both boxes are set by the record that was read; the two address tabs follow them.
        QVERIFY(t->CHKEND_ENTREGAIGUAL->isChecked() && t->CHKEND_FATIGUAL->isChecked());
        QVERIFY(t->TABCADENDERECO->isTabVisible(0));
        QVERIFY(!t->TABCADENDERECO->isTabVisible(1) && !t->TABCADENDERECO->isTabVisible(2));
        const QString nome = t->LBLRAZAO_SOCIAL->text();
        t->TABGERAL->setCurrentIndex(1);
        // click() goes through the same signals as a user's click, so this covers the link between
        // box and tab. Each box governs its own tab: clearing delivery leaves the billing tab
        // hidden.
        t->CHKEND_ENTREGAIGUAL->click();
        QVERIFY(!t->CHKEND_ENTREGAIGUAL->isChecked());
        QVERIFY(t->TABCADENDERECO->isTabVisible(1));
        QVERIFY(!t->TABCADENDERECO->isTabVisible(2));
        t->CHKEND_FATIGUAL->click();
        QVERIFY(t->TABCADENDERECO->isTabVisible(2));
        // Ticking the box again hides the tab, so the link works in both directions.
        t->CHKEND_FATIGUAL->click();
        QVERIFY(!t->TABCADENDERECO->isTabVisible(2));
        QCOMPARE(t->LBLRAZAO_SOCIAL->text(), nome);
        // A person client gives the same result as the company, so the rule is not tied to one
        // registry.
        Tela *p = abrir(lancamento(1, 8112));
        QVERIFY(p->CHKEND_ENTREGAIGUAL->isChecked() && p->CHKEND_FATIGUAL->isChecked());
    }

    // Two openings in a row: the second shows only its own party.
    void duasAberturas()
    {
        Tela *primeira = abrir(lancamento(1, 8110));
        QCOMPARE(primeira->ENTREGA.NUMERO->text(), QStringLiteral("900"));
        primeira->BTSAIR->click();
        // The second party is chosen because a supplier fills none of the delivery, condominium or
        // birthday fields. Anything left over from 8110, such as the number 900 or the condominium
        // 0, would show up in them.
        aberturas::DetalheRazao d = parte(QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE"), 4, 8130);
        d.NR_FISCAL = QStringLiteral("77");
        Tela *segunda = abrir(d);
        // Each opening must create a window of its own and not reuse the one just closed.
        QVERIFY(segunda != primeira);
        QCOMPARE(segunda->LBLRAZAO_SOCIAL->text(), QStringLiteral("FORNECEDOR BETA LTDA"));
        QVERIFY(segunda->ENTREGA.NUMERO->text().isEmpty());
        QVERIFY(segunda->LBLCODCONDOMINIO->text().isEmpty());
        QVERIFY(segunda->MSKNIVER->vazia());
        QCOMPARE(segunda->LBLNR_FISCAL->text(), QStringLiteral("77"));
    }

    // The status panel: its text, eight boxes and word, by the registration status.
    void status_data()
    {
        // The letters are those of cores(), one for each of the eight boxes from first to last.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("letras");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("824 ativo") << 1 << qint64(8110) << "AAAAAAAA" << "CADASTRO ATIVO" << "CADASTRO ATIVO";
        // The two spaces in the text are deliberate: the comparison is exact, and both the status
        // text and the word must carry them.
        QTest::newRow("820 novo") << 1 << qint64(8112) << "ALEEEEEE" << "CADASTRO  NOVO" << "CADASTRO  NOVO";
        // A status can have a text and still no word; all eight boxes are then red.
        QTest::newRow("fornecedor 835") << 4 << qint64(8130) << "EEEEEEEE" << "CADASTRO COMPRA" << "";
        QTest::newRow("sem status") << 3 << qint64(8120) << "EEEEEEEE" << "" << "";
        // The row is not found, yet the panel is painted red, because a party was asked for. In
        // semParte() no party is asked for and the boxes keep their pink.
        QTest::newRow("sem parte") << 1 << qint64(8113) << "EEEEEEEE" << "" << "";
    }
    void status()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, codigo);
        QFETCH(QString, letras);
        QFETCH(QString, status);
        QFETCH(QString, palavra);
        Tela *t = abrir(lancamento(tipo, codigo));
        QCOMPARE(cores(*t).join(QString()), letras);
        QCOMPARE(t->LBLSTATUSARVENTIS->text(), status);
        QCOMPARE(t->LBLSTATUSPARADO->text(), palavra);
        QCOMPARE(t->LBLSTATUSPARADO->font().pointSizeF(), 9.75);
        QVERIFY(t->LBLSTATUSPARADO->font().bold());
        // An empty status leaves the label at 9.75 points; any status short enough gets 10.
        QCOMPARE(t->LBLSTATUSARVENTIS->font().pointSizeF(), status.isEmpty() ? 9.75 : 10.0);
        QCOMPARE(fundo(t->LBLSTATUSARVENTIS), QColor(255, 255, 0));
        QCOMPARE(fundo(t->LBLSTATUSPARADO), QColor(255, 128, 0));
        // Ties the order of luzes to the names on the form: the eighth box is the one with this
        // name.
        QCOMPARE(t->findChild<QLabel *>(QStringLiteral("LBLMS_RELACIONAMENTO")), t->luzes[7]);
    }

    // A read that fails is a failure of MOSTRAR_DADOS under the viewer's tag: it is
    // recorded and the program ends, and the screen runs nothing more.
    void falhaDaLeitura()
    {
        // The log is emptied first so that the single row expected below can only come from this
        // failure.
        teste::limparRegistroErros();
        // With the table renamed, the read for type 18 fails in the database itself. Type 18 is
        // used by no other test that opens the viewer after this one.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                 QStringLiteral("RENAME TABLE SIS_RS_CARTORIO TO tst_cartorio_fora"));
        Tela *t = abrir(lancamento(18, 8160));
        // The table gets its name back before the first check, since a failed check would leave
        // the test here and the table missing for good.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                 QStringLiteral("RENAME TABLE tst_cartorio_fora TO SIS_RS_CARTORIO"));
        // The double only records the request to end the program, so the test can go on and look
        // at the log.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), QStringLiteral("T-0346-00012"));
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("MOSTRAR_DADOS"));
        QCOMPARE(r[0].texto(u"PRC"), QStringLiteral("34650"));
        QCOMPARE(r[0].texto(u"PSE"), QStringLiteral("1")); // the logger's own for a screen without a step
        // The panel still has its design colours, so the painting that follows a read was not
        // reached.
        QCOMPARE(cores(*t), QStringList(8, QStringLiteral("-")));
        // Has to be done here: cleanup() fails any test that still has the program marked as
        // ended.
        Servicos::atual().limpar();
        teste::limparRegistroErros();
    }

    // Long texts in smaller type: the status text from 55 characters, the word from 16.
    void tamanhos_data()
    {
        // The rows sit on either side of the limit for the status text: 54 characters keep 10
        // points and 55 drop to 8. The third row has a short status text and a long word, so the
        // two sizes are shown to change independently.
        QTest::addColumn<int>("sps");
        QTest::addColumn<int>("caracteres");
        QTest::addColumn<qreal>("pontosStatus");
        QTest::addColumn<qreal>("pontosPalavra");
        QTest::newRow("54") << 825 << 54 << 10.0 << 9.75;
        QTest::newRow("55") << 826 << 55 << 8.0 << 9.75;
        // The word follows the status code and not the status text: the text is replaced by ten X,
        // and the word still has its 19 characters and the smaller type.
        QTest::newRow("palavra de 19") << 823 << 10 << 10.0 << 8.0;
    }
    void tamanhos()
    {
        QFETCH(int, sps);
        QFETCH(int, caracteres);
        QFETCH(qreal, pontosStatus);
        QFETCH(qreal, pontosPalavra);
        const QString texto = QString(caracteres, u'X');
        // Overwrites the status text and moves client 8115 to that status, and neither is put
        // back. This is harmless only while the tests that read 8115 are declared earlier. Passing
        // both values in one arg() call fills %1 and both uses of %2 in a single pass.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE ztr_status SET STATUS = '%1' WHERE SPS = %2;"
                           "UPDATE SIS_RS_CLIENTE SET SPS = %2 WHERE CRS = 8115;")
                .arg(texto, QString::number(sps)));
        Tela *t = abrir(lancamento(1, 8115));
        // The long text must arrive whole: a larger text is met by smaller type and not by cutting
        // it.
        QCOMPARE(t->LBLSTATUSARVENTIS->text(), texto);
        QCOMPARE(t->LBLSTATUSARVENTIS->font().pointSizeF(), pontosStatus);
        QCOMPARE(t->LBLSTATUSPARADO->font().pointSizeF(), pontosPalavra);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included at the end of
// that same file for its slots to be linked in.
ARV_TEST_MAIN(tst_FiscalSubfrmDetalheRazao)
#include "tst_fiscal_subfrmdetalhe_razao.moc"
