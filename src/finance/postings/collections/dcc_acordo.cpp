// The collections desk's debt agreement writer.

#include "finance/postings/collections/dcc_acordo.h"
#include "finance/postings/collections/dcc_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace arv::lancamentos::dcc {

namespace v = arv::lancamentos::valores;
using detalhe::Recusa;
using texto::Dinheiro;

namespace {

// The listed bills of the party's postings, in key order; whether each is still
// open is the lock's to tell, naming the bill.
std::vector<qint32> duplicatasDaParte(db::Conexao &c, const Acordo &a)
{
    std::vector<qint32> r;
    if (a.duplicatas.empty())
        return r;
    QStringList marcas;
    db::Parametros p{a.IDtRS, a.CRS};
    for (qint32 nr : a.duplicatas) {
        marcas << QStringLiteral("?");
        p.push_back(nr);
    }
    const db::Resultado q = c.consultar(
        QStringLiteral("SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D JOIN FIN_DESPESA E "
                       "ON E.NR_DESPESA = D.NR_DESPESA WHERE E.IDtRS = ? AND E.CRS = ? "
                       "AND D.NR_DUPLICATA IN (%1) ORDER BY D.NR_DUPLICATA")
            .arg(marcas.join(u',')),
        p);
    for (const db::Linha &l : q)
        r.push_back(static_cast<qint32>(l.inteiro(u"NR_DUPLICATA")));
    return r;
}

// A bill the agreement replaces, as it was read under lock.
struct Substituida {
    qint32 nr;
    Dinheiro valor;
    QDate vencimento;
};

} // namespace

db::Aviso avisoAcordoSemDuplicatas()
{
    return {QStringLiteral("Nenhuma Duplicata Listada Pertence à Razão Social Selecionada !! O Acordo Não Foi Gravado"),
            QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

Dinheiro dividaListada(const Acordo &a)
{
    db::Conexao c = detalhe::abrirArventis();
    const std::vector<qint32> nrs = duplicatasDaParte(c, a);
    Dinheiro total;
    for (qint32 nr : nrs) {
        const db::Resultado r = c.consultar(QStringLiteral("SELECT vDUPLICATA FROM FIN_DESPESA_DUPLICATA "
                                                           "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E' AND "
                                                           "(SPS IS NULL OR SPS <= ?)"),
                                            {nr, ULTIMO_STATUS_ABERTO});
        if (!r.vazio())
            total += r.primeira().dinheiro(u"vDUPLICATA").value_or(Dinheiro());
    }
    return total;
}

namespace {

// The steps of the agreement keep the names the support team knows them by; each
// runs inside the agreement's transaction, on its connection.

// The number of the agreement just written: the key its insert produced on this
// connection, so two workstations closing agreements at once never share one.
qint32 GERAR_ACORDO(db::Conexao &c)
{
    return static_cast<qint32>(c.ultimoId());
}

// The agreement row: the debt, the charges and their sum, the agreed due date and
// the kind, open.
qint32 GRAVAR_ACORDO(db::Conexao &c, const Acordo &a, Dinheiro divida, Dinheiro valor, const db::Sessao &s)
{
    c.executar(QStringLiteral("INSERT INTO FIN_ACORDO (DT_ACORDO, TIPO_RS, CRS, DT_VCTO, vDEBITO, vENCARGOS, "
                              "vDIVIDA, TIPO_ACORDO, SIT_TITULO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A', 'E')"),
               {v::data(s.data), db::textoOuNulo(a.tipoRazao), a.CRS, v::data(a.vencimento), v::dinheiro(valor),
                v::dinheiro(a.encargos), v::dinheiro(divida), db::textoOuNulo(a.tipoAcordo)});
    return GERAR_ACORDO(c);
}

// A posting closes only when none of its live bills stays open: an agreement over
// some of its bills leaves the others to be settled, listed and counted under a
// live posting. Read under lock, so a bill settled or reopened meanwhile is seen.
bool despesaSemDuplicataAberta(db::Conexao &c, qint64 NR_DESPESA)
{
    c.consultar(QStringLiteral("SELECT NR_DESPESA FROM FIN_DESPESA WHERE NR_DESPESA = ? FOR UPDATE"), {NR_DESPESA});
    return c
        .consultar(QStringLiteral("SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ? "
                                  "AND SIT_REG = 'E' AND (SPS IS NULL OR SPS < ?) LIMIT 1 FOR UPDATE"),
                   {NR_DESPESA, kStatusFechado})
        .vazio();
}

// Each replaced bill's link row and its closing with its debit link; then each
// posting the links name, closed once and only when nothing of it stays open.
void GRAVAR_RELACORDO(db::Conexao &c, qint32 NR_ACORDO, const std::vector<Substituida> &bills,
                      const db::Sessao &s)
{
    std::set<qint64> lancamentos;
    for (const Substituida &b : bills) {
        c.executar(QStringLiteral("INSERT INTO FIN_ACORDO_RELDADOS (NR_ACORDO, NR_DUPLICATA, vDUPLICATA, DT_VCTO, "
                                  "SIT_TITULO, SIT_REG) VALUES (?, ?, ?, ?, 'A', 'E')"),
                   {NR_ACORDO, b.nr, v::dinheiro(b.valor), v::data(b.vencimento)});
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET NR_ACORDO = ?, DT_ACORDO = ?, SIT_DUPLI = 'F', "
                                  "SIT_TITULO = 'F', SIT_REG = 'F' WHERE NR_DUPLICATA = ?"),
                   {NR_ACORDO, v::data(s.data), b.nr});
        const db::Resultado links =
            c.consultar(QStringLiteral("SELECT NR_DESPESA FROM FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA = ?"), {b.nr});
        if (links.vazio())
            continue;
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_RELDEBITO SET SIT_TITULO = 'F', SIT_REG = 'F' "
                                  "WHERE NR_DUPLICATA = ?"),
                   {b.nr});
        for (const db::Linha &l : links)
            if (const std::optional<qint64> d = l.numero(u"NR_DESPESA"))
                lancamentos.insert(*d);
    }
    for (qint64 d : lancamentos)
        if (despesaSemDuplicataAberta(c, d))
            c.executar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_DUPLI = 'F', SIT_TITULO = 'F', SIT_REG = 'F' "
                                      "WHERE NR_DESPESA = ?"),
                       {d});
}

