#include "core/db/conexao.h"

#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"

#include <QElapsedTimer>
#include <QHash>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <map>
#include <mutex>
#include <vector>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 2-byte wide characters");

namespace arv::db {

namespace detalhe {

struct Ligacao {
    SQLHDBC dbc = SQL_NULL_HDBC;
    QString texto;
    bool transacao = false;
    bool quebrada = false; // the link to the server was lost: never reuse it
    QElapsedTimer ociosa;

    ~Ligacao()
    {
        if (dbc != SQL_NULL_HDBC) {
            SQLDisconnect(dbc);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        }
    }
};

} // namespace detalhe

namespace {

using detalhe::Ligacao;

constexpr int kTempoComando = 60;    // seconds a statement may run
constexpr int kTempoLogin = 10;      // seconds to reach the server
constexpr qint64 kVerificarApos = 15000; // ms idle after which a kept connection is checked
constexpr size_t kGuardadasPorTexto = 8;

const SQLWCHAR *w(const QString &s)
{
    return reinterpret_cast<const SQLWCHAR *>(s.utf16());
}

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

struct Diagnostico {
    QString mensagem;
    QString estado;
    int nativo = 0;
};

Diagnostico diagnostico(SQLSMALLINT tipo, SQLHANDLE h)
{
    Diagnostico d;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR estado[6] = {};
        SQLWCHAR texto[1024] = {};
        SQLINTEGER nativo = 0;
        SQLSMALLINT tam = 0;
        const SQLRETURN r = SQLGetDiagRecW(tipo, h, i, estado, &nativo, texto, 1023, &tam);
        if (!SQL_SUCCEEDED(r))
            break;
        if (i == 1) {
            d.estado = QString::fromUtf16(reinterpret_cast<const char16_t *>(estado), 5);
            d.nativo = nativo;
        } else {
            d.mensagem += u' ';
        }
        d.mensagem += QString::fromUtf16(reinterpret_cast<const char16_t *>(texto), qMin<int>(tam, 1023));
    }
    return d;
}

bool ligacaoPerdida(const Diagnostico &d)
{
    return d.estado == u"08S01" || d.estado == u"08003" || d.nativo == 2006 || d.nativo == 2013;
}

class Guardadas {
public:
    std::unique_ptr<Ligacao> tomar(const QString &texto)
    {
        std::unique_lock trava(mutex_);
        auto it = livres_.find(texto);
        while (it != livres_.end() && !it->second.empty()) {
            std::unique_ptr<Ligacao> l = std::move(it->second.back());
            it->second.pop_back();
            trava.unlock();
            if (viva(*l))
                return l;
            trava.lock();
            it = livres_.find(texto);
        }
        return nullptr;
    }

    void devolver(std::unique_ptr<Ligacao> l)
    {
        if (!l || l->quebrada)
            return;
        l->ociosa.start();
        std::lock_guard trava(mutex_);
        auto &lista = livres_[l->texto];
        if (lista.size() < kGuardadasPorTexto)
            lista.push_back(std::move(l));
    }

    void esvaziar()
    {
        std::lock_guard trava(mutex_);
        livres_.clear();
    }

private:
    static bool viva(Ligacao &l)
    {
        if (!l.ociosa.isValid() || l.ociosa.elapsed() < kVerificarApos)
            return true;
        SQLUINTEGER morta = SQL_CD_FALSE;
        const SQLRETURN r = SQLGetConnectAttr(l.dbc, SQL_ATTR_CONNECTION_DEAD, &morta, 0, nullptr);
        return SQL_SUCCEEDED(r) && morta == SQL_CD_FALSE;
    }

