#include "parties/fonte_nomes.h"

#include "core/db/tipos_parte.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>

namespace arv::partes {

FonteParte fonteNomes()
{
    FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        if (const std::optional<qint32> codigo = tipoDaParte(tipo))
            return QString::number(*codigo);
        return std::nullopt;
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
    const std::optional<db::ParteLocalizada> p = tipo ? db::parteDoNome(*tipo, razaoSocial) : std::nullopt;
    if (!p)
        return std::nullopt;
    return ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ.value_or(QString()), p->RAZAO_SOCIAL};
}

} // namespace arv::partes
