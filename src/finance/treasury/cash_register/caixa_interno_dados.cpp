/*
 * Runs the life of a cash drawer session in the ARVENTIS database: it is opened on an operator's
 * account and a physical register, takes entries and pick-ups, and is closed against a count. An
 * entry or a pick-up is written twice, as a settlement with its account movement and in the older
 * box FIN_CTACXA. The close computes what the drawer must hold from the movements, while pick-ups
 * choose from the older box, so both records must stay in step. Entries, pick-ups and the close
 * begin by locking the session's header, which puts them in a queue for one session. A check that
 * fails throws Recusa, which undoes the transaction and reaches the caller as a notice.
 */
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_gravacao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/caixa_central_dados.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/cheque_captura_dados.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/motor.h"
#include "finance/ledger/nomes_escritores.h"
#include "finance/ledger/valores.h"

#include <algorithm>
#include <map>

namespace arv::tesouraria {

using texto::Dinheiro;
namespace v = lancamentos::valores;

namespace {

// The cash register screen, whose tags the session writers' failures carry.
constexpr qint32 kFormularioCaixa = 45;

// The writers of a session's own records: its operation header, its amounts row and
// the status of the register it holds.
const QString kEscritorOperacao = QStringLiteral("F-0045-00064");
const QString kNomeOperacao = QStringLiteral("GRAVAR_FIN_CONTA_OPCX");
const QString kEscritorValores = QStringLiteral("F-0045-00059");
const QString kNomeValores = QStringLiteral("GRAVAR_FIN_CONTA_OPCX_CAIXA");
const QString kEscritorCaixaFisico = QStringLiteral("F-0045-00016");
const QString kNomeCaixaFisico = QStringLiteral("GRAVAR_FIN_CONTA_CTACXA_ARQUIVO");

// Party type of a company: the difference of a close is the company's own.
constexpr qint32 kTipoParteEmpresa = 10;
// Steps of the cash register that its rows record.
constexpr qint32 kPassoFechamento = 4152;
// lancarEntrada and confirmarSangria hand these two to the settlement as its PSE; the close puts
// its own step on the posting of the difference.
constexpr qint32 kPassoEntrada = 4153;
constexpr qint32 kPassoSangria = 4154;
// The difference is a cash payment at sight in the default currency.
constexpr qint32 kTipoAVista = 2;
constexpr qint32 kFormaAVista = 20;
// The same code operacaoDaEspecie gives for cash, so classificarOperacao reads a posted difference
// back as cash.
constexpr qint32 kOperacaoDinheiro = 14;
constexpr qint32 kEstatisticaDiferenca = 1;
// Type and species of the close's receipt or payment detail.
constexpr qint32 kTipoDetalheFechamento = 10;
constexpr qint32 kEspecieDetalheFechamento = 2;
constexpr qint32 kMoedaPadrao = 1;
const QString kDocumentoDiferenca = QStringLiteral("F.DH.CAIXA");

constexpr int kLarguraDocumento = 60;
// FIN_CTACXA is searched by the internal account cut to this width. The list and the pick-up both
// cut with it before comparing, so a 20-character account is looked up by its first 15; two
// different widths would make listed rows fail the pick-up's check.
constexpr int kLarguraContaInterna = 15;

// A check inside a unit of work that refuses it: the unit rolls back and the
// caller gets the message.
struct Recusa {
    // Handed to the caller unchanged, beside a result of zero.
    db::Aviso aviso;
};

db::Aviso aviso(const QString &texto)
{
    return db::Aviso{texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Informacao};
}

// Runs a unit of work and turns a refusal into a notice. The catch stands outside emTransacao, so
// the exception has already left the transaction when it is turned into a result. The zero
// returned with a notice is a filler, so callers must look at the notice before using the number.
// Exceptions other than Recusa pass through.
template <typename F>
db::ComAviso<qint32> comRecusa(F &&unidade)
{
    try {
        return {db::emTransacao(QStringLiteral("ARVENTIS"), std::forward<F>(unidade)), std::nullopt};
    } catch (const Recusa &r) {
        return {0, r.aviso};
    }
}

db::Conexao abrir()
{
    return db::exigirConexao(QStringLiteral("ARVENTIS"));
}

// An amount that is missing counts as zero, so rows can be summed without testing each side. Where
// a missing amount must stay distinct from zero, the code calls v::dinheiroDoBanco directly.
Dinheiro dinheiro(const db::Campo &campo)
{
    return v::dinheiroDoBanco(campo).value_or(Dinheiro());
}

// The result stays optional because the absence of a code has a meaning here: classificarOperacao
// takes a movement without one as a voucher.
std::optional<qint32> codigo(const db::Campo &campo)
{
    return v::codigoDoBanco(campo);
}

QString textoData(const QDate &d)
{
    return texto::FORMATAR_DATA(d);
}

// ---- sessions ----

const QString kSelecaoSessao = QStringLiteral(
    "SELECT A.NR_OPCX, A.cCTA, A.CUS, Z.STATUS, A1.IDcaixa, A1.NR_CXA, B2.NOME_CXA, A1.DT_INI, A1.HR_INI, "
    "A1.ABERTURADH, A1.ABERTURACH, A1.ABERTURACC, A1.ABERTURAVALE "
    "FROM fin_conta_opcx A "
    "LEFT JOIN FIN_CONTA_OPCX_CAIXA A1 ON A1.NR_OPCX = A.NR_OPCX AND A1.SIT_REG = 'E' "
    "LEFT JOIN FIN_CONTA_CTACXA_ARQUIVO B2 ON B2.IDcaixa = A1.IDcaixa "
    "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
    "WHERE A.SIT_REG = 'E' AND A.IDtOPCX = 1 AND A.SPS = 778 AND ");

// Reads a row of kSelecaoSessao. The register and the amounts come from outer joins, so a session
// without an amounts row is still returned, with no register and zero opening amounts.
SessaoCaixa lerSessao(const db::Linha &l)
{
    SessaoCaixa s;
    s.NR_OPCX = static_cast<qint32>(l.inteiro(u"NR_OPCX"));
    s.cCTA = codigo(l.campo(u"cCTA"));
    s.CUS = static_cast<qint32>(l.inteiro(u"CUS"));
    // The status name comes from an outer join and may be missing. The selection admits only
    // sessions with SPS 778, the open ones, so the fallback word is true of any row that gets
    // here.
    s.status = l.nulo(u"STATUS") ? QStringLiteral("CAIXA ABERTO") : l.texto(u"STATUS");
    s.IDcaixa = codigo(l.campo(u"IDcaixa"));
    s.NR_CXA = l.texto(u"NR_CXA");
    s.NOME_CXA = l.texto(u"NOME_CXA");
    s.DT_INI = v::dataDoBanco(l.campo(u"DT_INI"));
    s.HR_INI = l.texto(u"HR_INI");
    // The constructor takes the kinds by position: cash, cheque, card, voucher. lerAbertura relies
    // on the same order, and swapping two columns would compile and quietly move money between
    // kinds.
    s.abertura = PorEspecie(dinheiro(l.campo(u"ABERTURADH")), dinheiro(l.campo(u"ABERTURACH")),
                            dinheiro(l.campo(u"ABERTURACC")), dinheiro(l.campo(u"ABERTURAVALE")));
    return s;
}

// kSelecaoSessao ends in AND, so the column and its placeholder complete the condition: "A.CUS"
// gives "AND A.CUS = ?". The column becomes part of the SQL text while the value is bound. If
// several sessions match, the lowest number is taken; with no match the result is empty.
std::optional<SessaoCaixa> sessaoPor(const QString &coluna, qint32 valor)
{
    db::Conexao c = abrir();
    // The column comes from this unit's two callers.
    const db::Resultado r = c.consultar(kSelecaoSessao + coluna + QStringLiteral(" = ? ORDER BY A.NR_OPCX LIMIT 1"),
                                        {valor});
    if (r.vazio())
        return std::nullopt;
    return lerSessao(r.primeira());
}

// The session's header, locked for the caller's transaction; refused unless it is open.
void travarSessaoAberta(db::Conexao &c, qint32 NR_OPCX)
{
    // FOR UPDATE makes a second operation on the same session wait here until the first
    // transaction ends. It then reads the status the first one left, so an entry that waited
    // behind a close is refused instead of landing in a closed session.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = ? AND "
                                                       "SIT_REG = 'E' FOR UPDATE"),
                                        {NR_OPCX});
    // A header that is missing or no longer active is refused with the same message as a closed
    // one.
    if (r.vazio() || r.primeira().inteiro(u"SPS") != statusCaixa::SessaoAberta)
        throw Recusa{aviso(QStringLiteral("O CAIXA NR.OPCXA %1 NÃO ESTA MAIS ABERTO !").arg(NR_OPCX))};
}

