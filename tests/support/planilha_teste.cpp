/*
 * Turns rows of test cells into real spreadsheet files, one writer per format. For .xlsx,
 * libxlsxwriter builds and closes the workbook, and when a formula without a result is among the
 * cells the finished zip is opened again and its sheets are rewritten. For .xls, the bytes are
 * assembled by hand: cells become BIFF records in one stream, which is then padded to whole
 * sectors and wrapped in a compound file with header, allocation table and directory. Both writers
 * walk the rows by index, so a cell's place in the vectors is its place in the sheet, and both
 * report failure by returning false.
 */
#include "planilha_teste.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <xlsxwriter.h>
#include <zip.h>

#include <cstring>
#include <list>

namespace arv::teste {

namespace {

// Indices count from zero on both sides, so linhas[1][2] lands in C2. An absent cell is skipped
// without shifting those after it, and rows may differ in length. formatoData must belong to the
// same workbook as the sheet.
void escreverFolha(lxw_worksheet *folha, lxw_format *formatoData, const LinhasTeste &linhas)
{
    for (size_t l = 0; l < linhas.size(); ++l) {
        for (size_t c = 0; c < linhas[l].size(); ++c) {
            if (!linhas[l][c])
                continue;
            const CelulaTeste &cel = *linhas[l][c];
            const auto r = static_cast<lxw_row_t>(l);
            const auto k = static_cast<lxw_col_t>(c);
            switch (cel.tipo) {
            case CelulaTeste::Tipo::Texto:
                worksheet_write_string(folha, r, k, cel.texto.toUtf8().constData(), nullptr);
                break;
            case CelulaTeste::Tipo::Numero: worksheet_write_number(folha, r, k, cel.numero, nullptr); break;
            case CelulaTeste::Tipo::Data: {
                // The time is zero, so the stored value is a whole day. Without the format the
                // cell would show as a plain number.
                lxw_datetime d{cel.data.year(), cel.data.month(), cel.data.day(), 0, 0, 0};
                worksheet_write_datetime(folha, r, k, &d, formatoData);
                break;
            }
            case CelulaTeste::Tipo::SemResultado:
                worksheet_write_formula(folha, r, k, cel.texto.toUtf8().constData(), nullptr);
                break;
            }
        }
    }
}

// Tells whether the zip pass is needed at all; one such cell anywhere in the sheet is enough.
bool temSemResultado(const LinhasTeste &linhas)
{
    for (const auto &linha : linhas)
        for (const auto &cel : linha)
            if (cel && cel->tipo == CelulaTeste::Tipo::SemResultado)
                return true;
    return false;
}

// libxlsxwriter keeps the result 0 for every formula: the sheets lose it.
bool tirarResultados(const QString &caminho)
{
    int erro = 0;
    // Flags 0 open an existing archive without creating one, so the workbook must have been closed
    // to disk before this runs.
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), 0, &erro);
    if (!z)
        return false;
    std::list<QByteArray> vivos; // libzip reads the buffers at zip_close
    bool ok = true;
    // A replacement keeps its entry's index, so the archive can be changed while it is being
    // walked.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0
            || !QByteArray(st.name).startsWith("xl/worksheets/sheet"))
            continue;
        QByteArray xml(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        zip_file_t *f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        // Once a read fails, ok stays false and the test before zip_file_replace stops further
        // replacements, so half-read XML is not put into the archive.
        ok = ok && f && zip_fread(f, xml.data(), st.size) == static_cast<zip_int64_t>(st.size);
        if (f)
            zip_fclose(f);
        // With the value element gone, <f>A1+1</f><v>0</v> becomes <f>A1+1</f>. The pattern starts
        // at </f>, so a plain number cell holding 0 keeps its value.
        vivos.push_back(xml.replace("</f><v>0</v>", "</f>"));
        // The last argument 0 leaves the buffer's ownership here. The list therefore has to
        // outlive zip_close, and adding to it does not move the earlier elements.
        zip_source_t *fonte = zip_source_buffer(z, vivos.back().constData(), vivos.back().size(), 0);
        ok = ok && fonte && zip_file_replace(z, static_cast<zip_uint64_t>(i), fonte, 0) == 0;
    }
    // zip_close comes first in the expression so that the archive is closed even when an earlier
    // step failed.
    return zip_close(z) == 0 && ok;
}

} // namespace

