#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/falha_passo.h"
#include "core/db/passo_atual.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/tipos_razao.h"
#include "finance/ledger/valores.h"

#include <QHash>
#include <QSet>

#include <map>

namespace arv::tesouraria::fluxo {

namespace {

namespace v = lancamentos::valores;

// Account types: current, savings and investment accounts hold bank money; an
// internal cash account holds cash. Card and the other internal accounts are no money
// of the company's own.
constexpr qint32 kTipoCaixaInterno = 4;
constexpr qint32 kContaEncerrada = 786;
const QString kTiposConta = QStringLiteral("1, 2, 3, 4");

// Party names are read in batches of this many codes.
constexpr int kLoteNomes = 500;

QString sqlData(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

Dinheiro dinheiro(const db::Linha &l, QStringView coluna)
{
    return v::dinheiroDoBanco(l.campo(coluna)).value_or(Dinheiro());
}

// The title tables of a side.
struct Lado {
    QString titulo, numero, cabecalho, lancamento, valor;
    qint32 cobranca;
};

const Lado &receber()
{
    static const Lado l{QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_FATURA"),
                        QStringLiteral("fin_receita"),        QStringLiteral("NR_RECEITA"),
                        QStringLiteral("vFATURA"),            kCobrancaFatura};
    return l;
}

const Lado &pagar()
{
    static const Lado l{QStringLiteral("fin_despesa_duplicata"), QStringLiteral("NR_DUPLICATA"),
                        QStringLiteral("fin_despesa"),           QStringLiteral("NR_DESPESA"),
                        QStringLiteral("vDUPLICATA"),            kCobrancaDuplicata};
    return l;
}

// A title's situation: "A" open, "P" with the collections desk; by its status when
// it has one, by its older situation when an older writer left it without.
QString situacao(const Lado &l)
{
    return QStringLiteral("CASE WHEN A1.SPS IS NULL THEN A1.SIT_TITULO WHEN A1.SPS = %1 THEN 'P' "
                          "WHEN A1.SPS < %2 THEN 'A' END")
        .arg(l.cobranca)
        .arg(kStatusFechado);
}

// The live open titles of a side (in the period, when one is given) with their number
// NUMERO, due date D, value V, situation S, payment means (MEIO as an older writer names
// it, else the operation OPFI) and party.
db::Consulta titulosAbertos(const Lado &l, const PeriodoFluxo &periodo)
{
    db::Consulta q(QStringLiteral("SELECT A1.") + l.numero + QStringLiteral(" AS NUMERO, A1.DT_VCTO AS D, A1.")
                   + l.valor + QStringLiteral(" AS V, ") + situacao(l)
                   + QStringLiteral(" AS S, A1.OPERACAO_FINANCEIRA AS MEIO, A1.OPFI, A.IDtRS, A.cRS, A1.RAZAO_SOCIAL "
                                    "FROM ")
                   + l.titulo + QStringLiteral(" A1 LEFT JOIN ") + l.cabecalho + QStringLiteral(" A ON A.")
                   + l.lancamento + QStringLiteral(" = A1.") + l.lancamento
                   + QStringLiteral(" WHERE A1.SIT_REG = 'E' AND (A.SIT_REG IS NULL OR A.SIT_REG <> 'X') "
                                    "AND (A1.SPS < %1 OR (A1.SPS IS NULL AND A1.SIT_TITULO IN ('A', 'P')))")
                         .arg(kStatusFechado));
    if (!periodo.todos())
        q.add(QStringLiteral("AND A1.DT_VCTO BETWEEN ? AND ?"), {sqlData(*periodo.inicio), sqlData(*periodo.fim)});
    return q;
}

// The same titles as the figures read them: due date D, value V, EA 1 when open and
// 0 with the collections desk (a number, cheap to group by), MEIO and OPFI. A posting
// counts against its titles only when deleted, so only the deleted postings are
// looked at.
QString titulosParaSomar(const Lado &l)
{
    const QString lancamento = QStringLiteral("A1.") + l.lancamento;
    return QStringLiteral("SELECT A1.DT_VCTO AS D, A1.%1 AS V, IFNULL(A1.SPS <> %2, A1.SIT_TITULO = 'A') AS EA, "
                          "A1.OPERACAO_FINANCEIRA AS MEIO, A1.OPFI FROM %3 A1 WHERE A1.SIT_REG = 'E' AND (%4 IS NULL "
                          "OR %4 NOT IN (SELECT %5 FROM %6 WHERE SIT_REG = 'X')) AND (A1.SPS < %7 OR (A1.SPS IS NULL "
                          "AND A1.SIT_TITULO IN ('A', 'P')))")
        .arg(l.valor)
        .arg(l.cobranca)
        .arg(l.titulo, lancamento, l.lancamento, l.cabecalho)
        .arg(kStatusFechado);
}

// The condition of a list over the open titles (S, D), measured from the day.
struct Condicao {
    QString sql;
    db::Parametros valores;
};

enum class Janela { Todas, Vencidas, Vencendo, Em7Dias, AVencer, MesAtual };

Condicao condicao(QChar situacaoTitulo, Janela j, const QDate &dia)
{
    Condicao c{QStringLiteral("S = '") + situacaoTitulo + u'\'', {}};
    switch (j) {
    case Janela::Todas: break;
    case Janela::Vencidas:
        c.sql += QStringLiteral(" AND D < ?");
        c.valores = {sqlData(dia)};
        break;
    case Janela::Vencendo:
        c.sql += QStringLiteral(" AND D = ?");
        c.valores = {sqlData(dia)};
        break;
    case Janela::Em7Dias:
        c.sql += QStringLiteral(" AND D BETWEEN ? AND ?");
        c.valores = {sqlData(dia), sqlData(dia.addDays(7))};
        break;
    case Janela::AVencer:
        c.sql += QStringLiteral(" AND D >= ?");
        c.valores = {sqlData(dia)};
        break;
    case Janela::MesAtual:
        // Earlier days of the month count too.
        c.sql += QStringLiteral(" AND D BETWEEN ? AND ?");
        c.valores = {sqlData(QDate(dia.year(), dia.month(), 1)),
                     sqlData(QDate(dia.year(), dia.month(), dia.daysInMonth()))};
        break;
    }
    return c;
}

// The days that bound the windows, as the server compares due dates: "yyyy-MM-dd"
// text, whose order is the days' order (a zero date before every day).
struct Dias {
    explicit Dias(const QDate &dia)
        : hoje(sqlData(dia)), semana(sqlData(dia.addDays(7))), inicioMes(sqlData(QDate(dia.year(), dia.month(), 1))),
          fimMes(sqlData(QDate(dia.year(), dia.month(), dia.daysInMonth())))
    {
    }
    QString hoje, semana, inicioMes, fimMes;
};

// The same window over a due date already read: a title without one is in no
// window but the whole.
bool naJanela(Janela j, const std::optional<QString> &d, const Dias &dias)
{
    if (j == Janela::Todas)
        return true;
    if (!d)
        return false;
    switch (j) {
    case Janela::Todas: return true;
    case Janela::Vencidas: return *d < dias.hoje;
    case Janela::Vencendo: return *d == dias.hoje;
    case Janela::Em7Dias: return *d >= dias.hoje && *d <= dias.semana;
    case Janela::AVencer: return *d >= dias.hoje;
    case Janela::MesAtual: return *d >= dias.inicioMes && *d <= dias.fimMes;
    }
    return false;
}

// A list over the open titles: the situation of its titles ("A" open, "P" with the
// collections desk) and the window of their due dates.
struct DefinicaoLista {
    QChar situacao;
    Janela janela;
};

std::optional<DefinicaoLista> definicaoReceita(ListaReceita l)
{
    switch (l) {
    case ListaReceita::Faturadas: return DefinicaoLista{u'A', Janela::Todas};
    case ListaReceita::Vencidas: return DefinicaoLista{u'A', Janela::Vencidas};
    case ListaReceita::Vencendo: return DefinicaoLista{u'A', Janela::Vencendo};
    case ListaReceita::Cobranca: return DefinicaoLista{u'P', Janela::Todas};
    case ListaReceita::Em7Dias: return DefinicaoLista{u'A', Janela::Em7Dias};
    case ListaReceita::AVencer: return DefinicaoLista{u'A', Janela::AVencer};
    case ListaReceita::MesAtual: return DefinicaoLista{u'A', Janela::MesAtual};
    case ListaReceita::AFaturar: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<DefinicaoLista> definicaoDespesa(ListaDespesa l)
{
    switch (l) {
    case ListaDespesa::Pendentes: return DefinicaoLista{u'A', Janela::Todas};
    case ListaDespesa::Vencidas: return DefinicaoLista{u'A', Janela::Vencidas};
    case ListaDespesa::Vencendo: return DefinicaoLista{u'A', Janela::Vencendo};
    // Only the bills already overdue.
    case ListaDespesa::Cobranca: return DefinicaoLista{u'P', Janela::Vencidas};
    case ListaDespesa::Em7Dias: return DefinicaoLista{u'A', Janela::Em7Dias};
    case ListaDespesa::AVencer: return DefinicaoLista{u'A', Janela::AVencer};
    case ListaDespesa::MesAtual: return DefinicaoLista{u'A', Janela::MesAtual};
    case ListaDespesa::APagar: return std::nullopt;
    }
    return std::nullopt;
}

template <typename L, typename D>
std::optional<Condicao> condicaoDaLista(L lista, const QDate &dia, D definicao)
{
    if (const std::optional<DefinicaoLista> d = definicao(lista))
        return condicao(d->situacao, d->janela, dia);
    return std::nullopt;
}

std::optional<Condicao> condicaoReceita(ListaReceita l, const QDate &dia)
{
    return condicaoDaLista(l, dia, definicaoReceita);
}

std::optional<Condicao> condicaoDespesa(ListaDespesa l, const QDate &dia)
{
    return condicaoDaLista(l, dia, definicaoDespesa);
}

// Revenues still to be invoiced: live pre-invoices that no revenue took yet, at the
// revenue value their writers keep.
const QString kAFaturar = QStringLiteral(
    "FROM FIN_RECEITA_RELFAT R WHERE R.SIT_REG = 'E' AND R.NR_RECEITA IS NULL");

// Expense postings still to pay: one row per posting, with what is still open of it.
// A posting with a status is to pay while a bill of it is open (then the open bills'
// value counts) or, without bills, while its own status is open; one left without a
// status by an older writer while its older state is "E".
QString despesasAPagar()
{
    // One pass over the live bills, grouped by posting: how many, how many open and
    // what is open of them.
    const QString aberta =
        QStringLiteral("(B.SPS < %1 OR (B.SPS IS NULL AND B.SIT_TITULO IN ('A', 'P')))").arg(kStatusFechado);
    return QStringLiteral(
               "FROM (SELECT A.NR_DESPESA AS NUMERO, A.DT_VCTO AS D, A.IDtRS, A.cRS, A.RAZAO_SOCIAL, A.SPS, "
               "A.SIT_DUPLI, A.vDESPESA, B.NB, B.NA, B.VA FROM fin_despesa A LEFT JOIN "
               "(SELECT B.NR_DESPESA, COUNT(*) AS NB, SUM(%1) AS NA, SUM(CASE WHEN %1 THEN B.vDUPLICATA END) AS VA "
               "FROM fin_despesa_duplicata B WHERE B.SIT_REG = 'E' GROUP BY B.NR_DESPESA) B "
               "ON B.NR_DESPESA = A.NR_DESPESA WHERE A.SIT_REG = 'E') T "
               "WHERE CASE WHEN T.SPS IS NULL THEN T.SIT_DUPLI = 'E' WHEN T.NB > 0 THEN T.NA > 0 ELSE T.SPS < %2 END")
        .arg(aberta)
        .arg(kStatusFechado);
}
const QString kValorAPagar = QStringLiteral("CASE WHEN T.SPS IS NOT NULL AND T.NB > 0 THEN T.VA ELSE T.vDESPESA END");

// A title paid by a means: the name an older writer kept on it, else its operation
// is one of that name in the catalogue.
Condicao pagaCom(db::Conexao &c, const QString &meio)
{
    QStringList marcas;
    db::Parametros valores{meio};
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT OPFI FROM FINZTR_OPFI WHERE OPERACAO_FINANCEIRA = ?"),
                                          {meio})) {
        marcas << QStringLiteral("?");
        valores.emplace_back(static_cast<qint32>(l.inteiro(u"OPFI")));
    }
    const QString porCodigo = marcas.isEmpty() ? QStringLiteral("FALSE")
                                               : QStringLiteral("OPFI IN (") + marcas.join(u',') + u')';
    return {QStringLiteral("CASE WHEN COALESCE(MEIO, '') <> '' THEN MEIO = ? ELSE ") + porCodigo
                + QStringLiteral(" END"),
            valores};
}

// A side's open titles grouped by situation and due date, in one pass: their value
// and the value of those paid by each means asked for. The figures and the list
// totals are summed from the groups (a few thousand at most), not each with its
// own test on every title.
struct Grupo {
    std::optional<bool> aberta; // false: with the collections desk
    std::optional<QString> d;   // as the server writes it
    Dinheiro v;
    std::vector<Dinheiro> meios;
};

std::vector<Grupo> gruposDoLado(db::Conexao &c, const Lado &lado, const std::vector<Condicao> &meios)
{
    QString sql = QStringLiteral("SELECT EA, D, SUM(V) AS V");
    db::Parametros valores;
    for (size_t i = 0; i < meios.size(); ++i) {
        sql += QStringLiteral(", SUM(CASE WHEN ") + meios[i].sql + QStringLiteral(" THEN V END) AS M%1").arg(i);
        valores.insert(valores.end(), meios[i].valores.begin(), meios[i].valores.end());
    }
    sql += QStringLiteral(" FROM (") + titulosParaSomar(lado) + QStringLiteral(") T GROUP BY EA, D");
    std::vector<Grupo> grupos;
    for (const db::Linha &l : c.consultar(sql, valores)) {
        Grupo g;
        if (const db::Campo &ea = l.campo(u"EA"))
            g.aberta = ea->toInt() != 0;
        g.d = l.campo(u"D");
        g.v = dinheiro(l, u"V");
        for (size_t i = 0; i < meios.size(); ++i)
            g.meios.push_back(dinheiro(l, QStringLiteral("M%1").arg(i)));
        grupos.push_back(std::move(g));
    }
    return grupos;
}

// The sum over the groups that pass a test: of their value, or of a means' value.
template <typename F>
Dinheiro somaDosGrupos(const std::vector<Grupo> &grupos, F teste, std::optional<size_t> meio = std::nullopt)
{
    Dinheiro total;
    for (const Grupo &g : grupos)
        if (teste(g))
            total += meio ? g.meios[*meio] : g.v;
    return total;
}

template <typename L, typename D>
std::array<Dinheiro, kListas> totaisDasListas(const std::vector<Grupo> &grupos, D definicao, const QDate &dia)
{
    const Dias dias(dia);
    std::array<Dinheiro, kListas> totais{};
    for (int i = 0; i < kListas; ++i)
        if (const std::optional<DefinicaoLista> def = definicao(static_cast<L>(i)))
            totais[static_cast<size_t>(i)] = somaDosGrupos(grupos, [&](const Grupo &g) {
                return g.aberta == (def->situacao == u'A') && naJanela(def->janela, g.d, dias);
            });
    return totais;
}

Dinheiro somar(db::Conexao &c, const QString &sql, const db::Parametros &valores = {})
{
    return v::dinheiroDoBanco(c.valor(sql, valores)).value_or(Dinheiro());
}

// The party of a row: its type and code, when the row names them.
using Parte = std::pair<qint32, qint32>;

// Names of parties, each read from the register of its party type; a type without
// a register in this database names nobody.
std::map<Parte, QString> nomesDasPartes(db::Conexao &c, const QSet<Parte> &partes)
{
    std::map<QString, std::vector<Parte>> porRegistro;
    for (const Parte &p : partes)
        if (const lancamentos::TipoRazao *t = lancamentos::tipoRazaoPorCodigo(p.first))
            porRegistro[t->registro.toString().toLower()].push_back(p);
    std::map<Parte, QString> nomes;
    if (porRegistro.empty())
        return nomes;

    QSet<QString> existem;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT LOWER(TABLE_NAME) AS T FROM information_schema.TABLES "
                                                         "WHERE TABLE_SCHEMA = DATABASE()")))
        existem.insert(l.texto(u"T"));

