/*
 * Reads and writes cash registers and cashiers through SQL with bound values. The writes come in
 * pairs: the overload without a connection obtains one on kArventis and hands it to the overload
 * that takes a Conexao, which does the work inside emTransacao and can so join a caller's larger
 * operation. Rows are not physically removed here: SIT_REG is 'E' on a live row and 'X' on a
 * deleted one, and changes to an existing row first lock it with travarRegistroVivo and return its
 * refusal untouched. The reads open their own connection with abrir and turn each row into a plain
 * struct.
 */
#include "finance/registrations/accounts/caixas_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/gravacao.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/guardas.h"

namespace arv::cadastros {

using db::Conexao;
using db::Valor;
using db::textoOuNulo;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
const QString kTabela = QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO");
// Matched against the database error when a save fails, so it must be spelled exactly as the
// unique index in the schema. With another spelling a duplicate name would surface as a raw
// ErroBanco instead of the notice.
constexpr QStringView kNomeVivo = u"UX_CAIXA_NOME_VIVO";

Conexao abrir()
{
    return db::ABRIR_CONEXAO(kArventis);
}

// Runs on the caller's connection, so the check made while saving belongs to the same transaction
// as the insert. Rows marked 'X' are not counted, which frees the name of a deleted register. A
// missing value turns into empty text, then 0, and so counts as not taken.
bool nomeVivo(Conexao &c, const QString &nome)
{
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACXA_ARQUIVO WHERE SIT_REG = 'E' AND NOME_CXA = ?"),
                   {nome})
               .value_or(QString())
               .toInt()
        > 0;
}

// Turns an empty result into nullopt before the first row is touched, so lerCaixa and lerOperador
// have a single test for "not found".
std::optional<db::Linha> primeira(const db::Resultado &r)
{
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The type's name comes from a join on the code, so it is empty where the code is NULL.
CaixaLida caixaLida(const db::Linha &l)
{
    // The values fill CaixaLida by position, and nearly all are QString, so a changed field order
    // would compile and silently swap columns. STATUS is tested with tem because pesquisarCaixas
    // selects that column and lerCaixa does not; after lerCaixa it is empty.
    return {static_cast<qint32>(l.inteiro(u"IDcaixa")), l.texto(u"NOME_CXA"), l.texto(u"NR_CXA"), l.texto(u"OBSERVACAO"),
            l.texto(u"IDtCXA"), l.texto(u"TIPO_CAIXA"), l.tem(u"STATUS") ? l.texto(u"STATUS") : QString()};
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
    // The comparison yields 1 for a live type and 0 for a deleted one, so DESC puts live types
    // first and the lowest code breaks ties. With one name on codes 3 (deleted), 7 and 9 (both
    // live) the answer is 7; with only code 3 left it is still 3. An unknown name gives 0.
    return c.valor(QStringLiteral("SELECT IDtCXA FROM FIN_CONTA_CTACXA_ARQUIVO_IDTIPO WHERE TIPO_CAIXA = ? "
                                   "ORDER BY (SIT_REG = 'E') DESC, IDtCXA LIMIT 1"), {tipo})
        .value_or(QString())
        .toInt();
}

db::Aviso avisoCaixaExistente()
{
    return {QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME"), {}, db::Aviso::Icone::Nenhum};
}

// The answer holds only for the moment it is read; GRAVAR_FIN_CONTA_CTACXA_ARQUIVO repeats the
// check within its own transaction.
bool nomeCaixaExiste(const QString &nome)
{
    Conexao c = abrir();
    return nomeVivo(c, nome);
}

db::ComAviso<qint32> GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(const Caixa &cx)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(c, cx); });
}