    std::mutex mutex_;
    std::map<QString, std::vector<std::unique_ptr<Ligacao>>> livres_;
};

Guardadas &guardadas()
{
    static Guardadas g;
    return g;
}

// One statement handle for the life of one call.
class Comando {
public:
    Comando(Ligacao &l, const QString &sql) : ligacao_(l), sql_(sql)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, l.dbc, &h_)))
            falhar(SQL_HANDLE_DBC, l.dbc);
        SQLSetStmtAttr(h_, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(kTempoComando), 0);
    }
    ~Comando()
    {
        if (h_ != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, h_);
    }
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;

    void rodar(const Parametros &valores)
    {
        if (valores.empty()) {
            verificar(SQLExecDirectW(h_, const_cast<SQLWCHAR *>(w(sql_)), SQL_NTS));
            return;
        }
        verificar(SQLPrepareW(h_, const_cast<SQLWCHAR *>(w(sql_)), SQL_NTS));
        indicadores_.resize(valores.size());
        numeros_.resize(valores.size());
        for (size_t i = 0; i < valores.size(); ++i) {
            const Valor &v = valores[i];
            const auto n = static_cast<SQLUSMALLINT>(i + 1);
            SQLRETURN r;
            if (v.tipo() == Valor::Tipo::Inteiro) {
                numeros_[i] = v.numero();
                indicadores_[i] = 0;
                r = SQLBindParameter(h_, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &numeros_[i], 0,
                                     &indicadores_[i]);
            } else if (v.ehNulo()) {
                indicadores_[i] = SQL_NULL_DATA;
                r = SQLBindParameter(h_, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0,
                                     &indicadores_[i]);
            } else {
                const QString &t = v.texto();
                indicadores_[i] = static_cast<SQLLEN>(t.size() * sizeof(SQLWCHAR));
                r = SQLBindParameter(h_, n, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                     t.size() > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR,
                                     static_cast<SQLULEN>(qMax<qsizetype>(t.size(), 1)), 0,
                                     const_cast<SQLWCHAR *>(w(t)), indicadores_[i], &indicadores_[i]);
            }
            verificar(r);
        }
        verificar(SQLExecute(h_));
    }

    qint64 linhasAfetadas()
    {
        SQLLEN n = 0;
        verificar(SQLRowCount(h_, &n));
        return n;
    }

    Resultado ler()
    {
        SQLSMALLINT ncol = 0;
        verificar(SQLNumResultCols(h_, &ncol));
        if (ncol <= 0)
            return {};
        QStringList nomes;
        nomes.reserve(ncol);
        for (SQLSMALLINT c = 1; c <= ncol; ++c) {
            SQLWCHAR nome[256] = {};
            SQLSMALLINT tam = 0, tipo = 0, dec = 0, nulavel = 0;
            SQLULEN tamanhoColuna = 0;
            verificar(SQLDescribeColW(h_, c, nome, 255, &tam, &tipo, &tamanhoColuna, &dec, &nulavel));
            nomes << QString::fromUtf16(reinterpret_cast<const char16_t *>(nome), qMin<int>(tam, 255));
        }
        auto colunas = std::make_shared<const Colunas>(std::move(nomes));
        std::vector<Linha> linhas;
        for (;;) {
            const SQLRETURN r = SQLFetch(h_);
            if (r == SQL_NO_DATA)
                break;
            verificar(r);
            std::vector<Campo> campos;
            campos.reserve(static_cast<size_t>(ncol));
            for (SQLSMALLINT c = 1; c <= ncol; ++c)
                campos.push_back(lerCampo(c));
            linhas.emplace_back(colunas, std::move(campos));
        }
        while (SQL_SUCCEEDED(SQLMoreResults(h_))) {
        }
        return Resultado(colunas, std::move(linhas));
    }

private:
    Campo lerCampo(SQLSMALLINT c)
    {
        SQLWCHAR buf[256];
        SQLLEN ind = 0;
        SQLRETURN r = SQLGetData(h_, static_cast<SQLUSMALLINT>(c), SQL_C_WCHAR, buf, sizeof buf, &ind);
        verificar(r);
        if (ind == SQL_NULL_DATA)
            return std::nullopt;
        QString texto;
        auto acrescentar = [&](SQLLEN indicador, SQLRETURN ret) {
            qsizetype chars;
            if (ret == SQL_SUCCESS_WITH_INFO && (indicador == SQL_NO_TOTAL || indicador >= SQLLEN(sizeof buf)))
                chars = 255; // buffer full, NUL-terminated
            else
                chars = indicador / SQLLEN(sizeof(SQLWCHAR));
            texto.append(QStringView(reinterpret_cast<const char16_t *>(buf), chars));
        };
        acrescentar(ind, r);
        while (r == SQL_SUCCESS_WITH_INFO) {
            r = SQLGetData(h_, static_cast<SQLUSMALLINT>(c), SQL_C_WCHAR, buf, sizeof buf, &ind);
            if (r == SQL_NO_DATA)
                break;
            verificar(r);
            acrescentar(ind, r);
        }
        return texto;
    }

    void verificar(SQLRETURN r)
    {
        if (SQL_SUCCEEDED(r) || r == SQL_NO_DATA)
            return;
        falhar(SQL_HANDLE_STMT, h_);
    }

    [[noreturn]] void falhar(SQLSMALLINT tipo, SQLHANDLE h)
    {
        const Diagnostico d = diagnostico(tipo, h);
        if (ligacaoPerdida(d))
            ligacao_.quebrada = true;
        throw ErroBanco(d.mensagem.isEmpty() ? QStringLiteral("falha do driver de banco de dados") : d.mensagem,
                        sql_, d.estado, d.nativo);
    }

    Ligacao &ligacao_;
    const QString &sql_;
    SQLHSTMT h_ = SQL_NULL_HSTMT;
    std::vector<SQLLEN> indicadores_;
    std::vector<SQLBIGINT> numeros_;
};

