/*
 * Posts a transfer between two accounts and reads the lists and balances its screen needs. A save
 * goes from gravarTransferencia, which checks the request, to postar, which takes the number,
 * writes the transfer row, prepares both sides and then writes the issuer and the recipient. A
 * bank side gets a movement row and a daily balance, plus a cheque row when the issuer pays by
 * cheque; any other side gets a cash row and a change to its open cash balance. The optional Passo
 * pointer tells the caller which writer was running when one fails. Each query function opens its
 * own connection, apart from any save.
 */
#include "finance/treasury/account_transfer/transferencia_dados.h"

#include "core/db/conexao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"
#include "core/text/datas.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/saldo_diario.h"
#include "finance/ledger/valores.h"

#include <stdexcept>

namespace arv::tesouraria::transferencia {

using texto::Dinheiro;
namespace v = lancamentos::valores;
using lancamentos::detalhe::Recusa;

namespace {

// Widths of the older tables' texts.
constexpr int kLarguraConta = 60;
constexpr int kLarguraTipo = 60;
constexpr int kLarguraOperacao = 30;
// Leaves room for historico: its fixed words take 26 characters, so two account names of 60 give
// 146.
constexpr int kLarguraRazao = 150;
constexpr int kLarguraDocumento = 20;

// Tells moverSaldoDiario which table and columns hold the bank balances. saldoDaConta names the
// same ones in its own query, so both have to change together.
constexpr lancamentos::TabelaSaldoDiario kSaldoAtual{"SaldoAtual", "CONTA_CORRENTE", "DATA_MOVIMENTO", "SALDO_ATUAL"};

// Days are written as formatted text. That is why saldoDaConta sorts by the expression from
// numeroDoDia and not by the column itself.
db::Valor dia(const QDate &d)
{
    return db::textoOuNulo(texto::FORMATAR_DATA(d));
}

// Used for stored values and for search conditions alike, so a name meets the same width limit
// when it is written and when it is looked up.
db::Valor conta(const QString &t)
{
    return v::texto(t, kLarguraConta);
}

// The money columns keep four decimals; the amount has two.
db::Valor dinheiro(Dinheiro d)
{
    return v::dinheiro(d);
}

db::Aviso atencao(const QString &texto)
{
    return {texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Informacao};
}

// Runs a writer with the confirmation's step set for it.
template <typename F>
void em(Passo *passo, Passo p, F &&escritor)
{
    // The step is set before the writer runs and not cleared after it. If the writer throws, the
    // caller still finds the step that failed. A null pointer means that nobody is asking.
    if (passo)
        *passo = p;
    escritor();
}

// The trade name of a bank account's bank, for its cheque: none for an account
// the older bank table does not hold, which moves all the same.
QString bancoDaConta(db::Conexao &c, const QString &contaCorrente)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT FANTASIA_BANCO FROM CTABANCARIA WHERE "
                                                       "CONTA_CORRENTE = ?"),
                                        {conta(contaCorrente)});
    // An unknown account gives an empty name and no refusal. The name is only used for the cheque
    // row.
    return r.vazio() ? QString() : r.primeira().texto(u"FANTASIA_BANCO");
}

// The open balance row of an internal account or safe, locked for the save.
qint32 travarSaldoCaixa(db::Conexao &c, const QString &contaInterna)
{
    // The lock lasts until the transaction ends, so the balance cannot be changed by others
    // between this check and the update. With several open rows the lowest number wins, the same
    // row saldoDaConta shows.
    const std::optional<QString> nr =
        c.valor(QStringLiteral("SELECT NR_SALDOCAIXA FROM SaldoCaixa WHERE conta_interna = ? AND SIT_REG = 'A' "
                               "ORDER BY NR_SALDOCAIXA LIMIT 1 FOR UPDATE"),
                {conta(contaInterna)});
    // The transfer row is already inserted at this point. Throwing leaves postar before either
    // side has been written.
    if (!nr)
        throw Recusa{avisoCaixaFechado()};
    return nr->toInt();
}

// What a side needs before it is written: the bank's name, or the balance row.
struct Trava {
    QString fantasiaBanco;
    qint32 saldoCaixa = 0;
};

