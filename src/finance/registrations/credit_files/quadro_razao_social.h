#pragma once

#include "core/ui/kit.h"

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace arv::db {
class Linha;
}

namespace arv::cadastros {

// The value labels of the credit screens: a panel at least 80 pixels wide.
inline constexpr ui::kit::Rotulo kValorFicha{.moldura = ui::kit::Moldura::Painel, .largura = 80};

// The captions each credit screen keeps as its old screen had them.
struct LegendasRazaoSocial {
    QString uf, ddd, telefone, contato;
    QString documento, inscricao;
    // The document captions are LBLMOSTRACPF and LBLMOSTRARG and name the document
    // shown; otherwise they stand fixed and unnamed.
    bool documentosNomeados = false;
};

// The register frame FRARAZAOSOCIAL of the client (or company) on a credit
// screen: type, name, class, address, phones, e-mail, documents and main
// contact, each in a value label. A screen takes it as a part of itself, so the
// labels are the screen's own members.
struct QuadroRazaoSocial {
    QGroupBox *FRARAZAOSOCIAL = nullptr;
    QLabel *LBLTIPORAZAO = nullptr, *LBLRAZAOSOCIAL = nullptr, *LBLENDERECO = nullptr, *LBLNUMERO = nullptr,
           *LBLCOMPLEMENTO = nullptr, *LBLBAIRRO = nullptr, *LBLCIDADE = nullptr, *LBLTELEFONE = nullptr,
           *LBLUFDESTINO = nullptr, *LBLEMAIL = nullptr, *LBLddd = nullptr, *LBLCEP = nullptr, *LBLCLASSE = nullptr,
           *LBLIERG = nullptr, *LBLCNPJCPF = nullptr, *LBLCONTATO_PRINCIPAL = nullptr;
    // The named document captions; null where the screen's captions are fixed.
    QLabel *LBLMOSTRARG = nullptr, *LBLMOSTRACPF = nullptr;

    // Builds the frame in pai, its labels two to a pair of columns; the screen
    // stretches the columns it wants.
    QGridLayout *montarRazaoSocial(QWidget *pai, const LegendasRazaoSocial &legendas);
    // Shows a register row: TIPO_RS, the name (the branch's NOME_FILIAL for a
    // branch), the address, CLASSE with the documents of its class (none for a
    // class that is neither "F" nor "J"), CONTATO_PRINCIPAL. semDocumentosPessoa:
    // a row of class "F" shows its document labels empty.
    void exibirRazaoSocial(const db::Linha &a, bool semDocumentosPessoa = false);
    // The part of that display before the documents: TIPO_RS, the name, the
    // address, the phones, the e-mail and CLASSE.
    void exibirIdentificacao(const db::Linha &a);
};

} // namespace arv::cadastros
