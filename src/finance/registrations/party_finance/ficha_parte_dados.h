#pragma once

#include "core/db/resultado.h"

#include <QString>

namespace arv::cadastros {

// What the client and supplier finance records read alike: the party's own
// register row, and the operation chosen on each side of its stored terms.

// The party's register data: type, names, address, phone, contact, documents.
struct CadastroParte {
    db::Campo tipoRS, razaoSocial, nomeFilial, cadastro;
    db::Campo endereco, numero, complemento, bairro, cidade, uf, ddd, cep;
    db::Campo telefone, email, contato;
    db::Campo classe, rg, cpf, ie, cnpj;
    db::Campo SPS;
};

// The select-list columns of the register row (aliased A) and of its joins,
// which follow "FROM <register> AS A".
QString colunasCadastroParte();
QString juncoesCadastroParte();
void lerCadastroParte(const db::Linha &l, CadastroParte &c);

// One side's stored type, form, operation, instalments and term, with the names
// of their codes. The type comes from the catalogue row of the stored form.
struct OperacaoGuardada {
    db::Campo tOPFI, tipo;
    db::Campo fOPFI, forma;
    db::Campo OPFI, operacao;
    db::Campo TPAR;
    db::Campo pOPFI, prazo;
};

// Where the term's code comes from: as stored, or as the catalogue has it (empty
// when the stored term has no row there).
enum class CodigoPrazo { Guardado, DoCatalogo };

// The columns of one side's terms row t, each prefixed p, and the joins to the
// catalogues they name (after the join of t itself).
QString colunasOperacaoGuardada(const QString &t, const QString &p, CodigoPrazo prazo);
QString juncoesOperacaoGuardada(const QString &t, const QString &p);
void lerOperacaoGuardada(const db::Linha &l, const QString &p, OperacaoGuardada &o);

} // namespace arv::cadastros
