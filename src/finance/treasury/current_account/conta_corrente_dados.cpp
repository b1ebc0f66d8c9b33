/*
 * Reads account movements, the titles a settlement paid and an account's balance, with SELECT
 * statements only. For the movement list, the filter fields that are set add AND conditions
 * together with their bound values, in the order of the question marks. Searches by party, note,
 * order or title go through porTitulosPagos, which looks at the payable tables, the receivable
 * tables or both. lerTodas runs the finished statement and turns each row into a struct.
 * saldoDaConta stands apart and works out the balance and its verdict from one row of sums.
 */
#include "finance/treasury/current_account/conta_corrente_dados.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "finance/ledger/cadeia_baixa.h"

#include <QStringList>

#include <functional>

namespace arv::tesouraria {

namespace {

// Passed to db::lerEm by lerTodas and saldoDaConta alike, so the lists and the balance read the
// same place.
const QString kArventis = QStringLiteral("ARVENTIS");

// A null column stays "no date" and does not reach the parser.
std::optional<QDate> data(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    return texto::lerDataBanco(*c);
}

// Keeps a null amount apart from zero. MovimentoListado::valor() relies on the difference;
// saldoDaConta turns null into zero itself.
std::optional<texto::Dinheiro> dinheiro(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    return texto::Dinheiro::doBanco(*c);
}

// Writes year, month and day as the conditions compare them. An invalid QDate would give empty
// text, so callers must pass a valid one.
QString dataBanco(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The columns both movement lists read: the movement, its settlement and its operation.
const QString kColunasMovimento = QStringLiteral(
    "A.NR_MOVE, A.DT_MOVE, A.vDEPO, A.vSAQUE, A.nSAQUE, A.nDEPO, A.DOCUMENTO, A.OBSERVACAO, A.nBAIXA, "
    "B.LANCAMENTO, B2.TIPO_BAIXA, F.OPERACAO_FINANCEIRA");

// Left joins keep a movement that has no settlement or operation, with those columns null. F hangs
// on the movement's own OPFI, not on that of the settlement. The text ends in a blank so that
// WHERE or a further join can follow directly.
const QString kJuncoesMovimento = QStringLiteral(
    "FROM FIN_CONTA_MOVE A "
    "LEFT JOIN fin_conta_opcx_baixa B ON B.nBAIXA = A.nBAIXA "
    "LEFT JOIN fin_conta_opcx_baixa_idtipo B2 ON B2.IDtBX = B.IDtBX "
    "LEFT JOIN FINZTR_OPFI F ON F.OPFI = A.OPFI ");

MovimentoListado movimento(const db::Linha &l)
{
    MovimentoListado m;
    m.NR_MOVE = static_cast<qint32>(l.inteiro(u"NR_MOVE"));
    m.DT_MOVE = data(l.campo(u"DT_MOVE"));
    m.LANCAMENTO = l.campo(u"LANCAMENTO");
    m.vDEPO = dinheiro(l.campo(u"vDEPO"));
    m.vSAQUE = dinheiro(l.campo(u"vSAQUE"));
    m.DOCUMENTO = l.campo(u"DOCUMENTO");
    m.OBSERVACAO = l.campo(u"OBSERVACAO");
    m.OPERACAO_FINANCEIRA = l.campo(u"OPERACAO_FINANCEIRA");
    m.nSAQUE = l.campo(u"nSAQUE");
    m.nDEPO = l.campo(u"nDEPO");
    m.TIPO_BAIXA = l.campo(u"TIPO_BAIXA");
    m.nBAIXA = l.campo(u"nBAIXA");
    // Only movimentosDaBaixa selects the cheque columns. listarMovimentos shares this reader, so
    // the row is asked first whether it has them.
    if (l.tem(u"NR_CHQ")) {
        m.NR_CHQ = l.campo(u"NR_CHQ");
        m.NOME_BANCO = l.campo(u"NOME_BANCO");
    }
    return m;
}

// Reads every row of a statement: the account's lists have no row cap.
template <typename T, typename Ler>
std::vector<T> lerTodas(const db::Consulta &q, Ler ler)
{
    // The rows keep the order the statement asked for. As there is no cap, a wide filter loads its
    // whole result into memory.
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    std::vector<T> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        linhas.push_back(ler(l));
    return linhas;
}

// The tables of the titles a settlement pays, on each side.
struct LadoPago {
    // Names of tables and columns, which go into the SQL as text and cannot be bound; they must
    // stay constants and not come from input. The key nrLancamento serves the posting, its note
    // table and its order link alike.
    QString baixa, titulo, chave, lancamento, nrLancamento, nota, ligacaoOrdem, nrOrdem, ordem, textoOrdem;
};

// Filled by position, so the ten texts must follow the order of the struct. On this side
// NR_DUPLICATA ties a title to its settlement rows and NR_DESPESA ties it to its posting.
const LadoPago kDuplicatas{QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("fin_despesa_duplicata"),
                           QStringLiteral("NR_DUPLICATA"),                 QStringLiteral("fin_despesa"),
                           QStringLiteral("NR_DESPESA"),                   QStringLiteral("fin_despesa_nffatura"),
                           QStringLiteral("fin_despesa_ocf"),              QStringLiteral("NR_OCF"),
                           QStringLiteral("fin_ocf"),                      QStringLiteral("OCF")};
const LadoPago kFaturas{QStringLiteral("fin_receita_fatura_baixa"), QStringLiteral("fin_receita_fatura"),
                        QStringLiteral("NR_FATURA"),                QStringLiteral("fin_receita"),
                        QStringLiteral("NR_RECEITA"),               QStringLiteral("fin_receita_nffatura"),
                        QStringLiteral("fin_receita_occ"),          QStringLiteral("NR_OCC"),
                        QStringLiteral("fin_occ"),                  QStringLiteral("OCC")};

// Movements whose settlement paid a live title (U) of a posting (P) that meets the
// condition, on the sides asked for; the values are bound once per side.
void porTitulosPagos(db::Consulta &q, LadoTitulo lados, const std::function<QString(const LadoPago &)> &condicao,
                     const db::Parametros &valores)
{
    QStringList partes;
    db::Parametros todos;
    // The sides are told apart by address, so the loop must run over the two constants themselves
    // and not over copies.
    for (const LadoPago *l : {&kDuplicatas, &kFaturas}) {
        if ((lados == LadoTitulo::Duplicatas && l != &kDuplicatas) || (lados == LadoTitulo::Faturas && l != &kFaturas))
            continue;
        // One arg() call fills all six places, so a percent sign inside the condition is not taken
        // for a placeholder. For bills the text starts FROM fin_despesa_duplicata_baixa T JOIN
        // fin_despesa_duplicata U ON U.NR_DUPLICATA = T.NR_DUPLICATA. EXISTS keeps a movement on
        // one row however many titles its settlement paid.
        partes << QStringLiteral("EXISTS (SELECT 1 FROM %1 T JOIN %2 U ON U.%3 = T.%3 JOIN %4 P ON P.%5 = U.%5 "
                                 "WHERE T.nBAIXA = A.nBAIXA AND T.SIT_REG = 'E' AND %6)")
                      .arg(l->baixa, l->titulo, l->chave, l->lancamento, l->nrLancamento, condicao(*l));
        // The question marks of the condition occur again on each side, so its values do too:
        // party 12 of type 3, sought on both sides, binds 12, 3, 12, 3.
        todos.insert(todos.end(), valores.begin(), valores.end());
    }
    // The brackets hold the OR together; without them a match on the second side would get past
    // the account and period conditions.
    q.add(QStringLiteral("AND (") + partes.join(QStringLiteral(" OR ")) + u')', todos);
}

// Unset fields add nothing. A condition on B also drops movements without a settlement, as its
// columns are then null. Each call of porTitulosPagos makes an EXISTS of its own, so a party and a
// title number may be met by two different titles of one settlement.
void filtrosDetalhados(db::Consulta &q, const FiltroMovimentos &f)
{
    // The settlement chain writes no kind code on its movements: a movement without
    // one is a deposit or a withdrawal by its amount.
    if (f.IDtMOVE)
        q.add(QStringLiteral("AND COALESCE(A.IDtMOVE, CASE WHEN A.vDEPO <> 0 THEN 1 "
                             "WHEN A.vSAQUE <> 0 THEN 2 END) = ?"),
              {*f.IDtMOVE});
    if (f.NR_MOVE)
        q.add(QStringLiteral("AND A.NR_MOVE = ?"), {*f.NR_MOVE});
    if (f.nDEPO)
        q.add(QStringLiteral("AND A.nDEPO = ?"), {*f.nDEPO});
    // IDeDEPO and IDtDEPO belong to the deposit record, not to the movement, so they are reached
    // through its number; a movement without nDEPO does not match. The withdrawal conditions below
    // work the same way.
    if (f.IDeDEPO)
        q.add(QStringLiteral("AND A.nDEPO IN (SELECT D.nDEPO FROM FIN_CONTA_MOVE_DEPO D WHERE D.IDeDEPO = ?)"),
              {*f.IDeDEPO});
    if (f.IDtDEPO)
        q.add(QStringLiteral("AND A.nDEPO IN (SELECT D.nDEPO FROM FIN_CONTA_MOVE_DEPO D WHERE D.IDtDEPO = ?)"),
              {*f.IDtDEPO});
    if (f.nSAQUE)
        q.add(QStringLiteral("AND A.nSAQUE = ?"), {*f.nSAQUE});
    if (f.IDeSAQUE)
        q.add(QStringLiteral("AND A.nSAQUE IN (SELECT S.nSAQUE FROM FIN_CONTA_MOVE_SAQUE S WHERE S.IDeSAQUE = ?)"),
              {*f.IDeSAQUE});
    if (f.IDtSAQUE)
        q.add(QStringLiteral("AND A.nSAQUE IN (SELECT S.nSAQUE FROM FIN_CONTA_MOVE_SAQUE S WHERE S.IDtSAQUE = ?)"),
              {*f.IDtSAQUE});
    if (!f.documento.isEmpty())
        q.add(QStringLiteral("AND A.DOCUMENTO = ?"), {f.documento});
    if (f.dataMovimento)
        q.add(QStringLiteral("AND A.DT_MOVE = ?"), {dataBanco(*f.dataMovimento)});
    // The amount may stand in either column, so 50 finds deposits and withdrawals of 50 and is
    // bound twice. An amount flagged as unreadable adds 1 = 0, which empties the list; otherwise
    // the search would run as if no amount had been given.
    if (f.valor)
        q.add(QStringLiteral("AND (A.vDEPO = ? OR A.vSAQUE = ?)"), {f.valor->paraBanco(), f.valor->paraBanco()});
    else if (f.valorIlegivel)
        q.add(QStringLiteral("AND 1 = 0"));
    // Same rule for numbers, but this flag empties the list whatever the other fields hold.
    if (f.numeroIlegivel)
        q.add(QStringLiteral("AND 1 = 0"));
    // The settlement chain records its operations under a kind of its own, which the
    // settlement screen shows as the settlement control: that kind lists them too.
    if (f.IDtOPCX && *f.IDtOPCX == kOperacaoControleBaixa)
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_conta_opcx X WHERE X.NR_OPCX = B.NR_OPCX "
                             "AND X.IDtOPCX IN (?, ?))"),
              {*f.IDtOPCX, lancamentos::kTipoOperacaoBaixa});
    else if (f.IDtOPCX)
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_conta_opcx X WHERE X.NR_OPCX = B.NR_OPCX "
                             "AND X.IDtOPCX = ?)"),
              {*f.IDtOPCX});
    if (f.NR_OPCX)
        q.add(QStringLiteral("AND B.NR_OPCX = ?"), {*f.NR_OPCX});
    if (f.IDtBX)
        q.add(QStringLiteral("AND B.IDtBX = ?"), {*f.IDtBX});
    if (f.nBAIXA)
        q.add(QStringLiteral("AND A.nBAIXA = ?"), {*f.nBAIXA});
    if (f.dataBaixa)
        q.add(QStringLiteral("AND B.DT_EM = ?"), {dataBanco(*f.dataBaixa)});

    // The party type only narrows a party: without CRS, IDtRS adds nothing. The condition names
    // only P, so the same text serves both sides.
    if (f.CRS) {
        db::Parametros v;
        QString cond = QStringLiteral("P.cRS = ?");
        v.push_back(*f.CRS);
        if (f.IDtRS) {
            cond += QStringLiteral(" AND P.IDtRS = ?");
            v.push_back(*f.IDtRS);
        }
        porTitulosPagos(q, LadoTitulo::Ambos, [cond](const LadoPago &) -> QString { return cond; }, v);
    }
    // Number, model and date go into one condition, so a single note must meet them all. The model
    // counts only together with a number.
    if (f.nrNota || f.dataNota) {
        db::Parametros v;
        QString cond;
        if (f.nrNota) {
            cond += QStringLiteral(" AND N.NR_NFFat = ?");
            v.push_back(*f.nrNota);
            if (f.modeloNota) {
                cond += QStringLiteral(" AND N.mDFat = ?");
                v.push_back(*f.modeloNota);
            }
        }
        if (f.dataNota) {
            cond += QStringLiteral(" AND N.DT_NFFat = ?");
            v.push_back(dataBanco(*f.dataNota));
        }
        porTitulosPagos(
            q, LadoTitulo::Ambos,
            [cond](const LadoPago &l) -> QString {
                // arg() fills in table and key before cond is appended, and the last bracket
                // closes EXISTS. Each piece of cond starts with AND because it follows the key
                // comparison. For an expense: FROM fin_despesa_nffatura N WHERE N.NR_DESPESA =
                // P.NR_DESPESA AND N.NR_NFFat = ?.
                return QStringLiteral("EXISTS (SELECT 1 FROM %1 N WHERE N.%2 = P.%2").arg(l.nota, l.nrLancamento) + cond
                       + u')';
            },
            v);
    }
    if (!f.ordemCompra.isEmpty()) {
        const bool numero = f.ordemPorNumero;
        porTitulosPagos(
            q, LadoTitulo::Ambos,
            [numero](const LadoPago &l) -> QString {
                // By number the link table is enough, as in OL.NR_OCF = ?. By text the order table
                // is joined in to compare OC.OCF = ?. Both forms have one question mark, matching
                // the single value bound below.
                return numero ? QStringLiteral("EXISTS (SELECT 1 FROM %1 OL WHERE OL.%2 = P.%2 AND OL.%3 = ?)")
                                    .arg(l.ligacaoOrdem, l.nrLancamento, l.nrOrdem)
                              : QStringLiteral("EXISTS (SELECT 1 FROM %1 OL JOIN %2 OC ON OC.%3 = OL.%3 "
                                               "WHERE OL.%4 = P.%4 AND OC.%5 = ?)")
                                    .arg(l.ligacaoOrdem, l.ordem, l.nrOrdem, l.nrLancamento, l.textoOrdem);
            },
            // A number pasted with letters names no order: bound as a number it finds
            // none, where as text the server would read its leading digits.
            {numero ? db::codigoOuNulo(f.ordemCompra) : db::Valor(f.ordemCompra)});
    }
    // Bills and invoices are numbered in separate tables, so one number can mean a title on each
    // side; f.ladoTitulo says where to look, and chave gives U.NR_DUPLICATA or U.NR_FATURA.
    if (f.nrTitulo)
        porTitulosPagos(
            q, f.ladoTitulo, [](const LadoPago &l) -> QString { return QStringLiteral("U.%1 = ?").arg(l.chave); },
            {*f.nrTitulo});
    if (f.emissaoTitulo)
        porTitulosPagos(q, f.ladoTitulo, [](const LadoPago &) -> QString { return QStringLiteral("U.DT_EM = ?"); },
                        {dataBanco(*f.emissaoTitulo)});
}

} // namespace

