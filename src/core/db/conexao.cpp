#include "core/db/conexao.h"

#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"
#include "core/db/ligacao.h"
#include "core/db/servidores.h"

#include <QElapsedTimer>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace arv::db {

namespace {

using detalhe::Comando;
using detalhe::Diagnostico;
using detalhe::diagnostico;
using detalhe::kNoNaoPronto;
using detalhe::Ligacao;
using detalhe::ligacaoPerdida;
using detalhe::servidorDoTexto;
using detalhe::w;

constexpr qint64 kVerificarApos = 200;  // ms idle after which a kept connection is pinged before reuse
constexpr size_t kGuardadasPorTexto = 8;
// ms a connection refused or dropped before the connect timeout is tried again:
// more than a proxy takes to find its active node dead and send new connections
// to the next (two missed checks a second apart, each connection it takes
// meanwhile dropped after three tries of a second).
constexpr qint64 kInsistirAbertura = 8000;

// Every session works in the same SQL mode, whatever the server's default: a
// value that does not fit its column is refused, never cut or zeroed.
const QString kModoSql = QStringLiteral(
    "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'");

// @@tx_isolation without SESSION is the next transaction's level alone, as SET
// TRANSACTION sets it; unlike SET TRANSACTION it goes in one statement with
// autocommit.
const QString kInicioLeituraConfirmada = QStringLiteral("SET autocommit = 0, @@tx_isolation = 'READ-COMMITTED'");

SQLHENV ambiente()
{
    static SQLHENV env = [] {
        SQLHENV e = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &e)))
            return SQLHENV(SQL_NULL_HENV);
        SQLSetEnvAttr(e, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return e;
    }();
    return env;
}

class Guardadas {
public:
    // A kept link of the text, checked; nullptr when there is none alive. One
    // found dead takes the others of its server with it: they went the same way,
    // and a check of each would wait the server's read timeout again.
    std::unique_ptr<Ligacao> tomar(const QString &texto)
    {
        std::unique_lock trava(mutex_);
        auto it = livres_.find(texto);
        if (it == livres_.end() || it->second.empty())
            return nullptr;
        std::unique_ptr<Ligacao> l = std::move(it->second.back());
        it->second.pop_back();
        trava.unlock();
        if (viva(*l)) {
            l->recemTomada = true;
            return l;
        }
        const QString servidor = servidorDoTexto(texto);
        detalhe::notarLigacaoPerdida(servidor);
        esquecerServidor(servidor);
        return nullptr;
    }

    void devolver(std::unique_ptr<Ligacao> l)
    {
        if (!l || l->quebrada)
            return;
        l->ociosa.start();
        l->recemTomada = false;
        l->insercaoPendente = false;
        l->idInserido = 0;
        std::lock_guard trava(mutex_);
        auto &lista = livres_[l->texto];
        if (lista.size() < kGuardadasPorTexto)
            lista.push_back(std::move(l));
    }

    void esvaziar()
    {
        Livres velhas;
        std::lock_guard trava(mutex_);
        velhas.swap(livres_);
    }

    // The kept links of every database of one server, dropped unchecked.
    void esquecerServidor(const QString &servidor)
    {
        std::vector<std::unique_ptr<Ligacao>> velhas;
        std::lock_guard trava(mutex_);
        for (auto it = livres_.begin(); it != livres_.end();) {
            if (servidorDoTexto(it->first) != servidor) {
                ++it;
                continue;
            }
            for (std::unique_ptr<Ligacao> &l : it->second)
                velhas.push_back(std::move(l));
            it = livres_.erase(it);
        }
    }

    // The kept links of one database, dropped when one of them failed: they went
    // to the same server.
    void esquecer(const QString &texto)
    {
        std::vector<std::unique_ptr<Ligacao>> velhas;
        std::lock_guard trava(mutex_);
        const auto it = livres_.find(texto);
        if (it != livres_.end()) {
            velhas = std::move(it->second);
            livres_.erase(it);
        }
    }

private:
    // A connection kept a moment ago is used as it is (a screen's lookups follow
    // each other); one kept longer is pinged first, so a server restart or a
    // network break costs a new connection instead of the user's next action. A
    // link lost in between is still caught by the first read (see consultar).
    static bool viva(Ligacao &l)
    {
        if (l.ociosa.isValid() && l.ociosa.elapsed() < kVerificarApos)
            return true;
        SQLUINTEGER morta = SQL_CD_FALSE;
        const SQLRETURN r = SQLGetConnectAttr(l.dbc, SQL_ATTR_CONNECTION_DEAD, &morta, 0, nullptr);
        return SQL_SUCCEEDED(r) && morta == SQL_CD_FALSE;
    }

