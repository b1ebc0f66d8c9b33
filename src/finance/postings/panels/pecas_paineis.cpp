/*
 * Binds checks and input handlers that several payables screens share, each screen passing in its
 * own controls, tags and callbacks. The date check and the start of a screen run inside that
 * screen's guard, under a tag and procedure name. The invoice filter turns Enter, a model choice
 * and leaving the date box into calls of one search callback, f.atualizar.
 */
#include "finance/postings/panels/pecas_paineis.h"

#include "core/db/aviso.h"
#include "core/ui/avisos.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/validacao.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace arv::lancamentos::paineis {

std::optional<ui::Inconsistencia> consistirTempo(ui::Tela &tela, const ui::BlocoDatas &datas,
                                                 const ui::Etiqueta &etiqueta)
{
    return tela.consistirGuardado(etiqueta, QStringLiteral("CONSISTE_TEMPO"),
                                  [&tela, &datas] { return datas.consistirDatas(&tela); });
}

void iniciarNoLado(ui::Tela &tela, const QString &palavra)
{
    tela.guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [&tela, palavra] {
        // Stored before the restart, since identificarLado picks the side by comparing this word.
        tela.LBLOUTROFORM = palavra;
        tela.reiniciarEm(ui::modo::INICIAR);
    });
}

void ligarFiltroNota(ui::Tela &tela, const FiltroNota &f)
{
    // The lambdas copy the filter, so the caller's struct may go; the controls and modeloEscolhido
    // it points to must outlive the handlers.
    const auto enterPesquisa = [f](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        f.atualizar();
        return true;
    };
    tela.aoTecla(f.numero, QStringLiteral("F-0248-00559"), QStringLiteral("TXTNR_NFFAT_KeyPress "), enterPesquisa);
    tela.aoSair(f.numero, QStringLiteral("F-0248-00560"), f.nomeSaidaNumero, f.saidaNumero);
    // The model is only picked from its list: every key is dropped, Backspace and Enter too.
    tela.aoTecla(f.modelo, QStringLiteral("F-0248-00562"), QStringLiteral("CMBMODELO_NFFATURA_KeyPress "),
                 [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; });
    tela.aoEscolher(f.modelo, QStringLiteral("F-0248-00561"), QStringLiteral("CMBMODELO_NFFATURA_Click"), [f] {
        if (f.modelo->currentText().isEmpty())
            return;
        // Emptied before the search so that the old number does not narrow the new model; a model
        // without a code is kept as 0.
        f.numero->clear();
        *f.modeloEscolhido = duplifat::codigoModeloNota(f.modelo->currentText()).value_or(0);
        f.atualizar();
    });
    tela.aoTecla(f.data, f.etiquetaTeclaData, f.nomeTeclaData, enterPesquisa);
    tela.aoSair(f.data, QStringLiteral("F-0248-00564"), QStringLiteral("MSKDT_NFFAT_LostFocus"), [f] {
        const QString vazia = QStringLiteral("__/__/____");
        // Emptied by hand, the date narrows the search no more: a change as well.
        if (f.data->texto() == vazia) {
            // A box that was blank all along starts no search when it is left.
            if (ui::esvaziadaPeloUsuario(f.data))
                f.atualizar();
            return;
        }
        if (ui::CONSISTIR_DATA(f.data->texto()))
            f.atualizar();
        else
            ui::recusarData(f.data, f.atualizar);
    });
}

} // namespace arv::lancamentos::paineis
