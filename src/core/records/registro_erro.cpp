#include "core/records/registro_erro.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/log_acesso.h"
#include "core/records/usuarios.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace arv::db {

namespace {

struct Quem {
    qint32 cus = 0;
    QString usuario;
    int cms = 0;
    qint32 cCUARV = 0;
    QString computador;
};

// One failure as it is written to the registry, with the moment it happened.
struct Ocorrencia {
    Falha falha;
    Quem quem;
    QString data; // "yyyy-MM-dd"
    QString hora; // "HH:mm:ss"
};

bool processoDeLogin(const QString &prc)
{
    bool ok = false;
    const int n = prc.toInt(&ok);
    return ok && prc.size() == 5 && n >= 99701 && n <= 99720;
}

// The user's name; when the server is away the failure is still told and kept.
QString nomeDoUsuario(qint32 cus)
{
    try {
        return OBTER_NOME_USUARIO(cus);
    } catch (const ErroBanco &) {
        return QStringLiteral("NÃO IDENTIFICADO");
    }
}

Quem identificar(const QString &prc)
{
    const EstadoJanelas &j = estadoJanelas();
    Quem q;
    if (processoDeLogin(prc)) {
        if (!j.login.CUS.isEmpty()) {
            q.cus = j.login.CUS.toInt();
            q.usuario = nomeDoUsuario(q.cus);
        } else {
            q.usuario = QStringLiteral("SENHA-NAO ID");
        }
        q.cms = prc.mid(3, 2).toInt();
        q.cCUARV = j.login.cCUARV.toInt();
        q.computador = j.login.COMPUTADOR;
        return q;
    }
    if (!j.principal.CUS.isEmpty()) {
        q.cus = j.principal.CUS.toInt();
        q.usuario = nomeDoUsuario(q.cus);
    } else {
        q.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    q.cms = j.principal.CMS.toInt();
    q.cCUARV = j.principal.cCUARV.toInt();
    q.computador = j.principal.COMPUTADOR.isEmpty() ? QStringLiteral("NÃO IDENTIFICADO") : j.principal.COMPUTADOR;
    if (!j.principal.CUS.isEmpty()) {
        try {
            FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), q.cus);
        } catch (const ErroBanco &) {
            // The server is away: the session stays open, as after a power cut.
        }
    }
    return q;
}

qint32 gravar(const Ocorrencia &o)
{
    const Falha &f = o.falha;
    const Quem &q = o.quem;
    // Two workstations recording the same tag at once may deadlock on the tag's
    // place in the index: the runner records it again, and it then counts.
    return emTransacao(QStringLiteral("ARVENTIS_DOC"), [&](Conexao &c) {
        std::optional<qint32> existente;
        if (f.tag != u"999999") {
            // Locks the tag's live row (or the gap where it would go) until commit,
            // so a concurrent failure of the same tag counts instead of duplicating.
            const auto nr = c.valor(QStringLiteral("SELECT NR_ERRO FROM ARVENTIS_ERRO WHERE COD_ERRO = ? "
                                                   "AND SIT_REG = 'E' AND SPS = 975 ORDER BY NR_ERRO LIMIT 1 FOR UPDATE"),
                                    {f.tag});
            if (nr)
                existente = nr->toInt();
        }
        qint32 numero;
        if (existente) {
            numero = *existente;
            c.executar(QStringLiteral("UPDATE ARVENTIS_ERRO SET QTDE = QTDE + 1 WHERE SIT_REG = 'E' AND NR_ERRO = ?"),
                       {numero});
        } else {
            c.executar(QStringLiteral("INSERT INTO ARVENTIS_ERRO (COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, "
                                      "HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, '1', ?, ?, ?, '975', 'E')"),
                       {f.tag, f.pse, f.prc, QString::number(q.cms), f.proc, QString::number(q.cus), o.data, o.hora});
            numero = static_cast<qint32>(c.ultimoId());
        }
        c.executar(QStringLiteral("INSERT INTO ARVENTIS_ERRO_RELDETALHE (NR_ERRO, cCUARV, COMPUTADOR, CUS, USUARIO, "
                                  "DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {QString::number(numero), QString::number(q.cCUARV), q.computador, QString::number(q.cus),
                    q.usuario, o.data, o.hora});
        return numero;
    });
}

// ---- Failures kept on the workstation until the server is back --------------

