// The display of the own entry NF-e view: the document record read once by its
// fiscal number and copied into the panels' captions, each by its rule; then the
// issuer from its register and the recipient, the document's company.
#include "fiscal/screens/own_entry_nfe/fiscal_subfrmnfe_proprio_entrada.h"

#include "core/db/sessao.h"
#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/exibicao_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/own_entry_nfe/proprio_entrada_dados.h"

#include <QComboBox>
#include <QLineEdit>

namespace arv::fiscal {

namespace {

using namespace vista;
namespace pe = proprio_entrada;

// The rules by which a column of the record becomes a caption.
struct Regras {
    // Held by reference: a Regras is valid only as long as the record it was built on. The panel
    // methods build theirs as a local and drop it on return.
    const RegistroDocumento &r;
    // Takes the caption's name and its new text. The panels pass a lambda that forwards to the
    // screen's own escrever, which keeps these rules free of any widget.
    std::function<void(QStringView, const QString &)> escrever;

    void valor(QStringView rotulo, QStringView coluna) const { escrever(rotulo, texto(r[coluna])); }
    // The em prefix matters: a member called data would hide the formatting function called in its
    // body, and the same holds for hora and dinheiro below.
    void emData(QStringView rotulo, QStringView coluna) const { escrever(rotulo, data(r[coluna])); }
    void emHora(QStringView rotulo, QStringView coluna) const { escrever(rotulo, hora(r[coluna])); }
    void emDinheiro(QStringView rotulo, QStringView coluna) const { escrever(rotulo, dinheiro(r[coluna])); }
    // A code and its text: a null code empties both (the code takes nuloDoCodigo)
    // and its text is not read.
    void codigo(QStringView rotulo, QStringView coluna, QStringView rotuloTexto, QStringView colunaTexto) const
    {
        // The code alone decides whether the text is looked at, so a text column that is filled
        // while its code is null is not shown. Both captions are written in either case, so
        // neither keeps a value from an earlier document.
        const db::Campo &c = r[coluna];
        escrever(rotulo, texto(c));
        escrever(rotuloTexto, c ? texto(r[colunaTexto]) : QString());
    }
    // A text shown only when both its code and it are there (the code shown nowhere).
    void soTexto(QStringView rotulo, QStringView colunaCodigo, QStringView colunaTexto) const
    {
        // Writes in every case, so a missing code or text clears the caption. The text goes out as
        // stored, without passing through texto.
        escrever(rotulo, r[colunaCodigo] && r[colunaTexto] ? *r[colunaTexto] : QString());
    }
    // A code whose text comes from a fixed table: a code the table lacks leaves
    // the text as it was.
    void fixo(QStringView rotulo, QStringView coluna, QStringView rotuloTexto,
              const std::function<QString(QStringView)> &daTabela) const
    {
        const db::Campo &c = r[coluna];
        escrever(rotulo, texto(c));
        // The null test has to come first, because the table lookup dereferences the field. An
        // empty answer from the table means an unknown code, and then only the code's caption
        // changes.
        if (!c)
            escrever(rotuloTexto, QString());
        else if (const QString t = daTabela(*c); !t.isEmpty())
            escrever(rotuloTexto, t);
    }
};

// Null, text that is not a number and values beyond 32 bits all give 0: " 42 " becomes 42, while
// "4x" and "3000000000" become 0. A caller cannot tell these from a stored 0.
qint32 inteiro(const db::Campo &c)
{
    bool ok = false;
    const qint32 n = c ? c->trimmed().toInt(&ok) : 0;
    return ok ? n : 0;
}

} // namespace

// Fills the whole view from one read of the document. Without a fiscal number nothing is touched.
// The panels come before the parties because mostrarPartes takes its keys from what they leave
// behind: the captions LBLIDtRS and LBLCRS, written by mostrarArquivoFiscal, and the member CE,
// set here.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_DADOS()
{
    const std::optional<qint32> nrFiscal = numeroFiscal();
    if (!nrFiscal)
        return;
    // Read by its fiscal number: an own outgoing NF-e or another series with the
    // same NF-e number is another document.
    const RegistroDocumento r(pe::lerDocumento(*nrFiscal));
    // When no document is found the panels, mIDTransp, mIDtEMB and CE keep what they held, but
    // mostrarPartes below still runs on those values.
    if (!r.vazio()) {
        mostrarIdentificacao(r);
        mostrarPrenota(r);
        mostrarArquivoFiscal(r);
        mostrarTotais(r);
        mostrarDespesa(r);
        mostrarCompra(r);
        mostrarTransporte(r);
        bool ok = false;
        const qint64 ce = r.texto(u"CE").toLongLong(&ok);
        // A company number that does not convert becomes an empty CE instead of 0, which is what
        // sends mostrarPartes to the signed-in company for the recipient.
        CE = ok ? std::optional<qint64>(ce) : std::nullopt;
    }
    mostrarPartes();
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarIdentificacao(const RegistroDocumento &r)
{
    // The lambda captures this and k refers to r, so k must not be stored beyond the call. The
    // other panels build theirs in the same way.
    const Regras k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    // The model code and its name come from the row that IDmDF joins, so without IDmDF there is
    // nothing to read and all three captions are cleared together.
    if (!r[u"IDmDF"]) {
        for (QStringView n : {u"LBLIDmDF", u"LBLMDF", u"LBLMODELO_FISCAL"})
            escrever(n, QString());
    } else {
        k.valor(u"LBLIDmDF", u"IDmDF");
        k.codigo(u"LBLMDF", u"mDF", u"LBLMODELO_FISCAL", u"MODELO_FISCAL");
    }
    k.valor(u"LBLSERIE", u"serie");
    escrever(u"LBLNR_DF", zeros(r[u"NR_DF"], 6));
    k.emData(u"LBLDT_DF", u"DT_DF");
    // dEmi is the document's own emission column and is shown as plain text, unlike LBLDT_DF
    // above, which takes the NF-e record's date and formats it.
    k.valor(u"LBLdhEmi", u"dEmi");
    k.valor(u"LBLVERSAO", u"Versao");
    k.valor(u"LBLverProc", u"verProc");
    // lerDocumento returns only documents of direction 0, so the table is asked for that single
    // code here.
    k.fixo(u"LBLtpNF", u"tpNF", u"LBLTIPO_NF", [](QStringView c) { return textoDoCodigo(tiposNota(), c); });
    k.fixo(u"LBLtpAmb", u"tpAmb", u"LBLAMBIENTE", [](QStringView c) { return ambiente(c); });
    k.codigo(u"LBLindPres", u"indPres", u"LBLINDICADOR_PRESENCA", u"INDICADOR_PRESENCA");

    // The emission type's text in the combo, which then cannot be opened.
    const db::Campo &tpEmis = r[u"tpEmis"];
    escrever(u"LBLtpEmis", texto(tpEmis));
    const QString textoEmis = tpEmis ? texto(r[u"TIPODE_EMISSAONFe"]) : QString();
    // The text goes straight into the line edit, which shows it without selecting an item of the
    // list. The combo has to stay editable: for one that is not, Qt's lineEdit() returns null and
    // this line would crash.
    CMBTIPODE_EMISSAONFe->lineEdit()->setText(textoEmis);
    // A null type or one without a text leaves the combo enabled or disabled as it was, with its
    // text emptied.
    if (tpEmis && !textoEmis.isEmpty())
        CMBTIPODE_EMISSAONFe->setEnabled(false);

    k.codigo(u"LBLtpImp", u"tpImp", u"LBLTIPO_IMPRESSAO", u"TIPO_IMPRESSAO");
    // A purpose without its text keeps the text's caption.
    if (const db::Campo &fin = r[u"finNFe"]; !fin) {
        escrever(u"LBLfinNFe", QString());
        escrever(u"LBLNOME_FINNFe", QString());
    } else {
        escrever(u"LBLfinNFe", *fin);
        if (const db::Campo &nome = r[u"NOME_FINNFe"])
            escrever(u"LBLNOME_FINNFe", *nome);
    }
    k.codigo(u"LBLidDest", u"idDest", u"LBLDESTINO_OPERACAO", u"DESTINO_OPERACAO");
    k.fixo(u"LBLindFinal", u"indFinal", u"LBLINDICA_FINAL", [](QStringView c) { return textoDoCodigo(consumidorFinal(), c); });
    // A null process empties its code alone.
    if (const db::Campo &proc = r[u"procEmi"]; !proc)
        escrever(u"LBLprocEmi", QString());
    else {
        escrever(u"LBLprocEmi", *proc);
        // Looked up by number, unlike the fixed codes above. A process missing from the table
        // changes the code's caption only.
        if (const QString t = textoDoNumero(processosEmissao(), *proc); !t.isEmpty())
            escrever(u"LBLPROCESSOEMISSNFE", t);
    }
    k.valor(u"LBLCHAVE", u"CHAVE");
    k.valor(u"LBLcDV", u"cDV");
    k.valor(u"LBLcNF", u"cNF");
    // The three stamps have one shape: who, date and hour of the issue, the release and the
    // registration. The names come from three separate joins to the user table, by the CUS, CF_LNF
    // and CF_RNF of the NF-e record.
    escrever(u"LBLNFe_EMITIDAPOR", carimbo(r[u"NOME_NFe"], r[u"DT_NFe"], r[u"HR_NFe"], u"-"));
    escrever(u"LBLNFe_LIBERADAPOR", carimbo(r[u"NOME_LNF"], r[u"DT_LNF"], r[u"HR_LNF"], u"-"));
    escrever(u"LBLNFe_REGISTRADAPOR", carimbo(r[u"NOME_RNF"], r[u"DT_RNF"], r[u"HR_RNF"], u"-"));
    k.valor(u"LBLNR_FISCAL", u"NR_FISCAL");
    k.codigo(u"LBLCNOP", u"CNOP", u"LBLNATUREZA_OPERACAO", u"NATUREZA_OPERACAO");
    // DT_NFe and DT_DF are the same column under two aliases, so this caption and LBLDT_DF show
    // the same day.
    k.emData(u"LBLDATA_EMISSAO", u"DT_NFe");
    k.emHora(u"LBLHORA_EMISSAO", u"HR_NFe");
    k.emData(u"LBLdSaiEnt", u"dSaiEnt");
    k.emHora(u"LBLhSaiEnt", u"hSaiEnt");
    // These two are kept on the screen object and are not written to a caption here. They are
    // replaced with each document that is found.
    mCFOP = texto(r[u"CFOP"]);
    mAAMM = texto(r[u"AAMM"]);
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarPrenota(const RegistroDocumento &r)
{
    const Regras k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    k.codigo(u"LBLPRNF", u"PRNF", u"LBLNOME_PRENOTA", u"NOME_PRENOTA");
    k.codigo(u"LBLIDtPRNF", u"IDtPRNF", u"LBLTIPO_PRENOTA", u"TIPO_PRENOTA");
    k.valor(u"LBLRMR", u"RMR");
    // Who entered the protocol and when the document was written: " - " apart.
    if (!r[u"CUS"])
        escrever(u"LBLFC_DT_HR_EM_RMR", QString());
    else if (const db::Campo &nome = r[u"NOME_RMR"]) {
        QString t = *nome;
        // The hour is nested under the date, so an hour without a date is not shown. With all
        // three the text reads name - date - hour, with only the name and date it stops after the
        // date.
        if (const db::Campo &dt = r[u"DT_EM"]) {
            t += u" - " + vista::data(dt);
            if (r[u"HR_EM"])
                t += u" - " + vista::hora(r[u"HR_EM"]);
        }
        escrever(u"LBLFC_DT_HR_EM_RMR", t);
    }
    k.codigo(u"LBLIDtRMR", u"IDtRMR", u"LBLTIPO_RMR", u"TIPO_RMR");
    k.soTexto(u"LBLTIPO_PROTOCOLO", u"IDtPSS", u"TIPO_PROTOCOLO");
    // The date leads again: without it the caption is cleared even if an hour is stored, and a
    // date without an hour stands alone.
    if (const db::Campo &dt = r[u"DT_EDF"])
        escrever(u"LBLDT_HR_EM_RMERC", r[u"HR_EDF"] ? vista::data(dt) + u" - " + vista::hora(r[u"HR_EDF"]) : vista::data(dt));
    else
        escrever(u"LBLDT_HR_EM_RMERC", QString());
    k.soTexto(u"LBLSITUACAO_RMERC", u"SitRmerc", u"SITUACAO_RMERC");
    k.codigo(u"LBLIDtRMERC", u"IDtRMERC", u"LBLTIPO_RMERC", u"TIPO_RMERC");
    k.valor(u"LBLOBSERV_RMERC", u"OBSERVACAO");
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarArquivoFiscal(const RegistroDocumento &r)
{
    const Regras k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    // Only documents with IDF_EM 0 reach this panel, by the condition in lerDocumento, so the
    // lookup concerns that one code.
    k.fixo(u"LBLIDF_EM", u"IDF_EM", u"LBLIDENTIFICAO_EMISSOR",
           [](QStringView c) { return textoDoCodigo(emissoresDocumento(), c); });
    k.codigo(u"LBLOFE", u"OFE", u"LBLOPERACAO_ESPECIFICA", u"OPERACAO_ESPECIFICA");
    k.codigo(u"LBLTLDF", u"TLDF", u"LBLLDF", u"LDF");
    // IDtOFE is not a column of the document but of the row its OFE joins, so an OFE missing from
    // that table empties this pair too.
    k.codigo(u"LBLIDtOFE", u"IDtOFE", u"LBLTIPO_OFE", u"TIPO_OFE");
    k.codigo(u"LBLIDsitdf", u"IDsitdf", u"LBLSITUACAODOCFISCAL", u"SIT_DOC");
    k.emData(u"LBLDT_LDF", u"DT_LDF");
    k.emData(u"LBLDT_VDF", u"DT_VDF");
    k.valor(u"LBLnAEF", u"nAEF");
    k.codigo(u"LBLIDtTLF", u"IDtTLF", u"LBLTIPO_TLDF", u"TIPO_TLF");
    // Null keys are written as "0" instead of being left empty. LBLIDtRS and LBLCRS are read back
    // by mostrarPartes, so these captions serve as data as well as display. Only the first pair
    // names its type; the braced ones after it take the same type.
    for (const auto &[rotulo, coluna] : {std::pair{u"LBLIDtRS", u"IDtRS"}, {u"LBLCRS", u"CRS"}, {u"LBLCMZ", u"CMZ"}})
        escrever(rotulo, r[coluna] ? *r[coluna] : QStringLiteral("0"));
}

// The totals are left to a shared routine, which gets the same record and the same way of writing
// as the other panels.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarTotais(const RegistroDocumento &r)
{
    mostrarTodosTotais({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
}

// The payable is reached through the receipt's purchase, so for a document without one the columns
// of this panel are null, apart from indPag, which is the document's own.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarDespesa(const RegistroDocumento &r)
{
    const Regras k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    k.valor(u"LBLnLDesp", u"nLDesp");
    k.valor(u"LBLNR_DESPESA", u"NR_DESPESA");
    k.codigo(u"LBLIDtDespesa", u"IDtDespesa", u"LBLDESPESA", u"TIPO_DESPESA");
    // One currency symbol, that of the payable's currency, goes to both the service and the sale
    // total.
    k.valor(u"LBLSIGLA_SERV", u"SIGLA");
    k.valor(u"LBLSIGLA_VDA", u"SIGLA");
    k.emDinheiro(u"LBLvTotServ", u"vTotServ");
    k.emDinheiro(u"LBLvTotVda", u"vTotVda");
    k.emDinheiro(u"LBLvTotFat", u"vTotLDesp");
    k.valor(u"LBLDOCUMENTO", u"DOCUMENTO");
    k.valor(u"LBLCTRLE", u"CTRLE");
    k.valor(u"LBLNR_CTRLE", u"NR_CTRLE");
    k.soTexto(u"LBLMOEDA_ORIGINAL", u"cMO", u"MOEDA_ORIGINAL");
    escrever(u"LBLCFMO", taxa(r[u"CFMO"]));
    k.emDinheiro(u"LBLvTotValor", u"vDESPESA");
    k.emDinheiro(u"LBLvOrig", u"vOrig");
    // The old screen's null texts of the discount and the change, with a point.
    escrever(u"LBLvDesc", r[u"Vdesc_Despesa"] ? dinheiro(r[u"Vdesc_Despesa"]) : QStringLiteral("0.00"));
    // Shows the same column as LBLvTotValor; no discount is subtracted here. The two captions
    // differ only in the formatter, and so in how a null is shown.
    escrever(u"LBLvLiq", dinheiroOuVazio(r[u"vDESPESA"]));
    escrever(u"LBLvPag", dinheiroOuVazio(r[u"vPag"]));
    escrever(u"LBLvTroco", r[u"vTroco"] ? dinheiro(r[u"vTroco"]) : QStringLiteral("0.00"));
    if (!r[u"fOPFI"]) {
        for (QStringView n : {u"LBLfOpfi", u"LBLFORMA_OPFI", u"LBLTIPO_OPFI"})
            escrever(n, QString());
    } else {
        k.valor(u"LBLfOpfi", u"fOPFI");
        // The type is read from the row of the form of payment, so it can only be looked up once
        // fOPFI is known to be set.
        k.codigo(u"LBLtOpfi", u"tOPFI", u"LBLTIPO_OPFI", u"TIPO_OPFI");
        k.valor(u"LBLFORMA_OPFI", u"FORMA_OPFI");
    }
    k.codigo(u"LBLOPFI", u"OPFI", u"LBLOPERACAO_FINANCEIRA", u"OPERACAO_FINANCEIRA");
    k.valor(u"LBLTPAR", u"Tpar");
    k.codigo(u"LBLpOPFI", u"pOPFI", u"LBLPRAZO_OPFI", u"PRAZO_OPFI");
    k.emData(u"LBLDT_VCTO", u"DT_VCTO");
    k.valor(u"LBLindPag", u"indPag");
    // tPag belongs to the financial operation's row and follows OPFI, while indPag comes from the
    // document.
    k.valor(u"LBLtPag", u"tPag");
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarCompra(const RegistroDocumento &r)
{
    const Regras k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    // Stored before the test below, which reads the member, so the decision is made on this
    // document's kind and not on the previous one's.
    mIDbxOCF = vista::inteiro16(r[u"IDbxOCF"]);
    // With the list of OCFs (kind 3) the single order keeps its caption.
    if (mIDbxOCF != 3) {
        // Three outcomes: no order clears the caption, an order without an item stands alone, and
        // one with an item gets " - ITEM " and the item at width 3.
        const db::Campo &ordem = r[u"ORDEM_COMPRA"];
        if (!ordem)
            escrever(u"LBLOCF", QString());
        else if (const db::Campo &item = r[u"ITEM"])
            escrever(u"LBLOCF", *ordem + u" - ITEM " + zeros(item, 3));
        else
            escrever(u"LBLOCF", *ordem);
    }
    // A missing number is shown as "0", not as an empty caption. When there are several, these are
    // the lowest live supplier order of the receipt's first OCF and the receipt's lowest live
    // purchase.
    escrever(u"LBLNR_PCFOR", r[u"NR_PCFOR"] ? *r[u"NR_PCFOR"] : QStringLiteral("0"));
    escrever(u"LBLnCPRA", r[u"nCPRA"] ? *r[u"nCPRA"] : QStringLiteral("0"));
    k.soTexto(u"LBLNOME_AQUISICAO", u"IDtAQMerc", u"NOME_AQUISICAO");
    k.soTexto(u"LBLNOME_ESTOQUE", u"TE", u"NOME_ESTOQUE");
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarTransporte(const RegistroDocumento &r)
{
    const Regras k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    // A document without a live transport sets 0, the same value that ChaveVolumes starts from.
    // Together with mIDtEMB below it forms the key by which the volume grid chooses its source.
    mIDTransp = inteiro(r[u"IDTransp"]);
    k.codigo(u"LBLModFrete", u"ModFrete", u"LBLMODALIDADE_FRETE", u"MODALIDADE_FRETE");
    k.codigo(u"LBLcFRETE", u"cFRETE", u"LBLNOME_FRETE", u"NOME_FRETE");
    k.codigo(u"LBLIDtCTRLR", u"IDtCTRLR", u"LBLTIPO_CTRLR", u"TIPO_CTRLR");
    k.soTexto(u"LBLTRANSPORTADORA", u"cTP", u"TRANSPORTADORA");
    k.soTexto(u"LBLTIPO_COLETA", u"TTCM", u"TIPO_COLETA");
    // Comes from the first volume row of the transport. Type 2 makes the volume grid list the
    // seals, any other type the receipt's detail lines, so this must be set before that grid is
    // loaded.
    mIDtEMB = vista::inteiro16(r[u"IDtEMB"]);
    k.soTexto(u"LBLTIPO_EMB", u"IDtEMB", u"TIPO_EMB");
    k.valor(u"LBLQTD_VOL", u"QTD_VOL");
    k.valor(u"LBLinfAdFisco", u"infAdFisco");
    k.valor(u"LBLinfAdCpl", u"infAdCpl");
    // A document without a status shows code "0" with an empty text, so the status text of an
    // earlier document does not remain.
    if (const db::Campo &sps = r[u"SPS"]) {
        escrever(u"LBLSPS", *sps);
        k.valor(u"LBLSTATUS_ARVENTIS", u"STATUS");
    } else {
        escrever(u"LBLSPS", QStringLiteral("0"));
        escrever(u"LBLSTATUS_ARVENTIS", QString());
    }
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::mostrarPartes()
{
    // The issuer from the register of its type, any type of the party-type map.
    if (const std::optional<qint32> crs = numero(u"LBLCRS")) {
        // When the register has no such party, the issuer's name and type captions stay as they
        // were.
        if (const std::optional<db::Linha> p = pe::lerEmitente(numero(u"LBLIDtRS").value_or(0), *crs)) {
            if (const db::Campo &tipo = p->campo(u"TIPO_RS"))
                escrever(u"LBLTIPO_RS_EMIT", *tipo);
            const db::Campo &razao = p->campo(u"RAZAO_SOCIAL");
            // The order of the tests counts: a null RAZAO_SOCIAL empties the caption even for a
            // branch that has a NOME_FILIAL. With it set, a party whose CADASTRO is FILIAL shows
            // the branch name, any other the company name.
            if (!razao)
                escrever(u"LBLEMITENTE", QString());
            else if (p->campo(u"CADASTRO") == QStringLiteral("FILIAL"))
                escrever(u"LBLEMITENTE", texto(p->campo(u"NOME_FILIAL")));
            else
                escrever(u"LBLEMITENTE", *razao);
        }
    }
    // The recipient is the document's own company; the signed-in one only when
    // the document names none.
    escrever(u"LBLTIPO_RS_Dest", QStringLiteral("EMPRESA"));
    std::optional<QString> nome;
    if (CE)
        nome = pe::nomeDaEmpresa(static_cast<qint32>(*CE));
    // The session's company is used when CE is empty and also when the lookup finds no name for
    // it.
    escrever(u"LBLDESTINATARIO", nome ? *nome : sessao().empresa);
}

} // namespace arv::fiscal
