#include "fiscal/prenota.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"

#include <QStringBuilder>

#include <cmath>
#include <optional>

namespace arv::fiscal {

namespace {

const QString kDataBr = QStringLiteral("dd/MM/yyyy");

Veredito simples(const QString &texto)
{
    return Veredito::recusada({texto, {}, db::Aviso::Icone::Nenhum});
}

Veredito numerada(int erro, const QString &texto)
{
    return Veredito::recusada({texto, QStringLiteral("Erro de Validação - Anote o Erro .: ") + QString::number(erro),
                               db::Aviso::Icone::Informacao});
}

// What the checks read of the pre-note: the first row the statement returns.
struct Prenota {
    qint64 nrFiscal = 0;
    std::optional<qint64> sps;
    QString sitReg;
    std::optional<QDate> data;
    std::optional<qint64> tpNf;
    std::optional<qint64> qtdItens;
    std::optional<qint64> ofe;
    std::optional<qint64> idfEm;
    std::optional<qint64> situacao;
    std::optional<qint64> rmx;
    std::optional<qint64> nrDf;
    std::optional<QDate> dataDf;
    std::optional<qint64> tipoEmbalagem;
    std::optional<qint64> volumes;
    QString status;

    qint64 status0() const { return sps.value_or(0); }
    // The NF-e number of the messages: nine digits with leading zeros.
    QString numeroNfe() const { return nrDf ? QStringLiteral("%1").arg(*nrDf, 9, 10, QLatin1Char('0')) : QString(); }
    QString dataNfe() const { return dataDf ? dataDf->toString(kDataBr) : QString(); }
};

std::optional<Prenota> lerPrenota(db::Conexao &c, qint32 nrFiscal, qint32 emissor, qint32 direcao, qint32 modelo)
{
    db::Consulta q(QStringLiteral("SELECT A.NR_FISCAL, A.SPS, A.SIT_REG, A.DT_EM AS DTE, A.tpNF, A.QTD_IPRNF, A.OFE, "
                                  "A.TLDF, A.nAEF, A.IDF_EM, A.IDsitdf,"));
    if (emissor == 0)
        q.add(QStringLiteral("B.RMX, C.NR_DF, C.DT_EM AS DT_NFE,"));
    else if (emissor == 1)
        q.add(QStringLiteral("B.RMR, C.NR_DF, C.DT_DF AS DT_NFE,"));
    q.add(QStringLiteral("T.IDTransp, T1.IDtEMB, T1.QTD_VOL, Z.STATUS FROM FISCAL_ARQLF AS A"));
    if (emissor == 0)
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_arqsaida AS B ON B.NR_FISCAL = A.NR_FISCAL "
                             "LEFT JOIN fiscal_arqlf_nfe_proprio AS C ON C.NR_FISCAL = A.NR_FISCAL"));
    else
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_arqentrada AS B ON B.NR_FISCAL = A.NR_FISCAL "
                             "LEFT JOIN fiscal_arqlf_nfe_terceiro AS C ON C.NR_FISCAL = A.NR_FISCAL"));
    q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_transp AS T ON T.NR_FISCAL = A.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_transp_vol AS T1 ON T1.IDTransp = T.IDTransp "
                         "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                         "WHERE A.SIT_REG <> 'X' AND A.NR_FISCAL = ? AND A.tpNf = ? AND A.IDmDF = ? LIMIT 1"),
          {nrFiscal, direcao, modelo});
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    Prenota p;
    p.nrFiscal = l.inteiro(u"NR_FISCAL");
    p.sps = l.numero(u"SPS");
    p.sitReg = l.texto(u"SIT_REG");
    p.data = l.data(u"DTE");
    p.tpNf = l.numero(u"tpNF");
    p.qtdItens = l.numero(u"QTD_IPRNF");
    p.ofe = l.numero(u"OFE");
    p.idfEm = l.numero(u"IDF_EM");
    p.situacao = l.numero(u"IDsitdf");
    if (l.tem(u"RMX"))
        p.rmx = l.numero(u"RMX");
    if (l.tem(u"NR_DF")) {
        p.nrDf = l.numero(u"NR_DF");
        p.dataDf = l.data(u"DT_NFE");
    }
    p.tipoEmbalagem = l.numero(u"IDtEMB");
    p.volumes = l.numero(u"QTD_VOL");
    p.status = l.texto(u"STATUS");
    return p;
}

