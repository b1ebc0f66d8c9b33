#pragma once

#include "core/db/consulta.h"
#include "core/text/filtro_data.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::fiscal::docfiscal {

// The date of the documents a list filters on: the day the document was
// recorded ("Data Emissão") or its entry date ("Data NFE").
enum class ColunaData { Emissao, Entrada };
std::optional<ColunaData> colunaDataDoTexto(const QString &texto);

// The order of the list's rows, by the texts of its ordering list.
enum class OrdemLista { Nenhuma, NrFiscal, RazaoSocial, NrNotaFiscal, DataNotaFiscal };
OrdemLista ordemDoTexto(const QString &texto);

// What a list of the fiscal file is narrowed by; every value empty narrows nothing.
struct FiltroLista {
    qint32 modelo = 0;          // IDmDF
    qint32 emissor = 0;         // IDF_EM; 0 and 1 also choose the number table
    std::optional<qint32> tpNF;
    // The date: the column and the block's inputs (their kind and boxes).
    std::optional<ColunaData> coluna;
    texto::EntradasFiltroData datas;
    // The party: its type, and the party itself or a head office with its branches.
    std::optional<qint32> idtRS;
    std::optional<qint32> crs;
    bool matrizEFiliais = false;
    QString chave;              // the access key, whole
    std::optional<qint32> nrDf; // the NF-e number
    // The NF-e attributes.
    std::optional<qint32> idSitDf, cnop, tpEmis, idDest, prnf, ofe, sps;
    OrdemLista ordem = OrdemLista::Nenhuma;
};

// The columns of the list, in grid order; the last three only for the NF-e model 55.
inline constexpr int kColunasLista = 15;

// Property of the specific-operation list: the OFE type its operations were filled for.
inline constexpr const char *kTipoDaLista = "tipoDaLista";
inline constexpr int kColunasComuns = 12;
bool colunasNfe(qint32 modelo);

// The statement of the list; none when the date inputs make no condition (the
// search's check refuses them first).
std::optional<db::Consulta> consultaLista(const FiltroLista &f);

// The live documents of the fiscal file the filter lets through, each as the
// cells of the list's columns: fiscal number, date recorded, party type and name
// ("NÃO LOCALIZADO NO CADASTRO DE RAZAO" when its register has none), NF-e number
// in nine digits and date, nature of operation, product and document totals,
// pre-note kind, specific operation, and for model 55 destination, situation,
// purpose and emission type. No row limit.
std::vector<QStringList> listarDocumentos(const FiltroLista &f);

} // namespace arv::fiscal::docfiscal
