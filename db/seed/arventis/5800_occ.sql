-- Statuses of customer orders and contracts that no other file gives (735 and 990
-- are already there), and the kinds of contract.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (736, 'OCC - ORDEM DE CONSERTO EM ABERTO', 'E'),
  (850, 'CONTRATO EM ANDAMENTO', 'E');

INSERT IGNORE INTO adm_contrato_idtipo (IDtCTRATO, NOME_TIPOCTRATO, SIT_REG) VALUES
  (1, 'CONTRATO DE VENDA', 'E'),
  (3, 'CONTRATO DE SERVIÇO', 'E');
