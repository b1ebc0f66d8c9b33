// The payment forecast's data: the status rule, the invoice search, the report,
// and the writers with the rows they leave.
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "finance/postings/forecast/previsao_dados.h"
#include "finance/postings/forecast/previsao_grades.h"

#include "fixture_previsao.h"
#include "teste_main.h"

#include <optional>
#include <thread>

using namespace arv;
using namespace arv::lancamentos::previsao;
using namespace arv::teste::previsao;

namespace {

ClientePrevisao cliente(qint32 crs, qint32 cmz = 0, bool grupo = false)
{
    ClientePrevisao c;
    c.IDtRS = 1;
    c.CRS = crs;
    if (cmz)
        c.CMZ = cmz;
    c.grupo = grupo;
    return c;
}

ContextoPrevisao contexto(qint32 crs, qint32 pse = PASSO_POSICAO)
{
    ContextoPrevisao c;
    c.pse = pse;
    c.cliente = cliente(crs);
    c.CUS = 7;
    return c;
}

PosicaoFatura posicao(qint32 nr, QDate previsao, const QString &ir, std::optional<qint32> lote = {})
{
    PosicaoFatura p;
    p.NR_FATURA = nr;
    p.previsao = previsao;
    p.IR_CLIENTE = ir;
    p.NR_PrevPag = lote;
    return p;
}

QStringList faturasDaSelecao(const FiltroFaturas &f)
{
    QStringList r;
    for (const db::Linha &l : lerSelecao(f, 2000))
        r << l.texto(u"NR_FATURA");
    return r;
}

} // namespace

