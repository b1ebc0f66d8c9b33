/*
 * Lays out the instalment grid for receivables (CREDITO) or payables (DEBITO), builds the SQL that
 * feeds it and turns the result into cell texts. Both sides share one query builder: lado()
 * supplies the table and column names that differ, and the query's result columns are later found
 * again by name, so a name changed in the select list must change in the cell formatter too. The
 * loader runs in a fixed order: build the query, read the result, hand the rows to the grid on
 * demand. It only appends, so the layout has to be set up first, with the same kind and layout
 * word.
 */
#include "core/ui/grade_lancamentos.h"

#include "core/db/conexao.h"
#include "core/records/tipos_parte.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace arv::ui {

namespace {

using namespace Qt::Literals::StringLiterals;
using A = Grade::Alinhamento;
using C = ColunaParcela;

// Outra is accepted only by the layout code, which then leaves kind-dependent headings blank. The
// functions that build SQL or cells go through naturezaExigida(), which refuses it.
enum class Natureza { Credito, Debito, Outra };

// The match is exact and case-sensitive: "CREDITO" gives Credito, while "Credito" or an empty text
// falls through to Outra.
Natureza natureza(const QString &tipo)
{
    if (tipo == u"CREDITO")
        return Natureza::Credito;
    if (tipo == u"DEBITO")
        return Natureza::Debito;
    return Natureza::Outra;
}

// One grid column's layout, applied by aplicar(). A null debito means that credito is the heading
// for every kind, Outra included; a non-null one makes the heading depend on the kind.
struct DefColuna {
    int coluna;
    const char16_t *credito; // heading for receivables
    const char16_t *debito;  // for payables; nullptr: the same for both kinds
    // In twips, as definirLarguraColuna() takes it: 1500 is 100 pixels at 96 dpi.
    int largura;
    A alinhamento;
};

// Columns 1 and 3 to 37 (0 and 2 depend on the first-column mode).
constexpr DefColuna kComuns[] = {
    {C::PARCELA, u"PARCELA", nullptr, 900, A::EsquerdaCentro},
    {C::RAZAO_SOCIAL, u"RAZAO SOCIAL", nullptr, 5000, A::EsquerdaCentro},
    {C::VENCTO, u"VENCTO", nullptr, 1200, A::EsquerdaCentro},
    {C::VALOR_MOEDA, u"VALOR MOEDA", nullptr, 1500, A::EsquerdaCentro},
    {C::MOEDA_ORIGINAL, u"MOEDA ORIGINAL", nullptr, 1800, A::EsquerdaCentro},
    {C::CFMO, u"CFMO", nullptr, 800, A::CentroCentro},
    {C::VALOR_PADRAO, u"VALOR PADRÃO", nullptr, 1500, A::EsquerdaCentro},
    {C::NOTA_FISCAL, u"NOTA FISCAL", nullptr, 1500, A::EsquerdaCentro},
    {C::DATA_NFISCAL, u"DATA N.FISCAL", nullptr, 1500, A::EsquerdaCentro},
    {C::ORDEM_DE_COMPRA, u"ORDEM DE COMPRA", nullptr, 2100, A::EsquerdaCentro},
    {C::EMISSAO, u"EMISSÃO", nullptr, 1200, A::EsquerdaCentro},
    {C::TIPO_OPFI, u"TIPO OPFI", nullptr, 2000, A::EsquerdaCentro},
    {C::FORMA_OPFI, u"FORMA OPFI", nullptr, 2000, A::EsquerdaCentro},
    {C::OPERACAO_FINANCEIRA, u"OPERAÇÃO FINANCEIRA", nullptr, 2500, A::EsquerdaCentro},
    {C::DOCUMENTO, u"DOCUMENTO", nullptr, 3000, A::EsquerdaCentro},
    {C::DT_LCTO, u"DT LCTO", nullptr, 1200, A::EsquerdaCentro},
    {C::VL_ORIGINAL, u"VL.ORIGINAL", nullptr, 1500, A::EsquerdaCentro},
    {C::VL_AJUSTE, u"VL.AJUSTE", nullptr, 1500, A::EsquerdaCentro},
    {C::VALOR_DESC, u"VALOR DESC", nullptr, 1500, A::EsquerdaCentro},
    {C::VALOR_ACRE, u"VALOR ACRE", nullptr, 1500, A::EsquerdaCentro},
    {C::NR_LANCAMENTO, u"NR RECEITA", u"NR DESPESA", 1500, A::EsquerdaCentro},
    {C::CCSP, u"CCSP", nullptr, 3500, A::EsquerdaCentro},
    {C::CENTRO_DE_CUSTO, u"CENTRO DE CUSTO", nullptr, 2000, A::EsquerdaCentro},
    {C::TIPO_DE_RECEITA, u"TIPO DE RECEITA", nullptr, 4000, A::EsquerdaCentro},
    {C::DATA_PPGTO, u"DATA PPGTO", nullptr, 1500, A::EsquerdaCentro},
    {C::SACADO, u"SACADO", nullptr, 5000, A::EsquerdaCentro},
    {C::DATA_PGTO, u"DATA PGTO", nullptr, 1500, A::EsquerdaCentro},
    {C::VALOR_PAGO, u"VALOR PAGO", nullptr, 1500, A::EsquerdaCentro},
    {C::MOEDA_PAGO, u"MOEDA PAGO", nullptr, 1800, A::EsquerdaCentro},
    {C::CFM_PAGTO, u"CFM-PAGTO", nullptr, 800, A::CentroCentro},
    {C::PAGAMENTO, u"PAGAMENTO", nullptr, 3000, A::EsquerdaCentro},
    {C::NBAIXA, u"nBaixa", nullptr, 1500, A::EsquerdaCentro},
    {C::NAJUSTE, u"nAjuste", nullptr, 1500, A::EsquerdaCentro},
    {C::CAMBIO, u"CAMBIO", nullptr, 1500, A::EsquerdaCentro},
    {C::OBSERVACAO, u"OBSERVAÇÃO", nullptr, 5000, A::EsquerdaCentro},
    {C::STATUS, u"STATUS", nullptr, 10000, A::EsquerdaCentro},
};

// Columns 38 to 56 of "DETALHADA"; 54 to 56 exist only for the two kinds.
constexpr DefColuna kDetalhadas[] = {
    {C::NR_CHEQUE, u"NR.CHEQUE", nullptr, 1200, A::EsquerdaCentro},
    {C::NR_BOLETO, u"NR BOLETO", nullptr, 1500, A::EsquerdaCentro},
    {C::ID_DEPOSITO_PAGTO, u"ID DEPOSITO", u"ID PAGTO", 2500, A::EsquerdaCentro},
    {C::DUPLICATA, u"DUPLICATA", nullptr, 2000, A::EsquerdaCentro},
    {C::NR_AF, u"NR AF", nullptr, 1500, A::EsquerdaCentro},
    {C::CONTA, u"CONTA", nullptr, 1800, A::EsquerdaCentro},
    {C::CRPC_ORPAG, u"CRPC", u"ORPAG", 1200, A::EsquerdaCentro},
    {C::CUPOM, u"CUPOM", nullptr, 1200, A::EsquerdaCentro},
    {C::CONVENIO, u"CONVENIO", nullptr, 1200, A::EsquerdaCentro},
    {C::EMPRESTIMO, u"EMPRESTIMO", nullptr, 1200, A::EsquerdaCentro},
    {C::CAMBIO_DETALHE, u"CAMBIO", nullptr, 1800, A::EsquerdaCentro},
    {C::ACORDO, u"ACORDO", nullptr, 1200, A::EsquerdaCentro},
    {C::IR_CLIENTE_IP_FORNECEDOR, u"IR CLIENTE", u"IP FORNECEDOR", 2500, A::EsquerdaCentro},
    {C::CTRL, u"CTRL", nullptr, 1200, A::EsquerdaCentro},
    {C::NR_CTRL, u"NR CTRL", nullptr, 1200, A::EsquerdaCentro},
    {C::DATA_CTRL, u"DATA CTRL", nullptr, 1200, A::EsquerdaCentro},
    {C::TIPO_CTRL, u"TIPO CTRLS", u"TIPO CTRLE", 1200, A::EsquerdaCentro},
    {C::NR_CTRL_SE, u"NR CTRLS", u"NR CTRLE", 1800, A::EsquerdaCentro},
    {C::NR_ERM_RMERC, u"NR ERM", u"RMERC", 1200, A::EsquerdaCentro},
};

// Writes one column's heading into row 0, then its width and alignment. It does not erase a
// heading it has none to replace, so the caller must have cleared the texts first, or a column
// under Outra would keep the previous layout's caption.
void aplicar(Grade &g, const DefColuna &d, Natureza n)
{
    const bool porNatureza = d.debito != nullptr;
    if (!porNatureza)
        g.definirTexto(0, d.coluna, QString::fromUtf16(d.credito));
    else if (n == Natureza::Credito)
        g.definirTexto(0, d.coluna, QString::fromUtf16(d.credito));
    else if (n == Natureza::Debito)
        g.definirTexto(0, d.coluna, QString::fromUtf16(d.debito));
    // Another kind gets no heading, but the width and alignment still.
    g.definirLarguraColuna(d.coluna, d.largura);
    g.definirAlinhamentoColuna(d.coluna, d.alinhamento);
}

// ---- loading ------------------------------------------------------------

struct Lado {
    // The members are filled by position in lado(), all of them strings, so a field added or moved
    // here without the same change in both lists there compiles and puts the wrong name into the
    // SQL.
    QString parcela, chave, valor;                 // instalment table, key, value
    QString lancamento, nrLancamento, dtLancamento, vLancamento;
    QString nota, ligacaoOrdem, nrOrdem, ordem, textoOrdem;
    QString codigo, chaveCodigo, nomeCodigo, grupo, chaveGrupo, nomeGrupo;
    QString trabalho;                              // settlement work table
    QString baixa;                                 // settled-title rows
};

// Any kind other than Credito gets the payables' names, Outra too. That is why the public
// functions check the kind with naturezaExigida() before anything here is reached.
Lado lado(Natureza n)
{
    if (n == Natureza::Credito)
        return {u"fin_receita_fatura"_s, u"NR_FATURA"_s, u"vFATURA"_s,
                u"fin_receita"_s, u"NR_RECEITA"_s, u"DT_RECEITA"_s, u"vRECEITA"_s,
                u"fin_receita_nffatura"_s, u"fin_receita_occ"_s, u"NR_OCC"_s, u"fin_occ"_s, u"OCC"_s,
                u"adm_estatistica_receita_reccod"_s, u"cCR"_s, u"NOME_RECCOD"_s,
                u"adm_estatistica_receita_arrecadacao"_s, u"CAR"_s, u"NOME_ARRECADACAO"_s,
                u"zxtemp_receita_fatura_baixa"_s, u"fin_receita_fatura_baixa"_s};
    return {u"fin_despesa_duplicata"_s, u"NR_DUPLICATA"_s, u"vDUPLICATA"_s,
            u"fin_despesa"_s, u"NR_DESPESA"_s, u"DT_DESPESA"_s, u"vDESPESA"_s,
            u"fin_despesa_nffatura"_s, u"fin_despesa_ocf"_s, u"NR_OCF"_s, u"fin_ocf"_s, u"OCF"_s,
            u"adm_estatistica_despesa_despcod"_s, u"TPD"_s, u"NOME_DESPCOD"_s,
            u"adm_estatistica_despesa_gasto"_s, u"cGD"_s, u"NOME_GASTO"_s,
            u"zxtemp_despesa_duplicata_baixa"_s, u"fin_despesa_duplicata_baixa"_s};
}

// The party types the grids name, each from its register in the party-type map.
struct Registro {
    int tipo;
    // False leaves the type out of the receivables' name lookup; payables consider every type in
    // the table, subject to condicao.
    bool receita; // receivables resolve this type too
    // Compared with the cms text: Modulos13e14 admits the type when cms is "13" or "14", Modulo98
    // only when it is "98", and Sempre whatever cms holds.
    enum { Sempre, Modulos13e14, Modulo98 } condicao;
};

// Every type marked for receivables is also Sempre, so cms changes only the payables' list. For
// payables, cms "13" adds type 20 and leaves out 27, 29 and 30; cms "98" does the reverse; any
// other value leaves out all four.
constexpr Registro kRegistros[] = {
    {1, true, Registro::Sempre},   {2, true, Registro::Sempre},   {3, true, Registro::Sempre},
    {4, false, Registro::Sempre},  {5, false, Registro::Sempre},  {6, false, Registro::Sempre},
    {7, true, Registro::Sempre},   {8, true, Registro::Sempre},   {9, true, Registro::Sempre},
    {10, true, Registro::Sempre},  {11, true, Registro::Sempre},  {16, false, Registro::Sempre},
    {17, false, Registro::Sempre}, {18, false, Registro::Sempre}, {20, false, Registro::Modulos13e14},
    {23, false, Registro::Sempre}, {24, false, Registro::Sempre}, {25, false, Registro::Sempre},
    {26, false, Registro::Sempre}, {27, false, Registro::Modulo98}, {28, false, Registro::Sempre},
    {29, false, Registro::Modulo98}, {30, false, Registro::Modulo98}, {31, false, Registro::Sempre},
    {32, false, Registro::Sempre}, {33, false, Registro::Sempre}, {34, false, Registro::Sempre},
    {35, false, Registro::Sempre}, {36, false, Registro::Sempre}, {37, false, Registro::Sempre},
    {38, false, Registro::Sempre}, {39, false, Registro::Sempre}, {40, false, Registro::Sempre},
    {41, false, Registro::Sempre}, {46, false, Registro::Sempre}, {47, false, Registro::Sempre},
    {100, false, Registro::Sempre},
};

// The party's name from the register of its type. One lookup per row (only the
// branch of the row's type runs), so no join can repeat an instalment.
QString expressaoRazaoSocialDe(Natureza n, const QString &cms)
{
    // Collects the types that pass both tests, in table order. For receivables that is 1, 2, 3 and
    // 7 to 11. The expression built from them reads A.IDtRS and A.cRS, so it fits only a query
    // where the posting has the alias A.
    std::vector<qint32> tipos;
    for (const Registro &r : kRegistros) {
        if (n == Natureza::Credito && !r.receita)
            continue;
        if (r.condicao == Registro::Modulos13e14 && cms != u"13" && cms != u"14")
            continue;
        if (r.condicao == Registro::Modulo98 && cms != u"98")
            continue;
        tipos.push_back(r.tipo);
    }
    return db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"), tipos)
        + QStringLiteral(" AS RAZAO_SOCIAL");
}

// The posting's fiscal-note link: a posting may carry several, the grid shows
// the lowest-numbered one among those the search's note filters accept, every
// column taken from that same link.
db::Consulta colunaDaNota(const Lado &l, const QStringList &colunasNota, const QString &coluna,
                          const db::Consulta &filtroNota)
{
    // The number comes first, with null numbers last because IS NULL sorts 0 before 1. The
    // remaining note columns then break ties: each column is fetched by its own subselect, and
    // links that share a number could otherwise yield the number from one link and the date from
    // another. With links 120, 95 and null, every column comes from 95.
    QString ordem = QStringLiteral("N.NR_NFFat IS NULL");
    for (const QString &c : colunasNota)
        ordem += QStringLiteral(", N.") + c;
    // The parenthesis opened here is closed by the last piece, after the filter. The filter's text
    // begins with AND and so must come after this WHERE condition.
    db::Consulta q(QStringLiteral("(SELECT N.%1 FROM %2 N WHERE N.%3 = A.%3").arg(coluna, l.nota, l.nrLancamento));
    q.add(filtroNota);
    return q.add(QStringLiteral("ORDER BY %1 LIMIT 1) AS %2").arg(ordem, coluna));
}

// Builds the select and its joins without WHERE, ORDER BY or LIMIT, which the caller adds. Aliases
// used outside this function are A1 for the instalment and A for its posting. The note filter acts
// only with Resumidas: it picks which note link is shown and does not remove titles, so a title
// whose notes all fail it still comes back, with null note columns.
db::Consulta montarSelecao(Natureza n, OrigemPagamento origem, const QString &cms,
                           Ligacoes ligacoes = Ligacoes::Resumidas, const NotaDaBusca &nota = {})
{
    const bool juntadas = ligacoes == Ligacoes::Juntadas;
    const Lado l = lado(n);
    QStringList colunasNota = {QStringLiteral("NR_NFFat"), QStringLiteral("DT_NFFat"), QStringLiteral("mDFat")};
    // Only the receivables' query has these three columns. A payables result lacks them, so code
    // reading a row by name must allow for their absence.
    if (n == Natureza::Credito)
        colunasNota << QStringLiteral("IDtCTRLS") << QStringLiteral("NR_CTRLS") << QStringLiteral("NR_ERM");
    const bool lote = origem == OrigemPagamento::LoteBaixa || origem == OrigemPagamento::LoteBaixaDaSessao;

    QStringList sel;
    db::Parametros valores; // those of the note columns, the only ones the list binds
    // A1.DT_VCTO keeps its own name, and the cells read the due date by it. The posting's due date
    // is therefore selected as VCTO, so that the two do not share a name in the result.
    for (const QString &c : {l.chave, l.nrLancamento, u"OBSERVACAO"_s, l.valor, u"NR_PAR"_s, u"DUPLICATA"_s,
                             u"DT_VCTO"_s, u"cMO"_s, u"CFMO"_s, u"fOPFI"_s, u"OPFI"_s, u"DT_PPGTO"_s,
                             u"vACRE"_s, u"vDESC"_s, u"vOrig"_s, u"CUS"_s, u"DT_EM"_s, u"HR_EM"_s, u"SPS"_s})
        sel << QStringLiteral("A1.") + c;
    sel << QStringLiteral("A.") + l.dtLancamento << QStringLiteral("A.") + l.vLancamento
        << QStringLiteral("A.CCSP, A.CE, A.IDtRS, A.cRS, A.cMZ, A.DT_VCTO AS VCTO, A.DOCUMENTO");
    // Joined links give one row for each combination: a title with two notes and three live
    // adjustments comes back six times, each row with its own vAJUSTAR. The other branch uses
    // subselects, which leave the title on one row and sum the adjustments.
    if (juntadas) {
        for (const QString &c : colunasNota)
            sel << QStringLiteral("A2.") + c;
        // The receivables' order comes through their billing records; the payables name none.
        if (n == Natureza::Credito)
            sel << QStringLiteral("A3A.OCC");
        sel << QStringLiteral("AJ.vAJUSTAR");
    } else {
        // The filter is repeated inside each note column, so its values must be repeated as well,
        // in the order the columns enter the select list. With a note number alone, receivables
        // bind it six times and payables three. Skipping the insert would leave placeholders
        // without values.
        const db::Consulta filtroNota = condicoesNotaDaBusca(nota, QStringLiteral("N"));
        for (const QString &c : colunasNota) {
            const db::Consulta coluna = colunaDaNota(l, colunasNota, c, filtroNota);
            sel << coluna.sql();
            valores.insert(valores.end(), coluna.parametros().begin(), coluna.parametros().end());
        }
        // One order link shown (the lowest-numbered); the live adjustments of the title summed.
        sel << QStringLiteral("(SELECT O.%1 FROM %2 L LEFT JOIN %3 O ON O.%4 = L.%4 WHERE L.%5 = A.%5 "
                              "ORDER BY L.%4 IS NULL, L.%4 LIMIT 1) AS %1")
                   .arg(l.textoOrdem, l.ligacaoOrdem, l.ordem, l.nrOrdem, l.nrLancamento);
        sel << QStringLiteral("(SELECT SUM(AJ.vAJUSTAR) FROM fin_ajuste AJ WHERE AJ.%1 = A1.%1 AND AJ.SIT_REG <> 'X') "
                              "AS vAJUSTAR")
                   .arg(l.chave);
    }
    // All three payment sources give the same result names, so the cell code need not know which
    // was used. Settlement rows supply nBAIXA under the name Baixar and a null CHK_AJUSTE. For
    // UltimaBaixa, vPAGO is the sum of all live settlements while the other payment columns come
    // from the latest one: live settlements 7 of 100 and 9 of 50 show the details of 9 and 150
    // paid.
    sel << QStringLiteral("M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, AE.NOME_CCSP")
        << QStringLiteral("D.") + l.nomeCodigo << QStringLiteral("G.") + l.nomeGrupo
        << (lote ? QStringLiteral("P.Baixar, P.vPAGO, P.cMOPAGO, P.CFMPAGO, P.DT_PAGO, P.CONTA, P.Opfi AS OPFI_PG, "
                                  "P.CHK_AJUSTE")
            : origem == OrigemPagamento::UltimaBaixa
                 ? QStringLiteral("P.nBAIXA AS Baixar, (SELECT SUM(PS.vPAGO) FROM %1 PS WHERE PS.%2 = A1.%2 "
                                  "AND PS.SIT_REG = 'E') AS vPAGO, P.cMOPAGO, P.CFMPAGO, P.DT_PAGO, P.CONTA, "
                                  "P.OPFI AS OPFI_PG, NULL AS CHK_AJUSTE")
                       .arg(l.baixa, l.chave)
                 // A settled-title row names its settlement where the batch marks the title.
                 : QStringLiteral("P.nBAIXA AS Baixar, P.vPAGO, P.cMOPAGO, P.CFMPAGO, P.DT_PAGO, P.CONTA, "
                                  "P.OPFI AS OPFI_PG, NULL AS CHK_AJUSTE"))
        << QStringLiteral("C.CENTRO_CUSTO, P1.OPERACAO_FINANCEIRA AS PAGAMENTO, P2.MOEDA_ORIGINAL AS MOEDA_PAGA, "
                          "Z.STATUS, ZE.FANTASIA AS EMPRESA, TR.TIPO_RS")
        << expressaoRazaoSocialDe(n, cms);

    // The select list's values go in first because its placeholders come first in the text.
    // Conditions added later bind theirs after them, so the order in which pieces are added is
    // also the order of the values.
    db::Consulta q(QStringLiteral("SELECT ") + sel.join(QStringLiteral(", ")), valores);
    // Starts from the instalment and joins outward with LEFT JOIN, so an instalment with no
    // posting, currency or payment is still listed unless the caller's WHERE excludes it.
    q.add(QStringLiteral("FROM %1 A1 LEFT JOIN %2 A ON A.%3 = A1.%3").arg(l.parcela, l.lancamento, l.nrLancamento));
    if (juntadas) {
        q.add(QStringLiteral("LEFT JOIN %1 A2 ON A2.%2 = A.%2").arg(l.nota, l.nrLancamento));
        if (n == Natureza::Credito)
            q.add(QStringLiteral("LEFT JOIN fatlog_faturamento A3 ON A3.NR_RECEITA = A.NR_RECEITA"
                                 " LEFT JOIN fin_occ A3A ON A3A.NR_OCC = A3.NR_OCC"));
        // A deleted adjustment no longer adjusts the title.
        q.add(QStringLiteral("LEFT JOIN fin_ajuste AJ ON AJ.%1 = A1.%1 AND AJ.SIT_REG <> 'X'").arg(l.chave));
    }
    // Each ON clause may name only aliases joined before it. AE is reached from the posting's
    // CCSP, then D from AE and G from D, so these joins cannot be reordered.
    q.add(QStringLiteral("LEFT JOIN fin_moeda M ON M.cMO = A1.cMO"
                         " LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI"
                         " LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI"
                         " LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI"
                         " LEFT JOIN adm_estatistica AE ON AE.CCSP = A.CCSP"));
    q.add(QStringLiteral("LEFT JOIN %1 D ON D.%2 = AE.%2 LEFT JOIN %3 G ON G.%4 = D.%4")
              .arg(l.codigo, l.chaveCodigo, l.grupo, l.chaveGrupo));
    // The joined payment row is always called P, whichever table it comes from, since the select
    // list and the later joins rely on that alias. For UltimaBaixa the inner MAX looks only at
    // live settlements, so a newer reversed one does not hide an older live one. In the last
    // branch a title settled in several parts gives one row per live settlement.
    if (origem == OrigemPagamento::LoteBaixaDaSessao)
        // A title held in the work rows of two batches shows only its own batch's.
        q.add(QStringLiteral("LEFT JOIN %1 P ON P.%2 = A1.%2 AND P.nLOG = A1.nLOG").arg(l.trabalho, l.chave));
    else if (lote)
        q.add(QStringLiteral("LEFT JOIN %1 P ON P.%2 = A1.%2").arg(l.trabalho, l.chave));
    else if (origem == OrigemPagamento::UltimaBaixa)
        q.add(QStringLiteral("LEFT JOIN %1 P ON P.%2_BAIXA = (SELECT MAX(P0.%2_BAIXA) FROM %1 P0 WHERE P0.%2 = A1.%2 "
                             "AND P0.SIT_REG = 'E')")
                  .arg(l.baixa, l.chave));
    else
        // A reversed settlement no longer pays the title.
        q.add(QStringLiteral("LEFT JOIN %1 P ON P.%2 = A1.%2 AND P.SIT_REG = 'E'").arg(l.baixa, l.chave));
    // These come after the payment join because P1 and P2 take their keys from P, and C takes its
    // key from D.
    q.add(QStringLiteral("LEFT JOIN adm_estatistica_centrocusto C ON C.CCC = D.CCC"
                         " LEFT JOIN finztr_opfi P1 ON P1.OPFI = P.Opfi"
                         " LEFT JOIN fin_moeda P2 ON P2.cMO = P.cMOPAGO"
                         " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS"
                         " LEFT JOIN sis_rs_empresa ZE ON ZE.CRS = A.CE"
                         " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"));
    return q;
}

// Appends the ORDER BY for the sort name shown to the user; a name not listed here adds nothing,
// and the rows then have no defined order. The title key ends every sort, so that titles with
// equal dates or parties keep the same order from one load to the next. NR_NFFat has no alias
// because it comes from A2 or from a subselect, depending on how the links are built.
void ordenar(db::Consulta &q, Natureza n, const QString &ordem)
{
    const QString chave = QStringLiteral("A1.") + lado(n).chave;
    if (ordem == u"Nr Fatura" || ordem == u"Nr Duplicata")
        q.add(QStringLiteral("ORDER BY ") + chave);
    else if (ordem == u"Razão Social")
        // By the posting's party code, not its name: one party's titles stand together.
        q.add(QStringLiteral("ORDER BY A.cRS, ") + chave);
    else if (ordem == u"Data de Emissão")
        q.add(QStringLiteral("ORDER BY A1.DT_EM, ") + chave);
    else if (ordem == u"Data de Vencto")
        q.add(QStringLiteral("ORDER BY A1.DT_VCTO, ") + chave);
    else if (ordem == u"Nr da NF Fatura")
        q.add(QStringLiteral("ORDER BY NR_NFFat, ") + chave);
}

db::Consulta montarConsulta(Natureza n, const QString &ordem, qint32 lote, const QString &cms)
{
    db::Consulta q = montarSelecao(n, OrigemPagamento::LoteBaixa, cms);
    // Requiring A.SIT_REG = 'E' also drops instalments without a posting, since their joined A
    // columns are null.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A1.nLOG = ?"), {lote});
    ordenar(q, n, ordem);
    // One row past the limit tells whether anything was left out.
    q.add(QStringLiteral("LIMIT ") + QString::number(LIMITE_GRID_LANCAMENTOS + 1));
    return q;
}

// Gate for every function that builds SQL or cells. It throws std::invalid_argument, so a mistyped
// kind stops before any query is run instead of silently reading the payables' tables.
Natureza naturezaExigida(const QString &tipo)
{
    const Natureza n = natureza(tipo);
    if (n == Natureza::Outra)
        throw std::invalid_argument("instalment grid: the kind must be CREDITO or DEBITO");
    return n;
}

} // namespace

