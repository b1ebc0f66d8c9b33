#include "core/sheet/leitor_planilha.h"

#include "core/sheet/data_iso.h"
#include "core/sheet/formato_numero.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace arv::planilha {

namespace {

struct FecharZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FecharZip>;

// A workbook beyond a limit: the reason names it (empty: the part's bytes).
struct GrandeDemais {
    QString motivo;
};

// A package refused, with the reason the user is told (after the file's name).
struct Recusa {
    QString motivo;
};

// The read was interrupted from another thread.
struct Interrompida {};

// The workbook names no worksheet that is there.
struct SemPlanilha {};

void verificarInterrupcao(const Interrupcao *interromper)
{
    if (interromper && interromper->load(std::memory_order_relaxed))
        throw Interrompida{};
}

// The package being read, and the flag that stops the read.
struct Pacote {
    zip_t *z = nullptr;
    const Interrupcao *interromper = nullptr;
};

// One part of the package, unpacked as the XML reader asks for its bytes: a part
// that unpacks to millions of elements is refused before most of it is unpacked,
// and no part is ever held whole in memory. The sizes a package states are not to
// be trusted (libzip inflates whatever the data holds, whatever the headers say):
// the bytes handed out are counted, and a part that unpacks to more than its
// stated size, or than kMaiorParte, ends there. A read that fails (a damaged zip),
// passes the size or is interrupted ends the bytes; the reader then asks why.
class Parte final : public QIODevice {
public:
    Parte(zip_file_t *f, qint64 limite, const Interrupcao *interromper)
        : f_(f), limite_(limite), interromper_(interromper)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~Parte() override { zip_fclose(f_); }
    bool isSequential() const override { return true; }
    bool interrompida() const { return interrompida_; }
    bool excedida() const { return excedida_; }

protected:
    qint64 readData(char *dados, qint64 maximo) override
    {
        if (interromper_ && interromper_->load(std::memory_order_relaxed)) {
            interrompida_ = true;
            return -1;
        }
        if (excedida_)
            return -1;
        // One byte past the limit is enough to tell a part that goes beyond it.
        const qint64 pedido = std::min(maximo, limite_ - entregues_ + 1);
        const zip_int64_t n = zip_fread(f_, dados, static_cast<zip_uint64_t>(pedido));
        if (n < 0)
            return -1;
        entregues_ += n;
        if (entregues_ > limite_) {
            excedida_ = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *f_;
    qint64 limite_;
    const Interrupcao *interromper_;
    qint64 entregues_ = 0;
    bool interrompida_ = false;
    bool excedida_ = false;
};

// One part of the package; nullptr when absent. Part names are case-insensitive
// in a package. Throws GrandeDemais.
std::unique_ptr<Parte> abrirParte(const Pacote &p, const QString &nome)
{
    if (nome.isEmpty())
        return nullptr;
    const QByteArray n = nome.toUtf8();
    const zip_int64_t indice = zip_name_locate(p.z, n.constData(), ZIP_FL_NOCASE);
    zip_stat_t st;
    zip_stat_init(&st);
    if (indice < 0 || zip_stat_index(p.z, static_cast<zip_uint64_t>(indice), 0, &st) != 0
        || !(st.valid & ZIP_STAT_SIZE))
        return nullptr;
    // A part that states more than the limit is refused before anything is unpacked.
    if (st.size > static_cast<zip_uint64_t>(kMaiorParte))
        throw GrandeDemais{};
    zip_file_t *f = zip_fopen_index(p.z, static_cast<zip_uint64_t>(indice), 0);
    if (!f)
        return nullptr;
    return std::make_unique<Parte>(f, static_cast<qint64>(st.size), p.interromper);
}

// Whether the element is of the workbook's own namespace (or of none, as some
// writers leave it), not of an extension's.
bool doPrincipal(const QXmlStreamReader &x)
{
    const QStringView ns = x.namespaceUri();
    return ns.isEmpty() || ns == u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"
        || ns == u"http://purl.oclc.org/ooxml/spreadsheetml/main";
}

// The XML of one part, read token by token. No part of a package may carry a
// DTD, and the entities one declares can hold a parser for minutes while
// expanding to nothing, so a DTD refuses the part before any entity is used;
// so does a part that is not well-formed. A part of more elements than
// kMaisElementos is refused too: a few kilobytes of package unpack to millions of
// empty elements that hold the reader for seconds and hold nothing.
class Xml {
public:
    Xml(Parte &dados, const QString &parte, const Interrupcao *interromper)
        : x(&dados), dados_(dados), parte_(parte), interromper_(interromper)
    {
    }

    // Next token; false at the end of the part. Throws Recusa, GrandeDemais, Interrompida.
    bool proximo()
    {
        if (x.atEnd()) {
            verificar();
            return false;
        }
        x.readNext();
        verificarParte();
        if (x.tokenType() == QXmlStreamReader::DTD)
            throw Recusa{QStringLiteral("a parte %1 traz uma declaração de DTD ou de entidades, que uma planilha "
                                        "não tem")
                             .arg(parte_)};
        if (x.tokenType() == QXmlStreamReader::StartElement && ++elementos_ > kMaisElementos)
            throw GrandeDemais{QStringLiteral("a parte %1 tem mais de %2 elementos").arg(parte_).arg(kMaisElementos)};
        if ((++tokens_ & 0xFFF) == 0)
            verificarInterrupcao(interromper_);
        verificar();
        return true;
    }
    bool inicio(QStringView nome) const { return x.isStartElement() && x.name() == nome; }
    bool fim(QStringView nome) const { return x.isEndElement() && x.name() == nome; }
    QStringView atributo(QLatin1StringView nome) const { return x.attributes().value(nome); }

    // The text of the element just started, its end consumed.
    QString texto()
    {
        QString t;
        textoEm(t);
        return t;
    }
    // The same, appended to `destino` (its children's text too).
    void textoEm(QString &destino)
    {
        for (int nivel = 1; nivel > 0 && proximo();) {
            if (x.isCharacters())
                destino.append(x.text());
            else if (x.isStartElement())
                ++nivel;
            else if (x.isEndElement())
                --nivel;
        }
    }

    QXmlStreamReader x;

private:
    // Why the bytes ended, before what the parser makes of their end.
    void verificarParte() const
    {
        if (dados_.interrompida())
            throw Interrompida{};
        if (dados_.excedida())
            throw GrandeDemais{};
    }
    void verificar() const
    {
        verificarParte();
        if (x.hasError())
            throw Recusa{QStringLiteral("a parte %1 não é um XML completo e bem formado").arg(parte_)};
    }

    Parte &dados_;
    QString parte_;
    const Interrupcao *interromper_;
    qint64 elementos_ = 0;
    quint32 tokens_ = 0;
};

// "_xHHHH_" is how the format writes a character XML cannot carry (a control
// character, a CR the parser would turn into LF), and "_x005F_" an underscore
// that would otherwise start one.
QString decodificarEscapes(const QString &t)
{
    if (!t.contains(u"_x"))
        return t;
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (escapeDoFormato(t, i)) {
            const char16_t c = static_cast<char16_t>(t.mid(i + 2, 4).toUShort(nullptr, 16));
            if (c != 0) // a cell cannot show a NUL
                r.append(QChar(c));
            i += 6;
        } else {
            r.append(t.at(i));
        }
    }
    return r;
}

// Text of an <si> or <is> element: its <t> runs, rich-text runs included, phonetic runs left out.
QString textoDeRuns(Xml &x)
{
    const QString fim = x.x.name().toString();
    QString r;
    int fonetico = 0;
    while (x.proximo()) {
        if (x.x.isStartElement()) {
            if (x.x.name() == u"rPh")
                ++fonetico;
            else if (x.x.name() == u"t" && fonetico == 0)
                r += decodificarEscapes(x.texto());
        } else if (x.x.isEndElement()) {
            if (x.x.name() == u"rPh")
                --fonetico;
            else if (x.x.name() == fim)
                break;
        }
    }
    return r;
}

// The shared texts. Throws GrandeDemais when together they pass kMaisCaracteres,
// or when there are more than kMaisTextos (empty ones too: they cost as much to keep).
QStringList textosCompartilhados(Parte &xml, const QString &parte, const Interrupcao *interromper)
{
    QStringList r;
    qint64 caracteres = 0;
    Xml x(xml, parte, interromper);
    while (x.proximo()) {
        if (x.inicio(u"si")) {
            if (r.size() >= kMaisTextos)
                throw GrandeDemais{QStringLiteral("mais de %1 textos compartilhados").arg(kMaisTextos)};
            r.append(textoDeRuns(x));
            caracteres += r.back().size();
            if (caracteres > kMaisCaracteres)
                throw GrandeDemais{};
        }
    }
    return r;
}

// One relationship of a part: its type and the part it targets, as a name in the package.
struct Relacao {
    QString tipo;
    QString alvo;
};

// Whether a relationship type is the given one, in the transitional or the
// strict namespace ("…/relationships/worksheet").
bool eDoTipo(const Relacao &r, QStringView tipo)
{
    return r.tipo.endsWith(QLatin1Char('/') + tipo.toString());
}

// The relationships of a part, by id (the part "_rels/NAME.rels" beside it; the
// package's own are those of the empty name). Empty when the package has none.
QHash<QString, Relacao> relacoes(const Pacote &z, const QString &parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    const QString pasta = parte.left(barra + 1);
    const QString nomeRels = pasta + QStringLiteral("_rels/") + parte.mid(barra + 1) + QStringLiteral(".rels");
    QHash<QString, Relacao> r;
    const auto dados = abrirParte(z, nomeRels);
    if (!dados)
        return r;
    Xml x(*dados, nomeRels, z.interromper);
    while (x.proximo()) {
        if (!x.inicio(u"Relationship") || x.atributo(QLatin1StringView("TargetMode")) == u"External")
            continue;
        const QString alvo = QUrl::fromPercentEncoding(x.atributo(QLatin1StringView("Target")).toUtf8());
        // A target is a part name from the package's root ("/xl/workbook.xml") or
        // relative to the folder of the part that names it ("worksheets/sheet1.xml").
        QString nome = QDir::cleanPath(alvo.startsWith(u'/') ? alvo : QLatin1Char('/') + pasta + alvo);
        if (!nome.startsWith(u'/') || nome.startsWith(u"/.."))
            continue;
        r.insert(x.atributo(QLatin1StringView("Id")).toString(),
                 Relacao{x.atributo(QLatin1StringView("Type")).toString(), nome.mid(1)});
    }
    return r;
}

// The first relationship of a type; an empty name when there is none.
QString alvoDoTipo(const QHash<QString, Relacao> &rels, QStringView tipo)
{
    QString r;
    for (const Relacao &rel : rels)
        if (eDoTipo(rel, tipo) && (r.isEmpty() || rel.alvo < r)) // the same one on every run
            r = rel.alvo;
    return r;
}

// What the reader takes from the workbook: where its parts are and how it counts dates.
struct Livro {
    QString folha;         // the worksheet to read; empty when it has none
    QString textos;        // shared strings
    QString estilos;       // styles
    bool de1904 = false;
};

// The workbook's parts, found through the package's relationships: the package
// names the workbook, the workbook its sheets, shared strings and styles. A
// package without relationships (some writers leave them out) is taken to
// have its parts at the usual names under xl/.
Livro livro(const Pacote &z, QualFolha qual)
{
    QString parte = alvoDoTipo(relacoes(z, QString()), u"officeDocument");
    if (parte.isEmpty())
        parte = QStringLiteral("xl/workbook.xml");
    const QString pasta = parte.left(parte.lastIndexOf(u'/') + 1);
    Livro r;
    const auto dados = abrirParte(z, parte);
    const auto rels = relacoes(z, parte);
    r.textos = alvoDoTipo(rels, u"sharedStrings");
    if (r.textos.isEmpty())
        r.textos = pasta + QStringLiteral("sharedStrings.xml");
    r.estilos = alvoDoTipo(rels, u"styles");
    if (r.estilos.isEmpty())
        r.estilos = pasta + QStringLiteral("styles.xml");
    if (!dados) {
        r.folha = pasta + QStringLiteral("worksheets/sheet1.xml");
        return r;
    }

    // The sheets in the workbook's order; a chart, dialog or macro sheet holds no
    // cells to read, and is kept only so that the active tab counts it.
    QStringList folhas; // the part of each sheet; empty for one that is no worksheet
    int ativa = 0;
    bool comVista = false;
    Xml x(*dados, parte, z.interromper);
    while (x.proximo()) {
        if (!x.x.isStartElement() || !doPrincipal(x.x))
            continue;
        // Excel 2013 on writes an x15:workbookPr of its own after this one: only
        // the main namespace's says how the workbook counts its dates.
        if (x.x.name() == u"workbookPr") {
            const QStringView v = x.atributo(QLatin1StringView("date1904"));
            r.de1904 = v == u"1" || v == u"true";
        } else if (x.x.name() == u"workbookView" && !comVista) {
            comVista = true;
            ativa = x.atributo(QLatin1StringView("activeTab")).toInt();
        } else if (x.x.name() == u"sheet") {
            QString id;
            for (const QXmlStreamAttribute &a : x.x.attributes())
                if (a.name() == u"id")
                    id = a.value().toString();
            const auto rel = rels.constFind(id);
            // Writers that leave out the type write worksheets only.
            const bool planilha = rel != rels.constEnd() && (rel->tipo.isEmpty() || eDoTipo(*rel, u"worksheet"));
            folhas.append(planilha ? rel->alvo : QString());
        }
    }
    if (rels.isEmpty()) {
        r.folha = pasta + QStringLiteral("worksheets/sheet1.xml");
        return r;
    }
    const auto primeira = std::find_if(folhas.cbegin(), folhas.cend(), [](const QString &f) { return !f.isEmpty(); });
    if (primeira == folhas.cend())
        return r;
    r.folha = *primeira;
    if (qual == QualFolha::Ativa && ativa >= 0 && ativa < folhas.size() && !folhas.at(ativa).isEmpty())
        r.folha = folhas.at(ativa);
    return r;
}

// The class of each cell format (cellXfs) that shows no plain number, by its index.
// Throws GrandeDemais past kMaisFormatos number formats or cell formats.
QHash<int, ClasseFormato> classesDosEstilos(const Pacote &z, const QString &parte)
{
    QHash<int, ClasseFormato> r;
    const auto estilos = abrirParte(z, parte);
    if (!estilos)
        return r;
    const auto demais = [] {
        return GrandeDemais{QStringLiteral("mais de %1 formatos de célula").arg(kMaisFormatos)};
    };
    QHash<int, QString> codigos;
    Xml x(*estilos, parte, z.interromper);
    bool emXfs = false;
    int indice = 0;
    qint64 formatosDeNumero = 0;
    while (x.proximo()) {
        if (x.x.isStartElement()) {
            if (x.x.name() == u"numFmt") {
                if (++formatosDeNumero > kMaisFormatos)
                    throw demais();
                codigos.insert(x.atributo(QLatin1StringView("numFmtId")).toInt(),
                               x.atributo(QLatin1StringView("formatCode")).toString());
            } else if (x.x.name() == u"cellXfs") {
                emXfs = true;
            } else if (emXfs && x.x.name() == u"xf") {
                if (indice >= kMaisFormatos)
                    throw demais();
                const int id = x.atributo(QLatin1StringView("numFmtId")).toInt();
                const auto codigo = codigos.constFind(id);
                const ClasseFormato c =
                    classeDoFormato(id, codigo == codigos.cend() ? std::nullopt : std::optional<QString>(*codigo));
                if (c != ClasseFormato::Numero)
                    r.insert(indice, c);
                ++indice;
            }
        } else if (x.fim(u"cellXfs")) {
            emXfs = false;
        }
    }
    return r;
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

bool escapeDoFormato(QStringView t, qsizetype i)
{
    auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    return i >= 0 && i + 6 < t.size() && t.at(i) == u'_' && t.at(i + 1) == u'x'
        && hex(t.at(i + 2)) && hex(t.at(i + 3)) && hex(t.at(i + 4)) && hex(t.at(i + 5)) && t.at(i + 6) == u'_';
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

QString nomeDaCelula(int linha, int coluna)
{
    QString letras;
    for (int c = coluna; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar(u'A' + (c - 1) % 26));
    return letras + QString::number(linha);
}

QString textoSemValor(int linha, int coluna)
{
    return QStringLiteral("CELULA %1 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O RESULTADO DA FORMULA")
        .arg(nomeDaCelula(linha, coluna));
}

namespace {

// A date cell (t="d") shown as its format shows the serial its value would be
// stored as; where the format shows no date or time, as what the value holds (a
// day, a time of day, a duration). Text that is no ISO value reads as written,
// or as the day it starts with.
std::tuple<TipoCelula, QString, std::optional<QDate>> celulaIso(const QString &valor, ClasseFormato classe,
                                                                bool de1904)
{
    const auto iso = lerValorIso(valor, de1904);
    if (!iso) {
        const QDate dia = QDate::fromString(valor.left(10), u"yyyy-MM-dd");
        if (dia.isValid())
            return {TipoCelula::Data, valor, dia};
        return {TipoCelula::Texto, valor, std::nullopt};
    }
    if (classe == ClasseFormato::Numero)
        classe = iso->classe;
    if (classe == ClasseFormato::Data) {
        if (const auto dia = iso->dia ? iso->dia : dataDoSerial(iso->serial, de1904))
            return {TipoCelula::Data, valor, dia};
    } else if (const auto hora = textoDeHora(iso->serial, classe)) {
        return {TipoCelula::Hora, *hora, std::nullopt};
    }
    return {TipoCelula::Numero, QString::number(iso->serial, 'g', 15), std::nullopt};
}

// The cell types of the format (the t attribute of a <c>).
enum class TipoXml {
    Numero,        // none, or "n"
    Compartilhado, // "s": a shared text, by its index
    Formula,       // "str": a formula's text
    Data,          // "d": ISO 8601 text
    Outro,         // an inline text, a logical value, an error: read as written
};

TipoXml tipoXml(QStringView t)
{
    if (t.isEmpty() || t == u"n")
        return TipoXml::Numero;
    if (t == u"s")
        return TipoXml::Compartilhado;
    if (t == u"str")
        return TipoXml::Formula;
    if (t == u"d")
        return TipoXml::Data;
    return TipoXml::Outro;
}

// A cell's value as its type and its format show it.
void definirValor(PlanilhaLida &p, int linha, int coluna, TipoXml tipo, ClasseFormato classe, const QString &valor,
                  bool de1904)
{
    TipoCelula t = TipoCelula::Texto;
    std::optional<QDate> dia;
    // What the format makes of the value, when it is not the value itself.
    QString outro;
    QStringView mostrado = valor;
    if (tipo == TipoXml::Numero) {
        // A number reads as its digits: its value is needed only where the format
        // shows a date or a time.
        t = TipoCelula::Numero;
        const std::optional<double> v = classe == ClasseFormato::Numero ? std::nullopt : numeroDoTexto(valor);
        if (v && classe == ClasseFormato::Data) {
            dia = dataDoSerial(*v, de1904);
        } else if (v) {
            if (const auto hora = textoDeHora(*v, classe)) {
                t = TipoCelula::Hora;
                outro = *hora;
                mostrado = outro;
            }
        }
    } else if (tipo == TipoXml::Formula) {
        outro = decodificarEscapes(valor); // a formula's text, escaped as the shared ones
        mostrado = outro;
    } else if (tipo == TipoXml::Data) {
        std::tie(t, outro, dia) = celulaIso(valor, classe, de1904);
        mostrado = outro;
    }
    if (dia) {
        t = TipoCelula::Data;
        outro = textoDoDia(*dia);
        mostrado = outro;
    }
    p.definir(linha, coluna, mostrado, t, dia);
}

// The worksheet of an open package. Throws GrandeDemais, Recusa, SemPlanilha, Interrompida.
PlanilhaLida lerPacote(const Pacote &z, QualFolha qual)
{
    const Livro partes = livro(z, qual);
    QStringList compartilhados;
    if (const auto ss = abrirParte(z, partes.textos))
        compartilhados = textosCompartilhados(*ss, partes.textos, z.interromper);
    const auto folha = abrirParte(z, partes.folha);
    const QHash<int, ClasseFormato> classes = classesDosEstilos(z, partes.estilos);
    if (!folha)
        throw SemPlanilha{};

    PlanilhaLida p;
    p.definirCompartilhados(compartilhados);
    compartilhados.clear();
    QString valor;
    qint64 larguras = 0; // column widths set, counted over every <col> of the sheet
    // <row r> and <c r> are optional: without them a row is the one after the
    // last, a cell the column after the last of its row.
    int linhaAtual = 0;
    int colunaAtual = 0;
    Xml x(*folha, partes.folha, z.interromper);
    while (x.proximo()) {
        if (!x.x.isStartElement())
            continue;
        if (x.x.name() == u"col") {
            const QXmlStreamAttributes a = x.x.attributes();
            const int de = std::max(1, a.value(QLatin1StringView("min")).toInt());
            const int ate = std::min(kMaiorColuna, a.value(QLatin1StringView("max")).toInt());
            const double w = a.value(QLatin1StringView("width")).toDouble();
            larguras += std::max(0, ate - de + 1);
            if (larguras > kMaisCelulas)
                throw GrandeDemais{};
            for (int c = de; c <= ate; ++c)
                p.definirLargura(c, w);
        } else if (x.x.name() == u"row") {
            bool comNumero = false;
            const int r = x.atributo(QLatin1StringView("r")).toInt(&comNumero);
            linhaAtual = comNumero && r >= 1 && r <= kMaiorLinha ? r : linhaAtual + 1;
            colunaAtual = 0;
        } else if (x.x.name() == u"c") {
            int linha = 0;
            int coluna = 0;
            TipoXml tipo = TipoXml::Numero;
            bool comEstilo = false;
            int estilo = 0;
            {
                // Let go of the attributes before the cell's content is read: a
                // copy held would make the parser copy its own at the next element.
                const QXmlStreamAttributes a = x.x.attributes();
                const QStringView ref = a.value(QLatin1StringView("r"));
                if (ref.isEmpty()) {
                    linha = std::max(linhaAtual, 1);
                    coluna = colunaAtual + 1;
                } else {
                    std::tie(linha, coluna) = referenciaCelula(ref);
                }
                tipo = tipoXml(a.value(QLatin1StringView("t")));
                estilo = a.value(QLatin1StringView("s")).toInt(&comEstilo);
            }
            if (linha != 0) {
                linhaAtual = linha;
                colunaAtual = coluna;
            }
            // The value is read into one buffer kept from cell to cell.
            valor.resize(0);
            bool temValor = false;
            bool comV = false;
            bool formula = false;
            while (x.proximo()) {
                if (x.fim(u"c"))
                    break;
                if (x.inicio(u"v")) {
                    valor.resize(0);
                    x.textoEm(valor);
                    comV = true;
                    temValor = !valor.isEmpty(); // an empty <v/> holds nothing
                } else if (x.inicio(u"is")) {
                    valor = textoDeRuns(x);
                    temValor = true;
                } else if (x.inicio(u"f")) {
                    formula = true;
                }
            }
            if (linha == 0 || linha > kMaiorLinha || coluna > kMaiorColuna)
                continue;
            const ClasseFormato classe = comEstilo ? classes.value(estilo, ClasseFormato::Numero) : ClasseFormato::Numero;
            // A formula the file keeps no result of (no <v>, or an empty one where
            // the result is no text, as some writers leave it for the program to
            // compute on opening) is no empty cell.
            if (formula && !temValor && !(comV && tipo == TipoXml::Formula))
                p.definir(linha, coluna, QStringView(), TipoCelula::FormulaSemValor);
            else if (!temValor)
                continue;
            else if (tipo == TipoXml::Compartilhado) {
                bool indice = false;
                const int i = QStringView(valor).toInt(&indice);
                if (!indice)
                    continue;
                p.definirCompartilhado(linha, coluna, i);
            } else {
                definirValor(p, linha, coluna, tipo, classe, valor, partes.de1904);
            }
            if (p.quantasCelulas() > kMaisCelulas)
                throw GrandeDemais{};
        }
    }
    return p;
}

std::optional<PlanilhaLida> lerZip(zip_t *z, const QString &arquivo, QString *erro, QualFolha qual,
                                   const Interrupcao *interromper)
{
    auto falhar = [erro](const QString &motivo) -> std::optional<PlanilhaLida> {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    try {
        return lerPacote(Pacote{z, interromper}, qual);
    } catch (const GrandeDemais &g) {
        return falhar(textoGrandeDemais(arquivo, g.motivo));
    } catch (const Interrompida &) {
        return falhar(textoInterrompida(arquivo));
    } catch (const SemPlanilha &) {
        return falhar(QStringLiteral("%1 não tem planilha").arg(arquivo));
    } catch (const Recusa &r) {
        return falhar(QStringLiteral("%1 não é uma planilha .xlsx legível: %2").arg(arquivo, r.motivo));
    }
}

} // namespace

QString textoGrandeDemais(const QString &arquivo, const QString &motivo)
{
    if (!motivo.isEmpty())
        return QStringLiteral("%1 é grande demais para ser lida: %2").arg(arquivo, motivo);
    return QStringLiteral("%1 é grande demais para ser lida (mais de %2 células ou %3 MB de dados)")
        .arg(arquivo)
        .arg(kMaisCelulas)
        .arg(kMaiorParte / (1024 * 1024));
}

QString textoInterrompida(const QString &arquivo)
{
    return QStringLiteral("a leitura de %1 foi interrompida").arg(arquivo);
}

std::optional<PlanilhaLida> LeitorXlsx::ler(const QString &caminho, QString *erro, QualFolha qual,
                                            const Interrupcao *interromper)
{
    int codigo = 0;
    Zip z(zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo));
    if (!z) {
        if (erro)
            *erro = QStringLiteral("%1 não é uma planilha .xlsx legível").arg(caminho);
        return std::nullopt;
    }
    return lerZip(z.get(), caminho, erro, qual, interromper);
}

std::optional<PlanilhaLida> LeitorXlsx::lerBytes(const QByteArray &dados, const QString &nome, QString *erro,
                                                 QualFolha qual, const Interrupcao *interromper)
{
    zip_error_t e;
    zip_error_init(&e);
    // The source reads the caller's bytes, which outlive the package.
    zip_source_t *fonte = zip_source_buffer_create(dados.constData(), static_cast<zip_uint64_t>(dados.size()), 0, &e);
    Zip z(fonte ? zip_open_from_source(fonte, ZIP_RDONLY, &e) : nullptr);
    zip_error_fini(&e);
    if (!z) {
        if (fonte)
            zip_source_free(fonte);
        if (erro)
            *erro = QStringLiteral("%1 não é uma planilha .xlsx legível").arg(nome);
        return std::nullopt;
    }
    return lerZip(z.get(), nome, erro, qual, interromper);
}

} // namespace arv::planilha
