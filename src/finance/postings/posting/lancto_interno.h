#pragma once

// What the source files of the posting screen share: the pieces its pages are
// laid out with, the key and leave rules set on its controls, and small readers
// of the text its boxes hold.

#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/kit.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QObject;
class QWidget;

namespace arv::lancamentos::lancto_tela {

namespace kit = ui::kit;

// A date box with nothing typed, as the masked boxes read.
inline const QString kMascaraData = QStringLiteral("__/__/____");

// The payment's running totals (to pay, given so far) show four decimals.
inline QString quatroCasas(texto::Dinheiro v)
{
    return texto::detalhe::formatarBrasil(v.centavos() * 100, 4);
}

inline QString maisDias(QDate base, int dias)
{
    return texto::FORMATAR_DATA(base.addDays(dias));
}

// Key rules: digits and backspace pass.
inline bool soDigitos(int tecla)
{
    return tecla == 8 || (tecla >= '0' && tecla <= '9');
}

// A label that shows a value: framed, selectable, never empty-looking.
constexpr kit::Rotulo valorLancto(int largura = 0)
{
    return {.moldura = kit::Moldura::Painel, .largura = largura, .selecionavel = true, .altura = 22};
}
// The same for money and rates: right-aligned.
constexpr kit::Rotulo numeroLancto(int largura)
{
    return {.moldura = kit::Moldura::Painel,
            .largura = largura,
            .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
            .selecionavel = true,
            .altura = 22};
}
// A label the user clicks (the old screens' clickable captions).
void comoLink(QLabel *l, const QString &texto);

// Key code of a key press as the old key handlers saw it: 8 backspace, 13 Enter,
// the character's code otherwise, 0 for keys that type nothing.
int codigoTecla(const QKeyEvent *k);
// Runs a rule on every key pressed in a control; the rule answers true to drop the key.
void instalarRegraTecla(QWidget *controle, std::function<bool(QKeyEvent *)> regra);
// Runs an action when a control loses the focus to another control of the screen;
// the filter is returned so the screen can take it off before its controls go.
QObject *instalarAoSair(QWidget *controle, std::function<void()> acao);

} // namespace arv::lancamentos::lancto_tela
