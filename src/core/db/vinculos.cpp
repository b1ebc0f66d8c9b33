/*
 * Binds a statement's values to ODBC parameters and reuses the bindings from one run to the next.
 * ODBC reads the bound buffers and indicators when the statement executes, so they live in this
 * object and must stay in place until then. A later run with fitting kinds and sizes only copies
 * new values into the same memory, without calling the driver.
 */
#include "core/db/vinculos.h"

#include <QByteArray>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace arv::db::detalhe {

namespace {

// Counts calls to SQLBindParameter, failed ones included, over all threads of the process.
std::atomic<long long> vinculados{0};

// Room a text's buffer is given past its value, so that the next run's values of
// about the same length fit it.
constexpr size_t kFolgaMinima = 64;
// Past this many bytes a text is bound as a long one.
constexpr size_t kTextoCurto = 8000;

// The UTF-8 length of a text all of whose characters are ASCII; -1 otherwise.
qsizetype tamanhoAscii(const QString &t)
{
    // One unit at or above 0x80 settles it: "São" gives -1 and takes the UTF-8 conversion, where
    // it measures 4 bytes.
    const char16_t *p = reinterpret_cast<const char16_t *>(t.constData());
    for (qsizetype i = 0, n = t.size(); i < n; ++i)
        if (p[i] >= 0x80)
            return -1;
    return t.size();
}

} // namespace

long long parametrosVinculados()
{
    return vinculados.load();
}

// The same statement handle must come with this object on each call, because a kept binding is not
// announced to the driver again.
SQLRETURN Vinculos::vincular(SQLHSTMT h, const Parametros &valores)
{
    if (vinculos_.size() != valores.size()) {
        // Buffers move when the list grows: every value is bound again.
        if (!vinculos_.empty())
            SQLFreeStmt(h, SQL_RESET_PARAMS);
        vinculos_.clear();
        vinculos_.resize(valores.size());
    }
    // Owns the converted bytes that a raw pointer refers to until they are copied below.
    QByteArray outros;
    for (size_t i = 0; i < valores.size(); ++i) {
        const Valor &valor = valores[i];
        Vinculo &v = vinculos_[i];
        // Marked before the bind is tried; a failure clears the whole list, so the mark never
        // outlives a failed bind.
        const bool ligado = std::exchange(v.ligado, true);
        const auto n = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN r = SQL_SUCCESS;
        if (valor.tipo() == Valor::Tipo::Inteiro) {
            v.numero = valor.numero();
            if (!ligado || v.tipo != Tipo::Numero) {
                v.tipo = Tipo::Numero;
                r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &v.numero, 0,
                                     &v.indicador);
                ++vinculados;
            }
            // Set on every run, since an earlier NULL in this place left SQL_NULL_DATA here.
            v.indicador = 0;
        } else if (valor.ehNulo()) {
            if (!ligado) {
                // Bound as a text with room, so that a value in its place later fits.
                v.tipo = Tipo::Texto;
                v.capacidade = kFolgaMinima;
                v.texto = std::make_unique<char[]>(v.capacidade);
                r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                     static_cast<SQLULEN>(v.capacidade), 0, v.texto.get(),
                                     static_cast<SQLLEN>(v.capacidade), &v.indicador);
                ++vinculados;
            }
            // The indicator alone makes the value NULL, so a place already bound as a number or a
            // text keeps its binding.
            v.indicador = SQL_NULL_DATA;
        } else {
            const QString &t = valor.texto();
            const char *bytes = nullptr;
            qsizetype tamanho = tamanhoAscii(t);
            if (tamanho < 0) {
                outros = t.toUtf8();
                bytes = outros.constData();
                tamanho = outros.size();
            }
            const auto largura = static_cast<size_t>(tamanho);
            // Exactly 8000 bytes is still a short text; 8001 changes the kind and forces a new
            // bind.
            const Tipo tipo = largura > kTextoCurto ? Tipo::TextoLongo : Tipo::Texto;
            // The floor of 1 makes a place with zero capacity get a buffer even for an empty text.
            if (!ligado || v.tipo != tipo || v.capacidade < std::max<size_t>(largura, 1)) {
                v.tipo = tipo;
                // A 10-byte value gets 64 bytes, a 100-byte one exactly 100.
                v.capacidade = std::max(largura, kFolgaMinima);
                v.texto = std::make_unique<char[]>(v.capacidade);
                r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR,
                                     tipo == Tipo::TextoLongo ? SQL_LONGVARCHAR : SQL_VARCHAR,
                                     static_cast<SQLULEN>(v.capacidade), 0, v.texto.get(),
                                     static_cast<SQLLEN>(v.capacidade), &v.indicador);
                ++vinculados;
            }
            if (bytes) {
                std::memcpy(v.texto.get(), bytes, largura);
            } else {
                const char16_t *p = reinterpret_cast<const char16_t *>(t.constData());
                char *d = v.texto.get();
                for (size_t k = 0; k < largura; ++k)
                    d[k] = static_cast<char>(p[k]);
            }
            // The length is given explicitly, as no terminator is written to the buffer.
            v.indicador = static_cast<SQLLEN>(largura);
        }
        if (!SQL_SUCCEEDED(r)) {
            // The driver must drop its pointers before the buffers are freed; the next call then
            // binds everything afresh.
            SQLFreeStmt(h, SQL_RESET_PARAMS);
            vinculos_.clear();
            return r;
        }
    }
    return SQL_SUCCESS;
}

} // namespace arv::db::detalhe
