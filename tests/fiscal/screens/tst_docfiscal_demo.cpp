// The demo company's fiscal file, as its user searches it: a document found by
// every kind of number the search offers.
#include "fiscal/screens/document_search/busca_documento.h"
#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"

#include "core/ui/grade.h"

#include "banco_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

using namespace arv;
using namespace arv::fiscal;
using namespace arv::fiscal::docfiscal;
using namespace Qt::Literals::StringLiterals;

// Runs the document search against the demo company's data in two ways. porTipo() calls the search
// functions directly with one kind of number per row and checks the outcome and the key found.
// listaDosRecebidos() drives the real screen through its combos, labels and search button, then
// reads the grid. Both depend on the demo scripts loaded by initTestCase(), so a change to those
// documents' numbers or states has to be carried into the expected values here.
class tst_DocfiscalDemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // The scripts are loaded one by one in the order listed, clients and suppliers first and
        // the documents after them.
        for (const char *arquivo : {"db/demo/arventis/1500_clientes_fornecedores.sql",
                                    "db/demo/arventis/2700_previsao_pagamento.sql",
                                    "db/demo/arventis/8030_documentos_fiscais.sql",
                                    "db/demo/arventis/8120_consulta_documento_fiscal.sql",
                                    "db/demo/arventis/8300_nfse.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
    }

    void porTipo_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("emissor");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("desfecho");
        QTest::addColumn<int>("documento"); // NR_FISCAL, PR_NFSe or NR_LCDF
        const int d = int(Desfecho::Detalhe);
        // Converts the kind of number from UTF-8 and the issuer from Latin-1, and keeps the column
        // order in one place. It must stream its values in the order in which addColumn declared
        // them.
        auto linha = [](const char *nome, int modelo, const char *emissor, int direcao, const char *tipo,
                        const QString &numero, int desfecho, int documento) {
            QTest::newRow(nome) << modelo << QString::fromLatin1(emissor) << direcao << QString::fromUtf8(tipo)
                                << numero << desfecho << documento;
        };
        linha("saída NR DF", 55, "0", 1, "NR DF", u"8120"_s, d, 8120);
        linha("saída NR NFS", 55, "0", 1, "NR NFS", u"8120"_s, d, 8120);
        linha("saída NR FISCAL", 55, "0", 1, "NR FISCAL", u"8120"_s, d, 8120);
        // The access key has 44 digits, more than a qint64 can hold. It stays text and porTipo()
        // sends it to buscarPorChave() instead of converting it.
        linha("saída chave", 55, "0", 1, "Chave Acesso", u"35261112345678000195550010000081201000081207"_s, d, 8120);
        linha("saída RMX", 55, "0", 1, "RMX", u"8120"_s, d, 8120);
        linha("entrada NR DF", 55, "0", 0, "NR DF", u"8123"_s, d, 8123);
        linha("entrada NR FISCAL", 55, "0", 0, "NR FISCAL", u"8123"_s, d, 8123);
        linha("entrada RMR", 55, "0", 0, "RMR", u"8123"_s, d, 8123);
        // Where more than one document fits, the outcome is Varios and no single key is checked,
        // so the last value is just 0.
        linha("terceiros NR DF de dois", 55, "1", 1, "NR DF", u"8124"_s, int(Desfecho::Varios), 0);
        // The lookups' file: a supplier's NF-e numbered as the own 8030, and two
        // suppliers' 8032; the twin of 8036 was deleted.
        linha("terceiro NR DF de número próprio", 55, "1", 1, "NR DF", u"8030"_s, d, 8031);
        linha("terceiros NR DF 8032 de dois", 55, "1", 1, "NR DF", u"8032"_s, int(Desfecho::Varios), 0);
        linha("terceiro NR DF do gêmeo excluído", 55, "1", 1, "NR DF", u"8036"_s, d, 8036);
        linha("terceiro NR NFE", 55, "1", 1, "NR NFE", u"8126"_s, d, 8126);
        linha("terceiro NR FISCAL", 55, "1", 1, "NR FISCAL", u"8126"_s, d, 8126);
        linha("terceiro chave", 55, "1", 1, "Chave Acesso", u"35261165789012000226550010000081261000081264"_s, d,
              8126);
        linha("terceiro RMR", 55, "1", 1, "RMR", u"8126"_s, d, 8126);
        // The number typed need not be the one in the key: 80041 leads to document 8041 here, and
        // receipt number 2703 leads to 8044 two rows below.
        linha("NFS-e NR NFSe", 99, "0", 1, "NR NFSe", u"80041"_s, d, 8041);
        linha("NFS-e NR PRNFSe", 99, "0", 1, "NR PRNFSe", u"8041"_s, d, 8041);
        linha("NFS-e NR RECEITA", 99, "0", 1, "NR RECEITA", u"2703"_s, d, 8044);
        // The list's own service invoices, searched by their fiscal numbers: both are
        // billed into the one pre-note.
        linha("NFS-e NR FISCAL", 99, "0", 1, "NR FISCAL", u"8300"_s, d, 8300);
        linha("NFS-e NR FISCAL da segunda fatura", 99, "0", 1, "NR FISCAL", u"8301"_s, d, 8300);
        linha("NFS-e recebida NR NFSe", 99, "1", 1, "NR NFSe", u"80050"_s, d, 8050);
        linha("NFS-e recebida NR LCDF", 99, "1", 1, "NR LCDF", u"8050"_s, d, 8050);
        linha("NFS-e recebida NR DESPESA", 99, "1", 1, "NR DESPESA", u"1000"_s, d, 8050);
        // A reversed or deleted document is refused, which is a different outcome from the NFC-e
        // below, for which there is no detail to open.
        linha("estornada", 55, "0", 1, "NR DF", u"8127"_s, int(Desfecho::Recusado), 0);
        linha("excluída", 55, "0", 1, "NR DF", u"8128"_s, int(Desfecho::Recusado), 0);
        linha("NFC-e", 65, "0", 1, "NR DF", u"8129"_s, int(Desfecho::SemDetalhe), 0);
    }
    void porTipo()
    {
        QFETCH(int, modelo);
        QFETCH(QString, emissor);
        QFETCH(int, direcao);
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(int, desfecho);
        QFETCH(int, documento);
        Escolhas e;
        e.modelo = modelo;
        e.mDF = QString::number(modelo);
        e.emissor = emissor;
        e.tpNF = direcao;
        e.direcao = direcao == 0 ? u"0-Entrada"_s : u"1-Saida"_s;
        e.dataSessao = QDate::currentDate();
        e.cRSS = 1;
        const ResultadoBusca r = tipo == u"Chave Acesso" ? buscarPorChave(e, numero)
                                                         : buscarPorNumero(e, tipo, numero.toLongLong());
        QCOMPARE(int(r.desfecho), desfecho);
        // Only a Detalhe outcome goes on to the key; for the others the outcome itself is the
        // whole check.
        if (desfecho != int(Desfecho::Detalhe))
            return;
        QVERIFY(r.chave);
        // The key identifies the document by one of three numbers, depending on its kind. With the
        // absent ones counted as 0 the sum is that number, as in 0 + 8041 + 0; a second number set
        // by mistake would spoil it.
        QCOMPARE(r.chave->nrFiscal.value_or(0) + r.chave->prNfse.value_or(0) + r.chave->nrLcdf.value_or(0), documento);
        // Finding the key is not enough: it must also lead to a view that can show the document.
        QVERIFY(vistaDoDocumento(*r.chave).has_value());
    }

    // The list of the suppliers' NF-e, as its user asks for it on the screen: every
    // live one of the demo is listed, the deleted one is not.
    void listaDosRecebidos()
    {
        db::Sessao s;
        s.CUS = 1;
        s.cRSS = 1;
        s.data = QDate(2026, 12, 19);
        auto t = std::make_unique<FISCAL_FRMDETALHE_DOCFISCAL>(s);
        std::vector<qint32> abertas;
        // Replaces the lookup of the detail view, whatever view is asked for, with an opener that
        // only records the fiscal number. The click at the end can then be checked without a
        // detail window.
        t->localizarVista = [&abertas](VistaDocumento) -> AbridorVista {
            return [&abertas](const db::Sessao &, const ChaveDocumento &k, QWidget *) {
                abertas.push_back(k.nrFiscal.value_or(0));
            };
        };
        t->iniciar();
        t->show();
        teste::escolher(t->CMBMODELOFISCAL, u"NOTA FISCAL ELETRONICA - NF-e"_s);
        teste::escolher(t->CMBIDENTIFICAO_EMISSOR, u"1-Emissão de Terceiros"_s);
        // The direction is not chosen by the test. This confirms that the screen stands at
        // 1-Saida, the direction under which the suppliers' documents are listed below.
        QCOMPARE(t->CMBTIPO_NF->currentText(), u"1-Saida"_s);
        // The emission type and purpose the screen starts with are taken off: the
        // lookups' documents carry neither.
        QTest::mouseClick(t->LBLMFORMADEEMI, Qt::LeftButton);
        QTest::mouseClick(t->LBLMFINALIDADE, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QStringList fiscais;
        int linha8031 = 0;
        // Starts at 1 because row 0 is not a document row. That also lets linha8031 == 0 mean "not
        // found" further down.
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l) {
            fiscais << t->GRIDDADOS->texto(l, 0);
            if (fiscais.last() == u"8031")
                linha8031 = l;
        }
        // QVERIFY2 prints the number itself, so a failure names the missing document.
        for (const char *vivo : {"8031", "8032", "8033", "8036", "8124", "8125", "8126"})
            QVERIFY2(fiscais.contains(QString::fromLatin1(vivo)), vivo);
        QVERIFY(!fiscais.contains(u"8037"_s));
        // 8030 is the company's own document and 8031 the supplier's with the same number. Listing
        // 8030 would mean that the issuer filter was ignored.
        QVERIFY(!fiscais.contains(u"8030"_s));
        // Its row opens it.
        QVERIFY(linha8031 > 0);
        teste::clicarLinha(t->GRIDDADOS, linha8031);
        // Comparing the whole vector checks both that the right document opened and that the click
        // opened it once.
        QCOMPARE(abertas, std::vector<qint32>{8031});
    }
};

ARV_TEST_MAIN(tst_DocfiscalDemo)
#include "tst_docfiscal_demo.moc"