// ---- movements ----

const QString kSelecaoMovimentos = QStringLiteral(
    "SELECT A.NR_MOVE, A.DT_MOVE, A.nBaixa AS nBAIXA, A.vDEPO, A.vSAQUE, A.DOCUMENTO, A.OBSERVACAO, B.NR_OPCX, "
    "B.Opfi AS OPFI, F.OPERACAO_FINANCEIRA, COALESCE(R.RAZAO_SOCIAL, E.RAZAO_SOCIAL) AS RAZAO_SOCIAL, "
    "Q.NR_DUPLICATA, Q.NR_FATURA, C1.NR_CHQ, C1.DT_CHQ, C2.CC_CHQ, C2.AG_CHQ, C2.CPFCNPJ_CHQ, C2.RGIE_CHQ, C2.TP_CC, "
    "C2.NR_COMP, C2.TITULAR_CHQ, C2.TEL_CHQ, C2.END_CLIBALCAO, C2A.RAZAO_SOCIAL AS NOME_BANCO, C2A.NR_BCO, "
    "K.NR_ORPAG, K1.CONTA_CARTAO "
    "FROM fin_conta_move A "
    "JOIN fin_conta_opcx_baixa B ON B.nBAIXA = A.nBaixa "
    "LEFT JOIN SIS_RS_CONSUMIDOR R ON R.CRS = B.cRS AND R.IDtRS = B.IDtRS "
    "LEFT JOIN SIS_RS_EMPRESA E ON E.CRS = B.cRS AND E.IDtRS = B.IDtRS "
    "LEFT JOIN FINZTR_OPFI F ON F.OPFI = B.Opfi "
    // One row per movement: the first title, cheque and card receipt of its settlement.
    "LEFT JOIN fin_conta_opcx_baixa_ARQDADOS Q ON Q.IDarqdados = (SELECT MIN(Q0.IDarqdados) "
    "FROM fin_conta_opcx_baixa_ARQDADOS Q0 WHERE Q0.nBAIXA = A.nBaixa AND Q0.SIT_REG = 'E') "
    "LEFT JOIN FIN_OPFI_CHQ_CTA_BAIXA C ON C.IDchqbaixa = (SELECT MIN(C0.IDchqbaixa) FROM FIN_OPFI_CHQ_CTA_BAIXA C0 "
    "WHERE C0.nBAIXA = A.nBaixa) "
    "LEFT JOIN FIN_OPFI_CHQ_CTA C1 ON C1.idCHEQUE = C.IDcheque "
    "LEFT JOIN FIN_OPFI_CHQ_CTA_CADASTRO C2 ON C2.CTACHQ = C1.CTACHQ "
    "LEFT JOIN sis_rs_instituicao_financeira C2A ON C2A.CRS = C2.cBCO "
    "LEFT JOIN fin_opfi_receita_crpc K ON K.IDcrpc = (SELECT MIN(K0.IDcrpc) FROM fin_opfi_receita_crpc K0 "
    "WHERE K0.nBAIXA = A.nBaixa) "
    "LEFT JOIN fin_opfi_receita_crpc_cadastro_cartao K1 ON K1.NR_RCCD = K.NR_RCCD "
    "WHERE A.SIT_REG = 'E' AND B.NR_OPCX = ?");

// Works on the caller's connection, so that the close reads the movements inside the transaction
// that holds the session's lock. The session number is on the settlement, not on the movement,
// hence the join through nBaixa. With an account given, movements of the same session on other
// accounts are left out.
std::vector<MovimentoSessao> lerMovimentos(db::Conexao &c, qint32 NR_OPCX, std::optional<qint32> cCTA)
{
    db::Consulta q(kSelecaoMovimentos, {NR_OPCX});
    if (cCTA)
        q.add(QStringLiteral("AND A.cCTA = ?"), {*cCTA});
    // Added last because the optional account condition must come before the ordering.
    q.add(QStringLiteral("ORDER BY A.NR_MOVE"));
    std::vector<MovimentoSessao> r;
    for (const db::Linha &l : c.consultar(q)) {
        MovimentoSessao m;
        m.NR_MOVE = static_cast<qint32>(l.inteiro(u"NR_MOVE"));
        m.DT_MOVE = v::dataDoBanco(l.campo(u"DT_MOVE"));
        m.nBAIXA = codigo(l.campo(u"nBAIXA"));
        m.NR_OPCX = codigo(l.campo(u"NR_OPCX"));
        m.razaoSocial = l.texto(u"RAZAO_SOCIAL");
        // A movement may have just one of its two sides filled; the other is read as zero, which
        // lets somarSessao add both for every row.
        m.entrada = dinheiro(l.campo(u"vDEPO"));
        m.saida = dinheiro(l.campo(u"vSAQUE"));
        m.opfi = codigo(l.campo(u"OPFI"));
        m.operacao = l.texto(u"OPERACAO_FINANCEIRA");
        m.documento = l.texto(u"DOCUMENTO");
        m.observacao = l.texto(u"OBSERVACAO");
        m.NR_DUPLICATA = codigo(l.campo(u"NR_DUPLICATA"));
        m.NR_FATURA = codigo(l.campo(u"NR_FATURA"));
        m.NR_CHQ = l.texto(u"NR_CHQ");
        m.nomeBanco = l.texto(u"NOME_BANCO");
        m.TEL_CHQ = l.texto(u"TEL_CHQ");
        m.CC_CHQ = l.texto(u"CC_CHQ");
        m.AG_CHQ = l.texto(u"AG_CHQ");
        m.CPFCNPJ_CHQ = l.texto(u"CPFCNPJ_CHQ");
        m.RGIE_CHQ = l.texto(u"RGIE_CHQ");
        m.TITULAR_CHQ = l.texto(u"TITULAR_CHQ");
        m.END_CLIBALCAO = l.texto(u"END_CLIBALCAO");
        m.CONTA_CARTAO = l.texto(u"CONTA_CARTAO");
        m.NR_ORPAG = l.texto(u"NR_ORPAG");
        m.DT_CHQ = textoData(v::dataDoBanco(l.campo(u"DT_CHQ")));
        m.TP_CC = l.texto(u"TP_CC");
        m.NR_BCO = l.texto(u"NR_BCO");
        m.NR_COMP = l.texto(u"NR_COMP");
        r.push_back(std::move(m));
    }
    return r;
}

// The amounts the session opened with, read in the caller's transaction.
PorEspecie lerAbertura(db::Conexao &c, qint32 NR_OPCX, std::optional<qint32> *IDcaixa = nullptr)
{
    // Locks the amounts row as well, which the close updates at its end.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT IDcaixa, ABERTURADH, ABERTURACH, ABERTURACC, ABERTURAVALE "
                                                       "FROM FIN_CONTA_OPCX_CAIXA WHERE NR_OPCX = ? AND SIT_REG = 'E' "
                                                       "FOR UPDATE"),
                                        {NR_OPCX});
    // Without an amounts row the opening counts as zero in every kind and the caller's IDcaixa is
    // left as it was. In fecharCaixa it then stays empty, and the step that frees the register is
    // skipped.
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    if (IDcaixa)
        *IDcaixa = codigo(l.campo(u"IDcaixa"));
    return PorEspecie(dinheiro(l.campo(u"ABERTURADH")), dinheiro(l.campo(u"ABERTURACH")),
                      dinheiro(l.campo(u"ABERTURACC")), dinheiro(l.campo(u"ABERTURAVALE")));
}

// ---- writers of a session's own settlements ----

// A settlement of the session without a title (an entry or a pick-up): its deposit
// or withdrawal, the settlement and the movement on the operator's account.
qint32 gravarMovimentoDaSessao(db::Conexao &c, lancamentos::Lado lado, qint32 NR_OPCX, qint32 cCTA, qint32 pse,
                               Especie especie, Dinheiro valor, const QString &texto, const QString &documento,
                               const QString &observacao, const db::Sessao &s)
{
    using lancamentos::Lado;
    // A voucher has no operation code, so its settlement and movement are written without one and
    // are classified as a voucher again when read.
    const std::optional<qint32> opfi = operacaoDaEspecie(especie);
    // The three records are written in the order of their references: the deposit or withdrawal
    // first, then the settlement, then the movement that carries the numbers of both.
    const qint32 detalhe = lado == Lado::Pagar ? lancamentos::GRAVAR_FIN_CONTA_MOVE_SAQUE(c, valor, std::nullopt, s)
                                               : lancamentos::GRAVAR_FIN_CONTA_MOVE_DEPOSITO(c, valor, std::nullopt, s);
    lancamentos::DadosBaixa b;
    b.lado = lado;
    b.NR_OPCX = NR_OPCX;
    b.lancamento = texto;
    b.PSE = pse;
    // The settlement carries the detail's number just for a receipt. A withdrawal's number goes on
    // the movement alone, through nDepositoSaque below.
    if (lado == Lado::Receber)
        b.nDepo = detalhe;
    // Total and paid are equal because the money has already changed hands: the settlement is
    // complete from the start, in the default currency at a rate of 1.
    b.vTotBAIXA = valor;
    b.vTotPAGO = valor;
    b.cMOPAGO = kMoedaPadrao;
    b.CFMPAGO = texto::Taxa::deInteiro(1);
    b.DT_PAGO = s.data;
    b.Opfi = opfi;
    // This number ties the movement to the session. lerMovimentos finds a movement through its
    // settlement, so one written without it would be missing from the amounts expected at the
    // close.
    const qint32 nBAIXA = lancamentos::GRAVAR_FIN_CONTA_OPCX_BAIXA(c, b, s);

    lancamentos::DadosMovimento m;
    m.lado = lado;
    m.cCTA = cCTA;
    m.data = s.data;
    m.nBAIXA = nBAIXA;
    m.valor = valor;
    m.nDepositoSaque = detalhe;
    m.OPFI = opfi;
    m.documento = documento;
    m.observacao = observacao;
    lancamentos::GRAVAR_FIN_CONTA_MOVE(c, m);
    return nBAIXA;
}

