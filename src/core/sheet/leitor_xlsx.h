#pragma once

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>

#include <optional>

namespace arv::planilha {

// What a cell holds, as its workbook stored it.
enum class TipoCelula { Vazia, Texto, Numero, Data };

// The cells of one worksheet as text, addressed from (1, 1) as in the sheet ("A1").
// A number reads as its digits ("1234", "12.5"); a cell the workbook formats as a
// date (or a date and time) reads "YYYY-MM-DD", whatever display format it has.
class PlanilhaLida {
public:
    QString texto(int linha, int coluna) const { return celulas_.value(chave(linha, coluna)); }
    bool tem(int linha, int coluna) const { return celulas_.contains(chave(linha, coluna)); }
    TipoCelula tipo(int linha, int coluna) const;
    // The day of a date cell; nullopt for any other cell.
    std::optional<QDate> data(int linha, int coluna) const;
    int ultimaLinha() const { return ultimaLinha_; }
    int ultimaColuna() const { return ultimaColuna_; }
    // Column width in the sheet's character units; nullopt when the sheet sets none.
    std::optional<double> largura(int coluna) const;

    // Readers fill the sheet through this.
    void definir(int linha, int coluna, const QString &texto, TipoCelula tipo, std::optional<QDate> data = {});

private:
    friend class LeitorXlsx;
    static qint64 chave(int linha, int coluna) { return (static_cast<qint64>(linha) << 20) | coluna; }

    QHash<qint64, QString> celulas_;
    QHash<qint64, TipoCelula> tipos_;
    QHash<qint64, QDate> datas_;
    QMap<int, double> larguras_;
    int ultimaLinha_ = 0;
    int ultimaColuna_ = 0;
};

// Reads the first worksheet of an .xlsx workbook (a zip of XML parts).
class LeitorXlsx {
public:
    // nullopt when the file cannot be read; *erro then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr);
};

// Day of a spreadsheet date serial number (its fraction, the time, is dropped);
// data1904 for workbooks that count from 1904.
std::optional<QDate> dataDoSerial(double serial, bool data1904 = false);

// "B3" -> (3, 2); (0, 0) when the reference is not a cell reference.
std::pair<int, int> referenciaCelula(QStringView ref);

} // namespace arv::planilha