// Fills only the field that the side's kind needs. A bank side just reads its bank's name, and a
// failure there is reported under SALDOATUAL; a cash side locks its balance row. The zero left in
// saldoCaixa for a bank side is not used, because lado passes it on only for a cash side.
Trava travar(db::Conexao &c, const LadoTransferencia &lado, Passo *passo)
{
    Trava t;
    if (lado.tipo == TipoConta::Bancaria)
        em(passo, Passo::SALDOATUAL, [&] { t.fantasiaBanco = bancoDaConta(c, lado.conta); });
    else
        em(passo, Passo::SALDOCAIXA, [&] { t.saldoCaixa = travarSaldoCaixa(c, lado.conta); });
    return t;
}

// The transfer's day fills both the due and the paid date. A cheque's clearing date is not kept in
// this row; it goes to the issuer's bank movement and to the cheque row.
void GRAVAR_TRANSFCC(db::Conexao &c, const Transferencia &t, qint32 numero)
{
    c.executar(QStringLiteral("INSERT INTO TRANSFCC (NR_TRANSF, TIPO_TRANSFERENCIA, CONTA_EMITENTE, "
                              "CONTA_DESTINATARIO, DATA_EMISSAO, DATA_VENCIMENTO, OPERACAO, DATA_PAGO, VALOR_SAQUE, "
                              "NR_CHEQUE, SIT_CHEQUE, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C', 'F')"),
               {numero, v::texto(t.tipoTransferencia, kLarguraTipo), conta(t.emitente.conta),
                conta(t.destinatario.conta), dia(t.emissao), dia(t.data), v::texto(t.operacao, kLarguraOperacao),
                dia(t.data), dinheiro(t.valor), v::texto(t.documento, kLarguraDocumento)});
}

// The one test for a cheque, shared by the request check, the movement day, the cheque row and the
// cash balance. It needs the exact text, so any other means counts as no cheque.
bool pagoEmCheque(const Transferencia &t)
{
    return t.operacao == QStringView(kCheque);
}

// The day a bank side moves: a cheque drawn moves its issuer on the clearing date.
QDate diaDoMovimento(const Transferencia &t, bool emitente)
{
    // A cheque given on day 10 that clears on day 13 puts the issuer's movement on 13 and the
    // recipient's on 10. In cash, both fall on 10.
    return emitente && pagoEmCheque(t) ? t.compensacao : t.data;
}

// Writes one row per bank side, with the amount either as withdrawal or as deposit and the other
// column null. The document number goes only on the issuer's row.
void GRAVAR_CTACORRENTE(db::Conexao &c, const Transferencia &t, qint32 numero, bool emitente)
{
    const LadoTransferencia &lado = emitente ? t.emitente : t.destinatario;
    c.executar(QStringLiteral("INSERT INTO CTACORRENTE (NR_TRANSF, RAZAO_SOCIAL, CONTA_CORRENTE, DATA_MOVIMENTO, "
                              "VALOR_SAQUE, VALOR_DEPOSITO, NR_CHEQUE) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {numero, v::texto(historico(t), kLarguraRazao), conta(lado.conta), dia(diaDoMovimento(t, emitente)),
                emitente ? dinheiro(t.valor) : db::Valor::nulo(), emitente ? db::Valor::nulo() : dinheiro(t.valor),
                emitente ? v::texto(t.documento, kLarguraDocumento) : db::Valor::nulo()});
}

// A transfer of 200,00 lowers the issuer's balance by 200,00 and raises the recipient's by the
// same amount. The name is cut to the width used for the movement row, so both refer to the same
// account.
void GRAVAR_SALDOATUAL(db::Conexao &c, const Transferencia &t, bool emitente)
{
    const LadoTransferencia &lado = emitente ? t.emitente : t.destinatario;
    // The balance moves on the transfer's day on both sides, a cheque drawn too: the
    // cheque is committed when it is written, while its movement waits for the clearing.
    lancamentos::moverSaldoDiario(c, kSaldoAtual, lado.conta.left(kLarguraConta), t.data,
                                  emitente ? -t.valor : t.valor);
}

