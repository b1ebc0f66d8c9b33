#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::lancamentos {

// The link of a payable bill to its expense (FIN_DESPESA_RELDEBITO), as the older
// writers add it: the account settlement and the card statement. The two name
// the value columns apart, and a card bill's link opens as a card debt.
struct VinculoDespesa {
    enum class Colunas {
        Valor,   // VALOR_DESPESA, VALOR_DESPESAMOEDA
        Despesa, // vDESPESA, vDESPESAMO
    };
    Colunas colunas = Colunas::Valor;
    qint32 NR_DUPLICATA = 0;
    qint32 NR_DESPESA = 0;
    texto::Dinheiro valor;
    QDate emissao;     // no date when invalid
    QDate vencimento;
    QString moeda;     // MOEDA_PADRAO and MOEDA_ORIGINAL
    std::optional<texto::Taxa> fator; // CFMP and CFMO; left empty without one
    // Paid at once: vPAGO, DT_PAGO and MOEDA_PAGO, and the link closed ("F", "F").
    std::optional<QDate> pagamento;
    // The situation of an open link.
    QString situacao = QStringLiteral("A");
};

// Adds the link row; its key.
qint32 GRAVAR_FIN_DESPESA_RELDEBITO(db::Conexao &c, const VinculoDespesa &v);

} // namespace arv::lancamentos
