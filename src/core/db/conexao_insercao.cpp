#include "core/db/conexao.h"

#include "core/db/erro_banco.h"
#include "core/db/insercao_sql.h"
#include "core/db/ligacao.h"

#include <QHash>

#include <mutex>

namespace arv::db {

using detalhe::Comando;
using detalhe::kDiretaMaxima;
using detalhe::kMarcadoresMaximos;
using detalhe::kPreparadaMaxima;
using detalhe::Ligacao;
using detalhe::tamanhoEnviado;

int &detalhe::escritasNaLinha()
{
    thread_local int n = 0;
    return n;
}

namespace {

// The AUTO_INCREMENT column of a table of the connection's database: empty when
// the table has none, nullopt when the catalogue does not know it (a temporary
// table). Read from the catalogue once per run, database and table.
std::optional<QString> colunaAutomatica(Ligacao &l, const QString &tabela)
{
    static std::mutex mutex;
    static QHash<QString, std::optional<QString>> conhecidas;
    const QString chave = l.texto + u'\n' + tabela.toLower();
    {
        std::lock_guard trava(mutex);
        const auto it = conhecidas.constFind(chave);
        if (it != conhecidas.cend())
            return *it;
    }
    // The table's first column and its automatic one: no row for a table the
    // catalogue does not show. Both names are given, so the server opens that
    // table's definition alone.
    Comando c(l, QStringLiteral("SELECT COLUMN_NAME, EXTRA FROM information_schema.COLUMNS "
                                "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                                "AND (ORDINAL_POSITION = 1 OR EXTRA LIKE '%auto_increment%')"));
    c.rodar({tabela.toLower()});
    const Resultado r = c.ler();
    std::optional<QString> coluna;
    for (const Linha &linha : r) {
        if (!coluna)
            coluna = QString();
        if (linha.texto(u"EXTRA").contains(u"auto_increment", Qt::CaseInsensitive))
            coluna = linha.texto(u"COLUMN_NAME");
    }
    std::lock_guard trava(mutex);
    conhecidas.insert(chave, coluna);
    return coluna;
}

// How an insert's generated key is taken: from the insert itself (RETURNING the
// table's AUTO_INCREMENT column, which it does not set), not at all (the table
// has none), or as before, by LAST_INSERT_ID() (the statement sets that column
// itself, or its form or table is not known here).
struct ChaveDaInsercao {
    enum class Modo { Retorno, Nenhuma, Servidor } modo = Modo::Servidor;
    QString coluna;
};

ChaveDaInsercao chaveDaInsercao(Ligacao &l, const QString &sql)
{
    const std::optional<detalhe::FormaInsercao> f = detalhe::formaInsercao(sql);
    // A statement that sets LAST_INSERT_ID(expr) itself names its key that way.
    if (!f || f->tabela.isEmpty() || f->nomeiaUltimoId)
        return {};
    const std::optional<QString> coluna = colunaAutomatica(l, f->tabela);
    if (!coluna)
        return {};
    if (coluna->isEmpty())
        return {ChaveDaInsercao::Modo::Nenhuma, {}};
    if (!f->simples || f->colunas.contains(*coluna, Qt::CaseInsensitive))
        return {};
    return {ChaveDaInsercao::Modo::Retorno, *coluna};
}

// One insert, its key taken as chaveDaInsercao says.
qint64 inserir(Ligacao &l, const QString &sql, const Parametros &valores, const ChaveDaInsercao &chave)
{
    l.insercaoPendente = false;
    l.idInserido = 0;
    if (chave.modo == ChaveDaInsercao::Modo::Retorno && tamanhoEnviado(sql, valores) + 64 <= kDiretaMaxima) {
        // The server keeps the key as its LAST_INSERT_ID() too.
        l.idServidorZero = false;
        Comando c(l, sql + QStringLiteral(" RETURNING ") + chave.coluna);
        c.rodar(valores);
        const std::vector<qint64> chaves = c.lerNumeros();
        if (!chaves.empty())
            l.idInserido = chaves.front();
        return static_cast<qint64>(chaves.size());
    }
    if (chave.modo == ChaveDaInsercao::Modo::Nenhuma) {
        Comando c(l, sql);
        c.rodar(valores);
        return c.linhasAfetadas();
    }
    // LAST_INSERT_ID() keeps its value until the next insert that generates a key,
    // so an insert that sets its own key would read back an older one.
    if (!l.idServidorZero) {
        Comando zerar(l, QStringLiteral("DO LAST_INSERT_ID(0)"));
        zerar.rodar({});
        l.idServidorZero = true;
    }
    l.idServidorZero = false;
    Comando c(l, sql);
    c.rodar(valores);
    const qint64 n = c.linhasAfetadas();
    l.insercaoPendente = true;
    return n;
}

// The refusal of an insert whose key the server chose: a duplicate of that key
// (the primary one) is the server's number taken twice, not the caller's row.
bool chaveDoServidorRepetida(const ErroBanco &e, const ChaveDaInsercao &chave)
{
    return chave.modo == ChaveDaInsercao::Modo::Retorno && e.codigoNativo() == 1062
        && e.mensagem().contains(u"'PRIMARY'", Qt::CaseInsensitive);
}

} // namespace

qint64 Conexao::executar(const QString &sql, const Parametros &valores)
{
    ++detalhe::escritasNaLinha();
    Ligacao &l = ligacao(sql);
    l.recemTomada = false;
    if (!detalhe::ehInsercao(sql)) {
        Comando c(l, sql);
        c.rodar(valores);
        return c.linhasAfetadas();
    }
    const ChaveDaInsercao chave = chaveDaInsercao(l, sql);
    try {
        return inserir(l, sql, valores, chave);
    } catch (const ErroBanco &e) {
        if (chaveDoServidorRepetida(e, chave))
            throw ChaveGeradaRepetida(e);
        throw;
    }
}

std::vector<qint64> Conexao::inserirLinhas(const QString &insercao, const QString &linha,
                                           const std::vector<Parametros> &linhas)
{
    ++detalhe::escritasNaLinha();
    std::vector<qint64> chaves;
    chaves.reserve(linhas.size());
    if (linhas.empty())
        return chaves;
    Ligacao &l = ligacao(insercao);
    const QString umaLinha = insercao + QStringLiteral(" VALUES ") + linha;
    const ChaveDaInsercao chave = chaveDaInsercao(l, umaLinha);
    if (chave.modo == ChaveDaInsercao::Modo::Servidor || linhas.size() == 1) {
        // Each row's key as a single insert gives it.
        for (const Parametros &valores : linhas) {
            executar(umaLinha, valores);
            chaves.push_back(ultimoId());
        }
        return chaves;
    }
    l.recemTomada = false;
    l.insercaoPendente = false;
    l.idInserido = 0;
    for (size_t inicio = 0, fim = 0; inicio < linhas.size(); inicio = fim) {
        // As many rows as one statement takes, in one of a few counts (all that
        // is left when few are), so that its text repeats and is prepared once
        // per connection. A statement past what is sent directly goes prepared,
        // keys and all, so the width of a row does not split the rows.
        const size_t resta =
            qMin(qMin(linhas.size() - inicio, kLinhasPorInsercao),
                 kMarcadoresMaximos / qMax<size_t>(1, linhas[inicio].size()));
        size_t cabem = 1;
        for (qsizetype tamanho = tamanhoEnviado(umaLinha, linhas[inicio]) + 64; cabem < resta; ++cabem) {
            tamanho += tamanhoEnviado(linha, linhas[inicio + cabem]) + 6;
            if (tamanho > kPreparadaMaxima)
                break;
        }
        if (tamanhoEnviado(umaLinha, linhas[inicio]) + 64 > kDiretaMaxima) {
            // One row too long to be sent directly: as a single insert gives its key.
            executar(umaLinha, linhas[inicio]);
            chaves.push_back(ultimoId());
            fim = inicio + 1;
            continue;
        }
        size_t n = cabem;
        if (n > kPoucasLinhas)
            for (const size_t lote : kLotesSemChaves)
                if (lote <= n) {
                    n = qMax(lote, kPoucasLinhas);
                    break;
                }
        fim = inicio + n;
        QString sql;
        sql.reserve(umaLinha.size() + qsizetype(fim - inicio - 1) * (linha.size() + 2) + 16 + chave.coluna.size());
        sql += umaLinha;
        Parametros valores;
        valores.reserve((fim - inicio) * linhas[inicio].size());
        valores.insert(valores.end(), linhas[inicio].begin(), linhas[inicio].end());
        for (size_t i = inicio + 1; i < fim; ++i) {
            sql += QStringLiteral(", ") + linha;
            valores.insert(valores.end(), linhas[i].begin(), linhas[i].end());
        }
        if (chave.modo == ChaveDaInsercao::Modo::Nenhuma) {
            Comando c(l, sql);
            c.rodar(valores);
            chaves.resize(fim, 0);
            continue;
        }
        // The rows come back in the order of the values, one per inserted row.
        l.idServidorZero = false;
        Comando c(l, sql + QStringLiteral(" RETURNING ") + chave.coluna);
        try {
            c.rodar(valores);
        } catch (const ErroBanco &e) {
            if (chaveDoServidorRepetida(e, chave))
                throw ChaveGeradaRepetida(e);
            throw;
        }
        const std::vector<qint64> devolvidas = c.lerNumeros();
        if (devolvidas.size() != fim - inicio)
            throw ErroBanco(
                QStringLiteral("a inserção de %1 linhas devolveu %2 chaves").arg(fim - inicio).arg(devolvidas.size()), sql);
        chaves.insert(chaves.end(), devolvidas.begin(), devolvidas.end());
    }
    l.idInserido = chaves.back();
    return chaves;
}

qint64 Conexao::inserirSelecionadasSemChaves(const QString &sql, const Parametros &valores)
{
    ++detalhe::escritasNaLinha();
    Ligacao &l = ligacao(sql);
    l.recemTomada = false;
    // The keys it generates change the server's LAST_INSERT_ID(): the next insert
    // that reads its key by it puts it back to 0 first.
    l.idServidorZero = false;
    l.insercaoPendente = false;
    l.idInserido = 0;
    Comando c(l, sql);
    c.rodar(valores);
    return c.linhasAfetadas();
}

qint64 Conexao::ultimoId()
{
    Ligacao &l = ligacao(QString());
    if (!l.insercaoPendente)
        return l.idInserido;
    Comando c(l, QStringLiteral("SELECT LAST_INSERT_ID()"));
    c.rodar({});
    const Resultado r = c.ler();
    const qint64 id = r.vazio() ? 0 : r.primeira().campo(0).value_or(QString()).toLongLong();
    l.insercaoPendente = false;
    l.idInserido = id;
    l.idServidorZero = id == 0;
    return id;
}

} // namespace arv::db
