#pragma once

#include "core/db/conexao.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace arv::teste {

// The databases of one test executable on the suite's server, and settings files
// in a temporary installation folder named by ARVENTIS_HOME.
//
// The schema and seed of db/ are built once into template databases; an
// executable leases one set of databases of its own (so executables run in
// parallel) and finds it equal to the templates: whatever the previous user of
// the set changed is copied back from the templates first. The time this took is
// printed, and added to the run's list (ARV_SETUP_LOG) that scripts/test shows.
// A child process started by a test (ARV_TEST_CONJUNTO set by its parent) uses
// its parent's set.
class BancoTeste {
public:
    BancoTeste();
    ~BancoTeste();
    BancoTeste(const BancoTeste &) = delete;
    BancoTeste &operator=(const BancoTeste &) = delete;

    static BancoTeste &atual(); // the executable's one instance

    const QString &prefixo() const { return prefixo_; }
    QString pastaInstalacao() const { return pasta_.path(); }
    // Database name behind a folder key of db/schema ("arventis", "arventis_doc", ...).
    QString nomeBanco(const QString &chave) const;

    // Runs SQL text (several statements) on the database of a key.
    void executarScript(const QString &chave, const QString &sql);
    // Loads one .sql file of the project (path below the source folder) into a key's database.
    void carregarArquivo(const QString &chave, const QString &caminhoRelativo);
    // The demo company's fiscal documents and what they stand on: every view opens on them.
    void carregarDocumentosFiscaisDemo();
    // Empties the listed tables of a key's database (between tests).
    void limpar(const QString &chave, const QStringList &tabelas);

    // Connection as the suite's database user, with no database selected.
    db::Conexao admin();
    QString textoConexao(const QString &banco = QString()) const;

    // Splits SQL text into statements (quotes and comments respected).
    static QStringList separarComandos(const QString &sql);

private:
    void criar();
    void tomarConjunto();

    QString prefixo_;
    QTemporaryDir pasta_;
    QString porta_;
    QString usuario_;
    QString senha_;
    db::Conexao trava_; // holds the set's lock for the executable's life
    QString nomeTrava_;
};

QString pastaFontes();

} // namespace arv::teste
