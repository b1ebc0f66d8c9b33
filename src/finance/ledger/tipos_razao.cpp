#include "finance/ledger/tipos_razao.h"

#include "core/db/tipos_parte.h"

namespace arv::lancamentos {

QStringList colunasDoConjunto(ConjuntoColunas c)
{
    switch (c) {
    case ConjuntoColunas::Cliente:
        return {QStringLiteral("CLISUB"), QStringLiteral("NOME_FILIAL"), QStringLiteral("CMZ"),
                QStringLiteral("FANTASIA"), QStringLiteral("CNPJ"), QStringLiteral("DT_UCTO"),
                QStringLiteral("RG"), QStringLiteral("IE"), QStringLiteral("indIEDest"),
                QStringLiteral("CPF"), QStringLiteral("COND"), QStringLiteral("CONTATO_PRINCIPAL")};
    case ConjuntoColunas::Fornecedor:
        return {QStringLiteral("NOME_FILIAL"), QStringLiteral("CMZ"), QStringLiteral("FANTASIA"),
                QStringLiteral("RG"), QStringLiteral("IE"), QStringLiteral("indIEDest"),
                QStringLiteral("CPF"), QStringLiteral("CONTATO_PRINCIPAL"), QStringLiteral("CNPJ"),
                QStringLiteral("DT_UCTO")};
    case ConjuntoColunas::Funcionario:
        return {QStringLiteral("FANTASIA"), QStringLiteral("RG"), QStringLiteral("CPF")};
    case ConjuntoColunas::Socio: return {QStringLiteral("CPF"), QStringLiteral("RG")};
    case ConjuntoColunas::Empresa:
        return {QStringLiteral("CNPJ"), QStringLiteral("IE"), QStringLiteral("indIEDest"),
                QStringLiteral("NOME_FILIAL"), QStringLiteral("FANTASIA")};
    case ConjuntoColunas::Contabilidade: return {QStringLiteral("CONTATO_PRINCIPAL"), QStringLiteral("CNPJ")};
    case ConjuntoColunas::PrestadorServico:
        return {QStringLiteral("CONTATO_PRINCIPAL"), QStringLiteral("IE"), QStringLiteral("CNPJ")};
    case ConjuntoColunas::Padrao: return {QStringLiteral("IE"), QStringLiteral("CNPJ")};
    case ConjuntoColunas::Nenhum: break;
    }
    return {};
}

QString TipoRazao::tabelaEspecie() const
{
    const db::TipoParte *t = db::tipoParte(idtRS);
    return t ? t->especies.toString() : QString();
}

bool TipoRazao::selecionaEspecie() const
{
    return idtRS != 26 && idtRS != 11;
}

const std::vector<TipoRazao> &tiposRazao()
{
    using C = ConjuntoColunas;
    using F = GrupoFiscal;
    // The posting screen's own columns and fiscal group per kind; the name and the
    // register come from the party-type map.
    struct Extra {
        ConjuntoColunas conjunto = C::Padrao;
        GrupoFiscal fiscal = F::Nenhum;
    };
    static const std::vector<TipoRazao> t = [] {
        std::vector<TipoRazao> v;
        for (const db::TipoParte &p : db::tiposParte()) {
            if (p.idtRS > 49)
                continue;
            Extra e;
            switch (p.idtRS) {
            case 1: e = {C::Cliente, F::Cliente}; break;
            case 2: e = {C::Cliente, F::Nenhum}; break;
            case 3: e = {C::Funcionario, F::Nenhum}; break;
            case 4: e = {C::Fornecedor, F::Fornecedor}; break;
            case 6: e = {C::Fornecedor, F::Nenhum}; break;
            case 7: e = {C::Socio, F::Nenhum}; break;
            case 10: e = {C::Empresa, F::Nenhum}; break;
            case 11: e = {C::Contabilidade, F::Nenhum}; break;
            case 26: e = {C::PrestadorServico, F::Nenhum}; break;
            case 34: e = {C::Nenhum, F::Nenhum}; break;
            default: break;
            }
            v.push_back({p.nome, p.idtRS, p.registro, e.conjunto, e.fiscal});
        }
        return v;
    }();
    return t;
}

const TipoRazao *tipoRazaoPorNome(const QString &nome)
{
    for (const TipoRazao &t : tiposRazao())
        if (nome == t.nome)
            return &t;
    return nullptr;
}

const TipoRazao *tipoRazaoPorCodigo(qint32 idtRS)
{
    for (const TipoRazao &t : tiposRazao())
        if (t.idtRS == idtRS)
            return &t;
    return nullptr;
}

} // namespace arv::lancamentos
