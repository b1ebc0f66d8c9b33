#pragma once

#include <QString>

#include <functional>

namespace arv::teste {

// The statements the kept connection of that name sends while `trabalho` runs, as
// the server counts them for its session (the connection given back before and
// taken again after; the reads of the counter are not counted); -1 when the
// connection taken after is on another session of the server.
qint64 comandosEm(const QString &conexao, const std::function<void()> &trabalho);

} // namespace arv::teste