db::ComAviso<qint32> GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(Conexao &c, const Caixa &cx)
{
    return db::emTransacao(c, [&](Conexao &t) -> db::ComAviso<qint32> {
        // An update returns this key as it came in; an insert replaces it with the generated one.
        qint32 chave = cx.IDcaixa;
        try {
            if (cx.inclusao) {
                // Catches the ordinary duplicate before anything is written. The update branch has
                // no such check: a rename onto a taken name is found only by the unique index, in
                // the catch below.
                if (nomeVivo(t, cx.NOME_CXA))
                    return {0, avisoCaixaExistente()};
                // Date and time are taken in one reading, so a save around midnight can't pair one
                // day's date with the other day's hour.
                const db::DataHoraBanco agora = db::dataHoraBanco();
                // A CUS of 0 is stored as NULL, not as code 0.
                t.executar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (NR_CXA, IDtCXA, NOME_CXA, OBSERVACAO, CUS, "
                                          "DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                           {textoOuNulo(cx.NR_CXA), textoOuNulo(cx.IDtCXA), textoOuNulo(cx.NOME_CXA),
                            textoOuNulo(cx.OBSERVACAO), cx.CUS ? Valor(cx.CUS) : Valor::nulo(), agora.data,
                            agora.hora, textoOuNulo(cx.SPS_NEW)});
                // Has to be read on the same connection and before another insert there, or it
                // would name a different row.
                chave = static_cast<qint32>(t.ultimoId());
            } else {
                if (db::Verificacao v = db::travarRegistroVivo(t, kTabela, QStringLiteral("IDcaixa"), cx.IDcaixa); !v)
                    return {0, v.aviso};
                // OBSERVACAO is written on every update, so emptying it takes effect, while an
                // empty type, number or name means "keep what is stored". Having one fixed column
                // first also lets each optional piece start with a comma: with only IDtCXA filled,
                // the SET list is OBSERVACAO = ?, IDtCXA = ?. CUS and SPS_NEW play no part in an
                // update.
                db::Consulta q(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET OBSERVACAO = ?"),
                               {textoOuNulo(cx.OBSERVACAO)});
                if (!cx.IDtCXA.isEmpty())
                    q.add(QStringLiteral(", IDtCXA = ?"), {cx.IDtCXA});
                if (!cx.NR_CXA.isEmpty())
                    q.add(QStringLiteral(", NR_CXA = ?"), {cx.NR_CXA});
                if (!cx.NOME_CXA.isEmpty())
                    q.add(QStringLiteral(", NOME_CXA = ?"), {cx.NOME_CXA});
                // Added last because the placeholders are positional: the key must follow the
                // values of whichever columns were added.
                q.add(QStringLiteral("WHERE IDcaixa = ? AND SIT_REG = 'E'"), {cx.IDcaixa});
                t.executar(q);
            }
        } catch (const db::ErroBanco &e) {
            // Only a clash on the name index becomes a refusal; other database errors go on to the
            // caller as exceptions.
            if (db::chaveDuplicada(e, kNomeVivo))
                return {0, avisoCaixaExistente()};
            throw;
        }
        return {chave, std::nullopt};
    });
}

db::Verificacao excluirCaixa(qint32 idCaixa)
{
    // Its own connection: the transaction begins read committed.
    Conexao c = db::exigirConexao(kArventis);
    return excluirCaixa(c, idCaixa);
}

db::Verificacao excluirCaixa(Conexao &c, qint32 idCaixa)
{
    // The in-use check again once the register is locked, reading what is committed.
    db::LeituraConfirmada nivel(c);
    // The read level is set up before this call and lasts until it has returned. Inside the lambda
    // it would come too late, as the transaction would already have begun.
    return db::emTransacao(c, [&](Conexao &t) -> db::Verificacao {
        if (db::Verificacao v = db::travarRegistroVivo(t, kTabela, QStringLiteral("IDcaixa"), idCaixa); !v)
            return v;
        // Must stay after the lock and before the update: checked earlier, its answer could be
        // outdated by the time the row is marked.
        if (db::Verificacao v = db::CONSISTIR_EXCLUSAO_CAIXA(t, idCaixa); !v)
            return v;
        t.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SIT_REG = 'X' WHERE IDcaixa = ? AND SIT_REG = 'E'"),
                   {idCaixa});
        return db::Verificacao::aceita();
    });
}

db::Verificacao encerrarCaixa(qint32 idCaixa, qint32 sps)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return encerrarCaixa(c, idCaixa, sps); });
}