// Clears the grid and lays out its columns for a kind, a layout and a first-column mode. Unlike
// the query functions it accepts any kind; an unknown one gets blank captions where the two kinds
// differ. Any layout word other than DETALHADA gives the normal layout.
void MONTAR_GRID_LANCAMENTOS(Grade &grade, const QString &tipo, const QString &leiaute, const QString &modo)
{
    const Natureza n = natureza(tipo);
    const bool detalhada = leiaute == u"DETALHADA";

    // The texts are erased before the columns are set: aplicar() writes no heading for some
    // columns under Outra, and an old caption would otherwise stay there.
    grade.limpar();
    grade.definirColunas(detalhada ? C::TOTAL_DETALHADA : C::TOTAL_NORMAL);
    grade.definirLinhas(1);
    grade.definirLinhaAtual(0);

    // The title number is shown in nine digits; its column holds them and its heading.
    const DefColuna numero{0, u"FATURA", u"DUPLICATA", 1500, A::CentroCentro};
    // In these modes column 0 carries the mode word, so the title number's heading moves to the
    // TIPO_RAZAO column, taking its width and alignment along, and TIPO RAZÃO is not shown at all.
    if (modo == u"SEL" || modo == u"ITEM") {
        // The mode word heads column 0, which keeps the grid's own width and alignment.
        grade.definirTexto(0, C::FATURA, modo);
        aplicar(grade, {C::TIPO_RAZAO, numero.credito, numero.debito, numero.largura, numero.alinhamento}, n);
    } else {
        aplicar(grade, numero, n);
        aplicar(grade, {C::TIPO_RAZAO, u"TIPO RAZÃO", nullptr, 2000, A::EsquerdaCentro}, n);
    }
    for (const DefColuna &d : kComuns)
        aplicar(grade, d, n);
    if (!detalhada)
        return;
    for (const DefColuna &d : kDetalhadas) {
        // Leaving the loop here relies on kDetalhadas being in column order, with the columns for
        // the two kinds at its end. An entry for all kinds placed after TIPO_CTRL would be lost
        // for Outra. The grid still has those columns, without heading or set width.
        if (d.coluna >= C::TIPO_CTRL && n == Natureza::Outra)
            break;
        aplicar(grade, d, n);
    }
}

