#pragma once

#include "core/db/filtro_data_sql.h"
#include "core/text/dinheiro.h"
#include "core/text/filtro_data.h"
#include "finance/ledger/filtro_titulos.h"
#include "parties/filtro_parte.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>
#include <vector>

namespace arv::db {
class Consulta;
}

// What a search of the finance query narrows by, as one typed value, and the
// conditions it makes: a pure function of the value, every value bound, shared by
// the instalment query and the payables query.
namespace arv::relatorios::financeiro {

// The side searched: payable bills ("DEBITO") or receivable invoices ("CREDITO").
using lancamentos::Lado;
using lancamentos::ladoDoTipo;
using lancamentos::tipoDoLado;

// Open titles ("A Pagar"), paid ones ("Pagas") or both.
enum class Situacao { Pendentes, Pagas, Todas };

// The date columns of the date filter.
using lancamentos::ColunaData;
using lancamentos::colunaDataDoTexto;
using lancamentos::textoColunaData;
// The columns the list offers on a side, in its order: the fiscal-document and
// bill dates are the payables' own.
std::vector<ColunaData> colunasDoLado(Lado lado);

struct FiltroData {
    ColunaData coluna = ColunaData::Vencimento;
    texto::EntradasFiltroData entradas; // the kind and the boxes' texts
};

// Everything a search narrows by; an empty value adds nothing.
struct FiltroFinanceiro {
    Lado lado = Lado::Pagar;
    Situacao situacao = Situacao::Pendentes;
    partes::ParteFiltro parte;
    // The posting's fiscal note (NF-fatura).
    std::optional<qint32> nrNota;
    std::optional<QDate> dataNota;
    std::optional<qint32> modeloNota;
    // The due window against today; with "TUDO" the date filter instead.
    db::Janela janela = db::Janela::Tudo;
    QDate hoje;
    std::optional<FiltroData> data;
    std::optional<qint32> nrLancamento; // NR_DESPESA / NR_RECEITA
    std::optional<qint32> nrParcela;    // NR_DUPLICATA / NR_FATURA
    std::optional<texto::Dinheiro> valor;
    bool valorSemTitulo = false; // a value with a third decimal, which no title holds
    std::optional<QDate> emissao;
    std::optional<QDate> vencimento;
    std::optional<qint32> empresa; // the posting's company CE
    // The payment means of the instalment.
    std::optional<qint32> formaOpfi;
    std::optional<qint32> tipoOpfi;
    std::optional<qint32> opfi;
    // Of the settlement; read only while paid titles are searched.
    std::optional<texto::Dinheiro> valorPago;
    bool valorPagoSemBaixa = false; // the same of the paid value
    std::optional<QDate> dataPago;
    // The posting's statistics code and its classification.
    std::optional<qint32> centroCusto;
    std::optional<qint32> ccsp;
    std::optional<qint32> despcod;     // payables
    std::optional<qint32> gasto;       // payables
    std::optional<qint32> reccod;      // receivables
    std::optional<qint32> arrecadacao; // receivables
    // The posting's billing record (receivables).
    std::optional<qint32> tipoFaturamento;
    std::optional<qint32> nrFaturamento;
    std::optional<qint32> status; // the instalment's SPS
    // The exit control of the posting's fiscal note (receivables).
    std::optional<qint32> tipoCtrls;
    std::optional<qint32> nrCtrls;
    std::optional<qint32> nrErm;
    // "Nr Duplicata", "Nr Fatura", "Nr Despesa", "Nr Receita", "Nr da NF Fatura",
    // "Razão Social", "Data de Emissão", "Data de Vencto"; any other: none.
    QString ordem;
    QString cms = QStringLiteral("3");
};

// How the statement reaches the title's settlements: joined as P (one row per
// live settlement), or not joined (the conditions look them up).
enum class Baixas { Juntas, Ausentes };

// A date filter whose inputs make no date (a box typed in part).
class DataRecusada : public std::invalid_argument {
public:
    DataRecusada() : std::invalid_argument("finance query: the date filter's inputs make no date") {}
};

// Appends the filter's conditions ("AND ..."), in the query's fixed order, to a
// statement whose WHERE already stands: instalment A1, posting A, and with
// Baixas::Juntas the settlement P. Throws DataRecusada: the screen checks first.
void condicoesFinanceiro(db::Consulta &consulta, const FiltroFinanceiro &f, Baixas baixas);

// The filter's conditions on one fiscal-note row of that alias ("AND <alias>.NR_NFFat
// = ? ..."); false when the filter names nothing of the note. Throws DataRecusada.
bool condicoesNotaFinanceiro(db::Consulta &consulta, const FiltroFinanceiro &f, const QString &alias);

// Appends "AND <coluna> ..." for the date filter's inputs; false when they make no
// condition. Throws DataRecusada for inputs that make no date.
bool condicaoDataFinanceiro(db::Consulta &consulta, const QString &coluna, const texto::EntradasFiltroData &e,
                            QDate hoje);

// Appends the ordering the filter names (the statement selects RAZAO_SOCIAL and NR_NFFat).
void ordenarFinanceiro(db::Consulta &consulta, const FiltroFinanceiro &f);

} // namespace arv::relatorios::financeiro
