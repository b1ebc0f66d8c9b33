/*
 * Stores a payment made of several lines and keeps its running balance: the total, what the live
 * lines have given and what is still open. avaliarValorDado is the screen's early check and
 * touches no database, while confirmarLinhaComposta repeats the check inside a transaction and
 * writes the header, if there is none yet, and then the line. Both measure against the sum that
 * valorJaDado yields, and lerLinhasComposto reads the stored lines back. A refusal leaves the
 * transaction as a thrown Recusa and returns as an ordinary result carrying the message.
 */
#include "finance/ledger/pagamento_composto.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/parcelas.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

#include <array>

namespace arv::lancamentos {

namespace v = valores;
using texto::Dinheiro;

namespace {

const QString kModeloSimples = QStringLiteral("PAGAMENTO SIMPLES");
const QString kModeloComposto = QStringLiteral("PAGAMENTO COMPOSTO");

// An amount that reads as none counts as zero, which lets the line's money fields be plain values
// that can be summed and compared without a test.
Dinheiro dinheiroOuZero(const db::Campo &campo)
{
    return v::dinheiroDoBanco(campo).value_or(Dinheiro());
}

using detalhe::Recusa;

} // namespace

std::vector<LinhaComposta> lerLinhasComposto(db::Conexao &c, qint32 nPagCp)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT IDPagCp, nPagCp, item, tOPFI, fOPFI, opfi, tPar, pOPFI, cMO, CFMO, vDado, vTroco, "
                       "vTrocoDado, vPago, vTotal, vLancado, vAberto, DT_VCTO, BAIXAR, DT_PGTO, DOCUMENTO, cCTA "
                       "FROM fin_pagamento_composto_arqreldados WHERE SIT_REG = 'E' AND nPagCp = ? ORDER BY item"),
        {nPagCp});
    std::vector<LinhaComposta> linhas;
    for (const db::Linha &l : r) {
        LinhaComposta ln;
        ln.IDPagCp = static_cast<qint32>(l.inteiro(u"IDPagCp"));
        ln.nPagCp = static_cast<qint32>(l.inteiro(u"nPagCp"));
        ln.item = static_cast<int>(l.inteiro(u"item"));
        ln.tOPFI = v::codigoDoBanco(l.campo(u"tOPFI"));
        ln.fOPFI = v::codigoDoBanco(l.campo(u"fOPFI"));
        ln.OPFI = v::codigoDoBanco(l.campo(u"opfi"));
        ln.pOPFI = v::codigoDoBanco(l.campo(u"pOPFI"));
        // A null instalment count reads as 1, the same floor that the insert further down applies
        // to a TPAR below 1.
        ln.tPar = l.nulo(u"tPar") ? 1 : static_cast<int>(l.inteiro(u"tPar"));
        ln.cMO = v::codigoDoBanco(l.campo(u"cMO"));
        ln.CFMO = v::taxaDoBanco(l.campo(u"CFMO"));
        ln.vDado = dinheiroOuZero(l.campo(u"vDado"));
        ln.vTroco = dinheiroOuZero(l.campo(u"vTroco"));
        ln.vTrocoDado = dinheiroOuZero(l.campo(u"vTrocoDado"));
        ln.vPago = dinheiroOuZero(l.campo(u"vPago"));
        ln.vTotal = dinheiroOuZero(l.campo(u"vTotal"));
        ln.vLancado = dinheiroOuZero(l.campo(u"vLancado"));
        ln.vAberto = dinheiroOuZero(l.campo(u"vAberto"));
        ln.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
        // Just the exact text S means settled at once; the insert below writes S or N.
        ln.baixar = l.texto(u"BAIXAR") == u"S";
        ln.pagamento = v::dataDoBanco(l.campo(u"DT_PGTO"));
        ln.documento = l.texto(u"DOCUMENTO");
        ln.cCTA = v::codigoDoBanco(l.campo(u"cCTA"));
        linhas.push_back(std::move(ln));
    }
    return linhas;
}

Dinheiro valorJaDado(db::Conexao &c, qint32 nPagCp)
{
    // SUM over no rows gives NULL, not 0. That is the normal case for a header that has just been
    // created, and it has to count as nothing given yet.
    const auto soma = c.valor(QStringLiteral("SELECT SUM(vPago) FROM fin_pagamento_composto_arqreldados "
                                             "WHERE SIT_REG = 'E' AND nPagCp = ?"),
                              {nPagCp});
    return v::dinheiroDoBanco(soma).value_or(Dinheiro());
}

