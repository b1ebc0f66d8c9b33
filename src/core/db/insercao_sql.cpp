#include "core/db/insercao_sql.h"

#include <QRegularExpression>

namespace arv::db::detalhe {

bool ehInsercao(const QString &sql)
{
    const QStringView t = QStringView(sql).trimmed();
    return t.startsWith(u"INSERT", Qt::CaseInsensitive) || t.startsWith(u"REPLACE", Qt::CaseInsensitive);
}

std::optional<FormaInsercao> formaInsercao(const QString &sql)
{
    if (!ehInsercao(sql))
        return std::nullopt;
    static const QRegularExpression forma(
        QStringLiteral(R"(^\s*INSERT\s+(?:IGNORE\s+)?INTO\s+`?([A-Za-z0-9_$]+)`?\s*(?:\(([^()]*)\))?\s*(VALUES\b)?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression impedimentos(QStringLiteral(R"(\bON\s+DUPLICATE\s+KEY\b|\bRETURNING\b|\bSELECT\b|;)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    FormaInsercao f;
    const QRegularExpressionMatch m = forma.match(sql);
    if (!m.hasMatch())
        return f; // REPLACE, a quoted or qualified name ...: kept as it is
    f.tabela = m.captured(1);
    for (const QString &c : m.captured(2).split(u',', Qt::SkipEmptyParts)) {
        QString nome = c.trimmed();
        nome.remove(u'`');
        f.colunas << nome;
    }
    // Values are bound, never in the text, so a word found after VALUES is SQL.
    f.simples = m.hasCaptured(2) && !f.colunas.isEmpty() && m.hasCaptured(3)
        && !impedimentos.match(sql, m.capturedEnd(0)).hasMatch();
    return f;
}

} // namespace arv::db::detalhe
