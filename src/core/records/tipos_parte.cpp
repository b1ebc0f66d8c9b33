/*
 * Maps each party type number to the register table that holds its parties, and runs the lookups
 * that depend on that mapping. The static table in tiposParte is the base: tipoParte finds an
 * entry in it, and the queries take their table, name column and optional parts from that entry.
 * Table and column names are joined into the SQL as text, while names, codes and document numbers
 * are bound as parameters. A type number without an entry ends a lookup before its register is
 * read. Most reads go through lerEm; the functions that take a Conexao work inside the caller's
 * own transaction instead.
 */
#include "core/records/tipos_parte.h"

#include "core/db/conexao.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"

namespace arv::db {

using namespace Qt::StringLiterals;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Builds one entry, deriving every flag from the type number so that the table below lists only
// names. The register and species names are kept as views, so the arguments must be literals or
// other text that outlives the table. Type 4, for example, gets semFiliais, comMatriz, the
// Comercio columns and the Fornecedor fiscal group.
TipoParte tipo(qint32 idtRS, QStringView nome, QStringView registro, QStringView especies)
{
    TipoParte t;
    t.idtRS = idtRS;
    t.nome = nome;
    t.registro = registro;
    t.especies = especies;
    // Type 16 is listed by head offices only, yet it is left out of comMatriz, so the two
    // conditions are not interchangeable.
    t.semFiliais = idtRS == 1 || idtRS == 2 || idtRS == 4 || idtRS == 16;
    // Makes parteDoNome and parteDoCodigo select CMZ, so a type may be added here only if its
    // register has that column.
    t.comMatriz = idtRS == 1 || idtRS == 2 || idtRS == 4;
    t.empresa = idtRS == 10;
    t.comFantasia = idtRS != 11 && idtRS != 20 && idtRS != 34 && idtRS != 100;
    switch (idtRS) {
    case 1:
    case 2: t.colunas = ColunasProprias::Cliente; break;
    case 3:
    case 7: t.colunas = ColunasProprias::Pessoa; break;
    case 4:
    case 6: t.colunas = ColunasProprias::Comercio; break;
    case 10: t.colunas = ColunasProprias::Empresa; break;
    case 11: t.colunas = ColunasProprias::Contador; break;
    // Other types keep the group that TipoParte starts with.
    default: break;
    }
    // A sub-client shares the client register but not its fiscal record.
    if (idtRS == 1) {
        t.fiscal = GrupoFiscal::Cliente;
        t.tabelaFiscal = u"sis_rs_cliente_fiscal";
    } else if (idtRS == 4) {
        t.fiscal = GrupoFiscal::Fornecedor;
        t.tabelaFiscal = u"SIS_RS_FORNECEDOR_FISCAL";
    }
    return t;
}

} // namespace

// Gives the columns particular to a group. The switch has no default, so the compiler can warn
// when a new enumerator is not handled; Geral leaves the switch and takes the pair returned at the
// end.
QStringList colunasProprias(ColunasProprias grupo)
{
    switch (grupo) {
    case ColunasProprias::Cliente:
        return {u"CLISUB"_s, u"NOME_FILIAL"_s, u"CMZ"_s, u"CNPJ"_s,     u"DT_UCTO"_s,  u"RG"_s,   u"IE"_s,
                u"indIEDest"_s, u"CPF"_s,  u"COND"_s, u"DT_NIVER"_s, u"CE_E"_s, u"CE_F"_s};
    case ColunasProprias::Pessoa: return {u"RG"_s, u"CPF"_s};
    case ColunasProprias::Comercio:
        return {u"NOME_FILIAL"_s, u"CMZ"_s, u"RG"_s, u"IE"_s, u"indIEDest"_s, u"CPF"_s, u"CNPJ"_s, u"DT_UCTO"_s};
    case ColunasProprias::Empresa:
        return {u"CNPJ"_s, u"IE"_s, u"indIEDest"_s, u"NOME_FILIAL"_s, u"CE_E"_s, u"CE_F"_s};
    case ColunasProprias::Contador: return {u"CNPJ"_s};
    case ColunasProprias::Geral: break;
    }
    return {u"IE"_s, u"CNPJ"_s};
}

