/*
 * Builds the bill and invoice detail search from a typed filter, runs it, and reads one instalment
 * for display. condicoesDetalhe is the core: it writes the WHERE clause with the side's names from
 * tabelas, and consultaDetalhe wraps it in the grid's SELECT, the ordering and the limit.
 * buscarDetalhe runs that statement and pairs each grid row with its status code. The name lookups
 * supply codes that a filter holds, so they come before a search. Nothing is kept between calls,
 * but a statement has to receive its joins, conditions, ordering and limit in that order.
 */
#include "finance/postings/panels/detalhe_duplifat_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/leitura.h"
#include "core/records/guardas.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade_lancamentos.h"

#include <stdexcept>

namespace arv::lancamentos::duplifat {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kArventis = QStringLiteral("ARVENTIS");

// The date columns the detail query offers, in the list's order.
constexpr ColunaData kColunas[] = {ColunaData::Emissao, ColunaData::Vencimento, ColunaData::Pagamento,
                                   ColunaData::NotaFiscal, ColunaData::Duplicata};

// The side's tables and key columns.
struct Tabelas {
    // These names are spliced into the SQL text as identifiers, which cannot be bound as
    // parameters, so they must stay fixed constants and never come from typed input.
    QString parcela, chave, valor, lancamento, nrLancamento, nota, ligacaoOrdem, nrOrdem, ordem, textoOrdem,
        tipoOrdem;
};

// The braces fill Tabelas by position. Its members are all QString, so a swapped pair still
// compiles and shows up at run time at the earliest. For Receber the second entry, NR_FATURA,
// becomes chave and the fourth, fin_receita, becomes lancamento.
Tabelas tabelas(Lado l)
{
    if (l == Lado::Receber)
        return {u"fin_receita_fatura"_s, u"NR_FATURA"_s, u"vFATURA"_s, u"fin_receita"_s, u"NR_RECEITA"_s,
                u"fin_receita_nffatura"_s, u"fin_receita_occ"_s, u"NR_OCC"_s, u"fin_occ"_s, u"OCC"_s, u"IDtOCC"_s};
    return {u"fin_despesa_duplicata"_s, u"NR_DUPLICATA"_s, u"vDUPLICATA"_s, u"fin_despesa"_s, u"NR_DESPESA"_s,
            u"fin_despesa_nffatura"_s, u"fin_despesa_ocf"_s, u"NR_OCF"_s, u"fin_ocf"_s, u"OCF"_s, u"IDtOCF"_s};
}

// An invalid QDate would become an empty string here, which is why condicaoDia tests isValid
// before calling it.
QString dataSql(QDate d)
{
    return d.toString(u"yyyy-MM-dd");
}

// A day box's condition; a date that is no day (typed in part) finds nothing.
void condicaoDia(db::Consulta &q, const QString &coluna, QDate d)
{
    if (d.isValid())
        q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" = ?"), {dataSql(d)});
    else
        q.add(QStringLiteral("AND 1 = 0"));
}

// The payment date has no fixed column because each statement reaches the settlements its own way:
// consultaDetalhe hands in P.DT_PAGO, the per-side statements a joined column or a subquery.
QString colunaData(ColunaData c, const QString &pagamento)
{
    switch (c) {
    case ColunaData::Emissao: return QStringLiteral("A1.DT_EM");
    case ColunaData::Vencimento: return QStringLiteral("A1.DT_VCTO");
    case ColunaData::Pagamento: return pagamento;
    case ColunaData::NotaFiscal: return QStringLiteral("A.DT_DF");
    case ColunaData::Duplicata: return QStringLiteral("A1.DT_DUPLI");
    case ColunaData::Ppgto:
    case ColunaData::NotaFatura: break; // not offered here
    }
    return QString();
}

// Shared by the name lookups. The statement must take exactly one parameter, the name, and call
// its result column CODIGO. An empty name returns nullopt without touching the database, and so do
// a name that is not found and a null code.
std::optional<qint32> codigo(const QString &sql, const QString &texto)
{
    if (texto.isEmpty())
        return std::nullopt;
    const db::Resultado r = db::lerEm(kArventis, sql, {texto});
    if (r.vazio() || r.primeira().nulo(u"CODIGO"))
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"CODIGO"));
}

} // namespace

std::vector<ColunaData> colunasData()
{
    return {std::begin(kColunas), std::end(kColunas)};
}

