/*
 * Holds the program's one set of screen openers and forwards each request to the matching one.
 * instalar fills the set; after that every abrir function and capturarCheque fetch their opener
 * through exigir, which throws if it is empty, and call it with the arguments unchanged. The set
 * has no lock, so it has to be installed before screens start using it.
 */
#include "finance/openers/aberturas.h"

#include <stdexcept>

namespace arv::aberturas {

namespace {

// A function-local static is constructed on first use, so instalar does not depend on the order in
// which other files' statics are set up.
Aberturas &instaladas()
{
    static Aberturas a;
    return a;
}

// Hands back the opener it was given once it is known to be callable. Calling an empty
// std::function would throw std::bad_function_call, which does not say which screen is missing;
// here the message reads, for example, "no opener installed for FINANCEIRO_FRMCHEQUE".
template <typename Abridor>
const Abridor &exigir(const Abridor &abridor, const char *tela)
{
    if (!abridor)
        throw std::logic_error(std::string("no opener installed for ") + tela);
    return abridor;
}

} // namespace

void instalar(Aberturas aberturas)
{
    // Replaces the whole set, so an opener left empty in the new one is lost even if it was
    // installed before. It must not run while a screen is open through an opener, since that would
    // replace the function still executing.
    instaladas() = std::move(aberturas);
}

std::optional<tesouraria::ChequeCapturado> capturarCheque(const db::Sessao &sessao,
                                                          const tesouraria::PedidoCheque &pedido, QWidget *pai)
{
    // The one call here that brings a result back; an empty optional comes from the opener and is
    // not an error.
    return exigir(instaladas().capturaCheque, "FINANCEIRO_SUBFRMCHEQUE")(sessao, pedido, pai);
}

void abrirControleCheque(const db::Sessao &sessao, QWidget *pai)
{
    // Many openers share the type AbridorTela, so the compiler would not notice a wrong member
    // here; the member and the screen name must be matched by hand.
    exigir(instaladas().controleCheque, "FINANCEIRO_FRMCHEQUE")(sessao, pai);
}

void abrirControleBoleto(const db::Sessao &sessao, QWidget *pai)
{
    exigir(instaladas().controleBoleto, "FINANCEIRO_FRMBOLETO_BANCARIO_CTRL")(sessao, pai);
}

void abrirCartaoCredito(const db::Sessao &sessao, QWidget *pai)
{
    exigir(instaladas().cartaoCredito, "FINANCEIRO_FRMCARTAO_CREDITO")(sessao, pai);
}

void abrirContaCartao(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    exigir(instaladas().contaCartao, "FINANCEIRO_FRMCONTA_CARTAO")(sessao, moedaPadrao, pai);
}

void abrirCadastroAcerto(const db::Sessao &sessao, QWidget *pai)
{
    exigir(instaladas().cadastroAcerto, "FINANCEIRO_FRMCADASTRO_ACERTO")(sessao, pai);
}

void abrirEmprestimo(const db::Sessao &sessao, const QString &titulo, const QString &moedaPadrao, QWidget *pai)
{
    // The title and the currency are both QString, so swapping them would still compile.
    exigir(instaladas().emprestimo, "FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO")(sessao, titulo, moedaPadrao, pai);
}

void abrirCadastroMoeda(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    exigir(instaladas().cadastroMoeda, "FINANCEIRO_FRMCADASTRO_MOEDA")(sessao, moedaPadrao, pai);
}

void abrirComissao(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    exigir(instaladas().comissao, "FINANCEIRO_FRMCOMISSAOVDASERV")(sessao, moedaPadrao, pai);
}

void abrirOrdemCompraOcf(const db::Sessao &sessao, QWidget *pai)
{
    // Has its own opener, separate from the OCC one, because the context is not passed as an
    // argument.
    exigir(instaladas().ordemCompraOcf, "FINANCEIRO_FRMORDEMDECOMPRA_OCF")(sessao, pai);
}

void abrirDespesaCtrlepf(const db::Sessao &sessao, QWidget *pai)
{
    exigir(instaladas().despesaCtrlepf, "CTRLEPROD_FRMCTRLEPF_DESPESA")(sessao, pai);
}

void abrirOrdemCompraOcc(const db::Sessao &sessao, QWidget *pai)
{
    exigir(instaladas().ordemCompraOcc, "FINANCEIRO_FRMORDEMDECOMPRA_OCC")(sessao, pai);
}

void abrirConsultaPrazo(const db::Sessao &sessao, QWidget *pai)
{
    exigir(instaladas().consultaPrazo, "FINANCEIRO_FRMCSTA_PRAZO")(sessao, pai);
}

void abrirDetalheRazao(const db::Sessao &sessao, const DetalheRazao &detalhe, QWidget *pai)
{
    // A request without a party chosen is passed on as it is; handling it is left to the opener.
    exigir(instaladas().detalheRazao, "FISCAL_SUBFRMDETALHE_RAZAO")(sessao, detalhe, pai);
}

QString tituloConsultaFinanceira(ConsultaFinanceira modo)
{
    // There is no default case, so compilers can warn when a new mode is added without a title.
    switch (modo) {
    case ConsultaFinanceira::ConsultarDuplicata: return QStringLiteral("CONSULTAR DUPLICATA");
    case ConsultaFinanceira::ConsultarFatura: return QStringLiteral("CONSULTAR FATURA");
    case ConsultaFinanceira::RelatorioDespesa: return QStringLiteral("RELATORIO DESPESA");
    case ConsultaFinanceira::RelatorioReceita: return QStringLiteral("RELATORIO RECEITA");
    case ConsultaFinanceira::Estatistica: return QStringLiteral("ESTATISTICA");
    }
    return QString();
}

void abrirConsultaFinanceira(const db::Sessao &sessao, ConsultaFinanceira modo, QWidget *pai)
{
    // Passes the mode, not its title; code that needs the text gets it from
    // tituloConsultaFinanceira.
    exigir(instaladas().consultaFinanceira, "FINANCEIRO_FRMCSTRELEST_FIN")(sessao, modo, pai);
}

} // namespace arv::aberturas
