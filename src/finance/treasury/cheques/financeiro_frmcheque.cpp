/*
 * Runs the cheque screen, which registers a chequebook for a chosen account, searches and lists
 * cheques, shows one in detail and changes its status. LBLPROCESSO, the mode, decides the layout
 * and the branch a save takes, while PSE, the step, decides which status is written. The chosen
 * account is held as a key in LBLcCTA and as data in contaEscolhida_, and the chosen cheque in
 * chequeEscolhido_. A click in the grid sets that cheque and restarts the screen in SEL, and
 * MOSTRAR_DADOS reads it again by its key. A save must pass the checks first, because the writing
 * code dereferences what they guarantee.
 */
#include "finance/treasury/cheques/financeiro_frmcheque.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "parties/painel_parte.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

using ui::modo::INCLUIR;
using ui::modo::INFORMAR;
using ui::modo::INICIAR;
using ui::modo::SEL;
// Under this step ATUALIZAR_STATUS_ARVENTIS takes the new status from CMBSITUACAOCHQ.
constexpr qint32 kPassoTalao = 4090;
// Under this step the new status is kStatusChequeSustado whatever the combo holds, and btcancelch
// is offered beside the cheque's detail.
constexpr qint32 kPassoSustar = 4091;

// Pages of the tab set.
enum Aba { Pesquisar = 0, ContaCorrente = 1, ContaCheque = 2, Informacao = 3 };

// Procedures of this screen in its error tags.
namespace p {
// Most of these numbers go to guardar or montarLista together with the procedure name.
// CARREGAR_CONTACORRENTE and btcancelch_Click have none here and are guarded under a written-out
// tag instead.
constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
constexpr int MOSTRAR_DADOS = 10;
constexpr int AJUSTAR_GRIDCHEQUE = 19;
constexpr int CARREGAR_GRIDCHEQUE = 20;
constexpr int Gridcheque_Click = 21;
constexpr int OPTCCATIVA_Click = 26;
constexpr int OPTCCENCERRADA_Click = 27;
constexpr int OPTCCTODAS_Click = 28;
constexpr int GRAVAR_TALAOCHEQUE = 30;
// This number and the next are used only when a chequebook fails to save: BTSALVAR_Click picks one
// of them by the stage at which the writing stopped.
constexpr int GRAVAR_FIN_OPFI_CHQ_CTA_CADASTRO = 31;
constexpr int GRAVAR_FIN_CONTA_CTACC_BANCARIA_CHQ = 32;
constexpr int CMBTIPO_CONTA_Click = 39;
constexpr int CMBCTACORRENTE_Click = 40;
constexpr int LBLNOMECTA_CORRENTE_Click = 41;
constexpr int LBLAGBCO_Click = 42;
constexpr int LBLFANTASIABCO_Click = 43;
constexpr int TXTNRCHEQUE_KeyPress = 44;
constexpr int TXTNRCHEQUE_LostFocus = 45;
constexpr int TXTPRIMEIRO_KeyPress = 46;
constexpr int MOSTRAR_RAZAO = 47;
constexpr int TXTPRIMEIRO_LostFocus = 48;
constexpr int MOSTRAR_DETALHE_CCORENTE = 49;
} // namespace p

// The first text of each entry is a title the constructor can be given; the opener at the end of
// the file uses the general one, "CONTROLE CHEQUE".
std::vector<TelaControle::Tipo> tiposCheque()
{
    return {{QStringLiteral("CONTROLE CHEQUE"), 34903, QStringLiteral("Controle de Cheque"),
             QStringLiteral("CONTROLE DE CHEQUE"), QString()},
            {QStringLiteral("CONTROLE CHEQUE-RECEBIDO"), 35005, QStringLiteral("Controle de Cheque-Recebido"),
             QStringLiteral("CONTROLE DE CHEQUE-RECEBIDO"), QStringLiteral("Ctrl Cheque Recebido")},
            {QStringLiteral("CONTROLE CHEQUE-EMITIDO"), 35110, QStringLiteral("Controle de Cheque-Emitido"),
             QStringLiteral("CONTROLE DE CHEQUE-EMITIDO"), QStringLiteral("Ctrl Cheque Emitido")}};
}

// A cheque's data: the user may copy what it shows.
constexpr kit::Rotulo kDado{.largura = 90, .selecionavel = true};

// A missing date becomes empty text, so its label or grid cell stays blank.
QString textoData(const std::optional<QDate> &d)
{
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// Adds caption and value pairs to a grid, `porLinha` pairs a row.
void pares(QGridLayout *g, std::initializer_list<std::pair<const char *, QLabel *>> campos, int porLinha,
           int linhaInicial = 0)
{
    int i = 0;
    for (const auto &[legenda, rotulo] : campos) {
        // Each pair takes two columns, caption then value. With two pairs a row and linhaInicial
        // 0, the fourth pair (i = 3) lands in row 1, with its caption in column 2 and its value in
        // column 3.
        const int linha = linhaInicial + i / porLinha;
        const int coluna = (i % porLinha) * 2;
        // The captions are narrow literals holding accented letters, such as "EMISSÃO", so they
        // are decoded as UTF-8 explicitly.
        g->addWidget(kit::legenda(rotulo->parentWidget(), QString::fromUtf8(legenda)), linha, coluna);
        g->addWidget(rotulo, linha, coluna + 1);
        ++i;
    }
}

} // namespace