// The statement passed in must already have its joins under the aliases A and A1 and no WHERE yet;
// the clause is left open, so a caller may add further AND conditions. The status bounds leave a
// gap: a receivable with SPS 850 is above 799 and below 930, so it is listed under Todas but
// neither as open nor as paid.
void condicoesDetalhe(db::Consulta &q, const FiltroDetalhe &f, const QString &colunaPagamento, bool somenteVivos)
{
    const Tabelas t = tabelas(f.lado);
    // Either test also drops a title whose posting is absent from a LEFT JOIN, because comparing a
    // null SIT_REG is never true in SQL.
    q.add(somenteVivos ? QStringLiteral("WHERE A.SIT_REG = 'E'") : QStringLiteral("WHERE A.SIT_REG <> 'X'"));

    // Open and paid titles by their status.
    if (f.situacao == Situacao::Pendentes)
        q.add(QStringLiteral("AND A1.SPS <= ?"), {f.lado == Lado::Receber ? 799 : 750});
    else if (f.situacao == Situacao::Pagas)
        q.add(QStringLiteral("AND A1.SPS >= ?"), {930});

    // The order of the add calls matters from here on: parameters are positional, so each value
    // must be added along with the text that holds its question mark.
    paineis::condicaoParte(q, f.parte);

    // The fiscal note: one condition on one link, so a posting's second note never repeats a title.
    if (f.nrNota || f.dataNota || f.modeloNota) {
        // The subquery is built apart, with its parenthesis left open until the closing one is
        // appended below. Its parameters travel with it, which keeps them in step with the text.
        db::Consulta nota(QStringLiteral("AND EXISTS (SELECT 1 FROM %1 NF WHERE NF.%2 = A.%2").arg(t.nota, t.nrLancamento));
        if (f.nrNota)
            nota.add(QStringLiteral("AND NF.NR_NFFat = ?"), {*f.nrNota});
        // A partly typed date puts 1 = 0 inside the EXISTS, so the subquery is empty and no title
        // matches.
        if (f.dataNota)
            condicaoDia(nota, QStringLiteral("NF.DT_NFFat"), *f.dataNota);
        if (f.modeloNota)
            nota.add(QStringLiteral("AND NF.mDFat = ?"), {*f.modeloNota});
        q.add(nota.sql() + u')', nota.parametros());
    }

    // A window other than Tudo takes precedence: the date filter is then ignored, even if its
    // inputs would have been refused.
    if (f.janela != paineis::Janela::Tudo) {
        paineis::condicaoJanela(q, f.janela, QStringLiteral("A1"), f.hoje);
    } else if (f.data && ladoTemColuna(f.lado, f.data->coluna)) {
        // A receivable has no fiscal-document or own date: those two columns add nothing there.
        if (db::MONTAR_FILTRO_DATA(q, colunaData(f.data->coluna, colunaPagamento), f.data->entradas, f.hoje)
            == texto::FiltroData::Recusado)
            throw std::invalid_argument("detail query: the date filter's inputs make no date");
    }

    if (f.nrLancamento)
        q.add(QStringLiteral("AND A1.%1 = ?").arg(t.nrLancamento), {static_cast<qint64>(*f.nrLancamento)});
    if (f.nrParcela)
        q.add(QStringLiteral("AND A1.%1 = ?").arg(t.chave), {static_cast<qint64>(*f.nrParcela)});
    // A value that no title can hold has to empty the list. Leaving the condition out would
    // instead show titles of any value. The flag is tested first, so it wins over valor when both
    // are set.
    if (f.valorSemTitulo)
        q.add(QStringLiteral("AND 1 = 0"));
    else if (f.valor)
        q.add(QStringLiteral("AND A1.%1 = ?").arg(t.valor), {f.valor->paraBanco()});
    if (f.emissao)
        condicaoDia(q, QStringLiteral("A1.DT_EM"), *f.emissao);
    if (f.vencimento)
        condicaoDia(q, QStringLiteral("A1.DT_VCTO"), *f.vencimento);
    if (f.empresa)
        q.add(QStringLiteral("AND A.CE = ?"), {*f.empresa});

    // The posting's order: its number, its code and its type are those of one order.
    if (!f.ordemCompra.isEmpty() || f.tipoOrdem) {
        // Decides whether ordemCompra is compared with the link table's order number or with the
        // order's own code.
        const bool porNumero = f.buscaOrdem == BuscaOrdem::Numero;
        db::Consulta o(QStringLiteral("AND EXISTS (SELECT 1 FROM %1 OL").arg(t.ligacaoOrdem));
        // The order table is joined just when its code or type is compared. A search by number
        // alone needs only the link row, so it still finds a posting whose linked order has no row
        // of its own.
        if (f.tipoOrdem || (!porNumero && !f.ordemCompra.isEmpty()))
            o.add(QStringLiteral("JOIN %1 OC ON OC.%2 = OL.%2").arg(t.ordem, t.nrOrdem));
        // The correlation must follow the optional JOIN above, since a JOIN after WHERE is not
        // valid SQL.
        o.add(QStringLiteral("WHERE OL.%1 = A.%1").arg(t.nrLancamento));
        if (!f.ordemCompra.isEmpty()) {
            // A pasted number with letters in it names no order: bound as a number, it
            // finds none, where as text the server would read its leading digits.
            if (porNumero)
                o.add(QStringLiteral("AND OL.%1 = ?").arg(t.nrOrdem), {db::codigoOuNulo(f.ordemCompra)});
            else
                o.add(QStringLiteral("AND OC.%1 = ?").arg(t.textoOrdem), {f.ordemCompra});
        }
        if (f.tipoOrdem)
            o.add(QStringLiteral("AND OC.%1 = ?").arg(t.tipoOrdem), {*f.tipoOrdem});
        q.add(o.sql() + u')', o.parametros());
    }
    // The side decides which of the remaining filters count. Payables return at the end of this
    // block, so receivable-only fields left set in the filter are ignored there, and payable-only
    // fields are never read for receivables.
    if (f.lado == Lado::Pagar) {
        if (f.tipoDespesa)
            q.add(QStringLiteral("AND A.IDtDespesa = ?"), {*f.tipoDespesa});
        if (f.nLDesp)
            q.add(QStringLiteral("AND A.nLDesp = ?"), {*f.nLDesp});
        if (f.rmr)
            q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM COMPRA CP WHERE CP.NR_DESPESA = A.NR_DESPESA "
                                 "AND CP.RMR = ?)"),
                  {static_cast<qint64>(*f.rmr)});
        // The fiscal number is reached through the purchase: posting to COMPRA by NR_DESPESA, then
        // to the entry record by RMR. Receivables use the same filter field but go through the
        // billing tables below.
        if (f.nrFiscal)
            q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM COMPRA CP JOIN fiscal_arqlf_arqentrada FE "
                                 "ON FE.RMR = CP.RMR WHERE CP.NR_DESPESA = A.NR_DESPESA AND FE.NR_FISCAL = ?)"),
                  {*f.nrFiscal});
        return;
    }
    // The billing record of the posting, and the documents it billed.
    if (f.tipoFaturamento || f.nFat) {
        // Type and number are tested on the same billing row. A posting with a null nFAT matches
        // no row and is left out.
        db::Consulta r(QStringLiteral("AND EXISTS (SELECT 1 FROM fatlog_faturamento FT WHERE FT.nFat = A.nFAT"));
        if (f.tipoFaturamento)
            r.add(QStringLiteral("AND FT.IDtFat = ?"), {*f.tipoFaturamento});
        if (f.nFat)
            r.add(QStringLiteral("AND FT.nFat = ?"), {*f.nFat});
        q.add(r.sql() + u')', r.parametros());
    }
    if (f.nrFat || f.rmx || f.nrFiscal) {
        // One EXISTS holds the whole chain, so the billed number, the fiscal number and the
        // shipping protocol must belong to the same document. Separate subqueries would accept a
        // posting where three different documents each met one condition.
        db::Consulta d(QStringLiteral("AND EXISTS (SELECT 1 FROM fatlog_faturamento_relfat RF JOIN fatlog_fatfiscal FF "
                                      "ON FF.NR_Fat = RF.NR_FAT"));
        // Joined for the protocol alone: as an inner join it would otherwise discard documents
        // that have no outgoing fiscal entry.
        if (f.rmx)
            d.add(QStringLiteral("JOIN fiscal_arqlf_arqsaida S ON S.NR_FISCAL = FF.NR_FISCAL"));
        d.add(QStringLiteral("WHERE RF.nFat = A.nFAT"));
        if (f.nrFat)
            d.add(QStringLiteral("AND RF.NR_FAT = ?"), {*f.nrFat});
        if (f.nrFiscal)
            d.add(QStringLiteral("AND FF.NR_FISCAL = ?"), {*f.nrFiscal});
        if (f.rmx)
            d.add(QStringLiteral("AND S.RMX = ?"), {*f.rmx});
        q.add(d.sql() + u')', d.parametros());
    }
}

