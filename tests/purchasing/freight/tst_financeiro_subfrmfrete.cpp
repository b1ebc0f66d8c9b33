/*
 * Drives the freight sub-form through its widgets and checks what it reads from, and writes to,
 * the document screen that opened it. DocumentoTeste plays that screen: preencher() seeds its
 * fields, the form is opened on it, and writes and visibility changes land in passos in the order
 * they arrive. A test opens the form through abrir() or abrirCom(), which leave it owned by
 * aberta_, then picks, types and clicks as a user would and compares widgets, messages and passos.
 * Carriers and payment rows are inserted once for the whole run, so a test that alters the
 * database must put it back. The service doubles are shared too and are cleared before each run of
 * a test.
 */
#include "purchasing/freight/financeiro_subfrmfrete.h"

#include "core/ui/caixa_mascara.h"
#include "finance/openers/frete.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <array>
#include <memory>

using namespace arv;
using namespace arv::compras;
using arv::teste::escolher;
using teste::Servicos;
using namespace Qt::StringLiterals;

namespace {

// A document screen as the sub-form sees it: named fields with their values and
// visibility, and the writes in the order they came.
class DocumentoTeste final : public DocumentoFrete {
public:
    // Must be set before abrir(), since the title decides which fields are copied when the form
    // opens and which are written on confirming.
    QString titulo;
    QMap<QString, QString> campos;
    // Values and visibility share one list because their relative order is part of the check: the
    // "PRENOTA" row expects "-LBLcTP" well before "LBLvTotSEGURO=2,00".
    QStringList passos; // "CAMPO=valor", "+CAMPO" shown, "-CAMPO" hidden

    QString tituloFrete() const override { return titulo; }
    // An absent field reads as an empty string and is not inserted, so a read under a wrong name
    // shows up as empty text in the form.
    QString campoFrete(const QString &campo) const override { return campos.value(campo); }
    void definirCampoFrete(const QString &campo, const QString &valor) override
    {
        // The value is stored as well as logged, so negativoColado() can look up single fields
        // after confirming without depending on their place in passos.
        campos[campo] = valor;
        passos << campo + u'=' + valor;
    }
    void mostrarCampoFrete(const QString &campo, bool visivel) override
    {
        // Visibility goes to the log only; campos keeps the value of a hidden field.
        passos << (visivel ? u'+' : u'-') + campo;
    }

