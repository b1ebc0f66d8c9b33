#pragma once

#include "core/db/consulta.h"

#include <QDate>
#include <QString>

#include <optional>

// The conditions the reports' searches add for the filters the user filled.
namespace arv::relatorios {

// A date as the statements bind it.
inline QString dataSql(QDate d)
{
    return d.toString(u"yyyy-MM-dd");
}

// The fragment with the filter's value, where the filter holds one; a date bound as
// the statements take it. Any statement builder with add(fragment, values) takes it.
template <typename Consulta, typename T>
void condicao(Consulta &q, const QString &fragmento, const std::optional<T> &valor)
{
    if (!valor)
        return;
    if constexpr (std::is_same_v<T, QDate>)
        q.add(fragmento, {dataSql(*valor)});
    else
        q.add(fragmento, {*valor});
}

} // namespace arv::relatorios
