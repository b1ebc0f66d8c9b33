/*
 * Holds the rules that decide whether a numbered process step may go ahead for a client, supplier,
 * order or protocol, and the message to show when it may not. Each public function returns one
 * table whose rows pair process numbers with conditions, and either admit or refuse. The layout
 * relies on rows being tried from top to bottom with the first match deciding, on all conditions
 * of a row having to hold, and on a record that matches no row passing. Specific rows therefore
 * stand above general ones. Tables are built on the first call and shared afterwards. Words in
 * braces such as {STATUS} are placeholders left in the texts.
 */
#include "checks/tabelas.h"

#include "checks/montagem_regras.h"

#include <limits>

namespace arv::verificacoes {

namespace {

using namespace montagem;

// Fixes the field so that a row names only the test and the accepted or refused codes. The list is
// taken by value and moved into the condition, so a braced list at the call is not copied a second
// time here.
Condicao rmerc(Teste t, Faixas v) { return {Campo::TipoRmerc, t, std::move(v)}; }
Condicao tipoRmr(Teste t, Faixas v) { return {Campo::TipoRmr, t, std::move(v)}; }
// True when the given destination field is not 1. Used in a refusing row, it stops a protocol that
// is not marked for the department the step sends to.
Condicao pedeS(Campo destino) { return {destino, Teste::Difere, {1}}; }

} // namespace

// The first row handles a client that was not found, so the later rows can speak about a status.
// Codes 820, 822, 831 and 832 and an empty status get their own texts; 821 and the range 823 to
// 830 are admitted. The closing row has no condition and refuses whatever is left: status 833
// matches nothing above it and ends there. A new valid status must be admitted above that row.
const Tabela &tabelaStatusCliente()
{
    // In these lists a bare number is a single code and an inner pair is a range, so {{823, 830}}
    // covers 823 through 830, while {834, 835, 840} in the next table names three separate codes.
    static const Tabela t = {
        recusa(kTodos, {semLinha()}, simples(u"POR FAVOR VERIFIQUE-CADASTRO DO CLIENTE NÃO FOI LOCALIZADO")),
        admite(kTodos, {status(Teste::Em, {821})}),
        recusa(kTodos, {status(Teste::Em, {820})},
               atencao(u"POR FAVOR PROVIDENCIE O CADASTRO FISCAL E FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM O "
                       u"CADASTRO DO FINANCEIRO ")),
        recusa(kTodos, {status(Teste::Em, {822})},
               atencao(u"CLIENTE COM RESTRIÇÃO FISCAL-AGUARDE A LIBERAÇÃO DO FISCAL PARA PODER PROSSEGUIR COM O "
                       u"CADASTRO DO FINANCEIRO ")),
        recusa(kTodos, {status(Teste::Em, {831})},
               atencao(u"CLIENTE DESATIVADO,SOLICITE A ATIVAÇÃO DO MESMO PARA REALIZAR O CADASTRO DO FINANCEIRO ")),
        recusa(kTodos, {status(Teste::Em, {832})},
               atencao(u"CLIENTE EXCLUIDO-FAVOR VERIFICAR COM O SEU SUPERVISOR  ")),
        recusa(kTodos, {status(Teste::Vazio)},
               simples(u"POR FAVOR ATUALIZE O CADASTRO DO CLIENTE POIS NÃO HA INFORMAÇÃO CADASTRAL ATUALIZADA DO "
                       u"FISCAL E FINANCEIRO ,SOMENTE APOS ESTA ETAPA O SISTEMA LIBERA O CLIENTE PARA O CADASTRO "
                       u"DO FINANCEIRO ->{STATUS}E INFORME AO SUPERVISOR")),
        admite(kTodos, {status(Teste::Em, {{823, 830}})}),
        recusa(kTodos, {}, simples(u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->{STATUS}E INFORME AO SUPERVISOR")),
    };
    // The static is initialised once, even with concurrent first calls, and lives until the
    // program exits, so callers may keep the reference. The same holds for the other tables.
    return t;
}

// A supplier that was not found is refused for 1327 and admitted for the other steps, which is why
// the 1327 row must come first. For 1323 the logic is turned round: reaching its row means a
// record exists, and that alone is the reason to refuse.
const Tabela &tabelaStatusFornecedorFin()
{
    // Steps 1326 and 1327 mirror each other around status 836: the first refuses it, the second
    // admits it and refuses any other filled status. For 1325, status 836 skips the admitted 834,
    // 835 and 840, is not 833, and is refused by the filled-status row with the general text. An
    // empty status matches none of the 1325 rows.
    static const Tabela t = {
        recusa({1327}, {semLinha()}, simples(u"POR FAVOR VERIFIQUE-CADASTRO DO FORNECEDOR NÃO FOI LOCALIZADO")),
        admite(kTodos, {semLinha()}),
        recusa({1323}, {},
               atencao(u"ESTE FORNECEDOR JA POSSUI CADASTRO NO FINANCEIRO,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ")),
        admite({1325}, {status(Teste::Em, {834, 835, 840})}),
        recusa({1325}, {status(Teste::Em, {833})},
               atencao(u"POR FAVOR PROVIDENCIE O CADASTRO FISCAL DO FORNECEDOR PARA PROSSEGUIR COM O CADASTRO DO "
                       u"FINANCEIRO ")),
        recusa({1325}, {status(Teste::Preenchido)},
               simples(u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}E INFORME AO SUPERVISOR")),
        recusa({1326}, {status(Teste::Em, {836})},
               atencao(u"ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR "
                       u"VERIFIQUE O STATUS DO PROCESSO ")),
        admite({1327}, {status(Teste::Em, {836})}),
        recusa({1327}, {status(Teste::Preenchido)},
               atencao(u"ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMONÃO ESTA NOTIFICADO,POR FAVOR "
                       u"VERIFIQUE O STATUS DO PROCESSO ")),
    };
    return t;
}

// A missing record is admitted for all steps here, so the rows below deal only with suppliers that
// exist. Step 1330 then refuses outright, because a record found means the supplier is already
// registered.
const Tabela &tabelaStatusFornecedorCpra()
{
    // Most steps come as a pair: one row admits the valid codes, the next refuses any other filled
    // status. The pair must stay in that order, or the second row would also refuse the valid
    // codes. Step 1333 has a row for 837 in between, which only gives that status a clearer
    // message; 1334 admits exactly that 837.
    static const Tabela t = {
        admite(kTodos, {semLinha()}),
        recusa({1330}, {},
               atencao(u"ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ")),
        admite({1332}, {status(Teste::Em, {835, 840})}),
        recusa({1332}, {status(Teste::Preenchido)},
               simples(u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<- INFORME AO SUPERVISOR")),
        admite({1025}, {status(Teste::Em, {840})}),
        recusa({1025}, {status(Teste::Preenchido)},
               simples(u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<- INFORME AO SUPERVISOR-FORNECEDOR "
                       u"NÃO ESTA HABILITADO A FORNECER COTAÇÃO.")),
        admite({1333}, {status(Teste::Em, {840})}),
        recusa({1333}, {status(Teste::Em, {837})},
               atencao(u"ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR "
                       u"VERIFIQUE O STATUS DO PROCESSO ")),
        recusa({1333}, {status(Teste::Preenchido)},
               simples(u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}E INFORME AO SUPERVISOR")),
        admite({1334}, {status(Teste::Em, {837})}),
        recusa({1334}, {status(Teste::Preenchido)},
               atencao(u"ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR FAVOR "
                       u"VERIFIQUE O STATUS DO PROCESSO ")),
        admite({152}, {status(Teste::Em, {840})}),
        recusa({152}, {status(Teste::Preenchido)},
               simples(u"POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<- INFORME AO SUPERVISOR")),
    };
    return t;
}

// This table only refuses, so a record passes by matching no row. The order decides which text is
// shown: for 9361 an order in status 990 also differs from 736, but is reported as closed because
// that row comes first.
const Tabela &tabelaOccEstorno()
{
    static const Tabela t = {
        recusa(kTodos, {semLinha()}, simples(u"NÃO FOI LOCALIZADO A OCC COM O LASTRO DESTA OS ,FAVOR VERIFICAR")),
        recusa(kTodos, {status(Teste::Em, {990})}, simples(u"ORDEM DE CONSERTO ENCERRADA ,FAVOR VERIFICAR")),
        recusa({9361}, {status(Teste::Difere, {736})}, simples(u"ORDEM DE COMPRA ,NÃO PODE SER ESTORNADA ")),
    };
    return t;
}

// Orders that are missing, or whose record situation is X or Z, are refused before any step is
// looked at, so even 1355, which is admitted without a status check, cannot go ahead on them.
const Tabela &tabelaStatusOcf()
{
    // The letters are stored as numbers in the same lists as the status codes, 'X' as 88 and 'Z'
    // as 90, so the situation field has to be compared by character code. Steps 1353, 1354, 1356
    // and 1357 share one pattern: admit the expected status or an empty one, explain one common
    // obstacle, then refuse the rest. Step 1359 has no closing row: only 935 and 776 stop it.
    static const Tabela t = {
        recusa(kTodos, {semLinha()}, informacao(u"ORDEM DE CONSERTO NÃO LOCALIZADA")),
        recusa(kTodos, {{Campo::SituacaoRegistro, Teste::Em, {'X'}}},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O "
                          u"STATUS DO PROCESSO -> {STATUS}<-")),
        recusa(kTodos, {{Campo::SituacaoRegistro, Teste::Em, {'Z'}}},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,POR FAVOR VERIFIQUE O "
                          u"STATUS DO PROCESSO -> {STATUS}<-")),
        // Reverse the order.
        admite({1353}, {status(Teste::EmOuVazio, {770})}),
        recusa({1353}, {status(Teste::Em, {774})},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO "
                          u"PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")),
        recusa({1353}, {},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,POR FAVOR VERIFIQUE O "
                          u"STATUS DO PROCESSO -> {STATUS}<-")),
        // Alter the order.
        admite({1354, 1356}, {status(Teste::EmOuVazio, {770})}),
        recusa({1354, 1356}, {status(Teste::Em, {774})},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO "
                          u"PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")),
        recusa({1354, 1356}, {},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO PARA ALTERAR ,POR FAVOR "
                          u"VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")),
        recusa({1359}, {status(Teste::Em, {935})},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA ESTA ENCERRADA ,POR FAVOR VERIFIQUE O STATUS DO "
                          u"PROCESSO -> {STATUS}<-")),
        recusa({1359}, {status(Teste::Em, {776})},
               informacao(u"POR FAVOR VERIFIQUE ESTA OCF JA TEVE SEU PROCESSO DE ENTRADA EMCERRADO,POR FAVOR VERIFIQUE "
                          u"O STATUS DO PROCESSO -> {STATUS}<-")),
        admite({1355}),
        // Reverse the approval.
        admite({1357}, {status(Teste::EmOuVazio, {774})}),
        recusa({1357}, {status(Teste::Em, {554})},
               informacao(u"POR FAVOR VERIFIQUE ,PARA ESTORNAR A APROVAÇÃO ,PRIMEIRO ESTORNE O RMERC -POR FAVOR "
                          u"VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")),
        recusa({1357}, {},
               informacao(u"POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS DO "
                          u"PROCESSO -> {STATUS}<-")),
    };
    return t;
}

