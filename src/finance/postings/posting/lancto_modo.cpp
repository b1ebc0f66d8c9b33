// The spine of the posting screen: identification by mode, clearing, buttons,
// layout by action word, lists and status. Its checks are in
// lancto_consistencia.cpp, the display of a stored posting in lancto_exibicao.cpp.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/tipos_lancamento.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/estorno.h"
#include "finance/postings/posting/lancto_interno.h"
#include "finance/postings/posting/lote_boleto.h"
#include "finance/postings/posting/regras_tela.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>

namespace arv::lancamentos {

using namespace lancto_tela;

namespace {

// An absent date and an invalid one both come back as the blank mask, so the result can go
// straight into a masked box and read there as nothing typed.
QString dataTexto(const std::optional<QDate> &d)
{
    return d && d->isValid() ? texto::FORMATAR_DATA(*d) : kMascaraData;
}

} // namespace

// ---- identification ------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::IDENTIFICAR_FORMULARIO()
{
    LBLCFS = QStringLiteral("46");
    // The opener's title, held in LBLOUTROFORM, decides the mode. A title that modoDoTitulo does
    // not know gives null, and PRC and the side caption then stay as they were.
    const LinhaModo *modo = modoDoTitulo(LBLOUTROFORM);
    if (modo) {
        // The copy functions need the data the opener handed over. An exchange or batch title that
        // arrives without it falls through to the last branch, which takes only the mode's PRC,
        // caption and side.
        if (modo->modo == Modo::Cambio && abertura_.cambio)
            copiarDoCambio(*abertura_.cambio);
        else if (modo->modo == Modo::BoletoDuplicata && abertura_.lote)
            copiarDoLote(*abertura_.lote);
        else {
            PRC = modo->prc;
            if (!modo->linhaTitulo.isEmpty())
                LBLMDADOS->setText(modo->linhaTitulo.toString());
            if (modo->lado != LadoLancamento::Nenhum)
                LBLMLACTO->setText(textoLado(modo->lado));
        }
    }
    // Read after the branches above because the copy functions may have just replaced PRC with the
    // opener's own. With no PRC the name is left empty.
    LBLSELECAO = PRC ? db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC) : QString();

    if (LBLOUTROFORM.startsWith(u"CMER")) {
        // The maintenance title carries the action word whose steps the combo offers.
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                     acaoCmerDoTitulo(LBLOUTROFORM), QStringLiteral("PRC"), textoPRC());
        // The maintenance combo starts with nothing chosen, so the step has to come from the
        // user's own pick.
        CMBSEL->setCurrentIndex(-1);
    } else if (modoDeAcesso(LBLOUTROFORM)) {
        // The opener's action is the only one: the screen goes straight to its work.
    } else if (PRC) {
        preencherAcoes();
    }

    // The side is asked for last, once the mode or the copied data has set PRC and the LBLMLACTO
    // caption. With no adjustments for the side, the statistics frames and captions keep their
    // state.
    if (const auto ajustes = ajustesDoLado(lado())) {
        FRAESTATISTICA_RECEITA->setVisible(ajustes->estatisticaReceita);
        FRAESTATISTICA_DESPESA->setVisible(ajustes->estatisticaDespesa);
        LBLMVALOR->setText(ajustes->legendaValor.toString());
        LBLOPERACAO->setText(ajustes->operacao.toString());
    }
}

// Fills the screen from the exchange operation that opened it, as if the user had chosen the
// action, the party and the statistics. Because it writes codes and fields that LIMPAR_CAMPOS
// empties, clearing has to come before it, not after.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::copiarDoCambio(const DadosCambio &d)
{
    PRC = d.PRC;
    PSE = d.PSE;
    CMBSEL->clear();
    CMBSEL->addItem(d.acao);
    CMBSEL->setCurrentIndex(0);
    LBLIDtRECDESP = d.IDtRECEITA;
    LBLIDtRS = QStringLiteral("47");
    LBLCRS = d.cFACTOR;
    LBLRAZAO_SOCIAL->setText(d.razaoSocial);
    LBLRAZAO_SOCIAL_SEL->setText(d.razaoSocial);
    LBLTIPO_RS->setText(QStringLiteral("Factoryng"));
    LBLMLACTO->setText(QStringLiteral("RECEITA"));
    // The receipt's value goes to both boxes: TXTvValor holds the posting's value and TXTVALOR the
    // amount of the payment being entered.
    TXTvValor->setText(d.vReceita.formatar());
    TXTVALOR->setText(d.vReceita.formatar());
    MSKDT_DESPREC->setText(dataTexto(d.dataOperacao));
    LBLcMO = d.cMO;
    // A rate of zero is no rate: the validation then asks for one.
    LBLCFMO->setText(d.CFMO > texto::Taxa() ? d.CFMO.formatar() : QString());
    // The list is filled before the choice so that the currency named by the operation is there to
    // be picked.
    preencher(CMBMOEDA_ORIGINAL, moedas());
    escolherTexto(CMBMOEDA_ORIGINAL, d.moeda);
    LBLSIGLA->setText(QStringLiteral("R$"));
    LBLcCSP = d.estatistica.cCSP;
    // The statistics combo gets a single entry, name and key, taken from the operation instead of
    // from the step's usual list.
    preencher(CMBCCSP, {{d.estatistica.nomeCCSP, d.estatistica.cCSP}});
    escolherTexto(CMBCCSP, d.estatistica.nomeCCSP);
    LBLcCR->setText(d.estatistica.cCR);
    LBLNOME_RECCOD->setText(d.estatistica.NOME_RECCOD);
    LBLCENTRO_CUSTO->setText(d.estatistica.CENTRO_CUSTO);
    LBLCCC->setText(d.estatistica.CCC);
    LBLCAR->setText(d.estatistica.CAR);
    LBLNOME_ARRECADACAO->setText(d.estatistica.NOME_ARRECADACAO);
    // The document is the exchange number behind a fixed prefix: an nTroca of 12 gives "CAMBIO
    // -12".
    TXTDOCUMENTO->setText(QStringLiteral("CAMBIO -") + d.nTroca);
    LBLNRCTRL->setText(d.nCambio);
    LBLCTRL = QStringLiteral("CAMBIO");
    // MOSTRAR_OBJETOS and CARREGAR_COMBO both branch on this word, so setting it here sends the
    // screen to the receipt layout and to the receipt payment types.
    LBLPROCESSO = palavra::LANCAR_RECEITA.toString();
}

