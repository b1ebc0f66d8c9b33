/*
 * Asks whether the opener wants one branch, the head office or the whole group, and returns a
 * party code, the kind of choice and the name shown. The opener's title selects a RegraFilial,
 * which says whether the head office is read from the opener, how the choice goes back and whether
 * cancelling clears it. The option buttons and the name list keep LBLCRS, the code to return, in
 * step with CMBRAZAO. LBLIDtRS and LBLCMZ must be loaded before the branches are listed, because
 * the look-ups use them. Confirming and cancelling both set fechando_ before closing.
 */
#include "parties/sis_subfrmfilial.h"
#include "core/ui/kit.h"

#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int BtConfirma_Click = 4;
constexpr int OPTFILIAL_Click = 10;
constexpr int OPTMATRIZ_Click = 11;
constexpr int OPTMATRIZFILIAL_Click = 12;
} // namespace proc

} // namespace

// The opener may be null: its title is then empty, no head office is read and nothing is handed
// back.
SIS_SUBFRMFILIAL::SIS_SUBFRMFILIAL(const db::Sessao &sessao, ReceptorFilial *abridor, QWidget *pai)
    : ui::Tela(u'S', 184, sessao, pai),
      FRAFILIAL(kit::quadro(this, "FRAFILIAL")),
      OPTFILIAL(kit::opcao(this, "OPTFILIAL", QStringLiteral("FILIAL"))),
      OPTMATRIZ(kit::opcao(this, "OPTMATRIZ", QStringLiteral("MATRIZ"))),
      OPTMATRIZFILIAL(
          kit::opcao(this, "OPTMATRIZFILIAL", QStringLiteral("MATRIZ E FILIAIS"))),
      CMBRAZAO(kit::lista(this, "CMBRAZAO")),
      BtConfirma(kit::botao(this, "BtConfirma", QStringLiteral("Confirmar"))),
      BtCancela(kit::botao(this, "BtCancela", QStringLiteral("Cancelar"))),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO")),
      abridor_(abridor)
{
    setWindowTitle(QStringLiteral("FILIAL"));
    CMBSEL->hide();

    rotuloSelecao->setAutoFillBackground(true);
    rotuloSelecao->setStyleSheet(QStringLiteral("QLabel { background-color: #c0ffc0; padding: 3px; }"));
    rotuloSelecao->setAlignment(Qt::AlignCenter);

    // The name box shows what the choice set; the code handed back always goes
    // with the name shown, so the user picks but does not type.
    CMBRAZAO->setEditable(true);
    // The box must be editable for setEditText to show names that are not items, such as the head
    // office with its suffix; read-only keeps the user from typing over them.
    CMBRAZAO->lineEdit()->setReadOnly(true);
    CMBRAZAO->setInsertPolicy(QComboBox::NoInsert);
    CMBRAZAO->setMinimumContentsLength(45);
    // The width follows the 45 characters set above, not the items, so a long name does not widen
    // the window.
    CMBRAZAO->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    BtConfirma->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtConfirma->setToolTip(QStringLiteral("Carrega o Cliente Selecionado"));
    BtCancela->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BtCancela->setToolTip(QStringLiteral("Cancela a Operação Selecionada"));

    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(OPTFILIAL);
    opcoes->addWidget(OPTMATRIZ);
    opcoes->addWidget(OPTMATRIZFILIAL);
    opcoes->addStretch(1);
    auto *quadro = new QVBoxLayout(FRAFILIAL);
    quadro->addLayout(opcoes);
    quadro->addWidget(CMBRAZAO);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtConfirma);
    botoes->addWidget(BtCancela);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotuloSelecao);
    layout->addWidget(FRAFILIAL);
    layout->addLayout(botoes);

    // clicked reports only the user's action. The setChecked call in CARREGAR_COMBO therefore does
    // not run OPTFILIAL_Click and the list is not loaded twice.
    connect(OPTFILIAL, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTFILIAL_Click, QStringLiteral("OPTFILIAL_Click"), [this] { OPTFILIAL_Click(); });
    });
    connect(OPTMATRIZ, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTMATRIZ_Click, QStringLiteral("OPTMATRIZ_Click"), [this] { OPTMATRIZ_Click(); });
    });
    connect(OPTMATRIZFILIAL, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTMATRIZFILIAL_Click, QStringLiteral("OPTMATRIZFILIAL_Click"),
                [this] { OPTMATRIZFILIAL_Click(); });
    });
    // activated is also limited to picks by the user, so clearing or refilling the list in code
    // does not look up a branch.
    connect(CMBRAZAO, &QComboBox::activated, this, [this](int indice) {
        guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("CMBRAZAO_Click"), [this, indice] { CMBRAZAO_Click(indice); });
    });
    connect(BtConfirma, &QPushButton::clicked, this, [this] {
        guardar(proc::BtConfirma_Click, QStringLiteral("BtConfirma_Click"), [this] { BtConfirma_Click(); });
    });
    // The button shares reject() with the Escape key, so both ways out apply the opener's cancel
    // rule.
    connect(BtCancela, &QPushButton::clicked, this, [this] { reject(); });

    // Form_Load: the opener's title, then the start.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // The title is set before the start because regraFilial finds the rule by it.
        LBLOUTROFORM = abridor_ ? abridor_->tituloFilial() : QString();
        reiniciarEm(modo::INICIAR);
    });
}

