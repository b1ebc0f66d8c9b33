/*
 * Keeps the log of who has the system and its forms open, as rows whose SIT_REG is 'E' while open
 * and 'F' once closed. CONSISTIR_SESSAO_UNICA looks for an open row that stands in the way and
 * either refuses with a text or closes the user's leftover rows; the opening functions insert a
 * row and return its id, and the closing ones stamp date and time on the rows still open. Each
 * function takes its own connection, so the log itself is the only state they share. A mail check
 * and the workstation's name, which the log rows carry, complete it.
 */
#include "core/db/log_acesso.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/usuarios.h"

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

// The text ends in an arrow so that the caller can put the user's name straight after it. An empty
// result means the type has no text, which CONSISTIR_SESSAO_UNICA turns into a refusal without a
// notice.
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
    // This text carries its own ending, so fim is not added.
    if (tipo == u"OS")
        return inicio
            + QStringLiteral("A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO INSTANTANEAMENTE PARA EVITAR "
                             "DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO USUARIO ->>>> ");
    return {};
}

// An open row of the same type, computer and CMS refuses the access. For type ARVENTIS the row
// must also belong to the same user; for the other types anyone's row counts, the caller's own
// included.
Verificacao CONSISTIR_SESSAO_UNICA(const QString &tipo, qint32 cus, const QString &computador, qint32 cms)
{
    Conexao c = ABRIR_CONEXAO(kLog);
    // Declared after the connection, so it is destroyed first, while the connection still exists.
    Transacao t(c);
    Consulta q(QStringLiteral("SELECT NR_LOG, CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, DT_FECHA, HR_FECHA, SIT_REG "
                              "FROM ARVENTIS_LOG WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND COMPUTADOR = ? AND CMS = ?"),
               {tipo, computador, cms});
    if (tipo == u"ARVENTIS")
        q.add(QStringLiteral("AND CUS = ?"), {cus});
    // Locks the rows it finds and the gap where a matching row would go: a
    // workstation opening such a row meanwhile waits for this check to end.
    q.add(QStringLiteral("ORDER BY NR_LOG FOR UPDATE"));
    const Resultado r = c.consultar(q);
    if (r.vazio()) {
        // With nothing in the way, all the user's open rows are closed, whatever their type or
        // computer, in the transaction that made the check.
        c.executar(QStringLiteral("UPDATE ARVENTIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                  "WHERE SIT_REG = 'E' AND CUS = ?"),
                   {dataBanco(), horaBanco(), cus});
        t.confirmar();
        return Verificacao::aceita();
    }
    // Ends the row locks before the user's name is looked up, so other workstations do not wait
    // for that read. The rows are already in r.
    t.confirmar();
    const Linha &l = r.primeira();
    const QString maquina = l.texto(u"COMPUTADOR");
    if (tipo == u"ARVENTIS")
        return Verificacao::recusada({mensagemSessao(maquina), {}, Aviso::Icone::Nenhum});
    const QString area = textoBloqueioArea(tipo);
    if (area.isEmpty())
        return Verificacao::recusadaSemAviso();
    // The name is that of the user on the row with the lowest NR_LOG, as the query sorts by it.
    const QString nome = OBTER_NOME_USUARIO(static_cast<qint32>(l.inteiro(u"CUS")));
    return Verificacao::recusada({area + nome + QStringLiteral(" >>> LOGADO NO COMPUTADOR->>>>> ") + maquina
                                      + QStringLiteral(" >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR"),
                                  {}, Aviso::Icone::Nenhum});
}

qint32 ABRIR_LOG_ACESSO(qint32 cus, qint32 cms, const QString &computador)
{
    Conexao c = ABRIR_CONEXAO(kLog);
    c.executar(QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                              "VALUES (?, ?, ?, 'ARVENTIS', ?, ?, 'E')"),
               {cus, cms, computador, dataBanco(), horaBanco()});
    // The server keeps the last generated id per connection, so it has to be read from the
    // connection that did the insert.
    return static_cast<qint32>(c.ultimoId());
}

// The condition on SIT_REG keeps the closing times of rows closed earlier. When no row is open the
// update changes nothing.
void FECHAR_LOG_ACESSO(const QString &tipo, qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(kLog);
    c.executar(QStringLiteral("UPDATE ARVENTIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                              "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?"),
               {dataBanco(), horaBanco(), tipo, cus});
}

// The row carries the session's NR_LOG to tie the form to it; the number returned is the new row's
// own id.
qint32 ABRIR_LOG_FORMULARIO(qint32 prc, const Sessao &sessao)
{
    Conexao c = ABRIR_CONEXAO(kLog);
    c.executar(QStringLiteral("INSERT INTO zxtemp_log (NR_LOG, cCUARV, CMS, PRC, CUS, DT_EM, HR_EM, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
               {static_cast<qint64>(sessao.NR_LOG), sessao.cCUARV, sessao.CMS, prc, sessao.CUS, dataBanco(),
                horaBanco()});
    return static_cast<qint32>(c.ultimoId());
}

// Closes all the user's open rows in the chosen table, not just one form's. For ARVENTIS that
// covers every TIPO_LOG, where FECHAR_LOG_ACESSO keeps to one. The result is always 0; failures
// come out as exceptions.
qint32 FECHAR_LOG_FORMULARIO(const QString &tipo, qint32 cus)
{
    // The table name is picked from fixed texts, so tipo never becomes part of the statement. An
    // unknown type throws before a connection is opened.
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
    Conexao c = ABRIR_CONEXAO(kLog);
    c.executar(QStringLiteral("UPDATE ") + tabela
                   + QStringLiteral(" SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?"),
               {dataBanco(), horaBanco(), cus});
    return 0;
}

bool VERIFICAR_CORREIO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return !c.consultar(QStringLiteral("SELECT SPS FROM SIS_CORREIO WHERE SIT_REG = 'E' AND cUS_Dest = ? AND SPS = 925 "
                                       "LIMIT 1"),
                        {cus})
                .vazio();
}

QString OBTER_NOME_COMPUTADOR()
{
    // A name set in the environment wins over the host name and is not cut at a dot, but it is
    // still put in capitals and shortened below.
    QString nome = qEnvironmentVariable("ARVENTIS_COMPUTADOR");
    if (nome.isEmpty()) {
        // The Windows name is the host name's first label.
        nome = QSysInfo::machineHostName();
        // A dot in first place is not cut at, as that would leave an empty name.
        const qsizetype ponto = nome.indexOf(u'.');
        if (ponto > 0)
            nome.truncate(ponto);
    }
    // "estacao-financeiro.local" becomes "ESTACAO-FINANCE". CONSISTIR_SESSAO_UNICA compares names
    // as text, so the same form must be used when a row is written and when it is looked for.
    return nome.toUpper().left(15);
}

} // namespace arv::db
