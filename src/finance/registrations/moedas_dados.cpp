/*
 * Searches currencies and banks by name and updates a currency's index, with a connection opened
 * in each call. Both searches return rows marked 'E' in no guaranteed order, as neither query
 * sorts.
 */
#include "finance/registrations/moedas_dados.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"

namespace arv::cadastros {

db::Resultado pesquisarMoedas(const QString &texto, texto::Casamento casamento)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.consultar(QStringLiteral("SELECT cMO, MOEDA_ORIGINAL, SIGLA, INDICE FROM fin_moeda "
                                      "WHERE SIT_REG = 'E' AND MOEDA_ORIGINAL LIKE ?"),
                       {padraoLike(texto, casamento)});
}

void GRAVAR_INDICE_MOEDA(qint32 cMO, texto::Taxa indice, qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    db::Transacao t(c);
    // This changes the current value in place, while the insert below adds a history row;
    // confirmar comes after both, so neither is committed alone.
    c.executar(QStringLiteral("UPDATE fin_moeda SET INDICE = ? WHERE cMO = ?"), {indice.paraBanco(), cMO});
    // Today's date fills both DT_VAL and DT_EM. A cus of 0 is written as NULL.
    c.executar(QStringLiteral("INSERT INTO fin_moeda_COTACAO (cMO, DT_VAL, INDICE, CUS, DT_EM, HR_EM, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
               {cMO, db::dataBanco(), indice.paraBanco(), cus ? db::Valor(cus) : db::Valor::nulo(), db::dataBanco(),
                db::horaBanco()});
    t.confirmar();
}

db::Resultado pesquisarBancosCentral(const QString &texto, texto::Casamento casamento)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.consultar(QStringLiteral("SELECT NR_BCO, FANTASIA_BANCO, TAR_DEVCHQ, MULTA_DEVCHQ FROM FINZTR_BANCO_CENTRAL "
                                      "WHERE SIT_REG = 'E' AND FANTASIA_BANCO LIKE ?"),
                       {padraoLike(texto, casamento)});
}

} // namespace arv::cadastros
