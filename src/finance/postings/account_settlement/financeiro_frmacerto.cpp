/*
 * Runs the account settlement screen by modes: LBLPROCESSO holds the current one, and frames,
 * buttons, lists and grids are arranged from it. A settlement goes from ACERTO, where credits and
 * debits are ticked, through CONCLUIR, where a cashier authorises it, to SEL for a means of
 * payment and INCLUIR for its entry, until the balance is covered and Save appears. Part of the
 * state lives in the controls: totals and position are written to labels and read back from their
 * text. CONSISTE checks the values by mode, and pedido() gathers them into the request given to
 * gravarAcerto.
 */
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/area_tela.h"
#include "core/ui/autorizacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/account_settlement/acerto_tela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace arv::lancamentos {

namespace modo = acerto_tela::modo;
namespace proc = acerto_tela::proc;
using acerto::Posicao;
using texto::Dinheiro;
namespace kit = ui::kit;

// Reads Brazilian notation, so "1.234,56" becomes 1234.56, with extra decimals rounded half up.
// Since unreadable text also gives zero, a caller cannot tell an empty label from one showing
// 0,00; test the text itself where that matters.
texto::Dinheiro acerto_tela::lerMoeda(const QString &texto)
{
    return Dinheiro::doBrasil(texto.trimmed(), texto::Arredondamento::MetadeParaCima).value_or(Dinheiro());
}

namespace {

// A value label: framed and sunken, as the old screens showed their figures; a
// figure in the millions still fits, and two frames of figures share a row.
constexpr kit::Rotulo valorAcerto(Qt::Alignment alinhamento = Qt::AlignRight | Qt::AlignVCenter)
{
    return {kit::Moldura::Afundada, 80, alinhamento};
}

// Amounts are typed with a decimal comma and no thousands point.
void caixaDeValor(QLineEdit *t, bool aceitaPonto)
{
    t->setAlignment(Qt::AlignRight);
    // Both patterns allow twelve characters, a comma and two decimals, 15 in all, which is the
    // length limit of the two boxes that use them. With aceitaPonto the points count among the
    // twelve: "1.234,56" passes there, while the other box takes "1234,56". Empty text matches
    // too, so a missing amount has to be caught elsewhere.
    const QString padrao = aceitaPonto ? QStringLiteral("[0-9.]{0,12}(,[0-9]{0,2})?") : QStringLiteral("[0-9]{0,12}(,[0-9]{0,2})?");
    // The box is the validator's parent, so the validator is destroyed together with it.
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), t));
}

} // namespace

