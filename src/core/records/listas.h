#pragma once

#include "core/db/aviso.h"
#include "core/records/tipos_parte.h"

#include <QString>
#include <QStringList>

namespace arv::db {

// Entries of the pick lists that read "ARVENTIS"; arv::ui::PREENCHER_COMBO and
// family put them into a combo box and show the message that comes with them.
// Table and column names passed as text are checked identifiers.

// Live rows of a reference table, ordered by the listed column.
ComAviso<QStringList> listaCombo(const QString &tabela, const QString &coluna);
// Live rows whose numeric key column equals the key text (no number: no entry).
ComAviso<QStringList> listaComboFiltro(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                       const QString &chave);
// Live rows whose key column equals the text; the not-found message when none.
ComAviso<QStringList> listaComboFiltroTexto(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                            const QString &texto);
// Live rows whose flag column is "S"; the not-found message when none.
ComAviso<QStringList> listaComboFiltroSim(const QString &tabela, const QString &coluna, const QString &colunaFlag);

// Payment types for expenses (SELD "S") and revenues (SELR "S"), any state.
ComAviso<QStringList> listaTiposOpfiDespesa();
ComAviso<QStringList> listaTiposOpfiReceita();
// Active payment types (760) of an OPSEL.
ComAviso<QStringList> listaTiposOpfi(const QString &opsel);
// Active financial operations (760) with the flag column(s) "S".
ComAviso<QStringList> listaOpfi(const QString &colunaFlag);
ComAviso<QStringList> listaOpfi2(const QString &colunaFlag1, const QString &colunaFlag2);

// Bank accounts: active (785), closed (786), all.
ComAviso<QStringList> listaContas();
ComAviso<QStringList> listaContasEncerradas();
ComAviso<QStringList> listaContasTodas();

// Natures of operation of an NF-e kind and purpose.
ComAviso<QStringList> listaNaturezaOperacao(qint32 tpNF, qint32 finNFe);

// Trade names of the company's branches, in branch-name order.
ComAviso<QStringList> listaFiliais();

// Parties of a party type given by its name (SIS_RS_IDTIPO.TIPO_RS).
ComAviso<QStringList> listaRazaoSocial(const QString &tipoRS);

// Party table of a party type number; empty for a number without one.
QString tabelaDoTipoRS(qint32 idtRS);

} // namespace arv::db
