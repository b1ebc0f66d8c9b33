/*
 * Answers the product finder's questions from the ARVENTIS database: which products match the
 * screen's filters, which catalogue entries match a name, and which product or owner a part number
 * belongs to. Two tables built in code, one of caller titles and one of consultation kinds, steer
 * the rest. A kind supplies the table and column names that are joined into the SQL, while what
 * the user typed or picked is bound to a "?". Queries exclude entries whose SIT_REG is not 'E',
 * except where a function says otherwise. Rows come back as plain text, and a look-up without a
 * result gives nullopt or an empty list.
 */
#include "parties/produto.h"

#include "core/db/leitura.h"
#include "core/db/valor.h"

namespace arv::partes {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The LIKE pattern of a typed name at the chosen place; nullopt for no match.
std::optional<QString> padraoNome(const QString &texto, std::optional<texto::Casamento> posicao)
{
    // No position means that the name does not filter at all, so both callers add their LIKE
    // condition only when a pattern comes back.
    if (!posicao)
        return std::nullopt;
    return db::padraoLike(texto, *posicao);
}

// Cells come out in the order of the names passed, not in the order of the SELECT, so the list at
// each call fixes the grid's columns. Each name must be a column or alias of the statement that
// was read.
QStringList textos(const db::Linha &l, std::initializer_list<const char16_t *> colunas)
{
    QStringList celulas;
    for (const char16_t *c : colunas)
        celulas << l.texto(QStringView(c));
    return celulas;
}

// Stock flag and quantity column of a stock type; nullopt for a type without a flag.
struct ColunasEstoque {
    // Both fields are pasted into the statement of consultaProdutos and carry its aliases: B is
    // SIS_PRODUTO_ESTOQUE and C is SIS_PRODUTO_ESTOQUE_QTDE. Renaming an alias there means
    // changing it here.
    const char *flag;
    const char *quantidade;
};
// A type outside "1" to "4", such as "TP", adds no flag condition, and consultaProdutos then tests
// C.QTD_SALDO instead of the quantity of one type.
std::optional<ColunasEstoque> colunasEstoque(const QString &TE)
{
    if (TE == u"1") return ColunasEstoque{"B.EV", "C.QTD_EV"};
    if (TE == u"2") return ColunasEstoque{"B.EC", "C.QTD_EC"};
    if (TE == u"3") return ColunasEstoque{"B.ER", "C.QTD_ER"};
    if (TE == u"4") return ColunasEstoque{"B.EA", "C.QTD_EA"};
    return std::nullopt;
}

} // namespace

// The values in each row are the title, travaTipo and mostraPesquisar, in that order. The list is
// built on the first call and never changes afterwards, so the pointers handed out by regraProduto
// stay valid.
const std::vector<RegraProduto> &regrasProduto()
{
    // The report screens fix the product kind; the order entry and the billing
    // query let the user change it.
    static const std::vector<RegraProduto> regras{
        {QStringLiteral("RELATORIO FIN OCC"), true, true},
        {QStringLiteral("RELATORIO FIN OCF"), true, true},
        {QStringLiteral("RELATORIO FIN GERAL"), true, true},
        {QStringLiteral("RELATORIO CADRAZAO"), true, true},
        {QStringLiteral("OCC-ORDEM DE COMPRA"), false, false},
        {QStringLiteral("RELATORIO FATURAMENTO"), false, false},
        // The purchase request's items: products bought, never services.
        {QStringLiteral("SOLICITA COMPRA"), true, false},
        // The price tables: the finder searches the kind their panel searches, so
        // the code handed back is found there.
        {QStringLiteral("CADASTRO TABVALCTRATO"), true, false},
        {QStringLiteral("CADASTRO VALCHAMADO"), true, false},
        {QStringLiteral("CADASTRO VALTABSERV"), true, false},
    };
    return regras;
}

// The first row with the title wins, so a second row with the same title would never be reached.
// Callers must expect nullptr for a title not in the table.
const RegraProduto *regraProduto(const QString &titulo)
{
    for (const RegraProduto &r : regrasProduto())
        if (r.titulo == titulo)
            return &r;
    return nullptr;
}

