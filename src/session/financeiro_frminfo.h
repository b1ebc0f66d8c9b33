/*
 * Declares the information window and the function that opens it. The constructor only lays the
 * window out, and carregar then fills it through the three protected overrides. Code that creates
 * the window itself must therefore call carregar too.
 */
#pragma once

#include "core/ui/tela.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace arv::sessao {

// Which build of the finance module is running and when it was last updated.
// Read-only.
class FINANCEIRO_FRMINFO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMINFO(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Loading: identifies the window and fills it once.
    void carregar();

    // Set again at each load by IDENTIFICAR_FORMULARIO, so a value assigned before carregar is
    // lost.
    QString LBLCMS = QStringLiteral("3");

    // The pointers are const: each one keeps the widget the constructor gave it.
    QTabWidget *const TABINFO;
    QLabel *const LBLMAJOR;
    QLabel *const LBLMINOR;
    QLabel *const LBLREVISION;
    QLabel *const LBLINFOSISTEMA;
    QLabel *const LBLUTC;
    QLabel *const LBLTIPO;
    QLabel *const LBLVERSAOSIS;
    QLabel *const LBLDATAHORA_ATUALIZAÇÃO_SISTEMA;
    QLabel *const LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC;
    QLabel *const LBLCOMPUTADOR;
    QLabel *const LBLPcTime;
    QLabel *const LBLSysTime;
    QLabel *const LBLLoadTime;
    QPushButton *const Command1;
    QPushButton *const Command2;
    QPushButton *const BTOK;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    // Each builder places labels that already exist and returns a new page for addTab, which takes
    // it over.
    QWidget *montarAbaSistema();
    QWidget *montarAbaSisOperacional();
    QWidget *montarAbaAtualizacao();
    QWidget *montarAbaDetalhes();
};

void abrirFinanceiroFrmInfo(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::sessao
