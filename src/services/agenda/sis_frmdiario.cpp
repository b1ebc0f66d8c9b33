/*
 * Builds the diary screen on the ui::Tela base: a row of square buttons along the top, an options
 * frame and a grid below it. The constructor creates and places the widgets, ties up the handlers
 * and then enters INICIAR. From there LBLPROCESSO decides visibility: MOSTRAR_OBJETOS calls
 * MOSTRAR_BOTOES, hides the frame and the grid, and brings them back only in INICIAR.
 */
#include "services/agenda/sis_frmdiario.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

constexpr qint32 kCfs = 220;

// The diary numbers its button handlers and MOSTRAR_DADOS after its other procedures.
constexpr int BTAJUDA_Click_ = 8;
constexpr int BTCancelar_Click_ = 9;
constexpr int BtSair_Click_ = 10;
constexpr int MOSTRAR_DADOS_ = 11;

} // namespace

SIS_FRMDIARIO::SIS_FRMDIARIO(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMDIARIO"));
    setWindowTitle(QStringLiteral("AGENDA DE COMPROMISSO"));
    // Only the label and name change. The base's number stays the key, which is why the cancel and
    // exit handlers below still pass ui::proc values.
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, etiqueta(MOSTRAR_DADOS_), QStringLiteral("MOSTRAR_DADOS"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(BTCancelar_Click_), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(BtSair_Click_), QStringLiteral("BtSair_Click"));

    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"));
    BTANOTAR = kit::botao(this, "BTANOTAR", QStringLiteral("ANOTAR"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("ALTERAR"));
    BTENVIAR = kit::botao(this, "BTENVIAR", QStringLiteral("SALVAR"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("CANCELAR"));
    BTARQUIVAR = kit::botao(this, "BTARQUIVAR", QStringLiteral("ARQUIVAR"));
    BTEXCLUIR = kit::botao(this, "BTEXCLUIR", QStringLiteral("EXCLUIR"));
    BTLER = kit::botao(this, "BTLER", QStringLiteral("VER"));
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"));
    BtSair = kit::botao(this, "BtSair", QStringLiteral("&Sair"));
    // The picture buttons stand along the top edge, square, 1000 twips a side.
    linhaAcao()->removeWidget(CMBSEL);
    const int lado = ui::Grade::twipsParaPixels(1000);
    for (QPushButton *b : {BTANOTAR, BTALTERAR, BTENVIAR, BTCANCELAR, BTARQUIVAR, BTEXCLUIR, BTLER, BtImp, BTAJUDA, BtSair})
        b->setMinimumSize(lado, lado);
    // This list sets the order of the buttons on the screen, which differs from the order of their
    // creation above.
    porNoAlto({BTANOTAR, BTALTERAR, BTENVIAR, BTCANCELAR, BTARQUIVAR, BTEXCLUIR, BTLER, BtImp, BTAJUDA, BtSair});

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAOTXT = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO");
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    {
        auto *g = new QGridLayout(FRAOPCAO);
        g->addWidget(LBLSELECAOTXT, 0, 0);
        // Placing CMBSEL here makes FRAOPCAO its parent, so hiding the frame hides the action list
        // too.
        g->addWidget(CMBSEL, 1, 0);
        g->addWidget(CMBOPCAO, 2, 0);
        g->addWidget(LBLAJUDA, 0, 1, 3, 1);
        g->setColumnStretch(1, 1);
    }
    GRIDDADOS = ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS");
    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(GRIDDADOS, 1);

    // The action combo has no handler here: a choice reads nothing and changes nothing.
    QObject::disconnect(CMBSEL, &QComboBox::activated, this, nullptr);

    aoClicarBotao(BTAJUDA, BTAJUDA_Click_, QStringLiteral("BTAJUDA_Click"), [] {});
    aoClicarBotao(BTCANCELAR, ui::proc::BtCancelar_Click, QStringLiteral("BTCancelar_Click"),
                  [this] { BtCancelar_Click(); });
    aoClicarBotao(BtSair, ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        resize(803, 497);
        // Kept last: entering the mode uses the buttons, the frame and the grid, whose pointers
        // are null until the code above has run.
        reiniciarEm(modo::INICIAR);
    });
}

SIS_FRMDIARIO::~SIS_FRMDIARIO()
{
    // Called while this object is still whole, since the child widgets outlive this body and their
    // handlers capture this.
    desligarControles();
}

void SIS_FRMDIARIO::CARREGAR_COMBO()
{
    LBLSELECAOTXT->setText(LBLSELECAO);
}

void SIS_FRMDIARIO::MOSTRAR_BOTOES()
{
    BTAJUDA->show();
    // All are hidden first, so no button is left over from the mode before. BTAJUDA is not in the
    // list and stays visible in every mode.
    for (QPushButton *b : {BTALTERAR, BTANOTAR, BTARQUIVAR, BTCANCELAR, BTENVIAR, BTEXCLUIR, BtImp, BTLER, BtSair})
        b->hide();
    if (LBLPROCESSO == modo::INICIAR)
        BtSair->show();
}

void SIS_FRMDIARIO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    GRIDDADOS->hide();
    // CMBOPCAO stays hidden in this mode too, because its own hide() outlasts the show() of its
    // frame.
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"));
        GRIDDADOS->show();
    }
}

} // namespace arv::servicos
