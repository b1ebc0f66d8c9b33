#include "core/sheet/leitor_xlsx.h"

#include "core/text/texto_arquivo.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace arv::planilha {

namespace {

struct FecharZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FecharZip>;

// A part larger than kMaiorParte once unpacked.
struct ParteGrande {};

// One part of the package; nullopt when absent. Throws ParteGrande.
std::optional<QByteArray> lerParte(zip_t *z, const QString &nome)
{
    const QByteArray n = nome.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    // The size the package states is checked before anything is allocated for it.
    if (st.size > static_cast<zip_uint64_t>(kMaiorParte))
        throw ParteGrande{};
    zip_file_t *f = zip_fopen(z, n.constData(), 0);
    if (!f)
        return std::nullopt;
    QByteArray dados(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t lidos = zip_fread(f, dados.data(), st.size);
    zip_fclose(f);
    if (lidos < 0 || static_cast<zip_uint64_t>(lidos) != st.size)
        return std::nullopt;
    return dados;
}

// Text of an <si> or <is> element: its <t> runs, rich-text runs included, phonetic runs left out.
QString textoDeRuns(QXmlStreamReader &x)
{
    const QString fim = x.name().toString();
    QString r;
    int fonetico = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"rPh")
                ++fonetico;
            else if (x.name() == u"t" && fonetico == 0)
                r += x.readElementText();
        } else if (x.isEndElement()) {
            if (x.name() == u"rPh")
                --fonetico;
            else if (x.name() == fim)
                break;
        }
    }
    return r;
}

// The shared texts; nullopt when together they pass kMaisCaracteres.
std::optional<QStringList> textosCompartilhados(const QByteArray &xml)
{
    QStringList r;
    qint64 caracteres = 0;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si") {
            r.append(textoDeRuns(x));
            caracteres += r.back().size();
            if (caracteres > kMaisCaracteres)
                return std::nullopt;
        }
    }
    return r;
}

// Path of the sheet to read, from workbook.xml and its relationships: the first
// sheet, or the one the workbook opens on (its first view's active tab; the first
// sheet when the workbook names none or one it does not have).
QString caminhoDaFolha(zip_t *z, QualFolha qual)
{
    const QString padrao = QStringLiteral("xl/worksheets/sheet1.xml");
    const auto livro = lerParte(z, QStringLiteral("xl/workbook.xml"));
    const auto rels = lerParte(z, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!livro || !rels)
        return padrao;
    QStringList ids;
    int ativa = 0;
    bool comVista = false;
    QXmlStreamReader x(*livro);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"workbookView" && !comVista) {
            comVista = true;
            ativa = x.attributes().value(QLatin1StringView("activeTab")).toInt();
        } else if (x.name() == u"sheet") {
            QString id;
            for (const QXmlStreamAttribute &a : x.attributes())
                if (a.name() == u"id")
                    id = a.value().toString();
            ids.append(id);
        }
    }
    if (ids.isEmpty())
        return padrao;
    const QString id = ids.value(qual == QualFolha::Ativa && ativa >= 0 && ativa < ids.size() ? ativa : 0);
    QXmlStreamReader y(*rels);
    while (!y.atEnd() && !id.isEmpty()) {
        y.readNext();
        if (y.isStartElement() && y.name() == u"Relationship" && y.attributes().value(QLatin1StringView("Id")) == id) {
            QString alvo = y.attributes().value(QLatin1StringView("Target")).toString();
            if (alvo.startsWith(u'/'))
                return alvo.mid(1);
            return QStringLiteral("xl/") + alvo;
        }
    }
    return padrao;
}

// Whether a number format shows a date: the built-in date formats, or a format
// code with a day or a year in it once quoted text, escapes and [...] are left out.
bool formatoDeData(int id, const QString &codigo)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (codigo.isEmpty())
        return false;
    QString limpo;
    bool aspas = false;
    int colchete = 0;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        if (aspas) {
            aspas = c != u'"';
            continue;
        }
        if (c == u'"')
            aspas = true;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i; // the next character is literal or padding
        else if (c == u'[')
            ++colchete;
        else if (c == u']')
            colchete = std::max(0, colchete - 1);
        else if (colchete == 0)
            limpo.append(c.toLower());
    }
    return limpo.contains(u'd') || limpo.contains(u'y') || limpo.contains(u'e');
}

