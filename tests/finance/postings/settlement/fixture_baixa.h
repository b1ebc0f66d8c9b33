/*
 * Puts the database into one known state for settlement tests and builds the requests they send.
 * The order is fixed: limparBaixa empties the tables, then carregarTitulos inserts fixed numbers
 * that must not exist yet. After that a test passes the result of marcacao to the marking call and
 * the result of conclusao to the conclusion, using the same side and batch number in both so that
 * the conclusion finds what was marked.
 */
#pragma once

// Fixture of the settlement tests: an account, parties and open titles of both
// sides, and readers of what a conclusion or a reversal left.
#include "../../ledger/fixture_lancamentos.h"

#include "finance/postings/settlement/baixa_dados.h"

namespace arv::teste::baixa {

using namespace arv::teste::lancamentos;

// Extends the ledger fixture's list with the tables that settlement and reversal tests fill. A
// test that starts writing to another table has to add it here, or its rows stay behind for the
// next test.
inline QStringList tabelasBaixa()
{
    QStringList t = tabelasEscritas();
    t << QStringLiteral("zxtemp_receita_fatura_baixa") << QStringLiteral("SIS_REG_ESTORNO")
      << QStringLiteral("SIS_RS_CLIENTE") << QStringLiteral("SIS_RS_FORNECEDOR");
    return t;
}

inline void limparBaixa()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasBaixa());
}

// Account 1 "BANCO TESTE" (bank current account); client 100 "CLIENTE D'ÁVILA";
// supplier 200 "FORNECEDOR TESTE"; receivable posting 5000 with invoices 501..504
// and payable posting 6000 with bills 601..604. Due dates 2024-01-20 (the first
// of each side) and 2024-01-25.
inline void carregarTitulos()
{
    // Each side's four titles add up to their posting's 1000.00: 100.00 + 200.50 + 300.25 + 399.25
    // and 150.00 + 250.00 + 300.00 + 300.00. Bills 603 and 604 share value and dates, which tests
    // of matching depend on.
    rodar(QStringLiteral(
        "UPDATE FIN_CONTA SET IDtCTA = 1, SPS = 785 WHERE cCTA = 1;"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (100, 'CLIENTE D''ÁVILA', 1, 3, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (200, 'FORNECEDOR TESTE', 4, 3, 'E');"
        "INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, CE, DOCUMENTO, DT_RECEITA, vRECEITA, SPS, SIT_REG) VALUES "
        "(5000, 1, 100, 1, 'NF 500', '2024-01-05', 1000.00, 790, 'E');"
        "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, cMO, CFMO, OPFI, "
        "SPS, SIT_REG, DT_EM) VALUES "
        "(501, 5000, '001/004', '2024-01-20', '2024-01-20', 100.00, 1, 1, 3, 790, 'E', '2024-01-05'),"
        "(502, 5000, '002/004', '2024-01-25', '2024-01-25', 200.50, 1, 1, 3, 790, 'E', '2024-01-05'),"
        "(503, 5000, '003/004', '2024-01-25', '2024-01-25', 300.25, 1, 1, 3, 790, 'E', '2024-01-05'),"
        "(504, 5000, '004/004', '2024-01-25', '2024-01-25', 399.25, 1, 1, 3, 790, 'E', '2024-01-05');"
        "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, DT_DESPESA, vDESPESA, SPS, SIT_REG) VALUES "
        "(6000, 4, 200, 1, 'NF 600', '2024-01-05', 1000.00, 730, 'E');"
        "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, DT_PPGTO, vDUPLICATA, vACRE, vDesc, "
        "cMO, CFMO, OPFI, SPS, SIT_REG, DT_EM) VALUES "
        "(601, 6000, '001/004', '2024-01-20', '2024-01-20', 150.00, NULL, NULL, 1, 1, 3, 730, 'E', '2024-01-05'),"
        "(602, 6000, '002/004', '2024-01-25', '2024-01-25', 250.00, NULL, NULL, 1, 1, 3, 730, 'E', '2024-01-05'),"
        "(603, 6000, '003/004', '2024-01-25', '2024-01-25', 300.00, NULL, NULL, 1, 1, 3, 730, 'E', '2024-01-05'),"
        "(604, 6000, '004/004', '2024-01-25', '2024-01-25', 300.00, NULL, NULL, 1, 1, 3, 730, 'E', '2024-01-05');"));
}

// The amount is Brazilian text such as "262,50". Adjustment fields keep their defaults, so a test
// of fines or discounts sets them on the result.
inline arv::lancamentos::baixa::Marcacao marcacao(arv::lancamentos::Lado lado, qint32 titulo, qint32 lote,
                                                  const char *valor, QDate pagamento)
{
    arv::lancamentos::baixa::Marcacao m;
    m.lado = lado;
    m.titulo = titulo;
    m.lote = lote;
    m.valorPago = reais(valor);
    m.cMOPAGO = 1;
    m.CFMPAGO = Taxa::deInteiro(1);
    m.pagamento = pagamento;
    // The titles are stored with operation 3, so the 10 given to receivables shows whether a
    // written row took its operation from the marking or from the title.
    m.OPFI = lado == arv::lancamentos::Lado::Receber ? 10 : 3;
    return m;
}

inline arv::lancamentos::baixa::PedidoConclusao conclusao(arv::lancamentos::Lado lado, qint32 lote,
                                                          std::vector<qint32> titulos)
{
    arv::lancamentos::baixa::PedidoConclusao p;
    p.lado = lado;
    p.lote = lote;
    // The process step has to agree with the side.
    p.PSE = lado == arv::lancamentos::Lado::Receber ? 4210 : 4230;
    p.cCTA = 1;
    p.nomeConta = QStringLiteral("BANCO TESTE");
    p.titulos = std::move(titulos);
    return p;
}

} // namespace arv::teste::baixa
