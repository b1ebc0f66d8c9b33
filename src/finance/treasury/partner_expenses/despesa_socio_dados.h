#pragma once

#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/motor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// What the partners' expense screen reads and writes, without widgets.
namespace arv::tesouraria::despesa_socio {

// The expense type of a commission, given to the commission's expense.
inline constexpr qint32 kTipoComissao = 34;
// The step that books an expense type 7 whatever the opener handed in.
inline constexpr qint32 kPassoSocio = 980;
inline constexpr qint32 kTipoSocio = 7;

// A commission expense classified by the role of the employee it pays.
struct Comissao {
    QString classe;              // "SERVIÇO" or "VENDA" (the spending class)
    qint32 codigo1 = 0;          // 2 / 1
    qint32 codigo2 = 0;          // 2 / 1
    qint32 IDtDespesa = kTipoComissao;
    QString tipo = QStringLiteral("COMISSAO");
};
// The role of a role text: "TÉCNICO" and "VENDEDOR"; nothing for any other.
std::optional<Comissao> comissaoDoCargo(const QString &cargo);
// The active employee's role (SIS_FUNCIONARIO, STATUS 'A') and its class.
std::optional<Comissao> classificarComissao(db::Conexao &c, qint32 cf);

// A currency of fin_moeda by its name: code, symbol and rate.
struct Moeda {
    qint32 cMO = 0;
    QString sigla;
    std::optional<texto::Taxa> indice;
};
std::optional<Moeda> lerMoeda(const QString &nome);

// The rate as the screen shows it: two decimals, half up.
texto::Taxa taxaDuasCasas(texto::Taxa t);
QString textoTaxa(texto::Taxa t);

// Named codes of the lookups the screen's combos make; nothing when none.
std::optional<qint32> tipoDespesaDoNome(const QString &nome);
QString nomeDoTipoDespesa(qint32 idtDespesa);
std::optional<qint32> estatisticaDoNome(const QString &nome, qint32 pse);

// The accounts of the older bank-account register, by name, with their party.
struct ContaCorrente {
    QString nome;
    qint32 CRS = 0;
};
std::vector<ContaCorrente> contasCorrentes();

// One instalment of a received XML, as the XML panel lists it.
struct ParcelaXml {
    QString NR_PAR, nDup;
    std::optional<QDate> dVenc;
    std::optional<texto::Dinheiro> vDup;
    QString TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA;
    std::optional<qint32> ITEM;
    std::optional<qint32> SPS;
    bool lancada() const { return SPS == 729; }
};
// The XML's instalments in item order.
std::vector<ParcelaXml> parcelasDoXml(qint32 vnrxml);
// Every instalment of the XML posted (an XML without instalments counts as posted).
bool xmlTodoLancado(qint32 vnrxml);

// The checks of a click on an XML instalment against the payment entered: the
// message of the first that fails, or nothing. itens: instalments loaded;
// vencimentoXml: the clicked row's due date ("DD/MM/YYYY" or empty).
struct ConferenciaXml {
    std::optional<QString> mensagem;
    bool informacao = false;     // shown with the information icon
    bool liberarVencimento = false; // the XML has no due date: the user types it
    // A single instalment's due date was compared with the one typed: it is shown
    // beside it, whether or not they agree.
    bool mostrarVencimento = false;
};
ConferenciaXml conferirParcelaXml(int itens, const QString &tpar, const QString &tipoOpfi,
                                  const QString &vencimentoXml, const QString &vencimentoDigitado);

// Saves one expense with its bills in one transaction on the caller's
// connection: a plain save's one bill "001/001" for the whole value, or the
// XML's instalments. Nothing is written when it fails.
lancamentos::Conclusao gravarDespesa(db::Conexao &c, const lancamentos::Lancamento &l, const db::Sessao &s);

} // namespace arv::tesouraria::despesa_socio
