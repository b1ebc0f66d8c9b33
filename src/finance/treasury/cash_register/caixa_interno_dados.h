#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/cheque_captura.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Reads and writes of the operator cash register: the operator's internal account,
// the open cash session with its register, the session's movements and balances by
// kind of money, the opening, the close with the difference posted through the
// posting engine, the cash entry, and the pick-up of the older cash box to the vault.
namespace arv::tesouraria {

// Status of a cash session (its fin_conta_opcx row) and of a cash register.
namespace statusCaixa {
inline constexpr qint32 SessaoAberta = 778;
inline constexpr qint32 SessaoArquivada = 779;
inline constexpr qint32 EmUso = 780;
inline constexpr qint32 Livre = 781;
} // namespace statusCaixa

// A cash session is the operation of this type on the operator's internal account.
inline constexpr qint32 kTipoOperacaoSessao = 1;

// Kinds of money, in the order the screen lists them.
enum class Especie { Dinheiro = 0, Cheque = 1, Cartao = 2, Vale = 3 };
inline constexpr std::array<Especie, 4> kEspecies{Especie::Dinheiro, Especie::Cheque, Especie::Cartao, Especie::Vale};

// "DINHEIRO", "CHEQUE", "CARTAO CREDITO", "VALE".
QString nomeEspecie(Especie e);
std::optional<Especie> especieDoNome(const QString &nome);

// The one classifier of a movement by its financial operation: 14 cash, 6 cheque,
// 4 and 5 card (credit and debit), anything else or none a voucher.
Especie classificarOperacao(std::optional<qint32> opfi);
// The operation a movement of the kind carries; a voucher carries none.
std::optional<qint32> operacaoDaEspecie(Especie e);

// An amount per kind of money.
class PorEspecie {
public:
    PorEspecie() = default;
    PorEspecie(texto::Dinheiro dinheiro, texto::Dinheiro cheque, texto::Dinheiro cartao, texto::Dinheiro vale)
        : v_{dinheiro, cheque, cartao, vale} {}

    texto::Dinheiro &operator[](Especie e) { return v_[static_cast<size_t>(e)]; }
    texto::Dinheiro operator[](Especie e) const { return v_[static_cast<size_t>(e)]; }
    texto::Dinheiro total() const;

    friend PorEspecie operator+(const PorEspecie &a, const PorEspecie &b);
    friend PorEspecie operator-(const PorEspecie &a, const PorEspecie &b);
    friend bool operator==(const PorEspecie &a, const PorEspecie &b) { return a.v_ == b.v_; }

private:
    std::array<texto::Dinheiro, 4> v_{};
};

// The signed-in user's internal account: the account of the employee the user is
// (SIS_SRS_USUARIO with party type 3), owner type and code both matching; an
// internal cash account (type 4) first when the employee holds several.
struct ContaOperador {
    qint32 cCTA = 0;
    QString nomeConta;
    QString tipoConta;
    std::optional<qint32> IDtCTA;
    QString operador; // the user's name
};
std::optional<ContaOperador> contaDoOperador(qint32 CUS);

// An open cash session with its register and opening amounts.
struct SessaoCaixa {
    qint32 NR_OPCX = 0;
    std::optional<qint32> cCTA;
    qint32 CUS = 0;
    QString status;                     // text of 778, "CAIXA ABERTO" when it has none
    std::optional<qint32> IDcaixa;
    QString NR_CXA;                     // as the register row writes it
    QString NOME_CXA;
    QDate DT_INI;
    QString HR_INI;
    PorEspecie abertura;
};
std::optional<SessaoCaixa> sessaoAbertaDoUsuario(qint32 CUS);
std::optional<SessaoCaixa> sessaoAbertaDaConta(qint32 cCTA);

// The live register with that number, as the opening list shows it.
struct CaixaFisico {
    qint32 IDcaixa = 0;
    QString NR_CXA;
    QString NOME_CXA;
};
std::optional<CaixaFisico> caixaPeloNumero(const QString &NR_CXA);

// One account movement of the session (a movement whose settlement belongs to the
// session's operation): one row per movement, with the first cheque, card receipt
// and title of its settlement.
struct MovimentoSessao {
    qint32 NR_MOVE = 0;
    QDate DT_MOVE;
    std::optional<qint32> nBAIXA;
    std::optional<qint32> NR_OPCX;
    QString razaoSocial;
    texto::Dinheiro entrada;            // vDEPO, 0 when none
    texto::Dinheiro saida;              // vSAQUE, 0 when none
    std::optional<qint32> opfi;         // the settlement's operation, else the movement's
    QString operacao;                   // its name
    QString documento, observacao;
    std::optional<qint32> NR_DUPLICATA, NR_FATURA;
    QString NR_CHQ, nomeBanco, TEL_CHQ, CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, TITULAR_CHQ, END_CLIBALCAO,
        CONTA_CARTAO, NR_ORPAG, DT_CHQ, TP_CC, NR_BCO, NR_COMP;

