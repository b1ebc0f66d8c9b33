#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// What the commission payment screen reads and writes: an employee's emitted
// commissions, the classification by the employee's role, the change limit, and
// the payment itself (one expense with its bill and link, the commissions closed
// and the receipt staged) in one transaction.
namespace arv::tesouraria::comissao {

using texto::Dinheiro;

// One commission of the list; ID is the row's own key.
struct Comissao {
    qint32 ID = 0;
    QString razaoSocial;
    QDate emissao;
    QString NR_OS;
    QString NR_VDA;
    std::optional<Dinheiro> vComissao, vImposto, vTotComissao, vPago;
    QDate pago;
    std::optional<QString> situacao; // SIT_COMISSAO
};

// The word a commission state shows; pendente: the view of the option "PENDENTE".
QString palavraSituacao(const std::optional<QString> &situacao, bool pendente);

// The employee's emitted commissions (SIT_COMISSAO 'E'), in key order.
std::vector<Comissao> comissoesEmitidas(qint32 crs);

// Cost centre and spend class of a role: "TÉCNICO" services, "VENDEDOR" sales.
struct Classificacao {
    QString codigoCCusto, codigoGasto, ccusto, gasto;
};
// By the active employee's CARGO; none for another role or no active row.
std::optional<Classificacao> classificacaoDoCargo(qint32 cf);
// The pure rule, compared exactly (case and accent count).
std::optional<Classificacao> classificacaoDoCargo(const QString &cargo);

// TROCOMAXIMO of the first parameters row; zero when there is none.
Dinheiro trocoMaximo();
// The paid amount P = E - (R - C) and whether its shortfall E - P stays within the limit.
struct Troco {
    Dinheiro pago;
    bool aceito = true;
};
Troco calcularPago(Dinheiro despesa, Dinheiro devolvido, Dinheiro devido, Dinheiro limite);

// The cashier's internal account (FIN_CTACXA_CADCTACAIXA.CF_CXA), if any.
std::optional<QString> contaCaixaDoUsuario(qint32 cus);
// The default currency's quotation (fin_moeda INDICE); none when unknown.
std::optional<texto::Taxa> cotacaoDaMoeda(const QString &moeda);
// The days of a named term (ztr_prazodias); 0 when there is none.
int diasDoPrazo(const QString &prazo);
// Payment forms offered: the terms' names and "ATRASADO".
QStringList formasDePagamento();
// The internal cash accounts (FIN_CTACXA_CADCTACAIXA), by name.
QStringList contasDeCaixa();

// ---- the payment ----

// Row states of one writer: SIT_REG, SIT_TITULO, SIT_DUPLI (empty: not written) and
// whether the paid columns are written.
struct Estados {
    QString registro, titulo, dupli;
    bool pagos = false;
    bool operator==(const Estados &) const = default;
};
// The state rules of the expense, its bill and the link row. meio is the means
// word; alterar: a shown expense being altered.
Estados estadosDespesa(bool pagarAgora, bool baixa, bool alterar, const QString &meio);
Estados estadosDuplicata(bool pagarAgora, bool baixa, const QString &meio);
Estados estadosVinculo(bool pagarAgora, const QString &baixaAutomatica, const QString &meio);
// Whether a pay-later save writes a bill and link at all.
bool pagarDepoisGravaTitulo(bool alterar, const QString &meio);

struct PedidoPagamento {
    bool alterar = false;                // false: a new expense
    qint32 NR_DESPESA = 0;               // the expense altered
    QString tipoLista;                   // CMBSEL ("COMISSAO", ...)
    QString razaoSocial, tipoRS, especie;
    qint32 CRS = 0;
    qint32 IDtRS = 3;                    // FUNCIONARIO
    QDate emissao, vencimento, pagamento;
    Dinheiro valor;                      // the expense
    Dinheiro pago;                       // the amount paid (LBLVLPAGO); under "BOLETOS" the bill is paid whole
    std::optional<qint32> TPD, CGD, CCC;
    QString documento, nrDocumento;
    QDate dataDocumento;
    QString observacao;
    QString tipoOpfi, formaOpfi, operacaoFinanceira; // the three combos
    QString meio;                        // the means word last chosen
    bool pagarAgora = false;
    QString baixaAutomatica = QStringLiteral("N");
    QString conta, fantasiaBanco, nrCheque;
    QString moedaPadrao;
    std::vector<qint32> comissoes;       // keys of the ticked rows
};

struct ResultadoPagamento {
    qint32 NR_DESPESA = 0;
    std::optional<qint32> NR_DUPLICATA;
    std::optional<db::Aviso> aviso;      // set: refused, nothing written
};

// The whole save on one transaction: expense, bill and link as the rules say, the
// ticked commissions closed only while still emitted, and under "COMISSAO" the
// receipt staged for this workstation. A database failure inside one of the
// writers comes out as db::FalhaDoPasso naming that writer.
ResultadoPagamento gravarPagamento(const PedidoPagamento &p, const db::Sessao &s);

// Marks an unpaid expense, its bill and link "X" and reopens its commissions; a
// paid one is refused with the "EXCLUIDA" message.
db::Verificacao excluirDespesa(qint32 NR_DESPESA);

// An automatic debit of a bill paid from an account, written only when the payment
// date is not before the reference date; true when written.
struct DebitoAutomatico {
    QString conta, razaoSocial, fantasiaBanco;
    QDate pagamento, referencia;
    Dinheiro valor;
    qint32 NR_DUPLICATA = 0;
};
bool GRAVAR_DEBITOAUTO(db::Conexao &c, const DebitoAutomatico &d);

// ---- expense lookup and classification ----

// A live open bank-slip bill of the bill list.
struct Boleto {
    qint32 NR_DUPLICATA = 0;
    Dinheiro valor;
    QDate emissao, vencimento;
    QString favorecido, tipoOpfi, formaOpfi, operacao, especie, tipoRS;
    std::optional<qint32> TPD;
    QString nomeDespesa;
};
// By the filter word ("TODOS", "VENCIDOS", "VENCENDO", "A VENCER", "VENCENDO + VENCIDOS",
// "VENCENDO + A VENCER", "FAVORECIDO" ordered by payee), by due date.
std::vector<Boleto> boletosAbertos(const QString &filtro, const QDate &hoje);
// The expense linked to a bill; none without a link row.
std::optional<qint32> despesaDoBoleto(qint32 NR_DUPLICATA);

// The party-type word of a kind; numero: the number road, which leaves other kinds unchanged.
std::optional<QString> tipoDaEspecie(const QString &especie, bool numero);
std::optional<QString> siglaDaMoeda(const QString &moeda);

struct TipoDespesa {
    qint32 TPD = 0;
    QString nome;
    std::optional<qint32> CCC, CGD;
};
std::vector<TipoDespesa> tiposDespesa();
std::optional<TipoDespesa> tipoDespesa(qint32 TPD);
std::optional<TipoDespesa> tipoDespesaDoNome(const QString &nome);
std::optional<QString> centroCusto(qint32 CCC);
std::optional<QString> gasto(qint32 CGD);

// ---- the receipt ----

struct Recibo {
    qint32 NR_DESPESA = 0;
    QString funcionario, cpf;
    Dinheiro valor;
    QString empresa;
};
// The staged receipt of this workstation; none when nothing is staged.
std::optional<Recibo> reciboDaEstacao(qint32 cCUARV);

} // namespace arv::tesouraria::comissao
