/*
 * Prints one purchase order on the narrow page. lerFolhaOcf reads everything into a FolhaOcf of
 * ready-made texts, IMPRIMIR_OCF draws the page from those texts without touching the database,
 * and imprimirOcf sends that drawing to the printer. Items and forecast travel as lists of texts
 * whose positions the reader and the drawing must agree on. Amounts, dates and quantities go
 * through the grids' own formatters, so paper and screen show them alike.
 */
#include "purchasing/ocf/ocf_impressao.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/db/versao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_pagina.h"
#include "core/print/folha_estreita.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"

#include <utility>

namespace arv::compras {

namespace {

using impressao::EscritorPagina;

const QString kTitulo = QStringLiteral("ORDEM DE COMPRA - OCF");
const QString kCodigo = QStringLiteral("OCF");

// Trims the parts and drops the blank ones before joining, so that a missing number leaves no
// stray separator: "Rua A", "" and "Sala 2" give "Rua A, Sala 2".
QString juntar(const QStringList &partes, const QString &sep)
{
    QStringList p;
    for (const QString &s : partes)
        if (!s.trimmed().isEmpty())
            p << s.trimmed();
    return p.join(sep);
}

} // namespace

// Returns nullopt when the number is no live order; otherwise a field without a value is simply
// left empty in the sheet.
std::optional<FolhaOcf> lerFolhaOcf(db::Conexao &c, qint64 nrOcf)
{
    const std::optional<db::Linha> o = lerOcfDetalhe(c, nrOcf);
    if (!o)
        return std::nullopt;
    const db::Linha &l = *o;
    FolhaOcf f;
    f.nrOcf = l.texto(u"NR_OCF");
    f.ocf = l.texto(u"OCF");
    f.emissao = grades::data(l, u"DT_EM");
    f.validade = grades::data(l, u"DT_VALOC");
    f.emitente = l.texto(u"NOME_EMITENTE");
    f.nrPcfor = l.texto(u"NR_PCFOR");
    f.status = l.texto(u"STATUS");
    // The branch name is used only when the supplier is registered as FILIAL and that name is not
    // null; every other case falls back to RAZAO_SOCIAL.
    f.fornecedor = l.texto(u"CADASTRO") == u"FILIAL" && !l.nulo(u"NOME_FILIAL") ? l.texto(u"NOME_FILIAL")
                                                                                 : l.texto(u"RAZAO_SOCIAL");
    f.endereco = juntar({l.texto(u"ENDERECO"), l.texto(u"NUMERO"), l.texto(u"COMPLEMENTO")}, QStringLiteral(", "));
    f.bairro = l.texto(u"BAIRRO");
    f.cidade = juntar({l.texto(u"CIDADE"), l.texto(u"UF")}, QStringLiteral(" - "));
    f.cep = l.texto(u"CEP");
    // The brackets are added only around an area code that is not null; without one the phone
    // number stands alone.
    f.telefone = juntar({l.nulo(u"DDD") ? QString() : u'(' + l.texto(u"DDD") + u')', l.texto(u"TELEFONE")},
                        QStringLiteral(" "));
    // Class F takes the personal documents, CPF and RG. Any other class, a blank one included,
    // takes CNPJ and IE.
    const bool pessoa = l.texto(u"CLASSE") == u"F";
    f.documento = pessoa ? l.texto(u"CPF") : l.texto(u"CNPJ");
    f.inscricao = pessoa ? l.texto(u"RG") : l.texto(u"IE");
    f.tipo = l.texto(u"TIPO_OPFI");
    f.forma = l.texto(u"FORMA_OPFI");
    f.operacao = l.texto(u"OPERACAO_FINANCEIRA");
    f.prazo = l.texto(u"PRAZO_OPFI");
    f.parcelas = l.texto(u"TPAR");
    f.produtos = grades::dinheiro(l, u"vTotPROD");
    f.transporte = grades::dinheiro(l, u"vTotTRANSP");
    f.outros = grades::dinheiro(l, u"vTotOUTROS");
    f.total = grades::dinheiro(l, u"vOCF");

    // An order without a supplier-order link has no items to read, and the sheet then prints the
    // item headings with nothing beneath them.
    if (!f.nrPcfor.isEmpty()) {
        // Called without its third argument, so only the live lines of the supplier order are
        // printed.
        for (const db::Linha &it : itensPcfor(c, f.nrPcfor.toLongLong())) {
            const std::optional<texto::Taxa> q = it.taxa(u"QTDE");
            const std::optional<texto::Dinheiro> v = it.dinheiro(u"vCPRA");
            // The same rule as the item grid: blank unless both factors are there, with the half
            // cent rounded up.
            const QString total =
                q && v ? v->vezes(*q, texto::Arredondamento::MetadeParaCima).formatar() : QString();
            // IMPRIMIR_OCF picks these seven texts by index, from 0 for the item to 6 for the
            // currency, so the order is part of the contract.
            f.itens.push_back({it.texto(u"ITEM"), it.texto(u"CODIGO"), it.texto(u"NOME_PRODUTO"),
                               q ? grades::quantidade(*q) : QString(), grades::dinheiro(it, u"vCPRA"), total,
                               it.texto(u"MOEDA_ORIGINAL")});
        }
    }
    // Every live forecast row is printed whatever its status, so the sheet is complete for a
    // decided order too.
    for (const db::Linha &p : previsaoViva(c, nrOcf))
        f.previsao.push_back({p.texto(u"PARCELA"), grades::data(p, u"DT_PCX"), grades::dinheiro(p, u"vPCX"),
                              p.texto(u"OPERACAO_FINANCEIRA")});
    return f;
}

// Each pair is a starting column and its text. Where a text could run into the next one it is cut
// so that label and value fit the gap.
void IMPRIMIR_OCF(EscritorPagina &e, const FolhaOcf &f, const QString &versao, bool reimpressao)
{
    impressao::FolhaEstreita p(e, kTitulo, kCodigo, versao, reimpressao ? QStringLiteral("REIMPRESSAO") : QString());
    p.comecar(8);
    // "OCF: " takes 5 columns and the text at most 24, ending at 29, just short of the next field
    // at 30.
    p.linha({{0, QStringLiteral("OCF: ") + f.ocf.left(24)},
             {30, QStringLiteral("NR OCF: ") + f.nrOcf},
             {55, QStringLiteral("EMISSÃO: ") + f.emissao},
             {80, QStringLiteral("VALIDADE: ") + f.validade}});
    p.linha({{0, QStringLiteral("NR PCFOR: ") + f.nrPcfor}, {30, QStringLiteral("EMITIDO POR: ") + f.emitente}});
    p.linha({{0, QStringLiteral("STATUS: ") + f.status}});
    p.regua();
    p.linha({{0, QStringLiteral("FORNECEDOR: ") + f.fornecedor}});
    // The 10 columns of the label and 68 of address end at 78, before BAIRRO at 80.
    p.linha({{0, QStringLiteral("ENDEREÇO: ") + f.endereco.left(68)}, {80, QStringLiteral("BAIRRO: ") + f.bairro}});
    p.linha({{0, QStringLiteral("CIDADE: ") + f.cidade.left(46)},
             {55, QStringLiteral("CEP: ") + f.cep},
             {80, QStringLiteral("FONE: ") + f.telefone}});
    p.linha({{0, QStringLiteral("CNPJ/CPF: ") + f.documento.left(44)}, {55, QStringLiteral("I.E./RG: ") + f.inscricao}});
    p.regua();
    // TIPO ends by column 28 at the latest; FORMA starts at 30 and, with its 7-column label and 27
    // characters, stops at 64, before OPERAÇÃO at 65.
    p.linha({{0, QStringLiteral("TIPO: ") + f.tipo.left(22)},
             {30, QStringLiteral("FORMA: ") + f.forma.left(27)},
             {65, QStringLiteral("OPERAÇÃO: ") + f.operacao}});
    p.linha({{0, QStringLiteral("PRAZO: ") + f.prazo.left(56)}, {65, QStringLiteral("PARCELAS: ") + f.parcelas}});
    p.linha({{0, QStringLiteral("PRODUTOS: ") + f.produtos},
             {30, QStringLiteral("TRANSPORTE: ") + f.transporte},
             {55, QStringLiteral("OUTROS: ") + f.outros},
             {80, QStringLiteral("VALOR TOTAL: ") + f.total}});
    p.regua();
    // The item line stays within the narrow page's width (about 110 columns).
    p.linha({{0, QStringLiteral("ITEM")},
             {5, QStringLiteral("CODIGO")},
             {16, QStringLiteral("DESCRIÇÃO DO ITEM")},
             {57, QStringLiteral("QTDE")},
             {66, QStringLiteral("VL.UNITARIO")},
             {80, QStringLiteral("VL.TOTAL")},
             {95, QStringLiteral("MOEDA")}});
    // The cuts follow the headings above: the code ends by 15, the description by 56, the quantity
    // by 65 and the currency by 107. Changing a column means changing the cut of the one before
    // it.
    for (const QStringList &i : f.itens)
        p.linha({{0, i.value(0)},
                 {5, i.value(1).left(10)},
                 {16, i.value(2).left(40)},
                 {57, i.value(3).left(8)},
                 {66, i.value(4)},
                 {80, i.value(5)},
                 {95, i.value(6).left(12)}});
    p.regua();
    p.linha({{0, QStringLiteral("PARCELA")},
             {14, QStringLiteral("DATA PREVISAO")},
             {30, QStringLiteral("VALOR PREVISTO")},
             {50, QStringLiteral("OPERAÇÃO FINANCEIRA")}});
    // value() gives empty text for an index the list lacks, so a short row prints blanks instead
    // of failing.
    for (const QStringList &v : f.previsao)
        p.linha({{0, v.value(0)}, {14, v.value(1)}, {30, v.value(2)}, {50, v.value(3)}});
    p.terminar();
}

// The order number goes into the document's name. The drawing callback holds f and versao by
// reference, so both must stay alive until the page has been drawn.
void imprimirOcf(const db::Sessao &sessao, const FolhaOcf &f, bool reimpressao)
{
    const db::Versao v = db::versaoPrograma();
    const QString versao = QStringLiteral("%1.%2.%3").arg(v.maior).arg(v.menor).arg(v.rev);
    impressao::imprimirDocumento(sessao.cCUARV, QStringLiteral("OCF_") + f.nrOcf,
                                 [&](EscritorPagina &e) { IMPRIMIR_OCF(e, f, versao, reimpressao); });
}

} // namespace arv::compras
