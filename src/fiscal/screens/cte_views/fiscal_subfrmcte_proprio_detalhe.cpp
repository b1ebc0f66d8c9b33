/*
 * Binds the shared CT-e view to documents of the company's own issue. The descriptor joins this
 * form's identity and tags to the tab, frame and button rules both CT-e views use, and the
 * constructor hands it to VistaCte with the own issuer. Opening goes through abrirCtePropria,
 * which builds the screen, gives it the document's key and then shows it modally.
 */
#include "fiscal/screens/cte_views/fiscal_subfrmcte_proprio_detalhe.h"

#include "core/ui/navegador.h"
#include "fiscal/screens/cte_views/regras_cte.h"

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

// Rows with -1 name no ui::proc constant; VistaCte refers to such procedures by text, as with
// "BTRPROD_Click", so keep the spellings in step.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0686-00000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0686-00001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0686-00002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0686-00003", u"LIMPAR_CAMPOS"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0686-00005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0686-00006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0686-00011", u"MOSTRAR_DADOS"},
    {proc::BtCancelar_Click, u"BtCancelar_Click", u"T-0686-00101", u"BtCancelar_Click"},
    {proc::BTSAIR_Click, u"BtSair_Click", u"T-0686-00102", u"BtSair_Click"},
    {-1, u"MOSTRAR_RAZAO", u"T-0686-00017", u"MOSTRAR_RAZAO"},
    {-1, u"AJUSTAR_GRIDPEDIDO", u"T-0686-00018", u"AJUSTAR_GRIDPEDIDO"},
    {-1, u"CARREGAR_GRIDPEDIDO", u"T-0686-00019", u"CARREGAR_GRIDPEDIDO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_COMERCIO", u"T-0686-00020", u"AJUSTAR_GRIDRELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", u"T-0686-00021", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", u"T-0686-00022", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_SERVICO", u"T-0686-00023", u"AJUSTAR_GRIDRELDADOS_SERVICO"},
    {-1, u"BTRPROD_Click", u"T-0686-00024", u"BTRPROD_Click"},
    {-1, u"RELATORIO_RELPROD", u"T-0686-00025", u"RELATORIO_RELPROD"},
};

constexpr DescritorVista kDescritor{
    u"FISCAL_SUBFRMCTe_PROPRIO_DETALHE",
    u"CONSULTA - NOTA FISCAL",
    QChar(u'T'),
    686,
    u"DETALHE CTe PROPRIO",
    93686,
    0,
    12000,
    9000,
    kEtiquetas,
    cte::kAbasCte,
    cte::kQuadrosCte,
    cte::kBotoesCte,
};

} // namespace

const DescritorVista &descritorCtePropria()
{
    return kDescritor;
}

// Emissor::Proprio makes the base set mTERCEIRO to "N", which keeps the transport and
// additional-data tabs on offer under kProprio.
FISCAL_SUBFRMCTe_PROPRIO_DETALHE::FISCAL_SUBFRMCTe_PROPRIO_DETALHE(const db::Sessao &sessao, QWidget *pai)
    : VistaCte(kDescritor, Emissor::Proprio, sessao, pai)
{
}

void abrirCtePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMCTe_PROPRIO_DETALHE(sessao, pai);
    // Qt deletes the screen once its close is accepted, so the pointer must not be used after the
    // modal call.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The key goes in before the screen is opened, not after.
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
