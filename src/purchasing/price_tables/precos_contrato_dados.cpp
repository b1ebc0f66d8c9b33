/*
 * Builds and runs the reads for the contracts a search selects, for one contract with its account
 * line and party, and for the prices agreed in a contract. A search starts from a base SELECT that
 * already has its WHERE; each choice appends an AND clause with its value bound, so the ORDER BY
 * has to come last. Building the contract statement is kept apart from running it, because refused
 * dates must stop the search. The functions share no state between calls.
 */
#include "purchasing/price_tables/precos_contrato_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/leitura.h"
#include "core/db/valor.h"
#include "core/records/tipos_parte.h"
#include "parties/cep_dados.h"
#include "purchasing/occ/occ_dados.h"

namespace arv::compras::precos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Contracts in progress, the one status the lists of a step name.
constexpr qint32 kEmAndamento = 850;

// The contract type a step lists: 317 and 291 compared as numbers, 307 as the text
// the label holds.
std::optional<qint32> tipoDoPasso(const QString &pse)
{
    const std::optional<qint64> n = db::chaveNumerica(pse);
    if (n && *n == 317)
        return 2;
    if (n && *n == 291)
        return 1;
    if (pse == u"307")
        return 3;
    // Any other step, such as 305 or 306, sets no type, and the caller then leaves out the
    // in-progress condition as well.
    return std::nullopt;
}

// The column of a date choice; empty for a caption the search does not know.
QString colunaData(const QString &legenda)
{
    if (legenda == kDataEmissao)
        return QStringLiteral("A.DT_EM");
    if (legenda == kDataVencimento)
        return QStringLiteral("A.DT_FIM");
    // The empty name makes consultaContratos skip the date filter, so an unknown caption widens
    // the list instead of refusing the search.
    return QString();
}

QString dinheiro(const std::optional<texto::Dinheiro> &v)
{
    return v ? v->formatar() : QString();
}

// A column of a register row that not every register has.
db::Campo campoSeHouver(const db::Linha &l, QStringView coluna)
{
    // The column is tested before it is read because registers differ in their columns; a missing
    // column then looks to the caller like an empty one.
    return l.tem(coluna) ? l.campo(coluna) : db::Campo();
}

QString textoSeHouver(const db::Linha &l, QStringView coluna)
{
    return campoSeHouver(l, coluna).value_or(QString());
}

// The shared start of both price reads. It ends inside the WHERE, so callers append AND conditions
// and then the order. The LEFT JOIN keeps a price whose product row is missing, with code and name
// empty.
db::Consulta selecaoPrecos()
{
    return db::Consulta(QStringLiteral(
        "SELECT A.IDtVC, A.NR_CTRATO, A.CODPROD, A.PN_CLIENTE, A.cFamProd, A.FAMILIA, A.CCSP, A.vVDA, A.vSERV, "
        "A.vFAT, A.CUS, A.DT_EM, A.SIT_REG, P.NOME_PRODUTO, P.CODIGO "
        "FROM FIN_TABVALCONTRATO AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
        "WHERE A.SIT_REG = 'E'"));
}

PrecoContratado precoDaLinha(const db::Linha &l)
{
    PrecoContratado p;
    p.IDtVC = l.texto(u"IDtVC");
    p.CODPROD = l.texto(u"CODPROD");
    p.CODIGO = l.texto(u"CODIGO");
    p.NOME_PRODUTO = l.texto(u"NOME_PRODUTO");
    p.PN_CLIENTE = l.texto(u"PN_CLIENTE");
    p.cFamProd = l.texto(u"cFamProd");
    p.FAMILIA = l.texto(u"FAMILIA");
    p.vSERV = l.dinheiro(u"vSERV");
    p.vVDA = l.dinheiro(u"vVDA");
    p.vFAT = l.dinheiro(u"vFAT");
    return p;
}

} // namespace