// The lambda runs once, on the first call, and fills the kinds through three helpers, one per
// frame type, plus two part-number kinds by hand. Each helper sets only the fields its frame uses.
// The empty fields matter, because later functions test them to decide whether a kind supports a
// query. The list is constant afterwards, so pointers from tipoConsulta stay valid.
const std::vector<TipoConsulta> &tiposConsulta()
{
    static const std::vector<TipoConsulta> tipos = [] {
        std::vector<TipoConsulta> v;
        // The filter is a column of the statement in consultaProdutos, with its alias: B for the
        // stock row, A for the product itself. An empty filter, as for TABELA and PROMOÇÃO, means
        // that a picked entry does not narrow the product list.
        auto procura = [&v](const char16_t *nome, const char16_t *legenda, const char16_t *tabela,
                            const char16_t *codigo, const char16_t *coluna, const char16_t *filtro,
                            bool recarrega) {
            TipoConsulta t;
            t.nome = QString::fromUtf16(nome);
            t.quadro = QuadroConsulta::Procura;
            t.legenda = QString::fromUtf16(legenda);
            t.tabela = QString::fromUtf16(tabela);
            t.colunaCodigo = QString::fromUtf16(codigo);
            t.colunaNome = QString::fromUtf16(coluna);
            t.filtroProduto = QString::fromUtf16(filtro);
            t.recarregaComEstoque = recarrega;
            v.push_back(t);
        };
        // The category's code is looked up in the table that fills its list.
        procura(u"GRUPO", u"INFORME O GRUPO", u"SIS_PRODUTO_ESTOQUE_CAD_GRUPO", u"cGRP", u"NOME_GRUPO", u"B.cGRP", true);
        procura(u"CATEGORIA", u"INFORME A CATEGORIA", u"sis_produto_estoque_cad_categoria", u"cCATEG", u"CATEGORIA",
                u"B.cCATEG", false);
        procura(u"FABRICANTE", u"INFORME O FABRICANTE", u"SIS_PRODUTO_FABR", u"cFABR", u"FABRICANTE", u"A.cFABR", true);
        procura(u"MARCA", u"INFORME A MARCA", u"sis_produto_fabr_marca", u"cMAR", u"MARCA", u"A.cMAR", false);
        procura(u"MODELO", u"INFORME O MODELO", u"SIS_PRODUTO_FABR_MARCA_MODE", u"cMODE", u"NOME_MODELO", u"A.cMODE",
                true);
        procura(u"TITULO", u"INFORME O TITULO", u"SIS_PRODUTO_ESTOQUE_CAD_TITULO", u"cTIT", u"NOME_TITULO", u"B.CTIT",
                true);
        procura(u"TABELA", u"INFORME A TABELA", u"SIS_PRODUTO_ESTOQUE_TABELA", u"cTABVDA", u"TABELA_VENDA", u"", true);
        procura(u"PROMOÇÃO", u"INFORME A PROMOÇÃO", u"SIS_PRODUTO_ESTOQUE_OFERTA", u"cORF", u"NOME_OFERTA", u"", false);

        // These kinds have no table and no filter column. consultaProdutos recognises them by
        // name, so renaming one here without changing the comparison there drops its condition.
        auto codigo = [&v](const char16_t *nome, const char16_t *legenda, const char16_t *rotulo, int largura,
                           bool recarrega) {
            TipoConsulta t;
            t.nome = QString::fromUtf16(nome);
            t.quadro = QuadroConsulta::CodigoPeca;
            t.legenda = QString::fromUtf16(legenda);
            t.rotulo = QString::fromUtf16(rotulo);
            // A twip is a twentieth of a point, which makes 15 twips one pixel at 96 dpi: 3375
            // becomes 225 pixels and 1215 becomes 81.
            t.larguraTwips = largura;
            t.recarregaComEstoque = recarrega;
            v.push_back(t);
        };
        codigo(u"PARTNUMBER", u"INFORME O PARTNUMBER E TECLE ENTER", u"PARTNUMBER", 3375, true);
        codigo(u"CODIGO", u"INFORME O CODIGO E TECLE ENTER ", u"CODIGO", 1215, true);
        codigo(u"CODPROD", u"INFORME O CODIGO E TECLE ENTER ", u"CODPROD", 1215, false);

        // The table goes into tabelaGrade and tabela stays empty, the reverse of what procura
        // does. That keeps the two groups apart: listarCatalogo asks for tabelaGrade, and
        // codigoCatalogo accepts only the Procura frame.
        auto grade = [&v](const char16_t *nome, const char16_t *rotulo, const char16_t *tabela, const char16_t *codigo,
                          const char16_t *coluna, const char16_t *palavra, std::optional<QColor> cor,
                          const char16_t *filtro, bool tambemServico) {
            TipoConsulta t;
            t.nome = QString::fromUtf16(nome);
            t.quadro = QuadroConsulta::Grid;
            t.rotulo = QString::fromUtf16(rotulo);
            t.tabelaGrade = QString::fromUtf16(tabela);
            t.colunaCodigo = QString::fromUtf16(codigo);
            t.colunaNome = QString::fromUtf16(coluna);
            t.palavraGrade = QString::fromUtf16(palavra);
            t.cor = cor;
            t.filtroProduto = QString::fromUtf16(filtro);
            t.filtroTambemServico = tambemServico;
            v.push_back(t);
        };
        grade(u"DIRETO GRID", u"NOME DO PRODUTO", u"", u"", u"", u"", std::nullopt, u"", false);
        // The helper has no parameter for this flag, so it is set on the entry just added. The
        // line must stay directly after the DIRETO GRID call, or it would mark another kind.
        v.back().recarregaComEstoque = true;
        grade(u"DG-TITULO", u"NOME DO TITULO", u"SIS_PRODUTO_ESTOQUE_CAD_TITULO", u"cTIT", u"NOME_TITULO", u"TITULO",
              QColor(0, 255, 0), u"B.CTIT", false);
        // The last argument is true for this kind alone: its picked code narrows the list even
        // when the product kind is not commerce.
        grade(u"DG-MARCA", u"NOME DA MARCA", u"sis_produto_fabr_marca", u"cMAR", u"MARCA", u"MARCA",
              QColor(128, 255, 255), u"A.cMAR", true);
        grade(u"DG-GRUPO", u"NOME DO GRUPO", u"SIS_PRODUTO_ESTOQUE_CAD_GRUPO", u"cGRP", u"NOME_GRUPO", u"GRUPO",
              QColor(255, 255, 0), u"B.cGRP", false);
        grade(u"DG-MODELO", u"NOME DO MODELO", u"sis_produto_servico_modelo", u"cMODE", u"NOME_MODELO", u"MODELO",
              std::nullopt, u"", false);
        // Makers have no double grid: the kind is offered but finds nothing.
        grade(u"DG-FABRICANTE", u"NOME DO FABRICANTE", u"", u"", u"", u"", std::nullopt, u"", false);

        // One object serves for both kinds, because push_back stores a copy. The second entry
        // keeps the frame of the first and replaces only the name and the owner type, "1" for
        // clients and "4" for suppliers.
        TipoConsulta pn;
        pn.quadro = QuadroConsulta::PnCliente;
        pn.nome = QStringLiteral("PN CLIENTE");
        pn.donoIDtRS = QStringLiteral("1");
        v.push_back(pn);
        pn.nome = QStringLiteral("PN FORNECEDOR");
        pn.donoIDtRS = QStringLiteral("4");
        v.push_back(pn);
        return v;
    }();
    return tipos;
}

