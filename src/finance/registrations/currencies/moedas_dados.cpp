/*
 * Reads live currencies and central-bank entries by name, and writes a currency's new index. Both
 * overloads of GRAVAR_INDICE_MOEDA end in gravarIndice, which locks the currency, updates it and
 * adds a quotation row inside one transaction. The PassoDaGravacao they create follows the write,
 * so that a failure can be tied to the step it happened in.
 */
#include "finance/registrations/currencies/moedas_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/gravacao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::cadastros {

// The search text is bound as a parameter, not joined into the SQL. The query sets no order, so
// callers must not count on one. A null MOEDA_ORIGINAL matches no LIKE pattern and is not listed.
std::vector<MoedaListada> pesquisarMoedas(const QString &texto, texto::Casamento casamento)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<MoedaListada> moedas;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT cMO, MOEDA_ORIGINAL, SIGLA, INDICE FROM fin_moeda "
                                                         "WHERE SIT_REG = 'E' AND MOEDA_ORIGINAL LIKE ?"),
                                          {padraoLike(texto, casamento)}))
        moedas.push_back({static_cast<qint32>(l.inteiro(u"cMO")), l.texto(u"MOEDA_ORIGINAL"), l.texto(u"SIGLA"),
                          l.taxa(u"INDICE")});
    return moedas;
}

namespace {

// The currency screen, whose two writers record their failures under their own tags.
constexpr qint32 kFormularioMoeda = 44;

// Has to run inside a transaction: the lock taken first must hold until both writes are done, and
// neither the index nor its history row may stand without the other.
db::Verificacao gravarIndice(db::Conexao &t, db::PassoDaGravacao &passo, qint32 cMO, texto::Taxa indice, qint32 cus)
{
    passo.recomecar();
    // A currency that is not live ends here, before anything is written, and the refusal goes back
    // to the caller.
    if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("fin_moeda"), QStringLiteral("cMO"), cMO); !v)
        return v;
    passo.em(13, QStringLiteral("GRAVAR_FIN_MOEDA"), [&] {
        t.executar(QStringLiteral("UPDATE fin_moeda SET INDICE = ? WHERE cMO = ? AND SIT_REG = 'E'"),
                   {indice.paraBanco(), cMO});
    });
    passo.em(14, QStringLiteral("GRAVAR_fin_moeda_COTACAO"), [&] {
        // The clock is read once, so the date and the hour belong to the same moment even around
        // midnight, and DT_VAL equals DT_EM.
        const db::DataHoraBanco agora = db::dataHoraBanco();
        // A cus of 0 is stored as null, while 7 is stored as 7.
        t.executar(QStringLiteral("INSERT INTO fin_moeda_COTACAO (cMO, DT_VAL, INDICE, CUS, DT_EM, HR_EM, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
                   {cMO, agora.data, indice.paraBanco(), cus ? db::Valor(cus) : db::Valor::nulo(), agora.data,
                    agora.hora});
    });
    return db::Verificacao::aceita();
}

} // namespace

// For a caller without a connection of its own; the transaction is opened by database name.
db::Verificacao GRAVAR_INDICE_MOEDA(qint32 cMO, texto::Taxa indice, qint32 cus)
{
    db::PassoDaGravacao passo(kFormularioMoeda);
    return passo.salvar([&] {
        return db::emTransacao(QStringLiteral("ARVENTIS"),
                               [&](db::Conexao &c) { return gravarIndice(c, passo, cMO, indice, cus); });
    });
}

// Does the same write on the caller's connection.
db::Verificacao GRAVAR_INDICE_MOEDA(db::Conexao &c, qint32 cMO, texto::Taxa indice, qint32 cus)
{
    db::PassoDaGravacao passo(kFormularioMoeda);
    return passo.salvar(
        [&] { return db::emTransacao(c, [&](db::Conexao &t) { return gravarIndice(t, passo, cMO, indice, cus); }); });
}

// Follows the same pattern as pesquisarMoedas: live rows only, bound search text, no fixed order.
std::vector<BancoCentral> pesquisarBancosCentral(const QString &texto, texto::Casamento casamento)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<BancoCentral> bancos;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT NR_BCO, FANTASIA_BANCO, TAR_DEVCHQ, MULTA_DEVCHQ FROM FINZTR_BANCO_CENTRAL "
                                    "WHERE SIT_REG = 'E' AND FANTASIA_BANCO LIKE ?"),
                     {padraoLike(texto, casamento)}))
        bancos.push_back({l.texto(u"NR_BCO"), l.texto(u"FANTASIA_BANCO"), l.dinheiro(u"TAR_DEVCHQ"),
                          l.dinheiro(u"MULTA_DEVCHQ")});
    return bancos;
}

} // namespace arv::cadastros