void SIS_SUBFRMFILIAL::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    // Loads the head office's codes, which CARREGAR_LISTA needs to find its branches.
    guardar(QStringLiteral("S-0184-00006"), QStringLiteral("INICIAR_TELA"), [this] { CARREGAR_DADOS_ORIGEM(); });
}

void SIS_SUBFRMFILIAL::CARREGAR_DADOS_ORIGEM()
{
    const RegraFilial *regra = regraFilial(LBLOUTROFORM);
    // Without a rule, without an opener, or with a rule that does not read the head office, the
    // three fields keep their present values.
    if (!regra || !regra->leMatriz || !abridor_)
        return;
    const MatrizDoAbridor matriz = abridor_->matrizEscolhida();
    LBLCMZ = matriz.CRS;
    LBLMATRIZ = matriz.MATRIZ;
    LBLIDtRS = matriz.IDtRS;
}

void SIS_SUBFRMFILIAL::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INICIAR)
        return;
    // The start is the choice "FILIAL": its caption and its list, loaded once.
    OPTFILIAL->setChecked(true);
    OPTMATRIZ->setVisible(true);
    FRAFILIAL->setTitle(QStringLiteral("SELECIONE A FILIAL"));
    CARREGAR_LISTA();
}

void SIS_SUBFRMFILIAL::CARREGAR_LISTA()
{
    // The code picked earlier belongs to the list being replaced, so it goes first.
    LBLCRS.clear();
    CMBRAZAO->setEnabled(true);
    CMBRAZAO->clear();
    // Only the choice FILIAL has a list to pick from; for the others the box stays empty.
    if (!OPTFILIAL->isChecked())
        return;
    // Each item carries the branch's code as its data, which CMBRAZAO_Click uses to find the row.
    for (const FilialListada &f : listarFiliais(LBLIDtRS, LBLCMZ))
        CMBRAZAO->addItem(f.nome, f.CRS);
    // Adding the first item to an empty combo selects it. Index -1 undoes that, so no branch
    // appears chosen before the user picks one.
    CMBRAZAO->setCurrentIndex(-1);
    CMBRAZAO->setEditText(QString());
}

void SIS_SUBFRMFILIAL::MOSTRAR_BOTOES()
{
    // Confirma stays hidden until a choice has set a code to return.
    if (LBLPROCESSO == modo::INICIAR) {
        BtConfirma->hide();
        BtCancela->show();
    }
}

void SIS_SUBFRMFILIAL::OPTFILIAL_Click()
{
    FRAFILIAL->setTitle(QStringLiteral("SELECIONE A FILIAL"));
    guardar(ui::proc::CARREGAR_COMBO, QStringLiteral("CARREGAR_COMBO"), [this] { CARREGAR_LISTA(); });
    // Reverses the disabling done by the other two choices, and hides Confirma until a branch is
    // picked.
    CMBRAZAO->setEnabled(true);
    BtConfirma->hide();
    LBLCRS.clear();
}

void SIS_SUBFRMFILIAL::OPTMATRIZ_Click()
{
    // The name comes from what the opener supplied, with no look-up: "CASA AZUL" is shown as "CASA
    // AZUL - MATRIZ". The box is then disabled because there is nothing to pick.
    CMBRAZAO->setEditText(LBLMATRIZ + QStringLiteral(" - MATRIZ"));
    LBLCRS = LBLCMZ;
    CMBRAZAO->setVisible(true);
    CMBRAZAO->setEnabled(false);
    BtConfirma->show();
}

