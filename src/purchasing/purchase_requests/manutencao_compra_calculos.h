#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>

#include <optional>

// The computations of the purchase-request maintenance screen, over what the
// caller read: the supplier order's totals and its invoice totals, the value rule
// of one item, the check of an order's data before an alteration and the typed
// number form. No widgets and, but for the readers at the end, no database.
namespace arv::compras::cmer {

// Totals of the supplier order's priced lines (ESTOQUE_PCFOR_PEDIDO): in the
// order's currency and in the company's. A null value counts 0.
struct TotaisPedido {
    texto::Dinheiro pecaMO, descontoMO, acrescimoMO, compraMO; // vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO
    texto::Dinheiro peca, desconto, acrescimo, compra;         // vTotPECA, vTotDESC, vTotACRE, vTotCPRA
    texto::Dinheiro totalCompra;                               // the order's purchase total: the total of vTotCPRA
    int linhas = 0;
};
TotaisPedido TOTALIZAR_PEDIDO(const db::Resultado &linhas);
// What the help line says when the supplier order has no priced line.
QString ajudaSemLinhas();

// Invoice totals of the same lines. The products total counts the lines whose
// INDTOT is 1; the invoice total is that plus the ICMS-ST total minus the discount
// the item-value rule holds (0 when it has not run).
struct TotaisNota {
    texto::Dinheiro bcIcms, icms, bcIcmsSt, icmsSt, icmsDesonerado, bcPis, pis, bcCofins, cofins, ipi, tributos,
        desconto;
    texto::Dinheiro produtos;
    texto::Dinheiro impostos;   // IPI + ICMS-ST + COFINS + ICMS + PIS, in the place of the vTRIBUTO total
    texto::Dinheiro totalNota;
    std::optional<texto::Decimal> quantidadeAtual; // QTD_CPRA of the last line
};
TotaisNota TOTALIZAR_NOTA(const db::Resultado &linhas, texto::Decimal descontoDaRegra = {});

// The entries of one item as typed (Brazilian text; an empty box as the rule says).
struct EntradaItem {
    QString quantidade;  // Q
    QString unitario;    // U
    QString taxa;        // R, percent; empty: no first tax
    QString fator;       // P, percent; empty: 1
    QString percentual;  // d
    int modo = 0;        // 0: discount and surcharge as values, 1: as a percentage of U
    QString desconto;    // the discount box (mode 0)
    QString acrescimo;   // the surcharge box (mode 0)
    bool aplicarDesconto = false;  // mode 1: the percentage is a discount
    bool aplicarAcrescimo = false; // mode 1: the percentage is a surcharge
    // What the screen held before, kept by a switch that is off.
    texto::Decimal descontoAnterior, acrescimoAnterior;
};

// The item-value rule. aliquota: ALIQUOTA of the item's tax code (empty: none).
struct ValorItem {
    texto::Decimal t1, t1q, t2, c, s, g; // first tax per unit and of the item, rate tax per unit and of the
                                         // item (four decimals), unit value with the first tax, gross value
    texto::Decimal desconto, acrescimo;
    texto::Decimal totalUnitario;        // S - D + E, four decimals
    int modo = 0;                        // the mode the rule ended in
    bool percentualApagado = false;      // the percentage box is to be emptied
    std::optional<db::Aviso> aviso;      // "DESCONTO NÃO PERMITIDO"

    // The discount and surcharge boxes ("###,###,#0.00") and the six captions ("#,###,##0.00").
    QString textoDesconto() const;
    QString textoAcrescimo() const;
    QStringList legendas() const; // T1, T1Q, T2, C, S, G
};
ValorItem CALCULAR_VALOR(const EntradaItem &e, std::optional<texto::Taxa> aliquota);

// The order's data an alteration checks, in the screen's order.
struct DadosAlteracao {
    QString tipoRazao;      // "CLIENTE" waives the seller
    QString vendedor;
    QString tipoCompra;
    QString prazoEntrega;
    QString prazoValidade;
    QString dataValidade;   // masked "__/__/____" when empty
    QString escolhaFrete;   // the freight modality's text ("9-SEM FRETE" ...)
    QString tipoFrete;      // the freight kind's text
    texto::Dinheiro valorFrete;
};
// The first of the seven checks that fails, with its box; nothing when all pass.
std::optional<db::Aviso> CONSISTE_ALTERACAO(const DadosAlteracao &d);
// What a passed save says: nothing is written.
QString textoAlteracaoConferida();

// A number typed "P 123" or "P123" in the form "P000123"; nothing (and the box
// "FAVOR INFORMAR O NUMERO CORRETO") for any other text.
std::optional<QString> NUMERO_P(const QString &digitado);
QString textoNumeroIncorreto();

} // namespace arv::compras::cmer