    Especie especie() const { return classificarOperacao(opfi); }
};
// With an account, only that account's movements.
std::vector<MovimentoSessao> movimentosDaSessao(qint32 NR_OPCX, std::optional<qint32> cCTA);

// A session's figures by kind: what it opened with, its entries and its exits.
struct SaldoSessao {
    PorEspecie abertura, entradas, saidas;
    // What the drawer must hold: opening plus entries minus exits.
    PorEspecie esperado() const { return abertura + entradas - saidas; }
};
SaldoSessao somarSessao(const PorEspecie &abertura, const std::vector<MovimentoSessao> &movimentos);

// The count of a close: each kind counted against what it must hold.
struct Apuracao {
    PorEspecie esperado, contado;
    PorEspecie acertos() const { return contado - esperado; }
    // Counted minus recorded: above zero a surplus, below a shortage.
    texto::Dinheiro diferenca() const { return acertos().total(); }
};

// ---- opening ----

struct PedidoAbertura {
    qint32 cCTA = 0;
    qint32 IDcaixa = 0;
    QString NR_CXA;
    PorEspecie abertura;
};
// Opens the session: the header (778), its amounts row and the register taken
// (781 to 780, one workstation only), in one transaction. The new NR_OPCX, or 0
// with the refusal to show.
db::ComAviso<qint32> abrirCaixa(const PedidoAbertura &p, const db::Sessao &s);

// ---- close ----

struct PedidoFechamento {
    qint32 NR_OPCX = 0;
    qint32 cCTA = 0;
    QString nomeConta;
    PorEspecie esperado;                // as the operator saw it when counting
    PorEspecie contado;
};

struct Fechamento {
    bool gravado = false;
    std::optional<db::Aviso> aviso;
    texto::Dinheiro diferenca;
    qint32 lancamento = 0;              // NR_RECEITA of a surplus, NR_DESPESA of a shortage
    qint32 titulo = 0;                  // its invoice or bill
    qint32 nBAIXA = 0;
};

// Closes the session in one transaction: re-reads the session under lock and its
// figures (refused when they changed since the count), posts the difference through
// the posting engine, paid at once on the operator's account under the session's
// operation (a surplus a receivable, a shortage a payable), archives the session
// (779) with the counted amounts and frees the register (781).
Fechamento fecharCaixa(const PedidoFechamento &p, const db::Sessao &s);

// The sales tickets start again from 1 when no cash session other than the given
// one is open; run after the opening or closing committed. True when they did.
bool zerarComandas(qint32 NR_OPCX);

// ---- cash entry ----

struct PedidoEntrada {
    qint32 NR_OPCX = 0;
    qint32 cCTA = 0;
    QString contaInterna;               // the older cash box's account name
    Especie especie = Especie::Dinheiro;
    texto::Dinheiro valor;
    QString NR_CHQ;
    QString banco;                      // the cheque's bank, as the capture named it
    QString NR_BCO;
    QString agencia;
    QString contaCheque;
    QString DT_CHQ;                     // "DD/MM/YYYY"
    QString documento;
    std::optional<ChequeRecebido> cheque; // the cheque taken, recorded with the entry
};
// The issuer account of a received cheque as the entry frame shows it: as the
// entry's save will register it (contaComoGravada).
struct ContaChequeRecebido {
    QString TP_CC, NR_COMP, TEL_CHQ, documento, TITULAR_CHQ, RGIE_CHQ, END_CLIBALCAO, nomeBanco;
};
ContaChequeRecebido contaChequeRecebido(const ChequeRecebido &cheque);

// Money brought into the drawer: a settlement of the session with its deposit and
// the movement into the operator's account, and the row of the older cash box, in
// one transaction. The settlement's key, or 0 with the refusal.
db::ComAviso<qint32> lancarEntrada(const PedidoEntrada &p, const db::Sessao &s);

// ---- pick-up ----

// A row of the older cash box (FIN_CTACXA) the pick-up lists.
struct LinhaCaixaAntigo {
    qint32 NR_CTACXA = 0;
    QDate DT_MOVE;
    QString razaoSocial;
    std::optional<texto::Dinheiro> vDEPO, vSAQUE;
    QString operacao;                   // the kind's name
    QString NR_CHQ, FANTASIA_BANCO, DOCUMENTO, OBSERVACAO;
    std::optional<qint32> NR_DUPLICATA, NR_FATURA, NR_SCXACTRAL;
    QString TEL_CHQ, CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, TITULAR_CHQ, END_CLIBALCAO, CARTAO_CREDITO, NR_ORPAG,
        DT_CHQ, TP_CC, NR_BCO, PRACA;
};
// The live rows of the internal account that entered the drawer in the session, not
// yet picked up ("S") or pending ("P"), by date; with a kind, that kind's rows only.
std::vector<LinhaCaixaAntigo> caixaAntigo(qint32 NR_OPCX, const QString &contaInterna, std::optional<Especie> especie);

// What the listed rows hold by kind: entries minus exits.
PorEspecie disponivelCaixaAntigo(const std::vector<LinhaCaixaAntigo> &linhas);

struct PedidoSangria {
    qint32 NR_OPCX = 0;
    qint32 cCTA = 0;
    QString contaInterna;
    Especie especie = Especie::Dinheiro;
    texto::Dinheiro valor;              // cash: the amount typed
    std::vector<qint32> linhas;         // other kinds: the rows taken (NR_CTACXA)
    QString documento;
    QString cofre;                      // the vault that receives it
};
// Money taken from the drawer to the vault, in one transaction: the pick-up and
// its lines with the vault receiving them (refused unless the vault is a live
// one), the rows taken marked picked up (refused when another workstation took
// one first), the cash exit in the older box and its balance, and the exit of the
// session (settlement, withdrawal, movement). The pick-up's number, or 0 with the
// refusal.
db::ComAviso<qint32> confirmarSangria(const PedidoSangria &p, const db::Sessao &s);

struct LinhaSangria {
    qint32 NR_SANGRIA = 0;
    QString DT_EM;
    QString NOME_COFRE;
    std::optional<texto::Dinheiro> vSANGRIA;
    std::optional<qint32> OPFI;
};
std::vector<LinhaSangria> linhasDaSangria(qint32 NR_SANGRIA);

} // namespace arv::tesouraria
