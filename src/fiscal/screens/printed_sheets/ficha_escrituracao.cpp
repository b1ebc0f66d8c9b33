/*
 * Prints the bookkeeping sheet of one NF-e as a single landscape document: heading, document
 * lines, totals, items, fiscal book, tax summary and sign-off. One object lives for one printing
 * and holds the writer, the view's values, the connection and four running tax sums. The steps run
 * in a fixed order, because the book step adds up the sums that the summary prints and the font
 * set by one step carries into the next. With a blank fiscal number only the first two steps run
 * and no connection is opened.
 */
#include "fiscal/screens/printed_sheets/ficha_escrituracao.h"

#include "core/db/conexao.h"
#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"
#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "fiscal/screens/printed_sheets/ficha_escrituracao_dados.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

namespace arv::fiscal {

namespace {

using impressao::EscritorPagina;
using impressao::Linha;

// A stored number in its plain form: no grouping, a decimal comma, no trailing
// zeros; a text that reads as no number stays as stored.
QString simples(const QString &t)
{
    // Only the parse sees the trimmed text; when it fails, the original comes back with its
    // blanks.
    const std::optional<texto::Decimal> d = texto::Decimal::doBanco(t.trimmed());
    return d ? d->textoSimples() : t;
}

// A value of the item and fiscal-book lines: a text as stored, a number as the
// printer prints numbers, with the sign's place before it and a blank after.
QString impresso(const QString &t, bool numero)
{
    if (!numero)
        return t;
    // A positive "12,5" becomes " 12,5 " and a negative "-3" becomes "-3 ", so the digits start
    // one place in either way. Text that is no number, in a numeric column, gets the blanks as
    // well.
    const QString s = simples(t);
    if (s.startsWith(u'-'))
        return s + u' ';
    return u' ' + s + u' ';
}

// One column of a printed table. Heading and value have separate positions because they may
// differ: vIST has its heading at 276 and its value at 274, NOME PRODUTO in the book has 35 and
// 37. The numero flag matters only where campo is set, since the running number is printed by its
// own branch.
struct Coluna {
    int titulo;
    int valor;
    const char16_t *cabecalho;
    const char16_t *campo; // nullptr: the running number
    bool numero;
};

// The item table, from left to right. Each campo must be a column of the rows itensEscrituracao
// returns, and each table needs exactly one entry without a campo for its rows to be counted
// properly.
constexpr Coluna kItens[] = {
    {0, 0, u"Item", nullptr, true},
    {7, 7, u"IDpRNF", u"IDpRnf", true},
    {17, 17, u"CODIGO", u"CODIGO", false},
    {27, 27, u"COD ITEM", u"cProd", false},
    {50, 50, u"NOME PRODUTO", u"NOME_PRODUTO", false},
    {100, 100, u"qCom", u"qCom", true},
    {110, 110, u"uCom", u"uCOM", false},
    {120, 120, u"vUnCom", u"vUnCom", true},
    {130, 130, u"vProd", u"vProd", true},
    {140, 140, u"qTrib", u"qTrib", true},
    {150, 150, u"uTrib", u"uTRIB", false},
    {160, 160, u"vUnTrib", u"vUnTrib", true},
    {170, 170, u"NCM", u"NCM", false},
    {182, 182, u"CFOP", u"CFOP", false},
    {190, 190, u"ICMS", u"CST_ICMS", false},
    {196, 196, u" BC", u"vBC_ICMS", true},
    {206, 206, u"P%", u"pICMS", true},
    {210, 210, u"Valor", u"vICMS", true},
    {220, 220, u"vFRETE", u"vFRETE", true},
    {230, 230, u"vSeguro", u"vSeguro", true},
    {242, 242, u"vOutros", u"vOUTROS", true},
    {254, 254, u"vDesc", u"vDESC", true},
    {264, 264, u"vIPI", u"vIPI", true},
    {276, 274, u"vIST", u"vIST", true},
    {286, 286, u"vTotProd", u"vProd", true},
    {298, 298, u"vTotNF", u"vNF", true},
};

// The fiscal-book table, read from livroEscrituracao. Four of its fields, VL_ICMS, VL_IPI, VL_PIS
// and VL_COFINS, are also read by livro for the sums, so renaming one here alone would leave the
// printed column and its sum reading different fields.
constexpr Coluna kLivro[] = {
    {0, 0, u"Item", nullptr, true},
    {6, 6, u"IDpRNF", u"IDpRnf", true},
    {15, 15, u"CFOP", u"CFOP_E", false},
    {23, 23, u"COD ITEM", u"CODIGO", false},
    {35, 37, u"NOME PRODUTO", u"NOME_PRODUTO", false},
    {115, 115, u"VL CONTABIL", u"vCONTABIL", true},
    {131, 131, u"VL BC ICMS ", u"VL_BC_ICMS", true},
    {147, 147, u"ALIQ ICMS", u"AlIQ_ICMS", true},
    {159, 159, u"VL ICMS", u"VL_ICMS", true},
    {169, 169, u"BC IPI", u"VL_BC_IPI", true},
    {179, 179, u"ALIQ IPI", u"ALIQ_IPI", true},
    {189, 189, u"VL IPI", u"VL_IPI", true},
    {199, 199, u"cINFitem", u"COD_INF_ITEM", false},
    {209, 209, u"BC PIS", u"VL_BC_PIS", true},
    {219, 219, u"ALIQ PIS", u"ALIQ_PIS", true},
    {229, 229, u"VL PIS", u"VL_PIS", true},
    {239, 239, u"BC COFINS", u"VL_BC_COFINS", true},
    {255, 255, u"ALIQ COFINS", u"ALIQ_COFINS", true},
    {270, 270, u"VL COFINS", u"VL_COFINS", true},
};

// One labelled amount of the totals block. The text for a null is kept whole instead of being
// built from the label, because the two can differ: "BC ICMS.:" with a value, "BC ICM.:0,00"
// without.
struct Total {
    int coluna;
    const char16_t *campo;
    const char16_t *rotulo;
    const char16_t *zero; // nullptr: a null prints nothing
    bool zona;            // ends with a zone move
};

// Three groups, each closed by the entry whose zona is true: two totals at 162 and 195, then twice
// twelve totals at steps of 18, from 0 to 198. An entry added at the end of a group must take over
// the zona mark.
constexpr Total kTotais[] = {
    {162, u"vTotPROD", u"Total Produto.:", nullptr, false},
    {195, u"vTotNF", u"Total NF.:", nullptr, true},
    {0, u"vTotFRETE", u"Frete.:", u"Frete.:0,00", false},
    {18, u"vTotSEGURO", u"Seguro.:", u"Seguro.:0,00", false},
    {36, u"vTotOUTROS", u"Outras.:", u"Outras.:0,00", false},
    {54, u"vTotDESC", u"Desc.:", u"Desc.:0,00", false},
    {72, u"vTotBCICMS", u"BC ICMS.:", u"BC ICM.:0,00", false},
    {90, u"vTotICMS", u"ICMS.:", u"ICMS.:0,00", false},
    {108, u"vTotIPI", u"IPI.:", u"IPI.:0,00", false},
    {126, u"vTotIPIdev", u"IPIDev.:", u"IPIDev.:0,00", false},
    {144, u"vTotBCIST", u"BCIST.:", u"BCIST.:0,00", false},
    {162, u"vTotIST", u"IST.:", u"IST.:0,00", false},
    {180, u"vTotABTTRIB", u"Abat Trib.:", u"Abat Trib.:0,00", false},
    {198, u"vTotTRIB", u"Total Trib.:", u"Total Trib.:0,00", true},
    {0, u"vTotBCPis", u"BC PIS.:", u"BC PIS.:0,00", false},
    {18, u"vTotPis", u"Pis.:", u"Pis.:0,00", false},
    {36, u"vTotPisST", u"PisST.:", u"PisST.:0,00", false},
    {54, u"vTotBCCofins", u"BCcofins.:", u"BCcofins.:0,00", false},
    {72, u"vTotCofins", u"Cofins.:", u"Cofins.:0,00", false},
    {90, u"vTotCofinsST", u"CofinsST.:", u"CofinsST.:0,00", false},
    {108, u"vTotFCP", u"FCP.:", u"FCP.:0,00", false},
    {126, u"vTotFCPST", u"FCPST.:", u"FCPST.:0,00", false},
    {144, u"vTotFCPSTRet", u"FCPSTRet.:", u"FCPSTRet.:0,00", false},
    {162, u"vTotICMSUF_Dest", u"Idest.:", u"Idest.:0,00", false},
    {180, u"vTotICMSUF_Rem", u"IRemet.:", u"IRemet.:0,00", false},
    {198, u"vTotFCPUF_Dest", u"FCPDest.:", u"FCPDest.:0,00", true},
};

// Holds the state of one printing. The writer and the view's values are kept by reference, so both
// must outlive it; it is meant to be used for a single call of imprimir, as the sums are not
// reset.
class Ficha {
public:
    Ficha(EscritorPagina &e, const FonteFolhas &f)
        : e_(e), f_(f), terceiro_(f.telaNfe() == TelaNfe::Terceiro), nr_(v(u"LBLNR_FISCAL"))
    {
    }