// Fills the screen from the batch that the title settlement handed over. Only the batch number,
// currency, slip count and name are copied; the slips themselves are read later, by
// leiauteLancarBoleto or by the list loaders.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::copiarDoLote(const DadosLoteBoleto &d)
{
    PRC = d.PRC;
    PSE = d.PSE;
    CMBSEL->clear();
    CMBSEL->addItem(d.acao);
    CMBSEL->setCurrentIndex(0);
    // The batch number travels as label text: the loaders turn LBLNRCTRL back into a number, and
    // text that is not a number counts as batch 0.
    LBLNRCTRL->setText(QString::number(d.nLOG));
    preencher(CMBMOEDA_ORIGINAL, moedas());
    escolherTexto(CMBMOEDA_ORIGINAL, d.moedaPago);
    CMBMOEDA_ORIGINAL_Click();
    // Written after the currency's click handler, so that 1 is the rate left on the screen
    // whatever the handler put there.
    LBLCFMO->setText(QStringLiteral("1"));
    nQTDE_BOLETOS = d.quantidade;
    // A single slip keeps its own party name. Any other count, such as 3, is shown under the
    // collective name.
    RAZAO_SOCIAL_BOLETO = d.quantidade == 1 ? d.razaoSocial : QStringLiteral("Varios Boletos");
    LBLPROCESSO = palavra::LANCAR_BOLETO.toString();
    LBLMLACTO->setText(QStringLiteral("DESPESA"));
}