std::unique_ptr<Ligacao> ligar(const QString &texto)
{
    SQLHENV env = ambiente();
    if (env == SQL_NULL_HENV)
        return nullptr;
    auto l = std::make_unique<Ligacao>();
    l->texto = texto;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &l->dbc))) {
        l->dbc = SQL_NULL_HDBC;
        return nullptr;
    }
    SQLSetConnectAttr(l->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(kTempoLogin), 0);
    const SQLRETURN r = SQLDriverConnectW(l->dbc, nullptr, const_cast<SQLWCHAR *>(w(texto)), SQL_NTS, nullptr, 0,
                                          nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(r)) {
        SQLFreeHandle(SQL_HANDLE_DBC, l->dbc);
        l->dbc = SQL_NULL_HDBC;
        return nullptr;
    }
    return l;
}

void autocommit(Ligacao &l, bool ligado)
{
    const SQLRETURN r = SQLSetConnectAttr(
        l.dbc, SQL_ATTR_AUTOCOMMIT,
        reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(ligado ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)), 0);
    if (!SQL_SUCCEEDED(r)) {
        const Diagnostico d = diagnostico(SQL_HANDLE_DBC, l.dbc);
        if (ligacaoPerdida(d))
            l.quebrada = true;
        throw ErroBanco(d.mensagem, {}, d.estado, d.nativo);
    }
}

void terminar(Ligacao &l, SQLSMALLINT como)
{
    const SQLRETURN r = SQLEndTran(SQL_HANDLE_DBC, l.dbc, como);
    l.transacao = false;
    if (!SQL_SUCCEEDED(r)) {
        const Diagnostico d = diagnostico(SQL_HANDLE_DBC, l.dbc);
        l.quebrada = true; // the transaction's outcome is unknown: do not reuse
        throw ErroBanco(d.mensagem, {}, d.estado, d.nativo);
    }
    autocommit(l, true);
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
    }
    return *this;
}

bool Conexao::conectado() const
{
    return ligacao_ != nullptr;
}

detalhe::Ligacao &Conexao::ligacao(const QString &sql)
{
    if (!ligacao_)
        throw ErroBanco(QStringLiteral("conexão com o banco de dados não aberta"), sql);
    return *ligacao_;
}

qint64 Conexao::executar(const QString &sql, const Parametros &valores)
{
    Comando c(ligacao(sql), sql);
    c.rodar(valores);
    return c.linhasAfetadas();
}

Resultado Conexao::consultar(const QString &sql, const Parametros &valores)
{
    Comando c(ligacao(sql), sql);
    c.rodar(valores);
    return c.ler();
}

std::optional<QString> Conexao::valor(const QString &sql, const Parametros &valores)
{
    const Resultado r = consultar(sql, valores);
    if (r.vazio() || r.primeira().tamanho() == 0)
        return std::nullopt;
    return r.primeira().campo(0);
}

qint64 Conexao::ultimoId()
{
    return valor(QStringLiteral("SELECT LAST_INSERT_ID()")).value_or(QString()).toLongLong();
}

void Conexao::fechar()
{
    if (!ligacao_)
        return;
    if (ligacao_->transacao) {
        try {
            terminar(*ligacao_, SQL_ROLLBACK);
        } catch (const ErroBanco &) {
            ligacao_->quebrada = true;
        }
    }
    guardadas().devolver(std::move(ligacao_));
}

void Conexao::iniciarTransacao()
{
    Ligacao &l = ligacao(QString());
    if (l.transacao)
        throw ErroBanco(QStringLiteral("transação já iniciada nesta conexão"));
    autocommit(l, false);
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
    if (auto l = guardadas().tomar(texto))
        return Conexao(std::move(l));
    return Conexao(ligar(texto));
}

Conexao ABRIR_CONEXAO(const QString &nomeConexao)
{
    const QString arquivo = arquivoDaConexao(nomeConexao);
    if (arquivo.isEmpty() || !lerArquivoIni(arquivo))
        return Conexao();
    return abrirPorTexto(textoConexao(estadoIni()));
}

void esvaziarConexoesGuardadas()
{
    guardadas().esvaziar();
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
