#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"

#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"

#include "core/records/tipos_parte.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"

#include <QPushButton>

namespace arv::cadastros {

partes::DescritorCadastro SIS_FRMCADASTRO_BANCO::descritor()
{
    partes::DescritorCadastro d =
        partes::descritorDoTipo(QStringLiteral("CADASTRO BANCO"), QStringLiteral("CADASTRO DE BANCO"), 42, 8, 31, 44, 57);
    // The species list is the party-type map's, as every reader of the type finds it.
    d.registro.tabelaTipos = QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO");
    d.registro.colunaTipo = QStringLiteral("TIPO_RS");
    // Its result grid names the type by the same list.
    d.tiposNaGrade = d.registro.tabelaTipos;
    d.registro.tabelaEspecies = db::tipoParte(d.idtRS)->especies.toString();
    // The bank shows the species code its row holds, listed or not.
    d.registro.especieDoRegistro = true;
    // And the postal-code key it holds, as the save writes it back.
    d.registro.cepDoRegistro = true;
    d.registro.temAgencia = true;
    d.registro.gravaAtualizacao = true;
    d.nomeComboTipo = "CMBTIPO_RS";
    d.nomeSair = "BtSair";
    d.legendaTipo = QStringLiteral("TIPO RAZÃO");
    d.legendaNome = QStringLiteral("RAZAO SOCIAL  BANCO -INSTITUIÇÃO FINANCEIRA 60 caracteres");
    d.legendaFantasia = QStringLiteral("NOME FANTASIA- 40 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(QStringLiteral("CADASTRO DO BANCO"), QStringLiteral("DO BANCO"));
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO BANCO"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE BANCO DO CADASTRO ?");
    d.mensagemFaxRepetido = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO BANCO");
    d.menu.push_back({"MNU_FRMCACCLI_CEP", QStringLiteral("CONSULTA CADASTRO BANCO CENTRAL"),
                      [](ui::Tela &tela) { abrirFinanceiroFrmCadastroBanco(tela.sessao(), &tela); }});
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_INSTITUICAO_FINANCEIRA");
    d.menuSoNoFundo = true;
    d.nomeMenu = "MNU_BANCO";
    d.resultadoColunaFixa = d.listasColunaFixa = true;
    // The action, the search kind and criterion and the complement kind are picked, never typed.
    d.listasSemDigitacao = {QStringLiteral("CMBSEL"), QStringLiteral("CMBOPCAO"), QStringLiteral("CMBSELPESQUISA"),
                            QStringLiteral("CMBCOMPLEMENTO")};
    // The criteria offer the CPF box too, though the register keeps no CPF of its own.
    d.criterios = {QStringLiteral("CEP"),    QStringLiteral("CNPJ"), QStringLiteral("CPF"),
                   QStringLiteral("CODIGO"), QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL")};
    // Every live bank found is listed.
    d.pesquisaSemLimite = true;
    // A typed "%" or "_" in the name search keeps its wildcard meaning.
    d.curingasNaPesquisa = true;
    // A drop on the party frame is refused while the insert step is chosen.
    d.guardaSoltar = {.ativa = true, .procedimento = 28, .passo = d.passoIncluir, .acao = {}};
    // The numbers of this screen's procedures in its error tags are the
    // template's defaults.
    d.proc.LBLMNOMEPRODUTO_Click = 43;
    d.proc.LBLLIMPARPESQUISA_Click = 47;
    d.proc.TXTOPCAO_KeyPress = 65;
    d.proc.MSKFONE_PESQUISA_KeyPress = 40;
    d.proc.MSKCNPJ_PESQUISA_KeyPress = 36;
    d.proc.MSKCPF_PESQUISA_KeyPress = 37;
    d.proc.AJUSTAR_GRIDCONTATO = 60;
    return d;
}

SIS_FRMCADASTRO_BANCO::SIS_FRMCADASTRO_BANCO(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    // The registry's window as the screen is designed.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

void abrirSisFrmCadastroBanco(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_BANCO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
