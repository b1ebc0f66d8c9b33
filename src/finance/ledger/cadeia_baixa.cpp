/*
 * Settles titles, payable bills or receivable invoices, by writing a chain of linked rows:
 * operation, withdrawal or deposit, settlement, settled title, account movement and, for cash
 * settlements, the list of titles. The titles are read first, under lock unless the request brings
 * them, and each step stores the keys that later steps bind, so the order of steps is fixed. Rows
 * of one table are described once as a column list with a matching function for the values, and go
 * out together for all requests. The rest locks and checks open titles and cash sessions, and sums
 * what was paid. The locks last as long as the caller's transaction, so check and settlement
 * belong in the same one.
 */
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/nomes_escritores.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/valores.h"

#include <algorithm>
#include <map>

namespace arv::lancamentos {

namespace v = valores;

namespace {

// Column widths of the texts the chain stores.
constexpr int kLarguraLancamento = 150;
constexpr int kLarguraConta = 60;
constexpr int kLarguraDocumento = 60;
constexpr int kLarguraObservacao = 255;

// The date and time a save stamps on its rows, read off the clock once for all
// of them (each read of the local time costs the C library a look at the zone file).
struct Momento {
    // Must stay the first member: members are initialised in order, and the two below copy their
    // values from it.
    db::DataHoraBanco lido = db::dataHoraBanco();
    db::Valor data = lido.data;
    db::Valor hora = lido.hora;
};

} // namespace

namespace {

// One table of the chain as its writer inserts it: the columns each row binds,
// in the order of its values, and those the statement fills itself (the row's
// state, and the chain's own codes where the chain fixes them).
struct TabelaDaCadeia {
    QString nome;
    // The position is the only link between a column and its value, so any change here needs the
    // same change in the function that builds the table's rows.
    QStringList colunas;
    // Must name as many columns as valoresFixos has values, in the same order.
    QString colunasFixas = QStringLiteral("SIT_REG");
    QString valoresFixos = QStringLiteral("'E'");
};

// The insert of some rows of a table of the chain, as the link takes it.
struct LinhasDaTabela {
    QString insercao; // "INSERT INTO t (a, b, SIT_REG)"
    QString linha;    // "(?, ?, 'E')"
    std::vector<db::Parametros> valores;
};

// A column NULL in every row is left out of the insert: every column the chain
// writes has NULL for its default, so the rows stored are the same, with fewer
// values sent. The statement's text follows the columns kept; the rows of one
// kind of save keep the same ones, so the text repeats and stays prepared.
LinhasDaTabela semColunasNulas(const TabelaDaCadeia &t, std::vector<db::Parametros> linhas)
{
    const auto n = static_cast<size_t>(t.colunas.size());
    // One flag per column, raised by the first row that holds a value there. A column is dropped
    // just when it is NULL in all the rows given.
    std::vector<char> usada(n, 0);
    for (const db::Parametros &l : linhas)
        for (size_t i = 0; i < n; ++i)
            usada[i] = usada[i] || !l.at(i).ehNulo();
    LinhasDaTabela r;
    QString colunas;
    // For table t with columns a, b, c and b NULL in every row, the texts become "INSERT INTO t
    // (a, c, SIT_REG)" and "(?, ?, 'E')". The fixed columns always follow, which is why each kept
    // column can end in a comma.
    for (size_t i = 0; i < n; ++i)
        if (usada[i]) {
            colunas += t.colunas.at(static_cast<qsizetype>(i)) + QStringLiteral(", ");
            r.linha += QStringLiteral("?, ");
        }
    r.insercao = QStringLiteral("INSERT INTO ") + t.nome + QStringLiteral(" (") + colunas + t.colunasFixas + u')';
    r.linha = u'(' + r.linha + t.valoresFixos + u')';
    // When all columns are in use the rows already match the statement and are left as they are.
    if (std::find(usada.begin(), usada.end(), 0) != usada.end())
        for (db::Parametros &l : linhas) {
            size_t k = 0;
            for (size_t i = 0; i < n; ++i)
                if (usada[i])
                    l[k++] = std::move(l[i]);
            l.resize(k, db::Valor::nulo());
        }
    r.valores = std::move(linhas);
    return r;
}

// The rows in as few statements as the link writes them; the key of each.
std::vector<qint64> inserirNaCadeia(db::Conexao &c, const TabelaDaCadeia &t, std::vector<db::Parametros> linhas)
{
    const LinhasDaTabela l = semColunasNulas(t, std::move(linhas));
    return c.inserirLinhas(l.insercao, l.linha, l.valores);
}

// Takes exactly one row, so the list of keys has a first element to return. The key is narrowed to
// 32 bits, the width the ledger's structs use for it.
qint32 inserirUma(db::Conexao &c, const TabelaDaCadeia &t, db::Parametros valores)
{
    std::vector<db::Parametros> linhas;
    linhas.push_back(std::move(valores));
    return static_cast<qint32>(inserirNaCadeia(c, t, std::move(linhas)).front());
}

const TabelaDaCadeia kOperacao{QStringLiteral("fin_conta_opcx"),
                               {QStringLiteral("IDtOPCX"), QStringLiteral("cCTA"), QStringLiteral("CUS"),
                                QStringLiteral("DT_EM"), QStringLiteral("HR_EM"), QStringLiteral("SPS")}};

// The values stand in the order of kOperacao's columns.
db::Parametros linhaOperacao(const Codigo &cCTA, const db::Sessao &s, qint32 tipo, qint32 sps, const Momento &m)
{
    return {tipo, v::codigo(cCTA), v::usuario(s), m.data, m.hora, sps};
}

const TabelaDaCadeia kBaixa{
    QStringLiteral("fin_conta_opcx_baixa"),
    {QStringLiteral("IDtBX"), QStringLiteral("NR_OPCX"), QStringLiteral("LANCAMENTO"), QStringLiteral("PSE"),
     QStringLiteral("CUS"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM"), QStringLiteral("SPS"),
     QStringLiteral("IDtRS"), QStringLiteral("cRS"), QStringLiteral("cMZ"), QStringLiteral("nDepo"),
     QStringLiteral("vTotBAIXA"), QStringLiteral("vTotACRE"), QStringLiteral("vTotDESC"), QStringLiteral("vTotPAGO"),
     QStringLiteral("cMOPAGO"), QStringLiteral("CFMPAGO"), QStringLiteral("DT_PAGO"), QStringLiteral("Opfi")}};

// The side itself is stored as the settlement's type, through the enum's numeric value. Fields the
// caller leaves unset become NULL, and a column that is NULL throughout then drops out of the
// insert, so a plain settlement sends far fewer than the 20 values listed.
db::Parametros linhaBaixa(const DadosBaixa &d, const db::Sessao &s, const Momento &m)
{
    return {static_cast<qint32>(d.lado), v::codigo(d.NR_OPCX), v::textoComBrancos(d.lancamento, kLarguraLancamento),
            v::codigo(d.PSE), v::usuario(s), m.data, m.hora, v::codigo(d.SPS), v::codigo(d.IDtRS),
            v::codigo(d.cRS), v::codigo(d.cMZ), v::codigo(d.nDepo), v::dinheiro(d.vTotBAIXA),
            v::dinheiro(d.vTotACRE), v::dinheiro(d.vTotDESC), v::dinheiro(d.vTotPAGO), v::codigo(d.cMOPAGO),
            v::taxa(d.CFMPAGO), v::data(d.DT_PAGO), v::codigo(d.Opfi)};
}

// A withdrawal or a deposit: amount, audit and status, then its type and species,
// bound as a caller gives them, or written in the statement where the chain
// settles with its own.
TabelaDaCadeia tabelaDetalhe(bool saque, bool daCadeia)
{
    // All the names derive from this one word: for a withdrawal the table is FIN_CONTA_MOVE_SAQUE
    // with vSAQUE, IDtSAQUE and IDeSAQUE; for a deposit DEPO takes its place in each.
    const QString d = saque ? QStringLiteral("SAQUE") : QStringLiteral("DEPO");
    TabelaDaCadeia t{QStringLiteral("FIN_CONTA_MOVE_") + d,
                     {QStringLiteral("v") + d, QStringLiteral("CUS"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM"),
                      QStringLiteral("SPS")}};
    const QString tipo = QStringLiteral("IDt") + d, especie = QStringLiteral("IDe") + d;
    // Type and species go last among the bound columns, which is where the longer linhaDetalhe
    // puts their values.
    if (!daCadeia) {
        t.colunas << tipo << especie;
        return t;
    }
    // Here they become part of the statement's text instead, so rows for this form must come from
    // the shorter linhaDetalhe, with five values and not seven.
    t.colunasFixas = tipo + QStringLiteral(", ") + especie + QStringLiteral(", ") + t.colunasFixas;
    t.valoresFixos = QString::number(saque ? kTipoSaque : kTipoDeposito) + QStringLiteral(", ")
        + QString::number(saque ? kEspecieSaque : kEspecieDeposito) + QStringLiteral(", ") + t.valoresFixos;
    return t;
}

// The first pair takes type and species from the caller and serves the single writers; the second
// pair has them fixed and serves the chain.
const TabelaDaCadeia kSaque = tabelaDetalhe(true, false), kDeposito = tabelaDetalhe(false, false);
const TabelaDaCadeia kSaqueDaCadeia = tabelaDetalhe(true, true), kDepositoDaCadeia = tabelaDetalhe(false, true);

db::Parametros linhaDetalhe(const std::optional<texto::Dinheiro> &valor, const Codigo &sps, const db::Sessao &s,
                            const Momento &m)
{
    return {v::dinheiro(valor), v::usuario(s), m.data, m.hora, v::codigo(sps)};
}

// Extends the shorter row with the two values that the tables without fixed codes expect at the
// end, type before species.
db::Parametros linhaDetalhe(qint32 tipo, qint32 especie, const std::optional<texto::Dinheiro> &valor,
                            const Codigo &sps, const db::Sessao &s, const Momento &m)
{
    db::Parametros l = linhaDetalhe(valor, sps, s, m);
    l.emplace_back(tipo);
    l.emplace_back(especie);
    return l;
}

// One settled-title row. A receivable keeps the invoice's own value as paid unless
// the caller names the amount; a payable keeps `valorPago`.
struct DadosTituloBaixado {
    Lado lado = Lado::Pagar;
    qint32 titulo = 0;
    qint32 nBAIXA = 0;
    // When unset, a payable stores NULL while a receivable falls back to the invoice's value.
    std::optional<texto::Dinheiro> valorPago;
    QDate pagamento;
    QString conta;                      // the account by name
    Codigo PSE;
    std::optional<texto::Dinheiro> vBAIXA, vACRE, vDESC; // title settlement: settled value, surcharge, discount
    // What the title was paid with when it is not the title's own currency, rate and
    // operation (the title settlement records the payment entered for it).
    Codigo cMOPAGO;
    std::optional<texto::Taxa> CFMPAGO;
    Codigo OPFIPago;
};

// Here OPFI comes before CONTA, while the receivable table below has CONTA before OPFI. The two
// rows in linhaTituloBaixado differ in the same way; copying one order to the other would store
// each value in the wrong column.
const TabelaDaCadeia kDuplicataBaixada{
    QStringLiteral("fin_despesa_duplicata_baixa"),
    {QStringLiteral("NR_DUPLICATA"), QStringLiteral("nBAIXA"), QStringLiteral("vBAIXA"), QStringLiteral("vACRE"),
     QStringLiteral("vDESC"), QStringLiteral("vPAGO"), QStringLiteral("cMOPAGO"), QStringLiteral("CFMPAGO"),
     QStringLiteral("DT_PAGO"), QStringLiteral("OPFI"), QStringLiteral("CONTA"), QStringLiteral("PSE"),
     QStringLiteral("CUS"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM")}};
const TabelaDaCadeia kFaturaBaixada{
    QStringLiteral("fin_receita_fatura_baixa"),
    {QStringLiteral("NR_FATURA"), QStringLiteral("nBAIXA"), QStringLiteral("vBAIXA"), QStringLiteral("vACRE"),
     QStringLiteral("vDESC"), QStringLiteral("vPAGO"), QStringLiteral("cMOPAGO"), QStringLiteral("CFMPAGO"),
     QStringLiteral("DT_PAGO"), QStringLiteral("CONTA"), QStringLiteral("OPFI"), QStringLiteral("PSE"),
     QStringLiteral("CUS"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM")}};

db::Parametros linhaTituloBaixado(const DadosTituloBaixado &d, const TituloLido &t, const db::Sessao &s,
                                  const Momento &m)
{
    // Each of the three is chosen by itself, so a request may name just another currency and keep
    // the title's own rate and operation.
    const Codigo cMO = d.cMOPAGO ? d.cMOPAGO : t.cMO;
    const std::optional<texto::Taxa> CFMO = d.CFMPAGO ? d.CFMPAGO : t.CFMO;
    const Codigo OPFI = d.OPFIPago ? d.OPFIPago : t.OPFI;
    if (d.lado == Lado::Pagar)
        return {d.titulo, d.nBAIXA, v::dinheiro(d.vBAIXA), v::dinheiro(d.vACRE), v::dinheiro(d.vDESC),
                v::dinheiro(d.valorPago), v::codigo(cMO), v::taxa(CFMO), v::data(d.pagamento), v::codigo(OPFI),
                v::textoComBrancos(d.conta, kLarguraConta), v::codigo(d.PSE), v::usuario(s), m.data, m.hora};
    // The receivable's row: besides the fallback to the title's value, the account text and the
    // operation change places compared with the payable's row.
    return {d.titulo, d.nBAIXA, v::dinheiro(d.vBAIXA), v::dinheiro(d.vACRE), v::dinheiro(d.vDESC),
            v::dinheiro(d.valorPago ? d.valorPago : t.valor), v::codigo(cMO), v::taxa(CFMO), v::data(d.pagamento),
            v::textoComBrancos(d.conta, kLarguraConta), v::codigo(OPFI), v::codigo(d.PSE), v::usuario(s), m.data, m.hora};
}

const TabelaDaCadeia kMovimento{
    QStringLiteral("FIN_CONTA_MOVE"),
    {QStringLiteral("cCTA"), QStringLiteral("DT_MOVE"), QStringLiteral("nBAIXA"), QStringLiteral("vSAQUE"),
     QStringLiteral("nSAQUE"), QStringLiteral("vDEPO"), QStringLiteral("nDEPO"), QStringLiteral("OPCTRAL"),
     QStringLiteral("OPFI"), QStringLiteral("DOCUMENTO"), QStringLiteral("OBSERVACAO")}};

// The side decides which pair is filled: a payable writes vSAQUE and nSAQUE, a receivable vDEPO
// and nDEPO, and the other pair is NULL. A payment of 40.00 under withdrawal 7 thus gives vSAQUE
// 40.00, nSAQUE 7.
db::Parametros linhaMovimento(const DadosMovimento &d)
{
    const bool saque = d.lado == Lado::Pagar;
    const db::Valor detalhe = v::codigoOuNulo(d.nDepositoSaque);
    return {v::codigo(d.cCTA), v::data(d.data), v::codigoOuNulo(d.nBAIXA),
            saque ? v::dinheiro(d.valor) : db::Valor::nulo(), saque ? detalhe : db::Valor::nulo(),
            saque ? db::Valor::nulo() : v::dinheiro(d.valor), saque ? db::Valor::nulo() : detalhe,
            v::codigo(d.OPCTRAL), v::codigo(d.OPFI), v::textoComBrancos(d.documento, kLarguraDocumento),
            v::textoComBrancos(d.observacao, kLarguraObservacao)};
}

const TabelaDaCadeia kTituloDaBaixa{
    QStringLiteral("fin_conta_opcx_baixa_ARQDADOS"),
    {QStringLiteral("nBAIXA"), QStringLiteral("NR_DUPLICATA"), QStringLiteral("NR_FATURA"), QStringLiteral("NR_SAQUE"),
     QStringLiteral("vBAIXA"), QStringLiteral("vPAGO")}};

// The title's number goes to NR_DUPLICATA or NR_FATURA by side, never to both. Settled and paid
// value are the same amount here.
db::Parametros linhaTituloDaBaixa(const TituloDaBaixa &t)
{
    const bool pagar = t.lado == Lado::Pagar;
    return {t.nBAIXA, pagar ? db::Valor(t.titulo) : db::Valor::nulo(), pagar ? db::Valor::nulo() : db::Valor(t.titulo),
            v::codigoOuNulo(t.nSAQUE), v::dinheiro(t.valor), v::dinheiro(t.valor)};
}

} // namespace

// The single writers each read the clock for themselves. Rows that must carry the same moment
// should go through the chain, which reads it once.
qint32 GRAVAR_FIN_CONTA_OPCX(db::Conexao &c, const Codigo &cCTA, const db::Sessao &s, qint32 tipo, qint32 sps)
{
    return comoEscritor(Escritor::Operacao,
                        [&] { return inserirUma(c, kOperacao, linhaOperacao(cCTA, s, tipo, sps, Momento())); });
}

qint32 GRAVAR_FIN_CONTA_OPCX_BAIXA(db::Conexao &c, const DadosBaixa &d, const db::Sessao &s)
{
    return comoEscritor(Escritor::Baixa, [&] { return inserirUma(c, kBaixa, linhaBaixa(d, s, Momento())); });
}

// Type and species come from the caller, so this uses the table that binds them and not the
// chain's own form.
qint32 GRAVAR_FIN_CONTA_MOVE_SAQUE(db::Conexao &c, const std::optional<texto::Dinheiro> &valor, const Codigo &sps,
                                   const db::Sessao &s, qint32 tipo, qint32 especie)
{
    return comoEscritor(Escritor::Saque,
                        [&] { return inserirUma(c, kSaque, linhaDetalhe(tipo, especie, valor, sps, s, Momento())); });
}

qint32 GRAVAR_FIN_CONTA_MOVE_DEPOSITO(db::Conexao &c, const std::optional<texto::Dinheiro> &valor, const Codigo &sps,
                                      const db::Sessao &s, qint32 tipo, qint32 especie)
{
    return comoEscritor(Escritor::Deposito, [&] {
        return inserirUma(c, kDeposito, linhaDetalhe(tipo, especie, valor, sps, s, Momento()));
    });
}

namespace {

// The aliases give bills and invoices the same column names, so tituloDaLinha can read a row of
// either table.
const QString kLeituraDuplicata = QStringLiteral(
    "SELECT NR_DUPLICATA AS NUMERO, NR_DESPESA AS LANCAMENTO, cMO, CFMO, OPFI, vDUPLICATA AS VALOR, SPS, SIT_REG "
    "FROM FIN_DESPESA_DUPLICATA");
const QString kLeituraFatura = QStringLiteral(
    "SELECT NR_FATURA AS NUMERO, NR_RECEITA AS LANCAMENTO, cMO, CFMO, OPFI, vFATURA AS VALOR, SPS, SIT_REG "
    "FROM FIN_RECEITA_FATURA");
// Titles locked by one statement at most.
constexpr size_t kTitulosPorLeitura = 500;


// The titles, locked for the caller's transaction in key order (so two saves over
// the same titles never deadlock), a statement for many of them; by number, the
// ones there are.
std::map<qint32, TituloLido> lerTitulosTravados(db::Conexao &c, Lado lado, std::vector<qint32> numeros)
{
    // Sorting fixes the order in which locks are taken, also from one statement to the next;
    // removing duplicates keeps a repeated title from being asked for twice.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    const bool pagar = lado == Lado::Pagar;
    const QString chave = pagar ? QStringLiteral("NR_DUPLICATA") : QStringLiteral("NR_FATURA");
    std::map<qint32, TituloLido> lidos;
    // 1200 distinct numbers go out as statements of 500, 500 and 200. An empty list runs none and
    // gives an empty map.
    for (size_t inicio = 0; inicio < numeros.size(); inicio += kTitulosPorLeitura) {
        const size_t fim = std::min(numeros.size(), inicio + kTitulosPorLeitura);
        QString marcas;
        db::Parametros valores;
        for (size_t i = inicio; i < fim; ++i) {
            marcas += i == inicio ? QStringLiteral("?") : QStringLiteral(", ?");
            valores.emplace_back(numeros[i]);
        }
        // FOR UPDATE makes the read wait for any other transaction holding these rows and keeps
        // them until the caller's own ends. There is no filter on state, so a row that is not live
        // comes back too.
        const db::Resultado r = c.consultar((pagar ? kLeituraDuplicata : kLeituraFatura) + QStringLiteral(" WHERE ")
                                                + chave + QStringLiteral(" IN (") + marcas + QStringLiteral(") ORDER BY ")
                                                + chave + QStringLiteral(" FOR UPDATE"),
                                            valores);
        // A number without a row simply has no entry; it is for the caller to notice.
        for (const db::Linha &l : r) {
            const auto numero = static_cast<qint32>(l.inteiro(u"NUMERO"));
            lidos.emplace(numero, tituloDaLinha(l, numero));
        }
    }
    return lidos;
}

} // namespace

// The number is passed in and not read from the row. State and status are copied without judging
// them, so a caller that needs an open title must test SIT_REG and SPS itself.
TituloLido tituloDaLinha(const db::Linha &l, qint32 numero)
{
    TituloLido t;
    t.numero = numero;
    t.lancamento = static_cast<qint32>(l.inteiro(u"LANCAMENTO"));
    t.cMO = v::codigoDoBanco(l.campo(u"cMO"));
    t.CFMO = v::taxaDoBanco(l.campo(u"CFMO"));
    t.OPFI = v::codigoDoBanco(l.campo(u"OPFI"));
    t.valor = v::dinheiroDoBanco(l.campo(u"VALOR"));
    t.SPS = v::codigoDoBanco(l.campo(u"SPS"));
    t.SIT_REG = l.texto(u"SIT_REG");
    return t;
}

// The row stays locked after the return, until the caller's transaction ends. Nothing is returned
// just when there is no such row; one that is not live is still returned.
std::optional<TituloLido> lerTitulo(db::Conexao &c, Lado lado, qint32 numero)
{
    const db::Resultado r = c.consultar(
        (lado == Lado::Pagar ? kLeituraDuplicata + QStringLiteral(" WHERE NR_DUPLICATA = ? FOR UPDATE")
                             : kLeituraFatura + QStringLiteral(" WHERE NR_FATURA = ? FOR UPDATE")),
        {numero});
    if (r.vazio())
        return std::nullopt;
    return tituloDaLinha(r.primeira(), numero);
}

qint32 GRAVAR_FIN_CONTA_MOVE(db::Conexao &c, const DadosMovimento &d)
{
    return comoEscritor(Escritor::Movimento, [&] { return inserirUma(c, kMovimento, linhaMovimento(d)); });
}

// A batch of one: the same steps and rules as for many, and one set of keys back.
ChavesBaixa baixarTitulo(db::Conexao &c, const PedidoBaixa &p, const db::Sessao &s)
{
    return baixarTitulos(c, {p}, s).front();
}

namespace {

// The rows of the requests that `incluir` picks, in one statement; each row's
// key goes to its request through `chave`.
template <typename Incluir, typename Linha, typename Chave>
void inserirDosPedidos(db::Conexao &c, const std::vector<PedidoBaixa> &pedidos, const TabelaDaCadeia &tabela,
                       Incluir incluir, Linha valores, Chave chave)
{
    // Remembers which request each inserted row belongs to. With requests 0, 1 and 2 and the
    // middle one not picked, it holds 0 and 2, so keys 71 and 72 go to requests 0 and 2.
    std::vector<size_t> quais;
    std::vector<db::Parametros> linhas;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        if (!incluir(i))
            continue;
        quais.push_back(i);
        linhas.push_back(valores(i));
    }
    // The loop below depends on getting one key per row, in the order of the rows.
    const std::vector<qint64> chaves = inserirNaCadeia(c, tabela, std::move(linhas));
    for (size_t j = 0; j < quais.size(); ++j)
        chave(quais[j], static_cast<qint32>(chaves[j]));
}


// The chain of one or more titles settled together, step by step in the order the
// screens write it; each step writes its table's rows of every title in one statement.
class CadeiaDeBaixas {
public:
    // The requests and the session are held by reference and must outlive the object. The keys
    // start with one empty entry per request, so an index means the same request in all the lists.
    CadeiaDeBaixas(db::Conexao &c, const std::vector<PedidoBaixa> &pedidos, const db::Sessao &s)
        : c_(c), pedidos_(pedidos), s_(s), k_(pedidos.size())
    {
    }

    // To be called once per object, since the keys are moved out at the end. Withdrawals and
    // deposits come before the movement that names them, and the settlement comes after its
    // operation but before the title rows and the movement that bind nBAIXA. A step moved ahead of
    // its source would store an empty key.
    std::vector<ChavesBaixa> gravar()
    {
        // Comes first so that a missing title stops the batch before the chain has written a row,
        // and because later steps need the title's currency, rate and operation.
        lerTitulos();
        // Each writer under the name the running save gives it.
        comoEscritor(Escritor::Operacao, [this] { GRAVAR_FIN_CONTA_OPCX(); });
        comoEscritor(Escritor::Saque, [this] { GRAVAR_FIN_CONTA_MOVE_SAQUE(); });
        comoEscritor(Escritor::Deposito, [this] { GRAVAR_FIN_CONTA_MOVE_DEPOSITO(); });
        comoEscritor(Escritor::Baixa, [this] { GRAVAR_FIN_CONTA_OPCX_BAIXA(); });
        comoEscritor(Escritor::DuplicataBaixada, [this] { GRAVAR_FIN_DESPESA_DUPLICATA_BAIXA(); });
        comoEscritor(Escritor::FaturaBaixada, [this] { GRAVAR_FIN_RECEITA_FATURA_BAIXA(); });
        comoEscritor(Escritor::Movimento, [this] { GRAVAR_FIN_CONTA_MOVE(); });
        comoEscritor(Escritor::TituloDaBaixa, [this] { gravarTitulosDasBaixasDeCaixa(); });
        return std::move(k_);
    }

private:
    bool pagar(size_t i) const { return pedidos_[i].lado == Lado::Pagar; }

    template <typename Incluir, typename Linha, typename Chave>
    void inserir(const TabelaDaCadeia &tabela, Incluir incluir, Linha valores, Chave chave)
    {
        inserirDosPedidos(c_, pedidos_, tabela, incluir, valores, chave);
    }

    // A title the engine has just written comes with the request; any other is read under lock.
    void lerTitulos()
    {
        // The others of each side locked together, in key order.
        std::vector<qint32> aLer[2];
        // The lists are indexed by the comparison itself: 0 for receivables, 1 for payables.
        for (const PedidoBaixa &p : pedidos_)
            if (!p.tituloGravado)
                aLer[p.lado == Lado::Pagar].push_back(p.titulo);
        std::map<qint32, TituloLido> lidos[2];
        // Receivables are always locked before payables, so two batches that hold both sides take
        // their locks in the same order.
        for (const Lado lado : {Lado::Receber, Lado::Pagar})
            if (!aLer[lado == Lado::Pagar].empty())
                lidos[lado == Lado::Pagar] = lerTitulosTravados(c_, lado, aLer[lado == Lado::Pagar]);
        // Runs over the requests and not over the map, so that titulos_ ends up in request order
        // and the later steps can use one index for request, title and keys.
        for (size_t i = 0; i < pedidos_.size(); ++i) {
            const PedidoBaixa &p = pedidos_[i];
            std::optional<TituloLido> titulo = p.tituloGravado;
            if (!titulo) {
                const std::map<qint32, TituloLido> &doLado = lidos[p.lado == Lado::Pagar];
                if (const auto it = doLado.find(p.titulo); it != doLado.end())
                    titulo = it->second;
            }
            // Thrown for a title that was neither supplied nor found. State and status are not
            // checked here: a caller that needs open titles calls travarTitulosAbertos first.
            if (!titulo)
                throw db::ErroBanco(QStringLiteral("título %1 não encontrado para a baixa").arg(p.titulo));
            k_[i].lancamento = titulo->lancamento;
            // The movement carries the title's own operation when it has one.
            k_[i].OPFI = p.OPFIPago ? p.OPFIPago : (titulo->OPFI ? titulo->OPFI : p.OPFI);
            // An operation the caller already has is put in place now, and the next step then
            // passes over this request.
            if (p.NR_OPCX)
                k_[i].NR_OPCX = *p.NR_OPCX;
            titulos_.push_back(std::move(*titulo));
        }
    }

    // The operation of each title that brings none of its own.
    void GRAVAR_FIN_CONTA_OPCX()
    {
        // A request marked semOperacao that brings no number gets no operation, and its settlement
        // is later written without one.
        inserir(
            kOperacao, [&](size_t i) { return !pedidos_[i].NR_OPCX && !pedidos_[i].semOperacao; },
            [&](size_t i) { return linhaOperacao(pedidos_[i].cCTA, s_, kTipoOperacaoBaixa, kStatusOperacao, m_); },
            [&](size_t i, qint32 chave) { k_[i].NR_OPCX = chave; });
    }

    // Of the chain's own type and species, which its tables write in the statement.
    void detalhes(const TabelaDaCadeia &tabela, bool saque)
    {
        // Called once for each side, and each call picks just its own titles. Requests without a
        // movement get no detail row, by the same condition that leaves them out of the movement
        // step.
        inserir(
            tabela, [&](size_t i) { return pagar(i) == saque && !pedidos_[i].semMovimento; },
            [&](size_t i) {
                const PedidoBaixa &p = pedidos_[i];
                // The detail row may have a status of its own; without one it takes the request's.
                return linhaDetalhe(p.valor, p.SPSDetalhe ? p.SPSDetalhe : p.SPS, s_, m_);
            },
            [&](size_t i, qint32 chave) { k_[i].nDepositoSaque = chave; });
    }
    void GRAVAR_FIN_CONTA_MOVE_SAQUE() { detalhes(kSaqueDaCadeia, true); }
    void GRAVAR_FIN_CONTA_MOVE_DEPOSITO() { detalhes(kDepositoDaCadeia, false); }

    void GRAVAR_FIN_CONTA_OPCX_BAIXA()
    {
        // The one step that takes every request, whatever its side or options: the title rows and
        // the movement all hang on the nBAIXA it yields.
        inserir(
            kBaixa, [](size_t) { return true; },
            [&](size_t i) {
                const PedidoBaixa &p = pedidos_[i];
                DadosBaixa b;
                b.lado = p.lado;
                // A zero number means that there is no operation, and is turned into an empty code
                // and not bound as 0.
                b.NR_OPCX = k_[i].NR_OPCX ? Codigo(k_[i].NR_OPCX) : Codigo();
                b.lancamento = p.lancamento;
                b.PSE = p.PSE;
                b.SPS = p.SPS;
                // Party, totals and payment data are kept on the settlement just for cash
                // settlements. In others they stay unset here, and the amounts are found in the
                // title and movement rows.
                if (p.baixaDeCaixa) {
                    b.IDtRS = p.IDtRS;
                    b.cRS = p.cRS;
                    b.vTotBAIXA = p.valor;
                    b.vTotPAGO = p.valor;
                    b.cMOPAGO = titulos_[i].cMO;
                    b.CFMPAGO = titulos_[i].CFMO;
                    b.DT_PAGO = p.pagamento;
                    b.Opfi = k_[i].OPFI;
                }
                return linhaBaixa(b, s_, m_);
            },
            [&](size_t i, qint32 chave) { k_[i].nBAIXA = chave; });
    }

    void titulosBaixados(const TabelaDaCadeia &tabela, bool doLadoPagar)
    {
        inserir(
            tabela, [&](size_t i) { return pagar(i) == doLadoPagar; },
            [&](size_t i) {
                const PedidoBaixa &p = pedidos_[i];
                DadosTituloBaixado t;
                t.lado = p.lado;
                t.titulo = p.titulo;
                t.nBAIXA = k_[i].nBAIXA;
                // For a request of 100.00 with no amount named for the title, a payable records
                // 100.00. A receivable passes nothing on, and linhaTituloBaixado then takes the
                // invoice's own value, which may differ from the request's.
                t.valorPago = p.valorPagoTitulo ? p.valorPagoTitulo : (pagar(i) ? p.valor : std::nullopt);
                t.pagamento = p.pagamento;
                t.conta = p.conta;
                t.PSE = p.PSE;
                t.vBAIXA = p.vBAIXA;
                t.vACRE = p.vACRE;
                t.vDESC = p.vDESC;
                t.cMOPAGO = p.cMOPAGO;
                t.CFMPAGO = p.CFMPAGO;
                t.OPFIPago = p.OPFIPago;
                return linhaTituloBaixado(t, titulos_[i], s_, m_);
            },
            [](size_t, qint32) {});
    }
    void GRAVAR_FIN_DESPESA_DUPLICATA_BAIXA() { titulosBaixados(kDuplicataBaixada, true); }
    void GRAVAR_FIN_RECEITA_FATURA_BAIXA() { titulosBaixados(kFaturaBaixada, false); }

    void GRAVAR_FIN_CONTA_MOVE()
    {
        // The condition must match the one in `detalhes`: otherwise a movement would lack its
        // withdrawal or deposit, or a detail row would be left with no movement.
        inserir(
            kMovimento, [&](size_t i) { return !pedidos_[i].semMovimento; },
            [&](size_t i) {
                const PedidoBaixa &p = pedidos_[i];
                DadosMovimento m;
                m.lado = p.lado;
                m.cCTA = p.cCTA;
                m.data = p.pagamento;
                m.nBAIXA = k_[i].nBAIXA;
                m.valor = p.valor;
                m.nDepositoSaque = k_[i].nDepositoSaque;
                // The operation already chosen in lerTitulos, so the movement and a cash
                // settlement carry the same one.
                m.OPFI = k_[i].OPFI;
                m.documento = p.documento;
                m.observacao = p.observacao;
                return linhaMovimento(m);
            },
            [&](size_t i, qint32 chave) { k_[i].NR_MOVE = chave; });
    }

    // The cash register's settlements also list the title they settled.
    void gravarTitulosDasBaixasDeCaixa()
    {
        // The detail number is passed for payables alone, because the table has a column for a
        // withdrawal and none for a deposit; a receivable passes 0.
        inserir(
            kTituloDaBaixa, [&](size_t i) { return pedidos_[i].baixaDeCaixa; },
            [&](size_t i) {
                const PedidoBaixa &p = pedidos_[i];
                return linhaTituloDaBaixa(
                    {p.lado, k_[i].nBAIXA, p.titulo, pagar(i) ? k_[i].nDepositoSaque : 0, p.valor});
            },
            [](size_t, qint32) {});
    }

    db::Conexao &c_;
    const std::vector<PedidoBaixa> &pedidos_;
    const db::Sessao &s_;
    // Read once when the object is built, so all the rows of the batch that carry a date and time
    // carry the same ones.
    const Momento m_;
    std::vector<ChavesBaixa> k_;
    // Filled by lerTitulos in request order; no step that reads it may run earlier.
    std::vector<TituloLido> titulos_;
};

} // namespace

// Works on the caller's connection and opens no transaction of its own. If a step throws, the rows
// already written go away only when the caller rolls back.
std::vector<ChavesBaixa> baixarTitulos(db::Conexao &c, const std::vector<PedidoBaixa> &pedidos, const db::Sessao &s)
{
    return CadeiaDeBaixas(c, pedidos, s).gravar();
}

// The request is taken by value, so the changes below do not reach the caller's copy. A courtesy
// operation returns nothing before any title is read or locked.
std::optional<ChavesBaixa> EFETUAR_BAIXA(db::Conexao &c, PedidoBaixa p, const db::Sessao &s)
{
    if (p.OPFI == operacao::Cortesia)
        return std::nullopt;
    p.lado = Lado::Receber;
    // Keeps the chain from creating an operation; a number that the request already brings is
    // still used.
    p.semOperacao = true;
    return baixarTitulo(c, p, s);
}

// Empty means that all the titles are live and open, and they stay locked for the settlement that
// follows. Of titles 9, 4 and 7 with 9 and 4 refused, the answer is 4.
std::optional<TituloRecusado> travarTitulosAbertos(db::Conexao &c, Lado lado, std::vector<qint32> titulos)
{
    // Sorted here as well, since the loop below walks this list and must report the lowest refused
    // number.
    std::sort(titulos.begin(), titulos.end());
    titulos.erase(std::unique(titulos.begin(), titulos.end()), titulos.end());
    // All locked at once; the first refused in key order answers, as one by one.
    const std::map<qint32, TituloLido> lidos = lerTitulosTravados(c, lado, titulos);
    for (qint32 nr : titulos) {
        const auto it = lidos.find(nr);
        // A title that is not live is reported just like one that does not exist, as not found.
        if (it == lidos.end() || it->second.SIT_REG != u"E")
            return TituloRecusado{nr, false};
        // The flag says that the title was found but its status is closed or beyond. A title with
        // no status counts as open.
        if (it->second.SPS && *it->second.SPS >= kStatusFechado)
            return TituloRecusado{nr, true};
    }
    return std::nullopt;
}

// The same two tests in the same order as for a list, so one title gets the same answer by either
// way. The lock stays after a refusal too.
std::optional<TituloRecusado> travarTituloAberto(db::Conexao &c, Lado lado, qint32 titulo)
{
    const std::optional<TituloLido> t = lerTitulo(c, lado, titulo);
    if (!t || t->SIT_REG != u"E")
        return TituloRecusado{titulo, false};
    if (t->SPS && *t->SPS >= kStatusFechado)
        return TituloRecusado{titulo, true};
    return std::nullopt;
}

std::optional<SessaoCaixaAberta> travarSessaoCaixaDoUsuario(db::Conexao &c, qint32 CUS)
{
    // The shared lock lets others read the session but keeps them from closing or changing it
    // until the caller's transaction ends. If the user has several open, the lowest number is
    // taken.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT NR_OPCX, cCTA FROM fin_conta_opcx WHERE IDtOPCX = ? "
                                                       "AND SPS = ? AND CUS = ? AND SIT_REG = 'E' ORDER BY NR_OPCX "
                                                       "LIMIT 1 LOCK IN SHARE MODE"),
                                        {kTipoSessaoCaixa, kStatusSessaoCaixaAberta, CUS});
    if (r.vazio())
        return std::nullopt;
    return SessaoCaixaAberta{static_cast<qint32>(r.primeira().inteiro(u"NR_OPCX")),
                             v::codigoDoBanco(r.primeira().campo(u"cCTA"))};
}

db::Aviso avisoTituloRecusado(Lado lado, const TituloRecusado &r)
{
    const QString tipo = lado == Lado::Pagar ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA");
    // Chooses between "not open" and "not found" by the flag that the two lock functions set.
    return r.localizado ? mensagens::tituloNaoAberto(tipo, r.numero) : mensagens::tituloNaoLocalizado(tipo, r.numero);
}

// Sets the status whatever the title's present state is, so the caller should have locked and
// checked it before.
void atualizarStatusTitulo(db::Conexao &c, Lado lado, qint32 titulo, qint32 sps)
{
    if (lado == Lado::Pagar)
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = ? WHERE NR_DUPLICATA = ?"), {sps, titulo});
    else
        c.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = ? WHERE NR_FATURA = ?"), {sps, titulo});
}

namespace {

// The settled rows that count as paid: live rows under a live settlement (alias PB
// for the row, PX for the settlement: names no caller's statement uses); an undone
// settlement counts for nothing.
QString baixasVivas(Lado lado)
{
    // Both states must be live, so undoing the settlement alone is enough to stop its titles
    // counting as paid. Callers put this join in parentheses as one operand of their own FROM or
    // JOIN.
    return lado == Lado::Pagar
               ? QStringLiteral("fin_despesa_duplicata_baixa PB JOIN fin_conta_opcx_baixa PX ON PX.nBAIXA = PB.nBAIXA "
                                "AND PX.SIT_REG = 'E' AND PB.SIT_REG = 'E'")
               : QStringLiteral("fin_receita_fatura_baixa PB JOIN fin_conta_opcx_baixa PX ON PX.nBAIXA = PB.nBAIXA "
                                "AND PX.SIT_REG = 'E' AND PB.SIT_REG = 'E'");
}

QString chaveDoTitulo(Lado lado)
{
    return lado == Lado::Pagar ? QStringLiteral("NR_DUPLICATA") : QStringLiteral("NR_FATURA");
}

} // namespace

// One entry per live title of the posting that has at least one live payment; a title with none is
// missing from the map. Payments of 30.00 and then 20.00 give a total of 50.00 with 20.00 as the
// last value.
std::map<qint32, PagamentoDoTitulo> pagamentosDoLancamento(db::Conexao &c, Lado lado, qint32 lancamento)
{
    const QString chave = chaveDoTitulo(lado);
    // The order matters to the loop below: by title, then by date, then by the row's own key,
    // which settles payments of the same day.
    const QString sql =
        QStringLiteral("SELECT PB.%1 AS TITULO, PB.vPAGO, PB.DT_PAGO FROM %2 T JOIN (%3) ON PB.%1 = T.%1 "
                       "WHERE T.%4 = ? AND T.SIT_REG = 'E' ORDER BY PB.%1, PB.DT_PAGO, PB.%5")
            .arg(chave,
                 lado == Lado::Pagar ? QStringLiteral("FIN_DESPESA_DUPLICATA") : QStringLiteral("FIN_RECEITA_FATURA"),
                 baixasVivas(lado),
                 lado == Lado::Pagar ? QStringLiteral("NR_DESPESA") : QStringLiteral("NR_RECEITA"),
                 lado == Lado::Pagar ? QStringLiteral("NR_DUPLICATA_BAIXA") : QStringLiteral("NR_FATURA_BAIXA"));
    const db::Resultado r = c.consultar(sql, {lancamento});
    std::map<qint32, PagamentoDoTitulo> pagamentos;
    for (const db::Linha &l : r) {
        PagamentoDoTitulo &p = pagamentos[static_cast<qint32>(l.inteiro(u"TITULO"))];
        const std::optional<texto::Dinheiro> valor = l.dinheiro(u"vPAGO");
        // A payment with no amount leaves the total alone, so the total stays empty when no
        // payment has one. Its date still counts, and the last value becomes empty if it is the
        // latest.
        if (valor)
            p.pago = p.pago.value_or(texto::Dinheiro()) + *valor;
        // Rows come oldest first: the last one read is the latest.
        p.ultimaData = l.data(u"DT_PAGO");
        p.ultimoValor = valor;
    }
    return pagamentos;
}

// Builds a subquery to place in a caller's statement. The column name goes into the SQL text as
// given, so it must be a column of the outer query and never a user's input. With no payments SUM
// gives NULL and not 0, which the caller has to handle.
QString expressaoPagoDoTitulo(Lado lado, QStringView colunaTitulo)
{
    return QStringLiteral("(SELECT SUM(PB.vPAGO) FROM %1 WHERE PB.%2 = %3)")
        .arg(baixasVivas(lado), chaveDoTitulo(lado), colunaTitulo.toString());
}

// Sums over all titles of a posting, going through the title table because the settled rows are
// joined by title. Titles that are not live are left out, a test that expressaoPagoDoTitulo does
// not make. Here too the result is NULL when nothing was paid, and the column name is placed in
// the text as given.
QString expressaoPagoDoLancamento(Lado lado, QStringView colunaLancamento)
{
    // PT, the live titles of the posting: a name no caller's statement uses.
    const bool pagar = lado == Lado::Pagar;
    return QStringLiteral("(SELECT SUM(PB.vPAGO) FROM %1 PT JOIN (%2) ON PB.%3 = PT.%3 "
                          "WHERE PT.%4 = %5 AND PT.SIT_REG = 'E')")
        .arg(pagar ? QStringLiteral("FIN_DESPESA_DUPLICATA") : QStringLiteral("FIN_RECEITA_FATURA"), baixasVivas(lado),
             chaveDoTitulo(lado), pagar ? QStringLiteral("NR_DESPESA") : QStringLiteral("NR_RECEITA"),
             colunaLancamento.toString());
}

} // namespace arv::lancamentos
