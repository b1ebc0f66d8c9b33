/*
 * Saves, deletes and closes the company's financial accounts, and reads them back with their
 * holder, bank and currency. A save writes the FIN_CONTA row first, since a new account's
 * generated key is what its detail rows refer to, and then the detail tables its type calls for.
 * Edits, deletions and closings begin by locking the live FIN_CONTA row and end with a notice when
 * that lock is refused. Deleting only sets SIT_REG to 'X', which is why queries that offer a
 * choice ask for 'E'. Each write has two forms, one opening its transaction on ARVENTIS and one
 * using a connection the caller passes.
 */
#include "finance/ledger/contas_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/consulta.h"
#include "core/db/passo_gravacao.h"
#include "core/db/gravacao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"

namespace arv::cadastros {

using db::Conexao;
using db::Valor;
using db::textoOuNulo;

namespace {

Valor dataOuNulo(const std::optional<QDate> &d)
{
    return d ? Valor(d->toString(QStringLiteral("yyyy-MM-dd"))) : Valor::nulo();
}

Valor dinheiroOuNulo(const std::optional<texto::Dinheiro> &v)
{
    return v ? Valor(v->paraBanco()) : Valor::nulo();
}

// A rate not given and a rate of zero stay apart: the first is stored as NULL, the second as its
// own value.
Valor taxaOuNulo(const std::optional<texto::Taxa> &v)
{
    return v ? Valor(v->paraBanco()) : Valor::nulo();
}

const QString kArventis = QStringLiteral("ARVENTIS");

Conexao abrir()
{
    return db::ABRIR_CONEXAO(kArventis);
}

// The query must name its single column V, because that is the name read here. Rows where it is
// NULL are dropped, so the list can be shorter than the result.
QStringList lista(const QString &sql, const db::Parametros &p = {})
{
    Conexao c = abrir();
    QStringList r;
    for (const db::Linha &l : c.consultar(sql, p))
        if (!l.nulo(u"V"))
            r << l.texto(u"V");
    return r;
}

// The two facility tables share one layout under their own column names.
struct ColunasFacilidade {
    // These names are joined into the SQL text, since a table or column name cannot be a bound
    // parameter; they must therefore come from constants such as the two below. All nine are plain
    // pointers filled by position, so a swapped pair would compile and write to the wrong column.
    const char *tabela, *flag, *inicio, *fim, *juros, *servico, *limite, *usado, *disponivel;
};
constexpr ColunasFacilidade kCheque{"FIN_CONTA_CTACC_DESC_CHEQUE", "DESC_CHQ", "DT_ICHQ", "DT_FCHQ", "TXJR_DCHQ",
                                    "TXSE_DCHQ", "vLIMITEDCHQ", "vUSADOCHQ", "vDISPONIVELCHQ"};
constexpr ColunasFacilidade kDuplicata{"FIN_CONTA_CTACC_DESC_DUPLICATA", "DESC_DUPLI", "DT_IDUPLI", "DT_FDUPLI",
                                       "TXJR_DDUPLI", "TXSE_DDUPLI", "vLIMITEDDP", "vUSADODP", "vDISPONIVELDP"};

QString l1(const char *s)
{
    return QString::fromLatin1(s);
}

// Writes one discount facility, for cheques or for trade bills, with the same statements; k
// supplies the table and column names. The row is inserted when the account has none in that table
// and updated otherwise, so the account's key must already be set.
void gravarFacilidade(Conexao &c, const ContaMovimento &conta, const FacilidadeDesconto &f,
                      const ColunasFacilidade &k)
{
    const Valor flag = f.contratada ? Valor("SIM") : Valor("NAO");
    // A facility first switched on while changing an account is created.
    bool existe = false;
    // A new account cannot have a facility row yet, so the count is made for edits only. It
    // ignores SIT_REG on purpose of the update below: a deleted row counts as existing and is
    // brought back instead of being joined by a second one.
    if (!conta.inclusao)
        existe = c.valor(QStringLiteral("SELECT COUNT(*) FROM ") + l1(k.tabela) + QStringLiteral(" WHERE cCTA = ?"),
                         {conta.cCTA})
                     .value_or(QString())
                     .toInt()
            > 0;
    if (!existe) {
        // The limit is bound twice, as limit and as available amount, and the used amount is a
        // literal 0. A facility of 5000 thus starts with 0 used and 5000 available.
        c.executar(QStringLiteral("INSERT INTO ") + l1(k.tabela) + QStringLiteral(" (cCTA, ") + l1(k.flag)
                       + QStringLiteral(", ") + l1(k.inicio) + QStringLiteral(", ") + l1(k.fim) + QStringLiteral(", ")
                       + l1(k.juros) + QStringLiteral(", ") + l1(k.servico) + QStringLiteral(", ") + l1(k.limite)
                       + QStringLiteral(", ") + l1(k.usado) + QStringLiteral(", ") + l1(k.disponivel)
                       + QStringLiteral(", SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 'E')"),
                   {conta.cCTA, flag, dataOuNulo(f.inicio), dataOuNulo(f.fim), taxaOuNulo(f.juros),
                    taxaOuNulo(f.servico), dinheiroOuNulo(f.limite), dinheiroOuNulo(f.limite)});
        return;
    }
    // The start date and the used amount stay; the available amount follows the limit.
    db::Consulta q(QStringLiteral("UPDATE ") + l1(k.tabela) + QStringLiteral(" SET ") + l1(k.flag) + QStringLiteral(" = ?"),
                   {flag});
    // The end date is added only when given, so an edit without one keeps the stored date. Rates
    // and limit below have no such test and become NULL when they are empty.
    if (f.fim)
        q.add(QStringLiteral(", ") + l1(k.fim) + QStringLiteral(" = ?"), {dataOuNulo(f.fim)});
    // Setting SIT_REG here is what revives a facility row that an earlier deletion had marked 'X'.
    q.add(QStringLiteral(", ") + l1(k.juros) + QStringLiteral(" = ?, ") + l1(k.servico) + QStringLiteral(" = ?, ")
              + l1(k.limite) + QStringLiteral(" = ?, ") + l1(k.disponivel) + QStringLiteral(" = ?, SIT_REG = 'E'"),
          {taxaOuNulo(f.juros), taxaOuNulo(f.servico), dinheiroOuNulo(f.limite), dinheiroOuNulo(f.limite)});
    q.add(QStringLiteral("WHERE cCTA = ?"), {conta.cCTA});
    c.executar(q);
}

// Takes the account by reference because an insert fills in cCTA, which the detail writers then
// use as their key. An edit leaves the registration user, date, time and status as they were; the
// status is changed through ENCERRAR_CONTA_MOVIMENTO.
void gravarFinConta(Conexao &c, ContaMovimento &conta)
{
    const bool bancaria = tipoBancario(conta.IDtCTA);
    if (conta.inclusao) {
        // Account types outside tipoBancario have no check digit of their own and store '0'.
        const Valor dv = bancaria ? textoOuNulo(conta.DV_CTA) : Valor("0");
        // One reading supplies both DT_EM and HR_EM, so the pair cannot fall on either side of
        // midnight.
        const db::DataHoraBanco agora = db::dataHoraBanco();
        c.executar(QStringLiteral("INSERT INTO FIN_CONTA (NOME_CONTA, DV_CTA, IDtCTA, IDeCTA, IDtRS, cRS, cMO, "
                                  "DT_ABERTURA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {textoOuNulo(conta.NOME_CONTA), dv, textoOuNulo(conta.IDtCTA), textoOuNulo(conta.IDeCTA),
                    textoOuNulo(conta.IDtRS), textoOuNulo(conta.cRS), textoOuNulo(conta.cMO),
                    dataOuNulo(conta.DT_ABERTURA), conta.CUS ? Valor(conta.CUS) : Valor::nulo(), agora.data,
                    agora.hora, textoOuNulo(conta.SPS_NEW)});
        // Must be read before any detail row is inserted on this connection, or the key of another
        // table could be taken for the account's.
        conta.cCTA = static_cast<qint32>(c.ultimoId());
        return;
    }
    db::Consulta q(QStringLiteral("UPDATE FIN_CONTA SET IDtCTA = ?, IDeCTA = ?, IDtRS = ?, cRS = ?, NOME_CONTA = ?, "
                                  "DT_ABERTURA = ?"),
                   {textoOuNulo(conta.IDtCTA), textoOuNulo(conta.IDeCTA), textoOuNulo(conta.IDtRS),
                    textoOuNulo(conta.cRS), textoOuNulo(conta.NOME_CONTA), dataOuNulo(conta.DT_ABERTURA)});
    // There are three cases on an edit: an account that is not a bank one is set back to '0', a
    // bank account with a digit typed takes it, and a bank account with the digit left blank keeps
    // the stored one. An insert differs in the last case, since there is nothing to keep.
    if (!bancaria)
        q.add(QStringLiteral(", DV_CTA = '0'"));
    else if (!conta.DV_CTA.isEmpty())
        q.add(QStringLiteral(", DV_CTA = ?"), {conta.DV_CTA});
    // A blank currency keeps the stored one, whereas the blank fields in the fixed part of the
    // statement are written as they come.
    if (!conta.cMO.isEmpty())
        q.add(QStringLiteral(", cMO = ?"), {conta.cMO});
    q.add(QStringLiteral("WHERE cCTA = ? AND SIT_REG = 'E'"), {conta.cCTA});
    c.executar(q);
}

// Writes the bank side of an account. An insert stores limit and rate whatever the type, with NULL
// for what was not given; an edit changes only what was given, and some columns only for type 1.
void gravarBancaria(Conexao &c, const ContaMovimento &conta)
{
    const Valor tpcc = conta.fisica ? Valor("F") : Valor("J");
    if (conta.inclusao) {
        c.executar(QStringLiteral("INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, TP_CC, vLIMITE, TXJR_CHE, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, 'E')"),
                   {conta.cCTA, textoOuNulo(conta.cBCO), tpcc, dinheiroOuNulo(conta.limite), taxaOuNulo(conta.juros)});
        return;
    }
    // Starting with SIT_REG gives the SET list a first item that is always present, so each
    // optional column can be added with a leading comma. It also revives a row marked deleted.
    db::Consulta q(QStringLiteral("UPDATE FIN_CONTA_CTACC_BANCARIA SET SIT_REG = 'E'"));
    if (!conta.cBCO.isEmpty())
        q.add(QStringLiteral(", cBCO = ?"), {conta.cBCO});
    // Holder class, limit and overdraft rate are edited for type 1 only; on the other types that
    // reach this writer an edit leaves the stored values alone. A limit or rate left empty keeps
    // the old value too.
    if (conta.IDtCTA == u"1") {
        q.add(QStringLiteral(", TP_CC = ?"), {tpcc});
        if (conta.limite)
            q.add(QStringLiteral(", vLIMITE = ?"), {conta.limite->paraBanco()});
        if (conta.juros)
            q.add(QStringLiteral(", TXJR_CHE = ?"), {conta.juros->paraBanco()});
    }
    q.add(QStringLiteral("WHERE cCTA = ?"), {conta.cCTA});
    c.executar(q);
}

// Unlike the limit and rate of the bank row, a day left empty on an edit is written as NULL and so
// clears the stored one.
void gravarPoupanca(Conexao &c, const ContaMovimento &conta)
{
    const Valor dia = conta.diaPoupanca ? Valor(*conta.diaPoupanca) : Valor::nulo();
    // The two statements bind their parameters in opposite order: the insert takes account then
    // day, the update day then account. Both are numbers, so a mix-up would raise no error.
    if (conta.inclusao)
        c.executar(QStringLiteral("INSERT INTO FIN_CONTA_CTACC_BANCARIA_POUPANCA (cCTA, DIA, SIT_REG) VALUES (?, ?, 'E')"),
                   {conta.cCTA, dia});
    else
        c.executar(QStringLiteral("UPDATE FIN_CONTA_CTACC_BANCARIA_POUPANCA SET DIA = ?, SIT_REG = 'E' WHERE cCTA = ?"),
                   {dia, conta.cCTA});
}

// The holder types an account names; each holder's register comes from the
// party-type map.
const db::TipoParte *registro(const QString &tipo)
{
    static const QStringList titulares = {QStringLiteral("FUNCIONARIO"), QStringLiteral("SOCIO"),
                                          QStringLiteral("EMPRESA"),     QStringLiteral("RS DIA DIA"),
                                          QStringLiteral("FAMILIA"),     QStringLiteral("ASSOCIADO")};
    // The list decides before the map is asked, so a party type the map may know but accounts do
    // not accept still gives nullptr. Callers must test for it before using the register.
    return titulares.contains(tipo) ? db::tipoPartePorNome(tipo) : nullptr;
}

// Registration, type, address chain and status of a party row aliased A.
const QString kCadeiaColunas = QStringLiteral(
    "E.IDcRS AS CL_IDcRS, E.CADASTRO, G.IDtRS AS TP_IDtRS, G.TIPO_RS, C.IDcep AS C_IDcep, C.CEP, C.ENDERECO, "
    "D.NOME_CCE, W.LOGRADOURO, B.BAIRRO, R.REGIAO, S.CIDADE, S1.DDD, F.UF, F.ESTADO, P.PAIS, Z.STATUS");
// Expects the main table aliased A with IDcRS, IDtRS, IDcep, CCE and SPS. The joins follow the
// address from postal code to district, city, state and country, and each alias must be joined
// before a later condition uses it. Left joins keep a party whose address is missing or
// incomplete. A city with two area codes would yield two rows, which is why the readers end with
// LIMIT 1.
const QString kCadeiaJuncoes = QStringLiteral(
    " LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS"
    " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE"
    " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
    " LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
    " LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
    " LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS LEFT JOIN ztr_status Z ON A.SPS = Z.SPS");

} // namespace

// Types "1", "2" and "3" count as bank accounts here and so carry a check digit. Type "7" is not
// among them, although the save gives it a bank row as well; its digit is stored as '0'.
bool tipoBancario(const QString &idtCta)
{
    return idtCta == u"1" || idtCta == u"2" || idtCta == u"3";
}

namespace {

// The movement-account screen, whose detail writers record their failures under their own tags.
constexpr qint32 kFormularioConta = 43;

// The body shared by both forms of the save, to be run inside a transaction so that account and
// details stand or fall together. It returns the account's key, or 0 with a notice when an edit
// finds its account no longer live; in that case nothing has been written.
db::ComAviso<qint32> gravarContaMovimento(Conexao &t, db::PassoDaGravacao &passo, const ContaMovimento &dados)
{
    // Step marks from an earlier run of this body must not be blamed for a failure in this one.
    passo.recomecar();
    // Works on a copy, since the insert fills in the key. The caller's data stay as given, and
    // each run of the body starts from them.
    ContaMovimento conta = dados;
    // The account is locked live before anything is written: an edit saved
    // after another workstation deleted it must not revive its detail rows.
    if (!conta.inclusao) {
        if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("FIN_CONTA"), QStringLiteral("cCTA"), conta.cCTA);
            !v)
            return {0, v.aviso};
    }
    // Has to come before the detail writers: for a new account cCTA has no key until this returns.
    gravarFinConta(t, conta);
    // Lets the branches below share one tagged step, so a failure of the bank row is recorded
    // under the same name for every type that has one.
    auto bancaria = [&] {
        passo.em(18, QStringLiteral("GRAVAR_FIN_CONTA_CTACC_BANCARIA"), [&] { gravarBancaria(t, conta); });
    };
    // The type decides the detail tables. "1" writes the bank row and the contracted facilities,
    // "2" the bank row and the savings day, "3" and "7" the bank row alone. Any other type, such
    // as "5", ends with just its FIN_CONTA row.
    if (conta.IDtCTA == u"1") {
        bancaria();
        if (conta.duplicata.contratada)
            passo.em(19, QStringLiteral("GRAVAR_FIN_CONTA_CTACC_DESC_DUPLICATA"),
                     [&] { gravarFacilidade(t, conta, conta.duplicata, kDuplicata); });
        if (conta.cheque.contratada)
            passo.em(20, QStringLiteral("GRAVAR_FIN_CONTA_CTACC_DESC_CHEQUE"),
                     [&] { gravarFacilidade(t, conta, conta.cheque, kCheque); });
    } else if (conta.IDtCTA == u"2") {
        bancaria();
        passo.em(61, QStringLiteral("GRAVAR_FIN_CONTA_CTACC_BANCARIA_POUPANCA"), [&] { gravarPoupanca(t, conta); });
    } else if (conta.IDtCTA == u"3" || conta.IDtCTA == u"7") {
        bancaria();
    }
    return {conta.cCTA, std::nullopt};
}

} // namespace

