// The buttons, grid clicks and hand-overs of the purchase request screen.
#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"

#include "core/db/falha_passo.h"
#include "core/ui/ajuda.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/purchase_requests/compra_frmstatuscompra.h"
#include "purchasing/purchase_requests/estoque_solicitacao.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"
#include "purchasing/purchase_requests/solicitacao_compra_impressao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace arv::compras {

namespace {

// A read-only look at the catalogue: nothing comes back.
class ConsultaSomente final : public partes::ReceptorProduto {
public:
    // Every call is answered with a constant or dropped, so this receiver holds no state and one
    // instance can serve every opening of the finder.
    QString tituloProduto() const override { return QStringLiteral("CST-SOLCPRA"); }
    bool comercioSelecionado() const override { return true; }
    void receberProduto(const partes::ProdutoEscolhido &, bool) override {}
};

// Reads the whole text as a 32-bit number and tells "no code" apart from code 0. "12" gives 12 and
// "0" gives 0, while "", "12a" or a number too large for qint32 gives none.
std::optional<qint32> codigo(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

} // namespace

// Binds each widget to its action through guardar, which carries a tag number and a procedure name
// for failures. Actions that call a writer open a second guardar inside, so that a writer's
// failure is registered under the writer's tag and not the button's.
void COMPRA_FRMSOLICITACOMPRA::ligar()
{
    // The tag, name and action are captured by value because the connection outlives this method.
    // The name may stay a bare pointer since only string literals are passed in.
    auto ligarBotao = [this](QPushButton *b, int etiqueta, const char *nome, void (COMPRA_FRMSOLICITACOMPRA::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, etiqueta, nome, acao] {
            guardar(etiqueta, QString::fromLatin1(nome), [this, acao] { (this->*acao)(); });
        });
    };
    ligarBotao(BtSalvar, 103, "BtSalvar_Click", &COMPRA_FRMSOLICITACOMPRA::BtSalvar_Click);
    ligarBotao(BtAlterar, 104, "BtAlterar_Click", &COMPRA_FRMSOLICITACOMPRA::BtAlterar_Click_);
    ligarBotao(BtExcluir, 105, "BtExcluir_Click", &COMPRA_FRMSOLICITACOMPRA::BtExcluir_Click);
    ligarBotao(BTANULAR, 3, "BTANULAR_Click", &COMPRA_FRMSOLICITACOMPRA::BTANULAR_Click);
    ligarBotao(BtConcluir, 4, "btconcluir_Click", &COMPRA_FRMSOLICITACOMPRA::BtConcluir_Click);
    ligarBotao(BtConfirmar, 5, "BTCONFIRMAR_Click", &COMPRA_FRMSOLICITACOMPRA::BtConfirmar_Click);
    ligarBotao(BTCSTESTOQUE, 6, "BTCSTESTOQUE_Click", &COMPRA_FRMSOLICITACOMPRA::BTCSTESTOQUE_Click);
    ligarBotao(BTSTATUSCOMPRA, 7, "BTSTATUSCOMPRA_Click", &COMPRA_FRMSOLICITACOMPRA::BTSTATUSCOMPRA_Click);
    ligarBotao(BtAbortar, 8, "BtAbortar_Click", &COMPRA_FRMSOLICITACOMPRA::BtAbortar_Click);
    ligarBotao(BTESTOQUE, 9, "BTESTOQUE_Click", &COMPRA_FRMSOLICITACOMPRA::BTESTOQUE_Click);
    ligarBotao(BTIMPRIMIR, 13, "BTIMPRIMIR_Click", &COMPRA_FRMSOLICITACOMPRA::BTIMPRIMIR_Click);
    ligarBotao(BTENCERRARPEDIDO, 16, "BTENCERRARPEDIDO_Click", &COMPRA_FRMSOLICITACOMPRA::BTENCERRARPEDIDO_Click);
    ligarBotao(BTAPROVAR, 46, "BTAPROVAR_Click", &COMPRA_FRMSOLICITACOMPRA::BTAPROVAR_Click);
    ligarBotao(BtReprovar, 47, "BtReprovar_Click", &COMPRA_FRMSOLICITACOMPRA::BtReprovar_Click);
    // Cancel runs the same reiniciar that closing, aborting and concluding a request end with.
    ligarBotao(BTCANCELAR, 101, "BTCANCELAR_Click", &COMPRA_FRMSOLICITACOMPRA::reiniciar);
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(102, QStringLiteral("BtSair_Click"), [this] { close(); }); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        // Nothing of the screen is handed over: the help names the last title handed.
        guardar(100, QStringLiteral("BTAJUDA_Click"), [this] { ui::abrirAjudaSemTitulo(sessao(), this); });
    });
    // The signal counts rows from 0 and the handlers count them as the grid's texto does, one
    // higher: a click on signal row 0 reaches the handler as 1.
    connect(GRIDPEDIDO, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(19, QStringLiteral("GRIDPEDIDO_Click"), [this, linha] { GRIDPEDIDO_Click(linha + 1); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(20, QStringLiteral("GRIDDADOS_Click"), [this, linha] { GRIDDADOS_Click(linha + 1); });
    });
    // The activated signal fires only for a choice made by the user, so filling or presetting the
    // list in code does not run the handler.
    connect(CMBTIPOSCPRA, &QComboBox::activated, this,
            [this] { guardar(44, QStringLiteral("CMBTIPOSCPRA_Click"), [this] { CMBTIPOSCPRA_Click(); }); });
    connect(TXTNUMERO, &QLineEdit::returnPressed, this,
            [this] { guardar(45, QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); }); });
}

