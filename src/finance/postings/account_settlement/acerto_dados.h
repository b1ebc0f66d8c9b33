#pragma once

#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/postings/account_settlement/acerto.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// What the account settlement screen reads: the register's parties, their pending
// items, settlements and their items, the safe's cheques, the cashier's cash box and
// the card accounts. Reads only, each on its own connection "ARVENTIS".
namespace arv::lancamentos::acerto {

// The live parties of the register: CAF and name, in name order.
std::vector<std::pair<qint32, QString>> partesDoCadastro();

// The live party of a CAF with its kind, code, species and class; nullopt when the
// register has no such live party.
std::optional<ParteAcerto> lerParte(qint32 CAF);

// One pending item as the credit and debit lists show it.
struct PendenciaLista {
    qint32 NR_PDCIA = 0;
    QString emissao;                    // "DT.EMISSÃO": the stored date as text
    QDate vencimento;
    std::optional<texto::Dinheiro> valor; // vFATURA of a credit, vDUPLICATA of a debit
    std::optional<texto::Dinheiro> pago;
    texto::Dinheiro aberto;             // value less paid; may be negative
    QString documento;
    std::optional<qint32> titulo;       // NR_FATURA / NR_DUPLICATA
    QString moeda;
    std::optional<texto::Taxa> cotacao;
    std::optional<texto::Dinheiro> valorMoeda;
};
// The party's open items of one side ("CREDITO" or "DEBITO"), in NR_PDCIA order.
std::vector<PendenciaLista> pendenciasAbertas(qint32 CAF, const QString &TPAF);

// Settlements of the consultation "ACERTOS".
struct AcertoLista {
    qint32 NR_AF = 0;
    QString razaoSocial;
    std::optional<texto::Dinheiro> valor;
    QString moedaPadrao;
    std::optional<texto::Taxa> CFMP;
    std::optional<texto::Dinheiro> valorMoeda; // VALOR_ACERTOMOEDA less vPAGO
    QString moeda;
    std::optional<texto::Taxa> CFMO;
    std::optional<texto::Dinheiro> pago;
    QDate dataPago;
    QDate dataAcerto;
};
// By the narrowing choice: "PENDENTES" / "RAZAO SOCIAL" (open), "CONCLUIDOS", "TODOS"
// of the party; "GERAL" of every party by the situation ("PENDENTES", "CONCLUIDOS",
// "TODOS"). Any other choice lists nothing.
std::vector<AcertoLista> acertos(const QString &escolha, std::optional<qint32> CAF, const QString &situacao);

// One item of a settlement (FIN_RELACERTO), as the items list shows it.
struct ItemAcertoLista {
    std::optional<qint32> NR_DUPLICATA;
    std::optional<qint32> NR_RECEITA;
    QDate vencimento;
    std::optional<texto::Dinheiro> valor; // vDUPLICATAMO of a debit item, vRECEITAMO of a credit item
    bool debito = false;
    QString moeda;
    std::optional<texto::Taxa> cotacao;
    QString tipo, forma, operacao, conta, cheque;
    QString dataPago;
    std::optional<texto::Dinheiro> pago;
    QString moedaPago;
    std::optional<texto::Taxa> cotacaoPago;
};
std::vector<ItemAcertoLista> itensDoAcerto(qint32 NR_AF);

// One row of the pending-item consultation.
struct ConsultaLista {
    qint32 NR_PDCIA = 0;
    QString razaoSocial;
    std::optional<qint32> CAF;
    QString emissao;
    QDate vencimento;
    QString TPAF;
    std::optional<texto::Dinheiro> valor; // vFATURA of a credit, vDUPLICATA otherwise
    std::optional<texto::Dinheiro> pago;
    std::optional<texto::Dinheiro> aberto;
    QString dataAcerto;
    std::optional<qint32> NR_AF;
    QString documento;
    std::optional<qint32> titulo;       // NR_FATURA of a credit, NR_DUPLICATA of a debit
    QString moeda;
    QString cotacao;                    // as stored
    std::optional<texto::Dinheiro> valorMoeda;
    QString dataPago;
    QString situacao;
};
// Kind "CREDITOS", "DEBITOS" or "PENDENCIAS" (the open debits, unordered), narrowed
// by "RAZAO SOCIAL" (the party), "PENDENCIA" (one number; not for "PENDENCIAS") or
// nothing.
std::vector<ConsultaLista> consultarPendencias(const QString &tipo, const QString &escolha,
                                               std::optional<qint32> CAF, std::optional<qint32> NR_PDCIA);

// A cheque of another holder still in the safe.
struct ChequeCofre {
    std::optional<qint32> NR_FATURA;
    QString razaoSocial;
    std::optional<texto::Dinheiro> valor;
    QString dataMovimento;
    QString vencimento;                 // "DD/MM/YYYY", or empty
    QString NR_CHQ, banco, dataCheque, NR_BCO, conta, agencia, cpfCnpj, rgIe, telefone, titular, endereco, praca;
    QString tipoConta;                  // "FISICA", "JURIDICA", or empty
};
std::vector<ChequeCofre> chequesNoCofre();

// The issuer of a cheque just captured: its account's holder data and bank name.
struct EmitenteCheque {
    QString banco, titular, cpfCnpj, rgIe, telefone, endereco, praca;
    QString tipoConta;                  // "FISICA", "JURIDICA", or empty
};
// The issuer of a cheque taken, as the save will register it (tesouraria::contaComoGravada).
EmitenteCheque emitenteDoCheque(const tesouraria::ChequeRecebido &cheque);

// The cashier's cash box and its open session; empty fields when there is none.
struct CaixaDoUsuario {
    QString contaInterna;
    std::optional<qint32> NR_OPCXA;
    QString operador;
};
CaixaDoUsuario caixaDoUsuario(qint32 CUS);

// OPFI of an operation by its name ("0" semantics: nullopt when none).
std::optional<qint32> codigoOperacao(const QString &operacao);

// The card account of an administrator, with its rates.
struct ContaCartao {
    QString codigoAdm;
    QString cartao;
    QString contaCorrente;
    texto::Taxa taxaCredito, taxaFinanciamento, taxaDebito;
};
std::optional<ContaCartao> contaCartao(const QString &administradora);

// The bank name shown for an account chosen paying or receiving by an operation:
// the older bank register's trade name, or the administrator of a company card.
std::optional<QString> bancoDaConta(const QString &conta, const QString &operacao);

} // namespace arv::lancamentos::acerto
