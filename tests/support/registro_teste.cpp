/*
 * Lets tests empty, read and disturb the error registry, and make writes to a chosen table fail.
 * Changes go through the current BancoTeste, while reading the registry opens a connection of its
 * own. A renamed table stays renamed until the caller renames it back, whereas a forced failure
 * ends with its object.
 */
#include "registro_teste.h"

#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/consulta.h"

namespace arv::teste {

void limparRegistroErros()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis_doc"),
                               {QStringLiteral("ARVENTIS_ERRO"), QStringLiteral("ARVENTIS_ERRO_RELDETALHE")});
}

db::Resultado registroErros()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    return c.consultar(QStringLiteral("SELECT COD_ERRO, PSE, PRC, ERRO, QTDE FROM ARVENTIS_ERRO ORDER BY NR_ERRO"));
}

void renomearTabelaDoc(const QString &de, const QString &para)
{
    // Both names are placed in the SQL text as they are, so they are checked first.
    db::exigirIdentificador(de);
    db::exigirIdentificador(para);
    BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"),
                                       QStringLiteral("RENAME TABLE %1 TO %2;").arg(de, para));
}

FalhaNaTabela::FalhaNaTabela(const QString &banco, const QString &tabela, const QString &evento)
{
    db::exigirIdentificador(tabela);
    if (evento != u"INSERT" && evento != u"UPDATE" && evento != u"DELETE")
        qFatal("evento de gatilho desconhecido");
    BancoTeste &b = BancoTeste::atual();
    // The trigger's name is fixed, so one database can hold one such object at a time.
    gatilho_ = b.nomeBanco(banco) + QStringLiteral(".tst_falha_na_tabela");
    b.admin().executar(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3.%4 FOR EACH ROW "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                           .arg(gatilho_, evento, b.nomeBanco(banco), tabela));
}

FalhaNaTabela::~FalhaNaTabela()
{
    // IF EXISTS covers a table dropped meanwhile, which takes its trigger along.
    BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER IF EXISTS ") + gatilho_);
}

} // namespace arv::teste
