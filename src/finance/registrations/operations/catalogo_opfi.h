#pragma once

#include "core/db/consulta.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// The financial-operation catalogue: type FINZTR_OPFI_TIPO > form FINZTR_OPFI_FORMA >
// operation FINZTR_OPFI. This application only switches an operation between
// active (760) and withdrawn (761).

inline constexpr qint32 SPS_OPFI_ATIVA = 760;
inline constexpr qint32 SPS_OPFI_DESATIVADA = 761;
inline constexpr int OPFI_COM_CAIXA = 28; // codes 1..28 have a box on the activation screen

// Status of each live operation by its code.
std::map<int, qint32> statusOperacoes();
// Writes 760 for a ticked code and 761 for an unticked one, for the live codes
// 1..28 present in the map; one transaction. A code deleted meanwhile is left
// as it is: the others are still switched.
void GRAVAR_FINZTR_OPFI(const std::map<int, bool> &marcadas);
void GRAVAR_FINZTR_OPFI(db::Conexao &c, const std::map<int, bool> &marcadas);

// Which operation codes the activation screen shows under each item of its type filter.
bool caixaVisivelNoFiltro(int opfi, const QString &filtro);

// Catalogue list: the 27 cells of each live operation whose name matches.
std::vector<QStringList> listarCatalogo(const QString &texto, texto::Casamento modo);

// ---- pickers ----

// Side of the entry: the type and operation flags the lists filter on.
enum class Lado { Receita, Despesa, Boleto };

QStringList tiposDoLado(Lado lado);
QStringList formasDoTipo(qint32 tOPFI);
// Names of the active operations (SPS 760) whose flags are all "S".
QStringList operacoesComFlags(const QStringList &flags);
// Code by name (0 when none); the live row is preferred where rows share a name.
qint32 codigoTipo(const QString &nome);
qint32 codigoForma(const QString &nome);
qint32 codigoOperacao(const QString &nome);
// Days of a type-1 form (ztr_prazodias); none when the name is no term.
std::optional<int> diasDaForma(const QString &nomeForma);

// ---- lists whose items carry their keys ----

// A list item: the name shown and the key it stands for.
struct ItemCatalogo {
    qint32 codigo = 0;
    QString nome;
    bool operator==(const ItemCatalogo &) const = default;
};

// Payment types of a side (flag "S"), every live payment type, in name order.
std::vector<ItemCatalogo> itensTiposDoLado(Lado lado);
std::vector<ItemCatalogo> itensTiposVivos();
// The live payment types of these names, in the order given; a name without a
// live row is left out.
std::vector<ItemCatalogo> itensTiposPorNome(const QStringList &nomes);
// Live forms of a type, in name order.
std::vector<ItemCatalogo> itensFormasDoTipo(qint32 tOPFI);
// The form a type other than 1 stands for: the live form of the type named like
// it, else its first live form; none when the type has no form.
std::optional<ItemCatalogo> formaDoTipo(qint32 tOPFI, const QString &nomeTipo);
// Active operations (SPS 760) whose flags are all "S", in name order.
std::vector<ItemCatalogo> itensOperacoesComFlags(const QStringList &flags);
// The payment types offered (SPS 760) whose selection flag OPSEL is opsel, in
// name order, each standing for the operation of the same name (its key; 0 when
// no operation bears that name). The freight sub-form lists its operations so.
std::vector<ItemCatalogo> itensTiposComoOperacoes(const QString &opsel);
// Live instalment terms of a count, in name order.
std::vector<ItemCatalogo> itensPrazosDaContagem(int tpar);

} // namespace arv::cadastros