// Creates the named controls in the initialiser list, then arranges them in the body and connects
// their signals last. The controls start as children of the screen; adding one to a frame's layout
// moves it under that frame, so Qt's parent chain destroys it. Handlers are run through guardar
// with a procedure number and name, which become the tag and name a failure is recorded under.
FINANCEIRO_FRMACERTO::FINANCEIRO_FRMACERTO(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
    : Tela(QLatin1Char('F'), 40, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("INFORME A OPÇÃO"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", {.largura = 14})),
      CMBCONSULTA(kit::lista(this, "CMBCONSULTA", {.largura = 14})),
      TXTNR_PDCIA(kit::caixa(this, "TXTNR_PDCIA", {.maximo = 9})),
      CMBSITUACAO(kit::lista(this, "CMBSITUACAO", {.largura = 12})), LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL", QStringLiteral("RAZÃO SOCIAL"))),
      CMBRAZAOSOCIAL(kit::lista(this, "CMBRAZAOSOCIAL", {.largura = 30})),
      CMBTIPORAZAO(kit::lista(this, "CMBTIPORAZAO", {.largura = 12})),
      LBLESPECIE(kit::valor(this, "LBLESPECIE", valorAcerto(Qt::AlignLeft | Qt::AlignVCenter))),
      FRACAIXA(kit::quadro(this, "FRACAIXA", QStringLiteral("DADOS DO CAIXA"))),
      LBLCAIXA(kit::valor(this, "LBLCAIXA", valorAcerto(Qt::AlignLeft | Qt::AlignVCenter))),
      LBLOPERADOR(kit::valor(this, "LBLOPERADOR", valorAcerto(Qt::AlignLeft | Qt::AlignVCenter))),
      LBLNROP(kit::valor(this, "LBLNROP", valorAcerto())),
      FRASITACERTO(kit::quadro(this, "FRASITACERTO", QStringLiteral("SITUAÇÃO DO ACERTO"))),
      MSKDATAEMISSAO(kit::caixaMascara(this, "MSKDATAEMISSAO")),
      LblCredito(kit::valor(this, "LblCredito", valorAcerto())),
      LBLDEBITO(kit::valor(this, "LBLDEBITO", valorAcerto())),
      L12(kit::legenda(this, QStringLiteral("RECEBER"), "L12")),
      LblReceber(kit::valor(this, "LblReceber", valorAcerto())),
      L17(kit::legenda(this, QStringLiteral("PAGAR"), "L17")), LblPagar(kit::valor(this, "LblPagar", valorAcerto())),
      L24(kit::legenda(this, QStringLiteral("VALOR  ACERTO"), "L24")),
      LblVlAcerto(kit::valor(this, "LblVlAcerto", valorAcerto())),
      FRAACERTOATUAL(kit::quadro(this, "FRAACERTOATUAL", QStringLiteral("ACERTO ATUAL"))),
      LBLACERTO(kit::valor(this, "LBLACERTO", valorAcerto())), LBLPAGO(kit::valor(this, "LBLPAGO", valorAcerto())),
      LBLSALDO(kit::valor(this, "LBLSALDO", valorAcerto())),
      LBLPENDENTE(kit::valor(this, "LBLPENDENTE", valorAcerto())),
      L1(kit::legenda(this, QStringLiteral("Posição:"), "L1")),
      LBLPOSICAO(kit::valor(this, "LBLPOSICAO", valorAcerto(Qt::AlignCenter))),
      L2(kit::legenda(this, QStringLiteral("NR:"), "L2")),
      LblNrAcerto(kit::valor(this, "LblNrAcerto", valorAcerto(Qt::AlignCenter))),
      L3(kit::legenda(this, QStringLiteral("Dt.Acerto:"), "L3")),
      LblDtAcerto(kit::valor(this, "LblDtAcerto", valorAcerto(Qt::AlignCenter))),
      FRATOTAL(kit::quadro(this, "FRATOTAL")), LBLITG(kit::valor(this, "LBLITG", valorAcerto())),
      LBLTOTALCREDITO(kit::valor(this, "LBLTOTALCREDITO", valorAcerto())),
      LBLTOTALDEBITO(kit::valor(this, "LBLTOTALDEBITO", valorAcerto())), FRATOTAL1(kit::quadro(this, "FRATOTAL1")),
      LBLITG1(kit::valor(this, "LBLITG1", valorAcerto())),
      LBLTOTALCREDITO1(kit::valor(this, "LBLTOTALCREDITO1", valorAcerto())),
      LBLTOTALDEBITO1(kit::valor(this, "LBLTOTALDEBITO1", valorAcerto())),
      GRIDCREDITO(ui::nomeado(new ui::Grade(this), "GRIDCREDITO")),
      GridDebito(ui::nomeado(new ui::Grade(this), "GridDebito")),
      GRIDCHEQUE(ui::nomeado(new ui::Grade(this), "GRIDCHEQUE")),
      GRIDDADOS(ui::nomeado(new ui::Grade(this), "GRIDDADOS")), FRAVALOR(kit::quadro(this, "FRAVALOR")),
      CMBOPERACAOFI(kit::lista(this, "CMBOPERACAOFI", {.largura = 18})),
      Label13(kit::legenda(this, QStringLiteral("VALOR:"), "Label13")),
      TXTVALOR(kit::caixa(this, "TXTVALOR", {.maximo = 15})), TxtTroco(kit::caixa(this, "TxtTroco", {.maximo = 15})),
      LblTroco(kit::valor(this, "LblTroco", valorAcerto())), LBLVLPAGO(kit::valor(this, "LBLVLPAGO", valorAcerto())),
      MSKVENCIMENTO(kit::caixaMascara(this, "MSKVENCIMENTO")), MSKDATAPAGO(kit::caixaMascara(this, "MSKDATAPAGO")),
      FRACONTACORRENTE(kit::quadro(this, "FRACONTACORRENTE", QStringLiteral("DADOS DO CHEQUE"))),
      LBLCONTA(kit::legenda(this, QStringLiteral("CONTA:"), "LBLCONTA")),
      CMBCONTA(kit::lista(this, "CMBCONTA", {.largura = 16})),
      LBLDOC(kit::legenda(this, QStringLiteral("NR DO CHEQUE"), "LBLDOC")),
      TXTNRCHEQUE(kit::caixa(this, "TXTNRCHEQUE", {.maximo = 20})),
      LBLBCO(kit::legenda(this, QStringLiteral("BANCO"), "LBLBCO")),
      LBLBANCO(kit::valor(this, "LBLBANCO", valorAcerto(Qt::AlignLeft | Qt::AlignVCenter))),
      FRACHEQUE(kit::quadro(this, "FRACHEQUE")),
      LBLNRCHEQUE(kit::valor(this, "LBLNRCHEQUE", valorAcerto())),
      LBLFANTASIABANCO(kit::valor(this, "LBLFANTASIABANCO", valorAcerto(Qt::AlignLeft | Qt::AlignVCenter))),
      LBLNRBCO(kit::valor(this, "LBLNRBCO", valorAcerto())), LBLCONTACH(kit::valor(this, "LBLCONTACH", valorAcerto())),
      LBLAGENCIA(kit::valor(this, "LBLAGENCIA", valorAcerto())),
      LBLCPFCNPJ(kit::valor(this, "LBLCPFCNPJ", valorAcerto())), LBLRG(kit::valor(this, "LBLRG", valorAcerto())),
      LBLTELCHEQUE(kit::valor(this, "LBLTELCHEQUE", valorAcerto())),
      LBLTITULAR(kit::valor(this, "LBLTITULAR", valorAcerto(Qt::AlignLeft | Qt::AlignVCenter))),
      LBLPRACA(kit::valor(this, "LBLPRACA", valorAcerto())), LBLTPCONTA(kit::valor(this, "LBLTPCONTA", valorAcerto())),
      FRACCREDITO(kit::quadro(this, "FRACCREDITO", QStringLiteral("CARTAO DE CREDITO"))),
      CMBADM(kit::lista(this, "CMBADM", {.largura = 14})),
      CMBTIPOCREDITO(kit::lista(this, "CMBTIPOCREDITO", {.largura = 9})),
      LBLMPARCELADO(kit::legenda(this, QStringLiteral("PARCELADO POR"), "LBLMPARCELADO")),
      CMBPARCELADO(kit::lista(this, "CMBPARCELADO", {.largura = 14})),
      LBLMPARCELA(kit::legenda(this, QStringLiteral("PARCELA"), "LBLMPARCELA")),
      CMBPARCELA(kit::lista(this, "CMBPARCELA", {.largura = 3})),
      LBLMAUTORIZA(kit::legenda(this, QStringLiteral("AUTORIZACAO"), "LBLMAUTORIZA")),
      TXTAUTORIZA(kit::caixa(this, "TXTAUTORIZA", {.maximo = 30})),
      BtDINHEIRO(kit::botao(this, "BtDINHEIRO", QStringLiteral("Dinheiro"))),
      BtCHEQUE(kit::botao(this, "BtCHEQUE", QStringLiteral("Cheque"))),
      BTMOEDA(kit::botao(this, "BTMOEDA", QStringLiteral("Moeda"))),
      BTCCREDITO(kit::botao(this, "BTCCREDITO", QStringLiteral("Cartão Credito"))),
      BTCDEBITO(kit::botao(this, "BTCDEBITO", QStringLiteral("Cartão Debito"))),
      BTCREDITOCC(kit::botao(this, "BTCREDITOCC", QStringLiteral("Credito Cta Corrente"))),
      BTFINANCIADO(kit::botao(this, "BTFINANCIADO", QStringLiteral("Financiado"))),
      BTOUTROS(kit::botao(this, "BTOUTROS", QStringLiteral("OUTROS"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("Salvar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      BTINCLUIR(kit::botao(this, "BTINCLUIR", QStringLiteral("Incluir"))),
      BTACERTAR(kit::botao(this, "BTACERTAR", QStringLiteral("ACERTAR"))),
      BTANULA(kit::botao(this, "BTANULA", QStringLiteral("ANULAR"))),
      BtExcluir(kit::botao(this, "BtExcluir", QStringLiteral("Excluir"))),
      BtImp(kit::botao(this, "BtImp", QStringLiteral("Im&primir"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))), moedaPadrao_(moedaPadrao)
{
    setWindowTitle(QStringLiteral("ACERTO FINANCEIRO"));
    // This tag is written out because its last part has four digits, a form of its own. The three
    // procedures renamed below keep the tag that etiqueta gives for their number and change just
    // the name.
    renomearProcedimento(ui::proc::MOSTRAR_OBJETOS, QStringLiteral("F-0040-0006"), QStringLiteral("MOSTRAR_OBJETOS"));
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(ui::proc::BTAJUDA_Click), QStringLiteral("btajuda_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));

    // The option row: what to do, and what to consult.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBOPCAO);
    opcao->addWidget(CMBCONSULTA);
    opcao->addWidget(CMBSITUACAO);
    opcao->addWidget(TXTNR_PDCIA);
    opcao->setContentsMargins(4, 2, 4, 2);
    TXTNR_PDCIA->setPlaceholderText(QStringLiteral("PENDENCIA"));
    linhaAcao()->addWidget(FRAOPCAO, 1);

    auto *razao = new QHBoxLayout(FRARAZAOSOCIAL);
    razao->addWidget(CMBRAZAOSOCIAL, 3);
    razao->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO RAZÃO :.")));
    razao->addWidget(CMBTIPORAZAO, 1);
    razao->addWidget(LBLESPECIE, 1);
    // Filled from the party's record and not chosen by the user: CONCLUIR_ACERTO puts the party's
    // own type in it as the single item.
    CMBTIPORAZAO->setEnabled(false);
    LBLESPECIE->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The box and the session on one line, the operator under them: beside the
    // party the frame keeps the screen within an office monitor's width.
    auto *cx = new QGridLayout(FRACAIXA);
    cx->addWidget(kit::legenda(nullptr, QStringLiteral("CAIXA")), 0, 0);
    cx->addWidget(LBLCAIXA, 0, 1);
    cx->addWidget(kit::legenda(nullptr, QStringLiteral("OPCX:")), 0, 2);
    cx->addWidget(LBLNROP, 0, 3);
    cx->addWidget(LBLOPERADOR, 1, 0, 1, 4);
    // The operator's name is read whole; the session number is short.
    LBLOPERADOR->setMinimumWidth(LBLOPERADOR->fontMetrics().horizontalAdvance(QStringLiteral("USUARIO DEMONSTRACAO W")));
    LBLNROP->setMinimumWidth(LBLNROP->fontMetrics().horizontalAdvance(QStringLiteral("9999999 ")));

    auto *sit = new QGridLayout(FRASITACERTO);
    sit->addWidget(kit::legenda(nullptr, QStringLiteral("EMISSÃO")), 0, 0);
    sit->addWidget(MSKDATAEMISSAO, 0, 1);
    sit->addWidget(kit::legenda(nullptr, QStringLiteral("CRÉDITO")), 0, 2);
    sit->addWidget(LblCredito, 0, 3);
    sit->addWidget(kit::legenda(nullptr, QStringLiteral("DÉBITO")), 0, 4);
    sit->addWidget(LBLDEBITO, 0, 5);
    sit->addWidget(L12, 1, 0);
    sit->addWidget(LblReceber, 1, 1);
    sit->addWidget(L17, 1, 2);
    sit->addWidget(LblPagar, 1, 3);
    sit->addWidget(L24, 1, 4);
    sit->addWidget(LblVlAcerto, 1, 5);
    // Side by side with the current settlement's frame within an office monitor's width.
    sit->setContentsMargins(6, 4, 6, 4);

    auto *atual = new QGridLayout(FRAACERTOATUAL);
    atual->addWidget(kit::legenda(nullptr, QStringLiteral("ACERTO")), 0, 0);
    atual->addWidget(LBLACERTO, 0, 1);
    atual->addWidget(kit::legenda(nullptr, QStringLiteral("PAGO")), 0, 2);
    atual->addWidget(LBLPAGO, 0, 3);
    atual->addWidget(L1, 0, 4);
    atual->addWidget(LBLPOSICAO, 0, 5);
    atual->addWidget(kit::legenda(nullptr, QStringLiteral("SALDO")), 1, 0);
    atual->addWidget(LBLSALDO, 1, 1);
    atual->addWidget(kit::legenda(nullptr, QStringLiteral("PENDENTE")), 1, 2);
    atual->addWidget(LBLPENDENTE, 1, 3);
    atual->addWidget(L2, 1, 4);
    atual->addWidget(LblNrAcerto, 1, 5);
    atual->addWidget(L3, 2, 4);
    atual->addWidget(LblDtAcerto, 2, 5);
    atual->setContentsMargins(6, 4, 6, 4);

    auto totais = [](QGroupBox *g, QLabel *itg, QLabel *credito, QLabel *debito) {
        auto *t = new QGridLayout(g);
        t->addWidget(kit::legenda(nullptr, QStringLiteral("ITG")), 0, 0);
        t->addWidget(itg, 0, 1);
        t->addWidget(kit::legenda(nullptr, QStringLiteral("TOTAL CREDITO")), 1, 0);
        t->addWidget(credito, 1, 1);
        t->addWidget(kit::legenda(nullptr, QStringLiteral("TOTAL DEBITO")), 2, 0);
        t->addWidget(debito, 2, 1);
        // Alone on its row the frame is wide; the figures stay beside their captions.
        t->setColumnStretch(2, 1);
    };
    totais(FRATOTAL, LBLITG, LBLTOTALCREDITO, LBLTOTALDEBITO);
    totais(FRATOTAL1, LBLITG1, LBLTOTALCREDITO1, LBLTOTALDEBITO1);

    // The amounts in the order they are typed and worked out, beside the operation
    // and its dates; the account or card frame beside them stays within the width.
    auto *val = new QGridLayout(FRAVALOR);
    val->addWidget(kit::legenda(nullptr, QStringLiteral("OPERAÇÃO")), 0, 0);
    val->addWidget(CMBOPERACAOFI, 0, 1);
    val->addWidget(Label13, 0, 2);
    val->addWidget(TXTVALOR, 0, 3);
    val->addWidget(kit::legenda(nullptr, QStringLiteral("DT. VENCTO:")), 1, 0);
    val->addWidget(MSKVENCIMENTO, 1, 1, Qt::AlignLeft);
    val->addWidget(kit::legenda(nullptr, QStringLiteral("TR.DEVOLVIDO:")), 1, 2);
    val->addWidget(TxtTroco, 1, 3);
    val->addWidget(kit::legenda(nullptr, QStringLiteral("DT. PGTO")), 2, 0);
    val->addWidget(MSKDATAPAGO, 2, 1, Qt::AlignLeft);
    val->addWidget(kit::legenda(nullptr, QStringLiteral("TROCO:")), 2, 2);
    val->addWidget(LblTroco, 2, 3);
    val->addWidget(kit::legenda(nullptr, QStringLiteral("VL.PAGO:")), 3, 2);
    val->addWidget(LBLVLPAGO, 3, 3);
    // Room left over goes past the boxes, which keep their size whether or not the cheque frame is shown.
    val->setColumnStretch(4, 1);
    // Reserves room for a caption longer than the initial "VALOR:", so that the boxes beside it
    // would not shift if the longer text were set.
    Label13->setMinimumWidth(Label13->fontMetrics().horizontalAdvance(QStringLiteral("Valor em Aberto:")));
    caixaDeValor(TXTVALOR, false);
    caixaDeValor(TxtTroco, true);

    auto *cc = new QGridLayout(FRACONTACORRENTE);
    cc->addWidget(LBLCONTA, 0, 0);
    cc->addWidget(CMBCONTA, 0, 1);
    cc->addWidget(LBLDOC, 1, 0);
    cc->addWidget(TXTNRCHEQUE, 1, 1);
    cc->addWidget(LBLBCO, 2, 0);
    cc->addWidget(LBLBANCO, 2, 1);
    ui::filtros::maiusculas(TXTNRCHEQUE);

    auto *chq = new QGridLayout(FRACHEQUE);
    // The captions are UTF-8 bytes because of accents such as in "AGÊNCIA", hence fromUtf8 in the
    // loop. The order of the pairs is their order on screen.
    const std::pair<const char *, QLabel *> dadosCheque[] = {
        {"NR.CHEQUE", LBLNRCHEQUE}, {"BANCO", LBLFANTASIABANCO}, {"NR BCO", LBLNRBCO},   {"CONTA", LBLCONTACH},
        {"AGÊNCIA", LBLAGENCIA},    {"CPF/CNPJ", LBLCPFCNPJ},    {"RG/IE", LBLRG},       {"TELEFONE", LBLTELCHEQUE},
        {"TITULAR", LBLTITULAR},    {"PRAÇA", LBLPRACA},         {"TP CONTA", LBLTPCONTA}};
    int n = 0;
    for (const auto &[legenda, campo] : dadosCheque) {
        // Four caption and value pairs go to a row, each taking two columns. The sixth pair,
        // "CPF/CNPJ", has n = 5: row 5 / 4 = 1, caption in column (5 % 4) * 2 = 2 and value in
        // column 3. The eleven pairs fill three rows.
        chq->addWidget(kit::legenda(nullptr, QString::fromUtf8(legenda)), n / 4, (n % 4) * 2);
        chq->addWidget(campo, n / 4, (n % 4) * 2 + 1);
        ++n;
    }

    // One caption and box a row: side by side with the amounts, four columns would push
    // the screen past an office monitor's width.
    auto *cartao = new QGridLayout(FRACCREDITO);
    cartao->addWidget(kit::legenda(nullptr, QStringLiteral("ADMINISTRADORA CARTAO")), 0, 0);
    cartao->addWidget(CMBADM, 0, 1);
    cartao->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO DE CREDITO")), 1, 0);
    cartao->addWidget(CMBTIPOCREDITO, 1, 1, Qt::AlignLeft);
    cartao->addWidget(LBLMPARCELADO, 2, 0);
    cartao->addWidget(CMBPARCELADO, 2, 1);
    cartao->addWidget(LBLMPARCELA, 3, 0);
    cartao->addWidget(CMBPARCELA, 3, 1, Qt::AlignLeft);
    cartao->addWidget(LBLMAUTORIZA, 4, 0);
    cartao->addWidget(TXTAUTORIZA, 4, 1);
    cartao->setColumnStretch(2, 1);
    ui::filtros::maiusculas(TXTAUTORIZA);

    auto *meios = new QHBoxLayout;
    for (QPushButton *b : {BtDINHEIRO, BtCHEQUE, BTMOEDA, BTCCREDITO, BTCDEBITO, BTCREDITOCC, BTFINANCIADO, BTOUTROS})
        meios->addWidget(b);
    meios->addStretch(1);

    auto *comandos = new QHBoxLayout;
    comandos->addStretch(1);
    for (QPushButton *b :
         {BTACERTAR, BtConcluir, BTINCLUIR, BTANULA, BtSalvar, BtExcluir, BtImp, BTCANCELAR, BTAJUDA, BTSAIR})
        comandos->addWidget(b);
    // Nothing is printed or deleted from this screen.
    BtImp->setEnabled(false);
    BtExcluir->setEnabled(false);

    auto *topo = new QHBoxLayout;
    topo->addWidget(FRARAZAOSOCIAL, 3);
    topo->addWidget(FRACAIXA, 2);
    auto *meio = new QHBoxLayout;
    meio->addWidget(FRASITACERTO, 3);
    meio->addWidget(FRAACERTOATUAL, 3);
    meio->addWidget(FRATOTAL, 1);
    meio->addWidget(FRATOTAL1, 1);
    auto *pagamento = new QHBoxLayout;
    pagamento->addWidget(FRAVALOR, 3);
    pagamento->addWidget(FRACONTACORRENTE, 2);
    pagamento->addWidget(FRACCREDITO, 2);
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addLayout(topo);
    raiz->addWidget(LBLAJUDA);
    raiz->addLayout(meio);
    // The grids share one area, which keeps its room when none of them shows.
    auto *areaGrades = new QWidget;
    auto *grades = new QVBoxLayout(areaGrades);
    grades->setContentsMargins(0, 0, 0, 0);
    // Each list shows its titles and a few rows however full the frames around it are.
    for (ui::Grade *g : {GRIDCREDITO, GridDebito, GRIDCHEQUE, GRIDDADOS}) {
        // The minimum height applies to a shown grid; a hidden one takes no room in the layout, so
        // changing the group of grids does not add up four minimums.
        g->setMinimumHeight(110);
        grades->addWidget(g, 1);
    }
    // The lists take what the frames leave: the wrapped help line measures the body
    // with the lists at their least, so nothing scrolls that the monitor can show.
    areaGrades->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    GRIDDADOS->fixarPrimeiraColuna();
    raiz->addWidget(areaGrades, 1);
    raiz->addLayout(pagamento);
    raiz->addWidget(FRACHEQUE);
    raiz->addLayout(meios);
    raiz->addLayout(comandos);
    LBLAJUDA->setWordWrap(true);

    // Choices made by the user (activated), not the refills of the lists.
    auto ligar = [this](QComboBox *c, int procedimento, const char *nome, void (FINANCEIRO_FRMACERTO::*acao)()) {
        // The handler is a member pointer called when the signal arrives, inside guardar. The name
        // is captured as a bare pointer and converted later, so pass a string literal, which
        // outlives the connection, and keep it within Latin-1.
        connect(c, &QComboBox::activated, this, [this, procedimento, nome, acao] {
            guardar(procedimento, QString::fromLatin1(nome), [this, acao] { (this->*acao)(); });
        });
    };
    ligar(CMBOPCAO, proc::CMBOPCAO_Click, "CMBOPCAO_Click", &FINANCEIRO_FRMACERTO::CMBOPCAO_Click);
    ligar(CMBRAZAOSOCIAL, proc::CMBRAZAOSOCIAL_Click, "CMBRAZAOSOCIAL_Click", &FINANCEIRO_FRMACERTO::CMBRAZAOSOCIAL_Click);
    ligar(CMBCONSULTA, proc::CMBCONSULTA_Click, "CMBCONSULTA_Click", &FINANCEIRO_FRMACERTO::CMBCONSULTA_Click);
    ligar(CMBSITUACAO, proc::SELECIONAR_ACERTO, "SELECIONAR_ACERTO", &FINANCEIRO_FRMACERTO::SELECIONAR_ACERTO);
    ligar(CMBOPERACAOFI, proc::CMBOPERACAOFI_Click, "CMBOPERACAOFI_Click ", &FINANCEIRO_FRMACERTO::CMBOPERACAOFI_Click);
    ligar(CMBCONTA, proc::CMBCONTA_Click, "CMBCONTA_Click", &FINANCEIRO_FRMACERTO::CMBCONTA_Click);
    ligar(CMBADM, proc::CMBADM_Click, "CMBADM_Click", &FINANCEIRO_FRMACERTO::CMBADM_Click);
    ligar(CMBTIPOCREDITO, proc::CMBTIPOCREDITO_Click, "CMBTIPOCREDITO_Click",
          &FINANCEIRO_FRMACERTO::CMBTIPOCREDITO_Click);
    ligar(CMBPARCELADO, proc::CMBPARCELADO_Click, "CMBPARCELADO_Click", &FINANCEIRO_FRMACERTO::CMBPARCELADO_Click);
    ligar(CMBPARCELA, proc::CMBPARCELA_Click, "CMBPARCELA_Click", &FINANCEIRO_FRMACERTO::CMBPARCELA_Click);

    // The same wiring for buttons, but taking any callable instead of a member pointer, so that
    // each means of payment can bind its own operation name to the shared escolherMetodo.
    auto clique = [this](QPushButton *b, int procedimento, const char *nome, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [this, procedimento, nome, acao] {
            guardar(procedimento, QString::fromLatin1(nome), acao);
        });
    };
    clique(BtDINHEIRO, proc::BtDINHEIRO_Click, "BtDinheiro_Click",
           [this] { escolherMetodo(QStringLiteral("DINHEIRO")); });
    clique(BtCHEQUE, proc::BtCHEQUE_Click, "BTCHEQUE_Click",
           [this] { escolherMetodo(QStringLiteral("CHEQUE")); });
    clique(BTCCREDITO, proc::BTCCREDITO_Click, "BTCCREDITO_Click",
           [this] { escolherMetodo(QStringLiteral("CARTAO CREDITO")); });
    clique(BTCDEBITO, proc::BTCDEBITO_Click, "BTCDEBITO_Click",
           [this] { escolherMetodo(QStringLiteral("CARTAO DEBITO")); });
    clique(BTCREDITOCC, proc::BTCREDITOCC_Click, "BTCREDITOCC_Click", [this] {
        // The one button is the account credit when receiving and the account debit when paying.
        QString metodo = OPERACAO_ITEM;
        if (posicao() == Posicao::Receber)
            metodo = QStringLiteral("CREDITO C.CORRENTE");
        else if (posicao() == Posicao::Pagar)
            metodo = QStringLiteral("DEBITO C.CORRENTE");
        escolherMetodo(metodo);
    });
    clique(BTOUTROS, proc::BTOUTROS_Click, "BTOUTROS_Click",
           [this] { escolherMetodo(QStringLiteral("OUTROS")); });
    clique(BTFINANCIADO, proc::BTFINANCIADO_Click, "BTFINANCIADO_Click",
           [this] { escolherMetodo(acerto::op::FINANCIAMENTO.toString()); });
    // Taken from the shared constant because CONSISTE compares OPERACAO_ITEM with it to refuse a
    // currency payment; a differently spelt literal would slip past that rule.
    clique(BTMOEDA, proc::BTMOEDA_Click, "BTMOEDA_Click", [this] { escolherMetodo(acerto::op::MOEDA.toString()); });
    clique(BTANULA, proc::BTANULA_Click, "BTANULA_Click", [this] { BTANULA_Click(); });
    clique(BTINCLUIR, proc::BTINCLUIR_Click, "BtIncluir_Click", [this] { BTINCLUIR_Click(); });
    clique(BTACERTAR, proc::BTACERTAR_Click, "BTACERTAR_Click", [this] { BTACERTAR_Click(); });
    clique(BtConcluir, proc::BtConcluir_Click, "BtConcluir_Click", [this] { BtConcluir_Click(); });
    clique(BtSalvar, ui::proc::BTSALVAR_Click, "BTSALVAR_Click", [this] { BTSALVAR_Click(); });
    clique(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", [this] { BtCancelar_Click(); });
    clique(BTSAIR, ui::proc::BTSAIR_Click, "BtSair_Click", [this] { BTSAIR_Click(); });
    // Help asks nothing of this screen and changes nothing on it.
    clique(BTAJUDA, ui::proc::BTAJUDA_Click, "btajuda_Click", [] {});

    connect(GRIDCREDITO, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDCREDITO_Click, QStringLiteral("GridCredito_Click"), [this] { GRIDCREDITO_Click(); });
    });
    connect(GridDebito, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GridDebito_Click, QStringLiteral("GridDebito_Click"), [this] { GridDebito_Click(); });
    });
    connect(GRIDCHEQUE, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDCHEQUE_Click, QStringLiteral("GRIDCHEQUE_Click"), [this] { GRIDCHEQUE_Click(); });
    });

    // Enter in the amount goes on to the change; leaving either box computes.
    connect(TXTVALOR, &QLineEdit::returnPressed, this, [this] {
        // Enabled before the focus is moved, since Qt does not give the focus to a disabled
        // widget.
        TxtTroco->setEnabled(true);
        TxtTroco->setFocus(Qt::OtherFocusReason);
    });
    // Leaving the amount for another control, Enter's move included; another window
    // or a list taking the focus is no leaving.
    aoSair(TXTVALOR, proc::TXTVALOR_LostFocus, QStringLiteral("TxtValor_LostFocus"), [this] { TXTVALOR_LostFocus(); });
    // textEdited is sent for the user's typing and not for setText, so a program that fills the
    // box leaves the mark alone, while a retyped amount lets a cheque be captured again.
    connect(TXTVALOR, &QLineEdit::textEdited, this, [this] { chequeCapturado_ = false; });
    connect(TxtTroco, &QLineEdit::returnPressed, this, [this] { MSKDATAPAGO->setFocus(Qt::OtherFocusReason); });
    // Leaving the change box for another control (Enter's move to the date included)
    // computes the paid amount, typed in or not, and takes a received cheque, once;
    // another window or a list taking the focus is no leaving.
    aoSair(TxtTroco, proc::TxtTroco_LostFocus, QStringLiteral("TXTTROCO_LostFocus"), [this] {
        // The computation comes first, so the amounts are up to date when abrirCheque runs. The
        // cheque step has a guardar of its own, which keeps its failures apart from those of the
        // computation.
        TxtTroco_LostFocus();
        guardar(proc::TxtTroco_KeyPress, QStringLiteral("TXTTROCO_KeyPress"), [this] { abrirCheque(); });
    });
    // Together with the box's limit of nine characters this keeps the number at 999999999 or less,
    // which fits a 32-bit integer.
    ui::filtros::somenteDigitos(TXTNR_PDCIA);
    ui::filtros::enterExecuta(TXTNR_PDCIA, [this] {
        guardar(proc::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
    });

    // This starting state counts for later: AJUSTAR_GRIDS chooses a group by looking at which
    // grids are hidden, and here GRIDDADOS is left as the one not hidden.
    GRIDCREDITO->hide();
    GridDebito->hide();
    GRIDCHEQUE->hide();
    // Twips are 1/1440 of an inch, so at 96 dots per inch 12000 by 9000 corresponds to 800 by 600
    // pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored. Skipping the move then leaves a window that the user has dragged where it was.
void FINANCEIRO_FRMACERTO::showEvent(QShowEvent *e)
{
    ui::Tela::showEvent(e);
    // The settlement opens at the top left corner of the desktop.
    if (!e->spontaneous())
        move(ui::areaDisponivel(this).topLeft());
}

// The position has no variable of its own: the text of LBLPOSICAO is the stored value, written by
// VERIFICA_POSICAO. Clearing or rewording that label changes what the buttons, the checks and the
// request see, so posicaoDoTexto must go on recognising what textoPosicao produces.
acerto::Posicao FINANCEIRO_FRMACERTO::posicao() const
{
    return acerto::posicaoDoTexto(LBLPOSICAO->text());
}

// Turns a choice in the step list into the mode to go to. An empty result means that the choice
// was already dealt with here. The order of the tests matters: in consultation the list holds
// subjects and not steps, so pse must not be compared with a step number before that case is out
// of the way.
QString FINANCEIRO_FRMACERTO::modoDoPasso(qint32 pse)
{
    // In consultation the same list holds the subjects: a choice there stays in consultation.
    if (LBLPROCESSO == modo::CONSULTAR) {
        escolherSubconsulta();
        return QString();
    }
    // The register opens as a screen of its own and the settlement screen changes to no other mode
    // for it.
    if (pse == acerto_tela::kPassoCadastro) {
        aberturas::abrirCadastroAcerto(sessao(), this);
        return QString();
    }
    // While settling, a step only redraws the settlement: going back to the options
    // would empty the party list and leave the ticked items of a party no longer named.
    if (LBLPROCESSO == modo::ACERTO)
        return LBLPROCESSO;
    return modo::INFORMAR.toString();
}

// Empties what belongs to one settlement: the party, the figures, the chosen operation and the
// payment data. LBLPROCESSO, mMOSTRAR_MEIOS and the issue date are not touched here, so their
// values carry over until a mode sets them.
void FINANCEIRO_FRMACERTO::LIMPAR_CAMPOS()
{
    // The party and step lists lose their selection but keep their items. CARREGAR_COMBO fills the
    // parties in INFORMAR and not in ACERTO, so emptying that list here would leave nobody to
    // choose when a settlement starts.
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    CMBSEL->setCurrentIndex(-1);
    CMBCONSULTA->clear();
    CMBSITUACAO->clear();
    CMBTIPORAZAO->clear();
    LBLESPECIE->clear();
    for (QLabel *l : {LblCredito, LBLDEBITO, LblPagar, LblReceber, LblVlAcerto, LBLACERTO, LBLPAGO, LBLPENDENTE,
                      LBLSALDO, LBLPOSICAO, LblNrAcerto, LblDtAcerto, LblTroco, LBLVLPAGO, LBLBANCO, LBLCAIXA,
                      LBLOPERADOR, LBLNROP})
        l->clear();
    mTROCO = mTROCO_DEVOLVIDO = mVALOR_ACERTO = mTOTAL_PAGO = SALDO_ACERTO = Dinheiro();
    // These two go back to having no value, which is different from zero: CONSISTE reads an empty
    // mVALOR_PAGO as an amount not given, and skips the change limit when mVALOR_INFORMADO is
    // empty.
    mVALOR_INFORMADO.reset();
    mVALOR_PAGO.reset();
    // Empty, not "N": AJUSTAR_GRIDS takes "N" in both flags as a party with nothing to settle and
    // says so in a message. With empty flags none of its combinations match, so a screen just
    // cleared raises no message.
    mTEM_CREDITO.clear();
    mTEM_DEBITO.clear();
    OPERACAO_ITEM.clear();
    OPERACAO_PAGAR.clear();
    OPERACAO_RECEBER.clear();
    QTDE_PARCELAS = 0;
    parte.reset();
    pagamento_.reset();
    contaCartao_.reset();
    TXTVALOR->clear();
    TxtTroco->clear();
    CMBCONTA->clear();
    TXTNRCHEQUE->clear();
    TXTNR_PDCIA->clear();
    TXTAUTORIZA->clear();
    MSKVENCIMENTO->setText(QString());
    limparCheque();
    // Undoes the lock that CONCLUIR puts on the two lists, so that the next settlement can be
    // ticked.
    GRIDCREDITO->setEnabled(true);
    GridDebito->setEnabled(true);
}

// Fills the lists that the current mode needs and leaves those of other modes as they are. The
// parties are loaded in INFORMAR and are still there when ACERTO follows.
void FINANCEIRO_FRMACERTO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INFORMAR) {
        CMBOPCAO->clear();
        CMBOPCAO->addItems({QStringLiteral("ACERTAR"), QStringLiteral("CADASTRAR"), QStringLiteral("CONSULTAR"),
                            QStringLiteral("MANUTENÇÃO"), QStringLiteral("REIMPRESSÃO")});
        // Qt selects the first item when an empty list is filled, so the selection is removed;
        // otherwise "ACERTAR" would look chosen without the user having done so. The other lists
        // filled here end the same way.
        CMBOPCAO->setCurrentIndex(-1);
        CMBRAZAOSOCIAL->clear();
        // The party's key travels as the item's data, behind the name shown, so that a party can
        // be found again after a refill even if names repeat.
        for (const auto &[caf, nome] : acerto::partesDoCadastro())
            CMBRAZAOSOCIAL->addItem(nome, caf);
        CMBRAZAOSOCIAL->setCurrentIndex(-1);
    } else if (LBLPROCESSO == modo::CONSULTAR) {
        // The step list is reused for the subjects of the consultation, which is why modoDoPasso
        // tests this mode before it looks at the step number.
        CMBSEL->clear();
        CMBSEL->addItems({QStringLiteral("ACERTOS"), QStringLiteral("CREDITOS"), QStringLiteral("DEBITOS"),
                          QStringLiteral("PENDENCIAS")});
        CMBSEL->setCurrentIndex(-1);
    } else if (LBLPROCESSO == modo::SEL && OPERACAO_ITEM == acerto::op::FINANCIAMENTO) {
        // The financing screen is shown before the layout, and again by it.
        abrirFinanciamento();
    }
    // In "SEL" the method's lists are loaded with its layout (mostrarMetodo).
}

// Hides the command buttons and then shows those of the current mode, so a branch has to name just
// what it adds. CONCLUIR has no branch: there the row of means carries the screen on.
// mMOSTRAR_MEIOS outlives the call; INICIAR and INCLUIR set it here, and the other modes use the
// value they find.
void FINANCEIRO_FRMACERTO::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtConcluir, BTANULA, BtSalvar, BTINCLUIR, BTCANCELAR, BtImp, BtExcluir, BTACERTAR, BTSAIR})
        b->hide();
    const QString &m = LBLPROCESSO;
    if (m == modo::INICIAR) {
        BTSAIR->show();
        mMOSTRAR_MEIOS = false;
    } else if (m == modo::INFORMAR || m == modo::CONSULTAR) {
        // The options chosen from, or a consultation: back to the start.
        BTCANCELAR->show();
    } else if (m == modo::ACERTO) {
        BTCANCELAR->show();
        BtConcluir->show();
    } else if (m == modo::INCLUIR) {
        // Change belongs to the payment just entered; cleared here, it is not carried into the
        // next one.
        mTROCO = Dinheiro();
        // Saved only once the payments cover the settlement; while something is
        // left to pay another means is offered instead.
        mMOSTRAR_MEIOS = SALDO_ACERTO > Dinheiro();
        // With a settlement of 100,00 and 60,00 paid, SALDO_ACERTO is 40,00: the means return and
        // Save stays hidden. At 0,00 the means go away and Save appears.
        BtSalvar->setVisible(!mMOSTRAR_MEIOS);
        BTCANCELAR->show();
    } else if (m == modo::ANULAR) {
        BTSAIR->show();
    } else if (m == modo::SEL) {
        // Include and the row of means exclude each other: while a means can still be picked there
        // is no payment ready to be included.
        if (!mMOSTRAR_MEIOS)
            BTINCLUIR->show();
        BTANULA->show();
        BTCANCELAR->show();
    }
    mostrarMeios(mMOSTRAR_MEIOS);
    // Each direction keeps its operation in its own member, and just the one matching the position
    // is refreshed. With no position, or with Ok, both members and the button's caption stay as
    // they were.
    if (posicao() == Posicao::Pagar) {
        OPERACAO_PAGAR = CMBOPERACAOFI->currentText();
        BTCREDITOCC->setText(QStringLiteral("Debito C.Corrente"));
    } else if (posicao() == Posicao::Receber) {
        OPERACAO_RECEBER = CMBOPERACAOFI->currentText();
        BTCREDITOCC->setText(QStringLiteral("Credito C.Corrente"));
    }
}

