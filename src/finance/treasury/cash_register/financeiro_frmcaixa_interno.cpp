// The cash-register screen: its controls, their layout page by page and their
// wiring; what each mode and action does is in the caixa_interno_*.cpp files.

#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"

#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/treasury/cash_register/caixa_interno_comum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace arv::tesouraria {

using ui::nomeado;
using namespace caixa_interno;

namespace {

// A money box holds a DECIMAL(15,2) as the screens write it, thousands points
// included: "9.999.999.999.999,99".
constexpr int kLarguraValor = ui::filtros::LARGURA_VALOR;

// A value label: selectable, amounts to the right.
QLabel *rotulo(QWidget *pai, const char *nome, bool valor = false)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumWidth(90);
    if (valor)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *caixaValor(QWidget *pai, const char *nome)
{
    auto *t = nomeado(new QLineEdit(pai), nome);
    t->setMaxLength(kLarguraValor);
    t->setAlignment(Qt::AlignRight);
    return t;
}

// A box that comes filled ("0,00") is taken whole when the operator enters it, so
// the amount typed replaces it.
class SelecionarAoEntrar final : public QObject {
public:
    explicit SelecionarAoEntrar(QLineEdit *caixa) : QObject(caixa) { caixa->installEventFilter(this); }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto *caixa = qobject_cast<QLineEdit *>(alvo))
                QTimer::singleShot(0, caixa, &QLineEdit::selectAll);
        return false;
    }
};

} // namespace

