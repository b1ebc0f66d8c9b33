/*
 * Keeps card administrators, the two kinds of card account record and the card accounts of
 * receipts in SQL tables. A save, delete or closing comes as a pair: the overload without a
 * connection opens a transaction on kArventis and hands it to the other, which works on the
 * caller's connection. Saves check under lock first and write afterwards; a broken rule comes back
 * as a refused Verificacao, other database errors as exceptions. Deleting only turns SIT_REG from
 * 'E' to 'X', so lookups of live rows filter on 'E'. Reads take a connection through abrir, not
 * the caller's.
 */
#include "finance/ledger/cartoes_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/contas_dados.h"

namespace arv::cadastros {

using db::Conexao;
using db::Valor;
using db::textoOuNulo;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The server refused a second live row under a unique key.
constexpr int kChaveDuplicada = 1062;

Conexao abrir()
{
    return db::ABRIR_CONEXAO(kArventis);
}

// Turns an empty result into nullopt, so the single-record readers can tell "no such live row"
// from a row whose columns are empty.
std::optional<db::Linha> primeira(const db::Resultado &r)
{
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// Runs a lookup whose only parameter is the name and whose first column is the code. The callers'
// SQL settles which row wins when a name is repeated; this function just takes the value it gets.
std::optional<qint32> codigo(const QString &sql, const QString &nome)
{
    Conexao c = abrir();
    const auto v = c.valor(sql, {nome});
    if (!v)
        return std::nullopt;
    return v->toInt();
}

// Builds the refused result the saves return. Without further arguments the message carries no
// icon and no title, as with the plain "not found" and "duplicate" refusals.
db::Verificacao recusa(const QString &texto, db::Aviso::Icone icone = db::Aviso::Icone::Nenhum,
                       const QString &titulo = QString())
{
    return db::Verificacao::recusada(db::Aviso{texto, titulo, icone});
}

// An absent rate becomes NULL, which is not the same as a rate of zero: on an insert it is stored
// as NULL, and on an update GRAVAR_CARTAO skips it, while a zero rate is written.
Valor taxaOuNulo(const std::optional<texto::Taxa> &t)
{
    return t ? Valor(t->paraBanco()) : Valor::nulo();
}

// What tells the two record tables apart; table and column names are fixed text.
struct TabelaCartao {
    // These three names are concatenated straight into SQL, since placeholders cannot stand for
    // identifiers. They must stay constants of the code and never take text from a user.
    QString tabela;
    QString chave;
    QString numero;
};

// The two descriptions are built once and live until the program ends, so callers may keep the
// reference. Any variant other than Despesa gets the receivable table.
const TabelaCartao &tabela(VarianteCartao v)
{
    static const TabelaCartao despesa{QStringLiteral("FIN_OPFI_DESPESA_CCREDITO_CADASTRO"),
                                      QStringLiteral("NR_CCREDITO"), QStringLiteral("CARTAO_CREDITO")};
    static const TabelaCartao receita{QStringLiteral("FIN_OPFI_RECEITA_CTARC_CADASTRO"), QStringLiteral("NR_RC"),
                                      QStringLiteral("CONTA_CARTAO")};
    return v == VarianteCartao::Despesa ? despesa : receita;
}

// Column and value of every field the record's variant saves, in the table's order.
std::vector<std::pair<QString, Valor>> campos(const RegistroCartao &r)
{
    // The card number is cut to its first 10 characters before saving, in both variants:
    // "123456789012" is stored as "1234567890". No message tells the caller about the cut.
    const Valor numero = textoOuNulo(r.numero.left(10));
    // Fields of the other variant are simply left out: an IDtRC filled in on a Despesa record goes
    // nowhere. Each name must be a column of the table that tabela returns for the same variant,
    // because GRAVAR_CARTAO joins the two into one statement.
    if (r.variante == VarianteCartao::Despesa)
        return {{QStringLiteral("CARTAO_CREDITO"), numero},
                {QStringLiteral("cCTA"), textoOuNulo(r.cCTA)},
                {QStringLiteral("cADMC"), textoOuNulo(r.cADMC)},
                {QStringLiteral("tBand"), textoOuNulo(r.tBand)},
                {QStringLiteral("TXJR_ROT"), taxaOuNulo(r.TXJR_ROT)},
                {QStringLiteral("PPGTO"), textoOuNulo(r.PPGTO)},
                {QStringLiteral("DIA"), textoOuNulo(r.DIA)},
                {QStringLiteral("DIAB"), textoOuNulo(r.DIAB)},
                {QStringLiteral("LIMITE_CREDITO"),
                 r.LIMITE_CREDITO ? Valor(r.LIMITE_CREDITO->paraBanco()) : Valor::nulo()}};
    return {{QStringLiteral("IDtRC"), textoOuNulo(r.IDtRC)},
            {QStringLiteral("CONTA_CARTAO"), numero},
            {QStringLiteral("cCTA"), textoOuNulo(r.cCTA)},
            {QStringLiteral("cADMC"), textoOuNulo(r.cADMC)},
            {QStringLiteral("tBand"), textoOuNulo(r.tBand)},
            {QStringLiteral("TX_FIN"), taxaOuNulo(r.TX_FIN)},
            {QStringLiteral("TX_credito"), taxaOuNulo(r.TX_credito)},
            {QStringLiteral("TX_debito"), taxaOuNulo(r.TX_debito)},
            {QStringLiteral("nr_maquina"), textoOuNulo(r.nr_maquina)},
            {QStringLiteral("nr_maxparc"), textoOuNulo(r.nr_maxparc)},
            {QStringLiteral("prazo_credito"), textoOuNulo(r.prazo_credito)},
            {QStringLiteral("prazo_debito"), textoOuNulo(r.prazo_debito)}};
}

} // namespace

// ---- Card administrators ------------------------------------------------------------

db::Verificacao GRAVAR_ADM_CARTAO(const AdministradoraCartao &adm, qint32 *chave)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return GRAVAR_ADM_CARTAO(c, adm, chave); });
}

