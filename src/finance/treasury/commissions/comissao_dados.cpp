/*
 * Saves the payment of an expense, be it for commissions or another kind, deletes an expense that
 * is still unpaid, and answers the small lookups that go with both. gravarPagamento opens one
 * transaction and runs a Gravacao in it, which locks the commissions, writes the expense, then its
 * bill and the link between them, and last closes the commissions and prepares the receipt. The
 * estados functions choose the state letters of each row from the way of paying. A broken rule is
 * thrown as Recusa, which undoes the transaction and reaches the caller as a notice.
 */
#include "finance/treasury/commissions/comissao_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/gravacao.h"
#include "core/db/leitura.h"
#include "core/db/passo_atual.h"
#include "core/db/resultado.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"
#include "finance/ledger/insercao.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/valores.h"

#include <algorithm>

namespace arv::tesouraria::comissao {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
// The value of tipoLista that switches the save to commissions: they are locked and summed first,
// the expense carries no document columns, and the commissions are closed and the receipt row
// written at the end.
const QString kComissao = QStringLiteral("COMISSAO");
// The payment screen's form number, in its error tags.
constexpr qint32 kFormulario = 246;

using lancamentos::Insercao;

db::Conexao conectar()
{
    return db::exigirConexao(kArventis);
}

// The comparison is exact, case included, and nothing is trimmed: "Dinheiro" does not match
// DINHEIRO.
bool umDe(const QString &palavra, std::initializer_list<QStringView> lista)
{
    for (QStringView p : lista)
        if (palavra == p)
            return true;
    return false;
}

// A refusal inside the save: the transaction rolls back and the user is told.
struct Recusa {
    db::Aviso aviso;
};

db::Aviso aviso(const QString &texto)
{
    return db::Aviso{texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

} // namespace

// pendente chooses the masculine ending, and does so for E and F alone; the other letters have one
// word each. No state gives an empty text, while a letter outside the list, or an empty one, gives
// VERIFICAR.
QString palavraSituacao(const std::optional<QString> &situacao, bool pendente)
{
    if (!situacao)
        return QString();
    const QString &s = *situacao;
    if (s == u"E")
        return pendente ? QStringLiteral("EMITIDO") : QStringLiteral("EMITIDA");
    if (s == u"F")
        return pendente ? QStringLiteral("FATURADO") : QStringLiteral("FATURADA");
    if (s == u"P")
        return QStringLiteral("PENDENTE");
    if (s == u"L")
        return QStringLiteral("ENCERRADA");
    if (s == u"X")
        return QStringLiteral("ESTORNADA");
    return QStringLiteral("VERIFICAR");
}

// Lists what can still be paid: the letter E asked for here is the one travarComissoes demands
// again under the lock, since the list may be stale by the time of the save. The amounts stay
// optional, so a null can be told from a zero.
std::vector<Comissao> comissoesEmitidas(qint32 crs)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT ID_COMISSAO, RAZAO_SOCIAL, DT_EM, NR_OS, NR_VDA, vComissao, vImposto, vTotComissao, "
                       "vPAGO, DT_Pago, SIT_COMISSAO FROM FIN_COMISSAO WHERE CRS = ? AND SIT_COMISSAO = 'E' "
                       "ORDER BY ID_COMISSAO"),
        {crs});
    std::vector<Comissao> lista;
    lista.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        Comissao c;
        c.ID = static_cast<qint32>(l.inteiro(u"ID_COMISSAO"));
        c.razaoSocial = l.texto(u"RAZAO_SOCIAL");
        c.emissao = l.data(u"DT_EM").value_or(QDate());
        c.NR_OS = l.texto(u"NR_OS");
        c.NR_VDA = l.texto(u"NR_VDA");
        c.vComissao = l.dinheiro(u"vComissao");
        c.vImposto = l.dinheiro(u"vImposto");
        c.vTotComissao = l.dinheiro(u"vTotComissao");
        c.vPago = l.dinheiro(u"vPAGO");
        c.pago = l.data(u"DT_Pago").value_or(QDate());
        c.situacao = l.campo(u"SIT_COMISSAO");
        lista.push_back(std::move(c));
    }
    return lista;
}

// The match is exact, accent and capitals included: "TÉCNICO" is classified, "TECNICO" gives
// nullopt.
std::optional<Classificacao> classificacaoDoCargo(const QString &cargo)
{
    if (cargo == u"TÉCNICO")
        return Classificacao{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("SERVIÇO"),
                             QStringLiteral("SERVIÇO")};
    if (cargo == u"VENDEDOR")
        return Classificacao{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("VENDA"),
                             QStringLiteral("VENDA")};
    return std::nullopt;
}

// Nullopt has two causes here: no employee with STATUS 'A' under that number, or a role that the
// overload by name does not classify.
std::optional<Classificacao> classificacaoDoCargo(qint32 cf)
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT CARGO FROM SIS_FUNCIONARIO WHERE CF = ? AND STATUS = 'A' LIMIT 1"), {cf});
    if (r.vazio())
        return std::nullopt;
    return classificacaoDoCargo(r.primeira().texto(u"CARGO"));
}

