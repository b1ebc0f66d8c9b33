-- Demo of the receivables report: a billing the billing module issued for client 103
-- whose two invoices await the client's confirmation (791), with its billed document,
-- its own NF-e and order reference. Keys 8750 to 8759. The revenue itself stands as
-- the posting wrote it, awaiting payment (790): the confirmation steps move invoices,
-- never their revenue.
INSERT IGNORE INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, vOrig, vDESC, vRECEITA, DT_VCTO, DOCUMENTO, cMO, CFMO,
  fOPFI, OPFI, nFAT, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8750, 1, 103, 103, 1500.00, 0, 1500.00, DATE_ADD(CURDATE(), INTERVAL 60 DAY), 'NF 5120', 1, 1.0000, 6, 3, 8750,
   1, CURDATE(), '10:00:00', 790, 'E');
-- A demo company loaded before had the invoices' status on its revenue.
UPDATE fin_receita SET SPS = 790 WHERE NR_RECEITA = 8750 AND SPS = 791;

INSERT IGNORE INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_DUPLI, cMO, CFMO, vOrig, vFATURA,
  vACRE, vDESC, fOPFI, OPFI, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8750, 8750, '001/002', DATE_ADD(CURDATE(), INTERVAL 30 DAY), CURDATE(), 1, 1.0000, 750.00, 750.00, 0, 0, 6, 3,
   'AGUARDA ACEITE DO CLIENTE', 1, CURDATE(), '10:00:00', 791, 'E'),
  (8751, 8750, '002/002', DATE_ADD(CURDATE(), INTERVAL 60 DAY), CURDATE(), 1, 1.0000, 750.00, 750.00, 0, 0, 6, 3,
   NULL, 1, CURDATE(), '10:00:00', 791, 'E');

INSERT IGNORE INTO fatlog_faturamento (nFat, IDtFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, mDFat, NR_OCC, vTotServ, vTotVda,
  vTotFat, vTotReceita, vTotFrete, vTotSeguro, vTotOutros, vTotDesc, vTotIPI, vTotIST, SIT_REG) VALUES
  (8750, 1, 8750, 5120, CURDATE(), 1, 2700, 0, 1500.00, 1500.00, 1500.00, 0, 0, 0, 0, 0, 0, 'E');
INSERT IGNORE INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8750, 8750, 'E');
INSERT IGNORE INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_NFE, DT_NFE, QTD_ITEM, NR_OCC, vTotFat, vTotReceita,
  SIT_REG) VALUES (8750, 8750, 5120, CURDATE(), 3, 2700, 1500.00, 1500.00, 'E');
INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, CRS, IDtRS, SPS, PRNF, QTD_IPRNF, vTotPROD, vTotNF, DT_EM, SIT_REG) VALUES
  (8750, 103, 1, 550, 1, 3, 1500.00, 1500.00, CURDATE(), 'E');
INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES
  (8750, 5120, CURDATE(), CURDATE(), 'E');
INSERT IGNORE INTO fiscal_arqlf_ref_prnf (nRefPrnf, NR_FISCAL, CTRL, NR_CTRL, DT_CTRL, ORDEM_COMPRA, ITEM, PN_CLIENTE,
  SIT_REG) VALUES (8750, 8750, 'NR NFE', '88140', CURDATE(), 'OC-4500127', '10', 'PN-AL900', 'E');
