/*
 * Builds and runs the searches for receivable invoices and payable bills, writes a new status to
 * one title, and lays stored rows out in an older column order. A filter becomes one parameterised
 * query: select list, joins, conditions, order, limit. The shared runner then executes it on a
 * short-lived connection, sums the amounts and hands back rows that are formatted on demand. The
 * status change runs apart from this, in its own transaction. The older layout starts from a
 * result already read and goes back to the database once, for what the bank entries say was paid.
 */
#include "finance/postings/collections/dcc_dados.h"

#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/listas.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/ui/formato_grade.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/postings/panels/detalhe_por_lado.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace arv::lancamentos::dcc {

namespace {

using namespace Qt::Literals::StringLiterals;
namespace fmt = ui::formato;

// An invalid date comes out as an empty string, which is why condicaoDia tests the date before it
// calls this.
QString dia(QDate d)
{
    return d.toString(u"yyyy-MM-dd");
}

// A day box's condition; a date that is no day (typed in part) finds nothing.
void condicaoDia(db::Consulta &q, const QString &coluna, QDate d)
{
    if (d.isValid())
        q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" = ?"), {dia(d)});
    else
        q.add(QStringLiteral("AND 1 = 0"));
}

// The party's name from the register of the posting's party type; a type outside
// the list gives no name.
QString expressaoNome(const std::vector<qint32> &tipos)
{
    // The fragment carries no trailing comma, so it has to stand last in a select list, right
    // before FROM.
    return db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"), tipos)
        + QStringLiteral(" AS RAZAO_SOCIAL");
}

// An empty coluna stands for a date choice that has no column in the search at hand: nothing is
// added and the date does not narrow the list.
void filtroData(db::Consulta &q, const duplifat::FiltroData &d, const QString &coluna, QDate hoje)
{
    if (coluna.isEmpty())
        return;
    // Refused inputs throw, so a search never runs without the date condition that was asked for.
    // The exception passes through consultaFaturas and consultaDuplicatas to whoever called them.
    if (db::MONTAR_FILTRO_DATA(q, coluna, d.entradas, hoje) == texto::FiltroData::Recusado)
        throw std::invalid_argument("collections desk: the date filter's inputs make no date");
}

// ordem is compared with the labels as written here, accents included, while numero is the
// caller's own label for ordering by chave. An unknown label adds no ORDER BY, and the server then
// decides which rows fall inside the limit. "Razão Social" sorts by the code A.cRS, not by the
// name shown. The query must use the aliases A and A1.
void ordenar(db::Consulta &q, const QString &ordem, const QString &numero, const QString &chave)
{
    QString por;
    if (ordem == numero)
        por = QStringLiteral("A1.") + chave;
    else if (ordem == u"Razão Social")
        por = QStringLiteral("A.cRS");
    else if (ordem == u"Data de Emissão")
        por = QStringLiteral("A1.DT_EM");
    else if (ordem == u"Data de Vencto")
        por = QStringLiteral("A1.DT_VCTO");
    // The title number after the chosen key keeps equal keys in one order.
    if (!por.isEmpty())
        q.add(QStringLiteral("ORDER BY ") + por + QStringLiteral(", A1.") + chave);
}

// Has to be the last piece added, since no condition or order can follow LIMIT. The one extra row
// is what lets listar tell that more titles matched.
void limitar(db::Consulta &q)
{
    q.add(QStringLiteral("LIMIT ") + QString::number(LIMITE_DCC + 1));
}