db::Verificacao GRAVAR_ADM_CARTAO(Conexao &conexao, const AdministradoraCartao &adm, qint32 *chave)
{
    // The steps run in order: lock the live row being updated, look for another live row with the
    // name, then write. *chave is set only after the write has succeeded, so a refusal leaves it
    // as the caller had it.
    return db::emTransacao(conexao, [&](Conexao &c) -> db::Verificacao {
        // Without this check an update of a deleted administrator would revive it, because the
        // UPDATE below filters by key alone and sets SIT_REG to 'E'.
        if (!adm.inclusao
            && !c.valor(QStringLiteral("SELECT cAdmC FROM FINZTR_ADM_CARTAO WHERE cAdmC = ? AND SIT_REG = 'E' FOR UPDATE"),
                        {adm.cAdmC}))
            return recusa(kNenhumRegistro);
        // Locked, so that a second workstation saving the same name waits for this one.
        const bool outra = c.valor(QStringLiteral("SELECT cAdmC FROM FINZTR_ADM_CARTAO WHERE SIT_REG = 'E' "
                                                  "AND ADMINISTRADORA = ? AND cAdmC <> ? FOR UPDATE"),
                                   {adm.nome, adm.inclusao ? 0 : adm.cAdmC})
                               .has_value();
        // The row being updated is left out of the search: saving administrator 7 under its
        // unchanged name asks for cAdmC <> 7 and finds no duplicate. An inclusion has no key yet,
        // so it asks for cAdmC <> 0 and is compared with the live rows under their real keys.
        if (outra)
            return recusa(kAdministradoraDuplicada);
        try {
            if (adm.inclusao) {
                c.executar(QStringLiteral("INSERT INTO FINZTR_ADM_CARTAO (ADMINISTRADORA, CNPJ, SIT_REG) VALUES (?, ?, 'E')"),
                           {textoOuNulo(adm.nome), textoOuNulo(adm.cnpj)});
                // The generated key is read on the same connection right after the INSERT; another
                // insert in between would change what ultimoId refers to.
                if (chave)
                    *chave = static_cast<qint32>(c.ultimoId());
            } else {
                c.executar(QStringLiteral("UPDATE FINZTR_ADM_CARTAO SET ADMINISTRADORA = ?, CNPJ = ?, SIT_REG = 'E' "
                                          "WHERE cAdmC = ?"),
                           {textoOuNulo(adm.nome), textoOuNulo(adm.cnpj), adm.cAdmC});
                if (chave)
                    *chave = adm.cAdmC;
            }
        } catch (const db::ErroBanco &e) {
            // The unique key is the second barrier after the search above. Its error 1062 becomes
            // the same refusal the user would get from the search; any other database error goes
            // on to the caller.
            if (e.codigoNativo() != kChaveDuplicada)
                throw;
            return recusa(kAdministradoraDuplicada);
        }
        return db::Verificacao::aceita();
    });
}

