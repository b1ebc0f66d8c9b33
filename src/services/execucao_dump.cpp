/*
 * Runs the dump program once and turns its end into a single terminou signal. iniciar prepares two
 * files, an empty partial dump in the chosen folder and an option file in the temporary folder,
 * and then starts the process without waiting for it. The process signals lead to aoTerminar or
 * aoFalhar, and both finish through encerrar, which removes the leftover files before it emits.
 * The old backup is touched only by the rename in aoTerminar, after a normal exit with code 0.
 */
#include "services/execucao_dump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace arv::servicos {

namespace {

// Enough of the error output for its first line; a program that says more is not kept waiting.
constexpr qsizetype kLimiteErros = 64 * 1024;

// Blank lines are skipped and the ends trimmed, so "\n erro\r\n" gives "erro"; a text with nothing
// but blanks gives an empty string.
QString primeiraLinha(const QByteArray &texto)
{
    for (const QByteArray &linha : texto.split('\n')) {
        const QString l = QString::fromUtf8(linha).trimmed();
        if (!l.isEmpty())
            return l;
    }
    return QString();
}

} // namespace

QString programaDump()
{
    const QString configurado = QSettings().value(kChaveProgramaDump).toString();
    if (!configurado.isEmpty())
        return configurado;
    const QString doCliente = QStandardPaths::findExecutable(QStringLiteral("mariadb-dump"));
    // The fixed path is returned without checking that it exists; a missing program shows up later
    // as FailedToStart and reaches the user through aoFalhar.
    return doCliente.isEmpty() ? QStringLiteral("/usr/bin/mariadb-dump") : doCliente;
}

ExecucaoDump::ExecucaoDump(QObject *pai) : QObject(pai) {}

ExecucaoDump::~ExecucaoDump()
{
    if (processo_) {
        // Disconnected first, because waitForFinished would otherwise deliver finished to
        // aoTerminar on an object being destroyed. The files go last, once the program has had up
        // to five seconds to die.
        processo_->disconnect(this);
        if (processo_->state() != QProcess::NotRunning) {
            processo_->kill();
            processo_->waitForFinished(5000);
        }
    }
    removerArquivos();
}

bool ExecucaoDump::emAndamento() const
{
    return processo_ && !encerrada_;
}

QStringList ExecucaoDump::argumentos(const ParametrosDump &p, const QString &arquivoOpcoes)
{
    // The client reads --defaults-extra-file only as its first argument.
    QStringList a{QStringLiteral("--defaults-extra-file=") + arquivoOpcoes, QStringLiteral("--host=") + p.servidor};
    // An empty port adds no argument at all, so the client picks its own; "3307" adds
    // "--port=3307".
    if (!p.porta.isEmpty())
        a << QStringLiteral("--port=") + p.porta;
    a << QStringLiteral("--user=") + p.usuario
      // One consistent picture without locking the tables the workstations write.
      << QStringLiteral("--single-transaction")
      // The whole database: its routines (every save commits through one) and
      // events as well as its tables and their triggers.
      << QStringLiteral("--routines") << QStringLiteral("--events") << QStringLiteral("--triggers") << p.banco;
    return a;
}

QByteArray ExecucaoDump::textoOpcoes(const QString &senha)
{
    // Inside the quotes a bare quote would end the value and a line break would end the option
    // line, so a"b is written as a\"b. Going byte by byte is sound in UTF-8: the bytes of a
    // multi-byte character are all above 127 and match none of these cases.
    QByteArray valor;
    for (const char c : senha.toUtf8()) {
        switch (c) {
        case '\\': valor += "\\\\"; break;
        case '"': valor += "\\\""; break;
        case '\n': valor += "\\n"; break;
        case '\r': valor += "\\r"; break;
        case '\t': valor += "\\t"; break;
        default: valor += c;
        }
    }
    return "[client]\npassword=\"" + valor + "\"\n";
}

