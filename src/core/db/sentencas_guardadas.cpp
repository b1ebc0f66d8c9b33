/*
 * Keeps prepared ODBC statements in a list ordered by use, with a hash from each text to its list
 * node. The caller asks procurar first and hands a newly prepared handle to guardar; both trim the
 * list through limitar after adding an entry. Every path that drops a handle goes through liberar.
 */
#include "core/db/sentencas_guardadas.h"

#include <sql.h>

#include <utility>

namespace arv::db::detalhe {

void SentencasGuardadas::liberar(Entrada &e)
{
    // The exchange leaves the entry with a null handle, so a second liberar of it frees nothing.
    if (e.handle)
        SQLFreeHandle(SQL_HANDLE_STMT, static_cast<SQLHSTMT>(std::exchange(e.handle, nullptr)));
    e.vinculos.reset();
}

SentencasGuardadas::~SentencasGuardadas()
{
    fechar();
}

void *SentencasGuardadas::procurar(const QString &sql, bool *vista, Vinculos **vinculos)
{
    const auto it = porTexto_.constFind(sql);
    if (it != porTexto_.cend()) {
        *vista = true;
        // splice relinks the node without moving it, so the iterators held in porTexto_ stay
        // valid.
        ordem_.splice(ordem_.begin(), ordem_, *it);
        Entrada &e = ordem_.front();
        if (vinculos)
            *vinculos = e.vinculos.get();
        return e.handle;
    }
    *vista = false;
    if (vinculos)
        *vinculos = nullptr;
    ordem_.push_front({sql, nullptr, nullptr});
    porTexto_.insert(sql, ordem_.begin());
    limitar();
    return nullptr;
}

Vinculos *SentencasGuardadas::guardar(const QString &sql, void *handle)
{
    const auto it = porTexto_.constFind(sql);
    // The limit may have pushed the text out since it was looked up; it then comes back as a new
    // entry.
    if (it == porTexto_.cend()) {
        ordem_.push_front({sql, handle, std::make_unique<Vinculos>()});
        porTexto_.insert(sql, ordem_.begin());
        Vinculos *v = ordem_.front().vinculos.get();
        limitar();
        return v;
    }
    Entrada &e = **it;
    liberar(e);
    e.handle = handle;
    e.vinculos = std::make_unique<Vinculos>();
    return e.vinculos.get();
}

void SentencasGuardadas::soltar(const QString &sql)
{
    const auto it = porTexto_.constFind(sql);
    if (it != porTexto_.cend())
        liberar(**it);
}

void SentencasGuardadas::fechar()
{
    for (Entrada &e : ordem_)
        liberar(e);
    ordem_.clear();
    porTexto_.clear();
}

void SentencasGuardadas::limitar()
{
    // The latest used stays: it is the one the caller is about to run.
    while (ordem_.size() > static_cast<size_t>(kLimite)) {
        Entrada &e = ordem_.back();
        liberar(e);
        // Removed from the hash before pop_back, which destroys the text e refers to.
        porTexto_.remove(e.sql);
        ordem_.pop_back();
    }
}

} // namespace arv::db::detalhe
