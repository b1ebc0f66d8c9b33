-- The other kinds of the commission payment screen (form 246): the expenses of
-- the board, of consumption and of HR that its validation knows.
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (4363, 'DIRETORIA', 35246, 'DESPESA DA DIRETORIA', 'E'),
  (4364, 'CONSUMO', 35246, 'DESPESA DE CONSUMO', 'E'),
  (4365, 'RH', 35246, 'DESPESA DE RH', 'E')
ON DUPLICATE KEY UPDATE SEL = VALUES(SEL), PRC = VALUES(PRC), PROCESSO = VALUES(PROCESSO), SIT_REG = VALUES(SIT_REG);
