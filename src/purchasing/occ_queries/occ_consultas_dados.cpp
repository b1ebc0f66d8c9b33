#include "purchasing/occ_queries/occ_consultas_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"

#include <span>

namespace arv::compras::occ {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

QString dinheiro(const db::Linha &l, QStringView coluna)
{
    const std::optional<texto::Dinheiro> d = l.dinheiro(coluna);
    return d ? d->formatar() : QString();
}

QString data(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// How a grid cell reads its column.
enum class Forma { Texto, Dinheiro, Data };

struct Celula {
    int posicao;
    QStringView coluna;
    Forma forma = Forma::Texto;
};

void preencher(QStringList &p, const db::Linha &l, std::span<const Celula> lista)
{
    for (const Celula &c : lista)
        p[c.posicao] = c.forma == Forma::Dinheiro ? dinheiro(l, c.coluna)
            : c.forma == Forma::Data             ? data(l, c.coluna)
                                                 : l.texto(c.coluna);
}

// A grid row of `largura` cells: the cells listed read from their columns, the
// others stay empty.
QStringList celulas(const db::Linha &l, qsizetype largura, std::span<const Celula> lista)
{
    QStringList p(largura);
    preencher(p, l, lista);
    return p;
}

// The order's customer (the order under `ordem`): a branch by its head office, the
// whole group when the picker answered "MATRIZ + FILIAL", else the customer itself.
void condicaoCliente(db::Consulta &q, const FiltrosOcc &f, const QString &ordem = QStringLiteral("A"))
{
    if (f.IDcRS == u"4") {
        if (!f.CMZ.isEmpty())
            q.add(QStringLiteral("AND %1.CMZ = ?").arg(ordem), {db::codigoOuNulo(f.CMZ)});
        return;
    }
    if (f.CRS.isEmpty())
        return;
    if (f.matrizEFiliais)
        q.add(QStringLiteral("AND (%1.CRS = ? OR %1.CMZ = ?)").arg(ordem),
              {db::codigoOuNulo(f.CRS), db::codigoOuNulo(f.CRS)});
    else
        q.add(QStringLiteral("AND %1.CRS = ?").arg(ordem), {db::codigoOuNulo(f.CRS)});
}

void condicaoOrdem(db::Consulta &q, const FiltrosOcc &f)
{
    if (f.OCC.isEmpty())
        return;
    if (f.porNumero)
        q.add(QStringLiteral("AND A.NR_OCC = ?"), {db::codigoOuNulo(f.OCC)});
    else
        q.add(QStringLiteral("AND A.OCC = ?"), {f.OCC});
}

// The issue-date condition; false when the typed inputs cannot make one.
bool condicaoData(db::Consulta &q, const FiltrosOcc &f, QDate hoje)
{
    if (f.datas.tipo.isEmpty() || f.datas.legenda != u"DATA EMISSÃO")
        return true;
    return db::MONTAR_FILTRO_DATA(q, QStringLiteral("A.DT_EM"), f.datas, hoje) != texto::FiltroData::Recusado;
}

// The order lists sort by issue date or number; "CODIGO" names no column of an order.
void ordemDasOrdens(db::Consulta &q, const QString &ordenar)
{
    if (ordenar == u"EMISSÃO")
        q.add(QStringLiteral("ORDER BY A.DT_EM, A.NR_OCC"));
    else if (ordenar == u"NR_OCC")
        q.add(QStringLiteral("ORDER BY A.NR_OCC"));
}

// The cells of the order list (16) and of the order report (29, the validity's
// term besides).
const Celula kCelulasOrdens[] = {
    {0, u"NR_OCC"}, {1, u"OCC"}, {2, u"DT_EM", Forma::Data}, {5, u"CLIENTE"},
    {6, u"CRS"}, {7, u"TRANSPORTADORA"}, {8, u"CTP"}, {15, u"STATUS"},
};
const Celula kCelulasRelatorio[] = {
    {0, u"NR_OCC"}, {1, u"OCC"}, {2, u"TIPO_OC"}, {3, u"DT_EM", Forma::Data}, {4, u"DT_VAL", Forma::Data},
    {5, u"TIPO_RS"}, {6, u"CLIENTE"}, {7, u"NR_CTRATO"}, {8, u"COMPRADOR"}, {9, u"TRANSPORTADORA"},
    {10, u"TIPO_OPFI"}, {11, u"FORMA_OPFI"}, {12, u"OPERACAO_FINANCEIRA"}, {13, u"vTotOC", Forma::Dinheiro},
    {14, u"vTotVDA", Forma::Dinheiro}, {15, u"vTotSERV", Forma::Dinheiro}, {16, u"vTotORCA", Forma::Dinheiro},
    {17, u"vTotOUTROS", Forma::Dinheiro}, {18, u"QTDE"}, {19, u"QTDE_ATDE"}, {20, u"QTDE_PDTE"},
    {21, u"vFATURADO", Forma::Dinheiro}, {22, u"vPAGO", Forma::Dinheiro}, {23, u"vABERTO", Forma::Dinheiro},
    {25, u"PN_CLIENTE"}, {26, u"NR_NFE"}, {27, u"STATUS"},
};

const QString kOrdensBase = QStringLiteral(
    "SELECT A.NR_OCC, A.OCC, A.IDtOCC, A.CRS, A.IDtRS, A.cCprCli, A.DT_OCC, A.DT_VAL, A.NR_CTRATO, A.ModFrete, "
    "A.CFrete, A.CTP, A.fOPFI, A.OPFI, A.PR_BOL, A.vTotOC, A.vTotVDA, A.vTotSERV, A.vTotORCA, A.vTotOUTROS, A.QTDE, "
    "A.QTDE_ATDE, A.QTDE_PDTE, A.vFATURADO, A.vPAGO, A.vABERTO, A.PN_CLIENTE, A.NR_NFE, A.CUS, A.DT_EM, A.SPS, "
    "A.SIT_REG, A1.RAZAO_SOCIAL AS CLIENTE, A2.NOME AS USUARIO_EMITENTE, B1.OPERACAO_FINANCEIRA, D1.CONTA_FRETE, "
    "D2.NOME_FRETE, D3.RAZAO_SOCIAL AS TRANSPORTADORA, Z.STATUS");

std::vector<QStringList> ordens(const FiltrosOcc &f, QDate hoje, bool relatorio)
{
    db::Consulta q(kOrdensBase);
    if (relatorio)
        q.add(QStringLiteral(", AT.TIPO_OC, A3.COMPRADOR, A4.TIPO_RS, BF.FORMA_OPFI, BT.TIPO_OPFI"));
    q.add(QStringLiteral("FROM FIN_OCC AS A"));
    if (relatorio)
        q.add(QStringLiteral("LEFT JOIN FIN_OCC_IDTIPO AS AT ON AT.IDtOCC = A.IDtOCC"));
    q.add(QStringLiteral("LEFT JOIN SIS_RS_CLIENTE AS A1 ON A1.CRS = A.CRS "
                         "LEFT JOIN SIS_SRS_USUARIO AS A2 ON A2.CUS = A.CUS"));
    if (relatorio)
        q.add(QStringLiteral("LEFT JOIN sis_rs_cliente_comercio_comprador AS A3 ON A3.cCprCli = A.cCprCli "
                             "LEFT JOIN SIS_RS_IDTIPO AS A4 ON A4.IDtRS = A.IDtRS"));
    else
        q.add(QStringLiteral("LEFT JOIN ADM_CONTRATO_FINANCEIRO AS B ON B.NR_CTRATO = A.NR_CTRATO"));
    q.add(QStringLiteral("LEFT JOIN FINZTR_OPFI AS B1 ON B1.OPFI = A.OPFI"));
    if (relatorio)
        q.add(QStringLiteral("LEFT JOIN FINZTR_OPFI_FORMA AS BF ON BF.fOPFI = A.fOPFI "
                             "LEFT JOIN FINZTR_OPFI_TIPO AS BT ON BT.tOPFI = BF.tOPFI"));
    q.add(QStringLiteral("LEFT JOIN sis_transporte_modfrete AS D1 ON D1.ModFrete = A.ModFrete "
                         "LEFT JOIN sis_transporte_frete AS D2 ON D2.cFrete = A.CFrete "
                         "LEFT JOIN sis_rs_transportadora AS D3 ON D3.CRS = A.CTP "
                         "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E'"));
    if (relatorio) {
        if (f.cREL == u"328")
            q.add(QStringLiteral("AND A.SPS = 920"));
        else if (f.cREL == u"329")
            q.add(QStringLiteral("AND A.SPS = 921"));
        else if (f.cREL == u"330")
            q.add(QStringLiteral("AND A.SPS = 922"));
    }
    condicaoCliente(q, f);
    if (relatorio) {
        // The report takes a period as given: with a bound left blank it is a
        // period of no day, not the whole history.
        if (f.datas.tipo == u"PERIODO" && f.datas.legenda == u"DATA EMISSÃO"
            && (f.datas.inicio == u"__/__/____" || f.datas.fim == u"__/__/____"))
            return {};
        if (!condicaoData(q, f, hoje))
            return {};
        condicaoOrdem(q, f);
        if (!f.IDtOCC.isEmpty())
            q.add(QStringLiteral("AND A.IDtOCC = ?"), {db::codigoOuNulo(f.IDtOCC)});
    } else {
        condicaoOrdem(q, f);
        if (!condicaoData(q, f, hoje))
            return {};
    }
    ordemDasOrdens(q, f.ordenar);

    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(q);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        if (!relatorio) {
            linhas.push_back(celulas(l, 16, kCelulasOrdens));
            continue;
        }
        QStringList p = celulas(l, 29, kCelulasRelatorio);
        p[24] = textoPrazoValidade(l.data(u"DT_VAL"), hoje);
        linhas.push_back(p);
    }
    return linhas;
}

} // namespace