// The name must match exactly, including case and accents, so "PROMOCAO" does not find "PROMOÇÃO".
// An unknown name gives nullptr, which the callers here treat as a kind without conditions or
// without results.
const TipoConsulta *tipoConsulta(const QString &nome)
{
    for (const TipoConsulta &t : tiposConsulta())
        if (t.nome == nome)
            return &t;
    return nullptr;
}

// Starts from a fixed SELECT that already has its WHERE, so each later fragment begins with AND
// and can be left out independently. The sort order must be added last.
db::Consulta consultaProdutos(const FiltroProduto &f)
{
    // LEFT JOINs keep a product that has no stock, quantity or price row. The SIT_REG test on the
    // part number sits in the ON clause for the same reason: in the WHERE it would drop products
    // without a live part number. A product with three live part numbers yields three rows.
    db::Consulta c(QStringLiteral(
        "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC, A.CFABR, A.CMAR, A.cMODE, A.SIT_REG,"
        " B.EV, B.ER, B.EA, B.EC, B.EP, B.PARTNUMBER, B.cCATEG, B.CGRP, B.CTIT, B.CPE,"
        " C.QTD_ATUAL, C.QTD_PEDIDO, C.QTD_DEV, C.QPEC, C.QPEV, C.QPER, C.QPEP, C.QTD_RSVA,"
        " C.QTD_MTGE, C.QTD_STP, C.QTD_BKP, C.QTD_BKPD, C.QTD_BKPR, C.QTD_SALDO,"
        " C.QTD_EA, C.QTD_EC, C.QTD_EP, C.QTD_ER, C.QTD_EV,"
        " D.vAQCPRA, D.PRECO_RVDA, D.PRECO_VDA, D.cMO, D.CFMO,"
        " E.NOME_PRODUCAO, F.GARANTIA, J.CATEGORIA,"
        " H.cPNCLIENTE, H.PN_CLIENTE, H.NOME_PNCLIENTE, H.cPARTN,"
        " G.FABRICANTE, M.MARCA"
        " FROM SIS_PRODUTO AS A"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE AS B ON B.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE AS C ON C.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR AS D ON D.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_PRODUCAO AS E ON E.CPE = B.CPE"
        " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA AS F ON F.CG = B.CG"
        " LEFT JOIN sis_produto_estoque_cad_categoria AS J ON J.cCATEG = B.cCATEG"
        // A part number the register deleted names the product no more.
        " LEFT JOIN sis_produto_pncliente AS H ON H.CODPROD = A.CODPROD AND H.SIT_REG = 'E'"
        " LEFT JOIN SIS_PRODUTO_FABR AS G ON G.cFABR = A.cFABR"
        " LEFT JOIN SIS_PRODUTO_FABR_MARCA AS M ON M.cMAR = A.cMAR"
        " WHERE A.SIT_REG = 'E'"));

    const bool comercio = f.tipo == TipoProduto::Comercio;
    const auto estoque = colunasEstoque(f.TE);
    // Stock type, production and "in stock" apply to commerce only; for services those fields of
    // the filter are ignored. With TipoProduto::Nenhum, neither branch runs and both kinds are
    // listed.
    if (comercio) {
        c.add(QStringLiteral("AND A.TC = 'E'"));
        // For example, TE "2" adds "AND B.EC = 'S'". A product without a stock row has NULL there
        // and drops out.
        if (estoque)
            c.add(QStringLiteral("AND ") + QString::fromLatin1(estoque->flag) + QStringLiteral(" = 'S'"));
        if (f.producao != u"TODOS" && !f.CPE.isEmpty())
            c.add(QStringLiteral("AND B.CPE = ?"), {db::codigoOuNulo(f.CPE)});
        // TE "2" tests C.QTD_EC > 0, while "TP" tests C.QTD_SALDO > 0. A product without a
        // quantity row is left out too, since NULL > 0 is not true.
        if (f.somenteAtual) {
            const QString qtd = estoque ? QString::fromLatin1(estoque->quantidade) : QStringLiteral("C.QTD_SALDO");
            c.add(QStringLiteral("AND ") + qtd + QStringLiteral(" > 0"));
        }
    } else if (f.tipo == TipoProduto::Servico) {
        c.add(QStringLiteral("AND A.TC = 'S'"));
    }

    const TipoConsulta *tipo = tipoConsulta(f.tipoConsulta);
    if (tipo) {
        switch (tipo->quadro) {
        case QuadroConsulta::Procura:
        case QuadroConsulta::Grid:
            // This kind searches by the typed name and has no filter column, so it must be tested
            // before the branch that needs one.
            if (tipo->nome == u"DIRETO GRID") {
                if (const auto padrao = padraoNome(f.pesquisa, f.posicao))
                    c.add(QStringLiteral("AND A.NOME_PRODUTO LIKE ?"), {*padrao});
            } else if (!tipo->filtroProduto.isEmpty() && !f.codProcura.isEmpty()
                       && (comercio || tipo->filtroTambemServico)) {
                // DG-GRUPO with code 7 adds "AND B.cGRP = ?" bound to 7 for commerce, and nothing
                // for services. Only the column name is joined into the text, and it comes from
                // the table of kinds.
                c.add(QStringLiteral("AND ") + tipo->filtroProduto + QStringLiteral(" = ?"), {db::codigoOuNulo(f.codProcura)});
            }
            break;
        case QuadroConsulta::CodigoPeca:
            // CODIGO and PARTNUMBER are compared even when the box is empty; only CODPROD treats
            // an empty box as no condition.
            if (tipo->nome == u"CODIGO")
                c.add(QStringLiteral("AND A.CODIGO = ?"), {f.codigoEstoque});
            else if (tipo->nome == u"PARTNUMBER")
                c.add(QStringLiteral("AND B.PARTNUMBER = ?"), {f.codigoEstoque});
            else if (tipo->nome == u"CODPROD" && !f.codigoEstoque.isEmpty())
                c.add(QStringLiteral("AND A.CODPROD = ?"), {db::codigoOuNulo(f.codigoEstoque)});
            break;
        // The part-number kinds add no condition here. produtoDoPartnumber turns a part number
        // into a CODPROD, and the codprod field below can narrow the list to it.
        case QuadroConsulta::PnCliente:
        case QuadroConsulta::Nenhum: break;
        }
    }

    // This comes on top of the kind's own condition, so a product has to satisfy both.
    if (!f.codprod.isEmpty())
        c.add(QStringLiteral("AND A.CODPROD = ?"), {db::codigoOuNulo(f.codprod)});

    // Any other text adds no ORDER BY and leaves the order of the rows to the database.
    if (f.ordem == u"NOME PRODUTO" || f.ordem == u"DESCRIÇÃO")
        c.add(QStringLiteral("ORDER BY A.NOME_PRODUTO"));
    else if (f.ordem == u"CODIGO")
        c.add(QStringLiteral("ORDER BY A.CODPROD"));
    else if (f.ordem == u"PARTNUMBER")
        c.add(QStringLiteral("ORDER BY H.PN_CLIENTE"));
    else if (f.ordem == u"PREÇO")
        c.add(QStringLiteral("ORDER BY D.PRECO_VDA"));
    return c;
}

