/*
 * Reads the bills of a settlement batch into rows that hold both grid cells and typed values. Each
 * list has a function that builds its SQL and one that runs it through ler, which applies the
 * limit and adds up the totals. For every row ler calls back a mapper, which takes the shared part
 * from linhaDe and then fills the cells of its own list. boletosDaGrade goes the other way and
 * rebuilds the typed bills from the text of a grid.
 */
#include "finance/postings/posting/lote_boleto.h"

#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/ledger/valores.h"

#include <QDate>

#include <functional>

namespace arv::lancamentos::lote {

namespace {

using C = ui::ColunaParcela;
namespace v = valores;
namespace f = ui::formato;

const QString kArventis = QStringLiteral("ARVENTIS");

// The party's name from the register of its type: one look-up per bill, so a
// register with two rows of one code never lists the bill twice.
QString razaoSocial()
{
    // The numbers are the party types the expression covers. It refers to the alias A, so it can
    // only be used in a query that joins fin_despesa under that name, as kJuncoesComuns does.
    return db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"),
                                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 26, 100})
        + QStringLiteral(" AS RAZAO_SOCIAL");
}

// Columns both lists read, and the joins that give one row per bill.
const QString kColunasComuns = QStringLiteral(
    "A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DUPLICATA, A1.DT_VCTO, A1.vDUPLICATA, A1.DT_PPGTO, "
    "A1.OBSERVACAO, A1.vOrig, A1.vAJUSTE, A1.vDesc, A1.vAcre, A1.OPFI, A1.SPS, "
    "A.IDtRS, A.cRS, A.DT_DESPESA, A.DOCUMENTO, A.DT_EM, "
    "M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, "
    "P.Baixar, P.vPAGO, P.cMOPAGO, P.CFMPAGO, P.DT_PAGO, P.CONTA, P.CHK_AJUSTE, "
    "P1.OPERACAO_FINANCEIRA AS PAGAMENTO, P2.MOEDA_ORIGINAL AS MOEDA_PAGA, Z.STATUS, TR.TIPO_RS, ");

// LEFT JOINs keep a bill whose currency, operation or staged payment is missing. The order
// matters: B2 depends on B1, and P1 and P2 depend on P. One row per bill holds only while each
// joined table has at most one row per key; a second staged payment for a bill would list it twice
// and count its value twice.
const QString kJuncoesComuns = QStringLiteral(
    "FROM fin_despesa_duplicata A1 "
    "LEFT JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
    "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO "
    "LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
    "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
    "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
    "LEFT JOIN zxtemp_despesa_duplicata_baixa P ON P.NR_DUPLICATA = A1.NR_DUPLICATA "
    "LEFT JOIN finztr_opfi P1 ON P1.OPFI = P.Opfi "
    "LEFT JOIN fin_moeda P2 ON P2.cMO = P.cMOPAGO "
    "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS "
    "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS");

// A money cell; a missing value shows as given.
QString dinheiro(const db::Campo &c, const QString &seNulo = QString())
{
    // By default a missing value leaves the cell blank; boletosDoLote asks for 0,00 in two of its
    // columns.
    return c ? f::dinheiro(c) : seNulo;
}

