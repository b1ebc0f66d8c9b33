#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace arv::db {
class ErroBanco;
}

namespace arv::ui {

// Ends the application at once after a runtime error. The default leaves the
// process without running any screen's closing code; tests install a recorder
// (the guard returns after it, so nothing more of the handler runs).
class Encerramento {
public:
    virtual ~Encerramento() = default;
    virtual void encerrar(int codigo) = 0;

    static Encerramento &atual();
    static void instalar(Encerramento *e); // nullptr restores the default
};

// The runtime failure itself, as the plain box tells it when the registry cannot
// record it: the driver's error number (0 when there is none) and its text.
struct FalhaOriginal {
    int numero = 0;
    QString descricao;
    bool contada = false; // the user was told it already (a save's broken link): no plain box again
};

// Records a runtime failure in the error registry, tells the user its number and
// tag in the two system boxes, and ends the application. When the registry
// cannot be reached, one plain box gives the original failure's number and
// description (the registry keeps it and records it once the server is back).
void REGISTRAR_ERRO(const QString &pse, const QString &prc, const QString &tag, const QString &proc,
                    const FalhaOriginal &original = {});

// Identity of the running procedure for the guard.
struct Procedimento {
    QString pse;
    QString prc;
    QString tag;  // error tag, e.g. "F-0325-00012"
    QString nome; // the procedure's own name
};

// Runs one event handler; any exception it throws becomes a registry entry and
// the end of the application. A broken link to the server is first told as
// what became of the handler's save (see avisarDesfecho).
void executarGuardado(const Procedimento &p, const std::function<void()> &corpo);

// Tells the user, in one box, what became of a save whose link to the server
// broke, as the link's layer chose it (db::desfechoDaAcao): stored (`gravouAntes`:
// a unit of the same action committed before the link broke, and only a later
// statement failed), not saved, or its outcome unknown; the driver's text
// follows. False (nothing shown) for any other error.
bool avisarDesfecho(const db::ErroBanco &e, bool gravouAntes);

} // namespace arv::ui
