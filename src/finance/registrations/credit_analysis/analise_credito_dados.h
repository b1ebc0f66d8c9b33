#pragma once

#include "core/db/resultado.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/ui/grade.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::cadastros {

// Steps of the credit analysis screen.
inline constexpr qint32 PSE_HISTORICO_INCLUIR = 1018;
inline constexpr qint32 PSE_HISTORICO_MANTER = 1019;
inline constexpr qint32 PSE_ANALISE = 1020;
inline constexpr qint32 PSE_ANALISE_CONSULTA = 1021;

// The client as the analysis shows it: registration, address, finance record
// with its position, both credits with their type names, foundation date.
std::optional<db::Linha> lerClienteAnalise(qint32 crs);

// One credit granted (commerce or services): its type and amount, each may be empty.
struct CreditoConcedido {
    std::optional<qint32> cCFIN;
    std::optional<texto::Dinheiro> vCREDITO;
};

// The outcome of one analysis, as step 1020 records it.
struct AnaliseCredito {
    qint32 CRS = 0;
    std::optional<qint32> PAFCC;
    QString observacao;
    CreditoConcedido comercio, servico;
};

// What a position sets of the credits: position 1 leaves the types to the
// analyst and empties the amounts; 2 to 6 fix the type and a zero amount; any
// other position changes nothing.
struct RegraPosicao {
    bool creditoAberto = false;        // the analyst chooses types and amounts
    std::optional<qint32> tipoFixo;    // the type both credits take
    bool conhecida = false;            // false: types and amounts stay as they are
};
RegraPosicao regraPosicao(qint32 pafcc);

// Step 1020's save: the finance record's own columns (PAFCC, OBSERVACAO,
// DT_ATUA), the commerce credit and the service credit, in one transaction,
// each an upsert on CRS so that two analysts leave one row per table.
void gravarAnaliseCredito(const AnaliseCredito &a, const db::Sessao &sessao);

// One entry of the client's external credit history.
struct EntradaHistorico {
    qint32 CRS = 0;
    std::optional<qint32> IDopR;
    QString razao;
    std::optional<QDate> data;
    std::optional<texto::Dinheiro> valor;
    QString observacao;
};
// Records a new entry; returns its key.
qint32 incluirHistoricoExterno(const EntradaHistorico &e, const db::Sessao &sessao);
// Changes or deletes a live entry; false when it is no longer live (another
// analyst deleted it), and then nothing is written.
bool alterarHistoricoExterno(qint32 idfch, const EntradaHistorico &e);
bool excluirHistoricoExterno(qint32 idfch);
// A live entry with the text of its kind.
std::optional<db::Linha> entradaHistorico(qint32 idfch);

// The lists of the screen, ordered by the order choice ("NOME", "CODIGO", other: none).
db::Resultado historicoExterno(qint32 crs, QStringView ordem);
db::Resultado receitasCliente(qint32 crs, bool somenteDcc, QStringView ordem);
db::Resultado pagamentosCliente(qint32 crs, QStringView ordem);

// A view of the credit file's references: its choice text, its columns and the
// field each column shows (column 0 is the reference's key).
struct VisaoReferencia {
    QStringView escolha;
    std::vector<ui::Grade::Cabecalho> colunas;
    std::vector<QStringView> campos;
};
const std::vector<VisaoReferencia> &visoesReferencia();
db::Resultado referencias(const VisaoReferencia &v, qint32 crs, QStringView ordem);

// The texts of the catalogues the screen lists.
QStringList posicoesAnalise();
QStringList tiposCredito();
QStringList operacoesRealizadas();

} // namespace arv::cadastros