// A missing parameter row or a null limit counts as zero; with that as its limit, calcularPago
// accepts no positive difference.
Dinheiro trocoMaximo()
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT TROCOMAXIMO FROM ARVENTIS_PARAMETROS ORDER BY ID_PARAMETRO LIMIT 1"));
    return r.vazio() ? Dinheiro() : r.primeira().dinheiro(u"TROCOMAXIMO").value_or(Dinheiro());
}

// What was handed back beyond the change due lowers the amount paid. With an expense of 97.00,
// 5.00 returned and 3.00 due, pago is 97.00 - (5.00 - 3.00) = 95.00, and the difference of 2.00 is
// accepted if limite is 2.00 or more.
Troco calcularPago(Dinheiro despesa, Dinheiro devolvido, Dinheiro devido, Dinheiro limite)
{
    Troco t;
    t.pago = despesa - (devolvido - devido);
    t.aceito = despesa - t.pago <= limite;
    return t;
}

// A user with several cash accounts gets the first in account order, so the answer does not vary
// between calls.
std::optional<QString> contaCaixaDoUsuario(qint32 cus)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT CONTA_INTERNA FROM FIN_CTACXA_CADCTACAIXA WHERE CF_CXA = ? ORDER BY CONTA_INTERNA LIMIT 1"),
        {cus});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CONTA_INTERNA");
}

namespace {

// Works on the connection it is given, so that the save reads the quotation inside its own
// transaction. The name may match either the currency's name or its original currency. An empty
// name gives nullopt without a query, and so does a currency that is not found.
std::optional<texto::Taxa> cotacaoNa(db::Conexao &c, const QString &moeda)
{
    if (moeda.isEmpty())
        return std::nullopt;
    // The live currency of that name before a deleted one, whose quotation is no longer kept.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT INDICE FROM fin_moeda WHERE NOME_MOEDA = ? OR "
                                                       "MOEDA_ORIGINAL = ? ORDER BY (SIT_REG = 'E') DESC, cMO LIMIT 1"),
                                        {moeda, moeda});
    return r.vazio() ? std::nullopt : r.primeira().taxa(u"INDICE");
}

} // namespace

// For callers outside a save: the same lookup on a connection of its own.
std::optional<texto::Taxa> cotacaoDaMoeda(const QString &moeda)
{
    db::Conexao c = conectar();
    return cotacaoNa(c, moeda);
}

// An unknown term gives 0 days, the same answer as a term stored with 0 days.
int diasDoPrazo(const QString &prazo)
{
    const db::Resultado r =
        db::lerEm(kArventis, QStringLiteral("SELECT DIAS FROM ztr_prazodias WHERE PRAZO = ? LIMIT 1"), {prazo});
    return r.vazio() ? 0 : static_cast<int>(r.primeira().inteiro(u"DIAS"));
}

QStringList formasDePagamento()
{
    const db::Resultado r = db::lerEm(kArventis, QStringLiteral("SELECT PRAZO FROM ztr_prazodias ORDER BY DIAS, PRAZO"));
    QStringList formas;
    for (const db::Linha &l : r)
        if (!l.texto(u"PRAZO").isEmpty())
            formas << l.texto(u"PRAZO");
    // Added by the code after the terms read from the table, so it closes the list whatever the
    // table holds.
    formas << QStringLiteral("ATRASADO");
    return formas;
}

QStringList contasDeCaixa()
{
    const db::Resultado r =
        db::lerEm(kArventis, QStringLiteral("SELECT CONTA_INTERNA FROM FIN_CTACXA_CADCTACAIXA ORDER BY CONTA_INTERNA"));
    QStringList contas;
    for (const db::Linha &l : r)
        contas << l.texto(u"CONTA_INTERNA");
    return contas;
}

// ---- state rules ----

Estados estadosDespesa(bool pagarAgora, bool baixa, bool alterar, const QString &meio)
{
    // The letters stand for SIT_REG, SIT_TITULO and SIT_DUPLI, and the flag says whether the paid
    // columns are written. The order of the tests counts: paying now outranks an alteration, and
    // an alteration outranks the means. An altered ACERTO not paid now is therefore E, A, E, where
    // a new one is E, A, F.
    const Estados aberto{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("E"), false};
    const Estados fechado{QStringLiteral("F"), QStringLiteral("F"), QStringLiteral("F"), true};
    // Paid now but without settlement, the expense stays open with SIT_DUPLI at F. That letter
    // alone is enough for GRAVAR_DESPESA to refuse a later alteration and for excluirDespesa to
    // refuse the deletion.
    if (pagarAgora)
        return baixa ? fechado : Estados{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("F"), false};
    if (alterar)
        return aberto;
    // Cash is the one means for which the settlement flag still closes an expense that is not paid
    // now.
    if (meio == u"DINHEIRO")
        return baixa ? fechado : aberto;
    if (meio == u"ACERTO")
        return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("F"), false};
    if (meio == u"BOLETO BANCARIO")
        return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("A"), false};
    return aberto;
}

