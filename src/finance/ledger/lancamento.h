#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::lancamentos {

// A catalogue code or a key: nullopt when nothing was chosen (stored as NULL).
using Codigo = std::optional<qint32>;

// Revenue or expense: which tables the posting goes to (LBLMLACTO).
enum class Natureza { Receita, Despesa };

// The button that concludes: "Concluir" or "Encerrar" (composite payment).
enum class Botao { Concluir, Encerrar };

// Processes and steps the engine chooses its road by.
namespace processo {
inline constexpr qint32 LoteBoletos = 34505;   // bank-slip batch from the title settlement
inline constexpr qint32 Receitas = 35002;      // receivables with branch/other origin steps
inline constexpr qint32 DespesaFiscal = 35109; // expenses with a fiscal document
inline constexpr qint32 Cambio1 = 34701;       // exchange, discount and factoring: 34701..34703
inline constexpr qint32 Cambio3 = 34703;
inline constexpr qint32 Emprestimo1 = 34201;   // loans and financing: 34201, 34202
inline constexpr qint32 Emprestimo2 = 34202;
inline constexpr qint32 Acordo = 111;          // debt agreements
} // namespace processo

namespace etapa {
inline constexpr qint32 ReceitaNFe = 4280;     // revenue documented by an NF-e
inline constexpr qint32 ReceitaNFSe = 4281;    // revenue documented by a service invoice
inline constexpr qint32 ReceitaFilial = 4282;  // branch revenue without invoice note
inline constexpr qint32 ReceitaOutras = 4289;  // other revenue
inline constexpr qint32 VariosBoletos = 4260;  // payment of several bank slips
inline constexpr qint32 DebitoConta = 4220;    // current-account debit preset
inline constexpr qint32 XmlParcelas = 4219;    // instalments taken from a received XML
inline constexpr qint32 ServicoPrestador = 2751; // expense backed by a provider's service invoice
} // namespace etapa

// Operations with a rule of their own.
namespace operacao {
inline constexpr qint32 Dinheiro = 1;
inline constexpr qint32 Boleto = 3;
inline constexpr qint32 Antecipado = 6;
inline constexpr qint32 Cortesia = 9;
inline constexpr qint32 Transferencia = 37; // TED: the account's fee is booked with it
} // namespace operacao

// One paid bank slip of a batch, as the title settlement handed it over.
struct BoletoLote {
    qint32 NR_DUPLICATA = 0;
    QDate vencimento;                       // due date of the bill
    QDate pagamento;                        // payment date
    texto::Dinheiro valorPago;              // amount paid for it
    bool comAjuste = false;                 // paid with fine, interest or other charges
};

// A bill whose value and due date the caller fixes.
struct ParcelaFixa {
    texto::Dinheiro valor;
    QDate vencimento;
};

// The launch record's own columns, for an expense that another process posts (the
// payable of an exchange operation names its operation there).
struct RegistroDespesa {
    qint32 IDtDESPESA = 0;
    QString documento;
    QString CTRLE;
    Codigo NR_CTRLE;
    // The fiscal document the expense pays (a repairer's service invoice).
    Codigo IDmDF;
    QString NR_DF;
    QDate DT_DF;
    // The breakdown totals (service, sale, transport, delivery, insured 0; the
    // whole value as "other"): only the exchange posting fills them.
    bool comTotais = false;
};

// Everything the posting screen gathers for one conclusion. The engine reads
// nothing else from the screen: party, classification, currency, value, terms,
// account, documents, dates and the pay-now choice. An empty screen field is a
// nullopt code, an empty text or an invalid (null) date, and is stored as NULL.
struct Lancamento {
    // Mode and step.
    Natureza natureza = Natureza::Despesa; // LBLMLACTO
    qint32 PRC = 0;                        // LBLPRC: the screen's process
    qint32 PSE = 0;                        // LBLPSE: the chosen process step

    // Party.
    Codigo IDtRS;                          // LBLIDtRS
    Codigo CRS;                            // LBLCRS
    Codigo CMZ;                            // LBLCMZ: head office of a branch party
    QString razaoSocial;                   // LBLRAZAO_SOCIAL_SEL: names the settlement
    QString razaoSocialLote;               // the batch label ("Varios Boletos" or the one slip's party)
    QString tipoRazao;                     // CMBTIPORAZAO: party kind by name
    QString classe;                        // LBLCLASSE: class of the chosen party

    // Classification.
    Codigo IDtRecDesp;                     // LBLIDtRECDESP: revenue or expense type
    Codigo CCSP;                           // LBLcCSP: statistics code
    Codigo nAEF;                           // LBLnAEF: fiscal bookkeeping period

    // Currency and value.
    Codigo cMO;                            // LBLcMO
    std::optional<texto::Taxa> CFMO;       // LBLCFMO: the currency's rate
    std::optional<texto::Dinheiro> valor;  // TXTvValor: the amount as typed, in the posting's currency
    QString operacaoEscolhida;             // name of the chosen operation ("CORTESIA" is free of charge)