void FINANCEIRO_FRMACERTO::mostrarMeios(bool mostrar)
{
    for (QPushButton *b : {BtDINHEIRO, BtCHEQUE, BTMOEDA, BTCCREDITO, BTOUTROS, BTFINANCIADO, BTCDEBITO, BTCREDITOCC})
        b->setVisible(mostrar);
}

// Hides the frames that depend on the mode and then lets the mode's branch bring back its own.
// FRAOPCAO, CMBSEL and the grids are not in that first list, so they keep their state unless a
// branch changes it. INCLUIR and ANULAR have no branch and gain nothing beyond the party frame.
void FINANCEIRO_FRMACERTO::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRATOTAL, FRATOTAL1, FRACAIXA, FRAACERTOATUAL, FRACONTACORRENTE,
                                                       FRACHEQUE, FRASITACERTO, FRAVALOR, FRACCREDITO, CMBCONSULTA,
                                                       CMBOPCAO, CMBSITUACAO, TXTNR_PDCIA})
        w->hide();
    FRARAZAOSOCIAL->show();
    // Locked by default, because changing the party under a settlement in progress would part it
    // from its ticked items. ACERTO is the branch that unlocks it.
    CMBRAZAOSOCIAL->setEnabled(false);
    const QString &m = LBLPROCESSO;

    if (m == modo::INICIAR) {
        FRAOPCAO->show();
        CMBSEL->show();
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO E SIGA A TELA DE AJUDA"));
        LBLCARGRID = QStringLiteral("TODOS");
        // Must come before AJUSTAR_GRIDCONSULTA below: it cuts GRIDDADOS down to an empty two by
        // two grid, which would wipe out a consultation layout made earlier.
        MOSTRAR_GRID();
        MSKDATAEMISSAO->setText(texto::FORMATAR_DATA(sessao().data));
        CMBOPCAO->setEnabled(true);
        // The colour is a style and not part of the text, so clearing the label does not remove
        // it. Without this the colour of the last settlement's position would stay on an empty
        // label.
        LBLPOSICAO->setStyleSheet(QStringLiteral("background-color: #ffffff"));
        for (QWidget *w : std::initializer_list<QWidget *>{L17, L12, L24, LblPagar, LblReceber, LblVlAcerto})
            w->hide();
        AJUSTAR_GRIDCONSULTA();
        GRIDDADOS->show();
    } else if (m == modo::INFORMAR) {
        // The step chosen, the option follows: settle or consult.
        FRAOPCAO->show();
        CMBOPCAO->show();
        CMBOPCAO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
        CMBOPCAO->setFocus(Qt::OtherFocusReason);
    } else if (m == modo::ACERTO) {
        // Needed for the credit and debit lists to appear: AJUSTAR_GRIDS looks at GRIDDADOS first
        // in this mode and, finding it shown, would choose the group "D", which hides both lists.
        GRIDDADOS->hide();
        CMBOPCAO->setEnabled(false);
        CMBRAZAOSOCIAL->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral(" SELECIONE A RAZAO SOCIAL QUE DESEJA FAZER O ACERTO,APOS SELECIONAR O SISTEMA "
                                         "MOSTRA TODOS OS ACERTOS PENDENTES"));
        CMBRAZAOSOCIAL->setFocus(Qt::OtherFocusReason);
    } else if (m == modo::CONCLUIR) {
        FRACAIXA->show();
        FRAOPCAO->hide();
        CMBSEL->hide();
        // The items are fixed from here on. A tick changed while payments are entered would alter
        // the total they are measured against. AJUSTAR_GRIDS unlocks the lists again in ACERTO and
        // ANULAR.
        GRIDCREDITO->setEnabled(false);
        GridDebito->setEnabled(false);
        // The second text can be taken as the paying case, because CONSISTE refuses to conclude
        // with a position other than receiving or paying.
        LBLAJUDA->setText(posicao() == Posicao::Receber
                              ? QStringLiteral("SELECIONE UMA COBRANÇA  E DE UM CLICK NO BOTÃO DA COBRANÇA ESCOLHIDA,"
                                               "DESEJANDO MAIORES INFORMAÇÕES CLICK NO AJUDA")
                              : QStringLiteral("SELECIONE UM PAGAMENTO E DE UM CLICK NO BOTÃO DE PAGAMENTO ESCOLHIDO,"
                                               "DESEJANDO MAIORES INFORMAÇÕES CLICK NO AJUDA"));
    } else if (m == modo::SEL) {
        // The cash box shows while the items are concluded; the means' own frames take its place.
        mostrarMetodo();
    } else if (m == modo::CONSULTAR) {
        FRAOPCAO->show();
        CMBSEL->show();
        CMBSEL->setEnabled(true);
        CMBOPCAO->setEnabled(false);
        FRARAZAOSOCIAL->hide();
        // The settlement's grids are put away by hand because AJUSTAR_GRIDS leaves the
        // consultation mode without touching any grid.
        GRIDCREDITO->hide();
        GridDebito->hide();
        GRIDCHEQUE->hide();
        AJUSTAR_GRIDCONSULTA();
        GRIDDADOS->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE CONSULTA E SIGA ORIENTAÇOES"));
    }
}

