// The display of the own outgoing NF-e view: the document record read once and
// copied into the panels' captions, each by its display rule.
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"

#include "core/db/leitura.h"
#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/exibicao_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_dados.h"

#include <QComboBox>
#include <QLineEdit>

namespace arv::fiscal {

namespace {

using namespace vista;

// The values of a record that the display writes, each by its rule.
class Copia {
public:
    // Keeps a reference to the record, so a Copia must not outlive it. The display steps make one
    // as a local variable and drop it on return. The writer receives the caption's name first and
    // the finished text second.
    Copia(const RegistroDocumento &r, std::function<void(QStringView, const QString &)> escrever)
        : r_(r), escrever_(std::move(escrever))
    {
    }

    // These one-line rules write even when the column is NULL: the formatter decides what a NULL
    // looks like, and the caption's earlier text is replaced in each case.
    void texto(QStringView rotulo, QStringView coluna) { escrever_(rotulo, vista::texto(r_[coluna])); }
    void data(QStringView rotulo, QStringView coluna) { escrever_(rotulo, vista::data(r_[coluna])); }
    void hora(QStringView rotulo, QStringView coluna) { escrever_(rotulo, vista::hora(r_[coluna])); }
    void dinheiro(QStringView rotulo, QStringView coluna) { escrever_(rotulo, vista::dinheiro(r_[coluna])); }
    void dinheiroOuVazio(QStringView rotulo, QStringView coluna)
    {
        escrever_(rotulo, vista::dinheiroOuVazio(r_[coluna]));
    }
    // A code and its text: a NULL code gives the code target its null text and
    // empties the text without reading it.
    void par(QStringView codigo, QStringView colunaCodigo, QStringView textoRotulo, QStringView colunaTexto,
             const QString &nuloDoCodigo = QString())
    {
        const db::Campo &c = r_[colunaCodigo];
        // With ModFrete NULL and "0" as null text, the code caption gets "0" and the text caption
        // is emptied. With ModFrete "1", they get "1" and the joined MODALIDADE_FRETE.
        if (!c) {
            // An empty caption name means that the code is shown nowhere; the call for TTCM uses
            // this to write the collection type alone.
            if (!codigo.isEmpty())
                escrever_(codigo, nuloDoCodigo);
            escrever_(textoRotulo, QString());
            return;
        }
        if (!codigo.isEmpty())
            escrever_(codigo, *c);
        // A code missing from its code table arrives here with a NULL text from the LEFT JOIN; the
        // code itself is still shown.
        escrever_(textoRotulo, vista::texto(r_[colunaTexto]));
    }
    // A code whose text comes from a fixed table.
    void fixo(QStringView codigo, QStringView colunaCodigo, QStringView textoRotulo,
              const std::function<QString(QStringView)> &textoDoCodigo)
    {
        const db::Campo &c = r_[colunaCodigo];
        escrever_(codigo, vista::texto(c));
        // The text function is called only for a present code, so the tables behind it need no
        // entry for NULL.
        escrever_(textoRotulo, c ? textoDoCodigo(*c) : QString());
    }

private:
    const RegistroDocumento &r_;
    std::function<void(QStringView, const QString &)> escrever_;
};

} // namespace

// The steps share state through captions and members, so their order matters. mostrarIdentificacao
// writes LBLtpNF, which mostrarTransporteControle reads back; mostrarClassificacao writes LBLCRS,
// LBLIDtRS and the hidden CE, which mostrarPartes reads back. The record is read once and stays
// alive until the last step that refers to it has ended.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::MOSTRAR_DADOS()
{
    const std::optional<qint32> nrFiscal = numeroFiscal();
    if (!nrFiscal)
        return;
    const RegistroDocumento r = saida::lerDocumento(*nrFiscal);
    if (!r.vazio()) {
        mostrarIdentificacao(r);
        mostrarPrenota(r);
        mostrarClassificacao(r);
        mostrarTotais(r);
        mostrarFaturamento(r);
        mostrarPagamento(r);
        mostrarTransporteControle(r);
        // Comes after the display steps because the grids read by values those steps set, such as
        // mIDTransp; started earlier, a statement could be bound to a value not yet filled in.
        anteciparGrades();
    }
    // Runs for an empty record too. With LBLCRS empty it returns at its first test, so neither
    // recipient nor issuer is written.
    mostrarPartes();
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarIdentificacao(const RegistroDocumento &r)
{
    Copia k(r, [this](QStringView n, const QString &t) { escrever(n, t); });
    // The model: its code on the ArqLF panel, its number and name only when the
    // model has one.
    if (!r[u"IDmDF"]) {
        for (QStringView n : {u"LBLIDmDF", u"LBLMDF", u"LBLMODELO_FISCAL"})
            escrever(n, QString());
    } else {
        k.texto(u"LBLIDmDF", u"IDmDF");
        // A model code without a number in the model table keeps LBLIDmDF filled while par empties
        // both the number and the name.
        k.par(u"LBLMDF", u"mDF", u"LBLMODELO_FISCAL", u"MODELO_FISCAL");
    }
    k.texto(u"LBLSERIE", u"serie");
    escrever(u"LBLNR_DF", zeros(r[u"NR_DF"], 6));
    k.data(u"LBLDT_DF", u"DT_DF");
    // Goes through the text rule, unlike DT_DF just above, so the value is not reformatted as a
    // date.
    k.texto(u"LBLdhEmi", u"dEmi");
    k.texto(u"LBLVERSAO", u"Versao");
    k.texto(u"LBLverProc", u"verProc");
    // The meaning of this code comes from a table in the program, not from a join. The caption
    // must keep the bare code, since mostrarTransporteControle compares it with "0".
    k.fixo(u"LBLtpNF", u"tpNF", u"LBLTIPO_NF", [](QStringView c) { return textoDoCodigo(tiposNota(), c); });
    k.fixo(u"LBLtpAmb", u"tpAmb", u"LBLAMBIENTE", [](QStringView c) { return ambiente(c); });
    k.par(u"LBLindPres", u"indPres", u"LBLINDICADOR_PRESENCA", u"INDICADOR_PRESENCA");

    // The emission type's text in the combo, which then cannot be opened.
    const db::Campo &tpEmis = r[u"tpEmis"];
    escrever(u"LBLtpEmis", texto(tpEmis));
    const db::Campo &textoEmis = r[u"TIPODE_EMISSAONFe"];
    // lineEdit() is null for a combo that is not editable, so this line needs CMBTIPODE_EMISSAONFe
    // to have been made editable. A code without a text empties the field.
    CMBTIPODE_EMISSAONFe->lineEdit()->setText(tpEmis && textoEmis ? *textoEmis : QString());
    // The combo is locked only when a text was found; a missing code or text leaves its enabled
    // state as it was.
    if (tpEmis && textoEmis)
        CMBTIPODE_EMISSAONFe->setEnabled(false);

    k.par(u"LBLtpImp", u"tpImp", u"LBLTIPO_IMPRESSAO", u"TIPO_IMPRESSAO");
    k.par(u"LBLfinNFe", u"finNFe", u"LBLNOME_FINNFe", u"NOME_FINNFe");
    k.par(u"LBLidDest", u"idDest", u"LBLDESTINO_OPERACAO", u"DESTINO_OPERACAO");
    k.fixo(u"LBLindFinal", u"indFinal", u"LBLINDICA_FINAL",
           [](QStringView c) { return textoDoCodigo(consumidorFinal(), c); });
    k.fixo(u"LBLprocEmi", u"procEmi", u"LBLPROCESSOEMISSNFE",
           [](QStringView c) { return textoDoNumero(processosEmissao(), c); });
    k.texto(u"LBLCHAVE", u"CHAVE");
    k.texto(u"LBLcDV", u"cDV");
    k.texto(u"LBLcNF", u"cNF");
    const db::Campo &refnfe = r[u"refnfe"];
    // A NULL flag is stored as "N", so whoever asks mREFNFE() gets a definite answer once the
    // record is shown.
    definirValor(u"mREFNFE", refnfe ? *refnfe : QStringLiteral("N"));

    // Workflow stamps: issue, release, registration.
    escrever(u"LBLNFe_EMITIDAPOR", carimbo(r[u"NOME_NFe"], r[u"DT_NFe"], r[u"HR_NFe"], u"-"));
    // The three stamps take their users from separate joins on the NF-e row: CUS for the issue,
    // CF_LNF for the release and CF_RNF for the registration.
    escrever(u"LBLNFe_LIBERADAPOR", carimbo(r[u"NOME_LNF"], r[u"DT_LNF"], r[u"HR_LNF"], u"-"));
    escrever(u"LBLNFe_REGISTRADAPOR", carimbo(r[u"NOME_RNF"], r[u"DT_RNF"], r[u"HR_RNF"], u"-"));
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarPrenota(const RegistroDocumento &r)
{
    Copia k(r, [this](QStringView n, const QString &t) { escrever(n, t); });
    k.texto(u"LBLNR_FISCAL", u"NR_FISCAL");
    k.par(u"LBLCNOP", u"CNOP", u"LBLNATUREZA_OPERACAO", u"NATUREZA_OPERACAO");
    k.par(u"LBLPRNF", u"PRNF", u"LBLNOME_PRENOTA", u"NOME_PRENOTA");
    k.par(u"LBLIDtPRNF", u"IDtPRNF", u"LBLTIPO_PRENOTA", u"TIPO_PRENOTA");
    k.texto(u"LBLRMX", u"RMX");
    // The goods issue's user, with the fiscal document's own date and time.
    escrever(u"LBLFC_DT_HR_EM_RMX",
             r[u"CUS"] ? carimbo(r[u"NOME_RMX"], r[u"DT_EM"], r[u"HR_EM"], u" - ") : QString());
    k.par(u"LBLIDtRMX", u"IDtRMX", u"LBLTIPO_RMX", u"TIPO_RMX");
    // Without a protocol type the caption is not written at all and keeps its text, whereas par
    // would have emptied it.
    if (r[u"IDtPSS"])
        k.texto(u"LBLTIPO_PROTOCOLO", u"TIPO_PROTOCOLO");
}

// Besides showing the classification, this step leaves the party type, the party code and the
// company where mostrarPartes looks for them.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarClassificacao(const RegistroDocumento &r)
{
    Copia k(r, [this](QStringView n, const QString &t) { escrever(n, t); });
    k.texto(u"LBLNR_FAT", u"NR_Fat");
    k.fixo(u"LBLIDF_EM", u"IDF_EM", u"LBLIDENTIFICA_EMITENTE",
           [](QStringView c) { return textoDoCodigo(emissoresDocumento(), c); });
    k.par(u"LBLTLDF", u"TLDF", u"LBLLDF", u"LDF");
    k.par(u"LBLOFE", u"OFE", u"LBLOPERACAO_ESPECIFICA", u"OPERACAO_ESPECIFICA");
    k.par(u"LBLIDtOFE", u"IDtOFE", u"LBLTIPO_OFE", u"TIPO_OFE");
    k.par(u"LBLIDsitdf", u"IDsitdf", u"LBLSITUACAODOCFISCAL", u"SIT_DOC");
    k.data(u"LBLDT_LDF", u"DT_LDF");
    k.data(u"LBLDT_VDF", u"DT_VDF");
    // DT_NFe and DT_DF are two aliases of the same column of the NF-e row, so this caption and
    // LBLDT_DF show the same date. The fiscal document's own DT_EM is a different value, used in
    // the goods-issue stamp.
    k.data(u"LBLDATA_EMISSAO", u"DT_NFe");
    k.hora(u"LBLHORA_EMISSAO", u"HR_NFe");
    k.data(u"LBLdSaiEnt", u"dSaiEnt");
    k.hora(u"LBLhSaiEnt", u"hSaiEnt");
    k.texto(u"LBLnAEF", u"nAEF");
    k.texto(u"LBLAAMM", u"AAMM");
    k.par(u"LBLIDtTLF", u"IDtTLF", u"LBLTIPO_TLDF", u"TIPO_TLF");
    // This caption and LBLCRS are parsed back as integers by mostrarPartes, so they must hold
    // plain digits; a thousands separator or added word would make the party disappear.
    k.texto(u"LBLIDtRS", u"IDtRS");
    k.texto(u"LBLCRS", u"CRS");
    definirValor(u"CE", texto(r[u"CE"]));
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarTotais(const RegistroDocumento &r)
{
    mostrarTotaisNfe({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarFaturamento(const RegistroDocumento &r)
{
    Copia k(r, [this](QStringView n, const QString &t) { escrever(n, t); });
    k.texto(u"LBLnFat", u"nFat");
    k.texto(u"LBLNR_RECEITA", u"NR_RECEITA");
    escrever(u"LBLTIPO_FATURAMENTO", r[u"IDtFAT"] ? texto(r[u"TIPO_FATURAMENTO"]) : QString());
    // The service and sales captions both get the symbol of the receivable's currency, so without
    // a receivable neither has one.
    k.texto(u"LBLSIGLA_SERV", u"SIGLA");
    k.texto(u"LBLSIGLA_VDA", u"SIGLA");
    k.dinheiro(u"LBLvTotServ", u"vTotSERV");
    k.dinheiro(u"LBLvTotVda", u"vTotVDA");
    k.dinheiro(u"LBLvTotFat", u"vTotFat");
    k.texto(u"LBLDOCUMENTO", u"DOCUMENTO");
    k.texto(u"LBLCTRLE", u"CTRLE");
    k.texto(u"LBLNR_CTRLE", u"NR_CTRLE");
    // Freight, insurance and discount come from the fiscal document's header, while the service,
    // sales and billing totals above come from the billing header.
    k.dinheiro(u"LBLvTotFRETE", u"vTotFRETE");
    k.dinheiro(u"LBLvTotSEGURO", u"vTotSEGURO");
    k.dinheiro(u"LBLvTotDESC", u"vTotDESC");
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarPagamento(const RegistroDocumento &r)
{
    Copia k(r, [this](QStringView n, const QString &t) { escrever(n, t); });
    escrever(u"LBLMOEDA_ORIGINAL", r[u"cMO"] ? texto(r[u"MOEDA_ORIGINAL"]) : QString());
    escrever(u"LBLCFMO", taxa(r[u"CFMO"]));
    k.dinheiro(u"LBLvTotOUTROS", u"vTotOUTROS");
    k.dinheiro(u"LBLvTotIPI", u"vTotIPI");
    k.dinheiro(u"LBLvTotIST", u"vTotIST");
    // vRECEITA is shown twice: here by the plain money rule, and in LBLvLiq by the rule that may
    // leave the caption empty.
    k.dinheiro(u"LBLvTotValor", u"vRECEITA");
    k.dinheiro(u"LBLvOrig", u"vOrig");
    // A missing discount or change shows the old screen's own text, with its point.
    escrever(u"LBLvDesc", r[u"Vdesc_receita"] ? dinheiroOuVazio(r[u"Vdesc_receita"]) : QStringLiteral("0.00"));
    k.dinheiroOuVazio(u"LBLvLiq", u"vRECEITA");
    k.dinheiroOuVazio(u"LBLvPag", u"vPag");
    escrever(u"LBLvTroco", r[u"vTroco"] ? dinheiroOuVazio(r[u"vTroco"]) : QStringLiteral("0.00"));

    // The form with its type: a missing form empties the type too, and leaves
    // the type's code as it was.
    if (!r[u"fOPFI"]) {
        for (QStringView n : {u"LBLfOpfi", u"LBLFORMA_OPFI", u"LBLTIPO_OPFI"})
            escrever(n, QString());
    } else {
        k.texto(u"LBLfOpfi", u"fOPFI");
        // A form that is present but missing from the form table brings a NULL tOPFI, and par then
        // empties the type's code as well as its text.
        k.par(u"LBLtOpfi", u"tOPFI", u"LBLTIPO_OPFI", u"TIPO_OPFI");
        k.texto(u"LBLFORMA_OPFI", u"FORMA_OPFI");
    }
    k.par(u"LBLOPFI", u"OPFI", u"LBLOPERACAO_FINANCEIRA", u"OPERACAO_FINANCEIRA");
    k.texto(u"LBLTPAR", u"TPAR");
    k.par(u"LBLpOPFI", u"pOPFI", u"LBLPRAZO_OPFI", u"PRAZO_OPFI");
    k.data(u"LBLDT_VCTO", u"DT_VCTO");
    // The payment indicator is the document's own column; tPag comes from the receivable's
    // financial operation and is NULL when there is no receivable.
    k.texto(u"LBLindPag", u"indPag");
    k.texto(u"LBLtPag", u"tPag");

    // The customer order, unless the billing settles orders its own way (3).
    const db::Campo &bx = r[u"IDbxOCC"];
    // A NULL IDbxOCC counts as different from 3, and so does text that is not a number, since
    // toLongLong gives 0 for it. For " 3 " the trimmed value matches and LBLORDEMCOMPRA is left
    // untouched.
    if (!(bx && bx->trimmed().toLongLong() == 3)) {
        const db::Campo &ordem = r[u"ORDEM_COMPRA"];
        const db::Campo &item = r[u"ITEM"];
        QString texto;
        // Order "4500" with an item reads "4500 - ITEM " followed by the item at width 3; without
        // an item it reads "4500". An item without an order is ignored and the caption is emptied.
        if (ordem)
            texto = item ? *ordem + QStringLiteral(" - ITEM ") + zeros(item, 3) : *ordem;
        escrever(u"LBLORDEMCOMPRA", texto);
    }
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarTransporteControle(const RegistroDocumento &r)
{
    Copia k(r, [this](QStringView n, const QString &t) { escrever(n, t); });
    // Zero stands for no transport group; a value that does not parse as an int gives zero too.
    mIDTransp = r[u"IDTransp"] ? r[u"IDTransp"]->toInt() : 0;
    // A NULL freight mode shows the code "0" with an empty text, so the caption's "0" alone does
    // not prove that a mode was recorded.
    k.par(u"LBLModFrete", u"ModFrete", u"LBLMODALIDADE_FRETE", u"MODALIDADE_FRETE", QStringLiteral("0"));
    k.par(u"LBLcFRETE", u"cFRETE", u"LBLNOME_FRETE", u"NOME_FRETE");

    // Reads the caption that mostrarIdentificacao wrote, so it must run after that step. Only "0"
    // counts as an entry; an empty caption is treated as an exit.
    const bool entrada = legendaDe(u"LBLtpNF") == u"0";
    escrever(u"LBLMTIPOCTRL", entrada ? QStringLiteral("TIPO ENTRADA.:") : QStringLiteral("TIPO SAIDA.:"));
    k.par(u"LBLcTP", u"cTP", u"LBLTRANSPORTADORA", u"TRANSPORTADORA");
    k.par({}, u"TTCM", u"LBLTIPO_COLETA", u"TIPO_COLETA");
    const db::Campo &emb = r[u"IDtEMB"];
    mIDtEMB = vista::inteiro16(emb);
    escrever(u"LBLTIPO_EMB", emb ? texto(r[u"TIPO_EMB"]) : QString());
    k.texto(u"LBLQTD_VOL", u"QTD_VOL");
    k.texto(u"LBLinfAdFisco", u"infAdFisco");
    k.texto(u"LBLinfAdCpl", u"infAdCpl");

    // The exit date of a delivery or pick-up control of an exit document.
    const db::Campo &controle = r[u"IDtCTRLS"];
    // The codes are compared as text, so they must match "2" or "3" exactly. Entry documents and
    // other controls leave LBLDATASAIDA as it was; a matching control whose protocol has no DT_FIN
    // empties it.
    if (!entrada && controle && (*controle == u"2" || *controle == u"3")) {
        const db::Campo &fim = r[u"DT_FIN"];
        escrever(u"LBLDATASAIDA", fim ? vista::data(fim) + QStringLiteral(" - ") + vista::hora(r[u"HR_FIN"]) : QString());
    }
    escrever(u"LBLFC_DT_HR_EM_CTRLS", carimbo(r[u"NOME_ERM"], r[u"DT_ERM"], r[u"HR_ERM"], u"-"));
    k.texto(u"LBLNR_CTRLS", u"NR_CTRLS");
    k.texto(u"LBLNR_ERM", u"NR_ERM");
    // Without a control the code and type captions are emptied, but LBLNOME_CTRLS is not written
    // and keeps its text.
    if (!controle) {
        escrever(u"LBLIDtCTRLS", QString());
        escrever(u"LBLTIPO_CTRLS", QString());
    } else {
        escrever(u"LBLIDtCTRLS", *controle);
        escrever(u"LBLTIPO_CTRLS", texto(r[u"TIPO_CTRLS"]));
        escrever(u"LBLNOME_CTRLS", texto(r[u"TIPO_CTRLS"]));
    }
    k.par(u"LBLSPS", u"SPS", u"LBLSTATUS_ARVENTIS", u"STATUS", QStringLiteral("0"));
}

// Works from the captions and the hidden company value rather than the record, so it depends on
// mostrarClassificacao having run before it.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::mostrarPartes()
{
    bool ok = false;
    // An empty caption fails to parse and sets ok to false, the same as a text that is not a
    // number. The flag is used again for the company code further down.
    const qint64 crs = legendaDe(u"LBLCRS").toLongLong(&ok);
    if (!ok)
        return; // no party: the panel stays empty
    // A missing party type skips only the recipient's lookup; the issuer is still written.
    const std::optional<qint32> tipo = [&]() -> std::optional<qint32> {
        bool t = false;
        const qint32 n = legendaDe(u"LBLIDtRS").toInt(&t);
        return t ? std::optional<qint32>(n) : std::nullopt;
    }();
    if (tipo)
        if (const std::optional<saida::NomeParte> p = saida::lerNomeParte(*tipo, crs)) {
            // An empty type name does not overwrite the type caption, while the party's name is
            // written even when empty.
            if (!p->tipo.isEmpty())
                escrever(u"LBLTIPO_RS_Dest", p->tipo);
            escrever(u"LBLDESTINATARIO", p->nome);
        }
    // The issuer is the document's own company; the signed-in company only when
    // the document names none of the group. The issuer is the legal entity: a
    // branch is named by its company name, not by its own.
    std::optional<QString> empresa;
    const qint64 ce = valorCE().toLongLong(&ok);
    // Without a readable company code there is no lookup, and empresa stays unset for the fallback
    // below.
    if (ok)
        empresa = saida::lerEmpresaDoGrupo(ce);
    escrever(u"LBLTIPO_RS_EMIT", QStringLiteral("EMPRESA"));
    // Tests whether a company was found, not whether its name has text: a group company registered
    // without a name shows an empty issuer, not the signed-in company.
    escrever(u"LBLEMITENTE", empresa ? *empresa : sessao().empresa);
}

} // namespace arv::fiscal
