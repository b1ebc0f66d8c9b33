#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

namespace arv::sessao {

// A small waiting window that closes itself six seconds after it is loaded.
class FINANCEIRO_FRMPROGRESSBAR final : public QDialog {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMPROGRESSBAR(QWidget *pai = nullptr);

    QProgressBar *const ProgressBar1;
    QLabel *const LBLMSGAJUDA;
    QLabel *const LBLMSG;
    QTimer *const Timer1;

    // The timer's tick: closes the window.
    void Timer1_Timer();
};

} // namespace arv::sessao
