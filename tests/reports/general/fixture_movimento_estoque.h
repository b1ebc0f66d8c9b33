#pragma once

// Fixture of the stock movement: the general reports' fixture and the demo's stock
// book of NF-e 4521 (receipt 8661, two purchases: its items read twice), its sales
// 8690 and 8691 to the client 100; and a test document, NF-e 4525 of the supplier
// 8660 (record and receipt 8695), whose one product 8660 stands on two items, with two
// supplier orders and two purchases of the sale stock: every book row of it is met
// eight times by the item query.
#include "fixture_relatorios_gerais.h"

#include "core/db/conexao.h"
#include "reports/general/movimento_estoque_dados.h"

namespace arv::teste::movimento {

inline QStringList tabelas()
{
    return {QStringLiteral("RELATORIO_AQVDAMOVE"),     QStringLiteral("FISCAL_LFRELESTQVDA"),
            QStringLiteral("FISCAL_LFRELESTQSERV"),    QStringLiteral("VENDA"),
            QStringLiteral("fiscal_arqlf_arqsaida"),   QStringLiteral("SIS_RS_CLIENTE"),
            QStringLiteral("compra_rmerc"),            QStringLiteral("fin_ocf")};
}

inline void carregar()
{
    gerais::carregar();
    BancoTeste &b = BancoTeste::atual();
    b.limpar(QStringLiteral("arventis"), tabelas());
    b.carregarArquivo(QStringLiteral("arventis"), QStringLiteral("db/demo/arventis/8690_movimento_estoque.sql"));
    b.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (100, 'MERCADO BOA VISTA LTDA', 1, 'E');"
            "INSERT INTO fiscal_arqlf (NR_FISCAL, CRS, IDtRS, CMZ, SPS, DT_EM, SIT_REG) "
            "VALUES (8695, 8660, 4, 8660, 509, '2024-04-20', 'E');"
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (8695, 4525, '2024-04-19', 'E');"
            "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (8695, 8695, 'E');"
            "INSERT INTO fin_ocf (NR_OCF, OCF, SIT_REG) VALUES (86951, 'OCF-8695-A', 'E'), (86952, 'OCF-8695-B', 'E');"
            "INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) VALUES (8695, 86951, 'E'), (8695, 86952, 'E');"
            "INSERT INTO COMPRA (nCPRA, RMR, TE, SIT_REG) VALUES (86951, 8695, 1, 'E'), (86952, 8695, 1, 'E');"
            "INSERT INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES "
            "(86951, 8695, 1, 8660, 3, 'E'), (86952, 8695, 2, 8660, 2, 'E');"));
}

// The filter of a document of the supplier 8660 as the screen builds it.
inline relatorios::gerais::FiltroEntradaFiscal filtro(qint32 nrDF)
{
    relatorios::gerais::FiltroEntradaFiscal f;
    f.parte.idtRS = 4;
    f.parte.crs = 8660;
    f.nrDF = nrDF;
    f.terceiros = true;
    f.ordenar = QStringLiteral("NR FISCAL");
    return f;
}

inline relatorios::gerais::ReconstrucaoEstoque reconstruir(qint32 nLOG, qint32 nrDF)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return relatorios::gerais::GRAVAR_RELATORIO_ESTOQUE(c, nLOG, filtro(nrDF), QStringLiteral("1"));
}

} // namespace arv::teste::movimento