class tst_PrevisaoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        teste::Servicos::atual().limpar();
        sessao();
        carregar();
    }

    void regraDeStatus_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QDate>("previsao");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<int>("status"); // 0: none
        const QDate d1(2021, 3, 5), d2(2021, 3, 6);
        QTest::newRow("salvar 946") << "PREVERPGTO" << 946 << QDate() << QDate() << 706;
        QTest::newRow("salvar 947") << "PREVERPGTO" << 947 << QDate() << QDate() << 999;
        QTest::newRow("salvar 948") << "PREVERPGTO" << 948 << QDate() << QDate() << 793;
        QTest::newRow("salvar 949") << "PREVERPGTO" << 949 << QDate() << QDate() << 777;
        QTest::newRow("salvar 950 nada") << "PREVERPGTO" << 950 << QDate() << QDate() << 0;
        QTest::newRow("encerrar mesma data") << "ENCERRAR" << 949 << d1 << d1 << 794;
        QTest::newRow("encerrar outra data") << "ENCERRAR" << 949 << d1 << d2 << 793;
        QTest::newRow("encerrar sem previsao") << "ENCERRAR" << 949 << QDate() << d1 << 793;
        QTest::newRow("confirmar 949") << "CARPGTO" << 949 << QDate() << QDate() << 777;
        QTest::newRow("confirmar 946 nada") << "CARPGTO" << 946 << QDate() << QDate() << 0;
        QTest::newRow("retirar 949") << "RETIRAR" << 949 << QDate() << QDate() << 791;
        QTest::newRow("retirar 947 nada") << "RETIRAR" << 947 << QDate() << QDate() << 0;
        QTest::newRow("fechar lote") << "FECHARPREVPAG" << 0 << QDate() << QDate() << 999;
        QTest::newRow("outro modo nada") << "PESQUISAR" << 949 << QDate() << QDate() << 0;
    }
    void regraDeStatus()
    {
        QFETCH(QString, modo);
        QFETCH(int, passo);
        QFETCH(QDate, previsao);
        QFETCH(QDate, vencimento);
        QFETCH(int, status);
        const auto opt = [](QDate d) { return d.isValid() ? std::optional<QDate>(d) : std::nullopt; };
        const auto r = STATUS_PREVISAO(modo, passo ? std::optional<qint32>(passo) : std::nullopt, opt(previsao),
                                       opt(vencimento));
        QCOMPARE(r.value_or(0), status);
    }

    // Open invoices of live receivables only; the customer, note and date criteria narrow them.
    void selecaoFiltra_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("faturas");
        QTest::newRow("tudo em aberto") << "tudo" << QStringList{"100", "104", "103", "101", "105"};
        QTest::newRow("cliente 901") << "cliente" << QStringList{"100", "101"};
        QTest::newRow("grupo 903") << "grupo" << QStringList{"104"};
        QTest::newRow("nota sem modelo nao filtra") << "nota sem modelo"
                                                    << QStringList{"100", "104", "103", "101", "105"};
        QTest::newRow("nota com modelo") << "nota" << QStringList{"103", "105"};
        QTest::newRow("mes/ano vencto") << "mesano" << QStringList{"100", "104", "103"};
        QTest::newRow("periodo de um dia") << "periodo" << QStringList{"104"};
        QTest::newRow("data nffat") << "nffat" << QStringList{"104", "103", "105"};
        QTest::newRow("ordem de compra") << "occ" << QStringList{"100", "101"};
        QTest::newRow("valor") << "valor" << QStringList{"101"};
    }
    void selecaoFiltra()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, faturas);
        FiltroFaturas f;
        f.ordem = QStringLiteral("Data Vencto");
        f.data.legenda = QStringLiteral("Data Vencto");
        if (caso == u"cliente")
            f.cliente = cliente(901);
        else if (caso == u"grupo")
            f.cliente = cliente(903, 903, true);
        else if (caso == u"nota sem modelo")
            f.nrNota = 7002;
        else if (caso == u"nota") {
            f.modeloNota = 2;
            f.nrNota = 7002;
        } else if (caso == u"mesano") {
            f.data.tipo = QStringLiteral("MES/ANO");
            f.data.data = QStringLiteral("07/2024");
        } else if (caso == u"periodo") {
            f.data.tipo = QStringLiteral("PERIODO");
            f.data.inicio = f.data.fim = QStringLiteral("15/07/2024");
        } else if (caso == u"nffat") {
            f.data.legenda = QStringLiteral("Data NFFat");
            f.data.tipo = QStringLiteral("DIA/MES/ANO");
            f.data.data = QStringLiteral("02/06/2024");
        } else if (caso == u"occ")
            f.occ = QStringLiteral("OC-100");
        else if (caso == u"valor")
            f.valor = texto::Dinheiro::doBrasil(u"2.500,50");
        // The paid invoice 102 never shows; invoices 100 and 101 once, though their
        // billing has two pre-invoice references.
        QCOMPARE(faturasDaSelecao(f), faturas);
    }

    // The ordering choices: "NOME" goes by the customer's code (UM, 901, before DOIS,
    // 902, though DOIS comes first by name); a text the search does not know orders nothing.
    void ordemDaSelecao_data()
    {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("faturas");
        QTest::newRow("nr fatura") << "NR FATURA" << QStringList{"100", "101", "103", "104", "105"};
        QTest::newRow("nome") << "NOME" << QStringList{"100", "101", "103", "105", "104"};
        QTest::newRow("data emissao") << "Data Emissão" << QStringList{"100", "101", "103", "104", "105"};
        QTest::newRow("data vencto") << "Data Vencto" << QStringList{"100", "104", "103", "101", "105"};
        // Invoices without an own document first, then by the document's number.
        QTest::newRow("nr df") << "NR DF" << QStringList{"103", "104", "105", "100", "101"};
        QTest::newRow("vazia") << "" << QStringList();
        QTest::newRow("desconhecida") << "DATA EMISSÃO" << QStringList();
    }
    void ordemDaSelecao()
    {
        QFETCH(QString, ordem);
        QFETCH(QStringList, faturas);
        FiltroFaturas f;
        f.ordem = ordem;
        f.data.legenda = QStringLiteral("Data Vencto");
        QStringList lidas = faturasDaSelecao(f);
        if (faturas.isEmpty()) {
            // Listed in the database's order: every open invoice, whatever the order.
            lidas.sort();
            QCOMPARE(lidas, (QStringList{"100", "101", "103", "104", "105"}));
            return;
        }
        QCOMPARE(lidas, faturas);
    }

    // A half-typed date never becomes a condition: the statement refuses it.
    void selecaoRecusaDataIncompleta()
    {
        FiltroFaturas f;
        f.data.legenda = QStringLiteral("Data Vencto");
        f.data.tipo = QStringLiteral("MES/ANO");
        f.data.data = QStringLiteral("07/20__");
        QVERIFY(recusaFiltroData(f.data));
        QVERIFY_THROWS_EXCEPTION(db::ErroBanco, consultaSelecao(f, 10));
    }

    // Up to 799 an invoice is open: it is listed, confirmed and matched by the import;
    // from 800 on it is not.
    void limiteDoEmAberto_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("aberta");
        QTest::newRow("798") << 798 << true;
        QTest::newRow("799") << 799 << true;
        QTest::newRow("800") << 800 << false;
    }
    void limiteDoEmAberto()
    {
        QFETCH(int, status);
        QFETCH(bool, aberta);
        rodar(QStringLiteral("UPDATE fin_receita_fatura SET SPS = %1 WHERE NR_FATURA = 105").arg(status));
        FiltroFaturas f;
        f.cliente = cliente(902);
        f.ordem = QStringLiteral("Data Vencto");
        f.data.legenda = QStringLiteral("Data Vencto");
        QCOMPARE(faturasDaSelecao(f).contains(QStringLiteral("105")), aberta);
        LinhaCronograma l;
        l.nota = 7002;
        l.previsao = QDate(2024, 9, 30);
        // The import takes the note's first open instalment: the earlier one is settled.
        rodar(QStringLiteral("UPDATE fin_receita_fatura SET SPS = 940 WHERE NR_FATURA = 103"));
        QStringList casadas;
        for (const LinhaCasada &c : casarCronograma(cliente(902), {l}))
            if (c.NR_FATURA)
                casadas << QString::number(*c.NR_FATURA);
        QCOMPARE(casadas.contains(QStringLiteral("105")), aberta);
        QCOMPARE(confirmarFaturas(contexto(902), {105}).ok(), aberta);
    }

    // The selection lists an invoice once, however many rows are joined to its
    // receivable: order links, invoice notes, billings, pre-invoices, references.
    void selecaoUmaLinhaPorFatura_data()
    {
        QTest::addColumn<QString>("juntadas");
        QTest::addColumn<int>("linhas");
        QTest::newRow("sem vínculo") << "" << 0;
        QTest::newRow("um vínculo de pedido") << "occ" << 1;
        QTest::newRow("dois vínculos de pedido") << "occ" << 2;
        QTest::newRow("duas notas") << "nota" << 1;
        QTest::newRow("dois faturamentos") << "faturamento" << 1;
        QTest::newRow("três referências") << "referencia" << 1;
    }
    void selecaoUmaLinhaPorFatura()
    {
        QFETCH(QString, juntadas);
        QFETCH(int, linhas);
        // The order links are no table the fixture empties.
        rodar(QStringLiteral("DELETE FROM fin_receita_occ WHERE NR_RECEITA = 100"));
        for (int i = 1; i <= linhas; ++i) {
            if (juntadas == u"occ")
                rodar(QStringLiteral("INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (100, %1)").arg(i));
            else if (juntadas == u"nota")
                rodar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                     "VALUES (100, %1, '2024-06-05', '1', 'E')")
                          .arg(7100 + i));
            else if (juntadas == u"faturamento")
                rodar(QStringLiteral("INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, vTotFat, SIT_REG) "
                                     "VALUES (%1, 100, 10.00, 'E')")
                          .arg(200 + i));
            else if (juntadas == u"referencia")
                rodar(QStringLiteral("INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, CTRL, NR_CTRL, SIT_REG) "
                                     "VALUES (100, 'OUTRO', '%1', 'E')")
                          .arg(90 + i));
        }
        FiltroFaturas f;
        f.ordem = QStringLiteral("NR FATURA");
        QCOMPARE(faturasDaSelecao(f), (QStringList{"100", "101", "103", "104", "105"}));
        // The first of the invoice's lines is the one kept: its first note and reference.
        f.nrFatura = 100;
        const db::Resultado r = lerSelecao(f, 10);
        rodar(QStringLiteral("DELETE FROM fin_receita_occ WHERE NR_RECEITA = 100"));
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"NR_NFFat"), QStringLiteral("7001"));
        QCOMPARE(r[0].texto(u"NR_CTRL"), QStringLiteral("77"));
    }

    // The list's cap counts invoices: a list of exactly its cap is whole, though the
    // joins give its invoices more rows than that.
    void limiteContaFaturas()
    {
        FiltroFaturas f;
        f.ordem = QStringLiteral("NR FATURA");
        QCOMPARE(lerSelecao(f, 5).linhas(), 5);
        QCOMPARE(lerSelecao(f, 4).linhas(), 5); // one past the cap: rows were left out
    }

    // The cells of a row as the grid shows them.
    void celulasDaSelecao()
    {
        FiltroFaturas f;
        f.nrFatura = 101;
        const db::Resultado r = lerSelecao(f, 10);
        QCOMPARE(r.linhas(), 1);
        const QStringList c = grades::celulasSelecao(r[0]);
        QCOMPARE(c.size(), 51);
        QCOMPARE(c[0], QString());
        QCOMPARE(c[1], QStringLiteral("000000101"));
        QCOMPARE(c[2], QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QCOMPARE(c[3], QStringLiteral("10/08/2024"));
        QCOMPARE(c[4], QStringLiteral("2.500,50"));
        QCOMPARE(c[5], QStringLiteral("REAL"));
        QCOMPARE(c[6], QStringLiteral("1,000"));
        QCOMPARE(c[8], QStringLiteral("NFe .: 000007001"));
        QCOMPARE(c[10], QStringLiteral("000007001"));
        QCOMPARE(c[21], QStringLiteral("000000077"));
        QCOMPARE(c[30], QStringLiteral("10,00"));
        QCOMPARE(c[31], QStringLiteral("0,00")); // the receivable's discount is NULL
        QCOMPARE(c[32], QString());
        QCOMPARE(c[38], QStringLiteral("0,00")); // item count 0
        QCOMPARE(c[41], QStringLiteral("12,00"));
        QCOMPARE(c[49], QStringLiteral("DIV REPARADO"));
        QCOMPARE(c[50], um(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = 790")));
    }

    // The report's note number: nine digits after its model's prefix, the number alone
    // for any other model, nothing without a number.
    void notaComSeuModelo_data()
    {
        // A null text stands for a null column.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("celula");
        const QString nota = QStringLiteral("1234");
        QTest::newRow("NFS-e") << nota << QStringLiteral("2") << QStringLiteral("NFSe .: 000001234");
        QTest::newRow("NF-e") << nota << QStringLiteral("1") << QStringLiteral("NFe .: 000001234");
        QTest::newRow("outro modelo") << nota << QStringLiteral("3") << QStringLiteral("000001234");
        QTest::newRow("sem modelo") << nota << QString() << QStringLiteral("000001234");
        QTest::newRow("sem nota") << QString() << QStringLiteral("2") << QString();
    }
    void notaComSeuModelo()
    {
        QFETCH(QString, numero);
        QFETCH(QString, modelo);
        QFETCH(QString, celula);
        const auto campo = [](const QString &t) { return t.isNull() ? db::Campo() : db::Campo(t); };
        QCOMPARE(grades::notaComModelo(campo(numero), campo(modelo)), celula);
    }

    // Confirm marks two invoices 777; the positions move their due dates and keep the
    // originals; closing gives 794 to the one kept on its due date and 793 to the other.
    void confirmarPosicionarEncerrar()
    {
        const ContextoPrevisao ctx = contexto(901);
        QVERIFY(confirmarFaturas(ctx, {100, 101, 100}).ok());
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-10"));

        const ResultadoPrevisao p1 = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 10), QStringLiteral("IR-1")));
        QVERIFY(p1.ok());
        QVERIFY(p1.loteCriado);
        const ResultadoPrevisao p2 = gravarPosicao(ctx, posicao(101, QDate(2024, 8, 25), QStringLiteral("IR-2")));
        QVERIFY(p2.ok());
        QVERIFY(p2.loteCriado && *p2.loteCriado != *p1.loteCriado);
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-25"));
        QCOMPARE(lista(QStringLiteral("SELECT IDtPrevPag, IDePrevPag, IDtRS, CRS, CUS, SPS, SIT_REG FROM fin_prevpag "
                                      "ORDER BY NR_PrevPag")),
                 QStringLiteral("1|2|1|901|7|777|E;1|2|1|901|7|777|E"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, NR_FATURA, DT_VCTO, DT_PrevPag, IR_CLIENTE FROM "
                                      "fin_prevpag_arqdados_receita ORDER BY NR_FATURA")),
                 QStringLiteral("%1|100|2024-07-10|2024-07-10|IR-1;%2|101|2024-08-10|2024-08-25|IR-2")
                     .arg(*p1.loteCriado)
                     .arg(*p2.loteCriado));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag, NR_FATURA, DT_VCTO, IR_CLIENTE FROM fin_receita_fatura_prevpag "
                                      "ORDER BY NR_FATURA")),
                 QStringLiteral("%1|100|2024-07-10|IR-1;%2|101|2024-08-25|IR-2").arg(*p1.loteCriado).arg(*p2.loteCriado));

        // The report: the invoices awaiting position, with their forecasts.
        const db::Resultado rel = lerRelatorio(2000);
        QCOMPARE(rel.linhas(), 2);
        QCOMPARE(grades::celulasRelatorio(rel[1]).mid(0, 7),
                 (QStringList{"000000101", "NFe .: 000007001", "01/06/2024", "25/08/2024", "2.500,50", "IR-2",
                              "25/08/2024"}));

        QVERIFY(encerrarPrevisoes(ctx, {100, 101}).ok());
        QCOMPARE(fatura(100), QStringLiteral("794|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("793|2024-08-25"));
        QCOMPARE(lista(QStringLiteral("SELECT DISTINCT SPS FROM fin_prevpag")), QStringLiteral("999"));
        QVERIFY(lerRelatorio(2000).vazio());
    }

    // A second position keeps the first batch and the original due date on the batch's
    // row, takes the new document and date there, and never makes a second live row;
    // the invoice's forecast takes the batch and the date, and keeps its first document.
    void segundaPosicaoAtualizaNoLugar()
    {
        const ContextoPrevisao ctx = contexto(901);
        QVERIFY(confirmarFaturas(ctx, {100}).ok());
        const auto lote = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 20), QStringLiteral("IR-1"))).loteCriado;
        QVERIFY(lote);
        const ResultadoPrevisao r = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 30), QStringLiteral("IR-9"), lote));
        QVERIFY(r.ok());
        QVERIFY(!r.loteCriado);
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, DT_VCTO, DT_PrevPag, IR_CLIENTE FROM "
                                      "fin_prevpag_arqdados_receita")),
                 QStringLiteral("%1|2024-07-10|2024-07-30|IR-9").arg(*lote));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag, DT_VCTO, IR_CLIENTE FROM fin_receita_fatura_prevpag")),
                 QStringLiteral("%1|2024-07-30|IR-1").arg(*lote));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag")), QStringLiteral("1"));
    }

    // A position without a forecast date: the batch's row has none, the invoice keeps
    // its due date; a later one without a date leaves the date stored by the one
    // before it, and a later document replaces the batch row's.
    void posicaoSemData()
    {
        const ContextoPrevisao ctx = contexto(901);
        QVERIFY(confirmarFaturas(ctx, {100}).ok());
        PosicaoFatura p = posicao(100, QDate(), QStringLiteral("IR-1"));
        p.previsao.reset();
        const auto lote = gravarPosicao(ctx, p).loteCriado;
        QVERIFY(lote);
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-10"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, DT_VCTO, IFNULL(DT_PrevPag, 'nulo'), IR_CLIENTE FROM "
                                      "fin_prevpag_arqdados_receita")),
                 QStringLiteral("%1|2024-07-10|nulo|IR-1").arg(*lote));

        QVERIFY(gravarPosicao(ctx, posicao(100, QDate(2024, 7, 25), QStringLiteral("IR-2"), lote)).ok());
        p = posicao(100, QDate(), QStringLiteral("IR-3"), lote);
        p.previsao.reset();
        const ResultadoPrevisao r = gravarPosicao(ctx, p);
        QVERIFY(r.ok());
        QVERIFY(!r.loteCriado);
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-25"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, DT_VCTO, DT_PrevPag, IR_CLIENTE FROM "
                                      "fin_prevpag_arqdados_receita")),
                 QStringLiteral("%1|2024-07-10|2024-07-25|IR-3").arg(*lote));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag")), QStringLiteral("1"));
    }

    // Another customer's forecast on another invoice never touches the first customer's
    // rows: a position, a second position and a removal of the second customer's invoice.
    void outroClienteNaoTocaOPrimeiro()
    {
        const ContextoPrevisao um_ = contexto(901), dois = contexto(902);
        QVERIFY(confirmarFaturas(um_, {100}).ok());
        QVERIFY(confirmarFaturas(dois, {103}).ok());
        const auto loteUm = gravarPosicao(um_, posicao(100, QDate(2024, 7, 12), QStringLiteral("IR-A"))).loteCriado;
        const QString antes = lista(QStringLiteral(
            "SELECT P.NR_PrevPag, P.CRS, P.SPS, A.NR_FATURA, A.DT_VCTO, A.DT_PrevPag, A.IR_CLIENTE, S.NR_PrevPag, "
            "S.DT_VCTO FROM fin_prevpag P JOIN fin_prevpag_arqdados_receita A ON A.NR_PRevPag = P.NR_PrevPag "
            "JOIN fin_receita_fatura_prevpag S ON S.NR_FATURA = A.NR_FATURA WHERE P.CRS = 901"));
        QVERIFY(!antes.isEmpty());

        const auto loteDois = gravarPosicao(dois, posicao(103, QDate(2024, 7, 25), QStringLiteral("IR-B"))).loteCriado;
        QVERIFY(loteDois && loteDois != loteUm);
        QVERIFY(gravarPosicao(dois, posicao(103, QDate(2024, 7, 28), QStringLiteral("IR-C"), loteDois)).ok());
        // The first customer's invoices cannot be confirmed for the second customer.
        const ResultadoPrevisao alheia = confirmarFaturas(dois, {101});
        QVERIFY(!alheia.ok());
        QCOMPARE(alheia.aviso->texto,
                 QStringLiteral("A FATURA 000000101 NÃO PERTENCE AO CLIENTE SELECIONADO ,NADA FOI GRAVADO !"));
        QVERIFY(retirarFatura(dois, 103).ok());

        QCOMPARE(lista(QStringLiteral(
                     "SELECT P.NR_PrevPag, P.CRS, P.SPS, A.NR_FATURA, A.DT_VCTO, A.DT_PrevPag, A.IR_CLIENTE, "
                     "S.NR_PrevPag, S.DT_VCTO FROM fin_prevpag P JOIN fin_prevpag_arqdados_receita A ON "
                     "A.NR_PRevPag = P.NR_PrevPag JOIN fin_receita_fatura_prevpag S ON S.NR_FATURA = A.NR_FATURA "
                     "WHERE P.CRS = 901")),
                 antes);
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-12"));
        QCOMPARE(fatura(103), QStringLiteral("791|2024-07-28"));
        // The second customer's batch was left empty and went with its rows.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag WHERE CRS = 902")), QStringLiteral("0"));
    }

    // A batch takes the customer chosen on the screen, head office and group included;
    // only another customer's invoice from the report makes one of its own customer.
    void clienteDoLote()
    {
        ContextoPrevisao grupo = contexto(903);
        grupo.cliente = cliente(903, 903, true);
        QVERIFY(confirmarFaturas(grupo, {104}).ok());
        QVERIFY(gravarPosicao(grupo, posicao(104, QDate(2024, 7, 15), QStringLiteral("IR-G"))).ok());
        QVERIFY(confirmarFaturas(contexto(902), {103}).ok());
        QVERIFY(gravarPosicao(grupo, posicao(103, QDate(2024, 7, 20), QStringLiteral("IR-O"))).ok());
        QCOMPARE(lista(QStringLiteral("SELECT A.NR_FATURA, P.IDtRS, P.CRS, P.CMZ FROM fin_prevpag P JOIN "
                                      "fin_prevpag_arqdados_receita A ON A.NR_PRevPag = P.NR_PrevPag "
                                      "ORDER BY A.NR_FATURA")),
                 QStringLiteral("103|1|902|902;104|1|903|903"));
    }

    // Removing the forecast of one invoice of a batch of two deletes the batch and the
    // rows of both invoices; only the removed invoice changes status, and the other stays
    // in the report without that batch's forecast. An invoice shown without a batch only
    // takes its status: the rows of the import batch that first took it stay.
    void retiradaLevaOLoteInteiro()
    {
        const ContextoPrevisao ctx = contexto(901);
        QVERIFY(confirmarFaturas(ctx, {100, 101}).ok());
        const auto lote = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 10), QStringLiteral("IR-1"))).loteCriado;
        QVERIFY(lote);
        QVERIFY(gravarPosicao(ctx, posicao(101, QDate(2024, 8, 20), QStringLiteral("IR-2"), lote)).ok());
        QVERIFY(retirarFatura(ctx, 100).ok());
        QCOMPARE(fatura(100), QStringLiteral("791|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-20"));
        QCOMPARE(lista(QStringLiteral("SELECT (SELECT COUNT(*) FROM fin_prevpag), "
                                      "(SELECT COUNT(*) FROM fin_prevpag_arqdados_receita), "
                                      "(SELECT COUNT(*) FROM fin_receita_fatura_prevpag)")),
                 QStringLiteral("0|0|0"));
        const db::Resultado rel = lerRelatorio(2000);
        QCOMPARE(rel.linhas(), 1);
        const QStringList c = grades::celulasRelatorio(rel[0]);
        QCOMPARE(c[0], QStringLiteral("000000101"));
        QCOMPARE(c[5], QString());
        QCOMPARE(c[6], QString());
        QCOMPARE(c[13], QString());

        // 102 imported (its batch of the import keeps its row), confirmed again and
        // removed from a report row without a batch number.
        rodar(QStringLiteral("UPDATE fin_receita_fatura SET SPS = 790 WHERE NR_FATURA = 102"));
        const ResultadoPrevisao imp = concluirImportacao(contexto(901, PASSO_IMPORTAR),
                                                         {{102, QStringLiteral("IR-3"), QDate(2024, 9, 5)}});
        QVERIFY(imp.ok());
        QVERIFY(confirmarFaturas(ctx, {102}).ok());
        QVERIFY(retirarFatura(ctx, 102).ok());
        QCOMPARE(fatura(102).section(u'|', 0, 0), QStringLiteral("791"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, NR_FATURA, IR_CLIENTE FROM fin_prevpag_arqdados_receita")),
                 QStringLiteral("%1|102|IR-3").arg(*imp.loteCriado));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag FROM fin_prevpag")), QString::number(*imp.loteCriado));
    }

    // An import over an invoice whose due date an earlier forecast moved compares
    // with the original due date kept on the batch's row.
    void importacaoComparaComOOriginal()
    {
        const ContextoPrevisao ctx = contexto(901);
        QVERIFY(confirmarFaturas(ctx, {100}).ok());
        QVERIFY(gravarPosicao(ctx, posicao(100, QDate(2024, 7, 20), QStringLiteral("IR-1"))).ok());
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-20"));
        const ResultadoPrevisao r = concluirImportacao(contexto(901, PASSO_IMPORTAR),
                                                       {{100, QStringLiteral("IR-2"), QDate(2024, 7, 10)}});
        QVERIFY(r.ok());
        QCOMPARE(fatura(100), QStringLiteral("794|2024-07-20"));
        QCOMPARE(lista(QStringLiteral("SELECT DT_VCTO, DT_PrevPag, IR_CLIENTE FROM fin_prevpag_arqdados_receita")),
                 QStringLiteral("2024-07-10|2024-07-10|IR-2"));
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM fin_prevpag WHERE NR_PrevPag = ?"), {*r.loteCriado}),
                 QStringLiteral("793"));
    }

    // One refused invoice leaves nothing behind, for every writer.
    void recusaNaoDeixaNada()
    {
        const ContextoPrevisao ctx = contexto(901);
        // 102 is paid: confirming it with 100 writes neither.
        const ResultadoPrevisao c = confirmarFaturas(ctx, {100, 102});
        QVERIFY(!c.ok());
        QCOMPARE(c.aviso->texto, QStringLiteral("A FATURA 000000102 NÃO ESTA EM ABERTO ,NADA FOI GRAVADO !"));
        QCOMPARE(fatura(100), QStringLiteral("790|2024-07-10"));

        // Closing with one invoice still without the customer's document closes nothing.
        QVERIFY(confirmarFaturas(ctx, {100, 101}).ok());
        QVERIFY(gravarPosicao(ctx, posicao(100, QDate(2024, 7, 15), QStringLiteral("IR-1"))).ok());
        const ResultadoPrevisao e = encerrarPrevisoes(ctx, {100, 101});
        QVERIFY(!e.ok());
        QCOMPARE(e.aviso->texto, QStringLiteral("A FATURA 000000101 NÃO TEM O DOCUMENTO DO CLIENTE ,NENHUMA PREVISÃO "
                                                "FOI ENCERRADA !"));
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-15"));
        QCOMPARE(lista(QStringLiteral("SELECT DISTINCT SPS FROM fin_prevpag")), QStringLiteral("777"));

        // A position on a batch that is gone writes nothing at all.
        const ResultadoPrevisao p = gravarPosicao(ctx, posicao(101, QDate(2024, 8, 20), QStringLiteral("IR-2"), 999999));
        QVERIFY(!p.ok());
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-10"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag_arqdados_receita WHERE NR_FATURA = 101")),
                 QStringLiteral("0"));

        // Concluding an import with nothing marked is refused.
        const ResultadoPrevisao vazio = concluirImportacao(contexto(901, PASSO_IMPORTAR), {});
        QVERIFY(!vazio.ok());
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag WHERE SPS = 793")), QStringLiteral("0"));
    }

    // A database failure inside one writer of a forecast save comes out naming that
    // writer, for the screen to record under the writer's own tag; nothing of it stays.
    void falhaNoEscritor_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        const QString lote = QStringLiteral("GRAVAR_FIN_PREVPAG");
        const QString fatura = QStringLiteral("GRAVAR_FIN_RECEITA_FATURA");
        const QString linha = QStringLiteral("GRAVAR_FIN_PREVPAG_ARQDADOS_RECEITA");
        QTest::newRow("confirmar: fatura") << "confirmar" << "fin_receita_fatura" << "UPDATE" << 88 << fatura;
        QTest::newRow("posição: lote") << "posicionar" << "fin_prevpag" << "INSERT" << 82 << lote;
        QTest::newRow("posição: vencimento") << "posicionar" << "fin_receita_fatura" << "UPDATE" << 88 << fatura;
        QTest::newRow("posição: linha do lote")
            << "posicionar" << "fin_prevpag_arqdados_receita" << "INSERT" << 86 << linha;
        QTest::newRow("posição: previsão da fatura") << "posicionar" << "fin_receita_fatura_prevpag" << "INSERT"
                                                     << 107 << "GRAVAR_FIN_RECEITA_FATURA_PREVPAG";
        QTest::newRow("importação: lote") << "concluir" << "fin_prevpag" << "INSERT" << 82 << lote;
        QTest::newRow("importação: fatura") << "concluir" << "fin_receita_fatura" << "UPDATE" << 88 << fatura;
        QTest::newRow("importação: linha do lote")
            << "concluir" << "fin_prevpag_arqdados_receita" << "INSERT" << 86 << linha;
        QTest::newRow("encerrar: lote") << "encerrar" << "fin_prevpag" << "UPDATE" << 82 << lote;
        QTest::newRow("encerrar: fatura") << "encerrar" << "fin_receita_fatura" << "UPDATE" << 88 << fatura;
        QTest::newRow("retirar: fatura") << "retirar" << "fin_receita_fatura" << "UPDATE" << 88 << fatura;
    }

    void falhaNoEscritor()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        const ContextoPrevisao ctx = contexto(901);
        std::optional<qint32> lote;
        if (acao != u"concluir")
            QVERIFY(confirmarFaturas(ctx, {100}).ok());
        if (acao == u"encerrar" || acao == u"retirar") {
            lote = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 20), QStringLiteral("IR-1"))).loteCriado;
            QVERIFY(lote);
        }
        const auto estado = []() -> QString {
            return lista(QStringLiteral("SELECT (SELECT COUNT(*) FROM fin_prevpag), "
                                        "(SELECT MAX(SPS) FROM fin_prevpag), "
                                        "(SELECT COUNT(*) FROM fin_prevpag_arqdados_receita), "
                                        "(SELECT COUNT(*) FROM fin_receita_fatura_prevpag)"))
                + u'#' + fatura(100);
        };
        const QString antes = estado();
        rodar(QStringLiteral("CREATE TRIGGER tst_previsao_falha BEFORE %1 ON %2 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                  .arg(evento, tabela));
        std::optional<db::FalhaDoPasso> falha;
        try {
            if (acao == u"confirmar")
                confirmarFaturas(ctx, {100});
            else if (acao == u"posicionar")
                gravarPosicao(ctx, posicao(100, QDate(2024, 7, 20), QStringLiteral("IR-1")));
            else if (acao == u"concluir")
                concluirImportacao(contexto(901, PASSO_IMPORTAR), {{100, QStringLiteral("IR-2"), QDate(2024, 7, 15)}});
            else if (acao == u"encerrar")
                encerrarPrevisoes(ctx, {100});
            else
                retirarFatura(ctx, 100);
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
        }
        rodar(QStringLiteral("DROP TRIGGER tst_previsao_falha"));
        QVERIFY(falha);
        QCOMPARE((QList<QVariant>{falha->formulario, falha->procedimento, falha->nome}),
                 (QList<QVariant>{509, procedimento, nome}));
        QCOMPARE(estado(), antes);
    }

    // Two workstations positioning the same invoice at once leave one live row of each kind.
    void duasEstacoesMesmaFatura()
    {
        const ContextoPrevisao ctx = contexto(901);
        QVERIFY(confirmarFaturas(ctx, {100}).ok());
        std::vector<ResultadoPrevisao> r(2);
        std::thread a([&] { r[0] = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 18), QStringLiteral("IR-A"))); });
        std::thread b([&] { r[1] = gravarPosicao(ctx, posicao(100, QDate(2024, 7, 19), QStringLiteral("IR-B"))); });
        a.join();
        b.join();
        QVERIFY(r[0].ok() && r[1].ok());
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag_arqdados_receita WHERE NR_FATURA = 100")),
                 QStringLiteral("1"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura_prevpag WHERE NR_FATURA = 100")),
                 QStringLiteral("1"));
        // The last to write is what the invoice and its forecast say.
        const QString ultimo = um(QStringLiteral("SELECT DT_VCTO FROM fin_receita_fatura_prevpag"));
        QVERIFY2(ultimo == u"2024-07-18" || ultimo == u"2024-07-19", qPrintable(ultimo));
        QCOMPARE(fatura(100), QStringLiteral("777|") + ultimo);
    }
};

ARV_TEST_MAIN(tst_PrevisaoDados)
#include "tst_previsao_dados.moc"
