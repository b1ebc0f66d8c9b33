#pragma once

// Fixture of the registry report: the demo company's rows (the head office 8841
// with its branch 8842 and the client 8843; contracts 8841, the deleted 8842 and
// the branch's 8843 with their prices, one price row deleted and one of a contract
// no longer kept; the return items of both clients at several statuses, sectors and
// item situations, one deleted and one past every ceiling).
#include "banco_teste.h"

#include <QString>
#include <QStringList>

namespace arv::teste::cadastro {

inline QStringList tabelas()
{
    return {QStringLiteral("SIS_RS_CLIENTE"),        QStringLiteral("SIS_PRODUTO"),
            QStringLiteral("SIS_PRODUTO_PNCLIENTE"), QStringLiteral("sis_rs_empresa_diretoria_depto_setor"),
            QStringLiteral("OSZTR_CONTA"),           QStringLiteral("FIN_OCC"),
            QStringLiteral("adm_contrato"),          QStringLiteral("FIN_TABVALCONTRATO"),
            QStringLiteral("OS"),                    QStringLiteral("os_arquivo_posicao"),
            QStringLiteral("FISCAL_ARQLF_ARQENTRADA"), QStringLiteral("fiscal_arqlf_arqsaida"),
            QStringLiteral("fiscal_lfrelretorno"),   QStringLiteral("zxtemp_relderec")};
}

inline void carregar()
{
    BancoTeste &b = BancoTeste::atual();
    b.limpar(QStringLiteral("arventis"), tabelas());
    b.carregarArquivo(QStringLiteral("arventis"), QStringLiteral("db/demo/arventis/8840_relatorio_cadastro.sql"));
}

} // namespace arv::teste::cadastro
