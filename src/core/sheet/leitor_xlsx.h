#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>

namespace arv::planilha {

// The cells of one worksheet as text, addressed from (1, 1) as in the sheet ("A1").
class PlanilhaLida {
public:
    QString texto(int linha, int coluna) const { return celulas_.value(chave(linha, coluna)); }
    bool tem(int linha, int coluna) const { return celulas_.contains(chave(linha, coluna)); }
    int ultimaLinha() const { return ultimaLinha_; }
    int ultimaColuna() const { return ultimaColuna_; }
    // Column width in the sheet's character units; nullopt when the sheet sets none.
    std::optional<double> largura(int coluna) const;

private:
    friend class LeitorXlsx;
    static qint64 chave(int linha, int coluna) { return (static_cast<qint64>(linha) << 20) | coluna; }

    QHash<qint64, QString> celulas_;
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

// "B3" -> (3, 2); (0, 0) when the reference is not a cell reference.
std::pair<int, int> referenciaCelula(QStringView ref);

} // namespace arv::planilha
