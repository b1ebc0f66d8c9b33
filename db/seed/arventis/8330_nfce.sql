-- The code texts the NFC-e views show beside their codes that no earlier file
-- gives every installation: goods-issue types, pick-up types, packing types and
-- pre-note kinds. An installation's own rows are kept.
INSERT IGNORE INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX, SIT_REG) VALUES
  (1, 'EXPEDIÇÃO DE VENDA', 'E'), (2, 'EXPEDIÇÃO DE REMESSA', 'E'), (5, 'EXPEDIÇÃO COMERCIO', 'E');
INSERT IGNORE INTO derec_ctrls_ttcm (TTCM, TIPO_COLETA, SIT_REG) VALUES (1, 'COLETA PELA TRANSPORTADORA', 'E');
INSERT IGNORE INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES
  (1, 'EMBALAGEM UNICA', 'E'), (2, 'VOLUMES DO TRANSPORTE', 'E');
INSERT IGNORE INTO ztr_prenota_idtipo (IDtPRNF, TIPO_PRENOTA, SIT_REG) VALUES (1, 'VENDA', 'E'), (2, 'REMESSA', 'E');
