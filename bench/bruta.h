#pragma once

#include "core/db/valor.h"

#include <QByteArray>
#include <QString>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// The columns of one kept statement bound once, at its first run, to buffers of
// many rows each: every later run fetches into them with nothing to describe or
// bind again.
class ColunasBrutas {
public:
    using Celula = std::optional<std::string>;

    // The rows of the open cursor fetched to its end (and, when asked, each
    // row's cells copied out); the cursor is closed, the bindings kept.
    int buscar(SQLHSTMT st, std::vector<std::vector<Celula>> *celulas = nullptr)
    {
        if (!ligadas_)
            ligar(st);
        int linhas = 0;
        if (colunas_ > 0)
            while (SQL_SUCCEEDED(SQLFetch(st))) {
                if (celulas)
                    for (SQLULEN r = 0; r < lidas_; ++r) {
                        std::vector<Celula> &linha = celulas->emplace_back();
                        for (size_t c = 0; c < dados_.size(); ++c) {
                            const SQLLEN n = ind_[c][r];
                            if (n == SQL_NULL_DATA)
                                linha.emplace_back();
                            else
                                linha.emplace_back(std::in_place, dados_[c].data() + r * larguras_[c],
                                                   std::min(static_cast<size_t>(n), larguras_[c] - 1));
                        }
                    }
                linhas += static_cast<int>(lidas_);
            }
        SQLFreeStmt(st, SQL_CLOSE);
        return linhas;
    }

private:
    static constexpr SQLULEN kPorBusca = 256;

    void ligar(SQLHSTMT st)
    {
        ligadas_ = true;
        SQLNumResultCols(st, &colunas_);
        dados_.resize(static_cast<size_t>(colunas_));
        larguras_.resize(static_cast<size_t>(colunas_));
        ind_.assign(static_cast<size_t>(colunas_), std::vector<SQLLEN>(kPorBusca));
        for (SQLUSMALLINT c = 1; c <= colunas_; ++c) {
            // Wide enough for the value as text: a date's or a number's bytes are
            // fewer than its characters.
            SQLLEN octetos = 0, caracteres = 0;
            SQLColAttribute(st, c, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &octetos);
            SQLColAttribute(st, c, SQL_DESC_DISPLAY_SIZE, nullptr, 0, nullptr, &caracteres);
            const size_t i = c - 1;
            const SQLLEN largura = std::clamp<SQLLEN>(std::max(octetos, caracteres), 1, 4096) + 1;
            larguras_[i] = static_cast<size_t>(largura);
            dados_[i].resize(static_cast<size_t>(largura) * kPorBusca);
            SQLBindCol(st, c, SQL_C_CHAR, dados_[i].data(), largura, ind_[i].data());
        }
        SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kPorBusca), 0);
        SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &lidas_, 0);
    }

    bool ligadas_ = false;
    SQLSMALLINT colunas_ = 0;
    SQLULEN lidas_ = 0;
    std::vector<std::vector<char>> dados_;
    std::vector<size_t> larguras_;
    std::vector<std::vector<SQLLEN>> ind_;
};