// Unlike the transfer row, the paid date here is the clearing date, while the due date is the
// transfer's day. The transfer number links the two rows.
void GRAVAR_TALAOCHEQUE(db::Conexao &c, const Transferencia &t, qint32 numero, const QString &fantasiaBanco)
{
    c.executar(QStringLiteral("INSERT INTO talaocheque (CONTA_CORRENTE, TIPO_RAZAO, ESPECIE_RAZAO, RAZAO_SOCIAL, "
                              "CODIGO_RAZAO, FANTASIA_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_PAGO, VALOR_SAQUE, "
                              "NR_CHEQUE, NR_TRANSF, SIT_CHEQUE, SIT_REG) VALUES (?, 'EMPRESA', 'EMPRESA', ?, 1, ?, ?, "
                              "?, ?, ?, ?, ?, 'C', 'F')"),
               {conta(t.emitente.conta), v::texto(historico(t), kLarguraRazao), v::texto(fantasiaBanco, kLarguraConta),
                dia(t.emissao), dia(t.data), dia(t.compensacao), dinheiro(t.valor),
                v::texto(t.documento, kLarguraDocumento), numero});
}

// This row carries no transfer number, so its text names both accounts. It is dated on the
// transfer's day even for a cheque, unlike a bank issuer's movement.
void GRAVAR_CTACAIXA(db::Conexao &c, const Transferencia &t, bool emitente)
{
    const LadoTransferencia &lado = emitente ? t.emitente : t.destinatario;
    // The recipient's row is a deposit, as a bank recipient's is.
    c.executar(QStringLiteral("INSERT INTO CTACAIXA (CONTA_INTERNA, DATA_MOVIMENTO, RAZAO_SOCIAL, TIPO_RAZAO, "
                              "ESPECIE_RAZAO, VALOR_SAQUE, VALOR_DEPOSITO, OPERACAO_FINANCEIRA, SIT_REG) VALUES "
                              "(?, ?, ?, 'BANCO', 'BANCO', ?, ?, ?, 'E')"),
               {conta(lado.conta), dia(t.data),
                v::texto(QStringLiteral("TRANSFERENCIA") + t.emitente.conta + QStringLiteral("PARA")
                             + t.destinatario.conta,
                         kLarguraRazao),
                emitente ? dinheiro(t.valor) : db::Valor::nulo(), emitente ? db::Valor::nulo() : dinheiro(t.valor),
                v::texto(t.operacao, kLarguraOperacao)});
}

// Adds a signed amount to the row that travar locked. An issuer paying 50,00 in cash lowers both
// SaldoAtual and Dinheiro by 50,00; by cheque, SaldoAtual and Cheque.
void GRAVAR_SALDOCAIXA(db::Conexao &c, const Transferencia &t, qint32 saldoCaixa, bool emitente)
{
    const db::Valor valor = dinheiro(emitente ? -t.valor : t.valor);
    // Cash moves the cash amount, a cheque the cheque amount; the balance moves with either.
    if (t.operacao == QStringView(kDinheiro) || pagoEmCheque(t)) {
        // A column name cannot be bound as a parameter, so it is picked from two fixed words and
        // joined into the statement.
        const QString coluna = pagoEmCheque(t) ? QStringLiteral("Cheque") : QStringLiteral("Dinheiro");
        c.executar(QStringLiteral("UPDATE SaldoCaixa SET SaldoAtual = SaldoAtual + ?, ") + coluna
                       + QStringLiteral(" = ") + coluna + QStringLiteral(" + ? WHERE NR_SALDOCAIXA = ?"),
                   {valor, valor, saldoCaixa});
        return;
    }
    c.executar(QStringLiteral("UPDATE SaldoCaixa SET SaldoAtual = SaldoAtual + ? WHERE NR_SALDOCAIXA = ?"),
               {valor, saldoCaixa});
}

// Any kind other than a bank account takes the cash branch. The cheque row belongs to a bank
// issuer alone: a recipient, or a cash issuer paying by cheque, gets none.
void lado(db::Conexao &c, const Transferencia &t, qint32 numero, const Trava &trava, bool emitente, Passo *passo)
{
    const LadoTransferencia &l = emitente ? t.emitente : t.destinatario;
    if (l.tipo == TipoConta::Bancaria) {
        em(passo, Passo::CTACORRENTE, [&] { GRAVAR_CTACORRENTE(c, t, numero, emitente); });
        em(passo, Passo::SALDOATUAL, [&] { GRAVAR_SALDOATUAL(c, t, emitente); });
        if (emitente && pagoEmCheque(t))
            em(passo, Passo::TALAOCHEQUE, [&] { GRAVAR_TALAOCHEQUE(c, t, numero, trava.fantasiaBanco); });
    } else {
        em(passo, Passo::CTACAIXA, [&] { GRAVAR_CTACAIXA(c, t, emitente); });
        em(passo, Passo::SALDOCAIXA, [&] { GRAVAR_SALDOCAIXA(c, t, trava.saldoCaixa, emitente); });
    }
}

