#pragma once

#include "core/db/resultado.h"
#include "services/messages/mensagens_dados.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::servicos {

// Message statuses of SIS_CORREIO (SPS).
namespace statusCorreio {
inline constexpr qint32 NOVA = 925;
inline constexpr qint32 LIDA = 926;
inline constexpr qint32 ARQUIVADA = 928;
} // namespace statusCorreio

// Sender kinds (IDtREMT) the screen acts on.
namespace remetente {
inline constexpr qint32 USUARIO = 1;
inline constexpr qint32 RAZAO_SOCIAL = 2;
inline constexpr qint32 NOVO_CONTATO = 3;
} // namespace remetente

// A line of a list with the code it stands for.
struct ItemCorreio {
    qint32 codigo = 0;
    QString texto;
};

// The live users, in name order, with their codes: two users of one name stay apart.
std::vector<ItemCorreio> usuariosDoCorreio();
// The live message priorities (sMSG, STATUS_MSG), in text order.
std::vector<ItemCorreio> prioridadesDoCorreio();
// The sender kinds offered to a new message (SEL "S"), in text order.
std::vector<ItemCorreio> tiposDeRemetente();
// The ready-made subjects, in their order.
std::vector<ItemCorreio> mensagensProntas();

// The live messages addressed to the user (none named: every addressee) in the
// mailbox of that text ("MENSAGEM MOVAS", "MENSAGEM LIDAS", ...; an unknown text
// filters nothing) and the order of that text ("NOME", "EMITENTE", "EMISSÃO"; any
// other: none). With nrMsg, that message only. No row limit.
std::vector<MensagemListada> carregarCaixa(std::optional<qint32> cus, std::optional<qint32> nrMsg,
                                           const QString &caixa, const QString &ordem);

// One stored message with the texts of its codes.
struct MensagemLida {
    qint32 NR_MSG = 0;
    db::Campo cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, IDcep, NUMERO, COMPLEMENTO, sMSG;
    db::Campo DT_EM, HR_EM, TIPO_REMETENTE, STATUS_MSG, NOME_USUARIO;
    // The sender's address, from the postal row.
    QString CEP, ENDERECO, BAIRRO, CIDADE, UF, DDD;
};
// The live message of that number, whoever it is addressed to; nothing for none.
std::optional<MensagemLida> lerMensagem(qint32 nrMsg);

// What a send stores.
struct NovaMensagem {
    qint32 cUS_Dest = 0;
    std::optional<qint32> IDtREMT;
    QString NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, NUMERO, COMPLEMENTO;
    std::optional<qint32> IDcep;
    std::optional<qint32> sMSG;
    qint32 CUS = 0;
    QDate DT_EM;
};
// Stores a new unread message in one transaction; the key of this very insert.
qint32 GRAVAR_SIS_CORREIO(const NovaMensagem &m);
qint32 GRAVAR_SIS_CORREIO(db::Conexao &c, const NovaMensagem &m);

enum class Posicao { Ler, Arquivar };
// Reads (926) or archives (928) the live message and stamps it, in one
// transaction under the message's lock: the first stamp is the read moment, an
// archive of a stamped message writes its archive moment. False when the message
// is no longer live (deleted by another workstation): nothing is written. A
// database failure while stamping comes out as db::FalhaDoPasso naming the stamp
// writer, which has no tag of its own: its caller's button records it.
bool GRAVAR_POSICAO(qint32 nrMsg, Posicao posicao, const QDate &dataSessao);
bool GRAVAR_POSICAO(db::Conexao &c, qint32 nrMsg, Posicao posicao, const QDate &dataSessao);
// Marks the live message deleted; false when it was no longer live.
bool EXCLUIR_SIS_CORREIO(qint32 nrMsg);

// An address of a postal row, for the new contact.
struct EnderecoCep {
    QString CEP, ENDERECO, BAIRRO, CIDADE, UF, DDD;
};
std::optional<EnderecoCep> lerEnderecoCep(qint32 idCep);

// A sender party of the client or supplier register, with its address.
struct ParteCorreio {
    db::Campo RAZAO_SOCIAL, NOME_FILIAL, CADASTRO, TIPO_RS, NUMERO, COMPLEMENTO, TELEFONE, EMAIL, CLASSE, CNPJ, CPF, IE,
        RG, CONTATO_PRINCIPAL;
    // Null where the party's register has no such column.
    db::Campo FAX, CELULAR;
    QString ENDERECO, BAIRRO, CIDADE, UF, CEP, DDD; // empty without a postal row

    // The branch's name for a branch; empty when the registered name is NULL.
    QString nome() const;
};
// The party of that code in the register the party-type map gives its type
// (1 clients, 4 suppliers, 3 employees, 6 carriers, ...), whatever its state;
// nothing for a type without a register or without a row.
std::optional<ParteCorreio> lerParteCorreio(qint32 idtRS, qint32 crs);

} // namespace arv::servicos
