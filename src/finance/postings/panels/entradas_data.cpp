/*
 * Lays out a search's date block and shows the boxes that fit the kind of date chosen. montar()
 * places the boxes and hides them; mostrar() then opens either the two period boxes or the single
 * box, whose mask comes from mascaraVazia(). The struct holds pointers to widgets it does not
 * create, and they must be set before a call. mostrar() hides nothing, so a change of kind needs
 * esconder() first.
 */
#include "finance/postings/panels/entradas_data.h"

#include "core/ui/caixa_mascara.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace arv::lancamentos {

namespace {

const QString kDataVazia = QStringLiteral("__/__/____");

} // namespace

QGridLayout *EntradasData::montar(QGroupBox *quadro, QLabel *legendaColuna, QComboBox *coluna, QLabel *legendaTipo,
                                  QComboBox *tipo) const
{
    auto *g = new QGridLayout(quadro);
    g->addWidget(legendaColuna, 0, 0);
    g->addWidget(coluna, 0, 1);
    g->addWidget(legendaTipo, 1, 0);
    g->addWidget(tipo, 1, 1);
    g->addWidget(LBLMDATA, 2, 0);
    g->addWidget(MSKDATA, 2, 1);
    g->addWidget(LBLINICIO, 3, 0);
    g->addWidget(MSKDATAINICIO, 3, 1);
    g->addWidget(LBLFIM, 4, 0);
    g->addWidget(MSKDATAFIM, 4, 1);
    for (QLabel *l : {LBLMDATA, LBLINICIO, LBLFIM})
        l->setCursor(Qt::PointingHandCursor);
    esconder();
    return g;
}

void EntradasData::esconder() const
{
    // The list's type is spelled out because labels and mask boxes have different pointer types,
    // from which none could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
        w->hide();
}

QString EntradasData::mascaraVazia(const QString &tipo)
{
    if (tipo == u"ANO")
        return QStringLiteral("____");
    if (tipo == u"DIA/MES")
        return QStringLiteral("__/__");
    if (tipo == u"DIA/ANO" || tipo == u"MES/ANO")
        return QStringLiteral("__/____");
    // DIA/MES/ANO ends here, as does a kind that is not known.
    return kDataVazia;
}

bool EntradasData::mostrar(const QString &tipo) const
{
    if (tipo == u"PERIODO") {
        for (ui::CaixaMascara *c : {MSKDATAINICIO, MSKDATAFIM}) {
            c->setText(kDataVazia);
            c->setEnabled(true);
            c->show();
        }
        LBLINICIO->show();
        LBLFIM->show();
        MSKDATAINICIO->setFocus(Qt::TabFocusReason);
        return true;
    }
    // A kind without boxes returns before the single box's mask, caption or focus is touched.
    if (tipo != u"DIA/MES/ANO" && tipo != u"MES/ANO" && tipo != u"ANO" && tipo != u"DIA/MES" && tipo != u"DIA/ANO")
        return false;
    // The mask first: the box always starts empty, even for the same kind again.
    MSKDATA->setMascara(mascaraVazia(tipo));
    LBLMDATA->setText(tipo == u"DIA/MES/ANO" ? QStringLiteral("DATA(DIA)") : tipo);
    LBLMDATA->show();
    MSKDATA->setEnabled(true);
    MSKDATA->show();
    MSKDATA->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace arv::lancamentos
