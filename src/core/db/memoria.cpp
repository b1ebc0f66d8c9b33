#include "core/db/memoria.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace arv::db {

void manterMemoriaLiberada()
{
#if defined(M_TRIM_THRESHOLD) && defined(M_MMAP_THRESHOLD)
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // A threshold set by hand stops the library adapting the size it maps
    // blocks from: it is set where that adaptation would end (32 MB).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace arv::db
