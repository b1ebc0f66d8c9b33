/*
 * Lays out and fills three grids of the service-invoice views: fiscal billings, receivable
 * instalments and outside-repair units. The loads share one path: set the headings under the
 * caller's guard, stop if the key is null or zero, open a connection, read, turn records into rows
 * of text and add them in a single call. Cells are matched to headings purely by position, so a
 * heading table and the code that builds its rows must change together. No state is kept between
 * calls; the grid and the key come from the caller.
 */
#include "fiscal/screens/nfse_views/grades_nfse.h"

#include "core/db/conexao.h"
#include "core/text/numero_texto.h"
#include "core/ui/grade.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/nfse_views/nfse_dados.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_dados.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_grades.h"

#include <vector>

namespace arv::fiscal::nfse {

namespace {

using A = ui::Grade::Alinhamento;
// Short names for the two alignments the tables use most, to keep one heading readable per entry.
constexpr auto M = A::CentroCentro;
constexpr auto E = A::EsquerdaCentro;

// These 27 headings pair by position with the 27 cells built in CARREGAR_GRIDFAT. Some headings
// differ from their source column: "NR NFS" shows NR_DF and "DT_ERM" shows DT_FIN.
constexpr ui::Grade::Cabecalho kFaturamento[] = {
    {u"ITEM", 700, M},           {u"NR FAT", 1000, M},         {u"DT FAT", 1200, M},
    {u"RAZÃO SOCIAL", 5000, E},  {u"NR NFE", 1200, M},         {u"DT NFE", 1200, M},
    {u"CCSP", 700, M},           {u"ORDEM COMPRA", 1800, M},   {u"DT ENTRADA", 1200, M},
    {u"Valor Serviço", 1500, E}, {u"Valor Venda", 1500, E},    {u"Valor Fat", 1500, E},
    {u"Valor Frete", 1500, E},   {u"Valor Seguro", 1500, E},   {u"Valor Outros", 1500, E},
    {u"Valor Desc", 1500, E},    {u"Valor Receita", 1500, E},  {u"RMX", 1000, M},
    {u"NR FISCAL", 1000, M},     {u"NR NFS", 1200, M},         {u"DT NFS", 1200, M},
    {u"TIPO CTRLS", 2000, M},    {u"NR_CTRLS", 1000, M},       {u"NR_ERM", 1000, M},
    {u"DT_ERM", 1200, M},        {u"QTDE", 800, M},            {u"STATUS DO PROCESSO", 10000, E},
};

// The cells come from saida::celulasParcela, so the order here has to follow that function.
// "VL.FATURA" must stay at index 4, which CARREGAR_GRIDFATURA_NFe overwrites.
constexpr ui::Grade::Cabecalho kFatura[] = {
    {u"nPar", 900, M},       {u"PARCELA", 1200, M},   {u"DUPLICATA", 2000, M}, {u"VENCIMENTO", 1200, M},
    {u"VL.FATURA", 1500, M}, {u"COBRANÇA", 2000, M},  {u"NR FATURA", 1500, M}, {u"indPag", 1500, M},
    {u"tPag", 2000, M},      {u"tpIntegra", 2000, M}, {u"CNPJ", 2000, M},      {u"tBand", 2000, M},
    {u"cAut", 2000, M},
};

// 26 headings for the 26 cells of CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP. "Valor Serviço" is filled
// from vFATURA, and "NOTA ENTRADA" and "NF.SAIDA" each join a number with its date.
constexpr ui::Grade::Cabecalho kReparo[] = {
    {u"NR CTRLEPF", 1200, M},       {u"OS", 1000, M},           {u"CODIGO", 1000, E},
    {u"DESCRICAO PRODUTO", 5000, E}, {u"PN CLIENTE", 1500, E},   {u"Valor Serviço", 1500, E},
    {u"SERIE", 2500, A::EsquerdaBase}, {u"CTRLI", 1000, M},     {u"RMR", 1000, M},
    {u"NOTA ENTRADA", 2000, M},     {u"RAZÃO SOCIAL", 5000, E}, {u"CCSP", 700, M},
    {u"NR RMT", 1200, M},           {u"SITUAÇÃO DO ITEM", 1800, M}, {u"ORDEM COMPRA", 1800, M},
    {u"SETOR", 900, M},             {u"DM", 600, M},            {u"DT EM", 1700, M},
    {u"RMX", 1200, M},              {u"NR FISCAL", 900, M},     {u"NF.SAIDA", 2000, M},
    {u"TIPO CTRLS", 2000, M},       {u"NR_CTRLS", 1200, M},     {u"NR_ERM", 1000, M},
    {u"DT_ERM", 1200, M},           {u"STATUS DO PROCESSO", 10000, E},
};

// A number and a date in one cell: "000000042<separador>DD/MM/YYYY".
QString numeroEData(const db::Campo &numero, const db::Campo &data, QStringView separador)
{
    // The number is padded to nine digits, so 42 with the separator " - " starts as "000000042 -
    // ".
    return vista::zeros(numero, 9) + separador + vista::data(data);
}

// Runs a layout step through the caller's guard, or directly when no guard was given. The test is
// needed because calling an empty std::function throws std::bad_function_call.
void passo(const GuardaLayout &guarda, QStringView procedimento, const std::function<void()> &corpo)
{
    if (guarda)
        guarda(procedimento, corpo);
    else
        corpo();
}

} // namespace

void AJUSTAR_GRIDFAT(ui::Grade &grade)
{
    grade.montarDeNovo(kFaturamento);
}

Carga CARREGAR_GRIDFAT(ui::Grade &grade, std::optional<qint32> nFat, const GuardaLayout &guarda)
{
    // Comes before the key test, so the headings are set even when there is nothing to load.
    passo(guarda, u"AJUSTAR_GRIDFAT", [&] { AJUSTAR_GRIDFAT(grade); });
    Carga carga;
    // Zero counts as no key, just like null: no connection is opened and the default Carga is
    // returned.
    if (!nFat || *nFat == 0)
        return carga;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = lerFaturamentosFiscais(c, *nFat);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        using vista::dinheiroOuVazio;
        // The item number is the count of rows already collected plus one: the first row sees 0
        // and gets 1, the third sees 2 and gets 3. It numbers the rows on screen and is not stored
        // data.
        linhas.push_back({QString::number(static_cast<int>(linhas.size()) + 1),
                          l.texto(u"NR_FAT"),
                          vista::data(l.campo(u"DT_FAT")),
                          l.texto(u"RAZAO_SOCIAL"),
                          vista::zeros(l.campo(u"NR_NFE"), 9),
                          vista::data(l.campo(u"DT_NFE")),
                          l.texto(u"CCSP"),
                          l.texto(u"OCC"),
                          vista::data(l.campo(u"DT_ENTRADA")),
                          dinheiroOuVazio(l.campo(u"vTotServ")),
                          dinheiroOuVazio(l.campo(u"vTotVda")),
                          dinheiroOuVazio(l.campo(u"vTotFat")),
                          dinheiroOuVazio(l.campo(u"vTotFrete")),
                          dinheiroOuVazio(l.campo(u"vTotSeguro")),
                          dinheiroOuVazio(l.campo(u"vTotOUTROS")),
                          dinheiroOuVazio(l.campo(u"vTotDesc")),
                          dinheiroOuVazio(l.campo(u"vTotReceita")),
                          l.texto(u"RMX"),
                          l.texto(u"NR_FISCAL"),
                          vista::zeros(l.campo(u"NR_DF"), 9),
                          vista::data(l.campo(u"DT_DF")),
                          l.texto(u"TIPO_CTRLS"),
                          l.texto(u"NR_CTRLS"),
                          l.texto(u"NR_ERM"),
                          vista::data(l.campo(u"DT_FIN")),
                          l.texto(u"QTD_ITEM"),
                          l.texto(u"STATUS")});
    }
    // Rows are gathered first and added together, so an error while reading leaves no partly
    // filled grid.
    grade.adicionarLinhas(linhas);
    carga.linhas = static_cast<int>(linhas.size());
    return carga;
}

