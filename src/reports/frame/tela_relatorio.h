#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"

#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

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

namespace arv::partes {
class PainelParte;
}

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::relatorios {

struct DadosListagemGrade;

// The report screens' filters: a caption the user clicks to empty its filter, and a
// number box of nine digits at most, so every number fits its column.
inline constexpr ui::kit::Rotulo kLegendaFiltro{.mao = true};
inline constexpr ui::kit::Caixa kCaixaNumero{.maximo = 9};

// A caption of the frame and whether the user clicks it.
struct LegendaRelatorio {
    QString texto{};
    bool mao = false;
};

// The help line under a synthetic report's grouping boxes.
QString textoAjudaSintetico();

// The presentation of a report: analytic or synthetic, the order, the report's
// layout and the grid's kind. Without a title the frame makes no frame of its own
// for them: the screen lays them in one of its frames.
struct ApresentacaoRelatorio {
    QString titulo{};                            // FRARELATORIO's
    bool analiticoSintetico = true;              // OPTANALITICO and OPTSINTETICO
    QString analitico = QStringLiteral("RELATORIO ANALITICO");
    QString sintetico = QStringLiteral("RELATORIO SINTETICO");
    LegendaRelatorio ordenar{};                  // LBLMORDENAR over CMBORDENAR
    std::optional<LegendaRelatorio> relatorio{}; // LBLMRELATORIO over CMBRELATORIO
    bool grid = true;                            // LBLMGRID over CMBGRID
    // The lists take no typing; false: only CMBSEL and CMBOPCAO refuse it.
    bool semDigitacao = true;
};

// Where the frame's handlers stand in the error registry. The first ones are always
// wired (an empty tag runs outside the guard); one left out of the others is not.
struct EventosRelatorio {
    ui::Etiqueta opcao{};     // CMBOPCAO_Click
    ui::Etiqueta pesquisar{}; // BTPESQUISAR_Click
    ui::Etiqueta cancelar{};
    QString nomeCancelar = QStringLiteral("BTCANCELAR_Click");
    ui::Etiqueta sair{};     // BtSair_Click
    ui::Etiqueta ajuda{};    // BTAJUDA_Click
    ui::Etiqueta imprimir{}; // BtImp_Click
    ui::Etiqueta exportar{}; // BTEXCEL_Click
    ui::Etiqueta ordenar{};  // CMBORDENAR_Click
    std::optional<ui::Etiqueta> legendaOrdenar{};   // LBLMORDENAR_Click: the order emptied
    std::optional<ui::Etiqueta> legendaRelatorio{}; // LBLMRELATORIO_Click: the layout emptied
    std::optional<ui::Etiqueta> analitico{};        // OPTANALITICO_Click
    std::optional<ui::Etiqueta> sintetico{};        // OPTSINTETICO_Click
    bool formaAtualiza = false;                     // a form chosen withdraws the result
    // The lists that are only picked from and whose key rule the screen's error
    // registry knows by a tag of its own: every key is dropped under that tag. The
    // others drop typed characters outside any guard.
    std::optional<ui::Etiqueta> teclaAcao{};      // CMBSEL_KeyPress
    std::optional<ui::Etiqueta> teclaOpcao{};     // CMBOPCAO_KeyPress
    std::optional<ui::Etiqueta> teclaOrdenar{};   // CMBORDENAR_KeyPress
    QString nomeTeclaOrdenar = QStringLiteral("CMBORDENAR_KeyPress");
    std::optional<ui::Etiqueta> teclaGrade{};     // CMBGRID_KeyPress
    std::optional<ui::Etiqueta> teclaLeiaute{};   // CMBRELATORIO_KeyPress
    std::optional<ui::Etiqueta> teclaTipoRazao{}; // CMBTIPORAZAO_KeyPress
};

// What distinguishes one report screen on the frame: its identity, captions, parts,
// the tags of its handlers, and what its print and export write. Each screen keeps
// one, alive as long as the program.
struct DescricaoRelatorio {
    QChar area{};
    qint32 cfs = 0;
    ui::FormaEtiqueta forma = ui::FormaEtiqueta::Hifenizada;
    ui::BlocoDatas::Opcoes datas{};
    // The screen's title, by which the branch picker and the product finder know it.
    QString titulo{};
    QString tituloJanela{};
    QSize tamanho{};
    int larguraOpcao = 0; // CMBOPCAO's width in characters; 0 for Qt's own

    // The party frame's captions.
    QString tituloRazao{};
    QString tituloRazaoSelecionada = QStringLiteral("RAZAO SOCIAL SELECIONADA");

    // The buttons' captions and tips.
    QString imprimir = QStringLiteral("&Imprimir");
    QString cancelar = QStringLiteral("&Cancelar");
    QString ajuda = QStringLiteral("AJUDA");
    QString dicaCancelar{};
    QString dicaAjuda{};
    // The buttons in the row under the body, in sight when the body scrolls.
    bool botoesFixos = false;

    ApresentacaoRelatorio apresentacao{};
    bool agrupamento = true; // FRAAGRUPAMENTO, the synthetic report's grouping boxes

    EventosRelatorio eventos{};

    // Print: the tag of IMPRESSAO, the success message; export: the sheet's title.
    ui::Etiqueta impressao{};
    QString avisoImpressao = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");
    QString planilha{};
};

// The frame of the report screens: the action and report lists with the help line,
// the introduction, the tab set, the party filter, the presentation and grouping
// choices, the result grid with its count, the six buttons; the modes' common part,
// the result shown or withdrawn, the print through the printer choice and the
// export. A screen builds its own filters, lays out its pages and hands them to
// montarQuadro(), and answers the hooks.
class TelaRelatorio : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    TelaRelatorio(const DescricaoRelatorio &descricao, const db::Sessao &sessao, QWidget *pai);
    ~TelaRelatorio() override;

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRADADOS;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRARESULTADO;

    // Party.
    partes::PainelParte *const PAINEL;

    // Presentation; null where the screen's description has none.
    QGroupBox *const FRARELATORIO;
    QRadioButton *const OPTANALITICO;
    QRadioButton *const OPTSINTETICO;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QLabel *const LBLMRELATORIO;
    QComboBox *const CMBRELATORIO;
    QLabel *const LBLMGRID;
    QComboBox *const CMBGRID;
    QGroupBox *const FRAAGRUPAMENTO;

    // Result.
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;

    // Buttons.
    QPushButton *const BTPESQUISAR;
    QPushButton *const BtImp;
    QPushButton *const BTEXCEL;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BtSair;

    // A filter changed: the result on screen no longer stands for it.
    virtual void ATUALIZAR_PESQUISA() = 0;

protected:
    // A tab page: its frame and caption.
    struct Aba {
        QGroupBox *quadro;
        QString titulo;
    };

    // The action row, the tab pages in their order, the body (the introduction above
    // the tabs unless it is one of the pages) and the buttons, the window's size; the
    // Tab order through `ordemTab`, then the grouping boxes, the result and the
    // buttons. Called once, at the end of the constructor.
    void montarQuadro(std::initializer_list<Aba> abas, std::initializer_list<QWidget *> ordemTab);
    // The presentation choices laid out in a frame (FRARELATORIO, or the screen's own).
    void montarApresentacao(QGroupBox *quadro);
    // The grouping boxes in FRAAGRUPAMENTO: in columns of `linhas`, with a help line under them.
    void montarAgrupamento(std::initializer_list<QCheckBox *> caixas, int linhas = 0, QLabel *ajuda = nullptr);

    // The page that holds a frame, or -1.
    int paginaDe(const QGroupBox *quadro) const;
    void mostrarPagina(int pagina, bool visivel);
    void mostrarPagina(const QGroupBox *quadro, bool visivel);
    void esconderPaginas();
    // The presentation lists of the product and exit reports' step: the date bases
    // given, one grid kind, the layouts and orderings of the report `cREL`.
    void listasDaApresentacao(const QStringList &bases, qint32 cREL);
    // The same lists by what the report holds: the product orderings, the "SAIDA" layout.
    void listasDaApresentacao(const QStringList &bases, bool porProduto, bool comSaida);

    // The buttons of the three modes: the exit and help always, Cancel after "INICIAR".
    void mostrarBotoesDoModo();
    // The frame's part of the three modes ("INICIAR", "INFORMAR", "RELATORIO"): the
    // buttons of the mode, the frame's parts and the screen's given hidden, every page
    // hidden, the action row with the mode's help line; the report list from
    // "INFORMAR" on, the introduction until a report is chosen, then the tabs with the
    // first page. True in "RELATORIO".
    bool mostrarModo(const QString &ajudaInicio, std::initializer_list<QWidget *> escondidos);


    // The result withdrawn: no print or export, its page out of sight.
    void retirarResultado();
    // A search's rows on show: the count line, the result page current, print and export
    // as offered.
    void mostrarResultado(const QString &contagem, bool imprimir, bool exportar);
    // A search that found nothing, told in the frame's two ways: the empty result kept
    // ("Não ocorreu Seleção de Dados !") or the result put out of sight.
    void avisarSemSelecao();
    void avisarSemRegistro();

    // Prints each copy the printer choice asks for under IMPRESSAO's tag; a print that
    // went tells its success and withdraws the button. A cancelled choice prints
    // nothing and says nothing.
    void imprimirRelatorio(const QString &chave, const std::function<void(impressao::EscritorPagina &)> &impressao);
    // The grid as a spreadsheet; the button withdrawn.
    void BTEXCEL_Click();

    // A date box left: a whole date, or one emptied by hand, withdraws the result;
    // anything else but the empty mask is emptied, and the cursor goes back to the box
    // when asked.
    void testarData(ui::CaixaMascara *caixa, bool voltarFoco = true);
    // The box of an order: any code, or digits only while `numero` is chosen; no ","
    // or "."; Enter withdraws the result.
    void aoTeclarOrdem(QLineEdit *caixa, const ui::Etiqueta &etiqueta, const QString &nome,
                       const QRadioButton *numero);
    // What every listing prints of the frame as it stands: the company, the report and
    // action, layout, order and count, the date filter and the party.
    void dadosListagem(DadosListagemGrade &d) const;

    // The hooks of the frame's handlers.
    virtual void CMBOPCAO_Click() = 0;
    virtual void BTPESQUISAR_Click() = 0;
    virtual void BtImp_Click() = 0;
    virtual void BtSair_Click();
    virtual void OPTANALITICO_Click() {}
    virtual void OPTSINTETICO_Click() {}
    // Whether the form the user just chose withdraws the result: where it starts
    // again the filters that result was found under.
    virtual bool formaRetiraResultado(bool analitico) const;

    const DescricaoRelatorio &descricao() const { return d_; }

private:
    void ligarQuadro();
    // The Tab order through the parts given, each part's controls in their present order.
    void ordenarTab(const std::vector<QWidget *> &partes);

    const DescricaoRelatorio &d_;
    std::vector<QGroupBox *> paginas_;
};

} // namespace arv::relatorios
