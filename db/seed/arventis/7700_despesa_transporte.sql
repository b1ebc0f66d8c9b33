-- Expense kinds the transport-expense control screen offers (LOD 'S'): an expense
-- of the current account (3), of a purchase, of a public body and of transport.
INSERT INTO fin_despesa_idtipo (IDtDESPESA, TIPO_DESPESA, DESPESA, LOD, SIT_REG) VALUES
  (3, 'DESPESA CONTA CORRENTE', 'B-BANCARIA', 'S', 'E'),
  (4, 'DESPESA DE COMPRA', 'COMPRA', 'S', 'E'),
  (7, 'DESPESA ORGAO PUBLICO', 'ORGAO PUBLICO', 'S', 'E'),
  (18, 'DESPESA DE TRANSPORTE', 'TRANSPORTE', 'S', 'E')
ON DUPLICATE KEY UPDATE DESPESA = VALUES(DESPESA), LOD = VALUES(LOD);