// Creates the request header at step 705. The checks run first; the fields are then gathered into
// one NovaSolicitacao, written, and the screen restarts in INCLUIR with the new number so that
// items can follow.
void COMPRA_FRMSOLICITACOMPRA::BtSalvar_Click()
{
    if (!consistir() || LBLPSE != u"705")
        return;
    // A blank stock code is turned into "0" before codigo reads it, so the request is written with
    // code 0 and not with none. LBLDOE gets no such default: left blank, it goes out as no value.
    if (LBLCODESTQ->text().isEmpty())
        LBLCODESTQ->setText(QStringLiteral("0"));
    NovaSolicitacao nova;
    nova.idtScpra = LBLIDtSCPRA->text().toInt();
    nova.te = codigo(LBLCODESTQ->text());
    nova.doe = codigo(LBLDOE->text());
    nova.statusPedido = CMBSTATUSSCPRA->currentText();
    nova.justificativa = TXTJUSTIFICATIVA->toPlainText();
    // The writer's failures are registered under its own tag.
    std::optional<SolicitacaoGravada> gravada;
    // gravada is filled only when the writer returns. If it stays empty, the method stops here and
    // the screen keeps what was typed.
    guardar(33, QStringLiteral("GRAVAR_COMPRA_SCPRA"), [&] { gravada = gravarNovaSolicitacao(sessao(), nova); });
    if (!gravada)
        return;
    const SolicitacaoGravada &g = *gravada;
    // Reached only with a written request: its number and status go on screen before the restart,
    // as the later item writes take both from there.
    LBLnScpra->setText(QString::number(g.nrScpra));
    LBLSPS_NEW = QString::number(g.sps);
    cabecalhoNaTela_ = true;
    reiniciarEm(ui::modo::INCLUIR);
}

// Column 0 holds the request number, and a row without one is ignored. The step then picks the
// mode the screen starts again in: 705 leads to REPARO, 706 to POSICIONAR, and another step keeps
// the current mode.
void COMPRA_FRMSOLICITACOMPRA::GRIDPEDIDO_Click(int linha)
{
    const QString nr = GRIDPEDIDO->texto(linha, 0);
    if (nr.isEmpty())
        return;
    LBLnScpra->setText(nr);
    GRIDPEDIDO->definirLinhaAtual(linha);
    if (LBLPSE == u"705")
        LBLPROCESSO = QStringLiteral("REPARO");
    else if (LBLPSE == u"706")
        LBLPROCESSO = QStringLiteral("POSICIONAR");
    INICIAR_TELA();
}

// A result row opens its request only at step 706; at other steps the click does nothing.
void COMPRA_FRMSOLICITACOMPRA::GRIDDADOS_Click(int linha)
{
    if (LBLPSE != u"706")
        return;
    const QString nr = GRIDDADOS->texto(linha, 0);
    if (nr.isEmpty())
        return;
    LBLnScpra->setText(nr);
    reiniciarEm(ui::modo::SEL);
}

