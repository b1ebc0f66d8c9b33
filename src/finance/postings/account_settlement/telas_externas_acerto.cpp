/*
 * Opens the currency and financing dialogs for the settlement through a replaceable interface.
 * Callers ask atual() for the current implementation, which is the installed one or else a
 * built-in default that runs a dialog of this module through the navigator. Both dialogs create
 * their widgets in the initializer list, fill and lay them out in the constructor body, and end
 * with a close button. The installed pointer is the only state shared between calls.
 */
#include "finance/postings/account_settlement/telas_externas_acerto.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::lancamentos {

namespace kit = ui::kit;

namespace {

class TelasExternasPadrao final : public TelasExternasAcerto {
public:
    void abrirMoeda(QWidget *pai) override
    {
        // The dialog lives on the stack, so this relies on abrirModal returning only once the
        // dialog is closed; a non-blocking call would destroy it at once.
        TelaMoedaAcerto tela(pai);
        ui::Navegador::atual().abrirModal(&tela);
    }
    void abrirFinanciamento(QWidget *pai, const DadosFinanciamento &dados) override
    {
        TelaFinanciamentoAcerto tela(dados, pai);
        ui::Navegador::atual().abrirModal(&tela);
    }
};

// Not owned; null selects the default.
TelasExternasAcerto *g_telas = nullptr;

constexpr kit::Rotulo kCampo{kit::Moldura::Afundada, 90, Qt::AlignLeft | Qt::AlignVCenter};

// Called from the dialogs' initializer lists, where the QDialog base is already built, so the
// dialog can serve as parent and as receiver of the click.
QPushButton *fechar(QDialog *tela)
{
    QPushButton *b = kit::botao(tela, "BtFechar", QStringLiteral("&Fechar"));
    QObject::connect(b, &QPushButton::clicked, tela, &QDialog::accept);
    return b;
}

void rodape(QVBoxLayout *geral, QPushButton *botao)
{
    // The stretch comes before the button and pushes it to the right edge; addLayout then hands
    // the row over to the outer layout.
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(botao);
    geral->addLayout(botoes);
}

} // namespace

TelasExternasAcerto &TelasExternasAcerto::atual()
{
    // Built on the first call and kept until the program ends. The choice is made anew on each
    // call, so an installation takes effect the next time a caller asks; a reference kept from
    // before still points to the earlier screens.
    static TelasExternasPadrao padrao;
    return g_telas ? *g_telas : padrao;
}

void TelasExternasAcerto::instalar(TelasExternasAcerto *telas)
{
    // The caller keeps ownership and must install nullptr or another object before destroying this
    // one, since atual() dereferences the pointer.
    g_telas = telas;
}

TelaMoedaAcerto::TelaMoedaAcerto(QWidget *pai)
    : QDialog(pai), LBLAVISO(kit::rotulo(this, "LBLAVISO", {.largura = 320, .quebra = true})), BtFechar(fechar(this))
{
    setObjectName(QStringLiteral("TelaMoedaAcerto"));
    setWindowTitle(QStringLiteral("MOEDA"));
    // The suite's own currency screen belongs to another module; this one hands nothing back.
    LBLAVISO->setText(QStringLiteral("NENHUM VALOR DESTA TELA VOLTA PARA O ACERTO."));
    auto *geral = new QVBoxLayout(this);
    geral->addWidget(LBLAVISO);
    rodape(geral, BtFechar);
}

