#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The data of the price-table screens: the contracts of a party and the search
// that narrows them, the chosen contract and its party as they are shown, and the
// priced products of a contract (FIN_TABVALCONTRATO, whose one writer is the
// order entry's GRAVAR_FIN_TABVALCONTRATO).
namespace arv::compras::precos {

// Steps of the contract price screen.
inline constexpr qint32 kPseNovoPreco = 305;
inline constexpr qint32 kPseAlterarPreco = 306;
inline constexpr qint32 kPseConsultarPreco = 307;

// The date columns the contract search filters on.
inline constexpr QStringView kDataEmissao = u"DATA EMISSÃO"; // DT_EM
inline constexpr QStringView kDataVencimento = u"DATA VENCTO"; // DT_FIM

// What the contract list takes from a screen: the chosen step and party (the
// hidden labels' texts) and the search frame's choices. An empty text is no choice.
struct FiltroContratos {
    QString PSE;
    QString IDtRS; // empty: any party type
    QString IDcRS, CRS, CMZ;
    QString IDtCTRATO;   // the contract's type
    QString IDmCTRATO;   // the model of the contract's type
    QString IDtOpFiscal; // the contract's fiscal operation
    texto::EntradasFiltroData datas; // legenda: kDataEmissao or kDataVencimento
    QString NR_CTRATO;
};

// The statement of the list: live contracts; by step, 317 type 2, 291 type 1 and
// "307" type 3, each in progress (850); the party type; the head office's code of a
// head office or branch, else the party's own code, so a chosen party always
// narrows it; then each choice of the search frame, every value bound. nullopt
// when the dates cannot make a filter (the search does not run).
std::optional<db::Consulta> consultaContratos(const FiltroContratos &f, QDate hoje);

// The 14 cells of each contract the filter selects, in contract order.
std::vector<QStringList> listarContratos(const FiltroContratos &f, QDate hoje);

// The chosen contract as its page shows it (its live row; NULL is empty).
struct ContratoEscolhido {
    db::Campo NR_CTRATO, IDtCTRATO, NOME_TIPOCTRATO, mCTRATO, MODELO_CTRATO, IDtOpFiscal, TIPO_OPFISCAL, PERIODO;
    std::optional<QDate> DT_INI, DT_FIM;
    db::Campo IDtRS, cRS, cCSP, cCSF;
};
std::optional<ContratoEscolhido> lerContratoEscolhido(qint32 nrCtrato);

// The account line of a contract: a supplier's (type 4) names its service account
// ("cCSF"), any other party's its statistics account ("CCSP"). A contract without
// that code shows an empty line; a code without a row "NÃO OBTIDO-STR".
struct LinhaConta {
    QString legenda;
    QString nome;
};
LinhaConta contaDoContrato(const QString &IDtRS, const QString &cCSP, const QString &cCSF);

// A party with its address and documents, as the party page shows it.
struct ParteExibida {
    db::Campo TIPO_RS, RAZAO_SOCIAL, NOME_FILIAL, CADASTRO, CLASSE;
    QString IDcRS, CMZ, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, CEP, DDD;
    QString TELEFONE, EMAIL, CNPJ, CPF, IE, RG, CONTATO_PRINCIPAL;
};
// The register row of a party (any state), the register found through the
// party-type map; nullopt for a type without a register or no such row.
std::optional<ParteExibida> lerParteExibida(qint32 idtRS, qint32 crs);

// ---- Priced products of a contract ------------------------------------------

// One live price row with its product.
struct PrecoContratado {
    QString IDtVC, CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE, cFamProd, FAMILIA;
    std::optional<texto::Dinheiro> vSERV, vVDA, vFAT;
    // The ten cells of the products list: ID ... FAMILIA.
    QStringList celulas() const;
};

// The live rows of the contract (only those of the part number, when one is given),
// in key order.
std::vector<PrecoContratado> listarPrecos(qint32 nrCtrato, const QString &pnCliente);
// The live row of the contract and product.
std::optional<PrecoContratado> lerPreco(qint32 nrCtrato, qint32 codprod);

} // namespace arv::compras::precos
