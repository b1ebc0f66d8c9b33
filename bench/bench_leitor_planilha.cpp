// The workbook reader against hostile packages (a few kilobytes that unpack to
// millions of empty cells, empty shared texts or cell formats, each just under the
// part limit): how long it takes to refuse each, and the process's peak memory
// since the file was made (antes_MB is what the process held before). A sheet of
// one cell more than the limit: the CPU seconds (cpu_s, usuario_s its user time)
// it takes to read it up to the limit and refuse it, whatever else the machine
// runs. Then a
// large real workbook (1,000,000 cells written by libxlsxwriter) read behind the
// waiting box, as the importers read it, against the same read on the screen's
// thread: the longest the screen's thread went without answering a 10 ms timer.
// No database:
//   build/bench/bench_leitor_planilha
//   build/bench/bench_leitor_planilha --benchmark_filter=celulasVazias
#include "core/db/memoria.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/espera.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <sys/resource.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <functional>
#include <list>

namespace {

// The workbooks are made once and kept in the temporary folder: a later run reads
// them without having made them, so its memory figures are the reader's alone.
QDir &pasta()
{
    static QDir p = [] {
        QDir d(QDir::temp().filePath(QStringLiteral("bench_leitor_planilha")));
        d.mkpath(QStringLiteral("."));
        return d;
    }();
    return p;
}

// Peak resident memory of the process since the last zerarPico(), in MB.
double picoMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &l : f.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The peak starts again from what the process holds now (Linux: clear_refs 5),
// so that building the hostile file is not counted.
double zerarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return picoMb();
}

QByteArray repetido(const QByteArray &antes, const QByteArray &um, qint64 vezes, const QByteArray &depois)
{
    QByteArray r;
    r.reserve(antes.size() + um.size() * vezes + depois.size());
    r += antes;
    for (qint64 i = 0; i < vezes; ++i)
        r += um;
    return r + depois;
}

// A package of the given parts under xl/, deflated as a writer would.
using Partes = QList<std::pair<const char *, QByteArray>>;

