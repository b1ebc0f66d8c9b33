#pragma once

#include "core/db/celulas.h"

#include <QFont>
#include <QRgb>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTableView>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QColor;
class QWidget;

namespace arv::ui {

class ModeloGrade;

// The list grid of every screen. Rows are numbered as the screens have always
// numbered them: row 0 is the heading row (shown as the table's fixed header),
// data rows start at 1, and linhas() counts the heading row too. Cells are
// read-only unless the screen asks otherwise.
// The cells live in the grid's own model, a row's texts as one list: a list of
// thousands of rows costs no object per cell to make, show or throw away.
class Grade : public QTableView {
    Q_OBJECT

public:
    // Alignment codes of the old grid (ColAlignment).
    enum class Alinhamento {
        EsquerdaTopo = 0,
        EsquerdaCentro = 1,
        EsquerdaBase = 2,
        CentroTopo = 3,
        CentroCentro = 4,
        CentroBase = 5,
        DireitaTopo = 6,
        DireitaCentro = 7,
        DireitaBase = 8,
        Geral = 9,
    };

    static constexpr int LIMITE_PADRAO = 2000;
    // A column's alignment until a layout sets one, as the old grid's columns had.
    static constexpr Alinhamento ALINHAMENTO_PADRAO = Alinhamento::Geral;

    explicit Grade(QWidget *pai = nullptr);

    // Shape. linhas() includes the heading row; definirLinhas(1) leaves the headings alone.
    int linhas() const { return linhasDados() + 1; }
    void definirLinhas(int total);
    int linhasDados() const;
    int colunas() const;
    void definirColunas(int total);

    // Cell text by (row, column); row 0 is the heading. An absent cell reads empty.
    QString texto(int linha, int coluna) const;
    void definirTexto(int linha, int coluna, const QString &texto);
    QStringList textosLinha(int linha) const;

    // Column width in twips (1/1440 inch, 15 twips to a pixel at 96 dpi). Width 0
    // hides the column; a negative width gives it the grid's default width.
    // The widths were measured for the old program's narrower font: a column
    // whose heading text is wider than that shows just wide enough for its
    // heading, now and whenever the heading or the font changes. larguraColuna()
    // keeps the width given (or the one the user dragged), not the widened one.
    void definirLarguraColuna(int coluna, int twips);
    int larguraColuna(int coluna) const;
    bool colunaVisivel(int coluna) const { return !isColumnHidden(coluna); }
    // After a fill: each of these columns widens to show its cells whole, never
    // narrower than it was; its width in twips stays as given.
    void alargarAoConteudo(std::initializer_list<int> colunas);
    static int twipsParaPixels(int twips);

    // Alignment of the data cells of a column, kept for rows added later. Every
    // cell shows its column's alignment, numbers included; under the general
    // alignment a cell that holds a number (money, a count) reads to the right
    // and any other text to the left.
    void definirAlinhamentoColuna(int coluna, Alinhamento alinhamento);
    Alinhamento alinhamentoColuna(int coluna) const;
    // One data cell's own alignment in place of its column's, shown by the same
    // rule, until a text is written into the cell again.
    void definirAlinhamentoCelula(int linha, int coluna, Alinhamento alinhamento);

    // One heading column: caption, width in twips, alignment of its data cells.
    struct Cabecalho {
        QStringView titulo;
        int largura = 0;
        Alinhamento alinhamento = Alinhamento::EsquerdaCentro;
    };
    // Removes the data rows and lays the columns out from their headings.
    void definirCabecalhos(std::span<const Cabecalho> colunas);
    // Lays a list grid out afresh: hidden while it is cleared, then its headings,
    // with the heading cell current.
    void montarDeNovo(std::span<const Cabecalho> colunas);

    // Current row (0 when no data row is current) and column.
    int linhaAtual() const;
    void definirLinhaAtual(int linha);
    int colunaAtual() const;
    void definirColunaAtual(int coluna);
    // The same, as the old grid's Col was set: the grid is not scrolled sideways
    // to the column, now or when it is next shown, so the columns in view stay.
    void definirColunaAtualSemRolar(int coluna);
    // Rows the user selected, in ascending order (data rows only).
    QList<int> linhasSelecionadas() const;
    void selecionarLinha(int linha);
    void permitirSelecaoMultipla(bool multipla);

    // Erases every cell text, headings included; rows and columns stay.
    void limpar();
    // Removes every data row, keeping the headings.
    void limparDados() { definirLinhas(1); }
    // Appends one data row from its cell texts (column 0 first); returns its row number.
    int adicionarLinha(const QStringList &celulas);

