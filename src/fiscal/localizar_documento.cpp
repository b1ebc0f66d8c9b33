#include "fiscal/localizar_documento.h"

#include "core/db/conexao.h"

#include <optional>

namespace arv::fiscal {

namespace {

enum class Emissor { Proprio, Terceiro };

std::optional<Emissor> emissorDoTexto(const QString &t, bool aceitaPalavra)
{
    if (t == u"0-Emissão Propria" || t == u"DOCUMENTO FISCAL - PROPRIO" || t == u"0"
        || (aceitaPalavra && t == u"EMISSÃO PROPRIA"))
        return Emissor::Proprio;
    if (t == u"1-Emissão de Terceiros" || t == u"DOCUMENTO FISCAL - TERCEIROS" || t == u"1"
        || (aceitaPalavra && t == u"EMISSÃO TERCEIRO"))
        return Emissor::Terceiro;
    return std::nullopt;
}

std::optional<Emissor> emissorDoNumero(qint32 n)
{
    if (n == 0)
        return Emissor::Proprio;
    if (n == 1)
        return Emissor::Terceiro;
    return std::nullopt;
}

// tpNf of a direction text; nullopt adds no condition.
std::optional<int> direcaoDoTexto(const QString &t, bool aceitaPalavra)
{
    if (t == u"0-Entrada" || t == u"0" || (aceitaPalavra && t == u"ENTRADA"))
        return 0;
    if (t == u"FATURA" || t == u"SAIDA" || t == u"1-Saida" || t == u"1")
        return 1;
    return std::nullopt;
}

// The header joined to the number table of its issuer: the own table serves
// issuer 0, the received-document table issuer 1.
db::Consulta documentoPorNumero(Emissor e, qint32 numero, qint32 modelo)
{
    db::Consulta q(QStringLiteral("SELECT F.NR_FISCAL FROM FISCAL_ARQLF AS F"));
    q.add(e == Emissor::Proprio
              ? QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_proprio AS A ON A.NR_FISCAL = F.NR_FISCAL")
              : QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_terceiro AS A ON A.NR_FISCAL = F.NR_FISCAL"));
    q.add(QStringLiteral("WHERE A.NR_DF = ? AND F.IDmDF = ?"), {numero, modelo});
    return q;
}

bool existe(db::Consulta q)
{
    q.add(QStringLiteral("LIMIT 1"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return !c.consultar(q).vazio();
}

Veredito recusada(const QString &texto)
{
    return Veredito::recusada({texto, {}, db::Aviso::Icone::Nenhum});
}

const QString kNaoLocalizado = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");

} // namespace

Veredito LOCALIZAR_DOCUMENTO_FISCAL(const QString &emissor, qint32 modelo, const QString &direcao, qint32 numero,
                                    qint32 idtRS, qint32 crs)
{
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    const std::optional<Emissor> e = emissorDoTexto(emissor, false);
    bool achou = false;
    if (e) {
        db::Consulta q = documentoPorNumero(*e, numero, modelo);
        q.add(QStringLiteral("AND F.IDtRS = ? AND F.CRS = ?"), {idtRS, crs});
        if (const std::optional<int> tp = direcaoDoTexto(direcao, false))
            q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
        q.add(QStringLiteral("AND F.SIT_REG = 'E'"));
        achou = existe(q);
    }
    if (achou)
        return Veredito::aceita();
    return recusada(QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO "
                                   "SOCIAL - Por Favor Verifique o Numero Informado ,Se Esta Correto"));
}

Veredito LOCALIZAR_NFSE(const QString &emissor, qint32 modelo, const QString &direcao, qint32 numero)
{
    if (direcao.isEmpty())
        return Veredito::recusadaSemAviso();
    const std::optional<Emissor> e = emissorDoTexto(emissor, true);
    bool achou = false;
    if (e && modelo == 99) {
        db::Consulta q(*e == Emissor::Proprio ? QStringLiteral("SELECT NR_NFSe FROM fiscal_arqlf_nfse_proprio")
                                              : QStringLiteral("SELECT NR_NFSe FROM fiscal_arqlf_nfse_terceiro"));
        q.add(QStringLiteral("WHERE SIT_REG = 'E' AND NR_NFSe = ?"), {numero});
        achou = existe(q);
    } else if (e) {
        db::Consulta q = documentoPorNumero(*e, numero, modelo);
        if (const std::optional<int> tp = direcaoDoTexto(direcao, true))
            q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
        achou = existe(q);
    }
    return achou ? Veredito::aceita() : recusada(kNaoLocalizado);
}

Veredito LOCALIZAR_DOCUMENTO_FISCAL_TIPO(qint32 emissor, qint32 modelo, qint32 direcao, qint32 numero)
{
    const std::optional<Emissor> e = emissorDoNumero(emissor);
    bool achou = false;
    if (e) {
        db::Consulta q = documentoPorNumero(*e, numero, modelo);
        q.add(QStringLiteral("AND F.tpNf = ?"), {direcao});
        achou = existe(q);
    }
    if (achou)
        return Veredito::aceita();
    return recusada(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se "
                                   "sua Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO "
                                   "SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta Correto!!!!!!"));
}

} // namespace arv::fiscal
