/*
 * Reads and writes the payment forecasts of customer invoices. The reading half builds SQL from
 * the screen's filter, fetches the statement and the report, and matches imported schedule lines
 * to open invoices. The writing half runs each action through salvar as one unit of work:
 * travarFatura locks and checks the invoices, the batch is locked or created next, and small
 * writers then store status, batch row and current forecast. STATUS_PREVISAO decides which status
 * an action gives. The three forecast tables share the batch number and the invoice number, so a
 * change to one writer usually concerns the readers that join them.
 */
#include "finance/postings/forecast/previsao_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "core/db/passo_atual.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace arv::lancamentos::previsao {

namespace v = valores;
using detalhe::Recusa;

namespace {

// A missing date is bound as SQL NULL, which the COALESCE in the forecast upserts takes as "keep
// the stored date".
db::Valor data(const std::optional<QDate> &d)
{
    return d ? v::data(*d) : db::Valor::nulo();
}

// A NULL column gives an empty date instead of being handed to the parser, so the callers can
// treat a missing date and a present one through the same optional.
std::optional<QDate> dataDoBanco(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    return texto::lerDataBanco(*c);
}

// Pads to nine digits with zeros for the messages: 4521 is shown as 000004521. Nine is a minimum
// width, so a ten-digit number is shown whole.
QString nove(qint64 n)
{
    return QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

// ---- Date filter ------------------------------------------------------------------

// A fixed-position piece of a partial date; nullopt unless every position is a digit
// and the value lies in range.
std::optional<int> peca(const QString &t, qsizetype posicao, qsizetype tamanho, int minimo, int maximo)
{
    // Positions count from 1. In "03/2024" the call (4, 4, 1, 9999) takes "2024" and (1, 2, 1, 12)
    // takes "03", which gives 3. mid returns a shorter piece when the text ends early, so the size
    // test is what refuses a truncated date.
    const QString p = t.mid(posicao - 1, tamanho);
    if (p.size() != tamanho)
        return std::nullopt;
    int valor = 0;
    // An unfilled mask position holds an underscore and fails here, so "0_/2024" yields no month
    // rather than month 0.
    for (QChar c : p) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valor = valor * 10 + (c.unicode() - u'0');
    }
    if (valor < minimo || valor > maximo)
        return std::nullopt;
    return valor;
}

// The text an untouched input mask holds for a filter type. MES/ANO and DIA/ANO have the same
// shape and share the last return. Both the check and the condition builder compare with it, to
// tell "nothing typed", which filters nothing, from "half typed", which is refused.
QString vazioDoTipo(const QString &tipo)
{
    if (tipo == u"ANO")
        return QStringLiteral("____");
    if (tipo == u"DIA/MES/ANO")
        return QStringLiteral("__/__/____");
    if (tipo == u"DIA/MES")
        return QStringLiteral("__/__");
    return QStringLiteral("__/____");
}

// The condition of the date filter, or nothing; throws for inputs that do not hold.
// The invoice note's date is read from the note table of the statement's alias.
void adicionarFiltroData(db::Consulta &q, const texto::EntradasFiltroData &e, const QString &aliasNota = QStringLiteral("A2"))
{
    if (e.tipo.isEmpty())
        return;
    // The column name is spliced into the SQL because a placeholder cannot stand for an
    // identifier; it comes from fixed strings, while the dates are bound as values. An unknown
    // legend gives no column, and the filter is then left out before its input is even checked.
    const QString col = e.legenda == u"Data NFFat" ? aliasNota + QStringLiteral(".DT_NFFat") : colunaDataFiltro(e.legenda);
    if (col.isEmpty())
        return;
    // This check must stay ahead of the conditions below: they dereference the parsed dates and
    // pieces without testing them, and recusaFiltroData has parsed the same pieces with the same
    // ranges. A range changed in one place has to change in the other.
    if (const auto recusa = recusaFiltroData(e))
        throw db::ErroBanco(QStringLiteral("filtro de data inválido: ") + *recusa);
    const QString &t = e.tipo;
    if (t == u"PERIODO") {
        // BETWEEN includes both ends, so a period whose start and end are the same day selects
        // that day.
        q.add(QStringLiteral("AND %1 BETWEEN ? AND ?").arg(col),
              {v::data(*texto::lerDataBrasil(e.inicio)), v::data(*texto::lerDataBrasil(e.fim))});
        return;
    }
    // The type was chosen but no date typed: no condition is added and the list stays unfiltered
    // by date.
    if (e.data == vazioDoTipo(t))
        return;
    if (t == u"DIA/MES/ANO")
        q.add(QStringLiteral("AND %1 = ?").arg(col), {v::data(*texto::lerDataBrasil(e.data))});
    else if (t == u"MES/ANO")
        q.add(QStringLiteral("AND YEAR(%1) = ? AND MONTH(%1) = ?").arg(col),
              {*peca(e.data, 4, 4, 1, 9999), *peca(e.data, 1, 2, 1, 12)});
    else if (t == u"ANO")
        q.add(QStringLiteral("AND YEAR(%1) = ?").arg(col), {*peca(e.data, 1, 4, 1, 9999)});
    else if (t == u"DIA/ANO")
        q.add(QStringLiteral("AND DAY(%1) = ? AND YEAR(%1) = ?").arg(col),
              {*peca(e.data, 1, 2, 1, 31), *peca(e.data, 4, 4, 1, 9999)});
    else if (t == u"DIA/MES")
        q.add(QStringLiteral("AND DAY(%1) = ? AND MONTH(%1) = ?").arg(col),
              {*peca(e.data, 1, 2, 1, 31), *peca(e.data, 4, 2, 1, 12)});
}

// The order of the selection's lines, over the columns its one line per invoice keeps.
QString ordemSelecao(const QString &ordem)
{
    // These clauses sort the outer query of consultaSelecao, so they name columns of S and not of
    // the joined tables. The invoice number closes each order: invoices with the same name or date
    // then keep a fixed sequence, and the row limit cuts at the same place on every run. An
    // unknown choice adds no ORDER BY, which leaves the sequence to the database.
    if (ordem == u"NR FATURA")
        return QStringLiteral("ORDER BY S.NR_FATURA");
    if (ordem == u"NOME")
        return QStringLiteral("ORDER BY S.cRS, S.NR_FATURA");
    if (ordem == u"Data Emissão")
        return QStringLiteral("ORDER BY S.DT_EM, S.NR_FATURA");
    if (ordem == u"Data Vencto")
        return QStringLiteral("ORDER BY S.DT_VCTO, S.NR_FATURA");
    if (ordem == u"NR DF")
        return QStringLiteral("ORDER BY S.NR_DF, S.NR_FATURA");
    return QString();
}

// The invoice's own criteria, the same in the selection and in the statement header.
void adicionarCriteriosFatura(db::Consulta &q, const FiltroFaturas &f)
{
    // Both statements that call this must name the receivable A and the invoice A1. Every
    // condition starts with AND, so the query needs a WHERE before it.
    if (f.cliente)
        q.add(condicaoCliente(*f.cliente, QStringLiteral("A")));
    if (f.nrFatura)
        q.add(QStringLiteral("AND A1.NR_FATURA = ?"), {*f.nrFatura});
    // This flag wins over a given amount: the impossible condition empties the result instead of
    // dropping the amount criterion and listing every invoice.
    if (f.valorSemFatura)
        q.add(QStringLiteral("AND 1 = 0"));
    else if (f.valor)
        q.add(QStringLiteral("AND A1.vFATURA = ?"), {v::dinheiro(*f.valor)});
    if (f.emissao)
        q.add(QStringLiteral("AND A1.DT_EM = ?"), {v::data(*f.emissao)});
    if (f.vencimento)
        q.add(QStringLiteral("AND A1.DT_VCTO = ?"), {v::data(*f.vencimento)});
}

// ---- Writers -------------------------------------------------------------------------

struct FaturaTravada {
    // What the lock read, kept for the steps that follow. The due date here is the one stored
    // before the action writes anything, which gravarPosicao relies on when it moves that date.
    qint32 NR_FATURA = 0;
    std::optional<QDate> vencimento;
    std::optional<qint32> SPS;
    ClientePrevisao cliente;     // the invoice's own customer
    bool doEscolhido = false;    // of the customer chosen on the screen (or its group)
};

// Aberta accepts any status up to SPS_ULTIMO_ABERTO; AguardaPosicao accepts exactly
// SPS_AGUARDA_POSICAO. An invoice without a status satisfies neither.
enum class Exige { Aberta, AguardaPosicao };
// The report lists every customer's invoices that await a position, and its actions
// work on any row of it; the search and the import take the chosen customer's alone.
enum class Escopo { ClienteEscolhido, QualquerCliente };

db::Aviso recusa(const QString &texto)
{
    return mensagens::aviso(texto);
}

// Reads the invoice under lock and refuses it (throwing) unless it is live, of the
// chosen customer where the action asks it, and in the state the action needs.
FaturaTravada travarFatura(db::Conexao &c, const ContextoPrevisao &ctx, qint32 nr, Exige exige,
                           const QString &nada = QStringLiteral(" ,NADA FOI GRAVADO !"),
                           Escopo escopo = Escopo::ClienteEscolhido)
{
    // FOR UPDATE holds the rows until the transaction ends, so what is checked here still holds
    // when the action writes. The query filters by number alone and brings both record states
    // along; they are tested afterwards. It must run on the connection that later does the
    // writing.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A1.NR_FATURA, A1.DT_VCTO, A1.SPS, A1.SIT_REG, A.IDtRS, A.cRS, A.cMZ, "
                       "A.SIT_REG AS SIT_RECEITA FROM fin_receita_fatura A1 "
                       "JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA WHERE A1.NR_FATURA = ? FOR UPDATE"),
        {nr});
    const QString fatura = QStringLiteral("A FATURA ") + nove(nr);
    // An unknown number, a deleted invoice and a live invoice under a deleted receivable all end
    // in the same refusal. The empty result has to be tested first, since the other two tests read
    // its first row.
    if (r.vazio() || r.primeira().texto(u"SIT_REG") != u"E" || r.primeira().texto(u"SIT_RECEITA") != u"E")
        throw Recusa{recusa(fatura + QStringLiteral(" NÃO FOI LOCALIZADA OU FOI EXCLUIDA") + nada)};
    const db::Linha &l = r.primeira();
    const ClientePrevisao &cli = ctx.cliente;
    // The kind of party is compared when the chosen customer has one. A group is then matched by
    // cMZ and a single customer by cRS: with group 10 chosen, an invoice with cRS 12 and cMZ 10
    // belongs, while with customer 10 chosen alone it does not.
    const bool doCliente = (!cli.IDtRS || v::codigoDoBanco(l.campo(u"IDtRS")) == cli.IDtRS)
                        && (cli.grupo ? v::codigoDoBanco(l.campo(u"cMZ")) == cli.CMZ
                                      : v::codigoDoBanco(l.campo(u"cRS")) == cli.CRS);
    // Without a defined customer this scope refuses every invoice, whatever the comparison above
    // gave. Under QualquerCliente the mismatch is let through.
    if (escopo == Escopo::ClienteEscolhido && (!cli.definido() || !doCliente))
        throw Recusa{recusa(fatura + QStringLiteral(" NÃO PERTENCE AO CLIENTE SELECIONADO") + nada)};
    FaturaTravada f;
    f.NR_FATURA = nr;
    f.cliente.IDtRS = v::codigoDoBanco(l.campo(u"IDtRS"));
    f.cliente.CRS = v::codigoDoBanco(l.campo(u"cRS"));
    f.cliente.CMZ = v::codigoDoBanco(l.campo(u"cMZ"));
    // Recorded under either scope, because gravarPosicao accepts other customers' invoices and
    // must still know whose batch to create.
    f.doEscolhido = cli.definido() && doCliente;
    f.vencimento = dataDoBanco(l.campo(u"DT_VCTO"));
    f.SPS = v::codigoDoBanco(l.campo(u"SPS"));
    switch (exige) {
    case Exige::Aberta:
        if (!f.SPS || *f.SPS > SPS_ULTIMO_ABERTO)
            throw Recusa{recusa(fatura + QStringLiteral(" NÃO ESTA EM ABERTO") + nada)};
        break;
    // The optional is compared as a whole, so an empty status differs from the constant and is
    // refused without a separate test.
    case Exige::AguardaPosicao:
        if (f.SPS != SPS_AGUARDA_POSICAO)
            throw Recusa{recusa(fatura + QStringLiteral(" NÃO ESTA AGUARDANDO A POSIÇÃO DO CLIENTE") + nada)};
        break;
    }
    return f;
}

