/*
 * Finds parties for the panels that let the user choose a type and then a name. A type name is
 * first turned into its number, and both the name lookup and the type code handed to a panel rest
 * on that step. The lookup by number and code builds its own query on the type's register instead.
 * Both party lookups give nullopt when the type or the party is not found.
 */
#include "parties/fonte_nomes.h"

#include "core/db/conexao.h"
#include "core/records/tipos_parte.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>

namespace arv::partes {

FonteParte fonteNomes()
{
    FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    // A type the list of types no longer holds is type 0: a search never narrows by
    // the type chosen before it.
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        return QString::number(tipoDaParte(tipo).value_or(0));
    };
    f.localizar = [](const QString &tipo, const QString &nome) { return parteDoNome(tipo, nome); };
    return f;
}

std::optional<qint32> tipoDaParte(const QString &tipoRS)
{
    return db::tipoDoNome(tipoRS);
}

std::optional<ParteDoNome> parteDoNome(const QString &tipoRS, const QString &razaoSocial)
{
    const std::optional<qint32> tipo = tipoDaParte(tipoRS);
    // An unknown type skips the name lookup and ends in the same nullopt as an unknown name.
    const std::optional<db::ParteLocalizada> p = tipo ? db::parteDoNome(*tipo, razaoSocial) : std::nullopt;
    if (!p)
        return std::nullopt;
    return ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ.value_or(QString()), p->RAZAO_SOCIAL};
}

std::optional<ParteDoNome> parteDoCodigo(qint32 idtRS, qint32 crs)
{
    const db::TipoParte *t = db::tipoParte(idtRS);
    if (!t)
        return std::nullopt;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // CMZ is asked for only when comMatriz is set and is read back under the same test below, so
    // the two must change together. <=> is MySQL's null-safe equals: a NULL IDcRS counts as not 4
    // and the row stays, where a plain <> would drop it.
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS")
                        + (t->comMatriz ? QStringLiteral(", CMZ") : QString()) + QStringLiteral(" FROM ")
                        + t->registro.toString()
                        + QStringLiteral(" WHERE SIT_REG = 'E' AND IDtRS = ? AND CRS = ? AND NOT (IDcRS <=> 4)"),
                    {idtRS, crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ParteDoNome{l.texto(u"CRS"), l.texto(u"IDtRS"), l.texto(u"IDcRS"),
                       t->comMatriz ? l.texto(u"CMZ") : QString(), l.texto(u"RAZAO_SOCIAL")};
}

} // namespace arv::partes