db::Consulta consultaGridLancamentos(const QString &tipo, const QString &ordem, qint32 lote, const QString &cms)
{
    return montarConsulta(naturezaExigida(tipo), ordem, lote, cms);
}

db::Consulta selecaoGridLancamentos(const QString &tipo, OrigemPagamento origem, const QString &cms,
                                    Ligacoes ligacoes, const NotaDaBusca &nota)
{
    return montarSelecao(naturezaExigida(tipo), origem, cms, ligacoes, nota);
}

// Returns conditions that each begin with AND, or an empty piece when no filter is set, so the
// result must follow an existing WHERE condition. The alias becomes part of the SQL text and
// cannot be bound as a value, hence the identifier check before it is used. The number, date and
// model are bound.
db::Consulta condicoesNotaDaBusca(const NotaDaBusca &nota, const QString &alias)
{
    const QString a = db::exigirIdentificador(alias);
    db::Consulta q;
    if (nota.numero)
        q.add(QStringLiteral("AND %1.NR_NFFat = ?").arg(a), {*nota.numero});
    // A note date that is no day (typed in part) names no note.
    if (nota.data && nota.data->isValid())
        q.add(QStringLiteral("AND %1.DT_NFFat = ?").arg(a), {nota.data->toString(u"yyyy-MM-dd")});
    else if (nota.data)
        q.add(QStringLiteral("AND 1 = 0"));
    if (nota.modelo)
        q.add(QStringLiteral("AND %1.mDFat = ?").arg(a), {*nota.modelo});
    return q;
}

