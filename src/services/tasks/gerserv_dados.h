#pragma once

#include "core/db/resultado.h"
#include "services/messages/mensagens_dados.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::servicos {

// Task statuses of SIS_GERSERV (SPS).
namespace statusTarefa {
inline constexpr qint32 NOVA = 850;
inline constexpr qint32 LIDA = 851;
inline constexpr qint32 ARQUIVADA = 852;
} // namespace statusTarefa

// An employee a task can be written for: the employee code (CF) and the name.
struct Funcionario {
    qint32 CF = 0;
    QString nome;
};
// The live employees, in name order; two of one name stay apart by their codes.
std::vector<Funcionario> funcionariosDasTarefas();
// The job title of the live employee of that name; empty when none or unset.
QString cargoDoFuncionario(const QString &nome);

// The live catalogue tasks' names, in name order.
QStringList tarefasDoCatalogo();
// The code of the first catalogue task of that name (any state); 0 when none.
qint32 codigoDaTarefa(const QString &nome);
// The name of the catalogue task of that code (any state); nothing when none.
std::optional<QString> nomeDaTarefa(qint32 codigo);

// The tasks written for that employee code in the box of that text ("SERVIÇO
// NOVO", "SERVIÇO LIDOS", "SERVIÇO ARQUIVADO", "SERVIÇO PENDENTE"; any other:
// every task of the code), in the order of that text ("NOME", "EMITENTE",
// "EMISSÃO"; any other: none). No row limit.
std::vector<MensagemListada> carregarTarefas(qint32 cf, const QString &caixa, const QString &ordem);

// A stored task, every column as text or NULL.
struct TarefaLida {
    qint32 NR_GERSERV = 0;
    db::Campo STATUS, NOME_REDATOR, DT_EM, HORA, CF, NOME_USUARIO, TP_SERV, ACAO, CODIGO_TAREFA, TEXTO, TIPO_RS,
        ESPECIE_RS, RAZAO_SOCIAL, CRS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, DDD, FONE, FAX, EMAIL, CEP;
};
std::optional<TarefaLida> lerTarefa(qint32 nr);

// What "SALVAR" stores.
struct NovaTarefa {
    QString STATUS, NOME_REDATOR, TP_SERV, ACAO, TEXTO, NOME_USUARIO, NOME_EMITENTE;
    QDate DT_EM;
    std::optional<qint32> CF, CODIGO_TAREFA;
};
// Stores a new task (850) in one transaction under the greatest number plus one.
qint32 GRAVAR_GERSERV(const NovaTarefa &t);
qint32 GRAVAR_GERSERV(db::Conexao &c, const NovaTarefa &t);

// Sets the status of the task (851 read, 852 archived) under its lock; false
// when another workstation deleted it meanwhile: nothing is written.
bool marcarTarefa(qint32 nr, qint32 sps);
bool marcarTarefa(db::Conexao &c, qint32 nr, qint32 sps);
// Deletes the task; false when it was already gone.
bool EXCLUIR_GERSERV(qint32 nr);
bool EXCLUIR_GERSERV(db::Conexao &c, qint32 nr);

// One row of the print staging; an empty text is stored as NULL.
struct LinhaImpressao {
    std::optional<qint32> NR_MSG, CF;
    QString STATUS, NOME_EMITENTE, ASSUNTO, SIT_SERV, NOME_REDATOR, TEXTO, NOME_USUARIO;
    QDate DT_EM;
    QString HORA; // "HH:MM:SS"
};
// Empties the staging and writes these rows, in one transaction: two prints at
// once leave one whole set.
void GRAVAR_IMPRGERSERV(const std::vector<LinhaImpressao> &linhas);
void GRAVAR_IMPRGERSERV(db::Conexao &c, const std::vector<LinhaImpressao> &linhas);

} // namespace arv::servicos
