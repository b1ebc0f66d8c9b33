#pragma once

// Rules the finance searches' filters share: the title row (instalment, title
// number, its value and its issue and due dates, with the caption that empties
// them), a date box left, and the paid and pending status boxes.

#include "core/ui/tela.h"

#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace arv::ui {

class CaixaMascara;

// A filter box found empty on leaving: whether the user emptied it since the last
// time it counted as a change. True once; the box then counts as untouched, so
// passing through it again changes nothing.
bool esvaziadaPeloUsuario(QLineEdit *caixa);

// A search run: notes, on every filter box of the screen, whether the search read a
// value from it.
void lembrarFiltrosDaPesquisa(QWidget *tela);

// A number typed into a filter box and refused on leaving: the box is emptied and
// takes the focus back. Where the last search read a value from the box, the result
// on show was narrowed by what the box no longer shows, so the search is asked for
// again, as for a box emptied by hand.
void recusarNumero(QLineEdit *caixa, const std::function<void()> &atualizar);

// Whether the last search noted a value in the box, for a screen that refuses a
// number in its own way.
bool lidaNaUltimaPesquisa(const QLineEdit *caixa);

// Whether the box still holds the value the last search read from it: accepted on
// leaving, it asks for no new search, as the result on show answers it.
bool comoNaUltimaPesquisa(const QLineEdit *caixa);

// The same for a date refused on leaving.
void recusarData(CaixaMascara *caixa, const std::function<void()> &atualizar);

// A date box of a search's filters left: an empty one does nothing unless it was
// emptied by hand, which asks for a new search as a valid date does; a wrong one is
// emptied, and asks for it too. A box with a rule of its own (a date not in the
// future) hands its check; it shows its own message as the date check does.
void aoSairDataDaPesquisa(Tela &tela, CaixaMascara *caixa, const Etiqueta &etiqueta, const QString &nome,
                          std::function<void()> atualizar,
                          std::function<bool(const QString &)> aceita = {});

// The paid and the pending status boxes: one of them stays checked; the one just
// cleared comes back, with the message.
void manterSituacaoMarcada(QCheckBox *clicado, QCheckBox *pago, QCheckBox *pendente, QWidget *pai);

// The title row: Enter moves on along the row; a number or a date left is
// checked, and a wrong one is cleared.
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