// Indices of the cell formats (cellXfs) that show a date.
QSet<int> estilosDeData(zip_t *z)
{
    QSet<int> r;
    const auto estilos = lerParte(z, QStringLiteral("xl/styles.xml"));
    if (!estilos)
        return r;
    QHash<int, QString> codigos;
    QXmlStreamReader x(*estilos);
    bool emXfs = false;
    int indice = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt") {
                const auto a = x.attributes();
                codigos.insert(a.value(QLatin1StringView("numFmtId")).toInt(),
                               a.value(QLatin1StringView("formatCode")).toString());
            } else if (x.name() == u"cellXfs") {
                emXfs = true;
            } else if (emXfs && x.name() == u"xf") {
                const int id = x.attributes().value(QLatin1StringView("numFmtId")).toInt();
                if (formatoDeData(id, codigos.value(id)))
                    r.insert(indice);
                ++indice;
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            emXfs = false;
        }
    }
    return r;
}

// Whether the workbook counts its dates from 1904.
bool conta1904(zip_t *z)
{
    const auto livro = lerParte(z, QStringLiteral("xl/workbook.xml"));
    if (!livro)
        return false;
    QXmlStreamReader x(*livro);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"workbookPr") {
            const QStringView v = x.attributes().value(QLatin1StringView("date1904"));
            return v == u"1" || v == u"true";
        }
    }
    return false;
}

} // namespace

std::optional<QDate> dataDoSerial(double serial, bool data1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465.0) // 31/12/9999
        return std::nullopt;
    const qint64 dias = static_cast<qint64>(std::floor(serial));
    if (data1904)
        return QDate(1904, 1, 1).addDays(dias);
    // Serial 60 is the 29/02/1900 that never was; the serials before it start a day later.
    if (dias == 60)
        return std::nullopt;
    if (dias < 60)
        return QDate(1899, 12, 31).addDays(dias);
    return QDate(1899, 12, 30).addDays(dias);
}

TipoCelula PlanilhaLida::tipo(int linha, int coluna) const
{
    return tipos_.value({linha, coluna}, TipoCelula::Vazia);
}

std::optional<QDate> PlanilhaLida::data(int linha, int coluna) const
{
    const auto it = datas_.find({linha, coluna});
    if (it == datas_.end())
        return std::nullopt;
    return it.value();
}

void PlanilhaLida::definir(int linha, int coluna, const QString &texto, TipoCelula tipo, std::optional<QDate> data)
{
    const std::pair<int, int> k{linha, coluna};
    celulas_.insert(k, texto);
    tipos_.insert(k, tipo);
    if (data)
        datas_.insert(k, *data);
    else
        datas_.remove(k);
    ultimaLinha_ = std::max(ultimaLinha_, linha);
    ultimaColuna_ = std::max(ultimaColuna_, coluna);
}

std::pair<int, int> referenciaCelula(QStringView ref)
{
    // At most three letters and seven digits: the arithmetic below cannot overflow.
    int coluna = 0;
    qsizetype i = 0;
    for (; i < ref.size() && i < 4; ++i) {
        const char16_t c = ref[i].unicode();
        if (c >= u'a' && c <= u'z')
            coluna = coluna * 26 + (c - u'a' + 1);
        else if (c >= u'A' && c <= u'Z')
            coluna = coluna * 26 + (c - u'A' + 1);
        else
            break;
    }
    const QStringView digitos = ref.mid(i);
    if (i == 0 || i > 3 || digitos.isEmpty() || digitos.size() > 7)
        return {0, 0};
    int linha = 0;
    for (QChar d : digitos) {
        if (d < u'0' || d > u'9')
            return {0, 0};
        linha = linha * 10 + (d.unicode() - u'0');
    }
    if (coluna > kMaiorColuna || linha < 1 || linha > kMaiorLinha)
        return {0, 0};
    return {linha, coluna};
}

std::optional<double> PlanilhaLida::largura(int coluna) const
{
    const auto it = larguras_.find(coluna);
    if (it == larguras_.end())
        return std::nullopt;
    return it.value();
}

