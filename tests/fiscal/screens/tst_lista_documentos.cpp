/*
 * Runs the fiscal document list with one filter after another and compares the rows it returns.
 * montarArquivo fills the documents once at the start and the tests only read them. A filter goes
 * through listarDocumentos, which gives a list of texts for each document; the filter and order
 * tests reduce these to the fiscal numbers with fiscais, while the cell test compares the texts
 * themselves. Since the numbers are compared as an ordered list, a filter test also fails when the
 * right documents come in the wrong order.
 */
#include "fiscal/screens/document_search/busca_documento.h"
#include "fiscal/screens/document_search/lista_documentos.h"

#include "arquivo_busca.h"
#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal::docfiscal;
using namespace Qt::Literals::StringLiterals;

// Makes the filter known to Qt's type system, through which addColumn and QFETCH carry it. The
// macro belongs at global scope, hence the full name.
Q_DECLARE_METATYPE(arv::fiscal::docfiscal::FiltroLista)

namespace {

// Takes the first cell of each row, the fiscal number, and keeps the order. Each row must have at
// least one cell, since front() on an empty list is undefined.
QStringList fiscais(const std::vector<QStringList> &linhas)
{
    QStringList r;
    for (const QStringList &l : linhas)
        r << l.front();
    return r;
}

// The list of a model, issuer and direction, the other filters off.
FiltroLista lista(qint32 modelo, qint32 emissor, std::optional<qint32> direcao)
{
    FiltroLista f;
    f.modelo = modelo;
    f.emissor = emissor;
    f.tpNF = direcao;
    return f;
}

// Own NF-e going out: model 55, issuer 0, direction 1. Without further filters it lists 74001,
// 74010 and 74011, which the narrower filters below are measured against.
FiltroLista saidasProprias()
{
    return lista(55, 0, 1);
}
FiltroLista terceiros()
{
    return lista(55, 1, 1);
}

// The filter is taken by value, so the caller's copy stays as it was. The underscores are the
// blank mask of a date field: the single-date kinds leave the period at it, and PERIODO passes an
// empty date and both ends.
FiltroLista comData(FiltroLista f, ColunaData coluna, const QString &tipo, const QString &data,
                    const QString &inicio = u"__/__/____"_s, const QString &fim = u"__/__/____"_s)
{
    f.coluna = coluna;
    f.datas.tipo = tipo;
    f.datas.data = data;
    f.datas.inicio = inicio;
    f.datas.fim = fim;
    return f;
}

} // namespace

