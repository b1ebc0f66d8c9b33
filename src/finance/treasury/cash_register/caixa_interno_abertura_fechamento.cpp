// The cash session's life on the screen: the opening with the amounts brought into
// the drawer, the statement and the balances by kind of money, the count and the close.

#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "finance/treasury/cash_register/caixa_interno_comum.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>

namespace arv::tesouraria {

using namespace caixa_interno;

namespace {

// Has to stay above the column lists that use it: the globals of a file are built in order of
// definition, and these copy it while they are built.
const std::array<Grade::Cabecalho, 3> kFinaisBaixa{
    {{u"NR BAIXA", 1200, C}, {u"NR_OPCX", 1200, C}, {u"NR_MOVE", 1200, C}}};

// Without a mark column a row has 27 cells: five for the movement and its operation, 19 of
// details, and the last three.
const std::vector<Grade::Cabecalho> kGridDados = colunasMovimento({u"OPERAÇÃO", 2000, E}, std::nullopt, kFinaisBaixa);
const std::vector<Grade::Cabecalho> kGridConsulta = colunasMovimento({u"OPERAÇÃO", 2500, E}, std::nullopt, kFinaisBaixa);
// The FECHAMENTO mark comes right after the operation and pushes the details one place to the
// right, which makes 28 cells.
const std::vector<Grade::Cabecalho> kGridMove =
    colunasMovimento({u"OPERAÇÃO", 2500, E}, Grade::Cabecalho{u"FECHAMENTO", 1700, G},
                     {{{u"CAMBIO", 1000, C}, {u"SAÍDA", 1200, C}, {u"MOVE", 1200, C}}});

} // namespace

// ---- opening ----

void FINANCEIRO_FRMCAIXA_INTERNO::CMBNR_CXA_Click()
{
    // An empty text keeps the register chosen before, in caixaEscolhido and in the label alike.
    if (CMBNR_CXA->currentText().isEmpty())
        return;
    caixaEscolhido = caixaPeloNumero(CMBNR_CXA->currentText());
    // Only the key and the number follow the choice: the name shown stays the open session's.
    LBLNR_CXA->setText(CMBNR_CXA->currentText());
}

// Each kind is floored at zero before it is added: 100,00 in cash with a pasted -30,00 in cheques
// shows 100,00, not 70,00. abrir() reads the boxes through the same function, so the total shown
// agrees with the amounts it sends.
void FINANCEIRO_FRMCAIXA_INTERNO::somarAbertura()
{
    Dinheiro total;
    for (QLineEdit *t : {TXTABERTURADH, TXTABERTURACH, TXTABERTURACC, TXTABERTURAVALE})
        total += lerAbertura(t->text());
    LBLABERTURA->setText(valorTexto(total));
}

// Needs conta and caixaEscolhido set, as both are read without a test. A failed step or a notice
// returns early; only an opening that comes back without either goes on to restart the screen.
void FINANCEIRO_FRMCAIXA_INTERNO::abrir()
{
    PedidoAbertura pedido;
    pedido.cCTA = conta->cCTA;
    pedido.IDcaixa = caixaEscolhido->IDcaixa;
    pedido.NR_CXA = caixaEscolhido->NR_CXA;
    pedido.abertura = PorEspecie(lerAbertura(TXTABERTURADH->text()), lerAbertura(TXTABERTURACH->text()),
                                 lerAbertura(TXTABERTURACC->text()), lerAbertura(TXTABERTURAVALE->text()));
    db::ComAviso<qint32> r;
    try {
        r = abrirCaixa(pedido, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Each writer of the opening has a trap of its own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (r.aviso) {
        ui::mostrarAviso(r.aviso, this);
        // The register may have been taken meanwhile: the list is read again.
        caixaEscolhido.reset();
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBNR_CXA, QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO"), QStringLiteral("NR_CXA"),
                                         QStringLiteral("SPS"), QString::number(statusCaixa::Livre));
        return;
    }
    LBLNR_OPCX->setText(QString::number(r.valor));
    zerarComandasDaSessao(r.valor);
    reiniciarEm(ui::modo::INICIAR);
}

// ---- statement, movements and balances ----

void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDCAIXACENTRAL()
{
    GRIDDADOS->definirCabecalhos(kGridDados);
}

// Empties saldo as well as setting the headings, so it has to run before the movements are summed.
// If reading them then throws, saldo no longer holds the sums of an earlier load.
void FINANCEIRO_FRMCAIXA_INTERNO::AJUSTAR_GRIDCONSULTA()
{
    LBLDTSALDO->setText(texto::FORMATAR_DATA(sessao().data));
    LBLTIMESALDO->setText(db::agora().time().toString(QStringLiteral("HH:mm:ss")));
    guardar(p::ZERAR_VARIAVEIS, QStringLiteral("ZERAR_VARIAVEIS"), [this] { saldo = SaldoSessao{}; });
    GRIDCONSULTA->definirCabecalhos(kGridConsulta);
}

// Sets the headings, adds the rows, then sums the session into saldo for MOSTRAR_VALORES(). It
// leaves apuracao.esperado alone, so a count is still measured against the last
// CARREGAR_GRIDMOVE().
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
    // Cells go by position and must follow kGridConsulta. The two blanks after the observation
    // stand under DUPLICATA and FATURA; dropping them would shift every later cell two columns to
    // the left.
    for (const MovimentoSessao &m : movimentos)
        linhas.push_back({texto::FORMATAR_DATA(m.DT_MOVE), razaoSocial(m.razaoSocial), textoOpcional(m.entrada),
                          textoOpcional(m.saida), operacaoTexto(m), m.NR_CHQ, m.nomeBanco, m.documento, m.observacao,
                          QString(), QString(), m.TEL_CHQ, m.CC_CHQ, m.AG_CHQ, m.CPFCNPJ_CHQ, m.RGIE_CHQ, m.TITULAR_CHQ,
                          m.END_CLIBALCAO, m.CONTA_CARTAO, m.NR_ORPAG, m.DT_CHQ, m.TP_CC, m.NR_BCO, m.NR_COMP,
                          textoCodigo(m.nBAIXA), textoCodigo(m.NR_OPCX), QString::number(m.NR_MOVE)});
    GRIDCONSULTA->adicionarLinhas(linhas);
    // The opening step stays silent about an empty list. In any step the sums are still made
    // afterwards, as the opening amounts count without movements too.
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

// Loads the list that goes with the count: besides saldo it sets apuracao.esperado, which contar()
// and fechar() work from.
void FINANCEIRO_FRMCAIXA_INTERNO::CARREGAR_GRIDMOVE()
{
    guardar(p::AJUSTAR_GRIDMOVE, QStringLiteral("AJUSTAR_GRIDMOVE"), [this] { AJUSTAR_GRIDMOVE(); });
    std::vector<MovimentoSessao> movimentos;
    if (sessaoCaixa)
        movimentos = movimentosDaSessao(sessaoCaixa->NR_OPCX, sessaoCaixa->cCTA);
    std::vector<QStringList> linhas;
    linhas.reserve(movimentos.size());
    // Same order as kGridMove, 28 cells: the blank after the operation is the FECHAMENTO mark, and
    // the last three stand under CAMBIO, SAÍDA and MOVE. Here the trade bill and invoice numbers
    // are filled in.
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
    // Must follow the sum: ZERAR_CONTAGEM() resets the expected amounts along with the count, and
    // this is where they are set again.
    apuracao.esperado = saldo.esperado();
    // The settlements and the difference stay as the last count left them.
    guardar(p::MOSTRAR_VALORES, QStringLiteral("MOSTRAR_VALORES"), [this] { MOSTRAR_VALORES(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_VALORES()
{
    const PorEspecie esperado = saldo.esperado();
    // The label groups are indexed by the value of Especie, so every call must list them as cash,
    // cheque, card, voucher. A group out of place would show one kind's amount under another's
    // caption.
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
    // LBLSALDOATUAL gets the expected total here, while contar() may write the counted total to
    // the same label; whichever ran last is what it shows.
    mostrar(esperado, {LBLSALDOREAL, LBLSALDO, LBLSALDOATUAL},
            {{{LBLDHREAL, LBLDINHEIRO}, {LBLCHREAL, LBLCHEQUE}, {LBLCCREAL, LBLCARTAO}, {LBLVLREAL, LBLVALE}}});
}

// ---- the count ----

void FINANCEIRO_FRMCAIXA_INTERNO::ZERAR_CONTAGEM()
{
    for (QLineEdit *t : {TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE}) {
        // Clearing a box would otherwise emit textChanged, and a connected handler could count
        // while the other boxes still hold their old amounts.
        const QSignalBlocker quieto(t);
        t->clear();
    }
    // Drops the expected amounts too, not just the counted ones; a count made before the next
    // CARREGAR_GRIDMOVE() has no session balance to compare with.
    apuracao = Apuracao{};
    acertos = PorEspecie{};
    for (QLabel *l : {LBLDHACERTO, LBLCHACERTO, LBLCARTAOACERTO, LBLVALEACERTO, LBLSALDOATUAL, LBLDIFERENCA})
        l->clear();
}

// Counts one kind from its box and refreshes the overall difference. The other kinds keep the
// settlement of their own last count.
void FINANCEIRO_FRMCAIXA_INTERNO::contar(Especie e, bool comTotal)
{
    const std::array<QLineEdit *, 4> caixas{TXTDINHEIRO, TXTCHEQUE, TXTCARTAO, TXTVALE};
    const std::array<QLabel *, 4> rotulos{LBLDHACERTO, LBLCHACERTO, LBLCARTAOACERTO, LBLVALEACERTO};
    const auto i = static_cast<size_t>(e);
    apuracao.contado[e] = lerValor(caixas[i]->text());
    // Counted less expected: 95,00 in the drawer against 100,00 gives -5,00, a shortage, and a
    // surplus is positive.
    acertos[e] = apuracao.contado[e] - apuracao.esperado[e];
    rotulos[i]->setText(valorTexto(acertos[e]));
    if (comTotal)
        LBLSALDOATUAL->setText(valorTexto(apuracao.contado.total()));
    // Kinds offset each other in this total: 5,00 over in cash and 5,00 short on cards show 0,00,
    // though each settlement label still tells its own.
    LBLDIFERENCA->setText(valorTexto(acertos.total()));
}

// Reads all four boxes again, an empty one as zero: with 50,00 expected in cheques and nothing
// typed, the settlement is -50,00.
void FINANCEIRO_FRMCAIXA_INTERNO::APURAR()
{
    for (Especie e : kEspecies)
        contar(e);
}

void FINANCEIRO_FRMCAIXA_INTERNO::formatarContagem(QLineEdit *caixa, Especie e)
{
    // Leaving the cash box empty changes nothing: the cash counted before still
    // counts. Any other box left is counted, an empty one as "0,00".
    if (e == Especie::Dinheiro && caixa->text().isEmpty())
        return;
    contar(e);
    const QString formatado = valorTexto(lerValor(caixa->text()));
    // Rewrites the box only when its text changes, "5" to "5,00" for instance. The amount counted
    // just above stays right, since both readings go through lerValor().
    if (formatado != caixa->text())
        caixa->setText(formatado);
}

// Needs an open session in sessaoCaixa, which is read without a test. A failed step returns with
// the boxes and the count as they were; a close that was not recorded shows its notice and looks
// the session up again.
void FINANCEIRO_FRMCAIXA_INTERNO::fechar()
{
    // Counting again here makes the request match the boxes as they stand, even if one was changed
    // without being counted.
    APURAR();
    PedidoFechamento pedido;
    pedido.NR_OPCX = sessaoCaixa->NR_OPCX;
    // The session's own account comes first, then the one held in conta, and 0 when there is
    // neither.
    pedido.cCTA = sessaoCaixa->cCTA ? *sessaoCaixa->cCTA : (conta ? conta->cCTA : 0);
    pedido.nomeConta = conta ? conta->nomeConta : QString();
    pedido.esperado = apuracao.esperado;
    pedido.contado = apuracao.contado;
    Fechamento r;
    try {
        r = fecharCaixa(pedido, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Each writer of the close has a trap of its own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (!r.gravado) {
        ui::mostrarAviso(r.aviso, this);
        mostrarSessaoOuReiniciar();
        return;
    }
    zerarComandasDaSessao(pedido.NR_OPCX);
    reiniciarEm(ui::modo::INICIAR);
}

// Called once the opening or the close has gone through, and run under a tag of its own, apart
// from the steps of those writers.
void FINANCEIRO_FRMCAIXA_INTERNO::zerarComandasDaSessao(qint32 NR_OPCX)
{
    guardar(QStringLiteral("F-0045-00065"), QStringLiteral("GRAVAR_VENDA_COMANDA"),
            [NR_OPCX] { zerarComandas(NR_OPCX); });
}

// Looks up the user's open session afresh instead of relying on sessaoCaixa, which may be out of
// date after a refused close.
void FINANCEIRO_FRMCAIXA_INTERNO::mostrarSessaoOuReiniciar()
{
    // Closed meanwhile on another workstation: back to the start, which finds none.
    const std::optional<SessaoCaixa> aberta = sessaoAbertaDoUsuario(sessao().CUS);
    // The number must match as well: with session 120 on the screen and 121 now open, the screen
    // goes back to the start. Only the same session is reloaded in its current step.
    if (!aberta || !sessaoCaixa || aberta->NR_OPCX != sessaoCaixa->NR_OPCX)
        reiniciarEm(ui::modo::INICIAR);
    else
        reiniciarEm(LBLPROCESSO);
}

} // namespace arv::tesouraria