    using Livres = std::unordered_map<QString, std::vector<std::unique_ptr<Ligacao>>, detalhe::HashTexto>;
    std::mutex mutex_;
    Livres livres_;
};

Guardadas &guardadas()
{
    static Guardadas g;
    return g;
}

// A new link for the connection text; nullptr, with the driver's words in
// `falha`, when none could be opened.
std::unique_ptr<Ligacao> ligar(const QString &texto, Diagnostico *falha = nullptr)
{
    SQLHENV env = ambiente();
    if (env == SQL_NULL_HENV) {
        if (falha)
            *falha = Diagnostico{QStringLiteral("ambiente ODBC indisponível"), {}, 0};
        return nullptr;
    }
    auto l = std::make_unique<Ligacao>();
    l->texto = texto;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &l->dbc))) {
        l->dbc = SQL_NULL_HDBC;
        if (falha)
            *falha = diagnostico(SQL_HANDLE_ENV, env);
        return nullptr;
    }
    // The driver takes its connect timeout from the connection text only (the login
    // timeout attribute is not applied to the handshake), so it is added here and
    // the text of the settings stays the standard one. It bounds the greeting too:
    // a server that takes the connection and never greets fails it in that time.
    // Rows are read as UTF-8 bytes: the session's character set is named, never
    // left to the driver's default. The waits for the server's answers are bounded
    // too, by the settings or by default.
    QString comTempo =
        texto + QStringLiteral(";CONN_TIMEOUT=") + QString::number(kTempoConexao) + QStringLiteral(";CHARSET=utf8mb4");
    if (!texto.contains(QStringLiteral(";READ_TIMEOUT="), Qt::CaseInsensitive))
        comTempo += QStringLiteral(";READ_TIMEOUT=") + QString::number(kTempoLeitura);
    if (!texto.contains(QStringLiteral(";WRITE_TIMEOUT="), Qt::CaseInsensitive))
        comTempo += QStringLiteral(";WRITE_TIMEOUT=") + QString::number(kTempoEscrita);
    const QString servidor = servidorDoTexto(texto);
    // A server that refuses or drops the connection before the connect timeout (a
    // node failing over behind the proxy, a server restarting), or a cluster node
    // not ready for statements yet (joining), is tried again for a few seconds;
    // one that does not answer, or refuses the user, is not.
    QElapsedTimer desde;
    desde.start();
    for (;;) {
        const detalhe::TentativaConexao t = detalhe::conectarNaVez(servidor, [&] {
            QElapsedTimer tentativa;
            tentativa.start();
            detalhe::TentativaConexao r;
            if (!SQL_SUCCEEDED(SQLDriverConnectW(l->dbc, nullptr, const_cast<SQLWCHAR *>(w(comTempo)), SQL_NTS,
                                                 nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
                r.falha = diagnostico(SQL_HANDLE_DBC, l->dbc);
                r.semResposta = tentativa.elapsed() >= (kTempoConexao - 1) * 1000;
            }
            return r;
        });
        std::optional<Diagnostico> erro = t.falha;
        bool depressa = !t.semResposta;
        if (!erro) {
            QElapsedTimer modo;
            modo.start();
            SQLHSTMT h = SQL_NULL_HSTMT;
            if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, l->dbc, &h)))
                h = SQL_NULL_HSTMT;
            if (h == SQL_NULL_HSTMT || !SQL_SUCCEEDED(SQLExecDirectW(h, const_cast<SQLWCHAR *>(w(kModoSql)), SQL_NTS)))
                // A session in another SQL mode is not used.
                erro = h == SQL_NULL_HSTMT ? Diagnostico{} : diagnostico(SQL_HANDLE_STMT, h);
            if (h != SQL_NULL_HSTMT)
                SQLFreeHandle(SQL_HANDLE_STMT, h);
            if (!erro) {
                detalhe::notarResposta(servidor);
                return l;
            }
            depressa = modo.elapsed() < (kTempoConexao - 1) * 1000;
            SQLDisconnect(l->dbc);
        }
        const Diagnostico &d = *erro;
        const bool outraVez = d.nativo == kNoNaoPronto
            || (depressa && (ligacaoPerdida(d) || d.estado == u"08001" || d.nativo == 2002 || d.nativo == 2003));
        if (!outraVez || desde.elapsed() >= kInsistirAbertura) {
            if (falha)
                *falha = d;
            if (ligacaoPerdida(d))
                detalhe::notarLigacaoPerdida(servidor);
            SQLFreeHandle(SQL_HANDLE_DBC, l->dbc);
            l->dbc = SQL_NULL_HDBC;
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

void autocommit(Ligacao &l, bool ligado)
{
    const SQLRETURN r = SQLSetConnectAttr(
        l.dbc, SQL_ATTR_AUTOCOMMIT,
        reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(ligado ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)), 0);
    if (!SQL_SUCCEEDED(r)) {
        const Diagnostico d = diagnostico(SQL_HANDLE_DBC, l.dbc);
        if (ligacaoPerdida(d))
            detalhe::perderLigacao(l);
        throw ErroBanco(d.mensagem, {}, d.estado, d.nativo);
    }
}

