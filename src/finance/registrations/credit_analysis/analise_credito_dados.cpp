/*
 * Holds the SQL behind the credit analysis of one client: the client's record, the upserts that
 * save an analysis, the external history entries, and the lists and catalogues the screen shows.
 * Plain reads go through consultar(), which opens a connection for each call, while writes run
 * inside a transaction on the connection passed to their lambda. Rows are deleted logically:
 * SIT_REG 'E' marks a live row and 'X' a deleted one, so the reads filter on 'E'. The reference
 * views depend on two parallel tables, visoesReferencia() for the layout and fontes() for the
 * queries, matched by position alone.
 */
#include "finance/registrations/credit_analysis/analise_credito_dados.h"

#include "finance/registrations/party_finance/ficha_parte_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::cadastros {

namespace {

// Connection name shared by the reads and the transactions here, so a row check and the write that
// depends on it reach the same database.
const QString kArventis = QStringLiteral("ARVENTIS");
// Form number given to comPassos() in gravarAnaliseCredito(), next to the writer tags 14, 26 and
// 27.
constexpr qint32 kFormularioAnalise = 238;

// Only a missing code becomes NULL; a code of 0 that is present is written as 0.
db::Valor codigoOuNulo(const std::optional<qint32> &c)
{
    return c ? db::Valor(*c) : db::Valor::nulo();
}

// Null and zero-length strings both become NULL. Text made only of blanks is not empty for QString
// and is stored as it stands.
db::Valor textoOuNulo(const QString &t)
{
    return t.isEmpty() ? db::Valor::nulo() : db::Valor(t);
}

// Keeps "no amount" apart from "an amount of zero": an empty optional gives NULL, a present zero
// is written as zero. Position 1 of regraPosicao() empties the amounts while 2 to 6 set zero, so
// the two must not be merged.
db::Valor dinheiroOuNulo(const std::optional<texto::Dinheiro> &d)
{
    return d ? db::Valor(d->paraBanco()) : db::Valor::nulo();
}

// The order clause of a list: by its name column, by its key, or none.
QString ordem(QStringView escolha, const QString &porNome, const QString &porCodigo)
{
    // The choice is only compared, never copied into the SQL; the text appended comes from the
    // column names the callers fix. The comparison is exact, so "nome" in lower case yields no
    // order.
    if (escolha == u"NOME")
        return QStringLiteral(" ORDER BY ") + porNome;
    if (escolha == u"CODIGO")
        return QStringLiteral(" ORDER BY ") + porCodigo;
    // The empty result is also a signal: pagamentosCliente() tests it to decide whether it must
    // start the ORDER BY itself.
    return QString();
}

// For reads that stand alone. A read whose answer decides a write must use the transaction's own
// connection instead, as alterarHistoricoExterno() does, because a row lock taken on another
// connection would not protect the write.
db::Resultado consultar(const QString &sql, const db::Parametros &p)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.consultar(sql, p);
}

// The credit of one side, upserted on the client's key.
void gravarCredito(db::Conexao &c, const QString &tabela, qint32 crs, const CreditoConcedido &cr,
                   const db::Valor &cus, const QString &data, const QString &hora)
{
    // The table name is concatenated because a placeholder can only stand for a value; both
    // callers pass literals. The upsert needs a unique key on CRS, without which each save would
    // add a row. On an existing row only the type and the amount change: CUS, DT_EM, HR_EM and
    // SIT_REG keep what the first insert wrote.
    c.executar(QStringLiteral("INSERT INTO ") + tabela
                   + QStringLiteral(" (CRS, cCFIN, vCREDITO, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'E') "
                                    "ON DUPLICATE KEY UPDATE cCFIN = VALUES(cCFIN), vCREDITO = VALUES(vCREDITO)"),
               {crs, codigoOuNulo(cr.cCFIN), dinheiroOuNulo(cr.vCREDITO), cus, data, hora});
}

} // namespace

