#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace arv::db {

// The settings of one settings file, read from that file alone.
struct EstadoIni {
    QString linha;    // gINI_LINHA
    QString servidor; // gINI_SERVIDOR
    QString usuario;  // gINI_USUARIO
    QString senha;    // gINI_SENHA, already unscrambled
    QString banco;    // gINI_BANCO
    QString porta;    // a local server on another port; empty for the standard one
    // Seconds a connection waits for the server's answer ("TempoLeitura") and for
    // the server to take what it sends ("TempoEscrita"); empty for the defaults.
    QString tempoLeitura;
    QString tempoEscrita;
};

// The settings of the last file lerArquivoIni took.
EstadoIni &estadoIni();

// The application's reversible password scramble. Trims the argument in place
// and returns the scrambled (or, given a scrambled text, the clear) form.
QString EMBARALHAR_SENHA(QString &texto);

// The scramble keeps the low byte of each character only, and a character equal
// to its position's mask becomes a NUL: such passwords cannot be told apart or
// stored. The first character (of the text trimmed as the scramble trims it)
// that the scrambled form cannot keep; nullopt when it keeps them all.
std::optional<QChar> caractereNaoArmazenavel(const QString &senha);

// The installation folder: ARVENTIS_HOME when set, otherwise the executable's folder.
QString pastaInstalacao();

// Settings file of a connection name (exact letter case); empty for an unknown name.
QString arquivoDaConexao(const QString &nomeConexao);

// Reads one settings file on its own: nothing comes from another file. Refused,
// with the reason in erro, when it is missing or cannot be read, when it lacks
// its server, user or database ("Servidor", "usuario", "Banco", or a line of
// them left empty), when an editor wrote it in another encoding (a byte-order
// mark), when a "Porta", "TempoLeitura" or "TempoEscrita" is malformed, or when
// a value holds a control character (a NUL, a tab). The password may be empty;
// port and waits have their defaults. Safe from any thread.
std::optional<EstadoIni> lerConfiguracao(const QString &caminho, QString *erro = nullptr);

// A connection name's settings as a connection is taken with them: those of its
// file, and their connection text (textoConexao).
struct AjustesConexao {
    EstadoIni estado;
    QString texto;
};

// The settings of a connection name (exact letter case). Its file is looked at
// again at every call, so a change is read at once; what an unchanged file gives
// is worked out once. nullptr for an unknown name (erro empty) or a file refused
// as lerConfiguracao refuses it (erro says why). Safe from any thread.
std::shared_ptr<const AjustesConexao> ajustesDaConexao(const QString &nomeConexao, QString *erro = nullptr);

// The same into estadoIni(). False when refused: then nothing of it is taken, and
// erroUltimaLeituraIni() says why.
bool lerArquivoIni(const QString &caminho);
QString erroUltimaLeituraIni();

// The connection names the program itself opens, one per database.
const QStringList &conexoesDoPrograma();

// Why each settings file of those connections is refused, one reason a file;
// empty when all of them can be used.
QStringList arquivosIniRecusados();

// The ODBC connection text of the current settings. It names the timeouts only
// when the settings do; a connection then uses the defaults of conexao.h.
QString textoConexao(const EstadoIni &estado);

// Writes the settings files of an installation folder, readable by their owner only.
struct ParametrosIni {
    QString servidor = QStringLiteral("127.0.0.1");
    QString porta;
    QString usuario;
    QString senha; // clear; stored scrambled
    QString prefixoBanco; // prepended to every database name (tests use their own)
    QString tempoLeitura;  // written only when set
    QString tempoEscrita;
};
// False with a reason when a value cannot be stored in the settings format.
bool escreverArquivosIni(const QString &pasta, const ParametrosIni &p, QString *motivo = nullptr);

} // namespace arv::db