// The values behind a row, read once for both lists.
LinhaLote linhaDe(const db::Linha &l, int colunas)
{
    LinhaLote r;
    // Every cell exists from the start, so the mappers can assign by index and those left unfilled
    // stay blank. colunas must exceed the highest column written, since indexing past the end of
    // the list is not allowed.
    r.celulas = QStringList(colunas);
    r.boleto.NR_DUPLICATA = static_cast<qint32>(l.inteiro(u"NR_DUPLICATA"));
    r.boleto.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
    r.boleto.pagamento = v::dataDoBanco(l.campo(u"DT_PAGO"));
    // Stays empty when no amount is staged, while boleto.valorPago below becomes zero; ler relies
    // on the difference.
    r.pago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
    r.boleto.valorPago = r.pago.value_or(texto::Dinheiro());
    r.boleto.comAjuste = l.texto(u"CHK_AJUSTE") == u"S";
    r.valor = v::dinheiroDoBanco(l.campo(u"vDUPLICATA")).value_or(texto::Dinheiro());
    r.OPFI = v::codigoDoBanco(l.campo(u"OPFI"));

    QStringList &c = r.celulas;
    c[C::FATURA] = f::numeroNoveDigitos(l.texto(u"NR_DUPLICATA"));
    c[C::PARCELA] = l.texto(u"NR_PAR");
    c[C::VENCTO] = f::data(l.campo(u"DT_VCTO"));
    c[C::VALOR_MOEDA] = dinheiro(l.campo(u"vDUPLICATA"));
    c[C::MOEDA_ORIGINAL] = l.texto(u"MOEDA_ORIGINAL");
    c[C::CFMO] = f::taxa3(l.campo(u"INDICE"));
    // The same text as the currency value: INDICE is shown in its own column but not applied here.
    c[C::VALOR_PADRAO] = c[C::VALOR_MOEDA];
    c[C::TIPO_OPFI] = l.texto(u"TIPO_OPFI");
    c[C::FORMA_OPFI] = l.texto(u"FORMA_OPFI");
    c[C::OPERACAO_FINANCEIRA] = l.texto(u"OPERACAO_FINANCEIRA");
    c[C::DOCUMENTO] = l.texto(u"DOCUMENTO");
    c[C::DT_LCTO] = f::data(l.campo(u"DT_DESPESA"));
    c[C::VL_ORIGINAL] = dinheiro(l.campo(u"vOrig"));
    c[C::NR_LANCAMENTO] = l.texto(u"NR_DESPESA");
    c[C::DATA_PPGTO] = f::data(l.campo(u"DT_PPGTO"));
    c[C::DATA_PGTO] = f::data(l.campo(u"DT_PAGO"));
    c[C::VALOR_PAGO] = dinheiro(l.campo(u"vPAGO"));
    c[C::CFM_PAGTO] = f::taxa3(l.campo(u"CFMPAGO"));
    c[C::NBAIXA] = l.texto(u"Baixar");
    c[C::OBSERVACAO] = l.texto(u"OBSERVACAO");
    c[C::STATUS] = l.texto(u"STATUS");
    return r;
}

// The invoice-note cell: the model's prefix, the number in nine digits, " -" and the date.
QString notaFiscal(const db::Linha &l)
{
    // Without a number there is no note, so no prefix or dash is left standing alone in the cell.
    if (l.nulo(u"NR_NFFat"))
        return QString();
    const QString modelo = l.texto(u"mDFat");
    // Models other than 1 and 2 get no prefix, and the cell then begins with the number.
    const QString prefixo = modelo == u"2" ? QStringLiteral("NFSe .: ")
        : modelo == u"1"                   ? QStringLiteral("NFe .: ")
                                           : QString();
    return prefixo + f::numeroNoveDigitos(l.texto(u"NR_NFFat")) + QStringLiteral(" -") + f::data(l.campo(u"DT_NFFat"));
}

// The query must ask for one row more than limite, or excedeu could not be set. The totals cover
// the rows listed, not the whole batch when it is cut.
ListaLote ler(const db::Consulta &q, int limite, const std::function<LinhaLote(const db::Linha &)> &linha)
{
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    ListaLote lista;
    for (const db::Linha &l : r) {
        // With a limit of 2000, a 2001st row sets excedeu and is neither listed nor added; with
        // exactly 2000 rows the loop ends by itself and excedeu stays false.
        if (static_cast<int>(lista.linhas.size()) == limite) {
            lista.excedeu = true;
            break;
        }
        LinhaLote ln = linha(l);
        lista.total += ln.valor;
        if (ln.pago)
            lista.pago += *ln.pago;
        // Moved only after its amounts have been added, as ln must not be read afterwards.
        lista.linhas.push_back(std::move(ln));
    }
    return lista;
}

} // namespace

// Copies in list order, as boletos() does, so the same index in both results is the same bill.
std::vector<QStringList> ListaLote::celulas() const
{
    std::vector<QStringList> r;
    r.reserve(linhas.size());
    for (const LinhaLote &l : linhas)
        r.push_back(l.celulas);
    return r;
}

std::vector<BoletoLote> ListaLote::boletos() const
{
    std::vector<BoletoLote> r;
    r.reserve(linhas.size());
    for (const LinhaLote &l : linhas)
        r.push_back(l.boleto);
    return r;
}

