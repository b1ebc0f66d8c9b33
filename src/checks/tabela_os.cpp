/*
 * Builds the table that decides whether a process step may act on a service order, judged by the
 * order's status, statistics code, account class, previous step and a few computed tests. The
 * first row that fits a step gives the answer, so narrow cases with their own message stand before
 * the general refusal of the same step, and a step that no row refuses goes on. Messages carry
 * names in braces, which the guard must supply as texts, since an unknown name is replaced by
 * nothing. The table is built on the first request and then shared.
 */
#include "checks/tabelas.h"

#include "checks/montagem_regras.h"

#include <limits>

namespace arv::verificacoes {

namespace {

using namespace montagem;

// The open ends are the limits of a 32-bit number, kept in 64 bits as Faixa expects; a value
// beyond them would fall in no open range.
constexpr qint64 kMenor = std::numeric_limits<qint32>::min();
constexpr qint64 kMaior = std::numeric_limits<qint32>::max();

// Status ranges open on one side.
Faixa ate(qint64 sps) { return {kMenor, sps}; }
// The named status belongs to the range in both helpers: ate(200) holds 200 and desde(236) holds
// 236. An empty status is in neither, so a row that tests them with Em lets it through.
Faixa desde(qint64 sps) { return {sps, kMaior}; }

const char16_t kAtencaoOs[] = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO-VER PROCESSO";

db::Aviso atencaoOs(const char16_t *texto)
{
    return informacao(texto, kAtencaoOs);
}

// The set may be left out because Teste::Vazio does not look at it.
Condicao ccsp(Teste t, Faixas v = {}) { return {Campo::Ccsp, t, std::move(v)}; }
Condicao classe(Teste t, Faixas v) { return {Campo::ClasseConta, t, std::move(v)}; }
Condicao anterior(Teste t, Faixas v) { return {Campo::PseAnterior, t, std::move(v)}; }

// Built at program start, while the table copies it on the first request, so tabelaStatusOs() must
// not be called from another file's static initialiser.
const db::Aviso kMensagem003 =
    alerta(u"O Status do Processo Atual (STATUS)>>{STATUS}  Não Se Refere ao Status Deste Processo Selecionado, Por "
           u"Favor Verifique o Status da - OS>> {STATUS}- ",
           u"Erro de Validação - Anote o Erro .: 003 - Usuario");

// Shared by the registering steps, where any order found refuses, and by step 1500, where only
// statuses from 231 on do.
const char16_t kCtrlInternoPendente[] =
    u"ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM ESTE "
    u"NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> {NR_OS}";
const char16_t kOrcamento[] = u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> {NR_OS} POR FAVOR "
                              u"VERIFIQUE O STATUS > {STATUS}";
const char16_t kGarantiaRestricao[] = u"Por Favor Verifique, A Ordem de Serviço ,Garantia Não Aceita Restrição, Por Favor "
                                      u"Verifique o Status Do Processo >> {STATUS}";
const char16_t kTitulo9999999999999[] = u"Erro de Validação - Anote o Erro .: 9999999999999";
const char16_t kEstornoProcesso[] =
    u"ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA O ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > {STATUS}";
// Differs from kEstornoProcesso only by the missing "O" before "ESTORNO", so merging the two would
// change what steps 9658 and 9660 show.
const char16_t kEstornoOrcamento[] =
    u"ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > {STATUS}";
const char16_t kNaoOrcamento[] =
    u"ORDEM DE SERVIÇO - NÃO REFERE SE AO ORÇAMENTO ,POR UTILIZE O PROCESSO CORRETO DE ESTORNO";
const char16_t kProtocoloVem[] =
    u"ORDEM DE SERVIÇO - NÃO PODE INFORMAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > {STATUS}";
const char16_t kEstornoVem[] =
    u"ORDEM DE SERVIÇO - NÃO PODE ESTORNAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > {STATUS}";
const char16_t kRestricaoEstorno[] =
    u"ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > {STATUS}";
const char16_t kEstornoSupervisor[] =
    u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO SUPERVISOR TECNICO >> {STATUS}";

// A step that accepts an order only in the listed statuses, with one message.
Regra soEm(Faixas processos, Faixas aceitos, db::Aviso aviso)
{
    // ForaDe also holds for an empty field, so an order without a status is refused; Difere would
    // let it pass. An accepted status is not admitted here, it only falls through to the later
    // rows of the step. Mind the braces: {383, 502} is two single codes, while {{452, 458}} is one
    // range with everything between.
    return recusa(std::move(processos), {status(Teste::ForaDe, std::move(aceitos))}, std::move(aviso));
}

// Only the order among rows that share a step matters. A new row for a step must stand before a
// broader one that would also match, or its message is never shown.
Tabela montarTabelaOs()
{
    Tabela t;
    // Pending return protocols hold every other order back, before the order is looked up.
    t.push_back(recusa({347}, {{Campo::LimitePendentes, Teste::Em, {0}}},
                       informacao(u"Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando o "
                                  u"Solicitar o VEN ,Libere o PROTOCOLO Nr >>>> {OS_PENDENTE}  NF {NF_PENDENTE}-"
                                  u"{DATA_PENDENTE}  Para Poder Prosseguir Liberando os Demais ",
                                  u"Erro de Validação - Anote o Erro .: 000205-Usuario")));
    // Em with 0 needs an actual 0, so an empty answer holds nothing back. Only steps 347 and 348
    // ask for this field, which spares the other steps the search when it is computed on request.
    t.push_back(recusa({348}, {{Campo::LimitePendentes, Teste::Em, {0}}},
                       informacao(u"Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando o "
                                  u"Informar VEN ,Libere o PROTOCOLO Nr >>>> {OS_PENDENTE}  NF {NF_PENDENTE}-"
                                  u"{DATA_PENDENTE}  Para Poder Prosseguir Liberando os Demais ",
                                  u"Erro de Validação - Anote o Erro .: 000206-Usuario")));

    // A free internal control is what the registering steps look for.
    t.push_back(admite({{233, 247}, 777, 778}, {semLinha()}));
    // This has to stand before the status rows. Without an order the status is empty, so the rows
    // built by soEm would refuse with a misleading message, and those that test with Em would let
    // the step go on.
    t.push_back(recusa(kTodos, {semLinha()},
                       informacao(u"ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS "
                                  u"DADOS INFORMADOS - POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO "
                                  u"ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE SERVIÇO INTERNO (OIP) "
                                  u"SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE "
                                  u"SERVIÇOS FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)")));
    // With no conditions the row holds for every order that reaches it. The row that admits a
    // missing order has already answered, so here one was found: step 240 is refused and the
    // message names that order. No later row can be reached by these steps.
    t.push_back(recusa({{233, 247}, 777, 778}, {}, simples(kCtrlInternoPendente)));

    // The technician's posting.
    t.push_back(recusa({175}, {status(Teste::EmOuVazio, {350})},
                       simples(u"POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , {STATUS}ESTA UNIDADE ESTA NO CTRLP "
                               u"AGUARDA O RECEBIMENTO DO PROTOCOLO RMR ")));
    // The same seven statuses that step 637 accepts. The row stands before the general refusals,
    // because 237 would otherwise match the range from 236 on and the user would not be sent to
    // the budget form.
    t.push_back(recusa({175}, {status(Teste::Em, {203, 210, 213, 220, 223, 230, 237})},
                       simples(u"POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO ")));
    // An empty status needs no care here, since the first row of this step has already refused it.
    t.push_back(recusa({175}, {status(Teste::Em, {ate(200)})},
                       simples(u"POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , {STATUS} ESTA ORDEM DE SERVIÇO NÃO "
                               u"ESTA APTA A SER LANCADA PELO TECNICO")));
    // Tested before the upper status limit, so an order at 240 whose item is not OK is refused for
    // the item, not for the status. An empty item situation passes.
    t.push_back(recusa({175}, {{Campo::ItemOk, Teste::Em, {0}}},
                       simples(u"POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO TECNICO")));
    // What remains for step 175 is 201 to 235 without the budget statuses listed above: 211 with
    // its item OK goes on, 210 and 236 do not.
    t.push_back(recusa({175}, {status(Teste::Em, {desde(236)})},
                       simples(u"POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , "
                               u"{STATUS} ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO")));

    // Exit control: the order must have left the open statuses.
    t.push_back(recusa({192}, {status(Teste::Em, {590})},
                       informacao(u"A Ordem de Serviço Esta com seu processo em Aberto na EXPEDIÇÃO Aguardando o Ctrle de "
                                  u"Saida - POR FAVOR VERIFIQUE O STATUS >> {STATUS}",
                                  u"Erro de Validação - Anote o Erro .: 202 - Usuario")));
    // The range also covers 590, so the row with the message for 590 must stay above this one. The
    // step goes on from 600, or with no status.
    t.push_back(recusa({192}, {status(Teste::Em, {ate(599)})}, kMensagem003));

    // The first list holds process steps and the second holds statuses: 330 is a status here,
    // while further down it is also the number of a step.
    t.push_back(soEm({198}, {330},
                     atencaoOs(u"ORDEM DE SERVIÇO - LIBERAR RESTRIÇÃO - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")));
    t.push_back(soEm({318}, {{452, 458}},
                     informacao(u"Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> "
                                u"{STATUS}",
                                u"Erro de Validação - Anote o Erro .: 172")));

    // Restriction and informing the client: never for a warranty order.
    t.push_back(soEm({322}, {49, 200, 201, 221, 231, 234, 301},
                     informacao(u"Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Restrição, Por Favor "
                                u"Verifique o Status Do Processo >> {STATUS}",
                                u"Erro de Validação - Anote o Erro .: 162")));
    // Reached only when the status was accepted above. Difere refuses a filled code other than 19;
    // an order with no statistics code goes on.
    t.push_back(recusa({322}, {ccsp(Teste::Difere, {19})}, informacao(kGarantiaRestricao, kTitulo9999999999999)));
    t.push_back(soEm({328}, {323}, kMensagem003));
    t.push_back(soEm({329}, {324}, kMensagem003));
    t.push_back(soEm({330}, {306},
                     informacao(u"Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Informar ao Cliente, "
                                u"Por Favor Verifique o Status Do Processo >> {STATUS}",
                                u"Erro de Validação - Anote o Erro .: 1111111111111")));
    // The same code test as for step 322, again after the status, so an order with both wrong gets
    // the status message.
    t.push_back(recusa({330}, {ccsp(Teste::Difere, {19})}, informacao(kGarantiaRestricao, kTitulo9999999999999)));

    // Outsourcing positions, one status per step.
    const std::pair<qint64, qint64> posicoes[] = {{331, 307}, {332, 308}, {333, 309}, {334, 302}, {335, 303},
                                                  {336, 304}, {337, 305}, {338, 310}, {339, 311}, {340, 312},
                                                  {347, 328}, {348, 329}};
    // Each step appears once in the list, so the order of the pairs does not matter. Steps 347 and
    // 348 come here only after the test for older pending protocols at the top of the table.
    for (const auto &[pse, sps] : posicoes)
        t.push_back(soEm({pse}, {sps}, kMensagem003));

    // Statuses up to 600 and an empty status go on.
    t.push_back(recusa({486}, {status(Teste::Em, {desde(601)})}, simples(u"ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA")));
    // Two single codes, not a range: 400 is refused.
    t.push_back(soEm({493}, {383, 502},
                     informacao(u"Esta Ordem de Serviço -> OS >> {NR_OS} Não pode Ser Separada,Por Favor Verifique o "
                                u"Status do Processo  > {STATUS}",
                                u"Erro de Validação - Anote o Erro .: 173")));
    // One range, so every status from 271 to 298 is accepted.
    t.push_back(soEm({501}, {{271, 298}},
                     atencaoOs(u"ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> {STATUS}")));
    t.push_back(soEm({637}, {203, 210, 213, 220, 223, 230, 237}, simples(kOrcamento)));
    // Accepts 203, as step 637 does, but not the other six statuses of that step.
    t.push_back(soEm({638}, {203, 260}, simples(kOrcamento)));
    t.push_back(soEm({652}, {384, 385, 388, 389},
                     atencaoOs(u"ORDEM DE SERVIÇO - TERCERIZAÇÃO VERIFICAR ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA "
                               u"MANUTENÇÃO DE POSIÇÃO  - POR FAVOR VERIFIQUE O STATUS >> {STATUS}")));
    t.push_back(soEm({654, 659}, {387, 390, 399}, simples(kEstornoProcesso)));
    t.push_back(soEm({657}, {382}, simples(kEstornoProcesso)));
    // An order at 250 or below, or with no status, may still be changed.
    t.push_back(recusa({1054}, {status(Teste::Em, {desde(251)})},
                       simples(u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA ALTERAR O SEU CTRLINTERNO OU SERIE - "
                               u"OS>> {NR_OS} POR FAVOR VERIFIQUE O STATUS > {STATUS}")));

    // Audit by batch.
    const Faixas auditaveis = {{400, 406}, 413, 416, 449};
    // 450 is outside the accepted statuses and above 425, so the next row would catch it too;
    // standing first lets the user read that the audit was already done.
    t.push_back(recusa({1186, 1187}, {status(Teste::Em, {450})},
                       atencaoOs(u"Status do Processo->> {STATUS}, Por Favor Verifique Ordem de Serviço ja Foi Auditada")));
    // Both conditions must hold. Status 426 is refused here, 449 is in the accepted set and goes
    // on, and 420 falls to the next row.
    t.push_back(recusa({1186, 1187}, {status(Teste::ForaDe, auditaveis), status(Teste::Em, {desde(425)})},
                       atencaoOs(u"Por Favor Utilize o Processo Correto de Au -AUDITAR RETORNO DE CTRLEPF-ORDEM DE "
                                 u"SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> {STATUS}")));
    // Takes what the row above leaves: unaccepted statuses below 425, such as 410, and an empty
    // status.
    t.push_back(recusa({1186, 1187}, {status(Teste::ForaDe, auditaveis)},
                       atencaoOs(u"ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> "
                                 u"{STATUS}")));
    // The price test gives the number of the part that failed, and this row and the next three
    // turn 1 to 4 into their messages; 0 or an empty result goes on. Standing after the status
    // rows, a test computed on request is not run for an order already refused by its status.
    t.push_back(recusa({1186, 1187}, {{Campo::FaltaPreco, Teste::Em, {1}}},
                       atencaoOs(u"ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO EM RELAÇÃO A REFERIDA "
                                 u"CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> ")));
    t.push_back(recusa({1186, 1187}, {{Campo::FaltaPreco, Teste::Em, {2}}},
                       simples(u"O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO "
                               u"PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA")));
    t.push_back(recusa({1186, 1187}, {{Campo::FaltaPreco, Teste::Em, {3}}},
                       atencaoOs(u"ORDEM DE SERVIÇO - NÃO FOI LOCALIZADO O CODIGO DO PRODUTO DIVERGENTE ,POR FAVOR "
                                 u"VERIFIQUE OS PSE >> RESTRIÇÃO ")));
    t.push_back(recusa({1186, 1187}, {{Campo::FaltaPreco, Teste::Em, {4}}},
                       atencaoOs(u"ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM "
                                 u"RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> CADASTRO "
                                 u"VALORES CONTRATO ")));
    // Comes last, so a missing price is reported before the checklist.
    t.push_back(recusa({1186, 1187}, {{Campo::Checklist, Teste::Em, {1}}},
                       atencaoOs(u"ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO DE "
                                 u"AUDITORIA POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST INDIVIDUAL ,POR "
                                 u"FAVOR UTILIZE O PROCESSO DE AUDITAR INDIVIDUAL ")));
    // 449 is also in the set for audit by batch, so an order there is accepted by step 1189 as
    // well as by 1186 and 1187.
    const Faixas auditoriaRetorno = {{425, 428}, 449};
    // Sends the user to another audit only from 400 on: 406 is refused here, while 300 gets the
    // plain refusal of the next row.
    t.push_back(recusa({1189}, {status(Teste::ForaDe, auditoriaRetorno), status(Teste::Em, {desde(400)})},
                       atencaoOs(u"POR FAVOR -UTILIZE O PROCESSO CORRETO DE AUDITORIA - NAO ESTA APTA A FAZER AUDITORIA "
                                 u"POR FAVOR VERIFIQUE O STATUS >> {STATUS}")));
    // Takes the statuses below 400 and an empty one.
    t.push_back(recusa({1189}, {status(Teste::ForaDe, auditoriaRetorno)},
                       atencaoOs(u"ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> "
                                 u"{STATUS}")));

    // Closed orders, reuse of a control, the technical supervisor.
    t.push_back(recusa({1456}, {status(Teste::Em, {ate(229)})},
                       simples(u"ESTA ORDEM DE SERVIÇO NÃO SE ENCONTRA ENCERRADA , POR FAVOR UTILIZE O PROCESSO "
                               u"CORRETO,MAIORES DETALHES VERIFIQUE A OS>> {NR_OS}")));
    // Unlike the registering steps, an order found is not enough to refuse: at 230 or below, or
    // with no status, the control may be used again.
    t.push_back(recusa({1500}, {status(Teste::Em, {desde(231)})}, simples(kCtrlInternoPendente)));
    t.push_back(soEm({2069}, {265},
                     atencaoOs(u"ORDEM DE SERVIÇO - SUPERVISOR POSIÇÃO OS -SUPORTE TECNICO - POR FAVOR VERIFIQUE O "
                               u"STATUS >> {STATUS}")));
    t.push_back(soEm({2071}, {250},
                     atencaoOs(u"ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O STATUS >> "
                               u"{STATUS}")));
    t.push_back(soEm({2072}, {201, 202, 221, 224, 244, 245, 330},
                     informacao(u"Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta "
                                u"Disponivel para Tercerizar- Por Favor Verifique o Status >> {STATUS}",
                                u"Erro de Validação - Anote o Erro .: 171")));
    t.push_back(soEm({2079}, {244},
                     atencaoOs(u"ORDEM DE SERVIÇO - SUPERVISOR CTRLEPF -TESTES COM DEFEITO - POR FAVOR VERIFIQUE O "
                               u"STATUS >> {STATUS}")));

    // Failure analysis.
    t.push_back(recusa({2300}, {status(Teste::Em, {desde(597)})},
                       simples(u"ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ESTORNO")));
    // An empty status is treated like 430 and gets the inspection message. Any other status below
    // 597 goes on.
    t.push_back(recusa({2300}, {status(Teste::EmOuVazio, {430})},
                       simples(u"ORDEM DE SERVIÇO - AGUARDA INSPEÇÃO -UTILIZE O PROCESSO CORRETO - UTILIZE A ISNPEÇÃO "
                               u"VISUAL NA ANALISE DE FALHA")));
    // The next row would refuse these statuses as well; standing first only changes the message,
    // so that a closed order is named as such.
    t.push_back(recusa({2305}, {status(Teste::Em, {desde(597)})},
                       simples(u"ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ALTERAÇOES")));
    t.push_back(soEm({2305}, {201, 315, 316, 317, 318},
                     simples(u"ORDEM DE SERVIÇO - MANUTENÇÃO DA ANALISE NÃO PERMITIDA ,POR FAVOR VERIFIQUE O STATUS > "
                             u"{STATUS}")));
    // The step goes on from 300, or with no status.
    t.push_back(recusa({4495}, {status(Teste::Em, {ate(299)})},
                       atencaoOs(u"ORDEM DE SERVIÇO - NAO ESTA PRONTA ,PORTANTO NÃO E POSSIVEL HAVER UMA RELAÇÃO DESTA "
                                 u"COM ALGUMA PRENOTA -POR FAVOR VERIFIQUE O STATUS  >> {STATUS}")));

    // Reversals and reprints.
    t.push_back(soEm({9305}, {201, 431, 450},
                     simples(u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR A MANUTENÇAÕ DO PROCESSO DE "
                             u"QUALIDADE - OS>> {NR_OS} POR FAVOR VERIFIQUE O STATUS > {STATUS}")));
    // ForaDe also refuses an order whose account class is empty.
    t.push_back(recusa({9305}, {classe(Teste::ForaDe, {10})},
                       simples(u"Esta Ordem de Serviço -Não Refere Se a Processo de Amalise de Falha, Por Favor Utilize "
                               u"o Processo Correto P/Estornar - Analise de Falha")));
    // The value compared is the process step recorded for the order, not a status. An order with
    // no recorded step goes on, so step 9305 needs an accepted status, class 10 and a previous
    // step other than 2070.
    t.push_back(recusa({9305}, {anterior(Teste::Em, {2070})},
                       simples(u"Esta Ordem de Serviço -Refere Se a Processo de Supervisor Tecnico, Por Favor Utilize o "
                               u"Processo Correto P/Estornar - Analise de Falha")));
    t.push_back(soEm({9310}, {450},
                     simples(u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR O ESTORNO DO PROCESSO DE "
                             u"QUALIDADE - OS>> {NR_OS} POR FAVOR VERIFIQUE O STATUS > {STATUS}")));
    // Both conditions are needed: class 10 with another previous step goes on. An order at 450
    // with class 10 and previous step 204 is refused here but accepted by step 9305, so the two
    // reversals do not both take it.
    t.push_back(recusa({9310}, {classe(Teste::Em, {10}), anterior(Teste::Em, {204})},
                       simples(u"Esta Ordem de Serviço -Refere Se a Processo de Amalise de Falha, Por Favor Utilize o "
                               u"Processo Correto P/Estornar - Analise de Falha")));
    // Two single codes, so 480 is refused.
    t.push_back(soEm({9320}, {475, 499},
                     simples(u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA O  ESTORNO DA EMBALAGEM - OS>> {NR_OS} POR "
                             u"FAVOR VERIFIQUE O STATUS > {STATUS}")));
    // The next row accepts 450 whatever the code, so this one narrows it: at 450 only codes 19,
    // 319 and 519, or no code, go on. Both rows share one message, so their order is free.
    t.push_back(recusa({9342}, {status(Teste::Em, {450}), ccsp(Teste::Difere, {19, 319, 519})},
                       simples(kRestricaoEstorno)));
    // The codes are written one by one because 303 and 305 are not accepted; a range from 300 to
    // 310 would let them in.
    t.push_back(soEm({9342}, {450, 201, 278, 300, 301, 302, 304, 306, 307, 308, 309, 310, 330, 400, 405},
                     simples(kRestricaoEstorno)));
    t.push_back(soEm({9348}, {{319, 322}}, simples(kProtocoloVem)));
    // Accepts what step 9348 accepts, and 360 as well.
    t.push_back(soEm({9349}, {{319, 322}, 360}, simples(kProtocoloVem)));
    t.push_back(soEm({9350}, {315}, simples(kEstornoVem)));
    t.push_back(soEm({9351}, {518}, simples(kEstornoVem)));
    t.push_back(soEm({9357}, {{319, 322}},
                     simples(u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A SOLICITAÇÃO DO VEM - OS>> {NR_OS} "
                             u"POR FAVOR VERIFIQUE O STATUS > {STATUS}")));
    t.push_back(soEm({9358}, {360},
                     simples(u"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A INFORMAÇÃO DO VEM - OS>> {NR_OS} POR "
                             u"FAVOR VERIFIQUE O STATUS > {STATUS}")));
    // The step goes on up to 596, or with no status.
    t.push_back(recusa({9359}, {status(Teste::Em, {desde(597)})},
                       simples(u"ORDEM DE SERVIÇO - ENCERRADA NÃO PODE REIMPRIMIR PROTOCOLO VEN")));

    // The technician's and the supervisor's postings.
    const Faixas tecnico = {{203, 229}, 232, 244, 250, 262, 400, 417};
    // 402 and 403 are outside the technician's set anyway, so the second condition alone decides.
    // The row must come before the next one, which would refuse both with the general message.
    t.push_back(recusa({9600}, {status(Teste::ForaDe, tecnico), status(Teste::Em, {402, 403})},
                       atencaoOs(u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE "
                                 u"UTILIZE O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> {STATUS}")));
    t.push_back(recusa({9600}, {status(Teste::ForaDe, tecnico)},
                       atencaoOs(u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO >> {STATUS}")));
    // Step 9601 does not look at the status: of the three rows, this one refuses an empty code,
    // the next gives 716 its own message and the last refuses the rest, so only 519 goes on.
    t.push_back(recusa({9601}, {ccsp(Teste::Vazio)}, atencaoOs(kEstornoSupervisor)));
    t.push_back(recusa({9601}, {ccsp(Teste::Em, {716})},
                       informacao(u"Ordem de Serviço - Não Pode Ser Estornada ,Utilize o Processo de Estorno Correto "
                                  u"-Estorno de Posição de Garantia - Status Arventis >> {STATUS}",
                                  u"Erro de Validação - Anote o Erro .: 158")));
    // 716 also differs from 519, which is why its own row stands above. The empty code was refused
    // earlier, as Difere would let it pass.
    t.push_back(recusa({9601}, {ccsp(Teste::Difere, {519})},
                       informacao(u"Ordem de Serviço - Não Pode Ser Estornada , Status Arventis >> {STATUS}",
                                  u"Erro de Validação - Anote o Erro .: 159")));
    // For step 9602 the code decides which statuses are accepted. Without a code they are 402 and
    // 403, and no other row of this step matches an empty code.
    t.push_back(recusa({9602}, {ccsp(Teste::Vazio), status(Teste::ForaDe, {402, 403})}, atencaoOs(kEstornoSupervisor)));
    // Code 519 is accepted at 318 and 360 only. It would also match the next row, so this one must
    // come first to give its own message.
    t.push_back(recusa({9602}, {ccsp(Teste::Em, {519}), status(Teste::ForaDe, {318, 360})},
                       atencaoOs(u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA ,UTILIZE O PROCESSO DE ESTORNO DE POSICAO "
                                 u"DE LAUDO TECNICO >> {STATUS}")));
    // Codes 716 and 416 go on at any status, since no row of this step stops them. Other codes
    // need 318 or 360: code 600 at 402 is refused, though an order without a code goes on there.
    t.push_back(recusa({9602}, {ccsp(Teste::Difere, {716, 416}), status(Teste::ForaDe, {318, 360})},
                       atencaoOs(kEstornoSupervisor)));
    t.push_back(soEm({9604}, {230, 238, 239, 240},
                     atencaoOs(u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O ORÇAMENTO SUPERVISOR TECNICO >> {STATUS}")));
    t.push_back(soEm({9606}, {380}, atencaoOs(u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A TERCERIZAÇÃO >> {STATUS}")));
    // Three single codes; 309, which lies between two of them, is refused.
    t.push_back(soEm({9607}, {302, 308, 310},
                     atencaoOs(u"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO >> {STATUS}")));

    // The budget with the client's position on it.
    t.push_back(recusa({9658}, {status(Teste::Em, {388})},
                       simples(u"ESTE PROCESSO JA POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO PRIMEIRO "
                               u"ESTORNE A POSIÇÃO DO ORÇAMENTO E DEPOIS RETORNE A ESTE PROCESSO")));
    // 388 would be refused here too, but the row above answers first and tells the user to reverse
    // the client's position before the budget.
    t.push_back(soEm({9658}, {385, 387}, simples(kEstornoOrcamento)));
    // The counterpart of the row for step 9658: 385 is accepted there and refused here, while 388
    // is refused there and accepted here.
    t.push_back(recusa({9660}, {status(Teste::Em, {385})},
                       simples(u"ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO UTILIZE O "
                               u"PROCESSO CORRETO")));
    t.push_back(soEm({9660}, {388, 389}, simples(kEstornoOrcamento)));
    // Tested after the status rows of both steps, so a wrong status is reported first. An order
    // with no outside-repair account passes, as Difere needs a filled field.
    t.push_back(recusa({9658, 9660}, {{Campo::ContaReparo, Teste::Difere, {3}}}, simples(kNaoOrcamento)));
    return t;
}

} // namespace

const Tabela &tabelaStatusOs()
{
    // Built once, on the first call, and the language makes that safe with several threads.
    // Callers get a reference to the same constant table, so they need not copy it; aplicar fills
    // the message in a copy of its own.
    static const Tabela t = montarTabelaOs();
    return t;
}

} // namespace arv::verificacoes