qint32 postar(db::Conexao &c, const Transferencia &t, Passo *passo)
{
    // The number comes first: its counter row stays locked to the commit, so transfers
    // change the older account tables, which only they write, one at a time. A bank
    // account without its row in the older bank table is kept right by it too.
    qint32 numero = 0;
    em(passo, Passo::TRANSFCC, [&] {
        numero = db::GERAR_NUMERO(c, QStringLiteral("TRANSF"));
        GRAVAR_TRANSFCC(c, t, numero);
    });
    // Both sides are prepared before either is written, so a recipient whose cash is closed
    // refuses the transfer before the issuer's account is touched.
    const Trava travaEmitente = travar(c, t.emitente, passo);
    const Trava travaDestinatario = travar(c, t.destinatario, passo);
    lado(c, t, numero, travaEmitente, true, passo);
    lado(c, t, numero, travaDestinatario, false, passo);
    // Cleared once all writers are done, so that a later failure, such as in the commit, is not
    // blamed on the last writer.
    if (passo)
        *passo = Passo::Nenhum;
    return numero;
}

db::Conexao abrir()
{
    return lancamentos::detalhe::abrirArventis();
}

// The text starts with a space because it is joined straight after a table name. A row whose ATIVA
// is null matches neither state and is listed only under Todas.
QString condicaoAtiva(Situacao s)
{
    switch (s) {
    case Situacao::Ativas: return QStringLiteral(" WHERE ATIVA = 'S'");
    case Situacao::Encerradas: return QStringLiteral(" WHERE ATIVA = 'N'");
    case Situacao::Todas: break;
    }
    return QString();
}

// Reads only the first column of the query and skips nulls, so the list can be shorter than the
// result.
QStringList nomes(const QString &sql)
{
    db::Conexao c = abrir();
    QStringList r;
    for (const db::Linha &l : c.consultar(sql))
        if (const std::optional<QString> n = l.campo(0))
            r << *n;
    return r;
}

} // namespace

// Compares the whole text exactly. Anything else, such as the blank text of a list with no choice,
// gives no kind.
std::optional<TipoConta> tipoDeConta(const QString &texto)
{
    if (texto == QStringView(kBancaria))
        return TipoConta::Bancaria;
    if (texto == QStringView(kInterna))
        return TipoConta::Interna;
    return std::nullopt;
}

QString historico(const Transferencia &t)
{
    return QStringLiteral("TRANSF/CC EMITENTE ") + t.emitente.conta + QStringLiteral(" DEST..") + t.destinatario.conta;
}

ResultadoTransferencia gravarTransferencia(const Transferencia &t, Passo *passo)
{
    // A missing amount or date is treated as a caller's error and thrown, while equal accounts
    // come back as a notice for the user. The clearing date is required only for a cheque. Both
    // exits leave the caller's step as it was.
    if (t.valor <= Dinheiro() || !t.data.isValid() || !t.emissao.isValid()
        || (pagoEmCheque(t) && !t.compensacao.isValid()))
        throw std::invalid_argument("transferência sem valor ou sem data");
    if (t.emitente.conta == t.destinatario.conta)
        return {0, avisoContasIguais()};
    // Clears a step left over from an earlier call, so a failure to connect is not reported under
    // a writer.
    if (passo)
        *passo = Passo::Nenhum;
    db::Conexao c = abrir();
    // On success the result carries the new number and no notice. A refusal thrown inside postar
    // passes through comRecusa.
    return lancamentos::detalhe::comRecusa<ResultadoTransferencia>(c, [&](db::Conexao &cx) {
        return ResultadoTransferencia{postar(cx, t, passo), std::nullopt};
    });
}

