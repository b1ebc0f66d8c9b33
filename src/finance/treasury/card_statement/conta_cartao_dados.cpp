/*
 * Holds the database side of the card statement: lookups for the screen's combos and lists, the
 * due date and interest arithmetic, and the payment of a pending bill with a card. The lookups
 * open a connection of their own, while a payment runs on a single connection through Gravacao,
 * whose executar calls the other writers in a fixed order. What one step learns feeds the next:
 * the locked card gives the account kept in conta_, the locked bill gives type and value, and each
 * instalment carries its new row numbers onward. A broken rule is thrown as a Recusa from any
 * depth, and each writer marks its step in a shared PassoAtual so that a database failure can be
 * reported under that writer's name.
 */
#include "finance/treasury/card_statement/conta_cartao_dados.h"

#include "core/db/conexao.h"
#include "core/db/gravacao.h"
#include "core/db/passo_atual.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "finance/ledger/despesa_reldebito.h"
#include "finance/ledger/insercao.h"
#include "finance/ledger/parcelas.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"
#include "finance/treasury/card_statement/conta_cartao_comum.h"

#include <algorithm>

namespace arv::tesouraria::contacartao {

using lancamentos::Insercao;
using lancamentos::detalhe::Recusa;
using texto::Dinheiro;
using texto::Taxa;
namespace v = lancamentos::valores;

namespace {

// Used both when a card name is bound as a parameter and when travarDuplicata compares the bill's
// card with the one chosen. The two must keep the same width, or a long card name would pass the
// queries and still be refused as another card's.
constexpr int kLarguraCartao = 30;
const QString kAdministradora = QStringLiteral("ADMINISTRADORA");
const QString kEspecie = QStringLiteral("CARTAO CREDITO");

// The movement, invoice, invoice line and balance rows take their dates as formatted text through
// here. Bills and expenses take real date values instead, and the due date search in gravarParcela
// depends on that.
db::Valor textoData(const QDate &d)
{
    return db::textoOuNulo(texto::FORMATAR_DATA(d));
}

// Card parameters of reads and writes alike pass through here, so a name is looked up in the same
// form in which it was stored.
db::Valor cartao(const QString &t)
{
    return v::texto(t, kLarguraCartao);
}

// Returns the first column of a query, on a connection opened for this call and so outside any
// running transaction. A null comes back as an empty string, which is why callers that must not
// offer a blank entry filter nulls in their SQL.
QStringList coluna(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    QStringList r;
    for (const db::Linha &l : c.consultar(sql, p))
        r << l.campo(0).value_or(QString());
    return r;
}

QString celula(const db::Linha &l, QStringView nome)
{
    return l.campo(nome).value_or(QString());
}

// "dd/MM/yyyy" of a DATE column; empty for none.
QString dataDaColuna(const db::Linha &l, QStringView nome)
{
    return texto::FORMATAR_DATA(l.data(nome).value_or(QDate()));
}

// The administrator, its code and the invoice's party columns.
void parte(Insercao &i, const ContaDoCartao &k)
{
    i.texto(QStringLiteral("RAZAO_SOCIAL"), k.administradora, 150)
        .com(QStringLiteral("TIPO_RS"), kAdministradora)
        .com(QStringLiteral("ESPECIE_RS"), kEspecie)
        .codigo(QStringLiteral("CRS"), k.codigoAdm);
}

// The standard currency with its factor 1.
void moedas(Insercao &i, const QString &moeda)
{
    // Both currencies are the same one, which is why the factors are 1 and titulo can write one
    // amount into a value column and its "MO" twin.
    i.texto(QStringLiteral("MOEDA_ORIGINAL"), moeda, 60)
        .texto(QStringLiteral("MOEDA_PADRAO"), moeda, 60)
        .com(QStringLiteral("CFMO"), v::taxa(Taxa::deInteiro(1)))
        .com(QStringLiteral("CFMP"), v::taxa(Taxa::deInteiro(1)));
}

// The bill being paid, read under lock.
struct DuplicataPaga {
    // Either "A VISTA" or "PARCELADO" once travarDuplicata has returned; it is also copied to the
    // movement and to new card bills and expenses.
    QString tipo;
    // A bill without a value counts as zero.
    Dinheiro valor;
};

// One run of the save, on the transaction's connection; built again for each try.
class Gravacao {
public:
    // Only references are kept, so the connection, the payment, the session and the step must
    // outlive the object. gravarPagamento ensures this by using it as a temporary inside the call.
    Gravacao(db::Conexao &c, const PagamentoCartao &p, const db::Sessao &s, db::PassoAtual &passo)
        : c_(c), p_(p), s_(s), passo_(passo)
    {
    }

