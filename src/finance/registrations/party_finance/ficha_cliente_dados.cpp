/*
 * Reads, saves and retires a client's billing terms for goods and services, and supplies the
 * choice lists and billing-type rules that go with them. A read is one joined query whose two
 * sides use the prefixes C_ and S_, so the same helpers build and unpack both. A save runs its
 * writers in sequence inside one transaction, after locking the client's row, and both sides pass
 * through one insert-or-update routine. The SIT_REG mark ties the paths together: 'E' rows are
 * read, retiring the terms sets 'X', and the next save turns such a row back to 'E'.
 */
#include "finance/registrations/party_finance/ficha_cliente_dados.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/registrations/party_finance/cliente_fin_comum.h"

namespace arv::cadastros {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
// The client finance record screen, whose writers' tags a save's failures carry.
constexpr qint32 kFormClienteFin = 359;

// An absent code becomes SQL null, which gravarTermosLado's update reads as "keep what is stored"
// on a live row. A code of 0 is a value and would overwrite.
db::Valor codigoOuNulo(const std::optional<qint32> &c)
{
    return c ? db::Valor(*c) : db::Valor::nulo();
}

db::Valor textoOuNulo(const std::optional<QString> &t)
{
    return t ? db::Valor(*t) : db::Valor::nulo();
}

// Columns of one side's row (alias T) with the names of its codes; prefix P.
QString colunasLado(const QString &t, const QString &p)
{
    // The prefix serves both as the start of the result names and as the alias of the joined
    // catalogues. With t = "FC" and p = "C_" this begins "FC.cTFC AS C_cTFC, C_TFC.TFC_DETALHE AS
    // C_TFC_DETALHE". The aliases must match those of juncoesLado, and the result names those
    // lerLado asks for.
    return t + QStringLiteral(".cTFC AS ") + p + QStringLiteral("cTFC, ") + p + QStringLiteral("TFC.TFC_DETALHE AS ")
        + p + QStringLiteral("TFC_DETALHE, ") + colunasOperacaoGuardada(t, p, CodigoPrazo::DoCatalogo)
        + QStringLiteral(", ") + t + QStringLiteral(".cCTA AS ") + p + QStringLiteral("cCTA, ") + p
        + QStringLiteral("CT.NOME_CONTA AS ") + p + QStringLiteral("NOME_CONTA, ") + t + QStringLiteral(".IMPRBOL AS ")
        + p + QStringLiteral("IMPRBOL, ") + t + QStringLiteral(".TFOP AS ") + p + QStringLiteral("TFOP");
}

// These joins refer to alias t, so they must come after the join that introduces it. They do not
// test SIT_REG on the billing type or the account, so a stored code still brings its name after
// its catalogue row is marked deleted. As left joins, they keep the client's row when a code is
// null or unknown.
QString juncoesLado(const QString &t, const QString &p)
{
    return QStringLiteral(" LEFT JOIN finztr_fat_tfc AS ") + p + QStringLiteral("TFC ON ") + p
        + QStringLiteral("TFC.cTFC = ") + t + QStringLiteral(".cTFC") + juncoesOperacaoGuardada(t, p)
        + QStringLiteral(" LEFT JOIN FIN_CONTA AS ") + p + QStringLiteral("CT ON ") + p + QStringLiteral("CT.cCTA = ")
        + t + QStringLiteral(".cCTA");
}

// Unpacks one side from the joined row, using the prefix its columns were selected with. IDtFAT is
// not filled here, as it belongs to the service side alone; lerFichaCliente sets it afterwards.
LadoFaturamentoCliente lerLado(const db::Linha &l, const QString &p)
{
    // Joins prefix and column into the result name, for example "C_" and "cCTA" into "C_cCTA".
    const auto c = [&](const char *nome) { return l.campo(QString(p + QString::fromLatin1(nome))); };
    LadoFaturamentoCliente r;
    lerOperacaoGuardada(l, p, r);
    r.cTFC = c("cTFC");
    r.nomeTFC = c("TFC_DETALHE");
    r.cCTA = c("cCTA");
    r.nomeConta = c("NOME_CONTA");
    r.IMPRBOL = c("IMPRBOL");
    r.TFOP = c("TFOP");
    return r;
}

// Reads by position: the query must select the integer key first and the name second. A row with
// either one null is left out of the list.
std::vector<ItemCatalogo> itens(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<ItemCatalogo> r;
    for (const db::Linha &l : c.consultar(sql, p))
        if (l.campo(0) && l.campo(1))
            r.push_back({static_cast<qint32>(l.campo(0)->toInt()), *l.campo(1)});
    return r;
}

// The three texts open with " - " because CMBFAT_Click sets them right after the billing type's
// name.
const QString kMensagemA = QStringLiteral(
    " - NESTE TIPO DE FATURAMENTO O CLIENTE TEM ANALISE DE CREDITO REPROVADA - MAIS POSSUI UM HISTORICO QUE "
    "POSSIBILITA ,LIBERAR O PROCESSO E BLOQUEAR O MESMO NO FATURAMENTO PARA A LIBERAÇÃO DO FINANCEIRO -NESTE TIPO O "
    "CLIENTE NÃO POSSUI PRAZO DE PAGAMENTO - A VISTA OU CONTRA FATURA ");
const QString kMensagemB = QStringLiteral(
    " - NESTE TIPO DE FATURAMENTO O CLIENTE TEM ANALISE DE CREDITO APROVADA - O PROCESSO E TODO LIBERADO");
const QString kMensagemC = QStringLiteral(" - NESTE TIPO DE FATURAMENTO O CLIENTE TEM ANALISE DE CREDITO REPROVADA - "
                                          "POREM POSSUI HISTORICO QUE PERMITE LIBERAR O PROCESSO NA EMISSAO DE NF");

// Insert or update of one billing-terms row. The insert writes null for an empty
// source; the update sets only the columns whose source holds a value, so a code
// the screen left empty keeps what was stored, and the creation stamp stays. A row
// deleted on the record is written back as the screen holds it: the deleted terms,
// which the screen no longer shows, do not come back behind an empty box.
void gravarTermosLado(db::Conexao &c, const QString &tabela, qint32 crs, std::optional<qint32> cMFC,
                      const TermosLadoCliente &t, const std::optional<FaturamentoServico> *fs,
                      const db::Sessao &s, const QString &hora)
{
    // The pointer carries three cases: null for the goods table, whose statement leaves out IDtFAT
    // and AnNFSe; set but holding nothing for a service side without a choice; set with a value
    // for a choice made.
    const bool servico = fs != nullptr;
    // A session without a positive user code stores null. CUS is absent from the update part, so
    // this matters when the row is first inserted.
    const db::Valor cus = s.CUS > 0 ? db::Valor(s.CUS) : db::Valor::nulo();
    QString sql = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (CRS, cMFC, ");
    // Values are bound by position, so each push must follow the order of the column list. Goods
    // rows bind 13 values and service rows 15, the two extra ones standing right after cMFC;
    // SIT_REG is a literal and binds none.
    db::Parametros p{crs, codigoOuNulo(cMFC)};
    if (servico) {
        sql += QStringLiteral("IDtFAT, AnNFSe, ");
        const auto &f = *fs;
        p.push_back(f ? db::Valor(f->IDtFAT) : db::Valor::nulo());
        p.push_back(f ? db::Valor(f->AnNFSe) : db::Valor::nulo());
    }
    // SIT_REG is set last: the columns before it still read the stored state.
    const auto coluna = [](const char *nome) -> QString {
        // For cTFC this gives "cTFC = IF(SIT_REG = 'X', VALUES(cTFC), COALESCE(VALUES(cTFC),
        // cTFC)), ". With 5 stored and null coming in, a live row keeps 5 and a deleted one
        // becomes null; with 2 coming in, both become 2. The trailing comma is needed, since
        // another assignment follows each use.
        const QString n = QString::fromLatin1(nome);
        return n + QStringLiteral(" = IF(SIT_REG = 'X', VALUES(") + n + QStringLiteral("), COALESCE(VALUES(") + n
            + QStringLiteral("), ") + n + QStringLiteral(")), ");
    };
    sql += QStringLiteral("cTFC, OPFI, fOPFI, TPAR, pOPFI, cCTA, IMPRBOL, TFOP, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ");
    if (servico)
        sql += QStringLiteral("?, ?, ");
    // The update part runs when the insert collides with a unique key of the table, so finding the
    // client's existing row depends on such a key covering CRS.
    sql += QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E') ON DUPLICATE KEY UPDATE ") + coluna("cMFC")
        + coluna("cTFC");
    // *fs asks whether a choice is held, not whether the pointer is set. The two columns move as a
    // pair: a choice replaces both, while no choice keeps both on a live row and empties both on a
    // deleted one, so a code never stands beside the flag of another.
    if (servico && *fs)
        sql += QStringLiteral("IDtFAT = VALUES(IDtFAT), AnNFSe = VALUES(AnNFSe), ");
    else if (servico)
        sql += QStringLiteral("IDtFAT = IF(SIT_REG = 'X', NULL, IDtFAT), AnNFSe = IF(SIT_REG = 'X', NULL, AnNFSe), ");
    for (const char *n : {"OPFI", "fOPFI", "TPAR", "pOPFI", "cCTA", "TFOP", "IMPRBOL"})
        sql += coluna(n);
    sql += QStringLiteral("SIT_REG = 'E'");
    // This order repeats the insert's column list, with IMPRBOL before TFOP. The update loop above
    // may differ because it names its columns instead of binding values.
    p.insert(p.end(), {codigoOuNulo(t.cTFC), codigoOuNulo(t.OPFI), codigoOuNulo(t.fOPFI), codigoOuNulo(t.TPAR),
                       codigoOuNulo(t.pOPFI), codigoOuNulo(t.cCTA), textoOuNulo(t.IMPRBOL), codigoOuNulo(t.TFOP), cus,
                       s.data.toString(QStringLiteral("yyyy-MM-dd")), hora});
    c.executar(sql, p);
}

// The finance record belongs to the credit analysis: a client without one gets
// none here, and the billing terms are saved all the same.
void GRAVAR_SIS_RS_CLIENTE_FINANCEIRO(db::Conexao &c, qint32 crs, const TermosCliente &termos, const QString &data)
{
    c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_FINANCEIRO SET ConPGTO = ?, DT_ATUA = ? WHERE CRS = ?"),
               {termos.conPGTO ? QStringLiteral("S") : QStringLiteral("N"), data, crs});
}

void GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATCOM(db::Conexao &c, qint32 crs, const TermosCliente &termos,
                                            const db::Sessao &sessao, const QString &hora)
{
    // The null pointer selects the goods form of the statement. The billing model cMFC is written
    // to this table and to the service one alike.
    gravarTermosLado(c, QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATCOM"), crs, termos.cMFC, termos.comercio, nullptr,
                     sessao, hora);
}

void GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATSERV(db::Conexao &c, qint32 crs, const TermosCliente &termos,
                                             const db::Sessao &sessao, const QString &hora)
{
    // The address of the optional is never null, so the service form is chosen even when no
    // service billing choice was made.
    gravarTermosLado(c, QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATSERV"), crs, termos.cMFC, termos.servico,
                     &termos.faturamentoServico, sessao, hora);
}

// Every save marks the client as having its finance record, whatever status it
// held, on the register and on each finance row of its code, deleted ones too.
void ATUALIZAR_STATUS_CLIENTE(db::Conexao &c, qint32 crs)
{
    c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_FINANCEIRO SET SPS = ? WHERE CRS = ?"),
               {SPS_CLIENTE_CADASTRO_FINANCEIRO, crs});
    c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SPS = ? WHERE CRS = ?"),
               {SPS_CLIENTE_CADASTRO_FINANCEIRO, crs});
}

} // namespace

