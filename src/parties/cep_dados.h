#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"

#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::partes {

// The postal-code box when nothing is typed.
inline QString cepVazio() { return QStringLiteral("_____-___"); }

// Text shown for a postal row's state (SIT_REG); empty for an unknown state.
QString textoSituacaoCep(const db::Campo &sitReg);
// "H" and "U" are homologated.
bool cepHomologado(const db::Campo &sitReg);

// The postal row with its models and its whole address chain (aliases C, C1..C3,
// CT, B, S, F, P, D, R, Z); callers add their WHERE and ORDER fragments.
db::Consulta selecaoCep();

// A postal row with its models and its address chain as selecaoCep reads it.
// Codes of the chain are kept as text, as the screens hold them; fields that
// the screens tell apart when NULL are db::Campo.
struct CepLido {
    qint32 IDcep = 0;
    QString CEP, ENDERECO;
    std::optional<qint32> IDtCEP;
    QString TIPO_CEP;
    db::Campo SIT_REG;
    // large user (type 5), number range (type 6), street side
    QString NUMERO;
    db::Campo COMPLEMENTO;
    QString USUARIO, CCE, NOME_CCE;
    QString NR_MAIORQ, NR_MENORQ, NR_MAIORQMENORQ, CEP_LADO;
    // address chain
    QString cBAIRRO, BAIRRO, cMun, CIDADE, cUF;
    db::Campo UF;
    QString ESTADO, cPAIS;
    db::Campo PAIS;
    QString cREGIAO, REGIAO, CLG, LOGRADOURO;

    // "<type code>-<type name>", empty without a type.
    QString textoTipo() const;
    // "<complement kind> <complement>", empty without a complement.
    QString textoComplemento() const;
};
CepLido cepLido(const db::Linha &l); // one row of selecaoCep

// One postal row by key; with somenteVivo, only a row in state "E".
std::optional<CepLido> lerCep(qint32 idCep, bool somenteVivo);

// Key (or type) of the first row carrying the code, any state; 0 when none.
qint32 idCepPorCodigo(const QString &cep);
qint32 tipoCepPorCodigo(const QString &cep);

// Brings a code that the local register lacks over from the postal-code database,
// with its district when that is new. True when a row was inserted. A city-wide
// code is never imported; the answer then carries the message for the user.
db::ComAviso<bool> CONSULTAR_CEP(const QString &cep);

// A row picked from the search list, refused as a code not registered when another
// workstation deleted it since the list was read.
db::Verificacao CONSISTIR_CEP_LISTADO(qint32 idCep);

// Existence of a typed code among the live rows, by process step (16 new code,
// 17/18 look-up).
db::Verificacao CONSISTIR_CEP_EXISTE(const QString &cep, qint32 pse);

// Registration check of a new code: duplicates in step 16 and the suffix rule.
struct CepParaConferir {
    qint32 pse = 0;
    qint32 idtCep = 0;
    QString cMun;
    QString cBairro;
    QString clg;
    QString cep;
    QString endereco;
};
db::Verificacao CONSISTIR_CEP_CADASTRO(const CepParaConferir &c);

// Deletion check: no row of any table of the schema that holds an IDcep may point
// to the code, and a code homologated by the system stays.
db::Verificacao CONSISTIR_EXCLUSAO_CEP(qint32 idCep);

// What the registry screen saves of one postal code.
struct DadosCep {
    QString cep;          // as typed, insert only
    QString idtCep;       // type code as text; empty for none
    QString clg;
    QString endereco;
    QString cBairro;
    bool homologado = false;
    // large user (type 5)
    QString usuario;
    QString numero;
    QString complemento;
    QString cce;
    // number range (type 6)
    QString numeroInicial;
    QString numeroFinal;
};

// Writes the postal row and the model row of its type in one transaction.
// idCep 0 inserts (SPS 806/807, state "E") and returns the new key; otherwise
// updates that row (state "E"/"U") and returns it. A new code that a live row
// already has (the rule of CONSISTIR_CEP_CADASTRO, checked again under lock), or
// a row removed meanwhile, is refused: key 0 with the message.
db::ComAviso<qint32> GRAVAR_ZTR_CEP(const DadosCep &d, qint32 idCep);
db::ComAviso<qint32> GRAVAR_ZTR_CEP(db::Conexao &c, const DadosCep &d, qint32 idCep);

// Removes the postal row and its model rows together. The deletion check runs
// again inside the delete once the row is locked: a code taken meanwhile by an
// address is refused with the check's message and nothing is removed.
db::Verificacao excluirCep(qint32 idCep);
db::Verificacao excluirCep(db::Conexao &c, qint32 idCep);

// The registry's search.
struct FiltroPesquisaCep {
    QString texto;
    texto::Casamento posicao = texto::Casamento::QualquerParte;
    QString cUF;
    QString cMun;
    QString cBairro;
    QString clg;
    QString cep; // empty or the empty mask: no code filter
    QString ordem; // "CEP", "ENDERECO" or anything else for no order
};
// Rows per search; a search that matched more lists these and says so.
constexpr int LIMITE_PESQUISA_CEP = 300;
QString textoLimitePesquisaCep();
// At most one row past the limit, so the screen can tell that some were left out.
db::Consulta consultaPesquisaCep(const FiltroPesquisaCep &f);
std::vector<CepLido> pesquisarCep(const FiltroPesquisaCep &f);

// The streets of one city-wide code (street picker).
std::vector<CepLido> pesquisarCepCidade(const QString &cep, const QString &texto, texto::Casamento posicao,
                                 const QString &ordem);

// Address-chain lookups of the entry fields; codes as text.
struct UfLida {
    QString cUF, UF;
};
struct CidadeLida {
    QString cMun, cUF;
};
struct BairroLido {
    QString cBAIRRO, BAIRRO, cREGIAO, REGIAO;
};
std::optional<UfLida> ufPorNome(const QString &estado);
// A city by its name within a state (two states may hold cities of one name).
std::optional<CidadeLida> cidadePorNome(const QString &cidade, const QString &cUF);
// A district with its region, by name within a city.
std::optional<BairroLido> bairroPorNome(const QString &bairro, const QString &cMun);

} // namespace arv::partes