// States of the bill, which can differ from those of its expense. A new DEBITO AUTOMATICO not paid
// now closes the bill as F, F, F, while estadosDespesa leaves the expense at E, A, E.
Estados estadosDuplicata(bool pagarAgora, bool baixa, const QString &meio)
{
    const Estados fechado{QStringLiteral("F"), QStringLiteral("F"), QStringLiteral("F"), true};
    if (pagarAgora) {
        // Settlement is tested before the means, so a settled credit card payment is closed as F
        // and does not get the title letter C.
        if (baixa)
            return fechado;
        if (meio == u"CARTAO CREDITO")
            return {QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("F"), false};
        if (meio == u"ACERTO")
            return {QStringLiteral("E"), QStringLiteral("B"), QStringLiteral("F"), false};
        return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("F"), false};
    }
    // These means close the bill without asking for the settlement flag, which counts here just
    // for a payment made now.
    if (umDe(meio, {u"DINHEIRO", u"DEBITO AUTOMATICO", u"CARTAO DEBITO"}))
        return fechado;
    if (meio == u"ACERTO")
        return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("F"), false};
    if (meio == u"BOLETO BANCARIO")
        return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("A"), false};
    return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("E"), false};
}

// Takes the word itself and not a flag, because not paying now tells three cases apart: S, N and
// anything else. The last gives empty letters, which estados() leaves out of the row. When paying
// now, whatever is not S counts as not settled.
Estados estadosVinculo(bool pagarAgora, const QString &baixaAutomatica, const QString &meio)
{
    const bool baixa = baixaAutomatica == u"S";
    if (pagarAgora)
        return baixa ? Estados{QStringLiteral("F"), QStringLiteral("F"), QString(), true}
                     : Estados{QStringLiteral("E"), QStringLiteral("A"), QString(), false};
    if (baixa && umDe(meio, {u"DINHEIRO", u"DEBITO AUTOMATICO", u"CARTAO DEBITO"}))
        return {QStringLiteral("F"), QStringLiteral("F"), QStringLiteral("F"), true};
    if (baixa || baixaAutomatica == u"N")
        return {QStringLiteral("E"), QStringLiteral("A"), QString(), false};
    return {};
}

// Decides whether an expense not paid now gets a bill at all. A new one by FATURA does; one by
// DINHEIRO, or an alteration, writes the expense alone.
bool pagarDepoisGravaTitulo(bool alterar, const QString &meio)
{
    return !alterar && umDe(meio, {u"FATURA", u"ACERTO", u"DEBITO AUTOMATICO"});
}

// ---- the save ----

namespace {

// One run of the save. It keeps references to the connection, the request, the session and the
// step, so it must not outlive the call that builds it. gravarPagamento builds it inside the
// transaction callback, so the value and the locked keys start afresh with each run.
class Gravacao {
public:
    // The quotation is read once here, before any row is written, so the expense, the bill and the
    // link carry the same rate.
    Gravacao(db::Conexao &c, const PedidoPagamento &p, const db::Sessao &s, db::PassoAtual &passo)
        : c_(c), p_(p), s_(s), baixa_(p.baixaAutomatica == u"S"), cotacao_(cotacaoNa(c, p.moedaPadrao)),
          valor_(p.valor), passo_(passo)
    {
    }

    // The order is fixed by what each step needs. The lock comes first because it settles valor_,
    // which the later rows store; the expense comes next because its number goes into the bill,
    // the link, the commissions and the receipt; the link needs the bill's number as well. The
    // inner braces end one NoPasso before the next begins.
    ResultadoPagamento executar()
    {
        ResultadoPagamento r;
        if (p_.tipoLista == kComissao)
            travarComissoes();
        {
            const db::NoPasso no(passo_, 28, "GRAVAR_DESPESA ");
            r.NR_DESPESA = GRAVAR_DESPESA();
        }
        const bool titulo = p_.pagarAgora || pagarDepoisGravaTitulo(p_.alterar, p_.meio);
        if (titulo) {
            {
                const db::NoPasso no(passo_, 38, "GRAVAR_FIN_DESPESA_DUPLICATA ");
                r.NR_DUPLICATA = GRAVAR_FIN_DESPESA_DUPLICATA(r.NR_DESPESA);
            }
            const db::NoPasso no(passo_, 32, "GRAVAR_FIN_DESPESA_RELDEBITO ");
            // An alteration may find no bill linked to the expense; then there is no number to
            // link and this step writes nothing.
            if (r.NR_DUPLICATA)
                GRAVAR_FIN_DESPESA_RELDEBITO(*r.NR_DUPLICATA, r.NR_DESPESA);
        }
        if (p_.tipoLista == kComissao) {
            {
                const db::NoPasso no(passo_, 29, "GRAVAR_COMISSAO");
                GRAVAR_COMISSAO(r.NR_DESPESA);
            }
            const db::NoPasso no(passo_, 43, "GRAVAR_PENDENCIA");
            GRAVAR_PENDENCIA(r.NR_DESPESA);
        }
        return r;
    }

private:

    // Without a quotation the column receives no value, which keeps an unknown rate apart from a
    // rate of zero.
    db::Valor cotacao() const { return cotacao_ ? db::Valor(cotacao_->paraBanco()) : db::Valor(std::nullopt); }

