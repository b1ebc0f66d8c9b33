#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace arv::sessao {

// Status dictionary reads of the help window's explorer.

struct ItemStatus {
    qint32 SPS = 0;
    QString STATUS;
};

// Live statuses of a status type, in text order.
std::vector<ItemStatus> statusDoTipo(qint32 idsps);

// One status code as the explorer shows it; a NULL column reads as empty text.
struct DetalheStatus {
    QString SPS;
    QString STATUS;
    QString IDsps;
    QString DETALHE;
    QString OUT_PSE;
    QString PROCESSO; // name of the step that leaves the status
};

// The row of a code, whatever its state, with the name of its leaving step;
// nothing when the dictionary has no such code.
std::optional<DetalheStatus> detalheStatus(qint32 sps);

} // namespace arv::sessao
