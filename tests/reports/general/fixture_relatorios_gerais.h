#pragma once

// Fixture of the general reports: the demo company's rows (a supplier head office
// 8660 with its branch 8661, a foreign supplier, the NF-e 4521 of the head office
// with its receipt of two volumes and two purchases of stock types 1 and 3, the
// NF-e 4522 of the branch), and access keys, which show in no cell: one of 4521,
// and two of an own NF-e 4522 the branch's record also has. The branch's record
// also has a deleted receipt link, a deleted transport with two volumes and a
// deleted item of the head office's connector.
#include "banco_teste.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace arv::teste::gerais {

inline QStringList tabelas()
{
    return {QStringLiteral("SIS_RS_FORNECEDOR"),       QStringLiteral("SIS_RS_FORESTRANGEIRO"),
            QStringLiteral("SIS_PRODUTO"),             QStringLiteral("fiscal_arqlf"),
            QStringLiteral("fiscal_arqlf_nfe_terceiro"), QStringLiteral("fiscal_arqlf_nfe_terceiro_chave"),
            QStringLiteral("fiscal_arqlf_nfe_proprio"), QStringLiteral("fiscal_arqlf_nfe_proprio_chave"),
            QStringLiteral("fiscal_arqlf_arqentrada"),
            QStringLiteral("DEREC_RMR"),               QStringLiteral("fiscal_arqlf_transp"),
            QStringLiteral("fiscal_arqlf_transp_vol"), QStringLiteral("COMPRA"),
            QStringLiteral("estoque_central_entrada"), QStringLiteral("fiscal_arqlf_relnota"),
            QStringLiteral("ESTOQUE_CPRA"),            QStringLiteral("FIN_DESPESA_RELDEBITO"),
            QStringLiteral("fin_conta_opcx_baixa"),    QStringLiteral("SIS_SRS_USUARIO"),
            QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("FIN_CONTA_MOVE")};
}

inline void carregar()
{
    BancoTeste &b = BancoTeste::atual();
    b.limpar(QStringLiteral("arventis"), tabelas());
    QFile demo(pastaFontes() + QStringLiteral("/db/demo/arventis/8660_relatorios_gerais.sql"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    b.executarScript(QStringLiteral("arventis"), QString::fromUtf8(demo.readAll()));
    b.executarScript(QStringLiteral("arventis"),
                     QStringLiteral("UPDATE fiscal_arqlf_nfe_terceiro SET IDdDFe = 8661 WHERE NR_FISCAL = 8661;"
                                    "INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE) VALUES "
                                    "(8661, '35240371234567000190550010000045211000045210');"
                                    "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
                                    "(8662, 4522, '2024-04-02', 'E');"
                                    "INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE) VALUES "
                                    "(4522, '35240471234567000271550010000045221000045220'),"
                                    " (4522, '35240471234567000271550010000045221000045221');"
                                    "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES "
                                    "(8669, 8662, 'X');"
                                    "INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, MODfrete, SIT_REG) VALUES "
                                    "(8662, 8662, 9, 'X');"
                                    "INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL) VALUES "
                                    "(8662, 1, 7), (8662, 2, 8);"
                                    "INSERT INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, ITEM, CODPROD, xProd, qCom, "
                                    "vUnCom, vProd, SIT_REG) VALUES "
                                    "(86622, 8662, 2, 8661, 'CONECTOR RJ45', 5, 10.00, 50.00, 'X');"));
}

} // namespace arv::teste::gerais
