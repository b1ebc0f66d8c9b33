#pragma once

#include "core/db/consulta.h"
#include "core/text/filtro_data.h"
#include "parties/filtro_parte.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// The data of the registry report: the contract price table list, the pending fiscal
// return items (one query for the item list and for the grouped rebuild), the
// session's groups in zxtemp_relderec and the grouped list's columns.
namespace arv::relatorios::cadastro {

// Steps and reports of the screen.
inline constexpr qint32 kPseTabelaContrato = 7962;
inline constexpr QStringView kPassoPendencia = u"D-PENDENCIA DE CLIENTE";
inline constexpr QStringView kPendenciaFiscal = u"D01-PENDENCIA FISCAL";
inline constexpr QStringView kPendenciaServico = u"D02-PENDENCIA FISCAL-SERVIÇO";

// The base dates a list filters on.
inline constexpr QStringView kEmissao = u"EMISSÃO";
inline constexpr QStringView kNfEntrada = u"NF ENTRADA";
// The total's label as laid out, before a grouped list gives it a figure.
inline constexpr QStringView kQtdeTotal = u"QTDE  TOTAL";

// ---- Contract price table ------------------------------------------------------------

struct FiltroContrato {
    texto::EntradasFiltroData datas; // "EMISSÃO" filters the contract's DT_EM; any other none
    partes::ParteFiltro parte;       // the contract's party
    QString razaoSocial;             // the chosen party's name, shown on every row
};

// Live price rows with product, contract and status (each join keeps a row whose
// partner is missing), the date and party conditions, by product name. nullopt when
// the dates cannot make a filter.
std::optional<db::Consulta> consultaTabelaContrato(const FiltroContrato &f, QDate hoje);

// The ten cells of each row: ITEM ... STATUS DO PROCESSO, numbered from 1.
std::vector<QStringList> listarTabelaContrato(const FiltroContrato &f, QDate hoje);

// ---- Pending fiscal items -------------------------------------------------------------

struct FiltroPendencia {
    QString cREL; // the report: its status ceiling
    texto::EntradasFiltroData datas; // "EMISSÃO": the service order's DT_EM; "NF ENTRADA": the item's note date
    partes::ParteFiltro parte;
    // The note number: the item's note (with its date when typed), or the own fiscal document.
    std::optional<qint32> nrNota;
    bool documentoProprio = false;
    std::optional<QDate> dataNota;
    std::optional<qint32> rmr;
    std::optional<qint32> codprod;
    std::optional<qint32> setor;    // the product's sector
    std::optional<qint32> statusOS; // the service order's position
    QString occ;                    // purchase order; empty: any
    QString sitItem;                // item situation; empty or "TODOS": any
    std::optional<qint32> ccsp;     // cost account
    QString ordenar;                // "PRODUTO", "STATUS"; any other: the items' own order
};

// The query of the pending items: one row per live return item and per row of each
// partner that holds several for it, in the order chosen (then the item and its
// partners' keys, so the first row of a group is the same every time), numbered in
// ORDEM. DIAS counts the days from the item's note date to `hoje`. nullopt when the
// dates cannot make a filter.
std::optional<db::Consulta> consultaPendencias(const FiltroPendencia &f, QDate hoje);

// The item list's columns: 0 "ITEM", 1 "OS", 2 "CODIGO", 3 "Nome do Produto", ...,
// 17 "DIAS", 18 "RME/RMX". One row per item, from the first of its query rows.
inline constexpr int kColunasItens = 19;
std::vector<QStringList> listarPendencias(const FiltroPendencia &f, QDate hoje);

// What the synthetic groups are made by: the boxes of the synthetic form.
struct AgrupamentoPendencia {
    bool razao = false, produto = false, nota = false, rmr = false, setor = false, sitItem = false, ccsp = false,
         occ = false, status = false;
};

// The synthetic grouping code of the boxes: "+RAZAO+PRODUTO+NOTA+RMR+SETOR+SITITEM+CCSP+OCC+STATUS",
// each token when its box is ticked, in that order.
QString codigoSintetico(const AgrupamentoPendencia &a);

// Rebuilds the session's groups in zxtemp_relderec: its old rows deleted, then one
// row per group of the query's rows (a null value groups with the nulls), numbered in
// the order the groups first appear, with the first row's values and the rows counted
// in QTDE. Under "MATRIZ + FILIAL" a group's name is the client's trade name. One
// transaction at READ COMMITTED on `c`; only this session's rows are touched.
// Returns the groups written.
qint64 GRAVAR_PENDENCIAS(db::Conexao &c, qint32 nLOG, const FiltroPendencia &f, const AgrupamentoPendencia &a,
                         QDate hoje);

// Drops the session's rows (the screen is left).
void descartarPendencias(db::Conexao &c, qint32 nLOG);

// One group as the grouped list reads it back.
struct GrupoPendencia {
    QString ITEM, QTDE, CODIGO, NOME_PRODUTO, PN_CLIENTE, STATUS, NR_NFE, DT_NFE, CCSP, NOME_SETOR, SIT_ITEM, UF,
        RAZAO_SOCIAL, RMR, OCC;
};

// The session's live groups with product, part number (a row per part number),
// sector and status text: "TEMPO" by group number, "PRODUTO" by product name,
// "STATUS" by status; any other order by group number too.
std::vector<GrupoPendencia> listarGrupos(db::Conexao &c, qint32 nLOG, const QString &ordenar);

// ---- The pending items' filter lists ------------------------------------------------------

// A choice of a filter list: the code it filters on and the name shown.
struct OpcaoLista {
    QString codigo;
    QString nome;
};
// The live sectors, by name.
std::vector<OpcaoLista> listarSetores();
// The live cost accounts, by name.
std::vector<OpcaoLista> listarContasCcsp();
// The statuses the service orders' positions hold, by code.
std::vector<OpcaoLista> listarStatusOrdem();
// The item situations the live return items hold, in order.
QStringList listarSituacoesItem();

// ---- Grouped list layout ----------------------------------------------------------------

// A column of the grouped list.
struct ColunaGrupo {
    QStringView titulo;
    int largura = 0;
    bool centro = true;
};

// The columns a synthetic code gives: the layouts of the known "+PRODUTO..." codes
// (the head-office scope widens "+PRODUTO+NOTA" with "UF" and "FILIAL"); any other
// code "ITEM", "QTDE" and one column per token.
std::vector<ColunaGrupo> colunasGrupo(const QString &codigo, bool matrizEFiliais);

// The cells of one group under those columns, as many as there are columns.
QStringList celulasGrupo(const QString &codigo, bool matrizEFiliais, const GrupoPendencia &g);

} // namespace arv::relatorios::cadastro
