/*
 * Turns the date inputs of a query screen into conditions appended to a Consulta. Both
 * MONTAR_FILTRO_DATA overloads end in montar, which branches on the kind of filter, finds the
 * column, checks the typed text and appends one fragment with its values bound. A blank input or
 * unknown caption gives Nenhum, a text that cannot be read gives Recusado, and in both cases the
 * statement is left as it was. The due windows work apart from this: one table links each window
 * to its text and operator, and condicaoJanela appends from it.
 */
#include "core/db/filtro_data_sql.h"

#include "core/db/consulta.h"
#include "core/text/datas.h"

#include <QDate>

#include <optional>
#include <utility>

namespace arv::db {

using texto::FiltroData;
using texto::detalhe::mesesDoPeriodo;
using texto::detalhe::peca;

namespace {


using Lista = std::initializer_list<std::pair<const char16_t *, const char *>>;

// Captions of each kind and the column they select.
const Lista listaE = {{u"Data Vencto", "DT_VCTO"},     {u"RECEBIMENTO", "DT_RCTO"},
                      {u"DT_RRME", "DT_RRME"},         {u"DATA ENVIO RME", "DT_LRME"},
                      {u"DATA FIM RME", "DT_FRME"},    {u"NF ENTRADA", "DT_NFE"},
                      {u"Data Emissão", "A.DT_EM"},    {u"EMISSÃO", "A.DT_EM"},
                      {u"DATA EMISSAO", "A.DT_EM"},    {u"EMISSAO N.FISCAL", "A.DT_EM"},
                      {u"DATA MOVIMENTO", "DT_MOVE"},  {u"PRODUÇÃO", "DT_PROD"}};
// Serves MES/ANO alone. Its names are spliced inside YEAR() and MONTH() as they stand, without the
// A. prefix listaE puts on the emission date.
const Lista listaM = {{u"Data Vencto", "DT_VCTO"},      {u"DT_RRME", "DT_RRME"},
                      {u"DATA ENVIO RME", "DT_LRME"},   {u"DATA FIM RME", "DT_FRME"},
                      {u"RECEBIMENTO", "DT_RCTO"},      {u"DATA NF ENTRADA", "DT_NFE"},
                      {u"NF ENTRADA", "DT_NFE"},        {u"DATA EMISSAO", "DT_EM"},
                      {u"Data Emissão", "DT_EM"},       {u"EMISSÃO", "DT_EM"},
                      {u"DATA MOVIMENTO", "DT_MOVE"},   {u"DATA FECHTO", "DT_FIM"},
                      {u"NF SAIDA", "DT_NFS"},          {u"CTRLSAIDA(ERM)", "DT_ERM"},
                      {u"PRODUÇÃO", "DT_PROD"}};
const Lista listaC = {{u"Data Vencto", "DT_VCTO"}, {u"RECEBIMENTO", "DT_RCTO"}, {u"NF ENTRADA", "DT_NFE"},
                      {u"Data Emissão", "DT_EM"},  {u"EMISSÃO", "DT_EM"},       {u"DATA MOVIMENTO", "DT_MOVE"}};
// Shared by the kinds that have no list of their own, among them ANTES DA DATA, DIA, ANO and the
// bimester to semester periods; a caption outside it means no filter.
const Lista listaS = {{u"CHEGADA", "DT_RECM"}, {u"RECEBIMENTO", "DT_RCTO"}, {u"NF ENTRADA", "DT_NFE"}};
const Lista listaApos = {{u"CHEGADA", "DT_RECM"}, {u"RECEBIMENTO", "DT_RCTO"}, {u"NF ENTRADA", "DT_NFE"},
                         {u"DT VENCTO", "DT_VCTO"}};
const Lista listaVencer = {{u"CHEGADA", "DT_RECM"},   {u"RECEBIMENTO", "DT_RCTO"}, {u"NF ENTRADA", "DT_NFE"},
                           {u"DT VENCTO", "DT_VCTO"}, {u"Data Vencto", "DT_VCTO"}};
// Entries with the A. prefix need the caller's statement to give some table the alias A.
const Lista listaP = {{u"Data Vencto", "A.DT_VCTO"},   {u"DT_RRME", "DT_RRME"},
                      {u"DATA ENVIO RME", "DT_LRME"},  {u"DATA FIM RME", "DT_FRME"},
                      {u"DATA RECBTO", "DT_RCTO"},     {u"RECEBIMENTO", "DT_RCTO"},
                      {u"DATA NF ENTRADA", "DT_NFE"},  {u"NF ENTRADA", "DT_NFE"},
                      {u"Data Emissão", "A.DT_EM"},    {u"DATA MOVIMENTO", "DT_MOVE"},
                      {u"N.F SAIDA", "DT_DF"},         {u"DATA NFS", "DT_DF"},
                      {u"NF SAIDA", "DT_NFS"},         {u"CTRLSAIDA(ERM)", "DT_ERM"},
                      {u"PRODUÇÃO", "DT_PROD"}};

// Compares the whole caption, case and accents included. The empty string for an unknown caption
// is what montar takes as "no filter".
QString coluna(const Lista &lista, const QString &legenda)
{
    for (const auto &[texto, col] : lista)
        if (legenda == QStringView(texto))
            return QString::fromLatin1(col);
    return QString();
}

// The one way typed dates reach the statement: a text the parser refuses becomes nullopt, which
// montar turns into Recusado.
std::optional<QString> dataSql(const QString &texto)
{
    const auto d = texto::lerDataBrasil(texto);
    if (!d)
        return std::nullopt;
    return d->toString(u"yyyy-MM-dd");
}

QString sql(QDate d) { return d.toString(u"yyyy-MM-dd"); }

} // namespace

namespace {

// colunaFixa null means the column comes from the caption lists. In each branch the column is
// settled before the text is parsed, so an unknown caption yields Nenhum even when the date is
// wrong.
FiltroData montar(Consulta &consulta, const texto::EntradasFiltroData &e, QDate hoje, const QString *colunaFixa)
{
    const QString &t = e.tipo;
    // The caller's column for every kind, or the kind's caption list.
    auto coluna = [&e, colunaFixa](const Lista &lista, const QString &) {
        // The qualified name is needed: inside this initializer a plain coluna would be the lambda
        // itself.
        return colunaFixa ? *colunaFixa : arv::db::coluna(lista, e.legenda);
    };
    // The only place that touches the statement, called as the last step of a branch, so no
    // refusal can leave half a condition behind.
    auto aplicar = [&](const QString &fragmento, const Parametros &valores) {
        consulta.add(QStringLiteral("AND ") + fragmento, valores);
        return FiltroData::Aplicado;
    };

    if (t == u"DIA/MES/ANO" || t == u"APOS A DATA" || t == u"ANTES DA DATA" || t == u"PARTIR DATA"
        || t == u"PARTIR ANTES DATA") {
        // Only this kind takes an untouched mask as no filter; the other four send their text on
        // to dataSql.
        if (t == u"DIA/MES/ANO" && e.data == u"__/__/____")
            return FiltroData::Nenhum;
        const QString col = coluna(t == u"DIA/MES/ANO" ? listaE : t == u"APOS A DATA" ? listaApos : listaS, e.legenda);
        if (col.isEmpty())
            return FiltroData::Nenhum;
        const auto d = dataSql(e.data);
        if (!d)
            return FiltroData::Recusado;
        // The last case, "<=", belongs to PARTIR ANTES DATA. With caption CHEGADA and 05/03/2024
        // it gives "AND DT_RECM <= ?" bound to 2024-03-05.
        const char *op = t == u"DIA/MES/ANO" ? "=" : t == u"APOS A DATA" ? ">" : t == u"ANTES DA DATA" ? "<"
                       : t == u"PARTIR DATA"  ? ">=" : "<=";
        return aplicar(col + u' ' + QLatin1StringView(op) + QStringLiteral(" ?"), {*d});
    }
    if (t == u"MES/ANO" || t == u"DIA/ANO" || t == u"DIA/MES" || t == u"DIA" || t == u"ANO") {
        // The untouched mask differs by kind; the final one serves both MES/ANO and DIA/ANO, which
        // have the same shape.
        const QString vazio = t == u"DIA/MES" ? QStringLiteral("__/__") : t == u"DIA" ? QStringLiteral("__")
                            : t == u"ANO"     ? QStringLiteral("____") : QStringLiteral("__/____");
        if (e.data == vazio)
            return FiltroData::Nenhum;
        const QString col = coluna(t == u"MES/ANO" ? listaM : listaS, e.legenda);
        if (col.isEmpty())
            return FiltroData::Nenhum;
        if (t == u"MES/ANO") {
            // The pieces are read by position: in "05/2024" the month is the two characters from 1
            // and the year the four from 4, past the slash.
            const auto mes = peca(e.data, 1, 2, 1, 12), ano = peca(e.data, 4, 4, 1, 9999);
            if (!mes || !ano)
                return FiltroData::Recusado;
            // The values must follow the order of the question marks, year first, although the
            // text has the month first: "05/2024" binds 2024, then 5.
            return aplicar(QStringLiteral("YEAR(%1) = ? AND MONTH(%1) = ?").arg(col), {*ano, *mes});
        }
        if (t == u"DIA/ANO") {
            const auto dia = peca(e.data, 1, 2, 1, 31), ano = peca(e.data, 4, 4, 1, 9999);
            if (!dia || !ano)
                return FiltroData::Recusado;
            return aplicar(QStringLiteral("DAY(%1) = ? AND YEAR(%1) = ?").arg(col), {*dia, *ano});
        }
        if (t == u"DIA/MES") {
            // Day and month are checked apart, so "31/02" is accepted and simply matches no row.
            const auto dia = peca(e.data, 1, 2, 1, 31), mes = peca(e.data, 4, 2, 1, 12);
            if (!dia || !mes)
                return FiltroData::Recusado;
            return aplicar(QStringLiteral("DAY(%1) = ? AND MONTH(%1) = ?").arg(col), {*dia, *mes});
        }
        if (t == u"DIA") {
            const auto dia = peca(e.data, 1, 2, 1, 31);
            if (!dia)
                return FiltroData::Recusado;
            // Matches that day in whatever month and year.
            return aplicar(QStringLiteral("DAY(%1) = ?").arg(col), {*dia});
        }
        // Only ANO is left here, the other four kinds having returned above.
        const auto ano = peca(e.data, 1, 4, 1, 9999);
        if (!ano)
            return FiltroData::Recusado;
        return aplicar(QStringLiteral("YEAR(%1) = ?").arg(col), {*ano});
    }
    if (t == u"MES ATUAL") {
        const QString col = coluna(listaC, e.legenda);
        if (col.isEmpty())
            return FiltroData::Nenhum;
        const QDate s = hoje;
        return aplicar(QStringLiteral("YEAR(%1) = ? AND MONTH(%1) = ?").arg(col), {s.year(), s.month()});
    }
    if (t == u"A VENCER") {
        const QString col = coluna(listaVencer, e.legenda);
        if (col.isEmpty())
            return FiltroData::Nenhum;
        // Strictly after the session date: a title due today is not selected.
        return aplicar(col + QStringLiteral(" > ?"), {sql(hoje)});
    }
    if (t == u"PERIODO") {
        // One blank end is enough to drop the whole filter; there is no open-ended period.
        if (e.inicio == u"__/__/____" || e.fim == u"__/__/____")
            return FiltroData::Nenhum;
        const QString col = coluna(listaP, e.legenda);
        if (col.isEmpty())
            return FiltroData::Nenhum;
        const auto i = dataSql(e.inicio), f = dataSql(e.fim);
        if (!i || !f)
            return FiltroData::Recusado;
        // Both ends are included. Their order is not checked, and an inverted period matches
        // nothing.
        return aplicar(col + QStringLiteral(" BETWEEN ? AND ?"), {*i, *f});
    }
    if (t == u"BIMESTRE" || t == u"TRIMESTRE" || t == u"SEMESTRE") {
        const QString col = coluna(listaS, e.legenda);
        if (col.isEmpty())
            return FiltroData::Nenhum;
        const auto meses = mesesDoPeriodo(t, e.periodo);
        const auto ano = peca(e.ano.trimmed(), 1, 4, 1, 9999);
        // The length test refuses a longer text such as "20245", whose first four characters alone
        // would read as 2024.
        if (!meses || !ano || e.ano.trimmed().size() != 4)
            return FiltroData::Recusado;
        const QDate primeiro(*ano, meses->first, 1);
        // The last day depends on the year: months 1 to 2 of 2024 run from 2024-01-01 to
        // 2024-02-29, while in 2023 they end on the 28th.
        const QDate ultimo(*ano, meses->second, texto::diasNoMes(meses->second, *ano));
        return aplicar(col + QStringLiteral(" BETWEEN ? AND ?"), {sql(primeiro), sql(ultimo)});
    }
    // A kind not handled above adds no condition and is not an error.
    return FiltroData::Nenhum;
}

} // namespace

FiltroData MONTAR_FILTRO_DATA(Consulta &consulta, const texto::EntradasFiltroData &e, QDate hoje)
{
    return montar(consulta, e, hoje, nullptr);
}

// The pointer to coluna is used only during the call. An empty name gives Nenhum, as an unknown
// caption does.
FiltroData MONTAR_FILTRO_DATA(Consulta &consulta, const QString &coluna, const texto::EntradasFiltroData &e, QDate hoje)
{
    return montar(consulta, e, hoje, &coluna);
}

namespace {

struct TextoJanela {
    Janela janela;
    QStringView texto;
    const char *operador; // on the due date against today; none for the windows without a condition
};

// Read in both directions, so windows and texts must each stay unique. Nenhuma has no row, which
// is why it has no text and adds no condition.
constexpr TextoJanela kJanelas[] = {
    {Janela::Vencendo, u"VENCENDO", "="},
    {Janela::VencendoVencidas, u"VENCENDO + VENCIDAS", "<="},
    {Janela::VencendoAVencer, u"VENCENDO + A VENCER", ">="},
    {Janela::AVencer, u"A VENCER", ">"},
    {Janela::Vencidas, u"VENCIDAS", "<"},
    {Janela::Tudo, u"TUDO", nullptr},
    {Janela::Dcc, u"DCC", nullptr},
};

} // namespace

QString textoJanela(Janela j)
{
    for (const TextoJanela &t : kJanelas)
        if (t.janela == j)
            return t.texto.toString();
    return QString();
}

// A text outside the table gives nullopt, not Janela::Nenhuma; the caller makes that choice.
std::optional<Janela> janelaDoTexto(QStringView texto)
{
    for (const TextoJanela &t : kJanelas)
        if (t.texto == texto)
            return t.janela;
    return std::nullopt;
}

// titulo goes into the SQL as text, so it must be an alias from the caller's code, never typed
// input.
void condicaoJanela(Consulta &consulta, Janela janela, const QString &titulo, QDate hoje)
{
    if (janela == Janela::Dcc) {
        // The outer parentheses keep the OR from escaping the conditions already joined by AND.
        // SIT_TITULO counts only where SPS is NULL.
        consulta.add(QStringLiteral("AND (%1.SPS IN (?, ?) OR (%1.SPS IS NULL AND %1.SIT_TITULO = 'P'))").arg(titulo),
                     {kStatusFaturaDcc, kStatusDuplicataDcc});
        return;
    }
    // The null operator of TUDO is skipped here. VencendoVencidas with alias T gives "AND
    // T.DT_VCTO <= ?" bound to today.
    for (const TextoJanela &t : kJanelas)
        if (t.janela == janela && t.operador)
            consulta.add(QStringLiteral("AND ") + titulo + QStringLiteral(".DT_VCTO ") + QLatin1StringView(t.operador)
                             + QStringLiteral(" ?"),
                         {hoje.toString(u"yyyy-MM-dd")});
}

} // namespace arv::db
