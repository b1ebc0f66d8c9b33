// The order screen's set-up: identity by variant, the steps' modes, the field
// reset, the lists, the contract display, what each mode shows, the checks and
// the status rule.
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/occ_acoes_extras.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/moeda_conta_dados.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/occ/occ_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::compras {

using namespace occ;

namespace {

// Both names are compared exactly with contexto_ in IDENTIFICAR_FORMULARIO. A context equal to
// neither raises no error: it opens the maintenance variant, so a changed spelling here must be
// matched by the code that opens the screen.
const QString kContextoOcc = QStringLiteral("OCC");
const QString kContextoValidade = QStringLiteral("CTRLE VALIDADE");
// These numbers end up in PRC and are what the other methods test to tell the variants apart:
// modoDoPasso looks for kPrcManutencao and MOSTRAR_BOTOES for kPrcOcc.
constexpr qint32 kPrcOcc = 34601;
constexpr qint32 kPrcValidade = 34603;
constexpr qint32 kPrcManutencao = 34699;

// The values are the positions of the pages in TABGERAL, from AbaOcc = 0 to AbaInfo = 8, and go
// unconverted to setTabVisible, setTabText and setCurrentIndex. A page inserted or moved in the
// form needs the same move here, or every later name opens its neighbour.
enum Aba { AbaOcc, AbaItem, AbaSurcharge, AbaRazao, AbaProdutos, AbaFinanceiro, AbaPesquisa, AbaResultado, AbaInfo };

// A field absent from the contract empties its label instead of being skipped, so the text of the
// contract shown before cannot stay on screen beside the new one.
void textoOuVazio(QLabel *l, const db::Campo &c)
{
    l->setText(c.value_or(QString()));
}

// A missing amount reads as zero, not as blank. consistirCabecalho compares LBLFRETE with this
// very text, so a contract without a freight amount still makes the user give one where the
// freight kind asks for it.
QString valorFrete(const std::optional<texto::Dinheiro> &v)
{
    return v ? v->formatar() : QStringLiteral("0,00");
}

} // namespace

// The mode goes in before the set-up runs, because the set-up methods take their branch from
// LBLPROCESSO. Called once by the opener, after the constructor and before the window is shown.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::iniciar()
{
    LBLPROCESSO = ui::modo::INICIAR.toString();
    INICIAR_TELA();
}

// Turns the context into the procedure number, the heading and the list of actions. Each branch
// assigns PRC, which is what allows it to be dereferenced further down; a new variant must assign
// it too.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::IDENTIFICAR_FORMULARIO()
{
    if (contexto_ == kContextoValidade) {
        PRC = kPrcValidade;
        LBLMDADOS->setText(QStringLiteral("CTRLE DE VALIDADE-OCC"));
    } else if (contexto_ == kContextoOcc) {
        PRC = kPrcOcc;
        LBLMDADOS->setText(QStringLiteral("ORDEM DE COMPRA-OCC"));
    } else {
        PRC = kPrcManutencao;
        LBLMDADOS->setText(QStringLiteral("CMER-ORDEM DE COMPRA OCC"));
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    // The two order variants take their actions from preencherAcoes and are done. Only maintenance
    // goes on to fill CMBSEL straight from the process table, with the context and the procedure
    // number passed along.
    if (*PRC != kPrcManutencao) {
        preencherAcoes();
        return;
    }
    ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), contexto_,
                                 QStringLiteral("PRC"), QString::number(*PRC));
    // Nothing is preselected, so no action counts as chosen until the user picks one.
    CMBSEL->setCurrentIndex(-1);
}

// Gives the mode that a chosen step leads to. The order of the tests is the priority: maintenance
// answers INFORMAR whatever the step, then extras_ may claim the step, and only then does the
// switch decide.
QString FINANCEIRO_FRMORDEMDECOMPRA_OCC::modoDoPasso(qint32 pse)
{
    if (PRC == kPrcManutencao)
        return ui::modo::INFORMAR.toString();
    // For steps that only show a notice. It writes the mode itself and returns an empty string in
    // place of a mode: step 297 leaves LBLPROCESSO at "BLOQUEAR", shows its message and hands back
    // no mode to enter.
    auto aviso = [this](const char *modo, const char *texto) {
        LBLPROCESSO = QString::fromUtf8(modo);
        ui::MSG(QString::fromUtf8(texto), QString(), this);
        return QString();
    };
    // Asked before the switch, so an answer from extras_ also wins over a step that has a case
    // below.
    if (auto m = extras_->modoDoPasso(pse))
        return *m;
    switch (pse) {
    case kPseServico:
    case kPseVenda:
    case kPseRma: return SELECIONANDO_RAZAO.toString();
    case kPseValorServico:
    case kPseValorVenda: return CADVALOR.toString();
    case 295: return aviso("ALTERAR VENCVAL", "AGUARDA IMPLANTAR ALTERAR VENCIMENTO OU VALIDADE ");
    case 297: return aviso("BLOQUEAR", "AGUARDA IMPLANTAR BLOQUEAR ORDEM DE COMPRA");
    case 299: return aviso("CANCELAR", "AGUARDA IMPLANTAR CANCELAR ORDEM DE COMPRA");
    // An unlisted step changes nothing: the current mode is returned as the next one.
    default: return LBLPROCESSO;
    }
}

