// The collections desk's debt agreement writer.

#include "finance/postings/collections/dcc_acordo.h"

#include "core/db/conexao.h"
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
                                                           "(SPS IS NULL OR SPS < 799)"),
                                            {nr});
        if (!r.vazio())
            total += r.primeira().dinheiro(u"vDUPLICATA").value_or(Dinheiro());
    }
    return total;
}

ResultadoAcordo fecharAcordo(db::Conexao &c, const Acordo &a, const db::Sessao &s)
{
    return detalhe::comRecusa<ResultadoAcordo>(c, [&](db::Conexao &cx) {
        ResultadoAcordo r;
        const std::vector<qint32> nrs = duplicatasDaParte(cx, a);
        if (nrs.empty())
            throw Recusa{avisoAcordoSemDuplicatas()};
        if (const auto recusado = travarTitulosAbertos(cx, Lado::Pagar, nrs))
            throw Recusa{avisoTituloRecusado(Lado::Pagar, *recusado)};

        struct Substituida {
            qint32 nr;
            Dinheiro valor;
            QDate vencimento;
        };
        std::vector<Substituida> bills;
        for (qint32 nr : nrs) {
            const db::Resultado b = cx.consultar(
                QStringLiteral("SELECT vDUPLICATA, DT_VCTO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"), {nr});
            const Dinheiro valor = b.primeira().dinheiro(u"vDUPLICATA").value_or(Dinheiro());
            bills.push_back({nr, valor, b.primeira().data(u"DT_VCTO").value_or(QDate())});
            r.divida += valor;
        }
        r.valor = r.divida + a.encargos;

        cx.executar(QStringLiteral("INSERT INTO FIN_ACORDO (DT_ACORDO, TIPO_RS, CRS, DT_VCTO, vDEBITO, vENCARGOS, "
                                   "vDIVIDA, TIPO_ACORDO, SIT_TITULO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A', 'E')"),
                    {v::data(s.data), db::textoOuNulo(a.tipoRazao), a.CRS, v::data(a.vencimento),
                     v::dinheiro(r.valor), v::dinheiro(a.encargos), v::dinheiro(r.divida),
                     db::textoOuNulo(a.tipoAcordo)});
        r.NR_ACORDO = static_cast<qint32>(cx.ultimoId());

        // Each bill's link row and closing; each posting its links name closed once.
        std::set<qint64> lancamentos;
        for (const Substituida &b : bills) {
            cx.executar(QStringLiteral("INSERT INTO FIN_ACORDO_RELDADOS (NR_ACORDO, NR_DUPLICATA, vDUPLICATA, DT_VCTO, "
                                       "SIT_TITULO, SIT_REG) VALUES (?, ?, ?, ?, 'A', 'E')"),
                        {r.NR_ACORDO, b.nr, v::dinheiro(b.valor), v::data(b.vencimento)});
            cx.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET NR_ACORDO = ?, DT_ACORDO = ?, SIT_DUPLI = 'F', "
                                       "SIT_TITULO = 'F', SIT_REG = 'F' WHERE NR_DUPLICATA = ?"),
                        {r.NR_ACORDO, v::data(s.data), b.nr});
            const db::Resultado links = cx.consultar(
                QStringLiteral("SELECT NR_DESPESA FROM FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA = ?"), {b.nr});
            if (links.vazio())
                continue;
            cx.executar(QStringLiteral("UPDATE FIN_DESPESA_RELDEBITO SET SIT_TITULO = 'F', SIT_REG = 'F' "
                                       "WHERE NR_DUPLICATA = ?"),
                        {b.nr});
            for (const db::Linha &l : links)
                if (const std::optional<qint64> d = l.numero(u"NR_DESPESA"))
                    lancamentos.insert(*d);
        }
        for (qint64 d : lancamentos)
            cx.executar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_DUPLI = 'F', SIT_TITULO = 'F', SIT_REG = 'F' "
                                       "WHERE NR_DESPESA = ?"),
                        {d});

        // The debt goes on as one new payable of the party, in the agreed bills.
        const db::Resultado origem = cx.consultar(
            QStringLiteral("SELECT E.IDtDespesa, E.CCSP FROM FIN_DESPESA E JOIN FIN_DESPESA_DUPLICATA D "
                           "ON D.NR_DESPESA = E.NR_DESPESA WHERE D.NR_DUPLICATA = ?"),
            {bills.front().nr});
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
        l.valor = r.valor;
        l.TPAR = a.parcelas;
        l.vencimentosMensais = true;
        l.vencimento = a.vencimento;
        l.dataLancamento = s.data;
        l.CTRLE = QStringLiteral("ACORDO");
        l.NR_CTRLE = r.NR_ACORDO;
        l.documento = QStringLiteral("ACORDO %1").arg(r.NR_ACORDO);
        r.lancamento = concluir(cx, l, s);
        if (!r.lancamento.gravada)
            throw Recusa{r.lancamento.aviso.value_or(avisoAcordoSemDuplicatas())};
        r.substituidas = nrs;
        r.gravado = true;
        return r;
    });
}

ResultadoAcordo fecharAcordo(const Acordo &a, const db::Sessao &s)
{
    db::Conexao c = detalhe::abrirArventis();
    return fecharAcordo(c, a, s);
}

} // namespace arv::lancamentos::dcc
