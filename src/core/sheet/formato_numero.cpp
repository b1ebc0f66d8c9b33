#include "core/sheet/formato_numero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace arv::planilha {

namespace {

enum class Token { Nenhum, Hora, Minuto, Segundo, Data, Mes };

} // namespace

ClasseFormato classeDoCodigo(QStringView codigo)
{
    bool data = false;
    bool hora = false;
    bool decorrida = false;
    // An m is minutes right after an hour or right before a second, else a month:
    // it is decided when the token after it is seen.
    Token anterior = Token::Nenhum;
    bool mPendente = false;
    auto token = [&](Token t) {
        if (mPendente) {
            mPendente = false;
            if (t == Token::Segundo)
                hora = true;
            else
                data = true;
        }
        switch (t) {
        case Token::Data: data = true; break;
        case Token::Hora: case Token::Segundo: hora = true; break;
        case Token::Mes:
            if (anterior == Token::Hora) {
                hora = true;
                t = Token::Minuto;
            } else {
                mPendente = true;
            }
            break;
        default: break;
        }
        anterior = t;
    };
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        if (c == u'"') {
            const qsizetype fecha = codigo.indexOf(u'"', i + 1);
            if (fecha < 0)
                break;
            i = fecha;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is literal or padding
        } else if (c == u'[') {
            const qsizetype fecha = codigo.indexOf(u']', i + 1);
            if (fecha < 0)
                break;
            const QStringView dentro = codigo.sliced(i + 1, fecha - i - 1);
            const QChar l = dentro.isEmpty() ? QChar() : dentro.front().toLower();
            if ((l == u'h' || l == u'm' || l == u's')
                && std::all_of(dentro.begin(), dentro.end(), [l](QChar d) { return d.toLower() == l; })) {
                decorrida = true;
                token(l == u'h' ? Token::Hora : l == u'm' ? Token::Minuto : Token::Segundo);
            }
            i = fecha;
        } else if (codigo.sliced(i).startsWith(u"general", Qt::CaseInsensitive)) {
            i += 6;
        } else if ((c == u'E' || c == u'e') && i + 1 < codigo.size()
                   && (codigo.at(i + 1) == u'+' || codigo.at(i + 1) == u'-')) {
            ++i;
        } else if (codigo.sliced(i).startsWith(u"am/pm", Qt::CaseInsensitive)) {
            hora = true;
            i += 4;
        } else if (codigo.sliced(i).startsWith(u"a/p", Qt::CaseInsensitive)) {
            hora = true;
            i += 2;
        } else {
            const char16_t l = c.toLower().unicode();
            // A run of the same letter is one token ("yyyy", "hh").
            auto fimDaSequencia = [&] {
                while (i + 1 < codigo.size() && codigo.at(i + 1).toLower() == c.toLower())
                    ++i;
            };
            switch (l) {
            case u'd': case u'y': case u'e': fimDaSequencia(); token(Token::Data); break;
            case u'h': fimDaSequencia(); token(Token::Hora); break;
            case u's': fimDaSequencia(); token(Token::Segundo); break;
            case u'm': fimDaSequencia(); token(Token::Mes); break;
            default: break;
            }
        }
    }
    if (mPendente)
        data = true;
    if (data)
        return ClasseFormato::Data;
    if (decorrida)
        return ClasseFormato::Duracao;
    return hora ? ClasseFormato::Hora : ClasseFormato::Numero;
}

ClasseFormato classeDoFormato(int id, const std::optional<QString> &codigo)
{
    if (codigo)
        return classeDoCodigo(*codigo);
    if (id == 46)
        return ClasseFormato::Duracao; // [h]:mm:ss
    if ((id >= 18 && id <= 21) || id == 45 || id == 47)
        return ClasseFormato::Hora; // h:mm AM/PM, h:mm:ss AM/PM, h:mm, h:mm:ss, mm:ss, mmss.0
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return ClasseFormato::Data;
    return ClasseFormato::Numero;
}

std::optional<QString> textoDeHora(double serial, ClasseFormato classe)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466.0)
        return std::nullopt;
    qint64 segundos = 0;
    if (classe == ClasseFormato::Duracao) {
        segundos = std::llround(serial * 86400.0);
    } else {
        segundos = std::llround((serial - std::floor(serial)) * 86400.0);
        if (segundos >= 86400) // 23:59:59.6 rounds to the next midnight
            segundos = 0;
    }
    // Written by hand: a column of times is read cell by cell, and arg() costs
    // several times what the digits do.
    char b[32];
    const int n = std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", static_cast<long long>(segundos / 3600),
                                static_cast<long long>(segundos / 60 % 60), static_cast<long long>(segundos % 60));
    return QString::fromLatin1(b, n);
}

QString textoDoDia(QDate dia)
{
    char b[16];
    const int n = std::snprintf(b, sizeof b, "%04d-%02d-%02d", dia.year(), dia.month(), dia.day());
    return QString::fromLatin1(b, n);
}

std::optional<double> numeroDoTexto(QStringView texto)
{
    // The digits as a cell keeps them, read without the locale machinery of
    // QString::toDouble; anything else (blanks, a sign "+", a long text) is left to it.
    char b[64];
    const qsizetype n = texto.size();
    bool simples = n > 0 && n <= qsizetype(sizeof b);
    for (qsizetype i = 0; simples && i < n; ++i) {
        const char16_t c = texto[i].unicode();
        simples = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E';
        b[i] = static_cast<char>(c);
    }
    if (simples) {
        double v = 0;
        const auto [fim, erro] = std::from_chars(b, b + n, v);
        if (erro == std::errc() && fim == b + n)
            return v;
    }
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace arv::planilha
