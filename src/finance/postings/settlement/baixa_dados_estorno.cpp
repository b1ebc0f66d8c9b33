// The reversal of the settlement data unit: one settlement undone in one
// transaction and the title given its open status back.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/estorno.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/valores.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

namespace arv::lancamentos::baixa {

namespace v = valores;
using namespace detalhe;
using texto::Dinheiro;

// Picks the open status a title returns to once its settlement is undone. The adjustment flag
// counts only when the payment fell on the due date, the protest flag only when it did not. A bill
// due and paid on 10/03 with an adjustment gives 731; the same bill paid on 12/03 and protested
// gives 733, while a protested receivable gives 798.
qint32 statusEstornado(Lado lado, const QDate &pagamento, const QDate &vencimento, bool ajustado, bool protestado)
{
    // The validity test matters because two null QDate values compare equal: without it a title
    // with neither date would be taken as paid on its due date.
    const bool noVencimento = pagamento.isValid() && pagamento == vencimento;
    if (lado == Lado::Pagar)
        return noVencimento ? (ajustado ? 731 : 730) : (protestado ? 733 : 732);
    return noVencimento ? (ajustado ? 793 : 790) : (protestado ? 798 : 795);
}

QString textoEstornoConcluido()
{
    return QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!");
}

namespace {

// Asks the catalogue of the connected schema, so a table of the same name in another schema does
// not count. A missing answer is read as zero, which means no such column.
bool existeColuna(db::Conexao &c, const QString &tabela, const QString &coluna)
{
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                   {tabela, coluna})
               .value_or(QStringLiteral("0"))
           != u"0";
}

// The movements of a settlement with their deposit or withdrawal details.
void apagarMovimentos(db::Conexao &c, qint32 nBAIXA)
{
    // The detail keys are held only in the movement rows, so they are read before those rows are
    // deleted. FOR UPDATE keeps the movements locked until the transaction ends.
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT NR_MOVE, nSAQUE, nDEPO FROM FIN_CONTA_MOVE WHERE nBaixa = ? FOR UPDATE"),
                    {nBAIXA});
    for (const db::Linha &l : r) {
        if (!l.nulo(u"nSAQUE"))
            c.executar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE_SAQUE WHERE nSAQUE = ?"), {l.inteiro(u"nSAQUE")});
        if (!l.nulo(u"nDEPO"))
            c.executar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE_DEPO WHERE nDEPO = ?"), {l.inteiro(u"nDEPO")});
    }
    // Runs outside the loop, so movements with neither a withdrawal nor a deposit key go as well.
    c.executar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE WHERE nBaixa = ?"), {nBAIXA});
}

// Tells whether the title has an active protest, which steers statusEstornado for payments off the
// due date. A database that keeps no protest register simply answers false.
bool protestado(db::Conexao &c, Lado lado, qint32 numero)
{
    const Tabelas &t = tabelas(lado);
    // The table is tested first, in lower case as tabelasExistentes holds the names, and then the
    // number column of this side. Without both tests the count below would fail on a database
    // lacking either one, and the reversal with it.
    if (!tabelasExistentes(c).contains(QStringLiteral("fin_dcc_protesto"))
        || !existeColuna(c, QStringLiteral("fin_dcc_protesto"), t.numero))
        return false;
    // A null SIT_REG counts as active through COALESCE. The column name is joined into the text
    // because SQL parameters can only stand for values.
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM fin_dcc_protesto WHERE ") + t.numero
                       + QStringLiteral(" = ? AND COALESCE(SIT_REG, 'E') = 'E'"),
                   {numero})
               .value_or(QStringLiteral("0"))
           != u"0";
}

} // namespace