// The payment date passed on is P.DT_PAGO, so the grid's SELECT has to provide the alias P when it
// is asked for OrigemPagamento::Baixas, besides A and A1.
db::Consulta consultaDetalhe(const FiltroDetalhe &f)
{
    const QString tipo = tipoDoLado(f.lado);
    // A title found by one of its posting's notes shows that note.
    db::Consulta q = ui::selecaoGridLancamentos(tipo, ui::OrigemPagamento::Baixas, f.cms, ui::Ligacoes::Resumidas,
                                                {f.nrNota, f.dataNota, f.modeloNota});
    condicoesDetalhe(q, f, QStringLiteral("P.DT_PAGO"));
    ui::ordenarGridLancamentos(q, tipo, f.ordem);
    // One row beyond the limit is requested as a probe. With 6000 matches the query returns 6000
    // and nothing is missing; with 9000 it returns 6001, which tells buscarDetalhe that more exist
    // without counting them.
    q.add(QStringLiteral("LIMIT ") + QString::number(LIMITE_DETALHE + 1));
    return q;
}

// The statement is built before the connection is opened, so a date filter that makes no date
// throws without any database work.
ResultadoDetalhe buscarDetalhe(const FiltroDetalhe &f, const QString &leiaute)
{
    const db::Consulta consulta = consultaDetalhe(f);
    db::Resultado r;
    {
        // The inner block ends the connection's life as soon as the rows are read; the layout
        // below works from the result alone.
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        r = c.consultar(consulta);
    }
    ResultadoDetalhe d;
    d.linhas = ui::linhasGridLancamentos(tipoDoLado(f.lado), leiaute, r, LIMITE_DETALHE);
    d.haMais = r.linhas() > LIMITE_DETALHE;
    d.status.reserve(d.linhas.size());
    // Pairs by index: grid row i is taken to be result row i. This holds as long as
    // linhasGridLancamentos keeps the result's order and cuts rows only at the end.
    for (size_t i = 0; i < d.linhas.size(); ++i) {
        const db::Linha &l = r[static_cast<int>(i)];
        d.status.push_back(static_cast<qint32>(l.inteiro(u"SPS")));
        // This query's note cell carries the note's date too, after " -"; the note-date
        // and observation columns stay empty here.
        QStringList &cel = d.linhas[i];
        QString &nota = cel[ui::ColunaParcela::NOTA_FISCAL];
        // A title without a note keeps an empty cell instead of a lone dash and date.
        if (!nota.isEmpty())
            nota += QStringLiteral(" -") + ui::formato::data(l.campo(u"DT_NFFat"));
        cel[ui::ColunaParcela::DATA_NFISCAL].clear();
        cel[ui::ColunaParcela::OBSERVACAO].clear();
    }
    return d;
}

