#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace arv::db {

using Campo = std::optional<QString>;

namespace detalhe {
struct MontagemLinha;
}

// The column names of one result, looked up without regard to letter case as
// the server does.
class Colunas {
public:
    explicit Colunas(QStringList nomes);
    const QStringList &nomes() const { return nomes_; }
    int indice(QStringView nome) const; // -1 when absent
    int indiceExigido(QStringView nome) const; // throws ErroBanco when absent

private:
    QStringList nomes_;
};

// One row: every field as text or NULL, read by column name.
class Linha {
public:
    Linha(std::shared_ptr<const Colunas> colunas, std::vector<Campo> campos)
        : colunas_(std::move(colunas)), campos_(std::move(campos)) {}

    const Campo &campo(QStringView nome) const;
    const Campo &campo(int indice) const { return campos_.at(static_cast<size_t>(indice)); }
    // The field moved out of the row, which then reads NULL there: a reader that
    // turns rows it owns into values of its own takes their texts without a copy.
    Campo tomar(int indice)
    {
        Campo &c = campos_.at(static_cast<size_t>(indice));
        Campo tomado = std::move(c);
        c.reset();
        return tomado;
    }
    // Text of the field; empty for NULL.
    QString texto(QStringView nome) const { return campo(nome).value_or(QString()); }
    bool nulo(QStringView nome) const { return !campo(nome).has_value(); }
    // Whole number of the field; 0 for NULL or text that is no number.
    qint64 inteiro(QStringView nome) const;

    // The typed readers of the records: the one place where a column's text
    // becomes a value. NULL gives nullopt; text that is not of the column's kind
    // (a DATE that is no day, a DECIMAL with more places than the kind keeps)
    // throws ErroBanco, for it means the query read the wrong column.
    std::optional<qint64> numero(QStringView nome) const;   // INT
    std::optional<QDate> data(QStringView nome) const;      // DATE ("yyyy-MM-dd")
    std::optional<texto::Dinheiro> dinheiro(QStringView nome) const; // DECIMAL(15,2)
    std::optional<texto::Taxa> taxa(QStringView nome) const;         // DECIMAL(15,4)
    bool tem(QStringView nome) const { return colunas_->indice(nome) >= 0; }
    int tamanho() const { return static_cast<int>(campos_.size()); }
    const Colunas &colunas() const { return *colunas_; }

private:
    friend struct detalhe::MontagemLinha;
    std::shared_ptr<const Colunas> colunas_;
    std::vector<Campo> campos_;
};

// A whole result, fetched at once.
class Resultado {
public:
    Resultado() = default;
    Resultado(std::shared_ptr<const Colunas> colunas, std::vector<Linha> linhas)
        : colunas_(std::move(colunas)), linhas_(std::move(linhas)) {}

    bool vazio() const { return linhas_.empty(); }
    int linhas() const { return static_cast<int>(linhas_.size()); }
    const Linha &operator[](int i) const { return linhas_.at(static_cast<size_t>(i)); }
    const Linha &primeira() const { return linhas_.front(); }
    const Linha &ultima() const { return linhas_.back(); }
    QStringList colunas() const { return colunas_ ? colunas_->nomes() : QStringList(); }

    auto begin() const { return linhas_.begin(); }
    auto end() const { return linhas_.end(); }
    // The rows handed over, so that their fields can be taken (Linha::tomar).
    std::vector<Linha> tomarLinhas() && { return std::move(linhas_); }

private:
    std::shared_ptr<const Colunas> colunas_;
    std::vector<Linha> linhas_;
};

} // namespace arv::db