void SIS_SUBFRMFILIAL::OPTMATRIZFILIAL_Click()
{
    FRAFILIAL->setTitle(QStringLiteral("MATRIZ E SUAS FILIAIS"));
    // A head office whose name is not found shows none: a branch or head-office
    // name picked before would go back as the name of the whole group.
    const auto nome = razaoSocialMatriz(LBLIDtRS, LBLCMZ);
    // The index is reset before the text is written, since changing it also rewrites the edit line
    // and would erase the new name.
    CMBRAZAO->setCurrentIndex(-1);
    CMBRAZAO->setEditText(nome ? *nome + QStringLiteral(" - MATRIZ E FILIAIS") : QString());
    // The group returns the same code as the head office alone; the opener tells them apart by the
    // value of tipoEscolhido().
    LBLCRS = LBLCMZ;
    CMBRAZAO->setEnabled(false);
    BtConfirma->show();
}

void SIS_SUBFRMFILIAL::CMBRAZAO_Click(int indice)
{
    // With no item or an empty name the earlier state is kept unchanged.
    if (indice < 0 || CMBRAZAO->currentText().isEmpty())
        return;
    // Read the branch again by its own code: two branches may share a name.
    const auto filial = localizarFilial(LBLIDtRS, LBLCMZ, CMBRAZAO->itemData(indice).toString());
    if (!filial) {
        ui::MSG(QStringLiteral("REGISTRO NÃO LOCALIZADO !"), QString(), this);
        // An earlier pick's code must not go back under this name.
        LBLCRS.clear();
        LBLCNPJ.clear();
        BtConfirma->hide();
        return;
    }
    LBLCRS = filial->CRS;
    // The head office code is taken from the row just read, so later look-ups and the MATRIZ
    // choice use that one.
    LBLCMZ = filial->CMZ;
    LBLCNPJ = filial->CNPJ;
    BtConfirma->show();
    BtCancela->show();
}

// The group is the fallback: it is returned whenever neither of the first two buttons is checked.
TipoEscolhaFilial SIS_SUBFRMFILIAL::tipoEscolhido() const
{
    if (OPTFILIAL->isChecked())
        return TipoEscolhaFilial::Filial;
    if (OPTMATRIZ->isChecked())
        return TipoEscolhaFilial::Matriz;
    return TipoEscolhaFilial::MatrizFilial;
}

void SIS_SUBFRMFILIAL::BtConfirma_Click()
{
    const RegraFilial *regra = regraFilial(LBLOUTROFORM);
    if (regra && abridor_) {
        // A branch deleted since it was picked is not handed back: the opener would
        // keep a party no row has. Back to the list for another pick.
        if (regra->devolucao == DevolucaoFilial::Padrao && OPTFILIAL->isChecked() && !LBLCRS.isEmpty()
            && !localizarFilial(LBLIDtRS, LBLCMZ, LBLCRS)) {
            ui::MSG(QStringLiteral("REGISTRO NÃO LOCALIZADO !"), QString(), this);
            OPTFILIAL_Click();
            return;
        }
        switch (regra->devolucao) {
        case DevolucaoFilial::Padrao:
            abridor_->receberEscolhaFilial({LBLCRS, tipoEscolhido(), CMBRAZAO->currentText()});
            break;
        // This rule closes the screen as accepted without telling the opener anything.
        case DevolucaoFilial::Nenhuma: break;
        }
    }
    // Set before done() so that a reject() arriving during the close returns at once; otherwise
    // the cancel steps could clear the choice just handed over.
    fechando_ = true;
    QDialog::done(QDialog::Accepted);
}

// Sends every cancel through BtCancela_Click, once: after either kind of closing has begun,
// further calls do nothing.
void SIS_SUBFRMFILIAL::reject()
{
    if (fechando_)
        return;
    guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancela_Click"), [this] { BtCancela_Click(); });
}

void SIS_SUBFRMFILIAL::BtCancela_Click()
{
    const RegraFilial *regra = regraFilial(LBLOUTROFORM);
    // The opener's branch is cleared only where its rule asks for it; otherwise cancelling leaves
    // it as it was.
    if (regra && regra->limpaAoCancelar && abridor_)
        abridor_->limparParteFilial();
    fechando_ = true;
    QDialog::done(QDialog::Rejected);
}

void abrirSisSubfrmFilial(const db::Sessao &sessao, ReceptorFilial &abridor, QWidget *pai)
{
    auto *tela = new SIS_SUBFRMFILIAL(sessao, &abridor, pai);
    // The screen frees itself on closing, while the opener is only borrowed and must live until
    // then.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
