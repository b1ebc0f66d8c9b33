-- The demo company's contracts as the contract price screen shows and searches
-- them: the types' models, the fiscal operations of the contracts, and the service
-- accounts of outside-repair work. Product 5 carries two client part numbers
-- (OC-MANUT-01 and HZ-MANUT), priced under contracts 5801 and 5803.
INSERT INTO adm_contrato_modelo (mCTRATO, MODELO_CTRATO, SIT_REG) VALUES
  (1, 'MODELO VENDA PADRAO', 'E'),
  (2, 'MODELO SERVIÇO PADRAO', 'E')
ON DUPLICATE KEY UPDATE MODELO_CTRATO = VALUES(MODELO_CTRATO), SIT_REG = VALUES(SIT_REG);
UPDATE adm_contrato_idtipo SET mCTRATO = 1 WHERE IDtCTRATO = 1 AND mCTRATO IS NULL;
UPDATE adm_contrato_idtipo SET mCTRATO = 2 WHERE IDtCTRATO = 3 AND mCTRATO IS NULL;

INSERT INTO fiscalztr_idoper (IDtOpFiscal, TIPO_OPFISCAL, SIT_REG) VALUES
  (1, 'VENDA DE MERCADORIA', 'E'),
  (2, 'PRESTAÇÃO DE SERVIÇO', 'E')
ON DUPLICATE KEY UPDATE TIPO_OPFISCAL = VALUES(TIPO_OPFISCAL), SIT_REG = VALUES(SIT_REG);
UPDATE adm_contrato SET IDtOpFiscal = 2 WHERE NR_CTRATO IN (5801, 5803) AND IDtOpFiscal IS NULL;
UPDATE adm_contrato SET IDtOpFiscal = 1 WHERE NR_CTRATO IN (5802, 5804) AND IDtOpFiscal IS NULL;

INSERT INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES
  (1, 'SERVIÇO DE TERCEIROS - REPARO', 'E')
ON DUPLICATE KEY UPDATE CONTA_SERFOR = VALUES(CONTA_SERFOR), SIT_REG = VALUES(SIT_REG);
