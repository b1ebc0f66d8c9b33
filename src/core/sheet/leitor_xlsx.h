#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace arv::planilha {

// The greatest row and column of a worksheet ("XFD1048576").
inline constexpr int kMaiorLinha = 1048576;
inline constexpr int kMaiorColuna = 16384;

// What the reader takes in at most: a workbook of the sizes that users import is
// far below these; a larger one (or a small file that unpacks to a huge one) is
// refused instead of filling the workstation's memory.
inline constexpr qint64 kMaiorParte = 64LL * 1024 * 1024; // bytes of one unpacked part
inline constexpr qint64 kMaisCelulas = 1000000;           // cells with a value
inline constexpr qint64 kMaisCaracteres = 32LL * 1024 * 1024; // characters of all shared texts

// The cells of one worksheet as text, addressed from (1, 1) as in the sheet ("A1").
class PlanilhaLida {
public:
    QString texto(int linha, int coluna) const { return celulas_.value({linha, coluna}); }
    bool tem(int linha, int coluna) const { return celulas_.contains({linha, coluna}); }
    int ultimaLinha() const { return ultimaLinha_; }
    int ultimaColuna() const { return ultimaColuna_; }
    // Column width in the sheet's character units; nullopt when the sheet sets none.
    std::optional<double> largura(int coluna) const;

private:
    friend class LeitorXlsx;

    QHash<std::pair<int, int>, QString> celulas_; // by (row, column)
    QMap<int, double> larguras_;
    int ultimaLinha_ = 0;
    int ultimaColuna_ = 0;
};

// Reads the first worksheet of an .xlsx workbook (a zip of XML parts).
class LeitorXlsx {
public:
    // nullopt when the file cannot be read, or is beyond the limits above; *erro
    // then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr);
};

// "B3" -> (3, 2); (0, 0) when the reference is not a cell reference of a sheet
// (letters A to XFD, then row 1 to 1048576, nothing else).
std::pair<int, int> referenciaCelula(QStringView ref);

} // namespace arv::planilha
