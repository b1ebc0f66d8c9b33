#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/casamento.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/contas_dados.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace arv::cadastros {

using texto::Casamento;

// ---- Card administrators (FINZTR_ADM_CARTAO) ------------------------------------

inline const QString kAdministradoraDuplicada =
    QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA ADN CARTÃO CADASTRADO COM ESTE NOME");
inline const QString kNenhumRegistro = QStringLiteral("NÃO FOI ENCONTRADO NENHUM REGISTRO");
inline const QString kAdministradoraDaConta = QStringLiteral("FAVOR INFORMAR A ADMINISTRADORA DA CONTA CARTAO  !");

struct AdministradoraCartao {
    bool inclusao = false; // insert; otherwise update of cAdmC
    qint32 cAdmC = 0;
    QString nome;
    QString cnpj; // as the masked box shows it
};

// Inserts or updates in one transaction. The name is checked there, under lock,
// against the other live administrators; an update reaches a live row only.
// The new key goes to *chave.
db::Verificacao GRAVAR_ADM_CARTAO(const AdministradoraCartao &adm, qint32 *chave = nullptr);
db::Verificacao GRAVAR_ADM_CARTAO(db::Conexao &c, const AdministradoraCartao &adm, qint32 *chave = nullptr);
void excluirAdministradora(qint32 cAdmC);
void excluirAdministradora(db::Conexao &c, qint32 cAdmC);
// Live administrators by the name's match: cAdmC, ADMINISTRADORA, CNPJ.
db::Resultado pesquisarAdministradoras(const QString &texto, Casamento c);
std::optional<db::Linha> lerAdministradora(qint32 cAdmC);

// ---- Card account records ----------------------------------------------------------

// Company credit cards that pay expenses, and the accounts into which card
// administrators pay the company's card sales: one record design, two tables.
enum class VarianteCartao { Despesa, Receita };

struct RegistroCartao {
    VarianteCartao variante = VarianteCartao::Despesa;
    bool inclusao = false; // insert; otherwise update of chave
    qint32 chave = 0;      // NR_CCREDITO / NR_RC
    QString numero;        // CARTAO_CREDITO / CONTA_CARTAO
    // Codes as the screen holds them; empty: none.
    QString cCTA;
    QString cADMC;
    QString tBand;
    QString IDtRC;
    // Company credit card.
    std::optional<texto::Taxa> TXJR_ROT;
    std::optional<texto::Dinheiro> LIMITE_CREDITO;
    QString PPGTO;
    QString DIA;
    QString DIAB;
    // Card receivable account.
    std::optional<texto::Taxa> TX_FIN;
    std::optional<texto::Taxa> TX_credito;
    std::optional<texto::Taxa> TX_debito;
    QString nr_maquina;
    QString nr_maxparc;
    QString prazo_credito;
    QString prazo_debito;
    // Inclusion only.
    QString SPS;
    qint32 CUS = 0;
};

// Inserts a record, or updates the fields given (an empty field keeps its value),
// in one transaction. Refused with its message when the administrator is not a
// live one, or when the record to update is no longer live. The new key goes
// to *chave.
db::Verificacao GRAVAR_CARTAO(const RegistroCartao &r, qint32 *chave = nullptr);
db::Verificacao GRAVAR_CARTAO(db::Conexao &c, const RegistroCartao &r, qint32 *chave = nullptr);
// Marks the live record deleted / writes the closed status of the live record.
void excluirCartao(VarianteCartao v, qint32 chave);
void excluirCartao(db::Conexao &c, VarianteCartao v, qint32 chave);
void encerrarCartao(VarianteCartao v, qint32 chave, qint32 sps);
void encerrarCartao(db::Conexao &c, VarianteCartao v, qint32 chave, qint32 sps);

// Live records whose number matches: CHAVE, NUMERO, ADMINISTRADORA, BANDEIRA,
// FANTASIA_BANCO, STATUS.
db::Resultado pesquisarCartoes(VarianteCartao v, const QString &texto, Casamento c);
// The live record with its administrator, brand, receivable type and status
// (the record's columns under their own names).
std::optional<db::Linha> lerCartao(VarianteCartao v, qint32 chave);
// Whether the record, or the holder account, is still live: the list's pick reads it
// alone before the screen restarts on it.
bool cartaoVivo(VarianteCartao v, qint32 chave);
bool contaTitularViva(qint32 cCTA);

// Open live current accounts of a species that may hold a card, by the name's
// match, with their holder, agency and bank.
std::vector<ContaListada> pesquisarContasTitulares(const QString &texto, Casamento c, qint32 especie);

// Codes of the live rows with the name; nullopt when none.
std::optional<qint32> codigoAdministradora(const QString &nome);
std::optional<qint32> codigoBandeira(const QString &nome);
std::optional<qint32> codigoTipoRecebivel(const QString &nome);

// ---- Card accounts of card receipts ----------------------------------------------------

// Names of the live card accounts, in name order.
QStringList contasCartaoRecebimento();

struct ContaCartaoRecebimento {
    QString NR_RCCD;
    QString cAdmC;
    QString ADMINISTRADORA;
};
// The first live card account of the name, with its administrator.
std::optional<ContaCartaoRecebimento> contaCartaoRecebimento(const QString &nome);

} // namespace arv::cadastros
