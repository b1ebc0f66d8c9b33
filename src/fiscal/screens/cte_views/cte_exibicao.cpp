// The display of the CT-e views: the document record read once and copied into
// the panels' captions, each by its display rule, after every field was emptied.
#include "fiscal/screens/cte_views/vista_cte.h"

#include "fiscal/screens/cte_views/razao_cte.h"
#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/exibicao_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"

#include <QComboBox>

namespace arv::fiscal {

using namespace vista;

void VistaCte::MOSTRAR_DADOS()
{
    limparTudo();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    const RegistroDocumento r = lerDocumento();
    // A document not read leaves every field empty: no party, no items.
    if (r.vazio())
        return;
    mostrarIdentificacao(r);
    mostrarPrenota(r);
    mostrarCarimbos(r);
    mostrarTotais(r);
    mostrarTransporte(r);
    MOSTRAR_RAZAO();
    CARREGAR_GRIDPEDIDO();
}

void VistaCte::mostrarIdentificacao(const RegistroDocumento &r)
{
    mostrarIdentificacaoModelo({r, [this](QStringView n, const QString &t) { escrever(n, t); }},
                               CMBTIPODE_EMISSAONFe->lineEdit());
}

void VistaCte::mostrarPrenota(const RegistroDocumento &r)
{
    // The pre-note's name, under the heading of its kind.
    mostrarPrenotaModelo({r, [this](QStringView n, const QString &t) { escrever(n, t); }}, u"LBLTIPO_PRENOTA");
    definirValor(u"CE", vista::texto(r[u"CE"]));
}

void VistaCte::mostrarCarimbos(const RegistroDocumento &r)
{
    mostrarCarimbosModelo({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
}

void VistaCte::mostrarTotais(const RegistroDocumento &r)
{
    mostrarTotaisModelo({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
    escrever(u"LBLvTotServ", dinheiro(r[u"vTotSERV"]));
    escrever(u"LBLvTotVda", dinheiro(r[u"vTotVDA"]));
    escrever(u"LBLvTotSEGURADO", dinheiro(r[u"vTotSEGURADO"]));
    escrever(u"LBLvTotENTREGA", dinheiro(r[u"vTotENTREGA"]));
    escrever(u"LBLvTotTRANSP", dinheiro(r[u"vTotTRANSP"]));
    // Revenue is posted for an outgoing document of the company's own issue only.
    if (legendaDe(u"LBLIDF_EM") == u"0" && legendaDe(u"LBLtpNF") == u"1")
        escrever(u"LBLvRECEITA", dinheiro(r[u"vRECEITA"]));
}

void VistaCte::mostrarTransporte(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    k.par(u"LBLMODFRETE", u"ModFrete", u"LBLMODALIDADE_FRETE", u"MODALIDADE_FRETE");
    k.par(u"LBLcFRETE", u"cFRETE", u"LBLNOME_FRETE", u"NOME_FRETE");
    k.par(u"LBLIDtCTRLS", u"IDtCTRLS", u"LBLTIPO_CTRLS", u"TIPO_CTRLS");
    k.texto(u"LBLNR_CTRLS", u"NR_CTRLS");
    k.texto(u"LBLNR_ERM", u"NR_ERM");
    k.par(u"LBLcTP", u"cTP", u"LBLTRANSPORTADORA", u"TRANSPORTADORA");
    if (r[u"TTCM"])
        k.texto(u"LBLTIPO_COLETA", u"TIPO_COLETA");
    k.texto(u"LBLinfAdFisco", u"infAdFisco");
    k.texto(u"LBLinfAdCpl", u"infAdCpl");
    k.texto(u"LBLSTATUS_ARVENTIS", u"STATUS");
    k.texto(u"LBLSPS", u"SPS");
}

void VistaCte::MOSTRAR_RAZAO()
{
    guardarProcedimento(u"MOSTRAR_RAZAO", [this] {
        PartesDocumento d;
        d.IDF_EM = legendaDe(u"LBLIDF_EM");
        d.tpNF = legendaDe(u"LBLtpNF");
        d.IDtRS = legendaDe(u"LBLIDtRS");
        d.CRS = legendaDe(u"LBLCRS");
        d.CE = valorOculto(u"CE");
        MOSTRAR_RAZAO_CTE(d, sessao().cRSS, [this](QStringView n, const QString &t) { escrever(n, t); }, this);
    });
}

} // namespace arv::fiscal
