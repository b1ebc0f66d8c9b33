// The posting screen: its controls and their names, the action strip, the tab
// pages and buttons put together, and the helpers its other files share. Each
// page's layout and each concern's handlers are in the lancto_*.cpp files.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/postings/posting/grade_pagamento_composto.h"
#include "finance/postings/posting/lancto_interno.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QPointer>
#include <QFocusEvent>

namespace arv::lancamentos {

namespace {

// Runs a rule on every key pressed in a control; the rule answers true to drop the key.
class RegraTecla final : public QObject {
public:
    using Regra = std::function<bool(QKeyEvent *)>;
    // The filter is made a child of the control it watches, so Qt deletes it together with the
    // control and nobody has to keep a pointer. Whatever the rule captures must stay valid for
    // that long.
    RegraTecla(QWidget *controle, Regra regra) : QObject(controle), regra_(std::move(regra))
    {
        controle->installEventFilter(this);
    }

protected:
    // Answering true stops the event before the control sees it, which is how a key gets dropped.
    // With several filters on one control Qt runs the latest installed first, so a key dropped
    // there never reaches the earlier rules.
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Releases, shortcut overrides and other events pass untouched. A key held down repeats as
        // further KeyPress events, and the rule runs for each of them. The test also makes the
        // cast below valid.
        if (e->type() != QEvent::KeyPress)
            return false;
        return regra_(static_cast<QKeyEvent *>(e));
    }

private:
    Regra regra_;
};

// Runs an action when a control loses the focus.
class AoSair final : public QObject {
public:
    // Also a child of its control. Unlike the key rule it can fire while the screen is being
    // destroyed, because a control may lose the focus on its way out; the screen's destructor
    // therefore deletes these filters early.
    AoSair(QWidget *controle, std::function<void()> acao) : QObject(controle), acao_(std::move(acao))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::FocusOut)
            return false;
        // Another window taking the focus (a message box, a list opening) is no leaving.
        const auto motivo = static_cast<QFocusEvent *>(e)->reason();
        // A leave handler that opens a message box makes its own control lose the focus again,
        // with the active window reason. Without this test the handler would be entered a second
        // time, and opening a combo's list would count as leaving the combo.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            acao_();
        // The event is let through even after the action ran, since the control still needs it to
        // hide its cursor and repaint without focus.
        return false;
    }

private:
    // Runs with no arguments; what it captures, such as the screen, must still be whole when the
    // focus moves.
    std::function<void()> acao_;
};

} // namespace

