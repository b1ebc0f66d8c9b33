/*
 * Stands in for the services that would make a test wait for a person: message boxes, modal
 * screens and long waits. Each takes its scripted answers from a queue, first in first out, and
 * falls back on a default when the queue is empty. One shared Servicos holds them, so a case has
 * to clear it or its leftovers reach the next.
 */
#include "servicos_teste.h"

#include "core/ui/titulo_entregue.h"

#include <QCoreApplication>
#include <QDialog>
#include <QThread>

#include <exception>
#include <thread>

namespace arv::teste {

ui::Mensagens::Resposta MensagensRoteirizadas::mostrar(QWidget *, const QString &texto, const QString &titulo,
                                                       Icone icone, Botoes botoes)
{
    vistas_.push_back({texto, titulo, icone, botoes});
    if (!respostas_.empty()) {
        const Resposta r = respostas_.front();
        respostas_.pop_front();
        return r;
    }
    return (botoes == Botoes::SimNao || botoes == Botoes::SimNaoCancelar) ? Resposta::Sim : Resposta::Ok;
}

QStringList MensagensRoteirizadas::textos() const
{
    QStringList r;
    for (const MensagemVista &v : vistas_)
        r << v.texto;
    return r;
}

void MensagensRoteirizadas::limpar()
{
    vistas_.clear();
    respostas_.clear();
}

int NavegadorTeste::exibirModal(QDialog *tela)
{
    // A guarded pointer: a screen deleted later reads as null here.
    abertas_ << QPointer<QDialog>(tela);
    tela->show();
    if (!passos_.empty()) {
        Passo p = std::move(passos_.front());
        // Removed before it runs, so a step that opens another screen hands that one the next
        // step.
        passos_.pop_front();
        return p(tela);
    }
    return tela->result();
}

void NavegadorTeste::limpar()
{
    passos_.clear();
    abertas_.clear();
}

bool EsperaRoteirizada::esperar(QWidget *, const QString &texto, const Trabalho &trabalho)
{
    textos_ << texto;
    std::atomic_bool desistir{false};
    if (!desistencias_.empty()) {
        desistir = desistencias_.front();
        desistencias_.pop_front();
    }
    std::atomic_bool terminou{false};
    std::exception_ptr falha;
    std::thread linha([&] {
        try {
            trabalho(desistir);
        } catch (...) {
            // An exception leaving the thread would end the process; it is kept and thrown again
            // to the caller after the join.
            falha = std::current_exception();
        }
        // Set last, on success and failure alike, or the loop below would never end.
        terminou = true;
    });
    while (!terminou) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (durante_)
            durante_(desistir);
        QThread::msleep(1);
    }
    linha.join();
    if (falha)
        std::rethrow_exception(falha);
    return !desistir;
}

void EsperaRoteirizada::limpar()
{
    desistencias_.clear();
    durante_ = nullptr;
    textos_.clear();
}

Servicos &Servicos::atual()
{
    static Servicos s;
    return s;
}

void Servicos::limpar()
{
    mensagens.limpar();
    navegador.limpar();
    // Each case starts as a fresh run: no title handed over yet.
    ui::TituloEntregue::esquecer();
    encerramento.limpar();
    espera.limpar();
}

} // namespace arv::teste
