#pragma once

#include "core/db/resultado.h"

#include <QString>

#include <array>

namespace arv::servicos::manual {

// How far the suite's forms are revised, module by module (1 to 18).
inline constexpr int kModulos = 18;

struct ContagemRevisao {
    std::array<qint64, kModulos + 1> formularios{}; // [k]: forms of module k; [0] unused
    std::array<qint64, kModulos + 1> revisados{};   // [k]: of them marked "OK"

    // A form of the catalogue as read: its module text and its revision mark.
    // A module that is not exactly "1" to "18" counts nowhere; only "OK" revises.
    void contar(const db::Campo &cms, const db::Campo &rev19);

    qint64 total() const;
    qint64 totalRevisados() const;
};

// The figures as the tab shows them, every percentage in "###,##0.00".
struct FigurasModulo {
    QString formularios;  // LBLFORN_k
    QString parte;        // LBLpFORN_k: share of all forms
    QString revisados;    // LBLREV18_k
    QString parteRevisada; // LBLpREV18_k: revised share of all forms
    QString modulo;       // LBLpMODULOk: revised share of the module's own
};

struct FigurasRevisao {
    std::array<FigurasModulo, kModulos + 1> modulos; // [k]; [0] unused
    QString totalFormularios; // LBLTOTALFORMULARIO
    QString totalRevisados;   // LBLTOTALREV18
    QString parteRevisadaTotal; // LBLpTOTALREV18
};

// A zero total or module count is taken as 1 as a divisor. Modules 1 to 17 show
// the quotient to the cent (half away from zero); module 18 rounds each of its
// three shares to a whole number, half to even, before it is shown.
FigurasRevisao calcularFiguras(const ContagemRevisao &c);

// The forms of the documentation database's catalogue, counted in one pass.
ContagemRevisao contarFormularios();

} // namespace arv::servicos::manual
