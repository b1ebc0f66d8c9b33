/*
 * Records a failure together with the user and workstation it happened to. registrarFalha fills in
 * the missing fields, identificar finds the user in the state of the sign-in or main window, and
 * gravar writes the tag's row and one occurrence row in a single transaction. Identification runs
 * once, before the tries, so a repeated write neither closes the sessions nor looks up the name
 * again.
 */
#include "core/db/registro_erro.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/log_acesso.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/usuarios.h"

namespace arv::db {

namespace {

// A cus of 0 goes with a placeholder in usuario: nobody was identified.
struct Quem {
    qint32 cus = 0;
    QString usuario;
    int cms = 0;
    qint32 cCUARV = 0;
    QString computador;
};

// The length check matters because toInt skips spaces and leading zeros: "099701" would pass the
// range, but identificar cuts the number out by position.
bool processoDeLogin(const QString &prc)
{
    bool ok = false;
    const int n = prc.toInt(&ok);
    return ok && prc.size() == 5 && n >= 99701 && n <= 99720;
}

Quem identificar(const QString &prc)
{
    const EstadoJanelas &j = estadoJanelas();
    Quem q;
    if (processoDeLogin(prc)) {
        if (!j.login.CUS.isEmpty()) {
            q.cus = j.login.CUS.toInt();
            q.usuario = OBTER_NOME_USUARIO(q.cus);
        } else {
            q.usuario = QStringLiteral("SENHA-NAO ID");
        }
        // The last two digits stand in for the CMS: "99705" gives 5.
        q.cms = prc.mid(3, 2).toInt();
        q.cCUARV = j.login.cCUARV.toInt();
        q.computador = j.login.COMPUTADOR;
        return q;
    }
    if (!j.principal.CUS.isEmpty()) {
        q.cus = j.principal.CUS.toInt();
        q.usuario = OBTER_NOME_USUARIO(q.cus);
    } else {
        q.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    q.cms = j.principal.CMS.toInt();
    q.cCUARV = j.principal.cCUARV.toInt();
    q.computador = j.principal.COMPUTADOR.isEmpty() ? QStringLiteral("NÃO IDENTIFICADO") : j.principal.COMPUTADOR;
    // The sign-in branch has returned by now, so only a failure with a user in the main window
    // closes sessions.
    if (!j.principal.CUS.isEmpty())
        FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), q.cus);
    return q;
}

constexpr int kImpasse = 1213; // deadlock: two workstations recording the same tag at once

qint32 gravar(const Falha &f, const Quem &q)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    Transacao t(c);
    std::optional<qint32> existente;
    // Failures without a tag of their own share "999999"; they skip the search and each gets a new
    // row, so unrelated ones are not counted together.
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
                   {f.tag, f.pse, f.prc, QString::number(q.cms), f.proc, QString::number(q.cus), dataBanco(),
                    horaBanco()});
        // Must be read before the occurrence row is inserted, since that insert may replace the
        // connection's last id.
        numero = static_cast<qint32>(c.ultimoId());
    }
    c.executar(QStringLiteral("INSERT INTO ARVENTIS_ERRO_RELDETALHE (NR_ERRO, cCUARV, COMPUTADOR, CUS, USUARIO, "
                              "DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
               {QString::number(numero), QString::number(q.cCUARV), q.computador, QString::number(q.cus),
                q.usuario, dataBanco(), horaBanco()});
    t.confirmar();
    return numero;
}

} // namespace

qint32 registrarFalha(Falha f)
{
    if (f.tag.isEmpty())
        f.tag = QStringLiteral("999999");
    if (f.pse.isEmpty())
        f.pse = QStringLiteral("1");
    if (f.prc.isEmpty())
        f.prc = QStringLiteral("1");
    const Quem q = identificar(f.prc);
    // Three tries at most, for deadlocks only. Each one takes a new transaction, and the server
    // has undone the one that lost, so QTDE is not counted twice.
    for (int tentativa = 0;; ++tentativa) {
        try {
            return gravar(f, q);
        } catch (const ErroBanco &e) {
            if (e.codigoNativo() != kImpasse || tentativa >= 2)
                throw;
        }
    }
}

} // namespace arv::db