void AJUSTAR_GRIDFATURA_NFe(ui::Grade &grade)
{
    grade.montarDeNovo(kFatura);
}

int CARREGAR_GRIDFATURA_NFe(ui::Grade &grade, std::optional<qint32> nrReceita, const GuardaLayout &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDFATURA_NFe", [&] { AJUSTAR_GRIDFATURA_NFe(grade); });
    // Same rule as for the billings: a null or zero receivable leaves the headings set and reports
    // 0 rows.
    if (!nrReceita || *nrReceita == 0)
        return 0;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = saida::lerParcelas(c, *nrReceita);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        // The shared instalment cells are taken as they come, with the row's number counted from
        // 1; just the value is changed below. The function is used for the issued-invoice exit
        // view too, so a change there shows here.
        QStringList celulas = saida::celulasParcela(l, static_cast<int>(linhas.size()) + 1);
        // Here the instalment's value shows with a point and no thousands mark.
        if (const db::Campo &valor = l.campo(u"vFATURA"))
            celulas[4] = arv::texto::FORMATAR_NUMERO(vista::dinheiro(valor));
        // celulas is moved from and must not be read after this line.
        linhas.push_back(std::move(celulas));
    }
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

void AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP(ui::Grade &grade)
{
    grade.montarDeNovo(kReparo);
}

