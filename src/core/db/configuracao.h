#pragma once

#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>

namespace arv::db {

class Conexao;

// Single-value lookups. None shows a message; a missing row gives the fixed
// answer named at each.

// Code of the row whose match column equals the text (a combo box's entry), a
// live row before any other, the lowest code of rows alike; 0 when none or NULL. Table and column names are
// checked identifiers.
qint32 OBTER_CODIGO(const QString &valor, const QString &tabela,
                    const QString &colunaBusca, const QString &colunaResultado);

// OBTER_CODIGO among the rows of a list filled for one parent (a species, a type):
// the filter column equals the parent's code held as text. Another parent's row of
// the same text would give a code the list never showed. With no parent code held
// (empty or no number) the text alone decides.
qint32 OBTER_CODIGO_FILTRO(const QString &valor, const QString &tabela, const QString &colunaBusca,
                           const QString &colunaResultado, const QString &colunaFiltro, const QString &filtro);

// A column of the row whose numeric key column equals the key text, as text;
// "NÃO OBTIDO-STR" when none (or the key is no number), "VERIFICAR CAMPO NULO" for NULL.
QString OBTER_CAMPO(const QString &chave, const QString &tabela, const QString &colunaChave,
                    const QString &colunaResultado);

// Days of a named term (ztr_prazodias) as stored; empty text when none, NULL passed on.
Campo OBTER_DIAS_PRAZO(const QString &prazo);

// Days of instalment 1..6 of an instalment term (the last live row of that name,
// the last row when none is live), on the caller's open connection; 0 for any
// other instalment, no row or NULL.
qint32 OBTER_PRAZO_FATURA(Conexao &conexao, const QString &prazo, qint32 parcela);

// A whole-number setting (days, limits) of the company; 0 when none or NULL. A
// fraction is rounded half to even (2.5 -> 2, 3.5 -> 4, 0.38 -> 0): read rates
// with OBTER_CONFIGURACAO_TAXA. Throws ErroBanco when the value is no number.
qint32 OBTER_CONFIGURACAO(const QString &tabela, const QString &coluna, qint32 cRSS);
// A rate setting (IOF, ICMS credit ...) of the company, exactly; 0 when none or NULL.
texto::Taxa OBTER_CONFIGURACAO_TAXA(const QString &tabela, const QString &coluna, qint32 cRSS);
// A switch of the company as text ("S" on); "N" when none or NULL.
QString OBTER_CONFIGURACAO_SN(const QString &tabela, const QString &coluna, qint32 cRSS);
// The same readers on a general table (one live row for all companies).
qint32 OBTER_CONFIGURACAO_GERAL(const QString &tabela, const QString &coluna);
texto::Taxa OBTER_CONFIGURACAO_GERAL_TAXA(const QString &tabela, const QString &coluna);

// Share capital of a client whose partners' shares add up to exactly 100; 0 otherwise.
texto::Dinheiro OBTER_PARTICIPACAO_SOCIO(qint32 cliente);

// Fiscal-book period in a status, and the AAMM of a period; 0 when none.
qint32 OBTER_AEF_STATUS(qint32 sps);
qint32 OBTER_AEF_AAMM(qint32 nAEF);

} // namespace arv::db
