/*
 * Posts one freight as five linked rows inside a single transaction. The order of the writers
 * follows the keys: the first two inserts return the expense and bill keys that the link row
 * needs, the receivable stores the expense key, and the register row takes either the bill key or
 * the new invoice number. A Gravacao object holds the inputs of one run and reads the currency
 * quotation once, so the rows that carry amounts share the same factor. The public functions open
 * the connection if needed, start the transaction and record which writer is running.
 */
#include "purchasing/freight/frete_lancamento.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/resultado.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"
#include "core/text/taxa.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/insercao.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

namespace arv::compras {

using lancamentos::Insercao;
using texto::Dinheiro;
namespace v = lancamentos::valores;
namespace op = operacao_frete;

namespace {

// Party type of the expense, the bill and the register row. The receivable stores the carrier's
// code without it.
const QString kTransportadora = QStringLiteral("TRANSPORTADORA");
// The refund invoices are numbered one above the receivables' last invoice number.
const QString kPalavraFatura = QStringLiteral("REEMBOLSO FRETE");
// The freight sub-form, whose writers these are.
constexpr qint32 kFormularioFrete = 265;

// One run of the posting on the transaction's connection; the runner builds a new
// one when it runs the unit again.
class Gravacao {
public:
    // cotacaoPadrao() runs a query during construction and uses c_ and l_. Members are initialised
    // in the order they are declared, so cotacao_ has to stay declared after those two.
    Gravacao(db::Conexao &c, const LancamentoFrete &l, const db::Sessao &s, db::PassoAtual &passo)
        : c_(c), l_(l), s_(s), passo_(passo), cotacao_(cotacaoPadrao())
    {
    }

    // Runs the writers in key order and collects their keys in r. Each step marker lives in its
    // own block, so it ends before the next writer starts; the last one lasts until the return.
    FreteLancado executar()
    {
        FreteLancado r;
        {
            const db::NoPasso no(passo_, 6, "GRAVAR_DESPESA ");
            r.NR_DESPESA = GRAVAR_DESPESA();
        }
        {
            const db::NoPasso no(passo_, 24, "GRAVAR_FIN_DESPESA_DUPLICATA");
            r.NR_DUPLICATA = GRAVAR_FIN_DESPESA_DUPLICATA();
        }
        {
            const db::NoPasso no(passo_, 25, "GRAVAR_FIN_DESPESA_RELDEBITO");
            r.NR_RELDEBITO = GRAVAR_FIN_DESPESA_RELDEBITO(r.NR_DUPLICATA, r.NR_DESPESA);
        }
        {
            // The invoice number is drawn inside this step and before the insert, because the
            // receivable stores it. NR_RECEITA is the key of the row, NR_FATURA the number written
            // on it.
            const db::NoPasso no(passo_, 7, "GRAVAR_FIN_RECEITA");
            r.NR_FATURA = db::GERAR_NUMERO(c_, kPalavraFatura);
            r.NR_RECEITA = GRAVAR_FIN_RECEITA(r.NR_DESPESA, r.NR_FATURA);
        }
        const db::NoPasso no(passo_, 26, "GRAVAR_fin_conta_opcx_baixa");
        r.nBAIXA = GRAVAR_fin_conta_opcx_baixa(r);
        return r;
    }

private:
    // The default currency's quotation, read where the posting writes.
    std::optional<texto::Taxa> cotacaoPadrao() const
    {
        // Without a currency name there is nothing to look up, and the factors are written from an
        // empty quotation, as they are when no live currency matches.
        if (l_.moedaPadrao.trimmed().isEmpty())
            return std::nullopt;
        // The name may match either column. When several live currencies match, the lowest cMO
        // wins, so repeated runs pick the same one.
        const db::Resultado r = c_.consultar(
            QStringLiteral("SELECT INDICE FROM fin_moeda WHERE (NOME_MOEDA = ? OR MOEDA_ORIGINAL = ?) "
                           "AND SIT_REG = 'E' ORDER BY cMO LIMIT 1"),
            {l_.moedaPadrao, l_.moedaPadrao});
        return r.vazio() ? std::nullopt : r.primeira().taxa(u"INDICE");
    }

