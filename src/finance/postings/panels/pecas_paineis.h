#pragma once

#include "core/ui/kit.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace arv::partes {
class PainelParte;
}

namespace arv::ui {
class BlocoDatas;
class CaixaMascara;
class Grade;
struct Inconsistencia;
} // namespace arv::ui

// What the payables panels and the detail query build their screens of alike:
// the controls both hold (declared above), the title of their warnings, and the
// check of the date block before a search.
namespace arv::lancamentos::paineis {

inline const QString kTituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// The value labels of the detail query and of the collection desk: wider than the kit's own.
inline constexpr ui::kit::Rotulo kValorLargo{ui::kit::Moldura::Painel, 120, {}, true};

// Before a search over every due date ("TUDO"): a date column chosen, and the box
// (or both boxes of a period) of the chosen kind filled and valid. A box missing is
// told under kTituloAtencao; a wrong date was told by its check. The first failure,
// with the control to go to, or nothing.
std::optional<ui::Inconsistencia> consistirTempo(const ui::BlocoDatas &datas, QWidget *tela);

} // namespace arv::lancamentos::paineis
