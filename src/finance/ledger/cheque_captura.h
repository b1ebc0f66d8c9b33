#pragma once

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>

// The cheque capture that every screen paying or receiving by cheque opens: the
// opener says what it needs in one request and gets the confirmed cheque back.
namespace arv::tesouraria {

// "RECEBER": a client's cheque received; "PAGTO": an instalment paid with one of
// the company's own cheques; "INICIAR": the opener's amount and due date shown,
// nothing recorded and nothing handed back (only the exit is offered).
enum class ModoCheque { Receber, Pagamento, Iniciar };

// How the received cheque's data are typed: from the printed cheque, or its
// magnetic line (CMC7) in three fields with the rest typed.
enum class EntradaCheque { Manual, Cmc7 };

// The party who pays with the cheque, as the opener holds it.
struct PagadorCheque {
    qint32 IDtRS = 0;                // party type
    qint32 CRS = 0;                  // party code
    std::optional<qint32> CMZ;       // head office of a branch
    QChar classe;                    // 'J' a company; anything else a natural person
};

// A payable instalment read from a received fiscal document's XML, paid with one of
// the company's own cheques. The row of XML_COBRANCA_DETALHE is VNRXML and ITEM.
struct ParcelaXmlCheque {
    qint32 VNRXML = 0;
    qint32 ITEM = 0;
    QString nDup;                              // the bill's number in the XML
    std::optional<QDate> dVenc;                // due date as the XML gives it
    std::optional<texto::Dinheiro> vDup;       // value of the bill
    std::optional<texto::Dinheiro> vLiquido;   // net value, shown only
    QString NR_PAR;                            // instalment label ("001/003"); empty: not known
    std::optional<QDate> DT_VCTO;              // due date of the posting
    std::optional<qint32> fOpfi;               // payment form
    std::optional<qint32> OPFI;                // financial operation
};

// A received cheque as the capture confirms it.
struct ChequeRecebido {
    qint32 NR_BCO = 0;
    QString NR_CHQ;
    QString CC_CHQ;                    // account number printed on the cheque
    QString AG_CHQ;
    QString NR_COMP;                   // clearing code
    QString TITULAR_CHQ;
    bool pessoaFisica = true;          // TP_CC "F" / "J"
    QString CPF;                       // as shown, mask included; empty when not typed
    QString CNPJ;
    QString RGIE_CHQ;
    std::optional<QDate> clienteDesde; // first day of the month typed
    QString DDD;
    QString TEL_CHQ;                   // the phone box as shown
    QString END_CLIBALCAO;
    std::optional<texto::Dinheiro> valor;
    QString DT_CHQ;                    // due date as typed ("DD/MM/YYYY"); empty when none
    std::optional<QDate> vencimento;
    std::optional<PagadorCheque> pagador;
    std::optional<qint32> NR_FATURA;
};

struct PedidoCheque {
    ModoCheque modo = ModoCheque::Receber;
    // The opener's title ("CAIXA", "ACERTO", "FINANCIAMENTO", "CONTAS A RECEBER",
    // ...); "FACTORY" refuses a due date equal to the session date.
    QString origem;
    std::optional<PagadorCheque> pagador;
    std::optional<texto::Dinheiro> valor;
    bool valorFixo = false;                    // the opener owns the amount (loans): not editable
    std::optional<QDate> vencimento;
    std::optional<qint32> NR_FATURA;           // invoice the received cheque pays
    EntradaCheque entrada = EntradaCheque::Manual;
    std::optional<ParcelaXmlCheque> parcela;   // "PAGTO": the instalment paid
    // "RECEBER": the capture writes nothing and hands the cheque back; the opener's own
    // save records it, so a screen left without saving leaves no cheque behind.
    bool gravarNoSalvar = false;
};

// What the capture recorded, handed back to the opener.
struct ChequeCapturado {
    ModoCheque modo = ModoCheque::Receber;
    QString NR_CHQ;                            // cheque number as typed
    // "RECEBER"
    qint32 CTACHQ = 0;                         // the issuer's cheque account
    qint32 NR_BCO = 0;                         // bank number
    QString agencia;
    QString conta;
    std::optional<texto::Dinheiro> valor;
    std::optional<QDate> vencimento;
    // gravarNoSalvar: the cheque as typed, for the opener's save to record (CTACHQ is 0 then)
    std::optional<ChequeRecebido> aGravar;
    // "PAGTO": the company's account the cheque is drawn on (not stored here)
    qint32 cCTA = 0;
};

} // namespace arv::tesouraria
