/*
 * Turns database fields into the Brazilian date and number texts a grid shows. The forms that take
 * a field give empty text for NULL, then mostly hand the text to a reader in texto and format what
 * it gives back; taxa3 works on the digits itself. Numeric text that can't be read comes back as
 * it was, while data gives empty text for it. comMascara picks a form by the column's mask, and
 * Indices finds a column's position by name.
 */
#include "core/ui/formato_grade.h"

#include "core/text/datas.h"
#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>

namespace arv::ui::formato {

QString numeroNoveDigitos(const QString &numero)
{
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    if (!ok)
        return numero;
    // A list formats one per row: by hand, not through arg().
    if (n < 0)
        return QStringLiteral("-") + QString::number(-n).rightJustified(9, u'0');
    // rightJustified only pads, so a number of more than nine digits stays whole; a negative one
    // has its sign outside the nine.
    return QString::number(n).rightJustified(9, u'0');
}

QString data(const db::Campo &campo)
{
    if (!campo)
        return QString();
    // The texts' own readers: QDate's format parser costs a parser per cell.
    const std::optional<QDate> d = texto::lerDataBanco(QStringView(*campo).left(10));
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

QString dinheiro(const db::Campo &campo)
{
    if (!campo)
        return QString();
    const auto d = texto::Dinheiro::doBanco(*campo);
    return d ? d->formatar() : *campo;
}

QString duasCasas(const db::Campo &campo)
{
    if (!campo)
        return QString();
    const auto d = texto::Dinheiro::doBanco(*campo, texto::Arredondamento::MetadeParaCima);
    return d ? d->formatar() : *campo;
}

QString quatroCasas(const db::Campo &campo)
{
    if (!campo)
        return QString();
    const auto t = texto::Taxa::doBanco(*campo, texto::Arredondamento::MetadeParaCima);
    return t ? t->formatar() : *campo;
}

QString dezCasas(const db::Campo &campo)
{
    if (!campo)
        return QString();
    const auto d = texto::Decimal::doBanco(*campo);
    return d ? d->formatar(10) : *campo;
}

QString numero(const db::Campo &campo)
{
    if (!campo)
        return QString();
    const auto d = texto::Decimal::doBanco(*campo);
    return d ? d->textoSimples() : *campo;
}

QString comMascara(const db::Campo &campo, Mascara mascara)
{
    switch (mascara) {
    case Mascara::Nenhuma: return campo.value_or(QString());
    case Mascara::Numero: return numero(campo);
    case Mascara::DuasCasas: return duasCasas(campo);
    case Mascara::QuatroCasas: return quatroCasas(campo);
    case Mascara::DezCasas: return dezCasas(campo);
    }
    return campo.value_or(QString());
}

QString taxa3(const db::Campo &campo)
{
    if (!campo)
        return QString();
    // Decimal text from the server ("-12.3456"): rounded on its digits, never through a double.
    QStringView t = QStringView(*campo).trimmed();
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.front() == u'-';
        t = t.mid(1);
    }
    const qsizetype ponto = t.indexOf(u'.');
    const QStringView inteira = ponto < 0 ? t : t.left(ponto);
    QString fracao = ponto < 0 ? QString() : t.mid(ponto + 1).toString();
    bool ok = !inteira.isEmpty();
    for (QChar c : inteira)
        ok = ok && c.isDigit();
    for (QChar c : fracao)
        ok = ok && c.isDigit();
    // The text goes back untrimmed and with its sign; an empty whole part, as in ".5", is refused
    // too.
    if (!ok)
        return *campo;
    // At least four digits, so left(3) and at(3) below have what they read: "5" becomes "5000".
    while (fracao.size() < 4)
        fracao.append(u'0');
    // "12.3456" gives 12 * 1000 + 345 = 12345; the fourth digit, 6, raises it to 12346, shown as
    // "12,346".
    qint64 milesimos = inteira.toLongLong() * 1000 + fracao.left(3).toLongLong();
    if (fracao.at(3) >= u'5')
        ++milesimos;
    const QString texto = QString::number(milesimos / 1000) + QStringLiteral(",")
        + QStringLiteral("%1").arg(milesimos % 1000, 3, 10, QLatin1Char('0'));
    // A value rounded to zero loses its sign: "-0.0004" shows "0,000".
    return negativo && milesimos != 0 ? QStringLiteral("-") + texto : texto;
}

QString taxa3(texto::Taxa taxa)
{
    const qint64 dm = taxa.dezMilesimos();
    // Integer division drops toward zero, so the 5 takes the value's sign: -123456 becomes
    // -123461, then -12346, shown as "-12,346".
    const qint64 milesimos = (dm >= 0 ? dm + 5 : dm - 5) / 10;
    const qint64 absoluto = milesimos < 0 ? -milesimos : milesimos;
    return (milesimos < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 1000) + u','
        + QStringLiteral("%1").arg(absoluto % 1000, 3, 10, QLatin1Char('0'));
}

int Indices::operator()(QStringView nome) const
{
    // With repeated names the first column wins.
    for (int i = 0; i < nomes_.size(); ++i)
        if (nomes_.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace arv::ui::formato