// Same opening checks as the previous table, but an empty status is not admitted here: it matches
// neither admitting row and falls to the refusal for 9357 and 9360. With status 772, step 9360
// passes and 9357 is refused; with 774 it is the other way round.
const Tabela &tabelaEstornoOcf()
{
    static const Tabela t = {
        recusa(kTodos, {semLinha()}, informacao(u"ORDEM DE CONSERTO NÃO LOCALIZADA")),
        recusa(kTodos, {{Campo::SituacaoRegistro, Teste::Em, {'X'}}},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O "
                          u"STATUS DO PROCESSO -> {STATUS}<-")),
        recusa(kTodos, {{Campo::SituacaoRegistro, Teste::Em, {'Z'}}},
               informacao(u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,POR FAVOR VERIFIQUE O "
                          u"STATUS DO PROCESSO -> {STATUS}<-")),
        // The approval is reversed from an approved order, the reproval from a reproved one.
        admite({9357}, {status(Teste::Em, {774, 776})}),
        admite({9360}, {status(Teste::Em, {772})}),
        recusa({9357, 9360}, {},
               informacao(u"POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS DO "
                          u"PROCESSO -> {STATUS}")),
    };
    return t;
}

// The two steps expect neighbouring statuses, 150 for 706 and 151 for 707, so a request that is
// ready for one is refused by the other. Other processes are only checked for the request being
// found.
const Tabela &tabelaSolicitacaoCompra()
{
    static const Tabela t = {
        recusa(kTodos, {semLinha()}, simples(u"Solicitação de Compra não Localizado")),
        recusa({706}, {status(Teste::Difere, {150})}, simples(u"Por Favor Verificar o Processo ,status >>{STATUS}")),
        recusa({707}, {status(Teste::Difere, {151})}, simples(u"Por Favor Verificar o Processo ,status >>{STATUS}")),
    };
    return t;
}