db::ComAviso<qint32> GRAVAR_CONTA_MOVIMENTO(const ContaMovimento &conta)
{
    db::PassoDaGravacao passo(kFormularioConta);
    // The step recorder encloses the transaction, so a failure reaches it only after leaving
    // emTransacao, and passo still holds the step that was running.
    return passo.salvar([&] {
        return db::emTransacao(kArventis, [&](Conexao &c) { return gravarContaMovimento(c, passo, conta); });
    });
}

db::ComAviso<qint32> GRAVAR_CONTA_MOVIMENTO(Conexao &c, const ContaMovimento &dados)
{
    // Same order as in the other form, but the transaction is opened on the caller's connection,
    // so the account can be saved together with the caller's other work on it.
    db::PassoDaGravacao passo(kFormularioConta);
    return passo.salvar(
        [&] { return db::emTransacao(c, [&](Conexao &t) { return gravarContaMovimento(t, passo, dados); }); });
}

db::Verificacao EXCLUIR_CONTA_MOVIMENTO(qint32 cCTA)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return EXCLUIR_CONTA_MOVIMENTO(c, cCTA); });
}

db::Verificacao EXCLUIR_CONTA_MOVIMENTO(Conexao &c, qint32 cCTA)
{
    return db::emTransacao(c, [&](Conexao &t) -> db::Verificacao {
        // A second deletion of the same account is refused here and returns the notice, rather
        // than passing as a success that changed nothing.
        if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("FIN_CONTA"), QStringLiteral("cCTA"), cCTA); !v)
            return v;
        // Marks the account and its detail rows together, so no live detail is left under a
        // deleted account. A table with no row for this account is simply not changed, which is
        // why the account type need not be checked. A new detail table has to be added to this
        // list as well.
        for (const char *tabela : {"FIN_CONTA", "FIN_CONTA_CTACC_BANCARIA", "FIN_CONTA_CTACC_BANCARIA_POUPANCA",
                                   "FIN_CONTA_CTACC_DESC_CHEQUE", "FIN_CONTA_CTACC_DESC_DUPLICATA"})
            t.executar(QStringLiteral("UPDATE ") + l1(tabela)
                           + QStringLiteral(" SET SIT_REG = 'X' WHERE cCTA = ? AND SIT_REG = 'E'"),
                       {cCTA});
        return db::Verificacao::aceita();
    });
}

