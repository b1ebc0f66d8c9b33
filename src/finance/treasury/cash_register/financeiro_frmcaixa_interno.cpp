#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"

#include "core/db/configuracao.h"
#include "core/db/documentacao.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"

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
#include <optional>
#include <vector>

namespace arv::tesouraria {

using texto::Dinheiro;
using ui::Grade;
using ui::nomeado;

namespace {

// Mode words of this screen.
const QString kIniciar = QStringLiteral("INICIAR");
const QString kAbertura = QStringLiteral("ABERTURA");
const QString kSel = QStringLiteral("SEL");
const QString kFechar = QStringLiteral("FECHAR");
const QString kEntrada = QStringLiteral("ENTRADA");
const QString kSaida = QStringLiteral("SAIDA");

// Process steps.
constexpr qint32 kPassoAbertura = 4150;
constexpr qint32 kPassoSaldo = 4151;
constexpr qint32 kPassoFechamento = 4152;
constexpr qint32 kPassoEntrada = 4153;
constexpr qint32 kPassoSangria = 4154;

const QString kSangria = QStringLiteral("PFC04-SANGRIA CAIXA");
const QString kTodas = QStringLiteral("TODAS");

// A money box holds a DECIMAL(15,2): thirteen digits, the comma and two decimals.
constexpr int kLarguraValor = 16;

// Procedures of this screen in its error tags.
namespace p {
constexpr int MOSTRAR_VALORES = 4;
constexpr int BtOK_Click = 7;
constexpr int CHKTODOS_Click = 12;
constexpr int CMBOPENTRADA_Click = 14;
constexpr int GRIDSALDO_Click = 24;
constexpr int TXTCARTAO_Change = 25;
constexpr int TXTCARTAO_KeyPress = 26;
constexpr int TXTCARTAO_LostFocus = 27;
constexpr int TXTCHEQUE_Change = 28;
constexpr int TXTCHEQUE_KeyPress = 29;
constexpr int TXTCHEQUE_LostFocus = 30;
constexpr int TXTDINHEIRO_KeyPress = 32;
constexpr int AJUSTAR_GRIDCONSULTA = 35;
constexpr int CmbOperacao_Click = 36;
constexpr int CARREGAR_GRIDCONSULTA = 37;
constexpr int TXTDINHEIRO_LostFocus = 39;
constexpr int TXTVALE_Change = 40;
constexpr int TXTVALE_KeyPress = 41;
constexpr int TXTVALE_LostFocus = 42;
constexpr int AJUSTAR_GRIDSANGRIA = 47;
constexpr int AJUSTAR_GRIDSALDO = 48;
constexpr int GRAVAR_FIN_CTACXA_DIFCAIXA = 49;
constexpr int CARREGAR_GRIDSANGRIA = 50;
constexpr int MOSTRAR_TOTAL = 51;
constexpr int ZERAR_VARIAVEIS = 52;
constexpr int AJUSTAR_GRIDMOVE = 53;
constexpr int CARREGAR_GRIDMOVE = 54;
constexpr int MOSTRAR_CONTA_CAIXA = 63;
constexpr int AJUSTAR_GRIDCAIXACENTRAL = 66;
constexpr int CMBNR_CXA_Click = 67;
} // namespace p

// The tick of a pick-up row.
constexpr int kColunaSangria = 5;
const QString kMarcado = QStringLiteral("Sim");

using Al = Grade::Alinhamento;
constexpr Al C = Al::CentroCentro;
constexpr Al E = Al::EsquerdaCentro;
constexpr Al G = Al::Geral;

// The columns the session's lists share: the movement, the operation, then the
// cheque and card details; each list adds its own mark column and last three.
std::vector<Grade::Cabecalho> colunasMovimento(Grade::Cabecalho operacao, std::optional<Grade::Cabecalho> marca,
                                                std::array<Grade::Cabecalho, 3> finais)
{
    std::vector<Grade::Cabecalho> c{{u"DATA", 1300, C}, {u"RAZÃO SOCIAL", 4500, G}, {u"ENTRADA", 1500, E},
                                    {u"SAIDA", 1500, E}, operacao};
    if (marca)
        c.push_back(*marca);
    c.insert(c.end(), {{u"NR.CHEQUE", 1700, G},       {u"BANCO", 2300, G},         {u"DOCUMENTO", 2000, C},
                       {u"OBSERVAÇÃO", 4000, C},      {u"DUPLICATA", 1000, C},     {u"FATURA", 1000, C},
                       {u"TELCHEQUE", 1500, C},       {u"CONTACHEQUE", 2000, C},   {u"AGENCIACHEQUE", 1500, C},
                       {u"CPFCHEQUE", 1500, C},       {u"RGCHEQUE", 1400, C},      {u"TITULAR CHEQUE", 3000, C},
                       {u"ENDEREÇO CLIENTE BALCAO", 3000, C}, {u"CARTAO CREDITO", 1500, C}, {u"NR ORPAG", 1200, C},
                       {u"DATA CHEQUE", 1400, C},     {u"TP CONTA", 1000, C},      {u"NR BANCO", 1200, C},
                       {u"PRACA", 900, C}});
    c.insert(c.end(), finais.begin(), finais.end());
    return c;
}

const std::array<Grade::Cabecalho, 3> kFinaisBaixa{{{u"NR BAIXA", 1200, C}, {u"NR_OPCX", 1200, C}, {u"NR_MOVE", 1200, C}}};

const std::vector<Grade::Cabecalho> kGridDados = colunasMovimento({u"OPERAÇÃO", 2000, E}, std::nullopt, kFinaisBaixa);
const std::vector<Grade::Cabecalho> kGridConsulta = colunasMovimento({u"OPERAÇÃO", 2500, E}, std::nullopt, kFinaisBaixa);
const std::vector<Grade::Cabecalho> kGridMove =
    colunasMovimento({u"OPERAÇÃO", 2500, E}, Grade::Cabecalho{u"FECHAMENTO", 1700, G},
                     {{{u"CAMBIO", 1000, C}, {u"SAÍDA", 1200, C}, {u"MOVE", 1200, C}}});
const std::vector<Grade::Cabecalho> kGridSaldo =
    colunasMovimento({u"OPERAÇÃO", 1500, C}, Grade::Cabecalho{u"SANGRIA", 1700, G},
                     {{{u"CAMBIO", 1000, C}, {u"SAÍDA", 600, C}, {u"MOVE", 600, C}}});

const Grade::Cabecalho kGridCofre[] = {{u"NR SANGRIA", 1500, C},
                                       {u"DATA SANGRIA", 1500, C},
                                       {u"NOME DO COFRE", 2000, E},
                                       {u"VALOR SANGRIA", 1400, E},
                                       {u"OPERAÇÃO FINANCEIRA", 2000, C}};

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

QString valorTexto(Dinheiro d)
{
    return d.formatar();
}

// An amount typed in Brazilian form; an empty box or one without digits is 0.
Dinheiro lerValor(const QString &texto)
{
    return Dinheiro::doBrasil(texto, texto::Arredondamento::MetadeParaCima).value_or(Dinheiro());
}

QString textoCodigo(const std::optional<qint32> &c)
{
    return c ? QString::number(*c) : QString();
}

// The register number as the header shows it: three digits.
QString numeroCaixa(const QString &nr)
{
    bool ok = false;
    const int n = nr.toInt(&ok);
    return ok ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : nr;
}

QString textoOpcional(const std::optional<Dinheiro> &d)
{
    return d && *d != Dinheiro() ? valorTexto(*d) : QStringLiteral("0,00");
}

QString operacaoTexto(const MovimentoSessao &m)
{
    return m.opfi ? QString::number(*m.opfi) + QLatin1Char('-') + m.operacao : QString();
}

QString razaoSocial(const QString &r)
{
    return r.isEmpty() ? QStringLiteral("CLIENTE NÃO IDENTIFICADO") : r;
}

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

// ---- start and modes ----

void FINANCEIRO_FRMCAIXA_INTERNO::LIMPAR_CAMPOS()
{
    for (QLineEdit *t : {TXTCARTAO, TXTCHEQUE, TXTDINHEIRO, TXTVALE, TXTSANGRIA, TXTENTRADA})
        t->clear();
    for (QLabel *l : {LBLNOME_CXA, LBLCARTAOACERTO, LBLCARTAOANTERIOR, LBLCHACERTO, LBLCHANTERIOR, LBLDATAMOVIMENTO,
                      LBLDHACERTO, LBLDHANTERIOR, LBLDIFERENCA, LBLHORA, LBLOPERADOR, LBLSALDOANTERIOR, LBLSALDOATUAL,
                      LBLSDH, LBLSDINHEIRO, LBLSCARTAO, LBLVALEACERTO, LBLVALEANTERIOR})
        l->clear();
    // A start finds the session anew: nothing of the last one stays on the screen.
    for (QLabel *l : {LBLNR_OPCX, LBLNR_OPCXA, LBLNR_CXA, LBLcCTA, LBLSTATUS, LBLSPS, LBLNOME_CONTA, LBLTIPO_CONTA,
                      LBLNOMEOPABERTURA})
        l->clear();
    conta.reset();
    sessaoCaixa.reset();
    caixaEscolhido.reset();
    vNR_SANGRIA.reset();
}

void FINANCEIRO_FRMCAIXA_INTERNO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    sessaoCaixa = sessaoAbertaDoUsuario(sessao().CUS);
    if (sessaoCaixa) {
        LBLSPS->setText(QString::number(statusCaixa::SessaoAberta));
        LBLSTATUS->setText(sessaoCaixa->status);
        LBLNR_OPCX->setText(QString::number(sessaoCaixa->NR_OPCX));
        LBLcCTA->setText(textoCodigo(sessaoCaixa->cCTA));
        LBLNR_CXA->setText(numeroCaixa(sessaoCaixa->NR_CXA));
    } else {
        LBLSPS->clear();
    }
    guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_CONTA_CAIXA()
{
    conta = contaDoOperador(sessao().CUS);
    if (!conta)
        return;
    LBLcCTA->setText(QString::number(conta->cCTA));
    LBLNOME_CONTA->setText(conta->nomeConta);
    LBLTIPO_CONTA->setText(conta->tipoConta);
    LBLNOMEOPABERTURA->setText(conta->operador);
    if (!conta->operador.isEmpty())
        LBLOPERADOR->setText(conta->operador);

    // The account's open session is the one the operator works in.
    if (std::optional<SessaoCaixa> s = sessaoAbertaDaConta(conta->cCTA))
        sessaoCaixa = std::move(s);
    if (!sessaoCaixa)
        return;
    LBLNR_OPCX->setText(QString::number(sessaoCaixa->NR_OPCX));
    LBLNR_OPCXA->setText(LBLNR_OPCX->text());
    LBLNR_CXA->setText(numeroCaixa(sessaoCaixa->NR_CXA));
    LBLNOME_CXA->setText(sessaoCaixa->NOME_CXA);
    LBLSPS->setText(QString::number(statusCaixa::SessaoAberta));
    LBLSTATUS->setText(sessaoCaixa->status);
}

QString FINANCEIRO_FRMCAIXA_INTERNO::modoDoPasso(qint32 pse)
{
    switch (pse) {
    case kPassoAbertura: return kAbertura;
    case kPassoSaldo: return kSel;
    case kPassoFechamento: return kFechar;
    case kPassoEntrada: return kEntrada;
    case kPassoSangria: return kSaida;
    default: return LBLPROCESSO; // any other step shows the current mode again
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::CARREGAR_COMBO()
{
    // Every change of mode starts the count afresh.
    guardar(p::ZERAR_VARIAVEIS, QStringLiteral("ZERAR_VARIAVEIS"), [this] { ZERAR_CONTAGEM(); });

    if (LBLPROCESSO == kIniciar) {
        if (!PRC)
            return;
        const QString marca = sessaoCaixa ? QStringLiteral("ABERTO") : QStringLiteral("FECHADO");
        CMBSEL->clear();
        CMBSEL->addItems(db::listaComboDocCmer(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), marca,
                                               QStringLiteral("PRC"), QString::number(*PRC))
                             .valor);
        if (db::OBTER_CONFIGURACAO_SN(QStringLiteral("confarv_financeiro"), QStringLiteral("CxaCtral"), sessao().cRSS)
            == u"S")
            CMBSEL->addItem(kSangria);
        CMBSEL->setCurrentIndex(-1);
    } else if (LBLPROCESSO == kAbertura) {
        caixaEscolhido.reset();
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBNR_CXA, QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO"), QStringLiteral("NR_CXA"),
                                         QStringLiteral("SPS"), QString::number(statusCaixa::Livre));
    } else if (LBLPROCESSO == kFechar) {
        guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
    } else if (LBLPROCESSO == kEntrada) {
        CMBOPENTRADA->setEnabled(true);
        CMBOPENTRADA->clear();
        CMBOPENTRADA->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE")});
        CMBOPENTRADA->setCurrentIndex(-1);
        TXTENTRADA->clear();
        chequeEntrada.reset();
        for (QLabel *l : {LBLTPCONTA, LBLPRACA, LBLTELCHEQUE, LBLCPFCNPJ, LBLTITULAR, LBLRG, LBLNRCHEQUE, LBLCONTACH,
                          LBLAGENCIA, LBLNRBCO, LBLFANTASIABANCO, LBLDTVENCCHEQUE, LBLVLECHEQUE})
            l->clear();
        MOSTRAR_CONTA_CAIXA();
    } else if (LBLPROCESSO == kSaida) {
        CmbOperacao->setEnabled(true);
        CmbOperacao->clear();
        CmbOperacao->addItems({kTodas, QStringLiteral("CHEQUE"), QStringLiteral("DINHEIRO"),
                               QStringLiteral("CARTAO CREDITO"), QStringLiteral("VALE")});
        CmbOperacao->setCurrentText(kTodas);
        CHKTODOS->setChecked(false);
        TXTSANGRIA->clear();
        LBLDISPONIVEL->clear();
        LBLDATAMOVIMENTO->setText(texto::FORMATAR_DATA(db::agora().date()));
        LBLHORA->setText(db::agora().time().toString(QStringLiteral("HH:mm")));
        vNR_SANGRIA.reset();
        MOSTRAR_CONTA_CAIXA();
        guardar(p::GRAVAR_FIN_CTACXA_DIFCAIXA, QStringLiteral("GRAVAR_FIN_CTACXA_DIFCAIXA "),
                [this] { GRAVAR_FIN_CTACXA_DIFCAIXA(false); });
        guardar(p::AJUSTAR_GRIDSANGRIA, QStringLiteral("AJUSTAR_GRIDSANGRIA"), [this] { AJUSTAR_GRIDSANGRIA(); });
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_DADOS()
{
    guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
    if (PSE == kPassoSaldo)
        guardar(p::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
    else
        guardar(p::CARREGAR_GRIDMOVE, QStringLiteral("CARREGAR_GRIDMOVE"), [this] { CARREGAR_GRIDMOVE(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_OBJETOS()
{
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(FRACAIXA),
                       static_cast<QWidget *>(TABGERAL), static_cast<QWidget *>(GRIDDADOS),
                       static_cast<QWidget *>(FRAABERTURA), static_cast<QWidget *>(FRAABERTURA_AJUDA),
                       static_cast<QWidget *>(FRAABERTURA_VALOR), static_cast<QWidget *>(FRAENTRADA),
                       static_cast<QWidget *>(FRADINHEIRO), static_cast<QWidget *>(FRACHEQUE),
                       static_cast<QWidget *>(FRASANGRIA), static_cast<QWidget *>(FRAENTRCAIXA),
                       static_cast<QWidget *>(FRASALDO), static_cast<QWidget *>(FRAFECHAMENTO)})
        w->hide();
    for (int aba = 0; aba < TABGERAL->count(); ++aba)
        TABGERAL->setTabVisible(aba, false);
    const auto mostrarAba = [this](Aba aba) { TABGERAL->setTabVisible(aba, true); };

    if (LBLPROCESSO == kIniciar) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        GRIDDADOS->show();
        // The operator sees the open session beside the actions.
        FRACAIXA->setVisible(sessaoCaixa.has_value());
        guardar(p::AJUSTAR_GRIDCAIXACENTRAL, QStringLiteral("AJUSTAR_GRIDCAIXACENTRAL"),
                [this] { AJUSTAR_GRIDCAIXACENTRAL(); });
    } else if (LBLPROCESSO == kSel) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaSaldo);
        FRASALDO->show();
        FRASALDO->setEnabled(true);
        TABGERAL->setCurrentIndex(AbaSaldo);
    } else if (LBLPROCESSO == kAbertura) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarAba(AbaAbertura);
        FRAABERTURA->show();
        FRAABERTURA_AJUDA->show();
        FRAABERTURA_VALOR->show();
        const QDate hoje = sessao().data.isValid() ? sessao().data : db::agora().date();
        LBLDATAABERTURA->setText(texto::FORMATAR_DATA(hoje));
        LBLDATAMOVIMENTO->setText(texto::FORMATAR_DATA(hoje));
        LBLHORAABERTURA->setText(db::agora().time().toString(QStringLiteral("HH:mm:ss")));
        guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
        LBLNR_OPCX->setText(QStringLiteral("NOVO"));
        for (QLineEdit *t : {TXTABERTURACC, TXTABERTURADH, TXTABERTURACH, TXTABERTURAVALE})
            t->setText(QStringLiteral("0,00"));
        somarAbertura();
        TABGERAL->setCurrentIndex(AbaAbertura);
    } else if (LBLPROCESSO == kFechar) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaFechamento);
        FRAFECHAMENTO->show();
        FRAFECHAMENTO->setEnabled(true);
        mostrarAba(AbaMovimentacao);
        TABGERAL->setCurrentIndex(AbaFechamento);
    } else if (LBLPROCESSO == kEntrada) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaAbertura);
        FRAENTRADA->show();
        TABGERAL->setCurrentIndex(AbaAbertura);
    } else if (LBLPROCESSO == kSaida) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaSangria);
        FRASANGRIA->show();
        GRIDCOFRE->setVisible(vNR_SANGRIA.has_value());
        TABGERAL->setCurrentIndex(AbaSangria);
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_BOTOES()
{
    BtSalvar->hide();
    BTOK->hide();
    if (LBLPROCESSO == kAbertura || LBLPROCESSO == kFechar)
        BtSalvar->show();
    BTSAIR->show();
    BTCANCELAR->show();
}

