#pragma once

#include "core/db/resultado.h"
#include "core/text/filtro_data.h"
#include "services/dados_rcfi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace arv::servicos {

// A ticket's place in the documentation tree, reached from its process step on
// the documentation database: step > procedure > topic > subject, and the
// procedure's form and that form's module.
struct LugarRcfi {
    db::Campo PSE, SEL;
    db::Campo PRC, NOME_PROCEDIMENTO;
    db::Campo TOP, NOME_TOPICO;
    db::Campo AST, ASSUNTO;
    db::Campo CFS, FORMULARIO;
    db::Campo CMS, NOME_MODULO;
};

// The places of these steps, by step; a step without a row is left out.
std::map<qint32, LugarRcfi> lugaresDosPassos(const QList<qint32> &passos);

// The protocol typed by the user: the ticket's number when there is a ticket of
// it, in any row state.
std::optional<qint32> localizarProtocolo(qint32 rcfi);

// The code of a support answer chosen by its text under the answer above it, as
// its list shows it: a solution under the chosen position, a justification under
// the chosen solution; a live row first. 0 when the level above has none of it.
qint32 codigoSolucao(const QString &texto, const QString &pTecSis);
qint32 codigoJustificativa(const QString &texto, const QString &sTecSis);

// One live ticket with everything it refers to.
struct TicketLido {
    db::Campo IDtRCFI, TIPO_RCFI;
    db::Campo CMS;
    db::Campo CFS;
    db::Campo PSE;
    LugarRcfi lugar;
    db::Campo PRI, TITULO_RCFI, DETALHE_RCFI;
    db::Campo pTecSis, POSICAO_TECNICA;
    db::Campo sTecSis, SOLUCAO_TECNICA;
    db::Campo jRCFI, JUSTIFICATIVA_RCFI;
    db::Campo DT_FIM, SOLUCAO, DESENVOLVEDOR;
    db::Campo NOME, DT_EM, HR_EM;
    db::Campo SPS, STATUS;
    RespostaRcfi resposta; // the support answer as read, for the position's check
};
std::optional<TicketLido> lerTicketRcfi(qint32 rcfi);

// What the ticket list is narrowed by.
struct FiltroRcfi {
    enum class Lista { Posicionar, Pesquisar };
    Lista lista = Lista::Pesquisar;
    // The support team's list: open tickets of these kinds (none: every kind).
    std::vector<qint32> tipos;
    // The search: the place codes chosen, the status and the date group.
    std::optional<qint32> ast, top, prc;
    std::optional<qint32> sps;
    // The party who filed: the party type and code the filing user stands for.
    std::optional<qint32> idtRS, crs;
    QString colunaData;                // "DT_EM" or "DT_FIM"; empty: no date condition
    texto::EntradasFiltroData datas;
    QDate hoje;
};

// The list's rows, each the 13 cells of the grid.
std::vector<QStringList> listaRcfi(const FiltroRcfi &f);

// The ticket statuses the search offers, by code: texts of ztr_status.
struct StatusRcfi {
    qint32 sps = 0;
    QString texto;
};
std::vector<StatusRcfi> statusRcfi();

} // namespace arv::servicos