// pagar must agree with the query: it decides whether amounts and cells are read under the payable
// or the receivable field names.
Lista listar(const db::Consulta &consulta, bool pagar, bool detalhada)
{
    db::Resultado r;
    {
        // The connection lives only for this block; everything below works from the rows held in
        // r.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = c.consultar(consulta);
    }
    const Lado lado = pagar ? Lado::Pagar : Lado::Receber;
    const int colunas = static_cast<int>(duplifat::colunasDoLado(lado, detalhada).size());
    Lista lista;
    // When exactly LIMITE_DCC titles match, haMais stays false. With one more it turns true, and
    // the cut on the next line keeps that extra row out of both the list and the total.
    lista.haMais = r.linhas() > LIMITE_DCC;
    const int n = std::min(r.linhas(), LIMITE_DCC);
    using C = duplifat::CamposReceber;
    // Made while r still holds its rows, because r is moved away further down, and shared because
    // the row function outlives this call. The payable side never uses it and so gets an empty
    // result.
    auto campos = std::make_shared<const C>(pagar ? db::Resultado() : r);
    for (int i = 0; i < n; ++i) {
        const db::Linha &l = r[i];
        // An amount that is missing or cannot be read counts as zero. The total covers the listed
        // rows only, not the titles beyond the limit.
        lista.total += texto::Dinheiro::doBanco(pagar ? l.texto(u"vDUPLICATA")
                                                      : (*campos)(l, C::vFATURA).value_or(QString()))
                           .value_or(texto::Dinheiro());
    }
    if (n == 0)
        return lista;
    // The cells of a row are formatted when the grid first reads them.
    auto lidas = std::make_shared<const db::Resultado>(std::move(r));
    // The function captures both shared pointers by value, so the result and its field lookup live
    // as long as the grid keeps the rows.
    lista.linhas = db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
        n, colunas, [lidas, campos, pagar, colunas](int i) {
            const db::Linha &l = (*lidas)[i];
            if (pagar)
                return duplifat::linhaPagar(l, false, colunas);
            QStringList linha = duplifat::linhaReceber(l, *campos, colunas);
            // Replaces what linhaReceber put in this cell, so the row needs at least 24 cells in
            // the short layout as well as the detailed one.
            linha[23] = (*campos)(l, C::TIPO_CTRLS).value_or(QString()); // the control type as stored
            return linha;
        }));
    return lista;
}

} // namespace

// ---- Receivable invoices -----------------------------------------------------------------

