#pragma once

#include "core/ui/tela.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace arv::partes {
class BlocoEndereco;
}

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
} // namespace arv::ui

namespace arv::servicos {

// The user's own contact book: the contacts of the employee behind the signed-in
// user, searched in a list, shown read-only, changed, deleted and taken anew with
// an address from a postal code. It opens the calendar and the diary.
class SIS_FRMAGENDA final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMAGENDA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMAGENDA() override;

    // Steps of the actions: the list, and a new contact.
    static constexpr qint32 PASSO_PESQUISA = 2001;
    static constexpr qint32 PASSO_INCLUSAO = 1066;

    const QString LBLFORMULARIO = QStringLiteral("AGENDA");

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QComboBox *CMBOPCAO = nullptr;
    ui::QuadroBusca *FRAGRID = nullptr;
    QLineEdit *TXTPESQUISA = nullptr;
    QComboBox *CMBORDENAR = nullptr;
    ui::Grade *GRIDDADOS = nullptr;

    QGroupBox *FRACLIENTE = nullptr;
    QLineEdit *TXTAPELIDO = nullptr;
    QLineEdit *TXTNOMECLIENTE = nullptr;
    QComboBox *CMBOPCONTATO = nullptr;
    partes::BlocoEndereco *ENDERECO = nullptr;
    ui::CaixaMascara *MSKCEP = nullptr;
    QLabel *LBLUF = nullptr;
    QLabel *LBLCONDOMINIO = nullptr;
    QLineEdit *TXTENDERECO = nullptr;
    QLineEdit *TXTBAIRRO = nullptr;
    QLineEdit *TXTCIDADE = nullptr;
    QLineEdit *TXTDDD = nullptr;
    ui::CaixaMascara *MSKFAX = nullptr;
    ui::CaixaMascara *MSKFONE = nullptr;
    ui::CaixaMascara *MSKCELULAR = nullptr;
    QLineEdit *TXTBIP = nullptr;
    QLineEdit *TXTEMAIL = nullptr;

    QGroupBox *FRABOTOES = nullptr;
    QPushButton *BTANOTACAO = nullptr;
    QPushButton *BTFINANCEIRO = nullptr;
    QPushButton *BTPESSOAL = nullptr;
    QPushButton *BTTRABALHO = nullptr;
    QGroupBox *FRAANOTCAO = nullptr;
    QPlainTextEdit *TXTANOTACAO = nullptr;
    QGroupBox *FRAFINANCEIRO = nullptr;
    QGroupBox *FRAPESSOAL = nullptr;
    ui::CaixaMascara *MSKANIVERSARIO = nullptr;
    QGroupBox *FRATRABALHO = nullptr;

    QPushButton *BtSalvar = nullptr;
    QPushButton *BtAlterar = nullptr;
    QPushButton *BtExcluir = nullptr;
    QPushButton *BTCONSULTAR = nullptr;
    QPushButton *BTIMPRIMIR = nullptr;
    QPushButton *BTCALENDARIO = nullptr;
    QPushButton *BTAGCOMPR = nullptr;
    QPushButton *BTAGENDA = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BTSAIR = nullptr;

    // The contact picked or inserted last; 0 before any.
    qint32 contatoAtual() const { return nrContato_; }

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;

private:
    void montarContato();
    void montarPaginas();
    void ligarEventos();
    void CMBOPCAO_Click();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void GRAVAR_AGENDA();
    void BtExcluir_Click();
    void BTCALENDARIO_Click();
    void BTAGCOMPR_Click();
    void mostrarPagina(QGroupBox *pagina);
    void MSKCEP_LostFocus();
    void tomarEnderecoDoCep();
    void limparContato();
    void habilitarContato(bool habilitado);
    // The owner of the book, looked up at each action; tells the user when none.
    bool identificarDono();

    std::optional<qint32> cf_;
    qint32 nrContato_ = 0;
};

// Opens the contact book modally (the main window's "AGENDA").
void abrirSisFrmAgenda(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
