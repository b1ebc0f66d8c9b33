#pragma once

#include "checks/veredito.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"

#include "teste_main.h"

#include <QTest>

namespace arv::teste {

inline BancoTeste &banco()
{
    return BancoTeste::atual();
}

// One statement with its bound values on the business database.
inline void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    try {
        c.executar(sql, valores);
    } catch (const db::ErroBanco &e) {
        qWarning("%s: %s", qPrintable(e.sql()), qPrintable(e.mensagem()));
        throw;
    }
}

// The guards' tables, until every schema file runs after the files of the
// tables it changes: the migration is idempotent, so loading it again is harmless.
inline void prepararTabelasDasVerificacoes()
{
    banco().carregarArquivo(QStringLiteral("arventis"), QStringLiteral("db/schema/arventis/1800_verificacoes.sql"));
    banco().carregarArquivo(QStringLiteral("confarv"), QStringLiteral("db/schema/confarv/1800_verificacoes.sql"));
}

// A status text for the messages that name one.
inline void textoDoStatus(qint32 sps, const QString &texto)
{
    executar(QStringLiteral("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (?, ?, 'E') "
                            "ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS)"),
             {sps, texto});
}

// The verdict as a user would meet it: admitted, or the message box's text,
// title and icon.
inline void conferirVeredito(const verificacoes::Veredito &v, bool admitido, const QString &texto = {},
                             const QString &titulo = {}, int icone = 0)
{
    QCOMPARE(v.ok, admitido);
    if (admitido) {
        QVERIFY(!v.aviso);
        return;
    }
    QVERIFY(v.aviso.has_value());
    QCOMPARE(v.aviso->texto, texto);
    QCOMPARE(v.aviso->titulo, titulo);
    QCOMPARE(static_cast<int>(v.aviso->icone), icone);
}

// The verdict against the expected columns of the current data row
// (admitido, texto, titulo, icone).
inline void conferirVereditoDaLinha(const verificacoes::Veredito &v)
{
    QFETCH(bool, admitido);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(int, icone);
    conferirVeredito(v, admitido, texto, titulo, icone);
}

inline constexpr int kSemIcone = static_cast<int>(db::Aviso::Icone::Nenhum);
inline constexpr int kInformacao = static_cast<int>(db::Aviso::Icone::Informacao);
inline constexpr int kExclamacao = static_cast<int>(db::Aviso::Icone::Exclamacao);

} // namespace arv::teste
