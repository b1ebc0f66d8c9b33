/*
 * Translates between the filter's enums and the words shown for them. Both directions of the date
 * columns scan the same table, so a label it yields reads back as the same column.
 */
#include "finance/ledger/filtro_titulos.h"

namespace arv::lancamentos {

namespace {

struct TextoColuna {
    ColunaData coluna;
    QStringView texto;
};

constexpr TextoColuna kColunas[] = {
    {ColunaData::Emissao, u"Data Emissão"}, {ColunaData::Ppgto, u"Data Ppgto"},
    {ColunaData::Vencimento, u"Data Vencto"}, {ColunaData::Pagamento, u"Data Pagto"},
    {ColunaData::NotaFatura, u"Data NFFat"}, {ColunaData::NotaFiscal, u"Data NFE"},
    {ColunaData::Duplicata, u"Data Duplicata"},
};

} // namespace

// The match is exact, capitals included: "credito" or "CREDITO " gives nullopt.
std::optional<Lado> ladoDoTipo(QStringView tipo)
{
    if (tipo == u"CREDITO")
        return Lado::Receber;
    if (tipo == u"DEBITO")
        return Lado::Pagar;
    return std::nullopt;
}

QString tipoDoLado(Lado lado)
{
    return lado == Lado::Receber ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO");
}

QString textoColunaData(ColunaData c)
{
    for (const TextoColuna &t : kColunas)
        if (t.coluna == c)
            return t.texto.toString();
    // Reached when a column has no row in kColunas, so a new enumerator needs its label there too.
    return QString();
}

std::optional<ColunaData> colunaDataDoTexto(QStringView texto)
{
    for (const TextoColuna &t : kColunas)
        if (t.texto == texto)
            return t.coluna;
    return std::nullopt;
}

bool ladoTemColuna(Lado lado, ColunaData c)
{
    // Payables accept whatever column is asked; a column added for payables alone must be excluded
    // here as well.
    return lado == Lado::Pagar || (c != ColunaData::NotaFiscal && c != ColunaData::Duplicata);
}

} // namespace arv::lancamentos
