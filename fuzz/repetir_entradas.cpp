// Runs a fuzz target over the inputs named on the command line (files, or
// folders of files), once each: how the normal build, which has no libFuzzer,
// keeps the targets building and replays their seeds and any input a fuzzer
// once found.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho);

namespace {

int repetir(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "nao foi possivel ler %s\n", qPrintable(caminho));
        return 1;
    }
    const QByteArray dados = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(dados.constData()), static_cast<size_t>(dados.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int falhas = 0;
    int entradas = 0;
    for (int i = 1; i < argc; ++i) {
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        QStringList arquivos{caminho};
        if (QFileInfo(caminho).isDir()) {
            arquivos.clear();
            const QDir pasta(caminho);
            for (const QString &nome : pasta.entryList(QDir::Files, QDir::Name))
                arquivos << pasta.filePath(nome);
        }
        for (const QString &a : arquivos) {
            falhas += repetir(a);
            ++entradas;
        }
    }
    std::printf("%d entradas\n", entradas);
    return falhas == 0 && entradas > 0 ? 0 : 1;
}
