#include "core/db/busca_linhas.h"

#include "core/db/erro_banco.h"

#include <QByteArray>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <memory>
#include <utility>

namespace arv::db::detalhe {

namespace {

// A cell's buffer holds whatever its column may hold. A column that may hold more
// than the largest buffer (a long text) is read one row to a fetch, and a value
// longer than its buffer read again whole: the driver cannot go back to a row of
// a larger rowset.
constexpr SQLLEN kLarguraMinima = 64; // numbers and dates as text, whatever their declared size
constexpr SQLLEN kLarguraMaxima = 4096;
// Rows to a fetch: as many as fit about this many bytes of buffers (small enough
// that a rowset is still in the processor's cache when its texts are made), and
// no more than the result holds when the driver tells (a lookup's one row does
// not take the buffers of a list).
constexpr size_t kBytesPorBusca = 256 * 1024;
constexpr SQLULEN kLinhasPorBuscaMaximo = 1024;

// Puts the statement back to one unbound row per fetch, whatever happens.
class Restaurar {
public:
    explicit Restaurar(SQLHSTMT h) : h_(h) {}
    ~Restaurar()
    {
        SQLFreeStmt(h_, SQL_UNBIND);
        SQLSetStmtAttr(h_, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
        SQLSetStmtAttr(h_, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(h_, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_BIND_BY_COLUMN)), 0);
    }
    Restaurar(const Restaurar &) = delete;
    Restaurar &operator=(const Restaurar &) = delete;

private:
    SQLHSTMT h_;
};

// A value that did not fit its buffer, read whole in pieces from the row just fetched.
QString lerInteiro(SQLHSTMT h, SQLUSMALLINT coluna, const std::function<void(short)> &verificar)
{
    QByteArray bytes;
    char pedaco[8192];
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN r = SQLGetData(h, coluna, SQL_C_CHAR, pedaco, sizeof pedaco, &ind);
        if (r == SQL_NO_DATA)
            break;
        verificar(r);
        if (ind == SQL_NULL_DATA)
            break;
        // A piece that did not end the value fills the buffer but its final NUL.
        const bool cheio = r == SQL_SUCCESS_WITH_INFO && (ind == SQL_NO_TOTAL || ind >= SQLLEN(sizeof pedaco));
        bytes.append(pedaco, cheio ? qsizetype(sizeof pedaco) - 1 : qsizetype(ind));
        if (!cheio)
            break;
    }
    return QString::fromUtf8(bytes);
}

} // namespace