db::Consulta consultaFaturas(const FiltroFatura &f)
{
    // The statistics tables are joined only when one of these three filters needs them; no
    // selected column reads them.
    const bool estatistica = f.ccc || f.ccr || f.car;
    db::Consulta q(
        QStringLiteral("SELECT A1.NR_FATURA, A1.NR_RECEITA, A1.NR_PAR, A1.DT_VCTO, A1.vFATURA, A1.SPS, A1.OBSERVACAO, "
                       "A1.DT_PPGTO, A1.DT_EM, A.cRS, A.CCSP, TR.TIPO_RS, M.MOEDA_ORIGINAL, M.INDICE, "
                       "B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, Z.STATUS, AF1.mDFat, "
                       "AF1.NR_NFFAT AS NR_NFFat, AF1.DT_NFFAT AS DT_NFFat, AF1.NR_CTRLS, AF1.NR_ERM, AOCC.OCC, "
                       "S2.TIPO_CTRLS, S3.PRC_ERM, S3.DT_FIN, "
                       // The invoice's one live forecast; read per listed row, so no join buffer breaks the due-date order.
                       "(SELECT IR.IR_CLIENTE FROM fin_receita_fatura_prevpag IR WHERE IR.NR_FATURA = A1.NR_FATURA "
                       "AND IR.SIT_REG = 'E' LIMIT 1) AS IR_CLIENTE, ")
        + expressaoNome({1, 2, 3, 7, 8, 9, 10, 11}));
    // Every join meets one row at most (keys), so each invoice is listed and summed once.
    q.add(QStringLiteral("FROM fin_receita_fatura A1 JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA "
                         "LEFT JOIN fatlog_faturamento AF1 ON AF1.nFat = A.nFAT "
                         "LEFT JOIN fin_occ AOCC ON AOCC.NR_OCC = AF1.NR_OCC "
                         "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
                         "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
                         "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
                         "LEFT JOIN derec_ctrls_idtipo S2 ON S2.IDtCTRLS = AF1.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_protocolo S3 ON S3.NR_ERM = AF1.NR_ERM "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"));
    // The chain runs from the revenue's CCSP to AE, from there to D, and from D to both C and G,
    // so D has to be joined before those two. A condition on C, D or G also drops the invoices
    // whose revenue has no matching statistics row.
    if (estatistica)
        q.add(QStringLiteral("LEFT JOIN adm_estatistica AE ON AE.CCSP = A.CCSP "
                             "LEFT JOIN adm_estatistica_receita_reccod D ON D.cCR = AE.cCR "
                             "LEFT JOIN adm_estatistica_centrocusto C ON C.CCC = D.CCC "
                             "LEFT JOIN adm_estatistica_receita_arrecadacao G ON G.CAR = D.CAR"));
    // Every optional condition below starts with AND and relies on this WHERE being in place.
    // Values are bound by position, so each one is added together with its own question mark.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E'"));

    // Ticking both widens the list, so the two tests share one bracket joined by OR; as separate
    // AND conditions they would have to hold together. With neither ticked no status is tested
    // here. A null SPS meets none of the three conditions.
    if (f.pendentes && f.ajustadas)
        q.add(QStringLiteral("AND (A1.SPS <= ? OR A1.SPS = 933)"), {ULTIMO_STATUS_ABERTO});
    else if (f.pendentes)
        q.add(QStringLiteral("AND A1.SPS <= ?"), {ULTIMO_STATUS_ABERTO});
    else if (f.ajustadas)
        q.add(QStringLiteral("AND A1.SPS = 933"));

    // A chosen window wins over the typed date filter, which is looked at only under Janela::Tudo.
    // Date choices other than issue and due date give an empty column name, which filtroData takes
    // as no condition.
    if (f.janela != paineis::Janela::Tudo)
        paineis::condicaoJanela(q, f.janela, QStringLiteral("A1"), f.hoje);
    else if (f.data)
        filtroData(q, *f.data,
                   f.data->coluna == duplifat::ColunaData::Emissao      ? QStringLiteral("A1.DT_EM")
                       : f.data->coluna == duplifat::ColunaData::Vencimento ? QStringLiteral("A1.DT_VCTO")
                                                                            : QString(),
                   f.hoje);

    paineis::condicaoParte(q, f.parte);
    if (f.nrReceita)
        q.add(QStringLiteral("AND A1.NR_RECEITA = ?"), {static_cast<qint64>(*f.nrReceita)});
    if (f.nrFatura)
        q.add(QStringLiteral("AND A1.NR_FATURA = ?"), {static_cast<qint64>(*f.nrFatura)});
    // The flag wins over any amount in f.valor and makes the search find nothing, while the query
    // keeps its usual columns.
    if (f.valorSemTitulo)
        q.add(QStringLiteral("AND 1 = 0"));
    else if (f.valor)
        q.add(QStringLiteral("AND A1.vFATURA = ?"), {f.valor->paraBanco()});
    if (f.emissao)
        condicaoDia(q, QStringLiteral("A1.DT_EM"), *f.emissao);
    if (f.vencimento)
        condicaoDia(q, QStringLiteral("A1.DT_VCTO"), *f.vencimento);
    if (f.nrNota) {
        // The model narrows the search only together with a note number; modeloDigitado further
        // down works without one. Either test drops the invoices that have no AF1 row.
        q.add(QStringLiteral("AND AF1.NR_NFFAT = ?"), {*f.nrNota});
        if (f.modeloNota)
            q.add(QStringLiteral("AND AF1.mDFat = ?"), {*f.modeloNota});
    }
    if (f.dataNota)
        condicaoDia(q, QStringLiteral("AF1.DT_NFFAT"), *f.dataNota);

    // The invoice's own note rows carry the fiscal document; the revenue's order links the purchase order.
    if (f.nrDF)
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_receita_nffatura K WHERE K.NR_RECEITA = A1.NR_RECEITA "
                             "AND K.NR_DF = ?)"),
              {static_cast<qint64>(*f.nrDF)});
    // EXISTS instead of a join keeps an invoice on one row however many notes its revenue has.
    // Number and date are separate subqueries, so two different note rows of the same revenue can
    // satisfy them.
    if (f.dtDF)
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_receita_nffatura K WHERE K.NR_RECEITA = A1.NR_RECEITA "
                             "AND K.DT_DF = ?)"),
              {dia(*f.dtDF)});
    if (f.idtCtrls)
        q.add(QStringLiteral("AND AF1.IDtCTRLS = ?"), {*f.idtCtrls});
    if (f.nrCtrls)
        q.add(QStringLiteral("AND AF1.NR_CTRLS = ?"), {static_cast<qint64>(*f.nrCtrls)});
    if (f.nrErm)
        q.add(QStringLiteral("AND AF1.NR_ERM = ?"), {static_cast<qint64>(*f.nrErm)});
    // This goes through the revenue's own order links, whereas the OCC column in the list comes
    // from the billing row AF1.
    if (f.nrOcc)
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_receita_occ FRF WHERE FRF.NR_RECEITA = A1.NR_RECEITA "
                             "AND FRF.NR_OCC = ?)"),
              {static_cast<qint64>(*f.nrOcc)});
    if (f.ccc)
        q.add(QStringLiteral("AND C.CCC = ?"), {*f.ccc});
    if (f.ccr)
        q.add(QStringLiteral("AND D.cCR = ?"), {*f.ccr});
    if (f.car)
        q.add(QStringLiteral("AND G.CAR = ?"), {*f.car});
    // One option applies at a time. Ctrl and OrdemCompra always add their text condition, even for
    // an empty text, while OperacaoFinanceira adds nothing until an operation is chosen.
    switch (f.opcao) {
    case OpcaoPesquisa::Ctrl:
        // The revenue's own control columns.
        q.add(QStringLiteral("AND A.CTRLE = ?"), {f.ctrl});
        if (f.nrCtrl)
            q.add(QStringLiteral("AND A.NR_CTRLE = ?"), {static_cast<qint64>(*f.nrCtrl)});
        break;
    case OpcaoPesquisa::OperacaoFinanceira:
        // The test is on the revenue's operation, while the operation name in the list is joined
        // through the invoice's own A1.OPFI.
        if (f.opfi)
            q.add(QStringLiteral("AND A.OPFI = ?"), {*f.opfi});
        break;
    case OpcaoPesquisa::OrdemCompra:
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_receita_occ F1 JOIN fin_occ O ON O.NR_OCC = F1.NR_OCC "
                             "WHERE F1.NR_RECEITA = A1.NR_RECEITA AND O.OCC = ?)"),
              {f.ordemCompra});
        break;
    case OpcaoPesquisa::Nenhuma: break;
    }
    // Added on top of the pending and adjusted choice, so a status outside that choice gives an
    // empty list.
    if (f.sps)
        q.add(QStringLiteral("AND A1.SPS = ?"), {*f.sps});
    if (f.modeloDigitado)
        q.add(QStringLiteral("AND AF1.mDFat = ?"), {*f.modeloDigitado});

    ordenar(q, f.ordem, u"Nr Fatura"_s, u"NR_FATURA"_s);
    limitar(q);
    return q;
}

