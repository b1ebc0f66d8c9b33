// Every box of every screen takes at most what the column behind it holds.
#include "finance/postings/account_settlement/financeiro_frmacerto.h"
#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/exchange/financeiro_subfrmcalculo_txjuros.h"
#include "finance/postings/collections/financeiro_frmdcc.h"
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_caixa.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_operadorcaixa.h"
#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"
#include "finance/registrations/cards/financeiro_frmcadastro_adm.h"
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"
#include "finance/registrations/cards/financeiro_subfrmcartao.h"
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "finance/registrations/operations/financeiro_frmcadastro_convenio.h"
#include "finance/registrations/operations/financeiro_frmcadastro_opfi.h"
#include "finance/registrations/operations/financeiro_frmcadastro_prazoopfi.h"
#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"
#include "finance/registrations/party_finance/financeiro_frmcadastro_fornecedor_fin.h"
#include "finance/registrations/settlement_parties/financeiro_frmcadastro_acerto.h"
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaorestricao.h"
#include "finance/registrations/party_registries/sis_frmcadastro_parceiro.h"
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"
#include "finance/treasury/cash_flow/financeiro_frmfluxocaixa.h"
#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"
#include "finance/treasury/central_cash/financeiro_frmcxcentral.h"
#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"
#include "finance/treasury/cheques/financeiro_frmcheque.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"
#include "finance/treasury/company_card/financeiro_frmcartao_credito.h"
#include "finance/treasury/current_account/financeiro_frmctacorrente.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/freight/financeiro_subfrmfrete.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ_detalheoc.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"
#include "parties/sis_subfrmcep.h"
#include "parties/sis_subfrmfilial.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"
#include "purchasing/purchase_requests/compra_frmstatuscompra.h"
#include "purchasing/purchase_requests/estoque_solicitacao.h"
#include "services/adm_frmrh_central.h"
#include "services/agenda/sis_frmagenda.h"
#include "services/agenda/sis_frmcalendario.h"
#include "services/agenda/sis_frmdiario.h"
#include "services/mail/sis_frmcorreio.h"
#include "services/tasks/sis_frmgerserv.h"
#include "services/sis_frmrcfi_log.h"
#include "services/tickets/sis_frmrcfi.h"
#include "session/abertura_senha.h"
#include "session/financeiro_frmformulario.h"
#include "session/financeiro_frminfo.h"
#include "session/sis_frmajuda.h"
#include "session/sis_frmatualiza_senha.h"

#include "core/db/conexao.h"
#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

using namespace arv;

