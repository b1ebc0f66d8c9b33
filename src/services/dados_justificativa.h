#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::servicos {

// A justification as the HR desk files it.
struct Justificativa {
    std::optional<qint32> cf; // the employee's party code; none without an employee
    qint32 tipo = 0;          // IDtJRH
    qint32 motivo = 0;        // MotJRH
    QDate ocorrencia;         // date of the occurrence
    bool comprovante = false; // a supporting document exists
    QString texto;            // at most 255 characters
    qint32 cus = 0;
    QDate emissao;            // the session date
};

// Stores the justification in one transaction; its number comes from the insert.
qint32 GRAVAR_JUSTIFICATIVA(const Justificativa &j);
qint32 GRAVAR_JUSTIFICATIVA(db::Conexao &c, const Justificativa &j);

// Code of the reason row "OUTROS" of a type; 0 when the type has none.
qint32 motivoOutrosDoTipo(qint32 tipo);

// Code of a live justification type picked by its text; 0 when none (deleted since
// the list was filled).
qint32 tipoVivo(const QString &tipo);

// Code of a live reason picked by its text under the type its list is filled for;
// 0 when the type has none of that text (deleted since the list was filled).
qint32 motivoDoTipo(qint32 tipo, const QString &motivo);

} // namespace arv::servicos