Lista listarFaturas(const FiltroFatura &f, bool detalhada)
{
    return listar(consultaFaturas(f), false, detalhada);
}

// ---- Payable bills -------------------------------------------------------------------------

qint32 statusMaximoDuplicata(std::optional<qint32> passo)
{
    // An absent passo never equals the constant and so gets 750. consultaDuplicatas uses the
    // number as an inclusive upper bound: a bill at status 740 is listed without a passo but left
    // out at PASSO_PROTESTO_DESPESA.
    return passo == PASSO_PROTESTO_DESPESA ? 731 : 750;
}

db::Consulta consultaDuplicatas(const FiltroDuplicata &f)
{
    // The posting's first note and first purchase order (linked by the posting's
    // own number), so a posting's second link never repeats a bill.
    const QString nota = QStringLiteral(
        "(SELECT N.%1 FROM fin_despesa_nffatura N WHERE N.NR_DESPESA = A1.NR_DESPESA "
        "ORDER BY N.NR_NFFat IS NULL, N.NR_NFFat, N.DT_NFFat LIMIT 1) AS %1");
    // One arg call fills both places of %1 in nota, so the column and its alias always match. Both
    // subqueries use the same order, with numbered notes first, so the number and the date shown
    // belong together.
    db::Consulta q(
        QStringLiteral("SELECT A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DT_VCTO, A1.vDUPLICATA, A1.SPS, A.cRS, "
                       "A.DOCUMENTO, TR.TIPO_RS, M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, "
                       "B2.TIPO_OPFI, Z.STATUS, ")
        + nota.arg(QStringLiteral("NR_NFFat")) + QStringLiteral(", ") + nota.arg(QStringLiteral("DT_NFFat"))
        + QStringLiteral(", (SELECT O.OCF FROM fin_despesa_ocf L LEFT JOIN fin_ocf O ON O.NR_OCF = L.NR_OCF "
                         "WHERE L.NR_DESPESA = A1.NR_DESPESA ORDER BY L.NR_OCF IS NULL, L.NR_OCF LIMIT 1) AS OCF, ")
        + expressaoNome({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 26, 100}));
    q.add(QStringLiteral("FROM fin_despesa_duplicata A1 JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
                         "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
                         "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
                         "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"));
    // Only bills due before f.hoje are listed: with 10 March as today, one due on the 9th appears
    // and one due on the 10th does not. The posting may be in any state but 'X', so a live bill
    // still shows under a posting marked 'F'. A bill with a null SPS fails the comparison and
    // stays out.
    q.add(QStringLiteral("WHERE A.SIT_REG <> 'X' AND A1.SIT_REG = 'E' AND A1.SPS <= ? AND A1.DT_VCTO < ?"),
          {statusMaximoDuplicata(f.passo), dia(f.hoje)});
    if (f.data) {
        QString coluna;
        // The last three choices have no column in this search and leave coluna empty, so
        // filtroData adds nothing. A due-date choice comes on top of the overdue condition above
        // and cannot bring in later bills.
        switch (f.data->coluna) {
        case duplifat::ColunaData::Emissao: coluna = QStringLiteral("A1.DT_EM"); break;
        case duplifat::ColunaData::Vencimento: coluna = QStringLiteral("A1.DT_VCTO"); break;
        case duplifat::ColunaData::Duplicata: coluna = QStringLiteral("A1.DT_DUPLI"); break;
        case duplifat::ColunaData::NotaFiscal: coluna = QStringLiteral("A.DT_DF"); break;
        case duplifat::ColunaData::Pagamento:
        case duplifat::ColunaData::Ppgto:
        case duplifat::ColunaData::NotaFatura: break;
        }
        filtroData(q, *f.data, coluna, f.hoje);
    }
    paineis::condicaoParte(q, f.parte);
    if (f.nrDespesa)
        q.add(QStringLiteral("AND A1.NR_DESPESA = ?"), {static_cast<qint64>(*f.nrDespesa)});
    if (f.nrDuplicata)
        q.add(QStringLiteral("AND A1.NR_DUPLICATA = ?"), {static_cast<qint64>(*f.nrDuplicata)});
    if (f.valorSemTitulo)
        q.add(QStringLiteral("AND 1 = 0"));
    else if (f.valor)
        q.add(QStringLiteral("AND A1.vDUPLICATA = ?"), {f.valor->paraBanco()});
    ordenar(q, f.ordem, u"Nr Duplicata"_s, u"NR_DUPLICATA"_s);
    limitar(q);
    return q;
}

