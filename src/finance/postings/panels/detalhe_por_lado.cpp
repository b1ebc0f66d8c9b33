/*
 * Lists bills or invoices with a separate statement and column set for each side. listarDoLado is
 * the entry: it gets the statement from consultaDoLado, runs it, and turns each result row into
 * cells through linhaPagar or linhaReceber. Both statements take their conditions from
 * condicoesDetalhe, so a filter that makes no date throws here as well. The cell numbers in the
 * row functions are positions in the heading tables kPagar and kReceber, so headings, row
 * functions and the counts of normal columns must change together.
 */
#include "finance/postings/panels/detalhe_por_lado.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade_lancamentos.h"

namespace arv::lancamentos::duplifat {

namespace {

using A = ui::Grade::Alinhamento;
namespace fmt = ui::formato;

// The position of a heading is the cell index linhaPagar writes: VENCTO is entry 3 and c[3] holds
// the due date. A heading inserted in the middle shifts the cells after it, so the indexes there
// must move too.
constexpr ui::Grade::Cabecalho kPagar[] = {
    {u"DUPLICATA", 1000, A::CentroCentro},     {u"PARCELA", 900, A::EsquerdaCentro},
    {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro}, {u"VENCTO", 1200, A::EsquerdaCentro},
    {u"VL.DUPLICATAMO", 1500, A::EsquerdaCentro}, {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
    {u"CFMO", 800, A::CentroCentro},           {u"VL.DUPLICATA", 1500, A::EsquerdaCentro},
    {u"NF.FATURA", 2000, A::EsquerdaCentro},   {u"TIPO PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro}, {u"PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"DOCUMENTO", 4000, A::EsquerdaCentro},   {u"DATA PGTO", 1500, A::EsquerdaCentro},
    {u"VALOR PGTO", 1500, A::EsquerdaCentro},  {u"ORDEM DE COMPRA", 2500, A::EsquerdaCentro},
    {u"STATUS", 10000, A::EsquerdaCentro},
    // The detailed part.
    {u"CONTA CORRENTE", 1800, A::EsquerdaCentro}, {u"NR.CHEQUE", 1200, A::EsquerdaCentro},
    {u"NOME DO BANCO", 2500, A::EsquerdaCentro}, {u"DATA CHEQUE", 1300, A::EsquerdaCentro},
    {u"TEL CHEQUE", 1200, A::EsquerdaCentro},  {u"NR BOLETO", 1500, A::EsquerdaCentro},
    {u"ADMINISTRADORA", 2500, A::EsquerdaCentro}, {u"NR.ORPAG", 1200, A::EsquerdaCentro},
    {u"CARTAO CREDITO", 1500, A::EsquerdaCentro}, {u"EMPRESTIMO", 1200, A::EsquerdaCentro},
    {u"RESGATE", 1800, A::EsquerdaCentro},     {u"CONTA INTERNA", 1200, A::EsquerdaCentro},
    {u"PERMUTA", 1200, A::DireitaCentro},      {u"CONVENIO", 2000, A::EsquerdaCentro},
    {u"PENDENCIA", 1200, A::EsquerdaCentro},   {u"ACERTO", 1200, A::EsquerdaCentro},
    {u"ACORDO", 1200, A::EsquerdaCentro},      {u"NR CPRA", 1500, A::CentroCentro},
    {u"EMISSÃO", 1200, A::EsquerdaCentro}};
// Counts the headings before the detailed part, entries 0 to 16 with STATUS last. colunasDoLado
// cuts the table here, and linhaPagar writes up to c[16], so this count and that index go
// together.
constexpr int kPagarNormal = 17;

// The same contract binds this table to linhaReceber: OCC goes to c[15] because ORDEM DE COMPRA is
// entry 15, counted from zero.
constexpr ui::Grade::Cabecalho kReceber[] = {
    {u"FATURA", 1000, A::CentroCentro},        {u"PARCELA", 900, A::EsquerdaCentro},
    {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro}, {u"VENCTO", 1200, A::EsquerdaCentro},
    {u"VL.FATURAMO", 1500, A::EsquerdaCentro}, {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
    {u"CFMO", 800, A::CentroCentro},           {u"VL.FATURA", 1500, A::EsquerdaCentro},
    {u"NR NFFATURA", 1500, A::EsquerdaCentro}, {u"DT NFFATURA", 1500, A::EsquerdaCentro},
    {u"NR DF", 1500, A::EsquerdaCentro},       {u"DT DF", 1500, A::EsquerdaCentro},
    {u"TIPO COBRANÇA", 2000, A::EsquerdaCentro}, {u"FORMA COBRANÇA", 2000, A::EsquerdaCentro},
    {u"COBRANCA", 2000, A::EsquerdaCentro},    {u"ORDEM DE COMPRA", 2500, A::EsquerdaCentro},
    {u"PN CLIENTE", 2500, A::EsquerdaCentro},  {u"QTDE ITEMS", 1500, A::EsquerdaCentro},
    {u"DATA PGTO", 1500, A::EsquerdaCentro},   {u"VALOR PGTO", 1500, A::EsquerdaCentro},
    {u"CTRL", 1000, A::EsquerdaCentro},        {u"NR CTRL", 1200, A::EsquerdaCentro},
    {u"DT CTRL", 1500, A::EsquerdaCentro},     {u"CTRLS", 1200, A::EsquerdaCentro},
    {u"NR CTRLS", 1200, A::EsquerdaCentro},    {u"NR ERM", 1200, A::EsquerdaCentro},
    {u"DT ERM", 1500, A::EsquerdaCentro},      {u"PRC ERM", 1500, A::EsquerdaCentro},
    {u"OBSERVAÇÃO DA FATURA", 8000, A::EsquerdaCentro}, {u"DT PPGTO", 1500, A::EsquerdaCentro},
    {u"IR CLIENTE", 2500, A::EsquerdaCentro},  {u"CCSP", 10000, A::EsquerdaCentro},
    {u"STATUS", 10000, A::EsquerdaCentro},
    // The detailed part.
    {u"CONTA CORRENTE", 1800, A::EsquerdaCentro}, {u"NR.CHEQUE", 1200, A::EsquerdaCentro},
    {u"NOME DO BANCO", 2500, A::EsquerdaCentro}, {u"DATA CHEQUE", 1300, A::EsquerdaCentro},
    {u"TEL CHEQUE", 1200, A::EsquerdaCentro},  {u"NR BOLETO", 1500, A::EsquerdaCentro},
    {u"ADMINISTRADORA", 2500, A::EsquerdaCentro}, {u"NR.ORPAG", 1200, A::EsquerdaCentro},
    {u"CARTAO CREDITO", 1500, A::EsquerdaCentro}, {u"CAIXA", 1200, A::EsquerdaCentro},
    {u"FUNCIONARIO", 1800, A::EsquerdaCentro}, {u"CONTA INTERNA", 1200, A::EsquerdaCentro},
    {u"PERMUTA", 2000, A::DireitaCentro},      {u"CONVENIO", 2500, A::EsquerdaCentro},
    {u"PENDENCIA", 1200, A::EsquerdaCentro},   {u"ACERTO", 1200, A::EsquerdaCentro},
    {u"ACORDO", 1200, A::EsquerdaCentro},      {u"OBSERVACAO FATURA", 2000, A::EsquerdaCentro},
    {u"EMISSAO", 900, A::CentroCentro},        {u"NF COMPL", 1500, A::CentroCentro},
    {u"PREV.PAGTO", 1500, A::CentroCentro}};
// Entries 0 to 32, again ending with STATUS, which linhaReceber writes at c[32].
constexpr int kReceberNormal = 33;

// Asked both when the payables statement is built and when its rows are read. The two must agree,
// since the payment columns are selected only when this is true.
bool comPagamentos(const FiltroDetalhe &f)
{
    return f.situacao != Situacao::Pendentes;
}

// Bills: the posting's first fiscal note (among those the note filters accept, so a
// bill found by a note shows it) and first purchase order, so a posting's second
// link never repeats a bill; each payment row of a paid bill when payments are asked.
db::Consulta consultaPagar(const FiltroDetalhe &f)
{
    // The note filters, written for the alias N. The fragment goes into both note subqueries
    // below, and its parameters are bound once for each copy.
    const db::Consulta filtroNota = ui::condicoesNotaDaBusca({f.nrNota, f.dataNota, f.modeloNota}, QStringLiteral("N"));
    // Number and date come from two subqueries that must pick the same note, so both share one
    // condition and one ordering. Notes with a null number sort last: among the numbers 50, null
    // and 12, both subqueries take note 12. Notes with equal numbers are told apart by date.
    const auto nota = [&filtroNota](const QString &coluna) {
        return db::Consulta(QStringLiteral("(SELECT N.%1 FROM fin_despesa_nffatura N "
                                           "WHERE N.NR_DESPESA = A.NR_DESPESA")
                                .arg(coluna))
            .add(filtroNota)
            .add(QStringLiteral("ORDER BY N.NR_NFFat IS NULL, N.NR_NFFat, N.DT_NFFat LIMIT 1) AS %1").arg(coluna));
    };
    const bool pagamentos = comPagamentos(f);
    // The SELECT list ends in a comma because the subqueries and the party's name follow as
    // further columns. Its note parameters come before those of the WHERE clause, matching the
    // order of the question marks.
    db::Consulta q(QStringLiteral("SELECT A1.NR_DUPLICATA, A1.NR_PAR, A1.DT_VCTO, A1.vDUPLICATA, A1.SPS, A.cRS, "
                                  "A.DOCUMENTO, TR.TIPO_RS, M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, "
                                  "B1.FORMA_OPFI, B2.TIPO_OPFI, Z.STATUS,"));
    q.add(nota(QStringLiteral("NR_NFFat"))).add(QStringLiteral(",")).add(nota(QStringLiteral("DT_NFFat")));
    // Takes the order with the lowest number, null numbers last. As a subquery it gives one value
    // per bill, where a plain join would repeat the bill for each linked order. The payment
    // columns are spliced in just when the BX join below is added, as BX does not exist otherwise.
    q.add(QStringLiteral(", (SELECT O.OCF FROM fin_despesa_ocf L LEFT JOIN fin_ocf O ON O.NR_OCF = L.NR_OCF "
                         "WHERE L.NR_DESPESA = A.NR_DESPESA ORDER BY L.NR_OCF IS NULL, L.NR_OCF LIMIT 1) AS OCF, ")
          + (pagamentos ? QStringLiteral("BX.DT_PAGO, BX.vPAGO, ") : QString())
          + ui::expressaoRazaoSocial(tipoDoLado(Lado::Pagar), f.cms)
          + QStringLiteral(" FROM fin_despesa_duplicata A1 LEFT JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
                         "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
                         "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
                         "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"));
    // The live test stands in the ON clause, so a bill without a live payment still appears once
    // with empty payment cells; in the WHERE clause it would drop that bill. A bill with two live
    // payments gives two rows, and both count towards the limit. Without this join there is no
    // BX1, so the date filter compares the latest live payment date from a subquery instead.
    if (pagamentos)
        q.add(QStringLiteral("LEFT JOIN fin_despesa_duplicata_baixa BX ON BX.NR_DUPLICATA = A1.NR_DUPLICATA "
                             "AND BX.SIT_REG = 'E' LEFT JOIN fin_conta_opcx_baixa BX1 ON BX1.nBAIXA = BX.nBAIXA"));
    // "Data Pagto" is the settlement's payment date.
    condicoesDetalhe(q, f,
                     pagamentos ? QStringLiteral("BX1.DT_PAGO")
                                : QStringLiteral("(SELECT MAX(X.DT_PAGO) FROM fin_despesa_duplicata_baixa X "
                                                 "WHERE X.NR_DUPLICATA = A1.NR_DUPLICATA AND X.SIT_REG = 'E')"));
    return q;
}

// Invoices: the posting's billing record names the fiscal note, the customer's
// order and the control and protocol; the invoice's live payment forecast its IR.
db::Consulta consultaReceber(const FiltroDetalhe &f)
{
    // The aliases NR_NFFat and DT_NFFat give the billing record's columns the names that
    // CamposReceber looks up. A column it names must stay in this list, while SPS is read
    // separately by listarDoLado. The billing joins are LEFT joins, so an invoice whose posting
    // has no billing record is still listed, with those cells empty.
    db::Consulta q(
        QStringLiteral("SELECT A1.NR_FATURA, A1.NR_PAR, A1.DT_VCTO, A1.vFATURA, A1.SPS, A1.OBSERVACAO, A1.DT_PPGTO, "
                       "A.cRS, A.CCSP, TR.TIPO_RS, M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, "
                       "B2.TIPO_OPFI, Z.STATUS, AF1.mDFat, AF1.NR_NFFAT AS NR_NFFat, AF1.DT_NFFAT AS DT_NFFat, "
                       "AF1.NR_CTRLS, AF1.NR_ERM, AOCC.OCC, IR.IR_CLIENTE, S2.TIPO_CTRLS, S3.PRC_ERM, S3.DT_FIN, ")
        + ui::expressaoRazaoSocial(tipoDoLado(Lado::Receber), f.cms)
        + QStringLiteral(" FROM fin_receita_fatura A1 LEFT JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA "
                         "LEFT JOIN fatlog_faturamento AF1 ON AF1.nFat = A.nFAT "
                         "LEFT JOIN fin_occ AOCC ON AOCC.NR_OCC = AF1.NR_OCC "
                         "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
                         "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
                         "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
                         "LEFT JOIN fin_receita_fatura_prevpag IR ON IR.NR_FATURA = A1.NR_FATURA AND IR.SIT_REG = 'E' "
                         "LEFT JOIN derec_ctrls_idtipo S2 ON S2.IDtCTRLS = AF1.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_protocolo S3 ON S3.NR_ERM = AF1.NR_ERM "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"));
    // Invoices of live postings only. The customer's order is the one the billing
    // record names, the order its column shows, not the posting's order link.
    FiltroDetalhe semOrdem = f;
    // Both order fields are cleared in a copy, because either one alone would make
    // condicoesDetalhe add its test on the posting's order link.
    semOrdem.ordemCompra.clear();
    semOrdem.tipoOrdem.reset();
    condicoesDetalhe(q, semOrdem,
                     QStringLiteral("(SELECT MAX(X.DT_PAGO) FROM fin_receita_fatura_baixa X "
                                    "WHERE X.NR_FATURA = A1.NR_FATURA AND X.SIT_REG = 'E')"),
                     true);
    // Can be added at this point because condicoesDetalhe leaves the WHERE clause open;
    // consultaDoLado adds the ordering only afterwards.
    if (!f.ordemCompra.isEmpty()) {
        // The number is compared on the billing record itself and the code on the joined order. A
        // number that cannot be read is bound as null, which equals nothing, so the list comes out
        // empty.
        if (f.buscaOrdem == BuscaOrdem::Numero)
            q.add(QStringLiteral("AND AF1.NR_OCC = ?"), {db::codigoOuNulo(f.ordemCompra)});
        else
            q.add(QStringLiteral("AND AOCC.OCC = ?"), {f.ordemCompra});
    }
    return q;
}

// The party's name only when its type and code are both known.
QString nomeDaParte(const db::Linha &l)
{
    // Either null gives an empty name, even if the name expression returned some text.
    return l.nulo(u"TIPO_RS") || l.nulo(u"cRS") ? QString() : l.texto(u"RAZAO_SOCIAL");
}

} // namespace

// pagamentos must be the value the statement was built with, and colunas at least 17, because
// cells are written up to index 16. Cells not assigned stay empty strings.
QStringList linhaPagar(const db::Linha &l, bool pagamentos, int colunas)
{
    QStringList c(colunas);
    c[0] = fmt::numeroNoveDigitos(l.texto(u"NR_DUPLICATA"));
    c[1] = l.texto(u"NR_PAR");
    c[2] = nomeDaParte(l);
    c[3] = fmt::data(l.campo(u"DT_VCTO"));
    c[4] = fmt::dinheiro(l.campo(u"vDUPLICATA"));
    c[5] = l.texto(u"MOEDA_ORIGINAL");
    c[6] = fmt::taxa3(l.campo(u"INDICE"));
    // The same formatted value stands under VL.DUPLICATAMO and VL.DUPLICATA; INDICE is shown in
    // its own cell and not multiplied in.
    c[7] = c[4];
    // Without this test a bill with no note would show just the separator between number and date.
    if (!l.nulo(u"NR_NFFat"))
        c[8] = fmt::numeroNoveDigitos(l.texto(u"NR_NFFat")) + QStringLiteral(" - ") + fmt::data(l.campo(u"DT_NFFat"));
    c[9] = l.texto(u"TIPO_OPFI");
    c[10] = l.texto(u"FORMA_OPFI");
    c[11] = l.texto(u"OPERACAO_FINANCEIRA");
    c[12] = l.texto(u"DOCUMENTO");
    // DT_PAGO and vPAGO are not in the result of a search for open bills, so they may be read only
    // under this flag.
    if (pagamentos) {
        c[13] = fmt::data(l.campo(u"DT_PAGO"));
        c[14] = fmt::dinheiro(l.campo(u"vPAGO"));
    }
    c[15] = l.texto(u"OCF");
    c[16] = l.texto(u"STATUS");
    return c;
}

// Finds each column's position once per result, so that linhaReceber need not search by name for
// each cell of thousands of rows. The position of kNomes[i] goes to slot i, so the names must
// stand in the same order as the field constants passed by linhaReceber.
CamposReceber::CamposReceber(const db::Resultado &r)
{
    static constexpr const char16_t *kNomes[kCampos] = {
        u"NR_FATURA",  u"NR_PAR",     u"TIPO_RS",    u"cRS",        u"RAZAO_SOCIAL",         u"DT_VCTO",
        u"vFATURA",    u"MOEDA_ORIGINAL", u"INDICE", u"NR_NFFat",   u"mDFat",                u"DT_NFFat",
        u"TIPO_OPFI",  u"FORMA_OPFI", u"OPERACAO_FINANCEIRA", u"OCC", u"TIPO_CTRLS",          u"NR_CTRLS",
        u"NR_ERM",     u"DT_FIN",     u"PRC_ERM",    u"OBSERVACAO", u"DT_PPGTO",             u"IR_CLIENTE",
        u"CCSP",       u"STATUS"};
    const db::Colunas colunas(r.colunas());
    // An empty result sets the slots to -1 and demands no column. That covers a search without
    // rows as well as the empty result listarDoLado passes for payables.
    for (int i = 0; i < kCampos; ++i)
        posicoes_[i] = r.vazio() ? -1 : colunas.indiceExigido(QStringView(kNomes[i]));
}

// k must have been built from the same result as l, since its positions hold for that result's
// columns. colunas must be at least 33, as the last cell written is c[32].
QStringList linhaReceber(const db::Linha &l, const CamposReceber &k, int colunas)
{
    using C = CamposReceber;
    // Turns a null column into an empty text; the formatted cells below pass the optional value on
    // to the formatter instead.
    const auto texto = [&](int campo) { return k(l, campo).value_or(QString()); };
    QStringList c(colunas);
    c[0] = fmt::numeroNoveDigitos(texto(C::NR_FATURA));
    c[1] = texto(C::NR_PAR);
    // The party's name only when its type and code are both known.
    if (k(l, C::TIPO_RS) && k(l, C::cRS))
        c[2] = texto(C::RAZAO_SOCIAL);
    c[3] = fmt::data(k(l, C::DT_VCTO));
    c[4] = fmt::dinheiro(k(l, C::vFATURA));
    c[5] = texto(C::MOEDA_ORIGINAL);
    c[6] = fmt::taxa3(k(l, C::INDICE));
    c[7] = c[4];
    // The cell depends on the note number: if it is null the cell stays empty, whatever the model.
    // With a number, model 1 puts "NFe .: " before it, model 2 puts "NFSe .: ", and another or a
    // null model leaves the number bare.
    if (k(l, C::NR_NFFat)) {
        const QString modelo = texto(C::mDFat);
        const QString prefixo = modelo == u"2" ? QStringLiteral("NFSe .: ")
            : modelo == u"1"                   ? QStringLiteral("NFe .: ")
                                               : QString();
        c[8] = prefixo + fmt::numeroNoveDigitos(texto(C::NR_NFFat));
    }
    c[9] = fmt::data(k(l, C::DT_NFFat));
    c[12] = texto(C::TIPO_OPFI);
    c[13] = texto(C::FORMA_OPFI);
    c[14] = texto(C::OPERACAO_FINANCEIRA);
    c[15] = texto(C::OCC);
    // Keeps the first two characters of the type, so "ABCD" would show as "AB"; a shorter text is
    // kept whole.
    c[23] = texto(C::TIPO_CTRLS).left(2);
    c[24] = texto(C::NR_CTRLS);
    c[25] = texto(C::NR_ERM);
    c[26] = fmt::data(k(l, C::DT_FIN));
    c[27] = texto(C::PRC_ERM);
    c[28] = texto(C::OBSERVACAO);
    c[29] = fmt::data(k(l, C::DT_PPGTO));
    c[30] = texto(C::IR_CLIENTE);
    c[31] = texto(C::CCSP);
    c[32] = texto(C::STATUS);
    return c;
}

// Used for the LIMIT in consultaDoLado and for the cut in listarDoLado. Both must take the same
// figure, or haMais would no longer be right.
int limiteDoLado(Lado lado)
{
    return lado == Lado::Pagar ? LIMITE_LADO_PAGAR : LIMITE_LADO_RECEBER;
}

// The span returned views the constant tables above, which live as long as the program, so a
// caller may keep it. The plain form is a prefix of the detailed one, which lets the row functions
// use the same indexes for both.
std::span<const ui::Grade::Cabecalho> colunasDoLado(Lado lado, bool detalhada)
{
    using Colunas = std::span<const ui::Grade::Cabecalho>;
    const Colunas todas = lado == Lado::Pagar ? Colunas(kPagar) : Colunas(kReceber);
    return detalhada ? todas : todas.first(lado == Lado::Pagar ? kPagarNormal : kReceberNormal);
}

// Ordering and limit go on last, after the conditions of either side. The limit asks for one row
// more than is shown, so that listarDoLado can tell a full list from a cut one.
db::Consulta consultaDoLado(const FiltroDetalhe &f)
{
    db::Consulta q = f.lado == Lado::Pagar ? consultaPagar(f) : consultaReceber(f);
    ui::ordenarGridLancamentos(q, tipoDoLado(f.lado), f.ordem);
    q.add(QStringLiteral("LIMIT ") + QString::number(limiteDoLado(f.lado) + 1));
    return q;
}

// detalhada changes just the number of cells in each row: 17 or 36 for bills, 33 or 54 for
// invoices. The statement is the same either way.
ResultadoDetalhe listarDoLado(const FiltroDetalhe &f, bool detalhada)
{
    const db::Consulta consulta = consultaDoLado(f);
    db::Resultado r;
    {
        // The connection lives only inside this block; the rows are laid out after it has gone.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = c.consultar(consulta);
    }
    const int limite = limiteDoLado(f.lado);
    const int colunas = static_cast<int>(colunasDoLado(f.lado, detalhada).size());
    const bool pagamentos = comPagamentos(f);
    // The payables statement has no NR_FATURA or other invoice columns, so its result must not be
    // used to look up these names. An empty result stands in for it, and linhaPagar reads by name
    // instead.
    const CamposReceber campos(f.lado == Lado::Pagar ? db::Resultado() : r);
    ResultadoDetalhe d;
    for (const db::Linha &l : r) {
        // Stops before the probe row is added. Row and status are appended together, so the two
        // lists stay equal in length and share their indexes.
        if (static_cast<int>(d.linhas.size()) == limite)
            break;
        d.linhas.push_back(f.lado == Lado::Pagar ? linhaPagar(l, pagamentos, colunas) : linhaReceber(l, campos, colunas));
        d.status.push_back(static_cast<qint32>(l.inteiro(u"SPS")));
    }
    // Compares the rows fetched, not the rows listed: the list never exceeds the limit, so its
    // size could not reveal the extra row.
    d.haMais = r.linhas() > limite;
    return d;
}

} // namespace arv::lancamentos::duplifat
