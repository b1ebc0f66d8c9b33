#pragma once

#include "fiscal/screens/annexes/anexo_nfe.h"
#include "fiscal/screens/annexes/quadros_cst.h"

#include <QString>

#include <initializer_list>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace arv::db {
class Linha;
}

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// One item of a fiscal document, read only: its product fields, its taxes in the
// frames of its tax-situation codes, its additional data, the frames of its kind
// of specific product and, for an item of an imported XML, its import
// declarations and the XML's medicine lots. Opened by the item-detail button of
// the fiscal views (abrirDetalheProdutos); each opening starts empty. Form 704.
class FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS final : public AnexoNfe {
    Q_OBJECT

public:
    explicit FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Form_Load: takes the opener's title and, from a view it knows, the item and
    // document keys; loads the item and offers the tabs and frames that apply.
    void iniciar(const AberturaAnexo &abertura);

    // The screen's own title.
    const QString LBLFORMULARIO = QStringLiteral("DETALHE-NFe-PRODUTOS");

    // Set by the load; the tabs and frames are offered from them.
    QString mOP_ICMS, mFCP, mOP_IPI, mOP_PIS, mOP_COFINS;
    QString mRASTRO, mENFAMCV, mIMPORTACAO, mISSQN;

    QLabel *const LBLIDpRNF;
    QPushButton *const BTCONFIRMAR;
    QTabWidget *const TABPRODUTO;
    QTabWidget *const TABTRIBUTOS;
    QTabWidget *const TABDETPROD;
    ui::Grade *const GRIDMVE;
    ui::Grade *const GRIDIMPORTA;
    ui::Grade *const GRIDMEDICAMENTO;
    ui::Grade *const GRIDARMAMENTO;

    // The import declarations of the item in its XML, and the XML's medicine lots.
    void CARREGAR_GRIDIMPORTACAO();
    void CARREGAR_GRIDMEDICAMENTO();

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void depois() override;
    bool valorLongo(QStringView nome) const override;

private:

    // Construction (anexo_produtos_paginas.cpp).
    QWidget *paginaDados();
    QWidget *paginaTributos();
    QWidget *paginaDetalhes();
    QWidget *abaIcms();
    QWidget *abaIpi();
    QWidget *abaPis();
    QWidget *abaCofins();
    QWidget *abaImposto(const char *quadro, std::initializer_list<Campo> campos);
    QWidget *abaDetalhe(QGroupBox *fra);
    // The entry boxes of a frame that this screen never fills.
    void caixasVazias(QGroupBox *fra, std::initializer_list<const char *> nomes);
    // Labels and pairs no code ever shows.
    void ocultarSempre();

    // The load (anexo_produtos_carga.cpp).
    void carregarProduto(const db::Linha &l);
    void carregarIcms(const db::Linha &l);
    void carregarIpiPisCofins(const db::Linha &l);
    void carregarImportacaoEspecifico(const db::Linha &l);

    void IDENTIFICAR_OUTROFORMULARIO() override;
    void AJUSTAR_GRIDIMPORTACAO();
    void AJUSTAR_GRIDMEDICAMENTO();
    void MOSTRAR_OBJETOS_ICMS();
    void MOSTRAR_OBJETOS_IPI();
    void MOSTRAR_OBJETOS_PIS();
    void MOSTRAR_OBJETOS_COFINS();
    // Hides what the tax's table may show, then shows what its code calls for.
    void aplicarCst(cst::Tributo tributo, const QString &codigo, const cst::Contexto &contexto);
    void recolher();

    // The keys taken from a known opener.
    std::optional<qint32> IDpRNF_, VNRXML_;
    // The loaded item's product code and item number, for its import declarations.
    bool itemCarregado_ = false;
    std::optional<QString> codigoProduto_;
    std::optional<qint32> itemNota_;
};

} // namespace arv::fiscal