// The first cell of each row is CODPROD. Since the statement gives one row per live part number,
// the same CODPROD can appear more than once.
std::vector<QStringList> listarProdutos(const FiltroProduto &f)
{
    const db::Consulta c = consultaProdutos(f);
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        linhas.push_back(
            textos(l, {u"CODPROD", u"CODIGO", u"PN_CLIENTE", u"NOME_PRODUTO", u"CATEGORIA", u"FABRICANTE", u"MARCA"}));
    return linhas;
}

std::vector<QStringList> listarCatalogo(const QString &tipoNome, const QString &texto,
                                        std::optional<texto::Casamento> posicao)
{
    const TipoConsulta *tipo = tipoConsulta(tipoNome);
    // Stops before any SQL is built for an unknown kind or one without a double grid, such as
    // DG-FABRICANTE, because the statement would have no table after FROM.
    if (!tipo || tipo->tabelaGrade.isEmpty())
        return {};
    // DG-MARCA gives "SELECT A.cMAR AS CODIGO, A.MARCA AS NOME FROM sis_produto_fabr_marca AS A".
    // The two aliases let the loop below read every kind in the same way.
    db::Consulta c(QStringLiteral("SELECT A.") + tipo->colunaCodigo + QStringLiteral(" AS CODIGO, A.") + tipo->colunaNome
                   + QStringLiteral(" AS NOME FROM ") + tipo->tabelaGrade + QStringLiteral(" AS A WHERE A.SIT_REG = 'E'"));
    if (const auto padrao = padraoNome(texto, posicao))
        c.add(QStringLiteral("AND A.") + tipo->colunaNome + QStringLiteral(" LIKE ?"), {*padrao});
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    std::vector<QStringList> linhas;
    // The marker takes the place that CODPROD has in the rows of listarProdutos, so the first cell
    // tells a catalogue entry from a product.
    for (const db::Linha &l : r)
        linhas.push_back({marcadorCatalogo(), tipo->palavraGrade, l.texto(u"CODIGO"), l.texto(u"NOME")});
    return linhas;
}

