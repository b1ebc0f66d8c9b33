#include "fiscal/screens/view_grids/papeis_razao.h"

#include "core/records/tipos_parte.h"
#include "core/ui/mensagens.h"

#include <optional>

namespace arv::fiscal {

namespace {

// A register row's name: a branch by its own name, any other row by its company
// name; none when the row has no company name.
std::optional<QString> nomeDoRegistro(const db::Linha &l)
{
    if (l.nulo(u"RAZAO_SOCIAL"))
        return std::nullopt;
    if (l.texto(u"CADASTRO") == u"FILIAL" && l.tem(u"NOME_FILIAL"))
        return l.texto(u"NOME_FILIAL");
    return l.texto(u"RAZAO_SOCIAL");
}

} // namespace

std::optional<qint32> codigoDaLegenda(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(n);
}

PapelParte papelDaParte(QStringView idfEm, QStringView tpNF)
{
    if (idfEm == u"1")
        return PapelParte::Emitente;
    if (idfEm == u"0") {
        if (tpNF == u"1")
            return PapelParte::Destinatario;
        if (tpNF == u"0")
            return PapelParte::Emitente;
    }
    return PapelParte::Nenhum;
}

void MOSTRAR_RAZAO(const PartesDocumento &d, const QString &empresaDaSessao, const EscritaRotulo &escrever,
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
            if (!l->nulo(u"TIPO_RS"))
                escrever(parteEmite ? u"LBLTIPO_RS_EMIT" : u"LBLTIPO_RS_Dest", l->texto(u"TIPO_RS"));
            escrever(parteEmite ? u"LBLEMITENTE" : u"LBLDESTINATARIO", nomeDoRegistro(*l).value_or(QString()));
        }
    }
    if (papel == PapelParte::Nenhum)
        return;

    // The document's own company when it is one of the group, else the signed-in
    // one (the document names none, or one no longer in the register). As issuer
    // it is named by its company name, the legal issuer of the document, and one
    // without a name leaves the issuer as it is; as addressee a branch takes its
    // branch name.
    std::optional<QString> empresa = empresaDaSessao;
    const std::optional<qint32> ce = codigoDaLegenda(d.CE);
    if (const std::optional<db::Linha> l = ce ? db::detalhesDaParte(kTipoEmpresa, *ce) : std::nullopt) {
        if (parteEmite)
            empresa = nomeDoRegistro(*l);
        else if (!l->nulo(u"RAZAO_SOCIAL"))
            empresa = l->texto(u"RAZAO_SOCIAL");
        else
            empresa.reset();
    }
    if (parteEmite) {
        escrever(u"LBLTIPO_RS_Dest", QStringLiteral("EMPRESA"));
        escrever(u"LBLDESTINATARIO", empresa.value_or(QString()));
    } else {
        escrever(u"LBLTIPO_RS_EMIT", QStringLiteral("EMPRESA"));
        if (empresa)
            escrever(u"LBLEMITENTE", *empresa);
    }
}

} // namespace arv::fiscal