// Acts on the text of the chosen item, so these literals must stay equal to the ones
// CARREGAR_COMBO puts in the list; a text that matches none is ignored.
void FINANCEIRO_FRMACERTO::CMBOPCAO_Click()
{
    const QString opcao = CMBOPCAO->currentText();
    if (opcao == u"ACERTAR") {
        reiniciarEm(modo::ACERTO);
    } else if (opcao == u"CADASTRAR") {
        aberturas::abrirCadastroAcerto(sessao(), this);
        // A party just registered is offered at once.
        const QVariant escolhida = CMBRAZAOSOCIAL->currentData();
        CMBRAZAOSOCIAL->clear();
        for (const auto &[caf, nome] : acerto::partesDoCadastro())
            CMBRAZAOSOCIAL->addItem(nome, caf);
        // The refill lost the selection, so the party chosen before is looked up by its key. When
        // the key is not found, findData gives -1, which leaves the list with nothing selected.
        CMBRAZAOSOCIAL->setCurrentIndex(CMBRAZAOSOCIAL->findData(escolhida));
    } else if (opcao == u"CONSULTAR") {
        reiniciarEm(modo::CONSULTAR);
    }
    // "MANUTENÇÃO" and "REIMPRESSÃO" do nothing.
}

void FINANCEIRO_FRMACERTO::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

