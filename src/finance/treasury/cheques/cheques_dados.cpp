/*
 * Reads current accounts, cheque accounts and cheque sheets from the database and writes
 * chequebook registrations and sheet status changes. A registration starts from the account data
 * lerContaCorrente returns, carried inside TalaoCheque; registrarTalao then finds or makes the
 * cheque account, links it to the current account and inserts the sheets in one transaction. The
 * sheets it writes are the rows that atualizarStatusCheque changes and that listarCheques and
 * listarFolhas show. Sheet numbers are written and searched through numeroCheque, so both sides
 * must keep the same zero-padded form. Apart from the transactions nothing is kept between calls,
 * and rows marked SIT_REG 'E' are the live ones.
 */
#include "finance/treasury/cheques/cheques_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/listas.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "finance/ledger/cheque_captura_dados.h"

namespace arv::tesouraria {

namespace {

// The database name handed to every read and transaction below, so the account, cheque and party
// tables are all reached through it.
const QString kArventis = QStringLiteral("ARVENTIS");

// A null column gives nullopt before any parsing, so the date parser is called with a real text.
std::optional<QDate> data(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    return texto::lerDataBanco(*c);
}

// A missing or invalid date is bound as NULL instead of an empty text; 5 March 2024 is bound as
// "2024-03-05".
db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    return d && d->isValid() ? db::Valor(d->toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo();
}

// Treats an empty text like a null one, so optional columns of a new cheque account hold NULL and
// not ''.
db::Valor campoOuNulo(const db::Campo &c)
{
    return c && !c->isEmpty() ? db::Valor(*c) : db::Valor::nulo();
}

// A refusal inside the registration's transaction: it rolls back what was written.
struct RecusaTalao {
    // Shown to the user as it stands: registrarTalao copies it into the notice it returns.
    QString texto;
};

} // namespace

// Todas adds no status condition, so it also brings accounts whose SPS is neither 785 nor 786.
// Accounts without a name are left out, and cCTA as second sort key keeps accounts of equal name
// in a fixed order.
std::vector<ContaListada> contasCorrentes(SituacaoConta situacao)
{
    db::Consulta q(QStringLiteral("SELECT cCTA, NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 "
                                  "AND NOME_CONTA IS NOT NULL"));
    if (situacao == SituacaoConta::Ativas)
        q.add(QStringLiteral("AND SPS = 785"));
    else if (situacao == SituacaoConta::Encerradas)
        q.add(QStringLiteral("AND SPS = 786"));
    q.add(QStringLiteral("ORDER BY NOME_CONTA, cCTA"));
    std::vector<ContaListada> contas;
    for (const db::Linha &l : db::lerEm(kArventis, q.sql(), q.parametros()))
        contas.push_back({static_cast<qint32>(l.inteiro(u"cCTA")), l.texto(u"NOME_CONTA")});
    return contas;
}

// An empty name is answered without a query. The comparison is on the whole name, and a type that
// is not live counts as missing.
std::optional<qint32> tipoDeConta(const QString &tipoConta)
{
    if (tipoConta.isEmpty())
        return std::nullopt;
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT IDtCTA FROM FIN_CONTA_IDTIPO WHERE SIT_REG = 'E' AND "
                                                     "TIPO_CONTA = ? LIMIT 1"),
                                      {tipoConta});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"IDtCTA"));
}

// Street "RUA A", number "10" and complement "SALA 2" give "RUA A-10-SALA 2". The complement is
// tested inside the number's branch, so without a number the result stays "RUA A".
QString ContaCorrenteCheque::enderecoAgencia() const
{
    if (!ENDERECO)
        return QString();
    QString endereco = *ENDERECO;
    if (NUMERO) {
        endereco += u'-' + *NUMERO;
        if (COMPLEMENTO)
            endereco += u'-' + *COMPLEMENTO;
    }
    return endereco;
}

// Area code "11" and phone "5555" give "11-5555".
QString ContaCorrenteCheque::foneAgencia() const
{
    if (!TELEFONE)
        return QString();
    return DDD ? *DDD + u'-' + *TELEFONE : *TELEFONE;
}

