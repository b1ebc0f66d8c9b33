-- Steps of the customer purchase-order screen beyond entry: the surcharge release of
-- a service order's budget and the orders generated from a customer's spreadsheet
-- (entry process), and the reversal of a stored order (maintenance process, word
-- "ESTORNAR").
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, CMER, PROCESSO, SIT_REG) VALUES
  (296, 'OCC - LIBERAR SURCHARGE', 34601, NULL, 'LIBERA O ORÇAMENTO (SURCHARGE) DE UMA ORDEM DE SERVIÇO', 'E'),
  (298, 'OCC - GERAR OCC DA PLANILHA DO CLIENTE', 34601, NULL, 'GERA AS ORDENS DE COMPRA DA PLANILHA DO CLIENTE',
   'E'),
  (9361, 'ESTORNAR ORDEM DE COMPRA OCC', 34699, 'ESTORNAR', 'ESTORNO DE ORDEM DE COMPRA DO CLIENTE', 'E')
ON DUPLICATE KEY UPDATE SEL = VALUES(SEL), PRC = VALUES(PRC), CMER = VALUES(CMER), PROCESSO = VALUES(PROCESSO),
  SIT_REG = VALUES(SIT_REG);