    // The ticked commissions are locked in key order (two workstations never wait
    // on each other crosswise) and added up here: the expense is worth what they are
    // worth under the lock. One no longer emitted refuses the save naming it (a second
    // workstation paying the same commissions meets this), and so does a total other
    // than the one the user saw and paid (another module changed a commission since
    // the list was read). One statement locks them all: the server reads a list of
    // keys in ascending order, and so takes their locks.
    void travarComissoes()
    {
        // std::unique drops neighbouring repeats alone, so the keys must be sorted first. A
        // selection of 7, 3, 7 becomes 3, 7; a repeated key would otherwise have no second row to
        // meet in the walk below.
        std::vector<qint32> ids = p_.comissoes;
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        // An empty selection is refused before the query, as IN () without keys is not valid SQL.
        // The notice then names a sum of zero.
        if (ids.empty())
            throw Recusa{somaMudada(Dinheiro())};
        const db::Resultado r = c_.consultar(
            QStringLiteral("SELECT ID_COMISSAO, SIT_COMISSAO, NR_OS, NR_VDA, vTotComissao FROM FIN_COMISSAO "
                           "WHERE ID_COMISSAO IN (")
                + marcas(ids.size()) + QStringLiteral(") ORDER BY ID_COMISSAO FOR UPDATE"),
            chaves(ids));
        Dinheiro soma;
        auto linha = r.begin();
        // Keys and rows are both in ascending order, so one pass pairs them. The row iterator
        // moves on a match alone: with keys 3, 7, 9 and rows 3 and 9, key 7 meets row 9, l stays
        // null and the save is refused naming 7.
        for (qint32 id : ids) {
            const db::Linha *l = nullptr;
            if (linha != r.end() && linha->inteiro(u"ID_COMISSAO") == id)
                l = &*linha++;
            if (!l || l->texto(u"SIT_COMISSAO") != u"E") {
                // The user is told the service order number if there is one, else the sale number,
                // else the commission's key, which is also all that is left when the row is gone.
                QString nome = QString::number(id);
                if (l && !l->texto(u"NR_OS").isEmpty())
                    nome = QStringLiteral("NR.OS ") + l->texto(u"NR_OS");
                else if (l && !l->texto(u"NR_VDA").isEmpty())
                    nome = QStringLiteral("PDV ") + l->texto(u"NR_VDA");
                throw Recusa{aviso(QStringLiteral("A COMISSÃO ") + nome
                                   + QStringLiteral(" JA FOI PAGA OU NÃO ESTA MAIS EMITIDA. NADA FOI GRAVADO."))};
            }
            // The list counts an empty total as zero, and so does the sum.
            soma += l->dinheiro(u"vTotComissao").value_or(Dinheiro());
        }
        // The comparison is exact: a difference of one cent refuses the save.
        if (soma != p_.valor)
            throw Recusa{somaMudada(soma)};
        // The value and the keys are stored after the checks have passed. GRAVAR_COMISSAO later
        // closes the rows in travadas_, so it touches nothing that was not locked and summed here.
        valor_ = soma;
        travadas_ = std::move(ids);
    }

    db::Aviso somaMudada(Dinheiro soma) const
    {
        return aviso(QStringLiteral("AS COMISSÕES SELECIONADAS SOMAM AGORA ") + soma.formatar()
                     + QStringLiteral(" E NÃO ") + p_.valor.formatar()
                     + QStringLiteral(". SELECIONE AS COMISSÕES NOVAMENTE. NADA FOI GRAVADO."));
    }

    // Builds the placeholders of an IN list: 3 gives "?, ?, ?". The count must equal the number of
    // keys bound by chaves(), so callers pass the size of the same list to both.
    static QString marcas(size_t quantas)
    {
        QString m;
        m.reserve(static_cast<qsizetype>(quantas * 3));
        for (size_t i = 0; i < quantas; ++i)
            m += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        return m;
    }

    static db::Parametros chaves(const std::vector<qint32> &ids)
    {
        db::Parametros p;
        p.reserve(ids.size());
        for (qint32 id : ids)
            p.emplace_back(id);
        return p;
    }

    // SPS of a row: open, or paid on / off the due date when it closes paid.
    qint32 status(bool fechado) const
    {
        // Without a valid payment date the due date stands in for it, so the row is judged as paid
        // on the due date.
        return lancamentos::statusDaConclusao(lancamentos::Natureza::Despesa, fechado,
                                              p_.pagamento.isValid() ? p_.pagamento : p_.vencimento, p_.vencimento);
    }

    // The paid amount of the bill and its link: under the operation "BOLETOS" the bill
    // is paid for its whole value, and so is a bill settled though not paid now (an
    // automatic debit takes the whole value; no amount is handed over on the screen);
    // the expense keeps the amount paid.
    Dinheiro pagoDoTitulo() const
    {
        // For a bill of 100.00 paid with 98.00, the operation BOLETOS records 100.00 on the bill
        // and the link, and other operations paid now record 98.00. The amount reaches the row
        // when its Estados asks for the paid columns.
        return p_.operacaoFinanceira == u"BOLETOS" || !p_.pagarAgora ? valor_ : p_.pago;
    }

    void pagos(Insercao &i, Dinheiro pago) const
    {
        i.dinheiro(QStringLiteral("vPAGO"), pago)
            .data(QStringLiteral("DT_PAGO"), p_.pagamento)
            .texto(QStringLiteral("MOEDA_PAGO"), p_.moedaPadrao, 60)
            .com(QStringLiteral("CFMPAGO"), cotacao());
    }