// ---- older cash box ----

LinhaCaixaAntigo lerLinhaCaixaAntigo(const db::Linha &l)
{
    LinhaCaixaAntigo r;
    r.NR_CTACXA = static_cast<qint32>(l.inteiro(u"NR_CTACXA"));
    r.DT_MOVE = v::dataDoBanco(l.campo(u"DT_MOVE"));
    r.razaoSocial = l.texto(u"RAZAO_SOCIAL");
    // Both sides stay optional here, unlike in a session's movements, so a list can tell a side
    // that is absent from one that is zero. The sums below supply the zero themselves.
    r.vDEPO = v::dinheiroDoBanco(l.campo(u"vDEPO"));
    r.vSAQUE = v::dinheiroDoBanco(l.campo(u"vSAQUE"));
    r.operacao = l.texto(u"OPERACAO_FINANCEIRA");
    r.NR_CHQ = l.texto(u"NR_CHQ");
    r.FANTASIA_BANCO = l.texto(u"FANTASIA_BANCO");
    r.DOCUMENTO = l.texto(u"DOCUMENTO");
    r.OBSERVACAO = l.texto(u"OBSERVACAO");
    r.NR_DUPLICATA = codigo(l.campo(u"NR_DUPLICATA"));
    r.NR_FATURA = codigo(l.campo(u"NR_FATURA"));
    r.NR_SCXACTRAL = codigo(l.campo(u"NR_SCXACTRAL"));
    r.TEL_CHQ = l.texto(u"TEL_CHQ");
    r.CC_CHQ = l.texto(u"CC_CHQ");
    r.AG_CHQ = l.texto(u"AG_CHQ");
    r.CPFCNPJ_CHQ = l.texto(u"CPFCNPJ_CHQ");
    r.RGIE_CHQ = l.texto(u"RGIE_CHQ");
    r.TITULAR_CHQ = l.texto(u"TITULAR_CHQ");
    r.END_CLIBALCAO = l.texto(u"END_CLIBALCAO");
    r.CARTAO_CREDITO = l.texto(u"CARTAO_CREDITO");
    r.NR_ORPAG = l.texto(u"NR_ORPAG");
    // Read as text because lancarEntrada stores the cheque's date in this table as the text it was
    // given.
    r.DT_CHQ = l.texto(u"DT_CHQ");
    r.TP_CC = l.texto(u"TP_CC");
    r.NR_BCO = l.texto(u"NR_BCO");
    r.PRACA = l.texto(u"PRACA");
    return r;
}

// Ends at the table name so that each reader can add its own condition. CONTA_INTERNA, NR_OPCX,
// SIT_CXA and SIT_REG are not copied by lerLinhaCaixaAntigo, but the pick-up checks them on the
// locked row, so they must stay in the list.
const QString kColunasCaixaAntigo = QStringLiteral(
    "SELECT NR_CTACXA, DT_MOVE, RAZAO_SOCIAL, vDEPO, vSAQUE, OPERACAO_FINANCEIRA, NR_CHQ, FANTASIA_BANCO, DOCUMENTO, "
    "OBSERVACAO, NR_DUPLICATA, NR_FATURA, NR_SCXACTRAL, TEL_CHQ, CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, TITULAR_CHQ, "
    "END_CLIBALCAO, CARTAO_CREDITO, NR_ORPAG, DT_CHQ, TP_CC, NR_BCO, PRACA, CONTA_INTERNA, NR_OPCX, SIT_CXA, SIT_REG "
    "FROM FIN_CTACXA ");

// A row still in the drawer: not picked up ("S") nor pending ("P").
bool noCaixa(const db::Linha &l)
{
    // The same rule caixaAntigo applies in its SQL, here for a row already read under lock. Change
    // the two together, or rows will be listed that a pick-up refuses.
    const QString situacao = l.texto(u"SIT_CXA");
    return l.texto(u"SIT_REG") == u"E" && situacao != u"S" && situacao != u"P";
}

} // namespace

// ---- kinds of money ----

QString nomeEspecie(Especie e)
{
    // These words are stored data as well as labels: FIN_CTACXA keeps them in OPERACAO_FINANCEIRA,
    // and the list and the pick-up compare against them. Changing one would cut off the rows
    // already written with the old word.
    switch (e) {
    case Especie::Dinheiro: return QStringLiteral("DINHEIRO");
    case Especie::Cheque: return QStringLiteral("CHEQUE");
    case Especie::Cartao: return QStringLiteral("CARTAO CREDITO");
    case Especie::Vale: return QStringLiteral("VALE");
    }
    return {};
}

// Inverts nomeEspecie by exact comparison: "CARTAO CREDITO" is a card, "CARTAO" alone is nothing.
// An unknown name gives an empty result, whereas an unknown operation code becomes a voucher in
// classificarOperacao.
std::optional<Especie> especieDoNome(const QString &nome)
{
    for (Especie e : kEspecies)
        if (nomeEspecie(e) == nome)
            return e;
    return std::nullopt;
}

// Places every movement in one of the four kinds, so no amount drops out of a session's totals.
// Codes 4 and 5 both count as card, and a code not listed, such as 7, counts as a voucher just
// like a missing one.
Especie classificarOperacao(std::optional<qint32> opfi)
{
    if (!opfi)
        return Especie::Vale;
    switch (*opfi) {
    case 14: return Especie::Dinheiro;
    case 6: return Especie::Cheque;
    case 4:
    case 5: return Especie::Cartao;
    default: return Especie::Vale;
    }
}

// Gives the code to write for a kind. It is not a full inverse of classificarOperacao: a card read
// from code 5 would be written back as 4.
std::optional<qint32> operacaoDaEspecie(Especie e)
{
    switch (e) {
    case Especie::Dinheiro: return 14;
    case Especie::Cheque: return 6;
    case Especie::Cartao: return 4;
    case Especie::Vale: return std::nullopt;
    }
    return std::nullopt;
}

Dinheiro PorEspecie::total() const
{
    Dinheiro t;
    for (Dinheiro d : v_)
        t += d;
    return t;
}

PorEspecie operator+(const PorEspecie &a, const PorEspecie &b)
{
    PorEspecie r;
    for (Especie e : kEspecies)
        r[e] = a[e] + b[e];
    return r;
}

// Subtracts kind by kind with no floor at zero: 30,00 less 50,00 in cash gives -20,00 in cash and
// leaves the other kinds alone.
PorEspecie operator-(const PorEspecie &a, const PorEspecie &b)
{
    PorEspecie r;
    for (Especie e : kEspecies)
        r[e] = a[e] - b[e];
    return r;
}

// ---- reads ----

std::optional<ContaOperador> contaDoOperador(qint32 CUS)
{
    db::Conexao c = abrir();
    // Owner type and code both match the employee the user is; an internal cash
    // account, and one not closed, comes first when the employee holds several.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT B.cCTA, B.NOME_CONTA, B.IDtCTA, B1.TIPO_CONTA, U.NOME FROM SIS_SRS_USUARIO U "
                       "JOIN FIN_CONTA B ON B.cRS = U.cRS AND B.IDtRS = U.IDtRS AND B.SIT_REG = 'E' "
                       "LEFT JOIN FIN_CONTA_IDTIPO B1 ON B1.IDtCTA = B.IDtCTA "
                       "WHERE U.CUS = ? AND U.IDtRS = 3 "
                       "ORDER BY CASE WHEN B.IDtCTA = 4 THEN 0 ELSE 1 END, CASE WHEN B.SPS = 786 THEN 1 ELSE 0 END, "
                       "B.cCTA LIMIT 1"),
        {CUS});
    // Nothing comes back when the user is not linked to an employee or the employee has no active
    // account. As an example of the ordering, among account 10 of another type, account 25 of type
    // 4 with SPS 786 and account 30 of type 4 with another status, account 30 is chosen.
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaOperador o;
    o.cCTA = static_cast<qint32>(l.inteiro(u"cCTA"));
    o.nomeConta = l.texto(u"NOME_CONTA");
    o.tipoConta = l.texto(u"TIPO_CONTA");
    o.IDtCTA = codigo(l.campo(u"IDtCTA"));
    o.operador = l.texto(u"NOME");
    return o;
}