std::vector<QStringList> listarOrdens(const FiltrosOcc &f, QDate hoje)
{
    return ordens(f, hoje, false);
}

std::vector<QStringList> listarOrdensRelatorio(const FiltrosOcc &f, QDate hoje)
{
    return ordens(f, hoje, true);
}

QString textoPrazoValidade(const std::optional<QDate> &validade, QDate hoje)
{
    if (!validade)
        return {};
    const qint64 n = hoje.daysTo(*validade);
    if (n > 0)
        return QStringLiteral(" Prazo  ") + QString::number(n) + QStringLiteral(" Dias");
    if (n == 0)
        return QStringLiteral(" Vencendo Hoje");
    return QStringLiteral("Atrazada ") + QString::number(n) + QStringLiteral(" Dias");
}

int GRAVAR_fin_occ_zrelatorio_pedido(const FiltrosOcc &f, qint64 nrLog)
{
    // The units fold on the server, each fold staged with the values of its first
    // unit in the chosen sort (the unit's key keeps ties stable) and its counts, in
    // the order their first units come: the units never travel to the workstation.
    // The folds come in the order of their first units, so they are sorted as
    // those units are; the sort's first column is read as O1 for that.
    const QString primeira = f.ordenar == u"EMISSÃO" ? QStringLiteral("A.DT_EM")
        : f.ordenar == u"CODIGO"                     ? QStringLiteral("U.CODPROD")
        : f.ordenar == u"NR_OCC"                     ? QStringLiteral("A.NR_OCC")
                                                     : QStringLiteral("U.IDOCC");
    const QString ordem = primeira == u"U.IDOCC" ? primeira : primeira + QStringLiteral(", U.IDOCC");
    // A unit folds with the others of its item (and of its product or family); a
    // null folds with the other nulls, as PARTITION BY groups them.
    const QString chave = f.TFOP == u"1" ? QStringLiteral("U.ITEM, U.CODPROD")
        : f.TFOP == u"2"                 ? QStringLiteral("U.ITEM, U.cFamProd")
                                         : QStringLiteral("U.ITEM");
    const QString dobra = QStringLiteral(" OVER (PARTITION BY ") + chave + u')';
    // The fold reads only keys and counts (a narrow sort the server keeps in
    // memory); the values are read for the first units alone.
    db::Consulta q(
        QStringLiteral("INSERT INTO fin_occ_zrelatorio_pedido (NR_LOG, NR_OCC, ITEM, CODPROD, cFamProd, familia, "
                       "PN_CLIENTE, NOME_PRODUTO, vVDA, vSERV, vOC, QTDE, QTDE_FAT, QTDE_DISPO, QTDE_SALDO, SIT_REG) "
                       "SELECT ?, A.NR_OCC, U.ITEM, U.CODPROD, U.cFamProd, F.FAMILIA, U.PN_CLIENTE, P.NOME_PRODUTO, "
                       "U.vVDA, U.vSERV, U.vOC, D.QTDE, D.QTDE_FAT, D.QTDE_DISPO, D.QTDE_DISPO, 'E' FROM (SELECT U.IDOCC, ")
            + primeira + QStringLiteral(" AS O1, ROW_NUMBER() OVER (PARTITION BY ") + chave + QStringLiteral(" ORDER BY ")
            + ordem + QStringLiteral(") AS N_DOBRA, COUNT(*)") + dobra
            + QStringLiteral(" AS QTDE, COUNT(CASE WHEN U.SPS <> %1 THEN 1 END)").arg(kSpsDisponivel) + dobra
            + QStringLiteral(" AS QTDE_FAT, COUNT(CASE WHEN U.SPS = %1 THEN 1 END)").arg(kSpsDisponivel) + dobra
            + QStringLiteral(" AS QTDE_DISPO "
                             "FROM fin_occ_arqpedido_detalhe AS U JOIN FIN_OCC AS A ON A.NR_OCC = U.NR_OCC "
                             "WHERE A.SIT_REG = 'E' AND U.SIT_REG = 'E'"),
        {static_cast<long long>(nrLog)});
    condicaoCliente(q, f);
    if (!f.CODPROD.isEmpty())
        q.add(QStringLiteral("AND U.CODPROD = ?"), {db::codigoOuNulo(f.CODPROD)});
    if (!f.cFamProd.isEmpty())
        q.add(QStringLiteral("AND U.cFamProd = ?"), {db::codigoOuNulo(f.cFamProd)});
    // The order field counts only once an order type is shown.
    if (!f.tipoOcc.isEmpty())
        condicaoOrdem(q, f);
    if (!f.SPS.isEmpty())
        q.add(QStringLiteral("AND U.SPS = ?"), {db::codigoOuNulo(f.SPS)});
    q.add(QStringLiteral(") AS D JOIN fin_occ_arqpedido_detalhe AS U ON U.IDOCC = D.IDOCC "
                         "JOIN FIN_OCC AS A ON A.NR_OCC = U.NR_OCC "
                         "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = U.CODPROD "
                         "LEFT JOIN sis_produto_partn_familia AS F ON F.cFamProd = U.cFamProd WHERE D.N_DOBRA = 1")
          + (primeira == u"U.IDOCC" ? QStringLiteral(" ORDER BY D.IDOCC") : QStringLiteral(" ORDER BY D.O1, D.IDOCC")));

    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        c.executar(QStringLiteral("DELETE FROM fin_occ_zrelatorio_pedido WHERE NR_LOG = ?"),
                   {static_cast<long long>(nrLog)});
        return static_cast<int>(c.executar(q));
    });
}

