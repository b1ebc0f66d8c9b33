#pragma once

#include "core/ui/tela.h"
#include "finance/registrations/operations/entrada_despesa.h"

#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

// The screen's own mode words beside the shared ones.
namespace transporte::modo {
inline constexpr QStringView SELECIONAR = u"SELECIONAR";
inline constexpr QStringView LANCAR_DESPESA = u"LANCAR DESPESA";
inline constexpr QStringView LANCAR_DESPESA_XML = u"LANCAR DESPESA XML";
inline constexpr QStringView ENCERRAR = u"ENCERRAR";
} // namespace transporte::modo

// What an opener hands over: its title and the mode the screen starts in (empty:
// "INICIAR"). For a stored expense, its number ("ALTERAR", "EXCLUIR") or the bill
// list with its current row (the other modes): the screen shows it before it opens.
struct AberturaTransporte {
    QString titulo;
    QString modo;
    std::optional<qint32> NR_DESPESA;
    // Rows of the bill list (bill number, value, entry date, due date, instalment,
    // payment type and form) and the current one, 1 the first.
    std::vector<QStringList> duplicatas;
    int duplicataAtual = 1;
};

// "CONTROLE DE DESPESA TRANSPORTE": the control of a transport expense. The user
// picks an action and an expense kind; each mode lays out its pages and lists,
// CONSISTE checks the expense, and a new one is compared with the party's stored
// expenses before it goes on. The screen stores nothing.
class FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA(const db::Sessao &sessao, const QString &moedaPadrao,
                                          QWidget *pai = nullptr);
    ~FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA() override;

    // Form_Load: the opener's title kept, mode "INICIAR".
    void Form_Load(const QString &tituloOpener);

    // Shows a stored expense: by its number in LBLNR_DESPESA in "ALTERAR" and
    // "EXCLUIR" (a paid one refused), else by the current row of the bill list.
    void mostrarDados();
    // LBLSPS_NEW := 730, the open payable.
    void ATUALIZAR_STATUS_ARVENTIS();
    // Asks, kind by kind, whether to go on when the party already has a like
    // expense; true when the user went on (or nothing was asked).
    bool CONSISTE_ARQUIVO();

    // Hidden state of the old labels.
    const QString LBLFORMULARIO = QStringLiteral("CTRLE DESPESA TRANSPORTE");
    QString gTITULO_ORIGEM;
    QString LBLIDtDespesa;
    QString LBLCRS;
    QString LBLTPAR;
    QString LBLSPS_NEW;
    QString LBLESPECIE;             // the party kind of a shown expense (ESPECIE_RS)
    QString LBLDOCUMENTO;           // its document
    QString LBLCCC;
    QString gVER;                   // "VER" after a failed check or a No to a duplicate question

    // Above the tabs.
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRASTATUS;
    QLabel *const LBLSELECIONADO;
    QLabel *const LBLMSGAJUDA;
    QTabWidget *const TABGERAL;

    // Page 0 "Razão Social".
    QGroupBox *const FRARAZAOSOCIAL;
    QLabel *const LBLRAZAOSOCIAL;
    QComboBox *const CMBTIPORAZAO;
    QGroupBox *const FRAOPCSTRAZAO;
    QGroupBox *const FRAGRID;
    QGroupBox *const FRATELEFONE;
    QGroupBox *const FRADOC;
    QGroupBox *const FRACONTA;
    QGroupBox *const FRACONTACORRENTE;
    QComboBox *const CMBCONTA;

    // Page 1 "Despesa".
    QGroupBox *const FRADESPESA;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLCFDTHR_EMISSAO;
    ui::CaixaMascara *const MSKDT_DESPESA;
    QLineEdit *const TXTvDESPESA;
    QComboBox *const CMBMOEDA_ORIGINAL;
    QLabel *const LBLSIGLA;
    QLabel *const LBLCFMO;
    QLineEdit *const TXTOBSERVACAO;
    QGroupBox *const FRAESTATISTICA;
    QLabel *const LBLTPD;
    QLabel *const LBLNOME_DESPCOD;
    QLabel *const LBLCENTRO_CUSTO;
    QLabel *const LBLcGD;
    QLabel *const LBLNOME_GASTO;
    QLabel *const LBLGRD;
    QGroupBox *const FRADOCUMENTO_FISCAL;
    QLineEdit *const TXTNR_DF;
    ui::CaixaMascara *const MSKDT_DF;
    QGroupBox *const FRACHAVEACESSO;
    QGroupBox *const FRACTRL;
    QLabel *const LBLCTRL;
    QLabel *const LBLNRCTRL;

    // Page 2 "Pagamento", laid out as the other expense screens lay it.
    cadastros::PagamentoDespesa pagamento;
    QGroupBox *const FRAOPFI;
    QGroupBox *const FRAOPFI_OPERACAO;
    cadastros::SeletorOperacao *const seletor;
    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPERACAO_FINANCEIRA;
    QLabel *const LBLOPFI;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_CtaCC;
    QComboBox *const CMBCONTA_CORRENTE;
    QLineEdit *const TXTNRDOCBANCARIO;
    QGroupBox *const FRAOPFI_PARCELA;
    QGroupBox *const FRAOPFI_CtaCartao;
    QGroupBox *const FRAOPFI_DOCUMENTOOP;
    QGroupBox *const FRAOPFI_BOLETO;
    QGroupBox *const FRAOPFI_XML;
    QGroupBox *const FRAOPFI_XML_DETALHE;
    QGroupBox *const FRAOPFI_XML_OPERACAO;
    QGroupBox *const FRAOPFI_XML_VENCTO;
    QGroupBox *const FRAOPFI_XML_PARCELA;
    ui::Grade *const GRIDDADOS;

    // The bill list: bill number, value, entry date, due date, instalment,
    // payment type and form.
    ui::Grade *const GRIDDESPESA;

    QPushButton *const BtSalvar;
    QPushButton *const BtConcluir;
    QPushButton *const BtConfirmar;
    QPushButton *const BtAbortar;
    QPushButton *const BTCARREGARRAZAO;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    enum Pagina { RazaoSocial = 0, Despesa = 1, Pagamento = 2 };

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;

private:
    QWidget *montarAbaRazao();
    QWidget *montarAbaDespesa();
    QWidget *montarAbaPagamento();
    void montarTela();
    void ligarEventos();

    void CMBOPCAO_Click();
    void CMBMOEDA_ORIGINAL_Click();
    void BtSalvar_Click();
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;

    void preencherTiposPagamento();
    void escolherMoeda(const QString &nome);
    void definirTipoRazao(const QString &tipo);
    void mostrarPagamento(const QString &tipo, const QString &forma, const QString &operacao);
    void mostrarPelaDuplicata();
    bool mostrarPeloNumero();
    void mostrarEstatistica();
    // The refused field takes the focus, or with primeiroNaTab becomes the first stop
    // of the tab order while the focus stays where the user was.
    std::optional<ui::Inconsistencia> falha(const QString &texto, const QString &titulo, QWidget *controle,
                                            bool primeiroNaTab = false);
    bool perguntar(const QString &texto);

    const QString moedaPadrao_;
};

// Opens the screen modally as the suite's other modules open it: their title, the
// mode, INICIAR_TELA.
void abrirFinanceiroFrmTransporteCtrleDespesa(const db::Sessao &sessao, const QString &moedaPadrao,
                                              const AberturaTransporte &abertura, QWidget *pai);

} // namespace arv::compras
