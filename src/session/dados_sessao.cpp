#include "session/dados_sessao.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/relogio.h"

#include <QSettings>

namespace arv::sessao {

Instalacao lerInstalacao()
{
    const QSettings s;
    Instalacao i;
    i.cRSS = s.value(chave::cRSS, 1).toInt();
    i.empresa = s.value(chave::empresa).toString();
    i.codigoEmpresa = s.value(chave::codigoEmpresa, 0).toInt();
    i.moedaPadrao = s.value(chave::moedaPadrao).toString();
    i.atualizador = s.value(chave::atualizador).toString();
    return i;
}

DecisaoValidade decidirValidade(qint32 dias, qint32 prazo)
{
    if (dias > prazo)
        return {Validade::Bloqueio, 0};
    if (dias == prazo)
        return {Validade::Troca, 0};
    if (dias > prazo - 3)
        return {Validade::Aviso, prazo - dias};
    return {Validade::Normal, 0};
}

bool usuarioBloqueado(qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE CUS = ? AND SIT_REG = 'E' AND SPS = ? LIMIT 1"),
                   {cus, SPS_BLOQUEADO})
        .has_value();
}

void BLOQUEAR_USUARIO(qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    c.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPS = ? WHERE CUS = ? AND SIT_REG = 'E'"),
               {SPS_BLOQUEADO, cus});
}

QString mensagemUsuarioBloqueado()
{
    return QStringLiteral("SEU ACESSO AO SISTEMA ARVENTIS ESTA BLOQUEADO ,A SENHA VENCEU SEM SER ATUALIZADA ,"
                          "PROCURE O SUPERVISOR DO SISTEMA PARA LIBERAR O SEU ACESSO");
}

void GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(qint32 cCUARV, qint32 cms, const db::Versao &programa, qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    c.executar(QStringLiteral("INSERT INTO arventis18_modulo_torvalin_ad (cCUARV, CMS, MAIOR, MENOR, REV, CF_EM, DT_EM, "
                              "HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 896, 'E')"),
               {cCUARV, cms, programa.maior, programa.menor, programa.rev - 1, cus, db::dataBanco(), db::horaBanco()});
}

void ATUALIZAR_ABERTURA(const QDate &dia)
{
    // One statement: two workstations opening at once each count once, and the
    // day keeps the time of its first opening.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
    c.executar(QStringLiteral("INSERT INTO ARVENTIS_USER_INFO (DATA, TIME, QTD_V) VALUES (?, ?, 1) "
                              "ON DUPLICATE KEY UPDATE QTD_V = QTD_V + 1"),
               {dia.toString(QStringLiteral("yyyy-MM-dd")), db::horaBanco()});
}

FlagsAcesso lerFlagsAcesso(qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT P_FIN_CCC, P_FIN_CXA FROM sisini_acesso WHERE CUS = ? LIMIT 1"), {cus});
    FlagsAcesso f;
    if (r.vazio())
        return f;
    f.encontrado = true;
    // Exact and case-sensitive, as the old test was.
    f.P_FIN_CCC = r.primeira().texto(u"P_FIN_CCC") == u"S";
    f.P_FIN_CXA = r.primeira().texto(u"P_FIN_CXA") == u"S";
    return f;
}

bool loginDeOutroUsuario(const QString &login, qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE USUARIO = ? AND SIT_REG = 'E' AND CUS <> ? "
                                  "LIMIT 1"),
                   {login, cus})
        .has_value();
}

void GRAVAR_NOVA_SENHA(qint32 cus, const QString &login, QString senha, const QDate &dataSessao)
{
    const QString embaralhada = db::EMBARALHAR_SENHA(senha);
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    db::Transacao t(c);
    c.executar(QStringLiteral("UPDATE SISINI_ACESSO SET ACESSO = ?, USUARIO = ?, DT_ATUA = ? "
                              "WHERE CUS = ? AND SIT_REG = 'E'"),
               {embaralhada, login, dataSessao.toString(QStringLiteral("yyyy-MM-dd")), cus});
    c.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPS = ? WHERE CUS = ? AND SIT_REG = 'E'"),
               {SPS_SENHA_ATUALIZADA, cus});
    t.confirmar();
}

} // namespace arv::sessao
