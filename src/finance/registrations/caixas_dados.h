#pragma once

#include "core/db/resultado.h"
#include "finance/registrations/contas_dados.h"

#include <QString>
#include <QStringList>

#include <optional>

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
// A live register already carries the name.
bool nomeCaixaExiste(const QString &nome);
// Inserts (key from its own insert) or updates; returns the key.
qint32 GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(const Caixa &caixa);
void excluirCaixa(qint32 idCaixa);
void encerrarCaixa(qint32 idCaixa, qint32 sps);
db::Resultado pesquisarCaixas(const QString &texto, texto::Casamento c);
std::optional<db::Linha> lerCaixa(qint32 idCaixa);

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
// New status of a live cashier (block and release).
void atualizarStatusOperador(qint32 cCXA, const QString &sps);
void excluirOperador(qint32 cCXA);
// Live cashiers by name; spsFiltro 0 for all; ordem "NOME", "CODIGO" or other.
db::Resultado pesquisarOperadores(const QString &texto, texto::Casamento c, qint32 spsFiltro, const QString &ordem);
std::optional<db::Linha> lerOperador(qint32 cCXA);

} // namespace arv::cadastros
