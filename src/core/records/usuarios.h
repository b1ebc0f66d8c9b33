#pragma once

#include "core/db/aviso.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {

// The program's connections opened before the sign-in reads anything: what is
// told of one that cannot be opened ("A Conexao Com o Banco de dados MYSQL , não
// foi aberta,INFORME AO SUPERVISOR DO SISTEMA ARVENTIS 18", then its settings
// file, that file's user and the driver's words: a password or user the server
// refuses, a database it lacks, no server listening, no ODBC driver registered,
// with the remedy for the last). Refusals of the server itself are told for every
// file; any other failure stops the check, which would meet it again. A server
// that stopped answering is not told here, and nothing more is tried: its lost
// link is met, and told, by the next statement.
struct ConexoesDoPrograma {
    QString recusa;           // the message; empty when none was refused
    bool semResposta = false; // a server did not answer
};
ConexoesDoPrograma conferirConexoes();

// Sign-in check: the live SISINI_ACESSO row of the login name, its password and
// the module's flag. The user code, 0 when refused (with the message to show).
// The password is trimmed in place, as the scramble does.
ComAviso<qint32> VALIDAR_USUARIO(const QString &usuario, QString &senha, qint32 modulo);

// The sign-in's password comparison, for every check of a user's password: the
// password (trimmed in place) scrambles to the stored ACESSO. An empty ACESSO
// matches nothing, and so does a password with a character that its stored form
// cannot keep, whose scramble would equal another password's.
bool senhaConfere(QString &senha, const QString &acesso);

// Refusal text of a module whose flag the user lacks; empty for a module that
// is not checked.
QString mensagemModuloNegado(qint32 modulo);

// Workstation control: may the user work on the workstation?
Verificacao CONSISTIR_COMPUTADOR(qint32 cus, qint32 cCUARV, qint32 setor, qint32 departamento);

// Sector of the user (an employee); 0 when none.
qint32 OBTER_SETOR_USUARIO(qint32 cus);

// The employee behind a live user: party code and name.
struct FuncionarioUsuario {
    qint32 cRS = 0;
    QString nome;
};
// Nothing when the user is not live or no employee row stands behind it.
std::optional<FuncionarioUsuario> OBTER_FUNCIONARIO_USUARIO(qint32 cus);

// Department of a sector; 0 when none.
qint32 OBTER_DEPARTAMENTO(qint32 setor);

// Date of the user's last password change as "dd/MM/yyyy"; the session date when
// it was never changed; empty when the user has no live access row.
ComAviso<QString> OBTER_DATA_SENHA(qint32 cus, const QDate &dataSessao);

// Name of the user with the code, rows in any state; "NÃO IDENTIFICADO" when no
// user has it, empty when the name is NULL.
QString OBTER_NOME_USUARIO(qint32 cus);

// Access level of the user's access row in any state (main window); 0 when none.
qint32 OBTER_NIVEL_ACESSO(qint32 cus);

// Access level of the user's live access row; 0 when none.
qint32 OBTER_NIVEL_ACESSO_2(qint32 cus);

} // namespace arv::db