db::Verificacao encerrarCaixa(Conexao &c, qint32 idCaixa, qint32 sps)
{
    return db::emTransacao(c, [&](Conexao &t) -> db::Verificacao {
        if (db::Verificacao v = db::travarRegistroVivo(t, kTabela, QStringLiteral("IDcaixa"), idCaixa); !v)
            return v;
        // Closing changes SPS alone. The row keeps SIT_REG 'E', so a closed register is still
        // listed and its name still counts as taken.
        t.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = ? WHERE IDcaixa = ? AND SIT_REG = 'E'"),
                   {sps, idCaixa});
        return db::Verificacao::aceita();
    });
}

std::vector<CaixaLida> pesquisarCaixas(const QString &texto, texto::Casamento casamento)
{
    Conexao c = abrir();
    std::vector<CaixaLida> caixas;
    // The LEFT JOINs keep registers that have no type or no matching status. There is no ORDER BY,
    // so callers can't count on any order.
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT A.IDcaixa, A.NOME_CXA, A.IDtCXA, A.NR_CXA, A.OBSERVACAO, B.TIPO_CAIXA, Z.STATUS "
                                    "FROM FIN_CONTA_CTACXA_ARQUIVO A "
                                    "LEFT JOIN FIN_CONTA_CTACXA_ARQUIVO_IDTIPO B ON B.IDtCXA = A.IDtCXA "
                                    "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                                    "WHERE A.SIT_REG = 'E' AND A.NOME_CXA LIKE ?"),
                     // A typed "%" or "_" keeps its wildcard meaning; the text is bound all the same.
                     {db::padraoLikeComCuringas(texto, casamento)}))
        caixas.push_back(caixaLida(l));
    return caixas;
}

// A deleted register gives nullopt just like a key that never existed.
std::optional<CaixaLida> lerCaixa(qint32 idCaixa)
{
    Conexao c = abrir();
    const auto l = primeira(c.consultar(QStringLiteral("SELECT A.IDcaixa, A.NOME_CXA, A.IDtCXA, A.NR_CXA, A.OBSERVACAO, "
                                                       "B.TIPO_CAIXA FROM FIN_CONTA_CTACXA_ARQUIVO A "
                                                       "LEFT JOIN FIN_CONTA_CTACXA_ARQUIVO_IDTIPO B ON B.IDtCXA = A.IDtCXA "
                                                       "WHERE A.SIT_REG = 'E' AND A.IDcaixa = ?"),
                                        {idCaixa}));
    if (!l)
        return std::nullopt;
    return caixaLida(*l);
}

void inserirOperador(const OperadorCaixa &op)
{
    db::executarEmTransacao(kArventis, [&](Conexao &c) { inserirOperador(c, op); });
}

void inserirOperador(Conexao &c, const OperadorCaixa &op)
{
    db::executarEmTransacao(c, [&](Conexao &t) {
        // No name check precedes this insert. The date is the one the caller passes in op, while
        // the time is read from the database.
        t.executar(QStringLiteral("INSERT INTO SIS_SRS_CAIXA (NOME, CRS, IDtRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {textoOuNulo(op.NOME), textoOuNulo(op.CRS), textoOuNulo(op.IDtRS), op.CUS ? Valor(op.CUS) : Valor::nulo(),
                    textoOuNulo(op.DT_EM), db::horaBanco(), textoOuNulo(op.SPS_NEW)});
    });
}

db::Verificacao atualizarStatusOperador(qint32 cCXA, const QString &sps)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return atualizarStatusOperador(c, cCXA, sps); });
}

db::Verificacao atualizarStatusOperador(Conexao &c, qint32 cCXA, const QString &sps)
{
    return db::emTransacao(c, [&](Conexao &t) -> db::Verificacao {
        // Only a live cashier: one deleted elsewhere after it was listed stays deleted.
        if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("SIS_SRS_CAIXA"), QStringLiteral("cCXA"), cCXA); !v)
            return v;
        // With an empty sps nothing is written, yet the result is still accepted as long as the
        // cashier is live.
        if (!sps.isEmpty())
            t.executar(QStringLiteral("UPDATE SIS_SRS_CAIXA SET SPS = ? WHERE cCXA = ? AND SIT_REG = 'E'"), {sps, cCXA});
        return db::Verificacao::aceita();
    });
}

