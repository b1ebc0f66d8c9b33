#include "fiscal/screens/cte_views/razao_cte.h"

#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "core/ui/mensagens.h"
#include "parties/cep_dados.h"

namespace arv::fiscal {

namespace {

QString coluna(const db::Linha &l, QStringView nome)
{
    return l.tem(nome) ? l.texto(nome) : QString();
}

// A register row's name: none without a company name; a branch by its branch
// name, or by its company name when it has none; any other row by its company name.
QString nomeDoRegistro(const db::Linha &l)
{
    if (l.nulo(u"RAZAO_SOCIAL"))
        return QString();
    const QString filial = coluna(l, u"NOME_FILIAL");
    if (l.texto(u"CADASTRO") == u"FILIAL" && !filial.isEmpty())
        return filial;
    return l.texto(u"RAZAO_SOCIAL");
}

// One side of the panel: its labels.
struct Lado {
    QStringView tipo, nome;
    QStringView crt, regime;
};
constexpr Lado kEmitente{u"LBLTIPO_RS_Emit", u"LBLEMITENTE", u"LBLCRT_EMIT", u"LBLREGIME_TRIBUTARIO_EMIT"};
constexpr Lado kDestinatario{u"LBLTIPO_RS_Dest", u"LBLDESTINATARIO", u"LBLCRT_DEST", u"LBLREGIME_TRIBUTARIO_DEST"};

void mostrarEmpresa(const db::Linha &l, qint32 codigo, bool emite, const EscritaRotulo &escrever)
{
    const Lado &lado = emite ? kEmitente : kDestinatario;
    escrever(lado.tipo, QStringLiteral("EMPRESA"));
    // The issuing company is named by its legal name, a branch too; on the
    // receiving side it is named as any party is.
    if (!emite)
        escrever(lado.nome, nomeDoRegistro(l));
    else if (!l.nulo(u"RAZAO_SOCIAL"))
        escrever(lado.nome, l.texto(u"RAZAO_SOCIAL"));
    if (const std::optional<RegimeTributario> regime = regimeDaEmpresa(codigo)) {
        escrever(lado.crt, regime->CRT);
        escrever(lado.regime, regime->REGIME_TRIBUTARIO);
    }
    if (!emite)
        return;
    escrever(u"LBLCNPJ_EMIT", coluna(l, u"CNPJ"));
    escrever(u"LBLIE_EMIT", coluna(l, u"IE"));
    escrever(u"LBLCCM", coluna(l, u"CCM"));
    if (const std::optional<qint32> cep = codigoDaLegenda(coluna(l, u"IDcep"))) {
        if (const std::optional<partes::CepLido> endereco = partes::lerCep(*cep, false)) {
            escrever(u"LBLUF_EMIT", endereco->UF.value_or(QString()));
            escrever(u"LBLcUF_EMIT", endereco->cUF);
            escrever(u"LBLcMun_EMIT", endereco->cMun);
        }
    }
}

} // namespace

std::optional<RegimeTributario> regimeDaEmpresa(qint32 empresa)
{
    const db::Resultado cfg = db::lerEm(
        QStringLiteral("CONFARV"),
        QStringLiteral("SELECT CRT FROM CONFARV_FISCAL WHERE cRSS = ? AND SIT_REG = 'E' ORDER BY idFISCAL LIMIT 1"),
        {empresa});
    if (cfg.vazio() || cfg.primeira().nulo(u"CRT"))
        return std::nullopt;
    RegimeTributario r{cfg.primeira().texto(u"CRT"), QString()};
    if (const std::optional<qint32> crt = codigoDaLegenda(r.CRT)) {
        const db::Resultado texto = db::lerEm(
            QStringLiteral("ARVENTIS"), QStringLiteral("SELECT REGIME_TRIBUTARIO FROM FISCALZTR_CRT WHERE CRT = ?"),
            {*crt});
        if (!texto.vazio())
            r.REGIME_TRIBUTARIO = texto.primeira().texto(u"REGIME_TRIBUTARIO");
    }
    return r;
}

void MOSTRAR_RAZAO_CTE(const PartesDocumento &d, qint32 empresaDaSessao, const EscritaRotulo &escrever,
                       QWidget *pai)
{
    const PapelParte papel = papelDaParte(d.IDF_EM, d.tpNF);
    const bool parteEmite = papel == PapelParte::Emitente;

    const std::optional<qint32> tipo = codigoDaLegenda(d.IDtRS);
    const std::optional<qint32> crs = codigoDaLegenda(d.CRS);
    if (tipo && crs && db::tipoParte(*tipo)) {
        const std::optional<db::Linha> l = db::detalhesDaParte(*tipo, *crs);
        if (!l) {
            ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), pai);
        } else if (papel != PapelParte::Nenhum) {
            const Lado &lado = parteEmite ? kEmitente : kDestinatario;
            if (!l->nulo(u"TIPO_RS"))
                escrever(lado.tipo, l->texto(u"TIPO_RS"));
            escrever(lado.nome, nomeDoRegistro(*l));
            // Only an own entry document names its issuing party's CNPJ; one issued by
            // a third party leaves the emitter's registrations unwritten.
            if (parteEmite && d.IDF_EM == u"0")
                escrever(u"LBLCNPJ_EMIT", coluna(*l, u"CNPJ"));
        }
    }
    if (papel == PapelParte::Nenhum)
        return;

    // The document's own company when it is one of the group, else the signed-in
    // one (the document names none, or one no longer in the register).
    qint32 empresa = empresaDaSessao;
    std::optional<db::Linha> l;
    if (const std::optional<qint32> ce = codigoDaLegenda(d.CE)) {
        l = db::detalhesDaParte(kTipoEmpresa, *ce);
        if (l)
            empresa = *ce;
    }
    if (!l)
        l = db::detalhesDaParte(kTipoEmpresa, empresaDaSessao);
    if (l)
        mostrarEmpresa(*l, empresa, !parteEmite, escrever);
}

} // namespace arv::fiscal
