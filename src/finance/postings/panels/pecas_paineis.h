#pragma once

#include "core/records/documentacao.h"
#include "core/ui/kit.h"
#include "core/ui/tela.h"

#include <QString>

#include <cstddef>
#include <functional>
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
// with the control to go to, or nothing. The check runs under the screen's own tag
// for it ("CONSISTE_TEMPO"): a failure in it refuses the search too.
std::optional<ui::Inconsistencia> consistirTempo(ui::Tela &tela, const ui::BlocoDatas &datas,
                                                 const ui::Etiqueta &etiqueta);

// The screens opened for one of their sides by the opener's word (the collection
// desk, the detail query). Form_Load: the word kept in LBLOUTROFORM, the screen
// started.
void iniciarNoLado(ui::Tela &tela, const QString &palavra);
// Their identification: the side whose word LBLOUTROFORM holds, exactly, gives the
// screen its process and title; then the process's procedure name is read. The
// side found, or null.
template <typename Lado, std::size_t N>
const Lado *identificarLado(ui::Tela &tela, const Lado (&lados)[N])
{
    const Lado *achado = nullptr;
    for (const Lado &l : lados) {
        if (tela.LBLOUTROFORM != l.palavra)
            continue;
        achado = &l;
        tela.PRC = l.prc;
        tela.setWindowTitle(l.legenda.toString());
    }
    tela.LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(tela.PRC.value_or(0));
    return achado;
}

// The invoice-note filter of the title searches (FRANOTAFISCAL_FATURA), alike on
// the collection desk and the detail query: Enter in the number or the date box
// searches, a model chosen empties the number and keeps the model's code, a wrong
// date left in its box is emptied, one emptied by hand asks for a new search.
// Leaving the number box runs the screen's own check. The tags are the screens'
// own where they differ.
struct FiltroNota {
    QLineEdit *numero = nullptr;         // TXTNR_NFFAT
    QComboBox *modelo = nullptr;         // CMBMODELO_NFFATURA
    ui::CaixaMascara *data = nullptr;    // MSKDT_NFFAT
    std::optional<qint32> *modeloEscolhido = nullptr; // LBLmDFat
    QString nomeSaidaNumero;             // the leave handler's name as the screen spells it
    std::function<void()> saidaNumero;   // the number's check on leaving
    QString etiquetaTeclaData;           // Enter in the date box
    QString nomeTeclaData;
    std::function<void()> atualizar;     // the search
};
void ligarFiltroNota(ui::Tela &tela, const FiltroNota &f);

} // namespace arv::lancamentos::paineis
