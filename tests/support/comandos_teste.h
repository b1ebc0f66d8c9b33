#pragma once

#include <QString>

#include <functional>

namespace arv::teste {

// The statements the kept connection of that name sends while `trabalho` runs, as
// the server counts them for its session (the connection given back before and
// taken again after; the reads of the counter are not counted); -1 when the
// connection taken after is on another session of the server.
qint64 comandosEm(const QString &conexao, const std::function<void()> &trabalho);

// The same summed over every kept connection of that name, for work that also
// reads ahead on connections of its own: all of them are taken at once before
// and after (one more than are kept, so that none is left out), and each
// session that was there before adds what it sent in between.
qint64 comandosNasGuardadas(const QString &conexao, const std::function<void()> &trabalho);

} // namespace arv::teste
