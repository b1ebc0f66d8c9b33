// The printed supplier purchase order read from the database and written on the
// recording writer: header, supplier, terms, the live items and forecast rows,
// the reprint mark and the page break; and the PDF of a workstation without printers.
#include "teste_main.h"

#include "fixture_ocf.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/exportar_grade.h"
#include "purchasing/ocf/ocf_impressao.h"

#include <QFile>

#include <algorithm>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;

namespace {

// The printed lines, each the texts of one line (page and height) joined by "|".
QStringList linhasImpressas(const impressao::EscritorGravador &g)
{
    QStringList r;
    int pagina = -1;
    double y = -1;
    for (const auto &op : g.textos()) {
        if (op.pagina != pagina || op.y != y) {
            r << op.texto;
            pagina = op.pagina;
            y = op.y;
        } else {
            r.last() += u'|' + op.texto;
        }
    }
    return r;
}

// The pages the document took (the writer forgets them when the document ends).
int paginas(const impressao::EscritorGravador &g)
{
    int n = 0;
    for (const auto &op : g.operacoes())
        n = std::max(n, op.pagina);
    return n;
}

FolhaOcf folha(qint64 nr)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<FolhaOcf> f = lerFolhaOcf(c, nr);
    if (!f)
        qFatal("order not found");
    return *f;
}

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {}; }
};

} // namespace

class tst_OcfImpressao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        limparOcf();
        carregarOcf();
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("SIS_PRODUTO")});
        rodar(QStringLiteral(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES "
            "(41, 'P-41', 'ROLAMENTO 6204', 'E'), (42, 'P-42', 'CORREIA EM V', 'E');"
            "UPDATE compra_pcfor_arqpedido SET CODPROD = 40 + ITEM WHERE NR_PCFOR = 501;"
            "UPDATE FIN_OCF SET vTotPROD = 35.00, vTotTRANSP = 1199.56, vTotOUTROS = 0, TPAR = 3 WHERE NR_OCF = 9001;"
            "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPOC, vPCX, SPS, SIT_REG) VALUES "
            "(9001, '3', '2024-06-01', 0.00, 0.00, 770, 'E'), (9001, '4', '2024-07-01', 9.99, 9.99, 770, 'X');"));
    }

    void cleanupTestCase() { limparOcf(); }

    // The order with two live items and three live forecast rows, as a reprint.
    void reimpressao()
    {
        impressao::EscritorGravador g;
        IMPRIMIR_OCF(g, folha(9001), QStringLiteral("1.2.3"), true);
        const QStringList l = linhasImpressas(g);
        QVERIFY2(l.value(0).startsWith(QStringLiteral("ORDEM DE COMPRA - OCF|ARVENTIS18|")), qPrintable(l.value(0)));
        QCOMPARE(l.value(2), QStringLiteral("OCF: OCF-A|NR OCF: 9001|EMISSÃO: 05/03/2024|VALIDADE: 01/04/2024"));
        QCOMPARE(l.value(3), QStringLiteral("NR PCFOR: 501|EMITIDO POR: "));
        QVERIFY(l.contains(QStringLiteral("FORNECEDOR: FORNECEDOR ALFA")));
        QVERIFY(l.contains(QStringLiteral("PRAZO: |PARCELAS: 3")));
        QVERIFY(l.contains(
            QStringLiteral("PRODUTOS: 35,00|TRANSPORTE: 1.199,56|OUTROS: 0,00|VALOR TOTAL: 1.234,56")));
        const qsizetype cab = l.indexOf(QStringLiteral("ITEM|CODIGO|DESCRIÇÃO DO ITEM|QTDE|VL.UNITARIO|VL.TOTAL|MOEDA"));
        QVERIFY(cab > 0);
        QVERIFY2(l.value(cab + 1).startsWith(QStringLiteral("1|P-41|ROLAMENTO 6204|2,5|10,00|25,00|")),
                 qPrintable(l.value(cab + 1)));
        QVERIFY(l.value(cab + 2).startsWith(QStringLiteral("2|P-42|CORREIA EM V|2,5|4,00|10,00|")));
        // The dead third item and the dead fourth forecast row are left out.
        QVERIFY(l.value(cab + 3).startsWith(u'-'));
        const qsizetype prev = l.indexOf(QStringLiteral("PARCELA|DATA PREVISAO|VALOR PREVISTO|OPERAÇÃO FINANCEIRA"));
        QVERIFY(prev > cab);
        QCOMPARE(l.value(prev + 1), QStringLiteral("1|01/04/2024|617,28|"));
        QCOMPARE(l.value(prev + 2), QStringLiteral("2|01/05/2024|617,28|"));
        QCOMPARE(l.value(prev + 3), QStringLiteral("3|01/06/2024|0,00|"));
        QVERIFY(l.last().startsWith(QStringLiteral("OCF|Versão.:1.2.3|REIMPRESSÃO|Pág .:| 1 ")));
        QCOMPARE(paginas(g), 1);
        QCOMPARE(g.operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
    }

    // A first print carries no mark; a long forecast breaks the page with the frame on each.
    void primeiraImpressaoEPaginas()
    {
        FolhaOcf f = folha(9001);
        for (int i = 0; i < 120; ++i)
            f.previsao.push_back({QString::number(i + 10), QStringLiteral("01/01/2025"), QStringLiteral("1,00"), {}});
        impressao::EscritorGravador g;
        IMPRIMIR_OCF(g, f, QStringLiteral("1.2.3"), false);
        QVERIFY(paginas(g) >= 2);
        const QStringList l = linhasImpressas(g);
        QCOMPARE(l.filter(QStringLiteral("ORDEM DE COMPRA - OCF|ARVENTIS18")).size(), paginas(g));
        QCOMPARE(l.filter(QStringLiteral("Pág .:")).size(), paginas(g));
        QVERIFY(l.filter(QStringLiteral("REIMPRESSÃO")).isEmpty());
        for (const auto &op : g.textos())
            QVERIFY(op.y + 20 <= 2000);
    }

    void ordemInexistente()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY(!lerFolhaOcf(c, 123456));
        rodar(QStringLiteral("UPDATE FIN_OCF SET SIT_REG = 'Z' WHERE NR_OCF = 9002"));
        QVERIFY(!lerFolhaOcf(c, 9002));
    }

    // Without printers the sheet becomes a PDF handed to the desktop.
    void semImpressoraPdf()
    {
        AbridorGravador abridor;
        SemImpressoras impressoras;
        ui::AbridorArquivo::instalar(&abridor);
        impressao::ListaImpressoras::instalar(&impressoras);
        imprimirOcf(db::Sessao{}, folha(9001), true);
        ui::AbridorArquivo::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
        QCOMPARE(abridor.abertos.size(), 1);
        QFile pdf(abridor.abertos.first());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        pdf.close();
        pdf.remove();
    }
};

ARV_TEST_MAIN(tst_OcfImpressao)
#include "tst_ocf_impressao.moc"
