/*
 * Shows a list of banks to search and look at; nothing here writes data. The mode in LBLPROCESSO
 * decides what is visible: the start mode shows the help label and the notice, the inform mode the
 * search frame and the grid. Enter in the search box loads the grid again, and a click on a row
 * copies its cells into the data frame, which then takes the grid's place.
 */
#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/currencies/moedas_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int CARREGA_GRIDCADASTRO = 13;
constexpr int AJUSTA_GRIDCADASTRO = 14;
constexpr int GRIDCADASTRO_Click = 15;
constexpr int TXTPESQUISA_KeyPress = 17;
} // namespace proc

} // namespace

using ui::nomeado;
namespace kit = ui::kit;

// TXTPESQUISA is the box that FRAGRID already owns, not a new widget, so FRAGRID has to be
// initialised before it.
FINANCEIRO_FRMCADASTRO_BANCO::FINANCEIRO_FRMCADASTRO_BANCO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 501, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      // "LIMPAR PESQUISA" is only a caption on this screen.
      FRAGRID(new ui::QuadroBusca(QStringLiteral("RAZÃO SOCIAL"), ui::QuadroBusca::LegendaLimpar, this)),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      GRIDCADASTRO(nomeado(new ui::Grade(this), "GRIDCADASTRO")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLNR_BCO(kit::rotulo(this, "LBLNR_BCO")),
      LBLFANTASIA_BANCO(kit::rotulo(this, "LBLFANTASIA_BANCO")),
      FRAINFO(kit::quadro(this, "FRAINFO", QStringLiteral("CADASTRO DO BANCO CENTRAL")))
{
    // Three stock procedures get this screen's own tag and name. The names are passed exactly as
    // written, capitals and trailing spaces included.
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0501-00100"), QStringLiteral("btajuda_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0501-00101"), QStringLiteral("BTCancelAR_Click "));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0501-00102"), QStringLiteral("BtSair_Click "));
    setWindowTitle(QStringLiteral("Tabela de Bancos"));
    TXTPESQUISA->setMaxLength(100); // FANTASIA_BANCO
    resize(800, 600);
    linhaAcao()->insertWidget(1, LBLAJUDA);
    emoldurarAcao(QStringLiteral("SELECIONE"));

    auto *dados = new QGridLayout(FRADADOS);
    dados->addWidget(kit::legenda(this, QStringLiteral("Código do Banco:")), 0, 0);
    dados->addWidget(LBLNR_BCO, 1, 0);
    dados->addWidget(kit::legenda(this, QStringLiteral("NOME COMPLETO DO BANCO")), 0, 1);
    dados->addWidget(LBLFANTASIA_BANCO, 1, 1);
    dados->setColumnStretch(1, 1);

    auto *info = new QVBoxLayout(FRAINFO);
    auto *aviso = kit::legenda(
        this, QStringLiteral(
                  "O CADASTRO DO BANCO CENTRAL - E FORNECIDO PELO SISTEMA ARVENTIS - SUA ATUALIZAÇÃO -MANUTENÇÃO E "
                  "FEITA JUNTO A ATUALIZAÇÃO DO SISTEMA- CAJO HAJA ALGUMA DIVERGENCIA NO CADASTRO COMUNIQUE AO SEU "
                  "SUPERVISOR DO SISTEMA - OS DADOS SÃO ATUALIZADOS DE ACORDO COM AS FOMTES DA :FENABRAM "));
    aviso->setWordWrap(true);
    info->addWidget(aviso);

    // The method needs this-> because the new variable has the same name and already hides it
    // inside its own initializer.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAGRID);
    // Stretch 1 gives the grid the spare height while it is visible.
    corpo->addWidget(GRIDCADASTRO, 1);
    corpo->addWidget(FRADADOS);
    corpo->addWidget(FRAINFO);
    corpo->addStretch(0);

    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { TXTPESQUISA_Enter(); });
    });
    // The lambda takes no cell position; the handler asks the grid for its current row instead.
    connect(GRIDCADASTRO, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDCADASTRO_Click, QStringLiteral("GRIDCADASTRO_Click "), [this] { GRIDCADASTRO_Click(); });
    });

    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA ARVENTIS"));
    botao(Botao::BtCancelar);
    // This screen's own names for its stock buttons.
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    // The ampersand makes S the keyboard mnemonic of the button.
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
}

