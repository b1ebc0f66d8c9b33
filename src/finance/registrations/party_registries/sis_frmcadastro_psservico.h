#pragma once

#include "finance/registrations/party_registries/prestador_dados.h"

#include "parties/registries/cadastro_razao.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace arv::cadastros {

// The registry of service providers, party type 26, in SIS_RS_PSSERVICO: a
// person, a company or a foreigner, with register kind, label, field of work and
// activity, birthday and last-contact dates; each new provider is entered in the
// participant list in the same save.
class SIS_FRMCADASTRO_PSSERVICO final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_PSSERVICO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();

    // Identity: the class, indicator, document and label boxes are the
    // template's; the indicator's caption is this screen's.
    QLabel *LBLMindIE;
    // Field of work and its activity.
    QComboBox *CMBATUACAO, *CMBATIVIDADE;
    QGroupBox *FRAATIVIDADE;
    // Relationship.
    ui::CaixaMascara *MSKNIVER;
    // Search by a criterion: the value list of the field and the activity.
    QComboBox *CMBPESQUISA;
    // Hidden codes.
    QString LBLcATUA, LBLcATCOM;
    // The pages of "INFORMAÇOES": contacts and relationship.
    QTabWidget *TABINFO = nullptr;

    void CARREGAR_GRIDCONTATO() override;

    // Handlers the tests drive as the user would.
    void CMBCADASTRO_Click();
    void CmbClasse_Click() override;
    void CMBATUACAO_Click();
    void CMBATIVIDADE_Click();
    void CMBPESQUISA_Click();
    void MSKCPF_LostFocus();
    void TXTEMAIL_LostFocus();
    void TXTETIQUETA_LostFocus();
    void TXTFANTASIA_LostFocus();

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void mostrarProprios(const partes::RazaoLida &r) override;
    bool GRAVAR() override;
    void CMBSELPESQUISA_Click() override;
    db::Consulta condicaoDoCriterio(const QString &criterio, const QString &valor) const override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montarIdentidade();
    void montarRelacionamento();
    void montarInformacoes();
    void dicasDosBotoes();
    void ligarProprias();
    DadosPrestador dadosPrestador() const;
    // Whether another provider holds the text of a box; the warning when it does.
    void avisarOcupado(const QString &coluna, const QString &texto, const QString &aviso);
    std::optional<qint64> provedorEmAlteracao() const;

    // Set by the validation: the save looks the document up again.
    bool conferirDocumento_ = true;
};

// Opens it modally (menu "CADASTRO P.SERVIÇO").
void abrirSisFrmCadastroPsservico(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
