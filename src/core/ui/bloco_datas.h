#pragma once

#include "core/text/filtro_data.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace arv::ui {

class CaixaMascara;
class Tela;
struct Inconsistencia;

// A search's date block ("TEMPO"): which date of the rows it filters on (CMBFILTRO),
// the kind of filter (CMBDATA) and the kind's boxes, one date in the kind's mask
// (MSKDATA) or a period (MSKDATAINICIO, MSKDATAFIM), each beside its caption; some
// screens add a year list and a bimester, quarter or half list (CMBANO, CMBPB). A
// screen derives from it publicly, so the controls keep their names on the screen,
// and hands the block its error tags and its search reset (ligarDatas): the block
// wires its own events.
class BlocoDatas {
public:
    // The kinds the block offers once a date column is chosen.
    enum class Tipos {
        Todos,         // ANO, DIA/MES/ANO, DIA/MES, DIA/ANO, MES/ANO, PERIODO
        DiaMesPeriodo, // DIA/MES/ANO, MES/ANO, PERIODO
    };

    // What differs between the screens' blocks.
    struct Opcoes {
        QString filtrar = QStringLiteral("Filtrar Por Data"); // LBLMFILTRAR
        QString sel = QStringLiteral("Opcoes de Filtro ");   // LBLMSEL
        Tipos tipos = Tipos::Todos;
        // Captions drawn as links: the screen acts on their linkActivated. Plain
        // captions show the hand over the boxes' captions instead.
        bool legendasLink = false;
        bool anoEPeriodo = false; // CMBANO and CMBPB
        // The date column's text may be typed as well as picked ("NÃO FILTRAR").
        bool filtroDigitavel = false;
    };

    // A kind of a single date: the mask its box takes (its empty text) and the
    // caption over the box.
    struct TipoData {
        QStringView tipo;
        QStringView mascara;
        QStringView legenda;
    };

    // The controls, children of tela until the screen lays the block out.
    BlocoDatas(QWidget *tela, const Opcoes &opcoes);
    // Its leave checks go first: the boxes lose the focus as the screen is taken apart.
    ~BlocoDatas();

    QGroupBox *const FRADATAS;
    QLabel *const LBLMFILTRAR;
    QComboBox *const CMBFILTRO;
    QLabel *const LBLMSEL;
    QComboBox *const CMBDATA;
    QLabel *const LBLMDATA;
    CaixaMascara *const MSKDATA;
    QLabel *const LBLINICIO;
    CaixaMascara *const MSKDATAINICIO;
    QLabel *const LBLFIM;
    CaixaMascara *const MSKDATAFIM;
    QComboBox *const CMBPB;  // null without Opcoes::anoEPeriodo
    QComboBox *const CMBANO; // null without Opcoes::anoEPeriodo

    // The kind of one date, or null for "PERIODO" and the kinds without a box.
    static const TipoData *tipoData(QStringView tipo);
    // The empty text of a kind's single box: "____", "__/__", "__/____" or "__/__/____".
    static QString mascaraVazia(const QString &tipo);

    // Lays the lists and the boxes out, each caption beside its control; the
    // screen adds its own rows from row 5 on.
    QGridLayout *montarBlocoDatas();
    // The block is made before the screen's own controls: Tab reaches its lists
    // and boxes right after `anterior` (and what it holds), where the screen had
    // them. Called once the screen's controls take the focus they will.
    void tabDatasApos(QWidget *anterior);

    // No box shown (nor the year lists).
    void esconderCaixasData();
    // The boxes of a kind shown empty and enabled, the focus in the (first) one;
    // false for a kind without boxes ("TODOS", "MES ATUAL").
    bool mostrarCaixasData(const QString &tipo, Qt::FocusReason motivo);

    // A date column chosen: no box shown, the kinds offered anew, none chosen.
    void CMBFILTRO_Click();

    // What the block holds, as the condition builder (db::MONTAR_FILTRO_DATA) reads it.
    texto::EntradasFiltroData entradasDatas() const;

    // Before a search: a date column chosen, and the box (or both boxes of a
    // period) of the chosen kind filled and valid. A missing box is told here
    // (title "ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"); a wrong date by
    // its own check. A day of a year goes to its check untouched or not, whose
    // day test refuses an empty box (CONSISTE_TEMPO asks for it instead). The
    // first failure with the control to go to, or nothing.
    std::optional<Inconsistencia> consistirDatas(QWidget *tela) const;

