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

} // namespace arv::db