std::optional<int> corDoStatus(qint32 sps)
{
    return ui::corStatusDuplicata(sps);
}

// Several live companies may share a name; ordering by CRS makes the lowest code win each time
// instead of leaving the choice to the server.
std::optional<qint32> codigoEmpresa(const QString &razaoSocial)
{
    return codigo(QStringLiteral("SELECT CRS AS CODIGO FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND RAZAO_SOCIAL = ? "
                                 "ORDER BY CRS LIMIT 1"),
                  razaoSocial);
}

std::optional<qint32> codigoModeloNota(const QString &modelo)
{
    return codigo(QStringLiteral("SELECT mDFat AS CODIGO FROM fiscalztr_modelodocfiscal_fatura WHERE SIT_REG = 'E' "
                                 "AND MODELO_NFFATURA = ? ORDER BY mDFat LIMIT 1"),
                  modelo);
}

std::optional<qint32> codigoTipoDespesa(const QString &tipo)
{
    return codigo(QStringLiteral("SELECT IDtDESPESA AS CODIGO FROM fin_despesa_idtipo WHERE SIT_REG = 'E' "
                                 "AND DESPESA = ? ORDER BY IDtDESPESA LIMIT 1"),
                  tipo);
}

// An unknown name gives 0 here where the other lookups give nullopt. Stored in tipoOrdem, 0 is
// still a set value and still adds its condition, so a caller that wants no type filter must leave
// the field empty.
qint32 codigoTipoOrdem(Lado lado, const QString &tipo)
{
    return lado == Lado::Receber
               ? db::OBTER_CODIGO(tipo, QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"),
                                  QStringLiteral("IDtOCC"))
               : db::OBTER_CODIGO(tipo, QStringLiteral("FIN_OCF_IDTIPO"), QStringLiteral("TIPO_OCF"),
                                  QStringLiteral("IDtOCF"));
}