void ordenarGridLancamentos(db::Consulta &consulta, const QString &tipo, const QString &ordem)
{
    ordenar(consulta, naturezaExigida(tipo), ordem);
}

// The numbers hold blue in the high byte and red in the low one: 0x0000FF is red and 0x00FFFF
// yellow. They must be converted before use as a QRgb, which has red and blue the other way round.
// A status not in the table gives nullopt, meaning it has no colour of its own.
std::optional<int> corStatusDuplicata(qint32 sps)
{
    struct Cor {
        qint32 sps;
        int cor;
    };
    // Open (730) light cyan, with an adjustment pale red, overdue at the collections
    // desk salmon, overdue or protested red, paid awaiting the account settlement
    // dark red; paid or settled green, paid late light green, paid through the desk yellow.
    static constexpr Cor kCores[] = {{730, 0xFFFFC0}, {731, 0xC0C0FF}, {732, 0x8080FF}, {733, 0x0000FF},
                                     {734, 0x0000C0}, {943, 0x00FF00}, {933, 0x00FF00}, {944, 0x80FF80},
                                     {945, 0x00FFFF}};
    for (const Cor &c : kCores)
        if (c.sps == sps)
            return c.cor;
    return std::nullopt;
}

QString expressaoRazaoSocial(const QString &tipo, const QString &cms)
{
    return expressaoRazaoSocialDe(naturezaExigida(tipo), cms);
}

