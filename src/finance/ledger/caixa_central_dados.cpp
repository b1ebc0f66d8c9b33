/*
 * Records money entering and leaving the central cash vaults and reads their balances and contents
 * for listing. A vault is kept twice: as contents in COFRE (one cash row plus one row for each
 * cheque) and as totals by kind in FIN_CTACXACTRAL_SALDO, so a writer has to move both. The three
 * saves check that the vault is active, lock its balance row, insert a header whose id ties the
 * later rows together, then write details, contents and balances. Withdrawals and exits run in a
 * unit of work opened by salvar, while a sangria runs in its caller's. The list functions at the
 * end open their own connection and take no locks.
 */
#include "finance/ledger/caixa_central_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_atual.h"
#include "core/text/datas.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/saldo_diario.h"
#include "finance/ledger/valores.h"

namespace arv::tesouraria {

using texto::Dinheiro;
namespace v = lancamentos::valores;
using lancamentos::detalhe::Recusa;

namespace {

// Widths of the older tables' texts.
constexpr int kLarguraCofre = 60;
constexpr int kLarguraConta = 30;
constexpr int kLarguraContaInterna = 15;
constexpr int kLarguraRazao = 150;
constexpr int kLarguraCheque = 20;
constexpr int kLarguraValorDigitado = 30;

// Status of the withdrawal or deposit detail of a central-cash movement: a closed process.
constexpr qint32 kStatusMovimento = 999;

const QString kEntradaCaixa = QStringLiteral("ENTRADA RECURSOS CX CENTRAL");
const QString kDocumentoDeposito = QStringLiteral("DEPOSITO C.C");
const QString kDocumentoSaque = QStringLiteral("SAQUE CX CENTRAL");

// The eight-digit YYYYMMDD key of a "DD/MM/YYYY" day text.
QString chaveDia(const QString &coluna)
{
    // The result is an SQL expression over the column, not a value. It is spliced into statements,
    // so the argument must be a column name fixed in code.
    return lancamentos::numeroDoDia(coluna);
}

QString textoDia(const QDate &d)
{
    return texto::FORMATAR_DATA(d);
}

// The same key made from a date, to be bound against chaveDia's expression; both sides must keep
// one format for equality and BETWEEN to work.
QString chaveDe(const QDate &d)
{
    return lancamentos::chaveDoDia(d);
}

db::Valor texto(const QString &t, int largura)
{
    return v::texto(t, largura);
}

// An amount the bank value cannot supply reads as zero, so callers never have to handle an absent
// balance.
Dinheiro dinheiro(const db::Linha &l, QStringView coluna)
{
    return v::dinheiroDoBanco(l.campo(coluna)).value_or(Dinheiro());
}

// The balance column of a kind of money.
QString colunaDoSaldo(const QString &operacao)
{
    if (operacao == QStringView(kCheque))
        return QStringLiteral("SALDO_CHEQUE");
    if (operacao == QStringView(kCartao))
        return QStringLiteral("SALDO_CARTAO");
    if (operacao == QStringView(kVale))
        return QStringLiteral("SALDO_VALE");
    // Anything that is not exactly cheque, card or vale counts as cash. The name returned is
    // concatenated into SQL by moverSaldo, so it must remain one of these fixed texts.
    return QStringLiteral("SALDO_DINHEIRO");
}

// Throws rather than returning a flag, so a save stops here before it has locked or written
// anything.
void exigirCofre(db::Conexao &c, const QString &cofre)
{
    if (!cofreAtivo(c, cofre))
        throw Recusa{{QStringLiteral("FAVOR INFORMAR O NOME DO COFRE"), QStringLiteral("ATENÇÃO"),
                      db::Aviso::Icone::Exclamacao}};
}

// The vault's balance row, locked for the save; nullopt when it has none.
std::optional<db::Linha> travarSaldo(db::Conexao &c, const QString &cofre)
{
    // The row lock lasts until the transaction ends, so a balance read here stays true while the
    // save decides and writes. With no row, the caller gets nullopt and must treat the vault as
    // empty.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = ? "
                                                       "FOR UPDATE"),
                                        {cofre});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The vault's balance row is the vault's lock: made at zero on its first movement.
void travarSaldoCriando(db::Conexao &c, const QString &cofre)
{
    // The duplicate branch assigns the name to itself, so an existing balance is left untouched.
    // This lets two first movements of one vault meet without a duplicate key error.
    c.executar(QStringLiteral("INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE) VALUES (?) "
                              "ON DUPLICATE KEY UPDATE NOME_COFRE = NOME_COFRE"),
               {cofre});
    // The row now exists, so this call is made for its lock and its result is dropped.
    travarSaldo(c, cofre);
}

// Moves one kind of money and the total by the same signed amount, so the kinds add up to the total.
void moverSaldo(db::Conexao &c, const QString &cofre, const QString &operacao, Dinheiro valor)
{
    // The amount is signed: with 500 in cash and 800 in total, moving -200 of cash leaves 300 and
    // 600. A vault without a balance row matches nothing and nothing moves, which is why money
    // coming in goes through travarSaldoCriando first.
    const QString coluna = colunaDoSaldo(operacao);
    c.executar(QStringLiteral("UPDATE FIN_CTACXACTRAL_SALDO SET ") + coluna + QStringLiteral(" = ") + coluna
                   + QStringLiteral(" + ?, SALDO_ATUAL = SALDO_ATUAL + ? WHERE NOME_COFRE = ?"),
               {valor.paraBanco(), valor.paraBanco(), cofre});
}

// The vault's cash row; when `criar`, one is made for a vault that has none.
std::optional<qint32> linhaDinheiro(db::Conexao &c, const QString &cofre, bool criar, const QDate &dia)
{
    // Taking the lowest NR_COFRE makes every call settle on the same row if a vault has several
    // cash rows, and FOR UPDATE holds that row for the change that follows.
    const std::optional<QString> nr =
        c.valor(QStringLiteral("SELECT NR_COFRE FROM COFRE WHERE NOME_COFRE = ? AND OPERACAO_FINANCEIRA = 'DINHEIRO' "
                               "ORDER BY NR_COFRE LIMIT 1 FOR UPDATE"),
                {cofre});
    if (nr)
        return nr->toInt();
    if (!criar)
        return std::nullopt;
    // The row starts at zero because the caller adds the amount afterwards through
    // moverDinheiroCofre; inserting the amount here would count it twice.
    c.executar(QStringLiteral("INSERT INTO COFRE (NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, OPERACAO_FINANCEIRA, "
                              "SIT_REG) VALUES (?, ?, ?, 0, 'DINHEIRO', 'E')"),
               {texto(cofre, kLarguraCofre), textoDia(dia), texto(cofre, kLarguraRazao)});
    return static_cast<qint32>(c.ultimoId());
}

void moverDinheiroCofre(db::Conexao &c, qint32 nrCofre, Dinheiro valor)
{
    // In SQL, NULL plus a number is NULL, so COALESCE is what lets a row without a value start
    // from zero.
    c.executar(QStringLiteral("UPDATE COFRE SET vCOFRE = COALESCE(vCOFRE, 0) + ? WHERE NR_COFRE = ?"),
               {valor.paraBanco(), nrCofre});
}

// A bank account as both registers name it, locked for the save.
struct ContaBancaria {
    QString nomeAntigo;          // the older register's name: older movements and balance go under it
    std::optional<qint32> cCTA;  // the movement account, when there is one
};

// Starts from the older register and follows its cCTA to the movement account, the opposite way
// from travarContaMovimento. An account that is not active in the older register is refused.
ContaBancaria travarContaAntiga(db::Conexao &c, const QString &contaCorrente)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT CONTA_CORRENTE, cCTA FROM FIN_CTACC_CADASTRO "
                                                       "WHERE CONTA_CORRENTE = ? AND SIT_REG = 'E' FOR UPDATE"),
                                        {contaCorrente});
    if (r.vazio())
        throw Recusa{{QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"), QStringLiteral("ATENÇÃO"),
                      db::Aviso::Icone::Exclamacao}};
    ContaBancaria k{r.primeira().texto(u"CONTA_CORRENTE"), v::codigoDoBanco(r.primeira().campo(u"cCTA"))};
    // Run only for the lock on the movement account; its code is already known, so the result is
    // not used.
    if (k.cCTA)
        c.consultar(QStringLiteral("SELECT cCTA FROM FIN_CONTA WHERE cCTA = ? FOR UPDATE"), {*k.cCTA});
    return k;
}

