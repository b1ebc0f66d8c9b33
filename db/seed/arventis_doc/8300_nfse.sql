-- The service-invoice views (forms 684 and 685): read-only screens the
-- fiscal-document search opens. The issued invoice's view shares the procedure
-- of the own NF-e views (93010), written here only where it is not there yet;
-- the received invoice's view has no procedure of its own.
INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES
  (684, 'CONSULTA - NOTA FISCAL', 3, 'E'),
  (685, 'CONSULTA - NOTA FISCAL', 3, 'E')
ON DUPLICATE KEY UPDATE FORMULARIO = VALUES(FORMULARIO), CMS = VALUES(CMS), SIT_REG = VALUES(SIT_REG);

INSERT IGNORE INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (93010, 'DETALHE NFSe PROPRIO', 684, 'E');