// First in, first out: the oldest pre-note pending at the stage may not be
// more than the company's day limit older than this one, unless it is of today.
Veredito pendentesAntigas(db::Conexao &c, qint32 pse, const Prenota &p, const QDate &dataSessao, qint32 limite)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT NR_FISCAL, DT_EM FROM FISCAL_ARQLF "
                                                       "WHERE SIT_REG = 'E' AND SPS = ? ORDER BY NR_FISCAL LIMIT 1"),
                                        {pse == 493 ? 502 : 510});
    if (r.vazio())
        return Veredito::aceita();
    const std::optional<QDate> antiga = r.primeira().data(u"DT_EM");
    // Without a date there is nothing to count from: it holds nobody back.
    if (!antiga || *antiga == dataSessao)
        return Veredito::aceita();
    const qint64 dias = antiga->daysTo(p.data.value_or(dataSessao));
    if (dias <= limite)
        return Veredito::aceita();
    const QString nr = r.primeira().texto(u"NR_FISCAL");
    if (pse == 493)
        return numerada(122, QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha ") % QString::number(dias)
                                 % QStringLiteral(" Dias - Por Favor Expedição,Separe Esta Prenota - NR_FISCAL  NR >>>> ")
                                 % nr % QStringLiteral(" Libere a, Para a Liberação das Demais "));
    return numerada(123, QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha ") % QString::number(dias)
                             % QStringLiteral(" Dias - Por Favor Fiscal,Emita a Nota Fiscal Desta Prenota - NR_FISCAL  "
                                              "NR >>>> ")
                             % nr % QStringLiteral(" Libere a, Para a Liberação Das Demais "));
}

Veredito emissaoDaNota(const Prenota &p, qint32 direcao)
{
    const qint64 sps = p.status0();
    const QString jaEmitida = QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja "
                                             "Foi Emitida NFe >> ")
        % p.numeroNfe() % u"-" % p.dataNfe() % QStringLiteral(" Por Favor Verifique o Status Do Processo => ")
        % p.status;
    const QString naoApta = QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor "
                                           "Verifique o Status do Processo => ")
        % p.status;
    if (direcao == 1 && sps != 510)
        return sps > 510 ? numerada(124, jaEmitida) : numerada(125, naoApta);
    if (direcao == 0 && sps != 509)
        return sps > 517 ? numerada(126, jaEmitida) : numerada(127, naoApta);
    if (p.tipoEmbalagem == 1 && p.volumes != p.qtdItens)
        return simples(QStringLiteral("PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO "
                                      "EMBALAGEM NORMAL VOLUME INFORMADO ")
                       % (p.volumes ? QString::number(*p.volumes) : QString())
                       % QStringLiteral(" NÃO CONFERE COM VOLUME DE ITEMS DA NOTA ")
                       % (p.qtdItens ? QString::number(*p.qtdItens) : QString())
                       % QStringLiteral(" ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE OS DADOS DE TRANSPORTE"));
    if (!p.ofe)
        return simples(QStringLiteral("OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO "
                                      "SUPERVISOR DO SISTEMA"));
    return Veredito::aceita();
}

