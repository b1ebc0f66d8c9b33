-- The received NF-e view (form 681): a read-only screen the fiscal-document
-- search opens. Its procedure (93010) is shared with the own NF-e views: written
-- here only where their rows are not there yet.
INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES
  (681, 'CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS', 3, 'E')
ON DUPLICATE KEY UPDATE FORMULARIO = VALUES(FORMULARIO), CMS = VALUES(CMS), SIT_REG = VALUES(SIT_REG);

INSERT IGNORE INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (93010, 'DETALHE NFe TERCEIRO', 681, 'E');
