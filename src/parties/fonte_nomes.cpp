#include "parties/fonte_nomes.h"

#include "core/db/leitura.h"
#include "core/db/listas.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>

namespace arv::partes {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

} // namespace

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
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND "
                                                     "TIPO_RS = ? LIMIT 1"),
                                      {tipoRS});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"IDtRS"));
}

std::optional<ParteDoNome> parteDoNome(const QString &tipoRS, const QString &razaoSocial)
{
    const std::optional<qint32> tipo = tipoDaParte(tipoRS);
    const QString tabela = tipo ? db::tabelaDoTipoRS(*tipo) : QString();
    if (tabela.isEmpty() || razaoSocial.isEmpty())
        return std::nullopt;
    // Companies are listed, and so found, by their trade name.
    const QString coluna = *tipo == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM ") + tabela
                                          + QStringLiteral(" WHERE SIT_REG = 'E' AND ") + coluna
                                          + QStringLiteral(" = ? AND NOT (IDcRS <=> 4) ORDER BY CRS LIMIT 1"),
                                      {razaoSocial});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ParteDoNome{l.texto(u"CRS"), l.texto(u"IDtRS"), l.texto(u"IDcRS"), l.texto(u"CMZ"),
                       l.texto(u"RAZAO_SOCIAL")};
}

} // namespace arv::partes