// The check of the process step on the pre-note's status; a step the table does
// not name has none.
Veredito doProcesso(qint32 pse, const Prenota &p, qint32 direcao)
{
    const qint64 sps = p.status0();
    const auto status = [&](bool passa, const QString &texto) {
        return passa ? Veredito::aceita() : simples(texto % p.status);
    };
    const QString verStatus = QStringLiteral(" ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
    const QString nfe = p.numeroNfe() % u"-" % p.dataNfe();
    switch (pse) {
    case 315:
    case 316:
        return status(sps <= 510, QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME") % verStatus);
    case 395:
    case 396:
        return status(sps >= 515 && sps <= 529,
                      QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA") % verStatus);
    case 493:
        if (sps == 502)
            return Veredito::aceita();
        if (sps == 509 || sps == 510)
            return simples(QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR "
                                          "VERIFIQUE O STATUS DO PROCESSO SPS >> ")
                           % p.status % QStringLiteral(" FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"));
        return simples(QStringLiteral("ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA") % verStatus % p.status);
    case 494:
        if (sps <= 514 && !p.nrDf)
            return Veredito::aceita();
        if (sps == 518)
            return simples(QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ,POR FAVOR "
                                          "VERIFIQUE O STATUS DO PROCESSO SPS >> ")
                           % p.status % QStringLiteral(" FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"));
        if (sps > 514)
            return simples(QStringLiteral("ESTA PRENOTA FISCAL ,NÃO PODE SER CANCELADA A SUA SEPARAÇÃO") % verStatus
                           % p.status);
        return simples(QStringLiteral("POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA "
                                      "ESTA APRESENTADO UMA NOTA RELACIONADA A ELA ,INFORME ESTA MENSAGEM AO "
                                      "SUPERVISOR DO SISTEMA > ")
                       % p.status);
    case 881:
        return status(sps == 510,
                      QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA") % verStatus);
    case 882:
        return status(sps == 503,
                      QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA") % verStatus);
    case 887:
        return status(sps <= 540,
                      QStringLiteral("ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA") % verStatus);
    case 894:
        return emissaoDaNota(p, direcao);
    case 895:
        // Its TXT exists only once the note was issued; the refusal says why.
        return status(sps >= 505,
                      QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI "
                                     "EMITIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "));
    case 1510:
        return status(sps == 115 || sps == 514,
                      QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA SER ESTORNADA -POR FAVOR VERIFIQUE O "
                                     "STATUS PROCESSO => "));
    case 1512:
        return status(sps != 900,
                      QStringLiteral("ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR "
                                     "VERIFIQUE O STATUS PROCESSO => "));
    case 9924:
        return status(sps == 510,
                      QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA "
                                     "FISCAL JA FOI EMITIDA NFe >> ")
                          % nfe % QStringLiteral(" UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "));
    case 9930:
        return status(sps == 509 || sps == 510 || sps == 470,
                      QStringLiteral("ESTA PRENOTA NÃO ESTA APTA PARA A SUA MANUTENÇÃO DOS DADOS DE TRANSPORTE E "
                                     "ADICIONAIS -POR FAVOR VERIFIQUE O STATUS PROCESSO => "));
    case 9932:
    case 9934:
        return status(p.tpNf == 1 || p.idfEm == 1,
                      QStringLiteral("ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A "
                                     "UMA PRENOTA DE ENTRADA ,A NOTA FISCAL JA FOI EMITIDA NFe >> ")
                          % nfe % QStringLiteral(" UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "));
    case 9933:
        if (p.tpNf == 0 || p.idfEm == 1)
            return Veredito::aceita();
        return simples(QStringLiteral("ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE "
                                      "A UMA PRENOTA DE SAIDA ,POR FAVOR UTILIZE O PROCESSO CORRETO"));
    case 9935:
        if (p.situacao == 3 || p.idfEm == 4)
            return Veredito::aceita();
        return simples(QStringLiteral("ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR "
                                      "VERIFIQUE  A NFe DIGITADA >> ")
                       % nfe);
    default:
        return Veredito::aceita();
    }
}

