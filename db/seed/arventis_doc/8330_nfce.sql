-- The own and the received NFC-e views (forms 682 and 683): read-only screens
-- another screen opens with a document; they take no step of their own.
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (93682, 'DETALHE NFCe PROPRIO', 682, 'E'),
  (93683, 'DETALHE NFCe TERCEIRO', 683, 'E')
ON DUPLICATE KEY UPDATE NOME_PROCEDIMENTO = VALUES(NOME_PROCEDIMENTO), CFS = VALUES(CFS), SIT_REG = VALUES(SIT_REG);
