#include "core/ui/exportar_grade.h"

#include "core/sheet/leitor_planilha.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QHeaderView>
#include <QTemporaryFile>
#include <QStringList>
#include <QUrl>

#include <xlsxwriter.h>

namespace arv::ui {

namespace {

// The sheet's row (counted from 1, as the spreadsheet program shows it) of the
// grid's headings; grid row r stands on the sheet's row kLinhaCabecalho + r.
constexpr int kLinhaCabecalho = 3;

// How long the desktop's opener is given to say whether it found a program.
constexpr int kEsperaAbridorMs = 3000;

class AbridorDaAreaDeTrabalho final : public AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // The desktop's opener is xdg-open, and QDesktopServices answers once it
        // has started it, program found or not: its exit code tells.
        return abrirComXdg(caminho);
#else
        return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
#endif
    }

private:
    static bool abrirComXdg(const QString &caminho)
    {
        const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdg.isEmpty())
            return false;
        auto *p = new QProcess;
        p->setProgram(xdg);
        p->setArguments({caminho});
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start();
        if (!p->waitForStarted(kEsperaAbridorMs)) {
            delete p;
            return false;
        }
        if (p->waitForFinished(kEsperaAbridorMs)) {
            const bool aberto = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
            delete p;
            return aberto;
        }
        // Still running: without a desktop it runs the program it found in its own
        // place. It is left to end with that program, never stopped with ours.
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return true;
    }
};

AbridorArquivo *&instalado()
{
    static AbridorArquivo *a = nullptr;
    return a;
}

// The grids show a check mark and a crossed box with the characters 252 and 253
// of a symbol font; the sheet gets their meaning.
QString traduzirMarca(const QString &texto)
{
    if (texto.size() == 1) {
        if (texto.front() == QChar(0xFC))
            return QStringLiteral("Sim");
        if (texto.front() == QChar(0xFD))
            return QStringLiteral("Cancelado");
    }
    return texto;
}

// A text as the worksheet stores it: cut to what a cell holds, with the
// characters XML cannot carry written as the format's "_xHHHH_" escapes (a CR
// too, which XML would read back as LF), and an underscore that would start
// such an escape written "_x005F_", so that a reader decoding them, as Excel
// and our own do, reads the text as it was. The limit counts the text as stored,
// in UTF-16 units as Excel does (libxlsxwriter counts code points, never more),
// and never splits a character; *cortado says whether any was left out.
QByteArray textoDaCelula(const QString &texto, bool *cortado = nullptr)
{
    QString r;
    qsizetype i = 0;
    while (i < texto.size()) {
        const char16_t c = texto.at(i).unicode();
        const bool par = QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate();
        QString pedaco;
        if ((c < 0x20 && c != u'\t' && c != u'\n') || c == 0xFFFE || c == 0xFFFF)
            pedaco = QStringLiteral("_x%1_").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
        else if (planilha::escapeDoFormato(texto, i))
            pedaco = QStringLiteral("_x005F_");
        else
            pedaco = texto.mid(i, par ? 2 : 1);
        if (r.size() + pedaco.size() > kMaisCaracteresCelula)
            break;
        r += pedaco;
        i += par ? 2 : 1;
    }
    if (cortado)
        *cortado = i < texto.size();
    return r.toUtf8();
}

QString erroXlsx(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

// What the user is told of the cells cut: where they are in the sheet, by its row
// and the column's heading (the first few; a grid can hold thousands).
QString avisoDeCortadas(const QList<CelulaCortada> &cortadas)
{
    constexpr int kMostradas = 10;
    QStringList onde;
    for (int i = 0; i < cortadas.size() && i < kMostradas; ++i)
        onde.append(cortadas[i].linha == 0
                        ? QStringLiteral("CABEÇALHO DA COLUNA %1").arg(cortadas[i].coluna)
                        : QStringLiteral("LINHA %1, COLUNA %2")
                              .arg(QString::number(kLinhaCabecalho + cortadas[i].linha), cortadas[i].coluna));
    QString r = QStringLiteral("O TEXTO DESTAS CÉLULAS PASSAVA DE 32.767 CARACTERES, O QUE UMA CÉLULA DO EXCEL "
                               "COMPORTA, E FOI CORTADO NA PLANILHA: ")
        + onde.join(QStringLiteral("; "));
    if (cortadas.size() > kMostradas)
        r += QStringLiteral(" E MAIS %1").arg(cortadas.size() - kMostradas);
    return r;
}

} // namespace

AbridorArquivo &AbridorArquivo::atual()
{
    static AbridorDaAreaDeTrabalho padrao;
    return instalado() ? *instalado() : padrao;
}

void AbridorArquivo::instalar(AbridorArquivo *abridor)
{
    instalado() = abridor;
}