QString TipoParte::colunaNome() const
{
    // partesDoTipo shows this column and parteDoNome searches by it, so a name picked from the
    // list can be found again. Both must keep using the same one.
    return empresa ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
}

// Built once, on the first call, and shared from then on, so pointers to its entries stay valid
// while the program runs. Order matters: entry n must stand at position n - 1 for types 1 to 49,
// and type 100 must stay last, because tipoParte finds entries by position and does not compare
// numbers.
const std::vector<TipoParte> &tiposParte()
{
    // Each species list is named after its register, but for banks, whose list is
    // the one the bank registry keeps, and industries, which share education's
    // list; card administrators and 100 have none.
    static const std::vector<TipoParte> t = {
        tipo(1, u"CLIENTE", u"SIS_RS_CLIENTE", u"SIS_RS_CLIENTE_ESPECIE"),
        tipo(2, u"SUBCLIENTE", u"SIS_RS_CLIENTE", u"SIS_RS_CLIENTE_ESPECIE"),
        tipo(3, u"FUNCIONARIO", u"SIS_RS_FUNCIONARIO", u"SIS_RS_FUNCIONARIO_ESPECIE"),
        tipo(4, u"FORNECEDOR", u"SIS_RS_FORNECEDOR", u"SIS_RS_FORNECEDOR_ESPECIE"),
        tipo(5, u"ORGAO PUBLICO", u"SIS_RS_ORGAOPUBLICO", u"SIS_RS_ORGAOPUBLICO_ESPECIE"),
        tipo(6, u"TRANSPORTADORA", u"SIS_RS_TRANSPORTADORA", u"SIS_RS_TRANSPORTADORA_ESPECIE"),
        tipo(7, u"SOCIO", u"SIS_RS_SOCIO", u"SIS_RS_SOCIO_ESPECIE"),
        tipo(8, u"BANCO", u"SIS_RS_INSTITUICAO_FINANCEIRA", u"SIS_RS_INSTITUICAO_FINANCEIRA_IDESPECIE"),
        tipo(9, u"ADMINISTRADORA", u"SIS_RS_ADMINISTRADORA", {}),
        tipo(10, u"EMPRESA", u"SIS_RS_EMPRESA", u"SIS_RS_EMPRESA_ESPECIE"),
        tipo(11, u"CONTABILIDADE", u"SIS_RS_CONTABILIDADE", u"SIS_RS_CONTABILIDADE_ESPECIE"),
        tipo(12, u"RAZAO AUTO", u"SIS_RS_RAZAOAUTO", u"SIS_RS_RAZAOAUTO_ESPECIE"),
        tipo(13, u"CONVIDADO", u"SIS_RS_CONVIDADO", u"SIS_RS_CONVIDADO_ESPECIE"),
        tipo(14, u"AGENDA", u"SIS_RS_AGENDA", u"SIS_RS_AGENDA_ESPECIE"),
        tipo(15, u"CONDOMINIO", u"SIS_RS_CONDOMINIO", u"SIS_RS_CONDOMINIO_ESPECIE"),
        tipo(16, u"ARMAZEM", u"SIS_RS_ARMAZEM", u"SIS_RS_ARMAZEM_ESPECIE"),
        tipo(17, u"PS PUBLICO", u"SIS_RS_PSPUBLICO", u"SIS_RS_PSPUBLICO_ESPECIE"),
        tipo(18, u"CARTORIO", u"SIS_RS_CARTORIO", u"SIS_RS_CARTORIO_ESPECIE"),
        tipo(19, u"IGREJA", u"SIS_RS_IGREJA", u"SIS_RS_IGREJA_ESPECIE"),
        tipo(20, u"CONSUMIDOR", u"SIS_RS_CONSUMIDOR", u"SIS_RS_CONSUMIDOR_ESPECIE"),
        tipo(21, u"FUNDAÇÃO", u"SIS_RS_FUNDACAO", u"SIS_RS_FUNDACAO_ESPECIE"),
        tipo(22, u"ONG", u"SIS_RS_ONG", u"SIS_RS_ONG_ESPECIE"),
        tipo(23, u"SEGURADORA", u"SIS_RS_SEGURADORA", u"SIS_RS_SEGURADORA_ESPECIE"),
        tipo(24, u"AGENTE IMOBILIARIO", u"SIS_RS_AGIMOBILIARIO", u"SIS_RS_AGIMOBILIARIO_ESPECIE"),
        tipo(25, u"SINDICATO", u"SIS_RS_SINDICATO", u"SIS_RS_SINDICATO_ESPECIE"),
        // The name the type list holds, so the party pickers and the posting screen find it alike.
        tipo(26, u"P.SERVIÇO", u"SIS_RS_PSSERVICO", u"SIS_RS_PSSERVICO_ESPECIE"),
        tipo(27, u"FORDIADIA", u"SIS_RS_FORDIADIA", u"SIS_RS_FORDIADIA_ESPECIE"),
        tipo(28, u"FORESTRANGEIRO", u"SIS_RS_FORESTRANGEIRO", u"SIS_RS_FORESTRANGEIRO_ESPECIE"),
        tipo(29, u"RENDA", u"SIS_RS_RENDA_GANHO", u"SIS_RS_RENDA_GANHO_ESPECIE"),
        tipo(30, u"RS DIA DIA", u"SIS_RS_DIADIA", u"SIS_RS_DIADIA_ESPECIE"),
        tipo(31, u"ENTREGADOR", u"SIS_RS_ENTREGADOR", u"SIS_RS_ENTREGADOR_ESPECIE"),
        tipo(32, u"FINTECH", u"SIS_RS_FINTECH", u"SIS_RS_FINTECH_ESPECIE"),
        tipo(33, u"COBRANÇA", u"SIS_RS_COBRANCA", u"SIS_RS_COBRANCA_ESPECIE"),
        tipo(34, u"FOLHA PAGTO", u"SIS_RS_FOLHAPAGTO", u"SIS_RS_FOLHAPAGTO_ESPECIE"),
        tipo(35, u"TAGPAGTO", u"SIS_RS_TAGPAG", u"SIS_RS_TAGPAG_ESPECIE"),
        tipo(36, u"FINANCEIRA", u"SIS_RS_FINANCEIRA", u"SIS_RS_FINANCEIRA_ESPECIE"),
        tipo(37, u"SAUDE", u"SIS_RS_SAUDE", u"SIS_RS_SAUDE_ESPECIE"),
        tipo(38, u"HOSPEDAGEM", u"SIS_RS_HOSPEDAGEM", u"SIS_RS_HOSPEDAGEM_ESPECIE"),
        tipo(39, u"JURIDICO", u"SIS_RS_JURIDICO", u"SIS_RS_JURIDICO_ESPECIE"),
        tipo(40, u"FAMILIA", u"SIS_RS_FAMILIA", u"SIS_RS_FAMILIA_ESPECIE"),
        tipo(41, u"DESPACHANTE", u"SIS_RS_DESPACHANTE", u"SIS_RS_DESPACHANTE_ESPECIE"),
        tipo(42, u"IMPRENSA", u"SIS_RS_IMPRENSA", u"SIS_RS_IMPRENSA_ESPECIE"),
        tipo(43, u"AGREMIACAO", u"SIS_RS_AGREMIACAO", u"SIS_RS_AGREMIACAO_ESPECIE"),
        tipo(44, u"LOCAL EVENTO", u"SIS_RS_LOCAL_EVENTO", u"SIS_RS_LOCAL_EVENTO_ESPECIE"),
        tipo(45, u"EDUCAÇÃO", u"SIS_RS_EDUCACAO", u"SIS_RS_EDUCACAO_ESPECIE"),
        tipo(46, u"INDUSTRIA", u"SIS_RS_INDUSTRIA", u"SIS_RS_EDUCACAO_ESPECIE"),
        tipo(47, u"FACTORYNG", u"SIS_RS_FACTORYNG", u"SIS_RS_FACTORYNG_ESPECIE"),
        tipo(48, u"ASSOCIADO", u"SIS_RS_ASSOCIADO", u"SIS_RS_ASSOCIADO_ESPECIE"),
        tipo(49, u"ALUNO", u"SIS_RS_ALUNO", u"SIS_RS_ALUNO_ESPECIE"),
        tipo(100, {}, u"sis_rs_fornecedorsemid", {}),
    };
    return t;
}

