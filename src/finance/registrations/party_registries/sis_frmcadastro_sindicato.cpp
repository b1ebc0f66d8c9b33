#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"

#include "core/db/tipos_parte.h"
#include "core/ui/navegador.h"

namespace arv::cadastros {

TipoPrestadorSindicato SIS_FRMCADASTRO_SINDICATO::tipo()
{
    TipoPrestadorSindicato t;
    partes::DescritorCadastro &d = t.descritor;
    d = descritorPrestadorSindicato();
    d.titulo = QStringLiteral("CADASTRO SINDICATO");
    d.legenda = QStringLiteral("CADASTRO DE SINDICATO");
    d.cfs = 519;
    d.idtRS = 25;
    d.passoIncluir = 996;
    d.passoReparar = 997;
    d.passoConsultar = 998;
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
    p.Form_Load = 0;
    p.IDENTIFICAR_FORMULARIO = 1;
    p.BTPESQUISAR_Click = 2;
    p.MOSTRAR_OBJETOS = 6;
    p.INICIAR_TELA = 8;
    p.CARREGAR_COMBO = 9;
    p.LIMPAR_CAMPOS = 10;
    p.BTAJUDA_Click = 11;
    p.BTCancel_Click = 12;
    p.BTCEP_Click = 13;
    p.BtAlterar_Click = 14;
    p.BTCONTATO_Click = 16;
    p.BtExcluir_Click = 17;
    p.BTSAIR_Click = 19;
    p.CONSISTE = 20;
    p.BtSalvar_Click = 21;
    p.CMBCOMPLEMENTO_Click = 23;
    p.CMBOPCAO_Click = 24;
    p.CMBSEL_Click = 25;
    p.MOSTRAR_DADOS = 28;
    p.GRIDDADOS_Click = 32;
    p.MNU_FRMCACCLI_CEP_Click = 33;
    p.MSKCEP_KeyPress = 35;
    p.MOSTRAR_CEP = 36;
    p.OPTFIM_Click = 43;
    p.OPTQQPARTE_Click = 44;
    p.OPTCOMECA_Click = 45;
    p.OPTIE_Click = 47;
    p.OPTISENTO_Click = 48;
    p.TXTEMAIL_LostFocus = 52;
    p.MSKCNPJ_LostFocus = 57;
    p.CARREGAR_GRIDCONTATO = 59;
    p.MOSTRAR_BOTOES = 60;
    p.TXTPESQUISA_Change = 63;
    p.TXTPESQUISA_KeyPress = 64;
    p.AJUSTAR_GRIDDADOS = 65;
    p.CARREGAR_GRIDDADOS = 66;
    p.CARREGAR_GRIDFONE = 69;
    p.CARREGAR_GRIDCOM = 71;
    p.BTCOMUNICACAO_Click = 72;
    p.BTTELEFONE_Click = 73;
    p.CMBSELPESQUISA_Click = 75;
    p.GRAVAR = 76;
    p.MSKCEP_PESQUISA_KeyPress = 80;
    p.CMBESPECIE_RS_Click = 81;
    return t;
}

SIS_FRMCADASTRO_SINDICATO::SIS_FRMCADASTRO_SINDICATO(const db::Sessao &sessao, QWidget *pai)
    : CadastroPrestadorSindicato(tipo(), sessao, pai)
{
}

void abrirSisFrmCadastroSindicato(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_SINDICATO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
