// Feeds arbitrary parts to the .xlsx reader inside a valid package: the input is
// cut at its NUL bytes (no XML part holds one) into the workbook's parts, in the
// order of kPartes, which are zipped as a real package is, so that the fuzzer
// spends its time in the reader and not in the zip's checksums. The input is also
// given as a whole package. A hostile workbook must come back read within the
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
    }
    conferir(LeitorXlsx::lerBytes(bytes, QStringLiteral("x.xlsx"), &erro), erro);
    return 0;
}