// Clears at two depths, depending on the mode at the time of the call. The amounts, part numbers
// and product code always go; the header, lists and hidden codes go only at the start and when an
// order is being registered. In CADVALOR, for one, the header therefore survives, so LBLPROCESSO
// must be set before calling.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::LIMPAR_CAMPOS()
{
    const bool tudo = LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == CADASTRAR;
    for (QLineEdit *c : {TXTvOC, TXTvSERV, TXTvVDA, TXTPNCLIENTE, TXTCODPECA})
        c->clear();
    LBLCODPROD.clear();
    if (!tudo)
        return;
    for (QLineEdit *c : {TXTQTDE, TXTOCC, TXTItemOC})
        c->clear();
    PESQUISA->FRAGRID->TXTPESQUISA->clear();
    // The date boxes get the bare mask back instead of being cleared, with the cursor at its first
    // position, ready for typing.
    for (ui::CaixaMascara *m : {MSKDATAOC, MSKDATAVALIDADE, MSKDT_VCTO}) {
        m->setText(ui::mascara::DATA.toString());
        m->setCursorPosition(0);
    }
    // This empties the lists themselves, not just the selection. Until CARREGAR_COMBO or
    // MOSTRAR_DADOS fills them again, a search by text in them finds nothing.
    for (QComboBox *c : {CMBFRETE, CMBMODFRETE, CMBCTACORRENTE, CMBIMPRBOLETO, CMBCOMPRADOR, CMBTIPOOC, CMBCONTA,
                         CMBFAMILIA_PRODUTO, CMBCONTRATO}) {
        c->clear();
    }
    OPFI->limparEscolha();
    CHKDIVERGE->setChecked(false);
    for (QLabel *l : {LBLCONTRATO, LBLNR_CTRATO, LBLTIPODECONTRATO, LBLFANTASIABCO, LBLAGENCIA, LBLNOMECTA_CORRENTE,
                      LBLFCEMISSAO, LBLTRANSPORTADORA, LBLSEGURADO, LBLSEGURO, LBLFRETE, LBLENTREGA, LBLVLTRANSPORTE,
                      LBLFAMILIA, LBLvTotOC, LBLvTotVDA, LBLvTotSERV, LBLvTotORCA, LBLvTotOUTROS, LBLSTATUS_ARVENTIS})
        l->clear();
    // Every hidden code goes with the fields it stood for: nothing of an earlier
    // order or contract reaches the next save.
    for (QString *s : {&LBLcFRETE, &LBLModFrete, &LBLcTP, &LBLOPFI, &LBLtOpfi, &LBLfOpfi, &LBLcCTA, &LBLcCSP,
                       &LBLcCprCli, &LBLIDtOCC, &LBLIDsOCC, &LBLTIOC, &LBLcFamProd, &LBLSPS_NEW})
        s->clear();
    // The number of the saved order is dropped only on returning to the start; the full reset made
    // for CADASTRAR keeps it.
    if (LBLPROCESSO == ui::modo::INICIAR)
        nrOccSalvo_.reset();
}

