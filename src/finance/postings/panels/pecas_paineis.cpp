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
    auto falha = [tela](const char *texto, QWidget *foco) {
        ui::mostrarAviso(db::Aviso{QString::fromUtf8(texto), kTituloAtencao, db::Aviso::Icone::Informacao}, tela);
        return std::optional(ui::Inconsistencia::jaMostrada(foco));
    };
    // A shared check has told the user already; the focus stays where it is.
    const std::optional recusa = ui::Inconsistencia::jaMostrada(nullptr);
    if (datas.CMBFILTRO->currentText().isEmpty())
        return falha("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", datas.CMBFILTRO);
    const QString tipo = datas.CMBDATA->currentText();
    const QString data = datas.MSKDATA->texto();
    const bool vazia = data == ui::BlocoDatas::mascaraVazia(tipo);
    if (tipo == u"ANO") {
        if (vazia)
            return falha("FAVOR INFORMAR O ANO DA PESQUISA", datas.MSKDATA);
        if (!ui::CONSISTIR_ANO(data))
            return recusa;
    } else if (tipo == u"DIA/MES/ANO") {
        if (vazia)
            return falha("FAVOR INFORMAR A DATA A SER PESQUISADO", datas.MSKDATA);
        if (!ui::CONSISTIR_DATA(data))
            return recusa;
    } else if (tipo == u"DIA/MES") {
        if (vazia)
            return falha("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", datas.MSKDATA);
        if (!ui::CONSISTIR_DIA_MES(data))
            return recusa;
    } else if (tipo == u"MES/ANO") {
        if (vazia)
            return falha("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", datas.MSKDATA);
        if (!ui::CONSISTIR_MES_ANO(data))
            return recusa;
    } else if (tipo == u"DIA/ANO") {
        if (!ui::CONSISTIR_DIA_ANO(data))
            return recusa;
    } else if (tipo == u"PERIODO") {
        const QString inicio = datas.MSKDATAINICIO->texto();
        const QString fim = datas.MSKDATAFIM->texto();
        if (inicio == ui::mascara::DATA)
            return falha("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", datas.MSKDATAINICIO);
        if (fim == ui::mascara::DATA)
            return falha("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", datas.MSKDATAFIM);
        if (!ui::CONSISTIR_DATA(inicio) || !ui::CONSISTIR_DATA(fim) || !ui::CONSISTIR_PERIODO(inicio, fim))
            return recusa;
    }
    return std::nullopt;
}

} // namespace arv::lancamentos::paineis