const TipoParte *tipoParte(qint32 idtRS)
{
    const auto &t = tiposParte();
    // Type 49 reads index 48. A type added as number 50 needs this bound raised as well as its row
    // placed before 100.
    if (idtRS >= 1 && idtRS <= 49)
        return &t[static_cast<size_t>(idtRS - 1)];
    if (idtRS == 100)
        return &t.back();
    // Zero, negative numbers, 50 to 99 and anything above 100 end here, so callers must test the
    // pointer before using it.
    return nullptr;
}

const TipoParte *tipoPartePorNome(QStringView nome)
{
    // Type 100 has an empty name, and without this test an empty search would match it.
    if (nome.isEmpty())
        return nullptr;
    for (const TipoParte &t : tiposParte())
        if (t.nome == nome)
            return &t;
    return nullptr;
}

QString tabelaDoTipoRS(qint32 idtRS)
{
    const TipoParte *t = tipoParte(idtRS);
    return t ? t->registro.toString() : QString();
}

// Asks the database's type list, not the static table, so the number may be one that tipoParte
// does not know. A missing row and a NULL number both give no value.
std::optional<qint32> tipoDoNome(const QString &tipoRS)
{
    const Resultado r = lerEm(
        kArventis, QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ? LIMIT 1"),
        {tipoRS});
    if (r.vazio() || !r.primeira().campo(0))
        return std::nullopt;
    return inteiroArredondado(r.primeira().campo(0));
}