namespace {

// The cells of one instalment row, by the columns of the result it came from.
class CelulasDeLancamento {
public:
    // Looks up each column's position once, so formatting a row needs no search by name. Only the
    // positions are kept, not the result, so linha() must be given rows of this same result or of
    // one with the same columns in the same order. colunas_ is computed from detalhada_, which
    // therefore has to stay declared before it.
    CelulasDeLancamento(Natureza n, const QString &leiaute, const db::Resultado &r)
        : detalhada_(leiaute == u"DETALHADA"), colunas_(detalhada_ ? C::TOTAL_DETALHADA : C::TOTAL_NORMAL)
    {
        const Lado l = lado(n);
        const formato::Indices ix(r);
        auto idx = [&ix](const QString &nome) { return ix(nome); };
        iChave = idx(l.chave), iPar = idx(u"NR_PAR"_s), iTipoRs = idx(u"TIPO_RS"_s), iCrs = idx(u"cRS"_s),
        iRazao = idx(u"RAZAO_SOCIAL"_s), iVcto = idx(u"DT_VCTO"_s), iValor = idx(l.valor),
        iMoeda = idx(u"MOEDA_ORIGINAL"_s), iIndice = idx(u"INDICE"_s), iNf = idx(u"NR_NFFat"_s),
        iDtNf = idx(u"DT_NFFat"_s), iModelo = idx(u"mDFat"_s), iOrdem = idx(l.textoOrdem), iEm = idx(u"DT_EM"_s),
        iTipoOpfi = idx(u"TIPO_OPFI"_s), iForma = idx(u"FORMA_OPFI"_s), iOper = idx(u"OPERACAO_FINANCEIRA"_s),
        iDoc = idx(u"DOCUMENTO"_s), iDtLanc = idx(l.dtLancamento), iOrig = idx(u"vOrig"_s),
        iAjuste = idx(u"vAJUSTAR"_s), iDesc = idx(u"vDESC"_s), iAcre = idx(u"vACRE"_s), iNrLanc = idx(l.nrLancamento),
        iCcsp = idx(u"NOME_CCSP"_s), iCentro = idx(u"CENTRO_CUSTO"_s), iCodigo = idx(l.nomeCodigo),
        iPpgto = idx(u"DT_PPGTO"_s), iEmpresa = idx(u"EMPRESA"_s), iPago = idx(u"DT_PAGO"_s),
        iVPago = idx(u"vPAGO"_s), iMoedaPaga = idx(u"MOEDA_PAGA"_s), iCfmPago = idx(u"CFMPAGO"_s),
        iPagamento = idx(u"PAGAMENTO"_s), iBaixar = idx(u"Baixar"_s), iChkAjuste = idx(u"CHK_AJUSTE"_s),
        iObs = idx(u"OBSERVACAO"_s), iStatus = idx(u"STATUS"_s), iConta = idx(u"CONTA"_s),
        iNrCtrls = idx(u"NR_CTRLS"_s), iNrErm = idx(u"NR_ERM"_s);
    }