// The joins are LEFT JOINs, so an account with no bank, holder or cheque account still comes back,
// with those fields null; nullopt means that the account itself is missing or not live. LIMIT 1
// keeps a single row when a join matches several, such as a city with more than one area code.
std::optional<ContaCorrenteCheque> lerContaCorrente(qint32 cCTA, bool pessoaFisica)
{
    // The holder's register is decided by the person kind chosen on the screen.
    const QString titular = pessoaFisica ? QStringLiteral("SIS_RS_SOCIO") : QStringLiteral("SIS_RS_EMPRESA");
    // The register's table name is joined into the text because a table name cannot be bound to a
    // placeholder; it is one of the two literals above. Both registers must have RAZAO_SOCIAL, CPF
    // and CNPJ, since the same columns are read from either. The holder is matched on cRS alone,
    // so pessoaFisica has to fit the account: with the wrong kind the name is null or belongs to
    // another party with the same code.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.cCTA, A.NOME_CONTA, A.DV_CTA, A.IDtRS, A.cRS, A.DT_ABERTURA, A1E.ESPECIE_CONTA, "
                       "A1.cBCO, A2.CTACHQ, A2C.CC_CHQ, AR.RAZAO_SOCIAL AS TITULAR_CONTA, AR.CPF, AR.CNPJ, "
                       "B.RAZAO_SOCIAL AS INTITUICAO, B.GERENTE, B.AGENCIA, B.TELEFONE, B.NUMERO, B.COMPLEMENTO, "
                       "B.NR_COMP, C.ENDERECO, S1.DDD, B1.NR_BCO, B1.FANTASIA_BANCO "
                       "FROM FIN_CONTA A "
                       "LEFT JOIN FIN_CONTA_IDESPECIE A1E ON A1E.IDeCTA = A.IDeCTA "
                       "LEFT JOIN FIN_CONTA_CTACC_BANCARIA A1 ON A1.cCTA = A.cCTA "
                       "LEFT JOIN FIN_CONTA_CTACC_BANCARIA_CHQ A2 ON A2.cCTA = A.cCTA AND A2.SIT_REG = 'E' "
                       "LEFT JOIN FIN_OPFI_CHQ_CTA_CADASTRO A2C ON A2C.CTACHQ = A2.CTACHQ "
                       "LEFT JOIN ")
            + titular
            + QStringLiteral(" AR ON AR.CRS = A.cRS "
                             "LEFT JOIN SIS_RS_INSTITUICAO_FINANCEIRA B ON B.CRS = A1.cBCO "
                             "LEFT JOIN FINZTR_BANCO_CENTRAL B1 ON B1.NR_BCO = B.NR_BCO "
                             "LEFT JOIN ZTR_CEP C ON C.IDcep = B.IDcep "
                             "LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = C.cBAIRRO "
                             "LEFT JOIN ZTR_CIDADE S ON S.cMun = BA.cMun "
                             "LEFT JOIN ZTR_CIDADE_DDD S1 ON S1.cMun = S.cMun "
                             "WHERE A.SIT_REG = 'E' AND A.cCTA = ? LIMIT 1"),
        {cCTA});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaCorrenteCheque c;
    c.pessoaFisica = pessoaFisica;
    c.cCTA = cCTA;
    c.NOME_CONTA = l.texto(u"NOME_CONTA");
    c.DV_CTA = l.campo(u"DV_CTA");
    c.IDtRS = l.campo(u"IDtRS");
    c.cRS = l.campo(u"cRS");
    c.DT_ABERTURA = data(l.campo(u"DT_ABERTURA"));
    c.ESPECIE_CONTA = l.campo(u"ESPECIE_CONTA");
    c.cBCO = l.campo(u"cBCO");
    c.CTACHQ = l.campo(u"CTACHQ");
    c.CC_CHQ = l.campo(u"CC_CHQ");
    c.TITULAR_CONTA = l.campo(u"TITULAR_CONTA");
    c.CPF = l.campo(u"CPF");
    c.CNPJ = l.campo(u"CNPJ");
    c.INTITUICAO = l.campo(u"INTITUICAO");
    c.GERENTE = l.campo(u"GERENTE");
    c.AGENCIA = l.campo(u"AGENCIA");
    c.TELEFONE = l.campo(u"TELEFONE");
    c.NUMERO = l.campo(u"NUMERO");
    c.COMPLEMENTO = l.campo(u"COMPLEMENTO");
    c.NR_COMP = l.campo(u"NR_COMP");
    c.ENDERECO = l.campo(u"ENDERECO");
    c.DDD = l.campo(u"DDD");
    c.NR_BCO = l.campo(u"NR_BCO");
    c.FANTASIA_BANCO = l.campo(u"FANTASIA_BANCO");
    return c;
}