// The widgets are created as children of the window, and the body then places them in the frames,
// adds the pages and connects the handlers. No data is read here: the lists are filled by
// CARREGAR_COMBO once a mode is running.
FINANCEIRO_FRMCHEQUE::FINANCEIRO_FRMCHEQUE(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
    : TelaControle(48, sessao, QStringLiteral("CHEQUE"), tiposCheque(), Etiquetas{11, 13, 22, 23, 24, 36, 37, 38, 51, 52, 53},
                   pai),
      BTRELATORIOS(kit::botao(this, "BTRELATORIOS", QStringLiteral("Relatorios OPFI"))),
      btdevcheque(kit::botao(this, "btdevcheque", QStringLiteral("Devolverch"))),
      btcancelch(kit::botao(this, "btcancelch", QStringLiteral("Cancelarch"))),
      FRAPESQUISAR(kit::quadro(this, "FRAPESQUISAR")),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      OPTCCATIVA(kit::opcao(this, "OPTCCATIVA", QStringLiteral("ATIVA"))),
      OPTCCENCERRADA(kit::opcao(this, "OPTCCENCERRADA", QStringLiteral("ENCERRADA"))),
      OPTCCTODAS(kit::opcao(this, "OPTCCTODAS", QStringLiteral("TODAS"))),
      CMBCTACORRENTE(kit::lista(this, "CMBCTACORRENTE")),
      FRAESPECIE_CTA(kit::quadro(this, "FRAESPECIE_CTA", QStringLiteral("ESPECIE CONTA"))),
      OPTPESSOA_JURIDICA(kit::opcao(this, "OPTPESSOA_JURIDICA", QStringLiteral("Pessoa Juridica"))),
      OPTPESSOA_FISICA(kit::opcao(this, "OPTPESSOA_FISICA", QStringLiteral("Pessoa Fisica"))),
      FRACONTA_MOVIMENTO_CORRENTE(
          kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE", QStringLiteral("CONTA DE MOVIMENTO"))),
      LBLNOMECTA_CORRENTE(kit::rotulo(this, "LBLNOMECTA_CORRENTE", kDado)),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA", kDado)),
      LBLFANTASIABCO(kit::rotulo(this, "LBLFANTASIABCO", kDado)),
      FRAPESQUISA_CHEQUE(kit::quadro(this, "FRAPESQUISA_CHEQUE", QStringLiteral("PESQUISA CHEQUE"))),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE", QStringLiteral("NUMERO DO CHEQUE"))),
      TXTNRCHEQUE(kit::caixa(this, "TXTNRCHEQUE")),
      FRALANCA_CHEQUE(kit::quadro(this, "FRALANCA_CHEQUE", QStringLiteral("LANÇAMENTO DE CHEQUE"))),
      TXTPRIMEIRO(kit::caixa(this, "TXTPRIMEIRO")),
      CMBQTDE(kit::lista(this, "CMBQTDE")),
      CMBSITUACAOCHQ(kit::lista(this, "CMBSITUACAOCHQ")),
      FRAOPFI_CtaCC(kit::quadro(this, "FRAOPFI_CtaCC", QStringLiteral("CONTA CORRENTE"))),
      LBLCC_CHQ(kit::rotulo(this, "LBLCC_CHQ", kDado)),
      LBLTITULAR_CONTA(kit::rotulo(this, "LBLTITULAR_CONTA", kDado)),
      LBLCTACHQ(kit::rotulo(this, "LBLCTACHQ", kDado)),
      LBLNR_COMP(kit::rotulo(this, "LBLNR_COMP", kDado)),
      LBLNR_BCO(kit::rotulo(this, "LBLNR_BCO", kDado)),
      LBLESPECIE_CONTA(kit::rotulo(this, "LBLESPECIE_CONTA", kDado)),
      LBLMCPFCNPJ(kit::legenda(this, QStringLiteral("CPFCNPJ.:"), "LBLMCPFCNPJ")),
      LBLCPFCNPJ(kit::rotulo(this, "LBLCPFCNPJ", kDado)),
      LBLCLIDESDE(kit::rotulo(this, "LBLCLIDESDE", kDado)),
      FRAOPFI_CtaCC_CONTA(kit::quadro(this, "FRAOPFI_CtaCC_CONTA", QStringLiteral("BANCO"))),
      LBLNOME_BCO(kit::rotulo(this, "LBLNOME_BCO", kDado)),
      LBLINSTFINANCEIRA(kit::rotulo(this, "LBLINSTFINANCEIRA", kDado)),
      LBLcBCO(kit::rotulo(this, "LBLcBCO", kDado)),
      LBLAGBCO(kit::rotulo(this, "LBLAGBCO", kDado)),
      LBLFONEBCO(kit::rotulo(this, "LBLFONEBCO", kDado)),
      LBLGERENTEBCO(kit::rotulo(this, "LBLGERENTEBCO", kDado)),
      LBLENDERECOBCO(kit::rotulo(this, "LBLENDERECOBCO", kDado)),
      FRACTACHEQUE(kit::quadro(this, "FRACTACHEQUE", QStringLiteral("CHEQUE"))),
      LBLIDcheque(kit::rotulo(this, "LBLIDcheque", kDado)),
      LBLNR_CHQ(kit::rotulo(this, "LBLNR_CHQ", kDado)),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO", kDado)),
      LBLvCHQ(kit::rotulo(this, "LBLvCHQ", kDado)),
      LBLDT_VCTO(kit::rotulo(this, "LBLDT_VCTO", kDado)),
      LBLDT_ACHQ(kit::rotulo(this, "LBLDT_ACHQ", kDado)),
      LBLDT_EM(kit::rotulo(this, "LBLDT_EM", kDado)),
      LBLSTATUS(kit::rotulo(this, "LBLSTATUS", kDado)),
      FRACTACHEQUE_BAIXA(kit::quadro(this, "FRACTACHEQUE_BAIXA", QStringLiteral("BAIXA DO CHEQUE"))),
      LBLNR_BAIXA(kit::rotulo(this, "LBLNR_BAIXA", kDado)),
      LBLCTRL(kit::rotulo(this, "LBLCTRL", kDado)),
      LBLNR_CTRL(kit::rotulo(this, "LBLNR_CTRL", kDado)),
      LBLFAVORECIDO(kit::rotulo(this, "LBLFAVORECIDO", kDado)),
      LBLDT_PAGO(kit::rotulo(this, "LBLDT_PAGO", kDado)),
      Gridcheque(nomeado(new ui::Grade(this), "Gridcheque"))
{
    // Gives the base's MOSTRAR_DADOS procedure the tag built from this screen's own number, 10, so
    // its failures are recorded under that.
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, etiqueta(p::MOSTRAR_DADOS), QStringLiteral("MOSTRAR_DADOS"));
    // The reports and the return of a cheque have nothing behind them yet.
    BTRELATORIOS->setEnabled(false);
    btdevcheque->setEnabled(false);
    montarLinhaBotoes({BTRELATORIOS, BTCHQ_RECEBIDO, BTCHQ_EMITIDO, BTCANCELAR, btdevcheque, BtSalvar, btcancelch,
                       BTPESQUISAR, BtImp});

    // ---- "Pesquisar" ----
    PAINEL->FRARAZAO->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    auto *conta = new QGridLayout(FRACONTA_MOVIMENTO);
    conta->addWidget(kit::legenda(this, QStringLiteral("TIPO .:")), 0, 0);
    conta->addWidget(CMBTIPO_CONTA, 0, 1, 1, 3);
    conta->addWidget(OPTCCATIVA, 1, 1);
    conta->addWidget(OPTCCENCERRADA, 1, 2);
    conta->addWidget(OPTCCTODAS, 1, 3);
    conta->addWidget(kit::legenda(this, QStringLiteral("CONTA .:")), 2, 0);
    conta->addWidget(CMBCTACORRENTE, 2, 1, 1, 3);
    auto *especie = new QHBoxLayout(FRAESPECIE_CTA);
    especie->addWidget(OPTPESSOA_JURIDICA);
    especie->addWidget(OPTPESSOA_FISICA);
    conta->addWidget(FRAESPECIE_CTA, 3, 0, 1, 4);
    auto *escolhida = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    pares(escolhida, {{"CONTA CORRENTE", LBLNOMECTA_CORRENTE}, {"AGENCIA", LBLAGENCIA}, {"BANCO", LBLFANTASIABCO}},
          1);
    for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO, LBLCC_CHQ, LBLTITULAR_CONTA, LBLCTACHQ})
        l->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
    (new QHBoxLayout(FRACONTROLE))->addWidget(TXTNRCHEQUE);
    (new QVBoxLayout(FRAPESQUISA_CHEQUE))->addWidget(FRADATAS);
    auto *talao = new QGridLayout(FRALANCA_CHEQUE);
    talao->addWidget(kit::legenda(this, QStringLiteral("NR PRIMEIRO CHEQUE .:")), 0, 0);
    talao->addWidget(TXTPRIMEIRO, 0, 1);
    talao->addWidget(kit::legenda(this, QStringLiteral("QTDE FOLHAS .:")), 0, 2);
    talao->addWidget(CMBQTDE, 0, 3);
    talao->addWidget(kit::legenda(this, QStringLiteral("SITUAÇÃO .:")), 0, 4);
    talao->addWidget(CMBSITUACAOCHQ, 0, 5);
    auto *pesquisar = new QGridLayout(FRAPESQUISAR);
    pesquisar->addWidget(FRACONTA_MOVIMENTO, 0, 0);
    // The account chooser and the summary of the chosen account share one cell, so one of them has
    // to be hidden whenever the other is shown. selecionarConta, CMBCTACORRENTE_Click and
    // voltarEscolhaConta keep to that.
    pesquisar->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 0, 0);
    pesquisar->addWidget(PAINEL, 0, 1, Qt::AlignTop);
    pesquisar->addWidget(FRAPESQUISA_CHEQUE, 1, 0);
    pesquisar->addWidget(FRACONTROLE, 1, 1, Qt::AlignTop);
    pesquisar->addWidget(FRALANCA_CHEQUE, 2, 0, 1, 2);
    pesquisar->setRowStretch(3, 1);
    pesquisar->setColumnStretch(0, 1);
    pesquisar->setColumnStretch(1, 1);

    // ---- "Conta Corrente" ----
    auto *detalhe = new QGridLayout(FRAOPFI_CtaCC);
    // Six pairs at three a row fill rows 0 and 1 across six columns. That is why the document line
    // below starts at row 2 and the bank frame spans six columns.
    pares(detalhe,
          {{"CONTA CORRENTE", LBLCC_CHQ}, {"TITULAR DA CONTA CORRENTE", LBLTITULAR_CONTA}, {"CTACHEQ", LBLCTACHQ},
           {"NR COMP .:", LBLNR_COMP}, {"NR BCO .:", LBLNR_BCO}, {"ESPECIE DE CONTA.:", LBLESPECIE_CONTA}},
          3);
    detalhe->addWidget(LBLMCPFCNPJ, 2, 0);
    detalhe->addWidget(LBLCPFCNPJ, 2, 1);
    detalhe->addWidget(kit::legenda(this, QStringLiteral("CLIENTE DESDE.:")), 2, 2);
    detalhe->addWidget(LBLCLIDESDE, 2, 3);
    auto *banco = new QGridLayout(FRAOPFI_CtaCC_CONTA);
    pares(banco,
          {{"BANCO .:", LBLNOME_BCO}, {"INSTITUIÇÃO FINANCEIRA .:", LBLINSTFINANCEIRA}, {"AGENCIA.:", LBLAGBCO},
           {"FONE .:", LBLFONEBCO}, {"GERENTE .:", LBLGERENTEBCO}, {"ENDEREÇO .:", LBLENDERECOBCO}},
          2);
    // The pairs above use columns 0 to 3, so the bank's code goes into the free column 4, on the
    // row of the bank's name.
    banco->addWidget(LBLcBCO, 0, 4);
    detalhe->addWidget(FRAOPFI_CtaCC_CONTA, 3, 0, 1, 6);
    detalhe->setRowStretch(4, 1);

    // ---- "Conta Cheque" ----
    auto *cheque = new QGridLayout(FRACTACHEQUE);
    pares(cheque,
          {{"ID CHEQUE :", LBLIDcheque}, {"NR CHEQUE :", LBLNR_CHQ}, {"VALOR :", LBLvCHQ}, {"VENCIMENTO :", LBLDT_VCTO},
           {"APRESENTAÇÃO :", LBLDT_ACHQ}, {"EMISSÃO :", LBLDT_EM}, {"TIPO RAZÃO :", LBLTIPORAZAO},
           {"STATUS :", LBLSTATUS}},
          2);
    auto *baixa = new QGridLayout(FRACTACHEQUE_BAIXA);
    pares(baixa,
          {{"NR BAIXA :", LBLNR_BAIXA}, {"DT PAGO :", LBLDT_PAGO}, {"CTRL :", LBLCTRL}, {"NR CTRL :", LBLNR_CTRL},
           {"FAVORECIDO :", LBLFAVORECIDO}},
          2);
    // Eight pairs at two a row take rows 0 to 3 and four columns, which leaves row 4 for the
    // settlement frame. Adding a ninth pair would mean moving this frame down.
    cheque->addWidget(FRACTACHEQUE_BAIXA, 4, 0, 1, 4);
    cheque->setRowStretch(5, 1);

    // The pages must be added in the order of Aba, since the layout code addresses them by those
    // indexes.
    adicionarPagina(FRAPESQUISAR, QStringLiteral("Pesquisar"));
    adicionarPagina(FRAOPFI_CtaCC, QStringLiteral("Conta Corrente"));
    adicionarPagina(FRACTACHEQUE, QStringLiteral("Conta Cheque"));
    adicionarPagina(FRADADOS, QStringLiteral("Informação"));

    // Hands the base the list grid, the number box and the tags for loading, adjusting and leaving
    // them. Only the click on a cheque is connected by this class.
    montarLista(Gridcheque, TXTNRCHEQUE,
                {{p::CARREGAR_GRIDCHEQUE, QStringLiteral("CARREGAR_GRIDCHEQUE")},
                 {p::AJUSTAR_GRIDCHEQUE, QStringLiteral("AJUSTAR_GRIDCHEQUE")},
                 {p::TXTNRCHEQUE_KeyPress, QStringLiteral("TXTNRCHEQUE_KeyPress")},
                 {p::TXTNRCHEQUE_LostFocus, QStringLiteral("TXTNRCHEQUE_LostFocus")}});

    // Key rules and column widths.
    TXTPRIMEIRO->setMaxLength(18);
    // The number of sheets may be typed as well as picked; only its leading number counts.
    CMBQTDE->setEditable(true);
    // lineEdit() returns null until the combo is editable, so this line has to come after
    // setEditable.
    CMBQTDE->lineEdit()->setMaxLength(12);
    ui::filtros::somenteDigitos(TXTPRIMEIRO);
    // An account is picked from its list; typing its name chooses nothing.
    ui::eventos::semDigitacao(CMBCTACORRENTE);
    // The defaults must be ticked before a mode runs: CARREGAR_CONTACORRENTE and lerContaCorrente
    // take the account status and the person kind from these buttons. setChecked does not emit
    // clicked, so ticking them loads nothing.
    OPTCCATIVA->setChecked(true);
    OPTPESSOA_JURIDICA->setChecked(true);

    // Pressing Enter in the box, or leaving it, offers the save button without checking the
    // number. The value is judged later, by CONSISTE.
    ui::filtros::enterExecuta(TXTPRIMEIRO, [this] {
        guardar(p::TXTPRIMEIRO_KeyPress, QStringLiteral("TXTPRIMEIRO_KeyPress"), [this] { BtSalvar->show(); });
    });
    ui::eventos::aoDeixar(TXTPRIMEIRO, [this] {
        guardar(p::TXTPRIMEIRO_LostFocus, QStringLiteral("TXTPRIMEIRO_LostFocus"), [this] { BtSalvar->show(); });
    });
    // activated is emitted for a user's pick and not for a change made in code, which is why
    // CARREGAR_COMBO calls the same handler itself.
    connect(CMBTIPO_CONTA, &QComboBox::activated, this, [this] {
        guardar(p::CMBTIPO_CONTA_Click, QStringLiteral("CMBTIPO_CONTA_Click"), [this] { CMBTIPO_CONTA_Click(); });
    });
    const std::tuple<QRadioButton *, int, const char *> opcoes[] = {
        {OPTCCATIVA, p::OPTCCATIVA_Click, "ATUALIZAR_ESTORNO"},
        {OPTCCENCERRADA, p::OPTCCENCERRADA_Click, "OPTCCENCERRADA_Click"},
        {OPTCCTODAS, p::OPTCCTODAS_Click, "OPTCCTODAS_Click "}};
    // The bindings are captured by copy under their names: clang before 16 cannot
    // capture a structured binding itself.
    for (const auto &[opcao, procedimento, nome] : opcoes)
        connect(opcao, &QRadioButton::clicked, this, [this, procedimento = procedimento, nome = nome] {
            // The three options share one load, which looks at the buttons to see which is ticked.
            // The outer guard names the option clicked, the inner one the load, so a failing read
            // is recorded as the load's. Clicking the option already ticked reloads the list.
            guardar(procedimento, QString::fromUtf8(nome), [this] {
                guardar(QStringLiteral("F28025"), QStringLiteral("CARREGAR_CONTACORRENTE"),
                        [this] { CARREGAR_CONTACORRENTE(); });
            });
        });
    // Since activated ignores changes made in code, setting the index to -1 after a load or in
    // voltarEscolhaConta does not run this handler.
    connect(CMBCTACORRENTE, &QComboBox::activated, this, [this] {
        guardar(p::CMBCTACORRENTE_Click, QStringLiteral("CMBCTACORRENTE_Click"), [this] { CMBCTACORRENTE_Click(); });
    });
    const std::tuple<QLabel *, int, const char *> voltar[] = {
        {LBLNOMECTA_CORRENTE, p::LBLNOMECTA_CORRENTE_Click, "LBLNOMECTA_CORRENTE_Click "},
        {LBLAGBCO, p::LBLAGBCO_Click, "LBLAGBCO_Click "},
        {LBLFANTASIABCO, p::LBLFANTASIABCO_Click, "LBLFANTASIABCO_Click "}};
    // A click on one of these labels drops the chosen account and brings the chooser back.
    for (const auto &[rotulo, procedimento, nome] : voltar)
        ui::eventos::aoClicar(rotulo, [this, procedimento = procedimento, nome = nome] {
            guardar(procedimento, QString::fromUtf8(nome), [this] { voltarEscolhaConta(); });
        });
    // The cell passed by the signal is ignored; the handler asks the grid for its current row.
    connect(Gridcheque, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(p::Gridcheque_Click, QStringLiteral("Gridcheque_Click"), [this] { Gridcheque_Click(); });
    });
    connect(btcancelch, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0048-00003"), QStringLiteral("btcancelch_Click"), [this] { btcancelch_Click(); });
    });

    LBLOUTROFORM = titulo;
}