QString gravarGradeXlsx(const Grade &grade, const QString &titulo, const QString &legenda,
                        const QString &caminho, QList<CelulaCortada> *cortadas)
{
    lxw_workbook *livro = workbook_new(QFile::encodeName(caminho).constData());
    if (!livro)
        return QStringLiteral("o arquivo %1 não pôde ser criado").arg(caminho);
    lxw_worksheet *folha = workbook_add_worksheet(livro, "Plan1");

    lxw_format *fTitulo = workbook_add_format(livro);
    format_set_font_name(fTitulo, "Verdana");
    format_set_bold(fTitulo);
    lxw_format *fCabecalho = workbook_add_format(livro);
    format_set_bold(fCabecalho);
    format_set_bottom(fCabecalho, LXW_BORDER_THIN);
    format_set_bg_color(fCabecalho, 0xD9E1F2);

    // The columns shown, in the order the user sees them.
    const QHeaderView *cab = grade.horizontalHeader();
    QList<int> colunas;
    for (int v = 0; v < cab->count(); ++v) {
        const int c = cab->logicalIndex(v);
        if (!grade.isColumnHidden(c))
            colunas.append(c);
    }

    lxw_error erro = LXW_NO_ERROR;
    for (int i = 0; i < colunas.size() && erro == LXW_NO_ERROR; ++i)
        erro = worksheet_set_column_pixels(folha, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                                           static_cast<uint32_t>(grade.columnWidth(colunas[i])), nullptr);

    const int linhas = grade.linhas();
    for (int r = 0; r < linhas && erro == LXW_NO_ERROR; ++r) {
        for (int i = 0; i < colunas.size() && erro == LXW_NO_ERROR; ++i) {
            const QString texto = traduzirMarca(grade.texto(r, colunas[i]));
            if (texto.isEmpty() && r > 0)
                continue;
            bool cortado = false;
            erro = worksheet_write_string(folha, static_cast<lxw_row_t>(kLinhaCabecalho - 1 + r),
                                          static_cast<lxw_col_t>(i), textoDaCelula(texto, &cortado).constData(),
                                          r == 0 ? fCabecalho : nullptr);
            if (cortado && cortadas) {
                const QString cabecalho = grade.texto(0, colunas[i]);
                cortadas->append({r, cabecalho.isEmpty() ? QString::number(i + 1) : cabecalho});
            }
        }
    }
    if (erro == LXW_NO_ERROR && !legenda.isEmpty())
        erro = worksheet_write_string(folha, static_cast<lxw_row_t>(kLinhaCabecalho - 1 + linhas + 1), 0,
                                      textoDaCelula(legenda).constData(), nullptr);
    if (erro == LXW_NO_ERROR)
        erro = worksheet_write_string(folha, 0, 1, textoDaCelula(titulo).constData(), fTitulo);

    const lxw_error aoFechar = workbook_close(livro); // frees the workbook in any case
    if (erro == LXW_NO_ERROR)
        erro = aoFechar;
    return erro == LXW_NO_ERROR ? QString() : erroXlsx(erro);
}

QString EXPORTAR_GRID_EXCEL(const Grade &grade, const QString &titulo, const QString &legenda)
{
    if (grade.linhas() < 2)
        return QString();

    // A new workbook each time, left for the user to keep or discard.
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("ARVENTIS18-XXXXXX.xlsx")));
    reserva.setAutoRemove(false);
    QString falha;
    QString caminho;
    QList<CelulaCortada> cortadas;
    if (!reserva.open()) {
        falha = reserva.errorString();
    } else {
        caminho = reserva.fileName();
        reserva.close();
        falha = gravarGradeXlsx(grade, titulo, legenda, caminho, &cortadas);
    }
    if (!falha.isEmpty()) {
        if (!caminho.isEmpty())
            QFile::remove(caminho);
        MSG(QStringLiteral("NÃO FOI POSSÍVEL GERAR A PLANILHA DO EXCEL: ") + falha);
        return QString();
    }
    if (!cortadas.isEmpty())
        MSG(avisoDeCortadas(cortadas));
    abrirEAvisar(caminho, QStringLiteral("A PLANILHA FOI GRAVADA EM "),
                 QStringLiteral(", MAS NÃO HÁ PROGRAMA PARA ABRI-LA"));
    return caminho;
}

bool abrirEAvisar(const QString &caminho, const QString &gravadoEm, const QString &semPrograma, QWidget *pai)
{
    const bool aberto = AbridorArquivo::atual().abrir(caminho);
    const QString onde = gravadoEm + QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath());
    MSG(aberto ? onde : onde + semPrograma, QString(), pai);
    return aberto;
}

} // namespace arv::ui