Lista listarDuplicatas(const FiltroDuplicata &f, bool detalhada)
{
    return listar(consultaDuplicatas(f), true, detalhada);
}

// ---- The status a notice writes ----------------------------------------------------------

bool gravarStatusTitulo(Lado lado, qint64 numero, qint32 sps)
{
    // The result is false when no live title has that number, and nothing is written in that case.
    const bool pagar = lado == Lado::Pagar;
    bool gravado = false;
    db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
        // Cleared inside the body as well, so that if the body runs more than once the answer is
        // that of the last run.
        gravado = false;
        // The title is checked live under its lock, then changed through the engine's one status writer.
        const db::Resultado vivo = c.consultar(
            pagar ? QStringLiteral("SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ? "
                                   "AND SIT_REG = 'E' FOR UPDATE")
                  : QStringLiteral("SELECT NR_FATURA FROM FIN_RECEITA_FATURA WHERE NR_FATURA = ? AND SIT_REG = 'E' "
                                   "FOR UPDATE"),
            {static_cast<qint64>(numero)});
        if (vivo.vazio())
            return;
        // Runs on the connection that holds the row lock, so no other session can close the title
        // between the check and the write.
        atualizarStatusTitulo(c, pagar ? lancamentos::Lado::Pagar : lancamentos::Lado::Receber,
                              static_cast<qint32>(numero), sps);
        gravado = true;
    });
    return gravado;
}

// ---- The older layout -------------------------------------------------------------------------

int colunasAntigas(Lado lado)
{
    // linhasAntigas writes up to cell 74 for a payable and 71 for a receivable, so these widths
    // leave one empty cell at the end. Adding a later cell there means raising the width here
    // first.
    return lado == Lado::Pagar ? 76 : 73;
}

