/*
 * Turns nullable database columns into the texts shown on labels and in cells. Most functions
 * settle NULL first, then parse the stored text and format it again; zeros and the money functions
 * give unparsable text back as stored, while dataInvertida and hora give an empty text. The code
 * tables are constant arrays handed out as spans, which the two lookup functions search from the
 * top. carimbo builds on data and hora, so stamps follow the same date and time rules as single
 * fields.
 */
#include "fiscal/screens/document_view/formato_vista.h"

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "core/ui/formato_grade.h"

#include <QDate>
#include <QTime>

#include <limits>
#include <stdexcept>
#include <string>

namespace arv::fiscal::vista {

namespace {

// Spaces around the number are accepted, but the rest must be a whole number that fits 64 bits: "
// 01" gives 1, while "", "12,5" and "1A" give no value.
std::optional<qint64> inteiro(QStringView texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The rows point at string literals and the arrays are static, so the spans returned further down
// stay valid for the whole run.
constexpr TextoFixo kTiposNota[] = {{u"0", u"0-Entrada"}, {u"1", u"1-Saida"}};
constexpr TextoFixo kConsumidorFinal[] = {{u"0", u"0-Normal"}, {u"1", u"1-CONSUMIDOR FINAL"}};
constexpr TextoFixo kProcessosEmissao[] = {
    {u"0", u"EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
    {u"1", u"ENISSAO DA NFE AVULSA PELO FISCO"},
    {u"2", u"EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"},
    {u"3", u"EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"},
};
constexpr TextoFixo kEmissores[] = {{u"0", u"0- Emissão própria"}, {u"1", u"1- Terceiros"}};
constexpr TextoFixo kImpressoes[] = {
    {u"0", u"0-SEM GERAÇÃO DANFE"}, {u"1", u"1-RETRATO"},     {u"2", u"2-PAISSAGEM"},
    {u"3", u"3-DANFE SIMPLIFICADO"}, {u"4", u"4-DANFE NFCe"}, {u"5", u"5-DANFE NFCe C/MSG ELETRONICA"},
};
constexpr TextoFixo kFormasEmissao[] = {{u"1", u"1-normal"}, {u"2", u"2-contigencia"}};

} // namespace

QString texto(const db::Campo &campo)
{
    return campo.value_or(QString());
}

QString zeros(const db::Campo &campo, int digitos)
{
    if (!campo)
        return QString();
    const std::optional<qint64> n = inteiro(*campo);
    if (!n)
        return *campo;
    // The magnitude is padded first and the sign put in front, because padding a negative number
    // with zeros could set them before the minus. With 4 digits, -5 becomes "-0005", so the sign
    // comes on top of the width.
    const QString corpo = QStringLiteral("%1").arg(*n < 0 ? -*n : *n, digitos, 10, QLatin1Char('0'));
    return *n < 0 ? QStringLiteral("-") + corpo : corpo;
}

QString data(const db::Campo &campo)
{
    return ui::formato::data(campo);
}

QString dataInvertida(const db::Campo &campo)
{
    if (!campo)
        return QString();
    // Parsing and writing the same pattern serves as a check: "2020-10-02 14:05:09" is cut to its
    // date, and an impossible date such as "2020-02-30" gives an empty text.
    const QDate d = QDate::fromString(campo->left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString hora(const db::Campo &campo)
{
    if (!campo)
        return QString();
    // A TIME column reads "14:05:09"; a date and time carries it after the date.
    const QString t = campo->size() > 10 && campo->at(10) == u' ' ? campo->mid(11) : *campo;
    // Eight characters drop any fraction of a second, so "14:05:09.250" reads as 14:05:09.
    const QTime h = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    return h.isValid() ? h.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString dinheiroOuVazio(const db::Campo &campo)
{
    if (!campo)
        return QString();
    const auto d = texto::Dinheiro::doBanco(*campo, texto::Arredondamento::MetadeParaCima);
    // Text that doBanco cannot read as an amount is shown as stored, so the user still sees the
    // value.
    return d ? d->formatar() : *campo;
}

QString dinheiro(const db::Campo &campo)
{
    return campo ? dinheiroOuVazio(campo) : QStringLiteral("0,00");
}

QString taxa(const db::Campo &campo)
{
    return ui::formato::quatroCasas(campo);
}

qint16 inteiro16(const db::Campo &campo)
{
    const std::optional<qint64> n = campo ? inteiro(*campo) : std::nullopt;
    if (!n)
        return 0;
    // The check has to come before the cast: 65537 would otherwise narrow to 1 and pass for a
    // different code.
    if (*n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max())
        throw std::overflow_error("a 16-bit code out of range: " + std::to_string(*n));
    return static_cast<qint16>(*n);
}

// The comparison is exact, so "01" or "1 " does not find the row "1". Use textoDoNumero where the
// stored code may be padded.
QString textoDoCodigo(std::span<const TextoFixo> tabela, QStringView codigo)
{
    for (const TextoFixo &t : tabela)
        if (t.codigo == codigo)
            return t.texto.toString();
    return QString();
}

QString textoDoNumero(std::span<const TextoFixo> tabela, QStringView codigo)
{
    const std::optional<qint64> n = inteiro(codigo);
    if (!n)
        return QString();
    // Both sides are parsed, so "01" finds the row "1". A row whose own code is no number can
    // never match, because n holds a value here.
    for (const TextoFixo &t : tabela)
        if (inteiro(t.codigo) == n)
            return t.texto.toString();
    return QString();
}

std::span<const TextoFixo> tiposNota() { return kTiposNota; }
std::span<const TextoFixo> consumidorFinal() { return kConsumidorFinal; }
std::span<const TextoFixo> processosEmissao() { return kProcessosEmissao; }
std::span<const TextoFixo> emissoresDocumento() { return kEmissores; }
std::span<const TextoFixo> impressoesDanfe() { return kImpressoes; }
std::span<const TextoFixo> formasEmissao() { return kFormasEmissao; }

QString ambiente(QStringView codigo)
{
    const std::optional<qint64> n = inteiro(codigo);
    if (!n)
        return QString();
    return *n == 1 ? QStringLiteral(" 1-PRODUÇÃO") : QStringLiteral(" 2-HOMOLOGAÇÃO");
}

QString carimbo(const db::Campo &nome, const db::Campo &dia, const db::Campo &instante, QStringView separador)
{
    if (!nome)
        return QString();
    // The time is not looked at without a date, so a name with only a time shows the name alone.
    if (!dia)
        return *nome;
    QString t = *nome + separador + data(dia);
    if (instante)
        t += separador + hora(instante);
    return t;
}

} // namespace arv::fiscal::vista
