/*
 * Builds and runs the SQL for tables of addressed messages, and looks up cities for a new contact.
 * A caller brings a query whose WHERE is already begun; lerCaixa appends the box's condition, then
 * the order, because SQL takes no AND after ORDER BY, and copies the rows out. The writes use the
 * caller's connection: marcarSobTrava relies on a transaction already open, while inserirMensagem
 * runs its own.
 */
#include "services/messages/mensagens_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/unidade_trabalho.h"

namespace arv::servicos {

// Only a missing number becomes null; zero is a value and is stored as 0.
db::Valor numeroOuNulo(const std::optional<qint32> &n)
{
    return n ? db::Valor(*n) : db::Valor::nulo();
}

// A default or impossible date is invalid in Qt and becomes null; 5 March 2024 becomes the text
// 2024-03-05.
db::Valor dataOuNula(const QDate &d)
{
    return d.isValid() ? db::Valor(d.toString(u"yyyy-MM-dd")) : db::Valor::nulo();
}

void filtrarCaixa(db::Consulta &q, const QString &colunaSps, const CaixasPorStatus &caixas, const QString &caixa)
{
    // Each condition opens with AND, so the query needs its WHERE first. The column name is joined
    // into the SQL and must come from code, while the status is bound: the column M.SPS and the
    // new box give AND M.SPS = ? with spsNova.
    if (caixa == QStringView(caixas.nova))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" = ?"), {caixas.spsNova});
    else if (caixa == QStringView(caixas.lida))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" = ?"), {caixas.spsLida});
    else if (caixa == QStringView(caixas.arquivada))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" = ?"), {caixas.spsArquivada});
    else if (caixa == QStringView(caixas.pendente))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" <> ?"), {caixas.spsArquivada});
}

void ordenarCaixa(db::Consulta &q, const QString &prefixo, const QString &chave, const QString &ordem)
{
    QString coluna;
    if (ordem == u"NOME")
        coluna = QStringLiteral("NOME_EMITENTE");
    else if (ordem == u"EMITENTE")
        coluna = QStringLiteral("NOME_REDATOR");
    else if (ordem == u"EMISSÃO")
        coluna = QStringLiteral("DT_EM");
    else
        return;
    q.add(QStringLiteral("ORDER BY ") + prefixo + coluna + QStringLiteral(", ") + prefixo + chave);
}

std::vector<MensagemListada> lerCaixa(db::Consulta q, const TabelaMensagens &t, const QString &prefixo,
                                      const CaixasPorStatus &caixas, const QString &caixa, const QString &ordem)
{
    filtrarCaixa(q, prefixo + QStringLiteral("SPS"), caixas, caixa);
    ordenarCaixa(q, prefixo, QString::fromUtf16(t.chave), ordem);
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(q);
    std::vector<MensagemListada> lista;
    lista.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        MensagemListada m;
        m.NR = static_cast<qint32>(l.inteiro(u"NR"));
        m.STATUS = l.campo(u"STATUS");
        m.NOME_EMITENTE = l.campo(u"NOME_EMITENTE");
        m.NOME_REDATOR = l.campo(u"NOME_REDATOR");
        m.ASSUNTO = l.campo(u"ASSUNTO");
        m.DT_EM = l.campo(u"DT_EM");
        m.HORA = l.campo(u"HORA");
        m.SPS = l.campo(u"SPS");
        lista.push_back(std::move(m));
    }
    return lista;
}

bool marcarSobTrava(db::Conexao &con, const TabelaMensagens &t, qint32 nr, qint32 sps)
{
    const QString tabela = QString::fromUtf16(t.tabela);
    const QString chave = QString::fromUtf16(t.chave);
    const QString viva = QString::fromUtf16(t.viva);
    // The text of viva follows the placeholder directly, so a non-empty one must bring its own
    // leading space and AND. The select and the update share this condition.
    const QString onde = QStringLiteral(" WHERE ") + chave + QStringLiteral(" = ?") + viva;
    // The message's lock queues two workstations acting on one message.
    if (con.consultar(QStringLiteral("SELECT ") + chave + QStringLiteral(" FROM ") + tabela + onde
                          + QStringLiteral(" FOR UPDATE"),
                      {nr})
            .vazio())
        return false;
    // The values follow the order of the question marks: the status first, then the key.
    con.executar(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET SPS = ?") + onde, {sps, nr});
    return true;
}

qint32 inserirMensagem(db::Conexao &c, const QString &sql, const db::Parametros &valores)
{
    // The id is read inside the transaction, on the connection that has just run the insert.
    return db::emTransacao(c, [&](db::Conexao &con) {
        con.executar(sql, valores);
        return static_cast<qint32>(con.ultimoId());
    });
}

QString textoMensagemExcluida()
{
    return QStringLiteral("ESTA MENSAGEM NÃO ESTA MAIS DISPONIVEL, FOI EXCLUIDA EM OUTRA ESTAÇÃO");
}

std::optional<CidadeCorreio> lerCidade(const QString &cidade)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The left joins keep a city that lacks a state or area code, with that field null. Among
    // cities of one name, rows with SIT_REG 'E' come first and others serve only when there is
    // none; then the lowest cMun decides.
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT U.UF, D.DDD FROM ZTR_CIDADE C LEFT JOIN ZTR_UF U ON U.cUF = C.cUF "
                                   "LEFT JOIN ztr_cidade_ddd D ON D.cMun = C.cMun "
                                   "WHERE C.CIDADE = ? "
                                   "ORDER BY CASE WHEN C.SIT_REG = 'E' THEN 0 ELSE 1 END, C.CIDADE, C.cMun, D.DDD LIMIT 1"),
                    {cidade});
    if (r.vazio())
        return std::nullopt;
    return CidadeCorreio{r.primeira().campo(u"UF"), r.primeira().campo(u"DDD")};
}

QStringList cidadesDoCorreio()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE SIT_REG = 'E' AND CIDADE IS NOT NULL ORDER BY CIDADE"));
    QStringList lista;
    for (const db::Linha &l : r)
        lista << l.texto(u"CIDADE");
    return lista;
}

} // namespace arv::servicos
