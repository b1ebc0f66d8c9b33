#include "finance/registrations/cards/financeiro_subfrmcartao.h"

#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "finance/ledger/cartoes_dados.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int CMBCONTA_CARTAO_Click = 11;
constexpr int OPTPARCIAL_Click = 21;
constexpr int OPTTOTAL_Click = 22;
constexpr int BtCancela_Click = 101;
} // namespace proc

const QString kCredito = QStringLiteral("CARTÃO DE CREDITO");
const QString kDebito = QStringLiteral("CARTÃO DE DEBITO");
const QString kRefeicao = QStringLiteral("VALE REFEIÇÃO");
const QString kAlimentacao = QStringLiteral("ALIMENTAÇÃO");
const QString kCombustivel = QStringLiteral("COMBUSTIVEL");

// One brand button: where it stands, what it hands over, and its error tag.
struct Bandeira {
    const char *nome;
    const char16_t *legenda;
    int quadro; // 0 credit, 1 debit, 2 meal voucher
    const char *codigo;
    const char *texto;
    int procedimento;
    const char *procedimentoNome;
};

constexpr Bandeira kBandeiras[] = {
    {"BTVISA", u"VISA", 0, "1", "VISA", 18, "BTVISA_Click"},
    {"BTDINERS", u"DINERS", 0, "3", "DINERS CLUB", 6, "BTDINERS_Click"},
    {"BTCIELO", u"ELO", 0, "5", "ELO", 5, "BTCIELO_Click"},
    {"BTMASTERCARD", u"MASTERCARD", 0, "2", "MASTER CARD", 8, "BTMASTERCARD_Click"},
    {"BTAURA", u"AURA", 0, "6", "AURA", 3, "BTAURA_Click"},
    {"BTAMERICAEXPRES", u"AMERICAN EXPRESS", 0, "4", "AMERICAM EXPRES", 2, "BTAMERICAEXPRES_Click"},
    {"BTHIPERCARD", u"HIPERCARD", 0, "7", "HIPER CARD", 7, "BTHIPERCARD_Click"},
    {"BTPERSONALCARD", u"PERSONAL CARD", 0, "10", "PERSONAL CARD", 9, "BTPERSONALCARD_Click"},
    {"BTBRASILCARD", u"BRASIL CARD", 0, "11", "BRASIL CARD", 4, "BTBRASILCARD_Click"},
    {"BTVISAELETROM", u"VISA ELECTRON", 1, "1", "VISA", 10, "IDENTICAR_FORMULARIO"},
    {"BTDEBITO_MASTERCARD", u"MASTERCARD", 1, "2", "MASTER CARD", 24, "BTDEBITO_MASTERCARD_Click "},
    {"BTCIELO_REFEICAO", u"ELO REFEIÇÃO", 2, "5", "ELO", 23, "BTCIELO_REFEICAO_Click"},
};

} // namespace