    for (const auto &[registro, lista] : porRegistro) {
        if (!existem.contains(registro))
            continue;
        QHash<qint32, QList<qint32>> tiposDoCodigo;
        for (const Parte &p : lista)
            tiposDoCodigo[p.second].push_back(p.first);
        const QList<qint32> codigos = tiposDoCodigo.keys();
        for (qsizetype inicio = 0; inicio < codigos.size(); inicio += kLoteNomes) {
            const QList<qint32> lote = codigos.mid(inicio, kLoteNomes);
            QStringList marcas;
            db::Parametros valores;
            for (qint32 codigo : lote) {
                marcas << QStringLiteral("?");
                valores.emplace_back(codigo);
            }
            // The register's name comes from the fixed list of party types, never from input.
            const db::Resultado r = c.consultar(QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM ")
                                                    + db::exigirIdentificador(registro)
                                                    + QStringLiteral(" WHERE CRS IN (") + marcas.join(u',')
                                                    + u')',
                                                valores);
            for (const db::Linha &l : r) {
                const auto codigo = static_cast<qint32>(l.inteiro(u"CRS"));
                for (qint32 tipo : tiposDoCodigo.value(codigo))
                    nomes[{tipo, codigo}] = l.texto(u"RAZAO_SOCIAL");
            }
        }
    }
    return nomes;
}