db::Verificacao ENCERRAR_CONTA_MOVIMENTO(qint32 cCTA, qint32 sps)
{
    return db::emTransacao(kArventis, [&](Conexao &c) { return ENCERRAR_CONTA_MOVIMENTO(c, cCTA, sps); });
}

// Closing changes only the status code of the main row. The account stays live, its details are
// untouched, and searches still find it unless they filter by another status. The code is written
// as received, so choosing a valid one is up to the caller.
db::Verificacao ENCERRAR_CONTA_MOVIMENTO(Conexao &c, qint32 cCTA, qint32 sps)
{
    return db::emTransacao(c, [&](Conexao &t) -> db::Verificacao {
        if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("FIN_CONTA"), QStringLiteral("cCTA"), cCTA); !v)
            return v;
        t.executar(QStringLiteral("UPDATE FIN_CONTA SET SPS = ? WHERE cCTA = ? AND SIT_REG = 'E'"), {sps, cCTA});
        return db::Verificacao::aceita();
    });
}

// The names picked turn back into codes through the shared look-up: a live row
// before a deleted one of the same name.
qint32 codigoTipoConta(const QString &t)
{
    return db::OBTER_CODIGO(t, QStringLiteral("FIN_CONTA_IDTIPO"), QStringLiteral("TIPO_CONTA"), QStringLiteral("IDtCTA"));
}

