#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"

#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"

#include "core/db/tipos_parte.h"
#include "core/ui/navegador.h"

namespace arv::cadastros {

partes::DescritorCadastro SIS_FRMCADASTRO_BANCO::descritor()
{
    partes::DescritorCadastro d;
    d.titulo = QStringLiteral("CADASTRO BANCO");
    d.legenda = QStringLiteral("CADASTRO DE BANCO");
    d.cfs = 42;
    d.idtRS = 8;
    d.passoIncluir = 31;
    d.passoConsultar = 44;
    d.passoReparar = 57;
    // The register and its species list are the party-type map's, as every reader of the type finds them.
    d.registro.tabela = db::tabelaDoTipoRS(d.idtRS);
    d.registro.tabelaTipos = QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO");
    d.registro.colunaTipo = QStringLiteral("TIPO_RS");
    d.registro.tabelaEspecies = db::tipoParte(d.idtRS)->especies.toString();
    d.registro.temAgencia = true;
    d.registro.gravaAtualizacao = true;
    d.nomeComboTipo = "CMBTIPO_RS";
    d.legendaTipo = QStringLiteral("TIPO RAZÃO");
    d.legendaNome = QStringLiteral("RAZAO SOCIAL  BANCO -INSTITUIÇÃO FINANCEIRA 60 caracteres");
    d.legendaFantasia = QStringLiteral("NOME FANTASIA- 40 caracteres");
    d.textoAjuda = QStringLiteral(
        "CADASTRO DO BANCO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO BANCO ,<< "
        "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ");
    d.textoMsgCad = QStringLiteral(
        "APOS FAZER O CADASTRO INICIAL DO BANCO ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE ,ATRAVES DA OPÇÃO DE "
        "MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E MEIOS DE COMUNICAÇÃO.");
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE BANCO DO CADASTRO ?");
    d.mensagemFaxRepetido = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO BANCO");
    d.menu.push_back({"MNU_FRMCACCLI_CEP", QStringLiteral("CONSULTA CADASTRO BANCO CENTRAL"),
                      [](ui::Tela &tela) { abrirFinanceiroFrmCadastroBanco(tela.sessao(), &tela); }});
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_INSTITUICAO_FINANCEIRA");
    // The numbers of this screen's procedures in its error tags are the
    // template's defaults.
    return d;
}

SIS_FRMCADASTRO_BANCO::SIS_FRMCADASTRO_BANCO(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
}

void abrirSisFrmCadastroBanco(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_BANCO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
