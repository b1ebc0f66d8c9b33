/*
 * Holds the rules of the posting window as tables and pure functions, with no access to widgets or
 * the database. A window title leads to a mode, whose row gives the process code, side and first
 * process word; code, step (pse) and word then select buttons, help text, page layout, party type
 * and fiscal model. The payment rules at the end work from the operation and payment type instead.
 * Answers are plain values or pointers into static tables, and a null pointer, nullopt or empty
 * list means that no rule applies. The tables repeat some facts held in the switches, so a new
 * code or step usually touches several of them.
 */
#include "finance/postings/posting/modos_lancamento.h"

#include <algorithm>
#include <initializer_list>

namespace arv::lancamentos {

namespace {

bool em(qint32 v, std::initializer_list<qint32> lista)
{
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// Shared start of the Cambio and BoletoDuplicata titles in tabelaModos.
constexpr QStringView kAcesso = u"ACESSO-OPFI-";

} // namespace

// The inverse of ladoDoTexto: Nenhum becomes an empty string, and an empty string is read back as
// Nenhum. With no default in the switch, the compiler can warn when a new side is left out.
QString textoLado(LadoLancamento lado)
{
    switch (lado) {
    case LadoLancamento::Receita: return QStringLiteral("RECEITA");
    case LadoLancamento::Despesa: return QStringLiteral("DESPESA");
    case LadoLancamento::Nenhum: break;
    }
    return QString();
}

// The match is exact, including case; any other text gives Nenhum.
LadoLancamento ladoDoTexto(QStringView texto)
{
    if (texto == u"RECEITA")
        return LadoLancamento::Receita;
    if (texto == u"DESPESA")
        return LadoLancamento::Despesa;
    return LadoLancamento::Nenhum;
}

// ---- modes -------------------------------------------------------------------------

const std::vector<LinhaModo> &tabelaModos()
{
    // Each row gives the mode, window title, process code, heading, side and first process word.
    // The words repeat what processoDaAcao answers for the same codes, so both must change
    // together. The two ACESSO-OPFI rows have code 0 and no word, and the CMER rows have no side.
    // The table is built on the first call and not changed afterwards, so pointers and references
    // into it stay valid.
    static const std::vector<LinhaModo> t = {
        {Modo::Receita, u"RECEITA", prc::RECEITA, u"CONTAS A RECEBER", LadoLancamento::Receita, palavra::SEL_RAZAO},
        {Modo::Cobranca, u"COBRANCA", prc::COBRANCA, u"COBRANÇA", LadoLancamento::Receita, palavra::INFORMAR},
        {Modo::ReceberAntecipado, u"RECEBER ANTECIPADO", prc::RECEBER_ANTECIPADO, u"COBRANÇA", LadoLancamento::Receita,
         palavra::INFORMAR},
        {Modo::LancamentoFatura, u"LANCAMENTO FATURA", prc::LANCAMENTO_FATURA, u"LANÇAMENTO DE FATURA", LadoLancamento::Receita,
         palavra::INFORMAR},
        {Modo::SocioReceita, u"CTRLE SOCIO-RECEITA", prc::SOCIO_RECEITA, u"CONTROLE RECEITAS SOCIETARIAS",
         LadoLancamento::Receita, palavra::SEL_RAZAO},
        {Modo::SocioDespesa, u"CTRLE SOCIO-DESPESA", prc::SOCIO_DESPESA, u"CONTROLE DESPESA SOCIETARIAS",
         LadoLancamento::Despesa, palavra::SEL_RAZAO},
        {Modo::ReceitaDiaDia, u"RECEITA-DIA DIA", prc::RECEITA_DIA_DIA, u"CONTROLE RECEITAS DIA DIA", LadoLancamento::Receita,
         palavra::SEL_RAZAO},
        {Modo::Despesa, u"DESPESA", prc::DESPESA, u"CONTAS A PAGAR", LadoLancamento::Despesa, palavra::SEL_RAZAO},
        {Modo::PagamentoGeral, u"PAGAMENTO GERAL", prc::PAGAMENTO_GERAL, u"PAGAMENTO GERAL", LadoLancamento::Despesa,
         palavra::INFORMAR},
        {Modo::DfDespesa, u"DFDESPESA", prc::DF_DESPESA, u"LANÇAMENTO DE DESPESAS DF", LadoLancamento::Despesa,
         palavra::SEL_RAZAO},
        {Modo::RhDespesa, u"RHDESPESA", prc::RH_DESPESA, u"LANÇAMENTO DE DESPESAS RH", LadoLancamento::Despesa,
         palavra::SEL_RAZAO},
        {Modo::TranspDespesa, u"TRANSPDESPESA", prc::TRANSP_DESPESA, u"LANÇAMENTO DE DESPESAS TRANSPORTE",
         LadoLancamento::Despesa, palavra::SEL_RAZAO},
        {Modo::DespesaDiaDia, u"DESPESA-DIADIA", prc::DESPESA_DIA_DIA, u"CONTROLE DESPESAS DIA DIA", LadoLancamento::Despesa,
         palavra::SEL_RAZAO},
        {Modo::Cambio, u"ACESSO-OPFI-CAMBIO", 0, u"", LadoLancamento::Receita, u""},
        {Modo::BoletoDuplicata, u"ACESSO-OPFI-BXBOLETODUPLICATA", 0, u"", LadoLancamento::Despesa, u""},
        {Modo::CmerReceita, u"CMER-RECEITA", prc::CMER_RECEITA, u"CMER RECEITA", LadoLancamento::Nenhum, palavra::INFORMAR},
        {Modo::CmerDespesa, u"CMER-DESPESA", prc::CMER_DESPESA, u"CMER DESPESA", LadoLancamento::Nenhum, palavra::INFORMAR},
    };
    return t;
}

const LinhaModo &linhaDoModo(Modo modo)
{
    for (const LinhaModo &l : tabelaModos())
        if (l.modo == modo)
            return l;
    // A mode without a row gets the first one, Receita, so the order of the table matters here.
    return tabelaModos().front();
}

namespace {
// The titles of these two modes go on with an action after the name, so they cannot be compared
// whole.
bool porPrefixo(Modo m)
{
    return m == Modo::CmerReceita || m == Modo::CmerDespesa;
}
} // namespace

// Returns nullptr for an unknown title, unlike linhaDoModo, which falls back to a row; the caller
// has to test the result.
const LinhaModo *modoDoTitulo(const QString &titulo)
{
    for (const LinhaModo &l : tabelaModos()) {
        // Both CMER names are 12 characters long, so "CMER-RECEITA-ABC" is cut to "CMER-RECEITA"
        // and matches. A name of another length would need a different cut here and in
        // acaoCmerDoTitulo.
        if (porPrefixo(l.modo) ? QStringView(titulo).left(12) == l.titulo : titulo == l.titulo)
            return &l;
    }
    return nullptr;
}

// Builds the title that modoDoTitulo and acaoCmerDoTitulo take apart: CmerDespesa with "ABC" gives
// "CMER-DESPESA-ABC". For the other modes acaoCmer is ignored.
QString tituloDoModo(Modo modo, const QString &acaoCmer)
{
    const LinhaModo &l = linhaDoModo(modo);
    if (porPrefixo(modo))
        return l.titulo.toString() + QLatin1Char('-') + acaoCmer;
    return l.titulo.toString();
}

// Skips the 12 characters of the name and the hyphen, so "CMER-DESPESA-ABC" gives "ABC"; an action
// longer than ten characters is cut. The mode is not checked: "CTRLE SOCIO-RECEITA" would give
// "ECEITA", so call it only for a CMER title. A title of 13 characters or fewer gives an empty
// string.
QString acaoCmerDoTitulo(const QString &titulo)
{
    return titulo.mid(13, 10);
}

// Looks at the prefix alone, so a title can pass here and still have no row in tabelaModos.
bool modoDeAcesso(const QString &titulo)
{
    return titulo.startsWith(kAcesso);
}

// The two flags are opposites and the texts follow the side. Nenhum, the side of the CMER modes,
// gives nullopt, so there is nothing to apply.
std::optional<AjustesLado> ajustesDoLado(LadoLancamento lado)
{
    switch (lado) {
    case LadoLancamento::Receita: return AjustesLado{true, false, u"Valor da Receita", u"COBRANCA"};
    case LadoLancamento::Despesa: return AjustesLado{false, true, u"Valor da Despesa", u"PAGAMENTO"};
    case LadoLancamento::Nenhum: break;
    }
    return std::nullopt;
}

// Finds the process word for a code; the step matters only for general payment. nullopt means
// there is no word to move to, which is also the answer for code 0 of the ACESSO-OPFI modes.
std::optional<QString> processoDaAcao(qint32 codigo, qint32 pse)
{
    if (em(codigo, {prc::RECEITA, prc::DESPESA, prc::DF_DESPESA, prc::TRANSP_DESPESA, prc::RH_DESPESA,
                    prc::SOCIO_RECEITA, prc::SOCIO_DESPESA, prc::RECEITA_DIA_DIA, prc::DESPESA_DIA_DIA}))
        return palavra::SEL_RAZAO.toString();
    if (em(codigo, {prc::COBRANCA, prc::RECEBER_ANTECIPADO, prc::LANCAMENTO_FATURA, prc::CMER_RECEITA,
                    prc::CMER_DESPESA}))
        return palavra::INFORMAR.toString();
    // Step 4231 of general payment belongs to a screen of another module; the
    // window stays in its word for it.
    if (codigo == prc::PAGAMENTO_GERAL)
        return pse == 4231 ? std::nullopt : std::optional<QString>(palavra::INFORMAR.toString());
    return std::nullopt;
}

// Every name that botoesDoProcesso can return is in this list, so a button added there belongs
// here too. The mixed case of BtConfirmar and BtConcluir is that of the window's members.
QStringList botoesDaTela()
{
    return {QStringLiteral("BTCANCELAR"),   QStringLiteral("BTSACADO"),     QStringLiteral("BtConfirmar"),
            QStringLiteral("BtConcluir"),   QStringLiteral("BTENCERRAR"),   QStringLiteral("BTPAGAR"),
            QStringLiteral("BTPESQUISAR"),  QStringLiteral("BTCARREGARRAZAO"), QStringLiteral("BTCONTABIL"),
            QStringLiteral("BTTRANSPORTE"), QStringLiteral("BTDESPESA_SERV"), QStringLiteral("BTESTORNAR")};
}

// Outside the INICIAR word the answer is the cancel button, whatever the code. At INICIAR it
// depends on the code, and most codes have no button of their own.
QStringList botoesDoProcesso(const QString &palavra, qint32 codigo)
{
    // The parameter has the same name as the namespace, but before :: the compiler looks only for
    // namespaces and types, so palavra::INICIAR is still the constant.
    if (palavra != palavra::INICIAR)
        return {QStringLiteral("BTCANCELAR")};
    switch (codigo) {
    case prc::COBRANCA: return {QStringLiteral("BTPAGAR")};
    case prc::DESPESA: return {QStringLiteral("BTCONTABIL"), QStringLiteral("BTTRANSPORTE")};
    case prc::DF_DESPESA: return {QStringLiteral("BTDESPESA_SERV")};
    default: return {};
    }
}

// The dates are compared as text, so both must come in the same format: "05/03" and "5/3" would
// count as different. When the bill is not settled now the dates play no part. An expense then
// gives 730, otherwise 943 for equal dates and 944 for different ones; a revenue gives 790, 940
// and 941 in the same way. Without a side there is no status.
std::optional<QString> statusNovo(LadoLancamento lado, bool baixarAgora, const QString &dataPago, const QString &dataVcto)
{
    const bool mesmaData = dataPago == dataVcto;
    switch (lado) {
    case LadoLancamento::Despesa:
        return !baixarAgora ? QStringLiteral("730") : mesmaData ? QStringLiteral("943") : QStringLiteral("944");
    case LadoLancamento::Receita:
        return !baixarAgora ? QStringLiteral("790") : mesmaData ? QStringLiteral("940") : QStringLiteral("941");
    case LadoLancamento::Nenhum: break;
    }
    return std::nullopt;
}

// Chooses the party type by code and, for DESPESA and DF_DESPESA, by step as well. An empty text
// means that no type is preset.
PresetTipoRazao presetTipoRazao(qint32 codigo, qint32 pse)
{
    // The common form: a text, no list of choices and the last flag false. Results with a list or
    // with the flag set are written out in full.
    auto fixo = [](const char16_t *texto) { return PresetTipoRazao{QString::fromUtf16(texto), {}, false}; };
    switch (codigo) {
    case prc::RECEITA: return fixo(u"EMPRESA");
    case prc::DESPESA:
        switch (pse) {
        case 4220: return fixo(u"CONTA");
        case 4221: return fixo(u"ORGAO PUBLICO");
        case 4222: return fixo(u"SEGURADORA");
        case 4223: return fixo(u"AGENTE IMOBILIARIO");
        case 4224: return fixo(u"CARTORIO");
        case 4225: return fixo(u"SINDICATO");
        case 4228: return fixo(u"FORNECEDOR");
        case 4229: return fixo(u"SOCIO");
        default: return fixo(u"");
        }
    case prc::DF_DESPESA:
        // These five steps share one type, so the range is tested before the switch. ajudaSelRazao
        // tests the same range for its help text, and the two should stay equal.
        if (pse >= 2746 && pse <= 2750)
            return fixo(u"PS PUBLICO");
        switch (pse) {
        case 2751: return {QStringLiteral("P.SERVIÇO"), {}, true};
        case 2752: return fixo(u"ORGAO PUBLICO");
        case 2753: return fixo(u"CONTABILIDADE");
        case 2754: return fixo(u"FORDIADIA");
        case 2755: return fixo(u"");
        case 2756:
        case 2757: return fixo(u"FORNECEDOR");
        case 2758: return {QStringLiteral("TRANSPORTADORA"), {}, true};
        // Unlike the default under DESPESA, a step not listed here has the last flag true; the
        // empty text of 2755 leaves it false.
        default: return {QString(), {}, true};
        }
    case prc::RH_DESPESA:
        // The one case that also fills the list, with two types, the first of which is the preset.
        return {QStringLiteral("FUNCIONARIO"), {QStringLiteral("FUNCIONARIO"), QStringLiteral("FOLHA PAGTO")}, true};
    case prc::TRANSP_DESPESA: return fixo(u"TRANSPORTADORA");
    case prc::SOCIO_RECEITA:
    case prc::SOCIO_DESPESA: return fixo(u"SOCIO");
    case prc::RECEITA_DIA_DIA: return fixo(u"RENDA");
    case prc::DESPESA_DIA_DIA: return fixo(u"FORDIADIA");
    default: return {QString(), {}, true};
    }
}

namespace ajuda {
// H1, H2, H6, H7 and H8 belong to the layouts in tabelaLeiautes. H3, H4 and H5 are chosen by step
// in ajudaSelRazao, since the SEL_RAZAO layout has an empty help text.
const QString H1 = QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA");
const QString H2 = QStringLiteral("Selecione uma das Opçoes de Pesquisa e Siga a Tela de Ajuda");
const QString H3 = QStringLiteral("SELECIONE A RAZÃO SOCIAL ,DIGITE O CNPJ DA RAZAO  E TECLE ENTER ,PARA SELECIONAR O "
                                  "PRESTADOR DE SERVIÇO PUBLICO");
const QString H4 = QStringLiteral("Selecione a Conta Corrente que deseja Informar a Despesa");
const QString H5 = QStringLiteral("Selecione a Razão Social Digite o Seu Nome ou Parte Dele e Tecle ENTER");
const QString H6 = QStringLiteral("INFORME OS DADOS ESTATISTICOS E O VALOR DA DESPESA E OS DOCUMENTOS DA OPERAÇÃO E "
                                  "TECLE CONFIRMAR PARA PROCEGUIR COM O PROCESSO");
const QString H7 = QStringLiteral("INFORME O TIPO DE PAGAMENTO ,FORMA ,OPERAÇÃO E VENCIMENTO E TECLE CONCLUIR PARA "
                                  "LANÇAR A DESPESA");
const QString H8 = QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA");
const QString RAZAO_ESCOLHIDA = QStringLiteral(
    "Verifique se os Dados da Razão Estao Correto ,se Precisar de Mais Detalhe ,Utilize o Botão Detalhar , Em "
    "Seguida Tecle Selecionar Razão Para Iniciar o Processo,Se Desejar Selecionar Outra Razão Social ,Tecle Sobre o "
    "Label Verde ");
} // namespace ajuda

// Looks only at the step, not at the code, so it relies on step numbers not being shared between
// codes. Steps 2746 to 2750 give H3, 4220 gives H4 and the rest H5.
QString ajudaSelRazao(qint32 pse)
{
    if (pse >= 2746 && pse <= 2750)
        return ajuda::H3;
    if (pse == 4220)
        return ajuda::H4;
    return ajuda::H5;
}

// ---- layout -------------------------------------------------------------------------

bool condicaoAtende(Condicao c, qint32 pse)
{
    // Decides whether a page or frame entry of tabelaLeiautes applies at the current step. A new
    // Condicao needs its own case: without one it reaches the final return and its entries would
    // not apply at any step.
    switch (c) {
    case Condicao::Sempre: return true;
    case Condicao::Passo4220: return pse == 4220;
    case Condicao::PassoNao4220: return pse != 4220;
    case Condicao::PassoNem4220Nem4229: return pse != 4220 && pse != 4229;
    }
    return false;
}

// One layout per process word: the pages, the page to open on, the help text and the frame
// settings. leiauteDaPalavra searches it and condicaoAtende judges the conditions attached to its
// entries.
const std::vector<LeiauteAcao> &tabelaLeiautes()
{
    using C = Condicao;
    // Stands for a setting that the row leaves unstated, as distinct from false.
    constexpr std::optional<bool> x = std::nullopt;
    // A posting handed over by another screen, revenue or expense alike: its values
    // are fixed, only the payment is asked.
    const auto lancar = [x](QStringView palavra) {
        return LeiauteAcao{palavra,
                           {{pagina::LANCAMENTO}, {pagina::ESTATISTICA}, {pagina::DOCUMENTO}, {pagina::PAGAMENTO}},
                           pagina::PAGAMENTO,
                           ajuda::H7,
                           {{u"FRASTATUS", true, x},
                            {u"FRALANCAMENTO", true, false},
                            {u"FRAESTATISTICA", true, false},
                            {u"FRADOCUMENTO", true, x},
                            {u"FRAOPFI", true, true}}};
    };
    // Conditions narrow a layout by step. In ENCERRAR, step 4220 fails PassoNao4220, so the
    // payment page and the four payment entries drop out, and the party frame with them. Step 4229
    // loses just the party frame entry, and other steps keep the whole row.
    static const std::vector<LeiauteAcao> t = {
        {palavra::INICIAR,
         {{pagina::INFO}},
         pagina::INFO,
         ajuda::H1,
         {{u"FRAOPCAO", true, x}, {u"FRADADOS", true, x}}},
        {palavra::INFORMAR,
         {{pagina::PESQUISA}},
         pagina::PESQUISA,
         ajuda::H2,
         {{u"FRAOPCAO", x, true},
          {u"CMBOPCAO_PESQUISA", true, x},
          {u"LBLAJUDA", true, x},
          {u"FRAPESQUISA", true, x},
          {u"FRARAZAOSOCIAL", true, x}}},
        {palavra::PESQUISAR,
         {{pagina::PESQUISA}, {pagina::RESULTADO}},
         pagina::PESQUISA,
         ajuda::H8,
         {{u"FRAOPCAO", x, true}, {u"LBLAJUDA", true, x}, {u"FRAPESQUISA", true, x}, {u"FRARESULTADO", true, x}}},
        {palavra::SEL_RAZAO,
         {{pagina::RAZAO}},
         pagina::RAZAO,
         u"",
         {{u"FRASTATUS", true, x},
          {u"CMBOPCAO_PESQUISA", true, false},
          {u"FRARAZAO_SOCIAL", true, true},
          {u"FRAOPCSTRAZAO", true, x},
          {u"FRAGRID", true, x},
          {u"GRIDRAZAO", true, x},
          {u"FRACC", true, x, C::Passo4220}}},
        {palavra::INCLUIR,
         {{pagina::RAZAO}, {pagina::LANCAMENTO}, {pagina::ESTATISTICA}, {pagina::DOCUMENTO}},
         pagina::LANCAMENTO,
         ajuda::H6,
         {{u"FRASTATUS", true, x},
          {u"FRARAZAO_SOCIAL", true, x},
          {u"FRALANCAMENTO", true, x},
          {u"FRAESTATISTICA", true, x},
          {u"FRADOCUMENTO", true, x}}},
        {palavra::ENCERRAR,
         {{pagina::RAZAO}, {pagina::LANCAMENTO}, {pagina::PAGAMENTO, C::PassoNao4220}},
         pagina::ESTATISTICA,
         u"",
         {{u"FRASTATUS", true, x},
          {u"FRARAZAO_SOCIAL", true, false, C::PassoNem4220Nem4229},
          {u"FRALANCAMENTO", true, false},
          {u"FRAESTATISTICA", true, x},
          {u"FRADOCUMENTO", true, x},
          {u"FRAOPFI", true, true, C::PassoNao4220},
          {u"FRAOPFI_VENCTO", true, true, C::PassoNao4220},
          {u"CMBFORMA_OPFI", x, false, C::PassoNao4220},
          {u"CMBOPERACAO_FINANCEIRA", x, false, C::PassoNao4220}}},
        lancar(palavra::LANCAR_RECEITA),
        lancar(palavra::LANCAR_DESPESA),
        {palavra::LANCAR_BOLETO,
         {{pagina::PAGAMENTO}, {pagina::RESULTADO}},
         pagina::PAGAMENTO,
         ajuda::H7,
         {{u"FRAOPFI", true, true}, {u"FRARESULTADO", true, x}}},
        {palavra::SEL,
         {{pagina::LANCAMENTO}, {pagina::ESTATISTICA}, {pagina::DOCUMENTO}, {pagina::PAGAMENTO}},
         pagina::ESTATISTICA,
         u"",
         {{u"FRALANCAMENTO", true, x},
          {u"FRAESTATISTICA", true, x},
          {u"FRADOCUMENTO", true, x},
          {u"FRAOPFI", true, false}}},
    };
    return t;
}

// nullptr means that the word has no layout. A pointer that is found leads into the static table
// and may be kept.
const LeiauteAcao *leiauteDaPalavra(const QString &palavra)
{
    for (const LeiauteAcao &l : tabelaLeiautes())
        if (palavra == l.palavra)
            return &l;
    return nullptr;
}

QStringView legendaAba(int p)
{
    // The position in the array is the page number, so the order has to follow the pagina
    // constants. quadroDaAba uses the same order, and a new page needs an entry in both; a
    // forgotten last entry would compile and give an empty caption.
    static constexpr QStringView legendas[pagina::TOTAL] = {u"Razão Social", u"Lançamento", u"Estatistica",
                                                           u"Documento",    u"Estornar",   u"Pagamento",
                                                           u"Pesquisa",     u"Resultado",  u"Info"};
    // The range is checked before indexing, so an unknown page gives an empty view instead of a
    // read outside the array.
    return p >= 0 && p < pagina::TOTAL ? legendas[p] : QStringView();
}

QStringView quadroDaAba(int p)
{
    static constexpr QStringView quadros[pagina::TOTAL] = {u"FRARAZAO_SOCIAL", u"FRALANCAMENTO", u"FRAESTATISTICA",
                                                          u"FRADOCUMENTO",    u"FRAESTORNAR",   u"FRAOPFI",
                                                          u"FRAPESQUISA",     u"FRARESULTADO",  u"FRADADOS"};
    return p >= 0 && p < pagina::TOTAL ? quadros[p] : QStringView();
}

// Frames that lie within a page's main frame, which quadroDaAba names. Pages without any give an
// empty list.
QStringList subquadrosDaAba(int p)
{
    switch (p) {
    case pagina::RAZAO: return {QStringLiteral("FRAOPCSTRAZAO"), QStringLiteral("FRACC")};
    case pagina::DOCUMENTO: return {QStringLiteral("FRADOCUMENTO_SEL"), QStringLiteral("FRADOCUMENTO_SEL_SERVICO")};
    case pagina::PAGAMENTO:
        return {QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAOPFI_PARCELA"),
                QStringLiteral("FRAOPFI_BOLETO"), QStringLiteral("FRAOPFI_CtaCartao"),
                QStringLiteral("FRAOPFI_CtaCC"),  QStringLiteral("FRAOPFI_DOCUMENTOOP"),
                QStringLiteral("FRAOPFI_GRID")};
    case pagina::PESQUISA: return {QStringLiteral("FRARAZAOSOCIAL"), QStringLiteral("FRAMOSTRARRS")};
    default: return {};
    }
}

// Under DF_DESPESA the first flag is true at every step, the second only at 2751, and ambosCasos
// is ignored. RECEITA counts only when ambosCasos is true: step 4280 then gives true and false,
// step 4281 true and true. Anything else gets the default result.
QuadrosDocumento regraDocumento(qint32 codigo, qint32 pse, bool ambosCasos)
{
    if (codigo == prc::DF_DESPESA)
        return {true, pse == 2751};
    if (ambosCasos && codigo == prc::RECEITA && (pse == 4280 || pse == 4281))
        return {true, pse == 4281};
    return {};
}

// Takes the operation as stored text and compares it exactly, so "03" would not match "3". An
// operation without a frame gives an empty list.
QStringList quadrosDaOperacaoGravada(const QString &opfi)
{
    if (opfi == u"3")
        return {QStringLiteral("FRAOPFI_BOLETO")};
    if (opfi == u"4" || opfi == u"5")
        return {QStringLiteral("FRAOPFI_CtaCartao")};
    if (opfi == u"10" || opfi == u"11" || opfi == u"12")
        return {QStringLiteral("FRAOPFI_CtaCC"), QStringLiteral("FRAOPFI_DOCUMENTOOP")};
    return {};
}

// Both parts are needed: one of the two CMER codes, and step 9670 or 9671.
bool regraEstorno(qint32 codigo, qint32 pse)
{
    return (codigo == prc::CMER_RECEITA || codigo == prc::CMER_DESPESA) && (pse == 9670 || pse == 9671);
}

// The first caption follows the CMER code, the second the step. nullopt as the second means that
// the step has no caption for the number; codes outside CMER get the default result.
LegendasPesquisa legendasInformar(qint32 codigo, qint32 pse)
{
    if (codigo == prc::CMER_RECEITA) {
        if (pse == 9670)
            return {QStringLiteral("RECEITA"), QStringLiteral("NR.RECEITA")};
        if (pse == 9671)
            return {QStringLiteral("RECEITA"), QStringLiteral("NR.FATURA")};
        return {QStringLiteral("RECEITA"), std::nullopt};
    }
    if (codigo == prc::CMER_DESPESA) {
        if (pse == 9281)
            return {QStringLiteral("DESPESA"), QStringLiteral("NR.DESPESA")};
        if (pse == 9282)
            return {QStringLiteral("DESPESA"), QStringLiteral("NR.DUPLICATA")};
        return {QStringLiteral("DESPESA"), std::nullopt};
    }
    return {};
}

// ---- fiscal model -------------------------------------------------------------------

ModeloDoPasso modeloDoPasso(qint32 codigo, qint32 pse)
{
    // Builds the usual answer, with the last flag false. natureza is set only for steps 2753 and
    // 4281, both with model 99; step 2751 has the same model without it, so the flag cannot be
    // derived from the model.
    auto modelo = [](const char *k, bool natureza = false) {
        return ModeloDoPasso{QString::fromLatin1(k), natureza, false};
    };
    if (codigo == prc::DF_DESPESA) {
        switch (pse) {
        case 2746: return modelo("29");
        case 2747: return modelo("6");
        case 2748: return modelo("28");
        case 2749: return modelo("21");
        case 2750: return modelo("22");
        case 2751: return modelo("99");
        case 2752: return modelo("23");
        case 2753: return modelo("99", true);
        case 2754: return modelo("28");
        case 2755: return modelo("1");
        case 2756: return modelo("55");
        case 2758: return modelo("57");
        case 2759: return modelo("55");
        // A DF step with no model listed gives nullopt and sets the last flag, which the modelo
        // helper leaves false.
        default: return ModeloDoPasso{std::nullopt, false, true};
        }
    }
    if (codigo == prc::RECEITA) {
        if (pse == 4280)
            return modelo("55");
        if (pse == 4281)
            return modelo("99", true);
    }
    return {};
}

// ---- payment choices -----------------------------------------------------------------

QuadroOperacao quadroDaOperacao(qint32 opfi)
{
    // No operation number appears in two of these groups, so the order of the tests does not
    // matter; keep it so when adding one. Numbers in no group get Nenhum.
    if (opfi == 3)
        return QuadroOperacao::Boleto;
    if (em(opfi, {4, 19, 20, 22, 23, 24, 26, 27}))
        return QuadroOperacao::CartaoCredito;
    if (em(opfi, {5, 10, 11, 12, 15, 37}))
        return QuadroOperacao::ContaCorrente;
    if (opfi == 6)
        return QuadroOperacao::Cheque;
    if (em(opfi, {18, 21, 25}))
        return QuadroOperacao::Documento;
    return QuadroOperacao::Nenhum;
}

// Covers 18, 21 and 25, the same operations that quadroDaOperacao sends to the Documento frame.
// One added there needs its name and prompt here, or the result is nullopt.
std::optional<DocumentoOperacao> documentoDaOperacao(qint32 opfi)
{
    switch (opfi) {
    case 18:
        return DocumentoOperacao{QStringLiteral("NOTA PROMISSORIA"),
                                 QStringLiteral("INFORME O NR DA NOTA PROMISSORIA E TECLE ENTER")};
    case 25:
        return DocumentoOperacao{QStringLiteral("CUPOM DE DESCONTO"),
                                 QStringLiteral("INFORME O NR DO CUPOM DE DESCONTO E TECLE ENTER")};
    case 21:
        return DocumentoOperacao{QStringLiteral("CARTA DE CREDITO"),
                                 QStringLiteral("INFORME O NR DA CARTA DE CREDITO E TECLE ENTER")};
    default: return std::nullopt;
    }
}

// Starts from the defaults of RegraTipoPagamento and lets each payment type change only what
// differs, so a field not set in a case keeps its default.
RegraTipoPagamento regraTipoPagamento(qint32 tOpfi, LadoLancamento lado, qint32 codigo)
{
    // Gives the pair of columns that filters the operations: one for the side, one for the payment
    // type. An expense of type 1 gives SELD and P_AP, a revenue SELR and P_AP. With no side the
    // list is empty, unless receitaPorPadrao asks for the revenue column.
    auto colunaLado = [lado](const char *flag, bool receitaPorPadrao) -> QStringList {
        if (lado == LadoLancamento::Despesa)
            return {QStringLiteral("SELD"), QString::fromLatin1(flag)};
        if (lado == LadoLancamento::Receita || receitaPorPadrao)
            return {QStringLiteral("SELR"), QString::fromLatin1(flag)};
        return {};
    };
    RegraTipoPagamento r;
    switch (tOpfi) {
    case 1:
        r.colunasOperacao = colunaLado("P_AP", false);
        break;
    case 2:
        r.colunasOperacao = colunaLado("P_AV", false);
        // For this code the PGBl column takes the place of SELD, replacing the pair set just
        // above; the order of the two assignments matters.
        if (lado == LadoLancamento::Despesa && codigo == prc::BOLETO_DUPLICATA)
            r.colunasOperacao = {QStringLiteral("PGBl"), QStringLiteral("P_AV")};
        r.vencimentoHabilitado = false;
        break;
    case 3:
        // The one type that falls back to the revenue column, so a mode without a side still gets
        // a filter here.
        r.colunasOperacao = colunaLado("P_PA", true);
        r.parcelado = true;
        break;
    case 4:
    case 8:
        // Types 4 and 8 offer no choice of operation: it equals the type, and the due date is
        // closed to editing, with 30 days for type 4 and 7 for type 8.
        r.operacaoHabilitada = false;
        r.operacaoIgualTipo = true;
        r.diasVencimento = tOpfi == 4 ? 30 : 7;
        r.vencimentoHabilitado = false;
        break;
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 17:
        r.operacaoHabilitada = false;
        r.operacaoIgualTipo = true;
        // As for types 4 and 8 the operation equals the type, but here it is also carried out, and
        // no number of days is set.
        r.executaOperacao = true;
        break;
    case 16:
        r.colunasOperacao = colunaLado("P_DP", false);
        r.vencimentoHabilitado = false;
        break;
    default:
        // Types not listed above set no filter columns and raise only this flag.
        r.listaTiposPDF = true;
        break;
    }
    return r;
}

} // namespace arv::lancamentos