db::Verificacao parcelaDoLado(Lado lado, qint64 numero)
{
    return lado == Lado::Receber ? db::CONSISTIR_FATURA_ESTORNO(0, numero) : db::CONSISTIR_DUPLICATA_EXISTE(numero);
}

// The posting is an inner join and must be live, so an instalment of a posting that is not live
// gives nullopt just like an unknown number.
std::optional<ParcelaDetalhe> parcelaDetalhe(Lado lado, qint64 numero, const QString &cms)
{
    const Tabelas t = tabelas(lado);
    // Receivables have no such date, so a null is selected under the same name and the reading
    // code below serves both sides.
    const QString dupli = lado == Lado::Pagar ? QStringLiteral("A1.DT_DUPLI") : QStringLiteral("NULL AS DT_DUPLI");
    // One instalment names its party from every register on either side: an
    // invoice booked to a supplier shows the supplier (the payables' map holds them all).
    const QString parte = ui::expressaoRazaoSocial(tipoDoLado(Lado::Pagar), cms);
    // The multi-argument arg replaces the markers in a single pass, so a percent sign inside the
    // inserted name expression is not taken for a marker. %1 and %2 recur on purpose: the key and
    // the posting number are each used in several places.
    const db::Consulta q(
        QStringLiteral("SELECT A1.%1 AS NR_TITULO, A1.%2 AS NR_LANCAMENTO, A1.NR_PAR, A1.DT_VCTO, A1.%3 AS VALOR, "
                       "A1.vORIG, A1.vDesc, A1.vAcre, %4, A1.DT_EM, A1.DT_PPGTO, A1.OBSERVACAO, A.DOCUMENTO, "
                       "Z.STATUS, %5 FROM %6 A1 JOIN %7 A ON A.%2 = A1.%2 LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS "
                       "WHERE A.SIT_REG = 'E' AND A1.%1 = ? LIMIT 1")
            .arg(t.chave, t.nrLancamento, t.valor, dupli, parte, t.parcela, t.lancamento),
        {static_cast<qint64>(numero)});
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    namespace fmt = ui::formato;
    // Null amounts show as "0,00" and, in the next helper, null numbers as "0", so these boxes are
    // not left blank.
    auto dinheiro = [&l](QStringView coluna) {
        return l.nulo(coluna) ? QStringLiteral("0,00") : fmt::dinheiro(l.campo(coluna));
    };
    auto numero9 = [&l](QStringView coluna) {
        return l.nulo(coluna) ? QStringLiteral("0") : fmt::numeroNoveDigitos(l.texto(coluna));
    };
    ParcelaDetalhe p;
    p.DT_EM = fmt::data(l.campo(u"DT_EM"));
    p.NR_PAR = l.texto(u"NR_PAR");
    p.NR_TITULO = numero9(u"NR_TITULO");
    p.NR_LANCAMENTO = numero9(u"NR_LANCAMENTO");
    p.SACADOR = l.nulo(u"RAZAO_SOCIAL") ? QStringLiteral("0") : l.texto(u"RAZAO_SOCIAL");
    p.valor = dinheiro(u"VALOR");
    p.vORIG = dinheiro(u"vORIG");
    p.vACRE = dinheiro(u"vAcre");
    p.vDESC = dinheiro(u"vDesc");
    p.DT_VCTO = fmt::data(l.campo(u"DT_VCTO"));
    p.DT_DUPLI = fmt::data(l.campo(u"DT_DUPLI"));
    p.DT_PPGTO = fmt::data(l.campo(u"DT_PPGTO"));
    p.DOCUMENTO = l.texto(u"DOCUMENTO");
    p.OBSERVACAO = l.texto(u"OBSERVACAO");
    p.STATUS = l.texto(u"STATUS");
    // The amounts are kept as values beside their display texts, so a caller need not parse
    // formatted text. A column that cannot be read as money gives a default Dinheiro.
    p.acrescimo = texto::Dinheiro::doBanco(l.texto(u"vAcre")).value_or(texto::Dinheiro());
    p.desconto = texto::Dinheiro::doBanco(l.texto(u"vDesc")).value_or(texto::Dinheiro());
    return p;
}

} // namespace arv::lancamentos::duplifat