namespace lancto_tela {

// The label becomes rich text, so the caption is escaped first: an ampersand or an angle bracket
// in it shows as typed instead of being read as markup. The target is a mere placeholder; a click
// is reported through the label's linkActivated signal.
void comoLink(QLabel *l, const QString &texto)
{
    l->setText(QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>"));
    // Both flags are needed: with the mouse flag alone the link could not be reached and activated
    // from the keyboard.
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

// Reduces a key press to one character code for the key rules: 8 for Backspace, 13 for either
// Enter key, the UTF-16 code of a printable character, and 0 for everything else. "A" gives 65 and
// "ç" gives 231, while an arrow, Tab or Ctrl+C gives 0. A rule must let 0 pass if navigation and
// shortcuts are to keep working.
int codigoTecla(const QKeyEvent *k)
{
    // Backspace and Enter are tested before the modifiers, so Ctrl+Enter still counts as 13. They
    // also need their own tests because their text is a control character, which the last line
    // would turn into 0.
    if (k->key() == Qt::Key_Backspace)
        return 8;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return 13;
    // Held with Ctrl, Alt or Meta a key is a command and not typed text, so its letter is not
    // reported. Shift is left out of the test because it is part of typing capitals and symbols.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString t = k->text();
    // The empty test comes first, as at(0) on an empty text is out of range. Only the first UTF-16
    // unit is looked at.
    return t.isEmpty() || !t.at(0).isPrint() ? 0 : t.at(0).unicode();
}

void instalarRegraTecla(QWidget *controle, std::function<bool(QKeyEvent *)> regra)
{
    // Not stored anywhere on purpose: the constructor hands ownership to the control. Calling this
    // twice for one control adds a second rule and does not replace the first.
    new RegraTecla(controle, std::move(regra));
}

// Returns the filter so that the caller can delete it before its control goes. Deleting it is
// enough to detach it, since Qt removes a destroyed object from the filter list.
QObject *instalarAoSair(QWidget *controle, std::function<void()> acao)
{
    return new AoSair(controle, std::move(acao));
}

} // namespace lancto_tela

using namespace lancto_tela;

// Creates the named controls, lays out the pages and buttons, binds the handlers and notes the
// starting mode, but does not start the screen: that is left to INICIAR_TELA, called by
// abrirLancamento. Several members are only aliases of controls inside PESQUISA_RAZAO, such as
// FRAGRID, TXTPESQUISA and GRIDRAZAO. C++ initialises members in the order of their declaration
// and not of this list, so PESQUISA_RAZAO has to be declared before those aliases or they would
// read an unset pointer.
FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI(const db::Sessao &sessao,
                                                                     const QString &moedaPadrao,
                                                                     const AberturaLancamento &abertura,
                                                                     QWidget *pai)
    : Tela(QLatin1Char('F'), 434, sessao, pai),
      BlocoDatas(this, {.legendasLink = true, .anoEPeriodo = true}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      LBLOPERACAO(kit::rotulo(this, "LBLOPERACAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRASTATUS(ui::nomeado(new QFrame(this), "FRASTATUS")),
      LBLSELECIONADO(kit::rotulo(this, "LBLSELECIONADO")),
      LBLSTATUS_RAZAO(kit::rotulo(this, "LBLSTATUS_RAZAO")),
      LBLSTATUS_LANCAMENTO(kit::rotulo(this, "LBLSTATUS_LANCAMENTO")),
      LBLSTATUS_ESTATISTICA(kit::rotulo(this, "LBLSTATUS_ESTATISTICA")),
      LBLSTATUS_DOCUMENTO(kit::rotulo(this, "LBLSTATUS_DOCUMENTO")),
      LBLSTATUS_PAGAMENTO(kit::rotulo(this, "LBLSTATUS_PAGAMENTO")),
      TABGERAL(ui::nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAO_SOCIAL(kit::quadro(this, "FRARAZAO_SOCIAL")),
      LBLRAZAO_SOCIAL(kit::rotulo(this, "LBLRAZAO_SOCIAL")),
      FRAOPCSTRAZAO(kit::quadro(this, "FRAOPCSTRAZAO")),
      OPTPESQ_NOME(kit::opcao(this, "OPTPESQ_NOME")),
      LBLMTIPO(kit::rotulo(this, "LBLMTIPO")),
      CMBTIPO_RS(kit::lista(this, "CMBTIPO_RS")),
      FRACC(kit::quadro(this, "FRACC")),
      OPTFISICA(kit::opcao(this, "OPTFISICA")),
      OPTJURIDICA(kit::opcao(this, "OPTJURIDICA")),
      PESQUISA_RAZAO(ui::nomeado(new partes::PesquisaPartes(this), "PESQUISA_RAZAO")),
      FRAGRID(PESQUISA_RAZAO->FRAGRID),
      TXTPESQUISA(PESQUISA_RAZAO->FRAGRID->TXTPESQUISA),
      OPTQQPARTE(PESQUISA_RAZAO->FRAGRID->OPTQQPARTE),
      OPTCOMECA(PESQUISA_RAZAO->FRAGRID->OPTCOMECA),
      OPTFIM(PESQUISA_RAZAO->FRAGRID->OPTFIM),
      LBLMNOMECLIENTE(ui::nomeado(PESQUISA_RAZAO->FRAGRID->LBLMNOME, "LBLMNOMECLIENTE")),
      LBLLIMPARPESQUISA(PESQUISA_RAZAO->FRAGRID->LBLLIMPARPESQUISA),
      GRIDRAZAO(ui::nomeado(PESQUISA_RAZAO->GRIDDADOS, "GRIDRAZAO")),
      // The same caption as the party search it stands in for.
      FRAGRID_CONTA(ui::nomeado(new ui::QuadroBusca(QStringLiteral("RAZÃO SOCIAL"),
                                                    ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, this),
                                "FRAGRID_CONTA")),
      GRIDCONTA(ui::nomeado(new ui::Grade(this), "GRIDCONTA")),
      FRALANCAMENTO(kit::quadro(this, "FRALANCAMENTO")),
      LBLMLACTO(kit::rotulo(this, "LBLMLACTO")),
      LBLnLDespREC(kit::valor(this, "LBLnLDespREC", valorLancto(90))),
      LBLFC_DT_HR_EM(kit::valor(this, "LBLFC_DT_HR_EM", valorLancto())),
      LBLTIPO_RS(kit::valor(this, "LBLTIPO_RS", valorLancto(120))),
      LBLRAZAO_SOCIAL_SEL(kit::valor(this, "LBLRAZAO_SOCIAL_SEL", valorLancto())),
      LBLMTIPO_RECDESP(kit::rotulo(this, "LBLMTIPO_RECDESP")),
      CMBTIPO_RECDESP(kit::lista(this, "CMBTIPO_RECDESP")),
      LBLMVALOR(kit::rotulo(this, "LBLMVALOR")),
      TXTvValor(kit::caixa(this, "TXTvValor")),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA")),
      CMBMOEDA_ORIGINAL(kit::lista(this, "CMBMOEDA_ORIGINAL")),
      LBLCFMO(kit::valor(this, "LBLCFMO", numeroLancto(110))),
      MSKDT_DESPREC(kit::caixaMascara(this, "MSKDT_DESPREC")),
      FRAESTATISTICA(kit::quadro(this, "FRAESTATISTICA")),
      CMBCCSP(kit::lista(this, "CMBCCSP")),
      LBLCCC(kit::valor(this, "LBLCCC", valorLancto(70))),
      LBLCENTRO_CUSTO(kit::valor(this, "LBLCENTRO_CUSTO", valorLancto(300))),
      FRAESTATISTICA_DESPESA(kit::quadro(this, "FRAESTATISTICA_DESPESA")),
      LBLTPD(kit::valor(this, "LBLTPD", valorLancto(70))),
      LBLNOME_DESPCOD(kit::valor(this, "LBLNOME_DESPCOD", valorLancto(300))),
      LBLcGD(kit::valor(this, "LBLcGD", valorLancto(70))),
      LBLNOME_GASTO(kit::valor(this, "LBLNOME_GASTO", valorLancto(300))),
      LBLGRD(kit::valor(this, "LBLGRD", valorLancto(70))),
      LBLGRUPO_DESPESA(kit::valor(this, "LBLGRUPO_DESPESA", valorLancto(300))),
      FRAESTATISTICA_RECEITA(kit::quadro(this, "FRAESTATISTICA_RECEITA")),
      LBLcCR(kit::valor(this, "LBLcCR", valorLancto(70))),
      LBLNOME_RECCOD(kit::valor(this, "LBLNOME_RECCOD", valorLancto(300))),
      LBLCAR(kit::valor(this, "LBLCAR", valorLancto(70))),
      LBLNOME_ARRECADACAO(kit::valor(this, "LBLNOME_ARRECADACAO", valorLancto(300))),
      FRADOCUMENTO(kit::quadro(this, "FRADOCUMENTO")),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO")),
      TXTOBSERVACAO(kit::caixa(this, "TXTOBSERVACAO")),
      LBLNRCTRL(kit::valor(this, "LBLNRCTRL", valorLancto(100))),
      FRADOCUMENTO_SEL(kit::quadro(this, "FRADOCUMENTO_SEL")),
      TXTNR_DF(kit::caixa(this, "TXTNR_DF")),
      CMBMODELOFISCAL(kit::lista(this, "CMBMODELOFISCAL")),
      MSKDT_DF(kit::caixaMascara(this, "MSKDT_DF")),
      FRADOCUMENTO_SEL_SERVICO(kit::quadro(this, "FRADOCUMENTO_SEL_SERVICO")),
      CMBNATUREZANFSE(kit::lista(this, "CMBNATUREZANFSE")),
      TXTDESCRICAO_SERVICO(kit::caixa(this, "TXTDESCRICAO_SERVICO")),
      BTNFSe(kit::botao(this, "BTNFSe")),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR")),
      CMBJUSTIFICATIVA(kit::lista(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(kit::caixa(this, "TXTJUSTIFICATIVA")),
      LBLTIPODEESTORNO(kit::rotulo(this, "LBLTIPODEESTORNO")),
      LBLMSGESTORNO(kit::rotulo(this, "LBLMSGESTORNO")),
      CHKESTORNO(kit::marca(this, "CHKESTORNO")),
      FRAOPFI(kit::quadro(this, "FRAOPFI")),
      CMBMODELO_PAGTO(kit::lista(this, "CMBMODELO_PAGTO")),
      TXTVALOR(kit::caixa(this, "TXTVALOR")),
      LBLvTOTAL(kit::valor(this, "LBLvTOTAL", numeroLancto(120))),
      LBLvLANCADO(kit::valor(this, "LBLvLANCADO", numeroLancto(120))),
      LBLvAberto(kit::valor(this, "LBLvAberto", numeroLancto(120))),
      LBLMTIPO_OPFI(kit::rotulo(this, "LBLMTIPO_OPFI")),
      CMBTIPO_OPFI(kit::lista(this, "CMBTIPO_OPFI")),
      CMBFORMA_OPFI(kit::lista(this, "CMBFORMA_OPFI")),
      CMBOPERACAO_FINANCEIRA(kit::lista(this, "CMBOPERACAO_FINANCEIRA")),
      FRAOPFI_VENCTO(kit::quadro(this, "FRAOPFI_VENCTO")),
      MSKDT_VCTO(kit::caixaMascara(this, "MSKDT_VCTO")),
      FRAOPFI_PARCELA(kit::quadro(this, "FRAOPFI_PARCELA")),
      CMBPARCELA(kit::lista(this, "CMBPARCELA")),
      CMBPRAZO_OPFI(kit::lista(this, "CMBPRAZO_OPFI")),
      FRAOPFI_BOLETO(kit::quadro(this, "FRAOPFI_BOLETO")),
      TXTCODBARRA(kit::caixa(this, "TXTCODBARRA")),
      FRAOPFI_CtaCartao(kit::quadro(this, "FRAOPFI_CtaCartao")),
      CMBADMINISTRADORA(kit::lista(this, "CMBADMINISTRADORA")),
      TXTNRORPAG(kit::caixa(this, "TXTNRORPAG")),
      FRAOPFI_CtaCC(kit::quadro(this, "FRAOPFI_CtaCC")),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO")),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      OPTCCATIVA(kit::opcao(this, "OPTCCATIVA")),
      OPTCCENCERRADA(kit::opcao(this, "OPTCCENCERRADA")),
      OPTCCTODAS(kit::opcao(this, "OPTCCTODAS")),
      CMBNOME_CONTA(kit::lista(this, "CMBNOME_CONTA")),
      FRACONTA_MOVIMENTO_CORRENTE(kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLNOMECTA_CORRENTE(kit::valor(this, "LBLNOMECTA_CORRENTE", valorLancto(110))),
      LBLAGENCIA(kit::valor(this, "LBLAGENCIA", valorLancto(110))),
      LBLFANTASIABCO(kit::valor(this, "LBLFANTASIABCO", valorLancto(110))),
      LBLMTARIFA_TED(kit::rotulo(this, "LBLMTARIFA_TED")),
      LBLTARIFA_TED(kit::valor(this, "LBLTARIFA_TED", numeroLancto(70))),
      LBLMDOCCONTA(kit::rotulo(this, "LBLMDOCCONTA")),
      TXTNRDOCBANCARIO(kit::caixa(this, "TXTNRDOCBANCARIO")),
      FRATELAPAG(kit::quadro(this, "FRATELAPAG")),
      OPTPAGARAGORA(kit::opcao(this, "OPTPAGARAGORA")),
      OPTBAIXAR_NAO(kit::opcao(this, "OPTBAIXAR_NAO")),
      LBLMSG_CCC(kit::rotulo(this, "LBLMSG_CCC")),
      FRAVALORES(kit::quadro(this, "FRAVALORES")),
      TXTvDADO(kit::caixa(this, "TXTvDADO")),
      TXTvTrocoDado(kit::caixa(this, "TXTvTrocoDado")),
      LBLvPago(kit::valor(this, "LBLvPago", numeroLancto(80))),
      LBLvDesc(kit::valor(this, "LBLvDesc", numeroLancto(80))),
      LBLvACRE(kit::valor(this, "LBLvACRE", numeroLancto(80))),
      LBLvTroco(kit::valor(this, "LBLvTroco", numeroLancto(80))),
      FRADATAPGTO(kit::quadro(this, "FRADATAPGTO")),
      OPTBaixaDia(kit::opcao(this, "OPTBaixaDia")),
      OPTBaixaAnt(kit::opcao(this, "OPTBaixaAnt")),
      OPTVENCTO(kit::opcao(this, "OPTVENCTO")),
      OPTOUTRADATA(kit::opcao(this, "OPTOUTRADATA")),
      MSKDT_PAGO(kit::caixaMascara(this, "MSKDT_PAGO")),
      FRAOPFI_DOCUMENTOOP(kit::quadro(this, "FRAOPFI_DOCUMENTOOP")),
      LBLMDOCUMENTOOP(kit::rotulo(this, "LBLMDOCUMENTOOP")),
      LBLMSGDOCUMENTOOP(kit::rotulo(this, "LBLMSGDOCUMENTOOP")),
      TXTNRDOCUMENTOOP(kit::caixa(this, "TXTNRDOCUMENTOOP")),
      FRAOPFI_GRID(kit::quadro(this, "FRAOPFI_GRID")),
      GRIDOPERACAO(ui::nomeado(new ui::Grade(this), "GRIDOPERACAO")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      FRAOPCAO_CSTA_REL(kit::quadro(this, "FRAOPCAO_CSTA_REL")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      FRATITULO(kit::quadro(this, "FRATITULO")),
      CMBOPCAO_PESQUISA(kit::lista(this, "CMBOPCAO_PESQUISA")),
      LBLTITULO_OPCAO(kit::rotulo(this, "LBLTITULO_OPCAO")),
      LBLMDESPREC(kit::rotulo(this, "LBLMDESPREC")),
      TXTNR_DESPREC(kit::caixa(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      CMBTIPORAZAO(kit::lista(this, "CMBTIPORAZAO")),
      CMBRAZAOSOCIAL(kit::lista(this, "CMBRAZAOSOCIAL")),
      FRAMOSTRARRS(kit::quadro(this, "FRAMOSTRARRS")),
      LBLRAZAOSOCIAL(kit::rotulo(this, "LBLRAZAOSOCIAL")),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA")),
      LBLMDOCFATURA(kit::rotulo(this, "LBLMDOCFATURA")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE")),
      LBLMSELECAO(kit::rotulo(this, "LBLMSELECAO")),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(ui::nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLMRESULTADO(kit::rotulo(this, "LBLMRESULTADO")),
      LBLvPdte(kit::valor(this, "LBLvPdte", numeroLancto(120))),
      LBLvSELECIONADO(kit::valor(this, "LBLvSELECIONADO", numeroLancto(120))),
      LBLvDISPONIVEL(kit::valor(this, "LBLvDISPONIVEL", numeroLancto(120))),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRALISTA_LOTE(kit::quadro(this, "FRALISTA_LOTE")),
      OPTBOLETOS_LOTE(kit::opcao(this, "OPTBOLETOS_LOTE")),
      OPTDUPLICATAS_LOTE(kit::opcao(this, "OPTDUPLICATAS_LOTE")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      CMBORDENAR_LOTE(kit::lista(this, "CMBORDENAR_LOTE")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS")),
      BTSACADO(kit::botao(this, "BTSACADO")),
      BTCARREGARRAZAO(kit::botao(this, "BTCARREGARRAZAO")),
      BTCONTABIL(kit::botao(this, "BTCONTABIL")),
      BTTRANSPORTE(kit::botao(this, "BTTRANSPORTE")),
      BTDESPESA_SERV(kit::botao(this, "BTDESPESA_SERV")),
      BTPAGAR(kit::botao(this, "BTPAGAR")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR")),
      BtConfirmar(kit::botao(this, "BtConfirmar")),
      BtConcluir(kit::botao(this, "BtConcluir")),
      BTENCERRAR(kit::botao(this, "BTENCERRAR")),
      BTESTORNAR(kit::botao(this, "BTESTORNAR")),
      moedaPadrao_(moedaPadrao), abertura_(abertura)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    // Procedures that keep the tags and names they are recorded under.
    renomearProcedimento(ui::proc::INICIAR_TELA, QStringLiteral("F-0434-00002"), QStringLiteral("INICIAR_TELA "));
    // The blank at the end of some of these names is part of the text passed on; trimming it would
    // change the recorded name.
    renomearProcedimento(ui::proc::CMBSEL_Click, QStringLiteral("X-0706-00009"), QStringLiteral("CMBSEL_Click "));
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0434-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0434-00101"),
                         QStringLiteral("BTCancelar_Click "));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0434-00102"), QStringLiteral("BTSAIR_Click "));

    setWindowTitle(QStringLiteral("Central de Lançamentos Receita e Despesa -Sistema Arventis"));
    // Drawn at 12000 by 9000 twips; its pages need a little more room than that.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // At 96 dots per inch a pixel is 15 twips, which makes 12000 by 9000 twips 800 by 600 pixels.
    // Both sides fall below this minimum, so Qt enlarges the window to 980 by 640.
    setMinimumSize(980, 640);

    montarAcoes();
    // Pages get their index from the order of these calls, 0 for the party page up to 8 for the
    // information page. A page inserted in the middle shifts the index of those after it. Each
    // caption is looked up by the constant of the page being added, so the two arguments of a call
    // must be kept in step.
    TABGERAL->addTab(montarPaginaRazao(), legendaAba(pagina::RAZAO).toString());
    TABGERAL->addTab(montarPaginaLancamento(), legendaAba(pagina::LANCAMENTO).toString());
    TABGERAL->addTab(montarPaginaEstatistica(), legendaAba(pagina::ESTATISTICA).toString());
    TABGERAL->addTab(montarPaginaDocumento(), legendaAba(pagina::DOCUMENTO).toString());
    TABGERAL->addTab(montarPaginaEstorno(), legendaAba(pagina::ESTORNAR).toString());
    TABGERAL->addTab(montarPaginaPagamento(), legendaAba(pagina::PAGAMENTO).toString());
    TABGERAL->addTab(montarPaginaPesquisa(), legendaAba(pagina::PESQUISA).toString());
    TABGERAL->addTab(montarPaginaResultado(), legendaAba(pagina::RESULTADO).toString());
    TABGERAL->addTab(montarPaginaInfo(), legendaAba(pagina::INFO).toString());

    auto *botoes = new QHBoxLayout;
    // The order of this list is the order on screen from left to right. A new button has to be
    // added here too, otherwise it stays outside the row and sits at the window's corner.
    for (QPushButton *b : {BTSACADO, BTCARREGARRAZAO, BTCONTABIL, BTTRANSPORTE, BTDESPESA_SERV, BTPAGAR,
                           BTPESQUISAR, BtConfirmar, BtConcluir, BTENCERRAR, BTESTORNAR})
        botoes->addWidget(b);
    // Takes up the spare width, which keeps the buttons together on the left at their natural
    // size.
    botoes->addStretch(1);
    BTSACADO->setText(QStringLiteral("R.Social"));
    BTCARREGARRAZAO->setText(QStringLiteral("Selecionar Razão"));
    BTCONTABIL->setText(QStringLiteral("Despesas DF"));
    BTTRANSPORTE->setText(QStringLiteral("Transporte"));
    BTDESPESA_SERV->setText(QStringLiteral("P.SERVIÇO"));
    BTPAGAR->setText(QStringLiteral("RECEBER FATURA"));
    // The ampersand makes the next letter the Alt shortcut, here Alt+P; it is not shown as text.
    // The captions of BTENCERRAR and BTSAIR claim Alt+E and Alt+S in the same way, so a new
    // shortcut should avoid these letters.
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));
    BtConfirmar->setText(QStringLiteral("Pagar"));
    BtConcluir->setText(QStringLiteral("Concluir"));
    BTENCERRAR->setText(QStringLiteral("&Encerrar "));
    BTESTORNAR->setText(QStringLiteral("Estornar"));
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    // The invoice receipt belongs to the collection screens, not built yet; the
    // search of stored titles has no query of its own on this screen.
    BTPAGAR->setEnabled(false);
    BTPESQUISAR->setEnabled(false);
    // Nothing to transport yet: the freight sub-form comes with its own screen.
    BTTRANSPORTE->setEnabled(false);

    // The controls were created as children of the screen; adding them to this layout moves them
    // under corpo(), the widget that holds the screen's content.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO);
    // With stretch 1 the tab pages take the extra height when the window grows, while the action
    // strip and the button row keep theirs.
    raiz->addWidget(TABGERAL, 1);
    raiz->addLayout(botoes);

    // The screen's own name for its cancel button, which the layout finds it by.
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BtCancelar)->setText(QStringLiteral("Cancelar"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    // Asked once, while the screen is built: help that becomes available later does not enable the
    // button of a screen already open.
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));

    // Prepares the columns of the composite payment grid before any handler or loading code can
    // touch it.
    AJUSTAR_GRIDPAGTOCOMPOSTO(*GRIDOPERACAO);
    // Created after the pages and not added to a layout in this constructor. As a child of the
    // screen it would appear at the top left corner once the screen is shown, hence the hide that
    // follows.
    rotuloCodigo_ = kit::legenda(this, QString());
    rotuloCodigo_->hide();

    // Handlers are bound after the pages have been built, so that the changes made while building
    // them set off none of these. If two of these calls put an event filter on the same control,
    // the one from the later call sees the event first; keep this in mind before changing their
    // order.
    ligarEventos();
    ligarEventosPagamento();
    ligarEventosPesquisa();
    ligarEventosEstorno();
    aplicarRegrasTeclas();

    // Form_Load: the opener's title becomes the mode; the screen starts in it.
    LBLOUTROFORM = abertura_.titulo();
    // Only the starting words are set here. For a maintenance mode the title is worked out from
    // both the mode and its action, such as "ESTORNAR", so abertura_ must be initialised before
    // this point.
    LBLPROCESSO = palavra::INICIAR.toString();
}

// Runs before the base class destroys the child controls, while the screen's members are still
// intact. The entries are QPointers, which turn null when their object is destroyed: a filter that
// already went with its control is therefore not deleted twice, as deleting null does nothing.
FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::~FINANCEIRO_FRMARQUIVO_LANCTO_OPFI()
{
    // The controls lose the focus as they go: no leave handler may run on a screen
    // that is being taken apart.
    for (const QPointer<QObject> &f : filtrosSaida_)
        delete f.data();
}

// Builds a grid of two rows. The first holds the action list, the operation name and the status
// strip; the second holds the help text across all four columns. CMBSEL is not created in the
// constructor's list but comes with the base screen, and it is moved into this frame by the
// layout.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarAcoes()
{
    FRAOPCAO->setTitle(QString());
    auto *g = new QGridLayout(FRAOPCAO);
    g->setContentsMargins(6, 4, 6, 4);
    // Reserves the width of about 40 characters, so that the list does not change size with the
    // entries loaded into it.
    CMBSEL->setMinimumContentsLength(40);
    g->addWidget(kit::legenda(FRAOPCAO, QStringLiteral("AÇÃO")), 0, 0);
    g->addWidget(CMBSEL, 0, 1);
    LBLOPERACAO->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(LBLOPERACAO, 0, 2);
    g->addWidget(FRASTATUS, 0, 3);
    // The status strip gets all the spare width; without this the columns would share it and
    // spread the action list away from its caption.
    g->setColumnStretch(3, 1);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setStyleSheet(QStringLiteral("color: #1a4f8b;"));
    // Room for the longest help line, so it never ends cut.
    LBLAJUDA->setMinimumHeight(LBLAJUDA->fontMetrics().lineSpacing() * 3);
    // The label is three lines high, so a short help text would otherwise float in the middle of
    // that space. Set to the top, the text starts at the same place whatever its length.
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(LBLAJUDA, 1, 0, 1, 4);

    auto *s = new QHBoxLayout(FRASTATUS);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(4);
    LBLSELECIONADO->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The longer action names do not fit beside the list and the step lights: they
    // go on a second line rather than lose their end.
    LBLSELECIONADO->setWordWrap(true);
    // The stretch gives the free width to the selected action's name, which pushes the step lights
    // to the right edge.
    s->addWidget(LBLSELECIONADO, 1);
    // The posting steps in the order they are shown, each light with its caption. A light added
    // here gets its size, its caption and its first colour from the loop below.
    const std::pair<QLabel *, const char *> indicadores[] = {{LBLSTATUS_RAZAO, "R. Social"},
                                                             {LBLSTATUS_LANCAMENTO, "Lançamento"},
                                                             {LBLSTATUS_ESTATISTICA, "Estatística"},
                                                             {LBLSTATUS_DOCUMENTO, "Documento"},
                                                             {LBLSTATUS_PAGAMENTO, "Pagamento"}};
    for (const auto &[l, texto] : indicadores) {
        // The captions are plain char literals with accents, as in "Lançamento", so their bytes
        // are read explicitly as UTF-8.
        l->setText(QString::fromUtf8(texto));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(86);
        l->setMargin(3);
        // Each light starts as not completed. This also stores its first colour value, without
        // which corStatus would answer 0, a value that stands for neither state.
        pintarStatus(l, false);
        s->addWidget(l);
    }
}

// Replaces the whole content of a list. The key travels with its text as the entry's user data,
// where chaveEscolhida finds it again. Texts should be unique: of two entries with the same text,
// only the first one's key can be read back. An empty itens leaves an empty list.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::preencher(QComboBox *combo, const Itens &itens)
{
    combo->clear();
    for (const Item &i : itens)
        combo->addItem(i.texto, i.chave);
    // Qt selects the first entry by itself when an empty list receives it. Without this line the
    // user would seem to have chosen that entry already. A handler on currentIndexChanged sees
    // both the selection and its removal.
    combo->setCurrentIndex(-1);
}

// Gives the key behind the text now shown, or "0" when there is none. It goes by the text and not
// by the current index, because in an editable list the user may have typed something after the
// last choice. With an entry "BOLETO" of key "7", the text "BOLETO" gives "7", whereas "boleto"
// gives "0", as the comparison respects case.
QString FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::chaveEscolhida(const QComboBox *combo)
{
    // The entry that shows the text carries the key; a text no entry has is no row.
    const int i = combo->findText(combo->currentText(), Qt::MatchExactly);
    if (i < 0)
        return QStringLiteral("0");
    const QString chave = combo->itemData(i).toString();
    // An entry can exist without a key: escolherTexto adds such entries for texts the list did not
    // hold. They count as no choice, like a text that was not found.
    return chave.isEmpty() ? QStringLiteral("0") : chave;
}

// Shows a text in a list in one of three ways: by selecting its entry, by writing it into the edit
// field, or, in a list that cannot be edited, by adding it as a new entry. An empty text that no
// entry has leaves the list with nothing chosen.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::escolherTexto(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto, Qt::MatchExactly);
    if (i >= 0) {
        combo->setCurrentIndex(i);
        return;
    }
    // Clears the earlier choice first, so that an old entry cannot stay selected behind a text
    // that does not belong to it, or remain visible when the text is empty.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(texto);
    else if (!texto.isEmpty()) {
        // A text the list does not hold (a lookup's answer, an opener's name) still shows.
        combo->addItem(texto, QString());
        // The new entry is the last one, so its index is the count less one: the fourth entry has
        // index 3. It stays until preencher reloads the list, and a second call with the same text
        // finds it and adds no duplicate.
        combo->setCurrentIndex(combo->count() - 1);
    }
}

// Reads back the number pintarStatus stored on the label, which spares callers from parsing its
// style sheet. A label never painted gives 0.
int FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::corStatus(const QLabel *indicador)
{
    return indicador->property("cor").toInt();
}

// Sets the stored state and the visible colour together; a light changed through its style sheet
// alone would leave corStatus with the old answer. The numbers keep red in the lowest byte, the
// reverse of the style sheet's notation: 255 goes with red, and 65280, which is 255 times 256,
// with green.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::pintarStatus(QLabel *indicador, bool completo)
{
    indicador->setProperty("cor", completo ? 65280 : 255);
    indicador->setStyleSheet(completo ? QStringLiteral("background: #00ff00; color: black; border-radius: 3px;")
                                      : QStringLiteral("background: #ff0000; color: white; border-radius: 3px;"));
}

// The side is not held in a variable of its own but worked out from the caption on each call. That
// caption must be set before anyone asks, and changing its wording can change which side the
// screen works on.
LadoLancamento FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::lado() const
{
    return ladoDoTexto(LBLMLACTO->text());
}

// The constructor only prepares the screen; INICIAR_TELA then starts it in the opener's mode,
// before it is shown. abertura.retorno is a plain pointer, so an opener that wants the result must
// stay alive for as long as the screen can report to it.
void abrirLancamento(const db::Sessao &sessao, const QString &moedaPadrao, const AberturaLancamento &abertura,
                     QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMARQUIVO_LANCTO_OPFI(sessao, moedaPadrao, abertura, pai);
    // The screen destroys itself when it is closed, so nothing here deletes it, and the pointer
    // must not be used once the modal call has been made.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
