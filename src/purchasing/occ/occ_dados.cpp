/*
 * Holds the SQL behind order entry: look-ups of contracts, customers, products and prices, and the
 * writers that store an order. An order is built in steps: gravarCabecalho inserts the header and
 * yields NR_OCC, gravarItem or CONFIRMAR_ITEM adds items and their unit rows under that number,
 * and concluirOcc writes the totals and status back to the header. abortarOcc deletes all three
 * levels instead. Writers that take a Conexao let a caller join several of them in one
 * transaction; the others open their own. Nothing is kept in memory between calls, so NR_OCC is
 * what ties the steps together.
 */
#include "purchasing/occ/occ_dados.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/gravacao.h"
#include "core/db/unidade_trabalho.h"
#include "core/db/valor.h"
#include "core/text/datas.h"

namespace arv::compras::occ {

namespace {

// The database name given to ABRIR_CONEXAO and emTransacao wherever this code opens a connection
// or a transaction itself.
const QString kArventis = QStringLiteral("ARVENTIS");

// An absent date and an invalid QDate both become NULL, so a half-filled date never reaches the
// database as text. 5 March 2024 is sent as 2024-03-05.
db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    return d && d->isValid() ? db::Valor(d->toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo();
}

// Keeps "no value" apart from zero: an empty optional is stored as NULL, which the sums in
// kSomasOrdem skip, while a zero amount is stored as an amount.
db::Valor valorOuNulo(const std::optional<texto::Dinheiro> &v)
{
    return v ? db::Valor(v->paraBanco()) : db::Valor::nulo();
}

// An amount the row does not have becomes an empty cell instead of a formatted zero, so the grid
// shows that nothing was entered.
QString dinheiro(const db::Linha &l, QStringView coluna)
{
    const auto v = l.dinheiro(coluna);
    return v ? v->formatar() : QString();
}

} // namespace

// Maps a step to the contract type it may use. nullopt means the step sets no type, and
// listarContratos then leaves out both the type and the status filter, so a new step that must be
// restricted has to be added here.
std::optional<qint32> tipoContratoDoPasso(qint32 pse)
{
    switch (pse) {
    case kPseServico:
    case kPseRma:
    case kPseValorServico: return kContratoServico;
    case kPseVenda:
    case kPseValorVenda: return kContratoVenda;
    default: return std::nullopt;
    }
}

// The text ends inside its WHERE clause, so a caller narrows it by adding "AND ..." conditions.
// The joins are all LEFT JOINs, which keeps a contract in the list when it has no financial or
// transport record. The column names and aliases are the ones lerContratos reads and must change
// together with it.
db::Consulta selecaoContratos()
{
    return db::Consulta(QStringLiteral(
        "SELECT A.NR_CTRATO, A.CONTRATO, K.NOME_TIPOCTRATO, A.DT_INI, A.DT_FIM, A1.RAZAO_SOCIAL AS CLIENTE, "
        "B.OPFI, B.fOPFI, B1.OPERACAO_FINANCEIRA, B1A.FORMA_OPFI, B1B.TIPO_OPFI, D1.CONTA_FRETE, D2.NOME_FRETE, "
        "D3.RAZAO_SOCIAL AS TRANSPORTADORA, A.DT_EM, Z.STATUS "
        "FROM adm_contrato AS A "
        "LEFT JOIN adm_contrato_idtipo AS K ON K.IDtCTRATO = A.IDtCTRATO "
        "LEFT JOIN SIS_RS_CLIENTE AS A1 ON A1.CRS = A.CRS "
        "LEFT JOIN adm_contrato_financeiro AS B ON B.NR_CTRATO = A.NR_CTRATO "
        "LEFT JOIN FINZTR_OPFI AS B1 ON B1.OPFI = B.OPFI "
        "LEFT JOIN FINZTR_OPFI_FORMA AS B1A ON B1A.fOPFI = B.fOPFI "
        "LEFT JOIN FINZTR_OPFI_TIPO AS B1B ON B1B.tOPFI = B1A.tOPFI "
        "LEFT JOIN adm_contrato_transporte AS D ON D.NR_CTRATO = A.NR_CTRATO "
        "LEFT JOIN SIS_TRANSPORTE_MODFRETE AS D1 ON D1.MODFRETE = D.ModFrete "
        "LEFT JOIN SIS_TRANSPORTE_FRETE AS D2 ON D2.cFRETE = D.CFRETE "
        "LEFT JOIN SIS_RS_TRANSPORTADORA AS D3 ON D3.CRS = D.CTP "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E'"));
}

// Runs a query built on selecaoContratos and turns each row into 14 text cells. The cells carry no
// names, so their order is what the reader of the list depends on.
std::vector<QStringList> lerContratos(const db::Consulta &q)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : c.consultar(q)) {
        // The type is joined through the form (fOPFI to tOPFI), not through OPFI, so it can be
        // present while OPFI is NULL. It is blanked in that case: a contract with a form but no
        // operation shows its form and an empty type.
        const QString tipoOpfi = l.nulo(u"OPFI") ? QString() : l.texto(u"TIPO_OPFI");
        const QString forma = l.nulo(u"fOPFI") ? QString() : l.texto(u"FORMA_OPFI");
        // A NULL date is passed on as a default QDate, which is invalid, so FORMATAR_DATA decides
        // how a missing date looks in the cell.
        linhas.push_back({l.texto(u"NR_CTRATO"), l.texto(u"CONTRATO"), l.texto(u"NOME_TIPOCTRATO"),
                          texto::FORMATAR_DATA(l.data(u"DT_INI").value_or(QDate())),
                          texto::FORMATAR_DATA(l.data(u"DT_FIM").value_or(QDate())), l.texto(u"CLIENTE"), tipoOpfi,
                          forma, l.texto(u"OPERACAO_FINANCEIRA"), l.texto(u"CONTA_FRETE"), l.texto(u"NOME_FRETE"),
                          l.texto(u"TRANSPORTADORA"), texto::FORMATAR_DATA(l.data(u"DT_EM").value_or(QDate())),
                          l.texto(u"STATUS")});
    }
    return linhas;
}

// Lists one customer's live contracts. The SIT_REG condition comes from selecaoContratos; the
// conditions added here only narrow it further.
std::vector<QStringList> listarContratos(qint32 crs, qint32 pse)
{
    db::Consulta q = selecaoContratos();
    q.add(QStringLiteral("AND A.IDtRS = 1 AND A.CRS = ?"), {crs});
    // Type and status go together: a step with a contract type sees only contracts in progress of
    // that type, while another step sees the customer's contracts in whatever status they are.
    if (const auto tipo = tipoContratoDoPasso(pse))
        q.add(QStringLiteral("AND A.IDtCTRATO = ? AND A.SPS = ?"), {*tipo, kContratoEmAndamento});
    return lerContratos(q);
}

// Pairs each contract number with a label for choosing it, such as 12 with "12 - CONTRACT NAME -
// CUSTOMER". The number travels beside the label so that nobody has to parse it back out of the
// text.
std::vector<std::pair<qint32, QString>> contratosEmAndamento(qint32 tipo)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<std::pair<qint32, QString>> r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT A.NR_CTRATO, A.CONTRATO, C.RAZAO_SOCIAL FROM adm_contrato AS A "
                                    "LEFT JOIN SIS_RS_CLIENTE AS C ON C.CRS = A.CRS "
                                    "WHERE A.SIT_REG = 'E' AND A.IDtRS = 1 AND A.IDtCTRATO = ? AND A.SPS = ? "
                                    "ORDER BY A.NR_CTRATO"),
                     {tipo, kContratoEmAndamento}))
        r.emplace_back(static_cast<qint32>(l.inteiro(u"NR_CTRATO")),
                       l.texto(u"NR_CTRATO") + QStringLiteral(" - ") + l.texto(u"CONTRATO") + QStringLiteral(" - ")
                           + l.texto(u"RAZAO_SOCIAL"));
    return r;
}