// Rows of a list statement (NUMERO, D, V, IDtRS, cRS, RAZAO_SOCIAL, TOTAL), the party's
// name from its register, else the name kept on the row.
ListaTitulos lerLista(db::Conexao &c, const QString &sql, const db::Parametros &valores)
{
    const db::Resultado r = c.consultar(sql, valores);
    QSet<Parte> partes;
    for (const db::Linha &l : r)
        if (!l.nulo(u"IDtRS") && !l.nulo(u"cRS"))
            partes.insert({static_cast<qint32>(l.inteiro(u"IDtRS")), static_cast<qint32>(l.inteiro(u"cRS"))});
    const std::map<Parte, QString> nomes = nomesDasPartes(c, partes);

    ListaTitulos lista;
    lista.linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        LinhaTitulo t;
        t.numero = static_cast<qint32>(l.inteiro(u"NUMERO"));
        if (!l.nulo(u"D"))
            t.data = QDate::fromString(l.texto(u"D"), QStringLiteral("yyyy-MM-dd"));
        t.valor = v::dinheiroDoBanco(l.campo(u"V"));
        if (!l.nulo(u"IDtRS") && !l.nulo(u"cRS")) {
            const auto it = nomes.find({static_cast<qint32>(l.inteiro(u"IDtRS")), static_cast<qint32>(l.inteiro(u"cRS"))});
            if (it != nomes.end())
                t.razaoSocial = it->second;
        }
        if (t.razaoSocial.isEmpty())
            t.razaoSocial = l.texto(u"RAZAO_SOCIAL");
        lista.linhas.push_back(std::move(t));
    }
    if (!r.vazio())
        lista.total = dinheiro(r.primeira(), u"TOTAL");
    return lista;
}

