/*
 * Runs reads and converts what they return. lerEm is the way to the database, and lerLista builds
 * on it; the numeric converters work on the field's text, so decimals never pass through a double.
 */
#include "core/db/leitura.h"

#include "core/db/conexao.h"
#include "core/db/leituras_antecipadas.h"

namespace arv::db {

Resultado lerEm(const QString &nomeConexao, const QString &sql, const Parametros &valores)
{
    // An empty answer means no usable read was started ahead, and the statement then runs below. A
    // read that lost its link throws from tomar instead.
    if (LeiturasAntecipadas *antecipadas = LeiturasAntecipadas::atuais())
        if (std::optional<Resultado> r = antecipadas->tomar(nomeConexao, sql, valores))
            return std::move(*r);
    Conexao c = ABRIR_CONEXAO(nomeConexao);
    return c.consultar(sql, valores);
}

qint32 inteiroArredondado(const Campo &campo)
{
    if (!campo)
        return 0;
    const QString t = campo->trimmed();
    bool ok = false;
    const qint64 inteiro = t.toLongLong(&ok);
    if (ok)
        return static_cast<qint32>(inteiro);
    // DECIMAL text: decide the rounding on the digits, never through a double.
    const qsizetype ponto = t.indexOf(u'.');
    // No point and not a 64-bit integer: not a number this reader accepts.
    if (ponto < 0)
        return 0;
    // The sign is taken from the text because the integer part can lose it: "-0.5" has base 0, yet
    // must round to -1.
    const bool negativo = t.startsWith(u'-');
    const QString parteInteira = t.left(ponto);
    const qint64 base = parteInteira.isEmpty() || parteInteira == u"-" ? 0 : parteInteira.toLongLong(&ok);
    if (!parteInteira.isEmpty() && parteInteira != u"-" && !ok)
        return 0;
    const QString fracao = t.mid(ponto + 1);
    // The first decimal settles the rounding: 2.49 stays 2, 2.5 becomes 3.
    const bool meioOuMais = !fracao.isEmpty() && fracao[0].isDigit() && fracao[0].digitValue() >= 5;
    qint64 r = base;
    if (meioOuMais)
        r += negativo ? -1 : 1;
    return static_cast<qint32>(r);
}

std::optional<qint64> decimalEscalado(const QString &texto, int casas)
{
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t.remove(0, 1);
    }
    const qsizetype ponto = t.indexOf(u'.');
    QString inteira = ponto < 0 ? t : t.left(ponto);
    QString fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
    // Refuses an empty text, a lone sign or a lone point; ".5" and "5." pass.
    if (inteira.isEmpty() && fracao.isEmpty())
        return std::nullopt;
    for (const QString *parte : {&inteira, &fracao})
        for (QChar ch : *parte)
            if (!ch.isDigit())
                return std::nullopt;
    // Only zeros may be dropped. With casas 2, "12.3400" is cut to "34", while "12.345" is refused
    // rather than rounded.
    while (fracao.size() > casas) {
        if (fracao.back() != u'0')
            return std::nullopt;
        fracao.chop(1);
    }
    fracao = fracao.leftJustified(casas, u'0');
    bool ok = true;
    // Whole part times 10^casas plus the padded fraction: "-12.3400" with casas 2 gives 12 * 100 +
    // 34 = 1234, negated at the end.
    const qint64 valor = (inteira.isEmpty() ? 0 : inteira.toLongLong(&ok)) * [casas] {
        qint64 p = 1;
        for (int i = 0; i < casas; ++i)
            p *= 10;
        return p;
    }() + (fracao.isEmpty() ? 0 : fracao.toLongLong());
    if (!ok)
        return std::nullopt;
    return negativo ? -valor : valor;
}

std::optional<qint64> chaveNumerica(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

Aviso avisoNaoLocalizado()
{
    return {QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), {}, Aviso::Icone::Nenhum};
}

ComAviso<QStringList> lerLista(const QString &nomeConexao, const QString &sql, const Parametros &valores,
                               bool avisarVazio)
{
    const Resultado r = lerEm(nomeConexao, sql, valores);
    ComAviso<QStringList> lista;
    if (r.vazio()) {
        if (avisarVazio)
            lista.aviso = avisoNaoLocalizado();
        return lista;
    }
    // NULLs are skipped, so rows holding only NULL give an empty list without the message.
    for (const Linha &l : r)
        if (const Campo &c = l.campo(0))
            lista.valor.append(*c);
    return lista;
}

QString textoDaPrimeira(const Resultado &r, const QString &semLinha)
{
    if (r.vazio())
        return semLinha;
    const Campo &c = r.primeira().campo(0);
    return c ? *c : QStringLiteral("VERIFICAR CAMPO NULO");
}

} // namespace arv::db
