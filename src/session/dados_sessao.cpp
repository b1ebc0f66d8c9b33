/*
 * Holds the reads and writes behind sign-in, the main window and the password change. The writers
 * come in pairs: one overload opens a transaction on a named database, the other works on the
 * caller's connection, and both run the same statements. Rows count as live when SIT_REG is 'E'.
 * The password save is the longest path: it scrambles and checks the password first, then updates
 * the access row and the user row in one transaction.
 */
#include "session/dados_sessao.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/passo_gravacao.h"
#include "core/db/gravacao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/senha.h"

#include <QSettings>

namespace arv::sessao {

namespace {
const QString kArventis = QStringLiteral("ARVENTIS");

// The password screen, whose user-row writer records its failures under its own tag.
constexpr qint32 kFormularioSenha = 482;
constexpr int kGravarUsuario = 16;
} // namespace

Instalacao lerInstalacao()
{
    // Without arguments QSettings opens the store of the application's organisation and name, so
    // both must be set before this is called. A missing key gives company 1, party code 0 or empty
    // text.
    const QSettings s;
    Instalacao i;
    i.cRSS = s.value(chave::cRSS, 1).toInt();
    i.empresa = s.value(chave::empresa).toString();
    i.codigoEmpresa = s.value(chave::codigoEmpresa, 0).toInt();
    i.moedaPadrao = s.value(chave::moedaPadrao).toString();
    i.atualizador = s.value(chave::atualizador).toString();
    return i;
}

// The tests run from the oldest password down, so each one may rely on those above having failed.
// With a period of 30, an age of 31 blocks, 30 forces the change, 28 and 29 warn with 2 and 1 days
// left, and 27 or less is normal, since 27 > 30 - 3 is false. A period of 0 forces the change on
// the day itself and blocks from the next.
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
    // Only the presence of a row matters, not its value; a user without a live row counts as not
    // blocked.
    return c.valor(QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE CUS = ? AND SIT_REG = 'E' AND SPS = ? LIMIT 1"),
                   {cus, SPS_BLOQUEADO})
        .has_value();
}

void BLOQUEAR_USUARIO(qint32 cus)
{
    db::executarEmTransacao(kArventis, [&](db::Conexao &c) { BLOQUEAR_USUARIO(c, cus); });
}

void BLOQUEAR_USUARIO(db::Conexao &c, qint32 cus)
{
    db::executarEmTransacao(c, [&](db::Conexao &t) {
        // When the user has no live row nothing is changed and no error is raised.
        t.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPS = ? WHERE CUS = ? AND SIT_REG = 'E'"),
                   {SPS_BLOQUEADO, cus});
    });
}

QString mensagemUsuarioBloqueado()
{
    return QStringLiteral("SEU ACESSO AO SISTEMA ARVENTIS ESTA BLOQUEADO ,A SENHA VENCEU SEM SER ATUALIZADA ,"
                          "PROCURE O SUPERVISOR DO SISTEMA PARA LIBERAR O SEU ACESSO");
}

void GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(qint32 cCUARV, qint32 cms, const db::Versao &programa, qint32 cus)
{
    db::executarEmTransacao(QStringLiteral("ARVENTIS_DOC"), [&](db::Conexao &c) {
        GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(c, cCUARV, cms, programa, cus);
    });
}

void GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(db::Conexao &c, qint32 cCUARV, qint32 cms, const db::Versao &programa,
                                          qint32 cus)
{
    // Date and time come from a single reading, so they cannot fall on two sides of midnight.
    const db::DataHoraBanco agora = db::dataHoraBanco();
    db::executarEmTransacao(c, [&](db::Conexao &t) {
        // REV is stored one below the running program's revision: revision 12 writes 11.
        t.executar(QStringLiteral("INSERT INTO arventis18_modulo_torvalin_ad (cCUARV, CMS, MAIOR, MENOR, REV, CF_EM, "
                                  "DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 896, 'E')"),
                   {cCUARV, cms, programa.maior, programa.menor, programa.rev - 1, cus, agora.data,
                    agora.hora});
    });
}

void ATUALIZAR_ABERTURA(const QDate &dia)
{
    db::executarEmTransacao(QStringLiteral("ARVENTIS_LOG"), [&](db::Conexao &c) { ATUALIZAR_ABERTURA(c, dia); });
}

void ATUALIZAR_ABERTURA(db::Conexao &c, const QDate &dia)
{
    // One statement: two workstations opening at once each count once, and the
    // day keeps the time of its first opening.
    db::executarEmTransacao(c, [&](db::Conexao &t) {
        // The update part depends on a unique key that the day's row repeats. The first opening
        // inserts 1, the second turns it into 2; without such a key each opening would add its own
        // row.
        t.executar(QStringLiteral("INSERT INTO ARVENTIS_USER_INFO (DATA, TIME, QTD_V) VALUES (?, ?, 1) "
                                  "ON DUPLICATE KEY UPDATE QTD_V = QTD_V + 1"),
                   {dia.toString(QStringLiteral("yyyy-MM-dd")), db::horaBanco()});
    });
}

