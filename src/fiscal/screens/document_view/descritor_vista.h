#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>
#include <span>

namespace arv::fiscal {

// What a fiscal-document view is, as data: its identity, the tags its
// procedures are counted under, and the tabs, frames and buttons it shows with
// the rule of each. One view class reads any of them (VistaFiscal).

// A condition on one of the view's values (a caption the display filled, a
// hidden value, the mode or the step). Numbers read as the old screens read
// them: the leading whole number of the text, 0 when there is none.
enum class Condicao {
    Sempre,
    Nunca,
    Igual,           // the text equals `texto`
    Diferente,       // the text differs from `texto`
    Preenchido,      // the text is not empty
    NumeroDiferente, // not empty, and its number differs from `numero`
    NumeroAoMenos,   // not empty, and its number is `numero` or more
};

struct Regra {
    Condicao condicao = Condicao::Sempre;
    QStringView valor;  // the name of the value read
    QStringView texto;
    qint64 numero = 0;
};

constexpr Regra sempre() { return Regra{Condicao::Sempre, {}, {}, 0}; }
constexpr Regra nunca() { return Regra{Condicao::Nunca, {}, {}, 0}; }
constexpr Regra igual(QStringView valor, QStringView texto) { return Regra{Condicao::Igual, valor, texto, 0}; }
constexpr Regra diferente(QStringView valor, QStringView texto) { return Regra{Condicao::Diferente, valor, texto, 0}; }
constexpr Regra preenchido(QStringView valor) { return Regra{Condicao::Preenchido, valor, {}, 0}; }
constexpr Regra numeroDiferente(QStringView valor, qint64 n) { return Regra{Condicao::NumeroDiferente, valor, {}, n}; }
constexpr Regra numeroAoMenos(QStringView valor, qint64 n) { return Regra{Condicao::NumeroAoMenos, valor, {}, n}; }

// The value of a name the rules read; empty when the view has none.
using LeitorValor = std::function<QString(QStringView nome)>;
bool cumpre(const Regra &regra, const LeitorValor &valor);
// Both rules hold (a second rule left Sempre adds nothing).
bool cumpre(const Regra &primeira, const Regra &segunda, const LeitorValor &valor);

// One tab of a tab set and the frames on its page. The tabs of a view are shown
// only with a document on display ("SEL"); the rules say which of them.
struct AbaVista {
    QStringView conjunto; // TABGERAL, TABDADOS, ...
    int indice = 0;
    QStringView legenda;
    Regra regra;
    Regra tambem;
};

// A frame shown or hidden by a rule of its own, inside a tab's page.
struct QuadroVista {
    QStringView nome;
    Regra regra;
    Regra tambem;
};

// A button of the view's button row: shown by its rule in any mode; a button
// whose action belongs to a screen not built yet stands disabled.
struct BotaoVista {
    QStringView nome;
    QStringView legenda;
    QStringView dica;
    Regra regra;
    Regra tambem;
    bool habilitado = true;
};

// A procedure of the view and how the error registry counts it. A template
// procedure names its number in the screen template (ui::proc); -1 for the others.
struct EtiquetaVista {
    int numero = -1;
    QStringView procedimento; // as the view's code names it
    QStringView etiqueta;
    QStringView nome;         // as the error registry records it
};

// The procedures of views that differ only in their tags: one row per
// procedure with the tag of each view (empty: that view has no such procedure).
template <std::size_t V>
struct EtiquetaComum {
    int numero = -1;
    QStringView procedimento;
    QStringView nome;
    std::array<QStringView, V> etiquetas{};
};

// The rows of one of the views, in the order of the table.
template <std::size_t N>
struct EtiquetasDaVista {
    std::array<EtiquetaVista, N> linhas{};
    std::size_t total = 0;
    constexpr std::span<const EtiquetaVista> todas() const { return {linhas.data(), total}; }
};

template <std::size_t V, std::size_t N>
constexpr EtiquetasDaVista<N> etiquetasDe(const EtiquetaComum<V> (&tabela)[N], std::size_t vista)
{
    EtiquetasDaVista<N> r;
    for (const EtiquetaComum<V> &e : tabela)
        if (!e.etiquetas[vista].isEmpty())
            r.linhas[r.total++] = EtiquetaVista{e.numero, e.procedimento, e.etiquetas[vista], e.nome};
    return r;
}

struct DescritorVista {
    QStringView classe;  // FISCAL_SUBFRMNFe_PROPRIO_SAIDA
    QStringView legenda; // the window's caption
    QChar area;          // of its error tags
    qint32 formulario = 0;
    QStringView titulo;  // LBLFORMULARIO: the title the annexes know it by
    qint32 PRC = 0;
    qint32 PSE = 0;      // the step when another screen opens it
    int larguraTwips = 0;
    int alturaTwips = 0;
    std::span<const EtiquetaVista> etiquetas;
    std::span<const AbaVista> abas;
    std::span<const QuadroVista> quadros;
    std::span<const BotaoVista> botoes;
    bool ajudaAbre = true; // false: the view's help button has no action

    // nullptr when the procedure has no row.
    const EtiquetaVista *etiquetaDe(QStringView procedimento) const;
};

// Who a view is: its class, caption, form, title, process and step.
struct IdentidadeVista {
    QStringView classe;
    QStringView legenda;
    qint32 formulario = 0;
    QStringView titulo;
    qint32 PRC = 0;
    qint32 PSE = 0;
};

// A fiscal view's descriptor: every one is of area 'T' and 12000 x 9000 twips.
constexpr DescritorVista descritorVista(const IdentidadeVista &id, std::span<const EtiquetaVista> etiquetas,
                                        std::span<const AbaVista> abas, std::span<const QuadroVista> quadros,
                                        std::span<const BotaoVista> botoes, bool ajudaAbre = true)
{
    return DescritorVista{id.classe, id.legenda, QChar(u'T'), id.formulario, id.titulo, id.PRC,    id.PSE,
                          12000,     9000,      etiquetas,   abas,          quadros,  botoes,   ajudaAbre};
}

} // namespace arv::fiscal