FINANCEIRO_SUBFRMCARTAO::FINANCEIRO_SUBFRMCARTAO(const db::Sessao &sessao, AbridorCartao &abridor, QWidget *pai)
    : ui::Tela(u'F', 531, sessao, pai),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO")),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      CMBCONTA_CARTAO(kit::lista(this, "CMBCONTA_CARTAO")),
      LBLADMINISTRADORA(kit::rotulo(this, "LBLADMINISTRADORA")),
      CMBBANDEIRA(kit::lista(this, "CMBBANDEIRA")),
      FRAVALOR(kit::quadro(this, "FRAVALOR")),
      TXTVALOR(kit::caixa(this, "TXTVALOR")),
      OPTTOTAL(kit::opcao(this, "OPTTOTAL", QStringLiteral("PAGAMENTO TOTAL"))),
      OPTPARCIAL(kit::opcao(this, "OPTPARCIAL", QStringLiteral("PAGAMENTO PARCIAL"))),
      BtCancela(kit::botao(this, "BtCancela", QStringLiteral("&Cancelar"))),
      FRACARTAO_CREDITO(kit::quadro(this, "FRACARTAO_CREDITO", QStringLiteral("Cartão de Credito"))),
      FRACARTAO_DEBITO(kit::quadro(this, "FRACARTAO_DEBITO", QStringLiteral("Cartão de Debito"))),
      FRACARTAO_REFEICAO(kit::quadro(this, "FRACARTAO_REFEICAO", QStringLiteral("Cartão / Vale Refeição"))),
      FRACARTATO_ALIMENTO(kit::quadro(this, "FRACARTATO_ALIMENTO", QStringLiteral("Cartão / Vale Alimentação"))),
      FRACARTAO_COMBUSTIVEL(kit::quadro(this, "FRACARTAO_COMBUSTIVEL", QStringLiteral("Cartão / Vale Combustivel"))),
      abridor_(abridor)
{
    renomearProcedimento(ui::proc::IDENTIFICAR_FORMULARIO, etiqueta(1), QStringLiteral("IDENTICAR_FORMULARIO"));
    setWindowTitle(QStringLiteral("Cartao de Credito"));
    // No action combo and no process step of its own.
    CMBSEL->hide();

    auto *opcoes = new QButtonGroup(this);
    opcoes->addButton(OPTTOTAL);
    opcoes->addButton(OPTPARCIAL);
    OPTTOTAL->setChecked(true);
    TXTVALOR->setMaxLength(20);
    TXTVALOR->setAlignment(Qt::AlignRight);
    auto *valor = new QHBoxLayout(FRAVALOR);
    valor->addWidget(kit::legenda(this, QStringLiteral("R$")));
    valor->addWidget(TXTVALOR, 1);
    BtCancela->setToolTip(QStringLiteral("Cancela a Operação Selecionada"));
    CMBCONTA_CARTAO->setMinimumContentsLength(25);
    CMBBANDEIRA->setMinimumContentsLength(20);

    auto *topo = new QGridLayout(FRAOPCAO);
    topo->addWidget(kit::legenda(this, QStringLiteral("Conta RCCD")), 0, 0);
    topo->addWidget(CMBCONTA_CARTAO, 0, 1);
    topo->addWidget(LBLADMINISTRADORA, 1, 1);
    topo->addWidget(kit::legenda(this, QStringLiteral("BANDEIRA")), 2, 0);
    topo->addWidget(CMBBANDEIRA, 2, 1);
    topo->addWidget(FRAVALOR, 0, 2, 2, 1);
    auto *pagamento = new QVBoxLayout;
    pagamento->addWidget(OPTTOTAL);
    pagamento->addWidget(OPTPARCIAL);
    topo->addLayout(pagamento, 2, 2);
    topo->addWidget(BtCancela, 0, 3, 3, 1, Qt::AlignTop);
    topo->setColumnStretch(1, 1);

    QGridLayout *quadros[] = {new QGridLayout(FRACARTAO_CREDITO), new QGridLayout(FRACARTAO_DEBITO),
                              new QGridLayout(FRACARTAO_REFEICAO)};
    int posicao[3] = {0, 0, 0};
    for (const Bandeira &b : kBandeiras) {
        auto *bt = kit::botao(this, b.nome, QString::fromUtf16(b.legenda));
        bt->setMinimumSize(110, 48);
        // Credit brands: four in the upper row, five in the lower.
        const int i = posicao[b.quadro]++;
        if (b.quadro == 0 && i >= 4)
            quadros[0]->addWidget(bt, 1, i - 4);
        else
            quadros[b.quadro]->addWidget(bt, 0, i);
        connect(bt, &QPushButton::clicked, this, [this, &b] {
            guardar(etiqueta(b.procedimento), QString::fromLatin1(b.procedimentoNome), [this, &b] {
                LBLcBandC = QString::fromLatin1(b.codigo);
                LBLOPERADORA_CARTAO = QString::fromLatin1(b.texto);
                // The confirmation has no tag of its own.
                guardar(QString(), QString(), [this] { CONFIRMAR_CARTAO(); });
            });
        });
    }

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    // The screen's procedure name at the top.
    corpo->addWidget(rotuloSelecao);
    corpo->addWidget(FRAOPCAO);
    for (QGroupBox *q : {FRACARTAO_CREDITO, FRACARTAO_DEBITO, FRACARTAO_REFEICAO, FRACARTATO_ALIMENTO,
                         FRACARTAO_COMBUSTIVEL})
        corpo->addWidget(q);
    corpo->addStretch(1);

    connect(CMBCONTA_CARTAO, &QComboBox::activated, this,
            [this] { guardar(proc::CMBCONTA_CARTAO_Click, QStringLiteral("CMBCONTA_CARTAO_Click"), [this] { CMBCONTA_CARTAO_Click(); }); });
    connect(CMBBANDEIRA, &QComboBox::activated, this,
            [this] { guardar(QString(), QString(), [this] { CMBBANDEIRA_Click(); }); });
    connect(OPTPARCIAL, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTPARCIAL_Click, QStringLiteral("OPTPARCIAL_Click"), [this] {
            FRAVALOR->setEnabled(true);
            TXTVALOR->setFocus();
        });
    });
    connect(OPTTOTAL, &QRadioButton::clicked, this,
            [this] { guardar(proc::OPTTOTAL_Click, QStringLiteral("OPTTOTAL_Click"), [this] { FRAVALOR->setEnabled(false); }); });
    connect(BtCancela, &QPushButton::clicked, this,
            [this] { guardar(proc::BtCancela_Click, QStringLiteral("BtCancela_Click"), [this] { BtCancela_Click(); }); });
    resize(640, 360);
}

