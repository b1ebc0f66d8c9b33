#include "fiscal/screens/printed_sheets/regra_listagem.h"

namespace arv::fiscal {

impressao::DefinicaoListagem definicaoFolhaListagem(const QString &empresa, const QString &codigoQuebra,
                                                    const QString &codigoFinal, const QString &codigoPreenchimento)
{
    impressao::DefinicaoListagem d;
    d.empresa = empresa;
    d.codigo = codigoQuebra;
    d.codigoFinal = codigoFinal;
    d.codigoPreenchimento = codigoPreenchimento;
    d.versao = QStringLiteral("1.01");
    d.reimpressao = QStringLiteral("NORMAL");
    d.orientacao = impressao::Orientacao::Retrato;
    d.larga = false;
    d.orcamento = impressao::Orcamento::porContagem(12, 78);
    // A count above 68 leaves fewer than ten lines for the closing footer.
    d.reservaFinal = 10;
    // The count starts at 12 whatever the heading above the table took: rows the
    // page cannot hold go on a new one, as the old printer did by itself.
    d.transbordo = true;
    return d;
}

QString comDigitos(const QString &texto, int digitos)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return texto;
    const QString d = QString::number(qAbs(n)).rightJustified(digitos, u'0');
    return n < 0 ? u'-' + d : d;
}

} // namespace arv::fiscal
