/*
 * Clears and refills the tables a document search reads, so a test can start from a known set of
 * documents. Two lists of SQL run in order on one connection: deletes by key range, then inserts
 * for lookups, parties, documents and the rows that hang off them. A document is spread over
 * several tables: FISCAL_ARQLF holds its party, dates and totals, a separate table for own or
 * received documents holds its number, and the access key sits one step further on. The two key
 * constants are spliced into those inserts, so a test can search for exactly the text that was
 * stored.
 */
#pragma once

// The small fiscal file the document search's tests search, keys 74000 to 74099.
//
// Parties: clients 7401 (a head office), 7402 (its branch) and 7403; suppliers
// 7411 and 7412; employee 7421; service provider 7431.
// NF-e (model 55 unless told):
//   74001 own exit to 7403, number 74001, its access key and shipping protocol 74001;
//   74002 own entry from 7411, number 74002, goods receipt 74002;
//   74003, 74004 received from 7411 and 7412, both numbered 74003;
//   74005 received from 7411, number 74005, its access key and goods receipt 74005;
//   74006 own exit, number 74006, reversed;
//   74007 own exit, number 74007, deleted;
//   74008 own NFC-e (model 65), number 74008;
//   74009 own entry of model 3 to 7403, number 74009;
//   74010 own exit to the branch 7402, 74011 own exit to the head office 7401;
//   74012 own entry from a supplier the register does not have, number 1234, no totals;
//   74013 own entry from the employee 7421.
// Own service invoice: pre-note 74020, municipal number 740020, billed by the
// receivable 74030; pre-note 74021 (number 740021) deleted.
// Received service invoice: 74040, municipal number 740040, posted as the payable 74050.

#include "core/db/conexao.h"

#include <QString>
#include <QStringList>

