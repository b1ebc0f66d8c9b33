/*
 * Keeps the log of who is signed in where, in ARVENTIS_LOG, and the log of opened forms, in
 * zxtemp_log. A row is open while SIT_REG is 'E'; closing it stamps date and time and sets 'F'.
 * CONSISTIR_SESSAO_UNICA looks for a session in the way and clears the user's leftovers,
 * ABRIR_LOG_ACESSO then inserts the new session and relies on unique keys to settle simultaneous
 * sign-ins. Times come from dataHoraBanco, so the stamps do not depend on a workstation's own
 * clock.
 */
#include "core/records/log_acesso.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/gravacao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/usuarios.h"

#include <QSysInfo>

namespace arv::db {

namespace {

const QString kLog = QStringLiteral("ARVENTIS_LOG");

QString mensagemSessao(const QString &computador)
{
    return QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO "
                          "COMPUTADOR->>>>> ")
        + computador
        + QStringLiteral(" >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O "
                         "SISTEMA REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE "
                         "ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO "
                         ",O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC");
}

} // namespace

// Each text ends in an arrow because CONSISTIR_SESSAO_UNICA appends the user's name and computer.
// "OS" has an ending of its own instead of the common one. An unknown kind gives empty text, which
// the caller takes as a refusal without a message.
QString textoBloqueioArea(const QString &tipo)
{
    const QString inicio = QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO ");
    const QString fim = QStringLiteral(" FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ");
    if (tipo == u"PRENOTA")
        return inicio + QStringLiteral("A PRENOTA") + fim;
    if (tipo == u"FISCAL")
        return inicio + QStringLiteral("A NOTA FISCAL") + fim;
    if (tipo == u"XML")
        return inicio + QStringLiteral("AO XML") + fim;
    if (tipo == u"RDEREC")
        return inicio + QStringLiteral("AO RELATORIOS DEREC") + fim;
    if (tipo == u"RPECA")
        return inicio + QStringLiteral("AO RELATORIOS DE PEÇAS") + fim;
    if (tipo == u"RSERVICO")
        return inicio + QStringLiteral("AO RELATORIOS DE SERVIÇO") + fim;
    if (tipo == u"RTECNICO")
        return inicio + QStringLiteral("AO RELATORIOS TECNICO") + fim;
    if (tipo == u"OS")
        return inicio
            + QStringLiteral("A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO INSTANTANEAMENTE PARA EVITAR "
                             "DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO USUARIO ->>>> ");
    return {};
}

