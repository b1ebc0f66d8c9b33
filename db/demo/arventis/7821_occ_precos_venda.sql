-- The sale contracts of the demo customers priced, as the service contracts are:
-- the goods of the industry's supply contract by product, the supermarket's
-- supplies contract by product family. A sale's order value is its sale value.
INSERT IGNORE INTO FIN_TABVALCONTRATO (IDtVC, NR_CTRATO, CODPROD, cFamProd, PN_CLIENTE, CCSP, vFAT, vVDA, vSERV, CUS,
                                       DT_EM, HR_EM, SIT_REG) VALUES
  (7821, 5802, 1, NULL, 'DC-IMP-900', 19, 2490.00, 2490.00, 0.00, 1, '2024-01-02', '08:40:00', 'E'),
  (7822, 5802, 2, NULL, NULL, 19, 590.00, 590.00, 0.00, 1, '2024-01-02', '08:40:00', 'E'),
  (7823, 5802, 3, NULL, 'DC-CART-PT', 19, 189.90, 189.90, 0.00, 1, '2024-01-02', '08:40:00', 'E'),
  (7824, 5802, 4, NULL, NULL, 19, 420.00, 420.00, 0.00, 1, '2024-01-02', '08:40:00', 'E'),
  (7825, 5804, NULL, 5801, NULL, 19, 1234.50, 1234.50, 0.00, 1, '2024-02-01', '09:40:00', 'E'),
  (7826, 5804, NULL, 5802, NULL, 19, 80.00, 80.00, 0.00, 1, '2024-02-01', '09:40:00', 'E');
