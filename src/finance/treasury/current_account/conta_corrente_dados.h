#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Reads of the current-account screen: the movements of an account with the
// settlement behind each, a settlement's movements and titles, the account's
// balance and its verdict, and the invoice-note check of its filters. Nothing
// here writes.
namespace arv::tesouraria {

// ---- The movement list ---------------------------------------------------------

// Days of the movement date, both ends included.
struct PeriodoMovimento {
    QDate inicio;
    QDate fim;
};

enum class OrdemMovimentos {
    DataMovimento, // "Data da Movimentação"
    DataEmissao,   // "Data de Emissão": the settlement's entry
    Vencimento,    // "Data de Vencto": movements fall due on no day; the order they were entered
    RazaoSocial,   // "Razão Social": the settlement's text, which names the party
};

// Which titles a title filter looks among: the settlement's bills, its invoices, or both.
enum class LadoTitulo { Ambos, Duplicatas, Faturas };

// The cash-operation kind "CTRL DE BAIXA", under which the screen offers the
// settlement's own filters.
inline constexpr qint32 kOperacaoControleBaixa = 3;

struct FiltroMovimentos {
    std::optional<qint32> cCTA;   // none: the movements of every account
    std::optional<PeriodoMovimento> periodo;
    std::optional<qint32> OPFI;   // the settlement's financial operation
    OrdemMovimentos ordem = OrdemMovimentos::DataMovimento;

    // Every other filter the screen offers narrows the list too.
    // The movement itself.
    std::optional<qint32> IDtMOVE, NR_MOVE;
    std::optional<qint32> IDeDEPO, IDtDEPO, nDEPO;
    std::optional<qint32> IDeSAQUE, IDtSAQUE, nSAQUE;
    QString documento;
    std::optional<QDate> dataMovimento;
    std::optional<texto::Dinheiro> valor; // its deposit or its withdrawal
    bool valorIlegivel = false;           // a value typed that no amount reads as: nothing matches
    bool numeroIlegivel = false;          // a number box holding no whole number: nothing matches
    // Its settlement and the cash operation behind it.
    std::optional<qint32> IDtOPCX, NR_OPCX, IDtBX, nBAIXA;
    std::optional<QDate> dataBaixa;
    // The titles its settlement paid: their postings' party, invoice note and
    // order, and the title's own number and issue date.
    std::optional<qint32> IDtRS, CRS;
    std::optional<qint32> nrNota, modeloNota;
    std::optional<QDate> dataNota;
    QString ordemCompra;
    bool ordemPorNumero = false; // the order's number rather than its code
    LadoTitulo ladoTitulo = LadoTitulo::Ambos;
    std::optional<qint32> nrTitulo;
    std::optional<QDate> emissaoTitulo;
};

// One movement with its settlement. The amounts are the movement's own.
struct MovimentoListado {
    qint32 NR_MOVE = 0;
    std::optional<QDate> DT_MOVE;
    db::Campo LANCAMENTO;
    std::optional<texto::Dinheiro> vDEPO, vSAQUE;
    db::Campo DOCUMENTO, OBSERVACAO, OPERACAO_FINANCEIRA;
    db::Campo nSAQUE, nDEPO;
    db::Campo TIPO_BAIXA, nBAIXA;
    db::Campo NR_CHQ, NOME_BANCO;   // the settlement's cheques and their banks (settlement detail only)

    // The signed value the lists show: the deposit when there is one other than
    // zero, else minus the withdrawal (zero included); none without either.
    std::optional<texto::Dinheiro> valor() const;
};

// The account's movements that are not deleted, each listed once, every one of them.
std::vector<MovimentoListado> listarMovimentos(const FiltroMovimentos &f);

// ---- A settlement in detail ------------------------------------------------------

// The settlement's movements on whatever account, once each, by date; its cheques
// and their banks joined in one text.
std::vector<MovimentoListado> movimentosDaBaixa(qint32 nBAIXA);

// The titles a settlement paid, or the settlement alone when it paid none of
// the kind (or is of another kind than "RECEITA" and "DESPESA").
struct TituloDaBaixa {
    qint32 nBAIXA = 0;
    std::optional<QDate> DT_EM;
    db::Campo HR_EM, CUS, NR_OPCX;
    db::Campo LANCAMENTO, TIPO_BAIXA;
    std::optional<texto::Dinheiro> vBAIXA, vPAGO;
    std::optional<QDate> DT_PAGO;
    db::Campo OPERACAO_FINANCEIRA;
    db::Campo NR_DUPLICATA, NR_FATURA;
};
std::vector<TituloDaBaixa> titulosDaBaixa(qint32 nBAIXA, const QString &tipoBaixa);

// ---- Balance ----------------------------------------------------------------------

// The balance box: deposits and withdrawals from a day on, the balance before that
// day and now, and the money the account can still count on (the balance, the
// overdraft limit and what is left of its cheque and bill discount lines).
struct SaldoConta {
    texto::Dinheiro depositos;
    texto::Dinheiro saques;
    texto::Dinheiro anterior;
    texto::Dinheiro atual;
    texto::Dinheiro disponivel;
    QString veredito;
};
SaldoConta saldoDaConta(qint32 cCTA, const QDate &desde);

// "PERIGO" when even the lines of credit do not cover the account; "NORMAL" when
// they do and the balance is positive, "NO LIMITE" when the balance is negative;
// otherwise nothing.
QString vereditoSaldo(texto::Dinheiro disponivel, texto::Dinheiro atual);

} // namespace arv::tesouraria
