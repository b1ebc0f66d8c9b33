#pragma once

// What the source files of the exchange screen share: its mode words, tabs and
// the empty date box.

#include "core/ui/tela.h"

#include <QString>
#include <QStringView>

namespace arv::lancamentos::cambio_tela {

namespace modo {
using namespace ui::modo;
inline constexpr QStringView DESCONTAR = u"DESCONTAR";
inline constexpr QStringView AD_FATURA = u"AD.FATURA";
inline constexpr QStringView AD_BORDERO = u"AD.BORDERO";
inline constexpr QStringView REMOVER_BORDERO = u"REMOVER_BORDERO";
inline constexpr QStringView CONCLUIR = u"CONCLUIR";
inline constexpr QStringView ENCERRAR = u"ENCERRAR";
inline constexpr QStringView FECHAR_DESPESA = u"FECHAR DESPESA";
inline constexpr QStringView FECHAR_OPERACAO = u"FECHAR OPERACAO";
inline constexpr QStringView ESTORNAR = u"ESTORNAR";
inline constexpr QStringView INDICE = u"INDICE";
} // namespace modo

// The tabs of TABGERAL, by their old index.
namespace aba {
inline constexpr int PESQUISA = 0;
inline constexpr int FATURAS = 1;
inline constexpr int TITULOS_SEL = 2;
inline constexpr int OPERACAO = 3;
inline constexpr int RESULTADO = 4;
inline constexpr int ESTATISTICAS = 5;
inline constexpr int DESPESA = 6;
inline constexpr int RECEITA = 7;
inline constexpr int INFORMACAO = 8;
} // namespace aba

// Process codes of the context words.
inline constexpr qint32 PRC_DESCONTO = 34701;
inline constexpr qint32 PRC_FACTORY = 34702;
inline constexpr qint32 PRC_MOEDA = 34703;
inline constexpr qint32 PRC_CONTA = 34707;
inline constexpr qint32 PRC_RELATORIO = 34708;
inline constexpr qint32 PRC_MANUTENCAO = 34799;

inline const QString kDataVazia = QStringLiteral("__/__/____");

} // namespace arv::lancamentos::cambio_tela
