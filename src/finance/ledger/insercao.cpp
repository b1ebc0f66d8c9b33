/*
 * Gathers column names and bound values in two parallel lists, then turns them into one INSERT or
 * UPDATE. The typed setters convert their value and hand it to com(), the one place that changes
 * the lists, so position i of one always belongs to position i of the other. Neither statement
 * clears the lists, so one object can run both.
 */
#include "finance/ledger/insercao.h"

#include "core/db/conexao.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

Insercao &Insercao::com(const QString &coluna, db::Valor valor)
{
    // A column set twice keeps its last value, as a later rule of a writer overrides an earlier.
    qsizetype i = 0;
    // SQL column names ignore case, so "Valor" and "VALOR" must share one entry or the statement
    // would name the column twice.
    while (i < colunas_.size() && colunas_.at(i).compare(coluna, Qt::CaseInsensitive) != 0)
        ++i;
    if (i < colunas_.size()) {
        valores_[static_cast<size_t>(i)] = std::move(valor);
        return *this;
    }
    colunas_ << coluna;
    valores_.push_back(std::move(valor));
    return *this;
}

Insercao &Insercao::texto(const QString &coluna, const QString &texto, int largura)
{
    // Blank text is skipped, not stored as empty: a value set earlier for the column stays. The
    // trim serves the test alone; the text passes on with its outer blanks.
    if (!texto.trimmed().isEmpty())
        com(coluna, valores::texto(texto, largura));
    return *this;
}

Insercao &Insercao::data(const QString &coluna, const QDate &dia)
{
    if (dia.isValid())
        com(coluna, valores::data(dia));
    return *this;
}

Insercao &Insercao::dinheiro(const QString &coluna, texto::Dinheiro valor)
{
    return com(coluna, valores::dinheiro(valor));
}

Insercao &Insercao::codigo(const QString &coluna, const std::optional<qint32> &codigo)
{
    // Unlike a blank text or an invalid date, an empty code still names its column, so it also
    // replaces a code set before.
    return com(coluna, valores::codigo(codigo));
}

qint32 Insercao::inserir(db::Conexao &c) const
{
    QString marcas;
    // One mark per column: three columns give "?, ?, ?".
    for (qsizetype i = 0; i < colunas_.size(); ++i)
        marcas += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    c.executar(QStringLiteral("INSERT INTO ") + tabela_ + QStringLiteral(" (") + colunas_.join(QStringLiteral(", "))
                   + QStringLiteral(") VALUES (") + marcas + u')',
               valores_);
    return static_cast<qint32>(c.ultimoId());
}

qint64 Insercao::atualizar(db::Conexao &c, const QString &colunaChave, qint32 chave) const
{
    QStringList atribuicoes;
    for (const QString &coluna : colunas_)
        atribuicoes << coluna + QStringLiteral(" = ?");
    // The key is bound last because its mark, in the WHERE, is the last of the statement. At least
    // one column must have been set, or the SET list is empty.
    db::Parametros valores = valores_;
    valores.push_back(chave);
    return c.executar(QStringLiteral("UPDATE ") + tabela_ + QStringLiteral(" SET ") + atribuicoes.join(QStringLiteral(", "))
                          + QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = ?"),
                      valores);
}

} // namespace arv::lancamentos