// The kind's code as the type register holds it; "0" when the kind is not there.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBTIPORAZAO_Click()
{
    const QString tipo = FRAOPCSTRAZAO->CMBTIPORAZAO->currentText();
    // An empty text, as when the list has just been cleared, leaves the code already in LBLIDtRS
    // untouched.
    if (tipo.isEmpty())
        return;
    LBLIDtRS = QString::number(
        db::OBTER_CODIGO(tipo, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

// Fills the lists that the current mode needs. Each mode's block returns on its own, and what
// remains at the end is the header of a new order (SEL), which varies by step. Modes without a
// block keep their lists as they are.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CARREGAR_COMBO()
{
    // The reset of the entry and price modes runs with the lists (INICIAR_TELA
    // clears the fields itself only at the start).
    if (LBLPROCESSO == CADASTRAR || LBLPROCESSO == CADVALOR)
        LIMPAR_CAMPOS();
    // The only kind offered is CLIENTE, so the list is locked once filled. The handler is called
    // by hand so that LBLIDtRS gets the kind's code without waiting for a user who has nothing to
    // choose.
    if (LBLPROCESSO == SELECIONANDO_RAZAO) {
        FRAOPCSTRAZAO->CMBTIPORAZAO->setEnabled(true);
        FRAOPCSTRAZAO->CMBTIPORAZAO->clear();
        FRAOPCSTRAZAO->CMBTIPORAZAO->addItem(QStringLiteral("CLIENTE"));
        FRAOPCSTRAZAO->CMBTIPORAZAO->setCurrentIndex(0);
        guardar(69, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
        FRAOPCSTRAZAO->CMBTIPORAZAO->setEnabled(false);
        return;
    }
    if (LBLPROCESSO == CADVALOR) {
        // Lists the running contracts of the type that belongs to the step; a step without a type
        // leaves the list empty. The number travels as item data, and the selection starts at -1
        // because consistirValor takes a negative index as "no contract chosen".
        CMBCONTRATO->clear();
        if (const auto tipo = tipoContratoDoPasso(passo()))
            for (const auto &[nr, texto] : contratosEmAndamento(*tipo))
                CMBCONTRATO->addItem(texto, nr);
        CMBCONTRATO->setCurrentIndex(-1);
        return;
    }
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        ui::PREENCHER_COMBO(CMBTIPO_OCC, QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"));
        return;
    }
    if (LBLPROCESSO == ui::modo::INCLUIR) {
        // Families are offered only when LBLTFOP is "2", the same value for which MOSTRAR_OBJETOS
        // shows the family frame, and only once LBLcPARTN is known. Otherwise the list stays
        // empty.
        CMBFAMILIA_PRODUTO->clear();
        if (LBLTFOP == u"2" && !LBLcPARTN.isEmpty())
            for (const QString &n : nomesFamilias(LBLcPARTN.toInt()))
                CMBFAMILIA_PRODUTO->addItem(n);
        CMBFAMILIA_PRODUTO->setCurrentIndex(-1);
        return;
    }
    // CADASTRAR also leaves here: its reset above has emptied the header lists, and they are
    // filled only when the mode becomes SEL.
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    // The service step rebuilds the list and takes its first entry. Sale and RMA fill it only when
    // it is empty and then choose by text, so the entries must be in place before setCurrentText.
    // In each case modoEscolhidoGuardado is called explicitly after the choice.
    if (passo() == kPseServico) {
        CMBMODOOC->clear();
        CMBMODOOC->addItems({QStringLiteral("SERVIÇO"), QStringLiteral("VENDA"), QStringLiteral("RMA")});
        CMBMODOOC->setCurrentIndex(0);
        modoEscolhidoGuardado();
    } else if (passo() == kPseVenda || passo() == kPseRma) {
        if (CMBMODOOC->count() == 0)
            CMBMODOOC->addItems({QStringLiteral("SERVIÇO"), QStringLiteral("VENDA"), QStringLiteral("RMA")});
        CMBMODOOC->setCurrentText(passo() == kPseVenda ? QStringLiteral("VENDA") : QStringLiteral("RMA"));
        modoEscolhidoGuardado();
    }
    CMBTIPOOC->clear();
    CMBTIPOOC->addItems({QStringLiteral("NORMAL"), QStringLiteral("ESPECIAL")});
    CMBTIPOOC->setCurrentIndex(0);
    CMBCOMPRADOR->clear();
    // The name is the visible text and the code is the item data, as in the other coded lists
    // here. An empty LBLCRS converts to 0, and the query then runs with that.
    for (const auto &[codigo, nome] : compradores(LBLCRS.toInt()))
        CMBCOMPRADOR->addItem(nome, codigo);
    CMBCOMPRADOR->setCurrentIndex(-1);
    OPFI->recarregar();
    CMBIMPRBOLETO->clear();
    CMBIMPRBOLETO->addItems({QStringLiteral("NÃO IMPRIME"), QStringLiteral("IMPRIME")});
    // Left unchosen on purpose of the checks: outside RMA, consistirCabecalho refuses a header
    // with no answer here. MOSTRAR_DADOS fills it when the contract says whether to print.
    CMBIMPRBOLETO->setCurrentIndex(-1);
    CMBMODFRETE->clear();
    for (const auto &[codigo, nome] : modalidadesFrete())
        CMBMODFRETE->addItem(nome, codigo);
    CMBMODFRETE->setCurrentIndex(-1);
    // The three steps differ. RMA offers its own accounts with none chosen, and says so when there
    // are none. Service has one fixed entry, whose code 19 goes to LBLcCSP as well. Sale leaves
    // the list empty, and MOSTRAR_DADOS adds the contract's account to it.
    CMBCONTA->clear();
    if (passo() == kPseRma) {
        const ListaCodigos contas = contasRma();
        if (contas.empty())
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        for (const auto &[codigo, nome] : contas)
            CMBCONTA->addItem(nome, codigo);
        CMBCONTA->setCurrentIndex(-1);
    } else if (passo() == kPseServico) {
        CMBCONTA->addItem(QStringLiteral("OC-ORDEM CONSERTO (GOOD)"), 19);
        CMBCONTA->setCurrentIndex(0);
        LBLcCSP = QStringLiteral("19");
    }
}

// Copies the defaults of the contract numbered in LBLNR_CTRATO into the new order's controls and
// hidden codes. It selects by text in lists that CARREGAR_COMBO fills in SEL mode, so those must
// be loaded first: a search in an empty list gives -1 and the default is lost without a message.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::MOSTRAR_DADOS()
{
    if (passo() != kPseServico && passo() != kPseVenda && passo() != kPseRma)
        return;
    // Set before the contract is read, so the order has its kind even when no contract is found: 1
    // for service, 2 for sale, 3 for RMA.
    LBLIDtOCC = QString::number(passo() == kPseServico ? 1 : passo() == kPseVenda ? 2 : 3);
    LBLIDsOCC = QStringLiteral("1");
    // An empty or non-numeric label converts to 0, so the lookup is made for contract 0.
    const std::optional<ContratoPadrao> c = lerContrato(LBLNR_CTRATO->text().toInt());
    if (!c) {
        // Without a contract only the caption is set. For a sale the label is given its own text
        // back, since MOSTRAR_OBJETOS is where "VENDA" gets written.
        LBLTIPOOC->setText(passo() == kPseServico ? QStringLiteral("SERVIÇO")
                           : passo() == kPseRma   ? QStringLiteral("RMA")
                                                  : LBLTIPOOC->text());
        return;
    }
    textoOuVazio(LBLNR_CTRATO, c->NR_CTRATO);
    textoOuVazio(LBLCONTRATO, c->CONTRATO);
    textoOuVazio(LBLTIPODECONTRATO, c->NOME_TIPOCTRATO);
    const QString tipo = c->IDtCTRATO.value_or(QString());
    // Type "3" serves both service and RMA, so the step decides between them; type "1" means sale
    // whatever the step. Any other type, or type "3" in a sale step, leaves the mode as it was.
    if (tipo == u"3" && passo() == kPseServico)
        CMBMODOOC->setCurrentText(QStringLiteral("SERVIÇO"));
    else if (tipo == u"3" && passo() == kPseRma)
        CMBMODOOC->setCurrentText(QStringLiteral("RMA"));
    else if (tipo == u"1")
        CMBMODOOC->setCurrentText(QStringLiteral("VENDA"));
    // Builds "user - date - time" from the parts present. With no date, the time follows the user
    // directly; with no user, nothing is shown even if the other two exist.
    if (c->USUARIO_EMITENTE) {
        QString e = *c->USUARIO_EMITENTE;
        if (c->DT_EM)
            e += QStringLiteral(" - ") + texto::FORMATAR_DATA_INVERTIDA(*c->DT_EM);
        if (c->HR_EM)
            e += QStringLiteral(" - ") + *c->HR_EM;
        LBLFCEMISSAO->setText(e);
    } else {
        LBLFCEMISSAO->clear();
    }
    LBLModFrete = c->ModFrete.value_or(QString());
    LBLcFRETE = c->CFRETE.value_or(QString());
    // A missing kind is stored as "0" instead of empty. Since 0 is not 9, such a contract takes
    // the branch that shows the carrier and the amounts.
    if (LBLcFRETE.isEmpty())
        LBLcFRETE = QStringLiteral("0");
    LBLcTP = c->CTP.value_or(QString());
    // The contract's freight kind rules its freight block: kind 9 carries no freight,
    // so neither carrier nor values are shown (the carrier's caption stays as it was).
    if (LBLcFRETE.toInt() == 9) {
        CMBFRETE->hide();
        LBLMFRETE->hide();
        LBLTRANSPORTADORA->hide();
    } else {
        // The freight combo is hidden here as well, though it is filled just below.
        // MOSTRAR_OBJETOS decides whether it comes back, from LBLcTP and the text selected here.
        CMBFRETE->hide();
        LBLMFRETE->hide();
        LBLTRANSPORTADORA->show();
        LBLMTRANSPORTADORA->show();
        // findText gives -1 for a name that the list does not offer, the same as for a contract
        // with no modality: either way the user has to choose, because consistirCabecalho refuses
        // an empty text.
        CMBMODFRETE->setCurrentIndex(c->CONTA_FRETE ? CMBMODFRETE->findText(*c->CONTA_FRETE) : -1);
        // The freight kinds are loaded here because CARREGAR_COMBO does not fill this list. It
        // must happen before the search by name that follows.
        CMBFRETE->clear();
        for (const auto &[codigo, nome] : tiposFrete())
            CMBFRETE->addItem(nome, codigo);
        CMBFRETE->setCurrentIndex(c->NOME_FRETE ? CMBFRETE->findText(*c->NOME_FRETE) : -1);
        textoOuVazio(LBLTRANSPORTADORA, c->TRANSPORTADORA);
        LBLSEGURADO->setText(valorFrete(c->vTotSEGURADO));
        LBLSEGURO->setText(valorFrete(c->vTotSEGURO));
        LBLFRETE->setText(valorFrete(c->vTotFRETE));
        LBLENTREGA->setText(valorFrete(c->vTotENTREGA));
        LBLVLTRANSPORTE->setText(valorFrete(c->vTotTRANSP));
    }
    // The contract's payment terms, shown as a pick would show them.
    cadastros::EscolhaOperacao e;
    // Absent codes become 0 in the chooser, while the hidden LBLOPFI further down stays empty.
    // consistirCabecalho tests for both forms, so a contract without an operation does not pass as
    // having one.
    e.tOPFI = c->tOPFI.value_or(QStringLiteral("0")).toInt();
    e.fOPFI = c->fOPFI.value_or(QStringLiteral("0")).toInt();
    e.OPFI = c->OPFI.value_or(QStringLiteral("0")).toInt();
    e.tipo = c->TIPO_OPFI.value_or(QString());
    e.forma = c->FORMA_OPFI.value_or(QString());
    e.operacao = c->OPERACAO_FINANCEIRA.value_or(QString());
    // A contract without a form shows no type nor form, but its operation stays
    // in view beside the code the order takes.
    OPFI->mostrar(e);
    LBLfOpfi = c->fOPFI.value_or(QString());
    if (c->fOPFI)
        LBLtOpfi = c->tOPFI.value_or(QString());
    LBLOPFI = c->OPFI.value_or(QString());
    LBLTPAR->setText(QStringLiteral("1"));
    // The contract's account is the order's, shown with its bank, where the account
    // list offers it: a closed or deleted one is no account the order could take.
    CMBCTACORRENTE->clear();
    for (const auto &[codigo, nome] : contasCorrentes())
        CMBCTACORRENTE->addItem(nome, codigo);
    // The selection is made by code, not by name. findData gives -1 when the account is not in the
    // list just loaded.
    CMBCTACORRENTE->setCurrentIndex(c->cCTA ? CMBCTACORRENTE->findData(c->cCTA->toInt()) : -1);
    // The index can be 0 or more only if cCTA held a value, which is what permits the dereference.
    // When the account was not found, the code is emptied too, so the order never carries an
    // account that the combo does not show.
    LBLcCTA = CMBCTACORRENTE->currentIndex() >= 0 ? *c->cCTA : QString();
    // With no code, no lookup is made and the bank, branch and account labels are emptied
    // together, so they cannot describe an account other than the one selected.
    const auto conta = LBLcCTA.isEmpty() ? std::nullopt : lancamentos::contaExibida(LBLcCTA.toInt());
    LBLFANTASIABCO->setText(conta ? conta->banco : QString());
    LBLAGENCIA->setText(conta ? conta->agencia : QString());
    LBLNOMECTA_CORRENTE->setText(conta ? conta->nomeConta : QString());
    // No answer in the contract counts as "N". A value other than "N" or "S" selects nothing and
    // leaves the combo as it stood.
    const QString prBol = c->PR_BOL.value_or(QString());
    if (prBol.isEmpty() || prBol == u"N")
        CMBIMPRBOLETO->setCurrentText(QStringLiteral("NÃO IMPRIME"));
    else if (prBol == u"S")
        CMBIMPRBOLETO->setCurrentText(QStringLiteral("IMPRIME"));
    LBLTIOC = c->TIOC.value_or(QString());
    if (!c->CCSP) {
        // This also wipes the 19 that CARREGAR_COMBO put there for a service order. In service and
        // RMA the header check then demands an account, which the user has to pick.
        LBLcCSP.clear();
        CMBCONTA->setCurrentIndex(-1);
    } else {
        LBLcCSP = *c->CCSP;
        if (passo() != kPseRma) {
            // An account outside the list is appended with its code first, because choosing by
            // text needs an entry that matches.
            if (CMBCONTA->findText(c->NOME_CCSP.value_or(QString())) < 0)
                CMBCONTA->addItem(c->NOME_CCSP.value_or(QString()), LBLcCSP.toInt());
            CMBCONTA->setCurrentText(c->NOME_CCSP.value_or(QString()));
        }
        // The step has the last word on the code, whatever the combo shows. With a contract
        // account of 12, a service order displays that account's name but keeps 19 in LBLcCSP; an
        // RMA keeps 16 and shows no selection; a sale keeps 12.
        if (passo() == kPseServico)
            LBLcCSP = QStringLiteral("19");
        else if (passo() == kPseRma) {
            LBLcCSP = QStringLiteral("16");
            CMBCONTA->setCurrentIndex(-1);
        }
    }
    // The contract's customer's part number, or none: not the one an earlier order left chosen.
    CMBPARTN->setCurrentIndex(c->PARTN ? CMBPARTN->findText(*c->PARTN) : -1);
    if (passo() == kPseServico)
        LBLTIPOOC->setText(QStringLiteral("SERVIÇO"));
    else if (passo() == kPseRma)
        LBLTIPOOC->setText(QStringLiteral("RMA"));
}

// Only turns pages on. It relies on MOSTRAR_OBJETOS having hidden them all beforehand; called
// alone, it would add pages to those already visible. Hidden pages keep their positions, so the
// Aba values stay valid.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::ligarAbas(std::initializer_list<int> abas)
{
    for (int a : abas)
        TABGERAL->setTabVisible(a, true);
}

// Hides the whole set and then shows what the mode allows, with extras_ coming last so that its
// choices stand over these.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::MOSTRAR_BOTOES()
{
    // A new mode-dependent button has to be in this list, or it keeps whatever visibility the
    // previous mode gave it. BTAJUDA is left out because it is shown in every mode.
    const QList<QPushButton *> todos = {BTSAIR, BTCANCELAR, BtSalvar, BtConfirmar, BtAbortar, BtConcluir, BTADICIONAR,
                                        BTIMPRIMIR, BTOC, BTOAC, BTCTRL_VAL_OCC, BTCONSULTA, BTRELATORIO,
                                        BTCARREGARRAZAO, BTIMPORTAR, BTESTORNAR};
    for (QPushButton *b : todos)
        b->hide();
    BTAJUDA->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        BTSAIR->show();
        // The work buttons belong to the ordinary order variant. At the start, the validity and
        // maintenance variants get just exit and help from this method.
        if (PRC == kPrcOcc)
            for (QPushButton *b : {BTOC, BTRELATORIO, BTCONSULTA, BTOAC, BTCTRL_VAL_OCC})
                b->show();
    } else if (LBLPROCESSO == CADVALOR) {
        for (QPushButton *b : {BTCANCELAR, BtSalvar, BTSAIR})
            b->show();
    } else if (LBLPROCESSO == ui::modo::INCLUIR) {
        // While items are being added there is neither exit nor cancel here: the mode is left
        // through confirm or abort.
        BtAbortar->show();
        BtConfirmar->show();
    } else {
        BTSAIR->show();
        BTCANCELAR->show();
    }
    extras_->MOSTRAR_BOTOES();
}

// Rebuilds the visible screen for the current mode: everything off, then one branch turns on its
// pages and frames, then extras_ adjusts the result. It reads the step and the hidden payment and
// freight codes, so it must run after those are filled, and again when the mode changes.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRASTATUS_ARVENTIS), static_cast<QWidget *>(GRIDDADOS),
                       static_cast<QWidget *>(CMBOPCAO), static_cast<QWidget *>(FRACONCLUIR),
                       static_cast<QWidget *>(CMBCONTA), static_cast<QWidget *>(LBLMCCSP),
                       static_cast<QWidget *>(LBLMFRETE), static_cast<QWidget *>(CMBFRETE)})
        w->hide();
    TABGERAL->show();
    // Hiding pages can move the current one, which is why each branch below ends by setting its
    // own. A mode without a branch, such as INFORMAR, gets no page from this method.
    for (int a = 0; a < TABGERAL->count(); ++a)
        TABGERAL->setTabVisible(a, false);
    // Any frame that some branch shows should be switched off here first, or it would linger when
    // the next mode does not use it.
    for (QWidget *w : {static_cast<QWidget *>(FRADADOS_SEL), static_cast<QWidget *>(FRACADASTRO),
                       static_cast<QWidget *>(FRAPRODUTO), static_cast<QWidget *>(FRAPRODUTO_SELECIONADO),
                       static_cast<QWidget *>(FRAFAMILIA_PRODUTOS), static_cast<QWidget *>(FRAVALORES),
                       static_cast<QWidget *>(FRAQTDE), static_cast<QWidget *>(FRARAZAOSOCIAL),
                       static_cast<QWidget *>(FRAOPCSTRAZAO), static_cast<QWidget *>(FRAPEDIDO_PRODUTOS),
                       static_cast<QWidget *>(FRAFINANCEIRO_RECEITA), static_cast<QWidget *>(FRACONTA_MOVIMENTO),
                       static_cast<QWidget *>(FRACONTA_MOVIMENTO_CORRENTE), static_cast<QWidget *>(FRABOLETO),
                       static_cast<QWidget *>(FRAOPFI_PARCELA), static_cast<QWidget *>(FRAOPFI_VENCTO),
                       static_cast<QWidget *>(FRARESULTADO), static_cast<QWidget *>(FRADADOS),
                       static_cast<QWidget *>(CMBCONTRATO), static_cast<QWidget *>(LBLMCONTRATO),
                       static_cast<QWidget *>(FRAESTORNAR), static_cast<QWidget *>(FRAPLANILHACLIENTE),
                       static_cast<QWidget *>(FRAARQUIVO), static_cast<QWidget *>(FRAPESQUISA)})
        w->hide();
    // The action list keeps its state in the modes that do not set it.
    LBLAJUDA->show();
    // The RMA steps are missing here because their caption comes from MOSTRAR_DADOS; this leaves
    // whatever it wrote.
    if (passo() == kPseServico || passo() == kPseValorServico)
        LBLTIPOOC->setText(QStringLiteral("SERVIÇO"));
    else if (passo() == kPseVenda || passo() == kPseValorVenda)
        LBLTIPOOC->setText(QStringLiteral("VENDA"));
    const QString &m = LBLPROCESSO;
    auto ajuda = [this](const char *t) { LBLAJUDA->setText(QString::fromUtf8(t)); };
    if (m == ui::modo::INICIAR) {
        ajuda("SELECIONE UMA DAS OPÇOES - SIGA O AJUDA");
        // The action list is unlocked only at the start; the working modes below lock it, so the
        // action cannot be swapped halfway through an order.
        CMBSEL->setEnabled(true);
        TABGERAL->setTabText(AbaInfo, QStringLiteral("Informação"));
        ligarAbas({AbaInfo});
        FRADADOS->show();
        // The carrier starts hidden and MOSTRAR_DADOS shows it again for a contract that has
        // freight. One with kind 9 therefore keeps the caption hidden from here.
        for (QLabel *l : {LBLMTRANSPORTADORA, LBLTRANSPORTADORA})
            l->hide();
        TABGERAL->setCurrentIndex(AbaInfo);
    } else if (m == SELECIONANDO_RAZAO) {
        ajuda("SELECIONE A RAZÃO SOCIAL ,DIGITE UM NOME DA RAZAO E TECLE ENTER ,SE DESEJA ESCOLHER A RAZÃO DE UM DUPLO "
              "CLICK NA GRID,  TECLE AJUDA PARA OBTER MAIORES INFORMAÇOES");
        CMBSEL->setEnabled(false);
        ligarAbas({AbaRazao});
        FRARAZAOSOCIAL->show();
        FRARAZAOSOCIAL->setEnabled(true);
        PESQUISA->show();
        FRAOPCSTRAZAO->show();
        FRAOPCSTRAZAO->escolher(partes::OpcoesPesquisaPartes::Opcao::Nome);
        TABGERAL->setCurrentIndex(AbaRazao);
        PESQUISA->FRAGRID->TXTPESQUISA->setFocus();
    } else if (m == CADASTRAR) {
        ajuda("INFORME OS DADOS DA ORDEM DE COMPRA E TECLE SALVAR");
        CMBSEL->setEnabled(false);
        ligarAbas({AbaResultado, AbaRazao});
        FRARESULTADO->show();
        FRARAZAOSOCIAL->show();
        // The party has been chosen by now: its page stays readable but locked, and the search
        // controls are put away.
        FRARAZAOSOCIAL->setEnabled(false);
        FRAOPCSTRAZAO->hide();
        PESQUISA->hide();
        CARREGAR_GRIDCONTRATO();
        // On with the list, found or not; its frame stays off until a contract is picked.
        CMBCONTA->show();
        LBLMCCSP->show();
        TABGERAL->setCurrentIndex(AbaResultado);
    } else if (m == ui::modo::SEL || m == u"SEL_OC") {
        // A stored order (SEL_OC) is shown locked.
        const bool guardada = m != ui::modo::SEL;
        ajuda("INFORME OS DADOS DA ORDEM DE COMPRA E TECLE SALVAR");
        CMBSEL->setEnabled(false);
        ligarAbas({AbaOcc, AbaRazao, AbaFinanceiro});
        FRADADOS_SEL->show();
        FRADADOS_SEL->setEnabled(!guardada);
        // INCLUIR disables this box, and the frames below, for the order it is adding to. They
        // need to be enabled again or the next order could not be typed.
        TXTOCC->setEnabled(true);
        if (guardada) {
            PESQUISA->hide();
            FRAOPCSTRAZAO->hide();
        }
        TABDETALHE->show();
        for (QGroupBox *f : {FRAEMISSAO, FRATRANSPORTE, FRADETALHE}) {
            f->show();
            f->setEnabled(true);
        }
        // The statistics account the header's checks ask for in service and RMA orders
        // (a contract without one leaves it to the user); a stored order keeps its own.
        const bool conta = !guardada && (passo() == kPseServico || passo() == kPseRma);
        CMBCONTA->setVisible(conta);
        LBLMCCSP->setVisible(conta);
        FRARAZAOSOCIAL->show();
        FRARAZAOSOCIAL->setEnabled(false);
        FRAFINANCEIRO_RECEITA->show();
        // The due date shows once a payment type is chosen.
        const int op = LBLOPFI.toInt();
        // Only operation codes 3 and 15 bring up the bank slip and current account frames. The
        // test uses the hidden code, so it has to be filled before this runs.
        if (!LBLOPFI.isEmpty() && (op == 3 || op == 15)) {
            FRABOLETO->show();
            FRACONTA_MOVIMENTO_CORRENTE->show();
        }
        if (LBLtOpfi == u"3")
            FRAOPFI_PARCELA->show();
        // The freight combo shows while the header's checks still need it: no freight
        // kind, or no carrier, which only the kind's freight sub-form gives.
        if (!guardada && LBLModFrete != u"9" && (LBLcTP.isEmpty() || CMBFRETE->currentText().isEmpty())) {
            LBLMFRETE->show();
            CMBFRETE->show();
        }
        TABGERAL->setCurrentIndex(AbaOcc);
        TXTOCC->setFocus();
    } else if (m == CADVALOR) {
        ajuda("INFORME O PARTN DO PRODUTO EM SEGUIDA DIGITE O PARTNUMBER OU CODIGO E OS VALORES E TECLE SALVAR PARA "
              "CADASTRAR O VALOR");
        CMBSEL->setEnabled(false);
        ligarAbas({AbaItem});
        FRACADASTRO->show();
        FRACADASTRO->setEnabled(true);
        CMBCONTRATO->show();
        LBLMCONTRATO->show();
        FRAPRODUTO->show();
        FRAPRODUTO->setEnabled(true);
        // Whatever is not the service price step is treated as a sale in this mode.
        const bool servico = passo() == kPseValorServico;
        LBLTIPOOC->setText(servico ? QStringLiteral("SERVIÇO") : QStringLiteral("VENDA"));
        CMBMODOOC->setCurrentText(LBLTIPOOC->text());
        if (servico)
            LBLcCSP = QStringLiteral("19");
        // The step presets the search: a service price starts from the customer's part number, a
        // sale price from the product code. The stock type is locked afterwards, so the user
        // cannot move away from the preset.
        OPTTIPO_Click(servico);
        OPTBUSCA_Click(servico ? OPTBUSCA_PNCLIENTE : OPTBUSCA_CODIGO);
        FRATIPODEESTOQUE->setEnabled(false);
        FRAVALORES->show();
        FRAVALORES->setEnabled(true);
        LBLvTotOC->setText(QStringLiteral("0.00"));
        LBLTOTALITEMS->setText(QStringLiteral("0"));
        LBLTOTALSUBITEMS->setText(QStringLiteral("0"));
        CMBPARTN->setEnabled(true);
        TABGERAL->setCurrentIndex(AbaItem);
    } else if (m == ui::modo::INCLUIR) {
        ajuda("INFORME O PRODUTO E TECLE INCLUIR");
        CMBSEL->setEnabled(false);
        ligarAbas({AbaOcc, AbaItem, AbaRazao, AbaFinanceiro});
        FRADADOS_SEL->show();
        FRADADOS_SEL->setEnabled(true);
        // Items are being added to an order whose number is settled, so the number is locked even
        // though the frame around it is enabled.
        TXTOCC->setEnabled(false);
        TABDETALHE->show();
        for (QGroupBox *f : {FRAEMISSAO, FRATRANSPORTE, FRADETALHE}) {
            f->show();
            f->setEnabled(false);
        }
        FRACADASTRO->show();
        FRACADASTRO->setEnabled(true);
        // The two ways of naming an item exclude each other: "2" asks for a family, anything else
        // for a product. consistirItem then demands the matching code.
        if (LBLTFOP == u"2") {
            FRAFAMILIA_PRODUTOS->show();
        } else {
            FRAPRODUTO->show();
            FRAPRODUTO->setEnabled(true);
            FRATIPODEESTOQUE->setEnabled(true);
            OPTTIPO_Click(true);
            OPTBUSCA_Click(OPTBUSCA_PNCLIENTE);
        }
        FRAVALORES->show();
        // A service order takes its amounts from the contract, so they are shown but not editable;
        // the other steps have them typed in.
        FRAVALORES->setEnabled(passo() != kPseServico);
        FRAQTDE->show();
        FRAQTDE->setEnabled(true);
        FRARAZAOSOCIAL->show();
        FRARAZAOSOCIAL->setEnabled(false);
        FRAFINANCEIRO_RECEITA->show();
        FRAFINANCEIRO_RECEITA->setEnabled(false);
        LBLTOTALITEMS->setText(QStringLiteral("0"));
        LBLTOTALSUBITEMS->setText(QStringLiteral("0"));
        TABGERAL->setCurrentIndex(AbaItem);
    }
    // Last on purpose: extras_ can show or hide over anything decided above.
    extras_->MOSTRAR_OBJETOS();
}

