/*
 * Reads supplier bills for a panel and turns them into display cells and totals. consultaPainel
 * builds one SQL statement from the filter; carregarPainel runs it and reads the rows by the names
 * and aliases of its select list, so the two must change together. The query asks for one row
 * beyond LIMITE_PAINEL, which is not listed but tells that more exist; the totals therefore cover
 * the listed bills only. statusAberto and statusPago sort each bill into open, paid or neither.
 */
#include "finance/postings/panels/paineis_dados.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade_lancamentos.h"

#include <algorithm>

namespace arv::lancamentos::paineis {

namespace {

using namespace Qt::Literals::StringLiterals;

// The first supplier NF-e behind the posting's purchases, or the first fiscal
// link's document: one value per bill, so a second link never repeats a bill.
QString subNotaCompra(const QString &coluna)
{
    // The column name becomes part of the SQL text and is not bound, so pass only names fixed in
    // the code. The subquery refers to A1, which the outer query must define. Filter and order are
    // the same for every column, so number and date are picked by the same rule.
    return QStringLiteral("(SELECT NT.%1 FROM COMPRA CP JOIN FISCAL_ARQLF_ARQENTRADA AE2 ON AE2.RMR = CP.RMR "
                          "JOIN FISCAL_ARQLF_NFe_TERCEIRO NT ON NT.NR_FISCAL = AE2.NR_FISCAL "
                          "WHERE CP.NR_DESPESA = A1.NR_DESPESA AND NT.NR_DF IS NOT NULL "
                          "ORDER BY CP.nCPRA, NT.NR_FISCAL LIMIT 1)")
        .arg(coluna);
}

QString subLigacaoFiscal(const QString &coluna)
{
    return QStringLiteral("(SELECT LC.%1 FROM fiscal_contabil_arqlcdf LC WHERE LC.NR_DESPESA = A1.NR_DESPESA "
                          "AND LC.NR_DF IS NOT NULL ORDER BY LC.NR_LCDF LIMIT 1)")
        .arg(coluna);
}

// Prefers the supplier note and falls back to the fiscal link; with neither number the cell stays
// empty.
QString notaFiscal(const db::Linha &l)
{
    auto texto = [](const db::Campo &numero, const db::Campo &data) -> QString {
        return ui::formato::numeroNoveDigitos(numero.value_or(QString())) + QStringLiteral(" - ")
            + ui::formato::data(data);
    };
    // The number decides the source and the date is read from that same source, so the two are not
    // mixed.
    if (const db::Campo &nr = l.campo(u"NR_DF"))
        return texto(nr, l.campo(u"DT_DF"));
    if (const db::Campo &nr = l.campo(u"NR_NF"))
        return texto(nr, l.campo(u"DT_NF"));
    return QString();
}

} // namespace

QDate hoje()
{
    return db::agora().date();
}

db::Consulta consultaPainel(const FiltroPainel &f)
{
    QStringList sel = {
        u"A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DT_VCTO, A1.cMO, A1.vDUPLICATA, A1.fOPFI, A1.OPFI, A1.PGB, "
        "A1.DT_DUPLI, A1.SPS"_s,
        u"A.IDtRS, A.cRS, A.cMZ, A.DOCUMENTO"_s,
        subNotaCompra(u"NR_DF"_s) + u" AS NR_DF"_s,
        subNotaCompra(u"DT_DF"_s) + u" AS DT_DF"_s,
        subLigacaoFiscal(u"NR_DF"_s) + u" AS NR_NF"_s,
        subLigacaoFiscal(u"DT_DF"_s) + u" AS DT_NF"_s,
        u"M.MOEDA_ORIGINAL, M.INDICE, B1.FORMA_OPFI, B2.TIPO_OPFI, Z.STATUS, TR.TIPO_RS"_s,
        ui::expressaoRazaoSocial(u"DEBITO"_s, f.cms),
    };
    db::Consulta q(QStringLiteral("SELECT ") + sel.join(QStringLiteral(", ")));
    // The inner join drops a bill without its posting, while the left joins keep a bill whose
    // currency, payment form, status or party type is not found.
    q.add(QStringLiteral("FROM FIN_DESPESA_DUPLICATA A1 JOIN FIN_DESPESA A ON A.NR_DESPESA = A1.NR_DESPESA"
                         " LEFT JOIN fin_moeda M ON M.cMO = A1.cMO"
                         " LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI"
                         " LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI"
                         " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS"
                         " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"));
    // A bill deleted under a live posting is gone for the users too.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E'"));
    condicaoParte(q, f.parte);
    // A condition that is always false gives an empty list, and it wins over any amount in the
    // filter.
    if (f.valorSemDuplicata)
        q.add(QStringLiteral("AND 1 = 0"));
    else if (f.valor)
        q.add(QStringLiteral("AND A1.vDUPLICATA = ?"), {f.valor->paraBanco()});
    if (f.nrDuplicata)
        q.add(QStringLiteral("AND A1.NR_DUPLICATA = ?"), {static_cast<qint64>(*f.nrDuplicata)});
    // The bill number as second key settles ties, such as several bills due on one day. An order
    // outside these four adds no ORDER BY, so the sequence is then left to the database.
    if (f.ordem == ORDEM_NR_DUPLICATA)
        q.add(QStringLiteral("ORDER BY A1.NR_DUPLICATA"));
    else if (f.ordem == ORDEM_NOME)
        q.add(QStringLiteral("ORDER BY A.cRS, A1.NR_DUPLICATA"));
    else if (f.ordem == ORDEM_EMISSAO)
        q.add(QStringLiteral("ORDER BY A1.DT_EM, A1.NR_DUPLICATA"));
    else if (f.ordem == ORDEM_VENCIMENTO)
        q.add(QStringLiteral("ORDER BY A1.DT_VCTO, A1.NR_DUPLICATA"));
    q.add(QStringLiteral("LIMIT ") + QString::number(LIMITE_PAINEL + 1));
    return q;
}

bool statusAberto(qint32 sps)
{
    // Open titles are those at most 799, the last of the collections desk's states.
    return sps <= 799;
}

bool statusPago(qint32 sps)
{
    // All three lie above 799, so no bill can count as both open and paid.
    return sps == 933 || sps == 943 || sps == 944;
}

ListaPainel carregarPainel(const FiltroPainel &filtro)
{
    // Declared outside the block so that the rows outlive the connection, which goes out of scope
    // before the formatting starts.
    db::Resultado r;
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = c.consultar(consultaPainel(filtro));
    }
    using C = ColunaPainel;
    ListaPainel lista;
    // Must look at the full row count, before it is cut to the limit: exactly LIMITE_PAINEL rows
    // mean there are no more.
    lista.haMais = r.linhas() > LIMITE_PAINEL;
    const int n = std::min(r.linhas(), LIMITE_PAINEL);
    lista.duplicatas.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const db::Linha &l = r[i];
        DuplicataPainel d;
        // An amount that is null or cannot be read becomes a default Dinheiro instead of stopping
        // the load.
        d.valor = texto::Dinheiro::doBanco(l.texto(u"vDUPLICATA")).value_or(texto::Dinheiro());
        d.sps = static_cast<qint32>(l.inteiro(u"SPS"));
        QStringList &cel = d.celulas;
        // Creates all cells as empty strings, so the assignments by index are valid and unassigned
        // columns stay blank.
        cel = QStringList(C::TOTAL);
        cel[C::DUPLICATA] = ui::formato::numeroNoveDigitos(l.texto(u"NR_DUPLICATA"));
        cel[C::PARCELA] = l.texto(u"NR_PAR");
        if (!l.nulo(u"TIPO_RS") && !l.nulo(u"cRS"))
            cel[C::RAZAO_SOCIAL] = l.texto(u"RAZAO_SOCIAL");
        cel[C::VENCTO] = ui::formato::data(l.campo(u"DT_VCTO"));
        cel[C::VALOR_MOEDA] = ui::formato::dinheiro(l.campo(u"vDUPLICATA"));
        cel[C::MOEDA_ORIGINAL] = l.texto(u"MOEDA_ORIGINAL");
        cel[C::CFMO] = ui::formato::taxa3(l.campo(u"INDICE"));
        cel[C::VALOR] = cel[C::VALOR_MOEDA];
        cel[C::NOTA_FISCAL] = notaFiscal(l);
        cel[C::TIPO_PAGAMENTO] = l.texto(u"TIPO_OPFI");
        cel[C::FORMA_PAGAMENTO] = l.texto(u"FORMA_OPFI");
        cel[C::PAGAMENTO] = l.texto(u"OPFI");
        // "DOCUMENTO", "DATA PGTO", "VALOR PGTO" and "STATUS" keep the layout's empty text.
        lista.total += d.valor;
        // Bills of 100 at status 799, 50 at 943 and 30 at 850 give a total of 180, with 100 open
        // and 50 paid; the 30 counts in the total alone.
        if (statusAberto(d.sps))
            lista.aberto += d.valor;
        else if (statusPago(d.sps))
            lista.pago += d.valor;
        // Comes last because the move empties d, whose amount and status the sums above still
        // need.
        lista.duplicatas.push_back(std::move(d));
    }
    return lista;
}

} // namespace arv::lancamentos::paineis