QString ExecucaoDump::iniciar(const ParametrosDump &p)
{
    // processo_ is not reset after a run, so one object serves one run. A start refused further
    // down leaves it null, and iniciar may then be called again.
    if (processo_)
        return QStringLiteral("UM BACKUP DESTA TELA AINDA ESTÁ EM ANDAMENTO ,AGUARDE O SEU TÉRMINO");

    const QFileInfo pasta(p.pasta);
    const QString semGravacao = QStringLiteral("A PASTA ESCOLHIDA NÃO PERMITE GRAVAR O BACKUP >> ")
        + QDir::toNativeSeparators(p.pasta) + QStringLiteral(" ,ESCOLHA OUTRA PASTA");
    if (p.pasta.isEmpty() || !pasta.isDir())
        return semGravacao;
    // Made absolute here, so the later rename does not depend on the working directory.
    const QDir dir(pasta.absoluteFilePath());
    destino_ = dir.filePath(QString(kArquivoBackup));
    {
        // Opening the temporary file is the test that the folder takes a file.
        QTemporaryFile parcial(dir.filePath(QStringLiteral(".") + QString(kArquivoBackup) + QStringLiteral(".XXXXXX")));
        // The file must outlive this block: the process fills it by name later, and
        // removerArquivos or the rename disposes of it. It lies in the backup's own folder so that
        // the rename stays within one file system.
        parcial.setAutoRemove(false);
        if (!parcial.open())
            return semGravacao;
        temporario_ = parcial.fileName();
    }

    opcoes_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("arv-dump-XXXXXX.cnf")));
    if (!opcoes_->open()) {
        // The partial dump file already exists at this point and must not stay behind in the
        // user's folder.
        removerArquivos();
        return QStringLiteral("O ARQUIVO DE OPÇÕES DO BACKUP NÃO PÔDE SER CRIADO >> ")
            + QDir::toNativeSeparators(QDir::tempPath());
    }
    // The rights are narrowed before the password is written. Closing then flushes the text for
    // the program to read, while the file itself lasts until opcoes_ is reset.
    opcoes_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    opcoes_->write(textoOpcoes(p.senha));
    opcoes_->close();

    programa_ = p.programa;
    processo_ = new QProcess(this);
    processo_->setProgram(p.programa);
    processo_->setArguments(argumentos(p, opcoes_->fileName()));
    // A program that tries to read input gets end of file at once instead of waiting for an
    // answer.
    processo_->setStandardInputFile(QProcess::nullDevice());
    processo_->setStandardOutputFile(temporario_, QIODevice::Truncate);
    connect(processo_, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray parte = processo_->readAllStandardError();
        // The channel is read even when the limit is reached, so QProcess does not pile the text
        // up. With 65000 bytes held, only 536 more are kept.
        if (erros_.size() < kLimiteErros)
            erros_ += parte.left(kLimiteErros - erros_.size());
    });
    connect(processo_, &QProcess::finished, this, &ExecucaoDump::aoTerminar);
    connect(processo_, &QProcess::errorOccurred, this, &ExecucaoDump::aoFalhar);
    // Started after the connections, so no signal is missed. An empty return means only that the
    // start was requested; a launch that fails is told through terminou.
    processo_->start();
    return QString();
}

void ExecucaoDump::aoFalhar(QProcess::ProcessError erro)
{
    // Only a start that failed ends here; a program that ran reports through finished.
    if (erro != QProcess::FailedToStart)
        return;
    encerrar(QStringLiteral("O PROGRAMA DE BACKUP NÃO FOI ENCONTRADO >> ") + QDir::toNativeSeparators(programa_)
             + QStringLiteral(" ,INFORME AO SUPERVISOR DO SISTEMA ARVENTIS 18"));
}

void ExecucaoDump::aoTerminar(int codigo, QProcess::ExitStatus status)
{
    // Takes what arrived since the last readyRead, within the same limit.
    erros_ += processo_->readAllStandardError().left(qMax<qsizetype>(0, kLimiteErros - erros_.size()));
    const QString linha = primeiraLinha(erros_);
    const QString mantido = QStringLiteral(" ,O BACKUP ANTERIOR FOI MANTIDO");
    // Tested before the code, which means nothing when the program did not exit by itself.
    if (status != QProcess::NormalExit) {
        encerrar(QStringLiteral("O BACKUP NÃO FOI CONCLUÍDO ,O PROGRAMA DE BACKUP FOI INTERROMPIDO") + mantido);
        return;
    }
    if (codigo != 0) {
        QString texto = QStringLiteral("O BACKUP NÃO FOI CONCLUÍDO ,O PROGRAMA DE BACKUP TERMINOU COM O CÓDIGO ")
            + QString::number(codigo);
        if (!linha.isEmpty())
            texto += QStringLiteral(" >> ") + linha;
        encerrar(texto + mantido);
        return;
    }
    // Replaces the old backup in one step: there is never a moment without one.
    std::error_code erro;
    // QFile::rename refuses a target that exists, whereas this call replaces it; the error_code
    // form reports failure without throwing.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temporario_).toStdString()),
                            std::filesystem::path(QFile::encodeName(destino_).toStdString()), erro);
    if (erro) {
        encerrar(QStringLiteral("O BACKUP NÃO PÔDE SUBSTITUIR O ARQUIVO >> ") + QDir::toNativeSeparators(destino_)
                 + mantido);
        return;
    }
    // The name now belongs to no file, so the clean-up in encerrar has nothing to remove.
    temporario_.clear();
    encerrar(QString());
}

void ExecucaoDump::encerrar(const QString &falha)
{
    // Whichever end comes first wins, so terminou is emitted at most once. Its receivers already
    // find emAndamento() false and the files gone.
    if (encerrada_)
        return;
    encerrada_ = true;
    removerArquivos();
    Q_EMIT terminou(falha);
}

void ExecucaoDump::removerArquivos()
{
    // May be called repeatedly: each file is forgotten once removed, and the finished backup is
    // not among them.
    if (!temporario_.isEmpty()) {
        QFile::remove(temporario_);
        temporario_.clear();
    }
    opcoes_.reset(); // removes the option file
}

} // namespace arv::servicos
