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

namespace arv::db {
class Conexao;
}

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
// A change of an account that another workstation deleted meanwhile writes
// nothing (not even its detail rows) and is refused: key 0 with the message.
db::ComAviso<qint32> GRAVAR_CONTA_MOVIMENTO(const ContaMovimento &conta);
db::ComAviso<qint32> GRAVAR_CONTA_MOVIMENTO(db::Conexao &c, const ContaMovimento &conta);

// Marks the live account and every live detail row it has as deleted; refused
// when the account is no longer live.
db::Verificacao EXCLUIR_CONTA_MOVIMENTO(qint32 cCTA);
db::Verificacao EXCLUIR_CONTA_MOVIMENTO(db::Conexao &c, qint32 cCTA);
// Writes the new status of the live account (closing); refused when it is no longer live.
db::Verificacao ENCERRAR_CONTA_MOVIMENTO(qint32 cCTA, qint32 sps);
db::Verificacao ENCERRAR_CONTA_MOVIMENTO(db::Conexao &c, qint32 cCTA, qint32 sps);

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

// ---- Typed records of the readers ------------------------------------------------
// Codes are kept as the screens keep them, decimal text (empty for NULL); a text
// column whose NULL a screen tells apart from an empty text is a db::Campo.

// A holder's registration with its address chain.
struct TitularLido {
    QString CRS;
    db::Campo TIPO_RS;
    db::Campo RAZAO_SOCIAL;
    QString CADASTRO;              // "MATRIZ", "FILIAL", ...
    db::Campo NOME_FILIAL;         // company registers only
    QString ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, CEP, DDD, TELEFONE, EMAIL;
    db::Campo CLASSE;              // person class: "F", "J", ...
    QString CNPJ, CPF, IE, RG;     // empty where the register has no such column
};

// A bank branch with its central-bank row.
struct BancoLido {
    QString CRS, AGENCIA, GERENTE;
    db::Campo ENDERECO, NUMERO, COMPLEMENTO, TELEFONE, DDD;
    db::Campo NR_BCO_CENTRAL;
    QString FANTASIA_BANCO;
};

// A discount facility as stored; flag empty when the account has none.
struct FacilidadeLida {
    QString flag; // "SIM", "NAO" (or "NÃO")
    std::optional<QDate> inicio, fim;
    std::optional<texto::Taxa> juros, servico;
    std::optional<texto::Dinheiro> limite;
};

// A stored account with the names of its codes.
struct ContaLida {
    qint32 cCTA = 0;
    db::Campo NOME_CONTA, DV_CTA;
    QString IDtCTA, IDeCTA, IDtRS, cRS, cMO, cBCO;
    std::optional<QDate> DT_ABERTURA;
    QString SPS, STATUS;
    QString TIPO_CONTA, ESPECIE_CONTA, TIPO_RS, NOME_TITULAR;
    QString TIPO_MOEDA, SIGLA, MOEDA_ORIGINAL;
    QString NR_BCO, NOME_BANCO, FANTASIA_BANCO; // NOME_BANCO: the bank's registered name
    std::optional<texto::Dinheiro> vLIMITE;
    std::optional<texto::Taxa> TXJR_CHE;
    QString DIA; // savings day
    FacilidadeLida cheque, duplicata;
};

// An account of the account list.
struct ContaListada {
    qint32 cCTA = 0;
    QString NOME_CONTA, IDtCTA, STATUS, NOME_TITULAR, AGENCIA, FANTASIA_BANCO;
};

// The holder's registration with its address chain; nullopt when the registry
// has no such party or the type has no display registry.
std::optional<TitularLido> lerTitular(const QString &tipoRs, const QString &cRS);
// The live bank branch with its central-bank row and address chain.
std::optional<BancoLido> lerBanco(const QString &cBCO);

// The live account with its names, bank data, savings day, facilities and the
// holder's name from the registry of its own party type.
std::optional<ContaLida> lerConta(qint32 cCTA);
enum class EstadoConta { Viva, QualquerEstado };
// The same, with QualquerEstado also a deleted account and its bank row (as a
// stored record that names the account shows it).
std::optional<ContaLida> lerConta(qint32 cCTA, EstadoConta estado);

// An account as the account frames show it: "name-check digit" (empty without a
// name), agency and the bank's trade name; nullopt when the account is not live.
struct ContaMostrada {
    QString nome, agencia, banco;
};
std::optional<ContaMostrada> lerContaMostrada(qint32 cCTA);

// Account list of a type, by the name's match; optionally only accounts of one
// status and one species.
using db::padraoLike;
struct FiltroContas {
    std::optional<qint32> sps;
    std::optional<qint32> especie;
};
std::vector<ContaListada> pesquisarContas(const QString &idtCta, const QString &texto, texto::Casamento c,
                                          const FiltroContas &f = {});

} // namespace arv::cadastros