std::optional<PlanilhaLida> LeitorXlsx::ler(const QString &caminho, QString *erro, QualFolha qual)
{
    auto falhar = [erro](const QString &motivo) -> std::optional<PlanilhaLida> {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    const QString grandeDemais = QStringLiteral("%1 é grande demais para ser lida (mais de %2 células ou %3 MB de "
                                                "dados)")
                                     .arg(caminho)
                                     .arg(kMaisCelulas)
                                     .arg(kMaiorParte / (1024 * 1024));
    int codigo = 0;
    Zip z(zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo));
    if (!z)
        return falhar(QStringLiteral("%1 não é uma planilha .xlsx legível").arg(caminho));

    QStringList compartilhados;
    std::optional<QByteArray> folha;
    QSet<int> datas;
    bool de1904 = false;
    try {
        if (const auto ss = lerParte(z.get(), QStringLiteral("xl/sharedStrings.xml"))) {
            auto textos = textosCompartilhados(*ss);
            if (!textos)
                return falhar(grandeDemais);
            compartilhados = std::move(*textos);
        }
        folha = lerParte(z.get(), caminhoDaFolha(z.get(), qual));
        datas = estilosDeData(z.get());
        de1904 = conta1904(z.get());
    } catch (const ParteGrande &) {
        return falhar(grandeDemais);
    }
    if (!folha)
        return falhar(QStringLiteral("%1 não tem planilha").arg(caminho));

    PlanilhaLida p;
    qint64 larguras = 0; // column widths set, counted over every <col> of the sheet
    QXmlStreamReader x(*folha);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"col") {
            const auto a = x.attributes();
            const int de = std::max(1, a.value(QLatin1StringView("min")).toInt());
            const int ate = std::min(kMaiorColuna, a.value(QLatin1StringView("max")).toInt());
            const double w = a.value(QLatin1StringView("width")).toDouble();
            larguras += std::max(0, ate - de + 1);
            if (larguras > kMaisCelulas)
                return falhar(grandeDemais);
            for (int c = de; c <= ate; ++c)
                p.larguras_.insert(c, w);
        } else if (x.name() == u"c") {
            const auto a = x.attributes();
            const auto [linha, coluna] = referenciaCelula(a.value(QLatin1StringView("r")));
            const QString tipo = a.value(QLatin1StringView("t")).toString();
            bool comEstilo = false;
            const int estilo = a.value(QLatin1StringView("s")).toInt(&comEstilo);
            QString valor;
            bool temValor = false;
            while (!x.atEnd()) {
                x.readNext();
                if (x.isEndElement() && x.name() == u"c")
                    break;
                if (!x.isStartElement())
                    continue;
                if (x.name() == u"v") {
                    valor = x.readElementText();
                    temValor = true;
                } else if (x.name() == u"is") {
                    valor = textoDeRuns(x);
                    temValor = true;
                }
            }
            if (!temValor || linha == 0)
                continue;
            if (tipo == u"s") {
                const int i = valor.toInt();
                valor = i >= 0 && i < compartilhados.size() ? compartilhados.at(i) : QString();
            }
            TipoCelula t = TipoCelula::Texto;
            std::optional<QDate> dia;
            if (tipo.isEmpty() || tipo == u"n") {
                t = TipoCelula::Numero;
                bool numero = false;
                const double v = valor.toDouble(&numero);
                if (numero && comEstilo && datas.contains(estilo))
                    dia = dataDoSerial(v, de1904);
            } else if (tipo == u"d") {
                dia = QDate::fromString(valor.left(10), u"yyyy-MM-dd");
                if (!dia->isValid())
                    dia.reset();
            }
            if (dia) {
                t = TipoCelula::Data;
                valor = dia->toString(u"yyyy-MM-dd");
            }
            p.definir(linha, coluna, valor, t, dia);
            if (p.quantasCelulas() > kMaisCelulas)
                return falhar(grandeDemais);
        }
    }
    if (x.hasError())
        return falhar(QStringLiteral("%1: %2").arg(caminho, texto::motivoXml(x.error())));
    return p;
}

} // namespace arv::planilha
