/*
 * Runs a piece of work on its own thread while a modal box keeps the caller waiting in a local
 * event loop. The loop ends when the thread finishes, and the outcome comes back as a return value
 * or a rethrown exception. Cancelling only raises a flag that the work polls, so the wait still
 * lasts until the work returns. Callers reach the service through a replaceable pointer that falls
 * back to the built-in one.
 */
#include "core/ui/espera.h"

#include "core/ui/mensagens.h"

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace arv::ui {

namespace {

// The box: the text, a busy bar and "Cancelar".
class CaixaEspera final : public QDialog {
public:
    CaixaEspera(QWidget *pai, const QString &texto)
        : QDialog(pai), LBLMSG(new QLabel(texto, this)), ProgressBar1(new QProgressBar(this)),
          BtCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
    {
        setObjectName(QStringLiteral("CaixaEspera"));
        LBLMSG->setObjectName(QStringLiteral("LBLMSG"));
        ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
        BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
        setWindowTitle(tituloPadrao());
        setWindowModality(Qt::ApplicationModal);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        ProgressBar1->setRange(0, 0); // how long it takes is not known
        BtCancelar->setAutoDefault(false);
        auto *l = new QVBoxLayout(this);
        l->addWidget(LBLMSG);
        l->addWidget(ProgressBar1);
        l->addWidget(BtCancelar, 0, Qt::AlignRight);
    }
    // Escape and the window's close do not end the box: only the work does.
    void reject() override {}

    QLabel *const LBLMSG;
    QProgressBar *const ProgressBar1;
    QPushButton *const BtCancelar;
};

class EsperaPadrao final : public Espera {
public:
    bool esperar(QWidget *pai, const QString &texto, const Trabalho &trabalho) override
    {
        std::atomic_bool desistir{false};
        std::exception_ptr falha;
        std::unique_ptr<QThread> linha(QThread::create([&] {
            try {
                trabalho(desistir);
            } catch (...) {
                // An exception leaving the thread's function would end the program, so it is kept
                // here for the caller's thread.
                falha = std::current_exception();
            }
        }));
        QEventLoop laco;
        // The loop lives on the caller's thread, so quit arrives queued: work that ends before
        // exec() starts still ends the loop.
        QObject::connect(linha.get(), &QThread::finished, &laco, &QEventLoop::quit);
        CaixaEspera caixa(pai, texto);
        QObject::connect(caixa.BtCancelar, &QPushButton::clicked, &caixa, [&] {
            desistir = true;
            caixa.BtCancelar->setEnabled(false);
            caixa.LBLMSG->setText(QStringLiteral("CANCELANDO..."));
        });
        caixa.show();
        linha->start();
        laco.exec();
        // finished is emitted just before the thread really stops; destroying a running QThread is
        // fatal, and falha may be read only after this join.
        linha->wait();
        caixa.hide();
        // A failure wins over a cancel: it is thrown even when desistir is set.
        if (falha)
            std::rethrow_exception(falha);
        return !desistir;
    }
};

Espera *&instalada()
{
    static Espera *e = nullptr;
    return e;
}

} // namespace

Espera &Espera::padrao()
{
    static EsperaPadrao padrao;
    return padrao;
}

Espera &Espera::atual()
{
    return instalada() ? *instalada() : padrao();
}

void Espera::instalar(Espera *servico)
{
    // Only the pointer is kept, so the installed object must outlive its use.
    instalada() = servico;
}

} // namespace arv::ui
