-- Transport documents as the CT-e views show them, all three numbered 8390: the
-- demo company's own CT-e (fiscal number 8390) to client 103, its goods sent by
-- the service goods issue 8390 (type 2), carried by carrier 7301; a CT-e the
-- carrier 7301 issued to the demo company (fiscal number 8391); and the demo
-- company's own NF-e of model 55 (fiscal number 8392), which the CT-e views
-- never show. Keys 8390 to 8419.

INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (530, 'NFe AUTORIZADA', 'E');
-- The tax regimes of the national table that the company's fiscal configuration names.
INSERT IGNORE INTO FISCALZTR_CRT (CRT, REGIME_TRIBUTARIO, SIT_REG) VALUES
  (1, 'SIMPLES NACIONAL', 'E'),
  (2, 'SIMPLES NACIONAL - EXCESSO DE SUBLIMITE DE RECEITA BRUTA', 'E'),
  (3, 'REGIME NORMAL', 'E');
UPDATE SIS_RS_EMPRESA SET CCM = '3.456.789-0' WHERE CRS = 1 AND CCM IS NULL;
INSERT IGNORE INTO ZTR_PRENOTA (PRNF, NOME_PRENOTA, SIT_REG) VALUES (8390, 'PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', 'E');

INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, CE, SPS, PRNF, IDtPRNF, IDsitdf,
  tpEmis, idDest, finNFe, CNOP, cUF, serie, DT_LDF, DT_VDF, Versao, dEmi, dSaiEnt, hSaiEnt, tpImp, tpAmb, indFinal,
  indPres, procEmi, verProc, vTotPROD, vTotFRETE, vTotDESC, vTotNF, vTotBCICMS, vTotICMS, vTotTRIB, CUS, DT_EM,
  HR_EM, SIT_REG) VALUES
  (8390, 0, 1, 57, 1, 103, 103, 1, 530, 8390, 1, 1, 1, 1, 1, 5102, 35, 1, '2026-12-01', '2026-12-01', '3.00',
   '2026-12-01T08:30:00-03:00', '2026-12-01', '08:45:00', 1, 1, 0, 9, 0, 'ARVENTIS 18.8', 1250.00, 180.00, NULL,
   1430.00, 1430.00, 171.60, NULL, 1, '2026-12-01', '08:10:00', 'E'),
  (8391, 1, 1, 57, 6, 7301, 7301, 1, 530, NULL, 1, 1, 1, 1, 1, 5352, 35, 1, '2026-12-02', '2026-12-02', '3.00',
   '2026-12-02T14:00:00-03:00', '2026-12-02', '14:00:00', 1, 1, 0, 9, 0, 'EMISSOR CTE SEFAZ 3.0', 0, 320.00, 0,
   320.00, 320.00, 38.40, 38.40, 1, '2026-12-03', '09:00:00', 'E'),
  (8392, 0, 1, 55, 1, 103, 103, 1, 530, NULL, 1, 1, 1, 1, 1, 5102, 35, 1, '2026-12-01', '2026-12-01', '4.00',
   '2026-12-01T15:00:00-03:00', NULL, NULL, 1, 1, 0, 1, 0, 'ARVENTIS 18.8', 2100.00, 0, 0, 2100.00, 2100.00,
   378.00, 0, 1, '2026-12-01', '15:00:00', 'E');

INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, CUS, HR_EM, SIT_REG) VALUES
  (8390, 8390, '2026-12-01', '2026-12-01', 1, '08:30:00', 'E'),
  (8392, 8390, '2026-12-01', '2026-12-01', 1, '15:00:00', 'E');
-- The access key of each own document names its model: the CT-e's carries 57.
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF)
SELECT 8390, '35261212345678000195570010000083901000083903', 3, '00008390' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE CHAVE = '35261212345678000195570010000083901000083903');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF)
SELECT 8390, '35261212345678000195550010000083901000083921', 1, '00008392' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE CHAVE = '35261212345678000195550010000083901000083921');

INSERT IGNORE INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (8391, 8390, '2026-12-02', 8391, 'E');
INSERT IGNORE INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV, cNF) VALUES
  (8391, '35261211444777000161570010000083901000083914', 4, '00008391');

-- The own CT-e carries the goods of two items; the first product, with one
-- customer part number, is the printer of the demo catalogue.
INSERT IGNORE INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, IDpRNF, ITEM, CODPROD, NCM, uCOM, qCom, vUnCom, vProd,
  uTRIB, qTrib, vUnTrib, vFRETE, IDcstICMS, SIT_REG) VALUES
  (8390, 8390, 8390, 1, 3, '84439933', 'UN', 2, 245.00, 490.00, 'UN', 2, 245.00, 100.00, 1, 'E'),
  (8391, 8390, 8391, 2, 4, '84439933', 'CX', 3.5, 217.1429, 760.00, 'CX', 3.5, 217.1429, 80.00, 1, 'E'),
  (8392, 8391, 8392, 1, 4, '84439933', 'CX', 1, 320.00, 320.00, 'CX', 1, 320.00, NULL, 1, 'E'),
  (8393, 8392, 8393, 1, 1, '84433231', 'UN', 1, 2100.00, 2100.00, 'UN', 1, 2100.00, NULL, 1, 'E');

INSERT IGNORE INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) VALUES
  (8390, 'ICMS DEVIDO AO ESTADO DE SAO PAULO', 'TRANSPORTE DAS MERCADORIAS DO PEDIDO 8390', 'E');

-- The carrier collects the goods of the own CT-e under shipping control 8390.
INSERT IGNORE INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, cTP, cFRETE, MODfrete, SIT_REG) VALUES
  (8390, 8390, 7301, 2, 0, 'E');
INSERT IGNORE INTO fiscal_arqlf_transp_ctrls (IDtranspCtrls, IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES
  (8390, 8390, 3, 1, 'E');
INSERT IGNORE INTO derec_ctrls_protocolo (NR_ERM, SIT_REG) VALUES (8390, 'E');
INSERT IGNORE INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, SIT_REG) VALUES
  (8390, 8390, 3, 1, 103, 530, 'E');
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG)
SELECT 8390, 8390, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM derec_ctrls_arqpedido WHERE NR_CTRLS = 8390 AND NR_FISCAL = 8390);

-- The goods of the own CT-e left under goods issue 8390, two items.
INSERT IGNORE INTO DEREC_RMX (RMX, IDtRMX, IDtPSS, SPS, CUS, DT_EM, SIT_REG) VALUES (8390, 2, 1, 530, 1, '2026-12-01', 'E');
INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8390, 8390, 'E');
INSERT IGNORE INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, QTDE, NR_NFE, DT_NFE, vNFE, IDpRNF,
  SIT_ITEM, SPS, SIT_REG) VALUES
  (8390, 8390, 1, 1, 3, 2, 8390, '2026-12-01', 490.00, 8390, 'OK', 530, 'E'),
  (8391, 8390, 2, 1, 4, 3.5, 8390, '2026-12-01', 760.00, 8391, 'OK', 530, 'E');
