-- The registry report (form 720): its procedure, the contract price table step with
-- its list, and the client pendency step with the pending fiscal items reports.
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (72001, 'RELATORIOS CADASTRO FINANCEIRO', 720, 'E')
ON DUPLICATE KEY UPDATE NOME_PROCEDIMENTO = VALUES(NOME_PROCEDIMENTO), CFS = VALUES(CFS), SIT_REG = VALUES(SIT_REG);

INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (7962, 'TABELA DE VALORES CONTRATO', 72001, 'PRECOS VIGENTES POR CONTRATO, PRODUTO E PN DO CLIENTE', 'E'),
  (7963, 'D-PENDENCIA DE CLIENTE', 72001, 'ITENS DE RETORNO FISCAL PENDENTES DOS CLIENTES', 'E')
ON DUPLICATE KEY UPDATE SEL = VALUES(SEL), PRC = VALUES(PRC), PROCESSO = VALUES(PROCESSO), SIT_REG = VALUES(SIT_REG);

-- 37 and 45 offer the search as soon as they are chosen; 45 and 47 set the
-- pending items' status ceilings (the service order's position up to 250, the
-- item's own status up to 590).
INSERT INTO arventis_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES
  (37, 'TABELA DE VALORES POR CONTRATO', 'E'),
  (47, 'D01-PENDENCIA FISCAL', 'E'),
  (45, 'D02-PENDENCIA FISCAL-SERVIÇO', 'E')
ON DUPLICATE KEY UPDATE RELATORIO = VALUES(RELATORIO), SIT_REG = VALUES(SIT_REG);

INSERT INTO arventis_doc_relatorio_pse (PSE, cREL, SIT_REG)
SELECT n.PSE, n.cREL, 'E' FROM (
  SELECT 7962 AS PSE, 37 AS cREL UNION ALL SELECT 7963, 47 UNION ALL SELECT 7963, 45) AS n
WHERE NOT EXISTS (SELECT 1 FROM arventis_doc_relatorio_pse r WHERE r.PSE = n.PSE AND r.cREL = n.cREL);
