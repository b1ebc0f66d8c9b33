-- The reports of the billing query's billed-document steps: the fiscal billing
-- records under 7701, the billed documents of status 719 and those of every
-- status under 7702.
INSERT INTO arventis_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES
  (108, 'REGISTROS FISCAIS DO FATURAMENTO', 'E'),
  (109, 'DOCUMENTOS FATURADOS', 'E'),
  (110, 'DOCUMENTOS FATURADOS - TODOS OS STATUS', 'E')
ON DUPLICATE KEY UPDATE RELATORIO = VALUES(RELATORIO), SIT_REG = VALUES(SIT_REG);

INSERT INTO arventis_doc_relatorio_pse (PSE, cREL, SIT_REG)
SELECT n.PSE, n.cREL, 'E' FROM (SELECT 7701 AS PSE, 108 AS cREL UNION ALL SELECT 7702, 109
                                UNION ALL SELECT 7702, 110) AS n
WHERE NOT EXISTS (SELECT 1 FROM arventis_doc_relatorio_pse r WHERE r.PSE = n.PSE AND r.cREL = n.cREL);
