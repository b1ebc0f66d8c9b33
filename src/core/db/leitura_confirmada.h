#pragma once

namespace arv::db {

class Conexao;

// A rebuild of work rows reads the books as they stand committed and locks no gap of
// its work table: two workstations rebuilding at once never wait on each other. The
// transactions begun on the connection while this lives are read committed; the
// level goes with the statement that begins each one, so the connection's own level
// never changes and nothing is put back. Inside a transaction already open the outer
// unit owns the level: nothing changes.
class LeituraConfirmada {
public:
    explicit LeituraConfirmada(Conexao &c);
    ~LeituraConfirmada();
    LeituraConfirmada(const LeituraConfirmada &) = delete;
    LeituraConfirmada &operator=(const LeituraConfirmada &) = delete;

private:
    Conexao &c_;
    bool anterior_ = false;
    bool trocado_ = false;
};

} // namespace arv::db
