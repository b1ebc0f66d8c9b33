#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/cheque_captura.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// The account settlement of the older settlement register: a party's ticked credit
// and debit pending items are offset, the difference is paid or received by one
// means, the items close and what is left stays pending. The screen gathers one
// typed request; the save writes all of it in one transaction.
namespace arv::lancamentos::acerto {

// Which way the difference goes (LBLPOSICAO): the company receives it, pays it, or
// the ticked sides balance.
enum class Posicao { Nenhuma, Ok, Receber, Pagar };
QString textoPosicao(Posicao p);      // "", "OK", "RECEBER", "PAGAR"
Posicao posicaoDoTexto(QStringView texto);
// The position of two ticked totals: the credits against the debits.
Posicao posicaoDosTotais(texto::Dinheiro creditos, texto::Dinheiro debitos);

// Operation words the save decides by.
namespace op {
inline constexpr QStringView DINHEIRO = u"DINHEIRO";
inline constexpr QStringView CHEQUE = u"CHEQUE";
inline constexpr QStringView CHEQUE_TERCEIRO = u"CHEQUE TERCEIRO";
inline constexpr QStringView CARTAO_CREDITO = u"CARTAO CREDITO";
inline constexpr QStringView CARTAO_DEBITO = u"CARTAO DEBITO";
inline constexpr QStringView CREDITO_CC = u"CREDITO C.CORRENTE";
inline constexpr QStringView DEBITO_CC = u"DEBITO C.CORRENTE";
inline constexpr QStringView DEBITO_AUTOMATICO = u"DEBITO AUTOMATICO";
inline constexpr QStringView BOLETO = u"BOLETO BANCARIO";
inline constexpr QStringView ANTECIPADO = u"ANTECIPADO";
inline constexpr QStringView ESPECIAL = u"ESPECIAL";
inline constexpr QStringView CORTESIA = u"CORTESIA";
inline constexpr QStringView CONVENIO = u"CONVENIO";
inline constexpr QStringView ACERTO = u"ACERTO";
inline constexpr QStringView MOEDA = u"MOEDA";
inline constexpr QStringView FINANCIAMENTO = u"FINANCIAMENTO";
} // namespace op

// Paid straight out of a bank account: the save can settle it in the bank book at once.
bool debitadaEmBanco(QStringView operacao);
// Taken to an account (slip, advance, special, account credit): the receipt names the account.
bool operacaoDeConta(QStringView operacao);
bool operacaoDeCartao(QStringView operacao);

// The settlement party as the register resolves it.
struct ParteAcerto {
    qint32 CAF = 0;
    QString razaoSocial;
    QString tipoRazao;                  // "CLIENTE", "FORNECEDOR", "FUNCIONARIO", "FABRICANTE"
    QString especie;                    // LBLESPECIE
    QString classe;                     // LBLCLASSE
    std::optional<qint32> CRS;          // the party's code in the registry of its kind (LBLCODRS)
};

// One payment of the settlement: a row of the payment grid.
struct ItemPagamento {
    QDate vencimento;                   // "VENCIMENTO"
    texto::Dinheiro valor;              // "VALOR PADRÃO"
    QString operacao;                   // "OPERAÇÃO"
    QDate emissao;                      // "EMISSÃO"
    std::optional<qint32> OPFI;         // "CODIGO OPFI"
    QString contaInterna;               // "CONTA INTERNA"
    QString cartao;                     // "CARTAO CREDITO"
    QString administradora;             // "NOME ADMINISTRADORA"
    QString NR_ORPAG;                   // "NR ORPAG"
    QString NR_BOLETO;                  // "NR BOLETO"
    QString contaCorrente;              // "C.CORRENTE"
    QString NR_CHQ;                     // "NR CHEQUE"
    QString banco;                      // "NOME DO BANCO"
    QDate dataCheque;                   // "DATA CHEQUE"
    QString NR_BCO;                     // "NR BCO"
    QString contaCheque;                // "CONTA CHEQUE"
    QString agencia;                    // "AGENCIA"
    QString cpfCnpj;                    // "CPF/CNPJ"
    QString rgIe;                       // "RG/IE"
    QString telefone;                   // "TELEFONE"
    QString titular;                    // "TITULAR DO CHEQUE"
    QString endereco;                   // "ENDEREÇO DO CLIENTE"
    QString praca;                      // "PRAÇA"
    QString tipoConta;                  // "TP.CC": "F" a person, "J" a company
    QDate pagamento;                    // "DATA PAGTO"
    // A client's cheque taken on the capture: recorded by the save, with its invoice.
    std::optional<tesouraria::ChequeRecebido> chequeRecebido;
};

// A receipt by card: the card account chosen by its administrator.
struct CartaoAcerto {
    QString administradora;             // CMBADM
    QString contaCartao;                // LBLCONTACARTAO
    QString contaCorrente;              // LBLCONTACORRENTE
    QString tipoCredito;                // "A VISTA" or "PARCELADO"
    QString parceladoPor;               // "LOJA" or "ADMINISTRADORA"
    int parcelas = 1;
    texto::Taxa taxa;                   // the administrator's rate for this sale, percent
    QString autorizacao;                // TXTAUTORIZA
};

// Everything one save writes, as the screen holds it.
struct PedidoAcerto {
    ParteAcerto parte;
    Posicao posicao = Posicao::Nenhuma;
    texto::Dinheiro valorAcerto;        // LblVlAcerto
    texto::Dinheiro totalPago;          // LBLPAGO
    texto::Dinheiro saldo;              // LBLSALDO: what is left to pay
    QDate dataAcerto;                   // LblDtAcerto: the session date
    QDate emissao;                      // MSKDATAEMISSAO
    QDate pagamento;                    // MSKDATAPAGO
    QDate vencimento;                   // MSKVENCIMENTO
    QString moedaPadrao;                // the company's currency
    QString contaInterna;               // LBLCAIXA: the cashier's cash box
    std::optional<qint32> NR_OPCXA;     // LBLNROP: its open session
    QString operacaoPagar;              // the operation chosen paying
    QString operacaoReceber;            // and receiving
    QString conta;                      // CMBCONTA: the account paid from
    QString numeroCheque;               // TXTNRCHEQUE
    std::optional<CartaoAcerto> cartao; // receiving by card
    // The user's answer to the automatic bank settlement ("S" / "N"), asked before
    // the save; empty when it was not asked.
    QString respostaBaixa;
    std::vector<ItemPagamento> itens;
    std::vector<qint32> creditos;       // NR_PDCIA of the ticked credits
    std::vector<qint32> debitos;        // and debits
};

// Whether the save settles a payment in the bank or cash books at once: "S", "N"
// or empty, from the operation paid and the user's answer.
QString baixaAutomatica(const PedidoAcerto &p);
// Whether the user is to be asked first: a bank-debited payment dated before the
// settlement's issue date.
bool perguntarBaixaAutomatica(const PedidoAcerto &p);
QString textoPerguntaBaixa(const QDate &pagamento);

// Keys of the titles one payment (or the remainder) produced.
struct TitulosGravados {
    qint32 NR_RECEITA = 0;
    qint32 NR_FATURA = 0;
    qint32 NR_DESPESA = 0;
    qint32 NR_DUPLICATA = 0;
};

struct ResultadoAcerto {
    bool gravado = false;
    std::optional<db::Aviso> aviso;     // why nothing was written
    qint32 NR_AF = 0;
    std::vector<TitulosGravados> itens;
    std::optional<TitulosGravados> resto;
    qint32 NR_PDCIA = 0;                // the remainder's new pending item
};

// BtSalvar_Click: the settlement header, every payment with its postings, title,
// links and money rows, the remainder's title and pending item, and the closing of
// the ticked items with their titles; all or nothing, in one transaction (run
// again whole after a deadlock). A ticked item closed meanwhile, a cheque no longer
// in the safe or an issued cheque already used refuses the whole save. A database
// failure inside one of its writers comes out as db::FalhaDoPasso naming that writer.
ResultadoAcerto gravarAcerto(const PedidoAcerto &p, const db::Sessao &s);
ResultadoAcerto gravarAcerto(db::Conexao &c, const PedidoAcerto &p, const db::Sessao &s);

} // namespace arv::lancamentos::acerto
