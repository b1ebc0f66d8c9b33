// The detail query's instalment: the result row clicked and the instalment it
// shows on its own page.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "core/db/leitura.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "finance/postings/panels/detalhe_tela_interno.h"

#include <QLabel>

namespace arv::lancamentos {

using namespace detalhe_tela;

// Row 0 is the heading, so rows count from 1 to linhas() - 1; a click elsewhere leaves the mode
// and the chosen key alone.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::GRIDDADOS_Click(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    // The key is kept as the grid's text and parsed in MOSTRAR_DADOS. It must be set before the
    // mode changes to SEL, which is where the instalment is shown.
    chaveClicada = GRIDDADOS->texto(linha, ui::ColunaParcela::FATURA);
    reiniciarEm(modo::SEL);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::limparInstalment()
{
    for (QLabel *l : {LBLDT_EM, LBLNR_PAR, LBLNR_DUPLICATA, LBLNR_DESPESA, LBLSACADOR, LBLvDuplicata, LBLvOrig,
                      LBLvACRE, LBLvDesc, LBLvAjuste, LBLDT_VCTO, LBLDT_DUPLI, LBLDT_PPGTO, LBLDOCUMENTO,
                      LBLOBSERVACAO, LBLSTATUS_ARVENTIS, LBLSACADO})
        l->clear();
}

// Reads the instalment by the key clicked and by ladoBusca_, the side the listed rows belong to,
// because the side options may have changed since the search. A key that is no number skips the
// lookup and ends in the same message as an instalment not found.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::MOSTRAR_DADOS()
{
    guardar(QStringLiteral("F-0054-00037"), QStringLiteral("MOSTRAR_DADOS"), [this] {
        const std::optional<qint64> chave = db::chaveNumerica(chaveClicada.trimmed());
        const std::optional<duplifat::ParcelaDetalhe> p =
            chave ? duplifat::parcelaDetalhe(ladoBusca_, *chave, sessao().CMS) : std::nullopt;
        // Cleared before the result is tested, so a failed lookup cannot leave the previous
        // instalment's values on show.
        limparInstalment();
        if (!p) {
            // The instalment or its posting went away since the search.
            ui::MSG(QStringLiteral("REGISTRO NÃO LOCALIZADO !"), QString(), this);
            return;
        }
        LBLDT_EM->setText(p->DT_EM);
        LBLNR_PAR->setText(p->NR_PAR);
        LBLNR_DUPLICATA->setText(p->NR_TITULO);
        LBLNR_DESPESA->setText(p->NR_LANCAMENTO);
        LBLSACADOR->setText(p->SACADOR);
        LBLvDuplicata->setText(p->valor);
        LBLvOrig->setText(p->vORIG);
        LBLvACRE->setText(p->vACRE);
        LBLvDesc->setText(p->vDESC);
        LBLDT_VCTO->setText(p->DT_VCTO);
        // Receivables leave this label blank, as limparInstalment() has just emptied it.
        if (ladoBusca_ == duplifat::Lado::Pagar)
            LBLDT_DUPLI->setText(p->DT_DUPLI);
        LBLDT_PPGTO->setText(p->DT_PPGTO);
        LBLDOCUMENTO->setText(p->DOCUMENTO);
        LBLOBSERVACAO->setText(p->OBSERVACAO);
        LBLSTATUS_ARVENTIS->setText(p->STATUS);
        // The net of both amounts: an addition of 15 and a discount of 5 show 10, and a larger
        // discount turns it negative.
        LBLvAjuste->setText((p->acrescimo - p->desconto).formatar());
        LBLSACADO->setText(sessao().empresa);
    });
}

} // namespace arv::lancamentos
