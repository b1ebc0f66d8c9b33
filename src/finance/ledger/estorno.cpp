#include "finance/ledger/estorno.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/guardas.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

#include <optional>

namespace arv::lancamentos {

namespace v = valores;
using texto::Dinheiro;

namespace {

using detalhe::Recusa;

db::Aviso naoLocalizado(const QString &texto)
{
    return {texto, {}, db::Aviso::Icone::Nenhum};
}

QString excluido(const QString &chave, qint64 numero)
{
    return QStringLiteral("EXCLUIDO ") + chave + u' ' + QString::number(numero);
}

// Deletes the rows of a table whose column equals the value, noting how many went.
void excluir(db::Conexao &c, const QString &tabela, const QString &coluna, qint64 valor,
             std::vector<DetalheEstorno> &detalhes)
{
    // Table and column names come from this file's fixed calls.
    const qint64 n = c.executar(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + coluna
                                    + QStringLiteral(" = ?"),
                                {valor});
    if (n > 0)
        detalhes.push_back({tabela, coluna, excluido(coluna, valor) + QStringLiteral(" (%1 LINHAS)").arg(n)});
}

// The cash-box rows of the invoice leave, and what they had moved in the open
// balance of their internal account comes out again.
void estornarCaixa(db::Conexao &c, qint32 nrFatura, std::vector<DetalheEstorno> &detalhes)
{
    const db::Resultado linhas =
        c.consultar(QStringLiteral("SELECT CONTA_INTERNA, vDEPO, vSAQUE, OPERACAO_FINANCEIRA FROM FIN_CTACXA "
                                   "WHERE NR_FATURA = ? FOR UPDATE"),
                    {nrFatura});
    for (const db::Linha &l : linhas) {
        const Dinheiro entrou = v::dinheiroDoBanco(l.campo(u"vDEPO")).value_or(Dinheiro());
        const Dinheiro saiu = v::dinheiroDoBanco(l.campo(u"vSAQUE")).value_or(Dinheiro());
        const Dinheiro volta = saiu - entrou;
        if (volta == Dinheiro())
            continue;
        if (GRAVAR_FIN_CTACXA_SALDO(c, l.texto(u"CONTA_INTERNA"), volta, l.texto(u"OPERACAO_FINANCEIRA")) > 0)
            detalhes.push_back({QStringLiteral("FIN_CTACXA_SALDO"), QStringLiteral("SALDO_ATUAL"),
                                QStringLiteral("CONTA ") + l.texto(u"CONTA_INTERNA") + QStringLiteral(" SOMADO ")
                                    + volta.formatar()});
    }
    excluir(c, QStringLiteral("FIN_CTACXA"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
}

// The invoice's share of a settlement it shares with other titles comes out of the
// settlement's totals, its account movement and the movement's deposit.
void descontarParte(db::Conexao &c, qint64 nBaixa, qint32 nrFatura, std::vector<DetalheEstorno> &detalhes)
{
    const std::optional<Dinheiro> parte = v::dinheiroDoBanco(
        c.valor(QStringLiteral("SELECT SUM(COALESCE(vPAGO, vBAIXA)) FROM fin_receita_fatura_baixa "
                               "WHERE nBAIXA = ? AND NR_FATURA = ?"),
                {nBaixa, nrFatura}));
    if (!parte || *parte == Dinheiro())
        return;
    const db::Valor valor = parte->paraBanco();
    c.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE_DEPO SET vDEPO = vDEPO - ? WHERE nDEPO IN "
                              "(SELECT nDEPO FROM FIN_CONTA_MOVE WHERE nBAIXA = ? AND nDEPO IS NOT NULL)"),
               {valor, nBaixa});
    c.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE SET vDEPO = vDEPO - ? WHERE nBAIXA = ?"), {valor, nBaixa});
    c.executar(QStringLiteral("UPDATE fin_conta_opcx_baixa SET vTotBAIXA = vTotBAIXA - ?, vTotPAGO = vTotPAGO - ? "
                              "WHERE nBAIXA = ?"),
               {valor, valor, nBaixa});
    detalhes.push_back({QStringLiteral("FIN_CONTA_MOVE"), QStringLiteral("vDEPO"),
                        QStringLiteral("BAIXA %1 DESCONTADO ").arg(nBaixa) + parte->formatar()});
}

// The settlements of the invoice, by the older link and by the settled-invoice rows,
// go with their movements and deposits; an operation left with no settlement goes too.
void estornarBaixas(db::Conexao &c, qint32 nrFatura, std::vector<DetalheEstorno> &detalhes)
{
    const db::Resultado baixas = c.consultar(
        QStringLiteral("SELECT B.nBAIXA, O.NR_OPCX FROM (SELECT nBAIXA FROM fin_receita_fatura_baixa WHERE NR_FATURA = ? "
                       "UNION SELECT nBAIXA FROM fin_conta_opcx_baixa WHERE NR_FATURA = ?) B "
                       "LEFT JOIN fin_conta_opcx_baixa O ON O.nBAIXA = B.nBAIXA"),
        {nrFatura, nrFatura});
    std::vector<qint64> operacoes;
    for (const db::Linha &b : baixas)
        if (!b.nulo(u"NR_OPCX"))
            operacoes.push_back(b.inteiro(u"NR_OPCX"));
    for (const db::Linha &b : baixas) {
        const qint64 nBaixa = b.inteiro(u"nBAIXA");
        // A settlement shared with another title keeps its rows, less this invoice's share,
        // so its movement and deposit still match the titles it settles. The settlement is
        // locked and the other titles counted by a locking read: two workstations reversing
        // its two invoices at once would each see the other's row and leave it behind.
        c.consultar(QStringLiteral("SELECT nBAIXA FROM fin_conta_opcx_baixa WHERE nBAIXA = ? FOR UPDATE"), {nBaixa});
        const qint64 outros = c.valor(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura_baixa "
                                                     "WHERE nBAIXA = ? AND NR_FATURA <> ? FOR UPDATE"),
                                      {nBaixa, nrFatura})
                                  .value_or(QStringLiteral("0"))
                                  .toLongLong();
        if (outros > 0) {
            descontarParte(c, nBaixa, nrFatura, detalhes);
            continue;
        }
        for (const db::Linha &m : c.consultar(QStringLiteral("SELECT nDEPO FROM FIN_CONTA_MOVE WHERE nBAIXA = ? "
                                                             "AND nDEPO IS NOT NULL"),
                                              {nBaixa}))
            excluir(c, QStringLiteral("FIN_CONTA_MOVE_DEPO"), QStringLiteral("nDEPO"), m.inteiro(u"nDEPO"), detalhes);
        excluir(c, QStringLiteral("FIN_CONTA_MOVE"), QStringLiteral("nBAIXA"), nBaixa, detalhes);
        excluir(c, QStringLiteral("fin_conta_opcx_baixa"), QStringLiteral("nBAIXA"), nBaixa, detalhes);
    }
    excluir(c, QStringLiteral("fin_receita_fatura_baixa"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
    // A settlement another title still names stays.
    const qint64 n = c.executar(QStringLiteral("DELETE FROM fin_conta_opcx_baixa WHERE NR_FATURA = ? AND NOT EXISTS "
                                               "(SELECT 1 FROM fin_receita_fatura_baixa F "
                                               "WHERE F.nBAIXA = fin_conta_opcx_baixa.nBAIXA)"),
                                {nrFatura});
    if (n > 0)
        detalhes.push_back({QStringLiteral("fin_conta_opcx_baixa"), QStringLiteral("NR_FATURA"),
                            excluido(QStringLiteral("NR_FATURA"), nrFatura) + QStringLiteral(" (%1 LINHAS)").arg(n)});
    for (const qint64 opcx : operacoes) {
        const qint64 n = c.executar(QStringLiteral("DELETE FROM fin_conta_opcx WHERE NR_OPCX = ? AND NOT EXISTS "
                                                   "(SELECT 1 FROM fin_conta_opcx_baixa B WHERE B.NR_OPCX = ?)"),
                                    {opcx, opcx});
        if (n > 0)
            detalhes.push_back({QStringLiteral("fin_conta_opcx"), QStringLiteral("NR_OPCX"),
                                excluido(QStringLiteral("NR_OPCX"), opcx)});
    }
}

// The look-up of the posting screen's reversal step, made again under the row's lock:
// another workstation may have settled, reversed or changed the document since.
void conferirPasso(db::Conexao &c, const Justificativa &j, qint32 numero)
{
    db::Verificacao v;
    if (j.PSE == passoEstorno::FATURA)
        v = db::CONSISTIR_FATURA_ESTORNO(c, *j.PSE, numero);
    else if (j.PSE == passoEstorno::RECEITA)
        v = db::CONSISTIR_RECEITA_EXISTE(c, *j.PSE, numero);
    if (!v)
        throw Recusa{v.aviso.value_or(db::Aviso{})};
}

// The invoice with everything its collection left; its revenue is returned. With
// `cobranca`, a failure in the collection half (the credit link, the kind of money
// and the cash rows it chose) is told under that half's own step.
qint32 estornarUmaFatura(db::Conexao &c, qint32 nrFatura, std::vector<DetalheEstorno> &detalhes, bool exigirVinculo,
                         db::PassoAtual *cobranca = nullptr)
{
    db::PassoAtual semPasso;
    std::optional<db::NoPasso> noCobranca;
    noCobranca.emplace(cobranca ? *cobranca : semPasso, "F-0433-00026", "ESTORNAR_COBRANCA");
    const db::Resultado vinculo = c.consultar(
        QStringLiteral("SELECT NR_RECEITA FROM FIN_RECEITA_RELCREDITO WHERE NR_FATURA = ? FOR UPDATE"), {nrFatura});
    if (vinculo.vazio() && exigirVinculo)
        throw Recusa{naoLocalizado(QStringLiteral("NR DE FATURA NÃO LOCALIZADO ,FAVOR VERIFICAR"))};
    const qint32 receita = vinculo.vazio() ? 0 : static_cast<qint32>(vinculo.primeira().inteiro(u"NR_RECEITA"));

    // The kind of money of the invoice itself; without the invoice no cash row is touched.
    const db::Resultado fatura = c.consultar(
        QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM FIN_RECEITA_FATURA WHERE NR_FATURA = ? FOR UPDATE"), {nrFatura});
    const db::Campo meio = fatura.vazio() ? db::Campo() : fatura.primeira().campo(u"OPERACAO_FINANCEIRA");
    if (meio) {
        if (*meio == u"MOEDA") {
            excluir(c, QStringLiteral("FIN_FIN_CTAMOEDA"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
        } else {
            estornarCaixa(c, nrFatura, detalhes);
            if (*meio == u"CHEQUE")
                excluir(c, QStringLiteral("FIN_CHQ_CADCHEQUE"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
            else if (*meio == u"ACERTO")
                excluir(c, QStringLiteral("FIN_AF_PDCIA"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
            else if (*meio == u"C.CREDITO")
                excluir(c, QStringLiteral("FIN_CTACCREDITO"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
        }
    }
    noCobranca.reset();
    estornarBaixas(c, nrFatura, detalhes);
    excluir(c, QStringLiteral("FIN_RECEITA_FATURA"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
    excluir(c, QStringLiteral("FIN_RECEITA_RELCREDITO"), QStringLiteral("NR_FATURA"), nrFatura, detalhes);
    return receita;
}

} // namespace

QString perguntaEstornoFatura()
{
    return QStringLiteral("CONFIRMA O ESTORNO DESTA FATURA ?");
}

QString perguntaEstornoReceita()
{
    return QStringLiteral("CONFIRMA O ESTORNO DESTA RECEITA ?");
}

qint32 GRAVAR_REG_ESTORNO(db::Conexao &c, const Justificativa &j, const QString &ctrl, qint32 nrCtrl,
                          const std::vector<DetalheEstorno> &detalhes, const db::Sessao &s)
{
    c.executar(QStringLiteral("INSERT INTO SIS_REG_ESTORNO (PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, HR_EM, "
                              "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               // The justification as typed, blanks included; only an empty one is NULL.
               {v::codigo(j.PSE), ctrl, nrCtrl, v::codigo(j.CES), v::textoComBrancos(j.texto, 255), v::usuario(s),
                s.data.isValid() ? v::data(s.data) : db::Valor(db::dataBanco()), db::horaBanco()});
    const qint32 nr = static_cast<qint32>(c.ultimoId());
    GRAVAR_SIS_REG_ESTORNO_DETALHE(c, nr, detalhes);
    return nr;
}

void GRAVAR_SIS_REG_ESTORNO_DETALHE(db::Conexao &c, qint32 nrRegest, const std::vector<DetalheEstorno> &detalhes)
{
    for (const DetalheEstorno &d : detalhes)
        c.executar(QStringLiteral("INSERT INTO SIS_REG_ESTORNO_DETALHE (NR_REGEST, TABELA, CAMPO, INFORMACAO) "
                                  "VALUES (?, ?, ?, ?)"),
                   {nrRegest, d.tabela, d.campo, d.informacao.left(255)});
}

Estorno ESTORNAR_FATURA(qint32 nrFatura, const Justificativa &j, const db::Sessao &s)
{
    db::PassoAtual passo;
    return db::comPassos(0, passo, [&] {
        return detalhe::comRecusa<Estorno>([&](db::Conexao &c) {
            passo = {};
            conferirPasso(c, j, nrFatura);
            Estorno e;
            std::vector<DetalheEstorno> detalhes;
            e.NR_RECEITA = estornarUmaFatura(c, nrFatura, detalhes, true, &passo);
            if (c.executar(QStringLiteral("UPDATE FIN_RECEITA SET SIT_TITULO = 'E', SIT_REG = 'E' WHERE NR_RECEITA = ?"),
                           {e.NR_RECEITA})
                > 0)
                detalhes.push_back({QStringLiteral("FIN_RECEITA"), QStringLiteral("SIT_TITULO"),
                                    QStringLiteral("ALTERADO SIT_TITULO PARA E")});
            e.NR_REGEST = GRAVAR_REG_ESTORNO(c, j, QStringLiteral("NR FATURA"), nrFatura, detalhes, s);
            e.feito = true;
            return e;
        });
    });
}

Estorno ESTORNAR_RECEITA(qint32 nrReceita, const Justificativa &j, const db::Sessao &s)
{
    return detalhe::comRecusa<Estorno>([&](db::Conexao &c) {
        conferirPasso(c, j, nrReceita);
        // The pre-invoice is checked before anything goes.
        const db::Resultado prefatura = c.consultar(
            QStringLiteral("SELECT NR_FAT FROM FIN_RECEITA_RELFAT WHERE NR_RECEITA = ? ORDER BY NR_FAT FOR UPDATE"),
            {nrReceita});
        if (prefatura.vazio())
            throw Recusa{naoLocalizado(QStringLiteral("NR DE RECEITA NÃO LOCALIZADO ,FAVOR VERIFICAR"))};

        Estorno e;
        e.NR_RECEITA = nrReceita;
        std::vector<DetalheEstorno> detalhes;
        // No invoice outlives its revenue.
        const db::Resultado faturas = c.consultar(
            QStringLiteral("SELECT NR_FATURA FROM FIN_RECEITA_FATURA WHERE NR_RECEITA = ? UNION "
                           "SELECT NR_FATURA FROM FIN_RECEITA_RELCREDITO WHERE NR_RECEITA = ? ORDER BY 1"),
            {nrReceita, nrReceita});
        for (const db::Linha &f : faturas)
            estornarUmaFatura(c, static_cast<qint32>(f.inteiro(u"NR_FATURA")), detalhes, false);
        excluir(c, QStringLiteral("FIN_RECEITA"), QStringLiteral("NR_RECEITA"), nrReceita, detalhes);
        excluir(c, QStringLiteral("FIN_RECEITA_RELDADOS"), QStringLiteral("NR_RECEITA"), nrReceita, detalhes);
        excluir(c, QStringLiteral("FIN_RECEITA_FATURAMENTOMES"), QStringLiteral("NR_RECEITA"), nrReceita, detalhes);

        const qint64 nrFat = prefatura.primeira().inteiro(u"NR_FAT");
        c.executar(QStringLiteral("UPDATE FIN_RECEITA_RELFAT SET NR_RECEITA = NULL, DT_FATURAMENTO = NULL, SIT_REG = 'E' "
                                  "WHERE NR_FAT = ?"),
                   {nrFat});
        detalhes.push_back({QStringLiteral("FIN_RECEITA_RELFAT"), QStringLiteral("NR_RECEITA"),
                            QStringLiteral("PRE-FATURA %1 LIBERADA").arg(nrFat)});
        e.NR_REGEST = GRAVAR_REG_ESTORNO(c, j, QStringLiteral("NR RECEITA"), nrReceita, detalhes, s);
        e.feito = true;
        return e;
    });
}

} // namespace arv::lancamentos