qint32 codigoEspecieConta(const QString &t)
{
    return db::OBTER_CODIGO(t, QStringLiteral("FIN_CONTA_IDESPECIE"), QStringLiteral("ESPECIE_CONTA"),
                            QStringLiteral("IDeCTA"));
}

qint32 codigoTipoRazao(const QString &t)
{
    return db::OBTER_CODIGO(t, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"));
}

// The code returned is the institution's CRS, the value an account keeps in cBCO. It is not
// NR_BCO, which leads from the institution to the central bank's table.
qint32 codigoBanco(const QString &t)
{
    return db::OBTER_CODIGO(t, QStringLiteral("sis_rs_instituicao_financeira"), QStringLiteral("RAZAO_SOCIAL"),
                            QStringLiteral("CRS"));
}

QStringList tiposConta()
{
    return lista(QStringLiteral("SELECT TIPO_CONTA AS V FROM FIN_CONTA_IDTIPO WHERE SIT_REG = 'E' ORDER BY TIPO_CONTA"));
}

db::ComAviso<QStringList> especiesBancarias()
{
    db::ComAviso<QStringList> r;
    r.valor = lista(QStringLiteral("SELECT ESPECIE_CONTA AS V FROM FIN_CONTA_IDESPECIE WHERE CTB = 'B' AND SIT_REG = 'E' "
                                   "ORDER BY ESPECIE_CONTA"));
    // An empty result carries a notice for the user here; the other name lists in this code just
    // return an empty list.
    if (r.valor.isEmpty())
        r.aviso = db::Aviso{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), {}, {}};
    return r;
}

