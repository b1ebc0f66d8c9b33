// The payment page's handlers: its wiring (the accounts, the amounts, the engine's
// buttons and a batch's lists included), the payment type, form, instalments and
// terms, and the financial operation with the frame it needs.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"
#include "finance/ledger/cheque_captura.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace lancto_tela;

// Wires the payment page and runs the cascade behind it. Choosing a type resets the dependent
// fields, loads the form and operation lists and sets either a due date or instalments; the
// operation then decides which frame is shown. The codes of the current choices sit in LBLtOpfi,
// LBLfOpfi, LBLOPFI, LBLpOPFI and LBLTPAR, which later handlers read, so each must be written
// before the handler that tests it is called. Selecting a combo entry from code does not emit
// activated, which is why the handlers call one another explicitly after such a selection.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventosPagamento()
{
    // Binds a signal to a parameterless member handler and runs it inside guardar with the given
    // tag and name. Use it only for handlers that do not call guardar themselves. Signal arguments
    // such as the index or the checked state are dropped, so a handler reads the widget instead.
    auto ligar = [this](auto *emissor, auto sinal, const QString &tag, const QString &nome,
                        void (FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::*h)()) {
        connect(emissor, sinal, this, [this, tag, nome, h] { guardar(tag, nome, [this, h] { (this->*h)(); }); });
    };
    // The handlers that code also runs guard themselves.
    connect(CMBTIPO_OPFI, &QComboBox::activated, this, [this] { CMBTIPO_OPFI_Click(); });
    connect(CMBFORMA_OPFI, &QComboBox::activated, this, [this] { CMBFORMA_OPFI_Click(); });
    connect(CMBOPERACAO_FINANCEIRA, &QComboBox::activated, this, [this] { CMBOPERACAO_FINANCEIRA_Click(); });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] { CMBPARCELA_Click(); });
    connect(LBLMTIPO_OPFI, &QLabel::linkActivated, this, [this] { LBLMTIPO_OPFI_Click(); });
    connect(OPTPAGARAGORA, &QRadioButton::clicked, this, [this] { OPTPAGARAGORA_Click(); });
    connect(OPTBAIXAR_NAO, &QRadioButton::clicked, this, [this] { OPTBAIXAR_NAO_Click(); });
    // The term, the payment model, the bank document and the due-date and earlier-day
    // options have no tag of their own: trapped untagged.
    ligar(CMBPRAZO_OPFI, &QComboBox::activated, QString(), QStringLiteral("CMBPRAZO_OPFI_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBPRAZO_OPFI_Click);
    ligar(CMBMODELO_PAGTO, &QComboBox::activated, QString(),
          QStringLiteral("CMBMODELO_PAGTO_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_PAGTO_Click);
    // Unlike activated, textChanged also fires when code sets a different text, so the copy of
    // TXTDOCUMENTO made for step 4220 runs this handler too.
    ligar(TXTNRDOCBANCARIO, &QLineEdit::textChanged, QString(),
          QStringLiteral("TXTNRDOCBANCARIO_Change"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNRDOCBANCARIO_Change);
    ligar(OPTVENCTO, &QRadioButton::clicked, QString(), QStringLiteral("OPTVENCTO_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTVENCTO_Click);
    ligar(OPTBaixaDia, &QRadioButton::clicked, QStringLiteral("F-0062-00029"), QStringLiteral("OPTBaixaDia_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaDia_Click);
    ligar(OPTBaixaAnt, &QRadioButton::clicked, QString(), QStringLiteral("OPTBaixaAnt_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OPTBaixaAnt_Click);
    // Also fires for the due dates that CMBTIPO_OPFI_Click and CMBFORMA_OPFI_Click write, not only
    // for typed ones.
    ligar(MSKDT_VCTO, &QLineEdit::textChanged, QStringLiteral("F-0052-05093"), QStringLiteral("CARREGAR_CONTACORRENTE"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_VCTO_Change);

    // Accounts.
    ligar(CMBTIPO_CONTA, &QComboBox::activated, QStringLiteral("F-518-05090"), QStringLiteral("CMBTIPO_CONTA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_CONTA_Click);
    CMBTIPO_CONTA->addItem(QStringLiteral("CONTA CORRENTE"));
    // Qt selects the first entry added to an empty combo, so the selection is undone here. This
    // single entry is the index 0 that the operation handler later selects.
    CMBTIPO_CONTA->setCurrentIndex(-1);
    // The three account filters share one loader and differ only in the tag and name reported. The
    // signal is clicked, so pressing the option already chosen loads the list again.
    ligar(OPTCCATIVA, &QRadioButton::clicked, QStringLiteral("F-0052-05094"), QStringLiteral("OPTCCATIVA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE);
    ligar(OPTCCENCERRADA, &QRadioButton::clicked, QStringLiteral("F-0052-05095"),
          QStringLiteral("OPTCCENCERRADA_Click "), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE);
    ligar(OPTCCTODAS, &QRadioButton::clicked, QStringLiteral("F-0052-05096"), QStringLiteral("OPTCCTODAS_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_CONTACORRENTE);
    ligar(CMBNOME_CONTA, &QComboBox::activated, QStringLiteral("F-518-05091"), QStringLiteral("CMBNOME_CONTA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBNOME_CONTA_Click);
    // A QLabel has no clicked signal, so these three go through this window's event filter instead
    // of ligar.
    const std::pair<QLabel *, std::pair<const char *, const char *>> detalhes[] = {
        {LBLAGENCIA, {"F-0052-05097", "LBLAGENCIA_Click"}},
        {LBLFANTASIABCO, {"F-0052-05098", "LBLFANTASIABCO_Click"}},
        {LBLNOMECTA_CORRENTE, {"F-0052-05099", "LBLNOMECTA_CORRENTE_Click"}}};
    for (const auto &[rotulo, tag] : detalhes) {
        const QString t = QString::fromLatin1(tag.first);
        const QString n = QString::fromLatin1(tag.second);
        instalarRegraTecla(rotulo, [](QKeyEvent *) { return false; });
        rotulo->installEventFilter(this);
        // The trap's tag and name travel with the label, tag first and name second; a reader of
        // the property depends on that order.
        rotulo->setProperty("clique", QStringList{t, n});
    }

    // Amount boxes: digits and one comma.
    ui::instalarFiltroValor(TXTVALOR);
    ui::instalarFiltroValor(TXTvDADO);
    ui::instalarFiltroValor(TXTvTrocoDado);
    filtrosSaida_.push_back(instalarAoSair(TXTVALOR, [this] {
        guardar(QStringLiteral("X-0706-00029"), QStringLiteral("TXTVALOR_KeyPress "), [this] { TXTVALOR_LostFocus(); });
    }));
    instalarRegraTecla(TXTNRDOCBANCARIO, [](QKeyEvent *k) { return codigoTecla(k) == 13; });

    // The engine's buttons.
    ligar(BtConcluir, &QPushButton::clicked, QStringLiteral("X-0706-00003"), QStringLiteral("BtConcluir_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BtConcluir_Click);
    ligar(BTENCERRAR, &QPushButton::clicked, QStringLiteral("X-0706-00003"), QStringLiteral("BtConcluir_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTENCERRAR_Click);
    ligar(BtConfirmar, &QPushButton::clicked, QStringLiteral("X-0706-00049"), QStringLiteral("BTCONFIRMAR_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BtConfirmar_Click);

    // The lists of a handed-over batch (the loaders guard themselves).
    connect(OPTBOLETOS_LOTE, &QRadioButton::clicked, this, [this] { CMBLISTA_LOTE_Click(); });
    connect(OPTDUPLICATAS_LOTE, &QRadioButton::clicked, this, [this] { CMBLISTA_LOTE_Click(); });
    // The chosen entry matters only to the duplicatas list, so nothing is reloaded while the slips
    // option is checked or the combo is empty. CMBORDENAR_LOTE below keeps the same rule and calls
    // the same loader.
    connect(CMBGRID, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0247-00502"), QStringLiteral("CMBGRID_Click"), [this] {
            if (!CMBGRID->currentText().isEmpty() && OPTDUPLICATAS_LOTE->isChecked())
                CARREGAR_GRIDDUPLICATA_TEMP();
        });
    });
    connect(CMBORDENAR_LOTE, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0247-00500"), QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR_LOTE->currentText().isEmpty() && OPTDUPLICATAS_LOTE->isChecked())
                CARREGAR_GRIDDUPLICATA_TEMP();
        });
    });
}

// ---- payment terms ------------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_OPFI_Click()
{
    // Works in two stages: first it clears whatever depended on the former type, then it applies
    // the rule found for the new type, the side and PRC. An empty type returns before anything is
    // touched.
    guardar(QStringLiteral("X-0706-00079"), QStringLiteral("CMBTIPO_OPFI_Click"), [this] {
        const QString tipoTexto = CMBTIPO_OPFI->currentText();
        if (tipoTexto.isEmpty())
            return;
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->clear();
        // Cleared with the list, or the code of an operation belonging to the former type would
        // outlive it.
        LBLOPFI.clear();
        // The term emptied takes its code along: a posting saved next stores no term
        // the screen no longer shows.
        CMBPRAZO_OPFI->setCurrentIndex(-1);
        LBLpOPFI.clear();
        // One instalment is the default; only a type whose rule is parcelado replaces it further
        // down.
        LBLTPAR = QStringLiteral("1");
        FRAOPFI_PARCELA->hide();
        FRAOPFI_VENCTO->show();
        // The casts give the braced list a single element type, which the loop needs.
        for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCC),
                           static_cast<QWidget *>(FRAOPFI_CtaCartao), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP)})
            q->hide();
        // Must be set before the form and operation handlers run below: the first tests it for 1
        // and the second for 3.
        LBLtOpfi = chaveEscolhida(CMBTIPO_OPFI);
        // A key that is not numeric becomes 0 and so takes the branch for types other than 1.
        const qint32 tipo = static_cast<qint32>(db::chaveNumerica(LBLtOpfi).value_or(0));
        // The rule carries the operation columns, the days to the due date and the switches for
        // which lists, fields and handlers apply.
        const RegraTipoPagamento regra = regraTipoPagamento(tipo, lado(), PRC.value_or(0));
        const QDate sessao = this->sessao().data;

        // Type 1 is the one type whose form the user picks, so the form's code is emptied and the
        // combo opened. The due date then waits for CMBFORMA_OPFI_Click.
        if (tipo == 1) {
            CMBFORMA_OPFI->setCurrentIndex(-1);
            LBLfOpfi.clear();
            CMBFORMA_OPFI->setEnabled(true);
            preencher(CMBFORMA_OPFI, formasDoTipo(tipo));
            if (!regra.colunasOperacao.isEmpty())
                preencher(CMBOPERACAO_FINANCEIRA, operacoesComFlags(regra.colunasOperacao));
            CMBOPERACAO_FINANCEIRA->setEnabled(true);
            // The due date stays as open as the last type left it; a form without
            // days opens it (CMBFORMA_OPFI_Click). The form list heads the tab order;
            // the focus stays where the user is.
            ui::primeiroNaTabulacao(CMBFORMA_OPFI);
        } else {
            // The type is its own form.
            preencher(CMBFORMA_OPFI, formasDoTipo(tipo));
            escolherTexto(CMBFORMA_OPFI, tipoTexto);
            CMBFORMA_OPFI->setEnabled(false);
            // The P_DF names take precedence: when listaTiposPDF is set, colunasOperacao is not
            // consulted.
            if (regra.listaTiposPDF)
                preencher(CMBOPERACAO_FINANCEIRA, operacoesDeNomes(tiposPagamentoDoMarcador(QStringLiteral("P_DF"))));
            else if (!regra.colunasOperacao.isEmpty())
                preencher(CMBOPERACAO_FINANCEIRA, operacoesComFlags(regra.colunasOperacao));
            // Tested separately from the lists above, so it can follow either of them. Selecting
            // the entry here runs no handler; the operation handler is called from this method
            // only when executaOperacao is set as well.
            if (regra.operacaoIgualTipo) {
                preencher(CMBOPERACAO_FINANCEIRA, operacoesDeNomes({{tipoTexto, QString()}}));
                CMBOPERACAO_FINANCEIRA->setCurrentIndex(0);
            }
            // Overrides the enabling done at the start of the method, so the rule has the last
            // word for these types.
            CMBOPERACAO_FINANCEIRA->setEnabled(regra.operacaoHabilitada);
            // Instalments and a single due date exclude each other: this branch swaps the two
            // frames and leaves MSKDT_VCTO unwritten.
            if (regra.parcelado) {
                FRAOPFI_VENCTO->hide();
                FRAOPFI_PARCELA->show();
                LBLTPAR.clear();
                CMBPRAZO_OPFI->setCurrentIndex(-1);
                CMBPARCELA->clear();
                CMBPARCELA->addItems({QStringLiteral("2 PARCELA"), QStringLiteral("3 PARCELA"),
                                      QStringLiteral("4 PARCELA"), QStringLiteral("5 PARCELA"),
                                      QStringLiteral("6 PARCELA")});
                CMBPARCELA->setCurrentIndex(0);
                // Called by hand because the selection above emits nothing. With index 0 the text
                // is \"2 PARCELA\", so LBLTPAR becomes 2 and the terms are loaded for two
                // instalments.
                CMBPARCELA_Click();
            } else {
                MSKDT_VCTO->setText(maisDias(sessao, regra.diasVencimento));
                // Disabling the frame disables the date box inside it, so the computed date can be
                // edited only where the rule allows it.
                FRAOPFI_VENCTO->setEnabled(regra.vencimentoHabilitado);
            }
            if (regra.executaOperacao)
                CMBOPERACAO_FINANCEIRA_Click();
            // For these types the handler stops once it has stored the form's code, so the due
            // date just set from diasVencimento is not recomputed.
            CMBFORMA_OPFI_Click();
        }
        if (CMBMODELO_PAGTO->currentText() != u"PAGAMENTO SIMPLES")
            BtConfirmar->show();
    });
}

// Stores the code of the chosen form and, for type 1 alone, derives the due date from the form's
// days. It runs on the user's choice and at the end of CMBTIPO_OPFI_Click for the other types.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBFORMA_OPFI_Click()
{
    // No tag of its own: trapped untagged.
    guardar(QString(), QStringLiteral("CMBFORMA_OPFI_Click"), [this] {
        const QString forma = CMBFORMA_OPFI->currentText();
        if (forma.isEmpty())
            return;
        LBLfOpfi = chaveEscolhida(CMBFORMA_OPFI);
        // The other types already received their due date, or their instalments, from the type's
        // rule.
        if (LBLtOpfi != u"1")
            return;
        // Form 1366 counts as 0 days whatever its text says; a text that yields no number of days
        // also gives 0.
        const int dias = LBLfOpfi == u"1366" ? 0 : diasDaForma(forma).value_or(0);
        escolherTexto(CMBPRAZO_OPFI, forma);
        // The days count from the session date unless MSKDT_DESPREC passes the check below. If its
        // text then cannot be read as a date, the session date still stands.
        QDate base = sessao().data;
        if (ui::CONSISTIR_DATA_PASSADA(MSKDT_DESPREC->text(), sessao().data))
            base = texto::lerDataBrasil(MSKDT_DESPREC->text()).value_or(base);
        MSKDT_VCTO->setText(maisDias(base, dias));
        // With no days to count, the date written is only a starting point and the user may change
        // it.
        if (dias == 0)
            FRAOPFI_VENCTO->setEnabled(true);
    });
}

// Keeps the code of the term the user picked. An empty combo leaves the former code in place, so
// code that empties the term must clear LBLpOPFI itself, as the type handlers do. It has no guard
// of its own and relies on the one ligar adds.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBPRAZO_OPFI_Click()
{
    if (!CMBPRAZO_OPFI->currentText().isEmpty())
        LBLpOPFI = chaveEscolhida(CMBPRAZO_OPFI);
}

// Turns the chosen plan into a count in LBLTPAR and loads the terms for that count. Besides the
// user's choice, it is run by the type handler for instalment types and by the operation handler
// for type 3.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBPARCELA_Click()
{
    guardar(QStringLiteral("F-0050-00043"), QStringLiteral("CMBPARCELA_Click"), [this] {
        const QString t = CMBPARCELA->currentText();
        if (t.isEmpty())
            return;
        // The texts must match those CMBTIPO_OPFI_Click adds, in ascending order without gaps,
        // because the count comes from the position: \"2 PARCELA\" at 0 gives 2 and \"6 PARCELA\"
        // at 4 gives 6. An unlisted text leaves LBLTPAR as it was.
        static const QStringList planos = {QStringLiteral("2 PARCELA"), QStringLiteral("3 PARCELA"),
                                           QStringLiteral("4 PARCELA"), QStringLiteral("5 PARCELA"),
                                           QStringLiteral("6 PARCELA")};
        if (const qsizetype i = planos.indexOf(t); i >= 0)
            LBLTPAR = QString::number(i + 2);
        preencher(CMBPRAZO_OPFI, prazosDaContagem(static_cast<qint32>(db::chaveNumerica(LBLTPAR).value_or(0))));
        // The former code belonged to the previous list of terms, so a term has to be picked again
        // after every run.
        LBLpOPFI.clear();
    });
}

// Records the operation and rebuilds the right side of the page for it: the frames are hidden
// first, then quadroDaOperacao selects what to open. An empty operation changes nothing.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBOPERACAO_FINANCEIRA_Click()
{
    guardar(QStringLiteral("X-0706-00082"), QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), [this] {
        const QString operacao = CMBOPERACAO_FINANCEIRA->currentText();
        if (operacao.isEmpty())
            return;
        OPERACAO_ESCOLHIDA = operacao;
        for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCC),
                           static_cast<QWidget *>(FRAOPFI_CtaCartao), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP),
                           static_cast<QWidget *>(FRAOPFI_GRID)})
            q->hide();
        LBLOPFI = chaveEscolhida(CMBOPERACAO_FINANCEIRA);
        // Type 3 needs only instalments and a term, so it returns before the frames and the batch
        // account. Since CMBPARCELA_Click clears LBLpOPFI, the term has to be chosen after the
        // operation.
        if (LBLtOpfi == u"3") {
            CMBPRAZO_OPFI->show();
            CMBPARCELA_Click();
            BtConcluir->show();
            return;
        }
        const qint32 opfi = static_cast<qint32>(db::chaveNumerica(LBLOPFI).value_or(0));
        // Read only by the slip case, where a simple payment shows BtConcluir at once. An empty
        // PSE compares unequal to 4219 and therefore shows it too.
        const bool simples = CMBMODELO_PAGTO->currentText() == u"PAGAMENTO SIMPLES";
        switch (quadroDaOperacao(opfi)) {
        case QuadroOperacao::Boleto:
            FRAOPFI_BOLETO->show();
            OPTBAIXAR_NAO_Click();
            // Step 4219 takes the slip's instalments from a received XML, kept by another module.
            if (PSE != 4219 && simples)
                BtConcluir->show();
            break;
        case QuadroOperacao::CartaoCredito:
            FRAOPFI_CtaCartao->show();
            // Loaded on first use and kept, so returning to a card operation does not query again.
            // A query that brought nothing is repeated next time.
            if (CMBADMINISTRADORA->count() == 0)
                preencher(CMBADMINISTRADORA, administradorasCartao());
            break;
        case QuadroOperacao::ContaCorrente:
            // At step 4220 the account is already settled: it is displayed in a disabled frame,
            // the bank document is copied from TXTDOCUMENTO and the amount is locked. Any other
            // step opens the frame and the amount for input.
            if (PSE == 4220) {
                FRAOPFI_VENCTO->setEnabled(true);
                exibirContaEscolhida();
                FRAOPFI_CtaCC->show();
                FRAOPFI_CtaCC->setEnabled(false);
                TXTNRDOCBANCARIO->setText(TXTDOCUMENTO->text());
                escolherTexto(CMBNOME_CONTA, LBLNOMECTA_CORRENTE->text());
                TXTVALOR->setEnabled(false);
            } else {
                FRAOPFI_CtaCC->show();
                FRAOPFI_CtaCC->setEnabled(true);
                TXTVALOR->setEnabled(true);
                escolherOutraConta();
                CMBTIPO_CONTA->setCurrentIndex(0);
                // Setting the index does not run the handler, so it is called here. The combo is
                // then locked because it has a single entry.
                CMBTIPO_CONTA_Click();
                CMBTIPO_CONTA->setEnabled(false);
            }
            OPTPAGARAGORA_Click();
            break;
        case QuadroOperacao::Cheque:
            // The two tests stand apart: a payment needs the account the cheque is drawn on, while
            // a COBRANCA opens the capture screen. Any other text in LBLOPERACAO opens nothing.
            if (LBLOPERACAO->text() == u"PAGAMENTO") {
                FRAOPFI_CtaCC->show();
                escolherOutraConta();
                CMBTIPO_CONTA->setCurrentIndex(0);
                CMBTIPO_CONTA_Click();
                CMBTIPO_CONTA->setEnabled(false);
            }
            if (LBLOPERACAO->text() == u"COBRANCA") {
                // A cheque received is captured on the cheque screen, titled after this
                // window and its step; it keeps the cheque itself, nothing comes back.
                tesouraria::PedidoCheque pedido;
                pedido.modo = tesouraria::ModoCheque::Receber;
                // With step 4220 the origin ends in \" PSE-4220\"; with no step it ends in \"
                // PSE-\".
                pedido.origem = LBLFORMULARIO + QStringLiteral(" PSE-") + (PSE ? QString::number(*PSE) : QString());
                aberturas::capturarCheque(sessao(), pedido, this);
            }
            break;
        case QuadroOperacao::Documento:
            // An operation without a document description leaves the frame hidden.
            if (const auto d = documentoDaOperacao(opfi)) {
                FRAOPFI_DOCUMENTOOP->show();
                LBLMDOCUMENTOOP->setText(d->legenda);
                LBLMSGDOCUMENTOOP->setText(d->instrucao);
            }
            break;
        case QuadroOperacao::Nenhum: break;
        }
        // A batch of slips is paid from an account, whatever operation pays it: the
        // account is chosen beside it.
        if (PRC == prc::BOLETO_DUPLICATA && FRAOPFI_CtaCC->isHidden()) {
            // isHidden looks at the frame's own flag, not at whether the page is on screen, so an
            // account frame opened by the switch above is recognised and its contents are not
            // reset.
            FRAOPFI_CtaCC->show();
            FRAOPFI_CtaCC->setEnabled(true);
            escolherOutraConta();
            CMBTIPO_CONTA->setCurrentIndex(0);
            CMBTIPO_CONTA_Click();
            CMBTIPO_CONTA->setEnabled(false);
        }
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLMTIPO_OPFI_Click()
{
    // Returns the choices to their starting point and unlocks the type, the way back from a type
    // that disabled the form or the operation. Only selections and codes are dropped: the lists
    // keep their entries until another type is picked, and no combo handler runs.
    guardar(QStringLiteral("X-0706-00079"), QStringLiteral("LBLMTIPO_OPFI_Click"), [this] {
        CMBTIPO_OPFI->setCurrentIndex(-1);
        CMBTIPO_OPFI->setEnabled(true);
        CMBFORMA_OPFI->setCurrentIndex(-1);
        CMBFORMA_OPFI->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1);
        LBLtOpfi.clear();
        LBLfOpfi.clear();
        LBLOPFI.clear();
        CMBPRAZO_OPFI->setCurrentIndex(-1);
        LBLpOPFI.clear();
        LBLTPAR = QStringLiteral("1");
        FRAOPFI_PARCELA->hide();
        FRAOPFI_VENCTO->show();
        for (QWidget *q : {static_cast<QWidget *>(FRAOPFI_BOLETO), static_cast<QWidget *>(FRAOPFI_CtaCC),
                           static_cast<QWidget *>(FRAOPFI_CtaCartao), static_cast<QWidget *>(FRAOPFI_DOCUMENTOOP)})
            q->hide();
        CMBTIPO_OPFI->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace arv::lancamentos
