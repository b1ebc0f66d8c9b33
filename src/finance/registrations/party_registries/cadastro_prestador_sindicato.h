#pragma once

#include "parties/registries/cadastro_razao.h"

#include <QStringList>

class QLabel;

namespace arv::cadastros {

// What sets the public-service-provider and the union registries apart beyond
// the template's descriptor: the captions of their three tabs.
struct TipoPrestadorSindicato {
    partes::DescritorCadastro descritor;
    QStringList abas;
};

// The registry screen of the public-service providers and the unions: one
// design, the kind's values in its TipoPrestadorSindicato. A legal person with
// its CNPJ and state registration (or the exempt mark), species, label,
// address by postal code and its contacts, phones and channels.
class CadastroPrestadorSindicato : public partes::CadastroRazao {
    Q_OBJECT

protected:
    CadastroPrestadorSindicato(const TipoPrestadorSindicato &tipo, const db::Sessao &sessao, QWidget *pai);

    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void mostrarProprios(const partes::RazaoLida &r) override;
    std::optional<DocumentoDaTela> documentoUnico() const override;

private:
    bool consultando() const;
};

// The kind's descriptor values every screen of the two fills alike.
partes::DescritorCadastro descritorPrestadorSindicato();

} // namespace arv::cadastros
