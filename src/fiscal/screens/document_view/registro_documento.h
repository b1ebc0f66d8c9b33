#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// The document record of a view: the one row its header statement reads, its
// columns found by name without regard to case. A column the statement does not
// return reads as NULL, as the display rules take it.
class RegistroDocumento {
public:
    RegistroDocumento() = default;
    explicit RegistroDocumento(std::optional<db::Linha> linha) : linha_(std::move(linha)) {}

    bool vazio() const { return !linha_.has_value(); }
    const db::Campo &operator[](QStringView nome) const;
    QString texto(QStringView nome) const { return (*this)[nome].value_or(QString()); }

private:
    std::optional<db::Linha> linha_;
};

// The header of a document by its fiscal number: the first row of the
// statement, which binds the number once; empty when the document has no live row.
RegistroDocumento lerRegistro(db::Conexao &c, const QString &sql, qint32 nrFiscal);

// A satellite with several rows for one header joins its first row in key order,
// so every panel shows one row's values whatever the server's order:
// "LEFT JOIN <tabela> <alias> ON <alias>.<chave> = (SELECT MIN(<chave>) FROM
// <tabela> WHERE <coluna> = <ligacao>)". Every text is the caller's own SQL,
// never a typed value. `soVivas` takes the first live row (SIT_REG "E") only.
QString juntarPrimeiro(QStringView tabela, QStringView alias, QStringView chave, QStringView coluna,
                       QStringView ligacao, bool soVivas = false);
// The same, its first row not deleted (SIT_REG other than "X") where there is
// one: a row deleted and written again shows the new row's values.
QString juntarPrimeiroVivo(QStringView tabela, QStringView alias, QStringView chave, QStringView coluna,
                           QStringView ligacao);

// The company's own NF-e row of the header FISCAL_ARQLF A (alias B, its live
// row) and that document's access key (alias B2). The own NF-e, NFC-e and CT-e
// keep their keys in one table by document number, which they may share: the
// document's key is the one of its number whose model (digits 21-22) and series
// (digits 23-25, where the header has one) are the header's; without one, a key
// row of its number whose key is empty (its check digit and numeric code).
QString juntarNotaPropria();
// The condition that the key column `chave` (alias.CHAVE) is the key of the
// header FISCAL_ARQLF A: its model and series digits are the header's.
QString chaveDoCabecalho(QStringView chave);

} // namespace arv::fiscal