// ---- clearing ---------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LIMPAR_CAMPOS()
{
    // Empties the posting but leaves PRC, PSE, LBLPROCESSO and the action in CMBSEL alone, so the
    // chosen action outlives the clearing. A new code or box added to the screen must join one of
    // the lists below, or its value carries over into the next posting.
    for (QLabel *l : {LBLSTATUS_RAZAO, LBLSTATUS_LANCAMENTO, LBLSTATUS_ESTATISTICA, LBLSTATUS_DOCUMENTO,
                      LBLSTATUS_PAGAMENTO})
        pintarStatus(l, false);

    // Every code of the posting in progress, so nothing of the last posting or
    // of the last opener reaches the next one.
    for (QString *s : {&LBLcCSP, &LBLcCTA, &LBLcMO, &LBLCMZ, &LBLCRS, &LBLCTRL, &LBLfOpfi, &LBLIDcRS,
                       &LBLIDtRECDESP, &LBLIDtRS, &LBLMATRIZ, &LBLMDF, &LBLmDFat, &LBLnAEF, &LBLAAMM, &LBLnBAIXA,
                       &LBLnDepositoSaque, &LBLnPagCp, &LBLNR_DUPLICATA, &LBLNR_FATURA, &LBLNR_OPCX, &LBLNR_PAR,
                       &LBLOPFI, &LBLpOPFI, &LBLSPS_NEW, &LBLtOpfi, &LBLTPAR, &LBLVALOR, &LBLVALOR_MOEDA,
                       &OPERACAO_ESCOLHIDA, &RAZAO_SOCIAL_BOLETO, &LBLCES})
        s->clear();
    nIDmDF = 0;
    nQTDE_BOLETOS = 0;
    gQTDE_ITENS = 0;
    gVALOR_LISTADO = texto::Dinheiro();
    // mostrarValorDoLote sums this list, so slips left from an earlier batch would count in the
    // next batch's value.
    loteAPagar_.clear();
    LBLMTARIFA_TED->hide();
    LBLTARIFA_TED->hide();
    LBLTARIFA_TED->clear();

    for (QLabel *l : {LBLAGENCIA, LBLCAR, LBLCCC, LBLcCR, LBLCENTRO_CUSTO, LBLCFMO, LBLcGD, LBLFANTASIABCO,
                      LBLFC_DT_HR_EM, LBLGRD, LBLGRUPO_DESPESA, LBLnLDespREC, LBLNOME_ARRECADACAO,
                      LBLNOME_DESPCOD, LBLNOME_GASTO, LBLNOME_RECCOD, LBLNOMECTA_CORRENTE, LBLRAZAO_SOCIAL,
                      LBLRAZAOSOCIAL, LBLTIPO_RS, LBLTPD, LBLvAberto, LBLvACRE, LBLvDesc, LBLvDISPONIVEL,
                      LBLvLANCADO, LBLvPago, LBLvPdte, LBLvTOTAL, LBLvTroco, LBLNRCTRL, LBLRAZAO_SOCIAL_SEL,
                      LBLITENSELECIONADOS, LBLSELECIONADO})
        l->clear();
    for (QLineEdit *t : {TXTvValor, TXTDOCUMENTO, TXTNR_DF, TXTJUSTIFICATIVA, TXTOBSERVACAO, TXTVALOR, TXTvDADO,
                         TXTvTrocoDado, TXTNRDOCBANCARIO, TXTCODBARRA, TXTNRDOCUMENTOOP, TXTNRORPAG,
                         TXTDESCRICAO_SERVICO, TXTNR_DESPREC})
        t->clear();
    // Only the choice is dropped; the entries stay in the combos until CARREGAR_COMBO or a layout
    // step refills them.
    for (QComboBox *c : {CMBCCSP, CMBFORMA_OPFI, CMBJUSTIFICATIVA, CMBMODELO_NFFATURA, CMBMODELO_PAGTO,
                         CMBMODELOFISCAL, CMBMOEDA_ORIGINAL, CMBNATUREZANFSE, CMBNOME_CONTA, CMBPARCELA, CMBTIPO_OPFI,
                         CMBOPERACAO_FINANCEIRA, CMBPRAZO_OPFI, CMBRAZAOSOCIAL, CMBTIPO_RECDESP, CMBTIPO_RS,
                         CMBTIPORAZAO})
        c->setCurrentIndex(-1);
    // This combo also takes free text, which leiauteSelRazao may set without any matching entry,
    // so the edit text is emptied on its own.
    CMBTIPO_RS->setEditText(QString());
    for (ui::CaixaMascara *m : {MSKDT_DF, MSKDT_VCTO, MSKDT_DESPREC, MSKDT_NFFAT, MSKDT_PAGO})
        m->setText(kMascaraData);

    // The pay-now choice and the account picker start afresh.
    OPTPAGARAGORA->setAutoExclusive(false);
    // Qt does not let the checked button of an auto-exclusive group be unchecked. Exclusivity is
    // therefore switched off on both buttons, both are unchecked, and only then is it switched
    // back on.
    OPTBAIXAR_NAO->setAutoExclusive(false);
    OPTPAGARAGORA->setChecked(false);
    OPTBAIXAR_NAO->setChecked(false);
    OPTPAGARAGORA->setAutoExclusive(true);
    OPTBAIXAR_NAO->setAutoExclusive(true);
    OPTBaixaDia->setChecked(true);
    FRATELAPAG->hide();
    FRAVALORES->hide();
    // The account picker comes back and the chosen account's panel goes, the reverse of what
    // EXIBIR_FRACONTA_CORRENTE_TED does.
    FRACONTA_MOVIMENTO->show();
    FRACONTA_MOVIMENTO_CORRENTE->hide();
    CMBTIPO_CONTA->setEnabled(true);
    LBLMDOCCONTA->setText(QStringLiteral("DOCUMENTO .:"));
    GRIDOPERACAO->limparDados();
    GRIDDADOS->limparDados();
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    CMBMODELO_PAGTO->setEnabled(true);
    // A reversal is consented to afresh for each document shown.
    CHKESTORNO->setChecked(false);
    LBLTIPODEESTORNO->clear();
}

// ---- buttons ----------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::mostrarBotoes()
{
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] {
        botao(Botao::BTAJUDA)->show();
        botao(Botao::BTSAIR)->show();
        const QStringList nomes = botoesDaTela();
        // The process word and PRC pick the buttons, a missing PRC counting as 0. The loop walks
        // the screen's whole button list rather than the visible one, so buttons left from the
        // previous action are hidden too.
        const QStringList visiveis = botoesDoProcesso(LBLPROCESSO, PRC.value_or(0));
        for (const QString &nome : nomes)
            if (auto *b = findChild<QPushButton *>(nome))
                b->setVisible(visiveis.contains(nome));
    });
}