// One signed amount from two columns: a deposit other than zero counts as it is, otherwise the
// withdrawal counts as negative. A deposit of 0 with a withdrawal of 50 gives -50; a deposit of 0
// with a null withdrawal gives no value.
std::optional<texto::Dinheiro> MovimentoListado::valor() const
{
    if (vDEPO && *vDEPO != texto::Dinheiro())
        return vDEPO;
    if (vSAQUE)
        return -*vSAQUE;
    return std::nullopt;
}

// With no field set, this lists the movements of all accounts. SIT_REG <> 'X' also leaves out rows
// where SIT_REG is null, since a comparison with null is not true in SQL.
std::vector<MovimentoListado> listarMovimentos(const FiltroMovimentos &f)
{
    // Only the movement's own joins: the card receipts of a settlement would list
    // its movement once per receipt.
    db::Consulta q(QStringLiteral("SELECT ") + kColunasMovimento + u' ' + kJuncoesMovimento
                       + QStringLiteral("WHERE A.SIT_REG <> 'X'"));
    if (f.cCTA)
        q.add(QStringLiteral("AND A.cCTA = ?"), {*f.cCTA});
    // BETWEEN takes in both ends, so a period with equal dates covers that one day.
    if (f.periodo)
        q.add(QStringLiteral("AND A.DT_MOVE BETWEEN ? AND ?"),
              {dataBanco(f.periodo->inicio), dataBanco(f.periodo->fim)});
    // Tests the operation of the settlement, while the name listed comes from the movement's own
    // OPFI; the two are separate columns.
    if (f.OPFI)
        q.add(QStringLiteral("AND B.Opfi = ?"), {*f.OPFI});
    filtrosDetalhados(q, f);
    // NR_MOVE ends each of these orders, so rows that tie on a date or a text fall back to the
    // movement number.
    switch (f.ordem) {
    case OrdemMovimentos::DataMovimento: q.add(QStringLiteral("ORDER BY A.DT_MOVE, A.NR_MOVE")); break;
    case OrdemMovimentos::DataEmissao: q.add(QStringLiteral("ORDER BY B.DT_EM, B.HR_EM, A.NR_MOVE")); break;
    case OrdemMovimentos::Vencimento: q.add(QStringLiteral("ORDER BY A.NR_MOVE")); break;
    case OrdemMovimentos::RazaoSocial: q.add(QStringLiteral("ORDER BY B.LANCAMENTO, A.DT_MOVE, A.NR_MOVE")); break;
    }
    return lerTodas<MovimentoListado>(q, movimento);
}

