#pragma once

#include <QString>

namespace arv::partes {

// Hand-backs of the postal-code and contact screens. An opener implements the one
// it needs and passes itself when it opens the screen; the screen calls it and
// nothing else. The opener's title, handed over beside it, only selects the
// screen's behaviour.

// A screen with an address: receives the postal row chosen in SIS_FRMCEP and
// shows its address (its key label takes idCep).
class ReceptorCep {
public:
    virtual ~ReceptorCep() = default;
    virtual void MOSTRAR_CEP(qint32 idCep) = 0;
};

// A screen with up to three addresses that opens the street picker of a
// city-wide code: "CEP" main address, "CEP-ENTREGA" delivery, "CEP-FATURA" invoice.
class ReceptorCepCidade {
public:
    virtual ~ReceptorCepCidade() = default;
    virtual void DEFINIR_IDCEP(const QString &buscaCep, qint32 idCep) = 0;
};

// The party registry that opens the contact screen: the party it shows, and the
// reload of its contact list after a save.
class DonoContatos {
public:
    virtual ~DonoContatos() = default;
    virtual QString codigoParteContato() const = 0; // its LBLCRS
    virtual QString nomeParteContato() const = 0;   // its name box
    virtual void CARREGAR_GRIDCONTATO() = 0;
};

// A screen with a list of phones, reloaded by the phone sub-screen.
class ListaFones {
public:
    virtual ~ListaFones() = default;
    virtual void CARREGAR_GRIDFONE() = 0;
};

// A screen with a list of channels, reloaded by the channel sub-screen.
class ListaComunicacoes {
public:
    virtual ~ListaComunicacoes() = default;
    virtual void CARREGAR_GRIDCOM() = 0;
};

} // namespace arv::partes
