#pragma once

// What the tests of the printed sheets share: a view read through a table of
// values and grids, the recording output and printer dialog, and readers of
// what a recording writer printed.
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/grade.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace arv::teste {

using impressao::EscritorGravador;
using Op = EscritorGravador::Operacao;

class FonteTeste final : public fiscal::FonteFolhas {
public:
    explicit FonteTeste(fiscal::TelaNfe tela) : tela_(tela) {}

    fiscal::TelaNfe telaNfe() const override { return tela_; }
    QString valorFolha(QStringView nome) const override { return valores.value(nome.toString()); }
    const ui::Grade *gradeFolha(QStringView nome) const override
    {
        if (nome == u"GRIDPEDIDO")
            return &pedido;
        if (nome == u"GRIDRELDADOS")
            return &reldados;
        if (nome == u"GRIDPAGAMENTO")
            return &pagamento;
        return nullptr;
    }
    QString empresaFolha() const override { return QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"); }

    QHash<QString, QString> valores;
    ui::Grade pedido;
    ui::Grade reldados;
    ui::Grade pagamento;

private:
    fiscal::TelaNfe tela_;
};

// A grid of `colunas` columns with `linhas` data rows; `celula` fills each cell.
template <class F> void encher(ui::Grade &g, int colunas, int linhas, F celula)
{
    g.definirColunas(colunas);
    g.definirLinhas(linhas + 1);
    for (int r = 1; r <= linhas; ++r)
        for (int c = 0; c < colunas; ++c)
            g.definirTexto(r, c, celula(r, c));
}

// One printed line: its page, the texts at their print columns, the font size.
struct LinhaImpressa {
    int pagina = 0;
    double y = 0;
    QString texto;
    std::map<int, QString> colunas;
    double tamanho = 0;
    bool negrito = false;
};

inline std::vector<LinhaImpressa> linhasImpressas(const EscritorGravador &e)
{
    std::vector<LinhaImpressa> r;
    for (const Op &op : e.operacoes()) {
        if (op.tipo != Op::Tipo::Texto)
            continue;
        if (r.empty() || r.back().pagina != op.pagina || r.back().y != op.y) {
            r.push_back({op.pagina, op.y, {}, {}, op.tamanho, op.negrito});
        }
        r.back().texto += op.texto;
        // Columns 0 and 1 are both the left edge: it reads as 0.
        r.back().colunas[op.x == 0 ? 0 : e.coluna(op.x)] += op.texto;
    }
    return r;
}

inline QStringList textosImpressos(const EscritorGravador &e)
{
    QStringList r;
    for (const LinhaImpressa &l : linhasImpressas(e))
        r << l.texto;
    return r;
}

// The first printed line that starts with `inicio`; none when there is none.
inline std::optional<LinhaImpressa> linhaQueComeca(const EscritorGravador &e, const QString &inicio)
{
    for (const LinhaImpressa &l : linhasImpressas(e))
        if (l.texto.startsWith(inicio))
            return l;
    return std::nullopt;
}

struct Rodape {
    QString codigo;
    int paginaImpressa = 0;
    int pagina = 0; // the page it stands on
    double tamanho = 0;
    friend bool operator==(const Rodape &a, const Rodape &b)
    {
        return a.codigo == b.codigo && a.paginaImpressa == b.paginaImpressa && a.pagina == b.pagina;
    }
};

inline std::vector<Rodape> rodapes(const EscritorGravador &e)
{
    std::vector<Rodape> r;
    const std::vector<Op> t = e.textos();
    for (size_t i = 1; i + 2 < t.size(); ++i) {
        if (!t[i].texto.startsWith(u"Versão.:"))
            continue;
        size_t p = i + 1;
        while (p < t.size() && t[p].texto != u"Pág .:")
            ++p;
        if (p + 1 < t.size())
            r.push_back({t[i - 1].texto, t[p + 1].texto.trimmed().toInt(), t[i - 1].pagina, t[i - 1].tamanho});
    }
    return r;
}

inline int fins(const EscritorGravador &e)
{
    int n = 0;
    for (const Op &op : e.operacoes())
        n += op.tipo == Op::Tipo::FimDocumento;
    return n;
}

class ListaFixa final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_;
};

// Every document printed on a recording writer and kept with where it went.
class SaidaGravadora final : public impressao::Saida {
public:
    struct Impresso {
        QString arquivo;
        std::unique_ptr<EscritorGravador> escritor;
    };
    void imprimir(const impressao::Documento &documento, const QString &arquivoPdf) override
    {
        auto e = std::make_unique<EscritorGravador>();
        documento(*e);
        impressos.push_back({arquivoPdf, std::move(e)});
    }
    std::vector<Impresso> impressos;
};

class DialogoRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &, QWidget *) override
    {
        ++aberto;
        return resposta;
    }
    int aberto = 0;
    std::optional<impressao::Escolha> resposta;
};

// A printer that fails: before the document is begun, or on its first text.
class EscritorQueFalha final : public impressao::EscritorPagina {
public:
    double larguraTexto(const QString &texto) const override { return texto.size(); }
    double alturaTexto() const override { return 1; }
    double larguraPagina() const override { return 200; }
    double alturaPagina() const override { return 60; }

protected:
    double larguraColuna() const override { return 1; }
    void desenhar(double, double, const QString &) override { throw std::runtime_error("impressora sem resposta"); }
    void aoNovaPagina() override {}
    void aoEncerrar() override {}
};

class SaidaQueFalha final : public impressao::Saida {
public:
    explicit SaidaQueFalha(bool antes) : antes_(antes) {}
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        if (antes_)
            throw std::runtime_error("impressora fora de linha");
        EscritorQueFalha e;
        documento(e);
    }

private:
    bool antes_;
};

} // namespace arv::teste