// The type and status conditions must both hold for the refusal. Type 3 in status 590 is refused,
// type 3 in 597 passes, and a control of another type passes whatever its status.
const Tabela &tabelaProtocoloCtrls()
{
    static const Tabela t = {
        recusa(kTodos, {semLinha()},
               informacao(u"PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR "
                          u"VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ")),
        // A control of type 3 must have reached status 597; a status that is not there is not 597.
        recusa({3621, 811}, {{Campo::TipoCtrls, Teste::Em, {3}}, status(Teste::ForaDe, {597})},
               informacao(u"CTRLS NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS {STATUS}",
                          u"Erro de Validação - Anote o Erro .: 999999")),
    };
    return t;
}

namespace {

// Shared by many rows of the RMR table. The CTRLS table above carries its own copy of this text,
// so a change of wording has to be made in both places.
const char16_t kTitulo999999[] = u"Erro de Validação - Anote o Erro .: 999999";
// Heads the status refusals of steps 192 to 195 and the type refusal of step 200.
const char16_t kTitulo003[] = u"Erro de Validação - Anote o Erro .: 003 - Usuario";
// Heads the refusals of steps 192 and 193 for a protocol of the wrong type.
const char16_t kTitulo99999[] = u"Erro de Validação - Anote o Erro .: 99999 - Usuario";

const char16_t kNaoPodeEntrarStatus[] =
    u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}";
const char16_t kProcessoErrado[] = u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O "
                                   u"PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO";