// One raw ODBC connection that runs statements with their bound values and
// fetches their rows to the end as UTF-8 text, as plainly as ODBC allows: each
// statement prepared once by its text and kept, as a hand-written client keeps
// the few it runs again and again (and as the project's layer keeps its own), its
// columns bound once to buffers of many rows, no conversion to anything. What a
// list costs without the project's layer. A benchmark keeps one for its run, as
// the layer keeps its connections, so a statement is prepared once, not once for
// every round the benchmark library makes.
class Bruta {
public:
    explicit Bruta(const QString &texto)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        if (!SQL_SUCCEEDED(SQLDriverConnectW(dbc_, nullptr,
                                             const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(texto.utf16())),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            std::fputs("raw connection failed\n", stderr);
    }
    ~Bruta()
    {
        for (auto &[sql, s] : sentencas_)
            SQLFreeHandle(SQL_HANDLE_STMT, s->st);
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
    Bruta(const Bruta &) = delete;
    Bruta &operator=(const Bruta &) = delete;

    // The rows fetched; -1 when the statement failed.
    int lerTudo(const QString &sql, const arv::db::Parametros &valores)
    {
        std::unique_ptr<Sentenca> &s = sentencas_[sql];
        if (!s) {
            s = std::make_unique<Sentenca>();
            SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &s->st);
            if (!SQL_SUCCEEDED(SQLPrepareW(s->st, const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(sql.utf16())),
                                           SQL_NTS))) {
                SQLFreeHandle(SQL_HANDLE_STMT, s->st);
                sentencas_.erase(sql);
                return -1;
            }
        }
        if (!s->executar(valores)) {
            // A handle whose run was refused is not run again.
            SQLFreeHandle(SQL_HANDLE_STMT, s->st);
            sentencas_.erase(sql);
            return -1;
        }
        return s->colunas.buscar(s->st);
    }

private:
    struct Sentenca {
        SQLHSTMT st = SQL_NULL_HSTMT;
        std::vector<SQLBIGINT> numeros;
        std::vector<QByteArray> textos;
        std::vector<SQLLEN> ind;
        ColunasBrutas colunas;

        bool executar(const arv::db::Parametros &valores)
        {
            numeros.resize(valores.size());
            textos.resize(valores.size());
            ind.resize(valores.size());
            for (size_t i = 0; i < valores.size(); ++i) {
                const arv::db::Valor &v = valores[i];
                const auto n = static_cast<SQLUSMALLINT>(i + 1);
                if (v.tipo() == arv::db::Valor::Tipo::Inteiro) {
                    numeros[i] = v.numero();
                    ind[i] = 0;
                    SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &numeros[i], 0, &ind[i]);
                } else {
                    textos[i] = v.texto().toUtf8();
                    ind[i] = v.ehNulo() ? SQL_NULL_DATA : textos[i].size();
                    SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                     static_cast<SQLULEN>(std::max<qsizetype>(textos[i].size(), 1)), 0,
                                     textos[i].data(), ind[i], &ind[i]);
                }
            }
            return SQL_SUCCEEDED(SQLExecute(st));
        }
    };

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    // Its bound buffers stay where they are: one allocation each.
    std::unordered_map<QString, std::unique_ptr<Sentenca>> sentencas_;
};

// Reads run at once on `n` raw connections of their own, each on a thread of its
// own that keeps its connection, as a screen's reads ahead run: a read goes to the
// first connection free, its statement prepared once there and kept.
class BrutasParalelas {
public:
    BrutasParalelas(const QString &texto, int n)
    {
        for (int i = 0; i < n; ++i)
            fios_.emplace_back([this, texto] { trabalhar(texto); });
    }
    ~BrutasParalelas()
    {
        {
            std::lock_guard trava(mutex_);
            fim_ = true;
        }
        vez_.notify_all();
        for (std::thread &f : fios_)
            f.join();
    }
    BrutasParalelas(const BrutasParalelas &) = delete;
    BrutasParalelas &operator=(const BrutasParalelas &) = delete;

    // The rows the read will have fetched (-1 when it failed).
    std::future<int> ler(const QString &sql, const arv::db::Parametros &valores)
    {
        Pedido p{sql, valores, {}};
        std::future<int> r = p.linhas.get_future();
        {
            std::lock_guard trava(mutex_);
            fila_.push_back(std::move(p));
        }
        vez_.notify_one();
        return r;
    }

private:
    struct Pedido {
        QString sql;
        arv::db::Parametros valores;
        std::promise<int> linhas;
    };

    void trabalhar(const QString &texto)
    {
        Bruta b(texto);
        for (;;) {
            Pedido p;
            {
                std::unique_lock trava(mutex_);
                vez_.wait(trava, [&] { return fim_ || !fila_.empty(); });
                if (fila_.empty())
                    return;
                p = std::move(fila_.front());
                fila_.pop_front();
            }
            p.linhas.set_value(b.lerTudo(p.sql, p.valores));
        }
    }

    std::mutex mutex_;
    std::condition_variable vez_;
    std::deque<Pedido> fila_;
    bool fim_ = false;
    std::vector<std::thread> fios_;
};
