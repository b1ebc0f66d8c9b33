#pragma once

#include "core/ui/tela.h"
#include "finance/postings/posting/modos_lancamento.h"

#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace arv::lancamentos {

// The hub from which a user works receivables or payables: its context word
// chooses the mode (control or manager, receivable or payable side), the mode's
// title, process steps and buttons; the buttons and the pop-up menu (right mouse
// button on the window) open the posting screen in its modes, the title
// settlement, the payables forecast panel, the finance query and, as they come,
// the other finance screens. A control mode's action opens the list of the side's
// titles (the payables operations panel, the invoice detail query); the manager
// modes' action has no screen behind it and is shown disabled, their reports and
// statistics open from their buttons. "Gerenciador" turns a control mode into the
// manager mode of its side.
class FINANCEIRO_FRMCTRLE_RECDESP final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCTRLE_RECDESP(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                                QWidget *pai = nullptr);

    // Process codes of the four modes.
    static constexpr qint32 PRC_CTRLE_RECEITA = 35001;
    static constexpr qint32 PRC_GER_RECEITA = 35008;
    static constexpr qint32 PRC_CTRLE_DESPESA = 35101;
    static constexpr qint32 PRC_GER_DESPESA = 35107;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLMLCTO; // side word of the mode: "RECEITA" or "DESPESA"
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;

    QPushButton *const BTLANCAR;
    QPushButton *const BTCOBRANCA;
    QPushButton *const BTDCC;
    QPushButton *const BTGERENCIADOR;
    QPushButton *const BTOC;
    QPushButton *const BTPREVPAG;
    QPushButton *const BTCONSULTA;
    QPushButton *const BTEMPRESTIMO;
    QPushButton *const BTDESPESA_CTRLEPF;
    QPushButton *const BTRELATORIO;
    QPushButton *const BTESTATISTICA;
    QPushButton *const BTCOMISSAO;
    QPushButton *const BTSOCIO;
    QPushButton *const BTRELFAT;
    QPushButton *const BTAJUDA;
    QPushButton *const BTCancelar;
    QPushButton *const BtSair;

    // The pop-up menu "CTRLE " and its entries.
    QMenu *const MNU_CTRL;
    QAction *const MNU_REPARO;
    QAction *const MENU_REIMPRIMIR;
    QAction *const MENU_ESTORNAR;

    // The side of the mode; Nenhum while the context word is none of the four.
    LadoLancamento lado() const;

    // Form_Load: the context word taken, the screen started in "INICIAR".
    void iniciar();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void BtCancelar_Click() override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void ligar(QPushButton *botao, int procedimento, const char *nome, void (FINANCEIRO_FRMCTRLE_RECDESP::*acao)());
    void BTLANCAR_Click();
    void BTCOBRANCA_Click();
    void BTGERENCIADOR_Click();
    void BTPREVPAG_Click();
    void BTSOCIO_Click();
    void BTEMPRESTIMO_Click();
    void BTDCC_Click();
    void BTCOMISSAO_Click();
    void BTOC_Click();
    void BTDESPESA_CTRLEPF_Click();
    void BTCONSULTA_Click();
    void BTRELATORIO_Click();
    void BTESTATISTICA_Click();
    void BTAJUDA_Click() override;
    void manutencao(const QString &acao);

    QString moedaPadrao_;
    QString contexto_;
};

} // namespace arv::lancamentos
