#pragma once

#include "parties/registries/cadastro_razao.h"

namespace arv::cadastros {

// The registry of insurers, party type 23, in SIS_RS_SEGURADORA: always a company.
class SIS_FRMCADASTRO_SEGURADORA final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_SEGURADORA(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();
};

// What the insurer and the real-estate-agent registries share, twins on one
// layout: the person-or-company identity, the search mode, the procedure numbers
// of their error tags. Each then names its own register, steps and texts.
partes::DescritorCadastro descritorSeguradoraOuAgente(qint32 cfs, qint32 idtRS);

// The procedure numbers of the insurer's error tags, which the union's screen
// carries too.
void numerarComoSeguradora(partes::DescritorCadastro::Procedimentos &p);

// Opens it modally (menu "CADASTRO SEGURADORA").
void abrirSisFrmCadastroSeguradora(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