// The client as the search lists it: a client deleted since is not read.
std::optional<db::Linha> lerClienteAnalise(qint32 crs)
{
    // The finance, credit and marketing tables are left-joined, so a client who has none of those
    // rows yet is still returned, with NULL in their columns. The _COM and _SERV aliases are
    // needed because the two credit tables share the column names cCFIN and vCREDITO and both join
    // the same type table.
    const QString sql =
        QStringLiteral("SELECT A.CRS, ") + colunasCadastroParte()
        + QStringLiteral(", K.PAFCC, K.OBSERVACAO AS OBS_ANALISE, Ka.ANALISE_CREDITO, "
                         "Kc.cCFIN AS cCFIN_COM, Kc.vCREDITO AS vCREDITO_COM, Kc1.NOME_CREDITO AS NOME_CREDITO_COM, "
                         "Ks.cCFIN AS cCFIN_SERV, Ks.vCREDITO AS vCREDITO_SERV, Ks1.NOME_CREDITO AS NOME_CREDITO_SERV, "
                         "MK.DT_NIVER FROM SIS_RS_CLIENTE AS A")
        + juncoesCadastroParte()
        + QStringLiteral("LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO AS K ON K.CRS = A.CRS "
                         "LEFT JOIN finztr_analisecredito AS Ka ON Ka.PAFCC = K.PAFCC "
                         "LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_CREDCOM AS Kc ON Kc.CRS = A.CRS "
                         "LEFT JOIN finztr_fat_tipocredito AS Kc1 ON Kc1.cCFIN = Kc.cCFIN "
                         "LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_CREDSERV AS Ks ON Ks.CRS = A.CRS "
                         "LEFT JOIN finztr_fat_tipocredito AS Ks1 ON Ks1.cCFIN = Ks.cCFIN "
                         "LEFT JOIN sis_rs_cliente_marketing AS MK ON MK.CRS = A.CRS "
                         "WHERE A.CRS = ? AND A.SIT_REG = 'E' LIMIT 1");
    const db::Resultado r = consultar(sql, {crs});
    // Empty both for an unknown key and for a client whose SIT_REG is no longer 'E'; the caller
    // cannot tell the two apart.
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// Pure lookup with no database access. The braces fill creditoAberto, tipoFixo and conhecida in
// that order, so reordering the fields of RegraPosicao would change the meaning of these rows.
RegraPosicao regraPosicao(qint32 pafcc)
{
    switch (pafcc) {
    case 1: return {true, std::nullopt, true};
    case 2: return {false, 3, true};
    // Positions 3 and 4 fall through to 5: position 4 gives creditoAberto false, tipoFixo 1 and
    // conhecida true.
    case 3:
    case 4:
    case 5: return {false, 1, true};
    case 6: return {false, 2, true};
    // Position 0 or 7, for example, gets the default values, where conhecida is false and tells
    // the caller to leave types and amounts alone.
    default: return {};
    }
}

// The date, time and user are worked out once, before the transaction starts, so the three rows of
// one save carry the same stamp. Any exception leaves the transaction body before it completes, so
// the finance record and the two credits are saved together or not at all.
void gravarAnaliseCredito(const AnaliseCredito &a, const db::Sessao &sessao)
{
    // The day comes from the session while the time comes from db::horaBanco(), so the two parts
    // of the stamp have different sources.
    const QString data = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = db::horaBanco();
    // A session without a user number, 0 or below, is recorded as NULL rather than as user 0.
    const db::Valor cus = sessao.CUS > 0 ? db::Valor(sessao.CUS) : db::Valor::nulo();
    // Each of the three writes fails under its own writer's tag and name.
    db::PassoAtual passo;
    // passo is declared outside both lambdas because comPassos() and the NoPasso guards share it:
    // the guards mark the writer at work in it, and comPassos() receives the same object.
    db::comPassos(kFormularioAnalise, passo, [&] {
        db::executarEmTransacao(kArventis, [&](db::Conexao &c) {
            // Clears the mark before the first write, so a body that is run again does not start
            // with the tag of the writer that failed before.
            passo = {};
            {
                // The enclosing braces limit this guard's life to its own INSERT. Without them it
                // would still be alive when the next writer's guard is created on the same passo.
                const db::NoPasso no(passo, 14, "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO");
                // The finance record's other columns (ConPGTO, SPS) belong to the client finance record.
                c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, OBSERVACAO, DT_ATUA, CUS, "
                                          "DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E') "
                                          "ON DUPLICATE KEY UPDATE PAFCC = VALUES(PAFCC), "
                                          "OBSERVACAO = VALUES(OBSERVACAO), DT_ATUA = VALUES(DT_ATUA)"),
                           {a.CRS, codigoOuNulo(a.PAFCC), textoOuNulo(a.observacao), data, cus, data, hora});
            }
            {
                // Tag 26 covers the commerce credit alone; the call is the same as the service one
                // below except for the table and the CreditoConcedido passed.
                const db::NoPasso no(passo, 26, "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_CREDCOM");
                gravarCredito(c, QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDCOM"), a.CRS, a.comercio, cus, data,
                              hora);
            }
            // The last guard needs no block of its own, since it ends when the lambda returns.
            const db::NoPasso no(passo, 27, "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_CREDSERV");
            gravarCredito(c, QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"), a.CRS, a.servico, cus, data, hora);
        });
    });
}

