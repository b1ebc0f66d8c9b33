-- The receipt and payment details of an operator's cash close are of type 10 and
-- species 2 of their lists; the types get a row so the lists and filters name them.
INSERT IGNORE INTO FIN_CONTA_MOVE_DEPO_IDTIPO (IDtDEPO, TIPO_DEPO, IDeDEPO, SIT_REG) VALUES
  (10, 'DIFERENCA DE CAIXA', 2, 'E');

INSERT IGNORE INTO FIN_CONTA_MOVE_SAQUE_IDTIPO (IDtSAQUE, TIPO_SAQUE, IDeSAQUE, SIT_REG) VALUES
  (10, 'DIFERENCA DE CAIXA', 2, 'E');
