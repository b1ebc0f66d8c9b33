/*
 * Reverses a stored exchange operation inside one transaction. It locks the operation's row,
 * refuses if there is none or if a bill of its payable is already settled, then writes the
 * reversal register and deletes the revenue, the payable, the operation and its bordero. Both
 * refusals return before the first write, so a refused reversal changes nothing. The caller tells
 * the outcomes apart by the result, which carries either a refusal notice or the register's
 * number.
 */
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_gravacao.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/guardas.h"
#include "finance/ledger/estorno.h"
#include "finance/postings/exchange/cambio_bordero.h"

namespace arv::lancamentos::cambio {

namespace {

db::Aviso aviso(const QString &texto)
{
    return db::Aviso{texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

} // namespace

EstornoCambio estornarOperacao(db::Conexao &c, const PedidoEstornoCambio &p, const db::Sessao &s)
{
    // The register's writer has a trap of its own: its failure is told under its tag.
    db::PassoDaGravacao passo(430);
    return passo.salvar([&] {
        return db::emTransacao(c, [&](db::Conexao &cx) {
            // Stands inside the transaction body together with a fresh result, so nothing from an
            // earlier run of the body would carry over.
            passo.recomecar();
            EstornoCambio r;
            // The lock lasts until the transaction ends, so a second reversal of the same
            // operation waits, then finds no row and gets the refusal below.
            const db::Resultado operacao =
                cx.consultar(QStringLiteral("SELECT NR_RECEITA, NR_DESPESA FROM fin_cambio WHERE nCAMBIO = ? "
                                            "AND SIT_REG = 'E' FOR UPDATE"),
                             {p.nCambio});
            if (operacao.vazio()) {
                r.recusa = aviso(QStringLiteral("Cambio Nr ") + QString::number(p.nCambio)
                                 + QStringLiteral(" Não Localizado, Nada Foi Estornado !"));
                return r;
            }
            // Either number may be null. Each side is then skipped on its own, and an operation
            // with neither loses just its own rows and its bordero.
            const std::optional<qint64> receita = operacao.primeira().numero(u"NR_RECEITA");
            const std::optional<qint64> despesa = operacao.primeira().numero(u"NR_DESPESA");

            // A paid bill of the payable is reversed on its own screen first.
            if (despesa) {
                // Only settlements with status 'E' count. The ordering fixes which bill the notice
                // names: with bills 12 and 15 both settled, it names 12.
                const std::optional<QString> paga = cx.valor(
                    QStringLiteral("SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D "
                                   "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                                   "AND B.SIT_REG = 'E' "
                                   "WHERE D.NR_DESPESA = ? ORDER BY D.NR_DUPLICATA LIMIT 1 FOR UPDATE"),
                    {*despesa});
                if (paga) {
                    r.recusa = aviso(
                        QStringLiteral("A DUPLICATA ") + *paga
                        + QStringLiteral(" DA DESPESA DA OPERAÇÃO JÁ FOI BAIXADA, ESTORNE A BAIXA ANTES !"));
                    return r;
                }
            }

            Justificativa j;
            j.PSE = p.PSE;
            j.CES = p.CES;
            j.texto = p.justificativa;
            r.NR_REGEST = passo.em(QStringLiteral("Y-0454-00042"), QStringLiteral("GRAVAR_REG_ESTORNO"), [&] {
                return GRAVAR_REG_ESTORNO(cx, j, QStringLiteral("CAMBIO"), static_cast<qint32>(p.nCambio), {}, s);
            });

            if (receita) {
                // Every settlement of every invoice goes, with its movement, deposit and
                // settlement row, taken off one at a time as the settled-invoice removal
                // does; the titles go below, so no title keeps a settlement. The
                // operations stay, and the only register row is the operation's own.
                const db::Resultado baixas = cx.consultar(
                    QStringLiteral("SELECT B.NR_FATURA FROM fin_receita_fatura F "
                                   "JOIN fin_receita_fatura_baixa B ON B.NR_FATURA = F.NR_FATURA AND B.SIT_REG = 'E' "
                                   "WHERE F.NR_RECEITA = ? ORDER BY B.NR_FATURA, B.nBAIXA FOR UPDATE"),
                    {*receita});
                // The join yields one row per settlement, not per invoice: an invoice 7 with three
                // settlements comes three times, and the removal runs three times with 7. The read
                // goes through the invoice rows, so it must come before their deletion.
                for (const db::Linha &l : baixas)
                    db::EXCLUIR_BAIXA_FATURA(cx, QStringLiteral("DEPOSITO"),
                                             static_cast<qint32>(l.inteiro(u"NR_FATURA")));
                cx.executar(QStringLiteral("DELETE FROM fin_receita_fatura WHERE NR_RECEITA = ?"), {*receita});
                cx.executar(QStringLiteral("DELETE FROM fin_receita WHERE NR_RECEITA = ?"), {*receita});
            }
            if (despesa) {
                // The bills go before the payable they point to, as the invoices go before their
                // revenue.
                cx.executar(QStringLiteral("DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = ?"), {*despesa});
                cx.executar(QStringLiteral("DELETE FROM fin_despesa WHERE NR_DESPESA = ?"), {*despesa});
            }
            // Goes after the revenue and the payable, whose numbers were read from this row.
            cx.executar(QStringLiteral("DELETE FROM fin_cambio WHERE nCAMBIO = ?"), {p.nCambio});
            cx.executar(QStringLiteral("DELETE FROM fin_cambio_bordero WHERE nCAMBIO = ?"), {p.nCambio});
            return r;
        });
    });
}

} // namespace arv::lancamentos::cambio