    // An empty letter leaves its column out of the statement: an insert then takes the column's
    // default and an update keeps what is stored. estadosVinculo relies on this for SIT_DUPLI.
    void estados(Insercao &i, const Estados &e, Dinheiro pago) const
    {
        if (!e.registro.isEmpty())
            i.com(QStringLiteral("SIT_REG"), e.registro);
        if (!e.titulo.isEmpty())
            i.com(QStringLiteral("SIT_TITULO"), e.titulo);
        if (!e.dupli.isEmpty())
            i.com(QStringLiteral("SIT_DUPLI"), e.dupli);
        if (e.pagos)
            pagos(i, pago);
    }

    // Gives the same grouping as the namespace function of this name called with numero false,
    // which it hides inside the class. A species outside both lists is stored as its own type.
    static QString tipoDaEspecie(const QString &especie)
    {
        if (umDe(especie, {u"REVENDA", u"USUARIO"}))
            return QStringLiteral("CLIENTE");
        if (umDe(especie, {u"PRODUTO", u"CONSUMO", u"SERVICO"}))
            return QStringLiteral("FORNECEDOR");
        return especie;
    }

    // The payee and the dates every payable row of the payment carries.
    void parte(Insercao &i, const QString &tipoRS) const
    {
        i.texto(QStringLiteral("RAZAO_SOCIAL"), p_.razaoSocial, 150)
            .texto(QStringLiteral("TIPO_RS"), tipoRS, 30)
            .texto(QStringLiteral("ESPECIE_RS"), p_.especie, 60)
            .com(QStringLiteral("CRS"), p_.CRS)
            .com(QStringLiteral("IDtRS"), p_.IDtRS)
            .data(QStringLiteral("DT_EM"), p_.emissao)
            .data(QStringLiteral("DT_VCTO"), p_.vencimento);
    }

    // The amounts are held in the standard currency, so the original currency and its rate repeat
    // the standard ones, just as the two value columns of each row receive the same valor_.
    void moedas(Insercao &i) const
    {
        i.texto(QStringLiteral("MOEDA_PADRAO"), p_.moedaPadrao, 60)
            .texto(QStringLiteral("MOEDA_ORIGINAL"), p_.moedaPadrao, 60)
            .com(QStringLiteral("CFMP"), cotacao())
            .com(QStringLiteral("CFMO"), cotacao());
    }

    // Gathers the columns once for both uses: a new expense is inserted and returns its new
    // number, an altered one is checked, updated and returns the number it came with.
    qint32 GRAVAR_DESPESA()
    {
        const Estados e = estadosDespesa(p_.pagarAgora, baixa_, p_.alterar, p_.meio);
        Insercao i(QStringLiteral("FIN_DESPESA"));
        parte(i, tipoDaEspecie(p_.especie));
        i.dinheiro(QStringLiteral("vDESPESA"), valor_)
            .dinheiro(QStringLiteral("vDESPESAMO"), valor_);
        moedas(i);
        // A classification code that is not set leaves its column out, so an alteration keeps the
        // code already stored.
        if (p_.TPD)
            i.codigo(QStringLiteral("TPD"), p_.TPD);
        if (p_.CGD)
            i.codigo(QStringLiteral("CGD"), p_.CGD);
        if (p_.CCC)
            i.codigo(QStringLiteral("CCC"), p_.CCC);
        if (p_.tipoLista != kComissao) {
            i.texto(QStringLiteral("NR_CONS"), p_.nrDocumento, 30)
                .texto(QStringLiteral("DOCUMENTO"), p_.documento, 60)
                .data(QStringLiteral("DT_NFCONS"), p_.dataDocumento);
        }
        i.texto(QStringLiteral("TIPO_OPFI"), p_.tipoOpfi, 30)
            .texto(QStringLiteral("FORMA_OPFI"), p_.formaOpfi, 30)
            .texto(QStringLiteral("OPERACAO_FINANCEIRA"), p_.operacaoFinanceira, 30)
            // Written as typed, unless it is blanks alone.
            .texto(QStringLiteral("observacao"), p_.observacao, 255);
        // The expense records the amount handed over, p_.pago, where the bill and the link take
        // theirs from pagoDoTitulo().
        estados(i, e, p_.pago);
        i.com(QStringLiteral("SPS"), status(e.registro == u"F"));
        if (!p_.alterar)
            return i.inserir(c_);
        // Altered only while it is still unpaid, and never brought back once deleted.
        const db::Resultado r = c_.consultar(
            QStringLiteral("SELECT SIT_DUPLI, SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = ? FOR UPDATE"),
            {p_.NR_DESPESA});
        // The row is locked by the SELECT above, so no other workstation can pay or delete the
        // expense between these tests and the update. Existence is tested first because the other
        // two read the row.
        if (r.vazio())
            throw Recusa{db::Aviso{QStringLiteral("ESTE NR DE DESPESA NÃO EXISTE "), QString(), {}}};
        if (r.primeira().texto(u"SIT_REG") == u"X")
            throw Recusa{db::avisoRegistroExcluido()};
        if (r.primeira().texto(u"SIT_DUPLI") == u"F")
            throw Recusa{db::Aviso{QStringLiteral("ESTA DESPESA NÃO PODE SER ALTERADA ,POIS JA FOI EFETUADO O "
                                                  "PAGAMENTO DA MESMA,FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A "
                                                  "DESPESA"),
                                   QString(), {}}};
        i.atualizar(c_, QStringLiteral("NR_DESPESA"), p_.NR_DESPESA);
        return p_.NR_DESPESA;
    }