    void imprimir();

private:
    QString v(QStringView nome) const { return f_.valorFolha(nome); }
    void tamanho(double t) { e_.definirTamanhoFonte(t); }

    void cabecalho();
    void documento();
    void totais();
    void itens();
    void livro();
    void apuracao();
    void encerramento();
    template <std::size_t N>
    void tabela(const Coluna (&colunas)[N], const db::Resultado &linhas, const std::function<void(const db::Linha &)> &aCada);

    // The order of these members matters: nr_ is initialised by reading through f_, so f_ has to
    // be declared before it.
    EscritorPagina &e_;
    const FonteFolhas &f_;
    db::Conexao c_;
    const bool terceiro_;
    const QString nr_;
    // Filled row by row in livro and printed in apuracao.
    texto::Dinheiro icms_, ipi_, pis_, cofins_;
};

void Ficha::cabecalho()
{
    e_.definirPapelA4();
    e_.definirOrientacao(impressao::Orientacao::Paisagem);
    e_.definirFonte(QStringLiteral("Arial"), 10, false);
    e_.definirTransbordo(true);
    impressao::IMPRIMIR_CABECALHO(e_, f_.empresaFolha());
    e_.imprimir(QString(), Linha::Terminada);
    e_.definirFonte(QStringLiteral("Arial"), 12, true);
    const QString estrelas(177, u'*');
    e_.imprimir(estrelas, Linha::Terminada);
    const QString titulo = terceiro_ ? QStringLiteral("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe TERCEIRO  >>> ")
                                     : QStringLiteral("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe PROPRIO  >>> ");
    e_.imprimir(titulo + v(u"LBLNR_DF") + QStringLiteral("  -  ") + v(u"LBLdhEmi"), Linha::Terminada);
    e_.imprimir(estrelas, Linha::Terminada);
    tamanho(14);
    e_.imprimir(QStringLiteral("Emitente >>.:") + v(u"LBLEMITENTE"), Linha::Terminada);
    e_.imprimir(QStringLiteral("Destinatario >>.:") + v(u"LBLDESTINATARIO"), Linha::Terminada);
    tamanho(12);
    // A third-party document gets the goods-receipt line whatever its type. An own document gets
    // the posting line with its RMX for "1" and the receipt line with its RMR for "0"; with
    // another type, or an empty one, the heading ends here without text or rules.
    const QString tipo = v(u"LBLtpNF");
    QString texto;
    if (!terceiro_ && tipo == u"1")
        texto = QStringLiteral("LANÇAMENTO DO DOCUMENTO FISCAL - ARQLF - Nr Fiscal .:") + nr_
            + QStringLiteral("        RMX .: ") + v(u"LBLRMX");
    else if (terceiro_ || tipo == u"0")
        texto = QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:") + nr_
            + QStringLiteral("        RMR .: ") + v(u"LBLRMR");
    else
        return;
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
    e_.imprimirNaColuna(0, texto, Linha::Terminada);
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
}

void Ficha::documento()
{
    // Changes the size but passes the current weight back in, so the bold set by the heading stays
    // on for these lines.
    e_.definirFonte(QStringLiteral("Arial"), 8, e_.negrito());
    if (!v(u"LBLTLDF").isEmpty()) {
        e_.imprimirNaColuna(0, QStringLiteral("Lançamento DF.:") + v(u"LBLLDF")
                                   + QStringLiteral("   Natureza de Operação.: ") + v(u"LBLNATUREZA_OPERACAO"));
        e_.proximaZona();
    }
    e_.imprimirNaColuna(0, QStringLiteral("Operação Fiscal Especifa (OFE) .:") + v(u"LBLOPERACAO_ESPECIFICA")
                               + QStringLiteral("   Prenota.: ") + v(u"LBLTIPO_PRENOTA"));
    e_.proximaZona();
    if (!v(u"LBLIDF_EM").isEmpty()) {
        // The issuer's text sits under a different name in the own-entry view than in the others.
        // LBLIDF_EM only decides whether the line is printed.
        const QString emissor =
            v(f_.telaNfe() == TelaNfe::PropriaEntrada ? u"LBLIDENTIFICAO_EMISSOR" : u"LBLIDENTIFICA_EMITENTE");
        e_.imprimirNaColuna(0, QStringLiteral("Emitente do Documento.:") + emissor);
    }
    if (!v(u"LBLtpNF").isEmpty())
        e_.imprimirNaColuna(50, QStringLiteral("Tipo Nf.:") + v(u"LBLTIPO_NF"));
}

void Ficha::totais()
{
    // With no totals row the whole block is left out, including its zone moves.
    const std::optional<db::Linha> r = totaisEscrituracao(c_, nr_);
    if (!r)
        return;
    for (const Total &t : kTotais) {
        // A null freight prints "Frete.:0,00", while a null vTotNF prints nothing. The zone move
        // below stands outside this test, so a group is closed even when its last total is null.
        const db::Campo &campo = r->campo(t.campo);
        if (campo)
            e_.imprimirNaColuna(t.coluna, QString::fromUtf16(t.rotulo) + simples(*campo));
        else if (t.zero)
            e_.imprimirNaColuna(t.coluna, QString::fromUtf16(t.zero));
        if (t.zona)
            e_.proximaZona();
    }
}

// Prints headings and rows for either table; N is deduced from the array, so a table may grow
// without a count to maintain. It leaves bold off and the size at 6, and does not end the line
// after the last row: the callers do that. An empty aCada is allowed and means no extra work per
// row.
template <std::size_t N>
void Ficha::tabela(const Coluna (&colunas)[N], const db::Resultado &linhas,
                   const std::function<void(const db::Linha &)> &aCada)
{
    e_.definirNegrito(false);
    tamanho(6);
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-.-"));
    for (const Coluna &c : colunas)
        e_.imprimirNaColuna(c.titulo, QString::fromUtf16(c.cabecalho));
    e_.terminarLinha();
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-.-"));
    // Counts the rows of this table alone, so the first row shows 1 in both the items and the
    // book.
    qint64 numero = 0;
    for (const db::Linha &l : linhas) {
        for (const Coluna &c : colunas) {
            if (!c.campo) {
                e_.imprimirNaColuna(c.valor, impressao::numeroImpresso(++numero));
                continue;
            }
            // A null leaves its place blank; the other values do not shift, since each is printed
            // at its own column.
            const db::Campo &campo = l.campo(c.campo);
            if (campo)
                e_.imprimirNaColuna(c.valor, impresso(*campo, c.numero));
        }
        if (aCada)
            aCada(l);
    }
}

void Ficha::itens()
{
    // Without items neither headings nor rules are printed, only the line end.
    const db::Resultado r = itensEscrituracao(c_, nr_);
    if (!r.vazio()) {
        e_.terminarLinha();
        tabela(kItens, r, {});
    }
    e_.terminarLinha();
}

void Ficha::livro()
{
    e_.definirNegrito(true);
    tamanho(12);
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
    // The month comes from mAAMM for third-party and own-entry documents, and from LBLAAMM for the
    // remaining views.
    e_.imprimirNaColuna(0, QStringLiteral("ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:") + v(u"LBLnAEF")
                               + QStringLiteral("   AAMM .:") + v(terceiro_ || f_.telaNfe() == TelaNfe::PropriaEntrada
                                                                  ? u"mAAMM"
                                                                  : u"LBLAAMM"),
                        Linha::Terminada);
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
    if (terceiro_)
        e_.terminarLinha();
    e_.definirFonte(QStringLiteral("Arial"), 8, false);
    if (const QString tipo = v(u"LBLTIPO_TLDF"); !tipo.isEmpty()) {
        e_.definirNegrito(true);
        e_.imprimirNaColuna(0, QStringLiteral("IDtTLF-TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL.:"));
        e_.definirNegrito(false);
        e_.imprimirNaColuna(65, tipo, Linha::Terminada);
    }
    if (terceiro_)
        e_.terminarLinha();
    const db::Resultado r = livroEscrituracao(c_, nr_);
    if (!r.vazio()) {
        // A field that yields no amount adds nothing: rows of 18,00, null and 7,50 give 25,50.
        // With an empty book the sums keep their initial value, and apuracao still prints them.
        const auto somar = [](texto::Dinheiro &soma, const db::Linha &l, QStringView campo) {
            if (const std::optional<texto::Dinheiro> d = l.dinheiro(campo))
                soma += *d;
        };
        tabela(kLivro, r, [&](const db::Linha &l) {
            somar(icms_, l, u"VL_ICMS");
            somar(ipi_, l, u"VL_IPI");
            somar(pis_, l, u"VL_PIS");
            somar(cofins_, l, u"VL_COFINS");
        });
    }
    e_.terminarLinha();
}

void Ficha::apuracao()
{
    // Must follow livro, which fills the four sums shown here. The debit or credit word labels the
    // document as a whole and does not depend on those sums.
    e_.definirNegrito(true);
    tamanho(12);
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
    e_.imprimirNaColuna(0, QStringLiteral("APURAÇÃO DA ESCRITA FISCAL .:"));
    e_.imprimirNaColuna(40, palavraApuracao(f_), Linha::Terminada);
    impressao::IMPRIMIR_LINHA(e_, QStringLiteral("--"));
    e_.terminarLinha();
    e_.definirFonte(QStringLiteral("Arial"), 12, true);
    e_.imprimirNaColuna(0, QStringLiteral("ICMS .: "));
    e_.imprimirNaColuna(10, icms_.formatar());
    e_.imprimirNaColuna(35, QStringLiteral("IPI .: "));
    e_.imprimirNaColuna(42, ipi_.formatar());
    e_.imprimirNaColuna(70, QStringLiteral("PIS .: "));
    e_.imprimirNaColuna(77, pis_.formatar());
    e_.imprimirNaColuna(105, QStringLiteral("COFINS .: "));
    e_.imprimirNaColuna(117, cofins_.formatar(), Linha::Terminada);
}

void Ficha::encerramento()
{
    // The sheet is one page as far as its footer knows: its text only flows on.
    const int pagina = 1;
    e_.terminarLinha();
    e_.terminarLinha();
    e_.definirFonte(QStringLiteral("Arial"), 10, true);
    // A third-party document names who brought in its XML; an own document names who issued it.
    if (terceiro_)
        e_.imprimir(QStringLiteral("Entrada do Arquivo XML Por .:") + v(u"LBLFC_DT_HR_XML"));
    else
        e_.imprimir(QStringLiteral("Emitido Por .:") + v(u"LBLNFe_EMITIDAPOR"));
    e_.proximaZona();
    e_.terminarLinha();
    e_.terminarLinha();
    const QString visto = QStringLiteral(" - Visto : ____________________________ Data ____/____/____ Hora .:___:___\"");
    e_.imprimir(QStringLiteral("Departamento Fiscal") + visto, Linha::Terminada);
    e_.terminarLinha();
    e_.imprimir(QStringLiteral("Contabilidade Fiscal") + visto, Linha::Terminada);
    e_.terminarLinha();
    e_.terminarLinha();
    e_.definirFonte(QStringLiteral("Arial"), 8, true);
    impressao::IMPRIMIR_RODAPE_2(e_, codigoFichaEscrituracao(f_), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                                 pagina);
    e_.encerrarDocumento();
}

void Ficha::imprimir()
{
    cabecalho();
    documento();
    // Without a fiscal number there is nothing to read: the sheet stops after its
    // document lines, and what it printed is sent.
    if (nr_.trimmed().isEmpty()) {
        e_.encerrarDocumento();
        return;
    }
    // Opened only once a fiscal number is known, and needed by the three steps that follow, which
    // read their rows through it.
    c_ = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    totais();
    itens();
    livro();
    apuracao();
    encerramento();
}

} // namespace

void DOCIMPR_AEF_DETALHADO(impressao::EscritorPagina &e, const FonteFolhas &fonte)
{
    // A fresh object for each call makes the tax sums start anew, so printing the sheet twice does
    // not double them.
    Ficha(e, fonte).imprimir();
}

// Only a document that is not third-party and has type 1 is a debit. The text is read as a number,
// so " 1 " counts as 1, while an empty or non-numeric text reads as 0 and gives "CREDITO". A
// third-party document is a credit even when its type is 1.
QString palavraApuracao(const FonteFolhas &fonte)
{
    if (fonte.telaNfe() != TelaNfe::Terceiro && fonte.valorFolha(u"LBLtpNF").trimmed().toLongLong() == 1)
        return QStringLiteral("DEBITO");
    return QStringLiteral("CREDITO");
}

// The same code names the print job and goes into the sheet's footer, so both agree for a given
// view.
QString codigoFichaEscrituracao(const FonteFolhas &fonte)
{
    return fonte.telaNfe() == TelaNfe::Terceiro ? QStringLiteral("FarlfDet02") : QStringLiteral("FarlfDet01");
}

} // namespace arv::fiscal
