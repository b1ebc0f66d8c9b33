#pragma once

#include "bruta.h"

#include <QString>

#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One raw ODBC connection out of autocommit (or in it, for reads outside a unit's
// transaction) whose statements are prepared once by their text and kept: the
// fewest statements that write a unit's rows, as plainly as ODBC allows. Values go as text (an empty optional is NULL); a result's first
// column (the keys of an insert's RETURNING) is read to its end.
class EscritaBruta {
public:
    using Valores = std::vector<std::optional<std::string>>;

    explicit EscritaBruta(const QString &texto, bool autocommit = false)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        if (!SQL_SUCCEEDED(SQLDriverConnectW(dbc_, nullptr,
                                             const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(texto.utf16())),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            std::fputs("raw connection failed\n", stderr);
        if (!autocommit)
            SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    }
    ~EscritaBruta()
    {
        for (auto &[sql, p] : preparadas_)
            SQLFreeHandle(SQL_HANDLE_STMT, p.st);
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
    EscritaBruta(const EscritaBruta &) = delete;
    EscritaBruta &operator=(const EscritaBruta &) = delete;

    bool ok = true;

    std::vector<std::string> rodar(const std::string &sql, const Valores &valores = {})
    {
        const SQLHSTMT st = executar(sql, valores).st;
        std::vector<std::string> r;
        SQLSMALLINT colunas = 0;
        SQLNumResultCols(st, &colunas);
        while (colunas > 0 && SQL_SUCCEEDED(SQLFetch(st))) {
            char buf[64];
            SQLLEN tam = 0;
            if (SQL_SUCCEEDED(SQLGetData(st, 1, SQL_C_CHAR, buf, sizeof buf, &tam)) && tam >= 0)
                r.emplace_back(buf, static_cast<size_t>(tam));
        }
        SQLFreeStmt(st, SQL_CLOSE);
        SQLFreeStmt(st, SQL_RESET_PARAMS);
        return r;
    }

    // Every column of every row fetched as Bruta fetches them; the rows counted.
    int lerTudo(const std::string &sql, const Valores &valores = {})
    {
        Preparada &p = executar(sql, valores);
        const int linhas = p.colunas.buscar(p.st);
        SQLFreeStmt(p.st, SQL_RESET_PARAMS);
        return linhas;
    }

    // Every row with its cells as text (an empty optional is NULL).
    std::vector<std::vector<ColunasBrutas::Celula>> linhas(const std::string &sql, const Valores &valores = {})
    {
        std::vector<std::vector<ColunasBrutas::Celula>> r;
        Preparada &p = executar(sql, valores);
        p.colunas.buscar(p.st, &r);
        SQLFreeStmt(p.st, SQL_RESET_PARAMS);
        return r;
    }

    void confirmar()
    {
        if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_COMMIT)))
            ok = false;
    }

    // Ends a transaction that only read, as a unit that read alone ends it.
    void desfazer()
    {
        if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK)))
            ok = false;
    }

private:
    // A statement and the columns of its rows, bound once (lerTudo).
    struct Preparada {
        SQLHSTMT st = SQL_NULL_HSTMT;
        ColunasBrutas colunas;
    };

    Preparada &executar(const std::string &sql, const Valores &valores)
    {
        Preparada &p = preparadas_[sql];
        SQLHSTMT &st = p.st;
        if (st == SQL_NULL_HSTMT) {
            SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st);
            if (!SQL_SUCCEEDED(SQLPrepareA(st, reinterpret_cast<SQLCHAR *>(const_cast<char *>(sql.c_str())), SQL_NTS)))
                falhou(st, sql);
        }
        tamanhos_.assign(valores.size(), 0);
        for (size_t i = 0; i < valores.size(); ++i) {
            tamanhos_[i] = valores[i] ? static_cast<SQLLEN>(valores[i]->size()) : SQL_NULL_DATA;
            SQLBindParameter(st, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             valores[i] ? valores[i]->size() + 1 : 1, 0,
                             valores[i] ? const_cast<char *>(valores[i]->c_str()) : nullptr, 0, &tamanhos_[i]);
        }
        if (!SQL_SUCCEEDED(SQLExecute(st)))
            falhou(st, sql);
        return p;
    }

    // The first failure's driver text is shown: a benchmark that skips says why.
    void falhou(SQLHSTMT st, const std::string &sql)
    {
        if (!std::exchange(ok, false))
            return;
        SQLCHAR estado[6] = {}, texto[512] = {};
        SQLINTEGER nativo = 0;
        SQLSMALLINT n = 0;
        SQLGetDiagRecA(SQL_HANDLE_STMT, st, 1, estado, &nativo, texto, sizeof texto, &n);
        std::fprintf(stderr, "raw statement failed (%s %s): %.200s\n", estado, texto, sql.c_str());
    }

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    std::map<std::string, Preparada> preparadas_; // a node each: bound buffers stay put
    std::vector<SQLLEN> tamanhos_;
};

// A statement's bound values as the raw writer sends them: numbers and text as text.
inline EscritaBruta::Valores textos(const arv::db::Parametros &valores)
{
    EscritaBruta::Valores r;
    for (const arv::db::Valor &v : valores) {
        if (v.ehNulo())
            r.emplace_back();
        else if (v.tipo() == arv::db::Valor::Tipo::Inteiro)
            r.emplace_back(std::to_string(v.numero()));
        else
            r.emplace_back(v.texto().toStdString());
    }
    return r;
}

inline std::optional<std::string> t(const char *s)
{
    return std::string(s);
}

// The statement of `linhas` rows of one row text, with RETURNING when asked.
inline std::string varias(const char *insercao, const char *linha, int linhas, const char *retorno = nullptr)
{
    std::string sql = std::string(insercao) + " VALUES ";
    for (int i = 0; i < linhas; ++i)
        sql += (i ? ", " : "") + std::string(linha);
    if (retorno)
        sql += std::string(" RETURNING ") + retorno;
    return sql;
}
