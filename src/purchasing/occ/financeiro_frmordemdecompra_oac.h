#pragma once

#include "core/ui/tela.h"
#include "purchasing/occ/pecas_estoque.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

// The OAC screen (form 814): its steps, the hint and the parts grid laid out
// for stock parts. Choosing a step only records it. The parts listing is
// CARREGAR_GRIDLISTA; no control of the screen runs it.
class FINANCEIRO_FRMORDEMDECOMPRA_OAC final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMORDEMDECOMPRA_OAC(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    // Lists the live parts of the filter in GRIDDADOS by name, or tells that
    // there is none.
    void CARREGAR_GRIDLISTA(const occ::FiltroPecas &filtro);

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    ui::Grade *const GRIDDADOS;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTSAIR;
    QPushButton *const BTAJUDA;

    // The screen's title, by which help knows it.
    const QString LBLFORMULARIO = QStringLiteral("ORDEM COMPRA OAC");

protected:
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;

private:
    void AJUSTAR_GRIDDADOS();
};

// Opens the screen modally, as the order screen's "OAC" button does.
void abrirFinanceiroFrmOrdemDeCompraOac(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