    bool ehOperacao(QStringView o) const { return l_.operacao == o; }

    // Value, currency and factor in both currencies: the freight is in the company's own.
    void valores(Insercao &i, const QString &coluna, const QString &colunaMoeda) const
    {
        // No conversion takes place: a total of 150,00 goes into both value columns, with the same
        // currency and factor on each side. The column names come from the caller because the
        // tables name them differently.
        i.dinheiro(coluna, l_.total)
            .dinheiro(colunaMoeda, l_.total)
            .com(QStringLiteral("MOEDA_PADRAO"), l_.moedaPadrao)
            .com(QStringLiteral("CFMP"), v::taxa(cotacao_))
            .com(QStringLiteral("MOEDA_ORIGINAL"), l_.moedaPadrao)
            .com(QStringLiteral("CFMO"), v::taxa(cotacao_));
    }

    // Payment columns shared by the bill and its link. Both callers test pagoAVista first, so an
    // open title leaves them unwritten.
    void pago(Insercao &i) const
    {
        i.data(QStringLiteral("DT_PAGO"), l_.pagamento)
            .dinheiro(QStringLiteral("vPAGO"), l_.valorPago)
            .com(QStringLiteral("MOEDA_PAGO"), l_.moedaPadrao)
            .com(QStringLiteral("CFMPAGO"), v::taxa(cotacao_));
    }

    // An open title: "C" on a card, "B" in the settlement register, "A" otherwise.
    QString situacaoAberta() const
    {
        // Reached only for titles not paid at once. An operation word outside these two, an empty
        // one included, gives "A".
        if (ehOperacao(op::CARTAO_CREDITO))
            return QStringLiteral("C");
        if (ehOperacao(op::ACERTO))
            return QStringLiteral("B");
        return QStringLiteral("A");
    }

