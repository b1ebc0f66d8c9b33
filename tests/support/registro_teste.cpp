#include "registro_teste.h"

#include "banco_teste.h"
#include "core/db/conexao.h"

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
    db::exigirIdentificador(de);
    db::exigirIdentificador(para);
    BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"),
                                       QStringLiteral("RENAME TABLE %1 TO %2;").arg(de, para));
}

} // namespace arv::teste
