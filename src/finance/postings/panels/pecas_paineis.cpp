#include "finance/postings/panels/pecas_paineis.h"

#include "core/db/aviso.h"
#include "core/ui/avisos.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace arv::lancamentos::paineis {

QPushButton *novoBotao(const char *legenda, const char *nome, QWidget *pai)
{
    auto *b = ui::nomeado(new QPushButton(QString::fromUtf8(legenda), pai), nome);
    b->setAutoDefault(false);
    return b;
}

QLabel *rotulo(const char *texto, const char *nome, QWidget *pai)
{
    return ui::nomeado(new QLabel(QString::fromUtf8(texto), pai), nome);
}

std::optional<ui::Inconsistencia> consistirTempo(const ui::BlocoDatas &datas, QWidget *tela)
{
    return datas.consistirDatas(tela);
}

} // namespace arv::lancamentos::paineis