// The forecast screen, whose writers' tags ("F-0509-00nnn") a failed save carries.
constexpr qint32 kFormPrevisao = 509;
// Each number is handed to NoPasso together with its writer's name. The same pair must be used
// wherever that table is written outside its helper, as gravarPosicao and encerrarPrevisoes do, so
// a failure carries the same tag from either place.
constexpr int GRAVAR_FIN_PREVPAG = 82, GRAVAR_FIN_PREVPAG_ARQDADOS_RECEITA = 86, GRAVAR_FIN_RECEITA_FATURA = 88,
              GRAVAR_FIN_RECEITA_FATURA_PREVPAG = 107;

// A save of the forecast: one transaction; a database failure inside one of its
// writers goes out naming that writer.
template <typename F>
ResultadoPrevisao salvar(F &&unidade)
{
    // The step lives outside the unit because comPassos needs it after a failure has already left
    // the lambda. It is cleared when the unit starts, so a failure before the first writer is not
    // blamed on an earlier step. The units undo nothing themselves: a refusal halfway through a
    // list relies on the transaction around them.
    db::PassoAtual passo;
    return db::comPassos(kFormPrevisao, passo, [&] {
        return detalhe::comRecusa<ResultadoPrevisao>([&](db::Conexao &c) {
            passo = {};
            return unidade(c, passo);
        });
    });
}