    ResultadoPagamento executar();

private:
    void travarCartao();
    DuplicataPaga travarDuplicata();
    qint32 GRAVAR_CTACCREDITO(const DuplicataPaga &d);
    void fecharDuplicata(const DuplicataPaga &d);
    void gravarParcela(ParcelaGravada &p, const QString &tipo);
    qint32 GRAVAR_FATURACARTAO(const ParcelaGravada &p);
    void somarFatura(qint32 nrFatcc, Dinheiro valor);
    void titulo(Insercao &i, const QString &colunaValor, const ParcelaGravada &p, const QString &tipo) const;
    qint32 GRAVAR_DESPESA(const ParcelaGravada &p, const QString &tipo);
    qint32 gravarDuplicataCartao(const ParcelaGravada &p, const QString &tipo, qint32 nrDespesa);
    void GRAVAR_RELFATURACARTAO(const ParcelaGravada &p);
    void GRAVAR_SALDOCARTAO(Dinheiro valor);

    db::Conexao &c_;
    const PagamentoCartao &p_;
    const db::Sessao &s_;
    db::PassoAtual &passo_;
    // Empty until travarCartao fills it; the writers that name the administrator or the current
    // account, and the due date calculation, must run after that.
    ContaDoCartao conta_;
};

ResultadoPagamento Gravacao::executar()
{
    // Both locks come before the first write. A refusal can still come later, from somarFatura,
    // and then the transaction has to undo the rows already written.
    travarCartao();
    const DuplicataPaga d = travarDuplicata();
    // The type comes from the locked bill, not from the caller, so an instalment count sent along
    // with a cash bill is ignored.
    const bool aVista = d.tipo == QStringView(kAVista);
    // Besides protecting the split from a count of zero, this makes the loop below run at least
    // once, which the read of the last instalment after it relies on.
    if (!aVista && p_.parcelas < 1)
        throw Recusa{avisoErroCartao()};

    ResultadoPagamento r;
    r.NR_CTACCREDITO = GRAVAR_CTACCREDITO(d);
    // Must come before the loop. Closing the bill takes it out of SIT_REG 'E', so the search in
    // gravarParcela for a live bill of the same card and due date cannot pick the bill being paid
    // and add the instalment to it.
    fecharDuplicata(d);

    // A cash purchase is one instalment of the bill's value; an instalment purchase
    // splits the value with its interest, the last instalment taking the remainder.
    const int n = aVista ? 1 : p_.parcelas;
    // For example, 100,00 at 5 percent with a fee of 3,00 has interest of 8,00, so 108,00 is split
    // and three instalments hold 36,00 each. A cash bill skips rate and fee altogether.
    const std::vector<Dinheiro> valores =
        aVista ? std::vector<Dinheiro>{d.valor} : lancamentos::dividirValor(d.valor + juros(d.valor, p_.taxa, p_.tac), n);
    for (int k = 1; k <= n; ++k) {
        ParcelaGravada pg;
        pg.rotulo = aVista ? QStringLiteral("01/01") : QString::number(k) + u'/' + QString::number(n);
        pg.valor = valores.at(static_cast<size_t>(k - 1));
        // The payment day can be read without a test because travarCartao refuses a card that has
        // none.
        pg.vencimento = vencimentoParcela(*conta_.diaPagamento, p_.pagamento, k);
        gravarParcela(pg, d.tipo);
        // Copied only now, because gravarParcela fills in the bill number, the invoice number and
        // the nova flag through its reference.
        r.parcelas.push_back(pg);
    }
    // The movement points at the invoice its last instalment went to.
    {
        // The movement was inserted before any invoice was known, so its NR_FATCC can only be set
        // here. The block keeps the step mark to this one update.
        const db::NoPasso no(passo_, 25, "GRAVAR_CTACCREDITO");
        c_.executar(QStringLiteral("UPDATE FIN_CTACCREDITO SET NR_FATCC = ? WHERE NR_CTACCREDITO = ?"),
                    {r.parcelas.back().NR_FATCC, r.NR_CTACCREDITO});
    }
    // The balance falls by the bill's own value, the same amount as the movement's vSAQUE;
    // interest and fee show only in the instalments.
    GRAVAR_SALDOCARTAO(d.valor);
    return r;
}

// Locks the card's live registrations and then loads its account into conta_. Rows are locked in
// NR_CADADM order, so two payments of a card with several registrations take them in the same
// sequence.
void Gravacao::travarCartao()
{
    // Every save of one card meets here first, so two workstations charging the same
    // card's bills and invoice wait on each other instead of writing twice.
    const db::Resultado r = c_.consultar(QStringLiteral("SELECT NR_CADADM FROM FIN_CAD_ADM WHERE TIPO_CARTAO = ? "
                                                        "AND SIT_REG = 'E' ORDER BY NR_CADADM FOR UPDATE"),
                                         {cartao(p_.cartao)});
    if (r.vazio())
        throw Recusa{avisoErroCartao()};
    // Read on the transaction's connection, after the lock has been granted, so a save that had to
    // wait works with the account as it stands when its turn comes.
    const std::optional<ContaDoCartao> k = contaDoCartao(c_, p_.cartao);
    // Without a payment day no due date can be worked out, so the card is refused before anything
    // is written.
    if (!k || !k->diaPagamento)
        throw Recusa{avisoErroCartao()};
    conta_ = *k;
}

// Reads the bill again under lock instead of trusting what the screen showed. The status test
// comes before the deletion test: a bill closed by another payment has both SIT_TITULO and SIT_REG
// at 'F', and is answered with the card error rather than with the notice of a deleted record.
DuplicataPaga Gravacao::travarDuplicata()
{
    const db::Resultado r =
        c_.consultar(QStringLiteral("SELECT TIPO_OPFI, CARTAO_CREDITO, SIT_TITULO, SIT_REG, vDUPLICATA "
                                    "FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ? FOR UPDATE"),
                     {p_.NR_DUPLICATA});
    if (r.vazio())
        throw Recusa{avisoErroCartao()};
    const db::Linha &l = r.primeira();
    DuplicataPaga d{l.texto(u"TIPO_OPFI"), l.dinheiro(u"vDUPLICATA").value_or(Dinheiro())};
    // Paid meanwhile by another workstation, or not this card's: nothing is written.
    if (l.texto(u"SIT_TITULO") != u"C" || l.texto(u"CARTAO_CREDITO") != p_.cartao.left(kLarguraCartao))
        throw Recusa{avisoErroCartao()};
    // Deleted since it was listed: paying it would bring it back as a paid bill.
    if (l.texto(u"SIT_REG") != u"E")
        throw Recusa{db::avisoRegistroExcluido()};
    // executar treats whatever is not "A VISTA" as an instalment purchase, so any third type has
    // to be stopped here.
    if (d.tipo != QStringView(kAVista) && d.tipo != QStringView(kParcelado))
        throw Recusa{avisoErroCartao()};
    return d;
}

// Inserts the card movement and returns its number. DT_VCTO takes the payment date, not an
// instalment's due date, and the status pair 'A' and 'E' is what movimentosAbertos asks for, so
// the new row shows up in that list.
qint32 Gravacao::GRAVAR_CTACCREDITO(const DuplicataPaga &d)
{
    const db::NoPasso no(passo_, 25, "GRAVAR_CTACCREDITO");
    Insercao i(QStringLiteral("FIN_CTACCREDITO"));
    i.com(QStringLiteral("CARTAO_CREDITO"), cartao(p_.cartao))
        .com(QStringLiteral("DT_MOVE"), textoData(s_.data))
        .com(QStringLiteral("TIPO_CREDITO"), d.tipo);
    parte(i, conta_);
    return i.dinheiro(QStringLiteral("vSAQUE"), d.valor)
        .com(QStringLiteral("NR_DUPLICATA"), p_.NR_DUPLICATA)
        .com(QStringLiteral("DT_VCTO"), textoData(p_.pagamento))
        .com(QStringLiteral("SIT_TITULO"), QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .inserir(c_);
}

// Marks the bill as paid in full on the payment date. With both statuses at 'F' it leaves
// duplicatasPendentes, and a second attempt to pay it fails in travarDuplicata.
void Gravacao::fecharDuplicata(const DuplicataPaga &d)
{
    const db::NoPasso no(passo_, 26, "GRAVAR_FIN_DESPESA_DUPLICATA");
    c_.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vPAGO = ?, DT_PAGO = ?, SIT_TITULO = 'F', "
                               "SIT_REG = 'F' WHERE NR_DUPLICATA = ?"),
                {v::dinheiro(d.valor), v::data(p_.pagamento), p_.NR_DUPLICATA});
}

// Puts one instalment on the card's bill for that due date. If a live one exists it grows: a bill
// of 36,00 that receives 14,00 becomes 50,00, and its expense, link and invoice grow by the same
// 14,00. Otherwise invoice, expense, bill and link are created. Either way p leaves with its bill
// and invoice numbers set.
void Gravacao::gravarParcela(ParcelaGravada &p, const QString &tipo)
{
    const db::NoPasso no(passo_, 26, "GRAVAR_FIN_DESPESA_DUPLICATA");
    // The lowest number wins when several bills match, so repeated payments keep adding to the
    // same one. The card lock taken earlier stops two payments of one card from both finding
    // nothing and each creating a bill.
    const db::Resultado aberta =
        c_.consultar(QStringLiteral("SELECT NR_DUPLICATA, NR_FATCC FROM FIN_DESPESA_DUPLICATA WHERE SIT_DUPLI = 'C' "
                                    "AND SIT_REG = 'E' AND CARTAO_CREDITO = ? AND DT_VCTO = ? "
                                    "ORDER BY NR_DUPLICATA LIMIT 1 FOR UPDATE"),
                     {cartao(p_.cartao), v::data(p.vencimento)});
    if (aberta.vazio()) {
        p.nova = true;
        // The order is fixed by the references: the bill stores the numbers of its invoice and its
        // expense, and the link below stores those of the bill and the expense.
        p.NR_FATCC = GRAVAR_FATURACARTAO(p);
        const qint32 nrDespesa = GRAVAR_DESPESA(p, tipo);
        p.NR_DUPLICATA = gravarDuplicataCartao(p, tipo, nrDespesa);
        lancamentos::VinculoDespesa link;
        link.colunas = lancamentos::VinculoDespesa::Colunas::Despesa;
        link.NR_DUPLICATA = p.NR_DUPLICATA;
        link.NR_DESPESA = nrDespesa;
        link.valor = p.valor;
        link.emissao = p_.emissao;
        link.vencimento = p.vencimento;
        link.moeda = p_.moedaPadrao;
        link.fator = Taxa::deInteiro(1);
        link.situacao = QStringLiteral("D");
        // A mark inside the bill's own step, so that a failure while writing the link is reported
        // under the link's procedure.
        const db::NoPasso reldebito(passo_, 30, "GRAVAR_FIN_DESPESA_RELDEBITO ");
        lancamentos::GRAVAR_FIN_DESPESA_RELDEBITO(c_, link);
    } else {
        const db::Linha &l = aberta.primeira();
        p.NR_DUPLICATA = static_cast<qint32>(l.inteiro(u"NR_DUPLICATA"));
        // A bill without an invoice number reads as 0; somarFatura then refuses the payment when
        // no invoice carries that number.
        p.NR_FATCC = static_cast<qint32>(l.numero(u"NR_FATCC").value_or(0));
        // One amount serves the value columns and their "MO" twins, since both currencies are the
        // same.
        const db::Valor valor = v::dinheiro(p.valor);
        c_.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = vDUPLICATA + ?, "
                                   "vDUPLICATAMO = vDUPLICATAMO + ? WHERE NR_DUPLICATA = ?"),
                    {valor, valor, p.NR_DUPLICATA});
        // The bill's expense and its link grow with it.
        c_.executar(QStringLiteral("UPDATE FIN_DESPESA d JOIN FIN_DESPESA_RELDEBITO l ON l.NR_DESPESA = d.NR_DESPESA "
                                   "SET d.vDESPESA = d.vDESPESA + ?, d.vDESPESAMO = d.vDESPESAMO + ?, d.vOrig = d.vOrig + ?, "
                                   "l.vDESPESA = l.vDESPESA + ?, l.vDESPESAMO = l.vDESPESAMO + ? "
                                   "WHERE l.NR_DUPLICATA = ?"),
                    {valor, valor, valor, valor, valor, p.NR_DUPLICATA});
        // The invoice is the one the bill already names, not one searched by month, so bill and
        // invoice stay together even if the card has another invoice for that month.
        somarFatura(p.NR_FATCC, p.valor);
        // A new bill is itself the invoice's record of its first charge; what later
        // payments add to it is told by the invoice's lines.
        GRAVAR_RELFATURACARTAO(p);
    }
}

