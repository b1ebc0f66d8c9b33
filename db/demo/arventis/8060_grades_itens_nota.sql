-- The items of the demo fiscal file as the NF-e views' item grids show them: the
-- product and tax fields of the items of the own NF-e 5101 to 5104 and of the
-- remittance NF-e 75001 to the outside repairer, and the shipping protocol 7501
-- that sent its three units. The lookups the items name: tax situations and SPED
-- item types, the products' item types and origins.
INSERT IGNORE INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS, TICMS, SIT_REG) VALUES
  (1, '00', 'TRIBUTADA INTEGRALMENTE', 'ICMS', 'E'),
  (2, '41', 'NÃO TRIBUTADA', 'ICMS', 'E'),
  (3, '50', 'SUSPENSÃO', 'ICMS', 'E');
INSERT IGNORE INTO fiscalztr_cst_ipi (IDcstIPI, CST_IPI, SIT_REG) VALUES
  (1, '50', 'E'), (2, '53', 'E'), (3, '55', 'E');
INSERT IGNORE INTO fiscalztr_cst_pis (IDcstPIS, CST_PIS, SIT_REG) VALUES
  (1, '01', 'E'), (2, '08', 'E');
INSERT IGNORE INTO fiscalztr_cst_cofins (IDcstCOFINS, CST_COFINS, SIT_REG) VALUES
  (1, '01', 'E'), (2, '08', 'E');
INSERT IGNORE INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN, TIPO_ITEM, SIT_REG) VALUES
  (1, '00', 'MERCADORIA PARA REVENDA', 'E'),
  (2, '04', 'PRODUTO ACABADO', 'E'),
  (3, '07', 'MATERIAL DE USO E CONSUMO', 'E'),
  (4, '09', 'SERVIÇOS', 'E');

UPDATE SIS_PRODUTO SET IdTITEN = 1, orig = '0' WHERE CODPROD IN (1, 2) AND IdTITEN IS NULL;
UPDATE SIS_PRODUTO SET IdTITEN = 3, orig = '0' WHERE CODPROD IN (3, 4) AND IdTITEN IS NULL;
UPDATE SIS_PRODUTO SET IdTITEN = 4 WHERE CODPROD IN (5, 6) AND IdTITEN IS NULL;

-- The items of NF-e 5101 to 5104 (sales to clients, ICMS 18%, IPI and PIS/COFINS).
UPDATE fiscal_arqlf_relnota SET IDpRNF = 2700, ITEM = 1, cProd = '10010', xProd = 'IMPRESSORA LASER AL-900',
  cEAN = '7891234500017', cEANTrib = '7891234500017', NCM = '84433231', CFOP = '5102', uCOM = 'UN', qCom = 2,
  vUnCom = 2400, vProd = 4800.00, vNF = 4800.00, uTRIB = 'UN', qTrib = 2, vUnTrib = 2400, INDTOT = '1',
  XPED = 'OC-4500127', NitemPed = '10', orig = '0', OP_ICMS = 'VENDA', IDcstICMS = 1, modBC_ICMS = '3',
  vBC_ICMS = 4800.00, pICMS = 18, vICMS = 864.00, IDcstIPI = 2, IDcstPIS = 1, vBC_PIS = 4800.00, pPIS = 1.65,
  vPIS = 79.20, IDcstCOFINS = 1, vBC_COFINS = 4800.00, pCOFINS = 7.6, vCOFINS = 364.80, vTrib = 1308.00
WHERE nRelNota = 2700 AND IDpRNF IS NULL;
UPDATE fiscal_arqlf_relnota SET IDpRNF = 2701, ITEM = 1, cProd = '20020', xProd = 'TONER AL-900 ALTO RENDIMENTO',
  cEAN = NULL, cEANTrib = NULL, NCM = '84439933', CFOP = '5102', uCOM = 'CX', qCom = 5, vUnCom = 250.1,
  vProd = 1250.50, vNF = 1250.50, uTRIB = 'CX', qTrib = 5, vUnTrib = 250.1, INDTOT = '1', orig = '0',
  OP_ICMS = 'VENDA', IDcstICMS = 1, modBC_ICMS = '3', vBC_ICMS = 1250.50, pICMS = 18, vICMS = 225.09,
  IDcstIPI = 2, IDcstPIS = 1, vBC_PIS = 1250.50, pPIS = 1.65, vPIS = 20.63, IDcstCOFINS = 1,
  vBC_COFINS = 1250.50, pCOFINS = 7.6, vCOFINS = 95.04, vTrib = 340.76