    // ---- The whole block, as the report screens carry it ------------------------
    // Which inputs a kind shows in the block's third place.
    enum class EntradaTempo {
        Caixa,   // the single box MSKDATA with the kind's mask
        Periodo, // the start and end boxes
        Listas,  // the period and year lists (CMBPB, CMBANO)
        Nenhuma, // "TODOS"
    };
    // The check a typed value of a kind must pass.
    enum class ChecagemTempo { Nenhuma, Data, DiaMes, DiaAno, MesAno, Ano };
    // One kind of the block.
    struct TipoTempo {
        QStringView tipo;
        EntradaTempo entrada;
        QStringView mascara;   // empty text of the single box
        QStringView legenda;   // caption of LBLMDATA
        ChecagemTempo checagem;
        QStringView vazia;     // CONSISTE_TEMPO's message for an empty box or period list
        int periodos;          // numbers of the period list
    };
    // A kind of the block by its text; null for a kind the block does not know.
    static const TipoTempo *tipoTempo(QStringView tipo);
    // The check of a kind on a box's text (it tells the user when it refuses).
    static bool checarTempo(ChecagemTempo checagem, const QString &texto);

    // The kinds a change of column restores on this screen, in their order (in
    // place of Opcoes::tipos).
    void definirTiposTempo(const QStringList &tipos);
    // The screen's search reset, run after every change of kind and every emptying.
    void definirAtualizarPesquisa(std::function<void()> atualizar);
    // Lays the block out, captions over the inputs, with the period and year lists.
    QGridLayout *montarBlocoTempo();

    // ---- The block's events ---------------------------------------------------------
    // What the user does on the block; each handler runs under the screen's guard
    // with the error tag and the name the screen gives it.
    enum class Evento {
        CMBFILTRO_Click,         // a date column chosen
        CMBDATA_Click,           // a kind chosen
        LBLMFILTRAR_Click,       // "Filtrar Por Data" clicked
        LBLMSEL_Click,           // "Opcoes de Filtro " clicked
        LBLMDATA_Click,          // the kind's caption clicked
        LBLINICIO_Click,         // "INICIO:" clicked
        LBLFIM_Click,            // "FIM.:" clicked
        MSKDATA_KeyPress,        // Enter in the single box
        MSKDATAINICIO_KeyPress,  // Enter in the start box
        MSKDATAFIM_KeyPress,     // Enter in the end box
        MSKDATA_LostFocus,       // a box left
        MSKDATAINICIO_LostFocus,
        MSKDATAFIM_LostFocus,
        CMBFILTRO_KeyPress,      // a key in the date-column list (teclasDoBloco)
        CMBDATA_KeyPress,        // a key in the kind list (teclasDoBloco)
    };
    // One event of the screen: its error tag and handler name, the event's own
    // name (nomeEvento) when none is given. An empty tag runs the handler outside
    // the guard, as some screens have it, unless it is anonymous: then it is trapped
    // and recorded under the untagged code with its name.
    struct EtiquetaEvento {
        Evento evento;
        QString etiqueta;
        QString nome = {};
        bool anonima = false;
    };
    // The event's own name: "CMBFILTRO_Click", "MSKDATAINICIO_LostFocus", ...
    static QString nomeEvento(Evento evento);
    // Runs a handler under the screen's guard: (tag, name, handler).
    using Guarda = std::function<void(const QString &, const QString &, const std::function<void()> &)>;
    // The guard of a screen (Tela::guardar).
    static Guarda guardaDe(Tela &tela);
    // The tags of the screens that number the block's procedures as the titles'
    // search does, after the form's prefix ("F-0248-"): 531 CMBFILTRO_Click, 533
    // CMBDATA_Click, 539 to 543 the captions, 544 to 549 the boxes' Enter and leaving.
    static std::vector<EtiquetaEvento> etiquetasNumeradas(const QString &prefixo,
                                                          std::initializer_list<Evento> eventos);
    // The same for the events the titles' search wires: all but Enter in the single
    // and the end box.
    static std::vector<EtiquetaEvento> etiquetasNumeradas(const QString &prefixo);

