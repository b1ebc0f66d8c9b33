/*
 * Reads and writes cash registers and cashiers. Each public function opens its own connection and
 * hands values over as bound parameters. Rows are not removed: SIT_REG is 'E' on a live row and
 * 'X' on a deleted one, and the searches and single reads of registers and cashiers accept 'E'
 * alone. SPS holds the status separately, and ztr_status gives its text.
 */
#include "finance/registrations/caixas_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/relogio.h"

namespace arv::cadastros {

using db::Conexao;
using db::Valor;
using db::textoOuNulo;

namespace {

Conexao abrir()
{
    return db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
}

// Turns an empty result into an empty optional, so that lerCaixa and lerOperador can tell a
// missing or deleted key from a row.
std::optional<db::Linha> primeira(const db::Resultado &r)
{
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace

QStringList tiposCaixa()
{
    Conexao c = abrir();
    QStringList r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT TIPO_CAIXA FROM FIN_CONTA_CTACXA_ARQUIVO_IDTIPO "
                                                         "WHERE SIT_REG = 'E' AND TIPO_CAIXA IS NOT NULL ORDER BY TIPO_CAIXA")))
        r << l.texto(u"TIPO_CAIXA");
    return r;
}

qint32 codigoTipoCaixa(const QString &tipo)
{
    Conexao c = abrir();
    // An unknown type gives 0: no value becomes an empty string, and toInt turns that into 0.
    return c.valor(QStringLiteral("SELECT IDtCXA FROM FIN_CONTA_CTACXA_ARQUIVO_IDTIPO WHERE TIPO_CAIXA = ? LIMIT 1"), {tipo})
        .value_or(QString())
        .toInt();
}

bool nomeCaixaExiste(const QString &nome)
{
    Conexao c = abrir();
    // The count comes back as text, so "2" becomes 2 and the test is true; a missing value counts
    // as 0. The name of a deleted register is free to be used again.
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACXA_ARQUIVO WHERE SIT_REG = 'E' AND NOME_CXA = ?"),
                   {nome})
               .value_or(QString())
               .toInt()
        > 0;
}

qint32 GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(const Caixa &cx)
{
    Conexao c = abrir();
    db::Transacao t(c);
    // On an update the caller's key is returned unchanged; an insert replaces it below.
    qint32 chave = cx.IDcaixa;
    if (cx.inclusao) {
        // A CUS of 0 is stored as null, not as zero. CUS and SPS_NEW are used by this branch
        // alone, so an update leaves the stored user and status as they are.
        c.executar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (NR_CXA, IDtCXA, NOME_CXA, OBSERVACAO, CUS, DT_EM, "
                                  "HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {textoOuNulo(cx.NR_CXA), textoOuNulo(cx.IDtCXA), textoOuNulo(cx.NOME_CXA), textoOuNulo(cx.OBSERVACAO),
                    cx.CUS ? Valor(cx.CUS) : Valor::nulo(), db::dataBanco(), db::horaBanco(), textoOuNulo(cx.SPS_NEW)});
        // Read from the connection that made the insert, before another statement runs on it.
        chave = static_cast<qint32>(c.ultimoId());
    } else {
        // OBSERVACAO is written on each update, so it can be emptied, while the three fields below
        // change only when they hold text. With NR_CXA "7" and the type and name empty, the
        // statement sets OBSERVACAO and NR_CXA and keeps the rest. This fixed first assignment is
        // what lets the optional ones begin with a comma.
        db::Consulta q(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET OBSERVACAO = ?"), {textoOuNulo(cx.OBSERVACAO)});
        if (!cx.IDtCXA.isEmpty())
            q.add(QStringLiteral(", IDtCXA = ?"), {cx.IDtCXA});
        if (!cx.NR_CXA.isEmpty())
            q.add(QStringLiteral(", NR_CXA = ?"), {cx.NR_CXA});
        if (!cx.NOME_CXA.isEmpty())
            q.add(QStringLiteral(", NOME_CXA = ?"), {cx.NOME_CXA});
        q.add(QStringLiteral("WHERE IDcaixa = ?"), {cx.IDcaixa});
        c.executar(q);
    }
    t.confirmar();
    return chave;
}

void excluirCaixa(qint32 idCaixa)
{
    Conexao c = abrir();
    c.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SIT_REG = 'X' WHERE IDcaixa = ?"), {idCaixa});
}

void encerrarCaixa(qint32 idCaixa, qint32 sps)
{
    Conexao c = abrir();
    // A register deleted in the meantime matches no row and keeps its status.
    c.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = ? WHERE IDcaixa = ? AND SIT_REG = 'E'"),
               {sps, idCaixa});
}