WHERE nRelNota = 2701 AND IDpRNF IS NULL;
UPDATE fiscal_arqlf_relnota SET IDpRNF = 2702, ITEM = 1, cProd = '10020', xProd = 'IMPRESSORA JATO DE TINTA AJ-200',
  cEAN = '7891234500024', cEANTrib = '7891234500024', NCM = '84433239', CFOP = '5102', uCOM = 'UN', qCom = 3,
  vUnCom = 1000, vProd = 3000.00, vNF = 3000.00, uTRIB = 'UN', qTrib = 3, vUnTrib = 1000, INDTOT = '1',
  XPED = 'OC-4500188', NitemPed = '20', orig = '0', OP_ICMS = 'VENDA', IDcstICMS = 1, modBC_ICMS = '3',
  vBC_ICMS = 3000.00, pICMS = 18, vICMS = 540.00, IDcstIPI = 2, IDcstPIS = 1, vBC_PIS = 3000.00, pPIS = 1.65,
  vPIS = 49.50, IDcstCOFINS = 1, vBC_COFINS = 3000.00, pCOFINS = 7.6, vCOFINS = 228.00, vTrib = 817.50
WHERE nRelNota = 2702 AND IDpRNF IS NULL;
UPDATE fiscal_arqlf_relnota SET IDpRNF = 2703, ITEM = 1, cProd = '20010', xProd = 'CARTUCHO PRETO AJ',
  cEAN = '', cEANTrib = '', NCM = '84439933', CFOP = '5102', uCOM = 'UN', qCom = 4, vUnCom = 245, vProd = 980.00,
  vNF = 980.00, uTRIB = 'UN', qTrib = 4, vUnTrib = 245, INDTOT = '1', orig = '0', OP_ICMS = 'VENDA',
  IDcstICMS = 1, modBC_ICMS = '3', vBC_ICMS = 980.00, pICMS = 18, vICMS = 176.40, IDcstIPI = 2, IDcstPIS = 1,
  vBC_PIS = 980.00, pPIS = 1.65, vPIS = 16.17, IDcstCOFINS = 1, vBC_COFINS = 980.00, pCOFINS = 7.6,
  vCOFINS = 74.48, vTrib = 267.05
WHERE nRelNota = 2703 AND IDpRNF IS NULL;

-- NF-e 75001: the two laser printers and the ink-jet printer sent for repair,
-- one item per product in the quantity the shipping protocol carries.
INSERT IGNORE INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, IDpRNF, ITEM, OP_CTRL, CODPROD, cProd, xProd, cEAN,
  cEANTrib, NCM, CFOP, uCOM, qCom, vUnCom, vProd, vNF, uTRIB, qTrib, vUnTrib, INDTOT, orig, infAdProd, OP_ICMS,
  IDcstICMS, IDcstIPI, IDcstPIS, IDcstCOFINS, SPS, SIT_REG) VALUES
  (8060, 7501, 8060, 1, 'CONSERTO', 1, '10010', 'IMPRESSORA LASER AL-900', '7891234500017', '7891234500017',
   '84433231', '5915', 'UN', 2, 1500, 3000.00, 3000.00, 'UN', 2, 1500, '1', '0', 'REMESSA PARA CONSERTO - OS 7501 E 7502',
   'SUSPENSO', 3, 3, 2, 2, 999, 'E'),
  (8061, 7501, 8061, 2, 'CONSERTO', 2, '10020', 'IMPRESSORA JATO DE TINTA AJ-200', '7891234500024',
   '7891234500024', '84433239', '5915', 'UN', 1, 800, 800.00, 800.00, 'UN', 1, 800, '1', '0',
   'REMESSA PARA CONSERTO - OS 7503', 'SUSPENSO', 3, 3, 2, 2, 999, 'E');

INSERT IGNORE INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE,
  vNFE, IDpRNF, OS_ADECLI, SIT_ITEM, SPS, SIT_REG) VALUES
  (8060, 7501, 1, 1, 1, 'DC-IMP-900', 1, 75001, '2026-11-12', 3800.00, 8060, 7501, 'OK', 999, 'E'),
  (8061, 7501, 2, 1, 1, 'DC-IMP-900', 1, 75001, '2026-11-12', 3800.00, 8060, 7502, 'OK', 999, 'E'),
  (8062, 7501, 3, 1, 2, NULL, 1, 75001, '2026-11-12', 3800.00, 8061, 7503, 'OK', 999, 'E');