QPushButton *FINANCEIRO_SUBFRMCARTAO::botaoBandeira(const QString &nome) const
{
    return findChild<QPushButton *>(nome);
}

bool FINANCEIRO_SUBFRMCARTAO::abridorConhecido() const
{
    return LBLOUTROFORM == u"VENDA CONSUMIDOR" || LBLOUTROFORM == u"PEDIDO CONSUMIDOR" || LBLOUTROFORM == u"CMER VENDA";
}

bool FINANCEIRO_SUBFRMCARTAO::operacaoDeCartao() const
{
    return LBLOPFI == u"4" || LBLOPFI == u"5" || LBLOPFI == u"23";
}

void FINANCEIRO_SUBFRMCARTAO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    lerAbridor();
}

void FINANCEIRO_SUBFRMCARTAO::lerAbridor()
{
    if (!abridorConhecido())
        return;
    LBLOPFI = abridor_.operacaoFinanceira();
    valorAPagar_ = abridor_.valorAPagar();
    TXTVALOR->setText(valorAPagar_.formatar());
    if (LBLOPFI == u"4")
        FRAOPCAO->setTitle(kCredito);
    else if (LBLOPFI == u"5")
        FRAOPCAO->setTitle(kDebito);
    else if (LBLOPFI == u"23")
        FRAOPCAO->setTitle(kRefeicao);
}

void FINANCEIRO_SUBFRMCARTAO::LIMPAR_CAMPOS()
{
    LBLcAdmC.clear();
    LBLADMINISTRADORA->clear();
    LBLcBandC.clear();
    LBLNR_RCCD.clear();
    LBLOPERADORA_CARTAO.clear();
    LBLOPFI.clear();
    TXTVALOR->clear();
}

void FINANCEIRO_SUBFRMCARTAO::CARREGAR_COMBO()
{
    if (!operacaoDeCartao())
        return;
    CMBCONTA_CARTAO->clear();
    const QStringList contas = contasCartaoRecebimento();
    CMBCONTA_CARTAO->addItems(contas);
    CMBCONTA_CARTAO->setCurrentIndex(static_cast<int>(contas.size()) - 1);
    // A single account is the one: chosen at once, with its administrator, as the
    // user's own choice would (a failure is recorded under that choice).
    if (contas.size() == 1) {
        CMBCONTA_CARTAO->setEnabled(false);
        guardar(proc::CMBCONTA_CARTAO_Click, QStringLiteral("CMBCONTA_CARTAO_Click"),
                [this] { CMBCONTA_CARTAO_Click(); });
    } else {
        CMBCONTA_CARTAO->setEnabled(true);
    }
    ui::PREENCHER_COMBO(CMBBANDEIRA, QStringLiteral("FINZTR_ADM_CARTAO_BANDEIRA"), QStringLiteral("BANDEIRA"));
}

void FINANCEIRO_SUBFRMCARTAO::MOSTRAR_BOTOES()
{
    BtCancela->setVisible(LBLPROCESSO == ui::modo::INICIAR);
}

