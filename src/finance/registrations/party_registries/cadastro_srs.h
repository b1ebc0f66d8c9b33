#pragma once

#include "core/ui/grade.h"
#include "core/ui/tela.h"
#include "finance/registrations/party_registries/cadastro_srs_dados.h"
#include "parties/filial.h"

#include <span>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
class QuadroBusca;
} // namespace arv::ui

namespace arv::cadastros {

// What tells the two twin registries of the credit file apart: the restriction
// bodies and the business partners.
struct DescritorSrs {
    QString titulo;  // the title other screens know it by ("CADASTRO PARCEIRO")
    QString legenda; // window caption
    qint32 cfs = 0;
    TabelaSrs tabela;
    qint32 passoManter = 0, passoBloquear = 0, passoLiberar = 0;
    QString legendaNome, legendaPesquisa, legendaSite;
    QString mensagemNome, tituloNome;
    QString mensagemEmail;
    QString perguntaExclusao;
    QString nomeGravar, nomeAjustar, nomeCarregar;
    std::span<const ui::Grade::Cabecalho> colunas;

    // The screen's procedures by their numbers in its error tags; 0 for one
    // recorded under no tag of its own.
    struct Procedimentos {
        int IDENTIFICAR_FORMULARIO = 0, CMBOPCAO_Click = 0, LIMPAR_CAMPOS = 0, BTCANCELAR_Click = 0,
            BtExcluir_Click = 0, BTSAIR_Click = 0, CONSISTE = 0, BtSalvar_Click = 0, CMBSEL_Click = 0,
            INICIAR_TELA = 0, CARREGAR_COMBO = 0, GRAVAR = 0, AJUSTAR_GRID = 0, CARREGAR_GRID = 0,
            GRIDDADOS_Click = 0, MOSTRAR_OBJETOS = 0, MOSTRAR_BOTOES = 0, TXTPESQUISA_KeyPress = 0,
            MOSTRAR_DADOS = 0, TXTNOME_Change = 0, TXTEMAIL_LostFocus = 0;
        // Partners: the party link.
        int CMBRAZAOSOCIAL_Click = 0, LBLRAZAOSOCIAL_Click = 0, LBLTIPORS_Click = 0;
    } proc;
};

// The twin screen of the restriction bodies and the partners: a list of the
// live rows of one status with a name search, and one row shown, entered,
// changed, blocked, released or deleted by the step chosen. The partner's
// screen also ties the partner to a client, supplier, carrier or accounting
// office, a head office through the branch picker.
class CadastroSrs : public ui::Tela, public partes::ReceptorFilial {
    Q_OBJECT

public:
    CadastroSrs(const DescritorSrs &descritor, const db::Sessao &sessao, QWidget *pai = nullptr);

    const DescritorSrs D;

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *rotuloSelecao = nullptr; // objectName "LBLSELECAO"
    QComboBox *CMBOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    ui::QuadroBusca *FRAGRID = nullptr;
    QLineEdit *TXTPESQUISA = nullptr;
    QComboBox *CMBORDENAR = nullptr;
    ui::Grade *GRIDDADOS = nullptr;
    QGroupBox *FRADADOS = nullptr;
    QLabel *LBLCODIGO = nullptr;
    QLineEdit *TXTNOME = nullptr, *TXTCONTATOPRINCIPAL = nullptr, *TXTEMAIL = nullptr, *TXTSITE = nullptr;
    ui::CaixaMascara *MSKTELEFONE = nullptr;
    QGroupBox *FRASTATUS = nullptr;
    QLabel *LBLSPS = nullptr, *LBLSTATUS = nullptr;
    QPushButton *BtExcluir = nullptr, *BTBLOQUEAR = nullptr, *BTLIBERAR = nullptr, *BTCANCELAR = nullptr,
                *BtAlterar = nullptr, *BtSalvar = nullptr, *btajuda = nullptr, *BtSair = nullptr;

    // The partner's party (null on the bodies' screen).
    QGroupBox *FRARAZAOSOCIAL = nullptr, *FRAMOSTRARRS = nullptr;
    QComboBox *CMBTIPORAZAO = nullptr, *CMBRAZAOSOCIAL = nullptr;
    QLabel *LBLTIPORS = nullptr, *LBLRAZAOSOCIAL = nullptr;

    // Hidden state.
    QString LBLSPS_NEW; // the status the next save writes
    QString LBLCRS, LBLCMZ, LBLIDcRS, LBLIDtRS, LBLMATRIZ;

    // The party kinds the partner may be tied to, in their order.
    static const QStringList &tiposRazao();

    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();

    // The branch picker's hand-back.
    QString tituloFilial() const override;
    partes::MatrizDoAbridor matrizEscolhida() const override;
    void receberEscolhaFilial(const partes::EscolhaFilial &escolha) override;
    void limparParteFilial() override;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;

private:
    void montarOpcoes();
    void montarDados();
    void montarParte(QWidget *pai);
    void ligarEventos();
    QString etiquetaDe(int procedimento) const;
    void guardarProc(int procedimento, const QString &nome, const std::function<void()> &corpo);

    void CMBOPCAO_Click();
    void AJUSTAR_GRID();
    void CARREGAR_GRID();
    void GRIDDADOS_Click();
    void TXTEMAIL_LostFocus();
    void ATUALIZAR_STATUS_ARVENTIS();
    // Writes the row by the step; false when the screen stays as it is (a refused insert).
    bool GRAVAR();
    // CONSISTE, the status, the write and the return to the start.
    void sequenciaGravar();
    void BtExcluir_Click();
    DadosSrs dadosDaTela() const;
    bool tipoEscolhido() const;
    void ajustarFonteRazao();
    void mostrarParteEscolhida();
};

} // namespace arv::cadastros
