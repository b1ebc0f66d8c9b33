/*
 * Builds the notices the user reads when a posting or settlement is refused. The functions only
 * compose and return a db::Aviso; showing it and stopping or undoing the work is left to the
 * caller. Nearly all pass their text through aviso(), which gives them one title and icon, while
 * valorMaiorQueAberto fills the notice itself. Numbers and names are inserted as received, with no
 * check here.
 */
#pragma once

#include "core/db/aviso.h"
#include "core/text/numero_texto.h"

#include <QString>

// Refusals of the posting engine and the settlement chain, as the user reads them.
namespace arv::lancamentos::mensagens {

// Shared title and exclamation icon; a change here reaches the other notices except
// valorMaiorQueAberto.
inline db::Aviso aviso(const QString &texto)
{
    return {texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

inline db::Aviso prazoNaoLocalizado()
{
    return aviso(QStringLiteral("PRAZO DE PAGAMENTO NÃO LOCALIZADO ,VERIFIQUE O PRAZO INFORMADO !"));
}

inline db::Aviso prazoSemDias(const QString &prazo, int parcela)
{
    // With prazo "30/60" and parcela 3 it reads "O PRAZO DE PAGAMENTO 30/60 NÃO TEM OS DIAS DA
    // PARCELA 3 ,VERIFIQUE O PRAZO INFORMADO !".
    return aviso(QStringLiteral("O PRAZO DE PAGAMENTO ") + prazo + QStringLiteral(" NÃO TEM OS DIAS DA PARCELA ")
                 + QString::number(parcela) + QStringLiteral(" ,VERIFIQUE O PRAZO INFORMADO !"));
}

inline db::Aviso parcelasInvalidas()
{
    // The range 1 to 6 is plain text here, so it has to change together with the check that
    // refuses the count.
    return aviso(QStringLiteral("O NÚMERO DE PARCELAS DEVE SER DE 1 A 6 ,VERIFIQUE O PRAZO INFORMADO !"));
}

inline db::Aviso semVencimento()
{
    return aviso(QStringLiteral("INFORME A DATA DE VENCIMENTO DO TITULO !"));
}

inline db::Aviso valorAcimaDoLimite()
{
    // The wording comes from the number-text module, so the limit it speaks of is not repeated
    // here.
    return aviso(texto::mensagemValorMaiorQuePermitido());
}

inline db::Aviso semValor()
{
    return aviso(QStringLiteral("INFORME O VALOR DO LANÇAMENTO !"));
}

inline db::Aviso semConta()
{
    return aviso(QStringLiteral("INFORME A CONTA DA BAIXA !"));
}

inline db::Aviso loteVazio()
{
    return aviso(QStringLiteral("NENHUM BOLETO FOI SELECIONADO PARA PAGAMENTO !"));
}

// Slips taken out of the batch at another workstation since it was listed.
inline db::Aviso duplicatasForaDoLote(const std::vector<qint32> &numeros)
{
    QStringList t;
    for (qint32 n : numeros)
        t << QString::number(n);
    // Numbers 12 and 15 read "AS DUPLICATAS 12, 15 NÃO FORAM BAIXADAS ...". The list should hold
    // at least one number, or the sentence names no bill.
    return aviso(QStringLiteral("AS DUPLICATAS ") + t.join(QStringLiteral(", "))
                 + QStringLiteral(" NÃO FORAM BAIXADAS ,FORAM BAIXADAS OU SELECIONADAS EM OUTRA ESTAÇÃO !"));
}

inline db::Aviso duplicataNaoLocalizada(qint32 nr)
{
    // The text says that no slip of the batch was settled, so it holds only if the caller leaves
    // the whole batch undone. The two notices after this one make the same promise.
    return aviso(QStringLiteral("A DUPLICATA ") + QString::number(nr)
                 + QStringLiteral(" NÃO FOI LOCALIZADA ,NENHUM BOLETO DO LOTE FOI BAIXADO !"));
}

inline db::Aviso duplicataNaoAberta(qint32 nr)
{
    return aviso(QStringLiteral("A DUPLICATA ") + QString::number(nr)
                 + QStringLiteral(" NÃO ESTA EM ABERTO ,NENHUM BOLETO DO LOTE FOI BAIXADO !"));
}

inline db::Aviso duplicataRepetidaNoLote(qint32 nr)
{
    return aviso(QStringLiteral("A DUPLICATA ") + QString::number(nr)
                 + QStringLiteral(" FOI INFORMADA MAIS DE UMA VEZ NO LOTE ,NENHUM BOLETO DO LOTE FOI BAIXADO !"));
}

inline db::Aviso tituloNaoLocalizado(const QString &tipo, qint32 nr)
{
    // The sentence is feminine ("A ... LOCALIZADA"), so tipo must be a feminine noun: "FATURA" and
    // 12 give "A FATURA 12 NÃO FOI LOCALIZADA !".
    return aviso(QStringLiteral("A ") + tipo + u' ' + QString::number(nr) + QStringLiteral(" NÃO FOI LOCALIZADA !"));
}

inline db::Aviso tituloNaoAberto(const QString &tipo, qint32 nr)
{
    return aviso(QStringLiteral("A ") + tipo + u' ' + QString::number(nr) + QStringLiteral(" NÃO ESTA EM ABERTO !"));
}

inline db::Aviso compostoAberto()
{
    // For a composite payment with an amount still uncovered; compostoSemLinhas is the case where
    // no operation was entered at all.
    return aviso(QStringLiteral("O PAGAMENTO COMPOSTO AINDA TEM VALOR EM ABERTO ,INFORME AS OPERAÇÕES QUE FALTAM !"));
}

inline db::Aviso compostoSemLinhas()
{
    return aviso(QStringLiteral("NENHUMA OPERAÇÃO DO PAGAMENTO COMPOSTO FOI INFORMADA !"));
}

inline db::Aviso compostoSoDespesa()
{
    return aviso(QStringLiteral("O PAGAMENTO COMPOSTO SÓ ENCERRA LANÇAMENTOS DE DESPESA !"));
}

// "O Valor Dado 200 E Maior Que o Valor Em Aberto 150,5"
inline db::Aviso valorMaiorQueAberto(const QString &dado, const QString &aberto)
{
    // Both amounts arrive already formatted as text. This notice has an empty title and no icon,
    // which is why it does not go through aviso().
    return {QStringLiteral("O Valor Dado ") + dado + QStringLiteral(" E Maior Que o Valor Em Aberto ") + aberto, {},
            db::Aviso::Icone::Nenhum};
}

} // namespace arv::lancamentos::mensagens
