-- Status texts of the operator cash sessions and of the cash registers they hold.
INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (778, 'CAIXA ABERTO', 'E'),
  (779, 'CAIXA FECHADO E ARQUIVADO', 'E'),
  (780, 'CAIXA EM USO', 'E'),
  (781, 'CAIXA FECHADO', 'E')
ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS), SIT_REG = VALUES(SIT_REG);
