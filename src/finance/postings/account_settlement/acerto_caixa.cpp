/*
 * Classifies settlement money by kind for the cash box and turns one payment item into a title
 * settlement in an open cash session. The request supplies the side, party and dates, the item the
 * value and due date, and baixarTitulo does the writing on the caller's connection.
 */
#include "finance/postings/account_settlement/acerto_caixa.h"

#include "core/db/conexao.h"
#include "finance/ledger/lancamento.h"

namespace arv::lancamentos::acerto {

namespace {
// The cash operation: the session counts the money as cash by it.
constexpr qint32 kOperacaoDinheiro = 14;
} // namespace

QString especieRecebida(const QString &operacao, const QString &operacaoReceber)
{
    if (operacao == op::DINHEIRO || operacao == op::CHEQUE || operacao == u"CARTAO")
        return operacao;
    // The exact words are tested first, so DINHEIRO received as ACERTO stays DINHEIRO, while
    // CARTAO CREDITO received as ACERTO becomes VALE.
    if (operacao == op::ESPECIAL || operacaoReceber == op::ACERTO)
        return QStringLiteral("VALE");
    return QString();
}

QString especiePaga(const QString &operacao)
{
    if (operacao == op::DINHEIRO || operacao == op::CHEQUE || operacao == u"CARTAO")
        return operacao;
    if (operacao == op::ACERTO || operacao == op::ESPECIAL)
        return QStringLiteral("VALE");
    return QString();
}

void baixarNoCaixa(db::Conexao &c, const SessaoCaixaAberta &sessao, const PedidoAcerto &p, const ItemPagamento &item,
                   qint32 titulo, const QString &documento, const db::Sessao &s)
{
    const bool receber = p.posicao == Posicao::Receber;
    PedidoBaixa b;
    b.lado = receber ? Lado::Receber : Lado::Pagar;
    b.titulo = titulo;
    b.NR_OPCX = sessao.NR_OPCX;
    b.cCTA = sessao.cCTA;
    b.valor = item.valor;
    b.valorPagoTitulo = item.valor;
    // Without a valid payment date the settlement takes the session date, so the request still
    // carries a day to post under.
    b.pagamento = p.pagamento.isValid() ? p.pagamento : p.dataAcerto;
    b.lancamento = p.parte.razaoSocial;
    b.SPS = statusDaConclusao(receber ? Natureza::Receita : Natureza::Despesa, true, p.pagamento, item.vencimento);
    b.OPFIPago = kOperacaoDinheiro;
    b.documento = documento;
    b.observacao = documento;
    b.baixaDeCaixa = true;
    b.cRS = p.parte.CRS;
    baixarTitulo(c, b, s);
}

} // namespace arv::lancamentos::acerto
