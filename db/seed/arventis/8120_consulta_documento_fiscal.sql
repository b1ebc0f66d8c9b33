-- The issuer and direction texts the fiscal-document search chooses by; an
-- installation's own rows are kept.
INSERT IGNORE INTO fiscalztr_idf_em (IDF_EM, IDENTIFICAO_EMISSOR, SIT_REG) VALUES
  (0, '0-Emissão Propria', 'E'),
  (1, '1-Emissão de Terceiros', 'E');

INSERT IGNORE INTO fiscalztr_tpnf (tpNF, TIPO_NF, SIT_REG) VALUES
  (0, '0-Entrada', 'E'),
  (1, '1-Saida', 'E');

-- The models the search offers, until an installation says otherwise: NF-e,
-- NFC-e, CT-e and NFS-e.
UPDATE fiscalztr_modelodocfiscal SET SEL = 'S' WHERE IDmDF IN (55, 57, 65, 99) AND SEL IS NULL;
