#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>

#include <optional>

// Reads of the posting screen that screens of other areas make too (purchasing's
// customer orders and transport expenses): a currency's quotation and an account
// as the settlement block shows it ("ARVENTIS").
namespace arv::lancamentos {

// Quotation of a currency (fin_moeda.INDICE); none when the row or the index is missing.
std::optional<texto::Taxa> cotacaoMoeda(qint32 cMO);

// The account of a key as the settlement block shows it.
struct ContaExibida {
    QString nomeConta; // NOME_CONTA, "-", DV_CTA
    QString agencia;
    QString banco;
    QString tarifaTed; // the bank's TED fee as the panel shows it ("8,5"); "0,00" without one
};
std::optional<ContaExibida> contaExibida(qint32 cCTA);

// The code of the live bank current account of a name, the lowest when two share it;
// none when no live one has it. The account lists hold live accounts only, so a
// deleted namesake never answers for the name chosen.
std::optional<qint32> contaBancariaViva(const QString &nome);

namespace lote {

// A fee as plain text with a decimal comma, no thousands point and no fixed number
// of decimals ("8,5", "12", "1234,56"); "0,00" for none.
QString textoTarifaTed(const std::optional<texto::Dinheiro> &tarifa);

} // namespace lote

} // namespace arv::lancamentos
