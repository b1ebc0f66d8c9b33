#pragma once

#include <QString>

namespace arv::db {

class Conexao;

// A rebuild of work rows reads the books as they stand committed and locks no gap of
// its work table: two workstations rebuilding at once never wait on each other. The
// level is the connection's own, so it is put back before the connection is given
// back. Inside a transaction already open the outer unit owns the level: nothing changes.
class LeituraConfirmada {
public:
    explicit LeituraConfirmada(Conexao &c);
    ~LeituraConfirmada();
    LeituraConfirmada(const LeituraConfirmada &) = delete;
    LeituraConfirmada &operator=(const LeituraConfirmada &) = delete;

private:
    Conexao &c_;
    QString anterior_;
    bool trocado_ = false;
};

} // namespace arv::db