// ---- Start, modes and layout ---------------------------------------------------------

void FINANCEIRO_FRMCHEQUE::LIMPAR_CAMPOS()
{
    // The base clears its own fields first; the lines below clear what this class adds.
    TelaControle::LIMPAR_CAMPOS();
    TXTPRIMEIRO->clear();
    LBLvCHQ->clear();
    // A new action starts without the account or the cheque of the last one.
    voltarEscolhaConta();
    // With no cheque held, CONSISTE refuses every save outside INCLUIR and MOSTRAR_DADOS returns
    // at once, so the cheque of an earlier action cannot be changed by mistake.
    chequeEscolhido_.reset();
    LBLIDcheque->clear();
}

void FINANCEIRO_FRMCHEQUE::CARREGAR_COMBO()
{
    if (LBLPROCESSO == INCLUIR || LBLPROCESSO == INFORMAR) {
        // The list must be filled before the text is set, because a combo that is not editable can
        // only select an item it already holds.
        ui::PREENCHER_COMBO(CMBTIPO_CONTA, QStringLiteral("FIN_CONTA_IDTIPO"), QStringLiteral("TIPO_CONTA"));
        CMBTIPO_CONTA->setCurrentText(QStringLiteral("CONTA CORRENTE"));
        CMBTIPO_CONTA->setEnabled(false);
        // Setting the text in code emits no activated, so the handler is called here; without it
        // the account list would stay empty, as the disabled combo cannot be picked by hand.
        guardar(p::CMBTIPO_CONTA_Click, QStringLiteral("CMBTIPO_CONTA_Click"), [this] { CMBTIPO_CONTA_Click(); });
    }
    if (LBLPROCESSO == INCLUIR) {
        // Cleared first because this runs again on later starts, and the items would otherwise be
        // added twice. ATUALIZAR_STATUS_ARVENTIS compares these exact texts, so both places must
        // change together.
        CMBSITUACAOCHQ->clear();
        CMBSITUACAOCHQ->addItems({QStringLiteral("LIBERADO"), QStringLiteral("BLOQUEADO")});
        CMBSITUACAOCHQ->setCurrentText(QStringLiteral("LIBERADO"));
        CMBQTDE->clear();
        CMBQTDE->addItems({QStringLiteral("1 FOLHA"), QStringLiteral("4 FOLHAS"), QStringLiteral("10 FOLHAS"),
                           QStringLiteral("20 FOLHAS"), QStringLiteral("30 FOLHAS"), QStringLiteral("40 FOLHAS"),
                           QStringLiteral("60 FOLHAS")});
        // The text is read back through folhasDoTexto, so this default stands for 20 sheets.
        CMBQTDE->setCurrentText(QStringLiteral("20 FOLHAS"));
    } else if (LBLPROCESSO == INFORMAR) {
        carregarCombosPesquisa(QStringLiteral("NR CHEQUE"));
    }
}

