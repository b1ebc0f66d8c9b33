/*
 * Describes the credit-restriction bodies to the generic CadastroSrs screen, which does all the
 * work. descritor() fills in the table, texts, grid columns, step codes and procedure numbers, and
 * the constructor passes them to the base. No base behaviour is overridden, so a change to this
 * screen alone is a change to a descriptor value.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_orgaorestricao.h"

#include "core/ui/navegador.h"

namespace arv::cadastros {

namespace {

using A = ui::Grade::Alinhamento;
constexpr ui::Grade::Cabecalho kColunas[] = {{u"CODIGO", 1200, A::CentroCentro},
                                             {u"NOME DO ORGAORESTRICAO", 4000, A::EsquerdaCentro},
                                             {u"DATA/HORA CADASTRO", 2000, A::EsquerdaCentro},
                                             {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro}};

} // namespace

// Static because it runs while the base's constructor argument is built, before there is an object
// to call it on.
DescritorSrs SIS_FRMCADASTRO_ORGAORESTRICAO::descritor()
{
    DescritorSrs d;
    d.titulo = QStringLiteral("CADASTRO ORGAORESTRICAO");
    d.legenda = QStringLiteral("CADASTRO DE ORGAO RESTRICAO");
    d.cfs = 485;
    // The values are positional. The three closing numbers share a type, so swapping two of them
    // would still compile.
    d.tabela = {QStringLiteral("SIS_SRS_ORGAORESTRICAO"), QStringLiteral("cORGR"), QStringLiteral("NOME_ORGAO"), false,
                4006, 866, 867};
    d.passoManter = 4008;
    d.passoBloquear = 4009;
    d.passoLiberar = 4010;
    d.legendaNome = QStringLiteral("ORGÃO DE RESTRIÇÃO  -30 Caracteres");
    d.legendaPesquisa = QStringLiteral("ORG RSTR");
    d.legendaSite = QStringLiteral("SITE:");
    d.mensagemNome = QStringLiteral("POR FAVOR INFORME O NOME DO ORGAORESTRICAO!");
    d.tituloNome = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO ORGAORESTRICAO");
    d.mensagemEmail = QStringLiteral("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAORESTRICAO");
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE ORGÃO DE RESTRIÇÃO DO CADASTRO ?");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_SRS_ORGAORESTRICAO");
    d.nomeAjustar = QStringLiteral("AJUSTAR_GRIDORGAORESTRICAO");
    d.nomeCarregar = QStringLiteral("CARREGAR_GRIDORGAORESTRICAO");
    // kColunas has static storage, so it outlives this call even if the descriptor only refers to
    // it.
    d.colunas = kColunas;
    // Numbers belong to one screen and do not carry over: GRAVAR is 12 here and 18 on the partner
    // screen. The handlers for party type and party name, numbered there, are left at their
    // defaults here.
    auto &p = d.proc;
    p.IDENTIFICAR_FORMULARIO = 1;
    p.CMBOPCAO_Click = 2;
    p.LIMPAR_CAMPOS = 3;
    p.BTCANCELAR_Click = 4;
    p.BtExcluir_Click = 5;
    p.BTSAIR_Click = 6;
    p.CONSISTE = 7;
    p.BtSalvar_Click = 8;
    p.CMBSEL_Click = 9;
    p.INICIAR_TELA = 10;
    p.CARREGAR_COMBO = 11;
    p.GRAVAR = 12;
    p.AJUSTAR_GRID = 13;
    p.CARREGAR_GRID = 14;
    p.GRIDDADOS_Click = 15;
    p.MOSTRAR_OBJETOS = 16;
    p.MOSTRAR_BOTOES = 17;
    p.TXTPESQUISA_KeyPress = 19;
    p.MOSTRAR_DADOS = 20;
    p.TXTNOME_Change = 24;
    p.TXTEMAIL_LostFocus = 25;
    return d;
}

SIS_FRMCADASTRO_ORGAORESTRICAO::SIS_FRMCADASTRO_ORGAORESTRICAO(const db::Sessao &sessao, QWidget *pai)
    : CadastroSrs(descritor(), sessao, pai)
{
}

void abrirSisFrmCadastroOrgaoRestricao(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_ORGAORESTRICAO(sessao, pai);
    // Set before opening, so that it already holds when the screen closes. Closing deletes the
    // screen, so tela must not be used after abrirModal().
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