QStringList nomesMoedas()
{
    return lista(QStringLiteral("SELECT MOEDA_ORIGINAL AS V FROM fin_moeda WHERE SIT_REG = 'E' ORDER BY MOEDA_ORIGINAL"));
}

QStringList bancosAgencia()
{
    return lista(QStringLiteral(
        "SELECT RAZAO_SOCIAL AS V FROM sis_rs_instituicao_financeira WHERE SIT_REG = 'E' ORDER BY RAZAO_SOCIAL"));
}

// Only live currencies are searched. When several share the name, the lowest cMO is taken, so the
// same name gives the same currency each time.
std::optional<MoedaResumo> moedaPorNome(const QString &nome)
{
    Conexao c = abrir();
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT TIPO_MOEDA, SIGLA, cMO FROM fin_moeda WHERE SIT_REG = 'E' AND MOEDA_ORIGINAL = ? "
                       "ORDER BY cMO LIMIT 1"),
        {nome});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return MoedaResumo{l.texto(u"cMO"), l.texto(u"TIPO_MOEDA"), l.texto(u"SIGLA")};
}

std::optional<TitularEncontrado> buscarTitular(const QString &tipoRs, const QString &nome)
{
    const db::TipoParte *reg = registro(tipoRs);
    // Covers the types accounts do not accept as holders; there is no register to search for them.
    if (!reg)
        return std::nullopt;
    // The list shows a company's trade name, so that is what is looked up. The list
    // offers live parties only: a name only a deleted one holds finds no holder.
    const QString coluna = tipoRs == u"EMPRESA" ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    Conexao c = abrir();
    // The register's name comes from the party-type map, while the name searched is bound as a
    // parameter. Rows with IDcRS 4 are left out, and so are rows where it is NULL, because that
    // comparison is not true in SQL. Among holders of the same name the lowest CRS is returned,
    // with its RAZAO_SOCIAL even when the search was by trade name.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM ")
                                            + reg->registro.toString() + QStringLiteral(" WHERE ") + coluna
                                            + QStringLiteral(" = ? AND IDtRS = ? AND IDcRS <> 4 AND SIT_REG = 'E' "
                                                             "ORDER BY CRS LIMIT 1"),
                                        {nome, reg->idtRS});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return TitularEncontrado{l.texto(u"CRS"), l.texto(u"IDtRS"), l.texto(u"IDcRS"), l.texto(u"RAZAO_SOCIAL")};
}

// Gives empty text for a type that cannot hold an account. lerTitular relies on this to stop
// before it builds a query without a table.
QString registroExibicaoTitular(const QString &tipoRs)
{
    const db::TipoParte *reg = registro(tipoRs);
    return reg ? reg->registro.toString() : QString();
}