// Returns the invoice of the card for the due date's month, adding the amount to it or creating
// it. Due dates that differ within a month share one invoice: after an instalment due on the 10th,
// one due on the 15th adds to the same row and moves its DT_VCTO to the 15th.
qint32 Gravacao::GRAVAR_FATURACARTAO(const ParcelaGravada &p)
{
    const db::NoPasso no(passo_, 32, "GRAVAR_FATURACARTAO");
    const QString mes = mesAno(p.vencimento);
    // The search does not look at the status columns, so a closed or deleted invoice is found too;
    // the update below then sets it back to 'A' and 'E' instead of opening a second invoice for
    // the month.
    const std::optional<QString> achada =
        c_.valor(QStringLiteral("SELECT NR_FATCC FROM FIN_RECEITA_FATURACARTAO WHERE MES_ANO = ? AND CARTAO_CREDITO = ? "
                                "ORDER BY NR_FATCC LIMIT 1 FOR UPDATE"),
                 {mes, cartao(p_.cartao)});
    if (achada) {
        const qint32 nr = achada->toInt();
        c_.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURACARTAO SET DT_EM = ?, CONTA_CORRENTE = ?, "
                                   "vSAQUE = vSAQUE + ?, DT_VCTO = ?, SIT_TITULO = 'A', SIT_REG = 'E' WHERE NR_FATCC = ?"),
                    {textoData(s_.data), v::texto(conta_.contaCorrente, 30), v::dinheiro(p.valor),
                     textoData(p.vencimento), nr});
        return nr;
    }
    Insercao i(QStringLiteral("FIN_RECEITA_FATURACARTAO"));
    return i.com(QStringLiteral("DT_EM"), textoData(s_.data))
        .com(QStringLiteral("CARTAO_CREDITO"), cartao(p_.cartao))
        .texto(QStringLiteral("CONTA_CORRENTE"), conta_.contaCorrente, 30)
        .com(QStringLiteral("MES_ANO"), mes)
        .dinheiro(QStringLiteral("vSAQUE"), p.valor)
        .com(QStringLiteral("DT_VCTO"), textoData(p.vencimento))
        .com(QStringLiteral("SIT_TITULO"), QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .inserir(c_);
}

