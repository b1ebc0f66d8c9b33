#pragma once

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::lancamentos {

// A payable posting (FIN_DESPESA) as the screens that alter or delete one read it back.
struct DespesaLida {
    qint32 NR_DESPESA = 0;
    QDate emissao;                        // DT_EM
    QString SIT_DUPLI;                    // "F": paid
    QString razaoSocial, especie;         // RAZAO_SOCIAL, ESPECIE_RS
    std::optional<qint32> CRS;
    std::optional<texto::Dinheiro> valor; // vDESPESA
    QString moeda;                        // MOEDA_ORIGINAL
    std::optional<QString> NR_CONS, documento;
    std::optional<QDate> DT_NFCONS;
    QDate vencimento;                     // DT_VCTO
    QString tipoOpfi, formaOpfi, operacao;
    std::optional<QString> observacao;
    std::optional<qint32> TPD, CCC, CGD;
};

// The expense of that number, unless deleted.
std::optional<DespesaLida> lerDespesa(qint32 nrDespesa);

} // namespace arv::lancamentos
