// Money in and out of an open session: the cash entry (cash, or a cheque taken
// through the cheque capture) and the pick-up of the older cash box to the vault.

#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"

#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/treasury/cash_register/caixa_interno_comum.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::tesouraria {

using namespace caixa_interno;

namespace {

// Rows are filled by position in listarCaixaAntigo, so a column added, removed or moved here needs
// the same change in the list of cells built there.
const std::vector<Grade::Cabecalho> kGridSaldo =
    colunasMovimento({u"OPERAÇÃO", 1500, C}, Grade::Cabecalho{u"SANGRIA", 1700, G},
                     {{{u"CAMBIO", 1000, C}, {u"SAÍDA", 600, C}, {u"MOVE", 600, C}}});

// CARREGAR_GRIDSANGRIA pushes its cells in this order and realigns the last column by its index,
// so both depend on the order kept here.
const Grade::Cabecalho kGridCofre[] = {{u"NR SANGRIA", 1500, C},
                                       {u"DATA SANGRIA", 1500, C},
                                       {u"NOME DO COFRE", 2000, E},
                                       {u"VALOR SANGRIA", 1400, E},
                                       {u"OPERAÇÃO FINANCEIRA", 2000, C}};

} // namespace

// ---- cash entry ----

void FINANCEIRO_FRMCAIXA_INTERNO::CMBOPENTRADA_Click()
{
    const QString escolha = CMBOPENTRADA->currentText();
    if (escolha.isEmpty())
        return;
    // Both frames are hidden before one is shown, so switching between cash and cheque never
    // leaves the two visible together.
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
        // Recorded by the entry's save: a cancelled entry leaves no cheque.
        pedido.gravarNoSalvar = true;
        FRACHEQUE->show();
        // The capture is modal to this step: chequeEntrada and the labels are replaced only when
        // it returns a cheque, and nothing is written to the database from here.
        if (std::optional<ChequeCapturado> capturado = capturarCheque(sessao(), pedido, this)) {
            chequeEntrada = std::move(capturado);
            LBLNRCHEQUE->setText(chequeEntrada->NR_CHQ);
            LBLVLECHEQUE->setText(chequeEntrada->valor ? valorTexto(*chequeEntrada->valor) : QString());
            LBLDTVENCCHEQUE->setText(chequeEntrada->vencimento ? texto::FORMATAR_DATA(*chequeEntrada->vencimento)
                                                               : QString());
            // A bank number of 0 means none and shows as empty text. confirmarEntrada reads this
            // label back, so the order then carries an empty NR_BCO rather than "0".
            LBLNRBCO->setText(chequeEntrada->NR_BCO ? QString::number(chequeEntrada->NR_BCO) : QString());
            LBLAGENCIA->setText(chequeEntrada->agencia);
            LBLCONTACH->setText(chequeEntrada->conta);
            if (chequeEntrada->aGravar) {
                // The issuer details come from the cheque still to be recorded, as the save will
                // register them. The bank name label is more than display: confirmarEntrada sends
                // its text as the cheque's bank.
                const ContaChequeRecebido k = contaChequeRecebido(*chequeEntrada->aGravar);
                LBLFANTASIABANCO->setText(k.nomeBanco);
                LBLTPCONTA->setText(k.TP_CC);
                LBLPRACA->setText(k.NR_COMP);
                LBLTELCHEQUE->setText(k.TEL_CHQ);
                LBLCPFCNPJ->setText(k.documento);
                LBLTITULAR->setText(k.TITULAR_CHQ);
                LBLRG->setText(k.RGIE_CHQ);
            }
        }
    }
}

// Builds the entry from the captured cheque or the typed amount and hands it to lancarEntrada,
// which writes it in one transaction. sessaoCaixa must hold a session and, for a cheque,
// chequeEntrada a capture, since both are dereferenced directly; BtOK_Click runs consistir before
// coming here.
void FINANCEIRO_FRMCAIXA_INTERNO::confirmarEntrada()
{
    PedidoEntrada pedido;
    pedido.NR_OPCX = sessaoCaixa->NR_OPCX;
    // The account the session was opened on wins over the operator's current one; 0 goes out when
    // neither is known.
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
        // Passing the captured cheque along lets it be recorded together with the entry, so
        // neither is stored without the other.
        pedido.cheque = chequeEntrada->aGravar;
    } else {
        pedido.especie = Especie::Dinheiro;
        pedido.valor = lerValor(TXTENTRADA->text());
    }
    const db::ComAviso<qint32> r = lancarEntrada(pedido, sessao());
    // A refusal wrote no entry: the reason is shown, the session display is refreshed and the
    // method stops before the reset that ends a successful entry.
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
    // Prepares the pick-up for the chosen kind. Cash leaves by a typed amount, so its box is
    // enabled and focused at once; the other kinds leave by ticked rows, so their box is only a
    // read-out.
    const QString escolha = CmbOperacao->currentText();
    if (escolha.isEmpty())
        return;
    BtSalvar->hide();
    BTOK->hide();
    BTCANCELAR->show();
    FRAENTRCAIXA->setTitle(escolha);
    CHKTODOS->setChecked(false);
    // The listing is reloaded before the controls are set up, because the select-all copies
    // LBLDISPONIVEL and the ticks refer to the rows loaded here.
    GRAVAR_FIN_CTACXA_DIFCAIXA();
    if (escolha == u"DINHEIRO") {
        TXTSANGRIA->setEnabled(true);
        TXTSANGRIA->clear();
        FRAENTRCAIXA->show();
        FRASELTODOS->hide();
        BTOK->show();
        TXTSANGRIA->setFocus(Qt::OtherFocusReason);
    } else {
        // Every other choice offers the select-all; the amount frame comes with a
        // click on the list. Cheques, card slips and vouchers leave by the rows: the
        // amount follows from them.
        FRASELTODOS->show();
        if (escolha != kTodas) {
            TXTSANGRIA->setEnabled(false);
            TXTSANGRIA->setText(QStringLiteral("0,00"));
        }
    }
}

