-- Demo company: the receivables' lists of the finance query read the collection
-- classes and revenue codes the statistics already have, and offer the codes that
-- carry a revenue code; two billing kinds.
INSERT IGNORE INTO finztr_receita_arrecadacao (CAR, NOME_ARRECADACAO, SIT_REG)
SELECT CAR, NOME_ARRECADACAO, 'E' FROM adm_estatistica_receita_arrecadacao WHERE NOME_ARRECADACAO IS NOT NULL;

INSERT IGNORE INTO finztr_receita_reccod (cCR, NOME_RECCOD, SIT_REG)
SELECT cCR, NOME_RECCOD, 'E' FROM adm_estatistica_receita_reccod WHERE NOME_RECCOD IS NOT NULL;

UPDATE adm_estatistica SET SELR = 'S' WHERE cCR IS NOT NULL AND SELR IS NULL;

INSERT IGNORE INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO, SIT_REG) VALUES
  (1, 'FATURAMENTO DE SERVIÇO', 'E'),
  (2, 'FATURAMENTO DE VENDA', 'E');
