#include "finance/postings/panels/pecas_paineis.h"

#include "core/db/aviso.h"
#include "core/ui/avisos.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

namespace arv::lancamentos::paineis {

std::optional<ui::Inconsistencia> consistirTempo(const ui::BlocoDatas &datas, QWidget *tela)
{
    return datas.consistirDatas(tela);
}

void iniciarNoLado(ui::Tela &tela, const QString &palavra)
{
    tela.guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [&tela, palavra] {
        tela.LBLOUTROFORM = palavra;
        tela.reiniciarEm(ui::modo::INICIAR);
    });
}

} // namespace arv::lancamentos::paineis