    // Each source field holds a value of its own, so the test sees which one was read.
    void preencher(const QString &modalidade, const QString &tipoFrete)
    {
        // Replaces the whole map, dropping earlier writes. The four text fields carry their own
        // name in the value, so "MOD CMBMODFRETE" proves which one was read; the code fields share
        // modalidade or tipoFrete, so a code alone does not tell its source.
        campos = {{QStringLiteral("CMBMODFRETE"), QStringLiteral("MOD CMBMODFRETE")},
                  {QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("MOD CMBMODALIDADE_FRETE")},
                  {QStringLiteral("LBLModFrete"), modalidade},
                  {QStringLiteral("LBLMODFRETE_CCe"), modalidade},
                  {QStringLiteral("CMBFRETE"), QStringLiteral("FRETE CMBFRETE")},
                  {QStringLiteral("CMBNOME_FRETE"), QStringLiteral("FRETE CMBNOME_FRETE")},
                  {QStringLiteral("LBLcFRETE"), tipoFrete},
                  {QStringLiteral("LBLCODFRETE"), tipoFrete},
                  {QStringLiteral("LBLcFRETE_CCe"), tipoFrete}};
    }
};

// Goes straight to the test database, past the form, which lets a test change rows while a form is
// open. The change outlives the test, so callers that alter seeded rows or tables pair it with a
// scope guard.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Simulates leaving a box without needing an active window or real focus. sendEvent() delivers
// synchronously, so the form's handling of the focus loss has finished when this returns, and the
// event may live on the stack.
void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// Keeps order and duplicates, so comparing the result also checks the sorting and that two equal
// names both appear.
QStringList itens(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

// Qt Test runs a slot once for each row of its matching _data() slot, with init() before and
// cleanup() after each row. Rows therefore start with a new form and cleared services but share
// the database filled in initTestCase().
class tst_FinanceiroSubfrmFrete : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Owning the form here rather than in the test function frees it in cleanup() even when a
    // failed check returns early.
    std::unique_ptr<FINANCEIRO_SUBFRMFRETE> aberta_;

    // Opens the form on d and returns it for reading; aberta_ keeps ownership, so callers must not
    // delete it. The result is null when the last screen the navigator holds is not this form.
    FINANCEIRO_SUBFRMFRETE *abrir(DocumentoTeste &d)
    {
        abrirSubfrmFrete(sessao_, d, nullptr);
        auto *t = qobject_cast<FINANCEIRO_SUBFRMFRETE *>(Servicos::atual().navegador.ultima());
        // With the attribute on, Qt would delete the form when it closes; result() read after
        // "Confirmar" would then touch freed memory, and aberta_ would delete it a second time.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false); // read after it closes
        aberta_.reset(t);
        return t;
    }

    // Opens under the purchase order title, whose hand-back includes all four amounts. An empty
    // modalidade or tipoFrete stands for a document that has not filled that code.
    FINANCEIRO_SUBFRMFRETE *abrirCom(DocumentoTeste &d, const QString &modalidade, const QString &tipoFrete)
    {
        d.titulo = QStringLiteral("OCC-ORDEM DE COMPRA");
        d.preencher(modalidade, tipoFrete);
        return abrir(d);
    }

    // clear() comes first because the keys would otherwise be added to the text already there.
    // Typing with key events passes through the box's key checks, which setText() would skip, and
    // leaving the box then formats it: "1,5" becomes "1,50".
    static void digitarValor(QLineEdit *caixa, const QString &texto)
    {
        caixa->clear();
        QTest::keyClicks(caixa, texto);
        sair(caixa);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Each carrier covers one case: 9101 has a freight value, 9102 and 9103 share a name and
        // differ only by code and value, 9104 is of kind 2 but marked 'X' and must stay out of the
        // lists, and 9105 and 9106 are the single carriers of kinds 5 and 3. Type 9204 has another
        // SPS and must not show up among the cash operations. 'FATURA' uses code 9205 in its type,
        // form and operation tables. The terms are for 2 instalments (9301) and for 5 (9302).
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, FFRETE, cFRETE, SIT_REG) VALUES "
            "(9101, 'TRANSVALE LOGISTICA LTDA', 150.00, 2, 'E'),"
            "(9102, 'ALFA CARGAS LTDA', NULL, 2, 'E'),"
            "(9103, 'ALFA CARGAS LTDA', 80.00, 2, 'E'),"
            "(9104, 'BETA RETIRADA LTDA', NULL, 2, 'X'),"
            "(9105, 'GAMA INCLUSO LTDA', NULL, 5, 'E'),"
            "(9106, 'DELTA CORREIOS LTDA', NULL, 3, 'E');"
            // Type names flagged as the operations of cash, term and instalments.
            "INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, OPSEL, SPS, SIT_REG) VALUES "
            "(9201, 'DINHEIRO', 'P_AV', 760, 'E'),"
            "(9202, 'BOLETO BANCARIO', 'P_AP', 760, 'E'),"
            "(9203, 'CHEQUE PRE', 'P_PA', 760, 'E'),"
            "(9204, 'PIX RETIRADO', 'P_AV', 761, 'E'),"
            "(9205, 'FATURA', 'FT', 760, 'E');"
            "INSERT INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES (9205, 'FATURA', 9205, 'E');"
            "INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SPS, SIT_REG) VALUES (9205, 'FATURA', 760, 'E');"
            "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, SIT_REG) VALUES "
            "(9301, '30/60', 2, 30, 60, 'E'), (9302, '30/60/90/120/150', 5, 30, 60, 'E');"));
    }
    // Messages left by an earlier row would break the checks that none was shown, and those that
    // compare the full list of texts.
    void init() { Servicos::atual().limpar(); }
    // Destroys the form between rows, so that the next one does not find it still open.
    void cleanup() { aberta_.reset(); }

    // The start and the hand-back by the opener's title: what is copied, the carriers
    // of the kind, and the writes and visibility the document receives in order.
    void aberturaEDevolucao_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("copiados"); // modality text, code, kind text, kind code
        QTest::addColumn<QStringList>("passos");
        const QString nome = QStringLiteral("TRANSVALE LOGISTICA LTDA");
        // Puts the carrier's name and code in front, for the documents that receive both before
        // anything else. "CARTA DE CORRECAO" and "RECEBER MERCADORIA" get the name shown before
        // the code is written, so their rows spell the list out.
        const auto nc = [&](QStringList depois) {
            return QStringList{QStringLiteral("LBLTRANSPORTADORA=") + nome, QStringLiteral("LBLcTP=9101")} + depois;
        };
        // LBLVLTRANSPORTE receives the freight alone, 10,00, not the 13,50 total that the form
        // shows under the same name. LBLSEGURADO is 0,00 because the test types nothing in that
        // box.
        QTest::newRow("ordem de compra")
            << QStringLiteral("OCC-ORDEM DE COMPRA")
            << QStringList{u"MOD CMBMODFRETE"_s, u"1"_s, u"FRETE CMBFRETE"_s, u"2"_s}
            << nc({u"LBLVLTRANSPORTE=10,00"_s, u"LBLSEGURADO=0,00"_s, u"LBLSEGURO=2,00"_s, u"LBLFRETE=10,00"_s,
                   u"LBLENTREGA=1,50"_s, u"+LBLTRANSPORTADORA"_s, u"+LBLMTRANSPORTADORA"_s, u"-LBLMFRETE"_s,
                   u"-CMBFRETE"_s});
        // A sales order takes only the freight amount; insurance and delivery are not handed over,
        // and the field of the carrier's code is hidden after being written.
        QTest::newRow("pedido venda")
            << QStringLiteral("PEDIDO VENDA")
            << QStringList{u"MOD CMBMODFRETE"_s, u"1"_s, u"FRETE CMBFRETE"_s, u"2"_s}
            << nc({u"LBLVLTRANSPORTE=10,00"_s, u"+LBLTRANSPORTADORA"_s, u"+LBLMTRANSPORTADORA"_s, u"-LBLcTP"_s,
                   u"-LBLMFRETE"_s, u"-CMBFRETE"_s});
        // The correction letter has its own _CCe target fields and receives no amounts.
        QTest::newRow("carta de correcao")
            << QStringLiteral("CARTA DE CORRECAO")
            << QStringList{u"MOD CMBMODALIDADE_FRETE"_s, u"1"_s, u"FRETE CMBNOME_FRETE"_s, u"2"_s}
            << QStringList{u"LBLTRANSPORTADORA_CCe="_s + nome, u"+LBLTRANSPORTADORA_CCe"_s, u"LBLcTP_CCe=9101"_s};
        // Here the totals come after the visibility changes, and insurance goes before freight.
        QTest::newRow("prenota")
            << QStringLiteral("PRENOTA")
            << QStringList{u"MOD CMBMODFRETE"_s, u"1"_s, u"FRETE CMBFRETE"_s, u"2"_s}
            << nc({u"-LBLcTP"_s, u"+LBLTRANSPORTADORA"_s, u"+LBLMTRANSPORTADORA"_s, u"-LBLMFRETE"_s,
                   u"-CMBFRETE"_s, u"LBLvTotSEGURO=2,00"_s, u"LBLvTotFRETE=10,00"_s});
        // The title is matched as spelled, with Ç but a plain A. The totals precede the visibility
        // changes, the reverse of "PRENOTA", and the hidden field is CMBNOME_FRETE, the one the
        // kind was read from.
        QTest::newRow("devolucao compra")
            << QStringLiteral("DEVOLUÇAO COMPRA")
            << QStringList{u"MOD CMBMODALIDADE_FRETE"_s, u"1"_s, u"FRETE CMBNOME_FRETE"_s, u"2"_s}
            << nc({u"LBLvTotSEGURO=2,00"_s, u"LBLvTotFRETE=10,00"_s, u"+LBLTRANSPORTADORA"_s, u"-LBLcTP"_s,
                   u"-LBLMFRETE"_s, u"-CMBNOME_FRETE"_s});
        QTest::newRow("receber mercadoria")
            << QStringLiteral("RECEBER MERCADORIA")
            << QStringList{u"MOD CMBMODALIDADE_FRETE"_s, u"1"_s, u"FRETE CMBNOME_FRETE"_s, u"2"_s}
            << QStringList{u"LBLTRANSPORTADORA="_s + nome, u"+LBLTRANSPORTADORA"_s, u"LBLcTP=9101"_s};
        // This title is known when opening, so its fields are copied, yet confirming closes the
        // form as accepted without a single write.
        QTest::newRow("compra planejada: nada devolvido")
            << QStringLiteral("COMPRA PLANEJADA")
            << QStringList{u"MOD CMBMODFRETE"_s, u"1"_s, u"FRETE CMBFRETE"_s, u"2"_s} << QStringList{};
    }
    // Walks the whole path for one title: opening state, carrier pick, amounts, confirmation. The
    // typed amounts are the same for all rows, so the rows differ only in what is copied and
    // handed back.
    void aberturaEDevolucao()
    {
        QFETCH(QString, titulo);
        QFETCH(QStringList, copiados);
        QFETCH(QStringList, passos);
        DocumentoTeste d;
        d.titulo = titulo;
        // Kind 2 is the one with several carriers in the seeded data, which the list check below
        // needs.
        d.preencher(QStringLiteral("1"), QStringLiteral("2"));
        FINANCEIRO_SUBFRMFRETE *t = abrir(d);
        QVERIFY(t);
        // isVisible() is true only when the widget and its ancestors are shown, while isHidden()
        // tells just whether the widget itself is hidden. The checks on the help frame need the
        // form shown; those with isHidden() do not.
        t->show(); // as the user sees it: the screen grows with the frames it shows
        QCOMPARE(t->windowTitle(), u"TRANSPORTE"_s);
        QCOMPARE(t->LBLENTRFORM, titulo);
        // An unset PSE turns into 0 and fails the comparison instead of being read without a
        // value.
        QCOMPARE(t->PSE.value_or(0), 1030);
        QCOMPARE(t->LBLSEL->text(), u"TRANSPORTE"_s);
        QCOMPARE(t->rotuloSelecao->text(), u"FRETE"_s);
        // LBLcFRETE, like LBLENTRFORM above, is a plain string of the form, not a label, so it is
        // compared without text().
        QCOMPARE((QStringList{t->CMBMODALIDADE_FRETE->currentText(), t->LBLModFrete->text(),
                              t->CMBNOME_FRETE->currentText(), t->LBLcFRETE}),
                 copiados);
        QVERIFY(!t->FRAFRETE->isEnabled());
        // These frames start hidden and appear step by step: the amounts once a carrier is picked,
        // the payment frame when an expense is to be generated.
        QVERIFY(t->FRAVALORES->isHidden() && t->FRAPAG->isHidden() && t->FRAMSG->isHidden());
        // The help line stands in its own frame, which no step hides.
        auto *ajuda = t->findChild<QGroupBox *>(u"FRAAJUDA"_s);
        QVERIFY(ajuda);
        QCOMPARE(ajuda->title(), u"AJUDA"_s);
        QVERIFY(ajuda->isAncestorOf(t->LBLAJUDA));
        QVERIFY(ajuda->isVisible() && t->LBLAJUDA->isVisible());
        if (titulo == u"OCC-ORDEM DE COMPRA")
            teste::retratar(*t, u"frete_inicio"_s);
        QCOMPARE(t->CMBPOSICAO->currentText(), u"GERAR CONTROLE"_s);
        // Live carriers of kind 2, by name; the two of one name stay apart by code.
        QCOMPARE(itens(t->CMBTRANSPORTADORA),
                 (QStringList{u"ALFA CARGAS LTDA"_s, u"ALFA CARGAS LTDA"_s, u"TRANSVALE LOGISTICA LTDA"_s}));

        escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        QCOMPARE(t->LBLcTP->text(), u"9101"_s);
        // The carrier's own freight value keeps a decimal point, unlike the amounts in the boxes,
        // which use a comma.
        QCOMPARE(t->LBLFFRETE, u"150.00"_s);
        QVERIFY(!t->FRAVALORES->isHidden());
        // Only the help text disappears after the pick; its frame stays in place.
        QVERIFY(ajuda->isVisible() && t->LBLAJUDA->isHidden());
        // A third decimal typed is rounded to the cent, not taken for no amount.
        digitarValor(t->TXTFRETE, u"10,005"_s);
        // The half cent goes up. The binary double closest to 10.005 lies slightly below it, so
        // rounding through a double could give 10,00 instead.
        QCOMPARE(t->TXTFRETE->text(), u"10,01"_s);
        digitarValor(t->TXTFRETE, u"10"_s);
        digitarValor(t->TXTSEGURO, u"2"_s);
        digitarValor(t->TXTENTREGA, u"1,5"_s);
        // 10,00 freight + 2,00 insurance + 1,50 delivery = 13,50.
        QCOMPARE(t->LBLVLTRANSPORTE->text(), u"13,50"_s);
        if (titulo == u"OCC-ORDEM DE COMPRA")
            teste::retratar(*t, u"frete_valores"_s);
        t->BtConfirmar->click();
        // Checked before the steps so that a refused confirmation fails with the text of its
        // message rather than with a bare difference in the lists.
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(d.passos, passos);
        QCOMPARE(t->result(), int(QDialog::Accepted));
        // Closing must also withdraw the form as the receiver of payment terms, or a finance
        // screen would hand them to a form that is finished.
        QVERIFY(!aberturas::freteAberto());
    }

    // A carrier deleted elsewhere since the list was read is not taken: no carrier is
    // left chosen, never its name under the code of the one picked before; a carrier
    // without a freight value of its own shows none of the previous one's.
    void transportadoraExcluidaDepoisDaLista_data()
    {
        // The modality decides what a lost carrier leads to: 1 insists on one, 2 confirms without.
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("passos");
        QTest::newRow("1: carrier asked for") << u"1"_s << u"POR FAVOR INFORMAR A TRANSPORTADORA !"_s << QStringList{};
        // Name and code go back empty rather than being skipped, so the document cannot keep an
        // earlier carrier; amounts nobody typed go back as 0,00.
        QTest::newRow("2: handed back without one")
            << u"2"_s << QString()
            << QStringList{u"LBLTRANSPORTADORA="_s, u"LBLcTP="_s, u"LBLVLTRANSPORTE=0,00"_s,
                           u"LBLSEGURADO=0,00"_s, u"LBLSEGURO=0,00"_s, u"LBLFRETE=0,00"_s, u"LBLENTREGA=0,00"_s,
                           u"+LBLTRANSPORTADORA"_s, u"+LBLMTRANSPORTADORA"_s, u"-LBLMFRETE"_s, u"-CMBFRETE"_s};
    }
    void transportadoraExcluidaDepoisDaLista()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, passos);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, modalidade, u"2"_s);
        // Picks by the code stored in the item, since 9102 and 9103 have the same text.
        // setCurrentIndex() does not emit activated(), which Qt reserves for a user's choice, so
        // the signal is sent by hand to run the form's handler.
        const auto escolherCodigo = [t](int crs) {
            const int i = t->CMBTRANSPORTADORA->findData(crs);
            QVERIFY(i >= 0);
            t->CMBTRANSPORTADORA->setCurrentIndex(i);
            Q_EMIT t->CMBTRANSPORTADORA->activated(i);
        };
        escolherCodigo(9101);
        QCOMPARE(t->LBLFFRETE, u"150.00"_s);
        // 9102 has a NULL freight value, so the 150.00 left by 9101 must be emptied, not kept.
        escolherCodigo(9102);
        QCOMPARE(t->LBLcTP->text(), u"9102"_s);
        QCOMPARE(t->LBLFFRETE, QString());
        // Goes back to a carrier with both a code and a freight value, so that the failed pick
        // further down has something it could wrongly leave behind.
        escolherCodigo(9101);
        // The list was read earlier and still offers 9103; only a new look at the table when it is
        // picked can find it gone.
        executar(u"UPDATE SIS_RS_TRANSPORTADORA SET SIT_REG = 'X' WHERE CRS = 9103"_s);
        // Restores the row even when a check below returns early. Other tests expect three
        // carriers of kind 2 and would otherwise find two.
        const auto volta =
            qScopeGuard([] { executar(u"UPDATE SIS_RS_TRANSPORTADORA SET SIT_REG = 'E' WHERE CRS = 9103"_s); });
        escolherCodigo(9103);
        QCOMPARE(t->LBLcTP->text(), QString());
        QCOMPARE(t->LBLFFRETE, QString());
        // The combo must be emptied along with the code, or the user would see a carrier that is
        // not the one being confirmed.
        QCOMPARE(t->CMBTRANSPORTADORA->currentText(), QString());
        t->BtConfirmar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(d.passos, passos);
    }

    // A title the sub-form does not know copies nothing; its "Confirmar" refuses.
    void tituloDesconhecido_data()
    {
        QTest::addColumn<QString>("titulo");
        // The three titles show that the match is exact: a trailing space or a change of case is
        // enough to make a known title unknown.
        QTest::newRow("espaço no fim") << u"OCC-ORDEM DE COMPRA "_s;
        QTest::newRow("minúsculas") << u"occ-ordem de compra"_s;
        QTest::newRow("NFe-TRANSPORTE") << u"NFe-TRANSPORTE"_s;
    }
    void tituloDesconhecido()
    {
        QFETCH(QString, titulo);
        DocumentoTeste d;
        d.titulo = titulo;
        d.preencher(u"1"_s, u"2"_s);
        FINANCEIRO_SUBFRMFRETE *t = abrir(d);
        // With no kind copied there is nothing to select carriers by, which is why the list
        // checked next is empty.
        QVERIFY(t->LBLModFrete->text().isEmpty() && t->LBLcFRETE.isEmpty());
        QCOMPARE(t->CMBTRANSPORTADORA->count(), 0);
        t->BtConfirmar->click();
        // The text is the same as for a missing modality, because an unknown title leaves the
        // modality empty.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), u"POR FAVOR O SISTEMA NÃO CARREGOU O MODULO DE FRETE"_s);
        QVERIFY(d.passos.isEmpty());
    }

    // The carrier of the row picked, never the first of its name; the modality explained.
    void transportadoraEscolhida_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("tipoFrete");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("0") << u"0"_s << u"2"_s
                           << u"0-POR CONTA DO EMITENTE  - NESTE TIPO DE OPERAÇÃO A EMPRESA PAGA O TRANSPORTE DA "
                              "MERCADORIA ATE O CLIENTE"_s;
        // For modality 1 the explanation depends on the freight kind too: this row and the next
        // differ only in kind 2 against kind 5.
        QTest::newRow("1 outro frete")
            << u"1"_s << u"2"_s
            << u"1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O TRANSPORTE DA MERCADORIA E POR CONTA DO "
               "CLIENTE E O ACERTO DO TRANSPORTE E FEITO ENTRE TRANSPORTADORA E CLIENTE"_s;
        QTest::newRow("1 frete 5") << u"1"_s << u"5"_s
                                   << u"1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O VALOR DO TRANSPORTE E "
                                      "INCLUSO NA NOTA FISCAL"_s;
        // Modality 2 has no explanation, yet the message frame is still expected to appear, only
        // empty.
        QTest::newRow("2") << u"2"_s << u"3"_s << QString();
    }
    void transportadoraEscolhida()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, tipoFrete);
        QFETCH(QString, mensagem);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, modalidade, tipoFrete);
        // Kind 2 lists 9102, 9103 and 9101, in that order; kinds 5 and 3 have one carrier each.
        QCOMPARE(t->CMBTRANSPORTADORA->count(), tipoFrete == u"2" ? 3 : 1);
        // Row 1 is the second of the two carriers named ALFA CARGAS LTDA. A lookup by name could
        // return 9102, while the row picked stands for 9103.
        const int linha = tipoFrete == u"2" ? 1 : 0;
        t->CMBTRANSPORTADORA->setCurrentIndex(linha);
        Q_EMIT t->CMBTRANSPORTADORA->activated(linha);
        const QString codigo = tipoFrete == u"2" ? u"9103"_s : tipoFrete == u"5" ? u"9105"_s : u"9106"_s;
        QCOMPARE(t->LBLcTP->text(), codigo);
        QCOMPARE(t->LBLMSG->text(), mensagem);
        QVERIFY(!t->FRAMSG->isHidden());
        // Modality 0: the amounts and the position are fixed.
        QCOMPARE(t->FRAVALORES->isEnabled(), modalidade != u"0");
        QCOMPARE(t->FRAPOSICAO->isEnabled(), modalidade != u"0");
        // 9103 has a freight value of 80.00 in the table, but picking it does not fill the freight
        // box: the amounts start at zero until they are typed.
        QCOMPARE(t->TXTFRETE->text(), u"0,00"_s);
        QCOMPARE(t->LBLVLTRANSPORTE->text(), u"0,00"_s);
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QVERIFY(d.passos.contains(u"LBLcTP="_s + codigo));
    }

    // Each box as typed and after leaving it; the insured value is never added.
    void valores_data()
    {
        QTest::addColumn<QStringList>("digitados"); // freight, insured, insurance, delivery
        QTest::addColumn<QStringList>("mostrados");
        QTest::addColumn<QString>("total");
        // 100 + 10 + 5 = 115; the 5.000,00 insured value is shown but stays out of the sum.
        QTest::newRow("soma") << QStringList{u"100"_s, u"5000"_s, u"10"_s, u"5"_s}
                              << QStringList{u"100,00"_s, u"5.000,00"_s, u"10,00"_s, u"5,00"_s} << u"115,00"_s;
        // Empty entries are cleared and left without typing, which must give 0,00 and not an empty
        // box.
        QTest::newRow("milhar") << QStringList{u"1234,5"_s, QString(), QString(), QString()}
                                << QStringList{u"1.234,50"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s} << u"1.234,50"_s;
        // 0,10 + 0,05 + 0,04 = 0,19, with 99.999,99 insured left out. Sums of single cents reveal
        // a total that loses precision.
        QTest::newRow("centavos") << QStringList{u"0,1"_s, u"99999,99"_s, u"0,05"_s, u"0,04"_s}
                                  << QStringList{u"0,10"_s, u"99.999,99"_s, u"0,05"_s, u"0,04"_s} << u"0,19"_s;
        // Refused keys are dropped one by one and the rest is kept: "a1b2" gives 12, "x" nothing,
        // "3.5" loses its point and becomes 35, "-4" becomes 4. The total is 12 + 35 + 4 = 51.
        QTest::newRow("letras recusadas") << QStringList{u"a1b2"_s, u"x"_s, u"3.5"_s, u"-4"_s}
                                          << QStringList{u"12,00"_s, u"0,00"_s, u"35,00"_s, u"4,00"_s} << u"51,00"_s;
    }
    void valores()
    {
        QFETCH(QStringList, digitados);
        QFETCH(QStringList, mostrados);
        QFETCH(QString, total);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        // The order must match the columns digitados and mostrados, which are indexed with the
        // same i.
        const QList<QLineEdit *> caixas{t->TXTFRETE, t->TXTSEGURADO, t->TXTSEGURO, t->TXTENTREGA};
        for (int i = 0; i < 4; ++i)
            digitarValor(caixas[i], digitados[i]);
        QStringList vistos;
        for (QLineEdit *c : caixas)
            vistos << c->text();
        QCOMPARE(vistos, mostrados);
        QCOMPARE(t->LBLVLTRANSPORTE->text(), total);
        // The form holds the total as an amount besides its label; both must agree.
        QCOMPARE(t->mvTRANSP.formatar(), total);
    }

    // The keys let no sign in: a pasted negative amount is none, shown 0,00 on leaving,
    // left out of the total and handed back as 0,00.
    void negativoColado_data()
    {
        QTest::addColumn<int>("caixa"); // freight, insured, insurance, delivery
        QTest::addColumn<QStringList>("mostrados");
        QTest::addColumn<QString>("total");
        // Without the freight, 10 + 5 = 15 is left. Subtracting the pasted 50 would give -35
        // instead.
        QTest::newRow("frete") << 0 << QStringList{u"0,00"_s, u"5.000,00"_s, u"10,00"_s, u"5,00"_s} << u"15,00"_s;
        // The insured value is not part of the total, so dropping it leaves 100 + 10 + 5 = 115.
        QTest::newRow("segurado") << 1 << QStringList{u"100,00"_s, u"0,00"_s, u"10,00"_s, u"5,00"_s} << u"115,00"_s;
        QTest::newRow("seguro") << 2 << QStringList{u"100,00"_s, u"5.000,00"_s, u"0,00"_s, u"5,00"_s} << u"105,00"_s;
        QTest::newRow("entrega") << 3 << QStringList{u"100,00"_s, u"5.000,00"_s, u"10,00"_s, u"0,00"_s}
                                 << u"110,00"_s;
    }
    void negativoColado()
    {
        QFETCH(int, caixa);
        QFETCH(QStringList, mostrados);
        QFETCH(QString, total);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"1"_s, u"2"_s);
        escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        const QList<QLineEdit *> caixas{t->TXTFRETE, t->TXTSEGURADO, t->TXTSEGURO, t->TXTENTREGA};
        // All boxes first get valid amounts, so the row shows that only the box with the negative
        // value changes and the other three keep theirs.
        const QStringList digitados{u"100"_s, u"5000"_s, u"10"_s, u"5"_s};
        for (int i = 0; i < 4; ++i)
            digitarValor(caixas[i], digitados[i]);
        // setText() sends no key events, so the sign gets in as it would by pasting, and only the
        // handling on leaving the box can catch it.
        caixas[caixa]->setText(u"-50,00"_s);
        sair(caixas[caixa]);
        QStringList vistos;
        for (QLineEdit *c : caixas)
            vistos << c->text();
        QCOMPARE(vistos, mostrados);
        QCOMPARE(t->LBLVLTRANSPORTE->text(), total);
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        // This field takes the freight box, not the total: in the "frete" row it is 0,00 while the
        // form's label of the same name shows 15,00.
        QCOMPARE(d.campos.value(u"LBLVLTRANSPORTE"_s), mostrados[0]);
        QCOMPARE(d.campos.value(u"LBLSEGURADO"_s), mostrados[1]);
        QCOMPARE(d.campos.value(u"LBLSEGURO"_s), mostrados[2]);
        QCOMPARE(d.campos.value(u"LBLENTREGA"_s), mostrados[3]);
    }

    // Backspace works in a box that holds text; a second comma in the freight is
    // explained and empties the box, in the other boxes it is refused.
    void teclas()
    {
        // The steps build on each other: the 10,5 left in the insurance box and the 10,42 in the
        // freight box are what the total further down is made of.
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        t->TXTSEGURO->clear();
        // Backspace in an empty box must do no harm; the one after "12" then shows that it really
        // deletes.
        QTest::keyClick(t->TXTSEGURO, Qt::Key_Backspace);
        QTest::keyClicks(t->TXTSEGURO, u"12"_s);
        QTest::keyClick(t->TXTSEGURO, Qt::Key_Backspace);
        QCOMPARE(t->TXTSEGURO->text(), u"1"_s);
        // The box holds "1", so the keys 0 , , 5 give "10,5": the second comma is dropped without
        // a message.
        QTest::keyClicks(t->TXTSEGURO, u"0,,5"_s);
        QCOMPARE(t->TXTSEGURO->text(), u"10,5"_s);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());

        t->TXTFRETE->clear();
        // The first comma is accepted quietly; the message may come only with the second, typed on
        // the next line.
        QTest::keyClicks(t->TXTFRETE, u"10,"_s);
        QTest::keyClicks(t->TXTFRETE, u","_s);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"ATENÇÃO VOCE DIGITOU ,, O CORRETO E EX 10,42 "_s});
        // This notice has no title, unlike the refusals of "Confirmar", which are titled
        // "ATENÇAO".
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QString());
        QCOMPARE(t->TXTFRETE->text(), QString());
        // Typing an amount with one comma right after the warning shows that emptying the box also
        // starts the comma count again.
        QTest::keyClicks(t->TXTFRETE, u"10,42"_s);
        QCOMPARE(t->TXTFRETE->text(), u"10,42"_s);

        // Enter: the payment frame only for a total that is not 0.
        sair(t->TXTFRETE);
        // 10,42 freight + 10,50 insurance = 20,92. Leaving the freight box adds up the other boxes
        // as well, including the insurance box, which got no leave event of its own.
        QCOMPARE(t->LBLVLTRANSPORTE->text(), u"20,92"_s);
        // Enter in the delivery box opens the payment frame even though the position was not
        // changed to "GERAR DESPESA".
        QTest::keyClick(t->TXTENTREGA, Qt::Key_Return);
        QVERIFY(!t->FRAPAG->isHidden());
        // Freight and insurance go to zero and delivery was not filled, so the total is 0 and the
        // same key must now hide the frame it opened before.
        digitarValor(t->TXTFRETE, u"0"_s);
        digitarValor(t->TXTSEGURO, u"0"_s);
        QTest::keyClick(t->TXTENTREGA, Qt::Key_Return);
        QVERIFY(t->FRAPAG->isHidden());
    }

    // A lone comma in the insured value, insurance or delivery box is dropped at the
    // next key; the freight box keeps it (its commas are counted instead).
    void virgulaSozinha_data()
    {
        // The boxes are named by text because the test finds them by object name; renaming a
        // widget in the form has to be followed here.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("segurado") << u"TXTSEGURADO"_s << u"5"_s;
        QTest::newRow("seguro") << u"TXTSEGURO"_s << u"5"_s;
        QTest::newRow("entrega") << u"TXTENTREGA"_s << u"5"_s;
        QTest::newRow("frete") << u"TXTFRETE"_s << u",5"_s;
    }
    void virgulaSozinha()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, esperado);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        // The comma has to be the first character, so the box must hold nothing beforehand.
        c->clear();
        QTest::keyClicks(c, u","_s);
        // The comma is accepted when typed and stays visible; it is removed only when the next key
        // arrives.
        QCOMPARE(c->text(), u","_s);
        QTest::keyClicks(c, u"5"_s);
        QCOMPARE(c->text(), esperado);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // Leaving the delivery fee goes on to "Confirmar"; Enter with a total goes on to the
    // payment type instead.
    void saidaDaEntrega_data()
    {
        // The two keys share the same setup and differ only in where the focus has to end up.
        QTest::addColumn<bool>("enter");
        QTest::newRow("Tab") << false;
        QTest::newRow("Enter") << true;
    }
    void saidaDaEntrega()
    {
        QFETCH(bool, enter);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        t->activateWindow();
        // hasFocus() is true only in the active window, so the focus checks mean nothing until the
        // form has become active.
        QVERIFY(QTest::qWaitForWindowActive(t));
        escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        // Gives a total other than 0 before the delivery box is reached, the condition for Enter
        // to lead to the payment type.
        digitarValor(t->TXTFRETE, u"10"_s);
        t->TXTENTREGA->setFocus();
        QTRY_VERIFY(t->TXTENTREGA->hasFocus());
        t->TXTENTREGA->clear();
        QTest::keyClicks(t->TXTENTREGA, u"5"_s);
        QTest::keyClick(t->TXTENTREGA, enter ? Qt::Key_Return : Qt::Key_Tab);
        // The two targets have different widget types; the cast gives the conditional a common
        // one.
        QWidget *destino = enter ? static_cast<QWidget *>(t->seletor->CMBTIPO_OPFI) : t->BtConfirmar;
        QTRY_VERIFY(destino->hasFocus());
        // Lets pending events run and looks again, so that a focus move that arrives late, such as
        // Enter going on to "Confirmar" after all, is noticed.
        QTest::qWait(20);
        QVERIFY(destino->hasFocus());
        QCOMPARE(t->LBLVLTRANSPORTE->text(), u"15,00"_s);
    }

    // Before a payment type is chosen the form list holds the term table's days.
    void formasAntesDoTipo()
    {
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        // The days are in numeric order; sorted as text, "7" would come last but one, after "60".
        QCOMPARE(itens(t->seletor->CMBFORMA_OPFI),
                 (QStringList{u"7"_s, u"14"_s, u"28"_s, u"30"_s, u"45"_s, u"60"_s, u"90"_s}));
        QVERIFY(t->seletor->CMBFORMA_OPFI->isEnabled());
        // The list is offered but nothing is preselected, so a form nobody chose cannot pass as
        // chosen.
        QCOMPARE(t->seletor->CMBFORMA_OPFI->currentText(), QString());
        escolher(t->seletor->CMBTIPO_OPFI, u"A VISTA"_s);
        // Choosing a type must replace the days, not add to them.
        QVERIFY(!itens(t->seletor->CMBFORMA_OPFI).contains(u"30"_s));
    }

    // The checks of "Confirmar" in their order; a failure leaves the screen open.
    void validacao_data()
    {
        // Each row satisfies the checks that come before the one it tests, so the expected message
        // also fixes the order of the checks.
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("tipoFrete");
        QTest::addColumn<bool>("transportadora");
        QTest::addColumn<QString>("posicao");
        QTest::addColumn<QStringList>("pagamento"); // type, form, operation, due date
        QTest::addColumn<QString>("mensagem");      // empty: the hand-back runs
        QTest::addColumn<QString>("foco");
        const QString semTransp = u"POR FAVOR INFORMAR A TRANSPORTADORA !"_s;
        QTest::newRow("sem modalidade") << QString() << u"2"_s << true << u"GERAR CONTROLE"_s << QStringList{}
                                        << u"POR FAVOR O SISTEMA NÃO CARREGOU O MODULO DE FRETE"_s << QString();
        // Without a kind the carrier list is empty, so this row cannot pick one; the missing kind
        // must be reported before the missing carrier.
        QTest::newRow("sem tipo de frete") << u"1"_s << QString() << false << u"GERAR CONTROLE"_s << QStringList{}
                                           << u"POR FAVOR O SISTEMA NÃO CARREGOU O CODIGO DO FRETE"_s << QString();
        QTest::newRow("0 sem transportadora")
            << u"0"_s << u"2"_s << false << u"GERAR CONTROLE"_s << QStringList{} << semTransp << u"CMBTRANSPORTADORA"_s;
        QTest::newRow("1 sem transportadora")
            << u"1"_s << u"2"_s << false << u"GERAR DESPESA"_s << QStringList{} << semTransp << u"CMBTRANSPORTADORA"_s;
        // Under modality 1 a carrier is enough: no payment terms are asked for, even when an
        // expense is to be generated.
        QTest::newRow("1 despesa sem termos") << u"1"_s << u"2"_s << true << u"GERAR DESPESA"_s << QStringList{}
                                             << QString() << QString();
        // Modality 2 accepts a missing carrier, and with "GERAR CONTROLE" it asks for no payment
        // either.
        QTest::newRow("2 controle sem transportadora")
            << u"2"_s << u"2"_s << false << u"GERAR CONTROLE"_s << QStringList{} << QString() << QString();
        QTest::newRow("2 despesa sem tipo") << u"2"_s << u"2"_s << false << u"GERAR DESPESA"_s << QStringList{}
                                           << u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s << u"CMBTIPO_OPFI"_s;
        // "A PRAZO" leaves the form open to choose, so it is the type that can reach this check;
        // "A VISTA" fills its own form.
        QTest::newRow("2 despesa sem forma")
            << u"2"_s << u"2"_s << false << u"GERAR DESPESA"_s << QStringList{u"A PRAZO"_s}
            << u"FAVOR INFORMAR A FORMA DE PAGAMENTO !"_s << u"CMBFORMA_OPFI"_s;
        QTest::newRow("2 despesa sem operacao")
            << u"2"_s << u"2"_s << false << u"GERAR DESPESA"_s << QStringList{u"A PRAZO"_s, u"30 DIAS"_s}
            << u"FAVOR INFORMAR O PAGAMENTO !"_s << u"CMBOPERACAO_FINANCEIRA"_s;
        // The empty second entry means no form is picked, because "A VISTA" has already set it.
        QTest::newRow("2 despesa sem vencimento")
            << u"2"_s << u"2"_s << false << u"GERAR DESPESA"_s << QStringList{u"A VISTA"_s, QString(), u"DINHEIRO"_s}
            << u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s << u"MSKDT_VCTO"_s;
        // The date is typed as digits only, with no separators between the parts.
        QTest::newRow("2 despesa completa")
            << u"2"_s << u"2"_s << false << u"GERAR DESPESA"_s
            << QStringList{u"A VISTA"_s, QString(), u"DINHEIRO"_s, u"10042024"_s} << QString() << QString();
    }
    void validacao()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, tipoFrete);
        QFETCH(bool, transportadora);
        QFETCH(QString, posicao);
        QFETCH(QStringList, pagamento);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, modalidade, tipoFrete);
        t->show();
        // The form must really be on screen, since a refusal is proved by isVisible() still being
        // true afterwards.
        QVERIFY(QTest::qWaitForWindowExposed(t));
        if (transportadora)
            escolher(t->CMBTRANSPORTADORA, u"TRANSVALE LOGISTICA LTDA"_s);
        escolher(t->CMBPOSICAO, posicao);
        // The position alone controls the payment frame here, before any payment type is picked.
        QCOMPARE(t->FRAPAG->isHidden(), posicao != u"GERAR DESPESA");
        // A shorter list leaves the later choices unmade; that gap is what the row tests. The
        // order is fixed, as the type decides which forms and operations are offered.
        if (pagamento.size() > 0)
            escolher(t->seletor->CMBTIPO_OPFI, pagamento[0]);
        if (pagamento.size() > 1 && !pagamento[1].isEmpty())
            escolher(t->seletor->CMBFORMA_OPFI, pagamento[1]);
        if (pagamento.size() > 2)
            escolher(t->seletor->CMBOPFI, pagamento[2]);
        if (pagamento.size() > 3)
            QTest::keyClicks(t->MSKDT_VCTO, pagamento[3]);
        t->BtConfirmar->click();
        if (mensagem.isEmpty()) {
            QVERIFY2(Servicos::atual().mensagens.vistas().empty(),
                     qPrintable(Servicos::atual().mensagens.ultimoTexto()));
            QCOMPARE(t->result(), int(QDialog::Accepted));
            QVERIFY(!d.passos.isEmpty());
        } else {
            // Comparing the full list shows that checking stops at the first failure: a second
            // message would make it longer.
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, u"ATENÇAO"_s);
            QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
            QVERIFY(t->isVisible());
            QVERIFY(d.passos.isEmpty());
            // A missing modality or kind cannot be corrected in this form, so those rows name no
            // box to receive the focus.
            if (!foco.isEmpty())
                QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
            t->close();
        }
    }

    // The payment chain by the type's catalogue code: 1 the form to choose, 2 cash,
    // 3 instalments, any other its own form and operation.
    void cascata_data()
    {
        // The columns describe the state right after the type is picked, before the user touches
        // form, operation or instalments.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("tOPFI");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<bool>("formaLivre");
        QTest::addColumn<QStringList>("operacoes");
        QTest::addColumn<bool>("parcelas");
        QTest::addColumn<int>("opfiFixa"); // -1: the operation is chosen from the list
        QTest::newRow("1 a prazo") << u"A PRAZO"_s << 1 << QString() << true << QStringList{u"BOLETO BANCARIO"_s}
                                   << false << -1;
        QTest::newRow("2 a vista") << u"A VISTA"_s << 2 << u"A VISTA"_s << false << QStringList{u"DINHEIRO"_s}
                                   << false << -1;
        QTest::newRow("3 parcelado") << u"PARCELADO"_s << 3 << u"PARCELADO"_s << false
                                     << QStringList{u"CHEQUE PRE"_s} << true << -1;
        // The type's code 9 and the operation's code 1 differ, so the test notices if one is taken
        // for the other.
        QTest::newRow("outro: acerto") << u"ACERTO"_s << 9 << u"ACERTO"_s << false << QStringList{u"ACERTO"_s}
                                       << false << 1;
        QTest::newRow("outro: fatura") << u"FATURA"_s << 9205 << u"FATURA"_s << false << QStringList{u"FATURA"_s}
                                       << false << 9205;
        // This type has no catalogue row, so both codes are expected to be 0. That 0 is a real
        // expectation, which is why "not fixed" is written as -1.
        QTest::newRow("fora do catalogo") << u"INCLUSO N.FISCAL"_s << 0 << u"INCLUSO N.FISCAL"_s << false
                                          << QStringList{u"INCLUSO N.FISCAL"_s} << false << 0;
    }
    void cascata()
    {
        QFETCH(QString, tipo);
        QFETCH(int, tOPFI);
        QFETCH(QString, forma);
        QFETCH(bool, formaLivre);
        QFETCH(QStringList, operacoes);
        QFETCH(bool, parcelas);
        QFETCH(int, opfiFixa);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        t->show();
        // Checks content and order of the whole type list; the type names inserted as operations,
        // such as DINHEIRO, must not appear in it.
        QCOMPARE(itens(t->seletor->CMBTIPO_OPFI), (QStringList{u"INCLUSO N.FISCAL"_s, u"A VISTA"_s, u"A PRAZO"_s,
                                                               u"PARCELADO"_s, u"FATURA"_s, u"ACERTO"_s}));
        escolher(t->CMBPOSICAO, u"GERAR DESPESA"_s);
        escolher(t->seletor->CMBTIPO_OPFI, tipo);
        const cadastros::EscolhaOperacao &e = t->pagamento();
        QCOMPARE(e.tOPFI, tOPFI);
        QCOMPARE(t->seletor->CMBFORMA_OPFI->isEnabled(), formaLivre);
        if (formaLivre)
            QVERIFY(itens(t->seletor->CMBFORMA_OPFI).contains(u"30 DIAS"_s));
        else
            QCOMPARE(t->seletor->CMBFORMA_OPFI->currentText(), forma);
        QCOMPARE(itens(t->seletor->CMBOPFI), operacoes);
        QCOMPARE(t->FRAOPFI_PARCELA->isHidden(), !parcelas);
        // 0 counts as a fixed operation too, so the test is for not negative rather than for not
        // zero.
        if (opfiFixa >= 0) {
            // Its own operation, looked up at once.
            QVERIFY(!t->seletor->CMBOPFI->isEnabled());
            QCOMPARE(e.operacao, tipo);
            QCOMPARE(e.OPFI, opfiFixa);
        }
        if (parcelas) {
            // Picking "PARCELADO" chooses 2 instalments by itself and lists the terms of that
            // count, which is 9301 alone.
            QCOMPARE(t->seletor->CMBPARCELA->currentText(), u"2 PARCELA"_s);
            QCOMPARE(e.parcelas, 2);
            QCOMPARE(itens(t->seletor->CMBPRAZO_OPFI), QStringList{u"30/60"_s});
            // A new count must replace the list: 9302 belongs to 5 instalments and 9301 drops out.
            escolher(t->seletor->CMBPARCELA, u"5 PARCELA"_s);
            QCOMPARE(t->pagamento().parcelas, 5);
            QCOMPARE(itens(t->seletor->CMBPRAZO_OPFI), QStringList{u"30/60/90/120/150"_s});
            escolher(t->seletor->CMBPRAZO_OPFI, u"30/60/90/120/150"_s);
            QCOMPARE(t->pagamento().pOPFI.value_or(0), 9302);
            escolher(t->seletor->CMBOPFI, u"CHEQUE PRE"_s);
            // Picking the operation afterwards must not hide the instalment frame again.
            QVERIFY(!t->FRAOPFI_PARCELA->isHidden());
            teste::retratar(*t, u"frete_parcelado"_s);
        }
        // Back to "GERAR CONTROLE": the frame hides, the terms stay.
        escolher(t->CMBPOSICAO, u"GERAR CONTROLE"_s);
        QVERIFY(t->FRAPAG->isHidden());
        QVERIFY(!t->FRAMSG->isHidden());
        QCOMPARE(t->seletor->CMBTIPO_OPFI->currentText(), tipo);
    }

    // The type runs the instalment count's and the operation's own handlers: a
    // failure in one of them is recorded under that handler's tag and name.
    void falhaNoPassoDoTipo_data()
    {
        // The table made unreadable decides which of the nested handlers fails, and so which tag
        // and name are expected.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela"); // made unreadable for the step
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("parcelado") << u"PARCELADO"_s << u"FINZTR_OPFI_PRAZO_FATURA"_s << u"F-0265-00031"_s
                                   << u"CMBPARCELA_Click"_s;
        // The trailing space in the name is part of the expected value, since the recorded text is
        // compared exactly.
        QTest::newRow("outro: acerto") << u"ACERTO"_s << u"FINZTR_OPFI"_s << u"F-0265-00032"_s
                                       << u"CMBOPERACAO_FINANCEIRAV_Click "_s;
    }
    void falhaNoPassoDoTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        t->show();
        escolher(t->CMBPOSICAO, u"GERAR DESPESA"_s);
        // Empties the error log just before the step, so the first record read later belongs to
        // this failure.
        teste::limparRegistroErros();
        // Renaming makes queries on the table fail while its rows survive. It is done after the
        // form has opened and the position is set, so that only the type pick meets the missing
        // table.
        executar(u"RENAME TABLE %1 TO %1_FORA"_s.arg(tabela));
        // Runs on early returns as well. Without it the table would stay missing for later tests,
        // and the shutdown state set by the failure would remain. The form stays alive meanwhile,
        // as aberta_ owns it.
        const auto voltar = qScopeGuard([&tabela] {
            executar(u"RENAME TABLE %1_FORA TO %1"_s.arg(tabela));
            Servicos::atual().encerramento.limpar();
        });
        escolher(t->seletor->CMBTIPO_OPFI, tipo);
        // A failure in a handler does not just get logged: it also asks for the application to be
        // shut down, which the test service records.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QVERIFY(r.linhas() >= 1);
        // QTEST() compares with the column named in its second argument, so these two columns need
        // no QFETCH.
        QTEST(r[0].texto(u"COD_ERRO"), "etiqueta");
        QTEST(r[0].texto(u"ERRO"), "nome");
    }

    // Terms handed in by a finance screen reach the sub-form open at that moment,
    // with their codes; with none open there is nobody to take them.
    void termosEntregues()
    {
        QVERIFY(!aberturas::freteAberto());
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        // The cast to the receiver interface compares like with like, since a base part of an
        // object may have a different address from the whole.
        QCOMPARE(aberturas::freteAberto(), static_cast<aberturas::ReceptorFrete *>(t));
        // The texts are total, type, form and operation; the numbers are the codes of type, form
        // and operation in that order.
        aberturas::freteAberto()->receberPagamento(
            {u"12,34"_s, u"A VISTA"_s, u"A VISTA"_s, u"DINHEIRO"_s, 2, 20, 14});
        // The total is taken as handed in, although no amount was typed in the boxes.
        QCOMPARE(t->LBLVLTRANSPORTE->text(), u"12,34"_s);
        QCOMPARE(t->seletor->CMBTIPO_OPFI->currentText(), u"A VISTA"_s);
        QCOMPARE(t->seletor->CMBFORMA_OPFI->currentText(), u"A VISTA"_s);
        QCOMPARE(t->seletor->CMBOPFI->currentText(), u"DINHEIRO"_s);
        // The codes must be the ones handed in (2, 20, 14), kept together with the texts shown.
        QCOMPARE((std::array{t->pagamento().tOPFI, t->pagamento().fOPFI, t->pagamento().OPFI}),
                 (std::array{2, 20, 14}));
        t->BtCancel->click();
        QCOMPARE(t->result(), int(QDialog::Rejected));
        QVERIFY(!aberturas::freteAberto());
        // Cancel from the order leaves its fields as they were.
        QVERIFY(d.passos.isEmpty());
    }

    // Terms of instalments handed in: the frame's own count and term stay as the
    // user left them; with none, none is chosen, and no count outside 2 to 6 is offered.
    void termosParceladosEntregues_data()
    {
        // The handed-in terms are the same in both rows; only what the user did before differs.
        QTest::addColumn<bool>("escolhidos"); // the user chose 5 instalments and a term first
        QTest::newRow("contagem na tela") << true;
        QTest::newRow("sem contagem") << false;
    }
    void termosParceladosEntregues()
    {
        QFETCH(bool, escolhidos);
        DocumentoTeste d;
        FINANCEIRO_SUBFRMFRETE *t = abrirCom(d, u"2"_s, u"2"_s);
        t->show();
        escolher(t->CMBPOSICAO, u"GERAR DESPESA"_s);
        if (escolhidos) {
            escolher(t->seletor->CMBTIPO_OPFI, u"PARCELADO"_s);
            escolher(t->seletor->CMBPARCELA, u"5 PARCELA"_s);
            escolher(t->seletor->CMBPRAZO_OPFI, u"30/60/90/120/150"_s);
        }
        // The terms carry a type, form and operation but no instalment count or term, so the form
        // can only keep or leave empty what its own frame holds.
        aberturas::freteAberto()->receberPagamento(
            {u"50,00"_s, u"PARCELADO"_s, u"PARCELADO"_s, u"CHEQUE PRE"_s, 3, 30, 16});
        QCOMPARE(t->seletor->CMBTIPO_OPFI->currentText(), u"PARCELADO"_s);
        QCOMPARE(t->seletor->CMBOPFI->currentText(), u"CHEQUE PRE"_s);
        QCOMPARE(t->pagamento().OPFI, 16);
        // The offered counts are fixed at 2 to 6 in both rows, also when the type arrived by
        // hand-in and not by a pick.
        QCOMPARE(itens(t->seletor->CMBPARCELA),
                 (QStringList{u"2 PARCELA"_s, u"3 PARCELA"_s, u"4 PARCELA"_s, u"5 PARCELA"_s, u"6 PARCELA"_s}));
        QCOMPARE(t->seletor->CMBPARCELA->currentText(), escolhidos ? u"5 PARCELA"_s : QString());
        QCOMPARE(t->seletor->CMBPRAZO_OPFI->currentText(), escolhidos ? u"30/60/90/120/150"_s : QString());
        // With nothing chosen, the term must be unset and not 9301, which the automatic count of 2
        // would have made available.
        QCOMPARE(t->pagamento().pOPFI.value_or(0), escolhidos ? 9302 : 0);
        QVERIFY(!t->FRAOPFI_PARCELA->isHidden());
        if (!escolhidos) {
            // The count picked then lists its terms.
            escolher(t->seletor->CMBPARCELA, u"2 PARCELA"_s);
            QCOMPARE(itens(t->seletor->CMBPRAZO_OPFI), QStringList{u"30/60"_s});
        }
    }

    // "Cancelar" empties the freight of the documents that ask for it.
    void cancelar_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("passos");
        // Both documents lose the freight name and its code, but the code sits in LBLCODFRETE for
        // the sales order and in LBLcFRETE for the purchase.
        QTest::newRow("pedido venda") << u"PEDIDO VENDA"_s << QStringList{u"CMBFRETE="_s, u"LBLCODFRETE="_s};
        QTest::newRow("compra") << u"COMPRA"_s << QStringList{u"CMBFRETE="_s, u"LBLcFRETE="_s};
        QTest::newRow("ordem de compra") << u"OCC-ORDEM DE COMPRA"_s << QStringList{};
    }
    // No carrier or amount is entered, so the steps seen come from cancelling alone.
    void cancelar()
    {
        QFETCH(QString, titulo);
        QFETCH(QStringList, passos);
        DocumentoTeste d;
        d.titulo = titulo;
        d.preencher(u"1"_s, u"2"_s);
        FINANCEIRO_SUBFRMFRETE *t = abrir(d);
        // Calls reject() directly instead of clicking the button, so the clean-up must hang on
        // rejection itself and not on the button's click.
        t->reject(); // the window's close box counts as "Cancelar"
        QCOMPARE(d.passos, passos);
        QVERIFY(!aberturas::freteAberto());
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file has
// its meta-object code compiled in that same file.
ARV_TEST_MAIN(tst_FinanceiroSubfrmFrete)
#include "tst_financeiro_subfrmfrete.moc"