void excluirAdministradora(qint32 cAdmC)
{
    db::executarEmTransacao(kArventis, [&](Conexao &c) { excluirAdministradora(c, cAdmC); });
}

void excluirAdministradora(Conexao &conexao, qint32 cAdmC)
{
    // The cards tied to the administrator are not touched: they keep their cADMC. A key with no
    // row changes nothing and gives no sign of it.
    db::executarEmTransacao(conexao, [&](Conexao &c) {
        c.executar(QStringLiteral("UPDATE FINZTR_ADM_CARTAO SET SIT_REG = 'X' WHERE cAdmC = ?"), {cAdmC});
    });
}

db::Resultado pesquisarAdministradoras(const QString &texto, Casamento casamento)
{
    Conexao c = abrir();
    return c.consultar(QStringLiteral("SELECT cAdmC, ADMINISTRADORA, CNPJ FROM FINZTR_ADM_CARTAO "
                                      "WHERE SIT_REG = 'E' AND ADMINISTRADORA LIKE ?"),
                       {db::padraoLike(texto, casamento)});
}

std::optional<db::Linha> lerAdministradora(qint32 cAdmC)
{
    Conexao c = abrir();
    return primeira(c.consultar(
        QStringLiteral("SELECT cAdmC, ADMINISTRADORA, CNPJ FROM FINZTR_ADM_CARTAO WHERE SIT_REG = 'E' AND cAdmC = ?"),
        {cAdmC}));
}

// ---- Card account records -----------------------------------------------------------

db::Verificacao GRAVAR_CARTAO(const RegistroCartao &r, qint32 *chave)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return GRAVAR_CARTAO(c, r, chave); });
}