// ---- layout ---------------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MOSTRAR_OBJETOS()
{
    mostrarBotoes();

    FRAOPCAO->show();
    FRASTATUS->hide();
    LBLAJUDA->show();
    CMBOPCAO_PESQUISA->hide();
    LBLOPERACAO->hide();
    FRALISTA_LOTE->hide();
    TABGERAL->show();
    // Every tab, its frame and its subframes are hidden before the layout is applied. The layout
    // steps mostly just show things, so without this pass the pages of the last action would stay
    // beside the new ones.
    for (int p = 0; p < pagina::TOTAL; ++p) {
        TABGERAL->setTabVisible(p, false);
        if (auto *q = findChild<QWidget *>(quadroDaAba(p).toString()))
            q->hide();
        for (const QString &s : subquadrosDaAba(p))
            if (auto *q = findChild<QWidget *>(s))
                q->hide();
    }

    const LeiauteAcao *l = leiauteDaPalavra(LBLPROCESSO);
    // A word with no layout stops here, with all the tabs still hidden.
    if (!l)
        return;
    aplicarLeiaute(*l);
    // A reference, not a copy: the test for INCLUIR after the chain sees LBLPROCESSO as the layout
    // step left it.
    const QString &p = LBLPROCESSO;
    if (p == palavra::SEL_RAZAO)
        leiauteSelRazao();
    else if (p == palavra::INFORMAR)
        leiauteInformar();
    else if (p == palavra::INCLUIR)
        leiauteIncluir();
    else if (p == palavra::ENCERRAR)
        VALIDAR_STATUS();
    else if (p == palavra::LANCAR_RECEITA || p == palavra::LANCAR_DESPESA)
        leiauteLancarReceita();
    else if (p == palavra::LANCAR_BOLETO)
        leiauteLancarBoleto();
    else if (p == palavra::SEL)
        leiauteSel();
    // Set after the word's own step because VALIDAR_STATUS may have moved to another page; the
    // layout's page is the one that stands.
    TABGERAL->setCurrentIndex(l->paginaAtual);
    // Focus comes last for the same reason: VALIDAR_STATUS may just have given it to CMBCCSP.
    if (p == palavra::INCLUIR)
        TXTvValor->setFocus(Qt::OtherFocusReason);
}

// Applies the layout table for the current step. Tabs are only switched on here, never off, so it
// relies on MOSTRAR_OBJETOS having hidden them first.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::aplicarLeiaute(const LeiauteAcao &l)
{
    const qint32 pse = PSE.value_or(0);
    for (const AbaVisivel &a : l.abas)
        if (condicaoAtende(a.quando, pse))
            TABGERAL->setTabVisible(a.pagina, true);
    // Entries apply in table order, so when two that match the step name the same control, the
    // later one wins. A name that finds no widget is skipped.
    for (const AjusteControle &c : l.controles) {
        if (!condicaoAtende(c.quando, pse))
            continue;
        auto *w = findChild<QWidget *>(c.controle.toString());
        if (!w)
            continue;
        // Visibility and enabling are separate options: one left empty in the table keeps the
        // control as it was, including a state set by an earlier action.
        if (c.visivel)
            w->setVisible(*c.visivel);
        if (c.habilitado)
            w->setEnabled(*c.habilitado);
    }
    if (!l.ajuda.isEmpty())
        LBLAJUDA->setText(l.ajuda.toString());
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::leiauteSelRazao()
{
    const qint32 pse = PSE.value_or(0);
    LBLSELECIONADO->setText(CMBSEL->currentText());
    LBLAJUDA->setText(ajudaSelRazao(pse));
    OPTPESQ_NOME->setChecked(true);
    TXTPESQUISA->clear();

    const PresetTipoRazao preset = presetTipoRazao(PRC.value_or(0), pse);
    CMBTIPO_RS->clear();
    CMBTIPO_RS->addItems(preset.itens);
    // Qt makes the first item current when an empty combo is filled, so the preset has to be
    // chosen explicitly. If it is not among the items, findText gives -1 and the preset goes in as
    // typed text instead.
    const int i = CMBTIPO_RS->findText(preset.texto);
    if (i >= 0)
        CMBTIPO_RS->setCurrentIndex(i);
    else
        CMBTIPO_RS->setEditText(preset.texto);
    CMBTIPO_RS->setEnabled(preset.habilitado);

    // Step 4220 picks a current account in place of a party.
    PESQUISA_RAZAO->setVisible(pse != 4220);
    quadroContas_->setVisible(pse == 4220);
    if (pse != 4220) {
        TABGERAL->setTabText(pagina::RAZAO, QStringLiteral("Razão Social"));
        AJUSTAR_GRIDSELRAZAO();
    } else {
        TABGERAL->setTabText(pagina::RAZAO, QStringLiteral("C.Corrente"));
        FRAGRID_CONTA->limpar();
        CARREGAR_GRIDCONTACORRENTE();
    }
    // The kind preset is taken as the user's own choice of it, under its own trap.
    guardar(QStringLiteral("F-0493-00059"), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPO_RS_Click(); });
    (pse == 4220 ? FRAGRID_CONTA->TXTPESQUISA : TXTPESQUISA)->setFocus(Qt::OtherFocusReason);
}

// Sets the captions of the search. One that legendasInformar leaves empty keeps its present text.
// The side is the same one CARREGAR_COMBO writes, since both ask with the same PRC and PSE.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::leiauteInformar()
{
    const LegendasPesquisa l = legendasInformar(PRC.value_or(0), PSE.value_or(0));
    if (l.lado)
        LBLMLACTO->setText(*l.lado);
    if (l.selecao)
        LBLMSELECAO->setText(*l.selecao);
}