void FINANCEIRO_SUBFRMCARTAO::MOSTRAR_OBJETOS()
{
    const std::pair<const QString &, QGroupBox *> quadros[] = {{kDebito, FRACARTAO_DEBITO},
                                                              {kAlimentacao, FRACARTATO_ALIMENTO},
                                                              {kCredito, FRACARTAO_CREDITO},
                                                              {kRefeicao, FRACARTAO_REFEICAO},
                                                              {kCombustivel, FRACARTAO_COMBUSTIVEL}};
    for (const auto &[legenda, quadro] : quadros)
        quadro->hide();
    for (const auto &[legenda, quadro] : quadros)
        if (FRAOPCAO->title() == legenda) {
            quadro->show();
            break;
        }
}

void FINANCEIRO_SUBFRMCARTAO::CMBCONTA_CARTAO_Click()
{
    if (CMBCONTA_CARTAO->currentText().isEmpty())
        return;
    // An account gone from the register since the list was read keeps nothing of the
    // one picked before it: the confirmation then asks for the administrator.
    const auto conta = contaCartaoRecebimento(CMBCONTA_CARTAO->currentText());
    LBLADMINISTRADORA->setText(conta ? conta->ADMINISTRADORA : QString());
    LBLcAdmC = conta ? conta->cAdmC : QString();
    LBLNR_RCCD = conta ? conta->NR_RCCD : QString();
}

void FINANCEIRO_SUBFRMCARTAO::CMBBANDEIRA_Click()
{
    if (CMBBANDEIRA->currentText().isEmpty())
        return;
    if (const auto codigo = codigoBandeira(CMBBANDEIRA->currentText()))
        LBLcBandC = QString::number(*codigo);
}

bool FINANCEIRO_SUBFRMCARTAO::valorAceito(texto::Dinheiro &valor)
{
    QString mensagem;
    // A third decimal is rounded to the cent, as the payment stores it.
    const auto lido = texto::Dinheiro::doBrasil(TXTVALOR->text().trimmed(), texto::Arredondamento::MetadeParaCima);
    if (TXTVALOR->text().trimmed().isEmpty() || (lido && lido->centavos() <= 0))
        mensagem = QStringLiteral("FAVOR INFORMAR O VALOR !");
    else if (!lido)
        mensagem = QStringLiteral(
            "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");
    else if (*lido > valorAPagar_)
        mensagem = QStringLiteral("O VALOR INFORMADO E MAIOR QUE O VALOR A PAGAR !");
    if (mensagem.isEmpty()) {
        valor = *lido;
        return true;
    }
    ui::MSG(mensagem, QString(), this);
    // The amount is mended as a partial payment.
    OPTPARCIAL->setChecked(true);
    FRAVALOR->setEnabled(true);
    TXTVALOR->setFocus();
    return false;
}

void FINANCEIRO_SUBFRMCARTAO::CONFIRMAR_CARTAO()
{
    if (LBLADMINISTRADORA->text().isEmpty()) {
        ui::MSG(QStringLiteral("Por favor informe a Administradora do Cartao"), QString(), this);
        return;
    }
    if (operacaoDeCartao() && abridorConhecido()) {
        PagamentoCartao p;
        if (!valorAceito(p.valor))
            return;
        p.cBandC = LBLcBandC;
        p.cAdmC = LBLcAdmC;
        p.NR_RCCD = LBLNR_RCCD;
        p.operadora = LBLOPERADORA_CARTAO;
        p.vencimento = sessao().data;
        abridor_.receberPagamentoCartao(p);
    }
    accept();
}

void FINANCEIRO_SUBFRMCARTAO::BtCancela_Click()
{
    if (LBLOUTROFORM == u"VENDA CONSUMIDOR")
        abridor_.limparOperacaoFinanceira();
    reject();
}

void abrirFinanceiroSubfrmCartao(const db::Sessao &sessao, AbridorCartao &abridor, QWidget *pai)
{
    auto *tela = new FINANCEIRO_SUBFRMCARTAO(sessao, abridor, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->LBLOUTROFORM = abridor.tituloAbridor();
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