// With IDcRS "3", CMZ "40" and CRS "52" the list is narrowed by A.CMZ = 40 and CRS is not used;
// with CMZ empty it falls back to A.CRS = 52.
std::optional<db::Consulta> consultaContratos(const FiltroContratos &f, QDate hoje)
{
    db::Consulta q = occ::selecaoContratos();
    // The step's type and the type chosen in the search both apply: step 317 with chosen type 3
    // asks for types 2 and 3 at once and lists nothing.
    if (const std::optional<qint32> tipo = tipoDoPasso(f.PSE))
        q.add(QStringLiteral("AND A.IDtCTRATO = ? AND A.SPS = ?"), {*tipo, kEmAndamento});
    if (!f.IDtRS.isEmpty())
        q.add(QStringLiteral("AND A.IDtRS = ?"), {db::codigoOuNulo(f.IDtRS)});
    // A head office or a branch lists every contract under the head office.
    if ((f.IDcRS == u"3" || f.IDcRS == u"4") && !f.CMZ.isEmpty())
        q.add(QStringLiteral("AND A.CMZ = ?"), {db::codigoOuNulo(f.CMZ)});
    else if (!f.CRS.isEmpty())
        q.add(QStringLiteral("AND A.CRS = ?"), {db::codigoOuNulo(f.CRS)});
    if (!f.IDtCTRATO.isEmpty())
        q.add(QStringLiteral("AND A.IDtCTRATO = ?"), {db::codigoOuNulo(f.IDtCTRATO)});
    if (!f.IDmCTRATO.isEmpty())
        q.add(QStringLiteral("AND K.mCTRATO = ?"), {db::codigoOuNulo(f.IDmCTRATO)});
    if (!f.IDtOpFiscal.isEmpty())
        q.add(QStringLiteral("AND A.IDtOpFiscal = ?"), {db::codigoOuNulo(f.IDtOpFiscal)});
    const QString coluna = colunaData(f.datas.legenda);
    // The filter builder is called only for a known column. A refusal drops the whole statement,
    // since running it without the dates would list contracts outside the requested period.
    if (!coluna.isEmpty() && db::MONTAR_FILTRO_DATA(q, coluna, f.datas, hoje) == texto::FiltroData::Recusado)
        return std::nullopt;
    if (!f.NR_CTRATO.trimmed().isEmpty())
        q.add(QStringLiteral("AND A.NR_CTRATO = ?"), {db::codigoOuNulo(f.NR_CTRATO)});
    q.add(QStringLiteral("ORDER BY A.NR_CTRATO"));
    return q;
}

// Refused dates and a search without matches both give an empty list; a caller that must tell them
// apart has to ask consultaContratos.
std::vector<QStringList> listarContratos(const FiltroContratos &f, QDate hoje)
{
    const std::optional<db::Consulta> q = consultaContratos(f, hoje);
    return q ? occ::lerContratos(*q) : std::vector<QStringList>();
}

std::optional<ContratoEscolhido> lerContratoEscolhido(qint32 nrCtrato)
{
    // The model is joined through the type row, so a contract whose type is missing shows no model
    // either, but the LEFT JOINs still return the contract.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.NR_CTRATO, A.IDtCTRATO, K.NOME_TIPOCTRATO, K.mCTRATO, M.MODELO_CTRATO, A.IDtOpFiscal, "
                       "F.TIPO_OPFISCAL, A.PERIODO, A.DT_INI, A.DT_FIM, A.IDtRS, A.CRS, A.CCSP, A.cCSF "
                       "FROM adm_contrato AS A "
                       "LEFT JOIN adm_contrato_idtipo AS K ON K.IDtCTRATO = A.IDtCTRATO "
                       "LEFT JOIN adm_contrato_modelo AS M ON M.mCTRATO = K.mCTRATO "
                       "LEFT JOIN fiscalztr_idoper AS F ON F.IDtOpFiscal = A.IDtOpFiscal "
                       "WHERE A.SIT_REG = 'E' AND A.NR_CTRATO = ?"),
        {nrCtrato});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContratoEscolhido c;
    c.NR_CTRATO = l.campo(u"NR_CTRATO");
    c.IDtCTRATO = l.campo(u"IDtCTRATO");
    c.NOME_TIPOCTRATO = l.campo(u"NOME_TIPOCTRATO");
    c.mCTRATO = l.campo(u"mCTRATO");
    c.MODELO_CTRATO = l.campo(u"MODELO_CTRATO");
    c.IDtOpFiscal = l.campo(u"IDtOpFiscal");
    c.TIPO_OPFISCAL = l.campo(u"TIPO_OPFISCAL");
    c.PERIODO = l.campo(u"PERIODO");
    c.DT_INI = l.data(u"DT_INI");
    c.DT_FIM = l.data(u"DT_FIM");
    c.IDtRS = l.campo(u"IDtRS");
    c.cRS = l.campo(u"CRS");
    c.cCSP = l.campo(u"CCSP");
    c.cCSF = l.campo(u"cCSF");
    return c;
}

// The party type picks the table and the name column, and the code is the lookup key. For type "2"
// with cCSP "7", the name is NOME_CCSP of the osztr_conta row whose CCSP is 7, and cCSF is
// ignored.
LinhaConta contaDoContrato(const QString &IDtRS, const QString &cCSP, const QString &cCSF)
{
    if (IDtRS == u"4")
        return {QStringLiteral("cCSF"),
                cCSF.isEmpty() ? QString()
                               : db::OBTER_CAMPO(cCSF, QStringLiteral("os_ctrlepf_ztrccsf"), QStringLiteral("cCSF"),
                                                 QStringLiteral("CONTA_SERFOR"))};
    return {QStringLiteral("CCSP"),
            cCSP.isEmpty() ? QString()
                           : db::OBTER_CAMPO(cCSP, QStringLiteral("osztr_conta"), QStringLiteral("CCSP"),
                                             QStringLiteral("NOME_CCSP"))};
}