// Returns the four grids to an empty two by two state with GRIDDADOS as the one on show. The
// reduced size is used as a sign elsewhere: pedido() treats a grid with too few columns as one
// with no ticked items.
void FINANCEIRO_FRMACERTO::MOSTRAR_GRID()
{
    guardar(proc::MOSTRAR_GRID, QStringLiteral("MOSTRAR_GRID"), [this] {
        for (ui::Grade *g : {GRIDCREDITO, GRIDCHEQUE, GridDebito}) {
            g->limpar();
            g->definirColunas(2);
            g->definirLinhas(2);
            g->hide();
        }
        GRIDDADOS->limpar();
        GRIDDADOS->definirColunas(2);
        GRIDDADOS->definirLinhas(2);
        GRIDDADOS->show();
        // An empty group matches no case in aplicarGrupo, so the visibility set just above stands
        // until AJUSTAR_GRIDS chooses again.
        mGRID_GRUPO.clear();
    });
}

// Turns the group code into what is seen: "D" shows GRIDDADOS, "RC" the credits, "PG" the debits,
// "RCPG" both of these, and "CH" the cheques. Every case sets all four grids, so nothing is left
// over from the group before; an unknown or empty code changes nothing.
void FINANCEIRO_FRMACERTO::aplicarGrupo()
{
    const QString &g = mGRID_GRUPO;
    if (g == u"D") {
        GRIDCREDITO->hide();
        GridDebito->hide();
        GRIDCHEQUE->hide();
        GRIDDADOS->show();
    } else if (g == u"RC") {
        GRIDCREDITO->show();
        GridDebito->hide();
        GRIDCHEQUE->hide();
        GRIDDADOS->hide();
    } else if (g == u"PG") {
        GRIDCREDITO->hide();
        GridDebito->show();
        GRIDCHEQUE->hide();
        GRIDDADOS->hide();
    } else if (g == u"RCPG") {
        GRIDCREDITO->show();
        GridDebito->show();
        GRIDCHEQUE->hide();
        GRIDDADOS->hide();
    } else if (g == u"CH") {
        GRIDCREDITO->hide();
        GridDebito->hide();
        GRIDCHEQUE->show();
        GRIDDADOS->hide();
    }
}

