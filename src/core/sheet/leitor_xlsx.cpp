#include "core/sheet/leitor_xlsx.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

namespace arv::planilha {

namespace {

struct FecharZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FecharZip>;

// One part of the package; nullopt when absent.
std::optional<QByteArray> lerParte(zip_t *z, const QString &nome)
{
    const QByteArray n = nome.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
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

QStringList textosCompartilhados(const QByteArray &xml)
{
    QStringList r;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si")
            r.append(textoDeRuns(x));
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
    int coluna = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        coluna = coluna * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    const int linha = ref.mid(i).toInt(&ok);
    if (!ok || coluna == 0 || linha <= 0)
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
    int codigo = 0;
    Zip z(zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo));
    if (!z)
        return falhar(QStringLiteral("%1 não é uma planilha .xlsx legível").arg(caminho));

    QStringList compartilhados;
    if (const auto ss = lerParte(z.get(), QStringLiteral("xl/sharedStrings.xml")))
        compartilhados = textosCompartilhados(*ss);
    const auto folha = lerParte(z.get(), primeiraFolha(z.get()));
    if (!folha)
        return falhar(QStringLiteral("%1 não tem planilha").arg(caminho));

    PlanilhaLida p;
    QXmlStreamReader x(*folha);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"col") {
            const auto a = x.attributes();
            const int de = a.value(QLatin1StringView("min")).toInt(), ate = a.value(QLatin1StringView("max")).toInt();
            const double w = a.value(QLatin1StringView("width")).toDouble();
            for (int c = de; c <= ate && c - de < 16384; ++c)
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
            p.celulas_.insert(PlanilhaLida::chave(linha, coluna), valor);
            p.ultimaLinha_ = std::max(p.ultimaLinha_, linha);
            p.ultimaColuna_ = std::max(p.ultimaColuna_, coluna);
        }
    }
    if (x.hasError())
        return falhar(QStringLiteral("%1: %2").arg(caminho, x.errorString()));
    return p;
}

} // namespace arv::planilha