// TIPO_RS and CADASTRO are read directly, so the party row must carry them; the other register
// columns may be absent. NUMERO and COMPLEMENTO come from the register itself, while the rest of
// the address needs a numeric IDcep with a postal row and otherwise stays empty without failing
// the read.
std::optional<ParteExibida> lerParteExibida(qint32 idtRS, qint32 crs)
{
    const std::optional<db::Linha> r = db::detalhesDaParte(idtRS, crs);
    if (!r)
        return std::nullopt;
    const db::Linha &l = *r;
    ParteExibida p;
    p.TIPO_RS = l.campo(u"TIPO_RS");
    p.RAZAO_SOCIAL = campoSeHouver(l, u"RAZAO_SOCIAL");
    p.NOME_FILIAL = campoSeHouver(l, u"NOME_FILIAL");
    p.CADASTRO = l.campo(u"CADASTRO");
    p.CLASSE = campoSeHouver(l, u"CLASSE");
    p.IDcRS = textoSeHouver(l, u"IDcRS");
    p.CMZ = textoSeHouver(l, u"CMZ");
    p.NUMERO = textoSeHouver(l, u"NUMERO");
    p.COMPLEMENTO = textoSeHouver(l, u"COMPLEMENTO");
    p.TELEFONE = textoSeHouver(l, u"TELEFONE");
    p.EMAIL = textoSeHouver(l, u"EMAIL");
    p.CNPJ = textoSeHouver(l, u"CNPJ");
    p.CPF = textoSeHouver(l, u"CPF");
    p.IE = textoSeHouver(l, u"IE");
    p.RG = textoSeHouver(l, u"RG");
    p.CONTATO_PRINCIPAL = textoSeHouver(l, u"CONTATO_PRINCIPAL");
    // The address through the postal row and its chain.
    if (const std::optional<qint64> idCep = db::chaveNumerica(textoSeHouver(l, u"IDcep"))) {
        if (const std::optional<partes::CepLido> cep = partes::lerCep(static_cast<qint32>(*idCep), false)) {
            p.ENDERECO = cep->ENDERECO;
            p.CEP = cep->CEP;
            p.BAIRRO = cep->BAIRRO;
            p.CIDADE = cep->CIDADE;
            p.UF = cep->UF.value_or(QString());
            // DDD is looked up by the city key, so a postal row without cMun opens no connection
            // here and leaves DDD empty.
            if (!cep->cMun.isEmpty()) {
                db::Conexao c = db::ABRIR_CONEXAO(kArventis);
                p.DDD = c.valor(QStringLiteral("SELECT DDD FROM ztr_cidade_ddd WHERE cMun = ? LIMIT 1"),
                                {db::codigoOuNulo(cep->cMun)})
                            .value_or(QString());
            }
        }
    }
    return p;
}

// Readers of the list depend on this order: the amounts sit at indexes 4 to 6 and CODPROD at 7. An
// absent amount is an empty cell, not a zero.
QStringList PrecoContratado::celulas() const
{
    return {IDtVC, CODIGO, NOME_PRODUTO, PN_CLIENTE, dinheiro(vSERV), dinheiro(vVDA), dinheiro(vFAT), CODPROD,
            cFamProd, FAMILIA};
}

std::vector<PrecoContratado> listarPrecos(qint32 nrCtrato, const QString &pnCliente)
{
    db::Consulta q = selecaoPrecos();
    q.add(QStringLiteral("AND A.NR_CTRATO = ?"), {nrCtrato});
    if (!pnCliente.isEmpty())
        q.add(QStringLiteral("AND A.PN_CLIENTE = ?"), {pnCliente});
    q.add(QStringLiteral("ORDER BY A.IDtVC"));
    std::vector<PrecoContratado> r;
    for (const db::Linha &l : db::lerEm(kArventis, q.sql(), q.parametros()))
        r.push_back(precoDaLinha(l));
    return r;
}

// If the contract holds the product more than once, the row with the lowest IDtVC is returned, the
// one listarPrecos would also put first.
std::optional<PrecoContratado> lerPreco(qint32 nrCtrato, qint32 codprod)
{
    db::Consulta q = selecaoPrecos();
    q.add(QStringLiteral("AND A.NR_CTRATO = ? AND A.CODPROD = ? ORDER BY A.IDtVC LIMIT 1"), {nrCtrato, codprod});
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    return precoDaLinha(r.primeira());
}

} // namespace arv::compras::precos
