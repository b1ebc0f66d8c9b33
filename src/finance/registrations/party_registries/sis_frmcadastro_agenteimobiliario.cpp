/*
 * Sets up the shared registry screen for real-estate agents, who may be firms or persons, and
 * opens it. The descriptor comes from a builder that takes the party type, here 24, and is then
 * adjusted with this registry's texts, step numbers and identity rules. The constructor passes it
 * to the base class and afterwards changes one caption that is set on the widget itself.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"

#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"

#include "core/ui/navegador.h"

#include <QGroupBox>

namespace arv::cadastros {

partes::DescritorCadastro SIS_FRMCADASTRO_AGENTEIMOBILIARIO::descritor()
{
    partes::DescritorCadastro d = descritorSeguradoraOuAgente(506, 24);
    d.titulo = QStringLiteral("CADASTRO AGENTE IMOBILIARIO");
    d.legenda = QStringLiteral("CADASTRO DE AGENTE IMOBILIARIO");
    d.passoIncluir = 930;
    d.passoConsultar = 931;
    d.passoReparar = 932;
    // The drop guard holds its own copy of the insert step, so it has to be set again after
    // passoIncluir changes; otherwise it would keep the builder's step instead of 930.
    d.guardaSoltar.passo = d.passoIncluir;
    d.registro.temCpfRg = true;
    // Species 1 and 3 are firms; any other species, or none, a person.
    d.identidade.especiePadrao = QStringLiteral("IMOBILIARIA");
    d.identidade.especiesEmpresa = {1, 3};
    d.identidade.opcoesIe = true;
    d.legendaEspecie = QStringLiteral("ESPECIE DE AGENTE IMOBILIARIO");
    // Adds to the criteria the builder supplied instead of replacing the list.
    d.criterios << QStringLiteral("RG");
    d.legendaNome = QStringLiteral("RAZAO SOCIAL-NOME DO AGENTE IMOBILIARIO 60 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO AGENTE IMOBILIARIO"), QStringLiteral("DO AGENTE IMOBILIARIO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE AGENTE IMOBILIARIO DO CADASTRO ?");
    d.mensagemFaxRepetido =
        QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO AGENTE IMOBILIARIO");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_AGIMOBILIARIO");
    return d;
}

SIS_FRMCADASTRO_AGENTEIMOBILIARIO::SIS_FRMCADASTRO_AGENTEIMOBILIARIO(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    // Possible only here in the body, when the base class has already created the group box.
    FRACONTATOS_PRINCIPAL->setTitle(QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO AGENTE IMOBILIARIO"));
}

void abrirSisFrmCadastroAgenteImobiliario(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_AGENTEIMOBILIARIO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
