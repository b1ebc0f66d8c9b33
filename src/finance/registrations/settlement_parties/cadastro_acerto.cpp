/*
 * Stores a settlement row in FIN_AF_CADACERTO, writes its code back into the CAF column of the
 * parties it concerns, and reads the lists of live parties to choose from. Both
 * GRAVAR_FIN_AF_CADACERTO overloads run gravarAcerto in a transaction: it confirms and locks the
 * parties in vivas, inserts the row, takes the generated code and then updates the parties in
 * vinculos. The two sets are separate, so a party can be required to be live without being linked.
 * The lists are read earlier, outside that transaction, hence the fresh check on saving.
 */
#include "finance/registrations/settlement_parties/cadastro_acerto.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/unidade_trabalho.h"

namespace arv::cadastros {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The query must return columns called CODIGO and NOME, which is why the callers alias their own
// key and name columns.
std::vector<Parte> partes(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<Parte> r;
    for (const db::Linha &l : c.consultar(sql))
        r.emplace_back(static_cast<qint32>(l.inteiro(u"CODIGO")), l.texto(u"NOME"));
    return r;
}

// Links the party row, when it exists, to the register code.
void vincular(db::Conexao &c, const QString &tabela, const QString &chave, qint32 codigo, qint32 caf)
{
    // Table and column names cannot be bound as parameters, so they are joined into the text
    // through exigirIdentificador, while the values are bound.
    c.executar(QStringLiteral("UPDATE ") + db::exigirIdentificador(tabela) + QStringLiteral(" SET CAF = ? WHERE ")
                   + db::exigirIdentificador(chave) + QStringLiteral(" = ?"),
               {caf, codigo});
}

} // namespace

QStringList opcoesAcerto()
{
    return {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE/FORNECEDOR"), QStringLiteral("CLIENTE/FUNCIONARIO"),
            QStringLiteral("FORNECEDOR"), QStringLiteral("FUNCIONARIO")};
}

VinculosAcerto vinculosDoAcerto(const QString &opcao, const QString &tipoCliente)
{
    // The client type decides whether a client is linked at all: "CLIENTE/FORNECEDOR" with
    // "REVENDA" links both parties, with an empty type the supplier alone.
    const bool clienteLigavel = tipoCliente == u"USUARIO" || tipoCliente == u"REVENDA";
    VinculosAcerto v;
    if (opcao == u"CLIENTE") {
        v.cliente = clienteLigavel;
    } else if (opcao == u"CLIENTE/FORNECEDOR") {
        v.cliente = clienteLigavel;
        v.fornecedor = true;
    } else if (opcao == u"CLIENTE/FUNCIONARIO") {
        v.cliente = clienteLigavel;
        v.funcionario = true;
    } else if (opcao == u"FORNECEDOR") {
        v.fornecedor = true;
    } else if (opcao == u"FUNCIONARIO") {
        v.funcionario = true;
    }
    // An option outside the list leaves every link false.
    return v;
}

QString tipoRsDoTipo(const QString &tipo)
{
    // "SERVIÇO" gives "FORNECEDOR", while "FABRICANTE" or an empty kind comes back unchanged.
    if (tipo == u"CONSUMO" || tipo == u"PRODUTO" || tipo == u"SERVIÇO")
        return QStringLiteral("FORNECEDOR");
    if (tipo == u"USUARIO" || tipo == u"REVENDA")
        return QStringLiteral("CLIENTE");
    return tipo;
}

