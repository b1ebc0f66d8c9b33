#pragma once

#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/motor.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// The older table generation that some screens still write: the internal cash box
// and its open balance, the settlement register's pendencies and parties, card
// receivables and paid bank slips; and the older save path of a collection and the
// conclusion of an expense from a received fiscal XML.
namespace arv::lancamentos {

// ---- internal cash box ----

// How the money of a cash-box movement came or went: the account, slip, card or
// cheque behind it. Empty fields are not written.
struct DetalheCaixa {
    QString contaCorrente;              // CONTA_CORRENTE
    QString NR_BOLETO;
    QString fantasiaBanco;              // FANTASIA_BANCO
    QString NR_BCO;
    QString cartao;                     // CARTAO_CREDITO
    QDate dataCheque;                   // DT_CHQ, kept as "DD/MM/YYYY"
    QString contaChequeRecebido;        // CC_CHQ: the account of a cheque received
    QString contaCheque;                // CONTA_CHQ: the account of a cheque paid out
    QString agencia;                    // AG_CHQ
    QString cpfCnpj;                    // CPFCNPJ_CHQ
    QString rgIe;                       // RGIE_CHQ
    QString telefone;                   // TEL_CHQ
    QString titular;                    // TITULAR_CHQ
    QString endereco;                   // END_CLIBALCAO
    QString praca;                      // NR_COMP
    QString tipoConta;                  // TP_CC: "F" a person, "J" a company
    bool cartaoMesmoVazio = false;      // a card receipt names its card column even when empty
};

struct MovimentoCaixa {
    QString contaInterna;               // CONTA_INTERNA
    Codigo NR_OPCXA;                    // the cash session
    QDate data;                         // DT_MOVE
    QString tipoRazao;                  // TIPO_RS: party kind by name
    Codigo CRS;
    texto::Dinheiro valor;              // vDEPO, or vSAQUE for a withdrawal
    Codigo NR_FATURA;
    QString documento;
    QString observacao;
    QString operacao;                   // kind of money ("DINHEIRO", "CHEQUE", ...)
    QString NR_CHQ;                     // cheque number, kept for "CHEQUE" only
    // OPERACAO_FINANCEIRA as the caller words it; when empty, operacaoDoCaixa(operacao).
    QString operacaoFinanceira;
    // The settlement screens also keep the party's name and species, and pay bills
    // out of the cash box (a withdrawal with the bill it pays).
    QString razaoSocial;
    QString especie;                    // ESPECIE_RS
    bool saque = false;
    Codigo NR_DUPLICATA;
    DetalheCaixa detalhe;
};
// The kind of money a cash-box row keeps: "VALE" for "ESPECIAL", "ACERTO" and "CREDITO C.CORRENTE".
QString operacaoDoCaixa(const QString &operacao);
// The balance column a kind of money grows besides SALDO_ATUAL ("CARTAO" and
// "CARTAO CREDITO" grow CARTAO); empty for none.
QString colunaDoSaldo(const QString &operacao);

qint32 GRAVAR_FIN_CTACXA(db::Conexao &c, const MovimentoCaixa &m);
// Adds the amount to the open balance (SIT_CXA "A") of the internal account, in SQL;
// an account without an open balance changes nothing. The rows it changed.
qint64 GRAVAR_FIN_CTACXA_SALDO(db::Conexao &c, const QString &contaInterna, texto::Dinheiro valor,
                               const QString &operacao);

// ---- settlement register ----

struct PendenciaAcerto {
    Codigo NR_PDCIA;                    // none: the next number
    QString TPAF = QStringLiteral("CREDITO"); // "CREDITO" (an invoice to receive) or "DEBITO" (a bill to pay)
    Codigo NR_FATURA;
    Codigo NR_DUPLICATA;                // the bill behind a "DEBITO" item
    // The title's value as the settlement lists read it: vFATURA / vFATURAMO of a
    // credit, vDUPLICATA / VALOR_PENDENCIA / vDUPLICATAMO of a debit; unset: none.
    std::optional<texto::Dinheiro> valorTitulo;
    // A settlement's remainder also keeps its value as a debit's (vDUPLICATA,
    // VALOR_PENDENCIA, vDUPLICATAMO) whatever its side.
    bool valorDePendencia = false;
    QString razaoSocial;
    QDate emissao;
    QDate vencimento;
    texto::Dinheiro valor;              // vPENDENCIA and vRECEITA
    std::optional<texto::Dinheiro> valorMoeda; // in the title's currency
    QString moedaOriginal;
    std::optional<texto::Taxa> CFMO;
    QString moedaPadrao;
    std::optional<texto::Taxa> CFMP;
    Codigo CAF;
    Codigo CAR;
};
// Inserts the pendency; its number. A number already there throws ErroBanco (a
// duplicate key), never passes silently. A "DEBITO" item keeps no vRECEITA.
qint32 GRAVAR_FIN_AF_PDCIA(db::Conexao &c, const PendenciaAcerto &p);

// Does the client lack a settlement-register party (its CAF empty or 0)? A code
// without a client row does not.
bool clienteSemCadastroAcerto(db::Conexao &c, qint32 crsCliente);
// A new settlement-register party for the client; its CAF, from the insert.
qint32 GRAVAR_FIN_AF_CADACERTO(db::Conexao &c, const QString &razaoSocial, qint32 crsCliente, const QString &classe,
                               const QDate &dataSessao);
void GRAVAR_CLIENTE(db::Conexao &c, qint32 crsCliente, qint32 caf);
// Gives the client a settlement-register party and links it, unless another
// workstation already did (checked again under the client's lock).
void incluirCadastroAcerto(qint32 crsCliente, const QString &razaoSocial, const QString &classe,
                           const QDate &dataSessao);

// ---- settlement register row of a title ----

// One older settlement-register row (fin_conta_opcx_baixa) of an invoice or a bill:
// open with the party and dates for its settlement later, or settled at once.
struct RegistroBaixa {
    enum class Titulo { Fatura, Duplicata };        // keyed by NR_FATURA or NR_DUPLICATA
    // The value columns: the account settlement keeps VALOR_TITULO / VALOR_BAIXA,
    // the commission payment vTITULO / vBAIXA, the freight posting vTITULO with the
    // settlement in vPAGO / DT_PAGO.
    enum class Colunas { Valor, v, Pago };
    enum class Estado { Aberto, Baixado, SemEstado }; // BAIXA_AUTOMATICA empty, "S", anything else
    Titulo tipoTitulo = Titulo::Duplicata;
    qint32 titulo = 0;
    QString BAIXA;                      // "RECEITA", "DEBITOS", "DESPESA"
    Colunas colunas = Colunas::Valor;
    Estado estado = Estado::Aberto;
    std::optional<texto::Dinheiro> valorTitulo; // written whenever set
    texto::Dinheiro valorBaixa;         // written when settled
    QString razaoSocial;
    QString tipoRS;                     // the payee type
    QString especie;
    Codigo CRS;
    QDate emissao;
    QDate vencimento;
    QDate pagamento;                    // DT_BAIXA (DT_PAGO with Colunas::Pago)
    std::optional<qint32> CE;           // the company's establishment, when the row keeps it
    // The freight posting keeps the party and the dates on a settled row too.
    bool parteAoBaixar = false;
};
// The row's nBAIXA.
qint32 GRAVAR_RELBAIXA(db::Conexao &c, const RegistroBaixa &r);

// ---- card receivable ----

struct CartaoReceber {
    QString cartao;
    QString contaCorrente;
    QDate emissao;
    QDate vencimento;
    QString tipoCredito;                // "A VISTA" or "PARCELADO"
    QString parceladoPor;               // "LOJA" or another
    // What PARCELADO_POR holds for a single payment: the posting screen writes "A VISTA"
    // there, the account settlement leaves it empty.
    bool aVistaEmParceladoPor = true;
    int parcela = 1;
    int parcelas = 1;
    QString administradora;
    QString razaoSocial;
    QString especie;
    Codigo CRS;
    texto::Dinheiro valor;              // the instalment's value
    texto::Taxa taxaAdministradora;     // percent
    Codigo NR_FATURA;
    QString NR_ORPAG;
    QString operacao;                   // "CARTAO CREDITO" or "CARTAO DEBITO"
    // The column of the administrator's fee: vADM as the posting screen keeps it,
    // VALOR_ADM as the account settlement keeps it.
    enum class ColunaTaxa { vADM, VALOR_ADM };
    ColunaTaxa colunaTaxa = ColunaTaxa::vADM;
};
void GRAVAR_FIN_CTACCDEBITOCREDITO(db::Conexao &c, const CartaoReceber &k);

// ---- paid bank slip ----

struct BoletoPago {
    Codigo NR_BOLETO;                   // none: a new slip
    Codigo NR_DUPLICATA;
    QDate pagamento;
    std::optional<texto::Dinheiro> vPago, vMulta, vJuros, vDesc;
};
// Records the slip by which a bill was paid, or completes the live slip of that
// number with the fields given. The slip's number.
qint32 GRAVAR_FIN_OPFI_BOLETO(db::Conexao &c, const BoletoPago &b, const db::Sessao &s);

// ---- invoice note of a payable ----

// One note per call: "55" is an NF-e (1), "99" an NFS-e (2), any other model no kind.
void GRAVAR_FIN_DESPESA_NFFATURA(db::Conexao &c, qint32 NR_DESPESA, const QString &mDF, const QString &NR_DF,
                                 const QDate &DT_DF);

// ---- pre-invoice of a revenue ----

// A revenue posted outside billing with its pre-invoice (FIN_RECEITA_RELFAT), so that the
// pre-invoice's readers and the revenue reversal find it. Cash flow counts only the
// pre-invoices no revenue took, so a linked one is not counted again.
struct PreFatura {
    qint32 NR_RECEITA = 0;
    Codigo CCSP;
    QDate vencimento;
    texto::Dinheiro valor;              // vRECEITA
    Codigo SPS;
};
// Its NR_FAT, numbered on the caller's transaction.
qint32 GRAVAR_FIN_RECEITA_RELFAT(db::Conexao &c, const PreFatura &p, const db::Sessao &s);

// ---- older save of a collection ----

// What the older payment writers take, by the kind of money of the collection.
struct PagamentoAntigo {
    QString meio;                       // "DINHEIRO", "CHEQUE", "CARTAO CREDITO", "ACERTO", ...
    QString contaInterna;
    Codigo NR_OPCXA;
    QString NR_CHQ;
    CartaoReceber cartao;               // the instalment's value, number and invoice are set per invoice
    PendenciaAcerto pendencia;          // likewise
    BoletoPago boleto;
};

// "COBRANCA" as a revenue with its invoices, each handed to the older payment writer
// of its kind of money; any other operation writes nothing.
Conclusao BtSalvar_Click(const Lancamento &l, const QString &operacao, const PagamentoAntigo &p, const db::Sessao &s);

// An expense whose bills follow the received XML's instalments (step 4219: each bill
// with its XML due date, or the session date, and value) or else the instalment count.
Conclusao CONCLUIR_DESPESA_XML(const Lancamento &l, const db::Sessao &s);

} // namespace arv::lancamentos
