/*
 * Builds one SELECT on the stock table from the filter, runs it and turns each row into six text
 * cells.
 */
#include "purchasing/occ/pecas_estoque.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"

namespace arv::compras::occ {

namespace {

QString dinheiro(const db::Linha &l, QStringView coluna)
{
    // A price without a value gives an empty cell, not a formatted zero.
    const auto v = l.dinheiro(coluna);
    return v ? v->formatar() : QString();
}

} // namespace

std::vector<QStringList> listarPecasEstoque(const FiltroPecas &filtro)
{
    db::Consulta q(QStringLiteral("SELECT C_PECA, NOME_PECA, uCOM, PRECO_VDA, PRECO_RVDA, MOEDA_VDA FROM ESTOQUE "
                                  "WHERE SIT_REG = 'E'"));
    // With a tipo set, a codigo of 0 is still matched as a code; only Nenhum drops the condition.
    switch (filtro.tipo) {
    case FiltroPecas::Tipo::Titulo: q.add(QStringLiteral("AND CTIT = ?"), {filtro.codigo}); break;
    case FiltroPecas::Tipo::Grupo:
    case FiltroPecas::Tipo::Fabricante: q.add(QStringLiteral("AND CGRP = ?"), {filtro.codigo}); break;
    case FiltroPecas::Tipo::Nenhum: break;
    }
    // A negative balance passes too.
    if (filtro.comSaldo)
        q.add(QStringLiteral("AND qtd_saldo IS NOT NULL AND qtd_saldo <> 0"));
    // Has to follow the conditions in the SQL; C_PECA settles the order of parts with the same
    // name.
    q.add(QStringLiteral("ORDER BY NOME_PECA, C_PECA"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<QStringList> linhas;
    for (const db::Linha &l : c.consultar(q))
        linhas.push_back({l.texto(u"C_PECA"), l.texto(u"NOME_PECA"), l.texto(u"uCOM"), dinheiro(l, u"PRECO_VDA"),
                          dinheiro(l, u"PRECO_RVDA"), l.texto(u"MOEDA_VDA")});
    return linhas;
}

} // namespace arv::compras::occ
