#pragma once

#include "checks/veredito.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::db {
class Conexao;
struct Sessao;
} // namespace arv::db

// Purchase requests: the header COMPRA_SCPRA, its items COMPRA_SCPRA_ARQPEDIDO,
// the status rule and every write the request screen makes. Each write is one
// transaction on the "ARVENTIS" connection; the ones that act on a request lock
// its header first and re-check its state under that lock.
namespace arv::compras {

using Veredito = verificacoes::Veredito;

inline constexpr qint32 kPseSolicitar = 705;
inline constexpr qint32 kPseSupervisor = 706;
inline constexpr qint32 kPseCompras = 707;

inline constexpr qint32 kSpsAguardaSupervisor = 150;
inline constexpr qint32 kSpsLiberada = 151;
inline constexpr qint32 kSpsReprovado = 163;
inline constexpr qint32 kSpsComReprovado = 990;

// The finance sector's defaults (module 3).
inline constexpr qint32 kTipoFinanceiro = 9;
inline constexpr qint32 kDeptoFinanceiro = 2;
inline constexpr qint32 kEstoqueFinanceiro = 2;

// Item positions written by the supervisor.
inline constexpr QStringView kAprovada = u"APROVADA";
inline constexpr QStringView kReprovada = u"REPROVADA";

// The next status of a request or item (ATUALIZAR_STATUS_ARVENTIS): step 705 gives
// 150 or 151 by the access level, step 706 gives 151 / 163 to an approved /
// reproved item and, on conclusion, 990 when any item (live or not) is at 163,
// else 151. Any other step or mode keeps `atual`. itensSps: the items' SPS,
// read only for the conclusion.
std::optional<qint32> ATUALIZAR_STATUS_ARVENTIS(qint32 pse, QStringView modo, qint32 nivelAcesso,
                                                 const QList<std::optional<qint32>> &itensSps,
                                                 std::optional<qint32> atual);

// A new request (step 705).
struct NovaSolicitacao {
    qint32 idtScpra = kTipoFinanceiro;
    std::optional<qint32> te;  // 0 when the type gives none
    std::optional<qint32> doe;
    QString statusPedido;      // urgency
    QString justificativa;
};

// Inserts the header with 150 or 151 by the user's level; the number comes from the insert.
struct SolicitacaoGravada {
    qint32 nrScpra = 0;
    qint32 sps = 0;
};
SolicitacaoGravada gravarNovaSolicitacao(const db::Sessao &sessao, const NovaSolicitacao &nova);

// A write on one item (GRAVAR_COMPRA_SCPRA_ARQPEDIDO): "ALTERAR", "APROVAR" or "REPROVAR".
struct EscritaItem {
    qint32 nrScpra = 0;
    qint32 item = 0;
    qint32 codprod = 0;
    qint32 pse = kPseSolicitar;
    QString modo;
    QString quantidade;         // Brazilian decimal as typed; empty: not written
    QString urgencia;           // empty: not written
    std::optional<qint32> sps;  // the screen's status code; empty: not written
};
// Refused with the guard's message when the request is no longer live or, at
// step 706, no longer at 150; "Quantidade do Pedido" when the quantity is no number.
Veredito gravarItem(const db::Sessao &sessao, const EscritaItem &escrita);

// Concludes the supervisor's review: 990 with a reproved item, else 151, and the
// justification, under the same re-check as an item write. The status stored, when accepted.
struct Conclusao {
    Veredito veredito;
    std::optional<qint32> sps;
};
Conclusao concluirSolicitacao(const db::Sessao &sessao, qint32 nrScpra, const QString &justificativa);

// Deletes an item physically, when another live item of the request remains.
Veredito excluirItem(qint32 nrScpra, qint32 item, qint32 codprod);
inline constexpr char16_t kItemUnico[] =
    u"O SISTEMA NÃO PERMITE A EXCLUSÃO DE UM UNICO ITEM , NESTE CASO PROCEDA COM A EXCLUSÃO DO PEDIDO";

// Marks header and items "X" together.
void abortarSolicitacao(qint32 nrScpra);

// Adds a product as the request's next item (the stock stand-in), ITEM numbered
// under the header's lock; refused when the request is not live or the quantity is no number.
Veredito adicionarItem(const db::Sessao &sessao, qint32 nrScpra, qint32 codprod, const QString &quantidade,
                       const QString &urgencia);

// The comment of a request's workflow note, by its next step and the opener title
// (first match; step 706 with a title outside the table: the plain supervisor comment).
QString comentarioFluxo(qint32 pse, const QString &tituloOrigem, const QString &tituloForm);

// Routes a closed request (GRAVAR_FLUXO_TRABALHO): under the header's lock reads
// its stored SPS, takes its OUT_PSE as the next step and inserts or updates the
// request's one "SCPRA" row. A status without a next step refuses with the
// guard's message. The next step, when accepted.
struct Roteamento {
    Veredito veredito;
    qint32 pse = 0;
};
Roteamento GRAVAR_FLUXO_TRABALHO(const db::Sessao &sessao, qint32 nrScpra, qint32 cfs, const QString &tituloOrigem,
                                 const QString &tituloForm);

// Header of one request as the screen shows it.
struct Cabecalho {
    qint32 nrScpra = 0;
    std::optional<qint32> idtScpra, te, doe, cus, sps;
    QString tipoScpra, nomeDepto, nomeUsuario, nomeEstoque, status, statusPedido, justificativa;
    QString dtEm, hrEm;  // as stored
};
// The tables a request is read from with its type, department, user, stock
// kind and status names, up to the live-rows condition. A request's department
// code is the directorate's (the sector's code written at its save), on every
// screen that shows a stored request.
QString origemDasSolicitacoes();

std::optional<Cabecalho> lerCabecalho(qint32 nrScpra);

// A request type by its name, with the stock kind and department it gives.
struct TipoSolicitacao {
    std::optional<qint32> idtScpra, te, doe;
};
std::optional<TipoSolicitacao> lerTipoSolicitacao(const QString &nome);

} // namespace arv::compras
