#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace arv::teste {

void escolher(QComboBox *combo, const QString &texto)
{
    QVERIFY(combo);
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

void clicarLinha(ui::Grade *grade, int linha)
{
    QVERIFY(grade);
    const QModelIndex indice = grade->model()->index(linha - 1, 0);
    QVERIFY2(indice.isValid(), qPrintable(QStringLiteral("the grid has no row %1").arg(linha)));
    grade->scrollTo(indice);
    const QRect r = grade->visualRect(indice);
    QVERIFY2(r.isValid() && grade->viewport()->rect().contains(r.center()),
             qPrintable(QStringLiteral("row %1 of the grid is not on the screen").arg(linha)));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

void retratar(QWidget &w, const QString &nome)
{
    const QByteArray pasta = qgetenv("ARV_TELAS");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(pasta));
    QCoreApplication::processEvents();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + nome + QStringLiteral(".png"));
}

QString valor(const QString &sql, const db::Parametros &parametros)
{
    return valorEm(QStringLiteral("ARVENTIS"), sql, parametros);
}

QString valorEm(const QString &conexao, const QString &sql, const db::Parametros &parametros)
{
    db::Conexao c = db::ABRIR_CONEXAO(conexao);
    return c.valor(sql, parametros).value_or(QStringLiteral("NULL"));
}

} // namespace arv::teste
