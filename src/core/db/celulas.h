#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace arv::db {

// The cell texts of a list, each made from its row only when asked for: a grid
// asks for the rows it shows, so a long list is not formatted whole.
class CelulasSobDemanda {
public:
    virtual ~CelulasSobDemanda() = default;
    virtual int linhas() const = 0;
    virtual int colunas() const = 0;
    // Whether the cell has text, told without making it (texto() is then not empty).
    virtual bool temTexto(int linha, int coluna) const = 0;
    virtual QString texto(int linha, int coluna) const = 0;
};

// Cells made a row at a time: the whole row, by the function given, the first
// time one of its cells is asked for; kept for the later reads.
class CelulasPorLinha final : public CelulasSobDemanda {
public:
    using Fazer = std::function<QStringList(int linha)>;
    CelulasPorLinha(int linhas, int colunas, Fazer fazer)
        : colunas_(colunas), fazer_(std::move(fazer)), feitas_(static_cast<std::size_t>(linhas))
    {
    }
    int linhas() const override { return static_cast<int>(feitas_.size()); }
    int colunas() const override { return colunas_; }
    bool temTexto(int linha, int coluna) const override
    {
        const QStringList &l = feita(linha);
        return coluna < l.size() && !l.at(coluna).isEmpty();
    }
    QString texto(int linha, int coluna) const override
    {
        const QStringList &l = feita(linha);
        return coluna < l.size() ? l.at(coluna) : QString();
    }

private:
    const QStringList &feita(int linha) const
    {
        std::optional<QStringList> &l = feitas_[static_cast<std::size_t>(linha)];
        if (!l.has_value())
            l = fazer_(linha);
        return *l;
    }
    int colunas_;
    Fazer fazer_;
    mutable std::vector<std::optional<QStringList>> feitas_;
};

// A list's rows as their callers read them: each row's cells as one text list,
// made when it is read.
class LinhasSobDemanda {
public:
    LinhasSobDemanda() = default;
    explicit LinhasSobDemanda(std::shared_ptr<const CelulasSobDemanda> celulas) : celulas_(std::move(celulas)) {}

    std::size_t size() const { return celulas_ ? static_cast<std::size_t>(celulas_->linhas()) : 0; }
    bool empty() const { return size() == 0; }
    QStringList operator[](std::size_t i) const
    {
        QStringList r;
        const int n = celulas_->colunas();
        r.reserve(n);
        for (int c = 0; c < n; ++c)
            r.append(celulas_->texto(static_cast<int>(i), c));
        return r;
    }
    QStringList front() const { return (*this)[0]; }
    const std::shared_ptr<const CelulasSobDemanda> &celulas() const { return celulas_; }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QStringList;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QStringList;

        const_iterator(const LinhasSobDemanda *linhas, std::size_t i) : linhas_(linhas), i_(i) {}
        QStringList operator*() const { return (*linhas_)[i_]; }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator &outro) const { return i_ == outro.i_; }

    private:
        const LinhasSobDemanda *linhas_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::shared_ptr<const CelulasSobDemanda> celulas_;
};

} // namespace arv::db