// The open titles of a side that meet a condition, earliest due date first.
ListaTitulos listarTitulos(const Lado &lado, const Condicao &cond, const PeriodoFluxo &periodo)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    const db::Consulta titulos = titulosAbertos(lado, periodo);
    db::Parametros valores = titulos.parametros();
    valores.insert(valores.end(), cond.valores.begin(), cond.valores.end());
    return lerLista(c,
                    QStringLiteral("SELECT NUMERO, D, V, IDtRS, cRS, RAZAO_SOCIAL, SUM(V) OVER () AS TOTAL FROM (")
                        + titulos.sql() + QStringLiteral(") T WHERE ") + cond.sql
                        + QStringLiteral(" ORDER BY D, NUMERO"),
                    valores);
}

} // namespace

std::optional<PeriodoFluxo> periodoDoFluxo(const QString &acao, const texto::EntradasFiltroData &e)
{
    if (acao == u"FLUXO GERAL")
        return PeriodoFluxo::todo();
    const texto::PeriodoFiltro p = texto::periodoDoFiltro(e);
    switch (p.estado) {
    case texto::FiltroData::Nenhum: return PeriodoFluxo::todo();
    case texto::FiltroData::Aplicado: return PeriodoFluxo::entre(p.inicio, p.fim);
    case texto::FiltroData::Recusado: return std::nullopt;
    }
    return std::nullopt;
}