namespace {

using Fabrica = std::function<std::unique_ptr<QWidget>(const db::Sessao &)>;

// Takes over a freshly built screen, runs its INICIAR_TELA and hands it back as a plain QWidget.
// It is a template because INICIAR_TELA is called on the concrete class, a name QWidget does not
// have. Ownership moves in with the argument and out with the result, so the screen is destroyed
// exactly once, through QWidget's virtual destructor.
template <typename T> std::unique_ptr<QWidget> comInicio(std::unique_ptr<T> t)
{
    // This must run while the pointer still has its concrete type; after the return the caller
    // sees a bare QWidget and can no longer reach the method. A limit that a screen sets on its
    // boxes during this call is therefore in place before either test reads it.
    t->INICIAR_TELA();
    return t;
}

// Twin of comInicio for the screens whose start method is spelled iniciar. Which helper a factory
// uses depends on the method its class offers; the wrong one does not compile.
template <typename T> std::unique_ptr<QWidget> iniciada(std::unique_ptr<T> t)
{
    // As in comInicio, the start call comes before the conversion to QWidget, so the tests look at
    // a started screen and not at a merely constructed one.
    t->iniciar();
    return t;
}

// A screen known by its opener only: the one the opener put on the navigator.
std::unique_ptr<QWidget> pelaAbertura(const std::function<void()> &abrir)
{
    // Runs synchronously, which is why the callers below can pass lambdas that capture the session
    // by reference: the lambda is finished before the factory returns.
    abrir();
    // The opener's result is not used here, so the window is fetched from the navigator of the
    // shared test services. It has to be read straight after the opener: anything opened in
    // between would be the last one instead.
    auto *t = teste::Servicos::atual().navegador.ultima();
    // An opener that put no window on the navigator gives an empty pointer, which
    // nenhumaCaixaSemLimite reports under the name of the screen.
    if (!t)
        return nullptr;
    // The unique_ptr returned below becomes the owner. If the window kept Qt's delete-on-close
    // flag, closing it would delete it once and the unique_ptr a second time, so the flag is
    // cleared before ownership is taken.
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<QWidget>(t);
}

// The card payment screen needs someone to hand the payment to.
class AbridorCartaoVenda final : public cadastros::AbridorCartao {
public:
    // The caller's side of a card payment, with fixed answers: a title, an operation code and an
    // amount. The tests never complete a payment, so the two methods that would receive something
    // have empty bodies.
    QString tituloAbridor() const override { return QStringLiteral("VENDA CONSUMIDOR"); }
    QString operacaoFinanceira() const override { return QStringLiteral("4"); }
    // A fixed amount of ten reais, so the screen has a nonzero value to open with. No check in
    // this test depends on the figure.
    texto::Dinheiro valorAPagar() const override { return texto::Dinheiro::deReais(10); }
    // Must exist to satisfy the interface but drops the payment, so nothing from the screen is
    // carried on to another part of the program.
    void receberPagamentoCartao(const cadastros::PagamentoCartao &) override {}
    void limparOperacaoFinanceira() override {}
};

// The screens, each as it opens.
const std::map<QString, Fabrica> &telas()
{
    using namespace cadastros;
    // Built once, on the first call, and kept for the whole run. Building it opens no screen: each
    // entry holds a function that makes a new one when called with a session, so no two rows share
    // a widget. The keys are the names used in the "tela" column, and a key must be spelled the
    // same in both places. Being a std::map, it is walked in key order and not in the order
    // written here.
    static const std::map<QString, Fabrica> mapa{
        {QStringLiteral("MOEDA"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_MOEDA>(s, QString())); }},
        {QStringLiteral("BANCO"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_BANCO>(s)); }},
        {QStringLiteral("CAIXA"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CAIXA>(s)); }},
        {QStringLiteral("CONVENIO"),
         [](const db::Sessao &s) {
             // The class serves more than one kind of record and is told which by its first
             // argument; this entry opens the Convenio kind, and the CONVENIO rows below measure
             // that one.
             return comInicio(
                 std::make_unique<FINANCEIRO_FRMCADASTRO_CONVENIO>(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Convenio, s));
         }},
        {QStringLiteral("OPERADOR"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(s)); }},
        {QStringLiteral("CONTA"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(s)); }},
        {QStringLiteral("OPFI"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_OPFI>(s)); }},
        {QStringLiteral("PRAZO"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_PRAZOOPFI>(s)); }},
        {QStringLiteral("ACERTO"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_ACERTO>(s)); }},
        {QStringLiteral("CEP"),
         [](const db::Sessao &s) {
             // Returned as the constructor leaves it, with no start call. Its limits must
             // therefore be in place by the end of construction, or the tests will see the boxes
             // without them.
             return std::make_unique<partes::SIS_FRMCEP>(s, partes::SIS_FRMCEP::tituloProprio(), nullptr);
         }},
        {QStringLiteral("CEP CIDADE"),
         [](const db::Sessao &s) {
             // The three empty strings give the screen nothing to start from, and it is used
             // straight from its constructor. It has no rows in the column test, so the sweep over
             // all screens is what checks it.
             return std::make_unique<partes::SIS_SUBFRMCEP>(s, QString(), QString(), QString(), QStringLiteral("CEP"),
                                                            nullptr);
         }},
        {QStringLiteral("CONTATO"),
         [](const db::Sessao &s) {
             // Opened under its own title and with an empty third argument, then used without a
             // start call, like the two postcode screens above.
             return std::make_unique<partes::SIS_FRMCADASTRO_CONTATO>(
                 s, partes::SIS_FRMCADASTRO_CONTATO::tituloProprio(), QString(), nullptr);
         }},
        {QStringLiteral("FONE"),
         [](const db::Sessao &s) -> std::unique_ptr<QWidget> {
             // This window is reached through a free function, so it is picked up from the
             // navigator in the same way as in pelaAbertura. The entry relies on the opener having
             // registered a window, because the pointer is used at once.
             partes::abrirSisSubfrmCadastroIdfone(s, {}, nullptr, nullptr);
             auto *t = teste::Servicos::atual().navegador.ultima();
             // Clears delete-on-close for the same reason as in pelaAbertura: from the next line
             // on, the unique_ptr is the one that deletes the window.
             t->setAttribute(Qt::WA_DeleteOnClose, false);
             return std::unique_ptr<QWidget>(t);
         }},
        {QStringLiteral("COMUNICACAO"),
         [](const db::Sessao &s) -> std::unique_ptr<QWidget> {
             // A second opener, close to the one for FONE but with a key of its own, because the
             // rows below look for different boxes on it and compare them with a different table.
             partes::abrirSisSubfrmCadastroIdcom(s, {}, nullptr, nullptr);
             auto *t = teste::Servicos::atual().navegador.ultima();
             // Needed before the pointer is wrapped, so that a close during the test cannot delete
             // a window the unique_ptr still owns.
             t->setAttribute(Qt::WA_DeleteOnClose, false);
             return std::unique_ptr<QWidget>(t);
         }},
        {QStringLiteral("PRODUTO"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<partes::SIS_FRMACESSO_CSTPRODUTO>(s, nullptr)); }},
        {QStringLiteral("RCFI"), [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMRCFI_LOG>(s); }},
        {QStringLiteral("RCFI CHAMADOS"),
         [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMRCFI>(s); }},
        {QStringLiteral("CENTRAL RH"),
         [](const db::Sessao &s) { return std::make_unique<servicos::ADM_FRMRH_CENTRAL>(s); }},
        {QStringLiteral("AGENDA"), [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMAGENDA>(s); }},
        {QStringLiteral("CALENDARIO"),
         [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMCALENDARIO>(s); }},
        {QStringLiteral("DIARIO"), [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMDIARIO>(s); }},
        {QStringLiteral("CORREIO"),
         [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMCORREIO>(s, QString()); }},
        {QStringLiteral("TAREFA"), [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMGERSERV>(s); }},
        {QStringLiteral("SOLICITACAO COMPRA"),
         [](const db::Sessao &s) {
             // The code passed here selects nothing the tests look at; what matters is that the
             // screen is started, since the justification box is measured afterwards.
             return comInicio(std::make_unique<compras::COMPRA_FRMSOLICITACOMPRA>(s, QStringLiteral("SCPRA")));
         }},
        {QStringLiteral("STATUS COMPRA"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<compras::COMPRA_FRMSTATUSCOMPRA>(s)); }},
        {QStringLiteral("ESTOQUE SOLICITACAO"),
         [](const db::Sessao &s) { return std::make_unique<compras::ESTOQUE_SOLICITACAO>(s, 1, 705); }},
        {QStringLiteral("AJUDA"),
         [](const db::Sessao &s) { return std::make_unique<sessao::SIS_FRMAJUDA>(s, QString()); }},
        {QStringLiteral("SENHA"),
         [](const db::Sessao &s) { return std::make_unique<sessao::SIS_FRMATUALIZA_SENHA>(s, QString()); }},
        {QStringLiteral("ACESSO"), [](const db::Sessao &) { return std::make_unique<sessao::ABERTURA_SENHA>(); }},
        {QStringLiteral("CADASTRO BANCO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_BANCO>(s); }},
        {QStringLiteral("FICHA CLIENTE"),
         [](const db::Sessao &s) { return std::make_unique<FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL>(s); }},
        {QStringLiteral("ANALISE CREDITO"),
         [](const db::Sessao &s) { return std::make_unique<FINANCEIRO_FRMANALISE_CREDITO>(s); }},
        {QStringLiteral("FICHA EMPRESA"),
         [](const db::Sessao &s) { return std::make_unique<FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL>(s); }},
        {QStringLiteral("CADASTRO ADMINISTRADORA"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_ADMINISTRADORA>(s); }},
        {QStringLiteral("CADASTRO CONTADOR"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_CONTADOR>(s); }},
        {QStringLiteral("CADASTRO PS PUBLICO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_PSPUBLICO>(s); }},
        {QStringLiteral("CADASTRO SINDICATO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_SINDICATO>(s); }},
        {QStringLiteral("CADASTRO SOCIO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_SOCIO>(s); }},
        {QStringLiteral("CADASTRO ORGAORESTRICAO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_ORGAORESTRICAO>(s); }},
        {QStringLiteral("CADASTRO PARCEIRO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_PARCEIRO>(s); }},
        {QStringLiteral("CADASTRO SEGURADORA"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_SEGURADORA>(s); }},
        {QStringLiteral("CADASTRO AGENTE IMOBILIARIO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_AGENTEIMOBILIARIO>(s); }},
        {QStringLiteral("CADASTRO PSSERVICO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_PSSERVICO>(s); }},
        {QStringLiteral("CADASTRO ORGAO PUBLICO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_ORGAOPUBLICO>(s); }},
        {QStringLiteral("CADASTRO CARTORIO"),
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_CARTORIO>(s); }},
        {QStringLiteral("ADM CARTAO"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_ADM>(s)); }},
        {QStringLiteral("CARTAO"),
         [](const db::Sessao &s) {
             // CARTAO and CONTA CARTAO are one class in two variants. This is the expense one,
             // whose card name box is compared with a column of the expense card table.
             return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(VarianteCartao::Despesa, s));
         }},
        {QStringLiteral("CONTA CARTAO"),
         [](const db::Sessao &s) {
             // The revenue variant of the same class. It needs its own key because its boxes,
             // TXTCONTA_CARTAO and TXTNR_MAQUINA, are compared with a different table from those
             // of the expense variant.
             return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(VarianteCartao::Receita, s));
         }},
        {QStringLiteral("CLIENTE FIN"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CLIENTE_FIN>(s)); }},
        {QStringLiteral("FORNECEDOR FIN"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN>(s)); }},
        {QStringLiteral("CHEQUE"),
         [](const db::Sessao &s) {
             // Does by hand what iniciada does. The lambda returns a pointer to the concrete
             // class, and std::function converts it to the QWidget pointer that Fabrica promises.
             auto t = std::make_unique<tesouraria::FINANCEIRO_FRMCHEQUE>(s, QStringLiteral("CONTROLE CHEQUE"));
             t->iniciar();
             return t;
         }},
        {QStringLiteral("BOLETO"),
         [](const db::Sessao &s) {
             auto t =
                 std::make_unique<tesouraria::FINANCEIRO_FRMBOLETO_BANCARIO_CTRL>(s, QStringLiteral("CONTROLE BOLETO"));
             // Started before it is returned, as with the cheque control above; after the
             // conversion to QWidget the method is out of reach.
             t->iniciar();
             return t;
         }},
        {QStringLiteral("COMISSAO"),
         [](const db::Sessao &s) {
             // The currency is a constructor argument here, and every screen in this map that is
             // given one by name gets REAL, so the tests do not cover another currency.
             return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMCOMISSAOVDASERV>(s, QStringLiteral("REAL")));
         }},
        {QStringLiteral("EMPRESTIMO"),
         [](const db::Sessao &s) {
             // The second argument chooses the revenue side of loans. Another kind of loan would
             // need an entry of its own to be measured.
             return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO>(
                 s, QStringLiteral("EMPRESTIMO-RECEITA"), QStringLiteral("REAL")));
         }},
        {QStringLiteral("DESPESA SOCIO"),
         [](const db::Sessao &s) {
             // The empty braces pass an opening request with its default values, so the screen
             // starts without being pointed at a particular expense.
             return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMSOCIO_DESPESAS>(
                 s, QStringLiteral("REAL"), tesouraria::AberturaDespesaSocio{}));
         }},
        {QStringLiteral("FLUXO CAIXA"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<tesouraria::FINANCEIRO_FRMFLUXOCAIXA>(s)); }},
        {QStringLiteral("CHEQUE RECEBIDO"),
         [](const db::Sessao &s) {
             // Two fields of the request are set, the mode and the origin; the others keep the
             // defaults of the struct. The mode asks for the receiving side, which is where the
             // cheque account boxes listed in the CHEQUE RECEBIDO rows are looked up.
             tesouraria::PedidoCheque p;
             p.modo = tesouraria::ModoCheque::Receber;
             p.origem = QStringLiteral("CAIXA");
             auto t = std::make_unique<tesouraria::FINANCEIRO_SUBFRMCHEQUE>(s, p);
             // Comes after construction with the filled request, so set new request fields above
             // the make_unique line and not here.
             t->iniciar();
             return t;
         }},
        {QStringLiteral("LANCAMENTO"),
         [](const db::Sessao &s) {
             // The opening is built for expense mode, so this entry measures the screen as it
             // looks for an expense posting.
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI>(
                 s, QStringLiteral("REAL"), lancamentos::AberturaLancamento::em(lancamentos::Modo::Despesa)));
         }},
        {QStringLiteral("BAIXA"),
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA>(
                 s, QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA")));
         }},
        {QStringLiteral("AJUSTE"),
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMAJUSTE_FINANCEIRO>(
                 s, QStringLiteral("AJUSTAR DUPLICATA")));
         }},
        {QStringLiteral("PREVISAO"),
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMPREVISAOPAG_RECEITA>(s));
         }},
        {QStringLiteral("CONTA CORRENTE"),
         [](const db::Sessao &s) { return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMCTACORRENTE>(s)); }},
        {QStringLiteral("CARTAO CREDITO"),
         [](const db::Sessao &s) { return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMCARTAO_CREDITO>(s)); }},
        {QStringLiteral("CAIXA INTERNO"),
         [](const db::Sessao &s) { return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMCAIXA_INTERNO>(s)); }},
        {QStringLiteral("CAIXA CENTRAL"),
         [](const db::Sessao &s) { return comInicio(std::make_unique<tesouraria::FINANCEIRO_FRMCXCENTRAL>(s)); }},
        {QStringLiteral("PAGAMENTO CARTAO"),
         [](const db::Sessao &s) {
             // Static so that it outlives this call. The screen is handed the object itself and
             // goes on living in the test after the factory returns; a plain local would be gone
             // by then. Since it holds no data, sharing it between rows carries nothing from one
             // to the next.
             static AbridorCartaoVenda abridor;
             return comInicio(std::make_unique<FINANCEIRO_SUBFRMCARTAO>(s, abridor));
         }},
        {QStringLiteral("AUTORIZACAO"),
         [](const db::Sessao &) { return std::make_unique<ui::SIS_FRMAUTORIZACAO>(QStringLiteral("GERENTE")); }},
        {QStringLiteral("ACERTO FINANCEIRO"),
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMACERTO>(s, QStringLiteral("REAL")));
         }},
        {QStringLiteral("CONTROLE RECEITA"),
         [](const db::Sessao &s) {
             // The lambda captures the session by reference, which holds because pelaAbertura
             // calls it before returning and does not store it.
             return pelaAbertura([&s] {
                 lancamentos::abrirFinanceiroFrmCtrleRecdesp(s, QStringLiteral("REAL"), QStringLiteral("CTRLE RECEITA"),
                                                             nullptr);
             });
         }},
        {QStringLiteral("OPERACAO FINANCEIRA"),
         [](const db::Sessao &s) {
             return pelaAbertura(
                 [&s] { lancamentos::abrirFinanceiroFrmOperacaoFinanceira(s, QStringLiteral("REAL"), nullptr); });
         }},
        {QStringLiteral("PREVISAO DESPESA"),
         [](const db::Sessao &s) {
             return pelaAbertura([&s] { lancamentos::abrirFinanceiroFrmPrevisaoPagDespesa(s, nullptr); });
         }},
        {QStringLiteral("DIAS"),
         [](const db::Sessao &s) { return pelaAbertura([&s] { lancamentos::abrirFinanceiroFrmCstaPrazo(s, nullptr); }); }},
        {QStringLiteral("DCC RECEITA"),
         [](const db::Sessao &s) {
             // DCC RECEITA and DCC DESPESA come from one opener and differ in a single text
             // argument. Each has its own key so that the sweep for missing limits visits both
             // forms.
             return pelaAbertura(
                 [&s] { lancamentos::abrirFinanceiroFrmDcc(s, QStringLiteral("REAL"), QStringLiteral("RECEITA"), nullptr); });
         }},
        {QStringLiteral("DCC DESPESA"),
         [](const db::Sessao &s) {
             return pelaAbertura(
                 [&s] { lancamentos::abrirFinanceiroFrmDcc(s, QStringLiteral("REAL"), QStringLiteral("DESPESA"), nullptr); });
         }},
        {QStringLiteral("DETALHE DUPLICATA"),
         [](const db::Sessao &s) {
             // Opened for a duplicata here and for a fatura under DETALHE FATURA further down,
             // with the same function. Both entries are kept because the text argument may change
             // what the window shows.
             return pelaAbertura([&s] {
                 lancamentos::abrirFinanceiroFrmCstaDetalheDuplifat(s, QStringLiteral("DETALHAR DUPLICATA"), nullptr);
             });
         }},
        {QStringLiteral("CAMBIO"),
         [](const db::Sessao &s) {
             return pelaAbertura([&s] {
                 // CAMBIO has rows in the column test, so the window this opener registers must
                 // contain TXTOC and TXTJUSTIFICATIVA when opened with RELATORIO.
                 lancamentos::abrirFinanceiroFrmCambio(s, QStringLiteral("REAL"), QStringLiteral("RELATORIO"), nullptr);
             });
         }},
        {QStringLiteral("CALCULO TAXA"),
         [](const db::Sessao &s) {
             // The text is a date mask with no digits in it, that is, a date field nobody has
             // filled in. The screen opens as it would with no date chosen.
             return std::make_unique<lancamentos::FINANCEIRO_SUBFRMCALCULO_TXJUROS>(s, QStringLiteral("__/__/____"));
         }},
        {QStringLiteral("DETALHE FATURA"),
         [](const db::Sessao &s) {
             return pelaAbertura([&s] {
                 lancamentos::abrirFinanceiroFrmCstaDetalheDuplifat(s, QStringLiteral("DETALHAR FATURA"), nullptr);
             });
         }},
        {QStringLiteral("FILIAL"),
         [](const db::Sessao &s) { return std::make_unique<partes::SIS_SUBFRMFILIAL>(s, nullptr); }},
        {QStringLiteral("TRANSPORTE"),
         [](const db::Sessao &s) {
             // A document that hands over nothing.
             struct Documento final : compras::DocumentoFrete {
                 // The freight screen works on behalf of a document and talks to it through this
                 // interface. Reads give empty text and writes are dropped, so the screen can be
                 // opened with no purchase document behind it.
                 QString tituloFrete() const override { return QString(); }
                 QString campoFrete(const QString &) const override { return QString(); }
                 void definirCampoFrete(const QString &, const QString &) override {}
                 void mostrarCampoFrete(const QString &, bool) override {}
             };
             // Static for the same reason as the card payment helper: the freight screen outlives
             // this lambda and must not be left with a document that has been destroyed.
             static Documento documento;
             return std::make_unique<compras::FINANCEIRO_SUBFRMFRETE>(s, documento);
         }},
        {QStringLiteral("FORMULARIO"),
         [](const db::Sessao &s) { return std::make_unique<sessao::FINANCEIRO_FRMFORMULARIO>(s); }},
        {QStringLiteral("INFO"), [](const db::Sessao &s) { return std::make_unique<sessao::FINANCEIRO_FRMINFO>(s); }},
        {QStringLiteral("OCF"),
         [](const db::Sessao &s) {
             return iniciada(std::make_unique<compras::FINANCEIRO_FRMORDEMDECOMPRA_OCF>(s, QStringLiteral("OCF")));
         }},
        {QStringLiteral("DETALHE OCF"),
         [](const db::Sessao &s) { return iniciada(std::make_unique<compras::FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC>(s)); }},
        {QStringLiteral("DETALHE OCC"),
         [](const db::Sessao &s) { return iniciada(std::make_unique<compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC>(s)); }},
    };
    // Returned by reference to the static map, so callers may keep iterators and keys for the rest
    // of the run.
    return mapa;
}

