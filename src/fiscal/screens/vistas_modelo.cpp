/*
 * Opens the detail screens for own and third-party NFC-e and CT-e documents. Two view classes
 * serve the four screens; what sets one screen apart is its constant descriptor and the Emissor
 * value passed with it. The descriptors draw their tags from one shared table, one column per
 * screen. Each opener builds a new view and hands it to abrirVistaModelo together with the
 * document key.
 */
#include "fiscal/screens/vistas_modelo.h"

#include "fiscal/screens/cte_views/regras_cte.h"
#include "fiscal/screens/nfce_views/regras_nfce.h"

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

// The values are positions in the four-tag list of each row below: NfcePropria (0) stands for the
// first tag, as in T-0682-00000, and CteTerceiro (3) for the fourth, as in T-0687-00000.
// Reordering the enum without reordering every row would give the screens each other's tags. It is
// unscoped so that its values pass as plain indexes.
enum Vista : std::size_t { NfcePropria, NfceTerceiro, CtePropria, CteTerceiro };

// The tags of the four views, in that order.
constexpr EtiquetaComum<4> kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"Form_Load", {u"T-0682-00000", u"T-0683-00000", u"T-0686-00000", u"T-0687-00000"}},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"IDENTIFICAR_FORMULARIO",
     {u"T-0682-00001", u"T-0683-00001", u"T-0686-00001", u"T-0687-00001"}},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"INICIAR_TELA",
     {u"T-0682-00002", u"T-0683-00002", u"T-0686-00002", u"T-0687-00002"}},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"LIMPAR_CAMPOS",
     {u"T-0682-00003", u"T-0683-00003", u"T-0686-00003", u"T-0687-00003"}},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"CARREGAR_COMBO", {u"T-0682-00004", u"T-0683-00004", u"", u""}},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"MOSTRAR_BOTOES",
     {u"T-0682-00005", u"T-0683-00005", u"T-0686-00005", u"T-0687-00005"}},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"MOSTRAR_OBJETOS",
     {u"T-0682-00006", u"T-0683-00006", u"T-0686-00006", u"T-0687-00006"}},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"MOSTRAR_DADOS",
     {u"T-0682-00012", u"T-0683-00012", u"T-0686-00011", u"T-0687-00011"}},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"BtSair_Click", {u"T-0682-00010", u"T-0683-00010", u"", u""}},
    {-1, u"BtCancelar_Click", u"BtCancelar_Click", {u"T-0682-00009", u"T-0683-00009", u"", u""}},
    {-1, u"BTDETALHAR_Click", u"BTDETALHAR_Click", {u"T-0682-00008", u"T-0683-000086", u"", u""}},
    {-1, u"AJUSTAR_GRIDFISCAL_ERM", u"AJUSTAR_GRIDFISCAL_ERM", {u"T-0682-00013", u"T-0683-00013", u"", u""}},
    {-1, u"MOSTRAR_RAZAO", u"MOSTRAR_RAZAO", {u"T-0682-00017", u"T-0683-00016", u"T-0686-00017", u"T-0687-00016"}},
    {-1, u"AJUSTAR_GRIDPEDIDO", u"AJUSTAR_GRIDPEDIDO",
     {u"T-0682-00018", u"T-0683-00017", u"T-0686-00018", u"T-0687-00017"}},
    {-1, u"CARREGAR_GRIDPEDIDO", u"CARREGAR_GRIDPEDIDO",
     {u"T-0682-00019", u"T-0683-00018", u"T-0686-00019", u"T-0687-00018"}},
    {-1, u"AJUSTAR_GRIDRELDADOS_COMERCIO", u"AJUSTAR_GRIDRELDADOS_COMERCIO",
     {u"T-0682-00020", u"T-0683-00019", u"T-0686-00020", u"T-0687-00019"}},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO",
     {u"T-0682-00021", u"T-0683-00020", u"T-0686-00021", u"T-0687-00020"}},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO",
     {u"T-0682-00022", u"T-0683-00021", u"T-0686-00022", u"T-0687-00021"}},
    {-1, u"AJUSTAR_GRIDRELDADOS_SERVICO", u"AJUSTAR_GRIDRELDADOS_SERVICO",
     {u"T-0682-00023", u"T-0683-00022", u"T-0686-00023", u"T-0687-00022"}},
    {-1, u"GRIDPEDIDO_Click", u"GRIDPEDIDO_Click  ", {u"T-0682-00027", u"T-0683-00026", u"", u""}},
    {-1, u"BTANULARSEL_Click", u"BTANULARSEL_Click   ", {u"T-0682-00028", u"T-0683-00027", u"", u""}},
    {proc::BtCancelar_Click, u"BtCancelar_Click", u"BtCancelar_Click", {u"", u"", u"T-0686-00101", u"T-0687-00101"}},
    {proc::BTSAIR_Click, u"BtSair_Click", u"BtSair_Click", {u"", u"", u"T-0686-00102", u"T-0687-00102"}},
    {-1, u"BTRPROD_Click", u"BTRPROD_Click", {u"", u"", u"T-0686-00024", u"T-0687-00023"}},
    {-1, u"RELATORIO_RELPROD", u"RELATORIO_RELPROD", {u"", u"", u"T-0686-00025", u"T-0687-00024"}},
    {-1, u"IDENTIFICAR_OUTROFORMULARIO", u"IDENTIFICAR_OUTROFORMULARIO", {u"", u"", u"", u"T680047"}},
};
// One tag set per screen, worked out at compile time. They must stand before the descriptors,
// which call todas() on them in their own constant initialisers.
constexpr auto kEtiquetasNfcePropria = etiquetasDe(kEtiquetas, NfcePropria);
constexpr auto kEtiquetasNfceTerceiro = etiquetasDe(kEtiquetas, NfceTerceiro);
constexpr auto kEtiquetasCtePropria = etiquetasDe(kEtiquetas, CtePropria);
constexpr auto kEtiquetasCteTerceiro = etiquetasDe(kEtiquetas, CteTerceiro);

