#pragma once

#include "core/db/resultado.h"
#include "core/text/casamento.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::servicos {

// A contact of the book as the screen writes it: the texts of its fields.
struct DadosContato {
    QString RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO;
    QString DDD, FAX, FONE, CELULAR, BIP, EMAIL;
};

// A stored contact; the columns the screen tells apart when NULL are db::Campo.
struct ContatoLido {
    qint32 NR_CONTATO = 0;
    QString APELIDO, RAZAO_SOCIAL, ENDERECO, TIPO_CONTATO;
    db::Campo CEP, BAIRRO, CIDADE, ESTADO, DDD, FAX, FONE, CELULAR, BIP, EMAIL;
};

// The list's order: "APELIDO", "NOME" (the name) or "CONTATO" (the number).
QStringList ordensAgenda();

// The owner's contacts whose nickname or name matches the typed text, as the
// grid shows them (nickname, phone, mobile, e-mail, number); at most `limite` rows.
std::vector<QStringList> pesquisarAgenda(qint32 cf, const QString &texto, texto::Casamento casamento,
                                         const QString &ordem, int limite);

// One of the owner's contacts; nothing when it is not (or no longer) there.
std::optional<ContatoLido> lerContato(qint32 nrContato, qint32 cf);

// Inserts a new contact of the owner, registered on `data`; returns its number,
// the last number of the book plus one.
qint32 incluirContato(const DadosContato &d, qint32 cf, const QDate &data);
qint32 incluirContato(db::Conexao &c, const DadosContato &d, qint32 cf, const QDate &data);

// Rewrites one of the owner's contacts, changed on `data`. The area code, pager
// and e-mail are kept when their fields are empty, and so is a postal code left
// empty. False, with nothing written, when the contact is gone.
bool alterarContato(qint32 nrContato, qint32 cf, const DadosContato &d, const QDate &data);

// Removes one of the owner's contacts; false when it was already gone.
bool excluirContato(qint32 nrContato, qint32 cf);

} // namespace arv::servicos
