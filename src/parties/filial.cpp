#include "parties/filial.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/db/valor.h"
#include "core/records/tipos_parte.h"

namespace arv::partes {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

} // namespace

QString textoTipoEscolha(TipoEscolhaFilial tipo)
{
    switch (tipo) {
    case TipoEscolhaFilial::Filial: return QStringLiteral("FILIAL");
    case TipoEscolhaFilial::Matriz: return QStringLiteral("MATRIZ");
    case TipoEscolhaFilial::MatrizFilial: return QStringLiteral("MATRIZ + FILIAL");
    }
    return QString();
}

const std::vector<RegraFilial> &regrasFilial()
{
    // The contact registry hands its head office over and takes the choice back
    // as the others do; "Cancelar" leaves it the head office it chose.
    static const std::vector<RegraFilial> regras{
        {QStringLiteral("CADASTRO CONTATO"), true, DevolucaoFilial::Padrao, false},
        {QStringLiteral("BAIXAR CONTA CORRENTE"), true, DevolucaoFilial::Padrao, true},
        {QStringLiteral("CSTA DUPLICATA"), true, DevolucaoFilial::Padrao, true},
        {QStringLiteral("RELATORIO FATURAMENTO"), true, DevolucaoFilial::Padrao, true},
        {QStringLiteral("RELATORIO FIN OCC"), true, DevolucaoFilial::Padrao, true},
        // The general reports filter by the branch or group chosen.
        {QStringLiteral("RELATORIO FIN GERAL"), true, DevolucaoFilial::Padrao, true},
        // The registry report's contract list and pending items by the branch or group chosen.
        {QStringLiteral("RELATORIO CADRAZAO"), true, DevolucaoFilial::Padrao, true},
        {QStringLiteral("Prev Pag -RECEITA"), true, DevolucaoFilial::Padrao, true},
        {QStringLiteral("CADASTRO TABVALCTRATO"), true, DevolucaoFilial::Padrao, true},
        {QStringLiteral("DETALHE DOC FISCAL"), true, DevolucaoFilial::Padrao, true},
        // The payables panels and the detail query filter by the branch or group
        // chosen; "Cancelar" only closes the picker on them.
        {QStringLiteral("CTRL OPFI"), true, DevolucaoFilial::Padrao, false},
        {QStringLiteral("Prev Pag -DESPESA"), true, DevolucaoFilial::Padrao, false},
        {QStringLiteral("DETALHAR_DUPLIFAT"), true, DevolucaoFilial::Padrao, false},
        // The exchange screen's title search filters by the branch or group chosen.
        {QStringLiteral("ENTRADA FACTORY"), true, DevolucaoFilial::Padrao, true},
        // A partner of the credit file takes the branch chosen; "Cancelar" leaves
        // it the head office it chose.
        {QStringLiteral("CADASTRO PARCEIRO"), true, DevolucaoFilial::Padrao, false},
    };
    return regras;
}

const RegraFilial *regraFilial(const QString &titulo)
{
    for (const RegraFilial &r : regrasFilial())
        if (r.titulo == titulo)
            return &r;
    return nullptr;
}

std::optional<QString> tabelaDoTipoParte(const QString &IDtRS)
{
    const auto tipo = db::chaveNumerica(IDtRS);
    if (!tipo)
        return std::nullopt;
    // The types with branches; their registers come from the party-type map.
    switch (*tipo) {
    case 1:
    case 2:
    case 4:
    case 10: return db::tabelaDoTipoRS(static_cast<qint32>(*tipo));
    default: return std::nullopt;
    }
}

std::vector<FilialListada> listarFiliais(const QString &IDtRS, const QString &CMZ)
{
    const auto tabela = tabelaDoTipoParte(IDtRS);
    if (!tabela)
        return {};
    // Live branches only: a deleted one is no choice, as in every party list.
    db::Consulta c(QStringLiteral("SELECT CRS, NOME_FILIAL FROM ") + *tabela
                       + QStringLiteral(" WHERE SIT_REG = 'E' AND IDtRS = ?"),
                   {db::codigoOuNulo(IDtRS)});
    if (!CMZ.isEmpty())
        c.add(QStringLiteral("AND CMZ = ?"), {db::codigoOuNulo(CMZ)});
    c.add(QStringLiteral("AND IDcRS = 4 ORDER BY NOME_FILIAL"));
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    std::vector<FilialListada> filiais;
    filiais.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        filiais.push_back({l.texto(u"CRS"), l.texto(u"NOME_FILIAL")});
    return filiais;
}

std::optional<QString> razaoSocialMatriz(const QString &IDtRS, const QString &CMZ)
{
    const auto tabela = tabelaDoTipoParte(IDtRS);
    if (!tabela)
        return std::nullopt;
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + *tabela
            + QStringLiteral(" WHERE IDtRS = ? AND IDcRS = 3 AND CMZ = ? LIMIT 1"),
        {db::codigoOuNulo(IDtRS), db::codigoOuNulo(CMZ)});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"RAZAO_SOCIAL");
}

std::optional<FilialLocalizada> localizarFilial(const QString &IDtRS, const QString &CMZ, const QString &CRS)
{
    const auto tabela = tabelaDoTipoParte(IDtRS);
    if (!tabela)
        return std::nullopt;
    db::Consulta c(QStringLiteral("SELECT CRS, CMZ, CNPJ FROM ") + *tabela
                       + QStringLiteral(" WHERE SIT_REG = 'E' AND IDtRS = ? AND CRS = ? AND IDcRS = 4"),
                   {db::codigoOuNulo(IDtRS), db::codigoOuNulo(CRS)});
    if (!CMZ.isEmpty())
        c.add(QStringLiteral("AND CMZ = ?"), {db::codigoOuNulo(CMZ)});
    c.add(QStringLiteral("LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return FilialLocalizada{l.texto(u"CRS"), l.texto(u"CMZ"), l.texto(u"CNPJ")};
}

} // namespace arv::partes