// confirmarSangriaTela passes false after showing a refusal, so that an empty list does not add a
// second message.
void FINANCEIRO_FRMCAIXA_INTERNO::GRAVAR_FIN_CTACXA_DIFCAIXA(bool avisarVazio)
{
    // A failed read is logged as the listing's own, whoever asked for it.
    guardar(p::GRAVAR_FIN_CTACXA_DIFCAIXA, QStringLiteral("GRAVAR_FIN_CTACXA_DIFCAIXA "),
            [this, avisarVazio] { listarCaixaAntigo(avisarVazio); });
}

// Reloads linhasSaldo_ and the grid together. Grid row n shows linhasSaldo_[n - 1], row 0 being
// the header, and both MOSTRAR_TOTAL and confirmarSangriaTela rely on that match; sorting or
// filtering only one of them would total and pick up the wrong rows.
void FINANCEIRO_FRMCAIXA_INTERNO::listarCaixaAntigo(bool avisarVazio)
{
    guardar(p::AJUSTAR_GRIDSALDO, QStringLiteral("AJUSTAR_GRIDSALDO"), [this] { AJUSTAR_GRIDSALDO(); });
    const QString escolha = CmbOperacao->currentText();
    // A choice that names no kind leaves this empty, and caixaAntigo then lists every kind.
    const std::optional<Especie> especie = especieDoNome(escolha);
    linhasSaldo_ = conta && sessaoCaixa ? caixaAntigo(sessaoCaixa->NR_OPCX, conta->nomeConta, especie)
                                        : std::vector<LinhaCaixaAntigo>();
    std::vector<QStringList> linhas;
    linhas.reserve(linhasSaldo_.size());
    // The sixth cell, the SANGRIA tick, starts empty, so each reload drops earlier ticks. The last
    // cell is the row's key, NR_CTACXA.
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
    // Balances are entries minus exits per kind: rows of 100,00 and 30,00 in and 50,00 out leave
    // 80,00. The label shows a single kind, so it is not updated when all are listed.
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
    // A pick-up carries exactly one kind, so a click while all are listed rebuilds the choices
    // without that option and asks for one.
    if (CmbOperacao->currentText() == kTodas) {
        ui::MSG(QStringLiteral("SELECIONE UMA OPERAÇÃO E TECLE SOBRE A GRID PARA PROSSEGUIR"), QString(), this);
        CmbOperacao->clear();
        CmbOperacao->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("CARTAO CREDITO"),
                               QStringLiteral("VALE")});
        // Qt normally selects the first item when an empty combo box is filled; -1 undoes that, so
        // the operator has to choose a kind.
        CmbOperacao->setCurrentIndex(-1);
        return;
    }
    FRAENTRCAIXA->show();
    guardar(p::MOSTRAR_TOTAL, QStringLiteral("MOSTRAR_TOTAL"), [this] { MOSTRAR_TOTAL(); });
}