// Reads a holder by code, whatever its SIT_REG, so an account can still show a holder deleted
// since. This differs from buscarTitular, which serves the choice of a holder and finds live ones
// only.
std::optional<TitularLido> lerTitular(const QString &tipoRs, const QString &cRS)
{
    const QString tabela = registroExibicaoTitular(tipoRs);
    if (tabela.isEmpty())
        return std::nullopt;
    // The document columns asked for depend on the type. Each piece ends with a comma and a space
    // because it is placed in the middle of the column list; a column added here needs the same
    // ending.
    QString documentos = tipoRs == u"FUNCIONARIO" ? QStringLiteral("A.CPF, A.RG, ")
                                                   : QStringLiteral("A.CNPJ, A.CPF, A.IE, A.RG, A.indIEDest, ");
    // A branch of the company is shown by its branch name.
    if (tipoRs == u"EMPRESA")
        documentos += QStringLiteral("A.NOME_FILIAL, ");
    Conexao c = abrir();
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.CRS, A.IDeRS, A.RAZAO_SOCIAL, A.FANTASIA, A.ETIQUETA, A.NUMERO, A.COMPLEMENTO, A.CCE, "
                       "A.CLASSE, ")
            + documentos + QStringLiteral("A.TELEFONE, A.FAX, A.EMAIL, A.SPS, ") + kCadeiaColunas + QStringLiteral(" FROM ")
            + tabela + QStringLiteral(" A") + kCadeiaJuncoes + QStringLiteral(" WHERE A.CRS = ? LIMIT 1"),
        {cRS});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // Reads a column only if this query selected it and gives empty text otherwise. For
    // "FUNCIONARIO" that leaves CNPJ and IE empty while CPF and RG are read.
    auto seHouver = [&l](QStringView coluna) { return l.tem(coluna) ? l.texto(coluna) : QString(); };
    TitularLido t;
    t.CRS = l.texto(u"CRS");
    t.TIPO_RS = l.campo(u"TIPO_RS");
    t.RAZAO_SOCIAL = l.campo(u"RAZAO_SOCIAL");
    t.CADASTRO = l.texto(u"CADASTRO");
    // Selected for "EMPRESA" alone; for the other types the field keeps its initial state.
    if (l.tem(u"NOME_FILIAL"))
        t.NOME_FILIAL = l.campo(u"NOME_FILIAL");
    t.ENDERECO = l.texto(u"ENDERECO");
    t.NUMERO = l.texto(u"NUMERO");
    t.COMPLEMENTO = l.texto(u"COMPLEMENTO");
    t.BAIRRO = l.texto(u"BAIRRO");
    t.CIDADE = l.texto(u"CIDADE");
    t.UF = l.texto(u"UF");
    t.CEP = l.texto(u"CEP");
    t.DDD = l.texto(u"DDD");
    t.TELEFONE = l.texto(u"TELEFONE");
    t.EMAIL = l.texto(u"EMAIL");
    t.CLASSE = l.campo(u"CLASSE");
    t.CNPJ = seHouver(u"CNPJ");
    t.CPF = seHouver(u"CPF");
    t.IE = seHouver(u"IE");
    t.RG = seHouver(u"RG");
    return t;
}

// cBCO is the institution's CRS. Only a live institution is returned, and its trade name and
// number come from the central bank's table through NR_BCO, so those two have no value when that
// table lacks the bank.
std::optional<BancoLido> lerBanco(const QString &cBCO)
{
    Conexao c = abrir();
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.CRS, A.RAZAO_SOCIAL, A.GERENTE, A.AGENCIA, A.TELEFONE, A.NUMERO, A.COMPLEMENTO, "
                       "A1.FANTASIA_BANCO, A1.NR_BCO AS NR_BCO_CENTRAL, ")
            + kCadeiaColunas
            + QStringLiteral(" FROM sis_rs_instituicao_financeira A LEFT JOIN FINZTR_BANCO_CENTRAL A1 ON A1.NR_BCO = A.NR_BCO")
            + kCadeiaJuncoes + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.CRS = ? LIMIT 1"),
        {cBCO});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // The fields are filled by position, so a change to the order of BancoLido must be repeated
    // here.
    return BancoLido{l.texto(u"CRS"),         l.texto(u"AGENCIA"),        l.texto(u"GERENTE"),
                     l.campo(u"ENDERECO"),    l.campo(u"NUMERO"),         l.campo(u"COMPLEMENTO"),
                     l.campo(u"TELEFONE"),    l.campo(u"DDD"),            l.campo(u"NR_BCO_CENTRAL"),
                     l.texto(u"FANTASIA_BANCO")};
}

namespace {

// Holder name by the account's own party type.
QString nomeTitularPorTipo()
{
    // The expression reads A.IDtRS and A.cRS, so a query that uses it must give FIN_CONTA the
    // alias A. It adds no comma, which leaves the caller to place it last in the column list or
    // add one.
    return db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"), {3, 7, 10, 30, 40, 48})
        + QStringLiteral(" AS NOME_TITULAR");
}

QString juncoesTitular()
{
    return QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS");
}

} // namespace

