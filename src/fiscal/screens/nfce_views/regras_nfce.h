#pragma once

#include "fiscal/screens/document_view/descritor_vista.h"

// The tabs, frames and buttons both NFC-e views show, with their rules. What
// differs between the two stands in hidden values the view sets: mTERCEIRO ("S"
// on the received view) and mRMX ("S" where the goods-issue frame shows).
namespace arv::fiscal::nfce {

inline constexpr Regra kSempre = sempre();
inline constexpr Regra kNunca = nunca();
inline constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");
inline constexpr Regra kProprio = diferente(u"mTERCEIRO", u"S");
inline constexpr Regra kTerceiro = igual(u"mTERCEIRO", u"S");
inline constexpr Regra kComRmx = igual(u"mRMX", u"S");

inline constexpr AbaVista kAbasNfce[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABDADOS", 0, u"NFCe", kSempre, kSempre},
    {u"TABDADOS", 1, u"Ref. Documentos Fiscais", kSempre, kSempre},
    {u"TABGERAL", 1, u"PreNota", kSempre, kSempre},
    {u"TABPRENOTA", 0, u"Prenota Fiscal", kSempre, kSempre},
    {u"TABPRENOTA", 1, u"RMX", kSempre, kSempre},
    {u"TABPRENOTA", 2, u"ArqLF", kSempre, kSempre},
    {u"TABGERAL", 2, u"Consumidor", kSempre, kSempre},
    {u"TABGERAL", 3, u"Produto(s)", kSempre, kSempre},
    {u"TABPRODUTO", 0, u"ArqPedido", kSempre, kSempre},
    {u"TABPRODUTO", 1, u"RelNota", kSempre, kSempre},
    {u"TABGERAL", 4, u"Total Fiscal", kSempre, kSempre},
    {u"TABGERAL", 5, u"Financeiro", kSempre, kSempre},
    {u"TABFIN", 0, u"Faturamento", kSempre, kSempre},
    {u"TABFIN", 1, u"Valores ", kSempre, kSempre},
    {u"TABFIN", 2, u"Cobrança", kSempre, kSempre},
    {u"TABFIN", 3, u"Detalhe Pagamento", kSempre, kSempre},
    // The received view never offers the order tab.
    {u"TABGERAL", 6, u"Pedido", kProprio, kSempre},
    {u"TABGERAL", 7, u"Transporte", kSempre, kSempre},
    {u"TABGERAL", 8, u"Dados AD", kSempre, kSempre},
};

inline constexpr QuadroVista kQuadrosNfce[] = {
    // The status frame only holds the screen's state: out of sight.
    {u"FRASTATUS_ARVENTIS", kNunca, kSempre},
    // The own view shows the goods issue of an exit document only.
    {u"FRAPRENOTA_RMX", kComRmx, kSempre},
    {u"FRAPRODUTOSEL", kNunca, kSempre},
    {u"FRAFISCAL", kSempre, kSempre},
    {u"FRATRANSPORTADORA", kTerceiro, kSempre},
    {u"FRACOLETA", kTerceiro, kSempre},
    {u"FRADADOSAD", kSempre, kSempre},
};

// DANFE, XML and PDF have no action and stay out of sight.
inline constexpr BotaoVista kBotoesNfce[] = {
    {u"BTCANCELAR", u"&Cancelar", {}, kDocumento, kSempre, true},
    {u"BTDANFE", u"DANFE", {}, kNunca, kSempre, false},
    {u"BTXML", u"&XML", {}, kNunca, kSempre, false},
    {u"BTPDF", u"&PDF", {}, kNunca, kSempre, false},
    {u"BTSAIR", u"&Sair", {}, kSempre, kSempre, true},
};

} // namespace arv::fiscal::nfce
