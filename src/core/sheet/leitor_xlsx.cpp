#include "core/sheet/leitor_xlsx.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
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

// Path of the workbook's first sheet, from workbook.xml and its relationships.
QString primeiraFolha(zip_t *z)
{
    const QString padrao = QStringLiteral("xl/worksheets/sheet1.xml");
    const auto livro = lerParte(z, QStringLiteral("xl/workbook.xml"));
    const auto rels = lerParte(z, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!livro || !rels)
        return padrao;
    QString id;
    QXmlStreamReader x(*livro);
    while (!x.atEnd() && id.isEmpty()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"sheet")
            for (const QXmlStreamAttribute &a : x.attributes())
                if (a.name() == u"id")
                    id = a.value().toString();
    }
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

} // namespace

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

std::optional<PlanilhaLida> LeitorXlsx::ler(const QString &caminho, QString *erro)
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
    try {
        if (const auto ss = lerParte(z.get(), QStringLiteral("xl/sharedStrings.xml"))) {
            auto textos = textosCompartilhados(*ss);
            if (!textos)
                return falhar(grandeDemais);
            compartilhados = std::move(*textos);
        }
        folha = lerParte(z.get(), primeiraFolha(z.get()));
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
            if (p.celulas_.size() >= kMaisCelulas && !p.celulas_.contains({linha, coluna}))
                return falhar(grandeDemais);
            p.celulas_.insert({linha, coluna}, valor);
            p.ultimaLinha_ = std::max(p.ultimaLinha_, linha);
            p.ultimaColuna_ = std::max(p.ultimaColuna_, coluna);
        }
    }
    if (x.hasError())
        return falhar(QStringLiteral("%1: %2").arg(caminho, x.errorString()));
    return p;
}

} // namespace arv::planilha