db::Verificacao excluirOperador(qint32 cCXA)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return excluirOperador(c, cCXA); });
}

db::Verificacao excluirOperador(Conexao &c, qint32 cCXA)
{
    return db::emTransacao(c, [&](Conexao &t) -> db::Verificacao {
        if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("SIS_SRS_CAIXA"), QStringLiteral("cCXA"), cCXA); !v)
            return v;
        // The row stays in the table, but the searches and reads here, which ask for 'E', no
        // longer find it.
        t.executar(QStringLiteral("UPDATE SIS_SRS_CAIXA SET SIT_REG = 'X' WHERE cCXA = ? AND SIT_REG = 'E'"), {cCXA});
        return db::Verificacao::aceita();
    });
}

std::vector<OperadorListado> pesquisarOperadores(const QString &texto, texto::Casamento casamento, qint32 spsFiltro,
                                                 const QString &ordem)
{
    db::Consulta q(QStringLiteral("SELECT T.cCXA, T.NOME, T.DT_EM, T.HR_EM, Z.STATUS "
                                  "FROM SIS_SRS_CAIXA T LEFT JOIN ztr_status Z ON Z.SPS = T.SPS "
                                  "WHERE T.SIT_REG = 'E' AND T.NOME LIKE ?"),
                   // A typed "%" keeps its wildcard meaning; the text is bound all the same.
                   {db::padraoLikeComCuringas(texto, casamento)});
    // The filter has to be added before any ORDER BY, and its value after the LIKE pattern. With
    // spsFiltro 3 and ordem "CODIGO" the query ends in AND T.SPS = ? ORDER BY T.cCXA, with the
    // pattern and 3 bound in that order.
    if (spsFiltro)
        q.add(QStringLiteral("AND T.SPS = ?"), {spsFiltro});
    // ordem is only compared with known words and never placed in the SQL text. Any other word
    // leaves the order to the database.
    if (ordem == u"NOME")
        q.add(QStringLiteral("ORDER BY T.NOME"));
    else if (ordem == u"CODIGO")
        q.add(QStringLiteral("ORDER BY T.cCXA"));
    Conexao c = abrir();
    std::vector<OperadorListado> operadores;
    for (const db::Linha &l : c.consultar(q))
        operadores.push_back({static_cast<qint32>(l.inteiro(u"cCXA")), l.texto(u"NOME"), l.data(u"DT_EM"),
                              l.texto(u"HR_EM"), l.texto(u"STATUS")});
    return operadores;
}

std::optional<OperadorLido> lerOperador(qint32 cCXA)
{
    Conexao c = abrir();
    // LEFT JOINs, so a cashier without a matching employee or status is still returned. Should a
    // join match several rows, only the first is used.
    const auto l = primeira(c.consultar(QStringLiteral("SELECT T.cCXA, T.NOME, T.IDtRS, T.CRS, T.SPS, R.RAZAO_SOCIAL, "
                                                       "Z.STATUS FROM SIS_SRS_CAIXA T "
                                                       "LEFT JOIN SIS_RS_FUNCIONARIO R ON R.CRS = T.CRS "
                                                       "LEFT JOIN ztr_status Z ON Z.SPS = T.SPS "
                                                       "WHERE T.SIT_REG = 'E' AND T.cCXA = ?"),
                                        {cCXA}));
    if (!l)
        return std::nullopt;
    // The joins give no name or status where the code is NULL.
    return OperadorLido{static_cast<qint32>(l->inteiro(u"cCXA")), l->texto(u"NOME"), l->texto(u"IDtRS"),
                        l->texto(u"CRS"), l->texto(u"SPS"), l->texto(u"RAZAO_SOCIAL"), l->texto(u"STATUS")};
}

} // namespace arv::cadastros
