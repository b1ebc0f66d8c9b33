#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/filtro_titulos.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
class Linha;
}

// The one writer of the settlement chain: a cash or bank operation (fin_conta_opcx)
// carries settlements (fin_conta_opcx_baixa); each settlement names its settled title
// (fin_despesa_duplicata_baixa / fin_receita_fatura_baixa) and the account movement
// (FIN_CONTA_MOVE) with its withdrawal (FIN_CONTA_MOVE_SAQUE) or deposit
// (FIN_CONTA_MOVE_DEPO). Every screen that pays or receives writes through it, on the
// connection of its own transaction; keys come from each insert.
namespace arv::lancamentos {

// The kind of operation the posting and title-settlement screens write.
inline constexpr qint32 kTipoOperacaoBaixa = 4;
// An operation is born closed.
inline constexpr qint32 kStatusOperacao = 999;

// fin_conta_opcx on the account; its NR_OPCX.
qint32 GRAVAR_FIN_CONTA_OPCX(db::Conexao &c, const Codigo &cCTA, const db::Sessao &s,
                             qint32 tipo = kTipoOperacaoBaixa, qint32 sps = kStatusOperacao);

// One settlement row. The columns after SPS are those the cash register fills; the
// posting screen leaves them empty.
struct DadosBaixa {
    Lado lado = Lado::Pagar;
    Codigo NR_OPCX;
    QString lancamento;                 // what was settled, as the account screens show it
    Codigo PSE;
    Codigo SPS;                         // the settled title's status
    Codigo IDtRS, cRS, cMZ, nDepo;
    std::optional<texto::Dinheiro> vTotBAIXA, vTotACRE, vTotDESC, vTotPAGO;
    Codigo cMOPAGO;
    std::optional<texto::Taxa> CFMPAGO;
    QDate DT_PAGO;
    Codigo Opfi;
};
qint32 GRAVAR_FIN_CONTA_OPCX_BAIXA(db::Conexao &c, const DadosBaixa &d, const db::Sessao &s);

// Withdrawal and deposit details; their nSAQUE / nDEPO.
inline constexpr qint32 kTipoSaque = 9, kEspecieSaque = 2;
inline constexpr qint32 kTipoDeposito = 9, kEspecieDeposito = 4;
qint32 GRAVAR_FIN_CONTA_MOVE_SAQUE(db::Conexao &c, const std::optional<texto::Dinheiro> &valor, const Codigo &sps,
                                   const db::Sessao &s, qint32 tipo = kTipoSaque, qint32 especie = kEspecieSaque);
qint32 GRAVAR_FIN_CONTA_MOVE_DEPOSITO(db::Conexao &c, const std::optional<texto::Dinheiro> &valor, const Codigo &sps,
                                      const db::Sessao &s, qint32 tipo = kTipoDeposito,
                                      qint32 especie = kEspecieDeposito);

// A title as the chain reads it.
struct TituloLido {
    qint32 numero = 0;
    qint32 lancamento = 0;              // its NR_DESPESA / NR_RECEITA
    Codigo cMO;
    std::optional<texto::Taxa> CFMO;
    Codigo OPFI;
    std::optional<texto::Dinheiro> valor; // vDUPLICATA / vFATURA
    Codigo SPS;
    QString SIT_REG;
};
// The title, locked for the caller's transaction; nullopt when there is none.
std::optional<TituloLido> lerTitulo(db::Conexao &c, Lado lado, qint32 numero);
// A title from a row that carries LANCAMENTO, cMO, CFMO, OPFI, VALOR, SPS and SIT_REG.
TituloLido tituloDaLinha(const db::Linha &l, qint32 numero);

// One account movement; its NR_MOVE.
struct DadosMovimento {
    Lado lado = Lado::Pagar;
    Codigo cCTA;
    QDate data;
    qint32 nBAIXA = 0;
    std::optional<texto::Dinheiro> valor;
    qint32 nDepositoSaque = 0;
    Codigo OPFI;
    QString documento;
    QString observacao;
    Codigo OPCTRAL;                     // the central-cash journal or exit it belongs to
};
qint32 GRAVAR_FIN_CONTA_MOVE(db::Conexao &c, const DadosMovimento &d);

// Settling one title at once: the whole chain in the order the screens write it.
struct PedidoBaixa {
    Lado lado = Lado::Pagar;
    qint32 titulo = 0;
    Codigo NR_OPCX;                     // the operation the settlement belongs to; none: a new one on cCTA
    // No operation row of its own: the settlement stands under NR_OPCX, or under none.
    bool semOperacao = false;
    Codigo cCTA;
    std::optional<texto::Dinheiro> valor; // money that leaves or enters the account
    std::optional<texto::Dinheiro> valorPagoTitulo; // when the settled row records another amount
    QDate pagamento;
    QString lancamento;                 // settlement text (the party's name, a batch label ...)
    QString conta;                      // account by name on the settled row
    Codigo PSE;
    Codigo SPS;                         // status the title takes with this settlement
    Codigo SPSDetalhe;                  // status of the withdrawal or deposit when it is another
    Codigo OPFI;                        // operation of the movement when the title has none
    QString documento;
    QString observacao;
    std::optional<texto::Dinheiro> vBAIXA, vACRE, vDESC;
    // The payment's own currency, rate and operation, when given: the settled row
    // records them instead of the title's, and the movement carries that operation.
    Codigo cMOPAGO;
    std::optional<texto::Taxa> CFMPAGO;
    Codigo OPFIPago;
    // A settlement of an operator's cash session: the settlement row also records
    // the party, the amount, the payment date and the operation, and names its
    // title (with the withdrawal that paid a bill) in fin_conta_opcx_baixa_ARQDADOS.
    bool baixaDeCaixa = false;
    Codigo IDtRS, cRS;
    // The settlement and the settled title only: the caller writes the money that
    // leaves or enters the account (withdrawals or deposits with their movements)
    // under the settlement itself.
    bool semMovimento = false;
    // The title as the caller's transaction has just written it, or has already
    // read it under lock: taken as it is instead of being read again. Without it,
    // the title is read and locked here.
    std::optional<TituloLido> tituloGravado;
};

struct ChavesBaixa {
    qint32 NR_OPCX = 0;
    qint32 nBAIXA = 0;
    qint32 nDepositoSaque = 0;          // nSAQUE or nDEPO
    qint32 NR_MOVE = 0;
    Codigo OPFI;                        // the operation the movement carries
    qint32 lancamento = 0;              // the title's posting
};

// One line of fin_conta_opcx_baixa_ARQDADOS: the title a settlement settled.
struct TituloDaBaixa {
    Lado lado = Lado::Pagar;
    qint32 nBAIXA = 0;
    qint32 titulo = 0;                  // NR_DUPLICATA / NR_FATURA
    qint32 nSAQUE = 0;                  // the withdrawal that paid a bill
    std::optional<texto::Dinheiro> valor; // vBAIXA and vPAGO
};

// Writes operation (unless given), withdrawal or deposit, settlement, settled title
// and movement. Throws ErroBanco when the title does not exist, so the caller's
// transaction writes none of it.
ChavesBaixa baixarTitulo(db::Conexao &c, const PedidoBaixa &p, const db::Sessao &s);

// Several titles settled together (the instalments of one conclusion paid at
// once): the same rows as one baixarTitulo each, in the order of the requests,
// with each table's rows written by one statement. Their keys, in that order.
std::vector<ChavesBaixa> baixarTitulos(db::Conexao &c, const std::vector<PedidoBaixa> &pedidos,
                                       const db::Sessao &s);

// A receivable received at once outside a conclusion: the same chain without an
// operation row of its own, unless the operation is the courtesy one (9), which
// settles nothing.
std::optional<ChavesBaixa> EFETUAR_BAIXA(db::Conexao &c, PedidoBaixa p, const db::Sessao &s);

// Locks the titles (in key order, so that two workstations never wait on each other
// crosswise) and checks that each is live and still open (status below 799). The
// first title that is missing or no longer open comes back; nullopt when all may be
// settled.
struct TituloRecusado {
    qint32 numero = 0;
    bool localizado = false;            // false: no live title of that number
};
std::optional<TituloRecusado> travarTitulosAbertos(db::Conexao &c, Lado lado, std::vector<qint32> titulos);
// One title, locked and checked the same way.
std::optional<TituloRecusado> travarTituloAberto(db::Conexao &c, Lado lado, qint32 titulo);
// The message of a refused title ("A DUPLICATA 12 NÃO ESTA EM ABERTO !").
db::Aviso avisoTituloRecusado(Lado lado, const TituloRecusado &r);

// An operator's open cash session: an operation of its own type and status on the
// operator's account, under which the money of the drawer is settled.
inline constexpr qint32 kTipoSessaoCaixa = 1;
inline constexpr qint32 kStatusSessaoCaixaAberta = 778;
struct SessaoCaixaAberta {
    qint32 NR_OPCX = 0;
    Codigo cCTA;
};
// The user's open cash session, share-locked so that it is not closed under the
// caller's transaction; nullopt when the user has none open.
std::optional<SessaoCaixaAberta> travarSessaoCaixaDoUsuario(db::Conexao &c, qint32 CUS);

// A title is open while its status is below this: open titles are those at most
// 799, the last of them a receivable protested at the notary.
inline constexpr qint32 kStatusFechado = 800;

// Sets the live title's status.
void atualizarStatusTitulo(db::Conexao &c, Lado lado, qint32 titulo, qint32 sps);

// What the chain holds of the payments of one posting's live titles: for each
// title with a live settled row under a live settlement, the sum those rows paid
// and the latest of them (by payment date, then by row). A settlement undone
// counts for nothing; a title never settled has no entry.
struct PagamentoDoTitulo {
    std::optional<texto::Dinheiro> pago;        // the sum of vPAGO; none when every row holds NULL
    std::optional<QDate> ultimaData;            // DT_PAGO of the latest row
    std::optional<texto::Dinheiro> ultimoValor; // its vPAGO
};
std::map<qint32, PagamentoDoTitulo> pagamentosDoLancamento(db::Conexao &c, Lado lado, qint32 lancamento);
// The same sum paid for one title, as a column of the caller's statement: a
// subquery on the title key `colunaTitulo` (such as "A.NR_FATURA"); NULL for a
// title never settled or whose rows hold no amount.
QString expressaoPagoDoTitulo(Lado lado, QStringView colunaTitulo);
// What the chain paid on all the live titles of one posting, as a column of the
// caller's statement: a subquery on the posting key `colunaLancamento` (such as
// "D.NR_DESPESA"); NULL for a posting none of whose titles was settled.
QString expressaoPagoDoLancamento(Lado lado, QStringView colunaLancamento);

} // namespace arv::lancamentos