// Starts from the movement account's name and looks for the older register's entry that points to
// it. Here cCTA is always filled, while the older entry may be missing.
ContaBancaria travarContaMovimento(db::Conexao &c, const QString &nomeConta)
{
    const std::optional<QString> cCTA =
        c.valor(QStringLiteral("SELECT cCTA FROM FIN_CONTA WHERE NOME_CONTA = ? AND SIT_REG = 'E' AND IDtCTA = 1 "
                               "AND SPS = 785 ORDER BY cCTA LIMIT 1 FOR UPDATE"),
                {nomeConta});
    if (!cCTA)
        throw Recusa{{QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE CORRESPONDENTE !"), QStringLiteral("ATENÇÃO"),
                      db::Aviso::Icone::Exclamacao}};
    // The movement account's own name serves as the older name until a linked entry replaces it,
    // so the older tables still get a name to be filed under when there is no link.
    ContaBancaria k{nomeConta, cCTA->toInt()};
    const std::optional<QString> antigo =
        c.valor(QStringLiteral("SELECT CONTA_CORRENTE FROM FIN_CTACC_CADASTRO WHERE cCTA = ? AND SIT_REG = 'E' "
                               "FOR UPDATE"),
                {*k.cCTA});
    if (antigo)
        k.nomeAntigo = *antigo;
    return k;
}

