/*
 * Puts known rows in the test database and drives the exchange screen to a known state.
 * carregarCambio has to run before a screen is opened, because the choices made later name rows it
 * inserts. abrirCambio opens the screen and hands back its window, and novoDescontoCambio goes on
 * from there by clicking and choosing as a user would. The functions share no variables and meet
 * only in the database and the navigator.
 */
#pragma once

// Fixture of the exchange screen's tests: two counterparties (one with its
// discount account), a client with two open invoices, a stored operation and a
// deleted one; the screen opened as the menu opens it.
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "../../ledger/fixture_lancamentos.h"
#include "servicos_teste.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QPushButton>

namespace arv::teste::cambio {

using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;

inline void carregarCambio()
{
    limparEscritas();
    // Emptied first because the inserts below use fixed numbers, such as counterparty 41 and
    // operation 4301.
    teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_RS_FACTORYNG"_s, u"fin_cambio_conta"_s, u"fin_cambio"_s,
                                                      u"fin_cambio_bordero"_s, u"SIS_RS_CLIENTE"_s});
    // Only 41 has an account row; 43 is marked 'X' and 44 has another IDtRS. The cheque limit adds
    // up: 40000 used plus 160000 free is 200000. User 7, named by operation 4301, is deleted by
    // number because that table is not emptied above.
    rodar(u"INSERT INTO SIS_RS_FACTORYNG (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
          "(41, 'FOMENTO D''OESTE LTDA', 47, 3, 'E'), (42, 'BANCO SEM CONTA S/A', 47, 3, 'E'),"
          "(43, 'FOMENTO ENCERRADO', 47, 3, 'X'), (44, 'FOMENTO SEM IDENTIFICACAO', 100, 3, 'E');"
          "INSERT INTO fin_cambio_conta (cRS, IDtLMTJRSERV, vLIMITE_Desc, vLIMITE_DescCheq, vLIMITE_Desc_Usado_Cheq, "
          "vLIMITE_Desc_Dispo_Cheq, TxJr, TxJr_Cheq, TxServ, Opfi_Deb, Opfi_Cred, SIT_REG) VALUES "
          "(41, 4, 500000, 200000, 40000, 160000, 3, 3.5, 1, 3, 4, 'E');"
          "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (100, 'CLIENTE TESTE', 1, 1, 'E');"
          "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES (1, 1, 100, 100, 1, 'E');"
          "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) VALUES "
          "(11, 1, '001/002', '2020-10-01', 1, 1000.00, 790, 'E'), (12, 1, '002/002', '2020-11-02', 1, 2500.00, 790, 'E');"
          "INSERT INTO fin_cambio (nCAMBIO, IDtCambio, nTroca, CRS, DT_OPER, vFACE, TxJr, TxJr_Oper, pIOF, pISS, TxServ, "
          "vLIQUIDO, QTDE_TITULOS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
          "(4301, 4, 12, 41, '2020-09-01', 3000.00, 2.8, 2.8, 0.38, 1.23456, 0.9, 2862.60, 1, 7, '2020-09-01', "
          "'11:30:00', 999, 'E'), (4302, 4, 13, 41, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, "
          "999, 'X');"
          "DELETE FROM sis_srs_usuario WHERE CUS = 7;"
          "INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (7, 'OPERADOR CAMBIO');"_s);
    // These parameters live in another database, so they need their own script; the delete leaves
    // exactly one row.
    teste::BancoTeste::atual().executarScript(
        u"confarv"_s, u"DELETE FROM parametros_financeiro;"
                      "INSERT INTO parametros_financeiro (vInfCheqBC, Prz_InfCheqComp, Prz_SupCheqComp, SIT_REG) "
                      "VALUES (5000, 1, 2, 'E');"_s);
}

inline arv::lancamentos::FINANCEIRO_FRMCAMBIO *abrirCambio(const db::Sessao &s, const QString &contexto = u"RELATORIO"_s)
{
    arv::lancamentos::abrirFinanceiroFrmCambio(s, u"REAL"_s, contexto, nullptr);
    // The window is fetched as the navigator's last one; the cast gives null if that is of another
    // type.
    auto *t = qobject_cast<arv::lancamentos::FINANCEIRO_FRMCAMBIO *>(Servicos::atual().navegador.ultima());
    if (t)
        t->show();
    return t;
}

// A new discount with the cheque kind and the first counterparty chosen.
inline arv::lancamentos::FINANCEIRO_FRMCAMBIO *novoDescontoCambio(const db::Sessao &s)
{
    arv::lancamentos::FINANCEIRO_FRMCAMBIO *t = abrirCambio(s);
    t->BTDESCONTO->click();
    escolher(t->CMBSEL, u"NOVO DESCONTO"_s);
    escolher(t->CMBTIPO_CAMBIO, u"DESCONTO DE CHEQUE"_s);
    // From this date the two open invoices fall due in 30 days (2020-10-01) and 62 days
    // (2020-11-02).
    t->MSKDT_OPER->setText(u"01/09/2020"_s);
    escolher(t->CMBRAZAO_SOCIAL, u"FOMENTO D'OESTE LTDA"_s);
    return t;
}

} // namespace arv::teste::cambio
