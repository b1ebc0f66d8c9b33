#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"

#include "core/ui/navegador.h"

#include <QPushButton>

namespace arv::cadastros {

DescritorFicha FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL::descritor()
{
    DescritorFicha d;
    d.ficha = Ficha::Empresa;
    d.cfs = 221;
    d.titulo = QStringLiteral("CADASTRO FICHACADASTRO EMPRESA");
    d.legenda = QStringLiteral("FICHA CADASTRAL EMPRESA");
    d.tituloAjuda = QStringLiteral("CADASTRO EMPRESA");
    d.abaDono = QStringLiteral("Dados da Empresa");
    d.classeFaltando = QStringLiteral("FAVOR INFORMAR A CLASSE DO EMPRESA !");
    d.cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO EMPRESA !");
    d.numeroFaltando = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO EMPRESA !");
    d.passoNovoSocio = 2240;
    d.passoManterSocio = 2242;
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_SOCIO");
    auto &p = d.proc;
    p.GRIDSOCIO_Click = 19;
    p.MOSTRAR_SOCIO = 20;
    p.LBLMNOME_Click = 23;
    p.MSKCEP_KeyPress = 24;
    p.MOSTRAR_CEP_SOCIO = 25;
    p.MSKCNPJ_LostFocus = 26;
    p.MSKCPF_LostFocus = 33;
    p.OPTFIM_Click = 38;
    p.OPTQQPARTE_Click = 39;
    p.OPTCOMECA_Click = 40;
    p.LBLLIMPARPESQUISA_Click = 41;
    p.TXTIE_LostFocus = 63;
    p.TXTNUMERO_Change = 66;
    p.TXTPESQUISA_Change = 70;
    p.TXTPESQUISA_KeyPress = 71;
    p.AJUSTAR_GRIDSELRAZAO = 73;
    p.CARREGAR_GRIDSELRAZAO = 74;
    p.CmbClasse_Click = 75;
    p.GRAVAR_SOCIO = 77;
    p.CMBINDICADORIE_Click = 78;
    p.CMBCOMPLEMENTO_Click = 79;
    p.CARREGAR_GRIDSOCIO = 81;
    p.BTFECHARSOCIO_Click = 109;
    p.BtExcluir_Click = 110;
    p.BtAlterar_Click = 115;
    return d;
}

FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL(const db::Sessao &sessao,
                                                                                           QWidget *pai)
    : FichaCadastral(descritor(), sessao, pai)
{
}

void abrirFinanceiroFrmCadastroEmpresaFichaCadastral(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
