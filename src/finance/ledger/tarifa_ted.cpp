/*
 * Books the bank's transfer fee as an expense with a single bill and settles that bill at once.
 * The steps depend on each other: the account gives the fee and its classification, the expense's
 * id goes into the bill, and the bill's id goes into the settlement request handed to
 * baixarTitulo. It all runs on the caller's connection and no transaction is opened here, so
 * keeping the three together is up to the caller. A result of 0 means that no fee was booked.
 */
#include "finance/ledger/motor.h"
#include "finance/ledger/tarifa_ted.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

namespace v = valores;
using texto::Dinheiro;
using namespace tarifa_ted;

qint32 LANCAR_TARIFA_TED(db::Conexao &c, const TarifaTed &t, const db::Sessao &s)
{
    if (!t.cCTA)
        return 0;
    // The left join keeps the account's row even when it has no tariff row. vTED is then null,
    // which leads to the same quiet exit as a fee of zero.
    const db::Resultado conta = c.consultar(QStringLiteral("SELECT A.IDtRS, A.cRS, B.vTED FROM FIN_CONTA A "
                                                           "LEFT JOIN fin_conta_ctacc_bancaria_tarifa B ON B.cCTA = A.cCTA "
                                                           "WHERE A.SIT_REG = 'E' AND A.cCTA = ? LIMIT 1"),
                                            {*t.cCTA});
    if (conta.vazio())
        return 0;
    const db::Linha &l = conta.primeira();
    // No fee registered for the account: no fee is booked.
    const std::optional<Dinheiro> tarifa = v::dinheiroDoBanco(l.campo(u"vTED"));
    // A missing, zero or negative fee ends here, before the first insert, so nothing has to be
    // undone.
    if (!tarifa || *tarifa <= Dinheiro())
        return 0;

    // The fee and its bill carry one stamp, from one reading of the clock.
    const db::DataHoraBanco agora = db::dataHoraBanco();
    // The same fee goes into vOrig, vDESPESA and vPag, so the expense is stored as already paid in
    // full. NR_CTRLE keeps the number of the bill whose transfer caused the fee, not that of the
    // fee's own bill.
    c.executar(QStringLiteral("INSERT INTO FIN_DESPESA (IDtDespesa, DT_DESPESA, IDoOF, nAEF, CCSP, CE, IDtRS, CRS, CMZ, "
                              "CAF, vOrig, vDesc, vAcre, vDESPESA, vPag, vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, TPAR, "
                              "pOPFI, CTRLE, NR_CTRLE, DOCUMENTO, OBSERVACAO, SIT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, ?, 0, 0, ?, ?, 0, 1, 1, ?, ?, ?, 1, NULL, "
                              "'DUPLICATA', ?, 'TARIFA TED', NULL, 'F', ?, ?, ?, ?, 'E')"),
              {kTipoDespesaTarifa, v::data(t.dataLancamento), kOrigemDespesa, v::codigo(t.nAEF), kEstatisticaTarifa,
               v::codigoOuNulo(s.cRSS), v::codigo(v::codigoDoBanco(l.campo(u"IDtRS"))),
               v::codigo(v::codigoDoBanco(l.campo(u"cRS"))),
               v::dinheiro(tarifa), v::dinheiro(tarifa), v::dinheiro(tarifa), v::data(t.vencimento), kFormaTarifa,
               kOperacaoTarifa, v::codigo(t.NR_DUPLICATA), v::usuario(s), agora.data, agora.hora,
               kStatusTarifa});
    // Taken before the next insert, which generates an id of its own on this connection and would
    // replace it.
    const qint32 despesa = static_cast<qint32>(c.ultimoId());
    c.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, vPag, "
                              "vTroco, vACRE, vDesc, cMO, CFMO, fOPFI, OPFI, DT_PPGTO, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (?, '001/001', ?, ?, ?, ?, 0, 0, 0, 1, 1, ?, ?, ?, ?, ?, ?, ?, 'E')"),
              {despesa, v::data(t.vencimento), v::dinheiro(tarifa), v::dinheiro(tarifa), v::dinheiro(tarifa),
               kFormaTarifa, kOperacaoTarifa, v::data(t.vencimento), v::usuario(s), agora.data, agora.hora,
               kStatusTarifa});
    const qint32 duplicata = static_cast<qint32>(c.ultimoId());

    // The fee's own bill is the one settled: it shows paid, with its settlement.
    PedidoBaixa p;
    p.lado = Lado::Pagar;
    p.titulo = duplicata;
    // A cash operation number from the caller is reused; GRAVAR_FIN_CONTA_OPCX runs only when
    // there is none, since the conditional evaluates just the branch it picks.
    p.NR_OPCX = t.NR_OPCX ? t.NR_OPCX : Codigo(GRAVAR_FIN_CONTA_OPCX(c, t.cCTA, s));
    p.cCTA = t.cCTA;
    p.valor = tarifa;
    p.pagamento = t.pagamento;
    p.lancamento = QStringLiteral("TARIFA TED");
    p.conta = QStringLiteral("TARIFA TED");
    p.PSE = t.PSE;
    p.SPS = kStatusTarifa;
    p.SPSDetalhe = kStatusOperacao;
    p.documento = QStringLiteral("TARIFA TED");
    p.observacao = QStringLiteral("TARIFA TED -NR DUPLICATA ")
        + (t.NR_DUPLICATA ? QString::number(*t.NR_DUPLICATA) : QString());
    // These fields repeat what the two inserts above stored, such as currency 1, rate 1 and the
    // fee as the value. A change to the inserted values has to be made here too, or the settlement
    // would work from a bill that differs from its row.
    TituloLido gravado;
    gravado.numero = duplicata;
    gravado.lancamento = despesa;
    gravado.cMO = 1;
    gravado.CFMO = texto::Taxa::deInteiro(1);
    gravado.OPFI = kOperacaoTarifa;
    gravado.valor = tarifa;
    gravado.SPS = kStatusTarifa;
    gravado.SIT_REG = QStringLiteral("E");
    p.tituloGravado = gravado;
    baixarTitulo(c, p, s);
    // The caller receives the number of the fee's bill, not that of the expense behind it.
    return duplicata;
}

} // namespace arv::lancamentos