db::Verificacao GRAVAR_CARTAO(Conexao &conexao, const RegistroCartao &r, qint32 *chave)
{
    // Table names and field values are prepared before the transaction starts, so insert and
    // update work from the same list and locks are not held while it is built.
    const TabelaCartao &t = tabela(r.variante);
    const auto valores = campos(r);
    return db::emTransacao(conexao, [&](Conexao &c) -> db::Verificacao {
        // A card is tied to a live administrator only; the share lock keeps it
        // from being deleted until this save is done.
        if (!r.cADMC.isEmpty()
            && !c.valor(QStringLiteral("SELECT cAdmC FROM FINZTR_ADM_CARTAO WHERE cAdmC = ? AND SIT_REG = 'E' "
                                       "LOCK IN SHARE MODE"),
                        {r.cADMC}))
            return recusa(kAdministradoraDaConta, db::Aviso::Icone::Exclamacao, QStringLiteral("ATENÇÂO"));
        if (r.inclusao) {
            // Column names and markers grow together with the parameters, one of each per field. A
            // Despesa record gives 9 fields, so the statement ends up with 9 + 4 = 13 markers; a
            // Receita record gives 12 + 4 = 16.
            QString colunas;
            QString marcas;
            db::Parametros p;
            for (const auto &[coluna, valor] : valores) {
                colunas += coluna + QStringLiteral(", ");
                marcas += QStringLiteral("?, ");
                p.push_back(valor);
            }
            const QString usuario = r.variante == VarianteCartao::Despesa ? QStringLiteral("CUS") : QStringLiteral("cus");
            // From here the parameters must follow the fixed tail of the INSERT: user, DT_EM,
            // HR_EM, SPS. Swapping two pushes would put values under the wrong columns. A CUS of 0
            // counts as no user and is stored as NULL.
            p.push_back(r.CUS ? Valor(r.CUS) : Valor::nulo());
            // Date and hour come from one reading, so a save around midnight cannot pair the date
            // of one day with the hour of the next.
            const db::DataHoraBanco agora = db::dataHoraBanco();
            p.push_back(agora.data);
            p.push_back(agora.hora);
            p.push_back(textoOuNulo(r.SPS));
            c.executar(QStringLiteral("INSERT INTO ") + t.tabela + QStringLiteral(" (") + colunas + usuario
                           + QStringLiteral(", DT_EM, HR_EM, SPS, SIT_REG) VALUES (") + marcas
                           + QStringLiteral("?, ?, ?, ?, 'E')"),
                       p);
            if (chave)
                *chave = static_cast<qint32>(c.ultimoId());
            return db::Verificacao::aceita();
        }
        // An update never brings a record deleted meanwhile back to life.
        if (!c.valor(QStringLiteral("SELECT ") + t.chave + QStringLiteral(" FROM ") + t.tabela + QStringLiteral(" WHERE ")
                         + t.chave + QStringLiteral(" = ? AND SIT_REG = 'E' FOR UPDATE"),
                     {r.chave}))
            return recusa(kNenhumRegistro);
        // Only the fields with a value enter the SET list, so an update cannot clear a column.
        // CUS, DT_EM, HR_EM and SPS belong to the inclusion and stay as they were.
        db::Consulta q(QStringLiteral("UPDATE ") + t.tabela + QStringLiteral(" SET"));
        for (const auto &[coluna, valor] : valores)
            if (!valor.ehNulo())
                q.add(coluna + QStringLiteral(" = ?,"), {valor});
        // Each field piece ends in a comma, and this fixed assignment closes the list. With only
        // DIA given, the statement reads SET DIA = ?, SIT_REG = 'E' WHERE NR_CCREDITO = ?; with no
        // field at all it is still valid SQL.
        q.add(QStringLiteral("SIT_REG = 'E' WHERE ") + t.chave + QStringLiteral(" = ?"), {r.chave});
        c.executar(q);
        if (chave)
            *chave = r.chave;
        return db::Verificacao::aceita();
    });
}

void excluirCartao(VarianteCartao v, qint32 chave)
{
    db::executarEmTransacao(kArventis, [&](Conexao &c) { excluirCartao(c, v, chave); });
}

void excluirCartao(Conexao &conexao, VarianteCartao v, qint32 chave)
{
    const TabelaCartao &t = tabela(v);
    db::executarEmTransacao(conexao, [&](Conexao &c) {
        // The SIT_REG = 'E' condition makes a repeated delete, or an unknown key, change no row.
        // The caller is not told which of these happened.
        c.executar(QStringLiteral("UPDATE ") + t.tabela + QStringLiteral(" SET SIT_REG = 'X' WHERE SIT_REG = 'E' AND ")
                       + t.chave + QStringLiteral(" = ?"),
                   {chave});
    });
}

