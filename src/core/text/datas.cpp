/*
 * Checks typed dates and partial dates by the fixed places of their pieces and returns at the
 * first failure with its message. checarData is the base of the full dates: checarDataPassada and
 * checarDataLancamento run it first and compare with hoje only what has passed it. The shorter
 * forms test their own pieces. The year lookup goes through the caller's anoCadastrado, after the
 * cheaper tests on the text.
 */
#include "core/text/datas.h"

#include "core/text/datas_partes.h"
#include "core/text/mensagens_datas.h"

namespace arv::texto {

namespace {

using namespace detalhe;

const QString msgAno = QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
const QString msgInformarAno = QStringLiteral("POR FAVOR INFORMAR O ANO");
const QString msgSemAno = QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO");

// The year check is the last of each check: a year the year table lacks is refused.
Checagem checarAnoNaTabela(const QString &ano, AnoCadastrado anoCadastrado)
{
    // The form is tested first, so the lookup is asked only about four digits. A null
    // anoCadastrado refuses the year.
    const bool forma = ano.size() == 4 && numero(ano).has_value();
    return forma && anoCadastrado && anoCadastrado(ano) ? Checagem::aprovada() : Checagem::recusada(msgSemAno);
}

} // namespace

Checagem checarData(QStringView data, AnoCadastrado anoCadastrado)
{
    const auto dia = numero(parte(data, 1, 2));
    const auto mes = numero(parte(data, 4, 2));
    const QString anoTexto = parte(data, 7, 4);
    if (!dia || *dia > 31 || *dia == 0)
        return Checagem::recusada(msgDia);
    if (!mes || *mes > 12 || *mes == 0)
        return Checagem::recusada(msgMes);
    // An incomplete year stays unknown here, which allows February 29 days; the year tests below
    // then refuse it. "29/02/2023" already fails at this point, with 28 days.
    const auto ano = anoTexto.size() == 4 ? numero(anoTexto) : std::nullopt;
    if (*dia > diasNoMes(*mes, ano))
        return Checagem::recusada(msgDiaDoMes);
    if (anoTexto == u"0000")
        return Checagem::recusada(msgAno);
    if (anoTexto == u"____")
        return Checagem::recusada(msgInformarAno);
    return checarAnoNaTabela(anoTexto, anoCadastrado);
}

Checagem checarDataPassada(QStringView data, QDate hoje, AnoCadastrado anoCadastrado)
{
    Checagem r = checarData(data, anoCadastrado);
    const QString textoHoje = FORMATAR_DATA(hoje);
    // A failed check keeps its own message, and today's date passes without comparison.
    if (!r || data == textoHoje)
        return r;
    const Partes d = partesData(data);
    const Partes s = partesData(textoHoje);
    // The first level that differs decides. With hoje 10/03/2024, "25/12/2023" passes on its year,
    // although its month and day are greater.
    if (d.ano != s.ano)
        return d.ano > s.ano ? Checagem::recusada(QStringLiteral(
                   "O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO"))
                             : Checagem::aprovada();
    if (d.mes != s.mes)
        return d.mes > s.mes ? Checagem::recusada(QStringLiteral(
                   "O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA"))
                             : Checagem::aprovada();
    if (d.dia > s.dia)
        return Checagem::recusada(QStringLiteral(
            "O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA"));
    return Checagem::aprovada();
}

Checagem checarDataLancamento(QStringView data, QDate hoje, AnoCadastrado anoCadastrado)
{
    Checagem r = checarData(data, anoCadastrado);
    const QString textoHoje = FORMATAR_DATA(hoje);
    if (!r || data == textoHoje)
        return r;
    // The opposite direction of checarDataPassada: with hoje 10/03/2024, "09/03/2024" is refused
    // and "11/03/2024" passes.
    if (comparar(partesData(data), partesData(textoHoje)) < 0)
        return Checagem::recusada(QStringLiteral(
            "O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  NÃO E PERMITIDA"));
    return Checagem::aprovada();
}

Checagem checarMesAno(QStringView mesAno, AnoCadastrado anoCadastrado)
{
    const auto mes = numero(parte(mesAno, 1, 2));
    const QString ano = parte(mesAno, 4, 4);
    if (!mes || *mes > 12 || *mes == 0)
        return Checagem::recusada(msgMes);
    if (ano == u"0000")
        return Checagem::recusada(msgAno);
    // Only a wholly blank year gets this message; a partly typed "20__" goes on to
    // checarAnoNaTabela and is refused there as not numeric.
    if (ano == u"____")
        return Checagem::recusada(msgInformarAno);
    return checarAnoNaTabela(ano, anoCadastrado);
}

// With no month to go by, the day is bounded by 31 alone.
Checagem checarDiaAno(QStringView diaAno, AnoCadastrado anoCadastrado)
{
    const auto dia = numero(parte(diaAno, 1, 2));
    const QString ano = parte(diaAno, 4, 4);
    if (!dia || *dia > 31 || *dia == 0)
        return Checagem::recusada(msgDia);
    if (ano == u"0000")
        return Checagem::recusada(msgAno);
    return checarAnoNaTabela(ano, anoCadastrado);
}

Checagem checarAno(QStringView ano, AnoCadastrado anoCadastrado)
{
    if (ano == u"0000")
        return Checagem::recusada(msgAno);
    if (ano == u"____")
        return Checagem::recusada(msgInformarAno);
    return checarAnoNaTabela(ano.toString(), anoCadastrado);
}

} // namespace arv::texto