db::Resultado pesquisarCaixas(const QString &texto, texto::Casamento casamento)
{
    Conexao c = abrir();
    // The left joins keep a register whose type or status has no matching row; that text is then
    // null. Without an ORDER BY the order of the rows is not fixed.
    return c.consultar(QStringLiteral("SELECT A.IDcaixa, A.NOME_CXA, A.NR_CXA, A.OBSERVACAO, B.TIPO_CAIXA, Z.STATUS "
                                      "FROM FIN_CONTA_CTACXA_ARQUIVO A "
                                      "LEFT JOIN FIN_CONTA_CTACXA_ARQUIVO_IDTIPO B ON B.IDtCXA = A.IDtCXA "
                                      "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                                      "WHERE A.SIT_REG = 'E' AND A.NOME_CXA LIKE ?"),
                       {padraoLike(texto, casamento)});
}

std::optional<db::Linha> lerCaixa(qint32 idCaixa)
{
    Conexao c = abrir();
    return primeira(c.consultar(QStringLiteral("SELECT A.IDcaixa, A.NOME_CXA, A.IDtCXA, A.NR_CXA, A.OBSERVACAO, B.TIPO_CAIXA "
                                               "FROM FIN_CONTA_CTACXA_ARQUIVO A "
                                               "LEFT JOIN FIN_CONTA_CTACXA_ARQUIVO_IDTIPO B ON B.IDtCXA = A.IDtCXA "
                                               "WHERE A.SIT_REG = 'E' AND A.IDcaixa = ?"),
                                {idCaixa}));
}

void inserirOperador(const OperadorCaixa &op)
{
    Conexao c = abrir();
    // The date comes from the caller, the time from horaBanco at the moment of writing. The row
    // starts out live.
    c.executar(QStringLiteral("INSERT INTO SIS_SRS_CAIXA (NOME, CRS, IDtRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
               {textoOuNulo(op.NOME), textoOuNulo(op.CRS), textoOuNulo(op.IDtRS), op.CUS ? Valor(op.CUS) : Valor::nulo(),
                textoOuNulo(op.DT_EM), db::horaBanco(), textoOuNulo(op.SPS_NEW)});
}

void atualizarStatusOperador(qint32 cCXA, const QString &sps)
{
    Conexao c = abrir();
    // Only a live cashier: one deleted elsewhere after it was listed stays deleted.
    db::Consulta q(QStringLiteral("UPDATE SIS_SRS_CAIXA SET SIT_REG = 'E'"));
    // With no status given, the statement still has a valid assignment, which sets SIT_REG to the
    // value that the rows matched by the WHERE already hold.
    if (!sps.isEmpty())
        q.add(QStringLiteral(", SPS = ?"), {sps});
    q.add(QStringLiteral("WHERE cCXA = ? AND SIT_REG = 'E'"), {cCXA});
    c.executar(q);
}

void excluirOperador(qint32 cCXA)
{
    Conexao c = abrir();
    c.executar(QStringLiteral("UPDATE SIS_SRS_CAIXA SET SIT_REG = 'X' WHERE cCXA = ?"), {cCXA});
}

db::Resultado pesquisarOperadores(const QString &texto, texto::Casamento casamento, qint32 spsFiltro,
                                  const QString &ordem)
{
    db::Consulta q(QStringLiteral("SELECT T.cCXA, T.NOME, T.IDtRS, T.CRS, T.DT_EM, T.HR_EM, T.SIT_REG, Z.STATUS "
                                  "FROM SIS_SRS_CAIXA T LEFT JOIN ztr_status Z ON Z.SPS = T.SPS "
                                  "WHERE T.SIT_REG = 'E' AND T.NOME LIKE ?"),
                   {padraoLike(texto, casamento)});
    if (spsFiltro)
        q.add(QStringLiteral("AND T.SPS = ?"), {spsFiltro});
    // ordem is compared with two known words and never becomes part of the SQL text; another value
    // leaves the rows in no fixed order. The clause has to come after the status filter.
    if (ordem == u"NOME")
        q.add(QStringLiteral("ORDER BY T.NOME"));
    else if (ordem == u"CODIGO")
        q.add(QStringLiteral("ORDER BY T.cCXA"));
    Conexao c = abrir();
    return c.consultar(q);
}

std::optional<db::Linha> lerOperador(qint32 cCXA)
{
    Conexao c = abrir();
    // RAZAO_SOCIAL comes from SIS_RS_FUNCIONARIO alone. A cashier whose CRS has no row there is
    // still returned, with that name null.
    return primeira(c.consultar(QStringLiteral("SELECT T.cCXA, T.NOME, T.IDtRS, T.CRS, T.SPS, T.SIT_REG, R.RAZAO_SOCIAL, "
                                               "Z.STATUS FROM SIS_SRS_CAIXA T "
                                               "LEFT JOIN SIS_RS_FUNCIONARIO R ON R.CRS = T.CRS "
                                               "LEFT JOIN ztr_status Z ON Z.SPS = T.SPS "
                                               "WHERE T.SIT_REG = 'E' AND T.cCXA = ?"),
                                {cCXA}));
}

} // namespace arv::cadastros
