#pragma once

#include <QStringView>

#include <functional>

class QAbstractButton;
class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::fiscal {

class FonteFolhas;

// Runs a procedure of the view under the view's tag for it.
using GuardaFolha = std::function<void(QStringView procedimento, const std::function<void()> &corpo)>;

// The three print commands of the NF-e views. Each runs inside its button's
// handler; the sheets run under the view's tags of RELATORIO_RELPROD,
// DOCIMPR_FFD_PROPRIO / DOCIMPR_FFD_TERCEIRO and DOCIMPR_AEF_DETALHADO.

// "Rprod": the printer dialog with copies, one product list per copy, then
// "Relatorio(s) Impresso(s) Com Sucesso !!!!". A cancel prints nothing and says
// nothing; so does a choice of no copies.
void imprimirProdutos(const FonteFolhas &fonte, const db::Sessao &sessao, const GuardaFolha &guarda, QWidget *pai);
// "FFD": the same with the fiscal document sheet.
void imprimirFichaFiscal(const FonteFolhas &fonte, const db::Sessao &sessao, const GuardaFolha &guarda,
                         QWidget *pai);
// "Ficha AEF": the bookkeeping sheet on the current printer, no dialog, then
// "FICHA IMPRESSA COM SUCESSO!!!!" once the sheet has run through.
void imprimirFichaEscrituracao(const FonteFolhas &fonte, const GuardaFolha &guarda, QWidget *pai);

// A view's three buttons ("Rprod", "FFD", "Ficha AEF"), each click run under the
// view's tag of BTRPROD_Click, BTFFD_Click or BTFEF_Click.
void ligarComandosFolhas(QAbstractButton *rprod, QAbstractButton *ffd, QAbstractButton *fef, const FonteFolhas &fonte,
                         const db::Sessao &sessao, const GuardaFolha &guarda, QWidget *pai);

} // namespace arv::fiscal