    // What leaving the single box checks.
    enum class SaidaData {
        PorTipo,     // the chosen kind's own check, then "POR FAVOR INFORME A DATA CORRETA"
        SoDiaMesAno, // a date, and only while the kind is "DIA/MES/ANO"
        MascaraData, // a date, and only while the box has the date mask, whatever the kind says
    };
    // The screen's table and its reset, and where its blocks differ.
    struct Ligacao {
        std::vector<EtiquetaEvento> etiquetas{}; // an event left out is not wired
        std::function<void()> atualizar{};       // the search reset (definirAtualizarPesquisa)
        Guarda guarda{};
        // How a chosen kind and a clicked caption put the focus in the box: by Tab,
        // the cursor waits at the first free position.
        Qt::FocusReason foco = Qt::OtherFocusReason;
        // How Enter in the start box goes on to the end box.
        Qt::FocusReason focoEnter = Qt::TabFocusReason;
        // A kind chosen hides the inputs of the kind before; without, they stay shown.
        bool esconderAoEscolher = true;
        // A kind the block does not know ("MES ATUAL") shows the single box under
        // the kind's name; without, it shows nothing.
        bool desconhecidoComCaixa = false;
        SaidaData saidaData = SaidaData::SoDiaMesAno;
        // A box left while no longer shown is not checked (the search asks for it).
        bool saidaSoVisivel = false;
        // The screen's own check of a box left (the single box with the chosen kind,
        // a period box as "DIA/MES/ANO"), which tells nothing: true when it refuses.
        // In place of the block's checks; the block tells the user and empties a
        // refused period box.
        std::function<bool(const texto::EntradasFiltroData &)> recusaSaida{};
        // LBLFIM_Click writes this day in the end box and does nothing else (in
        // place of emptying it).
        std::optional<QDate> fimHoje{};
        // Enter in the single box runs the search (MSKDATA_KeyPress).
        std::function<void()> pesquisar{};
        // Enter in a period box first does this (shows the search button).
        std::function<void()> enterPeriodo{};
        // The lists take no typing and the boxes digits only, Backspace and Enter:
        // the report screens' key rules.
        bool teclasDoBloco = false;
        // A date typed resets the search (atualizar), as a kind chosen does, and so
        // does a date column chosen, which empties the kind: on a screen that hides
        // its search after a search, the result found without the date would
        // otherwise stay on screen with no way to search again.
        bool digitarAtualiza = false;
    };
    // Wires the block's events as the screen has them.
    void ligarDatas(Ligacao ligacao);

    // A kind chosen: its inputs shown, empty (CMBDATA_Click).
    void escolherTipoTempo();
    // "Filtrar Por Data" or "Opcoes de Filtro " clicked: no kind, the block reset.
    void retirarTipoTempo();
    // "DATA" (or the kind's caption) clicked: the kind's inputs emptied.
    void LBLMDATA_Click();
    // "INICIO:" or "FIM.:" clicked: that box emptied.
    void LBLINICIO_Click();
    void LBLFIM_Click();
    // A box left: its date checked ("POR FAVOR INFORME A DATA CORRETA" after the
    // check's own message); a refused period box is emptied, the single box keeps
    // what was typed.
    void MSKDATA_LostFocus();
    void MSKDATAINICIO_LostFocus();
    void MSKDATAFIM_LostFocus();
    // Before a search: the column chosen and the inputs of the chosen kind filled
    // and valid, an untouched box of any kind asked for by the kind's message; the
    // first failure with the control to go to, or nothing.
    std::optional<Inconsistencia> CONSISTE_TEMPO(QWidget *tela) const;

private:
    void atualizarPesquisaTempo() const;
    // The inputs of a kind shown, empty, the focus in the (first) box.
    void mostrarTipo(const QString &tipo, Qt::FocusReason motivo, bool desconhecidoComCaixa);
    void sairCaixaPeriodo(CaixaMascara *caixa);

    const Tipos tiposDatas_;
    const bool legendasLinkDatas_;
    const bool filtroDigitavel_;
    QStringList tiposTempo_;
    Ligacao ligacao_;
    std::vector<QPointer<QObject>> saidas_; // the leave checks, taken off first
};

} // namespace arv::ui