// The status check runs on the fields as they stand before the defaults are written. If it finds
// party and value complete, it also opens the payment page at this point.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::leiauteIncluir()
{
    VALIDAR_STATUS();
    preencherDefaultsNovo();
    regraDocumentoNaTela(true);
}

// Writes the starting values of a new posting. It chooses from the currency list that
// CARREGAR_COMBO fills for INCLUIR, so that list has to be loaded first.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::preencherDefaultsNovo()
{
    LBLnLDespREC->setText(QStringLiteral("Nova"));
    // The stamp joins user, date and time with hyphens. The date is the session's while the time
    // is the computer's clock, so the two need not belong to the same day.
    LBLFC_DT_HR_EM->setText(sessao().usuario + QLatin1Char('-') + texto::FORMATAR_DATA(sessao().data)
                            + QLatin1Char('-') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    const LadoLancamento l = lado();
    if (l != LadoLancamento::Nenhum) {
        LBLMTIPO_RECDESP->setText(l == LadoLancamento::Despesa ? QStringLiteral("TIPO DE DESPESA")
                                                     : QStringLiteral("TIPO DE RECEITA"));
        // The step is narrowed to 16 bits for the type lookup. Step 4220 fits; a step above 32767
        // would turn into another number and so look up another type.
        const qint16 passo = static_cast<qint16>(PSE.value_or(0));
        LBLIDtRECDESP = QString::number(l == LadoLancamento::Despesa ? texto::OBTER_TIPO_DESPESA(passo)
                                                           : texto::OBTER_TIPO_RECEITA(passo));
        preencher(CMBTIPO_RECDESP, tiposDoLado(l));
        // The type's key is derived from the step first, and its name is then chosen in the list
        // just filled for that side.
        escolherTexto(CMBTIPO_RECDESP, nomeTipoLancamento(l, LBLIDtRECDESP));
    }
    LBLRAZAO_SOCIAL_SEL->setText(LBLRAZAO_SOCIAL->text());
    LBLTIPO_RS->setText(CMBTIPO_RS->currentText());
    MSKDT_DESPREC->setText(texto::FORMATAR_DATA(sessao().data));
    LBLCFMO->setText(QStringLiteral("1,00"));
    // This key stays when the default currency is not in the list or its entry carries no key;
    // otherwise the entry's own key replaces it below.
    LBLcMO = QStringLiteral("1");
    escolherTexto(CMBMOEDA_ORIGINAL, moedaPadrao_);
    // The default currency's own key, when the list has it.
    if (const int i = CMBMOEDA_ORIGINAL->findText(moedaPadrao_); i >= 0 && !CMBMOEDA_ORIGINAL->itemData(i).toString().isEmpty())
        LBLcMO = CMBMOEDA_ORIGINAL->itemData(i).toString();
    LBLSIGLA->setText(QStringLiteral("R$"));
}

// The service frame shows only together with the fiscal one: with q.fiscal false both are hidden,
// whatever q.servico says. leiauteIncluir passes true for ambosCasos and leiauteLancarReceita
// passes false.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::regraDocumentoNaTela(bool ambosCasos)
{
    const QuadrosDocumento q = regraDocumento(PRC.value_or(0), PSE.value_or(0), ambosCasos);
    FRADOCUMENTO_SEL->setVisible(q.fiscal);
    FRADOCUMENTO_SEL_SERVICO->setVisible(q.fiscal && q.servico);
}

// Lays out the direct posting of a receipt, and of an expense too, since MOSTRAR_OBJETOS sends
// both words here.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::leiauteLancarReceita()
{
    LBLnLDespREC->setText(QStringLiteral("Nova"));
    LBLFC_DT_HR_EM->setText(sessao().usuario + QLatin1Char('-') + texto::FORMATAR_DATA(sessao().data)
                            + QLatin1Char('-') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    regraDocumentoNaTela(false);
    // The status check opens the payment page with its defaults before the page shows.
    TABGERAL->setTabVisible(pagina::PAGAMENTO, false);
    VALIDAR_STATUS();
    // Shown whatever the check found. With party or value still missing, VALIDAR_STATUS has not
    // opened the page, so it appears without the amounts and payment type it would have filled in.
    TABGERAL->setTabVisible(pagina::PAGAMENTO, true);
    FRAOPFI->show();
    FRAOPFI->setEnabled(true);
}

// Loads the batch into the grid and reads the slips to pay back from the grid's rows, while
// CARREGAR_GRIDDUPLICATA_BOLETO takes them from its query result. Both then go through
// mostrarValorDoLote and prepararPagamentoDoLote.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::leiauteLancarBoleto()
{
    // The batch comes first as the bills to pay; the user may then list it otherwise.
    FRALISTA_LOTE->show();
    OPTBOLETOS_LOTE->setChecked(true);
    // The bank-slip list has no layout or order to choose, the same state CMBLISTA_LOTE_Click
    // leaves for it.
    CMBGRID->setEnabled(false);
    CMBORDENAR_LOTE->setEnabled(false);
    ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, QStringLiteral("DEBITO"), QStringLiteral("NORMAL"),
                                QStringLiteral("PADRAO"));
    const qint32 lote = static_cast<qint32>(db::chaveNumerica(LBLNRCTRL->text()).value_or(0));
    const int linhas = ui::CARREGAR_GRID_LANCAMENTOS(*GRIDDADOS, QStringLiteral("DEBITO"), QStringLiteral("NORMAL"),
                                                     lote, CMBORDENAR_LOTE->currentText(), sessao().CMS);
    // Has to follow the loading of the rows it reads and precede mostrarValorDoLote, which adds up
    // this list.
    loteAPagar_ = lote::boletosDaGrade(*GRIDDADOS);
    texto::Dinheiro total;
    // Adds the paid amounts shown from row 1 on. An empty cell is skipped and one that cannot be
    // read as money counts as zero: 100,00, a blank and 50,00 give 150,00.
    for (int r = 1; r < GRIDDADOS->linhas(); ++r) {
        const QString pago = GRIDDADOS->texto(r, ui::ColunaParcela::VALOR_PAGO);
        if (!pago.isEmpty())
            total += texto::Dinheiro::doBrasil(pago, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
    }
    LBLvDISPONIVEL->setText(total.formatar());
    mostrarValorDoLote();
    LBLMRESULTADO->show();
    LBLMRESULTADO->setText(QStringLiteral("TOTAL"));
    LBLvSELECIONADO->hide();
    LBLvPdte->hide();
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(linhas));
    LBLITENSELECIONADOS->show();
    BTPESQUISAR->hide();
    prepararPagamentoDoLote();
}

// Lays out a stored posting. It mostly shows frames, relying on MOSTRAR_OBJETOS having hidden the
// tabs' subframes, so that those of the last posting shown do not remain.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::leiauteSel()
{
    const qint32 codigo = PRC.value_or(0);
    const qint32 pse = PSE.value_or(0);
    FRADOCUMENTO_SEL->hide();
    FRADOCUMENTO_SEL_SERVICO->hide();
    // The reversal page opens only for the pairs of PRC and step that regraEstorno accepts.
    if (regraEstorno(codigo, pse)) {
        TABGERAL->setTabVisible(pagina::ESTORNAR, true);
        FRAESTORNAR->show();
        // What the button reverses, named as the user looked it up.
        LBLTIPODEESTORNO->setText(CMBSEL->currentText() + QStringLiteral(" - ") + LBLMSELECAO->text()
                                  + QStringLiteral(" ") + (pse == passoEstorno::FATURA ? LBLNR_FATURA : TXTNR_DESPREC->text()));
        // Unchecked on each display, so consent given for one document does not count for the
        // next.
        CHKESTORNO->setChecked(false);
    }
    // This compares text, not numbers: "2" and "10" both sort after "1" and show the instalment
    // frame, while "1" and an empty text show the due-date frame.
    if (QString::compare(LBLTPAR, QStringLiteral("1")) > 0)
        FRAOPFI_PARCELA->show();
    else
        FRAOPFI_VENCTO->show();
    for (const QString &q : quadrosDaOperacaoGravada(LBLOPFI))
        if (auto *w = findChild<QWidget *>(q))
            w->show();
}

// ---- lists -------------------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CARREGAR_COMBO()
{
    // Each action word fills its own lists and returns; a word with no branch here loads nothing.
    const QString &p = LBLPROCESSO;
    // The maintenance modes have no side of their own: the search's step names it.
    // The lists take it before the layout shows it, or the first search of those
    // screens would offer neither the side's party kinds nor its dates.
    if (p == palavra::INFORMAR)
        if (const LegendasPesquisa lg = legendasInformar(PRC.value_or(0), PSE.value_or(0)); lg.lado)
            LBLMLACTO->setText(*lg.lado);
    // Taken after the caption above may have changed, because the lists below depend on the side.
    const LadoLancamento l = lado();
    auto modeloPagamento = [this] {
        CMBMODELO_PAGTO->clear();
        CMBMODELO_PAGTO->addItems({QStringLiteral("PAGAMENTO SIMPLES"), QStringLiteral("PAGAMENTO COMPOSTO")});
        CMBMODELO_PAGTO->setCurrentIndex(0);
    };
    // An empty flag means the posting has no side, and the payment types are then left as they
    // are. The list is filled before any warning that came with it is shown.
    auto tiposPagamento = [this](const QString &flag) {
        if (flag.isEmpty())
            return;
        const db::ComAviso<Itens> tipos = tiposPagamentoDoLado(flag);
        preencher(CMBTIPO_OPFI, tipos.valor);
        ui::mostrarAviso(tipos.aviso, this);
    };

    if (p == palavra::SEL) {
        // The reasons offered for the step that reverses; one is chosen for each reversal.
        CMBJUSTIFICATIVA->clear();
        // The reason's code goes together with the list, so a reason picked for an earlier
        // document cannot stay behind an empty combo.
        LBLCES.clear();
        if (PSE)
            ui::PREENCHER_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                       QStringLiteral("PSE"), QString::number(*PSE));
        // No reason is preselected. Without a step the list is not filled at all and stays empty.
        CMBJUSTIFICATIVA->setCurrentIndex(-1);
        return;
    }
    if (p == palavra::LANCAR_BOLETO || p == palavra::LANCAR_RECEITA) {
        modeloPagamento();
        if (l == LadoLancamento::Receita)
            tiposPagamento(QStringLiteral("SELR"));
        else if (l == LadoLancamento::Despesa)
            tiposPagamento(PRC == prc::BOLETO_DUPLICATA ? QStringLiteral("PGBol") : QStringLiteral("SELD"));
        // An expense takes the bank-slip payment types only when PRC is the batch mode; any other
        // expense takes the general ones.
        return;
    }
    if (p == palavra::INFORMAR) {
        CMBOPCAO_PESQUISA->clear();
        CMBOPCAO_PESQUISA->addItems({QStringLiteral("TUDO"), QStringLiteral("VENCENDO"),
                                     QStringLiteral("VENCENDO + VENCIDAS"), QStringLiteral("VENCENDO + A VENCER"),
                                     QStringLiteral("A VENCER"), QStringLiteral("VENCIDAS"), QStringLiteral("DCC")});
        CMBOPCAO_PESQUISA->setCurrentIndex(0);
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto")});
        if (l == LadoLancamento::Despesa)
            CMBFILTRO->addItem(QStringLiteral("Data Duplicata"));
        // Index 1 is the due date. The expense-only entry is appended at the end, so the index
        // holds for both sides, and the click handler is called so the choice takes effect.
        CMBFILTRO->setCurrentIndex(1);
        CMBFILTRO_Click();
        preencher(CMBMODELO_NFFATURA, modelosNotaFatura());
        // The refilled list shows no model: none narrows the note number's check unseen.
        LBLmDFat.clear();
        if (l == LadoLancamento::Despesa) {
            const db::ComAviso<Itens> tipos = tiposRazaoDoLado(QStringLiteral("P_LD"));
            preencher(CMBTIPORAZAO, tipos.valor);
            ui::mostrarAviso(tipos.aviso, this);
        } else if (l == LadoLancamento::Receita) {
            const db::ComAviso<Itens> tipos = tiposRazaoDoLado(QStringLiteral("P_LR"));
            preencher(CMBTIPORAZAO, tipos.valor);
            ui::mostrarAviso(tipos.aviso, this);
            // A receipt search starts on customers and runs the choice's handler at once; an
            // expense search has no such preset.
            escolherTexto(CMBTIPORAZAO, QStringLiteral("CLIENTE"));
            CMBTIPORAZAO_Click();
        }
        return;
    }
    if (p != palavra::INCLUIR)
        return;

    if (PRC) {
        modeloPagamento();
        tiposPagamento(l == LadoLancamento::Receita   ? QStringLiteral("SELR")
                       : l == LadoLancamento::Despesa ? QStringLiteral("SELD")
                                            : QString());
        // Only the payment type is open at first; form and operation start locked, as they also do
        // when VALIDAR_STATUS opens the payment page.
        CMBTIPO_OPFI->setEnabled(true);
        CMBFORMA_OPFI->setEnabled(false);
        CMBOPERACAO_FINANCEIRA->setEnabled(false);
    }
    preencher(CMBMOEDA_ORIGINAL, moedas());
    escolherTexto(CMBMOEDA_ORIGINAL, moedaPadrao_);
    LBLSIGLA->setText(QStringLiteral("R$"));
    preencher(CMBCCSP, estatisticasDoPasso(PSE.value_or(0)));
    // The refilled list shows no code: one chosen for an earlier posting, and its
    // classification, would otherwise be saved with this one unseen.
    LBLcCSP.clear();
    for (QLabel *l : {LBLCCC, LBLCENTRO_CUSTO, LBLGRD, LBLGRUPO_DESPESA, LBLcGD, LBLNOME_GASTO, LBLTPD, LBLNOME_DESPCOD,
                      LBLCAR, LBLNOME_ARRECADACAO, LBLcCR, LBLNOME_RECCOD})
        l->clear();

    const qint32 codigo = PRC.value_or(0);
    // Only these two modes go on to the fiscal model; in the others LBLMDF and the model combo are
    // left untouched.
    if (codigo != prc::DF_DESPESA && codigo != prc::RECEITA)
        return;
    const ModeloDoPasso m = modeloDoPasso(codigo, PSE.value_or(0));
    // A step that fixes no model starts without one: the last posting's model never stays.
    LBLMDF = m.mdf.value_or(QString());
    nIDmDF = 0;
    if (m.carregaNatureza)
        preencher(CMBNATUREZANFSE, naturezasServico());
    if (m.carregaModelos)
        preencher(CMBMODELOFISCAL, modelosFiscaisDoPasso(PSE.value_or(0)));
    // Expenses need a non-zero numeric key and receipts any text at all. A model of "0" therefore
    // leaves an expense's combo open but would lock a receipt's.
    const bool fixo = codigo == prc::DF_DESPESA ? db::chaveNumerica(LBLMDF).value_or(0) != 0 : !LBLMDF.isEmpty();
    if (fixo) {
        // The step fixes the model: the combo shows it, with its key, and is locked.
        preencher(CMBMODELOFISCAL, {{nomeModeloFiscal(LBLMDF), LBLMDF}});
        CMBMODELOFISCAL->setCurrentIndex(0);
        // The handler runs on the single entry just selected, so a fixed model takes effect the
        // same way as one picked by the user, and only then is the combo locked.
        CMBMODELOFISCAL_Click();
        CMBMODELOFISCAL->setEnabled(false);
    } else {
        // Unlocks the combo that an earlier step with a fixed model may have locked.
        CMBMODELOFISCAL->setEnabled(true);
    }
}