FlagsAcesso lerFlagsAcesso(qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT P_FIN_CCC, P_FIN_CXA FROM sisini_acesso WHERE CUS = ? LIMIT 1"), {cus});
    FlagsAcesso f;
    // A user with no access row gets every flag false, and encontrado tells this apart from a row
    // that allows nothing.
    if (r.vazio())
        return f;
    f.encontrado = true;
    // Exact and case-sensitive, as the old test was.
    f.P_FIN_CCC = r.primeira().texto(u"P_FIN_CCC") == u"S";
    f.P_FIN_CXA = r.primeira().texto(u"P_FIN_CXA") == u"S";
    return f;
}

// A plain read without a lock, good for an early message only; gravarNovaSenha() repeats the test
// under lock, and that one decides.
bool loginDeOutroUsuario(const QString &login, qint32 cus)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE USUARIO = ? AND SIT_REG = 'E' AND CUS <> ? "
                                  "LIMIT 1"),
                   {login, cus})
        .has_value();
}

namespace {

db::Verificacao gravarNovaSenha(db::Conexao &t, db::PassoDaGravacao &passo, qint32 cus, const QString &login,
                                const QString &embaralhada, const QDate &dataSessao)
{
    // The step tracker starts afresh with each run of this unit, so a failure is not recorded
    // under a step left over from before.
    passo.recomecar();
    // The login check again, under lock (it reads the latest rows and locks the
    // place of the name): two users cannot take one login at the same moment.
    if (t.valor(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE USUARIO = ? AND SIT_REG = 'E' AND CUS <> ? "
                               "LIMIT 1 FOR UPDATE"),
                {login, cus}))
        return db::Verificacao::recusada(
            {QStringLiteral("ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO"), {}, db::Aviso::Icone::Nenhum});
    // The user's own row is locked before it is changed, and a user who is no longer live is
    // refused here; otherwise the update below would match nothing and still look like success.
    if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("SISINI_ACESSO"), QStringLiteral("CUS"), cus); !v)
        return v;
    t.executar(QStringLiteral("UPDATE SISINI_ACESSO SET ACESSO = ?, USUARIO = ?, DT_ATUA = ? "
                              "WHERE CUS = ? AND SIT_REG = 'E'"),
               {embaralhada, login, dataSessao.toString(QStringLiteral("yyyy-MM-dd")), cus});
    // The second table is written in the same transaction as the first, so the new password and
    // the status stand or fall together. A failure in here is recorded under this number and name.
    passo.em(kGravarUsuario, QStringLiteral("GRAVAR_SIS_SRS_USUARIO"), [&] {
        t.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPS = ? WHERE CUS = ? AND SIT_REG = 'E'"),
                   {SPS_SENHA_ATUALIZADA, cus});
    });
    return db::Verificacao::aceita();
}

// The save on the link `emTransacao` gives it (the named connection, or the caller's).
template <typename EmTransacao>
db::Verificacao gravarSenhaEm(EmTransacao &&emTransacao, qint32 cus, const QString &login, QString senha,
                              const QDate &dataSessao)
{
    const QString embaralhada = db::EMBARALHAR_SENHA(senha);
    if (const auto caractere = db::caractereNaoArmazenavel(senha))
        return db::Verificacao::recusada(db::avisoSenhaNaoArmazenavel(*caractere));
    // Only from here on is the database touched: a password with a character that cannot be stored
    // has already been refused above, with no transaction opened.
    db::PassoDaGravacao passo(kFormularioSenha);
    return passo.salvar([&] {
        return emTransacao([&](db::Conexao &t) -> db::Verificacao {
            return gravarNovaSenha(t, passo, cus, login, embaralhada, dataSessao);
        });
    });
}

} // namespace

// Both overloads pass a small function that supplies the transaction, so the checks and the order
// of the writes exist only once, in gravarSenhaEm().
db::Verificacao GRAVAR_NOVA_SENHA(qint32 cus, const QString &login, const QString &senha, const QDate &dataSessao)
{
    return gravarSenhaEm([](auto &&unidade) { return db::emTransacao(kArventis, unidade); }, cus, login, senha,
                         dataSessao);
}

db::Verificacao GRAVAR_NOVA_SENHA(db::Conexao &c, qint32 cus, const QString &login, QString senha,
                                  const QDate &dataSessao)
{
    return gravarSenhaEm([&c](auto &&unidade) { return db::emTransacao(c, unidade); }, cus, login, std::move(senha),
                         dataSessao);
}

} // namespace arv::sessao
