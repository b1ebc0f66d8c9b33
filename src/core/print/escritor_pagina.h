#pragma once

#include <QString>

namespace arv::impressao {

enum class Orientacao { Retrato = 1, Paisagem = 2 };

// What follows an item: the line stays open (the next item continues on it) or ends.
enum class Linha { Aberta, Terminada };

// The printer as the listings use it. Positions, widths and heights are in the
// writer's own units; callers compare them and never convert them. A print
// column is the average character width of the current font; columns 0 and 1
// both mean the left edge of the printable area.
class EscritorPagina {
public:
    virtual ~EscritorPagina() = default;

    // Prints at the current position.
    void imprimir(const QString &texto, Linha fim = Linha::Aberta);
    // Prints at a column; a column the line has already passed is taken on the next line.
    void imprimirNaColuna(int coluna, const QString &texto, Linha fim = Linha::Aberta);
    // Ends the current line: back to the left edge, one text height down.
    void terminarLinha();

    double x() const { return x_; }
    double y() const { return y_; }
    void definirX(double x) { x_ = x; }
    void definirY(double y) { y_ = y; }
    double posicaoColuna(int coluna) const;

    virtual double larguraTexto(const QString &texto) const = 0;
    virtual double alturaTexto() const = 0;
    virtual double larguraPagina() const = 0; // printable width
    virtual double alturaPagina() const = 0;  // printable height

    void novaPagina();
    void encerrarDocumento();

    void definirOrientacao(Orientacao o);
    // A4 paper, whatever the printer's own default; kept for the rest of the writer's life.
    void definirPapelA4();
    bool papelA4() const { return papelA4_; }
    Orientacao orientacao() const { return orientacao_; }
    void definirFonte(const QString &nome, double tamanho, bool negrito = false);
    void definirTamanhoFonte(double tamanho) { definirFonte(nomeFonte_, tamanho, negrito_); }
    void definirNegrito(bool negrito) { definirFonte(nomeFonte_, tamanhoFonte_, negrito); }
    const QString &nomeFonte() const { return nomeFonte_; }
    double tamanhoFonte() const { return tamanhoFonte_; }
    bool negrito() const { return negrito_; }

    // Pages begun so far (1 once anything was printed on the first page).
    int paginas() const { return paginas_; }

    // Page overflow, as a printer does it by itself: a text that would pass the
    // bottom goes to the top of a new page, with nothing reprinted there. Off
    // unless a document asks for it; encerrarDocumento() turns it off again.
    void definirTransbordo(bool ligado) { transbordo_ = ligado; }
    // Moves to the start of the next print zone (zones every 14 columns); line left open.
    void proximaZona();

protected:
    virtual double larguraColuna() const = 0;
    virtual void desenhar(double x, double y, const QString &texto) = 0;
    virtual void aoNovaPagina() = 0;
    virtual void aoEncerrar() = 0;
    virtual void aoMudarFonte() {}
    virtual void aoMudarOrientacao() {}
    virtual void aoMudarPapel() {}
    virtual void aoTerminarLinha() {}

private:
    double x_ = 0;
    double y_ = 0;
    int paginas_ = 0;
    bool transbordo_ = false;
    bool papelA4_ = false;
    Orientacao orientacao_ = Orientacao::Retrato;
    QString nomeFonte_ = QStringLiteral("Arial");
    double tamanhoFonte_ = 10;
    bool negrito_ = false;
};

} // namespace arv::impressao
