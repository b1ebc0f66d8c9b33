/*
 * Fills the receivable collection grid, and can also switch a filled grid to the revenue layout or
 * colour its rows. A search turns the chosen option into one SELECT, runs it on the ARVENTIS
 * connection, makes 48 text cells of each record and adds them to the grid in one call. Row 0
 * holds the headings, so a grid counts as filled from two rows on. Nothing is kept here between
 * calls; the results are the grid itself and the returned summary.
 */
#include "finance/postings/posting/grade_cobranca.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/ledger/valores.h"

#include <QColor>

#include <array>

namespace arv::lancamentos {

namespace {

using A = ui::Grade::Alinhamento;

// The order here is the cell order: CARREGAR_GRIDCOBRANCA_RECEBER pushes 48 values by position, so
// a heading moved or added here needs the same change there.
constexpr std::array<ui::Grade::Cabecalho, 48> kCobranca{{
    {u"FATURA", 900, A::CentroCentro},          {u"VL.FATURA ", 1200, A::CentroCentro},
    {u"VL.PAGO", 1200, A::CentroCentro},        {u"VL.ABERTO", 1200, A::CentroCentro},
    {u"DT.VENCto", 1100, A::CentroCentro},      {u"N.FISCAL", 800, A::CentroCentro},
    {u"DATA N.F", 1200, A::CentroCentro},       {u"TIPO", 1200, A::CentroCentro},
    {u"ESPECIE", 1500, A::EsquerdaCentro},      {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro},
    {u"CODIGO", 1100, A::CentroCentro},         {u"DATA EMISSAO", 1500, A::CentroCentro},
    {u"ARRECADAÇÃO", 1500, A::CentroCentro},    {u"C.CUSTO", 1000, A::CentroCentro},
    {u"TP RECEITA", 3500, A::CentroCentro},     {u"DOCUMENTO", 1300, A::CentroCentro},
    {u"BANCO", 1500, A::CentroCentro},          {u"NR.CHEQUE", 1200, A::CentroCentro},
    {u"DATA CHEQUE", 1500, A::CentroCentro},    {u"CONTA CHEQUE", 1500, A::CentroCentro},
    {u"AG.CHEQUE", 1200, A::CentroCentro},      {u"CNPJ/CPF CHEQUE", 1800, A::CentroCentro},
    {u"RG/IE CHEQUE", 1500, A::CentroCentro},   {u"TITULAR CHEQUE", 3500, A::CentroCentro},
    {u"ENDEREÇO CHEQUE", 3500, A::CentroCentro}, {u"TP CONTA", 1200, A::CentroCentro},
    {u"TEL CHEQUE", 1800, A::CentroCentro},     {u"PRAÇA", 1000, A::CentroCentro},
    {u"CARTAO CREDITO", 1500, A::CentroCentro}, {u"NR.ORPAG", 1200, A::CentroCentro},
    {u"ADMINISTRADORA", 1800, A::CentroCentro}, {u"CONTA CONVENIO", 1500, A::CentroCentro},
    {u"MOEDA", 1500, A::CentroCentro},          {u"COTAÇÃO", 1200, A::CentroCentro},
    {u"CONTA INTERNA", 1500, A::CentroCentro},  {u"COBRANCA", 1800, A::CentroCentro},
    {u"TIPO PAGAMENTO", 1800, A::CentroCentro}, {u"FORMA PAGAMENTO", 2000, A::CentroCentro},
    {u"IMPR.BOLETO", 1200, A::CentroCentro},    {u"PARCELA", 1200, A::CentroCentro},
    {u"CONTA CORRENTE", 1800, A::CentroCentro}, {u"PENDENCIA", 1200, A::CentroCentro},
    {u"ACERTO", 1200, A::CentroCentro},         {u"DATA ACERTO", 1500, A::CentroCentro},
    {u"ACORDO", 1200, A::CentroCentro},         {u"NR AUTO", 1200, A::CentroCentro},
    {u"DUPLICATA", 1200, A::CentroCentro},      {u"POSIÇÃO", 1500, A::CentroCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 13> kReceita{{
    {u"RECEITA", 1000, A::CentroCentro},
    {u"CTRLE", 1200, A::EsquerdaCentro},
    {u"NOTA FISCAL SAIDA", 2000, A::CentroCentro},
    {u"PRENOTA", 1000, A::CentroCentro},
    {u"VALOR RECEITA", 1500, A::DireitaCentro},
    {u"RAZAO SOCIAL", 4000, A::EsquerdaCentro},
    {u"VENCTO", 1000, A::CentroCentro},
    {u"TIPO COBRANÇA", 2000, A::EsquerdaCentro},
    {u"FORMA COBRANÇA", 2000, A::EsquerdaCentro},
    {u"COBRANCA", 2000, A::EsquerdaCentro},
    {u"DOCUMENTO", 2000, A::Geral},
    {u"EMISSÃO", 1000, A::DireitaCentro},
    {u"OBSERVAÇÃO", 5000, A::DireitaCentro},
}};

// Filters of the search option: a key compared with the number typed, or a kind of money.
struct FiltroChave {
    const char16_t *opcao;
    // Joined into the SQL as it stands, because a column name cannot be a bound parameter; keep it
    // a fixed literal.
    const char *coluna;
};
constexpr FiltroChave kChaves[] = {{u"NR FATURA", "NR_FATURA"}, {u"NR BOLETO", "NR_BOLETO"}, {u"NOTA FISCAL", "NF_SAIDA"}};

struct FiltroMeio {
    const char16_t *opcao;
    // Compared for equality with OPERACAO_FINANCEIRA, so it must be spelled as the stored text is,
    // even where the option is spelled otherwise.
    const char16_t *meio;
};
constexpr FiltroMeio kMeios[] = {
    {u"RECEBIMENTO NOTA PROMISSORIA", u"NOTA PROMISORIA"},
    {u"RECEBIMENTO COBRANÇA ESPECIAL", u"ESPECIAL"},
    {u"RECEBIMENTO BOLETO BANCARIO", u"BOLETO BANCARIO"},
    {u"RECEBIMENTO CONTRA RECIBO", u"CONTRA RECIBO"},
};

// A cell of a column as text: the stored value, a date in day/month/year.
QString texto(const db::Campo &campo)
{
    if (!campo)
        return {};
    const QString d = ui::formato::data(campo);
    return d.isEmpty() ? *campo : d;
}

QString tipoDeConta(const db::Campo &campo)
{
    if (!campo)
        return {};
    const auto v = texto::Taxa::doBanco(*campo, texto::Arredondamento::MetadeParaCima);
    if (!v)
        return *campo;
    // "###,###.000" the Brazilian way: thousands points, a decimal comma, and no
    // digit before the comma for a whole part of zero (",500"), as the mask has none.
    const qint64 milesimos = (v->dezMilesimos() + (v->dezMilesimos() >= 0 ? 5 : -5)) / 10;
    const qint64 absoluto = qAbs(milesimos);
    QString inteiro = absoluto >= 1000 ? QString::number(absoluto / 1000) : QString();
    // Goes from right to left so the positions still to come do not shift: 1234567 gets a point at
    // 4, then at 1, giving 1.234.567. An empty whole part starts at -3 and skips the loop.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    // The sign comes from the rounded value, so -0.0004 shows as ,000 with no minus. The remainder
    // is padded to three digits: 5 thousandths show as ,005.
    return (milesimos < 0 ? QStringLiteral("-") : QString()) + inteiro + u','
        + QStringLiteral("%1").arg(absoluto % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

void AJUSTAR_GRIDCOBRANCA_RECEBER(ui::Grade &g)
{
    g.montarDeNovo(kCobranca);
}

// Starts from the records at SPS 330 and narrows them by the option; one that matches no test
// below, such as TUDO, adds no filter. The count and total returned are those of the rows listed,
// not of everything that matched.
ResumoCobranca CARREGAR_GRIDCOBRANCA_RECEBER(ui::Grade &g, const PesquisaCobranca &p, QWidget *pai)
{
    // Done before the read, so the rows of an earlier search are gone even when this one finds
    // nothing.
    AJUSTAR_GRIDCOBRANCA_RECEBER(g);
    ResumoCobranca resumo;
    const bool antecipado = p.opcao == u"RECEBIMENTO ANTECIPADO";
    db::Consulta q(QStringLiteral("SELECT * FROM ")
                   + (antecipado ? QStringLiteral("FIN_RECEITA_RELFAT") : QStringLiteral("FIN_RECEITA_FATURA"))
                   + QStringLiteral(" WHERE SPS = 330"));
    // The number is bound as a value: 123 typed under NR BOLETO runs as NR_BOLETO = 123. Text that
    // is not a number becomes 0 in toLongLong.
    for (const FiltroChave &f : kChaves)
        if (p.opcao == QStringView(f.opcao))
            q.add(QStringLiteral("AND ") + QString::fromLatin1(f.coluna) + QStringLiteral(" = ?"),
                  {p.valor.trimmed().toLongLong()});
    if (p.opcao == u"RAZÃO SOCIAL")
        q.add(QStringLiteral("AND TIPO_RS = ? AND CRS = ?"), {p.tipoRazao, p.CRS});
    for (const FiltroMeio &f : kMeios)
        if (p.opcao == QStringView(f.opcao))
            q.add(QStringLiteral("AND OPERACAO_FINANCEIRA = ?"), {QString::fromUtf16(f.meio)});
    // One more than the limit tells whether the list stopped there.
    q.add(QStringLiteral("LIMIT %1").arg(kLimiteCobranca + 1));

    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(q);
    if (r.vazio()) {
        ui::Mensagens::atual().mostrar(pai, QStringLiteral("Não Ocorreu Seleção de registros !"),
                                       QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                       ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        return resumo;
    }
    resumo.selecionou = true;
    const ui::formato::Indices i(r);
    auto campo = [&](const db::Linha &l, const char16_t *nome) -> const db::Campo & {
        return ui::formato::campoOuNulo(l, i(nome));
    };
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        // Stops before the extra record is listed or summed: of 4791 read, 4790 are shown and the
        // total covers just those.
        if (static_cast<int>(linhas.size()) == kLimiteCobranca)
            break;
        const db::Campo &valor = campo(l, u"vFATURA");
        // An amount that gives no money value adds a default Dinheiro; its row is still listed and
        // counted.
        resumo.total += valores::dinheiroDoBanco(valor).value_or(texto::Dinheiro());
        // Each {} holds the place of a heading this list leaves blank, such as VL.PAGO or ESPECIE;
        // dropping one would shift the cells after it to the left. NR_CONV is shown only when
        // CONTA_CONV is not null.
        linhas.push_back({texto(campo(l, u"NR_FATURA")), ui::formato::dinheiro(valor), {}, {},
                          ui::formato::data(campo(l, u"DT_VCTO")), texto(campo(l, u"NR_NFS")),
                          texto(campo(l, u"DT_NFS")), texto(campo(l, u"TIPO_RS")), {},
                          texto(campo(l, u"RAZAO_SOCIAL")), texto(campo(l, u"CRS")), texto(campo(l, u"DT_EM")), {}, {},
                          {}, texto(campo(l, u"DOCUMENTO")), texto(campo(l, u"FANTASIA_BANCO")),
                          texto(campo(l, u"NR_CHQ")), texto(campo(l, u"DT_CHQ")), texto(campo(l, u"CC_CHQ")),
                          texto(campo(l, u"AG_CHQ")), texto(campo(l, u"CPFCNPJ_CHQ")), texto(campo(l, u"RGIE_CHQ")),
                          texto(campo(l, u"TITULAR_CHQ")), texto(campo(l, u"END_CLIBALCAO")),
                          tipoDeConta(campo(l, u"TP_CC")), texto(campo(l, u"TEL_CHQ")), texto(campo(l, u"NR_COMP")),
                          texto(campo(l, u"CONTA_CARTAO")), texto(campo(l, u"NR_ORPAG")), {},
                          campo(l, u"CONTA_CONV") ? texto(campo(l, u"NR_CONV")) : QString(),
                          texto(campo(l, u"MOEDA_ORIGINAL")), ui::formato::numero(campo(l, u"CFMO")),
                          texto(campo(l, u"CONTA_INTERNA")), texto(campo(l, u"OPERACAO_FINANCEIRA")),
                          texto(campo(l, u"TIPO_OPFI")), texto(campo(l, u"FORMA_OPFI")), texto(campo(l, u"PR_BOL")),
                          texto(campo(l, u"NR_PAR")), texto(campo(l, u"CONTA_CORRENTE")), texto(campo(l, u"NR_PDCIA")),
                          texto(campo(l, u"NR_AF")), texto(campo(l, u"DT_AF")), texto(campo(l, u"NR_ACORDO")),
                          texto(campo(l, u"NR_AUTO")), texto(campo(l, u"NR_DUPLICATA")),
                          texto(campo(l, u"POSICAO_FINANCEIRA"))});
    }
    g.adicionarLinhas(linhas);
    resumo.quantidade = static_cast<int>(linhas.size());
    // True only when the extra record came back; a list of exactly 4790 is complete and gives no
    // notice.
    if (r.linhas() > kLimiteCobranca)
        ui::Grade::avisarLimite(kLimiteCobranca, pai);
    return resumo;
}

void AJUSTAR_GRIDRECEITA(ui::Grade &g)
{
    if (g.linhas() < 2)
        return;
    g.montarDeNovo(kReceita);
    g.setEnabled(true);
}

// Adds no records: a filled grid is switched to the empty revenue layout, and one with headings
// only is left alone.
void CARREGAR_GRIDCOBRANCA(ui::Grade &g)
{
    if (g.linhas() > 1)
        AJUSTAR_GRIDRECEITA(g);
}

void COLORIRGRID(ui::Grade &g)
{
    const QColor verde(0, 255, 0);
    const QColor vermelhoClaro(255, 192, 192);
    for (int linha = 1; linha < g.linhas(); ++linha) {
        const QString marca = g.texto(linha, 15);
        // The match is exact, so a row with blank or lowercase text keeps the colour it has.
        if (marca != u"SIM" && marca != u"NAO")
            continue;
        g.definirCorLinha(linha, marca == u"SIM" ? verde : vermelhoClaro);
    }
}

} // namespace arv::lancamentos