std::vector<QStringList> listarItensQtde(qint64 nrLog, const QString &tfop)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The product's code and the family's name come with the row, for the two
    // cells whose headings name them.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT Z.*, P.CODIGO, F.NOME_FAMILIA FROM fin_occ_zrelatorio_pedido AS Z "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = Z.CODPROD "
                       "LEFT JOIN sis_produto_partn_familia AS F ON F.cFamProd = Z.cFamProd "
                       "WHERE Z.NR_LOG = ? AND Z.SIT_REG = 'E' ORDER BY Z.ITEM, Z.ARV_ID"),
        {static_cast<long long>(nrLog)});
    // Cells 3 to 5 name the product, or the family when the customer bills by family.
    static const Celula comuns[] = {
        {0, u"NR_OCC"}, {2, u"ITEM"}, {6, u"vSERV", Forma::Dinheiro}, {7, u"vVDA", Forma::Dinheiro},
        {8, u"vOC", Forma::Dinheiro}, {9, u"QTDE"}, {10, u"QTDE_FAT"}, {11, u"QTDE_DISPO"}, {12, u"QTDE_SALDO"},
        {13, u"QTDE_SURG"}, {14, u"QTDE_CANC"}, {15, u"QTDE_AGPGTO"}, {16, u"QTDE_PAGA"},
    };
    static const Celula produto[] = {{3, u"PN_CLIENTE"}, {4, u"CODIGO"}, {5, u"NOME_PRODUTO"}};
    static const Celula familia[] = {{3, u"cFamProd"}, {4, u"familia"}, {5, u"NOME_FAMILIA"}};
    const std::span<const Celula> nome = tfop == u"1" ? std::span<const Celula>(produto) : familia;
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        QStringList p = celulas(l, 17, comuns);
        preencher(p, l, nome);
        linhas.push_back(p);
    }
    return linhas;
}

