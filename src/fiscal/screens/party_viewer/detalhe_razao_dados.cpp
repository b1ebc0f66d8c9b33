#include "fiscal/screens/party_viewer/detalhe_razao_dados.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"

namespace arv::fiscal {

using namespace Qt::StringLiterals;

namespace {

const QString kArventis = u"ARVENTIS"_s;

// The register of a type the viewer can read: types 1 to 49 of the party-type map.
const db::TipoParte *registroDoTipo(qint32 idtRS)
{
    return idtRS >= 1 && idtRS <= 49 ? db::tipoParte(idtRS) : nullptr;
}

// The species list read beside the register. Accounting offices and service
// providers are read without theirs, as the posting search reads them, and so are
// industries, whose list is another type's.
QString especiesDoTipo(const db::TipoParte &t)
{
    if (t.idtRS == 11 || t.idtRS == 26 || t.idtRS == 46)
        return {};
    return t.especies.toString();
}

bool empresaDoGrupo(qint64 crs)
{
    return !db::lerEm(kArventis, u"SELECT 1 FROM SIS_RS_EMPRESA WHERE CRS = ? LIMIT 1"_s, {crs}).vazio();
}

db::Consulta consultaFicha(const db::TipoParte &t, qint64 crs)
{
    QString colunas = u"A.CRS, A.IDeRS, A.RAZAO_SOCIAL, A.ETIQUETA, A.NUMERO, A.COMPLEMENTO, A.CCE, A.CLASSE, "
                      "A.CONTATO_PRINCIPAL, A.FANTASIA, A.TELEFONE, A.EMAIL, A.DT_EM, A.HR_EM"_s;
    for (const QString &c : db::colunasProprias(t.colunas))
        colunas += u", A."_s + c;
    colunas += u", A.CUS, A.DT_ATUA, A.SPS, A.SIT_REG, E.IDcRS, E.CADASTRO, G.IDtRS, G.TIPO_RS, D.NOME_CCE"_s;
    // The address through the postal-code chain, in the same read: IDcep is the
    // postal row's own, NULL when the party's code has no row there.
    colunas += u", C.IDcep, C.CEP, C.ENDERECO, W.CLG, W.LOGRADOURO, B.cBAIRRO, B.BAIRRO, R.cREGIAO, R.REGIAO, "
               "S.cMun, S.CIDADE, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS"_s;
    const QString especies = especiesDoTipo(t);
    if (!especies.isEmpty())
        colunas += u", H.ESPECIE_RS"_s;
    if (t.fiscal == db::GrupoFiscal::Cliente)
        colunas += u", K.IDcnae, K.CRT, K.ATPROP, K.cNATJUR, K.EMAIL_NFe, K.CVL4, K.DT_SITF, K.SIT_FISCALCAD, K.IND"_s;
    else if (t.fiscal == db::GrupoFiscal::Fornecedor)
        colunas += u", K.IDcnae, K.CRT"_s;
    if (t.fiscal != db::GrupoFiscal::Nenhum)
        colunas += u", K1.REGIME_TRIBUTARIO, K1.TICMS, K1.pSN, K1.pCSOCIAL, K1.pPIS, K1.pCOFINS, "
                   "L.cPARTN, L.PARTN, L.TCPART, L.ICPART"_s;
    colunas += u", Z.STATUS"_s;

    // Table names are the map's own, never typed.
    db::Consulta q(u"SELECT "_s + colunas + u" FROM "_s + t.registro.toString() + u" A"_s);
    q.add(u"LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS "
          "LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS "
          "LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE "
          "LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep "
          "LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = C.CLG "
          "LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
          "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
          "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
          "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
          "LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS"_s);
    if (!especies.isEmpty())
        q.add(u"LEFT JOIN "_s + especies + u" H ON H.IDeRS = A.IDeRS"_s);
    if (t.fiscal != db::GrupoFiscal::Nenhum)
        q.add(u"LEFT JOIN "_s + t.tabelaFiscal.toString()
              + u" K ON K.CRS = A.CRS "
                "LEFT JOIN FISCALZTR_CRT K1 ON K1.CRT = K.CRT "
                "LEFT JOIN SIS_PRODUTO_PARTN L ON L.CRS = A.CRS"_s);
    // The first row counts where a joined list holds several for the party.
    q.add(u"LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E' AND A.CRS = ? LIMIT 1"_s, {crs});
    return q;
}

// The postal-code chain the party's record carries; none without a postal row.
std::optional<partes::CepLido> cadeiaDoRegistro(const db::Linha &l)
{
    const std::optional<qint64> id = l.campo(u"IDcep") ? db::chaveNumerica(*l.campo(u"IDcep")) : std::nullopt;
    if (!id)
        return std::nullopt;
    partes::CepLido c;
    c.IDcep = static_cast<qint32>(*id);
    c.CEP = l.texto(u"CEP");
    c.ENDERECO = l.texto(u"ENDERECO");
    c.CLG = l.texto(u"CLG");
    c.LOGRADOURO = l.texto(u"LOGRADOURO");
    c.cBAIRRO = l.texto(u"cBAIRRO");
    c.BAIRRO = l.texto(u"BAIRRO");
    c.cREGIAO = l.texto(u"cREGIAO");
    c.REGIAO = l.texto(u"REGIAO");
    c.cMun = l.texto(u"cMun");
    c.CIDADE = l.texto(u"CIDADE");
    c.cUF = l.texto(u"cUF");
    c.UF = l.campo(u"UF");
    c.ESTADO = l.texto(u"ESTADO");
    c.cPAIS = l.texto(u"cPAIS");
    c.PAIS = l.campo(u"PAIS");
    return c;
}

std::optional<partes::CepLido> cepDaParte(const db::Campo &idCep)
{
    const std::optional<qint64> id = idCep ? db::chaveNumerica(*idCep) : std::nullopt;
    if (!id)
        return std::nullopt;
    return partes::lerCep(static_cast<qint32>(*id), false);
}

std::optional<EnderecoEntrega> entregaDoCliente(qint64 crs)
{
    const db::Resultado r =
        db::lerEm(kArventis,
                  u"SELECT K.IDcep, K.NUMERO, K.COMPLEMENTO, K.CCE, K.CNPJ, K.IE, DE.NOME_CCE "
                  "FROM SIS_RS_CLIENTE_ENTREGA K LEFT JOIN ZTR_COMPLEMENTO DE ON DE.CCE = K.CCE "
                  "WHERE K.CRS = ? AND K.SIT_REG = 'E' LIMIT 1"_s,
                  {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    EnderecoEntrega e{l.campo(u"IDcep"), l.campo(u"NUMERO"), l.campo(u"COMPLEMENTO"), l.campo(u"CCE"),
                      l.campo(u"NOME_CCE"),  l.campo(u"CNPJ"),   l.campo(u"IE"),          std::nullopt};
    e.cep = cepDaParte(e.IDcep);
    return e;
}

} // namespace

const std::vector<PapelRazao> &papeisRazao()
{
    // On the views of incoming documents the counterparty is the issuer and the
    // company the recipient; on the own outgoing view it is the other way round.
    static const std::vector<PapelRazao> p = {
        {u"DESTINATARIO-NFe PROPRIO-SAIDA", LadoPapel::Parte, true},
        {u"EMITENTE-NFe PROPRIO-SAIDA", LadoPapel::Empresa, true},
        {u"RAZAO SOCIAL-LANÇAMENTO", LadoPapel::Parte, false},
        {u"DESTINATARIO-NFe PROPRIO-ENTRADA", LadoPapel::Empresa, true},
        {u"EMITENTE-NFe PROPRIO-ENTRADA", LadoPapel::Parte, true},
        {u"EMITENTE-NFe TERCEIRO-EMITENTE", LadoPapel::Parte, true},
        {u"DESTINATARIO-NFe TERCEIRO-DESTINATARIO", LadoPapel::Empresa, true},
    };
    return p;
}

const PapelRazao *papelRazao(QStringView titulo)
{
    for (const PapelRazao &p : papeisRazao())
        if (p.titulo == titulo)
            return &p;
    return nullptr;
}

AlvoRazao alvoDoPapel(const aberturas::DetalheRazao &detalhe, qint32 empresaSessao)
{
    AlvoRazao a;
    const PapelRazao *p = papelRazao(detalhe.papel);
    if (!p)
        return a;
    a.documento = p->documento;
    if (p->documento) {
        a.NR_FISCAL = detalhe.NR_FISCAL;
        a.NR_DF = detalhe.NR_DF;
    }
    if (p->lado == LadoPapel::Parte) {
        a.IDtRS = detalhe.IDtRS;
        a.CRS = detalhe.CRS;
        return a;
    }
    // The document's own company: a document of another company of the group names
    // that company, not the one signed in.
    a.IDtRS = 10;
    a.CRS = detalhe.CE && empresaDoGrupo(*detalhe.CE) ? *detalhe.CE : qint64(empresaSessao);
    return a;
}

bool tipoComRegistro(qint32 idtRS)
{
    return registroDoTipo(idtRS) != nullptr;
}

db::Campo FichaRazao::campo(QStringView nome) const
{
    return registro.tem(nome) ? registro.campo(nome) : db::Campo();
}

std::optional<FichaRazao> lerFichaRazao(qint32 idtRS, qint64 crs)
{
    const db::TipoParte *t = registroDoTipo(idtRS);
    if (!t)
        return std::nullopt;
    const db::Consulta q = consultaFicha(*t, crs);
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    FichaRazao f{r.primeira(), std::nullopt, std::nullopt, std::nullopt};
    f.endereco = cadeiaDoRegistro(f.registro);
    if (f.campo(u"IDtRS") == u"1"_s && f.campo(u"CE_E") == u"N"_s)
        f.entrega = entregaDoCliente(crs);
    if (f.campo(u"TIPO_RS") == u"SUBCLIENTE"_s) {
        const db::Campo clisub = f.campo(u"CLISUB");
        if (const std::optional<qint64> principal = clisub ? db::chaveNumerica(*clisub) : std::nullopt)
            f.nomeClientePrincipal = db::nomeDaParte(1, static_cast<qint32>(*principal));
    }
    return f;
}

} // namespace arv::fiscal
