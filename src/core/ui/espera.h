#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

namespace arv::ui {

// A long piece of work (reading a workbook) runs off the screen's thread, behind
// a waiting box with its text and a "Cancelar" button: the program keeps painting
// and answering, and the user may give up. Every such wait goes through here, so
// tests can run the work and answer the box as they answer messages.
class Espera {
public:
    // The work: it looks at the flag now and then, and stops soon once it is set.
    using Trabalho = std::function<void(const std::atomic_bool &desistir)>;

    virtual ~Espera() = default;
    // Runs the work on a thread of its own and returns once it has ended: true when
    // it ran to its end, false when the user gave up (what the work left is then
    // not to be used). An exception the work throws is thrown here, on the caller's
    // thread. The box is modal to the whole program while it waits, so nothing else
    // starts meanwhile.
    virtual bool esperar(QWidget *pai, const QString &texto, const Trabalho &trabalho) = 0;

    static Espera &atual();
    // Installs another service (tests); nullptr restores the default.
    static void instalar(Espera *servico);
    // The waiting box the program shows, whatever service is installed.
    static Espera &padrao();
};

} // namespace arv::ui
