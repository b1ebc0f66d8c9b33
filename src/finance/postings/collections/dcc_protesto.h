#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "finance/postings/collections/dcc_dados.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// The collections desk's title detail and its protest at a notary office: the
// status a protest gives, the protest row and the title's new state in one
// transaction, and the older client table's credit mark.
namespace arv::lancamentos::dcc {

// The chosen title as the title page shows it. A receivable shows its invoice's
// value and due date; the other columns belong to a payable bill.
struct TituloDetalhe {
    std::optional<qint64> numero;     // NR_DUPLICATA / NR_FATURA
    std::optional<qint64> lancamento; // NR_DESPESA / NR_RECEITA
    QString NR_PAR;
    QDate DT_EM;
    std::optional<QString> sacador;   // the payable's party name; nullopt for a type without register
    std::optional<texto::Dinheiro> valor; // vDUPLICATA / vFATURA
    std::optional<texto::Dinheiro> vOrig, vAcre, vDesc;
    QDate DT_VCTO;
    QDate DT_DUPLI;
    QDate DT_PPGTO;
    QString DOCUMENTO;
    QString OBSERVACAO;
};

// The register a payable's party type names its parties in; empty for a type outside the list.
QString registroDoSacador(qint32 idtRS);

// A payable bill of a live payable (any bill when `numero` is empty), or a live
// invoice; nullopt when none.
std::optional<TituloDetalhe> lerDuplicata(std::optional<qint64> numero);
std::optional<TituloDetalhe> lerFatura(qint64 numero);

// The status a protest gives on a side and step: 798 / 799 for an invoice on
// 4207 / 4208, 733 for a bill on 4217; nullopt for any other.
std::optional<qint32> statusDoProtesto(Lado lado, qint32 passo);

// Highest status a title may have and still be protested: a receivable below 799,
// a payable up to the protest list's 731.
qint32 statusMaximoProtesto(Lado lado);

struct Protesto {
    Lado lado = Lado::Pagar;
    qint32 passo = 0;
    qint64 titulo = 0;
    std::optional<qint32> IDtProtesto, cNatTit, cEndosso;
    texto::Dinheiro custas;
    QDate prazo; // DT_PL, a valid date
};

struct ResultadoProtesto {
    bool gravado = false;
    std::optional<db::Aviso> aviso; // why nothing was written
    qint32 nProtesto = 0;
    qint32 SPS = 0;
    texto::Dinheiro saldo;
    texto::Dinheiro valorProtesto;
};

// The protest in one transaction on the connection: the title locked and still
// live and open, the protest row, the title's new status (and on 4217 a bill's
// protest value, costs and deadline). A refusal writes nothing.
ResultadoProtesto protestar(db::Conexao &c, const Protesto &p, const db::Sessao &s);
ResultadoProtesto protestar(const Protesto &p, const db::Sessao &s);

// The refusal of a side and step that give no protest status.
db::Aviso avisoSemStatusProtesto();

// GRAVAR_SIS_RS_CLIENTE: the live client of the older client table marked
// "PROTESTADO" with no credit limit; false when there is none.
bool GRAVAR_SIS_RS_CLIENTE(db::Conexao &c, qint32 crs);

} // namespace arv::lancamentos::dcc
