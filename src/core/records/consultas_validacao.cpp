/*
 * Answers the questions that validation has to put to the database: registered years, month names,
 * the UTC offset, clearing days, documents already on file and postal codes in use. The document
 * checks share one path: party type and person kind pick a row of registros, documentoRegistrado
 * looks for a holder, and julgar turns the find into an approval or a refusal text. The partner
 * checks query their own tables instead. Overloads that take a Conexao run inside the caller's
 * transaction and see its uncommitted writes; those without it cannot join that transaction.
 */
#include "core/records/consultas_validacao.h"

#include "core/records/calendario.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/text/datas_partes.h"

namespace arv::db {

namespace {

// One checked party type. A false flag means that person kind is not looked up for the type: type
// 3 has cnpj false, so a company document passes there without a query. abertura ends in "CRS "
// because julgar appends the holder's code and name straight to it.
struct Registro {
    int tipo;
    bool cnpj; // the type is searched by CNPJ
    bool cpf;  // and by CPF
    const char16_t *abertura;
};

// The types whose documents are checked; their registers come from the party-type map.
const Registro registros[] = {
    {1, true, true, u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {2, true, true, u"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {3, false, true, u"ESTE FUNCIONARIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {4, true, true, u"ESTE FORNECEDOR JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {5, true, false, u"ESTE ORGÃO PUBLICO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {6, true, false, u"ESTA TRANSPORTADORA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {7, false, true, u"ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {8, true, false, u"ESTE BANCO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {9, true, false, u"ESTA ADMINISTRADORA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {10, true, false, u"ESTA EMPRESA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {11, true, false, u"ESTA CONTABILIDADE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {12, true, true, u"ESTE CLIENTE AUTORIZADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {13, false, true, u"ESTE CONVIDADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {14, true, true, u"ESTE CONTATO DA AGENDA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {15, true, false, u"ESTE CONDOMINIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {18, true, false, u"ESTE CARTORIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {25, true, false, u"ESTE SINDICATO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {26, true, true, u"ESTE PRESTADOR DE SERVIÇO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
};

// Any text other than exactly "PESSOA JURIDICA" counts as a natural person. The result is one of
// two literals, so the queries below can concatenate it without putting caller text into the SQL.
QString colunaDocumento(const QString &tipoPessoa)
{
    return tipoPessoa == u"PESSOA JURIDICA" ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
}

const QString aberturaSocio =
    QStringLiteral("ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRSocio ");

} // namespace

bool anoCadastrado(QStringView ano)
{
    // Length and digits are tested before a connection is opened, so "98" or "20x4" costs no
    // query.
    if (ano.size() != 4 || !texto::detalhe::numero(ano.toString()))
        return false;
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT ANO FROM ARVENTIS_ANOS WHERE ANO = ?"), {ano.toString()}).has_value();
}

QString OBTER_NOME_MES(QDate data)
{
    if (!data.isValid())
        return QString();
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The month number alone is the key: 15 March of any year reads MES_NR 3.
    return c.valor(QStringLiteral("SELECT MES FROM ZTR_MES WHERE MES_NR = ? LIMIT 1"), {data.month()})
        .value_or(QString());
}

// FORMATAR_DATA brings the text to one form first, and its empty result is the sign of no usable
// date. The dereference relies on lerDataBrasil reading whatever non-empty text FORMATAR_DATA
// returns, so the two must keep the same format.
QString OBTER_NOME_MES(QStringView data)
{
    const QString d = texto::FORMATAR_DATA(data);
    return d.isEmpty() ? QString() : OBTER_NOME_MES(*texto::lerDataBrasil(d));
}

// The offset depends on two settings together: UTC "ADT" with HV "S" gives -02:00, and with HV "N"
// gives -03:00. Any other pair, a NULL in either column or an empty table leaves the offset empty,
// and the date and time are formatted with that.
QString FORMATAR_DATAHORA_UTC(QStringView data, QStringView hora)
{
    QString offset;
    Conexao c = ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    const Resultado r = c.consultar(QStringLiteral("SELECT HV, UTC FROM CONFARV_GERAL LIMIT 1"));
    if (!r.vazio()) {
        const Linha &l = r.primeira();
        if (l.campo(u"UTC") == QStringLiteral("ADT")) {
            if (l.campo(u"HV") == QStringLiteral("S"))
                offset = QStringLiteral("-02:00");
            else if (l.campo(u"HV") == QStringLiteral("N"))
                offset = QStringLiteral("-03:00");
        }
    }
    return texto::FORMATAR_DATAHORA(data, hora, offset);
}

// The parts are checked by QDate before the calendar is read. A text such as 31 February gives an
// invalid date and the default answer, naoCompensa false with no message, so the caller must
// validate the date itself.
Compensacao checarDataCompensacao(QStringView data)
{
    const texto::detalhe::Partes p = texto::detalhe::partesData(data);
    const QDate dia(p.ano, p.mes, p.dia);
    if (!dia.isValid())
        return {};
    // An empty optional means the day clears; otherwise its text becomes the message.
    const std::optional<QString> motivo = motivoSemCompensacao(lerDiaCalendario(dia));
    if (!motivo)
        return {};
    return {true, *motivo};
}

QString OBTER_KUV_CLIENTE(qint32 crs)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT KUV FROM sis_rs_cliente_especifico_kuv WHERE CRS = ? LIMIT 1"), {crs})
        .value_or(QStringLiteral("N"));
}

namespace {

// nullptr has two meanings that the callers treat alike, as nothing to check: the type has no row
// (16, for example), or its row does not cover the person kind (type 5 with a CPF). Otherwise the
// pointer goes into the static table and must not be freed.
const Registro *registroDoTipo(int idtRS, const QString &tipoPessoa)
{
    const bool juridica = tipoPessoa == u"PESSOA JURIDICA";
    for (const Registro &x : registros)
        if (x.tipo == idtRS)
            return (juridica ? x.cnpj : x.cpf) ? &x : nullptr;
    return nullptr;
}

// Must split the person kinds the same way as colunaDocumento and registroDoTipo, or the flag
// tested and the document searched would differ.
Documento documentoDa(const QString &tipoPessoa)
{
    return tipoPessoa == u"PESSOA JURIDICA" ? Documento::Cnpj : Documento::Cpf;
}

// A holder found means refusal, with one exception: for types 1 and 2 at step 45 the holder may be
// the client itself. With crs 120 and step 45, a holder "120" is approved and "121" refused; at
// another step "120" is refused too. The code is compared as text because CRS is held as text.
Checagem julgar(const Registro &r, const std::optional<ParteDoDocumento> &achada, qint16 pse, qint32 crs)
{
    if (!achada)
        return Checagem::aprovada();
    if ((r.tipo == 1 || r.tipo == 2) && pse == 45 && achada->CRS == QString::number(crs))
        return Checagem::aprovada(); // the client being edited
    return Checagem::recusada(QString::fromUtf16(r.abertura) + achada->CRS + u'-' + achada->RAZAO_SOCIAL);
}

} // namespace

Checagem checarCnpjCpfExistente(qint16 pse, qint32 crs, int idtRS, const QString &tipoPessoa,
                                const QString &documento)
{
    // Types without a row in registros are approved before any query runs.
    const Registro *r = registroDoTipo(idtRS, tipoPessoa);
    if (!r)
        return Checagem::aprovada();
    // A party shown and changed is not refused by its own document, only by another
    // party holding it; a new party is code 0 and meets every row. Clients keep
    // their own rule (julgar).
    if (crs > 0 && r->tipo != 1 && r->tipo != 2) {
        // The lookup that leaves a party out takes a connection, so one is opened for it here.
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        return julgar(*r, documentoRegistrado(c, idtRS, documentoDa(tipoPessoa), documento, crs), pse, crs);
    }
    return julgar(*r, documentoRegistrado(idtRS, documentoDa(tipoPessoa), documento), pse, crs);
}

// Here the caller decides whom to leave out, clients included, through exceto. crs does not narrow
// the search; it serves julgar's client rule alone, so passing crs without exceto does not exclude
// a party of another type.
Checagem checarCnpjCpfExistente(Conexao &c, qint16 pse, qint32 crs, int idtRS, const QString &tipoPessoa,
                                const QString &documento, std::optional<qint32> exceto)
{
    const Registro *r = registroDoTipo(idtRS, tipoPessoa);
    if (!r)
        return Checagem::aprovada();
    return julgar(*r, documentoRegistrado(c, idtRS, documentoDa(tipoPessoa), documento, exceto), pse, crs);
}

Checagem checarSocioCliente(const QString &tipoPessoa, const QString &documento, qint32 crs)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return checarSocioCliente(c, tipoPessoa, documento, crs);
}

// The search stays within one client: the same document held by a partner of another client does
// not refuse.
Checagem checarSocioCliente(Conexao &c, const QString &tipoPessoa, const QString &documento, qint32 crs)
{
    const Resultado res = c.consultar(QStringLiteral("SELECT CRSocio, NOME_SOCIO FROM SIS_RS_CLIENTE_SOCIO WHERE ")
                                              + colunaDocumento(tipoPessoa)
                                              + QStringLiteral(" = ? AND CRS = ? AND SIT_REG = 'E' LIMIT 1"),
                                          {documento, crs});
    if (res.vazio())
        return Checagem::aprovada();
    const Linha &l = res.primeira();
    return Checagem::recusada(aberturaSocio + l.texto(u"CRSocio") + u'-' + l.texto(u"NOME_SOCIO"));
}

// The document sits on the partner and the company on the link row, so both are tested and both
// must be live: a partner whose link was deleted does not count. EXISTS keeps one row per partner
// even with several links, and the order makes the message name the lowest code.
Checagem checarSocioEmpresa(Conexao &c, const QString &tipoPessoa, const QString &documento, qint32 ce)
{
    const Resultado res = c.consultar(
        QStringLiteral("SELECT A.CRS, A.RAZAO_SOCIAL FROM SIS_RS_SOCIO A WHERE A.") + colunaDocumento(tipoPessoa)
            + QStringLiteral(" = ? AND A.SIT_REG = 'E' AND EXISTS (SELECT 1 FROM SIS_RS_EMPRESA_SOCIO L "
                             "WHERE L.cRSocio = A.CRS AND L.CE = ? AND L.SIT_REG = 'E') ORDER BY A.CRS LIMIT 1"),
        {documento, ce});
    if (res.vazio())
        return Checagem::aprovada();
    const Linha &l = res.primeira();
    return Checagem::recusada(aberturaSocio + l.texto(u"CRS") + u'-' + l.texto(u"RAZAO_SOCIAL"));
}

Checagem checarSocio(const QString &tipoPessoa, const QString &documento, qint32 crs)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const Resultado res = c.consultar(QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM SIS_RS_SOCIO WHERE ")
                                              + colunaDocumento(tipoPessoa)
                                              + QStringLiteral(" = ? AND CRS = ? AND SIT_REG = 'E' LIMIT 1"),
                                          {documento, crs});
    if (res.vazio())
        return Checagem::aprovada();
    const Linha &l = res.primeira();
    return Checagem::recusada(aberturaSocio + l.texto(u"CRS") + u'-' + l.texto(u"RAZAO_SOCIAL"));
}

Checagem checarExclusaoCep(qint32 idCep)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return checarExclusaoCep(c, idCep);
}

// Use by an address is tested before the "H" state, so a homologated code that is also in use is
// refused with the use message. Because the tables come from the catalogue, a new table with an
// IDcep column is covered without a change here.
Checagem checarExclusaoCep(Conexao &c, qint32 idCep)
{
    // Every table that keeps an address, whichever module owns it, in any state: a
    // deleted code would leave each of them pointing at nothing. The postal register
    // and its own model tables are not users of a code. One pass over the
    // catalogue: a correlated lookup per table took seconds on a large schema.
    const Resultado tabelas = c.consultar(
        QStringLiteral("SELECT TABLE_NAME, MAX(COLUMN_NAME = ?) AS TEM_RAZAO "
                       "FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = DATABASE() AND COLUMN_NAME IN (?, ?) "
                       "  AND LOWER(TABLE_NAME) NOT IN (?, ?, ?, ?) "
                       "GROUP BY TABLE_NAME HAVING MAX(COLUMN_NAME = ?) = 1 "
                       "ORDER BY TABLE_NAME"),
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("IDcep"), QStringLiteral("RAZAO_SOCIAL"),
         QStringLiteral("ztr_cep"), QStringLiteral("ztr_cep_gduser"), QStringLiteral("ztr_cep_faixanr"),
         QStringLiteral("ztr_cep_lado"), QStringLiteral("IDcep")});
    // TEM_RAZAO is 1 for a table with both columns and 0 for one with IDcep alone; HAVING drops
    // tables that have just RAZAO_SOCIAL. The first table in name order that uses the code ends
    // the search.
    for (const Linha &t : tabelas) {
        // The name goes into the SQL text as an identifier, which cannot be bound, so it is
        // checked first.
        const QString tabela = exigirIdentificador(t.texto(u"TABLE_NAME"));
        const bool temRazao = t.inteiro(u"TEM_RAZAO") > 0;
        // Without a name column the constant 1 is selected, so that a using row still comes back
        // and the test below works for both shapes.
        const Resultado uso = c.consultar(QStringLiteral("SELECT ")
                                              + (temRazao ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("1"))
                                              + QStringLiteral(" AS NOME FROM ") + tabela
                                              + QStringLiteral(" WHERE IDcep = ? LIMIT 1"),
                                          {idCep});
        if (!uso.vazio())
            // A row without a party name is named by its table.
            return Checagem::recusada(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO "
                                                     "UTILIDADO EM CADASTRADO DE RAZAO SOCIAL-> ")
                                      + (temRazao ? uso.primeira().texto(u"NOME") : tabela));
    }
    // A code that has no row, or a NULL state, does not equal "H" and is approved.
    if (c.valor(QStringLiteral("SELECT SIT_REG FROM ZTR_CEP WHERE IDcep = ?"), {idCep}) == QStringLiteral("H"))
        return Checagem::recusada(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP "
                                                 "HOMOLOGADO PELO SISTEMA ,CEP PERTENCENTE AO BANCO DE DADOS ARVENTIS "
                                                 ",NÃO PERMITE A EXCLUSÃO"));
    return Checagem::aprovada();
}

// A blank key passes without a query, while a key that is not a whole number, or does not fit 64
// bits, counts as not registered.
bool cepAindaCadastrado(Conexao &c, const QString &idCep)
{
    if (idCep.trimmed().isEmpty())
        return true;
    bool ok = false;
    const qint64 id = idCep.toLongLong(&ok);
    // ok is tested first, so a failed conversion never reaches the database as key 0. The share
    // lock lasts as long as the caller's transaction; without one it would end with the statement.
    return ok
           && c.valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE IDcep = ? LOCK IN SHARE MODE"),
                      {static_cast<long long>(id)})
                  .has_value();
}

} // namespace arv::db
