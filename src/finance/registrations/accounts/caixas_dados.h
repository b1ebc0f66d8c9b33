#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "finance/ledger/contas_dados.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// Cash registers (FIN_CONTA_CTACXA_ARQUIVO).
struct Caixa {
    bool inclusao = false; // insert; otherwise update of IDcaixa
    qint32 IDcaixa = 0;
    QString NOME_CXA;
    QString IDtCXA;        // empty: no type picked from the list
    QString NR_CXA;
    QString OBSERVACAO;
    QString SPS_NEW;
    qint32 CUS = 0;
};

QStringList tiposCaixa();
qint32 codigoTipoCaixa(const QString &tipo);
// "POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME".
db::Aviso avisoCaixaExistente();
// A live register already carries the name.
bool nomeCaixaExiste(const QString &nome);
// Inserts (key from its own insert) or updates the live register; returns the
// key. Refused (key 0 with the message) when a live register has the name (the
// table's unique key keeps it so with workstations saving at once), or when the
// register to update was deleted meanwhile.
db::ComAviso<qint32> GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(const Caixa &caixa);
db::ComAviso<qint32> GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(db::Conexao &c, const Caixa &caixa);
// Marks the live register deleted / writes its closing status; refused when it
// is no longer live. The delete is also refused with the in-use message when an
// open cash row carries the register (checked again under its lock).
db::Verificacao excluirCaixa(qint32 idCaixa);
db::Verificacao excluirCaixa(db::Conexao &c, qint32 idCaixa);
db::Verificacao encerrarCaixa(qint32 idCaixa, qint32 sps);
db::Verificacao encerrarCaixa(db::Conexao &c, qint32 idCaixa, qint32 sps);
// A live cash register as the list and the form show it.
struct CaixaLida {
    qint32 IDcaixa = 0;
    QString NOME_CXA, NR_CXA, OBSERVACAO;
    QString IDtCXA;     // type code as text, empty for none
    QString TIPO_CAIXA; // the type's name
    QString STATUS;
};
std::vector<CaixaLida> pesquisarCaixas(const QString &texto, texto::Casamento c);
std::optional<CaixaLida> lerCaixa(qint32 idCaixa);

// Cashiers (SIS_SRS_CAIXA).
struct OperadorCaixa {
    QString NOME;
    QString CRS;
    QString IDtRS;
    qint32 CUS = 0;
    QString DT_EM;         // session date "yyyy-MM-dd"
    QString SPS_NEW;
};
void inserirOperador(const OperadorCaixa &op);
void inserirOperador(db::Conexao &c, const OperadorCaixa &op);
// New status of a live cashier (block and release); refused when it is no longer live.
db::Verificacao atualizarStatusOperador(qint32 cCXA, const QString &sps);
db::Verificacao atualizarStatusOperador(db::Conexao &c, qint32 cCXA, const QString &sps);
// Marks the live cashier deleted; refused when it is no longer live.
db::Verificacao excluirOperador(qint32 cCXA);
db::Verificacao excluirOperador(db::Conexao &c, qint32 cCXA);
// A live cashier of the list: when it was registered and its status.
struct OperadorListado {
    qint32 cCXA = 0;
    QString NOME;
    std::optional<QDate> DT_EM;
    QString HR_EM; // "HH:mm:ss"
    QString STATUS;
};
// A live cashier with the employee it is and its status.
struct OperadorLido {
    qint32 cCXA = 0;
    QString NOME;
    QString IDtRS, CRS, SPS; // codes as text, empty for none
    QString RAZAO_SOCIAL, STATUS;
};
// Live cashiers by name; spsFiltro 0 for all; ordem "NOME", "CODIGO" or other.
std::vector<OperadorListado> pesquisarOperadores(const QString &texto, texto::Casamento c, qint32 spsFiltro,
                                                 const QString &ordem);
std::optional<OperadorLido> lerOperador(qint32 cCXA);

} // namespace arv::cadastros