class tst_ListaDocumentos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { teste::busca::montarArquivo(); }

    void filtros_data()
    {
        QTest::addColumn<FiltroLista>("filtro");
        QTest::addColumn<QStringList>("listados");
        const auto E = ColunaData::Emissao, N = ColunaData::Entrada;
        auto linha = [](const char *nome, const FiltroLista &f, const QStringList &r) {
            QTest::newRow(nome) << f << r;
        };
        // Model and issuer choose the documents; live headers only.
        linha("saídas próprias", saidasProprias(), {u"74001"_s, u"74010"_s, u"74011"_s});
        linha("entradas próprias", lista(55, 0, 0), {u"74002"_s, u"74012"_s, u"74013"_s});
        linha("de terceiros", terceiros(), {u"74003"_s, u"74004"_s, u"74005"_s});
        linha("NFC-e", lista(65, 0, std::nullopt), {u"74008"_s});
        linha("modelo 3", lista(3, 0, 0), {u"74009"_s});
        linha("modelo 3 de terceiros", lista(3, 1, std::nullopt), {});
        linha("outro emissor", lista(55, 2, std::nullopt), {});
        // Each date kind at the edges of its range.
        linha("dia", comData(saidasProprias(), E, u"DIA/MES/ANO"_s, u"15/03/2026"_s), {u"74001"_s});
        linha("dia anterior", comData(saidasProprias(), E, u"DIA/MES/ANO"_s, u"14/03/2026"_s), {});
        linha("mês, do primeiro ao último dia", comData(terceiros(), E, u"MES/ANO"_s, u"04/2026"_s),
              {u"74003"_s, u"74004"_s});
        // 74005 is dated 31 December 2026, so the end of this month's range must take in the
        // year's last day.
        linha("mês, o último dia do ano", comData(terceiros(), E, u"MES/ANO"_s, u"12/2026"_s), {u"74005"_s});
        linha("mês sem documentos", comData(terceiros(), E, u"MES/ANO"_s, u"05/2026"_s), {});
        linha("ano", comData(terceiros(), E, u"ANO"_s, u"2026"_s), {u"74003"_s, u"74004"_s, u"74005"_s});
        // The same document was issued in 2026 but entered in 2027, so the choice of date column
        // moves it from one year to the other.
        linha("ano da entrada", comData(terceiros(), N, u"ANO"_s, u"2027"_s), {u"74005"_s});
        linha("ano da entrada, o primeiro dia", comData(terceiros(), N, u"ANO"_s, u"2026"_s),
              {u"74003"_s, u"74004"_s});
        linha("dia e mês, primeiro dia", comData(saidasProprias(), E, u"DIA/MES"_s, u"01/01"_s), {u"74010"_s});
        linha("dia e mês, último dia", comData(saidasProprias(), E, u"DIA/MES"_s, u"31/01"_s), {u"74011"_s});
        // The 31 is a day of the month, in whichever month of the year: here it finds 31 January,
        // and in the next row 31 December.
        linha("dia do ano", comData(saidasProprias(), E, u"DIA/ANO"_s, u"31/2026"_s), {u"74011"_s});
        linha("dia do ano, 31 de dezembro", comData(terceiros(), E, u"DIA/ANO"_s, u"31/2026"_s), {u"74005"_s});
        linha("dia de outro ano", comData(terceiros(), E, u"DIA/ANO"_s, u"31/2025"_s), {});
        // The two documents lie exactly on the ends, 1 and 31 January. Both ends count, and moving
        // each one day inwards, as the next row does, leaves nothing.
        linha("período com as bordas", comData(saidasProprias(), E, u"PERIODO"_s, QString(), u"01/01/2026"_s,
                                              u"31/01/2026"_s),
              {u"74010"_s, u"74011"_s});
        linha("período dentro das bordas", comData(saidasProprias(), E, u"PERIODO"_s, QString(), u"02/01/2026"_s,
                                                  u"30/01/2026"_s),
              {});
        linha("período da entrada", comData(terceiros(), N, u"PERIODO"_s, QString(), u"02/04/2026"_s,
                                           u"01/05/2026"_s),
              {u"74003"_s, u"74004"_s});
        // A blank mask means no date filter and lists the three documents, unlike a filled-in but
        // impossible date, which dataRecusada expects to list none.
        linha("data em branco", comData(saidasProprias(), E, u"DIA/MES/ANO"_s, u"__/__/____"_s),
              {u"74001"_s, u"74010"_s, u"74011"_s});
        // The party.
        FiltroLista f = saidasProprias();
        f.idtRS = 1;
        f.crs = 7401;
        linha("matriz sozinha", f, {u"74011"_s});
        // Party 7401 alone gives 74011. With this flag the document of its branch 7402, 74010,
        // joins it.
        f.matrizEFiliais = true;
        linha("matriz e filiais", f, {u"74010"_s, u"74011"_s});
        f = saidasProprias();
        f.idtRS = 1;
        f.crs = 7402;
        linha("filial", f, {u"74010"_s});
        f = saidasProprias();
        f.idtRS = 4;
        linha("só o tipo", f, {});
        // The attributes.
        f = saidasProprias();
        f.idSitDf = 3;
        linha("situação", f, {u"74010"_s});
        f = saidasProprias();
        f.cnop = 5915;
        linha("natureza", f, {u"74010"_s});
        f = terceiros();
        f.tpEmis = 2;
        linha("forma de emissão", f, {u"74005"_s});
        f = saidasProprias();
        f.idDest = 2;
        linha("destino", f, {u"74010"_s});
        f = lista(65, 0, std::nullopt);
        // The emission filter narrows model 55 only. On an NFC-e it is passed over, so the
        // document is still listed.
        f.tpEmis = 2;
        linha("atributos da NF-e fora da NF-e", f, {u"74008"_s});
        f = lista(55, 0, 0);
        f.prnf = 2;
        linha("pré-nota", f, {u"74002"_s, u"74012"_s, u"74013"_s});
        f = saidasProprias();
        f.ofe = 11;
        linha("operação específica", f, {u"74010"_s});
        f = saidasProprias();
        f.sps = 530;
        linha("status", f, {u"74001"_s, u"74010"_s, u"74011"_s});
        f = saidasProprias();
        f.sps = 504;
        linha("outro status", f, {});
        // The access key, compared whole, a quote and all.
        f = saidasProprias();
        f.chave = QString::fromUtf16(teste::busca::kChavePropria);
        linha("chave própria", f, {u"74001"_s});
        f = terceiros();
        f.chave = QString::fromUtf16(teste::busca::kChaveTerceiro);
        linha("chave de terceiro", f, {u"74005"_s});
        f = saidasProprias();
        // The quotes belong to the key that is looked for, so no document matches. If they ended
        // the literal in the SQL, the condition would hold for each row.
        f.chave = u"3526' OR '1'='1"_s;
        linha("chave com aspas", f, {});
        f = terceiros();
        // The document number is not unique: 74003 and 74004 both carry 74003, and the list must
        // show both.
        f.nrDf = 74003;
        linha("número", f, {u"74003"_s, u"74004"_s});
    }
    void filtros()
    {
        QFETCH(FiltroLista, filtro);
        QFETCH(QStringList, listados);
        QCOMPARE(fiscais(listarDocumentos(filtro)), listados);
    }

    void ordem_data()
    {
        QTest::addColumn<FiltroLista>("filtro");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("listados");
        QTest::newRow("Nr Fiscal") << terceiros() << u"Nr Fiscal"_s
                                   << QStringList{u"74003"_s, u"74004"_s, u"74005"_s};
        // By the party's code (7411 before 7412), not by its name.
        QTest::newRow("Razão Social, pelo código") << terceiros() << u"Razão Social"_s
                                                   << QStringList{u"74003"_s, u"74005"_s, u"74004"_s};
        // The order follows the note's number and not the fiscal number, so 74012, whose note is
        // 1234, comes before 74002.
        QTest::newRow("Nr Nota Fiscal") << lista(55, 0, 0) << u"Nr Nota Fiscal"_s
                                        << QStringList{u"74012"_s, u"74002"_s, u"74013"_s};
        QTest::newRow("Data Nota Fiscal") << saidasProprias() << u"Data Nota Fiscal"_s
                                          << QStringList{u"74010"_s, u"74011"_s, u"74001"_s};
        QTest::newRow("sem ordem") << saidasProprias() << QString() << QStringList{u"74001"_s, u"74010"_s, u"74011"_s};
    }
    void ordem()
    {
        QFETCH(FiltroLista, filtro);
        QFETCH(QString, ordem);
        QFETCH(QStringList, listados);
        // The order arrives as the text the user picks and is translated here into the filter's
        // own value. An empty text gives the fiscal number order.
        filtro.ordem = ordemDoTexto(ordem);
        QCOMPARE(fiscais(listarDocumentos(filtro)), listados);
    }

    // The cells: names through the party-type map, the missing ones told, the
    // NF-e's own texts only for model 55.
    void celulas()
    {
        const std::vector<QStringList> entradas = listarDocumentos(lista(55, 0, 0));
        QCOMPARE(entradas.size(), size_t(3));
        // The party's type is known but its code has no register row, so the name cell says so
        // instead of staying empty. The note number is padded to nine digits.
        QCOMPARE(entradas[1],
                 (QStringList{u"74012"_s, u"01/06/2025"_s, u"FORNECEDOR"_s, u"NÃO LOCALIZADO NO CADASTRO DE RAZAO"_s,
                              u"000001234"_s, QString(), u"COMPRA PARA COMERCIALIZAÇÃO"_s, QString(), QString(),
                              u"COMPRA"_s, u"COMPRA"_s, u"1-OPERAÇÃO INTERNA"_s, u"DOCUMENTO REGULAR"_s,
                              u"1-NF-E NORMAL"_s, u"1-EMISSÃO NORMAL"_s}));
        QCOMPARE(entradas[2].mid(2, 2), (QStringList{u"FUNCIONARIO"_s, u"FUNCIONARIO TESTE"_s}));
        const std::vector<QStringList> nfce = listarDocumentos(lista(65, 0, std::nullopt));
        QCOMPARE(nfce.size(), size_t(1));
        QCOMPARE(nfce[0].size(), kColunasLista);
        // These are the last four cells, which in the NF-e row above run from the kind of
        // operation to the form of emission.
        QCOMPARE(nfce[0].mid(kColunasComuns - 1), (QStringList{QString(), QString(), QString(), QString()}));
        // Another party's document numbered in its own table.
        QCOMPARE(listarDocumentos(terceiros())[1][4], u"000074003"_s);
    }

    // Date inputs that make no range list nothing rather than everything.
    void dataRecusada()
    {
        // Month 13 must yield no query at all. Dropping only the date condition would list the
        // whole file. Day 32 is checked one step later, on the rows.
        QVERIFY(!consultaLista(comData(saidasProprias(), ColunaData::Emissao, u"MES/ANO"_s, u"13/2026"_s)));
        QVERIFY(listarDocumentos(comData(saidasProprias(), ColunaData::Emissao, u"DIA/ANO"_s, u"32/2026"_s)).empty());
    }
};

ARV_TEST_MAIN(tst_ListaDocumentos)
#include "tst_lista_documentos.moc"
