/*
 * Works out the number of days from an issue date to a due date and shows it as text. The
 * constructor lays out the screen and ties keys, focus changes and buttons to handlers, which run
 * inside guardar under a procedure number and name; iniciar must follow it to put the screen in
 * its starting state. Each date is checked when its box is left and read again when the search
 * runs. An empty box is recognised by its blank mask text, which clearing a box also writes.
 */
#include "finance/postings/panels/financeiro_frmcsta_prazo.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/postings/panels/abertura_paineis.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::lancamentos {

namespace kit = ui::kit;

namespace {

// Compared as exact text with what a box returns, so it has to stay identical to the mask's own
// blank form.
const QString kDataVazia = QStringLiteral("__/__/____");

namespace proc {
// Numbers handed to guardar with the matching handler name. The 13 here has nothing to do with the
// key code 13 tested in the key rules.
inline constexpr int BTPESQUISAR_Click = 13;
inline constexpr int MSKDTEMISSAO_KeyPress = 14;
inline constexpr int MSKDTEMISSAO_LostFocus = 15;
inline constexpr int MSKDTVCTO_KeyPress = 16;
inline constexpr int MSKDTVCTO_LostFocus = 17;
} // namespace proc

} // namespace

FINANCEIRO_FRMCSTA_PRAZO::FINANCEIRO_FRMCSTA_PRAZO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 572, sessao, pai),
      MSKDTEMISSAO(kit::caixaMascara(this, "MSKDTEMISSAO")),
      MSKDTVCTO(kit::caixaMascara(this, "MSKDTVCTO")),
      LBLPRAZO(kit::legenda(this, QStringLiteral("TECLE PESQUISAR - E O SISTEMA LHE INFORMA O PRAZO"), "LBLPRAZO")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair")))
{
    setWindowTitle(QStringLiteral("CONSULTA DE PRAZO"));
    CMBSEL->hide(); // one state, no action list

    auto *datas = new QFormLayout;
    datas->addRow(kit::legenda(this, QStringLiteral("INFORME A DATA DE EMISSAO ")), MSKDTEMISSAO);
    datas->addRow(kit::legenda(this, QStringLiteral("INFORME A DATA DE VENCTO")), MSKDTVCTO);
    QFont grande = LBLPRAZO->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    LBLPRAZO->setFont(grande);
    LBLPRAZO->setWordWrap(true);
    LBLPRAZO->setAlignment(Qt::AlignCenter);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTCANCELAR, BtSair})
        botoes->addWidget(b);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addLayout(datas);
    // The stretch of 1 gives the spare height to the answer, keeping the dates above it and the
    // buttons below.
    corpo->addWidget(LBLPRAZO, 1);
    corpo->addLayout(botoes);

    // Enter moves on (issue date, due date, Pesquisar); the masks take digits only.
    ui::eventos::regraTecla(MSKDTEMISSAO, [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        // Moving the focus also makes this box lose it, so deixarData still checks the date when
        // Enter is used.
        guardar(proc::MSKDTEMISSAO_KeyPress, QStringLiteral("MSKDTEMISSAO_KeyPress"),
                [this] { MSKDTVCTO->setFocus(Qt::TabFocusReason); });
        return true;
    });
    ui::eventos::regraTecla(MSKDTVCTO, [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        // Enter stops at the button; the search itself is not run from here.
        guardar(proc::MSKDTVCTO_KeyPress, QStringLiteral("MSKDTVCTO_KeyPress"),
                [this] { BTPESQUISAR->setFocus(Qt::TabFocusReason); });
        return true;
    });
    ui::eventos::aoDeixar(MSKDTEMISSAO, [this] {
        guardar(proc::MSKDTEMISSAO_LostFocus, QStringLiteral("MSKDTEMISSAO_LostFocus"),
                [this] { deixarData(MSKDTEMISSAO); });
    });
    ui::eventos::aoDeixar(MSKDTVCTO, [this] {
        guardar(proc::MSKDTVCTO_LostFocus, QStringLiteral("MSKDTVCTO_LostFocus"), [this] { deixarData(MSKDTVCTO); });
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTPESQUISAR_Click, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
    });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BTCANCELAR_Click"), [this] {
            // Both dates emptied; the issue date does not go back to the session date.
            MSKDTEMISSAO->setText(kDataVazia);
            MSKDTVCTO->setText(kDataVazia);
            // The prompt set at construction is not put back: the label stays blank until a search
            // succeeds.
            LBLPRAZO->clear();
        });
    });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); }); });
}

void FINANCEIRO_FRMCSTA_PRAZO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// Leaves LBLPRAZO alone, so the text it shows outlives this call.
void FINANCEIRO_FRMCSTA_PRAZO::LIMPAR_CAMPOS()
{
    MSKDTEMISSAO->setText(kDataVazia);
    MSKDTVCTO->setText(kDataVazia);
}

void FINANCEIRO_FRMCSTA_PRAZO::IDENTIFICAR_FORMULARIO()
{
    // Its procedure and process only: the screen has no action list.
    identificarProcedimento();
}

void FINANCEIRO_FRMCSTA_PRAZO::MOSTRAR_OBJETOS()
{
    BTPESQUISAR->show();
    BtSair->show();
    // Offers the session date as issue date. It has to come after LIMPAR_CAMPOS, which would blank
    // it again.
    MSKDTEMISSAO->setText(texto::FORMATAR_DATA(sessao().data));
}

// A blank box may be left freely. Text that fails the date check is blanked and the focus brought
// back; being blank, the box can then be left without a second refusal.
void FINANCEIRO_FRMCSTA_PRAZO::deixarData(ui::CaixaMascara *caixa)
{
    if (caixa->texto() == kDataVazia || ui::CONSISTIR_DATA(caixa->texto()))
        return;
    caixa->setText(kDataVazia);
    caixa->setFocus(Qt::TabFocusReason);
}

void FINANCEIRO_FRMCSTA_PRAZO::BTPESQUISAR_Click()
{
    // Blank boxes are asked for one at a time, issue date first, and an earlier answer stays on
    // show.
    if (MSKDTEMISSAO->texto() == kDataVazia) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA DE EMISSAO"), QString(), this);
        return;
    }
    if (MSKDTVCTO->texto() == kDataVazia) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA DE VENCTO"), QString(), this);
        return;
    }
    const std::optional<QDate> emissao = texto::lerDataBrasil(MSKDTEMISSAO->texto());
    const std::optional<QDate> vencimento = texto::lerDataBrasil(MSKDTVCTO->texto());
    // A date typed only in part never left its box: it is asked for as a date.
    if (!emissao || !vencimento) {
        // Picks the box that could not be read; when neither could, the issue date is the one
        // taken up.
        ui::CONSISTIR_DATA(emissao ? MSKDTVCTO->texto() : MSKDTEMISSAO->texto());
        return;
    }
    // The first day is not counted and the sign is kept: 01/03/2024 to 31/03/2024 gives "30 DIAS",
    // equal dates give "0 DIAS", and a due date five days before the issue date gives "-5 DIAS".
    LBLPRAZO->setText(QString::number(emissao->daysTo(*vencimento)) + QStringLiteral(" DIAS"));
}

void abrirFinanceiroFrmCstaPrazo(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCSTA_PRAZO(sessao, pai);
    // The screen deletes itself on closing, so the pointer must not be used once it has closed.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
