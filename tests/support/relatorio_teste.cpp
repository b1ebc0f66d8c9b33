/*
 * Runs each report's or print job's document on a recording writer held in memory, so that a test
 * can read back the lines it drew.
 */
#include "relatorio_teste.h"

#include <QPair>

#include <stdexcept>

namespace arv::teste {

QStringList linhasImpressas(const impressao::EscritorGravador &e)
{
    QList<QPair<int, double>> vistas;
    QStringList linhas;
    for (const impressao::EscritorGravador::Operacao &op : e.textos()) {
        // A line is one page and one y: three texts at page 1, y 40 add one joined line, placed
        // where the first came.
        const QPair<int, double> onde{op.pagina, op.y};
        if (vistas.contains(onde))
            continue;
        vistas << onde;
        const QString linha = e.textoDaLinha(op.pagina, op.y).trimmed();
        if (!linha.isEmpty())
            linhas << linha;
    }
    return linhas;
}

void JanelaGravadora::mostrar(const impressao::Relatorio &relatorio, QWidget *)
{
    auto e = std::make_unique<impressao::EscritorGravador>();
    relatorio.documento(*e);
    mostrados.push_back({relatorio, std::move(e)});
}

void SaidaGravadora::imprimir(const impressao::Documento &documento, const QString &arquivoPdf)
{
    // Refuses before the document runs, so a refused one leaves nothing in `impressos`.
    if (falhar)
        throw std::runtime_error("the printer could not start the document");
    auto e = std::make_unique<impressao::EscritorGravador>();
    documento(*e);
    impressos.push_back({arquivoPdf, std::move(e)});
}

} // namespace arv::teste
