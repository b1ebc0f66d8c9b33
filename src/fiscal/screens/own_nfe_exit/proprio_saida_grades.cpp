/*
 * Lays out and fills the payment, volume, billing and reference grids of an outgoing NF-e. Each
 * load puts up the headings first, then reads the rows, turns them into text cells, appends them
 * and returns the row count. Cells meet headings by position alone, so a heading table and the
 * code that builds its rows have to change together. Payments, volumes and references are
 * formatted at once; billing items are formatted on demand, from a result that stays in memory for
 * the grid.
 */
#include "fiscal/screens/own_nfe_exit/proprio_saida_grades.h"

#include "core/db/leitura.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_dados.h"

#include <QColor>

#include <functional>
#include <memory>
#include <vector>

namespace arv::fiscal::saida {

namespace {

using A = ui::Grade::Alinhamento;
constexpr auto M = A::CentroCentro;
constexpr auto E = A::EsquerdaCentro;

// By connection name: a read the view started ahead is taken without a link.
db::Resultado ler(const db::Consulta &consulta)
{
    return db::lerEm(QStringLiteral("ARVENTIS"), consulta);
}

// Fifteen columns: celulasParcela fills the first thirteen, up to cAut, and CARREGAR_GRIDPAGAMENTO
// appends the last two.
constexpr ui::Grade::Cabecalho kPagamento[] = {
    {u"nPar", 900, M},        {u"PARCELA", 1200, M},     {u"DUPLICATA", 2000, M}, {u"VENCIMENTO", 1200, M},
    {u"VL.FATURA", 1500, M},  {u"COBRANÇA", 2000, M},    {u"NR FATURA", 1500, M}, {u"indPag", 1500, M},
    {u"tPag", 2000, M},       {u"tpIntegra", 2000, M},   {u"CNPJ", 2000, M},      {u"tBand", 2000, M},
    {u"cAut", 2000, M},       {u"NF.FATURA", 3000, M},   {u"STATUS ARVENTIS", 10000, E},
};

// Twenty-seven columns, a number that CARREGAR_GRIDARQRELFAT states again as a literal; adding one
// here means changing that literal and celulasRelFat too.
constexpr ui::Grade::Cabecalho kRelFat[] = {
    {u"IDFat", 1000, M},
    {u"OS", 1000, M},
    {u"CODIGO", 1000, E},
    {u"DESCRICAO PRODUTO", 5000, E},
    {u"PN CLIENTE", 1500, E},
    {u"Valor Serviço", 1500, E},
    {u"SERIE", 2500, A::EsquerdaBase},
    {u"CTRLI", 1000, M},
    {u"RMR", 1000, M},
    {u"NOTA ENTRADA", 2000, M},
    {u"RAZÃO SOCIAL", 5000, E},
    {u"CCSP", 700, M},
    {u"DATA ENTRADA", 1500, M},
    {u"SITUAÇÃO DO ITEM", 1800, M},
    {u"ORDEM COMPRA", 1800, M},
    {u"SETOR", 900, M},
    {u"NR_FAT", 700, M},
    {u"DT EM", 1700, M},
    {u"RMX/RME", 1200, M},
    {u"NR FISCAL", 900, M},
    {u"NF.SAIDA", 2000, M},
    {u"TIPO CTRLS", 2000, M},
    {u"NR_CTRLS", 1200, M},
    {u"NR_ERM", 1000, M},
    {u"DT_ERM", 1200, M},
    {u"DM", 600, M},
    {u"STATUS DO PROCESSO", 10000, E},
};

constexpr ui::Grade::Cabecalho kReferencias[] = {
    {u"ITEM", 900, M},  {u"TIPO", 1000, E},  {u"CHAVE DE ACESSO", 4500, E}, {u"cUF", 500, E},
    {u"EMISSÃO", 1500, M}, {u"CNPJ", 1500, M}, {u"Modelo", 1000, M},       {u"Serie", 500, M},
    {u"NUMERO", 1800, M}, {u"nCOO", 1500, M},  {u"IE", 2500, M},           {u"CPF", 2500, M},
    {u"nECF", 1500, M},
};

// "ITEM" or "OS UTIL" by packing type; the other columns keep the grid's own
// alignment where none is stated.
void montarVolumes(ui::Grade &grade, qint32 idtEmb)
{
    // Built on each call instead of being constexpr like the other tables, because the first title
    // depends on idtEmb.
    const ui::Grade::Cabecalho cab[] = {
        {idtEmb == 2 ? u"ITEM" : u"OS UTIL", 1000, M},
        {u"QTD VOL", 900, A::Geral},
        {u"MARCA VOL", 2000, A::Geral},
        {u"DIMENSAO VOL", 2000, A::Geral},
        {u"PESO LIQUIDO", 2000, E},
        {u"PESO BRUTO", 2000, M},
        {u"VOL TOTAL", 1000, M},
        {u"VOL NF", 1000, M},
        {u"NR LACRE", 2000, M},
        {u"COMPROVANTE", 2500, M},
        {u"ESPECIE VOL", 2500, M},
    };
    grade.montarDeNovo(cab);
}

QString notaFatura(const db::Linha &l)
{
    const db::Campo &numero = l.campo(u"NR_NFFat");
    // The number alone decides: when it is null the cell is empty and the date is not looked at.
    if (!numero)
        return QString();
    return vista::zeros(numero, 9) + u'-' + vista::dataInvertida(l.campo(u"DT_NFFat"));
}

} // namespace

void AJUSTAR_GRIDPAGAMENTO(ui::Grade &grade)
{
    grade.montarDeNovo(kPagamento);
}

QStringList celulasParcela(const db::Linha &l, int numero)
{
    // The width of 3 is a minimum: 7 gives 007 and 1000 stays 1000.
    return {QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')),
            l.texto(u"NR_PAR"),
            l.texto(u"DUPLICATA"),
            vista::dataInvertida(l.campo(u"DT_VCTO")),
            vista::dinheiro(l.campo(u"vFATURA")),
            l.texto(u"OPERACAO_FINANCEIRA"),
            l.texto(u"NR_FATURA"),
            l.texto(u"indPag"),
            l.texto(u"tPag"),
            l.texto(u"tpIntegra"),
            l.texto(u"CNPJ"),
            l.texto(u"tBand"),
            l.texto(u"cAut")};
}

int CARREGAR_GRIDPAGAMENTO(ui::Grade &grade, std::optional<qint32> nrReceita,
                           const std::function<void(QStringView, const std::function<void()> &)> &guarda)
{
    const auto ajustar = [&] { AJUSTAR_GRIDPAGAMENTO(grade); };
    // An empty std::function tests false, so the default argument runs the layout directly. A
    // guard has to call the function it receives before it returns, because the rows added further
    // down rely on the fresh columns.
    if (guarda)
        guarda(u"AJUSTAR_GRIDPAGAMENTO", ajustar);
    else
        ajustar();
    // Checked after the layout, so a document with no receivable still gets its headings. Testing
    // for a value first also keeps the dereference valid.
    if (!nrReceita || *nrReceita == 0)
        return 0;
    const db::Resultado r = ler(consultaParcelas(*nrReceita));
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    int contador = 0;
    for (const db::Linha &l : r) {
        ++contador;
        linhas.push_back(celulasParcela(l, contador) << notaFatura(l) << l.texto(u"STATUS"));
    }
    grade.adicionarLinhas(linhas);
    return contador;
}

void AJUSTAR_GRIDESPECIEVOL(ui::Grade &grade, qint32 idtEmb)
{
    montarVolumes(grade, idtEmb);
}

std::optional<db::Consulta> consultaVolumes(const VolumesDoDocumento &v)
{
    // The packing type wins over the protocol: with idtEmb 2 the transport group is read even if
    // rmx holds a number. For other types an rmx of 0 still yields a query, unlike the receivable
    // number, where 0 counts as none.
    if (v.idtEmb == 2)
        return consultaVolumesTransporte(v.idTransp);
    if (v.rmx)
        return consultaVolumesProtocolo(*v.rmx);
    return std::nullopt;
}

int CARREGAR_GRIDESPECIEVOL(ui::Grade &grade, const VolumesDoDocumento &v,
                            const std::function<void(QStringView, const std::function<void()> &)> &guarda)
{
    const auto ajustar = [&] { AJUSTAR_GRIDESPECIEVOL(grade, v.idtEmb); };
    if (guarda)
        guarda(u"AJUSTAR_GRIDESPECIEVOL", ajustar);
    else
        ajustar();
    const std::optional<db::Consulta> consulta = consultaVolumes(v);
    if (!consulta)
        return 0;
    const bool transporte = v.idtEmb == 2;
    const db::Resultado r = ler(*consulta);
    const bool comercio = v.idtRmx == u"5";
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    int contador = 0;
    for (const db::Linha &l : r) {
        ++contador;
        QString primeira;
        // Transport rows are counted 1, 2, 3 under ITEM. Otherwise the column is OS UTIL: it shows
        // nVDA when idtRmx is 5 and stays empty for other protocol types.
        if (transporte)
            primeira = QString::number(contador);
        else if (comercio)
            primeira = l.texto(u"nVDA");
        linhas.push_back({primeira, l.texto(u"QTD_VOL"), l.texto(u"MARCA"), l.texto(u"nVOL"),
                          ui::formato::numero(l.campo(u"PESO_LIQUIDO")), ui::formato::numero(l.campo(u"PESO_BRUTO")), vista::zeros(l.campo(u"VOL_TOTAL"), 3),
                          vista::zeros(l.campo(u"VOL_NF"), 3), l.texto(u"NR_LACRE"), l.texto(u"COMPROVANTE"),
                          l.texto(u"ESPECIE_VOL")});
    }
    grade.adicionarLinhas(linhas);
    // Row numbers passed to the grid start at 1, so three rows are coloured as 1, 2 and 3. The
    // rows have to be in the grid before this runs.
    for (int i = 1; i <= contador; ++i)
        grade.definirCorTextoLinha(i, QColor(0, 0, 255));
    grade.setEnabled(true);
    return contador;
}

void AJUSTAR_GRIDARQRELFAT(ui::Grade &grade)
{
    grade.montarDeNovo(kRelFat);
}

namespace {

// The billing items' columns, found once for the whole result.
struct ColunasRelFat {
    // The enumerators index both kNomes and indices, so this list and kNomes must keep the same
    // order; a swap in one alone compiles and shows values under the wrong heading. TOTAL stays
    // last, as it gives the arrays their size.
    enum { DT_NFE, NR_NFE, NR_DF, DT_DF, RMX, IDFat, NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE, vRECEITA, SERIE_PECA,
           CTRL_INTERNO, RMR, RAZAO_SOCIAL, CCSP, DT_ENTRADA, SIT_ITEM, OCC, NOME_SETOR, NR_FAT, DT_EM, NR_FISCAL,
           TIPO_CTRLS, NR_CTRLS, NR_ERM, DT_FIN, DM, STATUS, TOTAL };
    static constexpr QStringView kNomes[TOTAL] = {
        u"DT_NFE", u"NR_NFE", u"NR_DF", u"DT_DF", u"RMX", u"IDFat", u"NR_OS", u"CODIGO", u"NOME_PRODUTO",
        u"PN_CLIENTE", u"vRECEITA", u"SERIE_PECA", u"CTRL_INTERNO", u"RMR", u"RAZAO_SOCIAL", u"CCSP", u"DT_ENTRADA",
        u"SIT_ITEM", u"OCC", u"NOME_SETOR", u"NR_FAT", u"DT_EM", u"NR_FISCAL", u"TIPO_CTRLS", u"NR_CTRLS", u"NR_ERM",
        u"DT_FIN", u"DM", u"STATUS"};
    explicit ColunasRelFat(const db::Resultado &r)
    {
        const db::Colunas nomes(r.colunas());
        for (int i = 0; i < TOTAL; ++i)
            indices[i] = nomes.indiceExigido(kNomes[i]);
    }
    // Positions within the result passed to the constructor; use them only with rows of that
    // result.
    int indices[TOTAL];
};

QStringList celulasRelFat(const db::Linha &l, const ColunasRelFat &k)
{
    const auto campo = [&](int c) -> const db::Campo & { return l.campo(k.indices[c]); };
    const auto texto = [&](int c) { return campo(c).value_or(QString()); };
    using K = ColunasRelFat;
    const db::Campo &dtNfe = campo(K::DT_NFE);
    // The entry note hinges on its date: a row with NR_NFE but no DT_NFE shows nothing. The
    // outgoing note below hinges on its number instead, so a missing DT_DF does not empty the
    // cell.
    const QString notaEntrada =
        dtNfe ? vista::zeros(campo(K::NR_NFE), 9) + QStringLiteral(" - ") + vista::data(dtNfe) : QString();
    const db::Campo &nrDf = campo(K::NR_DF);
    const QString notaSaida = nrDf ? vista::zeros(nrDf, 9) + u'-' + vista::data(campo(K::DT_DF)) : QString();
    // Kept as a field, not as text, so that null leaves the cell empty instead of showing a bare
    // arrow; 815 shows as RMX -> 815.
    const db::Campo &rmx = campo(K::RMX);
    // Twenty-nine fields make 27 cells, since the entry note and the outgoing note each merge a
    // number and a date. The order is that of kRelFat.
    return {texto(K::IDFat),
            texto(K::NR_OS),
            texto(K::CODIGO),
            texto(K::NOME_PRODUTO),
            texto(K::PN_CLIENTE),
            vista::dinheiroOuVazio(campo(K::vRECEITA)),
            texto(K::SERIE_PECA),
            texto(K::CTRL_INTERNO),
            texto(K::RMR),
            notaEntrada,
            texto(K::RAZAO_SOCIAL),
            texto(K::CCSP),
            // A date without a pattern of its own shows in the usual day-first text.
            vista::data(campo(K::DT_ENTRADA)),
            texto(K::SIT_ITEM),
            texto(K::OCC),
            texto(K::NOME_SETOR),
            texto(K::NR_FAT),
            vista::data(campo(K::DT_EM)),
            rmx ? QStringLiteral("RMX -> ") + *rmx : QString(),
            texto(K::NR_FISCAL),
            notaSaida,
            texto(K::TIPO_CTRLS),
            texto(K::NR_CTRLS),
            texto(K::NR_ERM),
            vista::data(campo(K::DT_FIN)),
            texto(K::DM),
            texto(K::STATUS)};
}

} // namespace

int CARREGAR_GRIDARQRELFAT(ui::Grade &grade, qint32 nrFat,
                           const std::function<void(QStringView, const std::function<void()> &)> &guarda)
{
    const auto ajustar = [&] { AJUSTAR_GRIDARQRELFAT(grade); };
    if (guarda)
        guarda(u"AJUSTAR_GRIDARQRELFAT", ajustar);
    else
        ajustar();
    // Held by shared pointer because rows can still be formatted after this function has returned.
    auto r = std::make_shared<const db::Resultado>(lerItensFaturamento(nrFat));
    const int n = r->linhas();
    if (n == 0)
        return 0;
    // A row's cells are formatted when the grid first reads them; a missing
    // column is told here, at the load.
    auto colunas = std::make_shared<const ColunasRelFat>(*r);
    // The lambda holds its own shares of r and colunas, so both live as long as the lambda does.
    // The 27 has to equal the number of cells celulasRelFat returns.
    grade.adicionarLinhas(db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
        n, 27, [r, colunas](int i) { return celulasRelFat((*r)[i], *colunas); })));
    return n;
}

