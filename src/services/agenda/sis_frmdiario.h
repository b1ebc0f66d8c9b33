/*
 * Declares the diary screen, a ui::Tela whose overrides fill the selection text and set which
 * widgets each mode shows.
 */
#pragma once

#include "core/ui/tela.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace arv::ui {
// Only a pointer is held, so a declaration is enough and the grid's header is needed just in the
// source file.
class Grade;
}

namespace arv::servicos {

// The appointment diary the contact book opens: it identifies itself, offers the
// actions its process records, and stores nothing.
class SIS_FRMDIARIO final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMDIARIO(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMDIARIO() override;

    const QString LBLFORMULARIO = QStringLiteral("DIARIO");

    // The widgets are filled in by the constructor body and belong to their Qt parents, so this
    // class must not delete them.
    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLSELECAOTXT = nullptr;
    QComboBox *CMBOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    ui::Grade *GRIDDADOS = nullptr;

    QPushButton *BTANOTAR = nullptr;
    QPushButton *BTALTERAR = nullptr;
    QPushButton *BTENVIAR = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTARQUIVAR = nullptr;
    QPushButton *BTEXCLUIR = nullptr;
    QPushButton *BTLER = nullptr;
    QPushButton *BtImp = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BtSair = nullptr;

protected:
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
};

} // namespace arv::servicos