// The movement account's side of a bank operation: its withdrawal or deposit detail and movement.
void movimentarConta(db::Conexao &c, const ContaBancaria &k, lancamentos::Lado lado, Dinheiro valor,
                     const QDate &dia, const QString &documento, const QString &observacao, qint32 numero,
                     const db::Sessao &s)
{
    // An account known only to the older register has no movement side; its operation is then
    // recorded just in FIN_CTACC and its daily balance.
    if (!k.cCTA)
        return;
    lancamentos::DadosMovimento m;
    m.lado = lado;
    m.cCTA = k.cCTA;
    m.data = dia;
    m.valor = valor;
    // The detail is written first because the movement stores its number. Paying out makes a
    // withdrawal detail, receiving makes a deposit detail.
    m.nDepositoSaque = lado == lancamentos::Lado::Pagar
        ? lancamentos::GRAVAR_FIN_CONTA_MOVE_SAQUE(c, valor, kStatusMovimento, s)
        : lancamentos::GRAVAR_FIN_CONTA_MOVE_DEPOSITO(c, valor, kStatusMovimento, s);
    m.documento = documento;
    m.observacao = observacao;
    // The id of the caller's header row: FIN_MOVIMENTO for a withdrawal, FIN_CTACXACTRAL_SAIDA for
    // a deposit.
    m.OPCTRAL = numero;
    lancamentos::GRAVAR_FIN_CONTA_MOVE(c, m);
}

// The central cash screen, whose writers' tags the save's failures carry.
constexpr qint32 kFormCxCentral = 53;

db::Aviso aviso(const QString &t)
{
    return {t, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

// Takes money out of a bank account and puts it in the vault. The same amount is subtracted from
// the account's daily balance and added to the vault's cash row and cash balance. Returns the id
// of the FIN_MOVIMENTO row.
qint32 saqueConta(db::Conexao &c, const SaqueConta &s, const db::Sessao &sessao, db::PassoAtual &passo)
{
    exigirCofre(c, s.cofre);
    if (s.valor <= Dinheiro())
        throw Recusa{aviso(QStringLiteral("FAVOR INFORMAR O VALOR DE TRANSFERENCIA!"))};
    // The vault is locked before the account, the same order retirada uses, so two saves over the
    // same pair queue up instead of each holding what the other needs.
    travarSaldoCriando(c, s.cofre);
    const ContaBancaria conta = travarContaAntiga(c, s.contaCorrente);
    // The cheque choice affects only the detail row, its kind and its number; the vault side is
    // cash either way.
    const bool cheque = s.tipo == QStringView(kSaqueCheque);

    qint32 nrMove = 0;
    {
        // Names the step in progress for as long as the block lasts, so a failure inside it is
        // reported under this number and tag. The braces around each step end one name before the
        // next begins.
        const db::NoPasso no(passo, 6, "GRAVAR_MOVIMENTO");
        c.executar(QStringLiteral("INSERT INTO FIN_MOVIMENTO (NOME_COFRE, DT_EM, TIPO_CONTA, CONTA_CORRENTE) "
                                  "VALUES (?, ?, 'BANCARIA', ?)"),
                   {texto(s.cofre, kLarguraCofre), textoDia(sessao.data), texto(conta.nomeAntigo, kLarguraConta)});
        // Must be read before another insert on this connection replaces the last id; the detail,
        // account and movement rows all refer to it.
        nrMove = static_cast<qint32>(c.ultimoId());
    }
    {
        const db::NoPasso no(passo, 8, "GRAVAR_RELMOVIMENTO");
        // vMOVIMENTO keeps the amount as the operator typed it, while the account and the balances
        // work from the parsed s.valor.
        c.executar(
            QStringLiteral("INSERT INTO RELMOVIMENTO (NR_MOVE, vMOVIMENTO, OPERACAO_FINANCEIRA, RAZAO_SOCIAL, NR_CHQ) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {nrMove, texto(s.valorDigitado, kLarguraValorDigitado), cheque ? QStringLiteral("CHEQUE") : QStringLiteral("DINHEIRO"),
             texto(sessao.empresa, kLarguraRazao), cheque ? texto(s.numeroCheque, kLarguraCheque) : db::Valor::nulo()});
    }
    {
        const db::NoPasso no(passo, 15, "GRAVAR_CTACORRENTE");
        c.executar(QStringLiteral("INSERT INTO FIN_CTACC (NR_MOVE, DT_MOVE, CONTA_CORRENTE, RAZAO_SOCIAL, vSAQUE, "
                                  "SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')"),
                   {nrMove, textoDia(s.data), texto(conta.nomeAntigo, kLarguraConta),
                    texto(sessao.empresa, kLarguraRazao), s.valor.paraBanco()});
    }
    {
        const db::NoPasso no(passo, 12, "GRAVAR_SALDOATUAL");
        // Negative because the money leaves the account; the vault gets the same amount with a
        // positive sign below.
        GRAVAR_SALDOATUAL(c, conta.nomeAntigo, s.data, -s.valor);
    }
    movimentarConta(c, conta, lancamentos::Lado::Pagar, s.valor, s.data, kDocumentoSaque, s.cofre, nrMove, sessao);

    // A cheque cashed at the bank enters the vault as cash, like a card withdrawal.
    {
        const db::NoPasso no(passo, 20, "GRAVAR_COFRE");
        // With `criar` true a row number always comes back, so the vault's first withdrawal
        // creates its cash row and fills it at once.
        if (const auto nr = linhaDinheiro(c, s.cofre, true, s.data))
            moverDinheiroCofre(c, *nr, s.valor);
    }
    const db::NoPasso no(passo, 11, "GRAVAR_SALDO_COFRE");
    moverSaldo(c, s.cofre, QString::fromUtf16(kDinheiro), s.valor);
    return nrMove;
}

// The cheque leaving the vault, locked; refused when it is no longer there.
db::Linha travarCheque(db::Conexao &c, const QString &cofre, const std::optional<qint32> &nrFatura)
{
    // Without an invoice number there is nothing to find the cheque by, so it gets the same
    // refusal as a cheque that has already left.
    if (!nrFatura)
        throw Recusa{avisoChequeForaDoCofre()};
    const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM COFRE WHERE NOME_COFRE = ? AND NR_FATURA = ? "
                                                       "AND OPERACAO_FINANCEIRA = 'CHEQUE' ORDER BY NR_COFRE LIMIT 1 "
                                                       "FOR UPDATE"),
                                        {cofre, *nrFatura});
    // The status is tested on the locked row and not in the WHERE clause. If another save has just
    // taken the cheque, this one waits for it, then reads 'F' and refuses.
    if (r.vazio() || r.primeira().texto(u"SIT_REG") != u"E")
        throw Recusa{avisoChequeForaDoCofre()};
    return r.primeira();
}