// A package of the parts `fazer` gives, made when it is not there yet.
QString pacote(const QString &nome, const std::function<Partes()> &fazer)
{
    const QString caminho = pasta().filePath(nome);
    if (QFileInfo::exists(caminho))
        return caminho;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    std::list<QByteArray> vivos;
    const QByteArray livro = "<workbook><sheets><sheet r:id=\"rId1\" xmlns:r=\"r\"/></sheets></workbook>";
    const QByteArray rels = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    Partes todas = {{"xl/workbook.xml", livro}, {"xl/_rels/workbook.xml.rels", rels}};
    todas += fazer();
    for (const auto &[n, d] : todas) {
        vivos.push_back(d);
        zip_file_add(z, n, zip_source_buffer(z, vivos.back().constData(), vivos.back().size(), 0), ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    return caminho;
}

const QByteArray kFolhaPequena = "<worksheet><sheetData><row><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";

void recusar(benchmark::State &state, const QString &caminho)
{
    state.counters["arquivo_KB"] = static_cast<double>(QFileInfo(caminho).size()) / 1024.0;
    state.counters["antes_MB"] = zerarPico();
    for (auto _ : state) {
        QString erro;
        if (arv::planilha::lerPlanilha(caminho, &erro))
            state.SkipWithError("the hostile workbook was read");
        benchmark::DoNotOptimize(erro);
    }
    state.counters["pico_MB"] = picoMb();
}

QByteArray celulas()
{
    return repetido("<worksheet><sheetData><row>", "<c/>", 15000000, "</row></sheetData></worksheet>");
}
QByteArray textos()
{
    return repetido("<sst>", "<si/>", 12000000, "</sst>");
}
QByteArray estilos()
{
    return repetido("<styleSheet><cellXfs>", "<xf numFmtId=\"14\"/>", 3000000, "</cellXfs></styleSheet>");
}

void celulasVazias(benchmark::State &state)
{
    recusar(state, pacote(QStringLiteral("celulas.xlsx"), [] { return Partes{{"xl/worksheets/sheet1.xml", celulas()}}; }));
}

void textosVazios(benchmark::State &state)
{
    recusar(state, pacote(QStringLiteral("textos.xlsx"), [] {
                return Partes{{"xl/worksheets/sheet1.xml", kFolhaPequena}, {"xl/sharedStrings.xml", textos()}};
            }));
}

void formatos(benchmark::State &state)
{
    recusar(state, pacote(QStringLiteral("formatos.xlsx"), [] {
                return Partes{{"xl/worksheets/sheet1.xml", kFolhaPequena}, {"xl/styles.xml", estilos()}};
            }));
}

// The three in one package, as the hostile workbook came.
void tudoJunto(benchmark::State &state)
{
    recusar(state, pacote(QStringLiteral("tudo.xlsx"), [] {
                return Partes{{"xl/worksheets/sheet1.xml", celulas()},
                              {"xl/sharedStrings.xml", textos()},
                              {"xl/styles.xml", estilos()}};
            }));
}

// Seconds of CPU the process spent, its user time apart.
std::pair<double, double> cpuSegundos()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {s(u.ru_utime) + s(u.ru_stime), s(u.ru_utime)};
}

// One cell past the limit: 100,001 rows of ten numbers. The reader takes in every
// cell up to the limit before it refuses the sheet, and lets them all go.
void celulasAlemDoLimite(benchmark::State &state)
{
    const QString c = pacote(QStringLiteral("celulas_demais.xlsx"), [] {
        QByteArray linhas = "<worksheet><sheetData>";
        qint64 n = 0;
        for (int r = 1; n <= arv::planilha::kMaisCelulas; ++r) {
            linhas += "<row r=\"" + QByteArray::number(r) + "\">";
            for (char col = 'A'; col <= 'J' && n <= arv::planilha::kMaisCelulas; ++col, ++n)
                linhas += "<c r=\"" + QByteArray(1, col) + QByteArray::number(r) + "\"><v>" + QByteArray::number(n)
                    + "</v></c>";
            linhas += "</row>";
        }
        return Partes{{"xl/worksheets/sheet1.xml", linhas + "</sheetData></worksheet>"}};
    });
    state.counters["antes_MB"] = zerarPico();
    double cpu = 0, usuario = 0;
    for (auto _ : state) {
        const auto [c0, u0] = cpuSegundos();
        QString erro;
        if (arv::planilha::lerPlanilha(c, &erro) || !erro.contains(QStringLiteral("grande demais")))
            state.SkipWithError("the sheet past the limit was not refused");
        const auto [c1, u1] = cpuSegundos();
        cpu = std::max(cpu, c1 - c0);
        usuario = std::max(usuario, u1 - u0);
    }
    // The worst of the iterations.
    state.counters["cpu_s"] = cpu;
    state.counters["usuario_s"] = usuario;
    state.counters["pico_MB"] = picoMb();
}

// 200,000 rows of five cells (a text, a number, a date, a time, a shared text)
// written by libxlsxwriter.
QString grande()
{
    static const QString caminho = [] {
        const QString c = pasta().filePath(QStringLiteral("grande.xlsx"));
        if (QFileInfo::exists(c))
            return c;
        lxw_workbook *wb = workbook_new(QFile::encodeName(c).constData());
        lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
        lxw_format *data = workbook_add_format(wb);
        format_set_num_format(data, "dd/mm/yyyy");
        lxw_format *hora = workbook_add_format(wb);
        format_set_num_format(hora, "hh:mm");
        for (lxw_row_t r = 0; r < 200000; ++r) {
            worksheet_write_string(ws, r, 0, QByteArray("PN-" + QByteArray::number(r)).constData(), nullptr);
            worksheet_write_number(ws, r, 1, r * 1.5, nullptr);
            worksheet_write_number(ws, r, 2, 45000 + r % 1000, data);
            worksheet_write_number(ws, r, 3, (r % 1440) / 1440.0, hora);
            worksheet_write_string(ws, r, 4, "SI", nullptr);
        }
        workbook_close(wb);
        return c;
    }();
    return caminho;
}

// The longest the screen's thread went without a tick of its 10 ms timer while
// the workbook was read, in ms.
double maiorSilencio(const std::function<void()> &ler)
{
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultima = 0, maior = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        const qint64 agora = relogio.elapsed();
        maior = std::max(maior, agora - ultima);
        ultima = agora;
    });
    t.start(10);
    ler();
    maior = std::max(maior, relogio.elapsed() - ultima);
    return static_cast<double>(maior);
}

void grandeNaEspera(benchmark::State &state)
{
    const QString c = grande();
    double silencio = 0;
    state.counters["antes_MB"] = zerarPico();
    for (auto _ : state) {
        // The sheet read is let go after the measure: freeing a million cells is
        // the screen's work whichever thread read them.
        std::optional<arv::planilha::PlanilhaLida> p;
        silencio = std::max(silencio, maiorSilencio([&] {
            arv::ui::Espera::padrao().esperar(nullptr, QStringLiteral("LENDO"), [&](const std::atomic_bool &d) {
                p = arv::planilha::lerPlanilha(c, nullptr, arv::planilha::QualFolha::Ativa, &d);
            });
        }));
        if (!p || p->quantasCelulas() != 1000000)
            state.SkipWithError("the workbook was not read whole");
    }
    state.counters["silencio_ms"] = silencio;
    state.counters["pico_MB"] = picoMb();
}

void grandeNaTela(benchmark::State &state)
{
    const QString c = grande();
    double silencio = 0;
    for (auto _ : state) {
        std::optional<arv::planilha::PlanilhaLida> p;
        silencio = std::max(silencio, maiorSilencio([&] { p = arv::planilha::lerPlanilha(c); }));
        if (!p)
            state.SkipWithError("the workbook was not read");
    }
    state.counters["silencio_ms"] = silencio;
}

} // namespace

BENCHMARK(celulasVazias)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(textosVazios)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(formatos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(tudoJunto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(celulasAlemDoLimite)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(grandeNaEspera)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(grandeNaTela)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
