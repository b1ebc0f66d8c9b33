/*
 * Turns a numeric status into one string that holds a letter for each step followed by a caption,
 * and takes such strings apart again for display. Process statuses store only the number of the
 * waiting step and the letters are built from it; client and supplier registrations store their
 * letters written out. Nothing separates the letters from the caption, so whoever reads the string
 * must use the step count of the same list that produced it. A status in no row gives "E" for
 * every step and no caption.
 */
#include "checks/status_etapas.h"


namespace arv::verificacoes {

namespace {

// The process mapping: the step marked "L" (0: every step passed) and the caption.
struct LinhaProcesso {
    // Both ends belong to the range, so a single status is written with the same number twice.
    qint32 de;
    qint32 ate;
    // Counted from 1 to kEtapasProcesso; it is the position of the "L" in the result.
    int etapa;
    const char16_t *legenda;
};

// Steps count from 1, so 0 is free to serve as the mark for a finished process.
constexpr int kTodasPassadas = 0;

// The ranges do not overlap, so the first match is the only one; keep it so when adding a row.
// Codes in the gaps, such as 16 or 206, are unknown statuses. An empty caption is not a gap: 200
// still marks step 5 as waiting. Steps do not rise with the codes: 300 waits at step 4, while 200
// waits at step 5.
constexpr LinhaProcesso kProcesso[] = {
    {15, 15, 1, u"AGUARDA LASTRO"},
    {47, 49, 1, u"ENVIAR RMR AO CTRLP"},
    {200, 200, 5, u""},
    {201, 201, 5, u"TECNICO"},
    {202, 205, 5, u""},
    {209, 209, 5, u"TEC FINALIZANDO ORCA REPROVADO"},
    {210, 210, 5, u"TEC REPARANDO ORCA APROVADO"},
    {211, 211, 5, u"TEC REPARANDO OS"},
    {212, 212, 5, u"TEC REPARANDO OIP"},
    {213, 213, 5, u"OS AG.REINICIO TECNICO"},
    {214, 214, 5, u"OIP AG.REINICIO TECNICO"},
    {216, 216, 5, u"GAR NEGADA RETRABALHO TEC"},
    {217, 217, 5, u"GLAUDO TEC NEGADO RETRABALHO TEC"},
    {218, 218, 5, u"REPROVADA CQ AG.RETR TECNICO"},
    {219, 219, 5, u"RTRABALHO TECNICO"},
    {220, 223, 5, u"AG.REINICIO TRABALHO"},
    {225, 225, 5, u"OS COM OIP REPARANDO"},
    {230, 230, 6, u"AGUARDA S.TEC EMITIR ORÇAMENTO"},
    {231, 231, 6, u"S.TEC SOLICITAR CPRA"},
    {232, 232, 6, u"S.TEC POSICAO GARANTIA"},
    {235, 235, 6, u"S.TEC SOLUÇÃO TEC"},
    {236, 236, 6, u"S.TEC GARANTIA VENDA"},
    {237, 237, 6, u"S.TEC POSIÇÃO DO SERVIÇO"},
    {247, 250, 6, u"S.TEC DIAGNOSTICO"},
    {270, 280, 14, u"PRENOTA"},
    {300, 300, 4, u"ENVIAR RELATORIO CLIENTE"},
    {301, 301, 4, u"POSIÇÃO DO CLIENTE"},
    {302, 302, 4, u"ENVIAR RELATORIO CLIENTE"},
    {303, 303, 4, u"POSIÇÃO DO CLIENTE"},
    {304, 304, 4, u"ENVIAR RELATORIO CLIENTE"},
    {305, 305, 4, u""},
    {308, 308, 4, u"INFORMAR LAUDO TECNICO"},
    {309, 309, 4, u"POSIÇÃO DO CLIENTE"},
    {310, 310, 4, u"R.IMPACTO AG.EMISSÃO"},
    {311, 311, 4, u"R.IMPACTO AG.TX"},
    {312, 312, 4, u"R.IMPACTO AG.APROVAÇÃO"},
    {313, 313, 4, u"AG SOLUÇÃO CTRLP"},
    {315, 318, 4, u"SOLICITAR VEM"},
    {319, 322, 4, u"INFORMAR VEM"},
    {330, 334, 4, u"LIBERAR RME P/EMBALAR"},
    {340, 340, 4, u"ENCAMINHAR CTRLSAIDA RMA"},
    {345, 345, 4, u"GSA NEGADA-INFORMAR LD TEC"},
    {346, 346, 4, u"GSA NEGADA-POSICAO CLIENTE"},
    {350, 350, 3, u"RECEBER RMR RECOM"},
    {351, 351, 3, u"RECEBER RMR GARANTIA"},
    {352, 352, 3, u"RECEBER RMR ENTRADA"},
    {355, 355, 3, u"RME REMESSA REJEITADA"},
    {358, 358, 3, u"RME PROTOCOLO RECUSADO"},
    {359, 360, 3, u"RME RECEBER PEDIDO VENDA"},
    {361, 361, 3, u""},
    {365, 365, 8, u"SCRAP SOLICITAR VEM"},
    {366, 366, 8, u"DIV SOLICITAR VEM"},
    {367, 367, 8, u"DEV SOLICITAR VEM"},
    {368, 368, 8, u"BAD SOLICITAR VEM"},
    {369, 369, 8, u"SCRAP AGUARDA VEM"},
    {370, 370, 8, u"DIV AGUARDA VEM"},
    {371, 371, 8, u"BAD AGUARDA VEM"},
    {372, 372, 8, u"DEV AGUARDA VEM"},
    {373, 373, 4, u"INFORMAR ORÇAMENTO AO CLIENTE"},
    {374, 374, 4, u"ENVIAR RELATORIO CLIENTE"},
    {375, 375, 4, u"AGUARDA POSICAO CLIENTE"},
    {376, 376, 4, u"ORCA APROVADO LIBERAR P/REPARO"},
    {377, 377, 4, u"RELATORIO REPROVADO"},
    {378, 378, 4, u"REPROVADO LIBERAR P/TECNICO"},
    // The quotation group's own caption, which no other code uses.
    {379, 379, 4, u"ORCA SOLICITOU DESC"},
    {380, 381, 4, u"CTRLP ENVIAR LABO EXTERNO"},
    {385, 385, 4, u"CTRLS LABO EXTERNO"},
    {396, 396, 4, u"AGUARDA RETORNO GTERZ"},
    {400, 411, 7, u"CTRLE DE QUALIDADE"},
    {415, 415, 4, u"AUDITAR VENDA"},
    {430, 430, 4, u"INSPEÇÃO VISUAL"},
    {450, 450, 9, u"CTRLP EMITIR RME"},
    {451, 451, 10, u"EMBALAGEM RECEBER RME "},
    {454, 454, 11, u"EMBALAGEM EMBALANDO"},
    {499, 499, 12, u"ENVIAR EXPEDIÇÃO"},
    {500, 500, 13, u"EXPEDIÇÃO RECEBER RME"},
    {510, 510, 13, u"SEPARAR PRENOTA"},
    {515, 518, 16, u"LIBERAR NFe"},
    {520, 520, 18, u"CTRL SAIDA-COLETAR "},
    {521, 521, 18, u"CTRL SAIDA-ENTREGAR "},
    {522, 522, 18, u"CTRL SAIDA-RETIRAR "},
    {523, 523, 18, u"PROCESSO DE ENTREGA"},
    {524, 524, 18, u"COLETANDO MATERIAL"},
    {525, 525, 18, u"ENTREGANDO MATERIAL"},
    {526, 526, 18, u"RETIRANDO MATERIAL"},
    {590, 595, 15, u"REGISTRAR NFe"},
    {596, 596, 17, u"EMITIR COLETA"},
    {597, 597, 17, u"EMITIR ENTREGA"},
    {598, 598, 17, u"COLETA EM ANDAMENTO"},
    {599, 599, 17, u""},
    {615, 615, 14, u"EMITIR NFe RETORNO"},
    {985, 999, kTodasPassadas, u"ENECERRADO"},
};

// The registration mappings: the letters written out, position 1 first.
struct LinhaCadastro {
    // The letters must be exactly as many as the steps of the list, 8 for a client and 6 for a
    // supplier. Nothing checks this, and a wrong length would shift the caption when it is cut out
    // by position.
    qint32 de;
    qint32 ate;
    const char16_t *letras;
    const char16_t *legenda;
};

// The letters cannot be built from one step number, because some rows have no waiting step: 823
// has four steps passed and four not reached, with no "L". Statuses 824, 825 and 826 share a
// caption, and only the letters set 825 apart.
constexpr LinhaCadastro kCliente[] = {
    {820, 820, u"ALEEEEEE", u"CADASTRO  NOVO"},
    {821, 821, u"AAALEEEE", u"CADASTRO  NOVO"},
    {822, 822, u"LEEEEEEE", u"RESTRIÇÃO FISCAL"},
    {823, 823, u"AAAAEEEE", u"CADASTRO FINANCEIRO"},
    {824, 824, u"AAAAAAAA", u"CADASTRO ATIVO"},
    {825, 825, u"AAAAAAEE", u"CADASTRO ATIVO"},
    {826, 826, u"AAAAAAAA", u"CADASTRO ATIVO"},
    {827, 830, u"AAAAAAAE", u"SEM ATIVIDADE"},
    {831, 831, u"AEEEEEEE", u"DESATIVADO"},
    {832, 832, u"AEEEEEEE", u"EXCLUIDO"},
};

// Statuses 836 to 839 have the same letters, with the first step waiting, so only the caption
// tells which restriction applies.
constexpr LinhaCadastro kFornecedor[] = {
    {833, 833, u"AALEEE", u"CADASTRO FISCAL"},
    {834, 834, u"AAALEE", u"CADASTRO FINANCEIRO"},
    {835, 835, u"AAAALE", u"CADASTRO COMPRA"},
    {836, 836, u"LEEEEE", u"RESTRIÇÃO FINANCEIRO"},
    {837, 837, u"LEEEEE", u"RESTRICAO CPRA"},
    {838, 838, u"LEEEEE", u"RESTRICAO CTRLQP"},
    {839, 839, u"LEEEEE", u"RESTRIÇÃO FISCAL"},
    {840, 840, u"AAAAAE", u"CADASTRO ATIVO"},
    {841, 841, u"AEEEEE", u"EXCLUIDO"},
    {842, 842, u"AEEEEE", u"DESATIVADO"},
    {843, 843, u"AEEEEE", u"EXCLUIDO"},
};

// The table size is deduced from the array, so one search serves both lists; etapas is used only
// for a status in no row.
template <size_t N>
QString cadastro(const LinhaCadastro (&tabela)[N], qint32 sps, int etapas)
{
    for (const LinhaCadastro &l : tabela)
        if (sps >= l.de && sps <= l.ate)
            return QString::fromUtf16(l.letras) + QString::fromUtf16(l.legenda);
    return QString(etapas, u'E');
}

} // namespace

QString OBTER_DESCRICAO_STATUS_PROCESSO(qint32 sps)
{
    // For 230 the row gives step 6: five "A", one "L", twelve "E", 18 letters in all, then the
    // caption.
    for (const LinhaProcesso &l : kProcesso) {
        if (sps < l.de || sps > l.ate)
            continue;
        // This must come before the general case, where step 0 would ask for a run of -1 letters.
        if (l.etapa == kTodasPassadas)
            return QString(kEtapasProcesso, u'A') + QString::fromUtf16(l.legenda);
        return QString(l.etapa - 1, u'A') + u'L' + QString(kEtapasProcesso - l.etapa, u'E')
            + QString::fromUtf16(l.legenda);
    }
    return QString(kEtapasProcesso, u'E');
}

QString OBTER_STATUS_CADASTRO_CLIENTE(qint32 sps)
{
    return cadastro(kCliente, sps, kEtapasCliente);
}

QString OBTER_STATUS_CADASTRO_FORNECEDOR(qint32 sps)
{
    return cadastro(kFornecedor, sps, kEtapasFornecedor);
}

QColor corDaEtapa(QChar letra)
{
    // The colours the step labels have always had (red, green, orange).
    switch (letra.unicode()) {
    // Only capital letters match; a lower-case one falls to the default.
    case u'E':
        return QColor(255, 0, 0);
    case u'A':
        return QColor(0, 192, 0);
    case u'L':
        return QColor(255, 128, 0);
    default:
        return {};
    }
}

QString legendaDoStatus(const QString &texto, int etapas)
{
    // The caption starts at the zero-based index equal to the step count. A text with letters only
    // gives an empty caption, and a count of 8 used on a process text would show its last ten
    // letters as part of the caption.
    return texto.mid(etapas, 40);
}

} // namespace arv::verificacoes
