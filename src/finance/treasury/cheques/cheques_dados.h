#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Reads and writes of the cheque and slip control screens: the current accounts
// and parties they choose from, the account's bank and cheque-account data, the
// chequebook registration, the status of a cheque, and the cheque list.
namespace arv::tesouraria {

// ---- Current accounts and parties ----------------------------------------------

// Which current accounts a list offers: active (785), closed (786) or all.
enum class SituacaoConta { Ativas, Encerradas, Todas };

struct ContaListada {
    qint32 cCTA = 0;
    QString NOME_CONTA;
};
// Live bank current accounts (type 1) by name.
std::vector<ContaListada> contasCorrentes(SituacaoConta situacao);

// Code of a live account type by its name; nullopt when there is none.
std::optional<qint32> tipoDeConta(const QString &tipoConta);

// ---- A current account with its bank and cheque account -------------------------

struct ContaCorrenteCheque {
    qint32 cCTA = 0;
    QString NOME_CONTA;
    db::Campo DV_CTA;
    db::Campo IDtRS, cRS;           // the account holder
    std::optional<QDate> DT_ABERTURA;
    db::Campo ESPECIE_CONTA;
    db::Campo cBCO;                 // the account's bank branch (SIS_RS_INSTITUICAO_FINANCEIRA)
    db::Campo CTACHQ;               // its cheque account, when it has one
    db::Campo CC_CHQ;               // the cheque account's number
    db::Campo TITULAR_CONTA;        // holder's name
    db::Campo CPF, CNPJ;            // holder's documents
    bool pessoaFisica = false;      // the kind the holder was read as (partner or company)
    db::Campo INTITUICAO, GERENTE, AGENCIA, TELEFONE, NUMERO, COMPLEMENTO, NR_COMP;
    db::Campo ENDERECO, DDD;        // the branch's street and area code
    db::Campo NR_BCO, FANTASIA_BANCO;

    // "NOME-DV", as the account is named on its cheques.
    QString nomeComDigito() const { return NOME_CONTA + u'-' + DV_CTA.value_or(QString()); }
    // The branch's "street-number-complement": no street, nothing; no number, no complement.
    QString enderecoAgencia() const;
    // The branch's "area code-phone"; the phone alone without an area code; nothing without a phone.
    QString foneAgencia() const;
};
// The live account; the holder is read from the company register, or from the
// partners' register for an account of a natural person.
std::optional<ContaCorrenteCheque> lerContaCorrente(qint32 cCTA, bool pessoaFisica);

// ---- Chequebooks ------------------------------------------------------------------

inline constexpr qint32 kStatusChequeBloqueado = 741;
inline constexpr qint32 kStatusChequeLiberado = 742;
inline constexpr qint32 kStatusChequeSustado = 748;

// Number of sheets of a count text ("20 FOLHAS", "100 FOLHAS"): the whole number
// it starts with; nullopt when it starts with none.
std::optional<int> folhasDoTexto(const QString &texto);

// The most sheets one registration takes. A chequebook holds some dozens of sheets
// (the screen offers up to 60); 100 leaves room for a larger one typed in, while a
// typing slip ("99999999 FOLHAS") is refused instead of running millions of inserts.
inline constexpr int kMaximoFolhasTalao = 100;
QString textoMaximoFolhas();

// A cheque number as the sheets keep it: nine digits at least, zeros in front.
QString numeroCheque(qint64 numero);

// A chequebook (or a single sheet) of a current account.
struct TalaoCheque {
    ContaCorrenteCheque conta;      // the account and what its cheque account is made of
    bool pessoaFisica = false;      // TP_CC of a new cheque account
    qint64 primeiro = 0;
    int folhas = 0;
    std::optional<qint32> SPS;      // status of the new sheets
    qint32 CUS = 0;
};

struct TalaoRegistrado {
    qint32 CTACHQ = 0;
    bool contaNova = false;         // the account's cheque account was made now
};

// Which of the registration's writers a statement belongs to: a failure is
// recorded under that writer's name.
enum class EtapaTalao { ContaCheque, Ligacao, Folhas };

// The account's cheque account (made and linked on its first chequebook) and one
// sheet per number, in one transaction; refused when a number of the range is
// already registered for the account. `etapa`, when given, holds the writer of the
// statement running when a failure is thrown.
db::ComAviso<std::optional<TalaoRegistrado>> registrarTalao(const TalaoCheque &talao, EtapaTalao *etapa = nullptr);

// Sets a sheet's status (when given) and keeps it live; false when there is no such sheet.
bool atualizarStatusCheque(qint32 idCheque, std::optional<qint32> sps);

// Whether a live settlement holds the sheet now.
bool chequeLiquidado(qint32 idCheque);

// ---- The cheque list ----------------------------------------------------------------

struct FiltroCheques {
    std::optional<qint32> cCTA;
    std::optional<qint64> numero;
    std::optional<qint32> idCheque;
    // The payee: the party of the settlement the sheet shows.
    std::optional<qint32> idtRSFavorecido, crsFavorecido;
};

// One cheque sheet with its account, bank and latest settlement. A settlement of
// several lines gives its bill or invoice numbers joined.
struct ChequeListado {
    qint32 idCHEQUE = 0;
    db::Campo NR_CHQ;
    std::optional<texto::Dinheiro> vCHQ;
    std::optional<QDate> DT_VCTO, DT_ACHQ, DT_EM, DT_PAGO;
    db::Campo SPS;
    db::Campo CC_CHQ, TITULAR_CHQ, IDcCHQ;
    db::Campo cCTA;                 // the current account of the sheet's cheque account
    db::Campo FANTASIA_BANCO;
    db::Campo nBAIXA;
    db::Campo IDtRS_CONTA;          // the party type of the money account holding the book
    db::Campo TIPO_RS;              // the name of the settlement party's type
    db::Campo DUPLICATAS, FATURAS;  // settled bill or invoice numbers
    db::Campo FAVORECIDO;           // payee: the settlement party's name
    db::Campo STATUS;

    bool contaPropria() const { return IDcCHQ.value_or(QString()) == u"1"; }
};

// Live sheets by the filter, in key order; at most `limite` rows (haMais tells
// whether more matched).
std::vector<ChequeListado> listarCheques(const FiltroCheques &filtro, int limite, bool *haMais = nullptr);

// ---- The slip list ------------------------------------------------------------------

struct FolhaListada {
    db::Campo NR_CHQ, NOME_CONTA, STATUS;
};
std::vector<FolhaListada> listarFolhas(std::optional<qint32> cCTA, std::optional<qint64> numero, int limite,
                                       bool *haMais = nullptr);

} // namespace arv::tesouraria