std::optional<SessaoCaixa> sessaoAbertaDoUsuario(qint32 CUS)
{
    return sessaoPor(QStringLiteral("A.CUS"), CUS);
}

std::optional<SessaoCaixa> sessaoAbertaDaConta(qint32 cCTA)
{
    return sessaoPor(QStringLiteral("A.cCTA"), cCTA);
}

std::optional<CaixaFisico> caixaPeloNumero(const QString &NR_CXA)
{
    db::Conexao c = abrir();
    // The register the list offered: a number two registers share is the free one's,
    // not a register in use that holds it with a lower key.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT IDcaixa, NR_CXA, NOME_CXA FROM FIN_CONTA_CTACXA_ARQUIVO "
                                                       "WHERE NR_CXA = ? AND SIT_REG = 'E' "
                                                       "ORDER BY CASE WHEN SPS = ? THEN 0 ELSE 1 END, IDcaixa LIMIT 1"),
                                        {NR_CXA, statusCaixa::Livre});
    // A register in use is still returned when no free one has the number. Finding it here is no
    // promise that it can be opened; abrirCaixa decides that when it takes the row.
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return CaixaFisico{static_cast<qint32>(l.inteiro(u"IDcaixa")), l.texto(u"NR_CXA"), l.texto(u"NOME_CXA")};
}

std::vector<MovimentoSessao> movimentosDaSessao(qint32 NR_OPCX, std::optional<qint32> cCTA)
{
    // Reads on a connection of its own and without a lock, so the list may be out of date by the
    // time it is shown. The close reads the movements again for this reason.
    db::Conexao c = abrir();
    return lerMovimentos(c, NR_OPCX, cCTA);
}

// Works on the given values alone, without the database. Entries and exits are kept apart by kind:
// cash entries of 50,00 and 20,00 with a pick-up of 30,00 give 70,00 in entradas and 30,00 in
// saidas, beside an untouched opening.
SaldoSessao somarSessao(const PorEspecie &abertura, const std::vector<MovimentoSessao> &movimentos)
{
    SaldoSessao s;
    s.abertura = abertura;
    for (const MovimentoSessao &m : movimentos) {
        s.entradas[m.especie()] += m.entrada;
        s.saidas[m.especie()] += m.saida;
    }
    return s;
}

// ---- opening ----

db::ComAviso<qint32> abrirCaixa(const PedidoAbertura &p, const db::Sessao &s)
{
    // Each writer of the session's records fails under its own tag and name.
    db::PassoDaGravacao passo(kFormularioCaixa);
    // comRecusa sits inside salvar, so a refused opening reaches salvar as an ordinary result and
    // not as an exception. Within the unit the locks are taken in a fixed order, the account first
    // and then the register.
    return passo.salvar([&] { return comRecusa([&](db::Conexao &c) -> qint32 {
        // The step record starts afresh with each run of this body, so a failure is not reported
        // under a step left over from an earlier run.
        passo.recomecar();
        // The account locked first: two openings of one account run one after the other.
        const db::Resultado conta = c.consultar(QStringLiteral("SELECT cCTA, NOME_CONTA FROM FIN_CONTA WHERE cCTA = ? "
                                                               "AND SIT_REG = 'E' FOR UPDATE"),
                                                {p.cCTA});
        if (conta.vazio())
            throw Recusa{aviso(QStringLiteral("CONTA INTERNA DO OPERADOR NÃO LOCALIZADA !"))};

        // One workstation takes the register: only a free one changes. The row lock
        // makes a second opening of it wait, then find it taken.
        const qint64 tomado = passo.em(kEscritorCaixaFisico, kNomeCaixaFisico, [&] {
            // Testing for free (781) and marking as in use (780) are one statement, which leaves
            // no gap for another workstation between the two. The number of rows changed is the
            // answer: 1 means the register is ours, 0 that it was not free or not active.
            return c.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = 780 WHERE IDcaixa = ? "
                                             "AND SPS = 781 AND SIT_REG = 'E'"),
                              {p.IDcaixa});
        });
        if (tomado != 1) {
            // This lookup serves the message alone, since the opening is already refused. It names
            // the operator of the newest open session on the register; if no open session holds
            // it, the refusal gives just the register's number.
            const db::Resultado quem = c.consultar(
                QStringLiteral("SELECT U.NOME, A.NR_OPCX FROM FIN_CONTA_OPCX_CAIXA A1 "
                               "JOIN fin_conta_opcx A ON A.NR_OPCX = A1.NR_OPCX AND A.SPS = 778 AND A.SIT_REG = 'E' "
                               "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS WHERE A1.IDcaixa = ? "
                               "ORDER BY A.NR_OPCX DESC LIMIT 1"),
                {p.IDcaixa});
            if (quem.vazio())
                throw Recusa{aviso(QStringLiteral("O CAIXA %1 NÃO ESTA LIVRE PARA ABERTURA !").arg(p.NR_CXA))};
            throw Recusa{aviso(QStringLiteral("O CAIXA %1 JA FOI ABERTO POR %2 (NR.OPCXA %3) !")
                                   .arg(p.NR_CXA, quem.primeira().texto(u"NOME"))
                                   .arg(quem.primeira().inteiro(u"NR_OPCX")))};
        }

        // Read after the account's lock, this sees every opening of the account that
        // went before; a session still open refuses this one.
        const db::Resultado aberta = c.consultar(
            QStringLiteral("SELECT A.NR_OPCX, A1.NR_CXA, U.NOME FROM fin_conta_opcx A "
                           "LEFT JOIN FIN_CONTA_OPCX_CAIXA A1 ON A1.NR_OPCX = A.NR_OPCX "
                           "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                           "WHERE A.cCTA = ? AND A.SPS = 778 AND A.SIT_REG = 'E' ORDER BY A.NR_OPCX LIMIT 1"),
            {p.cCTA});
        // The refusal also undoes the register's change to 780 made above, so the register is free
        // again for another account.
        if (!aberta.vazio()) {
            const db::Linha &q = aberta.primeira();
            throw Recusa{aviso(QStringLiteral("A CONTA %1 JA ESTA COM O CAIXA %2 ABERTO POR %3 (NR.OPCXA %4) !")
                                   .arg(conta.primeira().texto(u"NOME_CONTA"), q.texto(u"NR_CXA"), q.texto(u"NOME"))
                                   .arg(q.inteiro(u"NR_OPCX")))};
        }

        // The header comes before the amounts row because that row carries the session number
        // created here.
        const qint32 NR_OPCX = passo.em(kEscritorOperacao, kNomeOperacao, [&] {
            return lancamentos::GRAVAR_FIN_CONTA_OPCX(c, p.cCTA, s, kTipoOperacaoSessao, statusCaixa::SessaoAberta);
        });
        // The clock is read once, so date and time belong to the same moment. Two readings around
        // midnight could store the old day with a time of 00:00:00, almost a day too early.
        const QDateTime agora = db::agora();
        passo.em(kEscritorValores, kNomeValores, [&] {
            // ABERTURA holds the total and the next four columns its split by kind. The close
            // reads back the four and not the total. The 'E' is needed too: the readers of this
            // row's amounts look for active rows.
            c.executar(
                QStringLiteral("INSERT INTO FIN_CONTA_OPCX_CAIXA (NR_OPCX, IDcaixa, NR_CXA, DT_INI, HR_INI, ABERTURA, "
                               "ABERTURADH, ABERTURACH, ABERTURACC, ABERTURAVALE, SIT_REG) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                {NR_OPCX, p.IDcaixa, db::textoOuNulo(p.NR_CXA), agora.date().toString(QStringLiteral("yyyy-MM-dd")),
                 agora.time().toString(QStringLiteral("HH:mm:ss")), v::dinheiro(p.abertura.total()),
                 v::dinheiro(p.abertura[Especie::Dinheiro]), v::dinheiro(p.abertura[Especie::Cheque]),
                 v::dinheiro(p.abertura[Especie::Cartao]), v::dinheiro(p.abertura[Especie::Vale])});
        });
        return NR_OPCX;
    }); });
}

// ---- close ----

