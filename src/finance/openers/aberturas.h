#pragma once

#include "finance/ledger/cheque_captura.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace arv::db {
struct Sessao;
}

// The screens a screen of one finance area opens from another area. No area's
// library links another's widgets: the program installs these openers at start
// and a screen opens the other area's screen through them.
namespace arv::aberturas {

// Opens a screen modally over pai and returns when it closes.
using AbridorTela = std::function<void(const db::Sessao &sessao, QWidget *pai)>;
// Opens a screen that also takes the company's currency name.
using AbridorTelaMoeda = std::function<void(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)>;
// Opens the cheque capture modally for a request: the cheque confirmed, or
// nothing when the user left without confirming.
using CapturaCheque = std::function<std::optional<tesouraria::ChequeCapturado>(
    const db::Sessao &sessao, const tesouraria::PedidoCheque &pedido, QWidget *pai)>;

// Opens the loan screen modally for its opening title ("EMPRESTIMO-RECEITA",
// "EMPRESTIMO-DESPESA"); moedaPadrao is the company's default currency.
using AbridorEmprestimo = std::function<void(const db::Sessao &sessao, const QString &titulo,
                                             const QString &moedaPadrao, QWidget *pai)>;

// The party whose registration record the party viewer shows, as its opener holds
// it: the opener's role title, which decides whose record it is ("RAZAO
// SOCIAL-LANÇAMENTO", "EMITENTE-NFe PROPRIO-SAIDA", ...), the party chosen there, and
// for a document's party the document's company and numbers.
struct DetalheRazao {
    QString papel;
    std::optional<qint32> IDtRS; // the party type; none while no party is chosen
    std::optional<qint64> CRS;   // the party code
    std::optional<qint64> CE;    // the document's company (its CRS); none when it names none
    QString NR_FISCAL;           // the fiscal-document number, as the opener shows it
    QString NR_DF;               // the note number, as the opener shows it
};
// Opens the party viewer modally and returns when it closes.
using AbridorDetalheRazao =
    std::function<void(const db::Sessao &sessao, const DetalheRazao &detalhe, QWidget *pai)>;

// The five modes the finance query opens in, each its opener's title: "CONSULTAR
// DUPLICATA", "CONSULTAR FATURA", "RELATORIO DESPESA", "RELATORIO RECEITA",
// "ESTATISTICA".
enum class ConsultaFinanceira { ConsultarDuplicata, ConsultarFatura, RelatorioDespesa, RelatorioReceita, Estatistica };
QString tituloConsultaFinanceira(ConsultaFinanceira modo);
// Opens the finance query modally in one of its modes.
using AbridorConsultaFinanceira =
    std::function<void(const db::Sessao &sessao, ConsultaFinanceira modo, QWidget *pai)>;

// Opens a screen that takes the company's default currency.
using AbridorComMoeda = std::function<void(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)>;

struct Aberturas {
    CapturaCheque capturaCheque;   // FINANCEIRO_SUBFRMCHEQUE
    AbridorTela controleCheque;    // FINANCEIRO_FRMCHEQUE, general kind
    AbridorTela controleBoleto;    // FINANCEIRO_FRMBOLETO_BANCARIO_CTRL, general kind
    AbridorTela cartaoCredito;     // FINANCEIRO_FRMCARTAO_CREDITO
    AbridorComMoeda contaCartao;   // FINANCEIRO_FRMCONTA_CARTAO, the card statement
    AbridorTela cadastroAcerto;    // FINANCEIRO_FRMCADASTRO_ACERTO
    AbridorEmprestimo emprestimo;  // FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO
    AbridorTelaMoeda cadastroMoeda; // FINANCEIRO_FRMCADASTRO_MOEDA
    AbridorComMoeda comissao;      // FINANCEIRO_FRMCOMISSAOVDASERV
    AbridorTela ordemCompraOcf;    // FINANCEIRO_FRMORDEMDECOMPRA_OCF, context "OCF"
    AbridorTela despesaCtrlepf;    // CTRLEPROD_FRMCTRLEPF_DESPESA, posting ("DESPESA CTRLEPF")
    AbridorTela ordemCompraOcc;    // FINANCEIRO_FRMORDEMDECOMPRA_OCC, context "OCC"
    AbridorTela consultaPrazo;     // FINANCEIRO_FRMCSTA_PRAZO, the days between two dates
    AbridorDetalheRazao detalheRazao; // FISCAL_SUBFRMDETALHE_RAZAO, the party viewer
    AbridorConsultaFinanceira consultaFinanceira; // FINANCEIRO_FRMCSTRELEST_FIN, the finance query
};

// The program's openers, installed once at start (tests install the same).
void instalar(Aberturas aberturas);

// Each opens its screen through the installed opener; an opener the program did
// not install is a fault of the program's start and throws std::logic_error.
std::optional<tesouraria::ChequeCapturado> capturarCheque(const db::Sessao &sessao,
                                                          const tesouraria::PedidoCheque &pedido, QWidget *pai);
void abrirControleCheque(const db::Sessao &sessao, QWidget *pai);
void abrirControleBoleto(const db::Sessao &sessao, QWidget *pai);
void abrirCartaoCredito(const db::Sessao &sessao, QWidget *pai);
void abrirContaCartao(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);
void abrirCadastroAcerto(const db::Sessao &sessao, QWidget *pai);
void abrirEmprestimo(const db::Sessao &sessao, const QString &titulo, const QString &moedaPadrao, QWidget *pai);
void abrirCadastroMoeda(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);
void abrirComissao(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);
void abrirOrdemCompraOcf(const db::Sessao &sessao, QWidget *pai);
void abrirDespesaCtrlepf(const db::Sessao &sessao, QWidget *pai);
void abrirOrdemCompraOcc(const db::Sessao &sessao, QWidget *pai);
void abrirConsultaPrazo(const db::Sessao &sessao, QWidget *pai);
void abrirDetalheRazao(const db::Sessao &sessao, const DetalheRazao &detalhe, QWidget *pai);
void abrirConsultaFinanceira(const db::Sessao &sessao, ConsultaFinanceira modo, QWidget *pai);

} // namespace arv::aberturas
