#pragma once

#include "core/ui/tela.h"
#include "fiscal/chave_documento.h"
#include "fiscal/screens/document_view/descritor_vista.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace arv::fiscal {

// A grid of a panel shows a few rows and grows with the page.
template <typename G>
G *alto(G *grade, int linhas = 8)
{
    grade->setMinimumHeight(24 * (linhas + 1));
    return grade;
}

// The fiscal-document view: a read-only screen over one stored document, built
// from its descriptor. It carries the identity, the tags of its procedures, the
// named labels, frames and tab sets of its panels, the hidden values its rules
// read, and shows the tabs, frames and buttons its descriptor's rules allow.
// Each kind of document's view adds its panels, its display and its grids.
class VistaFiscal : public ui::Tela {
    Q_OBJECT

public:
    const DescritorVista &descritor() const { return descritor_; }
    // The view's own title, handed to the annexes it opens.
    const QString LBLFORMULARIO;

    // A label, frame, tab set or button of the view by its object name; nullptr
    // when it has none of that name.
    QLabel *rotulo(QStringView nome) const;
    QGroupBox *quadro(QStringView nome) const;
    QTabWidget *conjunto(QStringView nome) const;
    QPushButton *botaoVista(QStringView nome) const;
    // A label's caption; empty for one the view does not have.
    QString legendaDe(QStringView nome) const;

    // What the rules read: the mode (LBLPROCESSO), the step (LBLPSE), a hidden
    // value, or the caption of a label.
    QString valor(QStringView nome) const;
    // Whether a tab is offered (after the view arranged its panels).
    bool abaOferecida(QStringView conjunto, int indice) const;

protected:
    VistaFiscal(const DescritorVista &descritor, const db::Sessao &sessao, QWidget *pai);

    // A caption's whole number; none for an empty caption or one that is no number.
    static std::optional<qint32> numeroDe(const QString &texto);

    // The start of an own NF-e view: the descriptor's process; with the search's
    // key the mode "SEL", the key's direction and fiscal number and the
    // descriptor's step; without one the mode "INICIAR". Nothing is looked up.
    void identificarNotaPropria(const std::optional<ChaveDocumento> &chave);
    // The captions an own NF-e view empties before a display.
    void limparNotaPropria();

    // Widths of the value labels, in pixels: a code beside its text, a short
    // value, the default.
    enum class Largura { Codigo, Curta, Normal, Longa };
    struct Valor {
        const char *nome;
        Largura largura = Largura::Normal;
        const char *antes = nullptr; // a fixed text left of the value ("R$")
    };
    // One field: its caption over its values (or left of them), which stand side by side.
    struct Campo {
        const char *legenda; // nullptr: no caption
        std::initializer_list<Valor> valores;
        int peso = 1;        // share of the row's width
        bool aoLado = false; // the caption left of the values
    };
    // Lays a panel out as rows of fields, each caption over its values.
    void campos(QGroupBox *painel, std::initializer_list<std::initializer_list<Campo>> linhas);
    QGroupBox *novoQuadro(QWidget *pai, const char *nome, const QString &titulo = QString());
    QLabel *novoValor(QWidget *pai, const char *nome, Largura largura = Largura::Normal);
    QTabWidget *novoConjunto(QWidget *pai, const char *nome);
    // A frame made elsewhere that the rules show and hide by its name.
    void registrarQuadro(QGroupBox *quadro);
    // Labels that carry codes for the rules and the printed sheets, out of sight.
    void rotulosOcultos(std::initializer_list<const char *> nomes);
    // A page of a tab set holding the given frames, one under the other.
    QWidget *pagina(std::initializer_list<QWidget *> quadros, bool esticar = true);
    // A page of a tab set built only when it first comes into sight, or when the
    // view is asked for a label or frame it has not built yet: a view of many
    // pages opens with the ones on sight. Captions written and frames hidden
    // before then take effect on the page when it is built. The page's widgets
    // are made by `montar`; none of them is one the view made before.
    // Returns where the page goes, for the widgets on it (NaPagina).
    QWidget *paginaSobDemanda(QTabWidget *abas, const QString &titulo, std::function<QWidget *()> montar);
    // Every page still waiting, built.
    void montarPaginas() const;
    // Lookups among the widgets built so far; no page is built for them.
    QLabel *rotuloMontado(QStringView nome) const;
    QGroupBox *quadroMontado(QStringView nome) const;
    // After each page built on demand, with its widgets in place.
    virtual void depoisDeMontar() {}
    // The "Total Fiscal" page of the NF-e entry views: the document's totals.
    QWidget *paginaTotaisNfe();