// Sums the bank entries per title, withdrawals (vSAQUE) for payables and deposits (vDEPO) for
// receivables. A title without any entry is absent from the map rather than present with zero.
std::map<qint64, texto::Dinheiro> pagosNoBancoAntigo(Lado lado, const std::vector<qint64> &titulos)
{
    std::map<qint64, texto::Dinheiro> pagos;
    // An empty list would produce IN (), which is not valid SQL, so the answer is given before a
    // connection is opened.
    if (titulos.empty())
        return pagos;
    const bool pagar = lado == Lado::Pagar;
    QString marcas;
    db::Parametros valores;
    for (qint64 t : titulos) {
        // Marks and values grow together: three titles give "?, ?, ?" and three bound values. A
        // repeated title does no harm inside IN.
        marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        valores.emplace_back(static_cast<qint64>(t));
    }
    const QString chave = pagar ? QStringLiteral("NR_DUPLICATA") : QStringLiteral("NR_FATURA");
    const QString valor = pagar ? QStringLiteral("vSAQUE") : QStringLiteral("vDEPO");
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // %1 stands in three places, so the column selected, filtered and grouped is the same one.
    // Only the fixed names chosen above and the question marks enter the text; the title numbers
    // are bound.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT %1 AS TITULO, SUM(%2) AS PAGO FROM FIN_CTACC WHERE %1 IN (%3) "
                                                       "GROUP BY %1")
                                            .arg(chave, valor, marcas),
                                        valores);
    for (const db::Linha &l : r)
        pagos[l.inteiro(u"TITULO")] = texto::Dinheiro::doBanco(l.texto(u"PAGO")).value_or(texto::Dinheiro());
    return pagos;
}