// Adds to an invoice already known by number and leaves its dates and status as they are, unlike
// GRAVAR_FATURACARTAO. The count of updated rows is what tells whether the invoice exists.
void Gravacao::somarFatura(qint32 nrFatcc, Dinheiro valor)
{
    const db::NoPasso no(passo_, 32, "GRAVAR_FATURACARTAO");
    // A card bill whose invoice is gone cannot be charged: the whole payment stops.
    if (c_.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURACARTAO SET vSAQUE = vSAQUE + ? WHERE NR_FATCC = ?"),
                    {v::dinheiro(valor), nrFatcc})
        == 0)
        throw Recusa{avisoErroFatura()};
}

// What a card bill and its expense both carry: the administrator, the dates, the
// instalment's amount (colunaValor and its "MO" twin), the currency and the payment type.
void Gravacao::titulo(Insercao &i, const QString &colunaValor, const ParcelaGravada &p, const QString &tipo) const
{
    parte(i, conta_);
    i.data(QStringLiteral("DT_EM"), p_.emissao)
        .dinheiro(colunaValor, p.valor)
        .dinheiro(colunaValor + QStringLiteral("MO"), p.valor)
        .data(QStringLiteral("DT_VCTO"), p.vencimento);
    moedas(i, p_.moedaPadrao);
    i.com(QStringLiteral("TPD"), 0)
        .com(QStringLiteral("CGD"), 0)
        .com(QStringLiteral("CCC"), 0)
        .com(QStringLiteral("TIPO_OPFI"), tipo)
        .com(QStringLiteral("FORMA_OPFI"), tipo)
        .com(QStringLiteral("OPERACAO_FINANCEIRA"), kEspecie);
}