// Takes money out of the vault, either to a bank account (deposit) or to an operator cash
// (transfer). The checks and locks come before the first insert, and the vault side is the same
// for both; only the destination's entries differ. Returns the id of the exit row.
qint32 retirada(db::Conexao &c, const RetiradaCofre &r, const db::Sessao &sessao, db::PassoAtual &passo)
{
    exigirCofre(c, r.cofre);
    const bool deposito = r.tipo == QStringView(kDeposito);
    // An unknown type can only come from calling code, not from something the operator typed, so
    // it is raised as an error and not as a refusal to show.
    if (!deposito && r.tipo != QStringView(kTransferencia))
        throw db::ErroBanco(QStringLiteral("saída do cofre de tipo desconhecido: ") + r.tipo);
    // A deposit always leaves the vault as cash.
    const QString operacao = deposito ? QString::fromUtf16(kDinheiro) : r.operacao;
    const bool cheque = operacao == QStringView(kCheque);

    // Unlike the entries, an exit does not create the balance row: a vault without one has zero
    // available and is refused below.
    const std::optional<db::Linha> saldo = travarSaldo(c, r.cofre);
    std::optional<db::Linha> linhaCheque;
    Dinheiro valor = r.valor;
    if (cheque) {
        // From here on, linhaCheque being set means that the cheque is locked, still in the vault
        // and has an invoice number; later steps rely on this.
        linhaCheque = travarCheque(c, r.cofre, r.NR_FATURA);
        // The cheque leaves with the value the vault holds for it.
        if (const auto guardado = v::dinheiroDoBanco(linhaCheque->campo(u"vCOFRE")))
            valor = *guardado;
    }
    if (valor <= Dinheiro())
        throw Recusa{aviso(deposito ? QStringLiteral("FAVOR INFORMAR O VALOR PARA DEPOSITO!")
                                    : QStringLiteral("FAVOR INFORMAR O VALOR DE TRANSFERENCIA!"))};
    // Read under the lock: two workstations never take the vault below zero.
    const Dinheiro disponivel = saldo ? dinheiro(*saldo, colunaDoSaldo(operacao)) : Dinheiro();
    // The limit is the balance of the kind, not the total: with 300 in cash and 500 in cheques,
    // taking 400 in cash is refused although the vault holds 800.
    if (valor > disponivel)
        throw Recusa{avisoMaiorQueDisponivel()};

    ContaBancaria conta;
    // Only a deposit has a bank account; in a transfer `conta` stays empty and is not used.
    if (deposito)
        conta = travarContaMovimento(c, r.conta);

    qint32 nr = 0;
    {
        const db::NoPasso no(passo, 13, "GRAVAR_SAIDA");
        // Destination columns exclude each other: a deposit fills CONTA_CORRENTE and leaves
        // CONTA_INTERNA and DOCUMENTO null, a transfer does the reverse.
        c.executar(
            QStringLiteral("INSERT INTO FIN_CTACXACTRAL_SAIDA (NOME_COFRE, DT_EM, CONTA_INTERNA, CONTA_CORRENTE, "
                           "DOCUMENTO, vTOTAL, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'E')"),
            {texto(r.cofre, kLarguraCofre), textoDia(r.data),
             deposito ? db::Valor::nulo() : texto(r.contaInterna, kLarguraContaInterna),
             deposito ? texto(r.conta, kLarguraConta) : db::Valor::nulo(),
             deposito ? db::Valor::nulo() : db::Valor(QString::fromUtf16(kTransferencia)), valor.paraBanco()});
        nr = static_cast<qint32>(c.ultimoId());
    }

    // Copies a column from the locked cheque, or gives null when no cheque leaves, so one INSERT
    // serves every kind of money.
    auto campo = [&](QStringView col) { return linhaCheque ? db::Valor(linhaCheque->campo(col)) : db::Valor::nulo(); };
    {
        const db::NoPasso no(passo, 14, "GRAVAR_RELSAIDA");
        c.executar(
            QStringLiteral("INSERT INTO FIN_CTACXACTRAL_SAIDA_RELDADOS (NR_SCXACTRAL, vSAIDA, OPERACAO_FINANCEIRA, "
                           "FANTASIA_BANCO, NR_CHQ, CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, TEL_CHQ, TITULAR_CHQ, "
                           "END_CLIBALCAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {nr, valor.paraBanco(), operacao, campo(u"FANTASIA_BANCO"), campo(u"NR_CHQ"), campo(u"NR_CONTACHEQUE"),
             campo(u"AGENCIA_BCOCHEQUE"), campo(u"NR_CPFCHEQUE"), campo(u"NR_RGCHEQUE"), campo(u"NR_TELCHEQUE"),
             campo(u"NOME_TITULARCHEQUE"), campo(u"END_CLIBALCAO")});
    }

    // The vault's contents: its cash row, or the cheque that leaves.
    {
        const db::NoPasso no(passo, 20, "GRAVAR_COFRE");
        // Cash lowers the existing cash row and never creates one. Card and vale money has no row
        // to change here and moves only in the balance.
        if (operacao == QStringView(kDinheiro)) {
            if (const auto nrDinheiro = linhaDinheiro(c, r.cofre, false, r.data))
                moverDinheiroCofre(c, *nrDinheiro, -valor);
        } else if (cheque) {
            // The cheque's row is kept and marked 'F' with its exit number and destination. That
            // mark removes it from the available lists and makes travarCheque refuse it from then
            // on.
            c.executar(QStringLiteral("UPDATE COFRE SET NR_SCXACTRAL = ?, CONTA_DESTINO = ?, DT_DESTINO = ?, "
                                      "SIT_REG = 'F' WHERE NR_COFRE = ?"),
                       {nr, texto(r.contaInterna, kLarguraConta), textoDia(r.data), linhaCheque->inteiro(u"NR_COFRE")});
        }
    }
    {
        const db::NoPasso no(passo, 11, "GRAVAR_SALDO_COFRE");
        // Uses the same `operacao` that chose the column for the availability check, so the amount
        // comes off the balance it was tested against.
        moverSaldo(c, r.cofre, operacao, -valor);
    }

    if (deposito) {
        {
            const db::NoPasso no(passo, 15, "GRAVAR_CTACORRENTE");
            c.executar(QStringLiteral("INSERT INTO FIN_CTACC (NR_SCXACTRAL, DT_MOVE, CONTA_CORRENTE, RAZAO_SOCIAL, "
                                      "vDEPO, DOCUMENTO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'E')"),
                       {nr, textoDia(r.data), texto(conta.nomeAntigo, kLarguraConta),
                        texto(sessao.empresa, kLarguraRazao), valor.paraBanco(), kDocumentoDeposito});
        }
        {
            const db::NoPasso no(passo, 12, "GRAVAR_SALDOATUAL");
            // Positive here, as the account gains what the vault lost; saqueConta passes the
            // opposite sign.
            GRAVAR_SALDOATUAL(c, conta.nomeAntigo, r.data, valor);
        }
        movimentarConta(c, conta, lancamentos::Lado::Receber, valor, r.data, kDocumentoDeposito, r.cofre, nr, sessao);
        return nr;
    }

    // The operator cash receives the entry under its open session, or under none.
    const std::optional<QString> sessaoCaixa =
        c.valor(QStringLiteral("SELECT NR_OPCXA FROM FIN_CTACXA_SALDO WHERE CONTA_INTERNA = ? AND SIT_CXA = 'A' "
                               "ORDER BY NR_OPCXA DESC LIMIT 1 LOCK IN SHARE MODE"),
                {r.contaInterna});
    // The shared lock taken by the query above keeps the session row from being changed by others
    // until this save ends, so the entry cannot land in a session closed in the meantime.
    const db::NoPasso no(passo, 10, "GRAVAR_CTACAIXA");
    // A cheque carries its details over from the vault row, so the operator cash holds the same
    // cheque. Other money gets a fixed description and nulls. Reading *r.NR_FATURA is valid
    // because travarCheque has already refused a missing number.
    c.executar(
        QStringLiteral("INSERT INTO FIN_CTACXA (NR_SCXACTRAL, NR_OPCXA, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, "
                       "vDEPO, OPERACAO_FINANCEIRA, NR_FATURA, CRS, TIPO_RS, ESPECIE_RS, FANTASIA_BANCO, NR_CHQ, "
                       "CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, TEL_CHQ, TITULAR_CHQ, END_CLIBALCAO, DT_CHQ, "
                       "TP_CC, PRACA, NR_BCO, SIT_REG) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'P')"),
        {nr,
         db::Valor(sessaoCaixa),
         texto(r.contaInterna, kLarguraContaInterna),
         v::data(r.data),
         linhaCheque ? campo(u"RAZAO_SOCIAL") : db::Valor(kEntradaCaixa),
         valor.paraBanco(),
         operacao,
         linhaCheque ? db::Valor(*r.NR_FATURA) : db::Valor::nulo(),
         campo(u"CRS"),
         campo(u"TIPO_RS"),
         campo(u"ESPECIE_RS"),
         campo(u"FANTASIA_BANCO"),
         campo(u"NR_CHQ"),
         campo(u"NR_CONTACHEQUE"),
         campo(u"AGENCIA_BCOCHEQUE"),
         campo(u"NR_CPFCHEQUE"),
         campo(u"NR_RGCHEQUE"),
         campo(u"NR_TELCHEQUE"),
         campo(u"NOME_TITULARCHEQUE"),
         campo(u"END_CLIBALCAO"),
         campo(u"DT_CHQ"),
         campo(u"TP_CC"),
         campo(u"PRACA"),
         campo(u"NR_BCO")});
    return nr;
}