namespace {

// A shortage's expense and its paid bill also carry the older columns the older
// readers of the payables look at: the company as party kind, the amounts in the
// default currency, the payment at sight and the titles closed, dated by the
// session. The expense is booked under its own expense, spending and cost codes.
void gravarFaltaComoAntiga(db::Conexao &c, db::PassoDaGravacao &passo, qint32 NR_DESPESA, const PedidoFechamento &p,
                           const db::Sessao &s)
{
    // Runs after the ledger has posted the shortage, because it updates rows that must already
    // exist. Name and rate of the default currency are read once and used for both the expense and
    // its bill.
    const db::Resultado moeda = c.consultar(
        QStringLiteral("SELECT MOEDA_ORIGINAL, INDICE FROM fin_moeda WHERE cMO = ? AND SIT_REG = 'E' LIMIT 1"),
        {kMoedaPadrao});
    // Without an active currency row, the name and the rate are both null. COALESCE then keeps the
    // CFMO already stored, while the currency names, CFMP and CFMPAGO are written as null.
    const db::Valor nomeMoeda =
        moeda.vazio() ? db::Valor::nulo() : v::texto(moeda.primeira().texto(u"MOEDA_ORIGINAL"), 60);
    const db::Valor taxa = moeda.vazio() ? db::Valor::nulo() : db::Valor(moeda.primeira().texto(u"INDICE"));
    const db::Valor dia = v::data(s.data);
    passo.em(QStringLiteral("F-0045-00045"), QStringLiteral("GRAVAR_FIN_DESPESA"), [&] {
        c.executar(QStringLiteral("UPDATE FIN_DESPESA SET TIPO_RS = 'EMPRESA', DT_EM = ?, vDESPESAMO = vDESPESA, "
                                  "MOEDA_PADRAO = ?, CFMP = ?, MOEDA_ORIGINAL = ?, CFMO = COALESCE(?, CFMO), "
                                  "TPD = 28, CGD = 6, CCC = 8, TIPO_OPFI = 'A VISTA', FORMA_OPFI = 'A VISTA', "
                                  "SIT_DUPLI = 'F', SIT_TITULO = 'F' WHERE NR_DESPESA = ?"),
                   {dia, nomeMoeda, taxa, nomeMoeda, taxa, NR_DESPESA});
    });
    passo.em(QStringLiteral("F-0045-00046"), QStringLiteral("GRAVAR_FIN_DESPESA_DUPLICATA"), [&] {
        // The join brings the party code over from the expense. The paid amount is copied from the
        // bill's own amount, so the bill reads as paid in full. The condition is on the expense,
        // so all its bills are marked.
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA D JOIN FIN_DESPESA E ON E.NR_DESPESA = D.NR_DESPESA "
                                  "SET D.TIPO_RS = 'EMPRESA', D.CRS = E.CRS, D.DT_EM = ?, "
                                  "D.vDUPLICATAMO = D.vDUPLICATA, "
                                  "D.MOEDA_ORIGINAL = ?, D.CFMO = COALESCE(?, D.CFMO), D.MOEDA_PADRAO = ?, D.CFMP = ?, "
                                  "D.CONTA_INTERNA = ?, "
                                  "D.TIPO_OPFI = 'A VISTA', D.FORMA_OPFI = 'A VISTA', D.DOCUMENTO = 'F.DH CAIXA', "
                                  "D.vPAGO = D.vDUPLICATA, D.DT_PAGO = ?, D.MOEDA_PAGO = ?, D.CFMPAGO = ?, "
                                  "D.SIT_DUPLI = 'F', D.SIT_TITULO = 'F' WHERE D.NR_DESPESA = ?"),
                   {dia, nomeMoeda, taxa, nomeMoeda, taxa, v::texto(QString::number(p.cCTA), kLarguraContaInterna),
                    dia, nomeMoeda, taxa, NR_DESPESA});
    });
}

// The close's receipt or payment detail is of the register's own type and species
// (10 and 2), and the settlement of a surplus names the receipt it came in by. The
// settlement is dated by the workstation's clock, the titles by the session.
void marcarCadeiaDoFechamento(db::Conexao &c, db::PassoDaGravacao &passo, bool sobra, qint32 nBAIXA)
{
    // The side decides which detail table is touched. Either one is reached from the settlement
    // through the movement, so the movement must have been written first.
    if (sobra)
        passo.em(QStringLiteral("F-0045-00070"), QStringLiteral("GRAVAR_FIN_CONTA_MOVE_DEPOSITO"), [&] {
            c.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE_DEPO D JOIN FIN_CONTA_MOVE M ON M.nDEPO = D.nDEPO "
                                      "SET D.IDtDEPO = ?, D.IDeDEPO = ? WHERE M.nBaixa = ?"),
                       {kTipoDetalheFechamento, kEspecieDetalheFechamento, nBAIXA});
        });
    else
        passo.em(QStringLiteral("F-0045-00072"), QStringLiteral("GRAVAR_FIN_CONTA_MOVE_SAQUE"), [&] {
            c.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE_SAQUE S JOIN FIN_CONTA_MOVE M ON M.nSAQUE = S.nSAQUE "
                                      "SET S.IDtSAQUE = ?, S.IDeSAQUE = ? WHERE M.nBaixa = ?"),
                       {kTipoDetalheFechamento, kEspecieDetalheFechamento, nBAIXA});
        });
    passo.em(QStringLiteral("F-0045-00055"), QStringLiteral("GRAVAR_fin_conta_opcx_baixa"), [&] {
        const QString hoje = db::dataBanco();
        if (sobra)
            c.executar(QStringLiteral("UPDATE fin_conta_opcx_baixa B JOIN FIN_CONTA_MOVE M ON M.nBaixa = B.nBAIXA "
                                      "SET B.nDepo = M.nDEPO, B.DT_PAGO = ? WHERE B.nBAIXA = ?"),
                       {hoje, nBAIXA});
        else
            c.executar(QStringLiteral("UPDATE fin_conta_opcx_baixa SET DT_PAGO = ? WHERE nBAIXA = ?"), {hoje, nBAIXA});
    });
}

// A surplus's receivable carries no head office, and its invoice the register's
// own marks: a six-digit number, no bank slip to print, no surcharge.
void gravarSobraComoAntiga(db::Conexao &c, db::PassoDaGravacao &passo, const lancamentos::Conclusao &r)
{
    passo.em(QStringLiteral("F-0045-00043"), QStringLiteral("GRAVAR_FIN_RECEITA"), [&] {
        c.executar(QStringLiteral("UPDATE FIN_RECEITA SET CMZ = NULL WHERE NR_RECEITA = ?"), {r.numero});
    });
    passo.em(QStringLiteral("F-0045-00044"), QStringLiteral("GRAVAR_FIN_RECEITA_FATURA"), [&] {
        // The width of six is a minimum: title 742 becomes "000742", while 1234567 keeps its seven
        // digits.
        for (const lancamentos::TituloConcluido &t : r.titulos)
            c.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET DUPLICATA = ?, PR_BOL = 'N', vACRE = NULL "
                                      "WHERE NR_FATURA = ?"),
                       {QStringLiteral("%1").arg(t.numero, 6, 10, QLatin1Char('0')), t.numero});
    });
}

} // namespace

namespace {

// The tags and names under which the close's writers record a failure.

std::map<lancamentos::Escritor, lancamentos::NomeDoEscritor> nomesDoFechamento()
{
    using lancamentos::Escritor;
    auto n = [](const char *etiqueta, const char *nome) {
        return lancamentos::NomeDoEscritor{QString::fromLatin1(etiqueta), QString::fromLatin1(nome)};
    };
    // The tags match the ones the close's own updates use: a failure while the ledger inserts the
    // receivable and one while gravarSobraComoAntiga alters it both carry F-0045-00043. Keep the
    // two places in step when a tag changes.
    return {
        {Escritor::Receita, n("F-0045-00043", "GRAVAR_FIN_RECEITA")},
        {Escritor::Fatura, n("F-0045-00044", "GRAVAR_FIN_RECEITA_FATURA")},
        {Escritor::Despesa, n("F-0045-00045", "GRAVAR_FIN_DESPESA")},
        {Escritor::Duplicata, n("F-0045-00046", "GRAVAR_FIN_DESPESA_DUPLICATA")},
        {Escritor::Deposito, n("F-0045-00070", "GRAVAR_FIN_CONTA_MOVE_DEPOSITO")},
        {Escritor::Saque, n("F-0045-00072", "GRAVAR_FIN_CONTA_MOVE_SAQUE")},
        {Escritor::Baixa, n("F-0045-00055", "GRAVAR_fin_conta_opcx_baixa")},
        {Escritor::TituloDaBaixa, n("F-0045-00062", "GRAVAR_fin_conta_opcx_baixa_ARQDADOS")},
    };
}

} // namespace