    // Appends data rows in one pass, told to the view once (one notice of rows
    // inserted, none per cell). Cells past the grid's columns are left out.
    void adicionarLinhas(const std::vector<QStringList> &linhas);
    // The same for rows whose cell texts are made on demand: each cell is formatted
    // when the grid first shows or reads it, so only the rows seen are formatted.
    void adicionarLinhas(const db::LinhasSobDemanda &linhas);
    // As adicionarLinhas, but shows at most `limite` rows; when there were more it
    // tells the user the limit (the message names `avisado`, the limit itself when
    // none is given: lists with a larger cap keep the usual wording). Returns the
    // rows actually shown.
    int adicionarLinhasLimitado(const std::vector<QStringList> &linhas, int limite = LIMITE_PADRAO, int avisado = 0);
    int adicionarLinhasLimitado(const db::LinhasSobDemanda &linhas, int limite = LIMITE_PADRAO, int avisado = 0);

    // Paints every cell of a data row, the empty ones too; the second form colours
    // their text as well, the third only their text.
    void definirCorLinha(int linha, const QColor &cor);
    void definirCorLinha(int linha, const QColor &cor, const QColor &texto);
    void definirCorTextoLinha(int linha, const QColor &texto);
    // The colours a data cell shows (invalid: the grid's own).
    QColor corFundo(int linha, int coluna) const;
    QColor corTexto(int linha, int coluna) const;
    // The area beyond the last row and column in a colour of its own, as a grid
    // may be designed; the cells keep theirs. An invalid colour leaves it as drawn.
    void definirCorAreaVazia(const QColor &cor);
    // The rules between the cells in a colour of their own, fixed column included,
    // as a grid may be designed; the rest is drawn by the program's style.
    void definirCorLinhasGrade(const QColor &cor);

    // Column 0 stays in view when the grid scrolls sideways and is drawn like the
    // headings, as the old grid's fixed column was. A click on it is a click on
    // the grid (the focus, the current row, cellClicked, cellDoubleClicked), and
    // leaves the grid scrolled as it was.
    void fixarPrimeiraColuna();
    bool primeiraColunaFixa() const { return fixa_ != nullptr; }
    // A cell scrolled to is never left beneath the fixed column.
    void scrollTo(const QModelIndex &indice, ScrollHint dica = EnsureVisible) override;

    // Editing is off by default; lists that take typed values switch it on.
    void definirEditavel(bool editavel);
    bool editavel() const { return editavel_; }

    // "Foram selecionados >> 12 Items"
    static QString textoContagem(qint64 quantidade);
    QString textoContagem() const { return textoContagem(linhasDados()); }
    // The limit message, naming the given limit.
    static QString textoLimite(int limite = LIMITE_PADRAO);
    static void avisarLimite(int limite = LIMITE_PADRAO, QWidget *pai = nullptr);

Q_SIGNALS:
    // A click or a double click on a data cell, by the view's numbering (0 is
    // the first data row).
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);

protected:
    void changeEvent(QEvent *e) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *e) override;
    void currentChanged(const QModelIndex &atual, const QModelIndex &anterior) override;

private:
    // Pixels a column needs for its heading text to show whole (0 without heading).
    int larguraCabecalho(int coluna) const;
    void mostrarLargura(int coluna);
    void ajustarVetores();
    void verificarCelula(int linha, int coluna) const;
    void acrescentarSobDemanda(const db::LinhasSobDemanda &linhas, int maximo);
    void posicionarFixa();
    void mostrarSoPrimeiraNaFixa();

    ModeloGrade *const modelo_;
    // What the heading's measures are kept by (its font, style and direction), as
    // text: made again only when one of them is another.
    struct ChaveMedida {
        QFont fonte;
        const QStyle *estilo = nullptr;
        Qt::LayoutDirection direcao = Qt::LeftToRight;
        QString texto;
    };
    mutable ChaveMedida chaveMedida_;
    std::vector<int> twips_;
    QTableView *fixa_ = nullptr; // the fixed column, over column 0
    bool editavel_ = false;
    bool redimensionandoPorCodigo_ = false;
    std::optional<QRgb> corAreaVazia_;
    QStyle *estiloLinhas_ = nullptr; // the rules' colour, when the grid has one
    QPersistentModelIndex semRolarLado_; // made current without a sideways scroll
};

} // namespace arv::ui
