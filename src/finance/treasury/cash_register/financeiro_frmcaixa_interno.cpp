// The cash-register screen: its controls, their layout page by page and their
// wiring; what each mode and action does is in the caixa_interno_*.cpp files.

#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"

#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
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
namespace kit = ui::kit;
using namespace caixa_interno;

namespace {

// A money box holds a DECIMAL(15,2) as the screens write it, thousands points
// included: "9.999.999.999.999,99".
constexpr int kLarguraValor = ui::filtros::LARGURA_VALOR;

// A value label: selectable, amounts to the right.
constexpr kit::Rotulo kRotulo{.largura = 90, .selecionavel = true};
// The value labels differ from kRotulo in the alignment alone, so figures stacked in a column line
// up at the right edge.
constexpr kit::Rotulo kRotuloValor{
    .largura = 90, .alinhamento = Qt::AlignRight | Qt::AlignVCenter, .selecionavel = true};
// The heading of a column of amounts.
constexpr kit::Rotulo kColuna{.alinhamento = Qt::AlignRight | Qt::AlignVCenter};
// The length limit is the widest text a money box can hold, points and comma included; a limit
// counted in digits alone would cut large amounts.
constexpr kit::Caixa kCaixaValor{.maximo = kLarguraValor, .alinhamento = Qt::AlignRight};

// A box that comes filled ("0,00") is taken whole when the operator enters it, so
// the amount typed replaces it.
class SelecionarAoEntrar final : public QObject {
public:
    // The box is made the parent of its filter, so Qt deletes the two together and the caller can
    // create one with new and keep no pointer.
    explicit SelecionarAoEntrar(QLineEdit *caixa) : QObject(caixa) { caixa->installEventFilter(this); }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        // The selection waits for the next turn of the event loop. On a mouse click the focus
        // arrives before the press is handled, and the press places the cursor and would drop a
        // selection made at once. With the box as the timer's context, the call is dropped if the
        // box is gone by then.
        if (e->type() == QEvent::FocusIn)
            if (auto *caixa = qobject_cast<QLineEdit *>(alvo))
                QTimer::singleShot(0, caixa, &QLineEdit::selectAll);
        // The event is watched and not consumed, so the box still gets its normal focus handling.
        return false;
    }
};

} // namespace