    // Payment terms.
    Codigo tOPFI;                          // LBLtOpfi: payment type
    Codigo fOPFI;                          // LBLfOpfi: payment form
    Codigo OPFI;                           // LBLOPFI: financial operation
    Codigo pOPFI;                          // LBLpOPFI: instalment term
    QString prazo;                         // CMBPRAZO_OPFI: the term's name, used when pOPFI is empty
    int TPAR = 1;                          // LBLTPAR: number of instalments
    // Several instalments fall due monthly from `vencimento` instead of by a term
    // (a debt agreement's new payable).
    bool vencimentosMensais = false;

    // Money account.
    Codigo cCTA;                           // LBLcCTA
    QString nomeConta;                     // CMBNOME_CONTA: the account by name

    // Control document the posting comes from.
    QString CTRLE;                         // LBLCTRL ("CAMBIO" ...); empty when none
    Codigo NR_CTRLE;                       // LBLNRCTRL; nullopt for "Novo"; in the batch the selection number

    // Document.
    QString documento;                     // TXTDOCUMENTO
    QString observacao;                    // TXTOBSERVACAO
    QDate dataLancamento;                  // MSKDT_DESPREC: posting date
    QDate vencimento;                      // MSKDT_VCTO: due date
    QDate pagamento;                       // MSKDT_PAGO: payment date

    // Fiscal document; its date is also the base of the term's days.
    Codigo IDmDF;                          // key of the chosen fiscal model
    QString mDF;                           // LBLMDF: model code ("55" NF-e, "99" NFS-e)
    QString NR_DF;                         // TXTNR_DF
    QDate DT_DF;                           // MSKDT_DF

    // Invoice note.
    Codigo mDFat;                          // LBLmDFat
    QString NR_NFFat;                      // TXTNR_NFFAT
    QDate DT_NFFat;                        // MSKDT_NFFAT

    // Pay now ("Baixar Agora") and the payment frame.
    bool pagarAgora = false;               // OPTPAGARAGORA
    std::optional<texto::Dinheiro> valorPagar; // TXTVALOR: amount to pay now or of a composite line
    std::optional<texto::Dinheiro> valorDado;  // TXTvDADO
    std::optional<texto::Dinheiro> trocoDado;  // TXTvTrocoDado
    std::optional<texto::Dinheiro> valorPago;  // LBLvPago
    std::optional<texto::Dinheiro> valorTotal; // LBLvTOTAL: amount to pay of the posting
    std::optional<texto::Dinheiro> valorLancado; // LBLvLANCADO: given so far, this line included
    std::optional<texto::Dinheiro> valorAberto;  // LBLvAberto: still open after this line

    // Pay now inside an operator's open cash session: the settlements join the
    // session's operation and are recorded as the cash register keeps them (see
    // PedidoBaixa::baixaDeCaixa). None: each title settles under a new operation.
    Codigo NR_OPCXCaixa;

    // Composite payment in progress (LBLnPagCp); its stored lines are the terms of "Encerrar".
    Codigo nPagCp;
    // The status the screen holds for the rows it will write (LBLSPS_NEW; empty until a
    // conclusion has computed one): what a line of the composite payment records.
    Codigo SPSTela;

    // Bank-slip batch (PRC 34505): the slips to pay, in grid order.
    std::vector<BoletoLote> lote;

    // Received fiscal XML whose instalments the bills follow (step 4219).
    Codigo VNRXML;
    // An expense whose bills are fixed by the caller, in order (labelled 001/00n),
    // in place of the term's instalments; their sum is the value.
    std::vector<ParcelaFixa> parcelasFixas;
    Codigo IDoOF;                          // origin code of the expense; none: the posting screen's
    // The expense header's bill state and CAF when the caller fixes them; none: the
    // posting screen's rule by operation, and no CAF.
    std::optional<QString> SIT_DUPLI;
    Codigo CAF;
    std::optional<RegistroDespesa> registro; // launch record's columns; none: value and audit only

    // Choices of the screens that book an expense their own way (the partners'
    // expenses): the header's amounts at the rate, as the bills add up; one bill
    // "001/001" for the whole value whatever TPAR counts (TPAR is still stored);
    // the bills following the instalments of VNRXML whatever the step, each at
    // its own value times the rate.
    bool valorNaTaxa = false;
    bool tituloUnico = false;
    bool parcelasDoXml = false;
    // Every bill falls due on `vencimento` (the outside-repair invoice has one due
    // date); the value splits as the term's instalments do.
    bool vencimentoUnico = false;

    bool receita() const { return natureza == Natureza::Receita; }
    bool despesa() const { return natureza == Natureza::Despesa; }
    bool loteBoletos() const { return PRC == processo::LoteBoletos; }
    bool cortesia() const { return operacaoEscolhida == QStringLiteral("CORTESIA"); }
};

// Status code of the rows one conclusion writes: 730 / 943 / 944 for an expense,
// 790 / 940 / 941 for a revenue (open / paid on the due date / paid on another date).
qint32 statusDaConclusao(Natureza n, bool pagarAgora, const QDate &pagamento, const QDate &vencimento);
inline qint32 statusDaConclusao(const Lancamento &l)
{
    return statusDaConclusao(l.natureza, l.pagarAgora, l.pagamento, l.vencimento);
}

// Instalment label: number and count, three digits each, joined by "/" (002/003).
QString rotuloParcela(int numero, int total);

} // namespace arv::lancamentos