// Gets the short form of a live account. The bank is reached in three steps: the account's bank
// row, the institution whose CRS is in cBCO, and the central bank's entry for its NR_BCO. Left
// joins keep an account that has no bank row.
std::optional<ContaMostrada> lerContaMostrada(qint32 cCTA)
{
    Conexao c = abrir();
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NOME_CONTA, A.DV_CTA, I.AGENCIA, BC.FANTASIA_BANCO FROM FIN_CONTA AS A "
                       "LEFT JOIN fin_conta_ctacc_bancaria AS CC ON CC.cCTA = A.cCTA "
                       "LEFT JOIN sis_rs_instituicao_financeira AS I ON I.CRS = CC.cBCO "
                       "LEFT JOIN FINZTR_BANCO_CENTRAL AS BC ON BC.NR_BCO = I.NR_BCO "
                       "WHERE A.SIT_REG = 'E' AND A.cCTA = ? LIMIT 1"),
        {cCTA});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaMostrada m;
    // Joins number and check digit, so "12345" and "6" show as "12345-6". An account whose
    // NOME_CONTA is NULL keeps an empty name instead of showing a lone hyphen.
    if (!l.nulo(u"NOME_CONTA"))
        m.nome = l.texto(u"NOME_CONTA") + u'-' + l.texto(u"DV_CTA");
    m.agencia = l.texto(u"AGENCIA");
    m.banco = l.texto(u"FANTASIA_BANCO");
    return m;
}

std::optional<ContaLida> lerConta(qint32 cCTA)
{
    return lerConta(cCTA, EstadoConta::Viva);
}

std::optional<ContaLida> lerConta(qint32 cCTA, EstadoConta estado)
{
    // A record that names its account shows it as stored, deleted or not; a choice
    // of an account takes live ones only.
    const bool viva = estado == EstadoConta::Viva;
    // This text continues the ON clause of the bank join and must stay right after it. Placed in
    // WHERE, the same condition would drop each account that has no live bank row, such as a cash
    // account.
    const QString vivo = viva ? QStringLiteral(" AND BC.SIT_REG = 'E'") : QString();
    Conexao con = abrir();
    // When deleted accounts are accepted, the bank join may bring both deleted and live rows. The
    // comparison in ORDER BY yields 1 for a live row and 0 for a deleted one, so descending order
    // puts the live row first and LIMIT 1 keeps it. The savings and facility joins take live rows
    // in both modes, so a deleted account is shown without the details deleted along with it.
    const db::Resultado r = con.consultar(
        QStringLiteral("SELECT A.cCTA, A.NOME_CONTA, A.DV_CTA, A.IDtCTA, A.IDeCTA, A.IDtRS, A.cRS, A.cMO, A.DT_ABERTURA, "
                       "A.SPS, G.TIPO_RS, T.TIPO_CONTA, ES.ESPECIE_CONTA, M.TIPO_MOEDA, M.SIGLA, M.MOEDA_ORIGINAL, "
                       "BC.cBCO, BC.vLIMITE, BC.TXJR_CHE, PO.DIA, I.NR_BCO, I.RAZAO_SOCIAL AS NOME_BANCO, BCE.FANTASIA_BANCO, "
                       "Z.STATUS, "
                       "CH.DESC_CHQ, CH.DT_ICHQ, CH.DT_FCHQ, CH.TXJR_DCHQ, CH.TXSE_DCHQ, CH.vLIMITEDCHQ, "
                       "DU.DESC_DUPLI, DU.DT_IDUPLI, DU.DT_FDUPLI, DU.TXJR_DDUPLI, DU.TXSE_DDUPLI, DU.vLIMITEDDP, ")
            + nomeTitularPorTipo()
            + QStringLiteral(" FROM FIN_CONTA A LEFT JOIN FIN_CONTA_IDTIPO T ON T.IDtCTA = A.IDtCTA"
                             " LEFT JOIN FIN_CONTA_IDESPECIE ES ON ES.IDeCTA = A.IDeCTA"
                             " LEFT JOIN fin_moeda M ON M.cMO = A.cMO"
                             " LEFT JOIN FIN_CONTA_CTACC_BANCARIA BC ON BC.cCTA = A.cCTA")
            + vivo
            + QStringLiteral(" LEFT JOIN FIN_CONTA_CTACC_BANCARIA_POUPANCA PO ON PO.cCTA = A.cCTA AND PO.SIT_REG = 'E'"
                             " LEFT JOIN FIN_CONTA_CTACC_DESC_CHEQUE CH ON CH.cCTA = A.cCTA AND CH.SIT_REG = 'E'"
                             " LEFT JOIN FIN_CONTA_CTACC_DESC_DUPLICATA DU ON DU.cCTA = A.cCTA AND DU.SIT_REG = 'E'"
                             " LEFT JOIN sis_rs_instituicao_financeira I ON I.CRS = BC.cBCO"
                             " LEFT JOIN FINZTR_BANCO_CENTRAL BCE ON BCE.NR_BCO = I.NR_BCO"
                             " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS")
            + juncoesTitular() + (viva ? QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.cCTA = ?")
                                       : QStringLiteral(" WHERE A.cCTA = ? ORDER BY BC.SIT_REG = 'E' DESC LIMIT 1")),
        {cCTA});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // Both facilities are read in the same way under different column names. The order of the
    // arguments matters: all six are plain names, so a swapped pair would compile and fill the
    // wrong field.
    auto facilidade = [&l](QStringView flag, QStringView inicio, QStringView fim, QStringView juros,
                           QStringView servico, QStringView limite) {
        return FacilidadeLida{l.texto(flag), l.data(inicio), l.data(fim), l.taxa(juros), l.taxa(servico),
                              l.dinheiro(limite)};
    };
    ContaLida c;
    c.cCTA = static_cast<qint32>(l.inteiro(u"cCTA"));
    c.NOME_CONTA = l.campo(u"NOME_CONTA");
    c.DV_CTA = l.campo(u"DV_CTA");
    c.IDtCTA = l.texto(u"IDtCTA");
    c.IDeCTA = l.texto(u"IDeCTA");
    c.IDtRS = l.texto(u"IDtRS");
    c.cRS = l.texto(u"cRS");
    c.cMO = l.texto(u"cMO");
    c.cBCO = l.texto(u"cBCO");
    c.DT_ABERTURA = l.data(u"DT_ABERTURA");
    c.SPS = l.texto(u"SPS");
    c.STATUS = l.texto(u"STATUS");
    c.TIPO_CONTA = l.texto(u"TIPO_CONTA");
    c.ESPECIE_CONTA = l.texto(u"ESPECIE_CONTA");
    c.TIPO_RS = l.texto(u"TIPO_RS");
    c.NOME_TITULAR = l.texto(u"NOME_TITULAR");
    c.TIPO_MOEDA = l.texto(u"TIPO_MOEDA");
    c.SIGLA = l.texto(u"SIGLA");
    c.MOEDA_ORIGINAL = l.texto(u"MOEDA_ORIGINAL");
    c.NR_BCO = l.texto(u"NR_BCO");
    c.NOME_BANCO = l.texto(u"NOME_BANCO");
    c.FANTASIA_BANCO = l.texto(u"FANTASIA_BANCO");
    c.vLIMITE = l.dinheiro(u"vLIMITE");
    c.TXJR_CHE = l.taxa(u"TXJR_CHE");
    c.DIA = l.texto(u"DIA");
    c.cheque = facilidade(u"DESC_CHQ", u"DT_ICHQ", u"DT_FCHQ", u"TXJR_DCHQ", u"TXSE_DCHQ", u"vLIMITEDCHQ");
    c.duplicata = facilidade(u"DESC_DUPLI", u"DT_IDUPLI", u"DT_FDUPLI", u"TXJR_DDUPLI", u"TXSE_DDUPLI", u"vLIMITEDDP");
    return c;
}

