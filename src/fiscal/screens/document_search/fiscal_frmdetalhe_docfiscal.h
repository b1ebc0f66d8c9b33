#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "fiscal/screens/document_search/busca_documento.h"
#include "fiscal/screens/document_search/lista_documentos.h"
#include "fiscal/screens/vistas_documento.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}
namespace arv::partes {
class PainelParte;
}

namespace arv::fiscal {

// "CONSULTA - DOCUMENTO FISCAL": the way into the company's fiscal file. On the
// first tab the user picks the model, the issuer, the direction and a kind of
// number, types the number or the access key and presses Enter: the document's
// detail screen opens, or the documents of several parties that share the number
// are listed. On the second tab the file is narrowed by party, date and NF-e
// attributes and "&Pesquisar" lists the matches on the third, where a row click
// opens that document. It only reads. The date block (FRADATAS ... MSKDATAFIM) is
// the shared one; the party pick-list is the shared party filter.
class FISCAL_FRMDETALHE_DOCFISCAL final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    explicit FISCAL_FRMDETALHE_DOCFISCAL(const db::Sessao &sessao, QWidget *pai = nullptr);

    static constexpr qint32 kCfs = 166;

    // The title the branch picker knows this screen by.
    const QString LBLFORMULARIO = QStringLiteral("DETALHE DOC FISCAL");

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLNOME_PSE;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QWidget *const PAGINA_PESQUISAR;
    QWidget *const PAGINA_FILTRAR;
    QWidget *const PAGINA_RESULTADO;

    // Tab "Pesquisar Documento Fiscal ".
    QGroupBox *const FRADADOS;
    QComboBox *const CMBMODELOFISCAL;
    QLabel *const LBLmDF; // the chosen model's code, shown beside it
    QComboBox *const CMBIDENTIFICAO_EMISSOR;
    QLabel *const LBLMTIPO_NF;
    QComboBox *const CMBTIPO_NF;
    QGroupBox *const FRAPESQUISA;
    QComboBox *const CMBTIPODOC;
    QLineEdit *const TXTNUMERO;
    QGroupBox *const FRACHAVE_ACESSO;
    QLineEdit *const TXTCHAVE_PESQUISA;

    // Tab "Filtrar Detalhes".
    QGroupBox *const FRAFILTRAR_DETALHES;
    QGroupBox *const FRAOPCAO_CSTA;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QComboBox *const CMBGRID;
    QLabel *const LBLMFORMADEEMI;
    QComboBox *const CMBTIPODE_EMISSAONFe;
    QLabel *const LBLMDESTOP;
    QComboBox *const CMBDESTINO_OPERACAO;
    QLabel *const LBLMFINALIDADE;
    QComboBox *const CMBFINALIDADE;
    QLabel *const LBLMTIPOPRENOTA;
    QComboBox *const CMBNOME_PRENOTA;
    QLabel *const LBLMTIPOOFE;
    QComboBox *const CMBTIPO_OPFE;
    QLabel *const LBLMOFE;
    QComboBox *const CMBOPERACAO_ESPECIFICA;
    QLabel *const LBLMSITDF;
    QComboBox *const CMBSITUACAO_DF;
    QLabel *const LBLMNATUREZAOP;
    QComboBox *const CMBNATUREZA_OPERACAO;
    QLabel *const LBLCNOP; // the chosen nature's code, shown beside it
    QLabel *const LBLMSTATUS;
    QComboBox *const CMBSTATUS_ARVENTIS;
    partes::PainelParte *const PAINEL; // FRARAZAOSOCIAL and FRAMOSTRARRS

    // Tab "Resultado Pesquisa".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BtCancelar;
    QPushButton *const BtSair;
    QPushButton *const BTAJUDA;

    // The steering choices: the model's identifier, the issuer ("0" own, "1"
    // another party's) and the direction ("0" entry, "1" exit).
    QString LBLIDmDF;
    QString LBLIDF_EM;
    QString LBLtpNF;
    // The attribute filters' codes; empty: the filter is off.
    QString LBLtpEmis, LBLidDest, LBLFinNFe, LBLPRNF, LBLIDtOFE, LBLOFE, LBLIDsitDF, LBLSPS;

    // What the last search by number worked its way through (empty before it),
    // and the document it found.
    docfiscal::Numeros numeros;
    std::optional<ChaveDocumento> chaveEncontrada;

    // Where the detail screens are found; tests put their own.
    std::function<AbridorVista(VistaDocumento)> localizarVista = abridorDaVista;

    // Form_Load: "INICIAR" and on to "INFORMAR".
    void iniciar();

    // The filter the list search runs with; a number search's several documents
    // add their number.
    docfiscal::FiltroLista filtroDaTela(std::optional<qint32> numero) const;
    // Lists the documents the filters let through on "Resultado Pesquisa";
    // false when none (the user is told).
    bool CARREGAR_GRIDDF_DETALHE(std::optional<qint32> numero = std::nullopt);

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override {} // run by MOSTRAR_OBJETOS, before the mode changes
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;

private:
    void montar();
    void montarPesquisa();
    void montarFiltros();
    void ligar();
    void ligarFiltros();
    void ligarParte();
    void esquecerParte();
    void mostrarBotoes();
    void mostrarPagina(QWidget *pagina, bool visivel);
    void ATUALIZAR_PESQUISA();

    // Search by number or key.
    void TXTNUMERO_KeyPress();
    void TXTCHAVE_PESQUISA_KeyPress();
    void CMBTIPODOC_Click();
    // LBLPROCESSO "SEL", the check and, when it passes, the restart that opens the document.
    bool buscar(const QString &tipo);
    std::optional<ui::Inconsistencia> consistirNumero();
    std::optional<ui::Inconsistencia> consistirPesquisa();
    docfiscal::Escolhas escolhas() const;
    void abrirDocumento();
    void BTPESQUISAR_Click();
    void GRIDDADOS_Click(int linha);
    void AJUSTAR_GRIDDF_DETALHE();

    // Model, issuer, direction and attribute filters.
    // The model of that name chosen: its codes, the direction shown for the NF-e models.
    void escolherModelo(const QString &modelo);
    void CMBIDENTIFICAO_EMISSOR_Click();
    // The two handlers run by another procedure keep their own tags and names.
    void modeloGuardado(const QString &modelo);
    void emissorGuardado();
    void CMBTIPO_NF_Click();
    void CMBFINALIDADE_Click();
    void CMBTIPO_OPFE_Click();
    void preencherNaturezas();
    void tiposDeBusca(const QStringList &tipos, const QString &escolhido);

    QString tipoBusca_; // the kind of number of the search being run
};

// The launcher's "&Detalhe Documento Fiscal": the screen started and shown modally.
void abrirFiscalFrmDetalheDocfiscal(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::fiscal
