#include "core/text/documentos.h"

#include <array>

namespace arv::texto {

namespace {

int digito(QStringView t, int posicao)
{
    const qsizetype i = posicao - 1;
    if (i < 0 || i >= t.size() || t[i] < u'0' || t[i] > u'9')
        return 0;
    return t[i].unicode() - u'0';
}

int dvModulo11(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// The published modulus-11 check digits, and nothing around them: a position
// that is not a digit, or past the end, counts 0, and what follows the last
// check digit is not read. So the empty mask passes, and so does any number of
// one repeated digit whose check digits the rule itself accepts.
bool digitosConferem(QStringView t, int quantos)
{
    // Weights run down from (quantos - 9) .. 2 for CPF, wrapping 9..2 for CNPJ.
    auto soma = [&](int ate) {
        int s = 0;
        for (int p = 1; p <= ate; ++p) {
            const int w = quantos == 14 ? ((ate - p) % 8) + 2 : ate + 2 - p;
            s += digito(t, p) * w;
        }
        return s;
    };
    const int dv1 = dvModulo11(soma(quantos - 2));
    if (digito(t, quantos - 1) != dv1)
        return false;
    return digito(t, quantos) == dvModulo11(soma(quantos - 1));
}

} // namespace

QString LIMPAR_MASCARA(QStringView texto)
{
    if (texto == u"____-____")
        return QString();
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c != u'.' && c != u',' && c != u'/' && c != u'-' && c != u':')
            r.append(c);
    return r;
}

bool cnpjValido(QStringView cnpj) { return digitosConferem(LIMPAR_MASCARA(cnpj), 14); }

bool cpfValido(QStringView cpf) { return digitosConferem(LIMPAR_MASCARA(cpf), 11); }

bool CONSISTIR_CNPJ(QString &cnpj)
{
    cnpj = LIMPAR_MASCARA(cnpj);
    return digitosConferem(cnpj, 14);
}

bool CONSISTIR_CPF(QString &cpf)
{
    cpf = LIMPAR_MASCARA(cpf);
    return digitosConferem(cpf, 11);
}

bool CONSISTIR_EMAIL(QStringView email) { return email.size() >= 6 && email.count(u'@') == 1; }

} // namespace arv::texto