// Searches live accounts by NOME_CONTA and narrows the result by type, status and kind. The query
// asks for no order and sets no limit, so a caller that needs the accounts sorted has to sort
// them.
std::vector<ContaListada> pesquisarContas(const QString &idtCta, const QString &texto, texto::Casamento casamento,
                                          const FiltroContas &f)
{
    db::Consulta q(
        QStringLiteral("SELECT A.cCTA, A.NOME_CONTA, A.IDtCTA, D.AGENCIA, E.FANTASIA_BANCO, Z.STATUS, ")
        + nomeTitularPorTipo()
        + QStringLiteral(" FROM FIN_CONTA A LEFT JOIN FIN_CONTA_CTACC_BANCARIA C ON C.cCTA = A.cCTA"
                         " LEFT JOIN sis_rs_instituicao_financeira D ON D.CRS = C.cBCO"
                         " LEFT JOIN FINZTR_BANCO_CENTRAL E ON E.NR_BCO = D.NR_BCO")
        + juncoesTitular()
        + QStringLiteral(" LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E' AND A.NOME_CONTA LIKE ?"),
        {padraoLike(texto, casamento)});
    // Each filter given adds one condition and its parameter, in the same order. With type "1" and
    // a status, the conditions after LIKE are type then status, and the values bound are pattern,
    // type, status. An empty type or an unset filter adds nothing and so accepts them all.
    if (!idtCta.isEmpty())
        q.add(QStringLiteral("AND A.IDtCTA = ?"), {idtCta});
    if (f.sps)
        q.add(QStringLiteral("AND A.SPS = ?"), {*f.sps});
    if (f.especie)
        q.add(QStringLiteral("AND A.IDeCTA = ?"), {*f.especie});
    Conexao c = abrir();
    std::vector<ContaListada> contas;
    for (const db::Linha &l : c.consultar(q))
        contas.push_back({static_cast<qint32>(l.inteiro(u"cCTA")), l.texto(u"NOME_CONTA"), l.texto(u"IDtCTA"),
                          l.texto(u"STATUS"), l.texto(u"NOME_TITULAR"), l.texto(u"AGENCIA"),
                          l.texto(u"FANTASIA_BANCO")});
    return contas;
}

} // namespace arv::cadastros
