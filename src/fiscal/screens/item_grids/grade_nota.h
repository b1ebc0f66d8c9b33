#pragma once

#include "core/ui/grade.h"

#include <QString>

#include <optional>
#include <vector>

namespace arv::fiscal {

// Column indexes of the invoice-item grid: the record format shared by its
// layout, its loaders and every screen or sheet that reads its cells. These are
// the columns of the value and product-detail kinds ("RELNOTA", "RMX", "ITEM",
// "SEL", "ERM" and the default kind); the control and shipping kinds lay other
// columns over 6 to 36 (ColunaNotaControle, ColunaNotaEnvio).
struct ColunaNota {
    enum : int {
        // Head: the headings of 0 to 2 depend on the kind.
        ITEM = 0,            // "ITEM"; "SEL", "NR ERM", "NR CTRLS"
        ID = 1,              // "ID"; "NFE", "CODPROD"
        CODIGO = 2,          // "CODIGO"
        cProd = 2,           // "cProd" under "RELNOTA"
        NOME_DO_PRODUTO = 3,
        PN_CLIENTE = 4,
        QTDE = 5,
        // Values ("A" ends here).
        UN = 6,
        QTDE_TRIB = 7,
        uTRIB = 8,
        NCM = 9,
        VL_UNITARIO = 10,
        VL_TOTAL = 11,
        VL_FRETE = 12,
        VL_SEGURO = 13,
        VL_DESC = 14,
        VL_OUTROS = 15,
        VL_IPI = 16,
        VL_IST = 17,
        VL_NF = 18,
        // Product detail ("AB" ends here).
        VL_UNITRIB = 19,
        INFO_ADICIONAL = 20,
        cEanTrib = 21,
        CODPROD = 21,        // "CODPROD" under "RELNOTA"
        EXTIPI = 22,
        CEST = 23,
        GENERO = 24,
        Titem = 25,
        Origem = 26,
        indTot = 27,
        XPED = 28,
        nItenPed = 29,
        cEan = 30,
        indEscala = 31,
        CNPJFab = 32,
        cBenef = 33,
        Rastro = 34,
        CFOP = 35,
        NVE = 36,
        // Taxes ("ABCD").
        OP_ICMS = 37,
        CST_ICMS = 38,
        IDcstICMS = 39,
        modBC_ICMS = 40,
        pRedBC_ICMS = 41,
        vBC_ICMS = 42,
        pICMS = 43,
        vICMS = 44,
        vBC_FCP = 45,
        pFCP = 46,
        vFCP = 47,
        OP_IST = 48,
        pMVAST = 49,
        modBC_IST = 50,
        pRedBC_IST = 51,
        vBC_IST = 52,
        pIST = 53,
        vIST = 54,
        UF_ST = 55,
        vBC_FCPST = 56,
        pFCPST = 57,
        vFCPST = 58,
        vBC_ISTRet = 59,
        vISTRet = 60,
        vBC_FCPSTRet = 61,
        pFCPSTRet = 62,
        vFCPSTRet = 63,
        pRedBCICMSEfet = 64,
        vBCICMSEfet = 65,
        pICMSEfet = 66,
        vICMSEfet = 67,
        motDesonICMS = 68,
        vDesonICMS = 69,
        vICMSDif = 70,
        pICMSDif = 71,
        vICMSOp = 72,
        pBCOp = 73,
        vBC_UFDest = 74,
        pICMSUFDest = 75,
        vICMSUFDest = 76,
        vBC_FCPUFDest = 77,
        pFCPUFDest = 78,
        vFCPUFDest = 79,
        pICMSinter = 80,
        pICMSinterPart = 81,
        vICMSUFRem = 82,
        pCredSN = 83,
        vCredicmsSN = 84,
        pST = 85,
        OP_IPI = 86,
        CST_IPI = 87,
        IDcstIPI = 88,
        vBC_IPI = 89,
        pBC_IPI = 90,        // holds the IPI rate
        vIPI = 91,
        clEnq = 92,
        CNPJprod = 93,
        cSELO = 94,
        qSELO = 95,
        cEnq = 96,
        vUnid = 97,
        qUnid = 98,
        vIPIdev = 99,
        pIPIdev = 100,
        CALC_IPI = 101,
        Tipo_IPI = 102,
        OP_PIS = 103,
        CST_PIS = 104,
        IDcstPIS = 105,
        vBC_PIS = 106,
        pPIS = 107,
        vPIS = 108,
        qBCProd_PIS = 109,
        vAliqProd_Pis = 110,
        CALC_PIS = 111,
        vBC_PisST = 112,
        pPisST = 113,
        vPisST = 114,
        qBCProd_PisST = 115,
        vAliqProd_PisST = 116,
        OP_Cofins = 117,
        CST_Cofins = 118,
        IDcstCofins = 119,
        vBC_Cofins = 120,
        pCofins = 121,
        vCofins = 122,
        qBCProd_Cofins = 123,
        vAliqProd_Cofins = 124,
        CALC_Cofins = 125,
        vBC_CofinsST = 126,
        pCofinsST = 127,
        vCofinsST = 128,
        qBCProd_CofinsST = 129,
        vAliqProd_CofinsST = 130,
        vAbtTrib = 131,
        vTrib = 132,
        OP_CTRL = 133,
        vBC_IImport = 134,
        vDespAdu = 135,
        vIimport = 136,
        vIOF = 137,
        STATUS_ARVENTIS = 138,

