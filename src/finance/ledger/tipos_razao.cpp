#include "finance/ledger/tipos_razao.h"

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
    return registro.toString() + QStringLiteral("_ESPECIE");
}

bool TipoRazao::selecionaEspecie() const
{
    return idtRS != 26 && idtRS != 11;
}

const std::vector<TipoRazao> &tiposRazao()
{
    using C = ConjuntoColunas;
    using F = GrupoFiscal;
    static const std::vector<TipoRazao> t = {
        {u"CLIENTE", 1, u"sis_rs_cliente", C::Cliente, F::Cliente},
        {u"SUBCLIENTE", 2, u"sis_rs_cliente", C::Cliente, F::Nenhum},
        {u"FUNCIONARIO", 3, u"SIS_RS_FUNCIONARIO", C::Funcionario, F::Nenhum},
        {u"FORNECEDOR", 4, u"SIS_RS_FORNECEDOR", C::Fornecedor, F::Fornecedor},
        {u"ORGAO PUBLICO", 5, u"SIS_RS_ORGAOPUBLICO", C::Padrao, F::Nenhum},
        {u"TRANSPORTADORA", 6, u"SIS_RS_TRANSPORTADORA", C::Fornecedor, F::Nenhum},
        {u"SOCIO", 7, u"SIS_RS_SOCIO", C::Socio, F::Nenhum},
        {u"BANCO", 8, u"SIS_RS_INSTITUICAO_FINANCEIRA", C::Padrao, F::Nenhum},
        {u"ADMINISTRADORA", 9, u"SIS_RS_ADMINISTRADORA", C::Padrao, F::Nenhum},
        {u"EMPRESA", 10, u"SIS_RS_EMPRESA", C::Empresa, F::Nenhum},
        {u"CONTABILIDADE", 11, u"SIS_RS_CONTABILIDADE", C::Contabilidade, F::Nenhum},
        {u"RAZAO AUTO", 12, u"SIS_RS_RAZAOAUTO", C::Padrao, F::Nenhum},
        {u"CONVIDADO", 13, u"SIS_RS_CONVIDADO", C::Padrao, F::Nenhum},
        {u"AGENDA", 14, u"SIS_RS_AGENDA", C::Padrao, F::Nenhum},
        {u"CONDOMINIO", 15, u"SIS_RS_CONDOMINIO", C::Padrao, F::Nenhum},
        {u"ARMAZEM", 16, u"SIS_RS_ARMAZEM", C::Padrao, F::Nenhum},
        {u"PS PUBLICO", 17, u"SIS_RS_PSPUBLICO", C::Padrao, F::Nenhum},
        {u"CARTORIO", 18, u"SIS_RS_CARTORIO", C::Padrao, F::Nenhum},
        {u"IGREJA", 19, u"SIS_RS_IGREJA", C::Padrao, F::Nenhum},
        {u"CONSUMIDOR", 20, u"SIS_RS_CONSUMIDOR", C::Padrao, F::Nenhum},
        {u"FUNDAÇÃO", 21, u"SIS_RS_FUNDACAO", C::Padrao, F::Nenhum},
        {u"ONG", 22, u"SIS_RS_ONG", C::Padrao, F::Nenhum},
        {u"SEGURADORA", 23, u"SIS_RS_SEGURADORA", C::Padrao, F::Nenhum},
        {u"AGENTE IMOBILIARIO", 24, u"SIS_RS_AGIMOBILIARIO", C::Padrao, F::Nenhum},
        {u"SINDICATO", 25, u"SIS_RS_SINDICATO", C::Padrao, F::Nenhum},
        {u"P.SERVIÇO", 26, u"SIS_RS_PSSERVICO", C::PrestadorServico, F::Nenhum},
        {u"FORDIADIA", 27, u"SIS_RS_FORDIADIA", C::Padrao, F::Nenhum},
        {u"FORESTRANGEIRO", 28, u"SIS_RS_FORESTRANGEIRO", C::Padrao, F::Nenhum},
        {u"RENDA", 29, u"SIS_RS_RENDA_GANHO", C::Padrao, F::Nenhum},
        {u"RS DIA DIA", 30, u"SIS_RS_DIADIA", C::Padrao, F::Nenhum},
        {u"ENTREGADOR", 31, u"SIS_RS_ENTREGADOR", C::Padrao, F::Nenhum},
        {u"FINTECH", 32, u"SIS_RS_FINTECH", C::Padrao, F::Nenhum},
        {u"COBRANÇA", 33, u"SIS_RS_COBRANCA", C::Padrao, F::Nenhum},
        {u"FOLHA PAGTO", 34, u"SIS_RS_FOLHAPAGTO", C::Nenhum, F::Nenhum},
        {u"TAGPAGTO", 35, u"SIS_RS_TAGPAG", C::Padrao, F::Nenhum},
        {u"FINANCEIRA", 36, u"SIS_RS_FINANCEIRA", C::Padrao, F::Nenhum},
        {u"SAUDE", 37, u"SIS_RS_SAUDE", C::Padrao, F::Nenhum},
        {u"HOSPEDAGEM", 38, u"SIS_RS_HOSPEDAGEM", C::Padrao, F::Nenhum},
        {u"JURIDICO", 39, u"SIS_RS_JURIDICO", C::Padrao, F::Nenhum},
        {u"FAMILIA", 40, u"SIS_RS_FAMILIA", C::Padrao, F::Nenhum},
        {u"DESPACHANTE", 41, u"SIS_RS_DESPACHANTE", C::Padrao, F::Nenhum},
        {u"IMPRENSA", 42, u"SIS_RS_IMPRENSA", C::Padrao, F::Nenhum},
        {u"AGREMIACAO", 43, u"SIS_RS_AGREMIACAO", C::Padrao, F::Nenhum},
        {u"LOCAL EVENTO", 44, u"SIS_RS_LOCAL_EVENTO", C::Padrao, F::Nenhum},
        {u"EDUCAÇÃO", 45, u"SIS_RS_EDUCACAO", C::Padrao, F::Nenhum},
        // Industries are kept in the education register.
        {u"INDUSTRIA", 46, u"SIS_RS_EDUCACAO", C::Padrao, F::Nenhum},
        {u"FACTORYNG", 47, u"SIS_RS_FACTORYNG", C::Padrao, F::Nenhum},
        {u"ASSOCIADO", 48, u"SIS_RS_ASSOCIADO", C::Padrao, F::Nenhum},
        {u"ALUNO", 49, u"SIS_RS_ALUNO", C::Padrao, F::Nenhum},
    };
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