namespace {

// The rows of an executed statement, each row's fields written into the vector
// the destination hands out for it (as many as the columns), which is told when
// the row is whole.
template <typename Destino>
void percorrer(SQLHSTMT h, const std::function<void(short)> &verificar, FormaResultado *forma, Destino &destino)
{
    SQLSMALLINT ncol = 0;
    verificar(SQLNumResultCols(h, &ncol));
    if (ncol <= 0)
        return;
    const auto n = static_cast<size_t>(ncol);
    FormaResultado lida;
    FormaResultado &f = forma ? *forma : lida;
    if (!f.colunas || f.larguras.size() != n) {
        QStringList nomes;
        nomes.reserve(ncol);
        f.larguras.assign(n, 0);
        f.longa = false;
        for (SQLUSMALLINT c = 1; c <= n; ++c) {
            SQLWCHAR nome[256] = {};
            SQLSMALLINT tam = 0, tipo = 0, dec = 0, nulavel = 0;
            SQLULEN tamanhoColuna = 0;
            verificar(SQLDescribeColW(h, c, nome, 255, &tam, &tipo, &tamanhoColuna, &dec, &nulavel));
            nomes << QString::fromUtf16(reinterpret_cast<const char16_t *>(nome), qMin<int>(tam, 255));
            SQLLEN octetos = 0;
            verificar(SQLColAttributeW(h, c, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &octetos));
            f.longa = f.longa || octetos <= 0 || octetos > kLarguraMaxima;
            f.larguras[c - 1] = std::clamp(octetos, kLarguraMinima, kLarguraMaxima) + 1; // and its NUL
        }
        f.colunas = std::make_shared<const Colunas>(std::move(nomes));
    }
    const std::vector<SQLLEN> &larguras = f.larguras;
    const bool longa = f.longa;
    size_t bytesLinha = 0;
    for (const SQLLEN l : larguras)
        bytesLinha += static_cast<size_t>(l) + sizeof(SQLLEN);
    SQLULEN porBusca = longa ? 1 : std::clamp<SQLULEN>(kBytesPorBusca / bytesLinha, 1, kLinhasPorBuscaMaximo);
    // The driver keeps the whole result and counts it; a count it does not know
    // (or gets wrong) only changes how many fetches read it, and how often the
    // rows' list grows.
    SQLLEN total = 0;
    if (!SQL_SUCCEEDED(SQLRowCount(h, &total)) || total < 0)
        total = 0;
    if (porBusca > 1 && total > 0)
        porBusca = std::min(porBusca, static_cast<SQLULEN>(total));

    const Restaurar restaurar(h);
    // Bound by row: a row's indicators and values lie together, in the order they
    // are read, rather than spread over a buffer per column.
    std::vector<size_t> deslocamentos(n);
    size_t tamanhoLinha = 0;
    for (size_t i = 0; i < n; ++i) {
        deslocamentos[i] = tamanhoLinha;
        tamanhoLinha += sizeof(SQLLEN) + (static_cast<size_t>(larguras[i]) + 7) / 8 * 8;
    }
    // Written by the driver before it is read: not cleared first. One buffer per
    // thread, kept from one result to the next: a new one for every list made the
    // allocator gather every small block freed since (a large request does). A
    // read made while the rows of another are handed (a reader that looks
    // something up per row) takes a buffer of its own.
    thread_local std::unique_ptr<SQLLEN[]> guardado;
    thread_local size_t capacidade = 0;
    thread_local bool emUso = false;
    const size_t preciso = tamanhoLinha / sizeof(SQLLEN) * porBusca;
    std::unique_ptr<SQLLEN[]> proprio;
    SQLLEN *buffer = nullptr;
    if (emUso) {
        proprio = std::make_unique_for_overwrite<SQLLEN[]>(preciso);
        buffer = proprio.get();
    } else {
        if (preciso > capacidade) {
            guardado.reset();
            guardado = std::make_unique_for_overwrite<SQLLEN[]>(preciso);
            capacidade = preciso;
        }
        buffer = guardado.get();
    }
    struct Uso {
        explicit Uso(bool tomar) : tomado(tomar && !std::exchange(emUso, true)) {}
        ~Uso()
        {
            if (tomado)
                emUso = false;
        }
        Uso(const Uso &) = delete;
        Uso &operator=(const Uso &) = delete;
        const bool tomado;
    };
    const Uso uso(!proprio);
    char *const base = reinterpret_cast<char *>(buffer);
    for (SQLUSMALLINT c = 1; c <= n; ++c) {
        char *const celula = base + deslocamentos[c - 1];
        verificar(SQLBindCol(h, c, SQL_C_CHAR, celula + sizeof(SQLLEN), larguras[c - 1],
                             reinterpret_cast<SQLLEN *>(celula)));
    }
    SQLULEN lidas = 0;
    verificar(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQLULEN(tamanhoLinha)), 0));
    verificar(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(porBusca), 0));
    verificar(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &lidas, 0));

    destino.comecar(f.colunas, n, total);
    // A list repeats many of its values row after row (a status, a type, a date):
    // a value whose bytes are the ones of the same column a row above shares that
    // row's text instead of making its own. The bytes and the text are kept while
    // the text stands for them.
    std::vector<std::string> acimaBytes(n);
    std::vector<Campo> acima(n);
    std::vector<char> acimaVale(n, 0);
    const auto texto = [&](size_t c, const char *bytes, SQLLEN tam) -> const Campo & {
        std::string &b = acimaBytes[c];
        const auto t = static_cast<size_t>(tam);
        if (acimaVale[c] && b.size() == t && std::memcmp(b.data(), bytes, t) == 0)
            return acima[c];
        b.assign(bytes, t);
        acimaVale[c] = 1;
        acima[c] = QString::fromUtf8(bytes, tam);
        return acima[c];
    };
    for (;;) {
        const SQLRETURN r = SQLFetch(h);
        if (r == SQL_NO_DATA)
            break;
        verificar(r);
        for (SQLULEN l = 0; l < lidas; ++l) {
            std::vector<Campo> &campos = destino.campos();
            for (size_t c = 0; c < n; ++c) {
                const char *const celula = base + l * tamanhoLinha + deslocamentos[c];
                SQLLEN tam;
                std::memcpy(&tam, celula, sizeof tam);
                if (tam != SQL_NULL_DATA && tam != SQL_NO_TOTAL && tam < larguras[c]) {
                    campos[c] = texto(c, celula + sizeof(SQLLEN), tam);
                    continue;
                }
                acimaVale[c] = 0;
                if (tam == SQL_NULL_DATA)
                    campos[c].reset();
                else if (porBusca == 1)
                    campos[c] = lerInteiro(h, static_cast<SQLUSMALLINT>(c + 1), verificar);
                else
                    throw ErroBanco(QStringLiteral("o driver devolveu na coluna %1 um valor maior que o declarado")
                                        .arg(c + 1));
            }
            destino.pronta();
        }
    }
    while (SQL_SUCCEEDED(SQLMoreResults(h))) {
    }
}

// Every row kept, in a result.
struct Coleta {
    void comecar(const std::shared_ptr<const Colunas> &c, size_t n, SQLLEN total)
    {
        colunas = c;
        tamanho = n;
        linhas.reserve(static_cast<size_t>(std::min<SQLLEN>(total, 1 << 20)));
    }
    std::vector<Campo> &campos()
    {
        atual.assign(tamanho, Campo());
        return atual;
    }
    void pronta() { linhas.emplace_back(colunas, std::move(atual)); }

    std::shared_ptr<const Colunas> colunas;
    size_t tamanho = 0;
    std::vector<Campo> atual;
    std::vector<Linha> linhas;
};

} // namespace

// Fills one row again and again for a reader that takes each as it comes.
struct MontagemLinha {
    void comecar(const std::shared_ptr<const Colunas> &c, size_t n, SQLLEN)
    {
        linha.emplace(c, std::vector<Campo>(n));
    }
    std::vector<Campo> &campos() { return linha->campos_; }
    void pronta()
    {
        ++entregues;
        (*cada)(*linha);
    }

    const std::function<void(Linha &)> *cada = nullptr;
    std::optional<Linha> linha;
    int entregues = 0;
};

Resultado buscarLinhas(void *comando, const std::function<void(short)> &verificar, FormaResultado *forma)
{
    Coleta coleta;
    percorrer(static_cast<SQLHSTMT>(comando), verificar, forma, coleta);
    if (!coleta.colunas)
        return {};
    return Resultado(coleta.colunas, std::move(coleta.linhas));
}

int buscarLinhas(void *comando, const std::function<void(short)> &verificar, FormaResultado *forma,
                 const std::function<void(Linha &)> &cada)
{
    MontagemLinha montagem;
    montagem.cada = &cada;
    percorrer(static_cast<SQLHSTMT>(comando), verificar, forma, montagem);
    return montagem.entregues;
}

} // namespace arv::db::detalhe
