#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/casamento.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// One of the credit file's two small registries, the restriction bodies
// (SIS_SRS_ORGAORESTRICAO) and the partners (SIS_SRS_PARCEIRO): its table and
// the status codes of its rows. The names are the program's own, never typed.
struct TabelaSrs {
    QString tabela;          // SIS_SRS_ORGAORESTRICAO
    QString chave;           // cORGR: numbered by the server
    QString nome;            // NOME_ORGAO
    bool comParte = false;   // partners: the party reference CRS, IDtRS
    qint32 passoIncluir = 0; // the insert step, whose partner is checked against its party
    qint32 ativo = 0;        // 866
    qint32 bloqueado = 0;    // 867
};

// One row's input as the screen holds it: each text as typed, empty for none.
struct DadosSrs {
    QString nome, fone, site, email, contato;
    QString CRS, IDtRS; // partners: the party; empty when there is none
};

// Order of the list: by name or by key.
enum class OrdemSrs { Nome, Codigo };

// The live rows of one status, as the list shows them (key first), whose name
// matches the pattern (a LIKE pattern bound as a value; none for every row).
std::vector<QStringList> listarSrs(const TabelaSrs &t, qint32 sps, const std::optional<QString> &padraoNome,
                                   OrdemSrs ordem);

// A live row as the screen shows it; partners also with their party's type
// name and name.
struct RegistroSrs {
    QString chave, nome;
    QString IDtRS, TIPO_RS, CRS, RAZAO_SOCIAL;
    db::Campo FONE;
    QString SITE, EMAIL, CONTATO;
    QString SPS, STATUS;
};
std::optional<RegistroSrs> lerSrs(const TabelaSrs &t, const QString &chave);

// "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA": the row
// an update or a delete aimed at is no longer live.
db::Aviso avisoSrsNaoLocalizado();

// Inserts a live row with its status, the user (none for 0), the session date
// and the clock's time, and hands back the key the server gave it. A partner of
// a party is refused when the party already has a live partner: the party's
// register row is locked first, so two workstations saving one party's partner
// queue there and the second finds the first's.
db::ComAviso<qint64> incluirSrs(const TabelaSrs &t, const DadosSrs &d, qint32 sps, qint32 cus, QDate dataSessao);
db::ComAviso<qint64> incluirSrs(db::Conexao &c, const TabelaSrs &t, const DadosSrs &d, qint32 sps, qint32 cus,
                                QDate dataSessao);

// The updates and the delete act on the live row only and never write the row
// state back: a row another workstation deleted stays deleted, and the answer
// says it was not found.
// Data: name, site, e-mail, contact and phone (partners also their party when
// given); the status and the audit columns stay.
db::Verificacao alterarSrs(const TabelaSrs &t, const QString &chave, const DadosSrs &d);
// Status only (block, release), whatever it was.
db::Verificacao definirStatusSrs(const TabelaSrs &t, const QString &chave, qint32 sps);
// Row state "X".
db::Verificacao excluirSrs(const TabelaSrs &t, const QString &chave);

// True when a row of the table, in any state, holds the e-mail; outroQue: the
// key of the row being changed, which does not count.
bool emailJaUsado(const TabelaSrs &t, const QString &email, const QString &outroQue = QString());

} // namespace arv::cadastros
