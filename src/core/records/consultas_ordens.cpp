/*
 * Turns purchase order text into its key and back, and checks a party's utility species against a
 * process step. Each order lookup is a single-row query on live rows of FIN_OCC or FIN_OCF, run by
 * one of two private helpers through lerEm. The two functions that take a kind hold no SQL of
 * their own: they pick the customer or the supplier lookup. Nothing is written and no state is
 * kept between calls.
 */
#include "core/records/consultas_ordens.h"

#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"

namespace arv::db {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The wanted column must come first in the SELECT, and its single placeholder takes the text. 0
// stands for "no row", so a caller cannot tell it from a stored key of 0.
qint32 chave(const QString &sql, const QString &texto)
{
    const Resultado r = lerEm(kArventis, sql, {texto});
    return r.vazio() ? 0 : inteiroArredondado(r.primeira().campo(0));
}

QString texto(const QString &sql, qint32 numero)
{
    const Resultado r = lerEm(kArventis, sql, {numero});
    if (r.vazio())
        return {};
    return r.primeira().campo(0).value_or(QStringLiteral("0"));
}

} // namespace

qint32 OBTER_NR_OCC(const QString &occ)
{
    return chave(QStringLiteral("SELECT NR_OCC FROM FIN_OCC WHERE SIT_REG = 'E' AND OCC = ? LIMIT 1"), occ);
}

qint32 OBTER_NR_OCF(const QString &ocf)
{
    return chave(QStringLiteral("SELECT NR_OCF FROM FIN_OCF WHERE SIT_REG = 'E' AND OCF = ? LIMIT 1"), ocf);
}

QString OBTER_OCC(qint32 nrOcc)
{
    return texto(QStringLiteral("SELECT OCC FROM FIN_OCC WHERE SIT_REG = 'E' AND NR_OCC = ? LIMIT 1"), nrOcc);
}

QString OBTER_OCF(qint32 nrOcf)
{
    return texto(QStringLiteral("SELECT OCF FROM FIN_OCF WHERE SIT_REG = 'E' AND NR_OCF = ? LIMIT 1"), nrOcf);
}

// The kind is matched exactly: "debito" runs no query and gives the empty text.
QString OBTER_ORDEM_POR_NUMERO(const QString &tipo, qint32 numero)
{
    if (tipo == u"DEBITO")
        return OBTER_OCF(numero);
    if (tipo == u"CREDITO")
        return OBTER_OCC(numero);
    return {};
}

qint32 OBTER_NUMERO_POR_ORDEM(const QString &tipo, const QString &ordem)
{
    if (tipo == u"DEBITO")
        return OBTER_NR_OCF(ordem);
    if (tipo == u"CREDITO")
        return OBTER_NR_OCC(ordem);
    return 0;
}

// Refuses only when kind, step and stored species all apply and disagree. Step 2747 with party
// kind 4 expects species 1: a stored 3 is refused with a text naming ENERGIA ELETRICA, a stored 1
// passes.
Verificacao CONSISTIR_ESPECIE_PSPUBLICO(qint32 idtRS, qint32 crs, qint32 pse)
{
    // The kinds of party that may carry a utility species.
    switch (idtRS) {
    case 3: case 4: case 5: case 6: case 10: case 11: case 17: case 34: break;
    default: return Verificacao::aceita(); // other party kinds carry no utility species
    }
    // A table name cannot be bound as a parameter, so it is concatenated; it comes from the type
    // map, for the kinds let through above.
    const QString tabela = tabelaDoTipoRS(idtRS);
    qint32 especie = 0;
    QString conta;
    switch (pse) {
    case 2746: especie = 2; conta = QStringLiteral("AGUA E ESGOTO"); break;
    case 2747: especie = 1; conta = QStringLiteral("ENERGIA ELETRICA"); break;
    case 2748: especie = 5; conta = QStringLiteral("GAS"); break;
    case 2749: especie = 4; conta = QStringLiteral("COMUNICAÇÃO"); break;
    case 2750: especie = 3; conta = QStringLiteral("TELECOMUNICAÇÃO"); break;
    default: return Verificacao::aceita();
    }
    const Resultado r = lerEm(kArventis,
                              QStringLiteral("SELECT IDeRS FROM ") + tabela
                                  + QStringLiteral(" WHERE SIT_REG = 'E' AND CRS = ? LIMIT 1"),
                              {crs});
    if (r.vazio())
        return Verificacao::aceita();
    const Campo &idERS = r.primeira().campo(0);
    // A party with no species recorded passes as well.
    if (!idERS || inteiroArredondado(idERS) == especie)
        return Verificacao::aceita();
    return Verificacao::recusada(
        {QStringLiteral("A ESPECIE DA RAZAO SOCIAL DESTE PS PUBLICO NÃO SE REFERE A ESPECIE SELECIONADA ") + conta
             + QStringLiteral(" ,SELECIONE CORRETAMENTE A RAZAO SOCIAL E A SUA ESPECIE"),
         QStringLiteral("Atenção !"), Aviso::Icone::Informacao});
}

bool CONSISTIR_DESPESAS_PARTE(qint32, qint32, texto::Dinheiro)
{
    return true;
}

} // namespace arv::db
