#pragma once

#include "core/db/resultado.h"
#include "finance/ledger/cheque_captura.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// Reads and writes of the cheque capture: the issuer lookup, the received cheque
// with its issuer account, and the XML instalment paid by the company's cheque.
namespace arv::tesouraria {

// A CPF or CNPJ as the issuer accounts keep it for searching: its digits.
QString digitosDocumento(const QString &documento);

// Number of the bank of that trade name in the central bank's list (live rows).
std::optional<qint32> numeroDoBanco(const QString &fantasia);

// The issuer's cheque account by document (any form) and bank number.
std::optional<qint32> contaDoEmitente(const QString &documento, qint32 nrBanco);

// What an earlier capture of the same cheque number for that account recorded.
struct ChequeAnterior {
    db::Campo CC_CHQ, AG_CHQ, TITULAR_CHQ, TP_CC, RGIE_CHQ, NR_COMP;
    std::optional<QDate> CLIDESDE;
};
std::optional<ChequeAnterior> chequeAnterior(qint32 ctachq, const QString &nrCheque);

// The paying client in the older client register.
struct ClienteAntigo {
    db::Campo RAZAO_SOCIAL, CPF, RG, CNPJ, IE, ENDERECO, NUMERO, COMPLEMENTO;
};
std::optional<ClienteAntigo> clienteAntigo(qint32 crs);

// Records the issuer's account (a new one, or one met again, which only takes the
// date) and the cheque (a cheque number met again for the account is updated), in
// one transaction. The issuer account's key. A failure of the cheque's row is a
// db::FalhaDoPasso naming the capture screen's cheque writer.
qint32 gravarChequeRecebido(const ChequeRecebido &cheque, const QDate &dataSessao, const QString &horaCaptura);
// The same inside the caller's transaction on c: the save that takes the cheque.
qint32 gravarChequeRecebido(db::Conexao &c, const ChequeRecebido &cheque, const QDate &dataSessao,
                            const QString &horaCaptura);

// The issuer account as a save of the cheque leaves it: an account already registered
// under the cheque's bank and account number keeps its own data (the save only dates
// it); a new one takes what was typed.
ChequeRecebido contaComoGravada(const ChequeRecebido &cheque);

// Records the payment of the XML instalment: its row (by XML and item) takes the
// posting's data and status 729; an instalment without a row gets one. Throws
// ErroBanco when the instalment names no XML or item.
void gravarParcelaXml(const ParcelaXmlCheque &parcela);

// The capture screen's form number and its cheque writer's procedure number.
inline constexpr qint32 kFormularioCaptura = 4;
inline constexpr int kProcGravarCheque = 5;

// Status of an XML instalment paid with a cheque.
inline constexpr qint32 kStatusParcelaXmlLancada = 729;

} // namespace arv::tesouraria
