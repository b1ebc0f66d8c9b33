#pragma once

#include "core/ui/grade.h"
#include "core/ui/tela.h"
#include "services/messages/mensagens_dados.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::servicos {

// The help line of the mail and task boxes is light red while a box is empty and
// light green while it holds something.
inline const QColor kAjudaVazia(255, 192, 192);
inline const QColor kAjudaComItens(192, 255, 192);

void pintarFundo(QLabel *rotulo, const QColor &cor);

// A missing part of what is to be sent: the information box titled
// "ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO".
void avisarFalta(QWidget *pai, const QString &texto);

// The help line of a box: with messages, and without.
struct LegendaCaixa {
    const char16_t *caixa, *com, *sem;
};

// What one screen's box list makes its own.
struct DescritorCaixa {
    std::span<const ui::Grade::Cabecalho> colunas;
    std::span<const LegendaCaixa> legendas;
    // The list's row of a message.
    QStringList (*linha)(const MensagemListada &m);
    // The colour of a row by its priority text; none keeps the grid's own.
    QColor (*corDaPrioridade)(const QString &prioridade);
    // An empty box hides the print button.
    bool vaziaSemImpressao;
    // The procedure that sets the list up again before a load.
    const char16_t *etiquetaAjustar, *nomeAjustar;
};

// A screen of messages addressed to one person, kept in boxes by status (the
// internal mail, the task manager): the action frame with the box and its help
// line, the box list, the new contact's fields, the buttons that read, archive
// and delete the message chosen, and the checks of an addressee.
class TelaMensagens : public ui::Tela {
    Q_OBJECT

public:
    ~TelaMensagens() override;

    // Modes of LBLPROCESSO both screens have beside the shared ones.
    static constexpr QStringView ANOTAR = u"ANOTAR";
    static constexpr QStringView LER = u"LER";
    static constexpr QStringView ARQUIVAR = u"ARQUIVAR";

    QGroupBox *FRAOPCAO = nullptr;
    QComboBox *CMBOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QTabWidget *TABGERAL = nullptr;
    QComboBox *CMBORDENAR = nullptr;
    QComboBox *CMBDESTINATARIO = nullptr;
    QPlainTextEdit *TXTASSUNTO = nullptr;

    // A new contact.
    QGroupBox *FRACONTATO = nullptr;
    QLineEdit *TXTCONTATO = nullptr;
    QLineEdit *TXTENDERECO = nullptr;
    QLineEdit *TXTNUMERO = nullptr;
    QLineEdit *TXTCOMPLEMENTO = nullptr;
    QLineEdit *TXTBAIRRO = nullptr;
    QLineEdit *TXTDDD = nullptr;
    QLineEdit *TXTEMail = nullptr;
    QComboBox *CMBCIDADE = nullptr;
    QLabel *LBLUF = nullptr;
    ui::CaixaMascara *MSKCEP = nullptr;
    ui::CaixaMascara *MSKTEL = nullptr;
    ui::CaixaMascara *MSKFAX = nullptr;
    ui::CaixaMascara *MSKCEL = nullptr;

    QPushButton *BTENVIAR = nullptr;
    QPushButton *BTLER = nullptr;
    QPushButton *BTARQUIVAR = nullptr;
    QPushButton *BtExcluir = nullptr;
    QPushButton *BtImp = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BTSAIR = nullptr;

protected:
    TelaMensagens(qint32 cfs, const db::Sessao &sessao, const DescritorCaixa &caixa, QWidget *pai);

    // A tab's page holding these frames, with a stretch below when asked.
    static QWidget *pagina(std::initializer_list<QWidget *> quadros, bool esticar = false);

    // The action frame: the action, the box and the help line, in the action row.
    void montarOpcao(const QString &titulo, int largura);
    // The screen's load, once its controls are built.
    void carregarTela();

    // The box chosen in CMBOPCAO, in the order of CMBORDENAR.
    virtual std::vector<MensagemListada> lerCaixaEscolhida(const QString &caixa, const QString &ordem) = 0;
    // The box's list again, under its procedure.
    virtual void recarregarCaixa() = 0;
    // After a write that found the message gone.
    virtual void mensagemSumiu() = 0;
    // The message chosen is forgotten after it was archived.
    virtual void esquecerEscolhida() {}

    // The list set up again: no rows, its columns, the print button hidden.
    void ajustarLista(ui::Grade *grade);
    // Reads the box chosen into the list, its help line in ajuda, its count in contagem (if any).
    void carregarLista(ui::Grade *grade, QLabel *ajuda, QLabel *contagem);

    // Writes the message's new status under the guard; false (told) when it was gone.
    bool gravarEstado(std::optional<qint32> nr, const QString &etiqueta, const QString &nome,
                      const std::function<bool(qint32)> &gravar);
    // Archives the message chosen, then the box again from the start.
    void arquivarEscolhida(std::optional<qint32> nr, const QString &etiqueta, const QString &nome,
                           const std::function<bool(qint32)> &gravar);
    // Deletes the message chosen once the user confirms (the mode set then, when
    // one is given), then the box again from the start.
    void excluirEscolhida(std::optional<qint32> nr, const QString &etiqueta, const QString &nome,
                          const std::function<bool(qint32)> &excluir, QStringView modoExclusao = {});

    void BTCANCELAR_Click();
    void CMBCIDADE_Click();
    // The addressee typed and chosen from the list, whose code is in codigo.
    std::optional<ui::Inconsistencia> consistirDestinatario(const QLabel *codigo) const;
    // The message's text written (told when not).
    std::optional<ui::Inconsistencia> consistirTexto();
    // A save's start: the mode, then the checks; false when one failed.
    bool consistirInclusao();

private:
    const DescritorCaixa &caixa_;
};

} // namespace arv::servicos
