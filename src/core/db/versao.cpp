/*
 * Compares the program's version with the one registered per module, raises the registry when the
 * program is newer, and separately finds databases that lack schema files this build expects. The
 * sign-in check reads, decides and writes inside one transaction, and builds its message only
 * after that transaction has ended. The schema check writes nothing: it gathers the expected files
 * per database key, subtracts the recorded ones and returns the rest. That list is what the
 * message function turns into text for the user.
 */
#include "core/db/versao.h"

#include "core/db/configuracao_ini.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <utility>

namespace arv::db {

namespace {

// A registry value as a number: its leading digits, 0 when there are none.
qint64 numero(const QString &texto)
{
    // Only the leading run of digits counts: " 7b" gives 7, while "v7" and an empty text give 0.
    const QString t = texto.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit())
        ++n;
    return n == 0 ? 0 : t.left(n).toLongLong();
}

} // namespace

Versao versaoPrograma()
{
    return {ARV_VERSION_MAJOR, ARV_VERSION_MINOR, ARV_VERSION_PATCH};
}

// The parts are compared from major to revision, and the first that differs decides. With the
// program at 18.2.5, a registered 18.2.3 gives "ATUALIZAR" and 18.3.0 gives "SIM". A different
// major gives "SIM" in either direction, so a registry at 17.9.9 is not raised either.
QString compararVersao(const QString &maior, const QString &menor, const QString &rev, const Versao &programa)
{
    const QString sim = QStringLiteral("SIM");
    const QString atualizar = QStringLiteral("ATUALIZAR");
    if (numero(maior) != programa.maior)
        return sim;
    if (const qint64 m = numero(menor); m != programa.menor)
        return m < programa.menor ? atualizar : sim;
    if (const qint64 r = numero(rev); r != programa.rev)
        return r < programa.rev ? atualizar : sim;
    return QStringLiteral("ATUALIZADO-OK");
}

ComAviso<QString> VERIFICAR_VERSAO(const QString &modulo, qint32 cus)
{
    const Versao p = versaoPrograma();
    struct Lida {
        QString maior, menor, rev, resposta;
    };
    // The unit may run again whole after a conflict, so its result is built inside the lambda and
    // nothing captured is changed.
    const Lida lida = emTransacao(QStringLiteral("ARVENTIS_DOC"), [&](Conexao &c) {
        // Locked, so two workstations raising the registry at once record one raise.
        const Resultado r = c.consultar(QStringLiteral("SELECT MAIOR, MENOR, REV FROM arventis18_modulo_torvalin "
                                                       "WHERE SIT_REG = 'E' AND CMS = ? FOR UPDATE"),
                                        {modulo});
        Lida l;
        if (!r.vazio()) {
            l.maior = r.primeira().texto(u"MAIOR");
            l.menor = r.primeira().texto(u"MENOR");
            l.rev = r.primeira().texto(u"REV");
        }
        // Without a registry row the three texts stay empty and count as 0.0.0, which gives "SIM"
        // unless the program's own major is 0. The UPDATE below therefore runs only when a row was
        // found, or when that major is 0.
        l.resposta = compararVersao(l.maior, l.menor, l.rev, p);
        if (l.resposta != u"ATUALIZAR")
            return l;
        // One reading of the clock serves both statements, so the registry row and its history row
        // carry the same date and time.
        const DataHoraBanco agora = dataHoraBanco();
        const QString &data = agora.data;
        const QString &hora = agora.hora;
        // The raise and its history row go together.
        c.executar(QStringLiteral("UPDATE arventis18_modulo_torvalin SET MAIOR = ?, MENOR = ?, REV = ?, CF_ATUA = ?, "
                                  "DT_ATUA = ?, HR_ATUA = ? WHERE SIT_REG = 'E' AND CMS = ?"),
                   {p.maior, p.menor, QString::number(p.rev), cus, data, hora, modulo});
        c.executar(QStringLiteral("INSERT INTO arventis18_modulo_torvalin_atualizacao (CMS, MAIOR, MENOR, REV, CF_ATUA, "
                                  "DT_ATUA, HR_ATUA, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {modulo, QString::number(p.maior), QString::number(p.menor), QString::number(p.rev),
                    QString::number(cus), data, hora});
        // Still holds the version read before the UPDATE, which the message needs as the previous
        // one.
        return l;
    });
    const QString &resposta = lida.resposta;
    // Only a raise has something to tell; the other two answers go back without a message.
    if (resposta != u"ATUALIZAR")
        return {resposta, std::nullopt};
    const QString &maior = lida.maior;
    const QString &menor = lida.menor;
    const QString &rev = lida.rev;
    const QString texto = QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - ARVENTIS18 Versão "
                                         "Anterior >> ")
        + maior + u'.' + menor + u'.' + rev + QStringLiteral(" Nova Versao ") + QString::number(p.maior) + u'.'
        + QString::number(p.menor) + u'.' + QString::number(p.rev);
    return {resposta, Aviso{texto, {}, Aviso::Icone::Nenhum}};
}

