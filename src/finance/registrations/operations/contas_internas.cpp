/*
 * Reads and writes the internal cash accounts in FIN_CTACXA_CADASTRO, where SIT_REG 'E' marks a
 * live row and 'X' a deleted one. Insert, alteration and deletion come in two overloads: one opens
 * its own connection to the ARVENTIS database and delegates to the other, which works on the
 * caller's connection. Expected refusals come back as values, a ComAviso with key 0 or a refused
 * Verificacao, while other database errors leave as exceptions. Alteration and deletion lock the
 * live row first; the insert relies on a name check backed by the table's unique key.
 */
#include "finance/registrations/operations/contas_internas.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/gravacao.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/guardas.h"

namespace arv::cadastros {

using db::textoOuNulo;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
const QString kTabela = QStringLiteral("FIN_CTACXA_CADASTRO");
// Must match the key's name in the schema: the catch blocks compare against it, and a mismatch
// would let a duplicate name escape as an ErroBanco instead of a refusal.
constexpr QStringView kNomeVivo = u"UX_CTACXA_NOME_VIVO";

// There is no SIT_REG condition, so a deleted account keeps its name taken. LIMIT 1 is enough
// because only the existence of a row matters.
bool nomeUsado(db::Conexao &c, const QString &nome)
{
    return c.valor(QStringLiteral("SELECT cCXA FROM FIN_CTACXA_CADASTRO WHERE CONTA_INTERNA = ? LIMIT 1"), {nome})
        .has_value();
}

// Columns are read by name, so a SELECT that feeds this function has to list all five.
ContaInterna contaDaLinha(const db::Linha &l)
{
    return {static_cast<qint32>(l.inteiro(u"cCXA")), l.texto(u"CONTA_INTERNA"), l.texto(u"TIPO_MOEDA"),
            l.texto(u"NR_CAIXA"), l.texto(u"OBSERVACAO")};
}

} // namespace

db::Aviso avisoContaInternaExistente()
{
    return {QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME"), {}, db::Aviso::Icone::Nenhum};
}

// The answer may be outdated as soon as it is returned, since it is read outside the save;
// incluirContaInterna therefore asks again.
bool contaInternaExiste(const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return nomeUsado(c, nome);
}

db::ComAviso<qint32> incluirContaInterna(const ContaInterna &conta, qint32 cus, const QDate &dataSessao)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) { return incluirContaInterna(c, conta, cus, dataSessao); });
}

db::ComAviso<qint32> incluirContaInterna(db::Conexao &c, const ContaInterna &conta, qint32 cus, const QDate &dataSessao)
{
    return db::emTransacao(c, [&](db::Conexao &cx) -> db::ComAviso<qint32> {
        // Checked again inside the save: deleted rows count too, as on the screen.
        if (nomeUsado(cx, conta.nome))
            return {0, avisoContaInternaExistente()};
        // Another connection can commit a live row with this name between the check above and this
        // insert; the unique key catches that case.
        try {
            // The user code is bound as text: 12 becomes "12", while 0 or a negative code becomes
            // NULL. An invalid session date falls back to the database's date; the time is the
            // database's in both cases.
            cx.executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, "
                                       "OBSERVACAO, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                        {textoOuNulo(conta.nome), textoOuNulo(conta.tipoMoeda), textoOuNulo(conta.nrCaixa),
                         textoOuNulo(conta.observacao), cus > 0 ? db::Valor(QString::number(cus)) : db::Valor::nulo(),
                         dataSessao.isValid() ? db::Valor(dataSessao.toString(QStringLiteral("yyyy-MM-dd")))
                                              : db::Valor(db::dataBanco()),
                         db::horaBanco()});
        } catch (const db::ErroBanco &e) {
            if (db::chaveDuplicada(e, kNomeVivo))
                return {0, avisoContaInternaExistente()};
            throw;
        }
        return {static_cast<qint32>(cx.ultimoId()), std::nullopt};
    });
}

