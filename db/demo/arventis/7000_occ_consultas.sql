-- Demo customer orders for the query and report screen: two orders of the
-- industry (client 103, billed by product) and one of the supermarket's branch
-- (105, head office 104), with units available, invoiced and one without status.
INSERT IGNORE INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA, cPARTN, SIT_REG) VALUES
  (701, 'IMPRESSORAS LASER', 'LASER', 1, 'E'),
  (702, 'SUPRIMENTOS', 'SUPRIM', 1, 'E');
INSERT INTO sis_rs_cliente_partn (cRS, cPartn)
SELECT n.cRS, n.cPartn FROM (SELECT 103 AS cRS, 1 AS cPartn UNION ALL SELECT 104, 1) AS n
WHERE NOT EXISTS (SELECT 1 FROM sis_rs_cliente_partn p WHERE p.cRS = n.cRS);

INSERT IGNORE INTO FIN_OCC (NR_OCC, OCC, IDtOCC, CRS, IDtRS, CMZ, DT_OCC, DT_EM, DT_VAL, OPFI, vTotOC, vTotVDA,
                            vTotSERV, QTDE, QTDE_ATDE, QTDE_PDTE, CUS, SPS, SIT_REG) VALUES
  (7010, 'OC-2024-031', 2, 103, 1, 103, '2024-03-01', '2024-03-01', '2024-04-30', NULL, 2450.00, 2000.00, 450.00, 4, 1, 3,
   1, 920, 'E'),
  (7011, 'OC-2024-044', 2, 103, 1, 103, '2024-03-12', '2024-03-12', '2024-03-31', NULL, 180.00, 180.00, 0.00, 2, 2, 0,
   1, 922, 'E'),
  (7012, 'PC-88120', 1, 105, 1, 104, '2024-03-15', '2024-03-15', NULL, NULL, 900.00, 900.00, 0.00, 3, 0, 3, 1, 920, 'E');

INSERT IGNORE INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, SUBITEM, QTDE, CODPROD, cFamProd, PN_CLIENTE, vSERV,
                                              vVDA, vOC, NR_FAT, SPS, CUS, DT_EM, SIT_REG) VALUES
  (70100, 7010, 1, 1, 1, 1, 701, 'DC-IMP-900', 150.00, 1000.00, 1150.00, NULL, 736, 1, '2024-03-01', 'E'),
  (70101, 7010, 1, 2, 1, 1, 701, 'DC-IMP-900', 150.00, 1000.00, 1150.00, NULL, 735, 1, '2024-03-01', 'E'),
  (70102, 7010, 2, 3, 1, 3, 702, 'DC-CART-PT', 75.00, NULL, 75.00, NULL, 736, 1, '2024-03-01', 'E'),
  (70103, 7010, 2, 4, 1, 3, 702, 'DC-CART-PT', 75.00, NULL, 75.00, NULL, NULL, 1, '2024-03-01', 'E'),
  (70104, 7011, 1, 1, 1, 3, 702, 'DC-CART-PT', NULL, 90.00, 90.00, NULL, 735, 1, '2024-03-12', 'E'),
  (70105, 7011, 1, 2, 1, 3, 702, 'DC-CART-PT', NULL, 90.00, 90.00, NULL, 735, 1, '2024-03-12', 'E'),
  (70106, 7012, 1, 1, 3, 4, 702, NULL, NULL, 300.00, 300.00, NULL, 736, 1, '2024-03-15', 'E');