// Chooses the group of grids for the mode and applies it at the end. Part of the choice rests on
// which grids are on show at that moment, so the result depends on what ran before, and hiding or
// showing a grid ahead of this call can change it.
void FINANCEIRO_FRMACERTO::AJUSTAR_GRIDS()
{
    guardar(proc::AJUSTAR_GRIDS, QStringLiteral("AJUSTAR_GRIDS"), [this] {
        const QString &m = LBLPROCESSO;
        const Posicao p = posicao();
        // Here the two flags decide: "S" and "S" give both lists, "S" and "N" the credits, "N" and
        // "S" the debits. If either flag is still empty, the group already held is applied again.
        if (m == modo::ACERTO || m == modo::ANULAR) {
            GRIDCREDITO->setEnabled(true);
            GridDebito->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("PARA FAZER O ACERTO DE UM CLICK NA GRID DE CREDITO OU DEBITO ,APOS "
                                             "SELECIONAR O VALOR DO ACERTO CLICK NO BOTÃO ACERTAR"));
            if (!GRIDDADOS->isHidden()) {
                mGRID_GRUPO = QStringLiteral("D");
            } else if (mTEM_CREDITO == u"S" && mTEM_DEBITO == u"S") {
                mGRID_GRUPO = QStringLiteral("RCPG");
            } else if (mTEM_CREDITO == u"S" && mTEM_DEBITO == u"N") {
                mGRID_GRUPO = QStringLiteral("RC");
            } else if (mTEM_CREDITO == u"N" && mTEM_DEBITO == u"S") {
                mGRID_GRUPO = QStringLiteral("PG");
            } else if (mTEM_CREDITO == u"N" && mTEM_DEBITO == u"N") {
                // Neither credits nor debits: both lists are laid out empty before the message,
                // and the party is then dropped so that another can be chosen without a stale one
                // behind it.
                mGRID_GRUPO = QStringLiteral("RCPG");
                AJUSTAR_GRIDDEBITO();
                AJUSTAR_GRIDCREDITO();
                ui::MSG(QStringLiteral("NÃO HA ACERTOS DISPONIVEIS"), QString(), this);
                limparParte();
            }
        } else if (m == modo::SEL) {
            BtSalvar->hide();
            BTANULA->show();
            BTCANCELAR->show();
            // isHidden tells whether the grid itself was hidden, while isVisible would also be
            // false whenever the window or the grid's parent is not on screen, for example before
            // the first show. The choice below needs the former.
            const bool dados = !GRIDDADOS->isHidden();
            const bool debitos = !GridDebito->isHidden();
            const bool creditos = !GRIDCREDITO->isHidden();
            const QString &meio = OPERACAO_ITEM;
            // The means that share one rule for their grids. "DINHEIRO", "OUTROS" and "CHEQUE
            // TERCEIRO" are left out because their cases differ in at least one direction.
            const bool conta = meio == u"ANTECIPADO" || meio == u"BOLETO BANCARIO" || meio == u"ESPECIAL"
                || meio == u"CARTAO DEBITO" || meio == u"DEBITO C.CORRENTE" || meio == u"CREDITO C.CORRENTE"
                || meio == u"DEBITO CC" || meio == u"CARTAO CREDITO" || meio == u"CHEQUE";
            // Begins with the present group, so a means or position that no case below names keeps
            // the grids as they are.
            QString grupo = mGRID_GRUPO;
            // Tested before the position: a third party's cheque is picked from GRIDCHEQUE, so
            // that grid must be on show whichever way the money goes.
            if (meio == u"CHEQUE TERCEIRO") {
                grupo = QStringLiteral("CH");
            } else if (p == Posicao::Receber) {
                // When receiving, cash leaves GRIDDADOS for the credits, while the account means
                // and "OUTROS" stay on it. With GRIDDADOS hidden they agree: if the debits are on
                // show both lists remain ("RCPG"), otherwise just the credits ("RC").
                if (meio == u"DINHEIRO")
                    grupo = dados ? QStringLiteral("RC") : (debitos ? QStringLiteral("RCPG") : QStringLiteral("RC"));
                else if (conta || meio == u"OUTROS")
                    grupo = dados ? QStringLiteral("D") : (debitos ? QStringLiteral("RCPG") : QStringLiteral("RC"));
            } else if (p == Posicao::Pagar) {
                // When paying, cash keeps GRIDDADOS if it is on show and otherwise gives the
                // debits, even if the credits were showing too. An account means such as "CHEQUE"
                // keeps both lists in that case: GRIDDADOS hidden and credits shown give "RCPG".
                if (meio == u"DINHEIRO")
                    grupo = dados ? QStringLiteral("D") : QStringLiteral("PG");
                else if (meio == u"OUTROS")
                    grupo = QStringLiteral("D");
                else if (conta)
                    grupo = dados ? QStringLiteral("D") : (creditos ? QStringLiteral("RCPG") : QStringLiteral("PG"));
            }
            mGRID_GRUPO = grupo;
        } else if (m == modo::INCLUIR) {
            // GRIDDADOS is on show after a payment is included. If another means is then chosen,
            // the SEL case above sees that and keeps "D" for the account means.
            mGRID_GRUPO = QStringLiteral("D");
        } else {
            return; // the consultation places its own grids
        }
        // Reached by ACERTO, ANULAR, SEL and INCLUIR; the other modes have left the lambda above
        // with their grids untouched.
        aplicarGrupo();
    });
}

