#pragma once

#include "core/db/consulta.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::cadastros {

// Internal cash accounts of redemptions and agreements (FIN_CTACXA_CADASTRO).
// Both screens work on every row: the table does not tell the two kinds apart.
struct ContaInterna {
    qint32 cCXA = 0;
    QString nome; // CONTA_INTERNA, at most 15 characters
    QString tipoMoeda;
    QString nrCaixa;
    QString observacao;
};

// True when any row, deleted ones included, already has the name.
bool contaInternaExiste(const QString &nome);
// Inserts a live account; returns the key its insert created. cus 0 is stored as NULL.
qint32 incluirContaInterna(const ContaInterna &conta, qint32 cus, const QDate &dataSessao);
// Rewrites name, currency type, cash number and observation.
void alterarContaInterna(const ContaInterna &conta);
void excluirContaInterna(qint32 cCXA);
std::optional<ContaInterna> lerContaInterna(qint32 cCXA);

std::vector<ContaInterna> listarContasInternas(const QString &texto, texto::Casamento posicao);

} // namespace arv::cadastros
