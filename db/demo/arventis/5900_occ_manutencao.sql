-- Customer orders beyond entry: two orders of a service contract, one of whose units
-- awaits its service order's budget (surcharge) and the other to try the reversal;
-- the customer whose spreadsheet generates orders (customer 4, contract 1, buyer 1).
INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, SIT_REG) VALUES
  (4, 'KUV AUTOMACAO COMERCIAL LTDA', 1, 3, 4, 'J', '56.789.012/0001-39', 'E');
INSERT IGNORE INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, CMZ, CCSP, DT_INI, DT_FIM, CUS, DT_EM, HR_EM,
                                 SPS, SIT_REG) VALUES
  (1, 'ASSISTENCIA TECNICA KUV', 3, 4, 1, 4, 19, '2024-01-01', '2027-12-31', 1, '2024-01-02', '08:00:00', 850, 'E');
INSERT IGNORE INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, CCSP, cCTA, SIT_REG) VALUES
  (1, 4, 3, 'S', 19, 1, 'E');
INSERT IGNORE INTO adm_contrato_transporte (NR_CTRATO, ModFrete, SIT_REG) VALUES (1, 9, 'E');
INSERT IGNORE INTO adm_contrato_reldados (NR_CTRATO, TIOC, SIT_REG) VALUES (1, 'M', 'E');
INSERT IGNORE INTO sis_rs_cliente_comercio_comprador (cCprCli, CRS, COMPRADOR, SIT_REG) VALUES
  (1, 4, 'MARCOS KUV', 'E');
INSERT IGNORE INTO FIN_TABVALCONTRATO (IDtVC, NR_CTRATO, CODPROD, PN_CLIENTE, CCSP, vFAT, vVDA, vSERV, CUS, DT_EM, HR_EM,
                                       SIT_REG) VALUES
  (5901, 1, 5, 'OC-MANUT-01', 19, 140.00, 40.00, 100.00, 1, '2024-01-02', '08:30:00', 'E');

INSERT IGNORE INTO FIN_OCC (NR_OCC, OCC, IDtOCC, DT_OCC, DT_VAL, IDtRS, CRS, CMZ, NR_CTRATO, cCprCli, MODFRETE, fOPFI,
                            OPFI, PR_BOL, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (5901, '5900001', 1, '2024-03-01', '2024-12-31', 1, 103, 103, 5801, 5801, 9, 4, 3, 'S', 1, '2024-03-01', '10:00:00',
   736, 'E'),
  (5902, '5900002', 1, '2024-03-02', '2024-12-31', 1, 103, 103, 5801, 5801, 9, 4, 3, 'S', 1, '2024-03-02', '10:00:00',
   736, 'E');
INSERT IGNORE INTO fin_occ_arqpedido (IDpOCC, NR_OCC, ITEM, CODPROD, PN_CLIENTE, vVDA, vSERV, vOC, QTDE, QTDE_FAT,
                                      QTDE_LSTR, QTDE_DISPO, QTDE_SURG, QTDE_CANC, SPS, SIT_REG) VALUES
  (5901, 5901, 1, 5, 'OC-MANUT-01', 50.00, 100.00, 150.00, 2, 0, 0, 0, 0, 0, 736, 'E'),
  (5902, 5902, 1, 6, 'OC-INST-01', 0.00, 200.00, 200.00, 1, 0, 0, 0, 0, 0, 736, 'E');
INSERT IGNORE INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, IDpOCC, SUBITEM, IDsOCC, CODPROD, vOC, vVDA, vSERV, QTDE,
                                              OPF, NR_OS, SIT_FAT, SIT_OC, CTRL_INTERNO, SERIE_PECA, SPS, SIT_REG) VALUES
  (5901, 5901, 1, 5901, 1, 1, 5, 150.00, 50.00, 100.00, 1, 'N', 5901, 'E', 'A', 'P005901', 'SN5901', 736, 'E'),
  (5902, 5901, 1, 5901, 2, 1, 5, 150.00, 50.00, 100.00, 1, 'N', 5902, 'E', 'A', 'P005902', 'SN5902', 736, 'E'),
  (5903, 5902, 1, 5902, 1, 1, 6, 200.00, 0.00, 200.00, 1, 'N', NULL, NULL, NULL, NULL, NULL, 736, 'E');

-- The service orders' budgets awaiting approval.
INSERT IGNORE INTO OS (NR_OS, DT_EM, SIT_REG) VALUES (5901, '2024-03-05', 'E'), (5902, '2024-03-05', 'E');
INSERT IGNORE INTO OS_ORCA_POSICAO (IDoPOS, NR_OS, POSICAO, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (5901, 5901, 'ORÇAMENTO ENVIADO AO CLIENTE', 1, '2024-03-06', '11:00:00', 'E'),
  (5902, 5902, 'ORÇAMENTO ENVIADO AO CLIENTE', 1, '2024-03-06', '11:05:00', 'E');