namespace {

constexpr int kTabelaInexistente = 1146; // ER_NO_SUCH_TABLE
// Files named per database in the message; the rest are counted.
constexpr qsizetype kArquivosCitados = 5;

QString textoVersao(const Versao &v)
{
    return QStringLiteral("%1.%2.%3").arg(v.maior).arg(v.menor).arg(v.rev);
}

} // namespace

// The result holds only databases found lacking files. Stopping early keeps what was gathered so
// far, so an empty result does not prove that every database was checked.
std::vector<BancoDesatualizado> bancosDesatualizados()
{
    // The keys of db/ in their order, each with the schema files it brings.
    QStringList chaves;
    // QHash iterates in no fixed order, so the key list keeps the order of first appearance and
    // this map serves only for lookups.
    QHash<QString, QStringList> esperados;
    for (const EsquemaDoPrograma &e : esquemasDoPrograma()) {
        const QString chave = QString::fromLatin1(e.chave);
        if (!esperados.contains(chave))
            chaves << chave;
        esperados[chave] << QString::fromLatin1(e.arquivo);
    }
    std::vector<BancoDesatualizado> r;
    for (const QString &chave : chaves) {
        // The connection whose settings file the upgrade reads for this key.
        const QString nome = chave.toUpper();
        const QString arquivo = arquivoDaConexao(nome);
        const std::optional<EstadoIni> ini = lerConfiguracao(arquivo);
        if (!ini)
            continue; // the settings check tells of it
        Conexao c = ABRIR_CONEXAO(nome);
        // Leaves the whole loop, not just this key: the databases after it are not tried either.
        if (!c.conectado())
            break;
        QSet<QString> aplicados;
        try {
            const Resultado lidos = c.consultar(
                QStringLiteral("SELECT ARQUIVO FROM ARV_MIGRACAO WHERE CHAVE = ? AND PARTE = 'schema'"), {chave});
            // When the table does not exist the set stays empty, so every expected file counts as
            // missing. Any other database error ends the loop, since an unread record must not be
            // taken for an empty one.
            for (int i = 0; i < lidos.linhas(); ++i)
                aplicados.insert(lidos[i].texto(u"ARQUIVO"));
        } catch (const ErroBanco &e) {
            // No record at all: no upgrade of this program ever ran on it.
            if (e.codigoNativo() != kTabelaInexistente)
                break;
        }
        BancoDesatualizado b{nome, QFileInfo(arquivo).fileName(), ini->banco, {}};
        // Only expected files are looked up, so recorded names unknown to this build have no
        // effect. The missing ones keep the order in which the program lists them.
        for (const QString &esperado : std::as_const(esperados[chave]))
            if (!aplicados.contains(esperado))
                b.faltam << esperado;
        if (!b.faltam.isEmpty())
            r.push_back(std::move(b));
    }
    return r;
}

// One heading, one line per database and one closing instruction, joined by line breaks. An empty
// list still yields the heading and the instruction, so the caller has to test for it.
QString mensagemBancosDesatualizados(const std::vector<BancoDesatualizado> &bancos)
{
    QStringList linhas;
    linhas << QStringLiteral("Os bancos de dados abaixo são de uma versão anterior à deste programa (%1) e não podem "
                             "ser usados por ele:")
                  .arg(textoVersao(versaoPrograma()));
    for (const BancoDesatualizado &b : bancos) {
        // With seven files missing, the first five are named and "e mais 2" follows; with exactly
        // five, no count is added.
        QStringList citados = b.faltam.mid(0, kArquivosCitados);
        if (b.faltam.size() > kArquivosCitados)
            citados << QStringLiteral("e mais %1").arg(b.faltam.size() - kArquivosCitados);
        // The texts go in through a single arg() call, which replaces all the markers in one pass:
        // a percent sign inside a database or file name is not taken for a marker.
        linhas << QStringLiteral("- %1 (%2): %3 desta versão não %4 (%5).")
                      .arg(b.banco, b.arquivoIni,
                           b.faltam.size() == 1 ? QStringLiteral("1 arquivo de esquema")
                                                : QStringLiteral("%1 arquivos de esquema").arg(b.faltam.size()),
                           b.faltam.size() == 1 ? QStringLiteral("foi aplicado") : QStringLiteral("foram aplicados"),
                           citados.join(QStringLiteral(", ")));
    }
    const QString pasta = QDir::toNativeSeparators(pastaInstalacao());
    // The marker %1 stands twice in the text and one arg() call fills both places.
    linhas << QStringLiteral("Atualize-os com a ferramenta de atualização desta versão antes de usar o programa: "
                             "scripts/db upgrade --home %1 (ou arventis-db upgrade --home %1). Nenhum dado é apagado.")
                  .arg(pasta);
    return linhas.join(u'\n');
}

} // namespace arv::db