// Turns each row of r into one list of cells at fixed positions, and cells with no source stay
// empty. Besides the rows it gathers the sum paid and the key of the last row.
LinhasAntigas linhasAntigas(const db::Resultado &r, const QString &palavraLado, const QString &moedaPadrao,
                            const QString &cotacaoPadrao)
{
    const bool receita = palavraLado == u"RECEITA";
    const bool despesa = palavraLado == u"DESPESA";
    // Any word other than DESPESA takes the receivable width. If it is not RECEITA either, only
    // the cells common to both sides are filled and nothing is looked up or summed.
    const Lado lado = despesa ? Lado::Pagar : Lado::Receber;
    const QString chave = despesa ? QStringLiteral("NR_DUPLICATA") : QStringLiteral("NR_FATURA");
    const QString valor = despesa ? QStringLiteral("vDUPLICATA") : QStringLiteral("vFATURA");

    std::map<qint64, texto::Dinheiro> pagos;
    if (receita || despesa) {
        std::vector<qint64> titulos;
        // The keys are gathered first so that one query brings the paid sums for the whole result
        // instead of one query per row. Rows without a key are left out.
        for (const db::Linha &l : r)
            if (!l.nulo(chave))
                titulos.push_back(l.inteiro(chave));
        pagos = pagosNoBancoAntigo(lado, titulos);
    }

    LinhasAntigas antigas;
    const int colunas = colunasAntigas(lado);
    for (const db::Linha &l : r) {
        QStringList c(colunas);
        // A stored date shows day first, as every date on screen; any other text as stored.
        auto texto = [&l](const char16_t *nome) {
            const QString t = l.texto(QStringView(nome));
            if (QStringView(nome).startsWith(u"DT_")) {
                // The length test limits the conversion to a bare day such as "2024-03-05". A
                // value that also carries a time is longer and stays as stored.
                const std::optional<QDate> d = ::arv::texto::lerDataBanco(t);
                if (d && t.size() == 10)
                    return ::arv::texto::FORMATAR_DATA(*d);
            }
            return t;
        };
        // Fills one cell from a field that depends on the side. Only the chosen field is read, so
        // r need not carry the other side's name.
        auto por = [&](int coluna, const char16_t *receber, const char16_t *pagar) {
            if (receita || despesa)
                c[coluna] = texto(receita ? receber : pagar);
        };
        c[1] = texto(u"NR_PAR");
        c[2] = texto(u"RAZAO_SOCIAL");
        c[3] = texto(u"TIPO_RS");
        c[5] = texto(u"CRS");
        c[6] = texto(u"DT_EM");
        c[7] = texto(u"DT_AR");
        c[9] = fmt::data(l.campo(u"DT_VCTO"));
        c[11] = texto(u"MOEDA_ORIGINAL");
        c[14] = moedaPadrao;
        c[15] = cotacaoPadrao;
        for (auto [coluna, nome] : std::initializer_list<std::pair<int, const char16_t *>>{
                 {22, u"DOCUMENTO"}, {26, u"CONTA_INTERNA"},
                 {27, u"SIT_CXA"}, {28, u"CONTA_CORRENTE"}, {29, u"NR_CHQ"}, {44, u"NR_ORPAG"}, {49, u"DT_PAGO"},
                 {52, u"MOEDA_PAGO"}, {54, u"NR_PDCIA"}, {55, u"NR_AF"},
                 {56, u"DT_AF"}, {57, u"NR_ACORDO"}, {58, u"DT_ACORDO"}, {61, u"POSICAO_FINANCEIRA"}})
            c[coluna] = texto(nome);
        // Stored rates and amounts read as the numbers they hold, the Brazilian way: the
        // server's own text shows a rate of 5,25 as "5.2500", which reads as thousands.
        for (auto [coluna, nome] : std::initializer_list<std::pair<int, const char16_t *>>{
                 {12, u"CFMO"}, {50, u"vPAGO"}, {53, u"CFMPAGO"}, {65, u"vACRE"}, {66, u"vDESC"}})
            c[coluna] = fmt::numero(l.campo(QStringView(nome)));
        if (receita || despesa) {
            c[0] = texto(receita ? u"NR_FATURA" : u"NR_DUPLICATA");
            c[10] = fmt::dinheiro(l.campo(receita ? u"vFATURAMO" : u"vDUPLICATAMO"));
            c[13] = fmt::dinheiro(l.campo(valor));
            // The operation's type and form belong to the side's columns, as its name does.
            c[16] = texto(u"TIPO_OPFI");
            c[17] = texto(u"FORMA_OPFI");
            por(18, u"OPFI", u"OPERACAO_FINANCEIRA");
            // A payable shows its operation here only when it carries its CADE rate.
            if (receita || !l.nulo(u"CF_CADE"))
                c[19] = texto(u"OPFI");
            // From here on the same cell means different things on each side: cell 59, for one,
            // holds a bill number on a receivable and a revenue number on a payable.
            por(20, u"PR_BOL", u"PGB");
            por(42, u"NR_BOLETO", u"NR_FATCC");
            por(46, u"NR_AUTO", u"NR_EMPRESTIMO");
            por(47, u"CONTA_CONV", u"NR_RSGT");
            por(48, u"NR_CONV", u"DT_RSGT");
            por(59, u"NR_DUPLICATA", u"NR_RECEITA");
            por(60, u"DT_DUPLICATA", u"DT_RECEITA");
            por(67, u"SIT_TITULO", u"NR_PERMUTA");
            por(68, u"SIT_REG", u"SIT_DUPLI");
            por(69, u"REGISTRO", u"SIT_TITULO");
            // A payable has two more fields in this stretch, NR_PERMUTA and SIT_DUPLI, so its
            // SIT_REG and REGISTRO land two cells later than a receivable's, at 70 and 71. That
            // pushes its paid and open amounts to 73 and 74, against 70 and 71.
            if (despesa) {
                c[70] = texto(u"SIT_REG");
                c[71] = texto(u"REGISTRO");
            }
            // Indexing the map gives zero for a title with no bank entry, and a row without a key
            // is taken as unpaid.
            const texto::Dinheiro pago =
                l.nulo(chave) ? texto::Dinheiro() : pagos[l.inteiro(chave)];
            const texto::Dinheiro total = texto::Dinheiro::doBanco(l.texto(valor)).value_or(texto::Dinheiro());
            c[receita ? 70 : 73] = pago.formatar();
            // What is still open: 1000.00 with 300.00 paid leaves 700.00. Nothing stops it at
            // zero, so 1200.00 paid would show as minus 200.00.
            c[receita ? 71 : 74] = (total - pago).formatar();
            // Added once per row, so the sum is right only if r lists each title once.
            antigas.pago += pago;
            // Overwritten on each row, so the last row's key remains; it has to be taken before c
            // is moved into the list.
            antigas.ultimoTitulo = c[0];
        }
        antigas.linhas.push_back(std::move(c));
    }
    return antigas;
}

} // namespace arv::lancamentos::dcc
