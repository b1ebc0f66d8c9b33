/*
 * Finds out what a file named .xls really holds and sends it to the reader that fits. The first
 * 512 bytes decide: a compound file has its workbook stream picked out and loaded through libgsf,
 * a bare stream is taken whole, and both end in lerFluxoBiff; a zip read from disk goes to
 * LeitorXlsx, and the rest is refused with a reason. lerPlanilha stands above this and chooses by
 * file ending. Failures come back as nullopt, with the text in *erro when the caller gave one.
 */
#include "core/sheet/leitor_planilha.h"

#include "core/sheet/biff.h"

#include <QFile>
#include <QFileInfo>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <memory>

namespace arv::planilha {

namespace {

// The libgsf objects are GObjects, so giving one up means dropping a reference, not deleting it;
// the void pointer lets one deleter serve both pointer types below.
struct Soltar {
    void operator()(void *o) const { g_object_unref(o); }
};
using Entrada = std::unique_ptr<GsfInput, Soltar>;
using Pasta = std::unique_ptr<GsfInfile, Soltar>;

const QByteArray kAssinaturaOle = QByteArray::fromHex("D0CF11E0A1B11AE1");

enum class Conteudo { Ole, Zip, Biff, Pagina, Outro };

// The binary signatures are tried before the text test, which is the loosest: it asks only for a
// "<" after blanks.
Conteudo conteudo(const QByteArray &inicio)
{
    if (inicio.startsWith(kAssinaturaOle))
        return Conteudo::Ole;
    if (inicio.startsWith("PK\x03\x04"))
        return Conteudo::Zip;
    if (comecaComoBiff(inicio))
        return Conteudo::Biff;
    QByteArray t = inicio;
    // trimmed() strips blanks but not a UTF-8 byte order mark, which would hide the "<" behind it.
    if (t.startsWith("\xEF\xBB\xBF"))
        t = t.mid(3);
    if (t.trimmed().startsWith('<'))
        return Conteudo::Pagina;
    return Conteudo::Outro;
}

// An empty file and one that does not open both give no bytes; only *abriu tells them apart, so it
// must point to a bool.
QByteArray inicioDoArquivo(const QString &caminho, bool *abriu)
{
    QFile f(caminho);
    *abriu = f.open(QIODevice::ReadOnly);
    return *abriu ? f.read(512) : QByteArray();
}

// A stream's bytes, as far as the compound file lets them be read: a file cut
// short keeps the records before the cut.
QByteArray lerFluxo(GsfInput *fluxo, const Interrupcao *interromper)
{
    QByteArray r;
    const gsf_off_t tamanho = gsf_input_size(fluxo);
    r.reserve(static_cast<qsizetype>(std::min<gsf_off_t>(tamanho, kMaiorParte)));
    char bloco[4096];
    // A stream of 10000 bytes is read as 4096, 4096 and 1808; a block that fails is dropped whole
    // and ends the loop, keeping those before it.
    for (gsf_off_t falta = tamanho; falta > 0;) {
        const size_t n = static_cast<size_t>(std::min<gsf_off_t>(falta, sizeof bloco));
        if (!gsf_input_read(fluxo, n, reinterpret_cast<guint8 *>(bloco)))
            break;
        r.append(bloco, static_cast<qsizetype>(n));
        falta -= static_cast<gsf_off_t>(n);
        // True once per MiB, when the low 20 bits of the size are zero. That works because 256
        // blocks of 4096 make exactly 1 MiB; a block size that does not divide it would make the
        // check rarer.
        if ((r.size() & 0xFFFFF) == 0 && interromper && interromper->load(std::memory_order_relaxed))
            break; // the reading of the records says so at once

    }
    return r;
}

// The workbook stream of a compound file: "Workbook" (BIFF8), else "Book"
// (BIFF5/7), in any letter case, else a stream that starts as a workbook does.
std::optional<PlanilhaLida> lerComposto(GsfInput *entrada, const QString &arquivo, QString *erro,
                                        const Interrupcao *interromper)
{
    auto falhar = [erro](const QString &motivo) -> std::optional<PlanilhaLida> {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    Pasta ole(gsf_infile_msole_new(entrada, nullptr));
    if (!ole)
        return falhar(QStringLiteral("%1 não é uma planilha .xls legível").arg(arquivo));
    const int filhos = gsf_infile_num_children(ole.get());
    int escolhido = -1, livro = -1, antigo = -1;
    bool cifrado = false;
    for (int i = 0; i < filhos; ++i) {
        const QString nome = QString::fromUtf8(gsf_infile_name_by_index(ole.get(), i));
        // The first stream of each name wins, and the choice between the two names waits until all
        // children are seen, as "Book" may stand before "Workbook".
        if (nome.compare(u"Workbook", Qt::CaseInsensitive) == 0 && livro < 0)
            livro = i;
        else if (nome.compare(u"Book", Qt::CaseInsensitive) == 0 && antigo < 0)
            antigo = i;
        else if (nome == u"EncryptedPackage")
            cifrado = true;
    }
    escolhido = livro >= 0 ? livro : antigo;
    // Runs only when neither name was found, and stops at the first child whose opening 8 bytes
    // look like BIFF.
    for (int i = 0; i < filhos && escolhido < 0; ++i) {
        Entrada f(gsf_infile_child_by_index(ole.get(), i));
        guint8 cabeca[8];
        if (f && gsf_input_size(f.get()) >= 8 && gsf_input_read(f.get(), 8, cabeca)
            && comecaComoBiff(QByteArray(reinterpret_cast<const char *>(cabeca), 8)))
            escolhido = i;
    }
    if (escolhido < 0) {
        // The encrypted package matters only once no workbook stream was found; it then gives the
        // user a reason they can act on.
        if (cifrado)
            return falhar(QStringLiteral("%1 está protegida por senha e não pode ser lida; salve-a sem senha para "
                                         "importá-la")
                              .arg(arquivo));
        return falhar(QStringLiteral("%1 não é uma planilha .xls: o arquivo não guarda uma pasta de trabalho do Excel")
                          .arg(arquivo));
    }
    Entrada fluxo(gsf_infile_child_by_index(ole.get(), escolhido));
    if (!fluxo)
        return falhar(QStringLiteral("%1 não é uma planilha .xls legível").arg(arquivo));
    // Checked on the stated size, before anything is loaded; exactly 64 MiB still passes.
    if (gsf_input_size(fluxo.get()) > kMaiorParte)
        return falhar(textoGrandeDemais(arquivo));
    return lerFluxoBiff(lerFluxo(fluxo.get(), interromper), arquivo, erro, interromper);
}

// Also reached with Ole or Biff, when content that was recognised could not be opened after all;
// those get the general text.
std::optional<PlanilhaLida> recusarPorConteudo(Conteudo c, const QString &arquivo, QString *erro)
{
    if (erro) {
        if (c == Conteudo::Pagina)
            *erro = QStringLiteral("%1 não é uma planilha .xls: é uma página HTML ou XML com o nome de .xls; abra-a "
                                   "na planilha e salve-a como .xlsx para importá-la")
                        .arg(arquivo);
        else
            *erro = QStringLiteral("%1 não é uma planilha .xls legível").arg(arquivo);
    }
    return std::nullopt;
}

} // namespace

std::optional<PlanilhaLida> LeitorXls::ler(const QString &caminho, QString *erro, const Interrupcao *interromper)
{
    bool abriu = false;
    const QByteArray inicio = inicioDoArquivo(caminho, &abriu);
    if (!abriu) {
        if (erro)
            *erro = QStringLiteral("%1 não pode ser aberta").arg(caminho);
        return std::nullopt;
    }
    switch (const Conteudo c = conteudo(inicio)) {
    case Conteudo::Ole: {
        Entrada entrada(gsf_input_stdio_new(QFile::encodeName(caminho).constData(), nullptr));
        if (!entrada)
            return recusarPorConteudo(c, caminho, erro);
        return lerComposto(entrada.get(), caminho, erro, interromper);
    }
    case Conteudo::Zip:
        // An .xlsx saved with the ending of an .xls: the spreadsheet programs open it all the same.
        return LeitorXlsx::ler(caminho, erro, QualFolha::Primeira, interromper);
    case Conteudo::Biff: {
        // A bare workbook stream, as some programs write it, without the compound file around it.
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return recusarPorConteudo(c, caminho, erro);
        // The size is tested before readAll, so a file past the limit never enters memory.
        if (f.size() > kMaiorParte) {
            if (erro)
                *erro = textoGrandeDemais(caminho);
            return std::nullopt;
        }
        return lerFluxoBiff(f.readAll(), caminho, erro, interromper);
    }
    default: return recusarPorConteudo(c, caminho, erro);
    }
}

// Decides on the same 512 bytes as ler, but a zip falls to the default here and is refused.
std::optional<PlanilhaLida> LeitorXls::lerBytes(const QByteArray &dados, const QString &nome, QString *erro,
                                                const Interrupcao *interromper)
{
    switch (const Conteudo c = conteudo(dados.left(512))) {
    case Conteudo::Ole: {
        // FALSE leaves the bytes owned by dados: libgsf reads them in place, so dados has to
        // outlive entrada, as it does within this call.
        Entrada entrada(
            gsf_input_memory_new(reinterpret_cast<const guint8 *>(dados.constData()), dados.size(), FALSE));
        if (!entrada)
            return recusarPorConteudo(c, nome, erro);
        return lerComposto(entrada.get(), nome, erro, interromper);
    }
    case Conteudo::Biff:
        if (dados.size() > kMaiorParte) {
            if (erro)
                *erro = textoGrandeDemais(nome);
            return std::nullopt;
        }
        return lerFluxoBiff(dados, nome, erro, interromper);
    default: return recusarPorConteudo(c, nome, erro);
    }
}

bool temLeitor(const QString &caminho)
{
    // suffix() takes what follows the last dot, so "vendas.2024.XLS" gives "xls"; the file itself
    // is not touched.
    const QString fim = QFileInfo(caminho).suffix().toLower();
    return fim == u"xls" || fim == u"xlsx";
}

std::optional<PlanilhaLida> lerPlanilha(const QString &caminho, QString *erro, QualFolha qual,
                                        const Interrupcao *interromper)
{
    const QString fim = QFileInfo(caminho).suffix().toLower();
    bool abriu = false;
    // LeitorXls::ler would also pass a zip on, but always for the first worksheet; catching it
    // here keeps qual. The file is opened for this only when it ends in .xls. One that does not
    // open gives no bytes, so it is not taken for a zip, and LeitorXls::ler below reports the
    // failure.
    if (fim == u"xlsx" || (fim == u"xls" && conteudo(inicioDoArquivo(caminho, &abriu)) == Conteudo::Zip))
        return LeitorXlsx::ler(caminho, erro, qual, interromper);
    if (fim == u"xls")
        return LeitorXls::ler(caminho, erro, interromper);
    if (erro)
        *erro = QStringLiteral("%1: só planilhas .xls e .xlsx são lidas").arg(caminho);
    return std::nullopt;
}

} // namespace arv::planilha