// The invoice's status (GRAVAR_FIN_RECEITA_FATURA).
void gravarStatus(db::Conexao &c, db::PassoAtual &passo, qint32 nr, std::optional<qint32> sps)
{
    // STATUS_PREVISAO answers nothing for a mode and step without a rule. The invoice then keeps
    // its status instead of having it overwritten with NULL.
    if (!sps)
        return;
    const db::NoPasso no(passo, GRAVAR_FIN_RECEITA_FATURA, "GRAVAR_FIN_RECEITA_FATURA");
    c.executar(QStringLiteral("UPDATE fin_receita_fatura SET SPS = ? WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
               {*sps, nr});
}

// A new batch of the customer, with the status of its step; its key.
qint32 criarLote(db::Conexao &c, db::PassoAtual &passo, const ContextoPrevisao &ctx, const ClientePrevisao &cliente)
{
    const db::NoPasso no(passo, GRAVAR_FIN_PREVPAG, "GRAVAR_FIN_PREVPAG");
    // The position step makes a batch of kind 2, any other step one of kind 1. The status also
    // follows the step, through the PREVERPGTO mode.
    const qint32 especie = ctx.pse == PASSO_POSICAO ? 2 : 1;
    // Read once, so the date and the hour come from the same instant; two readings around midnight
    // could pair the old day with the new hour.
    const db::DataHoraBanco agora = db::dataHoraBanco();
    c.executar(QStringLiteral("INSERT INTO fin_prevpag (IDtPrevPag, IDePrevPag, IDtRS, CRS, CMZ, CUS, DT_EM, HR_EM, "
                              "SPS, SIT_REG) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               {especie, v::codigo(cliente.IDtRS), v::codigo(cliente.CRS), v::codigo(cliente.CMZ),
                v::codigoOuNulo(ctx.CUS), agora.data, agora.hora,
                v::codigo(STATUS_PREVISAO(modo::PREVERPGTO, ctx.pse))});
    // The generated key belongs to the last insert of this connection, so no other insert may come
    // between the statement above and this call.
    return static_cast<qint32>(c.ultimoId());
}

// The batch named on the screen, under lock; refused when it is gone.
qint32 travarLote(db::Conexao &c, qint32 lote)
{
    // The lock keeps the batch in place until the action ends, so an invoice cannot be filed into
    // a batch that another workstation is deleting. Call it after travarFatura: taking the batch
    // before the invoice would reverse the order the other actions use and could deadlock with
    // them.
    if (!c.valor(QStringLiteral("SELECT NR_PrevPag FROM fin_prevpag WHERE NR_PrevPag = ? AND SIT_REG = 'E' FOR UPDATE"),
                 {lote}))
        throw Recusa{recusa(QStringLiteral("O LOTE DE PREVISÃO ") + QString::number(lote)
                            + QStringLiteral(" NÃO EXISTE MAIS ,NADA FOI GRAVADO !"))};
    return lote;
}

// The invoice's row of the batch: the first batch and the original due date stay;
// the document and the forecast date change when given.
void gravarArqDados(db::Conexao &c, db::PassoAtual &passo, qint32 lote, qint32 nr, std::optional<QDate> original,
                    std::optional<QDate> previsao, const QString &ir)
{
    const db::NoPasso no(passo, GRAVAR_FIN_PREVPAG_ARQDADOS_RECEITA, "GRAVAR_FIN_PREVPAG_ARQDADOS_RECEITA");
    // The update part leaves out NR_PRevPag and DT_VCTO, and that omission is what preserves the
    // first batch and the original due date. COALESCE keeps the stored value when the new one is
    // NULL: a row with forecast 20/05 that is saved again without a date still has 20/05. DT_VCTO
    // is the original due date in this table and DT_PrevPag the forecast.
    c.executar(QStringLiteral("INSERT INTO fin_prevpag_arqdados_receita (NR_PRevPag, NR_FATURA, DT_VCTO, DT_PrevPag, "
                              "IR_CLIENTE, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E') ON DUPLICATE KEY UPDATE "
                              "IR_CLIENTE = COALESCE(VALUES(IR_CLIENTE), IR_CLIENTE), "
                              "DT_PrevPag = COALESCE(VALUES(DT_PrevPag), DT_PrevPag)"),
               {lote, nr, data(original), data(previsao), v::texto(ir, kLarguraIrCliente)});
}

// The invoice's current forecast: the batch in hand and the forecast date, when given.
// The document is the one of the first position: a later one changes the batch's
// row, not this record.
void gravarPrevisaoFatura(db::Conexao &c, db::PassoAtual &passo, qint32 lote, qint32 nr,
                          std::optional<QDate> previsao, const QString &ir)
{
    const db::NoPasso no(passo, GRAVAR_FIN_RECEITA_FATURA_PREVPAG, "GRAVAR_FIN_RECEITA_FATURA_PREVPAG");
    // DT_VCTO means something else here than in the batch's row: it holds the forecast date, which
    // lerRelatorio reads as DT_PREVPAG and encerrarPrevisoes as the forecast. The batch number is
    // replaced on every save, so this record points at the current batch. IR_CLIENTE is left out
    // of the update, so a correction typed later reaches the batch's row alone.
    c.executar(QStringLiteral("INSERT INTO fin_receita_fatura_prevpag (NR_FATURA, NR_PrevPag, DT_VCTO, IR_CLIENTE, "
                              "SIT_REG) VALUES (?, ?, ?, ?, 'E') ON DUPLICATE KEY UPDATE NR_PrevPag = VALUES(NR_PrevPag), "
                              "DT_VCTO = COALESCE(VALUES(DT_VCTO), DT_VCTO)"),
               {nr, lote, data(previsao), v::texto(ir, kLarguraIrCliente)});
}

std::vector<qint32> semRepetir(const std::vector<qint32> &faturas)
{
    // Keeps the first occurrence and the order given: 7, 3, 7 becomes 7, 3. Without it a repeated
    // tick would lock, write and count the same invoice twice.
    std::vector<qint32> r;
    QSet<qint32> vistas;
    for (qint32 f : faturas)
        if (!vistas.contains(f)) {
            vistas.insert(f);
            r.push_back(f);
        }
    return r;
}

} // namespace

// ---- Status rule ------------------------------------------------------------------------

std::optional<qint32> STATUS_PREVISAO(QStringView m, std::optional<qint32> pse, std::optional<QDate> previsao,
                                      std::optional<QDate> vencimento)
{
    // In this mode the step alone decides, and the two dates are ignored. A missing step is looked
    // up as 0.
    if (m == modo::PREVERPGTO) {
        switch (pse.value_or(0)) {
        case PASSO_PLANILHA: return SPS_PLANILHA;
        case PASSO_PREVISAO: return SPS_ENCERRADO;
        case PASSO_IMPORTAR: return SPS_DATA_AGENDADA;
        case PASSO_POSICAO: return SPS_AGUARDA_POSICAO;
        default: return std::nullopt;
        }
    }
    // Ignores the step and compares dates. A forecast of 10/05 against a due date of 10/05 gives
    // SPS_DATA_VENCIMENTO, and 12/05 gives SPS_DATA_AGENDADA. If either date is missing the result
    // is SPS_DATA_AGENDADA too, so callers must pass the original due date, not one the forecast
    // has already moved.
    if (m == modo::ENCERRAR)
        return previsao && vencimento && *previsao == *vencimento ? SPS_DATA_VENCIMENTO : SPS_DATA_AGENDADA;
    if (m == modo::CARPGTO)
        return pse == PASSO_POSICAO ? std::optional<qint32>(SPS_AGUARDA_POSICAO) : std::nullopt;
    if (m == modo::RETIRAR)
        return pse == PASSO_POSICAO ? std::optional<qint32>(SPS_RETIRADA) : std::nullopt;
    // Yields a status whatever the step, which is why encerrarPrevisoes may dereference this
    // answer directly.
    if (m == modo::FECHARPREVPAG)
        return SPS_ENCERRADO;
    return std::nullopt;
}

db::Consulta condicaoCliente(const ClientePrevisao &c, const QString &alias)
{
    // Builds a fragment that starts with AND, to be appended to a WHERE or to a join's ON. An
    // empty customer adds nothing and so restricts nothing; a caller that must not reach other
    // customers has to test definido() first, as casarCronograma does.
    db::Consulta q;
    if (c.IDtRS)
        q.add(QStringLiteral("AND %1.IDtRS = ?").arg(alias), {*c.IDtRS});
    if (c.grupo && c.CMZ)
        q.add(QStringLiteral("AND %1.cMZ = ?").arg(alias), {*c.CMZ});
    else if (!c.grupo && c.CRS)
        q.add(QStringLiteral("AND %1.cRS = ?").arg(alias), {*c.CRS});
    return q;
}

