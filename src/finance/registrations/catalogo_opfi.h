#pragma once

#include "core/db/consulta.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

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
// 1..28 present in the map; one transaction.
void GRAVAR_FINZTR_OPFI(const std::map<int, bool> &marcadas);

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

} // namespace arv::cadastros
