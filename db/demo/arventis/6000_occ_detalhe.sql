-- Customer orders to look at in the order viewer: order 6000 of customer 103 under
-- its service contract, two items, three units, one unit billed with its NF-e and
-- one sent to a service order; order 6001 of customer 104 with the same customer
-- order number, so a search by that number lists both. Keys 6000 to 6099.
INSERT IGNORE INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, DT_EM, SIT_REG) VALUES
  (6000, 5, 'P006000', 'SP-6000', 19, 'OK', '2024-03-05', 'E');

INSERT IGNORE INTO FIN_OCC (NR_OCC, OCC, IDtOCC, IDtRS, CRS, CMZ, DT_OCC, DT_VAL, NR_CTRATO, cCprCli, MODFRETE, CFRETE,
                            CTP, fOPFI, OPFI, PR_BOL, cCTA, vTotOC, vTotVDA, vTotSERV, vTotORCA, vTotOUTROS, CUS, DT_EM,
                            HR_EM, SPS, SIT_REG) VALUES
  (6000, '4500-6000', 1, 1, 103, 103, '2024-03-01', '2027-12-31', 5801, 5801, 9, NULL, NULL, 4, 3, 'S', 1, 500.00,
   100.00, 400.00, 95.00, 0.00, 1, '2024-03-01', '09:15:00', 736, 'E'),
  (6001, '4500-6000', 1, 1, 104, 104, '2024-03-02', '2026-12-31', 5803, 5802, 9, NULL, NULL, 4, 15, 'S', 2, 180.00,
   60.00, 120.00, 0.00, 0.00, 1, '2024-03-02', '10:40:00', 736, 'E');

INSERT IGNORE INTO fin_occ_arqpedido (IDpOCC, NR_OCC, ITEM, CODPROD, PN_CLIENTE, vVDA, vSERV, vOC, QTDE, QTDE_FAT, SPS,
                                      SIT_REG) VALUES
  (6000, 6000, 1, 5, 'OC-MANUT-01', 50.00, 100.00, 150.00, 2, 1, 736, 'E'),
  (6001, 6000, 2, 6, 'OC-INST-01', 0.00, 200.00, 200.00, 1, 0, 736, 'E'),
  (6002, 6001, 1, 5, 'HZ-MANUT', 60.00, 120.00, 180.00, 1, 0, 736, 'E');

INSERT IGNORE INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, IDpOCC, SUBITEM, IDsOCC, CODPROD, vOC, vVDA, vSERV,
                                              QTDE, vORCA, vOUTROS, SIT_OC, NR_OS, NR_FAT, NR_FISCAL, SIT_FAT,
                                              PN_CLIENTE, SPS, SIT_REG) VALUES
  (6000, 6000, 1, 6000, 1, 1, 5, 150.00, 50.00, 100.00, 1, 0.00, 0.00, 'A', NULL, 6000, 6000, 'F', 'OC-MANUT-01', 736,
   'E'),
  (6001, 6000, 1, 6000, 2, 1, 5, 150.00, 50.00, 100.00, 1, 95.00, 0.00, 'A', 6000, NULL, NULL, 'E', 'OC-MANUT-01',
   736, 'E'),
  (6002, 6000, 2, 6001, 1, 1, 6, 200.00, 0.00, 200.00, 1, 0.00, 0.00, 'A', NULL, NULL, NULL, 'E', 'OC-INST-01', 736,
   'E'),
  (6003, 6001, 1, 6002, 1, 1, 5, 180.00, 60.00, 120.00, 1, 0.00, 0.00, 'A', NULL, NULL, NULL, 'E', 'HZ-MANUT', 736,
   'E');

-- The billing of unit 1 of order 6000 and its own NF-e.
INSERT IGNORE INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_NFE, DT_NFE, QTD_ITEM, NR_OCC, vTotFat, vTotReceita,
                                     SIT_REG) VALUES
  (6000, 6000, 6000, '2024-03-20', 1, 6000, 150.00, 150.00, 'E');
INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES
  (6000, 6000, '2024-03-20', '2024-03-20', 'E');
