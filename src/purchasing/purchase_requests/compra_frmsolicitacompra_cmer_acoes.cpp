/*
 * Wires the widgets of the purchase order maintenance screen to their handlers and holds the code
 * of those handlers. A click or choice goes through guardar or guardarEm, which receive a tag, a
 * procedure name and the action to run. Handlers then move the screen by mode: some write the mode
 * into LBLPROCESSO and call consistir, others pass it to reiniciarEm. LBLNROCF carries the order
 * number from the grid click to the reprint and the reversal, and LBLCES carries the reason code
 * from the pick list to the reversal.
 */
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/erro_banco.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/ocf/ocf_impressao.h"
#include "purchasing/purchase_requests/manutencao_compra_calculos.h"
#include "purchasing/purchase_requests/manutencao_compra_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <exception>

namespace arv::compras {

using namespace cmer;

// Needs the widgets to exist already, and must run once for each screen: a second call would
// connect the lambdas again and run each action twice per click.
void COMPRA_FRMSOLICITACOMPRA_CMER::ligar()
{
    // Takes the handler as a member pointer so that one lambda serves the buttons that go through
    // guardarEm. The name is kept as a bare pointer until the click, so pass a string literal, not
    // a temporary buffer.
    auto ligarBotao = [this](QPushButton *b, const ui::Etiqueta &etiqueta, const char *nome,
                             void (COMPRA_FRMSOLICITACOMPRA_CMER::*acao)()) {
        // Tag, name and action are captured by value because these parameters are gone by the time
        // the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, etiqueta, nome, acao] {
            guardarEm(etiqueta, QString::fromLatin1(nome), [this, acao] { (this->*acao)(); });
        });
    };
    ligarBotao(BTCANCELAR, 101, "BTCancelar_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BtCancelar_Click);
    ligarBotao(BtSalvar, 103, "BtSalvar_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BtSalvar_Click);
    ligarBotao(BtAlterar, 104, "BtAlterar_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BtAlterar_Click_);
    // The stock button's action is this screen's own: no tag of its own.
    ligarBotao(BTPECA, ui::Etiqueta::anonima(), "BTPECA_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BTPECA_Click);
    ligarBotao(BtConcluir, 12, "BtConcluir_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BtConcluir_Click);
    ligarBotao(BTINCLUIR, 16, "BtIncluir_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BTINCLUIR_Click);
    ligarBotao(BTENCERRARPEDIDO, 28, "BTENCERRARPEDIDO_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BTENCERRARPEDIDO_Click);
    ligarBotao(BtVoltar, 20, "BTVOLTAR_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BtVoltar_Click);
    ligarBotao(BTESTORNAR, 2, "BTESTORNAR_Click", &COMPRA_FRMSOLICITACOMPRA_CMER::BTESTORNAR_Click);
    // These keep the tags the error registry has always counted them under.
    connect(BTREIMPRIMIR, &QPushButton::clicked, this, [this] {
        // This click is guarded under tag 7, while the printing it starts gets tag 15 in
        // BTREIMPRIMIR_Click.
        guardar(etiqueta(7), QStringLiteral("BTREIMPRIMIR_Click"), [this] { BTREIMPRIMIR_Click(); });
    });
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(102, QStringLiteral("BtSair_Click"), [this] { close(); }); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        guardar(100, QStringLiteral("BTAJUDA_Click "), [this] { ui::abrirAjudaSemTitulo(sessao(), this); });
    });
    // The activated signal comes from a user's choice, so filling the list or setting its index in
    // code does not run the handler.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(6, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(22, QStringLiteral("GRIDDADOS_Click"), [this, linha] { GRIDDADOS_Click(linha + 1); });
    });
    connect(TXTNUMERO, &QLineEdit::returnPressed, this,
            [this] { guardar(24, QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); }); });
    // Changing the box with setChecked does not emit clicked, so code that does so has to set the
    // visibility of BTESTORNAR itself.
    connect(CHKESTORNO, &QCheckBox::clicked, this,
            [this] { guardar(3, QStringLiteral("CHKESTORNO_Click"), [this] { CHKESTORNO_Click(); }); });
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this, [this] {
        guardar(4, QStringLiteral("CMBJUSTIFICATIVA_Click"), [this] { CMBJUSTIFICATIVA_Click(); });
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty())
        return;
    // The mode is set before the check runs and stays at SEL when the check refuses the number.
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!consistir())
        return;
    INICIAR_TELA();
}

// Each choice empties the number box, so a number typed for one option is not carried over to the
// next.
void COMPRA_FRMSOLICITACOMPRA_CMER::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLMOSTRAR->setText(CMBOPCAO->currentText());
    TXTNUMERO->setEnabled(true);
    TXTNUMERO->clear();
    TXTNUMERO->setFocus();
}