namespace {

// Undoes one settlement on the given connection. The order matters: lock and check, write the
// register, remove movements, take adjustments and fee back, compute the status from what is left,
// and delete the settlement rows last.
ResultadoEstorno estornar(db::Conexao &conexao, const PedidoEstorno &p, const db::Sessao &s, db::PassoDaGravacao &passo)
{
    return db::emTransacao(conexao, [&](db::Conexao &c) {
        // First in the callback, with the result built after it, so a run of the callback carries
        // nothing over from an earlier one.
        passo.recomecar();
        ResultadoEstorno r;
        const Tabelas &t = tabelas(p.lado);
        const QString tipo = p.lado == Lado::Pagar ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA");
        const db::Resultado titulo = c.consultar(QStringLiteral("SELECT DT_VCTO, SIT_REG FROM ") + t.titulo
                                                     + QStringLiteral(" WHERE ") + t.numero
                                                     + QStringLiteral(" = ? FOR UPDATE"),
                                                 {p.titulo});
        // Matches the title and the settlement number together, so a number belonging to another
        // title finds nothing. The inner join also makes a settlement without its operation link
        // count as not found.
        const db::Resultado baixado = c.consultar(
            QStringLiteral("SELECT BX.DT_PAGO, X.NR_OPCX, X.LANCAMENTO FROM ") + t.baixado
                + QStringLiteral(" BX JOIN fin_conta_opcx_baixa X ON X.nBAIXA = BX.nBAIXA WHERE BX.") + t.numero
                + QStringLiteral(" = ? AND BX.nBAIXA = ? FOR UPDATE"),
            {p.titulo, p.nBAIXA});
        // Nothing has been written yet, so this return leaves the data as it was. The caller gets
        // the notice in aviso, and feito is not set.
        if (titulo.vazio() || p.nBAIXA <= 0 || baixado.vazio()) {
            r.aviso = mensagens::aviso(QStringLiteral("NÃO FOI LOCALIZADA A BAIXA DA ") + tipo + QStringLiteral(" NR ")
                                       + QString::number(p.titulo) + QStringLiteral(" ,NADA FOI ESTORNADO !"));
            return r;
        }
        const QDate vencimento = v::dataDoBanco(titulo.primeira().campo(u"DT_VCTO"));
        const QDate pagamento = v::dataDoBanco(baixado.primeira().campo(u"DT_PAGO"));
        const std::optional<qint32> operacao = v::codigoDoBanco(baixado.primeira().campo(u"NR_OPCX"));
        // Remembers whether the settlement carries the "CTRLE DE BAIXA" origin, which decides
        // below whether the bill's value is reduced along with its adjustment.
        const bool destaTela = baixado.primeira().texto(u"LANCAMENTO") == u"CTRLE DE BAIXA";

        // The register row first: what was reversed, why, by whom.
        Justificativa j;
        j.PSE = p.PSE;
        j.CES = p.CES;
        j.texto = p.justificativa;
        const QString ctrl = p.lado == Lado::Pagar ? QStringLiteral("NR DUPLICATA") : QStringLiteral("NR FATURA");
        // The register's writer has a trap of its own.
        r.NR_REGEST = passo.em(QStringLiteral("Y-0454-00042"), QStringLiteral("GRAVAR_REG_ESTORNO"),
                               [&] { return GRAVAR_REG_ESTORNO(c, j, ctrl, p.titulo, {}, s); });

        apagarMovimentos(c, p.nBAIXA);

        // The adjustment met at this settlement goes back off the title.
        const db::Resultado ajustes = c.consultar(
            QStringLiteral("SELECT nAJUSTE, vAJUSTAR, vAJUSTADO FROM FIN_AJUSTE WHERE nBAIXA = ? AND SIT_REG = 'E' "
                           "FOR UPDATE"),
            {p.nBAIXA});
        for (const db::Linha &l : ajustes) {
            // An adjustment without an amount counts as zero, so it changes no value but is still
            // cancelled below.
            const Dinheiro valor = v::dinheiroDoBanco(l.campo(u"vAJUSTAR")).value_or(Dinheiro());
            // In MySQL a single-table UPDATE assigns from left to right, so vDuplictaMO receives
            // the already reduced vDUPLICATA. With vAJUSTAR of 50,00 a bill of 1.050,00 ends with
            // 1.000,00 in both columns; swapping the assignments would leave 1.050,00 in
            // vDuplictaMO. Receivables get no update here, since their adjustment is summed from
            // FIN_AJUSTE.
            if (p.lado == Lado::Pagar) {
                // Only a settlement that replaced the bill's value takes it back.
                if (destaTela && !l.nulo(u"vAJUSTADO"))
                    c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = COALESCE(vAJUSTE, 0) - ?, "
                                              "vDUPLICATA = vDUPLICATA - ?, vDuplictaMO = vDUPLICATA "
                                              "WHERE NR_DUPLICATA = ?"),
                               {valor.paraBanco(), valor.paraBanco(), p.titulo});
                else
                    c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = COALESCE(vAJUSTE, 0) - ? "
                                              "WHERE NR_DUPLICATA = ?"),
                               {valor.paraBanco(), p.titulo});
            }
            // Must come before the status step: the receivable sum there takes only rows still at
            // 'E', and this adjustment may no longer count.
            c.executar(QStringLiteral("UPDATE FIN_AJUSTE SET SIT_REG = 'X' WHERE nAJUSTE = ?"), {l.inteiro(u"nAJUSTE")});
        }

        // A TED fee booked for this bill under the same operation goes with it.
        if (p.lado == Lado::Pagar && operacao) {
            // The fee is an expense with its own bill and settlement, tied to this title by
            // NR_CTRLE. Matching NR_OPCX too leaves alone fees that were paid under another
            // operation.
            const db::Resultado tarifas = c.consultar(
                QStringLiteral("SELECT D.NR_DESPESA, DD.NR_DUPLICATA, B.nBAIXA FROM FIN_DESPESA D "
                               "JOIN FIN_DESPESA_DUPLICATA DD ON DD.NR_DESPESA = D.NR_DESPESA "
                               "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = DD.NR_DUPLICATA "
                               "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                               "WHERE D.CTRLE = 'DUPLICATA' AND D.NR_CTRLE = ? AND D.DOCUMENTO = 'TARIFA TED' "
                               "AND D.SIT_REG = 'E' AND X.NR_OPCX = ? FOR UPDATE"),
                {p.titulo, *operacao});
            for (const db::Linha &l : tarifas) {
                const qint64 baixaTarifa = l.inteiro(u"nBAIXA");
                apagarMovimentos(c, static_cast<qint32>(baixaTarifa));
                c.executar(QStringLiteral("DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = ?"), {baixaTarifa});
                // Has to precede the count on the operation at the end, where a remaining fee link
                // would keep the operation alive.
                c.executar(QStringLiteral("DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"), {baixaTarifa});
                c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = ?"),
                           {l.inteiro(u"NR_DUPLICATA")});
                c.executar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_REG = 'X' WHERE NR_DESPESA = ?"),
                           {l.inteiro(u"NR_DESPESA")});
            }
        }

        // The open status from the title's own dates, adjustment and protest; the
        // status step records its failures under a tag of its own.
        r.SPS = passo.em(QStringLiteral("F-0050-00008"), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [&] {
            bool ajustado = false;
            // The payable side rereads vAJUSTE after the subtraction above, so an adjustment that
            // remains from elsewhere still marks the bill as adjusted. The receivable side sums
            // the active adjustments, and no rows at all amounts to zero.
            if (p.lado == Lado::Pagar)
                ajustado = v::dinheiroDoBanco(c.valor(QStringLiteral("SELECT vAJUSTE FROM FIN_DESPESA_DUPLICATA "
                                                                     "WHERE NR_DUPLICATA = ?"),
                                                      {p.titulo}))
                               .value_or(Dinheiro())
                           != Dinheiro();
            else
                ajustado = v::dinheiroDoBanco(c.valor(QStringLiteral("SELECT SUM(vAJUSTAR) FROM FIN_AJUSTE "
                                                                     "WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
                                                      {p.titulo}))
                               .value_or(Dinheiro())
                           != Dinheiro();
            return statusEstornado(p.lado, pagamento, vencimento, ajustado, protestado(c, p.lado, p.titulo));
        });
        // Setting nLOG to 0 also takes the title out of any batch, the same value desmarcarTitulo
        // writes.
        c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET SPS = ?, nLOG = 0 WHERE ") + t.numero
                       + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                   {r.SPS, p.titulo});

        // Both keys are given so that other settlements of the same title stay.
        c.executar(QStringLiteral("DELETE FROM ") + t.baixado + QStringLiteral(" WHERE ") + t.numero
                       + QStringLiteral(" = ? AND nBAIXA = ?"),
                   {p.titulo, p.nBAIXA});
        c.executar(QStringLiteral("DELETE FROM ") + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                       + QStringLiteral(" = ?"),
                   {p.titulo});
        // Deleted before the count that follows, which would otherwise include this settlement. If
        // operation 900 links settlements 41 and 42, reversing 41 leaves a count of 1 and the
        // operation stays; reversing 42 then leaves 0 and removes it.
        c.executar(QStringLiteral("DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"), {p.nBAIXA});
        // The operation stays while another settlement still belongs to it.
        if (operacao
            && c.valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE NR_OPCX = ?"), {*operacao})
                   .value_or(QStringLiteral("0"))
                   == u"0")
            c.executar(QStringLiteral("DELETE FROM fin_conta_opcx WHERE NR_OPCX = ?"), {*operacao});
        // Set only after the last statement has gone through, so it tells a finished reversal from
        // the early return.
        r.feito = true;
        return r;
    });
}

} // namespace

// Opens its own connection by name for the reversal. The step tracker is declared outside salvar
// because the nested callbacks hold it by reference.
ResultadoEstorno ESTORNAR_BAIXA(const PedidoEstorno &p, const db::Sessao &s)
{
    db::PassoDaGravacao passo(kFormulario);
    return passo.salvar([&] {
        return db::emTransacao(kConexao, [&](db::Conexao &c) { return estornar(c, p, s, passo); });
    });
}

// For a caller that already holds a connection: the reversal runs on that one and opens no other,
// so it must stay open for the whole call.
ResultadoEstorno ESTORNAR_BAIXA(db::Conexao &conexao, const PedidoEstorno &p, const db::Sessao &s)
{
    db::PassoDaGravacao passo(kFormulario);
    return passo.salvar([&] { return estornar(conexao, p, s, passo); });
}

} // namespace arv::lancamentos::baixa
