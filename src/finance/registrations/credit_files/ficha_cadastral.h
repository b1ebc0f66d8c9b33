#pragma once

#include "finance/registrations/credit_files/ficha_cadastral_dados.h"
#include "finance/registrations/credit_files/ficha_cadastral_disposicao.h"
#include "finance/registrations/credit_files/ficha_referencias.h"
#include "finance/registrations/credit_files/quadro_razao_social.h"

#include "core/ui/tela.h"

#include <QString>

#include <map>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
} // namespace arv::ui

namespace arv::partes {
class BlocoEndereco;
class PesquisaPartes;
struct ParteEncontrada;
} // namespace arv::partes

namespace arv::cadastros {

// What tells the two credit files apart: identity, steps, texts and the
// numbers of their procedures in the error tags.
struct DescritorFicha {
    Ficha ficha = Ficha::Cliente;
    qint32 cfs = 0;
    QString titulo;      // "CADASTRO FICHACADASTRO CLIENTE": the title of the screen in use
    QString legenda;     // window caption "FICHA CADASTRAL CLIENTE"
    QString tituloAjuda; // handed to the help window: "CADASTRO CLIENTE"
    QString abaDono;     // caption of the owner's tab
    QString classeFaltando, cepFaltando, numeroFaltando; // the partner checks that name the owner
    qint32 passoNovoSocio = 0, passoManterSocio = 0;
    struct Procedimentos {
        int CmbOpcao_Click = 10, GRIDDADOS_Click = 16, GRIDSOCIO_Click = 20, MOSTRAR_SOCIO = 21, LBLMNOME_Click = 25,
            MSKCEP_KeyPress = 26, MOSTRAR_CEP_SOCIO = 27, MSKCNPJ_LostFocus = 28, MSKCPF_LostFocus = 35,
            OPTFIM_Click = 41, OPTQQPARTE_Click = 42, OPTCOMECA_Click = 43, LBLLIMPARPESQUISA_Click = 44, TXTIE_LostFocus = 68,
            TXTNUMERO_Change = 71, TXTPESQUISA_Change = 79, TXTPESQUISA_KeyPress = 80, AJUSTAR_GRIDSELRAZAO = 82,
            CARREGAR_GRIDSELRAZAO = 83, CmbClasse_Click = 84, GRAVAR_SOCIO = 87, CMBINDICADORIE_Click = 88,
            CMBCOMPLEMENTO_Click = 89, CARREGAR_GRIDSOCIO = 91, BtAlterar_Click = 104, BtExcluir_Click = 105,
            BTFECHARSOCIO_Click = 138;
        // The company file's partner list: laid out and loaded under procedures of its own.
        int AJUSTAR_GRIDSELRAZAO_SOCIO = -1, CARREGAR_GRIDDADOS = -1;
    } proc;
    QString nomeGravar; // "GRAVAR_SIS_RS_CLIENTE_SOCIO"
};

// A credit file: one screen with a client variant and a company variant. The
// user picks a step, a reference kind where the step has one, the client or
// company (or, on the company file, a partner of the register) in the search
// grid, and works in the panels the step opens. The panels by mode, step and
// kind are data (ficha_cadastral_disposicao); the partners' data, address,
// share and capital are kept here; the reference panels stand empty for the
// references' own screens to fill. The client or company shown stands in the
// register frame the credit analysis shows too.
class FichaCadastral : public ui::Tela, public QuadroRazaoSocial {
    Q_OBJECT

public:
    const DescritorFicha D;

    // Hidden state.
    QString LBLCRS;      // the client or company on screen
    QString LBLCRSocio;  // the partner on screen
    QString LBLIDtREF;   // the reference kind's code
    QString LBLCODIDIE;  // the partner's state-registration indicator
    QString gTIPO_PESSOA; // the class of the client or company last shown: "F", "J", ... or "0" for none

    // Frame.
    QGroupBox *FRAOPCAO;
    QComboBox *CMBOPCAO, *CMBORDENAR;
    QLabel *LBLAJUDA;
    partes::PesquisaPartes *PESQUISA;
    ui::QuadroBusca *FRAGRID;
    ui::Grade *GRIDDADOS;
    QTabWidget *TABGERAL;
    QPushButton *BtSalvar, *BtAlterar, *BtExcluir, *BTCANCELAR, *BTSAIR, *BTAJUDA, *BTFECHARSOCIO;

