#pragma once

namespace arv::db {

// A list of thousands of rows takes and frees megabytes of small texts at every
// search. The program keeps what it freed (up to 64 MB) for the next search,
// where the C library would hand it back to the system at once and the next
// search would fault it in again, page by page. Called once, at the start.
void manterMemoriaLiberada();

} // namespace arv::db
