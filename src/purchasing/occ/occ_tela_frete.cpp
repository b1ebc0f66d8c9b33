// The order's freight: the freight kind chosen opens the freight sub-form, which
// reads the order's modality and kind and hands the carrier and the amounts back.
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"

#include "purchasing/freight/financeiro_subfrmfrete.h"

#include <QComboBox>
#include <QLabel>

namespace arv::compras {

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBFRETE_Click()
{
    if (CMBFRETE->currentIndex() < 0)
        return;
    LBLcFRETE = QString::number(CMBFRETE->currentData().toInt());
    abrirSubfrmFrete(sessao(), *this, this);
}

QString FINANCEIRO_FRMORDEMDECOMPRA_OCC::tituloFrete() const
{
    return tituloProduto();
}

// The controls of the freight, by their names; the sub-form's own controls, which
// share some of these names, are never among them.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::controleFrete(const QString &campo) const
{
    for (QWidget *w : std::initializer_list<QWidget *>{CMBMODFRETE, CMBFRETE, LBLMFRETE, LBLTRANSPORTADORA,
                                                      LBLMTRANSPORTADORA, LBLVLTRANSPORTE, LBLFRETE, LBLSEGURADO,
                                                      LBLSEGURO, LBLENTREGA})
        if (w->objectName() == campo)
            return w;
    return nullptr;
}

QString FINANCEIRO_FRMORDEMDECOMPRA_OCC::campoFrete(const QString &campo) const
{
    // The codes live in the screen's hidden state; the texts in its controls.
    if (campo == u"LBLModFrete")
        return LBLModFrete;
    if (campo == u"LBLcFRETE")
        return LBLcFRETE;
    if (campo == u"LBLcTP")
        return LBLcTP;
    QWidget *w = controleFrete(campo);
    if (const auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (const auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    return QString();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::definirCampoFrete(const QString &campo, const QString &valor)
{
    if (campo == u"LBLcTP")
        LBLcTP = valor;
    else if (auto *l = qobject_cast<QLabel *>(controleFrete(campo)))
        l->setText(valor);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::mostrarCampoFrete(const QString &campo, bool visivel)
{
    // A code has no control to show.
    if (QWidget *w = controleFrete(campo))
        w->setVisible(visivel);
}

} // namespace arv::compras
