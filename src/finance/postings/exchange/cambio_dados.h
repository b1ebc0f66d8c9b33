#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"
#include "finance/postings/panels/paineis_dados.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The data of the discount and factoring screen: the search of the receivable
// titles that may be traded (a pure statement from a typed filter, every value
// bound), the counterparty's discount account as the screen shows it, the kinds
// of operation and of title, and a stored operation.
namespace arv::lancamentos::cambio {

// ---- Lists with their codes ------------------------------------------------------------------

struct ItemLista {
    QString texto;
    qint64 codigo = 0;
};
// Live operation kinds of a process ('D' discount, 'F' factoring), by name.
std::vector<ItemLista> tiposCambio(const QString &sel);
// Live companies by trade name.
std::vector<ItemLista> empresas();
// Live purchase-order kinds and fiscal-note models.
std::vector<ItemLista> tiposOrdem();
std::vector<ItemLista> modelosNota();

// ---- Operation kind and title kind -------------------------------------------------------------

// The kind of title an operation kind trades: 1 and 3 cheques ("CHEQUE", code "1"),
// 2 and 4 duplicatas ("DUPLICATA"), any other "TITULO"; every title that is not a
// cheque carries the code "2".
struct TipoTitulo {
    QString especie; // LBLOPER_TROCA
    QString codigo;  // LBLIDtTROCA
};
TipoTitulo tituloDoTipoCambio(qint64 idtCambio);

// ---- Counterparty account -----------------------------------------------------------------------

// A live row of fin_cambio_conta as read.
struct ContaCambio {
    std::optional<qint64> IDtLMTJRSERV;
    std::optional<texto::Dinheiro> limite, limiteDupli, limiteCheq;
    std::optional<texto::Dinheiro> usado, usadoDupli, usadoCheq;
    std::optional<texto::Dinheiro> dispo, dispoDupli, dispoCheq;
    std::optional<texto::Taxa> TxJr, TxJr_Cheq, TxJr_Dupli;
    std::optional<texto::Taxa> TxServ, TxServ_Cheq, TxServ_Dupli;
    QString fOpfi_Deb, Opfi_Deb, cCTA_Deb, fOpfi_Cred, Opfi_Cred, cCTA_Cred;
};
std::optional<ContaCambio> lerContaCambio(qint64 crs);

// What the operation tab shows of an account for a kind of title.
struct ExibicaoConta {
    QString IDtLMTJRSERV;
    QString limite, usado, disponivel; // "##,###,##0.00"; a missing figure "0,00"
    QString taxaJuros, taxaServico;
    QString Opfi_Deb, fOpfi_Deb, cCTA_Deb, Opfi_Cred, fOpfi_Cred, cCTA_Cred;
};
// By the account's limit-and-rate kind (1 to 8) each of limits, interest rate and
// service rate is the general one or the title kind's. No account, no kind or a
// kind outside 1 to 8 shows no figures: nothing of another counterparty stays.
ExibicaoConta exibirConta(const std::optional<ContaCambio> &conta, const QString &especieTitulo);

// The configured IOF rate, as its own number ("0,38").
QString aliquotaIOF();

// ---- Title search --------------------------------------------------------------------------------

// Most titles a search lists.
inline constexpr int LIMITE_TITULOS = 5000;

struct FiltroTitulos {
    duplifat::FiltroDetalhe filtro; // the receivables' filters (side Receber)
    std::optional<qint64> troca;    // the operation's work number: its staged titles are not offered
};

// The search in two statements. The first picks the titles: each live instalment
// of a live posting once, without those of a live stored bordero or of this
// operation's work bordero, narrowed by the filter, in the chosen order, at most
// LIMITE_TITULOS + 1 keys. A date filter whose inputs make no date throws
// std::invalid_argument: the screen checks it first.
db::Consulta consultaTitulos(const FiltroTitulos &f);
// The second reads the grid's columns of those titles only (their settlements,
// adjustments, notes and orders gathered per instalment), in the same order; the
// note shown is the lowest of the posting's notes that meet the note filters.
db::Consulta consultaLinhasTitulos(const std::vector<qint64> &faturas, const QString &ordem, const QString &cms,
                                   const ui::NotaDaBusca &nota = {});

struct ResultadoTitulos {
    std::vector<QStringList> linhas; // the grid's 38 cells; one more than LIMITE_TITULOS when more matched
    // Each row's fiscal note number as stored: the title takes it from here, whatever
    // model the note is and however the list shows it.
    std::vector<std::optional<qint64>> notas;
    texto::Dinheiro total;           // of the instalments within the limit
    bool haMais = false;             // a row past the limit exists
};
ResultadoTitulos buscarTitulos(const FiltroTitulos &f);

// The customer's live order of that text, within the order kind when one is chosen,
// for the party when one is chosen (a head office with its branches: any of them);
// nothing when none matches.
std::optional<qint64> ordemDoCliente(const QString &occ, std::optional<qint64> tipoOrdem,
                                     const paineis::ParteFiltro &parte);

// The date inputs as the search can use them: nothing when the kind's box is empty
// or no kind is chosen; the text to tell when a value is partial or a period ends
// before it starts.
std::optional<QString> checarDatasBusca(const texto::EntradasFiltroData &e);

// ---- Stored operation ------------------------------------------------------------------------

// A live operation with the names joined to its codes; nothing when there is none.
std::optional<db::Linha> lerOperacao(qint64 nCambio);

} // namespace arv::lancamentos::cambio
