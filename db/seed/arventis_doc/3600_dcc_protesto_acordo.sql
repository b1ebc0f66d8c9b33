-- The payable side's debt agreement step of the collections desk: the party's
-- listed overdue bills are replaced by one new payable (4210 is the settlement's).
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (4216, 'ACORDO DE DIVIDA', 34102,
   'DUPLICATAS VENCIDAS DO FORNECEDOR SUBSTITUIDAS POR UM ACORDO COM NOVO LANÇAMENTO, COM AUTORIZAÇÃO DO GERENTE', 'E')
ON DUPLICATE KEY UPDATE SEL = VALUES(SEL), PRC = VALUES(PRC), PROCESSO = VALUES(PROCESSO), SIT_REG = VALUES(SIT_REG);