Dinheiro valorJaDado(const Codigo &nPagCp)
{
    if (!nPagCp)
        return {};
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return valorJaDado(c, *nPagCp);
}

QString numeroSimples(Dinheiro v)
{
    const qint64 c = v.centavos();
    // The sign is set aside before the division, which truncates toward zero and would lose it on
    // amounts below one unit: -50 cents splits into 0 and 50 and comes out as -0,5.
    const qint64 absoluto = c < 0 ? -c : c;
    QString t = QString::number(absoluto / 100);
    const qint64 centavos = absoluto % 100;
    if (centavos != 0) {
        // The cents are padded to two digits before a trailing zero is dropped. 15005 cents gives
        // 05 and shows 150,05, while 15050 gives 50 and shows 150,5; without the padding, five
        // cents would read as fifty.
        QString decimais = QStringLiteral("%1").arg(centavos, 2, 10, QLatin1Char('0'));
        if (decimais.endsWith(u'0'))
            decimais.chop(1);
        t += u',' + decimais;
    }
    return c < 0 ? u'-' + t : t;
}

AvaliacaoValor avaliarValorDado(Dinheiro total, Dinheiro jaDado, Dinheiro digitado, bool compostoEmAndamento)
{
    AvaliacaoValor a;
    const Dinheiro aberto = total - jaDado;
    // On refusal the balances stay as they were before the typed amount and the model stays empty.
    // With a total of 100,00 and 60,00 already given, typing 50,00 is refused against 40,00 open.
    if (digitado > aberto) {
        a.aceito = false;
        a.aviso = mensagens::valorMaiorQueAberto(numeroSimples(digitado), numeroSimples(aberto));
        a.lancado = jaDado;
        a.aberto = aberto;
        return a;
    }
    // An amount that closes the balance is a simple payment unless composite lines already exist;
    // a smaller one leaves something open and so needs a composite.
    if (digitado == aberto)
        a.modelo = compostoEmAndamento ? kModeloComposto : kModeloSimples;
    else
        a.modelo = kModeloComposto;
    a.lancado = jaDado + digitado;
    a.aberto = total - a.lancado;
    return a;
}

