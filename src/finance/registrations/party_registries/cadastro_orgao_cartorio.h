#pragma once

#include "parties/registries/cadastro_razao.h"

namespace arv::partes {
struct RegistroPartes;
}

namespace arv::cadastros {

// What sets the public-body and the notary-office registries apart beyond their
// descriptor: the error numbers of the class and indicator handlers, whether a
// new record's names are cut to the register's short lengths, and the register
// their search reads.
struct RegrasOrgaoCartorio {
    int CmbClasse_Click = -1;
    int CMBINDICADORIE_Click = -1;
    // The insert keeps 60 and 10 characters of the legal and label names (the
    // trade name's length is the register's fantasiaNaInclusao).
    bool cortaNomesNaInclusao = false;
    QString legendaDados;   // caption of FRACLIENTE
    QString abaDados;       // first tab of TABGERAL
};

// The registries of legal persons of one party type kept with a species, a label
// name and the fixed company class: always "PESSOA JURIDICA", exempt from the
// state registration, with the indicator "2-CONTRIBUINTE ISENTO DO ICMS".
class CadastroOrgaoCartorio : public partes::CadastroRazao {
    Q_OBJECT

public:
    // The class, indicator, label and document captions are the template's;
    // CMBCADASTRO is the species list.
    void CmbClasse_Click() override;

    static QString pessoaJuridica() { return QStringLiteral("PESSOA JURIDICA"); }
    // What both registries' descriptors share, for the party type given.
    static partes::DescritorCadastro descritorComum(qint32 idtRS);

protected:
    CadastroOrgaoCartorio(const partes::DescritorCadastro &descritor, const RegrasOrgaoCartorio &regras,
                          const partes::RegistroPartes &pesquisa, const db::Sessao &sessao, QWidget *pai);

    // The action under which a save runs the full checks, and under which of
    // those the document must be new.
    virtual bool consisteNaAcao() const = 0;
    virtual bool recusaDocumentoRepetido() const = 0;

    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    partes::DadosRazao dadosDaTela() const override;
    void mostrarProprios(const partes::RazaoLida &r) override;
    std::optional<DocumentoDaTela> documentoUnico() const override;

private:
    void CMBCADASTRO_Click();

    const RegrasOrgaoCartorio regras_;
};

} // namespace arv::cadastros