// Contains {STATUS} twice, so whatever fills the text in has to replace each occurrence and not
// just the first.
const char16_t kStatusAtual[] = u"O Status do Processo Atual (STATUS)>>{STATUS}  Não Se Refere ao Status Deste Processo "
                                u"Selecionado, Por Favor Verifique o Status do RMR >> {STATUS}- ";
const char16_t kNotaOutroProcesso[] =
    u"Voce Esta Informando Uma Nota , Esta Não Se Refere ao Processo Selecionado, Por Favor Verifique o Processo "
    u"Selecionado ";
// Used for the refusals that statusPorTipo adds, so a change here reaches steps 176 to 180
// together.
const char16_t kNaoAptoEnvio[] =
    u"ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> {STATUS}-";
const char16_t kNaoEstoque[] =
    u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA";

// The status each protocol type needs for a sending step; other types pass.
void statusPorTipo(Tabela &t, qint64 processo, std::initializer_list<std::pair<qint64, qint64>> tipos)
{
    // Adds one refusing row per pair, in the order given. The pairs are type and required status,
    // not ranges: {3, 47} means that type 3 must be in status 47. A type that is not listed gets
    // no row.
    for (const auto &[tipo, sps] : tipos)
        t.push_back(recusa({processo}, {tipoRmr(Teste::Em, {tipo}), status(Teste::Difere, {sps})},
                           informacao(kNaoAptoEnvio, kTitulo999999)));
}

