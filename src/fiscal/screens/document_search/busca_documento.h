#pragma once

#include "core/db/aviso.h"
#include "fiscal/chave_documento.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::fiscal::docfiscal {

// Process step of the document search, the calling step its gates are asked for.
inline constexpr qint32 kPse = 6270;

// The choices a search by number reads off the search screen.
struct Escolhas {
    qint32 modelo = 0;  // IDmDF of the chosen model
    QString mDF;        // its model code; empty: no model chosen
    QString emissor;    // IDF_EM: "0" own, "1" another party's; empty: none chosen
    qint32 tpNF = 1;    // the chosen direction
    QString direcao;    // the direction as its list shows it ("0-Entrada", "1-Saida")
    QDate dataSessao;
    qint32 cRSS = 0;    // the session's company
};

// The numbers a search worked its way through; a search starts with none.
struct Numeros {
    std::optional<qint32> NR_DF;
    std::optional<qint32> NR_FISCAL;
    std::optional<qint32> RMX;
    std::optional<qint32> RMR;
    std::optional<qint32> NR_PRNFSe;
    std::optional<qint32> NR_LCDF;

    bool operator==(const Numeros &) const = default;
};

enum class Desfecho {
    Detalhe,    // one live document: the key names it
    Varios,     // documents of other parties share the number: they are listed by it
    SemDetalhe, // found, but its model has no detail screen: nothing opens
    Recusado,   // the message says why (a check that refuses silently has none)
};

struct ResultadoBusca {
    Desfecho desfecho = Desfecho::Recusado;
    std::optional<db::Aviso> aviso;
    bool limparNumero = false; // the number box is emptied for the next try
    bool limparChave = false;  // the access-key box likewise
    Numeros numeros;
    std::optional<ChaveDocumento> chave;
    QString modo;              // the detail mode the outcome names ("DETALHAR NFe PROPRIA" ...)
};

// The kinds of number: "NR DF", "NR NFE", "NR NFA", "NR NFS" (the NF-e number),
// "NR FISCAL", "RMX", "RMR", the own service invoice's "NR NFSe", "NR PRNFSe" and
// "NR RECEITA", the received one's "NR NFSe", "NR LCDF" and "NR DESPESA". No number
// (text in the box that reads as none) names no document: not found.
ResultadoBusca buscarPorNumero(const Escolhas &e, const QString &tipo, std::optional<qint64> numero);

// The NF-e of the chosen model and issuer whose access key is the text, compared
// whole.
ResultadoBusca buscarPorChave(const Escolhas &e, const QString &chave);

// The message of a document that cannot be shown: none by that number, or its
// header deleted, reversed or not of the issuer, model and direction chosen.
QString textoNaoLocalizado();

} // namespace arv::fiscal::docfiscal
