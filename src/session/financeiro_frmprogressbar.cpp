/*
 * Shows a waiting dialog that closes by itself through a single-shot timer, without any signal
 * from the work being waited for.
 */
#include "session/financeiro_frmprogressbar.h"

#include "core/ui/kit.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace arv::sessao {

namespace kit = ui::kit;

FINANCEIRO_FRMPROGRESSBAR::FINANCEIRO_FRMPROGRESSBAR(QWidget *pai)
    : QDialog(pai),
      ProgressBar1(new QProgressBar(this)),
      LBLMSGAJUDA(kit::legenda(this, QStringLiteral("POR FAVOR AGUARDE O TERMINO DO PROCESSO"), "LBLMSGAJUDA")),
      LBLMSG(kit::rotulo(this, "LBLMSG")),
      Timer1(new QTimer(this))
{
    setWindowTitle(QStringLiteral("BARRA DE TAREFA"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(LBLMSGAJUDA);
    v->addWidget(ProgressBar1);
    v->addWidget(LBLMSG);
    resize(420, 120);

    Timer1->setSingleShot(true);
    Timer1->setInterval(6000);
    connect(Timer1, &QTimer::timeout, this, &FINANCEIRO_FRMPROGRESSBAR::Timer1_Timer);
    // The six seconds count from construction, not from showing, and the tick arrives only while
    // an event loop runs.
    Timer1->start();
}

void FINANCEIRO_FRMPROGRESSBAR::Timer1_Timer()
{
    // On its own tick the single-shot timer has already stopped; this matters for a direct call,
    // which would otherwise leave a tick pending.
    Timer1->stop();
    close();
}

} // namespace arv::sessao
