#pragma once

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the transport-expense control screen reads: the expense kinds, currencies,
// a stored expense with its statistics names, and the party's stored expenses that
// a new one is compared with.
namespace arv::compras::transporte {

struct Moeda {
    qint32 cMO = 0;
    QString nome;
    QString sigla;
};
// The live currencies by name.
std::vector<Moeda> moedas();
std::optional<Moeda> moedaDoNome(const QString &nome);

// IDtDespesa of a kind by its name (0 when none).
qint32 tipoDespesa(const QString &nome);

// The expense a bill belongs to, through the bill's link, unless deleted.
std::optional<qint32> despesaDaDuplicata(qint32 nrDuplicata);

struct CodigoDespesa {
    std::optional<QString> nome;        // NOME_DESPCOD
    std::optional<qint32> CCC, CGD;
};
std::optional<CodigoDespesa> codigoDespesa(qint32 tpd);
std::optional<QString> centroCusto(qint32 ccc);
std::optional<QString> nomeGasto(qint32 cgd);

// The party type shown for a party kind (ESPECIE_RS); empty when the kind is none of the known.
QString tipoDaEspecie(const QString &especie);

// ---- duplicate check ----

// A live expense of the party as the check compares it.
struct DespesaDaParte {
    qint32 NR_DESPESA = 0;
    texto::Dinheiro valor;              // 0 when NULL
    QDate vencimento;                   // none: no match on the due date
    std::optional<QString> notaNumero;  // "0" without NR_NFS; none without detail row or number
    QDate notaData;                     // none without detail row or DT_NFS
    QString operacao;
};
std::vector<DespesaDaParte> despesasDaParte(const QString &razaoSocial);

// The expense being entered.
struct DespesaDigitada {
    texto::Dinheiro valor;
    QDate vencimento;
    QString notaNumero;
    QDate notaData;
    QString operacao;
};

struct Coincidencias {
    int valor = 0, vencimento = 0, notaNumero = 0, notaData = 0, operacao = 0;
};
Coincidencias contarCoincidencias(const std::vector<DespesaDaParte> &guardadas, const DespesaDigitada &nova);

} // namespace arv::compras::transporte
