#pragma once

#include "core/db/celulas.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/casamento.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::partes {

// One party register the party search reads (alias A in its statement), with the
// columns the grid reads that not every register has: those it lacks read as NULL.
struct RegistroPartes {
    QString tabela; // "SIS_RS_CLIENTE"
    bool temNomeFilial = true;
    bool temFantasia = true;
    bool temContato = true;
    bool temCnpj = true;
    bool temIe = true;
    bool temCpf = true;
    bool temRg = true;
    bool temTelefone = true;
    bool temClasse = true;
    // Columns only the partner register keeps: mobile phone and share in the capital.
    bool temCelular = false;
    bool temPartSoc = false;
    // The register's species list, whose name a search reads (ESPECIE_RS); empty: none.
    QString tabelaEspecies;
    // The list that names the type (TIPO_RS by IDtRS); empty: the party-type map SIS_RS_IDTIPO.
    QString tabelaTipos;

    static RegistroPartes clientes();
    static RegistroPartes fornecedores();
    // The user's own companies, and the system-wide partner register.
    static RegistroPartes empresas();
    static RegistroPartes socios();
    // The banks (type 8) and the notary offices (type 18).
    static RegistroPartes bancos();
    static RegistroPartes cartorios();
    // The public bodies (type 5).
    static RegistroPartes orgaosPublicos();
};

enum class OrdemPartes { Nome, Codigo, Nenhuma };

// What a search compares the typed text with: the legal name (by the match mode),
// or the phone or one document column, equal to the text exactly as typed (a
// masked box's text, literals and placeholders included).
enum class CampoPartes { Nome, Telefone, Cnpj, Cpf, Rg, Ie };

// The document kinds of the document search ("CNPJ", "CPF", "RG", "IE"); nullopt
// for any other text.
std::optional<CampoPartes> campoDoDocumento(const QString &tipo);

// What one search asks for.
struct FiltroPartes {
    RegistroPartes registro;
    QString texto;
    texto::Casamento posicao = texto::Casamento::QualquerParte;
    // Nome: the name condition below; any other: that column equals the text.
    CampoPartes campo = CampoPartes::Nome;
    // False lists every live party of the register (no name condition).
    bool porNome = true;
    // The name column the text is searched in ("RAZAO_SOCIAL", "FANTASIA", ...);
    // empty: no name condition.
    QString colunaNome = QStringLiteral("RAZAO_SOCIAL");
    // Further fixed conditions with their values, e.g. {"AND A.IDeRS = ?", {2}}.
    db::Consulta condicoes;
    OrdemPartes ordem = OrdemPartes::Nome;
    // At most this many rows; 0 for no limit.
    int limite = 2000;
    // Typed % and _ keep their wildcard meaning in the name.
    bool curingas = false;
};

// One party as the search found it; NULL columns stay empty optionals, since the
// grid's cells tell a missing value from an empty one.
struct ParteEncontrada {
    qint32 CRS = 0;
    db::Campo IDtRS, IDcRS, SPS;
    db::Campo razaoSocial, nomeFilial, fantasia, cadastro, tipoRS;
    db::Campo telefone, ddd, contato, cidade, bairro, estado, uf;
    db::Campo classe, cnpj, ie, cpf, rg, status;
    db::Campo celular, partSoc;
    db::Campo especie;

    bool filial() const { return cadastro && *cadastro == u"FILIAL"; }
};

struct ResultadoPartes {
    std::vector<ParteEncontrada> partes;
    bool haMais = false; // more parties matched than the limit lets through
};

// Live parties of the register whose legal name (or phone, or document) matches, on the given connection
// (any thread: the connection is the caller's).
ResultadoPartes pesquisarPartes(db::Conexao &c, const FiltroPartes &filtro);

// The eight grid cells of a party as the finance record searches show them:
// code, name (a branch by its branch name), type, phone with area code, main
// contact, city - district, state-UF, documents by class.
QStringList celulasParte(const ParteEncontrada &p);

// The parties of a search as the rows of a grid of `colunas` columns: a row's
// cells made by `celulas` the first time the grid reads one of them, so a list
// of 2,000 formats the rows that are seen.
db::LinhasSobDemanda linhasDasPartes(std::shared_ptr<const std::vector<ParteEncontrada>> partes, int colunas,
                                     std::function<QStringList(const ParteEncontrada &)> celulas);

} // namespace arv::partes
