#pragma once

#include "core/ui/tela.h"
#include "finance/treasury/loans/emprestimo_dados.h"
#include "finance/treasury/loans/plano_emprestimo.h"

#include <functional>
#include <optional>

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

namespace arv::tesouraria {

// "Financiamento": works out a loan granted ("EMPRESTIMO-RECEITA") or taken
// ("EMPRESTIMO-DESPESA"): the plan's instalment value, the schedule with its due
// dates and total, and a payment instrument for each instalment. Everything lives
// on the screen: saving checks the input and closes, and nothing is stored.
class FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO final : public ui::Tela {
    Q_OBJECT

public:
    // titulo: the opening title; moedaPadrao: the company's default currency, shown in every row.
    FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO(const db::Sessao &sessao, const QString &titulo,
                                            const QString &moedaPadrao, QWidget *pai = nullptr);

    // Loads the screen as the opener finds it: mode "INICIAR".
    void iniciar();

    // The side fixed by the opening title; none for any other title.
    std::optional<emprestimo::Lado> lado() const { return lado_; }
    // The payment type last chosen on this screen for its side.
    const QString &tipoPagamento() const { return tipoOpfi_; }

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;

    // Tab 0 "Emprestimo"
    QGroupBox *const FRAEMPRESTIMO;
    QLineEdit *const TXTVALOR;
    QGroupBox *const FRASELFIN;
    QLabel *const LBLMP;
    QComboBox *const CMBPARCELA;
    QLabel *const LBLSIGLAENT;
    QLineEdit *const TXTENTRADA;
    QLabel *const LBLMDTE;
    ui::CaixaMascara *const MSKDTENTR;
    ui::CaixaMascara *const MSKDT_OPER;
    QLineEdit *const TXTpISS;
    QLineEdit *const TXTpIOF;
    QLineEdit *const TXTTxServ;

    // Tab 1 "Financeira"
    QGroupBox *const FRAFINANCEIRA;
    QLineEdit *const TxtTarifa;
    QLineEdit *const TxtTxJuros;
    QComboBox *const CmbFinanc;
    QComboBox *const CMBTIPOJR;
    QLabel *const LBLnCambio;
    QLabel *const LBLFC_DT_HR_EM;

    // Tab 2 "Proposta": the instrument of one instalment
    QGroupBox *const FRAFIN;
    QGroupBox *const FRAOPERACAO;
    QLabel *const LBLMNRPARCELA;
    QLabel *const LBLPARCELA;
    QLabel *const LBLMVENC;
    ui::CaixaMascara *const MSKDTVENC;
    QLabel *const LBLMVLPGTO;
    QLineEdit *const TXTVLPAGTO;
    QLabel *const LBLMOPERACAO;
    QComboBox *const CMBTIPOOPERACAOFI;
    QLabel *const LBLOPERACAO;
    QComboBox *const CMBCONTA;
    QLabel *const LBLMOSTRABCO;
    QLabel *const LBLBANCO;
    QLabel *const LBLNUMERO;
    QLineEdit *const TXTDOCUMENTO;

    // Tabs 3 to 5
    QGroupBox *const FRALIMITES;
    QGroupBox *const FRADESPESA_APAGAR;
    QGroupBox *const FRARECEITA_ARECEBER;

    // Tab 6 "Pesquisa": the order filter
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRAOC;
    QRadioButton *const OPTOC;
    QRadioButton *const OPTNR_OC;
    QLabel *const LBLMTIPO_OC;
    QComboBox *const CMBTIPO_OC;
    QLabel *const LBLMPESQUISA_OC;
    QLineEdit *const TXTOC;
    QLabel *const LBLmItemOCC;
    QLineEdit *const TXTItemOC;
    QGroupBox *const FRACONTROLE;
    QLineEdit *const TXTNUMERO;

    // Tab 7 "Resultado"
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRATOTAL;
    QLabel *const LBLTOTAL;

    // Tab 8 "Informação"
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;
    QGroupBox *const FRAESTORNAR;

    QPushButton *const BtCalcular;
    QPushButton *const BtConcluir;
    QPushButton *const BtConfirmar;
    QPushButton *const BtSalvar;
    QPushButton *const BtImp;
    QPushButton *const BTANULAR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    // Tabs of TABGERAL by their design index.
    enum Aba { Emprestimo, Financeira, Proposta, Lancto, Despesa, Receita, Pesquisa, Resultado, Informacao };

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;

private:
    void montarTela();
    void ligarEventos();
    void mostrarAba(Aba aba, bool visivel);
    // The untagged trap of the procedures that first tell their own failure box.
    void guardarComAviso(const QString &nome, const std::function<void()> &corpo);

    // Commands (emprestimo_comandos.cpp)
    void BtCalcular_Click();
    void BtConcluir_Click();
    void BtSalvar_Click();
    void BTANULAR_Click();
    void CmbFinanc_Click();
    void CMBPARCELA_Click();
    std::optional<ui::Inconsistencia> consistirCalculo();
    std::optional<ui::Inconsistencia> consistirInstrumento();
    std::optional<ui::Inconsistencia> falha(const QString &texto, QWidget *controle, bool informacao);
    QString dataInicial() const;
    void anularInstrumento();

    // The grid and the instrument of an instalment (emprestimo_parcelas.cpp)
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS(const emprestimo::Cronograma &cronograma);
    void gravarInstrumento();
    void GRIDDADOS_Click();
    void VERIFICA_FECHAMENTO();
    void CMBTIPOOPERACAOFI_Click();
    void CMBCONTA_Click();
    void BtConfirmar_Click();
    void pronto();
    void entradaConta(const QString &legenda);
    void abrirCaptura();

    std::optional<emprestimo::Lado> lado_;
    QString moedaPadrao_;
    QString tipoOpfi_;
    // vFINANCIAMENTO of the last calculation: the base of the down payment proposed.
    texto::Dinheiro financiado_;
    // The input of the calculation, as its validation read it; the plan when its text is one.
    emprestimo::Pedido pedido_;
    std::optional<emprestimo::Plano> plano_;
    // The count text the count choice last prepared the fields for.
    QString contagemTratada_;
};

// Opens the loan screen modally for its opening title and returns when it closes.
void abrirFinanceiroFrmEmprestimosFinanciamento(const db::Sessao &sessao, const QString &titulo,
                                                const QString &moedaPadrao, QWidget *pai);

} // namespace arv::tesouraria