// ---- opening ----

void FINANCEIRO_FRMCAIXA_INTERNO::CMBNR_CXA_Click()
{
    if (CMBNR_CXA->currentText().isEmpty())
        return;
    caixaEscolhido = caixaPeloNumero(CMBNR_CXA->currentText());
    LBLNR_CXA->setText(CMBNR_CXA->currentText());
    LBLNOME_CXA->setText(caixaEscolhido ? caixaEscolhido->NOME_CXA : QString());
}

void FINANCEIRO_FRMCAIXA_INTERNO::somarAbertura()
{
    Dinheiro total;
    for (QLineEdit *t : {TXTABERTURADH, TXTABERTURACH, TXTABERTURACC, TXTABERTURAVALE})
        total += lerValor(t->text());
    LBLABERTURA->setText(valorTexto(total));
}

void FINANCEIRO_FRMCAIXA_INTERNO::abrir()
{
    PedidoAbertura pedido;
    pedido.cCTA = conta->cCTA;
    pedido.IDcaixa = caixaEscolhido->IDcaixa;
    pedido.NR_CXA = caixaEscolhido->NR_CXA;
    pedido.abertura = PorEspecie(lerValor(TXTABERTURADH->text()), lerValor(TXTABERTURACH->text()),
                                 lerValor(TXTABERTURACC->text()), lerValor(TXTABERTURAVALE->text()));
    const db::ComAviso<qint32> r = abrirCaixa(pedido, sessao());
    if (r.aviso) {
        ui::mostrarAviso(r.aviso, this);
        // The register may have been taken meanwhile: the list is read again.
        caixaEscolhido.reset();
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBNR_CXA, QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO"), QStringLiteral("NR_CXA"),
                                         QStringLiteral("SPS"), QString::number(statusCaixa::Livre));
        return;
    }
    LBLNR_OPCX->setText(QString::number(r.valor));
    zerarComandas(r.valor);
    reiniciarEm(ui::modo::INICIAR);
}

