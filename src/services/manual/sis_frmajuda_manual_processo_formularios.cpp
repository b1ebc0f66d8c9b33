// The tab "FORMULARIOS" of the operating manual: how far the suite's forms are
// revised, module by module.
#include "services/manual/manual_dados.h"
#include "services/manual/sis_frmajuda_manual_processo.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

// Column widths of the figures, in twips.
constexpr int kLarguras[] = {1695, 735, 1095, 735, 1095, 735, 1095, 1095};

// Joins prefix and index into a widget name: nome("LBLFORN_", 3) gives "LBLFORN_3". The result is
// a temporary, so its constData() may be used just within the expression that calls this.
QByteArray nome(const char *prefixo, int k)
{
    return QByteArray(prefixo) + QByteArray::number(k);
}

// Takes the column merely to look up the width in kLarguras; it puts nothing in a grid. The caller
// adds the label itself and must use the same column, from 0 to 7, or the width will not match the
// heading above it.
QLabel *figura(QWidget *pai, const QByteArray &nome, int coluna)
{
    auto *l = kit::valor(pai, nome.constData(), {kit::Moldura::Afundada, ui::Grade::twipsParaPixels(kLarguras[coluna]),
                                                 Qt::AlignRight | Qt::AlignVCenter, true});
    return l;
}

// The heading row of a frame; "MODULO %" only over the module rows.
void cabecalho(QGridLayout *g, QWidget *pai, bool comModulo)
{
    auto titulo = [&](const QString &texto, int coluna, int vao) {
        auto *l = kit::legenda(pai, texto, nullptr, {.alinhamento = Qt::AlignCenter});
        g->addWidget(l, 0, coluna, 1, vao);
    };
    // The spans add up to the eight columns of kLarguras: 0 to 2, 3 to 4, 5 to 6, and 7. A count
    // and its percentage therefore share one heading.
    titulo(QStringLiteral("MODULO TOTAL FORMULARIO"), 0, 3);
    titulo(QStringLiteral("REV19OK"), 3, 2);
    titulo(QStringLiteral("REV20OK"), 5, 2);
    if (comModulo)
        titulo(QStringLiteral("MODULO %"), 7, 1);
    // Column 7 gets its width even when its heading is left out, so the total row and the module
    // rows keep the same column positions.
    for (int c = 0; c < 8; ++c)
        g->setColumnMinimumWidth(c, ui::Grade::twipsParaPixels(kLarguras[c]));
}

} // namespace