template <typename F>
ResultadoCofre salvar(F &&unidade)
{
    // Declared outside the unit of work so that it outlives a failure and comPassos can still tell
    // which step was running.
    db::PassoAtual passo;
    return db::comPassos(kFormCxCentral, passo, [&] {
        return lancamentos::detalhe::comRecusa<ResultadoCofre>([&](db::Conexao &c) {
            // Cleared as the unit starts, so that if it were run again it would not carry a step
            // from the earlier run.
            passo = {};
            ResultadoCofre r;
            r.numero = unidade(c, passo);
            return r;
        });
    });
}

// Brings an operator cash's collected items into the vault. Items of 100 and 50 in cash and a
// cheque of 80 raise the total by 230, the cash row by 150 and add one cheque row. Returns the id
// of the FIN_SANGRIA row.
qint32 sangriaNosPassos(db::Conexao &c, const Sangria &p, const db::Sessao &sessao, db::PassoAtual &passo)
{
    exigirCofre(c, p.cofre);
    travarSaldoCriando(c, p.cofre);
    // The session's day stamps the header and each detail as DT_EM; DT_MOVE takes the item's own
    // day instead.
    const QString hoje = textoDia(sessao.data);
    qint32 nr = 0;
    {
        // The employee's name is left empty: who took the money is the cash session's.
        const db::NoPasso no(passo, 18, "GRAVAR_SANGRIA");
        c.executar(QStringLiteral("INSERT INTO FIN_SANGRIA (NOME_COFRE, DT_EM, NOME_FUNCIONARIO) VALUES (?, ?, '')"),
                   {texto(p.cofre, kLarguraCofre), hoje});
        nr = static_cast<qint32>(c.ultimoId());
    }
    // Inside this function the name hides the helper dinheiro(). It gathers the cash items so the
    // cash row is updated once, after the loop.
    Dinheiro dinheiro;
    for (const ItemSangria &i : p.itens) {
        // An item without a valid day is stored with a null DT_MOVE, not with today's date.
        const db::Valor dia = i.data.isValid() ? db::Valor(textoDia(i.data)) : db::Valor::nulo();
        {
            const db::NoPasso no(passo, 21, "GRAVAR_RELSANGRIA");
            c.executar(
                QStringLiteral("INSERT INTO RELSANGRIA (NR_SANGRIA, NOME_COFRE, DT_EM, CONTA_INTERNA, DT_MOVE, "
                               "NR_FATURA, RAZAO_SOCIAL, vMOVIMENTO, FANTASIA_BANCO, NR_CHQ, CC_CHQ, AG_CHQ, "
                               "CPFCNPJ_CHQ, RGIE_CHQ, TEL_CHQ, TITULAR_CHQ, END_CLIBALCAO, CARTAO_CREDITO, NR_ORPAG, "
                               "OPERACAO_FINANCEIRA, vSANGRIA, OPFI) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {nr, texto(p.cofre, kLarguraCofre), hoje, texto(p.contaInterna, kLarguraContaInterna), dia,
                 v::codigo(i.NR_FATURA), texto(i.razaoSocial, kLarguraRazao), i.valor.paraBanco(),
                 texto(i.banco, 60), texto(i.numeroCheque, kLarguraCheque), texto(i.contaCheque, 20),
                 texto(i.agenciaCheque, 20), texto(i.cpfCnpjCheque, 20), texto(i.rgIeCheque, 20),
                 texto(i.telefoneCheque, 20), texto(i.titularCheque, 100), texto(i.enderecoBalcao, kLarguraRazao),
                 texto(i.cartaoCredito, 30), texto(i.ordemPagamento, 30), texto(i.operacao, 30),
                 i.valor.paraBanco(), v::codigo(p.OPFI)});
        }
        {
            const db::NoPasso no(passo, 11, "GRAVAR_SALDO_COFRE");
            // Runs for items of every kind, which is why the cash step after the loop touches only
            // the COFRE row and not the balance again.
            moverSaldo(c, p.cofre, i.operacao, i.valor);
        }
        if (i.operacao == QStringView(kDinheiro))
            dinheiro += i.valor;
        // Each cheque stays in the vault as an item of its own, to leave it one by one.
        if (i.operacao == QStringView(kCheque)) {
            const db::NoPasso no(passo, 20, "GRAVAR_COFRE");
            // NR_FATURA is what travarCheque later searches by, and status 'E' is what makes the
            // cheque available to leave.
            c.executar(
                QStringLiteral("INSERT INTO COFRE (NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, "
                               "OPERACAO_FINANCEIRA, NR_FATURA, NR_CHQ, FANTASIA_BANCO, NR_CONTACHEQUE, "
                               "AGENCIA_BCOCHEQUE, NR_CPFCHEQUE, NR_RGCHEQUE, NR_TELCHEQUE, NOME_TITULARCHEQUE, "
                               "END_CLIBALCAO, DT_CHQ, TP_CC, PRACA, NR_BCO, SIT_REG) "
                               "VALUES (?, ?, ?, ?, 'CHEQUE', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                {texto(p.cofre, kLarguraCofre), dia, texto(i.razaoSocial, kLarguraRazao), i.valor.paraBanco(),
                 v::codigo(i.NR_FATURA), texto(i.numeroCheque, kLarguraCheque), texto(i.banco, 60),
                 texto(i.contaCheque, 20), texto(i.agenciaCheque, 20), texto(i.cpfCnpjCheque, 20),
                 texto(i.rgIeCheque, 20), texto(i.telefoneCheque, 20), texto(i.titularCheque, 100),
                 texto(i.enderecoBalcao, kLarguraRazao), texto(i.dataCheque, 10), texto(i.tipoConta, 1),
                 texto(i.praca, 60), texto(i.numeroBanco, 10)});
        }
    }
    // Skipped when no cash came in, so a sangria of cheques alone does not create an empty cash
    // row.
    if (dinheiro != Dinheiro()) {
        const db::NoPasso no(passo, 20, "GRAVAR_COFRE");
        if (const auto nrDinheiro = linhaDinheiro(c, p.cofre, true, sessao.data))
            moverDinheiroCofre(c, *nrDinheiro, dinheiro);
    }
    return nr;
}