// Opens the chosen item for change in place, without restarting the screen. The mode set here
// matters later, as escritaDoItem copies LBLPROCESSO into the write. BTANULAR_Click brings the
// buttons hidden here back to the item list's state.
void COMPRA_FRMSOLICITACOMPRA::BtAlterar_Click_()
{
    LBLPROCESSO = ui::modo::ALTERAR.toString();
    FRAREPARO->setEnabled(true);
    for (QPushButton *b : {BtAlterar, BtExcluir, BTENCERRARPEDIDO, BTESTOQUE})
        b->hide();
    BTANULAR->show();
    BtConfirmar->show();
    FRAALTERAR->show();
    FRAALTERAR->setEnabled(true);
    TXTQTDENOVA->clear();
    TXTQTDENOVA->setFocus();
}

// The item chosen in the grid, at the step given and in the screen's mode.
EscritaItem COMPRA_FRMSOLICITACOMPRA::escritaDoItem(qint32 pse) const
{
    // Labels that hold no number come out as 0. Quantity, urgency and status are left for the
    // caller, since each action takes them from different fields.
    EscritaItem e;
    e.nrScpra = numeroNaTela();
    e.item = LBLITEM->text().toInt();
    e.codprod = LBLCODPROD->text().toInt();
    e.pse = pse;
    e.modo = LBLPROCESSO;
    return e;
}

// Writes the item; once accepted the item grid is read again.
bool COMPRA_FRMSOLICITACOMPRA::gravarItemDaTela(const EscritaItem &e)
{
    std::optional<db::Verificacao> v;
    // v stays empty when gravarItem fails, so it is tested before it is read. Both a failure and a
    // refusal return false, and the grid is then left as it was.
    guardar(36, QStringLiteral("GRAVAR_COMPRA_SCPRA_PEDIDO"), [&] { v = gravarItem(sessao(), e); });
    if (!v || !mostrarVeredito(*v))
        return false;
    CARREGAR_GRIDSCPRA_ARQPEDIDO();
    return true;
}

void COMPRA_FRMSOLICITACOMPRA::BtConfirmar_Click()
{
    if (!consistir())
        return;
    // The quantities are compared as text: "5" against "5" writes nothing and goes straight back
    // to the list, while "05" against "5" counts as a change.
    if (TXTQTDENOVA->text() != LBLQTDE->text()) {
        EscritaItem e = escritaDoItem(kPseSolicitar);
        e.quantidade = TXTQTDENOVA->text();
        e.urgencia = CMBSTATUS_ITEM->currentText();
        e.sps = codigo(LBLSPS_NEW);
        if (!gravarItemDaTela(e))
            return;
    }
    BTANULAR_Click();
}

void COMPRA_FRMSOLICITACOMPRA::BtExcluir_Click()
{
    // The last item cannot be deleted: a grid of 2 rows is refused and one of 3 goes on. This
    // count goes with the shift of one that ligar applies to clicked rows.
    if (GRIDPEDIDO->linhas() < 3) {
        ui::MSG(QString::fromUtf16(kItemUnico), QString(), this);
        return;
    }
    if (!ui::PERGUNTAR(QStringLiteral("CONFIRMA A EXCLUSÃO DO ITEM DO PEDIDO DE SOLICITAÇÃO DE COMPRA ? "),
                       QStringLiteral("ATENÇÃO"), this))
        return;
    // A refused deletion leaves the item selected, with its buttons still on screen.
    if (!mostrarVeredito(excluirItem(numeroNaTela(), LBLITEM->text().toInt(), LBLCODPROD->text().toInt())))
        return;
    CARREGAR_GRIDSCPRA_ARQPEDIDO();
    BTANULAR_Click();
}