void FINANCEIRO_FRMCHEQUE::MOSTRAR_OBJETOS()
{
    // The base hides its own widgets and the loop below hides this screen's, so each mode starts
    // from an empty layout and shows only what it needs.
    esconderObjetos();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAPESQUISAR, FRACONTA_MOVIMENTO, FRACONTA_MOVIMENTO_CORRENTE,
                                                      FRAPESQUISA_CHEQUE, FRALANCA_CHEQUE, FRACONTROLE,
                                                      FRAOPFI_CtaCC, FRACTACHEQUE, FRACTACHEQUE_BAIXA})
        w->hide();
    BTRELATORIOS->show();
    // While a cheque is shown, the list and its total are left as they are, so the user can go on
    // to another row.
    if (LBLPROCESSO != SEL) {
        Gridcheque->hide();
        FRATOTAL->hide();
    }

    // Each selector shows its choice, or what was chosen.
    auto selecionarConta = [this] {
        // LBLcCTA alone decides: without a key the chooser appears, with one the summary appears
        // and the "Conta Corrente" page opens as well.
        FRACONTA_MOVIMENTO->setVisible(!LBLcCTA);
        FRACONTA_MOVIMENTO_CORRENTE->setVisible(LBLcCTA.has_value());
        if (LBLcCTA) {
            TABGERAL->setTabVisible(ContaCorrente, true);
            FRAOPFI_CtaCC->show();
        }
    };

    if (LBLPROCESSO == INICIAR) {
        mostrarInicio(Informacao);
    } else if (LBLPROCESSO == INCLUIR) {
        mostrarPagina(Pesquisar, QStringLiteral("INFORME OS DADOS DE LANÇAMENTO E TECLE SALVAR "));
        TABGERAL->setTabText(Pesquisar, QStringLiteral("Lançamento Cheque"));
        FRAPESQUISAR->show();
        selecionarConta();
        FRALANCA_CHEQUE->show();
    } else if (LBLPROCESSO == INFORMAR) {
        mostrarPagina(Pesquisar, QStringLiteral("INFORME OS DADOS PARA LOCALIZAR O CHEQUE E TECLE PESQUISAR"));
        for (QWidget *w : std::initializer_list<QWidget *>{FRAPESQUISAR, FRAPESQUISA_CHEQUE, FRACONTROLE})
            w->show();
        selecionarConta();
        // A party can be chosen in this mode because lerLista uses it to narrow the list.
        PAINEL->show();
        mostrarParte();
        // For a step not named here, 4093 for instance, the chequebook frame is shown along with
        // the search.
        if (!passoEntre({4091, 4092, 4094, 4095, 4096}))
            FRALANCA_CHEQUE->show();
    } else if (LBLPROCESSO == SEL) {
        BTCANCELAR->show();
        BTSAIR->show();
        // The button depends on the same step that makes ATUALIZAR_STATUS_ARVENTIS yield
        // kStatusChequeSustado. Offering it at another step would run the handler without that
        // status.
        btcancelch->setVisible(passoEntre({kPassoSustar}));
        btdevcheque->setVisible(passoEntre({4092, 4093}));
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS DE LANÇAMENTO E TECLE SALVAR "));
        TABGERAL->setTabVisible(ContaCorrente, true);
        TABGERAL->setTabVisible(ContaCheque, true);
        TABGERAL->setCurrentIndex(ContaCorrente);
        FRAOPFI_CtaCC->show();
        FRACTACHEQUE->show();
        // Depends on the label text MOSTRAR_DADOS writes, where a cheque without a settlement has
        // "0". So "0" and an empty label hide the frame, and a number such as "152" shows it.
        FRACTACHEQUE_BAIXA->setVisible(!LBLNR_BAIXA->text().isEmpty() && LBLNR_BAIXA->text() != u"0");
    }
}

