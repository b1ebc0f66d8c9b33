#pragma once

// What the source files of the finance query share: its mode words, the empty
// date box and the title of its warnings.

#include "core/ui/tela.h"

#include <QComboBox>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::relatorios::cstrelest {

namespace modo {
using namespace ui::modo;
inline constexpr QStringView RELATORIO = u"RELATORIO";
} // namespace modo

inline const QString kDataVazia = QStringLiteral("__/__/____");
inline const QString kTituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// Fills a list with entries that carry their codes (nome, codigo), none chosen:
// the code of a choice is the entry's own, never looked up again by its name.
template <typename Itens>
void preencherComCodigos(QComboBox *lista, const Itens &itens)
{
    lista->clear();
    for (const auto &i : itens)
        lista->addItem(i.nome, static_cast<qint32>(i.codigo));
    lista->setCurrentIndex(-1);
}

// The code of the entry chosen in a list; none while no entry is chosen (or a
// typed text stands in its place).
inline std::optional<qint32> codigoEscolhido(const QComboBox *lista)
{
    const int i = lista->currentIndex();
    if (i < 0 || lista->itemText(i) != lista->currentText() || !lista->itemData(i).isValid())
        return std::nullopt;
    return lista->itemData(i).toInt();
}

} // namespace arv::relatorios::cstrelest