void AJUSTAR_GRIDRefDF(ui::Grade &grade)
{
    grade.montarDeNovo(kReferencias);
}

int CARREGAR_GRIDRefDF(ui::Grade &grade, qint32 nrFiscal)
{
    AJUSTAR_GRIDRefDF(grade);
    const db::Resultado r = lerReferencias(nrFiscal);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        // The kind compares exactly, letter case included.
        const db::Campo &tipo = l.campo(u"Tipo_RefDF");
        QString numero, coo;
        // The kind decides what goes under NUMERO: refECF takes nECF and is the only one to fill
        // nCOO, NFe takes NUM_DOC, and any other kind, nfe in lower case included, takes nNF. A
        // null kind leaves both empty.
        if (tipo && *tipo == u"refECF") {
            numero = l.texto(u"nECF");
            coo = l.texto(u"nCOO");
        } else if (tipo && *tipo == u"NFe") {
            numero = l.texto(u"NUM_DOC");
        } else if (tipo) {
            numero = l.texto(u"nNF");
        }
        // Thirteen cells in the order of kReferencias; AAMM goes under EMISSÃO and mDF under
        // Modelo. For refECF the same number shows twice, under NUMERO and under nECF.
        linhas.push_back({l.texto(u"ITEM"), l.texto(u"Tipo_RefDF"), l.texto(u"CHAVE"), l.texto(u"cUF"),
                          l.texto(u"AAMM"), l.texto(u"CNPJ"), l.texto(u"mDF"), l.texto(u"SERIE"), numero, coo,
                          l.texto(u"IE"), l.texto(u"CPF"), l.texto(u"nECF")});
    }
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

} // namespace arv::fiscal::saida