// ---- Account selector ------------------------------------------------------------------

void FINANCEIRO_FRMCHEQUE::CMBTIPO_CONTA_Click()
{
    // With no type chosen, or a type whose number is not 1, the account list stays as it was.
    if (CMBTIPO_CONTA->currentText().isEmpty())
        return;
    // The type fills the list itself: a failure there is the type's.
    if (tipoDeConta(CMBTIPO_CONTA->currentText()) == 1)
        CARREGAR_CONTACORRENTE();
}

void FINANCEIRO_FRMCHEQUE::CARREGAR_CONTACORRENTE()
{
    // Whatever is neither ticked as active nor as closed counts as all accounts, so a state with
    // no button ticked also lists everything.
    const SituacaoConta situacao = OPTCCATIVA->isChecked() ? SituacaoConta::Ativas
        : OPTCCENCERRADA->isChecked()                      ? SituacaoConta::Encerradas
                                                           : SituacaoConta::Todas;
    CMBCTACORRENTE->clear();
    // The key travels as the item's data beside the visible name, and CMBCTACORRENTE_Click reads
    // it from there.
    for (const ContaListada &c : contasCorrentes(situacao))
        CMBCTACORRENTE->addItem(c.NOME_CONTA, c.cCTA);
    // A combo selects its first item when items are added to an empty list. Without this line an
    // account would look chosen while LBLcCTA held none.
    CMBCTACORRENTE->setCurrentIndex(-1);
}

void FINANCEIRO_FRMCHEQUE::CMBCTACORRENTE_Click()
{
    if (CMBCTACORRENTE->currentIndex() < 0)
        return;
    // The key is taken at once, but the old data is dropped before the read. If lerContaCorrente
    // then throws, contaEscolhida_ stays empty and CONSISTE refuses to register a chequebook on
    // the previous account.
    LBLcCTA = CMBCTACORRENTE->currentData().toInt();
    contaEscolhida_.reset();
    // The account's read is the summary's own: a failure there is recorded under it.
    guardar(p::MOSTRAR_RAZAO, QStringLiteral("MOSTRAR_RAZAO"), [this] {
        // The person kind ticked at this moment is part of the read, and BTSALVAR_Click later
        // saves the kind kept with the account.
        contaEscolhida_ = lerContaCorrente(*LBLcCTA, OPTPESSOA_FISICA->isChecked());
        if (contaEscolhida_) {
            const ContaCorrenteCheque &c = *contaEscolhida_;
            LBLNOMECTA_CORRENTE->setText(c.nomeComDigito());
            LBLAGENCIA->setText(c.AGENCIA.value_or(QString()));
            LBLCTACHQ->setText(c.CTACHQ.value_or(QString()));
            LBLFANTASIABCO->setText(c.FANTASIA_BANCO.value_or(QString()));
            LBLCC_CHQ->setText(c.CC_CHQ.value_or(QString()));
            LBLcBCO->setText(c.cBCO.value_or(QString()));
        } else {
            // An account deleted since the list was filled chooses none: the account
            // chosen before must not stand beside its key, nor narrow a search.
            LBLcCTA.reset();
            for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLCTACHQ, LBLFANTASIABCO, LBLCC_CHQ, LBLcBCO})
                l->clear();
        }
        FRACONTA_MOVIMENTO->hide();
        FRACONTA_MOVIMENTO_CORRENTE->show();
    });
    // This guard is separate from the summary's, so a failure in either has its own tag. When the
    // account was not found LBLcCTA is empty and key 0 is looked up instead.
    guardar(p::MOSTRAR_DETALHE_CCORENTE, QStringLiteral("MOSTRAR_DETALHE_CCORENTE"),
            [this] { MOSTRAR_DETALHE_CCORENTE(LBLcCTA.value_or(0)); });
    TABGERAL->setTabVisible(ContaCorrente, true);
    FRAOPFI_CtaCC->show();
}

