// The collections desk's lists: the search, the two layouts and their loads, the
// choice of a listed title, the older-layout loader and the notice of a title.

#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/db/aviso.h"
#include "core/db/conexao.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/panels/detalhe_por_lado.h"
#include "finance/postings/panels/pecas_paineis.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using paineis::kTituloAtencao;

namespace {

void informar(const char *texto, QWidget *tela)
{
    ui::mostrarAviso(db::Aviso{QString::fromUtf8(texto), kTituloAtencao, db::Aviso::Icone::Informacao}, tela);
}

} // namespace

void FINANCEIRO_FRMDCC::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    ui::lembrarFiltrosDaPesquisa(this);
    const std::optional<dcc::Lado> l = lado();
    if (l == dcc::Lado::Receber)
        guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDFATURA"), [this] { CARREGAR_GRIDFATURA(); });
    else if (l == dcc::Lado::Pagar)
        guardar(QStringLiteral("F-0247-00835"), QStringLiteral("CARREGAR_GRIDDUPLICATA"),
                [this] { CARREGAR_GRIDDUPLICATA(); });
}

// ---- Layouts ----------------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::AJUSTAR_GRIDFATURA()
{
    guardar(QStringLiteral("F-0248-00832"), QStringLiteral("AJUSTAR_GRIDFATURA"), [this] {
        GRIDDADOS->montarDeNovo(duplifat::colunasDoLado(dcc::Lado::Receber, CMBGRID->currentText() == u"DETALHADA"));
        QTDE_ITENS = 0;
        VALOR_ACUMULADO = {};
        for (QLabel *l : {LBLABERTO, LBLTOTAL, LBLPAGO})
            l->clear();
        // An earlier list's count must not stand beside a list cut at its limit.
        LBLITENSELECIONADOS->clear();
        LBLITENSELECIONADOS->hide();
    });
}

void FINANCEIRO_FRMDCC::AJUSTAR_GRIDDUPLICATA()
{
    guardar(QStringLiteral("F-0247-00834"), QStringLiteral("AJUSTAR_GRIDDUPLICATA"), [this] {
        GRIDDADOS->montarDeNovo(duplifat::colunasDoLado(dcc::Lado::Pagar, CMBGRID->currentText() == u"DETALHADA"));
        QTDE_ITENS = 0;
        VALOR_ACUMULADO = {};
        for (QLabel *l : {LBLABERTO, LBLTOTAL, LBLPAGO})
            l->clear();
        // An earlier list's count must not stand beside a list cut at its limit.
        LBLITENSELECIONADOS->clear();
        LBLITENSELECIONADOS->hide();
    });
}

// ---- Loads ------------------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::CARREGAR_GRIDFATURA()
{
    const std::optional<dcc::FiltroFatura> f = filtroFatura();
    if (!f)
        return;
    AJUSTAR_GRIDFATURA();
    mostrarLista(dcc::listarFaturas(*f, CMBGRID->currentText() == u"DETALHADA"));
}

void FINANCEIRO_FRMDCC::CARREGAR_GRIDDUPLICATA()
{
    const std::optional<dcc::FiltroDuplicata> f = filtroDuplicata();
    if (!f)
        return;
    AJUSTAR_GRIDDUPLICATA();
    mostrarLista(dcc::listarDuplicatas(*f, CMBGRID->currentText() == u"DETALHADA"));
}

