/*
 * Turns the party-type map into the posting screen's list of party kinds, built once on first use
 * and only read afterwards. The lookups by name and by code scan that list and hand out pointers
 * into it. Each entry carries a column set, which colunasDoConjunto turns into column names, while
 * the species table is not stored but looked up in the map again at each call.
 */
#include "finance/ledger/tipos_razao.h"

#include "core/records/tipos_parte.h"

namespace arv::lancamentos {

// The order differs from set to set: CNPJ is fifth for Cliente, ninth for Fornecedor and first for
// Empresa, so a fixed position cannot be used across sets. Nenhum leaves the switch and gives an
// empty list.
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
    // A code the map does not know gives an empty name instead of a null dereference.
    const db::TipoParte *t = db::tipoParte(idtRS);
    return t ? t->especies.toString() : QString();
}

bool TipoRazao::selecionaEspecie() const
{
    // These are the kinds that tiposRazao gives the PrestadorServico (26) and Contabilidade (11)
    // column sets.
    return idtRS != 26 && idtRS != 11;
}

const std::vector<TipoRazao> &tiposRazao()
{
    using C = ConjuntoColunas;
    // The posting screen's own columns per kind; the name, the register and the
    // fiscal record come from the party-type map.
    static const std::vector<TipoRazao> t = [] {
        std::vector<TipoRazao> v;
        for (const db::TipoParte &p : db::tiposParte()) {
            // Map entries with a code above 49 stay out of the list, so neither lookup finds them.
            if (p.idtRS > 49)
                continue;
            // Kinds without a case below, such as 5 or 8, keep this set and so read IE and CNPJ.
            C conjunto = C::Padrao;
            switch (p.idtRS) {
            case 1:
            case 2: conjunto = C::Cliente; break;
            case 3: conjunto = C::Funcionario; break;
            case 4:
            case 6: conjunto = C::Fornecedor; break;
            case 7: conjunto = C::Socio; break;
            case 10: conjunto = C::Empresa; break;
            case 11: conjunto = C::Contabilidade; break;
            case 26: conjunto = C::PrestadorServico; break;
            case 34: conjunto = C::Nenhum; break;
            default: break;
            }
            // The values follow the field order of TipoRazao. The name and the register are views,
            // so the map's text must live as long as this static list.
            v.push_back({p.nome, p.idtRS, p.registro, conjunto, p.fiscal});
        }
        return v;
    }();
    return t;
}

const TipoRazao *tipoRazaoPorNome(const QString &nome)
{
    // The pointer returned stays valid for the rest of the run, because the list is static and is
    // not changed once built.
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