// Returns the number the new bill will store as NR_DESPESA. vOrig starts equal to vDESPESA, and
// gravarParcela raises both together when the bill is extended, so a change to one has to be made
// to the other.
qint32 Gravacao::GRAVAR_DESPESA(const ParcelaGravada &p, const QString &tipo)
{
    const db::NoPasso no(passo_, 29, "GRAVAR_DESPESA");
    Insercao i(QStringLiteral("FIN_DESPESA"));
    titulo(i, QStringLiteral("vDESPESA"), p, tipo);
    return i.dinheiro(QStringLiteral("vOrig"), p.valor)
        .com(QStringLiteral("SIT_TITULO"), QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .com(QStringLiteral("SIT_DUPLI"), QStringLiteral("F"))
        .inserir(c_);
}

// Card, due date, SIT_DUPLI 'C' and SIT_REG 'E' are exactly what gravarParcela searches by; if one
// of them were written differently, the next payment for this date would create a second bill.
// SIT_TITULO 'D' keeps the bill out of duplicatasPendentes, which lists 'C', and travarDuplicata
// would refuse it.
qint32 Gravacao::gravarDuplicataCartao(const ParcelaGravada &p, const QString &tipo, qint32 nrDespesa)
{
    const db::NoPasso no(passo_, 26, "GRAVAR_FIN_DESPESA_DUPLICATA");
    // The bill names its expense, as every payable bill does.
    Insercao i(QStringLiteral("FIN_DESPESA_DUPLICATA"));
    i.com(QStringLiteral("NR_FATCC"), p.NR_FATCC).com(QStringLiteral("NR_DESPESA"), nrDespesa);
    titulo(i, QStringLiteral("vDUPLICATA"), p, tipo);
    return i.com(QStringLiteral("CARTAO_CREDITO"), cartao(p_.cartao))
        .texto(QStringLiteral("NR_ORPAG"), p_.documento, 30)
        .com(QStringLiteral("SIT_TITULO"), QStringLiteral("D"))
        .com(QStringLiteral("SIT_DUPLI"), QStringLiteral("C"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .inserir(c_);
}

// Needs p.NR_FATCC already set. The amount is what this instalment added, not the bill's new
// total, and NR_PAR keeps its label, such as "2/3".
void Gravacao::GRAVAR_RELFATURACARTAO(const ParcelaGravada &p)
{
    const db::NoPasso no(passo_, 33, "GRAVAR_RELFATURACARTAO");
    Insercao i(QStringLiteral("FIN_RELFATURACARTAO"));
    i.com(QStringLiteral("NR_FATCC"), p.NR_FATCC)
        .com(QStringLiteral("DT_EM"), textoData(s_.data))
        .com(QStringLiteral("NR_PAR"), p.rotulo);
    parte(i, conta_);
    i.dinheiro(QStringLiteral("vSAQUE"), p.valor)
        .com(QStringLiteral("DT_VCTO"), textoData(p.vencimento))
        .com(QStringLiteral("SIT_TITULO"), QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .inserir(c_);
}

void Gravacao::GRAVAR_SALDOCARTAO(Dinheiro valor)
{
    const db::NoPasso no(passo_, 28, "GRAVAR_SALDOCARTAO");
    // A card without a balance row gets none.
    c_.executar(QStringLiteral("UPDATE FIN_CTACCREITO_SALDO SET SALDO_ATUAL = SALDO_ATUAL - ?, DT_MOVE = ? "
                               "WHERE CARTAO_CREDITO = ?"),
                {v::dinheiro(valor), textoData(s_.data), cartao(p_.cartao)});
}

} // namespace

db::Aviso avisoErroCartao()
{
    return {QStringLiteral(" ERRO AO PROCESSAR CARTAO CREDITO"), QString(), db::Aviso::Icone::Nenhum};
}

db::Aviso avisoErroFatura()
{
    return {QStringLiteral("ERRO NO PROCESSAR CARTÃO DE CREDITO"), QString(), db::Aviso::Icone::Nenhum};
}

// Only the month of the payment counts, not its day: with payment day 10, a payment made on 20
// January has its first instalment on 10 January. With payment day 31, the second instalment falls
// on the last day of February and the third on 31 March, since each is worked out from the payment
// month and not from the instalment before.
QDate vencimentoParcela(int diaPagamento, const QDate &pagamento, int numero)
{
    // An invalid date comes back for a missing payment date or a card without a payment day, so
    // callers that lack those guarantees must test isValid.
    if (!pagamento.isValid() || diaPagamento < 1)
        return {};
    const QDate mes = QDate(pagamento.year(), pagamento.month(), 1).addMonths(numero - 1);
    return QDate(mes.year(), mes.month(), std::min(diaPagamento, mes.daysInMonth()));
}

// This text is the key by which GRAVAR_FATURACARTAO finds a month's invoice, as "032030" for March
// 2030. Another format would no longer match the stored rows and would open new invoices.
QString mesAno(const QDate &vencimento)
{
    return vencimento.toString(QStringLiteral("MMyyyy"));
}

// Charged once on the whole value, whatever the number of instalments. For example, 33,00 at 2,5
// percent is 0,825, rounded up to 0,83; a fee of 2,00 makes it 2,83.
Dinheiro juros(Dinheiro valor, Taxa taxa, Dinheiro tac)
{
    return valor.percentual(taxa, texto::Arredondamento::MetadeParaCima) + tac;
}

// A negative rate or fee is no charge: it would take the amount charged to the card
// below the bill's value, so it is refused as a text that is no number.
std::optional<Taxa> lerTaxa(const QString &t)
{
    if (t.trimmed().isEmpty())
        return Taxa();
    // Text that cannot be read also ends as nullopt, through the return below, so callers test the
    // result before using it.
    const std::optional<Taxa> taxa = Taxa::doBrasil(t.trimmed());
    if (taxa && *taxa < Taxa())
        return std::nullopt;
    return taxa;
}

std::optional<Dinheiro> lerTac(const QString &t)
{
    if (t.trimmed().isEmpty())
        return Dinheiro();
    // A fee typed past the cent is rounded to the cent, as the instalments hold it.
    const std::optional<Dinheiro> tac = Dinheiro::doBrasil(t.trimmed(), texto::Arredondamento::MetadeParaCima);
    if (tac && *tac < Dinheiro())
        return std::nullopt;
    return tac;
}

// In this table the card's name is in TIPO_CARTAO, while CARTAO_CREDITO holds the side it belongs
// to. travarCartao looks the card up by the same TIPO_CARTAO.
QStringList cartoesPagar()
{
    return coluna(QStringLiteral("SELECT DISTINCT TIPO_CARTAO FROM FIN_CAD_ADM WHERE CARTAO_CREDITO = 'PAGAR' "
                                 "AND SIT_REG = 'E' AND TIPO_CARTAO IS NOT NULL ORDER BY TIPO_CARTAO"));
}

QStringList administradoras()
{
    return coluna(QStringLiteral("SELECT DISTINCT NOME_ADMINISTRADORA FROM FIN_CONTACARTAO WHERE SIT_REG = 'E' "
                                 "AND NOME_ADMINISTRADORA IS NOT NULL ORDER BY NOME_ADMINISTRADORA"));
}

QStringList meses()
{
    // The list names of the live months, in the order of the names, as the list filler reads a column.
    return coluna(QStringLiteral("SELECT MES_ES FROM ZTR_MES WHERE SIT_REG = 'E' AND MES_ES IS NOT NULL ORDER BY MES_ES"));
}

QStringList anos()
{
    return coluna(QStringLiteral("SELECT ANO FROM ARVENTIS_ANOS ORDER BY ANO"));
}

// For callers outside a transaction. A payment uses the overload below with its own connection, so
// that the read belongs to the same transaction as its locks.
std::optional<ContaDoCartao> contaDoCartao(const QString &cartao)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    return contaDoCartao(c, cartao);
}

// Takes the live account with the lowest number when a card has several. For the administrator's
// code, live registry rows sort before deleted ones and then by code: a name held by a deleted row
// 4 and a live row 9 gives 9, and a name held only by a deleted row still gives that row's code.
std::optional<ContaDoCartao> contaDoCartao(db::Conexao &c, const QString &nome)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT k.NOME_ADMINISTRADORA, k.NOME_TITULAR, k.DT_PAGAMENTO, "
                                   "k.CONTA_CORRENTE, (SELECT a.CODIGO_ADM FROM ADMINISTRADORA a WHERE "
                                   "a.NOME_ADMINISTRADORA = k.NOME_ADMINISTRADORA "
                                   "ORDER BY (a.SIT_REG = 'E') DESC, a.CODIGO_ADM LIMIT 1) AS ADM "
                                   "FROM FIN_CONTACARTAO k WHERE k.CARTAO_CREDITO = ? AND k.SIT_REG = 'E' "
                                   "ORDER BY k.NR_CONTACARTAO LIMIT 1"),
                    {cartao(nome)});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaDoCartao k;
    k.administradora = l.texto(u"NOME_ADMINISTRADORA");
    // The code is the administrators' registry's alone: a name it does not hold has none.
    // A name deleted there and registered again is the live row's.
    if (const std::optional<qint64> adm = l.numero(u"ADM"))
        k.codigoAdm = static_cast<qint32>(*adm);
    k.titular = l.texto(u"NOME_TITULAR");
    // A day outside 1 to 31 is treated as missing, which makes travarCartao refuse the card. Days
    // 29 to 31 are kept and shortened month by month in vencimentoParcela.
    if (const std::optional<qint64> dia = l.numero(u"DT_PAGAMENTO"); dia && *dia >= 1 && *dia <= 31)
        k.diaPagamento = static_cast<int>(*dia);
    k.contaCorrente = l.texto(u"CONTA_CORRENTE");
    return k;
}

