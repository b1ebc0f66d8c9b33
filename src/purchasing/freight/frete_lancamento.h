#pragma once

#include "core/db/sessao.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// A freight posted as the carrier's payable (expense, its bill and the link between
// them) with its refund receivable and the settlement-register row, in the older
// columns of those tables. No screen of this program runs it; the document screens
// of the suite's other modules that hold a freight do.
namespace arv::compras {

// The operation words the bill decides by.
namespace operacao_frete {
inline constexpr QStringView BOLETO = u"BOLETO BANCARIO";
inline constexpr QStringView CHEQUE = u"CHEQUE";
inline constexpr QStringView CHEQUE_TERCEIROS = u"CHEQUE TERCEIROS";
inline constexpr QStringView DEBITO_AUTOMATICO = u"DEBITO AUTOMATICO";
inline constexpr QStringView DEBITO_CC = u"DEBITO C.CORRENTE";
inline constexpr QStringView CARTAO_DEBITO = u"CARTAO DEBITO";
inline constexpr QStringView CARTAO_CREDITO = u"CARTAO CREDITO";
inline constexpr QStringView ACERTO = u"ACERTO";
} // namespace operacao_frete

// A cheque of another holder that pays the bill; empty fields are not written.
struct ChequeTerceiroFrete {
    QString NR_CHQ;
    QString banco;          // FANTASIA_BANCO
    QDate data;             // DT_CHQ
    QString NR_BCO;
    QString conta;          // CC_CHQ
    QString agencia;        // AG_CHQ
    QString cpfCnpj;        // CPFCNPJ_CHQ
    QString rgIe;           // RGIE_CHQ
    QString telefone;       // TEL_CHQ
    QString titular;        // TITULAR_CHQ
    QString endereco;       // END_CLIBALCAO
    QString praca;          // NR_COMP
    QString tipoConta;      // TP_CC: "F" a person, "J" a company
};

// Which title the settlement-register row stands for: the refund invoice while the
// freight is posted from its document (the sub-form), the bill when a payables
// screen posts it.
enum class RegistroDoFrete { Reembolso, Duplicata };

struct LancamentoFrete {
    qint32 transportadora = 0;          // the carrier's CRS (LBLcTP); also the refund's party
    texto::Dinheiro frete, seguro, entrega;
    texto::Dinheiro total;              // LBLVLTRANSPORTE: the expense, its bill and the refund
    QString moedaPadrao;                // the company's currency, by name

    QString tipoOpfi, formaOpfi;        // payment type and form
    QString operacao;                   // the financial operation's name: the payment kind
    std::optional<qint32> OPFI;         // its code
    QDate vencimento;                   // none: no due date is written
    int parcela = 1;                    // the bill's instalment number
    QString documento, observacao;      // of the bill
    QString conta;                      // the account; the card for "CARTAO CREDITO"
    QString administradora;             // the card's administrator
    QString numeroDocumento;            // cheque number, or the payment order of a card
    std::optional<ChequeTerceiroFrete> chequeTerceiro; // "CHEQUE TERCEIROS"

    bool pagoAVista = false;            // settled at once
    QDate pagamento;
    texto::Dinheiro valorPago;

    qint32 NR_PDCIA = 0;                // settlement register ("ACERTO"); 0: none
    qint32 NR_ACORDO = 0;               // agreement; 0: none
    qint32 NR_PERMUTA = 0;              // exchange; 0: none
    std::optional<qint32> tipoFrete;    // the refund's freight kind (cFRETE)
    RegistroDoFrete registro = RegistroDoFrete::Reembolso;
};

// The keys of the rows one posting wrote.
struct FreteLancado {
    qint32 NR_DESPESA = 0;
    qint32 NR_DUPLICATA = 0;
    qint32 NR_RELDEBITO = 0;
    qint32 NR_RECEITA = 0;              // the refund row
    qint32 NR_FATURA = 0;               // its invoice number: the last one plus one
    qint32 nBAIXA = 0;
};

// Writes the five rows in one transaction (run again whole after a deadlock); a
// database failure rolls all of them back and goes out as db::ErroBanco.
FreteLancado lancarFrete(const LancamentoFrete &l, const db::Sessao &s);
FreteLancado lancarFrete(db::Conexao &c, const LancamentoFrete &l, const db::Sessao &s);

} // namespace arv::compras
