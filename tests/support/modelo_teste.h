#pragma once

#include "core/db/configuracao_ini.h"
#include "core/db/conexao.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace arv::teste {

// The suite's server as the fixture reaches it (ARV_TEST_PORT, ARV_DB_USER,
// ARV_DB_PASSWORD). The program's user may only use databases named "arvt_...".
db::EstadoIni servidorTeste();

// The row checksum of each table named (`db`.`table`), keyed "db.table" as the
// server names it. The server's CHECKSUM TABLE does not read the stored values of
// a generated column and sums whatever its buffer held, so the same rows may sum
// otherwise from one pass to the next; a table with such a column is summed here
// over its other columns (the generated ones follow from them).
QHash<QString, QString> somasDasTabelas(db::Conexao &c, const QStringList &tabelas);

// The db/ folder of the sources and its database keys.
QString pastaDb();
QStringList chavesTeste();

// Template databases ("arvt_m_..."): schema and seed of db/ applied once, and
// applied again only where db/ changed (a template whose applied schema file
// changed is built again), their next keys then written down. Quick when nothing
// changed; safe from several processes at once.
QString prefixoModelo();
void prepararModelo();

// What bringing a set of databases back to the templates did.
struct Sincronia {
    int tabelasRefeitas = 0;
    int tabelasApagadas = 0;
};

// Makes the databases of a set (names after the prefix) equal to the templates:
// a table missing, left over, defined otherwise, or whose rows or next
// AUTO_INCREMENT value differ is built again from its template. Costs a few
// catalogue reads and one checksum pass whatever the size of the schema, plus
// the tables the previous user of the set changed.
Sincronia sincronizarConjunto(const QString &prefixo);

// Makes the sets among 1 to `quantos` that lack tables of the templates (on a new
// server, all of them), `linhas` at a time, before the tests start: executables
// starting together then each find theirs ready. A set made from nothing is some
// 700 table definitions, each synced to disk several times, which the server makes
// one at a time for all its clients: every executable starting on a new server
// waited for all the others'. A set another process holds is left to it.
// Returns the number of sets made.
int prepararConjuntos(int quantos, int linhas);

// The number of tables the templates' catalogue lists for each template, read as
// a test executable reads it before bringing its set back (written again first
// where a template changed).
// `catalogo` names a catalogue database of the caller's own instead of the one
// every executable shares (a test that writes it again and again).
QHash<QString, int> tabelasDoCatalogo(const QString &catalogo = QString());

} // namespace arv::teste