// The server's answer that it rolled the transaction back itself.
bool desfeitaPeloServidor(int nativo, QStringView estado)
{
    return nativo == 1213 || estado == u"40001";
}

void terminar(Ligacao &l, SQLSMALLINT como)
{
    const SQLRETURN r = SQLEndTran(SQL_HANDLE_DBC, l.dbc, como);
    l.transacao = false;
    if (!SQL_SUCCEEDED(r)) {
        const Diagnostico d = diagnostico(SQL_HANDLE_DBC, l.dbc);
        // A deadlock or a cluster's certification failure at COMMIT: the server
        // rolled the transaction back and the link is sound. The same answer to a
        // ROLLBACK is the cluster's abort of an idle transaction, reported on the
        // first statement after it: the transaction is gone, the link sound.
        if (desfeitaPeloServidor(d.nativo, d.estado)) {
            l.sentencas.fechar();
            l.manual = true;
        } else if (ligacaoPerdida(d)) {
            detalhe::perderLigacao(l);
        } else {
            l.quebrada = true; // the transaction's outcome is unknown: do not reuse
        }
        throw ErroBanco(d.mensagem, {}, d.estado, d.nativo);
    }
    l.manual = true;
}

} // namespace

Conexao::Conexao() = default;
Conexao::Conexao(std::unique_ptr<detalhe::Ligacao> l) : ligacao_(std::move(l)) {}
Conexao::~Conexao()
{
    fechar();
}
Conexao::Conexao(Conexao &&outra) noexcept = default;
Conexao &Conexao::operator=(Conexao &&outra) noexcept
{
    if (this != &outra) {
        fechar();
        ligacao_ = std::move(outra.ligacao_);
        motivoFalha_ = std::move(outra.motivoFalha_);
        textoTentado_ = std::move(outra.textoTentado_);
        estadoFalha_ = std::move(outra.estadoFalha_);
        nativoFalha_ = outra.nativoFalha_;
        desdeATentativa_ = outra.desdeATentativa_;
        leituraConfirmada_ = outra.leituraConfirmada_;
    }
    return *this;
}

bool Conexao::conectado() const
{
    return ligacao_ != nullptr;
}

void Conexao::falhou(const QString &texto, const QString &mensagem, const QString &estado, int nativo)
{
    textoTentado_ = texto;
    motivoFalha_ = mensagem;
    estadoFalha_ = estado;
    nativoFalha_ = nativo;
}

std::optional<ErroBanco> Conexao::falhaDaAbertura() const
{
    if (ligacao_)
        return std::nullopt;
    QString m = QStringLiteral("conexão com o banco de dados não aberta");
    if (!motivoFalha_.isEmpty())
        m += QStringLiteral(": ") + motivoFalha_;
    return ErroBanco(m, {}, estadoFalha_, nativoFalha_);
}

detalhe::Ligacao &Conexao::ligacao(const QString &sql)
{
    if (!ligacao_) {
        const ErroBanco e = *falhaDaAbertura();
        throw ErroBanco(e.mensagem(), sql, e.estadoSql(), e.codigoNativo());
    }
    Ligacao &l = *ligacao_;
    if (l.manual && !l.transacao) {
        try {
            autocommit(l, true);
            l.manual = false;
        } catch (const ErroBanco &) {
            // A link lost while it was kept: the statement meets it too, and a
            // read is then run again on a new link (see consultar).
            if (!l.quebrada)
                throw;
        }
    }
    return l;
}

Resultado Conexao::consultar(const QString &sql, const Parametros &valores)
{
    Resultado r;
    lerNaLigacao(sql, valores, [&r](Comando &c) { r = c.ler(); }, [] { return true; });
    return r;
}

