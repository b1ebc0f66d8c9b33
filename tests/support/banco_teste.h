#pragma once

#include "core/db/conexao.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace arv::teste {

// The databases of one test executable on the suite's server: a unique name
// prefix so executables run in parallel, schema and seed loaded, and settings
// files in a temporary installation folder named by ARVENTIS_HOME.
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
    // Empties the listed tables of a key's database (between tests).
    void limpar(const QString &chave, const QStringList &tabelas);

    // Connection as administrator, with no database selected.
    db::Conexao admin();
    QString textoConexao(const QString &banco = QString()) const;

    // Splits SQL text into statements (quotes and comments respected).
    static QStringList separarComandos(const QString &sql);

private:
    void criar();
    void carregarPasta(const QString &chave, const QString &pasta);

    QString prefixo_;
    QTemporaryDir pasta_;
    QString porta_;
    QString usuario_;
    QString senha_;
};

QString pastaFontes();

} // namespace arv::teste
