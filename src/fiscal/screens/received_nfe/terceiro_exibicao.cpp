// The display of the received NF-e view: the document record read once by its
// model and fiscal number and copied into the panels' captions, each by its rule;
// then the issuer from its register and the recipient, the document's company.
#include "fiscal/screens/received_nfe/fiscal_subfrmnfe_terceiro.h"

#include "core/db/sessao.h"
#include "core/ui/mensagens.h"
#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/exibicao_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/received_nfe/terceiro_dados.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <span>

namespace arv::fiscal {

using namespace Qt::StringLiterals;

namespace {

using namespace vista;

// How a column becomes its label's caption.
enum class Forma { Valor, Data, Hora, Dinheiro };

struct Coluna {
    QStringView rotulo;
    QStringView coluna;
    Forma forma = Forma::Valor;
};

QString formatar(const db::Campo &c, Forma f)
{
    switch (f) {
    case Forma::Valor: return texto(c);
    case Forma::Data: return data(c);
    case Forma::Hora: return hora(c);
    case Forma::Dinheiro: return dinheiro(c);
    }
    return texto(c);
}

// Writes each label of a table from its column.
using Escritor = std::function<void(QStringView, const QString &)>;
void escreverColunas(const RegistroDocumento &r, std::span<const Coluna> tabela, const Escritor &escrever)
{
    for (const Coluna &k : tabela)
        escrever(k.rotulo, formatar(r[k.coluna], k.forma));
}

// A code and its text from a reference table: a null code empties both, and the
// text is read only when the code is there.
struct CodigoTexto {
    QStringView rotulo, coluna, rotuloTexto, colunaTexto;
};

// A text shown only when its code and it are both there; the code is shown nowhere.
struct SoTexto {
    QStringView rotulo, colunaCodigo, colunaTexto;
};

void escreverCodigo(const RegistroDocumento &r, const CodigoTexto &k, const Escritor &escrever)
{
    const db::Campo &c = r[k.coluna];
    escrever(k.rotulo, texto(c));
    escrever(k.rotuloTexto, c ? texto(r[k.colunaTexto]) : QString());
}

void escreverSoTexto(const RegistroDocumento &r, const SoTexto &k, const Escritor &escrever)
{
    escrever(k.rotulo, r[k.colunaCodigo] && r[k.colunaTexto] ? *r[k.colunaTexto] : QString());
}

} // namespace

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_DADOS()
{
    const std::optional<qint32> nrFiscal = numero(u"LBLNR_FISCAL");
    if (!nrFiscal)
        return;
    const RegistroDocumento r(terceiro::lerDocumento(numero(u"LBLIDmDF").value_or(0), *nrFiscal));
    // A document of own issue has its own view; this one shows nothing of it.
    if (!r.vazio() && r.texto(u"IDF_EM").trimmed() == u"0") {
        ui::MSG(u"A Prenota Fiscal Refere se Uma Prenota de Emissão Propria.!!-Utlize o Processo Correto para Consulta"_s,
                QString(), this);
        LBLPROCESSO = ui::modo::INICIAR.toString();
        return;
    }
    if (!r.vazio()) {
        mostrarIdentificacao(r);
        mostrarPrenota(r);
        mostrarTotais(r);
        mostrarDespesa(r);
        mostrarCompra(r);
        mostrarTransporte(r);
        bool ok = false;
        const qint64 ce = r.texto(u"CE").toLongLong(&ok);
        CE = ok ? std::optional<qint64>(ce) : std::nullopt;
    }
    guardarProcedimento(u"MOSTRAR_RAZAO", [this] { MOSTRAR_RAZAO(); });
    ITENS->CARREGAR_GRIDPEDIDO(numero(u"LBLNR_FISCAL"));
}

void FISCAL_SUBFRMNFe_TERCEIRO::mostrarIdentificacao(const RegistroDocumento &r)
{
    const Escritor esc = [this](QStringView n, const QString &t) { escrever(n, t); };
    const auto codigo = [&](const CodigoTexto &k) { escreverCodigo(r, k, esc); };
    // A code whose text is fixed: a code the table lacks keeps the text's caption.
    const auto fixo = [&](QStringView rotulo, QStringView coluna, QStringView rotuloTexto,
                          const std::function<QString(QStringView)> &daTabela) {
        const db::Campo &c = r[coluna];
        escrever(rotulo, texto(c));
        if (!c)
            escrever(rotuloTexto, QString());
        else if (const QString t = daTabela(*c); !t.isEmpty())
            escrever(rotuloTexto, t);
    };

    if (!r[u"IDmDF"]) {
        for (QStringView n : {u"LBLIDmDF", u"LBLMDF", u"LBLMODELO_FISCAL"})
            escrever(n, QString());
    } else {
        escrever(u"LBLIDmDF", *r[u"IDmDF"]);
        codigo({u"LBLMDF", u"mDF", u"LBLMODELO_FISCAL", u"MODELO_FISCAL"});
    }
    static constexpr Coluna kCabecalho[] = {
        {u"LBLSERIE", u"serie"},
        {u"LBLDT_DF", u"DT_DF", Forma::Data},
        {u"LBLdhEmi", u"dEmi"},
        {u"LBLVERSAO", u"Versao"},
        {u"LBLverProc", u"verProc"},
    };
    escreverColunas(r, kCabecalho, esc);
    escrever(u"LBLNR_DF", zeros(r[u"NR_DF"], 6));
    fixo(u"LBLtpNF", u"tpNF", u"LBLTIPO_NF", [](QStringView c) { return textoDoCodigo(tiposNota(), c); });
    fixo(u"LBLtpAmb", u"tpAmb", u"LBLAMBIENTE", [](QStringView c) { return ambiente(c); });
    codigo({u"LBLindPres", u"indPres", u"LBLINDICADOR_PRESENCA", u"INDICADOR_PRESENCA"});

    // The emission type's text in the combo, which then cannot be opened.
    const db::Campo &tpEmis = r[u"tpEmis"];
    escrever(u"LBLtpEmis", texto(tpEmis));
    const QString textoEmis = tpEmis ? texto(r[u"TIPODE_EMISSAONFe"]) : QString();
    CMBTIPODE_EMISSAONFe->lineEdit()->setText(textoEmis);
    CMBTIPODE_EMISSAONFe->setEnabled(!(tpEmis && !textoEmis.isEmpty()));

    codigo({u"LBLtpImp", u"tpImp", u"LBLTIPO_IMPRESSAO", u"TIPO_IMPRESSAO"});
    // A purpose without its text keeps the text's caption.
    if (const db::Campo &fin = r[u"finNFe"]; !fin) {
        escrever(u"LBLfinNFe", QString());
        escrever(u"LBLNOME_FINNFe", QString());
    } else {
        escrever(u"LBLfinNFe", *fin);
        if (const db::Campo &nome = r[u"NOME_FINNFe"])
            escrever(u"LBLNOME_FINNFe", *nome);
    }
    codigo({u"LBLidDest", u"idDest", u"LBLDESTINO_OPERACAO", u"DESTINO_OPERACAO"});
    fixo(u"LBLindFinal", u"indFinal", u"LBLINDICA_FINAL", [](QStringView c) { return textoDoCodigo(consumidorFinal(), c); });
    // A null process empties its code alone.
    if (const db::Campo &p = r[u"procEmi"]; !p)
        escrever(u"LBLprocEmi", QString());
    else {
        escrever(u"LBLprocEmi", *p);
        if (const QString t = textoDoNumero(processosEmissao(), *p); !t.isEmpty())
            escrever(u"LBLPROCESSOEMISSNFE", t);
    }
    static constexpr Coluna kChave[] = {
        {u"LBLCHAVE", u"CHAVE"},
        {u"LBLcDV", u"cDV"},
        {u"LBLcNF", u"cNF"},
        {u"LBLNR_FISCAL", u"NR_FISCAL"},
    };
    escreverColunas(r, kChave, esc);
    codigo({u"LBLCNOP", u"CNOP", u"LBLNATUREZA_OPERACAO", u"NATUREZA_OPERACAO"});
    codigo({u"LBLPRNF", u"PRNF", u"LBLNOME_PRENOTA", u"NOME_PRENOTA"});
    // A null pre-note type keeps its code's caption.
    if (r[u"IDtPRNF"])
        codigo({u"LBLIDtPRNF", u"IDtPRNF", u"LBLTIPO_PRENOTA", u"TIPO_PRENOTA"});
    else
        escrever(u"LBLTIPO_PRENOTA", QString());
    codigo({u"LBLOFE", u"OFE", u"LBLOPERACAO_ESPECIFICA", u"OPERACAO_ESPECIFICA"});
}

void FISCAL_SUBFRMNFe_TERCEIRO::mostrarPrenota(const RegistroDocumento &r)
{
    const Escritor esc = [this](QStringView n, const QString &t) { escrever(n, t); };
    const auto codigo = [&](const CodigoTexto &k) { escreverCodigo(r, k, esc); };
    const auto soTexto = [&](const SoTexto &k) { escreverSoTexto(r, k, esc); };
    escrever(u"LBLRMR", texto(r[u"RMR"]));
    // Who registered the document row and when: " - " apart; a user without a
    // name keeps the caption.
    if (!r[u"CUS"])
        escrever(u"LBLFC_DT_HR_EM_RMR", QString());
    else if (const db::Campo &nome = r[u"NOME_RMR"]) {
        QString t = *nome;
        if (const db::Campo &dt = r[u"DT_EM"]) {
            t += u" - " + vista::data(dt);
            if (r[u"HR_EM"])
                t += u" - " + vista::hora(r[u"HR_EM"]);
        }
        escrever(u"LBLFC_DT_HR_EM_RMR", t);
    }
    codigo({u"LBLIDtRMR", u"IDtRMR", u"LBLTIPO_RMR", u"TIPO_RMR"});
    soTexto({u"LBLTIPO_PROTOCOLO", u"IDtPSS", u"TIPO_PROTOCOLO"});
    if (const db::Campo &dt = r[u"DT_EDF"])
        escrever(u"LBLDT_HR_EM_RMERC", r[u"HR_EDF"] ? vista::data(dt) + u" - " + vista::hora(r[u"HR_EDF"]) : vista::data(dt));
    else
        escrever(u"LBLDT_HR_EM_RMERC", QString());
    soTexto({u"LBLSITUACAO_RMERC", u"SitRmerc", u"SITUACAO_RMERC"});
    codigo({u"LBLIDtRMERC", u"IDtRMERC", u"LBLTIPO_RMERC", u"TIPO_RMERC"});
    escrever(u"LBLOBSERV_RMERC", texto(r[u"OBSERVACAO"]));
    // The XML import that brought the document in.
    escrever(u"LBLVNRXML", texto(r[u"VNRXML"]));
    escrever(u"LBLFC_DT_HR_XML", carimbo(r[u"NOME_XML"], r[u"DT_XML"], r[u"HR_XML"], u"-"));
    escrever(u"LBLnAEF", texto(r[u"nAEF"]));
    mAAMM = texto(r[u"AAMM"]);
    escrever(u"LBLIDF_EM", texto(r[u"IDF_EM"]));
    if (!r[u"IDF_EM"])
        escrever(u"LBLIDENTIFICA_EMITENTE", QString());
    else if (const QString t = textoDoCodigo(emissoresDocumento(), *r[u"IDF_EM"]); !t.isEmpty())
        escrever(u"LBLIDENTIFICA_EMITENTE", t);
    codigo({u"LBLTLDF", u"TLDF", u"LBLLDF", u"LDF"});
    codigo({u"LBLIDtTLF", u"IDtTLF", u"LBLTIPO_TLDF", u"TIPO_TLF"});
    codigo({u"LBLIDtOFE", u"IDtOFE", u"LBLTIPO_OFE", u"TIPO_OFE"});
    codigo({u"LBLIDsitdf", u"IDsitdf", u"LBLSITUACAODOCFISCAL", u"SIT_DOC"});
    static constexpr Coluna kLivro[] = {
        {u"LBLDT_LDF", u"DT_LDF", Forma::Data},
        {u"LBLDT_VDF", u"DT_VDF", Forma::Data},
        {u"LBLdSaiEnt", u"dSaiEnt", Forma::Data},
        {u"LBLhSaiEnt", u"hSaiEnt", Forma::Hora},
    };
    escreverColunas(r, kLivro, esc);
    for (const auto &[rotulo, coluna] : {std::pair{u"LBLIDtRS", u"IDtRS"}, {u"LBLCRS", u"CRS"}, {u"LBLCMZ", u"CMZ"}})
        escrever(rotulo, r[coluna] ? *r[coluna] : u"0"_s);
}

void FISCAL_SUBFRMNFe_TERCEIRO::mostrarTotais(const RegistroDocumento &r)
{
    mostrarTotaisNfe({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
}

void FISCAL_SUBFRMNFe_TERCEIRO::mostrarDespesa(const RegistroDocumento &r)
{
    const Escritor esc = [this](QStringView n, const QString &t) { escrever(n, t); };
    const auto codigo = [&](const CodigoTexto &k) { escreverCodigo(r, k, esc); };
    static constexpr Coluna kDespesa[] = {
        {u"LBLnLDesp", u"nLDesp"},
        {u"LBLNR_DESPESA", u"NR_DESPESA"},
        {u"LBLvTotServ", u"vTotServ", Forma::Dinheiro},
        {u"LBLvTotVda", u"vTotVda", Forma::Dinheiro},
        {u"LBLvTotFat", u"vTotLDesp", Forma::Dinheiro},
        {u"LBLDOCUMENTO", u"DOCUMENTO"},
        {u"LBLvTotFRETE", u"vTotFRETE", Forma::Dinheiro},
        {u"LBLvTotSEGURO", u"vTotSEGURO", Forma::Dinheiro},
        {u"LBLvTotDESC", u"vTotDESC", Forma::Dinheiro},
        // The control and currency labels the own entry view fills from the same row.
        {u"LBLCTRLE", u"CTRLE"},
        {u"LBLNR_CTRLE", u"NR_CTRLE"},
        {u"LBLSIGLA_SERV", u"SIGLA"},
        {u"LBLSIGLA_VDA", u"SIGLA"},
        {u"LBLcMO", u"cMO"},
        {u"LBLvTotOUTROS", u"vTotOUTROS", Forma::Dinheiro},
        {u"LBLvTotIPI", u"vTotIPI", Forma::Dinheiro},
        {u"LBLvTotIST", u"vTotIST", Forma::Dinheiro},
        {u"LBLvTotValor", u"vDESPESA", Forma::Dinheiro},
        {u"LBLvOrig", u"vOrig", Forma::Dinheiro},
        {u"LBLTPAR", u"Tpar"},
        {u"LBLDT_VCTO", u"DT_VCTO", Forma::Data},
    };
    escreverColunas(r, kDespesa, esc);
    escrever(u"LBLMOEDA_ORIGINAL", r[u"cMO"] && r[u"MOEDA_ORIGINAL"] ? *r[u"MOEDA_ORIGINAL"] : QString());
    escrever(u"LBLCFMO", taxa(r[u"CFMO"]));
    // The old screen's null texts of the discount and the change, with a point.
    escrever(u"LBLvDesc", r[u"Vdesc_Despesa"] ? dinheiro(r[u"Vdesc_Despesa"]) : u"0.00"_s);
    escrever(u"LBLvLiq", dinheiroOuVazio(r[u"vDESPESA"]));
    escrever(u"LBLvPag", dinheiroOuVazio(r[u"vPag"]));
    escrever(u"LBLvTroco", r[u"vTroco"] ? dinheiro(r[u"vTroco"]) : u"0.00"_s);
    if (!r[u"fOPFI"]) {
        for (QStringView n : {u"LBLfOpfi", u"LBLFORMA_OPFI", u"LBLTIPO_OPFI"})
            escrever(n, QString());
    } else {
        escrever(u"LBLfOpfi", *r[u"fOPFI"]);
        if (!r[u"tOPFI"]) {
            escrever(u"LBLTIPO_OPFI", QString());
            escrever(u"LBLtOpfi", QString());
        } else {
            escrever(u"LBLtOpfi", *r[u"tOPFI"]);
            escrever(u"LBLTIPO_OPFI", texto(r[u"TIPO_OPFI"]));
        }
        escrever(u"LBLFORMA_OPFI", texto(r[u"FORMA_OPFI"]));
    }
    codigo({u"LBLOPFI", u"OPFI", u"LBLOPERACAO_FINANCEIRA", u"OPERACAO_FINANCEIRA"});
    codigo({u"LBLpOPFI", u"pOPFI", u"LBLPRAZO_OPFI", u"PRAZO_OPFI"});
}

void FISCAL_SUBFRMNFe_TERCEIRO::mostrarCompra(const RegistroDocumento &r)
{
    mIDbxOCF = inteiro16(r[u"IDbxOCF"]);
    // With the list of OCFs (kind 3) the single order keeps its captions.
    if (mIDbxOCF == 3)
        return;
    if (const db::Campo &nr = r[u"NR_OCF"]) {
        escrever(u"LBLNROCF", *nr);
        escrever(u"LBLORDEMCOMPRA", texto(r[u"OCF"]));
    } else {
        escrever(u"LBLNROCF", QString());
        escrever(u"LBLORDEMCOMPRA", QString());
    }
}

void FISCAL_SUBFRMNFe_TERCEIRO::mostrarTransporte(const RegistroDocumento &r)
{
    const Escritor esc = [this](QStringView n, const QString &t) { escrever(n, t); };
    const auto soTexto = [&](const SoTexto &k) { escreverSoTexto(r, k, esc); };
    soTexto({u"LBLMODALIDADE_FRETE", u"ModFrete", u"MODALIDADE_FRETE"});
    soTexto({u"LBLNOME_FRETE", u"cFRETE", u"NOME_FRETE"});
    soTexto({u"LBLTRANSPORTADORA", u"cTP", u"TRANSPORTADORA"});
    escrever(u"LBLinfAdFisco", texto(r[u"infAdFisco"]));
    escrever(u"LBLinfAdCpl", texto(r[u"infAdCpl"]));
    // A document without status keeps the kept status as it was.
    if (const db::Campo &sps = r[u"SPS"]) {
        mSPS = inteiro16(sps);
        escrever(u"LBLSTATUS_ARVENTIS", texto(r[u"STATUS"]));
    } else {
        escrever(u"LBLSTATUS_ARVENTIS", QString());
    }
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_RAZAO()
{
    const std::optional<qint32> crs = numero(u"LBLCRS");
    if (!crs)
        return;
    // The party from the register of its type, any type of the party-type map; a
    // type without a register leaves the issuer as it is. It is read, and a
    // missing row told, whatever role the document gives it.
    const terceiro::Emitente e = terceiro::lerEmitente(numero(u"LBLIDtRS").value_or(0), *crs);
    if (e.tipoConhecido && !e.linha)
        ui::MSG(u"NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !"_s, QString(), this);
    // A document issued by the party: the party is the issuer and the document's
    // company the recipient. Any other flag gives neither a role.
    if (legendaDe(u"LBLIDF_EM") != u"1")
        return;
    if (e.linha) {
        if (const db::Campo &tipo = e.linha->campo(u"TIPO_RS"))
            escrever(u"LBLTIPO_RS_EMIT", *tipo);
        const db::Campo &razao = e.linha->campo(u"RAZAO_SOCIAL");
        if (!razao)
            escrever(u"LBLEMITENTE", QString());
        else if (e.linha->campo(u"CADASTRO") == u"FILIAL"_s)
            escrever(u"LBLEMITENTE", texto(e.linha->campo(u"NOME_FILIAL")));
        else
            escrever(u"LBLEMITENTE", *razao);
    }
    // The recipient is the document's own company when it is one of the group;
    // the signed-in one when the document names none, or one no longer in the
    // register.
    QString nome = sessao().empresa;
    if (CE) {
        if (const std::optional<QString> daEmpresa = terceiro::nomeDaEmpresa(static_cast<qint32>(*CE)))
            nome = *daEmpresa;
    }
    escrever(u"LBLTIPO_RS_Dest", u"EMPRESA"_s);
    escrever(u"LBLDESTINATARIO", nome);
}

} // namespace arv::fiscal