// For "ARVENTIS" only the user's own session on this computer and module is in the way. For any
// other kind an open row of whichever user on that computer and module blocks the area. The search
// and the closing of old sessions share one transaction; the message is put together after it.
Verificacao CONSISTIR_SESSAO_UNICA(const QString &tipo, qint32 cus, const QString &computador, qint32 cms)
{
    const Resultado r = emTransacao(kLog, [&](Conexao &c) {
        Consulta q(QStringLiteral("SELECT NR_LOG, CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, DT_FECHA, HR_FECHA, "
                                  "SIT_REG FROM ARVENTIS_LOG WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND COMPUTADOR = ? "
                                  "AND CMS = ?"),
                   {tipo, computador, cms});
        if (tipo == u"ARVENTIS")
            q.add(QStringLiteral("AND CUS = ?"), {cus});
        // The refusal below names the first row, so the order makes it the session with the lowest
        // number.
        q.add(QStringLiteral("ORDER BY NR_LOG"));
        Resultado achadas = c.consultar(q);
        if (achadas.vazio()) {
            // A session of this user on this workstation and module that another
            // sign-in opened since the read above is left alone: the opening of
            // this one will be refused by the database (ABRIR_LOG_ACESSO).
            const DataHoraBanco agora = dataHoraBanco();
            Consulta fechar(QStringLiteral("UPDATE ARVENTIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                           "WHERE SIT_REG = 'E' AND CUS = ?"),
                            {agora.data, agora.hora, cus});
            // The operator <=> treats NULL as an ordinary value. With a plain =, an open
            // "ARVENTIS" row whose COMPUTADOR is NULL could make the whole NOT condition NULL, and
            // the update would skip that row instead of closing it.
            if (tipo == u"ARVENTIS")
                fechar.add(QStringLiteral("AND NOT (TIPO_LOG = 'ARVENTIS' AND COMPUTADOR <=> ? AND CMS <=> ?)"),
                           {computador, cms});
            c.executar(fechar);
        }
        // The rows found before the closing are what decides: empty accepts, otherwise the first
        // one is reported.
        return achadas;
    });
    if (r.vazio())
        return Verificacao::aceita();
    const Linha &l = r.primeira();
    const QString maquina = l.texto(u"COMPUTADOR");
    if (tipo == u"ARVENTIS")
        return Verificacao::recusada({mensagemSessao(maquina), {}, Aviso::Icone::Nenhum});
    const QString area = textoBloqueioArea(tipo);
    if (area.isEmpty())
        return Verificacao::recusadaSemAviso();
    // The row holds only the user's number, so the name needs a lookup of its own, made only when
    // there is a message to show.
    const QString nome = OBTER_NOME_USUARIO(static_cast<qint32>(l.inteiro(u"CUS")));
    return Verificacao::recusada({area + nome + QStringLiteral(" >>> LOGADO NO COMPUTADOR->>>>> ") + maquina
                                      + QStringLiteral(" >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR"),
                                  {}, Aviso::Icone::Nenhum});
}

// Returns the new NR_LOG, or 0 with a notice when the user already has this module open on this
// computer. The separator in the key matters: user 1 with module 23 gives "1|23" and user 12 with
// module 3 gives "12|3", which would both be "123" without it.
ComAviso<qint32> ABRIR_LOG_ACESSO(qint32 cus, qint32 cms, const QString &computador)
{
    // The key of the user's open session of the module (SESSAO_USUARIO, unique).
    const QString sessao = QString::number(cus) + u'|' + QString::number(cms);
    // One reading of the clock: a date and a time read apart straddle midnight.
    const DataHoraBanco agora = dataHoraBanco();
    return emTransacao(kLog, [&](Conexao &c) -> ComAviso<qint32> {
        // At most five rounds are made. A round ends in a return, in an exception passed on, or in
        // a clash that leads to the next one.
        for (int vez = 1;; ++vez) {
            // The user's session of the module open on another computer is closed,
            // as the sign-in there closes it; one open on this computer refuses.
            // After a clash the read locks, so that it sees the session that won.
            const Resultado abertas =
                c.consultar(QStringLiteral("SELECT NR_LOG, COMPUTADOR FROM ARVENTIS_LOG WHERE SESSAO_USUARIO = ?")
                                + (vez > 1 ? QStringLiteral(" FOR UPDATE") : QString()),
                            {sessao});
            for (const Linha &l : abertas) {
                // Case is ignored, so "pc01" and "PC01" are the same computer.
                if (l.texto(u"COMPUTADOR").compare(computador, Qt::CaseInsensitive) == 0)
                    return {0, Aviso{mensagemSessao(computador), {}, Aviso::Icone::Nenhum}};
                // The condition on SIT_REG leaves a row that was closed in the meantime with its
                // first closing time.
                c.executar(QStringLiteral("UPDATE ARVENTIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                          "WHERE NR_LOG = ? AND SIT_REG = 'E'"),
                           {agora.data, agora.hora, l.inteiro(u"NR_LOG")});
            }
            try {
                c.executar(QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, "
                                          "SIT_REG) VALUES (?, ?, ?, 'ARVENTIS', ?, ?, 'E')"),
                           {cus, cms, computador, agora.data, agora.hora});
                // The number belongs to the last insert on this connection, so it has to be read
                // before another statement runs on it.
                return {static_cast<qint32>(c.ultimoId()), std::nullopt};
            } catch (const ErroBanco &e) {
                // Another sign-in of the user opened its session since the read: the
                // unique keys of open sessions refused this one. Read it again.
                if (vez >= 5
                    || (!chaveDuplicada(e, u"UX_LOG_SESSAO_ABERTA") && !chaveDuplicada(e, u"UX_LOG_SESSAO_USUARIO")))
                    throw;
            }
        }
    });
}

// Closes every open row of that kind for the user, on whatever computer or module; with none open,
// nothing changes.
void FECHAR_LOG_ACESSO(const QString &tipo, qint32 cus)
{
    const DataHoraBanco agora = dataHoraBanco();
    executarEmTransacao(kLog, [&](Conexao &c) {
        c.executar(QStringLiteral("UPDATE ARVENTIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                  "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?"),
                   {agora.data, agora.hora, tipo, cus});
    });
}

// The row carries the NR_LOG of the current session, which ties the opened form to the sign-in it
// belongs to. The returned number is that of the form's own row.
qint32 ABRIR_LOG_FORMULARIO(qint32 prc, const Sessao &sessao)
{
    const DataHoraBanco agora = dataHoraBanco();
    return emTransacao(kLog, [&](Conexao &c) {
        c.executar(QStringLiteral("INSERT INTO zxtemp_log (NR_LOG, cCUARV, CMS, PRC, CUS, DT_EM, HR_EM, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {static_cast<qint64>(sessao.NR_LOG), sessao.cCUARV, sessao.CMS, prc, sessao.CUS, agora.data,
                    agora.hora});
        return static_cast<qint32>(c.ultimoId());
    });
}

qint32 FECHAR_LOG_FORMULARIO(const QString &tipo, qint32 cus)
{
    // The kind is mapped to a fixed table name, so no caller text reaches the SQL; an unknown kind
    // throws before the update.
    QString tabela;
    if (tipo == u"ARVENTIS")
        tabela = QStringLiteral("arventis_log");
    else if (tipo == u"FORMULARIO")
        tabela = QStringLiteral("zxtemp_log");
    else if (tipo == u"FORMULARIO_PSE")
        tabela = QStringLiteral("zxtemp_log_pse");
    else if (tipo == u"FORMULARIO_PSE_RMX")
        tabela = QStringLiteral("zxtemp_log_pse_rmx");
    else
        throw ErroBanco(QStringLiteral("FECHAR_LOG_FORMULARIO: tipo desconhecido ") + tipo);
    const DataHoraBanco agora = dataHoraBanco();
    executarEmTransacao(kLog, [&](Conexao &c) {
        // All of the user's open rows in the chosen table are closed at once, not just those of
        // one form.
        c.executar(QStringLiteral("UPDATE ") + tabela
                       + QStringLiteral(" SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?"),
                   {agora.data, agora.hora, cus});
    });
    return 0;
}

bool VERIFICAR_CORREIO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Reads ARVENTIS, not the log database, and is true as soon as one live message addressed to
    // the user has status 925.
    return !c.consultar(QStringLiteral("SELECT SPS FROM SIS_CORREIO WHERE SIT_REG = 'E' AND cUS_Dest = ? AND SPS = 925 "
                                       "LIMIT 1"),
                        {cus})
                .vazio();
}

QString OBTER_NOME_COMPUTADOR()
{
    // The environment variable takes precedence over the host name and is not cut at a dot.
    QString nome = qEnvironmentVariable("ARVENTIS_COMPUTADOR");
    if (nome.isEmpty()) {
        // The Windows name is the host name's first label.
        nome = QSysInfo::machineHostName();
        // A dot in first position is not cut, as that would leave an empty name.
        // "desk-07.office.local" has its dot at 7 and becomes "DESK-07" after the last step.
        const qsizetype ponto = nome.indexOf(u'.');
        if (ponto > 0)
            nome.truncate(ponto);
    }
    // Applies to both sources. Names that agree in their first 15 characters come out equal, and
    // the session checks then take them for one computer.
    return nome.toUpper().left(15);
}

} // namespace arv::db