// Builds the table row by row because statusPorTipo has to append several rows between the
// hand-written ones. Rows of different steps do not affect each other, but within one step the
// order counts: for 107 and 108 it decides the outcome, and for the steps that only refuse it
// decides the message.
Tabela montarTabelaRmr()
{
    Tabela t;
    // Must stay first: the rows below test fields of a protocol, and an unconditional refusal
    // further down would otherwise answer for a missing one with the wrong text.
    t.push_back(recusa(kTodos, {semLinha()},
                       informacao(u"PROTOCOLO RMR NÃO LOCALIZADO", u"ARVENTIS 18 - AUSENCIA DE INFORMAÇÃO")));

    // Fiscal entry of the protocol's invoice.
    t.push_back(recusa({107}, {rmerc(Teste::Em, {1}), {Campo::Ofe, Teste::Difere, {20}}},
                       informacao(u"Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de "
                                  u"Operação Informada no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor "
                                  u"Verifique a OFE -Informada PROCESSO OFE => {OFE} ",
                                  u"Erro de Validação - Anote o Erro .: 164")));
    t.push_back(recusa({107}, {rmerc(Teste::Em, {1}), status(Teste::Difere, {550})},
                       informacao(u"Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi "
                                  u"Registrado RMR => {RMR} Verifique o Seu Status >> {STATUS}",
                                  u"Erro de Validação - Anote o Erro .: 165")));
    // Ends the checks for type 1. Without it a valid invoice would run on to the unconditional
    // refusal for 107. Type 1 with OFE 20 and status 550 skips both refusals above and is admitted
    // here.
    t.push_back(admite({107}, {rmerc(Teste::Em, {1})}));
    // Type 2 follows the same path as type 1 with its own operation code, 25 in place of 20.
    t.push_back(recusa({107}, {rmerc(Teste::Em, {2}), {Campo::Ofe, Teste::Difere, {25}}},
                       simples(u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE A NATUREZA "
                               u"DE OPERAÇÃO INFORMADA NÃO CONFERE COM O PROCESS0 OFE => {OFE}")));
    t.push_back(recusa({107}, {rmerc(Teste::Em, {2}), status(Teste::Difere, {552, 1})}, simples(kNaoPodeEntrarStatus)));
    t.push_back(admite({107}, {rmerc(Teste::Em, {2})}));
    // Type 3 is refused for 107 whatever its status, since it has its own path under 108. The row
    // only exists for its more exact text; the next one would refuse the type as well.
    t.push_back(recusa({107}, {rmerc(Teste::Em, {3})},
                       simples(u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,O PROCESSO DELA FOI LANÇADO COMO "
                               u" GARANTIA E VOCE ESTA SELECIONANDO O PROCESSO DE RECOM ,SE A NOTA FOR DE RECOM ,SOLICITE "
                               u"A CORREÇÃO DO PROCESSO, SELECIONE O PROCESSO CORRETO ,POR FAVOR VERIFIQUE O STATUS DO "
                               u"PROCESSO => {STATUS}")));
    // Reached only by types other than 1, 2 and 3, as those have been decided above. Support for
    // another type has to go in before this row.
    t.push_back(recusa({107}, {}, simples(kProcessoErrado)));

    // Step 108 checks types 1 to 3 by status alone, with no test of the operation code as in 107.
    t.push_back(recusa({108}, {rmerc(Teste::Em, {1}), status(Teste::Difere, {550})}, simples(kNaoPodeEntrarStatus)));
    t.push_back(admite({108}, {rmerc(Teste::Em, {1})}));
    t.push_back(recusa({108}, {rmerc(Teste::Em, {2}), status(Teste::Difere, {552})}, simples(kNaoPodeEntrarStatus)));
    t.push_back(admite({108}, {rmerc(Teste::Em, {2})}));
    // A difference test with several codes holds only when the status is none of them, so type 3
    // goes on from either 551 or 553.
    t.push_back(recusa({108}, {rmerc(Teste::Em, {3}), status(Teste::Difere, {551, 553})},
                       simples(kNaoPodeEntrarStatus)));
    t.push_back(admite({108}, {rmerc(Teste::Em, {3})}));
    t.push_back(recusa({108}, {}, simples(kProcessoErrado)));

    // Unlike 107 and 108, steps 109 and 110 have no closing refusal. Only the named type is held
    // to its status; a protocol of another type matches no row here.
    t.push_back(recusa({109}, {rmerc(Teste::Em, {4}), status(Teste::Difere, {553})}, simples(kNaoPodeEntrarStatus)));
    t.push_back(recusa({110}, {rmerc(Teste::Em, {22}), status(Teste::Difere, {569})}, simples(kNaoPodeEntrarStatus)));

    t.push_back(recusa({111}, {rmerc(Teste::Difere, {7})},
                       simples(u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO "
                               u"CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO-VERIFIQUE O TIPO DE RMERC ,O "
                               u"PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU E >>{RMERC}")));
    // Status 38 also differs from 554, so this row has to precede the next one for the user to
    // learn that the invoice was already entered.
    t.push_back(recusa({111}, {status(Teste::Em, {38})},
                       simples(u"ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POIS A MESMA JA FOI ENTRADA COM "
                               u"O RMR > {RMR} Por Favor Verifique o Status Do Processo => {STATUS}")));
    t.push_back(recusa({111}, {status(Teste::Difere, {554})}, simples(kNaoPodeEntrarStatus)));

    // Warranty and outside-repair invoices.
    t.push_back(recusa({192, 193}, {status(Teste::Difere, {21})}, alerta(kStatusAtual, kTitulo003)));
    // Type 3 also differs from 2, so it is caught here first to name the mix-up; the next row
    // gives the general text for the remaining types. The two rows for 193 do the same with types
    // 2 and 3 swapped.
    t.push_back(recusa({192}, {tipoRmr(Teste::Em, {3})},
                       alerta(u"Voce Esta Informando Uma Nota de CTRLEPF no Processo de GARANTIA Esta Não Se Refere a "
                              u"este Processo Selecionado, Por Favor Verifique o Processo Selecionado ",
                              kTitulo99999)));
    t.push_back(recusa({192}, {tipoRmr(Teste::Difere, {2})}, alerta(kNotaOutroProcesso, kTitulo99999)));
    t.push_back(recusa({193}, {tipoRmr(Teste::Em, {2})},
                       alerta(u"Voce Esta Informando Uma Nota de GARANTIA no Processo de CTRLEPF Esta Não Se Refere a "
                              u"este Processo Selecionado, Por Favor Verifique o Processo Selecionado ",
                              kTitulo99999)));
    t.push_back(recusa({193}, {tipoRmr(Teste::Difere, {3})}, alerta(kNotaOutroProcesso, kTitulo99999)));
    // Either 551 or 560 lets these two steps continue, and the type is not tested, in contrast to
    // 192 and 193.
    t.push_back(recusa({194, 195}, {status(Teste::Difere, {551, 560})}, alerta(kStatusAtual, kTitulo003)));
    // Only the type matters for this step: 16 passes in any status.
    t.push_back(recusa({200}, {tipoRmr(Teste::Difere, {16})},
                       alerta(u"O RMR Informado Não Se Refere a Uma NF ENTRADA RNICMS, Por Favor Verifique a Nota "
                              u"Fiscal( RMR)",
                              kTitulo003)));
    t.push_back(recusa({784}, {status(Teste::Difere, {104})},
                       informacao(u"Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR "
                                  u"=> {RMR} Verifique o Seu Status >> {STATUS}",
                                  u"Erro de Validação - Anote o Erro .: 178")));

    // Sending the protocol's material to the departments.
    t.push_back(recusa({{176, 180}}, {{Campo::LimitePendentes, Teste::Em, {0}}},
                       informacao(u"Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO "
                                  u",Libere o PROTOCOLO RMR Nr >>>> {RMR_PENDENTE}  Para Poder Prosseguir Liberando os "
                                  u"Demais ",
                                  kTitulo999999)));
    // The destination is tested before the status, so a protocol meant for another department is
    // told to use another option instead of being sent to check its status. Steps 177 to 180 keep
    // the same order.
    t.push_back(recusa({176}, {pedeS(Campo::Labo)},
                       informacao(u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO "
                                  u"CORRETA",
                                  kTitulo999999)));
    // For example, type 3 in status 47 may be sent, while in status 49 it is refused even though
    // 49 is right for type 1. Types 1, 7, 9 and 10 need the same statuses in steps 176, 179 and
    // 180, so the three lists should be changed together.
    statusPorTipo(t, 176, {{1, 49}, {3, 47}, {7, 36}, {9, 40}, {10, 39}});
    t.push_back(recusa({177}, {pedeS(Campo::Estq)}, informacao(kNaoEstoque, kTitulo999999)));
    // Type 4 needs 41 here but 42 in step 178, and type 12 likewise, so the status belongs to the
    // pair of type and step and cannot be looked up by type alone.
    statusPorTipo(t, 177, {{4, 41}, {8, 38}, {11, 38}, {12, 41}});
    t.push_back(recusa({178}, {pedeS(Campo::Ctrlq)},
                       informacao(u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE CTRLE DE QUALIDADE,POR FAVOR UTILIZE A "
                                  u"OPÇÃO CORRETA",
                                  kTitulo999999)));
    statusPorTipo(t, 178, {{6, 44}, {5, 37}, {4, 42}, {2, 48}, {3, 46}, {12, 42}, {13, 42}, {14, 37}});
    t.push_back(recusa({179}, {pedeS(Campo::Ctrlp)},
                       informacao(u"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DO CTRLE DE PRODUÇÃO,POR FAVOR UTILIZE A "
                                  u"OPÇÃO CORRETA",
                                  kTitulo999999)));
    // Type 13 needs 43 in this step and 42 in step 178.
    statusPorTipo(t, 179, {{1, 49}, {7, 36}, {9, 40}, {10, 39}, {13, 43}});
    t.push_back(recusa({180}, {pedeS(Campo::Ferr)}, informacao(kNaoEstoque, kTitulo999999)));
    statusPorTipo(t, 180, {{1, 49}, {9, 40}, {7, 36}, {10, 39}});
    // A refused item is received back before anything more of the protocol is sent.
    t.push_back(recusa({{176, 179}}, {{Campo::ItemRecusado, Teste::Em, {1}}},
                       informacao(u"Primeiro Receba o RMR Recusado ,Apos Receber Utilize a Opção de Envio-Este RMR Deve "
                                  u"ser Recebido a Sua Recusa,Por Favor Receba Antes o Protocolo Recusado",
                                  u"Erro de Validação - Anote o Erro .: 199")));

    // Step 182 lies outside the ranges of both the pending-protocol check and the refused-item
    // check, so its status is the only thing tested once the protocol is found.
    t.push_back(recusa({182}, {status(Teste::Difere, {30})},
                       informacao(u"ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  "
                                  u"-> {STATUS}-",
                                  kTitulo999999)));

    // Releasing positions, oldest first.
    t.push_back(recusa({{185, 187}, 189, 190}, {{Campo::LimitePosicoes, Teste::Em, {0}}},
                       informacao(u"POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO "
                                  u",LIBERE O RMR NR >> {RMR_POSICAO} EMISSAO {DATA_POSICAO}  PARA PODER PROSSEGUIR "
                                  u"LIBERANDO OS DEMAIS",
                                  kTitulo999999)));
    // Type 7 is turned away before the status is tested, because it belongs to another option
    // whatever its status is.
    t.push_back(recusa({189}, {tipoRmr(Teste::Em, {7})},
                       simples(u"ESTE PROTOCOLO REFERE SE A MATERIAL DE CONTROLE DE PRODUÇÃO ,POR FAVOR UTILIZE A OPÇÃO "
                               u"=== RC01-ENVIAR MATERIAL P/CTRLP ===")));
    t.push_back(recusa({189}, {status(Teste::Difere, {110})},
                       informacao(u"ESTE RMR NÃO ESTA APTO A SER RECEBIDO PELO ESTOQUE ,POR FAVOR VERIFICAR O STATUS -> "
                                  u"{STATUS}-",
                                  kTitulo999999)));

    // Audit, loose invoices, reversals and reprints.
    t.push_back(recusa({1191}, {rmerc(Teste::Difere, {7, 8})},
                       simples(u"Este Processo não se Refere a Aquisição de Mercadoria")));
    // Reached with type 7 or 8 only, as the row above refuses the other types for this step.
    t.push_back(recusa({1191}, {status(Teste::Difere, {440})},
                       simples(u"ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "
                               u"{STATUS}")));
    t.push_back(recusa({2400}, {status(Teste::Difere, {542})},
                       simples(u"ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ,POR FAVOR VERIFIQUE O "
                               u"STATUS DO PROCESSO => {STATUS}")));
    // Both conditions are needed: only type 1 is tied to status 48, and other types are not held
    // back by this table.
    t.push_back(recusa({9032}, {rmerc(Teste::Em, {1}), status(Teste::Difere, {48})},
                       simples(u"ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "
                               u"{STATUS}")));
    // The test runs the opposite way from its neighbours: 560 is the one status that blocks the
    // reversal, and other statuses pass.
    t.push_back(recusa({9045}, {status(Teste::Em, {560})},
                       simples(u"ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>{STATUS}")));
    t.push_back(recusa({9052}, {rmerc(Teste::Em, {7})},
                       simples(u"ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE "
                               u"ETIQUETA ")));
    t.push_back(recusa({9376}, {rmerc(Teste::Em, {7}), status(Teste::Difere, {554})},
                       simples(u"ESTA RMR ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "
                               u"{STATUS}")));
    // Going by the messages, 1 marks a document issued by third parties and 0 one issued in-house.
    // Steps 9377 and 9382 require 1, and 9383 requires 0, so a protocol accepted by 9382 is
    // refused by 9383. The texts quote the status although it plays no part in the decision.
    t.push_back(recusa({9377}, {{Campo::IdfEm, Teste::Difere, {1}}},
                       simples(u"ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS  ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "
                               u"=> {STATUS}")));
    t.push_back(recusa({9382}, {{Campo::IdfEm, Teste::Difere, {1}}},
                       simples(u"ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE "
                               u",POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")));
    t.push_back(recusa({9383}, {{Campo::IdfEm, Teste::Difere, {0}}},
                       simples(u"ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC ,POR "
                               u"FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")));
    t.push_back(recusa({9400}, {status(Teste::Difere, {350})},
                       informacao(u"ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO CTRLP-> POR FAVOR VERIFIQUE "
                                  u"O STATUS DO PROCESSO  -> {STATUS}",
                                  kTitulo999999)));
    // Checked after the status, so type 5 sees this hint only when the protocol is in status 350;
    // in another status the row above answers first.
    t.push_back(recusa({9400}, {tipoRmr(Teste::Em, {5})},
                       simples(u"ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> "
                               u"RC02-ENVIAR MATERIAL ESTOQUE ===")));
    return t;
}