// Fills the account page for the key given, which need not be the chosen account. The data in
// contaEscolhida_ is reused only when its key matches: with account 12 chosen and a cheque of
// account 30 shown, 30 is read separately and 12 remains the choice for the next search.
void FINANCEIRO_FRMCHEQUE::MOSTRAR_DETALHE_CCORENTE(qint32 cCTA)
{
    // The chosen account was read with the person kind shown; a cheque's account is read here.
    const std::optional<ContaCorrenteCheque> lida = contaEscolhida_ && contaEscolhida_->cCTA == cCTA
        ? contaEscolhida_
        : lerContaCorrente(cCTA, OPTPESSOA_FISICA->isChecked());
    if (!lida) {
        // No account of that key: the detail of an account shown before must not stay.
        for (QLabel *l : {LBLTITULAR_CONTA, LBLESPECIE_CONTA, LBLCTACHQ, LBLAGBCO, LBLNR_COMP, LBLCLIDESDE, LBLCPFCNPJ,
                          LBLINSTFINANCEIRA, LBLGERENTEBCO, LBLENDERECOBCO, LBLFONEBCO, LBLNR_BCO, LBLNOME_BCO})
            l->clear();
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
        // Leaving here keeps the code below from dereferencing an empty result.
        return;
    }
    const ContaCorrenteCheque &c = *lida;
    auto texto = [](const db::Campo &v) { return v.value_or(QString()); };
    LBLcBCO->setText(texto(c.cBCO));
    LBLTITULAR_CONTA->setText(texto(c.TITULAR_CONTA));
    // In INCLUIR the name shown is therefore the current account's, with its digit; in the other
    // modes it is the cheque account's stored name, blank when there is none.
    LBLESPECIE_CONTA->setText(texto(c.ESPECIE_CONTA));
    // A chequebook registered now names its cheque account after the current account.
    LBLCC_CHQ->setText(LBLPROCESSO == INCLUIR ? c.nomeComDigito() : texto(c.CC_CHQ));
    LBLCTACHQ->setText(texto(c.CTACHQ));
    LBLAGBCO->setText(texto(c.AGENCIA));
    LBLNR_COMP->setText(texto(c.NR_COMP));
    LBLCLIDESDE->setText(textoData(c.DT_ABERTURA));
    // Caption and number are set together, so a CPF does not stand under the CNPJ caption left by
    // an earlier account.
    if (OPTPESSOA_FISICA->isChecked()) {
        LBLMCPFCNPJ->setText(QStringLiteral("CPF .:"));
        LBLCPFCNPJ->setText(texto(c.CPF));
    } else {
        LBLMCPFCNPJ->setText(QStringLiteral("CNPJ .:"));
        LBLCPFCNPJ->setText(texto(c.CNPJ));
    }
    LBLINSTFINANCEIRA->setText(texto(c.INTITUICAO));
    LBLGERENTEBCO->setText(texto(c.GERENTE));
    LBLENDERECOBCO->setText(c.enderecoAgencia());
    LBLFONEBCO->setText(c.foneAgencia());
    if (c.NR_BCO) {
        LBLNR_BCO->setText(*c.NR_BCO);
        LBLNOME_BCO->setText(texto(c.FANTASIA_BANCO));
    } else {
        // An account of no bank shows none: not the name of the bank shown before.
        LBLNR_BCO->clear();
        LBLNOME_BCO->clear();
    }
}

void FINANCEIRO_FRMCHEQUE::voltarEscolhaConta()
{
    // Shown in every mode: the mode's layout, run after a new start, hides it where it has no place.
    FRACONTA_MOVIMENTO->show();
    FRACONTA_MOVIMENTO_CORRENTE->hide();
    // The key and the data must go together. The key narrows the search and drives the layout,
    // while the data lets a chequebook be registered; one left behind would act on an account the
    // user no longer sees as chosen.
    LBLcCTA.reset();
    contaEscolhida_.reset();
    CMBCTACORRENTE->setCurrentIndex(-1);
}

