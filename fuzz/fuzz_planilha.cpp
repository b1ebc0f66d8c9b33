// Feeds arbitrary bytes to the .xls reader, as a compound file and as a bare
// workbook stream: a hostile file must come back read within the limits or
// refused with a reason, never as a crash, a hang or an undefined operation.
#include "core/sheet/biff.h"
#include "core/sheet/leitor_planilha.h"
#include "conferir_planilha.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace arv::planilha;
using fuzz::conferir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(dados),
                                                     static_cast<qsizetype>(tamanho));
    QString erro;
    conferir(LeitorXls::lerBytes(bytes, QStringLiteral("x.xls"), &erro), erro);
    erro.clear();
    conferir(lerFluxoBiff(bytes, QStringLiteral("x.xls"), &erro), erro);
    return 0;
}
