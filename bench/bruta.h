#pragma once

#include "core/db/valor.h"

#include <QByteArray>
#include <QString>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// One raw ODBC connection that runs a statement with its bound values and fetches
// its rows to the end as UTF-8 text, as plainly as ODBC allows: bound columns,
// many rows per fetch, no conversion to anything. What a list costs without the
// project's layer.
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
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
    Bruta(const Bruta &) = delete;
    Bruta &operator=(const Bruta &) = delete;

    // The rows fetched; -1 when the statement failed.
    int lerTudo(const QString &sql, const arv::db::Parametros &valores)
    {
        SQLHSTMT st = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st);
        const int linhas = executar(st, sql, valores) ? buscar(st) : -1;
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        return linhas;
    }

private:
    friend class EscritaBruta; // fetches its rows as a list here does

    static bool executar(SQLHSTMT st, const QString &sql, const arv::db::Parametros &valores)
    {
        auto *texto = const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(sql.utf16()));
        if (valores.empty())
            return SQL_SUCCEEDED(SQLExecDirectW(st, texto, SQL_NTS));
        if (!SQL_SUCCEEDED(SQLPrepareW(st, texto, SQL_NTS)))
            return false;
        std::vector<SQLBIGINT> numeros(valores.size());
        std::vector<QByteArray> textos(valores.size());
        std::vector<SQLLEN> ind(valores.size());
        for (size_t i = 0; i < valores.size(); ++i) {
            const arv::db::Valor &v = valores[i];
            const auto n = static_cast<SQLUSMALLINT>(i + 1);
            if (v.tipo() == arv::db::Valor::Tipo::Inteiro) {
                numeros[i] = v.numero();
                SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &numeros[i], 0, &ind[i]);
            } else {
                textos[i] = v.texto().toUtf8();
                ind[i] = v.ehNulo() ? SQL_NULL_DATA : textos[i].size();
                SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                 static_cast<SQLULEN>(std::max<qsizetype>(textos[i].size(), 1)), 0, textos[i].data(),
                                 ind[i], &ind[i]);
            }
        }
        return SQL_SUCCEEDED(SQLExecute(st));
    }

    static int buscar(SQLHSTMT st)
    {
        constexpr SQLULEN kPorBusca = 256;
        SQLSMALLINT colunas = 0;
        SQLNumResultCols(st, &colunas);
        std::vector<std::vector<char>> dados(static_cast<size_t>(colunas));
        std::vector<std::vector<SQLLEN>> ind(static_cast<size_t>(colunas), std::vector<SQLLEN>(kPorBusca));
        std::vector<SQLLEN> larguras(static_cast<size_t>(colunas));
        for (SQLUSMALLINT c = 1; c <= colunas; ++c) {
            SQLLEN octetos = 0;
            SQLColAttribute(st, c, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &octetos);
            const size_t i = c - 1;
            larguras[i] = std::clamp<SQLLEN>(octetos, 1, 4096) + 1;
            dados[i].resize(static_cast<size_t>(larguras[i]) * kPorBusca);
            SQLBindCol(st, c, SQL_C_CHAR, dados[i].data(), larguras[i], ind[i].data());
        }
        SQLULEN lidas = 0;
        SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kPorBusca), 0);
        SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &lidas, 0);
        int linhas = 0;
        while (SQL_SUCCEEDED(SQLFetch(st)))
            linhas += static_cast<int>(lidas);
        return linhas;
    }

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
};
