-- A small fiscal file for the demo company, keys 8030 to 8059: an own and a
-- received NF-e sharing the number 8030, two suppliers' NF-e with the number
-- 8032, a reversed and a deleted own NF-e, a received NF-e whose twin of another
-- supplier was deleted, own service pre-notes in the statuses their checks
-- know, a received service invoice posted as the payable 1000, and invoice
-- numbers on that payable and on the receivable 1000.
-- A received NF-e is its issuer's exit (tpNf 1), as the search and the checks
-- read it; an earlier version stored them as entries, set right on upgrade.
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SPS, DT_EM, SIT_REG) VALUES
  (8030, 0, 1, 55, 1, 100, 530, '2026-11-02', 'E'),
  (8031, 1, 1, 55, 4, 201, 518, '2026-11-03', 'E'),
  (8032, 1, 1, 55, 4, 201, 518, '2026-11-04', 'E'),
  (8033, 1, 1, 55, 4, 202, 518, '2026-11-04', 'E'),
  (8034, 0, 1, 55, 1, 100, 900, '2026-11-05', 'Z'),
  (8035, 0, 1, 55, 1, 100, 530, '2026-11-05', 'X'),
  (8036, 1, 1, 55, 4, 200, 504, '2026-11-06', 'E'),
  (8037, 1, 1, 55, 4, 202, 518, '2026-11-06', 'X'),
  (8038, 0, 1, 55, 1, 100, 531, '2026-11-07', 'E'),
  (8039, 0, 0, 3, 1, 100, 504, '2026-11-07', 'E')
ON DUPLICATE KEY UPDATE tpNf = VALUES(tpNf);

-- The number tables have no key of their own: a row is added once per document.
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG)
SELECT n.NR_FISCAL, n.NR_DF, n.DT, n.DT, n.SIT_REG
FROM (SELECT 8030 AS NR_FISCAL, 8030 AS NR_DF, DATE '2026-11-02' AS DT, 'E' AS SIT_REG
      UNION ALL SELECT 8034, 8034, DATE '2026-11-05', 'E'
      UNION ALL SELECT 8035, 8035, DATE '2026-11-05', 'X'
      UNION ALL SELECT 8038, 8038, DATE '2026-11-07', 'E'
      UNION ALL SELECT 8039, 8039, DATE '2026-11-07', 'E') n
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio x WHERE x.NR_FISCAL = n.NR_FISCAL);

INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG)
SELECT n.NR_FISCAL, n.NR_DF, n.DT, n.IDdDFe, n.SIT_REG
FROM (SELECT 8031 AS NR_FISCAL, 8030 AS NR_DF, DATE '2026-11-01' AS DT, 8031 AS IDdDFe, 'E' AS SIT_REG
      UNION ALL SELECT 8032, 8032, DATE '2026-11-02', 8032, 'E'
      UNION ALL SELECT 8033, 8032, DATE '2026-11-03', 8033, 'E'
      UNION ALL SELECT 8036, 8036, DATE '2026-11-04', 8036, 'E'
      UNION ALL SELECT 8037, 8036, DATE '2026-11-04', 8037, 'X') n
WHERE NOT EXISTS (SELECT 1 FROM FISCAL_ARQLF_NFe_TERCEIRO x WHERE x.NR_FISCAL = n.NR_FISCAL);

INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE)
SELECT 8030, '35261112345678000195550010000080301000080306'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE NR_DF = 8030);
INSERT IGNORE INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE) VALUES
  (8031, '35261132456789000112550010000080301000080311');

INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8030, 8030, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG)
SELECT n.RMR, n.NR_FISCAL, 'E'
FROM (SELECT 8031 AS RMR, 8031 AS NR_FISCAL UNION ALL SELECT 8036, 8036) n
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_arqentrada x WHERE x.NR_FISCAL = n.NR_FISCAL);

-- Own service pre-notes: waiting for the NFS-e (512), issued (528), issued and
-- cancelled, ready to issue (1512), closed and billed by the receivable 2703
-- (999), and one without a status; the municipal numbers of those issued.
INSERT IGNORE INTO fiscal_arqlf_nfse (PR_NFSe, nFat, IDF_EM, SPS, St_NFSe, SIT_REG) VALUES
  (8040, NULL, 0, 512, NULL, 'E'),
  (8041, NULL, 0, 528, NULL, 'E'),
  (8042, NULL, 0, 528, '2', 'E'),
  (8043, NULL, 0, 1512, NULL, 'E'),
  (8044, 2703, 0, 999, NULL, 'E'),
  (8045, NULL, 0, NULL, NULL, 'E');
INSERT IGNORE INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES
  (8041, 80041, '2026-11-10', 'E'),
  (8042, 80042, '2026-11-10', 'E'),
  (8044, 80044, '2026-11-11', 'E'),
  (8045, 80045, '2026-11-11', 'E'),
  (8046, 80046, '2026-11-11', 'X');

-- A received service invoice posted as the payable 1000.
INSERT INTO fiscal_arqlf_nfse_terceiro (PR_NFSe, NR_NFSe, DT_NFSe, NR_DF, SIT_REG)
SELECT NULL, 80050, DATE '2026-11-12', 8050, 'E'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfse_terceiro WHERE NR_NFSe = 80050);
INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, DT_NFSe, IDF_EM, SPS, SIT_REG)
SELECT 8050, 1000, '80050', DATE '2026-11-12', 1, 528, 'E'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF = 8050);

-- Invoice numbers: the payable 1000 bills the received NF-e 8036, the receivable
-- 1000 the own NF-e 8030 (neither had one).
INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG)
SELECT 1000, 8036, DATE '2026-11-04', '1', 'E'
WHERE NOT EXISTS (SELECT 1 FROM fin_despesa_nffatura WHERE NR_DESPESA = 1000);
INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG)
SELECT 1000, 8030, DATE '2026-11-02', '1', 'E'
WHERE NOT EXISTS (SELECT 1 FROM fin_receita_nffatura WHERE NR_RECEITA = 1000);