// The common way back to the item list, called after a confirm, a deletion, an approval or a
// refusal as well as from its own button. Step 706 leaves the position page for the products page,
// step 705 puts the order buttons back, and other steps change nothing.
void COMPRA_FRMSOLICITACOMPRA::BTANULAR_Click()
{
    if (LBLPSE == u"706") {
        for (QPushButton *b : {BTAPROVAR, BtReprovar, BTANULAR})
            b->hide();
        BTSAIR->show();
        BTCANCELAR->show();
        // isVisibleTo tells whether the button is shown relative to this screen, so the answer
        // also holds while the screen itself is not visible.
        LBLAJUDA->setText(BtConcluir->isVisibleTo(this)
                              ? QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR DO PROCESSO ATUAL")
                              : QStringLiteral("INFORME A QTDE E O STATUS E A POSIÇÃO TOMADA PELO SUPERVISOR"));
        mostrarPagina(SCpra, true);
        FRASOLITACPRA->show();
        FRASOLITACPRA->setEnabled(true);
        mostrarPagina(Produtos, true);
        FRAPRODUTOS->show();
        FRAPRODUTOS->setEnabled(true);
        mostrarPagina(Posicao, false);
        TABGERAL->setCurrentIndex(Produtos);
    } else if (LBLPSE == u"705") {
        FRAPRODUTOS->show();
        FRAREPARO->hide();
        for (QPushButton *b : {BtAlterar, BtExcluir, BTANULAR, BtConfirmar})
            b->hide();
        BTENCERRARPEDIDO->show();
        BTESTOQUE->show();
        LBLAJUDA->setText(QStringLiteral(
            "SELECIONANDO ITEMS PARA O PEDIDO DE SOLICITAÇÃO DE COMPRA,TECLE ESTOQUE PARA INCLUIR NOVOS ITEMS , OU DE "
            "UM DUPLO CLICK NO ITEM NA GRID DE PRODUTO PARA ALTERAR O ITEM ,OU TECLE ENCERRAR PEDIDO PARA FINALIZAR O "
            "PROCESSO"));
    }
}

// Sends the finished order on through the work flow. The step handed back by the routing replaces
// LBLPSE before the restart, so the screen starts again at that step.
void COMPRA_FRMSOLICITACOMPRA::BTENCERRARPEDIDO_Click()
{
    LBLPROCESSO = QStringLiteral("ENCERRAR");
    if (!consistir())
        return;
    std::optional<Roteamento> roteado;
    guardar(38, QStringLiteral("GRAVAR_FLUXO_TRABALHO"), [&] {
        roteado = GRAVAR_FLUXO_TRABALHO(sessao(), numeroNaTela(), CFS, LBLOUTROFORM, tituloForm());
    });
    // No routing means the write failed, and a refused verdict stops the method just below; in
    // both cases LBLPSE keeps its step.
    if (!roteado)
        return;
    const Roteamento &r = *roteado;
    if (!mostrarVeredito(r.veredito))
        return;
    LBLPSE = QString::number(r.pse);
    reiniciar();
}

void COMPRA_FRMSOLICITACOMPRA::BtAbortar_Click()
{
    const auto resposta = ui::Mensagens::atual().mostrar(this, QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"),
                                                         QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Nenhum,
                                                         ui::Mensagens::Botoes::OkCancelar);
    // Closing the box or choosing Cancel leaves the request untouched, as only Ok goes on to the
    // deletion.
    if (resposta != ui::Mensagens::Resposta::Ok)
        return;
    abortarSolicitacao(numeroNaTela());
    reiniciar();
}

// Approves the item on the position page. Its item number is first copied to LBLITEM, because
// escritaDoItem reads that label and not LBLITEMSEL; without the copy the write would name
// whichever item LBLITEM held before.
void COMPRA_FRMSOLICITACOMPRA::BTAPROVAR_Click()
{
    LBLPROCESSO = QStringLiteral("APROVAR");
    if (!consistir())
        return;
    TXTQTDENOVA->setText(TXTQTDE->text());
    LBLITEM->setText(LBLITEMSEL->text());
    CMBSTATUS_ITEM->setCurrentText(CMBSTATUS->currentText());
    LBLSPS_NEW = QString::number(kSpsLiberada);
    EscritaItem e = escritaDoItem(kPseSupervisor);
    e.quantidade = TXTQTDE->text();
    e.urgencia = CMBSTATUS->currentText();
    e.sps = kSpsLiberada;
    if (!gravarItemDaTela(e))
        return;
    BTANULAR_Click();
}

