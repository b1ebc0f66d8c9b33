#pragma once

#include "core/db/celulas.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::ui {

class Grade;

// Column indexes of the instalment grid, the one contract between its layout
// and every loader (the shared one below and the screens' own). "NORMAL" has
// columns 0 to 37, "DETALHADA" adds 38 to 56.
struct ColunaParcela {
    enum : int {
        FATURA = 0,          // instalment number ("FATURA"/"DUPLICATA"); the mode word under "SEL"/"ITEM"
        PARCELA = 1,
        TIPO_RAZAO = 2,      // party type; the instalment number under "SEL"/"ITEM"
        RAZAO_SOCIAL = 3,
        VENCTO = 4,
        VALOR_MOEDA = 5,
        MOEDA_ORIGINAL = 6,
        CFMO = 7,
        VALOR_PADRAO = 8,
        NOTA_FISCAL = 9,
        DATA_NFISCAL = 10,
        ORDEM_DE_COMPRA = 11,
        EMISSAO = 12,
        TIPO_OPFI = 13,
        FORMA_OPFI = 14,
        OPERACAO_FINANCEIRA = 15,
        DOCUMENTO = 16,
        DT_LCTO = 17,
        VL_ORIGINAL = 18,
        VL_AJUSTE = 19,
        VALOR_DESC = 20,
        VALOR_ACRE = 21,
        NR_LANCAMENTO = 22,  // "NR RECEITA"/"NR DESPESA"
        CCSP = 23,
        CENTRO_DE_CUSTO = 24,
        TIPO_DE_RECEITA = 25,
        DATA_PPGTO = 26,
        SACADO = 27,
        DATA_PGTO = 28,
        VALOR_PAGO = 29,
        MOEDA_PAGO = 30,
        CFM_PAGTO = 31,
        PAGAMENTO = 32,
        NBAIXA = 33,
        NAJUSTE = 34,
        CAMBIO = 35,
        OBSERVACAO = 36,
        STATUS = 37,
        // "DETALHADA" only
        NR_CHEQUE = 38,
        NR_BOLETO = 39,
        ID_DEPOSITO_PAGTO = 40, // "ID DEPOSITO"/"ID PAGTO"
        DUPLICATA = 41,
        NR_AF = 42,
        CONTA = 43,
        CRPC_ORPAG = 44,
        CUPOM = 45,
        CONVENIO = 46,
        EMPRESTIMO = 47,
        CAMBIO_DETALHE = 48,
        ACORDO = 49,
        IR_CLIENTE_IP_FORNECEDOR = 50,
        CTRL = 51,
        NR_CTRL = 52,
        DATA_CTRL = 53,
        TIPO_CTRL = 54,      // "TIPO CTRLS"/"TIPO CTRLE"
        NR_CTRL_SE = 55,     // "NR CTRLS"/"NR CTRLE"
        NR_ERM_RMERC = 56,   // "NR ERM"/"RMERC"

        TOTAL_NORMAL = 38,
        TOTAL_DETALHADA = 57,
    };
};

// Most rows the shared loader shows; beyond it the user is told to narrow the search.
inline constexpr int LIMITE_GRID_LANCAMENTOS = 6000;

// Lays the instalment grid out: headings, widths and alignments for the kind
// ("CREDITO" receivable, "DEBITO" payable), the layout ("NORMAL", "DETALHADA";
// any other word is taken as "NORMAL") and the first-column mode ("SEL", "ITEM"
// or any other word). Leaves the heading row alone, current row 0.
void MONTAR_GRID_LANCAMENTOS(Grade &grade, const QString &tipo, const QString &leiaute, const QString &modo);

// Loads the instalments of one settlement batch (their nLOG mark) into a grid
// just laid out with the same kind and layout, one row per instalment, in the
// order the sort choice names. `cms` is the session's module number. Returns the
// rows shown; past LIMITE_GRID_LANCAMENTOS it shows that many and tells the user.
// The statement the loader runs (bound values beside it).
db::Consulta consultaGridLancamentos(const QString &tipo, const QString &ordem, qint32 lote, const QString &cms);

int CARREGAR_GRID_LANCAMENTOS(Grade &grade, const QString &tipo, const QString &leiaute, qint32 lote,
                              const QString &ordem, const QString &cms);

// The pieces of that loader, for screens that list instalments under their own
// conditions: where the payment columns come from, the statement up to its WHERE
// (instalment A1, posting A, settlement P, every other column as the loader reads
// it; each instalment once per payment row), the loader's orders ("Nr Fatura",
// "Nr Duplicata", "Razão Social", "Data de Emissão", "Data de Vencto", "Nr da NF
// Fatura"; any other adds none), and the cells of the rows read (at most limite).
enum class OrigemPagamento {
    LoteBaixa, // the settlement batch's work table
    LoteBaixaDaSessao, // the same, only the work rows of the batch itself (nLOG of the title's mark)
    Baixas,    // the live settled-title rows (a title settled twice gives two rows)
    UltimaBaixa, // the last live settlement, its payments summed: each instalment once
};
// The posting's notes, billing records and adjustments: the lowest-numbered note
// and order link with the adjustments summed (each instalment once per payment
// row), or each joined row on a row of its own, the receivables' order through
// their billing records (a query that lists the rows as joined).
enum class Ligacoes { Resumidas, Juntadas };
// The fiscal-note filters of a search: with Resumidas the note shown is then the
// lowest of the posting's notes that meet them all, so a title found by a note
// shows that note.
struct NotaDaBusca {
    std::optional<qint32> numero;
    std::optional<QDate> data;
    std::optional<qint32> modelo;
};
db::Consulta selecaoGridLancamentos(const QString &tipo, OrigemPagamento origem, const QString &cms,
                                    Ligacoes ligacoes = Ligacoes::Resumidas, const NotaDaBusca &nota = {});
// Those filters as conditions on a note link of that alias ("AND N.NR_NFFat = ? ..."),
// with their values; empty when no filter is set.
db::Consulta condicoesNotaDaBusca(const NotaDaBusca &nota, const QString &alias);
void ordenarGridLancamentos(db::Consulta &consulta, const QString &tipo, const QString &ordem);
std::vector<QStringList> linhasGridLancamentos(const QString &tipo, const QString &leiaute, const db::Resultado &r,
                                               int limite);
// The same rows made on demand: each formatted the first time a cell of it is read.
db::LinhasSobDemanda linhasGridLancamentosSobDemanda(const QString &tipo, const QString &leiaute, db::Resultado r,
                                                     int limite);

// The colour of a payable instalment's row by its status code, as the old grids
// painted it: the 24-bit number with red in the lowest byte; nullopt for a status
// that keeps the grid's own background.
std::optional<int> corStatusDuplicata(qint32 sps);

// The party's name of a posting (alias A: IDtRS and cRS) from the register of its
// type, as the column RAZAO_SOCIAL; receivables resolve only their own types.
QString expressaoRazaoSocial(const QString &tipo, const QString &cms);

} // namespace arv::ui