// Every field except CRS may be absent and is then stored as NULL. The entry starts live, with
// SIT_REG 'E' written in the statement itself.
qint32 incluirHistoricoExterno(const EntradaHistorico &e, const db::Sessao &sessao)
{
    const db::Valor cus = sessao.CUS > 0 ? db::Valor(sessao.CUS) : db::Valor::nulo();
    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        // The parameters follow the column list by position, with vOPERACAO before OBSERVACAO. The
        // UPDATE in alterarHistoricoExterno() has these two the other way round, so the lists
        // cannot be copied from one to the other.
        c.executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT (CRS, IDopR, RAZAO, DATA, "
                                  "vOPERACAO, OBSERVACAO, CUS, DT_EM, HR_EM, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {e.CRS, codigoOuNulo(e.IDopR), textoOuNulo(e.razao),
                    e.data ? db::Valor(e.data->toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo(),
                    dinheiroOuNulo(e.valor), textoOuNulo(e.observacao), cus,
                    sessao.data.toString(QStringLiteral("yyyy-MM-dd")), db::horaBanco()});
        // The last generated id belongs to the connection, so it is read from the same one,
        // directly after the INSERT. Another insert placed between the two would make the function
        // return the wrong key.
        return static_cast<qint32>(c.ultimoId());
    });
}

// Checks and then writes under one lock. FOR UPDATE holds the row until the transaction ends, so
// nobody can delete the entry between the check and the UPDATE. The number of changed rows would
// be no substitute for the check: MySQL by default counts 0 when the new values equal the old
// ones, which looks the same as a missing entry. e.CRS is not used, so an entry cannot move to
// another client.
bool alterarHistoricoExterno(qint32 idfch, const EntradaHistorico &e)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        // Only a live entry is changed: one another analyst deleted stays as it was.
        if (c.consultar(QStringLiteral("SELECT IDfcH FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT "
                                       "WHERE IDfcH = ? AND SIT_REG = 'E' FOR UPDATE"),
                        {idfch})
                .vazio())
            return false;
        // Absent fields overwrite with NULL rather than keep the old value, so the caller must
        // pass the whole entry and not just what changed.
        c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT SET IDopR = ?, RAZAO = ?, DATA = ?, "
                                  "OBSERVACAO = ?, vOPERACAO = ? WHERE IDfcH = ? AND SIT_REG = 'E'"),
                   {codigoOuNulo(e.IDopR), textoOuNulo(e.razao),
                    e.data ? db::Valor(e.data->toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo(),
                    textoOuNulo(e.observacao), dinheiroOuNulo(e.valor), idfch});
        // Reached only when the locked row was live, even if the new values are identical to the
        // stored ones.
        return true;
    });
}

