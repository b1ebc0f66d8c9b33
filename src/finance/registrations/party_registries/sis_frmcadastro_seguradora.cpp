#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"

#include "core/records/tipos_parte.h"
#include "core/ui/navegador.h"

#include <QGroupBox>

namespace arv::cadastros {

void numerarComoSeguradora(partes::DescritorCadastro::Procedimentos &p)
{
    p.Form_Load = 0;
    p.IDENTIFICAR_FORMULARIO = 1;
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
    p.LBLMNOMEPRODUTO_Click = 42;
    p.LBLLIMPARPESQUISA_Click = 46;
    p.OPTIE_Click = 47;
    p.OPTISENTO_Click = 48;
    p.TXTEMAIL_LostFocus = 52;
    p.MSKCNPJ_LostFocus = 57;
    p.AJUSTAR_GRIDCONTATO = 58;
    p.CARREGAR_GRIDCONTATO = 59;
    p.MOSTRAR_BOTOES = 60;
    p.TXTPESQUISA_Change = 63;
    p.TXTPESQUISA_KeyPress = 64;
    p.AJUSTAR_GRIDDADOS = 65;
    p.CARREGAR_GRIDDADOS = 66;
    p.CARREGAR_GRIDFONE = 69;
    p.CARREGAR_GRIDCOM = 71;
    p.AJUSTAR_GRIDFONE = 68;
    p.AJUSTAR_GRIDCOM = 70;
    p.BTCOMUNICACAO_Click = 72;
    p.BTTELEFONE_Click = 73;
    p.CMBSELPESQUISA_Click = 75;
    p.GRAVAR = 76;
    p.MSKCEP_PESQUISA_KeyPress = 80;
    p.TXTOPCAO_KeyPress = 30;
    p.MSKFONE_PESQUISA_KeyPress = 78;
    p.MSKCNPJ_PESQUISA_KeyPress = 79;
    p.CMBESPECIE_RS_Click = 81;
}

partes::DescritorCadastro descritorSeguradoraOuAgente(qint32 cfs, qint32 idtRS)
{
    partes::DescritorCadastro d;
    d.codigoNoQuadro = true;
    d.botoesNoAlto = true;
    d.cfs = cfs;
    d.idtRS = idtRS;
    d.resultadoColunaFixa = true;
    // The register and its species list are the party-type map's, as every reader of the type finds them.
    d.registro.tabela = db::tabelaDoTipoRS(idtRS);
    d.registro.tabelaEspecies = db::tipoParte(idtRS)->especies.toString();
    d.registro.temClasse = true;
    d.registro.temEtiqueta = true;
    d.registro.fantasiaNaInclusao = 20;
    d.registro.soLinhaViva = true;
    // The party type is the insert's; a change leaves it stored.
    d.registro.tipoSoNaInclusao = true;
    d.identidade.ativa = true;
    d.legendaTipo.clear();
    d.modoInformar = true;
    d.gradeEspecie = true;
    d.nomeComboEspecie = "CMBESPECIE";
    d.legendaDtCadastro = QStringLiteral("DATA DE CADASTRO");
    d.legendaDtAtualizacao = QStringLiteral("DATA ATUALIZAÇÃO");
    d.recarregaListas = true;
    d.sairNaAlteracao = true;
    d.legendaContato = QStringLiteral("CONTATO PRINCIPAL :");
    d.nomeEmail = "TXTEMail";
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO CLIENTE"));
    // The criteria that search something in these registers: no indicator and no
    // name criteria (the direct search finds names).
    d.criterios = partes::criteriosComEndereco();
    d.curingasNaPesquisa = true;
    d.pesquisaSemLimite = true;
    d.menu.push_back(partes::entradaMenuCep());
    d.menuSoNoFundo = true;
    d.dicas = true;
    // The register action, known by its step (each kind's own), refuses a drop on the party frame.
    d.guardaSoltar.ativa = true;
    d.listasSemDigitacao = {QStringLiteral("CMBSEL"), QStringLiteral("CMBCADASTRO"), QStringLiteral("CMBSELPESQUISA"),
                            QStringLiteral("CMBCLASSE")};
    d.pesquisarPelaOpcao = true;
    // A postal code typed and not looked up is looked up by the search itself:
    // left without a key it would list every party.
    d.cepSoComCodigo = true;
    d.cepVazioNaoLocalizado = true;
    d.contatoNaInclusao = false;
    // These screens record their species choice, contact button and CNPJ search
    // key under their names with a trailing blank, and the contact list as
    // "CARREGA_GRIDCONTATO".
    d.nomesRegistrados = {{QStringLiteral("CMBESPECIE_Click"), QStringLiteral("CMBESPECIE_Click ")},
                          {QStringLiteral("BTCONTATO_Click"), QStringLiteral("BTCONTATO_Click ")},
                          {QStringLiteral("CARREGAR_GRIDCONTATO"), QStringLiteral("CARREGA_GRIDCONTATO")},
                          {QStringLiteral("MSKCNPJ_PESQUISA_KeyPress"), QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")}};
    auto &p = d.proc;
    numerarComoSeguradora(p);
    // "&Pesquisar" logs under the start's number, as these screens give it.
    p.BTPESQUISAR_Click = 2;
    p.MSKFAX_LostFocus = 39;
    p.MSKTELEFONE_LostFocus = 41;
    p.CmbClasse_Click = 82;
    p.CMBINDICADORIE_Click = 84;
    p.DEFINIR_FORMULARIO = -1;
    p.TXTIE_LostFocus = -1;
    p.CMBTIPO_RS_Click = -1;
    p.CMBBANCO_Click = -1;
    p.MNU_FRMCACCLI_CONTATO_Click = -1;
    return d;
}

partes::DescritorCadastro SIS_FRMCADASTRO_SEGURADORA::descritor()
{
    partes::DescritorCadastro d = descritorSeguradoraOuAgente(505, 23);
    d.titulo = QStringLiteral("CADASTRO SEGURADORA");
    d.legenda = QStringLiteral("CADASTRO DA SEGURADORA");
    d.passoIncluir = 927;
    d.passoConsultar = 928;
    d.passoReparar = 929;
    d.guardaSoltar.passo = d.passoIncluir;
    d.registro.gravaAtualizacao = true;
    d.identidade.classeFixa = QStringLiteral("PESSOA JURIDICA");
    d.identidade.indicadorNoIe = true;
    d.legendaEspecie = QStringLiteral("ESPECIE DE SEGURADORA");
    d.legendaNome = QStringLiteral("RAZAO SOCIAL-NOME DA SEGURADORA 60 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO SEGURADORA"), QStringLiteral("DA SEGURADORA"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA SEGURADORA DO CADASTRO ?");
    d.mensagemFaxRepetido = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA SEGURADORA");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_SEGURADORA");
    return d;
}

SIS_FRMCADASTRO_SEGURADORA::SIS_FRMCADASTRO_SEGURADORA(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    FRACONTATOS_PRINCIPAL->setTitle(QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DA SEGURADORA"));
}

void abrirSisFrmCadastroSeguradora(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_SEGURADORA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
