#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::teste {

// One cell of a test workbook: a text, a number, or a date stored as a date cell.
struct CelulaTeste {
    enum class Tipo { Texto, Numero, Data };
    Tipo tipo = Tipo::Texto;
    QString texto;
    double numero = 0;
    QDate data;

    static CelulaTeste txt(const QString &t) { return {Tipo::Texto, t, 0, {}}; }
    static CelulaTeste num(double n) { return {Tipo::Numero, {}, n, {}}; }
    static CelulaTeste dia(QDate d) { return {Tipo::Data, {}, 0, d}; }
};

// The rows of one worksheet, row 1 first, column A first; an absent cell stays empty.
using LinhasTeste = std::vector<std::vector<std::optional<CelulaTeste>>>;

// A small .xlsx with the rows on its first sheet (dates shown "dd/mm/yyyy").
// With folhaAntes, that sheet comes first and the rows go on the second, the one
// the workbook opens on. False when it could not be written.
bool gravarXlsxTeste(const QString &caminho, const LinhasTeste &linhas, const LinhasTeste *folhaAntes = nullptr);

// The same as a BIFF8 .xls: a compound file holding one Workbook stream, written
// here so the tests need no spreadsheet program.
bool gravarXlsTeste(const QString &caminho, const LinhasTeste &linhas);

} // namespace arv::teste
