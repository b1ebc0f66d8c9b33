#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::db {

class Conexao;

// The party-type map: a party is the pair type IDtRS and code CRS, and each type
// keeps its parties in one register table. Every reader of parties takes the
// register of a type from here; a reader may name fewer types (by module, by
// side), never another table.

// The columns of its own a type's register row carries beside those every register
// has, by the kind of party it keeps.
enum class ColunasProprias {
    Geral,    // IE, CNPJ
    Cliente,  // 1, 2
    Pessoa,   // 3, 7: RG, CPF
    Comercio, // 4, 6
    Empresa,  // 10
    Contador, // 11: CNPJ
};
// Those columns, in the order the party viewer reads them.
QStringList colunasProprias(ColunasProprias grupo);

// The fiscal record a type keeps beside its register: clients and suppliers only.
enum class GrupoFiscal { Nenhum, Cliente, Fornecedor };

struct TipoParte {
    qint32 idtRS = 0;
    QStringView nome;     // SIS_RS_IDTIPO.TIPO_RS as the system compares it; empty for 100
    QStringView registro; // the register table
    QStringView especies; // the species list (IDeRS, ESPECIE_RS); empty: the type has none
    bool semFiliais = false; // 1, 2, 4, 16: party lists and name look-ups leave out branches (IDcRS 4)
    bool comMatriz = false;  // 1, 2, 4: rows carry the head office's code CMZ
    bool empresa = false;    // 10: lists offer only EaSis "N" rows, by their trade name
    bool comFantasia = true; // the party lists read FANTASIA (all but 11, 20, 34 and 100)
    ColunasProprias colunas = ColunasProprias::Geral;
    GrupoFiscal fiscal = GrupoFiscal::Nenhum; // 1 client, 4 supplier
    QStringView tabelaFiscal;                 // the fiscal record (key CRS); empty without one

    // The column a party list shows and a picked name is matched on.
    QString colunaNome() const;
};

// Types 1 to 49 and 100, in that order.
const std::vector<TipoParte> &tiposParte();
// nullptr for a number without a register.
const TipoParte *tipoParte(qint32 idtRS);
// Exact name (letter case and accents count); nullptr when none.
const TipoParte *tipoPartePorNome(QStringView nome);
// The register of a type; empty for a number without one.
QString tabelaDoTipoRS(qint32 idtRS);

// ---- Readers (connection "ARVENTIS") ------------------------------------------

// 1. The type of a name: the live SIS_RS_IDTIPO row whose TIPO_RS equals it.
std::optional<qint32> tipoDoNome(const QString &tipoRS);

// 2. The parties of a type, as the party combos list them: live rows of the
// type, head offices only where the type has branches, the offered companies
// for 10; by name. "TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!" for an unknown name,
// the not-found message for an empty list.
struct ItemParte {
    QString nome; // RAZAO_SOCIAL (10: FANTASIA)
    qint32 CRS = 0;
};
// With semFiliais, branches are left out whatever the type (a reader that
// looks its pick up among head offices only).
ComAviso<std::vector<ItemParte>> partesDoTipo(const QString &tipoRS, bool semFiliais = false);

// 3. The party of a picked name: the live row of the type with that name (10:
// trade name) that is no branch, lowest code first. A register shared by types (1
// and 2), or holding rows of another type, may have the name under another type,
// which the type's list never offered.
struct ParteLocalizada {
    QString CRS, IDtRS, IDcRS, RAZAO_SOCIAL;
    Campo CMZ; // types with head offices only
};
std::optional<ParteLocalizada> parteDoNome(qint32 idtRS, const QString &nome);
// The same party by the code a list's line carries: the live row of the type's
// register with that code.
std::optional<ParteLocalizada> parteDoCodigo(qint32 idtRS, qint32 crs);

// 4. A party's name. The SQL expression names the party of each row from the
// register of its type, one look-up per row; with tipos, only the types a
// reader names (NULL for an empty list); any other type gives NULL. The two
// columns are column names of the caller's query, never typed text.
QString expressaoNomeDaParte(const QString &colunaTipo, const QString &colunaCodigo);
QString expressaoNomeDaParte(const QString &colunaTipo, const QString &colunaCodigo, const std::vector<qint32> &tipos);
std::optional<QString> nomeDaParte(qint32 idtRS, qint32 crs);

// 5. A party's details: its register row by code (any state), with the names
// of its species (ESPECIE_RS), class (CADASTRO) and type (TIPO_RS) as columns.
std::optional<Linha> detalhesDaParte(qint32 idtRS, qint32 crs);

// 6. A document already registered: the row of the type's register (any state)
// with the same CNPJ or CPF, lowest code first.
enum class Documento { Cnpj, Cpf };
struct ParteDoDocumento {
    QString CRS, RAZAO_SOCIAL;
};
std::optional<ParteDoDocumento> documentoRegistrado(qint32 idtRS, Documento documento, const QString &numero);
// The same on a connection the caller holds (a save's transaction); exceto
// leaves one party out, the one being changed.
std::optional<ParteDoDocumento> documentoRegistrado(Conexao &c, qint32 idtRS, Documento documento,
                                                    const QString &numero,
                                                    std::optional<qint32> exceto = std::nullopt);
// Locks the type's SIS_RS_IDTIPO row until the caller's transaction ends: the
// saves of one type that test a document and then write it queue there, so of
// two workstations saving one document the second sees the first's row.
void travarTipoParte(Conexao &c, qint32 idtRS);

} // namespace arv::db