// nBAIXA is bound twice: first in the cheque subquery, which then groups this settlement only, and
// again for the movements. Cheques 101 and 102 of one bank come as "101, 102" with the bank named
// once, thanks to DISTINCT. Without cheques both columns are null.
std::vector<MovimentoListado> movimentosDaBaixa(qint32 nBAIXA)
{
    // The cheques of a settlement come joined in one text, so each movement stays
    // one row and its amount is never listed twice.
    db::Consulta q(
        QStringLiteral("SELECT ") + kColunasMovimento
            + QStringLiteral(", CH.NR_CHQ, CH.NOME_BANCO ") + kJuncoesMovimento
            + QStringLiteral("LEFT JOIN (SELECT L.nBAIXA, "
                             "GROUP_CONCAT(C.NR_CHQ ORDER BY C.NR_CHQ SEPARATOR ', ') AS NR_CHQ, "
                             "GROUP_CONCAT(DISTINCT I.RAZAO_SOCIAL ORDER BY I.RAZAO_SOCIAL SEPARATOR ', ') "
                             "AS NOME_BANCO "
                             "FROM FIN_OPFI_CHQ_CTA_BAIXA L "
                             "JOIN FIN_OPFI_CHQ_CTA C ON C.idCHEQUE = L.IDcheque "
                             "LEFT JOIN FIN_OPFI_CHQ_CTA_CADASTRO K ON K.CTACHQ = C.CTACHQ "
                             "LEFT JOIN SIS_RS_INSTITUICAO_FINANCEIRA I ON I.CRS = K.cBCO "
                             "WHERE L.nBAIXA = ? AND L.SIT_REG <> 'X' GROUP BY L.nBAIXA) CH ON CH.nBAIXA = A.nBAIXA "
                             "WHERE A.SIT_REG <> 'X' AND A.nBAIXA = ? ORDER BY A.DT_MOVE, A.NR_MOVE"),
        {nBAIXA, nBAIXA});
    return lerTodas<MovimentoListado>(q, movimento);
}

