#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace arv::db {

// What a user is told when a link to the server broke during an action, in the
// program's own words: every wording is here, whoever tells it.
enum class Desfecho {
    NaoGravada,   // the link broke before the commit was asked for: nothing is stored
    Desconhecido, // the commit may have reached the server, and no server told in time
    Gravada,      // the save is stored; only a later statement of the action lost the link
    NadaGravado,  // the link broke outside any save of the action (a read, a screen opening)
};
QString textoDoDesfecho(Desfecho d);

// An outcome as it is told: which one, and the driver's own text beside it.
struct DesfechoInformado {
    Desfecho desfecho = Desfecho::NadaGravado;
    QString textoDoDriver; // empty when the driver gave none
    // The program's words, then the driver's text in parentheses.
    QString texto() const;
};

// A statement the server refused, or a connection that is not usable. Carries the
// statement and the driver's message; never the connection text or a password.
class ErroBanco : public std::runtime_error {
public:
    ErroBanco(const QString &mensagem, const QString &sql = {}, const QString &estadoSql = {},
              int codigoNativo = 0);

    const QString &mensagem() const { return mensagem_; }
    const QString &sql() const { return sql_; }
    const QString &estadoSql() const { return estadoSql_; }
    int codigoNativo() const { return codigoNativo_; }
    // The driver's own text: the message without the program's words of an outcome.
    const QString &textoDoDriver() const { return textoDoDriver_; }
    // The outcome of a save this failure tells (GravacaoNaoFeita,
    // DesfechoDesconhecido), kept by a copy (a step's wrapper); nullopt otherwise.
    std::optional<Desfecho> desfecho() const { return desfecho_; }

protected:
    // The failure `causa` told as the outcome `d`; the state and number stay the
    // driver's. An outcome already told keeps only its driver's text.
    ErroBanco(Desfecho d, const ErroBanco &causa);

private:
    QString mensagem_;
    QString sql_;
    QString estadoSql_;
    int codigoNativo_ = 0;
    QString textoDoDriver_;
    std::optional<Desfecho> desfecho_;
};

// A text value that no column can keep as typed (a NUL, or half of a UTF-16
// surrogate pair), refused before it reaches the driver. Screens check typed
// text with texto::textoValido and tell the user first.
class TextoInvalido final : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
};

// An insert that left its key to the server was refused that key as already
// held: on a cluster, another node handed out the same number while the nodes
// changed and its row arrived first. The number is the server's, not the
// caller's: the transaction runner runs the unit again, which takes another.
class ChaveGeradaRepetida final : public ErroBanco {
public:
    explicit ChaveGeradaRepetida(const ErroBanco &e) : ErroBanco(e) {}
};

// A save whose link to the server broke, told as the Desfecho above: its message
// is the outcome's text (DesfechoInformado::texto).
//
// Not saved: the link broke before the commit was asked for (the server drops
// the transaction with its link) and no new link ran the save again in time.
class GravacaoNaoFeita final : public ErroBanco {
public:
    explicit GravacaoNaoFeita(const ErroBanco &causa);
    static QString texto(); // the program's words alone
};

// Outcome unknown: the commit may have reached the server and no server told,
// in time, whether the save is stored. Look before saving again.
class DesfechoDesconhecido final : public ErroBanco {
public:
    explicit DesfechoDesconhecido(const ErroBanco &causa);
    static QString texto();
};

} // namespace arv::db