// Each controlled item of an exit must go out in the quantity the shipping
// protocol carries; the shipped quantity is counted in whole units, each
// partial sum rounded half to even.
Veredito itensContraProtocolo(db::Conexao &c, qint32 nrFiscal, qint64 rmx)
{
    const db::Resultado itens = c.consultar(QStringLiteral("SELECT qCom, CODPROD, PN_CLIENTE, OP_CTRL "
                                                           "FROM FISCAL_ARQLF_RELNOTA WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
                                            {nrFiscal});
    for (const db::Linha &item : itens) {
        const QString op = item.texto(u"OP_CTRL");
        if (op.isEmpty() || op == u"INSUMO" || op == u"SERVIÇO" || op == u"DevMerc")
            continue;
        const db::Resultado enviados = c.consultar(
            QStringLiteral("SELECT QTDE FROM DEREC_RMX_RELDADOS WHERE RMX = ? AND CODPROD = ? AND SIT_REG = 'E'"),
            {static_cast<long long>(rmx), item.texto(u"CODPROD")});
        double soma = 0;
        for (const db::Linha &e : enviados)
            soma = std::nearbyint(soma + e.texto(u"QTDE").toDouble());
        if (soma == item.texto(u"qCom").toDouble())
            continue;
        QString qComTexto = item.texto(u"qCom");
        if (qComTexto.contains(u'.')) {
            while (qComTexto.endsWith(u'0'))
                qComTexto.chop(1);
            if (qComTexto.endsWith(u'.'))
                qComTexto.chop(1);
            qComTexto.replace(u'.', u',');
        }
        return numerada(128, QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro "
                                            "Relnota # RMX Reldados ,CODPROD >>")
                                 % item.texto(u"CODPROD") % QStringLiteral(" Qtde Relnota >> ") % qComTexto
                                 % QStringLiteral("  QTDE RELRMX >") % QString::number(static_cast<qint64>(soma))
                                 % QStringLiteral("  Por Favor Informe ao Supervisor do Sistema o Erro de Validação "
                                                  "Ocorrido ERRO 128 "));
    }
    return Veredito::aceita();
}

} // namespace

Veredito CONSISTIR_PRENOTA(qint32 pse, qint32 nrFiscal, qint32 emissor, qint32 direcao, qint32 modelo,
                           const QDate &dataSessao, qint32 cRSS)
{
    const bool fila = pse == 493 || pse == 894;
    const qint32 limite = fila ? db::OBTER_CONFIGURACAO(QStringLiteral("confarv_derec"), QStringLiteral("DIAS_PRNF"), cRSS)
                               : 0;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<Prenota> p = lerPrenota(c, nrFiscal, emissor, direcao, modelo);
    if (!p)
        return numerada(119, QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o "
                                            "Numero Digitado Esta Correto "));
    if (p->idfEm != emissor)
        return numerada(120, QStringLiteral("Esta Prenota  (NR_FISCAL).: ") % QString::number(p->nrFiscal)
                                 % (p->idfEm == 0 ? QStringLiteral("  Refere se a NF de Emissão Propria,Por Favor "
                                                                   "Utilize a Opção Correta  de Seleção de Dados ")
                                                  : QStringLiteral("  Refere se a NF de Emissão Terceiro,Por Favor "
                                                                   "Utilize a Opção Correta  de Seleção de Dados ")));
    if (fila)
        if (Veredito v = pendentesAntigas(c, pse, *p, dataSessao, limite); !v)
            return v;
    if (Veredito v = doProcesso(pse, *p, direcao); !v)
        return v;
    if (p->sitReg == u"Z")
        return simples(QStringLiteral("ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ")
                       % p->status);
    // Only an own exit names its shipping protocol; another party's exit has none
    // to compare with.
    if (pse == 894 && direcao == 1 && emissor == 0)
        return itensContraProtocolo(c, nrFiscal, p->rmx.value_or(0));
    return Veredito::aceita();
}

} // namespace arv::fiscal