// Creates the controls first, then the pages, then the events. Each control starts as a child of
// the screen, and the layouts below move it into its frame, which is what lets MOSTRAR_OBJETOS
// hide a whole group through one frame. C++ initialises members in the order the class declares
// them, whatever the order here. No data is read in this constructor: iniciar does that
// afterwards.
FINANCEIRO_FRMCAIXA_INTERNO::FINANCEIRO_FRMCAIXA_INTERNO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(QLatin1Char('F'), 45, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO", kRotulo)),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kRotulo)),
      FRACAIXA(kit::quadro(this, "FRACAIXA")),
      LBLNR_OPCXA(kit::rotulo(this, "LBLNR_OPCXA", kRotulo)),
      LBLOPERADOR(kit::rotulo(this, "LBLOPERADOR", kRotulo)),
      LBLNOME_CXA(kit::rotulo(this, "LBLNOME_CXA", kRotulo)),
      LBLNR_CXA(kit::rotulo(this, "LBLNR_CXA", kRotulo)),
      LBLcCTA(kit::rotulo(this, "LBLcCTA", kRotulo)),
      LBLSTATUS(kit::rotulo(this, "LBLSTATUS", kRotulo)),
      LBLSPS(kit::rotulo(this, "LBLSPS", kRotulo)),
      GRIDDADOS(nomeado(new Grade(this), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAABERTURA(kit::quadro(this, "FRAABERTURA")),
      CMBNR_CXA(kit::lista(this, "CMBNR_CXA")),
      LBLDATAABERTURA(kit::rotulo(this, "LBLDATAABERTURA", kRotulo)),
      LBLHORAABERTURA(kit::rotulo(this, "LBLHORAABERTURA", kRotulo)),
      LBLNOMEOPABERTURA(kit::rotulo(this, "LBLNOMEOPABERTURA", kRotulo)),
      LBLTIPO_CONTA(kit::rotulo(this, "LBLTIPO_CONTA", kRotulo)),
      LBLNOME_CONTA(kit::rotulo(this, "LBLNOME_CONTA", kRotulo)),
      LBLNR_OPCX(kit::rotulo(this, "LBLNR_OPCX", kRotulo)),
      FRAABERTURA_VALOR(kit::quadro(this, "FRAABERTURA_VALOR", QStringLiteral("VALORES DE ABERTURA"))),
      TXTABERTURADH(kit::caixa(this, "TXTABERTURADH", kCaixaValor)),
      TXTABERTURACH(kit::caixa(this, "TXTABERTURACH", kCaixaValor)),
      TXTABERTURACC(kit::caixa(this, "TXTABERTURACC", kCaixaValor)),
      TXTABERTURAVALE(kit::caixa(this, "TXTABERTURAVALE", kCaixaValor)),
      LBLABERTURA(kit::rotulo(this, "LBLABERTURA", kRotuloValor)),
      FRAABERTURA_AJUDA(kit::quadro(this, "FRAABERTURA_AJUDA")),
      FRAENTRADA(kit::quadro(this, "FRAENTRADA", QStringLiteral("ENTRADA DE CAIXA"))),
      CMBOPENTRADA(kit::lista(this, "CMBOPENTRADA")),
      FRADINHEIRO(kit::quadro(this, "FRADINHEIRO", QStringLiteral("DINHEIRO"))),
      TXTENTRADA(kit::caixa(this, "TXTENTRADA", kCaixaValor)),
      FRACHEQUE(kit::quadro(this, "FRACHEQUE", QStringLiteral("CHEQUE"))),
      LBLTPCONTA(kit::rotulo(this, "LBLTPCONTA", kRotulo)),
      LBLPRACA(kit::rotulo(this, "LBLPRACA", kRotulo)),
      LBLTELCHEQUE(kit::rotulo(this, "LBLTELCHEQUE", kRotulo)),
      LBLCPFCNPJ(kit::rotulo(this, "LBLCPFCNPJ", kRotulo)),
      LBLTITULAR(kit::rotulo(this, "LBLTITULAR", kRotulo)),
      LBLRG(kit::rotulo(this, "LBLRG", kRotulo)),
      LBLNRCHEQUE(kit::rotulo(this, "LBLNRCHEQUE", kRotulo)),
      LBLCONTACH(kit::rotulo(this, "LBLCONTACH", kRotulo)),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA", kRotulo)),
      LBLNRBCO(kit::rotulo(this, "LBLNRBCO", kRotulo)),
      LBLFANTASIABANCO(kit::rotulo(this, "LBLFANTASIABANCO", kRotulo)),
      LBLDTVENCCHEQUE(kit::rotulo(this, "LBLDTVENCCHEQUE", kRotulo)),
      LBLVLECHEQUE(kit::rotulo(this, "LBLVLECHEQUE", kRotulo)),
      FRASALDO(kit::quadro(this, "FRASALDO", QStringLiteral("SALDO ATUAL DO CAIXA"))),
      GRIDCONSULTA(nomeado(new Grade(this), "GRIDCONSULTA")),
      LBLDTSALDO(kit::rotulo(this, "LBLDTSALDO", kRotulo)),
      LBLTIMESALDO(kit::rotulo(this, "LBLTIMESALDO", kRotulo)),
      LBLSALDO(kit::rotulo(this, "LBLSALDO", kRotuloValor)),
      LBLDINHEIRO(kit::rotulo(this, "LBLDINHEIRO", kRotuloValor)),
      LBLCHEQUE(kit::rotulo(this, "LBLCHEQUE", kRotuloValor)),
      LBLCARTAO(kit::rotulo(this, "LBLCARTAO", kRotuloValor)),
      LBLVALE(kit::rotulo(this, "LBLVALE", kRotuloValor)),
      LBLANTERIOR(kit::rotulo(this, "LBLANTERIOR", kRotuloValor)),
      LBLANTERIORDH(kit::rotulo(this, "LBLANTERIORDH", kRotuloValor)),
      LBLANTERIORCH(kit::rotulo(this, "LBLANTERIORCH", kRotuloValor)),
      LBLANTERIORCC(kit::rotulo(this, "LBLANTERIORCC", kRotuloValor)),
      LBLANTERIORVL(kit::rotulo(this, "LBLANTERIORVL", kRotuloValor)),
      LBLTOTALENTRADA(kit::rotulo(this, "LBLTOTALENTRADA", kRotuloValor)),
      LBLENTRADADH(kit::rotulo(this, "LBLENTRADADH", kRotuloValor)),
      LBLENTRADACH(kit::rotulo(this, "LBLENTRADACH", kRotuloValor)),
      LBLENTRADACARTAO(kit::rotulo(this, "LBLENTRADACARTAO", kRotuloValor)),
      LBLENTRADAVL(kit::rotulo(this, "LBLENTRADAVL", kRotuloValor)),
      LBLTOTALSAIDA(kit::rotulo(this, "LBLTOTALSAIDA", kRotuloValor)),
      LBLSDINHEIRO(kit::rotulo(this, "LBLSDINHEIRO", kRotuloValor)),
      LBLSCHEQUE(kit::rotulo(this, "LBLSCHEQUE", kRotuloValor)),
      LBLSCARTAO(kit::rotulo(this, "LBLSCARTAO", kRotuloValor)),
      LBLSVL(kit::rotulo(this, "LBLSVL", kRotuloValor)),
      FRAFECHAMENTO(kit::quadro(this, "FRAFECHAMENTO", QStringLiteral("FECHAMENTO DO CAIXA"))),
      LBLSALDOANTERIOR(kit::rotulo(this, "LBLSALDOANTERIOR", kRotuloValor)),
      LBLDHANTERIOR(kit::rotulo(this, "LBLDHANTERIOR", kRotuloValor)),
      LBLCHANTERIOR(kit::rotulo(this, "LBLCHANTERIOR", kRotuloValor)),
      LBLCARTAOANTERIOR(kit::rotulo(this, "LBLCARTAOANTERIOR", kRotuloValor)),
      LBLVALEANTERIOR(kit::rotulo(this, "LBLVALEANTERIOR", kRotuloValor)),
      LBLTOTENTRADA(kit::rotulo(this, "LBLTOTENTRADA", kRotuloValor)),
      LBLEDH(kit::rotulo(this, "LBLEDH", kRotuloValor)),
      LBLECH(kit::rotulo(this, "LBLECH", kRotuloValor)),
      LBLECC(kit::rotulo(this, "LBLECC", kRotuloValor)),
      LBLEVALE(kit::rotulo(this, "LBLEVALE", kRotuloValor)),
      LBLTOTSAIDA(kit::rotulo(this, "LBLTOTSAIDA", kRotuloValor)),
      LBLSDH(kit::rotulo(this, "LBLSDH", kRotuloValor)),
      LBLSCH(kit::rotulo(this, "LBLSCH", kRotuloValor)),
      LBLSCC(kit::rotulo(this, "LBLSCC", kRotuloValor)),
      LBLSVALE(kit::rotulo(this, "LBLSVALE", kRotuloValor)),
      LBLSALDOREAL(kit::rotulo(this, "LBLSALDOREAL", kRotuloValor)),
      LBLDHREAL(kit::rotulo(this, "LBLDHREAL", kRotuloValor)),
      LBLCHREAL(kit::rotulo(this, "LBLCHREAL", kRotuloValor)),
      LBLCCREAL(kit::rotulo(this, "LBLCCREAL", kRotuloValor)),
      LBLVLREAL(kit::rotulo(this, "LBLVLREAL", kRotuloValor)),
      TXTDINHEIRO(kit::caixa(this, "TXTDINHEIRO", kCaixaValor)),
      TXTCHEQUE(kit::caixa(this, "TXTCHEQUE", kCaixaValor)),
      TXTCARTAO(kit::caixa(this, "TXTCARTAO", kCaixaValor)),
      TXTVALE(kit::caixa(this, "TXTVALE", kCaixaValor)),
      LBLSALDOATUAL(kit::rotulo(this, "LBLSALDOATUAL", kRotuloValor)),
      LBLDIFERENCA(kit::rotulo(this, "LBLDIFERENCA", kRotuloValor)),
      LBLDHACERTO(kit::rotulo(this, "LBLDHACERTO", kRotuloValor)),
      LBLCHACERTO(kit::rotulo(this, "LBLCHACERTO", kRotuloValor)),
      LBLCARTAOACERTO(kit::rotulo(this, "LBLCARTAOACERTO", kRotuloValor)),
      LBLVALEACERTO(kit::rotulo(this, "LBLVALEACERTO", kRotuloValor)),
      FRAMOVE(kit::quadro(this, "FRAMOVE")),
      GRIDMOVE(nomeado(new Grade(this), "GRIDMOVE")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS", kRotulo)),
      FRASANGRIA(kit::quadro(this, "FRASANGRIA", QStringLiteral("SANGRIA"))),
      CmbOperacao(kit::lista(this, "CmbOperacao")),
      CMBCXCENTRAL(kit::lista(this, "CMBCXCENTRAL")),
      LBLDATAMOVIMENTO(kit::rotulo(this, "LBLDATAMOVIMENTO", kRotulo)),
      LBLHORA(kit::rotulo(this, "LBLHORA", kRotulo)),
      FRAENTRCAIXA(kit::quadro(this, "FRAENTRCAIXA")),
      FRASELTODOS(kit::quadro(this, "FRASELTODOS", QStringLiteral("OPÇÃO DE SELEÇÃO"))),
      CHKTODOS(kit::marca(this, "CHKTODOS", QStringLiteral("SELECIONAR TODOS"))),
      LBLDISPONIVEL(kit::rotulo(this, "LBLDISPONIVEL", kRotuloValor)),
      TXTSANGRIA(kit::caixa(this, "TXTSANGRIA", kCaixaValor)),
      GRIDSALDO(nomeado(new Grade(this), "GRIDSALDO")),
      GRIDCOFRE(nomeado(new Grade(this), "GRIDCOFRE")),
      BtSalvar(botao(Botao::BTSALVAR)),
      BTOK(kit::botao(this, "BTOK", QStringLiteral("Confirmar"))),
      BTCANCELAR(botao(Botao::BtCancelar)),
      BTAJUDA(botao(Botao::BTAJUDA)),
      BTSAIR(botao(Botao::BTSAIR))
{
    setWindowTitle(QStringLiteral("CONTROLE DE CAIXA"));
    // These two buttons come from the base screen through botao, so their object names are set
    // here; BTOK gets its name when it is created.
    BtSalvar->setObjectName(QStringLiteral("BtSalvar"));
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));
    // The ampersand makes J the shortcut letter, so Alt+J presses the button.
    BTAJUDA->setText(QStringLiteral("A&JUDA"));
    BTSAIR->setText(QStringLiteral("SAIR"));
    // In a dialog Qt lets Enter in a field press an auto-default button. Enter in the count boxes
    // has its own meaning, so the confirm button must not answer to it.
    BTOK->setAutoDefault(false);
    // The row runs along the top edge: cancel, confirm, save, help, exit, square
    // buttons of 1000 twips a side.
    const int lado = Grade::twipsParaPixels(1000);
    // A twip is 1/1440 of an inch, so 1000 twips come to about 67 pixels at 96 dots per inch. This
    // is a minimum: a longer caption can still widen a button.
    for (QPushButton *b : {BTCANCELAR, BTOK, BtSalvar, BTAJUDA, BTSAIR})
        b->setMinimumSize(lado, lado);
    porNoAlto({BTCANCELAR, BTOK, BtSalvar, BTAJUDA, BTSAIR});

    // The number and the label of each procedure are passed back unchanged, through etiqueta, and
    // just the name is replaced. The trailing space is part of the name given.
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(ui::proc::MOSTRAR_BOTOES), QStringLiteral("MOSTRAR_BOTOES "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(ui::proc::BTSALVAR_Click), QStringLiteral("BtSalvar_Click"));

    // ---- action panel and session header, in one place ----
    QFont negrito = rotuloSelecao->font();
    // The bold font is derived from the label's own, so it keeps the family and size. It is used
    // again for the session header, the TOTAL captions and the difference of the closing.
    negrito.setBold(true);
    rotuloSelecao->setFont(negrito);
    // The action list belongs to the action panel.
    linhaAcao()->removeWidget(CMBSEL);
    // Adding CMBSEL to this layout also makes FRAOPCAO its parent, so the action list shows and
    // hides with the panel.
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
        // Three pairs of caption and value to a row: the row is the index divided by 3 and the
        // caption's column twice the remainder. NR.CAIXA, index 4, falls in row 1, with its
        // caption in column 2 and its value in column 3.
        cabecalho->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), coluna / 3, (coluna % 3) * 2);
        cabecalho->addWidget(valor, coluna / 3, (coluna % 3) * 2 + 1);
        ++coluna;
    }
    // The pairs take columns 0 to 5, so the status code goes in column 6, with no caption.
    cabecalho->addWidget(LBLSPS, 0, 6);
    // Column 3 holds the values of the middle pairs, the operator and the register number; the
    // spare width goes there because a name is the longest text.
    cabecalho->setColumnStretch(3, 1);
    LBLNR_OPCXA->setFont(negrito);
    LBLSTATUS->setFont(negrito);

    // ---- "Abertura" ----
    auto *abertura = new QGridLayout(FRAABERTURA);
    abertura->addWidget(kit::legenda(this, QStringLiteral("NR CAIXA .:")), 0, 0);
    abertura->addWidget(CMBNR_CXA, 0, 1);
    abertura->addWidget(kit::legenda(this, QStringLiteral("NUMERO OPCXA")), 0, 2);
    abertura->addWidget(LBLNR_OPCX, 0, 3);
    abertura->addWidget(kit::legenda(this, QStringLiteral("DATA E HORA  DE ABERTURA")), 1, 0);
    abertura->addWidget(LBLDATAABERTURA, 1, 1);
    abertura->addWidget(LBLHORAABERTURA, 1, 2);
    abertura->addWidget(kit::legenda(this, QStringLiteral("NOME DO OPERADOR")), 2, 0);
    // The name runs over three columns, beneath the register's list, the session number's caption
    // and its value.
    abertura->addWidget(LBLNOMEOPABERTURA, 2, 1, 1, 3);
    abertura->addWidget(kit::legenda(this, QStringLiteral("TIPO DE CONTA")), 3, 0);
    abertura->addWidget(LBLTIPO_CONTA, 3, 1);
    abertura->addWidget(kit::legenda(this, QStringLiteral("CONTA .:")), 3, 2);
    abertura->addWidget(LBLNOME_CONTA, 3, 3);
    auto *valores = new QGridLayout(FRAABERTURA_VALOR);
    // The list is typed as QWidget because four of its controls are edit boxes and the last, the
    // sum, is a label.
    const std::pair<const char *, QWidget *> camposAbertura[] = {{"DINHEIRO", TXTABERTURADH},
                                                                {"CHEQUE", TXTABERTURACH},
                                                                {"CARTAO", TXTABERTURACC},
                                                                {"VALE", TXTABERTURAVALE},
                                                                {"SALDO", LBLABERTURA}};
    coluna = 0;
    for (const auto &[legenda, controle] : camposAbertura) {
        // Captions go in row 0 and controls in row 1, so each amount stands under its own name and
        // the sum closes the line.
        valores->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), 0, coluna);
        valores->addWidget(controle, 1, coluna);
        ++coluna;
    }
    // The amounts span all five columns, the stretching one included; otherwise they would be
    // squeezed into the widths of the captions above.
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
        // Word wrap is needed here: an unwrapped label asks for the full width of its text, and
        // these sentences would force the whole window wider.
        ajuda->addWidget(kit::legenda(this, QString::fromUtf8(linha), nullptr, {.quebra = true}));
    }

    auto *entrada = new QGridLayout(FRAENTRADA);
    entrada->addWidget(kit::legenda(this, QStringLiteral("OPERAÇÃO:")), 0, 0);
    entrada->addWidget(CMBOPENTRADA, 0, 1);
    entrada->addWidget(kit::legenda(this, QStringLiteral("SALDO ATUAL")), 0, 2);
    auto *dinheiro = new QGridLayout(FRADINHEIRO);
    dinheiro->addWidget(kit::legenda(this, QStringLiteral("VALOR R$")), 0, 0);
    dinheiro->addWidget(TXTENTRADA, 0, 1);
    auto *ajudaEntrada = kit::legenda(
        this, QStringLiteral("INFORME O VALOR E TCLE CONFIRMAR P/ENTRADA E CANCELAR P/ANULAR CANCELAR A OPERAÇÃO"),
        nullptr, {.quebra = true});
    // The help spans the three columns, the stretching one included, and wraps, so it does not
    // widen the column of the amount.
    dinheiro->addWidget(ajudaEntrada, 1, 0, 1, 3);
    auto *cheque = new QGridLayout(FRACHEQUE);
    // The order of this table is the order on the screen, three pairs to a row. The blank caption
    // before the bank's name keeps the pairs in step: without it the later fields would have to be
    // placed by hand.
    const std::pair<const char *, QLabel *> camposCheque[] = {
        {"NR CHEQUE", LBLNRCHEQUE},  {"VALOR", LBLVLECHEQUE},     {"VENCIMENTO", LBLDTVENCCHEQUE},
        {"BANCO", LBLNRBCO},         {"", LBLFANTASIABANCO},      {"AGENCIA", LBLAGENCIA},
        {"CONTA", LBLCONTACH},       {"TIPO CONTA", LBLTPCONTA},  {"PRAÇA", LBLPRACA},
        {"TITULAR", LBLTITULAR},     {"CPF/CNPJ", LBLCPFCNPJ},    {"RG", LBLRG},
        {"TELEFONE", LBLTELCHEQUE}};
    int i = 0;
    for (const auto &[legenda, valor] : camposCheque) {
        // The same arithmetic as in the session header. TELEFONE, index 12, is alone in row 4,
        // with its caption in column 0 and its value in column 1.
        cheque->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), i / 3, (i % 3) * 2);
        cheque->addWidget(valor, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // Column 6 is the first one past the pairs, so the spare width collects at the right and the
    // captions stay next to their values.
    cheque->setColumnStretch(6, 1);
    // Cash and cheque have a row each, and a hidden frame takes no room: when just one of them is
    // shown it stands directly under the operation list.
    entrada->addWidget(FRADINHEIRO, 1, 0, 1, 3);
    entrada->addWidget(FRACHEQUE, 2, 0, 1, 3);
    // Row 3 holds nothing; it takes the spare height so the frames stay at the top of the page.
    entrada->setRowStretch(3, 1);
    entrada->setColumnStretch(2, 1);
    // The list is empty when the screen is built and filled on entering the mode, so a minimum of
    // 14 characters gives it a steady width.
    CMBOPENTRADA->setMinimumContentsLength(14);
    dinheiro->setColumnStretch(2, 1);

    auto *paginaAbertura = new QWidget(TABGERAL);
    auto *pa = new QGridLayout(paginaAbertura);
    pa->addWidget(FRAABERTURA, 0, 0);
    pa->addWidget(FRAABERTURA_AJUDA, 1, 0);
    // The entry frame stands beside the opening and its help, two rows high. MOSTRAR_OBJETOS shows
    // one side or the other, so the visible side gets the page.
    pa->addWidget(FRAENTRADA, 0, 1, 2, 1);
    pa->setRowStretch(2, 1);
    // The first page added, so index 0. Aba and MOSTRAR_OBJETOS rely on the order of the addTab
    // calls: a page inserted between them shifts all those after it.
    TABGERAL->addTab(paginaAbertura, QStringLiteral("Abertura"));

    // ---- "Saldo/Movimento" ----
    auto *saldo = new QGridLayout(FRASALDO);
    auto *processados = new QHBoxLayout;
    processados->addWidget(kit::legenda(this, QStringLiteral("MOVIMENTO DO CAIXA -DADOS PROCESSADOS A:")));
    processados->addWidget(LBLDTSALDO);
    processados->addWidget(LBLTIMESALDO);
    processados->addStretch(1);
    saldo->addLayout(processados, 0, 0, 1, 6);
    saldo->addWidget(GRIDCONSULTA, 1, 0, 1, 6);
    const char *colunasSaldo[] = {"TOTAL", "TOTAL DINHEIRO", "TOTAL CHEQUE", "TOTAL CARTAO", "TOTAL  VALE"};
    for (int k = 0; k < 5; ++k) {
        // The headings use kColuna, aligned to the right like the amounts beneath them. They start
        // at column 1 because column 0 carries the name of each line.
        saldo->addWidget(kit::legenda(this, QString::fromUtf8(colunasSaldo[k]), nullptr, kColuna), 2, k + 1);
    }
    // Each line lists its labels in the order of the headings: total, cash, cheque, card,
    // vouchers. The compiler cannot notice two labels swapped, as they share one type, and the
    // amounts would then show under the wrong heading.
    const std::pair<const char *, std::array<QLabel *, 5>> linhasSaldo[] = {
        {"ABERTURA", {LBLANTERIOR, LBLANTERIORDH, LBLANTERIORCH, LBLANTERIORCC, LBLANTERIORVL}},
        {"TOTAL ENTRADA", {LBLTOTALENTRADA, LBLENTRADADH, LBLENTRADACH, LBLENTRADACARTAO, LBLENTRADAVL}},
        {"TOTAL SAIDA", {LBLTOTALSAIDA, LBLSDINHEIRO, LBLSCHEQUE, LBLSCARTAO, LBLSVL}},
        {"SALDO ATUAL", {LBLSALDO, LBLDINHEIRO, LBLCHEQUE, LBLCARTAO, LBLVALE}}};
    // Rows 0 to 2 are taken by the processing time, the grid and the headings. The exits are the
    // third line, so row 5, and their cheque label, at k = 2, goes to column 3, under TOTAL
    // CHEQUE.
    int linha = 3;
    for (const auto &[legenda, rotulos] : linhasSaldo) {
        saldo->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), linha, 0);
        for (int k = 0; k < 5; ++k)
            saldo->addWidget(rotulos[static_cast<size_t>(k)], linha, k + 1);
        ++linha;
    }
    // The spare height goes to the grid in row 1, so the totals keep their own height below it.
    saldo->setRowStretch(1, 1);
    // The page is a plain widget around the frame: FRASALDO can be hidden or disabled by itself
    // while the tab control manages the page.
    auto *paginaSaldo = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaSaldo))->addWidget(FRASALDO);
    TABGERAL->addTab(paginaSaldo, QStringLiteral("Saldo/Movimento"));

    // ---- "Fechamento do Caixa": the recorded balance beside the count ----
    // Each figure sits in its own frame: opening, entries, exits and the current
    // balance under "SALDO DO CAIXA ", the count and the settlement under the
    // closing's own frame; every frame lists total, cash, cheques, card, vouchers.
    auto quadroDaColuna = [this, &negrito](const QString &titulo, const char *cartao,
                                   std::array<QWidget *, 5> controles) {
        // No object name is given, since this helper builds six frames and one name would be
        // repeated. The known names belong to the controls placed inside.
        auto *q = kit::quadro(this, nullptr, titulo);
        auto *g = new QGridLayout(q);
        // The card caption comes from the caller because some frames write it with a trailing
        // space; the other four captions are the same in all.
        const QString legendas[] = {QStringLiteral("TOTAL"), QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"),
                                    QString::fromUtf8(cartao), QStringLiteral("VALES")};
        // The position in the array decides the row, so callers must pass total, cash, cheque,
        // card and vouchers in that order.
        for (int k = 0; k < 5; ++k) {
            QLabel *l = kit::legenda(this, legendas[k]);
            if (k == 0)
                l->setFont(negrito);
            g->addWidget(l, k, 0);
            g->addWidget(controles[static_cast<size_t>(k)], k, 1);
        }
        // The figures take the width a frame has to spare, and the captions keep to their own.
        g->setColumnStretch(1, 1);
        return q;
    };
    auto *saldoDoCaixa = kit::quadro(this, "FRAFECHA", QStringLiteral("SALDO DO CAIXA "));
    auto *ls = new QHBoxLayout(saldoDoCaixa);
    // From left to right the four frames read as a sum: the opening, what came in, what went out
    // and the current balance.
    ls->addWidget(quadroDaColuna(QStringLiteral("ABERTURA"), "CARTAO ",
                         {LBLSALDOANTERIOR, LBLDHANTERIOR, LBLCHANTERIOR, LBLCARTAOANTERIOR, LBLVALEANTERIOR}));
    ls->addWidget(quadroDaColuna(QStringLiteral("ENTRADA"), "CARTAO", {LBLTOTENTRADA, LBLEDH, LBLECH, LBLECC, LBLEVALE}));
    ls->addWidget(quadroDaColuna(QStringLiteral("SAIDA"), "CARTAO", {LBLTOTSAIDA, LBLSDH, LBLSCH, LBLSCC, LBLSVALE}));
    ls->addWidget(quadroDaColuna(QStringLiteral("ATUAL"), "CARTAO ",
                         {LBLSALDOREAL, LBLDHREAL, LBLCHREAL, LBLCCREAL, LBLVLREAL}));
    auto *fechaCaixa = kit::quadro(this, "FRAFECHA_CAIXA", QStringLiteral("FECHAMENTO DO CAIXA"));
    auto *lf = new QHBoxLayout(fechaCaixa);
    // The labels and the count boxes go through the same helper, which is why it takes QWidget
    // pointers. The counted total is a label, as it is calculated; the four amounts under it are
    // typed.
    lf->addWidget(quadroDaColuna(QStringLiteral("APURADO"), "CARTAO ",
                         {LBLSALDOATUAL, TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE}));
    // The settlement stands beside the count with the same five rows, so each kind's figure is on
    // the level of the box it belongs to.
    lf->addWidget(quadroDaColuna(QStringLiteral("FECHAMENTO"), "CARTAO ",
                         {LBLDIFERENCA, LBLDHACERTO, LBLCHACERTO, LBLCARTAOACERTO, LBLVALEACERTO}));
    auto *fechamento = new QVBoxLayout(FRAFECHAMENTO);
    fechamento->addWidget(saldoDoCaixa);
    fechamento->addWidget(fechaCaixa);
    // The stretch at the end keeps both frames at the top instead of sharing out the free height.
    fechamento->addStretch(1);
    LBLDIFERENCA->setFont(negrito);
    // The cap of 160 pixels applies to the boxes alone; the frames around them may still grow.
    for (QLineEdit *t : {TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE})
        t->setMaximumWidth(160);
    auto *paginaFechamento = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaFechamento))->addWidget(FRAFECHAMENTO);
    TABGERAL->addTab(paginaFechamento, QStringLiteral("Fechamento do Caixa"));

    // ---- "Movimentação" ----
    (new QVBoxLayout(FRAMOVE))->addWidget(GRIDMOVE);
    // This label is placed in no layout, so if it were visible it would lie at the window's top
    // left corner over other controls.
    LBLITENSELECIONADOS->hide();
    auto *paginaMove = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaMove))->addWidget(FRAMOVE);
    // The fourth page, index 3. MOSTRAR_OBJETOS shows it together with the closing and in no other
    // mode.
    TABGERAL->addTab(paginaMove, QStringLiteral("Movimentação"));

    // ---- "Sangria" ----
    auto *sangria = new QGridLayout(FRASANGRIA);
    // The fields of the first line sit in a row of their own rather than in the grid's columns, so
    // their widths do not affect the grids below.
    auto *operacao = new QHBoxLayout;
    operacao->addWidget(kit::legenda(this, QStringLiteral("OPERAÇÃO:")));
    operacao->addWidget(CmbOperacao);
    operacao->addWidget(kit::legenda(this, QStringLiteral("COFRE:")));
    operacao->addWidget(CMBCXCENTRAL);
    operacao->addWidget(kit::legenda(this, QStringLiteral("DT MOVIMENTO")));
    operacao->addWidget(LBLDATAMOVIMENTO);
    operacao->addWidget(kit::legenda(this, QStringLiteral("HORA")));
    operacao->addWidget(LBLHORA);
    operacao->addStretch(1);
    sangria->addLayout(operacao, 0, 0);
    sangria->addWidget(GRIDSALDO, 1, 0);
    (new QHBoxLayout(FRASELTODOS))->addWidget(CHKTODOS);
    // The available amount stands before the amount taken, the two values CONSISTE compares for a
    // cash pick-up.
    auto *selecionado = new QHBoxLayout(FRAENTRCAIXA);
    selecionado->addWidget(kit::legenda(this, QStringLiteral("DISPONIVEL")));
    selecionado->addWidget(LBLDISPONIVEL);
    selecionado->addWidget(kit::legenda(this, QStringLiteral("VALOR SELECIONADO:")));
    selecionado->addWidget(TXTSANGRIA);
    selecionado->addStretch(1);
    // The select-all choice and the amount frame show apart, each by its kind.
    auto *escolha = new QHBoxLayout;
    escolha->addWidget(FRASELTODOS);
    // The amount frame takes the spare width when both are visible. With one of them hidden, the
    // other moves to the left edge of the row.
    escolha->addWidget(FRAENTRCAIXA, 1);
    escolha->addStretch(0);
    sangria->addLayout(escolha, 2, 0);
    sangria->addWidget(GRIDCOFRE, 3, 0);
    // Both grids may grow, the items to pick up at twice the rate of the vault's grid.
    sangria->setRowStretch(1, 2);
    sangria->setRowStretch(3, 1);
    auto *paginaSangria = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaSangria))->addWidget(FRASANGRIA);
    TABGERAL->addTab(paginaSangria, QStringLiteral("Sangria"));

    auto *raiz = new QGridLayout(corpo());
    // The frames have margins of their own; a second margin around them would just take room from
    // the pages.
    raiz->setContentsMargins(0, 0, 0, 0);
    // The action panel and the session header share one place: each mode shows one of them.
    raiz->addWidget(FRAOPCAO, 0, 0);
    raiz->addWidget(FRACAIXA, 0, 0);
    raiz->addWidget(TABGERAL, 1, 0);
    // The grid of the start shares its cell with the tabs, as the two panels above do.
    // MOSTRAR_OBJETOS shows GRIDDADOS at the start and TABGERAL in the other modes; both visible
    // at once would overlap.
    raiz->addWidget(GRIDDADOS, 1, 0);
    // Row 1 takes the free height, so the panel or header above it stays as low as its contents
    // allow.
    raiz->setRowStretch(1, 1);
    // Drawn at 12000 by 9000 twips; the layout widens it only where a page needs more.
    resize(Grade::twipsParaPixels(12000), Grade::twipsParaPixels(9000));

    // ---- events ----
    connect(CMBNR_CXA, &QComboBox::activated, this,
            [this] { guardar(p::CMBNR_CXA_Click, QStringLiteral("CMBNR_CXA_Click "), [this] { CMBNR_CXA_Click(); }); });
    for (QLineEdit *t : {TXTABERTURADH, TXTABERTURACH, TXTABERTURACC, TXTABERTURAVALE}) {
        ui::instalarFiltroValor(t);
        // The filter is not stored because the box owns it. The opening boxes alone get it: they
        // come filled with "0,00", which the typed amount is meant to replace.
        new SelecionarAoEntrar(t);
        // textChanged also fires when code sets the text, so the sum follows the zeros written by
        // MOSTRAR_OBJETOS and the rewriting below as well as the typing.
        connect(t, &QLineEdit::textChanged, this, [this] { somarAbertura(); });
        // Runs on Enter or on leaving the box, and writes the amount back in the screen's form. A
        // blank box stays blank instead of turning into a zero. The box is captured by value
        // because the loop variable ends with each turn.
        connect(t, &QLineEdit::editingFinished, this, [t] {
            if (!t->text().isEmpty())
                t->setText(valorTexto(lerAbertura(t->text())));
        });
    }
    // These two boxes get the filter alone: no sum depends on them as they are typed, and CONSISTE
    // reads them when the operation is confirmed.
    ui::instalarFiltroValor(TXTENTRADA);
    ui::instalarFiltroValor(TXTSANGRIA);

    // The count: Enter counts and moves on; leaving counts and rewrites the amount.
    struct Contagem {
        // One row for each counted box: the box, the one Enter leads to, the kind it counts, and
        // the procedure numbers for a change, a key and leaving. The number and the name both go
        // to guardar, so they must belong to the same box.
        QLineEdit *caixa;
        QLineEdit *proxima;
        Especie especie;
        int mudanca, tecla, saida;
        const char *nome;
    };
    // The chain runs from cash to cheque, card and vouchers, and the null in the last row ends it.
    // The cash row repeats its key number in the place of the change, which goes unused because no
    // change handler is connected for cash.
    const Contagem contagens[] = {
        {TXTDINHEIRO, TXTCHEQUE, Especie::Dinheiro, p::TXTDINHEIRO_KeyPress, p::TXTDINHEIRO_KeyPress,
         p::TXTDINHEIRO_LostFocus, "TXTDINHEIRO"},
        {TXTCHEQUE, TXTCARTAO, Especie::Cheque, p::TXTCHEQUE_Change, p::TXTCHEQUE_KeyPress, p::TXTCHEQUE_LostFocus,
         "TXTCHEQUE"},
        {TXTCARTAO, TXTVALE, Especie::Cartao, p::TXTCARTAO_Change, p::TXTCARTAO_KeyPress, p::TXTCARTAO_LostFocus,
         "TXTCARTAO"},
        {TXTVALE, nullptr, Especie::Vale, p::TXTVALE_Change, p::TXTVALE_KeyPress, p::TXTVALE_LostFocus, "TXTVALE"}};
    // The table lives just as long as the constructor, while the handlers last as long as the
    // screen. They therefore capture k and nome by value; a reference would dangle on the first
    // key pressed.
    for (const Contagem &k : contagens) {
        const QString nome = QString::fromLatin1(k.nome);
        const bool dinheiro = k.especie == Especie::Dinheiro;
        // Enter counts the box (the counted total only for cash: the other boxes
        // wrote it as they changed) and moves on.
        ui::instalarFiltroValor(k.caixa, [this, k, nome, dinheiro] {
            guardar(k.tecla, nome + QStringLiteral("_KeyPress"), [this, k, dinheiro] {
                // The second argument is true for cash alone. Its box has no change handler, so
                // Enter has to bring the counted total up to date.
                contar(k.especie, dinheiro);
                // Moving the focus also counts as leaving the box, so its amount is rewritten by
                // formatarContagem as well. On the voucher box, the last one, Enter counts and the
                // focus stays where it is.
                if (k.proxima)
                    k.proxima->setFocus(Qt::TabFocusReason);
            });
        });
        // Typing cash changes no figure until Enter or leaving the box.
        if (!dinheiro)
            connect(k.caixa, &QLineEdit::textChanged, this, [this, k, nome] {
                // This fires for text set by code too, for instance when LIMPAR_CAMPOS empties a
                // filled box, and not just for typing.
                guardar(k.mudanca, nome + QStringLiteral("_Change"), [this, k] { contar(k.especie); });
            });
        // Leaving counts even a box never typed into.
        ui::eventos::aoDeixar(k.caixa, [this, k, nome] {
            // For cheque, card and vouchers, rewriting the amount can change the text and so run
            // the change handler above once more. The figure is the same in its new form, so the
            // count comes out equal.
            guardar(k.saida, nome + QStringLiteral("_LostFocus"), [this, k] { formatarContagem(k.caixa, k.especie); });
        });
    }

    // The activated signal answers to a choice made by the user and not to setCurrentIndex, so
    // CARREGAR_COMBO can reset this list without starting the operation.
    connect(CMBOPENTRADA, &QComboBox::activated, this, [this] {
        guardar(p::CMBOPENTRADA_Click, QStringLiteral("CMBOPENTRADA_Click"), [this] { CMBOPENTRADA_Click(); });
    });
    // As with the entry list, just a user's choice gets here: refilling the list, or the closing
    // text written into it, does not.
    connect(CmbOperacao, &QComboBox::activated, this, [this] {
        guardar(p::CmbOperacao_Click, QStringLiteral("CMBOPERACAO_Click"), [this] { CmbOperacao_Click(); });
    });
    connect(GRIDSALDO, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(p::GRIDSALDO_Click, QStringLiteral("GRIDSALDO_Click"), [this] { GRIDSALDO_Click(); }); });
    // The clicked signal is used rather than toggled, so the setChecked(false) done on entering
    // the pick-up does not run this as if the operator had unmarked all the items.
    connect(CHKTODOS, &QCheckBox::clicked, this,
            [this] { guardar(p::CHKTODOS_Click, QStringLiteral("CHKTODOS_Click"), [this] { CHKTODOS_Click(); }); });
    // The confirm button has its own path, apart from BTSALVAR_Click, which writes just the
    // opening and the closing.
    connect(BTOK, &QPushButton::clicked, this,
            [this] { guardar(p::BtOK_Click, QStringLiteral("BtOK_Click"), [this] { BtOK_Click(); }); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::iniciar()
{
    move(0, 0); // at the screen's top left corner
    // The same return to the start that BTSALVAR_Click uses when step and mode do not agree, so a
    // fresh screen and a restarted one go through one route.
    reiniciarEm(ui::modo::INICIAR);
}

void abrirFinanceiroFrmCaixaInterno(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCAIXA_INTERNO(sessao, pai);
    // The screen is created with new and no pointer to it is kept, so it has to delete itself on
    // closing; a parent alone would hold it in memory until the parent went.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The start must come before the window opens: the operator should find the mode, the lists
    // and the session already in place. A modal call may also not return until the screen is
    // closed.
    tela->iniciar();
    // This is the last use of tela. Once the screen closes it is due for deletion, so nothing
    // after this call may touch the pointer.
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
