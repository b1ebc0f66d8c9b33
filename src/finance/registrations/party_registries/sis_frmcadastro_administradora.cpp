/*
 * Sets up the shared registry screen partes::CadastroRazao as the registry of card administrators
 * and opens it. The descriptor starts from the values common to a party type, replaces those in
 * which this screen differs and goes by way of the constructor to the base class. This class
 * overrides no method of the base, so what sets the screen apart is in that descriptor and in the
 * window size. A new setting belongs in descritor(), because the base is built from its result.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"

#include "parties/sis_frmcadastro_contato.h"

#include "core/ui/grade.h"
#include "core/ui/navegador.h"

#include <QPushButton>

namespace arv::cadastros {

// Static because the constructor calls it while the base class is still unbuilt, so it can read no
// member of the screen. The order of the lines matters where one field is read to fill another:
// acaoPreselecionada has to be set before guardaSoltar takes its text.
partes::DescritorCadastro SIS_FRMCADASTRO_ADMINISTRADORA::descritor()
{
    // The 9 is the party type of this registry; the fields not assigned below keep what this call
    // gave them.
    partes::DescritorCadastro d = partes::descritorDoTipo(
        QStringLiteral("CADASTRO ADMINISTRADORA"), QStringLiteral("CADASTRO DE ADMINISTRADORA"), 209, 9, 30, 43, 56);
    d.registro.tabelaTipos = QStringLiteral("SIS_RS_ADMINISTRADORA_IDTIPO");
    d.registro.colunaTipo = QStringLiteral("TIPO_ADM");
    d.registro.temClasseAdm = true;
    d.registro.mostraExcluido = true;
    // The display keeps the postal-code key the row holds: a change, which checks
    // no address, writes back what the display read.
    d.registro.cepDoRegistro = true;
    d.nomeComboTipo = "CMBCADASTRO";
    d.nomeSair = "BtSair";
    d.legendaTipo = QStringLiteral("TIPO ADMINISTRADORA");
    d.acaoPreselecionada = QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
    d.consisteManutencao = false;
    d.exigeDocumentos = true;
    d.reiniciaAposSalvar = false;
    d.confereIeAoSair = true;
    d.abaOutros = true;
    d.sairNaAlteracao = true;
    d.legendaNome = QStringLiteral("RAZAO SOCIAL - NOME DA ADMINISTRADORA 60 caracteres");
    d.legendaFantasia = QStringLiteral("NOME FANTASIA -40 caracteres");
    // Reads the legend that descritorDoTipo filled in, as nothing here assigns it, so a different
    // legend would have to be set above this line to reach the help text.
    d.textoAjuda = partes::textoAjudaRegistro(d.legenda, QStringLiteral("DA ADMINISTRADORA"), true);
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO CLIENTE"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?");
    d.mensagemFaxRepetido = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ADMINISTRADORA");
    d.menu.push_back(partes::entradaMenuCep());
    // The lambda captures nothing, since no screen exists while the descriptor is built; the
    // session and the parent window come from the screen handed in when the entry runs.
    d.menu.push_back({"MNU_FRMCACCLI_CONTATO", QStringLiteral("CADASTRO CONTATO"),
                      [](ui::Tela &tela) { partes::abrirSisFrmCadastroContato(tela.sessao(), &tela); }});
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_ADMINISTRADORA");
    d.menuSoNoFundo = true;
    // The action, the search kind, the criterion, the order and the complement
    // kind are picked, never typed.
    d.listasSemDigitacao = {QStringLiteral("CMBSEL"), QStringLiteral("CMBOPCAO"), QStringLiteral("CMBSELPESQUISA"),
                            QStringLiteral("CMBORDENAR"), QStringLiteral("CMBCOMPLEMENTO")};
    // The criteria offer the CPF box too, though the register keeps no CPF of its own.
    d.criterios = {QStringLiteral("CEP"),    QStringLiteral("CNPJ"), QStringLiteral("CPF"),
                   QStringLiteral("CODIGO"), QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL")};
    // Every live administrator found is listed.
    d.pesquisaSemLimite = true;
    // A typed "%" or "_" in the name search keeps its wildcard meaning.
    d.curingasNaPesquisa = true;
    d.colunaDigitavel = true;
    // A drop on the party frame is refused while the insert action is chosen.
    d.guardaSoltar = {.ativa = true, .procedimento = 26, .passo = 0, .acao = d.acaoPreselecionada};
    // These numbers belong to this screen alone and differ from registry to registry: GRAVAR is 71
    // here and 69 for the notary offices. The positive ones are all different, and 26, missing
    // from the list, is the one the drop guard above carries.
    auto &p = d.proc;
    p.DEFINIR_FORMULARIO = 3;
    p.BTAJUDA_Click = 7;
    p.BTCancel_Click = 9;
    p.BTCEP_Click = 10;
    p.BtAlterar_Click = 12;
    p.BTCONTATO_Click = 14;
    p.BtExcluir_Click = 15;
    p.BTSAIR_Click = 17;
    p.CONSISTE = 18;
    p.BtSalvar_Click = 19;
    p.CMBCOMPLEMENTO_Click = 21;
    p.CMBOPCAO_Click = 22;
    p.CMBSEL_Click = 23;
    p.CMBTIPO_RS_Click = 24;
    p.MOSTRAR_DADOS = 25;
    p.GRIDDADOS_Click = 27;
    p.MNU_FRMCACCLI_CEP_Click = 28;
    p.MNU_FRMCACCLI_CONTATO_Click = 29;
    p.MSKCEP_KeyPress = 30;
    p.MOSTRAR_CEP = 31;
    p.MSKFAX_LostFocus = 35;
    p.MSKTELEFONE_LostFocus = 39;
    p.OPTIE_Click = 40;
    p.OPTISENTO_Click = 41;
    p.OPTFIM_Click = 43;
    p.OPTQQPARTE_Click = 44;
    p.OPTCOMECA_Click = 45;
    p.LBLMNOMEPRODUTO_Click = 42;
    p.LBLLIMPARPESQUISA_Click = 46;
    p.TXTEMAIL_LostFocus = 50;
    p.TXTIE_LostFocus = 52;
    p.MSKCNPJ_LostFocus = 58;
    p.AJUSTAR_GRIDCONTATO = 59;
    p.CARREGAR_GRIDCONTATO = 60;
    p.MOSTRAR_BOTOES = 61;
    p.TXTPESQUISA_Change = 63;
    p.TXTPESQUISA_KeyPress = 64;
    p.AJUSTAR_GRIDDADOS = 65;
    p.CARREGAR_GRIDDADOS = 66;
    p.CARREGAR_GRIDFONE = 68;
    p.CARREGAR_GRIDCOM = 70;
    p.AJUSTAR_GRIDFONE = 67;
    p.AJUSTAR_GRIDCOM = 69;
    p.GRAVAR = 71;
    p.BTCOMUNICACAO_Click = 72;
    p.BTTELEFONE_Click = 73;
    p.CMBSELPESQUISA_Click = 75;
    p.CMBORDENAR_Click = 79;
    p.MSKCEP_PESQUISA_KeyPress = 83;
    p.TXTOPCAO_KeyPress = 37;
    p.MSKFONE_PESQUISA_KeyPress = 36;
    p.MSKCNPJ_PESQUISA_KeyPress = 33;
    p.MSKCPF_PESQUISA_KeyPress = 11;
    // The species and bank lists carry -1, where the other entries set here have a positive
    // number.
    p.CMBESPECIE_RS_Click = -1;
    p.CMBBANCO_Click = -1;
    d.resultadoColunaFixa = d.listasColunaFixa = true;
    return d;
}

// The base builds the widgets from the descriptor first, and the size is set afterwards. A twip is
// 1/1440 of an inch, so 12000 by 9000 comes to 800 by 600 pixels at 96 dots per inch.
SIS_FRMCADASTRO_ADMINISTRADORA::SIS_FRMCADASTRO_ADMINISTRADORA(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    // The registry's window as the screen is designed.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

void abrirSisFrmCadastroAdministradora(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_ADMINISTRADORA(sessao, pai);
    // Qt deletes the window once it closes. No pointer to it is kept here, so without this
    // attribute a closed screen would live on until its parent is destroyed.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
