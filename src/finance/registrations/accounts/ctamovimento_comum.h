#pragma once

#include "core/ui/tela.h"

#include <QStringView>

// What the files of the movement-account screen share: its steps, its mode words
// and its procedures in the error tags.
namespace arv::cadastros::ctamovimento {

// Steps of the screen (LBLPSE).
inline constexpr qint32 PASSO_INCLUIR = 4030;
inline constexpr qint32 PASSO_CONSULTAR = 4031;
inline constexpr qint32 PASSO_MANUTENCAO = 4032;
inline constexpr qint32 PASSO_ENCERRAR = 4033;

// Mode words of the screen.
namespace modo {
using namespace ui::modo;
inline constexpr QStringView FECHAR = u"FECHAR";
inline constexpr QStringView SEL_TITULAR_CTA = u"SEL_TITULAR_CTA";
} // namespace modo

// The procedures of the screen, by their numbers in its error tags.
namespace proc {
inline constexpr int BTFECHAR_Click = 2;
inline constexpr int btexcluir_Click = 5;
inline constexpr int CMBBANCO_AGENCIA_Click = 7;
inline constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
inline constexpr int CMBMOEDA_Click = 8;
inline constexpr int CMBOUTROS_Click = 9;
inline constexpr int CMBOPCAO_Click = 10;
inline constexpr int MOSTRAR_OUTROS = 16;
inline constexpr int GRAVAR_FIN_CONTA = 17;
inline constexpr int CARREGA_GRIDDADOS = 23;
inline constexpr int AJUSTAR_GRIDDADOS = 24;
inline constexpr int GRIDDADOS_Click = 25;
inline constexpr int TXTCONTA_KeyPress = 40;
inline constexpr int TXTCONTA_Change = 41;
inline constexpr int TXTDIAPOUPANCA_LostFocus = 42;
inline constexpr int TXTPESQUISA_KeyPress = 48;
inline constexpr int CMBESPECIE_CONTA_Click = 49;
inline constexpr int CMBTIPO_CONTA_Click = 50;
inline constexpr int CMBTIPORAZAO_Click = 51;
inline constexpr int CMBRAZAOSOCIAL_Click = 54;
inline constexpr int BTCONFIRMAR_Click = 56;
inline constexpr int MOSTRAR_RAZAO = 57;
inline constexpr int MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA = 58;
inline constexpr int MNU_CADCAIXA_Click = 65;
inline constexpr int MSKABERTURABANCARIA_LostFocus = 27;
inline constexpr int MSKDTFCH_LostFocus = 29;
inline constexpr int MSKDTFDUPLI_LostFocus = 31;
inline constexpr int MSKDTICH_LostFocus = 32;
inline constexpr int MSKDTIDUPLI_LostFocus = 34;
inline constexpr int LBLTIPORAZAO_Click = 53;
inline constexpr int LBLRAZAOSOCIAL_Click = 55;
} // namespace proc

} // namespace arv::cadastros::ctamovimento