// ---- Customers ---------------------------------------------------------------------------

QStringList clientesPrevisao()
{
    // Lists the names of customers that are live both in the register and in their financial
    // record and have ConPGTO set to 'S'. The list carries names without codes; localizarParte
    // finds the codes for a name.
    return db::lerLista(QStringLiteral("ARVENTIS"),
                        QStringLiteral("SELECT A.RAZAO_SOCIAL FROM SIS_RS_CLIENTE A "
                                       "JOIN SIS_RS_CLIENTE_FINANCEIRO B ON B.CRS = A.CRS "
                                       "WHERE A.SIT_REG = 'E' AND B.SIT_REG = 'E' AND B.ConPGTO = 'S' "
                                       "ORDER BY A.RAZAO_SOCIAL"),
                        {}, false)
        .valor;
}

std::optional<ParteRegistro> localizarParte(const QString &tipo, const QString &nome)
{
    // The kinds the forecast names, and whether their rows carry a head office; the
    // register comes from the party-type map.
    static const std::map<QString, bool> tipos = {
        {QStringLiteral("CLIENTE"), true},        {QStringLiteral("SUBCLIENTE"), false},
        {QStringLiteral("FUNCIONARIO"), false},   {QStringLiteral("FORNECEDOR"), true},
        {QStringLiteral("ORGAO PUBLICO"), false}, {QStringLiteral("TRANSPORTADORA"), false},
        {QStringLiteral("SOCIO"), false},         {QStringLiteral("BANCO"), false},
        {QStringLiteral("ADMINISTRADORA"), false}, {QStringLiteral("EMPRESA"), false},
        {QStringLiteral("CONTABILIDADE"), false}, {QStringLiteral("ARMAZEM"), false},
        {QStringLiteral("PS PUBLICO"), false},    {QStringLiteral("CARTORIO"), false},
        {QStringLiteral("SEGURADORA"), false},    {QStringLiteral("AGENTE IMOBILIARIO"), false},
    };
    const auto it = tipos.find(tipo);
    const db::TipoParte *t = db::tipoPartePorNome(tipo);
    // Two lookups have to agree: the local map says whether CMZ may be selected, and the
    // party-type map says which table to read. A kind absent from either, or an empty name, finds
    // nobody and no query is run.
    if (it == tipos.end() || !t || nome.isEmpty())
        return std::nullopt;
    const bool comMatriz = it->second;
    // The table name is spliced in from the type map, while the name searched for is bound. CMZ is
    // selected just for the kinds that have it, since naming a column a table lacks would fail the
    // whole statement. The IS NULL test is needed because NULL <> 4 is not true in SQL and would
    // drop rows without IDcRS. Among equal names the lowest CRS is taken.
    const db::Resultado r =
        db::lerEm(QStringLiteral("ARVENTIS"),
                  QStringLiteral("SELECT %1RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM %2 WHERE RAZAO_SOCIAL = ? "
                                 "AND SIT_REG = 'E' AND (IDcRS IS NULL OR IDcRS <> 4) ORDER BY CRS LIMIT 1")
                      .arg(comMatriz ? QStringLiteral("CMZ, ") : QString(), t->registro.toString()),
                  {nome});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteRegistro p;
    p.CRS = static_cast<qint32>(l.inteiro(u"CRS"));
    p.IDtRS = v::codigoDoBanco(l.campo(u"IDtRS"));
    p.IDcRS = v::codigoDoBanco(l.campo(u"IDcRS"));
    // The result has this column only when it was selected above, so the same flag guards the
    // read.
    if (comMatriz)
        p.CMZ = v::codigoDoBanco(l.campo(u"CMZ"));
    p.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    return p;
}

// ---- Invoice search ----------------------------------------------------------------------

QString colunaDataFiltro(const QString &campo)
{
    // The prefixes are table aliases, so a statement using these columns must join the invoice as
    // A1 and the exit note as K. For "Data NFFat" adicionarFiltroData supplies the alias itself,
    // because the statements name that table differently.
    if (campo == u"Data Emissão")
        return QStringLiteral("A1.DT_EM");
    if (campo == u"Data Vencto")
        return QStringLiteral("A1.DT_VCTO");
    if (campo == u"Data NF")
        return QStringLiteral("K.DT_DF");
    if (campo == u"Data NFFat")
        return QStringLiteral("A2.DT_NFFat");
    return QString();
}

std::optional<QString> recusaFiltroData(const texto::EntradasFiltroData &e)
{
    // An empty answer means the input is accepted; otherwise the text says what is wrong. No type
    // chosen and an untouched mask are both accepted, as they filter nothing.
    const QString &t = e.tipo;
    if (t.isEmpty())
        return std::nullopt;
    if (t == u"PERIODO") {
        const auto i = texto::lerDataBrasil(e.inicio), f = texto::lerDataBrasil(e.fim);
        if (!i || !f)
            return QStringLiteral("período incompleto");
        // Equal dates pass, which makes a one-day period valid.
        if (*f < *i)
            return QStringLiteral("fim antes do início");
        return std::nullopt;
    }
    if (e.data == vazioDoTipo(t))
        return std::nullopt;
    // Day, month and year are checked each in its own range, so MES/ANO "13/2024" is refused,
    // while DIA/MES "31/02" passes and simply matches no row. A full date goes through
    // lerDataBrasil instead. The pieces read here are the ones adicionarFiltroData reads again and
    // dereferences.
    bool ok = false;
    if (t == u"DIA/MES/ANO")
        ok = texto::lerDataBrasil(e.data).has_value();
    else if (t == u"MES/ANO")
        ok = peca(e.data, 1, 2, 1, 12) && peca(e.data, 4, 4, 1, 9999);
    else if (t == u"ANO")
        ok = peca(e.data, 1, 4, 1, 9999).has_value();
    else if (t == u"DIA/ANO")
        ok = peca(e.data, 1, 2, 1, 31) && peca(e.data, 4, 4, 1, 9999);
    else if (t == u"DIA/MES")
        ok = peca(e.data, 1, 2, 1, 31) && peca(e.data, 4, 2, 1, 12);
    else
        return QStringLiteral("tipo de data desconhecido");
    return ok ? std::nullopt : std::optional<QString>(QStringLiteral("data incompleta"));
}

