#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
class Consulta;
} // namespace arv::db

// Data of the central cash: money drawn from a bank account into a vault, money
// leaving a vault for an operator cash or a bank account, the vault's balances by
// kind of money, what it holds, and its cash pick-ups.
//
// A bank account may be listed from the older register (FIN_CTACC_CADASTRO, by its
// older name) or from the movement accounts (FIN_CONTA); the older register's cCTA
// names the movement account that is the same bank account. Every bank side is
// written to both: the older movement and running balance under the older name,
// and the account movement of FIN_CONTA_MOVE, in the same transaction.
namespace arv::tesouraria {

// Kinds of money of an exit, as the screen lists them.
inline constexpr char16_t kDinheiro[] = u"DINHEIRO";
inline constexpr char16_t kCheque[] = u"CHEQUE";
inline constexpr char16_t kCartao[] = u"C.CREDITO";
inline constexpr char16_t kVale[] = u"VALE";

// Kinds of a withdrawal from the bank and of an exit.
inline constexpr char16_t kSaqueCartao[] = u"S.CARTAO";
inline constexpr char16_t kSaqueCheque[] = u"CHEQUE";
inline constexpr char16_t kTransferencia[] = u"TRANSFERENCIA P/CAIXA";
inline constexpr char16_t kDeposito[] = u"DEPOSITO C.CORRENTE";
// A manager's withdrawal: listed by its own kind of money; not offered, no save.
inline constexpr char16_t kGerente[] = u"GERENTE";

struct SaldoCofre {
    texto::Dinheiro atual, dinheiro, cheque, cartao, vale;
};

// The vault's stored balances; nullopt when the vault has no balance row yet.
std::optional<SaldoCofre> lerSaldoCofre(const QString &cofre);

// Moves one kind of money of a vault's stored balance, and its total, by the same
// signed amount, on the caller's connection; a vault without a balance row is left as is.
void moverSaldoCofre(db::Conexao &c, const QString &cofre, const QString &operacao, texto::Dinheiro valor);

// ---- saves ----

struct ResultadoCofre {
    qint32 numero = 0; // the journal's NR_MOVE or the exit's NR_SCXACTRAL
    std::optional<db::Aviso> aviso;
    bool gravado() const { return numero != 0; }
};

// Money drawn from a bank account into the vault ("SAQUE CONTA").
struct SaqueConta {
    QString cofre;
    QString contaCorrente; // the older register's name
    QString tipo;          // kSaqueCartao or kSaqueCheque
    texto::Dinheiro valor;
    QDate data;
    QString numeroCheque;
    QString valorDigitado; // the amount as typed, which the journal keeps
};

// Journal header and detail, bank movement and running balance, the vault's cash
// and its balance: one transaction. The money enters the vault as cash.
ResultadoCofre gravarSaqueConta(const SaqueConta &s, const db::Sessao &sessao);

// Money leaving the vault ("RETIRADA").
struct RetiradaCofre {
    QString cofre;
    QString tipo;         // kTransferencia or kDeposito
    QString operacao;     // kind of money of a transfer; a deposit always leaves as cash
    texto::Dinheiro valor;
    QDate data;
    QString contaInterna; // transfer: the operator cash
    QString conta;        // deposit: the movement account's name
    std::optional<qint32> NR_FATURA; // transfer of a cheque: the cheque chosen in the vault
};

// Exit header and detail, the vault's contents and balance, and the receiving side
// (operator cash entry, or bank movement and running balance): one transaction,
// with the vault's balance locked and checked, so it never goes below zero.
ResultadoCofre gravarRetirada(const RetiradaCofre &r, const db::Sessao &sessao);

// Applies a signed amount to an older bank account's running balance: the day's row
// (added from the latest earlier balance when missing) and every later day. On the
// caller's transaction.
void GRAVAR_SALDOATUAL(db::Conexao &c, const QString &contaCorrente, const QDate &dia, texto::Dinheiro valor);

// ---- cash pick-ups ----

// One item of a pick-up, as the internal-account listing shows it.
struct ItemSangria {
    QDate data;
    std::optional<qint32> NR_FATURA; // the title behind the item (its bill number)
    QString razaoSocial;
    texto::Dinheiro valor;
    QString banco, numeroCheque, contaCheque, agenciaCheque, cpfCnpjCheque, rgIeCheque, telefoneCheque, titularCheque;
    QString enderecoBalcao, cartaoCredito, ordemPagamento;
    QString dataCheque, tipoConta, praca, numeroBanco; // a cheque's, as the cash box keeps them
    QString operacao;                   // kind of money in the vault's words (kDinheiro, kCheque, kCartao, kVale)
};

// Money taken out of an operator cash and carried to a vault.
struct Sangria {
    QString cofre;
    QString contaInterna;               // the operator cash it leaves
    std::optional<qint32> OPFI;         // the operation, as the cash register lists the lines
    std::vector<ItemSangria> itens;
};

// Whether the vault is a live one.
bool cofreAtivo(db::Conexao &c, const QString &cofre);

// Records a pick-up on the caller's transaction: its header and one line per item,
// and the vault receiving each item by its kind: cash on the vault's cash row, a
// cheque as an item the vault holds, and the vault's balance of the kind and total
// (its row locked, made at zero on the vault's first movement). Refused unless the
// vault is live. A database failure inside one of its writers (header, line, vault
// balance, vault contents) comes out as db::FalhaDoPasso naming that writer.
// The pick-up's number.
qint32 gravarSangria(db::Conexao &c, const Sangria &s, const db::Sessao &sessao);

// ---- queries ----

// The date filter of the vault statement and of the pick-up list.
struct FiltroDataCofre {
    QString tipo; // "DIA/MES/ANO", "MES/ANO", "ANO", "PERIODO"; anything else: every date
    QString data;
    QString inicio, fim;
};
// Appends the date condition on a "DD/MM/YYYY" text column.
void filtrarDiaTexto(db::Consulta &q, const QString &coluna, const FiltroDataCofre &f);

// Items of the vault: "DISPONIVEL" those still in it, "EXTRATO" every item by date.
db::Resultado itensDoCofre(const QString &cofre, const QString &opcao, const FiltroDataCofre &f);

// Items an exit can take, by kind of exit and kind of money.
db::Resultado itensParaSaida(const QString &cofre, const QString &tipo, const QString &operacao);

// Pick-up lines of the vault for one internal account or "TODOS", of today ("DIA")
// or by the date filter ("EXTRATO"), oldest first.
db::Resultado linhasSangria(const QString &cofre, const QString &contaInterna, const QString &periodo,
                            const QDate &hoje, const FiltroDataCofre &f);

// The open session of an operator cash; nullopt when none is open.
std::optional<qint32> sessaoAbertaCaixa(const QString &contaInterna);

// Every internal account of the older register, any state, as stored.
QStringList contasInternas();

// Refusals of the central cash.
db::Aviso avisoMaiorQueDisponivel();
db::Aviso avisoChequeForaDoCofre();

} // namespace arv::tesouraria