using namespace nfce;
using namespace cte;

// The two NFC-e descriptors share tabs, frames and buttons, so a change to kAbasNfce, kQuadrosNfce
// or kBotoesNfce reaches both screens. Only the form name, number, title and tags differ, and the
// number is the one inside the tags: 682 goes with T-0682.
constexpr DescritorVista kNfcePropria = descritorConsulta(u"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", 682,
    u"DETALHE NFCe PROPRIO", kEtiquetasNfcePropria.todas(), kAbasNfce, kQuadrosNfce, kBotoesNfce);
constexpr DescritorVista kNfceTerceiro = descritorConsulta(u"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", 683,
    u"DETALHE NFCe TERCEIRO", kEtiquetasNfceTerceiro.todas(), kAbasNfce, kQuadrosNfce, kBotoesNfce);
// The CT-e pair is built the same way from its own tabs, frames and buttons, with 686 and 687
// matching its tags.
constexpr DescritorVista kCtePropria = descritorConsulta(u"FISCAL_SUBFRMCTe_PROPRIO_DETALHE", 686,
    u"DETALHE CTe PROPRIO", kEtiquetasCtePropria.todas(), kAbasCte, kQuadrosCte, kBotoesCte);
constexpr DescritorVista kCteTerceiro = descritorConsulta(u"FISCAL_SUBFRMCTe_TERCERO_DETALHE", 687,
    u"DETALHE CTe TERCEIRO", kEtiquetasCteTerceiro.todas(), kAbasCte, kQuadrosCte, kBotoesCte);

} // namespace

// A new screen for every opening: nothing of an earlier document is left on it.
void abrirNfcePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // The view is built before it is told which document to show; the key goes to
    // abrirVistaModelo, not to the constructor. Nothing here keeps or deletes the pointer, so the
    // view's lifetime is settled by that call.
    abrirVistaModelo(new VistaNfce(kNfcePropria, Emissor::Proprio, sessao, pai), chave);
}

// The descriptor and the Emissor value are separate arguments and have to name the same side. The
// compiler would accept kNfceTerceiro with Emissor::Proprio.
void abrirNfceTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    abrirVistaModelo(new VistaNfce(kNfceTerceiro, Emissor::Terceiro, sessao, pai), chave);
}

// The four openers share one signature, the one AbridorVista describes, so each can be stored in
// such a function object.
void abrirCtePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    abrirVistaModelo(new VistaCte(kCtePropria, Emissor::Proprio, sessao, pai), chave);
}

// Differs from abrirCtePropria in the descriptor and the issuer alone; behaviour common to both
// CT-e screens belongs in VistaCte.
void abrirCteTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    abrirVistaModelo(new VistaCte(kCteTerceiro, Emissor::Terceiro, sessao, pai), chave);
}

} // namespace arv::fiscal
