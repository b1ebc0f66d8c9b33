-- Status texts of the codes the shared services test.
INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (790, 'AGUARDANDO PAGAMENTO', 'E'),
  (925, 'MENSAGEM NÃO LIDA', 'E')
ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS), SIT_REG = VALUES(SIT_REG);

-- Workstation control types.
INSERT INTO arventis_computador_idtipo (IDtCUARV, TIPO_USO, SIT_REG) VALUES
  (0, 'LIVRE', 'E'),
  (1, 'USUARIO', 'E'),
  (2, 'DEPARTAMENTO', 'E'),
  (3, 'SETOR', 'E')
ON DUPLICATE KEY UPDATE TIPO_USO = VALUES(TIPO_USO), SIT_REG = VALUES(SIT_REG);