// Gives each read function a connection of its own; the saves work on the one their unit of work
// hands them.
db::Conexao abrir()
{
    return lancamentos::detalhe::abrirArventis();
}

} // namespace

// Gives other modules the same balance move. It neither locks nor creates the balance row, so the
// caller must see to both within its own transaction.
void moverSaldoCofre(db::Conexao &c, const QString &cofre, const QString &operacao, Dinheiro valor)
{
    moverSaldo(c, cofre, operacao, valor);
}

db::Aviso avisoMaiorQueDisponivel()
{
    return aviso(QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL!"));
}

db::Aviso avisoChequeForaDoCofre()
{
    return aviso(QStringLiteral("O CHEQUE SELECIONADO NÃO ESTA MAIS NO COFRE ,SELECIONE O CHEQUE NA LISTA DO COFRE!"));
}

std::optional<SaldoCofre> lerSaldoCofre(const QString &cofre)
{
    // Read without a lock, so the figures are for display and may change at once; retirada checks
    // again under its own lock.
    db::Conexao c = abrir();
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT * FROM FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = ?"), {cofre});
    // Tells a vault that has never had a balance row apart from one whose balances are zero.
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return SaldoCofre{dinheiro(l, u"SALDO_ATUAL"), dinheiro(l, u"SALDO_DINHEIRO"), dinheiro(l, u"SALDO_CHEQUE"),
                      dinheiro(l, u"SALDO_CARTAO"), dinheiro(l, u"SALDO_VALE")};
}

// The result's number is the FIN_MOVIMENTO id. The lambda may capture by reference because salvar
// runs it before returning.
ResultadoCofre gravarSaqueConta(const SaqueConta &s, const db::Sessao &sessao)
{
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) { return saqueConta(c, s, sessao, passo); });
}

