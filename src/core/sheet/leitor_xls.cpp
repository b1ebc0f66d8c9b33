#include "core/sheet/leitor_planilha.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace arv::planilha {

namespace {

// Closes the FreeXL handle, also after a failed open (FreeXL asks for it).
struct Alca {
    const void *h = nullptr;
    ~Alca()
    {
        if (h)
            freexl_close(h);
    }
};

QString numeroTexto(double v)
{
    // Whole numbers without a fraction, as the sheet shows them ("1234", not "1234.0").
    return QString::number(v, 'g', 15);
}

} // namespace

std::optional<PlanilhaLida> LeitorXls::ler(const QString &caminho, QString *erro)
{
    auto falhar = [erro](const QString &motivo) -> std::optional<PlanilhaLida> {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    Alca a;
    const QByteArray nome = QFile::encodeName(caminho);
    if (freexl_open(nome.constData(), &a.h) != FREEXL_OK)
        return falhar(QStringLiteral("%1 não é uma planilha .xls legível").arg(caminho));
    unsigned int folhas = 0;
    if (freexl_get_info(a.h, FREEXL_BIFF_SHEET_COUNT, &folhas) != FREEXL_OK || folhas == 0
        || freexl_select_active_worksheet(a.h, 0) != FREEXL_OK)
        return falhar(QStringLiteral("%1 não tem planilha").arg(caminho));
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    if (freexl_worksheet_dimensions(a.h, &linhas, &colunas) != FREEXL_OK)
        return falhar(QStringLiteral("%1 não tem planilha").arg(caminho));

    PlanilhaLida p;
    for (unsigned int l = 0; l < linhas; ++l) {
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(a.h, l, c, &v) != FREEXL_OK)
                return falhar(QStringLiteral("%1: célula ilegível na linha %2").arg(caminho).arg(l + 1));
            const int linha = static_cast<int>(l) + 1, coluna = c + 1;
            switch (v.type) {
            case FREEXL_CELL_INT:
                p.definir(linha, coluna, QString::number(v.value.int_value), TipoCelula::Numero);
                break;
            case FREEXL_CELL_DOUBLE:
                p.definir(linha, coluna, numeroTexto(v.value.double_value), TipoCelula::Numero);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                p.definir(linha, coluna, QString::fromUtf8(v.value.text_value), TipoCelula::Texto);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: {
                // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS": the day is what a date cell holds here.
                const QString t = QString::fromUtf8(v.value.text_value).left(10);
                const QDate d = QDate::fromString(t, u"yyyy-MM-dd");
                if (d.isValid())
                    p.definir(linha, coluna, t, TipoCelula::Data, d);
                else
                    p.definir(linha, coluna, t, TipoCelula::Texto);
                break;
            }
            default: break; // an empty cell
            }
            if (p.quantasCelulas() > kMaisCelulas)
                return falhar(QStringLiteral("%1 é grande demais para ser lida (mais de %2 células)")
                                  .arg(caminho)
                                  .arg(kMaisCelulas));
        }
    }
    return p;
}

bool temLeitor(const QString &caminho)
{
    const QString fim = QFileInfo(caminho).suffix().toLower();
    return fim == u"xls" || fim == u"xlsx";
}

std::optional<PlanilhaLida> lerPlanilha(const QString &caminho, QString *erro, QualFolha qual)
{
    const QString fim = QFileInfo(caminho).suffix().toLower();
    if (fim == u"xlsx")
        return LeitorXlsx::ler(caminho, erro, qual);
    if (fim == u"xls")
        return LeitorXls::ler(caminho, erro);
    if (erro)
        *erro = QStringLiteral("%1: só planilhas .xls e .xlsx são lidas").arg(caminho);
    return std::nullopt;
}

} // namespace arv::planilha
