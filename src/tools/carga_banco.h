#pragma once

#include "core/db/configuracao_ini.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::carga {

// The three folders of db/: schema migrations, the reference rows every
// installation needs, and the demo company.
enum class Parte { Esquema, Semente, Demo };
QString nomeParte(Parte p); // the folder name: "schema", "seed", "demo"

// One file db/<part>/<key>/NNNN_<area>.sql.
struct Arquivo {
    Parte parte = Parte::Esquema;
    QString chave;
    QString nome;
    QString caminho;
    QString soma; // SHA-256 of the text with its line ends made "\n"
    QString texto;
    QString rotulo() const { return nomeParte(parte) + u'/' + chave + u'/' + nome; }
};

class ErroCarga : public std::runtime_error {
public:
    explicit ErroCarga(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// A database on which a schema file was applied that has been edited since, or
// that these files do not have. What to do about it depends on whose database it
// is: the caller says.
class ConflitoCarga final : public ErroCarga {
public:
    using ErroCarga::ErroCarga;
};

// The database keys that db/ holds files for (folder names under its parts).
QStringList chaves(const QString &pastaDb);

// The files of one key in the order they are applied: every schema file, then
// every seed file, then (when asked) every demo file, each part by file name.
// A file whose name does not follow NNNN_<area>.sql is refused.
std::vector<Arquivo> arquivos(const QString &pastaDb, const QString &chave, bool comDemo);

// The database name the standard installation gives a key (the settings tool
// writes the same names), after an optional prefix.
QString nomeBancoPadrao(const QString &chave, const QString &prefixo = {});

// What a database's record of applied files says against the files.
struct Plano {
    bool bancoExiste = false;
    std::vector<const Arquivo *> aplicar; // in order
    QStringList conflitos;                // applied schema files changed or unknown to these files
    bool emDia() const { return bancoExiste && aplicar.empty() && conflitos.empty(); }
};

// What to do when an applied schema file changed: refuse (a database that holds
// data), or drop and build the database again (a throw-away one).
enum class SeMudou { Recusar, Recriar };

// Brings databases of one server up to the files of db/. Each database records
// the files applied to it (ARV_MIGRACAO: key, part, file, checksum, when): a schema
// file is applied once, a seed or demo file again whenever its text changed.
// Every statement of the files is written to be run again safely.
class Carga {
public:
    using Aviso = std::function<void(const QString &)>;

    // servidor: server, port, user and password (its database is ignored).
    explicit Carga(db::EstadoIni servidor, Aviso aviso = {});

    // The files of one key against a database.
    Plano planejar(const QString &banco, const QString &chave, const std::vector<Arquivo> &arquivos);

    // Creates the database when missing and applies what the plan lists, under a
    // lock per database that holds across a cluster's nodes, so two upgrades never
    // run at once (the later waits up to esperaTrava() seconds). Returns the number
    // of files applied. Throws ErroCarga on a conflict (SeMudou::Recusar) or on a
    // statement the server refuses (the file stays unrecorded).
    int atualizar(const QString &banco, const QString &chave, const std::vector<Arquivo> &arquivos,
                  SeMudou seMudou = SeMudou::Recusar);

    // Seconds an upgrade waits for another one of the same database (10 minutes).
    void definirEsperaTrava(int segundos) { esperaTrava_ = segundos; }

    // Drops the database (the explicit reset only).
    void apagar(const QString &banco);

    // The backup dumps the business database, its routines included, as the
    // program's user, which is shown the text of a routine another user created
    // only with SELECT on mysql.proc. Gives that to every account of `usuario`
    // when this server's user may; else returns the statements a database
    // administrator runs instead, with the reason (empty: given).
    QString darLeituraDasRotinas(const QString &usuario);

    // A connection to a database of this server (empty: none selected).
    db::Conexao conectar(const QString &banco) const;

private:
    void aplicar(db::Conexao &c, const Arquivo &a);

    db::EstadoIni servidor_;
    Aviso aviso_;
    int esperaTrava_ = 600;
};

// The upgrade lock of one database, held by the connection's upgrade while it
// lives: taken by a committed write to ARV_MIGRACAO_TRAVA, renewed after every
// file, given back at the end. Throws ErroCarga when another upgrade holds it
// longer than the wait.
class TravaCarga {
public:
    TravaCarga(db::Conexao &c, const QString &banco, int esperaSegundos,
               const std::function<void(const QString &)> &aviso);
    ~TravaCarga();
    TravaCarga(const TravaCarga &) = delete;
    TravaCarga &operator=(const TravaCarga &) = delete;
    void renovar();
    // Held again on a database built again under it (its table went with it).
    void retomar();

private:
    db::Conexao &conexao_;
    QString banco_;
    QString dono_;
};

// Refuses a database name that is not a plain identifier.
const QString &exigirNomeBanco(const QString &nome);

} // namespace arv::carga
