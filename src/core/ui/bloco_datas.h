#pragma once

#include "core/text/filtro_data.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace arv::ui {

class CaixaMascara;
struct Inconsistencia;

// A search's date block ("TEMPO"): which date of the rows it filters on (CMBFILTRO),
// the kind of filter (CMBDATA) and the kind's boxes, one date in the kind's mask
// (MSKDATA) or a period (MSKDATAINICIO, MSKDATAFIM), each beside its caption; some
// screens add a year list and a bimester, quarter or half list (CMBANO, CMBPB). A
// screen derives from it publicly, so the controls keep their names on the screen,
// and wires their events under its own error tags.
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
    // its own check. The first failure with the control to go to, or nothing.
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
    // Wires the block's events; guarda runs each handler under the screen's guard
    // (name of the handler, handler).
    void ligarTempo(const std::function<void(const QString &, const std::function<void()> &)> &guarda);

    // A kind chosen: its inputs shown, empty (CMBDATA_Click).
    void escolherTipoTempo();
    // "Filtrar Por Data" or "Opcoes de Filtro " clicked: no kind, the block reset.
    void retirarTipoTempo();
    // "DATA" (or the kind's caption) clicked: the kind's inputs emptied.
    void LBLMDATA_Click();
    // "INICIO:" or "FIM.:" clicked: that box emptied.
    void LBLINICIO_Click();
    void LBLFIM_Click();
    // A box left: its date checked ("POR FAVOR INFORME A DATA CORRETA" after the check's own message).
    void MSKDATA_LostFocus();
    void MSKDATAINICIO_LostFocus();
    void MSKDATAFIM_LostFocus();
    // Before a search: the column chosen and the inputs of the chosen kind filled
    // and valid; the first failure with the control to go to, or nothing.
    std::optional<Inconsistencia> CONSISTE_TEMPO(QWidget *tela) const;

private:
    void atualizarPesquisaTempo() const;

    const Tipos tiposDatas_;
    const bool legendasLinkDatas_;
    QStringList tiposTempo_;
    std::function<void()> atualizarPesquisa_;
};

} // namespace arv::ui
