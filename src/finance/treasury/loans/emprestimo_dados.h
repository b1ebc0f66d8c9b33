#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the loan screen reads: the side's payment types, the bank accounts and
// card lists an instalment's instrument is chosen from, and the bank or card
// administrator of a choice. Reads only; the loan screen stores nothing.
namespace arv::tesouraria::emprestimo {

// The side of the loan: a loan granted (receivable) or taken (payable).
enum class Lado { Receita, Despesa };

// Payment types enabled for the side (SELR / SELD "S"), by name.
QStringList tiposDePagamento(Lado lado);
// Bank accounts of the older account register, by name.
QStringList contasCorrentes();
// Cards of the side: administrators' cards on a receivable loan, card accounts on a payable one.
QStringList cartoes(Lado lado);
// The card's administrator on the side; nothing when no row has that card.
std::optional<QString> administradoraDoCartao(Lado lado, const QString &cartao);
// The short name of the account's bank; nothing when no row has that account.
std::optional<QString> bancoDaConta(const QString &conta);

} // namespace arv::tesouraria::emprestimo
