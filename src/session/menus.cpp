/*
 * Builds the main window's menu bar and button bar from one constant table and turns a click into
 * an opened screen, a handed-over title or the exit. montarMenusEBotoes packs what the window
 * offers into an AmbienteMenus; montarMenus walks the table from top to bottom, creates the Qt
 * objects and has ligar wire whatever can be clicked. A click records the row's context word first
 * and then calls the row's opener, under the window's guard if the row has a procedure number. The
 * launcher panel and the last title live in one EstadoMenus, owned by the menu bar.
 */
#include "session/menus.h"

#include "core/db/sessao.h"
#include "core/ui/navegador.h"
#include "core/ui/titulo_entregue.h"
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/postings/posting/abertura_lancamento.h"
#include "finance/postings/settlement/abertura_baixa.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_operadorcaixa.h"
#include "finance/registrations/cards/financeiro_frmcadastro_adm.h"
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "finance/registrations/operations/financeiro_frmcadastro_convenio.h"
#include "finance/registrations/operations/financeiro_frmcadastro_opfi.h"
#include "finance/registrations/operations/financeiro_frmcadastro_prazoopfi.h"
#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"
#include "finance/registrations/party_finance/financeiro_frmcadastro_fornecedor_fin.h"
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"
#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"
#include "finance/treasury/central_cash/financeiro_frmcxcentral.h"
#include "finance/treasury/current_account/financeiro_frmctacorrente.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valchamado.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valctrato.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valtabserv.h"
#include "reports/general/financeiro_frmrelatorio_gerais.h"
#include "reports/registry/sis_frmrelatorio_cadastro_fin.h"
#include "services/adm_frmrh_central.h"
#include "services/agenda/sis_frmagenda.h"
#include "services/mail/sis_frmcorreio.h"
#include "services/tasks/sis_frmgerserv.h"
#include "services/tickets/sis_frmrcfi.h"
#include "session/abertura.h"
#include "session/financeiro_frmformulario.h"
#include "session/financeiro_frminfo.h"
#include "session/sis_frmajuda.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QToolBar>

namespace arv::sessao {

namespace {

// The menus' state for the run: what the window gave, and the launcher panel,
// which is created once and shown again on every later opening.
class EstadoMenus final : public QObject {
public:
    // Takes its own copy of ambiente, so the caller's structure may go out of scope once the menus
    // are built. The pointers and callbacks inside the copy still refer to the window, which has
    // to outlive this object.
    EstadoMenus(const AmbienteMenus &ambiente, QObject *pai) : QObject(pai), ambiente(ambiente) {}

    const AmbienteMenus ambiente;
    // QPointer turns null by itself when the panel is destroyed, so abrirFormularios can test it
    // and build a new panel instead of using a dangling pointer.
    QPointer<FINANCEIRO_FRMFORMULARIO> painel;
    PassagemTitulos titulos; // shared with the launcher panel

