-- Statuses of the general service prices: stored in the include step, or in any
-- other.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (884, 'VALOR DE SERVIÇO CADASTRADO', 'E'),
  (885, 'VALOR DE SERVIÇO INFORMADO', 'E');
