/*
 * Turns a customer's schedule sheet into schedule lines, and the rows it cannot use into refusals
 * with a reason. lerCronograma walks the rows and hands the note and date cells to two helpers,
 * whose empty answer means the row is refused. The first failed test ends the row, so a row lands
 * in one of the two lists at most. textoRecusadas then joins the refusals into one message.
 */
#include "finance/postings/forecast/previsao_cronograma.h"

#include "core/sheet/leitor_planilha.h"
#include "core/text/datas.h"

#include <algorithm>
#include <limits>

namespace arv::lancamentos::previsao {

namespace {

using planilha::TipoCelula;

// A note number: digits only (a number cell reads so), within the column's range.
std::optional<qint64> nota(const QString &texto)
{
    const QString t = texto.trimmed();
    // The largest note accepted, 2147483647, has ten digits: the length test keeps toLongLong far
    // from overflow, and the range test below makes the final cut.
    if (t.isEmpty() || t.size() > 10)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 n = t.toLongLong();
    if (n <= 0 || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return n;
}

std::optional<QDate> dataDaCelula(const planilha::PlanilhaLida &f, int linha)
{
    switch (f.tipo(linha, 3)) {
    case TipoCelula::Data: return f.data(linha, 3);
    case TipoCelula::Texto: {
        const QString t = f.texto(linha, 3).trimmed();
        if (auto d = texto::lerDataBrasil(t))
            return d;
        // The length is checked first so that text such as "2024-05-10 08:00" is refused instead
        // of reaching the database date reader.
        if (t.size() == 10)
            return texto::lerDataBanco(t);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

} // namespace

LeituraCronograma lerCronograma(const planilha::PlanilhaLida &folha, int ultimaLinha)
{
    LeituraCronograma r;
    const int ate = std::min(ultimaLinha, folha.ultimaLinha());
    for (int linha = 2; linha <= ate; ++linha) {
        // A formula whose result the file does not keep is named, not taken for
        // an empty cell or a wrong value.
        const auto semValor = [&](int coluna) { return folha.tipo(linha, coluna) == TipoCelula::FormulaSemValor; };
        // A formula without a result must not count as blank, or its row would vanish from both
        // lists.
        if (!semValor(1) && folha.texto(linha, 1).trimmed().isEmpty())
            continue;
        // With several such cells in a row, the first in column order is the one named.
        if (const int c = semValor(1) ? 1 : semValor(2) ? 2 : semValor(3) ? 3 : 0) {
            r.recusadas.push_back({linha, planilha::textoSemValor(linha, c)});
            continue;
        }
        const auto n = nota(folha.texto(linha, 1));
        if (!n) {
            r.recusadas.push_back({linha, QStringLiteral("NUMERO DA NOTA FISCAL FATURA INVALIDO")});
            continue;
        }
        const auto d = dataDaCelula(folha, linha);
        if (!d) {
            r.recusadas.push_back({linha, QStringLiteral("DATA PREVISTA PARA PAGAMENTO INVALIDA")});
            continue;
        }
        const QString ir = folha.texto(linha, 2).trimmed();
        if (ir.size() > kLarguraIrCliente) {
            r.recusadas.push_back({linha, QStringLiteral("IR COM MAIS DE %1 CARACTERES").arg(kLarguraIrCliente)});
            continue;
        }
        r.linhas.push_back({linha, *n, ir, *d});
    }
    return r;
}

QString textoRecusadas(const std::vector<LinhaRecusada> &recusadas)
{
    QString t = QStringLiteral("LINHAS DA PLANILHA RECUSADAS:");
    for (const LinhaRecusada &l : recusadas)
        t += QStringLiteral("\nLINHA %1 - %2").arg(l.linha).arg(l.motivo);
    return t;
}

} // namespace arv::lancamentos::previsao
