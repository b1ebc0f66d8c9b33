/*
 * Keeps a running balance per account and day by building SQL around the table and column names it
 * is given. moverSaldoDiario makes sure the day has a row, carrying the previous balance forward
 * if it must create one, and then shifts that day and the later ones together. Its range
 * conditions compare numeroDoDia, computed in the database, with chaveDoDia, computed here, so the
 * two must give the same form.
 */
#include "finance/ledger/saldo_diario.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"

namespace arv::lancamentos {

QString numeroDoDia(const QString &coluna)
{
    // SUBSTRING counts from 1, so the year starts at 7, the month at 4 and the day at 1:
    // 31/12/2024 becomes 20241231. With a fixed width and the year first, text order is date
    // order.
    return QStringLiteral("CONCAT(SUBSTRING(") + coluna + QStringLiteral(", 7, 4), SUBSTRING(") + coluna
        + QStringLiteral(", 4, 2), SUBSTRING(") + coluna + QStringLiteral(", 1, 2))");
}

QString chaveDoDia(const QDate &dia)
{
    return dia.toString(QStringLiteral("yyyyMMdd"));
}

void moverSaldoDiario(db::Conexao &c, const TabelaSaldoDiario &t, const QString &conta, const QDate &dia,
                      texto::Dinheiro valor)
{
    const QString tabela = QString::fromLatin1(t.tabela);
    const QString colunaConta = QString::fromLatin1(t.conta);
    const QString colunaDia = QString::fromLatin1(t.dia);
    const QString colunaSaldo = QString::fromLatin1(t.saldo);
    const QString numero = numeroDoDia(colunaDia);
    const QString textoDia = texto::FORMATAR_DATA(dia);
    const QString chave = chaveDoDia(dia);
    // Locking reads: they see what the save that held the account before this one wrote.
    const bool temDia = c.valor(QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") + colunaConta
                                    + QStringLiteral(" = ? AND ") + colunaDia + QStringLiteral(" = ? FOR UPDATE"),
                                {conta, textoDia})
                            .has_value();
    if (!temDia) {
        // The new row opens with the earlier balance alone, because the update below includes this
        // day and adds the amount. With 100 on the 10th and 130 on the 15th, moving 50 on the 12th
        // inserts 100 there, and the update then makes the 12th 150 and the 15th 180.
        const std::optional<QString> anterior =
            c.valor(QStringLiteral("SELECT ") + colunaSaldo + QStringLiteral(" FROM ") + tabela
                        + QStringLiteral(" WHERE ") + colunaConta + QStringLiteral(" = ? AND ") + numero
                        + QStringLiteral(" < ? ORDER BY ") + numero + QStringLiteral(" DESC LIMIT 1 FOR UPDATE"),
                    {conta, chave});
        c.executar(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunaConta + QStringLiteral(", ")
                       + colunaDia + QStringLiteral(", ") + colunaSaldo + QStringLiteral(") VALUES (?, ?, ?)"),
                   {conta, textoDia, anterior.value_or(QStringLiteral("0"))});
    }
    c.executar(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + colunaSaldo + QStringLiteral(" = ")
                   + colunaSaldo + QStringLiteral(" + ? WHERE ") + colunaConta + QStringLiteral(" = ? AND ") + numero
                   + QStringLiteral(" >= ?"),
               {valor.paraBanco(), conta, chave});
}

} // namespace arv::lancamentos