// The text opens a subquery and leaves it unclosed. The criteria are appended to its WHERE, then
// the closing bracket, the order and the limit follow, so the sequence of the add calls is part of
// the statement's syntax. A new criterion belongs before the bracket, where the aliases A, A1 and
// A2 are still visible.
db::Consulta consultaSelecao(const FiltroFaturas &f, int limite)
{
    // One line per invoice: the notes, billings, pre-invoices and references joined to
    // its receivable would repeat it, and a repeated invoice was counted again in the
    // list's count and sent again in the customer's spreadsheet. The line kept carries
    // the receivable's first note, billing, pre-invoice and reference.
    db::Consulta q(QStringLiteral(
        "SELECT S.* FROM (SELECT A.IDtRS, A.cRS, A.vOrig, A.vDESC, A.DOCUMENTO, "
        "A1.NR_FATURA, A1.NR_RECEITA, A1.NR_PAR, A1.DT_VCTO, A1.DT_EM, A1.vFATURA, A1.OBSERVACAO, A1.vACRE, A1.SPS, "
        "A2.mDFat, A2.NR_NFFat, A2.DT_NFFat, A2.NR_CTRLS, A2.NR_ERM, AF1A.TIPO_CTRLS, AF1B.PRC_ERM, AF1B.DT_FIN, "
        "M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, "
        "FAT.nFat, FAT.vTotFat, FAT.vTotFrete, FAT.vTotSeguro, FAT.vTotOutros, FAT.vTotDesc, FAT.vTotIPI, "
        "FAT.vTotIST, FAT.vTotReceita, FAT1.NR_FAT, FAT2.NR_NFE, FAT2.DT_NFE, FAT2.QTD_ITEM, "
        "FAT3.CTRL, FAT3.NR_CTRL, FAT3.DT_CTRL, FAT3.ORDEM_COMPRA, FAT3.PN_CLIENTE, "
        "F.QTD_IPRNF, F.PRNF, F.vTotPROD, F.vTotNF, Z.STATUS, TR.TIPO_RS, "
        "CASE WHEN A.IDtRS IN (1, 2) THEN R1.RAZAO_SOCIAL WHEN A.IDtRS = 3 THEN R3.RAZAO_SOCIAL "
        "WHEN A.IDtRS = 7 THEN R7.RAZAO_SOCIAL WHEN A.IDtRS = 8 THEN R8.RAZAO_SOCIAL "
        "WHEN A.IDtRS = 9 THEN R9.RAZAO_SOCIAL WHEN A.IDtRS = 10 THEN R10.RAZAO_SOCIAL "
        "WHEN A.IDtRS = 11 THEN R11.RAZAO_SOCIAL END AS RAZAO_SOCIAL, K.NR_DF, "
        "ROW_NUMBER() OVER (PARTITION BY A1.NR_FATURA "
        "ORDER BY A2.ARV_ID, FAT.nFat, FAT1.NR_FAT, FAT3.nRefPrnf) AS N_LINHA "
        "FROM fin_receita A "
        "JOIN fin_receita_fatura A1 ON A1.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN fin_receita_nffatura A2 ON A2.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN derec_ctrls_idtipo AF1A ON AF1A.IDtCTRLS = A2.IDtCTRLS "
        "LEFT JOIN derec_ctrls_protocolo AF1B ON AF1B.NR_ERM = A2.NR_ERM "
        "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO "
        "LEFT JOIN FINZTR_OPFI B ON B.OPFI = A1.OPFI "
        "LEFT JOIN FINZTR_OPFI_FORMA B1 ON B1.fOPFI = A1.fOPFI "
        "LEFT JOIN FINZTR_OPFI_TIPO B2 ON B2.tOPFI = B1.tOPFI "
        "LEFT JOIN fatlog_faturamento FAT ON FAT.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN fatlog_faturamento_relfat FAT1 ON FAT1.nFat = FAT.nFat "
        "LEFT JOIN fatlog_fatfiscal FAT2 ON FAT2.NR_Fat = FAT1.NR_FAT "
        "LEFT JOIN fiscal_arqlf_ref_prnf FAT3 ON FAT3.NR_FISCAL = FAT2.NR_FISCAL "
        "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = FAT2.NR_FISCAL "
        "LEFT JOIN FIN_OCC AOCC ON AOCC.NR_OCC = FAT2.NR_OCC "
        "LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = FAT2.NR_FISCAL "
        "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS "
        "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS "
        "LEFT JOIN SIS_RS_CLIENTE R1 ON A.IDtRS IN (1, 2) AND R1.CRS = A.cRS "
        "LEFT JOIN SIS_RS_FUNCIONARIO R3 ON A.IDtRS = 3 AND R3.CRS = A.cRS "
        "LEFT JOIN SIS_RS_SOCIO R7 ON A.IDtRS = 7 AND R7.CRS = A.cRS "
        "LEFT JOIN sis_rs_instituicao_financeira R8 ON A.IDtRS = 8 AND R8.CRS = A.cRS "
        "LEFT JOIN SIS_RS_ADMINISTRADORA R9 ON A.IDtRS = 9 AND R9.CRS = A.cRS "
        "LEFT JOIN SIS_RS_EMPRESA R10 ON A.IDtRS = 10 AND R10.CRS = A.cRS "
        "LEFT JOIN SIS_RS_CONTABILIDADE R11 ON A.IDtRS = 11 AND R11.CRS = A.cRS "
        "WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E' AND A1.SPS <= ?"),
        {SPS_ULTIMO_ABERTO});
    // The criteria act before ROW_NUMBER counts. For a receivable with notes 100 and 101, a filter
    // on 101 removes the row of 100 first, so the row of 101 gets number 1 and the invoice is
    // listed. Filtering outside, after the numbering, would lose that invoice.
    adicionarFiltroData(q, f.data);
    adicionarCriteriosFatura(q, f);
    // Criteria on A2 also drop receivables that have no note at all: the left join gives them
    // NULL, and NULL equals no value.
    if (f.tipoCtrls)
        q.add(QStringLiteral("AND A2.IDtCTRLS = ?"), {*f.tipoCtrls});
    if (f.nrCtrls)
        q.add(QStringLiteral("AND A2.NR_CTRLS = ?"), {*f.nrCtrls});
    if (f.nrErm)
        q.add(QStringLiteral("AND A2.NR_ERM = ?"), {*f.nrErm});
    if (!f.occ.isEmpty())
        q.add(QStringLiteral("AND AOCC.OCC = ?"), {f.occ});
    if (f.modeloNota) {
        q.add(QStringLiteral("AND A2.mDFat = ?"), {*f.modeloNota});
        // A note number narrows the list only with its model.
        if (f.nrNota)
            q.add(QStringLiteral("AND A2.NR_NFFat = ?"), {*f.nrNota});
    }
    if (f.dataNota)
        q.add(QStringLiteral("AND A2.DT_NFFat = ?"), {v::data(*f.dataNota)});
    // Closes the subquery and keeps the first numbered row of each invoice. From here on only the
    // columns of S can be named.
    q.add(QStringLiteral(") AS S WHERE S.N_LINHA = 1"));
    q.add(ordemSelecao(f.ordem));
    // Fetches one row beyond the limit: with a limit of 500, a 501st row shows that the list was
    // cut.
    q.add(QStringLiteral("LIMIT ") + QString::number(limite + 1));
    return q;
}

db::Resultado lerSelecao(const FiltroFaturas &f, int limite)
{
    db::Conexao c = detalhe::abrirArventis();
    return c.consultar(consultaSelecao(f, limite));
}