    // Partners.
    ui::Grade *GRIDSOCIO;
    QTabWidget *TABSOCIO, *TABREFSOCIO;
    QGroupBox *FRADADOS_SOCIO;
    QLineEdit *TXTNOMECLIENTE, *TXTIE, *TXTRG, *TXTCELULAR, *TXTEMail, *TXTPARTEP, *TXTCAPITAL;
    QComboBox *CMBCLASSE, *CMBINDICADORIE, *CMBOCCARGO;
    QLabel *LBLMCPFCNPJ, *LBLMRGIE, *LBLMindIE;
    ui::CaixaMascara *MSKCNPJ, *MSKCPF, *MSKTELEFONE;
    QRadioButton *OPTIE, *OPTISENTO;
    partes::BlocoEndereco *ENDERECO;

    // The owner's references (tab 2 of TABGERAL): TABREFCLI with TABOUTRAS, or TABREFEMPRESA.
    QTabWidget *TABREFDONO, *TABOUTRAS = nullptr;
    // The client file's right-click menu "CADASTRO FINANCEIRO".
    QMenu *MNU_CADFICHA = nullptr;

    // One panel per reference table: its entry frame, its list, its close
    // button, the key of the reference opened (LBLIDfcB ...) and the code picked
    // in its registry box (LBLcBCO_REFCLI ...).
    struct PainelReferencia {
        const DescritorReferencia *d = nullptr;
        QGroupBox *entrada = nullptr, *lista = nullptr;
        ui::Grade *grade = nullptr;
        QPushButton *fechar = nullptr;
        QString chave;
        QString codigo;
        std::map<QString, QWidget *> controles; // by column
        QWidget *controle(QStringView coluna) const;
    };
    std::vector<PainelReferencia> referencias;
    // The panel of a kind of one side (nothing for a kind the file does not keep).
    PainelReferencia *painelReferencia(LadoReferencia lado, QStringView tipo);
    // The panel the step and the kind chosen work on.
    PainelReferencia *painelAtual();

    // Handlers the tests drive as the user would.
    void CmbOpcao_Click();
    void CmbClasse_Click();
    void CMBINDICADORIE_Click();
    void GRIDSOCIO_Click();
    void BTFECHARSOCIO_Click();
    void BtExcluir_Click();
    void MSKCNPJ_LostFocus();
    void MSKCPF_LostFocus();
    void TXTIE_LostFocus();
    void abrirReferencia(PainelReferencia &p);
    void fecharReferencia(PainelReferencia &p);
    void parteEscolhida(qint32 crs);
    // The partner on screen, as the save writes it.
    SocioFicha socioDaTela() const;
    bool passoSocio() const;

protected:
    FichaCadastral(const DescritorFicha &descritor, const db::Sessao &sessao, QWidget *pai);

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    void BTAJUDA_Click() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    // Building the screen, in the order of its tabs.
    void montarOpcoes();
    QWidget *montarDono();
    QWidget *montarSocios();
    QWidget *montarDadosSocio();
    void montarReferencias();
    void montarPaineisReferencia();
    void montarPainel(PainelReferencia &p);
    void ligarRegras();
    void renomearModelo();

    QString passo() const;
    bool passoSocios() const; // the company steps whose search lists partners
    void ajustarPesquisa(bool socios);
    // The list order of the next search, from CMBORDENAR.
    void ordenarPesquisa();
    void MOSTRAR_SOCIO();
    void exibirSocio(const db::Linha &socio);
    void exibirEmpresaDoSocio(qint32 chave);
    void carregarReferenciasDoSocio();
    void exibirParte(const db::Linha &parte);
    void CARREGAR_GRIDSOCIO();
    void aplicar(const Disposicao &d);
    void exibirSocioSomenteLeitura();
    // The references' side of the screen.
    std::optional<LadoReferencia> ladoDoPasso() const;
    void preencherListas(PainelReferencia &p);
    void carregarLista(PainelReferencia &p);
    void carregarListas(LadoReferencia lado);
    void limparReferencias();
    void esvaziarSocio();
    void exibirReferencia(PainelReferencia &p, const db::Linha &l);
    ReferenciaFicha referenciaDaTela(const PainelReferencia &p) const;
    std::optional<ui::Inconsistencia> consistirReferencia(PainelReferencia &p) const;
    bool gravarReferenciaDaTela(PainelReferencia &p);
    bool excluirReferenciaDaTela(LadoReferencia lado, const QString &pergunta);
    bool perguntarExclusao(const QString &pergunta);
    void saidaReferencia(QObject *objeto);
    std::optional<ui::Inconsistencia> falha(const QString &texto, QWidget *controle, int aba, bool comTitulo) const;
};

// Shows a combo's text: the item of that text, added when the list lacks it.
void mostrarTextoCombo(QComboBox *combo, const QString &texto);

} // namespace arv::cadastros