    // Returns the number of the bill written, or nullopt when an alteration finds no bill linked
    // to the expense.
    std::optional<qint32> GRAVAR_FIN_DESPESA_DUPLICATA(qint32 nrDespesa)
    {
        const Estados e = estadosDuplicata(p_.pagarAgora, baixa_, p_.meio);
        Insercao i(QStringLiteral("FIN_DESPESA_DUPLICATA"));
        i.com(QStringLiteral("NR_DESPESA"), nrDespesa);
        // The bill keeps the payee type as given, without the expense's mapping.
        parte(i, p_.tipoRS);
        i.dinheiro(QStringLiteral("vDUPLICATAMO"), valor_)
            .dinheiro(QStringLiteral("vDUPLICATA"), valor_);
        moedas(i);
        i.codigo(QStringLiteral("TPD"), p_.TPD)
            .codigo(QStringLiteral("CGD"), p_.CGD)
            .codigo(QStringLiteral("CCC"), p_.CCC);
        // "NÃO PAGAR AGORA" hides the account: one left there was chosen for a
        // payment not made, and an open bill names no account.
        if (p_.pagarAgora)
            i.texto(QStringLiteral("NR_CONTA"), p_.conta, 30);
        i.texto(QStringLiteral("TIPO_OPFI"), p_.tipoOpfi, 30)
            .texto(QStringLiteral("FORMA_OPFI"), p_.formaOpfi, 30)
            .texto(QStringLiteral("OPERACAO_FINANCEIRA"), p_.operacaoFinanceira, 30)
            .texto(QStringLiteral("DOCUMENTO"), p_.documento, 60)
            .texto(QStringLiteral("NR_CONS"), p_.nrDocumento, 30)
            .data(QStringLiteral("DT_NFCONS"), p_.dataDocumento);
        // Blanks reach the bill's observation as typed.
        if (!p_.observacao.isEmpty())
            i.com(QStringLiteral("OBSERVACAO"), p_.observacao.left(255));
        // The details of the means are stored for a payment made now; a bill left open carries the
        // operation columns above without them.
        if (p_.pagarAgora)
            meios(i);
        estados(i, e, pagoDoTitulo());
        i.com(QStringLiteral("SPS"), status(e.registro == u"F"));
        if (!p_.alterar)
            return i.inserir(c_);
        // The request names the expense and not the bill, so an alteration finds the bill through
        // the link, taking the lowest number if there are several.
        const std::optional<QString> nr = c_.valor(
            QStringLiteral("SELECT NR_DUPLICATA FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = ? ORDER BY NR_DUPLICATA "
                           "LIMIT 1"),
            {p_.NR_DESPESA});
        if (!nr)
            return std::nullopt;
        i.atualizar(c_, QStringLiteral("NR_DUPLICATA"), nr->toInt());
        return nr->toInt();
    }

    // The request's conta and nrCheque change columns with the means: for a credit card they go to
    // CARTAO_CREDITO and NR_ORPAG, and for a bank slip nrCheque goes to DOCUMENTO. A means outside
    // these branches, such as FATURA or ACERTO, adds no column.
    void meios(Insercao &i) const
    {
        const QString &m = p_.meio;
        if (m == u"CHEQUE") {
            i.texto(QStringLiteral("NR_CONTA"), p_.conta, 30)
                .texto(QStringLiteral("FANTASIA_BANCO"), p_.fantasiaBanco, 60)
                .texto(QStringLiteral("NR_CHQ"), p_.nrCheque, 20);
        } else if (umDe(m, {u"DEBITO AUTOMATICO", u"CARTAO DEBITO"})) {
            i.texto(QStringLiteral("NR_CONTA"), p_.conta, 30)
                .texto(QStringLiteral("FANTASIA_BANCO"), p_.fantasiaBanco, 60);
        } else if (m == u"CARTAO CREDITO") {
            i.texto(QStringLiteral("CARTAO_CREDITO"), p_.conta, 30).texto(QStringLiteral("NR_ORPAG"), p_.nrCheque, 30);
        } else if (m == u"DINHEIRO") {
            i.texto(QStringLiteral("NR_CONTA"), p_.conta, 30);
        } else if (m == u"BOLETO BANCARIO") {
            // PG_BOLETO 'SIM' is one of the marks by which boletosAbertos recognises a bank slip
            // while the title is still open.
            i.texto(QStringLiteral("DOCUMENTO"), p_.nrCheque, 60).com(QStringLiteral("PG_BOLETO"), QStringLiteral("SIM"));
        }
    }