// Collects the digits at the start and stops at the first other character: " 20 FOLHAS" gives 20,
// while "FOLHAS 20" and "-5" give nullopt because no digit was collected. A run of digits too long
// for an int also fails the conversion and gives nullopt. "99999999 FOLHAS" still fits, so its
// refusal is left to the limit in registrarTalao.
std::optional<int> folhasDoTexto(const QString &texto)
{
    QString digitos;
    for (QChar ch : texto.trimmed()) {
        if (!ch.isDigit())
            break;
        digitos += ch;
    }
    bool ok = false;
    const int n = digitos.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// Built from the constant, so the text follows the limit when that changes.
QString textoMaximoFolhas()
{
    return QStringLiteral("UM TALÃO TEM NO MAXIMO %1 FOLHAS, FAVOR VERIFICAR A QTDE DE FOLHAS DO TALÃO")
        .arg(kMaximoFolhasTalao);
}

// 1234 becomes "000001234"; a number of more than nine digits is kept whole. The list filters
// compare NR_CHQ with this exact text, so a change of width here would stop them from finding
// sheets already stored.
QString numeroCheque(qint64 numero)
{
    return QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0'));
}

// The order of steps matters: lock the account, find or make its cheque account, look for numbers
// already taken, then insert the sheets. Refusals come back as a notice with no result. Other
// exceptions are not caught here and reach the caller, with etapa telling which writer was at
// work.
db::ComAviso<std::optional<TalaoRegistrado>> registrarTalao(const TalaoCheque &t, EtapaTalao *etapa)
{
    // Refused before the transaction opens, so nothing is locked or written and etapa keeps the
    // value it had.
    if (t.folhas > kMaximoFolhasTalao)
        return {std::nullopt, db::Aviso{textoMaximoFolhas(), {}, db::Aviso::Icone::Nenhum}};
    // Last number of the range, both ends included: first 101 with 20 sheets gives 120. With zero
    // sheets it falls below the first number, so the search for taken numbers matches nothing and
    // the insert loop does not run.
    const qint64 ultimo = t.primeiro + t.folhas - 1;
    // Does nothing when the caller passed no etapa, so the steps below can report without testing
    // the pointer.
    auto emEtapa = [etapa](EtapaTalao e) {
        if (etapa)
            *etapa = e;
    };
    // Set before the transaction starts, so a failure while opening it, locking the account or
    // looking up the link is recorded under the sheets' writer.
    emEtapa(EtapaTalao::Folhas);
    try {
        return {db::emTransacao(kArventis, [&](db::Conexao &c) -> std::optional<TalaoRegistrado> {
                    // The account row is the lock two registrations of one account meet on,
                    // so only one of them makes its cheque account.
                    if (c.consultar(QStringLiteral("SELECT cCTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND cCTA = ? "
                                                   "FOR UPDATE"),
                                    {t.conta.cCTA})
                            .vazio())
                        throw RecusaTalao{QStringLiteral("NAO HA DADOS NA TABELA !")};
                    TalaoRegistrado r;
                    // Has to come after the lock: read earlier, two registrations could both find
                    // no link and both go on to make a cheque account.
                    const db::Resultado ligacao = c.consultar(
                        QStringLiteral("SELECT CTACHQ FROM FIN_CONTA_CTACC_BANCARIA_CHQ WHERE SIT_REG = 'E' AND "
                                       "cCTA = ? AND CTACHQ IS NOT NULL"),
                        {t.conta.cCTA});
                    if (!ligacao.vazio()) {
                        r.CTACHQ = static_cast<qint32>(ligacao.primeira().inteiro(u"CTACHQ"));
                    } else {
                        const ContaCorrenteCheque &a = t.conta;
                        // The document and TP_CC follow the booklet's pessoaFisica, while the
                        // holder's data was read by the flag given to lerContaCorrente. The caller
                        // must keep the two equal, or the document may be missing or of the wrong
                        // kind.
                        const QString documento = t.pessoaFisica ? a.CPF.value_or(QString()) : a.CNPJ.value_or(QString());
                        const db::Valor hoje(db::dataBanco());
                        emEtapa(EtapaTalao::ContaCheque);
                        // When the row clashes with an existing key, LAST_INSERT_ID(CTACHQ) makes
                        // the existing key the connection's last id, so the same call below serves
                        // a new and an existing cheque account. In that case DT_ATUA is refreshed
                        // and the other columns keep their stored values; the extra hoje at the
                        // end of the parameters is for that update. IDcCHQ goes in as 1, the value
                        // contaPropria() tests for.
                        c.executar(
                            QStringLiteral("INSERT INTO FIN_OPFI_CHQ_CTA_CADASTRO (IDtRS, cRS, cBCO, NR_BCO, IDcCHQ, "
                                           "CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, TP_CC, NR_COMP, TITULAR_CHQ, CLIDESDE, "
                                           "DT_ATUA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                                           "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E') "
                                           "ON DUPLICATE KEY UPDATE CTACHQ = LAST_INSERT_ID(CTACHQ), DT_ATUA = ?"),
                            {campoOuNulo(a.IDtRS), campoOuNulo(a.cRS), campoOuNulo(a.cBCO), campoOuNulo(a.NR_BCO),
                             a.nomeComDigito(), campoOuNulo(a.AGENCIA),
                             db::textoOuNulo(digitosDocumento(documento)),
                             t.pessoaFisica ? QStringLiteral("F") : QStringLiteral("J"), campoOuNulo(a.NR_COMP),
                             campoOuNulo(a.TITULAR_CONTA), dataOuNulo(a.DT_ABERTURA), hoje, t.CUS, hoje,
                             db::horaBanco(), t.SPS ? db::Valor(*t.SPS) : db::Valor::nulo(), hoje});
                        // Read straight after the insert, because a later statement on this
                        // connection can change the last id.
                        r.CTACHQ = static_cast<qint32>(c.ultimoId());
                        // Set whenever no live link was found, which includes the case where the
                        // insert met an existing cheque account and took its key.
                        r.contaNova = true;
                        emEtapa(EtapaTalao::Ligacao);
                        // The lookup above skips links that are not live or have no CTACHQ; if
                        // such a row holds the key, this points it to the cheque account and makes
                        // it live again instead of failing as a duplicate.
                        c.executar(QStringLiteral("INSERT INTO FIN_CONTA_CTACC_BANCARIA_CHQ (cCTA, CTACHQ, SIT_REG) "
                                                  "VALUES (?, ?, 'E') ON DUPLICATE KEY UPDATE CTACHQ = VALUES(CTACHQ), "
                                                  "SIT_REG = 'E'"),
                                   {t.conta.cCTA, r.CTACHQ});
                        // Back to the sheets' writer, so a failure in the steps below is not
                        // recorded under the link.
                        emEtapa(EtapaTalao::Folhas);
                    }
                    // Numbers are compared as integers, so "105" and "000000105" count as the same
                    // sheet. There is no SIT_REG condition: a sheet that is no longer live still
                    // blocks its number. The lowest clash is named, so with 105 and 110 taken in
                    // the range 101 to 120 the notice tells of 105. The refusal also undoes a
                    // cheque account made a moment ago.
                    const db::Resultado repetido = c.consultar(
                        QStringLiteral("SELECT NR_CHQ FROM FIN_OPFI_CHQ_CTA WHERE CTACHQ = ? AND "
                                       "CAST(NR_CHQ AS UNSIGNED) BETWEEN ? AND ? ORDER BY CAST(NR_CHQ AS UNSIGNED) "
                                       "LIMIT 1"),
                        {r.CTACHQ, t.primeiro, ultimo});
                    if (!repetido.vazio())
                        throw RecusaTalao{QStringLiteral("O CHEQUE NR ") + repetido.primeira().texto(u"NR_CHQ")
                                          + QStringLiteral(" JA ESTA CADASTRADO PARA ESTA CONTA CORRENTE !")};
                    // The sheets go in by blocks of rows, in ascending number order.
                    constexpr int kBloco = 200;
                    const db::Valor sps = t.SPS ? db::Valor(*t.SPS) : db::Valor::nulo();
                    // The limit of 100 sheets is below the block size, so one pass is enough
                    // today; the blocks keep each statement bounded if the limit is raised above
                    // 200.
                    for (int inicio = 0; inicio < t.folhas; inicio += kBloco) {
                        const int fim = std::min(t.folhas, inicio + kBloco);
                        QString sql = QStringLiteral(
                            "INSERT INTO FIN_OPFI_CHQ_CTA (CTACHQ, NR_CHQ, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES ");
                        db::Parametros p;
                        // Taken once per block, so its sheets share one date and time.
                        const db::DataHoraBanco agora = db::dataHoraBanco();
                        for (int k = inicio; k < fim; ++k) {
                            sql += k == inicio ? QStringLiteral("(?, ?, ?, ?, ?, ?, 'E')")
                                               : QStringLiteral(", (?, ?, ?, ?, ?, ?, 'E')");
                            // Six values per row, in the order of the column list and matching the
                            // six placeholders added above; SIT_REG is a literal in the text. A
                            // booklet from 101 with 20 sheets writes "000000101" to "000000120".
                            p.insert(p.end(), {r.CTACHQ, numeroCheque(t.primeiro + k), t.CUS, agora.data,
                                               agora.hora, sps});
                        }
                        c.executar(sql, p);
                    }
                    return r;
                }),
                std::nullopt};
    } catch (const RecusaTalao &recusa) {
        // By now the exception has left the transaction, so the notice is returned with the
        // database as it was before the call.
        return {std::nullopt, db::Aviso{recusa.texto, {}, db::Aviso::Icone::Nenhum}};
    }
}

// Existence is settled by the locking SELECT, because MySQL by default does not count a row as
// affected when an update leaves its values unchanged. The search is by key alone, so a sheet that
// is not live is found too and becomes live again.
bool atualizarStatusCheque(qint32 idCheque, std::optional<qint32> sps)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        if (c.consultar(QStringLiteral("SELECT idCHEQUE FROM FIN_OPFI_CHQ_CTA WHERE idCHEQUE = ? FOR UPDATE"),
                        {idCheque})
                .vazio())
            return false;
        // COALESCE keeps the stored status when no new one is given, so the call then just sets
        // SIT_REG.
        c.executar(QStringLiteral("UPDATE FIN_OPFI_CHQ_CTA SET SPS = COALESCE(?, SPS), SIT_REG = 'E' "
                                  "WHERE idCHEQUE = ?"),
                   {sps ? db::Valor(*sps) : db::Valor::nulo(), idCheque});
        return true;
    });
}

