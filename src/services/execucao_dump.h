#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;

namespace arv::servicos {

// The file every backup of the business database is written to, in the chosen folder.
inline constexpr QLatin1StringView kArquivoBackup{"Vazovezidod.evo"};

// Settings key of the dump program (a full path); without it, the MariaDB
// client's own mariadb-dump.
inline constexpr QLatin1StringView kChaveProgramaDump{"Backup/ProgramaDump"};
QString programaDump();

// What one dump needs: the program, the server and database, and the folder.
struct ParametrosDump {
    QString programa;
    QString servidor;
    QString porta; // empty: the client's default
    QString usuario;
    QString senha; // clear; goes to the option file only
    QString banco;
    QString pasta;
};

// One run of the dump program, with no shell between. The dump goes to a
// temporary file beside the backup and replaces it only when the program ends
// well, so a failed dump never costs the last good backup. The password reaches
// the program through an option file readable by its owner alone, removed when
// the run ends. The run goes on when the screen that started it closes.
class ExecucaoDump final : public QObject {
    Q_OBJECT

public:
    explicit ExecucaoDump(QObject *pai = nullptr);
    ~ExecucaoDump() override; // a dump still running is stopped, and its files removed

    // Starts the dump; the message to show when it cannot start (empty: started).
    QString iniciar(const ParametrosDump &p);
    bool emAndamento() const;

    // The arguments the program gets: never the password.
    static QStringList argumentos(const ParametrosDump &p, const QString &arquivoOpcoes);
    // The option file's text: the password as the client reads a quoted value.
    static QByteArray textoOpcoes(const QString &senha);

Q_SIGNALS:
    // The run is over; the message tells what went wrong (empty: the backup was replaced).
    void terminou(const QString &falha);

private:
    void aoTerminar(int codigo, QProcess::ExitStatus status);
    void aoFalhar(QProcess::ProcessError erro);
    void encerrar(const QString &falha);
    void removerArquivos();

    QProcess *processo_ = nullptr;
    std::unique_ptr<QTemporaryFile> opcoes_;
    QString temporario_; // the dump being written
    QString destino_;    // the backup it replaces
    QString programa_;
    QByteArray erros_;   // the start of what the program said on its error output
    bool encerrada_ = false;
};

} // namespace arv::servicos
