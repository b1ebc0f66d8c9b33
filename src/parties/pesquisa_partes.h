#pragma once

#include "parties/pesquisa_partes_dados.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace arv::ui {
class Grade;
class QuadroBusca;
class Tela;
}

namespace arv::partes {

// Procedure numbers of the search's handlers in the owning screen's error tags;
// -1 leaves a handler to the guard of whatever runs it.
struct ProcedimentosPesquisa {
    int carregar = -1;         // CARREGAR_GRIDSELRAZAO
    int ajustar = -1;          // AJUSTAR_GRIDSELRAZAO
    int escolher = -1;         // GRIDDADOS_Click
    int teclaPesquisa = -1;    // TXTPESQUISA_KeyPress
    int mudancaPesquisa = -1;  // TXTPESQUISA_Change
    int opcaoFim = -1;         // OPTFIM_Click
    int opcaoQualquerParte = -1; // OPTQQPARTE_Click
    int opcaoComeco = -1;      // OPTCOMECA_Click
    int alternar = -1;         // the caption's click, which switches when to search
    int limpar = -1;           // LBLLIMPARPESQUISA_Click
    QString nomeAlternar = QStringLiteral("LBLMNOMEPRODUTO_Click");
    QString nomeLimpar = QStringLiteral("LBLLIMPARPESQUISA_Click");
    // The names the loader and the reset are recorded under with their tags.
    QString nomeCarregar = QStringLiteral("CARREGAR_GRIDSELRAZAO");
    QString nomeAjustar = QStringLiteral("AJUSTAR_GRIDSELRAZAO");
};

// The grid's default columns: code, legal name, party type, telephone, main
// contact, city-district, state and document.
void ajustePadrao(ui::Grade &g);

// The party search of the registries and the posting screen: the search frame
// (text, "Q.Q PARTE" / "COMEÇO" / "FIM", Enter or search while typing) over a
// grid of the live parties of one register whose legal name matches.
//
// Typed %, _ and quotes match themselves. At most `limite` rows are listed, with
// the standard limit message when there were more. Searching never holds up the
// typing: while typing it waits for a short pause, the query runs off the screen's
// thread, only one query is in flight, and a result overtaken by newer typing is
// dropped. A click on a party row hands the party over through parteEscolhida.
class PesquisaPartes final : public QWidget {
    Q_OBJECT

public:
    explicit PesquisaPartes(QWidget *pai = nullptr);
    ~PesquisaPartes() override;

    // The search frame (TXTPESQUISA, OPTQQPARTE / OPTCOMECA / OPTFIM, the caption
    // LBLMNOME "RAZÃO SOCIAL" that switches the trigger, LBLLIMPARPESQUISA).
    ui::QuadroBusca *const FRAGRID;
    // The result grid (a screen may rename it: setObjectName).
    ui::Grade *const GRIDDADOS;

    // Runs the handlers under the screen's guard with its procedure numbers.
    void vincular(ui::Tela *tela, const ProcedimentosPesquisa &procedimentos);

    // What the next search reads.
    void definirRegistro(const RegistroPartes &registro);
    void definirOrdem(OrdemPartes ordem);
    void definirCondicoes(const db::Consulta &condicoes);
    void definirPorNome(bool porNome);
    void definirColunaNome(const QString &coluna);
    void definirLimite(int limite);
    void definirCuringas(bool curingas);
    // Whether a search that finds nothing says so (the default) or only shows the empty grid.
    void definirAvisoVazio(bool avisa) { avisoVazio_ = avisa; }
    // Whether choosing a match mode searches again (the default) or is only read by the next search.
    void definirPesquisaNaOpcao(bool pesquisa) { pesquisaNaOpcao_ = pesquisa; }
    // The cells of a row (default: celulasParte) and the grid's headings (default:
    // the eight columns CODIGO ... DOCUMENTO). A row's cells are made when the grid
    // first reads them, from the party alone.
    void definirCelulas(std::function<QStringList(const ParteEncontrada &)> celulas);
    void definirAjuste(std::function<void(ui::Grade &)> ajuste);

    // An empty grid under its headings. A search asked for or running before is
    // given up: its rows never come into the list laid out afresh.
    void AJUSTAR_GRIDSELRAZAO();
    // Searches now for the text in the box (nothing when it is empty).
    void pesquisar();
    // Searches now by the conditions alone, whatever the box holds (a search by
    // phone or document, with definirPorNome(false)).
    void pesquisarPorCondicoes();
    // Searches now for the parties whose phone or document (campo) equals valor,
    // the text of the phone or document box as it reads. The next name search
    // (Enter, typing, a match mode) goes back to the name.
    void pesquisarPor(CampoPartes campo, const QString &valor);
    // Empties the text and the grid.
    void limpar();

    bool pesquisando() const;
    // Waits, running events, until no search is pending or running (tests and
    // scripted use); false when the time ran out.
    bool aguardarPesquisa(int milissegundos = 10000);

    // The parties listed, in grid row order (row 1 is the first).
    const std::vector<ParteEncontrada> &partes() const;
    // The register the listed parties were read from: a register chosen since
    // then is not theirs.
    const RegistroPartes &registroListado() const { return registroListado_; }

    // The pause after the last keystroke before a search while typing.
    static constexpr int kPausaDigitacaoMs = 300;

Q_SIGNALS:
    // A party row was clicked (under the escolher guard).
    void parteEscolhida(const arv::partes::ParteEncontrada &parte);
    // A search ended with this many rows listed (0: the no-result message was shown).
    void pesquisaConcluida(int linhas);

private:
    struct Trabalho;
    void guardar(int procedimento, const char *nome, const std::function<void()> &corpo);
    void guardar(int procedimento, const QString &nome, const std::function<void()> &corpo);
    void pedir(bool agora);
    void disparar();
    void receber(quint64 geracao, std::shared_ptr<Trabalho> trabalho);
    void mostrar(ResultadoPartes &&r);
    void ajustarGrade();
    void desistir();
    void escolher();
    void opcaoClicada();

    ui::Tela *tela_ = nullptr;
    ProcedimentosPesquisa proc_;
    FiltroPartes filtro_;
    RegistroPartes registroListado_;
    CampoPartes campo_ = CampoPartes::Nome;
    QString valorCampo_;
    std::function<QStringList(const ParteEncontrada &)> celulas_;
    std::function<void(ui::Grade &)> ajuste_;
    // Shared with the grid's rows, whose cells are made from them when shown.
    std::shared_ptr<const std::vector<ParteEncontrada>> partes_;
    QTimer *pausa_ = nullptr;
    bool avisoVazio_ = true;
    bool pesquisaNaOpcao_ = true;
    bool pendente_ = false;
    bool digitada_ = false; // the pending search comes from typing
    bool emVoo_ = false;
    quint64 geracao_ = 0;
    struct Executor;
    std::unique_ptr<Executor> executor_;
};

} // namespace arv::partes

Q_DECLARE_METATYPE(arv::partes::ParteEncontrada)