// Fills the grid in two stages: one query lists the units of the expense, then another reads the
// detail of each. With three units, the second without detail and the others with one record
// apiece, semDetalhe is called once and the grid gets two rows.
Carga CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP(ui::Grade &grade, std::optional<qint32> nrDespesa,
                                          const std::function<void()> &semDetalhe, const GuardaLayout &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP", [&] { AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP(grade); });
    Carga carga;
    if (!nrDespesa || *nrDespesa == 0)
        return carga;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Held for the whole loop, while the detail queries run on the same connection.
    const db::Resultado unidades = lerUnidadesReparo(c, *nrDespesa);
    std::vector<QStringList> linhas;
    for (const db::Linha &u : unidades) {
        bool ok = false;
        // A null or non-numeric unit sets ok to false, which skips the query and leaves an empty
        // result. Such a unit is then reported exactly like one whose query found nothing.
        const qint32 unidade = u.texto(u"NR_CTRLEPF").toInt(&ok);
        const db::Resultado detalhe = ok ? lerDetalheReparo(c, unidade) : db::Resultado();
        if (detalhe.linhas() == 0) {
            // The callback is optional. A unit without detail is passed over and the load goes on,
            // so it does not cost the other units their rows.
            if (semDetalhe)
                semDetalhe();
            continue;
        }
        // A unit may have several detail records, and each becomes a row; the row count can
        // therefore exceed the number of units.
        for (const db::Linha &l : detalhe) {
            // The two invoice cells are decided by different fields: the incoming one is blank
            // without its date, the outgoing one without its number. RMX is shown with a prefix,
            // so 15 reads "RMX -> 15", and stays blank when null so that the prefix does not stand
            // alone.
            const db::Campo &dtNfe = l.campo(u"DT_NFE");
            const db::Campo &nrNfRmt = l.campo(u"NR_NFRMT");
            const db::Campo &rmx = l.campo(u"RMX");
            linhas.push_back({l.texto(u"NR_CTRLEPF"),
                              l.texto(u"NR_OS"),
                              l.texto(u"CODIGO"),
                              l.texto(u"NOME_PRODUTO"),
                              l.texto(u"PN_CLIENTE"),
                              vista::dinheiroOuVazio(l.campo(u"vFATURA")),
                              l.texto(u"SERIE_PECA"),
                              l.texto(u"CTRL_INTERNO"),
                              l.texto(u"RMR"),
                              dtNfe ? numeroEData(l.campo(u"NR_NFE"), dtNfe, u" - ") : QString(),
                              l.texto(u"RAZAO_SOCIAL"),
                              l.texto(u"CCSP"),
                              l.texto(u"NR_RMT"),
                              l.texto(u"SIT_ITEM"),
                              l.texto(u"OCC"),
                              l.texto(u"NOME_SETOR"),
                              l.texto(u"DM"),
                              vista::data(l.campo(u"DT_EM")),
                              rmx ? QStringLiteral("RMX -> ") + *rmx : QString(),
                              l.texto(u"NR_FISCAL"),
                              nrNfRmt ? numeroEData(nrNfRmt, l.campo(u"DT_NFRMT"), u"-") : QString(),
                              l.texto(u"TIPO_CTRLS"),
                              l.texto(u"NR_CTRLS"),
                              l.texto(u"NR_ERM"),
                              vista::data(l.campo(u"DT_FIN")),
                              l.texto(u"STATUS")});
        }
    }
    // Reached after all units are read, so any semDetalhe call happens before the rows appear.
    grade.adicionarLinhas(linhas);
    // Counts the detail rows added, not the units found; units without detail are left out of it.
    carga.linhas = static_cast<int>(linhas.size());
    return carga;
}

} // namespace arv::fiscal::nfse
