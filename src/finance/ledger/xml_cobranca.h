#pragma once

#include "core/db/aviso.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// Instalments of a supplier's received NF-e (XML_COBRANCA_DETALHE) and the posting
// instalments recorded against them.
namespace arv::lancamentos {

// One instalment as the XML announces it.
struct ParcelaXml {
    qint32 VNRXML = 0;                  // number of the imported XML
    std::optional<int> item;            // position within the XML, from 1
    QString nDup;                       // the instalment's number as the XML gives it
    QDate dVenc;                        // its due date
    std::optional<texto::Dinheiro> vDup; // its value
};

// Records the posting against the XML's instalment: when the XML has rows, they
// take the posting's label, due date, value, form and operation and become posted
// (729) — without an item every row of the XML; when it has none, the instalment
// is inserted, not yet posted. `valorLancamento` stands in for a missing XML value.
// `parcelas` is the instalment count as the screen holds it (LBLTPAR; none when
// empty, which labels the posting "999"). Returns the instalment label it used.
QString GRAVAR_XML_COBRANCA_DETALHE(db::Conexao &c, const ParcelaXml &p, const texto::Dinheiro &valorLancamento,
                                    const Lancamento &l, std::optional<int> parcelas, const QString &rotuloAtual);

// An XML without rows gets one per posting instalment (001/00n ...) of the count
// the screen holds (none: no rows), not yet posted; an XML that has rows is left
// alone. Returns the last label built.
QString GERAR_XML_COBRANCA_DETALHE(db::Conexao &c, const ParcelaXml &p, const texto::Dinheiro &valorLancamento,
                                   const Lancamento &l, std::optional<int> parcelas);

// Compares the XML's due dates with the term's dates from `base`, instalment by
// instalment (from two instalments on); the message of the first that differs.
std::optional<db::Aviso> VERIFICAR_PRAZOFATURA(db::Conexao &c, qint32 VNRXML, const QDate &base,
                                               const Lancamento &l);

} // namespace arv::lancamentos