// Title that rmx() puts on each refusal it builds; the not-found row of the RMX table does not go
// through rmx() and does not name it.
const char16_t kTitulo176[] = u"Erro de Validação - Anote o Erro .: 176";
const char16_t kRmxInvalido[] = u"RMX NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS {STATUS}";
const char16_t kRmxDoEstoque[] =
    u"RMX NÃO E VALIDO , ESTE RMX REFERE AO RMX DO ESTOQUE PARA EXPEDIÇÃO ,POR FAVOR VERIFIQUE O STATUS {STATUS}";

Condicao tipoRmx(Teste t, Faixas v) { return {Campo::TipoRmx, t, std::move(v)}; }

// Builds refusals only, with a fixed title, so a table row that should admit cannot be made
// through it. The process list and conditions are moved on into the rule.
Regra rmx(Faixas processos, std::vector<Condicao> quando, const char16_t *texto)
{
    return recusa(std::move(processos), std::move(quando), informacao(texto, kTitulo176));
}

// Every row here is a refusal, so a protocol passes by matching none of them, and the order within
// a step only chooses which message is shown when several would apply. An admitting row placed
// among them would cut off the later checks for its step.
Tabela montarTabelaRmx()
{
    // Starts at 601, so status 600 itself is still outside the range, and runs up to the largest
    // 32-bit value to leave the top open.
    const Faixa acimaDe600{601, std::numeric_limits<qint32>::max()};
    Tabela t;
    t.push_back(recusa(kTodos, {semLinha()},
                       informacao(u"RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE "
                                  u"O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ")));

    // The oldest pending protocol of the step goes first.
    const Condicao excedido{Campo::LimiteRmx, Teste::Em, {0}};
    // The four steps share one condition, where a limit value of 0 means refuse, and differ only
    // in what the user is told to do with the older protocol. As these rows come before the status
    // checks, a pending older protocol is reported even when the status of the current one is
    // wrong too.
    t.push_back(rmx({1226}, {excedido},
                    u"POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA {DIAS} DIAS - POR FAVOR RECEBA ESTE RMX NA EMBALAGEM - "
                    u"RMX  NR >>>> {RMX_PENDENTE} LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "));
    t.push_back(rmx({1227}, {excedido},
                    u"POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA {DIAS} DIAS - POR FAVOR ENVIE ESTE RMX PARA EXPEDIÇÃO - "
                    u"RMX  NR >>>> {RMX_PENDENTE} LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "));
    t.push_back(rmx({1224}, {excedido},
                    u"POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA {DIAS} DIAS - POR FAVOR "
                    u"RECEBA PRIMEIRO ESTE RMX NA EXPEDIÇÃO - RMX  NR >>>> {RMX_PENDENTE} LOGO APOS , O SISTEMA LIBERA "
                    u"OS DEMAIS "));
    t.push_back(rmx({1222}, {excedido},
                    u"POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA PARA SEREM ENVIADOS - HA {DIAS} "
                    u"DIAS - POR FAVOR ENVIE PRIMEIRO ESTE RMX  NR >>>> {RMX_PENDENTE} LOGO APOS, O SISTEMA LIBERA OS "
                    u"DEMAIS "));

    // Step 1225 needs the same status as 1224 but has no row for older pending protocols above.
    t.push_back(rmx({1224, 1225}, {status(Teste::ForaDe, {501})}, kRmxInvalido));
    // Type comes before status in this step and the next, so a protocol of the wrong kind gets the
    // text about its kind. Type 3 in status 470 passes here, while 1227 wants 475 for the same
    // types.
    t.push_back(rmx({1226}, {tipoRmx(Teste::ForaDe, {1, 3, 5})}, kRmxDoEstoque));
    t.push_back(rmx({1226}, {status(Teste::ForaDe, {470})}, kRmxInvalido));
    t.push_back(rmx({1227}, {tipoRmx(Teste::ForaDe, {1, 3, 5})}, kRmxDoEstoque));
    t.push_back(rmx({1227}, {status(Teste::ForaDe, {475})}, kRmxInvalido));
    t.push_back(rmx({1788}, {status(Teste::ForaDe, {115})}, u"RMX Não e Válido, Por Favor Verifique o Status >>> {STATUS}"));
    // Written as a refusal of type 5 or of a missing type, so the other types pass. A plain test
    // for 5 would let a protocol without a type through.
    t.push_back(rmx({9232}, {tipoRmx(Teste::EmOuVazio, {5})}, kRmxDoEstoque));
    t.push_back(rmx({9232}, {status(Teste::ForaDe, {502})}, kRmxInvalido));
    t.push_back(rmx({9233}, {tipoRmx(Teste::ForaDe, {1})}, kRmxDoEstoque));
    t.push_back(rmx({9233}, {status(Teste::ForaDe, {470})}, kRmxInvalido));
    t.push_back(rmx({1221}, {status(Teste::ForaDe, {473})}, kRmxInvalido));
    t.push_back(rmx({1222}, {status(Teste::ForaDe, {480, 515})}, kRmxInvalido));
    // The widest list in the table: a protocol in one of these seven statuses passes, and anything
    // else, an absent status included, is refused.
    t.push_back(rmx({9236}, {status(Teste::ForaDe, {470, 474, 475, 501, 502, 510, 511})}, kRmxInvalido));
    t.push_back(rmx({2860}, {status(Teste::ForaDe, {470, 485})},
                    u"RMX NÃO ESTA APTO A SER ESTORNADO O SEU ENVIO , POR FAVOR VERIFIQUE O STATUS {STATUS}"));
    t.push_back(rmx({2861}, {tipoRmx(Teste::ForaDe, {5})}, u"RMX NÃO E UM RMX DE ESTOQUE "));
    // Refuses an empty status and those from 601 up. Status 473 or 600 passes, 601 does not, so
    // this step accepts a whole span where the steps above name exact codes.
    t.push_back(rmx({2861}, {status(Teste::EmOuVazio, {acimaDe600})}, kRmxInvalido));

    // Reprints go to the form of the system that issued the protocol.
    t.push_back(rmx({3381, 3382}, {tipoRmx(Teste::Em, {5})},
                    u"PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE "));
    // Together with the rows around it this sends types 5 and 3 to their own forms; the next row
    // takes the types that are neither 1 nor 2. Types 5 and 3 are also outside {1, 2}, so their
    // rows must stay above that one to keep their texts.
    t.push_back(rmx({3381, 3382}, {tipoRmx(Teste::Em, {3})},
                    u"PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA "));
    t.push_back(rmx({3381, 3382}, {tipoRmx(Teste::ForaDe, {1, 2})},
                    u"PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE EMISSÃO "));
    // Only types 1 and 2 get this far for 3381 and 3382, and they may be reprinted in a filled
    // status up to 600.
    t.push_back(rmx({3381, 3382}, {status(Teste::EmOuVazio, {acimaDe600})}, kRmxInvalido));
    t.push_back(rmx({9663, 9664}, {tipoRmx(Teste::ForaDe, {3})},
                    u"PARA REIMPRESSÃO DE ETIQUETAS DE PRODUTOS DO ESTOQUE -UILIZE O FORMULARIO CMER RMX DO SISTEMA DE "
                    u"ESTOQUE "));
    t.push_back(rmx({9663, 9664}, {status(Teste::EmOuVazio, {acimaDe600})}, kRmxInvalido));
    t.push_back(rmx({9850}, {status(Teste::ForaDe, {478})}, kRmxInvalido));
    return t;
}

} // namespace

// The build function runs once, on the first call; later calls return the finished table without
// rebuilding the rows.
const Tabela &tabelaRmr()
{
    static const Tabela t = montarTabelaRmr();
    return t;
}

// Same one-time build as tabelaRmr, and the table is const, so the shared rows cannot be changed
// through the returned reference.
const Tabela &tabelaRmx()
{
    static const Tabela t = montarTabelaRmx();
    return t;
}

} // namespace arv::verificacoes
