-- The own entry NF-e view (form 545): a read-only screen the fiscal-document
-- search opens. Its procedure (93010) and display step (879) are shared with the
-- own outgoing view: written here only where that view's rows are not there yet.
INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES
  (545, 'CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA', 3, 'E')
ON DUPLICATE KEY UPDATE FORMULARIO = VALUES(FORMULARIO), CMS = VALUES(CMS), SIT_REG = VALUES(SIT_REG);

INSERT IGNORE INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (93010, 'DETALHE NFe PROPRIO-ENTRADA', 545, 'E');

INSERT IGNORE INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (879, 'CONSULTA NFe PROPRIA ENTRADA', 93010, 'CONSULTAR UMA NOTA FISCAL ELETRONICA DE EMISSAO PROPRIA DE ENTRADA', 'E');