Dinheiro totalCredito(const Creditos &c, bool incluiCobranca)
{
    return incluiCobranca ? c.fatura + c.dcc : c.fatura;
}

Dinheiro totalDebito(const Debitos &d, bool incluiCobranca)
{
    return incluiCobranca ? d.duplicata + d.dcc : d.duplicata;
}

QString situacaoDoFluxo(Dinheiro fluxo)
{
    // Each limit belongs to the band below it.
    if (fluxo <= Dinheiro())
        return QStringLiteral("SITUAÇÃO PERIGOSA");
    if (fluxo <= Dinheiro::deReais(5000))
        return QStringLiteral("REGULAR");
    if (fluxo <= Dinheiro::deReais(10000))
        return QStringLiteral("SITUAÇÃO ESTAVEL");
    if (fluxo <= Dinheiro::deReais(50000))
        return QStringLiteral("SITUAÇÃO BOA");
    if (fluxo <= Dinheiro::deReais(150000))
        return QStringLiteral("SITUAÇÃO EXCELENTE");
    return QStringLiteral("SITUAÇÃO SUPER EXCELENTE");
}

Dinheiro Posicao::fluxo(bool cobrancaReceita, bool cobrancaDespesa) const
{
    return saldoBanco + saldoCaixa + totalCredito(creditos, cobrancaReceita) - totalDebito(debitos, cobrancaDespesa);
}