Fechamento fecharCaixa(const PedidoFechamento &p, const db::Sessao &s)
{
    Fechamento f;
    db::PassoDaGravacao passo(kFormularioCaixa);
    // Must remain a named local: it then lives until the function returns and covers the ledger's
    // writes inside concluir. An unnamed temporary would be destroyed at the end of this line.
    const lancamentos::NomesDosEscritores nomes(passo, nomesDoFechamento());
    try {
        passo.salvar([&] {
            db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
                passo.recomecar();
                // The result is filled in from inside the body, so it is cleared here; numbers
                // from an earlier run of the body would point to rows that were rolled back.
                f = Fechamento{};
                // Taken before anything is read. Entries and pick-ups need the same lock, so they
                // cannot add a movement between the sum below and the change of status.
                travarSessaoAberta(c, p.NR_OPCX);
                std::optional<qint32> IDcaixa;
                const PorEspecie abertura = lerAbertura(c, p.NR_OPCX, &IDcaixa);
                // The expected amounts are computed again from the database and not taken from the
                // request. If 500,00 was expected when the drawer was counted and another
                // workstation then posted an entry of 50,00, the sum is now 550,00 and the close
                // is refused until the count is checked again.
                const SaldoSessao saldo = somarSessao(abertura, lerMovimentos(c, p.NR_OPCX, p.cCTA));
                // What was counted is checked against what the drawer must hold now.
                if (!(saldo.esperado() == p.esperado))
                    throw Recusa{aviso(QStringLiteral("O MOVIMENTO DO CAIXA FOI ALTERADO DEPOIS DA CONTAGEM, "
                                                      "CONFIRA OS VALORES E SALVE NOVAMENTE !"))};
                const Apuracao apuracao{saldo.esperado(), p.contado};
                f.diferenca = apuracao.diferenca();

                // A drawer that matches posts nothing: the steps down to the change of status are
                // skipped, and the result keeps its default posting, title and settlement numbers.
                if (f.diferenca != Dinheiro()) {
                    const bool sobra = f.diferenca > Dinheiro();
                    lancamentos::Lancamento l;
                    // The sign chooses the side and the amount is made positive: a difference of
                    // -20,00 becomes an expense of 20,00, one of 20,00 a receivable of 20,00.
                    l.natureza = sobra ? lancamentos::Natureza::Receita : lancamentos::Natureza::Despesa;
                    l.PSE = kPassoFechamento;
                    l.IDtRS = kTipoParteEmpresa;
                    l.CRS = s.cRSS;
                    l.razaoSocial = s.empresa;
                    l.CCSP = kEstatisticaDiferenca;
                    l.cMO = kMoedaPadrao;
                    l.CFMO = texto::Taxa::deInteiro(1);
                    // The side tells the sign; the amount is stored as it is.
                    l.valor = sobra ? f.diferenca : -f.diferenca;
                    // The difference is posted as cash whatever kind of money it came from, a
                    // missing cheque included.
                    l.tOPFI = kTipoAVista;
                    l.fOPFI = kFormaAVista;
                    l.OPFI = kOperacaoDinheiro;
                    l.TPAR = 1;
                    l.cCTA = p.cCTA;
                    l.nomeConta = p.nomeConta;
                    l.documento = kDocumentoDiferenca;
                    // A surplus is filed under the order control, as every receivable of the register is.
                    if (sobra)
                        l.CTRLE = QStringLiteral("PEDIDO");
                    // Issue, due date and payment all fall on the session's day because the
                    // difference is settled as it is posted.
                    l.dataLancamento = s.data;
                    l.vencimento = s.data;
                    l.pagamento = s.data;
                    l.pagarAgora = true;
                    // Ties the settlement to this session. The movement it creates comes after the
                    // sum above, so it does not alter the amounts this close works with.
                    l.NR_OPCXCaixa = p.NR_OPCX;
                    // A shortage is paid as it is posted: its bill is closed from the start.
                    if (!sobra)
                        l.SIT_DUPLI = QStringLiteral("F");
                    const lancamentos::Conclusao r = lancamentos::concluir(c, l, s);
                    // A posting the ledger did not write stops the whole close: the session stays
                    // open and the register stays taken. The ledger's own notice is preferred, and
                    // the general one is used when it gave none.
                    if (!r.gravada)
                        throw Recusa{r.aviso.value_or(aviso(QStringLiteral("A DIFERENÇA DO CAIXA NÃO FOI LANÇADA !")))};
                    f.lancamento = r.numero;
                    // Both branches alter rows that concluir has just written, found by the number
                    // it returned, so they cannot be moved before it.
                    if (!sobra)
                        gravarFaltaComoAntiga(c, passo, r.numero, p, s);
                    else
                        gravarSobraComoAntiga(c, passo, r);
                    // A drawer's surplus covers no sale: its pre-invoice gets no sale link.
                    if (sobra)
                        passo.em(QStringLiteral("F-0045-00068"), QStringLiteral("GRAVAR_FIN_RECEITA_RELFAT"), [&] {
                            lancamentos::GRAVAR_FIN_RECEITA_RELFAT(
                                c, {r.numero, kEstatisticaDiferenca, s.data, f.diferenca, r.SPS}, s);
                        });
                    // The first title is the one reported, and its settlement is the one marked. A
                    // posting that returned no title leaves both numbers at their defaults and
                    // nothing to mark.
                    if (!r.titulos.empty()) {
                        f.titulo = r.titulos.front().numero;
                        f.nBAIXA = r.titulos.front().nBAIXA;
                        marcarCadeiaDoFechamento(c, passo, sobra, f.nBAIXA);
                    }
                }

                // With 779 the session stops being open: travarSessaoAberta refuses further
                // entries, pick-ups or a second close, and a new session on the account becomes
                // possible.
                passo.em(kEscritorOperacao, kNomeOperacao, [&] {
                    c.executar(QStringLiteral("UPDATE fin_conta_opcx SET SPS = 779 WHERE NR_OPCX = ?"), {p.NR_OPCX});
                });
                const QDateTime agora = db::agora();
                passo.em(kEscritorValores, kNomeValores, [&] {
                    // FCHTO is the expected total, but the four columns after it hold what was
                    // counted, so the difference can still be read from the row. With 500,00
                    // expected and 480,00 counted, FCHTO is 500,00 beside four amounts that add up
                    // to 480,00.
                    c.executar(QStringLiteral("UPDATE FIN_CONTA_OPCX_CAIXA SET FCHTO = ?, FCHTODH = ?, FCHTOCH = ?, "
                                              "FCHTOCC = ?, FCHTOVALE = ?, DT_FIM = ?, HR_FIM = ? "
                                              "WHERE NR_OPCX = ? AND SIT_REG = 'E'"),
                               {v::dinheiro(saldo.esperado().total()), v::dinheiro(p.contado[Especie::Dinheiro]),
                                v::dinheiro(p.contado[Especie::Cheque]), v::dinheiro(p.contado[Especie::Cartao]),
                                v::dinheiro(p.contado[Especie::Vale]),
                                agora.date().toString(QStringLiteral("yyyy-MM-dd")),
                                agora.time().toString(QStringLiteral("HH:mm:ss")), p.NR_OPCX});
                });
                // The register goes back to free only from in use, so a status set by other means
                // is left alone. The number of rows changed is not tested: a register that was not
                // in use does not stop the close.
                if (IDcaixa)
                    passo.em(kEscritorCaixaFisico, kNomeCaixaFisico, [&] {
                        c.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = 781 WHERE IDcaixa = ? "
                                                  "AND SPS = 780 AND SIT_REG = 'E'"),
                                   {*IDcaixa});
                    });
                // Set as the last step of the body, so a refusal or a failure on the way cannot
                // leave it true.
                f.gravado = true;
            });
        });
    } catch (const Recusa &r) {
        // The transaction was rolled back, so posting numbers already placed in the result belong
        // to rows that do not exist. The result is emptied before it takes the notice.
        f = Fechamento{};
        f.aviso = r.aviso;
    }
    return f;
}

