/*
 * Decides whether a fiscal pre-note may go through a process step. CONSISTIR_PRENOTA reads it once
 * with lerPrenota, checks its issuer and, for steps 493 and 894, lets pendentesAntigas look for
 * older pending work. It then walks kRegras, whose rows pair a step with a condition and a
 * message, and recusa turns the first row that applies into the refusal. A reversed pre-note is
 * refused after the table, and the items of an own exit being issued are compared with the
 * shipping protocol last. This order settles which message appears when several would apply.
 */
#include "fiscal/prenota.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/text/decimal.h"

#include <QStringBuilder>

#include <iterator>

namespace arv::fiscal {

namespace {

// A pre-note without a status counts as 0 in the table. It passes rows that refuse high values,
// such as step 315 above 510, and is refused by rows that demand a minimum or an exact value, such
// as 395 and 881.
qint64 st(const Prenota &p)
{
    return p.sps.value_or(0);
}

// With the NfeStatus layout the message reads this text, the NF-e, kJaEmitidaFim and then the
// status. No separators are added, so the spaces at the ends of these constants are part of the
// layout.
constexpr char16_t kJaEmitida[] = u"Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi "
                                  u"Emitida NFe >> ";
constexpr char16_t kJaEmitidaFim[] = u" Por Favor Verifique o Status Do Processo => ";
constexpr char16_t kNaoApta[] = u"Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o "
                                u"Status do Processo => ";
constexpr char16_t kUtilizeCce[] = u" UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";
constexpr char16_t kProcedaEmissao[] = u" FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO";

using M = Montagem;

// The process table: each row refuses its step when its condition holds.
const RegraPrenota kRegras[] = {
    {315, [](const Prenota &p, qint32) { return st(p) > 510; }, u"", M::Status,
     u"ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {316, [](const Prenota &p, qint32) { return st(p) > 510; }, u"", M::Status,
     u"ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {395, [](const Prenota &p, qint32) { return st(p) < 515 || st(p) > 529; }, u"", M::Status,
     u"ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {396, [](const Prenota &p, qint32) { return st(p) < 515 || st(p) > 529; }, u"", M::Status,
     u"ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {493, [](const Prenota &p, qint32) { return st(p) == 509 || st(p) == 510; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "
     u"SPS >> ",
     u"", kProcedaEmissao},
    {493, [](const Prenota &p, qint32) { return st(p) != 502; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {494, [](const Prenota &p, qint32) { return st(p) == 518; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "
     u"SPS >> ",
     u"", kProcedaEmissao},
    {494, [](const Prenota &p, qint32) { return st(p) > 514; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL ,NÃO PODE SER CANCELADA A SUA SEPARAÇÃO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"",
     u""},
    {494, [](const Prenota &p, qint32) { return p.nrDf.has_value(); }, u"", M::Status,
     u"POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA ESTA APRESENTADO UMA NOTA "
     u"RELACIONADA A ELA ,INFORME ESTA MENSAGEM AO SUPERVISOR DO SISTEMA > ",
     u"", u""},
    {881, [](const Prenota &p, qint32) { return st(p) != 510; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {882, [](const Prenota &p, qint32) { return st(p) != 503; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    {887, [](const Prenota &p, qint32) { return st(p) > 540; }, u"", M::Status,
     u"ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", u"", u""},
    // Emission: the status by direction (another direction has none), the volumes, the OFE.
    {894, [](const Prenota &p, qint32 d) { return d == 1 && st(p) > 510; }, u"124", M::NfeStatus, kJaEmitida, u"",
     kJaEmitidaFim},
    {894, [](const Prenota &p, qint32 d) { return d == 1 && st(p) < 510; }, u"125", M::Status, kNaoApta, u"", u""},
    {894, [](const Prenota &p, qint32 d) { return d == 0 && st(p) > 517; }, u"126", M::NfeStatus, kJaEmitida, u"",
     kJaEmitidaFim},
    {894, [](const Prenota &p, qint32 d) { return d == 0 && st(p) != 509; }, u"127", M::Status, kNaoApta, u"", u""},
    {894, [](const Prenota &p, qint32) { return p.tipoEmbalagem == 1 && p.volumes != p.qtdItens; }, u"", M::Volumes,
     u"PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL VOLUME INFORMADO ",
     u" NÃO CONFERE COM VOLUME DE ITEMS DA NOTA ", u" ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE OS DADOS DE TRANSPORTE"},
    {894, [](const Prenota &p, qint32) { return !p.ofe.has_value(); }, u"", M::Sozinho,
     u"OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO SUPERVISOR DO SISTEMA", u"",
     u""},
    // Its TXT exists only once the note was issued; the refusal says why.
    {895, [](const Prenota &p, qint32) { return st(p) < 505; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI EMITIDO,POR FAVOR VERIFIQUE O "
     u"STATUS DO PROCESSO => ",
     u"", u""},
    {1510, [](const Prenota &p, qint32) { return st(p) != 115 && st(p) != 514; }, u"", M::Status,
     u"ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA SER ESTORNADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => ", u"", u""},
    {1512, [](const Prenota &p, qint32) { return st(p) == 900; }, u"", M::Status,
     u"ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => ",
     u"", u""},
    {9270, [](const Prenota &, qint32) { return false; }, u"", M::Sozinho, u"", u"", u""},
    {9931, [](const Prenota &, qint32) { return false; }, u"", M::Sozinho, u"", u"", u""},
    {9924, [](const Prenota &p, qint32) { return st(p) != 510; }, u"", M::NfeStatus,
     u"ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA FISCAL JA FOI EMITIDA NFe >> ", u"",
     kUtilizeCce},
    {9930, [](const Prenota &p, qint32) { return st(p) != 509 && st(p) != 510 && st(p) != 470; }, u"", M::Status,
     u"ESTA PRENOTA NÃO ESTA APTA PARA A SUA MANUTENÇÃO DOS DADOS DE TRANSPORTE E ADICIONAIS -POR FAVOR VERIFIQUE O "
     u"STATUS PROCESSO => ",
     u"", u""},
    {9932, [](const Prenota &p, qint32) { return p.tpNf != 1 && p.idfEm != 1; }, u"", M::NfeStatus,
     u"ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE ENTRADA ,A "
     u"NOTA FISCAL JA FOI EMITIDA NFe >> ",
     u"", kUtilizeCce},
    {9934, [](const Prenota &p, qint32) { return p.tpNf != 1 && p.idfEm != 1; }, u"", M::NfeStatus,
     u"ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE ENTRADA ,A "
     u"NOTA FISCAL JA FOI EMITIDA NFe >> ",
     u"", kUtilizeCce},
    {9933, [](const Prenota &p, qint32) { return p.tpNf != 0 && p.idfEm != 1; }, u"", M::Sozinho,
     u"ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE SAIDA ,POR "
     u"FAVOR UTILIZE O PROCESSO CORRETO",
     u"", u""},
    {9935, [](const Prenota &p, qint32) { return p.situacao != 3 && p.idfEm != 4; }, u"", M::Nfe,
     u"ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR VERIFIQUE  A NFe DIGITADA >> ",
     u"", u""},
};

// An absent count is shown as nothing, so the volume message tells a missing figure from a real 0.
QString talvez(const std::optional<qint64> &v)
{
    return v ? QString::number(*v) : QString();
}

// The NF-e of the messages: its number in nine digits with leading zeros, a
// hyphen and its date; both empty while the pre-note has no NF-e.
QString nfe(const Prenota &p)
{
    // Number 1234 becomes 000001234, and one longer than nine digits is kept whole. With neither
    // number nor date the result is a lone hyphen.
    return (p.nrDf ? QStringLiteral("%1").arg(*p.nrDf, 9, 10, QLatin1Char('0')) : QString()) % u"-"
        % (p.dataDf ? p.dataDf->toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// Each layout uses only some of the row's texts: meio is read for Volumes alone, and Nfe and
// Sozinho ignore the suffix, so text placed there would not be shown. A new layout needs its own
// case here, or its message stays empty.
Veredito recusa(const RegraPrenota &r, const Prenota &p)
{
    const QString texto = QString::fromUtf16(r.texto);
    QString m;
    switch (r.montagem) {
    case M::Status: m = texto % p.status % QString::fromUtf16(r.sufixo); break;
    case M::NfeStatus: m = texto % nfe(p) % QString::fromUtf16(r.sufixo) % p.status; break;
    case M::Nfe: m = texto % nfe(p); break;
    case M::Sozinho: m = texto; break;
    case M::Volumes:
        m = texto % talvez(p.volumes) % QString::fromUtf16(r.meio) % talvez(p.qtdItens) % QString::fromUtf16(r.sufixo);
        break;
    }
    const QString erro = QString::fromUtf16(r.erro);
    return erro.isEmpty() ? recusaSimples(m) : recusaNumerada(erro, m);
}

// The pre-note in one read: its first volume row by key, so the volume check
// does not depend on the order the server returns them in.
std::optional<Prenota> lerPrenota(db::Conexao &c, qint64 nrFiscal, qint64 emissor, qint64 direcao, qint64 modelo)
{
    // The columns chosen here must match the tables joined further down: B supplies RMX for issuer
    // 0 and RMR for issuer 1, and the date in C is DT_EM or DT_DF. The aliases PROTOCOLO and
    // DT_NFE hide that difference from the reads below.
    db::Consulta q(QStringLiteral("SELECT A.NR_FISCAL, A.SPS, A.SIT_REG, A.DT_EM AS DTE, A.tpNF, A.QTD_IPRNF, A.OFE, "
                                  "A.TLDF, A.nAEF, A.IDF_EM, A.IDsitdf,"));
    // Another issuer kind selects no link and no NF-e: it has no NF-e number.
    if (emissor == 0)
        q.add(QStringLiteral("B.RMX AS PROTOCOLO, C.NR_DF, C.DT_EM AS DT_NFE,"));
    else if (emissor == 1)
        q.add(QStringLiteral("B.RMR AS PROTOCOLO, C.NR_DF, C.DT_DF AS DT_NFE,"));
    q.add(QStringLiteral("T.IDTransp, T1.IDtEMB, T1.QTD_VOL, Z.STATUS FROM FISCAL_ARQLF AS A"));
    if (emissor == 0)
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_arqsaida AS B ON B.NR_FISCAL = A.NR_FISCAL "
                             "LEFT JOIN fiscal_arqlf_nfe_proprio AS C ON C.NR_FISCAL = A.NR_FISCAL"));
    else
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_arqentrada AS B ON B.NR_FISCAL = A.NR_FISCAL "
                             "LEFT JOIN fiscal_arqlf_nfe_terceiro AS C ON C.NR_FISCAL = A.NR_FISCAL"));
    // The LEFT JOINs keep a pre-note that has no transport, volume or status row, which an inner
    // join would make look missing. Several volumes would multiply the row, hence LIMIT 1. SIT_REG
    // X is excluded but Z is let through, because CONSISTIR_PRENOTA refuses Z with its own
    // message.
    q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_transp AS T ON T.NR_FISCAL = A.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_transp_vol AS T1 ON T1.IDTransp = T.IDTransp "
                         "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                         "WHERE A.SIT_REG <> 'X' AND A.NR_FISCAL = ? AND A.tpNf = ? AND A.IDmDF = ? "
                         "ORDER BY T.IDTransp, T1.ARV_ID LIMIT 1"),
          {static_cast<long long>(nrFiscal), static_cast<long long>(direcao), static_cast<long long>(modelo)});
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    Prenota p;
    p.nrFiscal = l.inteiro(u"NR_FISCAL");
    // Nullable columns stay optional so that the rules can tell an absent value from 0: a missing
    // OFE refuses step 894, an OFE of 0 does not.
    p.sps = l.numero(u"SPS");
    p.sitReg = l.texto(u"SIT_REG");
    p.data = l.data(u"DTE");
    p.tpNf = l.numero(u"tpNF");
    p.qtdItens = l.numero(u"QTD_IPRNF");
    p.ofe = l.numero(u"OFE");
    p.idfEm = l.numero(u"IDF_EM");
    p.situacao = l.numero(u"IDsitdf");
    // These columns are selected only for issuers 0 and 1. For another issuer the three fields
    // stay empty.
    if (l.tem(u"NR_DF")) {
        p.protocolo = l.numero(u"PROTOCOLO");
        p.nrDf = l.numero(u"NR_DF");
        p.dataDf = l.data(u"DT_NFE");
    }
    // Both are absent when there is no volume row, and such a pre-note passes the volume rule of
    // step 894, which applies to packaging type 1 alone. With type 1, a missing volume count
    // differs from a present item count and refuses.
    p.tipoEmbalagem = l.numero(u"IDtEMB");
    p.volumes = l.numero(u"QTD_VOL");
    p.status = l.texto(u"STATUS");
    return p;
}

// First in, first out: the oldest pre-note pending at the stage (in any company)
// may not be more than the company's day limit older than this one, unless it
// is of the session date; without a date it holds nobody back.
Veredito pendentesAntigas(db::Conexao &c, qint64 pse, const Prenota &p, const QDate &dataSessao, qint32 limite)
{
    // The caller uses this for steps 493 and 894 only, whose queues wait at status 502 and 510.
    // The oldest is taken to be the lowest NR_FISCAL, not the earliest date.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT NR_FISCAL, DT_EM FROM FISCAL_ARQLF "
                                                       "WHERE SIT_REG = 'E' AND SPS = ? ORDER BY NR_FISCAL LIMIT 1"),
                                        {pse == 493 ? 502 : 510});
    if (r.vazio())
        return Veredito::aceita();
    const std::optional<QDate> antiga = r.primeira().data(u"DT_EM");
    if (!antiga || *antiga == dataSessao)
        return Veredito::aceita();
    // The gap is positive when the pending pre-note is the earlier one. With a limit of 5, a gap
    // of 5 days passes and one of 6 refuses. A dated pre-note that is itself the oldest gives 0,
    // so it does not hold itself back under a limit of zero or more.
    const qint64 dias = antiga->daysTo(p.data.value_or(dataSessao));
    if (dias <= limite)
        return Veredito::aceita();
    // The days shown are the gap between the two pre-notes; they run up to the session date only
    // when this one has no date.
    const QString inicio = QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha ") % QString::number(dias);
    const QString nr = r.primeira().texto(u"NR_FISCAL");
    if (pse == 493)
        return recusaNumerada(QStringLiteral("122"),
                              inicio % QStringLiteral(" Dias - Por Favor Expedição,Separe Esta Prenota - NR_FISCAL  NR >>>> ")
                                  % nr % QStringLiteral(" Libere a, Para a Liberação das Demais "));
    return recusaNumerada(QStringLiteral("123"),
                          inicio
                              % QStringLiteral(" Dias - Por Favor Fiscal,Emita a Nota Fiscal Desta Prenota - NR_FISCAL  NR "
                                               ">>>> ")
                              % nr % QStringLiteral(" Libere a, Para a Liberação Das Demais "));
}

// Each controlled item of an own exit goes out in the quantity its shipping
// protocol carries, the protocol's rows of the product summed exactly.
Veredito itensContraProtocolo(db::Conexao &c, qint64 nrFiscal, qint64 rmx)
{
    // The protocol is bound first, the reverse of the parameter order. A product the protocol does
    // not carry sums to 0 and so shows up as a mismatch instead of dropping out of the result.
    const db::Resultado itens = c.consultar(
        QStringLiteral("SELECT R.qCom, R.CODPROD, R.PN_CLIENTE, R.OP_CTRL, "
                       "(SELECT COALESCE(SUM(D.QTDE), 0) FROM DEREC_RMX_RELDADOS D WHERE D.RMX = ? "
                       "AND D.CODPROD = R.CODPROD AND D.SIT_REG = 'E') AS ENVIADO "
                       "FROM FISCAL_ARQLF_RELNOTA R WHERE R.SIT_REG = 'E' AND R.NR_FISCAL = ? ORDER BY R.nRelNota"),
        {static_cast<long long>(rmx), static_cast<long long>(nrFiscal)});
    for (const db::Linha &item : itens) {
        const QString op = item.texto(u"OP_CTRL");
        // Items with an empty OP_CTRL or one of these three values are not controlled. The
        // comparison is case-sensitive, so DevMerc is skipped only in this exact spelling.
        if (op.isEmpty() || op == u"INSUMO" || op == u"SERVIÇO" || op == u"DevMerc")
            continue;
        const std::optional<texto::Decimal> pedida = texto::Decimal::doBanco(item.texto(u"qCom"));
        const texto::Decimal enviada = texto::Decimal::doBanco(item.texto(u"ENVIADO")).value_or(texto::Decimal());
        // An item without a quantity has nothing to compare.
        if (!pedida || *pedida == enviada)
            continue;
        // The first mismatch in nRelNota order ends the check, so a pre-note with several reports
        // one at a time.
        return recusaNumerada(QStringLiteral("128"),
                              QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro "
                                             "Relnota # RMX Reldados ,CODPROD >>")
                                  % item.texto(u"CODPROD") % QStringLiteral(" Qtde Relnota >> ") % pedida->textoSimples()
                                  % QStringLiteral("  QTDE RELRMX >") % enviada.textoSimples()
                                  % QStringLiteral("  Por Favor Informe ao Supervisor do Sistema o Erro de Validação "
                                                   "Ocorrido ERRO 128 "));
    }
    return Veredito::aceita();
}

const QString kNaoLocalizada = QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique "
                                              "se o Numero Digitado Esta Correto ");

} // namespace

// Hands out the static table itself, including the rows for 9270 and 9931, whose condition is
// always false and which therefore refuse nothing.
const RegraPrenota *regrasPrenota(int &quantas)
{
    quantas = static_cast<int>(std::size(kRegras));
    return kRegras;
}

Veredito CONSISTIR_PRENOTA(db::Conexao &c, qint64 pse, qint64 nrFiscal, qint64 emissor, qint64 direcao, qint64 modelo,
                           const QDate &dataSessao, qint32 cRSS)
{
    // Unfit numbers are answered like a missing pre-note, before the configuration or the database
    // is read. The later narrowing of direcao to 32 bits relies on this test.
    if (!cabe16(pse) || !cabe32(nrFiscal) || !cabe16(emissor) || !cabe16(direcao) || !cabe16(modelo))
        return recusaNumerada(QStringLiteral("119"), kNaoLocalizada);
    const bool fila = pse == 493 || pse == 894;
    const qint32 limite = fila ? db::OBTER_CONFIGURACAO(QStringLiteral("confarv_derec"), QStringLiteral("DIAS_PRNF"), cRSS)
                               : 0;
    const std::optional<Prenota> p = lerPrenota(c, nrFiscal, emissor, direcao, modelo);
    if (!p)
        return recusaNumerada(QStringLiteral("119"), kNaoLocalizada);
    // The issuer is not a condition of the query, so a pre-note of the other kind is found and
    // refused here with a hint to use the right option. An absent IDF_EM differs from any number
    // and is refused too. Past this point idfEm equals emissor.
    if (p->idfEm != emissor)
        return recusaNumerada(QStringLiteral("120"),
                              QStringLiteral("Esta Prenota  (NR_FISCAL).: ") % QString::number(p->nrFiscal)
                                  % (p->idfEm == 0 ? QStringLiteral("  Refere se a NF de Emissão Propria,Por Favor "
                                                                    "Utilize a Opção Correta  de Seleção de Dados ")
                                                   : QStringLiteral("  Refere se a NF de Emissão Terceiro,Por Favor "
                                                                    "Utilize a Opção Correta  de Seleção de Dados ")));
    // The queue comes before the table, so an overdue older pre-note is reported even when this
    // one has an unsuitable status.
    if (fila)
        if (Veredito v = pendentesAntigas(c, pse, *p, dataSessao, limite); !v)
            return v;
    const auto d = static_cast<qint32>(direcao);
    // The first row that applies wins, so within a step the narrow conditions must precede the
    // wide ones. At 493, status 510 has to meet the already-separated row before the row for
    // anything but 502. At 894 with direction 0, status 518 gives error 126 and 512 gives 127,
    // while 509 goes on to the volume and OFE rows. A step without a row passes.
    for (const RegraPrenota &r : kRegras)
        if (r.pse == pse && r.recusa(*p, d))
            return recusa(r, *p);
    // Being after the table, this catches a reversed pre-note only when no row has refused it, as
    // at step 9270.
    if (p->sitReg == u"Z")
        return recusaSimples(QStringLiteral("ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "
                                            "=> ")
                             % p->status);
    // Only an own document names its shipping protocol: a received one's exit
    // has none to compare with, so its items are not checked.
    if (pse == 894 && direcao == 1 && emissor == 0)
        return itensContraProtocolo(c, nrFiscal, p->protocolo.value_or(0));
    return Veredito::aceita();
}

Veredito CONSISTIR_PRENOTA(qint64 pse, qint64 nrFiscal, qint64 emissor, qint64 direcao, qint64 modelo,
                           const QDate &dataSessao, qint32 cRSS)
{
    // This connection serves the pre-note queries and closes with the call; the configuration
    // lookup does not receive it.
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return CONSISTIR_PRENOTA(c, pse, nrFiscal, emissor, direcao, modelo, dataSessao, cRSS);
}

} // namespace arv::fiscal
