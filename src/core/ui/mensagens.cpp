/*
 * Shows the program's message boxes through one replaceable service and turns the button pressed
 * into a Resposta. MSG and PERGUNTAR fill in the title and ask Mensagens::atual() at each call, so
 * a service installed later takes effect from the next box on. The installed pointer is shared by
 * the whole process.
 */
#include "core/ui/mensagens.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace arv::ui {

namespace {

class MensagensPadrao final : public Mensagens {
public:
    Resposta mostrar(QWidget *pai, const QString &texto, const QString &titulo, Icone icone, Botoes botoes) override
    {
        QMessageBox caixa(pai);
        caixa.setWindowTitle(titulo);
        caixa.setText(texto);
        switch (icone) {
        case Icone::Nenhum: caixa.setIcon(QMessageBox::NoIcon); break;
        case Icone::Informacao: caixa.setIcon(QMessageBox::Information); break;
        case Icone::Alerta: caixa.setIcon(QMessageBox::Warning); break;
        case Icone::Critico: caixa.setIcon(QMessageBox::Critical); break;
        }
        switch (botoes) {
        case Botoes::Ok: caixa.setStandardButtons(QMessageBox::Ok); break;
        case Botoes::OkCancelar: caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Botoes::SimNao: caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Botoes::SimNaoCancelar:
            caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (caixa.exec()) {
        case QMessageBox::Yes: return Resposta::Sim;
        case QMessageBox::No: return Resposta::Nao;
        case QMessageBox::Cancel: return Resposta::Cancelar;
        // The OK button ends here and gives Ok. A yes/no box ended by anything but its two buttons
        // counts as No, so PERGUNTAR then gives false.
        default: return botoes == Botoes::SimNao ? Resposta::Nao : Resposta::Ok;
        }
    }
};

// Returned by reference, so atual() reads and instalar() writes the same pointer. It is never
// deleted here: whoever installs a service keeps it alive until another one, or nullptr, takes its
// place.
Mensagens *&instalado()
{
    static Mensagens *m = nullptr;
    return m;
}

} // namespace

Mensagens &Mensagens::atual()
{
    static MensagensPadrao padrao;
    return instalado() ? *instalado() : padrao;
}

void Mensagens::instalar(Mensagens *servico)
{
    instalado() = servico;
}

QString tituloPadrao()
{
    // Read at each call, so the box carries the application name set at that moment.
    return QCoreApplication::applicationName();
}

void MSG(const QString &texto, const QString &titulo, QWidget *pai)
{
    Mensagens::atual().mostrar(pai, texto, titulo.isEmpty() ? tituloPadrao() : titulo, Mensagens::Icone::Nenhum,
                               Mensagens::Botoes::Ok);
}

bool PERGUNTAR(const QString &texto, const QString &titulo, QWidget *pai)
{
    // The system's questions carry no icon: Yes and No alone.
    return Mensagens::atual().mostrar(pai, texto, titulo.isEmpty() ? tituloPadrao() : titulo,
                                      Mensagens::Icone::Nenhum, Mensagens::Botoes::SimNao)
        == Mensagens::Resposta::Sim;
}

} // namespace arv::ui