namespace {

// The dashboard screen, whose procedures' tags ("F-0059-000nn") a failed read carries.
constexpr qint32 kFormFluxo = 59;

Posicao lerPosicao(db::Conexao &c, db::PassoAtual &passo, const PeriodoFluxo &periodo, const QDate &dia)
{
    Posicao p;

    const Condicao cheque = pagaCom(c, QStringLiteral("CHEQUE"));
    const Condicao acerto = pagaCom(c, QStringLiteral("ACERTO"));
    // The period's figures: open titles (and those of them paid by cheque or by
    // settlement) and those with the collections desk.
    const QString inicio = periodo.todos() ? QString() : sqlData(*periodo.inicio);
    const QString fim = periodo.todos() ? QString() : sqlData(*periodo.fim);
    const auto noPeriodo = [&](const Grupo &g) { return periodo.todos() || (g.d && *g.d >= inicio && *g.d <= fim); };
    const auto aberta = [&](const Grupo &g) { return g.aberta == true && noPeriodo(g); };
    const auto naCobranca = [&](const Grupo &g) { return g.aberta == false && noPeriodo(g); };

    db::MarcaDoPasso no(passo);
    no.marcar(31, "MOSTRAR_RECEITA");
    const std::vector<Grupo> cr = gruposDoLado(c, receber(), {cheque, acerto});
    no.soltar();
    p.creditos = {somaDosGrupos(cr, aberta), somaDosGrupos(cr, aberta, 0), somaDosGrupos(cr, aberta, 1),
                  somaDosGrupos(cr, naCobranca)};
    p.totaisReceita = totaisDasListas<ListaReceita>(cr, definicaoReceita, dia);

    no.marcar(34, "MOSTRAR_DESPESA");
    const std::vector<Grupo> de = gruposDoLado(c, pagar(), {acerto});
    no.soltar();
    p.debitos.duplicata = somaDosGrupos(de, aberta);
    p.debitos.acerto = somaDosGrupos(de, aberta, 0);
    p.debitos.dcc = somaDosGrupos(de, naCobranca);
    p.totaisDespesa = totaisDasListas<ListaDespesa>(de, definicaoDespesa, dia);

    // Issued cheques count while they are still to be cleared.
    db::Consulta cheques(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CHQ_TALAOCHEQUE WHERE SIT_REG = 'E' "
                                        "AND SIT_CHQ = 'A'"));
    if (!periodo.todos())
        cheques.add(QStringLiteral("AND DT_VCTO BETWEEN ? AND ?"), {sqlData(*periodo.inicio), sqlData(*periodo.fim)});
    no.marcar(44, "MOSTRAR_DEBITOCHEQUE");
    p.debitos.cheque = somar(c, cheques.sql(), cheques.parametros());
    no.soltar();

