#pragma once

// The title row of the finance searches: instalment, title number, its value and
// its issue and due dates, with the caption that empties them. Enter moves on
// along the row; a number or a date left is checked, and a wrong one is cleared.

#include "core/ui/tela.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace arv::ui {

class CaixaMascara;

// A date box of a search's filters left: an empty one does nothing, a valid date
// asks for a new search, a wrong one is emptied.
void aoSairDataDaPesquisa(Tela &tela, CaixaMascara *caixa, const Etiqueta &etiqueta, const QString &nome,
                          std::function<void()> atualizar);

struct LinhaTitulo {
    QLineEdit *parcela = nullptr;          // TXTNR_DESPREC
    QLineEdit *numero = nullptr;           // TXTNR_DUPLFAT
    QLineEdit *valor = nullptr;            // TXTvDuplFat
    CaixaMascara *emissao = nullptr;       // MSKDT_EM
    CaixaMascara *vencimento = nullptr;    // MSKDT_VENCTO
    QLabel *legenda = nullptr;             // LBLMDESPREC
    // The due box's name in the error registry ("MSKDT_VENCTO", or the older spelling).
    QString nomeVencimento;
    // Whether the number left names a title on the screen's side (it is not empty).
    std::function<bool()> numeroAceito;
    // Any change of the row takes the result shown away.
    std::function<void()> atualizar;
    // The number and the issue date accepted take the result away too (not only a change elsewhere).
    bool atualizarAoAceitar = false;
};

void ligarLinhaTitulo(Tela &tela, const LinhaTitulo &l);

} // namespace arv::ui
