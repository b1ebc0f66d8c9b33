#pragma once

#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/ui/tela.h"
#include "finance/registrations/credit_files/quadro_razao_social.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
} // namespace arv::ui

namespace arv::partes {
class PesquisaPartes;
}

namespace arv::cadastros {

struct VisaoReferencia;

// The client credit analysis (form 238): the analyst finds a client by name and
// sees its registration, the references of its credit file and of its
// partners, its external credit history and its internal history; step 1018
// records an external-history entry, 1019 keeps them, 1020 records the analysis
// position with the credits for commerce and services, 1021 consults. The
// client stands in the register frame of the client's credit file.
class FINANCEIRO_FRMANALISE_CREDITO final : public ui::Tela, public QuadroRazaoSocial {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMANALISE_CREDITO(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Hidden state.
    QString LBLCRS, LBLPAFCC, LBLCCFIN_COM, LBLCCFIN_SERV, LBLIDfcH, LBLIDopR;

    // Top band and search.
    QLabel *LBLFORMULARIO, *LBLAJUDA;
    QGroupBox *FRAOPCAO, *FRAORDEN;
    QComboBox *CMBORDENAR;
    partes::PesquisaPartes *PESQUISA;
    ui::QuadroBusca *FRAGRID;
    ui::Grade *GRIDDADOS;
    QTabWidget *TABGERAL, *TABFINANCEIRO;

    // Page "Dados do Cliente": the register frame.

    // Page "Financeiro": the credit file's references.
    QGroupBox *FRAFICHACADASTRAL;
    QComboBox *CMBDETALHARFICHACAD;
    ui::Grade *GRIDREFERENCIAS;
    QLabel *LBLvCAPITALSOCIAL, *LBLDATAFUNDACAO;
    // The internal history.
    QGroupBox *FRAHISTRORICO_INTERNO, *FRADETALHE_OPERACAO;
    QComboBox *CMBHISTORICO_INTERNO;
    QLabel *LBLMSGHISTORICOINT;
    ui::Grade *GRIDDETALHE;
    // The external history.
    QGroupBox *FRAHISTORICOEX, *FRAHISTORICOEX_CAD;
    ui::Grade *GRIDHEXTERNO;
    QComboBox *CMBOPERACAOREALIZADA;
    QLineEdit *TXTRAZAO, *TXTvOPERACAO;
    ui::CaixaMascara *MSKDATA;
    QPlainTextEdit *TXTREFERENCIA_EXTERNA;
    QPushButton *BTFECHAR_REFHISTEXT;

    // Page "Analise do Credito".
    QGroupBox *FRAANILSECREDITO, *FRACREDITO;
    QComboBox *CMBPOSICAOANALISE, *CMBCREDITO_COM, *CMBCREDITO_SERV;
    QLineEdit *TXTOBS_ANALISE, *TXTvCREDITOCOM, *TXTvCREDITOSERV;

    QPushButton *BtSalvar, *BtAlterar, *BtExcluir, *BTCancel, *BTSAIR, *BTAJUDA;

    // Handlers the tests drive as the user would.
    void CMBPOSICAOANALISE_Click();
    void CMBCREDITO_COM_Click();
    void CMBCREDITO_SERV_Click();
    void CMBOPERACAOREALIZADA_Click();
    void MSKDATA_LostFocus();
    void GRIDHEXTERNO_Click();
    void BTFECHAR_REFHISTEXT_Click();
    void BtExcluir_Click();
    void CMBHISTORICO_INTERNO_Click();
    void CMBDETALHARFICHACAD_Click();
    void clienteEscolhido(qint32 crs);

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
    void BTAJUDA_Click() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *montarCliente();
    QWidget *montarFinanceiro();
    QWidget *montarAnalise();
    void ligarRegras();
    qint32 passo() const { return PSE.value_or(0); }
    qint32 cliente() const;
    void exibirCliente(const db::Linha &a);
    void mostrarPaginas(std::initializer_list<int> geral, std::initializer_list<int> financeiro);
    std::optional<ui::Inconsistencia> falha(const QString &texto, QWidget *controle) const;
    std::optional<ui::Inconsistencia> consistirHistorico() const;
    std::optional<ui::Inconsistencia> consistirAnalise() const;
    static QString codigoTipoCredito(const QString &nome);

    // The lists: each lays its grid out afresh, then fills it.
    void AJUSTAR_GRIDREFCLI_HISTORICOEXT();
    void CARREGAR_GRIDREFCLI_HISTORICOEXT();
    void AJUSTAR_GRIDFATGERAL();
    void CARREGAR_GRIDFATGERAL();
    void AJUSTAR_GRIDPAGOFORAPRAZO();
    void CARREGAR_GRIDPAGOFORAPRAZO();
    void ajustarReferencias(const VisaoReferencia &v);
    void carregarReferencias(const VisaoReferencia &v);
    // The loaders' bodies, run under their procedures' tags.
    void carregarReceitas();
    void carregarPagamentos();
    void lerReferencias(const VisaoReferencia &v);
    void GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT();
    void gravarAnalise();
};

// Opens it modally (main menu "ANALISE CREDITO").
void abrirFinanceiroFrmAnaliseCredito(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
