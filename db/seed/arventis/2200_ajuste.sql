-- Title adjustment: status texts, adjustment types with their reasons and models of
-- invoice notes.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (731, 'DUPLICATA EM ABERTO COM AJUSTE', 'E'),
  (735, 'DUPLICATA LIBERADA PARA PAGAMENTO', 'E'),
  (933, 'DUPLICATA BAIXADA', 'E');

-- 933 is what the settlement screen writes on every bill it settles; it was first
-- seeded with the adjustment's wording, which every settled bill then showed.
-- Only that earlier text of ours is replaced, never one an installation keeps.
UPDATE ztr_status SET STATUS = 'DUPLICATA BAIXADA' WHERE SPS = 933 AND STATUS = 'FATURA AJUSTADA';

INSERT INTO fin_ajuste_idtipo (IDtAJUSTE, TIPO_AJUSTE, SIT_REG) VALUES
  (1, 'DESCONTO', 'E'),
  (2, 'ACRESCIMO', 'E'),
  (3, 'PRORROGAÇÃO', 'E')
ON DUPLICATE KEY UPDATE TIPO_AJUSTE = VALUES(TIPO_AJUSTE), SIT_REG = VALUES(SIT_REG);

INSERT INTO fin_ajuste_justificativa (jAjuste, JUSTIFICATIVA_AJUSTE, IDtAjuste, SIT_REG) VALUES
  (1, 'DESCONTO NEGOCIADO COM O FORNECEDOR', 1, 'E'),
  (2, 'ABATIMENTO POR DEVOLUÇÃO OU AVARIA', 1, 'E'),
  (3, 'MULTA E JUROS POR ATRASO NO PAGAMENTO', 2, 'E'),
  (4, 'TARIFAS E DESPESAS BANCARIAS', 2, 'E'),
  (5, 'PRORROGAÇÃO NEGOCIADA COM O FORNECEDOR', 3, 'E'),
  (6, 'NOTA FISCAL RECEBIDA COM ATRASO', 3, 'E')
ON DUPLICATE KEY UPDATE JUSTIFICATIVA_AJUSTE = VALUES(JUSTIFICATIVA_AJUSTE), IDtAjuste = VALUES(IDtAjuste),
  SIT_REG = VALUES(SIT_REG);

INSERT INTO fiscalztr_modelodocfiscal_fatura (mDFat, MODELO_NFFATURA, SIT_REG) VALUES
  (1, 'NOTA FISCAL ELETRONICA - NFe', 'E'),
  (2, 'NOTA FISCAL DE SERVIÇO - NFSe', 'E')
ON DUPLICATE KEY UPDATE MODELO_NFFATURA = VALUES(MODELO_NFFATURA), SIT_REG = VALUES(SIT_REG);