// Picks the status the order is to receive and leaves it in LBLSPS_NEW. Service and RMA share one
// status and a sale has its own. A mode or step not covered leaves the previous value standing.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(QStringLiteral("F-0193-00008"), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        const qint32 p = passo();
        if (LBLPROCESSO == ui::modo::SEL || LBLPROCESSO == CADASTRAR) {
            if (p == kPseServico || p == kPseRma)
                LBLSPS_NEW = QString::number(kSpsOccServico);
            else if (p == kPseVenda)
                LBLSPS_NEW = QString::number(kSpsOccVenda);
        } else if (LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == u"IMPORTAR") {
            // Step 298 counts as service only here, for items and imports; in the header modes
            // above it sets no status.
            if (p == kPseServico || p == kPseRma || p == 298)
                LBLSPS_NEW = QString::number(kSpsOccServico);
            else if (p == kPseVenda)
                LBLSPS_NEW = QString::number(kSpsOccVenda);
        }
    });
}

// Sends the save to the checks of the current mode. An empty result means nothing was found wrong,
// which is also the answer for a mode that has no checks.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCC::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::INCLUIR)
        return consistirItem();
    if (LBLPROCESSO == CADASTRAR || LBLPROCESSO == ui::modo::SEL)
        return consistirCabecalho();
    if (LBLPROCESSO == CADVALOR)
        return consistirValor();
    return std::nullopt;
}

