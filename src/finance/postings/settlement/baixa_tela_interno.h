#pragma once

// What the source files of the settlement screen share: its mode words, its tab
// pages, the title detail's heading and small readers of the text its boxes and
// cells hold.

#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/tela.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/postings/cabecalho_dividido.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace arv::lancamentos::baixa_tela {

// Mode words: the shared ones and this screen's own.
namespace modo {
using namespace ui::modo;
inline constexpr QStringView SELECIONAR = u"SELECIONAR";
inline constexpr QStringView VOLTARITEM = u"VOLTARITEM";
inline constexpr QStringView IMPORTAR = u"IMPORTAR";
inline constexpr QStringView SELDETALHE = u"SELDETALHE";
inline constexpr QStringView AD_ITEM = u"AD+ITEM";
inline constexpr QStringView ADBAIXA = u"ADBAIXA";
inline constexpr QStringView ADBOLETO = u"ADBOLETO";
inline constexpr QStringView CONCLUIR = u"CONCLUIR";
inline constexpr QStringView ESTORNAR = u"ESTORNAR";
inline constexpr QStringView RETBAIXA = u"RETBAIXA";
inline constexpr QStringView RETBOLETO = u"RETBOLETO";
} // namespace modo

// Tabs of TABGERAL.
enum Aba { Baixa = 0, ImpDados, Conciliar, Detalhe, Despesa, Receita, Pesquisa, Resultado, Informacao };

// The title detail's heading line of a side, its captions set apart by runs of spaces.
inline QString cabecalhoDoTitulo(Lado lado)
{
    return lado == Lado::Pagar
        ? QStringLiteral("              EMISSÃO     NR DESPESA          NR DUPLICATA         "
                         "DATA DESPESA         VALOR ORIGINAL")
        : QStringLiteral("              EMISSÃO      NR RECEITA          NR FATURA            "
                         "DATA RECEITA        VALOR ORIGINAL");
}

inline std::optional<qint32> numero(const QString &t)
{
    bool ok = false;
    const qint32 n = t.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// An amount as the screen reads its boxes and cells: a third decimal typed is
// rounded to the cent, as the old money converter did, not taken for no amount.
inline texto::Dinheiro valorDe(const QString &t)
{
    if (t.trimmed().isEmpty() || t == u"0,00")
        return texto::Dinheiro();
    return texto::Dinheiro::doBrasil(t.trimmed(), texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
}

inline std::optional<texto::Dinheiro> valorOpcional(const QString &t)
{
    if (t.trimmed().isEmpty())
        return std::nullopt;
    return texto::Dinheiro::doBrasil(t.trimmed(), texto::Arredondamento::MetadeParaCima);
}

// An amount typed in a charge or discount box: the keys let no sign in, so a pasted
// negative is no amount, as text without digits is.
inline std::optional<texto::Dinheiro> valorDigitado(const QString &t)
{
    const std::optional<texto::Dinheiro> d = valorOpcional(t);
    if (d && *d < texto::Dinheiro())
        return std::nullopt;
    return d;
}

inline QDate dataDe(const QString &t)
{
    return texto::lerDataBrasil(t).value_or(QDate());
}

} // namespace arv::lancamentos::baixa_tela
