#include "core/db/sentencas_guardadas.h"

#include <sql.h>

#include <utility>

namespace arv::db::detalhe {

namespace {

void liberar(void *handle)
{
    if (handle)
        SQLFreeHandle(SQL_HANDLE_STMT, static_cast<SQLHSTMT>(handle));
}

} // namespace

SentencasGuardadas::~SentencasGuardadas()
{
    fechar();
}

void *SentencasGuardadas::procurar(const QString &sql, bool *vista)
{
    const auto it = porTexto_.constFind(sql);
    if (it != porTexto_.cend()) {
        *vista = true;
        ordem_.splice(ordem_.begin(), ordem_, *it);
        return ordem_.front().handle;
    }
    *vista = false;
    ordem_.push_front({sql, nullptr});
    porTexto_.insert(sql, ordem_.begin());
    limitar();
    return nullptr;
}

void SentencasGuardadas::guardar(const QString &sql, void *handle)
{
    const auto it = porTexto_.constFind(sql);
    if (it == porTexto_.cend()) {
        ordem_.push_front({sql, handle});
        porTexto_.insert(sql, ordem_.begin());
        limitar();
        return;
    }
    liberar(std::exchange((*it)->handle, handle));
}

void SentencasGuardadas::soltar(const QString &sql)
{
    const auto it = porTexto_.constFind(sql);
    if (it != porTexto_.cend())
        liberar(std::exchange((*it)->handle, nullptr));
}

void SentencasGuardadas::fechar()
{
    for (Entrada &e : ordem_)
        liberar(std::exchange(e.handle, nullptr));
    ordem_.clear();
    porTexto_.clear();
}

void SentencasGuardadas::limitar()
{
    // The latest used stays: it is the one the caller is about to run.
    while (ordem_.size() > static_cast<size_t>(kLimite)) {
        Entrada &e = ordem_.back();
        liberar(e.handle);
        porTexto_.remove(e.sql);
        ordem_.pop_back();
    }
}

} // namespace arv::db::detalhe
