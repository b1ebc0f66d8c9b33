-- Operation kinds of discount ('D') and factoring ('F'): 1 and 3 trade cheques,
-- 2 and 4 duplicatas, 5 other titles.
INSERT INTO fin_cambio_idtipo (IDtCambio, TIPO_CAMBIO, SEL, SIT_REG) VALUES
  (1, 'DESCONTO DE CHEQUE', 'D', 'E'),
  (2, 'DESCONTO DE DUPLICATA', 'D', 'E'),
  (3, 'FACTORYNG DE CHEQUE', 'F', 'E'),
  (4, 'FACTORYNG DE DUPLICATA', 'F', 'E'),
  (5, 'FACTORYNG DE TITULO', 'F', 'E')
ON DUPLICATE KEY UPDATE TIPO_CAMBIO = VALUES(TIPO_CAMBIO), SEL = VALUES(SEL), SIT_REG = VALUES(SIT_REG);

-- Kinds of customer order.
INSERT INTO FIN_OCC_IDTIPO (IDtOCC, TIPO_OC, SIT_REG) VALUES
  (1, 'PEDIDO DE COMPRA', 'E'),
  (2, 'ORDEM DE SERVIÇO', 'E'),
  (3, 'CONTRATO', 'E')
ON DUPLICATE KEY UPDATE TIPO_OC = VALUES(TIPO_OC), SIT_REG = VALUES(SIT_REG);

-- The calendar's day-of-week code: 1 Sunday .. 7 Saturday.
UPDATE ZTR_CALENDARIO SET cDS = DAYOFWEEK(MAKEDATE(ANO, 1) + INTERVAL (MES - 1) MONTH + INTERVAL (DIA - 1) DAY)
WHERE cDS IS NULL;

-- The statistics of the revenue an operation yields: code 979, cost centre 99,
-- collection class 3 and revenue code 16.
INSERT IGNORE INTO adm_estatistica_receita_arrecadacao (CAR, NOME_ARRECADACAO) VALUES (3, 'RECEITAS FINANCEIRAS');
INSERT IGNORE INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (99, 'ADMINISTRATIVO');
INSERT IGNORE INTO adm_estatistica_receita_reccod (cCR, NOME_RECCOD, CAR, CCC) VALUES (16, 'CAMBIO', 3, 99);
INSERT IGNORE INTO adm_estatistica (CCSP, NOME_CCSP, cCR) VALUES (979, 'CAMBIO/DESCONTO/FACTORYNG', 16);