// tipoBaixa picks the table of titles and must match exactly. For a text other than DESPESA or
// RECEITA no titles are joined, and the settlement comes back alone with the title columns null.
std::vector<TituloDaBaixa> titulosDaBaixa(qint32 nBAIXA, const QString &tipoBaixa)
{
    QString colunas = QStringLiteral("NULL AS NR_DUPLICATA, NULL AS NR_FATURA, NULL AS DT_PAGO, NULL AS vPAGO, "
                                     "NULL AS vBAIXA, NULL AS OPERACAO_FINANCEIRA");
    QString juncoes;
    if (tipoBaixa == u"DESPESA") {
        colunas = QStringLiteral("T.NR_DUPLICATA, NULL AS NR_FATURA, T.DT_PAGO, T.vPAGO, T.vBAIXA, "
                                 "F.OPERACAO_FINANCEIRA");
        juncoes = QStringLiteral("LEFT JOIN fin_despesa_duplicata_baixa T ON T.nBAIXA = B.nBAIXA "
                                 "LEFT JOIN FINZTR_OPFI F ON F.OPFI = T.OPFI ");
    } else if (tipoBaixa == u"RECEITA") {
        colunas = QStringLiteral("NULL AS NR_DUPLICATA, T.NR_FATURA, T.DT_PAGO, T.vPAGO, T.vBAIXA, "
                                 "F.OPERACAO_FINANCEIRA");
        juncoes = QStringLiteral("LEFT JOIN fin_receita_fatura_baixa T ON T.nBAIXA = B.nBAIXA "
                                 "LEFT JOIN FINZTR_OPFI F ON F.OPFI = T.OPFI ");
    }
    // T exists only when a title table was joined, so without one the order must fall back to the
    // settlement's own column.
    const QString ordem = juncoes.isEmpty() ? QStringLiteral("ORDER BY B.nBAIXA")
                                            : QStringLiteral("ORDER BY T.NR_") + (tipoBaixa == u"DESPESA"
                                                                                      ? QStringLiteral("DUPLICATA")
                                                                                      : QStringLiteral("FATURA"));
    // The settlement leads and the titles are joined on the left: one without titles still gives a
    // row, and one with three titles gives three rows that repeat the settlement's columns.
    db::Consulta q(QStringLiteral("SELECT B.nBAIXA, B.NR_OPCX, B.LANCAMENTO, B.DT_EM, B.HR_EM, B.CUS, B2.TIPO_BAIXA, ")
                       + colunas
                       + QStringLiteral(" FROM fin_conta_opcx_baixa B "
                                        "LEFT JOIN fin_conta_opcx_baixa_idtipo B2 ON B2.IDtBX = B.IDtBX ")
                       + juncoes + QStringLiteral("WHERE B.SIT_REG <> 'X' AND B.nBAIXA = ? ") + ordem,
                   {nBAIXA});
    // One reader is enough because each of the three column lists gives the same names, some of
    // them as NULL.
    return lerTodas<TituloDaBaixa>(q, [](const db::Linha &l) {
        TituloDaBaixa t;
        t.nBAIXA = static_cast<qint32>(l.inteiro(u"nBAIXA"));
        t.DT_EM = data(l.campo(u"DT_EM"));
        t.HR_EM = l.campo(u"HR_EM");
        t.CUS = l.campo(u"CUS");
        t.NR_OPCX = l.campo(u"NR_OPCX");
        t.LANCAMENTO = l.campo(u"LANCAMENTO");
        t.TIPO_BAIXA = l.campo(u"TIPO_BAIXA");
        t.vBAIXA = dinheiro(l.campo(u"vBAIXA"));
        t.vPAGO = dinheiro(l.campo(u"vPAGO"));
        t.DT_PAGO = data(l.campo(u"DT_PAGO"));
        t.OPERACAO_FINANCEIRA = l.campo(u"OPERACAO_FINANCEIRA");
        t.NR_DUPLICATA = l.campo(u"NR_DUPLICATA");
        t.NR_FATURA = l.campo(u"NR_FATURA");
        return t;
    });
}

