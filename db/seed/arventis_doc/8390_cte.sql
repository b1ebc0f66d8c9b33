-- The own and the received CT-e views (forms 686 and 687): read-only screens
-- another screen opens with a document; they take no step of their own.
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (93686, 'DETALHE CTe PROPRIO', 686, 'E'),
  (93687, 'DETALHE CTe TERCEIRO', 687, 'E')
ON DUPLICATE KEY UPDATE NOME_PROCEDIMENTO = VALUES(NOME_PROCEDIMENTO), CFS = VALUES(CFS), SIT_REG = VALUES(SIT_REG);