// MAX over no rows still returns one row, with a null value, so a sheet without a live settlement
// ends as false through the null test and not through an empty result. A settlement number of "0"
// also counts as not settled.
bool chequeLiquidado(qint32 idCheque)
{
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT MAX(nBAIXA) AS nBAIXA FROM FIN_OPFI_CHQ_CTA_BAIXA "
                                                     "WHERE SIT_REG = 'E' AND IDcheque = ?"),
                                      {idCheque});
    const db::Campo n = r.vazio() ? db::Campo() : r.primeira().campo(u"nBAIXA");
    return n && *n != u"0";
}

namespace {

// The payee of a settlement: the name of its party in the register of its type.
QString favorecido()
{
    // The expression names the alias M1, so it works just in a query that gives this alias to the
    // settlement table, as listarCheques does.
    return db::expressaoNomeDaParte(QStringLiteral("M1.IDtRS"), QStringLiteral("M1.cRS"),
                                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24});
}

} // namespace

// The subquery S picks the highest live nBAIXA of each sheet, and the settlement, payee and bill
// numbers all hang on that one value; joining the settlements directly would repeat the sheet. The
// bank comes from the cheque account's branch, or from the bank number kept on the cheque account
// when the branch gives none.
std::vector<ChequeListado> listarCheques(const FiltroCheques &filtro, int limite, bool *haMais)
{
    // One row per sheet: a sheet used in several settlements shows its latest, and
    // a settlement of several lines gives its numbers joined, so nothing is listed
    // or summed twice.
    db::Consulta q(
        QStringLiteral("SELECT A.idCHEQUE, A.NR_CHQ, A.vCHQ, A.DT_VCTO, A.DT_ACHQ, A.DT_EM, A.DT_PAGO, A.SPS, "
                       "AF.CC_CHQ, AF.TITULAR_CHQ, AF.IDcCHQ, A1.cCTA, K.FANTASIA_BANCO, S.nBAIXA, "
                       "C.IDtRS AS IDtRS_CONTA, TR.TIPO_RS, M1A.DUPLICATAS, M1A.FATURAS, Z.STATUS, ")
        + favorecido()
        + QStringLiteral(" AS FAVORECIDO "
                         "FROM FIN_OPFI_CHQ_CTA A "
                         "LEFT JOIN FIN_OPFI_CHQ_CTA_CADASTRO AF ON AF.CTACHQ = A.CTACHQ "
                         "LEFT JOIN FIN_CONTA_CTACC_BANCARIA_CHQ A1 ON A1.CTACHQ = A.CTACHQ AND A1.SIT_REG = 'E' "
                         "LEFT JOIN FIN_CONTA_CTACC_BANCARIA B ON B.cCTA = A1.cCTA "
                         "LEFT JOIN FIN_CONTA C ON C.cCTA = B.cCTA "
                         "LEFT JOIN SIS_RS_INSTITUICAO_FINANCEIRA I ON I.CRS = AF.cBCO "
                         "LEFT JOIN FINZTR_BANCO_CENTRAL K ON K.NR_BCO = COALESCE(I.NR_BCO, AF.NR_BCO) "
                         "LEFT JOIN (SELECT IDcheque, MAX(nBAIXA) AS nBAIXA FROM FIN_OPFI_CHQ_CTA_BAIXA "
                         "WHERE SIT_REG = 'E' GROUP BY IDcheque) S ON S.IDcheque = A.idCHEQUE "
                         "LEFT JOIN fin_conta_opcx_baixa M1 ON M1.nBAIXA = S.nBAIXA "
                         "LEFT JOIN (SELECT nBAIXA, "
                         "GROUP_CONCAT(DISTINCT NR_DUPLICATA ORDER BY NR_DUPLICATA SEPARATOR ', ') AS DUPLICATAS, "
                         "GROUP_CONCAT(DISTINCT NR_FATURA ORDER BY NR_FATURA SEPARATOR ', ') AS FATURAS "
                         "FROM fin_conta_opcx_baixa_ARQDADOS WHERE SIT_REG = 'E' GROUP BY nBAIXA) M1A "
                         "ON M1A.nBAIXA = S.nBAIXA "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                         "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = M1.IDtRS "
                         "WHERE A.SIT_REG = 'E'"));
    // Absent filters add nothing and given ones are combined with AND. Once this one is set, a
    // sheet whose cheque account has no live link to a current account drops out, as its A1.cCTA
    // is null.
    if (filtro.cCTA)
        q.add(QStringLiteral("AND A1.cCTA = ?"), {*filtro.cCTA});
    if (filtro.numero)
        q.add(QStringLiteral("AND A.NR_CHQ = ?"), {numeroCheque(*filtro.numero)});
    if (filtro.idCheque)
        q.add(QStringLiteral("AND A.idCHEQUE = ?"), {*filtro.idCheque});
    // The payee filters look at the latest live settlement, the one the row shows: a sheet is not
    // found by the party of an earlier one, and a sheet without settlement drops out.
    if (filtro.idtRSFavorecido)
        q.add(QStringLiteral("AND M1.IDtRS = ?"), {*filtro.idtRSFavorecido});
    if (filtro.crsFavorecido)
        q.add(QStringLiteral("AND M1.cRS = ?"), {*filtro.crsFavorecido});
    // Asks for one row beyond the limit as a sign that more exist: with a limit of 50, 51 rows are
    // requested, and if all 51 arrive, 50 are returned and haMais becomes true.
    q.add(QStringLiteral("ORDER BY A.idCHEQUE LIMIT ") + QString::number(limite + 1));

    std::vector<ChequeListado> cheques;
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    for (const db::Linha &l : r) {
        if (static_cast<int>(cheques.size()) == limite)
            break;
        ChequeListado c;
        c.idCHEQUE = static_cast<qint32>(l.inteiro(u"idCHEQUE"));
        c.NR_CHQ = l.campo(u"NR_CHQ");
        // A sheet with no value stays nullopt, which keeps it apart from a value of zero.
        if (const db::Campo &v = l.campo(u"vCHQ"))
            c.vCHQ = texto::Dinheiro::doBanco(*v);
        c.DT_VCTO = data(l.campo(u"DT_VCTO"));
        c.DT_ACHQ = data(l.campo(u"DT_ACHQ"));
        c.DT_EM = data(l.campo(u"DT_EM"));
        c.DT_PAGO = data(l.campo(u"DT_PAGO"));
        c.SPS = l.campo(u"SPS");
        c.CC_CHQ = l.campo(u"CC_CHQ");
        c.TITULAR_CHQ = l.campo(u"TITULAR_CHQ");
        c.IDcCHQ = l.campo(u"IDcCHQ");
        c.cCTA = l.campo(u"cCTA");
        c.FANTASIA_BANCO = l.campo(u"FANTASIA_BANCO");
        c.nBAIXA = l.campo(u"nBAIXA");
        c.IDtRS_CONTA = l.campo(u"IDtRS_CONTA");
        c.TIPO_RS = l.campo(u"TIPO_RS");
        c.DUPLICATAS = l.campo(u"DUPLICATAS");
        c.FATURAS = l.campo(u"FATURAS");
        c.FAVORECIDO = l.campo(u"FAVORECIDO");
        c.STATUS = l.campo(u"STATUS");
        cheques.push_back(std::move(c));
    }
    // Counts the rows fetched, not those copied, since the loop has already left the extra one
    // out.
    if (haMais)
        *haMais = r.linhas() > limite;
    return cheques;
}