db::Consulta consultaBoletosDoLote(qint32 nLOG, int limite)
{
    // kColunasComuns ends in a comma, so another column has to follow it.
    db::Consulta q(QStringLiteral("SELECT ") + kColunasComuns + razaoSocial());
    q.add(kJuncoesComuns);
    // A bill whose posting is missing has NULL in SIT_REG after the join and fails this test too.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A1.nLOG = ? AND A1.OPFI = 3"), {nLOG});
    // One row past the limit tells whether the list stopped short.
    q.add(QStringLiteral("ORDER BY A1.NR_DUPLICATA LIMIT ") + QString::number(limite + 1));
    return q;
}

// The same limite goes to the query and to ler; the check for a cut list depends on the two
// agreeing.
ListaLote boletosDoLote(qint32 nLOG, int limite)
{
    return ler(consultaBoletosDoLote(nLOG, limite), limite, [](const db::Linha &l) {
        LinhaLote r = linhaDe(l, C::TOTAL_NORMAL);
        QStringList &c = r.celulas;
        // The party only when both its type and its code are known.
        if (!l.nulo(u"TIPO_RS") && !l.nulo(u"cRS"))
            c[C::RAZAO_SOCIAL] = l.texto(u"RAZAO_SOCIAL");
        // A missing vDesc or vAcre reads 0,00 in this list, where duplicatasDoLote leaves the cell
        // blank.
        c[C::VALOR_DESC] = dinheiro(l.campo(u"vDesc"), QStringLiteral("0,00"));
        c[C::VALOR_ACRE] = dinheiro(l.campo(u"vAcre"), QStringLiteral("0,00"));
        c[C::NAJUSTE] = l.texto(u"CHK_AJUSTE");
        return r;
    });
}

db::Consulta consultaDuplicatasDoLote(qint32 nLOG, const QString &ordem, int limite)
{
    // The posting's first invoice note and first purchase order: one row per bill.
    const QString nota = QStringLiteral(
        "(SELECT N.%1 FROM fin_despesa_nffatura N WHERE N.NR_DESPESA = A.NR_DESPESA "
        "ORDER BY N.NR_NFFat IS NULL, N.NR_NFFat, N.DT_NFFat LIMIT 1) AS %1");
    // nota holds %1 twice and arg fills both, naming the column read and its alias. All three
    // subqueries sort the notes alike, with missing numbers last, which keeps number, date and
    // model together.
    db::Consulta q(QStringLiteral("SELECT ") + kColunasComuns + razaoSocial() + QStringLiteral(", ")
                   + nota.arg(QStringLiteral("NR_NFFat")) + QStringLiteral(", ") + nota.arg(QStringLiteral("DT_NFFat"))
                   + QStringLiteral(", ") + nota.arg(QStringLiteral("mDFat"))
                   + QStringLiteral(", (SELECT O.OCF FROM fin_despesa_ocf L LEFT JOIN fin_ocf O ON O.NR_OCF = L.NR_OCF "
                                    "WHERE L.NR_DESPESA = A.NR_DESPESA ORDER BY L.NR_OCF IS NULL, L.NR_OCF LIMIT 1) "
                                    "AS OCF, AE.NOME_CCSP, D.NOME_DESPCOD, C.CENTRO_CUSTO, "
                                    "A1.NR_CHQ, A1.NR_AF, A1.NR_ORPAG, A1.NR_ACORDO"));
    q.add(kJuncoesComuns);
    // Each join hangs on the one before: CCSP leads to TPD, and TPD to CCC.
    q.add(QStringLiteral("LEFT JOIN adm_estatistica AE ON AE.CCSP = A.CCSP "
                         "LEFT JOIN finztr_despesa_despcod D ON D.TPD = AE.TPD "
                         "LEFT JOIN adm_estatistica_centrocusto C ON C.CCC = D.CCC"));
    // A missing posting reads NULL and is left out with the deleted ones.
    q.add(QStringLiteral("WHERE A.SIT_REG <> 'X' AND A1.nLOG = ?"), {nLOG});
    // Each order ends with the bill number, so bills that tie keep a fixed sequence and the LIMIT
    // cuts at a definite place. An unknown or empty choice sorts by bill number alone.
    if (ordem == u"Razão Social")
        q.add(QStringLiteral("ORDER BY A.CRS, A1.NR_DUPLICATA"));
    else if (ordem == u"Data de Emissão")
        q.add(QStringLiteral("ORDER BY A1.DT_EM, A1.NR_DUPLICATA"));
    else if (ordem == u"Data de Vencto")
        q.add(QStringLiteral("ORDER BY A1.DT_VCTO, A1.NR_DUPLICATA"));
    else
        q.add(QStringLiteral("ORDER BY A1.NR_DUPLICATA"));
    q.add(QStringLiteral("LIMIT ") + QString::number(limite + 1));
    return q;
}

