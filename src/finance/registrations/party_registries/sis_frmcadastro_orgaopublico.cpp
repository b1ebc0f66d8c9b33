/*
 * Sets up the registry screen for public bodies on top of CadastroOrgaoCartorio. descritor()
 * starts from the shared values for party type 5 and overwrites titles, messages, step codes and
 * procedure numbers. The constructor passes that to the base together with a second set of options
 * and the party source. After that this class only answers two questions for the base, one of them
 * from the step selected in CMBSEL.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"

#include "parties/pesquisa_partes_dados.h"

#include "core/ui/navegador.h"

#include <QComboBox>

namespace arv::cadastros {

namespace {
// The screen knows its insert step by the action's text.
const QString kInclusao = QStringLiteral("IRS08-CADASTRAR ORGÃO PUBLICO");
} // namespace

partes::DescritorCadastro SIS_FRMCADASTRO_ORGAOPUBLICO::descritor()
{
    // The shared values have to come first: the assignments below replace parts of what this call
    // returns.
    partes::DescritorCadastro d = descritorComum(5);
    d.titulo = QStringLiteral("CADASTRO ORGAO PUBLICO");
    d.tituloCep = QStringLiteral("CADASTRO ORGAOPUBLICO");
    d.legenda = QStringLiteral("CADASTRO DE ORGÃO PUBLICO");
    d.cfs = 188;
    d.passoIncluir = 26;
    d.passoConsultar = 39;
    d.passoReparar = 52;
    // The drop guard compares this action text, which is not the register action's.
    d.guardaSoltar.acao = QStringLiteral("IRS13-CADASTRAR ORGAOPUBLICO");
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO DO ORGAOPUBLICO"), QStringLiteral("DO ORGAOPUBLICO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE ORGAO PUBLICO DO CADASTRO ?");
    d.mensagemFaxRepetido = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_ORGAOPUBLICO");
    // These numbers are a separate series from the step codes above. 26, 39 and 52 are steps
    // there, and here they are also CMBESPECIE_RS_Click, MSKFAX_LostFocus and TXTEMAIL_LostFocus.
    auto &p = d.proc;
    p.CMBSEL_Click = 9;
    p.MOSTRAR_DADOS = 12;
    p.BTCEP_Click = 13;
    p.BTCONTATO_Click = 16;
    p.CMBCOMPLEMENTO_Click = 23;
    p.CMBOPCAO_Click = 24;
    p.CMBESPECIE_RS_Click = 26;
    p.MSKCEP_KeyPress = 35;
    p.MOSTRAR_CEP = 36;
    p.MSKFAX_LostFocus = 39;
    p.MSKTELEFONE_LostFocus = 41;
    p.TXTEMAIL_LostFocus = 52;
    p.MSKCNPJ_LostFocus = 57;
    p.AJUSTAR_GRIDCONTATO = 58;
    p.CARREGAR_GRIDCONTATO = 59;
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
    // Kept ahead of the BTPESQUISAR_Click line, so that the 2 given there stands whatever this
    // call sets.
    p.numerarBotoes(true);
    // The search button logs under the start's number, as the screen's designers gave it.
    p.BTPESQUISAR_Click = 2;
    p.LBLMNOMEPRODUTO_Click = 42;
    p.LBLLIMPARPESQUISA_Click = 46;
    return d;
}

SIS_FRMCADASTRO_ORGAOPUBLICO::SIS_FRMCADASTRO_ORGAOPUBLICO(const db::Sessao &sessao, QWidget *pai)
    : CadastroOrgaoCartorio(descritor(),
                            {.CmbClasse_Click = 81,
                             .CMBINDICADORIE_Click = 83,
                             .cortaNomesNaInclusao = false,
                             .legendaDados = QStringLiteral("DADOS DO ORGÃO PUBLICO"),
                             .abaDados = QStringLiteral("Dados Orgão Publico")},
                            partes::RegistroPartes::orgaosPublicos(), sessao, pai)
{
}

bool SIS_FRMCADASTRO_ORGAOPUBLICO::consisteNaAcao() const
{
    // The match is exact, accent included, so kInclusao must change together with the list's text.
    // With nothing selected the text is empty and the answer is false.
    return CMBSEL->currentText() == kInclusao;
}

bool SIS_FRMCADASTRO_ORGAOPUBLICO::recusaDocumentoRepetido() const
{
    // The answer is the same in each step, unlike consisteNaAcao(), which depends on the
    // selection.
    return true;
}

void abrirSisFrmCadastroOrgaoPublico(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_ORGAOPUBLICO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