// Reads one header for the filter. When several receivables match, the ordering by invoice number
// decides which one is shown and the rest are ignored, so the filter is expected to be narrow.
std::optional<db::Linha> lerCabecalhoExtrato(const FiltroFaturas &f)
{
    db::Consulta q(QStringLiteral(
        "SELECT A1.NR_FATURA, A1.DT_VCTO, A1.DT_PPGTO, A1.vFATURA, A.DOCUMENTO, "
        "ANF.mDFat, ANF.NR_NFFat, ANF.DT_NFFat, AF1.nFat, FRF.NR_Fat, FRF.QTD_ITEM, FRF.vTotFat, "
        "AOCC.OCC, A3.IR_CLIENTE, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI "
        "FROM fin_receita A "
        // A receivable without invoice rows still has its note and billing to show.
        "LEFT JOIN fin_receita_fatura A1 ON A1.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN fin_receita_nffatura ANF ON ANF.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN fatlog_faturamento AF1 ON AF1.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN fatlog_faturamento_relfat FR ON FR.nFat = AF1.nFat "
        "LEFT JOIN fatlog_fatfiscal FRF ON FRF.NR_Fat = FR.NR_FAT "
        "LEFT JOIN FIN_OCC AOCC ON AOCC.NR_OCC = FRF.NR_OCC "
        "LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = FRF.NR_FISCAL "
        "LEFT JOIN fin_receita_fatura_prevpag A3 ON A3.FATURA_VIVA = A1.NR_FATURA "
        "LEFT JOIN FINZTR_OPFI B ON B.OPFI = A.OPFI "
        "LEFT JOIN FINZTR_OPFI_FORMA B1 ON B1.fOPFI = A.fOPFI "
        "LEFT JOIN FINZTR_OPFI_TIPO B2 ON B2.tOPFI = B1.tOPFI "
        "LEFT JOIN derec_ctrls S1 ON S1.NR_CTRLS = AF1.NR_CTRLS "
        "WHERE A.SIT_REG = 'E'"));
    // The note table is called ANF in this statement, so the alias is passed instead of the
    // default A2. The other filter columns need no change, because A1 and K have the same names
    // here as in the selection.
    adicionarFiltroData(q, f.data, QStringLiteral("ANF"));
    adicionarCriteriosFatura(q, f);
    // The control number and the ERM number are compared in derec_ctrls, reached through the
    // billing, whereas the selection compares them in the receivable's note row.
    if (f.nrCtrls)
        q.add(QStringLiteral("AND S1.NR_CTRLS = ?"), {*f.nrCtrls});
    if (f.nrErm)
        q.add(QStringLiteral("AND S1.NR_ERM = ?"), {*f.nrErm});
    if (!f.occ.isEmpty())
        q.add(QStringLiteral("AND AOCC.OCC = ?"), {f.occ});
    if (f.modeloNota)
        q.add(QStringLiteral("AND ANF.mDFat = ?"), {*f.modeloNota});
    // In this statement the note number filters on its own; it does not depend on a model being
    // given as it does in consultaSelecao.
    if (f.nrNota)
        q.add(QStringLiteral("AND ANF.NR_NFFat = ?"), {*f.nrNota});
    if (f.dataNota)
        q.add(QStringLiteral("AND ANF.DT_NFFat = ?"), {v::data(*f.dataNota)});
    q.add(QStringLiteral("ORDER BY A1.NR_FATURA LIMIT 1"));
    db::Conexao c = detalhe::abrirArventis();
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

db::Resultado lerItensExtrato(qint64 nFat)
{
    // One line per combination of the joined rows: an item under two shipping controls,
    // two exit files or two invoice notes is listed once for each, as the statement always was.
    db::Conexao c = detalhe::abrirArventis();
    // Starts from the billing and follows left joins down to the items, so a live billing with no
    // returned items still gives one row, with the item columns NULL. A number that matches no
    // live billing gives an empty result.
    return c.consultar(QStringLiteral(
                           "SELECT AF.NR_OS, P.NOME_PRODUTO, P1.PN_CLIENTE, A2.NR_NFE, A2.DT_NFE, AFO.SERIAL_CLIENTE, "
                           "A2.vTotReceita, F3.NR_DF, F3.DT_EM AS DT_DF "
                           "FROM fatlog_faturamento A "
                           "LEFT JOIN fatlog_faturamento_relfat A1 ON A1.nFat = A.nFat "
                           "LEFT JOIN fatlog_fatfiscal A2 ON A2.NR_Fat = A1.NR_FAT "
                           "LEFT JOIN fin_receita_nffatura B1 ON B1.NR_RECEITA = A.NR_RECEITA "
                           "LEFT JOIN fiscal_lfrelretorno AF ON AF.NR_FISCAL = A2.NR_FISCAL "
                           "LEFT JOIN OS AFO ON AFO.NR_OS = AF.NR_OS "
                           "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = AF.CODPROD "
                           "LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.CODPROD = AF.CODPROD AND P1.SIT_REG = 'E' "
                           "LEFT JOIN DEREC_CTRLS_ARQPEDIDO B4 ON B4.NR_FISCAL = AF.NR_FISCAL "
                           "LEFT JOIN fiscal_arqlf_arqsaida F1 ON F1.NR_FISCAL = AF.NR_FISCAL "
                           "LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = AF.NR_FISCAL "
                           "WHERE A.SIT_REG = 'E' AND A.nFat = ? "
                           "ORDER BY AF.nRelRetorno, P1.cPNCLIENTE, B4.ARV_ID, F1.RMX, F3.NR_DF"),
                       {nFat});
}

// ---- Forecast report -----------------------------------------------------------------------

db::Resultado lerRelatorio(int limite)
{
    // Three dates must not be confused. After a forecast moves an invoice from 10/05 to 20/05,
    // DT_VCTO is 20/05, DT_PREVPAG is 20/05 and DT_VCTO_ORIGINAL is 10/05. The join with the
    // note's items repeats an invoice once per item, so rows are not a count of invoices. The
    // customer name is looked up for IDtRS 1 and 2 and is NULL for the rest.
    db::Consulta q(QStringLiteral(
                       "SELECT A1.NR_FATURA, A1.DT_VCTO, A1.vFATURA, ANF.mDFat, ANF.NR_NFFat, ANF.DT_NFFat, "
                       "K.NR_DF, K.DT_EM AS DT_DF, AOCC.OCC, F1.infAdProd, F1.PN_CLIENTE, F2.QTD_IPRNF, "
                       "S.NR_PrevPag, S.DT_VCTO AS DT_PREVPAG, S.IR_CLIENTE, AD.DT_VCTO AS DT_VCTO_ORIGINAL, "
                       "R.RAZAO_SOCIAL "
                       "FROM fin_receita A "
                       "JOIN fin_receita_fatura A1 ON A1.NR_RECEITA = A.NR_RECEITA "
                       "LEFT JOIN fin_receita_nffatura ANF ON ANF.NR_RECEITA = A.NR_RECEITA "
                       "LEFT JOIN fatlog_faturamento AF1 ON AF1.nFat = A.nFAT "
                       "LEFT JOIN fatlog_faturamento_relfat FR ON FR.nFat = AF1.nFat "
                       "LEFT JOIN fatlog_fatfiscal FRF ON FRF.NR_Fat = FR.NR_FAT "
                       "LEFT JOIN FIN_OCC AOCC ON AOCC.NR_OCC = AF1.NR_OCC "
                       "LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = FRF.NR_FISCAL "
                       "LEFT JOIN fiscal_arqlf_relnota F1 ON F1.NR_FISCAL = FRF.NR_FISCAL "
                       "LEFT JOIN FISCAL_ARQLF F2 ON F2.NR_FISCAL = FRF.NR_FISCAL "
                       "LEFT JOIN fin_receita_fatura_prevpag S ON S.FATURA_VIVA = A1.NR_FATURA "
                       "LEFT JOIN fin_prevpag_arqdados_receita AD ON AD.FATURA_VIVA = A1.NR_FATURA "
                       "LEFT JOIN SIS_RS_CLIENTE R ON A.IDtRS IN (1, 2) AND R.CRS = A.cRS "
                       "WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E' AND A1.SPS = ?"),
                   {SPS_AGUARDA_POSICAO});
    // The limit counts rows, not invoices, so the cut can fall between two items of the same
    // invoice. One extra row is asked for, as in the selection.
    q.add(QStringLiteral("ORDER BY A1.DT_VCTO, A1.NR_FATURA, F1.nRelNota LIMIT ") + QString::number(limite + 1));
    db::Conexao c = detalhe::abrirArventis();
    return c.consultar(q);
}

// ---- Schedule import -------------------------------------------------------------------------

std::vector<LinhaCasada> casarCronograma(const ClientePrevisao &cliente, const std::vector<LinhaCronograma> &linhas)
{
    // The answer has one entry per schedule line, in the order given, including lines that matched
    // nothing; their invoice number stays empty.
    std::vector<LinhaCasada> r;
    if (linhas.empty())
        return r;
    db::Conexao c = detalhe::abrirArventis();
    // Without a customer nothing can match: another customer's invoices are never taken.
    const db::Consulta escopo = cliente.definido() ? condicaoCliente(cliente, QStringLiteral("B"))
                                                   : db::Consulta(QStringLiteral("AND 1 = 0"));
    // One read per note, however many lines repeat it.
    QHash<qint64, db::Resultado> porNota;
    for (const LinhaCronograma &l : linhas) {
        if (porNota.contains(l.nota))
            continue;
        // The conditions on the receivable and the invoice sit in the ON clauses on purpose. In
        // the WHERE they would remove the whole row when no open invoice of this customer exists,
        // and with it the note's number and date that the grid still shows.
        db::Consulta q(QStringLiteral("SELECT A.NR_NFFAT, A.DT_NFFAT, C.NR_FATURA, C.vFATURA "
                                      "FROM fatlog_faturamento A "
                                      "LEFT JOIN fin_receita B ON B.nFAT = A.nFat AND B.SIT_REG = 'E'"));
        // This has to be added right after the first join, so that it extends that join's ON. The
        // bound values follow the same order as the text.
        q.add(escopo);
        // NR_FATURA IS NULL is 0 for a real invoice and 1 for none, so real invoices come first.
        // For a note with open instalments due 10/05 and 10/06 the first row is the one due 10/05;
        // once that one is past the open statuses, the first row is the one due 10/06.
        q.add(QStringLiteral("LEFT JOIN fin_receita_fatura C ON C.NR_RECEITA = B.NR_RECEITA AND C.SIT_REG = 'E' "
                             "AND C.SPS <= ? WHERE A.SIT_REG = 'E' AND A.NR_NFFAT = ? "
                             "ORDER BY C.NR_FATURA IS NULL, C.DT_VCTO, C.NR_FATURA, A.nFat"),
              {SPS_ULTIMO_ABERTO, l.nota});
        porNota.insert(l.nota, c.consultar(q));
    }
    // One grid line per schedule line: a note of several instalments gives its first
    // open one, in due-date order; a line without an invoice keeps the note's data.
    for (const LinhaCronograma &l : linhas) {
        // value returns a temporary, and binding it to this const reference keeps it alive to the
        // end of the iteration, which the row reference below depends on. The key is present
        // because the loop above has read every note in the list.
        const db::Resultado &res = porNota.value(l.nota);
        LinhaCasada lc;
        lc.origem = l;
        if (!res.vazio()) {
            const db::Linha &row = res.primeira();
            lc.NR_FATURA = v::codigoDoBanco(row.campo(u"NR_FATURA"));
            // The amount belongs to the invoice and is filled in only along with it; the note's
            // number and date below come from the billing and are filled in either way.
            if (lc.NR_FATURA)
                lc.valor = v::dinheiroDoBanco(row.campo(u"vFATURA"));
            lc.nrNota = row.nulo(u"NR_NFFAT") ? std::nullopt : std::optional<qint64>(row.inteiro(u"NR_NFFAT"));
            lc.dataNota = dataDoBanco(row.campo(u"DT_NFFAT"));
        }
        r.push_back(lc);
    }
    return r;
}

// ---- Writers ---------------------------------------------------------------------------------

ResultadoPrevisao confirmarFaturas(const ContextoPrevisao &ctx, const std::vector<qint32> &faturas)
{
    // The status depends on the step alone, so it is worked out once for the whole list.
    const std::optional<qint32> sps = STATUS_PREVISAO(modo::CARPGTO, ctx.pse);
    const std::vector<qint32> nrs = semRepetir(faturas);
    // A search without a customer lists every customer's invoices, and so may the ticks.
    const Escopo escopo = ctx.cliente.definido() ? Escopo::ClienteEscolhido : Escopo::QualquerCliente;
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) {
        ResultadoPrevisao r;
        for (qint32 nr : nrs) {
            // Each invoice is locked, checked and written in turn. One that is no longer open
            // throws and ends the unit, so the refusal speaks for the whole list and not just for
            // that invoice.
            travarFatura(c, ctx, nr, Exige::Aberta, QStringLiteral(" ,NADA FOI GRAVADO !"), escopo);
            gravarStatus(c, passo, nr, sps);
            ++r.faturas;
        }
        return r;
    });
}