// The debt goes on as one new payable of the party, in the agreed monthly bills,
// under the expense type and statistics of the first replaced bill's posting.
Conclusao GRAVAR_FIN_DESPESA(db::Conexao &c, const Acordo &a, qint32 NR_ACORDO, Dinheiro valor, qint32 primeira,
                             const db::Sessao &s)
{
    const db::Resultado origem = c.consultar(
        QStringLiteral("SELECT E.IDtDespesa, E.CCSP FROM FIN_DESPESA E JOIN FIN_DESPESA_DUPLICATA D "
                       "ON D.NR_DESPESA = E.NR_DESPESA WHERE D.NR_DUPLICATA = ?"),
        {primeira});
    Lancamento l;
    l.natureza = Natureza::Despesa;
    l.PRC = processo::Acordo;
    l.PSE = a.passo;
    l.IDtRS = a.IDtRS;
    l.CRS = a.CRS;
    l.CMZ = a.CMZ;
    l.tipoRazao = a.tipoRazao;
    if (!origem.vazio()) {
        l.IDtRecDesp = v::codigoDoBanco(origem.primeira().campo(u"IDtDespesa"));
        l.CCSP = v::codigoDoBanco(origem.primeira().campo(u"CCSP"));
    }
    l.valor = valor;
    l.TPAR = a.parcelas;
    l.vencimentosMensais = true;
    l.vencimento = a.vencimento;
    l.dataLancamento = s.data;
    l.CTRLE = QStringLiteral("ACORDO");
    l.NR_CTRLE = NR_ACORDO;
    l.documento = QStringLiteral("ACORDO %1").arg(NR_ACORDO);
    return concluir(c, l, s);
}

} // namespace

namespace {
// The collections desk, whose writers' tags ("F-0054-000nn") a failed agreement carries.
constexpr qint32 kFormDcc = 54;
} // namespace

// FECHAR_ACORDO: the listed bills locked and read, the agreement, its links and
// closings, and the new payable, all or nothing.
ResultadoAcordo fecharAcordo(db::Conexao &c, const Acordo &a, const db::Sessao &s)
{
    db::PassoAtual passo;
    const auto unidade = [&](db::Conexao &cx) {
        passo = {};
        // What no writer of its own does (the bills read under lock) is the closing's.
        const db::NoPasso fechar(passo, 19, "FECHAR_ACORDO");
        ResultadoAcordo r;
        const std::vector<qint32> nrs = duplicatasDaParte(cx, a);
        if (nrs.empty())
            throw Recusa{avisoAcordoSemDuplicatas()};
        if (const auto recusado = travarTitulosAbertos(cx, Lado::Pagar, nrs))
            throw Recusa{avisoTituloRecusado(Lado::Pagar, *recusado)};

        std::vector<Substituida> bills;
        for (qint32 nr : nrs) {
            const db::Resultado b = cx.consultar(
                QStringLiteral("SELECT vDUPLICATA, DT_VCTO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"), {nr});
            const Dinheiro valor = b.primeira().dinheiro(u"vDUPLICATA").value_or(Dinheiro());
            bills.push_back({nr, valor, b.primeira().data(u"DT_VCTO").value_or(QDate())});
            r.divida += valor;
        }
        r.valor = r.divida + a.encargos;

        {
            const db::NoPasso no(passo, 14, "GRAVAR_ACORDO");
            r.NR_ACORDO = GRAVAR_ACORDO(cx, a, r.divida, r.valor, s);
        }
        {
            const db::NoPasso no(passo, 20, "GRAVAR_RELACORDO");
            GRAVAR_RELACORDO(cx, r.NR_ACORDO, bills, s);
        }
        {
            const db::NoPasso no(passo, 21, "GRAVAR_FIN_DESPESA ");
            r.lancamento = GRAVAR_FIN_DESPESA(cx, a, r.NR_ACORDO, r.valor, bills.front().nr, s);
        }
        if (!r.lancamento.gravada)
            throw Recusa{r.lancamento.aviso.value_or(avisoAcordoSemDuplicatas())};
        r.substituidas = nrs;
        r.gravado = true;
        return r;
    };
    return db::comPassos(kFormDcc, passo, [&] { return detalhe::comRecusa<ResultadoAcordo>(c, unidade); });
}

ResultadoAcordo fecharAcordo(const Acordo &a, const db::Sessao &s)
{
    db::Conexao c = detalhe::abrirArventis();
    return fecharAcordo(c, a, s);
}

} // namespace arv::lancamentos::dcc
