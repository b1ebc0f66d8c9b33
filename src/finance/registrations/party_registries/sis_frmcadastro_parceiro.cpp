/*
 * Describes the business partners to the generic CadastroSrs screen. It follows the same path as
 * the restriction bodies, from descritor() through the constructor to the base, but adds what ties
 * a partner to a party: two more grid columns and the numbers of three more handlers. The class
 * holds no state or behaviour of its own.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_parceiro.h"

#include "core/ui/navegador.h"

namespace arv::cadastros {

namespace {

using A = ui::Grade::Alinhamento;
// The party type and party name sit between the partner's name and the date. Counting from 0, the
// date is column 4 here and column 2 in the restriction bodies' grid, so column positions cannot
// be shared between the two.
constexpr ui::Grade::Cabecalho kColunas[] = {{u"CODIGO", 1200, A::CentroCentro},
                                             {u"NOME DO PARCEIRO", 4000, A::EsquerdaCentro},
                                             {u"TIPO DE RAZAO", 2000, A::EsquerdaCentro},
                                             {u"RAZÃO SOCIAL", 4000, A::EsquerdaCentro},
                                             {u"DATA/HORA CADASTRO", 2000, A::EsquerdaCentro},
                                             {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro}};

} // namespace

DescritorSrs SIS_FRMCADASTRO_PARCEIRO::descritor()
{
    DescritorSrs d;
    d.titulo = QStringLiteral("CADASTRO PARCEIRO");
    d.legenda = QStringLiteral("CADASTRO DE PARCEIRO");
    d.cfs = 484;
    // The flag is true here and false for the restriction bodies, whose grid has no party columns.
    // Keep it in step with kColunas and the party handlers numbered below.
    d.tabela = {QStringLiteral("SIS_SRS_PARCEIRO"), QStringLiteral("cPARCER"), QStringLiteral("NOME_PARCEIRO"), true,
                4000, 864, 865};
    d.passoManter = 4002;
    d.passoBloquear = 4003;
    d.passoLiberar = 4004;
    d.legendaNome = QStringLiteral("PARCEIRO  -30 Caracteres");
    d.legendaPesquisa = QStringLiteral("PARCEIRO");
    d.legendaSite = QStringLiteral("SITEL:");
    d.mensagemNome = QStringLiteral("POR FAVOR INFORME O NOME DO PARCEIRO!");
    d.tituloNome = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO PARCEIRO");
    d.mensagemEmail = QStringLiteral("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO PARCEIRO");
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PARCEIRO DO CADASTRO ?");
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_SRS_PARCEIRO");
    d.nomeAjustar = QStringLiteral("AJUSTAR_GRIDPARCEIRO");
    d.nomeCarregar = QStringLiteral("CARREGAR_GRIDPARCEIRO");
    d.colunas = kColunas;
    auto &p = d.proc;
    p.IDENTIFICAR_FORMULARIO = 1;
    p.CMBOPCAO_Click = 2;
    // 6 to 8 go to the party handlers, which pushes LIMPAR_CAMPOS to 9, against 3 on the
    // restriction screen. The shift is not uniform, as TXTNOME_Change is 24 on both.
    p.LBLTIPORS_Click = 6;
    p.CMBRAZAOSOCIAL_Click = 7;
    p.LBLRAZAOSOCIAL_Click = 8;
    p.LIMPAR_CAMPOS = 9;
    p.BTCANCELAR_Click = 10;
    p.BtExcluir_Click = 11;
    p.BTSAIR_Click = 12;
    p.CONSISTE = 13;
    p.BtSalvar_Click = 14;
    p.CMBSEL_Click = 15;
    p.INICIAR_TELA = 16;
    p.CARREGAR_COMBO = 17;
    p.GRAVAR = 18;
    p.AJUSTAR_GRID = 19;
    p.CARREGAR_GRID = 20;
    p.GRIDDADOS_Click = 21;
    p.MOSTRAR_OBJETOS = 22;
    p.MOSTRAR_BOTOES = 23;
    p.TXTNOME_Change = 24;
    p.TXTPESQUISA_KeyPress = 26;
    p.MOSTRAR_DADOS = 27;
    p.TXTEMAIL_LostFocus = 32;
    return d;
}

SIS_FRMCADASTRO_PARCEIRO::SIS_FRMCADASTRO_PARCEIRO(const db::Sessao &sessao, QWidget *pai)
    : CadastroSrs(descritor(), sessao, pai)
{
}

void abrirSisFrmCadastroParceiro(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_PARCEIRO(sessao, pai);
    // The screen frees itself on closing, so the caller neither keeps nor deletes it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
