-- RPS types of a received service invoice, and the code by which the billing
-- view presets the nature of the service operation.
INSERT INTO fiscalztr_nfse_tiporps (IDtRPS, TIPO_RPS, SIT_REG) VALUES
  (1, '1-RPS', 'E'),
  (2, '2-NOTA FISCAL CONJUGADA (MISTA)', 'E'),
  (3, '3-CUPOM', 'E')
ON DUPLICATE KEY UPDATE TIPO_RPS = VALUES(TIPO_RPS), SIT_REG = VALUES(SIT_REG);
UPDATE fiscalztr_naturezaopserv SET cNopServ = cNATUREZAOP WHERE cNopServ IS NULL;
INSERT IGNORE INTO adm_estatistica (CCSP, NOME_CCSP) VALUES (2600, 'SERVICOS DE TERCEIROS - REPARO EXTERNO');
INSERT IGNORE INTO fin_despesa_idtipo (IDtDESPESA, TIPO_DESPESA, SIT_REG) VALUES (15, 'DESPESA CTRLEPF', 'E');
