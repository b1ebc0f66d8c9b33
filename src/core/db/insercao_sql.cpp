#include "core/db/insercao_sql.h"

#include <QHash>
#include <QRegularExpression>

#include <mutex>

namespace arv::db::detalhe {

bool ehInsercao(const QString &sql)
{
    const QStringView t = QStringView(sql).trimmed();
    return t.startsWith(u"INSERT", Qt::CaseInsensitive) || t.startsWith(u"REPLACE", Qt::CaseInsensitive);
}

namespace {

std::optional<FormaInsercao> lerForma(const QString &sql)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^\s*INSERT\s+(?:IGNORE\s+)?INTO\s+`?([A-Za-z0-9_$]+)`?\s*(?:\(([^()]*)\))?\s*(VALUES\b)?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression impedimentos(QStringLiteral(R"(\bON\s+DUPLICATE\s+KEY\b|\bRETURNING\b|\bSELECT\b|;)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    FormaInsercao f;
    f.nomeiaUltimoId = sql.contains(u"LAST_INSERT_ID", Qt::CaseInsensitive);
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

} // namespace

// Read once per text: the same inserts run again and again, and reading their
// form cost more than binding their values. Bounded: texts built with their rows'
// count repeat only as often as their counts do.
std::optional<FormaInsercao> formaInsercao(const QString &sql)
{
    if (!ehInsercao(sql))
        return std::nullopt;
    constexpr qsizetype kTextosConhecidos = 1024;
    static std::mutex mutex;
    static QHash<QString, std::optional<FormaInsercao>> conhecidas;
    {
        std::lock_guard trava(mutex);
        if (const auto it = conhecidas.constFind(sql); it != conhecidas.cend())
            return *it;
    }
    std::optional<FormaInsercao> f = lerForma(sql);
    std::lock_guard trava(mutex);
    if (conhecidas.size() >= kTextosConhecidos)
        conhecidas.clear();
    conhecidas.insert(sql, f);
    return f;
}

} // namespace arv::db::detalhe
