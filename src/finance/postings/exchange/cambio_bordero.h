#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/db/valor.h"
#include "finance/ledger/lancamento.h"
#include "finance/postings/exchange/precificacao.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace arv::db {
class Conexao;
struct Sessao;
} // namespace arv::db

// The bordero of a discount or factoring operation: its work rows while the
// operation is built, the closing that turns them into the stored operation with
// its payable and revenue origin, and the abort of a stored operation. Each write
// is one transaction on the caller's connection.
namespace arv::lancamentos::cambio {

// Column and bound value, as the screen's boxes hold them. The names are the
// tables' own and come from code only.
using Colunas = std::vector<std::pair<QString, db::Valor>>;

// Most rows the bordero list and the bill list show.
inline constexpr int LIMITE_BORDERO = 5000;
inline constexpr int LIMITE_DUPLICATAS = 2000;

struct Encenacao {
    std::optional<db::Aviso> recusa; // the title may not enter: nothing written
    qint64 nTroca = 0;
    qint64 nBordero = 0;
};

// Stages one title: the work header first when the operation has no trade number
// yet, then the title's row. The title is locked and must be open, in no live
// stored bordero and not yet in this operation's.
Encenacao encenarTitulo(db::Conexao &c, std::optional<qint64> nTroca, const Colunas &cabecalho, qint64 NR_FATURA,
                        const Colunas &titulo);

// Takes one title out of the work bordero of that trade; a row of another trade,
// another workstation's, is never touched.
void removerTitulo(db::Conexao &c, qint64 nTroca, qint64 nBordero);

// The live rows of a work bordero (nTroca) or of a stored one (nCambio), joined
// to their invoice, in entry order; at most limite + 1 rows.
db::Resultado lerBorderoTrabalho(db::Conexao &c, qint64 nTroca, int limite = LIMITE_BORDERO);
db::Resultado lerBorderoGravado(db::Conexao &c, qint64 nCambio, int limite = LIMITE_BORDERO);

// A row of a work or stored bordero as its statistics read it (empty values count 0).
TituloBordero tituloDaLinha(const db::Linha &l);

// The live invoices of a revenue, every one, and the live bills of a payable, at
// most limite + 1; each in number order.
db::Resultado lerFaturasReceita(db::Conexao &c, qint64 NR_RECEITA);
db::Resultado lerDuplicatasDespesa(db::Conexao &c, qint64 NR_DESPESA, int limite = LIMITE_DUPLICATAS);

// The cost payable of an operation as the closing posts it: to the counterparty
// (party type 47), statistics 1979, one trade bill per title; the launch record
// names the trade ("CAMBIO .:" and the number).
struct DadosDespesa {
    qint32 PRC = 0;
    qint32 PSE = 0;
    Codigo CRS;
    Codigo cMO;
    std::optional<texto::Taxa> CFMO;
    QDate dataOperacao;
    qint64 nTroca = 0;
};
Lancamento despesaDaOperacao(const DadosDespesa &d);

struct Fechamento {
    qint64 nTroca = 0;
    qint64 NR_RECEITA = 0;
    qint32 PSE = 0;
    Lancamento despesa;   // the cost payable; its bills, value and due date come from the bordero
    Colunas operacao;     // fin_cambio's columns taken from the screen
};

struct OperacaoFechada {
    std::optional<db::Aviso> recusa; // nothing written
    qint64 nCambio = 0;
    qint64 NR_DESPESA = 0;
    qint64 nLRec = 0;
    int titulos = 0;
};

// The closing, in one transaction: the work bordero read again, its titles locked
// and checked, the payable with one bill per title (status 730), the operation
// (999) with its title count, due-date range and statistics worked out from the
// work rows read under lock, its stored bordero copied from them, and the
// revenue's origin row.
OperacaoFechada fecharOperacao(db::Conexao &c, const Fechamento &f, const db::Sessao &s);

// The abort of a stored operation: its header and bordero rows, physically.
void abortarOperacao(db::Conexao &c, qint64 nCambio);

} // namespace arv::lancamentos::cambio

namespace arv::lancamentos::cambio {

struct PedidoEstornoCambio {
    qint64 nCambio = 0;
    qint32 PSE = 0;
    Codigo CES;                 // the reason chosen
    QString justificativa;
};

struct EstornoCambio {
    std::optional<db::Aviso> recusa; // nothing written
    qint32 NR_REGEST = 0;
};

// The reversal of a stored operation, in one transaction: the register row, every
// settlement of the revenue's invoices undone with its movements, then the
// revenue, the payable, the operation and its bordero removed. Refused while a
// bill of the payable has a settlement.
EstornoCambio estornarOperacao(db::Conexao &c, const PedidoEstornoCambio &p, const db::Sessao &s);

} // namespace arv::lancamentos::cambio
