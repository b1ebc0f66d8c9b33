/*
 * Turns SELECTs over the documentation tables into plain vectors and string lists that no longer
 * depend on the database result. Reads by a tree code go through porCodigo, which checks the text
 * and binds the number, and then through linhas, which copies the rows; whole-table reads call
 * linhas directly. The fields of a Campos are reached by position, so the column order of a SELECT
 * is part of its contract with the callers. The workflow notes are read apart, by column name and
 * from another database. No state is kept between calls, so their order is free.
 */
#include "services/manual/manual_dados.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"

namespace arv::servicos::manual {

namespace {

const QString kDoc = QStringLiteral("ARVENTIS_DOC");

std::vector<Campos> linhas(const db::Resultado &r)
{
    // An empty result gives an empty vector, so callers can loop over it or test empty() without a
    // special case.
    std::vector<Campos> saida;
    saida.reserve(static_cast<size_t>(r.linhas()));
    // The width comes from the result and not from the rows: a NULL still takes its place, and
    // code that reads c[1] can count on the position.
    const int colunas = static_cast<int>(r.colunas().size());
    for (const db::Linha &l : r) {
        Campos c;
        c.reserve(static_cast<size_t>(colunas));
        for (int i = 0; i < colunas; ++i)
            c.push_back(l.campo(i));
        // Moving hands the row's strings over without copying them; c is built afresh on the next
        // turn.
        saida.push_back(std::move(c));
    }
    return saida;
}

// The rows of a read by one code; a code that is no number finds nothing.
std::vector<Campos> porCodigo(const QString &sql, const QString &codigo)
{
    const std::optional<qint64> n = db::chaveNumerica(codigo);
    // Stops before the database is touched, so a label with no usable code costs no query and
    // looks the same to the caller as a code without rows.
    if (!n)
        return {};
    // The code travels as a bound number and never becomes part of the SQL text; each statement
    // passed here must therefore hold exactly one placeholder.
    return linhas(db::lerEm(kDoc, sql, {*n}));
}

// "000000123-15/03/2024": the entry note of a service order, when both halves are there.
QString notaEntrada(const db::Linha &l)
{
    const std::optional<QDate> data = l.data(u"DT_DF");
    const db::Campo &numero = l.campo(u"NR_DF");
    // With one half missing the whole cell stays blank, so the grid never shows a lone number or a
    // lone date.
    if (!data || !numero)
        return QString();
    bool ok = false;
    const qint64 n = numero->toLongLong(&ok);
    // Nine is a minimum width: 123 becomes 000000123, while a number of ten digits is printed in
    // full. Text that does not convert to a number is kept as it was read.
    const QString texto = ok ? QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')) : *numero;
    return texto + u'-' + data->toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

std::vector<Campos> topicosDoAssunto(const QString &ast)
{
    // SIT_REG = 'E' is the condition that keeps a row live; the reads of the documentation tables
    // here repeat it.
    return porCodigo(QStringLiteral("SELECT TOP, NOME_TOPICO FROM arventis_doc_ast_topico WHERE AST = ? AND SIT_REG = 'E'"),
                     ast);
}

std::vector<Campos> procedimentosDoTopico(const QString &top)
{
    return porCodigo(QStringLiteral("SELECT PRC, NOME_PROCEDIMENTO FROM arventis_doc_ast_procedimento "
                                    "WHERE TOP = ? AND SIT_REG = 'E'"),
                     top);
}

std::vector<Campos> passosDoProcedimento(const QString &prc)
{
    return porCodigo(QStringLiteral("SELECT PSE, SEL FROM arventis_doc_pse_processo WHERE PRC = ? AND SIT_REG = 'E'"),
                     prc);
}

// The LEFT JOIN keeps a link whose report row does not exist and gives it a NULL name, so the
// number of rows is the number of live links.
std::vector<Campos> relatoriosDoPassoImpressos(const QString &pse)
{
    // Only the link has to be live: a report marked deleted is still the step's.
    return porCodigo(QStringLiteral("SELECT A.cREL, B.RELATORIO FROM arventis_doc_relatorio_pse A "
                                    "LEFT JOIN arventis_doc_relatorio B ON B.cREL = A.cREL "
                                    "WHERE A.PSE = ? AND A.SIT_REG = 'E'"),
                     pse);
}

std::vector<Campos> printsDoRelatorio(const QString &crel)
{
    return porCodigo(QStringLiteral("SELECT dRS, PRINT, NOME_REL, AGRUPADA_POR FROM arventis_doc_relatorio_rps "
                                    "WHERE cREL = ? AND SIT_REG = 'E'"),
                     crel);
}

std::vector<Campos> assuntos()
{
    return linhas(db::lerEm(kDoc, QStringLiteral("SELECT AST, LAST, ASSUNTO, FAIXA, PASTA FROM arventis_doc_ast "
                                                 "WHERE SIT_REG = 'E'")));
}

std::vector<Campos> cursosAfsd()
{
    return linhas(db::lerEm(kDoc, QStringLiteral("SELECT TITULO, DETALHE, CMS FROM arventis_documento_cursos_afsd "
                                                 "WHERE SIT_REG = 'E' ORDER BY DETALHE")));
}

// The catalogues of the lower levels, grouped under their parents so that a
// level's entries print together.
std::vector<Campos> topicos()
{
    return linhas(db::lerEm(kDoc, QStringLiteral("SELECT TOP, AST, NOME_TOPICO FROM arventis_doc_ast_topico "
                                                 "WHERE SIT_REG = 'E' ORDER BY AST, TOP")));
}

std::vector<Campos> procedimentos()
{
    return linhas(db::lerEm(kDoc, QStringLiteral("SELECT PRC, TOP, NOME_PROCEDIMENTO FROM arventis_doc_ast_procedimento "
                                                 "WHERE SIT_REG = 'E' ORDER BY TOP, PRC")));
}

std::vector<Campos> passos()
{
    return linhas(db::lerEm(kDoc, QStringLiteral("SELECT PSE, PRC, SEL FROM arventis_doc_pse_processo "
                                                 "WHERE SIT_REG = 'E' ORDER BY PRC, PSE")));
}

// Only existence matters, so the read asks for a constant and stops at the first row. A code that
// is no number gives no rows and so answers false.
bool passoTemRelatorios(const QString &pse)
{
    return !porCodigo(QStringLiteral("SELECT 1 FROM arventis_doc_relatorio_pse WHERE PSE = ? AND SIT_REG = 'E' LIMIT 1"),
                      pse)
                .empty();
}

QStringList nomesRelatoriosDoPasso(const QString &pse)
{
    QStringList nomes;
    // c[1] is RELATORIO, the second column of the read. It is NULL for a link without a report as
    // well as for a report without a name, so the list can be shorter than the number of links.
    for (const Campos &c : relatoriosDoPassoImpressos(pse))
        if (c[1])
            nomes << *c[1];
    return nomes;
}

QStringList identificadoresPrint(const QString &crel)
{
    QStringList prints;
    // PRINT is the second column here, which is why c[1] is tested and taken; changing the column
    // order means changing the index too.
    for (const Campos &c : porCodigo(QStringLiteral("SELECT NOME_REL, PRINT FROM arventis_doc_relatorio_rps "
                                                    "WHERE cREL = ? AND SIT_REG = 'E'"),
                                     crel))
        if (c[1])
            prints << *c[1];
    return prints;
}

std::optional<QString> identificacaoPrint(const QString &print)
{
    // The identifier is text and is bound as such, without the numeric check of the other reads.
    // There is no ORDER BY, so among several matches the server decides which comes first.
    const db::Resultado r = db::lerEm(
        kDoc, QStringLiteral("SELECT dRS FROM arventis_doc_relatorio_rps WHERE SIT_REG = 'E' AND PRINT = ? LIMIT 1"),
        {print});
    if (r.vazio())
        return std::nullopt;
    // A NULL identification becomes empty text, which leaves nullopt to mean that no row was
    // found.
    return r.primeira().campo(0).value_or(QString());
}

QStringList nomesModulos(int quantos)
{
    // One entry more than asked, so that the module number is the index: for 18 modules the list
    // has 19 entries and entry 0 stays empty.
    QStringList nomes(quantos + 1);
    const db::Resultado r =
        db::lerEm(kDoc, QStringLiteral("SELECT CMS, NOME_MODULO FROM ARVENTIS18_MODULO WHERE SIT_REG = 'E' AND CMS "
                                       "BETWEEN 1 AND ?"),
                  {quantos});
    // The BETWEEN in the query keeps the index inside the list. Modules without a row keep their
    // empty name, and if a number comes twice the later row wins.
    for (const db::Linha &l : r)
        nomes[static_cast<int>(l.inteiro(u"CMS"))] = l.texto(u"NOME_MODULO");
    return nomes;
}

std::vector<LinhaFluxo> CARREGAR_GRIDFLUXO_TRABALHO(qint32 cus, const QString &pse)
{
    const std::optional<qint64> passo = db::chaveNumerica(pse);
    // Checked before the connection is opened, so a step that is no number costs nothing.
    if (!passo)
        return {};
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Every note of the user at the step, whatever its state; a product with several live
    // part numbers of its customers gives a row for each.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_CTRL, A.COMENTARIO, PN.PN_CLIENTE, P.NOME_PRODUTO, O.CTRL_INTERNO, O.SERIE_PECA, "
                       "U.NOME, C.RAZAO_SOCIAL, F.NR_DF, F.DT_DF, COALESCE(Z.STATUS, A.STATUS) AS STATUS "
                       "FROM FLUXO_TRABALHO A "
                       "LEFT JOIN OS O ON O.NR_OS = A.NR_CTRL "
                       "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.CODPROD = O.CODPROD AND PN.SIT_REG = 'E' "
                       "LEFT JOIN FISCAL_ARQLF F ON F.RMR = O.RMR "
                       "LEFT JOIN sis_rs_cliente C ON C.CRS = F.CRS "
                       "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                       "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                       "WHERE A.CTRL = 'OS' AND A.CUS = ? AND A.PSE = ?"),
        {cus, *passo});
    // The joins are LEFT joins, so a note without its order, product or customer still gives a
    // row, with those cells empty. STATUS is the text from the status table, or the note's own
    // when the join yields none.
    std::vector<LinhaFluxo> saida;
    saida.reserve(static_cast<size_t>(r.linhas()));
    // The values fill LinhaFluxo by position and nearly all are plain text, so two swapped entries
    // would still compile; keep them in the order of the struct's fields.
    for (const db::Linha &l : r)
        saida.push_back({l.texto(u"NR_CTRL"), l.texto(u"PN_CLIENTE"), l.texto(u"NOME_PRODUTO"),
                         l.texto(u"CTRL_INTERNO"), l.texto(u"SERIE_PECA"), l.texto(u"NOME"),
                         l.texto(u"COMENTARIO"), l.texto(u"RAZAO_SOCIAL"), notaEntrada(l), l.texto(u"STATUS")});
    return saida;
}

} // namespace arv::servicos::manual