// Runs from the freight to the payment terms and the account, stopping at the first failure. Each
// result carries the message, the control to receive the focus (nullptr leaves it where it is),
// the title and the icon.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCC::consistirCabecalho()
{
    // Warnings under "ATENÇÃO", notices under the system's title, plain boxes for the rest.
    const QString atencao = QStringLiteral("ATENÇÃO");
    const QString sistema = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
    constexpr auto alerta = ui::Mensagens::Icone::Alerta;
    constexpr auto informacao = ui::Mensagens::Icone::Informacao;
    if (LBLRAZAOSOCIAL->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR SELECIONAR A RAZAO SOCIAL !"), nullptr, atencao, alerta};
    // The carrier missing does not end the checks: the later ones still speak, and
    // the order is not written even when none of them fails.
    bool semTransportador = false;
    if (LBLModFrete != u"9") {
        if (CMBMODFRETE->currentText().isEmpty()) {
            // The list opens and becomes the first stop of Tab; the focus stays.
            CMBMODFRETE->setEnabled(true);
            ui::primeiroNaTabulacao(CMBMODFRETE);
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A MODALIDADE DE FRETE! "), nullptr, atencao,
                                      alerta};
        }
        // The kinds are recognised by their visible text, which comes from the list tiposFrete
        // loads. If one of these two names changes there, its amount and carrier are no longer
        // asked for, so both places must change together.
        const QString tipoFrete = CMBFRETE->currentText();
        if (tipoFrete.isEmpty()) {
            CMBFRETE->setEnabled(true);
            ui::primeiroNaTabulacao(CMBFRETE);
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O TIPO DE FRETE! "), nullptr, atencao, alerta};
        }
        if (tipoFrete == u"ENTREGA C/FRETE-TRANSPORTADORA" || tipoFrete == u"ENTREGA C/FRETE-INCLUSO N.FISCAL") {
            if (LBLFRETE->text() == u"0,00" || LBLFRETE->text().isEmpty())
                return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O VALOR DO FRETE! "), nullptr, atencao,
                                          alerta};
            if (LBLcTP.isEmpty()) {
                // Shown at once instead of being returned, so that the remaining checks can still
                // run; the flag carries the failure to the end of the method.
                ui::MSG(QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR"), QString(), this);
                semTransportador = true;
            }
        }
    }
    auto falha = [&](ui::Inconsistencia i) -> std::optional<ui::Inconsistencia> { return i; };
    if (TXTOCC->text().isEmpty())
        return falha({QStringLiteral("FAVOR INFORMAR O NUMERO DA OC !"), TXTOCC, atencao, alerta});
    // Empty and unreadable are tested apart, in this order, because they get different messages: a
    // date not given and a date given wrongly. The validity date below follows the same pair of
    // tests.
    if (MSKDATAOC->vazia())
        return falha({QStringLiteral("FAVOR INFORMAR A DATA DE ORIGEM DA OCC !"), MSKDATAOC, atencao, alerta});
    if (!texto::lerDataBrasil(MSKDATAOC->texto()))
        return falha({QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), MSKDATAOC, QString()});
    if (MSKDATAVALIDADE->vazia())
        return falha({QStringLiteral("FAVOR INFORMAR A VALIDADE DA OCC !"), MSKDATAVALIDADE, atencao, alerta});
    if (!texto::lerDataBrasil(MSKDATAVALIDADE->texto()))
        return falha({QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), MSKDATAVALIDADE, QString()});
    if (CMBTIPOOC->currentText().isEmpty())
        return falha({QStringLiteral("FAVOR INFORMAR O TIPO DE OC"), CMBTIPOOC, QString()});
    // An action named "SURCHARGE" asks for the service order and its surcharge value.
    if (CMBSEL->currentText() == u"SURCHARGE") {
        if (TXTNUMERO->text().trimmed().isEmpty())
            return falha({QStringLiteral("FAVOR INFORMAR A ORDEM DE SERVIÇO !!!!!!"), TXTNUMERO, QString(),
                          informacao});
        const QString surcharge = extras_->TXTVLORCA->text().trimmed();
        if (surcharge.isEmpty() || surcharge == u"0,00")
            return falha({QStringLiteral("FAVOR INFORMAR O VALOR DA SURCHARGE !!!!!!"), extras_->TXTVLORCA, QString(),
                          informacao});
    }
    // The divergence is asked for only once its box is ticked; unticked, an empty list is
    // accepted.
    if (CHKDIVERGE->isChecked() && CMBDIVERGE->currentText().isEmpty())
        return falha({QStringLiteral("FAVOR INFORMAR A DIVERGENCIA !"), CMBDIVERGE, atencao, alerta});
    if (CMBTIPOOC->currentText() == u"ESPECIAL" && TXTItemOC->text().isEmpty())
        return falha({QStringLiteral("FAVOR INFORMAR O NR DO ITEM DA OCESPECIAL !"), TXTItemOC, atencao, alerta});
    // An RMA skips all payment questions. The others are asked for type, form, operation and slip
    // printing in that order, so the first message names the earliest gap.
    if (CMBMODOOC->currentText() != u"RMA") {
        const cadastros::EscolhaOperacao &e = OPFI->escolha();
        if (CMBTIPO_OPFI->currentText().isEmpty()) {
            ui::primeiroNaTabulacao(CMBTIPO_OPFI);
            return falha({QStringLiteral("FAVOR INFORMAR O TIPO DE OPERAÇÃO FINANCEIRA!"), nullptr, sistema,
                          informacao});
        }
        if (CMBFORMA_OPFI->currentText().isEmpty())
            return falha({QStringLiteral("FAVOR INFORMAR A FORMA DE OPERACÃO FINANCEIRA !"), CMBFORMA_OPFI, sistema,
                          informacao});
        // Text, hidden code and the chooser's own code must all be there. The combo can show an
        // operation's name while its code is missing, and the text alone would let that through.
        if (CMBOPERACAO_FINANCEIRA->currentText().isEmpty() || LBLOPFI.isEmpty() || e.OPFI == 0) {
            CMBOPERACAO_FINANCEIRA->setEnabled(true);
            return falha({QStringLiteral("FAVOR INFORMAR A OPERAÇÃO FINANCEIRA !"), CMBOPERACAO_FINANCEIRA, sistema,
                          informacao});
        }
        if (CMBIMPRBOLETO->currentText().isEmpty()) {
            CMBIMPRBOLETO->setEnabled(true);
            return falha({QStringLiteral("FAVOR INFORMAR SE VAI OU NÃO IMPRIMIR O BOLETO PARA ANEXAR A NOTA FISCAL !"),
                          CMBIMPRBOLETO, sistema, informacao});
        }
    }
    // A sale is not asked for the account, matching MOSTRAR_OBJETOS, which shows the account combo
    // for service and RMA headers only.
    if ((passo() == kPseServico || passo() == kPseRma) && LBLcCSP.isEmpty())
        return falha({QStringLiteral("POR FAVOR INFORME O CODIGO DA CONTA DE SERVIÇO E PRODUTO "), CMBCONTA, QString()});
    // Reports the failure as already shown: the save is still refused, but the user does not get a
    // second box for the missing carrier. Any other failure found in between has been returned
    // before reaching this point.
    if (semTransportador)
        return ui::Inconsistencia::jaMostrada(nullptr);
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCC::consistirItem()
{
    // An item's checks warn under "ATENÇÃO".
    const QString atencao = QStringLiteral("ATENÇÃO");
    constexpr auto alerta = ui::Mensagens::Icone::Alerta;
    // LBLTFOP "1" identifies the item by product, any other value by family. The combo is reset
    // along with the refusal, so that a family name without a code behind it does not look like a
    // valid choice.
    if (LBLTFOP != u"1" && LBLcFamProd.isEmpty()) {
        CMBFAMILIA_PRODUTO->setCurrentIndex(-1);
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A FAMILIA DO PRODUTO !"), CMBFAMILIA_PRODUTO,
                                  atencao, alerta};
    }
    if (LBLTFOP == u"1" && LBLCODPROD.isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O CODIGO DO PRODUTO !"), nullptr, atencao, alerta};
    // A service order takes its amounts from the contract and asks only for the
    // quantity; every other step asks for the three amounts and no quantity. A
    // text the money parser cannot read, or a pasted negative (the keys let no sign
    // in), is refused as not given. A missing amount leaves the focus where it was.
    const bool servico = passo() == kPseServico;
    // An empty box is a fault everywhere but in a service order; a filled one is judged the same
    // way in all steps. So "" passes for service and fails for a sale, "-5,00" fails in both, and
    // a zero amount passes.
    const auto semValor = [servico](const QLineEdit *v) {
        if (v->text().isEmpty())
            return !servico;
        const std::optional<texto::Dinheiro> d = valorDigitado(v->text());
        return !d || *d < texto::Dinheiro();
    };
    if (semValor(TXTvOC))
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O VALOR DA ORDEM DE COMPRA !"), nullptr, atencao,
                                  alerta};
    if (semValor(TXTvSERV))
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O VALOR DO SERVIÇO !"), nullptr, atencao, alerta};
    if (semValor(TXTvVDA))
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O VALOR DA PEÇA !"), nullptr, atencao, alerta};
    if (servico && TXTQTDE->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR QTDE DA OC !"), TXTQTDE, atencao, alerta};
    // A quantity is compulsory only for service, but one typed in any step has to be valid. toInt
    // clears ok for text such as "2,5" and for numbers too large for an int, so both are refused
    // along with 0.
    if (!TXTQTDE->text().isEmpty()) {
        bool ok = false;
        const int qtde = TXTQTDE->text().toInt(&ok);
        if (!ok || qtde < 1 || qtde > kQuantidadeMaxima)
            return ui::Inconsistencia{QStringLiteral("QUANTIDADE INVALIDA ,INFORME UMA QTDE DE 1 A 32767 !"),
                                      TXTQTDE, atencao, alerta};
    }
    // "AUSENTE" is the explicit way of saying that the customer has no part number; any other
    // choice needs one.
    if (LBLTFOP == u"1" && CMBPARTN->currentText() != u"AUSENTE" && LBLPNCLIENTE->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O PARTNUMBER !"), nullptr, atencao, alerta};
    return std::nullopt;
}

// Missing data is reported first, each item with its own message. The sum is tested last, when all
// three texts are known to be filled.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCC::consistirValor()
{
    // The price checks tell what is missing or wrong and leave the focus alone.
    if (TXTvOC->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O VALOR DA OC"), nullptr, QString()};
    if (TXTvVDA->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O VALOR DA VENDA"), nullptr, QString()};
    if (TXTvSERV->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O VALOR DO SERVIÇO"), nullptr, QString()};
    if (LBLCODPROD.isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME OS DADOS DO PRODUTO"), nullptr, QString()};
    // A price is registered for one contract: the one chosen here.
    if (CMBCONTRATO->currentIndex() < 0)
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O CONTRATO"), CMBCONTRATO, QString()};
    // A pasted negative is no price (the keys let no sign in), as text with no amount.
    const auto preco = [](const QLineEdit *caixa) {
        // Unreadable text and negative amounts both come out as no value, so the test below needs
        // to handle only one kind of failure.
        const std::optional<texto::Dinheiro> v = valorDigitado(caixa->text());
        return v && *v >= texto::Dinheiro() ? v : std::nullopt;
    };
    const auto oc = preco(TXTvOC);
    const auto vda = preco(TXTvVDA);
    const auto serv = preco(TXTvSERV);
    // The missing values are tested first, which guards the dereferences after them. The match is
    // exact: 100,00 passes with 70,00 for sale and 30,00 for service, while 29,99 for service
    // fails. An unreadable amount gets this same message.
    if (!oc || !vda || !serv || *vda + *serv != *oc)
        return ui::Inconsistencia{QStringLiteral("A SOMA DOS VALORES NÃO CONFERE ,POR FAVOR VERIFIQUE OS DADOS "
                                                 "INFORMADOS ,O VALOR DA OC ,CORRESPONDE A SOMA DOS DOS VALORES DE "
                                                 "VENDA E SERVIÇO"),
                                  nullptr, QString()};
    return std::nullopt;
}

// Discards the work in progress by going back through the start mode, whose reset is the full one
// and also forgets the saved order's number.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BtCancelar_Click()
{
    LBLPROCESSO = ui::modo::INICIAR.toString();
    INICIAR_TELA();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BTCTRL_VAL_OCC_Click()
{
    // The variant changes at the next start; in another mode the set-up reruns.
    contexto_ = kContextoValidade;
    INICIAR_TELA();
}

// Opens the screen in its ordinary order variant. The set-up is completed before the window is
// shown, and closing the window deletes it, so the pointer must not be kept beyond that.
void abrirFinanceiroFrmOrdemDeCompraOcc(const db::Sessao &sessao, QWidget *pai)
{
    // The text has to equal kContextoOcc above, or the screen would come up as the maintenance
    // variant.
    auto *tela = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao, QStringLiteral("OCC"), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
