#pragma once

#include "core/text/dinheiro.h"

#include <QString>

#include <optional>

// What the account transfer screen's files share: its form number and the procedure
// numbers of its error tags ("F-0064-" and the number in five digits).
namespace arv::tesouraria::trconta {

inline constexpr qint32 kForm = 64;

namespace proc {
// Several procedures record under the number of another, as they always have.
inline constexpr int BtConfirma_Click = 3;
inline constexpr int GRAVAR_SALDOCAIXA = 4;
inline constexpr int GRAVAR_CTACAIXA = 5;
inline constexpr int GRAVAR_SALDOATUAL = 6;
inline constexpr int GRAVAR_CTACORRENTE = 7;
inline constexpr int CmbCtaDest_Click = 8;
inline constexpr int CmbCtaEmit_Click = 9;
inline constexpr int CMBDESTINATARIO_Click = 11;
inline constexpr int CARREGAR_CONTA_INTERNA = 12;
inline constexpr int CmbEmitente_Click = 13;
inline constexpr int CMBFINALIDADE_Click = 14;
inline constexpr int CMBOPCAO_Click = 15;
inline constexpr int CmbOperacao_Click = 16;
inline constexpr int CARREGAR_CONTACORRENTE = 19;
inline constexpr int GRAVAR_TALAOCHEQUE = 28;
inline constexpr int GRAVAR_TRANSFCC = 29;
inline constexpr int OPTCCATIVA_Click = 30;
inline constexpr int OPTCCENCERRADA_Click = 31;
inline constexpr int OPTCCTODAS_Click = 32;
inline constexpr int AJUSTAR_GRIDDADOS = 33;
inline constexpr int CARREGA_GRIDDADOS = 34;
inline constexpr int CARREGAR_CONTA_COFRE = 35;
inline constexpr int OPTDIAANTERIOR_Click = 36;
inline constexpr int OPTDIAATUAL_Click = 37;
} // namespace proc

// The mode of a transfer being entered.
inline constexpr char16_t kTransferir[] = u"TRANSFERIR";

// The steps whose texts choose the account lists and the confirm button.
inline constexpr char16_t kSaque[] = u"SAQUE C.CORRENTE";
inline constexpr char16_t kDeposito[] = u"DEPOSITO CAIXA";
inline constexpr char16_t kEntreInternas[] = u"TRANSFERENCIA ENTRE C.C INTERNA";

inline QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

} // namespace arv::tesouraria::trconta