namespace {

QString documento(const db::Linha &l, QStringView numero, QStringView dataDoc)
{
    const std::optional<qint64> n = l.numero(numero);
    if (!n)
        return {};
    return QStringLiteral("%1").arg(*n, 9, 10, QLatin1Char('0')) + QStringLiteral(" - ") + data(l, dataDoc);
}

} // namespace

std::vector<QStringList> listarUnidades(const FiltrosOcc &f)
{
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_OCC, A.OCC, B.IDOCC, B.ITEM, B.SUBITEM, B.QTDE, B.vSERV, B.vVDA, B.vOC, B.vORCA, B.vOUTROS, "
        "B.NR_FAT, B.NR_OS, B.nVDA, B.CODPROD, B.cFamProd, B.PN_CLIENTE, P.CODIGO, P.NOME_PRODUTO, P1.NOME_FAMILIA, "
        "P1.FAMILIA, F.NR_FISCAL, F1.NR_DF, F1.DT_DF, FL.nFAT, FR.NR_NFFAT, FR.DT_NFFAT, Z.STATUS "
        "FROM FIN_OCC AS A JOIN fin_occ_arqpedido_detalhe AS B ON B.NR_OCC = A.NR_OCC "
        "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN sis_produto_partn_familia AS P1 ON P1.cFamProd = B.cFamProd "
        "LEFT JOIN fatlog_fatfiscal AS F ON F.NR_FAT = B.NR_FAT "
        "LEFT JOIN fiscal_arqlf_nfe_proprio AS F1 ON F1.NR_FISCAL = F.NR_FISCAL "
        "LEFT JOIN fatlog_faturamento_relfat AS FL ON FL.NR_FAT = F.NR_FAT "
        "LEFT JOIN fatlog_faturamento AS FR ON FR.nFAT = FL.nFAT "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
        "WHERE A.SIT_REG = 'E' AND B.SIT_REG = 'E' AND A.OCC = ?"),
        {f.OCC});
    condicaoCliente(q, f);
    if (!f.CODPROD.isEmpty())
        q.add(QStringLiteral("AND B.CODPROD = ?"), {db::codigoOuNulo(f.CODPROD)});
    if (!f.cFamProd.isEmpty())
        q.add(QStringLiteral("AND B.cFamProd = ?"), {db::codigoOuNulo(f.cFamProd)});
    q.add(QStringLiteral("ORDER BY B.SUBITEM, B.IDOCC"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(q);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    static const Celula lista[] = {
        {0, u"IDOCC"}, {1, u"ITEM"}, {2, u"SUBITEM"}, {3, u"PN_CLIENTE"}, {4, u"FAMILIA"}, {5, u"NOME_PRODUTO"},
        {6, u"vSERV", Forma::Dinheiro}, {7, u"vVDA", Forma::Dinheiro}, {8, u"vOC", Forma::Dinheiro}, {9, u"nFAT"},
        {10, u"NR_FISCAL"}, {12, u"NR_FAT"}, {15, u"NR_OS"}, {16, u"nVDA"}, {19, u"STATUS"},
    };
    for (const db::Linha &l : r) {
        QStringList p = celulas(l, 20, lista);
        p[13] = documento(l, u"NR_DF", u"DT_DF");
        p[14] = documento(l, u"NR_NFFAT", u"DT_NFFAT");
        linhas.push_back(p);
    }
    return linhas;
}

std::vector<QStringList> listarFamilias(const FiltrosOcc &f)
{
    // Each family's sum, and its first unit (the lowest key) for the order, item,
    // part number and value shown beside it. The totals span every customer: only
    // the order text, the product and the family narrow them, and a unit counts by
    // its own state whatever its order's.
    db::Consulta q(QStringLiteral(
        "SELECT G.QTDp, U.ITEM, U.PN_CLIENTE, U.vOC, O.OCC, P1.FAMILIA FROM (SELECT A.cFamProd, SUM(A.QTDE) AS QTDp, "
        "MIN(A.IDOCC) AS PRIMEIRA FROM fin_occ_arqpedido_detalhe AS A LEFT JOIN FIN_OCC AS A1 ON A1.NR_OCC = A.NR_OCC "
        "WHERE A.SIT_REG = 'E' AND A.SPS = ?"),
        {kSpsDisponivel});
    if (!f.OCC.isEmpty())
        q.add(QStringLiteral("AND A1.OCC = ?"), {f.OCC});
    if (!f.CODPROD.isEmpty())
        q.add(QStringLiteral("AND A.CODPROD = ?"), {db::codigoOuNulo(f.CODPROD)});
    if (!f.cFamProd.isEmpty())
        q.add(QStringLiteral("AND A.cFamProd = ?"), {db::codigoOuNulo(f.cFamProd)});
    q.add(QStringLiteral(
        "GROUP BY A.cFamProd) AS G JOIN fin_occ_arqpedido_detalhe AS U ON U.IDOCC = G.PRIMEIRA "
        "LEFT JOIN FIN_OCC AS O ON O.NR_OCC = U.NR_OCC "
        "LEFT JOIN sis_produto_partn_familia AS P1 ON P1.cFamProd = G.cFamProd ORDER BY G.PRIMEIRA"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(q);
    std::vector<QStringList> linhas;
    int n = 0;
    static const Celula lista[] = {
        {1, u"OCC"}, {2, u"ITEM"}, {3, u"PN_CLIENTE"}, {4, u"FAMILIA"}, {5, u"QTDp"}, {6, u"vOC", Forma::Dinheiro},
    };
    for (const db::Linha &l : r) {
        QStringList p = celulas(l, 7, lista);
        p[0] = QString::number(++n);
        linhas.push_back(p);
    }
    return linhas;
}

QString chaveAgrupamento(const QString &nrOcc, const QString &crs, const QString &codprod, const QString &docFiscal,
                         const QString &sps)
{
    QString k;
    if (!nrOcc.isEmpty())
        k += QStringLiteral("+OCC");
    if (!crs.isEmpty())
        k += QStringLiteral("+RAZAO");
    if (!codprod.isEmpty())
        k += QStringLiteral("+PRODUTO");
    if (!docFiscal.isEmpty())
        k += QStringLiteral("+NOTA");
    if (!sps.isEmpty())
        k += QStringLiteral("+STATUS");
    return k.isEmpty() ? QStringLiteral("GERAL") : k;
}

qint64 OBTER_NR_OCC(const QString &occ, const QString &crs)
{
    db::Consulta q(QStringLiteral("SELECT NR_OCC FROM FIN_OCC WHERE SIT_REG = 'E' AND OCC = ?"), {occ});
    if (!crs.isEmpty())
        q.add(QStringLiteral("AND (CRS = ? OR CMZ = ?)"), {db::codigoOuNulo(crs), db::codigoOuNulo(crs)});
    q.add(QStringLiteral("ORDER BY NR_OCC LIMIT 1"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const std::optional<QString> v = c.valor(q.sql(), q.parametros());
    return v ? v->toLongLong() : 0;
}

ClienteOcc lerClienteOcc(const QString &crs, const QString &tipoOcc)
{
    ClienteOcc r;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // A link given up (deleted) no longer names the customer's part number.
    r.cPARTN = c.valor(QStringLiteral("SELECT cPartn FROM sis_rs_cliente_partn WHERE cRS = ? AND SIT_REG = 'E' "
                                      "ORDER BY ARV_ID LIMIT 1"),
                       {db::codigoOuNulo(crs)})
                   .value_or(QString());
    QString tabela;
    // Goods orders bill by the goods terms; services, RMA and any other kind of
    // order (repair orders, as a rule) by the service terms.
    if (tipoOcc == u"2-VENDA")
        tabela = QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATCOM");
    else if (!tipoOcc.isEmpty())
        tabela = QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATSERV");
    if (!tabela.isEmpty())
        r.TFOP = c.valor(QStringLiteral("SELECT TFOP FROM ") + tabela + QStringLiteral(" WHERE CRS = ?"),
                         {db::codigoOuNulo(crs)})
                     .value_or(QString());
    return r;
}

std::optional<FamiliaOcc> lerFamilia(const QString &cFamProd)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT FAMILIA, cFamProd FROM sis_produto_partn_familia "
                                                       "WHERE SIT_REG = 'E' AND cFamProd = ?"),
                                        {db::codigoOuNulo(cFamProd)});
    if (r.vazio())
        return std::nullopt;
    return FamiliaOcc{r.primeira().texto(u"FAMILIA"), r.primeira().texto(u"cFamProd")};
}

qint32 codigoDaFamilia(const QString &nome, const QString &cPartn)
{
    const QString tabela = QStringLiteral("sis_produto_partn_familia");
    if (cPartn.isEmpty())
        return db::OBTER_CODIGO(nome, tabela, QStringLiteral("NOME_FAMILIA"), QStringLiteral("cFamProd"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // Two groups may name a family alike: the one listed is the list's group's, a
    // live row before a deleted one, the lowest code of two alike.
    const std::optional<QString> codigo =
        c.valor(QStringLiteral("SELECT cFamProd FROM sis_produto_partn_familia WHERE NOME_FAMILIA = ? AND cPARTN = ? "
                               "ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, cFamProd LIMIT 1"),
                {nome, db::codigoOuNulo(cPartn)});
    if (codigo)
        return codigo->toInt();
    // A name typed that the group does not hold is looked up as any list's.
    return db::OBTER_CODIGO(nome, tabela, QStringLiteral("NOME_FAMILIA"), QStringLiteral("cFamProd"));
}

} // namespace arv::compras::occ
