#pragma once

#include "core/db/aviso.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
struct Sessao;
} // namespace arv::db

// Data of the card statement: the company credit cards' movements (FIN_CTACCREDITO),
// their pending bills in the payables, and the payment of such a bill with the card,
// at once or in monthly instalments, into the card's own bills of each due date,
// their expenses and the card's monthly invoice (FIN_RECEITA_FATURACARTAO with its
// lines FIN_RELFATURACARTAO).
namespace arv::tesouraria::contacartao {

inline constexpr char16_t kAVista[] = u"A VISTA";
inline constexpr char16_t kParcelado[] = u"PARCELADO";

// The refusals of a payment.
db::Aviso avisoErroCartao();  // " ERRO AO PROCESSAR CARTAO CREDITO"
db::Aviso avisoErroFatura();  // "ERRO NO PROCESSAR CARTÃO DE CREDITO"

// ---- due dates and amounts ----

// The due date of instalment `numero` (1 for the first and for a cash purchase): the
// card's payment day in the month `numero - 1` after the payment date's, on the
// month's last day when the month is shorter.
QDate vencimentoParcela(int diaPagamento, const QDate &pagamento, int numero);
// The invoice month of a due date, "MMYYYY".
QString mesAno(const QDate &vencimento);

// The interest of an instalment purchase: the rate as a percentage of the value, half
// up to the cent, plus the fee.
texto::Dinheiro juros(texto::Dinheiro valor, texto::Taxa taxa, texto::Dinheiro tac);

// A rate or fee box: empty counts 0; nullopt when the text is no number or a negative one.
std::optional<texto::Taxa> lerTaxa(const QString &texto);
std::optional<texto::Dinheiro> lerTac(const QString &texto);

// ---- reads of the screen ----

// The cards the pay side offers (TIPO_CARTAO of FIN_CAD_ADM whose CARTAO_CREDITO is
// "PAGAR"), and the administrators the receive side offers.
QStringList cartoesPagar();
QStringList administradoras();
QStringList meses();
QStringList anos();

// A card's account: its administrator with code, holder, payment day and current account.
struct ContaDoCartao {
    QString administradora;
    std::optional<qint32> codigoAdm;
    QString titular;
    std::optional<int> diaPagamento;
    QString contaCorrente;
};
std::optional<ContaDoCartao> contaDoCartao(const QString &cartao);
std::optional<ContaDoCartao> contaDoCartao(db::Conexao &c, const QString &cartao);

// A live bill's payment type and card; nullopt when there is no such bill.
struct TipoDuplicata {
    QString tipo;
    QString cartao;
};
std::optional<TipoDuplicata> tipoDaDuplicata(qint32 nrDuplicata);

// The rows of the two lists, live rows only, every cell as the list shows it (ten columns).
std::vector<QStringList> movimentosAbertos(const QString &cartao);
std::vector<QStringList> duplicatasPendentes(const QString &cartao);

// ---- the payment ----

struct PagamentoCartao {
    QString cartao;            // the card, as the option combo names it
    qint32 NR_DUPLICATA = 0;   // the pending bill paid
    QDate pagamento;           // the payment date; the base month of the instalments
    QDate emissao;             // the bill's emission date; none when invalid
    QString documento;         // NR_ORPAG of the new card bills; empty for none
    int parcelas = 0;          // the instalment count of an instalment purchase
    texto::Taxa taxa;          // percent; 0 without interest
    texto::Dinheiro tac;       // the fee; 0 without interest
    QString moedaPadrao;       // the company's currency
};

struct ParcelaGravada {
    QString rotulo;            // "01/01", "2/3"
    texto::Dinheiro valor;
    QDate vencimento;
    qint32 NR_DUPLICATA = 0;   // the card bill created or extended
    qint32 NR_FATCC = 0;       // its invoice
    bool nova = false;         // the card bill was created
};

struct ResultadoPagamento {
    std::optional<db::Aviso> aviso;
    qint32 NR_CTACCREDITO = 0;
    std::vector<ParcelaGravada> parcelas;
    bool gravado() const { return !aviso && NR_CTACCREDITO != 0; }
};

// Pays the bill in one transaction: the card's row locked first, then the bill,
// which must still be live and pending on that card with payment type "A VISTA" or
// "PARCELADO" (a bill deleted meanwhile: db::avisoRegistroExcluido()); the
// movement, the paid bill, each instalment into the live card bill of its due date
// (created with its expense, link and invoice; or extended, with a line on its
// invoice telling what was added), and the card balance. A refusal writes nothing. A database failure
// inside one of the writers comes out as db::FalhaDoPasso naming that writer.
ResultadoPagamento gravarPagamento(const PagamentoCartao &p, const db::Sessao &s);
ResultadoPagamento gravarPagamento(db::Conexao &c, const PagamentoCartao &p, const db::Sessao &s);

} // namespace arv::tesouraria::contacartao
