#pragma once

// Posting values and a session the postings tests, the workstation process and the
// benchmark start from. Reference rows they name: terms 7, 8 and 10, account 1.
#include "core/db/sessao.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

namespace arv::teste::lancamentos {

using arv::lancamentos::Lancamento;
using arv::texto::Dinheiro;
using arv::texto::Taxa;

inline db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.cRSS = 1;
    s.data = QDate(2024, 1, 10);
    return s;
}

inline Dinheiro reais(const char *brasil)
{
    return *Dinheiro::doBrasil(QString::fromLatin1(brasil));
}

// A payable of `valor` to supplier 200 in `parcelas` instalments: terms 8 (two),
// 7 (three) and 10 (six) of the test references.
inline Lancamento despesa(const char *valor, int parcelas = 1)
{
    Lancamento l;
    l.natureza = arv::lancamentos::Natureza::Despesa;
    l.PRC = 35102;
    l.PSE = 4210;
    l.IDtRS = 4;
    l.CRS = 200;
    l.razaoSocial = QStringLiteral("FORNECEDOR TESTE");
    l.IDtRecDesp = 1;
    l.CCSP = 10;
    l.cMO = 1;
    l.CFMO = Taxa::deInteiro(1);
    l.valor = reais(valor);
    l.tOPFI = parcelas > 1 ? 3 : 1;
    l.fOPFI = 1;
    l.OPFI = 12;
    l.TPAR = parcelas;
    if (parcelas == 2)
        l.pOPFI = 8;
    else if (parcelas == 3)
        l.pOPFI = 7;
    else if (parcelas == 6)
        l.pOPFI = 10;
    l.cCTA = 1;
    l.nomeConta = QStringLiteral("BANCO TESTE");
    l.documento = QStringLiteral("NF 123");
    l.dataLancamento = QDate(2024, 1, 10);
    l.vencimento = QDate(2024, 1, 20);
    l.DT_DF = QDate(2024, 1, 10);
    return l;
}

inline Lancamento receita(const char *valor, int parcelas = 1)
{
    Lancamento l = despesa(valor, parcelas);
    l.natureza = arv::lancamentos::Natureza::Receita;
    l.PRC = 35003;
    l.IDtRS = 1;
    l.CRS = 100;
    l.razaoSocial = QStringLiteral("CLIENTE TESTE");
    return l;
}

} // namespace arv::teste::lancamentos
