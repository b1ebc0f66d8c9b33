#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace arv::cadastros {

// The two credit files: a client's (partners in SIS_RS_CLIENTE_SOCIO, one table
// per client) and one of the user's own companies' (partners in the
// system-wide SIS_RS_SOCIO, tied to the company by SIS_RS_EMPRESA_SOCIO).
enum class Ficha { Cliente, Empresa };

// A partner as the partner panels hold it.
struct SocioFicha {
    QString CRSocio; // the partner's key; empty for a new partner
    QString dono;    // the client or company on screen
    QString nome;
    QString IDcep, numero, complemento, CCE;
    QString classe; // "PESSOA FISICA" / "PESSOA JURIDICA"
    QString cnpj, cpf, ie, rg, indIEDest;
    QString telefone, celular, email;
    std::optional<texto::Taxa> partSoc;
    std::optional<texto::Dinheiro> capital;
    bool ocupaCargo = false;

    // Every class but "PESSOA FISICA" is written as a legal person.
    bool fisica() const { return classe == u"PESSOA FISICA"; }
};

// Writes the partner in one transaction on "ARVENTIS". A new partner: the
// owner's row is locked first, then a live partner of the same owner with the
// same document refuses it (with the shared duplicate message); the row is
// inserted, its key read from the insert, and a company partner is tied to its
// company in the same transaction. A change: the live partner named by its key
// is updated; its creator, dates, owner and state stay. The key written, or
// the message of a refusal (nothing written). A postal code other than the
// partner's own is stored only while registered, held until the commit; one
// deleted meanwhile gives key 0 without a message (nothing written).
db::ComAviso<qint32> gravarSocio(Ficha ficha, const SocioFicha &socio, bool inclusao, qint32 cus, QDate dataSessao);

// Marks a client's partner deleted ("X"); its references keep their state.
db::Verificacao excluirSocioCliente(const QString &crSocio);

// Told when a change or a delete has no partner chosen.
db::Aviso avisoSemSocio();

// One live partner with its address chain (columns named as the client table
// names them: NOME_SOCIO, CEP, ENDERECO, LOGRADOURO, NOME_CCE, BAIRRO, ...).
std::optional<db::Linha> lerSocio(Ficha ficha, qint32 chave);
// The company a company partner is tied to: the company preferida when the
// partner is tied to it, else its first tie.
std::optional<qint32> empresaDoSocio(qint32 chave, std::optional<qint32> preferida);

// The live partners of one client or company, once each, ordered by "NOME" or
// "CODIGO" (any other text: the database's order).
db::Resultado lerSocios(Ficha ficha, qint32 dono, const QString &ordem);
// The nine cells of a partner row: code, name, phone, mobile, class, document,
// city - district, state-UF, share.
QStringList celulasSocio(const db::Linha &socio);

// The client or company shown in the credit file's header; nothing when the
// code has no row (a company must be live unless qualquerEstado; a client may
// be deleted).
std::optional<db::Linha> lerParte(Ficha ficha, qint32 crs, bool qualquerEstado = false);
// A live company of that code, or with no code the live company of the lowest
// code; nothing when there is none.
std::optional<db::Linha> lerEmpresaOuPrimeira(std::optional<qint32> crs);

// The reference kinds of a credit file (all live kinds, or the partners' only).
QStringList tiposReferencia(Ficha ficha, bool soDeSocios);
// The code of a kind text; 0 when none.
qint32 codigoTipoReferencia(Ficha ficha, const QString &tipo);

// The share as the box shows it: decimal comma, no thousands, no trailing zeros.
QString textoParticipacao(const texto::Taxa &taxa);

} // namespace arv::cadastros
