#include "core/db/ligacao.h"

#include "core/db/busca_linhas.h"
#include "core/db/erro_banco.h"
#include "core/text/texto_valido.h"

#include <sqlucode.h>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 2-byte wide characters");

namespace arv::db::detalhe {

qsizetype tamanhoEnviado(const QString &sql, const Parametros &valores)
{
    qsizetype n = sql.size() * 3;
    for (const Valor &v : valores)
        n += v.tipo() == Valor::Tipo::Texto ? v.texto().size() * 3 + 9 : 9;
    return n;
}

const SQLWCHAR *w(const QString &s)
{
    return reinterpret_cast<const SQLWCHAR *>(s.utf16());
}

Comando::Comando(Ligacao &l, const QString &sql, bool direta, bool preparada)
    : ligacao_(l), sql_(sql), direta_(direta), preparada_(preparada)
{
}

Comando::~Comando()
{
    if (h_ == SQL_NULL_HSTMT)
        return;
    if (proprio_)
        SQLFreeHandle(SQL_HANDLE_STMT, h_);
    else
        // Kept for the next run: cursor closed; its values stay bound to the
        // buffers kept with it.
        SQLFreeStmt(h_, SQL_CLOSE);
}

void Comando::rodar(const Parametros &valores)
{
    bool vista = false;
    if (!direta_)
        h_ = static_cast<SQLHSTMT>(ligacao_.sentencas.procurar(sql_, &vista, &vinculos_));
    if (h_ != SQL_NULL_HSTMT) {
        vincular(valores);
        const SQLRETURN r = SQLExecute(h_);
        if (SQL_SUCCEEDED(r) || r == SQL_NO_DATA)
            return;
        const Diagnostico d = diagnostico(SQL_HANDLE_STMT, h_);
        if (d.nativo != kSentencaDesconhecida)
            falhar(d);
        // The server ran nothing: it no longer knows the statement, so none of
        // the kept ones stands. They go, and this one is prepared and run once more.
        descartarSentencas();
    }
    alocar();
    if ((direta_ || (!vista && !preparada_)) && tamanhoEnviado(sql_, valores) <= kDiretaMaxima) {
        proprio_ = true;
        vincular(valores);
        verificar(SQLExecDirectW(h_, const_cast<SQLWCHAR *>(w(sql_)), SQL_NTS));
        return;
    }
    // Met again: prepared once and kept. A text the server refuses is not kept.
    // When the server holds as many prepared statements as it allows (all
    // workstations together), this connection gives its kept ones back and
    // the text runs directly, as the first time.
    proprio_ = true;
    if (!SQL_SUCCEEDED(SQLPrepareW(h_, const_cast<SQLWCHAR *>(w(sql_)), SQL_NTS))) {
        if (diagnostico(SQL_HANDLE_STMT, h_).nativo != kLimitePreparadas)
            falhar(SQL_HANDLE_STMT, h_);
        ligacao_.sentencas.fechar();
        SQLFreeHandle(SQL_HANDLE_STMT, h_);
        h_ = SQL_NULL_HSTMT;
        alocar();
        vincular(valores);
        verificar(SQLExecDirectW(h_, const_cast<SQLWCHAR *>(w(sql_)), SQL_NTS));
        return;
    }
    if (!direta_) {
        vinculos_ = ligacao_.sentencas.guardar(sql_, h_);
        proprio_ = false;
    }
    vincular(valores);
    verificar(SQLExecute(h_));
}

void Comando::alocar()
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, ligacao_.dbc, &h_))) {
        h_ = SQL_NULL_HSTMT;
        falhar(SQL_HANDLE_DBC, ligacao_.dbc);
    }
    SQLSetStmtAttr(h_, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(kTempoComando), 0);
}

// A kept handle's values go into the buffers bound to it (Vinculos); a handle of
// this run alone binds its own.
void Comando::vincular(const Parametros &valores)
{
    for (size_t i = 0; i < valores.size(); ++i)
        if (valores[i].tipo() == Valor::Tipo::Texto)
            exigirTextoValido(valores[i].texto(), i + 1);
    Vinculos *v = proprio_ || !vinculos_ ? &proprios_ : vinculos_;
    verificar(v->vincular(h_, valores));
}

qint64 Comando::linhasAfetadas()
{
    SQLLEN n = 0;
    verificar(SQLRowCount(h_, &n));
    return n;
}

Resultado Comando::ler()
{
    return buscarLinhas(h_, [this](short r) { verificar(r); }, !proprio_ && vinculos_ ? &vinculos_->resultado() : nullptr);
}

std::vector<qint64> Comando::lerNumeros()
{
    std::vector<qint64> numeros;
    SQLSMALLINT colunas = 0;
    verificar(SQLNumResultCols(h_, &colunas));
    if (colunas > 0) {
        for (;;) {
            const SQLRETURN r = SQLFetch(h_);
            if (r == SQL_NO_DATA)
                break;
            verificar(r);
            SQLBIGINT n = 0;
            SQLLEN indicador = 0;
            verificar(SQLGetData(h_, 1, SQL_C_SBIGINT, &n, 0, &indicador));
            numeros.push_back(indicador == SQL_NULL_DATA ? 0 : n);
        }
    }
    while (SQL_SUCCEEDED(SQLMoreResults(h_))) {
    }
    return numeros;
}

int Comando::lerCada(const std::function<void(Linha &)> &cada)
{
    return buscarLinhas(h_, [this](short r) { verificar(r); }, !proprio_ && vinculos_ ? &vinculos_->resultado() : nullptr,
                        cada);
}

void Comando::exigirTextoValido(const QString &t, size_t parametro)
{
    if (const std::optional<qsizetype> pos = texto::posicaoInvalida(t))
        throw TextoInvalido(QStringLiteral("texto com caractere inválido (NUL ou metade de um par UTF-16) na "
                                           "posição %1 do valor %2")
                                .arg(*pos + 1)
                                .arg(parametro),
                            sql_);
}

void Comando::verificar(SQLRETURN r)
{
    if (SQL_SUCCEEDED(r) || r == SQL_NO_DATA)
        return;
    falhar(SQL_HANDLE_STMT, h_);
}

void Comando::falhar(SQLSMALLINT tipo, SQLHANDLE h)
{
    falhar(diagnostico(tipo, h));
}

void Comando::falhar(const Diagnostico &d)
{
    // A kept handle whose run the server refused is not run again: the
    // driver loses its link on the next run of it (seen with an insert
    // returning its keys refused by a unique key). The text is prepared
    // again when next met.
    if (!proprio_ && h_ != SQL_NULL_HSTMT) {
        h_ = SQL_NULL_HSTMT;
        vinculos_ = nullptr;
        ligacao_.sentencas.soltar(sql_);
    }
    if (ligacaoPerdida(d))
        perderLigacao(ligacao_);
    if (derrubaSentencas(d))
        descartarSentencas();
    throw ErroBanco(d.mensagem.isEmpty() ? QStringLiteral("falha do driver de banco de dados") : d.mensagem,
                    sql_, d.estado, d.nativo);
}

void Comando::descartarSentencas()
{
    if (!proprio_)
        h_ = SQL_NULL_HSTMT;
    vinculos_ = nullptr;
    ligacao_.sentencas.fechar();
}

} // namespace arv::db::detalhe