void FINANCEIRO_FRMDCC::mostrarLista(const dcc::Lista &lista)
{
    if (lista.linhas.empty()) {
        informar("Não Ocorreu Seleção de registros !", this);
        // On the bills side a search that finds nothing also takes the debt tab away.
        if (PRC == dcc::PRC_DESPESA)
            mostrarPagina(PAGINA_DIVIDA, false);
        return;
    }
    GRIDDADOS->adicionarLinhas(lista.linhas);
    // The title number readable whole: it is what the double-click takes.
    GRIDDADOS->alargarAoConteudo({0});
    QTDE_ITENS = static_cast<qint32>(lista.linhas.size());
    if (lista.haMais) {
        // The load ends at the limit: the first rows stay in the grid with no count
        // or totals, and the tabs and the search button stay as they were.
        ui::Grade::avisarLimite(dcc::LIMITE_DCC, this);
        return;
    }
    // Nothing of an open list is paid: what is open is the whole.
    LBLTOTAL->setText(lista.total.formatar());
    LBLABERTO->setText((lista.total - VALOR_ACUMULADO).formatar());
    LBLPAGO->setText(VALOR_ACUMULADO.formatar());
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(QTDE_ITENS));
    LBLITENSELECIONADOS->show();
    mostrarResultado();
}

void FINANCEIRO_FRMDCC::mostrarResultado()
{
    mostrarPagina(PAGINA_RESULTADO, true);
    TABGERAL->setCurrentWidget(PAGINA_RESULTADO);
    FRARESULTADO->show();
    BTPESQUISAR->hide();
}

// ---- A title chosen ---------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::GRIDDADOS_DblClick(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    const QString numero = GRIDDADOS->texto(linha, 0);
    if (PRC == dcc::PRC_RECEITA)
        LBLNR_FATURA->setText(numero);
    else if (PRC == dcc::PRC_DESPESA)
        LBLNR_DUPLICATA->setText(numero);
    reiniciarEm(ui::modo::SEL);
}

void FINANCEIRO_FRMDCC::BtAviso_Click()
{
    // The notice is asked by the text of the step list, not by the desk's side: a
    // step whose text is neither word asks nothing and only starts over.
    const QString escolha = CMBSEL->currentText();
    const bool receita = escolha == u"RECEITA";
    const bool despesa = escolha == u"DESPESA";
    if ((receita || despesa)
        && ui::PERGUNTAR(receita ? QStringLiteral("Confirma o Aviso de DCC Para o Cliente Selecionado ?")
                                 : QStringLiteral("Confirma a Notificação do Titulo?"),
                         QStringLiteral("ATENÇÃO"), this)) {
        const QString numero = (receita ? LBLNR_FATURA : LBLNR_DUPLICATA)->text().trimmed();
        bool ok = false;
        const qint32 sps = LBLSPS_NEW.toInt(&ok);
        // No status given: nothing to write.
        if (!numero.isEmpty() && ok)
            dcc::gravarStatusTitulo(receita ? dcc::Lado::Receber : dcc::Lado::Pagar, numero.toLongLong(), sps);
    }
    BtCancelar_Click();
}

// ---- The older settlement layout --------------------------------------------------------------

void FINANCEIRO_FRMDCC::CARREGAR_GRIDDADOS(const db::Consulta &titulos)
{
    guardar(QStringLiteral("F-0054-00037"), QStringLiteral("CARREGAR_GRIDDADOS"), [this, &titulos] {
        db::Resultado r;
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            r = c.consultar(titulos);
        }
        if (r.vazio()) {
            informar("NÃO FOI SELECIONADO NENHUM REGISTRO !", this);
            FRATOTAL->hide();
            return;
        }
        const dcc::LinhasAntigas antigas = dcc::linhasAntigas(r, LBLCARGRID, moedaPadrao, cotacaoPadrao);
        const int colunas = static_cast<int>(antigas.linhas.front().size());
        if (GRIDDADOS->colunas() < colunas)
            GRIDDADOS->definirColunas(colunas);
        GRIDDADOS->adicionarLinhas(antigas.linhas);
        QTDE_ITENS += static_cast<qint32>(antigas.linhas.size());
        VALOR_ACUMULADO += antigas.pago;
        if (LBLCARGRID == u"RECEITA")
            faturaAtual = antigas.ultimoTitulo;
        else if (LBLCARGRID == u"DESPESA")
            duplicataAtual = antigas.ultimoTitulo;
        LBLPAGO->setText(VALOR_ACUMULADO.formatar());
        FRATOTAL->show();
    });
}

} // namespace arv::lancamentos
