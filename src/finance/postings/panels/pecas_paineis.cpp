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

} // namespace arv::lancamentos::paineis