ListaLote duplicatasDoLote(qint32 nLOG, bool detalhada, const QString &ordem, int limite)
{
    // The row is sized here for the layout, and the same flag guards the detailed cells below; the
    // two must change together.
    const int colunas = detalhada ? C::TOTAL_DETALHADA : C::TOTAL_NORMAL;
    return ler(consultaDuplicatasDoLote(nLOG, ordem, limite), limite, [colunas, detalhada](const db::Linha &l) {
        LinhaLote r = linhaDe(l, colunas);
        QStringList &c = r.celulas;
        c[C::TIPO_RAZAO] = l.texto(u"TIPO_RS");
        // The code alone is enough here, whereas boletosDoLote also wants the type.
        if (!l.nulo(u"cRS"))
            c[C::RAZAO_SOCIAL] = l.texto(u"RAZAO_SOCIAL");
        c[C::NOTA_FISCAL] = notaFiscal(l);
        c[C::ORDEM_DE_COMPRA] = l.texto(u"OCF");
        c[C::EMISSAO] = f::data(l.campo(u"DT_EM"));
        c[C::VL_AJUSTE] = dinheiro(l.campo(u"vAJUSTE"));
        c[C::VALOR_DESC] = dinheiro(l.campo(u"vDesc"));
        c[C::VALOR_ACRE] = dinheiro(l.campo(u"vAcre"));
        c[C::CCSP] = l.texto(u"NOME_CCSP");
        c[C::CENTRO_DE_CUSTO] = l.texto(u"CENTRO_CUSTO");
        c[C::TIPO_DE_RECEITA] = l.texto(u"NOME_DESPCOD");
        c[C::MOEDA_PAGO] = l.texto(u"MOEDA_PAGA");
        c[C::PAGAMENTO] = l.texto(u"PAGAMENTO");
        // The detailed columns the bill itself holds; the others have no column to come from.
        if (detalhada) {
            c[C::NR_CHEQUE] = l.texto(u"NR_CHQ");
            c[C::DUPLICATA] = l.texto(u"DUPLICATA");
            c[C::NR_AF] = l.texto(u"NR_AF");
            c[C::CONTA] = l.texto(u"CONTA");
            c[C::CRPC_ORPAG] = l.texto(u"NR_ORPAG");
            c[C::ACORDO] = l.texto(u"NR_ACORDO");
        }
        return r;
    });
}

// Row 0 is skipped as the heading. Every other row gives one entry, even if its number cannot be
// read and becomes 0, so entry 0 is grid row 1, entry 1 is row 2, and so on.
std::vector<BoletoLote> boletosDaGrade(const ui::Grade &g)
{
    // Tries the Brazilian form first, then the database form; text that is neither gives a null
    // QDate, which callers have to expect.
    auto data = [](const QString &t) {
        if (const auto d = texto::lerDataBrasil(t))
            return *d;
        return texto::lerDataBanco(t).value_or(QDate());
    };
    std::vector<BoletoLote> r;
    for (int linha = 1; linha < g.linhas(); ++linha) {
        BoletoLote b;
        b.NR_DUPLICATA = static_cast<qint32>(db::chaveNumerica(g.texto(linha, C::FATURA)).value_or(0));
        b.vencimento = data(g.texto(linha, C::VENCTO));
        b.pagamento = data(g.texto(linha, C::DATA_PGTO));
        const QString pago = g.texto(linha, C::VALOR_PAGO);
        // A blank cell and one that cannot be read both give zero.
        b.valorPago = pago.trimmed().isEmpty()
            ? texto::Dinheiro()
            : texto::Dinheiro::doBrasil(pago, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
        b.comAjuste = g.texto(linha, C::NAJUSTE) == u"S";
        r.push_back(b);
    }
    return r;
}

} // namespace arv::lancamentos::lote