        TOTAL_A = 19,
        TOTAL_AB = 37,
        TOTAL_ABCD = 139,
    };
};

// Columns 6 to 18 of the control kinds ("RME", "RME-X", "RMX-S", "RELRMX",
// "RMX-S-ITEM", "RME-S-ITEM").
struct ColunaNotaControle {
    enum : int {
        CTRL = 6,
        NR_CTRL = 7,
        SERIE = 8,
        CTRLI = 9,
        SERIAL_CLIENTE = 10,
        QTD_VOL = 11,        // "RMR" under "RME-X" and "RME-S-ITEM"
        SETOR = 12,
        SIT_ITEM = 13,
        CODPROD = 14,        // "NFE" under "RME"
        TIPO_RAZAO = 15,
        RAZAO_SOCIAL = 16,
        CCSP = 17,
        RMR = 18,            // "SPS" under "RME", "RME-X" and "RME-S-ITEM"
    };
};

// Columns 19 to 36 of the shipping kinds ("RMX-S", "RELRMX", "RMX-S-ITEM").
struct ColunaNotaEnvio {
    enum : int {
        NCM = 19,
        Orig = 20,
        IDpRNF = 21,
        ETIQUETA = 22,
        DATA_NFE = 23,
        VALOR_NFE = 24,
        ORDEM_COMPRA = 25,
        NR_OCC = 26,
        LSTR = 27,
        STATUS_DEVOLUCAO = 28,
        Stdev = 29,
        RSTR = 30,
        PN_DIVERGE = 31,
        VEN = 32,
        NR_LACRE = 33,
        DOCUMENTO = 34,      // "PRINT" under "RELRMX" and "RMX-S-ITEM"
        ETQ_PROD = 35,
        STATUS = 36,
    };
};

// One column as a layout lays it out. No alignment: the column keeps the one it had.
struct ColunaLayoutNota {
    int coluna = 0;
    QString titulo;
    int largura = 0;
    std::optional<ui::Grade::Alinhamento> alinhamento;
};

// The columns a layout ("A", "AB", "ABCD") lays out for a grid kind, in order;
// another layout lays out 0 to 5 only. Both texts are taken whole and
// case-sensitive: an unlisted kind is the default kind.
std::vector<ColunaLayoutNota> colunasGradeNota(const QString &layout, const QString &tipo);

// Lays a grid out afresh from these columns, 0 to n-1 (rows gone, headings,
// widths in twips, alignments); a column without an alignment keeps its own.
void montarColunas(ui::Grade &grade, const std::vector<ColunaLayoutNota> &colunas);

// Lays the grid out afresh for a layout and kind: every row gone but the
// heading, the layout's column count (another layout keeps the grid's count, at
// least six), headings, widths in twips and alignments. Loads no rows.
void MONTAR_GRID_NOTA(ui::Grade &grade, const QString &layout, const QString &tipo);

} // namespace arv::fiscal