// Records a customer's position on one invoice: lock the invoice, settle its batch, move the due
// date if a forecast was given, then write the batch's row and the current forecast. The invoice
// must already await a position, and its status is left as it is.
ResultadoPrevisao gravarPosicao(const ContextoPrevisao &ctx, const PosicaoFatura &p)
{
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) {
        ResultadoPrevisao r;
        const FaturaTravada f = travarFatura(c, ctx, p.NR_FATURA, Exige::AguardaPosicao,
                                             QStringLiteral(" ,NADA FOI GRAVADO !"), Escopo::QualquerCliente);
        // The batch the invoice is in now, read under the invoice's lock, before the one
        // the report showed: another workstation may have positioned the invoice since,
        // and a batch of its own here would stay behind empty and open, its forecast
        // naming one batch and its batch row another.
        const std::optional<qint32> atual = v::codigoDoBanco(c.valor(
            QStringLiteral("SELECT NR_PrevPag FROM fin_receita_fatura_prevpag WHERE FATURA_VIVA = ?"), {p.NR_FATURA}));
        qint32 lote = 0;
        // The batch found in the database wins over the one on the screen. If the report showed 40
        // and the invoice is now in 43, then 43 is locked and used; 40 counts only when the
        // database has none, and a new batch is made when neither exists.
        if (atual || p.NR_PrevPag) {
            lote = travarLote(c, atual ? *atual : *p.NR_PrevPag);
        } else {
            // The batch is the chosen customer's; a report row of another customer
            // makes one of the invoice's own customer.
            lote = criarLote(c, passo, ctx, f.doEscolhido ? ctx.cliente : f.cliente);
            // Set only when a batch was made here, so the caller can tell a new batch from one
            // that was already there.
            r.loteCriado = lote;
        }
        // The forecast moves the due date; the original stays on the batch's row.
        if (p.previsao) {
            const db::NoPasso no(passo, GRAVAR_FIN_RECEITA_FATURA, "GRAVAR_FIN_RECEITA_FATURA");
            c.executar(QStringLiteral("UPDATE fin_receita_fatura SET DT_VCTO = ? WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
                       {v::data(*p.previsao), p.NR_FATURA});
        }
        // f.vencimento was read before the update above, so a first position stores the old due
        // date as the original. On a later position it already holds the moved date, but the
        // upsert leaves the stored original alone: 10/05 moved to 20/05 and then to 25/05 still
        // has 10/05 as its original.
        gravarArqDados(c, passo, lote, p.NR_FATURA, f.vencimento, p.previsao, p.IR_CLIENTE);
        gravarPrevisaoFatura(c, passo, lote, p.NR_FATURA, p.previsao, p.IR_CLIENTE);
        r.faturas = 1;
        return r;
    });
}

