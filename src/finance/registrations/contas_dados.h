#pragma once

#include "core/db/consulta.h"

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::cadastros {

// Account types the screens test (rows of FIN_CONTA_IDTIPO).
bool tipoBancario(const QString &idtCta); // "1", "2", "3": kept at a bank

// A discount facility (cheque or trade bill) as the user sees it.
struct FacilidadeDesconto {
    bool contratada = true; // the "SIM" option
    std::optional<QDate> inicio;
    std::optional<QDate> fim;
    std::optional<texto::Taxa> juros;
    std::optional<texto::Taxa> servico;
    std::optional<texto::Dinheiro> limite;
};

// What one save of the movement-account screen writes.
struct ContaMovimento {
    bool inclusao = false;       // "INCLUIR": insert; otherwise update of cCTA
    qint32 cCTA = 0;
    QString IDtCTA;              // codes as the screen holds them, empty when none
    QString IDeCTA;
    QString IDtRS;
    QString cRS;
    QString cMO;
    QString cBCO;
    QString NOME_CONTA;
    QString DV_CTA;
    std::optional<QDate> DT_ABERTURA;
    QString SPS_NEW;             // status of a new account
    qint32 CUS = 0;
    bool fisica = false;         // holder kind "FISICA"
    std::optional<texto::Dinheiro> limite;
    std::optional<texto::Taxa> juros;
    std::optional<qint32> diaPoupanca;
    FacilidadeDesconto cheque;
    FacilidadeDesconto duplicata;
};

// Writes the account and the detail rows of its type in one transaction, in the
// writers' order; returns the account key (for a new one, its own insert's key).
qint32 GRAVAR_CONTA_MOVIMENTO(const ContaMovimento &conta);

// Marks the live account and every live detail row it has as deleted.
void EXCLUIR_CONTA_MOVIMENTO(qint32 cCTA);
// Writes the new status of the live account (closing).
void ENCERRAR_CONTA_MOVIMENTO(qint32 cCTA, qint32 sps);

// Code lookups by the text of a list (rows in any state); 0 when none.
qint32 codigoTipoConta(const QString &tipoConta);
qint32 codigoEspecieConta(const QString &especie);
qint32 codigoTipoRazao(const QString &tipoRs);
qint32 codigoBanco(const QString &razaoSocial);

// List entries.
QStringList tiposConta();
db::ComAviso<QStringList> especiesBancarias();
QStringList nomesMoedas();
QStringList bancosAgencia();

// Currency by its name (first live row).
struct MoedaResumo {
    QString cMO;
    QString TIPO_MOEDA;
    QString SIGLA;
};
std::optional<MoedaResumo> moedaPorNome(const QString &nome);

// Holder found by the name chosen in the list (branches never found).
struct TitularEncontrado {
    QString CRS;
    QString IDtRS;
    QString IDcRS;
    QString RAZAO_SOCIAL;
};
std::optional<TitularEncontrado> buscarTitular(const QString &tipoRs, const QString &nome);

// Registry that shows a holder of the type name; empty when there is none.
QString registroExibicaoTitular(const QString &tipoRs);

// The holder's registration with its address chain; nullopt when the registry
// has no such party or the type has no display registry.
std::optional<db::Linha> lerTitular(const QString &tipoRs, const QString &cRS);
// The bank branch with its central-bank row and address chain.
std::optional<db::Linha> lerBanco(const QString &cBCO);

// The stored account with its names, bank data (with the bank's registered name
// NOME_BANCO), savings day, facilities and the holder's name from the registry of
// its own party type.
std::optional<db::Linha> lerConta(qint32 cCTA);

// Account list of a type, by the name's match; optionally only accounts of one
// status and one species.
using db::padraoLike;
struct FiltroContas {
    std::optional<qint32> sps;
    std::optional<qint32> especie;
};
db::Resultado pesquisarContas(const QString &idtCta, const QString &texto, texto::Casamento c,
                              const FiltroContas &f = {});

} // namespace arv::cadastros