bool zerarComandas(qint32 NR_OPCX)
{
    db::Conexao c = abrir();
    // The transaction runs on the connection opened above, which stays at hand for the statement
    // that must follow it.
    const bool zerou = db::emTransacao(c, [&](db::Conexao &t) {
        // Every opening takes its register's row: with the registers locked, an opening
        // still running ends first and is seen below, and none starts until the
        // tickets are gone.
        t.consultar(QStringLiteral("SELECT IDcaixa FROM FIN_CONTA_CTACXA_ARQUIVO FOR UPDATE"));
        // The caller's own session is left out of the count, so it may still be open when the
        // tickets are cleared.
        const qint64 outras = t.valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx WHERE IDtOPCX = 1 "
                                                     "AND SPS = 778 AND SIT_REG = 'E' AND NR_OPCX <> ?"),
                                      {NR_OPCX})
                                  .value_or(QString())
                                  .toLongLong();
        // One other open session is enough to keep all the tickets, since they are not told apart
        // by session. The function then returns false with nothing changed.
        if (outras > 0)
            return false;
        // DELETE stays within the transaction and keeps the register locks in force; TRUNCATE
        // would commit it on the spot in MySQL.
        t.executar(QStringLiteral("DELETE FROM venda_comanda"));
        return true;
    });
    // Outside the transaction (it would end it); a ticket taken meanwhile keeps the numbering above it.
    if (zerou)
        c.executar(QStringLiteral("ALTER TABLE venda_comanda AUTO_INCREMENT = 1"));
    return zerou;
}

// ---- cash entry ----

namespace {

// The issuer's columns of a cheque as the register keeps its account.
ContaChequeRecebido emitenteDe(const ChequeRecebido &q)
{
    ContaChequeRecebido k;
    k.TP_CC = q.pessoaFisica ? QStringLiteral("F") : QStringLiteral("J");
    k.NR_COMP = q.NR_COMP;
    // The area code is joined with a hyphen when there is one: "11" and "1234" give "11-1234".
    // Without it the number stands alone, with no leading hyphen.
    k.TEL_CHQ = q.DDD.isEmpty() ? q.TEL_CHQ : q.DDD + QLatin1Char('-') + q.TEL_CHQ;
    // A company's number takes precedence when both are filled in.
    k.documento = !q.CNPJ.isEmpty() ? q.CNPJ : q.CPF;
    k.TITULAR_CHQ = q.TITULAR_CHQ;
    k.RGIE_CHQ = q.RGIE_CHQ;
    k.END_CLIBALCAO = q.END_CLIBALCAO;
    return k;
}

} // namespace

ContaChequeRecebido contaChequeRecebido(const ChequeRecebido &cheque)
{
    // The cheque goes through contaComoGravada here and again in lancarEntrada, so the issuer
    // shown before saving and the one written to the older box are built the same way.
    const ChequeRecebido q = contaComoGravada(cheque);
    ContaChequeRecebido k = emitenteDe(q);
    db::Conexao c = abrir();
    // An unknown bank number gives an empty name and not a failure. The name is filled in here
    // because emitenteDe works without the database.
    k.nomeBanco = c.valor(QStringLiteral("SELECT FANTASIA_BANCO FROM FINZTR_BANCO_CENTRAL WHERE NR_BCO = ?"), {q.NR_BCO})
                      .value_or(QString());
    return k;
}

db::ComAviso<qint32> lancarEntrada(const PedidoEntrada &p, const db::Sessao &s)
{
    return comRecusa([&](db::Conexao &c) -> qint32 {
        travarSessaoAberta(c, p.NR_OPCX);
        // Zero and negative amounts are both refused. A negative entry would lower the drawer
        // without the trace of a pick-up.
        if (p.valor <= Dinheiro())
            throw Recusa{aviso(QStringLiteral("FAVOR INFORMAR O VALOR DA ENTRADA !"))};
        const bool cheque = p.especie == Especie::Cheque;
        // For bank BANCO A, branch 0001 and account 123 the note reads "BANCO A AG 0001 CC 123".
        // For the other kinds it stays empty.
        const QString observacao = cheque ? QStringLiteral("%1 AG %2 CC %3").arg(p.banco, p.agencia, p.contaCheque)
                                          : QString();
        // The document typed by the operator wins. Without one, a cheque is named by its number,
        // as in "CHEQUE 000123", and anything else gets the general text.
        const QString documento = !p.documento.isEmpty() ? p.documento
            : cheque                                     ? QStringLiteral("CHEQUE ") + p.NR_CHQ
                                                         : QStringLiteral("ENTRADA DE CAIXA");
        const qint32 nBAIXA = gravarMovimentoDaSessao(c, lancamentos::Lado::Receber, p.NR_OPCX, p.cCTA, kPassoEntrada,
                                                      p.especie, p.valor, QStringLiteral("ENTRADA DE CAIXA"), documento,
                                                      cheque ? observacao : QString(), s);

        // The second record of the same entry, for the older box. It repeats the date, amount,
        // document and note of the movement, so the two can be matched by eye.
        lancamentos::MovimentoCaixa m;
        m.contaInterna = p.contaInterna;
        m.data = s.data;
        m.valor = p.valor;
        m.documento = documento;
        m.observacao = observacao;
        m.operacao = nomeEspecie(p.especie);
        m.NR_CHQ = p.NR_CHQ;
        // The session number is not among the values handed to this writer, so the key it returns
        // is needed by the updates below. A row left without NR_OPCX would not be listed by
        // caixaAntigo and could not be picked up.
        const qint32 linha = lancamentos::GRAVAR_FIN_CTACXA(c, m);
        // The row belongs to the session: its pick-up lists what entered this drawer,
        // and hands a cheque on to the vault with its issuer as the frame showed it.
        if (cheque) {
            // A cheque entered without its full record still gets its row: bank, branch, account
            // and date come from the request, and the issuer's columns from an empty record.
            const ContaChequeRecebido k = p.cheque ? emitenteDe(contaComoGravada(*p.cheque)) : ContaChequeRecebido{};
            c.executar(QStringLiteral("UPDATE FIN_CTACXA SET NR_OPCX = ?, FANTASIA_BANCO = ?, NR_BCO = ?, AG_CHQ = ?, "
                                      "CC_CHQ = ?, DT_CHQ = ?, TP_CC = ?, PRACA = ?, TEL_CHQ = ?, CPFCNPJ_CHQ = ?, "
                                      "TITULAR_CHQ = ?, RGIE_CHQ = ?, END_CLIBALCAO = ? WHERE NR_CTACXA = ?"),
                       {p.NR_OPCX, v::texto(p.banco, 60), v::texto(p.NR_BCO, 10), v::texto(p.agencia, 20),
                        v::texto(p.contaCheque, 20), v::texto(p.DT_CHQ, 10),
                        v::texto(k.TP_CC, 1), v::texto(k.NR_COMP, 60),
                        v::texto(k.TEL_CHQ, 20), v::texto(k.documento, 20), v::texto(k.TITULAR_CHQ, 100),
                        v::texto(k.RGIE_CHQ, 20), v::texto(k.END_CLIBALCAO, 150), linha});
        } else
            c.executar(QStringLiteral("UPDATE FIN_CTACXA SET NR_OPCX = ? WHERE NR_CTACXA = ?"), {p.NR_OPCX, linha});
        // The balance is kept by account and by the kind's name. confirmarSangria calls the same
        // writer with the amount negated, so the name must be the same in both places.
        lancamentos::GRAVAR_FIN_CTACXA_SALDO(c, p.contaInterna, p.valor, nomeEspecie(p.especie));
        // The cheque enters the register with the money it brings, never before.
        if (cheque && p.cheque)
            gravarChequeRecebido(c, *p.cheque, s.data, db::horaBanco());
        // The caller gets the settlement's number, not the key of the row in the older box.
        return nBAIXA;
    });
}

// ---- pick-up ----

std::vector<LinhaCaixaAntigo> caixaAntigo(qint32 NR_OPCX, const QString &contaInterna, std::optional<Especie> especie)
{
    // The null test is needed besides NOT IN: in SQL a null compared with the list is neither true
    // nor false, and rows without a status would disappear from the drawer.
    db::Consulta q(kColunasCaixaAntigo
                       + QStringLiteral("WHERE NR_OPCX = ? AND CONTA_INTERNA = ? AND SIT_REG = 'E' "
                                        "AND (SIT_CXA IS NULL OR SIT_CXA NOT IN ('S', 'P'))"),
                   {NR_OPCX, contaInterna.left(kLarguraContaInterna)});
    // With no kind given, rows of all kinds are listed, including names that especieDoNome does
    // not know.
    if (especie)
        q.add(QStringLiteral("AND OPERACAO_FINANCEIRA = ?"), {nomeEspecie(*especie)});
    q.add(QStringLiteral("ORDER BY DT_MOVE, NR_CTACXA"));
    db::Conexao c = abrir();
    std::vector<LinhaCaixaAntigo> r;
    for (const db::Linha &l : c.consultar(q))
        r.push_back(lerLinhaCaixaAntigo(l));
    return r;
}

PorEspecie disponivelCaixaAntigo(const std::vector<LinhaCaixaAntigo> &linhas)
{
    // Sums what can still be picked up, by kind. A cash pick-up shows as an exit row: entries of
    // 100,00 and 50,00 and an exit of 30,00 leave 120,00. For the other kinds the rows taken are
    // missing from the list caixaAntigo returns, so they need no exit.
    PorEspecie r;
    for (const LinhaCaixaAntigo &l : linhas) {
        // A row of another kind is listed but counts in no kind.
        const std::optional<Especie> e = especieDoNome(l.operacao);
        if (!e)
            continue;
        r[*e] += l.vDEPO.value_or(Dinheiro()) - l.vSAQUE.value_or(Dinheiro());
    }
    return r;
}

