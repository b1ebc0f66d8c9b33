#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace arv::db::detalhe {

// What an insert statement's text says of the key it may generate.
struct FormaInsercao {
    QString tabela;        // as written, without quotes
    QStringList colunas;   // the column list, empty when the statement has none
    // A plain "INSERT [IGNORE] INTO t (columns) VALUES ..." to which a RETURNING
    // clause can be added: not REPLACE, no ON DUPLICATE KEY (whose key is the
    // updated row's only through LAST_INSERT_ID(expr)), no SELECT, no second
    // statement, no RETURNING of its own.
    bool simples = false;
    // The statement names LAST_INSERT_ID itself (it sets its key that way).
    bool nomeiaUltimoId = false;
};

// nullopt for a statement that is no insert.
std::optional<FormaInsercao> formaInsercao(const QString &sql);

bool ehInsercao(const QString &sql);

} // namespace arv::db::detalhe
