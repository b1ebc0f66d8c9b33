/*
 * Saves one settlement of a party's open credits and debits. gravarAcerto builds a Gravacao for
 * each try inside the transaction runner, and executar drives it: it locks and checks the
 * pendencies, inserts the settlement row, writes the titles and money movements of each payment
 * item, turns an unpaid balance into a new pendency and closes the old ones last. The writers
 * share the request, the settlement number nrAf_ and the locked rows in travadas_, so both must be
 * filled before the steps that read them. A broken rule leaves by throwing a Recusa, which skips
 * the remaining steps.
 */
#include "finance/postings/account_settlement/acerto.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/records/chaves.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/caixa_central_dados.h"
#include "finance/ledger/cheque_captura_dados.h"
#include "finance/ledger/despesa_reldebito.h"
#include "finance/ledger/insercao.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"
#include "finance/postings/account_settlement/acerto_caixa.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace arv::lancamentos::acerto {

namespace v = valores;
using texto::Dinheiro;

QString textoPosicao(Posicao p)
{
    // The switch has no default, so a compiler that checks enum switches can point at a newly
    // added position that has no word yet.
    switch (p) {
    case Posicao::Nenhuma: return QString();
    case Posicao::Ok: return QStringLiteral("OK");
    case Posicao::Receber: return QStringLiteral("RECEBER");
    case Posicao::Pagar: return QStringLiteral("PAGAR");
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number; it
    // reads as no position.
    return QString();
}

// Inverse of textoPosicao. The comparison is exact, so an empty, lower-case or padded word gives
// Nenhuma, which executar refuses to save.
Posicao posicaoDoTexto(QStringView texto)
{
    if (texto == u"OK")
        return Posicao::Ok;
    if (texto == u"RECEBER")
        return Posicao::Receber;
    if (texto == u"PAGAR")
        return Posicao::Pagar;
    return Posicao::Nenhuma;
}

Posicao posicaoDosTotais(Dinheiro creditos, Dinheiro debitos)
{
    if (debitos == creditos)
        return Posicao::Ok;
    return debitos < creditos ? Posicao::Receber : Posicao::Pagar;
}

// Payment means that take the money straight out of a bank account. Three rules hang on this one
// list: whether the user is asked about the automatic settlement, whether an account is required,
// and whether the bank book is written.
bool debitadaEmBanco(QStringView o)
{
    return o == op::DEBITO_AUTOMATICO || o == op::CHEQUE || o == op::DEBITO_CC || o == op::CARTAO_DEBITO;
}

// Means whose titles carry a bank account and possibly a slip number. The list steers the account
// columns of the invoice, its PR_BOL mark and the account details in the cash book.
bool operacaoDeConta(QStringView o)
{
    return o == op::ANTECIPADO || o == op::BOLETO || o == op::CREDITO_CC || o == op::ESPECIAL;
}

// CARTAO_DEBITO is in this list and in debitadaEmBanco too: on a receipt it creates a card
// receivable, on a payment it can debit the bank account.
bool operacaoDeCartao(QStringView o)
{
    return o == op::CARTAO_CREDITO || o == op::CARTAO_DEBITO;
}

bool perguntarBaixaAutomatica(const PedidoAcerto &p)
{
    // The payment must lie strictly before the issue date: paid on the 9th and issued on the 10th
    // asks, both on the 10th does not. The validity checks keep an empty date from taking part in
    // the comparison.
    return p.posicao == Posicao::Pagar && debitadaEmBanco(p.operacaoPagar) && p.pagamento.isValid()
        && p.emissao.isValid() && p.pagamento < p.emissao;
}

// Builds the wording only. Whether it is shown depends on perguntarBaixaAutomatica, and the answer
// comes back in respostaBaixa.
QString textoPerguntaBaixa(const QDate &pagamento)
{
    return QStringLiteral("ATENÇAO !!!! DESEJA QUE SEJA EFETUADA A BAIXA AUTOMATICA NA CONTA CORRENTE ? DATA DO DEBITO "
                          "NA CONTA CORRENTE ")
        + pagamento.toString(QStringLiteral("dd/MM/yyyy"));
}

// Gives "S" when the money leaves now, "N" when the title gets no state, and an empty text when it
// stays open. A cheque paid on the 5th and issued on the 10th takes the user's answer; the same
// cheque paid on the 10th gives an empty text, whatever answer the request holds.
QString baixaAutomatica(const PedidoAcerto &p)
{
    // Each save decides afresh: nothing carries over from an earlier one.
    if (p.posicao != Posicao::Pagar)
        return QString();
    const QString &o = p.operacaoPagar;
    // The condition for asking is tested again here, so an answer left in the request from a
    // question that no longer applies has no effect.
    if (debitadaEmBanco(o))
        return perguntarBaixaAutomatica(p) ? p.respostaBaixa : QString();
    if (o == op::CORTESIA || o == op::DINHEIRO)
        return QStringLiteral("S");
    // Only the word without its blank counts here: a payment by "CARTAO CREDITO"
    // is none of these and leaves the title's link open with the party.
    if (o == u"CARTAOCREDITO" || o == op::BOLETO)
        return QStringLiteral("N");
    // The remaining means fall through to the open state, which GRAVAR_RELBAIXA records as Aberto.
    return QString();
}

namespace {

// Serves as the type and form of the titles, as the document of the expense, and as the operation
// of the remainder, which has no payment means of its own.
const QString kAcerto = QStringLiteral("ACERTO");

// The settlement screen, whose writers' tags ("F-0040-00nnn") a failed save carries.
constexpr qint32 kFormAcerto = 40;

// Settlement 125 gives "ACERTO 125". Titles, cash book and bank movement carry this text, so it
// needs nrAf_ and must not be built before GRAVAR_ACERTO has run.
QString documentoDoAcerto(qint32 nrAf)
{
    return QStringLiteral("ACERTO ") + QString::number(nrAf);
}

// Day text of the older bank and safe tables.
QString diaTexto(const QDate &d)
{
    // The pattern must match the '%d/%m/%Y' with which GRAVAR_SALDO reads these columns back. As
    // plain text such days do not sort by date: "01/02/2024" comes before "31/01/2024".
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// One notice for the different ways a pendency can fail: not found, already closed, on the other
// side, or belonging to another party.
db::Aviso pendenciaFechada(qint32 nr)
{
    return mensagens::aviso(QStringLiteral("A PENDENCIA ") + QString::number(nr)
                            + QStringLiteral(" NÃO ESTA MAIS EM ABERTO, O ACERTO NÃO FOI GRAVADO !"));
}

[[noreturn]] void recusar(const db::Aviso &a)
{
    // The throw leaves the whole run, so code after a call to recusar may rely on the checked
    // condition. comRecusa, around the run in gravarAcerto, is where it arrives.
    throw detalhe::Recusa{a};
}

// Only the first letter counts, and only as a capital; other text, an empty one included, gives an
// empty type.
QString tipoContaDoCheque(const QString &tipo)
{
    if (tipo.startsWith(u'F'))
        return QStringLiteral("F");
    if (tipo.startsWith(u'J'))
        return QStringLiteral("J");
    return QString();
}

// The cash book's word for another holder's cheque paid out of the cash box.
constexpr QStringView kChequeTerceiroPago = u"CH.TER";

// What the cash book keeps of a cheque besides its number and account.
void detalheDoCheque(DetalheCaixa &d, const ItemPagamento &item)
{
    // The account of the cheque is left to the caller because its place differs: contaCheque for a
    // cheque paid out, contaChequeRecebido for one received.
    d.fantasiaBanco = item.banco;
    d.dataCheque = item.dataCheque;
    d.NR_BCO = item.NR_BCO;
    d.agencia = item.agencia;
    d.cpfCnpj = item.cpfCnpj;
    d.rgIe = item.rgIe;
    d.telefone = item.telefone;
    d.titular = item.titular;
    d.endereco = item.endereco;
    d.praca = item.praca;
    d.tipoConta = tipoContaDoCheque(item.tipoConta);
}

// One run of the save, on the transaction's connection. It lives for one try: the
// transaction runner builds a new one when it runs the unit again.
class Gravacao {
public:
    // The request and the session are held by reference and must outlive the run. The
    // automatic-settlement decision and the hour are taken once here, so the rows written by one
    // run agree on both.
    Gravacao(db::Conexao &c, const PedidoAcerto &p, const db::Sessao &s, db::PassoAtual &passo)
        : c_(c), p_(p), s_(s), baixa_(baixaAutomatica(p)), hora_(db::horaBanco()), passo_(passo)
    {
    }

    ResultadoAcerto executar();

private:
    // What the locked read learned about a pendency. ATUALIZAR_PENDENCIA takes the title to close
    // from here instead of reading the row a second time; an empty number means the pendency names
    // no title of that kind.
    struct PendenciaTravada {
        qint32 NR_PDCIA = 0;
        std::optional<qint32> NR_FATURA;
        std::optional<qint32> NR_DUPLICATA;
    };

    void travarPendencias();
    void GRAVAR_ACERTO();
    void gravarRecebimento(const ItemPagamento &item, TitulosGravados &t);
    void gravarPagamento(const ItemPagamento &item, TitulosGravados &t);
    void gravarResto();

    // The older postings and their titles; item is null for the remainder.
    qint32 GRAVAR_FIN_RECEITA(const ItemPagamento *item, Dinheiro valor);
    qint32 GRAVAR_FIN_RECEITA_FATURA(const ItemPagamento *item, Dinheiro valor, qint32 nrReceita);
    qint32 GRAVAR_DESPESA(const ItemPagamento *item, Dinheiro valor);
    qint32 GRAVAR_FIN_DESPESA_DUPLICATA(const ItemPagamento *item, Dinheiro valor);
    void GRAVAR_FIN_DESPESA_RELDEBITO(const ItemPagamento *item, Dinheiro valor, qint32 nrDuplicata,
                                      qint32 nrDespesa);
    void GRAVAR_RELBAIXA(bool receber, qint32 titulo, Dinheiro valor);
    void GRAVAR_CTACARTAOCREDITO(const ItemPagamento &item, qint32 nrFatura);
    void GRAVAR_CTACAIXA(const ItemPagamento &item, const TitulosGravados &t);
    void GRAVAR_SALDOCAIXA(const ItemPagamento &item, const TitulosGravados &t);
    void GRAVAR_TALAOCHEQUE(const ItemPagamento &item, qint32 nrDuplicata);
    void GRAVAR_COFRE(const ItemPagamento &item);
    // The result is the amount the account balance still has to move, which differs from the value
    // when the movement already existed.
    Dinheiro GRAVAR_CTABANCARIA(const QString &conta, Dinheiro valor, qint32 nrDuplicata);
    void GRAVAR_SALDO(const QString &conta, Dinheiro valor);
    void GRAVAR_RELACERTO(const ItemPagamento &item, const TitulosGravados &t);
    qint32 GRAVAR_PENDENCIA(const TitulosGravados &resto);
    void ATUALIZAR_PENDENCIA();

    // The bank book's name of the account chosen on the screen: the older register's
    // account of the same bank account when there is one, so one account keeps one balance.
    QString contaDoBanco(const QString &conta);

    // Columns every older posting and title of the settlement carries.
    void parte(Insercao &i, bool comCrs = true) const;
    void moedas(Insercao &i) const;
    // What an invoice and a bill both carry: the party, dates, value (colunaValor and
    // its "MO" twin), currencies and the settlement's operation.
    void titulo(Insercao &i, const QString &colunaValor, Dinheiro valor, const QDate &vencimento,
                const QString &operacao) const;

    db::Conexao &c_;
    const PedidoAcerto &p_;
    const db::Sessao &s_;
    // "S", "N" or empty, as baixaAutomatica decides; fixed for the whole run.
    const QString baixa_;
    const QString hora_;
    // Belongs to the caller and outlives this object, so the step that failed can still be read
    // after the exception has destroyed the run.
    db::PassoAtual &passo_;
    // Zero until GRAVAR_ACERTO has inserted the settlement row; the later writers put it in their
    // rows or in the document text.
    qint32 nrAf_ = 0;
    // Keyed by NR_PDCIA and filled by travarPendencias with each pendency that passed its checks.
    std::map<qint32, PendenciaTravada> travadas_;
    // Empty when the user has no open cash session; GRAVAR_SALDOCAIXA then moves the balance
    // without joining a session.
    std::optional<SessaoCaixaAberta> sessaoCaixa_;
};

// Runs the save in a fixed order: refusals that need no database, then locks, the settlement row,
// the items, the remainder, and the closing of the old pendencies.
ResultadoAcerto Gravacao::executar()
{
    // Ok and Nenhuma have nothing to receive or pay. Refusing them here also lets the code below
    // treat whatever is not Receber as Pagar.
    if (p_.posicao != Posicao::Receber && p_.posicao != Posicao::Pagar)
        recusar(mensagens::aviso(QStringLiteral("FAVOR SELECIONAR UM ITEM PARA O ACERTO")));
    // Paid out of a bank account at once: the account is where the money leaves.
    if (baixa_ == u"S" && debitadaEmBanco(p_.operacaoPagar) && p_.conta.trimmed().isEmpty())
        recusar(mensagens::aviso(QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !")));

    // The checks behind these locks come before the first insert, so a pendency closed by someone
    // else stops the save before a number is drawn for it.
    travarPendencias();
    sessaoCaixa_ = travarSessaoCaixaDoUsuario(c_, s_.CUS);
    // Must precede the items: their documents, expenses and settlement lines carry the number it
    // obtains.
    GRAVAR_ACERTO();

    ResultadoAcerto r;
    r.NR_AF = nrAf_;
    // Each item gets its own set of titles, and t collects their numbers as the writers return
    // them.
    for (const ItemPagamento &item : p_.itens) {
        TitulosGravados t;
        if (p_.posicao == Posicao::Receber)
            gravarRecebimento(item, t);
        else
            gravarPagamento(item, t);
        // Comes after the titles because the settlement line points to the posting or bill whose
        // number was just stored in t.
        GRAVAR_RELACERTO(item, t);
        r.itens.push_back(t);
    }
    // The balance arrives computed in the request. With 40.00 to receive and one item of 30.00, a
    // balance of 10.00 becomes a new open title and a new pendency; a zero or negative balance
    // writes neither.
    if (p_.saldo > Dinheiro()) {
        TitulosGravados resto;
        if (p_.posicao == Posicao::Receber) {
            // A null item tells the title writers that this is the remainder: due on the
            // settlement date, operation "ACERTO", not paid.
            resto.NR_RECEITA = GRAVAR_FIN_RECEITA(nullptr, p_.saldo);
            resto.NR_FATURA = GRAVAR_FIN_RECEITA_FATURA(nullptr, p_.saldo, resto.NR_RECEITA);
        } else {
            resto.NR_DESPESA = GRAVAR_DESPESA(nullptr, p_.saldo);
            resto.NR_DUPLICATA = GRAVAR_FIN_DESPESA_DUPLICATA(nullptr, p_.saldo);
            // Linked like every bill, so closing the remainder later closes its expense too.
            GRAVAR_FIN_DESPESA_RELDEBITO(nullptr, p_.saldo, resto.NR_DUPLICATA, resto.NR_DESPESA);
        }
        r.NR_PDCIA = GRAVAR_PENDENCIA(resto);
        r.resto = resto;
    }
    // Closing comes last and relies on the title numbers kept in travadas_. If a pendency turns
    // out not to be open, the refusal still abandons everything written above.
    ATUALIZAR_PENDENCIA();
    r.gravado = true;
    return r;
}

// Locks the pendencies of both sides with one query, then checks each against its side and the
// party, and keeps the title numbers for the closing step.
void Gravacao::travarPendencias()
{
    std::vector<qint32> todas = p_.creditos;
    todas.insert(todas.end(), p_.debitos.begin(), p_.debitos.end());
    // Without numbers the statement would end in "IN ()", which is not valid SQL, and there is
    // nothing to lock.
    if (todas.empty())
        return;
    std::sort(todas.begin(), todas.end());
    // Credits {7, 3} and debits {7} become {3, 7}, so a number is bound once. Number 7 still fails
    // below, because its row has a single TPAF and cannot match both sides.
    todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
    // In key order, so two workstations settling overlapping items wait on each
    // other instead of locking crosswise.
    QString marcas;
    db::Parametros ps;
    for (qint32 n : todas) {
        // One placeholder per key, in step with the parameter pushed below: three keys give "?, ?,
        // ?". The numbers themselves are not written into the statement.
        marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        ps.push_back(n);
    }
    const db::Resultado r = c_.consultar(QStringLiteral("SELECT NR_PDCIA, TPAF, CAF, NR_FATURA, NR_DUPLICATA, "
                                                        "SIT_TITULO, SIT_REG FROM FIN_AF_PDCIA WHERE NR_PDCIA IN (")
                                             + marcas + QStringLiteral(") ORDER BY NR_PDCIA FOR UPDATE"),
                                         ps);
    // Holds pointers into the rows of r, so it may be used only while r is alive and unchanged,
    // which covers the two checks below.
    std::map<qint32, const db::Linha *> lidas;
    for (const db::Linha &l : r)
        lidas[static_cast<qint32>(l.inteiro(u"NR_PDCIA"))] = &l;
    // Walks the requested numbers rather than the rows read; a number the query did not find would
    // otherwise go unnoticed.
    auto conferir = [&](const std::vector<qint32> &lado, QStringView tpaf) {
        for (qint32 n : lado) {
            const auto it = lidas.find(n);
            if (it == lidas.end())
                recusar(pendenciaFechada(n));
            const db::Linha &l = *it->second;
            // The screen may have been filled some time ago, so the state, side and owner are
            // tested on the locked row and not taken from the request.
            if (l.texto(u"SIT_TITULO") != u"A" || l.texto(u"SIT_REG") != u"E" || l.texto(u"TPAF") != tpaf
                || l.inteiro(u"CAF") != p_.parte.CAF)
                recusar(pendenciaFechada(n));
            // Stored only after the checks have passed, so travadas_ holds each listed number once
            // both sides are through, and the closing step can use at() on it.
            travadas_[n] = {n, v::codigoDoBanco(l.campo(u"NR_FATURA")), v::codigoDoBanco(l.campo(u"NR_DUPLICATA"))};
        }
    };
    // The words must be the ones GRAVAR_PENDENCIA writes to TPAF, or a remainder could not be
    // settled later.
    conferir(p_.creditos, u"CREDITO");
    conferir(p_.debitos, u"DEBITO");
}

void Gravacao::parte(Insercao &i, bool comCrs) const
{
    // The numbers are the lengths passed with each text for its column; the same three lengths are
    // used in the cheque-sheet update of GRAVAR_TALAOCHEQUE.
    i.texto(QStringLiteral("RAZAO_SOCIAL"), p_.parte.razaoSocial, 150)
        .texto(QStringLiteral("TIPO_RS"), p_.parte.tipoRazao, 60)
        .texto(QStringLiteral("ESPECIE_RS"), p_.parte.especie, 60);
    if (comCrs)
        i.codigo(QStringLiteral("CRS"), p_.parte.CRS);
}

void Gravacao::moedas(Insercao &i) const
{
    // Always the company's own currency; its factor column is left empty.
    i.texto(QStringLiteral("MOEDA_ORIGINAL"), p_.moedaPadrao, 60)
        .texto(QStringLiteral("MOEDA_PADRAO"), p_.moedaPadrao, 60);
}

// The twin column is formed by appending "MO": "vDUPLICATA" fills vDUPLICATAMO and vDUPLICATA with
// the same amount, since both currencies are the company's own. State, document and payment
// columns are left to the caller.
void Gravacao::titulo(Insercao &i, const QString &colunaValor, Dinheiro valor, const QDate &vencimento,
                      const QString &operacao) const
{
    parte(i);
    i.data(QStringLiteral("DT_EM"), p_.emissao)
        .data(QStringLiteral("DT_VCTO"), vencimento)
        .dinheiro(colunaValor + QStringLiteral("MO"), valor)
        .dinheiro(colunaValor, valor);
    moedas(i);
    i.com(QStringLiteral("TIPO_OPFI"), kAcerto)
        .com(QStringLiteral("FORMA_OPFI"), kAcerto)
        .texto(QStringLiteral("OPERACAO_FINANCEIRA"), operacao, 30);
}

// Inserts the head row of the settlement and keeps its key in nrAf_.
void Gravacao::GRAVAR_ACERTO()
{
    // Marks the writer for as long as the method runs. By the pattern given at kFormAcerto, a
    // failure inside this one carries "F-0040-00100"; keep the numbers distinct when adding a
    // writer.
    const db::NoPasso passo(passo_, 100, "GRAVAR_ACERTO");
    Insercao i(QStringLiteral("FIN_ACERTO"));
    i.com(QStringLiteral("CAF"), p_.parte.CAF)
        .data(QStringLiteral("DT_AF"), p_.dataAcerto)
        .dinheiro(QStringLiteral("VALOR_ACERTO"), p_.valorAcerto)
        .dinheiro(QStringLiteral("VALOR_ACERTOMOEDA"), p_.valorAcerto)
        .texto(QStringLiteral("RAZAO_SOCIAL"), p_.parte.razaoSocial, 150);
    moedas(i);
    const QString &tipo = p_.parte.tipoRazao;
    // The party's type decides where its code goes. FORNECEDOR keeps only the first letter of the
    // kind and uses CRS, CLIENTE keeps the whole kind and uses CRS, FUNCIONARIO puts the same code
    // in CF together with the name. Another type stores just the name written above.
    if (tipo == u"FORNECEDOR") {
        i.texto(QStringLiteral("TIPO_FORNECEDOR"), p_.parte.especie.left(1), 1).codigo(QStringLiteral("CRS"),
                                                                                       p_.parte.CRS);
    } else if (tipo == u"CLIENTE") {
        i.texto(QStringLiteral("ESPECIE_RS"), p_.parte.especie, 60).codigo(QStringLiteral("CRS"), p_.parte.CRS);
    } else if (tipo == u"FUNCIONARIO") {
        i.texto(QStringLiteral("NOME_FUNCIONARIO"), p_.parte.razaoSocial, 150)
            .codigo(QStringLiteral("CF"), p_.parte.CRS);
    }
    i.data(QStringLiteral("DT_EM"), p_.emissao)
        .com(QStringLiteral("CUS"), v::usuario(s_))
        .com(QStringLiteral("HR_EM"), hora_)
        .com(QStringLiteral("SIT_TITULO"), QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    // The key returned by the insert is what later rows refer to, so the assignment belongs here
    // and nowhere else.
    nrAf_ = i.inserir(c_);
}

// Writes one item received. The posting comes first because the invoice stores its number, and the
// invoice comes before the settlement record, cheque, card and cash rows that refer to it.
void Gravacao::gravarRecebimento(const ItemPagamento &item, TitulosGravados &t)
{
    t.NR_RECEITA = GRAVAR_FIN_RECEITA(&item, item.valor);
    t.NR_FATURA = GRAVAR_FIN_RECEITA_FATURA(&item, item.valor, t.NR_RECEITA);
    GRAVAR_RELBAIXA(true, t.NR_FATURA, item.valor);
    // The cheque received exists only with the receipt it pays: this transaction records it.
    if (item.chequeRecebido) {
        // Works on a copy: the request is const and may be used again by another try, which would
        // then have a different invoice number.
        tesouraria::ChequeRecebido cheque = *item.chequeRecebido;
        // A number already set by the caller is kept; only an empty one is replaced by the invoice
        // just written.
        if (!cheque.NR_FATURA)
            cheque.NR_FATURA = t.NR_FATURA;
        tesouraria::gravarChequeRecebido(c_, cheque, s_.data, hora_);
    }
    if (operacaoDeCartao(item.operacao))
        GRAVAR_CTACARTAOCREDITO(item, t.NR_FATURA);
    // Book and balance are written for each receipt, whatever its means; the means only choose the
    // details and the kind under which the amount is counted.
    GRAVAR_CTACAIXA(item, t);
    GRAVAR_SALDOCAIXA(item, t);
}

// Writes one item paid. The titles and the item's own means come first; whether money leaves the
// bank or the cash box then depends on baixa_ and on the settlement's operation, not on the
// item's.
void Gravacao::gravarPagamento(const ItemPagamento &item, TitulosGravados &t)
{
    t.NR_DESPESA = GRAVAR_DESPESA(&item, item.valor);
    t.NR_DUPLICATA = GRAVAR_FIN_DESPESA_DUPLICATA(&item, item.valor);
    GRAVAR_FIN_DESPESA_RELDEBITO(&item, item.valor, t.NR_DUPLICATA, t.NR_DESPESA);
    GRAVAR_RELBAIXA(false, t.NR_DUPLICATA, item.valor);
    // Remembers whether the cash book already has this item, since two branches of this method can
    // write it.
    bool caixaGravado = false;
    if (item.operacao == op::CHEQUE) {
        GRAVAR_TALAOCHEQUE(item, t.NR_DUPLICATA);
    } else if (item.operacao == op::CHEQUE_TERCEIRO) {
        GRAVAR_COFRE(item);
    } else if (item.operacao == op::DINHEIRO) {
        GRAVAR_CTACAIXA(item, t);
        caixaGravado = true;
    }
    // With "N" or an empty decision the bill is recorded, but neither the bank account nor the
    // cash balance moves.
    if (baixa_ != u"S")
        return;
    // A decision of "S" can also come from CORTESIA. It matches neither branch, so no money moves
    // for it.
    if (debitadaEmBanco(p_.operacaoPagar)) {
        const QString conta = contaDoBanco(p_.conta);
        // The inner call runs first and writes the movement; its result then moves the balance. A
        // new bill of 300.00 moves 300.00, while a bill whose movement stood at 250.00 moves only
        // the missing 50.00.
        GRAVAR_SALDO(conta, GRAVAR_CTABANCARIA(conta, item.valor, t.NR_DUPLICATA));
    } else if (p_.operacaoPagar == op::DINHEIRO) {
        // One withdrawal per cash payment: the book entry above already took it out.
        if (!caixaGravado)
            GRAVAR_CTACAIXA(item, t);
        // Runs whether or not the book entry was made above, because the entry and the balance are
        // separate tables.
        GRAVAR_SALDOCAIXA(item, t);
    }
}

// Inserts the revenue posting. A cash item is born closed and paid in full; other means and the
// remainder start open, to be closed by a later step.
qint32 Gravacao::GRAVAR_FIN_RECEITA(const ItemPagamento *item, Dinheiro valor)
{
    const db::NoPasso passo(passo_, 102, "GRAVAR_FIN_RECEITA");
    // The null test comes first for safety of access and also ensures that the remainder never
    // counts as paid.
    const bool dinheiro = item && item->operacao == op::DINHEIRO;
    const QDate vencimento = item ? item->vencimento : p_.dataAcerto;
    Insercao i(QStringLiteral("FIN_RECEITA"));
    i.data(QStringLiteral("DT_EM"), p_.emissao).data(QStringLiteral("DT_VCTO"), vencimento);
    parte(i);
    i.dinheiro(QStringLiteral("vRECEITAMO"), valor).dinheiro(QStringLiteral("vRECEITA"), valor);
    moedas(i);
    i.com(QStringLiteral("TIPO_OPFI"), kAcerto)
        .com(QStringLiteral("FORMA_OPFI"), kAcerto)
        .texto(QStringLiteral("OPERACAO_FINANCEIRA"), item ? item->operacao : kAcerto, 30)
        .com(QStringLiteral("SIT_FAT"), QStringLiteral("P"));
    if (dinheiro) {
        i.dinheiro(QStringLiteral("vPAGO"), valor)
            .data(QStringLiteral("DT_PAGO"), p_.pagamento)
            .texto(QStringLiteral("MOEDA_PAGO"), p_.moedaPadrao, 60);
    }
    // The two states change together: F and F for cash, A and E otherwise. The status below
    // receives the same flag, so the row does not contradict itself.
    i.com(QStringLiteral("SIT_TITULO"), dinheiro ? QStringLiteral("F") : QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), dinheiro ? QStringLiteral("F") : QStringLiteral("E"))
        .com(QStringLiteral("SPS"), statusDaConclusao(Natureza::Receita, dinheiro, p_.pagamento, vencimento))
        .com(QStringLiteral("CUS"), v::usuario(s_))
        .com(QStringLiteral("HR_EM"), hora_);
    return i.inserir(c_);
}

// Writes two rows, the invoice and its link to the posting, and returns the invoice number.
// nrReceita must be the posting inserted just before for the same item.
qint32 Gravacao::GRAVAR_FIN_RECEITA_FATURA(const ItemPagamento *item, Dinheiro valor, qint32 nrReceita)
{
    const db::NoPasso passo(passo_, 107, "GRAVAR_FIN_RECEITA_FATURA");
    const QString operacao = item ? item->operacao : kAcerto;
    const bool dinheiro = item && operacao == op::DINHEIRO;
    const QDate vencimento = item ? item->vencimento : p_.dataAcerto;
    const QString documento = documentoDoAcerto(nrAf_);
    Insercao i(QStringLiteral("FIN_RECEITA_FATURA"));
    // Each item makes a single invoice, hence "1 / 1"; card instalments are kept in the
    // receivables and not here.
    i.com(QStringLiteral("NR_RECEITA"), nrReceita).com(QStringLiteral("NR_PAR"), QStringLiteral("1 / 1"));
    titulo(i, QStringLiteral("vFATURA"), valor, vencimento, operacao);
    // PR_BOL follows the settlement's operation and not the item's, so the invoices of one
    // settlement, the remainder included, share the mark.
    i.com(QStringLiteral("PR_BOL"), operacaoDeConta(p_.operacaoReceber) ? QStringLiteral("E") : QStringLiteral("F"))
        .com(QStringLiteral("CF_CADE"), v::usuario(s_))
        .com(QStringLiteral("DOCUMENTO"), documento)
        .com(QStringLiteral("OBSERVACAO"), documento)
        .texto(QStringLiteral("CONTA_INTERNA"), p_.contaInterna, 15)
        .com(QStringLiteral("SIT_CXA"), QStringLiteral("E"));

    // How it was paid; the remainder is not paid yet and carries none of it.
    if (item) {
        if (operacaoDeConta(operacao)) {
            i.texto(QStringLiteral("CONTA_CORRENTE"), p_.conta, 30)
                .texto(QStringLiteral("FANTASIA_BANCO"), item->banco, 60);
            // The invoice's slip number is the number the slip lists find it by: kept only
            // when the typed text is one.
            bool numero = false;
            // "00123" is kept as 123. Empty text, letters, dashes or a number beyond 32 bits make
            // toInt report failure, and the column is then left out instead of being stored as 0.
            const qint32 boleto = item->NR_BOLETO.trimmed().toInt(&numero);
            if (numero && boleto > 0)
                i.com(QStringLiteral("NR_BOLETO"), boleto);
        } else if (operacao == op::CARTAO_CREDITO || operacao == op::CARTAO_DEBITO) {
            // The authorisation goes to a different column by card kind: NR_ORPAG for credit,
            // NR_AUTO for debit.
            const bool credito = operacao == op::CARTAO_CREDITO;
            // A card item without card data uses a default-made record, so the columns are built
            // without a failure.
            const CartaoAcerto k = p_.cartao.value_or(CartaoAcerto{});
            i.texto(QStringLiteral("NOME_ADMINISTRADORA"), k.administradora, 100)
                .texto(credito ? QStringLiteral("NR_ORPAG") : QStringLiteral("NR_AUTO"), k.autorizacao, 30)
                .texto(QStringLiteral("CARTAO_CREDITO"), k.contaCartao, 30);
        } else if (operacao == op::CONVENIO) {
            // For CONVENIO the item's NR_CHQ field supplies NR_CONV and the settlement's account
            // supplies CONTA_CONV.
            i.texto(QStringLiteral("CONTA_CONV"), p_.conta, 30).texto(QStringLiteral("NR_CONV"), item->NR_CHQ, 30);
        } else if (operacao == op::CHEQUE || operacao == op::CHEQUE_TERCEIRO) {
            // A cheque without a date of its own takes the settlement's due date.
            i.data(QStringLiteral("DT_CHQ"), item->dataCheque.isValid() ? item->dataCheque : p_.vencimento)
                .texto(QStringLiteral("NR_CHQ"), item->NR_CHQ, 20)
                .texto(QStringLiteral("FANTASIA_BANCO"), item->banco, 60)
                .texto(QStringLiteral("CONTA_CHQ"), item->contaCheque, 20)
                .texto(QStringLiteral("NR_BCO"), item->NR_BCO, 10)
                .texto(QStringLiteral("AG_CHQ"), item->agencia, 10)
                .texto(QStringLiteral("NR_COMP"), item->praca, 10)
                .texto(QStringLiteral("TEL_CHQ"), item->telefone, 20)
                .texto(QStringLiteral("RGIE_CHQ"), item->rgIe, 20)
                .texto(QStringLiteral("CPFCNPJ_CHQ"), item->cpfCnpj, 18)
                .texto(QStringLiteral("TITULAR_CHQ"), item->titular, 100)
                .texto(QStringLiteral("END_CLIBALCAO"), item->endereco, 150);
        }
    }
    // The paid columns are filled only for cash; for the rest they stay out until the title is
    // closed, as ATUALIZAR_PENDENCIA does for an invoice behind a pendency.
    if (dinheiro) {
        i.data(QStringLiteral("DT_PAGO"), p_.pagamento)
            .dinheiro(QStringLiteral("vPAGO"), valor)
            .dinheiro(QStringLiteral("vPAGOMOEDA"), valor)
            .texto(QStringLiteral("MOEDA_PAGO"), p_.moedaPadrao, 60)
            .com(QStringLiteral("POSICAO_FINANCEIRA"), QStringLiteral("ENCERRADO"));
    }
    i.com(QStringLiteral("SIT_TITULO"), dinheiro ? QStringLiteral("F") : QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), dinheiro ? QStringLiteral("F") : QStringLiteral("E"))
        .com(QStringLiteral("SPS"), statusDaConclusao(Natureza::Receita, dinheiro, p_.pagamento, vencimento))
        .com(QStringLiteral("CUS"), v::usuario(s_))
        .com(QStringLiteral("HR_EM"), hora_);
    // The insert has to happen before the link, which stores the new invoice number.
    const qint32 nrFatura = i.inserir(c_);

    // The older link of the invoice to its revenue, by which a later closing finds the revenue.
    Insercao link(QStringLiteral("FIN_RECEITA_RELCREDITO"));
    // ATUALIZAR_PENDENCIA reads this row to get from the invoice to the posting. Without it a
    // later settlement would close the invoice and leave the posting open.
    link.com(QStringLiteral("NR_FATURA"), nrFatura).com(QStringLiteral("NR_RECEITA"), nrReceita);
    if (dinheiro) {
        link.data(QStringLiteral("DT_PAGO"), p_.pagamento)
            .dinheiro(QStringLiteral("vPAGO"), valor)
            .dinheiro(QStringLiteral("vPAGOMOEDA"), valor);
    }
    // Same states as the invoice, so invoice, link and posting start out either all open or all
    // closed.
    link.com(QStringLiteral("SIT_TITULO"), dinheiro ? QStringLiteral("F") : QStringLiteral("A"))
        .com(QStringLiteral("SIT_REG"), dinheiro ? QStringLiteral("F") : QStringLiteral("E"))
        .inserir(c_);
    return nrFatura;
}

// Inserts the expense posting. Unlike the revenue posting, it carries the settlement's number and
// date from the start.
qint32 Gravacao::GRAVAR_DESPESA(const ItemPagamento *item, Dinheiro valor)
{
    const db::NoPasso passo(passo_, 103, "GRAVAR_DESPESA");
    const QString operacao = item ? item->operacao : kAcerto;
    const bool dinheiro = item && operacao == op::DINHEIRO;
    const QDate vencimento = item ? item->vencimento : p_.dataAcerto;
    Insercao i(QStringLiteral("FIN_DESPESA"));
    i.com(QStringLiteral("NR_AF"), nrAf_).data(QStringLiteral("DT_AF"), p_.dataAcerto);
    parte(i);
    i.data(QStringLiteral("DT_EM"), p_.emissao)
        .data(QStringLiteral("DT_VCTO"), vencimento)
        .dinheiro(QStringLiteral("VALOR_DESPESA"), valor)
        .dinheiro(QStringLiteral("VALOR_DESPESAMOEDA"), valor);
    moedas(i);
    i.com(QStringLiteral("TPD"), 0)
        .com(QStringLiteral("CGD"), 0)
        .com(QStringLiteral("CCC"), 0)
        .com(QStringLiteral("DOCUMENTO"), kAcerto)
        .com(QStringLiteral("TIPO_OPFI"), kAcerto)
        .com(QStringLiteral("FORMA_OPFI"), kAcerto)
        .texto(QStringLiteral("OPERACAO_FINANCEIRA"), operacao, 30);
    // Outcomes: cash gives F and F, CARTAO_CREDITO gives C and E, other means and the remainder
    // keep A and E.
    QString situacao = QStringLiteral("A");
    QString registro = QStringLiteral("E");
    if (dinheiro) {
        i.dinheiro(QStringLiteral("vPAGO"), valor)
            .data(QStringLiteral("DT_PAGO"), p_.pagamento)
            .texto(QStringLiteral("MOEDA_PAGO"), p_.moedaPadrao, 60);
        situacao = registro = QStringLiteral("F");
    } else if (item && operacao == op::CARTAO_CREDITO) {
        // Only the title state changes; the record state stays E because the card has not settled
        // the expense yet.
        situacao = QStringLiteral("C");
    }
    i.com(QStringLiteral("SIT_TITULO"), situacao).com(QStringLiteral("SIT_REG"), registro);
    // At the expense level only the remainder gets this mark; the bill written next gets it in
    // either case.
    if (!item)
        i.com(QStringLiteral("SIT_DUPLI"), QStringLiteral("F"));
    i.com(QStringLiteral("SPS"), statusDaConclusao(Natureza::Despesa, dinheiro, p_.pagamento, vencimento))
        .com(QStringLiteral("CUS"), v::usuario(s_))
        .com(QStringLiteral("HR_EM"), hora_);
    return i.inserir(c_);
}

// Inserts the bill of an item or of the remainder. Its states follow the same three outcomes as
// GRAVAR_DESPESA and must stay in step with them, since both rows describe one debt.
qint32 Gravacao::GRAVAR_FIN_DESPESA_DUPLICATA(const ItemPagamento *item, Dinheiro valor)
{
    const db::NoPasso passo(passo_, 105, "GRAVAR_FIN_DESPESA_DUPLICATA");
    const QString operacao = item ? item->operacao : kAcerto;
    const bool dinheiro = item && operacao == op::DINHEIRO;
    const QDate vencimento = item ? item->vencimento : p_.dataAcerto;
    const QString documento = documentoDoAcerto(nrAf_);
    Insercao i(QStringLiteral("FIN_DESPESA_DUPLICATA"));
    titulo(i, QStringLiteral("vDUPLICATA"), valor, vencimento, operacao);
    i.com(QStringLiteral("DOCUMENTO"), documento)
        .com(QStringLiteral("OBSERVACAO"), documento);
    QString situacao = QStringLiteral("A");
    QString registro = QStringLiteral("E");
    // The remainder has no payment means yet, so it skips the account, cheque and card columns and
    // stays open.
    if (item) {
        i.codigo(QStringLiteral("OPFI"), item->OPFI).texto(QStringLiteral("CONTA_INTERNA"), item->contaInterna, 15);
        if (dinheiro) {
            i.dinheiro(QStringLiteral("vPAGO"), valor)
                .data(QStringLiteral("DT_PAGO"), p_.pagamento)
                .texto(QStringLiteral("MOEDA_PAGO"), p_.moedaPadrao, 60);
            situacao = registro = QStringLiteral("F");
        } else if (operacao == op::CHEQUE || operacao == op::CHEQUE_TERCEIRO) {
            i.texto(QStringLiteral("NR_CHQ"), item->NR_CHQ, 20).texto(QStringLiteral("FANTASIA_BANCO"), item->banco, 60);
            // For CHEQUE the number and bank are enough here; another holder's cheque also needs
            // that holder's account and identity.
            if (operacao == op::CHEQUE_TERCEIRO) {
                i.texto(QStringLiteral("CONTA_CHQ"), item->contaCheque, 20)
                    .texto(QStringLiteral("AG_CHQ"), item->agencia, 20)
                    .texto(QStringLiteral("CPFCNPJ_CHQ"), item->cpfCnpj, 20)
                    .texto(QStringLiteral("RGIE_CHQ"), item->rgIe, 20)
                    .texto(QStringLiteral("TEL_CHQ"), item->telefone, 20)
                    .texto(QStringLiteral("TITULAR_CHQ"), item->titular, 100);
            }
        } else if (operacao == op::CARTAO_CREDITO) {
            i.texto(QStringLiteral("CARTAO_CREDITO"), item->cartao, 30).texto(QStringLiteral("NR_ORPAG"), item->NR_ORPAG, 30);
            situacao = QStringLiteral("C");
        }
    }
    i.com(QStringLiteral("SIT_DUPLI"), QStringLiteral("F"))
        .com(QStringLiteral("SIT_TITULO"), situacao)
        .com(QStringLiteral("SIT_REG"), registro)
        .com(QStringLiteral("SPS"), statusDaConclusao(Natureza::Despesa, dinheiro, p_.pagamento, vencimento))
        .com(QStringLiteral("CUS"), v::usuario(s_))
        .com(QStringLiteral("HR_EM"), hora_);
    return i.inserir(c_);
}

void Gravacao::GRAVAR_FIN_DESPESA_RELDEBITO(const ItemPagamento *item, Dinheiro valor, qint32 nrDuplicata,
                                            qint32 nrDespesa)
{
    const db::NoPasso passo(passo_, 106, "GRAVAR_FIN_DESPESA_RELDEBITO");
    // Inside this method v is the link record and hides the alias v of the namespace valores used
    // elsewhere.
    lancamentos::VinculoDespesa v;
    v.NR_DUPLICATA = nrDuplicata;
    v.NR_DESPESA = nrDespesa;
    v.valor = valor;
    v.emissao = p_.dataAcerto;
    v.vencimento = item ? item->vencimento : p_.dataAcerto;
    v.moeda = p_.moedaPadrao;
    // Only a cash item hands over a payment date; otherwise the record keeps its default, as the
    // bill has not been paid.
    if (item && item->operacao == op::DINHEIRO)
        v.pagamento = p_.pagamento;
    // The qualification is needed: inside the class the plain name would find the member with the
    // same name instead of the shared writer.
    lancamentos::GRAVAR_FIN_DESPESA_RELDEBITO(c_, v);
}

// Records how the title stands towards settlement. The flag chooses invoice or bill, and titulo
// must be a number of that same kind.
void Gravacao::GRAVAR_RELBAIXA(bool receber, qint32 titulo, Dinheiro valor)
{
    const db::NoPasso passo(passo_, 77, "GRAVAR_RELBAIXA");
    RegistroBaixa r;
    r.tipoTitulo = receber ? RegistroBaixa::Titulo::Fatura : RegistroBaixa::Titulo::Duplicata;
    r.titulo = titulo;
    r.BAIXA = receber ? QStringLiteral("RECEITA") : QStringLiteral("DEBITOS");
    r.colunas = RegistroBaixa::Colunas::Valor;
    // An empty decision gives Aberto, "S" gives Baixado and "N" gives SemEstado. Receipts end in
    // Aberto, because baixaAutomatica decides only for payments.
    r.estado = baixa_.isEmpty() ? RegistroBaixa::Estado::Aberto
                                : (baixa_ == u"S" ? RegistroBaixa::Estado::Baixado : RegistroBaixa::Estado::SemEstado);
    r.valorTitulo = valor;
    r.valorBaixa = valor;
    // Open: with the party and the settlement's dates, for the title's own settlement later.
    r.razaoSocial = p_.parte.razaoSocial;
    r.tipoRS = QStringLiteral("CLIENTE");
    r.especie = p_.parte.especie;
    r.CRS = p_.parte.CRS;
    r.emissao = p_.emissao;
    r.vencimento = p_.vencimento;
    r.pagamento = p_.pagamento;
    // Qualified for the same reason as the link writer: the member hides the shared function.
    lancamentos::GRAVAR_RELBAIXA(c_, r);
}

// Creates the card receivables of one received item. The card data belong to the settlement as a
// whole, while the amount and operation come from the item.
void Gravacao::GRAVAR_CTACARTAOCREDITO(const ItemPagamento &item, qint32 nrFatura)
{
    const db::NoPasso passo(passo_, 75, "GRAVAR_CTACARTAOCREDITO");
    const CartaoAcerto k = p_.cartao.value_or(CartaoAcerto{});
    // PARCELADO with one instalment is handled like a single charge.
    const bool parcelado = k.tipoCredito == u"PARCELADO" && k.parcelas > 1;
    // Instalments the store carries: one receivable per instalment, in cents, the last
    // taking what does not divide. Those the administrator carries: one receivable,
    // which the shared writer leaves without amounts.
    const bool pelaLoja = parcelado && k.parceladoPor == u"LOJA";
    // 100.00 in three instalments carried by the store gives 33.33, 33.33 and 33.34, so the rows
    // add up to the item exactly. In the other cases the list holds the whole value once.
    const QList<Dinheiro> parcelas =
        pelaLoja ? item.valor.parcelar(k.parcelas, Dinheiro::ParcelaDoResto::Ultima) : QList<Dinheiro>{item.valor};
    for (qsizetype n = 0; n < parcelas.size(); ++n) {
        CartaoReceber r;
        r.cartao = k.contaCartao;
        r.contaCorrente = k.contaCorrente;
        r.emissao = p_.emissao;
        r.vencimento = p_.emissao; // every card receivable falls due on the issue date
        r.tipoCredito = k.tipoCredito;
        r.parceladoPor = k.parceladoPor;
        r.aVistaEmParceladoPor = false;
        // For three instalments the store's rows are numbered 1, 2, 3 with a count of 1 each, the
        // administrator's single row has number 1 and count 3, and a charge without instalments
        // has number 0 and count 1.
        r.parcela = parcelado ? static_cast<int>(n + 1) : 0;
        r.parcelas = parcelado && !pelaLoja ? k.parcelas : 1;
        r.administradora = k.administradora;
        r.razaoSocial = p_.parte.razaoSocial;
        r.especie = p_.parte.especie;
        r.CRS = p_.parte.CRS;
        r.valor = parcelas.at(n);
        r.taxaAdministradora = k.taxa;
        // The instalments share one invoice, so the invoice number does not tell them apart; the
        // instalment number does.
        r.NR_FATURA = nrFatura;
        r.NR_ORPAG = k.autorizacao;
        r.operacao = item.operacao;
        r.colunaTaxa = CartaoReceber::ColunaTaxa::VALOR_ADM;
        GRAVAR_FIN_CTACCDEBITOCREDITO(c_, r);
    }
}

// Writes one cash book entry for an item. Payments return early from their own branch; what
// follows it applies to receipts only.
void Gravacao::GRAVAR_CTACAIXA(const ItemPagamento &item, const TitulosGravados &t)
{
    const db::NoPasso passo(passo_, 108, "GRAVAR_CTACAIXA");
    const bool receber = p_.posicao == Posicao::Receber;
    MovimentoCaixa m;
    m.contaInterna = p_.contaInterna;
    m.NR_OPCXA = p_.NR_OPCXA;
    m.data = item.emissao;
    m.razaoSocial = p_.parte.razaoSocial;
    m.especie = p_.parte.especie;
    m.tipoRazao = p_.parte.tipoRazao;
    m.CRS = p_.parte.CRS;
    m.valor = item.valor;
    m.documento = m.observacao = documentoDoAcerto(nrAf_);
    // The amount stays positive in the book and this flag gives the direction, whereas the balance
    // in GRAVAR_SALDOCAIXA is moved by a signed amount.
    m.saque = !receber;
    if (!receber) {
        // The book names the settlement's means; an own cheque item keeps its account and number.
        m.NR_DUPLICATA = t.NR_DUPLICATA;
        // Two operations are kept on a payment: the item's own means and the one chosen for the
        // settlement, and they may differ.
        m.operacao = item.operacao;
        m.operacaoFinanceira = p_.operacaoPagar;
        if (item.operacao == op::CHEQUE) {
            m.NR_CHQ = item.NR_CHQ;
            m.detalhe.contaCorrente = item.contaCorrente;
        } else if (item.operacao == kChequeTerceiroPago) {
            m.NR_CHQ = item.NR_CHQ;
            detalheDoCheque(m.detalhe, item);
            m.detalhe.contaCheque = item.contaCheque;
        }
        GRAVAR_FIN_CTACXA(c_, m);
        // Without this return a payment would go on into the receipt fields and be entered a
        // second time.
        return;
    }
    m.NR_FATURA = t.NR_FATURA;
    m.operacao = item.operacao;
    // A receipt keeps its own means; only a special or settlement receipt counts as a voucher.
    m.operacaoFinanceira = item.operacao == op::ESPECIAL || item.operacao == op::ACERTO ? QStringLiteral("VALE")
                                                                                        : item.operacao;
    // A reference into m, so the details set through it are part of the entry handed to the
    // writer.
    DetalheCaixa &d = m.detalhe;
    if (operacaoDeConta(item.operacao)) {
        d.contaCorrente = item.contaCorrente;
        d.NR_BOLETO = item.NR_BOLETO;
        d.fantasiaBanco = item.banco;
        d.NR_BCO = item.NR_BCO;
    } else if (operacaoDeCartao(item.operacao)) {
        d.cartao = item.cartao;
        d.cartaoMesmoVazio = true;
    } else if (item.operacao == op::CHEQUE) {
        m.NR_CHQ = item.NR_CHQ;
        detalheDoCheque(d, item);
        d.contaChequeRecebido = item.contaCheque;
    }
    GRAVAR_FIN_CTACXA(c_, m);
}

// Moves the cash balance: a receipt of 50.00 adds 50.00, a payment of 50.00 adds -50.00. The kind
// for a receipt comes from the item and the settlement together, for a payment from the
// settlement's operation alone.
void Gravacao::GRAVAR_SALDOCAIXA(const ItemPagamento &item, const TitulosGravados &t)
{
    const db::NoPasso passo(passo_, 74, "GRAVAR_SALDOCAIXA");
    const bool receber = p_.posicao == Posicao::Receber;
    if (receber)
        GRAVAR_FIN_CTACXA_SALDO(c_, p_.contaInterna, item.valor, especieRecebida(item.operacao, p_.operacaoReceber));
    else
        GRAVAR_FIN_CTACXA_SALDO(c_, p_.contaInterna, -item.valor, especiePaga(p_.operacaoPagar));
    // Cash that moved also joins the user's open cash session, which the screens read.
    const bool dinheiro = receber ? item.operacao == op::DINHEIRO : p_.operacaoPagar == op::DINHEIRO;
    // Both conditions are needed: other means do not touch the session, and a user without an open
    // session has none to join. The title passed on is the invoice for a receipt and the bill for
    // a payment.
    if (sessaoCaixa_ && dinheiro)
        baixarNoCaixa(c_, *sessaoCaixa_, p_, item, receber ? t.NR_FATURA : t.NR_DUPLICATA, documentoDoAcerto(nrAf_),
                      s_);
}

// Uses up the cheque sheet an item was paid with. A number unknown for that account is inserted, a
// used one is refused, and a blank one is filled in with this payment.
void Gravacao::GRAVAR_TALAOCHEQUE(const ItemPagamento &item, qint32 nrDuplicata)
{
    const db::NoPasso passo(passo_, 109, "GRAVAR_TALAOCHEQUE");
    // The row lock makes a second save with the same sheet wait, and it then sees the bill number
    // stored here. If the sheet is registered more than once, the lowest NR_TALAO is taken.
    const db::Resultado r = c_.consultar(QStringLiteral("SELECT NR_TALAO, SIT_CHQ, NR_DUPLICATA FROM "
                                                        "FIN_CHQ_TALAOCHEQUE WHERE NR_CHQ = ? AND CONTA_CORRENTE = ? "
                                                        "ORDER BY NR_TALAO LIMIT 1 FOR UPDATE"),
                                         {item.NR_CHQ, item.contaCorrente});
    if (r.vazio()) {
        Insercao i(QStringLiteral("FIN_CHQ_TALAOCHEQUE"));
        i.texto(QStringLiteral("CONTA_CORRENTE"), item.contaCorrente, 30)
            .texto(QStringLiteral("FANTASIA_BANCO"), item.banco, 60)
            .data(QStringLiteral("DT_EM"), p_.emissao)
            .data(QStringLiteral("DT_VCTO"), item.vencimento);
        parte(i);
        i.dinheiro(QStringLiteral("vSAQUE"), item.valor)
            .com(QStringLiteral("NR_DUPLICATA"), nrDuplicata)
            .texto(QStringLiteral("NR_CHQ"), item.NR_CHQ, 20)
            .com(QStringLiteral("SIT_CHQ"), QStringLiteral("A"))
            .com(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .inserir(c_);
        // The sheet just inserted already names its bill; the checks below are for rows that
        // existed before.
        return;
    }
    const db::Linha &l = r.primeira();
    // A sheet that already paid something, or cleared, is never issued again.
    if (l.texto(u"SIT_CHQ") == u"C" || !l.nulo(u"NR_DUPLICATA"))
        recusar(mensagens::aviso(QStringLiteral("O CHEQUE ") + item.NR_CHQ + QStringLiteral(" DA CONTA ")
                                 + item.contaCorrente + QStringLiteral(" JA FOI UTILIZADO !")));
    // Number, account and bank are not rewritten: the row was found by the first two. Storing the
    // bill number is what makes the test above refuse the sheet next time.
    c_.executar(QStringLiteral("UPDATE FIN_CHQ_TALAOCHEQUE SET DT_EM = ?, DT_VCTO = ?, RAZAO_SOCIAL = ?, TIPO_RS = ?, "
                               "ESPECIE_RS = ?, CRS = ?, vSAQUE = ?, NR_DUPLICATA = ?, SIT_CHQ = 'A', SIT_REG = 'E' "
                               "WHERE NR_TALAO = ?"),
                {v::data(p_.emissao), v::data(item.vencimento), v::texto(p_.parte.razaoSocial, 150),
                 v::texto(p_.parte.tipoRazao, 60), v::texto(p_.parte.especie, 60), v::codigo(p_.parte.CRS),
                 v::dinheiro(item.valor), nrDuplicata, l.inteiro(u"NR_TALAO")});
}

// Takes another holder's cheque out of the vault to pay with it, and lowers the vault's cheque
// balance.
void Gravacao::GRAVAR_COFRE(const ItemPagamento &item)
{
    const db::NoPasso passo(passo_, 110, "GRAVAR_COFRE");
    // A blank number is not looked up, since it could match a vault row that has no number either;
    // the empty result leads to the refusal below.
    const db::Resultado r =
        item.NR_CHQ.trimmed().isEmpty()
        ? db::Resultado()
        : c_.consultar(QStringLiteral("SELECT NR_COFRE, NOME_COFRE, COALESCE(vCOFRE, VALOR_COFRE) AS VALOR FROM COFRE "
                                      "WHERE NR_CHQ = ? AND SIT_REG <> 'F' ORDER BY NR_COFRE LIMIT 1 FOR UPDATE"),
                       {item.NR_CHQ});
    if (r.vazio())
        recusar(mensagens::aviso(QStringLiteral("O CHEQUE ") + item.NR_CHQ
                                 + QStringLiteral(" NÃO ESTA MAIS NO COFRE, O ACERTO NÃO FOI GRAVADO !")));
    const db::Linha &cheque = r.primeira();
    const QString hoje = diaTexto(p_.dataAcerto);
    // Setting SIT_REG to 'F' takes the cheque out of reach of the query above, so it cannot be
    // paid out twice. The days are stored as text, like the others in this table.
    c_.executar(QStringLiteral("UPDATE COFRE SET NR_AF = ?, DT_AF = ?, DT_DESTINO = ?, CONTA_DESTINO = 'ACERTO', "
                               "SIT_REG = 'F' WHERE NR_COFRE = ?"),
                {nrAf_, hoje, hoje, cheque.inteiro(u"NR_COFRE")});
    // The vault's cheque balance loses what it held for the cheque, as an exit of the central cash does.
    const Dinheiro guardado = v::dinheiroDoBanco(cheque.campo(u"VALOR")).value_or(item.valor);
    // The amount is the one held in the vault, not the item's: a cheque kept at 200.00 lowers the
    // balance by 200.00 even if the item says 180.00. The item's value is used only when the vault
    // row has none.
    tesouraria::moverSaldoCofre(c_, cheque.texto(u"NOME_COFRE"), QString::fromUtf16(tesouraria::kCheque), -guardado);
}

// Goes from the account name on the screen to the older register through the shared key cCTA,
// looking only at accounts whose state is 'E'.
QString Gravacao::contaDoBanco(const QString &conta)
{
    const std::optional<QString> registrada =
        c_.valor(QStringLiteral("SELECT cc.CONTA_CORRENTE FROM FIN_CONTA c JOIN FIN_CTACC_CADASTRO cc ON cc.cCTA = c.cCTA "
                                "WHERE c.NOME_CONTA = ? AND c.SIT_REG = 'E' ORDER BY c.cCTA LIMIT 1"),
                 {conta});
    // Without a registered twin the name from the screen is used unchanged.
    return registrada.value_or(conta);
}

// Keeps one bank movement per bill and returns what the balance has to lose. No movement yet: the
// full value. Movement of 250.00 now worth 300.00: 50.00. Now worth 200.00: -50.00, which
// GRAVAR_SALDO gives back to the account.
Dinheiro Gravacao::GRAVAR_CTABANCARIA(const QString &conta, Dinheiro valor, qint32 nrDuplicata)
{
    const db::NoPasso passo(passo_, 83, "GRAVAR_CTABANCARIA");
    const db::Resultado r = c_.consultar(QStringLiteral("SELECT NR_CTACC, vSAQUE FROM FIN_CTACC WHERE NR_DUPLICATA = ? "
                                                        "ORDER BY NR_CTACC LIMIT 1 FOR UPDATE"),
                                         {nrDuplicata});
    const QString documento = documentoDoAcerto(nrAf_);
    if (r.vazio()) {
        Insercao i(QStringLiteral("FIN_CTACC"));
        i.com(QStringLiteral("NR_DUPLICATA"), nrDuplicata);
        // Without a valid payment date the column is left out, so no empty day text is stored.
        if (p_.pagamento.isValid())
            i.com(QStringLiteral("DT_MOVE"), diaTexto(p_.pagamento));
        i.texto(QStringLiteral("CONTA_CORRENTE"), conta, 30)
            .texto(QStringLiteral("RAZAO_SOCIAL"), p_.parte.razaoSocial, 150)
            .dinheiro(QStringLiteral("vSAQUE"), valor)
            .texto(QStringLiteral("NR_CHQ"), p_.numeroCheque, 20)
            .com(QStringLiteral("DOCUMENTO"), documento)
            .inserir(c_);
        return valor;
    }
    // The bill's movement already stands: the balance moves by the difference only.
    const Dinheiro anterior = v::dinheiroDoBanco(r.primeira().campo(u"vSAQUE")).value_or(Dinheiro());
    // COALESCE(?, column) keeps the stored day, account or cheque number when the new one is null;
    // the other columns are overwritten.
    c_.executar(QStringLiteral("UPDATE FIN_CTACC SET DT_MOVE = COALESCE(?, DT_MOVE), "
                               "CONTA_CORRENTE = COALESCE(?, CONTA_CORRENTE), RAZAO_SOCIAL = ?, vSAQUE = ?, "
                               "NR_CHQ = COALESCE(?, NR_CHQ), DOCUMENTO = ? WHERE NR_CTACC = ?"),
                {p_.pagamento.isValid() ? db::Valor(diaTexto(p_.pagamento)) : db::Valor::nulo(), v::texto(conta, 30),
                 v::texto(p_.parte.razaoSocial, 150), v::dinheiro(valor), v::texto(p_.numeroCheque, 20), documento,
                 r.primeira().inteiro(u"NR_CTACC")});
    return valor - anterior;
}

// Takes the value off the balance of the day and of the days after it. With 1000.00 on 01/03 and
// 900.00 on 10/03, 100.00 leaving on 05/03 first creates 05/03 at 1000.00, then lowers 05/03 to
// 900.00 and 10/03 to 800.00; 01/03 stays. The insert must run before the update. INSERT IGNORE
// depends on a unique key over account and day to leave an existing row alone.
void Gravacao::GRAVAR_SALDO(const QString &conta, Dinheiro valor)
{
    const db::NoPasso passo(passo_, 84, "GRAVAR_SALDO");
    // A movement repeated with the same value changes nothing, so no lock is taken and no day row
    // is created.
    if (valor == Dinheiro())
        return;
    // The balance moves on the item's due date, when the money leaves the account (a
    // cheque clears on its date), while the movement keeps the payment date; a due
    // date left empty falls back to the payment date, never to a day-less row.
    const QDate d = p_.vencimento.isValid() ? p_.vencimento : p_.pagamento;
    const QString dia = diaTexto(d);
    // The same day in two forms: the text goes into the column, the date is compared with what
    // STR_TO_DATE makes of the stored texts.
    const db::Valor diaBanco = v::data(d);
    // One account's balance rows change one save at a time.
    c_.consultar(QStringLiteral("SELECT CONTA_CORRENTE FROM FIN_CTACC_CADASTRO WHERE CONTA_CORRENTE = ? FOR UPDATE"),
                 {conta});
    // A day without a row starts from the balance of the latest earlier day.
    c_.executar(QStringLiteral("INSERT IGNORE INTO FIN_CTACC_SALDO (CONTA_CORRENTE, DT_MOVE, SALDO_ATUAL) "
                               "SELECT ?, ?, COALESCE((SELECT s.SALDO_ATUAL FROM FIN_CTACC_SALDO s "
                               "WHERE s.CONTA_CORRENTE = ? AND STR_TO_DATE(s.DT_MOVE, '%d/%m/%Y') < ? "
                               "ORDER BY STR_TO_DATE(s.DT_MOVE, '%d/%m/%Y') DESC LIMIT 1), 0)"),
                {conta, dia, conta, diaBanco});
    // That day and every later one hold the balance at their end.
    c_.executar(QStringLiteral("UPDATE FIN_CTACC_SALDO SET SALDO_ATUAL = SALDO_ATUAL - ? WHERE CONTA_CORRENTE = ? "
                               "AND STR_TO_DATE(DT_MOVE, '%d/%m/%Y') >= ?"),
                {v::dinheiro(valor), conta, diaBanco});
}

// Writes the line that ties one item to the settlement. It reads the numbers in t, so the item's
// titles must exist by then.
void Gravacao::GRAVAR_RELACERTO(const ItemPagamento &item, const TitulosGravados &t)
{
    const db::NoPasso passo(passo_, 101, "GRAVAR_RELACERTO");
    Insercao i(QStringLiteral("FIN_RELACERTO"));
    i.com(QStringLiteral("NR_AF"), nrAf_);
    if (p_.posicao == Posicao::Receber) {
        // The item names its posting; the invoice is found through the posting.
        i.com(QStringLiteral("NR_RECEITA"), t.NR_RECEITA)
            .dinheiro(QStringLiteral("vRECEITA"), item.valor)
            .dinheiro(QStringLiteral("vRECEITAMO"), item.valor);
    } else {
        i.com(QStringLiteral("NR_DUPLICATA"), t.NR_DUPLICATA)
            .dinheiro(QStringLiteral("vDUPLICATA"), item.valor)
            .dinheiro(QStringLiteral("vDUPLICATAMO"), item.valor);
    }
    i.texto(QStringLiteral("RAZAO_SOCIAL"), p_.parte.razaoSocial, 150);
    moedas(i);
    i.com(QStringLiteral("TIPO_OPFI"), kAcerto)
        .com(QStringLiteral("FORMA_OPFI"), kAcerto)
        .texto(QStringLiteral("OPERACAO_FINANCEIRA"), item.operacao, 30);
    // A received cheque is described in full because it belongs to someone else; a cheque paid
    // from the company's account needs only that account and its number.
    if (p_.posicao == Posicao::Receber && (item.operacao == op::CHEQUE || item.operacao == op::CHEQUE_TERCEIRO)) {
        i.texto(QStringLiteral("NR_CHQ"), item.NR_CHQ, 20)
            .texto(QStringLiteral("FANTASIA_BANCO"), item.banco, 60)
            .texto(QStringLiteral("CONTA_CHQ"), item.contaCheque, 20)
            .texto(QStringLiteral("NR_BCO"), item.NR_BCO, 10)
            .texto(QStringLiteral("AG_CHQ"), item.agencia, 20)
            .texto(QStringLiteral("NR_COMP"), item.praca, 10)
            .texto(QStringLiteral("TP_CC"), tipoContaDoCheque(item.tipoConta), 1)
            .texto(QStringLiteral("TEL_CHQ"), item.telefone, 20)
            .texto(QStringLiteral("RGIE_CHQ"), item.rgIe, 20)
            .texto(QStringLiteral("CPFCNPJ_CHQ"), item.cpfCnpj, 20)
            .texto(QStringLiteral("TITULAR_CHQ"), item.titular, 100);
    } else if (p_.posicao == Posicao::Pagar && item.operacao == op::CHEQUE) {
        i.texto(QStringLiteral("NR_CONTA"), item.contaCorrente, 30).texto(QStringLiteral("NR_CHQ"), item.NR_CHQ, 20);
    }
    i.com(QStringLiteral("SIT_TITULO"), QStringLiteral("A")).com(QStringLiteral("SIT_REG"), QStringLiteral("E")).inserir(c_);
}

// Turns the unpaid balance into a new open pendency of the same party and returns its number for
// the result.
qint32 Gravacao::GRAVAR_PENDENCIA(const TitulosGravados &resto)
{
    const db::NoPasso passo(passo_, 104, "GRAVAR_PENDENCIA");
    // What is left to receive stays a credit of the party, what is left to pay a debit.
    const bool receber = p_.posicao == Posicao::Receber;
    PendenciaAcerto pd;
    pd.TPAF = receber ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO");
    // The title is stored on the side that matches TPAF, because the closing step reads NR_FATURA
    // for credits and NR_DUPLICATA for debits.
    if (receber)
        pd.NR_FATURA = resto.NR_FATURA;
    else
        pd.NR_DUPLICATA = resto.NR_DUPLICATA;
    // The whole balance is the title's value, so title, pendency and currency amounts are equal.
    pd.valorTitulo = p_.saldo;
    pd.valorDePendencia = true;
    pd.razaoSocial = p_.parte.razaoSocial;
    pd.emissao = p_.dataAcerto;
    pd.vencimento = p_.dataAcerto;
    pd.valor = p_.saldo;
    pd.valorMoeda = p_.saldo;
    pd.moedaOriginal = p_.moedaPadrao;
    pd.moedaPadrao = p_.moedaPadrao;
    pd.CAF = p_.parte.CAF;
    return GRAVAR_FIN_AF_PDCIA(c_, pd);
}

// Closes each settled pendency and then follows its chain: the title, the first link of that
// title, and the posting the link names. A gap in the chain ends the work for that pendency and
// the loop goes on to the next.
void Gravacao::ATUALIZAR_PENDENCIA()
{
    const db::NoPasso passo(passo_, 57, "ATUALIZAR_PENDENCIA");
    // A closed title and its link take the company's own factor, which is kept empty.
    const db::Valor nrAf(nrAf_);
    const db::Valor dtAf = v::data(p_.emissao);
    // Used twice for each title, as its payment date and to choose its status.
    const db::Valor pago = v::data(p_.pagamento);
    // The condition on SIT_TITULO makes the count meaningful: no row means it was already closed.
    // A number listed twice on one side passes the first check and is caught here on its second
    // turn.
    auto fecharPendencia = [&](qint32 nr) {
        // Still open under the lock taken at the start; a second close is a fault, not a no-op.
        if (c_.executar(QStringLiteral("UPDATE FIN_AF_PDCIA SET NR_AF = ?, DT_AF = ?, SIT_TITULO = 'F', SIT_REG = 'F' "
                                       "WHERE NR_PDCIA = ? AND SIT_TITULO = 'A'"),
                        {nrAf, dtAf, nr})
            == 0)
            recusar(pendenciaFechada(nr));
    };

    for (qint32 nr : p_.creditos) {
        fecharPendencia(nr);
        // at() finds its entry because travarPendencias stored each listed number or refused the
        // save.
        const std::optional<qint32> fatura = travadas_.at(nr).NR_FATURA;
        // A pendency can stand without a title; it is closed by itself then, and 0 is read the
        // same as an empty number.
        if (!fatura || *fatura == 0)
            continue;
        // The invoice counts as paid in full. Due on 10/03 and paid on 10/03 gives 940, paid on
        // 11/03 gives 941; <=> also treats two empty dates as equal, where a plain = would give
        // NULL.
        if (c_.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET NR_AF = ?, DT_AF = ?, "
                                       "POSICAO_FINANCEIRA = 'ENCERRADO', DT_PAGO = ?, vPAGO = vFATURA, "
                                       "vPAGOMOEDA = vFATURA, CFMP = NULL, CFMO = NULL, SIT_TITULO = 'F', SIT_REG = 'F', "
                                       "SPS = CASE WHEN DT_VCTO <=> ? THEN 940 ELSE 941 END WHERE NR_FATURA = ?"),
                        {nrAf, dtAf, pago, pago, *fatura})
            == 0)
            continue;
        // The invoice's first link is the one closed, and its posting with it, as for a bill.
        const db::Resultado link = c_.consultar(QStringLiteral("SELECT ARV_ID, NR_RECEITA FROM FIN_RECEITA_RELCREDITO "
                                                               "WHERE NR_FATURA = ? ORDER BY ARV_ID LIMIT 1"),
                                                {*fatura});
        // Without a link there is no way from the invoice to its posting, so the closing stops at
        // the invoice.
        if (link.vazio())
            continue;
        // The join copies the paid amount from the invoice itself, so link and invoice agree. The
        // key restricts it to the one link read above, even if the invoice has more.
        c_.executar(QStringLiteral("UPDATE FIN_RECEITA_RELCREDITO l JOIN FIN_RECEITA_FATURA f ON f.NR_FATURA = l.NR_FATURA "
                                   "SET l.NR_AF = ?, l.DT_AF = ?, l.DT_PAGO = ?, l.vPAGO = f.vFATURA, "
                                   "l.vPAGOMOEDA = f.vFATURA, l.CFMP = NULL, l.CFMO = NULL, l.SIT_TITULO = 'F', "
                                   "l.SIT_REG = 'F' WHERE l.ARV_ID = ?"),
                    {nrAf, dtAf, pago, link.primeira().inteiro(u"ARV_ID")});
        // A link that names no posting is closed all the same; there is just no posting to close.
        if (link.primeira().nulo(u"NR_RECEITA"))
            continue;
        // The posting gets the settlement and the closed states only; the paid amount and date are
        // kept on the invoice and the link.
        c_.executar(QStringLiteral("UPDATE FIN_RECEITA SET NR_AF = ?, DT_AF = ?, SIT_TITULO = 'F', SIT_REG = 'F' "
                                   "WHERE NR_RECEITA = ?"),
                    {nrAf, dtAf, link.primeira().inteiro(u"NR_RECEITA")});
    }

    // The debit side follows the same chain through bill, link and expense. It differs in its
    // tables, in the key of the link and in the status codes.
    for (qint32 nr : p_.debitos) {
        fecharPendencia(nr);
        const std::optional<qint32> duplicata = travadas_.at(nr).NR_DUPLICATA;
        if (!duplicata || *duplicata == 0)
            continue;
        // Here an equal due and payment date gives 943 and a different one 944;
        // POSICAO_FINANCEIRA, set on invoices, has no part in the bill's update.
        if (c_.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET NR_AF = ?, DT_AF = ?, DT_PAGO = ?, "
                                       "vPAGO = vDUPLICATA, vPAGOMOEDA = vDUPLICATA, CFMP = NULL, CFMO = NULL, "
                                       "SIT_TITULO = 'F', SIT_REG = 'F', "
                                       "SPS = CASE WHEN DT_VCTO <=> ? THEN 943 ELSE 944 END WHERE NR_DUPLICATA = ?"),
                        {nrAf, dtAf, pago, pago, *duplicata})
            == 0)
            continue;
        const db::Resultado link = c_.consultar(QStringLiteral("SELECT NR_RELDEBITO, NR_DESPESA FROM FIN_DESPESA_RELDEBITO "
                                                               "WHERE NR_DUPLICATA = ? ORDER BY NR_RELDEBITO LIMIT 1"),
                                                {*duplicata});
        if (link.vazio())
            continue;
        // Restricted by NR_RELDEBITO to the first link, with the paid amounts taken from the bill
        // through the join.
        c_.executar(QStringLiteral("UPDATE FIN_DESPESA_RELDEBITO l JOIN FIN_DESPESA_DUPLICATA d "
                                   "ON d.NR_DUPLICATA = l.NR_DUPLICATA SET l.NR_AF = ?, l.DT_AF = ?, l.DT_PAGO = ?, "
                                   "l.vPAGO = d.vDUPLICATA, l.vPAGOMOEDA = d.vDUPLICATA, l.CFMP = NULL, l.CFMO = NULL, "
                                   "l.SIT_TITULO = 'F', "
                                   "l.SIT_REG = 'F' WHERE l.NR_RELDEBITO = ?"),
                    {nrAf, dtAf, pago, link.primeira().inteiro(u"NR_RELDEBITO")});
        // The link has been closed above already; only the step to the expense is skipped.
        if (link.primeira().nulo(u"NR_DESPESA"))
            continue;
        c_.executar(QStringLiteral("UPDATE FIN_DESPESA SET NR_AF = ?, DT_AF = ?, SIT_TITULO = 'F', SIT_REG = 'F' "
                                   "WHERE NR_DESPESA = ?"),
                    {nrAf, dtAf, link.primeira().inteiro(u"NR_DESPESA")});
    }
}

} // namespace

// Saves on the connection given. The step marker wraps the transaction, so a failure can be
// labelled with the writer that was running, while a refusal is handled by comRecusa.
ResultadoAcerto gravarAcerto(db::Conexao &c, const PedidoAcerto &p, const db::Sessao &s)
{
    // Declared outside both lambdas so that it survives the run that failed.
    db::PassoAtual passo;
    return db::comPassos(kFormAcerto, passo, [&] {
        return detalhe::comRecusa<ResultadoAcerto>(c, [&](db::Conexao &cx) {
            // Cleared at the start of each try; otherwise a failure before the first writer could
            // carry the step of the try before.
            passo = {};
            // A fresh object per try starts with no settlement number and no locked rows, so
            // nothing from an abandoned try reaches the next one.
            return Gravacao(cx, p, s, passo).executar();
        });
    });
}

// Opens a connection for this one save and keeps it until the other overload has returned.
ResultadoAcerto gravarAcerto(const PedidoAcerto &p, const db::Sessao &s)
{
    db::Conexao c = detalhe::abrirArventis();
    return gravarAcerto(c, p, s);
}

} // namespace arv::lancamentos::acerto