namespace {

// The settlement-party register, whose party-link writers record their failures
// under their own tags.
constexpr qint32 kFormularioAcerto = 41;

// The party row is still live; held so until the commit, so that it is not deleted
// under the register row that names it.
bool parteViva(db::Conexao &t, const QString &tabela, const QString &chave, std::optional<qint32> codigo)
{
    // A missing code counts as not live and is tested first, so *codigo is read only when set. The
    // share lock lasts until the transaction ends, so t must already be in one.
    return codigo && !t.consultar(QStringLiteral("SELECT 1 FROM ") + db::exigirIdentificador(tabela)
                                      + QStringLiteral(" WHERE ") + db::exigirIdentificador(chave)
                                      + QStringLiteral(" = ? AND SIT_REG = 'E' LOCK IN SHARE MODE"),
                                  {*codigo})
                         .vazio();
}

// Looks only at the parties marked in vivas, in the order client, supplier, employee, and reports
// the first that fails; later ones are then not checked.
std::optional<ParteAcerto> parteAusente(db::Conexao &t, const EntradaAcerto &e)
{
    if (e.vivas.cliente && !parteViva(t, QStringLiteral("CLIENTE"), QStringLiteral("CRS"), e.cliente))
        return ParteAcerto::Cliente;
    if (e.vivas.fornecedor && !parteViva(t, QStringLiteral("FORNECEDOR"), QStringLiteral("CRS"), e.fornecedor))
        return ParteAcerto::Fornecedor;
    if (e.vivas.funcionario && !parteViva(t, QStringLiteral("SIS_FUNCIONARIO"), QStringLiteral("CF"), e.funcionario))
        return ParteAcerto::Funcionario;
    return std::nullopt;
}

qint32 gravarAcerto(db::Conexao &t, db::PassoDaGravacao &passo, const EntradaAcerto &e,
                    std::optional<ParteAcerto> *ausente)
{
    // These resets belong to the transaction body, so each run starts afresh and a party reported
    // earlier cannot linger in ausente.
    passo.recomecar();
    if (ausente)
        ausente->reset();
    // Tested before the first write, so returning 0 leaves no row behind.
    if (const std::optional<ParteAcerto> fora = parteAusente(t, e)) {
        if (ausente)
            *ausente = fora;
        return 0;
    }
    // The database numbers the code: workstations saving at once neither
    // share a code nor wait for each other.
    t.executar(QStringLiteral("INSERT INTO FIN_AF_CADACERTO (RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, DT_EM, "
                              "SIT_AF) VALUES (?, ?, ?, ?, ?, 'E')"),
               {e.razaoSocial, tipoRsDoTipo(e.tipo), e.tipo.isEmpty() ? db::Valor::nulo() : db::Valor(e.tipo),
                e.crs ? db::Valor(*e.crs) : db::Valor::nulo(),
                e.data.isValid() ? db::Valor(e.data.toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo()});
    // Read straight after the insert and on the same connection, as the links below store this
    // code.
    const qint32 caf = static_cast<qint32>(t.ultimoId());
    // A link needs both its flag in vinculos and a code. Option "CLIENTE" with client type
    // "USUARIO" runs step 7 alone, even if e also carries a supplier code.
    if (e.vinculos.cliente && e.cliente)
        passo.em(7, QStringLiteral("GRAVAR_CLIENTE"),
                 [&] { vincular(t, QStringLiteral("CLIENTE"), QStringLiteral("CRS"), *e.cliente, caf); });
    if (e.vinculos.fornecedor && e.fornecedor)
        passo.em(8, QStringLiteral("GRAVAR_FORNECEDOR"),
                 [&] { vincular(t, QStringLiteral("FORNECEDOR"), QStringLiteral("CRS"), *e.fornecedor, caf); });
    if (e.vinculos.funcionario && e.funcionario)
        passo.em(9, QStringLiteral("GRAVAR_FUNCIONARIO"),
                 [&] { vincular(t, QStringLiteral("SIS_FUNCIONARIO"), QStringLiteral("CF"), *e.funcionario, caf); });
    return caf;
}

} // namespace

// Opens its transaction on kArventis; the overload below works on the caller's connection. passo
// is created outside the transaction body because salvar and the body share it.
qint32 GRAVAR_FIN_AF_CADACERTO(const EntradaAcerto &e, std::optional<ParteAcerto> *ausente)
{
    db::PassoDaGravacao passo(kFormularioAcerto);
    return passo.salvar([&] {
        return db::emTransacao(kArventis, [&](db::Conexao &c) { return gravarAcerto(c, passo, e, ausente); });
    });
}

qint32 GRAVAR_FIN_AF_CADACERTO(db::Conexao &c, const EntradaAcerto &e, std::optional<ParteAcerto> *ausente)
{
    db::PassoDaGravacao passo(kFormularioAcerto);
    return passo.salvar(
        [&] { return db::emTransacao(c, [&](db::Conexao &t) { return gravarAcerto(t, passo, e, ausente); }); });
}

// Asks for the same SIT_REG = 'E' that parteViva demands on saving. Rows without a name are left
// out.
std::vector<Parte> clientesAcerto()
{
    return partes(QStringLiteral("SELECT CRS AS CODIGO, RAZAO_SOCIAL AS NOME FROM CLIENTE WHERE SIT_REG = 'E' "
                                 "AND RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL"));
}

std::vector<Parte> fornecedoresAcerto(const QString &tipo)
{
    // The column name is one of these three constants and never the text of tipo, so it can be
    // joined into the query. An empty or unknown kind falls to TF_C.
    const QString flag = tipo == u"PRODUTO" ? QStringLiteral("TF_P")
        : tipo == u"SERVIÇO"                ? QStringLiteral("TF_S")
                                            : QStringLiteral("TF_C");
    return partes(QStringLiteral("SELECT CRS AS CODIGO, RAZAO_SOCIAL AS NOME FROM FORNECEDOR WHERE SIT_REG = 'E' AND ")
                  + flag + QStringLiteral(" = 'S' AND RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL"));
}

// Employees are keyed by CF, not CRS, matching the key that parteViva and vincular are given for
// SIS_FUNCIONARIO.
std::vector<Parte> funcionariosAcerto()
{
    return partes(QStringLiteral("SELECT CF AS CODIGO, NOME FROM SIS_FUNCIONARIO WHERE SIT_REG = 'E' "
                                 "AND NOME IS NOT NULL ORDER BY NOME"));
}

} // namespace arv::cadastros