// Refuses the item on the position page. As in the approval, LBLITEM must be set before
// escritaDoItem runs; quantity and urgency are not filled, so only the refused status is handed
// over.
void COMPRA_FRMSOLICITACOMPRA::BtReprovar_Click()
{
    LBLPROCESSO = QStringLiteral("REPROVAR");
    LBLITEM->setText(LBLITEMSEL->text());
    LBLSPS_NEW = QString::number(kSpsReprovado);
    EscritaItem e = escritaDoItem(kPseSupervisor);
    e.sps = kSpsReprovado;
    if (!gravarItemDaTela(e))
        return;
    BTANULAR_Click();
}

void COMPRA_FRMSOLICITACOMPRA::BtConcluir_Click()
{
    LBLPROCESSO = QStringLiteral("CONCLUIR");
    if (!consistir())
        return;
    std::optional<Conclusao> concluida;
    // A failure that names its own procedure is thrown again inside a second guardar, which
    // registers it under that procedure. concluida then stays empty and the method ends at the
    // test below.
    guardar(33, QStringLiteral("GRAVAR_COMPRA_SCPRA"), [&] {
        try {
            concluida = concluirSolicitacao(sessao(), numeroNaTela(), TXTJUSTIFICATIVA->toPlainText());
        } catch (const db::FalhaDoPasso &f) {
            // The status rule's read of the items: recorded under the rule's own tag.
            guardar(f.procedimento, f.nome, [&f] { throw f; });
        }
    });
    if (!concluida)
        return;
    const Conclusao &c = *concluida;
    // The new status is read from c.sps only after the verdict is accepted, as it is dereferenced
    // without a test of its own.
    if (!mostrarVeredito(c.veredito))
        return;
    LBLSPS_NEW = QString::number(*c.sps);
    reiniciar();
}

// Opens the stock screen over this one. The mode is parked in LBLNIVELATUAL and put back
// afterwards, so whatever the visit does to LBLPROCESSO does not last; the items are then read
// again because the visit may have added some.
void COMPRA_FRMSOLICITACOMPRA::BTESTOQUE_Click()
{
    LBLNIVELATUAL = LBLPROCESSO;
    auto *estoque = new ESTOQUE_SOLICITACAO(sessao(), numeroNaTela(), LBLPSE.toInt(), this);
    // The screen deletes itself on closing, so its pointer must not be used after abrirModal.
    estoque->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(estoque);
    LBLPROCESSO = LBLNIVELATUAL;
    CARREGAR_GRIDSCPRA_ARQPEDIDO();
}

void COMPRA_FRMSOLICITACOMPRA::BTCSTESTOQUE_Click()
{
    // Static, so the receiver outlives each finder that keeps its address.
    static ConsultaSomente consulta;
    auto *finder = new partes::SIS_FRMACESSO_CSTPRODUTO(sessao(), &consulta, this);
    finder->setAttribute(Qt::WA_DeleteOnClose);
    finder->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(finder);
}

void COMPRA_FRMSOLICITACOMPRA::BTSTATUSCOMPRA_Click()
{
    auto *status = new COMPRA_FRMSTATUSCOMPRA(sessao(), this);
    status->setAttribute(Qt::WA_DeleteOnClose);
    status->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(status);
}

void COMPRA_FRMSOLICITACOMPRA::BTIMPRIMIR_Click()
{
    BTIMPRIMIR->hide();
    BTSAIR->show();
    BTCANCELAR->show();
    // Starts out empty and stays so if IMPRESSAO fails; the missing nrCtrle is then what keeps the
    // sheet from being printed below.
    FolhaSolicitacao folha;
    guardar(12, QStringLiteral("IMPRESSAO"), [this, &folha] {
        try {
            folha = IMPRESSAO(sessao(), numeroNaTela());
        } catch (const db::FalhaDoPasso &f) {
            // Recorded under the staging writer's own tag and name.
            guardar(f.procedimento, f.nome, [&f] { throw f; });
        }
    });
    // The sheet prints once the staging is committed.
    if (!folha.nrCtrle.isEmpty())
        imprimirFolha(sessao(), folha);
}

} // namespace arv::compras
