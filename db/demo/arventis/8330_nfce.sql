-- Consumer invoices as the NFC-e views show them, all three numbered 8330: the
-- demo company's own NFC-e (fiscal number 8330) to client 103, its goods sent
-- by the service goods issue 8330 (type 2); an NFC-e received from supplier
-- 2001 (fiscal number 8331); and the demo company's own NF-e of model 55
-- (fiscal number 8332), which the NFC-e views never show. Keys 8330 to 8339.

INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (530, 'NFe AUTORIZADA', 'E');

INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, CE, SPS, PRNF, IDtPRNF, IDsitdf,
  tpEmis, idDest, finNFe, CNOP, cUF, serie, DT_LDF, DT_VDF, Versao, dEmi, dSaiEnt, hSaiEnt, tpImp, tpAmb, indFinal,
  indPres, procEmi, verProc, vTotPROD, vTotDESC, vTotNF, vTotBCICMS, vTotICMS, vTotTRIB, CUS, DT_EM, HR_EM,
  SIT_REG) VALUES
  (8330, 0, 1, 65, 1, 103, 103, 1, 530, NULL, 1, 1, 1, 1, 1, 5102, 35, 1, '2026-11-25', '2026-11-25', '4.00',
   '2026-11-25T11:20:00-03:00', '2026-11-25', '11:20:00', 4, 1, 1, 1, 0, 'ARVENTIS 18.8', 615.00, 15.00, 600.00,
   600.00, 108.00, 153.00, 1, '2026-11-25', '11:18:00', 'E'),
  (8331, 1, 1, 65, 4, 2001, 2001, 1, 530, NULL, 1, 1, 1, 1, 1, 5102, 35, 1, '2026-11-26', '2026-11-26', '4.00',
   '2026-11-26T16:45:00-03:00', '2026-11-26', '16:45:00', 4, 1, 1, 1, 0, 'EMISSOR SEFAZ 4.0', 89.90, 0, 89.90,
   89.90, 16.18, 22.91, 1, '2026-11-27', '09:00:00', 'E'),
  (8332, 0, 1, 55, 1, 103, 103, 1, 530, NULL, 1, 1, 1, 1, 1, 5102, 35, 1, '2026-11-25', '2026-11-25', '4.00',
   '2026-11-25T15:00:00-03:00', NULL, NULL, 1, 1, 0, 1, 0, 'ARVENTIS 18.8', 3000.00, 0, 3000.00, 3000.00, 540.00,
   0, 1, '2026-11-25', '15:00:00', 'E');

INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, CUS, HR_EM, SIT_REG) VALUES
  (8330, 8330, '2026-11-25', '2026-11-25', 1, '11:20:00', 'E'),
  (8332, 8330, '2026-11-25', '2026-11-25', 1, '15:00:00', 'E');
-- The access key of each own document names its model: the NFC-e's carries 65.
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF)
SELECT 8330, '35261112345678000195650010000083301000083305', 5, '00008330' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE CHAVE = '35261112345678000195650010000083301000083305');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF)
SELECT 8330, '35261112345678000195550010000083301000083328', 8, '00008332' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE CHAVE = '35261112345678000195550010000083301000083328');

INSERT IGNORE INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (8331, 8330, '2026-11-26', 8331, 'E');
INSERT IGNORE INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV, cNF) VALUES
  (8331, '35261133444555000190650010000083301000083311', 1, '00008331');

INSERT IGNORE INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, IDpRNF, ITEM, CODPROD, NCM, uCOM, qCom, vUnCom, vProd,
  uTRIB, qTrib, vUnTrib, vDESC, IDcstICMS, SIT_REG) VALUES
  (8330, 8330, 8330, 1, 3, '84439933', 'UN', 2, 245.00, 490.00, 'UN', 2, 245.00, 15.00, 1, 'E'),
  (8331, 8330, 8331, 2, 4, '84439933', 'CX', 0.5, 250.00, 125.00, 'CX', 0.5, 250.00, NULL, 1, 'E'),
  (8332, 8331, 8332, 1, 3, '84439933', 'UN', 1, 89.90, 89.90, 'UN', 1, 89.90, NULL, 1, 'E'),
  (8333, 8332, 8333, 1, 1, '84433231', 'UN', 2, 1500.00, 3000.00, 'UN', 2, 1500.00, NULL, 1, 'E');

INSERT IGNORE INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) VALUES
  (8330, 'DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL', 'VENDA AO CONSUMIDOR NO BALCAO', 'E');

-- The goods of the own NFC-e left under goods issue 8330, one item.
INSERT IGNORE INTO DEREC_RMX (RMX, IDtRMX, IDtPSS, SPS, CUS, DT_EM, SIT_REG) VALUES (8330, 2, 1, 530, 1, '2026-11-25', 'E');
INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8330, 8330, 'E');
INSERT IGNORE INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, QTDE, NR_NFE, DT_NFE, vNFE, IDpRNF,
  SIT_ITEM, SPS, SIT_REG) VALUES
  (8330, 8330, 1, 1, 3, 2, 8330, '2026-11-25', 490.00, 8330, 'OK', 530, 'E');