// ---- action, status, restart ------------------------------------------------------------------------

QString FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::modoDoPasso(qint32 pse)
{
    // A step with no action word of its own keeps the word in force.
    return processoDaAcao(PRC.value_or(0), pse).value_or(LBLPROCESSO);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(QStringLiteral("F-0050-00039"), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        // When statusNovo gives no answer, LBLSPS_NEW keeps its earlier value. The dates go in as
        // the boxes' text, so an untouched box passes its blank mask.
        if (const auto sps = statusNovo(lado(), OPTPAGARAGORA->isChecked(), MSKDT_PAGO->text(), MSKDT_VCTO->text()))
            LBLSPS_NEW = *sps;
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// Repaints the five status lights from the fields and, the first time party and value are
// complete, opens the payment page. It may be called again at any time: later calls only repaint.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::VALIDAR_STATUS()
{
    guardar(QStringLiteral("F-0050-00083"), QStringLiteral("VALIDAR_STATUS"), [this] {
        CamposStatus c;
        c.CRS = LBLCRS;
        c.valor = TXTvValor->text();
        c.cMO = LBLcMO;
        c.cCSP = LBLcCSP;
        c.documento = TXTDOCUMENTO->text();
        c.PRC = textoPRC();
        c.NR_DF = TXTNR_DF->text();
        // A date that cannot be read, the blank mask included, goes to the check as a null date.
        c.DT_DF = texto::lerDataBrasil(MSKDT_DF->text()).value_or(QDate());
        c.nLDespREC = LBLnLDespREC->text();
        // The namespace is spelled out because inside the class the plain name means this method,
        // which takes no arguments.
        const LuzesStatus luzes = lancamentos::VALIDAR_STATUS(c);
        pintarStatus(LBLSTATUS_RAZAO, luzes.razao);
        pintarStatus(LBLSTATUS_LANCAMENTO, luzes.lancamento);
        pintarStatus(LBLSTATUS_ESTATISTICA, luzes.estatistica);
        pintarStatus(LBLSTATUS_DOCUMENTO, luzes.documento);
        pintarStatus(LBLSTATUS_PAGAMENTO, luzes.pagamento);

        // A visible payment page already has its defaults. Without this return, each new check
        // would overwrite the payment type and amount the user has since entered.
        if (!luzes.abrePagamento() || TABGERAL->isTabVisible(pagina::PAGAMENTO))
            return;
        // The first time party and value are complete the payment page opens with its defaults.
        TABGERAL->setTabVisible(pagina::PAGAMENTO, true);
        FRAOPFI->show();
        FRAOPFI->setEnabled(true);
        CMBTIPO_OPFI->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setEnabled(false);
        CMBFORMA_OPFI->setEnabled(false);
        escolherTexto(CMBTIPO_OPFI, QStringLiteral("A VISTA"));
        CMBTIPO_OPFI_Click();
        FRAOPFI_VENCTO->show();
        // Nothing is paid yet, so the whole value is open: a value of 150,00 gives total 150,00,
        // posted 0,00, open 150,00 and a first payment of 150,00.
        LBLvTOTAL->setText(TXTvValor->text());
        LBLvLANCADO->setText(QStringLiteral("0,00"));
        LBLvAberto->setText(LBLvTOTAL->text());
        TXTVALOR->setText(LBLvTOTAL->text());
        TXTVALOR->setEnabled(true);
        // The current-account step allows one kind of payment, at sight and as an account debit,
        // so both choices are made here and locked.
        if (PSE == 4220) {
            LBLfOpfi = QStringLiteral("1");
            escolherTexto(CMBTIPO_OPFI, QStringLiteral("A VISTA"));
            CMBTIPO_OPFI->setEnabled(false);
            escolherTexto(CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
            CMBOPERACAO_FINANCEIRA->setEnabled(false);
            CMBOPERACAO_FINANCEIRA_Click();
        } else {
            FRAOPFI->setEnabled(true);
            FRAOPFI_CtaCC->setEnabled(true);
            FRADATAPGTO->setEnabled(true);
            TXTVALOR->setEnabled(true);
        }
        // An opener that brings its own action goes straight to payment; otherwise the statistics
        // code is asked for first. During MOSTRAR_OBJETOS the layout's own page is set afterwards
        // and prevails.
        if (modoDeAcesso(LBLOUTROFORM)) {
            TABGERAL->setCurrentIndex(pagina::PAGAMENTO);
        } else {
            TABGERAL->setCurrentIndex(pagina::ESTATISTICA);
            CMBCCSP->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace arv::lancamentos
