#pragma once

#include "core/db/resultado.h"
#include "core/db/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
class Consulta;
} // namespace arv::db

// What the internal mail and the task manager keep alike: a table of messages
// addressed to one person, each with its status (SPS), listed by box.

namespace arv::servicos {

db::Valor numeroOuNulo(const std::optional<qint32> &n);
db::Valor dataOuNula(const QDate &d);

// A table of addressed messages: its name, its key and the condition of a live
// row (empty where every row is live).
struct TabelaMensagens {
    const char16_t *tabela, *chave, *viva;
};

// The boxes of a list by status: new, read and archived hold their status,
// pending every status but archived; any other box text holds them all.
struct CaixasPorStatus {
    const char16_t *nova, *lida, *arquivada, *pendente;
    qint32 spsNova, spsLida, spsArquivada;
};

// Adds the box's condition on the status column (a column name of the caller's query).
void filtrarCaixa(db::Consulta &q, const QString &colunaSps, const CaixasPorStatus &caixas, const QString &caixa);
// Adds the list's order: "NOME" by the issuer, "EMITENTE" by the writer, "EMISSÃO"
// by the date, the key last so that rows of one value keep one order; any other
// text adds none. The columns are those of the caller's query, prefix included.
void ordenarCaixa(db::Consulta &q, const QString &prefixo, const QString &chave, const QString &ordem);

// One message of a box as the list shows it.
struct MensagemListada {
    qint32 NR = 0;
    db::Campo STATUS, NOME_EMITENTE, NOME_REDATOR, ASSUNTO, DT_EM, HORA, SPS;
};
// The rows of a query that names the columns NR, STATUS, NOME_EMITENTE,
// NOME_REDATOR, ASSUNTO, DT_EM, HORA and SPS, in the box of that text and the
// order of that text; prefixo is the message table's in the query.
std::vector<MensagemListada> lerCaixa(db::Consulta q, const TabelaMensagens &t, const QString &prefixo,
                                      const CaixasPorStatus &caixas, const QString &caixa, const QString &ordem);

// Sets the status of the live message under its lock, inside the caller's
// transaction; false when another workstation deleted it meanwhile: nothing is written.
bool marcarSobTrava(db::Conexao &con, const TabelaMensagens &t, qint32 nr, qint32 sps);

// Stores a new message in one transaction; the key of this very insert, on this
// connection: never another workstation's.
qint32 inserirMensagem(db::Conexao &c, const QString &sql, const db::Parametros &valores);

// The message told when another workstation deleted the message meanwhile.
QString textoMensagemExcluida();

// A city's state and area code (ZTR_UF, ztr_cidade_ddd), by its name.
struct CidadeCorreio {
    db::Campo UF, DDD;
};
std::optional<CidadeCorreio> lerCidade(const QString &cidade);
// The live city names, in name order.
QStringList cidadesDoCorreio();

} // namespace arv::servicos