// Only SIT_REG is tested, not the status: a live contract that is no longer in progress still
// answers true. A number with no row and a row that is no longer live both answer false.
bool contratoVivo(qint32 nrCtrato)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.valor(QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE NR_CTRATO = ? AND SIT_REG = 'E' LIMIT 1"),
                   {nrCtrato})
        .has_value();
}

// Reads the contract's defaults for an order by number alone, without testing SIT_REG;
// contratoVivo is the separate test for a live contract. LIMIT 1 keeps a single row even if a
// joined table matches more than once.
std::optional<ContratoPadrao> lerContrato(qint32 nrCtrato)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT A.NR_CTRATO, A.CONTRATO, A.IDtCTRATO, A.DT_EM, A.HR_EM, K.NOME_TIPOCTRATO, A1B.PARTN, "
            "A2.NOME AS USUARIO_EMITENTE, B.fOPFI, B.OPFI, B.PR_BOL, B.CCSP, B.cCTA, B1.OPERACAO_FINANCEIRA, "
            "B1A.tOPFI, B1A.FORMA_OPFI, B1B.TIPO_OPFI, B2.NOME_CCSP, C.TIOC, D.ModFrete, D.CFRETE, D.CTP, "
            "D.vTotSEGURADO, D.vTotSEGURO, D.vTotFRETE, D.vTotENTREGA, D.vTotTRANSP, D1.CONTA_FRETE, D2.NOME_FRETE, "
            "D3.RAZAO_SOCIAL AS TRANSPORTADORA "
            "FROM adm_contrato AS A "
            "LEFT JOIN adm_contrato_idtipo AS K ON K.IDtCTRATO = A.IDtCTRATO "
            "LEFT JOIN sis_rs_cliente_partn AS A1A ON A1A.cRS = A.CRS AND A1A.SIT_REG = 'E' "
            "LEFT JOIN SIS_PRODUTO_PARTN AS A1B ON A1B.cPARTN = A1A.cPARTN "
            "LEFT JOIN SIS_SRS_USUARIO AS A2 ON A2.CUS = A.CUS "
            "LEFT JOIN adm_contrato_financeiro AS B ON B.NR_CTRATO = A.NR_CTRATO "
            "LEFT JOIN FINZTR_OPFI AS B1 ON B1.OPFI = B.OPFI "
            "LEFT JOIN FINZTR_OPFI_FORMA AS B1A ON B1A.fOPFI = B.fOPFI "
            "LEFT JOIN FINZTR_OPFI_TIPO AS B1B ON B1B.tOPFI = B1A.tOPFI "
            "LEFT JOIN adm_estatistica AS B2 ON B2.CCSP = B.CCSP "
            "LEFT JOIN adm_contrato_reldados AS C ON C.NR_CTRATO = A.NR_CTRATO "
            "LEFT JOIN adm_contrato_transporte AS D ON D.NR_CTRATO = A.NR_CTRATO "
            "LEFT JOIN SIS_TRANSPORTE_MODFRETE AS D1 ON D1.MODFRETE = D.ModFrete "
            "LEFT JOIN SIS_TRANSPORTE_FRETE AS D2 ON D2.cFRETE = D.CFRETE "
            "LEFT JOIN SIS_RS_TRANSPORTADORA AS D3 ON D3.CRS = D.CTP "
            "WHERE A.NR_CTRATO = ? LIMIT 1"),
        {nrCtrato});
    // Since everything is joined with LEFT JOIN, an empty result can only mean that the contract
    // number does not exist. A missing financial, transport or partner record shows up as NULL
    // fields instead.
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContratoPadrao p;
    p.NR_CTRATO = l.campo(u"NR_CTRATO");
    p.CONTRATO = l.campo(u"CONTRATO");
    p.NOME_TIPOCTRATO = l.campo(u"NOME_TIPOCTRATO");
    p.IDtCTRATO = l.campo(u"IDtCTRATO");
    p.USUARIO_EMITENTE = l.campo(u"USUARIO_EMITENTE");
    p.DT_EM = l.campo(u"DT_EM");
    p.HR_EM = l.campo(u"HR_EM");
    p.ModFrete = l.campo(u"ModFrete");
    p.CFRETE = l.campo(u"CFRETE");
    p.CTP = l.campo(u"CTP");
    p.CONTA_FRETE = l.campo(u"CONTA_FRETE");
    p.NOME_FRETE = l.campo(u"NOME_FRETE");
    p.TRANSPORTADORA = l.campo(u"TRANSPORTADORA");
    p.vTotSEGURADO = l.dinheiro(u"vTotSEGURADO");
    p.vTotSEGURO = l.dinheiro(u"vTotSEGURO");
    p.vTotFRETE = l.dinheiro(u"vTotFRETE");
    p.vTotENTREGA = l.dinheiro(u"vTotENTREGA");
    p.vTotTRANSP = l.dinheiro(u"vTotTRANSP");
    p.fOPFI = l.campo(u"fOPFI");
    p.FORMA_OPFI = l.campo(u"FORMA_OPFI");
    p.tOPFI = l.campo(u"tOPFI");
    p.TIPO_OPFI = l.campo(u"TIPO_OPFI");
    p.OPFI = l.campo(u"OPFI");
    p.OPERACAO_FINANCEIRA = l.campo(u"OPERACAO_FINANCEIRA");
    p.PR_BOL = l.campo(u"PR_BOL");
    p.cCTA = l.campo(u"cCTA");
    p.TIOC = l.campo(u"TIOC");
    p.CCSP = l.campo(u"CCSP");
    p.NOME_CCSP = l.campo(u"NOME_CCSP");
    p.PARTN = l.campo(u"PARTN");
    return p;
}

