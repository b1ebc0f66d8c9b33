#pragma once

#include "core/db/celulas.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::servicos::dsic {

// Kinds of protocol (IDtDSIC).
inline constexpr qint32 kCes = 1;
inline constexpr qint32 kRcfi = 2;
inline constexpr qint32 kPds = 3;

// Status codes the protocols and their errors take.
inline constexpr qint32 kErroAberto = 975;
inline constexpr qint32 kErroVinculado = 976;
inline constexpr qint32 kEncerrado = 999;

// 946 to 949 by priority: 0 "BAIXA" .. 3 "SUPER ALTA".
qint32 statusDaPrioridade(int prioridade);

// Kinds as the option list offers them, in kind order.
struct TipoProtocolo {
    qint32 id = 0;
    QString texto;
};
std::vector<TipoProtocolo> tiposProtocolo();

// ---- Error registry ------------------------------------------------------------

// The search filters of the error registry; an empty field is no condition.
struct FiltroErros {
    QString cus;    // user code
    std::optional<QDate> emissao; // the occurrence list only
    QString erro;   // procedure name, compared exactly
    QString cms;    // module
    QString cfs;    // form of the error's procedure
    QString ordem;  // "DATA EMISSAO", "ERRO", "USUARIO", "FORMULARIO"; anything else: no order
};

// Rows of the grids as their cells, at most `limite`; `total` counts every row found.
struct Linhas {
    db::LinhasSobDemanda celulas; // a row's cells made when first read
    qint64 total = 0;
};

// The summary: one row per live error record not closed (13 cells, NR_ERRO first).
Linhas resumoErros(const FiltroErros &f, int limite);
// The occurrence list over the filters (13 cells, NR_ERRO first).
Linhas ocorrenciasErros(const FiltroErros &f, int limite);
// Every live occurrence of one error, in the server's order.
Linhas ocorrenciasDoErro(qint32 nrErro, int limite);

// Where a record stands in the documentation: each code with its text (a text
// is empty when its code is).
struct Lugar {
    QString ast, assunto, top, topico, prc, procedimento, pse, sel, cfs, formulario, cms, modulo;
};

// One error record with its place in the documentation and its status text
// (the user's name is read apart: nomeUsuario).
struct DetalheErro {
    std::optional<QDate> emissao;
    QString hora, cus, codigo, erro, qtde;
    Lugar lugar;
    QString status;
    QString nrDsic; // the protocol it is tied to, when any
};
std::optional<DetalheErro> lerErro(qint32 nrErro);

// ---- Protocols -------------------------------------------------------------------

// The kind of the protocol with the number, whatever its row state.
std::optional<qint32> tipoDoProtocolo(qint32 nrDsic);
// The code of the live user of that name; 0 when none is live (a deleted
// namesake never answers).
qint32 codigoUsuarioVivo(const QString &nome);
// The name of one live user: nullopt when there is none, empty for a NULL name.
// Read on its own, after a panel is filled, so a failure here leaves it filled.
std::optional<QString> nomeUsuario(const QString &cus);

// A live protocol of the kind for the step: its number.
std::optional<qint32> protocoloDoPasso(qint32 pse, qint32 idt);

// A stored protocol as the screen shows it (first row of its tied errors).
struct ProtocoloExibido {
    QString nrErro;
    std::optional<QDate> emissao;
    QString hora, cus;
    Lugar lugar;
    QString titulo, descricao, idpse, estadoProcesso, status;
    int prioridade = -1; // of an open protocol (946 to 949); -1 otherwise
};
std::optional<ProtocoloExibido> lerProtocolo(qint32 nrDsic);

// The implementation state of its text; nothing when no live state carries it.
std::optional<qint32> estadoDoTexto(const QString &texto);

// A protocol to create, as the screen holds it; empty texts are stored as NULL.
struct NovoProtocolo {
    QString idt, pse, prc, cms, titulo, descricao;
    qint32 cus = 0;
    int prioridade = 0; // 0 "BAIXA" .. 3 "SUPER ALTA"
    QDate data;         // the session date
};

enum class TipoPosicao { Adicionar, Encerrar, Outra };

// A position recorded on a protocol.
struct Posicao {
    TipoPosicao tipo = TipoPosicao::Outra;
    QString texto;      // POSICAO_DSIC
    QString descricao;  // the detail box: replaces the protocol's when not empty
    int prioridade = 0; // for "ADICIONAR"
    qint32 cus = 0;
};

// The outcome of a creation: the new number, or the protocol the error is already tied to.
struct Criacao {
    qint32 nrDsic = 0;
    std::optional<qint32> existente; // the error's protocol, or the step's PDS protocol
};

// The writer a save is in: a failure is recorded under that writer's own name.
enum class Escritor { Protocolo, Erro, Posicao, Passo };

// "SALVAR": the protocol and, for a CES protocol with an error, the error tied
// to it, in one transaction. An error already tied to a protocol is not tied
// again: nothing is written and its protocol is answered.
Criacao gerarProtocolo(const NovoProtocolo &p, const QString &nrErro, Escritor *etapa = nullptr);

// "PDS": a PDS protocol and its step's state and date, in one transaction. A
// live protocol of the kind for the step, met under the step's lock: nothing
// written, its number answered.
Criacao gerarPds(const NovoProtocolo &p, const QString &idpse, QDate dataSessao, Escritor *etapa = nullptr);

// "Concluir": for a new protocol (nrDsic empty) its creation and tie first; then
// the protocol's details and status, the position, the error's close for a CES
// protocol and the step's stamp; all in one transaction.
struct Conclusao {
    std::optional<NovoProtocolo> criar; // set when the protocol is still "NOVO"
    QString nrDsic;                     // the stored protocol otherwise
    QString idt;                        // kind of the protocol
    QString nrErro;
    QString pse, idpse;                 // the step stamped, its state when chosen
    Posicao posicao;
    QDate dataSessao;
};
Criacao concluirProtocolo(const Conclusao &c, Escritor *etapa = nullptr);

} // namespace arv::servicos::dsic
