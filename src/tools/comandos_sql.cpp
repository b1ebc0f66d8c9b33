/*
 * Cuts SQL text into statements in one pass, character by character. Text gathers in a buffer that
 * is closed at the current end mark, at first ";", and once more at the end of the input, so the
 * last statement needs no mark. Given "A; DELIMITER $$", a newline and "X; Y$$", the result is "A"
 * and "X; Y".
 */
#include "comandos_sql.h"

namespace arv::carga {

namespace {

// A "DELIMITER x" line at the start of a statement: the new end mark, or empty.
QString novoDelimitador(const QString &sql, qsizetype inicio, qsizetype *fimLinha)
{
    static const QString kPalavra = QStringLiteral("DELIMITER");
    if (sql.mid(inicio, kPalavra.size()).compare(kPalavra, Qt::CaseInsensitive) != 0)
        return {};
    const qsizetype depois = inicio + kPalavra.size();
    if (depois >= sql.size() || (sql[depois] != u' ' && sql[depois] != u'\t'))
        return {};
    qsizetype fim = sql.indexOf(u'\n', depois);
    if (fim < 0)
        fim = sql.size();
    *fimLinha = fim;
    return sql.mid(depois, fim - depois).trimmed();
}

} // namespace

QStringList separarComandos(const QString &sql)
{
    QStringList r;
    QString atual;
    QString delimitador = QStringLiteral(";");
    QChar aspa;
    auto fechar = [&] {
        // Blank statements are dropped, so two end marks in a row add nothing to the list.
        if (!atual.trimmed().isEmpty())
            r << atual.trimmed();
        atual.clear();
    };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Within quotes nothing splits. A backslash takes the next character along, except in
        // backticks, and a doubled quote stays in the text: 'it''s' is one literal.
        if (!aspa.isNull()) {
            atual += c;
            if (c == u'\\' && aspa != u'`' && i + 1 < sql.size()) {
                atual += sql[++i];
            } else if (c == aspa) {
                if (i + 1 < sql.size() && sql[i + 1] == aspa)
                    atual += sql[++i];
                else
                    aspa = QChar();
            }
            continue;
        }
        // DELIMITER counts only where no statement has begun. The index lands on the newline,
        // which the loop's own step then passes.
        if (atual.trimmed().isEmpty()) {
            qsizetype fimLinha = 0;
            const QString d = novoDelimitador(sql, i, &fimLinha);
            if (!d.isEmpty()) {
                delimitador = d;
                atual.clear();
                i = fimLinha;
                continue;
            }
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            aspa = c;
            atual += c;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            atual += u'\n';
        } else if (c == u'#') {
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            atual += u'\n';
        } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed comment runs to the end of the text.
            i = fim < 0 ? sql.size() : fim + 1;
            atual += u' ';
        } else if (QStringView(sql).mid(i, delimitador.size()) == delimitador) {
            i += delimitador.size() - 1;
            fechar();
        } else {
            atual += c;
        }
    }
    fechar();
    return r;
}

} // namespace arv::carga