// Reads the customer for display together with the finance terms that suit the step. nullopt means
// the customer row itself was not found; missing address, partner or finance data only leaves
// those fields NULL.
std::optional<ClienteExibido> lerCliente(qint32 crs, qint32 pse)
{
    // The goods record for a sale order, the services record otherwise; terms
    // deleted on the client's finance record no longer say how orders are entered.
    const QString ficha = pse == kPseVenda ? QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATCOM")
                                           : QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATSERV");
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // A table name cannot be bound as a parameter, so ficha is joined into the text; it is one of
    // the two constants above and never comes from input. The SIT_REG tests on the partner and
    // finance tables belong in the ON clauses: in the WHERE clause they would drop a customer
    // whose record there is missing or deleted.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.RAZAO_SOCIAL, A.NOME_FILIAL, A.NUMERO, A.COMPLEMENTO, A.TELEFONE, A.EMAIL, A.CLASSE, "
                       "A.CNPJ, A.CPF, A.IE, A.RG, A.CONTATO_PRINCIPAL, A.CMZ, E.CADASTRO, G.TIPO_RS, C.CEP, "
                       "C.ENDERECO, B.BAIRRO, S.CIDADE, S1.DDD, F.UF, P.cPARTN, FF.TFOP "
                       "FROM SIS_RS_CLIENTE AS A "
                       "LEFT JOIN SIS_RS_IDCADASTRO AS E ON E.IDcRS = A.IDcRS "
                       "LEFT JOIN SIS_RS_IDTIPO AS G ON G.IDtRS = A.IDtRS "
                       "LEFT JOIN ZTR_CEP AS C ON C.IDcep = A.IDcep "
                       "LEFT JOIN ZTR_BAIRRO AS B ON B.cBAIRRO = C.cBAIRRO "
                       "LEFT JOIN ZTR_CIDADE AS S ON S.cMun = B.cMun "
                       "LEFT JOIN ztr_cidade_ddd AS S1 ON S1.cMun = S.cMun "
                       "LEFT JOIN ZTR_UF AS F ON F.cUF = S.cUF "
                       "LEFT JOIN sis_rs_cliente_partn AS P ON P.cRS = A.CRS AND P.SIT_REG = 'E' "
                       "LEFT JOIN ")
            + ficha + QStringLiteral(" AS FF ON FF.CRS = A.CRS AND FF.SIT_REG = 'E' WHERE A.CRS = ? LIMIT 1"),
        {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ClienteExibido e;
    e.TIPO_RS = l.campo(u"TIPO_RS");
    e.RAZAO_SOCIAL = l.campo(u"RAZAO_SOCIAL");
    e.NOME_FILIAL = l.campo(u"NOME_FILIAL");
    e.CADASTRO = l.campo(u"CADASTRO");
    e.ENDERECO = l.campo(u"ENDERECO");
    e.NUMERO = l.campo(u"NUMERO");
    e.COMPLEMENTO = l.campo(u"COMPLEMENTO");
    e.BAIRRO = l.campo(u"BAIRRO");
    e.CIDADE = l.campo(u"CIDADE");
    e.TELEFONE = l.campo(u"TELEFONE");
    e.UF = l.campo(u"UF");
    e.EMAIL = l.campo(u"EMAIL");
    e.DDD = l.campo(u"DDD");
    e.CEP = l.campo(u"CEP");
    e.CLASSE = l.campo(u"CLASSE");
    e.CNPJ = l.campo(u"CNPJ");
    e.CPF = l.campo(u"CPF");
    e.IE = l.campo(u"IE");
    e.RG = l.campo(u"RG");
    e.CONTATO_PRINCIPAL = l.campo(u"CONTATO_PRINCIPAL");
    e.CMZ = l.campo(u"CMZ");
    e.cPARTN = l.campo(u"cPARTN");
    e.TFOP = l.campo(u"TFOP");
    return e;
}

namespace {

// Shared reader of the code lists below. The statement must alias its two columns as CODIGO and
// NOME, and its ORDER BY sets the order of the list, as nothing is sorted here.
ListaCodigos lerCodigos(const QString &sql, const db::Parametros &parametros = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    ListaCodigos r;
    for (const db::Linha &l : c.consultar(sql, parametros))
        r.emplace_back(static_cast<qint32>(l.inteiro(u"CODIGO")), l.texto(u"NOME"));
    return r;
}

} // namespace