db::Verificacao alterarContaInterna(const ContaInterna &conta)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) { return alterarContaInterna(c, conta); });
}

db::Verificacao alterarContaInterna(db::Conexao &c, const ContaInterna &conta)
{
    return db::emTransacao(c, [&](db::Conexao &cx) -> db::Verificacao {
        // If the account is no longer live, the refusal from the lock is returned as it is and
        // nothing is updated.
        if (db::Verificacao v = db::travarRegistroVivo(cx, kTabela, QStringLiteral("cCXA"), conta.cCXA); !v)
            return v;
        try {
            // CUS, DT_EM and HR_EM keep what the insert stored. No name check runs before this
            // statement, so a clash is detected by the unique key alone.
            cx.executar(QStringLiteral("UPDATE FIN_CTACXA_CADASTRO SET CONTA_INTERNA = ?, TIPO_MOEDA = ?, NR_CAIXA = ?, "
                                       "OBSERVACAO = ? WHERE cCXA = ? AND SIT_REG = 'E'"),
                        {textoOuNulo(conta.nome), textoOuNulo(conta.tipoMoeda), textoOuNulo(conta.nrCaixa),
                         textoOuNulo(conta.observacao), conta.cCXA});
        } catch (const db::ErroBanco &e) {
            // Another live account holds the new name.
            if (db::chaveDuplicada(e, kNomeVivo))
                return db::Verificacao::recusada(avisoContaInternaExistente());
            throw;
        }
        return db::Verificacao::aceita();
    });
}

db::Verificacao excluirContaInterna(qint32 cCXA)
{
    // Its own connection: the transaction begins read committed.
    db::Conexao c = db::exigirConexao(kArventis);
    return excluirContaInterna(c, cCXA);
}

// The read-committed guard has to exist before emTransacao starts the transaction, and as a local
// of the function it outlives it.
db::Verificacao excluirContaInterna(db::Conexao &c, qint32 cCXA)
{
    // The in-use check again once the account is locked, reading what is committed.
    db::LeituraConfirmada nivel(c);
    return db::emTransacao(c, [&](db::Conexao &cx) -> db::Verificacao {
        if (db::Verificacao v = db::travarRegistroVivo(cx, kTabela, QStringLiteral("cCXA"), cCXA); !v)
            return v;
        if (db::Verificacao v = db::CONSISTIR_EXCLUSAO_CAIXA(cx, cCXA); !v)
            return v;
        // The row is only marked, never removed, so nomeUsado goes on finding its name.
        cx.executar(QStringLiteral("UPDATE FIN_CTACXA_CADASTRO SET SIT_REG = 'X' WHERE cCXA = ? AND SIT_REG = 'E'"),
                    {cCXA});
        return db::Verificacao::aceita();
    });
}

// Returns nothing both for an unknown key and for a deleted account; callers cannot tell the two
// apart.
std::optional<ContaInterna> lerContaInterna(qint32 cCXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT cCXA, CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, OBSERVACAO "
                                                       "FROM FIN_CTACXA_CADASTRO WHERE SIT_REG = 'E' AND cCXA = ?"),
                                        {cCXA});
    if (r.vazio())
        return std::nullopt;
    return contaDaLinha(r.primeira());
}

std::vector<ContaInterna> listarContasInternas(const QString &texto, texto::Casamento posicao)
{
    const QString padrao = db::padraoLike(texto, posicao);
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<ContaInterna> r;
    // The key as second sort column gives rows that compare equal by name a fixed order.
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT cCXA, CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, "
                                                         "OBSERVACAO FROM FIN_CTACXA_CADASTRO WHERE SIT_REG = 'E' "
                                                         "AND CONTA_INTERNA LIKE ? ORDER BY CONTA_INTERNA, cCXA"),
                                          {padrao}))
        r.push_back(contaDaLinha(l));
    return r;
}

} // namespace arv::cadastros
