/*
 * Prints the paper of one exchange operation through the page writer: header and parties, then the
 * lists of titles, credits and debits, then the closing statement of amounts and the last footer.
 * The three lists share one routine, which draws the heading and breaks the page by its own row
 * count. The writer's font carries over from step to step and the lists leave it at size 8, so
 * each section sets the font it needs. The page number also runs through the whole document,
 * whereas the row count starts again with each list.
 */
#include "finance/postings/exchange/cambio_documento.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

#include <array>

namespace arv::lancamentos::cambio {

namespace {

using impressao::EscritorPagina;
using impressao::Linha;

// The position is where the heading and the cells below it start, so the distance to the next
// position is the room a cell has. The heading must end in a null, as a u"" literal does, because
// QString::fromUtf16 is given no length.
struct Coluna {
    int posicao;
    const char16_t *titulo;
};

// The order here is the contract with the caller: cell i of a row in d.titulos prints at the
// position of entry i. Moving or adding a column means changing the rows in the same way. The same
// holds for the two tables below.
constexpr std::array<Coluna, 12> kTitulos{{{0, u"Especie"}, {15, u"Titulo"}, {30, u"Vencto"}, {45, u"Vl.Fatura"},
                                            {60, u"Vl.Face"}, {75, u"Vl.Compra"}, {95, u"Vl.AdValorem"},
                                            {115, u"Vl.Tarifa"}, {135, u"Vl.Imposto"}, {155, u"Desconto"},
                                            {180, u"Valor Liquido"}, {195, u"Sacado Devedor"}}};
constexpr std::array<Coluna, 9> kCreditos{{{0, u"Nr.Fatura"}, {15, u"Parcela"}, {30, u"Emissão"},
                                            {45, u"Valor Fatura"}, {60, u"Vencto"}, {75, u"Documento"},
                                            {95, u"Tipo Operação"}, {115, u"Forma Operação"},
                                            {135, u"Operação Financeira"}}};
// Razao Social has the widest room of this list, from 25 to 100.
constexpr std::array<Coluna, 8> kDebitos{{{0, u"Duplicata"}, {15, u"Parcela"}, {25, u"Razao Social"},
                                           {100, u"Vencimento"}, {120, u"Valor"}, {140, u"TIPO OPFI"},
                                           {160, u"FORMA"}, {180, u"OPERAÇÃO FINANCEIRA"}}};

// The count starts at 12 and a break comes when it would pass 78, so a list prints 66 rows before
// its first break and the 67th goes to the new page.
constexpr int kLinhasPorPagina = 78;
constexpr int kInicioLista = 12;

const QString kArial = QStringLiteral("Arial");

class Documento {
public:
    // Keeps references and copies nothing, so the writer and the data must outlive this object.
    Documento(EscritorPagina &e, const DocumentoCambio &d) : e_(e), d_(d) {}