// Rows without a name are filtered out, here and in the three lists that follow, because the name
// is the only thing a user can pick an entry by.
ListaCodigos modalidadesFrete()
{
    return lerCodigos(QStringLiteral("SELECT MODFRETE AS CODIGO, CONTA_FRETE AS NOME FROM SIS_TRANSPORTE_MODFRETE "
                                     "WHERE SIT_REG = 'E' AND CONTA_FRETE IS NOT NULL ORDER BY CONTA_FRETE"));
}

ListaCodigos tiposFrete()
{
    return lerCodigos(QStringLiteral("SELECT cFRETE AS CODIGO, NOME_FRETE AS NOME FROM SIS_TRANSPORTE_FRETE "
                                     "WHERE SIT_REG = 'E' AND NOME_FRETE IS NOT NULL ORDER BY NOME_FRETE"));
}

// Takes only the accounts flagged RMA = 'S'. The codes come from OSZTR_CONTA, whereas
// codigoEstatistica looks its codes up in adm_estatistica.
ListaCodigos contasRma()
{
    return lerCodigos(QStringLiteral("SELECT CCSP AS CODIGO, NOME_CCSP AS NOME FROM OSZTR_CONTA "
                                     "WHERE SIT_REG = 'E' AND RMA = 'S' AND NOME_CCSP IS NOT NULL ORDER BY NOME_CCSP"));
}

// Builds the label from the account name and DV_CTA: 1234 with 5 reads 1234-5, and without a
// DV_CTA just 1234. The IF is needed because CONCAT returns NULL as soon as one argument is NULL,
// which would lose the whole name.
ListaCodigos contasCorrentes()
{
    return lerCodigos(QStringLiteral("SELECT cCTA AS CODIGO, CONCAT(NOME_CONTA, IF(DV_CTA IS NULL, '', "
                                     "CONCAT('-', DV_CTA))) AS NOME FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 "
                                     "AND SPS = 785 AND NOME_CONTA IS NOT NULL ORDER BY NOME_CONTA"));
}

// Finds the code for a name, preferring a live row. The comparison SIT_REG = 'E' gives 1 or 0, so
// descending order puts live rows first and CCSP then settles ties. With 4 deleted and 9 live the
// answer is 9; with only 4, deleted, it is 4; an unknown name gives 0.
qint32 codigoEstatistica(const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.valor(QStringLiteral("SELECT CCSP FROM adm_estatistica WHERE NOME_CCSP = ? "
                                   "ORDER BY (SIT_REG = 'E') DESC, CCSP LIMIT 1"), {nome})
        .value_or(QStringLiteral("0"))
        .toInt();
}

// The key is the second sort column so that two buyers with the same name keep a fixed order
// between calls.
std::vector<std::pair<qint32, QString>> compradores(qint32 crs)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<std::pair<qint32, QString>> r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT cCprCli, COMPRADOR FROM sis_rs_cliente_comercio_comprador "
                                                         "WHERE SIT_REG = 'E' AND CRS = ? AND COMPRADOR IS NOT NULL "
                                                         "ORDER BY COMPRADOR, cCprCli"),
                                          {crs}))
        r.emplace_back(static_cast<qint32>(l.inteiro(u"cCprCli")), l.texto(u"COMPRADOR"));
    return r;
}

// Finds one product by an exact match on the field that busca names, among live products that are
// services or goods according to servico. With cPartn set, only part numbers of that partner
// count.
std::optional<ProdutoAchado> buscarProduto(BuscaProduto busca, const QString &texto, bool servico,
                                           std::optional<qint32> cPartn)
{
    // The LEFT JOIN lets a product without a live part number still be found by code or name. Each
    // later add brings its text and its values together, which keeps the placeholders and
    // parameters in the same order.
    db::Consulta q(QStringLiteral("SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, B.PN_CLIENTE FROM SIS_PRODUTO AS A "
                                  // A part number the register deleted names the product no more.
                                  "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS B ON B.CODPROD = A.CODPROD AND B.SIT_REG = 'E' "
                                  "WHERE A.SIT_REG = 'E'"));
    // A condition on B rules out rows where the join found nothing, so with a partner given, a
    // product without a live part number for it is not found, even when searched by code or name.
    if (cPartn)
        q.add(QStringLiteral("AND B.cPARTN = ?"), {*cPartn});
    switch (busca) {
    case BuscaProduto::Codigo: q.add(QStringLiteral("AND A.CODIGO = ?"), {texto}); break;
    case BuscaProduto::Nome: q.add(QStringLiteral("AND A.NOME_PRODUTO = ?"), {texto}); break;
    case BuscaProduto::PnCliente: q.add(QStringLiteral("AND B.PN_CLIENTE = ?"), {texto}); break;
    }
    // A product with several part numbers: the first by the part-number table's key,
    // so the same search always gives the same one.
    q.add(QStringLiteral("AND A.TC = ? ORDER BY B.cPNCLIENTE LIMIT 1"), {servico ? QStringLiteral("S") : QStringLiteral("E")});
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // The last two members tell whether the name and the part number were present in the row,
    // which the text members alone do not say.
    return ProdutoAchado{l.texto(u"CODPROD"),    l.texto(u"CODIGO"),       l.texto(u"NOME_PRODUTO"),
                         l.texto(u"PN_CLIENTE"), !l.nulo(u"NOME_PRODUTO"), !l.nulo(u"PN_CLIENTE")};
}