ResultadoCofre gravarRetirada(const RetiradaCofre &r, const db::Sessao &sessao)
{
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) { return retirada(c, r, sessao, passo); });
}

// The sign of the amount gives the direction: withdrawals pass it negative, deposits positive. The
// day given is that of the movement, which need not be today.
void GRAVAR_SALDOATUAL(db::Conexao &c, const QString &contaCorrente, const QDate &dia, Dinheiro valor)
{
    static constexpr lancamentos::TabelaSaldoDiario kSaldo{"FIN_CTACC_SALDO", "CONTA_CORRENTE", "DT_MOVE",
                                                          "SALDO_ATUAL"};
    lancamentos::moverSaldoDiario(c, kSaldo, contaCorrente, dia, valor);
}

// Works on the caller's connection, so a save tests the vault inside its own transaction.
bool cofreAtivo(db::Conexao &c, const QString &cofre)
{
    return c.valor(QStringLiteral("SELECT 1 FROM FIN_CTACXACTRAL_CADCOFRE WHERE NOME_Cofre = ? AND SIT_REG = 'E' "
                                  "LIMIT 1"),
                   {cofre})
        .has_value();
}

qint32 gravarSangria(db::Conexao &c, const Sangria &p, const db::Sessao &sessao)
{
    // Run in the caller's unit of work: a failure inside a writer goes out naming
    // it, for the caller's screen to record under its tag.
    db::PassoAtual passo;
    return db::comPassosNaUnidade(kFormCxCentral, passo, [&] { return sangriaNosPassos(c, p, sessao, passo); });
}