    // Runs the sections in paper order. The orientation and the overflow setting come before the
    // first text, so they hold for the whole document.
    void imprimir()
    {
        e_.definirOrientacao(impressao::Orientacao::Paisagem);
        // Each list counts from 12 wherever it starts, and a counted page holds more
        // lines than the paper: a line past the foot goes on a new sheet, as the old
        // printer did by itself, instead of off the paper.
        e_.definirTransbordo(true);
        e_.definirFonte(kArial, 10);
        impressao::IMPRIMIR_CABECALHO_2(e_, d_.empresa);
        e_.terminarLinha();

        const QString asteriscos(162, u'*');
        e_.definirFonte(kArial, 14, true);
        e_.imprimir(asteriscos, Linha::Terminada);
        e_.imprimirNaColuna(30, QStringLiteral("Cambio ->>> ") + d_.nCambio, Linha::Terminada);
        e_.imprimir(asteriscos, Linha::Terminada);

        e_.definirFonte(kArial, 10, true);
        e_.imprimir(QStringLiteral("CONTRATANTE >>.:") + d_.empresa, Linha::Terminada);
        e_.imprimir(QStringLiteral("CONTRATADA >>.:") + d_.contratada, Linha::Terminada);

        e_.imprimir(QString(), Linha::Terminada);
        e_.imprimir(QStringLiteral("DETALHES DA OPERAÇÃO - Faturas Disponibilizadas na Operação"), Linha::Terminada);
        e_.definirFonte(kArial, 8);
        lista(kTitulos, d_.titulos, QStringLiteral("--"));
        // Ends the last row, which lista leaves open; the calls after the other two lists do the
        // same.
        e_.terminarLinha();
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
        e_.terminarLinha();

        e_.definirFonte(kArial, 8, true);
        e_.imprimir(QString(), Linha::Terminada);
        e_.definirFonte(kArial, 10, true);
        e_.imprimir(QStringLiteral("DETALHES DO CREDITO(S)- RECEITA >>.:") + d_.NR_RECEITA, Linha::Terminada);
        e_.definirFonte(kArial, 8);
        lista(kCreditos, d_.creditos, QStringLiteral("--"));
        e_.terminarLinha();
        e_.imprimir(QString(), Linha::Terminada);

        e_.definirFonte(kArial, 10, true);
        e_.imprimir(QStringLiteral("DETALHES DO DEBITO(S)- DESPESA >>.:") + d_.NR_DESPESA, Linha::Terminada);
        // Only the list's opening rule is drawn at this size, because lista goes down to 8 before
        // the heading.
        e_.definirFonte(kArial, 10);
        lista(kDebitos, d_.debitos, QStringLiteral("--"));
        e_.terminarLinha();

        // The statement is not counted against any page limit, so it depends on the overflow
        // setting above to move on to a new sheet when the debits end low on the page.
        demonstrativo();

        e_.definirFonte(kArial, 8);
        // Takes the next number after the breaks: with none the last footer reads 1, after two
        // breaks it reads 3.
        impressao::IMPRIMIR_RODAPE_2(e_, QStringLiteral("CAMBIO"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                                     ++pagina_);
        e_.encerrarDocumento();
    }

private:
    template <size_t N>
    void cabecalho(const std::array<Coluna, N> &colunas)
    {
        // Prints all headings on one line in whatever font is current, and ends the line only
        // after the last.
        for (const Coluna &c : colunas)
            e_.imprimirNaColuna(c.posicao, QString::fromUtf16(c.titulo));
        e_.terminarLinha();
    }

    // The list's rule (the first in the given font), its heading and a rule; then its
    // rows, breaking the page past 78 lines with the heading again.
    template <size_t N>
    void lista(const std::array<Coluna, N> &colunas, const std::vector<QStringList> &linhas, const QString &regra)
    {
        impressao::IMPRIMIR_LINHA(e_, regra);
        e_.definirFonte(kArial, 8);
        cabecalho(colunas);
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-"));
        // Local to the call, so a list's count does not know how much of the page the sections
        // before it have used.
        int contador = kInicioLista;
        for (const QStringList &l : linhas) {
            // The count goes up before the test, and the row that trips it is printed after the
            // new heading, so no row is lost at a break. An empty list never gets here and shows
            // only its heading between the rules.
            if (++contador > kLinhasPorPagina) {
                ++pagina_;
                // Closes the last row before the footer, which has to be printed while the old
                // page is still current. The footer's return value becomes the count for the new
                // page.
                e_.terminarLinha();
                contador = impressao::IMPRIMIR_RODAPE_2(e_, QStringLiteral("CAMBIO"), QStringLiteral("1.01"),
                                                        QStringLiteral("NORMAL"), pagina_);
                e_.novaPagina();
                impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-"));
                cabecalho(colunas);
                impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-"));
            }
            // The table decides how many cells are printed: a shorter row is filled with blanks,
            // so its columns stay in place, and cells beyond N are ignored.
            for (size_t i = 0; i < N; ++i)
                e_.imprimirNaColuna(colunas[i].posicao, i < static_cast<size_t>(l.size()) ? l[static_cast<int>(i)]
                                                                                           : QString());
        }
    }

    // Prints three label and value pairs on one line, at columns 2, 70 and 120. Only the third
    // ends the line, so the three must stay in this order.
    void tres(const QString &a, const QString &va, const QString &b, const QString &vb, const QString &c,
              const QString &vc)
    {
        e_.imprimirNaColuna(2, a + va);
        e_.imprimirNaColuna(70, b + vb);
        e_.imprimirNaColuna(120, c + vc, Linha::Terminada);
    }

    // Prints the amounts as the caller formatted them and works out nothing, so totals such as the
    // net value must already agree with their parts.
    void demonstrativo()
    {
        e_.definirFonte(kArial, 10);
        e_.imprimir(QString(), Linha::Terminada);
        e_.definirNegrito(true);
        e_.imprimirNaColuna(0, QStringLiteral("DEMOSNTRATIVO DA OPERAÇÃO"), Linha::Terminada);
        e_.definirNegrito(false);
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-"));
        e_.terminarLinha();
        e_.imprimir(QString(), Linha::Terminada);
        tres(QStringLiteral("Valor de Face---------------------- >> "), d_.vFace,
             QStringLiteral("Valor de Compra ------------------- >> "), d_.vCompra,
             QStringLiteral("Ad Valorem ------------------------ >> "), d_.vADValor);
        tres(QStringLiteral("Despesas de Serviço --------------- >> "), d_.vDespServ,
             QStringLiteral("Outras Despesas ------------------- >> "), d_.vOutras,
             QStringLiteral("TOTAL TARIFA ---------------------- >> "), d_.vTarifa);
        tres(QStringLiteral("ISS ------------------------------- >> "), d_.vISS,
             QStringLiteral("IOF ------------------------------- >> "), d_.vIOF,
             QStringLiteral("TOTAL IMPOSTO---------------------- >> "), d_.vImpostos);
        e_.imprimir(QString(), Linha::Terminada);
        e_.definirNegrito(true);
        e_.imprimirNaColuna(15, QStringLiteral("Liquido da Operação --------------- >> ") + d_.vLiqOperacao,
                            Linha::Terminada);
        // Bold stays on until it is switched off, so without this the settlement line below would
        // be bold too.
        e_.definirNegrito(false);
        e_.imprimir(QString(), Linha::Terminada);
        tres(QStringLiteral("Débitos --------------------------- >> "), d_.vDebito,
             QStringLiteral("Créditos -------------------------- >> "), d_.vCredito,
             QStringLiteral("Total Acerto----------------------- >> "), d_.vAcerto);
        e_.definirFonte(kArial, 12, true);
        e_.imprimir(QString(), Linha::Terminada);
        e_.imprimirNaColuna(15, QStringLiteral("LIQUIDO LIBERADO ------------------ >> ") + d_.vLiquido,
                            Linha::Terminada);
        e_.definirFonte(kArial, 12);
        e_.imprimir(QString(), Linha::Terminada);
    }

    EscritorPagina &e_;
    const DocumentoCambio &d_;
    // Raised just before each footer, so the first one printed reads 1. It is a member because the
    // numbering goes on from one list to the next.
    int pagina_ = 0;
};

} // namespace

void DOCIMPR_CAMBIO(impressao::EscritorPagina &e, const DocumentoCambio &d)
{
    // The Documento lives for this one statement, so the page number starts afresh with each call
    // and the references it holds stay valid throughout.
    Documento(e, d).imprimir();
}

} // namespace arv::lancamentos::cambio
