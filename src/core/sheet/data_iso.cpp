/*
 * Turns ISO 8601 text for a date, a time of day or a duration into a spreadsheet serial, a count
 * of days whose fraction is the time, tagged with its format class. A cursor moves over the
 * trimmed text and the first characters choose one of three paths. A failed read does not put the
 * cursor back, so a mismatch ends the parse with nullopt instead of trying another path. The time
 * and date paths also demand that the text is used up, so trailing characters are refused.
 */
#include "core/sheet/data_iso.h"

namespace arv::planilha {

namespace {

// Cursor over a view that does not own its characters, so the text must outlive it. The
// single-character tests check for the end first, which makes them usable on empty or exhausted
// text.
class Leitura {
public:
    explicit Leitura(QStringView t) : t_(t) {}
    bool fim() const { return i_ >= t_.size(); }
    bool proximoE(char16_t c) const { return !fim() && t_[i_] == c; }
    bool pular(char16_t c)
    {
        if (!proximoE(c))
            return false;
        ++i_;
        return true;
    }
    bool digito() const { return !fim() && t_[i_] >= u'0' && t_[i_] <= u'9'; }

    // Exactly n digits.
    std::optional<int> digitos(int n)
    {
        int v = 0;
        for (int k = 0; k < n; ++k) {
            if (!digito())
                return std::nullopt;
            v = v * 10 + (t_[i_++].unicode() - u'0');
        }
        return v;
    }

    // Digits with their fraction, if any ("0.894"; ISO allows a comma too).
    std::optional<double> numero()
    {
        if (!digito())
            return std::nullopt;
        double v = 0;
        int inteiros = 0;
        while (digito()) {
            // Fifteen digits still fit exactly in a double; a longer whole part is refused.
            if (++inteiros > 15)
                return std::nullopt;
            v = v * 10 + (t_[i_++].unicode() - u'0');
        }
        if (pular(u'.') || pular(u',')) {
            double casa = 0.1;
            while (digito()) {
                v += casa * (t_[i_++].unicode() - u'0');
                casa /= 10;
            }
        }
        return v;
    }

    // "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff", as seconds from midnight; 24:00:00 is
    // the end of the day.
    std::optional<double> hora()
    {
        const auto h = digitos(2);
        if (!h || !pular(u':'))
            return std::nullopt;
        const auto m = digitos(2);
        if (!m)
            return std::nullopt;
        double s = 0;
        if (pular(u':')) {
            const auto seg = numero();
            if (!seg || *seg >= 60)
                return std::nullopt;
            s = *seg;
        }
        // Hour 24 passes only with zero minutes and seconds: 24:00 gives 86400, while 24:01 is
        // refused.
        if (*h > 24 || *m > 59 || (*h == 24 && (*m != 0 || s != 0)))
            return std::nullopt;
        return *h * 3600.0 + *m * 60.0 + s;
    }

    // A zone ("Z", "+01:00", "-0300"): read and left out.
    bool zona()
    {
        if (pular(u'Z'))
            return true;
        // No sign means no zone was written, which is valid; the caller's fim() check catches
        // anything else left there.
        if (!pular(u'+') && !pular(u'-'))
            return true;
        if (!digitos(2))
            return false;
        pular(u':');
        return digitos(2).has_value();
    }

private:
    QStringView t_;
    qsizetype i_ = 0;
};

// "-P1DT2H30M10.5S": days as their number of days (weeks too), the rest in seconds.
std::optional<double> duracao(Leitura &l)
{
    const double sinal = l.pular(u'-') ? -1 : 1;
    if (!l.pular(u'P'))
        return std::nullopt;
    double dias = 0;
    bool algum = false;
    bool tempo = false;
    while (!l.fim()) {
        // T is accepted once and switches the units: M counts as minutes after it and is refused
        // before it, where it would mean months. PT36H gives 36 / 24 = 1.5 days.
        if (!tempo && l.pular(u'T')) {
            tempo = true;
            continue;
        }
        const auto n = l.numero();
        if (!n)
            return std::nullopt;
        algum = true;
        if (!tempo && l.pular(u'D'))
            dias += *n;
        else if (!tempo && l.pular(u'W'))
            dias += 7 * *n;
        else if (tempo && l.pular(u'H'))
            dias += *n / 24;
        else if (tempo && l.pular(u'M'))
            dias += *n / 1440;
        else if (tempo && l.pular(u'S'))
            dias += *n / 86400;
        else
            return std::nullopt; // years and months have no length in days
    }
    // Refuses "P" and "PT", which carry no amount.
    if (!algum)
        return std::nullopt;
    return sinal * dias;
}

} // namespace

std::optional<ValorIso> lerValorIso(QStringView texto, bool data1904)
{
    const QStringView t = texto.trimmed();
    Leitura l(t);
    ValorIso r;
    if (l.proximoE(u'P') || l.proximoE(u'-')) {
        const auto d = duracao(l);
        if (!d)
            return std::nullopt;
        r.serial = *d;
        r.classe = ClasseFormato::Duracao;
        return r;
    }
    // The size test guards t[2]. A colon there marks a bare time such as 06:30, which gives 23400
    // / 86400, about 0.2708.
    if (l.pular(u'T') || (t.size() > 2 && t[2] == u':')) {
        const auto s = l.hora();
        if (!s || !l.zona() || !l.fim())
            return std::nullopt;
        r.serial = *s / 86400;
        r.classe = ClasseFormato::Hora;
        return r;
    }
    const auto ano = l.digitos(4);
    if (!ano || !l.pular(u'-'))
        return std::nullopt;
    const auto mes = l.digitos(2);
    if (!mes || !l.pular(u'-'))
        return std::nullopt;
    const auto d = l.digitos(2);
    if (!d)
        return std::nullopt;
    double segundos = 0;
    if (l.pular(u'T')) {
        const auto s = l.hora();
        if (!s)
            return std::nullopt;
        segundos = *s;
    }
    if (!l.zona() || !l.fim())
        return std::nullopt;
    const QDate dia(*ano, *mes, *d);
    // Must come before the isValid() test, since QDate rejects this day. r.dia stays unset because
    // no calendar day matches.
    if (!data1904 && *ano == 1900 && *mes == 2 && *d == 29) {
        r.serial = 60; // the day the 1900 count holds and the calendar does not
    } else if (!dia.isValid()) {
        return std::nullopt;
    } else if (data1904) {
        r.serial = static_cast<double>(QDate(1904, 1, 1).daysTo(dia));
        r.dia = dia;
    } else {
        // The serials before the 29/02/1900 that never was are one day more.
        r.serial = static_cast<double>(dia < QDate(1900, 3, 1) ? QDate(1899, 12, 31).daysTo(dia)
                                                               : QDate(1899, 12, 30).daysTo(dia));
        r.dia = dia;
    }
    // Adds the time as a fraction of a day, so noon adds 0.5; without a time it adds zero.
    r.serial += segundos / 86400;
    r.classe = ClasseFormato::Data;
    return r;
}

} // namespace arv::planilha
