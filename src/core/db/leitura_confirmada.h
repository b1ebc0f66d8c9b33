#pragma once

#include <QString>

namespace arv::db {

class Conexao;

// The connection's next transactions at READ COMMITTED for as long as it lives: a
// rebuild of one session's work rows reads what stands committed and takes no gap
// lock another workstation's rebuild would wait on. The level is the connection's
// own, so it is put back before the connection is given back. On a connection
// already inside a transaction nothing changes: the outer unit owns its level.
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
