/*
 * Prints one fiscal sheet by running a fixed series of text blocks and then an item table inside a
 * listing that is opened first and closed last. The blocks fetch their values by name from the
 * source and write straight to the page, while the item table goes through the listing as a
 * section with detail rows. The kind of view, read once at the start, decides which labels, blocks
 * and grid columns are used. Font size is state shared through the writer: a block that sets none
 * prints at the size the one before it left.
 */
#include "fiscal/screens/printed_sheets/ficha_fiscal.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/ui/grade.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"
#include "fiscal/screens/printed_sheets/regra_listagem.h"

#include <array>

namespace arv::fiscal {

namespace {

using impressao::Campo;
using impressao::EscritorPagina;
using impressao::Linha;

// Where the item table reads each printed column, by the view's item grid.
struct ColunasItens {
    // Rows failing this test are passed over whole, even when their other cells hold text.
    int chave; // a row prints only when this cell is not empty
    std::array<int, 8> origem; // Item, Codigo, Nome, QTDE, NCM, vUnCom, vPROD, IDpRnf
};
// In the outgoing layout grid column 1 is both the key and the IDpRnf printed last. In the other
// layout column 1 is the key and the printed Codigo, and IDpRnf comes from column 24.
constexpr ColunasItens kItensSaida{1, {0, 2, 3, 5, 9, 10, 11, 1}};
constexpr ColunasItens kItensPedido{1, {0, 1, 2, 4, 8, 9, 11, 24}};
// Shares its index with `origem` and with the titles in itens(): index 2 is the product name,
// printed at column 15 and read from grid column 3 or 2 by layout. A change in one list must be
// made in all of them.
constexpr std::array<int, 8> kColunasItens{0, 6, 15, 90, 100, 112, 127, 142};

// The instalments of the own outgoing view: printed column, grid column.
constexpr std::array<std::pair<int, int>, 7> kParcelas{
    {{0, 1}, {12, 2}, {35, 3}, {50, 4}, {65, 5}, {100, 6}, {115, 13}}};

// Holds the writer and the source by reference, so both must outlive it; it is built for a single
// call of imprimir().
class Ficha {
public:
    Ficha(EscritorPagina &e, const FonteFolhas &f) : e_(e), f_(f), tela_(f.telaNfe()) {}

    void imprimir();

private:
    QString v(QStringView nome) const { return f_.valorFolha(nome); }
    // The test is "not Terceiro", so any other kind of view takes the own branches; those that are
    // not PropriaSaida then read the incoming labels.
    bool propria() const { return tela_ != TelaNfe::Terceiro; }
    bool saida() const { return tela_ == TelaNfe::PropriaSaida; }
    void linha(const QString &texto) { e_.imprimir(texto, Linha::Terminada); }
    void tracos() { linha(QString(130, u'-')); }
    void tamanho(double t) { e_.definirTamanhoFonte(t); }

    void titulo();
    void partes();
    void prenota();
    void movimento();
    void escrita();
    void codigos();
    void cobranca();
    void itens(impressao::Listagem &l);

