/*
 * Writes the visible part of a grid to a one-sheet .xlsx through libxlsxwriter and hands it to the
 * desktop to open. EXPORTAR_GRID_EXCEL reserves a name in the temporary folder, gravarGradeXlsx
 * fills that file, and the current AbridorArquivo opens it. A failure travels between these steps
 * as text, an empty QString meaning success. The opener is process-wide state, replaceable through
 * instalar.
 */
#include "core/sheet/exportar_grade.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

namespace arv::planilha {

namespace {

class AbridorDaAreaDeTrabalho final : public AbridorArquivo {
public:
    bool abrir(const QString &caminho) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)); }
};

// Returned by reference so that instalar can assign the pointer itself; null makes atual fall back
// to the desktop opener.
AbridorArquivo *&instalado()
{
    static AbridorArquivo *a = nullptr;
    return a;
}

// The grids show a check mark and a crossed box with the characters 252 and 253
// of a symbol font; the sheet gets their meaning.
QString traduzirMarca(const QString &texto)
{
    // Only a text that is this one character counts as a mark; an "ü" (252) inside a longer word
    // stays.
    if (texto.size() == 1) {
        if (texto.front() == QChar(0xFC))
            return QStringLiteral("Sim");
        if (texto.front() == QChar(0xFD))
            return QStringLiteral("Cancelado");
    }
    return texto;
}

QString erroXlsx(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

} // namespace

AbridorArquivo &AbridorArquivo::atual()
{
    static AbridorDaAreaDeTrabalho padrao;
    return instalado() ? *instalado() : padrao;
}

// Only the pointer is kept, so the caller still owns the opener and must keep it alive while
// installed; nullptr brings the default back.
void AbridorArquivo::instalar(AbridorArquivo *abridor)
{
    instalado() = abridor;
}

QString gravarGradeXlsx(const ui::Grade &grade, const QString &titulo, const QString &legenda,
                        const QString &caminho)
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
    // The index here is the sheet column, the value the grid's logical column: visual order 2, 0,
    // 1 with 0 hidden gives {2, 1}, so 2 lands in A and 1 in B, without a gap.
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
            // An empty header cell is still written, because its format carries the border and the
            // fill.
            if (texto.isEmpty() && r > 0)
                continue;
            erro = worksheet_write_string(folha, static_cast<lxw_row_t>(2 + r), static_cast<lxw_col_t>(i),
                                          texto.toUtf8().constData(), r == 0 ? fCabecalho : nullptr);
        }
    }
    // Counting from 0, a grid of 5 rows fills sheet rows 2 to 6 and the legend goes to row 8,
    // leaving row 7 blank.
    if (erro == LXW_NO_ERROR && !legenda.isEmpty())
        erro = worksheet_write_string(folha, static_cast<lxw_row_t>(2 + linhas + 1), 0, legenda.toUtf8().constData(),
                                      nullptr);
    if (erro == LXW_NO_ERROR)
        erro = worksheet_write_string(folha, 0, 1, titulo.toUtf8().constData(), fTitulo);

    const lxw_error aoFechar = workbook_close(livro); // frees the workbook in any case
    // The first error is the one reported; that of closing counts only when the writing went well.
    if (erro == LXW_NO_ERROR)
        erro = aoFechar;
    return erro == LXW_NO_ERROR ? QString() : erroXlsx(erro);
}

QString EXPORTAR_GRID_EXCEL(const ui::Grade &grade, const QString &titulo, const QString &legenda)
{
    // Row 0 is the header, so fewer than two rows hold no data; this empty result comes without a
    // message, unlike a failure's.
    if (grade.linhas() < 2)
        return QString();

    // A new workbook each time, left for the user to keep or discard.
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("ARVENTIS18-XXXXXX.xlsx")));
    // Otherwise the destructor of reserva would delete the workbook on return.
    reserva.setAutoRemove(false);
    QString falha;
    QString caminho;
    if (!reserva.open()) {
        falha = reserva.errorString();
    } else {
        caminho = reserva.fileName();
        reserva.close();
        falha = gravarGradeXlsx(grade, titulo, legenda, caminho);
    }
    if (!falha.isEmpty()) {
        if (!caminho.isEmpty())
            QFile::remove(caminho);
        ui::MSG(QStringLiteral("NÃO FOI POSSÍVEL GERAR A PLANILHA DO EXCEL: ") + falha);
        return QString();
    }
    if (!AbridorArquivo::atual().abrir(caminho))
        ui::MSG(QStringLiteral("A PLANILHA FOI GRAVADA EM ") + QDir::toNativeSeparators(caminho)
                + QStringLiteral(", MAS NÃO HÁ PROGRAMA PARA ABRI-LA"));
    return caminho;
}

} // namespace arv::planilha