// Creates every label that MOSTRAR_ARVENTIS18 writes to, so it has to run first: that method uses
// the pointers unchecked. The page is returned without a parent, and the caller has to give it
// one.
QWidget *SIS_FRMAJUDA_MANUAL_PROCESSO::montarAbaFormularios()
{
    auto *pagina = new QWidget;
    TABFORMULARIO = ui::nomeado(new QTabWidget(pagina), "TABFORMULARIO");

    FRAFORMULARIO_STATUS = kit::quadro(nullptr, "FRAFORMULARIO_STATUS");
    {
        auto *g = new QGridLayout(FRAFORMULARIO_STATUS);
        cabecalho(g, FRAFORMULARIO_STATUS, false);
        g->addWidget(kit::legenda(FRAFORMULARIO_STATUS, QStringLiteral("TOTAL>>>>>>>")), 1, 0);
        LBLTOTALFORMULARIO = figura(FRAFORMULARIO_STATUS, "LBLTOTALFORMULARIO", 1);
        LBLpTOTALFORN = figura(FRAFORMULARIO_STATUS, "LBLpTOTALFORN", 2);
        // Fixed text, since the total is the whole that the shares are measured against;
        // MOSTRAR_ARVENTIS18 does not write this label.
        LBLpTOTALFORN->setText(QStringLiteral("100 %"));
        LBLTOTALREV18 = figura(FRAFORMULARIO_STATUS, "LBLTOTALREV18", 3);
        LBLpTOTALREV18 = figura(FRAFORMULARIO_STATUS, "LBLpTOTALREV18", 4);
        g->addWidget(LBLTOTALFORMULARIO, 1, 1);
        g->addWidget(LBLpTOTALFORN, 1, 2);
        g->addWidget(LBLTOTALREV18, 1, 3);
        g->addWidget(LBLpTOTALREV18, 1, 4);
        // Nothing counts the next revision yet: its columns stay empty.
        g->addWidget(figura(FRAFORMULARIO_STATUS, "LBLTOTALREV20", 5), 1, 5);
        g->addWidget(figura(FRAFORMULARIO_STATUS, "LBLpTOTALREV20", 6), 1, 6);
        g->addWidget(kit::legenda(FRAFORMULARIO_STATUS, QStringLiteral("MODULO %")), 1, 7);
        // Row 2 and column 8 hold nothing. They take up the spare space, which keeps the figures
        // together at the top left.
        g->setRowStretch(2, 1);
        g->setColumnStretch(8, 1);
    }

    FRAFORMULARIO_STATUS110 =
        kit::quadro(nullptr, "FRAFORMULARIO_STATUS110", QStringLiteral("NIVEL DE ATUALIZAÇÃO DO ARVENTIS 18"));
    FRAFORMULARIO_STATUS1120 = kit::quadro(nullptr, "FRAFORMULARIO_STATUS1120");
    // Both module frames are built alike and differ just in their range: 1 to 10 in the first, 11
    // to kModulos in the second. Element 0 of the label arrays is not filled and stays null, so
    // loops over them start at 1.
    for (QGroupBox *f : {FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120}) {
        auto *g = new QGridLayout(f);
        cabecalho(g, f, true);
        const int primeiro = f == FRAFORMULARIO_STATUS110 ? 1 : 11;
        const int ultimo = f == FRAFORMULARIO_STATUS110 ? 10 : manual::kModulos;
        for (int k = primeiro; k <= ultimo; ++k) {
            // Row 0 is the heading, and each frame counts its rows from 1: module 11 gives 11 - 11
            // + 1 = 1, the first row of the second frame.
            const int linha = k - primeiro + 1;
            LBLMODULO[k] = kit::rotulo(f, nome("LBLMODULO_", k).constData());
            LBLFORN[k] = figura(f, nome("LBLFORN_", k), 1);
            LBLpFORN[k] = figura(f, nome("LBLpFORN_", k), 2);
            LBLREV18[k] = figura(f, nome("LBLREV18_", k), 3);
            LBLpREV18[k] = figura(f, nome("LBLpREV18_", k), 4);
            // The object name has no underscore before the number, as in "LBLpMODULO7", unlike the
            // other figures of the row. A lookup by name has to follow that spelling.
            LBLpMODULO[k] = figura(f, nome("LBLpMODULO", k), 7);
            g->addWidget(LBLMODULO[k], linha, 0);
            g->addWidget(LBLFORN[k], linha, 1);
            g->addWidget(LBLpFORN[k], linha, 2);
            g->addWidget(LBLREV18[k], linha, 3);
            g->addWidget(LBLpREV18[k], linha, 4);
            // These two figures are not kept in a member, so MOSTRAR_ARVENTIS18 cannot fill them;
            // they hold columns 5 and 6 open.
            g->addWidget(figura(f, nome("LBLREV19_", k), 5), linha, 5);
            g->addWidget(figura(f, nome("LBLpREV19_", k), 6), linha, 6);
            g->addWidget(LBLpMODULO[k], linha, 7);
        }
        // The row after the last module: 10 - 1 + 2 = 11 in the first frame, whose modules end at
        // row 10.
        g->setRowStretch(ultimo - primeiro + 2, 1);
        g->setColumnStretch(8, 1);
    }

    // The frames were made without a parent; addTab hands them to TABFORMULARIO, which owns them
    // from here on.
    TABFORMULARIO->addTab(FRAFORMULARIO_STATUS, QStringLiteral("STATUS"));
    TABFORMULARIO->addTab(FRAFORMULARIO_STATUS110, QStringLiteral("1-10"));
    TABFORMULARIO->addTab(FRAFORMULARIO_STATUS1120, QStringLiteral("11-20"));
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(TABFORMULARIO);
    return pagina;
}

// Counts and computes everything before the first label changes, so the totals and the module rows
// come from one and the same count.
void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_ARVENTIS18()
{
    const manual::FigurasRevisao f = manual::calcularFiguras(manual::contarFormularios());
    // Indexed by module number below, so the list must reach index kModulos, with entry 0 unused.
    const QStringList nomes = manual::nomesModulos(manual::kModulos);
    LBLTOTALFORMULARIO->setText(f.totalFormularios);
    for (int k = 1; k <= manual::kModulos; ++k) {
        // A module without a name shows its bare number: 3 becomes "3", or "3-" followed by the
        // name when there is one.
        LBLMODULO[k]->setText(nomes[k].isEmpty() ? QString::number(k) : QString::number(k) + u'-' + nomes[k]);
        LBLFORN[k]->setText(f.modulos[k].formularios);
    }
    LBLTOTALREV18->setText(f.totalRevisados);
    for (int k = 1; k <= manual::kModulos; ++k)
        LBLREV18[k]->setText(f.modulos[k].revisados);
    for (int k = 1; k <= manual::kModulos; ++k)
        LBLpFORN[k]->setText(f.modulos[k].parte);
    LBLpTOTALREV18->setText(f.parteRevisadaTotal);
    for (int k = 1; k <= manual::kModulos; ++k)
        LBLpREV18[k]->setText(f.modulos[k].parteRevisada);
    for (int k = 1; k <= manual::kModulos; ++k)
        LBLpMODULO[k]->setText(f.modulos[k].modulo);
}

} // namespace arv::servicos