QString arquivoPendentes()
{
    // The installation folder when one is named (tests, scripts), otherwise the
    // user's own data folder: the program's folder may not be writable.
    QString pasta = qEnvironmentVariable("ARVENTIS_HOME");
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(pasta);
    return pasta + QStringLiteral("/falhas_pendentes.jsonl");
}

QByteArray paraLinha(const Ocorrencia &o)
{
    const QJsonObject j{{QStringLiteral("pse"), o.falha.pse},       {QStringLiteral("prc"), o.falha.prc},
                        {QStringLiteral("tag"), o.falha.tag},       {QStringLiteral("proc"), o.falha.proc},
                        {QStringLiteral("cus"), o.quem.cus},        {QStringLiteral("usuario"), o.quem.usuario},
                        {QStringLiteral("cms"), o.quem.cms},        {QStringLiteral("cCUARV"), o.quem.cCUARV},
                        {QStringLiteral("computador"), o.quem.computador}, {QStringLiteral("data"), o.data},
                        {QStringLiteral("hora"), o.hora}};
    return QJsonDocument(j).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Ocorrencia> deLinha(const QByteArray &linha)
{
    const QJsonDocument d = QJsonDocument::fromJson(linha);
    if (!d.isObject())
        return std::nullopt;
    const QJsonObject j = d.object();
    Ocorrencia o;
    o.falha = {j.value(u"pse").toString(), j.value(u"prc").toString(), j.value(u"tag").toString(),
               j.value(u"proc").toString()};
    o.quem = {j.value(u"cus").toInt(), j.value(u"usuario").toString(), j.value(u"cms").toInt(),
              j.value(u"cCUARV").toInt(), j.value(u"computador").toString()};
    o.data = j.value(u"data").toString();
    o.hora = j.value(u"hora").toString();
    if (o.falha.tag.isEmpty() || o.data.isEmpty())
        return std::nullopt;
    return o;
}

void guardarPendente(const Ocorrencia &o)
{
    const QString caminho = arquivoPendentes();
    QLockFile trava(caminho + QStringLiteral(".lock"));
    if (!trava.tryLock(2000))
        return;
    QFile f(caminho);
    if (f.open(QIODevice::Append))
        f.write(paraLinha(o));
}

} // namespace

qint32 registrarFalha(Falha f)
{
    // A server found silent is not waited for again: the user was told the failure
    // (a lost link told first what became of the save) and the program ends soon
    // after; the failure is kept here and recorded when the server answers.
    const SemEsperarServidorCalado semEspera;
    if (f.tag.isEmpty())
        f.tag = QStringLiteral("999999");
    if (f.pse.isEmpty())
        f.pse = QStringLiteral("1");
    if (f.prc.isEmpty())
        f.prc = QStringLiteral("1");
    const DataHoraBanco agora = dataHoraBanco();
    const Ocorrencia o{f, identificar(f.prc), agora.data, agora.hora};
    try {
        registrarFalhasPendentes();
        return gravar(o);
    } catch (const ErroBanco &) {
        // The server is away: the failure is kept here and recorded when it is back.
        guardarPendente(o);
        throw;
    }
}

int registrarFalhasPendentes()
{
    const QString caminho = arquivoPendentes();
    if (!QFile::exists(caminho))
        return 0;
    QLockFile trava(caminho + QStringLiteral(".lock"));
    if (!trava.tryLock(2000))
        return 0;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> linhas = f.readAll().split('\n');
    f.close();
    int gravadas = 0;
    QByteArray restantes;
    bool parou = false;
    for (const QByteArray &linha : linhas) {
        if (linha.trimmed().isEmpty())
            continue;
        const std::optional<Ocorrencia> o = deLinha(linha);
        if (!o)
            continue; // a line that cannot be read is dropped, not retried for ever
        if (!parou) {
            try {
                gravar(*o);
                ++gravadas;
                continue;
            } catch (const ErroBanco &) {
                parou = true; // still away: the rest waits, in order
            }
        }
        restantes += linha + '\n';
    }
    if (restantes.isEmpty()) {
        QFile::remove(caminho);
    } else {
        QSaveFile novo(caminho);
        if (novo.open(QIODevice::WriteOnly)) {
            novo.write(restantes);
            novo.commit();
        }
    }
    return gravadas;
}

} // namespace arv::db
