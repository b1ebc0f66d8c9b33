/*
 * Reads and writes the tasks of SIS_GERSERV, the employee and catalogue lookups a new task draws
 * on, and the IMPRCORREIO print staging. The writes come in pairs: the short form opens an
 * ARVENTIS connection and passes it to the overload that works inside db::emTransacao, so a caller
 * holding a connection can use that overload directly. Box listing and status changes are
 * delegated to lerCaixa and marcarSobTrava, which receive the table through kTarefas. The lookups
 * report a missing row by an empty text, a zero or an empty optional, as their return type allows.
 */
#include "services/tasks/gerserv_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::servicos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Names the table and its key column for the helpers shared with the other message tables.
constexpr TabelaMensagens kTarefas{u"SIS_GERSERV", u"NR_GERSERV", u""};

} // namespace

// Employees without a name are left out, and CF as the second sort key gives namesakes a fixed
// order.
std::vector<Funcionario> funcionariosDasTarefas()
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(QStringLiteral(
        "SELECT CF, NOME FROM SIS_FUNCIONARIO WHERE SIT_REG = 'E' AND NOME IS NOT NULL ORDER BY NOME, CF"));
    std::vector<Funcionario> lista;
    lista.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        lista.push_back({static_cast<qint32>(l.inteiro(u"CF")), l.texto(u"NOME")});
    return lista;
}

QString cargoDoFuncionario(const QString &nome)
{
    if (nome.isEmpty())
        return QString();
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // Among live namesakes the lowest CF supplies the title.
    return c.valor(QStringLiteral("SELECT CARGO FROM SIS_FUNCIONARIO WHERE NOME = ? AND SIT_REG = 'E' "
                                  "ORDER BY CF LIMIT 1"),
                   {nome})
        .value_or(QString());
}

QStringList tarefasDoCatalogo()
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(QStringLiteral(
        "SELECT NOME_TAREFA FROM SIS_TAREFA WHERE SIT_REG = 'E' AND NOME_TAREFA IS NOT NULL ORDER BY NOME_TAREFA"));
    QStringList lista;
    for (const db::Linha &l : r)
        lista << l.texto(u"NOME_TAREFA");
    return lista;
}

qint32 codigoDaTarefa(const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The comparison yields 1 or 0, so DESC puts live entries first and the code breaks ties: with
    // code 12 retired and code 30 live under one name the result is 30, with both live it is 12.
    const db::Campo v = c.valor(
        QStringLiteral("SELECT COD_TAREFA FROM SIS_TAREFA WHERE NOME_TAREFA = ? "
                       "ORDER BY (SIT_REG = 'E') DESC, COD_TAREFA LIMIT 1"), {nome});
    return v ? v->toInt() : 0;
}

std::optional<QString> nomeDaTarefa(qint32 codigo)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.valor(QStringLiteral("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE COD_TAREFA = ?"), {codigo});
}

// The aliases NR and ASSUNTO give NR_GERSERV and ACAO the names MensagemListada uses. The query
// stops at its CF condition; the box and the order are left to lerCaixa, which takes the query
// over by move.
std::vector<MensagemListada> carregarTarefas(qint32 cf, const QString &caixa, const QString &ordem)
{
    db::Consulta q(QStringLiteral("SELECT NR_GERSERV AS NR, STATUS, NOME_EMITENTE, DT_EM, HORA, ACAO AS ASSUNTO, SPS, "
                                  "NOME_REDATOR FROM SIS_GERSERV WHERE CF = ?"),
                   {cf});
    // The first three texts pair by position with the three statuses: 850 for new, 851 for read,
    // 852 for archived. The pending box has a text but no status of its own.
    static constexpr CaixasPorStatus caixas{u"SERVIÇO NOVO",     u"SERVIÇO LIDOS",    u"SERVIÇO ARQUIVADO",
                                            u"SERVIÇO PENDENTE", statusTarefa::NOVA, statusTarefa::LIDA,
                                            statusTarefa::ARQUIVADA};
    return lerCaixa(std::move(q), kTarefas, QString(), caixas, caixa, ordem);
}

std::optional<TarefaLida> lerTarefa(qint32 nr)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT NR_GERSERV, STATUS, NOME_REDATOR, DT_EM, HORA, CF, NOME_USUARIO, TP_SERV, ACAO, "
                       "CODIGO_TAREFA, TEXTO, TIPO_RS, ESPECIE_RS, RAZAO_SOCIAL, CRS, ENDERECO, NUMERO, COMPLEMENTO, "
                       "BAIRRO, CIDADE, UF, DDD, FONE, FAX, EMAIL, CEP FROM SIS_GERSERV WHERE NR_GERSERV = ?"),
        {nr});
    // The row can be gone by now if the task was deleted after the list was loaded.
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TarefaLida t;
    // Only the key is converted to a number; campo keeps the other columns as optional text, so a
    // NULL stays distinct from an empty string. A column read below must also be in the SELECT
    // list.
    t.NR_GERSERV = static_cast<qint32>(l.inteiro(u"NR_GERSERV"));
    t.STATUS = l.campo(u"STATUS");
    t.NOME_REDATOR = l.campo(u"NOME_REDATOR");
    t.DT_EM = l.campo(u"DT_EM");
    t.HORA = l.campo(u"HORA");
    t.CF = l.campo(u"CF");
    t.NOME_USUARIO = l.campo(u"NOME_USUARIO");
    t.TP_SERV = l.campo(u"TP_SERV");
    t.ACAO = l.campo(u"ACAO");
    t.CODIGO_TAREFA = l.campo(u"CODIGO_TAREFA");
    t.TEXTO = l.campo(u"TEXTO");
    t.TIPO_RS = l.campo(u"TIPO_RS");
    t.ESPECIE_RS = l.campo(u"ESPECIE_RS");
    t.RAZAO_SOCIAL = l.campo(u"RAZAO_SOCIAL");
    t.CRS = l.campo(u"CRS");
    t.ENDERECO = l.campo(u"ENDERECO");
    t.NUMERO = l.campo(u"NUMERO");
    t.COMPLEMENTO = l.campo(u"COMPLEMENTO");
    t.BAIRRO = l.campo(u"BAIRRO");
    t.CIDADE = l.campo(u"CIDADE");
    t.UF = l.campo(u"UF");
    t.DDD = l.campo(u"DDD");
    t.FONE = l.campo(u"FONE");
    t.FAX = l.campo(u"FAX");
    t.EMAIL = l.campo(u"EMAIL");
    t.CEP = l.campo(u"CEP");
    return t;
}