// Derives the position from the totals in LblReceber and LblPagar, so both labels must be filled
// before the call. The result is stored as the text of LBLPOSICAO, where posicao() finds it, which
// makes this a step to run whenever the totals change and before anything asks for the position.
void FINANCEIRO_FRMACERTO::VERIFICA_POSICAO()
{
    guardar(proc::VERIFICA_POSICAO, QStringLiteral("VERIFICA_POSICAO"), [this] {
        const Dinheiro pagar = acerto_tela::lerMoeda(LblPagar->text());
        const Dinheiro receber = acerto_tela::lerMoeda(LblReceber->text());
        const Posicao p = acerto::posicaoDosTotais(receber, pagar);
        LBLPOSICAO->setText(acerto::textoPosicao(p));
        // Ok and receiving have colours of their own; any other position falls to the last one,
        // the red used for paying.
        const char *cor = p == Posicao::Ok ? "#c0ffff" : p == Posicao::Receber ? "#c0ffc0" : "#ff8080";
        LBLPOSICAO->setStyleSheet(QStringLiteral("background-color: ") + QString::fromLatin1(cor));
    });
}

// Drops the party from the screen and from memory together. If parte stayed while the list showed
// nobody, pedido() would still send it as the party of the next request.
void FINANCEIRO_FRMACERTO::limparParte()
{
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    CMBTIPORAZAO->clear();
    LBLESPECIE->clear();
    parte.reset();
}

void FINANCEIRO_FRMACERTO::BTACERTAR_Click()
{
    reiniciarEm(modo::ACERTO);
}

// The mode is changed before the check because CONSISTE picks its rules by LBLPROCESSO; under
// ACERTO it would let everything through. When the check fails the mode goes back to ACERTO, where
// the ticks can be corrected.
void FINANCEIRO_FRMACERTO::BtConcluir_Click()
{
    LBLPROCESSO = modo::CONCLUIR.toString();
    if (!consistir()) {
        LBLPROCESSO = modo::ACERTO.toString();
        return;
    }
    CONCLUIR_ACERTO();
}

// Takes a checked selection into payment: locks the lists, asks for the cashier, fills in the box
// and party data and redraws. The caller must already have set the mode to CONCLUIR, since the
// redraw at the end uses it and nothing here sets it on the successful path.
void FINANCEIRO_FRMACERTO::CONCLUIR_ACERTO()
{
    // Money moves through the cashier's box: a cashier confirms before anything is entered.
    GRIDCREDITO->setEnabled(false);
    GridDebito->setEnabled(false);
    if (!ui::PEDIR_AUTORIZACAO(QStringLiteral("CAIXA"), this)) {
        // A refusal undoes the lock and the mode, leaving the ticked items ready for another try.
        // Nothing about the box or the party has been read yet.
        GRIDCREDITO->setEnabled(true);
        GridDebito->setEnabled(true);
        LBLPROCESSO = modo::ACERTO.toString();
        return;
    }
    const acerto::CaixaDoUsuario caixa = acerto::caixaDoUsuario(sessao().CUS);
    LBLCAIXA->setText(caixa.contaInterna);
    LBLOPERADOR->setText(caixa.operador);
    // The whole name is also given as a tooltip, for when it is longer than the label is wide.
    LBLOPERADOR->setToolTip(caixa.operador);
    // A missing session number becomes an empty label and not "0"; pedido() relies on that to
    // leave NR_OPCXA unset.
    LBLNROP->setText(caixa.NR_OPCXA ? QString::number(*caixa.NR_OPCXA) : QString());
    // The party as the register holds it now.
    if (parte) {
        // Read again because the register may have changed since the party was chosen. If the read
        // finds nothing, the copy already held stays in use along with what the screen shows.
        if (const std::optional<acerto::ParteAcerto> lida = acerto::lerParte(parte->CAF)) {
            parte = lida;
            CMBTIPORAZAO->clear();
            CMBTIPORAZAO->addItem(parte->tipoRazao);
            LBLESPECIE->setText(parte->especie);
        }
    }
    // Set before the redraw, since MOSTRAR_BOTOES has no case for CONCLUIR and shows the row of
    // means just because this flag is true.
    mMOSTRAR_MEIOS = true;
    // A placeholder until the save: the number is not known before gravarAcerto returns it, and
    // BTSALVAR_Click then writes it here.
    LblNrAcerto->setText(QStringLiteral("NOVO"));
    LblDtAcerto->setText(texto::FORMATAR_DATA(sessao().data));
    for (QWidget *w : std::initializer_list<QWidget *>{L2, L3, LblNrAcerto, LblDtAcerto})
        w->show();
    INICIAR_TELA();
}

