/*
 * Discount and exchange operations are built here in two stages. Titles are first staged one at a
 * time in the zxtemp_ work tables under a work number, nTroca, and can be listed or removed there.
 * Closing then reads the staged rows back, checks their invoices again, posts one payable for
 * their total and writes the stored operation under its own number, nCambio, in a single
 * transaction. Business refusals come back as a notice in the result, so a caller has to look at
 * recusa before using the numbers. The list reads share one column list and one set of joins, so
 * staged and stored rows have the same shape.
 */
#include "finance/postings/exchange/cambio_bordero.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/passo_gravacao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/motor.h"
#include "finance/ledger/nomes_escritores.h"

#include <QStringList>

#include <algorithm>

namespace arv::lancamentos::cambio {

namespace {

db::Valor usuario(const db::Sessao &s)
{
    // A session without a user number (CUS 0) is stored as NULL rather than as user 0.
    return s.CUS != 0 ? db::Valor(s.CUS) : db::Valor::nulo();
}

// INSERT of the given columns, every value bound; the names come from code.
qint64 inserir(db::Conexao &c, const QString &tabela, const Colunas &colunas)
{
    // Names, marks and values grow in the same loop, so the n-th mark always belongs to the n-th
    // name. Columns a and b give "(a,b) VALUES (?,?)" with two bound values.
    QStringList nomes, marcas;
    db::Parametros valores;
    for (const auto &[nome, valor] : colunas) {
        nomes << nome;
        marcas << QStringLiteral("?");
        valores.push_back(valor);
    }
    c.executar(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + nomes.join(u',')
                   + QStringLiteral(") VALUES (") + marcas.join(u',') + QStringLiteral(")"),
               valores);
    // The key is read on the connection that ran the insert, right after it; another insert in
    // between would change the answer.
    return c.ultimoId();
}

// Appends the audit columns to a list that must not hold them yet, since an INSERT may not name a
// column twice. SIT_REG "E" is the value the reads here filter on to find live rows.
void auditoria(Colunas &colunas, const db::Sessao &s)
{
    // The clock is read once for both columns, so that date and hour belong to the same instant
    // even around midnight.
    const db::DataHoraBanco agora = db::dataHoraBanco();
    colunas.emplace_back(QStringLiteral("CUS"), usuario(s));
    colunas.emplace_back(QStringLiteral("DT_EM"), agora.data);
    colunas.emplace_back(QStringLiteral("HR_EM"), agora.hora);
    colunas.emplace_back(QStringLiteral("SIT_REG"), QStringLiteral("E"));
}

db::Aviso avisoTitulo(const QString &texto)
{
    return db::Aviso{texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

db::Aviso tituloEmOutraOperacao(qint64 fatura)
{
    return avisoTitulo(QStringLiteral("A FATURA ") + QString::number(fatura)
                       + QStringLiteral(" JÁ ESTÁ EM OUTRA OPERAÇÃO DE CAMBIO !"));
}

db::Aviso tituloJaNoBordero(qint64 fatura)
{
    return avisoTitulo(QStringLiteral("A FATURA ") + QString::number(fatura)
                       + QStringLiteral(" JÁ ESTÁ NO BORDERO DESTA OPERAÇÃO !"));
}

// The first of the titles that a live stored bordero already holds, read past
// the transaction's snapshot so that a closing committed meanwhile is seen.
std::optional<qint64> tituloEmBorderoGravado(db::Conexao &c, const std::vector<qint32> &faturas)
{
    // An empty list would produce "IN ()", which MySQL rejects as a syntax error; no titles also
    // means no conflict.
    if (faturas.empty())
        return std::nullopt;
    QStringList marcas;
    db::Parametros valores;
    for (qint32 f : faturas) {
        marcas << QStringLiteral("?");
        valores.push_back(f);
    }
    // Both the bordero row and its header must be live, so a row whose header is no longer "E"
    // does not hold its title. With several conflicts the lowest invoice number is the one
    // reported.
    const std::optional<QString> achado =
        c.valor(QStringLiteral("SELECT B.NR_FATURA FROM fin_cambio_bordero B JOIN fin_cambio C "
                               "ON C.nCAMBIO = B.nCAMBIO AND C.SIT_REG = 'E' "
                               "WHERE B.SIT_REG = 'E' AND B.NR_FATURA IN (")
                    + marcas.join(u',') + QStringLiteral(") ORDER BY B.NR_FATURA LIMIT 1 LOCK IN SHARE MODE"),
                valores);
    return achado ? std::optional<qint64>(achado->toLongLong()) : std::nullopt;
}

// Alias A stands for either the work table or the stored one, so a column added here must exist in
// both. The staged due date keeps the name DT_VCTO, while the invoice's own comes out as
// VCTO_FATURA so the two can be told apart. The closing space matters, because "FROM" is appended
// directly.
const QString kColunasBordero = QStringLiteral(
    "A.nBordero, A.NR_FATURA, A.vFATURA, A.DT_VCTO, A.SACADO, A.vFACE, A.Dias_Dep, A.dias_Pagto, A.dias_Comp, "
    "A.TxJr, A.JrOper, A.vJUROS, A.vCOMPRA, A.vADValor, A.TxServ, A.vDespServ, A.vOutros, A.vTARIFA, A.vIOF, A.pIOF, "
    "A.vISS, A.pISS, A.vImpostos, A.vFaturizacao, A.vLIQUIDO, A.vTotDescOper, A.NR_NFFat, A.DT_NFFat, "
    "A.Especie_Titulo, A.CUS, A.DT_EM, A.HR_EM, A.SPS, A1.NR_RECEITA, A1.NR_PAR, A1.DT_VCTO AS VCTO_FATURA, "
    "M.MOEDA_ORIGINAL, M.INDICE, "
    "B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, Z.STATUS ");

// Left joins keep a title in the list when its invoice or a lookup row is missing; those fields
// are then null. The spaces at both ends separate this text from the table name before it and the
// WHERE after it.
const QString kJuncoesBordero = QStringLiteral(
    " LEFT JOIN fin_receita_fatura A1 ON A1.NR_FATURA = A.NR_FATURA"
    " LEFT JOIN fin_moeda M ON M.cMO = A1.cMO"
    " LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI"
    " LEFT JOIN finztr_opfi_forma B1 ON B1.fOPFI = A1.fOPFI"
    " LEFT JOIN finztr_opfi_tipo B2 ON B2.tOPFI = B1.tOPFI"
    " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS ");

// The exchange screen, whose staging writers' tag ("F-0430-00004") a failed add carries.
constexpr qint32 kFormCambio = 430;
// The header writer and the bordero writer share this step number, both when staging and when
// closing; the name passed along with it tells them apart.
constexpr int kGravarCabecalho = 4;

// Adds one title to a work operation. Every check comes before the first insert, so a refused
// title leaves neither a row nor a new header behind. Without nTroca the header is created first
// and its key returned; the caller must pass that key with the next titles, or each would start an
// operation of its own.
Encenacao encenar(db::Conexao &cx, db::PassoAtual &passo, std::optional<qint64> nTroca, const Colunas &cabecalho,
                  qint64 NR_FATURA, const Colunas &titulo)
{
    Encenacao r;
    const qint32 fatura = static_cast<qint32>(NR_FATURA);
    if (const auto recusado = travarTituloAberto(cx, Lado::Receber, fatura)) {
        r.recusa = avisoTituloRecusado(Lado::Receber, *recusado);
        return r;
    }
    if (tituloEmBorderoGravado(cx, {fatura})) {
        r.recusa = tituloEmOutraOperacao(NR_FATURA);
        return r;
    }
    // Only an existing operation can already hold the title, so a new one skips this check. The
    // lookup has no SIT_REG condition: a work row in any state counts as a duplicate.
    if (nTroca
        && cx.valor(QStringLiteral("SELECT nBordero FROM zxtemp_cambio_bordero WHERE nTroca = ? AND NR_FATURA = ? "
                                   "LOCK IN SHARE MODE"),
                    {*nTroca, NR_FATURA})) {
        r.recusa = tituloJaNoBordero(NR_FATURA);
        return r;
    }
    if (nTroca) {
        r.nTroca = *nTroca;
    } else {
        // The step object lives until the end of this block, so it covers the header insert alone
        // and the bordero insert below is marked under its own name.
        const db::NoPasso no(passo, kGravarCabecalho, "GRAVAR_FIN_CAMBIO");
        r.nTroca = inserir(cx, QStringLiteral("zxtemp_cambio"), cabecalho);
    }
    // These two columns are set here and must not appear in titulo as well. Everything else about
    // the row, its SIT_REG included, has to come from titulo or from the table's defaults.
    Colunas linha{{QStringLiteral("nTroca"), r.nTroca}, {QStringLiteral("NR_FATURA"), NR_FATURA}};
    linha.insert(linha.end(), titulo.begin(), titulo.end());
    const db::NoPasso no(passo, kGravarCabecalho, "GRAVAR_FIN_CAMBIO_BORDERO");
    r.nBordero = inserir(cx, QStringLiteral("zxtemp_cambio_bordero"), linha);
    return r;
}

} // namespace

Encenacao encenarTitulo(db::Conexao &c, std::optional<qint64> nTroca, const Colunas &cabecalho, qint64 NR_FATURA,
                        const Colunas &titulo)
{
    // Declared outside the transaction so that the step reached is still readable when an error
    // leaves the body.
    db::PassoAtual passo;
    return db::comPassos(kFormCambio, passo, [&] {
        return db::emTransacao(c, [&](db::Conexao &cx) {
            // Cleared at the start of the body, so that a repeated run does not begin with the
            // step of an earlier one.
            passo = {};
            return encenar(cx, passo, nTroca, cabecalho, NR_FATURA, titulo);
        });
    });
}

// Both keys must match, so a row number from another operation deletes nothing. The work header
// stays even when its last title goes: nTroca can still take new titles, but closing it while
// empty is refused.
void removerTitulo(db::Conexao &c, qint64 nTroca, qint64 nBordero)
{
    db::emTransacao(c, [&](db::Conexao &cx) {
        cx.executar(QStringLiteral("DELETE FROM zxtemp_cambio_bordero WHERE nTroca = ? AND nBordero = ?"),
                    {nTroca, nBordero});
    });
}

// Turns a bordero row into the input of the statistics. The row must carry vFACE, vCOMPRA,
// Dias_Dep, dias_Comp, JrOper and DT_VCTO, as the closing's query and the two bordero lists do. A
// missing number counts as zero and a missing due date becomes an invalid QDate.
TituloBordero tituloDaLinha(const db::Linha &l)
{
    const auto decimal = [&l](QStringView c) { return Decimal::doBanco(l.texto(c)).value_or(Decimal()); };
    TituloBordero t;
    t.face = decimal(u"vFACE");
    t.compra = decimal(u"vCOMPRA");
    t.diasDeposito = l.numero(u"Dias_Dep").value_or(0);
    t.diasCompensacao = l.numero(u"dias_Comp").value_or(0);
    t.taxaPeriodo = decimal(u"JrOper");
    t.vencimento = l.data(u"DT_VCTO").value_or(QDate());
    return t;
}

// Asks for one row more than the limit, so the caller can tell a full list from a cut one: with a
// limit of 100, a 101st row means there are more. That extra row is a signal and counts beyond the
// limit.
db::Resultado lerBorderoTrabalho(db::Conexao &c, qint64 nTroca, int limite)
{
    return c.consultar(QStringLiteral("SELECT ") + kColunasBordero + QStringLiteral("FROM zxtemp_cambio_bordero A")
                           + kJuncoesBordero
                           + QStringLiteral("WHERE A.SIT_REG = 'E' AND A.nTroca = ? ORDER BY A.nBordero LIMIT ?"),
                       {nTroca, limite + 1});
}

// The stored counterpart of lerBorderoTrabalho, with the same columns, order and extra row, but
// selected by nCAMBIO instead of nTroca.
db::Resultado lerBorderoGravado(db::Conexao &c, qint64 nCambio, int limite)
{
    return c.consultar(QStringLiteral("SELECT ") + kColunasBordero + QStringLiteral("FROM fin_cambio_bordero A")
                           + kJuncoesBordero
                           + QStringLiteral("WHERE A.SIT_REG = 'E' AND A.nCAMBIO = ? ORDER BY A.nBordero LIMIT ?"),
                       {nCambio, limite + 1});
}

// Returns each live invoice of the revenue, without a row limit. The operation type is reached
// through the form (fOPFI, then tOPFI), so an invoice without a form has no type either.
db::Resultado lerFaturasReceita(db::Conexao &c, qint64 NR_RECEITA)
{
    return c.consultar(
        QStringLiteral("SELECT F.NR_FATURA, F.NR_PAR, F.DT_EM, F.vFATURA, F.DT_VCTO, R.DOCUMENTO, T.TIPO_OPFI, "
                       "FO.FORMA_OPFI, B.OPERACAO_FINANCEIRA FROM fin_receita_fatura F "
                       "LEFT JOIN fin_receita R ON R.NR_RECEITA = F.NR_RECEITA "
                       "LEFT JOIN finztr_opfi B ON B.OPFI = F.OPFI LEFT JOIN finztr_opfi_forma FO ON FO.fOPFI = F.fOPFI "
                       "LEFT JOIN finztr_opfi_tipo T ON T.tOPFI = FO.tOPFI "
                       "WHERE F.SIT_REG = 'E' AND F.NR_RECEITA = ? ORDER BY F.NR_FATURA"),
        {NR_RECEITA});
}

// A bill is listed only together with its posting, while the lookups are optional and leave nulls.
// The party's name is null when its type is not registered or the posting has no party code. One
// row beyond the limit is requested, as in the bordero lists.
db::Resultado lerDuplicatasDespesa(db::Conexao &c, qint64 NR_DESPESA, int limite)
{
    // The party's name from the register of its type: financial institutions (8),
    // card administrators (9) and factoring companies (47); of a known type only.
    // A live posting lists every bill it had, a deleted one among them.
    return c.consultar(
        QStringLiteral("SELECT D.NR_DUPLICATA, D.NR_PAR, D.DT_VCTO, D.vDUPLICATA, M.MOEDA_ORIGINAL, M.INDICE, "
                       "L.NR_DF, L.DT_DF, L.NR_NFFat, L.DT_NFFat, L.mDFat, T.TIPO_OPFI, FO.FORMA_OPFI, "
                       "B.OPERACAO_FINANCEIRA, P.DOCUMENTO, Z.STATUS, "
                       "CASE WHEN TR.TIPO_RS IS NOT NULL AND P.CRS IS NOT NULL THEN ")
            + db::expressaoNomeDaParte(QStringLiteral("P.IDtRS"), QStringLiteral("P.CRS"), {8, 9, 47})
            + QStringLiteral(
                " END AS RAZAO_SOCIAL "
                "FROM FIN_DESPESA_DUPLICATA D JOIN FIN_DESPESA P ON P.NR_DESPESA = D.NR_DESPESA "
                "LEFT JOIN FIN_DESPESA_ARQLDESP L ON L.nLDesp = P.nLDesp "
                "LEFT JOIN fin_moeda M ON M.cMO = D.cMO LEFT JOIN finztr_opfi B ON B.OPFI = D.OPFI "
                "LEFT JOIN finztr_opfi_forma FO ON FO.fOPFI = D.fOPFI "
                "LEFT JOIN finztr_opfi_tipo T ON T.tOPFI = FO.tOPFI "
                "LEFT JOIN ztr_status Z ON Z.SPS = D.SPS "
                "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = P.IDtRS "
                "WHERE P.SIT_REG <> 'X' AND D.NR_DESPESA = ? ORDER BY D.NR_DUPLICATA LIMIT ?"),
        {NR_DESPESA, limite + 1});
}

// Prepares the payable owed to the operation's counterparty, without value, due date or
// instalments: fechar fills those in from the staged titles just before posting.
Lancamento despesaDaOperacao(const DadosDespesa &dd)
{
    constexpr qint32 kTipoLancamentoDespesa = 17;
    constexpr qint32 kEstatisticaDespesa = 1979;
    constexpr qint32 kOrigemCambio = 2;
    constexpr qint32 kTipoParteFactor = 47;
    constexpr qint32 kFormaDuplicata = 1;
    constexpr qint32 kOperacaoDuplicata = 3;
    // The same text goes on the posting and on its register row. Work operation 152 gives "CAMBIO
    // .:152", and NR_CTRLE repeats the number, so the payable can be traced back to its operation.
    const QString documento = QStringLiteral("CAMBIO .:") + QString::number(dd.nTroca);
    Lancamento d;
    d.natureza = Natureza::Despesa;
    d.PRC = dd.PRC;
    d.PSE = dd.PSE;
    d.IDtRS = kTipoParteFactor;
    d.CRS = dd.CRS;
    d.CMZ = 0;
    d.CCSP = kEstatisticaDespesa;
    d.cMO = dd.cMO;
    d.CFMO = dd.CFMO;
    d.dataLancamento = dd.dataOperacao;
    d.fOPFI = kFormaDuplicata;
    d.OPFI = kOperacaoDuplicata;
    d.TPAR = 1;
    d.documento = documento;
    d.IDoOF = kOrigemCambio;
    // The counterparty's payable is an ordinary open expense, whatever its operation.
    d.SIT_DUPLI = QStringLiteral("E");
    d.CAF = 0;
    RegistroDespesa r;
    r.IDtDESPESA = kTipoLancamentoDespesa;
    r.documento = documento;
    r.CTRLE = QStringLiteral("CAMBIO");
    r.NR_CTRLE = static_cast<qint32>(dd.nTroca);
    r.comTotais = true;
    d.registro = r;
    return d;
}

namespace {

db::Valor decimalOuNulo(const std::optional<Decimal> &d)
{
    // The value is bound as text, and SQL accepts only a point as decimal separator, so "12,5" is
    // sent as "12.5". A statistic that could not be worked out is stored as NULL, which keeps it
    // distinct from a real zero.
    return d ? db::Valor(d->textoSimples().replace(u',', u'.')) : db::Valor::nulo();
}

db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    // Dates are sent in the database's own order, such as "2024-03-31", independent of the user's
    // locale.
    return d ? db::Valor(d->toString(u"yyyy-MM-dd")) : db::Valor::nulo();
}

// The steps of the closing keep the names the support team knows them by; each
// runs inside the closing's transaction, on its connection.

// The operation header: the screen's values, the closing's numbers and the
// bordero's statistics; its key is the one the insert produced.
qint64 GRAVAR_FIN_CAMBIO(db::Conexao &c, const Fechamento &f, qint64 NR_DESPESA, const EstatisticasBordero &e,
                         const db::Sessao &s)
{
    // Works on a copy, as the closing's data is read-only here. The screen's list must not already
    // contain a column appended below, or the INSERT would name it twice.
    Colunas operacao = f.operacao;
    operacao.emplace_back(QStringLiteral("nTroca"), f.nTroca);
    operacao.emplace_back(QStringLiteral("NR_RECEITA"), f.NR_RECEITA);
    operacao.emplace_back(QStringLiteral("NR_DESPESA"), NR_DESPESA);
    operacao.emplace_back(QStringLiteral("QTDE_TITULOS"), e.titulos);
    operacao.emplace_back(QStringLiteral("Prz_MEDIO"), decimalOuNulo(e.prazoMedio));
    operacao.emplace_back(QStringLiteral("FLOAT_MEDIO"), decimalOuNulo(e.floatMedio));
    operacao.emplace_back(QStringLiteral("FLOAT_FACE"), decimalOuNulo(e.floatFace));
    operacao.emplace_back(QStringLiteral("FLOAT_COMP"), decimalOuNulo(e.floatCompra));
    operacao.emplace_back(QStringLiteral("Juros_Medio"), decimalOuNulo(e.jurosMedio));
    operacao.emplace_back(QStringLiteral("MAIOR_VCTO"), dataOuNulo(e.maiorVencimento));
    operacao.emplace_back(QStringLiteral("MENOR_VCTO"), dataOuNulo(e.menorVencimento));
    operacao.emplace_back(QStringLiteral("SPS"), 999);
    auditoria(operacao, s);
    return inserir(c, QStringLiteral("fin_cambio"), operacao);
}

// The stored bordero is the work rows as staged: deposit dates and full rates.
void GRAVAR_FIN_CAMBIO_BORDERO(db::Conexao &c, qint64 nCambio, qint64 nTroca, const db::Sessao &s)
{
    // The column list and the SELECT list match by position, so a new column must be added at the
    // same place in both. The bound values follow the order of the marks: operation, user, date,
    // hour, then the work number. User and time are those of the closing, not those of the
    // staging.
    const db::DataHoraBanco agora = db::dataHoraBanco();
    c.executar(QStringLiteral(
                   "INSERT INTO fin_cambio_bordero (nCAMBIO, NR_FATURA, vFATURA, DT_VCTO, SACADO, vFACE, Dias_Dep, "
                   "dias_Pagto, dias_Comp, TxJr, JrOper, vJUROS, vCOMPRA, vADValor, TxServ, vDespServ, vOutros, "
                   "vTARIFA, vIOF, pIOF, vISS, pISS, vImpostos, vFaturizacao, vLIQUIDO, vTotDescOper, NR_NFFat, "
                   "DT_NFFat, Especie_Titulo, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                   "SELECT ?, NR_FATURA, vFATURA, DT_VCTO, SACADO, vFACE, Dias_Dep, dias_Pagto, dias_Comp, TxJr, "
                   "JrOper, vJUROS, vCOMPRA, vADValor, TxServ, vDespServ, vOutros, vTARIFA, vIOF, pIOF, vISS, pISS, "
                   "vImpostos, vFaturizacao, vLIQUIDO, vTotDescOper, NR_NFFat, DT_NFFat, Especie_Titulo, ?, ?, ?, "
                   "999, 'E' FROM zxtemp_cambio_bordero WHERE SIT_REG = 'E' AND nTroca = ? ORDER BY nBordero"),
               {nCambio, usuario(s), agora.data, agora.hora, nTroca});
}

// The revenue's origin row: the revenue the operation yielded, named by the operation.
qint64 GRAVAR_FIN_RECEITA_ARQLANCAMENTO(db::Conexao &c, qint64 nCambio, const Fechamento &f, const db::Sessao &s)
{
    // Needs the operation's key, so it can run only after the header is written. A PSE of 0 means
    // no process step and is stored as NULL.
    Colunas origem{{QStringLiteral("nCambio"), nCambio},
                   {QStringLiteral("nr_receita"), f.NR_RECEITA},
                   {QStringLiteral("PSE"), f.PSE != 0 ? db::Valor(f.PSE) : db::Valor::nulo()}};
    auditoria(origem, s);
    return inserir(c, QStringLiteral("fin_receita_arqlancamento"), origem);
}

// The order of the writes follows the keys: the payable comes first because the header stores
// NR_DESPESA, and the header comes before the bordero and the origin row because both store
// nCambio. Each refusal returns before the header is written, leaving nCambio unset.
OperacaoFechada fechar(db::Conexao &c, db::PassoDaGravacao &passo, const Fechamento &f, const db::Sessao &s)
{
    return db::emTransacao(c, [&](db::Conexao &cx) {
        passo.recomecar();
        OperacaoFechada r;
        // The rows are locked because GRAVAR_FIN_CAMBIO_BORDERO reads them again at the end. What
        // it copies must be the same rows the payable's total and the statistics were computed
        // from.
        const db::Resultado linhas = cx.consultar(
            QStringLiteral("SELECT nBordero, NR_FATURA, vFACE, vCOMPRA, DT_VCTO, Dias_Dep, dias_Comp, JrOper "
                           "FROM zxtemp_cambio_bordero WHERE SIT_REG = 'E' AND nTroca = ? ORDER BY nBordero FOR UPDATE"),
            {f.nTroca});
        if (linhas.vazio()) {
            r.recusa = avisoTitulo(QStringLiteral("O BORDERO DA OPERAÇÃO ESTA VAZIO !"));
            return r;
        }
        std::vector<qint32> faturas;
        std::vector<TituloBordero> titulos;
        Lancamento despesa = f.despesa;
        // Instalments brought in by the caller are dropped: the payable gets exactly one per
        // staged title, with that title's face value and due date.
        despesa.parcelasFixas.clear();
        texto::Dinheiro total;
        for (const db::Linha &l : linhas) {
            faturas.push_back(static_cast<qint32>(l.inteiro(u"NR_FATURA")));
            // One face value feeds both the instalment and the total, so the instalments always
            // add up to the payable. Titles of 1000.00 and 500.00 give two instalments and a value
            // of 1500.00; a null face counts as zero in both.
            const texto::Dinheiro face = l.dinheiro(u"vFACE").value_or(texto::Dinheiro());
            despesa.parcelasFixas.push_back({face, l.data(u"DT_VCTO").value_or(QDate())});
            total = total + face;
            titulos.push_back(tituloDaLinha(l));
        }
        const EstatisticasBordero estatisticas = estatisticasBordero(titulos);
        // Key order, so that two closings over the same titles never deadlock.
        std::vector<qint32> ordenadas = faturas;
        // If one closing holds titles 12 and 7 and another 7 and 12, both ask for 7 first, and one
        // simply waits for the other.
        std::sort(ordenadas.begin(), ordenadas.end());
        if (const auto recusado = travarTitulosAbertos(cx, Lado::Receber, ordenadas)) {
            r.recusa = avisoTituloRecusado(Lado::Receber, *recusado);
            return r;
        }
        // Staging made this check too, but it looks only at stored borderos and its own work rows.
        // The same title may therefore sit in two work operations, and the one that closes second
        // is stopped here.
        if (const auto outra = tituloEmBorderoGravado(cx, faturas)) {
            r.recusa = tituloEmOutraOperacao(*outra);
            return r;
        }

        despesa.valor = total;
        despesa.vencimento = estatisticas.maiorVencimento.value_or(QDate());
        // Runs on the closing's connection, so an error thrown by a later writer takes the payable
        // back with the rest. A refusal by the posting engine is passed on with its own notice.
        const Conclusao pagar = concluir(cx, despesa, s);
        if (!pagar.gravada) {
            r.recusa = pagar.aviso;
            return r;
        }
        r.NR_DESPESA = pagar.numero;
        r.titulos = linhas.linhas();
        // Each writer of the closing is recorded under its own name when it fails.
        r.nCambio = passo.em(kGravarCabecalho, QStringLiteral("GRAVAR_FIN_CAMBIO"),
                             [&] { return GRAVAR_FIN_CAMBIO(cx, f, r.NR_DESPESA, estatisticas, s); });
        passo.em(kGravarCabecalho, QStringLiteral("GRAVAR_FIN_CAMBIO_BORDERO"),
                 [&] { GRAVAR_FIN_CAMBIO_BORDERO(cx, r.nCambio, f.nTroca, s); });
        // Under the posting screen's tag and name, as the engine's origin writer records it.
        r.nLRec = passo.em(QStringLiteral("F-0050-00030"), QStringLiteral("GRAVAR_FIN_RECEITA_ARQLANCAMENTO  "),
                           [&] { return GRAVAR_FIN_RECEITA_ARQLANCAMENTO(cx, r.nCambio, f, s); });
        return r;
    });
}

} // namespace

OperacaoFechada fecharOperacao(db::Conexao &c, const Fechamento &f, const db::Sessao &s)
{
    // Both objects must outlive the call to salvar, since the payable's writers run inside it and
    // are recorded through them.
    db::PassoDaGravacao passo(kFormCambio);
    // The payable's writers keep the tags and names of the posting screen they were
    // copied from.
    const NomesDosEscritores nomes(passo, nomesDaDespesaDoLancamento());
    return passo.salvar([&] { return fechar(c, passo, f, s); });
}

void abortarOperacao(db::Conexao &c, qint64 nCambio)
{
    // Rows are physically deleted, not marked, so tituloEmBorderoGravado no longer finds the
    // titles in this operation. Header and bordero go in one transaction, so neither is left
    // without the other; the deletion covers just these two tables, and an unknown number changes
    // nothing.
    db::emTransacao(c, [&](db::Conexao &cx) {
        cx.executar(QStringLiteral("DELETE FROM fin_cambio WHERE nCAMBIO = ?"), {nCambio});
        cx.executar(QStringLiteral("DELETE FROM fin_cambio_bordero WHERE nCAMBIO = ?"), {nCambio});
    });
}

} // namespace arv::lancamentos::cambio
