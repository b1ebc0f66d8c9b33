/*
 * Builds and runs the search for open bills, reads one bill for display, and records an adjustment
 * against it. Search boxes arrive as raw screen text, are parsed by small helpers and become bound
 * conditions in one statement, which pesquisarTitulos runs and turns into grid rows. An adjustment
 * request carries the bill as it was shown; the save locks the stored row, compares the two,
 * inserts the adjustment and then updates the bill. The select list and row mapper of a bill are
 * shared by display and save, so both sides of that comparison are read the same way. Refusals and
 * concurrent changes leave the save as exceptions.
 */
#include "finance/postings/adjustment/ajuste_titulo_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_gravacao.h"
#include "core/records/listas.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "finance/ledger/ajuste.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

#include <QStringList>

#include <algorithm>

#include <utility>

namespace arv::lancamentos {

namespace v = valores;
using texto::Dinheiro;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The name of the posting A's party, from the register of its type in the
// party-type map; NULL for a type the adjustment does not name.
QString nomeDaParte()
{
    // The expression refers to the posting as A, so a statement that embeds it must give
    // fin_despesa that alias.
    return db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"),
                                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 26, 100});
}

// One leftover underscore is enough to count as empty, so a half-typed "1_/2024" is treated like
// an untouched box.
bool mascaraVazia(const QString &texto)
{
    return texto.trimmed().isEmpty() || texto.contains(u'_');
}