QStringList contasInternas(Situacao s)
{
    return nomes(QStringLiteral("SELECT CONTA_INTERNA FROM ctainter") + condicaoAtiva(s)
                 + QStringLiteral(" ORDER BY CONTA_INTERNA"));
}

QStringList cofres(Situacao s)
{
    return nomes(QStringLiteral("SELECT NOME_COFRE FROM DADOCOFRE") + condicaoAtiva(s)
                 + QStringLiteral(" ORDER BY NOME_COFRE"));
}

std::optional<QString> fantasiaBanco(const QString &contaCorrente)
{
    db::Conexao c = abrir();
    const db::Resultado r = c.consultar(QStringLiteral("SELECT FANTASIA_BANCO FROM CTABANCARIA WHERE "
                                                       "CONTA_CORRENTE = ?"),
                                        {conta(contaCorrente)});
    // An unknown account gives no value, which lets the caller tell it apart from an account whose
    // bank name is empty.
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"FANTASIA_BANCO");
}

// Reads without locking, so the balance can have moved by the time a transfer is saved; the save
// works on the stored row and not on this figure.
std::optional<Dinheiro> saldoDaConta(TipoConta tipo, const QString &nome)
{
    db::Conexao c = abrir();
    if (tipo == TipoConta::Bancaria) {
        const QString numero = lancamentos::numeroDoDia(QStringLiteral("DATA_MOVIMENTO"));
        const std::optional<QString> saldo =
            c.valor(QStringLiteral("SELECT SALDO_ATUAL FROM SaldoAtual WHERE CONTA_CORRENTE = ? ORDER BY ") + numero
                        + QStringLiteral(" DESC LIMIT 1"),
                    {conta(nome)});
        // The row of the latest day counts. A bank account with no row yet has a balance of zero,
        // not an unknown one.
        return saldo ? v::dinheiroDoBanco(saldo) : Dinheiro();
    }
    const std::optional<QString> saldo =
        c.valor(QStringLiteral("SELECT SaldoAtual FROM SaldoCaixa WHERE conta_interna = ? AND SIT_REG = 'A' "
                               "ORDER BY NR_SALDOCAIXA LIMIT 1"),
                {conta(nome)});
    // Here a missing row means that no cash balance is open, so no value is returned. Zero would
    // look like an open but empty one.
    return saldo ? v::dinheiroDoBanco(saldo) : std::nullopt;
}

// Returns every recorded transfer, highest number first. The dates stay as the stored text and are
// not parsed.
std::vector<TransferenciaListada> transferencias()
{
    db::Conexao c = abrir();
    std::vector<TransferenciaListada> r;
    for (const db::Linha &l : c.consultar(QStringLiteral(
             "SELECT NR_TRANSF, DATA_PAGO, VALOR_SAQUE, OPERACAO, TIPO_TRANSFERENCIA, CONTA_EMITENTE, "
             "CONTA_DESTINATARIO, NR_CHEQUE, DATA_EMISSAO FROM TRANSFCC ORDER BY NR_TRANSF DESC"))) {
        TransferenciaListada t;
        t.numero = static_cast<qint32>(l.inteiro(u"NR_TRANSF"));
        t.dataPago = l.texto(u"DATA_PAGO");
        t.valor = v::dinheiroDoBanco(l.campo(u"VALOR_SAQUE"));
        t.operacao = l.texto(u"OPERACAO");
        t.tipoTransferencia = l.texto(u"TIPO_TRANSFERENCIA");
        t.emitente = l.texto(u"CONTA_EMITENTE");
        t.destinatario = l.texto(u"CONTA_DESTINATARIO");
        t.cheque = l.texto(u"NR_CHEQUE");
        t.emissao = l.texto(u"DATA_EMISSAO");
        r.push_back(std::move(t));
    }
    return r;
}

db::Aviso avisoContasIguais()
{
    return atencao(QStringLiteral("AS CONTAS DO EMITENTE E DESTINATÁRIO SÃO IGUAIS !"));
}

// Raised when a side that is not a bank account has no open balance row, whether it pays or
// receives.
db::Aviso avisoCaixaFechado()
{
    return atencao(QStringLiteral("CAIXA FECHADO FAVOR PROVIDENCIAR A ABERTURA"));
}

} // namespace arv::tesouraria::transferencia
