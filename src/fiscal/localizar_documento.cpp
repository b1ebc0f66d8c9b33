/*
 * Checks whether a fiscal document exists and answers with an accepted verdict or a refusal.
 * Issuer and direction are turned from text or code into values and the ranges are tested before a
 * query is run; for the NF-e tables it is built by documentoPorNumero and extended with the
 * conditions of the routine, and existe reduces it to found or not found. Unusable input ends in
 * the same message as an empty result, except an empty direction text, which refuses silently. The
 * overloads without a connection open one and delegate.
 */
#include "fiscal/localizar_documento.h"

#include "core/db/conexao.h"

#include <optional>

namespace arv::fiscal {

namespace {

// Several matching rows count as found.
bool existe(db::Conexao &c, db::Consulta q)
{
    // q is a copy, so the caller's query stays without the limit. LIMIT has to be the last clause,
    // which is why conditions are added before this call.
    q.add(QStringLiteral("LIMIT 1"));
    return !c.consultar(q).vazio();
}

const QString kNaoLocalizado = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");

} // namespace

// The text ends inside WHERE, so callers extend it with AND clauses, and their values follow
// numero and modelo in placeholder order. The test on A.NR_DF drops headers with no number row,
// which makes the left join act as an inner one. colunas goes into the text as it is.
db::Consulta documentoPorNumero(Emissor e, const QString &colunas, qint64 numero, qint64 modelo)
{
    db::Consulta q(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM FISCAL_ARQLF AS F"));
    q.add(e == Emissor::Proprio
              ? QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_proprio AS A ON A.NR_FISCAL = F.NR_FISCAL")
              : QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_terceiro AS A ON A.NR_FISCAL = F.NR_FISCAL"));
    q.add(QStringLiteral("WHERE A.NR_DF = ? AND F.IDmDF = ?"),
          {static_cast<long long>(numero), static_cast<long long>(modelo)});
    return q;
}

Veredito LOCALIZAR_DOCUMENTO_FISCAL(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                                    std::optional<qint64> numero, qint64 idtRS, qint64 crs)
{
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    const std::optional<Emissor> e = emissorDoTexto(emissor, Leitor::Documento);
    // e and numero are dereferenced below, so both are tested here; a failed test skips the query
    // and falls to the refusal.
    if (e && cabe16(modelo) && numero && cabe32(*numero) && cabe16(idtRS) && cabe32(crs)) {
        db::Consulta q = documentoPorNumero(*e, QStringLiteral("F.NR_FISCAL"), *numero, modelo);
        q.add(QStringLiteral("AND F.IDtRS = ? AND F.CRS = ?"),
              {static_cast<long long>(idtRS), static_cast<long long>(crs)});
        // A text this reader does not list leaves the search open to either direction: ENTRADA
        // adds nothing here, though LOCALIZAR_NFSE takes it as 0.
        if (const std::optional<int> tp = direcaoDoTexto(direcao, Leitor::Documento))
            q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
        q.add(QStringLiteral("AND F.SIT_REG = 'E'"));
        if (existe(c, q))
            return Veredito::aceita();
    }
    return recusaSimples(QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO "
                                        "SOCIAL - Por Favor Verifique o Numero Informado ,Se Esta Correto"));
}

namespace {

// soViva affects only the NF-e branch, as the model 99 query asks for SIT_REG = 'E' in either
// case.
Veredito nfsePorNumero(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                       std::optional<qint64> numero, bool soViva)
{
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    const std::optional<Emissor> e = emissorDoTexto(emissor, Leitor::Nfse);
    if (e && cabe16(modelo) && numero && cabe32(*numero)) {
        db::Consulta q;
        // The number is matched against a different column in each branch: NR_NFSe for 99, NR_DF
        // otherwise.
        if (modelo == 99) {
            q = db::Consulta(*e == Emissor::Proprio ? QStringLiteral("SELECT NR_NFSe FROM fiscal_arqlf_nfse_proprio")
                                                    : QStringLiteral("SELECT NR_NFSe FROM fiscal_arqlf_nfse_terceiro"));
            q.add(QStringLiteral("WHERE SIT_REG = 'E' AND NR_NFSe = ?"), {static_cast<long long>(*numero)});
        } else {
            q = documentoPorNumero(*e, QStringLiteral("F.NR_FISCAL"), *numero, modelo);
            if (const std::optional<int> tp = direcaoDoTexto(direcao, Leitor::Nfse))
                q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
            if (soViva)
                q.add(QStringLiteral("AND F.SIT_REG = 'E'"));
        }
        if (existe(c, q))
            return Veredito::aceita();
    }
    return recusaSimples(kNaoLocalizado);
}

} // namespace

Veredito LOCALIZAR_NFSE(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                        std::optional<qint64> numero)
{
    return nfsePorNumero(c, emissor, modelo, direcao, numero, false);
}

Veredito localizarNfseViva(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                           std::optional<qint64> numero)
{
    return nfsePorNumero(c, emissor, modelo, direcao, numero, true);
}

// direcao is compared as given once it fits 16 bits, with no check against 0 and 1. An issuer code
// such as 2 has no table and is refused without a query.
Veredito LOCALIZAR_DOCUMENTO_FISCAL_TIPO(db::Conexao &c, qint64 emissor, qint64 modelo, qint64 direcao,
                                         std::optional<qint64> numero)
{
    const std::optional<Emissor> e = emissorDoCodigo(emissor);
    if (e && cabe16(modelo) && cabe16(direcao) && numero && cabe32(*numero)) {
        db::Consulta q = documentoPorNumero(*e, QStringLiteral("F.NR_FISCAL"), *numero, modelo);
        q.add(QStringLiteral("AND F.tpNf = ?"), {static_cast<long long>(direcao)});
        if (existe(c, q))
            return Veredito::aceita();
    }
    return recusaSimples(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas "
                                        "a Partir de Janeiro 2018 - Se sua Nota Fiscal FOR ANTERIOR A ESTA DATA "
                                        "-SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza "
                                        "Que O Nr Digitado Esta Correto!!!!!!"));
}

Veredito LOCALIZAR_DOCUMENTO_FISCAL(const QString &emissor, qint64 modelo, const QString &direcao,
                                    std::optional<qint64> numero, qint64 idtRS, qint64 crs)
{
    if (direcao.isEmpty()) // no connection either
        return Veredito::recusadaSemAviso();
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return LOCALIZAR_DOCUMENTO_FISCAL(c, emissor, modelo, direcao, numero, idtRS, crs);
}

Veredito LOCALIZAR_NFSE(const QString &emissor, qint64 modelo, const QString &direcao, std::optional<qint64> numero)
{
    // The working overload tests this too, but only after a connection exists.
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return LOCALIZAR_NFSE(c, emissor, modelo, direcao, numero);
}

Veredito localizarNfseViva(const QString &emissor, qint64 modelo, const QString &direcao, std::optional<qint64> numero)
{
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return localizarNfseViva(c, emissor, modelo, direcao, numero);
}

// With no direction text to test, the connection is opened even for an issuer code that is then
// refused without a query.
Veredito LOCALIZAR_DOCUMENTO_FISCAL_TIPO(qint64 emissor, qint64 modelo, qint64 direcao, std::optional<qint64> numero)
{
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return LOCALIZAR_DOCUMENTO_FISCAL_TIPO(c, emissor, modelo, direcao, numero);
}

} // namespace arv::fiscal