    // Ties the bill to the expense, with the value, dates and currency repeated on the link.
    // despesaDoBoleto, the alteration of a bill and excluirDespesa all find their way through this
    // row.
    void GRAVAR_FIN_DESPESA_RELDEBITO(qint32 nrDuplicata, qint32 nrDespesa)
    {
        const Estados e = estadosVinculo(p_.pagarAgora, p_.baixaAutomatica, p_.meio);
        Insercao i(QStringLiteral("FIN_DESPESA_RELDEBITO"));
        i.com(QStringLiteral("NR_DUPLICATA"), nrDuplicata)
            .com(QStringLiteral("NR_DESPESA"), nrDespesa)
            .dinheiro(QStringLiteral("vDESPESA"), valor_)
            .data(QStringLiteral("DT_EM"), p_.emissao)
            .data(QStringLiteral("DT_VCTO"), p_.vencimento)
            .dinheiro(QStringLiteral("vDESPESAMO"), valor_);
        moedas(i);
        estados(i, e, pagoDoTitulo());
        if (!p_.alterar) {
            i.inserir(c_);
            return;
        }
        // An alteration looks the link up by the bill's number; if there is none, nothing is
        // written.
        const std::optional<QString> nr = c_.valor(
            QStringLiteral("SELECT NR_RELDEBITO FROM FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA = ? LIMIT 1"),
            {nrDuplicata});
        if (nr)
            i.atualizar(c_, QStringLiteral("NR_RELDEBITO"), nr->toInt());
    }

    // Closes exactly the rows ticked and locked above, in one statement.
    void GRAVAR_COMISSAO(qint32 nrDespesa)
    {
        // The expense number goes in front because parameters are bound in the order of the
        // placeholders, and SET comes before the IN list. Expense 50 with commissions 3 and 7
        // binds 50, 3, 7.
        db::Parametros valores = chaves(travadas_);
        valores.insert(valores.begin(), nrDespesa);
        // The letter L takes the commission out of comissoesEmitidas and makes a second save of it
        // fail in travarComissoes. The stored NR_DESPESA is what excluirDespesa uses to find it
        // again.
        c_.executar(QStringLiteral("UPDATE FIN_COMISSAO SET NR_DESPESA = ?, SIT_COMISSAO = 'L', SIT_REG = 'F' "
                                   "WHERE ID_COMISSAO IN (")
                        + marcas(travadas_.size()) + QStringLiteral(") AND SIT_COMISSAO = 'E'"),
                    valores);
    }

    // The receipt's staging row of this workstation only, with the company header.
    void GRAVAR_PENDENCIA(qint32 nrDespesa)
    {
        // The previous row of the workstation is removed first, so the receipt read by
        // reciboDaEstacao is that of the latest save. As both statements run in the save's
        // transaction, a failure brings the old row back.
        c_.executar(QStringLiteral("DELETE FROM IMPRDESPESA WHERE cCUARV = ?"), {s_.cCUARV});
        Insercao i(QStringLiteral("IMPRDESPESA"));
        i.com(QStringLiteral("cCUARV"), s_.cCUARV)
            .com(QStringLiteral("NR_DESPESA"), nrDespesa)
            .texto(QStringLiteral("FUNCIONARIO"), p_.razaoSocial, 150)
            .dinheiro(QStringLiteral("VLDUPLICATA"), valor_);
        // The payee's CRS is looked up as the employee number. If no CPF is found, the column is
        // left out and the receipt is still written.
        if (const std::optional<QString> cpf =
                c_.valor(QStringLiteral("SELECT CPF FROM SIS_FUNCIONARIO WHERE CF = ? LIMIT 1"), {p_.CRS}))
            i.texto(QStringLiteral("CPF"), *cpf, 14);
        for (const auto &[coluna, valor] : db::GRAVAR_DADOS_EMPRESA())
            i.com(coluna, valor);
        i.inserir(c_);
    }

    db::Conexao &c_;
    const PedidoPagamento &p_;
    const db::Sessao &s_;
    // True for the exact word S; any other value counts as no settlement. The link does not use
    // this flag, since estadosVinculo needs the word.
    const bool baixa_;
    const std::optional<texto::Taxa> cotacao_;
    // The expense's value: the request's, or for commissions their sum read under the lock.
    Dinheiro valor_;
    // The commissions locked, each once, in key order.
    std::vector<qint32> travadas_;
    // Owned by gravarPagamento, where comPassos holds it too, so the step that was running is
    // known there when an error leaves the transaction.
    db::PassoAtual &passo_;
};

} // namespace

// The nesting matters. Recusa is caught outside emTransacao, so the exception has already left the
// transaction and nothing stays written, and inside comPassos, so a refusal returns as an ordinary
// result. Other errors pass on to comPassos with the step reached.
ResultadoPagamento gravarPagamento(const PedidoPagamento &p, const db::Sessao &s)
{
    db::Conexao c = conectar();
    db::PassoAtual passo;
    return db::comPassos(kFormulario, passo, [&] {
        try {
            return db::emTransacao(c, [&](db::Conexao &cx) {
                // Clears the step at the start of the transaction body, so an error before the
                // first step is not reported under an earlier one.
                passo = {};
                return Gravacao(cx, p, s, passo).executar();
            });
        } catch (const Recusa &r) {
            // A fresh result is returned, so a refused save carries its notice and no number from
            // the rows undone.
            ResultadoPagamento recusado;
            recusado.aviso = r.aviso;
            return recusado;
        }
    });
}