    // Dereferences without a test. The pointer's default is nullptr, so ambiente.sessao has to be
    // set before the first entry is chosen.
    const db::Sessao &sessao() const { return *ambiente.sessao; }
};

// Opens an entry's screen modally; the context word is the one the screen is
// opened with (empty when the entry hands none over).
using Abridor = void (*)(EstadoMenus &estado, const QString &contexto);

// Decides what montarMenus creates for a row. For a Submenu just the control name, the caption and
// the parent are read; its efeito, procedimento and abrir have no influence, because ligar is not
// called for it.
enum class Tipo { Submenu, Acao, Botao };
// Decides what a click does. A Tela row is disabled while it has no opener; Nenhum and Sair rows
// stay enabled without one, and a Nenhum row can still hand over its context word.
enum class Efeito { Tela, Nenhum, Sair };

// The table fills these fields by position. A new field belongs at the end with a default value,
// as figura has, because one put in the middle would shift the values of every row. The texts are
// string literals, so the pointers stay valid for the whole run.
struct Entrada {
    const char16_t *controle;
    const char16_t *legenda;
    const char16_t *pai;      // the submenu it hangs in; empty: the bar itself
    Tipo tipo;
    Efeito efeito;
    int procedimento;         // error tag "F-0325-000nn"; -1: the handler runs unguarded
    const char16_t *contexto; // context word handed to the screen
    Abridor abrir;            // nullptr: the screen is not part of the program yet
    QStyle::StandardPixmap figura = QStyle::SP_CustomBase; // buttons; SP_CustomBase: none
};

// The openers share the Abridor signature so that the table can hold plain function pointers; what
// they need has to come through EstadoMenus or the context word. This one, abrirControle and
// abrirCambio pass the word on to the screen, while the others leave that parameter unnamed and
// ignore it.
void abrirBaixa(EstadoMenus &e, const QString &contexto)
{
    lancamentos::abrirBaixaConciliacao(e.sessao(), e.ambiente.moedaPadrao, contexto, e.ambiente.janela);
}

// Serves two rows, MNU_DESPESA and MNU_RECEITA. The word they hand over, "CTRLE DESPESA" or "CTRLE
// RECEITA", is the one difference between the two calls.
void abrirControle(EstadoMenus &e, const QString &contexto)
{
    lancamentos::abrirFinanceiroFrmCtrleRecdesp(e.sessao(), e.ambiente.moedaPadrao, contexto, e.ambiente.janela);
}
// Opens the operation screen from lancamentos, which needs the standard currency. abrirOpfi has a
// similar name but opens the registration screen from cadastros, so the two cannot be swapped in
// the table.
void abrirOperacaoFinanceira(EstadoMenus &e, const QString &)
{
    lancamentos::abrirFinanceiroFrmOperacaoFinanceira(e.sessao(), e.ambiente.moedaPadrao, e.ambiente.janela);
}

// The word of its row, "RELATORIO", reaches the screen twice: as this argument and as the title
// ligar recorded just before.
void abrirCambio(EstadoMenus &e, const QString &contexto)
{
    lancamentos::abrirFinanceiroFrmCambio(e.sessao(), e.ambiente.moedaPadrao, contexto, e.ambiente.janela);
}

// The one cadastros opener here that passes the standard currency along; the other registration
// screens take just the session and the owner window.
void abrirMoeda(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroMoeda(e.sessao(), e.ambiente.moedaPadrao, e.ambiente.janela);
}
void abrirConvenio(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroConvenio(e.sessao(), e.ambiente.janela);
}
void abrirResgate(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroResgate(e.sessao(), e.ambiente.janela);
}
void abrirPrazoOpfi(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroPrazoOpfi(e.sessao(), e.ambiente.janela);
}
void abrirClienteFin(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroClienteFin(e.sessao(), e.ambiente.janela);
}
void abrirFornecedorFin(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroFornecedorFin(e.sessao(), e.ambiente.janela);
}
void abrirOpfi(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroOpfi(e.sessao(), e.ambiente.janela);
}
void abrirCtaMovimento(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroCtaMovimento(e.sessao(), e.ambiente.janela);
}
// Reached from "CADASTRO ADM CARTAO". abrirAdministradora, reached from "CADASTRO ADMINISTRADORA",
// opens another screen in spite of the close names.
void abrirAdmCartao(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroAdm(e.sessao(), e.ambiente.janela);
}
// The caption speaks of a financial institution, but the screen behind it is the Banco
// registration.
void abrirInstituicaoFinanceira(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroBanco(e.sessao(), e.ambiente.janela);
}
void abrirFichaCadastralCliente(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(e.sessao(), e.ambiente.janela);
}
void abrirAnaliseCredito(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmAnaliseCredito(e.sessao(), e.ambiente.janela);
}
void abrirFichaCadastralEmpresa(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroEmpresaFichaCadastral(e.sessao(), e.ambiente.janela);
}
void abrirContador(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroContador(e.sessao(), e.ambiente.janela);
}
void abrirPsPublico(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroPsPublico(e.sessao(), e.ambiente.janela);
}
void abrirSindicato(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroSindicato(e.sessao(), e.ambiente.janela);
}
void abrirSocio(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroSocio(e.sessao(), e.ambiente.janela);
}
void abrirSeguradora(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroSeguradora(e.sessao(), e.ambiente.janela);
}
void abrirAgenteImobiliario(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroAgenteImobiliario(e.sessao(), e.ambiente.janela);
}
void abrirPrestadorServico(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroPsservico(e.sessao(), e.ambiente.janela);
}
void abrirCartorio(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroCartorio(e.sessao(), e.ambiente.janela);
}
void abrirOrgaoPublico(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroOrgaoPublico(e.sessao(), e.ambiente.janela);
}
void abrirAdministradora(EstadoMenus &e, const QString &)
{
    cadastros::abrirSisFrmCadastroAdministradora(e.sessao(), e.ambiente.janela);
}
// Opens the Despesa variant of the credit card screen; abrirContaCartao below opens the Receita
// variant. Their rows sit in different submenus, MNU_CAD_OP and MNU_CADCONTAS.
void abrirCartaoCredito(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroDespesaCartaoCredito(e.sessao(), e.ambiente.janela);
}
void abrirContaCartao(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroReceitaCartaoCredito(e.sessao(), e.ambiente.janela);
}
void abrirOperadorCaixa(EstadoMenus &e, const QString &)
{
    cadastros::abrirFinanceiroFrmCadastroOperadorCaixa(e.sessao(), e.ambiente.janela);
}
void abrirCaixaInterno(EstadoMenus &e, const QString &)
{
    tesouraria::abrirFinanceiroFrmCaixaInterno(e.sessao(), e.ambiente.janela);
}
// The posting screen serves several modes, and the mode is fixed here in code. The word
// "RHDESPESA" in the row is still recorded as the last title, but changing it there would not
// change the mode that opens.
void abrirDespesaRh(EstadoMenus &e, const QString &)
{
    lancamentos::abrirLancamento(e.sessao(), e.ambiente.moedaPadrao,
                                 lancamentos::AberturaLancamento::em(lancamentos::Modo::RhDespesa), e.ambiente.janela);
}
// This and the next two openers serve the rows of MNU_FIN_TABFIN. The screens come from compras
// although the menu groups them with the finance registrations.
void abrirValorContrato(EstadoMenus &e, const QString &)
{
    compras::abrirFinanceiroFrmCadastroValCtrato(e.sessao(), e.ambiente.janela);
}
void abrirValorChamado(EstadoMenus &e, const QString &)
{
    compras::abrirFinanceiroFrmCadastroValChamado(e.sessao(), e.ambiente.janela);
}
void abrirValorTabelaServico(EstadoMenus &e, const QString &)
{
    compras::abrirFinanceiroFrmCadastroValTabServ(e.sessao(), e.ambiente.janela);
}
void abrirCaixaCentral(EstadoMenus &e, const QString &)
{
    tesouraria::abrirFinanceiroFrmCxCentral(e.sessao(), e.ambiente.janela);
}
void abrirContaCorrente(EstadoMenus &e, const QString &)
{
    tesouraria::abrirFinanceiroFrmCtaCorrente(e.sessao(), e.ambiente.janela);
}
void abrirRelatoriosGerais(EstadoMenus &e, const QString &)
{
    relatorios::gerais::abrirFinanceiroFrmRelatorioGerais(e.sessao(), e.ambiente.janela);
}
void abrirRelatorioCadastro(EstadoMenus &e, const QString &)
{
    relatorios::cadastro::abrirSisFrmRelatorioCadastroFin(e.sessao(), e.ambiente.janela);
}
// The title is read at the moment of the click, so the result depends on what was used before:
// after "CONTA CORRENTE" was chosen, and with no other title recorded since, the help window
// receives "CONTA CORRENTE".
void abrirAjuda(EstadoMenus &e, const QString &)
{
    // The main window hands no title of its own: the help names the area of the
    // screen that took the last title handed over in the run.
    abrirSisFrmAjuda(e.sessao(), ui::TituloEntregue::ultimo(), e.ambiente.janela);
}
void abrirInfo(EstadoMenus &e, const QString &)
{
    abrirFinanceiroFrmInfo(e.sessao(), e.ambiente.janela);
}
void abrirAgenda(EstadoMenus &e, const QString &)
{
    servicos::abrirSisFrmAgenda(e.sessao(), e.ambiente.janela);
}
void abrirCentralRh(EstadoMenus &e, const QString &)
{
    servicos::abrirAdmFrmRhCentral(e.sessao(), e.ambiente.janela);
}
void abrirCorreio(EstadoMenus &e, const QString &)
{
    // The button hands no title over: the mail opens on the mailbox.
    servicos::abrirSisFrmCorreio(e.sessao(), QString(), e.ambiente.janela);
}
void abrirGerserv(EstadoMenus &e, const QString &)
{
    servicos::abrirSisFrmGerserv(e.sessao(), e.ambiente.janela);
}

void abrirRcfi(EstadoMenus &e, const QString &)
{
    servicos::abrirSisFrmRcfi(e.sessao(), e.ambiente.janela);
}
// Unlike the other openers, this one keeps its window in the shared state. The first click creates
// the panel and later clicks show the same object again, with whatever state it still holds.
void abrirFormularios(EstadoMenus &e, const QString &)
{
    // True on the first click and again after the panel has been destroyed. The panel gets the
    // address of titulos, not a copy, so the menu rows and the panel work on one and the same last
    // title.
    if (!e.painel)
        e.painel = new FINANCEIRO_FRMFORMULARIO(e.sessao(), e.ambiente.moedaPadrao, e.ambiente.janela, &e.titulos);
    ui::Navegador::atual().abrirModal(e.painel);
}

// Goes in the pai column. No submenu is registered under this text, so the lookup in montarMenus
// finds nothing and the entry lands on the bar.
constexpr const char16_t *BARRA = u"";
// Goes in the contexto column of rows that hand nothing over. It has to be a real string and not
// nullptr, because ligar reads the first character of contexto without testing the pointer.
constexpr const char16_t *SEM = u"";

// Every menu entry and button of the main window, in screen order, with what
// choosing it does. Later work fills in the screens still missing here.
const Entrada ENTRADAS[] = {
    {u"NNU_FIN_ANALISECRED", u"ANALISE CREDITO", BARRA, Tipo::Acao, Efeito::Tela, 45, SEM, abrirAnaliseCredito},
    {u"MNU_CONTACC", u"CONTA CORRENTE", BARRA, Tipo::Acao, Efeito::Tela, 23, u"CONTA CORRENTE", abrirContaCorrente},
    {u"MNU_CTRLBAIXA", u"BAIXA", BARRA, Tipo::Acao, Efeito::Tela, 24, u"CTRLE DE BAIXA", abrirBaixa},
    {u"MNU_DESPESA", u"DESPESA", BARRA, Tipo::Acao, Efeito::Tela, 25, u"CTRLE DESPESA", abrirControle},
    {u"MNU_RECEITA", u"RECEITA", BARRA, Tipo::Acao, Efeito::Tela, 43, u"CTRLE RECEITA", abrirControle},
    {u"MNU_FATORY", u"CAMBIO", BARRA, Tipo::Acao, Efeito::Tela, 13, u"RELATORIO", abrirCambio},
    {u"MNU_OPFI", u"OPFI", BARRA, Tipo::Acao, Efeito::Tela, 35, SEM, abrirOperacaoFinanceira},
    {u"MNU_CAIXAGERAL", u"CAIXA", BARRA, Tipo::Submenu, Efeito::Nenhum, -1, SEM, nullptr},
    {u"MNU_CAIXAINTERNO", u"CAIXA INTERNO", u"MNU_CAIXAGERAL", Tipo::Acao, Efeito::Tela, 21, SEM, abrirCaixaInterno},
    {u"MNU_CAIXACENTRAL", u"CX CENTRAL", u"MNU_CAIXAGERAL", Tipo::Acao, Efeito::Tela, 22, SEM, abrirCaixaCentral},
    {u"MNU_FINANANCEIRO_CADASTRO", u"FINANCEIRO", BARRA, Tipo::Submenu, Efeito::Nenhum, -1, SEM, nullptr},

    {u"MNU_CAD_OP", u"CADASTRO DE OPERAÇOES", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Submenu, Efeito::Nenhum, -1, SEM,
     nullptr},
    {u"MNU_FIN_CAD_CARTAOCREDITO", u"CADASTRAR CARTAO CREDITO", u"MNU_CAD_OP", Tipo::Acao, Efeito::Tela, 30, SEM,
     abrirCartaoCredito},
    {u"MNUCADCONVENIO", u"CADASTRAR CONVENIO", u"MNU_CAD_OP", Tipo::Acao, Efeito::Tela, 45, SEM, abrirConvenio},
    {u"MNUCADRESGATE", u"CADASTRAR  RESGATE", u"MNU_CAD_OP", Tipo::Acao, Efeito::Tela, 45, SEM, abrirResgate},
    {u"MNU_FRM_CAD_PRAZOOPFI", u"CADASTRAR PRAZO DE OPERAÇÃO FINANCEIRA", u"MNU_CAD_OP", Tipo::Acao, Efeito::Tela, 34,
     SEM, abrirPrazoOpfi},
    {u"MNUCADOPFI", u"CADASTRO DE OPERAÇOES FINANCEIRAS", u"MNU_CAD_OP", Tipo::Acao, Efeito::Tela, 45, SEM, abrirOpfi},

    {u"MNU_CADCONTAS", u"CADASTRO DE CONTAS", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Submenu, Efeito::Nenhum, -1, SEM,
     nullptr},
    {u"MNU_FIM_CADCC", u"CADASTRO DE CONTAS DE MOVIMENTO", u"MNU_CADCONTAS", Tipo::Acao, Efeito::Tela, 26, SEM,
     abrirCtaMovimento},
    {u"MNU_CAD_CCCARTAO", u"CADASTRO DE CONTA CARTAO", u"MNU_CADCONTAS", Tipo::Acao, Efeito::Tela, 37, SEM,
     abrirContaCartao},
    {u"MNU_CAD_FIN_OPCX", u"CADASTRO DE OPERADOR DE CAIXA", u"MNU_CADCONTAS", Tipo::Acao, Efeito::Tela, 17, SEM,
     abrirOperadorCaixa},
    {u"MNU_CAD_FIM_ADM", u"CADASTRO ADM CARTAO", u"MNU_CADCONTAS", Tipo::Acao, Efeito::Tela, 15, SEM,
     abrirAdmCartao},

    {u"MNU_CADASTRO", u"CADASTRO DE RAZAO", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Submenu, Efeito::Nenhum, -1, SEM,
     nullptr},
    {u"MNUCADADMINISTRADORA", u"CADASTRO ADMINISTRADORA", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 45, SEM,
     abrirAdministradora},
    {u"MNUCAD_AGENTEIMOB", u"CADASTRO AGENTE IMOBILIARIO", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 58, SEM,
     abrirAgenteImobiliario},
    {u"MNU_CADCARTORIO", u"CADASTRO CARTORIOS", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 18, SEM, abrirCartorio},
    {u"MNU_CAD_FIM_BANCO", u"CADASTRO INSTITUIÇÃO FINANCEIRA", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 52, SEM,
     abrirInstituicaoFinanceira},
    {u"MNU_CADORGAOPUBLICO", u"CADASTRO ORGÃO PUBLICO", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 54, SEM,
     abrirOrgaoPublico},
    {u"MNU_CADPRESTASERV", u"CADASTRO P.SERVIÇO", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 60, SEM,
     abrirPrestadorServico},
    {u"MNU_CADPSPUBLICO", u"CADASTRO PS PUBLICO", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 55, SEM,
     abrirPsPublico},
    {u"MNUCAD_SEGURADORA", u"CADASTRO SEGURADORA", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 59, SEM,
     abrirSeguradora},
    {u"MNU_CADASTRO_CONTADOR", u"CADASTRO CONTADOR", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 18, SEM,
     abrirContador},
    {u"MNU_CADSINDCATO", u"CADASTRO SINDICATO", u"MNU_CADASTRO", Tipo::Acao, Efeito::Tela, 56, SEM,
     abrirSindicato},
    // Its only work is the context word "FINANCEIRO", which screens take from their
    // opener here: it opens nothing and records no failure of its own.
    {u"MNUCADRS", u"CADASTRO RAZAO", u"MNU_CADASTRO", Tipo::Acao, Efeito::Nenhum, -1, u"FINANCEIRO", nullptr},

    {u"MNUCADFINRS", u"CADASTRO FINANCEIRO DA RAZAO", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Submenu, Efeito::Nenhum, -1,
     SEM, nullptr},
    {u"MNU_CADFICHACADASTRAL", u"CADASTRO CLIENTE - FICHA CADASTRAL", u"MNUCADFINRS", Tipo::Acao, Efeito::Tela, 18,
     SEM, abrirFichaCadastralCliente},
    {u"MNU_CADCLIFIN", u"CADASTRO CLIENTE - FICHA FINANCEIRO", u"MNUCADFINRS", Tipo::Acao, Efeito::Tela, 36, SEM,
     abrirClienteFin},
    {u"MNU_CADFORNFIN", u"CADASTRO FORNECEDOR_FICHA FINANCEIRA", u"MNUCADFINRS", Tipo::Acao, Efeito::Tela, 20, SEM,
     abrirFornecedorFin},

    {u"MNUCADEMPRESA", u"CADASTRO DA EMPRESA", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Submenu, Efeito::Nenhum, -1, SEM,
     nullptr},
    {u"MNU_CADSOCIO", u"CADASTRO SOCIO", u"MNUCADEMPRESA", Tipo::Acao, Efeito::Tela, 57, SEM, abrirSocio},
    {u"MNU_CADFICHACADE", u"CADASTRO EMPRESA - FICHA DE CADASTRO", u"MNUCADEMPRESA", Tipo::Acao, Efeito::Tela, 19, SEM,
     abrirFichaCadastralEmpresa},

    {u"MNU_FIM_CADMOEDA", u"CADASTRO DA MOEDA", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Acao, Efeito::Tela, 27, SEM,
     abrirMoeda},

    {u"MNU_FIN_TABFIN", u"CADASTRO DE TABELA VALORES", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Submenu, Efeito::Nenhum, -1,
     SEM, nullptr},
    {u"MNU_CADVALCTRATO", u"CADASTRO VALORES SERVIÇO-CONTRATO", u"MNU_FIN_TABFIN", Tipo::Acao, Efeito::Tela, 61, SEM,
     abrirValorContrato},
    {u"MNU_CADVAL_AE", u"CADASTRO VALORES SERVIÇO-CHAMADO TECNICO", u"MNU_FIN_TABFIN", Tipo::Acao, Efeito::Tela, 62,
     SEM, abrirValorChamado},
    {u"MNU_CADVAL_TABSERV", u"CADASTRO VALORES SERVIÇO-TABELA SERVIÇO", u"MNU_FIN_TABFIN", Tipo::Acao, Efeito::Tela,
     63, SEM, abrirValorTabelaServico},

    // Its handler does nothing.
    {u"MNUCSTACADFIN", u"CONSULTA DE CADASTRO", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Acao, Efeito::Nenhum, 64, SEM,
     nullptr},
    // A screen of another program of the suite.
    {u"MNU_POSICAODUPLICATA", u"POSIÇÃO DE DUPLICATA", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Acao, Efeito::Tela, 42,
     SEM, nullptr},
    {u"MNU_RELFIN", u"RELATORIOS GERAIS", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Acao, Efeito::Tela, 44, SEM, abrirRelatoriosGerais},
    {u"MNU_DESPESARH", u"LANÇAMENTO DESPESA RH", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Acao, Efeito::Tela, 13,
     u"RHDESPESA", abrirDespesaRh},
    {u"MNURELCADFIN", u"RELATORIO DE CADASTRO", u"MNU_FINANANCEIRO_CADASTRO", Tipo::Acao, Efeito::Tela, 65, SEM,
     abrirRelatorioCadastro},

    {u"MNU_AJUDA", u"AJUDA", BARRA, Tipo::Acao, Efeito::Tela, 14, SEM, abrirAjuda},
    {u"Fim", u"&FIM", BARRA, Tipo::Acao, Efeito::Sair, 2, SEM, nullptr},

    {u"BTAGENDA", u"AGENDA", BARRA, Tipo::Botao, Efeito::Tela, 3, SEM, abrirAgenda, QStyle::SP_FileDialogDetailedView},
    {u"BTCTRAL_RH", u"Central RH", BARRA, Tipo::Botao, Efeito::Tela, 3, SEM, abrirCentralRh, QStyle::SP_DirHomeIcon},
    {u"BTCORREIO", u"Correio", BARRA, Tipo::Botao, Efeito::Tela, 5, SEM, abrirCorreio,
     QStyle::SP_MessageBoxInformation},
    {u"BTFORMULARIOS", u"Formularios", BARRA, Tipo::Botao, Efeito::Tela, 6, SEM, abrirFormularios,
     QStyle::SP_FileDialogListView},
    {u"BTGERSERV", u"TAREFA", BARRA, Tipo::Botao, Efeito::Tela, 7, SEM, abrirGerserv,
     QStyle::SP_FileDialogContentsView},
    // The stock price screen of another program of the suite.
    {u"BTPREÇO", u"ESTOQUE", BARRA, Tipo::Botao, Efeito::Tela, 8, u"ABERTURA", nullptr, QStyle::SP_DriveHDIcon},
    {u"BtSair", u"&Sair", BARRA, Tipo::Botao, Efeito::Sair, 9, SEM, nullptr, QStyle::SP_DialogCloseButton},
    // Another program of the suite.
    {u"BTARVENTIS", u"9.0", BARRA, Tipo::Botao, Efeito::Tela, 10, SEM, nullptr, QStyle::SP_ComputerIcon},
    {u"BTVERSAO", u"ARVENTIS 18.0", BARRA, Tipo::Botao, Efeito::Tela, 11, SEM, abrirInfo},
    {u"BTRCFI", u"RCFI", BARRA, Tipo::Botao, Efeito::Tela, 51, SEM, abrirRcfi, QStyle::SP_MessageBoxQuestion},
};

// Gives an action its name, its enabled state and its click handler; menu entries and buttons both
// pass through here. The row must outlive the action, since the handler keeps a reference to it,
// and the rows of ENTRADAS do because the table is static.
void ligar(QAction *acao, const Entrada &e, EstadoMenus *estado)
{
    // Converted once and captured by value below, so the handler has its own copy when it builds
    // the procedure name.
    const QString controle = QString::fromUtf16(e.controle);
    acao->setObjectName(controle);
    // Disabled just when the row promises a screen and has no opener. MNU_POSICAODUPLICATA is Tela
    // with nullptr and is greyed out; MNUCADRS is Nenhum with nullptr and Fim is Sair with
    // nullptr, and both stay enabled.
    acao->setEnabled(e.efeito != Efeito::Tela || e.abrir);
    // With estado as the context object, Qt drops the connection when estado is destroyed, so the
    // handler cannot run on a dead state pointer.
    QObject::connect(acao, &QAction::triggered, estado, [estado, &e, controle] {
        // The whole effect of the click is put in one callable so that it can run either directly
        // or inside the guard, with the same steps in both cases.
        const auto corpo = [estado, &e] {
            // An entry with a context word hands it over, whether or not it opens a screen.
            if (e.efeito != Efeito::Sair && e.contexto[0] != u'\0') {
                // Set before the opener runs, because a modal screen returns only after it is
                // closed. Code that reads the title while the screen is up thus finds this entry's
                // word and not that of the entry used before.
                estado->titulos.ultimoTitulo = QString::fromUtf16(e.contexto);
                // The word is kept in two places: titulos, which the launcher panel shares, and
                // the run-wide record that abrirAjuda reads. Both have to be updated together or
                // the two would name different titles.
                ui::TituloEntregue::registrar(estado->titulos.ultimoTitulo);
            }
            switch (e.efeito) {
            case Efeito::Tela:
                // Tested again although ligar disables such rows: an action can be enabled later
                // through its object name, and calling a null function pointer would be undefined.
                if (e.abrir)
                    e.abrir(*estado, QString::fromUtf16(e.contexto));
                break;
            // The exit goes through the window's own callback, which must be set, as calling an
            // empty std::function throws std::bad_function_call. No title is recorded on the way
            // out.
            case Efeito::Sair: estado->ambiente.sair(); break;
            case Efeito::Nenhum: break;
            }
        };
        // Of the rows wired here just MNUCADRS has -1 and runs directly. The rest go through the
        // guard with number and name, for example 24 and "MNU_CTRLBAIXA_Click". Numbers repeat in
        // the table (13 stands for both MNU_FATORY and MNU_DESPESARH), so the name is what tells
        // such rows apart.
        if (e.procedimento < 0)
            corpo();
        else
            estado->ambiente.guardar(e.procedimento, controle + QStringLiteral("_Click"), corpo);
    });
}

} // namespace

// Appends to both bars without clearing them first, so a second call on the same bars would add
// every entry again, with a second state object behind it.
void montarMenus(QMenuBar *menu, QToolBar *botoes, const AmbienteMenus &ambiente)
{
    // The menu bar as parent deletes the state with itself. The buttons use the same state, so
    // they stop reacting once the menu bar is gone, even if the tool bar still exists.
    auto *estado = new EstadoMenus(ambiente, menu);
    // Maps the control name of each submenu already built to its menu. It is needed just while
    // building; the menus themselves belong to their Qt parents.
    QHash<QString, QMenu *> submenus;
    // Table order is screen order, and it is also the order in which parents become known: a
    // submenu's row has to stand above the rows that hang in it. MNU_FINANANCEIRO_CADASTRO comes
    // first, then MNU_CAD_OP, then MNUCADCONVENIO.
    for (const Entrada &e : ENTRADAS) {
        const QString controle = QString::fromUtf16(e.controle);
        const QString legenda = QString::fromUtf16(e.legenda);
        // value() gives nullptr for a name not in the map. That is the normal case for BARRA, but
        // a misspelt or later parent gives the same result, and the entry then appears on the bar
        // without any error.
        QMenu *pai = submenus.value(QString::fromUtf16(e.pai));
        switch (e.tipo) {
        case Tipo::Submenu: {
            QMenu *m = pai ? pai->addMenu(legenda) : menu->addMenu(legenda);
            m->setObjectName(controle);
            // Registered under the control name, not the caption, so captions can change or repeat
            // without breaking the tree.
            submenus.insert(controle, m);
            break;
        }
        // An action added straight to the menu bar has no drop-down and fires on the first click;
        // that is how "BAIXA" or "AJUDA" open a screen from the bar itself.
        case Tipo::Acao: ligar(pai ? pai->addAction(legenda) : menu->addAction(legenda), e, estado); break;
        case Tipo::Botao: {
            // Buttons go to the tool bar in table order; the parent looked up above is not used
            // for them.
            QAction *acao = botoes->addAction(legenda);
            if (e.figura != QStyle::SP_CustomBase)
                acao->setIcon(botoes->style()->standardIcon(e.figura));
            // BTVERSAO keeps the default figura and reaches this call with no icon, as a text
            // button.
            ligar(acao, e, estado);
            break;
        }
        }
    }
    // The tool bar passes its style on to the buttons it already holds, so setting it after the
    // loop is enough.
    botoes->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

// Adapts the real window to the small AmbienteMenus interface. montarMenus itself knows nothing of
// ABERTURA, so it can be used with any bars and callbacks.
void montarMenusEBotoes(ABERTURA &janela)
{
    AmbienteMenus ambiente;
    ambiente.sessao = &janela.sessao();
    // Taken once, when the menus are built. A currency changed in the window afterwards does not
    // reach the openers unless the menus are built again.
    ambiente.moedaPadrao = janela.empresa().moedaPadrao;
    ambiente.janela = &janela;
    // Holds the window by reference, as does the guard below, so neither callback may be called
    // after the window is destroyed.
    ambiente.sair = [&janela] { janela.sair(); };
    ambiente.guardar = [&janela](int procedimento, const QString &nome, const std::function<void()> &corpo) {
        janela.guardar(procedimento, nome, corpo);
    };
    // The local ambiente ends with this function; EstadoMenus has copied it by then.
    montarMenus(janela.menuBar(), janela.barraBotoes(), ambiente);
}

} // namespace arv::sessao
