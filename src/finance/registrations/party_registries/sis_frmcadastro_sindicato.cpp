/*
 * Builds the unions' registry screen by adjusting a shared descriptor and handing it to the common
 * base class. The static tipo() starts from the provider-and-union defaults, overrides what
 * differs, and the constructor passes the result on. The open function creates the screen and
 * shows it modally.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"

#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"

#include "core/records/tipos_parte.h"
#include "core/ui/navegador.h"

namespace arv::cadastros {

TipoPrestadorSindicato SIS_FRMCADASTRO_SINDICATO::tipo()
{
    TipoPrestadorSindicato t;
    // A reference, not a copy: every change made through d travels back inside t.
    partes::DescritorCadastro &d = t.descritor;
    d = descritorPrestadorSindicato();
    d.titulo = QStringLiteral("CADASTRO SINDICATO");
    d.legenda = QStringLiteral("CADASTRO DE SINDICATO");
    d.cfs = 519;
    d.idtRS = 25;
    d.passoIncluir = 996;
    d.passoReparar = 997;
    d.passoConsultar = 998;
    // Both lookups read idtRS, so it must be set to 25 first; the second dereferences its result
    // unchecked, so that type has to be registered.
    d.registro.tabela = db::tabelaDoTipoRS(d.idtRS);
    d.registro.tabelaEspecies = db::tipoParte(d.idtRS)->especies.toString();
    d.legendaEspecie = QStringLiteral("ESPECIE DE SINDICATO");
    d.legendaNome = QStringLiteral("RAZAO SOCIAL-NOME DO SINDICATO 60 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO SINDICATO"), QStringLiteral("DO SINDICATO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SINDICATO DO CADASTRO ?");
    d.mensagemCepNaoLocalizado = QStringLiteral(
        "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO "
        "-PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_SINDICATO");
    t.abas = {QStringLiteral("DADOS"), QStringLiteral("ENDEREÇO"), QStringLiteral("INFORMAÇOES")};
    // A new union keeps the first 20 characters of its trade name.
    d.registro.fantasiaNaInclusao = 20;
    auto &p = d.proc;
    numerarComoSeguradora(p);
    // Set after the shared insurer numbering, which could otherwise overwrite it.
    p.BTPESQUISAR_Click = 2;
    // Assigning the list replaces any entries inherited from the defaults.
    d.teclasComEtiqueta = {{QStringLiteral("CMBCADASTRO"), {3, QStringLiteral("CMBCADASTRO_KeyPress")}},
                           {QStringLiteral("CMBSELPESQUISA"), {5, QStringLiteral("CMBSELPESQUISA_KeyPress")}},
                           {QStringLiteral("MSKFONE_PESQUISA"), {78, QStringLiteral("MSKFONE_PESQUISA_KeyPress")}},
                           {QStringLiteral("MSKCNPJ_PESQUISA"), {79, QStringLiteral("MSKCNPJ_PESQUISA_KeyPress")}}};
    return t;
}

SIS_FRMCADASTRO_SINDICATO::SIS_FRMCADASTRO_SINDICATO(const db::Sessao &sessao, QWidget *pai)
    : CadastroPrestadorSindicato(tipo(), sessao, pai)
{
}

void abrirSisFrmCadastroSindicato(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_SINDICATO(sessao, pai);
    // Qt deletes the screen once its close is accepted, so no caller should keep or delete this
    // pointer.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
