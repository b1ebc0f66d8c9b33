#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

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

// "POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME".
db::Aviso avisoContaInternaExistente();

// True when any row, deleted ones included, already has the name.
bool contaInternaExiste(const QString &nome);

// Inserts a live account; returns the key its insert created. cus 0 is stored as
// NULL. A name that any row holds (checked inside the save) or that a live row
// gets meanwhile (the table's unique key) is refused: key 0 with the message.
db::ComAviso<qint32> incluirContaInterna(const ContaInterna &conta, qint32 cus, const QDate &dataSessao);
db::ComAviso<qint32> incluirContaInterna(db::Conexao &c, const ContaInterna &conta, qint32 cus,
                                         const QDate &dataSessao);
// Rewrites name, currency type, cash number and observation of the live account.
// Refused when another workstation deleted it, or when another live account has
// the new name.
db::Verificacao alterarContaInterna(const ContaInterna &conta);
db::Verificacao alterarContaInterna(db::Conexao &c, const ContaInterna &conta);
// Marks the live account deleted; refused when it is no longer live, or with the
// in-use message when an open cash row carries it (checked again under its lock).
db::Verificacao excluirContaInterna(qint32 cCXA);
db::Verificacao excluirContaInterna(db::Conexao &c, qint32 cCXA);

std::optional<ContaInterna> lerContaInterna(qint32 cCXA);

std::vector<ContaInterna> listarContasInternas(const QString &texto, texto::Casamento posicao);

} // namespace arv::cadastros