void FINANCEIRO_FRMCADASTRO_BANCO::LIMPAR_CAMPOS()
{
    LBLNR_BCO->clear();
    LBLFANTASIA_BANCO->clear();
}

void FINANCEIRO_FRMCADASTRO_BANCO::MOSTRAR_BOTOES()
{
    botao(Botao::BTSAIR)->show();
    botao(Botao::BtCancelar)->hide();
}

// Hides everything first, so each mode only has to show its own widgets, whatever the previous
// mode left on screen. A mode other than the two tested shows none of them and hides CMBSEL too.
void FINANCEIRO_FRMCADASTRO_BANCO::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{LBLAJUDA, FRADADOS, FRAINFO, FRAGRID, GRIDCADASTRO})
        w->hide();
    CMBSEL->show();
    if (LBLPROCESSO == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DESEJADA"));
        LBLAJUDA->show();
        FRAINFO->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAGRID->show();
        GRIDCADASTRO->show();
        // Entering this mode loads the list at once, even with an empty search text, which
        // TXTPESQUISA_Enter would turn away.
        guardar(proc::CARREGA_GRIDCADASTRO, QStringLiteral("CARREGA_GRIDCADASTRO"), [this] { CARREGA_GRIDCADASTRO(); });
    } else {
        CMBSEL->hide();
    }
}

void FINANCEIRO_FRMCADASTRO_BANCO::AJUSTA_GRIDCADASTRO()
{
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"NR BCO", 900, ui::Grade::Alinhamento::CentroCentro},
                                                       {u"NOME DO BANCO", 10000, ui::Grade::Alinhamento::EsquerdaCentro}};
    GRIDCADASTRO->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCADASTRO_BANCO::CARREGA_GRIDCADASTRO()
{
    // The headings are set before the query runs, so this happens on a search that finds nothing
    // as well.
    guardar(proc::AJUSTA_GRIDCADASTRO, QStringLiteral("AJUSTA_GRIDCADASTRO"), [this] { AJUSTA_GRIDCADASTRO(); });
    std::vector<QStringList> linhas;
    for (const BancoCentral &b : pesquisarBancosCentral(FRAGRID->texto(), FRAGRID->casamento()))
        linhas.push_back({b.NR_BCO, b.FANTASIA_BANCO});
    // No match ends the load quietly, without a message.
    if (linhas.empty())
        return;
    GRIDCADASTRO->adicionarLinhas(linhas);
    // Row 0 is the heading, so the last bank sits at linhas() - 1: with linhas() at 4, row 3
    // becomes current.
    GRIDCADASTRO->definirLinhaAtual(GRIDCADASTRO->linhas() - 1);
    // GRIDCADASTRO_Click hides the grid when a bank is opened, so a later search has to bring it
    // back.
    GRIDCADASTRO->show();
}

void FINANCEIRO_FRMCADASTRO_BANCO::TXTPESQUISA_Enter()
{
    if (TXTPESQUISA->text().isEmpty())
        return;
    CARREGA_GRIDCADASTRO();
    // The bank opened before gives way to the new list.
    FRADADOS->hide();
}

void FINANCEIRO_FRMCADASTRO_BANCO::GRIDCADASTRO_Click()
{
    const int linha = GRIDCADASTRO->linhaAtual();
    // Row 0 is the heading, and anything lower is no row at all; neither names a bank.
    if (linha < 1)
        return;
    LBLNR_BCO->setText(GRIDCADASTRO->texto(linha, 0));
    LBLFANTASIA_BANCO->setText(GRIDCADASTRO->texto(linha, 1));
    botao(Botao::BTSAIR)->show();
    // MOSTRAR_BOTOES keeps this button hidden; it is offered once a bank is open, as a way out of
    // the record.
    botao(Botao::BtCancelar)->show();
    FRAINFO->hide();
    FRADADOS->show();
    GRIDCADASTRO->hide();
}

void abrirFinanceiroFrmCadastroBanco(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_BANCO(sessao, pai);
    // Qt deletes the screen when it closes, so nobody else may delete it and the pointer must not
    // be used after that.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