// ---- Chequebook registration and the status of a cheque ---------------------------------

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCHEQUE::CONSISTE()
{
    // The checks stop at the first problem and return its message with the field concerned, or
    // nullopt when the save may go on. BTSALVAR_Click relies on them for what it dereferences.
    if (LBLPROCESSO == INCLUIR) {
        // Pasted text bypasses the key rule: a box holding anything but digits holds no number.
        const QString primeiro = TXTPRIMEIRO->text();
        // The range is compared directly because QChar::isDigit also accepts digits of other
        // scripts, which toLongLong does not convert. "00123" passes, while "12 3" and an empty
        // box are refused.
        if (primeiro.isEmpty() || !std::all_of(primeiro.cbegin(), primeiro.cend(), [](QChar c) {
                return c >= u'0' && c <= u'9';
            }))
            return ui::Inconsistencia{
                QStringLiteral("FAVOR INFORMAR O NUMERO DO PRIMEIRO CHEQUE DO TALÃO OU FOLHA AVULSA"), TXTPRIMEIRO, {}};
        // The number of sheets is the whole number chosen or typed; none is no chequebook.
        if (CMBQTDE->currentText().isEmpty() || folhasDoTexto(CMBQTDE->currentText()).value_or(0) <= 0)
            return ui::Inconsistencia{QStringLiteral(" FAVOR INFORMAR A QTDE DE NUMERO DE FOLHAS DO TALÃO"), CMBQTDE, {}};
        // Missing, zero and negative counts have been refused by now, so this test is left with
        // the upper limit, which has a message of its own.
        if (folhasDoTexto(CMBQTDE->currentText()).value_or(0) > kMaximoFolhasTalao)
            return ui::Inconsistencia{textoMaximoFolhas(), CMBQTDE, {}};
        if (CMBSITUACAOCHQ->currentText().isEmpty())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A SITUAÇÃO DO CHEQUE"), CMBSITUACAOCHQ, {}};
        // The data is tested and not the key, since it is the data that gets saved and a failed
        // read can leave LBLcCTA set without it. The combo is named as the field only while the
        // chooser is visible.
        if (!contaEscolhida_)
            return ui::Inconsistencia{QStringLiteral("FAVOR SELECIONAR A CONTA CORRENTE DO TALÃO DE CHEQUE"),
                                      FRACONTA_MOVIMENTO->isVisible() ? static_cast<QWidget *>(CMBCTACORRENTE)
                                                                       : nullptr,
                                      {}};
    } else if (!chequeEscolhido_) {
        // Outside INCLUIR a save changes the status of one cheque, so a cheque must have been
        // picked from the list.
        return ui::Inconsistencia{QStringLiteral("NENHUM CHEQUE FOI SELECIONADO NA LISTA !"), nullptr, {}};
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCHEQUE::ATUALIZAR_STATUS_ARVENTIS()
{
    // Cleared first, so a step or combo text that matches nothing below leaves no status instead
    // of the one from an earlier save.
    LBLSPS_NEW.reset();
    if (PSE == kPassoTalao) {
        if (CMBSITUACAOCHQ->currentText() == u"BLOQUEADO")
            LBLSPS_NEW = kStatusChequeBloqueado;
        else if (CMBSITUACAOCHQ->currentText() == u"LIBERADO")
            LBLSPS_NEW = kStatusChequeLiberado;
    } else if (PSE == kPassoSustar) {
        LBLSPS_NEW = kStatusChequeSustado;
    }
}

void FINANCEIRO_FRMCHEQUE::BTSALVAR_Click()
{
    // What follows dereferences contaEscolhida_ and the sheet count in INCLUIR, and
    // chequeEscolhido_ otherwise, so nothing may run before the checks have passed.
    if (!consistir())
        return;
    guardar(p::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"),
            [this] { ATUALIZAR_STATUS_ARVENTIS(); });
    // Set only after a write has returned its result. A refusal or a recorded failure leaves it
    // false, and the form then stays as the user filled it.
    bool gravado = false;
    guardar(p::GRAVAR_TALAOCHEQUE, QStringLiteral("GRAVAR_TALAOCHEQUE"), [this, &gravado] {
        if (LBLPROCESSO == INCLUIR) {
            TalaoCheque t;
            t.conta = *contaEscolhida_;
            // The kind the account was read and shown as: ticked afterwards it
            // changes nothing shown, nor the holder's document written.
            t.pessoaFisica = contaEscolhida_->pessoaFisica;
            // The box takes 18 characters and CONSISTE has let through digits only, so the largest
            // value, 999999999999999999, still fits in 64 bits.
            t.primeiro = TXTPRIMEIRO->text().toLongLong();
            t.folhas = *folhasDoTexto(CMBQTDE->currentText());
            t.SPS = LBLSPS_NEW;
            t.CUS = sessao().CUS;
            // One transaction writes the cheque account, its link and the sheets; a
            // failure is recorded under the writer whose statement failed.
            EtapaTalao etapa = EtapaTalao::Folhas;
            try {
                // etapa is passed by address so the catch below can tell which writer was running.
                // It starts at Folhas, so a failure that comes before the stage is changed is
                // recorded under GRAVAR_TALAOCHEQUE.
                const auto r = tesouraria::registrarTalao(t, &etapa);
                // The notice and the result are tested separately: a notice is shown whether or
                // not a chequebook was registered, and only the result counts as saved.
                if (r.aviso)
                    ui::mostrarAviso(r.aviso, this);
                if (r.valor) {
                    LBLCTACHQ->setText(QString::number(r.valor->CTACHQ));
                    gravado = true;
                }
            } catch (...) {
                // The guard around this block already has the tag of the sheets, so the exception
                // can simply go on to it.
                if (etapa == EtapaTalao::Folhas)
                    throw;
                // The exception is kept and thrown again inside a guard with the failing writer's
                // tag. Left to the outer guard, it would be recorded as a failure of the sheets.
                const std::exception_ptr falha = std::current_exception();
                const bool conta = etapa == EtapaTalao::ContaCheque;
                guardar(conta ? p::GRAVAR_FIN_OPFI_CHQ_CTA_CADASTRO : p::GRAVAR_FIN_CONTA_CTACC_BANCARIA_CHQ,
                        conta ? QStringLiteral("GRAVAR_FIN_OPFI_CHQ_CTA_CADASTRO")
                              : QStringLiteral("GRAVAR_FIN_CONTA_CTACC_BANCARIA_CHQ"),
                        [falha] { std::rethrow_exception(falha); });
            }
        } else {
            ATUALIZAR_STATUS_ARVENTIS();
            atualizarStatusCheque(*chequeEscolhido_, LBLSPS_NEW);
            gravado = true;
        }
    });
    if (!gravado)
        return;
    // Back to the start only after a successful write, so a failed one does not cost the user what
    // was typed.
    reiniciarEm(INICIAR);
}

void FINANCEIRO_FRMCHEQUE::btcancelch_Click()
{
    // Asked of what is stored now: the sheet may have been settled, or its
    // settlement undone, on another workstation since its detail was shown.
    const bool liquidado = chequeEscolhido_ ? chequeLiquidado(*chequeEscolhido_) : LBLNR_BAIXA->text() != u"0";
    // An unsettled cheque is stopped without a question, because the || does not reach PERGUNTAR.
    // A settled one needs the user to confirm.
    const bool sustar =
        !liquidado
        || ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE SUSTAR ESTE CHEQUE (CANCELAR CHEQUE ,JA COM EMISSÃO DE "
                                        "FATURA/DUPLICATA)  ?"),
                         QStringLiteral("ATENÇÃO !"), this);
    if (sustar && chequeEscolhido_) {
        // This path does not go through consistir(); the test just above stands in for its check
        // that a cheque was chosen. The status has to be derived before the update that writes it.
        guardar(p::GRAVAR_TALAOCHEQUE, QStringLiteral("GRAVAR_TALAOCHEQUE"), [this] {
            ATUALIZAR_STATUS_ARVENTIS();
            atualizarStatusCheque(*chequeEscolhido_, LBLSPS_NEW);
        });
    }
    // Runs in every case, also when the user answered no, so the button ends the action either
    // way.
    guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), [this] { BtCancelar_Click(); });
}

// ---- The cheque list and the cheque shown -------------------------------------------------

void FINANCEIRO_FRMCHEQUE::AJUSTAR_GRIDCHEQUE()
{
    using A = ui::Grade::Alinhamento;
    // The order of these sixteen columns is a contract: lerLista builds its cells in the same
    // order, and Gridcheque_Click takes the cheque's key from column 0. A column added or moved
    // here must be changed there too.
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"IDcheque", 1200, A::EsquerdaCentro},
        {u"NR CHEQUE", 1400, A::EsquerdaCentro},
        {u"CTA CORRENTE", 1800, A::EsquerdaCentro},
        {u"BANCO", 2000, A::EsquerdaCentro},
        {u"TITULAR CONTA", 4000, A::EsquerdaCentro},
        {u"VALOR CHEQUE", 1400, A::Geral},
        {u"DT.VCTO", 1400, A::CentroCentro},
        {u"DT.AP CHQ", 1400, A::Geral},
        {u"DT.EMISSÃO", 1400, A::CentroCentro},
        {u"CTRL", 1200, A::CentroCentro},
        {u"NR CTRL", 1200, A::CentroCentro},
        {u"RAZAO SOCIAL - FAVORECIDO", 5000, A::EsquerdaCentro},
        {u"DT PAGO", 1400, A::CentroCentro},
        {u"NR BAIXA", 1000, A::CentroCentro},
        {u"cCTA", 800, A::CentroCentro},
        {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro}};
    BtImp->hide();
    Gridcheque->definirCabecalhos(colunas);
    // A disabled grid takes no clicks, so no cheque can be picked until it is enabled again.
    Gridcheque->setEnabled(false);
}

