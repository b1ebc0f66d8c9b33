// What each list of the billing query reads of the filters, and the statements
// of the two billing-file lists.
#include "reports/billing/faturamento_filtros.h"

#include "core/text/datas.h"
#include "reports/frame/condicoes.h"

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::faturamento {

Lista listaDoPasso(std::optional<qint32> pse, std::optional<qint32> cREL)
{
    switch (pse.value_or(0)) {
    case passo::PENDENTES:
        // The query and statistics modes choose no report: the step's own list.
        if (!cREL || *cREL == relatorio::PENDENTES)
            return Lista::Pendentes;
        return *cREL == relatorio::DETALHE ? Lista::Detalhe : Lista::Nenhuma;
    case passo::FISCAL: return Lista::Fiscal;
    case passo::FATURADOS: return Lista::Faturados;
    default: return Lista::Nenhuma;
    }
}

bool listaPesquisavel(Lista lista)
{
    return lista != Lista::Nenhuma;
}

namespace {

bool um(Filtro f, std::initializer_list<Filtro> lidos)
{
    for (Filtro l : lidos)
        if (l == f)
            return true;
    return false;
}

} // namespace

bool listaLe(Lista lista, Filtro filtro)
{
    using F = Filtro;
    switch (lista) {
    case Lista::Nenhuma: return false;
    case Lista::Pendentes: return um(filtro, {F::Parte, F::Tempo, F::Produto, F::Ordem});
    case Lista::Detalhe:
        return um(filtro, {F::Parte, F::Tempo, F::Produto, F::Ordem, F::Rmx, F::DocumentoProprio, F::DataDocumento,
                           F::Ordenacao});
    case Lista::Fiscal:
        return um(filtro, {F::Parte, F::Tempo, F::Ordem, F::Rmx, F::DocumentoProprio, F::DataDocumento, F::NfeTerceiro,
                           F::DataNfeTerceiro, F::NrFat, F::NrFiscal, F::ContaServico, F::Controle,
                           F::ProtocoloControle, F::Ordenacao, F::SituacaoItem, F::StatusDevolucao});
    case Lista::Faturados:
        return um(filtro, {F::Parte, F::Tempo, F::Ordem, F::Rmx, F::DocumentoProprio, F::DataDocumento, F::NfeTerceiro,
                           F::Controle, F::ProtocoloControle, F::Ordenacao});
    }
    return false;
}

QStringList basesDaLista(Lista lista)
{
    switch (lista) {
    case Lista::Nenhuma: return {};
    case Lista::Pendentes: return {u"Data Emissão"_s};
    case Lista::Detalhe:
    case Lista::Faturados: return {u"Data Emissão"_s, u"Data NFe Saida"_s};
    case Lista::Fiscal: return {u"Data Emissão"_s, u"NF ENTRADA"_s};
    }
    return {};
}

BaseData baseDoTexto(const QString &legenda)
{
    if (legenda == u"Data Emissão" || legenda == u"EMISSÃO")
        return BaseData::Emissao;
    if (legenda == u"Data NFe Saida")
        return BaseData::NfeSaida;
    if (legenda == u"NF ENTRADA")
        return BaseData::NfEntrada;
    return BaseData::Nenhuma;
}

std::optional<FiltroTempo> lerTempo(const texto::EntradasFiltroData &e)
{
    using texto::detalhe::peca;
    FiltroTempo t;
    t.base = baseDoTexto(e.legenda);
    const QString &d = e.data;
    if (e.tipo.isEmpty())
        return t;
    if (e.tipo == u"ANO") {
        const auto ano = peca(d, 1, 4, 1, 9999);
        if (d.size() != 4 || !ano)
            return std::nullopt;
        t.tipo = TipoTempo::Ano;
        t.ano = *ano;
    } else if (e.tipo == u"DIA/MES/ANO") {
        const std::optional<QDate> dia = texto::lerDataBrasil(d);
        if (!dia)
            return std::nullopt;
        t.tipo = TipoTempo::DiaMesAno;
        t.inicio = *dia;
    } else if (e.tipo == u"DIA/MES") {
        const auto dia = peca(d, 1, 2, 1, 31), mes = peca(d, 4, 2, 1, 12);
        if (d.size() != 5 || !dia || !mes)
            return std::nullopt;
        t.tipo = TipoTempo::DiaMes;
        t.dia = *dia;
        t.mes = *mes;
    } else if (e.tipo == u"DIA/ANO") {
        const auto dia = peca(d, 1, 2, 1, 31), ano = peca(d, 4, 4, 1, 9999);
        if (d.size() != 7 || !dia || !ano)
            return std::nullopt;
        t.tipo = TipoTempo::DiaAno;
        t.dia = *dia;
        t.ano = *ano;
    } else if (e.tipo == u"MES/ANO") {
        const auto mes = peca(d, 1, 2, 1, 12), ano = peca(d, 4, 4, 1, 9999);
        if (d.size() != 7 || !mes || !ano)
            return std::nullopt;
        t.tipo = TipoTempo::MesAno;
        t.mes = *mes;
        t.ano = *ano;
    } else if (e.tipo == u"PERIODO") {
        const std::optional<QDate> inicio = texto::lerDataBrasil(e.inicio), fim = texto::lerDataBrasil(e.fim);
        if (!inicio || !fim || *fim < *inicio)
            return std::nullopt;
        t.tipo = TipoTempo::Periodo;
        t.inicio = *inicio;
        t.fim = *fim;
    } else {
        return std::nullopt;
    }
    return t;
}

Ordem ordemDoTexto(const QString &texto)
{
    if (texto == u"Ordem Serviço")
        return Ordem::OrdemServico;
    if (texto == u"Data Emissão")
        return Ordem::DataEmissao;
    if (texto == u"Nr NFe Saida")
        return Ordem::NfeSaida;
    return Ordem::Nenhuma;
}

std::optional<qint32> tipoControleDoTexto(const QString &texto)
{
    if (texto == u"CR-CLIENTE RETIRA")
        return 1;
    if (texto == u"EM-ENTREGA MATERIAL")
        return 2;
    if (texto == u"CM-COLETA MATERIAL")
        return 3;
    return std::nullopt;
}

namespace {


// The column a base restricts in a list: the file's issue date, the date of the
// own NF-e joined to it, or (the fiscal billing list) the entry NF-e's date. A
// base the list does not offer restricts nothing.
QString colunaDaBase(Lista lista, BaseData base)
{
    switch (base) {
    case BaseData::Emissao: return u"A.DT_EM"_s;
    case BaseData::NfeSaida: return lista == Lista::Pendentes || lista == Lista::Fiscal ? QString() : u"F3.DT_DF"_s;
    case BaseData::NfEntrada: return lista == Lista::Fiscal ? u"A.DT_NFE"_s : QString();
    case BaseData::Nenhuma: break;
    }
    return {};
}

void condicaoTempo(db::Consulta &q, Lista lista, const FiltroTempo &t)
{
    const QString c = colunaDaBase(lista, t.base);
    if (c.isEmpty())
        return;
    switch (t.tipo) {
    case TipoTempo::Nenhum: break;
    case TipoTempo::DiaMesAno: q.add(u"AND "_s + c + u" = ?"_s, {dataSql(t.inicio)}); break;
    case TipoTempo::MesAno: q.add(u"AND YEAR("_s + c + u") = ? AND MONTH("_s + c + u") = ?"_s, {t.ano, t.mes}); break;
    case TipoTempo::Ano: q.add(u"AND YEAR("_s + c + u") = ?"_s, {t.ano}); break;
    case TipoTempo::DiaAno: q.add(u"AND DAY("_s + c + u") = ? AND YEAR("_s + c + u") = ?"_s, {t.dia, t.ano}); break;
    case TipoTempo::DiaMes: q.add(u"AND DAY("_s + c + u") = ? AND MONTH("_s + c + u") = ?"_s, {t.dia, t.mes}); break;
    case TipoTempo::Periodo:
        q.add(u"AND "_s + c + u" BETWEEN ? AND ?"_s, {dataSql(t.inicio), dataSql(t.fim)});
        break;
    }
}

// The party of the returned unit behind each service order (AF), or of the billed
// document's fiscal record (F).
void condicaoParte(db::Consulta &q, const FiltrosFaturamento &f, const QString &alias = u"AF"_s)
{
    if (!f.crs)
        return;
    if (f.idtRS)
        q.add(u"AND "_s + alias + u".IDtRS = ?"_s, {*f.idtRS});
    if (f.matrizEFiliais)
        // The head office's own and those of every branch under it.
        q.add(u"AND ("_s + alias + u".CRS = ? OR "_s + alias + u".CMZ = ?)"_s, {*f.crs, *f.crs});
    else
        q.add(u"AND "_s + alias + u".CRS = ?"_s, {*f.crs});
}

const QString kColunasArquivo =
    u"A.IDFat, A.vRECEITA, A.DT_EM, A1.NR_OS, AF.RMR, AF.NR_NFE, AF.DT_NFE, AF.CCSP, AF.CTRL_INTERNO, AF.SERIE_PECA, "
    "AF.DM, AF.SIT_ITEM, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, M.OCC, Z.STATUS"_s;

// The file, its service orders and their returned units: what every condition reads.
const QString kJuncoesArquivo = u"FROM fatlog_arqrelfat AS A "
                                "LEFT JOIN fatlog_arqrelfat_serv AS A1 ON A1.IDFat = A.IDFat "
                                "LEFT JOIN fiscal_lfrelretorno AS AF ON AF.NR_OS = A1.NR_OS"_s;
// The unit's product, part numbers, sector, client and purchase order, and the status text.
const QString kJuncoesCelulas = u"LEFT JOIN sis_produto AS P ON P.CODPROD = AF.CODPROD "
                                "LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD = AF.CODPROD AND P1.SIT_REG = 'E' "
                                "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.SETOR = P.cSetor "
                                "LEFT JOIN sis_rs_cliente AS R ON R.cRS = AF.cRS "
                                "LEFT JOIN FIN_OCC AS M ON M.NR_OCC = AF.NR_OCC "
                                "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS"_s;
// The pending list adds the service order's position; the detail list the
// controls of the fiscal document, its goods-issue protocol and its own NF-e.
const QString kJuncoesPendentes = u"LEFT JOIN os_arquivo_posicao AS OS ON OS.NR_OS = A1.NR_OS"_s;
const QString kJuncoesControles = u"LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL = AF.NR_FISCAL "
                                  "LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS "
                                  "LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS = B5.IDtCTRLS "
                                  "LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM"_s;
const QString kJuncoesDocumento = u"LEFT JOIN fiscal_arqlf_arqsaida AS F1 ON F1.NR_FISCAL = AF.NR_FISCAL "
                                  "LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL = AF.NR_FISCAL"_s;

// What a statement joins: the cells of its list, or only what its conditions
// read (the totals: every join is a left join, so the others remove no row).
enum class Juncoes { Celulas, Condicoes };

// FROM ... WHERE ... of a billing-file list: the live files awaiting billing and
// the conditions of the filters the list reads.
db::Consulta corpo(Lista lista, const FiltrosFaturamento &f, Juncoes juncoes)
{
    db::Consulta q(kJuncoesArquivo);
    if (juncoes == Juncoes::Celulas) {
        q.add(kJuncoesCelulas);
        q.add(lista == Lista::Detalhe ? kJuncoesControles : kJuncoesPendentes);
    }
    if (lista == Lista::Detalhe)
        q.add(kJuncoesDocumento);
    q.add(u"WHERE A.SIT_REG = 'E' AND A.SPS = ?"_s, {kSpsPendente});
    condicaoTempo(q, lista, f.tempo);
    condicaoParte(q, f);
    if (lista == Lista::Detalhe) {
        condicao(q, u"AND F1.RMX = ?"_s, f.rmx);
        condicao(q, u"AND F3.NR_DF = ?"_s, f.nrDf);
        condicao(q, u"AND F3.DT_DF = ?"_s, f.dtDf);
    }
    condicao(q, u"AND AF.NR_OCC = ?"_s, f.nrOcc);
    return q;
}

// The billed document with its fiscal record, goods-issue protocol, own NF-e,
// client, purchase order, service account and status: what both document lists
// join before their controls.
const QString kJuncoesDocumentos = u"FROM fatlog_fatfiscal AS A "
                                   "LEFT JOIN fiscal_arqlf AS F ON F.NR_FISCAL = A.NR_FISCAL "
                                   "LEFT JOIN fiscal_arqlf_arqsaida AS F1 ON F1.NR_FISCAL = A.NR_FISCAL "
                                   "LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL = A.NR_FISCAL "
                                   "LEFT JOIN sis_rs_cliente AS R ON R.cRS = F.cRS "
                                   "LEFT JOIN FIN_OCC AS M ON M.NR_OCC = A.NR_OCC "
                                   "LEFT JOIN OSZTR_CONTA AS K ON K.cCSP = A.cCSP "
                                   "LEFT JOIN derec_rmx AS D ON D.RMX = F1.RMX "
                                   "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS"_s;
// The billed documents take the control of each billing link; the fiscal billing
// records each control that lists the document.
const QString kJuncoesLigacoes = u"LEFT JOIN fatlog_faturamento_relfat AS A1 ON A1.NR_FAT = A.NR_FAT "
                                 "LEFT JOIN fatlog_faturamento AS A2 ON A2.nFAT = A1.nFAT "
                                 "LEFT JOIN derec_ctrls_idtipo AS D3 ON D3.IDtCTRLS = A2.IDtCTRLS "
                                 "LEFT JOIN derec_ctrls_protocolo AS D4 ON D4.NR_ERM = A2.NR_ERM"_s;
const QString kJuncoesControlesDocumento = u"LEFT JOIN derec_ctrls_arqpedido AS D1 ON D1.NR_FISCAL = A.NR_FISCAL "
                                           "LEFT JOIN derec_ctrls AS D2 ON D2.NR_CTRLS = D1.NR_CTRLS "
                                           "LEFT JOIN derec_ctrls_idtipo AS D3 ON D3.IDtCTRLS = D2.IDtCTRLS "
                                           "LEFT JOIN derec_ctrls_protocolo AS D4 ON D4.NR_ERM = D2.NR_ERM"_s;

// The control of a row: its type (by code) and number.
void condicaoControle(db::Consulta &q, const FiltrosFaturamento &f, const QString &alias)
{
    if (!f.nrCtrls)
        return;
    if (f.tipoCtrls)
        q.add(u"AND "_s + alias + u".IDtCTRLS = ?"_s, {*f.tipoCtrls});
    q.add(u"AND "_s + alias + u".NR_CTRLS = ?"_s, {*f.nrCtrls});
}

// The conditions both document lists take on the document itself, its protocol,
// its own NF-e and its purchase order.
void condicoesDocumento(db::Consulta &q, const FiltrosFaturamento &f)
{
    condicao(q, u"AND D.RMX = ?"_s, f.rmx);
    condicao(q, u"AND F3.NR_DF = ?"_s, f.nrDf);
    condicao(q, u"AND F3.DT_DF = ?"_s, f.dtDf);
    condicao(q, u"AND A.NR_OCC = ?"_s, f.nrOcc);
    condicao(q, u"AND A.NR_NFE = ?"_s, f.nfe);
}

// FROM ... WHERE ... of a document list: the billed documents live and by billing
// link, the fiscal billing records in every row state but deleted and by control.
db::Consulta corpoDocumentos(Lista lista, const FiltrosFaturamento &f)
{
    const bool faturados = lista == Lista::Faturados;
    db::Consulta q(kJuncoesDocumentos);
    q.add(faturados ? kJuncoesLigacoes : kJuncoesControlesDocumento);
    q.add(faturados ? u"WHERE A.SIT_REG = 'E'"_s : u"WHERE A.SIT_REG <> 'X'"_s);
    condicao(q, u"AND A.SPS = ?"_s, f.sps);
    condicaoTempo(q, lista, f.tempo);
    condicaoParte(q, f, u"F"_s);
    condicoesDocumento(q, f);
    // The control of the row: the billing link's, or the one that lists the document.
    if (f.nrErm)
        q.add(faturados ? u"AND A2.NR_ERM = ?"_s : u"AND D4.NR_ERM = ?"_s, {*f.nrErm});
    condicaoControle(q, f, faturados ? u"A2"_s : u"D2"_s);
    if (faturados)
        return q;
    condicao(q, u"AND A.DT_NFE = ?"_s, f.dtNfe);
    condicao(q, u"AND A.NR_FISCAL = ?"_s, f.nrFiscal);
    condicao(q, u"AND A.NR_FAT = ?"_s, f.nrFat);
    condicao(q, u"AND A.CCSP = ?"_s, f.ccsp);
    // The protocol's service lines repeat no row: one of them matching keeps it.
    if (f.sitItem || f.stDev) {
        q.add(u"AND EXISTS (SELECT 1 FROM derec_rmx_serv AS D5 WHERE D5.RMX = F1.RMX"_s);
        condicao(q, u"AND D5.SIT_ITEM = ?"_s, f.sitItem);
        condicao(q, u"AND D5.StDEV = ?"_s, f.stDev);
        q.add(u")"_s);
    }
    return q;
}

const QString kColunasDocumento =
    u"A.NR_FAT, A.NR_FISCAL, A.DT_EM AS DT_FAT, A.QTD_ITEM, A.vTotServ, A.vTotVda, A.vTotFat, A.vTotReceita, "
    "A.vTotFrete, A.vTotDesc, A.vTotSeguro, A.vTotOutros, A.NR_NFE, A.DT_NFE, A.CCSP, F.PRNF, "
    "F.DT_EM AS DT_ENTRADA, F1.RMX, F3.NR_DF, F3.DT_EM AS DT_DF, R.RAZAO_SOCIAL, M.OCC, D3.TIPO_CTRLS, D4.DT_FIN, "
    "Z.STATUS"_s;

// The ordering chosen, then the document and its control, so the rows come steadily.
void ordemDocumentos(db::Consulta &q, Ordem ordem, const QString &desempate)
{
    switch (ordem) {
    case Ordem::DataEmissao: q.add(u"ORDER BY A.DT_EM, "_s + desempate); break;
    case Ordem::NfeSaida: q.add(u"ORDER BY F3.NR_DF, "_s + desempate); break;
    case Ordem::OrdemServico:
    case Ordem::Nenhuma: q.add(u"ORDER BY "_s + desempate); break;
    }
}

} // namespace

db::Consulta consultaFaturados(const FiltrosFaturamento &f)
{
    db::Consulta q(u"SELECT "_s + kColunasDocumento + u", A2.NR_CTRLS, A2.NR_ERM"_s);
    q.add(corpoDocumentos(Lista::Faturados, f));
    ordemDocumentos(q, f.ordem, u"A.NR_FAT, A1.nFAT, F1.RMX"_s);
    return q;
}

db::Consulta consultaFiscal(const FiltrosFaturamento &f)
{
    db::Consulta q(u"SELECT "_s + kColunasDocumento + u", D1.NR_CTRLS, D4.NR_ERM"_s);
    q.add(corpoDocumentos(Lista::Fiscal, f));
    ordemDocumentos(q, f.ordem, u"A.NR_FAT, D1.NR_CTRLS, F1.RMX"_s);
    return q;
}

db::Consulta consultaPendentes(const FiltrosFaturamento &f)
{
    db::Consulta q(u"SELECT "_s + kColunasArquivo + u", OS.SPS AS SSERV"_s);
    q.add(corpo(Lista::Pendentes, f, Juncoes::Celulas));
    // Within a file, its service orders and their lines in a steady order.
    q.add(u"ORDER BY A.IDFat, A1.NR_OS, AF.nRelRetorno, P1.cPNCLIENTE"_s);
    return q;
}

db::Consulta consultaDetalhe(const FiltrosFaturamento &f)
{
    db::Consulta q(u"SELECT "_s + kColunasArquivo
                   + u", AF.NR_FISCAL, B4.NR_CTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, F1.RMX, F3.NR_DF, "
                     "F3.DT_EM AS DT_DF"_s);
    q.add(corpo(Lista::Detalhe, f, Juncoes::Celulas));
    const QString desempate = u", A.IDFat, A1.NR_OS, AF.nRelRetorno, P1.cPNCLIENTE, B4.NR_CTRLS"_s;
    switch (f.ordem) {
    case Ordem::OrdemServico: q.add(u"ORDER BY AF.NR_OS"_s + desempate); break;
    case Ordem::DataEmissao: q.add(u"ORDER BY A.DT_EM"_s + desempate); break;
    case Ordem::NfeSaida: q.add(u"ORDER BY F3.NR_DF"_s + desempate); break;
    case Ordem::Nenhuma: break;
    }
    return q;
}

db::Consulta consultaTotais(Lista lista, const FiltrosFaturamento &f)
{
    if (lista == Lista::Faturados || lista == Lista::Fiscal) {
        // A document the list shows on several rows counts and adds once.
        db::Consulta q(lista == Lista::Faturados ? u"SELECT COUNT(*) AS ITENS, SUM(d.vTotFat) AS TOTAL FROM ("
                                                   "SELECT DISTINCT A.NR_FAT, A.vTotFat"_s
                                                 : u"SELECT COUNT(*) AS ITENS, SUM(d.vTotReceita) AS TOTAL FROM ("
                                                   "SELECT DISTINCT A.NR_FAT, A.vTotReceita"_s);
        q.add(corpoDocumentos(lista, f));
        q.add(u") AS d"_s);
        return q;
    }
    // The rows the list shows, folded to one per file and service order; the
    // file's revenue taken on its first service order only.
    db::Consulta q(u"SELECT COUNT(*) AS ITENS, SUM(CASE WHEN u.n = 1 THEN u.vRECEITA END) AS TOTAL FROM ("
                   "SELECT d.vRECEITA, ROW_NUMBER() OVER (PARTITION BY d.IDFat ORDER BY d.NR_OS) AS n FROM ("
                   "SELECT DISTINCT A.IDFat, A.vRECEITA, A1.NR_OS"_s);
    q.add(corpo(lista == Lista::Detalhe ? Lista::Detalhe : Lista::Pendentes, f, Juncoes::Condicoes));
    q.add(u") AS d) AS u"_s);
    return q;
}

} // namespace arv::relatorios::faturamento