// Reads the price a contract sets for a product or, with porFamilia, for a product family; codigo
// is then a cFamProd instead of a CODPROD. If several live rows match, the lowest IDtVC wins, so
// repeated calls agree. nullopt means no row, which differs from a row whose amounts are empty.
std::optional<PrecoContrato> precoContrato(qint32 nrCtrato, bool porFamilia, qint32 codigo)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // Only the column name varies, chosen between two fixed texts; both values are bound in the
    // same order either way.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT vFAT, vSERV, vVDA FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND NR_CTRATO = ? AND ")
            + (porFamilia ? QStringLiteral("cFamProd = ?") : QStringLiteral("CODPROD = ?"))
            + QStringLiteral(" ORDER BY IDtVC LIMIT 1"),
        {nrCtrato, codigo});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return PrecoContrato{l.dinheiro(u"vFAT"), l.dinheiro(u"vSERV"), l.dinheiro(u"vVDA")};
}

// Uses the same live and partner conditions as familiaPorNome, so a name taken from this list can
// be resolved there with the same cPartn.
std::vector<QString> nomesFamilias(qint32 cPartn)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QString> r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT NOME_FAMILIA FROM sis_produto_partn_familia WHERE SIT_REG = 'E' AND "
                                    "cPartn = ? AND NOME_FAMILIA IS NOT NULL ORDER BY NOME_FAMILIA"),
                     {cPartn}))
        r.push_back(l.texto(u"NOME_FAMILIA"));
    return r;
}

std::vector<QString> partnsServico()
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QString> r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT PARTN FROM osztr_partn WHERE PARTN IS NOT NULL ORDER BY PARTN")))
        r.push_back(l.texto(u"PARTN"));
    return r;
}

// A name is looked up within one partner, since another partner may use the same one. The lowest
// cFamProd is taken if the name occurs twice. vContrato stays empty when the family has no
// contract value.
std::optional<FamiliaProduto> familiaPorNome(const QString &nome, qint32 cPartn)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT cFamProd, FAMILIA, vContrato FROM sis_produto_partn_familia "
                                   "WHERE SIT_REG = 'E' AND NOME_FAMILIA = ? AND cPartn = ? ORDER BY cFamProd LIMIT 1"),
                    {nome, cPartn});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return FamiliaProduto{static_cast<qint32>(l.inteiro(u"cFamProd")), l.texto(u"FAMILIA"), l.dinheiro(u"vContrato")};
}

// Used for both refusals of a second price in GRAVAR_FIN_TABVALCONTRATO, the one found by the
// locked read and the one reported by the unique key, so the user gets the same text in either
// case.
QString mensagemPrecoCadastrado()
{
    return QStringLiteral("FOI LOCALIZADO CADASTRO DESTE PRODUTO E CONTRATO ,DESEJANDO ALTERAR O VALOR ,UTILIZE O "
                          "PROCESSO CORRETO,FAVOR VERIFICAR");
}

QString mensagemPrecoNaoEncontrado()
{
    return QStringLiteral("NÃO FOI ENCONTRADO NENHUM PRODUTO CADASTRADO NESTE CONTRATO");
}

// For a price saved on its own: it opens the transaction the other overload works in. A caller
// already inside a transaction passes its own Conexao to that overload, so the price belongs to
// the same unit of work.
db::Verificacao GRAVAR_FIN_TABVALCONTRATO(const ValorContrato &v)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) { return GRAVAR_FIN_TABVALCONTRATO(c, v); });
}

