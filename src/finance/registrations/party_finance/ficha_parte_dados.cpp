/*
 * Supplies the SQL fragments and row readers that the finance records of clients and suppliers
 * have in common. Column list, joins and reader form a set: the list names aliases that the joins
 * define, and the reader looks up the names the list returns, so a change to one must be carried
 * to the others. The stored-operation set also takes a table alias and a prefix, which lets one
 * query hold it twice.
 */
#include "finance/registrations/party_finance/ficha_parte_dados.h"

namespace arv::cadastros {

// The caller's FROM must give the register table the alias A. The list has no trailing comma, and
// its names carry no prefix, so further columns in the same query need names of their own.
QString colunasCadastroParte()
{
    return QStringLiteral("A.RAZAO_SOCIAL, A.NOME_FILIAL, A.NUMERO, A.COMPLEMENTO, A.TELEFONE, A.EMAIL, "
                          "A.CONTATO_PRINCIPAL, A.CLASSE, A.RG, A.CPF, A.IE, A.CNPJ, A.SPS, E.CADASTRO, G.TIPO_RS, "
                          "C.ENDERECO, C.CEP, B.BAIRRO, S.CIDADE, S1.DDD, F.UF");
}

QString juncoesCadastroParte()
{
    // The address is a chain from postal code to district, city and state, so each join must
    // follow the one it refers to. A missing link leaves the later columns NULL without losing the
    // party. The closing space lets a caller append "LEFT JOIN" directly.
    return QStringLiteral(" LEFT JOIN SIS_RS_IDCADASTRO AS E ON E.IDcRS = A.IDcRS "
                          "LEFT JOIN SIS_RS_IDTIPO AS G ON G.IDtRS = A.IDtRS "
                          "LEFT JOIN ZTR_CEP AS C ON C.IDcep = A.IDcep "
                          "LEFT JOIN ZTR_BAIRRO AS B ON B.cBAIRRO = C.cBAIRRO "
                          "LEFT JOIN ZTR_CIDADE AS S ON S.cMun = B.cMun "
                          "LEFT JOIN ztr_cidade_ddd AS S1 ON S1.cMun = S.cMun "
                          "LEFT JOIN ZTR_UF AS F ON F.cUF = S.cUF ");
}

void lerCadastroParte(const db::Linha &l, CadastroParte &c)
{
    c.tipoRS = l.campo(u"TIPO_RS");
    c.razaoSocial = l.campo(u"RAZAO_SOCIAL");
    c.nomeFilial = l.campo(u"NOME_FILIAL");
    c.cadastro = l.campo(u"CADASTRO");
    c.endereco = l.campo(u"ENDERECO");
    c.numero = l.campo(u"NUMERO");
    c.complemento = l.campo(u"COMPLEMENTO");
    c.bairro = l.campo(u"BAIRRO");
    c.cidade = l.campo(u"CIDADE");
    c.uf = l.campo(u"UF");
    c.ddd = l.campo(u"DDD");
    c.cep = l.campo(u"CEP");
    c.telefone = l.campo(u"TELEFONE");
    c.email = l.campo(u"EMAIL");
    c.contato = l.campo(u"CONTATO_PRINCIPAL");
    c.classe = l.campo(u"CLASSE");
    c.rg = l.campo(u"RG");
    c.cpf = l.campo(u"CPF");
    c.ie = l.campo(u"IE");
    c.cnpj = l.campo(u"CNPJ");
    c.SPS = l.campo(u"SPS");
}

// With t "AQ" and p "C_" this gives "AQ.OPFI AS C_OPFI" for a stored code and "C_FO.FORMA_OPFI AS
// C_FORMA_OPFI" for a catalogue name.
QString colunasOperacaoGuardada(const QString &t, const QString &p, CodigoPrazo prazo)
{
    // The choice matters when a stored term has no catalogue row: for a stored 7, DoCatalogo
    // returns NULL and Guardado returns 7. The term's name is NULL either way.
    const QString codigoPrazo =
        prazo == CodigoPrazo::DoCatalogo ? p + QStringLiteral("PZ.pOpfi") : t + QStringLiteral(".pOPFI");
    return p + QStringLiteral("FO.tOPFI AS ") + p + QStringLiteral("tOPFI, ") + p + QStringLiteral("TI.TIPO_OPFI AS ")
        + p + QStringLiteral("TIPO_OPFI, ") + t + QStringLiteral(".fOPFI AS ") + p + QStringLiteral("fOPFI, ") + p
        + QStringLiteral("FO.FORMA_OPFI AS ") + p + QStringLiteral("FORMA_OPFI, ") + t + QStringLiteral(".OPFI AS ")
        + p + QStringLiteral("OPFI, ") + p + QStringLiteral("OP.OPERACAO_FINANCEIRA AS ") + p
        + QStringLiteral("OPERACAO_FINANCEIRA, ") + t + QStringLiteral(".TPAR AS ") + p + QStringLiteral("TPAR, ")
        + codigoPrazo + QStringLiteral(" AS ") + p + QStringLiteral("pOPFI, ") + p + QStringLiteral("PZ.PRAZO_OPFI AS ")
        + p + QStringLiteral("PRAZO_OPFI");
}

QString juncoesOperacaoGuardada(const QString &t, const QString &p)
{
    // The operation type is not read from the terms row but reached through its form, so the TI
    // join must come after FO. The prefix is part of the aliases too, which keeps C_FO and S_FO
    // apart in one query.
    return QStringLiteral(" LEFT JOIN FINZTR_OPFI_FORMA AS ") + p + QStringLiteral("FO ON ") + p
        + QStringLiteral("FO.fOPFI = ") + t + QStringLiteral(".fOPFI LEFT JOIN FINZTR_OPFI_TIPO AS ") + p
        + QStringLiteral("TI ON ") + p + QStringLiteral("TI.tOPFI = ") + p
        + QStringLiteral("FO.tOPFI LEFT JOIN FINZTR_OPFI AS ") + p + QStringLiteral("OP ON ") + p
        + QStringLiteral("OP.OPFI = ") + t + QStringLiteral(".OPFI LEFT JOIN FINZTR_OPFI_PRAZO_FATURA AS ") + p
        + QStringLiteral("PZ ON ") + p + QStringLiteral("PZ.pOpfi = ") + t + QStringLiteral(".pOPFI");
}

void lerOperacaoGuardada(const db::Linha &l, const QString &p, OperacaoGuardada &o)
{
    // Builds each result name from the prefix, so "C_" and "OPFI" look up C_OPFI. The prefix must
    // match the one used in the SELECT.
    const auto c = [&](const char *nome) { return l.campo(QString(p + QString::fromLatin1(nome))); };
    o.tOPFI = c("tOPFI");
    o.tipo = c("TIPO_OPFI");
    o.fOPFI = c("fOPFI");
    o.forma = c("FORMA_OPFI");
    o.OPFI = c("OPFI");
    o.operacao = c("OPERACAO_FINANCEIRA");
    o.TPAR = c("TPAR");
    o.pOPFI = c("pOPFI");
    o.prazo = c("PRAZO_OPFI");
}

} // namespace arv::cadastros
