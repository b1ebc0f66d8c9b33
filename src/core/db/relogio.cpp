#include "core/db/relogio.h"

namespace arv::db {

namespace {
std::function<QDateTime()> &relogio()
{
    static std::function<QDateTime()> r;
    return r;
}
} // namespace

QDateTime agora()
{
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void definirRelogio(std::function<QDateTime()> r)
{
    relogio() = std::move(r);
}

QString dataBanco()
{
    return agora().date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString horaBanco()
{
    return agora().time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace arv::db
