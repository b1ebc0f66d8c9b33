-- Billed documents of the demo company for the billing query's billed-document and
-- fiscal billing lists, keys 8630 to 8659, on the clients of the billing files
-- (8600 head office, 8601 its branch, 8602 a single client): four billed documents
-- whose fiscal records carry the pre-invoice kinds 1, 4, 2 and none. The first
-- (head office) went out in two controls, by two billing links; the second
-- (branch) left on a shipping protocol of two service lines; the third is in
-- another status; the fourth is in a row state other than live; a fifth, deleted,
-- no list shows.
INSERT IGNORE INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES
  (1, 'CR-CLIENTE RETIRA', 'E'), (2, 'EM-ENTREGA MATERIAL', 'E'), (3, 'CM-COLETA MATERIAL', 'E');

INSERT IGNORE INTO OSZTR_SITITEM (SIT_ITEM, SIT_REG) VALUES ('OK', 'E'), ('REPARADO', 'E'), ('SEM REPARO', 'E');
INSERT IGNORE INTO osztr_stdev (StDEV, ST_DEV, SIT_REG) VALUES
  (1, 'DEVOLVIDO SEM DEFEITO', 'E'), (2, 'DEVOLVIDO REPARADO', 'E'), (3, 'DEVOLVIDO SEM REPARO', 'E');

INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, PRNF, SPS, DT_EM, SIT_REG) VALUES
  (8630, 0, 1, 55, 1, 8600, 8600, 1, 530, '2026-04-01', 'E'),
  (8631, 0, 1, 55, 1, 8601, 8600, 4, 530, '2026-04-02', 'E'),
  (8632, 0, 1, 55, 1, 8602, 8602, 2, 530, '2026-04-03', 'E'),
  (8633, 0, 1, 55, 1, 8602, 8602, NULL, 530, '2026-04-04', 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG)
SELECT n.NR_FISCAL, n.NR_DF, n.DT_DF, n.DT_DF, 'E' FROM (
  SELECT 8630 AS NR_FISCAL, 8630 AS NR_DF, DATE '2026-04-06' AS DT_DF UNION ALL
  SELECT 8631, 8631, DATE '2026-04-07' UNION ALL
  SELECT 8632, 8632, DATE '2026-04-08' UNION ALL
  SELECT 8633, 8633, DATE '2026-04-09') AS n
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio x WHERE x.NR_FISCAL = n.NR_FISCAL);

-- The branch's document on shipping protocol 8630, whose two service lines differ
-- in item situation and return status.
INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8630, 8631, 'E');
INSERT IGNORE INTO DEREC_RMX (RMX, IDtRMX, SIT_REG) VALUES (8630, 1, 'E');
INSERT INTO derec_rmx_serv (RMX, SIT_ITEM, StDEV, SIT_REG)
SELECT n.RMX, n.SIT_ITEM, n.StDEV, 'E' FROM (
  SELECT 8630 AS RMX, 'OK' AS SIT_ITEM, 1 AS StDEV UNION ALL SELECT 8630, 'REPARADO', 2) AS n
WHERE NOT EXISTS (SELECT 1 FROM derec_rmx_serv x WHERE x.RMX = n.RMX AND x.SIT_ITEM = n.SIT_ITEM);

-- The head office's document in two controls with their protocols: as the billing
-- records name them and as the controls list the document.
INSERT IGNORE INTO derec_ctrls_protocolo (NR_ERM, DT_FIN, HR_FIN, SIT_REG) VALUES
  (8630, '2026-04-10', '09:00:00', 'E'),
  (8631, '2026-04-11', '14:00:00', 'E');
INSERT IGNORE INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SIT_REG) VALUES
  (8630, 8630, 3, 1, 8600, 'E'),
  (8631, 8631, 2, 1, 8600, 'E');
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG)
SELECT n.NR_CTRLS, 8630, 'E' FROM (SELECT 8630 AS NR_CTRLS UNION ALL SELECT 8631) AS n
WHERE NOT EXISTS (SELECT 1 FROM derec_ctrls_arqpedido x WHERE x.NR_CTRLS = n.NR_CTRLS AND x.NR_FISCAL = 8630);
INSERT IGNORE INTO fatlog_faturamento (nFat, IDtCTRLS, NR_CTRLS, NR_ERM, SPS, SIT_REG) VALUES
  (8630, 3, 8630, 8630, 719, 'E'),
  (8631, 2, 8631, 8631, 719, 'E');
INSERT IGNORE INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES
  (8630, 8630, 'E'), (8631, 8630, 'E');

-- The billed documents and their values.
INSERT IGNORE INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_OCC, DT_EM, HR_EM, SPS, QTD_ITEM, vTotServ, vTotVda, vTotFat,
                                     vTotReceita, vTotFrete, vTotDesc, vTotSeguro, vTotOutros, NR_NFE, DT_NFE, CCSP,
                                     CUS, SIT_REG) VALUES
  (8630, 8630, 8600, '2026-04-06', '10:00:00', 719, 2, 1500.00, 0.00, 1500.00, 1400.00, 60.00, 100.00, 20.00, 10.00,
   1234, '2026-04-01', 8600, 1, 'E'),
  (8631, 8631, NULL, '2026-04-07', '10:30:00', 719, 1, 250.50, 0.00, 250.50, 250.50, 0.00, 0.00, 0.00, 0.00,
   1235, '2026-04-02', 8600, 1, 'E'),
  (8632, 8632, NULL, '2026-04-08', '11:00:00', 714, 1, 0.00, 99.99, 99.99, NULL, 0.00, 0.00, 0.00, 0.00,
   NULL, NULL, NULL, 1, 'E'),
  (8633, 8633, NULL, '2026-04-09', '11:30:00', 719, 1, 10.00, 0.00, 10.00, 10.00, 0.00, 0.00, 0.00, 0.00,
   1237, '2026-04-04', 8600, 1, 'Z'),
  (8634, 8633, NULL, '2026-04-09', '12:00:00', 719, 1, 500.00, 0.00, 500.00, 500.00, 0.00, 0.00, 0.00, 0.00,
   1238, '2026-04-04', 8600, 1, 'X');
