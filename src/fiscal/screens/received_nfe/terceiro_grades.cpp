/*
 * Turns the database lines of a goods receipt into text rows for a grid. The receipt type decides
 * the layout, is passed on to the query and settles which cells stay blank. The rows are gathered
 * before any is added, so an empty result ends in a message over the bare headings.
 */
#include "fiscal/screens/received_nfe/terceiro_grades.h"

#include "core/ui/grade.h"
#include "core/ui/grade_pagamento.h"
#include "core/ui/mensagens.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/received_nfe/terceiro_dados.h"

#include <vector>

namespace arv::fiscal::terceiro {

using namespace Qt::StringLiterals;

int CARREGAR_GRIDRELRMR(ui::Grade &grade, const QString &idtRMR, std::optional<qint32> rmr)
{
    if (idtRMR.trimmed().isEmpty())
        return 0;
    const qint32 tipo = idtRMR.trimmed().toInt();
    ui::MONTAR_GRID_ENVIO(grade, tipo);
    if (!rmr)
        return 0;
    // Service details mean nothing for stock receipts (8, 12) nor for type 5.
    const bool semServico = tipo == 5 || tipo == 8 || tipo == 12;
    std::vector<QStringList> linhas;
    for (const db::Linha &l : lerLinhasEnvio(*rmr, tipo)) {
        const auto t = [&](QStringView c) { return l.texto(c); };
        // A line without a service order shows its product id in that column instead.
        const QString os = l.nulo(u"NR_OS") ? t(u"IDProd") : t(u"NR_OS");
        // Cells follow the column order of the layout. A service cell is emptied, not dropped, so
        // a type 8 line still has 14 cells.
        linhas.push_back({t(u"nENVIO"), vista::zeros(l.campo(u"ITEM"), 3), vista::zeros(l.campo(u"SUBITEM"), 3), os,
                          t(u"CTRL_INTERNO"), t(u"SERIE_PECA"), semServico ? QString() : t(u"SERIAL_CLIENTE"),
                          semServico ? QString() : t(u"SIT_ITEM"), t(u"PN_CLIENTE"), t(u"CODIGO"),
                          t(u"NOME_PRODUTO"), semServico ? QString() : t(u"CCSP"), t(u"NOME_SETOR"), t(u"STATUS")});
    }
    if (linhas.empty()) {
        ui::MSG(u"NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"_s, QString(), &grade);
        return 0;
    }
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

} // namespace arv::fiscal::terceiro