// Returns the first rule broken, with the control it concerns, or nothing when the data may go on.
// CONCLUIR checks the position alone, INCLUIR checks the payment being entered, and other modes
// pass. Rules are ordered so that a later one can count on the earlier: the operation is known to
// be filled in before its own requirements are tested.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMACERTO::CONSISTE()
{
    // The boxes with a title speak with the information icon; the others are plain.
    auto aviso = [this](const QString &texto, QWidget *controle) {
        // This box is shown here, so the result is marked as already shown; the caller is left
        // with the control and does not have to show the text a second time. The plain form below
        // hands its text back instead.
        ui::mostrarAviso(db::Aviso{texto, acerto_tela::kTituloAviso.toString(), db::Aviso::Icone::Informacao}, this);
        return std::optional<ui::Inconsistencia>(ui::Inconsistencia::jaMostrada(controle));
    };
    auto simples = [](const QString &texto, QWidget *controle) {
        return std::optional<ui::Inconsistencia>(ui::Inconsistencia{texto, controle, QString()});
    };
    const Posicao p = posicao();
    // Ok is refused as well as an unset position, because the payment has to go in one direction,
    // receiving or paying.
    if (LBLPROCESSO == modo::CONCLUIR && p != Posicao::Receber && p != Posicao::Pagar)
        return simples(QStringLiteral("FAVOR SELECIONAR UM ITEM PARA O ACERTO"), nullptr);
    if (LBLPROCESSO != modo::INCLUIR)
        return std::nullopt;
    // A currency payment's amount, rate and due date come from the currency screen,
    // which hands nothing back: such a line would be written with invented values.
    if (OPERACAO_ITEM == acerto::op::MOEDA)
        return aviso(QStringLiteral("O PAGAMENTO EM MOEDA NÃO PODE SER INCLUÍDO: A TELA DE MOEDA NÃO DEVOLVE O "
                                    "VALOR, A COTAÇÃO NEM O VENCIMENTO. ANULE E ESCOLHA OUTRO MEIO DE PAGAMENTO !"),
                     BTANULA);
    // Covers an amount never computed as well as zero and negative ones. The test comes before the
    // change limit, so that rule is reached with a positive paid amount.
    if (!mVALOR_PAGO || *mVALOR_PAGO <= Dinheiro())
        return aviso(QStringLiteral("FAVOR INFORMAR O VALOR !"), TXTVALOR);
    // An amount of 50,00 with 60,00 of change is refused, while 50,00 of change does not break
    // this rule. Without an informed amount there is nothing to compare and the rule is skipped.
    if (mVALOR_INFORMADO && mTROCO_DEVOLVIDO > *mVALOR_INFORMADO)
        return aviso(QStringLiteral("O TROCO DEVOLVIDO NÃO PODE SER MAIOR QUE O VALOR INFORMADO !"), TxtTroco);
    const QString o = CMBOPERACAOFI->currentText();
    if (o.isEmpty())
        return aviso(QStringLiteral("FAVOR INFORMAR A OPERAÇÃO !"), CMBOPERACAOFI);
    if (p == Posicao::Pagar) {
        // An empty LBLNRCHEQUE is taken to mean that no cheque was picked, so the user is sent to
        // the cheque grid. The account is still required of this operation by the next rule.
        if (o == acerto::op::CHEQUE_TERCEIRO && LBLNRCHEQUE->text().isEmpty())
            return aviso(QStringLiteral("FAVOR SELECIONAR O CHEQUE DO COFRE !"), GRIDCHEQUE);
        // Paid out of an account: the account is where the money leaves.
        if ((o == acerto::op::CREDITO_CC || o == acerto::op::CHEQUE_TERCEIRO || o == acerto::op::CHEQUE
             || o == acerto::op::DEBITO_CC || o == acerto::op::DEBITO_AUTOMATICO)
            && CMBCONTA->currentText().isEmpty())
            return aviso(QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"), CMBCONTA);
        // The number is trimmed here and in pedido(), so spaces alone do not count as a cheque
        // number and are not sent as one.
        if (o == acerto::op::CHEQUE && TXTNRCHEQUE->text().trimmed().isEmpty())
            return aviso(QStringLiteral("FAVOR INFORMAR O NR. DO CHEQUE !"), TXTNRCHEQUE);
    }
    if (acerto::operacaoDeCartao(o)) {
        // The same card operation uses different controls in each direction. Paying takes the card
        // from CMBCONTA and the authorisation from TXTNRCHEQUE; receiving takes the administrator
        // from CMBADM and, for credit, the kind of sale. pedido() follows the same split.
        if (p == Posicao::Pagar) {
            if (CMBCONTA->currentText().isEmpty())
                return aviso(QStringLiteral("FAVOR INFORMAR O CARTÃO !"), CMBCONTA);
            if (o == acerto::op::CARTAO_CREDITO && TXTNRCHEQUE->text().trimmed().isEmpty())
                return aviso(QStringLiteral("FAVOR INFORMAR O NUMERO DA AUTORIZAÇÃO !"), TXTNRCHEQUE);
        } else if (p == Posicao::Receber) {
            if (CMBADM->currentText().isEmpty())
                return aviso(QStringLiteral("FAVOR INFORMAR A ADMINISTRADORA !"), CMBADM);
            if (o == acerto::op::CARTAO_CREDITO) {
                // Asked in the order the answers depend on each other: the kind of credit first,
                // and just for "PARCELADO" who splits it and into how many parts.
                if (CMBTIPOCREDITO->currentText().isEmpty())
                    return simples(QStringLiteral("FAVOR INFORMAR SE O TIPO DE CREDITO!!!!!! "), CMBTIPOCREDITO);
                if (CMBTIPOCREDITO->currentText() == u"PARCELADO") {
                    if (CMBPARCELADO->currentText().isEmpty())
                        return simples(QStringLiteral("FAVOR INFORMAR POR QUEM SERA PARCELADO ????"), CMBPARCELADO);
                    if (CMBPARCELA->currentText().isEmpty())
                        return simples(QStringLiteral("FAVOR INFORMAR O NUMERO DE PARCELA"), CMBPARCELA);
                }
            }
        }
    }
    // Both dates are required whatever the operation, and must be real dates and not merely filled
    // in. pedido() turns unreadable text into an invalid date without a word, so this is where the
    // user hears of it.
    if (!texto::lerDataBrasil(MSKVENCIMENTO->text()))
        return aviso(QStringLiteral("FAVOR INFORMAR A DATA DE VENCIMENTO !"), MSKVENCIMENTO);
    if (!texto::lerDataBrasil(MSKDATAPAGO->text()))
        return aviso(QStringLiteral("FAVOR INFORMAR A DATA DE PAGAMENTO !"), MSKDATAPAGO);
    return std::nullopt;
}

// Builds the request from the labels, boxes and members as they stand, changing nothing on the
// screen and checking nothing. Its values are sound to the extent that CONSISTE passed them, so it
// belongs after that check.
acerto::PedidoAcerto FINANCEIRO_FRMACERTO::pedido() const
{
    acerto::PedidoAcerto p;
    if (parte)
        p.parte = *parte;
    p.posicao = posicao();
    p.valorAcerto = acerto_tela::lerMoeda(LblVlAcerto->text());
    p.totalPago = mTOTAL_PAGO;
    p.saldo = SALDO_ACERTO;
    p.dataAcerto = sessao().data;
    // Unreadable text yields an invalid QDate and not today's date, so a gap stays recognisable to
    // whoever receives the request.
    p.emissao = texto::lerDataBrasil(MSKDATAEMISSAO->text()).value_or(QDate());
    p.pagamento = texto::lerDataBrasil(MSKDATAPAGO->text()).value_or(QDate());
    p.vencimento = texto::lerDataBrasil(MSKVENCIMENTO->text()).value_or(QDate());
    p.moedaPadrao = moedaPadrao_;
    p.contaInterna = LBLCAIXA->text();
    // An empty label leaves the session number unset; converting the empty text would have given
    // 0, which looks like a number.
    if (!LBLNROP->text().isEmpty())
        p.NR_OPCXA = LBLNROP->text().toInt();
    // The operation goes to the side the position names and the other side stays empty. With Ok or
    // no position both are empty, even if the list shows an operation.
    p.operacaoPagar = p.posicao == Posicao::Pagar ? CMBOPERACAOFI->currentText() : QString();
    p.operacaoReceber = p.posicao == Posicao::Receber ? CMBOPERACAOFI->currentText() : QString();
    p.conta = CMBCONTA->currentText();
    p.numeroCheque = TXTNRCHEQUE->text().trimmed();
    // Card data is attached when money is received by card. For a card used to pay, the card and
    // its authorisation travel in conta and numeroCheque, set just above.
    if (p.posicao == Posicao::Receber && acerto::operacaoDeCartao(CMBOPERACAOFI->currentText())) {
        acerto::CartaoAcerto k;
        k.administradora = CMBADM->currentText();
        k.contaCartao = LBLCONTACARTAO;
        k.contaCorrente = LBLCONTACORRENTE;
        k.autorizacao = TXTAUTORIZA->text().trimmed();
        if (CMBOPERACAOFI->currentText() == acerto::op::CARTAO_CREDITO) {
            k.tipoCredito = CMBTIPOCREDITO->currentText();
            if (k.tipoCredito == u"PARCELADO") {
                k.parceladoPor = CMBPARCELADO->currentText();
                // An instalment sale has at least one part: QTDE_PARCELAS is 0 after LIMPAR_CAMPOS
                // and becomes 1 here, while 6 stays 6.
                k.parcelas = std::max(1, QTDE_PARCELAS);
            }
        }
        // The card account's rate for this kind of sale.
        if (contaCartao_) {
            // A debit sale takes the debit rate, a credit sale in instalments the financing rate,
            // and other credit sales the credit rate. tipoCredito was filled above for credit
            // cards alone, so it can tell the last two apart. With no card account held, the rate
            // keeps its initial value.
            if (CMBOPERACAOFI->currentText() == acerto::op::CARTAO_DEBITO)
                k.taxa = contaCartao_->taxaDebito;
            else if (k.tipoCredito == u"PARCELADO")
                k.taxa = contaCartao_->taxaFinanciamento;
            else
                k.taxa = contaCartao_->taxaCredito;
        }
        p.cartao = k;
    }
    // The request carries the payment currently held, or an empty list when there is none; code
    // that takes the last item must test for that.
    if (pagamento_)
        p.itens.push_back(*pagamento_);
    auto marcados = [](const ui::Grade *g, std::vector<qint32> &destino) {
        // The tick is in column 6, so a grid needs at least seven columns to have one.
        // MOSTRAR_GRID leaves grids with two, and such a grid counts as having no items.
        if (g->colunas() <= 6)
            return;
        // Row 0 holds the titles, so reading begins at 1. A row with "SIM" in column 6 adds the
        // number in its column 0: a row reading 125 there and "SIM" under the tick sends 125.
        for (int l = 1; l < g->linhas(); ++l)
            if (g->texto(l, 6) == u"SIM")
                destino.push_back(g->texto(l, 0).toInt());
    };
    marcados(GRIDCREDITO, p.creditos);
    marcados(GridDebito, p.debitos);
    return p;
}

// Collects the request, asks what must be asked, writes, and returns the screen to the start if
// the write succeeded. After a failure or a refusal the screen keeps its contents, so the user
// does not have to enter the settlement again.
void FINANCEIRO_FRMACERTO::BTSALVAR_Click()
{
    // Taken once and used to the end, so that the question, the write and the amount kept
    // afterwards rest on the same figures. When no question is needed, respostaBaixa stays as it
    // was created, which differs from an answer of "N".
    acerto::PedidoAcerto p = pedido();
    // A debit dated before the settlement is settled in the bank book only when the user says so.
    if (acerto::perguntarBaixaAutomatica(p))
        p.respostaBaixa = ui::PERGUNTAR(acerto::textoPerguntaBaixa(p.pagamento), QStringLiteral("Atenção"), this)
            ? QStringLiteral("S")
            : QStringLiteral("N");
    acerto::ResultadoAcerto r;
    // The exception is caught here just to be thrown again inside another guardar, called with the
    // tag and name it carries. Left alone it would reach the guardar around this button and be
    // recorded as the button's failure.
    try {
        r = acerto::gravarAcerto(p, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name, not this button's. The tag is
        // written out: some writers' numbers are this screen's renamed buttons'.
        guardar(ui::etiquetaErro(u'F', f.formulario, f.procedimento), f.nome, [&f] { throw f; });
        // Leaves before r is looked at: the write was interrupted, so r still has its initial
        // contents and says nothing about the settlement.
        return;
    }
    if (!r.gravado) {
        // A refusal is an ordinary result and not an exception: the writer explains it in the
        // notice, and the payments entered stay on the screen.
        ui::mostrarAviso(r.aviso, this);
        return;
    }
    LblNrAcerto->setText(QString::number(r.NR_AF));
    // Keeps one amount from the finished settlement: the balance if some is left, else the value
    // of the last payment, else the total paid. With a balance of 0,00 and a payment of 60,00 it
    // is 60,00. The test for an empty list must come before back(), which is undefined on one.
    // LIMPAR_CAMPOS does not touch this member.
    mVALOR_ITEM = p.saldo > Dinheiro() ? p.saldo : !p.itens.empty() ? p.itens.back().valor : p.totalPago;
    reiniciarEm(modo::INICIAR);
}

// Creates the screen, brings it to its first mode and shows it as a modal window. The constructor
// does not start the mode itself, so anyone creating the screen in another way must also call
// INICIAR_TELA.
void abrirFinanceiroFrmAcerto(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMACERTO(sessao, moedaPadrao, pai);
    // The screen deletes itself when closed and nobody else has to free it; for the same reason
    // the pointer must not be used once the window may have been closed.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Called before the window opens, so that it first appears with its lists and frames already
    // arranged.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