    // The frames and pages the views of the NF-e family share; a view passes
    // only what its screen shows otherwise.
    // FRASTATUS_ARVENTIS, with the status code before its text where the view shows it.
    QGroupBox *quadroStatus(const QString &titulo, bool comCodigo);
    // The emission form (its text in the combo, LBLtpEmis) and the DANFE printing
    // (LBLTIPO_IMPRESSAO, LBLtpImp) side by side, as a row of the panel.
    void formasDeEmissao(QGroupBox *painel, QComboBox *forma);
    // The purpose, destination, final consumer, emission process and access key
    // rows of an NF-e's identification panel.
    void camposFinalidade(QGroupBox *nfe, const char *legendaChave);
    // FRACCE: the document's correction letters.
    QGroupBox *quadroCartas(QWidget *grade, const QString &titulo);
    // The pre-note page of an entry NF-e: the pre-note, the receiving protocol
    // (RMR), the goods receipt (RMERC), the XML import where the view has one,
    // the fiscal file (ArqLF) and the fiscal book (ArqSF).
    struct PrenotaEntrada {
        const char *carimboRmr;       // the caption of the protocol's stamp
        bool codigoTipoRmr;           // the protocol type's code beside its text
        const char *rotuloEmitente;   // the label of the issuer's identification
        bool comXml;                  // "Entrada Fiscal XML"
    };
    QWidget *paginaPrenotaEntrada(QTabWidget *abas, QWidget *gradeRmerc, QWidget *gradeArqsf,
                                  const PrenotaEntrada &prenota);
    // The items page of an entry NF-e: the items with the receipt's lines under
    // them (their share of the height, esticarLinhas), and the document's item rows.
    QWidget *paginaItensEntrada(QTabWidget *abas, QWidget *itens, QWidget *linhas, int esticarLinhas,
                                QWidget *itensNota);
    // FRAFIN_VALORES: the values of an entry NF-e's payable.
    QGroupBox *quadroValoresDespesa();
    // FRAFIN_PAGTO: the payable's terms (with the payment indicator and type where
    // the view shows them), its due date or instalments, and its bills.
    QGroupBox *quadroPagamentoDespesa(QWidget *duplicatas, bool comIndicador);
    // The issuer and recipient page of an entry NF-e with the buttons that open them.
    QWidget *paginaEmitenteDestinatario(const char *legendaEmitente, const char *legendaTipo,
                                        QPushButton *emitente, QPushButton *destinatario);
    // The pre-note frames of an outgoing document: the pre-note with the fiscal
    // number and nature, the goods issue (RMX), the fiscal file (ArqLF).
    QGroupBox *quadroPrenotaSaida(const QString &titulo);
    QGroupBox *quadroRmx();
    QGroupBox *quadroArqlfSaida();

    // A hidden value the rules read (mREFNFE, LBLIDtRS, ...).
    void definirValor(QStringView nome, const QString &texto);
    QString valorOculto(QStringView nome) const { return ocultos_.value(nome.toString()); }
    // Writes a caption; a name the view has no label for is a fault of the view.
    void escrever(QStringView rotulo, const QString &texto);
    // Every value label of the view emptied, before a document is shown.
    void limparRotulos();

    // Runs a procedure under its tag from the descriptor.
    void guardarProcedimento(QStringView procedimento, const std::function<void()> &corpo);
    // A click on a button runs the procedure under its tag.
    void aoClicar(QAbstractButton *botao, QStringView procedimento, std::function<void()> acao);

    // The panels as the view is arranged before the display: every tab of every
    // set out of sight and every frame of the tables hidden; the main tab set stays.
    void esconderPaineis();
    // Then, with a document on display, the tabs and frames whose rules hold, the
    // first tab of each set selected.
    void mostrarPaineis();
    // The buttons by their rules, in any mode.
    void MOSTRAR_BOTOES() override;
    // Help opens the help window with the view's title.
    void BTAJUDA_Click() override;

private:
    class LugarPagina;
    friend class LugarPagina;
    template <typename W> friend class NaPagina;
    // The page at this place built, when it is still waiting.
    void montarPagina(QWidget *lugar) const;
    LeitorValor leitor() const;
    // A frame of the descriptor shown or hidden, or kept so for its page.
    void mostrarQuadro(QStringView nome, bool visivel);
    void paginaMontada();

    const DescritorVista &descritor_;
    QHash<QString, QLabel *> rotulos_;
    QHash<QString, QGroupBox *> quadros_;
    QHash<QString, QTabWidget *> conjuntos_;
    QHash<QString, QPushButton *> botoes_;
    QHash<QString, QString> ocultos_;
    // The pages still to build, and what waits for them: the captions written
    // into their labels and the frames hidden on them.
    std::vector<LugarPagina *> lugares_;
    int porMontar_ = 0;
    QHash<QString, QString> legendasPendentes_;
    QHash<QString, bool> quadrosPendentes_;
};

// A widget on a page built on demand: asking for it builds its page, whose
// builder makes it (criar).
template <typename W>
class NaPagina {
public:
    explicit NaPagina(const VistaFiscal &vista) : vista_(&vista) {}
    NaPagina(const NaPagina &) = delete;
    NaPagina &operator=(const NaPagina &) = delete;

    W *get() const
    {
        if (!w_ && lugar_)
            vista_->montarPagina(lugar_);
        return w_;
    }
    W *operator->() const { return get(); }
    W &operator*() const { return *get(); }
    operator W *() const { return get(); }

    // Whether its page was built; nothing is built to tell.
    bool montado() const { return w_ != nullptr; }
    void naPagina(QWidget *lugar) { lugar_ = lugar; }
    W *criar(W *w)
    {
        w_ = w;
        return w;
    }

private:
    const VistaFiscal *vista_;
    QWidget *lugar_ = nullptr;
    W *w_ = nullptr;
};

} // namespace arv::fiscal
