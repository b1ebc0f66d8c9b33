#pragma once

#include "core/ui/tela.h"
#include "finance/openers/aberturas.h"
#include "fiscal/screens/party_viewer/detalhe_razao_dados.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::fiscal {

// One address frame of the "Endereço" tabs: the postal-code chain, the number and
// the complement, and for the delivery and billing addresses their documents. Each
// control carries the name the screen has always given it.
struct PainelEndereco {
    QGroupBox *quadro = nullptr;
    QLabel *CEP = nullptr, *IDcep = nullptr, *CLG = nullptr, *ENDERECO = nullptr;
    QLineEdit *NUMERO = nullptr;
    QLabel *CCE = nullptr;
    QComboBox *NOME_CCE = nullptr;
    QLineEdit *COMPLEMENTO = nullptr;
    QLabel *cBAIRRO = nullptr, *BAIRRO = nullptr, *cREGIAO = nullptr, *REGIAO = nullptr;
    QLabel *CMUN = nullptr, *CIDADE = nullptr, *CUF = nullptr, *UF = nullptr, *ESTADO = nullptr;
    QLabel *CPAIS = nullptr, *PAIS = nullptr;
    // delivery and billing only
    ui::CaixaMascara *CNPJ = nullptr;
    QLineEdit *IE = nullptr;
    QRadioButton *ISENTO = nullptr, *OPTIE = nullptr;
};

// Procedures of the party viewer in its error tags, beside the template's.
namespace proc_razao {
inline constexpr int IDENTIFICAR_OUTROFORMULARIO = 8;
inline constexpr int BtSair_Click = 10;
inline constexpr int CHKEND_ENTREGAIGUAL_Click = 13;
inline constexpr int CHKEND_FATIGUAL_Click = 14;
} // namespace proc_razao

// The party viewer "DADOS DA RAZAO SOCIAL" (form 346): the registration record of
// one party of any type, read only: the party the posting screen chose, or the
// issuer or recipient of the document an NF-e view shows. The opener hands the
// role and the party; every opening starts from the designed captions, and the
// screen hands nothing back.
class FISCAL_SUBFRMDETALHE_RAZAO final : public ui::Tela {
    Q_OBJECT

public:
    FISCAL_SUBFRMDETALHE_RAZAO(const db::Sessao &sessao, const aberturas::DetalheRazao &detalhe,
                               QWidget *pai = nullptr);
    ~FISCAL_SUBFRMDETALHE_RAZAO() override;

    // Form_Load: the role, the identity, the record and the tabs.
    void iniciar();

    // Header.
    QGroupBox *const FRAOPCAO;
    QLabel *const rotuloSelecao; // LBLSELECAO
    QLabel *const LBLMNR_FISCAL;
    QLabel *const LBLNR_FISCAL;
    QLabel *const LBLMNR_DF;
    QLabel *const LBLNR_DF;
    QPushButton *const BTSAIR;

    QTabWidget *const TABGERAL;

    // "Dados".
    QGroupBox *const FRACLIENTE;
    QLabel *const LBLCRS;
    QLabel *const LBLIDcRS;
    QLabel *const LBLCADASTRO;
    QLabel *const LBLTIPO_RS;
    QLabel *const LBLRAZAO_SOCIAL;
    QLabel *const LBLFANTASIA;
    QLabel *const LBLETIQUETA;
    QLabel *const LBLCMZ;
    QLabel *const LBLMATRIZ;
    QGroupBox *const FRACLIENTE_PRINCIPAL;
    QLabel *const LBLCRS_PRI;
    QLabel *const LBLRAZAOPRINCIPAL;
    QComboBox *const CMBCLASSE;
    QLabel *const LBLMCPFCNPJ;
    ui::CaixaMascara *const MSKCNPJ;
    ui::CaixaMascara *const MSKCPF;
    QLabel *const LBLMRGIE;
    QLineEdit *const TXTIE;
    QLineEdit *const TXTRG;
    QRadioButton *const OPTISENTO;
    QRadioButton *const OPTIE;
    QComboBox *const CMBINDICADORIE;
    QLabel *const LBLCODIDIE;
    QLabel *const LBLCONTATOPRINCIPAL;
    QLabel *const LBLEMAIL;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLFAX;
    QLabel *const LblDtCadastro;
    QLabel *const LblDtAtualizacao;
    ui::CaixaMascara *const MSKNIVER;
    QLabel *const LBLESPECIE;
    QLabel *const LBLCODCONDOMINIO;

    // "Endereço".
    QTabWidget *const TABCADENDERECO;
    PainelEndereco PRINCIPAL; // FRAENDERECO_PRINCIPAL
    PainelEndereco ENTREGA;   // FRAENDERECO_PRINCIPAL_ENTREGA
    PainelEndereco FATURA;    // FRAENDERECO_PRINCIPAL_FATURA
    QCheckBox *const CHKEND_ENTREGAIGUAL;
    QCheckBox *const CHKEND_FATIGUAL;

    // "Outras Informaçoes": contacts and relationship, which this screen leaves empty.
    QTabWidget *const TABINFO;
    QTabWidget *const TABCONTATO;
    QTabWidget *const TABOUTROS;
    ui::Grade *const GRIDCONTATO;
    ui::Grade *const GRIDFONE;
    ui::Grade *const GRIDCOM;
    QPushButton *const BTCONTATO;
    QPushButton *const BTTELEFONE;
    QPushButton *const BTCOMUNICACAO;

    // "STATUS DO CLIENTE".
    QGroupBox *const FRAMOSTRA;
    std::array<QLabel *, 8> luzes{}; // LBLMS_RESTRICAO ... LBLMS_RELACIONAMENTO
    QLabel *const LBLSTATUSARVENTIS;
    QLabel *const LBLSTATUSPARADO;

    // Hidden values.
    QString LBLENTRFORM;        // the opener's role title
    QString LBLIDtRS;           // the party type: the opener's, then the record's
    QString LBLIDeRS;           // species code
    QString LBLSPS;             // the status code, the status panel's only input
    QString LBLCADASTROENTREGA; // "S": the delivery address is the main one
    QString LBLCADASTROFATURA;  // "S": the billing address is the main one

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    QWidget *paginaDados();
    QWidget *paginaEndereco();
    QWidget *paginaInformacoes();
    void montarStatus();

    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_STATUS_RAZAO();
    void CHKEND_ENTREGAIGUAL_Click();
    void CHKEND_FATIGUAL_Click();

    // The display steps of MOSTRAR_DADOS, in their order.
    void mostrarIdentidade(const FichaRazao &f);
    void mostrarClasse(const FichaRazao &f);
    void mostrarIndicadorIe(const FichaRazao &f);
    void mostrarDocumentos(const FichaRazao &f);
    void mostrarEnderecoPrincipal(const FichaRazao &f);
    void mostrarEntrega(const FichaRazao &f);
    void mostrarContato(const FichaRazao &f);

    aberturas::DetalheRazao detalhe_;
    AlvoRazao alvo_;
};

// Opens the viewer modally over pai for an opener's role and party.
void abrirFiscalSubfrmDetalheRazao(const db::Sessao &sessao, const aberturas::DetalheRazao &detalhe, QWidget *pai);

} // namespace arv::fiscal