namespace arv::teste::busca {

using namespace Qt::Literals::StringLiterals;

// Model 55 and number 000074001 stand inside these 44 digits, in step with document 74001, so a
// change to that number has to be made here too. The row that stores the key is tied to the
// document by NR_DF, the printed number, and not by NR_FISCAL; here both happen to be 74001.
inline constexpr char16_t kChavePropria[] = u"35260300000000000191550010000740011000740013";
// Belongs to document 74005 and carries its number, 000074005. Unlike the own key, it is stored
// under IDdDFe, which the FISCAL_ARQLF_NFe_TERCEIRO row names, so the path runs from NR_FISCAL to
// IDdDFe to CHAVE. The number could not serve as that link, since 74003 and 74004 share one.
inline constexpr char16_t kChaveTerceiro[] = u"35260311111111000111550010000740051000740051";

// Can be called again on a filled database. Tables written with INSERT have their key range
// deleted beforehand, while shared lookups, parties, shipping, receipt and receivable rows use
// REPLACE, which overwrites a row with the same key and leaves other rows alone. REPLACE rewrites
// the whole row, so a column not listed falls back to its default. A new INSERT needs a matching
// delete.
inline void montarArquivo()
{
    // Both loops use this connection, and no statement names a schema, so each table must be
    // reachable from what ARVENTIS opens.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The first five ranges reach 79999, well past the keys inserted below, so another fixture
    // that keeps documents in 74100 to 79999 loses them when this one loads. The other five stop
    // at 74099. Each table is cleared by the column that ties it to its document, which differs:
    // the shipping and receipt links go by NR_FISCAL, the received service invoice by NR_LCDF.
    // Document 74012 is numbered 1234, outside the range, yet its number row still goes because
    // that table is cleared by NR_FISCAL.
    const QStringList limpar = {
        u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL BETWEEN 74000 AND 79999"_s,
        u"DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL BETWEEN 74000 AND 79999"_s,
        u"DELETE FROM FISCAL_ARQLF_NFe_TERCEIRO WHERE NR_FISCAL BETWEEN 74000 AND 79999"_s,
        u"DELETE FROM fiscal_arqlf_nfe_proprio_chave WHERE NR_DF BETWEEN 74000 AND 79999"_s,
        u"DELETE FROM fiscal_arqlf_nfe_terceiro_chave WHERE IDdDFe BETWEEN 74000 AND 79999"_s,
        u"DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL BETWEEN 74000 AND 74099"_s,
        u"DELETE FROM fiscal_arqlf_arqentrada WHERE NR_FISCAL BETWEEN 74000 AND 74099"_s,
        u"DELETE FROM fiscal_arqlf_nfse WHERE PR_NFSe BETWEEN 74000 AND 74099"_s,
        u"DELETE FROM fiscal_arqlf_nfse_proprio WHERE PR_NFSe BETWEEN 74000 AND 74099"_s,
        u"DELETE FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF BETWEEN 74000 AND 74099"_s,
    };
    // Has to finish before the inserts start; otherwise a second call would meet its own earlier
    // rows.
    for (const QString &sql : limpar)
        c.executar(sql);
    // Values are spread so that a filter on the wrong column gives a different answer. CMZ 7401
    // matches 74010 and 74011, but CRS 7401 matches 74011 alone. Document 74004 has DT_DF
    // 2026-04-29, DT_EM 2026-04-30 and DT_NFE 2026-05-01, so an April range finds it by the first
    // two and misses it by the third. Received documents carry tpNf 1 with OFE 20, whose type is
    // ENTRADAS, so tpNf alone does not tell entries from exits; IDF_EM 1 marks them as received.
    // 74012 has null totals and 74013 a null CMZ.
    const QStringList linhas = {
        u"REPLACE INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG, SEL) VALUES "
        "(3, '03', 'NOTA FISCAL AVULSA', 'E', 'S'), (55, '55', 'NOTA FISCAL ELETRONICA - NF-e', 'E', 'S'), "
        "(65, '65', 'NOTA FISCAL DE CONSUMIDOR ELETRONICA - NFC-e', 'E', 'S'), "
        "(99, '99', 'NOTA FISCAL DE SERVIÇO ELETRONICA - NFS-e', 'E', 'S'), "
        "(57, '57', 'CONHECIMENTO DE TRANSPORTE ELETRONICO - CT-e', 'E', NULL)"_s,
        u"REPLACE INTO fiscalztr_nfe_tpemis (tpEmis, TIPODE_EMISSAONFe, SIT_REG) VALUES "
        "(1, '1-EMISSÃO NORMAL', 'E'), (2, '2-CONTINGÊNCIA', 'E')"_s,
        u"REPLACE INTO fiscalztr_nfe_iddest (idDest, DESTINO_OPERACAO, SIT_REG) VALUES "
        "(1, '1-OPERAÇÃO INTERNA', 'E'), (2, '2-OPERAÇÃO INTERESTADUAL', 'E')"_s,
        u"REPLACE INTO fiscalztr_nfe_finalidade (finNFe, NOME_FINNFe, SIT_REG) VALUES "
        "(1, '1-NF-E NORMAL', 'E'), (4, '4-DEVOLUÇÃO DE MERCADORIA', 'E')"_s,
        u"REPLACE INTO ztr_prenota (PRNF, NOME_PRENOTA, SIT_REG) VALUES (1, 'VENDA', 'E'), (2, 'COMPRA', 'E')"_s,
        u"REPLACE INTO fiscalztr_ofe_idtipo (IDtOFE, TIPO_OFE, SIT_REG) VALUES (1, 'SAIDAS', 'E'), (2, 'ENTRADAS', 'E')"_s,
        u"REPLACE INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE, SIT_REG) VALUES "
        "(10, 'VENDA', 1, 'E'), (11, 'REMESSA', 1, 'E'), (20, 'COMPRA', 2, 'E')"_s,
        u"REPLACE INTO fiscalztr_sitdf (IDsitDF, SITUACAO, SIT_REG) VALUES "
        "(1, 'DOCUMENTO REGULAR', 'E'), (3, 'DOCUMENTO CANCELADO', 'E')"_s,
        u"REPLACE INTO ztr_status_fiscal (sps, status, SIT_REG) VALUES "
        "(504, 'REGISTRADA', 'E'), (530, 'EMITIDA', 'E')"_s,
        u"DELETE FROM fiscalztr_natoperacao WHERE NR_NATOPERACAO BETWEEN 74000 AND 74099"_s,
        u"INSERT INTO fiscalztr_natoperacao (NR_NATOPERACAO, NATUREZA_OPERACAO, tpNF, finNFe, CNOP, SIT_REG) VALUES "
        "(74001, 'VENDA DE MERCADORIA', 1, 1, 5102, 'E'), (74002, 'REMESSA PARA CONSERTO', 1, 1, 5915, 'E'), "
        "(74003, 'COMPRA PARA COMERCIALIZAÇÃO', 0, 1, 1102, 'E'), (74004, 'DEVOLUÇÃO DE VENDA', 0, 4, 1202, 'E')"_s,
        u"REPLACE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(7401, 'CLIENTE MATRIZ TESTE', NULL, 1, 3, 7401, 'E'), "
        "(7402, 'CLIENTE MATRIZ TESTE', 'FILIAL TESTE', 1, 4, 7401, 'E'), "
        "(7403, 'CLIENTE AVULSO TESTE', NULL, 1, 1, 7403, 'E')"_s,
        u"REPLACE INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(7411, 'FORNECEDOR UM TESTE', 4, 1, 7411, 'E'), (7412, 'FORNECEDOR DOIS TESTE', 4, 1, 7412, 'E')"_s,
        u"REPLACE INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
        "(7421, 'FUNCIONARIO TESTE', 3, 1, 'E')"_s,
        u"REPLACE INTO SIS_RS_PSSERVICO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
        "(7431, 'PRESTADOR TESTE', 26, 1, 'E')"_s,
        u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, SPS, PRNF, OFE, IDsitdf, tpEmis, "
        "idDest, finNFe, CNOP, vTotPROD, vTotNF, DT_EM, DT_NFE, SIT_REG) VALUES "
        "(74001, 0, 1, 55, 1, 7403, 7403, 530, 1, 10, 1, 1, 1, 1, 5102, 1000.00, 1100.50, '2026-03-15', NULL, 'E'), "
        "(74002, 0, 0, 55, 4, 7411, 7411, 504, 2, 20, 1, 1, 1, 1, 1102, 200.00, 210.00, '2026-03-20', '2026-03-20', 'E'), "
        "(74003, 1, 1, 55, 4, 7411, 7411, 504, 2, 20, 1, 1, 1, 1, 1102, 300.00, 330.00, '2026-04-01', '2026-04-02', 'E'), "
        "(74004, 1, 1, 55, 4, 7412, 7412, 504, 2, 20, 1, 1, 2, 1, 1102, 400.00, 440.00, '2026-04-30', '2026-05-01', 'E'), "
        "(74005, 1, 1, 55, 4, 7411, 7411, 504, 2, 20, 1, 2, 1, 4, 1202, 500.00, 550.00, '2026-12-31', '2027-01-01', 'E'), "
        "(74006, 0, 1, 55, 1, 7403, 7403, 900, 1, 10, 1, 1, 1, 1, 5102, 60.00, 60.00, '2026-03-16', NULL, 'Z'), "
        "(74007, 0, 1, 55, 1, 7403, 7403, 530, 1, 10, 1, 1, 1, 1, 5102, 70.00, 70.00, '2026-03-17', NULL, 'X'), "
        "(74008, 0, 1, 65, 1, 7403, 7403, 530, 1, 10, 1, 1, 1, 1, 5102, 80.00, 80.00, '2026-03-18', NULL, 'E'), "
        "(74009, 0, 0, 3, 1, 7403, 7403, 504, 1, 20, 1, 1, 1, 1, 1102, 90.00, 90.00, '2026-03-19', NULL, 'E'), "
        "(74010, 0, 1, 55, 1, 7402, 7401, 530, 1, 11, 3, 1, 2, 1, 5915, 110.00, 110.00, '2026-01-01', NULL, 'E'), "
        "(74011, 0, 1, 55, 1, 7401, 7401, 530, 1, 10, 1, 1, 1, 1, 5102, 120.00, 120.00, '2026-01-31', NULL, 'E'), "
        "(74012, 0, 0, 55, 4, 7499, 7499, 504, 2, 20, 1, 1, 1, 1, 1102, NULL, NULL, '2025-06-01', NULL, 'E'), "
        "(74013, 0, 0, 55, 3, 7421, NULL, 504, 2, 20, 1, 1, 1, 1, 1102, 13.00, 13.00, '2025-06-02', NULL, 'E')"_s,
        u"INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(74001, 74001, '2026-03-15', 'E'), (74002, 74002, '2026-03-20', 'E'), (74006, 74006, '2026-03-16', 'E'), "
        "(74007, 74007, '2026-03-17', 'E'), (74008, 74008, '2026-03-18', 'E'), (74009, 74009, '2026-03-19', 'E'), "
        "(74010, 74010, '2026-01-01', 'E'), (74011, 74011, '2026-01-31', 'E'), (74012, 1234, NULL, 'E'), "
        "(74013, 74013, '2025-06-02', 'E')"_s,
        u"INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES "
        "(74003, 74003, '2026-03-31', 74003, 'E'), (74004, 74003, '2026-04-29', 74004, 'E'), "
        "(74005, 74005, '2026-12-30', 74005, 'E')"_s,
        u"INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE) VALUES (74001, '"_s + QString::fromUtf16(kChavePropria)
            + u"')"_s,
        u"INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE) VALUES (74005, '"_s
            + QString::fromUtf16(kChaveTerceiro) + u"')"_s,
        u"REPLACE INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG) VALUES (74001, 1, 501, '2026-03-15', 'E')"_s,
        u"INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (74001, 74001, 'E')"_s,
        u"REPLACE INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM, SIT_REG) VALUES "
        "(74002, 1, 1, 550, '2026-03-20', 'E'), (74005, 1, 1, 550, '2026-12-31', 'E')"_s,
        u"INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (74002, 74002, 'E'), (74005, 74005, 'E')"_s,
        u"INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFat, IDF_EM, SPS, SIT_REG) VALUES "
        "(74020, 74020, 0, 528, 'E'), (74021, NULL, 0, 528, 'X')"_s,
        u"INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES "
        "(74020, 740020, '2026-03-25', 'E'), (74021, 740021, '2026-03-26', 'E')"_s,
        u"REPLACE INTO fin_receita (NR_RECEITA, nFAT, SIT_REG) VALUES (74030, 74020, 'E')"_s,
        u"INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, IDF_EM, SPS, SIT_REG) VALUES "
        "(74040, 74050, '740040', 1, 528, 'E')"_s,
    };
    // List order matters: the delete on fiscalztr_natoperacao sits in this list and must stay
    // ahead of the insert that follows it. Adjacent literals merge into one, so a comma lost
    // between two entries would send two statements as a single string.
    for (const QString &sql : linhas)
        c.executar(sql);
}

} // namespace arv::teste::busca
