#pragma once

#include "core/db/valor.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::lancamentos {

// An insert whose columns are named as they are set. The older writers leave out
// what the screen does not hold, so those columns keep their NULLs (or defaults).
// Table and column names are the code's own; every value is bound.
class Insercao {
public:
    explicit Insercao(QString tabela) : tabela_(std::move(tabela)) {}

    Insercao &com(const QString &coluna, db::Valor valor);
    // Only when the text holds more than blanks; cut to the column's width.
    Insercao &texto(const QString &coluna, const QString &texto, int largura);
    // Only for a real day.
    Insercao &data(const QString &coluna, const QDate &dia);
    Insercao &dinheiro(const QString &coluna, texto::Dinheiro valor);
    Insercao &codigo(const QString &coluna, const std::optional<qint32> &codigo);

    bool tem(const QString &coluna) const { return colunas_.contains(coluna, Qt::CaseInsensitive); }

    // Runs the insert; the AUTO_INCREMENT key it created (0 for a table without one).
    qint32 inserir(db::Conexao &c) const;
    // The same columns set on the row whose key column holds chave; the rows changed.
    qint64 atualizar(db::Conexao &c, const QString &colunaChave, qint32 chave) const;

private:
    QString tabela_;
    QStringList colunas_;
    db::Parametros valores_;
};

} // namespace arv::lancamentos