// The limit of a line, text or editable list box.
int limite(QWidget *caixa)
{
    // For a line box, Qt supplies the number. A QLineEdit that was never given a limit answers
    // 32767, and this value is passed on unchanged, so the caller sees it as far too wide for an
    // ordinary column.
    if (auto *l = qobject_cast<QLineEdit *>(caixa))
        return l->maxLength();
    // A list box has an inner line edit only when it is editable. One that merely offers choices
    // has none and gives -1, meaning that no typing limit applies.
    if (auto *c = qobject_cast<QComboBox *>(caixa))
        return c->lineEdit() ? c->lineEdit()->maxLength() : -1;
    // QPlainTextEdit has no length limit of its own, so the number is read from a dynamic property
    // called maxLength that the screen is expected to set. Without it the result is 32767,
    // deliberately equal to the QLineEdit default, so both kinds of box count as unlimited by the
    // same number. What is read is the declared limit; Qt does not enforce this property.
    if (qobject_cast<QPlainTextEdit *>(caixa))
        return caixa->property("maxLength").isValid() ? caixa->property("maxLength").toInt() : 32767;
    // Reached for any other kind of widget and for a null pointer, since qobject_cast gives null
    // in both cases. Callers treat -1 as not measurable, not as unlimited.
    return -1;
}