    // Each account's balance is its movements up to the day, summed as the account
    // screen sums them: its latest balance on or before the day, whatever was booked
    // for later days.
    no.marcar(43, "MOSTRAR_SALDOBANCARIO");
    const db::Resultado contas = c.consultar(
        QStringLiteral("SELECT C.cCTA, C.NOME_CONTA, C.IDtCTA, C.SPS, T.TIPO_CONTA, B.vLIMITE, "
                       "(SELECT SUM(COALESCE(M.vDEPO, 0) - COALESCE(M.vSAQUE, 0)) FROM FIN_CONTA_MOVE M "
                       "WHERE M.cCTA = C.cCTA AND M.SIT_REG <> 'X' AND M.DT_MOVE <= ?) AS SALDO "
                       "FROM FIN_CONTA C LEFT JOIN FIN_CONTA_IDTIPO T ON T.IDtCTA = C.IDtCTA "
                       "LEFT JOIN FIN_CONTA_CTACC_BANCARIA B ON B.cCTA = C.cCTA AND B.SIT_REG = 'E' "
                       "WHERE C.SIT_REG = 'E' AND C.IDtCTA IN (")
            + kTiposConta + QStringLiteral(") ORDER BY C.IDtCTA = %1, C.NOME_CONTA, C.cCTA").arg(kTipoCaixaInterno),
        {sqlData(dia)});
    no.soltar();
    for (const db::Linha &l : contas) {
        SaldoConta s;
        s.nome = l.texto(u"NOME_CONTA");
        s.tipo = l.texto(u"TIPO_CONTA");
        s.caixa = l.inteiro(u"IDtCTA") == kTipoCaixaInterno;
        s.saldo = dinheiro(l, u"SALDO");
        if (!s.caixa)
            s.limite = v::dinheiroDoBanco(l.campo(u"vLIMITE"));
        (s.caixa ? p.saldoCaixa : p.saldoBanco) += s.saldo;
        // A closed account with nothing in it is left out of the list.
        if (l.inteiro(u"SPS") == kContaEncerrada && s.saldo == Dinheiro())
            continue;
        p.contas.push_back(std::move(s));
    }
    no.marcar(35, "MOSTRAR_SALDOCAIXA");
    const db::Resultado cofres = c.consultar(QStringLiteral(
        "SELECT S.NOME_COFRE, S.SALDO_ATUAL FROM FIN_CTACXACTRAL_SALDO S "
        "JOIN FIN_CTACXACTRAL_CADCOFRE K ON K.NOME_Cofre = S.NOME_COFRE WHERE K.SIT_REG = 'E' ORDER BY S.NOME_COFRE"));
    no.soltar();
    for (const db::Linha &l : cofres) {
        SaldoConta s;
        s.nome = l.texto(u"NOME_COFRE");
        s.tipo = QStringLiteral("COFRE");
        s.caixa = true;
        s.saldo = dinheiro(l, u"SALDO_ATUAL");
        p.saldoCaixa += s.saldo;
        p.contas.push_back(std::move(s));
    }

