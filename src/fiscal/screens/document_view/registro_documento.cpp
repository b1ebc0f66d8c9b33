#include "fiscal/screens/document_view/registro_documento.h"

#include "core/db/conexao.h"

namespace arv::fiscal {

const db::Campo &RegistroDocumento::operator[](QStringView nome) const
{
    static const db::Campo nulo;
    if (!linha_ || !linha_->tem(nome))
        return nulo;
    return linha_->campo(nome);
}

RegistroDocumento lerRegistro(db::Conexao &c, const QString &sql, qint32 nrFiscal)
{
    const db::Resultado r = c.consultar(sql, {nrFiscal});
    if (r.vazio())
        return RegistroDocumento();
    return RegistroDocumento(r.primeira());
}

QString juntarPrimeiro(QStringView tabela, QStringView alias, QStringView chave, QStringView coluna,
                       QStringView ligacao)
{
    const QString interno = alias + QStringLiteral("_1");
    return QStringLiteral("LEFT JOIN ") + tabela + u' ' + alias + QStringLiteral(" ON ") + alias + u'.' + chave
        + QStringLiteral(" = (SELECT MIN(") + interno + u'.' + chave + QStringLiteral(") FROM ") + tabela + u' '
        + interno + QStringLiteral(" WHERE ") + interno + u'.' + coluna + QStringLiteral(" = ") + ligacao
        + QStringLiteral(") ");
}

} // namespace arv::fiscal