// Characters a column holds; a TEXT column holds 65535 bytes, 4 per character at worst.
int largura(const QString &tabela, const QString &coluna)
{
    // Opened anew on each call, so each row of the column test makes its own connection. The
    // widths come from the live schema, which means the test needs a reachable database with the
    // tables in it.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Type and length come back as one text, for example "varchar:60" for a VARCHAR(60) column.
    // Columns that are not text have a null length, which IFNULL turns into 0, as in "int:0".
    // Table names are compared in lower case because the rows below write them both ways,
    // FIN_DESPESA and fin_despesa.
    const std::optional<QString> tipo = c.valor(
        QStringLiteral(
            "SELECT CONCAT(DATA_TYPE, ':', IFNULL(CHARACTER_MAXIMUM_LENGTH, 0)) FROM information_schema.COLUMNS "
            "WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = LOWER(?) AND COLUMN_NAME = ?"),
        {tabela, coluna});
    // No such table or column in the current database. Returning -1 makes a misspelt row fail in
    // the test instead of passing unnoticed.
    if (!tipo)
        return -1;
    // The limit of TEXT is in bytes, so it is divided by the widest character: 65535 / 4 gives
    // 16383. The test is on the start of the name, so tinytext, mediumtext and longtext do not
    // match and go on to the line below.
    if (tipo->startsWith(u"text"))
        return 65535 / 4;
    // Takes the part after the colon, so "varchar:60" gives 60 and "int:0" gives 0. Text that does
    // not fit an int also gives 0, as toInt does on failure. The caller refuses 0, so a row can
    // pass only when its column has a usable character length.
    return tipo->section(u':', 1).toInt();
}

} // namespace