// Ticks or clears every data row and sets the amount to match. For kinds other than cash the
// amount is only shown: confirmarSangriaTela sends the ticked rows, not this text.
void FINANCEIRO_FRMCAIXA_INTERNO::CHKTODOS_Click()
{
    const bool marcar = CHKTODOS->isChecked();
    for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
        GRIDSALDO->definirTexto(linha, kColunaSangria, marcar ? kMarcado : QString());
    // Confirmar follows the tick; with no row ticked its check asks for rows.
    BTOK->setVisible(marcar);
    const QString escolha = CmbOperacao->currentText();
    if (escolha == u"DINHEIRO")
        TXTSANGRIA->setEnabled(true);
    else if (escolha != kTodas)
        TXTSANGRIA->setEnabled(false);
    // All rows ticked offer the kind's whole balance; a click on the list then
    // shows what the ticked rows brought in.
    TXTSANGRIA->setText(marcar ? LBLDISPONIVEL->text() : QStringLiteral("0,00"));
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_TOTAL()
{
    // What the ticked rows brought in is what leaves with them; the list is
    // gone through from its first row, where it then stands.
    if (GRIDSALDO->linhasDados() > 0)
        GRIDSALDO->definirLinhaAtual(1);
    Dinheiro total;
    // Only vDEPO is added, so a ticked row holding just an exit counts as zero: ticked rows of
    // 100,00 in and 30,00 out show 100,00. The size test keeps the index inside linhasSaldo_; grid
    // row 3 reads element 2.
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
    // Without a pick-up number the grid keeps its headers and gets no rows.
    if (!vNR_SANGRIA)
        return;
    const std::vector<LinhaSangria> linhas = linhasDaSangria(*vNR_SANGRIA);
    std::vector<QStringList> texto;
    for (const LinhaSangria &l : linhas)
        texto.push_back({QString::number(l.NR_SANGRIA), l.DT_EM, l.NOME_COFRE,
                         l.vSANGRIA ? valorTexto(*l.vSANGRIA) : QString(), textoCodigo(l.OPFI)});
    GRIDCOFRE->adicionarLinhas(texto);
    // The operation's cells take the grid's general alignment, not their column's.
    for (int linha = 1; linha < GRIDCOFRE->linhas(); ++linha)
        GRIDCOFRE->definirAlinhamentoCelula(linha, 4, Grade::Alinhamento::Geral);
    if (!linhas.empty())
        GRIDCOFRE->show();
}

// Sends the pick-up to confirmarSangria and, once it succeeds, shows its lines and returns the
// screen to the full listing. It needs an open session and a choice that names a kind, as both are
// dereferenced directly.
void FINANCEIRO_FRMCAIXA_INTERNO::confirmarSangriaTela()
{
    PedidoSangria pedido;
    pedido.NR_OPCX = sessaoCaixa->NR_OPCX;
    pedido.cCTA = sessaoCaixa->cCTA ? *sessaoCaixa->cCTA : (conta ? conta->cCTA : 0);
    pedido.contaInterna = conta ? conta->nomeConta : QString();
    pedido.cofre = CMBCXCENTRAL->currentText();
    pedido.especie = *especieDoNome(CmbOperacao->currentText());
    if (pedido.especie == Especie::Dinheiro) {
        pedido.valor = lerValor(TXTSANGRIA->text());
    } else {
        // Ticked rows travel as their NR_CTACXA keys, not as grid positions, so the writer can
        // tell whether another workstation has already taken one.
        for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
            if (GRIDSALDO->texto(linha, kColunaSangria) == kMarcado && static_cast<size_t>(linha) <= linhasSaldo_.size())
                pedido.linhas.push_back(linhasSaldo_[static_cast<size_t>(linha - 1)].NR_CTACXA);
    }
    db::ComAviso<qint32> r;
    try {
        r = confirmarSangria(pedido, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the vault writer's own tag and name, not this button's.
        guardar(f.etiqueta.isEmpty() ? ui::etiquetaErro(u'F', f.formulario, f.procedimento) : f.etiqueta, f.nome,
                [&f] { throw f; });
        return;
    }
    if (r.aviso) {
        ui::mostrarAviso(r.aviso, this);
        // The refusal may mean that another workstation took a row, so the list is read again
        // before the operator retries.
        GRAVAR_FIN_CTACXA_DIFCAIXA(false);
        return;
    }
    // Set before the call below, which reads this number to know which pick-up to load.
    vNR_SANGRIA = r.valor;
    guardar(p::CARREGAR_GRIDSANGRIA, QStringLiteral("CARREGAR_GRIDSANGRIA"), [this] { CARREGAR_GRIDSANGRIA(); });
    // Puts back the all-kinds option that GRIDSALDO_Click may have removed, and selects it before
    // the listing below so that what remains of every kind is shown.
    CmbOperacao->clear();
    CmbOperacao->addItems({kTodas, QStringLiteral("CHEQUE"), QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO CREDITO"),
                           QStringLiteral("VALE")});
    CmbOperacao->setCurrentText(kTodas);
    CHKTODOS->setChecked(false);
    TXTSANGRIA->clear();
    // A drawer the pick-up emptied is told so, as any empty listing is.
    GRAVAR_FIN_CTACXA_DIFCAIXA();
    FRAENTRCAIXA->hide();
    BTOK->hide();
}

// Shared confirm button: consistir must pass first, then LBLPROCESSO decides between pick-up and
// entry. In any other process the click writes nothing from here.
void FINANCEIRO_FRMCAIXA_INTERNO::BtOK_Click()
{
    if (!consistir())
        return;
    if (LBLPROCESSO == kSaida)
        confirmarSangriaTela();
    else if (LBLPROCESSO == kEntrada)
        confirmarEntrada();
}

} // namespace arv::tesouraria
