#include "finance/ledger/lancamento.h"

namespace arv::lancamentos {

qint32 statusDaConclusao(Natureza n, bool pagarAgora, const QDate &pagamento, const QDate &vencimento)
{
    // Two empty date boxes read alike, as their texts did.
    const bool noVencimento = pagamento == vencimento;
    if (n == Natureza::Despesa)
        return !pagarAgora ? 730 : (noVencimento ? 943 : 944);
    return !pagarAgora ? 790 : (noVencimento ? 940 : 941);
}

QString rotuloParcela(int numero, int total)
{
    return QStringLiteral("%1/%2").arg(numero, 3, 10, QLatin1Char('0')).arg(total, 3, 10, QLatin1Char('0'));
}

} // namespace arv::lancamentos
