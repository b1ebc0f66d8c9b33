#pragma once

#include "checks/veredito.h"

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace arv::verificacoes {

// What a guard read of the document, as whole numbers or empty (NULL). Flags
// "S" read as 1 (any other letter 0), row states as their letter's code.
enum class Campo {
    Linha,           // 1 when the document was found
    Status,          // its status code SPS
    SituacaoRegistro, // SIT_REG, as the letter's code ('X', 'Z', ...)
    TipoRmr,         // protocol type IDtRMR
    TipoRmerc,       // goods-receipt type IDtRMERC
    Ofe,             // nature of operation of the fiscal entry
    IdfEm,           // issuer of the fiscal entry: 1 a third party, 0 the company
    Labo, Estq, Ctrlq, Ctrlp, Ferr, // the protocol type's destinations, 1 for "S"
    TipoCtrls,       // exit-control type IDtCTRLS
    LimitePendentes, // 1 when no older pending protocol holds this one back, 0 when one does
    LimitePosicoes,  // the same for pending positions
    ItemRecusado,    // 1 when an item of the protocol was refused at receipt
    // Service orders.
    Ccsp,            // the order's statistics code
    ClasseConta,     // class CS of the order's service account
    ItemOk,          // 1 when the item situation is "OK", 0 for another one
    PseAnterior,     // the process step recorded for the order in os_disponivel
    ContaReparo,     // service account cCSF of the order's latest outside-repair control
    Checklist,       // 1 when a client part number of the product asks for its own checklist
    FaltaPreco,      // audit price test: 0 passed, else the step that failed (1 to 4)
    // Shipping protocols.
    TipoRmx,         // protocol type IDtRMX
    LimiteRmx,       // 1 when no older pending protocol of the step holds this one back, 0 when one does
};

// A closed range of codes; one code is a range of one.
struct Faixa {
    qint64 de;
    qint64 ate;
    constexpr Faixa(qint64 codigo) : de(codigo), ate(codigo) {}
    constexpr Faixa(qint64 inicio, qint64 fim) : de(inicio), ate(fim) {}
    constexpr bool contem(qint64 v) const { return v >= de && v <= ate; }
};
using Faixas = std::vector<Faixa>;

// How a field is tested. An empty field is in no set: a rule that asks for a
// value refuses only a filled field that differs (Difere), a rule that forbids
// one refuses only a filled field that matches (Em).
enum class Teste {
    Vazio,     // the field is empty
    Preenchido, // the field has a value
    Em,        // filled and in the set
    EmOuVazio, // empty, or in the set
    Difere,    // filled and outside the set
    ForaDe,    // empty, or outside the set
};

struct Condicao {
    Campo campo;
    Teste teste;
    Faixas valores = {};
};

// One row of a rule table: for the listed process steps (none listed: every
// step), when every condition holds, the row gives the answer: admitted, or
// refused with its message. The message text may name read values between
// braces ({STATUS}, {RMR}, ...); an unknown name stands for nothing.
struct Regra {
    Faixas processos;
    std::vector<Condicao> quando;
    bool admite = false;
    db::Aviso aviso = {};
};
using Tabela = std::vector<Regra>;

// A field computed only when a rule asks for it, with the texts its messages name.
struct Calculado {
    std::optional<qint64> valor;
    QHash<QString, QString> textos = {};
};

// What one guard read, given to its rule table. A field may be computed only
// when a rule asks for it (the day limits read several tables).
class Fatos {
public:
    void definir(Campo campo, std::optional<qint64> valor);
    void calcularQuandoPedido(Campo campo, std::function<Calculado()> calculo);
    void definirTexto(const QString &nome, const QString &texto);

    std::optional<qint64> valor(Campo campo) const;
    QString texto(const QString &nome) const { return textos_.value(nome); }

private:
    mutable std::map<Campo, std::optional<qint64>> valores_;
    mutable std::map<Campo, std::function<Calculado()>> calculos_;
    mutable QHash<QString, QString> textos_;
};

bool vale(const Condicao &c, const Fatos &fatos);

// The first row of the table that applies to the step gives the verdict; when
// none applies the step is admitted.
Veredito aplicar(const Tabela &tabela, qint64 processo, const Fatos &fatos);

// The message with the read values put in place of their names.
QString preencher(const QString &modelo, const Fatos &fatos);

} // namespace arv::verificacoes
