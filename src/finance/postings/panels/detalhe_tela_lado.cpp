// The detail query's listings of one side in that side's own layout, under the
// search's filters.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/panels/detalhe_por_lado.h"
#include "finance/postings/panels/detalhe_tela_interno.h"
#include "parties/filtro_parte.h"

#include <QComboBox>
#include <QLabel>

namespace arv::lancamentos {

using duplifat::Lado;

// Lays the grid out with the payable columns before CARREGAR_GRIDDUPLICATA fills it. CMBGRID
// accepts typed text, so a word other than DETALHADA gives the normal columns.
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

// Lays out the columns, reads the screen once, passes on the conditions this listing uses and
// hands the rows to mostrarResultado, which only adds rows and therefore needs the layout done
// first.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::carregarDoLado(Lado lado)
{
    if (lado == Lado::Pagar)
        AJUSTAR_GRIDDUPLICATA();
    else
        AJUSTAR_GRIDFATURA();
    // Each listing reads its own filters of the screen and no other.
    const duplifat::FiltroDetalhe tela = filtroDaTela();
    // Starts from an empty filter and copies field by field, so what is left out, such as
    // modeloNota, tipoOrdem or nrFiscal, does not narrow this listing. A new screen filter has no
    // effect here until it is copied too.
    duplifat::FiltroDetalhe f;
    // The side comes from the caller, not from tela.lado, which follows LBLTIPO.
    f.lado = lado;
    f.situacao = tela.situacao;
    f.janela = tela.janela;
    f.hoje = tela.hoje;
    f.data = tela.data;
    f.nrParcela = tela.nrParcela;
    f.valor = tela.valor;
    f.valorSemTitulo = tela.valorSemTitulo;
    f.emissao = tela.emissao;
    f.vencimento = tela.vencimento;
    f.buscaOrdem = tela.buscaOrdem;
    f.ordemCompra = tela.ordemCompra;
    f.ordem = tela.ordem;
    f.cms = tela.cms;
    // The note, company and posting number narrow payables alone; a receivables listing leaves
    // them unset even when their boxes are filled.
    if (lado == Lado::Pagar) {
        f.parte = tela.parte;
        f.nrNota = tela.nrNota;
        f.dataNota = tela.dataNota;
        f.empresa = tela.empresa;
        f.nrLancamento = tela.nrLancamento;
    } else {
        // Invoices are narrowed by a party only once one is chosen.
        f.parte = parteDoFiltro(*PAINEL, false);
    }
    // The same test on CMBGRID chose the columns above; the two must agree or the rows would not
    // fit their headings.
    const duplifat::ResultadoDetalhe r = duplifat::listarDoLado(f, CMBGRID->currentText() == u"DETALHADA");
    if (r.linhas.empty()) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("Não Ocorreu Seleção de registros !"),
                                       QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                       ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        // The grid was already laid out again, so its page is hidden rather than left open without
        // rows.
        mostrarPagina(PAGINA_RESULTADO, false);
        LBLAJUDA->setText(QStringLiteral("Verifique o Filtro Selecionado !!!"));
        return;
    }
    // A list cut at its cap returns false, and LBLAJUDA then keeps its earlier text.
    if (mostrarResultado(r, lado, duplifat::limiteDoLado(lado)))
        LBLAJUDA->setText(QStringLiteral("De Um Duplo Click No Item da Grid Que Deseja Detalhar!!"));
}

} // namespace arv::lancamentos
