#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/postings/adjustment/ajuste_titulo_dados.h"

#include <array>
#include <optional>

class QCheckBox;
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
} // namespace arv::ui

namespace arv::partes {
class PainelParte;
}

namespace arv::lancamentos {

// Who opens the adjustment: the payables forecast panel ("Ajustar Duplicata") or
// the receivables forecast screen ("Ajustar Fatura").
enum class OrigemAjuste { AjustarDuplicata, AjustarFatura };

// Title adjustment: finds an open trade bill, records a fine, interest and other
// charges, a discount, or only a new due date, and writes it into the bill.
class FINANCEIRO_FRMAJUSTE_FINANCEIRO final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    // tituloOrigem: the opener's title ("AJUSTAR DUPLICATA", "AJUSTAR FATURA") or a context word.
    FINANCEIRO_FRMAJUSTE_FINANCEIRO(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMAJUSTE_FINANCEIRO() override;

    // Tab pages, in the order of the tab set.
    enum Aba {
        Pesquisar = 0,
        ArqDespesa,
        Faturamento,
        Detalhes,
        DupliFat,
        AbaAjuste,
        Atualizar,
        Resultado,
        Informacao
    };

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;

    // Page 0: search.
    QWidget *const FRAPESQUISA;
    // The party: type and name lists (FRARAZAO), the party chosen (FRAMOSTRARRS) and its codes.
    partes::PainelParte *const PAINEL;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QComboBox *const CMBGRID; // no list: typing in it is refused
    // The date block (FRADATAS ... MSKDATAFIM) is the shared one, its captions links.
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLabel *const LBLMDOCFATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QGroupBox *const FRADETALHES_FATURA;
    QRadioButton *const OPTNFFATURA;
    QRadioButton *const OPTNFDUPLICATA;
    QLabel *const LBLMDESPREC; // the number group's heading, shown split over its five boxes
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QPushButton *const BTPESQUISAR;

    // Pages 1 to 3: filters this screen does not offer.
    QWidget *const FRAPESQUISA_ARQDESPESA;
    QWidget *const FRAPESQUISA_FILTRO_FATURAMENTO;
    QWidget *const FRAFILTRAR_DETALHES;

    // Page 4: the chosen title.
    QGroupBox *const FRADUPLIFAT;
    QLabel *const LBLMDUPLIFAT;
    QLabel *const LBLMDESPESARECEITA;
    QLabel *const LBLMDATATITULO;
    QLabel *const LBLNR_DUPLICATA;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLDT_DUPLI;
    QLabel *const LBLNR_FATURA;
    QLabel *const LBLNR_RECEITA;
    QLabel *const LBLDT_FATURA;
    QLabel *const LBLNR_PAR;
    QLabel *const LBLDT_EM;
    QLabel *const LBLDT_VCTO;
    QLabel *const LBLDT_PPGTO;
    QLabel *const LBLvDuplicata;
    QLabel *const LBLvOrig;
    QLabel *const LBLvACRE;
    QLabel *const LBLvDesc;
    QLabel *const LBLvAjuste;
    QLabel *const LBLDOCUMENTO;
    QLabel *const LBLOBSERVACAO;
    QLabel *const LBLSACADOR;
    QLabel *const LBLSACADO;

    // Page 5: type, reason and justification.
    QGroupBox *const FRAAJUSTE;
    QComboBox *const CMBTIPO_AJUSTE;
    QLabel *const LBLIDtAJUSTE;
    QComboBox *const CMBMOTIVO;
    QLabel *const LBLjAjuste;
    QLineEdit *const TXTJUSTIFICATIVA;
    QLabel *const LBLnAJUSTE;
    QLabel *const LBLFC_DT_HR_EM;

    // Page 6: new due date and amounts.
    QGroupBox *const FRAATUALIZAR;
    ui::CaixaMascara *const MSKDT_PROROGAR;
    QCheckBox *const CHKVALIDA;
    QGroupBox *const FRAAJUSTE_VALOR;
    QLineEdit *const TXTvMulta;
    QLineEdit *const TXTvJuros;
    QLineEdit *const TXTvOutros;
    QLabel *const LBLvAJUSTAR;
    QLabel *const LBLvAJUSTADO;
    QPushButton *const BtConcluir;
    // The menu a right click on the screen's background pops up.
    QMenu *MNU_AJUSTE = nullptr;

    // Page 7: result.
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLTOTAL;
    QLabel *const LBLPAGO;
    QLabel *const LBLABERTO;
    QLabel *const LBLITENSELECIONADOS;

    // Page 8: start page.
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;

    // Hidden state.
    QString LBLTIPO;    // "CREDITO" invoices, "DEBITO" trade bills
    QString LBLSPS_NEW; // status the save gives the title
    QString LBLPOSICAO; // the new due date against the current one
    QString LBLmDFat;   // code of the chosen invoice-note model

    // Public procedures of the screen.
    void CALCULAR_VALOR();
    void CARREGAR_GRIDDUPLICATA();
    void AJUSTAR_GRIDDUPLICATA_BOLETO();

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void montarPesquisa();
    void montarTitulo();
    void montarAjuste();
    void montarResultado();
    void ligarEventos();

    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    std::optional<ui::Inconsistencia> CONSISTE_TEMPO();
    void CMBMODELO_NFFATURA_Click();
    void OPTNFFATURA_Click();
    void OPTNFDUPLICATA_Click();
    void GRIDDADOS_Click();
    void CMBTIPO_AJUSTE_Click();
    void CMBMOTIVO_Click();
    void BtConcluir_Click();
    void ATUALIZAR_STATUS_ARVENTIS();
    void reiniciarNoContexto(const QString &contexto);
    void sairDaCaixa(QObject *caixa);
    void exibirDuplicata();
    FiltroTitulos filtro() const;

    // The bill as it was shown, so a change by another workstation is told at the save.
    std::optional<DuplicataExibida> exibida_;
    std::array<QLabel *, 5> legendasNumeros_{}; // the number group's heading, one caption per box
};

// Opens the title adjustment modally, as its opener's button does.
void abrirFinanceiroFrmAjusteFinanceiro(const db::Sessao &sessao, OrigemAjuste origem, QWidget *pai);

} // namespace arv::lancamentos
