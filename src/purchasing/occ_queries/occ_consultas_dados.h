#pragma once

#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::compras::occ {

// What the customer-order searches read of the screen's filters.
struct FiltrosOcc {
    // The customer (LBLCRS, LBLIDcRS, LBLCMZ), with the whole group when the branch
    // picker answered "MATRIZ + FILIAL".
    QString CRS;
    QString IDcRS;
    QString CMZ;
    bool matrizEFiliais = false;
    // The order field (TXTOCC) and its option: text (OPTOCC) or number (OPTNR_OCC).
    QString OCC;
    bool porNumero = false;
    QString tipoOcc; // CMBTIPO_OCC's text
    QString IDtOCC;  // LBLIDtOCC
    texto::EntradasFiltroData datas;
    QString ordenar; // CMBORDENAR
    QString cREL;    // LBLcREL
    QString TFOP;    // LBLTFOP
    QString CODPROD; // LBLCODPROD
    QString cFamProd; // LBLcFamProd
    QString SPS;     // LBLSPS
};

// Status of a unit still available to invoice.
inline constexpr qint32 kSpsDisponivel = 736;

// The consult list of process 90903: 16 cells a row (number, text, status shown).
std::vector<QStringList> listarOrdens(const FiltrosOcc &f, QDate hoje);
// The order list of step 7390: 29 cells a row; hoje is the session date the
// validity term counts from.
std::vector<QStringList> listarOrdensRelatorio(const FiltrosOcc &f, QDate hoje);
// "PRAZO VAL": days from the session date to the validity date.
QString textoPrazoValidade(const std::optional<QDate> &validade, QDate hoje);

// Refills the session's item staging (fin_occ_zrelatorio_pedido): its own rows
// deleted and the chosen units folded, in one transaction. Returns the rows staged.
int GRAVAR_fin_occ_zrelatorio_pedido(const FiltrosOcc &f, qint64 nrLog);
// The session's staged items in ITEM order, 17 cells a row as the item grids show them.
std::vector<QStringList> listarItensQtde(qint64 nrLog, const QString &tfop);

// The units of the analytic item detail (step 7392): 20 cells a row.
std::vector<QStringList> listarUnidades(const FiltrosOcc &f);
// The family totals of step 7393: 7 cells a row.
std::vector<QStringList> listarFamilias(const FiltrosOcc &f);

// The report grouping key ("GERAL" or "+OCC+RAZAO+PRODUTO+NOTA+STATUS" by what is set).
QString chaveAgrupamento(const QString &nrOcc, const QString &crs, const QString &codprod, const QString &docFiscal,
                         const QString &sps);

// LBLNR_OCC: the live order with that text, within the customer when one is chosen; 0 when none.
qint64 OBTER_NR_OCC(const QString &occ, const QString &crs);

// What the customer lookup adds to the party found: its billing type for the order
// type and its part-number group.
struct ClienteOcc {
    QString TFOP;
    QString cPARTN;
};
ClienteOcc lerClienteOcc(const QString &crs, const QString &tipoOcc);

// The live family of that code: its FAMILIA text and code.
struct FamiliaOcc {
    QString FAMILIA, cFamProd;
};
std::optional<FamiliaOcc> lerFamilia(const QString &cFamProd);
// The code of a family by its name, within the part-number group its list was
// filled for (any group when none); 0 when no family has that name.
qint32 codigoDaFamilia(const QString &nome, const QString &cPartn);

} // namespace arv::compras::occ