LinhaConfirmada confirmarLinhaComposta(db::Conexao &c, const Lancamento &l, const db::Sessao &s, EtapaComposto *etapa)
{
    // The stage is recorded as the work advances, not at the end, so that after an exception the
    // caller's variable still names the writer that was running. A null pointer means the caller
    // does not want it.
    auto passar = [etapa](EtapaComposto e) {
        if (etapa)
            *etapa = e;
    };
    return detalhe::comRecusa<LinhaConfirmada>(c, [&](db::Conexao &cx) {
            LinhaConfirmada r;
            passar(l.nPagCp ? EtapaComposto::Linha : EtapaComposto::Cabecalho);
            if (l.nPagCp) {
                // The header's lock puts the lines of one payment in a row, whatever window adds them.
                if (cx.consultar(QStringLiteral("SELECT nPagCp FROM fin_pagamento_composto WHERE nPagCp = ? FOR UPDATE"),
                                 {*l.nPagCp})
                        .vazio())
                    throw db::ErroBanco(QStringLiteral("pagamento composto %1 não encontrado").arg(*l.nPagCp));
                r.nPagCp = *l.nPagCp;
                // The highest item is taken over all lines of the payment, live or not, so the
                // number of a line that is no longer live is not given out again: live items 1 and
                // 2 beside a dead 3 lead to 4. The header lock taken above keeps two windows from
                // reading the same maximum.
                r.item = static_cast<int>(
                             cx.valor(QStringLiteral("SELECT COALESCE(MAX(item), 0) FROM "
                                                     "fin_pagamento_composto_arqreldados WHERE nPagCp = ?"),
                                      {r.nPagCp})
                                 .value_or(QStringLiteral("0"))
                                 .toInt())
                    + 1;
            } else {
                const db::DataHoraBanco agora = db::dataHoraBanco();
                cx.executar(QStringLiteral("INSERT INTO fin_pagamento_composto (CUS, DT_EM, HR_EM, SIT_REG) "
                                           "VALUES (?, ?, ?, 'E')"),
                            {v::usuario(s), agora.data, agora.hora});
                // The id has to be read before the line's own insert, which would replace it as
                // the connection's last generated id.
                r.nPagCp = static_cast<qint32>(cx.ultimoId());
                r.item = 1;
            }
            passar(EtapaComposto::Linha);

            // The line's whole amount counts against what is open, in the posting's currency.
            const Dinheiro digitado = l.valorPagar.value_or(Dinheiro());
            // When settled at once, the amount paid takes the place of the amount typed; if none
            // was given, the typed amount stands in for it.
            const Dinheiro valorLinha = l.pagarAgora ? l.valorPago.value_or(digitado) : digitado;
            const Dinheiro total = l.valorTotal ? *l.valorTotal : l.valor.value_or(Dinheiro());
            const Dinheiro jaDado = valorJaDado(cx, r.nPagCp);
            // Reaching the total exactly is allowed: 60,00 given plus 40,00 on a total of 100,00
            // leaves 0,00 open, which is what completo() tests. For a first line the throw also
            // undoes the header inserted above, so a refusal leaves no payment without lines.
            if (jaDado + valorLinha > total)
                throw Recusa{mensagens::valorMaiorQueAberto(numeroSimples(valorLinha), numeroSimples(total - jaDado))};
            r.lancado = jaDado + valorLinha;
            r.aberto = total - r.lancado;

            // The date stays invalid when the term exists but holds no days for its first
            // instalment. Otherwise those days count from the document date, or from the session
            // date if there is none: 10 January with 30 days gives 9 February.
            QDate vencimento;
            if (l.TPAR <= 1) {
                vencimento = l.vencimento;
            } else if (l.OPFI == operacao::Cortesia) {
                // A courtesy reads no term: its first instalment falls due on the session date.
                vencimento = s.data;
            } else if (const auto prazo = lerPrazo(cx, l.pOPFI, l.prazo); !prazo) {
                // A term the catalogue does not hold gives no days: the session date.
                vencimento = s.data;
            } else if (prazo->dias[0]) {
                vencimento = (l.DT_DF.isValid() ? l.DT_DF : s.data).addDays(*prazo->dias[0]);
            }
            // A key on the posting wins; the term's name is looked up only without one, and a name
            // that finds no live term leaves the key empty.
            const Codigo termo = l.pOPFI ? l.pOPFI : [&]() -> Codigo {
                const auto prazo = lerPrazo(cx, {}, l.prazo);
                return prazo ? Codigo(prazo->pOPFI) : Codigo();
            }();

            const db::DataHoraBanco agora = db::dataHoraBanco();
            // The literal 0 fills vTroco and the literal NULL fills NR_RCCD, so the bound values
            // skip those two columns and must stay in step with the rest. OPFI is bound twice, for
            // opfi and for Opfi_Pago. When the line is not settled at once, vDado is simply the
            // line's amount and vTrocoDado is zero.
            cx.executar(
                QStringLiteral("INSERT INTO fin_pagamento_composto_arqreldados (nPagCp, item, tOPFI, fOPFI, opfi, tPar, "
                               "pOPFI, cMO, CFMO, vDado, vTroco, vTrocoDado, vPago, vTotal, vLancado, vAberto, DT_VCTO, "
                               "BAIXAR, DT_PGTO, Opfi_Pago, DOCUMENTO, cCTA, NR_RCCD, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, "
                               "'E')"),
                {r.nPagCp, r.item, v::codigo(l.tOPFI), v::codigo(l.fOPFI), v::codigo(l.OPFI), l.TPAR < 1 ? 1 : l.TPAR,
                 v::codigo(termo), v::codigo(l.cMO), v::taxa(l.CFMO),
                 v::dinheiro(l.pagarAgora ? l.valorDado.value_or(valorLinha) : valorLinha),
                 v::dinheiro(l.pagarAgora ? l.trocoDado.value_or(Dinheiro()) : Dinheiro()), v::dinheiro(valorLinha),
                 v::dinheiro(total), v::dinheiro(r.lancado), v::dinheiro(r.aberto), v::data(vencimento),
                 l.pagarAgora ? QStringLiteral("S") : QStringLiteral("N"), v::data(l.pagamento), v::codigo(l.OPFI),
                 v::texto(l.documento, 60), v::codigo(l.cCTA), v::usuario(s), agora.data, agora.hora,
                 v::codigo(l.SPSTela)});
            r.IDPagCp = static_cast<qint32>(cx.ultimoId());
            // Set only once the line is in: a refused result is a fresh one, where this stays
            // false and completo() cannot report a finished payment.
            r.gravada = true;
            return r;
        });
}

LinhaConfirmada confirmarLinhaComposta(const Lancamento &l, const db::Sessao &s, EtapaComposto *etapa)
{
    db::Conexao c = detalhe::abrirArventis();
    return confirmarLinhaComposta(c, l, s, etapa);
}

} // namespace arv::lancamentos
