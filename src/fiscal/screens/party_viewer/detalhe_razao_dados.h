#pragma once

#include "core/db/resultado.h"
#include "finance/openers/aberturas.h"
#include "parties/cep_dados.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::fiscal {

// The party viewer's data: whose record an opening shows, and that record. Nothing
// here writes.

// Whose record a role title stands for: the party the opener holds, or the
// company's own side of the document. The titles only choose behaviour.
enum class LadoPapel { Parte, Empresa };
struct PapelRazao {
    QStringView titulo;
    LadoPapel lado;
    bool documento; // the document's fiscal and note numbers are shown
};
// The seven roles, in the order their titles are compared.
const std::vector<PapelRazao> &papeisRazao();
// nullptr for a title that is none of them.
const PapelRazao *papelRazao(QStringView titulo);

// What one opening shows: the party, and the document numbers when its role has them.
struct AlvoRazao {
    std::optional<qint32> IDtRS;
    std::optional<qint64> CRS;
    bool documento = false;
    QString NR_FISCAL, NR_DF;
};
// The company side is the document's company when the group registers it (a
// type-10 register row of that code, in any state), else the signed-in company
// empresaSessao. An unknown title gives nothing to show.
AlvoRazao alvoDoPapel(const aberturas::DetalheRazao &detalhe, qint32 empresaSessao);

// A client's delivery address: its own postal code, number, complement and documents.
struct EnderecoEntrega {
    db::Campo IDcep, NUMERO, COMPLEMENTO, CCE, NOME_CCE, CNPJ, IE;
    std::optional<partes::CepLido> cep; // none when the postal code has no row
};

// One party's registration record.
struct FichaRazao {
    // The live register row with its class (IDcRS, CADASTRO) and type (IDtRS,
    // TIPO_RS) as their lists hold them, its species name, the name of its
    // complement kind (NOME_CCE), its fiscal record and tax regime and part-number
    // rule where its type keeps them, and its status text (STATUS). The type's own
    // columns are those of its group in the party-type map; campo() reads the
    // columns a type does not carry as NULL.
    db::Linha registro;
    std::optional<partes::CepLido> endereco; // the main address; none when the postal code has no row
    std::optional<EnderecoEntrega> entrega;  // a client's (type 1) separate delivery address (CE_E "N")
    std::optional<QString> nomeClientePrincipal; // a sub-client's client, named by CLISUB

    db::Campo campo(QStringView nome) const;
};

// Whether the viewer reads parties of the type: types 1 to 49 of the party-type map.
bool tipoComRegistro(qint32 idtRS);

// The live row of code crs in the register of type idtRS; nothing for a type
// without a register in 1 to 49 or when there is no live row.
std::optional<FichaRazao> lerFichaRazao(qint32 idtRS, qint64 crs);

} // namespace arv::fiscal