qint32 GRAVAR_GERSERV(const NovaTarefa &t)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return GRAVAR_GERSERV(c, t);
}

qint32 GRAVAR_GERSERV(db::Conexao &c, const NovaTarefa &t)
{
    // The callback can run again after a deadlock, so it reads the maximum afresh each time and
    // must change nothing outside the database.
    return db::emTransacao(c, [&](db::Conexao &con) {
        // The greatest number plus one, so a deleted last task's number is given
        // again. The read locks the last task until the commit: a workstation saving
        // at the same time waits and takes the next number (on an empty table the
        // server refuses one of the two inserts as a deadlock and the save runs again).
        const std::optional<QString> ultimo =
            con.valor(QStringLiteral("SELECT MAX(NR_GERSERV) FROM SIS_GERSERV FOR UPDATE"));
        // MAX over an empty table gives a NULL, which starts the numbering at 1; with 41 as the
        // greatest number the new task gets 42.
        const qint32 nr = ultimo && !ultimo->isEmpty() ? ultimo->toInt() + 1 : 1;
        // The values follow the column list by position. HORA comes from db::horaBanco() at the
        // save, while DT_EM is the caller's date, and SPS is fixed to NOVA because NovaTarefa has
        // no field for it.
        con.executar(QStringLiteral("INSERT INTO SIS_GERSERV (NR_GERSERV, STATUS, NOME_REDATOR, DT_EM, HORA, CF, "
                                    "TP_SERV, ACAO, CODIGO_TAREFA, TEXTO, NOME_USUARIO, NOME_EMITENTE, SPS) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {nr, db::textoOuNulo(t.STATUS), db::textoOuNulo(t.NOME_REDATOR), dataOuNula(t.DT_EM),
                      db::horaBanco(), numeroOuNulo(t.CF), db::textoOuNulo(t.TP_SERV), db::textoOuNulo(t.ACAO),
                      numeroOuNulo(t.CODIGO_TAREFA), db::textoOuNulo(t.TEXTO), db::textoOuNulo(t.NOME_USUARIO),
                      db::textoOuNulo(t.NOME_EMITENTE), statusTarefa::NOVA});
        return nr;
    });
}

bool marcarTarefa(qint32 nr, qint32 sps)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return marcarTarefa(c, nr, sps);
}

bool marcarTarefa(db::Conexao &c, qint32 nr, qint32 sps)
{
    // The lock marcarSobTrava works under lasts only as long as its transaction, so both the check
    // and the update have to run inside this callback.
    return db::emTransacao(c, [&](db::Conexao &con) { return marcarSobTrava(con, kTarefas, nr, sps); });
}

bool EXCLUIR_GERSERV(qint32 nr)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return EXCLUIR_GERSERV(c, nr);
}

bool EXCLUIR_GERSERV(db::Conexao &c, qint32 nr)
{
    return db::emTransacao(c, [&](db::Conexao &con) {
        // The affected row count tells a deletion made here from a task that was already gone.
        return con.executar(QStringLiteral("DELETE FROM SIS_GERSERV WHERE NR_GERSERV = ?"), {nr}) > 0;
    });
}

void GRAVAR_IMPRGERSERV(const std::vector<LinhaImpressao> &linhas)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    GRAVAR_IMPRGERSERV(c, linhas);
}

void GRAVAR_IMPRGERSERV(db::Conexao &c, const std::vector<LinhaImpressao> &linhas)
{
    db::emTransacao(c, [&](db::Conexao &con) {
        // The staging's lock row queues two prints: the second empties the first's
        // whole set, never half of it.
        con.consultar(QStringLiteral("SELECT ID FROM IMPRCORREIO_TRAVA WHERE ID = 1 FOR UPDATE"));
        // Must follow the lock above. With an empty list of rows nothing is inserted afterwards,
        // so the staging ends up empty.
        con.executar(QStringLiteral("DELETE FROM IMPRCORREIO"));
        for (const LinhaImpressao &l : linhas)
            con.executar(QStringLiteral("INSERT INTO IMPRCORREIO (NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, "
                                        "SIT_SERV, NOME_REDATOR, CF, TEXTO, NOME_USUARIO) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {numeroOuNulo(l.NR_MSG), db::textoOuNulo(l.STATUS), db::textoOuNulo(l.NOME_EMITENTE),
                          dataOuNula(l.DT_EM), db::textoOuNulo(l.HORA), db::textoOuNulo(l.ASSUNTO),
                          db::textoOuNulo(l.SIT_SERV), db::textoOuNulo(l.NOME_REDATOR), numeroOuNulo(l.CF),
                          db::textoOuNulo(l.TEXTO), db::textoOuNulo(l.NOME_USUARIO)});
    });
}

} // namespace arv::servicos
