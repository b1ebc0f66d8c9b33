#pragma once

#include "core/db/aviso.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Data of the account transfer: money moved from one of the company's accounts to
// another in the older account tables. A bank current account ("BANCARIA") moves in
// CTACORRENTE with its daily balance in SaldoAtual (and, paying by cheque, the cheque
// in talaocheque); an internal account or safe ("INTERNA") moves in CTACAIXA with its
// open balance in SaldoCaixa. Every transfer is one row of TRANSFCC.
namespace arv::tesouraria::transferencia {

// The kinds of account and the means, as the screen lists them.
inline constexpr char16_t kBancaria[] = u"BANCARIA";
inline constexpr char16_t kInterna[] = u"INTERNA";
inline constexpr char16_t kDinheiro[] = u"DINHEIRO";
inline constexpr char16_t kCheque[] = u"CHEQUE";

enum class TipoConta { Bancaria, Interna };

// "BANCARIA" or "INTERNA"; nullopt for any other text: such a side cannot be chosen.
std::optional<TipoConta> tipoDeConta(const QString &texto);

struct LadoTransferencia {
    TipoConta tipo = TipoConta::Bancaria;
    QString conta; // the account text as the screen lists it
};

struct Transferencia {
    QString tipoTransferencia; // the step chosen: "SAQUE C.CORRENTE", "DEPOSITO CAIXA", ...
    LadoTransferencia emitente, destinatario;
    QString operacao;          // kDinheiro or kCheque
    texto::Dinheiro valor;
    QDate data;                // the transfer date
    QDate compensacao;         // a cheque's clearing date
    QDate emissao;             // the session date
    QString documento;         // the document or cheque number; empty for none
};

// The writers of a confirmation, in the order they run; a failure is recorded under
// the one that was running.
enum class Passo { Nenhum, TRANSFCC, CTACORRENTE, SALDOATUAL, TALAOCHEQUE, CTACAIXA, SALDOCAIXA };

struct ResultadoTransferencia {
    qint32 numero = 0; // NR_TRANSF
    std::optional<db::Aviso> aviso;
    bool gravada() const { return numero != 0; }
};

// Posts one transfer in one transaction: the transfer number (its counter row held to
// the commit), the TRANSFCC row, an internal account's open SaldoCaixa row locked,
// then the issuer's and the recipient's movements and balances. A bank account the
// older bank table does not hold moves all the same, its cheque naming no bank.
// Refused, with nothing written, when the two sides are one account or an internal
// account has no open balance; an amount not above zero or a missing day is the
// caller's fault (invalid_argument). A database failure rolls everything back and
// goes out; `passo` then tells which writer was running.
ResultadoTransferencia gravarTransferencia(const Transferencia &t, Passo *passo = nullptr);

// The history text of both sides' bank movements and of the cheque.
QString historico(const Transferencia &t);

// ---- reads of the screen ----

// Which accounts a list offers: the account-state options.
enum class Situacao { Ativas, Encerradas, Todas };

// Internal accounts (ctainter) and safes (DADOCOFRE) in that state, by name.
QStringList contasInternas(Situacao s);
QStringList cofres(Situacao s);

// The trade name of the bank of a current account; nullopt without a CTABANCARIA row.
std::optional<QString> fantasiaBanco(const QString &contaCorrente);

// What an account holds now: a current account its latest daily balance (0 before its
// first movement), an internal account or safe its open balance (nullopt when closed).
std::optional<texto::Dinheiro> saldoDaConta(TipoConta tipo, const QString &conta);

// The recorded transfers, newest first, as the list shows them.
struct TransferenciaListada {
    qint32 numero = 0;
    QString dataPago, operacao, tipoTransferencia, emitente, destinatario, cheque, emissao;
    std::optional<texto::Dinheiro> valor;
};
std::vector<TransferenciaListada> transferencias();

// The refusals.
db::Aviso avisoContasIguais();
db::Aviso avisoCaixaFechado();

} // namespace arv::tesouraria::transferencia