// Reads one row and copies it into a struct. A product that is deleted, unknown or of the other
// kind gives nullopt; TipoProduto::Nenhum accepts both kinds. An empty codprod adds no condition
// on the product.
std::optional<DetalheProduto> detalheProduto(const QString &codprod, TipoProduto tipo)
{
    db::Consulta c(QStringLiteral(
        "SELECT C.CODPROD, C.CODIGO, C.NOME_PRODUTO, C.CMODE, C.NCM, C.TC, B.PN_CLIENTE,"
        " COM.uCOM, COM.NOME_uCOMERCIAL, TRIB.uTRIB, TRIB.NOME_uTRIBUTARIA, D.SPE, D.SITUACAO, S.CG,"
        " S.SPE AS SPE_ESTOQUE, F.CFABR, F.FABRICANTE, M.MARCA, M.CMAR, Z.cCATEG, Z.CATEGORIA, T.CTIT,"
        " T.NOME_TITULO, Q.QTD_ATUAL, E.CGRP, E.NOME_GRUPO"
        " FROM SIS_PRODUTO C"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = C.CODPROD"
        " LEFT JOIN fiscalztr_unidade_comercial COM ON COM.IduCOM = C.IduCOM"
        " LEFT JOIN fiscalztr_unidade_tributaria TRIB ON TRIB.IduTRIB = C.IduCOM"
        " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_SPE D ON D.SPE = S.SPE"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = C.CODPROD AND B.SIT_REG = 'E'"
        " LEFT JOIN SIS_PRODUTO_FABR F ON C.CFABR = F.CFABR"
        " LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON C.CMAR = M.CMAR"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA Z ON S.cCATEG = Z.cCATEG"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_TITULO T ON S.CTIT = T.CTIT"
        " LEFT JOIN sis_produto_estoque_qtde Q ON Q.CODPROD = C.CODPROD"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_GRUPO E ON S.CGRP = E.CGRP"
        " WHERE C.SIT_REG = 'E'"));
    if (tipo == TipoProduto::Comercio)
        c.add(QStringLiteral("AND C.TC = 'E'"));
    else if (tipo == TipoProduto::Servico)
        c.add(QStringLiteral("AND C.TC = 'S'"));
    if (!codprod.isEmpty())
        c.add(QStringLiteral("AND C.CODPROD = ?"), {db::codigoOuNulo(codprod)});
    // The join to the part numbers can repeat the product, and only one of those rows is wanted.
    // PN_CLIENTE is therefore one of the live part numbers, with no order fixed among them.
    c.add(QStringLiteral("LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    DetalheProduto d;
    d.CODIGO = l.texto(u"CODIGO");
    d.NOME_PRODUTO = l.texto(u"NOME_PRODUTO");
    d.PN_CLIENTE = l.texto(u"PN_CLIENTE");
    d.NCM = l.texto(u"NCM");
    d.FABRICANTE = l.texto(u"FABRICANTE");
    d.MARCA = l.texto(u"MARCA");
    d.uCOM = l.texto(u"uCOM");
    d.uTRIB = l.texto(u"uTRIB");
    // The value is NULL both when the quantity row is missing and when its column is empty; either
    // way the caller gets "0".
    d.QTD_ATUAL = l.nulo(u"QTD_ATUAL") ? QStringLiteral("0") : l.texto(u"QTD_ATUAL");
    d.SPE = l.texto(u"SPE");
    // SPE is read from the joined table D, not from the stock row, so it is NULL when the stock
    // row's SPE has no entry there.
    d.SITUACAO = l.nulo(u"SPE") ? QString() : l.texto(u"SITUACAO");
    return d;
}

std::vector<QStringList> listarPnCliente(const QString &codprod)
{
    // Without a product there is nothing to list, so the database is not asked.
    if (codprod.isEmpty())
        return {};
    // The condition on P.CODPROD makes the product row mandatory in spite of the LEFT JOIN.
    // SIT_REG is tested on the part number only, so the live part numbers of a deleted product are
    // still listed.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.cPNCLIENTE, A.PN_CLIENTE, A.NOME_PNCLIENTE, A.CODPROD, A.cPARTN, B.PARTN,"
                       " P.CODIGO, P.NOME_PRODUTO, P.TC"
                       " FROM SIS_PRODUTO_PNCLIENTE AS A"
                       " LEFT JOIN SIS_PRODUTO_PARTN AS B ON B.cPARTN = A.cPARTN"
                       " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                       " WHERE A.SIT_REG = 'E' AND P.CODPROD = ?"),
        {db::codigoOuNulo(codprod)});
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r)
        linhas.push_back(
            textos(l, {u"cPNCLIENTE", u"PARTN", u"PN_CLIENTE", u"NOME_PNCLIENTE", u"CODIGO", u"NOME_PRODUTO"}));
    return linhas;
}

