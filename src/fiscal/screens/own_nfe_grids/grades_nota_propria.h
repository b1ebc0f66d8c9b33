#pragma once

#include "core/ui/grade.h"

#include <QGroupBox>
#include <QStringView>

namespace arv::ui {
class Tela;
}

namespace arv::fiscal {

class NotaNaVista;

// The pre-note kind of a document billed by production: its view shows the
// "Industria" page with the labour and input grids.
inline constexpr QStringView PRENOTA_INDUSTRIA = u"7";

// The grids of the own NF-e views. Each reads the document its view has on
// screen and runs under its view's guard (step, process) with the tags the
// error registry counts it under. A view without a document reads nothing.

// GRIDINSUMO: the production inputs behind the document, as NF-e item lines.
class GradeInsumos final : public ui::Grade {
    Q_OBJECT

public:
    GradeInsumos(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai = nullptr);
    // Lays the grid out afresh and fills it; returns the rows written.
    int CARREGAR_GRIDPEDIDO_INSUMO();

private:
    void AJUSTAR_GRIDINSUMO();
    ui::Tela &vista_;
    const NotaNaVista &nota_;
};

// GRIDMAODEOBRA: the labour items billed on the document, as NF-e item lines of
// their production order's product.
class GradeMaoDeObra final : public ui::Grade {
    Q_OBJECT

public:
    GradeMaoDeObra(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai = nullptr);
    int CARREGAR_GRIDMAODEOBRA();

private:
    void AJUSTAR_GRIDMAODEOBRA();
    ui::Tela &vista_;
    const NotaNaVista &nota_;
};

// FRAINDUSTRIA, "MAO DE OBRA / INSUMOS": the labour grid above the inputs'.
class QuadroIndustria final : public QGroupBox {
    Q_OBJECT

public:
    QuadroIndustria(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai = nullptr);
    GradeMaoDeObra *const GRIDMAODEOBRA;
    GradeInsumos *const GRIDINSUMO;
    // The labour first, then the inputs.
    void carregar();
};

// GRIDRELNOTA_ARQSF: the fiscal-book entry of each item of the document, its
// bases and values from the debit columns for an outgoing document (type "1")
// and from the credit columns otherwise. One grid for both own NF-e views.
class GradeLivroFiscal final : public ui::Grade {
    Q_OBJECT

public:
    GradeLivroFiscal(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai = nullptr);
    int CARREGAR_GRIDFISCAL_ARQSF();

private:
    void AJUSTAR_GRIDFISCAL();
    ui::Tela &vista_;
    const NotaNaVista &nota_;
};

} // namespace arv::fiscal