    EscritorPagina &e_;
    const FonteFolhas &f_;
    const TelaNfe tela_;
};

// Keeps the writer's font name and turns bold on. The later blocks change the size only, so they
// do not undo the bold themselves.
void Ficha::titulo()
{
    e_.definirFonte(e_.nomeFonte(), 12, true);
    const QString estrelas(129, u'*');
    linha(estrelas);
    const QString nome = propria() ? QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> ")
                                   : QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> ");
    linha(nome + v(u"LBLNR_DF") + QStringLiteral("  -  ") + v(u"LBLdhEmi"));
    linha(estrelas);
}

void Ficha::partes()
{
    tamanho(14);
    linha(QStringLiteral("Emitente >>.:") + v(u"LBLEMITENTE"));
    linha(QStringLiteral("Destinatario >>.:") + v(u"LBLDESTINATARIO"));
    // prenota() sets no size of its own and relies on this 12.
    tamanho(12);
}

// The received view is settled first, without looking at LBLtpNF. On the others "1" gives the
// outgoing text and "0" the receipt text; any other value, empty included, prints nothing.
void Ficha::prenota()
{
    const QString nr = v(u"LBLNR_FISCAL");
    QString texto;
    if (!propria())
        texto = QStringLiteral("  RMERC - RMR -> ") + v(u"LBLRMR")
            + QStringLiteral("                  PRNFE( NR FISCAL ) .:  ") + nr;
    else if (v(u"LBLtpNF") == u"1")
        texto = QStringLiteral("PRENOTA FISCAL                      Nr Fiscal .:") + nr
            + QStringLiteral("        RMX .: ") + v(u"LBLRMX") + QStringLiteral("        NR FAT.: ") + v(u"LBLNR_FAT");
    else if (v(u"LBLtpNF") == u"0")
        texto = QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:") + nr
            + QStringLiteral("        RMR .: ") + v(u"LBLRMR");
    else
        return;
    // The rules wait until a text has been chosen, so a document with no matching type does not
    // leave an empty pair of them.
    tracos();
    linha(texto);
    tracos();
}

void Ficha::movimento()
{
    if (propria()) {
        tamanho(10);
        // The order number sits under a different label on each own view; when it is empty the
        // whole line is left out.
        const QString ordem = v(saida() ? u"LBLORDEMCOMPRA" : u"LBLOCF");
        if (!ordem.isEmpty())
            linha(QStringLiteral("ORDEM DE COMPRA .: ") + ordem);
    }
    tamanho(8);
    if (!propria())
        linha(QStringLiteral("IDtRMERC >>.:") + v(u"LBLTIPO_RMERC"));
    linha(QStringLiteral("PRENOTA >>.:") + v(u"LBLTIPO_PRENOTA"));
    linha(QStringLiteral("Emito Por  >>.:") + v(saida() ? u"LBLFC_DT_HR_EM_RMX" : u"LBLFC_DT_HR_EM_RMR"));
    // Only the received view goes on to the XML entry block.
    if (propria())
        return;
    tamanho(12);
    tracos();
    linha(QStringLiteral("  ENTRADA FISCAL XML - VNRXML -> ") + v(u"LBLVNRXML"));
    tracos();
    tamanho(8);
    linha(QStringLiteral("Emito Por  >>.:") + v(u"LBLFC_DT_HR_XML"));
}

void Ficha::escrita()
{
    tamanho(12);
    tracos();
    // The month label also depends on the view: LBLAAMM on the outgoing one, mAAMM on the others.
    // A value of "2312" prints as "23/12".
    QString texto = QStringLiteral("  ESCRITA FISCAL - nAEF -> ") + v(u"LBLnAEF") + QStringLiteral("                  ANO/MES ")
        + anoMesFicha(v(saida() ? u"LBLAAMM" : u"mAAMM"));
    if (tela_ == TelaNfe::PropriaEntrada)
        texto += QStringLiteral("             CFOP .: ") + v(u"mCFOP");
    linha(texto);
    tracos();
}

void Ficha::codigos()
{
    tamanho(10);
    linha(QStringLiteral("IDtOFE >>.:") + v(u"LBLTIPO_OFE"));
    linha(QStringLiteral("OFE .:") + v(u"LBLOPERACAO_ESPECIFICA"));
    linha(QStringLiteral("TLDF.:") + v(u"LBLLDF") + QStringLiteral("            IDtLF.:") + v(u"LBLTIPO_TLDF"));
    linha(QStringLiteral("MODELO DOCUMENTO FISCAL >>.:") + v(u"LBLMODELO_FISCAL"));
    linha(QStringLiteral("SITUAÇÃO DO DOCUMENTO FISCAL >>.:") + v(u"LBLSITUACAODOCFISCAL"));
    // The label names must match the view's own spelling exactly, since the lookup is by text and
    // an unknown name gives an empty value.
    const QString emissor = v(tela_ == TelaNfe::PropriaEntrada ? u"LBLIDENTIFICAO_EMISSOR" : u"LBLIDENTIFICA_EMITENTE");
    linha(QStringLiteral("DATA LDF >>.:") + v(u"LBLDT_LDF") + QStringLiteral("      DATA VDF .:") + v(u"LBLDT_VDF")
          + QStringLiteral("         tpNf .:") + v(u"LBLTIPO_NF") + QStringLiteral("          IDF_EM .:") + emissor);
    linha(QStringLiteral("NATUREZA OPERAÇÃO >>.:") + v(u"LBLNATUREZA_OPERACAO"));
    // The fiscal billing lines below belong to the outgoing view alone.
    if (!saida())
        return;
    tracos();
    linha(QStringLiteral("  FATURAMENTO - FISCAL - NR FAT .:") + v(u"LBLNR_FAT"));
    tracos();
    e_.terminarLinha();
}

// Applies to own documents whose LBLtpNF is "1", on the incoming view too. The billing block and
// the exit-control block are decided separately, so either can print without the other.
void Ficha::cobranca()
{
    if (!propria() || v(u"LBLtpNF") != u"1")
        return;
    // A billing number that reads as no number at all still names a billing.
    const QString nFat = v(u"LBLnFat").trimmed();
    bool numero = false;
    const qint64 n = nFat.toLongLong(&numero);
    // Empty text and any spelling of zero mean no billing: "0" and "000" both read as n == 0 and
    // are skipped, while "12" prints the block.
    if (!nFat.isEmpty() && !(numero && n == 0)) {
        tamanho(12);
        tracos();
        linha(QStringLiteral("  FATURAMENTO - COBRANÇA - nFat .:") + v(u"LBLnFat")
              + QStringLiteral("                     Nr Receita .:") + v(u"LBLNR_RECEITA"));
        tracos();
        tamanho(8);
        // These positions repeat the printed columns of kParcelas; move both together or the
        // values no longer stand under their titles.
        impressao::imprimirCampos(e_, {{0, QStringLiteral("PARCELA")}, {12, QStringLiteral("DUPLICATA")},
                                       {35, QStringLiteral("VENCTO")}, {50, QStringLiteral("VL FATURA")},
                                       {65, QStringLiteral("COBRANÇA")}, {100, QStringLiteral("NR FATURA")},
                                       {115, QStringLiteral("NF.FATURA")}});
        // A view without this grid still gets the titles, with no instalments below them.
        if (const ui::Grade *g = f_.gradeFolha(u"GRIDPAGAMENTO")) {
            // Counting from 1 leaves grid row 0 out; the titles are written by hand above instead.
            for (int r = 1; r < g->linhas(); ++r) {
                // Column 1 is also the instalment printed first, so a row without it is treated as
                // blank.
                if (g->texto(r, 1).isEmpty())
                    continue;
                for (const auto &[coluna, origem] : kParcelas)
                    e_.imprimirNaColuna(coluna, g->texto(r, origem));
            }
        }
        e_.terminarLinha();
    }
    if (!v(u"LBLNR_CTRLS").isEmpty()) {
        tamanho(12);
        tracos();
        linha(QStringLiteral("  CTRLE DE SAIDA - ERM .:") + v(u"LBLNR_ERM"));
        tracos();
        tamanho(8);
    }
}

// Hands the listing its titles before any row, then lets it call back for each row. It must run
// between abrir() and fechar() of the same listing.
void Ficha::itens(impressao::Listagem &l)
{
    impressao::Secao s;
    s.regra = QStringLiteral("-");
    const char16_t *const titulos[] = {u"Item", u"Codigo", u"Nome do Produto", u"QTDE",
                                       u"NCM",  u"vUnCom", u"vPROD",           u"IDpRnf"};
    for (std::size_t i = 0; i < kColunasItens.size(); ++i)
        s.titulos.push_back({kColunasItens[i], QString::fromUtf16(titulos[i])});
    l.secao(std::move(s));
    // The received view shares the layout of the own incoming one; only the outgoing view has its
    // own.
    const ColunasItens &c = saida() ? kItensSaida : kItensPedido;
    const ui::Grade *g = f_.gradeFolha(u"GRIDPEDIDO");
    // Without a grid the count is 0, so the callback has no row for which it would touch the null
    // pointer.
    l.detalhe(g ? g->linhasDados() : 0, [&](int r) {
        if (g->texto(r, c.chave).isEmpty())
            return;
        for (std::size_t i = 0; i < kColunasItens.size(); ++i) {
            const QString t = g->texto(r, c.origem[i]);
            // Index 2 is the product name: from column 15, 50 characters end before column 65,
            // well short of QTDE at 90.
            e_.imprimirNaColuna(kColunasItens[i], i == 2 ? t.left(50) : t);
        }
    });
}

void Ficha::imprimir()
{
    const QString codigo = codigoFichaFiscal(f_);
    // The same code goes in for the page-break footer and for the final one.
    impressao::Listagem l(e_, definicaoFolhaListagem(f_.empresaFolha(), codigo, codigo));
    l.abrir();
    titulo();
    partes();
    prenota();
    movimento();
    escrita();
    codigos();
    cobranca();
    // cobranca() may return at once or leave the size at 8, so it is set afresh here.
    tamanho(10);
    tracos();
    linha(QStringLiteral("  STATUS PSE .:") + v(u"LBLSTATUS_ARVENTIS"));
    tracos();
    tamanho(12);
    tracos();
    linha(QStringLiteral("  PRODUTOS"));
    tracos();
    tamanho(8);
    itens(l);
    l.fechar([&] {
        tamanho(12);
        e_.terminarLinha();
        e_.terminarLinha();
        tamanho(8);
    });
}

} // namespace

void DOCIMPR_FFD(impressao::EscritorPagina &e, const FonteFolhas &fonte)
{
    Ficha(e, fonte).imprimir();
}

QString codigoFichaFiscal(const FonteFolhas &fonte)
{
    return fonte.telaNfe() == TelaNfe::Terceiro ? QStringLiteral("DPS-012-FFD-TERCEIRO")
                                                : QStringLiteral("DPS-011-FFD-PROPRIO");
}

QString anoMesFicha(const QString &aamm)
{
    bool ok = false;
    const qint64 n = aamm.trimmed().toLongLong(&ok);
    // Blank text gives an empty string; other text that is no number, such as "abc", is returned
    // as it came.
    if (!ok)
        return aamm.trimmed().isEmpty() ? QString() : aamm;
    // A value below 100 has no year part: "5" gives "/05". The sign stays with the part before the
    // slash, so "-905" gives "-9/05".
    const QString ano = n / 100 != 0 ? QString::number(n / 100) : QString();
    return ano + u'/' + QString::number(qAbs(n % 100)).rightJustified(2, u'0');
}

} // namespace arv::fiscal
