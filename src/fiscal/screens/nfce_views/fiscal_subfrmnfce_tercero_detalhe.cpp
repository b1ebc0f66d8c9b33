/*
 * Sets up the NFC-e view for documents issued by a third party and opens it modally. The behaviour
 * comes from VistaNfce; this code supplies a constant descriptor and the issuer kind, then creates
 * the view, starts it with the document's key and hands it to the navigator, in that order.
 */
#include "fiscal/screens/nfce_views/fiscal_subfrmnfce_tercero_detalhe.h"

#include "core/ui/navegador.h"
#include "fiscal/screens/nfce_views/regras_nfce.h"

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

// Rows with -1 carry no ui::proc constant and are told apart by name alone. The last text may
// differ from the name in case or trailing spaces, as BtSair_Click does from BTSAIR_Click, so one
// cannot be derived from the other.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0683-00000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0683-00001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0683-00002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0683-00003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0683-00004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0683-00005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0683-00006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0683-00012", u"MOSTRAR_DADOS"},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0683-00010", u"BtSair_Click"},
    {-1, u"BtCancelar_Click", u"T-0683-00009", u"BtCancelar_Click"},
    {-1, u"BTDETALHAR_Click", u"T-0683-000086", u"BTDETALHAR_Click"},
    {-1, u"AJUSTAR_GRIDFISCAL_ERM", u"T-0683-00013", u"AJUSTAR_GRIDFISCAL_ERM"},
    {-1, u"MOSTRAR_RAZAO", u"T-0683-00016", u"MOSTRAR_RAZAO"},
    {-1, u"AJUSTAR_GRIDPEDIDO", u"T-0683-00017", u"AJUSTAR_GRIDPEDIDO"},
    {-1, u"CARREGAR_GRIDPEDIDO", u"T-0683-00018", u"CARREGAR_GRIDPEDIDO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_COMERCIO", u"T-0683-00019", u"AJUSTAR_GRIDRELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", u"T-0683-00020", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", u"T-0683-00021", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_SERVICO", u"T-0683-00022", u"AJUSTAR_GRIDRELDADOS_SERVICO"},
    {-1, u"GRIDPEDIDO_Click", u"T-0683-00026", u"GRIDPEDIDO_Click  "},
    {-1, u"BTANULARSEL_Click", u"T-0683-00027", u"BTANULARSEL_Click   "},
};

// The letter T and 683 are the pair that also prefixes the tags above, so they change together.
// Tabs, frames and buttons come from the shared nfce tables, and an edit there reaches every view
// that uses them.
constexpr DescritorVista kDescritor{
    u"FISCAL_SUBFRMNFCe_TERCERO_DETALHE",
    u"CONSULTA - NOTA FISCAL",
    QChar(u'T'),
    683,
    u"DETALHE NFCe TERCEIRO",
    93683,
    0,
    12000,
    9000,
    kEtiquetas,
    nfce::kAbasNfce,
    nfce::kQuadrosNfce,
    nfce::kBotoesNfce,
};

} // namespace

const DescritorVista &descritorNfceTerceiro()
{
    return kDescritor;
}

// Emissor::Terceiro is what sets this view apart in the base class; among other things it makes
// mostrarPrenota write the pre-note's name to LBLTIPO_PRENOTA.
FISCAL_SUBFRMNFCe_TERCERO_DETALHE::FISCAL_SUBFRMNFCe_TERCERO_DETALHE(const db::Sessao &sessao, QWidget *pai)
    : VistaNfce(kDescritor, Emissor::Terceiro, sessao, pai)
{
}

void abrirNfceTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMNFCe_TERCERO_DETALHE(sessao, pai);
    // Qt deletes the view when it closes, so tela must not be used after the modal call below.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