TelaControle::Listagem FINANCEIRO_FRMCHEQUE::lerLista(std::optional<qint64> numero)
{
    FiltroCheques filtro;
    // Without a chosen account the key is empty and the search covers the cheques of all accounts.
    filtro.cCTA = LBLcCTA;
    filtro.numero = numero;
    // A party chosen narrows the list to the cheques it was paid or received.
    if (!PAINEL->parte.CRS.isEmpty()) {
        // Text that is not a numeric key gives no value, so that field of the filter stays unset;
        // a numeric one is reduced from 64 to 32 bits, the size the filter holds.
        auto codigo = [](const QString &texto) -> std::optional<qint32> {
            if (const std::optional<qint64> v = db::chaveNumerica(texto))
                return static_cast<qint32>(*v);
            return std::nullopt;
        };
        filtro.idtRSFavorecido = codigo(PAINEL->parte.IDtRS);
        filtro.crsFavorecido = codigo(PAINEL->parte.CRS);
    }
    Listagem l;
    const std::vector<ChequeListado> cheques = listarCheques(filtro, ui::Grade::LIMITE_PADRAO, &l.haMais);
    l.linhas.reserve(cheques.size());
    auto ou = [](const db::Campo &v, const QString &nulo) { return v ? *v : nulo; };
    for (const ChequeListado &c : cheques) {
        // A cheque without a value is listed but adds nothing: values of 100, none and 50 total
        // 150. The sum covers the rows read here, so when haMais is set it is not the total of
        // everything that matches.
        if (c.vCHQ)
            l.total += *c.vCHQ;
        // A cheque of an own account is tied to its DUPLICATAS, another to its FATURAS. With
        // FATURAS "77" and no own account the cells read "FATURA" and "77"; with no number both
        // stay blank. MOSTRAR_DADOS applies the same rule, so change both together.
        const db::Campo &numeroCtrl = c.contaPropria() ? c.DUPLICATAS : c.FATURAS;
        // Missing values are not all shown alike: most cells stay blank, while the payee,
        // settlement number, account key and status show "0".
        l.linhas.push_back({QString::number(c.idCHEQUE), ou(c.NR_CHQ, {}), ou(c.CC_CHQ, {}), ou(c.FANTASIA_BANCO, {}),
                            ou(c.TITULAR_CHQ, {}), c.vCHQ ? u' ' + c.vCHQ->formatar() : QString(),
                            textoData(c.DT_VCTO), textoData(c.DT_ACHQ), textoData(c.DT_EM),
                            numeroCtrl ? (c.contaPropria() ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA"))
                                       : QString(),
                            ou(numeroCtrl, {}),
                            c.FAVORECIDO && !c.FAVORECIDO->isEmpty() ? *c.FAVORECIDO : QStringLiteral("0"),
                            textoData(c.DT_PAGO), ou(c.nBAIXA, QStringLiteral("0")), ou(c.cCTA, QStringLiteral("0")),
                            ou(c.STATUS, QStringLiteral("0"))});
    }
    return l;
}

void FINANCEIRO_FRMCHEQUE::Gridcheque_Click()
{
    const int linha = Gridcheque->linhaAtual();
    // Cheques are taken from row 1 on; a click that leaves row 0 or no row current does nothing.
    if (linha < 1)
        return;
    // The key must be stored before the restart, since it is what MOSTRAR_DADOS uses to find the
    // cheque.
    chequeEscolhido_ = Gridcheque->texto(linha, 0).toInt();
    LBLIDcheque->setText(Gridcheque->texto(linha, 0));
    reiniciarEm(SEL);
}

void FINANCEIRO_FRMCHEQUE::MOSTRAR_DADOS()
{
    if (!chequeEscolhido_)
        return;
    FiltroCheques filtro;
    // The filter holds the key alone, without the account or party of the search, so the cheque is
    // read as it is stored now and not copied from the grid. One row is enough.
    filtro.idCheque = chequeEscolhido_;
    const std::vector<ChequeListado> r = listarCheques(filtro, 1);
    if (r.empty()) {
        // A cheque gone since the list was read: the list stays beside the detail, so
        // the cheque seen before must not stand under this one's key. The account
        // detail still runs.
        for (QLabel *l : {LBLNR_CHQ, LBLTIPORAZAO, LBLvCHQ, LBLDT_VCTO, LBLDT_ACHQ, LBLDT_EM, LBLCTRL, LBLNR_CTRL,
                          LBLFAVORECIDO, LBLDT_PAGO, LBLNR_BAIXA, LBLSTATUS, LBLCC_CHQ})
            l->clear();
        // There is no cheque to take an account from, so the account chosen for the search is
        // shown; if none was chosen, the user gets the no-data message.
        mostrarContaDoCheque(LBLcCTA);
        return;
    }
    const ChequeListado &c = r.front();
    auto ou = [](const db::Campo &v, const QString &nulo = {}) { return v ? *v : nulo; };
    LBLNR_CHQ->setText(ou(c.NR_CHQ));
    // The settlement party's type is named only for a book whose money account has a holder type.
    LBLTIPORAZAO->setText(c.IDtRS_CONTA ? ou(c.TIPO_RS) : QString());
    LBLvCHQ->setText(c.vCHQ ? u' ' + c.vCHQ->formatar() : QString());
    LBLDT_VCTO->setText(textoData(c.DT_VCTO));
    LBLDT_ACHQ->setText(textoData(c.DT_ACHQ));
    LBLDT_EM->setText(textoData(c.DT_EM));
    // The same choice as in lerLista, so the detail names the same document as the row that was
    // clicked.
    const db::Campo &numero = c.contaPropria() ? c.DUPLICATAS : c.FATURAS;
    LBLCTRL->setText(numero ? (c.contaPropria() ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA")) : QString());
    LBLNR_CTRL->setText(ou(numero));
    LBLFAVORECIDO->setText(c.FAVORECIDO && !c.FAVORECIDO->isEmpty() ? *c.FAVORECIDO : QStringLiteral("0"));
    LBLDT_PAGO->setText(textoData(c.DT_PAGO));
    // The "0" for a cheque without settlement is relied on elsewhere: MOSTRAR_OBJETOS hides the
    // settlement frame on it, and btcancelch_Click compares with it when no cheque is held.
    LBLNR_BAIXA->setText(ou(c.nBAIXA, QStringLiteral("0")));
    LBLSTATUS->setText(ou(c.STATUS, QStringLiteral("0")));
    // Set before the account is shown, because MOSTRAR_DETALHE_CCORENTE writes this label again
    // from the account it finds. The cheque's own value remains when there is no account.
    LBLCC_CHQ->setText(ou(c.CC_CHQ));
    // The species is the cheque's money account's: none without one.
    if (!c.cCTA)
        LBLESPECIE_CONTA->clear();
    // The cheque's own account is shown; the account chosen for the search stays as it was.
    mostrarContaDoCheque(c.cCTA ? std::optional<qint32>(c.cCTA->toInt()) : std::nullopt);
}

// Both ends of MOSTRAR_DADOS finish here. The guard gives a failed account read its own tag, and
// the cheque's fields, filled before the call, stay on screen.
void FINANCEIRO_FRMCHEQUE::mostrarContaDoCheque(std::optional<qint32> cCTA)
{
    guardar(p::MOSTRAR_DETALHE_CCORENTE, QStringLiteral("MOSTRAR_DETALHE_CCORENTE"), [this, cCTA] {
        // A cheque of a book no money account holds (a client's) has no account to show.
        if (cCTA)
            MOSTRAR_DETALHE_CCORENTE(*cCTA);
        else
            ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    });
}

void abrirFinanceiroFrmCheque(const db::Sessao &sessao, QWidget *pai)
{
    // WA_DeleteOnClose makes the window free itself when closed, so nothing here deletes it.
    // iniciar() comes before the modal opening, so the screen is prepared by the time the user
    // sees it.
    auto *tela = new FINANCEIRO_FRMCHEQUE(sessao, QStringLiteral("CONTROLE CHEQUE"), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
