#include "finance/ledger/notas_fiscais.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/leitura.h"

namespace arv::lancamentos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

db::Verificacao naoLocalizada()
{
    return db::Verificacao::recusada(db::Aviso{
        QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de "
                       "Janeiro 2018 - Se sua Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO "
                       "SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta Correto!!!!!!"),
        QString(), db::Aviso::Icone::Nenhum});
}

} // namespace

db::Verificacao CONSISTIR_NF_FATURA(qint32 modelo, qint32 pse, qint32 numero)
{
    db::Consulta q(pse == 6401
                       ? QStringLiteral("SELECT NR_NFFAT FROM fin_despesa_arqldesp WHERE SIT_REG = 'E' AND NR_NFFAT = ?")
                       : QStringLiteral("SELECT NR_NFFAT FROM fin_receita_nffatura WHERE SIT_REG = 'E' AND NR_NFFAT = ?"),
                   {numero});
    if (modelo != kQualquerModelo)
        q.add(QStringLiteral("AND mDFat = ?"), {modelo});
    q.add(QStringLiteral("LIMIT 1"));
    if (!db::lerEm(kArventis, q.sql(), q.parametros()).vazio())
        return db::Verificacao::aceita();
    return naoLocalizada();
}

db::Verificacao CONSISTIR_NF_FATURA_DC(qint32 modelo, const QString &tipo, qint32 numero)
{
    QString tabela;
    if (tipo == u"CREDITO")
        tabela = QStringLiteral("fin_receita_nffatura");
    else if (tipo == u"DEBITO")
        tabela = QStringLiteral("fin_despesa_nffatura");
    if (!tabela.isEmpty()) {
        db::Consulta q(QStringLiteral("SELECT 1 FROM ") + tabela
                           + QStringLiteral(" WHERE SIT_REG = 'E' AND NR_NFFAT = ?"),
                       {numero});
        if (modelo != kQualquerModelo)
            q.add(QStringLiteral("AND mDFat = ?"), {QString::number(modelo)});
        q.add(QStringLiteral("LIMIT 1"));
        if (!db::lerEm(kArventis, q.sql(), q.parametros()).vazio())
            return db::Verificacao::aceita();
    }
    return naoLocalizada();
}

} // namespace arv::lancamentos
