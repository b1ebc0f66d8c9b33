#pragma once

#include "core/records/tipos_parte.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace arv::lancamentos {

// The party kinds of the posting screen: each names the register that holds the
// parties of that kind under their code CRS. A party is the pair (IDtRS, CRS).

// The kind's own columns of its register, besides those every register has.
enum class ConjuntoColunas {
    Cliente,
    Fornecedor,
    Funcionario,
    Socio,
    Empresa,
    Contabilidade,
    PrestadorServico,
    Padrao,
    Nenhum,
};
// Columns of a set, in the order the party search reads them.
QStringList colunasDoConjunto(ConjuntoColunas c);

// The fiscal record of a kind, as the party-type map gives it.
using GrupoFiscal = db::GrupoFiscal;

struct TipoRazao {
    QStringView nome;   // as CMBTIPO_RS shows it, accents included
    qint32 idtRS;
    QStringView registro;
    ConjuntoColunas conjunto;
    GrupoFiscal fiscal;

    // The species list of the kind, from the party-type map.
    QString tabelaEspecie() const;
    // The search reads the species columns for every kind but two.
    bool selecionaEspecie() const;
};

// All 49 kinds, "CLIENTE" (1) to "ALUNO" (49).
const std::vector<TipoRazao> &tiposRazao();
// Exact name (letter case and accents count); nullptr when none.
const TipoRazao *tipoRazaoPorNome(const QString &nome);
// nullptr for a code outside 1..49.
const TipoRazao *tipoRazaoPorCodigo(qint32 idtRS);

} // namespace arv::lancamentos
