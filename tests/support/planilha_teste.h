#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::teste {

// One cell of a test workbook: a text, a number, a date stored as a date cell, or
// a formula whose result the file does not keep (in an .xlsx, the formula without
// a value, as writers leave one for the spreadsheet program to compute; in an
// .xls, where every formula keeps one, a text formula kept with the number 0, as
// LibreOffice writes one).
struct CelulaTeste {
    enum class Tipo { Texto, Numero, Data, SemResultado };
    Tipo tipo = Tipo::Texto;
    QString texto; // of a text, or the formula's
    double numero = 0;
    QDate data;

    static CelulaTeste txt(const QString &t) { return {Tipo::Texto, t, 0, {}}; }
    static CelulaTeste num(double n) { return {Tipo::Numero, {}, n, {}}; }
    static CelulaTeste dia(QDate d) { return {Tipo::Data, {}, 0, d}; }
    static CelulaTeste semResultado(const QString &formula) { return {Tipo::SemResultado, formula, 0, {}}; }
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
