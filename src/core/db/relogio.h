#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace arv::db {

// The workstation's clock, replaceable in tests.
QDateTime agora();
void definirRelogio(std::function<QDateTime()> relogio); // empty: the real clock

// Today as "yyyy-MM-dd" and now as "HH:mm:ss", as rows store them.
QString dataBanco();
QString horaBanco();

// Both off one reading of the clock: a save that stamps its rows with the date
// and the time reads the local time once (each reading costs the C library a
// look at the zone file), and the two never straddle midnight.
struct DataHoraBanco {
    QString data;
    QString hora;
};
DataHoraBanco dataHoraBanco();

} // namespace arv::db