    // Sets both status columns together for the bill and the link, so the two rows agree. An
    // unpaid "CARTAO CREDITO" gives SIT_TITULO "C" with SIT_REG "E"; the same title paid at once
    // gives "F" in both.
    void situacao(Insercao &i) const
    {
        if (l_.pagoAVista)
            i.com(QStringLiteral("SIT_TITULO"), QStringLiteral("F")).com(QStringLiteral("SIT_REG"), QStringLiteral("F"));
        else
            i.com(QStringLiteral("SIT_TITULO"), situacaoAberta()).com(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    }

    // Writes the expense and returns its key. Its statuses are fixed even when the freight is paid
    // at once: the payment is recorded on the bill and the link.
    qint32 GRAVAR_DESPESA()
    {
        Insercao i(QStringLiteral("FIN_DESPESA"));
        i.com(QStringLiteral("TIPO_RS"), kTransportadora)
            .com(QStringLiteral("CRS"), l_.transportadora)
            .data(QStringLiteral("DT_EM"), s_.data)
            .data(QStringLiteral("DT_VCTO"), l_.vencimento);
        valores(i, QStringLiteral("VDESPESA"), QStringLiteral("VDESPESAMO"));
        i.com(QStringLiteral("TPD"), 12)
            .com(QStringLiteral("CGD"), 5)
            .com(QStringLiteral("CCC"), 8)
            .texto(QStringLiteral("TIPO_OPFI"), l_.tipoOpfi, 30)
            .texto(QStringLiteral("FORMA_OPFI"), l_.formaOpfi, 30)
            .codigo(QStringLiteral("OPFI"), l_.OPFI)
            .com(QStringLiteral("SIT_DUPLI"), QStringLiteral("P"))
            .com(QStringLiteral("SIT_TITULO"), QStringLiteral("E"))
            .com(QStringLiteral("SIT_REG"), QStringLiteral("E"));
        return i.inserir(c_);
    }

    // Dereferences chequeTerceiro without a test, so the caller must have checked that it holds a
    // cheque.
    void cheque(Insercao &i) const
    {
        const ChequeTerceiroFrete &q = *l_.chequeTerceiro;
        i.texto(QStringLiteral("NR_CHQ"), q.NR_CHQ, 20)
            .texto(QStringLiteral("FANTASIA_BANCO"), q.banco, 60)
            .data(QStringLiteral("DT_CHQ"), q.data)
            .texto(QStringLiteral("NR_BCO"), q.NR_BCO, 10)
            .texto(QStringLiteral("CC_CHQ"), q.conta, 20)
            .texto(QStringLiteral("AG_CHQ"), q.agencia, 20)
            .texto(QStringLiteral("CPFCNPJ_CHQ"), q.cpfCnpj, 20)
            .texto(QStringLiteral("RGIE_CHQ"), q.rgIe, 20)
            .texto(QStringLiteral("TEL_CHQ"), q.telefone, 20)
            .texto(QStringLiteral("TITULAR_CHQ"), q.titular, 100)
            .texto(QStringLiteral("END_CLIBALCAO"), q.endereco, 150)
            .texto(QStringLiteral("NR_COMP"), q.praca, 20)
            .texto(QStringLiteral("TP_CC"), q.tipoConta, 1);
    }

    // Writes the carrier's bill; the operation word decides which optional columns it gets. The
    // words are compared whole, so "CHEQUE" does not also match "CHEQUE TERCEIROS".
    qint32 GRAVAR_FIN_DESPESA_DUPLICATA()
    {
        const bool boleto = ehOperacao(op::BOLETO);
        Insercao i(QStringLiteral("FIN_DESPESA_DUPLICATA"));
        // The instalment is stored as text here and as a number in the link row: parcela 1 becomes
        // "1" in the bill and 1 in the link.
        i.com(QStringLiteral("NR_PAR"), QString::number(l_.parcela))
            .com(QStringLiteral("CE"), s_.cRSS)
            .com(QStringLiteral("TIPO_RS"), kTransportadora)
            .com(QStringLiteral("CRS"), l_.transportadora)
            .data(QStringLiteral("DT_EM"), s_.data)
            .data(QStringLiteral("DT_VCTO"), l_.vencimento);
        valores(i, QStringLiteral("vDUPLICATA"), QStringLiteral("vDUPLICATAMO"));
        // The bill keeps the type and form even when they are empty.
        i.com(QStringLiteral("TIPO_OPFI"), l_.tipoOpfi.left(30))
            .com(QStringLiteral("FORMA_OPFI"), l_.formaOpfi.left(30))
            .codigo(QStringLiteral("OPFI"), l_.OPFI)
            .com(QStringLiteral("CF_CADE"), v::usuario(s_))
            .com(QStringLiteral("PGB"), boleto ? QStringLiteral("SIM") : QStringLiteral("NAO"))
            .texto(QStringLiteral("DOCUMENTO"), l_.documento, 60)
            .texto(QStringLiteral("OBSERVACAO"), l_.observacao, 255)
            .com(QStringLiteral("SIT_CXA"), QStringLiteral("E"));
        // For these four operations conta is an account. On "CARTAO CREDITO" the same field holds
        // the card and goes to CARTAO_CREDITO further down.
        if (ehOperacao(op::CHEQUE) || ehOperacao(op::DEBITO_AUTOMATICO) || ehOperacao(op::DEBITO_CC)
            || ehOperacao(op::CARTAO_DEBITO))
            i.texto(QStringLiteral("CONTA_CORRENTE"), l_.conta, 60);
        if (ehOperacao(op::CHEQUE))
            i.texto(QStringLiteral("NR_CHQ"), l_.numeroDocumento, 20);
        // Both conditions are needed: the operation without cheque data posts the bill with no
        // cheque columns, and cheque data under another operation is ignored.
        if (ehOperacao(op::CHEQUE_TERCEIROS) && l_.chequeTerceiro)
            cheque(i);
        if (ehOperacao(op::CARTAO_CREDITO)) {
            i.texto(QStringLiteral("NOME_ADMINISTRADORA"), l_.administradora, 60)
                .texto(QStringLiteral("NR_ORPAG"), l_.numeroDocumento, 30)
                .texto(QStringLiteral("CARTAO_CREDITO"), l_.conta, 30);
        }
        // A bill paid at once also gets explicit zeros in vACRE and vDESC; an open bill leaves
        // both unwritten.
        if (l_.pagoAVista) {
            pago(i);
            i.dinheiro(QStringLiteral("vACRE"), Dinheiro()).dinheiro(QStringLiteral("vDESC"), Dinheiro());
        }
        // The settlement register number counts only for "ACERTO". The agreement and exchange
        // numbers below are written for any operation, as long as they are not 0.
        if (ehOperacao(op::ACERTO) && l_.NR_PDCIA != 0)
            i.com(QStringLiteral("NR_PDCIA"), l_.NR_PDCIA);
        if (l_.NR_ACORDO != 0)
            i.com(QStringLiteral("NR_ACORDO"), l_.NR_ACORDO).data(QStringLiteral("DT_ACORDO"), s_.data);
        if (l_.NR_PERMUTA != 0)
            i.com(QStringLiteral("NR_PERMUTA"), l_.NR_PERMUTA);
        // Depends on the operation alone, not on payment: a "BOLETO BANCARIO" paid at once has
        // SIT_DUPLI "A" beside SIT_TITULO "F".
        i.com(QStringLiteral("SIT_DUPLI"), boleto ? QStringLiteral("A") : QStringLiteral("F"));
        situacao(i);
        return i.inserir(c_);
    }

    // Ties the bill to its expense, so it can only run once both keys exist. Amount, payment and
    // status repeat those of the bill.
    qint32 GRAVAR_FIN_DESPESA_RELDEBITO(qint32 nrDuplicata, qint32 nrDespesa)
    {
        Insercao i(QStringLiteral("FIN_DESPESA_RELDEBITO"));
        i.com(QStringLiteral("NR_DUPLICATA"), nrDuplicata)
            .com(QStringLiteral("NR_PAR"), l_.parcela)
            .com(QStringLiteral("NR_DESPESA"), nrDespesa);
        valores(i, QStringLiteral("vDESPESA"), QStringLiteral("vDESPESAMO"));
        i.data(QStringLiteral("DT_EM"), s_.data).data(QStringLiteral("DT_VCTO"), l_.vencimento);
        if (l_.pagoAVista)
            pago(i);
        situacao(i);
        return i.inserir(c_);
    }

    // Writes the refund, with the carrier as its party and REEMBOLSO_DESPESA pointing back to the
    // expense. It stays open ("E") even when the freight itself is paid at once.
    qint32 GRAVAR_FIN_RECEITA(qint32 nrDespesa, qint32 nrFatura)
    {
        Insercao i(QStringLiteral("FIN_RECEITA"));
        i.com(QStringLiteral("NR_FATURA"), nrFatura)
            .data(QStringLiteral("DT_EM"), s_.data)
            .data(QStringLiteral("DT_VCTO"), l_.vencimento)
            .com(QStringLiteral("CRS"), l_.transportadora);
        // The total is taken as given and not summed from freight, insurance and delivery, which
        // go to their own columns. It appears again in vOUTROS as an amount and in vTRANSP as
        // formatted text.
        valores(i, QStringLiteral("vFATURA"), QStringLiteral("vFATURAMO"));
        i.codigo(QStringLiteral("TIPO_FRETE"), l_.tipoFrete)
            .com(QStringLiteral("REEMBOLSO_DESPESA"), nrDespesa)
            .com(QStringLiteral("DOCUMENTO"), QStringLiteral("REEMBOLSO FRETE"))
            .com(QStringLiteral("TIPO_OPFI"), QStringLiteral(" A VISTA "))
            .com(QStringLiteral("FORMA_OPFI"), QStringLiteral(" A VISTA "))
            .com(QStringLiteral("OPERACAO_FINANCEIRA"), QStringLiteral("ESPECIAL"))
            .dinheiro(QStringLiteral("vFRETE"), l_.frete)
            .dinheiro(QStringLiteral("vSEGURO"), l_.seguro)
            .dinheiro(QStringLiteral("vENTREGA"), l_.entrega)
            .com(QStringLiteral("vTRANSP"), l_.total.formatar())
            .com(QStringLiteral("SIT_TITULO"), QStringLiteral("E"))
            .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .com(QStringLiteral("CR"), 11)
            .com(QStringLiteral("CCC"), 6)
            .com(QStringLiteral("CAR"), 5)
            .dinheiro(QStringLiteral("vOUTROS"), l_.total);
        return i.inserir(c_);
    }

    // Fills the register row for one of the two titles. With bill 88 and invoice 501, Duplicata
    // gives title 88 and "DESPESA", while Reembolso gives title 501 and "RECEITA".
    qint32 GRAVAR_fin_conta_opcx_baixa(const FreteLancado &r)
    {
        using lancamentos::RegistroBaixa;
        const bool duplicata = l_.registro == RegistroDoFrete::Duplicata;
        RegistroBaixa b;
        b.tipoTitulo = duplicata ? RegistroBaixa::Titulo::Duplicata : RegistroBaixa::Titulo::Fatura;
        // For the refund this is the invoice number, not the row key NR_RECEITA. Type, number and
        // BAIXA must change together, or the row would point at a title of the other kind.
        b.titulo = duplicata ? r.NR_DUPLICATA : r.NR_FATURA;
        b.BAIXA = duplicata ? QStringLiteral("DESPESA") : QStringLiteral("RECEITA");
        b.colunas = RegistroBaixa::Colunas::Pago;
        b.estado = l_.pagoAVista ? RegistroBaixa::Estado::Baixado : RegistroBaixa::Estado::Aberto;
        // The bill and the refund both carry the freight's total.
        b.valorTitulo = l_.total;
        b.valorBaixa = l_.valorPago;
        b.tipoRS = kTransportadora;
        b.CRS = l_.transportadora;
        b.emissao = s_.data;
        b.vencimento = l_.vencimento;
        b.pagamento = l_.pagamento;
        b.CE = s_.cRSS;
        b.parteAoBaixar = true;
        return lancamentos::GRAVAR_RELBAIXA(c_, b);
    }

    // The references are not owned: the connection, the freight, the session and the step must
    // outlive the object, which here lives for a single run.
    db::Conexao &c_;
    const LancamentoFrete &l_;
    const db::Sessao &s_;
    db::PassoAtual &passo_;
    const std::optional<texto::Taxa> cotacao_;
};

} // namespace

// For callers that already hold a connection. The step variable is declared outside both lambdas,
// so it still names the failing writer after the transaction has thrown.
FreteLancado lancarFrete(db::Conexao &c, const LancamentoFrete &l, const db::Sessao &s)
{
    // A failure inside a writer goes out naming it, under the freight sub-form's
    // tag ("F-0265-000NN"); a unit around this one runs again on a repeated key.
    db::PassoAtual passo;
    return db::comPassosNaUnidade(kFormularioFrete, passo, [&] {
        return db::emTransacao(c, [&](db::Conexao &cx) {
            // A repeated run starts with no step recorded. Otherwise a failure while reading the
            // quotation, which happens before the first writer, would carry the step where the
            // previous run stopped.
            passo = {};
            return Gravacao(cx, l, s, passo).executar();
        });
    });
}

// For callers without a connection: opens one that lasts for this posting only.
FreteLancado lancarFrete(const LancamentoFrete &l, const db::Sessao &s)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    return lancarFrete(c, l, s);
}

} // namespace arv::compras