// The amount available decides first, then the current balance. Available -50 is PERIGO; available
// 400 with a balance of -200 is NO LIMITE; with a balance of 300 it is NORMAL. Nothing available,
// or a balance of exactly zero with money available, gives an empty text.
QString vereditoSaldo(texto::Dinheiro disponivel, texto::Dinheiro atual)
{
    const texto::Dinheiro zero;
    if (disponivel < zero)
        return QStringLiteral("PERIGO");
    if (disponivel > zero) {
        if (atual > zero)
            return QStringLiteral("NORMAL");
        if (atual < zero)
            return QStringLiteral("NO LIMITE");
    }
    return QString();
}

// desde splits the deposits and withdrawals only; the current balance sums all movements of the
// account, whatever their date.
SaldoConta saldoDaConta(qint32 cCTA, const QDate &desde)
{
    const QString dia = dataBanco(desde);
    // Six independent sums in one SELECT always make one row, even for an account without
    // movements, where COALESCE gives 0. In ATUAL the inner COALESCE matters: a null deposit
    // beside a withdrawal of 50 must count as -50, but null minus 50 is null and SUM would skip
    // it. The eight values follow the question marks, with the date only in the first two sums.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT "
                       "(SELECT COALESCE(SUM(vDEPO), 0) FROM FIN_CONTA_MOVE "
                       " WHERE cCTA = ? AND SIT_REG <> 'X' AND DT_MOVE >= ?) AS DEPOSITOS, "
                       "(SELECT COALESCE(SUM(vSAQUE), 0) FROM FIN_CONTA_MOVE "
                       " WHERE cCTA = ? AND SIT_REG <> 'X' AND DT_MOVE >= ?) AS SAQUES, "
                       "(SELECT COALESCE(SUM(COALESCE(vDEPO, 0) - COALESCE(vSAQUE, 0)), 0) FROM FIN_CONTA_MOVE "
                       " WHERE cCTA = ? AND SIT_REG <> 'X') AS ATUAL, "
                       "(SELECT COALESCE(SUM(vLIMITE), 0) FROM FIN_CONTA_CTACC_BANCARIA "
                       " WHERE cCTA = ? AND SIT_REG = 'E') AS LIMITE, "
                       "(SELECT COALESCE(SUM(vDISPONIVELCHQ), 0) FROM FIN_CONTA_CTACC_DESC_CHEQUE "
                       " WHERE cCTA = ? AND SIT_REG = 'E') AS CHEQUES, "
                       "(SELECT COALESCE(SUM(vDISPONIVELDP), 0) FROM FIN_CONTA_CTACC_DESC_DUPLICATA "
                       " WHERE cCTA = ? AND SIT_REG = 'E') AS DUPLICATAS"),
        {cCTA, dia, cCTA, dia, cCTA, cCTA, cCTA, cCTA});
    const db::Linha &l = r.primeira();
    // Holds l by reference, so it may be used only while the result r is alive.
    auto valor = [&l](QStringView coluna) { return dinheiro(l.campo(coluna)).value_or(texto::Dinheiro()); };
    SaldoConta s;
    s.depositos = valor(u"DEPOSITOS");
    s.saques = valor(u"SAQUES");
    s.atual = valor(u"ATUAL");
    // Works back from today's total by undoing what happened since desde: a balance of 500 with
    // 300 deposited and 100 withdrawn gives 500 - 300 + 100 = 300.
    s.anterior = s.atual - s.depositos + s.saques;
    // Adds the credit lines to the balance: -200 with a limit of 500, cheques of 100 and no bills
    // gives 400. This must precede the verdict, which takes both figures.
    s.disponivel = s.atual + valor(u"LIMITE") + valor(u"CHEQUES") + valor(u"DUPLICATAS");
    s.veredito = vereditoSaldo(s.disponivel, s.atual);
    return s;
}

} // namespace arv::tesouraria