void encerrarCartao(VarianteCartao v, qint32 chave, qint32 sps)
{
    db::executarEmTransacao(kArventis, [&](Conexao &c) { encerrarCartao(c, v, chave, sps); });
}

void encerrarCartao(Conexao &conexao, VarianteCartao v, qint32 chave, qint32 sps)
{
    const TabelaCartao &t = tabela(v);
    db::executarEmTransacao(conexao, [&](Conexao &c) {
        // Closing changes the status and nothing else. SIT_REG stays 'E', so a closed card still
        // appears in pesquisarCartoes, still opens in lerCartao and still counts as live in
        // cartaoVivo.
        c.executar(QStringLiteral("UPDATE ") + t.tabela + QStringLiteral(" SET SPS = ? WHERE SIT_REG = 'E' AND ")
                       + t.chave + QStringLiteral(" = ?"),
                   {sps, chave});
    });
}

db::Resultado pesquisarCartoes(VarianteCartao v, const QString &texto, Casamento casamento)
{
    const TabelaCartao &t = tabela(v);
    Conexao c = abrir();
    // CHAVE and NUMERO are aliases, so the caller reads both variants by the same names. The
    // bank's name is reached in three hops, from account to institution to bank. LEFT JOINs keep a
    // card in the list when a link is missing, and the joined tables are not filtered by SIT_REG,
    // so a deleted administrator's name still shows.
    return c.consultar(
        QStringLiteral("SELECT A.") + t.chave + QStringLiteral(" AS CHAVE, A.") + t.numero
            + QStringLiteral(" AS NUMERO, K.ADMINISTRADORA, L.BANDEIRA, E.FANTASIA_BANCO, Z.STATUS FROM ") + t.tabela
            + QStringLiteral(" A LEFT JOIN FIN_CONTA_CTACC_BANCARIA C ON C.cCTA = A.cCTA"
                             " LEFT JOIN sis_rs_instituicao_financeira D ON D.CRS = C.cBCO"
                             " LEFT JOIN FINZTR_BANCO_CENTRAL E ON E.NR_BCO = D.NR_BCO"
                             " LEFT JOIN FINZTR_ADM_CARTAO K ON K.cAdmC = A.cADMC"
                             " LEFT JOIN FINZTR_ADM_CARTAO_BANDEIRA L ON L.tBand = A.tBand"
                             " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E' AND A.")
            + t.numero + QStringLiteral(" LIKE ?"),
        {db::padraoLike(texto, casamento)});
}

bool cartaoVivo(VarianteCartao v, qint32 chave)
{
    const TabelaCartao &t = tabela(v);
    Conexao c = abrir();
    // Only the existence of a row matters, hence the constant 1 and LIMIT 1: no column of the
    // record is read.
    return c.valor(QStringLiteral("SELECT 1 FROM ") + t.tabela + QStringLiteral(" WHERE ") + t.chave
                       + QStringLiteral(" = ? AND SIT_REG = 'E' LIMIT 1"),
                   {chave})
        .has_value();
}

bool contaTitularViva(qint32 cCTA)
{
    Conexao c = abrir();
    return c.valor(QStringLiteral("SELECT 1 FROM FIN_CONTA WHERE cCTA = ? AND SIT_REG = 'E' LIMIT 1"), {cCTA})
        .has_value();
}

std::optional<db::Linha> lerCartao(VarianteCartao v, qint32 chave)
{
    const TabelaCartao &t = tabela(v);
    // The receivable type is joined only for Receita, the variant that saves an IDtRC. For Despesa
    // the row has no TIPO_CARTAO column, so callers must check the variant before asking for it.
    const bool receita = v == VarianteCartao::Receita;
    Conexao c = abrir();
    return primeira(c.consultar(
        QStringLiteral("SELECT A.*, K.ADMINISTRADORA, L.BANDEIRA, L.TIPO_BANDEIRA, Z.STATUS")
            + (receita ? QStringLiteral(", A1.TIPO_CARTAO") : QString()) + QStringLiteral(" FROM ") + t.tabela
            + QStringLiteral(" A LEFT JOIN FINZTR_ADM_CARTAO K ON K.cAdmC = A.cADMC"
                             " LEFT JOIN FINZTR_ADM_CARTAO_BANDEIRA L ON L.tBand = A.tBand"
                             " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS")
            + (receita ? QStringLiteral(" LEFT JOIN fin_opfi_receita_ctarc_idtipo A1 ON A1.IDtRC = A.IDtRC") : QString())
            + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.") + t.chave + QStringLiteral(" = ?"),
        {chave}));
}

