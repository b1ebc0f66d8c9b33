// Feeds arbitrary parts to the .xlsx reader inside a valid package: the input is
// cut at its NUL bytes (no XML part holds one) into the workbook's parts, in the
// order of kPartes, which are zipped as a real package is, so that the fuzzer
// spends its time in the reader and not in the zip's checksums; that package is
// read again with false sizes stated for its parts (the counting of what a part
// unpacks meets them). The input is also given as a whole package. A hostile workbook must come back read within the
// limits or refused with a reason, never as a crash, a hang or an undefined operation.
#include "core/sheet/leitor_planilha.h"
#include "conferir_planilha.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <zip.h>

#include <array>
#include <cstdint>
#include <cstdlib>

using namespace arv::planilha;
using fuzz::conferir;

namespace {

constexpr std::array<const char *, 7> kPartes = {
    "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",       "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels", "_rels/.rels",        "xl/worksheets/sheet2.xml",
};


// The parts zipped, stored without compression; empty when libzip fails.
QByteArray empacotar(const QList<QByteArray> &partes)
{
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t *pacote = zip_source_buffer_create(nullptr, 0, 0, &e);
    zip_t *z = pacote ? zip_open_from_source(pacote, ZIP_TRUNCATE, &e) : nullptr;
    zip_error_fini(&e);
    if (!z) {
        if (pacote)
            zip_source_free(pacote);
        return {};
    }
    zip_source_keep(pacote); // read back after zip_close
    for (qsizetype i = 0; i < partes.size() && i < qsizetype(kPartes.size()); ++i) {
        if (partes[i].isEmpty())
            continue; // an empty piece is an absent part
        zip_source_t *f = zip_source_buffer(z, partes[i].constData(), static_cast<zip_uint64_t>(partes[i].size()), 0);
        const zip_int64_t indice = f ? zip_file_add(z, kPartes[size_t(i)], f, ZIP_FL_OVERWRITE) : -1;
        if (indice < 0) {
            if (f)
                zip_source_free(f);
            continue;
        }
        zip_set_file_compression(z, static_cast<zip_uint64_t>(indice), ZIP_CM_STORE, 0);
    }
    QByteArray r;
    if (zip_close(z) != 0) {
        zip_discard(z);
    } else if (zip_source_open(pacote) == 0) {
        zip_source_seek(pacote, 0, SEEK_END);
        const zip_int64_t tamanho = zip_source_tell(pacote);
        zip_source_seek(pacote, 0, SEEK_SET);
        if (tamanho > 0) {
            r.resize(static_cast<qsizetype>(tamanho));
            if (zip_source_read(pacote, r.data(), static_cast<zip_uint64_t>(tamanho)) != tamanho)
                r.clear();
        }
        zip_source_close(pacote);
    }
    zip_source_free(pacote);
    return r;
}

quint32 le32(const QByteArray &b, qsizetype i)
{
    quint32 v = 0;
    for (int k = 3; k >= 0; --k)
        v = v << 8 | static_cast<quint8>(b.at(i + k));
    return v;
}
quint16 le16(const QByteArray &b, qsizetype i)
{
    return static_cast<quint16>(static_cast<quint8>(b.at(i)) | static_cast<quint8>(b.at(i + 1)) << 8);
}
void escrever32(QByteArray &b, qsizetype i, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[i + k] = static_cast<char>(v >> (8 * k) & 0xFF);
}

// The package with false sizes stated for its parts, in their local headers and
// in the central directory alike, as a hostile writer would: by the bits of
// `como`, each part's size halved (a part that unpacks to more than it says) or
// doubled (to less). Empty when the package is not as libzip wrote it.
QByteArray comTamanhosFalsos(QByteArray zip, quint8 como)
{
    const qsizetype fim = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fim < 0 || fim + 22 > zip.size())
        return {};
    qsizetype e = le32(zip, fim + 16);
    for (int i = 0; i < le16(zip, fim + 10); ++i, como = static_cast<quint8>(como >> 1 | como << 7)) {
        if (e + 46 > zip.size() || le32(zip, e) != 0x02014b50)
            return {};
        const quint32 local = le32(zip, e + 42);
        if (local + 30 > static_cast<quint64>(zip.size()))
            return {};
        const quint32 real = le32(zip, e + 24);
        const quint32 falso = (como & 1) ? real / 2 : real * 2 + 1;
        escrever32(zip, e + 24, falso);
        escrever32(zip, local + 22, falso);
        e += 46 + le16(zip, e + 28) + le16(zip, e + 30) + le16(zip, e + 32);
    }
    return zip;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(dados),
                                                     static_cast<qsizetype>(tamanho));
    QString erro;
    // A package of no part is no package (libzip writes nothing for it).
    const QByteArray pacote = empacotar(bytes.split('\0'));
    if (!pacote.isEmpty()) {
        conferir(LeitorXlsx::lerBytes(pacote, QStringLiteral("x.xlsx"), &erro), erro);
        erro.clear();
        conferir(LeitorXlsx::lerBytes(pacote, QStringLiteral("x.xlsx"), &erro, QualFolha::Ativa), erro);
        erro.clear();
        // The same parts under sizes the package states falsely.
        const QByteArray falso = comTamanhosFalsos(pacote, tamanho ? dados[tamanho - 1] : 0);
        if (!falso.isEmpty()) {
            conferir(LeitorXlsx::lerBytes(falso, QStringLiteral("x.xlsx"), &erro), erro);
            erro.clear();
        }
    }
    conferir(LeitorXlsx::lerBytes(bytes, QStringLiteral("x.xlsx"), &erro), erro);
    return 0;
}