// A bill already paid has SIT_REG 'F', so it gives nullopt just as a deleted one does.
std::optional<TipoDuplicata> tipoDaDuplicata(qint32 nrDuplicata)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT TIPO_OPFI, CARTAO_CREDITO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ? "
                       "AND SIT_REG = 'E'"),
        {nrDuplicata});
    if (r.vazio())
        return std::nullopt;
    return TipoDuplicata{r.primeira().texto(u"TIPO_OPFI"), r.primeira().texto(u"CARTAO_CREDITO")};
}

// The cells are positional: they must follow the headings of the screen's grid, and the row click
// reads the value from index 2, the document from 5 and the bill number from 7. Columns with no
// source here are filled with empty text to keep the ten places.
std::vector<QStringList> movimentosAbertos(const QString &nome)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    std::vector<QStringList> linhas;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT DT_MOVE, RAZAO_SOCIAL, vDEPO, vSAQUE, DT_PAGO, DOCUMENTO, CRS, NR_DUPLICATA "
                                    "FROM FIN_CTACCREDITO WHERE CARTAO_CREDITO = ? AND SIT_TITULO = 'A' "
                                    "AND SIT_REG = 'E' ORDER BY NR_CTACCREDITO"),
                     {cartao(nome)})) {
        QString valor;
        // A deposit other than zero is shown as it is; otherwise the withdrawal is shown with its
        // sign turned, so a vSAQUE of 100 appears as minus 100. With neither, the cell stays
        // empty.
        const std::optional<Dinheiro> depo = l.dinheiro(u"vDEPO");
        if (depo && *depo != Dinheiro())
            valor = depo->formatar();
        else if (const std::optional<Dinheiro> saque = l.dinheiro(u"vSAQUE"))
            valor = (-*saque).formatar();
        linhas.push_back({celula(l, u"DT_MOVE"), celula(l, u"RAZAO_SOCIAL"), valor, QString(), celula(l, u"DT_PAGO"),
                          celula(l, u"DOCUMENTO"), celula(l, u"CRS"), celula(l, u"NR_DUPLICATA"), QString(),
                          QString()});
    }
    return linhas;
}

