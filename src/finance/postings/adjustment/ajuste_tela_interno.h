#pragma once

// What the source files of the title adjustment share: its process numbers, the
// procedure numbers of its error tags, the empty date box and its information box.

#include "core/ui/mensagens.h"

#include <QString>

class QWidget;

namespace arv::lancamentos::ajuste_tela {

inline constexpr qint32 kProcessoFatura = 35501;
inline constexpr qint32 kProcessoDuplicata = 35502;
inline constexpr qint32 kProcessoOutro = 35599;

// Procedure numbers of the screen's error tags (form 587).
namespace proc {
inline constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
inline constexpr int GRIDDADOS_Click = 11;
inline constexpr int MSKDT_PROROGAR_LostFocus = 17;
inline constexpr int CALCULAR_VALOR = 35;
inline constexpr int CMBTIPO_AJUSTE_Click = 36;
inline constexpr int CMBMOTIVO_Click = 37;
inline constexpr int TXTvMulta_KeyPress = 38;
inline constexpr int TXTvMulta_LostFocus = 39;
inline constexpr int TXTvJuros_KeyPress = 40;
inline constexpr int TXTvJuros_LostFocus = 41;
inline constexpr int TXTvOutros_KeyPress = 43;
inline constexpr int TXTvOutros_LostFocus = 44;
inline constexpr int CARREGAR_GRIDDUPLICATA = 52;
inline constexpr int AJUSTAR_GRIDDUPLICATA_BOLETO = 53;
inline constexpr int BtConcluir_Click = 109;
} // namespace proc

inline const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
inline const QString kDataVazia = QStringLiteral("__/__/____");

inline void informar(QWidget *pai, const QString &texto)
{
    ui::Mensagens::atual().mostrar(pai, texto, kTituloAviso, ui::Mensagens::Icone::Informacao,
                                   ui::Mensagens::Botoes::Ok);
}

} // namespace arv::lancamentos::ajuste_tela
