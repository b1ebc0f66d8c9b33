#pragma once

#include <QColor>
#include <QString>

namespace arv::verificacoes {

// Step letters: one per step, "A" passed, "L" waiting, "E" not reached; the
// status caption follows them directly.
inline constexpr int kEtapasProcesso = 18;
inline constexpr int kEtapasCliente = 8;   // restriction, basic, fiscal, finance, services, commerce, marketing, relationship
inline constexpr int kEtapasFornecedor = 6; // restriction, basic, fiscal, finance, purchasing, relationship

// A document's process status: 18 letters and the caption (from character 19).
QString OBTER_DESCRICAO_STATUS_PROCESSO(qint32 sps);
// A client's registration status (820 to 832): 8 letters and the caption.
QString OBTER_STATUS_CADASTRO_CLIENTE(qint32 sps);
// A supplier's registration status (833 to 843): 6 letters and the caption.
QString OBTER_STATUS_CADASTRO_FORNECEDOR(qint32 sps);

// The colour of a step label for its letter: "E" red, "A" green, "L" orange;
// an invalid colour for any other letter (the label keeps its own).
QColor corDaEtapa(QChar letra);

// The caption part of a status text, at most 40 characters, as the status labels show it.
QString legendaDoStatus(const QString &texto, int etapas);

} // namespace arv::verificacoes
