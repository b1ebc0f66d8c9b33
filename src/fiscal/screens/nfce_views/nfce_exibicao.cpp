// The display of the NFC-e views: the document record read once and copied into
// the panels' captions, each by its display rule, after every field was emptied.
#include "fiscal/screens/nfce_views/vista_nfce.h"

#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/exibicao_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"
#include "fiscal/screens/view_grids/papeis_razao.h"

#include <QComboBox>
#include <QLineEdit>

namespace arv::fiscal {

using namespace vista;

void VistaNfce::MOSTRAR_DADOS()
{
    limparTudo();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    const RegistroDocumento r = lerDocumento();
    if (!r.vazio()) {
        mostrarIdentificacao(r);
        mostrarPrenota(r);
        mostrarCarimbos(r);
        mostrarTotais(r);
        mostrarTransporte(r);
    }
    MOSTRAR_RAZAO();
    ITENS->CARREGAR_GRIDPEDIDO(numeroFiscal());
}

void VistaNfce::mostrarIdentificacao(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    // The direction's text, the destination and the emission date and time of
    // the pre-note frame are not shown on these views: their labels stay empty.
    mostrarIdentificacaoModelo(k, CMBTIPODE_EMISSAONFe->lineEdit());
}

void VistaNfce::mostrarPrenota(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    // The received view shows the pre-note's name under the heading of its kind.
    mostrarPrenotaModelo(k, emissor == Emissor::Terceiro ? u"LBLTIPO_PRENOTA" : u"LBLNOME_PRENOTA");
    definirValor(u"CE", vista::texto(r[u"CE"]));
}

void VistaNfce::mostrarCarimbos(const RegistroDocumento &r)
{
    mostrarCarimbosModelo({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
}

void VistaNfce::mostrarTotais(const RegistroDocumento &r)
{
    mostrarTotaisNfce({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
    escrever(u"LBLvTotServ", dinheiro(r[u"vTotSERV"]));
    escrever(u"LBLvTotVda", dinheiro(r[u"vTotVDA"]));
    escrever(u"LBLNR_RECEITA", vista::texto(r[u"NR_RECEITA"]));
    // Revenue is posted for an outgoing document only.
    if (legendaDe(u"LBLtpNF") == u"1")
        escrever(u"LBLvReceita", dinheiro(r[u"vRECEITA"]));
}

void VistaNfce::mostrarTransporte(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    k.par(u"LBLModFrete", u"ModFrete", u"LBLMODALIDADE_FRETE", u"MODALIDADE_FRETE");
    k.par(u"LBLcFRETE", u"cFRETE", u"LBLNOME_FRETE", u"NOME_FRETE");
    k.par(u"LBLIDtCTRLS", u"IDtCTRLS", u"LBLTIPO_CTRLS", u"TIPO_CTRLS");
    k.par(u"LBLcTP", u"cTP", u"LBLTRANSPORTADORA", u"TRANSPORTADORA");
    k.par(u"LBLTTCM", u"TTCM", u"LBLTIPO_COLETA", u"TIPO_COLETA");
    k.texto(u"LBLNR_CTRLS", u"NR_CTRLS");
    k.texto(u"LBLNR_ERM", u"NR_ERM");
    k.texto(u"LBLinfAdFisco", u"infAdFisco");
    k.texto(u"LBLinfAdCpl", u"infAdCpl");
    k.texto(u"LBLSTATUS_ARVENTIS", u"STATUS");
    k.texto(u"LBLSPS", u"SPS");
}

void VistaNfce::MOSTRAR_RAZAO()
{
    guardarProcedimento(u"MOSTRAR_RAZAO", [this] {
        PartesDocumento d;
        d.IDF_EM = legendaDe(u"LBLIDF_EM");
        d.tpNF = legendaDe(u"LBLtpNF");
        d.IDtRS = legendaDe(u"LBLIDtRS");
        d.CRS = legendaDe(u"LBLCRS");
        d.CE = valorOculto(u"CE");
        fiscal::MOSTRAR_RAZAO(d, sessao().empresa, [this](QStringView n, const QString &t) { escrever(n, t); },
                              this);
    });
}

} // namespace arv::fiscal
