#pragma once

#include <exception>

namespace arv::db {

// The named step a save is in, kept outside its transaction so that a failure
// can be told under that step after the rollback; empty between steps.
struct PassoAtual {
    int procedimento = 0;
    const char *nome = nullptr;
};

// Marks one writer's step while it runs. A failure leaving the writer keeps the
// mark for the caller; a writer that returns gives back the step it was called in.
class NoPasso {
public:
    NoPasso(PassoAtual &atual, int procedimento, const char *nome)
        : atual_(atual), antes_(atual), excecoes_(std::uncaught_exceptions())
    {
        atual_ = {procedimento, nome};
    }
    ~NoPasso()
    {
        if (std::uncaught_exceptions() == excecoes_)
            atual_ = antes_;
    }
    NoPasso(const NoPasso &) = delete;
    NoPasso &operator=(const NoPasso &) = delete;

private:
    PassoAtual &atual_;
    const PassoAtual antes_;
    const int excecoes_;
};

} // namespace arv::db
