#pragma once

#include "core/db/aviso.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

// The data of the call-out and service price screens: a product's base values for
// technical call-outs (FIN_TABVALFOC, one live row per product code and kind) and
// the general service price of a product (fin_tabvalserv, one live row per
// product), which the process checks read as the product's service price.
namespace arv::compras::precos {

// Steps of the call-out screen that store a value, and the service screen's include step.
inline constexpr qint32 kPseValorServico = 308;
inline constexpr qint32 kPseValorVenda = 309;
inline constexpr qint32 kPseNovoValorServico = 311;

// The action texts the call-out screen's save answers.
inline constexpr QStringView kAcaoValorServico = u"04-CADASTRAR VALOR DE SERVIÇO DO PRODUTO";
inline constexpr QStringView kAcaoValorVenda = u"05-CADASTRAR VALOR DE VENDA DO PRODUTO";

// Kind of a base value: "E" sale, "S" service.
enum class TipoValorBase { Venda, Servico };

// The three values of a product's live base-value row.
struct ValoresBase {
    std::optional<texto::Dinheiro> vOC, vSERV, vVDA;
};

// The live row of the product code and kind; nullopt when there is none.
std::optional<ValoresBase> lerValoresBase(const QString &codigo, TipoValorBase tipo);

// What one store of a base value brings; an empty amount or part number leaves a
// new row's column empty and a stored row's column as it was.
struct ValorBase {
    QString CODIGO;
    TipoValorBase tipo = TipoValorBase::Servico;
    std::optional<texto::Dinheiro> vOC, vVDA, vSERV;
    QString PN_CLIENTE;
    qint32 CF_FIN = 0; // the user; 0: none
    QDate data;        // the session date
    QTime hora;
};

// GRAVAR_FIN_TABVALFOC: in one transaction the live row of the code and kind is
// locked and changed in place (its registration date kept), or a new one is added;
// a deleted row is never revived.
void GRAVAR_FIN_TABVALFOC(const ValorBase &v);

// What one save of a service price brings.
struct ValorServico {
    qint32 CODPROD = 0;
    texto::Dinheiro vSERV;
    qint32 SPS = 884;
    qint32 CUS = 0; // 0: none
    QDate data;     // the session date
    QTime hora;
};

// GRAVAR_FIN_TABVALSERV: in one transaction the product's live row is locked and
// only its value changed, or a new row of class 11 is added with its start, user,
// date, time and status.
void GRAVAR_FIN_TABVALSERV(const ValorServico &v);

// The live prices of status 884 (of one product code when it is given), in the
// order they were stored: the eight cells of the list, ITEM ... STATUS DO CONTRATO.
std::vector<QStringList> listarValoresServico(const QString &codigo);

} // namespace arv::compras::precos
