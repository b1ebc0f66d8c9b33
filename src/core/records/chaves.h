#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace arv::db {

class Conexao;

// Next number of an entity keyword ("RECEITA", "DESPESA", ...): one above both the
// last number handed out for the keyword and the table's greatest key (1 for an
// empty table). Runs on the caller's connection, which must be inside the save's
// transaction: the keyword's counter row (ARVENTIS_NUMERADOR) stays locked until
// the caller commits the row it writes with the number, so no two workstations
// get the same one and none deadlocks on the table. A save that rolls back gives
// its number back. Throws ErroBanco for a keyword outside the table.
qint32 GERAR_NUMERO(Conexao &conexaoEmTransacao, const QString &palavra);

// Table and key column of a keyword; false when the keyword is unknown.
bool tabelaDaPalavra(const QString &palavra, QString *tabela, QString *coluna);

// Key of the row that the caller's last insert on this connection created.
qint32 OBTER_ULTIMO_NUMERO(Conexao &conexao, const QString &tabela, const QString &coluna);

// "SIM" when no live row (SIT_REG "E") of the table has the key, otherwise "NAO".
QString VERIFICAR_REGISTRO_AUSENTE(Conexao &conexao, qint32 chave, const QString &tabela, const QString &coluna);

// Sets SPS of the rows with the key, whatever their row state (this status
// update is meant for rows in any state).
void ATUALIZAR_STATUS(const QString &tabela, const QString &coluna, qint32 chave, qint32 sps);
void ATUALIZAR_STATUS(Conexao &c, const QString &tabela, const QString &coluna, qint32 chave, qint32 sps);

// The company header of a print staging row: NOME_EMPRESA always, each further
// column only when its value is not empty. The caller adds the pairs to its insert.
std::vector<std::pair<QString, QString>> GRAVAR_DADOS_EMPRESA();

} // namespace arv::db
