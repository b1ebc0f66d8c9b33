/*
 * Shows a purchase-order screen, opened as a modal window, with an option box, a help line and a
 * grid of stock parts. The opening function builds the screen, puts it in its start mode and only
 * then displays it. The current mode decides what is visible: the option box, help line and grid
 * appear together in the start mode and are hidden in the others. Loading the list rebuilds the
 * grid and fills it with the parts matching a filter.
 */
#include "purchasing/occ/financeiro_frmordemdecompra_oac.h"

#include "core/ui/ajuda.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace arv::compras {

namespace kit = ui::kit;

using ui::nomeado;

namespace {

// Procedure numbers given to guardar together with the procedure's name; each must stay paired
// with its own.
constexpr int kAJUSTAR_GRIDDADOS = 13;
constexpr int kCARREGAR_GRIDLISTA = 14;

using A = ui::Grade::Alinhamento;

// Rows from listarPecasEstoque go into the grid unchanged, so their texts must follow this column
// order.
constexpr std::array<ui::Grade::Cabecalho, 6> kColunas{{
    {u"CÓDIGO", 900, A::CentroCentro},
    {u"DESCRIÇÃO DA PEÇA", 5500, A::EsquerdaCentro},
    {u"uCOM", 900, A::CentroCentro},
    {u"VALOR VENDA", 1500, A::EsquerdaCentro},
    {u"VALOR REVENDA", 1500, A::EsquerdaCentro},
    {u"MOEDA", 1500, A::CentroCentro},
}};

} // namespace

FINANCEIRO_FRMORDEMDECOMPRA_OAC::FINANCEIRO_FRMORDEMDECOMPRA_OAC(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 814, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BTCANCELAR(nomeado(botao(Botao::BtCancelar), "BTCANCELAR")),
      BTSAIR(nomeado(botao(Botao::BTSAIR), "BTSAIR")),
      BTAJUDA(nomeado(botao(Botao::BTAJUDA), "BTAJUDA"))
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("ORDEM DE COMPRA OAC"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    BTSAIR->setText(QStringLiteral("&Sair"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO"));
    // Passes the existing tag back in, so only the procedure's name changes.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCancelar_Click"));

    // The combo starts in the action row and has to leave that layout before joining another.
    // Adding it to the layout of FRAOPCAO also makes it a child of that box, so hiding the box
    // hides the combo.
    linhaAcao()->removeWidget(CMBSEL);
    auto *op = new QHBoxLayout(FRAOPCAO);
    op->addWidget(CMBSEL);
    op->addStretch(1);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(LBLAJUDA);
    corpo->addWidget(GRIDDADOS, 1);
    resize(800, 600);

    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

// Must be called after construction, since the constructor sets no mode.
void FINANCEIRO_FRMORDEMDECOMPRA_OAC::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OAC::MOSTRAR_BOTOES()
{
    BTSAIR->show();
    BTCANCELAR->setVisible(LBLPROCESSO != ui::modo::INICIAR);
}

// Hides everything first, so leaving the start mode needs no further work.
void FINANCEIRO_FRMORDEMDECOMPRA_OAC::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    GRIDDADOS->hide();
    if (LBLPROCESSO != ui::modo::INICIAR)
        return;
    FRAOPCAO->show();
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    LBLAJUDA->show();
    AJUSTAR_GRIDDADOS();
    GRIDDADOS->show();
}

// A step is only recorded: the screen stays as it is.
QString FINANCEIRO_FRMORDEMDECOMPRA_OAC::modoDoPasso(qint32)
{
    return QString();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OAC::AJUSTAR_GRIDDADOS()
{
    guardar(kAJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { GRIDDADOS->montarDeNovo(kColunas); });
}

// An empty result shows a message and adds no rows; the grid is shown either way.
void FINANCEIRO_FRMORDEMDECOMPRA_OAC::CARREGAR_GRIDLISTA(const occ::FiltroPecas &filtro)
{
    guardar(kCARREGAR_GRIDLISTA, QStringLiteral("CARREGAR_GRIDLISTA"), [this, &filtro] {
        AJUSTAR_GRIDDADOS();
        const std::vector<QStringList> pecas = occ::listarPecasEstoque(filtro);
        if (pecas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM"), QString(), this);
        } else {
            GRIDDADOS->adicionarLinhas(pecas);
        }
        GRIDDADOS->show();
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OAC::BTAJUDA_Click()
{
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void abrirFinanceiroFrmOrdemDeCompraOac(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMORDEMDECOMPRA_OAC(sessao, pai);
    // The window deletes itself on closing, so it must be created with new and the pointer must
    // not be used once abrirModal has been called.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
