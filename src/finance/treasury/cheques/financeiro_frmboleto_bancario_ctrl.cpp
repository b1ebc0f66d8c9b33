/*
 * Sets up the bank-slip control screen on the TelaControle frame and supplies the parts that
 * differ from one mode to another. The constructor hands its grid, number box and search page to
 * the base, and the overrides then act on LBLPROCESSO, the current mode, to fill combos, choose
 * what is visible and set the grid headings. Rows come from lerLista, which turns the sheets
 * returned by listarFolhas into cells by position, so the headings must be in place before a list
 * is read. The opener at the end builds the screen, starts it and only then shows it modally.
 */
#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"

#include "core/records/documentacao.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "finance/treasury/cheques/cheques_dados.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

using ui::modo::INCLUIR;
using ui::modo::INFORMAR;
using ui::modo::INICIAR;

// These values are tab indexes, so they must follow the order in which the constructor adds the
// pages. If the two were swapped, mostrarPagina and setTabText would act on the wrong page.
enum Aba { Pesquisar = 0, Informacao = 1 };

namespace p {
// Each number travels with its procedure name to guardar or montarLista, so a failure is recorded
// under the procedure that was running.
constexpr int BTCONSULTAR_Click = 4;
constexpr int AJUSTAR_GRIDBOLETO = 18;
constexpr int CARREGAR_GRIDBOLETO = 19;
constexpr int TXTNRBOLETO_KeyPress = 50;
constexpr int TXTNRBOLETO_LostFocus = 51;
} // namespace p

std::vector<TelaControle::Tipo> tiposBoleto()
{
    return {{QStringLiteral("CONTROLE BOLETO"), 34904, QStringLiteral("Controle de Boleto"),
             QStringLiteral("CONTROLE DE BOLETO"), QString()},
            {QStringLiteral("CONTROLE BOLETO-RECEBIDO"), 35112, QStringLiteral("Controle de Boleto-Recebido"),
             QStringLiteral("CONTROLE DE BOLETO-RECEBIDO"), QStringLiteral("Ctrl Boleto Recebido")},
            {QStringLiteral("CONTROLE BOLETO-EMITIDO"), 35006, QStringLiteral("Controle de Boleto-Emitido"), QString(),
             QStringLiteral("Ctrl Boleto Emitido")}};
}

} // namespace

FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::FINANCEIRO_FRMBOLETO_BANCARIO_CTRL(const db::Sessao &sessao,
                                                                       const QString &titulo, QWidget *pai)
    : TelaControle(514, sessao, QStringLiteral("CTRL BOLETO BANCARIO"), tiposBoleto(),
                   Etiquetas{10, 12, 20, 21, 22, 39, 40, 41, 47, 48, 49}, pai),
      BTCONSULTAR(kit::botao(this, "BTCONSULTAR", QStringLiteral("Consultar"))),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("Pesquisa Financeiro Dados Principais"))),
      FRANUMERO(kit::quadro(this, "FRANUMERO", QStringLiteral("NUMERO DO BOLETO"))),
      TXTNRBOLETO(kit::caixa(this, "TXTNRBOLETO")),
      GRIDBOLETO(nomeado(new ui::Grade(this), "GRIDBOLETO"))
{
    // BTCONSULTAR belongs to this screen; the other buttons of the row are inherited from the
    // base.
    montarLinhaBotoes({BTCHQ_RECEBIDO, BTCHQ_EMITIDO, BTCONSULTAR, BTCANCELAR, BtSalvar, BTPESQUISAR, BtImp});

    PAINEL->FRARAZAO->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    (new QHBoxLayout(FRANUMERO))->addWidget(TXTNRBOLETO);
    auto *pesquisa = new QHBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(FRADATAS);
    pesquisa->addWidget(FRANUMERO, 0, Qt::AlignTop);
    // PAINEL and FRAPESQUISA sit on a plain widget of their own, so the frame can be hidden while
    // its tab stays. The empty row 2 takes the spare height and keeps both at the top.
    auto *aba = new QWidget(TABGERAL);
    auto *g = new QGridLayout(aba);
    g->addWidget(PAINEL, 0, 0);
    g->addWidget(FRAPESQUISA, 1, 0);
    g->setRowStretch(2, 1);
    TABGERAL->addTab(aba, QStringLiteral("Pesquisar"));
    adicionarPagina(FRADADOS, QStringLiteral("Informação"));

    montarLista(GRIDBOLETO, TXTNRBOLETO,
                {{p::CARREGAR_GRIDBOLETO, QStringLiteral("CARREGAR_GRIDBOLETO")},
                 {p::AJUSTAR_GRIDBOLETO, QStringLiteral("AJUSTAR_GRIDBOLETO")},
                 {p::TXTNRBOLETO_KeyPress, QStringLiteral("TXTNRBOLETO_KeyPress")},
                 {p::TXTNRBOLETO_LostFocus, QStringLiteral("TXTNRBOLETO_LostFocus")}});
    connect(BTCONSULTAR, &QPushButton::clicked, this, [this] {
        guardar(p::BTCONSULTAR_Click, QStringLiteral("BTCONSULTAR_Click"), [this] { BTCONSULTAR_Click(); });
    });

    // The title is only stored here. Nothing is laid out for it until the opener calls iniciar().
    LBLOUTROFORM = titulo;
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::CARREGAR_COMBO()
{
    // Outside the search mode the combos are left as they are.
    if (LBLPROCESSO == INFORMAR)
        carregarCombosPesquisa(QStringLiteral("NR BOLETO"));
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::BTCONSULTAR_Click()
{
    // setCurrentText does not emit activated, the signal of a user's own pick, so the steps of
    // such a pick are run by hand below.
    CMBSEL->setCurrentText(QStringLiteral("CONSULTA"));
    // The action list's own procedure chooses the mode, and fails under its own tag.
    guardar(ui::proc::CMBSEL_Click, QStringLiteral("CMBSEL_Click"), [this] {
        // A missing PRC is passed as 0. PSE has to be set before the restart, because the mode is
        // derived from it.
        PSE = db::OBTER_PSE(QStringLiteral("CONSULTA"), PRC.value_or(0));
        reiniciarEm(modoDoPasso(*PSE));
    });
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::MOSTRAR_OBJETOS()
{
    // Everything is hidden first and each mode then shows its own part, so nothing of the previous
    // mode stays on screen.
    esconderObjetos();
    FRAPESQUISA->hide();
    GRIDBOLETO->hide();
    FRATOTAL->hide();
    if (LBLPROCESSO == INICIAR) {
        BTCONSULTAR->show();
        mostrarInicio(Informacao);
    } else if (LBLPROCESSO == INFORMAR || LBLPROCESSO == INCLUIR) {
        if (LBLPROCESSO == INCLUIR) {
            mostrarPagina(Pesquisar, QStringLiteral("INFORME OS DADOS DE LANÇAMENTO E TECLE SALVAR "));
            TABGERAL->setTabText(Pesquisar, QStringLiteral("LANÇAMENTO BOLETO"));
        } else {
            mostrarPagina(Pesquisar, QStringLiteral("INFORME OS DADOS PARA LOCALIZAR O BOLETO E TECLE PESQUISAR"));
        }
        // The party is not offered: the slip list reads no party, so a party chosen
        // would narrow nothing. The search is offered at once.
        BTPESQUISAR->show();
        // For other steps, 4090 for example, the search button is offered while the frame with the
        // dates and the slip number stays hidden.
        if (passoEntre({4091, 4092, 4095, 4096}))
            FRAPESQUISA->show();
    }
}

void FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::AJUSTAR_GRIDBOLETO()
{
    using A = ui::Grade::Alinhamento;
    BtImp->hide();
    const bool informar = LBLPROCESSO == INFORMAR;
    // Eight headings are fixed. The search mode adds two and ends with ten, so index 9, the last
    // cell lerLista writes, exists. The start mode has nine and is padded to 11; in another mode a
    // grid that already has 14 columns keeps 14.
    std::vector<ui::Grade::Cabecalho> colunas{
        {u"NR BOLETO", 1200, A::EsquerdaCentro}, {u"CTA CORRENTE", 1400, A::EsquerdaCentro},
        {u"RAZÃO SOCIAL", 4000, A::EsquerdaCentro}, {u"VALOR", 1200, A::Geral},
        {u"DT.VENCTO", 1200, A::CentroCentro}, {u"DT.PAGO", 1200, A::Geral},
        {u"BANCO", 2000, A::Geral}, {u"DT.EMISSÃO", 1200, A::CentroCentro}};
    // The search mode heads column 8 with the kind of title: "DUPLICATA" only for
    // slips of our own issue, a choice nothing on this screen offers or sets, so it
    // reads "RECEITA". The others leave the columns after "TRANSFCC" without a
    // heading: eleven at the start, and in any other mode as many as the grid has,
    // ten at least for the status.
    if (informar)
        colunas.push_back({u"RECEITA", 1200, A::CentroCentro});
    colunas.push_back({u"TRANSFCC", 1500, A::Geral});
    if (!informar) {
        const int total = LBLPROCESSO == INICIAR ? 11 : std::max(GRIDBOLETO->colunas(), 10);
        while (static_cast<int>(colunas.size()) < total)
            colunas.push_back({u"", -1, A::Geral});
    }
    GRIDBOLETO->definirCabecalhos(colunas);
}

TelaControle::Listagem FINANCEIRO_FRMBOLETO_BANCARIO_CTRL::lerLista(std::optional<qint64> numero)
{
    Listagem l; // slips carry no value here: the total stays at zero
    const std::vector<FolhaListada> folhas = listarFolhas(std::nullopt, numero, ui::Grade::LIMITE_PADRAO, &l.haMais);
    l.linhas.reserve(folhas.size());
    // The row width is taken from the grid, so the headings must already be set: with fewer than
    // ten columns the write to celulas[9] would be out of range.
    const int colunas = GRIDBOLETO->colunas();
    for (const FolhaListada &f : folhas) {
        QStringList celulas(colunas);
        celulas[0] = f.NR_CHQ.value_or(QString());
        celulas[1] = f.NOME_CONTA.value_or(QString());
        // A null or empty status is shown as "0". Cells not assigned here stay blank.
        celulas[9] = f.STATUS && !f.STATUS->isEmpty() ? *f.STATUS : QStringLiteral("0");
        l.linhas.push_back(celulas);
    }
    return l;
}

void abrirFinanceiroFrmBoletoBancarioCtrl(const db::Sessao &sessao, QWidget *pai)
{
    // With WA_DeleteOnClose the window deletes itself when closed, so the pointer must not be kept
    // after that. iniciar() runs first, so the window opens with its mode already prepared.
    auto *tela = new FINANCEIRO_FRMBOLETO_BANCARIO_CTRL(sessao, QStringLiteral("CONTROLE BOLETO"), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
