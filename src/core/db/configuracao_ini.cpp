#include "core/db/configuracao_ini.h"

#include "core/text/texto_arquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace arv::db {

namespace {

QString aparar(const QString &s) // trims blanks only, as the settings format does
{
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] == u' ')
        ++i;
    while (j > i && s[j - 1] == u' ')
        --j;
    return s.mid(i, j - i);
}

enum class Chave { Senha, Usuario, Banco, Servidor, Porta, TempoLeitura, TempoEscrita };

// What one look at a file tells of it: whether it is a file, its size and its
// time of change. The time is only compared, never shown: it stays in the
// system's own count, for a local QDateTime costs the time zone's rules at every
// connection opened.
struct Marca {
    bool arquivo = false;
    qint64 tamanho = -1;
    qint64 modificado = 0;
};

Marca marcaDoArquivo(const QString &caminho, const QByteArray &codificado)
{
#ifdef Q_OS_LINUX
    Q_UNUSED(caminho);
    struct stat st;
    if (::stat(codificado.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + static_cast<qint64>(st.st_mtim.tv_nsec)};
#else
    Q_UNUSED(codificado);
    const QFileInfo info(caminho);
    if (!info.isFile())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
#endif
}

// What one version of a file gives, worked out when the file changes: its
// settings (the password unscrambled), their connection text, or why it is
// refused.
struct Cache {
    qint64 modificado = 0;
    qint64 tamanho = -1; // -1: not read (or unreadable) yet
    std::shared_ptr<const AjustesConexao> lido; // nullptr when refused
    QString erro;   // why the file is refused; empty when it is not
};

QString &ultimoErro()
{
    static QString erro;
    return erro;
}

// The files read so far are shared by every thread that opens a connection.
std::mutex &travaCache()
{
    static std::mutex m;
    return m;
}

// Digits only (no sign, no blanks), from `minimo` to `maximo`.
bool numeroEntre(const QString &v, int minimo, int maximo)
{
    if (v.isEmpty() || v.size() > 5)
        return false;
    for (const QChar ch : v)
        if (ch < u'0' || ch > u'9')
            return false;
    const int n = v.toInt();
    return n >= minimo && n <= maximo;
}

// A port is a number the server can listen on; anything else would reach the
// driver, which reads the digits it can and connects elsewhere without a word.
bool portaValida(const QString &v)
{
    return numeroEntre(v, 1, 65535);
}

// A timeout is a whole number of seconds, at least one and at most a day: 0 would
// mean "wait for ever" to the driver.
bool tempoValido(const QString &v)
{
    return numeroEntre(v, 1, 86400);
}

QHash<QString, std::shared_ptr<Cache>> &cacheArquivos()
{
    static QHash<QString, std::shared_ptr<Cache>> cache;
    return cache;
}

std::shared_ptr<Cache> entradaDoArquivo(const QString &caminho)
{
    std::shared_ptr<Cache> &c = cacheArquivos()[caminho];
    if (!c)
        c = std::make_shared<Cache>();
    return c;
}

// Keys are tested in this order, exact letter case; the value starts at a fixed
// character position (1-based) whatever stands between key and value, as the
// older files were written. The timeouts, which no older file has, take what
// follows the "=" (posicao 0).
struct RegraChave {
    QLatin1StringView prefixo;
    int posicao;
    Chave chave;
};
constexpr RegraChave kRegras[] = {
    {QLatin1StringView("Senha"), 8, Chave::Senha},
    {QLatin1StringView("usuario"), 9, Chave::Usuario},
    {QLatin1StringView("Banco"), 8, Chave::Banco},
    {QLatin1StringView("Servidor"), 12, Chave::Servidor},
    {QLatin1StringView("Porta"), 8, Chave::Porta},
    {QLatin1StringView("TempoLeitura"), 0, Chave::TempoLeitura},
    {QLatin1StringView("TempoEscrita"), 0, Chave::TempoEscrita},
};

// A NUL, a tab or another control character: no server, user or database name
// holds one, and the older programs of the suite would read the value up to it.
qsizetype posicaoDeControle(const QString &v)
{
    for (qsizetype i = 0; i < v.size(); ++i)
        if (v[i].unicode() < 0x20 || v[i].unicode() == 0x7F)
            return i;
    return -1;
}

// Why the values read are refused for a control character in one of them; empty
// when none has one. The password is never quoted.
QString recusaDeControle(const QString &arquivo, const EstadoIni &lido, bool senhaComNul)
{
    const std::pair<QLatin1StringView, const QString *> nomes[] = {
        {QLatin1StringView("Servidor"), &lido.servidor},
        {QLatin1StringView("usuario"), &lido.usuario},
        {QLatin1StringView("Banco"), &lido.banco},
    };
    for (const auto &[chave, valor] : nomes)
        if (const qsizetype i = posicaoDeControle(*valor); i >= 0)
            return QStringLiteral("%1 inválido em %2: \"%3\" (tem um caractere de controle na posição %4)")
                .arg(chave, arquivo, texto::trechoImprimivel(*valor))
                .arg(i + 1);
    if (senhaComNul || posicaoDeControle(lido.senha) >= 0)
        return QStringLiteral("Senha inválida em %1 (tem um caractere de controle)").arg(arquivo);
    return {};
}

// "a", "a e b", "a, b e c": the keys a message names.
QString listaDeChaves(const QStringList &chaves, const QString &conjuncao)
{
    QStringList citadas;
    for (const QString &k : chaves)
        citadas << u'"' + k + u'"';
    if (citadas.size() == 1)
        return citadas.first();
    const QString ultima = citadas.takeLast();
    return citadas.join(QStringLiteral(", ")) + u' ' + conjuncao + u' ' + ultima;
}

// Why a file is refused, or empty. The older programs of the suite read these
// files byte by byte in the code page: a file another editor wrote in another
// encoding is refused whole rather than read in part.
QString recusa(const QString &arquivo, const QByteArray &dados, const EstadoIni &lido, const QString &malFormado)
{
    const QString codificacao = texto::codificacaoMarcada(dados);
    if (!codificacao.isEmpty())
        return QStringLiteral("%1 está gravado em %2, e os arquivos de configuração são lidos como texto ANSI: "
                              "grave-o de novo como ANSI")
            .arg(arquivo, codificacao);
    // Server, user and database have no default: a file without one of them
    // would reach another server or database than the one meant. The password
    // may be empty, and port and waits have their defaults.
    QStringList faltam;
    if (lido.servidor.isEmpty())
        faltam << QStringLiteral("Servidor");
    if (lido.usuario.isEmpty())
        faltam << QStringLiteral("usuario");
    if (lido.banco.isEmpty())
        faltam << QStringLiteral("Banco");
    if (!faltam.isEmpty()) {
        if (dados.trimmed().isEmpty())
            return QStringLiteral("%1 está vazio: não tem %2").arg(arquivo, listaDeChaves(faltam, QStringLiteral("nem")));
        return QStringLiteral("%1 não tem %2 (%3)")
            .arg(arquivo, listaDeChaves(faltam, QStringLiteral("nem")),
                 faltam.size() == 1 ? QStringLiteral("a linha falta ou está vazia")
                                    : QStringLiteral("as linhas faltam ou estão vazias"));
    }
    return malFormado;
}

bool analisar(const QString &caminho, Cache &c)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dados = f.readAll();
    const QString arquivo = QFileInfo(caminho).fileName();
    EstadoIni lido;
    QString malFormado;
    bool senhaComNul = false; // of the password's line taken (the last)
    // Single-byte code page: every byte is one character.
    const QList<QByteArray> linhas = dados.split('\n');
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QByteArray bruta = linhas[n];
        if (bruta.endsWith('\r'))
            bruta.chop(1);
        if (n == linhas.size() - 1 && bruta.isEmpty())
            break;
        const QString linha = QString::fromLatin1(bruta);
        lido.linha = linha;
        for (const RegraChave &r : kRegras) {
            if (linha.startsWith(r.prefixo)) {
                QString valor = r.posicao > 0 ? aparar(linha.mid(r.posicao - 1)) : aparar(linha.section(u'=', 1));
                // The waits are this program's own lines, with no older layout to
                // keep: a tab or another control character anywhere after the key
                // (one aligning the "=", one left after the number) is refused, as
                // in any other value.
                if (r.posicao == 0 && malFormado.isEmpty())
                    if (const qsizetype i = posicaoDeControle(linha.mid(r.prefixo.size())); i >= 0)
                        malFormado = QStringLiteral("%1 inválido em %2: a linha \"%3\" tem um caractere de controle "
                                                    "na posição %4")
                                         .arg(r.prefixo, arquivo, texto::trechoImprimivel(linha))
                                         .arg(r.prefixo.size() + i + 1);
                if (r.chave == Chave::Senha) {
                    senhaComNul = valor.contains(QChar(u'\0'));
                    valor = EMBARALHAR_SENHA(valor);
                }
                if (r.chave == Chave::Porta && !valor.isEmpty() && !portaValida(valor) && malFormado.isEmpty())
                    malFormado = QStringLiteral("Porta inválida em %1: \"%2\" (deve ser um número de 1 a 65535)")
                                     .arg(arquivo, texto::trechoImprimivel(valor));
                const bool tempo = r.chave == Chave::TempoLeitura || r.chave == Chave::TempoEscrita;
                if (tempo && !valor.isEmpty() && !tempoValido(valor) && malFormado.isEmpty())
                    malFormado = QStringLiteral("%1 inválido em %2: \"%3\" (deve ser um número de segundos de 1 a 86400)")
                                     .arg(r.prefixo, arquivo, texto::trechoImprimivel(valor));
                switch (r.chave) {
                case Chave::Senha: lido.senha = valor; break;
                case Chave::Usuario: lido.usuario = valor; break;
                case Chave::Banco: lido.banco = valor; break;
                case Chave::Servidor: lido.servidor = valor; break;
                case Chave::Porta: lido.porta = valor; break;
                case Chave::TempoLeitura: lido.tempoLeitura = valor; break;
                case Chave::TempoEscrita: lido.tempoEscrita = valor; break;
                }
                break;
            }
        }
    }
    if (malFormado.isEmpty())
        malFormado = recusaDeControle(arquivo, lido, senhaComNul);
    c.erro = recusa(arquivo, dados, lido, malFormado);
    c.lido.reset();
    if (c.erro.isEmpty()) {
        QString texto = textoConexao(lido);
        c.lido = std::make_shared<const AjustesConexao>(AjustesConexao{std::move(lido), std::move(texto)});
    }
    return true;
}

