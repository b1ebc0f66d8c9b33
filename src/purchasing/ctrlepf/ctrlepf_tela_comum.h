#pragma once

// What the outside-repair screen's source files share: the page indices of its
// tab set, the words of its maintenance mode, the reading of a typed code, of a
// catalogue code by its name and of the dates of its boxes.
#include "core/db/configuracao.h"
#include "core/ui/caixa_mascara.h"
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include <QComboBox>
#include <QDate>
#include <QString>

namespace arv::compras::ctrlepf_tela {

namespace aba {
inline constexpr int Pesquisar = 0, Resultado = 1, Relacao = 2, Despesa = 3, Detalhe = 4, NotaServico = 5, Tab6 = 6,
                     Resultado2 = 7, Informacao = 8;
}

inline const QString kPesquisarEstornar = QStringLiteral("PESQUISAR_ESTORNAR");
inline const QString kEstornar = QStringLiteral("ESTORNAR");

inline Codigo codigo(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? Codigo(n) : Codigo();
}

// A non-editable list shows a text only when it holds it as an item.
inline void mostrarTexto(QComboBox *c, const QString &texto)
{
    if (texto.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = c->findText(texto);
    if (i < 0) {
        c->addItem(texto);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// The catalogue code of a name, as text; "0" when the catalogue has no such name.
inline QString codigoDe(const QString &nome, const char *tabela, const char *coluna, const char *chave)
{
    return QString::number(db::OBTER_CODIGO(nome, QString::fromLatin1(tabela), QString::fromLatin1(coluna),
                                            QString::fromLatin1(chave)));
}

inline QString dataBr(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

inline QDate dataDaCaixa(const ui::CaixaMascara *c)
{
    return QDate::fromString(c->texto(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace arv::compras::ctrlepf_tela