// ---- statement, movements and balances ----

void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDCAIXACENTRAL()
{
    GRIDDADOS->definirCabecalhos(kGridDados);
}

void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDCONSULTA()
{
    LBLDTSALDO->setText(texto::FORMATAR_DATA(sessao().data));
    LBLTIMESALDO->setText(db::agora().time().toString(QStringLiteral("HH:mm:ss")));
    guardar(p::ZERAR_VARIAVEIS, QStringLiteral("ZERAR_VARIAVEIS"), [this] { saldo = SaldoSessao{}; });
    GRIDCONSULTA->definirCabecalhos(kGridConsulta);
}

void FINANCEIRO_FRMCAIXA_INTERNO::CARREGAR_GRIDCONSULTA()
{
    LBLDATAMOVIMENTO->setText(texto::FORMATAR_DATA(db::agora().date()));
    LBLHORA->setText(db::agora().time().toString(QStringLiteral("HH:mm")));
    guardar(p::AJUSTAR_GRIDCONSULTA, QStringLiteral("AJUSTAR_GRIDCONSULTA"), [this] { AJUSTAR_GRIDCONSULTA(); });
    std::vector<MovimentoSessao> movimentos;
    if (sessaoCaixa)
        movimentos = movimentosDaSessao(sessaoCaixa->NR_OPCX, sessaoCaixa->cCTA);
    std::vector<QStringList> linhas;
    linhas.reserve(movimentos.size());
    for (const MovimentoSessao &m : movimentos)
        linhas.push_back({texto::FORMATAR_DATA(m.DT_MOVE), razaoSocial(m.razaoSocial), textoOpcional(m.entrada),
                          textoOpcional(m.saida), operacaoTexto(m), m.NR_CHQ, m.nomeBanco, m.documento, m.observacao,
                          QString(), QString(), m.TEL_CHQ, m.CC_CHQ, m.AG_CHQ, m.CPFCNPJ_CHQ, m.RGIE_CHQ, m.TITULAR_CHQ,
                          m.END_CLIBALCAO, m.CONTA_CARTAO, m.NR_ORPAG, m.DT_CHQ, m.TP_CC, m.NR_BCO, m.NR_COMP,
                          textoCodigo(m.nBAIXA), textoCodigo(m.NR_OPCX), QString::number(m.NR_MOVE)});
    GRIDCONSULTA->adicionarLinhas(linhas);
    if (movimentos.empty() && LBLPROCESSO != kAbertura)
        ui::MSG(QStringLiteral("NAO HA MOVIMENTO"), QString(), this);
    saldo = somarSessao(sessaoCaixa ? sessaoCaixa->abertura : PorEspecie(), movimentos);
    guardar(p::MOSTRAR_VALORES, QStringLiteral("MOSTRAR_VALORES"), [this] { MOSTRAR_VALORES(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDMOVE()
{
    guardar(p::ZERAR_VARIAVEIS, QStringLiteral("ZERAR_VARIAVEIS"), [this] { saldo = SaldoSessao{}; });
    GRIDMOVE->definirCabecalhos(kGridMove);
}

void FINANCEIRO_FRMCAIXA_INTERNO::CARREGAR_GRIDMOVE()
{
    guardar(p::AJUSTAR_GRIDMOVE, QStringLiteral("AJUSTAR_GRIDMOVE"), [this] { AJUSTAR_GRIDMOVE(); });
    std::vector<MovimentoSessao> movimentos;
    if (sessaoCaixa)
        movimentos = movimentosDaSessao(sessaoCaixa->NR_OPCX, sessaoCaixa->cCTA);
    std::vector<QStringList> linhas;
    linhas.reserve(movimentos.size());
    for (const MovimentoSessao &m : movimentos)
        linhas.push_back({texto::FORMATAR_DATA(m.DT_MOVE), razaoSocial(m.razaoSocial), textoOpcional(m.entrada),
                          textoOpcional(m.saida), operacaoTexto(m), QString(), m.NR_CHQ, m.nomeBanco, m.documento,
                          m.observacao, textoCodigo(m.NR_DUPLICATA), textoCodigo(m.NR_FATURA), m.TEL_CHQ, m.CC_CHQ,
                          m.AG_CHQ, m.CPFCNPJ_CHQ, m.RGIE_CHQ, m.TITULAR_CHQ, m.END_CLIBALCAO, m.CONTA_CARTAO,
                          m.NR_ORPAG, m.DT_CHQ, m.TP_CC, m.NR_BCO, m.NR_COMP, QString(), QString(), QString()});
    GRIDMOVE->adicionarLinhas(linhas);
    if (movimentos.empty() && LBLPROCESSO != kAbertura)
        ui::MSG(QStringLiteral("NAO HA MOVIMENTO DE CAIXA P/ESTA OPERAÇÃO"), QString(), this);
    saldo = somarSessao(sessaoCaixa ? sessaoCaixa->abertura : PorEspecie(), movimentos);
    apuracao.esperado = saldo.esperado();
    guardar(p::MOSTRAR_VALORES, QStringLiteral("MOSTRAR_VALORES"), [this] { MOSTRAR_VALORES(); });
    APURAR();
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_VALORES()
{
    const PorEspecie esperado = saldo.esperado();
    const auto mostrar = [](const PorEspecie &v, std::initializer_list<QLabel *> total,
                            std::array<std::initializer_list<QLabel *>, 4> porEspecie) {
        for (QLabel *l : total)
            l->setText(valorTexto(v.total()));
        for (Especie e : kEspecies)
            for (QLabel *l : porEspecie[static_cast<size_t>(e)])
                l->setText(valorTexto(v[e]));
    };
    mostrar(saldo.abertura, {LBLSALDOANTERIOR, LBLANTERIOR},
            {{{LBLDHANTERIOR, LBLANTERIORDH}, {LBLCHANTERIOR, LBLANTERIORCH}, {LBLCARTAOANTERIOR, LBLANTERIORCC},
              {LBLVALEANTERIOR, LBLANTERIORVL}}});
    mostrar(saldo.entradas, {LBLTOTENTRADA, LBLTOTALENTRADA},
            {{{LBLEDH, LBLENTRADADH}, {LBLECH, LBLENTRADACH}, {LBLECC, LBLENTRADACARTAO}, {LBLEVALE, LBLENTRADAVL}}});
    mostrar(saldo.saidas, {LBLTOTSAIDA, LBLTOTALSAIDA},
            {{{LBLSDH, LBLSDINHEIRO}, {LBLSCH, LBLSCHEQUE}, {LBLSCC, LBLSCARTAO}, {LBLSVALE, LBLSVL}}});
    mostrar(esperado, {LBLSALDOREAL, LBLSALDO},
            {{{LBLDHREAL, LBLDINHEIRO}, {LBLCHREAL, LBLCHEQUE}, {LBLCCREAL, LBLCARTAO}, {LBLVLREAL, LBLVALE}}});
}

// ---- the count ----

void FINANCEIRO_FRMCAIXA_INTERNO::ZERAR_CONTAGEM()
{
    for (QLineEdit *t : {TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE}) {
        const QSignalBlocker quieto(t);
        t->clear();
    }
    apuracao = Apuracao{};
    for (QLabel *l : {LBLDHACERTO, LBLCHACERTO, LBLCARTAOACERTO, LBLVALEACERTO, LBLSALDOATUAL, LBLDIFERENCA})
        l->clear();
}

void FINANCEIRO_FRMCAIXA_INTERNO::APURAR()
{
    const std::array<QLineEdit *, 4> caixas{TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE};
    const std::array<QLabel *, 4> acertos{LBLDHACERTO, LBLCHACERTO, LBLCARTAOACERTO, LBLVALEACERTO};
    for (Especie e : kEspecies)
        apuracao.contado[e] = lerValor(caixas[static_cast<size_t>(e)]->text());
    const PorEspecie acerto = apuracao.acertos();
    for (Especie e : kEspecies)
        acertos[static_cast<size_t>(e)]->setText(valorTexto(acerto[e]));
    LBLSALDOATUAL->setText(valorTexto(apuracao.contado.total()));
    LBLDIFERENCA->setText(valorTexto(apuracao.diferenca()));
}

void FINANCEIRO_FRMCAIXA_INTERNO::formatarContagem(QLineEdit *caixa)
{
    // Leaving an empty box keeps it empty: it has not been counted yet.
    if (caixa->text().isEmpty())
        return;
    const QString formatado = valorTexto(lerValor(caixa->text()));
    if (formatado != caixa->text())
        caixa->setText(formatado);
}

void FINANCEIRO_FRMCAIXA_INTERNO::fechar()
{
    APURAR();
    PedidoFechamento pedido;
    pedido.NR_OPCX = sessaoCaixa->NR_OPCX;
    pedido.cCTA = sessaoCaixa->cCTA ? *sessaoCaixa->cCTA : (conta ? conta->cCTA : 0);
    pedido.nomeConta = conta ? conta->nomeConta : QString();
    pedido.esperado = apuracao.esperado;
    pedido.contado = apuracao.contado;
    const Fechamento r = fecharCaixa(pedido, sessao());
    if (!r.gravado) {
        ui::mostrarAviso(r.aviso, this);
        mostrarSessaoOuReiniciar();
        return;
    }
    zerarComandas(pedido.NR_OPCX);
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCAIXA_INTERNO::mostrarSessaoOuReiniciar()
{
    // Closed meanwhile on another workstation: back to the start, which finds none.
    const std::optional<SessaoCaixa> aberta = sessaoAbertaDoUsuario(sessao().CUS);
    if (!aberta || !sessaoCaixa || aberta->NR_OPCX != sessaoCaixa->NR_OPCX)
        reiniciarEm(ui::modo::INICIAR);
    else
        reiniciarEm(LBLPROCESSO);
}

// ---- validation and save ----

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCAIXA_INTERNO::recusar(const QString &texto, QWidget *controle)
{
    ui::mostrarAviso(db::Aviso{texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Informacao}, this);
    return ui::Inconsistencia::jaMostrada(controle);
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCAIXA_INTERNO::CONSISTE()
{
    if (LBLPROCESSO == kFechar) {
        const std::pair<QLineEdit *, const char *> caixas[] = {
            {TXTDINHEIRO, "FAVOR INFORMAR O VALOR  DO DINHEIRO"},
            {TXTCHEQUE, "FAVOR INFORMAR O VALOR  DO CHEQUE"},
            {TXTCARTAO, "FAVOR INFORMAR O VALOR  DO CARTAO"},
            {TXTVALE, "FAVOR INFORMAR O VALOR  DE VALES"}};
        for (const auto &[caixa, texto] : caixas)
            if (caixa->text().isEmpty())
                return ui::Inconsistencia{QString::fromUtf8(texto), caixa, QString()};
        if (!sessaoCaixa)
            return recusar(QStringLiteral("NÃO HA CAIXA ABERTO PARA ESTE OPERADOR !"), CMBSEL);
    } else if (LBLPROCESSO == kSaida) {
        if (!sessaoCaixa)
            return recusar(QStringLiteral("NÃO HA CAIXA ABERTO PARA ESTE OPERADOR !"), CmbOperacao);
        const std::optional<Especie> especie = especieDoNome(CmbOperacao->currentText());
        if (!especie)
            return recusar(QStringLiteral("SELECIONE UMA OPERAÇÃO E TECLE SOBRE A GRID PARA PROSSEGUIR"), CmbOperacao);
        if (*especie == Especie::Dinheiro) {
            if (TXTSANGRIA->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR O VALOR !"), TXTSANGRIA);
            // More than the older cash box shows is told, not refused: the drawer
            // also holds what the session opened with.
            if (lerValor(TXTSANGRIA->text()) > lerValor(LBLDISPONIVEL->text()))
                ui::MSG(QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL !!!"), QString(), this);
        } else {
            bool algum = false;
            for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
                algum = algum || GRIDSALDO->texto(linha, kColunaSangria) == kMarcado;
            if (!algum)
                return recusar(QStringLiteral("SELECIONE OS ITENS DA SANGRIA !"), GRIDSALDO);
        }
    } else if (LBLPROCESSO == kEntrada) {
        if (!sessaoCaixa)
            return recusar(QStringLiteral("NÃO HA CAIXA ABERTO PARA ESTE OPERADOR !"), CMBOPENTRADA);
        if (CMBOPENTRADA->currentText() == u"DINHEIRO" && lerValor(TXTENTRADA->text()) <= Dinheiro())
            return recusar(QStringLiteral("FAVOR INFORMAR O VALOR DA ENTRADA !"), TXTENTRADA);
        if (CMBOPENTRADA->currentText() == u"CHEQUE" && !chequeEntrada)
            return recusar(QStringLiteral("FAVOR INFORMAR O CHEQUE DA ENTRADA !"), CMBOPENTRADA);
    } else if (LBLPROCESSO == kAbertura) {
        if (CMBNR_CXA->currentText().isEmpty() || !caixaEscolhido)
            return recusar(QStringLiteral("FAVOR INFORMAR O CAIXA QUE VOCE VAI RELACIONAR COM A SUA CONTA INTERNA !"),
                           CMBNR_CXA);
        if (!conta)
            return recusar(QStringLiteral("OPERADOR SEM CONTA INTERNA CADASTRADA, CAIXA NÃO PODE SER ABERTO !"),
                           CMBNR_CXA);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCAIXA_INTERNO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    if (PSE == kPassoAbertura && LBLPROCESSO == kAbertura)
        abrir();
    else if (PSE == kPassoFechamento && LBLPROCESSO == kFechar)
        fechar();
    else
        reiniciarEm(ui::modo::INICIAR);
}

// ---- cash entry ----

void FINANCEIRO_FRMCAIXA_INTERNO::CMBOPENTRADA_Click()
{
    const QString escolha = CMBOPENTRADA->currentText();
    if (escolha.isEmpty())
        return;
    FRADINHEIRO->hide();
    FRACHEQUE->hide();
    BTOK->show();
    if (escolha == u"DINHEIRO") {
        FRADINHEIRO->show();
        TXTENTRADA->setFocus(Qt::OtherFocusReason);
    } else if (escolha == u"CHEQUE") {
        PedidoCheque pedido;
        pedido.modo = ModoCheque::Receber;
        pedido.origem = QStringLiteral("CAIXA");
        pedido.vencimento = sessao().data;
        FRACHEQUE->show();
        if (std::optional<ChequeCapturado> capturado = capturarCheque(sessao(), pedido, this)) {
            chequeEntrada = std::move(capturado);
            LBLNRCHEQUE->setText(chequeEntrada->NR_CHQ);
            LBLVLECHEQUE->setText(chequeEntrada->valor ? valorTexto(*chequeEntrada->valor) : QString());
            LBLDTVENCCHEQUE->setText(chequeEntrada->vencimento ? texto::FORMATAR_DATA(*chequeEntrada->vencimento)
                                                               : QString());
            LBLNRBCO->setText(chequeEntrada->NR_BCO ? QString::number(chequeEntrada->NR_BCO) : QString());
            LBLAGENCIA->setText(chequeEntrada->agencia);
            LBLCONTACH->setText(chequeEntrada->conta);
            if (const std::optional<ContaChequeRecebido> k = contaChequeRecebido(chequeEntrada->CTACHQ)) {
                LBLFANTASIABANCO->setText(k->nomeBanco);
                LBLTPCONTA->setText(k->TP_CC);
                LBLPRACA->setText(k->NR_COMP);
                LBLTELCHEQUE->setText(k->TEL_CHQ);
                LBLCPFCNPJ->setText(k->documento);
                LBLTITULAR->setText(k->TITULAR_CHQ);
                LBLRG->setText(k->RGIE_CHQ);
            }
        }
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::confirmarEntrada()
{
    PedidoEntrada pedido;
    pedido.NR_OPCX = sessaoCaixa->NR_OPCX;
    pedido.cCTA = sessaoCaixa->cCTA ? *sessaoCaixa->cCTA : (conta ? conta->cCTA : 0);
    pedido.contaInterna = conta ? conta->nomeConta : QString();
    if (CMBOPENTRADA->currentText() == u"CHEQUE") {
        pedido.especie = Especie::Cheque;
        pedido.valor = chequeEntrada->valor.value_or(Dinheiro());
        pedido.NR_CHQ = chequeEntrada->NR_CHQ;
        pedido.NR_BCO = LBLNRBCO->text();
        pedido.banco = LBLFANTASIABANCO->text();
        pedido.agencia = chequeEntrada->agencia;
        pedido.contaCheque = chequeEntrada->conta;
        pedido.DT_CHQ = LBLDTVENCCHEQUE->text();
    } else {
        pedido.especie = Especie::Dinheiro;
        pedido.valor = lerValor(TXTENTRADA->text());
    }
    const db::ComAviso<qint32> r = lancarEntrada(pedido, sessao());
    if (r.aviso) {
        ui::mostrarAviso(r.aviso, this);
        mostrarSessaoOuReiniciar();
        return;
    }
    BtCancelar_Click();
}

// ---- pick-up ----

void FINANCEIRO_FRMCAIXA_INTERNO::CmbOperacao_Click()
{
    const QString escolha = CmbOperacao->currentText();
    if (escolha.isEmpty())
        return;
    BtSalvar->hide();
    BTOK->hide();
    BTCANCELAR->show();
    FRAENTRCAIXA->setTitle(escolha);
    CHKTODOS->setChecked(false);
    GRAVAR_FIN_CTACXA_DIFCAIXA();
    if (escolha == u"DINHEIRO") {
        TXTSANGRIA->setEnabled(true);
        TXTSANGRIA->clear();
        FRAENTRCAIXA->show();
        FRASELTODOS->hide();
        BTOK->show();
        TXTSANGRIA->setFocus(Qt::OtherFocusReason);
    } else if (escolha == kTodas) {
        FRAENTRCAIXA->hide();
    } else {
        // Cheques, card slips and vouchers leave by the rows: the amount follows from them.
        TXTSANGRIA->setEnabled(false);
        TXTSANGRIA->setText(QStringLiteral("0,00"));
        FRAENTRCAIXA->show();
        FRASELTODOS->show();
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::GRAVAR_FIN_CTACXA_DIFCAIXA(bool avisarVazio)
{
    guardar(p::AJUSTAR_GRIDSALDO, QStringLiteral("AJUSTAR_GRIDSALDO"), [this] { AJUSTAR_GRIDSALDO(); });
    const QString escolha = CmbOperacao->currentText();
    const std::optional<Especie> especie = especieDoNome(escolha);
    linhasSaldo_ = conta && sessaoCaixa ? caixaAntigo(sessaoCaixa->NR_OPCX, conta->nomeConta, especie)
                                        : std::vector<LinhaCaixaAntigo>();
    std::vector<QStringList> linhas;
    linhas.reserve(linhasSaldo_.size());
    for (const LinhaCaixaAntigo &l : linhasSaldo_)
        linhas.push_back({texto::FORMATAR_DATA(l.DT_MOVE), l.razaoSocial, textoOpcional(l.vDEPO), textoOpcional(l.vSAQUE),
                          l.operacao, QString(), l.NR_CHQ, l.FANTASIA_BANCO, l.DOCUMENTO, l.OBSERVACAO,
                          textoCodigo(l.NR_DUPLICATA), textoCodigo(l.NR_FATURA), l.TEL_CHQ, l.CC_CHQ, l.AG_CHQ,
                          l.CPFCNPJ_CHQ, l.RGIE_CHQ, l.TITULAR_CHQ, l.END_CLIBALCAO, l.CARTAO_CREDITO, l.NR_ORPAG,
                          l.DT_CHQ, l.TP_CC, l.NR_BCO, l.PRACA, QString(), textoCodigo(l.NR_SCXACTRAL),
                          QString::number(l.NR_CTACXA)});
    GRIDSALDO->adicionarLinhas(linhas);
    if (linhasSaldo_.empty() && avisarVazio && LBLPROCESSO != kAbertura)
        ui::MSG(QStringLiteral("NAO HA MOVIMENTO DE CAIXA P/ESTA OPERAÇÃO"), QString(), this);
    disponivel_ = disponivelCaixaAntigo(linhasSaldo_);
    if (especie)
        LBLDISPONIVEL->setText(valorTexto(disponivel_[*especie]));
}

void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDSALDO()
{
    GRIDSALDO->definirCabecalhos(kGridSaldo);
}

void FINANCEIRO_FRMCAIXA_INTERNO::GRIDSALDO_Click()
{
    if (CmbOperacao->currentText() == kTodas) {
        ui::MSG(QStringLiteral("SELECIONE UMA OPERAÇÃO E TECLE SOBRE A GRID PARA PROSSEGUIR"), QString(), this);
        CmbOperacao->clear();
        CmbOperacao->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("CARTAO CREDITO"),
                               QStringLiteral("VALE")});
        CmbOperacao->setCurrentIndex(-1);
        return;
    }
    FRAENTRCAIXA->show();
    guardar(p::MOSTRAR_TOTAL, QStringLiteral("MOSTRAR_TOTAL"), [this] { MOSTRAR_TOTAL(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::CHKTODOS_Click()
{
    const bool marcar = CHKTODOS->isChecked();
    for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
        GRIDSALDO->definirTexto(linha, kColunaSangria, marcar ? kMarcado : QString());
    BTOK->setVisible(marcar && GRIDSALDO->linhasDados() > 0);
    const QString escolha = CmbOperacao->currentText();
    if (escolha == u"DINHEIRO")
        TXTSANGRIA->setEnabled(true);
    else if (escolha != kTodas)
        TXTSANGRIA->setEnabled(false);
    if (marcar)
        guardar(p::MOSTRAR_TOTAL, QStringLiteral("MOSTRAR_TOTAL"), [this] { MOSTRAR_TOTAL(); });
    else
        TXTSANGRIA->setText(QStringLiteral("0,00"));
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_TOTAL()
{
    // What the ticked rows brought in is what leaves with them.
    Dinheiro total;
    for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
        if (GRIDSALDO->texto(linha, kColunaSangria) == kMarcado && static_cast<size_t>(linha) <= linhasSaldo_.size())
            total += linhasSaldo_[static_cast<size_t>(linha - 1)].vDEPO.value_or(Dinheiro());
    TXTSANGRIA->setText(valorTexto(total));
}

void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDSANGRIA()
{
    GRIDCOFRE->definirCabecalhos(kGridCofre);
}

void FINANCEIRO_FRMCAIXA_INTERNO::CARREGAR_GRIDSANGRIA()
{
    guardar(p::AJUSTAR_GRIDSANGRIA, QStringLiteral("AJUSTAR_GRIDSANGRIA"), [this] { AJUSTAR_GRIDSANGRIA(); });
    if (!vNR_SANGRIA)
        return;
    const std::vector<LinhaSangria> linhas = linhasDaSangria(*vNR_SANGRIA);
    std::vector<QStringList> texto;
    for (const LinhaSangria &l : linhas)
        texto.push_back({QString::number(l.NR_SANGRIA), l.DT_EM, QString(),
                         l.vSANGRIA ? valorTexto(*l.vSANGRIA) : QString(), textoCodigo(l.OPFI)});
    GRIDCOFRE->adicionarLinhas(texto);
    if (!linhas.empty())
        GRIDCOFRE->show();
}

void FINANCEIRO_FRMCAIXA_INTERNO::confirmarSangriaTela()
{
    PedidoSangria pedido;
    pedido.NR_OPCX = sessaoCaixa->NR_OPCX;
    pedido.cCTA = sessaoCaixa->cCTA ? *sessaoCaixa->cCTA : (conta ? conta->cCTA : 0);
    pedido.contaInterna = conta ? conta->nomeConta : QString();
    pedido.operador = LBLOPERADOR->text();
    pedido.especie = *especieDoNome(CmbOperacao->currentText());
    if (pedido.especie == Especie::Dinheiro) {
        pedido.valor = lerValor(TXTSANGRIA->text());
    } else {
        for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
            if (GRIDSALDO->texto(linha, kColunaSangria) == kMarcado && static_cast<size_t>(linha) <= linhasSaldo_.size())
                pedido.linhas.push_back(linhasSaldo_[static_cast<size_t>(linha - 1)].NR_CTACXA);
    }
    const db::ComAviso<qint32> r = confirmarSangria(pedido, sessao());
    if (r.aviso) {
        ui::mostrarAviso(r.aviso, this);
        GRAVAR_FIN_CTACXA_DIFCAIXA(false);
        return;
    }
    vNR_SANGRIA = r.valor;
    guardar(p::CARREGAR_GRIDSANGRIA, QStringLiteral("CARREGAR_GRIDSANGRIA"), [this] { CARREGAR_GRIDSANGRIA(); });
    CmbOperacao->clear();
    CmbOperacao->addItems({kTodas, QStringLiteral("CHEQUE"), QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO CREDITO"),
                           QStringLiteral("VALE")});
    CmbOperacao->setCurrentText(kTodas);
    CHKTODOS->setChecked(false);
    TXTSANGRIA->clear();
    GRAVAR_FIN_CTACXA_DIFCAIXA(false);
    FRAENTRCAIXA->hide();
    BTOK->hide();
}

void FINANCEIRO_FRMCAIXA_INTERNO::BtOK_Click()
{
    if (!consistir())
        return;
    if (LBLPROCESSO == kSaida)
        confirmarSangriaTela();
    else if (LBLPROCESSO == kEntrada)
        confirmarEntrada();
}

void abrirFinanceiroFrmCaixaInterno(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCAIXA_INTERNO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