    p.totaisReceita[static_cast<size_t>(ListaReceita::AFaturar)] =
        somar(c, QStringLiteral("SELECT SUM(R.vRECEITA) ") + kAFaturar);
    p.totaisDespesa[static_cast<size_t>(ListaDespesa::APagar)] =
        somar(c, QStringLiteral("SELECT SUM(") + kValorAPagar + QStringLiteral(") ") + despesasAPagar());
    return p;
}

} // namespace

Posicao lerPosicao(const PeriodoFluxo &periodo, const QDate &dia)
{
    // A read that fails inside one figure's own query is told under that figure's
    // procedure; the rest of the position is the whole flow's.
    db::PassoAtual passo;
    return db::comPassos(kFormFluxo, passo, [&] {
        db::Conexao c = lancamentos::detalhe::abrirArventis();
        // One snapshot: every figure sees the same moment, while others post and settle.
        db::Transacao leitura(c);
        return lerPosicao(c, passo, periodo, dia);
    });
}

ListaTitulos listarReceitas(ListaReceita lista, const QDate &dia)
{
    if (const std::optional<Condicao> cond = condicaoReceita(lista, dia))
        return listarTitulos(receber(), *cond, PeriodoFluxo::todo());
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    return lerLista(c,
                    QStringLiteral("SELECT R.NR_FAT AS NUMERO, R.DT_EM AS D, R.vRECEITA AS V, NULL AS IDtRS, "
                                   "NULL AS cRS, R.RAZAO_SOCIAL, SUM(R.vRECEITA) OVER () AS TOTAL ")
                        + kAFaturar + QStringLiteral(" ORDER BY R.DT_EM, R.NR_FAT"),
                    {});
}

ListaTitulos listarDespesas(ListaDespesa lista, const QDate &dia)
{
    if (const std::optional<Condicao> cond = condicaoDespesa(lista, dia))
        return listarTitulos(pagar(), *cond, PeriodoFluxo::todo());
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    return lerLista(c,
                    QStringLiteral("SELECT T.NUMERO, T.D, ") + kValorAPagar
                        + QStringLiteral(" AS V, T.IDtRS, T.cRS, T.RAZAO_SOCIAL, SUM(") + kValorAPagar
                        + QStringLiteral(") OVER () AS TOTAL ") + despesasAPagar()
                        + QStringLiteral(" ORDER BY T.D, T.NUMERO"),
                    {});
}

ListaTitulos consultarFaturas(bool cobranca)
{
    return listarTitulos(receber(), Condicao{cobranca ? QStringLiteral("S = 'P'") : QStringLiteral("S = 'A'"), {}},
                         PeriodoFluxo::todo());
}

} // namespace arv::tesouraria::fluxo
