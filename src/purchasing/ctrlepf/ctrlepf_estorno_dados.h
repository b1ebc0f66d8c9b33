#pragma once

#include "core/db/aviso.h"
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Data of the reversal of an outside-repair posting: the payable found by the
// repairer and its billing invoice or number, what the payable holds, and the
// reversal itself.
namespace arv::compras {

inline const QString kDespesaNaoLocalizada = QStringLiteral("NÃO FOI LOCALIZADO NENHUMA DESPESA COM OS DADOS INFORMADOS");
inline const QString kDespesaEncerrada =
    QStringLiteral("ESTA DEPESA JA FOI ENCERRADA ,NÃO E POSSIVEL ESTORNAR O FATURAMENTO CTRLEPF ,POR FAVOR ESTORNE A "
                   "BAIXA DA DESPESA ,PARA DEPOIS ESTORNAR O PROCESSO");

// VALIDAR_FATURAMENTO. A billed control of the repairer (0: any) by its billing
// invoice and/or its payable; several payables: the lowest number. The payable's
// number whenever one was found (also when refused), accepted only while the
// payable is open (730).
struct DespesaLocalizada {
    bool aceita = false;
    std::optional<qint32> NR_DESPESA;
    std::optional<db::Aviso> aviso;
    // The payable's value, currency and factor as its frame shows them.
    QString vDESPESA, MOEDA_ORIGINAL, CFMO;
};
DespesaLocalizada localizarDespesaCtrlepf(qint32 fornecedor, Codigo nrNffat, Codigo nrDespesa);

// The live reversal reasons offered at a step, by text: code CES and text.
struct MotivoEstorno {
    qint32 CES = 0;
    QString STATUS;
};
std::vector<MotivoEstorno> motivosDeEstorno(qint32 pse);

// The payable's bills once per settlement line, at most `limite` + 1 rows (the
// caller tells the limit): the 16 cells of the bill grid.
std::vector<QStringList> duplicatasDaDespesa(qint32 nrDespesa, int limite);
// The payment information of each live bill: the 4 cells of the payment grid.
std::vector<QStringList> pagamentosDaDespesa(qint32 nrDespesa);

// The whole reversal in one transaction: the payable locked and checked again
// (still 730, no bill off 730 or settled), then the RPS and NFS-e records, the
// payable, its bills, its control links and its posting record deleted, its own
// controls unbilled and the repairer's service credit given back. Nothing is
// written when it is refused. A database failure comes out as FalhaDoPasso
// naming this procedure.
struct EstornoCtrlepf {
    bool estornado = false;
    std::optional<db::Aviso> aviso;
    std::vector<qint32> controles; // the controls returned to unbilled
};
EstornoCtrlepf ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(qint32 nrDespesa);

} // namespace arv::compras
