/*
 * Reads the live process steps (SIT_REG 'E') and turns them into what a screen can show.
 * pesquisarPassos builds one SELECT from the filters given and returns each row as grid texts plus
 * a state number, while estadosDosPassos returns the state numbers alone. Those numbers go one by
 * one into EstatisticaEstados::contar, and percentual then gives a state's share of the tally.
 */
#include "services/process_query/consulta_processos.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/text/dinheiro.h"

namespace arv::servicos {

namespace {

const QString kDoc = QStringLiteral("ARVENTIS_DOC");

// "2024-03-05" becomes "05/03/2024"; text that is no ISO date, the empty text included, comes back
// unchanged.
QString dataBrasil(const QString &iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}

// NULL and text that is not a whole number both give no value, so "7" gives 7 while "" and "7a"
// give none.
std::optional<qint64> numero(const std::optional<QString> &campo)
{
    if (!campo)
        return std::nullopt;
    bool ok = false;
    const qint64 n = campo->toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

std::vector<PassoEncontrado> pesquisarPassos(const FiltrosProcesso &f, bool porNome)
{
    // The LEFT JOINs keep a step whose procedure, topic or form is missing, but a filter on a
    // joined column drops it, as NULL equals nothing.
    db::Consulta q(QStringLiteral(
        "SELECT A.PSE, A.IDPSE, A.PRC, A.SEL, A.NR_DSIC, B.NOME_PROCEDIMENTO, B.TOP, B.CFS, C.NOME_TOPICO, C.AST, "
        "D.ASSUNTO, F.CMS, F.FORMULARIO, F.DATA_REVISAO, M.NOME_MODULO, E.STATUS_PROCESSO "
        "FROM arventis_doc_pse_processo A "
        "LEFT JOIN arventis_doc_ast_procedimento B ON B.PRC = A.PRC "
        "LEFT JOIN arventis_doc_ast_topico C ON C.TOP = B.TOP "
        "LEFT JOIN arventis_doc_ast D ON D.AST = C.AST "
        "LEFT JOIN arventis18_formulario F ON F.CFS = B.CFS "
        "LEFT JOIN arventis18_modulo M ON M.CMS = F.CMS "
        "LEFT JOIN arventis_doc_pse_processo_status E ON E.IDPSE = A.IDPSE "
        "WHERE A.SIT_REG = 'E'"));
    const std::pair<const std::optional<qint64> &, const char *> condicoes[] = {
        {f.AST, "AND C.AST = ?"}, {f.TOP, "AND C.TOP = ?"}, {f.PRC, "AND A.PRC = ?"},
        {f.PSE, "AND A.PSE = ?"}, {f.CFS, "AND B.CFS = ?"}, {f.CMS, "AND F.CMS = ?"},
        {f.IDPSE, "AND A.IDPSE = ?"},
    };
    // Fragment and value are added together, so the placeholders and the parameters stay in the
    // same order.
    for (const auto &[codigo, fragmento] : condicoes)
        if (codigo)
            q.add(QString::fromLatin1(fragmento), {*codigo});
    // A step may sit under several processes: the process keeps the order whole.
    q.add(porNome ? QStringLiteral("ORDER BY A.SEL, A.PSE, A.PRC") : QStringLiteral("ORDER BY A.PSE, A.PRC"));

    const db::Resultado r = db::lerEm(kDoc, q.sql(), q.parametros());
    std::vector<PassoEncontrado> passos;
    passos.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        PassoEncontrado p;
        // The texts must follow the order of coluna_passo, since the grid's columns are found by
        // position.
        p.celulas = QStringList{
            l.texto(u"PSE"),          l.texto(u"SEL"),   l.texto(u"PRC"),        l.texto(u"NOME_PROCEDIMENTO"),
            l.texto(u"TOP"),          l.texto(u"NOME_TOPICO"), l.texto(u"AST"),  l.texto(u"ASSUNTO"),
            l.texto(u"CFS"),          l.texto(u"FORMULARIO"),  dataBrasil(l.texto(u"DATA_REVISAO")),
            l.texto(u"CMS"),          l.texto(u"NOME_MODULO"), l.texto(u"IDPSE"), l.texto(u"NR_DSIC"),
            l.texto(u"STATUS_PROCESSO")};
        p.IDPSE = numero(l.campo(u"IDPSE"));
        passos.push_back(std::move(p));
    }
    return passos;
}

std::vector<std::optional<qint64>> estadosDosPassos()
{
    const db::Resultado r =
        db::lerEm(kDoc, QStringLiteral("SELECT IDPSE FROM arventis_doc_pse_processo WHERE SIT_REG = 'E'"));
    std::vector<std::optional<qint64>> estados;
    estados.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        estados.push_back(numero(l.campo(0)));
    return estados;
}

void EstatisticaEstados::contar(const std::optional<qint64> &idpse)
{
    ++total_;
    // No state, 0 or 12 all land in slot 0, so the slots always add up to total_.
    const bool definido = idpse && *idpse >= 1 && *idpse <= kEstados;
    ++contagens_[definido ? static_cast<size_t>(*idpse) : 0];
}

// With 2 of 3 steps, 20000 hundredths divided by 3 round to 6667, shown as "66,67". The 64-bit
// product holds counts above 214748, where 32 bits would overflow.
QString EstatisticaEstados::percentual(int estado) const
{
    if (total_ == 0)
        return QStringLiteral("0,00");
    // The share in hundredths of a percent, rounded as the format rounds.
    return texto::Dinheiro::deCentavos(qint64(contagem(estado)) * 10000)
        .dividido(total_, texto::Arredondamento::MetadeParaCima)
        .formatar();
}

} // namespace arv::servicos