    int colunas() const { return colunas_; }

    // Formats one row, with as many cells as the layout has columns, all starting empty; a null
    // field becomes an empty text. Fields are read through campoOuNulo() because some looked-up
    // names, such as NR_CTRLS and NR_ERM, are not in the payables' result.
    QStringList linha(const db::Linha &row) const
    {
        auto f = [&row](int indice) -> const db::Campo & { return formato::campoOuNulo(row, indice); };
        auto t = [&f](int indice) { return f(indice).value_or(QString()); };
        QStringList cel(colunas_);
        cel[C::FATURA] = formato::numeroNoveDigitos(t(iChave));
        cel[C::PARCELA] = t(iPar);
        cel[C::TIPO_RAZAO] = t(iTipoRs);
        if (f(iCrs))
            cel[C::RAZAO_SOCIAL] = t(iRazao);
        cel[C::VENCTO] = formato::data(f(iVcto));
        cel[C::VALOR_MOEDA] = formato::dinheiro(f(iValor));
        cel[C::MOEDA_ORIGINAL] = t(iMoeda);
        cel[C::CFMO] = formato::taxa3(f(iIndice));
        // Repeats the text already formatted for VALOR_MOEDA, so that cell has to be filled first.
        cel[C::VALOR_PADRAO] = cel[C::VALOR_MOEDA];
        // Without a note number both note cells stay empty, even if the link has a date. Model 1
        // puts "NFe .: " before the nine-digit number and model 2 "NFSe .: "; any other model,
        // null included, shows the number alone.
        if (f(iNf)) {
            const QString modelo = t(iModelo);
            const QString numero = formato::numeroNoveDigitos(t(iNf));
            cel[C::NOTA_FISCAL] = modelo == u"2"   ? QStringLiteral("NFSe .: ") + numero
                                  : modelo == u"1" ? QStringLiteral("NFe .: ") + numero
                                                   : numero;
            cel[C::DATA_NFISCAL] = formato::data(f(iDtNf));
        }
        cel[C::ORDEM_DE_COMPRA] = t(iOrdem);
        cel[C::EMISSAO] = formato::data(f(iEm));
        cel[C::TIPO_OPFI] = t(iTipoOpfi);
        cel[C::FORMA_OPFI] = t(iForma);
        cel[C::OPERACAO_FINANCEIRA] = t(iOper);
        cel[C::DOCUMENTO] = t(iDoc);
        cel[C::DT_LCTO] = formato::data(f(iDtLanc));
        cel[C::VL_ORIGINAL] = formato::dinheiro(f(iOrig));
        cel[C::VL_AJUSTE] = formato::dinheiro(f(iAjuste));
        cel[C::VALOR_DESC] = formato::dinheiro(f(iDesc));
        cel[C::VALOR_ACRE] = formato::dinheiro(f(iAcre));
        cel[C::NR_LANCAMENTO] = t(iNrLanc);
        cel[C::CCSP] = t(iCcsp);
        cel[C::CENTRO_DE_CUSTO] = t(iCentro);
        cel[C::TIPO_DE_RECEITA] = t(iCodigo);
        cel[C::DATA_PPGTO] = formato::data(f(iPpgto));
        cel[C::SACADO] = t(iEmpresa);
        // The workstations show a plain date the Brazilian way.
        cel[C::DATA_PGTO] = formato::data(f(iPago));
        cel[C::VALOR_PAGO] = formato::dinheiro(f(iVPago));
        cel[C::MOEDA_PAGO] = t(iMoedaPaga);
        cel[C::CFM_PAGTO] = formato::taxa3(f(iCfmPago));
        cel[C::PAGAMENTO] = t(iPagamento);
        cel[C::NBAIXA] = t(iBaixar);
        cel[C::NAJUSTE] = t(iChkAjuste);
        cel[C::OBSERVACAO] = t(iObs);
        cel[C::STATUS] = t(iStatus);
        // These columns lie beyond the end of the normal layout's list, so writing them without
        // this test would index past it.
        if (detalhada_) {
            cel[C::CONTA] = t(iConta);
            cel[C::NR_CTRL_SE] = t(iNrCtrls);
            cel[C::NR_ERM_RMERC] = t(iNrErm);
        }
        return cel;
    }

private:
    bool detalhada_;
    int colunas_;
    int iChave, iPar, iTipoRs, iCrs, iRazao, iVcto, iValor, iMoeda, iIndice, iNf, iDtNf, iModelo, iOrdem, iEm,
        iTipoOpfi, iForma, iOper, iDoc, iDtLanc, iOrig, iAjuste, iDesc, iAcre, iNrLanc, iCcsp, iCentro, iCodigo,
        iPpgto, iEmpresa, iPago, iVPago, iMoedaPaga, iCfmPago, iPagamento, iBaixar, iChkAjuste, iObs, iStatus,
        iConta, iNrCtrls, iNrErm;
};

} // namespace

