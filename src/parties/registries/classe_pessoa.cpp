/*
 * Converts between the one-digit state-registration indicator and its display text, with one fixed
 * list as the source for both directions, and switches the document boxes to match a person class.
 */
#include "parties/registries/classe_pessoa.h"

#include <QLabel>
#include <QWidget>

#include <initializer_list>

namespace arv::partes {

const QStringList &indicadoresIe()
{
    static const QStringList i = {QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"),
                                  QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")};
    return i;
}

const QString &indicadorIsento()
{
    return indicadoresIe().at(1);
}

QString codigoIndicadorIe(const QString &texto)
{
    // Only an exact entry of the list has a code: "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE" gives
    // "9", while a bare "9" gives an empty string.
    return indicadoresIe().contains(texto) ? texto.left(1) : QString();
}

QString textoIndicadorIe(const QString &codigo)
{
    if (codigo.isEmpty())
        return QString();
    for (const QString &t : indicadoresIe())
        if (codigoIndicadorIe(t) == codigo)
            return t;
    return QString();
}

void mostrarDocumentosDaClasse(const DocumentosDaClasse &d, const QString &classe)
{
    // Hiding everything first keeps the other class's boxes from staying behind. Boxes a screen
    // lacks may be null, but both captions must be set for a known class.
    for (QWidget *w : std::initializer_list<QWidget *>{d.cnpj, d.cpf, d.ie, d.rg, d.legendaRegistro, d.legendaDocumento,
                                                       d.opcaoIsento, d.opcaoIe})
        if (w)
            w->hide();
    const bool fisica = classe == u"PESSOA FISICA";
    if (!fisica && classe != u"PESSOA JURIDICA")
        return;
    d.legendaDocumento->setText(fisica ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:"));
    d.legendaRegistro->setText(fisica ? QStringLiteral("R.G.:") : QStringLiteral("I.E:"));
    d.legendaDocumento->show();
    d.legendaRegistro->show();
    const std::initializer_list<QWidget *> pessoa{d.cpf, d.rg};
    const std::initializer_list<QWidget *> empresa{d.cnpj, d.ie, d.opcaoIe, d.opcaoIsento};
    for (QWidget *w : fisica ? pessoa : empresa)
        if (w)
            w->show();
}

} // namespace arv::partes