// Adds a condition only when the input can be read; otherwise the query stays unfiltered by day.
// The column name is spliced into the SQL and must be fixed in code, while the dates are bound.
void filtrarDiaTexto(db::Consulta &q, const QString &coluna, const FiltroDataCofre &f)
{
    const QString chave = chaveDia(coluna);
    if (f.tipo == u"DIA/MES/ANO") {
        if (const auto d = texto::lerDataBrasil(f.data))
            q.add(QStringLiteral("AND ") + chave + QStringLiteral(" = ?"), {chaveDe(*d)});
    } else if (f.tipo == u"MES/ANO") {
        // "MM/YYYY": year and month of the day text.
        const QString mes = f.data.mid(0, 2), ano = f.data.mid(3, 4);
        // The conversions only test that the parts are numbers; the texts themselves are bound.
        // "03/2024" gives "03" and "2024", joined as "202403", whereas the number 3 would lose its
        // zero and match nothing.
        bool okMes = false, okAno = false;
        mes.toInt(&okMes);
        ano.toInt(&okAno);
        if (okMes && okAno)
            q.add(QStringLiteral("AND LEFT(") + chave + QStringLiteral(", 6) = ?"), {ano + mes});
    } else if (f.tipo == u"ANO") {
        bool ok = false;
        f.data.left(4).toInt(&ok);
        if (ok)
            q.add(QStringLiteral("AND LEFT(") + chave + QStringLiteral(", 4) = ?"), {f.data.left(4)});
    } else if (f.tipo == u"PERIODO") {
        const auto inicio = texto::lerDataBrasil(f.inicio);
        const auto fim = texto::lerDataBrasil(f.fim);
        // Both ends are needed, and BETWEEN includes them both; a period with one readable date
        // adds no condition.
        if (inicio && fim)
            q.add(QStringLiteral("AND ") + chave + QStringLiteral(" BETWEEN ? AND ?"),
                  {chaveDe(*inicio), chaveDe(*fim)});
    }
}

// DISPONIVEL lists what is still in the vault, EXTRATO filters by day with cheques that have left
// included, and any other option lists everything.
db::Resultado itensDoCofre(const QString &cofre, const QString &opcao, const FiltroDataCofre &f)
{
    db::Consulta q(QStringLiteral("SELECT * FROM COFRE WHERE NOME_COFRE = ?"), {cofre});
    if (opcao == u"DISPONIVEL")
        q.add(QStringLiteral("AND SIT_REG = 'E'"));
    else if (opcao == u"EXTRATO")
        filtrarDiaTexto(q, QStringLiteral("DT_MOVE"), f);
    // Sorting by the key gives calendar order; as plain text "02/01/2024" would come before
    // "31/12/2023". NR_COFRE fixes the order within a day.
    q.add(QStringLiteral("ORDER BY ") + chaveDia(QStringLiteral("DT_MOVE")) + QStringLiteral(", NR_COFRE"));
    db::Conexao c = abrir();
    return c.consultar(q);
}

// Lists what can still leave. For kGerente the kind is matched as given; for a transfer, anything
// but a cheque is looked up as cash; other types get every kind.
db::Resultado itensParaSaida(const QString &cofre, const QString &tipo, const QString &operacao)
{
    db::Consulta q(QStringLiteral("SELECT * FROM COFRE WHERE NOME_COFRE = ?"), {cofre});
    if (tipo == QStringView(kGerente))
        q.add(QStringLiteral("AND OPERACAO_FINANCEIRA = ?"), {operacao});
    else if (tipo == QStringView(kTransferencia))
        q.add(QStringLiteral("AND OPERACAO_FINANCEIRA = ?"),
              {operacao == QStringView(kCheque) ? QStringLiteral("CHEQUE") : QStringLiteral("DINHEIRO")});
    q.add(QStringLiteral("AND SIT_REG = 'E' ORDER BY NR_COFRE"));
    db::Conexao c = abrir();
    return c.consultar(q);
}

db::Resultado linhasSangria(const QString &cofre, const QString &contaInterna, const QString &periodo,
                            const QDate &hoje, const FiltroDataCofre &f)
{
    db::Consulta q(QStringLiteral("SELECT * FROM RELSANGRIA WHERE NOME_COFRE = ?"), {cofre});
    if (contaInterna != u"TODOS")
        q.add(QStringLiteral("AND CONTA_INTERNA = ?"), {contaInterna});
    // DIA compares with the day passed in and ignores the filter, which counts only for EXTRATO.
    // Any other period returns all days.
    if (periodo == u"DIA")
        q.add(QStringLiteral("AND ") + chaveDia(QStringLiteral("DT_MOVE")) + QStringLiteral(" = ?"), {chaveDe(hoje)});
    else if (periodo == u"EXTRATO")
        filtrarDiaTexto(q, QStringLiteral("DT_MOVE"), f);
    q.add(QStringLiteral("ORDER BY ") + chaveDia(QStringLiteral("DT_MOVE")) + QStringLiteral(", NR_RELSANGRIA"));
    db::Conexao c = abrir();
    return c.consultar(q);
}

// Picks the open session the way retirada does, the highest NR_OPCXA winning, but without a lock,
// so it may be closed right after.
std::optional<qint32> sessaoAbertaCaixa(const QString &contaInterna)
{
    db::Conexao c = abrir();
    const std::optional<QString> r =
        c.valor(QStringLiteral("SELECT NR_OPCXA FROM FIN_CTACXA_SALDO WHERE CONTA_INTERNA = ? AND SIT_CXA = 'A' "
                               "ORDER BY NR_OPCXA DESC LIMIT 1"),
                {contaInterna});
    return r ? std::optional<qint32>(r->toInt()) : std::nullopt;
}

// The query has no ORDER BY, so a caller that needs the names in order has to sort them.
QStringList contasInternas()
{
    db::Conexao c = abrir();
    QStringList contas;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT CONTA_INTERNA FROM FIN_CTACXA_CADCTACAIXA WHERE CONTA_INTERNA IS NOT NULL")))
        contas << l.texto(u"CONTA_INTERNA");
    return contas;
}

} // namespace arv::tesouraria