ResultadoPrevisao concluirImportacao(const ContextoPrevisao &ctx, const std::vector<LinhaConcluida> &linhas)
{
    // Answered before any connection is used; going on would create a batch that holds no invoice.
    if (linhas.empty()) {
        ResultadoPrevisao r;
        r.aviso = recusa(QStringLiteral("NENHUM ITEM FOI MARCADO PARA SALVAR ,NADA FOI GRAVADO !"));
        return r;
    }
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) {
        ResultadoPrevisao r;
        // Invoices first, then the batch: the order every forecast action locks in.
        std::vector<FaturaTravada> travadas;
        // All invoices are locked and checked before anything is written, so a refusal on the last
        // one comes before the batch exists.
        for (const LinhaConcluida &l : linhas) {
            FaturaTravada f = travarFatura(c, ctx, l.NR_FATURA, Exige::Aberta);
            // An earlier forecast has kept the original due date: the status compares with it.
            if (const auto original = c.valor(QStringLiteral("SELECT DT_VCTO FROM fin_prevpag_arqdados_receita "
                                                             "WHERE FATURA_VIVA = ?"),
                                              {l.NR_FATURA}))
                f.vencimento = texto::lerDataBanco(*original);
            travadas.push_back(f);
        }
        const qint32 lote = criarLote(c, passo, ctx, ctx.cliente);
        r.loteCriado = lote;
        // travadas was filled in the order of linhas, one entry for each, so the same index refers
        // to the same invoice in both. Skipping an entry in the first loop would shift the dates
        // to other invoices.
        for (size_t i = 0; i < linhas.size(); ++i) {
            const LinhaConcluida &l = linhas[i];
            gravarStatus(c, passo, l.NR_FATURA,
                         STATUS_PREVISAO(modo::ENCERRAR, ctx.pse, l.previsao, travadas[i].vencimento));
            // Stores the original due date beside the schedule's date in the new batch. The
            // invoice's own due date is not touched here, unlike in gravarPosicao.
            gravarArqDados(c, passo, lote, l.NR_FATURA, travadas[i].vencimento, l.previsao, l.IR_CLIENTE);
            ++r.faturas;
        }
        return r;
    });
}

ResultadoPrevisao encerrarPrevisoes(const ContextoPrevisao &ctx, const std::vector<qint32> &faturas)
{
    std::vector<qint32> nrs = semRepetir(faturas);
    // With the numbers in ascending order, two workstations closing overlapping lists lock the
    // shared invoices in the same sequence, and one waits for the other instead of both
    // deadlocking. The list 12, 7, 12 becomes 7, 12.
    std::sort(nrs.begin(), nrs.end());
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) {
        ResultadoPrevisao r;
        const QString nada = QStringLiteral(" ,NENHUMA PREVISÃO FOI ENCERRADA !");
        // Gathers what the writes need while the locks are being taken, so that every invoice has
        // passed its checks before the first update.
        struct Fechamento {
            qint32 nr;
            std::optional<qint32> lote;
            std::optional<QDate> previsao, original;
        };
        std::vector<Fechamento> fechar;
        for (qint32 nr : nrs) {
            const FaturaTravada f = travarFatura(c, ctx, nr, Exige::AguardaPosicao, nada, Escopo::QualquerCliente);
            const db::Resultado p = c.consultar(
                QStringLiteral("SELECT S.NR_PrevPag, S.DT_VCTO, S.IR_CLIENTE, AD.DT_VCTO AS ORIGINAL "
                               "FROM fin_receita_fatura_prevpag S "
                               "LEFT JOIN fin_prevpag_arqdados_receita AD ON AD.FATURA_VIVA = S.NR_FATURA "
                               "WHERE S.FATURA_VIVA = ?"),
                {nr});
            // Closing requires a recorded position with the customer's document. An invoice with
            // no forecast record and one whose document is empty get the same refusal, and it
            // stops the whole list.
            if (p.vazio() || p.primeira().texto(u"IR_CLIENTE").isEmpty())
                throw Recusa{recusa(QStringLiteral("A FATURA ") + nove(nr)
                                    + QStringLiteral(" NÃO TEM O DOCUMENTO DO CLIENTE") + nada)};
            const db::Linha &l = p.primeira();
            const std::optional<QDate> original = dataDoBanco(l.campo(u"ORIGINAL"));
            // Without a stored original, the due date read under the lock takes its place, so the
            // comparison that picks the status still has a date to work with.
            fechar.push_back({nr, v::codigoDoBanco(l.campo(u"NR_PrevPag")), dataDoBanco(l.campo(u"DT_VCTO")),
                              original ? original : f.vencimento});
        }
        // Several invoices can share a batch; the set makes each batch be updated once. An invoice
        // whose record names no batch is skipped here and still gets its own status below.
        QSet<qint32> lotes;
        for (const Fechamento &f : fechar)
            if (f.lote && !lotes.contains(*f.lote)) {
                lotes.insert(*f.lote);
                const db::NoPasso no(passo, GRAVAR_FIN_PREVPAG, "GRAVAR_FIN_PREVPAG");
                c.executar(QStringLiteral("UPDATE fin_prevpag SET SPS = ? WHERE NR_PrevPag = ? AND SIT_REG = 'E'"),
                           {*STATUS_PREVISAO(modo::FECHARPREVPAG, ctx.pse), *f.lote});
            }
        for (const Fechamento &f : fechar) {
            // The status comes from the dates gathered earlier: forecast equal to original gives
            // SPS_DATA_VENCIMENTO, anything else SPS_DATA_AGENDADA. No date is rewritten when
            // closing.
            gravarStatus(c, passo, f.nr, STATUS_PREVISAO(modo::ENCERRAR, ctx.pse, f.previsao, f.original));
            ++r.faturas;
        }
        return r;
    });
}

ResultadoPrevisao retirarFatura(const ContextoPrevisao &ctx, qint32 nr)
{
    return salvar([&](db::Conexao &c, db::PassoAtual &passo) {
        ResultadoPrevisao r;
        // The returned data is not needed; the call is made for its lock and its refusals. It
        // comes first because the batch lookup below counts on the invoice being held.
        travarFatura(c, ctx, nr, Exige::AguardaPosicao, QStringLiteral(" ,NADA FOI GRAVADO !"), Escopo::QualquerCliente);
        // The batch the invoice is in now, read under the invoice's lock: another
        // workstation may have removed the one the report showed and positioned the
        // invoice into a new one since, which would stay behind an invoice back at 791.
        const std::optional<qint32> lote = v::codigoDoBanco(
            c.valor(QStringLiteral("SELECT NR_PrevPag FROM fin_receita_fatura_prevpag WHERE FATURA_VIVA = ?"), {nr}));
        // The batch under lock first, so no other workstation positions an invoice into
        // it while its rows go.
        if (lote)
            c.consultar(QStringLiteral("SELECT NR_PrevPag FROM fin_prevpag WHERE NR_PrevPag = ? FOR UPDATE"), {*lote});
        gravarStatus(c, passo, nr, STATUS_PREVISAO(modo::RETIRAR, ctx.pse));
        // The whole batch goes, the rows of every invoice it holds with it; an invoice
        // without a batch only takes its status.
        if (lote)
            for (const QString &sql : {QStringLiteral("DELETE FROM fin_prevpag WHERE SIT_REG = 'E' AND NR_PrevPag = ?"),
                                       QStringLiteral("DELETE FROM fin_prevpag_arqdados_receita WHERE SIT_REG = 'E' "
                                                      "AND NR_PRevPag = ?"),
                                       QStringLiteral("DELETE FROM fin_receita_fatura_prevpag WHERE SIT_REG = 'E' "
                                                      "AND NR_PrevPag = ?")})
                c.executar(sql, {*lote});
        // Counts the invoice asked for, not the others whose rows left with the batch.
        r.faturas = 1;
        return r;
    });
}

} // namespace arv::lancamentos::previsao