// A logical delete: the row stays in the table and merely drops out of the reads that ask for
// SIT_REG 'E'.
bool excluirHistoricoExterno(qint32 idfch)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        // When two users delete the same entry at once, the second waits here for the first to
        // commit, then finds SIT_REG 'X', gets no row and returns false. Exactly one of them gets
        // true.
        if (c.consultar(QStringLiteral("SELECT IDfcH FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT "
                                       "WHERE IDfcH = ? AND SIT_REG = 'E' FOR UPDATE"),
                        {idfch})
                .vazio())
            return false;
        // SIT_REG is the only column touched, so the row does not show who deleted it or when.
        c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT SET SIT_REG = 'X' "
                                  "WHERE IDfcH = ? AND SIT_REG = 'E'"),
                   {idfch});
        return true;
    });
}

// Returns nothing for a deleted entry, which lets the screen notice that a row in its grid is out
// of date.
std::optional<db::Linha> entradaHistorico(qint32 idfch)
{
    // The left join keeps an entry whose IDopR is NULL or has no match; only its
    // OPERACAO_REALIZADA is then NULL. The kind's own SIT_REG is not tested, so an entry keeps
    // showing a kind that operacoesRealizadas() no longer offers.
    const db::Resultado r =
        consultar(QStringLiteral("SELECT H.IDfcH, H.IDopR, O.OPERACAO_REALIZADA, H.RAZAO, H.DATA, H.vOPERACAO, "
                                 "H.OBSERVACAO FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT AS H "
                                 "LEFT JOIN finztr_analisecredito_opr AS O ON O.IDopR = H.IDopR "
                                 "WHERE H.IDfcH = ? AND H.SIT_REG = 'E'"),
                  {idfch});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// "NOME" sorts by the reason text and "CODIGO" by the entry's key, which here stand for the name
// and code columns. With any other choice the database is free to return the rows in any order.
db::Resultado historicoExterno(qint32 crs, QStringView escolha)
{
    return consultar(QStringLiteral("SELECT H.IDfcH, H.RAZAO, O.OPERACAO_REALIZADA, H.DATA, H.vOPERACAO, H.OBSERVACAO "
                                    "FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT AS H "
                                    "LEFT JOIN finztr_analisecredito_opr AS O ON O.IDopR = H.IDopR "
                                    "WHERE H.SIT_REG = 'E' AND H.CRS = ?")
                         + ordem(escolha, QStringLiteral("H.RAZAO"), QStringLiteral("H.IDfcH")),
                     {crs});
}

// The names hang on a chain: the receivable's CCSP leads to the statistics row, its TPD to the
// expense code, and that row's CCC and cGD to the cost centre and the expense group. All joins are
// left joins, so a break anywhere blanks the later names but keeps the receivable and its amount
// in the list.
db::Resultado receitasCliente(qint32 crs, bool somenteDcc, QStringView escolha)
{
    QString sql = QStringLiteral(
        "SELECT A.CCSP, A.CRS, A.vRECEITA, A.NR_RECEITA, A.OBSERVACAO, A.DT_VCTO, A.DT_EM, A.HR_EM, A.CUS, A.SIT_REG, "
        "AE.NOME_CCSP, D.NOME_DESPCOD, C.CENTRO_CUSTO, G.NOME_GASTO FROM fin_receita AS A "
        "LEFT JOIN adm_estatistica AS AE ON AE.CCSP = A.CCSP "
        "LEFT JOIN finztr_despesa_despcod AS D ON D.TPD = AE.TPD "
        "LEFT JOIN adm_estatistica_centrocusto AS C ON C.CCC = D.CCC "
        "LEFT JOIN finztr_despesa_gasto AS G ON G.cGD = D.cGD "
        "WHERE A.SIT_REG = 'E' AND A.CRS = ?");
    // This must be appended before ordem() adds its clause, because a condition cannot follow
    // ORDER BY. The leading blank keeps it apart from the placeholder.
    if (somenteDcc)
        sql += QStringLiteral(" AND A.SPS = 799");
    return consultar(sql + ordem(escolha, QStringLiteral("A.CRS"), QStringLiteral("A.NR_RECEITA")), {crs});
}

// Merges two sources of payments into one list by a UNION ALL inside a derived table, so that a
// single ORDER BY can cover both. ORIGEM is 0 for settlements that carry the invoice themselves
// and 1 for those reached through the settled-invoice row.
db::Resultado pagamentosCliente(qint32 crs, QStringView escolha)
{
    // The older register writers name the invoice, its client and what was paid on
    // the settlement itself. The settlement chain names the invoice in the
    // settled-invoice row, which holds the amount and date received, and puts the
    // document on the account movement; the invoice's own value and due date stand
    // on the invoice, its client on the receivable. A settlement that names the
    // invoice itself is listed from its own row alone. Rows the chosen order leaves
    // tied keep the settlements' own order, the older rows first, as the one table
    // was read before the chain's rows joined it.
    const QString escolhida = ordem(escolha, QStringLiteral("A.CRS"), QStringLiteral("A.NR_FATURA"));
    // The union takes its column names from the first SELECT, so F.vFATURA comes out as vTITULO
    // and the bare NULL as STATUS_PAGTO; both halves must keep the same column order. The
    // null-safe <=> matters: with X.NR_FATURA NULL and R.NR_FATURA 120 it gives 0, and NOT keeps
    // the row, whereas a plain = would give NULL and drop it. With 120 on both sides the row is
    // left to the first half. The client key is bound twice, once per half.
    return consultar(
        QStringLiteral(
            "SELECT A.NR_FATURA, A.DT_VCTO, A.vTITULO, A.DT_PAGO, A.DOCUMENTO, A.BAIXA, A.vPAGO, A.SIT_REG, "
            "A.STATUS_PAGTO FROM ("
            "SELECT X.NR_FATURA, X.DT_VCTO, X.vTITULO, X.DT_PAGO, X.DOCUMENTO, X.BAIXA, X.vPAGO, X.SIT_REG, "
            "B.STATUS_PAGTO, X.CRS, 0 AS ORIGEM, X.nBAIXA FROM fin_conta_opcx_baixa AS X "
            "LEFT JOIN finztr_pagtostatus AS B ON B.SPFB = X.SPFB "
            "WHERE X.SIT_REG = 'E' AND X.BAIXA = 'RECEITA' AND X.CRS = ? "
            "UNION ALL "
            "SELECT R.NR_FATURA, F.DT_VCTO, F.vFATURA, R.DT_PAGO, "
            "(SELECT M.DOCUMENTO FROM FIN_CONTA_MOVE AS M WHERE M.nBAIXA = X.nBAIXA ORDER BY M.NR_MOVE LIMIT 1), "
            "'RECEITA', R.vPAGO, R.SIT_REG, NULL, P.CRS, 1, X.nBAIXA FROM fin_receita_fatura_baixa AS R "
            "JOIN fin_conta_opcx_baixa AS X ON X.nBAIXA = R.nBAIXA "
            "JOIN fin_receita_fatura AS F ON F.NR_FATURA = R.NR_FATURA "
            "JOIN fin_receita AS P ON P.NR_RECEITA = F.NR_RECEITA "
            "WHERE R.SIT_REG = 'E' AND X.SIT_REG = 'E' AND P.CRS = ? AND NOT (X.NR_FATURA <=> R.NR_FATURA)"
            ") AS A")
            + (escolhida.isEmpty() ? QStringLiteral(" ORDER BY ") : escolhida + QStringLiteral(", "))
            + QStringLiteral("A.ORIGEM, A.nBAIXA, A.NR_FATURA"),
        {crs, crs});
}

namespace {

using A = ui::Grade::Alinhamento;
// Short names that keep the column tables of visoesReferencia() readable; both centre vertically
// and differ only in horizontal alignment.
constexpr A C = A::CentroCentro;
constexpr A E = A::EsquerdaCentro;

// The query of one reference view. The text must end inside its WHERE condition, since
// referencias() appends the order clause straight after it.
struct Fonte {
    QString sql;        // select ... where, with one ? for the client
    QString porNome, porCodigo;
};

// Entry i serves entry i of visoesReferencia(), so a view added, removed or moved there needs the
// same change here. The first five queries filter on the reference's own CRS. The last three start
// from the partner table, which holds the client's CRS, and reach the references through CRSocio.
// Each query must also return every field its view lists in campos, including joined names such as
// NOME_BANCO.
std::vector<Fonte> &fontes()
{
    // The partner views read the partner table without its row state: a partner
    // marked deleted still shows its live references.
    static std::vector<Fonte> f = {
        {QStringLiteral("SELECT R.*, BC.NOME_BANCO FROM SIS_RS_CLIENTE_FICHACADE_BANCARIA AS R "
                        "LEFT JOIN FINZTR_BANCO_CENTRAL AS BC ON BC.cBCO = R.cBCO WHERE R.SIT_REG = 'E' AND R.CRS = ?"),
         QStringLiteral("R.CONTATO_BANCARIO"), QStringLiteral("R.IDfcB")},
        {QStringLiteral("SELECT R.* FROM SIS_RS_CLIENTE_FICHACADE_COMERCIAL AS R WHERE R.SIT_REG = 'E' AND R.CRS = ?"),
         QStringLiteral("R.NOME_EMPRESA"), QStringLiteral("R.IDfcC")},
        {QStringLiteral("SELECT R.*, O.NOME_ORGAO FROM SIS_RS_CLIENTE_FICHACADE_OGRSTR AS R "
                        "LEFT JOIN SIS_SRS_ORGAORESTRICAO AS O ON O.cORGR = R.cORGR WHERE R.SIT_REG = 'E' AND R.CRS = ?"),
         QStringLiteral("O.NOME_ORGAO"), QStringLiteral("R.IDfcR")},
        {QStringLiteral("SELECT R.*, P.NOME_PARCEIRO FROM SIS_RS_CLIENTE_FICHACADE_PARCEIRO AS R "
                        "LEFT JOIN SIS_SRS_PARCEIRO AS P ON P.cPARCER = R.cPARCER WHERE R.SIT_REG = 'E' AND R.CRS = ?"),
         QStringLiteral("P.NOME_PARCEIRO"), QStringLiteral("R.IDfcP")},
        {QStringLiteral("SELECT R.* FROM SIS_RS_CLIENTE_FICHACADE_OUTROS AS R WHERE R.SIT_REG = 'E' AND R.CRS = ?"),
         QStringLiteral("R.NOME_CONTATO"), QStringLiteral("R.IDfcO")},
        {QStringLiteral("SELECT R.*, S.NOME_SOCIO, BC.NOME_BANCO FROM SIS_RS_CLIENTE_SOCIO AS S "
                        "JOIN SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA AS R ON R.CRSocio = S.CRSocio "
                        "LEFT JOIN FINZTR_BANCO_CENTRAL AS BC ON BC.cBCO = R.cBCO WHERE R.SIT_REG = 'E' AND S.CRS = ?"),
         QStringLiteral("S.NOME_SOCIO"), QStringLiteral("R.IDfsB")},
        {QStringLiteral("SELECT R.*, S.NOME_SOCIO FROM SIS_RS_CLIENTE_SOCIO AS S "
                        "JOIN SIS_RS_CLIENTE_SOCIO_FICHACADE_COMERCIAL AS R ON R.CRSocio = S.CRSocio "
                        "WHERE R.SIT_REG = 'E' AND S.CRS = ?"),
         QStringLiteral("S.NOME_SOCIO"), QStringLiteral("R.IDfsC")},
        {QStringLiteral("SELECT R.*, S.NOME_SOCIO, O.NOME_ORGAO FROM SIS_RS_CLIENTE_SOCIO AS S "
                        "JOIN SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR AS R ON R.CRSocio = S.CRSocio "
                        "LEFT JOIN SIS_SRS_ORGAORESTRICAO AS O ON O.cORGR = R.cORGR WHERE R.SIT_REG = 'E' AND S.CRS = ?"),
         QStringLiteral("S.NOME_SOCIO"), QStringLiteral("R.IDfsR")},
    };
    return f;
}

} // namespace

// Within a view, colunas and campos run in parallel: the bank view has nine of each, and its
// seventh column, NOME DO BANCO, shows NOME_BANCO. The static vector is built on the first call
// and never changed, so the addresses of its elements stay valid; referencias() and the screen's
// tag lookup compute positions from them.
const std::vector<VisaoReferencia> &visoesReferencia()
{
    static const std::vector<VisaoReferencia> v = {
        {u"DETALHES DAS REFERENCIAS DA EMPRESA-BANCARIA",
         {{u"ID", 900, C}, {u"NOME DO CONTATO", 4000, E}, {u"TELEFONE", 1500, C}, {u"EMAIL", 2500, C},
          {u"CONTA CORRENTE", 2000, E}, {u"AGENCIA", 1000, E}, {u"NOME DO BANCO", 3000, E}, {u"CONTA DESDE", 1500, E},
          {u"REFERENCIA BANCARIA", 7000, E}},
         {u"IDfcB", u"CONTATO_BANCARIO", u"TELEFONE", u"EMAIL", u"CONTA", u"AGENCIA", u"NOME_BANCO", u"CONTA_DESDE",
          u"REFERENCIA_BANCARIA"}},
        {u"DETALHES DAS REFERENCIAS DA EMPRESA-COMERCIAL",
         {{u"ID", 900, C}, {u"NOME DA EMPRESA", 6000, E}, {u"CONTATO DA EMPRESA", 6000, E}, {u"TELEFONE", 1500, C},
          {u"EMAIL", 1500, C}, {u"CNPJ", 1500, E}, {u"REFERENCIA COMERCIAL", 7000, E}},
         {u"IDfcC", u"NOME_EMPRESA", u"CONTATO_EMPRESA", u"TELEFONE", u"EMAIL", u"CNPJ", u"REFERENCIA_COMERCIAL"}},
        {u"DETALHES DAS REFERENCIAS DA EMPRESA-ORGAO RESTRIÇÃO",
         {{u"ID", 900, C}, {u"ORGÃO DE RESTRIÇÃO", 6000, E}, {u"INFORMAÇÃO", 3000, C},
          {u"REFERENCIA DO ORGÃO DE RESTRIÇÃO", 6000, C}},
         {u"IDfcR", u"NOME_ORGAO", u"INFO_OBTIDA", u"REFERENCIA_OBTIDA"}},
        {u"DETALHES DAS REFERENCIAS DA EMPRESA-PARCEIROS",
         {{u"ID", 900, C}, {u"PARCEIRO", 6000, E}, {u"INFORMAÇÃO", 3000, C}, {u"REFERENCIA DO PARCEIRO", 6000, C}},
         {u"IDfcP", u"NOME_PARCEIRO", u"INFO_OBTIDA", u"REFERENCIA_OBTIDA"}},
        {u"DETALHES DAS REFERENCIAS DA EMPRESA-OUTRAS",
         {{u"ID", 900, C}, {u"NOME DO CONTATO", 4000, E}, {u"TELEFONE", 1500, C}, {u"EMAIL", 2500, C},
          {u"INFORMAÇÃO", 3000, C}, {u"REFERENCIA OBTIDA", 6000, C}},
         {u"IDfcO", u"NOME_CONTATO", u"TELEFONE", u"EMAIL", u"INFO_OBTIDA", u"REFERENCIA_OBTIDA"}},
        {u"DETALHES DAS REFERENCIAS DO SOCIO-BANCARIA",
         {{u"ID", 900, C}, {u"NOME DO SOCIO", 6000, E}, {u"NOME DO CONTATO", 6000, E}, {u"TELEFONE", 1500, C},
          {u"EMAIL", 1500, C}, {u"CONTA CORRENTE", 1500, E}, {u"AGENCIA", 1000, E}, {u"NOME DO BANCO", 3000, E},
          {u"CONTA DESDE", 1500, E}, {u"REFERENCIA BANCARIA", 7000, E}},
         {u"IDfsB", u"NOME_SOCIO", u"CONTATO_BANCARIO", u"TELEFONE", u"EMAIL", u"CONTA", u"AGENCIA", u"NOME_BANCO",
          u"CONTA_DESDE", u"REFERENCIA_BANCARIA"}},
        {u"DETALHES DAS REFERENCIAS DO SOCIO-COMERCIAL",
         {{u"ID", 900, C}, {u"NOME DO SOCIO", 6000, E}, {u"NOME DA EMPRESA", 6000, E}, {u"CONTATO DA EMPRESA", 6000, E},
          {u"TELEFONE", 1500, C}, {u"EMAIL", 1500, C}, {u"CNPJ", 1500, E}, {u"REFERENCIA COMERCIAL", 7000, E}},
         {u"IDfsC", u"NOME_SOCIO", u"NOME_EMPRESA", u"CONTATO_EMPRESA", u"TELEFONE", u"EMAIL", u"CNPJ",
          u"REFERENCIA_COMERCIAL"}},
        {u"DETALHES DAS REFERENCIAS DO SOCIO-ORGAO RESTRICAO",
         {{u"ID", 900, C}, {u"NOME DO SOCIO", 6000, E}, {u"ORGÃO DE RESTRIÇÃO", 6000, E}, {u"INFORMAÇÃO", 3000, C},
          {u"REFERENCIA DO ORGÃO DE RESTRIÇÃO", 6000, C}},
         {u"IDfsR", u"NOME_SOCIO", u"NOME_ORGAO", u"INFO_OBTIDA", u"REFERENCIA_OBTIDA"}},
    };
    return v;
}

// v must be a reference to an element of visoesReferencia() itself. A copy has equal contents but
// another address, and the position computed from it would be meaningless.
db::Resultado referencias(const VisaoReferencia &v, qint32 crs, QStringView escolha)
{
    const auto &todas = visoesReferencia();
    // Pointer subtraction gives the position: for the third view the difference is 2, which
    // selects the query on SIS_RS_CLIENTE_FICHACADE_OGRSTR.
    const auto i = static_cast<size_t>(&v - todas.data());
    // at() throws std::out_of_range if a view was added without its query, instead of reading past
    // the end.
    const Fonte &f = fontes().at(i);
    return consultar(f.sql + ordem(escolha, f.porNome, f.porCodigo), {crs});
}

namespace {

// Runs a one-column catalogue query that takes no parameters. The column must be aliased AS T, the
// one name read here.
QStringList textos(const QString &sql)
{
    QStringList t;
    // The result returned by consultar() is bound to the loop and lives until the loop ends, so no
    // named variable is needed.
    for (const db::Linha &l : consultar(sql, {}))
        t << l.texto(u"T");
    return t;
}

} // namespace

// Nameless rows are filtered out, so the list has no blank entry from a NULL. Sorting is left to
// the database and follows the column's collation.
QStringList posicoesAnalise()
{
    return textos(QStringLiteral("SELECT ANALISE_CREDITO AS T FROM FINZTR_ANALISECREDITO WHERE SIT_REG = 'E' "
                                 "AND ANALISE_CREDITO IS NOT NULL ORDER BY ANALISE_CREDITO"));
}

// One catalogue covers both credits, as commerce and service take their cCFIN from the same type
// table.
QStringList tiposCredito()
{
    return textos(QStringLiteral("SELECT NOME_CREDITO AS T FROM finztr_fat_tipocredito WHERE SIT_REG = 'E' "
                                 "AND NOME_CREDITO IS NOT NULL ORDER BY NOME_CREDITO"));
}

// Only texts are returned, not keys. The screen turns the chosen text back into IDopR through
// db::OBTER_CODIGO, so the texts need to be distinct for the right key to be found.
QStringList operacoesRealizadas()
{
    return textos(QStringLiteral("SELECT OPERACAO_REALIZADA AS T FROM finztr_analisecredito_opr WHERE SIT_REG = 'E' "
                                 "AND OPERACAO_REALIZADA IS NOT NULL ORDER BY OPERACAO_REALIZADA"));
}

} // namespace arv::cadastros
