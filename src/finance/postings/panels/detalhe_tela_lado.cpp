// The detail query's listings of one side in that side's own layout, under the
// search's filters.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/panels/detalhe_por_lado.h"
#include "finance/postings/panels/detalhe_tela_interno.h"

#include <QComboBox>

namespace arv::lancamentos {

using duplifat::Lado;

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::AJUSTAR_GRIDDUPLICATA()
{
    guardar(QStringLiteral("F-0258-00834"), QStringLiteral("AJUSTAR_GRIDDUPLICATA"), [this] {
        GRIDDADOS->montarDeNovo(duplifat::colunasDoLado(Lado::Pagar, CMBGRID->currentText() == u"DETALHADA"));
    });
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::AJUSTAR_GRIDFATURA()
{
    guardar(QStringLiteral("F-0248-00832"), QStringLiteral("AJUSTAR_GRIDFATURA"), [this] {
        GRIDDADOS->montarDeNovo(duplifat::colunasDoLado(Lado::Receber, CMBGRID->currentText() == u"DETALHADA"));
    });
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CARREGAR_GRIDDUPLICATA()
{
    guardar(QStringLiteral("F-0258-00835"), QStringLiteral("CARREGAR_GRIDDUPLICATA"),
            [this] { carregarDoLado(Lado::Pagar); });
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CARREGAR_GRIDFATURA()
{
    guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDFATURA"),
            [this] { carregarDoLado(Lado::Receber); });
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::carregarDoLado(Lado lado)
{
    if (lado == Lado::Pagar)
        AJUSTAR_GRIDDUPLICATA();
    else
        AJUSTAR_GRIDFATURA();
    duplifat::FiltroDetalhe f = filtroDaTela();
    // The payables' own filters count only on their own side.
    if (f.lado != lado) {
        f.tipoDespesa.reset();
        f.rmr.reset();
        if (lado == Lado::Pagar)
            f.tipoDespesa = tipoDespesa_;
    }
    f.lado = lado;
    const duplifat::ResultadoDetalhe r = duplifat::listarDoLado(f, CMBGRID->currentText() == u"DETALHADA");
    if (r.linhas.empty()) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("Não Ocorreu Seleção de registros !"),
                                       QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                       ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        mostrarPagina(PAGINA_RESULTADO, false);
        return;
    }
    mostrarResultado(r, lado, duplifat::limiteDoLado(lado));
}

} // namespace arv::lancamentos
