/*
 * Decides, by the title of the document that opened the freight form, which of that document's
 * fields receive the chosen carrier and amounts, and reads carriers and payment terms from the
 * database. A table built on first use holds one row per title: the fields to copy in, the ordered
 * steps that hand the choice back, and the fields to blank on cancel. Confirming and cancelling
 * both look the row up and act on the document only through its interface, by field name. The
 * database functions don't use the table, and each opens its own connection to ARVENTIS.
 */
#include "purchasing/freight/frete.h"

#include "core/db/conexao.h"

namespace arv::compras {

namespace {

using Acao = PassoDevolucao::Acao;
using F = FonteFrete;

PassoDevolucao escrever(const char *campo, FonteFrete fonte)
{
    return {Acao::Escrever, QString::fromLatin1(campo), fonte};
}
PassoDevolucao mostrar(const char *campo)
{
    // The source is only a filler here, as in esconder: devolverFrete reads it for write steps
    // alone.
    return {Acao::Mostrar, QString::fromLatin1(campo), F::Transportadora};
}
PassoDevolucao esconder(const char *campo)
{
    return {Acao::Esconder, QString::fromLatin1(campo), F::Transportadora};
}

// The usual start of a row: the carrier's name and code.
std::vector<PassoDevolucao> nomeCodigo(std::initializer_list<PassoDevolucao> depois = {})
{
    // The two writes always come first and the caller's steps follow in the order given, so a row
    // can fill LBLcTP here and hide it afterwards.
    std::vector<PassoDevolucao> v{escrever("LBLTRANSPORTADORA", F::Transportadora), escrever("LBLcTP", F::Codigo)};
    v.insert(v.end(), depois);
    return v;
}

CopiaFrete copia(const char *modalidade, const char *codigoModalidade, const char *nome, const char *codigo)
{
    return {QString::fromLatin1(modalidade), QString::fromLatin1(codigoModalidade), QString::fromLatin1(nome),
            QString::fromLatin1(codigo)};
}

// The three sets differ only in field names. The second changes just the code field, LBLCODFRETE
// for LBLcFRETE, and the third changes both lists. They are built at program start, so the table
// must not be requested from another file's static initialiser, which might run before them.
const CopiaFrete kModFrete = copia("CMBMODFRETE", "LBLModFrete", "CMBFRETE", "LBLcFRETE");
const CopiaFrete kModFreteCod = copia("CMBMODFRETE", "LBLModFrete", "CMBFRETE", "LBLCODFRETE");
const CopiaFrete kModalidade = copia("CMBMODALIDADE_FRETE", "LBLModFrete", "CMBNOME_FRETE", "LBLcFRETE");

std::vector<RegraFrete> montarRegras()
{
    // Each list must name the same freight-kind list and code field as the copy set of its row:
    // freteCod goes with kModFreteCod, freteC with kModFrete.
    const QStringList freteCod{QStringLiteral("CMBFRETE"), QStringLiteral("LBLCODFRETE")};
    const QStringList freteC{QStringLiteral("CMBFRETE"), QStringLiteral("LBLcFRETE")};
    // Rows of the documents that show the carrier in place of the freight-kind list.
    const auto pedido = [] {
        return nomeCodigo({escrever("LBLVLTRANSPORTE", F::Frete), mostrar("LBLTRANSPORTADORA"),
                           mostrar("LBLMTRANSPORTADORA"), esconder("LBLcTP"), esconder("LBLMFRETE"),
                           esconder("CMBFRETE")});
    };
    // The argument is the freight-kind list to hide, and it has to match the row's copy set:
    // CMBNOME_FRETE for rows with kModalidade, CMBFRETE for those with kModFrete.
    const auto totais = [](const char *listaFrete) {
        return nomeCodigo({escrever("LBLvTotSEGURO", F::Seguro), escrever("LBLvTotFRETE", F::Frete),
                           mostrar("LBLTRANSPORTADORA"), esconder("LBLcTP"), esconder("LBLMFRETE"),
                           esconder(listaFrete)});
    };
    std::vector<RegraFrete> r;
    // Each row gives the title, the optional copy set, the steps on confirm and the fields blanked
    // on cancel. An empty step list means that confirming changes nothing in that document through
    // this table.
    r.push_back({QStringLiteral("PEDIDO VENDA"), kModFreteCod, pedido(), freteCod});
    r.push_back({QStringLiteral("DEMO VDA"), kModalidade,
                 nomeCodigo({mostrar("LBLTRANSPORTADORA"), esconder("LBLcTP")}), {}});
    r.push_back({QStringLiteral("EMISSOR NFe OFF LINE"), kModFrete, {}, {}});
    r.push_back({QStringLiteral("COT VENDA"), copia("CMBMODALIDADE_FRETE", "LBLModFrete", "CMBFRETE", ""), {}, {}});
    // Without a copy set the row only describes what goes back to the document.
    r.push_back({QStringLiteral("REMESSA CTRLEPF"), std::nullopt, nomeCodigo(), {}});
    r.push_back({QStringLiteral("CTRL EPF -ENVIO"), kModalidade,
                 nomeCodigo({mostrar("LBLTRANSPORTADORA"), mostrar("LBLcTP")}), {}});
    r.push_back({QStringLiteral("RMX-CTRLEPROD"), kModalidade,
                 nomeCodigo({mostrar("LBLTRANSPORTADORA"), mostrar("LBLcTP")}), {}});
    r.push_back({QStringLiteral("CMER_FISCAL"), kModalidade,
                 nomeCodigo({escrever("LBLvTotSEGURO", F::Seguro), escrever("LBLvTotFRETE", F::Frete),
                             mostrar("LBLTRANSPORTADORA")}),
                 {}});
    r.push_back({QStringLiteral("NF AVULSA"), kModalidade, nomeCodigo({mostrar("LBLTRANSPORTADORA")}), {}});
    r.push_back({QStringLiteral("REPARO PEDIDO"), kModFreteCod, pedido(), {}});
    // The order keeps the carrier's code with its name: it stores FIN_OCC.CTP from it.
    r.push_back({QStringLiteral("OCC-ORDEM DE COMPRA"), kModFrete,
                 nomeCodigo({escrever("LBLVLTRANSPORTE", F::Frete), escrever("LBLSEGURADO", F::Segurado),
                             escrever("LBLSEGURO", F::Seguro), escrever("LBLFRETE", F::Frete),
                             escrever("LBLENTREGA", F::Entrega), mostrar("LBLTRANSPORTADORA"),
                             mostrar("LBLMTRANSPORTADORA"), esconder("LBLMFRETE"), esconder("CMBFRETE")}),
                 {}});
    r.push_back({QStringLiteral("PRENOTA"), kModFrete,
                 nomeCodigo({esconder("LBLcTP"), mostrar("LBLTRANSPORTADORA"), mostrar("LBLMTRANSPORTADORA"),
                             esconder("LBLMFRETE"), esconder("CMBFRETE"), escrever("LBLvTotSEGURO", F::Seguro),
                             escrever("LBLvTotFRETE", F::Frete)}),
                 freteC});
    r.push_back({QStringLiteral("PCFOR-COMPRA"), kModFrete,
                 nomeCodigo({escrever("LBLvTotSEGURO", F::Seguro), escrever("LBLvTotENTREGA", F::Entrega),
                             mostrar("LBLTRANSPORTADORA"), esconder("LBLcTP"), esconder("LBLMFRETE"),
                             esconder("CMBFRETE")}),
                 {}});
    r.push_back({QStringLiteral("DEVOLUÇAO COMPRA"), kModalidade, totais("CMBNOME_FRETE"), {}});
    r.push_back({QStringLiteral("COMPRA PLANEJADA"), kModFrete, {}, {}});
    r.push_back({QStringLiteral("TRANSFERENCIA DE ESTOQUE"),
                 copia("CMBMODALIDADE_FRETE", "LBLModFrete", "CMBFRETE", "LBLcFRETE"), nomeCodigo(), {}});
    r.push_back({QStringLiteral("CENTRAL DE VENDAS"), kModFrete, {}, {}});
    r.push_back({QStringLiteral("VENDA DIRETA"), kModalidade, totais("CMBNOME_FRETE"), {}});
    r.push_back({QStringLiteral("CMER VENDA"), kModFrete, totais("CMBFRETE"), {}});
    r.push_back({QStringLiteral("VENDA RSVDA"), kModFrete, totais("CMBFRETE"), {}});
    r.push_back({QStringLiteral("NFe-TRANSPORTE"), std::nullopt, nomeCodigo(), {}});
    // The steps are spelled out because nomeCodigo would write to LBLTRANSPORTADORA and LBLcTP,
    // while this document takes the carrier in its own _CCe fields.
    r.push_back({QStringLiteral("CARTA DE CORRECAO"),
                 copia("CMBMODALIDADE_FRETE", "LBLMODFRETE_CCe", "CMBNOME_FRETE", "LBLcFRETE_CCe"),
                 {escrever("LBLTRANSPORTADORA_CCe", F::Transportadora), mostrar("LBLTRANSPORTADORA_CCe"),
                  escrever("LBLcTP_CCe", F::Codigo)},
                 {}});
    r.push_back({QStringLiteral("FATURAMENTO"), kModFreteCod, pedido(), freteCod});
    r.push_back({QStringLiteral("RECEBER MERCADORIA"), kModalidade,
                 {escrever("LBLTRANSPORTADORA", F::Transportadora), mostrar("LBLTRANSPORTADORA"),
                  escrever("LBLcTP", F::Codigo)},
                 {}});
    // Titles that only "Cancelar" knows.
    r.push_back({QStringLiteral("COMPRA"), std::nullopt, {}, freteC});
    return r;
}

// There is no default case, so a compiler that checks enum switches can point out a newly added
// source. The empty string at the end is reached only by a value outside the listed ones.
QString valorDe(const FreteEscolhido &f, FonteFrete fonte)
{
    switch (fonte) {
    case F::Transportadora: return f.transportadora;
    case F::Codigo: return f.codigo;
    case F::Frete: return f.frete;
    case F::Segurado: return f.segurado;
    case F::Seguro: return f.seguro;
    case F::Entrega: return f.entrega;
    }
    return QString();
}

// Columns are read by name, so both carrier queries must keep selecting CRS, RAZAO_SOCIAL and
// FFRETE.
Transportadora lerTransportadora(const db::Linha &l)
{
    return {static_cast<qint32>(l.texto(u"CRS").toInt()), l.texto(u"RAZAO_SOCIAL"), l.campo(u"FFRETE")};
}

} // namespace

const std::vector<RegraFrete> &regrasFrete()
{
    // Built once, on the first call, and constant from then on, which is why regraFrete can hand
    // out pointers into it.
    static const std::vector<RegraFrete> regras = montarRegras();
    return regras;
}

const RegraFrete *regraFrete(const QString &titulo)
{
    // The whole title must match, including case and accents, so "COMPRA" does not pick up "COMPRA
    // PLANEJADA". If a title were entered twice, the first row would win.
    for (const RegraFrete &r : regrasFrete())
        if (r.titulo == titulo)
            return &r;
    return nullptr;
}

// A title without a row leaves the document untouched and reports nothing.
void devolverFrete(const QString &titulo, const FreteEscolhido &frete, DocumentoFrete &documento)
{
    const RegraFrete *regra = regraFrete(titulo);
    if (!regra)
        return;
    // Steps run in table order. For "VENDA DIRETA" with insurance "15,00" and freight "80,00", the
    // carrier's name and code are written, then LBLvTotSEGURO gets "15,00" and LBLvTotFRETE
    // "80,00"; last, the name is shown and LBLcTP, LBLMFRETE and CMBNOME_FRETE are hidden.
    for (const PassoDevolucao &p : regra->devolucao) {
        switch (p.acao) {
        case Acao::Escrever: documento.definirCampoFrete(p.campo, valorDe(frete, p.fonte)); break;
        case Acao::Mostrar: documento.mostrarCampoFrete(p.campo, true); break;
        case Acao::Esconder: documento.mostrarCampoFrete(p.campo, false); break;
        }
    }
}

// Blanks only the fields the row lists, for "FATURAMENTO" CMBFRETE and LBLCODFRETE. Visibility is
// left as it is, and rows with an empty list change nothing.
void cancelarFrete(const QString &titulo, DocumentoFrete &documento)
{
    if (const RegraFrete *regra = regraFrete(titulo))
        for (const QString &campo : regra->limparAoCancelar)
            documento.definirCampoFrete(campo, QString());
}

std::vector<Transportadora> transportadorasDoFrete(const QString &cFRETE)
{
    bool ok = false;
    // Surrounding spaces are accepted, so " 3 " gives 3. Blank or non-numeric text returns an
    // empty list before any connection is opened.
    const qint32 codigo = cFRETE.trimmed().toInt(&ok);
    if (!ok)
        return {};
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<Transportadora> r;
    // CRS as second sort key keeps carriers with the same name in a fixed order.
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT CRS, RAZAO_SOCIAL, FFRETE FROM SIS_RS_TRANSPORTADORA "
                                                         "WHERE SIT_REG = 'E' AND cFRETE = ? "
                                                         "AND RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL, CRS"),
                                          {codigo}))
        r.push_back(lerTransportadora(l));
    return r;
}

// Unlike the list query, this one checks neither the freight kind nor that a name is present. No
// result means that the CRS is unknown or its record has another SIT_REG than 'E'.
std::optional<Transportadora> transportadora(qint32 crs)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT CRS, RAZAO_SOCIAL, FFRETE FROM SIS_RS_TRANSPORTADORA WHERE SIT_REG = 'E' AND CRS = ?"),
        {crs});
    if (r.vazio())
        return std::nullopt;
    return lerTransportadora(r.primeira());
}

// Terms with the same number of days each keep their entry, ordered among themselves by PRAZO;
// rows without days are left out.
QStringList diasDosPrazos()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT DIAS FROM ztr_prazodias WHERE DIAS IS NOT NULL ORDER BY DIAS, PRAZO")))
        r << l.texto(u"DIAS");
    return r;
}

} // namespace arv::compras