// Two data-driven tests that look at the same screens from opposite sides. The first goes from a
// list of known box and column pairs and compares widths. The second goes through all the boxes of
// each screen and finds those with no limit at all, which is how a box missing from the list gets
// noticed.
class tst_LargurasCaixas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // Runs once, before the first test. The session gets a fixed day, so screens that read the
    // date from it open the same way whenever the tests are run.
    void initTestCase() { sessao_.data = QDate(2026, 3, 9); }
    // Qt Test calls this before each data row, not just once per function. The services are the
    // same object from which pelaAbertura takes the last opened window, so each row starts after a
    // call to limpar.
    void init() { teste::Servicos::atual().limpar(); }

    // Each box that writes a column takes at most what the column holds.
    void caixaCabeNaColuna_data()
    {
        // The four columns are fetched by name in the test, so the names and types here must agree
        // with the QFETCH lines there. The order matters too: a row is filled with << in the order
        // the columns were added.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        // Shortens the list below to one line per box. The row is named from screen and box, for
        // example "OCF TXTOCF", which is what appears in a failure and what can be given on the
        // command line to run a single row. A screen and box pair should therefore appear once.
        auto linha = [](const char *tela, const char *caixa, const char *tabela, const char *coluna) {
            QTest::addRow("%s %s", tela, caixa) << QString::fromLatin1(tela) << QString::fromLatin1(caixa)
                                                << QString::fromLatin1(tabela) << QString::fromLatin1(coluna);
        };
        // One screen may write to several tables: the refusal note goes to the position table,
        // while the number on the next line goes to the order itself.
        linha("OCF", "TXTOBS_REPROVADO", "FIN_OCF_POSICAO", "OBS_PFIN");
        linha("OCF", "TXTOCF", "FIN_OCF", "OCF");
        // The box has the same name on both detail screens but holds a different number on each,
        // so OCF and OCC are measured against their own tables.
        linha("DETALHE OCF", "TXTNUMERO", "FIN_OCF", "OCF");
        linha("DETALHE OCC", "TXTNUMERO", "FIN_OCC", "OCC");
        // CADASTRO BANCO is the SIS_ registry screen and not the entry called BANCO, which is
        // another class. Swapping the keys would make the box lookup run on the wrong screen.
        linha("CADASTRO BANCO", "TXTNOMECLIENTE", "SIS_RS_INSTITUICAO_FINANCEIRA", "RAZAO_SOCIAL");
        linha("CADASTRO BANCO", "TXTFANTASIA", "SIS_RS_INSTITUICAO_FINANCEIRA", "FANTASIA");
        linha("CADASTRO BANCO", "TXTIE", "SIS_RS_INSTITUICAO_FINANCEIRA", "IE");
        linha("CADASTRO BANCO", "TXTCONTATOPRINCIPAL", "SIS_RS_INSTITUICAO_FINANCEIRA", "CONTATO_PRINCIPAL");
        linha("CADASTRO BANCO", "TXTEMAIL", "SIS_RS_INSTITUICAO_FINANCEIRA", "EMAIL");
        linha("CADASTRO BANCO", "TXTSITE", "SIS_RS_INSTITUICAO_FINANCEIRA", "SITE");
        linha("CADASTRO BANCO", "TXTNUMERO", "SIS_RS_INSTITUICAO_FINANCEIRA", "NUMERO");
        linha("CADASTRO BANCO", "TXTCOMPLEMENTO", "SIS_RS_INSTITUICAO_FINANCEIRA", "COMPLEMENTO");
        linha("CADASTRO BANCO", "TXTREFERENCIALOCALEND", "SIS_RS_INSTITUICAO_FINANCEIRA", "LOCAL_REFERENCIA");
        // Agency, its check digit and the manager are listed for the bank alone; the remaining
        // boxes of this group come back for the administrator below with the same column names.
        linha("CADASTRO BANCO", "TXTAGENCIA", "SIS_RS_INSTITUICAO_FINANCEIRA", "AGENCIA");
        linha("CADASTRO BANCO", "TXTDV_AGENCIA", "SIS_RS_INSTITUICAO_FINANCEIRA", "DV_AG");
        linha("CADASTRO BANCO", "TXTGERENTE", "SIS_RS_INSTITUICAO_FINANCEIRA", "GERENTE");
        // Same box names as the bank but another table. The widths are looked up again per table,
        // so a column that is narrower here is caught even if the bank's is wide enough.
        linha("CADASTRO ADMINISTRADORA", "TXTNOMECLIENTE", "SIS_RS_ADMINISTRADORA", "RAZAO_SOCIAL");
        linha("CADASTRO ADMINISTRADORA", "TXTFANTASIA", "SIS_RS_ADMINISTRADORA", "FANTASIA");
        linha("CADASTRO ADMINISTRADORA", "TXTIE", "SIS_RS_ADMINISTRADORA", "IE");
        linha("CADASTRO ADMINISTRADORA", "TXTCONTATOPRINCIPAL", "SIS_RS_ADMINISTRADORA", "CONTATO_PRINCIPAL");
        linha("CADASTRO ADMINISTRADORA", "TXTEMAIL", "SIS_RS_ADMINISTRADORA", "EMAIL");
        linha("CADASTRO ADMINISTRADORA", "TXTSITE", "SIS_RS_ADMINISTRADORA", "SITE");
        linha("CADASTRO ADMINISTRADORA", "TXTNUMERO", "SIS_RS_ADMINISTRADORA", "NUMERO");
        linha("CADASTRO ADMINISTRADORA", "TXTCOMPLEMENTO", "SIS_RS_ADMINISTRADORA", "COMPLEMENTO");
        linha("CADASTRO ADMINISTRADORA", "TXTREFERENCIALOCALEND", "SIS_RS_ADMINISTRADORA", "LOCAL_REFERENCIA");
        // The two screens differ only in the table and in the name of the name column, so five
        // lines here make ten rows. The literals decay to const char pointers inside std::tuple,
        // which gives both entries the same type although the texts differ in length; the braced
        // list needs that.
        for (const auto &[tela, tabela, nome] :
             {std::tuple{"CADASTRO ORGAORESTRICAO", "SIS_SRS_ORGAORESTRICAO", "NOME_ORGAO"},
              std::tuple{"CADASTRO PARCEIRO", "SIS_SRS_PARCEIRO", "NOME_PARCEIRO"}}) {
            linha(tela, "TXTNOME", tabela, nome);
            // The search box is held to the same column as the name box, since that is the column
            // its text is measured against. The AGENDA search box is treated alike.
            linha(tela, "TXTPESQUISA", tabela, nome);
            linha(tela, "TXTCONTATOPRINCIPAL", tabela, "CONTATO");
            linha(tela, "TXTEMAIL", tabela, "EMAIL");
            linha(tela, "TXTSITE", tabela, "SITE");
        }
        // Adds the ETIQUETA box to the set seen for the bank and the administrator. The office
        // registry that follows has the same ten boxes against its own table.
        linha("CADASTRO ORGAO PUBLICO", "TXTNOMECLIENTE", "SIS_RS_ORGAOPUBLICO", "RAZAO_SOCIAL");
        linha("CADASTRO ORGAO PUBLICO", "TXTFANTASIA", "SIS_RS_ORGAOPUBLICO", "FANTASIA");
        linha("CADASTRO ORGAO PUBLICO", "TXTETIQUETA", "SIS_RS_ORGAOPUBLICO", "ETIQUETA");
        linha("CADASTRO ORGAO PUBLICO", "TXTIE", "SIS_RS_ORGAOPUBLICO", "IE");
        linha("CADASTRO ORGAO PUBLICO", "TXTCONTATOPRINCIPAL", "SIS_RS_ORGAOPUBLICO", "CONTATO_PRINCIPAL");
        // The mixed case is intended to match the object name on the screen. findChild compares
        // names case-sensitively, so TXTEMail and TXTEMAIL are different boxes, and each screen
        // must be listed with its own spelling.
        linha("CADASTRO ORGAO PUBLICO", "TXTEMail", "SIS_RS_ORGAOPUBLICO", "EMAIL");
        linha("CADASTRO ORGAO PUBLICO", "TXTSITE", "SIS_RS_ORGAOPUBLICO", "SITE");
        linha("CADASTRO ORGAO PUBLICO", "TXTNUMERO", "SIS_RS_ORGAOPUBLICO", "NUMERO");
        linha("CADASTRO ORGAO PUBLICO", "TXTCOMPLEMENTO", "SIS_RS_ORGAOPUBLICO", "COMPLEMENTO");
        linha("CADASTRO ORGAO PUBLICO", "TXTREFERENCIALOCALEND", "SIS_RS_ORGAOPUBLICO", "LOCAL_REFERENCIA");
        linha("CADASTRO CARTORIO", "TXTNOMECLIENTE", "SIS_RS_CARTORIO", "RAZAO_SOCIAL");
        linha("CADASTRO CARTORIO", "TXTFANTASIA", "SIS_RS_CARTORIO", "FANTASIA");
        linha("CADASTRO CARTORIO", "TXTETIQUETA", "SIS_RS_CARTORIO", "ETIQUETA");
        linha("CADASTRO CARTORIO", "TXTIE", "SIS_RS_CARTORIO", "IE");
        linha("CADASTRO CARTORIO", "TXTCONTATOPRINCIPAL", "SIS_RS_CARTORIO", "CONTATO_PRINCIPAL");
        linha("CADASTRO CARTORIO", "TXTEMail", "SIS_RS_CARTORIO", "EMAIL");
        linha("CADASTRO CARTORIO", "TXTSITE", "SIS_RS_CARTORIO", "SITE");
        linha("CADASTRO CARTORIO", "TXTNUMERO", "SIS_RS_CARTORIO", "NUMERO");
        linha("CADASTRO CARTORIO", "TXTCOMPLEMENTO", "SIS_RS_CARTORIO", "COMPLEMENTO");
        linha("CADASTRO CARTORIO", "TXTREFERENCIALOCALEND", "SIS_RS_CARTORIO", "LOCAL_REFERENCIA");
        // The contador registry writes to a table named after the practice, SIS_RS_CONTABILIDADE,
        // and has two boxes of its own for the person's name and CRC.
        linha("CADASTRO CONTADOR", "TXTNOMECLIENTE", "SIS_RS_CONTABILIDADE", "RAZAO_SOCIAL");
        linha("CADASTRO CONTADOR", "TXTCONTADOR", "SIS_RS_CONTABILIDADE", "NOME_CONTADOR");
        linha("CADASTRO CONTADOR", "TXTCRC", "SIS_RS_CONTABILIDADE", "CRC");
        linha("CADASTRO CONTADOR", "TXTCONTATOPRINCIPAL", "SIS_RS_CONTABILIDADE", "CONTATO_PRINCIPAL");
        linha("CADASTRO CONTADOR", "TXTEMail", "SIS_RS_CONTABILIDADE", "EMAIL");
        linha("CADASTRO CONTADOR", "TXTSITE", "SIS_RS_CONTABILIDADE", "SITE");
        linha("CADASTRO CONTADOR", "TXTNUMERO", "SIS_RS_CONTABILIDADE", "NUMERO");
        linha("CADASTRO CONTADOR", "TXTCOMPLEMENTO", "SIS_RS_CONTABILIDADE", "COMPLEMENTO");
        // No main contact is listed for this screen or for the union that follows, in contrast to
        // the registries above.
        linha("CADASTRO PS PUBLICO", "TXTNOMECLIENTE", "SIS_RS_PSPUBLICO", "RAZAO_SOCIAL");
        linha("CADASTRO PS PUBLICO", "TXTFANTASIA", "SIS_RS_PSPUBLICO", "FANTASIA");
        linha("CADASTRO PS PUBLICO", "TXTETIQUETA", "SIS_RS_PSPUBLICO", "ETIQUETA");
        linha("CADASTRO PS PUBLICO", "TXTIE", "SIS_RS_PSPUBLICO", "IE");
        linha("CADASTRO PS PUBLICO", "TXTEMAIL", "SIS_RS_PSPUBLICO", "EMAIL");
        linha("CADASTRO PS PUBLICO", "TXTSITE", "SIS_RS_PSPUBLICO", "SITE");
        linha("CADASTRO PS PUBLICO", "TXTNUMERO", "SIS_RS_PSPUBLICO", "NUMERO");
        linha("CADASTRO PS PUBLICO", "TXTCOMPLEMENTO", "SIS_RS_PSPUBLICO", "COMPLEMENTO");
        linha("CADASTRO SINDICATO", "TXTNOMECLIENTE", "SIS_RS_SINDICATO", "RAZAO_SOCIAL");
        linha("CADASTRO SINDICATO", "TXTFANTASIA", "SIS_RS_SINDICATO", "FANTASIA");
        linha("CADASTRO SINDICATO", "TXTETIQUETA", "SIS_RS_SINDICATO", "ETIQUETA");
        linha("CADASTRO SINDICATO", "TXTIE", "SIS_RS_SINDICATO", "IE");
        linha("CADASTRO SINDICATO", "TXTEMAIL", "SIS_RS_SINDICATO", "EMAIL");
        linha("CADASTRO SINDICATO", "TXTSITE", "SIS_RS_SINDICATO", "SITE");
        linha("CADASTRO SINDICATO", "TXTNUMERO", "SIS_RS_SINDICATO", "NUMERO");
        linha("CADASTRO SINDICATO", "TXTCOMPLEMENTO", "SIS_RS_SINDICATO", "COMPLEMENTO");
        // The partner registry and FICHA EMPRESA further down both measure against SIS_RS_SOCIO.
        // Changing a width in that table can therefore break rows in both groups, and in DESPESA
        // SOCIO as well.
        linha("CADASTRO SOCIO", "TXTNOMECLIENTE", "SIS_RS_SOCIO", "RAZAO_SOCIAL");
        linha("CADASTRO SOCIO", "TXTFANTASIA", "SIS_RS_SOCIO", "FANTASIA");
        linha("CADASTRO SOCIO", "TXTETIQUETA", "SIS_RS_SOCIO", "ETIQUETA");
        linha("CADASTRO SOCIO", "TXTRG", "SIS_RS_SOCIO", "RG");
        linha("CADASTRO SOCIO", "TXTIE", "SIS_RS_SOCIO", "IE");
        linha("CADASTRO SOCIO", "TXTCONTATOPRINCIPAL", "SIS_RS_SOCIO", "CONTATO_PRINCIPAL");
        linha("CADASTRO SOCIO", "TXTEMail", "SIS_RS_SOCIO", "EMAIL");
        linha("CADASTRO SOCIO", "TXTNUMERO", "SIS_RS_SOCIO", "NUMERO");
        linha("CADASTRO SOCIO", "TXTCOMPLEMENTO", "SIS_RS_SOCIO", "COMPLEMENTO");
        // These two registries share all eleven boxes and column names, so the loop yields 22 rows
        // and just the table changes. A box that exists on one of them alone has to be added
        // outside the loop, or its row would fail on the other.
        for (const auto &[tela, tabela] : {std::pair{"CADASTRO SEGURADORA", "SIS_RS_SEGURADORA"},
                                           std::pair{"CADASTRO AGENTE IMOBILIARIO", "SIS_RS_AGIMOBILIARIO"}}) {
            linha(tela, "TXTNOMECLIENTE", tabela, "RAZAO_SOCIAL");
            linha(tela, "TXTFANTASIA", tabela, "FANTASIA");
            linha(tela, "TXTETIQUETA", tabela, "ETIQUETA");
            linha(tela, "TXTIE", tabela, "IE");
            linha(tela, "TXTRG", tabela, "RG");
            linha(tela, "TXTCONTATOPRINCIPAL", tabela, "CONTATO_PRINCIPAL");
            linha(tela, "TXTEMail", tabela, "EMAIL");
            linha(tela, "TXTSITE", tabela, "SITE");
            linha(tela, "TXTNUMERO", tabela, "NUMERO");
            linha(tela, "TXTCOMPLEMENTO", tabela, "COMPLEMENTO");
            linha(tela, "TXTREFERENCIALOCALEND", tabela, "LOCAL_REFERENCIA");
        }
        // Listed separately from the loop above because the set differs: there are no rows here
        // for a site or a location reference, and the e-mail box is spelled in capitals.
        linha("CADASTRO PSSERVICO", "TXTNOMECLIENTE", "SIS_RS_PSSERVICO", "RAZAO_SOCIAL");
        linha("CADASTRO PSSERVICO", "TXTFANTASIA", "SIS_RS_PSSERVICO", "FANTASIA");
        linha("CADASTRO PSSERVICO", "TXTETIQUETA", "SIS_RS_PSSERVICO", "ETIQUETA");
        linha("CADASTRO PSSERVICO", "TXTRG", "SIS_RS_PSSERVICO", "RG");
        linha("CADASTRO PSSERVICO", "TXTIE", "SIS_RS_PSSERVICO", "IE");
        linha("CADASTRO PSSERVICO", "TXTCONTATOPRINCIPAL", "SIS_RS_PSSERVICO", "CONTATO_PRINCIPAL");
        linha("CADASTRO PSSERVICO", "TXTEMAIL", "SIS_RS_PSSERVICO", "EMAIL");
        linha("CADASTRO PSSERVICO", "TXTNUMERO", "SIS_RS_PSSERVICO", "NUMERO");
        linha("CADASTRO PSSERVICO", "TXTCOMPLEMENTO", "SIS_RS_PSSERVICO", "COMPLEMENTO");
        // The box is called a description but fills the name of the cash box. The column must be
        // taken from what is saved, not guessed from the name of the box.
        linha("CAIXA", "TXTDESCRICAO", "FIN_CONTA_CTACXA_ARQUIVO", "NOME_CXA");
        linha("CAIXA", "TXTNR_CAIXA", "FIN_CONTA_CTACXA_ARQUIVO", "NR_CXA");
        linha("CAIXA", "TXTOBSERVACAO", "FIN_CONTA_CTACXA_ARQUIVO", "OBSERVACAO");
        // Close to the CAIXA rows, yet stored in another table with other column names: the number
        // is NR_CAIXA here and NR_CXA there.
        linha("CONVENIO", "TXTDESCRICAO", "FIN_CTACXA_CADASTRO", "CONTA_INTERNA");
        linha("CONVENIO", "TXTTIPO_MOEDA", "FIN_CTACXA_CADASTRO", "TIPO_MOEDA");
        linha("CONVENIO", "TXTNR_CAIXA", "FIN_CTACXA_CADASTRO", "NR_CAIXA");
        linha("CONVENIO", "TXTOBSERVACAO", "FIN_CTACXA_CADASTRO", "OBSERVACAO");
        linha("OPERADOR", "TXTNOME", "SIS_SRS_CAIXA", "NOME");
        linha("CONTA", "TXTCONTA", "FIN_CONTA", "NOME_CONTA");
        linha("CONTA", "TXTDV_CTA", "FIN_CONTA", "DV_CTA");
        // The boxes of this one screen are spread over three tables: the street, the user's entry
        // and the number range.
        linha("CEP", "TXTENDERECO", "ZTR_CEP", "ENDERECO");
        linha("CEP", "TXTUSUARIO", "ZTR_CEP_GDUSER", "USUARIO");
        linha("CEP", "TXTNUMERO", "ZTR_CEP_GDUSER", "NUMERO");
        linha("CEP", "TXTCOMPLEMENTO", "ZTR_CEP_GDUSER", "COMPLEMENTO");
        // The two ends of the range have separate columns. If the pair were crossed and both
        // columns had the same width, the test would still pass, so check these two by eye when
        // changing them.
        linha("CEP", "TXTNRI", "ZTR_CEP_FAIXANR", "NR_MAIORQ");
        linha("CEP", "TXTNRF", "ZTR_CEP_FAIXANR", "NR_MENORQ");
        linha("CONTATO", "TXTCONTATO", "SIS_RS_CONTATO", "NOME_CONTATO");
        linha("CONTATO", "TXTEMAIL", "SIS_RS_CONTATO", "EMAIL");
        // FONE and COMUNICACAO both have a TXTOBSERVACAO box, but each is measured against its own
        // table.
        linha("FONE", "TXTDDD", "SIS_RS_IDFONE", "DDD");
        linha("FONE", "TXTOBSERVACAO", "SIS_RS_IDFONE", "OBSERVACAO");
        linha("COMUNICACAO", "TXTCOMUNICA", "SIS_RS_IDCOM", "COMUNICACAO");
        linha("COMUNICACAO", "TXTOBSERVACAO", "SIS_RS_IDCOM", "OBSERVACAO");
        // This screen and RCFI CHAMADOS write the same DETALHE_RCFI column through boxes of
        // different names. Widening or narrowing it affects both.
        linha("RCFI", "TXTDETALHE_ASSUNTO", "ARVENTIS_RCFI", "DETALHE_RCFI");
        linha("RCFI CHAMADOS", "TXTTITULO_RCFI", "ARVENTIS_RCFI", "TITULO_RCFI");
        linha("RCFI CHAMADOS", "TXTDETALHE_RCFI", "ARVENTIS_RCFI", "DETALHE_RCFI");
        linha("RCFI CHAMADOS", "TXTSOLUCAO", "ARVENTIS_RCFI", "SOLUCAO");
        linha("RCFI CHAMADOS", "TXTDESENVOLVEDOR", "ARVENTIS_RCFI", "DESENVOLVEDOR");
        // The table name is in lower case here and at several places below; largura lowers both
        // sides of the comparison, so the spelling does not affect the result.
        linha("CENTRAL RH", "TXTJUSTIFICATIVA", "rh_justificativa", "JUSTIFICATIVA");
        linha("AGENDA", "TXTAPELIDO", "SIS_AGENDA", "APELIDO");
        linha("AGENDA", "TXTNOMECLIENTE", "SIS_AGENDA", "RAZAO_SOCIAL");
        linha("AGENDA", "TXTENDERECO", "SIS_AGENDA", "ENDERECO");
        linha("AGENDA", "TXTBAIRRO", "SIS_AGENDA", "BAIRRO");
        linha("AGENDA", "TXTCIDADE", "SIS_AGENDA", "CIDADE");
        linha("AGENDA", "TXTDDD", "SIS_AGENDA", "DDD");
        linha("AGENDA", "TXTBIP", "SIS_AGENDA", "BIP");
        linha("AGENDA", "TXTEMAIL", "SIS_AGENDA", "EMAIL");
        // Compared with RAZAO_SOCIAL, like TXTNOMECLIENTE on the same screen, so the two boxes
        // share one upper bound.
        linha("AGENDA", "TXTPESQUISA", "SIS_AGENDA", "RAZAO_SOCIAL");
        // The names mislead here. TXTASSUNTOPRI holds the subject, while TXTASSUNTO on the next
        // line holds the body and belongs to TEXTO. Exchanging the columns would compare the body
        // with the much different limit of the subject.
        linha("CORREIO", "TXTASSUNTOPRI", "SIS_CORREIO", "ASSUNTO");
        linha("CORREIO", "TXTASSUNTO", "SIS_CORREIO", "TEXTO");
        linha("CORREIO", "TXTCONTATO", "SIS_CORREIO", "NOME_EMITENTE");
        linha("CORREIO", "TXTNUMERO", "SIS_CORREIO", "NUMERO");
        linha("CORREIO", "TXTCOMPLEMENTO", "SIS_CORREIO", "COMPLEMENTO");
        // As in the mail screen, TXTASSUNTO goes to TEXTO. TXTCONTATO, however, goes to
        // RAZAO_SOCIAL here and to NOME_EMITENTE there.
        linha("TAREFA", "TXTASSUNTO", "SIS_GERSERV", "TEXTO");
        linha("TAREFA", "TXTCONTATO", "SIS_GERSERV", "RAZAO_SOCIAL");
        linha("TAREFA", "TXTENDERECO", "SIS_GERSERV", "ENDERECO");
        linha("TAREFA", "TXTNUMERO", "SIS_GERSERV", "NUMERO");
        linha("TAREFA", "TXTCOMPLEMENTO", "SIS_GERSERV", "COMPLEMENTO");
        linha("TAREFA", "TXTBAIRRO", "SIS_GERSERV", "BAIRRO");
        linha("TAREFA", "TXTDDD", "SIS_GERSERV", "DDD");
        linha("TAREFA", "TXTEMail", "SIS_GERSERV", "EMAIL");
        linha("SOLICITACAO COMPRA", "TXTJUSTIFICATIVA", "COMPRA_SCPRA", "JUSTIFICATIVA");
        linha("STATUS COMPRA", "TXTCODPECA", "ESTOQUE_CCPRA", "C_PECA");
        // The user name and password columns of SISINI_ACESSO bound three screens: this one, SENHA
        // and AUTORIZACAO. A change to either column has to be followed on all three.
        linha("ACESSO", "TXTUSUARIO", "SISINI_ACESSO", "USUARIO");
        linha("ACESSO", "TXTSENHA", "SISINI_ACESSO", "ACESSO");
        // The client's file keeps its partners in a table of its own, with the name in NOME_SOCIO.
        // The company's file below has nearly the same boxes but stores them in SIS_RS_SOCIO,
        // under RAZAO_SOCIAL.
        linha("FICHA CLIENTE", "TXTNOMECLIENTE", "SIS_RS_CLIENTE_SOCIO", "NOME_SOCIO");
        linha("FICHA CLIENTE", "TXTIE", "SIS_RS_CLIENTE_SOCIO", "IE");
        linha("FICHA CLIENTE", "TXTRG", "SIS_RS_CLIENTE_SOCIO", "RG");
        linha("FICHA CLIENTE", "TXTCELULAR", "SIS_RS_CLIENTE_SOCIO", "CELULAR");
        linha("FICHA CLIENTE", "TXTEMail", "SIS_RS_CLIENTE_SOCIO", "EMAIL");
        linha("FICHA CLIENTE", "TXTNUMERO", "SIS_RS_CLIENTE_SOCIO", "NUMERO");
        linha("FICHA CLIENTE", "TXTCOMPLEMENTO", "SIS_RS_CLIENTE_SOCIO", "COMPLEMENTO");
        linha("FICHA EMPRESA", "TXTNOMECLIENTE", "SIS_RS_SOCIO", "RAZAO_SOCIAL");
        linha("FICHA EMPRESA", "TXTIE", "SIS_RS_SOCIO", "IE");
        linha("FICHA EMPRESA", "TXTRG", "SIS_RS_SOCIO", "RG");
        linha("FICHA EMPRESA", "TXTCELULAR", "SIS_RS_SOCIO", "CELULAR");
        linha("FICHA EMPRESA", "TXTEMail", "SIS_RS_SOCIO", "EMAIL");
        linha("FICHA EMPRESA", "TXTNUMERO", "SIS_RS_SOCIO", "NUMERO");
        linha("SENHA", "TXTUSUARIO", "SISINI_ACESSO", "USUARIO");
        linha("SENHA", "TXTSENHA", "SISINI_ACESSO", "ACESSO");
        // The new user name has to fit the same column as the current one. The boxes for the new
        // password are not listed here; the other test names them as exceptions, with the reason.
        linha("SENHA", "TXTUSUARIO_NOVO", "SISINI_ACESSO", "USUARIO");
        // For a list box, limite asks the inner line edit, so the row passes only while the box is
        // editable. Turned into a pure choice it would give -1 and fail here.
        linha("FONE", "CMBOPERADORA", "ZTR_IDFONE_OPERADORA", "NOME_OPERADORA");
        // The account details of the cheque go to the account table, while the cheque number a few
        // lines below goes to the table of cheques.
        linha("CHEQUE RECEBIDO", "TXTAGENCIA", "FIN_OPFI_CHQ_CTA_CADASTRO", "AG_CHQ");
        linha("CHEQUE RECEBIDO", "TXTCONTA", "FIN_OPFI_CHQ_CTA_CADASTRO", "CC_CHQ");
        linha("CHEQUE RECEBIDO", "TXTCOMP", "FIN_OPFI_CHQ_CTA_CADASTRO", "NR_COMP");
        linha("CHEQUE RECEBIDO", "TXTTITULAR", "FIN_OPFI_CHQ_CTA_CADASTRO", "TITULAR_CHQ");
        linha("CHEQUE RECEBIDO", "TXTRG", "FIN_OPFI_CHQ_CTA_CADASTRO", "RGIE_CHQ");
        linha("CHEQUE RECEBIDO", "TXTDDD", "FIN_OPFI_CHQ_CTA_CADASTRO", "DDD");
        linha("CHEQUE RECEBIDO", "TXTENDCLI", "FIN_OPFI_CHQ_CTA_CADASTRO", "END_CLIBALCAO");
        linha("CHEQUE RECEBIDO", "TXTNRCHEQUE", "FIN_CHQ_CADCHEQUE", "NR_CHQ");
        linha("AJUSTE", "TXTJUSTIFICATIVA", "FIN_AJUSTE", "JUSTIFICATIVA");
        linha("DESPESA SOCIO", "TXTDOCUMENTO", "FIN_DESPESA", "DOCUMENTO");
        linha("DESPESA SOCIO", "TXTOBSERVACAO", "FIN_DESPESA", "OBSERVACAO");
        // This box is bounded by a column of the partner's own record and not by the expense table
        // used for the other two.
        linha("DESPESA SOCIO", "TXTDOC", "SIS_RS_SOCIO", "RG");
        linha("PREVISAO", "TXTIR_CLIENTE", "fin_receita_fatura_prevpag", "IR_CLIENTE");
        // TXTNRCHEQUE occurs on four screens and is measured against a different table on each, so
        // a limit that is right on one of them says nothing about the others.
        linha("CAIXA CENTRAL", "TXTNRCHEQUE", "RELMOVIMENTO", "NR_CHQ");
        linha("AUTORIZACAO", "TXTUSUARIO", "SISINI_ACESSO", "USUARIO");
        linha("AUTORIZACAO", "TXTSENHA", "SISINI_ACESSO", "ACESSO");
        // The general note is in the supplier's finance record; the notes for notifying and
        // releasing are in the table of notifications.
        linha("FORNECEDOR FIN", "TXTOBS", "SIS_RS_FORNECEDOR_FIN", "OBS_AFCF");
        linha("FORNECEDOR FIN", "TXTOBS_NOTIFICA", "SIS_RS_FORNECEDOR_FIN_NOTIFICADO", "OBS_NOTIFICA");
        linha("FORNECEDOR FIN", "TXTOBS_LIBERAR", "SIS_RS_FORNECEDOR_FIN_NOTIFICADO", "OBS_LIBERAR");
        linha("ADM CARTAO", "TXTDESCRICAO", "FINZTR_ADM_CARTAO", "ADMINISTRADORA");
        linha("CARTAO", "TXTCARTAO_CREDITO", "FIN_OPFI_DESPESA_CCREDITO_CADASTRO", "CARTAO_CREDITO");
        linha("CONTA CARTAO", "TXTCONTA_CARTAO", "FIN_OPFI_RECEITA_CTARC_CADASTRO", "CONTA_CARTAO");
        linha("CONTA CARTAO", "TXTNR_MAQUINA", "FIN_OPFI_RECEITA_CTARC_CADASTRO", "nr_maquina");
        linha("ACERTO FINANCEIRO", "TXTNRCHEQUE", "FIN_CHQ_TALAOCHEQUE", "NR_CHQ");
        linha("ACERTO FINANCEIRO", "TXTAUTORIZA", "fin_despesa_duplicata", "NR_ORPAG");
        // Bounded by the same OCC column as the number box of DETALHE OCC, this time with the
        // table in lower case.
        linha("CAMBIO", "TXTOC", "fin_occ", "OCC");
        linha("CAMBIO", "TXTJUSTIFICATIVA", "SIS_REG_ESTORNO", "JUSTIFICATIVA");
        // The commission screen fills two tables: cheque number and document go to the duplicata,
        // the other two boxes to the expense itself.
        linha("COMISSAO", "TXTNRCHEQUE", "fin_despesa_duplicata", "NR_CHQ");
        linha("COMISSAO", "TXTDOCUMENTO", "fin_despesa_duplicata", "DOCUMENTO");
        linha("COMISSAO", "TXTNRDOC", "fin_despesa", "NR_CONS");
        linha("COMISSAO", "TXTOBS", "fin_despesa", "observacao");
    }
    void caixaCabeNaColuna()
    {
        // Name and type must match a column added in the data function; a mismatch stops the run
        // at this line and not at compile time.
        QFETCH(QString, tela);
        QFETCH(QString, caixa);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        // Builds a new screen for this row. A key that is not in the map makes at() throw, so a
        // misspelt screen name cannot pass. The unique_ptr also destroys the screen when one of
        // the checks below returns early.
        const std::unique_ptr<QWidget> t = telas().at(tela)(sessao_);
        // Searches the whole widget tree, not just direct children, by exact object name. Boxes
        // inside tabs or frames are found as well.
        auto *w = t->findChild<QWidget *>(caixa);
        // A renamed or removed box fails here with its name. The check is needed first, because
        // limite would turn a null pointer into -1 and hide the real cause.
        QVERIFY2(w, qPrintable(caixa));
        const int maximo = largura(tabela, coluna);
        // Refuses -1 for an unknown column and 0 for one without a character length, and names
        // table and column in the message. Without this the comparison below would blame the box
        // for a mistake in the row.
        QVERIFY2(maximo > 0, qPrintable(tabela + u'.' + coluna));
        const int l = limite(w);
        // Equal is allowed: a box of 60 on a column of 60 passes. A box left at Qt's default on
        // that column fails with "32767 de 60 >" and its name. The lower bound catches -1, a
        // widget that limite cannot measure.
        QVERIFY2(l > 0 && l <= maximo, qPrintable(QStringLiteral("%1 de %2 > %3").arg(l).arg(maximo).arg(caixa)));
    }

    // No box of a screen is left without a limit: a new box must be given one.
    void nenhumaCaixaSemLimite_data()
    {
        // The screens are taken from the map itself, so a screen added to telas is covered by this
        // test without a further line.
        QTest::addColumn<QString>("tela");
        // Walks the map for its keys alone. The factories are not called here, so listing the rows
        // opens no window.
        for (const auto &[nome, fabrica] : telas())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void nenhumaCaixaSemLimite()
    {
        // The same key is used for the lookup, for the exception made for SENHA and in the message
        // when no screen comes back.
        QFETCH(QString, tela);
        // The new password is refused with its own message past 30 characters, not cut at the box.
        const QStringList recusamComMensagem{QStringLiteral("TXTSENHA_NOVA"), QStringLiteral("TXTCONFIRMA")};
        const std::unique_ptr<QWidget> t = telas().at(tela)(sessao_);
        // Catches the empty pointer that pelaAbertura returns when an opener registered no window,
        // before the searches below use it.
        QVERIFY2(t, qPrintable(tela));
        // Names are collected and reported together at the end, so one run shows all the boxes of
        // a screen that lack a limit and not just the first.
        QStringList sem;
        // findChildren goes through the whole tree and also meets the line edits that Qt puts
        // inside editable list boxes. That is why there is no separate loop for list boxes.
        for (QLineEdit *l : t->findChildren<QLineEdit *>()) {
            // The masked boxes hold their mask; a list box that only chooses takes no typing.
            if (qobject_cast<ui::CaixaMascara *>(l) || l->isReadOnly())
                continue;
            // The exception is tied to both screen and box name. A box with one of these names on
            // another screen is still checked.
            if (tela == u"SENHA" && recusamComMensagem.contains(l->objectName()))
                continue;
            // 32767 is what a QLineEdit answers when nobody set a limit, so setting that very
            // number by hand also counts as having none. An inner line edit often has no object
            // name; the parent's name is reported then, so that the message points to the list box
            // it belongs to.
            if (l->maxLength() == 32767)
                sem << (l->objectName().isEmpty() ? l->parentWidget()->objectName() : l->objectName());
        }
        // Text boxes go through limite because their limit is in a property. 32767 here means the
        // property is missing or was set to that number.
        for (QPlainTextEdit *p : t->findChildren<QPlainTextEdit *>())
            if (limite(p) == 32767)
                sem << p->objectName();
        // Passes when nothing was collected; otherwise the message is the list of box names
        // separated by commas.
        QVERIFY2(sem.isEmpty(), qPrintable(sem.join(u", ")));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the code generated by moc is included right
// after this line. It needs the full class definition and has to stay below it.
ARV_TEST_MAIN(tst_LargurasCaixas)
#include "tst_larguras_caixas.moc"
