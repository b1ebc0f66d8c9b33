#pragma once

#include "core/db/resultado.h"

#include <QString>

#include <optional>

namespace arv::compras {

// A party of the transport task screen's panels as it is shown: its register row
// with its registration kind and type, and its address from the postal code.
struct ParteSttl {
    db::Campo razaoSocial, nomeFilial, cadastro, tipoRS;
    db::Campo numero, complemento, telefone, email, classe, cnpj, ie, cpf, rg, contato;
    QString endereco, bairro, cidade, uf, cep, ddd; // empty without a postal code

    // The branch's name for a branch; empty when the registered name is NULL.
    QString nome() const;
};

// The party of that code in the register of the party type (1 clients, 4 suppliers,
// 8 banks, 18 notary offices), whatever its row state; nothing without a row or for
// a type without a register.
std::optional<ParteSttl> lerParteSttl(qint32 idtRS, qint32 crs);

// A sector title of the opener: the caption of the purchase-request screen and the
// department (the request type is tipoDoSetor's).
struct SetorSttl {
    QString legenda;
    qint32 doe = 0;
};
// The row of the title (exact, case-sensitive); nothing for any other title.
std::optional<SetorSttl> setorDoTitulo(const QString &titulo);

} // namespace arv::compras