void COMPRA_FRMSOLICITACOMPRA_CMER::GRIDDADOS_Click(int linha)
{
    const QString passo = CMBSEL->currentText();
    // The step is recognised by its full text, spaces and accents included; a change in the
    // wording of the list would make the grid ignore clicks.
    if (passo != u"CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA" && passo != u"CD02- AUTORIZADA-FORMAR PREÇO")
        return;
    // The order of the clicked workflow note.
    if (GRIDDADOS->texto(linha, 1) != u"OCF" || GRIDDADOS->texto(linha, 2).isEmpty())
        return;
    LBLNROCF->setText(GRIDDADOS->texto(linha, 2));
    reiniciarEm(ui::modo::SEL);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtSalvar_Click()
{
    if (!consistir())
        return;
    // No writer of an order's data belongs to this screen: the check is all a save does.
    ui::MSG(textoAlteracaoConferida(), QString(), this);
    reiniciarEm(ui::modo::INCLUIR);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtAlterar_Click_()
{
    reiniciarEm(ui::modo::ALTERAR);
}

// Printing runs in a second guardar nested in the click's own, which gives it a separate tag and
// name.
void COMPRA_FRMSOLICITACOMPRA_CMER::BTREIMPRIMIR_Click()
{
    guardar(etiqueta(15), QStringLiteral("IMPRESSAO"), [this] { IMPRESSAO(); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::IMPRESSAO()
{
    // The order on screen, printed again with the reprint mark.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // When no sheet is found for the number, nothing is printed and no message appears. A label
    // that is not a number is looked up as 0.
    if (const std::optional<FolhaOcf> f = lerFolhaOcf(c, LBLNROCF->text().toLongLong()))
        imprimirOcf(sessao(), *f, true);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTPECA_Click()
{
    // A look at the catalogue; nothing is handed back.
    auto *finder = new partes::SIS_FRMACESSO_CSTPRODUTO(sessao(), nullptr, this);
    // The finder deletes itself when closed, so no pointer to it is kept.
    finder->setAttribute(Qt::WA_DeleteOnClose);
    finder->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(finder);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CHKESTORNO_Click()
{
    BTESTORNAR->setVisible(CHKESTORNO->isChecked());
}

// The code stored here is the one BTESTORNAR_Click later puts into the reversal.
void COMPRA_FRMSOLICITACOMPRA_CMER::CMBJUSTIFICATIVA_Click()
{
    if (CMBJUSTIFICATIVA->currentText().isEmpty())
        return;
    // Read back by its text, as every pick list: a reason gone since the list was
    // filled gives 0.
    LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                              QStringLiteral("STATUS"), QStringLiteral("CES")));
}

// Reverses the order on screen after the check and a confirmation. The screen ends by restarting
// in INICIAR, except when the check fails or a database error is raised.
void COMPRA_FRMSOLICITACOMPRA_CMER::BTESTORNAR_Click()
{
    LBLPROCESSO = QStringLiteral("CONCLUIR");
    if (!consistir())
        return;
    // The question is asked at step 1353 alone. At another step, or after a No, nothing is
    // reversed but the restart below still happens.
    if (LBLPSE == u"1353"
        && ui::PERGUNTAR(QStringLiteral("CONFIRMA O ESTORNO DA ORDEM DE COMPRA ? NR >>>>> ") + LBLNROCF->text()
                             + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE COMPRA "),
                         QStringLiteral("ATENÇÃO"), this)) {
        EstornoOcf e;
        e.nrOcf = LBLNROCF->text().toLongLong();
        const qint32 ces = LBLCES.toInt();
        // With no reason picked, ces keeps its default. A reason that was not found left "0" in
        // the label, which is not empty, so 0 is passed on.
        if (!LBLCES.isEmpty())
            e.ces = ces;
        e.justificativa = TXTJUSTIFICATIVA->toPlainText();
        // Handed to ESTORNAR_OCF by address so that, after an exception, it can still tell which
        // writer was running.
        EtapaEstorno etapa;
        ResultadoEstornoOcf r;
        try {
            r = ESTORNAR_OCF(e, sessao(), &etapa);
        } catch (const db::ErroBanco &) {
            // Without a writer's name the error goes on to the guardar around the click.
            if (!etapa.nome)
                throw;
            // A writer's failure is registered under the writer's own tag.
            const std::exception_ptr falha = std::current_exception();
            // The same exception is thrown again inside this guardar, so it is handled with the
            // writer's tag and name instead of the click's. The return that follows skips the
            // restart.
            guardar(etapa.procedimento, QString::fromLatin1(etapa.nome), [falha] { std::rethrow_exception(falha); });
            return;
        }
        // A refusal is not an exception: its message is shown and the screen restarts as after a
        // success.
        if (!r.feito)
            ui::mostrarAviso(r.aviso, this);
    }
    reiniciarEm(ui::modo::INICIAR);
}

// ---- Buttons no mode shows --------------------------------------------------

void COMPRA_FRMSOLICITACOMPRA_CMER::BtConcluir_Click()
{
    reiniciarEm(u"CONCLUIR");
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTINCLUIR_Click()
{
    reiniciarEm(ui::modo::INCLUIR);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTENCERRARPEDIDO_Click()
{
    LBLPROCESSO = QStringLiteral("ENCERRAR");
    (void)consistir();
}

// At this one step, Voltar hides itself and two other buttons and brings BtConcluir back; at other
// steps the click changes nothing.
void COMPRA_FRMSOLICITACOMPRA_CMER::BtVoltar_Click()
{
    if (CMBSEL->currentText() == u"CD01-EMITIR PEDIDO AO FORNECEDOR") {
        BtVoltar->hide();
        BtAlterar->hide();
        BtExcluir->hide();
        BtConcluir->show();
    }
}

} // namespace arv::compras
