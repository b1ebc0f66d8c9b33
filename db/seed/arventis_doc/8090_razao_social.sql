-- The party viewer (form 346): one procedure and no steps, for it only shows. The
-- customer orders' procedure already holds 34601.
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (34650, 'DETALHE - RAZAO SOCIAL', 346, 'E')
ON DUPLICATE KEY UPDATE NOME_PROCEDIMENTO = VALUES(NOME_PROCEDIMENTO), CFS = VALUES(CFS), SIT_REG = VALUES(SIT_REG);
