/*
 * Looks up the printer configured for a computer and holds the current printer's name, one for the
 * whole process. The lookup selects nothing: its result has to be passed to SELECIONAR_IMPRESSORA,
 * which accepts only names found in the active printer list.
 */
#include "core/print/impressoras.h"

#include "core/db/conexao.h"

#include <QPrinterInfo>

namespace arv::impressao {

namespace {

class ListaDoSistema final : public ListaImpressoras {
public:
    QStringList nomes() const override { return QPrinterInfo::availablePrinterNames(); }
};

ListaImpressoras *&instalada()
{
    static ListaImpressoras *l = nullptr;
    return l;
}

QString &atualDaSessao()
{
    static QString nome;
    return nome;
}

// Configuration column of each kind of print.
QString colunaDoTipo(const QString &tipo)
{
    if (tipo == u"ETIQUETA")
        return QStringLiteral("DEVICE_ETIQUETA");
    if (tipo == u"RELATORIO")
        return QStringLiteral("DEVICE_RELATORIO");
    if (tipo == u"CUPOM")
        return QStringLiteral("DEVICE_CUPOM");
    if (tipo == u"DANFE")
        return QStringLiteral("DEVICE_DANFE");
    // The match is case-sensitive, and an unknown kind gives an empty name, which makes
    // OBTER_IMPRESSORA answer without opening a connection.
    return QString();
}

} // namespace

ListaImpressoras &ListaImpressoras::atual()
{
    static ListaDoSistema sistema;
    return instalada() ? *instalada() : sistema;
}

void ListaImpressoras::instalar(ListaImpressoras *lista)
{
    instalada() = lista;
}

QString OBTER_IMPRESSORA(const QString &tipo, qint32 cCUARV)
{
    const QString indisponivel = QString::fromUtf16(INDISPONIVEL);
    const QString coluna = colunaDoTipo(tipo);
    if (coluna.isEmpty())
        return indisponivel;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE "
                       "FROM arventis_computador_printer WHERE SIT_REG = 'E' AND cCUARV = ? LIMIT 1"),
        {cCUARV});
    if (r.vazio())
        return indisponivel;
    // A NULL device is no device, as a missing row.
    return r.primeira().campo(coluna).value_or(indisponivel);
}

void SELECIONAR_IMPRESSORA(const QString &nome)
{
    const QString procurado = nome.toUpper();
    for (const QString &instalada : ListaImpressoras::atual().nomes()) {
        if (instalada.toUpper() == procurado) {
            // Keeps the list's own spelling: asking for "balcao" stores "Balcao" if that is how it
            // is listed. Without a match the previous selection stays, and the caller is not told.
            atualDaSessao() = instalada;
            return;
        }
    }
}

QString impressoraAtual()
{
    return atualDaSessao();
}

void esquecerImpressoraAtual()
{
    // With the name empty, EscritorImpressora sets no printer name and so prints on the system's
    // default printer.
    atualDaSessao().clear();
}

} // namespace arv::impressao
