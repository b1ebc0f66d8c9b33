/*
 * Records an adjustment of a title and carries its amount to the bill. The batch path reads the
 * bill's live work row, inserts the adjustment, then adds the net amount to the bill, all on the
 * connection it is given, so the caller's transaction decides whether the steps stand together.
 * The returned adjustment number is what a later call needs to tie the row to its settlement.
 */
#include "finance/ledger/ajuste.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

namespace v = valores;

namespace {
constexpr int kLarguraJustificativa = 255;
}

// The key is read back from the connection's last insert, so no other insert may come between the
// two calls.
qint32 GRAVAR_FIN_AJUSTE(db::Conexao &c, const Ajuste &a, const db::Sessao &s)
{
    const db::DataHoraBanco agora = db::dataHoraBanco();
    c.executar(QStringLiteral("INSERT INTO FIN_AJUSTE (IDtAjuste, jAjuste, NR_FATURA, NR_DUPLICATA, vMulta, vJuros, "
                              "vOutros, vAJUSTAR, vAJUSTADO, nBAIXA, JUSTIFICATIVA, DT_VCTO_NOVO, CUS, DT_EM, HR_EM, "
                              "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               {a.IDtAjuste, a.jAjuste, v::codigo(a.NR_FATURA), v::codigo(a.NR_DUPLICATA), v::dinheiro(a.vMulta),
                v::dinheiro(a.vJuros), v::dinheiro(a.vOutros), v::dinheiro(a.vAJUSTAR), v::dinheiro(a.vAJUSTADO),
                v::codigo(a.nBAIXA), v::texto(a.JUSTIFICATIVA, kLarguraJustificativa), v::data(a.DT_VCTO_NOVO),
                v::usuario(s), agora.data, agora.hora});
    return static_cast<qint32>(c.ultimoId());
}

void ligarAjusteBaixa(db::Conexao &c, qint32 nAJUSTE, qint32 nBAIXA)
{
    c.executar(QStringLiteral("UPDATE FIN_AJUSTE SET nBAIXA = ? WHERE nAJUSTE = ?"), {nBAIXA, nAJUSTE});
}

// Call it once per paid bill: the work row is only read here, so a repeat while it is live adds
// the amount again. With vAJUSTE NULL and a work amount of 12.50 the bill gets 12.50; a later
// batch of 3.00 makes it 15.50.
Codigo ATUALIZAR_AJUSTE_DUPLICATA(db::Conexao &c, qint32 NR_DUPLICATA, const Codigo &sps, const db::Sessao &s)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT vMulta, vJuros, vOutros, vAjuste, vPAGO "
                                                       "FROM zxtemp_despesa_duplicata_baixa "
                                                       "WHERE SIT_REG = 'E' AND NR_DUPLICATA = ? LIMIT 1"),
                                        {NR_DUPLICATA});
    texto::Dinheiro acrescimo;
    // Stays empty when there is no work row; the bill is still updated below, with zero added.
    Codigo nAJUSTE;
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        Ajuste a;
        a.NR_DUPLICATA = NR_DUPLICATA;
        a.vMulta = v::dinheiroDoBanco(l.campo(u"vMulta"));
        a.vJuros = v::dinheiroDoBanco(l.campo(u"vJuros"));
        a.vOutros = v::dinheiroDoBanco(l.campo(u"vOutros"));
        a.vAJUSTAR = v::dinheiroDoBanco(l.campo(u"vAjuste"));
        a.vAJUSTADO = v::dinheiroDoBanco(l.campo(u"vPAGO"));
        nAJUSTE = GRAVAR_FIN_AJUSTE(c, a, s);
        // A NULL vAjuste counts as zero.
        acrescimo = a.vAJUSTAR.value_or(texto::Dinheiro());
    }
    // The adjustment accumulates on the bill in SQL: two batches never lose one another's.
    if (sps)
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = COALESCE(vAJUSTE, 0) + ?, SPS = ?, "
                                  "SIT_REG = 'E' WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                   {acrescimo.paraBanco(), *sps, NR_DUPLICATA});
    else
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = COALESCE(vAJUSTE, 0) + ?, SIT_REG = 'E' "
                                  "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                   {acrescimo.paraBanco(), NR_DUPLICATA});
    return nAJUSTE;
}

} // namespace arv::lancamentos