namespace {

// The vault's word for a kind of money of the drawer.
QString operacaoDoCofre(Especie e)
{
    // These words go to the vault alone. Rows of the drawer are searched and written with
    // nomeEspecie, and the two sets must not be mixed even where they look alike.
    switch (e) {
    case Especie::Dinheiro: return QString::fromUtf16(kDinheiro);
    case Especie::Cheque: return QString::fromUtf16(kCheque);
    case Especie::Cartao: return QString::fromUtf16(kCartao);
    case Especie::Vale: return QString::fromUtf16(kVale);
    }
    return {};
}

// A row of the older cash box as an item the vault receives.
ItemSangria itemDaLinha(const LinhaCaixaAntigo &l, const QString &operacao)
{
    ItemSangria i;
    i.data = l.DT_MOVE;
    i.NR_FATURA = l.NR_FATURA;
    i.razaoSocial = l.razaoSocial;
    // The item is worth the row's deposit side; a row without one adds nothing to the pick-up's
    // total.
    i.valor = l.vDEPO.value_or(Dinheiro());
    i.banco = l.FANTASIA_BANCO;
    i.numeroCheque = l.NR_CHQ;
    i.contaCheque = l.CC_CHQ;
    i.agenciaCheque = l.AG_CHQ;
    i.cpfCnpjCheque = l.CPFCNPJ_CHQ;
    i.rgIeCheque = l.RGIE_CHQ;
    i.telefoneCheque = l.TEL_CHQ;
    i.titularCheque = l.TITULAR_CHQ;
    i.enderecoBalcao = l.END_CLIBALCAO;
    i.cartaoCredito = l.CARTAO_CREDITO;
    i.ordemPagamento = l.NR_ORPAG;
    i.dataCheque = l.DT_CHQ;
    i.tipoConta = l.TP_CC;
    i.praca = l.PRACA;
    i.numeroBanco = l.NR_BCO;
    // Comes from the caller in the vault's wording; the row's own operation name is not passed on.
    i.operacao = operacao;
    return i;
}

} // namespace

db::ComAviso<qint32> confirmarSangria(const PedidoSangria &p, const db::Sessao &s)
{
    return comRecusa([&](db::Conexao &c) -> qint32 {
        travarSessaoAberta(c, p.NR_OPCX);
        // Money taken out of the drawer goes to a vault, never to nowhere.
        if (!cofreAtivo(c, p.cofre))
            throw Recusa{aviso(QStringLiteral("Informe a Conta Destino !"))};
        const QString conta = p.contaInterna.left(kLarguraContaInterna);
        const std::optional<qint32> opfi = operacaoDaEspecie(p.especie);
        const QString operacao = operacaoDoCofre(p.especie);

        Sangria sangria;
        sangria.cofre = p.cofre;
        sangria.contaInterna = conta;
        sangria.OPFI = opfi;
        // The rows taken, locked in key order; another workstation may have taken one.
        std::vector<qint32> tomadas;
        // For cash the typed amount is the total. For the other kinds it is discarded and rebuilt
        // from the rows: two cheques of 120,00 and 80,00 make 200,00 whatever the request says.
        Dinheiro total = p.valor;
        if (p.especie != Especie::Dinheiro) {
            // Sorting gives every pick-up the same locking order, so two that share rows wait for
            // each other instead of deadlocking. It also brings repeats together for unique: 7, 3,
            // 7 becomes 3, 7, and row 7 is not counted twice.
            std::vector<qint32> chaves = p.linhas;
            std::sort(chaves.begin(), chaves.end());
            chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
            if (chaves.empty())
                throw Recusa{aviso(QStringLiteral("SELECIONE OS ITENS DA SANGRIA !"))};
            total = Dinheiro();
            for (qint32 chave : chaves) {
                // Read again under lock, since the list on the screen was read without one. A
                // second pick-up of the same row waits here and then sees it marked as taken.
                const db::Resultado r = c.consultar(kColunasCaixaAntigo + QStringLiteral("WHERE NR_CTACXA = ? FOR UPDATE"),
                                                    {chave});
                // The row must still be in the drawer and belong to this account, this session and
                // this kind. One row that fails refuses the whole pick-up, so the vault does not
                // receive part of a selection.
                if (r.vazio() || !noCaixa(r.primeira()) || r.primeira().texto(u"CONTA_INTERNA") != conta
                    || r.primeira().inteiro(u"NR_OPCX") != p.NR_OPCX
                    || r.primeira().texto(u"OPERACAO_FINANCEIRA") != nomeEspecie(p.especie))
                    throw Recusa{aviso(QStringLiteral("O ITEM %1 NÃO ESTA MAIS NO CAIXA, CONSULTE NOVAMENTE !")
                                           .arg(chave))};
                sangria.itens.push_back(itemDaLinha(lerLinhaCaixaAntigo(r.primeira()), operacao));
                total += sangria.itens.back().valor;
                tomadas.push_back(chave);
            }
        } else {
            // Cash is not tied to rows of the box, so the vault receives it as a single item for
            // the whole amount.
            ItemSangria i;
            i.data = s.data;
            i.valor = total;
            i.operacao = operacao;
            sangria.itens.push_back(i);
        }
        // Tested after both branches because for cheques, cards and vouchers the total is not
        // known until the rows have been read.
        if (total <= Dinheiro())
            throw Recusa{aviso(QStringLiteral("FAVOR INFORMAR O VALOR !"))};

        // The vault's record is written first because its number goes into the note, and into the
        // document too when none was typed.
        const qint32 numero = gravarSangria(c, sangria, s);
        const QString observacao = QStringLiteral("SANGRIA NR %1").arg(numero);
        // A document of blanks counts as none: pick-up 57 is then filed as "SANGRIA NR 57".
        const QString documento = p.documento.trimmed().isEmpty() ? observacao : p.documento;
        if (p.especie == Especie::Dinheiro) {
            // The cash leaves the older box as an exit of its kind, so what remains
            // available there goes down by it.
            c.executar(QStringLiteral("INSERT INTO FIN_CTACXA (CONTA_INTERNA, NR_OPCX, DT_MOVE, vSAQUE, DOCUMENTO, "
                                      "OBSERVACAO, OPERACAO_FINANCEIRA, SIT_CXA, SIT_REG) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, 'E', 'E')"),
                       {conta, p.NR_OPCX, v::data(s.data), v::dinheiro(total), v::texto(documento, kLarguraDocumento),
                        observacao, nomeEspecie(p.especie)});
        } else {
            // The rows are marked and not deleted, so they remain as history while both drawer
            // checks pass over them. An exit row as for cash would take the same money out twice.
            for (qint32 chave : tomadas)
                c.executar(QStringLiteral("UPDATE FIN_CTACXA SET SIT_CXA = 'S' WHERE NR_CTACXA = ?"), {chave});
        }
        lancamentos::GRAVAR_FIN_CTACXA_SALDO(c, conta, -total, nomeEspecie(p.especie));
        // Recorded as a payment on the operator's account, which lowers what the close expects in
        // the drawer by the same total.
        gravarMovimentoDaSessao(c, lancamentos::Lado::Pagar, p.NR_OPCX, p.cCTA, kPassoSangria, p.especie, total,
                                QStringLiteral("SANGRIA DE CAIXA"), documento, observacao, s);
        return numero;
    });
}

std::vector<LinhaSangria> linhasDaSangria(qint32 NR_SANGRIA)
{
    db::Conexao c = abrir();
    // Filled with one line for each item of the pick-up, in the order of their keys; an unknown
    // number gives an empty list.
    std::vector<LinhaSangria> r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT NR_SANGRIA, DT_EM, NOME_COFRE, vSANGRIA, OPFI "
                                                          "FROM RELSANGRIA WHERE NR_SANGRIA = ? ORDER BY NR_RELSANGRIA"),
                                           {NR_SANGRIA})) {
        LinhaSangria s;
        s.NR_SANGRIA = static_cast<qint32>(l.inteiro(u"NR_SANGRIA"));
        s.DT_EM = l.texto(u"DT_EM");
        s.NOME_COFRE = l.texto(u"NOME_COFRE");
        // The amount and the operation code stay optional, so a line without one is still listed.
        s.vSANGRIA = v::dinheiroDoBanco(l.campo(u"vSANGRIA"));
        s.OPFI = codigo(l.campo(u"OPFI"));
        r.push_back(s);
    }
    return r;
}

} // namespace arv::tesouraria