void Conexao::lerNaLigacao(const QString &sql, const Parametros &valores, const std::function<void(Comando &)> &ler,
                           const std::function<bool()> &repetivel)
{
    Ligacao &l = ligacao(sql);
    const bool recemTomada = std::exchange(l.recemTomada, false);
    std::optional<ErroBanco> perdida;
    try {
        Comando c(l, sql);
        c.rodar(valores);
        ler(c);
        return;
    } catch (const ErroBanco &e) {
        if (!recemTomada || !l.quebrada || l.transacao || !repetivel())
            throw;
        perdida = e;
    }
    // The kept connection died while it was kept (server restart, network break):
    // a read runs once more on a fresh connection.
    auto nova = ligar(l.texto);
    if (!nova)
        throw *perdida;
    ligacao_ = std::move(nova);
    Comando c(*ligacao_, sql);
    c.rodar(valores);
    ler(c);
}

int Conexao::lerLinhas(const QString &sql, const Parametros &valores, const std::function<void(Linha &)> &cada)
{
    // Rows handed are never handed again: only a read that handed none runs once more.
    int entregues = 0;
    lerNaLigacao(
        sql, valores,
        [&](Comando &c) {
            c.lerCada([&](Linha &linha) {
                ++entregues;
                cada(linha);
            });
        },
        [&entregues] { return entregues == 0; });
    return entregues;
}

std::optional<QString> Conexao::valor(const QString &sql, const Parametros &valores)
{
    const Resultado r = consultar(sql, valores);
    if (r.vazio() || r.primeira().tamanho() == 0)
        return std::nullopt;
    return r.primeira().campo(0);
}


void Conexao::fechar()
{
    if (!ligacao_)
        return;
    if (ligacao_->transacao) {
        try {
            terminar(*ligacao_, SQL_ROLLBACK);
        } catch (const ErroBanco &e) {
            if (!desfeitaPeloServidor(e.codigoNativo(), e.estadoSql()))
                ligacao_->quebrada = true;
        }
    }
    guardadas().devolver(std::move(ligacao_));
}

const QString &detalhe::textoDaLigacao(const Conexao &c)
{
    return c.ligacao_ ? c.ligacao_->texto : c.textoTentado_;
}

QElapsedTimer detalhe::desdeATentativa(const Conexao &c)
{
    return c.ligacao_ ? QElapsedTimer() : c.desdeATentativa_;
}

bool detalhe::ligacaoQuebrada(const Conexao &c)
{
    return c.ligacao_ && c.ligacao_->quebrada;
}

bool detalhe::semEsperarPor(const Conexao &c)
{
    const QString &texto = textoDaLigacao(c);
    return semEsperarServidorCalado() && !texto.isEmpty() && servidorSemResposta(servidorDoTexto(texto));
}

void detalhe::confirmarCom(Conexao &c, const QString &sql, const Parametros &valores)
{
    Ligacao &l = c.ligacao(sql);
    l.recemTomada = false;
    try {
        Comando k(l, sql, false, true);
        k.rodar(valores);
    } catch (const ErroBanco &e) {
        // Refused before it committed (its check, no such procedure): the
        // caller rolls back.
        if (e.codigoNativo() == 1644 || e.codigoNativo() == 1146 || e.codigoNativo() == 1305)
            throw;
        // As a failed COMMIT: rolled back by the server (a deadlock, a
        // certification failure) on a sound link, else of unknown outcome.
        l.transacao = false;
        if (desfeitaPeloServidor(e.codigoNativo(), e.estadoSql())) {
            l.sentencas.fechar();
            l.manual = true;
        } else if (ligacaoPerdida(e.estadoSql(), e.codigoNativo(), e.mensagem())) {
            detalhe::perderLigacao(l);
        } else {
            l.quebrada = true;
        }
        throw;
    }
    l.transacao = false;
    l.manual = true;
}

bool Conexao::religar()
{
    const QString texto = detalhe::textoDaLigacao(*this);
    if (texto.isEmpty())
        return false;
    guardadas().esquecer(texto);
    if (detalhe::semEsperarPor(*this)) {
        if (ligacao_)
            ligacao_->quebrada = true;
        return false;
    }
    Diagnostico d;
    std::unique_ptr<Ligacao> nova = ligar(texto, &d);
    if (!nova) {
        if (ligacao_)
            ligacao_->quebrada = true;
        else
            falhou(texto, d.mensagem, d.estado, d.nativo);
        return false;
    }
    ligacao_ = std::move(nova);
    return true;
}

