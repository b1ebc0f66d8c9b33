#pragma once

#include "fiscal/screens/document_view/descritor_vista.h"

// The tabs, frames and buttons both CT-e views show, with their rules. What
// differs between the two stands in hidden values the view sets: mTERCEIRO ("S"
// on the received view), mRMX and mRMR ("S" where the goods-issue and the
// goods-receipt frames show).
namespace arv::fiscal::cte {

inline constexpr Regra kSempre = sempre();
inline constexpr Regra kNunca = nunca();
inline constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");
inline constexpr Regra kProprio = diferente(u"mTERCEIRO", u"S");

inline constexpr AbaVista kAbasCte[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABDADOS", 0, u"NFe", kSempre, kSempre},
    {u"TABGERAL", 1, u"PreNota", kSempre, kSempre},
    {u"TABPRENOTA", 0, u"Prenota Fiscal", kSempre, kSempre},
    {u"TABPRENOTA", 1, u"RMX", kSempre, kSempre},
    {u"TABPRENOTA", 2, u"RMR", kSempre, kSempre},
    {u"TABPRENOTA", 3, u"ArqLF", kSempre, kSempre},
    {u"TABGERAL", 2, u"Dest/Emit", kSempre, kSempre},
    {u"TABGERAL", 3, u"Produto(S)", kSempre, kSempre},
    {u"TABGERAL", 4, u"Total Fiscal", kSempre, kSempre},
    {u"TABGERAL", 5, u"Financeiro", kSempre, kSempre},
    {u"TABFIN", 0, u"Valores ", kSempre, kSempre},
    {u"TABFIN", 1, u"Pagamento", kSempre, kSempre},
    // The received view never offers its transport and additional-data tabs.
    {u"TABGERAL", 6, u"Transporte ", kProprio, kSempre},
    {u"TABGERAL", 7, u" Dados AD", kProprio, kSempre},
};

// The status frame is no frame of these rules: it stays in sight in every
// mode, with or without a document.
inline constexpr QuadroVista kQuadrosCte[] = {
    {u"FRAPRENOTA_RMX", igual(u"mRMX", u"S"), kSempre},
    {u"FRAPRENOTA_RMR", igual(u"mRMR", u"S"), kSempre},
    {u"FRAFISCAL", kSempre, kSempre},
    // The carrier and its pick-up are read but never shown.
    {u"FRATRANSPORTADORA", kNunca, kSempre},
    {u"FRACOLETA", kNunca, kSempre},
    {u"FRADADOSAD", kSempre, kSempre},
};

inline constexpr BotaoVista kBotoesCte[] = {
    {u"BTRPROD", u"Rprod", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kSempre, true},
    {u"BtCancelar", u"&Cancelar", {}, kDocumento, kSempre, true},
    {u"BtSair", u"&Sair", {}, kSempre, kSempre, true},
};

} // namespace arv::fiscal::cte
