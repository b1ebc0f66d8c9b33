#pragma once

#include <QString>

// What the card statement screen's files share: its form number, the procedure
// numbers of its error tags ("F-0513-" and the number in five digits) and its modes.
namespace arv::tesouraria::contacartao {

inline constexpr qint32 kForm = 513;

namespace proc {
// Several procedures record under the number of another, as they always have.
inline constexpr int BTPAGAR_Click = 2;
inline constexpr int CMBANO_Click = 6;
inline constexpr int CMBOPCAO_Click = 7;
inline constexpr int CMBESCOLHA_Click = 8;
inline constexpr int CMBJUROS_Click = 9;
inline constexpr int CMBMES_Click = 10;
inline constexpr int CMBPARCELA_Click = 12;
inline constexpr int CMBSELOPCAO_Click = 13;
inline constexpr int CARREGAR_GRIDDADOS = 20;
inline constexpr int AJUSTAR_GRIDDADOS = 21;
inline constexpr int CARREGAR_GRIDDUPLICATA = 22;
inline constexpr int AJUSTAR_GRIDDUPLICATA = 23;
inline constexpr int GRIDDADOS_Click = 24;
inline constexpr int CONVERTE_MES = 31;
inline constexpr int CALCULAR_VENCIMENTO = 34;
} // namespace proc

inline constexpr char16_t kPagar[] = u"PAGAR";
inline constexpr char16_t kReceber[] = u"RECEBER";
inline constexpr char16_t kPagto[] = u"PAGTO";
inline constexpr char16_t kDespesa[] = u"DESPESA";
inline constexpr char16_t kReceita[] = u"RECEITA";
inline constexpr char16_t kSemJuros[] = u"SEM JUROS";
inline constexpr char16_t kComJuros[] = u"COM JUROS";

inline QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

} // namespace arv::tesouraria::contacartao