Conexao Conexao::abrirOutra() const
{
    if (!ligacao_) {
        // The same failure, for its own try.
        Conexao c;
        c.falhou(textoTentado_, motivoFalha_, estadoFalha_, nativoFalha_);
        return c;
    }
    return abrirPorTexto(ligacao_->texto);
}

void Conexao::iniciarTransacao()
{
    if (!ligacao_)
        ligacao(QString());
    Ligacao &l = *ligacao_;
    if (l.transacao)
        throw ErroBanco(QStringLiteral("transação já iniciada nesta conexão"));
    if (leituraConfirmada_) {
        // Out of autocommit (nothing on a link a unit's commit left so) and the
        // level of the next transaction only, in one statement.
        Comando inicio(l, kInicioLeituraConfirmada);
        inicio.rodar({});
    } else if (!l.manual) {
        // A link a unit's commit left out of autocommit begins the next one as it is.
        autocommit(l, false);
    }
    l.manual = false;
    l.transacao = true;
}

void Conexao::confirmar()
{
    terminar(ligacao(QString()), SQL_COMMIT);
}

void Conexao::desfazer()
{
    terminar(ligacao(QString()), SQL_ROLLBACK);
}

bool Conexao::emTransacao() const
{
    return ligacao_ && ligacao_->transacao;
}

Conexao abrirPorTexto(const QString &texto)
{
    const QString servidor = servidorDoTexto(texto);
    if (detalhe::semEsperarServidorCalado())
        if (const std::optional<Diagnostico> calado = detalhe::servidorSemResposta(servidor)) {
            Conexao c;
            c.falhou(texto, calado->mensagem, calado->estado, calado->nativo);
            return c;
        }
    // The kept links of a server that lost a link or went unanswered are not
    // checked one by one (each check of a silent server waits its read timeout):
    // a new link tells at once whether it is back, or fails in a connect timeout.
    if (detalhe::servidorEmDuvida(servidor))
        guardadas().esquecerServidor(servidor);
    else if (auto l = guardadas().tomar(texto))
        return Conexao(std::move(l));
    QElapsedTimer desde;
    desde.start();
    Diagnostico d;
    if (auto l = ligar(texto, &d))
        return Conexao(std::move(l));
    Conexao c;
    c.falhou(texto, d.mensagem, d.estado, d.nativo);
    c.desdeATentativa_ = desde;
    return c;
}

Conexao ABRIR_CONEXAO(const QString &nomeConexao)
{
    QString motivo;
    const std::shared_ptr<const AjustesConexao> ajustes = ajustesDaConexao(nomeConexao, &motivo);
    if (!ajustes) {
        Conexao recusada; // an unknown name says nothing more
        recusada.motivoFalha_ = motivo;
        return recusada;
    }
    {
        // The settings read are the run's one state: two threads opening at once
        // must not write it at the same moment.
        static std::mutex leitura;
        std::lock_guard trava(leitura);
        estadoIni() = ajustes->estado;
    }
    return abrirPorTexto(ajustes->texto);
}

Conexao exigirConexao(const QString &nomeConexao)
{
    Conexao c = ABRIR_CONEXAO(nomeConexao);
    if (const std::optional<ErroBanco> falha = c.falhaDaAbertura();
        falha && !ligacaoPerdida(falha->estadoSql(), falha->codigoNativo(), falha->mensagem())) {
        QString m = QStringLiteral("não foi possível abrir a conexão ") + nomeConexao;
        if (!c.motivoFalha_.isEmpty())
            m += QStringLiteral(": ") + c.motivoFalha_;
        throw ErroBanco(m, {}, falha->estadoSql(), falha->codigoNativo());
    }
    return c;
}

bool driverNaoRegistrado(const ErroBanco &falha)
{
    return falha.estadoSql() == u"IM002" || falha.mensagem().contains(u"Can't open lib");
}

void esvaziarConexoesGuardadas()
{
    guardadas().esvaziar();
    detalhe::esquecerServidores();
}

Transacao::Transacao(Conexao &c) : conexao_(c)
{
    conexao_.iniciarTransacao();
}

Transacao::~Transacao()
{
    if (!encerrada_ && conexao_.emTransacao()) {
        try {
            conexao_.desfazer();
        } catch (const ErroBanco &) {
        }
    }
}

void Transacao::confirmar()
{
    encerrada_ = true;
    conexao_.confirmar();
}

} // namespace arv::db