// Without a company name the result is empty, even if a branch name exists. For a record whose
// type is exactly "FILIAL" the branch name is used, and a missing one gives an empty text, not the
// company name.
QString FichaCliente::nomeMostrado() const
{
    if (!razaoSocial || razaoSocial->isEmpty())
        return QString();
    if (cadastro.value_or(QString()) == u"FILIAL")
        return nomeFilial.value_or(QString());
    return *razaoSocial;
}

// Gives no value when the code matches no client. The client's own SIT_REG is not tested in this
// query's WHERE, whereas gravarFichaCliente refuses a client that is not 'E'.
std::optional<FichaCliente> lerFichaCliente(qint32 crs)
{
    // The SIT_REG tests on FC and FS sit in the join conditions: a client without live terms still
    // comes back, with that side's columns null. Moved to the WHERE, they would drop the client
    // altogether. The text from juncoesCadastroParte has to end in a space, because the next piece
    // starts directly with LEFT JOIN.
    const QString sql =
        QStringLiteral("SELECT ") + colunasCadastroParte()
        + QStringLiteral(", FIN.PAFCC, AC.ANALISE_CREDITO, FIN.ConPGTO, Z.STATUS, FC.cMFC, MFC.FATURAMENTO, "
                         "FS.IDtFAT AS S_IDtFAT, ")
        + colunasLado(QStringLiteral("FC"), QStringLiteral("C_")) + QStringLiteral(", ")
        + colunasLado(QStringLiteral("FS"), QStringLiteral("S_")) + QStringLiteral(" FROM SIS_RS_CLIENTE AS A")
        + juncoesCadastroParte()
        + QStringLiteral("LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO AS FIN ON FIN.CRS = A.CRS "
                         "LEFT JOIN finztr_analisecredito AS AC ON AC.PAFCC = FIN.PAFCC "
                         "LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_FATCOM AS FC ON FC.CRS = A.CRS AND FC.SIT_REG = 'E' "
                         "LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_FATSERV AS FS ON FS.CRS = A.CRS AND FS.SIT_REG = 'E' "
                         "LEFT JOIN finztr_fat_mfc AS MFC ON MFC.cMFC = FC.cMFC "
                         "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS")
        + juncoesLado(QStringLiteral("FC"), QStringLiteral("C_"))
        + juncoesLado(QStringLiteral("FS"), QStringLiteral("S_")) + QStringLiteral(" WHERE A.CRS = ? LIMIT 1");
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(sql, {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    FichaCliente f;
    lerCadastroParte(l, f);
    f.PAFCC = l.campo(u"PAFCC");
    f.analise = l.campo(u"ANALISE_CREDITO");
    f.ConPGTO = l.campo(u"ConPGTO");
    f.status = l.campo(u"STATUS");
    // The model shown comes from the goods row, although both sides store it; without a live goods
    // row it is null.
    f.cMFC = l.campo(u"cMFC");
    f.modelo = l.campo(u"FATURAMENTO");
    f.comercio = lerLado(l, QStringLiteral("C_"));
    f.servico = lerLado(l, QStringLiteral("S_"));
    f.servico.IDtFAT = l.campo(u"S_IDtFAT");
    return f;
}

// Names sort first and the key breaks ties, so equal names keep a steady order.
std::vector<ItemCatalogo> modelosFaturamento()
{
    return itens(QStringLiteral("SELECT cMFC, FATURAMENTO FROM finztr_fat_mfc WHERE SIT_REG = 'E' "
                                "AND FATURAMENTO IS NOT NULL ORDER BY FATURAMENTO, cMFC"));
}

std::vector<ItemCatalogo> tiposFaturamento()
{
    return itens(QStringLiteral("SELECT cTFC, TFC_DETALHE FROM finztr_fat_tfc WHERE SIT_REG = 'E' "
                                "AND TFC_DETALHE IS NOT NULL ORDER BY TFC_DETALHE, cTFC"));
}

// Ordered by key, not by name like the two lists above. An account that has dropped out of this
// list can still be shown on a stored record, since mostrarItem adds the missing key with the name
// lerLado read.
std::vector<ItemCatalogo> contasCorrentes()
{
    return itens(QStringLiteral("SELECT cCTA, NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDTCTA = 1 "
                                "AND SPS = 785 AND NOME_CONTA IS NOT NULL ORDER BY cCTA"));
}

// Turns a billing type into its message, its payment types and whether approved credit is
// required. The requirement is merely reported; CMBFAT_Click compares it with the client's
// analysis. Type 4, for instance, gives kMensagemC with "CONTRA RECIBO" and "A VISTA" and asks for
// no approval. The side matters for type 3 alone.
RegraTipoFaturamento regraTipoFaturamento(qint32 cTFC, LadoCliente lado)
{
    RegraTipoFaturamento r;
    QStringList nomes;
    switch (cTFC) {
    case 1:
        r.mensagem = kMensagemA;
        nomes = {QStringLiteral("A VISTA"), QStringLiteral("CONTRA RECIBO")};
        break;
    case 2:
        r.exigeAprovado = true;
        r.mensagem = kMensagemB;
        nomes = {QStringLiteral("A PRAZO")};
        break;
    case 3:
        r.exigeAprovado = true;
        r.mensagem = kMensagemB;
        // The service side takes its types from itensTiposVivos instead of a list of names. It
        // returns at once, setting temRegra itself, because the common ending would replace
        // r.tipos with the result for an empty name list.
        if (lado == LadoCliente::Servico) {
            r.temRegra = true;
            r.tipos = itensTiposVivos();
            return r;
        }
        nomes = {QStringLiteral("A PRAZO"), QStringLiteral("PARCELADO"), QStringLiteral("ACERTO"),
                 QStringLiteral("CONTRA RECIBO"), QStringLiteral("A VISTA")};
        break;
    case 4:
        r.mensagem = kMensagemC;
        nomes = {QStringLiteral("CONTRA RECIBO"), QStringLiteral("A VISTA")};
        break;
    case 5:
        r.exigeAprovado = true;
        r.mensagem = kMensagemB;
        nomes = {QStringLiteral("A PRAZO"), QStringLiteral("PARCELADO"), QStringLiteral("ACERTO")};
        break;
    case 6:
        r.exigeAprovado = true;
        r.mensagem = kMensagemB;
        nomes = {QStringLiteral("A PRAZO"), QStringLiteral("A VISTA"), QStringLiteral("CONTRA RECIBO")};
        break;
    // An unlisted code leaves temRegra unset, and CMBFAT_Click then stops with no payment types
    // offered.
    default: return r;
    }
    r.temRegra = true;
    r.tipos = itensTiposPorNome(nomes);
    return r;
}

QString mensagemCreditoNaoAprovado(const QString &analise)
{
    return QStringLiteral("ESTE TIPO DE FATURAMENTO SO ESTA LIBERADO PARA CLIENTES COM ANALISE DE CREDITO APROVADA "
                          ",POR FAVOR VERIFICAR A SUA POSIÇÃO DE ANALISE >>")
        + analise;
}

// Pairs the code with its AnNFSe flag: 2 and 4 give "N", 3 gives "S". Any other code gives no
// value, which a save treats as no choice made.
std::optional<FaturamentoServico> faturamentoServicoDoCodigo(qint32 idtfat)
{
    switch (idtfat) {
    case 2: return FaturamentoServico{2, QStringLiteral("N")};
    case 3: return FaturamentoServico{3, QStringLiteral("S")};
    case 4: return FaturamentoServico{4, QStringLiteral("N")};
    default: return std::nullopt;
    }
}

// A client that is not live comes back as a refusal, while a database failure leaves as an
// exception, so callers must handle both.
db::Verificacao gravarFichaCliente(qint32 crs, const TermosCliente &termos, const db::Sessao &sessao)
{
    const QString data = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
    // Taken once before the transaction, so the goods and service rows inserted by one save carry
    // the same time.
    const QString hora = db::horaBanco();
    // The writer now running: its database failure is recorded under its own tag
    // and name, as support knows the step; the save still rolls back whole.
    int procedimento = 0;
    // Number and name live outside the try block because the handler reads them after the
    // transaction's lambda has ended. The names are string literals, so the pointer stays valid
    // there.
    const char *nome = nullptr;
    const auto passo = [&](int p, const char *n) {
        procedimento = p;
        nome = n;
    };
    try {
        return db::emTransacao(kArventis, [&](db::Conexao &c) -> db::Verificacao {
            passo(0, nullptr);
            // The client row is locked first: two saves of one client run one after the other.
            const db::Resultado cli = c.consultar(
                QStringLiteral("SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = ? AND SIT_REG = 'E' FOR UPDATE"), {crs});
            // The refusal comes before the first write, so nothing has changed at this point.
            if (cli.vazio())
                return db::Verificacao::recusada(
                    {QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO CLIENTE NÃO FOI LOCALIZADO"), QString(),
                     db::Aviso::Icone::Nenhum});
            // Each call to passo must stand directly before its writer; placed after it, a failure
            // would be reported under the previous step.
            passo(cliente_fin::proc::GRAVAR_SIS_RS_CLIENTE_FINANCEIRO, "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO");
            GRAVAR_SIS_RS_CLIENTE_FINANCEIRO(c, crs, termos, data);
            passo(cliente_fin::proc::GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATCOM, "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATCOM");
            GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATCOM(c, crs, termos, sessao, hora);
            passo(cliente_fin::proc::GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATSERV,
                  "GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATSERV");
            GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATSERV(c, crs, termos, sessao, hora);
            passo(cliente_fin::proc::ATUALIZAR_STATUS_CLIENTE, "ATUALIZAR_STATUS_CLIENTE");
            ATUALIZAR_STATUS_CLIENTE(c, crs);
            // Clears the tag so that a failure after the last writer, such as one at commit, is
            // not blamed on ATUALIZAR_STATUS_CLIENTE.
            passo(0, nullptr);
            return db::Verificacao::aceita();
        });
    } catch (const db::ErroBanco &e) {
        // No name means no writer was running, as with the locking query, and the original error
        // goes on unchanged.
        if (!nome)
            throw;
        throw db::FalhaDoPasso(e, kFormClienteFin, procedimento, QString::fromLatin1(nome));
    }
}

// Marks both sides in one transaction, so they are retired together or not at all. The rows stay
// in their tables with their values; lerFichaCliente stops showing them, and the finance record
// itself is untouched.
void excluirTermosCliente(qint32 crs)
{
    db::executarEmTransacao(kArventis, [crs](db::Conexao &c) {
        c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_FINANCEIRO_FATCOM SET SIT_REG = 'X' WHERE CRS = ?"), {crs});
        c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_FINANCEIRO_FATSERV SET SIT_REG = 'X' WHERE CRS = ?"), {crs});
    });
}

} // namespace arv::cadastros
