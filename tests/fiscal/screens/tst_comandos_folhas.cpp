// The print commands of the own outgoing NF-e view on the demo document,
// clicked through the view's buttons: the printer dialog with its copies, a
// cancel, the bookkeeping sheet on the current printer and the messages.
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"
#include "fiscal/screens/vistas_documento.h"

#include "banco_teste.h"
#include "folhas_teste.h"
#include "registro_teste.h"
#include "teste_main.h"

#include <QPushButton>
#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace arv::teste;
using namespace Qt::Literals::StringLiterals;
using Vista = FISCAL_SUBFRMNFe_PROPRIO_SAIDA;

// Clicks the print buttons of the view on document 8180 and inspects what reached a recording
// output instead of a printer. initTestCase() loads the demo scripts and installs the doubles for
// printer list, output and dialog; init() then empties the recorded state and opens a fresh view
// for each test row. A test sets dialogo_.resposta, clicks, and compares dialogo_.aberto,
// saida_.impressos and the message texts. The scripted answer is not reset between rows, so a test
// whose button opens the dialog has to set it before the click.
class tst_ComandosFolhas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // The three doubles are installed by address, so they have to live until cleanupTestCase()
    // replaces them with nullptr; as members of the test object they do.
    ListaFixa lista_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;
    // Owns the open view, which abrir() takes over from the navigator; cleanup() destroys it after
    // each row.
    std::unique_ptr<Vista> vista_;

    // Fetches the view as the navigator's latest entry, because the opener's own result is not
    // used here. A failing QVERIFY leaves just this helper, but a failure recorded during init()
    // makes Qt Test skip the test function, so no test runs with an empty vista_.
    void abrir()
    {
        // With the navigator emptied first, ultima() can only answer with what the opener adds
        // below.
        Servicos::atual().navegador.limpar();
        ChaveDocumento chave;
        chave.modelo = 55;
        chave.nrFiscal = 8180;
        chave.tpNF = 1;
        abridorDaVista(VistaDocumento::NfePropriaSaida)(sessao_, chave, nullptr);
        auto *v = qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
        QVERIFY(v);
        // Closing the widget must not delete it once vista_ owns it, or it would be deleted twice.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        vista_.reset(v);
        // botoes() asks isVisible(), which is true only when the window itself is shown.
        vista_->show();
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        // leituraDaVista() expects the first text of the printed sheet to start with this company
        // name.
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        BancoTeste &banco = BancoTeste::atual();
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/7300_frete.sql", "db/demo/arventis/8060_grades_itens_nota.sql",
              "db/demo/arventis/8150_anexos_nfe.sql", "db/demo/arventis/8180_nfe_propria_saida.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        lista_.nomes_ = {u"HP LaserJet 1020"_s};
        impressao::ListaImpressoras::instalar(&lista_);
        impressao::Saida::instalar(&saida_);
        impressao::DialogoImpressora::instalar(&dialogo_);
    }
    void init()
    {
        // The services are cleared before the view opens, so a message raised while opening would
        // count in the tests that compare the whole message list.
        Servicos::atual().limpar();
        saida_.impressos.clear();
        dialogo_.aberto = 0;
        abrir();
    }
    void cleanup() { vista_.reset(); }
    void cleanupTestCase()
    {
        // The doubles die with the test object, so their addresses are withdrawn here.
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
    }

    // Name and caption are separate columns because they differ: the button named BTFEF reads
    // "Ficha AEF".
    void botoes_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("Rprod") << u"BTRPROD"_s << u"Rprod"_s;
        QTest::newRow("FFD") << u"BTFFD"_s << u"FFD"_s;
        QTest::newRow("Ficha AEF") << u"BTFEF"_s << u"Ficha AEF"_s;
    }
    void botoes()
    {
        QFETCH(QString, botao);
        QFETCH(QString, legenda);
        QPushButton *b = vista_->botaoVista(botao);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QVERIFY(b->isEnabled());
        QCOMPARE(b->text(), legenda);
    }

    // The listing sheets: one document per copy, one message after the last; a
    // cancel prints nothing and says nothing.
    void copias_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("copias"); // 0: cancelled
        QTest::addColumn<QString>("codigo");
        QTest::newRow("Rprod cancelado") << u"BTRPROD"_s << 0 << u"RELPROD"_s;
        QTest::newRow("Rprod uma copia") << u"BTRPROD"_s << 1 << u"RELPROD"_s;
        QTest::newRow("Rprod duas copias") << u"BTRPROD"_s << 2 << u"RELPROD"_s;
        QTest::newRow("FFD cancelado") << u"BTFFD"_s << 0 << u"DPS-011-FFD-PROPRIO"_s;
        QTest::newRow("FFD tres copias") << u"BTFFD"_s << 3 << u"DPS-011-FFD-PROPRIO"_s;
    }
    void copias()
    {
        QFETCH(QString, botao);
        QFETCH(int, copias);
        QFETCH(QString, codigo);
        // Zero stands for a cancelled dialog, given as an empty optional. A dialog confirmed with
        // zero copies is another case, which nenhumaCopia() covers.
        if (copias > 0)
            dialogo_.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, copias};
        else
            dialogo_.resposta.reset();
        QTest::mouseClick(vista_->botaoVista(botao), Qt::LeftButton);
        // The dialog opens once whatever the number of copies: the row with three copies expects
        // one opening, three documents and one message.
        QCOMPARE(dialogo_.aberto, 1);
        QCOMPARE(static_cast<int>(saida_.impressos.size()), copias);
        // Each copy is a document of its own: it carries no file name, is ended once, and its
        // first footer starts again at page 1.
        for (const SaidaGravadora::Impresso &i : saida_.impressos) {
            QVERIFY(i.arquivo.isEmpty());
            QCOMPARE(fins(*i.escritor), 1);
            QCOMPARE(rodapes(*i.escritor).back().codigo, codigo);
            QCOMPARE(rodapes(*i.escritor).front().paginaImpressa, 1);
        }
        const QStringList mensagens = Servicos::atual().mensagens.textos();
        if (copias == 0)
            QVERIFY(mensagens.isEmpty());
        else
            QCOMPARE(mensagens, QStringList{u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s});
    }

    // A choice of no copies prints nothing and claims no success.
    void nenhumaCopia_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("Rprod") << u"BTRPROD"_s;
        QTest::newRow("FFD") << u"BTFFD"_s;
    }
    void nenhumaCopia()
    {
        QFETCH(QString, botao);
        // The optional holds a printer with a count of 0, so the handler goes on past the cancel
        // check and must still stay silent.
        dialogo_.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, 0};
        QTest::mouseClick(vista_->botaoVista(botao), Qt::LeftButton);
        QCOMPARE(dialogo_.aberto, 1);
        QVERIFY(saida_.impressos.empty());
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
    }

    // A printer that fails is recorded under the tag of the button's handler, or of
    // the sheet once it is begun, and no success is told.
    void falhas_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("antes"); // the printer fails before the sheet is begun
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        QTest::newRow("Rprod") << u"BTRPROD"_s << true << u"T-0680-000027"_s << u"BTRPROD_Click"_s;
        QTest::newRow("FFD") << u"BTFFD"_s << true << u"T-0680-000041"_s << u"BTFFD_Click"_s;
        QTest::newRow("Ficha AEF") << u"BTFEF"_s << true << u"T-0680-000046"_s << u"BTFEF_Click"_s;
        // Same button as the first row, but the output now fails after the sheet has begun, so the
        // record moves from BTRPROD_Click with tag 000027 to RELATORIO_RELPROD with tag 000028.
        QTest::newRow("product list") << u"BTRPROD"_s << false << u"T-0680-000028"_s << u"RELATORIO_RELPROD"_s;
        QTest::newRow("fiscal sheet") << u"BTFFD"_s << false << u"T-0680-000040"_s << u"DOCIMPR_FFD_PROPRIO"_s;
        QTest::newRow("bookkeeping sheet") << u"BTFEF"_s << false << u"T-0680-000045"_s
                                           << u"DOCIMPR_AEF_DETALHADO"_s;
    }
    void falhas()
    {
        QFETCH(QString, botao);
        QFETCH(bool, antes);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        SaidaQueFalha falha(antes);
        impressao::Saida::instalar(&falha);
        // Two copies are asked for while one error row is expected below, so a second attempt
        // after the first failure would show up.
        dialogo_.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, 2};
        limparRegistroErros();
        QTest::mouseClick(vista_->botaoVista(botao), Qt::LeftButton);
        // The recorder goes back before the first check, because a failing check returns at once
        // and would leave the address of the local falha installed.
        impressao::Saida::instalar(&saida_);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        const QStringList mensagens = Servicos::atual().mensagens.textos();
        // Both success texts are ruled out, since the rows mix the listing buttons with the
        // bookkeeping one.
        QVERIFY(!mensagens.contains(u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s));
        QVERIFY(!mensagens.contains(u"FICHA IMPRESSA COM SUCESSO!!!!"_s));
    }

    // The sheets read what the view shows.
    void leituraDaVista()
    {
        dialogo_.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, 1};
        QTest::mouseClick(vista_->botaoVista(u"BTFFD"_s), Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const QStringList t = textosImpressos(*saida_.impressos.front().escritor);
        QVERIFY(t.at(0).startsWith(u"EMPRESA DA SESSAO"_s));
        // The expected text is built from the view's own label, so the sheet is compared with what
        // is on screen and not with a fixed name.
        QVERIFY(t.contains(u"Emitente >>.:"_s + vista_->legendaDe(u"LBLEMITENTE")));
        QVERIFY(t.contains(u"PRENOTA >>.:VENDA"_s));
        const std::optional<LinhaImpressa> prenota =
            linhaQueComeca(*saida_.impressos.front().escritor, u"PRENOTA FISCAL "_s);
        // The line comes back as an optional, so it is checked before it is dereferenced.
        QVERIFY(prenota);
        QVERIFY(prenota->texto.contains(u"Nr Fiscal .:8180        RMX .: 8180"_s));
    }

    // The bookkeeping sheet: no dialog, the current printer, its own message.
    void fichaEscrituracao()
    {
        QTest::mouseClick(vista_->botaoVista(u"BTFEF"_s), Qt::LeftButton);
        QCOMPARE(dialogo_.aberto, 0);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const EscritorGravador &e = *saida_.impressos.front().escritor;
        QCOMPARE(fins(e), 1);
        // Comparing whole vectors also demands a single footer. Its third value is taken from the
        // sheet itself, so the code and the printed page number are fixed while pagina stays open.
        QCOMPARE(rodapes(e), (std::vector<Rodape>{{u"FarlfDet01"_s, 1, rodapes(e).front().pagina}}));
        QVERIFY(linhaQueComeca(e, u"   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe PROPRIO  >>> "_s));
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"FICHA IMPRESSA COM SUCESSO!!!!"_s});
    }

    // Without a fiscal number the sheet prints its heading and document lines,
    // is sent, and the command says it was printed.
    void fichaSemDocumento()
    {
        // Calls the print function directly with a test source instead of a view. The function
        // passed in runs the body at once and ignores the name it is given, so no error recording
        // wraps the printing here.
        FonteTeste f(TelaNfe::PropriaSaida);
        imprimirFichaEscrituracao(
            f, [](QStringView, const std::function<void()> &corpo) { corpo(); }, nullptr);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const EscritorGravador &e = *saida_.impressos.front().escritor;
        QVERIFY(linhaQueComeca(e, u"   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe PROPRIO  >>> "_s));
        QVERIFY(linhaQueComeca(e, u"Operação Fiscal Especifa (OFE) .:"_s));
        // No footer is expected although the sheet is ended once, unlike fichaEscrituracao(),
        // where a document is shown and one footer appears.
        QVERIFY(rodapes(e).empty());
        QCOMPARE(fins(e), 1);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"FICHA IMPRESSA COM SUCESSO!!!!"_s});
    }
};

ARV_TEST_MAIN(tst_ComandosFolhas)
#include "tst_comandos_folhas.moc"