// Writes one contract price according to v.gravacao. Alterar changes the row named by IDtVC and
// never inserts; Incluir refuses if the contract and product already have a live price; Registrar
// updates that price or inserts one. For contract 10 and product 7 with a live price, Incluir
// returns a refusal and Registrar overwrites the amounts. Refusals come back as the verdict, while
// other database errors are thrown.
db::Verificacao GRAVAR_FIN_TABVALCONTRATO(db::Conexao &conexao, const ValorContrato &v)
{
    return db::emTransacao(conexao, [&](db::Conexao &c) -> db::Verificacao {
        // The order is vFAT, vVDA, vSERV, and the updates and the insert below pick the values by
        // position. precoContrato reads the same columns as vFAT, vSERV, vVDA, so a list must not
        // be copied from one to the other.
        const db::Parametros valores{v.vFAT.paraBanco(), v.vVDA.paraBanco(), v.vSERV.paraBanco()};
        if (v.gravacao == GravacaoPreco::Alterar) {
            // The row chosen in the list, still live and still this contract's product.
            const auto id = c.valor(QStringLiteral("SELECT IDtVC FROM FIN_TABVALCONTRATO WHERE IDtVC = ? AND "
                                                   "SIT_REG = 'E' AND NR_CTRATO = ? AND CODPROD = ? FOR UPDATE"),
                                    {v.IDtVC, v.NR_CTRATO, v.CODPROD});
            // The chosen row may have been deleted since the list was loaded, or belong to another
            // contract or product. Refusing here, before the update, leaves the table unchanged.
            if (!id)
                return db::Verificacao::recusada(db::Aviso{mensagemPrecoNaoEncontrado(), {}, {}});
            // The key alone is enough in the WHERE clause: the read above has checked the
            // contract, product and live state, and its FOR UPDATE lock holds the row until the
            // transaction ends.
            c.executar(QStringLiteral("UPDATE FIN_TABVALCONTRATO SET vFAT = ?, vVDA = ?, vSERV = ?, SIT_REG = 'E' "
                                      "WHERE IDtVC = ?"),
                       {valores[0], valores[1], valores[2], v.IDtVC});
            return db::Verificacao::aceita();
        }
        // The live row of this contract and product, locked: another contract's
        // price of the product is never touched.
        const auto id = c.valor(QStringLiteral("SELECT IDtVC FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND "
                                               "NR_CTRATO = ? AND CODPROD = ? FOR UPDATE"),
                                {v.NR_CTRATO, v.CODPROD});
        // This test must come before the update below, which would otherwise overwrite an existing
        // price that Incluir has to leave alone.
        if (id && v.gravacao == GravacaoPreco::Incluir)
            return db::Verificacao::recusada(db::Aviso{mensagemPrecoCadastrado(), {}, {}});
        if (id) {
            c.executar(QStringLiteral("UPDATE FIN_TABVALCONTRATO SET vFAT = ?, vVDA = ?, vSERV = ? WHERE IDtVC = ?"),
                       {valores[0], valores[1], valores[2], *id});
            return db::Verificacao::aceita();
        }
        // Ten values in the column order of the insert; SIT_REG is the literal 'E' at its end. An
        // addition to one needs the same addition at the same place in the other.
        const db::Parametros linha{v.NR_CTRATO, v.CODPROD, db::textoOuNulo(v.PN_CLIENTE), db::codigoOuNulo(v.CCSP),
                                   valores[0], valores[1], valores[2], v.CUS,
                                   v.DT_EM.toString(QStringLiteral("yyyy-MM-dd")),
                                   v.HR_EM.toString(QStringLiteral("HH:mm:ss"))};
        const QString insercao = QStringLiteral("INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, PN_CLIENTE, CCSP, "
                                                "vFAT, vVDA, vSERV, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
                                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
        // When the insert meets an existing key, only the three amounts change; the part number,
        // CCSP, user, date and time stay those of the row inserted first.
        if (v.gravacao == GravacaoPreco::Registrar) {
            // The order entry's registration: two workstations registering the same
            // new price end with one row, the second insert updating the first's.
            c.executar(insercao + QStringLiteral(" ON DUPLICATE KEY UPDATE vFAT = VALUES(vFAT), vVDA = VALUES(vVDA), "
                                                 "vSERV = VALUES(vSERV)"),
                       linha);
            return db::Verificacao::aceita();
        }
        // A new price: the unique live key refuses a row another workstation
        // inserted after this one read; the user is told, nothing is changed.
        try {
            c.executar(insercao, linha);
        } catch (const db::ErroBanco &e) {
            // Only a clash on this one key means that the price already exists. Other errors go on
            // to the caller, so a lost connection, for instance, is not reported as a duplicate
            // price.
            if (!db::chaveDuplicada(e, u"UX_TABVALCONTRATO_VIVA"))
                throw;
            return db::Verificacao::recusada(db::Aviso{mensagemPrecoCadastrado(), {}, {}});
        }
        return db::Verificacao::aceita();
    });
}

// Checks the order and inserts its header on the caller's connection. On a refusal it returns with
// the verdict and inserts nothing, so the caller must test veredito before using NR_OCC. A
// duplicate-key error is not translated here and reaches the caller as ErroBanco.
HeaderGravado gravarCabecalho(db::Conexao &c, const CabecalhoOcc &h)
{
    HeaderGravado g;
    // The check runs on the same connection as the insert, so it also sees what the caller's
    // transaction has written so far.
    g.veredito = verificacoes::CONSISTIR_OCC(c, h.OCC, h.CRS);
    if (!g.veredito)
        return g;
    // Optional codes go through codigoOuNulo and optional dates through dataOuNulo. The values
    // must follow the column list, in which CE and SIT_REG are literals and take no parameter.
    c.executar(QStringLiteral("INSERT INTO FIN_OCC (OCC, IDtOCC, DT_OCC, DT_VAL, CE, IDtRS, CRS, CMZ, NR_CTRATO, "
                              "cCprCli, MODFRETE, CFRETE, CTP, fOPFI, OPFI, PR_BOL, cCTA, CUS, DT_EM, HR_EM, "
                              "SPS, SIT_REG) VALUES (?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, 'E')"),
               {h.OCC, h.IDtOCC, dataOuNulo(h.DT_OCC), dataOuNulo(h.DT_VAL), h.IDtRS, h.CRS,
                db::codigoOuNulo(h.CMZ), db::codigoOuNulo(h.NR_CTRATO), db::codigoOuNulo(h.cCprCli),
                db::codigoOuNulo(h.MODFRETE), db::codigoOuNulo(h.CFRETE), db::codigoOuNulo(h.CTP),
                db::codigoOuNulo(h.fOPFI), db::codigoOuNulo(h.OPFI), db::textoOuNulo(h.PR_BOL),
                db::codigoOuNulo(h.cCTA), h.CUS, h.DT_EM.toString(QStringLiteral("yyyy-MM-dd")),
                h.HR_EM.toString(QStringLiteral("HH:mm:ss")), h.SPS});
    // The generated key is the NR_OCC that items and unit rows refer to. It has to be read on this
    // connection before another insert replaces it.
    g.NR_OCC = static_cast<qint32>(c.ultimoId());
    return g;
}

// Stores a header in its own transaction. Another workstation can insert the same order between
// the check and the insert, and the database then raises an error; that case is turned into the
// same kind of refusal the check gives, with NR_OCC 0.
HeaderGravado gravarCabecalho(const CabecalhoOcc &h)
{
    try {
        return db::emTransacao(kArventis, [&](db::Conexao &c) { return gravarCabecalho(c, h); });
    } catch (const db::ErroBanco &e) {
        // recusaOccDuplicada gives a refusal only for errors it recognises as a duplicate order;
        // the rest are thrown again.
        if (auto recusa = verificacoes::recusaOccDuplicada(e))
            return HeaderGravado{0, *recusa};
        throw;
    }
}

// Adds one item to an order and, with comUnidades, one detail row per unit. It must run inside a
// transaction: the row lock taken first lasts only until the transaction ends, and the item number
// is safe from a second confirmation only while it is held.
ItemGravado gravarItem(db::Conexao &c, const ItemOcc &item)
{
    // The next item number of the order, under the order's row lock so that two
    // confirmations of one order never share a number.
    c.valor(QStringLiteral("SELECT NR_OCC FROM FIN_OCC WHERE NR_OCC = ? FOR UPDATE"), {item.NR_OCC});
    ItemGravado g;
    // One more than the highest number so far, and 1 for an order without items. Gaps are not
    // filled: with items 1 and 3 the next is 4.
    g.ITEM = static_cast<int>(
        c.valor(QStringLiteral("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM fin_occ_arqpedido WHERE NR_OCC = ?"),
                {item.NR_OCC})
            .value_or(QStringLiteral("1"))
            .toInt());
    // The counters QTDE_FAT, QTDE_LSTR, QTDE_DISPO, QTDE_SURG and QTDE_CANC start at zero, while a
    // quantity that was not given stays NULL.
    c.executar(QStringLiteral("INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, cFamProd, PN_CLIENTE, vVDA, vSERV, "
                              "vOC, QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO, QTDE_SURG, QTDE_CANC, SPS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, 'E')"),
               {item.NR_OCC, g.ITEM, db::codigoOuNulo(item.CODPROD), db::codigoOuNulo(item.cFamProd),
                db::textoOuNulo(item.PN_CLIENTE), valorOuNulo(item.vVDA), valorOuNulo(item.vSERV),
                valorOuNulo(item.vOC), item.QTDE ? db::Valor(*item.QTDE) : db::Valor::nulo(), item.SPS});
    // This key links the unit rows to their item, and kSomasOrdem uses it to tell whether an item
    // has any.
    g.IDpOCC = static_cast<qint32>(c.ultimoId());
    const int unidades = item.QTDE.value_or(0);
    // An absent quantity counts as 0. Without unit rows the item is complete at this point, and
    // kSomasOrdem then totals it from its quantity and item values.
    if (!item.comUnidades || unidades <= 0)
        return g;
    // One row per unit, numbered from 1, all in one statement: the numbers go as
    // one JSON array the server turns into rows, so the statement's text is the
    // same for every item (prepared once) and binds a dozen values, not a dozen
    // per unit.
    QString subitens;
    // Room for five digits and a comma per unit plus the two brackets, which avoids regrowing the
    // string; a longer text would still fit, since reserve sets no limit.
    subitens.reserve(unidades * 6 + 2);
    subitens += u'[';
    // A quantity of 3 gives [1,2,3], which the statement below turns into three rows with SUBITEM
    // 1, 2 and 3, each with QTDE 1. The comma goes before every number but the first, so the array
    // stays valid JSON.
    for (int subitem = 1; subitem <= unidades; ++subitem) {
        if (subitem > 1)
            subitens += u',';
        subitens += QString::number(subitem);
    }
    subitens += u']';
    // Nobody reads the unit rows' keys: the statement alone, with no reset of the
    // server's key before it.
    c.inserirSelecionadasSemChaves(
        QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, IDpOCC, SUBITEM, IDsOCC, CODPROD, "
                       "cFamProd, vOC, vVDA, vSERV, QTDE, OPF, SPS, SIT_REG) "
                       "SELECT ?, ?, ?, U.SUBITEM, ?, ?, ?, ?, ?, ?, 1, 'N', ?, 'E' "
                       "FROM JSON_TABLE(?, '$[*]' COLUMNS (SUBITEM INT PATH '$')) AS U ORDER BY U.SUBITEM"),
        {item.NR_OCC, g.ITEM, g.IDpOCC, item.IDsOCC, db::codigoOuNulo(item.CODPROD), db::codigoOuNulo(item.cFamProd),
         valorOuNulo(item.vOC), valorOuNulo(item.vVDA), valorOuNulo(item.vSERV), item.SPS, subitens});
    return g;
}

