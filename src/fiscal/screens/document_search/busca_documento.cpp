#include "fiscal/screens/document_search/busca_documento.h"

#include "checks/protocolos.h"
#include "core/db/conexao.h"
#include "fiscal/conversoes.h"
#include "fiscal/localizar_documento.h"
#include "fiscal/nfse.h"
#include "fiscal/prenota.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QStringList>

namespace arv::fiscal::docfiscal {

namespace {

long long n(qint64 v)
{
    return static_cast<long long>(v);
}

// A conversion's answer: 0 names no document.
std::optional<qint32> talvez(qint32 v)
{
    return v != 0 ? std::optional<qint32>(v) : std::nullopt;
}

// A typed number as the gates take it: one wider than a key names no protocol.
qint32 comoChave(qint64 v)
{
    return cabe32(v) ? static_cast<qint32>(v) : -1;
}

ResultadoBusca recusa(const std::optional<db::Aviso> &aviso, const Numeros &numeros, bool limparNumero = false)
{
    ResultadoBusca r;
    r.aviso = aviso;
    r.limparNumero = limparNumero;
    r.numeros = numeros;
    return r;
}

ResultadoBusca recusa(const Veredito &v, const Numeros &numeros, bool limparNumero = false)
{
    return recusa(v.aviso, numeros, limparNumero);
}

const QStringList kNumerosNfe = {QStringLiteral("NR DF"), QStringLiteral("NR NFE"), QStringLiteral("NR NFA"),
                                 QStringLiteral("NR NFS")};
// Only "NR DF" asks whether several parties share another party's number (and
// lists them then); the other number modes open the number's own document.
const QString kNumeroContado = QStringLiteral("NR DF");

// The live document of the issuer's number table with that number, of the chosen
// model and direction, the lowest fiscal number first.
std::optional<qint32> fiscalDoNumero(db::Conexao &c, Emissor e, qint64 numero, qint32 modelo, const QString &direcao)
{
    if (!cabe32(numero))
        return std::nullopt;
    db::Consulta q = documentoPorNumero(e, QStringLiteral("F.NR_FISCAL"), numero, modelo);
    if (const std::optional<int> tp = direcaoDoTexto(direcao, Leitor::Nfse))
        q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
    q.add(QStringLiteral("AND A.SIT_REG = 'E' AND F.SIT_REG = 'E' ORDER BY F.NR_FISCAL LIMIT 1"));
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    return talvez(static_cast<qint32>(r.primeira().inteiro(u"NR_FISCAL")));
}

// What the header of an NF-e number's document says to the detail screen's
// liveness check: its issuer flag and direction.
struct CabecalhoLido {
    std::optional<qint32> nrFiscal;
    std::optional<qint64> idfEm;
    std::optional<qint64> tpNf;
};

// An NF-e number in one read where the search would take three: whether any
// header of the model and direction carries it in the issuer's number table,
// deleted and reversed ones included (the first check); the lowest one live in
// both tables (the number's document); and that header's issuer and direction,
// which the liveness check reads. Nothing when the first check and the lookup
// would not read the same rows (service invoices, an issuer or width they read
// otherwise): the search then asks them one by one.
struct NumeroNfe {
    bool existe = false;
    CabecalhoLido vivo;
};

std::optional<NumeroNfe> lerNumeroNfe(db::Conexao &c, const Escolhas &e, qint64 numero)
{
    const std::optional<Emissor> pelaLista = emissorDoTexto(e.emissor, Leitor::Nfse);
    if (e.direcao.isEmpty() || e.modelo == 99 || !pelaLista
        || pelaLista != emissorDoCodigo(e.emissor.isEmpty() ? -1 : e.emissor.toLongLong()) || !cabe16(e.modelo)
        || !cabe32(numero))
        return std::nullopt;
    db::Consulta q = documentoPorNumero(
        *pelaLista,
        QStringLiteral("F.NR_FISCAL, F.IDF_EM, F.tpNf, COALESCE(F.SIT_REG = 'E' AND A.SIT_REG = 'E', 0) AS VIVO"),
        numero, e.modelo);
    if (const std::optional<int> tp = direcaoDoTexto(e.direcao, Leitor::Nfse))
        q.add(QStringLiteral("AND F.tpNf = ?"), {*tp});
    q.add(QStringLiteral("ORDER BY VIVO DESC, F.NR_FISCAL LIMIT 1"));
    const db::Resultado r = c.consultar(q);
    NumeroNfe n;
    if (r.vazio())
        return n;
    n.existe = true;
    const db::Linha &l = r.primeira();
    if (l.inteiro(u"VIVO") == 1) {
        n.vivo.nrFiscal = talvez(static_cast<qint32>(l.inteiro(u"NR_FISCAL")));
        n.vivo.idfEm = l.numero(u"IDF_EM");
        n.vivo.tpNf = l.numero(u"tpNf");
    }
    return n;
}

// A key opens its screen only while its document is live and is of the issuer
// and model chosen (an own NF-e also of the direction chosen, which picks its
// screen); the direction the NF-e's header has goes into the key.
// A header read with the number (live, of the model chosen) answers without
// another read.
bool documentoVivo(db::Conexao &c, ChaveDocumento &k, qint32 direcao, const std::optional<CabecalhoLido> &lido)
{
    if (modeloNfe(k.modelo)) {
        if (!k.nrFiscal)
            return false;
        const qint64 idfEm = k.emissor == Emissor::Proprio ? 0 : 1;
        std::optional<qint64> tp;
        if (lido && lido->nrFiscal == k.nrFiscal) {
            if (lido->idfEm != idfEm)
                return false;
            tp = lido->tpNf;
        } else {
            const db::Resultado r = c.consultar(
                QStringLiteral("SELECT tpNf FROM FISCAL_ARQLF WHERE NR_FISCAL = ? AND SIT_REG = 'E' AND IDF_EM = ? "
                               "AND IDmDF = ?"),
                {n(*k.nrFiscal), idfEm, n(k.modelo)});
            if (r.vazio())
                return false;
            tp = r.primeira().numero(u"tpNf");
        }
        if (k.emissor == Emissor::Proprio && tp != direcao)
            return false;
        k.tpNF = tp ? std::optional<qint32>(static_cast<qint32>(*tp)) : std::nullopt;
        return true;
    }
    if (k.prNfse)
        return c.valor(QStringLiteral("SELECT 1 FROM fiscal_arqlf_nfse WHERE PR_NFSe = ? AND SIT_REG = 'E' LIMIT 1"),
                       {n(*k.prNfse)})
            .has_value();
    if (k.nrLcdf)
        return c.valor(QStringLiteral("SELECT 1 FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF = ? "
                                      "AND SIT_REG = 'E' LIMIT 1"),
                       {n(*k.nrLcdf)})
            .has_value();
    return false;
}

// The document found opens its screen, once it proves live.
ResultadoBusca detalhe(db::Conexao &c, const Escolhas &e, Emissor emissor, const Numeros &numeros,
                       const std::optional<CabecalhoLido> &lido)
{
    ChaveDocumento k;
    k.emissor = emissor;
    k.modelo = e.modelo;
    ResultadoBusca r;
    r.numeros = numeros;
    if (modeloNfe(e.modelo)) {
        k.nrFiscal = numeros.NR_FISCAL;
        r.modo = emissor == Emissor::Proprio ? QStringLiteral("DETALHAR NFe PROPRIA")
                                             : QStringLiteral("DETALHAR NFe TERCEIRO");
    } else {
        if (emissor == Emissor::Proprio)
            k.prNfse = numeros.NR_PRNFSe;
        else
            k.nrLcdf = numeros.NR_LCDF;
        r.modo = emissor == Emissor::Proprio ? QStringLiteral("DETALHAR NFSe PROPRIA")
                                             : QStringLiteral("DETALHAR NFSe TERCEIRO");
    }
    if (!documentoVivo(c, k, e.tpNF, lido))
        return recusa(recusaSimples(textoNaoLocalizado()).aviso, numeros);
    r.desfecho = Desfecho::Detalhe;
    r.chave = k;
    return r;
}

// The found number goes to the screen of the issuer and model; another party's
// NF-e number names one document only when no other issuer has it too.
ResultadoBusca despachar(db::Conexao &c, const Escolhas &e, const QString &tipo, const Numeros &numeros,
                         const std::optional<CabecalhoLido> &lido = std::nullopt)
{
    if (e.emissor.isEmpty())
        return recusa(recusaSimples(QStringLiteral("NÃO FOI SELECIONADO TIPO DE EMISSOR DO DOCUMENTO FISCAL - POR "
                                                   "FAVOR INFORME O EMISSOR DO DOCUMENTO QUE DESEJA PESQUISAR"))
                          .aviso,
                      numeros);
    if (e.mDF.isEmpty())
        return recusa(recusaSimples(QStringLiteral("NÃO FOI SELECIONADO O MODELO DO DOCUMENTO FISCAL - POR FAVOR "
                                                   "INFORME O MODELO DO DOCUMENTO QUE DESEJA PESQUISAR"))
                          .aviso,
                      numeros);
    const bool comTela = modeloNfe(e.modelo) || modeloNfse(e.modelo);
    ResultadoBusca semDetalhe;
    semDetalhe.desfecho = Desfecho::SemDetalhe;
    semDetalhe.numeros = numeros;
    if (e.emissor == u"0")
        return comTela ? detalhe(c, e, Emissor::Proprio, numeros, lido) : semDetalhe;
    if (e.emissor != u"1")
        return semDetalhe;
    QString resposta = QStringLiteral("U");
    if (tipo == kNumeroContado) {
        resposta.clear();
        if (comTela)
            resposta = CONSISTIR_NR_DF_TERCEIRO(c, kPse, modeloNfse(e.modelo) ? QStringLiteral("NR NFSE")
                                                                              : QStringLiteral("NR NFE"),
                                                numeros.NR_DF.value_or(0));
    }
    if (resposta != u"U") {
        ResultadoBusca r;
        r.desfecho = Desfecho::Varios;
        r.numeros = numeros;
        r.modo = QStringLiteral("DETALHADO+1");
        return r;
    }
    return comTela ? detalhe(c, e, Emissor::Terceiro, numeros, lido) : semDetalhe;
}

} // namespace

QString textoNaoLocalizado()
{
    return QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
}

ResultadoBusca buscarPorNumero(const Escolhas &e, const QString &tipo, std::optional<qint64> lido)
{
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    const qint64 emissorCodigo = e.emissor.toLongLong();
    const std::optional<Emissor> emissor = emissorDoCodigo(e.emissor.isEmpty() ? -1 : emissorCodigo);
    // Text that reads as no number names no document: a protocol is not looked for,
    // and the other lookups, conversions included, are given a number no key has.
    const qint64 numero = lido.value_or(-1);
    Numeros nr;
    if (kNumerosNfe.contains(tipo)) {
        if (lido)
            nr.NR_DF = comoChave(numero);
        if (const std::optional<NumeroNfe> lidoNfe = lido ? lerNumeroNfe(c, e, numero) : std::nullopt) {
            if (!lidoNfe->existe)
                return recusa(recusaSimples(textoNaoLocalizado()), nr);
            nr.NR_FISCAL = lidoNfe->vivo.nrFiscal;
            return despachar(c, e, tipo, nr, lidoNfe->vivo);
        }
        if (Veredito v = LOCALIZAR_NFSE(c, e.emissor, e.modelo, e.direcao, lido); !v)
            return recusa(v, nr);
        if (emissor)
            nr.NR_FISCAL = fiscalDoNumero(c, *emissor, numero, e.modelo, e.direcao);
    } else if (tipo == u"NR FISCAL") {
        nr.NR_FISCAL = comoChave(numero);
        if (Veredito v = CONSISTIR_PRENOTA(c, kPse, numero, emissorCodigo, e.tpNF, e.modelo, e.dataSessao, e.cRSS);
            !v)
            return recusa(v, nr);
        // The number of the document in its own issuer's table.
        nr.NR_DF = talvez(OBTER_NR_DF(c, emissorCodigo, numero));
        // A listed own service invoice opens by its pre-note, found through its billing.
        if (e.emissor == u"0" && modeloNfse(e.modelo))
            nr.NR_PRNFSe = talvez(OBTER_PR_NFSE(c, QStringLiteral("FISCAL"), numero));
    } else if (tipo == u"RMX") {
        if (lido)
            nr.RMX = comoChave(numero);
        if (Veredito v = verificacoes::CONSISTIR_RMX(kPse, nr.RMX, e.dataSessao, e.cRSS); !v)
            return recusa(v, nr, true);
        nr.NR_FISCAL = talvez(OBTER_NR_FISCAL_PROTOCOLO(c, QStringLiteral("RMX"), numero));
    } else if (tipo == u"RMR") {
        if (lido)
            nr.RMR = comoChave(numero);
        if (Veredito v = verificacoes::CONSISTIR_RMR(kPse, nr.RMR, e.dataSessao, e.cRSS); !v)
            return recusa(v, nr, true);
        nr.NR_FISCAL = talvez(OBTER_NR_FISCAL_PROTOCOLO(c, QStringLiteral("RMR"), numero));
        if (nr.NR_FISCAL)
            nr.NR_DF = talvez(OBTER_NR_DF(c, emissorCodigo, *nr.NR_FISCAL));
    } else if (e.emissor == u"0" && (tipo == u"NR NFSe" || tipo == u"NR RECEITA" || tipo == u"NR PRNFSe")) {
        nr.NR_PRNFSe = tipo == u"NR PRNFSe" || !lido
                           ? comoChave(numero)
                           : OBTER_PR_NFSE(c, tipo == u"NR NFSe" ? QStringLiteral("NFSe") : QStringLiteral("RECEITA"),
                                           numero);
        if (Veredito v = CONSISTIR_NFSE_PROPRIA(c, kPse, *nr.NR_PRNFSe); !v)
            return recusa(v, nr, true);
    } else if (e.emissor == u"1" && (tipo == u"NR NFSe" || tipo == u"NR DESPESA" || tipo == u"NR LCDF")) {
        nr.NR_LCDF = tipo == u"NR LCDF" || !lido
                         ? comoChave(numero)
                         : OBTER_LCDF(c, tipo == u"NR NFSe" ? QStringLiteral("NFSe") : QStringLiteral("DESPESA"),
                                      numero);
        if (Veredito v = CONSISTIR_NFSE_TERCEIRO(c, kPse, *nr.NR_LCDF); !v)
            return recusa(v, nr, true);
    }
    return despachar(c, e, tipo, nr);
}

ResultadoBusca buscarPorChave(const Escolhas &e, const QString &chave)
{
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    db::Consulta q(QStringLiteral("SELECT A.NR_FISCAL FROM FISCAL_ARQLF AS A"));
    // The own key table is joined on the NF-e number, the received one on its data row.
    // A key names one document: the own number's key of the header's model and
    // series, and no document of another model than the key's digits.
    if (e.emissor == u"1")
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_terceiro AS B ON B.NR_FISCAL = A.NR_FISCAL "
                             "LEFT JOIN fiscal_arqlf_nfe_terceiro_chave AS K ON K.IDdDFe = B.IDdDFe"));
    else
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_proprio AS B ON B.NR_FISCAL = A.NR_FISCAL AND B.SIT_REG = 'E' "
                             "LEFT JOIN fiscal_arqlf_nfe_proprio_chave AS K ON K.NR_DF = B.NR_DF AND ")
              + chaveDoCabecalho(u"K.CHAVE"));
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND K.CHAVE = ? "
                         "AND SUBSTRING(K.CHAVE, 21, 2) = LPAD(A.IDmDF, 2, '0') ORDER BY A.NR_FISCAL LIMIT 1"),
          {n(e.modelo), chave});
    const db::Resultado r = c.consultar(q);
    Numeros nr;
    if (r.vazio()) {
        ResultadoBusca falha = recusa(
            db::Aviso{QStringLiteral("Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) "
                                     "Informado(s) !!!!!"),
                      QStringLiteral("Pesquisa de Dados do Sistema"), db::Aviso::Icone::Informacao},
            nr);
        falha.limparChave = true;
        return falha;
    }
    nr.NR_FISCAL = talvez(static_cast<qint32>(r.primeira().inteiro(u"NR_FISCAL")));
    return despachar(c, e, QStringLiteral("Chave Acesso"), nr);
}

} // namespace arv::fiscal::docfiscal