// Uses the same statuses travarDuplicata checks again under lock, so a bill listed here can still
// be refused if it changed in between. The order of the cells is fixed as in movimentosAbertos,
// with the emission date at index 8, where the row click picks it up.
std::vector<QStringList> duplicatasPendentes(const QString &nome)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    std::vector<QStringList> linhas;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT DT_VCTO, RAZAO_SOCIAL, vDUPLICATA, NR_ORPAG, DT_PAGO, DOCUMENTO, CRS, "
                                    "NR_DUPLICATA, DT_EM FROM FIN_DESPESA_DUPLICATA WHERE CARTAO_CREDITO = ? "
                                    "AND SIT_TITULO = 'C' AND SIT_REG = 'E' ORDER BY DT_EM, NR_DUPLICATA"),
                     {cartao(nome)})) {
        // A bill without a value shows an empty cell rather than a zero.
        const std::optional<Dinheiro> valor = l.dinheiro(u"vDUPLICATA");
        linhas.push_back({dataDaColuna(l, u"DT_VCTO"), celula(l, u"RAZAO_SOCIAL"), valor ? valor->formatar() : QString(),
                          celula(l, u"NR_ORPAG"), dataDaColuna(l, u"DT_PAGO"), celula(l, u"DOCUMENTO"),
                          celula(l, u"CRS"), celula(l, u"NR_DUPLICATA"), dataDaColuna(l, u"DT_EM"), QString()});
    }
    return linhas;
}

ResultadoPagamento gravarPagamento(const PagamentoCartao &p, const db::Sessao &s)
{
    db::Conexao c = lancamentos::detalhe::abrirArventis();
    return gravarPagamento(c, p, s);
}

// Two wrappers surround the run: the inner one handles the transaction and the refusals, the outer
// one names the failed step. The step therefore lives outside both, where it can still be read
// after the inner call has failed.
ResultadoPagamento gravarPagamento(db::Conexao &c, const PagamentoCartao &p, const db::Sessao &s)
{
    db::PassoAtual passo;
    return db::comPassos(kForm, passo, [&] {
        return lancamentos::detalhe::comRecusa<ResultadoPagamento>(c, [&](db::Conexao &cx) {
            // Cleared at the start of each try, so that a failure in a new try is not reported
            // under the step where the previous one stopped.
            passo = {};
            return Gravacao(cx, p, s, passo).executar();
        });
    });
}

} // namespace arv::tesouraria::contacartao