QString valorConexao(const QString &v)
{
    // A value that could end or open an attribute is braced, so no setting can
    // add attributes to the connection text.
    if (v.contains(u';') || v.contains(u'{') || v.contains(u'}') || v.contains(u'='))
        return u'{' + QString(v).replace(u'}', QStringLiteral("}}")) + u'}';
    return v;
}

} // namespace

EstadoIni &estadoIni()
{
    static EstadoIni estado;
    return estado;
}

QString EMBARALHAR_SENHA(QString &texto)
{
    texto = aparar(texto);
    QString r;
    r.resize(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int mascara = static_cast<int>((2 * (i + 1)) & 0xFF);
        r[i] = QChar(static_cast<char16_t>((texto[i].unicode() & 0xFF) ^ mascara));
    }
    return r;
}

std::optional<QChar> caractereNaoArmazenavel(const QString &senha)
{
    const QString t = aparar(senha);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const int mascara = static_cast<int>((2 * (i + 1)) & 0xFF);
        const char16_t c = t[i].unicode();
        if (c > 0xFF || (c ^ mascara) == 0)
            return t[i];
    }
    return std::nullopt;
}

namespace {

constexpr std::pair<QLatin1StringView, QLatin1StringView> kArquivosDasConexoes[] = {
    {QLatin1StringView("ARVENTIS"), QLatin1StringView("ARVENTIS18.INI")},
    {QLatin1StringView("ARVENTIS_LOG"), QLatin1StringView("ARVENTIS18_LOG.INI")},
    {QLatin1StringView("IMPRESSAO"), QLatin1StringView("ARVENTIS18_IMPR.INI")},
    {QLatin1StringView("CEP"), QLatin1StringView("ARVENTIS18_CEP.INI")},
    {QLatin1StringView("ARVENTIS18_CEP"), QLatin1StringView("ARVENTIS18_CEP.INI")},
    {QLatin1StringView("ARVENTIS_DOC"), QLatin1StringView("ARVENTIS18_DOC.INI")},
    {QLatin1StringView("ARVENTIS_IMPR"), QLatin1StringView("ARVENTIS18_IMPR.INI")},
    {QLatin1StringView("ARVENTIS_CONFARV"), QLatin1StringView("ARVENTIS18_CONFARV.INI")},
    {QLatin1StringView("CONFARV"), QLatin1StringView("ARVENTIS18_CONFARV.INI")},
    {QLatin1StringView("ARVENTIS_SPED"), QLatin1StringView("ARVENTIS18_SPED.INI")},
    {QLatin1StringView("ARVENTIS_ZTR"), QLatin1StringView("ARVENTIS18_ZTR.INI")},
    {QLatin1StringView("FINANCEIRO"), QLatin1StringView("FINANCEIRO.INI")},
};
constexpr qsizetype kConexoes = std::size(kArquivosDasConexoes);

// The position of the name in the table above; -1 when it names no connection.
qsizetype indiceDaConexao(const QString &nome)
{
    for (qsizetype i = 0; i < kConexoes; ++i)
        if (nome == kArquivosDasConexoes[i].first)
            return i;
    return -1;
}

QString pastaDe(const QByteArray &home)
{
    if (!home.isEmpty())
        return QString::fromLocal8Bit(home);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

// Each connection name's file in the installation folder, and its cache entry,
// for the folder they were worked out for: a connection is taken by name many
// times a second, and neither the path nor its encoding changes while the folder
// stays the same.
struct Caminhos {
    bool valido = false;
    QByteArray home; // ARVENTIS_HOME they were worked out for
    struct Arquivo {
        QString caminho;
        QByteArray codificado;
        std::shared_ptr<Cache> cache;
    };
    Arquivo arquivos[kConexoes];
};

Caminhos &caminhos()
{
    static Caminhos c;
    return c;
}

QString recusaDeAusente(const QString &caminho)
{
    const QFileInfo info(caminho);
    return QStringLiteral("%1 não foi encontrado na pasta de instalação (%2)")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

// The file's version as looked at now: read again when it changed since the last
// reading, what it gives otherwise as worked out then. Called under travaCache().
std::shared_ptr<const AjustesConexao> lerVersao(const QString &caminho, Cache &c, const Marca &marca, QString *erro)
{
    const auto recusar = [erro](const QString &motivo) {
        if (erro)
            *erro = motivo;
        return std::shared_ptr<const AjustesConexao>();
    };
    if (!marca.arquivo)
        return recusar(recusaDeAusente(caminho));
    if (c.tamanho != marca.tamanho || c.modificado != marca.modificado) {
        if (!analisar(caminho, c)) {
            c.tamanho = -1;
            return recusar(
                QStringLiteral("%1 não pode ser lido (sem permissão de leitura?)").arg(QFileInfo(caminho).fileName()));
        }
        c.tamanho = marca.tamanho;
        c.modificado = marca.modificado;
    }
    if (!c.lido)
        return recusar(c.erro);
    if (erro)
        erro->clear();
    return c.lido;
}

} // namespace

QString pastaInstalacao()
{
    return pastaDe(qgetenv("ARVENTIS_HOME"));
}

QString arquivoDaConexao(const QString &nome)
{
    const qsizetype i = indiceDaConexao(nome);
    if (i < 0)
        return {};
    return pastaInstalacao() + u'/' + kArquivosDasConexoes[i].second;
}

QString erroUltimaLeituraIni()
{
    return ultimoErro();
}

std::optional<EstadoIni> lerConfiguracao(const QString &caminho, QString *erro)
{
    const Marca marca = marcaDoArquivo(caminho, QFile::encodeName(caminho));
    std::lock_guard trava(travaCache());
    const std::shared_ptr<Cache> c = entradaDoArquivo(caminho);
    const std::shared_ptr<const AjustesConexao> lido = lerVersao(caminho, *c, marca, erro);
    if (!lido)
        return std::nullopt;
    return lido->estado;
}

std::shared_ptr<const AjustesConexao> ajustesDaConexao(const QString &nomeConexao, QString *erro)
{
    if (erro)
        erro->clear();
    const qsizetype i = indiceDaConexao(nomeConexao);
    if (i < 0)
        return nullptr;
    // The folder is asked for every time (tests point it elsewhere while running).
    const QByteArray home = qgetenv("ARVENTIS_HOME");
    // Without an application the folder is the working one, which may change.
    const bool fixa = !home.isEmpty() || QCoreApplication::instance();
    std::unique_lock trava(travaCache());
    Caminhos &cs = caminhos();
    if (!fixa || !cs.valido || cs.home != home) {
        const QString pasta = pastaDe(home);
        for (qsizetype k = 0; k < kConexoes; ++k) {
            Caminhos::Arquivo &a = cs.arquivos[k];
            a.caminho = pasta + u'/' + kArquivosDasConexoes[k].second;
            a.codificado = QFile::encodeName(a.caminho);
            a.cache = entradaDoArquivo(a.caminho);
        }
        cs.home = home;
        cs.valido = fixa;
    }
    const Caminhos::Arquivo a = cs.arquivos[i];
    trava.unlock();
    // Looked at every time, outside the lock: a change is read at once.
    const Marca marca = marcaDoArquivo(a.caminho, a.codificado);
    trava.lock();
    return lerVersao(a.caminho, *a.cache, marca, erro);
}

bool lerArquivoIni(const QString &caminho)
{
    std::optional<EstadoIni> lido = lerConfiguracao(caminho, &ultimoErro());
    if (!lido)
        return false;
    estadoIni() = std::move(*lido);
    return true;
}

const QStringList &conexoesDoPrograma()
{
    static const QStringList nomes{QStringLiteral("ARVENTIS"), QStringLiteral("ARVENTIS_DOC"),
                                   QStringLiteral("ARVENTIS_LOG"), QStringLiteral("CONFARV"),
                                   QStringLiteral("ARVENTIS18_CEP")};
    return nomes;
}

QStringList arquivosIniRecusados()
{
    QStringList motivos;
    for (const QString &nome : conexoesDoPrograma()) {
        QString erro;
        if (!lerConfiguracao(arquivoDaConexao(nome), &erro))
            motivos << erro;
    }
    return motivos;
}

QString textoConexao(const EstadoIni &e)
{
    QString t = QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=") + valorConexao(e.servidor)
        + QStringLiteral(";uid=") + valorConexao(e.usuario) + QStringLiteral(";pwd=") + valorConexao(e.senha)
        + QStringLiteral(";database=") + valorConexao(e.banco);
    if (!e.porta.isEmpty())
        t += QStringLiteral(";port=") + valorConexao(e.porta);
    if (!e.tempoLeitura.isEmpty())
        t += QStringLiteral(";READ_TIMEOUT=") + valorConexao(e.tempoLeitura);
    if (!e.tempoEscrita.isEmpty())
        t += QStringLiteral(";WRITE_TIMEOUT=") + valorConexao(e.tempoEscrita);
    return t;
}

bool escreverArquivosIni(const QString &pasta, const ParametrosIni &p, QString *motivo)
{
    QString clara = p.senha;
    const QString embaralhada = EMBARALHAR_SENHA(clara);
    if (clara != p.senha || caractereNaoArmazenavel(p.senha) || embaralhada != aparar(embaralhada)
        || embaralhada.contains(u'\n') || embaralhada.contains(u'\r')) {
        if (motivo)
            *motivo = QStringLiteral("a senha não pode ser gravada no arquivo de configuração");
        return false;
    }
    struct Arquivo { QLatin1StringView nome; QLatin1StringView banco; };
    static const Arquivo arquivos[] = {
        {QLatin1StringView("ARVENTIS18.INI"), QLatin1StringView("arventis18")},
        {QLatin1StringView("ARVENTIS18_LOG.INI"), QLatin1StringView("arventis18_log")},
        {QLatin1StringView("ARVENTIS18_DOC.INI"), QLatin1StringView("arventis18_doc")},
        {QLatin1StringView("ARVENTIS18_CONFARV.INI"), QLatin1StringView("arventis18_confarv")},
        {QLatin1StringView("ARVENTIS18_CEP.INI"), QLatin1StringView("arventis18_cep")},
        {QLatin1StringView("ARVENTIS18_IMPR.INI"), QLatin1StringView("arventis18")},
        {QLatin1StringView("ARVENTIS18_SPED.INI"), QLatin1StringView("arventis18")},
        {QLatin1StringView("ARVENTIS18_ZTR.INI"), QLatin1StringView("arventis18")},
        {QLatin1StringView("FINANCEIRO.INI"), QLatin1StringView("arventis18")},
    };
    QDir().mkpath(pasta);
    for (const Arquivo &a : arquivos) {
        QString texto;
        texto += QStringLiteral("Servidor = ") + p.servidor + QStringLiteral("\r\n");
        texto += QStringLiteral("usuario=") + p.usuario + QStringLiteral("\r\n");
        texto += QStringLiteral("Senha = ") + embaralhada + QStringLiteral("\r\n");
        texto += QStringLiteral("Banco = ") + p.prefixoBanco + a.banco + QStringLiteral("\r\n");
        if (!p.porta.isEmpty())
            texto += QStringLiteral("Porta = ") + p.porta + QStringLiteral("\r\n");
        if (!p.tempoLeitura.isEmpty())
            texto += QStringLiteral("TempoLeitura = ") + p.tempoLeitura + QStringLiteral("\r\n");
        if (!p.tempoEscrita.isEmpty())
            texto += QStringLiteral("TempoEscrita = ") + p.tempoEscrita + QStringLiteral("\r\n");
        const QString destino = pasta + u'/' + a.nome;
        const QString temporario = destino + QStringLiteral(".tmp");
        QFile::remove(temporario);
        QFile f(temporario);
        // Created readable by the owner only: the file holds the database password.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || f.write(texto.toLatin1()) < 0 || !f.flush()) {
            if (motivo)
                *motivo = f.errorString();
            return false;
        }
        f.close();
        QFile::remove(destino);
        if (!QFile::rename(temporario, destino)) {
            if (motivo)
                *motivo = QStringLiteral("não foi possível gravar ") + destino;
            return false;
        }
    }
    return true;
}

} // namespace arv::db