std::vector<ContaListada> pesquisarContasTitulares(const QString &texto, Casamento c, qint32 especie)
{
    // Current accounts (type 1) that are open (785).
    return pesquisarContas(QStringLiteral("1"), texto, c, FiltroContas{785, especie});
}

std::optional<qint32> codigoAdministradora(const QString &nome)
{
    // The name is matched whole, not as a pattern. If live rows 12 and 40 shared a name, the
    // ordering would give 12 each time; the other two code lookups follow the same rule with their
    // own keys.
    return codigo(QStringLiteral("SELECT cAdmC FROM FINZTR_ADM_CARTAO WHERE SIT_REG = 'E' AND ADMINISTRADORA = ? "
                                 "ORDER BY cAdmC LIMIT 1"),
                  nome);
}

std::optional<qint32> codigoBandeira(const QString &nome)
{
    return codigo(QStringLiteral("SELECT tBand FROM FINZTR_ADM_CARTAO_BANDEIRA WHERE SIT_REG = 'E' AND BANDEIRA = ? "
                                 "ORDER BY tBand LIMIT 1"),
                  nome);
}

std::optional<qint32> codigoTipoRecebivel(const QString &nome)
{
    return codigo(QStringLiteral("SELECT IDtRC FROM fin_opfi_receita_ctarc_idtipo WHERE SIT_REG = 'E' "
                                 "AND TIPO_CARTAO = ? ORDER BY IDtRC LIMIT 1"),
                  nome);
}

// ---- Card accounts of card receipts ----------------------------------------------------

QStringList contasCartaoRecebimento()
{
    Conexao c = abrir();
    QStringList r;
    // Accounts without a name are left out, as they could not be picked or looked up by name
    // afterwards. Repeated names are kept, and contaCartaoRecebimento then resolves such a name to
    // one row.
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT CONTA_CARTAO FROM fin_opfi_receita_crpc_cadastro_cartao "
                                                         "WHERE SIT_REG = 'E' AND CONTA_CARTAO IS NOT NULL "
                                                         "ORDER BY CONTA_CARTAO")))
        r << l.texto(u"CONTA_CARTAO");
    return r;
}

std::optional<ContaCartaoRecebimento> contaCartaoRecebimento(const QString &nome)
{
    Conexao c = abrir();
    // The lowest NR_RCCD wins among live accounts with the same name. SIT_REG is tested on the
    // account only, so the account is still returned when its administrator is deleted or not set.
    const auto l = primeira(c.consultar(QStringLiteral("SELECT A.NR_RCCD, B.cAdmC, B.ADMINISTRADORA "
                                                       "FROM fin_opfi_receita_crpc_cadastro_cartao A "
                                                       "LEFT JOIN FINZTR_ADM_CARTAO B ON B.cAdmC = A.cAdmC "
                                                       "WHERE A.SIT_REG = 'E' AND A.CONTA_CARTAO = ? "
                                                       "ORDER BY A.NR_RCCD LIMIT 1"),
                                        {nome}));
    if (!l)
        return std::nullopt;
    return ContaCartaoRecebimento{l->texto(u"NR_RCCD"), l->texto(u"cAdmC"), l->texto(u"ADMINISTRADORA")};
}

} // namespace arv::cadastros
