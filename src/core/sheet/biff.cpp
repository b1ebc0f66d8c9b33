#include "core/sheet/biff.h"

#include "core/sheet/expressao_biff.h"
#include "core/sheet/formato_numero.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace arv::planilha {

namespace {

// Record types, as [MS-XLS] and the BIFF5 documentation number them.
enum : quint16 {
    kBof2 = 0x0009, kBof3 = 0x0209, kBof4 = 0x0409, kBof = 0x0809,
    kEof = 0x000A, kContinue = 0x003C, kSenha = 0x002F, kPaginaDeCodigo = 0x0042, kModoData = 0x0022,
    kFolha = 0x0085, kTextos = 0x00FC, kFormato = 0x041E, kXf = 0x00E0,
    kTextoCompartilhado = 0x00FD, kTexto = 0x0204, kTextoRico = 0x00D6, kNumero = 0x0203, kRk = 0x027E,
    kVariosRk = 0x00BD, kLogicoOuErro = 0x0205, kFormula = 0x0006, kResultadoTexto = 0x0207,
    kMatriz = 0x0221, kFormulaCompartilhada = 0x04BC, kTabela = 0x0236,
    // Excel 2 to 4: cells with 3 bytes of attributes (2), the number formats in
    // the order they come (2 to 4), the cell formats that point to them (3, 4).
    kInteiro2 = 0x0002, kNumero2 = 0x0003, kTexto2 = 0x0004, kLogicoOuErro2 = 0x0005, kFormula2 = 0x0006,
    kResultadoTexto2 = 0x0007, kFormato2 = 0x001E, kFormula3 = 0x0206, kFormula4 = 0x0406, kXf3 = 0x0243,
    kXf4 = 0x0443,
};

// Substream kinds of a BOF record.
enum : quint16 { kGlobais = 0x0005, kPlanilha = 0x0010 };

// What makes the stream unreadable: its message, said about the file.
struct Recusa {
    QString motivo;
};

// The read was interrupted from another thread.
struct Interrompida {};

quint16 le16(const char *p)
{
    return static_cast<quint16>(static_cast<quint8>(p[0]) | static_cast<quint8>(p[1]) << 8);
}
quint32 le32(const char *p)
{
    return static_cast<quint32>(le16(p)) | static_cast<quint32>(le16(p + 2)) << 16;
}
double leDouble(const char *p)
{
    const quint64 bits = static_cast<quint64>(le32(p)) | static_cast<quint64>(le32(p + 4)) << 32;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// An RK value: a 30-bit integer or the high bits of a double, maybe divided by 100.
double valorRk(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

QString textoDeErro(quint8 codigo)
{
    switch (codigo) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

// How the sheet shows a logical value: as the .xlsx reader gives a t="b" cell.
QString textoLogico(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// Texts of BIFF5/7 are bytes in the workbook's code page (its CODEPAGE record),
// decoded by whichever of the platform's converters knows that page.
class TextoOitoBits {
public:
    TextoOitoBits() = default;
    explicit TextoOitoBits(quint16 pagina) : pagina_(pagina)
    {
        d_ = QStringDecoder();
        for (const QByteArray &nome : nomesDaPagina(pagina)) {
            d_ = QStringDecoder(nome.constData(), QStringConverter::Flag::Stateless);
            if (d_.isValid())
                break;
        }
    }
    // nullopt when the bytes are not all ASCII and no converter knows the page.
    std::optional<QString> texto(const char *p, qsizetype n)
    {
        if (n <= 0)
            return QString();
        if (d_.isValid())
            return d_.decode(QByteArrayView(p, n));
        if (std::any_of(p, p + n, [](char c) { return static_cast<quint8>(c) >= 0x80; }))
            return std::nullopt;
        return QString::fromLatin1(p, n);
    }
    quint16 pagina() const { return pagina_; }

private:
    // The names a code page number goes by in the converters (ICU's among them).
    static QList<QByteArray> nomesDaPagina(quint16 pagina)
    {
        const QByteArray n = QByteArray::number(pagina);
        switch (pagina) {
        case 367: return {"US-ASCII"};
        case 1200: return {"UTF-16LE"};
        case 1201: return {"UTF-16BE"};
        case 32768: return {"macintosh"};            // Excel's own number for Mac Roman
        case 32769: return {"windows-1252"};         // BIFF2 and 3's Windows ANSI
        case 65000: return {"UTF-7"};
        case 65001: return {"UTF-8"};
        case 10000: return {"macintosh", "x-mac-roman"};
        case 10006: return {"x-mac-greek", "windows-10006"};
        case 10007: return {"x-mac-cyrillic", "windows-10007"};
        case 10029: return {"x-mac-ce", "windows-10029"};
        case 10081: return {"x-mac-turkish", "windows-10081"};
        default: return {"windows-" + n, "cp" + n, "ibm-" + n, "IBM" + n};
        }
    }

    quint16 pagina_ = 1252;
    QStringDecoder d_{"windows-1252", QStringConverter::Flag::Stateless};
};

struct Registro {
    quint16 tipo = 0;
    qsizetype inicio = 0; // of its data
    qsizetype tamanho = 0;
};

// The records of a stream, one after the other; a record cut short by the end
// of the stream ends it.
class Registros {
public:
    Registros(const QByteArray &f, const Interrupcao *interromper) : f_(f), interromper_(interromper) {}
    // Throws Interrompida.
    bool proximo(Registro &r)
    {
        if ((lidos_++ & 0xFFF) == 0 && interromper_ && interromper_->load(std::memory_order_relaxed))
            throw Interrompida{};
        if (pos_ + 4 > f_.size())
            return false;
        r.tipo = le16(f_.constData() + pos_);
        r.tamanho = le16(f_.constData() + pos_ + 2);
        r.inicio = pos_ + 4;
        if (r.inicio + r.tamanho > f_.size())
            return false;
        pos_ = r.inicio + r.tamanho;
        return true;
    }
    quint16 tipoDoProximo() const { return pos_ + 4 <= f_.size() ? le16(f_.constData() + pos_) : 0; }
    qsizetype posicao() const { return pos_; }
    void irPara(qsizetype p) { pos_ = p; }
    const char *dados(const Registro &r) const { return f_.constData() + r.inicio; }

private:
    const QByteArray &f_;
    const Interrupcao *interromper_;
    qsizetype pos_ = 0;
    quint32 lidos_ = 0;
};

// A record's data with the data of the CONTINUE records after it. A text whose
// characters run into a CONTINUE starts that part again with its option byte.
class Trecho {
public:
    Trecho(Registros &rs, const Registro &r)
    {
        d_.append(rs.dados(r), r.tamanho);
        Registro c;
        while (rs.tipoDoProximo() == kContinue && rs.proximo(c)) {
            limites_.append(d_.size());
            d_.append(rs.dados(c), c.tamanho);
        }
    }
    bool ok() const { return ok_; }
    bool temMais() const { return ok_ && pos_ < d_.size(); }
    quint8 u8()
    {
        if (!cabe(1))
            return 0;
        return static_cast<quint8>(d_.at(pos_++));
    }
    quint16 u16()
    {
        if (!cabe(2))
            return 0;
        pos_ += 2;
        return le16(d_.constData() + pos_ - 2);
    }
    quint32 u32()
    {
        if (!cabe(4))
            return 0;
        pos_ += 4;
        return le32(d_.constData() + pos_ - 4);
    }
    void pular(qint64 n)
    {
        if (cabe(n))
            pos_ += static_cast<qsizetype>(n);
    }
    QString caracteres(quint32 n, bool largos)
    {
        QString r;
        r.reserve(static_cast<qsizetype>(std::min<qint64>(n, d_.size() - pos_)));
        while (n > 0 && ok_) {
            // Each CONTINUE the characters run into starts with their option byte;
            // one may hold nothing else, and they go on in the next.
            while (ok_ && std::binary_search(limites_.cbegin(), limites_.cend(), pos_))
                largos = u8() & 0x01;
            const auto prox = std::upper_bound(limites_.cbegin(), limites_.cend(), pos_);
            const qsizetype fim = prox == limites_.cend() ? d_.size() : *prox;
            const qsizetype cabem = (fim - pos_) / (largos ? 2 : 1);
            if (cabem <= 0) {
                // A record that ends in one byte of a 16-bit character (some
                // writers split one so): that byte is no character, and the
                // characters go on at the next CONTINUE, as LibreOffice reads them.
                if (prox == limites_.cend()) {
                    ok_ = false;
                    break;
                }
                pos_ = fim;
                continue;
            }
            const qsizetype k = std::min<qsizetype>(cabem, n);
            const char *p = d_.constData() + pos_;
            for (qsizetype i = 0; i < k; ++i)
                r.append(QChar(largos ? le16(p + 2 * i) : static_cast<quint8>(p[i])));
            pos_ += k * (largos ? 2 : 1);
            n -= static_cast<quint32>(k);
        }
        return r;
    }
    // The bytes left in this record and its continuations.
    QByteArray resto() const { return ok_ ? d_.mid(pos_) : QByteArray(); }

private:
    bool cabe(qint64 n)
    {
        if (n < 0 || n > d_.size() - pos_)
            ok_ = false;
        return ok_;
    }

    QByteArray d_;
    QList<qsizetype> limites_; // where each CONTINUE's data starts
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// A BIFF8 text: its character count (16 or 8 bits), option byte, and what may
// follow the characters (formatting runs, phonetic text), which is skipped.
QString textoUnicode(Trecho &t, bool contagemLonga)
{
    const quint32 n = contagemLonga ? t.u16() : t.u8();
    const quint8 opcoes = t.u8();
    const quint16 runs = (opcoes & 0x08) ? t.u16() : 0;
    const quint32 fonetico = (opcoes & 0x04) ? t.u32() : 0;
    const QString s = t.caracteres(n, opcoes & 0x01);
    t.pular(4 * qint64(runs));
    t.pular(fonetico);
    return s;
}

class LeitorBiff {
public:
    LeitorBiff(const QByteArray &fluxo, const QString &arquivo, const Interrupcao *interromper)
        : f_(fluxo), arquivo_(arquivo), interromper_(interromper)
    {
    }

    PlanilhaLida ler()
    {
        Registros rs(f_, interromper_);
        Registro r;
        if (!rs.proximo(r) || !ehBof(r.tipo))
            recusar(QStringLiteral("%1 não é uma planilha .xls legível").arg(arquivo_));
        const char *bof = rs.dados(r);
        // A BOF too short to say what follows is taken as a worksheet's.
        const quint16 tipo = r.tamanho >= 4 ? le16(bof + 2) : quint16(kPlanilha);
        if (r.tipo != kBof) {
            // Excel 2 to 4 keep one sheet in a file, its formats before its cells.
            versao_ = r.tipo == kBof2 ? 2 : r.tipo == kBof3 ? 3 : 4;
            if (tipo == 0x0100)
                recusar(QStringLiteral("%1 é uma pasta de trabalho do Excel 4, que não é lida; salve-a como .xlsx "
                                       "para importá-la")
                            .arg(arquivo_));
            if (tipo != kPlanilha)
                recusar(QStringLiteral("%1 não tem planilha").arg(arquivo_));
            rs.irPara(0);
            lerPlanilha(rs);
            return std::move(p_);
        }
        const quint16 versao = r.tamanho >= 2 ? le16(bof) : 0;
        versao_ = versao == 0x0600 || (versao != 0x0500 && r.tamanho >= 16) ? 8 : 5;
        if (tipo == kPlanilha) {
            // A stream of one worksheet, without a globals part before it.
            rs.irPara(0);
            lerPlanilha(rs);
            return std::move(p_);
        }
        lerGlobais(rs);
        lerPrimeiraPlanilha(rs);
        return std::move(p_);
    }

private:
    [[noreturn]] void recusar(const QString &motivo) const { throw Recusa{motivo}; }

    static bool ehBof(quint16 t) { return t == kBof || t == kBof2 || t == kBof3 || t == kBof4; }

    QString grandeDemais() const { return textoGrandeDemais(arquivo_); }

    // A text of 8-bit characters in the workbook's code page.
    QString oitoBits(const char *p, qsizetype n)
    {
        if (auto t = pagina_.texto(p, n))
            return *t;
        recusar(QStringLiteral("%1 guarda seus textos na página de código %2, que esta estação não sabe ler; "
                               "salve-a como .xlsx para importá-la")
                    .arg(arquivo_)
                    .arg(pagina_.pagina()));
    }

    // The globals part: up to its EOF, with the sheets, texts and formats the cells use.
    void lerGlobais(Registros &rs)
    {
        Registro r;
        while (rs.proximo(r)) {
            if (r.tipo == kEof)
                return;
            if (ehBof(r.tipo)) {
                // A globals part without its EOF: the sheets start here.
                rs.irPara(r.inicio - 4);
                return;
            }
            if (r.tipo == kFolha && r.tamanho >= 6) {
                const char *d = rs.dados(r);
                folhas_.append({le32(d), static_cast<quint8>(d[5])});
            } else if (r.tipo == kTextos) {
                lerTextos(rs, r);
            } else {
                registroDeLivro(rs, r);
            }
        }
    }

    // Records of the workbook as a whole; a one-sheet stream has them in its sheet.
    void registroDeLivro(Registros &rs, const Registro &r)
    {
        const char *d = rs.dados(r);
        switch (r.tipo) {
        case kSenha:
            recusar(QStringLiteral("%1 está protegida por senha e não pode ser lida; salve-a sem senha para "
                                   "importá-la")
                        .arg(arquivo_));
        case kPaginaDeCodigo:
            if (r.tamanho >= 2)
                pagina_ = TextoOitoBits(le16(d));
            break;
        case kModoData:
            if (r.tamanho >= 2)
                de1904_ = le16(d) == 1;
            break;
        case kFormato: {
            if (r.tamanho < 3)
                break;
            const quint16 id = le16(d);
            if (versao_ == 8) {
                Trecho t(rs, r);
                t.u16();
                const QString codigo = textoUnicode(t, true);
                if (t.ok())
                    formatos_.insert(id, codigo);
            } else {
                const int n = static_cast<quint8>(d[2]);
                formatos_.insert(id, oitoBits(d + 3, std::min<qsizetype>(n, r.tamanho - 3)));
            }
            break;
        }
        case kXf:
            if (r.tamanho >= 4)
                formatoDoXf_.append(le16(d + 2));
            break;
        default: break;
        }
    }

    // The shared texts (SST) with their CONTINUE records.
    void lerTextos(Registros &rs, const Registro &r)
    {
        Trecho t(rs, r);
        t.u32();
        const quint32 unicos = t.u32();
        qint64 caracteres = 0;
        textos_.reserve(static_cast<qsizetype>(std::min<qint64>(unicos, r.tamanho)));
        while (static_cast<quint32>(textos_.size()) < unicos && t.temMais()) {
            QString s = textoUnicode(t, true);
            if (!t.ok())
                break;
            caracteres += s.size();
            if (caracteres > kMaisCaracteres)
                recusar(grandeDemais());
            if (textos_.size() >= kMaisTextos)
                recusar(textoGrandeDemais(arquivo_, QStringLiteral("mais de %1 textos compartilhados").arg(kMaisTextos)));
            textos_.append(std::move(s));
        }
    }

    // The first worksheet of the workbook: where its BOUNDSHEET says, or else the
    // part in the same place among the parts after the globals.
    void lerPrimeiraPlanilha(Registros &rs)
    {
        qsizetype qual = -1;
        for (qsizetype i = 0; i < folhas_.size() && qual < 0; ++i)
            if (folhas_[i].tipo == 0)
                qual = i;
        if (qual < 0)
            recusar(QStringLiteral("%1 não tem planilha").arg(arquivo_));
        const qsizetype pos = folhas_[qual].posicao;
        if (ehBofDePlanilha(pos)) {
            rs.irPara(pos);
            lerPlanilha(rs);
            return;
        }
        // Written with wrong positions: count the parts.
        Registro r;
        qsizetype parte = 0;
        while (rs.proximo(r)) {
            if (!ehBof(r.tipo))
                continue;
            if (parte == qual) {
                if (ehBofDePlanilha(r.inicio - 4)) {
                    rs.irPara(r.inicio - 4);
                    lerPlanilha(rs);
                    return;
                }
                break;
            }
            ++parte;
            pularParte(rs);
        }
        recusar(QStringLiteral("%1 não tem planilha: a primeira planilha que o arquivo lista não está nele")
                    .arg(arquivo_));
    }

    bool ehBofDePlanilha(qsizetype pos) const
    {
        if (pos < 0 || pos + 8 > f_.size())
            return false;
        const char *d = f_.constData() + pos;
        return le16(d) == kBof && le16(d + 2) >= 4 && le16(d + 6) == kPlanilha;
    }

    // Past the EOF of the part whose BOF was just read, nested parts included.
    static void pularParte(Registros &rs)
    {
        int nivel = 1;
        Registro r;
        while (nivel > 0 && rs.proximo(r)) {
            if (ehBof(r.tipo))
                ++nivel;
            else if (r.tipo == kEof)
                --nivel;
        }
    }

    void lerPlanilha(Registros &rs)
    {
        Registro r;
        rs.proximo(r); // its BOF
        int nivel = 1;
        while (nivel > 0 && rs.proximo(r)) {
            if (ehBof(r.tipo)) {
                ++nivel; // a chart or an object of the sheet: not cells of it
                continue;
            }
            if (r.tipo == kEof) {
                --nivel;
                continue;
            }
            if (nivel == 1)
                registroDePlanilha(rs, r);
        }
    }

    void registroDePlanilha(Registros &rs, const Registro &r)
    {
        // The cells of Excel 2 are read where they stand, in a stream of any version
        // (some writers put them in BIFF5 and BIFF8 sheets).
        if ((versao_ < 5 || r.tipo == kInteiro2 || r.tipo == kNumero2 || r.tipo == kTexto2) && registroAntigo(rs, r))
            return;
        const char *d = rs.dados(r);
        const qsizetype n = r.tamanho;
        const int linha = n >= 4 ? le16(d) + 1 : 0;
        const int coluna = n >= 4 ? le16(d + 2) + 1 : 0;
        const quint16 xf = n >= 6 ? le16(d + 4) : 0;
        // The text of a formula's result comes in the STRING record after it,
        // maybe after the formula's shared or array part.
        if (r.tipo != kResultadoTexto && r.tipo != kMatriz && r.tipo != kFormulaCompartilhada && r.tipo != kTabela)
            formulaDeTexto_.reset();
        switch (r.tipo) {
        case kTextoCompartilhado:
            if (n >= 10)
                compartilhado(linha, coluna, le32(d + 6));
            break;
        case kTexto:
        case kTextoRico:
            if (n >= 8) {
                if (versao_ == 8) {
                    Trecho t(rs, r);
                    t.pular(6);
                    const QString s = textoUnicode(t, true);
                    if (t.ok())
                        texto(linha, coluna, s);
                } else {
                    const qsizetype k = std::min<qsizetype>(le16(d + 6), n - 8);
                    texto(linha, coluna, oitoBits(d + 8, k));
                }
            }
            break;
        case kNumero:
            if (n >= 14)
                numero(linha, coluna, xf, leDouble(d + 6));
            break;
        case kRk:
            if (n >= 10)
                numero(linha, coluna, xf, valorRk(le32(d + 6)));
            break;
        case kVariosRk:
            for (qsizetype i = 0; n >= 6 && 4 + 6 * (i + 1) <= n - 2; ++i)
                numero(linha, coluna + static_cast<int>(i), le16(d + 4 + 6 * i), valorRk(le32(d + 6 + 6 * i)));
            break;
        case kLogicoOuErro:
            if (n >= 8) {
                if (d[7])
                    texto(linha, coluna, textoDeErro(static_cast<quint8>(d[6])));
                else
                    texto(linha, coluna, textoLogico(d[6] != 0));
            }
            break;
        case kFormula:
        case kFormula3:
        case kFormula4:
            // Some writers give a formula the record number of Excel 3 or 4 in a
            // later sheet; its fields are those of this version.
            if (n >= 14) {
                const qsizetype tokens = n >= 22 ? std::min<qsizetype>(le16(d + 20), n - 22) : 0;
                formula(linha, coluna, xf, d + 6, QByteArrayView(d + 22, tokens));
            }
            break;
        case kResultadoTexto:
            if (formulaDeTexto_) {
                const auto [l, c] = *formulaDeTexto_;
                formulaDeTexto_.reset();
                if (versao_ == 8) {
                    Trecho t(rs, r);
                    const QString s = textoUnicode(t, true);
                    if (t.ok())
                        resultadoTexto(l, c, s);
                } else if (n >= 2) {
                    resultadoTexto(l, c, oitoBits(d + 2, std::min<qsizetype>(le16(d), n - 2)));
                }
            }
            break;
        case kFolha:
        case kTextos: break; // only in the globals
        default: registroDeLivro(rs, r); break;
        }
    }

    // The records of Excel 2 to 4 that differ from those of Excel 5 on; false
    // for the others, which are read as Excel 5 has them.
    bool registroAntigo(Registros &rs, const Registro &r)
    {
        const char *d = rs.dados(r);
        const qsizetype n = r.tamanho;
        const int linha = n >= 4 ? le16(d) + 1 : 0;
        const int coluna = n >= 4 ? le16(d + 2) + 1 : 0;
        // A cell of Excel 2 names its number format in its attributes; in a later
        // stream the cell format (XF) its attributes name tells it, as for any cell.
        const int formato = n >= 6 ? static_cast<quint8>(d[5]) & 0x3F : 0;
        const int xf = n >= 5 ? static_cast<quint8>(d[4]) & 0x3F : 0;
        const auto numero2 = [&](double v) {
            if (versao_ >= 5)
                numero(linha, coluna, static_cast<quint16>(xf), v);
            else
                numeroComFormato(linha, coluna, formato, v);
        };
        switch (r.tipo) {
        case kInteiro2: case kNumero2: case kTexto2: case kLogicoOuErro2: case kFormula2: case kFormula3:
        case kFormula4:
            formulaDeTexto_.reset(); // another cell: the text result, if any, was not there
            break;
        default: break;
        }
        switch (r.tipo) {
        case kInteiro2:
            if (n >= 9)
                numero2(le16(d + 7));
            return true;
        case kNumero2:
            if (n >= 15)
                numero2(leDouble(d + 7));
            return true;
        case kTexto2:
            // In a BIFF8 sheet its text is one of BIFF8's (a 16-bit count and its
            // option byte), as LibreOffice reads it; before, a byte count.
            if (versao_ == 8 && n >= 10) {
                Trecho t(rs, r);
                t.pular(7);
                const QString s = textoUnicode(t, true);
                if (t.ok())
                    texto(linha, coluna, s);
            } else if (versao_ < 8 && n >= 8) {
                texto(linha, coluna, oitoBits(d + 8, std::min<qsizetype>(static_cast<quint8>(d[7]), n - 8)));
            }
            return true;
        case kLogicoOuErro2:
            if (n >= 9)
                texto(linha, coluna, d[8] ? textoDeErro(static_cast<quint8>(d[7])) : textoLogico(d[7] != 0));
            return true;
        case kFormula2:
            if (n >= 15) {
                if (le16(d + 13) != 0xFFFF)
                    numeroComFormato(linha, coluna, formato, leDouble(d + 7));
                else
                    formula(linha, coluna, 0, d + 7, {});
            }
            return true;
        case kFormula3:
        case kFormula4:
            if (n >= 14)
                formula(linha, coluna, le16(d + 4), d + 6, {});
            return true;
        case kResultadoTexto2:
            if (formulaDeTexto_ && n >= 1) {
                const auto [l, c] = *formulaDeTexto_;
                formulaDeTexto_.reset();
                resultadoTexto(l, c, oitoBits(d + 1, std::min<qsizetype>(static_cast<quint8>(d[0]), n - 1)));
            }
            return true;
        case kFormato2:
        case kFormato: {
            // Excel 4 puts two unused bytes before the text.
            const qsizetype k = r.tipo == kFormato ? 2 : 0;
            if (n > k)
                formatos_.insert(static_cast<quint16>(formatos_.size()),
                                 oitoBits(d + k + 1, std::min<qsizetype>(static_cast<quint8>(d[k]), n - k - 1)));
            return true;
        }
        case kXf3:
        case kXf4:
            if (n >= 2)
                formatoDoXf_.append(static_cast<quint8>(d[1]));
            return true;
        default: return false;
        }
    }

    // The cached result of a formula, as the sheet shows it. A number or a logical
    // value kept for a formula whose expression gives a text is no result of it (as
    // LibreOffice writes a text formula it computes again on opening): the cell is
    // marked as one without its value.
    void formula(int linha, int coluna, quint16 xf, const char *resultado, QByteArrayView expressao)
    {
        const bool numerico = le16(resultado + 6) != 0xFFFF;
        if ((numerico || static_cast<quint8>(resultado[0]) == 1) && expressaoDeTexto(expressao, versao_)) {
            definir(linha, coluna, QString(), TipoCelula::FormulaSemValor);
            return;
        }
        if (numerico) {
            numero(linha, coluna, xf, leDouble(resultado));
            return;
        }
        switch (static_cast<quint8>(resultado[0])) {
        case 0: formulaDeTexto_ = std::pair{linha, coluna}; break;
        case 1: texto(linha, coluna, textoLogico(resultado[2] != 0)); break;
        case 2: texto(linha, coluna, textoDeErro(static_cast<quint8>(resultado[2]))); break;
        case 3: break; // an empty text: an empty cell, as the .xlsx reader has an empty value
        default: break;
        }
    }

    ClasseFormato classeDoXf(quint16 xf)
    {
        return xf < formatoDoXf_.size() ? classeDoFormatoNumero(formatoDoXf_.at(xf)) : ClasseFormato::Numero;
    }

    // Before Excel 5 a number format is known by its place among the FORMAT
    // records, and only its code tells what it shows.
    ClasseFormato classeDoFormatoNumero(quint16 id)
    {
        const auto it = classeDoFormato_.constFind(id);
        if (it != classeDoFormato_.cend())
            return it.value();
        const auto codigo = formatos_.constFind(id);
        ClasseFormato c = ClasseFormato::Numero;
        if (codigo != formatos_.cend())
            c = classeDoFormato(id, *codigo);
        else if (versao_ >= 5)
            c = classeDoFormato(id, std::nullopt);
        classeDoFormato_.insert(id, c);
        return c;
    }

    void numeroComFormato(int linha, int coluna, int formato, double v)
    {
        valor(linha, coluna, classeDoFormatoNumero(static_cast<quint16>(formato)), v);
    }

    void numero(int linha, int coluna, quint16 xf, double v) { valor(linha, coluna, classeDoXf(xf), v); }

    // A number, the day of a date serial or the time of a time serial, as its format shows it.
    void valor(int linha, int coluna, ClasseFormato classe, double v)
    {
        if (!std::isfinite(v))
            return;
        if (classe == ClasseFormato::Data) {
            if (const auto dia = dataDoSerial(v, de1904_)) {
                definir(linha, coluna, textoDoDia(*dia), TipoCelula::Data, dia);
                return;
            }
        } else if (classe != ClasseFormato::Numero) {
            if (const auto hora = textoDeHora(v, classe)) {
                definir(linha, coluna, *hora, TipoCelula::Hora);
                return;
            }
        }
        // Whole numbers without a fraction, as the sheet shows them ("1234", not "1234.0").
        definir(linha, coluna, QString::number(v, 'g', 15), TipoCelula::Numero);
    }

    void texto(int linha, int coluna, const QString &s) { definir(linha, coluna, s, TipoCelula::Texto); }

    // A shared text, kept once by the sheet whatever the number of its cells (an
    // index past the table's texts reads as an empty text).
    void compartilhado(int linha, int coluna, quint32 i)
    {
        if (linha < 1 || coluna < 1 || linha > kMaiorLinha || coluna > kMaiorColuna)
            return;
        if (!compartilhadosDados_) {
            p_.definirCompartilhados(textos_);
            compartilhadosDados_ = true;
        }
        p_.definirCompartilhado(linha, coluna, static_cast<qsizetype>(i));
        if (p_.quantasCelulas() > kMaisCelulas)
            recusar(grandeDemais());
    }

    // A formula's text result; an empty one leaves the cell empty.
    void resultadoTexto(int linha, int coluna, const QString &s)
    {
        if (!s.isEmpty())
            texto(linha, coluna, s);
    }

    void definir(int linha, int coluna, const QString &s, TipoCelula tipo, std::optional<QDate> dia = {})
    {
        if (linha < 1 || coluna < 1 || linha > kMaiorLinha || coluna > kMaiorColuna)
            return;
        p_.definir(linha, coluna, s, tipo, dia);
        if (p_.quantasCelulas() > kMaisCelulas)
            recusar(grandeDemais());
    }

    struct Folha {
        quint32 posicao;
        quint8 tipo; // 0 a worksheet, 2 a chart, 1 and 6 macros
    };

    const QByteArray &f_;
    const QString arquivo_;
    const Interrupcao *interromper_;
    PlanilhaLida p_;
    int versao_ = 8; // of the BIFF: 2, 3, 4, 5 (Excel 5 and 95) or 8
    bool de1904_ = false;
    TextoOitoBits pagina_;
    QList<Folha> folhas_;
    QStringList textos_;
    bool compartilhadosDados_ = false; // textos_ handed to the sheet
    QHash<quint16, QString> formatos_;
    QList<quint16> formatoDoXf_;
    QHash<quint16, ClasseFormato> classeDoFormato_;
    std::optional<std::pair<int, int>> formulaDeTexto_;
};

} // namespace

bool comecaComoBiff(const QByteArray &dados)
{
    if (dados.size() < 8)
        return false;
    const quint16 tipo = le16(dados.constData());
    const quint16 tamanho = le16(dados.constData() + 2);
    return (tipo == kBof || tipo == kBof2 || tipo == kBof3 || tipo == kBof4) && tamanho >= 4 && tamanho <= 32;
}

std::optional<PlanilhaLida> lerFluxoBiff(const QByteArray &fluxo, const QString &arquivo, QString *erro,
                                         const Interrupcao *interromper)
{
    try {
        return LeitorBiff(fluxo, arquivo, interromper).ler();
    } catch (const Recusa &r) {
        if (erro)
            *erro = r.motivo;
    } catch (const Interrompida &) {
        if (erro)
            *erro = textoInterrompida(arquivo);
    }
    return std::nullopt;
}

} // namespace arv::planilha