// The single transaction keeps the item and its unit rows together, so a failure while writing the
// units leaves no item without them, and it holds the order's lock for the numbering.
ItemGravado CONFIRMAR_ITEM(const ItemOcc &item)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) { return gravarItem(c, item); });
}

namespace {

// Each unit row carries its own values (a surcharge release changes them); an
// item written without unit rows (a sale order) counts by its quantity and item
// values. Values left empty are skipped; an order without them
// totals 0,00, as the screen shows it.
const QString kSomasOrdem = QStringLiteral(
    "SELECT COALESCE(SUM(S.vOC), 0) AS vTotOC, COALESCE(SUM(S.vVDA), 0) AS vTotVDA, "
    "COALESCE(SUM(S.vSERV), 0) AS vTotSERV, COALESCE(SUM(S.vORCA), 0) AS vTotORCA, "
    "COALESCE(SUM(S.vOUTROS), 0) AS vTotOUTROS FROM ("
    "SELECT D.vOC, D.vVDA, D.vSERV, D.vORCA, D.vOUTROS FROM fin_occ_arqpedido_detalhe AS D WHERE D.NR_OCC = ? "
    "UNION ALL SELECT I.QTDE * I.vOC, I.QTDE * I.vVDA, I.QTDE * I.vSERV, NULL, NULL FROM fin_occ_arqpedido AS I "
    "WHERE I.NR_OCC = ? AND NOT EXISTS (SELECT 1 FROM fin_occ_arqpedido_detalhe AS U "
    "WHERE U.NR_OCC = I.NR_OCC AND U.IDpOCC = I.IDpOCC)) AS S");

} // namespace

// Works out the totals from the stored rows, without writing them. An item with units priced
// 10,00, 10,00 and 12,00 adds 32,00 from its unit rows; an item of quantity 3 at 10,00 without
// unit rows adds 30,00. The NOT EXISTS in kSomasOrdem keeps an item from being counted both ways.
TotaisOcc totaisOcc(qint32 nrOcc)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // A SUM without GROUP BY returns one row even when nothing matches, so taking the first row
    // needs no test for an empty result. The number is bound twice, once for each half of the
    // UNION.
    const db::Linha l = c.consultar(kSomasOrdem, {nrOcc, nrOcc}).primeira();
    const auto d = [&](QStringView col) { return l.dinheiro(col).value_or(texto::Dinheiro()); };
    return TotaisOcc{d(u"vTotOC"), d(u"vTotVDA"), d(u"vTotSERV"), d(u"vTotORCA"), d(u"vTotOUTROS")};
}