ComAviso<std::vector<ItemParte>> partesDoTipo(const QString &tipoRS, bool semFiliais)
{
    // Two steps can fail with different messages: the name may be absent from the type list, or
    // its number may have no register.
    const std::optional<qint32> n = tipoDoNome(tipoRS);
    if (!n)
        return {{}, Aviso{QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"), {}, Aviso::Icone::Nenhum}};
    const TipoParte *t = tipoParte(*n);
    // A type without a register has nothing to list.
    if (!t)
        return {{}, avisoNaoLocalizado()};
    const QString coluna = t->colunaNome();
    // The type filter is needed even within a register, since types 1 and 2 share SIS_RS_CLIENTE
    // and would otherwise be listed together.
    Consulta q(QStringLiteral("SELECT ") + coluna + QStringLiteral(", CRS FROM ") + t->registro.toString()
                   + QStringLiteral(" WHERE SIT_REG = 'E' AND IDtRS = ?"),
               {*n});
    if (t->semFiliais)
        q.add(QStringLiteral("AND IDcRS <> 4")); // head offices only; a NULL class is left out too
    else if (semFiliais)
        q.add(QStringLiteral("AND NOT (IDcRS <=> 4)")); // a type whose rows may carry no class keeps those
    // Only companies have this condition; a row whose EaSis is NULL is left out too.
    if (t->empresa)
        q.add(QStringLiteral("AND EaSis = 'N'"));
    // CRS settles the order of equal names, so the list comes out the same on each read.
    q.add(QStringLiteral("ORDER BY RAZAO_SOCIAL, CRS"));
    ComAviso<std::vector<ItemParte>> r;
    const Resultado linhas = lerEm(kArventis, q.sql(), q.parametros());
    // A party without a name is no entry; only a type without parties is told.
    for (const Linha &l : linhas)
        if (!l.nulo(coluna))
            r.valor.push_back({l.texto(coluna), static_cast<qint32>(l.inteiro(u"CRS"))});
    if (linhas.vazio())
        r.aviso = avisoNaoLocalizado();
    return r;
}

// Finds a live party by its exact name, leaving out rows of class 4. The NULL-safe comparison
// keeps rows without a class: NULL <=> 4 is 0, which NOT turns into 1, while a plain <> would drop
// them. When several parties share the name, the lowest CRS wins.
std::optional<ParteLocalizada> parteDoNome(qint32 idtRS, const QString &nome)
{
    const TipoParte *t = tipoParte(idtRS);
    if (!t || nome.isEmpty())
        return std::nullopt;
    const Resultado r = lerEm(kArventis,
                              QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS")
                                  + (t->comMatriz ? QStringLiteral(", CMZ") : QString()) + QStringLiteral(" FROM ")
                                  + t->registro.toString() + QStringLiteral(" WHERE SIT_REG = 'E' AND ")
                                  + t->colunaNome()
                                  + QStringLiteral(" = ? AND IDtRS = ? AND NOT (IDcRS <=> 4) ORDER BY CRS LIMIT 1"),
                              {nome, idtRS});
    if (r.vazio())
        return std::nullopt;
    const Linha &l = r.primeira();
    // The name returned is RAZAO_SOCIAL even for type 10, where the search was made on FANTASIA.
    ParteLocalizada p{l.texto(u"CRS"), l.texto(u"IDtRS"), l.texto(u"IDcRS"), l.texto(u"RAZAO_SOCIAL"), std::nullopt};
    // Must follow the same condition as the SELECT, which includes CMZ for these types only; for
    // the others it stays without a value.
    if (t->comMatriz)
        p.CMZ = l.campo(u"CMZ");
    return p;
}

// Finds a live party by its code. Unlike parteDoNome it also accepts class 4, since the code
// already names one row. The name comes from the type's own name column, aliased to NOME so that
// reading it does not depend on the type.
std::optional<ParteLocalizada> parteDoCodigo(qint32 idtRS, qint32 crs)
{
    const TipoParte *t = tipoParte(idtRS);
    if (!t)
        return std::nullopt;
    const Resultado r = lerEm(kArventis,
                              QStringLiteral("SELECT ") + t->colunaNome() + QStringLiteral(" AS NOME, CRS, IDcRS, IDtRS")
                                  + (t->comMatriz ? QStringLiteral(", CMZ") : QString()) + QStringLiteral(" FROM ")
                                  + t->registro.toString()
                                  + QStringLiteral(" WHERE SIT_REG = 'E' AND CRS = ? AND IDtRS = ? LIMIT 1"),
                              {crs, idtRS});
    if (r.vazio())
        return std::nullopt;
    const Linha &l = r.primeira();
    ParteLocalizada p{l.texto(u"CRS"), l.texto(u"IDtRS"), l.texto(u"IDcRS"), l.texto(u"NOME"), std::nullopt};
    if (t->comMatriz)
        p.CMZ = l.campo(u"CMZ");
    return p;
}

// Covers every type in the table, 100 included. The overload with a list gives a shorter
// expression when the caller knows which types can occur.
QString expressaoNomeDaParte(const QString &colunaTipo, const QString &colunaCodigo)
{
    std::vector<qint32> todos;
    for (const TipoParte &t : tiposParte())
        todos.push_back(t.idtRS);
    return expressaoNomeDaParte(colunaTipo, colunaCodigo, todos);
}

// Builds an SQL expression that picks the register by type, row by row. With M.IDtRS, M.CRS and
// the list {3} it gives CASE M.IDtRS WHEN 3 THEN (SELECT RNP.RAZAO_SOCIAL FROM SIS_RS_FUNCIONARIO
// RNP WHERE RNP.CRS = M.CRS LIMIT 1) END. Both column names enter as plain text, so they must come
// from code, not from user input. Qualify the code column: a bare CRS would mean RNP's own column
// inside the subquery, and the condition would no longer tie it to the outer row.
QString expressaoNomeDaParte(const QString &colunaTipo, const QString &colunaCodigo, const std::vector<qint32> &tipos)
{
    QString ramos;
    // Numbers without a register are skipped. A row whose type has no branch yields NULL, as the
    // CASE has no ELSE.
    for (qint32 n : tipos)
        if (const TipoParte *t = tipoParte(n))
            ramos += QStringLiteral(" WHEN %1 THEN (SELECT RNP.RAZAO_SOCIAL FROM %2 RNP WHERE RNP.CRS = %3 LIMIT 1)")
                         .arg(QString::number(t->idtRS), t->registro.toString(), colunaCodigo);
    // A CASE without any WHEN is not valid SQL, so an empty list becomes a plain NULL.
    return ramos.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("CASE ") + colunaTipo + ramos + QStringLiteral(" END");
}

// Reads the name without looking at SIT_REG, so a party that is no longer live can still be named,
// where parteDoCodigo would not find it.
std::optional<QString> nomeDaParte(qint32 idtRS, qint32 crs)
{
    const TipoParte *t = tipoParte(idtRS);
    if (!t)
        return std::nullopt;
    const Resultado r = lerEm(kArventis,
                              QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + t->registro.toString()
                                  + QStringLiteral(" WHERE CRS = ? LIMIT 1"),
                              {crs});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"RAZAO_SOCIAL");
}

// Returns the party's whole row together with its species, class and type descriptions. Like
// nomeDaParte, it does not filter on SIT_REG.
std::optional<Linha> detalhesDaParte(qint32 idtRS, qint32 crs)
{
    const TipoParte *t = tipoParte(idtRS);
    if (!t)
        return std::nullopt;
    // ESPECIE_RS is in the result for every type: those without a species list, 9 and 100, get a
    // NULL under that name, so readers of the row need no special case.
    Consulta q(QStringLiteral("SELECT A.*, ")
               + (t->especies.isEmpty() ? QStringLiteral("NULL AS ESPECIE_RS") : QStringLiteral("E.ESPECIE_RS"))
               + QStringLiteral(", C.CADASTRO, T.TIPO_RS FROM ") + t->registro.toString() + QStringLiteral(" A"));
    if (!t->especies.isEmpty())
        q.add(QStringLiteral("LEFT JOIN ") + t->especies.toString() + QStringLiteral(" E ON E.IDeRS = A.IDeRS"));
    // These are left joins so that a party whose class or type has no description is still
    // returned, with NULL in its place.
    q.add(QStringLiteral("LEFT JOIN SIS_RS_IDCADASTRO C ON C.IDcRS = A.IDcRS "
                         "LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1"),
          {crs});
    const Resultado r = lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

namespace {

// The parameters must be bound in the order of the placeholders: the number first, then the CRS to
// leave out when comExcecao is set. There is no filter on SIT_REG or on type, so rows that are not
// live count, and a number held by a sub-client is also found for type 1. The register must have
// the column asked for.
QString sqlDocumento(const TipoParte &t, Documento documento, bool comExcecao = false)
{
    const QString coluna = documento == Documento::Cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    return QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM ") + t.registro.toString() + QStringLiteral(" WHERE ") + coluna
           + (comExcecao ? QStringLiteral(" = ? AND CRS <> ?") : QStringLiteral(" = ?"))
           + QStringLiteral(" ORDER BY CRS LIMIT 1");
}

// Gives both overloads of documentoRegistrado the same result; no row means that the number is not
// in the register.
std::optional<ParteDoDocumento> parteDoDocumento(const Resultado &r)
{
    if (r.vazio())
        return std::nullopt;
    const Linha &l = r.primeira();
    return ParteDoDocumento{l.texto(u"CRS"), l.texto(u"RAZAO_SOCIAL")};
}

} // namespace

std::optional<ParteDoDocumento> documentoRegistrado(qint32 idtRS, Documento documento, const QString &numero)
{
    const TipoParte *t = tipoParte(idtRS);
    if (!t)
        return std::nullopt;
    return parteDoDocumento(lerEm(kArventis, sqlDocumento(*t, documento), {numero}));
}

// Runs on the caller's connection, so it also sees rows that the caller's transaction has written
// but not yet committed. Pass exceto when changing an existing party: without it, the party's own
// row would be reported as already holding the number.
std::optional<ParteDoDocumento> documentoRegistrado(Conexao &c, qint32 idtRS, Documento documento,
                                                    const QString &numero, std::optional<qint32> exceto)
{
    const TipoParte *t = tipoParte(idtRS);
    if (!t)
        return std::nullopt;
    if (exceto)
        return parteDoDocumento(c.consultar(sqlDocumento(*t, documento, true), {numero, *exceto}));
    return parteDoDocumento(c.consultar(sqlDocumento(*t, documento), {numero}));
}

// Makes transactions that call this for the same type take turns, so a check with
// documentoRegistrado and the write after it are not interleaved with another's. Call it before
// the check and inside an open transaction: the lock lasts until commit or rollback, and under
// autocommit it would be gone as soon as the statement ends.
void travarTipoParte(Conexao &c, qint32 idtRS)
{
    // The row exists for every type (seeded): a lock on it never becomes a gap lock.
    c.consultar(QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE IDtRS = ? FOR UPDATE"), {idtRS});
}

} // namespace arv::db
