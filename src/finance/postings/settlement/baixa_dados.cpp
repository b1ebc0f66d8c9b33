// The settlement data unit's shared pieces (the tables of each side, the party
// name of a title), the open-title list and the party of the search; the batch,
// its conclusion, the look-up, the reversal and the bank statement are in the
// baixa_dados_*.cpp files beside this one.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/leitura.h"
#include "core/records/listas.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/valores.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

#include <QHash>
#include <QSet>

namespace arv::lancamentos::baixa {

namespace v = valores;
using namespace detalhe;
using texto::Dinheiro;
using texto::Taxa;

namespace {

// What a date box reads while its mask is unfilled. vaziaData compares the whole untrimmed text
// with it, so a half-filled mask such as 12/__/____ does not count as empty.
const QString kVazia = QStringLiteral("__/__/____");

// The party types a settlement names, each from its register in the party-type
// map; receivables name fewer kinds of party.
struct Registro {
    // The number a posting holds in IDtRS; nomeDosTipos gets the register's table from it.
    qint32 tipo;
    // False leaves the kind out of the name joins on the receivable side; the payable side takes
    // every row.
    bool receber;
};

// The order here does not decide which name is found, because each join built from it tests IDtRS
// against its own number. It only sets the order of the joins.
const std::vector<Registro> &registros()
{
    static const std::vector<Registro> r{
        {1, true},   {2, true},   {3, true},   {4, false},  {5, false},  {6, false},
        {7, true},   {8, true},   {9, true},   {10, true},  {11, true},  {16, false},
        {17, false}, {18, false}, {23, false}, {24, false}, {25, false}, {26, false},
        {100, false},
    };
    return r;
}

// Empty text, letters and numbers beyond 32 bits all give nothing, so the query builder leaves
// such a filter out. checarFiltro has to test for empty text first to tell an unused box from a
// mistyped one.
std::optional<qint32> inteiro(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

bool vaziaData(const QString &t)
{
    return t.trimmed().isEmpty() || t == kVazia;
}

QString dataSql(const QString &t)
{
    return texto::FORMATAR_DATA_SQL(t);
}

// A stored 2024-03-05 reads 05/03/2024; a field that yields no valid day gives empty text, which
// the grid shows as a blank cell.
QString data(const std::optional<QString> &campo)
{
    const QDate d = v::dataDoBanco(campo);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// seNulo stands in when the field yields no amount: blank by default, while the discount, increase
// and adjustment cells pass 0,00.
QString dinheiro(const std::optional<QString> &campo, const QString &seNulo = QString())
{
    const std::optional<Dinheiro> d = v::dinheiroDoBanco(campo);
    return d ? d->formatar() : seNulo;
}

// "##0.000": a quotation with three decimals.
QString taxa3(const std::optional<QString> &campo)
{
    const std::optional<Taxa> t = v::taxaDoBanco(campo);
    if (!t)
        return QString();
    const qint64 dm = t->dezMilesimos();
    // Rounds ten-thousandths to thousandths, halves away from zero. The division truncates, so the
    // negative side is rounded as a positive and negated: 12345 gives 1235 (1,235) and -12345
    // gives -1235 (-1,235).
    const qint64 milesimos = dm >= 0 ? (dm + 5) / 10 : -((-dm + 5) / 10);
    const qint64 abs = milesimos < 0 ? -milesimos : milesimos;
    // The sign is written apart because the whole part loses it below one: -5 thousandths divided
    // by 1000 is 0, yet must read -0,005. The remainder is padded to three digits for the same
    // reason of place value.
    return (milesimos < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / 1000) + u','
        + QStringLiteral("%1").arg(abs % 1000, 3, 10, QLatin1Char('0'));
}

// Number 123 reads "NFSe .: 000000123" under model 2, "NFe .: 000000123" under model 1 and the
// nine digits alone under another or a null model. A null number gives empty text whatever the
// model.
QString nota(const std::optional<QString> &numero, const std::optional<QString> &modelo)
{
    if (!numero)
        return QString();
    const QString nr = QStringLiteral("%1").arg(numero->toLongLong(), 9, 10, QLatin1Char('0'));
    const QString m = modelo.value_or(QString()).trimmed();
    if (m == u"2")
        return QStringLiteral("NFSe .: ") + nr;
    if (m == u"1")
        return QStringLiteral("NFe .: ") + nr;
    return nr;
}


// The open-title list's 38 cells of the "NORMAL" layout, each made from its row
// when asked for.
class CelulasTitulos final : public db::CelulasSobDemanda {
public:
    // linhas may be less than the rows held, since the query fetches one row beyond the limit. The
    // column names are read from r_ because r has been moved from by then, and they are resolved
    // once so that each cell is reached by index.
    CelulasTitulos(db::Resultado r, int linhas) : r_(std::move(r)), linhas_(linhas)
    {
        const db::Colunas nomes(r_.colunas());
        for (size_t i = 0; i < std::size(kCampos); ++i)
            indices_[i] = nomes.indiceExigido(kCampos[i]);
    }

    int linhas() const override { return linhas_; }
    int colunas() const override { return static_cast<int>(std::size(kCelulas)); }

    // Must answer true exactly when texto gives something for the same cell, mostly without
    // building the text. A change to how a kind is written in texto has to be matched here.
    bool temTexto(int linha, int coluna) const override
    {
        const Celula &d = kCelulas[static_cast<size_t>(coluna)];
        const db::Linha &l = r_[linha];
        const db::Campo &c = campo(l, d.campo);
        switch (d.tipo) {
        case Tipo::Vazia: return false;
        // These two kinds are never blank: a null number is written as nine zeros and a null
        // amount as 0,00.
        case Tipo::Numero:
        case Tipo::DinheiroOuZero: return true;
        case Tipo::Texto: return c && !c->isEmpty();
        case Tipo::Razao: return campo(l, cRS) && c && !c->isEmpty();
        case Tipo::Data: return temData(c);
        case Tipo::DataNota: return campo(l, NR_NFFat) && temData(c);
        case Tipo::Dinheiro: return v::dinheiroDoBanco(c).has_value();
        case Tipo::Taxa: return v::taxaDoBanco(c).has_value();
        case Tipo::Nota: return c.has_value();
        // This kind chooses among three fields, so the answer comes from texto itself rather than
        // from a second copy of that choice.
        case Tipo::Original: return !texto(linha, coluna).isEmpty();
        }
        return false;
    }

    // Builds the text anew at each call and keeps nothing. coluna is a position in kCelulas and
    // must lie within colunas(); linha counts the rows of the result from zero.
    QString texto(int linha, int coluna) const override
    {
        const Celula &d = kCelulas[static_cast<size_t>(coluna)];
        const db::Linha &l = r_[linha];
        const db::Campo &c = campo(l, d.campo);
        switch (d.tipo) {
        case Tipo::Vazia: return QString();
        case Tipo::Numero: return QStringLiteral("%1").arg(c.value_or(QString()).toLongLong(), 9, 10, QLatin1Char('0'));
        case Tipo::Texto: return c.value_or(QString());
        // The name shows only when the posting carries a party code, and in the same way a note's
        // date shows only beside a note number.
        case Tipo::Razao: return campo(l, cRS) ? c.value_or(QString()) : QString();
        case Tipo::Data: return data(c);
        case Tipo::DataNota: return campo(l, NR_NFFat) ? data(c) : QString();
        case Tipo::Dinheiro: return dinheiro(c);
        case Tipo::DinheiroOuZero: return dinheiro(c, QStringLiteral("0,00"));
        case Tipo::Taxa: return taxa3(c);
        case Tipo::Nota: return nota(c, campo(l, mDFat));
        case Tipo::Original:
            // The original value; the title's own while no adjustment changed it.
            if (campo(l, vOrig))
                return dinheiro(campo(l, vOrig));
            // Only null is tested, so adjustments that cancel out still count. A title of 100,00
            // with no vOrig shows 100,00 when it has no adjustment, but a blank when +10,00 and
            // -10,00 sum to zero.
            return campo(l, vAJUSTAR) ? QString() : dinheiro(campo(l, VALOR));
        }
        return QString();
    }

private:
    // Each enumerator is a position in both kCampos and indices_, so the two lists must keep the
    // same order and grow together. NENHUM stays last: it has no column and its value lies just
    // past the end of indices_.
    enum Campo {
        NUMERO, NR_PAR, TIPO_RS, RAZAO_SOCIAL, cRS, DT_VCTO, VALOR, MOEDA_ORIGINAL, INDICE, NR_NFFat, mDFat, DT_NFFat,
        DT_EM, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, DOCUMENTO, DT_LANC, vOrig, vAJUSTAR, vDESC, vACRE,
        LANCAMENTO, NOME_CCSP, CENTRO_CUSTO, NOME_CODIGO, DT_PPGTO, DT_PAGO, vPAGO, MOEDA_PAGA, CFMPAGO, PAGAMENTO,
        Baixar, CHK_AJUSTE, OBSERVACAO, STATUS, NENHUM
    };
    // These are the names consultaTitulosAbertos gives its columns. Renaming an alias there means
    // renaming it here, since the constructor looks each one up.
    static constexpr QStringView kCampos[] = {
        u"NUMERO", u"NR_PAR", u"TIPO_RS", u"RAZAO_SOCIAL", u"cRS", u"DT_VCTO", u"VALOR", u"MOEDA_ORIGINAL", u"INDICE",
        u"NR_NFFat", u"mDFat", u"DT_NFFat", u"DT_EM", u"TIPO_OPFI", u"FORMA_OPFI", u"OPERACAO_FINANCEIRA",
        u"DOCUMENTO", u"DT_LANC", u"vOrig", u"vAJUSTAR", u"vDESC", u"vACRE", u"LANCAMENTO", u"NOME_CCSP",
        u"CENTRO_CUSTO", u"NOME_CODIGO", u"DT_PPGTO", u"DT_PAGO", u"vPAGO", u"MOEDA_PAGA", u"CFMPAGO", u"PAGAMENTO",
        u"Baixar", u"CHK_AJUSTE", u"OBSERVACAO", u"STATUS",
    };
    // How a raw field becomes text. A new kind needs a case in both switches, temTexto and texto;
    // without one its cells come out blank.
    enum class Tipo { Vazia, Numero, Texto, Razao, Data, DataNota, Dinheiro, DinheiroOuZero, Taxa, Nota, Original };
    struct Celula {
        Tipo tipo;
        Campo campo;
    };
    // The position in this table is the grid column, so inserting an entry shifts those after it.
    // VALOR feeds columns 5 and 8, counted from zero. NENHUM marks the blank columns and the
    // original value, which picks its own fields.
    static constexpr Celula kCelulas[] = {
        {Tipo::Numero, NUMERO}, {Tipo::Texto, NR_PAR}, {Tipo::Texto, TIPO_RS}, {Tipo::Razao, RAZAO_SOCIAL},
        {Tipo::Data, DT_VCTO}, {Tipo::Dinheiro, VALOR}, {Tipo::Texto, MOEDA_ORIGINAL}, {Tipo::Taxa, INDICE},
        {Tipo::Dinheiro, VALOR}, {Tipo::Nota, NR_NFFat}, {Tipo::DataNota, DT_NFFat}, {Tipo::Vazia, NENHUM},
        {Tipo::Data, DT_EM}, {Tipo::Texto, TIPO_OPFI}, {Tipo::Texto, FORMA_OPFI}, {Tipo::Texto, OPERACAO_FINANCEIRA},
        {Tipo::Texto, DOCUMENTO}, {Tipo::Data, DT_LANC}, {Tipo::Original, NENHUM}, {Tipo::DinheiroOuZero, vAJUSTAR},
        {Tipo::DinheiroOuZero, vDESC}, {Tipo::DinheiroOuZero, vACRE}, {Tipo::Texto, LANCAMENTO},
        {Tipo::Texto, NOME_CCSP}, {Tipo::Texto, CENTRO_CUSTO}, {Tipo::Texto, NOME_CODIGO}, {Tipo::Data, DT_PPGTO},
        {Tipo::Vazia, NENHUM}, {Tipo::Data, DT_PAGO}, {Tipo::Dinheiro, vPAGO}, {Tipo::Texto, MOEDA_PAGA},
        {Tipo::Taxa, CFMPAGO}, {Tipo::Texto, PAGAMENTO}, {Tipo::Texto, Baixar}, {Tipo::Texto, CHK_AJUSTE},
        {Tipo::Vazia, NENHUM}, {Tipo::Texto, OBSERVACAO}, {Tipo::Texto, STATUS},
    };

    // temTexto and texto fetch the field before looking at the kind, so NENHUM gets here too. The
    // static null gives the returned reference something lasting to refer to and keeps NENHUM from
    // being used as an index.
    const db::Campo &campo(const db::Linha &l, Campo c) const
    {
        static const db::Campo nulo;
        return c == NENHUM ? nulo : l.campo(indices_[c]);
    }

    // Whether data() gives a day, told without formatting it: the server writes
    // "yyyy-MM-dd", whose digits are checked as they are; anything else is formatted.
    static bool temData(const db::Campo &c)
    {
        if (!c)
            return false;
        const QString &t = *c;
        const auto digitos = [&](int de, int ate) {
            int n = 0;
            for (int i = de; i < ate; ++i) {
                // -1 marks a part that is not all digits, which sends the field on to the slower
                // formatting below.
                if (!t[i].isDigit())
                    return -1;
                n = n * 10 + t[i].digitValue();
            }
            return n;
        };
        // Text after the tenth character is ignored, so a date with a time is settled here as
        // well. 0000-00-00 has the right shape but is no valid day, and the cell counts as blank,
        // just as data() would leave it.
        if (t.size() >= 10 && t[4] == u'-' && t[7] == u'-') {
            const int a = digitos(0, 4), m = digitos(5, 7), d = digitos(8, 10);
            if (a >= 0 && m >= 0 && d >= 0)
                return QDate::isValid(a, m, d);
        }
        return !data(c).isEmpty();
    }

    // Holds the rows for as long as the grid may ask for cells, as the texts are made from them on
    // demand.
    db::Resultado r_;
    // The rows on offer; the extra row fetched to detect a longer list may remain in r_ beyond
    // this count.
    int linhas_ = 0;
    // Column of the result for each Campo, in enum order.
    int indices_[std::size(kCampos)] = {};
};

} // namespace

namespace detalhe {

// Both sets are filled by position, so their entries must stay in the same order: an entry moved
// in one alone would send that side to the wrong table or column. The names are pasted into SQL
// text as they stand and therefore have to remain fixed constants. Both objects last for the whole
// run, so callers may keep the reference.
const Tabelas &tabelas(Lado lado)
{
    static const Tabelas receber{QStringLiteral("FIN_RECEITA_FATURA"),
                                 QStringLiteral("NR_FATURA"),
                                 QStringLiteral("vFATURA"),
                                 QStringLiteral("NR_RECEITA"),
                                 QStringLiteral("FIN_RECEITA"),
                                 QStringLiteral("DT_RECEITA"),
                                 QStringLiteral("fin_receita_nffatura"),
                                 QStringLiteral("zxtemp_receita_fatura_baixa"),
                                 QStringLiteral("cCR"),
                                 QStringLiteral("adm_estatistica_receita_reccod"),
                                 QStringLiteral("cCR"),
                                 QStringLiteral("NOME_RECCOD"),
                                 QStringLiteral("fin_receita_fatura_baixa")};
    static const Tabelas pagar{QStringLiteral("FIN_DESPESA_DUPLICATA"),
                               QStringLiteral("NR_DUPLICATA"),
                               QStringLiteral("vDUPLICATA"),
                               QStringLiteral("NR_DESPESA"),
                               QStringLiteral("FIN_DESPESA"),
                               QStringLiteral("DT_DESPESA"),
                               QStringLiteral("fin_despesa_nffatura"),
                               QStringLiteral("zxtemp_despesa_duplicata_baixa"),
                               QStringLiteral("TPD"),
                               QStringLiteral("adm_estatistica_despesa_despcod"),
                               QStringLiteral("TPD"),
                               QStringLiteral("NOME_DESPCOD"),
                               QStringLiteral("fin_despesa_duplicata_baixa")};
    return lado == Lado::Pagar ? pagar : receber;
}

// The names are stored in lower case, so a caller must lower its own before asking. A table
// created after the first read for a database is not seen until the program runs again.
const QSet<QString> &tabelasExistentes(db::Conexao &c)
{
    // Known per database: a connection's text names its database, so finding the
    // list costs no statement once it is read.
    static QHash<QString, QSet<QString>> porBanco;
    const QString &banco = db::detalhe::textoDaLigacao(c);
    auto it = porBanco.find(banco);
    if (it == porBanco.end()) {
        QSet<QString> nomes;
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
        for (const db::Linha &l : r)
            nomes.insert(l.texto(u"TABLE_NAME").toLower());
        it = porBanco.insert(banco, nomes);
    }
    return *it;
}

namespace {

// Joins of the registers of the types given, each once, and their name.
NomeParte nomeDosTipos(db::Conexao &c, const std::vector<qint32> &tipos, const QString &cabecalho)
{
    const QSet<QString> &existem = tabelasExistentes(c);
    NomeParte n;
    QStringList nomes;
    int i = 0;
    for (const qint32 tipo : tipos) {
        const QString tabela = db::tabelaDoTipoRS(tipo);
        // A register this database does not have is passed over, since naming a missing table
        // would make the whole statement fail. Parties of that kind then simply come without a
        // name.
        if (!existem.contains(tabela.toLower()))
            continue;
        // Counts the joins made, not the types, so skipped registers leave no gap in R0, R1, R2.
        const QString alias = QStringLiteral("R") + QString::number(i++);
        // The type test belongs in the join condition: a posting of type 2 matches nothing in the
        // register of type 1 even when the same code exists there. For type 1 and header A the
        // condition reads A.IDtRS = 1 AND R0.CRS = A.cRS.
        n.joins += QStringLiteral(" LEFT JOIN ") + tabela + u' ' + alias + QStringLiteral(" ON ") + cabecalho
            + QStringLiteral(".IDtRS = ") + QString::number(tipo) + QStringLiteral(" AND ") + alias
            + QStringLiteral(".CRS = ") + cabecalho + QStringLiteral(".cRS");
        nomes << alias + QStringLiteral(".RAZAO_SOCIAL");
    }
    // At most the register of the posting's own type can match, so COALESCE returns its name. With
    // no register at all the literal NULL keeps the expression valid, and the column is still
    // there for those who read it by name.
    n.expressao = nomes.isEmpty() ? QStringLiteral("NULL")
                                  : (nomes.size() == 1 ? nomes.first()
                                                       : QStringLiteral("COALESCE(") + nomes.join(u", ") + u')');
    return n;
}

} // namespace

// cabecalho is the alias the caller gives the table holding IDtRS and cRS. The joins returned
// refer to it, so they must come after that table in the caller's FROM, and the expression goes in
// its column list.
NomeParte nomeDaParte(db::Conexao &c, Lado lado, const QString &cabecalho)
{
    std::vector<qint32> tipos;
    for (const Registro &r : registros())
        if (lado == Lado::Pagar || r.receber)
            tipos.push_back(r.tipo);
    return nomeDosTipos(c, tipos, cabecalho);
}

// Works as nomeDaParte does but from its own list, which lacks the types 25, 26 and 100 of the
// payable side.
NomeParte nomeDaParteDoExtrato(db::Conexao &c, const QString &cabecalho)
{
    // The statement names the same kinds of party for a deposit as for a withdrawal.
    static const std::vector<qint32> tipos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24};
    return nomeDosTipos(c, tipos, cabecalho);
}

} // namespace detalhe

// The 5900 is part of the wording, while the limit applied is the one the caller hands to
// listarTitulosAbertos; the two have to be changed together.
QString textoLimiteLista()
{
    return QStringLiteral("LIMITE DE PESQUISA POR USUARIO 5900 ITEMS PARA CONCILIACAO ,EXISTEM MAIS ITEMS PENDENTES "
                          ",UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");
}

// Anything but the exact word DEBITO, empty text included, counts as the receivable side.
// tipoDoLado gives back the word for a side.
Lado ladoDoTipo(const QString &tipo)
{
    return tipo == u"DEBITO" ? Lado::Pagar : Lado::Receber;
}

QString tipoDoLado(Lado lado)
{
    return lado == Lado::Pagar ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO");
}

// ---- open-title list ----

std::optional<db::Aviso> checarFiltro(const FiltroTitulos &f)
{
    // An empty box passes, as it narrows nothing. Text such as 12a is refused here because the
    // query builder would silently drop that filter and list far more than was asked for.
    const auto numeroInvalido = [](const QString &t) { return !t.trimmed().isEmpty() && !inteiro(t); };
    if (numeroInvalido(f.nrLancamento) || numeroInvalido(f.nrTitulo) || numeroInvalido(f.nrNFFat))
        return mensagens::aviso(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
    // A third decimal is a number all the same: searched, it finds no title.
    if (!f.valor.trimmed().isEmpty()
        && !Dinheiro::doBrasil(f.valor.trimmed(), texto::Arredondamento::MetadeParaCima))
        return mensagens::aviso(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO"));
    return std::nullopt;
}

// Builds the statement in pieces and joins them at the end in one of two shapes, depending on
// whether an order is set. Values are bound by position, so each piece carries its own and the
// pieces must be added in the order their question marks appear. The connection serves only to
// learn which registers exist; the titles are read by the caller. A1 is the title, A its posting,
// N the note, AJ the adjustments and P the working table.
db::Consulta consultaTitulosAbertos(db::Conexao &c, const FiltroTitulos &f, const QDate &hoje, int limite)
{
    const Tabelas &t = tabelas(f.lado);
    const NomeParte nome = nomeDaParte(c, f.lado, QStringLiteral("A"));
    const QString num = QStringLiteral("A1.") + t.numero;

    // Must supply each name in kCampos, plus OPFI for the listing. A posting may hold several rows
    // with the same note number, so date and model are each taken with MIN through a subquery,
    // which keeps one row per title; the two can come from different rows.
    const QString colunas = QStringLiteral("SELECT ") + num + QStringLiteral(" AS NUMERO, A1.") + t.lancamento
        + QStringLiteral(" AS LANCAMENTO, A1.NR_PAR, A1.DT_VCTO, A1.") + t.valor
        + QStringLiteral(" AS VALOR, A1.DT_EM, A1.OPFI, A1.DT_PPGTO, A1.vOrig, A1.vDESC, A1.vACRE, "
                         "A1.OBSERVACAO, A.")
        + t.dataLancamento
        + QStringLiteral(" AS DT_LANC, A.DOCUMENTO, A.cRS, N.NR_NFFat, "
                         "(SELECT MIN(N2.DT_NFFat) FROM ")
        + t.notas + QStringLiteral(" N2 WHERE N2.") + t.lancamento + QStringLiteral(" = A1.") + t.lancamento
        + QStringLiteral(" AND N2.NR_NFFat = N.NR_NFFat) AS DT_NFFat, (SELECT MIN(N3.mDFat) FROM ") + t.notas
        + QStringLiteral(" N3 WHERE N3.") + t.lancamento + QStringLiteral(" = A1.") + t.lancamento
        + QStringLiteral(" AND N3.NR_NFFat = N.NR_NFFat) AS mDFat, AJ.vAJUSTAR, M.MOEDA_ORIGINAL, "
                         "M.INDICE, B2.TIPO_OPFI, B1.FORMA_OPFI, B.OPERACAO_FINANCEIRA, AE.NOME_CCSP, D.")
        + t.nomeCodigo
        + QStringLiteral(" AS NOME_CODIGO, C.CENTRO_CUSTO, P.Baixar, P.vPAGO, P.CFMPAGO, P.DT_PAGO, "
                         "P.CHK_AJUSTE, P1.OPERACAO_FINANCEIRA AS PAGAMENTO, P2.MOEDA_ORIGINAL AS "
                         "MOEDA_PAGA, Z.STATUS, TR.TIPO_RS, ")
        + nome.expressao + QStringLiteral(" AS RAZAO_SOCIAL");
    const QString cabecalho = QStringLiteral(" LEFT JOIN ") + t.cabecalho + QStringLiteral(" A ON A.") + t.lancamento
        + QStringLiteral(" = A1.") + t.lancamento;
    // The invoice-note filters ask for one note of the posting that meets them all.
    QStringList condicoesNota;
    // Kept in step with condicoesNota, one value per condition in the same order. The pair is used
    // more than once in the statement, and its values are bound again at each use.
    db::Parametros valoresNota;
    if (const auto nr = inteiro(f.nrNFFat)) {
        condicoesNota << QStringLiteral("NF.NR_NFFat = ?");
        valoresNota.push_back(*nr);
    }
    if (!vaziaData(f.dtNFFat)) {
        condicoesNota << QStringLiteral("NF.DT_NFFat = ?");
        valoresNota.push_back(dataSql(f.dtNFFat));
    }
    if (f.mDFat) {
        condicoesNota << QStringLiteral("NF.mDFat = ?");
        valoresNota.push_back(QString::number(*f.mDFat));
    }
    // The first invoice note of the posting, among those the search asks for, so a
    // title found by a note shows that note; the adjustments summed: one row per title.
    db::Consulta notasJuncao(QStringLiteral(" LEFT JOIN (SELECT NF.") + t.lancamento
                             + QStringLiteral(", MIN(NF.NR_NFFat) AS NR_NFFat FROM ") + t.notas + QStringLiteral(" NF"));
    // For a posting with notes 10 and 25, a search for note 25 shows 25; with no note filter the
    // smallest, 10, is shown.
    if (!condicoesNota.isEmpty())
        notasJuncao.add(QStringLiteral("WHERE ") + condicoesNota.join(QStringLiteral(" AND ")), valoresNota);
    notasJuncao.add(QStringLiteral("GROUP BY NF.") + t.lancamento + QStringLiteral(") N ON N.") + t.lancamento
                    + QStringLiteral(" = A1.") + t.lancamento);
    // Summed before joining: joined row by row, a title with two adjustments would be listed twice
    // and its value counted twice in the total. Adjustments marked X are left out.
    const QString ajustes = QStringLiteral(" LEFT JOIN (SELECT ") + t.numero
        + QStringLiteral(", SUM(vAJUSTAR) AS vAJUSTAR FROM FIN_AJUSTE WHERE ") + t.numero
        + QStringLiteral(" IS NOT NULL AND SIT_REG <> 'X' GROUP BY ") + t.numero + QStringLiteral(") AJ ON AJ.")
        + t.numero + QStringLiteral(" = ") + num;
    // The order matters where one lookup feeds the next: B2 reads B1, D reads AE and C reads D.
    // All are left joins, so a title with a missing catalogue entry stays in the list with that
    // cell blank.
    const QString catalogos = QStringLiteral(" LEFT JOIN fin_moeda M ON M.cMO = A1.cMO"
                                             " LEFT JOIN FINZTR_OPFI B ON B.OPFI = A1.OPFI"
                                             " LEFT JOIN FINZTR_OPFI_FORMA B1 ON B1.fOPFI = A1.fOPFI"
                                             " LEFT JOIN FINZTR_OPFI_TIPO B2 ON B2.tOPFI = B1.tOPFI"
                                             " LEFT JOIN ADM_ESTATISTICA AE ON AE.CCSP = A.CCSP LEFT JOIN ")
        + t.tabelaCodigo + QStringLiteral(" D ON D.") + t.chaveCodigo + QStringLiteral(" = AE.") + t.codigoEstatistica
        + QStringLiteral(" LEFT JOIN ADM_ESTATISTICA_CENTROCUSTO C ON C.CCC = D.CCC");
    // Kept apart from the other joins because a filter on the payment date needs it in the inner
    // selection as well.
    const QString trabalho = QStringLiteral(" LEFT JOIN ") + t.trabalho + QStringLiteral(" P ON P.") + t.numero
        + QStringLiteral(" = ") + num;
    // P1 and P2 read the working table, so this piece has to follow trabalho.
    const QString descricoes = QStringLiteral(" LEFT JOIN FINZTR_OPFI P1 ON P1.OPFI = P.Opfi"
                                              " LEFT JOIN fin_moeda P2 ON P2.cMO = P.cMOPAGO"
                                              " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS"
                                              " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS")
        + nome.joins;

    // Live titles of live postings, still open.
    db::Consulta q;
    // Testing A.SIT_REG here also drops a title that has no posting, although the header is
    // left-joined. This piece opens with WHERE, so the filters added after it each begin with AND.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E' AND A1.SPS < ?"), {kStatusFechado});
    if (f.soBoletos)
        q.add(QStringLiteral("AND A1.OPFI = ?"), {operacao::Boleto});

    // Set when the filter reads P.DT_PAGO, so that the ordered shape knows to join the working
    // table in its inner selection too.
    bool filtraPagamento = false;
    if (f.janela == u"TUDO") {
        // Stays empty for a column name not listed below, and then the date boxes narrow nothing
        // whatever they hold.
        QString coluna;
        if (f.colunaData == u"Data Emissão")
            coluna = QStringLiteral("A1.DT_EM");
        else if (f.colunaData == u"Data Vencto")
            coluna = QStringLiteral("A1.DT_VCTO");
        else if (f.colunaData == u"Data Pagto")
            coluna = QStringLiteral("P.DT_PAGO");
        filtraPagamento = coluna == u"P.DT_PAGO";
        const QString d = f.data;
        // Cuts the parts out by their place in the mask: 03/2024 gives month 03 from position 0
        // and year 2024 from position 3, and 15/08 gives day 15 and month 08.
        const auto parte = [&](int inicio, int tamanho) { return db::Valor(d.mid(inicio, tamanho)); };
        // A box that still reads empty narrows nothing; a period needs both its ends.
        if (!coluna.isEmpty()) {
            if (f.tipoData == u"DIA/MES/ANO" && !vaziaData(d))
                q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" = ?"), {dataSql(d)});
            else if (f.tipoData == u"MES/ANO" && d != u"__/____" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND YEAR(") + coluna + QStringLiteral(") = ? AND MONTH(") + coluna
                          + QStringLiteral(") = ?"),
                      {parte(3, 4), parte(0, 2)});
            else if (f.tipoData == u"ANO" && d != u"____" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND YEAR(") + coluna + QStringLiteral(") = ?"), {d});
            else if (f.tipoData == u"DIA/ANO" && d != u"__/____" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND DAY(") + coluna + QStringLiteral(") = ? AND YEAR(") + coluna
                          + QStringLiteral(") = ?"),
                      {parte(0, 2), parte(3, 4)});
            else if (f.tipoData == u"DIA/MES" && d != u"__/__" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND DAY(") + coluna + QStringLiteral(") = ? AND MONTH(") + coluna
                          + QStringLiteral(") = ?"),
                      {parte(0, 2), parte(3, 2)});
            else if (f.tipoData == u"PERIODO" && !vaziaData(f.dataInicio) && !vaziaData(f.dataFim))
                q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" BETWEEN ? AND ?"),
                      {dataSql(f.dataInicio), dataSql(f.dataFim)});
        }
    } else if (const std::optional<db::Janela> janela = db::janelaDoTexto(f.janela)) {
        // A named window is reckoned from hoje on the title's table; the chosen column and the
        // date boxes play no part. Text that names no window adds no condition.
        db::condicaoJanela(q, *janela, QStringLiteral("A1"), hoje);
    }

    if (f.IDtRS)
        q.add(QStringLiteral("AND A.IDtRS = ?"), {*f.IDtRS});
    if (f.grupo) {
        // The group is what its group code gathers, whatever each posting's party;
        // with no group code known the party narrows nothing.
        if (f.CMZ)
            q.add(QStringLiteral("AND A.cMZ = ?"), {*f.CMZ});
    } else if (f.CRS) {
        q.add(QStringLiteral("AND A.cRS = ?"), {*f.CRS});
    }

    // The join on N only chooses which note to show and, being a left join, removes no title. This
    // condition does the removing. It reads the notes under its own alias NF, so it works even
    // where N is not joined.
    if (!condicoesNota.isEmpty())
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM ") + t.notas + QStringLiteral(" NF WHERE NF.") + t.lancamento
                  + QStringLiteral(" = A1.") + t.lancamento + QStringLiteral(" AND ")
                  + condicoesNota.join(QStringLiteral(" AND ")) + u')',
              valoresNota);

    // The filters from here on are added to one another with AND, so each box filled narrows the
    // list further.
    if (const auto nr = inteiro(f.nrLancamento))
        q.add(QStringLiteral("AND A1.") + t.lancamento + QStringLiteral(" = ?"), {*nr});
    if (const auto nr = inteiro(f.nrTitulo))
        q.add(QStringLiteral("AND ") + num + QStringLiteral(" = ?"), {*nr});
    if (!f.valor.trimmed().isEmpty()) {
        // A value no title can hold (a third decimal) narrows to nothing, as a number
        // box holding no number does; it is never left out of the search.
        if (const auto valor = Dinheiro::doBrasil(f.valor.trimmed()))
            q.add(QStringLiteral("AND A1.") + t.valor + QStringLiteral(" = ?"), {valor->paraBanco()});
        else
            q.add(QStringLiteral("AND 1 = 0"));
    }
    if (!vaziaData(f.dtEmissao))
        q.add(QStringLiteral("AND A1.DT_EM = ?"), {dataSql(f.dtEmissao)});
    if (!vaziaData(f.dtVencimento))
        q.add(QStringLiteral("AND A1.DT_VCTO = ?"), {dataSql(f.dtVencimento)});
    if (f.CE)
        q.add(QStringLiteral("AND A.CE = ?"), {*f.CE});

    // The title number comes last as a tie-breaker, giving titles with the same party, date or
    // note a fixed order. Without it the cut made by LIMIT could fall differently among equals. An
    // unknown order leaves this empty and the simple shape is used.
    QString ordem;
    if (f.ordem == u"Nr Fatura" || f.ordem == u"Nr Duplicata")
        ordem = num;
    else if (f.ordem == u"Razão Social")
        ordem = QStringLiteral("A.cRS, ") + num;
    else if (f.ordem == u"Data de Emissão")
        ordem = QStringLiteral("A1.DT_EM, ") + num;
    else if (f.ordem == u"Data de Vencto")
        ordem = QStringLiteral("A1.DT_VCTO, ") + num;
    else if (f.ordem == u"Nr da NF Fatura")
        ordem = QStringLiteral("N.NR_NFFat, ") + num;

    // The header goes first because later joins read A. The note join may carry values, which is
    // why it is added as a query and not as plain text.
    db::Consulta todas(cabecalho);
    todas.add(notasJuncao).add(ajustes + catalogos + trabalho + descricoes);
    // One more than shown tells that the list goes on.
    if (ordem.isEmpty()) {
        // With no order set a single select is enough, and the server decides which titles fall
        // within the limit. Values run in the order notes, filters, limit.
        db::Consulta lista(colunas + QStringLiteral(" FROM ") + t.titulo + QStringLiteral(" A1"));
        return lista.add(todas).add(q).add(QStringLiteral("LIMIT ?"), {limite + 1});
    }
    // In a set order, the titles shown are chosen first, joining only what the
    // filter and the order read, and only they are joined to the rest: every join
    // meets one row per title at most, so the rows are those of the whole join.
    db::Consulta escolhidos(QStringLiteral("SELECT ") + num + QStringLiteral(" FROM ") + t.titulo
                            + QStringLiteral(" A1") + cabecalho);
    // The filter names P in this case, and the inner selection would not know that alias without
    // the join.
    if (filtraPagamento)
        escolhidos.add(trabalho);
    // Likewise N, which only this order reads. A filter by note alone does not need it here.
    if (f.ordem == u"Nr da NF Fatura")
        escolhidos.add(notasJuncao);
    // The limit cuts after the sort, so the titles kept are the first ones in the chosen order. K
    // thus holds just their numbers.
    escolhidos.add(q).add(QStringLiteral("ORDER BY ") + ordem).add(QStringLiteral("LIMIT ?"), {limite + 1});
    // The inner selection stands in the FROM, ahead of the joins in todas, so its values must be
    // bound first. With a note filter the same note values then follow again for the outer note
    // join.
    db::Consulta lista(colunas + QStringLiteral(" FROM (") + escolhidos.sql() + QStringLiteral(") K JOIN ") + t.titulo
                           + QStringLiteral(" A1 ON ") + num + QStringLiteral(" = K.") + t.numero,
                       escolhidos.parametros());
    // Sorted a second time because the order of a derived table does not carry over to the rows
    // joined to it. The filters need no repeating, as K already holds only titles that passed
    // them.
    return lista.add(todas).add(QStringLiteral("ORDER BY ") + ordem);
}

// Runs the query once, then works out the count, totals and marks at once and leaves the cell
// texts for later. Filters are expected to have gone through checarFiltro first, since a number
// that cannot be read is ignored here.
ListaTitulos listarTitulosAbertos(const FiltroTitulos &f, const QDate &hoje, int limite)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    db::Resultado r = c.consultar(consultaTitulosAbertos(c, f, hoje, limite));
    ListaTitulos lista;
    // With a limit of 5900, a result of 5901 rows gives a count of 5900 and sets excedeu, while
    // exactly 5900 rows leave it unset. The extra row enters neither the totals nor the grid.
    lista.quantidade = std::min(r.linhas(), limite);
    lista.excedeu = r.linhas() > limite;
    // The totals and the marks now; the cells when the grid shows them.
    if (lista.quantidade > 0) {
        const db::Colunas nomes(r.colunas());
        const int valor = nomes.indiceExigido(u"VALOR"), pago = nomes.indiceExigido(u"vPAGO"),
                  baixar = nomes.indiceExigido(u"Baixar"), opfi = nomes.indiceExigido(u"OPFI"),
                  operacao = nomes.indiceExigido(u"OPERACAO_FINANCEIRA");
        lista.OPFI.reserve(static_cast<size_t>(lista.quantidade));
        for (int i = 0; i < lista.quantidade; ++i) {
            const db::Linha &l = r[i];
            // One entry is pushed per row even when there is no code, so that position i in OPFI
            // matches grid row i. An operation without a name in its catalogue is stored as none.
            lista.OPFI.push_back(l.campo(operacao) && !l.campo(operacao)->isEmpty() ? v::codigoDoBanco(l.campo(opfi))
                                                                                  : std::nullopt);
            // A null amount adds nothing. The paid amount below comes from the working table, so
            // titles with no row there leave that total unchanged.
            if (const auto v = v::dinheiroDoBanco(l.campo(valor)))
                lista.total += *v;
            if (const auto p = v::dinheiroDoBanco(l.campo(pago)))
                lista.pago += *p;
            if (l.campo(baixar) == u"SIM")
                lista.algumMarcado = true;
        }
    }
    // The result is handed over last, because the loop above reads its rows and a moved result
    // must not be read again. An empty list goes the same way, with zero rows.
    lista.linhas = db::LinhasSobDemanda(std::make_shared<CelulasTitulos>(std::move(r), lista.quantidade));
    return lista;
}

// ---- party of the search ----

std::optional<qint32> codigoTipoParte(const QString &tipoRS)
{
    if (tipoRS.isEmpty())
        return std::nullopt;
    // SIT_REG <> 'E' is 0 for live rows and so sorts them first, with the lowest code deciding
    // among them. If a name has code 7 marked X and code 9 marked E, 9 is returned; if only the
    // marked 7 exists, it is still found.
    const db::Resultado r = db::lerEm(QStringLiteral("ARVENTIS"),
                                      QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ? "
                                                     "ORDER BY SIT_REG <> 'E', IDtRS LIMIT 1"),
                                      {tipoRS});
    if (r.vazio())
        return std::nullopt;
    return v::codigoDoBanco(r.primeira().campo(u"IDtRS"));
}

std::optional<ParteListada> parteDoNome(const QString &tipoRS, const QString &nome)
{
    // Takes two steps: the type's name gives its code, and the code gives the register and the
    // column to search in.
    const std::optional<qint32> tipo = codigoTipoParte(tipoRS);
    // The register of the type, as the name list reads it: a fixed table name, never typed text.
    const db::TipoParte *t = tipo ? db::tipoParte(*tipo) : nullptr;
    // An unknown type or an empty name ends here, before the register is read.
    if (!t || nome.isEmpty())
        return std::nullopt;
    const QString tabela = t->registro.toString();
    // Only these registers are asked for CMZ. The same flag guards the reading below, so the
    // column is never read when the select did not name it.
    const bool grupo = t->comMatriz;
    // The name is matched against this column, though RAZAO_SOCIAL is what goes back. In the
    // condition, <=> treats null as an ordinary value: a party whose IDcRS is null is kept,
    // whereas a plain <> 4 would drop it. When several parties share the name, the lowest CRS is
    // taken.
    const QString coluna = t->colunaNome();
    // Live parties only, as the list offers them.
    const db::Resultado r =
        db::lerEm(QStringLiteral("ARVENTIS"),
                  QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS") + (grupo ? QStringLiteral(", CMZ") : QString())
                      + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + coluna
                      + QStringLiteral(" = ? AND IDtRS = ? AND NOT (IDcRS <=> 4) AND SIT_REG = 'E' ORDER BY CRS LIMIT 1"),
                  {nome, *tipo});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteListada p;
    p.CRS = l.texto(u"CRS");
    p.IDtRS = l.texto(u"IDtRS");
    p.IDcRS = l.texto(u"IDcRS");
    if (grupo)
        p.CMZ = l.texto(u"CMZ");
    p.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    return p;
}

} // namespace arv::lancamentos::baixa