FINANCEIRO_FRMCAIXA_INTERNO::FINANCEIRO_FRMCAIXA_INTERNO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(QLatin1Char('F'), 45, sessao, pai),
      FRAOPCAO(nomeado(new QGroupBox(QStringLiteral("SELECIONE"), this), "FRAOPCAO")),
      rotuloSelecao(rotulo(this, "LBLSELECAO")),
      LBLAJUDA(rotulo(this, "LBLAJUDA")),
      FRACAIXA(nomeado(new QGroupBox(this), "FRACAIXA")),
      LBLNR_OPCXA(rotulo(this, "LBLNR_OPCXA")),
      LBLOPERADOR(rotulo(this, "LBLOPERADOR")),
      LBLNOME_CXA(rotulo(this, "LBLNOME_CXA")),
      LBLNR_CXA(rotulo(this, "LBLNR_CXA")),
      LBLcCTA(rotulo(this, "LBLcCTA")),
      LBLSTATUS(rotulo(this, "LBLSTATUS")),
      LBLSPS(rotulo(this, "LBLSPS")),
      GRIDDADOS(nomeado(new Grade(this), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAABERTURA(nomeado(new QGroupBox(this), "FRAABERTURA")),
      CMBNR_CXA(nomeado(new QComboBox(this), "CMBNR_CXA")),
      LBLDATAABERTURA(rotulo(this, "LBLDATAABERTURA")),
      LBLHORAABERTURA(rotulo(this, "LBLHORAABERTURA")),
      LBLNOMEOPABERTURA(rotulo(this, "LBLNOMEOPABERTURA")),
      LBLTIPO_CONTA(rotulo(this, "LBLTIPO_CONTA")),
      LBLNOME_CONTA(rotulo(this, "LBLNOME_CONTA")),
      LBLNR_OPCX(rotulo(this, "LBLNR_OPCX")),
      FRAABERTURA_VALOR(nomeado(new QGroupBox(QStringLiteral("VALORES DE ABERTURA"), this), "FRAABERTURA_VALOR")),
      TXTABERTURADH(caixaValor(this, "TXTABERTURADH")),
      TXTABERTURACH(caixaValor(this, "TXTABERTURACH")),
      TXTABERTURACC(caixaValor(this, "TXTABERTURACC")),
      TXTABERTURAVALE(caixaValor(this, "TXTABERTURAVALE")),
      LBLABERTURA(rotulo(this, "LBLABERTURA", true)),
      FRAABERTURA_AJUDA(nomeado(new QGroupBox(this), "FRAABERTURA_AJUDA")),
      FRAENTRADA(nomeado(new QGroupBox(QStringLiteral("ENTRADA DE CAIXA"), this), "FRAENTRADA")),
      CMBOPENTRADA(nomeado(new QComboBox(this), "CMBOPENTRADA")),
      FRADINHEIRO(nomeado(new QGroupBox(QStringLiteral("DINHEIRO"), this), "FRADINHEIRO")),
      TXTENTRADA(caixaValor(this, "TXTENTRADA")),
      FRACHEQUE(nomeado(new QGroupBox(QStringLiteral("CHEQUE"), this), "FRACHEQUE")),
      LBLTPCONTA(rotulo(this, "LBLTPCONTA")),
      LBLPRACA(rotulo(this, "LBLPRACA")),
      LBLTELCHEQUE(rotulo(this, "LBLTELCHEQUE")),
      LBLCPFCNPJ(rotulo(this, "LBLCPFCNPJ")),
      LBLTITULAR(rotulo(this, "LBLTITULAR")),
      LBLRG(rotulo(this, "LBLRG")),
      LBLNRCHEQUE(rotulo(this, "LBLNRCHEQUE")),
      LBLCONTACH(rotulo(this, "LBLCONTACH")),
      LBLAGENCIA(rotulo(this, "LBLAGENCIA")),
      LBLNRBCO(rotulo(this, "LBLNRBCO")),
      LBLFANTASIABANCO(rotulo(this, "LBLFANTASIABANCO")),
      LBLDTVENCCHEQUE(rotulo(this, "LBLDTVENCCHEQUE")),
      LBLVLECHEQUE(rotulo(this, "LBLVLECHEQUE")),
      FRASALDO(nomeado(new QGroupBox(QStringLiteral("SALDO ATUAL DO CAIXA"), this), "FRASALDO")),
      GRIDCONSULTA(nomeado(new Grade(this), "GRIDCONSULTA")),
      LBLDTSALDO(rotulo(this, "LBLDTSALDO")),
      LBLTIMESALDO(rotulo(this, "LBLTIMESALDO")),
      LBLSALDO(rotulo(this, "LBLSALDO", true)),
      LBLDINHEIRO(rotulo(this, "LBLDINHEIRO", true)),
      LBLCHEQUE(rotulo(this, "LBLCHEQUE", true)),
      LBLCARTAO(rotulo(this, "LBLCARTAO", true)),
      LBLVALE(rotulo(this, "LBLVALE", true)),
      LBLANTERIOR(rotulo(this, "LBLANTERIOR", true)),
      LBLANTERIORDH(rotulo(this, "LBLANTERIORDH", true)),
      LBLANTERIORCH(rotulo(this, "LBLANTERIORCH", true)),
      LBLANTERIORCC(rotulo(this, "LBLANTERIORCC", true)),
      LBLANTERIORVL(rotulo(this, "LBLANTERIORVL", true)),
      LBLTOTALENTRADA(rotulo(this, "LBLTOTALENTRADA", true)),
      LBLENTRADADH(rotulo(this, "LBLENTRADADH", true)),
      LBLENTRADACH(rotulo(this, "LBLENTRADACH", true)),
      LBLENTRADACARTAO(rotulo(this, "LBLENTRADACARTAO", true)),
      LBLENTRADAVL(rotulo(this, "LBLENTRADAVL", true)),
      LBLTOTALSAIDA(rotulo(this, "LBLTOTALSAIDA", true)),
      LBLSDINHEIRO(rotulo(this, "LBLSDINHEIRO", true)),
      LBLSCHEQUE(rotulo(this, "LBLSCHEQUE", true)),
      LBLSCARTAO(rotulo(this, "LBLSCARTAO", true)),
      LBLSVL(rotulo(this, "LBLSVL", true)),
      FRAFECHAMENTO(nomeado(new QGroupBox(QStringLiteral("FECHAMENTO DO CAIXA"), this), "FRAFECHAMENTO")),
      LBLSALDOANTERIOR(rotulo(this, "LBLSALDOANTERIOR", true)),
      LBLDHANTERIOR(rotulo(this, "LBLDHANTERIOR", true)),
      LBLCHANTERIOR(rotulo(this, "LBLCHANTERIOR", true)),
      LBLCARTAOANTERIOR(rotulo(this, "LBLCARTAOANTERIOR", true)),
      LBLVALEANTERIOR(rotulo(this, "LBLVALEANTERIOR", true)),
      LBLTOTENTRADA(rotulo(this, "LBLTOTENTRADA", true)),
      LBLEDH(rotulo(this, "LBLEDH", true)),
      LBLECH(rotulo(this, "LBLECH", true)),
      LBLECC(rotulo(this, "LBLECC", true)),
      LBLEVALE(rotulo(this, "LBLEVALE", true)),
      LBLTOTSAIDA(rotulo(this, "LBLTOTSAIDA", true)),
      LBLSDH(rotulo(this, "LBLSDH", true)),
      LBLSCH(rotulo(this, "LBLSCH", true)),
      LBLSCC(rotulo(this, "LBLSCC", true)),
      LBLSVALE(rotulo(this, "LBLSVALE", true)),
      LBLSALDOREAL(rotulo(this, "LBLSALDOREAL", true)),
      LBLDHREAL(rotulo(this, "LBLDHREAL", true)),
      LBLCHREAL(rotulo(this, "LBLCHREAL", true)),
      LBLCCREAL(rotulo(this, "LBLCCREAL", true)),
      LBLVLREAL(rotulo(this, "LBLVLREAL", true)),
      TXTDINHEIRO(caixaValor(this, "TXTDINHEIRO")),
      TXTCHEQUE(caixaValor(this, "TXTCHEQUE")),
      TXTCARTAO(caixaValor(this, "TXTCARTAO")),
      TXTVALE(caixaValor(this, "TXTVALE")),
      LBLSALDOATUAL(rotulo(this, "LBLSALDOATUAL", true)),
      LBLDIFERENCA(rotulo(this, "LBLDIFERENCA", true)),
      LBLDHACERTO(rotulo(this, "LBLDHACERTO", true)),
      LBLCHACERTO(rotulo(this, "LBLCHACERTO", true)),
      LBLCARTAOACERTO(rotulo(this, "LBLCARTAOACERTO", true)),
      LBLVALEACERTO(rotulo(this, "LBLVALEACERTO", true)),
      FRAMOVE(nomeado(new QGroupBox(this), "FRAMOVE")),
      GRIDMOVE(nomeado(new Grade(this), "GRIDMOVE")),
      LBLITENSELECIONADOS(rotulo(this, "LBLITENSELECIONADOS")),
      FRASANGRIA(nomeado(new QGroupBox(QStringLiteral("SANGRIA"), this), "FRASANGRIA")),
      CmbOperacao(nomeado(new QComboBox(this), "CmbOperacao")),
      CMBCXCENTRAL(nomeado(new QComboBox(this), "CMBCXCENTRAL")),
      LBLDATAMOVIMENTO(rotulo(this, "LBLDATAMOVIMENTO")),
      LBLHORA(rotulo(this, "LBLHORA")),
      FRAENTRCAIXA(nomeado(new QGroupBox(this), "FRAENTRCAIXA")),
      FRASELTODOS(nomeado(new QGroupBox(QStringLiteral("OPÇÃO DE SELEÇÃO"), this), "FRASELTODOS")),
      CHKTODOS(nomeado(new QCheckBox(QStringLiteral("SELECIONAR TODOS"), this), "CHKTODOS")),
      LBLDISPONIVEL(rotulo(this, "LBLDISPONIVEL", true)),
      TXTSANGRIA(caixaValor(this, "TXTSANGRIA")),
      GRIDSALDO(nomeado(new Grade(this), "GRIDSALDO")),
      GRIDCOFRE(nomeado(new Grade(this), "GRIDCOFRE")),
      BtSalvar(botao(Botao::BTSALVAR)),
      BTOK(nomeado(new QPushButton(QStringLiteral("Confirmar"), this), "BTOK")),
      BTCANCELAR(botao(Botao::BtCancelar)),
      BTAJUDA(botao(Botao::BTAJUDA)),
      BTSAIR(botao(Botao::BTSAIR))
{
    setWindowTitle(QStringLiteral("CONTROLE DE CAIXA"));
    BtSalvar->setObjectName(QStringLiteral("BtSalvar"));
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));
    BTAJUDA->setText(QStringLiteral("A&JUDA"));
    BTSAIR->setText(QStringLiteral("SAIR"));
    BTOK->setAutoDefault(false);
    // Confirmar sits before Salvar in the button row, as on the old screen.
    if (auto *raiz = qobject_cast<QBoxLayout *>(layout()))
        for (int i = 0; i < raiz->count(); ++i)
            if (auto *linha = qobject_cast<QBoxLayout *>(raiz->itemAt(i)->layout()); linha && linha->indexOf(BtSalvar) >= 0)
                linha->insertWidget(linha->indexOf(BtSalvar), BTOK);

    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(ui::proc::MOSTRAR_BOTOES), QStringLiteral("MOSTRAR_BOTOES "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(ui::proc::BTSALVAR_Click), QStringLiteral("BtSalvar_Click"));

    // ---- action panel and session header, in one place ----
    QFont negrito = rotuloSelecao->font();
    negrito.setBold(true);
    rotuloSelecao->setFont(negrito);
    // The action list belongs to the action panel.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QVBoxLayout(FRAOPCAO);
    opcao->addWidget(rotuloSelecao);
    opcao->addWidget(CMBSEL);
    opcao->addWidget(LBLAJUDA);

    auto *cabecalho = new QGridLayout(FRACAIXA);
    const std::pair<const char *, QLabel *> camposCaixa[] = {
        {"NR.OPCXA", LBLNR_OPCXA}, {"OPERADOR", LBLOPERADOR}, {"STATUS :", LBLSTATUS},
        {"CAIXA", LBLNOME_CXA},    {"NR.CAIXA", LBLNR_CXA},   {"cCXA :", LBLcCTA}};
    int coluna = 0;
    for (const auto &[legenda, valor] : camposCaixa) {
        cabecalho->addWidget(new QLabel(QString::fromUtf8(legenda), this), coluna / 3, (coluna % 3) * 2);
        cabecalho->addWidget(valor, coluna / 3, (coluna % 3) * 2 + 1);
        ++coluna;
    }
    cabecalho->addWidget(LBLSPS, 0, 6);
    cabecalho->setColumnStretch(3, 1);
    LBLNR_OPCXA->setFont(negrito);
    LBLSTATUS->setFont(negrito);

    // ---- "Abertura" ----
    auto *abertura = new QGridLayout(FRAABERTURA);
    abertura->addWidget(new QLabel(QStringLiteral("NR CAIXA .:"), this), 0, 0);
    abertura->addWidget(CMBNR_CXA, 0, 1);
    abertura->addWidget(new QLabel(QStringLiteral("NUMERO OPCXA"), this), 0, 2);
    abertura->addWidget(LBLNR_OPCX, 0, 3);
    abertura->addWidget(new QLabel(QStringLiteral("DATA E HORA  DE ABERTURA"), this), 1, 0);
    abertura->addWidget(LBLDATAABERTURA, 1, 1);
    abertura->addWidget(LBLHORAABERTURA, 1, 2);
    abertura->addWidget(new QLabel(QStringLiteral("NOME DO OPERADOR"), this), 2, 0);
    abertura->addWidget(LBLNOMEOPABERTURA, 2, 1, 1, 3);
    abertura->addWidget(new QLabel(QStringLiteral("TIPO DE CONTA"), this), 3, 0);
    abertura->addWidget(LBLTIPO_CONTA, 3, 1);
    abertura->addWidget(new QLabel(QStringLiteral("CONTA .:"), this), 3, 2);
    abertura->addWidget(LBLNOME_CONTA, 3, 3);
    auto *valores = new QGridLayout(FRAABERTURA_VALOR);
    const std::pair<const char *, QWidget *> camposAbertura[] = {{"DINHEIRO", TXTABERTURADH},
                                                                {"CHEQUE", TXTABERTURACH},
                                                                {"CARTAO", TXTABERTURACC},
                                                                {"VALE", TXTABERTURAVALE},
                                                                {"SALDO", LBLABERTURA}};
    coluna = 0;
    for (const auto &[legenda, controle] : camposAbertura) {
        valores->addWidget(new QLabel(QString::fromUtf8(legenda), this), 0, coluna);
        valores->addWidget(controle, 1, coluna);
        ++coluna;
    }
    abertura->addWidget(FRAABERTURA_VALOR, 4, 0, 1, 5);
    // The spare width goes past the last value, so each caption keeps its value at hand.
    abertura->setColumnStretch(4, 1);
    auto *ajuda = new QVBoxLayout(FRAABERTURA_AJUDA);
    for (const char *linha :
         {"FUNCIONAMENTO DO CAIXA ", "ABERTURADO CAIXA - PROCESSO DE CONTROLE SE INICIA COM A ABERTURA",
          "ENTRADA DE CAIXA - TODA ENTRADA DE MOEDA NO CAIXA ,ADVEM DO FATURAMENTO OU DA DESPESA,FORA ESTES DEVERA SER "
          "DOCUMENTADA",
          "SANGRIA- OPERAÇÃO DE RETIRADA DE MOEDA DO CAIXA,PODE SER SOLICITADA AUTOMATICAMENTE OU POR OPERADOR OU VIA "
          "CAIXA CENTRAL",
          "FECHAMENTO DE CAIXA - INFORME TODOS AS MOEDAS DO CAIXA E OS DOCUMENTOS DE ENTRADA E SAIDA(SANGRIA)"}) {
        auto *l = new QLabel(QString::fromUtf8(linha), this);
        l->setWordWrap(true);
        ajuda->addWidget(l);
    }

    auto *entrada = new QGridLayout(FRAENTRADA);
    entrada->addWidget(new QLabel(QStringLiteral("OPERAÇÃO:"), this), 0, 0);
    entrada->addWidget(CMBOPENTRADA, 0, 1);
    auto *dinheiro = new QGridLayout(FRADINHEIRO);
    dinheiro->addWidget(new QLabel(QStringLiteral("VALOR R$"), this), 0, 0);
    dinheiro->addWidget(TXTENTRADA, 0, 1);
    auto *ajudaEntrada = new QLabel(
        QStringLiteral("INFORME O VALOR E TCLE CONFIRMAR P/ENTRADA E CANCELAR P/ANULAR CANCELAR A OPERAÇÃO"), this);
    ajudaEntrada->setWordWrap(true);
    dinheiro->addWidget(ajudaEntrada, 1, 0, 1, 3);
    auto *cheque = new QGridLayout(FRACHEQUE);
    const std::pair<const char *, QLabel *> camposCheque[] = {
        {"NR CHEQUE", LBLNRCHEQUE},  {"VALOR", LBLVLECHEQUE},     {"VENCIMENTO", LBLDTVENCCHEQUE},
        {"BANCO", LBLNRBCO},         {"", LBLFANTASIABANCO},      {"AGENCIA", LBLAGENCIA},
        {"CONTA", LBLCONTACH},       {"TIPO CONTA", LBLTPCONTA},  {"PRAÇA", LBLPRACA},
        {"TITULAR", LBLTITULAR},     {"CPF/CNPJ", LBLCPFCNPJ},    {"RG", LBLRG},
        {"TELEFONE", LBLTELCHEQUE}};
    int i = 0;
    for (const auto &[legenda, valor] : camposCheque) {
        cheque->addWidget(new QLabel(QString::fromUtf8(legenda), this), i / 3, (i % 3) * 2);
        cheque->addWidget(valor, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    cheque->setColumnStretch(6, 1);
    entrada->addWidget(FRADINHEIRO, 1, 0, 1, 3);
    entrada->addWidget(FRACHEQUE, 2, 0, 1, 3);
    entrada->setRowStretch(3, 1);
    entrada->setColumnStretch(2, 1);
    CMBOPENTRADA->setMinimumContentsLength(14);
    dinheiro->setColumnStretch(2, 1);

    auto *paginaAbertura = new QWidget(TABGERAL);
    auto *pa = new QGridLayout(paginaAbertura);
    pa->addWidget(FRAABERTURA, 0, 0);
    pa->addWidget(FRAABERTURA_AJUDA, 1, 0);
    pa->addWidget(FRAENTRADA, 0, 1, 2, 1);
    pa->setRowStretch(2, 1);
    TABGERAL->addTab(paginaAbertura, QStringLiteral("Abertura"));

    // ---- "Saldo/Movimento" ----
    auto *saldo = new QGridLayout(FRASALDO);
    auto *processados = new QHBoxLayout;
    processados->addWidget(new QLabel(QStringLiteral("MOVIMENTO DO CAIXA -DADOS PROCESSADOS A:"), this));
    processados->addWidget(LBLDTSALDO);
    processados->addWidget(LBLTIMESALDO);
    processados->addStretch(1);
    saldo->addLayout(processados, 0, 0, 1, 6);
    saldo->addWidget(GRIDCONSULTA, 1, 0, 1, 6);
    const char *colunasSaldo[] = {"TOTAL", "TOTAL DINHEIRO", "TOTAL CHEQUE", "TOTAL CARTAO", "TOTAL  VALE"};
    for (int k = 0; k < 5; ++k) {
        auto *l = new QLabel(QString::fromUtf8(colunasSaldo[k]), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        saldo->addWidget(l, 2, k + 1);
    }
    const std::pair<const char *, std::array<QLabel *, 5>> linhasSaldo[] = {
        {"ABERTURA", {LBLANTERIOR, LBLANTERIORDH, LBLANTERIORCH, LBLANTERIORCC, LBLANTERIORVL}},
        {"TOTAL ENTRADA", {LBLTOTALENTRADA, LBLENTRADADH, LBLENTRADACH, LBLENTRADACARTAO, LBLENTRADAVL}},
        {"TOTAL SAIDA", {LBLTOTALSAIDA, LBLSDINHEIRO, LBLSCHEQUE, LBLSCARTAO, LBLSVL}},
        {"SALDO ATUAL", {LBLSALDO, LBLDINHEIRO, LBLCHEQUE, LBLCARTAO, LBLVALE}}};
    int linha = 3;
    for (const auto &[legenda, rotulos] : linhasSaldo) {
        saldo->addWidget(new QLabel(QString::fromUtf8(legenda), this), linha, 0);
        for (int k = 0; k < 5; ++k)
            saldo->addWidget(rotulos[static_cast<size_t>(k)], linha, k + 1);
        ++linha;
    }
    saldo->setRowStretch(1, 1);
    auto *paginaSaldo = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaSaldo))->addWidget(FRASALDO);
    TABGERAL->addTab(paginaSaldo, QStringLiteral("Saldo/Movimento"));

    // ---- "Fechamento do Caixa": the recorded figures beside the count ----
    auto *fechamento = new QGridLayout(FRAFECHAMENTO);
    const char *colunasFechamento[] = {"ABERTURA", "ENTRADA", "SAIDA", "ATUAL", "APURADO", "FECHAMENTO"};
    for (int k = 0; k < 6; ++k) {
        auto *l = new QLabel(QString::fromUtf8(colunasFechamento[k]), this);
        l->setFont(negrito);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fechamento->addWidget(l, 0, k + 1);
    }
    const std::pair<const char *, std::array<QWidget *, 6>> linhasFechamento[] = {
        {"TOTAL",
         {LBLSALDOANTERIOR, LBLTOTENTRADA, LBLTOTSAIDA, LBLSALDOREAL, LBLSALDOATUAL, LBLDIFERENCA}},
        {"DINHEIRO", {LBLDHANTERIOR, LBLEDH, LBLSDH, LBLDHREAL, TXTDINHEIRO, LBLDHACERTO}},
        {"CHEQUE", {LBLCHANTERIOR, LBLECH, LBLSCH, LBLCHREAL, TXTCHEQUE, LBLCHACERTO}},
        {"CARTAO ", {LBLCARTAOANTERIOR, LBLECC, LBLSCC, LBLCCREAL, TXTCARTAO, LBLCARTAOACERTO}},
        {"VALES", {LBLVALEANTERIOR, LBLEVALE, LBLSVALE, LBLVLREAL, TXTVALE, LBLVALEACERTO}}};
    linha = 1;
    for (const auto &[legenda, controles] : linhasFechamento) {
        fechamento->addWidget(new QLabel(QString::fromUtf8(legenda), this), linha, 0);
        for (int k = 0; k < 6; ++k)
            fechamento->addWidget(controles[static_cast<size_t>(k)], linha, k + 1);
        ++linha;
    }
    LBLDIFERENCA->setFont(negrito);
    for (QLineEdit *t : {TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE})
        t->setMaximumWidth(160);
    fechamento->setRowStretch(linha, 1);
    fechamento->setColumnStretch(7, 1);
    auto *paginaFechamento = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaFechamento))->addWidget(FRAFECHAMENTO);
    TABGERAL->addTab(paginaFechamento, QStringLiteral("Fechamento do Caixa"));

    // ---- "Movimentação" ----
    (new QVBoxLayout(FRAMOVE))->addWidget(GRIDMOVE);
    LBLITENSELECIONADOS->hide();
    auto *paginaMove = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaMove))->addWidget(FRAMOVE);
    TABGERAL->addTab(paginaMove, QStringLiteral("Movimentação"));

    // ---- "Sangria" ----
    auto *sangria = new QGridLayout(FRASANGRIA);
    auto *operacao = new QHBoxLayout;
    operacao->addWidget(new QLabel(QStringLiteral("OPERAÇÃO:"), this));
    operacao->addWidget(CmbOperacao);
    operacao->addWidget(new QLabel(QStringLiteral("COFRE:"), this));
    operacao->addWidget(CMBCXCENTRAL);
    operacao->addWidget(new QLabel(QStringLiteral("DT MOVIMENTO"), this));
    operacao->addWidget(LBLDATAMOVIMENTO);
    operacao->addWidget(new QLabel(QStringLiteral("HORA"), this));
    operacao->addWidget(LBLHORA);
    operacao->addStretch(1);
    sangria->addLayout(operacao, 0, 0);
    sangria->addWidget(GRIDSALDO, 1, 0);
    (new QHBoxLayout(FRASELTODOS))->addWidget(CHKTODOS);
    auto *selecionado = new QHBoxLayout(FRAENTRCAIXA);
    selecionado->addWidget(FRASELTODOS);
    selecionado->addWidget(new QLabel(QStringLiteral("DISPONIVEL"), this));
    selecionado->addWidget(LBLDISPONIVEL);
    selecionado->addWidget(new QLabel(QStringLiteral("VALOR SELECIONADO:"), this));
    selecionado->addWidget(TXTSANGRIA);
    selecionado->addStretch(1);
    sangria->addWidget(FRAENTRCAIXA, 2, 0);
    sangria->addWidget(GRIDCOFRE, 3, 0);
    sangria->setRowStretch(1, 2);
    sangria->setRowStretch(3, 1);
    auto *paginaSangria = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaSangria))->addWidget(FRASANGRIA);
    TABGERAL->addTab(paginaSangria, QStringLiteral("Sangria"));

    auto *raiz = new QGridLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO, 0, 0);
    raiz->addWidget(FRACAIXA, 0, 1);
    raiz->addWidget(TABGERAL, 1, 0, 1, 2);
    raiz->addWidget(GRIDDADOS, 1, 0, 1, 2);
    raiz->setRowStretch(1, 1);
    raiz->setColumnStretch(0, 2);
    raiz->setColumnStretch(1, 3);
    resize(1280, 800);

    // ---- events ----
    connect(CMBNR_CXA, &QComboBox::activated, this,
            [this] { guardar(p::CMBNR_CXA_Click, QStringLiteral("CMBNR_CXA_Click "), [this] { CMBNR_CXA_Click(); }); });
    for (QLineEdit *t : {TXTABERTURADH, TXTABERTURACH, TXTABERTURACC, TXTABERTURAVALE}) {
        ui::instalarFiltroValor(t);
        new SelecionarAoEntrar(t);
        connect(t, &QLineEdit::textChanged, this, [this] { somarAbertura(); });
        connect(t, &QLineEdit::editingFinished, this, [this, t] {
            if (!t->text().isEmpty())
                t->setText(valorTexto(lerValor(t->text())));
        });
    }
    ui::instalarFiltroValor(TXTENTRADA);
    ui::instalarFiltroValor(TXTSANGRIA);

    // The count: every change recomputes; Enter moves on; leaving rewrites the amount.
    struct Contagem {
        QLineEdit *caixa;
        QLineEdit *proxima;
        int mudanca, tecla, saida;
        const char *nome;
    };
    const Contagem contagens[] = {
        {TXTDINHEIRO, TXTCHEQUE, p::TXTDINHEIRO_KeyPress, p::TXTDINHEIRO_KeyPress, p::TXTDINHEIRO_LostFocus,
         "TXTDINHEIRO"},
        {TXTCHEQUE, TXTCARTAO, p::TXTCHEQUE_Change, p::TXTCHEQUE_KeyPress, p::TXTCHEQUE_LostFocus, "TXTCHEQUE"},
        {TXTCARTAO, TXTVALE, p::TXTCARTAO_Change, p::TXTCARTAO_KeyPress, p::TXTCARTAO_LostFocus, "TXTCARTAO"},
        {TXTVALE, nullptr, p::TXTVALE_Change, p::TXTVALE_KeyPress, p::TXTVALE_LostFocus, "TXTVALE"}};
    for (const Contagem &k : contagens) {
        const QString nome = QString::fromLatin1(k.nome);
        ui::instalarFiltroValor(k.caixa, [this, k, nome] {
            guardar(k.tecla, nome + QStringLiteral("_KeyPress"), [this, k] {
                APURAR();
                if (k.proxima)
                    k.proxima->setFocus(Qt::TabFocusReason);
            });
        });
        connect(k.caixa, &QLineEdit::textChanged, this, [this, k, nome] {
            guardar(k.mudanca, nome + QStringLiteral("_Change"), [this] { APURAR(); });
        });
        connect(k.caixa, &QLineEdit::editingFinished, this, [this, k, nome] {
            guardar(k.saida, nome + QStringLiteral("_LostFocus"), [this, k] { formatarContagem(k.caixa); });
        });
    }

    connect(CMBOPENTRADA, &QComboBox::activated, this, [this] {
        guardar(p::CMBOPENTRADA_Click, QStringLiteral("CMBOPENTRADA_Click"), [this] { CMBOPENTRADA_Click(); });
    });
    connect(CmbOperacao, &QComboBox::activated, this, [this] {
        guardar(p::CmbOperacao_Click, QStringLiteral("CMBOPERACAO_Click"), [this] { CmbOperacao_Click(); });
    });
    connect(GRIDSALDO, &QTableWidget::cellClicked, this,
            [this] { guardar(p::GRIDSALDO_Click, QStringLiteral("GRIDSALDO_Click"), [this] { GRIDSALDO_Click(); }); });
    connect(CHKTODOS, &QCheckBox::clicked, this,
            [this] { guardar(p::CHKTODOS_Click, QStringLiteral("CHKTODOS_Click"), [this] { CHKTODOS_Click(); }); });
    connect(BTOK, &QPushButton::clicked, this,
            [this] { guardar(p::BtOK_Click, QStringLiteral("BtOK_Click"), [this] { BtOK_Click(); }); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::iniciar()
{
    reiniciarEm(ui::modo::INICIAR);
}

void abrirFinanceiroFrmCaixaInterno(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCAIXA_INTERNO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
