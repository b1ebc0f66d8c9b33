#pragma once

#include "core/text/decimal.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The prices of a discount or factoring operation, as pure functions of what the
// screen's boxes hold: one title priced from a typed rate or from a typed purchase
// value, the operation's totals, the rate calculator's rates and the statistics of
// a bordero. Values carry twelve decimals; the screen rounds them only to show them.
namespace arv::lancamentos::cambio {

using texto::Decimal;

// The kind of a typed interest rate (CMBTIPO_JUROS).
enum class TipoJuros { Mensal, Diaria, Outro };
inline const QString kTaxaMensal = QStringLiteral("Taxa Mensal");
inline const QString kTaxaDiaria = QStringLiteral("Taxa Diaria");
TipoJuros tipoJurosDoTexto(QStringView texto);
// The code an operation stores for the kind of its rate (IDtTxJuros): 1 monthly,
// 2 daily; none for a kind typed by hand.
std::optional<qint32> codigoTipoJuros(TipoJuros tipo);

// One title as its boxes read.
struct EntradaTitulo {
    std::optional<Decimal> face;   // TXTvFaceFatura; nullopt when the box is empty
    Decimal compra;                // TXTvCompraFatura (purchase direction)
    Decimal taxaJuros;             // TXTTxJr
    TipoJuros tipoJuros = TipoJuros::Mensal;
    qint64 dias = 0;               // the days first counted to the deposit date
    Decimal taxaServico;           // TXTTxServ, percent of the face value
    Decimal pIOF;                  // TXTpIOF
    Decimal pISS;                  // TXTpISS
    Decimal despesaServico;        // TXTvDespServFatura
    Decimal outrasDespesas;        // TXTvOutrasDespesaFatura
};

struct ValoresTitulo {
    // Period rate: the interest over the whole term as a percent of the face value.
    // Nullopt when it cannot be had (no face value to divide by); the labels stay empty.
    std::optional<Decimal> taxaPeriodo;
    bool taxaOperacaoEscrita = true; // false: an unknown rate kind leaves LBLTxJr_Oper alone
    // The rate direction's period rate as its own text, to fifteen significant digits
    // worked from the exact quotient: a never-ending rate has more than the twelve
    // decimals the computation keeps. Empty in the purchase direction.
    QString taxaOperacaoTexto;
    Decimal juros, compra, adValorem, tarifa, iof, iss, impostos, faturizacao, liquido;
};

// From the typed rate to the purchase value (the rate direction).
ValoresTitulo precoPorTaxa(const EntradaTitulo &e);
// From the typed purchase value to the rate (the purchase direction).
ValoresTitulo precoPorCompra(const EntradaTitulo &e);

// The operation's totals as their labels and boxes read.
struct EntradaOperacao {
    Decimal face, compra, adValorem, iss, iof;
    Decimal despesaServico, outrasDespesas; // TXTvDespServ, TXTvOutrasDespesa
    Decimal credito, debito;                // TXTvAcerto_Credito, TXTvAcerto_Debito
};

struct ValoresOperacao {
    Decimal impostos, tarifa, acerto, faturizacao, liquidoOperacao, liquido, totalDesconto;
    std::optional<Decimal> percentualDesconto; // nullopt without a face total
};

// The operation's totals. The settlement balance (credit minus debit) is kept back
// from the net whatever its sign: a credit or a debit of 100,00 both lower it by 100,00.
ValoresOperacao totaisOperacao(const EntradaOperacao &e);

// The rate calculator: one title's face and purchase values, costs and days.
struct EntradaCalculo {
    Decimal face, compra, adValorem, despesaServico, outrasDespesas, iss, iof;
    qint64 dias = 0;
    TipoJuros tipoJuros = TipoJuros::Mensal;
};

struct ValoresCalculo {
    Decimal juros, liquido;
    // Each nullopt when its divisor (face value or days) is zero: the label stays empty.
    std::optional<Decimal> taxaOperacao, taxaDiaria, jurosAplicado, taxaServico, pISS, pIOF;
    bool jurosAplicadoEscrito = true; // false: an unknown rate kind leaves LBLJr alone
};

ValoresCalculo calcularTaxas(const EntradaCalculo &e);

// One title of a bordero as its statistics read it.
struct TituloBordero {
    Decimal face;               // vFACE
    Decimal compra;             // vCOMPRA, what the counterparty pays for it
    qint64 diasDeposito = 0;    // Dias_Dep: from the operation date to the deposit date
    qint64 diasCompensacao = 0; // dias_Comp: a cheque's clearing days after the deposit; 0 for none
    Decimal taxaPeriodo;        // JrOper: the rate over the title's term, in percent
    QDate vencimento;           // the deposit date the bordero keeps
};

// A bordero's statistics, each rounded half up to two decimals. The float of a
// title is the days its money waits after the deposit for the clearing. Each
// average is nullopt when what it is weighted by adds up to zero (no title, no
// face value, no purchase value).
struct EstatisticasBordero {
    int titulos = 0;
    std::optional<Decimal> prazoMedio;  // deposit days weighted by face value
    std::optional<Decimal> floatMedio;  // clearing days, plain average over the titles
    std::optional<Decimal> floatFace;   // clearing days weighted by face value
    std::optional<Decimal> floatCompra; // clearing days weighted by purchase value
    std::optional<Decimal> jurosMedio;  // period rate weighted by face value
    std::optional<QDate> maiorVencimento, menorVencimento;
};

EstatisticasBordero estatisticasBordero(const std::vector<TituloBordero> &titulos);

} // namespace arv::lancamentos::cambio