bool gravarXlsxTeste(const QString &caminho, const LinhasTeste &linhas, const LinhasTeste *folhaAntes)
{
    const QByteArray nome = QFile::encodeName(caminho);
    lxw_workbook *livro = workbook_new(nome.constData());
    if (!livro)
        return false;
    lxw_worksheet *antes = folhaAntes ? workbook_add_worksheet(livro, "OUTRA") : nullptr;
    lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);
    lxw_format *formatoData = workbook_add_format(livro);
    format_set_num_format(formatoData, "dd/mm/yyyy");
    if (antes) {
        escreverFolha(antes, formatoData, *folhaAntes);
        // The first sheet added is the active one by default, so the second has to be activated
        // for the workbook to open on it.
        worksheet_activate(folha);
    }
    escreverFolha(folha, formatoData, linhas);
    if (workbook_close(livro) != LXW_NO_ERROR)
        return false;
    // The file exists only after workbook_close, hence the order. Without a formula lacking its
    // result, in either sheet, the archive is not reopened and the answer is true.
    return !(temSemResultado(linhas) || (folhaAntes && temSemResultado(*folhaAntes))) || tirarResultados(caminho);
}

namespace {

// Little-endian writers of the BIFF records and the compound file.
void u8(QByteArray &b, quint8 v) { b.append(static_cast<char>(v)); }
void u16(QByteArray &b, quint16 v)
{
    u8(b, v & 0xFF);
    u8(b, v >> 8);
}
void u32(QByteArray &b, quint32 v)
{
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}
// The bits are copied as they are and the low half goes first: 1.0, which is 0x3FF0000000000000,
// is stored as six zero bytes, then F0 3F.
void f64(QByteArray &b, double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    u32(b, static_cast<quint32>(bits & 0xFFFFFFFFu));
    u32(b, static_cast<quint32>(bits >> 32));
}
// A record is its type, the length of its data and the data, so an empty one takes four bytes. The
// length has 16 bits and nothing here splits long data over several records, so the data must stay
// small.
void registro(QByteArray &b, quint16 tipo, const QByteArray &dados)
{
    u16(b, tipo);
    u16(b, static_cast<quint16>(dados.size()));
    b.append(dados);
}
// Unicode string with a 16-bit count, stored as UTF-16.
QByteArray textoLongo(const QString &t)
{
    QByteArray r;
    u16(r, static_cast<quint16>(t.size()));
    u8(r, 1);
    for (QChar c : t)
        u16(r, c.unicode());
    return r;
}
// Unicode string with an 8-bit count, stored as UTF-16.
QByteArray textoCurto(const QString &t)
{
    QByteArray r;
    u8(r, static_cast<quint8>(t.size()));
    u8(r, 1);
    for (QChar c : t)
        u16(r, c.unicode());
    return r;
}
QByteArray bof(quint16 tipoSubstream)
{
    QByteArray r;
    u16(r, 0x0600);
    u16(r, tipoSubstream);
    u16(r, 0x0DBB);
    u16(r, 0x07CC);
    u32(r, 0);
    u32(r, 0x00000006);
    return r;
}
// Builds a 20-byte format record. Cells refer to it by its position among the records of this
// kind, so the order in which the caller writes them matters.
QByteArray xf(quint16 fonte, quint16 formato, bool estilo)
{
    QByteArray r;
    u16(r, fonte);
    u16(r, formato);
    u16(r, estilo ? 0xFFF5 : 0x0001);
    u8(r, 0x20); // bottom-aligned
    u8(r, 0);
    u8(r, 0);
    u8(r, estilo ? 0x00 : 0xF8);
    u32(r, 0);
    u32(r, 0);
    u16(r, 0x20C0);
    return r;
}

// Positions in the list of formats written by fluxoWorkbook: 0 to 14 are the style entries, so the
// two cell formats come at 15 and 16. Adding or removing an entry before them means changing these
// numbers.
constexpr quint16 kXfGeral = 15;
constexpr quint16 kXfData = 16;
constexpr quint16 kFormatoData = 164;

// Dates from March 1900 on (the sheet counts a 29/02/1900 that never was).
double serialExcel(QDate d)
{
    // Counting from 30/12/1899 makes 01/03/1900 day 61, as the sheet has it. For 01/01/1900 it
    // gives 2 where the sheet has 1, hence the lower limit.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

// Builds the whole stream: workbook-wide records first, then those of the single sheet. Text cells
// hold an index into the shared strings, so these are gathered before any cell is written: "a",
// "b", "a" gives two strings and the indices 0, 1, 0.
QByteArray fluxoWorkbook(const LinhasTeste &linhas)
{
    // Shared strings, in order of first use.
    QStringList textos;
    for (const auto &linha : linhas)
        for (const auto &cel : linha)
            if (cel && cel->tipo == CelulaTeste::Tipo::Texto && !textos.contains(cel->texto))
                textos.append(cel->texto);

    QByteArray globais;
    registro(globais, 0x0809, bof(0x0005));
    {
        QByteArray d;
        u16(d, 1200); // UTF-16
        registro(globais, 0x0042, d);
    }
    {
        QByteArray d;
        u16(d, 0); // dates count from 1900
        registro(globais, 0x0022, d);
    }
    for (int i = 0; i < 4; ++i) {
        QByteArray d;
        u16(d, 200);
        u16(d, 0);
        u16(d, 0x7FFF);
        u16(d, 400);
        u16(d, 0);
        u8(d, 0);
        u8(d, 0);
        u8(d, 0);
        u8(d, 0);
        d.append(textoCurto(QStringLiteral("Arial")));
        registro(globais, 0x0031, d);
    }
    {
        QByteArray d;
        u16(d, kFormatoData);
        d.append(textoLongo(QStringLiteral("dd/mm/yyyy")));
        registro(globais, 0x041E, d);
    }
    for (int i = 0; i < 15; ++i)
        registro(globais, 0x00E0, xf(0, 0, true));
    registro(globais, 0x00E0, xf(0, 0, false));            // 15: the default cell format
    registro(globais, 0x00E0, xf(0, kFormatoData, false)); // 16: a date
    // The sheet's offset is known only once the workbook-wide part is complete, so the place of
    // this record is kept to fill it in later.
    const qsizetype posBoundsheet = globais.size();
    {
        QByteArray d;
        u32(d, 0); // the sheet's position, set below
        u8(d, 0);
        u8(d, 0);
        d.append(textoCurto(QStringLiteral("Plan1")));
        registro(globais, 0x0085, d);
    }
    {
        QByteArray d;
        u32(d, static_cast<quint32>(textos.size()));
        u32(d, static_cast<quint32>(textos.size()));
        for (const QString &t : textos)
            d.append(textoLongo(t));
        registro(globais, 0x00FC, d);
    }
    registro(globais, 0x000A, {});

    QByteArray folha;
    registro(folha, 0x0809, bof(0x0010));
    quint16 colunas = 0;
    // The widest row sets the width of the used area, since rows may be uneven.
    for (const auto &linha : linhas)
        colunas = std::max<quint16>(colunas, static_cast<quint16>(linha.size()));
    {
        QByteArray d;
        u32(d, 0);
        u32(d, static_cast<quint32>(linhas.size()));
        u16(d, 0);
        u16(d, colunas);
        u16(d, 0);
        registro(folha, 0x0200, d);
    }
    for (size_t l = 0; l < linhas.size(); ++l) {
        for (size_t c = 0; c < linhas[l].size(); ++c) {
            if (!linhas[l][c])
                continue;
            const CelulaTeste &cel = *linhas[l][c];
            QByteArray d;
            u16(d, static_cast<quint16>(l));
            u16(d, static_cast<quint16>(c));
            switch (cel.tipo) {
            case CelulaTeste::Tipo::Texto:
                u16(d, kXfGeral);
                u32(d, static_cast<quint32>(textos.indexOf(cel.texto)));
                registro(folha, 0x00FD, d);
                break;
            case CelulaTeste::Tipo::Numero:
                u16(d, kXfGeral);
                f64(d, cel.numero);
                registro(folha, 0x0203, d);
                break;
            case CelulaTeste::Tipo::Data:
                u16(d, kXfData);
                f64(d, serialExcel(cel.data));
                registro(folha, 0x0203, d);
                break;
            case CelulaTeste::Tipo::SemResultado: {
                // The formula as a text constant (tStr, 8-bit), its result kept as 0.
                const QByteArray formula = cel.texto.toLatin1();
                u16(d, kXfGeral);
                f64(d, 0);
                u16(d, 0); // options
                u32(d, 0);
                // The size covers the three bytes written before the characters as well, so a
                // 5-character formula gives 8. The character count has one byte, which limits the
                // formula to 255 characters.
                u16(d, static_cast<quint16>(formula.size() + 3));
                u8(d, 0x17);
                u8(d, static_cast<quint8>(formula.size()));
                u8(d, 0);
                d.append(formula);
                registro(folha, 0x0006, d);
                break;
            }
            }
        }
    }
    registro(folha, 0x000A, {});

    // The worksheet's offset from the start of the stream, into its BOUNDSHEET.
    const quint32 pos = static_cast<quint32>(globais.size());
    // The 4 skips the record's type and length, which puts the offset at the start of its data. It
    // goes in byte by byte, lowest first: 0x0345 becomes 45 03 00 00.
    for (int i = 0; i < 4; ++i)
        globais[posBoundsheet + 4 + i] = static_cast<char>((pos >> (8 * i)) & 0xFF);
    return globais + folha;
}

constexpr quint32 kLivre = 0xFFFFFFFFu;
constexpr quint32 kFimCadeia = 0xFFFFFFFEu;
constexpr quint32 kSetorFat = 0xFFFFFFFDu;
constexpr int kSetor = 512;

// Each entry takes 128 bytes, so four fill a sector. The name has 32 UTF-16 units, zero-filled,
// and its length is in bytes with the terminator: "Workbook" gives 18. An empty name gives length
// 0, for an unused entry.
QByteArray entradaDiretorio(const QString &nome, quint8 tipo, quint32 filho, quint32 inicio, quint32 tamanho)
{
    QByteArray e;
    for (int i = 0; i < 32; ++i)
        u16(e, i < nome.size() ? nome.at(i).unicode() : 0);
    u16(e, nome.isEmpty() ? 0 : static_cast<quint16>((nome.size() + 1) * 2));
    u8(e, tipo);
    u8(e, 1); // black
    u32(e, kLivre);
    u32(e, kLivre);
    u32(e, filho);
    e.append(QByteArray(16, '\0'));
    u32(e, 0);
    e.append(QByteArray(16, '\0'));
    u32(e, inicio);
    u32(e, tamanho);
    u32(e, 0);
    return e;
}

} // namespace

// The file is the header, then sector 0 with the FAT, the stream from sector 1 on, and one
// directory sector. One FAT sector has 128 entries, two of which go to the FAT and the directory,
// so the stream may take up to 126 sectors. Beyond that the FAT outgrows its sector and the size
// check at the end returns false.
bool gravarXlsTeste(const QString &caminho, const LinhasTeste &linhas)
{
    QByteArray fluxo = fluxoWorkbook(linhas);
    // Streams under 4096 bytes would live in the mini stream; pad past it so the
    // workbook sits in ordinary sectors (the bytes after the last EOF are not read).
    const qsizetype tamanho = std::max<qsizetype>(fluxo.size(), 4096);
    fluxo.append(QByteArray(tamanho - fluxo.size(), '\0'));
    // Rounds up to whole sectors: 5000 bytes take 10 sectors, 120 bytes of padding are added, and
    // the directory falls in sector 11.
    const int setoresFluxo = static_cast<int>((tamanho + kSetor - 1) / kSetor);
    fluxo.append(QByteArray(setoresFluxo * kSetor - tamanho, '\0'));
    const quint32 setorDiretorio = static_cast<quint32>(1 + setoresFluxo);

    QByteArray cab;
    cab.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    cab.append(QByteArray(16, '\0'));
    u16(cab, 0x003E);
    u16(cab, 0x0003);
    u16(cab, 0xFFFE);
    u16(cab, 9);
    u16(cab, 6);
    cab.append(QByteArray(6, '\0'));
    u32(cab, 0);              // directory sectors (version 3: 0)
    u32(cab, 1);              // FAT sectors
    u32(cab, setorDiretorio); // first directory sector
    u32(cab, 0);
    u32(cab, 4096);           // mini stream cut-off
    u32(cab, kFimCadeia);     // no mini FAT
    u32(cab, 0);
    u32(cab, kFimCadeia);     // no DIFAT sectors
    u32(cab, 0);
    u32(cab, 0);              // the FAT is sector 0
    for (int i = 1; i < 109; ++i)
        u32(cab, kLivre);

    // Each entry names the sector that follows its own in a chain. With the minimum of 8 stream
    // sectors, entries 1 to 7 point to 2 to 8, entries 8 and 9 end the stream and the directory,
    // and the remaining 118 are free.
    QByteArray fat;
    u32(fat, kSetorFat);
    for (int i = 1; i <= setoresFluxo; ++i)
        u32(fat, i == setoresFluxo ? kFimCadeia : static_cast<quint32>(i + 1));
    u32(fat, kFimCadeia); // the directory's one sector
    while (fat.size() < kSetor)
        u32(fat, kLivre);

    QByteArray dir;
    // The root's child is entry 1, the workbook, whose chain starts at sector 1. The root has no
    // chain of its own because there is no mini stream.
    dir.append(entradaDiretorio(QStringLiteral("Root Entry"), 5, 1, kFimCadeia, 0));
    dir.append(entradaDiretorio(QStringLiteral("Workbook"), 2, kLivre, 1, static_cast<quint32>(tamanho)));
    dir.append(entradaDiretorio(QString(), 0, kLivre, 0, 0));
    dir.append(entradaDiretorio(QString(), 0, kLivre, 0, 0));

    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The parts must go out in this order, as the sector numbers above depend on it. A failed
    // write stops the rest and may leave a partial file behind.
    return f.write(cab) == kSetor && f.write(fat) == kSetor && f.write(fluxo) == fluxo.size()
        && f.write(dir) == kSetor;
}

} // namespace arv::teste
