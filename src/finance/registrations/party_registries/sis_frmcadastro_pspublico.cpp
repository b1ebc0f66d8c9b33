/*
 * Sets up the registry of public-service providers on top of CadastroPrestadorSindicato. tipo()
 * builds one value holding both the party descriptor and the tab captions, starting from the
 * defaults shared with the base's other registries and then replacing what differs. The table and
 * the list of kinds are looked up from the party type instead of being written here. The
 * constructor passes the value to the base, which runs the screen.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"

#include "core/records/tipos_parte.h"
#include "core/ui/navegador.h"

namespace arv::cadastros {

TipoPrestadorSindicato SIS_FRMCADASTRO_PSPUBLICO::tipo()
{
    TipoPrestadorSindicato t;
    // d, and p further down, are references into t, so what is written through them is part of the
    // value returned.
    partes::DescritorCadastro &d = t.descritor;
    // This replaces the whole descriptor inside t, so a field set before it would be lost.
    d = descritorPrestadorSindicato();
    d.titulo = QStringLiteral("CADASTRO PS PUBLICO");
    d.legenda = QStringLiteral("CADASTRO DE ORGÃO PRESTADOR DE SERVIÇO PUBLICO");
    d.cfs = 495;
    // Must be set before the two registro lines, which look up type 17 through it.
    d.idtRS = 17;
    // The order here is include, repair, consult (70, 71, 72). The public bodies' screen has
    // consult before repair (26, 39, 52), so lines copied from one to the other need their numbers
    // checked.
    d.passoIncluir = 70;
    d.passoReparar = 71;
    d.passoConsultar = 72;
    d.registro.tabela = db::tabelaDoTipoRS(d.idtRS);
    // Type 17 has to be among the known party types, because the result is dereferenced directly.
    d.registro.tabelaEspecies = db::tipoParte(d.idtRS)->especies.toString();
    d.legendaEspecie = QStringLiteral("ESPECIE DE PS PUBLICO");
    d.legendaNome = QStringLiteral("RAZAO SOCIAL-NOME DO ORGAO PUBLICO 60 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO PS PUBLICO"), QStringLiteral("DO PS PUBLICO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PS PUBLICO DO CADASTRO ?");
    d.mensagemCepNaoLocalizado = QStringLiteral(
        "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIFIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO "
        "-PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_PSPUBLICO");
    t.abas = {QStringLiteral("Dados do Prestador de Serviço Publico"), QStringLiteral("Endereço"),
              QStringLiteral("Informaçoes")};
    // Error tags of this screen; 2 to 5 are shared with the search's handlers, as they always were.
    auto &p = d.proc;
    // Called first, so the numbers assigned after it win over any it sets.
    p.numerarPartida();
    p.BTPESQUISAR_Click = 2;
    p.CMBSEL_Click = 9;
    p.MOSTRAR_DADOS = 12;
    p.BTCEP_Click = 13;
    p.BTCONTATO_Click = 16;
    p.CMBCOMPLEMENTO_Click = 23;
    p.CMBOPCAO_Click = 24;
    p.CMBESPECIE_RS_Click = 28;
    p.GRIDDADOS_Click = 32;
    p.MNU_FRMCACCLI_CEP_Click = 33;
    p.MSKCEP_KeyPress = 34;
    p.MOSTRAR_CEP = 35;
    p.OPTFIM_Click = 42;
    p.OPTQQPARTE_Click = 43;
    p.OPTCOMECA_Click = 44;
    p.LBLMNOMEPRODUTO_Click = 41;
    p.LBLLIMPARPESQUISA_Click = 45;
    p.OPTIE_Click = 46;
    p.OPTISENTO_Click = 47;
    p.TXTEMAIL_LostFocus = 50;
    p.MSKCNPJ_LostFocus = 55;
    p.AJUSTAR_GRIDCONTATO = 56;
    p.CARREGAR_GRIDCONTATO = 57;
    p.TXTPESQUISA_Change = 60;
    p.TXTPESQUISA_KeyPress = 61;
    p.AJUSTAR_GRIDDADOS = 62;
    p.CARREGAR_GRIDDADOS = 63;
    p.CARREGAR_GRIDFONE = 66;
    p.CARREGAR_GRIDCOM = 68;
    p.AJUSTAR_GRIDFONE = 65;
    p.AJUSTAR_GRIDCOM = 67;
    p.BTCOMUNICACAO_Click = 69;
    p.BTTELEFONE_Click = 70;
    p.CMBSELPESQUISA_Click = 72;
    p.GRAVAR = 73;
    p.MSKCEP_PESQUISA_KeyPress = 77;
    p.TXTOPCAO_KeyPress = 30;
    p.MSKFONE_PESQUISA_KeyPress = 75;
    p.MSKCNPJ_PESQUISA_KeyPress = 76;
    // Each entry gives a control the number and handler name for its key presses. 75 and 76 repeat
    // the values assigned just above, so the two places must change together.
    d.teclasComEtiqueta = {{QStringLiteral("CMBCADASTRO"), {3, QStringLiteral("CMBCADASTRO_KeyPress")}},
                           {QStringLiteral("CMBSELPESQUISA"), {5, QStringLiteral("CMBSELPESQUISA_KeyPress")}},
                           {QStringLiteral("MSKFONE_PESQUISA"), {75, QStringLiteral("MSKFONE_PESQUISA_KeyPress")}},
                           {QStringLiteral("MSKCNPJ_PESQUISA"), {76, QStringLiteral("MSKCNPJ_PESQUISA_KeyPress")}}};
    p.numerarBotoes(true);
    return t;
}

// tipo() is static, so it can supply the base's argument before this object exists.
SIS_FRMCADASTRO_PSPUBLICO::SIS_FRMCADASTRO_PSPUBLICO(const db::Sessao &sessao, QWidget *pai)
    : CadastroPrestadorSindicato(tipo(), sessao, pai)
{
}

void abrirSisFrmCadastroPsPublico(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_PSPUBLICO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