// Takes over the result and returns rows that are formatted only when asked for. The kind is
// checked before the row count, so a wrong kind throws even when there is nothing to show. A limit
// of zero or less gives an empty set.
db::LinhasSobDemanda linhasGridLancamentosSobDemanda(const QString &tipo, const QString &leiaute, db::Resultado r,
                                                     int limite)
{
    const Natureza n = naturezaExigida(tipo);
    const int mostradas = std::min(r.linhas(), limite);
    if (mostradas <= 0)
        return {};
    // The result is moved into shared ownership first, and the formatter is built from that shared
    // copy, since r is no longer usable after the move. The lambda holds both pointers, so the
    // data lives as long as the grid or anyone else keeps the rows.
    auto resultado = std::make_shared<const db::Resultado>(std::move(r));
    auto celulas = std::make_shared<const CelulasDeLancamento>(n, leiaute, *resultado);
    const int colunas = celulas->colunas();
    return db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
        mostradas, colunas, [resultado, celulas](int i) { return celulas->linha((*resultado)[i]); }));
}

// The eager counterpart: every row up to the limit is formatted now, and r is only read, so the
// caller keeps it and the returned texts do not depend on it.
std::vector<QStringList> linhasGridLancamentos(const QString &tipo, const QString &leiaute, const db::Resultado &r,
                                               int limite)
{
    const Natureza n = naturezaExigida(tipo);
    if (r.vazio())
        return {};
    const CelulasDeLancamento celulas(n, leiaute, r);
    const int mostradas = std::min(r.linhas(), limite);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(mostradas));
    for (int i = 0; i < mostradas; ++i)
        linhas.push_back(celulas.linha(r[i]));
    return linhas;
}

// Loads one batch's instalments into a grid already laid out, and returns the number of rows
// shown. Rows are added after any already there. The query is built before the connection is
// opened, so an invalid kind throws without touching the database.
int CARREGAR_GRID_LANCAMENTOS(Grade &grade, const QString &tipo, const QString &leiaute, qint32 lote,
                              const QString &ordem, const QString &cms)
{
    const db::Consulta consulta = consultaGridLancamentos(tipo, ordem, lote, cms);
    db::Resultado r;
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = c.consultar(consulta);
    }
    // Counted before the result is moved away in the call below. The query asks for one row more
    // than the limit, so a total above it means that something was left out; that extra row is
    // neither shown nor counted in the return value.
    const int total = r.linhas();
    const int mostradas = std::min(total, LIMITE_GRID_LANCAMENTOS);
    grade.adicionarLinhas(linhasGridLancamentosSobDemanda(tipo, leiaute, std::move(r), mostradas));
    // The message names the usual 2000 items, not this list's larger cap.
    if (total > LIMITE_GRID_LANCAMENTOS)
        Grade::avisarLimite(Grade::LIMITE_PADRAO, &grade);
    return mostradas;
}

} // namespace arv::ui
