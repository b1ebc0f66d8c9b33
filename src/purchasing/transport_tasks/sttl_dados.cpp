/*
 * Supplies the transport task screen with data: one party's full record, and the caption and
 * number that belong to a window title. The party is read in steps, first its row in the table of
 * its type, then its address through the CEP record, then the DDD of that address's city. The
 * title lookup uses a fixed table and no database.
 */
#include "purchasing/transport_tasks/sttl_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/records/tipos_parte.h"
#include "parties/cep_dados.h"

namespace arv::compras {

// A branch (FILIAL) goes by its branch name, which may come out empty; others go by razaoSocial.
// Without razaoSocial the result is empty, even for a branch that has a name.
QString ParteSttl::nome() const
{
    if (!razaoSocial)
        return QString();
    return cadastro.value_or(QString()) == u"FILIAL" ? nomeFilial.value_or(QString()) : *razaoSocial;
}

// Answers nothing for a type code other than the four listed or for a code with no row. The test
// comes first, so no table is looked up and no connection opened for other types.
std::optional<ParteSttl> lerParteSttl(qint32 idtRS, qint32 crs)
{
    if (idtRS != 1 && idtRS != 4 && idtRS != 8 && idtRS != 18)
        return std::nullopt;
    // A table name cannot be bound to a ? placeholder, so it is joined into the SQL text and
    // passes exigirIdentificador first. The party code is bound as a parameter.
    const QString tabela = db::exigirIdentificador(db::tabelaDoTipoRS(idtRS));
    db::Conexao con = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The left joins keep the party when its IDcRS or IDtRS has no match; CADASTRO or TIPO_RS is
    // then null, and nome() falls back to razaoSocial.
    const db::Resultado r = con.consultar(
        QStringLiteral("SELECT A.RAZAO_SOCIAL, A.NOME_FILIAL, A.NUMERO, A.COMPLEMENTO, A.TELEFONE, A.EMAIL, A.CLASSE, "
                       "A.CNPJ, A.IE, A.CPF, A.RG, A.CONTATO_PRINCIPAL, A.IDcep, E.CADASTRO, G.TIPO_RS FROM ")
            + tabela
            + QStringLiteral(" AS A LEFT JOIN SIS_RS_IDCADASTRO AS E ON E.IDcRS = A.IDcRS "
                             "LEFT JOIN SIS_RS_IDTIPO AS G ON G.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1"),
        {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteSttl p;
    p.razaoSocial = l.campo(u"RAZAO_SOCIAL");
    p.nomeFilial = l.campo(u"NOME_FILIAL");
    p.cadastro = l.campo(u"CADASTRO");
    p.tipoRS = l.campo(u"TIPO_RS");
    p.numero = l.campo(u"NUMERO");
    p.complemento = l.campo(u"COMPLEMENTO");
    p.telefone = l.campo(u"TELEFONE");
    p.email = l.campo(u"EMAIL");
    p.classe = l.campo(u"CLASSE");
    p.cnpj = l.campo(u"CNPJ");
    p.ie = l.campo(u"IE");
    p.cpf = l.campo(u"CPF");
    p.rg = l.campo(u"RG");
    p.contato = l.campo(u"CONTATO_PRINCIPAL");
    // The street, district, city and state come from the CEP record, while number and complement
    // come from the party's row. With no IDcep, or no record for it, they keep their initial
    // values.
    if (!l.nulo(u"IDcep")) {
        if (const auto cep = partes::lerCep(static_cast<qint32>(l.inteiro(u"IDcep")), false)) {
            p.endereco = cep->ENDERECO;
            p.bairro = cep->BAIRRO;
            p.cidade = cep->CIDADE;
            p.uf = cep->UF.value_or(QString());
            p.cep = cep->CEP;
            // The DDD is found by the city code cMun; a city missing from the table gives empty
            // text.
            if (!cep->cMun.isEmpty())
                p.ddd = con.valor(QStringLiteral("SELECT DDD FROM ztr_cidade_ddd WHERE cMun = ? LIMIT 1"),
                                  {cep->cMun})
                            .value_or(QString());
        }
    }
    return p;
}

// The title must match an entry exactly, including case: "FISCAL" gives number 3, "Fiscal" gives
// nothing. Several titles may share a number, as SUPERVISOR ADM and ADMINISTRACAO share 1.
std::optional<SetorSttl> setorDoTitulo(const QString &titulo)
{
    struct Linha {
        const char16_t *titulo;
        SetorSttl setor;
    };
    static const Linha linhas[] = {
        {u"TECNICO", {QStringLiteral("TECNICO - SOLICITAÇÃO DE COMPRA"), 7}},
        {u"CENTRAL COMPRAS", {QStringLiteral("CENTRAL COMPRAS - SOLICITAÇÃO DE COMPRA"), 8}},
        {u"SUPERVISOR ADM", {QStringLiteral("ADM-CTRL GERAL - SOLICITAÇÃO DE COMPRA"), 1}},
        {u"ADMINISTRACAO", {QStringLiteral("ADM-CTRL GERAL - SOLICITAÇÃO DE COMPRA"), 1}},
        {u"FISCAL", {QStringLiteral("FISCAL - SOLICITAÇÃO DE COMPRA"), 3}},
        {u"DEREC", {QStringLiteral("DEREC - SOLICITAÇÃO DE COMPRA"), 9}},
        {u"FINANCEIRO", {QStringLiteral("FINANCEIRO - SOLICITAÇÃO DE COMPRA"), 2}},
        {u"ADM ATIVO IMOBILIZADO", {QStringLiteral("ADM ATIVO IMOBILIZADO - SOLICITAÇÃO DE COMPRA"), 1}},
        {u"CECM", {QStringLiteral("CECM - SOLICITAÇÃO DE COMPRA"), 4}},
        {u"SGI", {QStringLiteral("SGI - SOLICITAÇÃO DE COMPRA"), 11}},
        {u"CEMP", {QStringLiteral("FINANCEIRO - SOLICITAÇÃO DE COMPRA"), 11}},
        {u"SUPERVISOR TECNICO", {QStringLiteral("SUPERVISOR TECNICO - SOLICITAÇÃO DE COMPRA"), 7}},
        {u"CTRL PRODUCAO", {QStringLiteral("CTRL PRODUCAO - SOLICITAÇÃO DE COMPRA"), 12}},
        {u"CTRL QUALIDADE", {QStringLiteral("FINANCEIRO - SOLICITAÇÃO DE COMPRA"), 13}},
    };
    for (const Linha &l : linhas)
        if (titulo == QStringView(l.titulo))
            return l.setor;
    return std::nullopt;
}

} // namespace arv::compras