bool codigoExiste(const QString &codigo)
{
    // Only existence matters, so one row is enough, and SIT_REG is left out so that a deleted
    // product's code counts as well.
    return !db::lerEm(kArventis, QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO WHERE CODIGO = ? LIMIT 1"), {codigo})
                .vazio();
}

// The kind's name chooses the table to search, and any other name returns nullopt without a query.
// tipo and cPARTN take effect only for "PN CLIENTE"; the supplier branch does not look at them.
std::optional<QString> produtoDoPartnumber(const QString &tipoConsulta, const QString &partnumber, TipoProduto tipo,
                                           const QString &cPARTN)
{
    db::Consulta c;
    if (tipoConsulta == u"PN CLIENTE") {
        // A part number the register deleted names the product no more.
        c.add(QStringLiteral("SELECT A.CODPROD FROM sis_produto AS A"
                             " LEFT JOIN sis_produto_pncliente AS B ON B.CODPROD = A.CODPROD AND B.SIT_REG = 'E'"
                             " WHERE A.SIT_REG = 'E' AND B.PN_CLIENTE = ?"),
              {partnumber});
        if (tipo == TipoProduto::Servico)
            c.add(QStringLiteral("AND A.TC = 'S'"));
        else if (tipo == TipoProduto::Comercio)
            c.add(QStringLiteral("AND A.TC = 'E'"));
        if (!cPARTN.isEmpty())
            c.add(QStringLiteral("AND B.cPARTN = ?"), {db::codigoOuNulo(cPARTN)});
    } else if (tipoConsulta == u"PN FORNECEDOR") {
        c.add(QStringLiteral("SELECT A.CODPROD FROM sis_produto AS A"
                             " LEFT JOIN sis_produto_pnfornecedor AS B ON B.CODPROD = A.CODPROD"
                             " WHERE A.SIT_REG = 'E' AND B.PN_FORN = ?"),
              {partnumber});
    } else {
        return std::nullopt;
    }
    // Several products may carry the same part number. One of them is returned, and the statement
    // sets no order between them.
    c.add(QStringLiteral("LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CODPROD");
}

std::optional<QString> donoPartnumber(const QString &tipoConsulta, const QString &partn)
{
    db::Consulta c(QStringLiteral("SELECT cPARTN FROM SIS_PRODUTO_PARTN WHERE PARTN = ?"), {partn});
    // The parameter hides the function of the same name, hence the partes:: prefix. "PN
    // FORNECEDOR" adds IDtRS = 4; a kind without an owner type leaves the owner's type open.
    if (const TipoConsulta *t = partes::tipoConsulta(tipoConsulta); t && !t->donoIDtRS.isEmpty())
        c.add(QStringLiteral("AND IDtRS = ?"), {db::codigoOuNulo(t->donoIDtRS)});
    c.add(QStringLiteral("AND SIT_REG = 'E' LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, c.sql(), c.parametros());
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"cPARTN");
}

// Turns a picked name into its code, using the table and columns of the kind. The comparison
// SIT_REG = 'E' counts as 1 for a live entry and 0 for a deleted one, so descending order puts the
// live one first. A deleted entry is returned only when no live one has the name.
std::optional<QString> codigoCatalogo(const QString &tipoConsulta, const QString &nome)
{
    const TipoConsulta *t = partes::tipoConsulta(tipoConsulta);
    // Only Procura kinds fill tabela; for the others the statement would have no table to read.
    if (!t || t->quadro != QuadroConsulta::Procura)
        return std::nullopt;
    // The list offers live entries only: a deleted one of the same name is not the one picked.
    const db::Resultado r =
        db::lerEm(kArventis,
                  QStringLiteral("SELECT ") + t->colunaCodigo + QStringLiteral(" AS CODIGO FROM ") + t->tabela
                      + QStringLiteral(" WHERE ") + t->colunaNome
                      + QStringLiteral(" = ? ORDER BY (SIT_REG = 'E') DESC LIMIT 1"),
                  {nome});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CODIGO");
}

} // namespace arv::partes