// Copies the sums of kSomasOrdem into the header and sets the status if one is given; without one,
// COALESCE keeps the current SPS. The totals are computed afresh from the rows, not added to the
// old ones, so calling it again after a change to the items is correct. The parameters are the
// order twice for the sums, then the status, then the order for the WHERE clause.
void concluirOcc(qint32 nrOcc, std::optional<qint32> sps)
{
    db::emTransacao(kArventis, [&](db::Conexao &c) {
        c.executar(
            QStringLiteral("UPDATE FIN_OCC AS O, (") + kSomasOrdem
                + QStringLiteral(") AS T SET O.vTotOUTROS = T.vTotOUTROS, O.vTotOC = T.vTotOC, O.vTotVDA = T.vTotVDA, "
                                 "O.vTotSERV = T.vTotSERV, O.SPS = COALESCE(?, O.SPS), O.vTotORCA = T.vTotORCA "
                                 "WHERE O.NR_OCC = ?"),
            {nrOcc, nrOcc, sps ? db::Valor(*sps) : db::Valor::nulo(), nrOcc});
    });
}

// Removes the rows outright instead of marking SIT_REG, so nothing of the order is left in these
// tables to restore. One transaction covers the three deletes, so no items remain without their
// header. The order's status is not checked here; that is up to the caller.
void abortarOcc(qint32 nrOcc)
{
    db::emTransacao(kArventis, [&](db::Conexao &c) {
        c.executar(QStringLiteral("DELETE FROM FIN_OCC WHERE NR_OCC = ?"), {nrOcc});
        c.executar(QStringLiteral("DELETE FROM fin_occ_arqpedido WHERE NR_OCC = ?"), {nrOcc});
        c.executar(QStringLiteral("DELETE FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"), {nrOcc});
    });
}

// Lists an order's items for the grid, up to kLimiteItens rows. porFamilia swaps the three
// descriptive cells from product code, part number and product name to family code, family and
// family name; the other cells stay in place.
GradeItens listarItens(qint32 nrOcc, bool porFamilia)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // Starting from FIN_OCC with a LEFT JOIN makes an order without items return one row with NULL
    // item columns, while an unknown order returns none. One row more than the limit is asked for,
    // which shows that there are more without counting them all.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT B.IDpOCC, B.ITEM, B.QTDE, B.PN_CLIENTE, B.vSERV, B.vVDA, B.vOC, P.CODIGO, P.NOME_PRODUTO, "
                       "F.cFamProd, F.FAMILIA, F.NOME_FAMILIA FROM FIN_OCC AS A "
                       "LEFT JOIN fin_occ_arqpedido AS B ON B.NR_OCC = A.NR_OCC "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = B.CODPROD "
                       "LEFT JOIN sis_produto_partn_familia AS F ON F.cFamProd = B.cFamProd "
                       "WHERE A.NR_OCC = ? ORDER BY B.ITEM LIMIT ?"),
        {nrOcc, kLimiteItens + 1});
    GradeItens g;
    // Any row at all proves the header exists, even when the order has no items yet.
    g.existe = !r.vazio();
    // The row past the limit only tells that items were left out.
    g.haMais = r.linhas() > kLimiteItens;
    for (const db::Linha &l : r) {
        if (static_cast<int>(g.linhas.size()) == kLimiteItens)
            break;
        // The placeholder row of an order without items has a NULL ITEM and is not counted, so
        // itens stays 0 although that row is still added to linhas.
        if (!l.nulo(u"ITEM"))
            ++g.itens;
        g.linhas.push_back({l.texto(u"ITEM"), l.texto(u"IDpOCC"),
                            porFamilia ? l.texto(u"cFamProd") : l.texto(u"CODIGO"),
                            porFamilia ? l.texto(u"FAMILIA") : l.texto(u"PN_CLIENTE"),
                            porFamilia ? l.texto(u"NOME_FAMILIA") : l.texto(u"NOME_PRODUTO"), l.texto(u"QTDE"),
                            dinheiro(l, u"vOC"), dinheiro(l, u"vSERV"), dinheiro(l, u"vVDA")});
    }
    // Past the limit the counter still tells the order's items, not the rows shown.
    if (g.haMais) {
        // Up to here itens has counted only the rows shown. If the limit were 3, an order of 5
        // items would fetch 4 rows, show 3, and get its count of 5 from this query.
        const db::Resultado n =
            c.consultar(QStringLiteral("SELECT COUNT(ITEM) AS N FROM fin_occ_arqpedido WHERE NR_OCC = ?"), {nrOcc});
        g.itens = static_cast<int>(n.primeira().inteiro(u"N"));
    }
    return g;
}

// Lists a user's live work entries for one step, in NR_FLUXO order. The condition CTRL = 'OS' is
// what makes NR_CTRL a service order number and so allows the join to OS. Each row has ten cells;
// the two empty ones hold their places so that the status stays in the tenth.
std::vector<QStringList> listarFluxoTrabalho(qint32 cus, qint32 pse)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT A.NR_CTRL, A.COMENTARIO, O.CTRL_INTERNO, O.SERIE_PECA, P.NOME_PRODUTO, "
                            "PN.PN_CLIENTE, U.NOME AS TECNICO, Z.STATUS "
                            "FROM FLUXO_TRABALHO AS A "
                            "LEFT JOIN OS AS O ON O.NR_OS = A.NR_CTRL "
                            "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = O.CODPROD "
                            "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS PN ON PN.CODPROD = O.CODPROD AND PN.SIT_REG = 'E' "
                            "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS "
                            "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                            "WHERE A.SIT_REG = 'E' AND A.CTRL = 'OS' AND A.PSE = ? AND A.CUS = ? "
                            "ORDER BY A.NR_FLUXO"),
             {pse, cus}))
        linhas.push_back({l.texto(u"NR_CTRL"), l.texto(u"PN_CLIENTE"), l.texto(u"NOME_PRODUTO"),
                          l.texto(u"CTRL_INTERNO"), l.texto(u"SERIE_PECA"), l.texto(u"TECNICO"),
                          // The receipt's fiscal entry and its customer are kept by the fiscal
                          // module, not in this database: those two cells stay empty.
                          l.texto(u"COMENTARIO"), QString(), QString(), l.texto(u"STATUS")});
    return linhas;
}

} // namespace arv::compras::occ