// Follows the same limit-plus-one rule as listarCheques, without settlements or bank data. Sheets
// with no linked account are listed with a null name unless cCTA is given.
std::vector<FolhaListada> listarFolhas(std::optional<qint32> cCTA, std::optional<qint64> numero, int limite,
                                       bool *haMais)
{
    db::Consulta q(QStringLiteral("SELECT A.NR_CHQ, C.NOME_CONTA, Z.STATUS FROM FIN_OPFI_CHQ_CTA A "
                                  "LEFT JOIN FIN_CONTA_CTACC_BANCARIA_CHQ B ON B.CTACHQ = A.CTACHQ AND B.SIT_REG = 'E' "
                                  "LEFT JOIN FIN_CONTA C ON C.cCTA = B.cCTA "
                                  "LEFT JOIN ztr_status Z ON A.SPS = Z.SPS "
                                  "WHERE A.SIT_REG = 'E'"));
    if (cCTA)
        q.add(QStringLiteral("AND B.cCTA = ?"), {*cCTA});
    // The number is padded as at registration, so a search for 101 looks for "000000101".
    if (numero)
        q.add(QStringLiteral("AND A.NR_CHQ = ?"), {numeroCheque(*numero)});
    q.add(QStringLiteral("ORDER BY A.idCHEQUE LIMIT ") + QString::number(limite + 1));
    std::vector<FolhaListada> folhas;
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    for (const db::Linha &l : r) {
        if (static_cast<int>(folhas.size()) == limite)
            break;
        folhas.push_back({l.campo(u"NR_CHQ"), l.campo(u"NOME_CONTA"), l.campo(u"STATUS")});
    }
    if (haMais)
        *haMais = r.linhas() > limite;
    return folhas;
}

} // namespace arv::tesouraria
