-- The NF-e item annex (form 704) and transport annex (form 694): read-only
-- screens that the NF-e views open; neither has an action of its own.
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (70401, 'DETALHE-NFe-PRODUTOS', 704, 'E'),
  (69401, 'NFe-TRANSPORTE-DETALHE', 694, 'E')
ON DUPLICATE KEY UPDATE NOME_PROCEDIMENTO = VALUES(NOME_PROCEDIMENTO), CFS = VALUES(CFS), SIT_REG = VALUES(SIT_REG);