// Deletes by marking: the expense, its links and their bills get SIT_REG 'X' and no row is
// removed. The checks and updates share one transaction, so a refusal or an error leaves all of
// them as they were.
db::Verificacao excluirDespesa(qint32 NR_DESPESA)
{
    db::Conexao c = conectar();
    try {
        db::executarEmTransacao(c, [&](db::Conexao &cx) {
            // The expense row is locked before it is judged, so a payment saved at the same time
            // either is seen here or waits until the deletion ends.
            const db::Resultado r = cx.consultar(
                QStringLiteral("SELECT SIT_DUPLI, SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = ? FOR UPDATE"),
                {NR_DESPESA});
            if (r.vazio())
                throw Recusa{db::Aviso{QStringLiteral("ESTE NR DE DESPESA NÃO EXISTE "), QString(), {}}};
            // Deleted meanwhile by another workstation: nothing to do again.
            if (r.primeira().texto(u"SIT_REG") == u"X")
                throw Recusa{db::avisoRegistroExcluido()};
            // Counts the linked bills that are paid or closed. The expense's own state is not
            // enough, because a bill can be closed while its expense is still open, as with a
            // DEBITO AUTOMATICO not paid now. FOR UPDATE keeps the bills read from changing before
            // the updates below.
            const std::optional<QString> billPago = cx.valor(
                QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA_RELDEBITO l ON "
                               "l.NR_DUPLICATA = d.NR_DUPLICATA WHERE l.NR_DESPESA = ? AND (d.SIT_DUPLI = 'F' OR "
                               "d.SIT_TITULO = 'F') FOR UPDATE"),
                {NR_DESPESA});
            if (r.primeira().texto(u"SIT_DUPLI") == u"F" || billPago.value_or(QStringLiteral("0")).toInt() > 0)
                throw Recusa{db::Aviso{QStringLiteral("ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O "
                                                      "PAGAMENTO DA MESMA,FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR "
                                                      "A DESPESA"),
                                       QString(), {}}};
            // The bills are reached through the link rows, which stay in the table after they are
            // marked.
            cx.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA IN (SELECT "
                                       "NR_DUPLICATA FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = ?)"),
                        {NR_DESPESA});
            cx.executar(QStringLiteral("UPDATE FIN_DESPESA_RELDEBITO SET SIT_REG = 'X' WHERE NR_DESPESA = ?"),
                        {NR_DESPESA});
            cx.executar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_REG = 'X' WHERE NR_DESPESA = ?"), {NR_DESPESA});
            // Reverses GRAVAR_COMISSAO: the state goes from L back to E, the record from F to E,
            // and the expense number is cleared. The commissions then show up in comissoesEmitidas
            // and can be paid again.
            cx.executar(QStringLiteral("UPDATE FIN_COMISSAO SET SIT_COMISSAO = 'E', SIT_REG = 'E', NR_DESPESA = NULL "
                                       "WHERE NR_DESPESA = ?"),
                        {NR_DESPESA});
        });
    } catch (const Recusa &r) {
        return db::Verificacao::recusada(r.aviso);
    }
    return db::Verificacao::aceita();
}

// Writes on the caller's connection, so the row belongs to the transaction the caller has open, if
// any. The result tells whether a row was written; a date that does not qualify is no error.
bool GRAVAR_DEBITOAUTO(db::Conexao &c, const DebitoAutomatico &d)
{
    // The payment date must be valid and not before the reference. With a reference on the 10th,
    // the 9th is turned down and the 10th is written; an invalid reference sets no lower limit.
    if (!d.pagamento.isValid() || (d.referencia.isValid() && d.pagamento < d.referencia))
        return false;
    Insercao i(QStringLiteral("DEBITOAUTO"));
    i.texto(QStringLiteral("Conta_Corrente"), d.conta, 30)
        .texto(QStringLiteral("Razao_Social"), d.razaoSocial, 150)
        .texto(QStringLiteral("FANTASIA_Banco"), d.fantasiaBanco, 60)
        .data(QStringLiteral("DT_DEBITO"), d.pagamento)
        .dinheiro(QStringLiteral("vSAQUE"), d.valor)
        .com(QStringLiteral("Nr_Duplicata"), d.NR_DUPLICATA)
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    i.inserir(c);
    return true;
}

// Reads the row that GRAVAR_PENDENCIA left for this workstation, the newest if there are several.
// Nullopt means that no receipt is waiting there.
std::optional<Recibo> reciboDaEstacao(qint32 cCUARV)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT NR_DESPESA, FUNCIONARIO, CPF, VLDUPLICATA, NOME_EMPRESA FROM IMPRDESPESA WHERE cCUARV = ? "
                       "ORDER BY ID_IMPRDESPESA DESC LIMIT 1"),
        {cCUARV});
    if (r.vazio())
        return std::nullopt;
    // l refers to a row inside r, so r has to stay alive until the Recibo has been built.
    const db::Linha &l = r.primeira();
    return Recibo{static_cast<qint32>(l.inteiro(u"NR_DESPESA")), l.texto(u"FUNCIONARIO"), l.texto(u"CPF"),
                  l.dinheiro(u"VLDUPLICATA").value_or(Dinheiro()), l.texto(u"NOME_EMPRESA")};
}

} // namespace arv::tesouraria::comissao