// The widget members are const pointers, so they have to be created in the initializer list, and
// C++ runs it in the order of declaration in the class. A group title that was not handed over
// becomes empty.
TelaFinanciamentoAcerto::TelaFinanciamentoAcerto(const DadosFinanciamento &dados, QWidget *pai)
    : QDialog(pai), FRACONTROLE(kit::quadro(this, "FRACONTROLE", dados.FRACONTROLE.value_or(QString()))),
      LBLCONTROLE(kit::valor(this, "LBLCONTROLE", kCampo)),
      FRAOPERACAO(kit::quadro(this, "FRAOPERACAO", dados.FRAOPERACAO.value_or(QString()))),
      MSKDATAEMISSAO(kit::caixaMascara(this, "MSKDATAEMISSAO")),
      MSKVENCIMENTO(kit::caixaMascara(this, "MSKVENCIMENTO")),
      LblVlFat(kit::valor(this, "LblVlFat", {kit::Moldura::Afundada, 90, Qt::AlignRight | Qt::AlignVCenter})),
      LBLCAIXA(kit::valor(this, "LBLCAIXA", kCampo)), LBLOPERADOR(kit::valor(this, "LBLOPERADOR", kCampo)),
      LBLNROP(kit::valor(this, "LBLNROP", kCampo)), LBLAVISO(kit::rotulo(this, "LBLAVISO", {.quebra = true})),
      BtFechar(fechar(this))
{
    setObjectName(QStringLiteral("TelaFinanciamentoAcerto"));
    setWindowTitle(QStringLiteral("FINANCIAMENTO"));
    LBLCONTROLE->setText(dados.LBLCONTROLE.value_or(QString()));
    // A date not handed over leaves its box as the kit made it, whereas an unset label value is
    // written as empty text.
    if (dados.MSKDATAEMISSAO)
        MSKDATAEMISSAO->setText(*dados.MSKDATAEMISSAO);
    if (dados.MSKVENCIMENTO)
        MSKVENCIMENTO->setText(*dados.MSKVENCIMENTO);
    // Read-only stops typing but leaves the text selectable, and it does not block setText from
    // code.
    MSKDATAEMISSAO->setReadOnly(true);
    MSKVENCIMENTO->setReadOnly(true);
    LblVlFat->setText(dados.LblVlFat.value_or(QString()));
    LBLCAIXA->setText(dados.LBLCAIXA.value_or(QString()));
    LBLOPERADOR->setText(dados.LBLOPERADOR.value_or(QString()));
    LBLNROP->setText(dados.LBLNROP.value_or(QString()));
    // The suite's own financing screen belongs to another module; this one shows what
    // it was handed and hands nothing back.
    LBLAVISO->setText(QStringLiteral("NENHUM VALOR DESTA TELA VOLTA PARA O ACERTO."));

    // The boxes were created as children of the dialog and the captions without a parent; adding
    // them to a layout set on the group makes them the group's children, which then shows and
    // destroys them.
    auto *controle = new QGridLayout(FRACONTROLE);
    controle->addWidget(kit::legenda(nullptr, QStringLiteral("CONTROLE")), 0, 0);
    controle->addWidget(LBLCONTROLE, 0, 1);
    controle->addWidget(kit::legenda(nullptr, QStringLiteral("EMISSÃO")), 1, 0);
    controle->addWidget(MSKDATAEMISSAO, 1, 1, Qt::AlignLeft);
    controle->addWidget(kit::legenda(nullptr, QStringLiteral("VENCIMENTO")), 2, 0);
    controle->addWidget(MSKVENCIMENTO, 2, 1, Qt::AlignLeft);
    controle->addWidget(kit::legenda(nullptr, QStringLiteral("VALOR")), 3, 0);
    controle->addWidget(LblVlFat, 3, 1);
    auto *operacao = new QGridLayout(FRAOPERACAO);
    operacao->addWidget(kit::legenda(nullptr, QStringLiteral("CAIXA")), 0, 0);
    operacao->addWidget(LBLCAIXA, 0, 1);
    operacao->addWidget(kit::legenda(nullptr, QStringLiteral("OPCX:")), 0, 2);
    operacao->addWidget(LBLNROP, 0, 3);
    operacao->addWidget(kit::legenda(nullptr, QStringLiteral("OPERADOR")), 1, 0);
    // Spans columns 1 to 3, so the operator's name runs under the cashier's box, the "OPCX:"
    // caption and the session number of the row above.
    operacao->addWidget(LBLOPERADOR, 1, 1, 1, 3);

    auto *geral = new QVBoxLayout(this);
    geral->addWidget(FRACONTROLE);
    geral->addWidget(FRAOPERACAO);
    geral->addWidget(LBLAVISO);
    rodape(geral, BtFechar);
}

} // namespace arv::lancamentos
