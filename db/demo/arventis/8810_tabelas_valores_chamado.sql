-- A call-out contract in progress of the client MERCADO BOA VISTA (100) with two
-- priced products, the preventive maintenance (5) and the network installation (6),
-- whose base values and service prices the demo user records.
INSERT IGNORE INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, CMZ, CCSP, DT_INI, DT_FIM, CUS, DT_EM, HR_EM,
                                 SPS, SIT_REG) VALUES
  (8810, 'CHAMADO TECNICO BOA VISTA', 3, 100, 1, 100, 19, '2024-03-01', '2027-02-28', 1, '2024-03-01', '08:00:00', 850,
   'E');
INSERT IGNORE INTO FIN_TABVALCONTRATO (IDtVC, NR_CTRATO, CODPROD, PN_CLIENTE, CCSP, vFAT, vVDA, vSERV, CUS, DT_EM, HR_EM,
                                       SIT_REG) VALUES
  (8810, 8810, 5, 'OC-MANUT-01', 19, 130.00, 40.00, 90.00, 1, '2024-03-01', '08:30:00', 'E'),
  (8811, 8810, 6, 'OC-INST-01', 19, 180.00, 0.00, 180.00, 1, '2024-03-01', '08:30:00', 'E');