// Cuts by position, not by separator: in "03/2024" start 3 and length 4 give 2024, start 0 and
// length 2 give 3. A text too short for the cut yields an empty piece, which fails the conversion
// and gives nullopt.
std::optional<int> numeroEntre(const QString &texto, int inicio, int tamanho)
{
    bool ok = false;
    const int n = texto.mid(inicio, tamanho).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Turns a date in the Brazilian form into the ISO text bound in the statements, 05/03/2024
// becoming 2024-03-05; nullopt when it cannot be read.
std::optional<QString> dataSql(const QString &texto)
{
    const auto d = texto::lerDataBrasil(texto);
    return d ? std::optional<QString>(d->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
}

// The invoice-note date, which the note conditions read from the posting's notes.
const QString kDataDaNota = QStringLiteral("N.DT_NFFat");

// Column names cannot be bound as values, so the caption is only compared and the SQL text comes
// from these constants. An unknown caption gives an empty name, on which filtrarData adds nothing.
QString colunaDaData(const QString &legenda)
{
    if (legenda == u"Data Emissão")
        return QStringLiteral("A1.DT_EM");
    if (legenda == u"Data Vencto")
        return QStringLiteral("A1.DT_VCTO");
    if (legenda == u"Data NFe Saida")
        return QStringLiteral("A.DT_DF");
    if (legenda == u"Data NFFat")
        return kDataDaNota;
    return QString();
}

// The date condition of the chosen kind on the column given, when its box is filled.
void filtrarData(db::Consulta &q, const FiltroTitulos &f, const QString &col)
{
    if (col.isEmpty())
        return;
    const QString &t = f.data;
    // The offsets passed to these two follow the mask of each kind: a year sits at 3 after a
    // two-digit part and a slash, at 0 when it stands alone.
    auto ano = [&](int i) { return numeroEntre(t, i, 4); };
    auto doisDigitos = [&](int i) { return numeroEntre(t, i, 2); };
    if (f.tipoData == u"DIA/MES/ANO") {
        if (const auto d = dataSql(t))
            q.add(QStringLiteral("AND ") + col + QStringLiteral(" = ?"), {*d});
    } else if (f.tipoData == u"MES/ANO") {
        // The parts are tested here before they are dereferenced in the value list; an empty
        // optional must not reach it. For "03/2024" the values bound are 2024 and then 3, in the
        // order of the placeholders.
        if (!mascaraVazia(t) && ano(3) && doisDigitos(0))
            q.add(QStringLiteral("AND YEAR(") + col + QStringLiteral(") = ? AND MONTH(") + col
                      + QStringLiteral(") = ?"),
                  {*ano(3), *doisDigitos(0)});
    } else if (f.tipoData == u"ANO") {
        if (!mascaraVazia(t) && ano(0))
            q.add(QStringLiteral("AND YEAR(") + col + QStringLiteral(") = ?"), {*ano(0)});
    } else if (f.tipoData == u"DIA/ANO") {
        if (!mascaraVazia(t) && doisDigitos(0) && ano(3))
            q.add(QStringLiteral("AND DAY(") + col + QStringLiteral(") = ? AND YEAR(") + col + QStringLiteral(") = ?"),
                  {*doisDigitos(0), *ano(3)});
    } else if (f.tipoData == u"DIA/MES") {
        // No year takes part, so 15/08 matches that day in whatever year the column holds.
        if (!mascaraVazia(t) && doisDigitos(0) && doisDigitos(3))
            q.add(QStringLiteral("AND DAY(") + col + QStringLiteral(") = ? AND MONTH(") + col + QStringLiteral(") = ?"),
                  {*doisDigitos(0), *doisDigitos(3)});
    } else if (f.tipoData == u"PERIODO") {
        const auto inicio = dataSql(f.inicio);
        const auto fim = dataSql(f.fim);
        // Both ends are needed, and BETWEEN includes them both.
        if (inicio && fim)
            q.add(QStringLiteral("AND ") + col + QStringLiteral(" BETWEEN ? AND ?"), {*inicio, *fim});
    }
}

// The whole trimmed text must be a number that fits 32 bits: "12a" and "3000000000" both give
// nullopt rather than a partial or wrapped value.
std::optional<qint32> inteiro(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

QDate data(const db::Linha &l, QStringView coluna)
{
    return v::dataDoBanco(l.campo(coluna));
}

// Ends in a comma because each caller appends further columns, among them one named RAZAO_SOCIAL,
// which duplicataDe reads. The callers must also alias the bill as A1 and the posting as A.
const QString kSelecaoDuplicata = QStringLiteral(
    "SELECT A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DT_EM, A1.DT_DUPLI, A1.DT_VCTO, A1.DT_PPGTO, "
    "A1.vDUPLICATA, A1.vORIG, A1.vACRE, A1.vDESC, A1.SPS, A1.OBSERVACAO, A.DOCUMENTO, ");

// Reads columns by name, so a column dropped from kSelecaoDuplicata has to be dropped here too. It
// serves the plain read and the locked one, and mesmaDuplicata relies on both being converted
// alike.
DuplicataExibida duplicataDe(const db::Linha &l)
{
    DuplicataExibida d;
    d.NR_DUPLICATA = static_cast<qint32>(l.inteiro(u"NR_DUPLICATA"));
    d.NR_DESPESA = v::codigoDoBanco(l.campo(u"NR_DESPESA"));
    d.NR_PAR = l.texto(u"NR_PAR");
    d.DT_EM = data(l, u"DT_EM");
    d.DT_DUPLI = data(l, u"DT_DUPLI");
    d.DT_VCTO = data(l, u"DT_VCTO");
    d.DT_PPGTO = data(l, u"DT_PPGTO");
    d.vDUPLICATA = v::dinheiroDoBanco(l.campo(u"vDUPLICATA"));
    d.vORIG = v::dinheiroDoBanco(l.campo(u"vORIG"));
    d.vACRE = v::dinheiroDoBanco(l.campo(u"vACRE"));
    d.vDESC = v::dinheiroDoBanco(l.campo(u"vDESC"));
    d.SPS = v::codigoDoBanco(l.campo(u"SPS"));
    d.observacao = l.texto(u"OBSERVACAO");
    d.documento = l.texto(u"DOCUMENTO");
    d.sacador = l.campo(u"RAZAO_SOCIAL");
    return d;
}

// What another workstation may have changed in the bill since it was shown.
bool mesmaDuplicata(const DuplicataExibida &a, const DuplicataExibida &b)
{
    // A null amount and 0.00 count as equal, so a row that merely went from one to the other is
    // not reported as changed. The due date and status get no such allowance: an unset status
    // differs from 0.
    auto zero = [](const std::optional<Dinheiro> &d) { return d.value_or(Dinheiro()); };
    return zero(a.vDUPLICATA) == zero(b.vDUPLICATA) && zero(a.vACRE) == zero(b.vACRE)
        && zero(a.vDESC) == zero(b.vDESC) && a.DT_VCTO == b.DT_VCTO && a.SPS == b.SPS;
}

db::Aviso avisoAlterada(qint32 nr)
{
    return mensagens::aviso(QStringLiteral("A DUPLICATA ") + QString::number(nr)
                            + QStringLiteral(" FOI ALTERADA POR OUTRO USUARIO DEPOIS DE EXIBIDA ,CONFIRA OS VALORES "
                                             "ATUALIZADOS E CONCLUA O AJUSTE NOVAMENTE !"));
}

// The bill changed since it was shown: refused, and the screen shows it again.
struct DuplicataAlterada {};

db::Aviso avisoDescontoMaior()
{
    return mensagens::aviso(QStringLiteral("O VALOR DO DESCONTO E MAIOR QUE O VALOR DA DUPLICATA !"));
}

} // namespace

// The note conditions are gathered first because they are used three times: in the two columns
// that pick the note shown and in the EXISTS that filters the bills. Placeholders are positional,
// so text and values must be appended together, in the order they appear in the final statement.
db::Consulta consultaTitulos(const FiltroTitulos &f, int limite)
{
    // A box holding what the search cannot read (pasted text that is no number, a
    // date typed in part or past the calendar: a search run by its key leaves the
    // box unchecked) narrows to nothing; left out, it would list every title.
    bool ilegivel = false;
    const auto numeroDaCaixa = [&ilegivel](const QString &texto) -> std::optional<qint32> {
        if (texto.trimmed().isEmpty())
            return std::nullopt;
        const std::optional<qint32> n = inteiro(texto);
        // The flag is sticky: once one box proves unreadable, a later readable one does not clear
        // it.
        ilegivel = ilegivel || !n;
        return n;
    };
    const auto dataDaCaixa = [&ilegivel](const QString &texto) -> std::optional<QString> {
        // A mask without digits, such as "__/__/____", is an untouched box and sets no condition.
        // With a single digit typed the box counts as filled and must hold a full date.
        if (std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        const std::optional<QString> d = dataSql(texto);
        ilegivel = ilegivel || !d;
        return d;
    };
    // The note filters, on the posting's live notes (alias N).
    db::Consulta notas;
    if (const auto n = numeroDaCaixa(f.NR_NFFAT))
        notas.add(QStringLiteral("AND N.NR_NFFat = ?"), {*n});
    if (const auto d = dataDaCaixa(f.DT_NFFAT))
        notas.add(QStringLiteral("AND N.DT_NFFat = ?"), {*d});
    if (!f.mDFat.trimmed().isEmpty())
        notas.add(QStringLiteral("AND N.mDFat = ?"), {f.mDFat.trimmed()});
    const QString colunaData = colunaDaData(f.colunaData);
    // The note date belongs to alias N, which exists only inside the note subqueries, so its
    // condition goes with the note filters.
    if (colunaData == kDataDaNota)
        filtrarData(notas, f, colunaData);
    // A posting may carry several notes: each bill is listed once, with the
    // lowest-numbered note the filters accept.
    const auto daNota = [&notas](const QString &coluna) {
        // Runs once per column, with the same conditions and order, so number and date describe
        // the same note. Sorting on IS NULL first puts numbered notes ahead of unnumbered ones,
        // since nulls would otherwise come first, and LIMIT 1 keeps the subquery to a single
        // value.
        db::Consulta c(QStringLiteral("(SELECT N.") + coluna
                       + QStringLiteral(" FROM fin_despesa_nffatura N WHERE N.NR_DESPESA = A.NR_DESPESA "
                                        "AND N.SIT_REG = 'E'"));
        c.add(notas);
        return c.add(QStringLiteral("ORDER BY N.NR_NFFat IS NULL, N.NR_NFFat, N.DT_NFFat, N.mDFat LIMIT 1) AS ")
                     + coluna);
    };
    db::Consulta q(QStringLiteral(
                       "SELECT A1.NR_DUPLICATA, A1.NR_PAR, A1.DT_VCTO, A1.vDUPLICATA, A1.SPS, A1.NR_DESPESA, "
                       "A.DOCUMENTO, A.cRS AS CRS, TR.TIPO_RS, ")
                   + nomeDaParte()
                   + QStringLiteral(" AS RAZAO_SOCIAL, M.MOEDA_ORIGINAL, M.INDICE,"));
    q.add(daNota(QStringLiteral("NR_NFFat")));
    q.add(QStringLiteral(","));
    q.add(daNota(QStringLiteral("DT_NFFat")));
    // The LEFT JOINs keep bills whose currency, financial operation, status text or party type has
    // no match. The posting is different: the WHERE tests A.SIT_REG, which is null for a bill
    // without a posting, so such a bill drops out.
    q.add(QStringLiteral(
        ", B2.TIPO_OPFI, B1.FORMA_OPFI, B.OPERACAO_FINANCEIRA, Z.STATUS "
        "FROM fin_despesa_duplicata AS A1 "
        "LEFT JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
        "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO "
        "LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
        "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
        "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
        "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS "
        "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS "
        "WHERE A.SIT_REG <> 'X' AND A1.SIT_REG = 'E' AND A1.SPS <= ?"),
          {kStatusAjustavel});
    // The other date columns belong to A or A1 and are filtered in the main WHERE. An empty column
    // also comes this way and adds nothing.
    if (colunaData != kDataDaNota)
        filtrarData(q, f, colunaData);
    // The party codes count only while a party name is shown; otherwise whatever they hold is
    // ignored.
    if (f.comParte) {
        if (const auto t = inteiro(f.IDtRS))
            q.add(QStringLiteral("AND A.IDtRS = ?"), {*t});
        if (const auto c = inteiro(f.CRS))
            q.add(QStringLiteral("AND A.CRS = ?"), {*c});
    }
    // The note columns alone would come back null for a bill without a matching note and still
    // list it; the EXISTS removes it. With no note filter the block is skipped, so bills without
    // notes stay in the result.
    if (!notas.vazia()) {
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fin_despesa_nffatura N WHERE N.NR_DESPESA = A.NR_DESPESA "
                             "AND N.SIT_REG = 'E'"));
        q.add(notas);
        q.add(QStringLiteral(")"));
    }
    // A number box holding text that reads as no number (pasted) narrows to nothing:
    // no posting or bill carries it, and left out it would list every title.
    const auto porNumero = [&q](const QString &texto, const QString &condicao) {
        if (texto.trimmed().isEmpty())
            return;
        if (const auto n = inteiro(texto))
            q.add(condicao, {*n});
        else
            q.add(QStringLiteral("AND 1 = 0"));
    };
    porNumero(f.NR_DESPESA, QStringLiteral("AND A1.NR_DESPESA = ?"));
    porNumero(f.NR_DUPLICATA, QStringLiteral("AND A1.NR_DUPLICATA = ?"));
    // The cast makes the database compare decimals with two places, exact to the cent.
    if (!f.vDUPLICATA.trimmed().isEmpty()) {
        // A value no bill can hold (a third decimal) narrows to nothing; it is never
        // left out of the search.
        if (const auto valor = Dinheiro::doBrasil(f.vDUPLICATA.trimmed()))
            q.add(QStringLiteral("AND A1.vDUPLICATA = CAST(? AS DECIMAL(15,2))"), {valor->paraBanco()});
        else
            q.add(QStringLiteral("AND 1 = 0"));
    }
    if (const auto d = dataDaCaixa(f.DT_EM))
        q.add(QStringLiteral("AND A1.DT_EM = ?"), {*d});
    if (const auto d = dataDaCaixa(f.DT_VCTO))
        q.add(QStringLiteral("AND A1.DT_VCTO = ?"), {*d});
    // Must follow the last call of dataDaCaixa, which may still set the flag, and come before
    // ORDER BY, where an AND could no longer be appended.
    if (ilegivel)
        q.add(QStringLiteral("AND 1 = 0"));

    // A second key keeps bills of one day or party in a steady order.
    if (f.ordem == u"NR DUPLICATA")
        q.add(QStringLiteral("ORDER BY A1.NR_DUPLICATA"));
    else if (f.ordem == u"NOME")
        q.add(QStringLiteral("ORDER BY A.CRS, A1.NR_DUPLICATA"));
    else if (f.ordem == u"EMISSÃO")
        q.add(QStringLiteral("ORDER BY A1.DT_EM, A1.NR_DUPLICATA"));
    else if (f.ordem == u"VENCIMENTO")
        q.add(QStringLiteral("ORDER BY A1.DT_VCTO, A1.NR_DUPLICATA"));
    // LIMIT has to close the statement. When f.ordem matches none of the captions above there is
    // no ORDER BY, and the database decides which rows come first.
    q.add(QStringLiteral("LIMIT ?"), {limite});
    return q;
}

ResultadoTitulos pesquisarTitulos(const FiltroTitulos &f, int limite)
{
    db::Conexao c = detalhe::abrirArventis();
    // One bill past the limit tells whether any was left out.
    const db::Resultado r = c.consultar(consultaTitulos(f, limite + 1));
    ResultadoTitulos res;
    for (const db::Linha &l : r) {
        // With a limit of 100 the statement asks for 101 rows; if the last one arrives, the list
        // already holds 100, so the flag is set and that row is dropped.
        if (static_cast<int>(res.titulos.size()) == limite) {
            res.alemDoLimite = true;
            break;
        }
        TituloListado t;
        t.NR_DUPLICATA = static_cast<qint32>(l.inteiro(u"NR_DUPLICATA"));
        t.NR_PAR = l.texto(u"NR_PAR");
        // A name is taken only when the posting has both a known party type and a party code;
        // otherwise razaoSocial stays nullopt.
        if (!l.nulo(u"TIPO_RS") && !l.nulo(u"CRS"))
            t.razaoSocial = l.texto(u"RAZAO_SOCIAL");
        t.DT_VCTO = data(l, u"DT_VCTO");
        t.vDUPLICATA = v::dinheiroDoBanco(l.campo(u"vDUPLICATA"));
        t.moeda = l.texto(u"MOEDA_ORIGINAL");
        t.indice = v::taxaDoBanco(l.campo(u"INDICE"));
        t.NR_NFFAT = v::codigoDoBanco(l.campo(u"NR_NFFat"));
        t.DT_NFFAT = data(l, u"DT_NFFat");
        t.tipoOpfi = l.texto(u"TIPO_OPFI");
        t.formaOpfi = l.texto(u"FORMA_OPFI");
        t.operacao = l.texto(u"OPERACAO_FINANCEIRA");
        t.documento = l.texto(u"DOCUMENTO");
        t.SPS = v::codigoDoBanco(l.campo(u"SPS"));
        t.NR_DESPESA = v::codigoDoBanco(l.campo(u"NR_DESPESA"));
        t.status = l.texto(u"STATUS");
        res.titulos.push_back(std::move(t));
    }
    return res;
}

// Reads without a lock, so the bill may change afterwards; the save compares it again. The posting
// must be in state 'E', which is narrower than the search's "not X", so a listed bill can still
// give nullopt here.
std::optional<DuplicataExibida> lerDuplicata(qint32 NR_DUPLICATA)
{
    db::Conexao c = detalhe::abrirArventis();
    const db::Resultado r =
        c.consultar(kSelecaoDuplicata + nomeDaParte()
                        + QStringLiteral(" AS RAZAO_SOCIAL FROM fin_despesa_duplicata A1 "
                                         "JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
                                         "WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E' AND A1.NR_DUPLICATA = ?"),
                    {NR_DUPLICATA});
    if (r.vazio())
        return std::nullopt;
    return duplicataDe(r.primeira());
}

// Works in three steps: the type text gives its number, the number gives the register table and
// its name column, and the name is then looked up in that table. A failure at any step gives
// nullopt.
std::optional<ParteTitulo> localizarParte(const QString &tipoRS, const QString &nome)
{
    db::Conexao c = detalhe::abrirArventis();
    const std::optional<QString> tipo = c.valor(
        QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ? LIMIT 1"), {tipoRS});
    const std::optional<qint32> n = tipo ? inteiro(*tipo) : std::nullopt;
    if (!n)
        return std::nullopt;
    // The register the name list was filled from; a company is listed by its trade name.
    const db::TipoParte *t = db::tipoParte(*n);
    if (!t)
        return std::nullopt;
    // Table and column names are joined into the SQL text, which is acceptable because they come
    // from the party-type map; the name typed or picked is bound.
    const QString tabela = t->registro.toString();
    const QString coluna = t->colunaNome();
    // CMZ is selected only for types 1 and 4, and the same flag guards its reading below, since a
    // column not selected cannot be read.
    const bool comMatriz = *n == 1 || *n == 4;
    // The null-safe <=> matters: with a plain <> 4, rows whose IDcRS is null would be lost. When
    // several parties share the name, the lowest CRS is taken.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS")
                                            + (comMatriz ? QStringLiteral(", CMZ") : QString())
                                            + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + coluna
                                            + QStringLiteral(" = ? AND IDtRS = ? AND NOT (IDcRS <=> 4) AND SIT_REG = 'E' "
                                                             "ORDER BY CRS LIMIT 1"),
                                        {nome, *n});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteTitulo p{l.texto(u"CRS"), l.texto(u"IDtRS"), l.texto(u"IDcRS"), l.texto(u"RAZAO_SOCIAL"), std::nullopt};
    if (comMatriz)
        p.CMZ = l.campo(u"CMZ");
    return p;
}

// The names picked turn back into codes through the shared look-up: a live row
// before a deleted one of the same name.
qint32 codigoTipoAjuste(const QString &tipo)
{
    return db::OBTER_CODIGO(tipo, QStringLiteral("fin_ajuste_idtipo"), QStringLiteral("TIPO_AJUSTE"),
                            QStringLiteral("IDtAJUSTE"));
}

qint32 codigoJustificativa(const QString &justificativa, const QString &tipo)
{
    return db::OBTER_CODIGO_FILTRO(justificativa, QStringLiteral("fin_ajuste_justificativa"),
                                   QStringLiteral("JUSTIFICATIVA_AJUSTE"), QStringLiteral("jAjuste"),
                                   QStringLiteral("IDtAjuste"), tipo);
}

qint32 codigoModeloNota(const QString &modelo)
{
    return db::OBTER_CODIGO(modelo, QStringLiteral("fiscalztr_modelodocfiscal_fatura"), QStringLiteral("MODELO_NFFATURA"),
                            QStringLiteral("mDFat"));
}

// Unset parts count as zero, so a fine of 10.00 and interest of 2.50 give 12.50. For types other
// than discount and surcharge the result is zero even if amounts were filled in.
Dinheiro valorAjuste(const PedidoAjuste &p)
{
    if (p.IDtAjuste != kAjusteDesconto && p.IDtAjuste != kAjusteAcrescimo)
        return Dinheiro();
    return p.vMulta.value_or(Dinheiro()) + p.vJuros.value_or(Dinheiro()) + p.vOutros.value_or(Dinheiro());
}

// On a bill of 100.00, an adjustment of 12.50 gives 87.50 as a discount and 112.50 as a surcharge.
// The result may be negative; gravarAjusteDuplicata checks for that before writing.
Dinheiro valorAjustado(qint32 IDtAjuste, Dinheiro valorAtual, Dinheiro ajuste)
{
    if (IDtAjuste == kAjusteDesconto)
        return valorAtual - ajuste;
    if (IDtAjuste == kAjusteAcrescimo)
        return valorAtual + ajuste;
    return valorAtual;
}

namespace {

// The adjustment screen's form and its bill writer's procedure, under which a failed
// bill update is recorded; the adjustment row's own failure stays the save's.
constexpr qint32 kFormularioAjuste = 587;
constexpr int kGravarDuplicata = 42;

// All checks come before the first write. The adjustment row is inserted first, giving the number
// returned, and the bill is updated after it.
ResultadoAjuste gravarAjusteDuplicata(const PedidoAjuste &p, const db::Sessao &s, db::PassoDaGravacao &passo)
{
    return detalhe::comRecusa<ResultadoAjuste>([&](db::Conexao &c) {
        // FOR UPDATE holds the bill until the transaction ends, so the values checked here are the
        // ones the update below works on. Both states are selected instead of filtered, and
        // RAZAO_SOCIAL is a null filler for duplicataDe, as the party name plays no part in the
        // save.
        const db::Resultado r =
            c.consultar(kSelecaoDuplicata
                            + QStringLiteral("A1.SIT_REG, A.SIT_REG AS SIT_DESPESA, NULL AS RAZAO_SOCIAL "
                                             "FROM fin_despesa_duplicata A1 "
                                             "LEFT JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
                                             "WHERE A1.NR_DUPLICATA = ? FOR UPDATE"),
                        {p.NR_DUPLICATA});
        if (r.vazio() || r.primeira().texto(u"SIT_REG") != u"E" || r.primeira().texto(u"SIT_DESPESA") != u"E")
            throw detalhe::Recusa{mensagens::tituloNaoLocalizado(QStringLiteral("DUPLICATA"), p.NR_DUPLICATA)};
        const DuplicataExibida atual = duplicataDe(r.primeira());
        // Tested before the comparison, so a bill that moved past the adjustable status since it
        // was shown is reported as not open rather than as changed. An unset status counts as 0
        // and passes.
        if (atual.SPS.value_or(0) > kStatusAjustavel)
            throw detalhe::Recusa{mensagens::tituloNaoAberto(QStringLiteral("DUPLICATA"), p.NR_DUPLICATA)};
        // A type of its own, not a Recusa, so that ajustarDuplicata can catch it and set
        // alteradaPorOutro.
        if (!mesmaDuplicata(atual, p.exibida))
            throw DuplicataAlterada{};

        const bool comValor = p.IDtAjuste == kAjusteDesconto || p.IDtAjuste == kAjusteAcrescimo;
        const Dinheiro valor = atual.vDUPLICATA.value_or(Dinheiro());
        const Dinheiro ajuste = valorAjuste(p);
        const Dinheiro ajustado = valorAjustado(p.IDtAjuste, valor, ajuste);
        // A discount equal to the whole value is accepted and leaves 0.00; only a result below
        // zero is refused.
        if (ajustado < Dinheiro())
            throw detalhe::Recusa{avisoDescontoMaior()};

        Ajuste a;
        a.IDtAjuste = p.IDtAjuste;
        a.jAjuste = p.jAjuste;
        a.NR_FATURA = 0;
        a.NR_DUPLICATA = p.NR_DUPLICATA;
        // For other types the amounts stay unset in the adjustment row instead of being stored as
        // zeros.
        if (comValor) {
            a.vMulta = p.vMulta;
            a.vJuros = p.vJuros;
            a.vOutros = p.vOutros;
            // Stored with its sign, as every adjustment is: a discount takes the value down.
            a.vAJUSTAR = p.IDtAjuste == kAjusteDesconto ? -ajuste : ajuste;
            a.vAJUSTADO = ajustado;
        }
        a.JUSTIFICATIVA = p.justificativa;
        a.DT_VCTO_NOVO = p.novoVencimento;
        ResultadoAjuste res;
        res.nAJUSTE = GRAVAR_FIN_AJUSTE(c, a, s);

        // Discounts and surcharges accumulate, so the value stays original + charges - discounts.
        db::Consulta u(QStringLiteral("UPDATE fin_despesa_duplicata SET SPS = ?, SIT_REG = 'E'"), {kStatusAjustada});
        // An invalid date means no new due date was asked for, and the stored one is left alone.
        if (p.novoVencimento.isValid())
            u.add(QStringLiteral(", DT_VCTO = ?"), {v::data(p.novoVencimento)});
        // The database adds to the stored amounts: with vDESC 5.00 and vDUPLICATA 100.00, a
        // discount of 12.50 leaves 17.50 and 87.50. COALESCE is needed because null plus a number
        // is null, which would wipe the amount. The amount is bound unsigned here; the sign is in
        // the SQL.
        if (p.IDtAjuste == kAjusteDesconto)
            u.add(QStringLiteral(", vDESC = COALESCE(vDESC, 0) + ?, vDUPLICATA = COALESCE(vDUPLICATA, 0) - ?"),
                  {ajuste.paraBanco(), ajuste.paraBanco()});
        else if (p.IDtAjuste == kAjusteAcrescimo)
            u.add(QStringLiteral(", vACRE = COALESCE(vACRE, 0) + ?, vDUPLICATA = COALESCE(vDUPLICATA, 0) + ?"),
                  {ajuste.paraBanco(), ajuste.paraBanco()});
        u.add(QStringLiteral("WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"), {p.NR_DUPLICATA});
        // An update that leaves the row as it was may report zero rows. Repeating a type without
        // amount on a bill already at 731, with no new date, is such a case and must pass; zero
        // rows is an error only when status, due date or value should have changed.
        const bool muda = atual.SPS != kStatusAjustada
            || (p.novoVencimento.isValid() && p.novoVencimento != atual.DT_VCTO) || (comValor && ajuste != Dinheiro());
        passo.em(kGravarDuplicata, QStringLiteral("GRAVAR_FIN_DESPESA_DUPLICATA"), [&] {
            // Thrown instead of returned, because the adjustment row is already written in this
            // transaction and must not stand without its bill update.
            if (c.executar(u) == 0 && muda)
                throw db::ErroBanco(
                    QStringLiteral("a duplicata %1 não foi atualizada pelo ajuste").arg(p.NR_DUPLICATA));
        });
        return res;
    });
}

} // namespace

ResultadoAjuste ajustarDuplicata(const PedidoAjuste &p, const db::Sessao &s)
{
    db::PassoDaGravacao passo(kFormularioAjuste);
    try {
        // The step object is handed down by reference so that the bill update can be recorded
        // under its own procedure while this call wraps the whole save.
        return passo.salvar([&] { return gravarAjusteDuplicata(p, s, passo); });
    } catch (const DuplicataAlterada &) {
        // The number stays 0, so gravado() is false, and the caller tells this case from other
        // refusals by alteradaPorOutro.
        ResultadoAjuste r;
        r.aviso = avisoAlterada(p.NR_DUPLICATA);
        r.alteradaPorOutro = true;
        return r;
    }
}

} // namespace arv::lancamentos
