#pragma once

// How the exchange screen's boxes become bound values and stored values become
// cells: Brazilian number text to a decimal with a point, "DD/MM/YYYY" to a date,
// empty to null.

#include "core/db/leitura.h"
#include "core/db/resultado.h"
#include "core/db/valor.h"
#include "core/text/datas.h"
#include "core/text/decimal.h"
#include "core/text/dinheiro.h"

#include <QString>

namespace arv::lancamentos::cambio_tela::valores {

inline db::Valor decimal(const QString &t)
{
    const std::optional<texto::Decimal> d = texto::Decimal::doBrasil(t.trimmed());
    return d ? db::Valor(d->textoSimples().replace(u',', u'.')) : db::Valor::nulo();
}

// A value or rate box's text as it counts: the keys let no sign in, so a pasted
// negative is no amount, as an empty box; text with no number is left to the reader.
inline QString semNegativo(const QString &t)
{
    const std::optional<texto::Decimal> d = texto::Decimal::doBrasil(t.trimmed());
    return d && d->negativo() ? QString() : t;
}

inline db::Valor decimalOuZero(const QString &t)
{
    const db::Valor v = decimal(t);
    return v.ehNulo() ? db::Valor(QStringLiteral("0")) : v;
}

inline db::Valor dataSql(const QString &t)
{
    const std::optional<QDate> d = texto::lerDataBrasil(t);
    return d ? db::Valor(d->toString(u"yyyy-MM-dd")) : db::Valor::nulo();
}

inline db::Valor inteiro(const QString &t)
{
    const std::optional<qint64> n = db::chaveNumerica(t.trimmed());
    return n ? db::Valor(*n) : db::Valor::nulo();
}

inline db::Valor textoOuNulo(const QString &t)
{
    return t.isEmpty() ? db::Valor::nulo() : db::Valor(t);
}

inline texto::Dinheiro dinheiroDe(const QString &t)
{
    return texto::Dinheiro::doBrasil(t.trimmed(), texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
}

// "##,###,##0.00"; a null an empty cell.
inline QString celulaDinheiro(const db::Campo &c)
{
    if (!c)
        return {};
    const std::optional<texto::Decimal> d = texto::Decimal::doBanco(*c);
    return d ? d->formatar(2) : *c;
}

inline QString celulaData(const db::Campo &c)
{
    return c ? texto::FORMATAR_DATA_INVERTIDA(*c) : QString();
}

inline QString celulaNumero(const db::Campo &c)
{
    return c ? QStringLiteral("%1").arg(c->toLongLong(), 9, 10, QLatin1Char('0')) : QString();
}

// The operation's totals: the sums of its titles.
struct Totais {
    texto::Dinheiro fatura, face, compra, adValorem, despesaServico, outras, iss, iof, liquido, faturizacao, impostos, tarifa,
        juros, desconto;
    void somar(const db::Linha &l)
    {
        const auto v = [&](QStringView c) { return l.dinheiro(c).value_or(texto::Dinheiro()); };
        fatura = fatura + v(u"vFATURA");
        face = face + v(u"vFACE");
        compra = compra + v(u"vCOMPRA");
        adValorem = adValorem + v(u"vADValor");
        despesaServico = despesaServico + v(u"vDespServ");
        outras = outras + v(u"vOutros");
        iss = iss + v(u"vISS");
        iof = iof + v(u"vIOF");
        liquido = liquido + v(u"vLIQUIDO");
        faturizacao = faturizacao + v(u"vFaturizacao");
        impostos = impostos + v(u"vImpostos");
        tarifa = tarifa + v(u"vTARIFA");
        juros = juros + v(u"vJUROS");
        desconto = desconto + v(u"vTotDescOper");
    }
};

} // namespace arv::lancamentos::cambio_tela::valores
