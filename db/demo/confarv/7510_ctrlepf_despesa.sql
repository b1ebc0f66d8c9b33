-- The demo company's fiscal configuration: normal regime (CRT 3) with the
-- service-tax rates PIS 0,65, COFINS 3, ISS 5, CSLL 1, IR 1,5 and INSS 11.
INSERT INTO CONFARV_FISCAL (cRSS, CRT, cTF, SIT_REG)
SELECT 1, '3', 1, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM CONFARV_FISCAL WHERE cRSS = 1);
INSERT IGNORE INTO confarv_fiscal_rn_tributos (cTF, pPIS, pCofins, pISS, pCSLL_SERV, pIRPJ_SERV, pINSS, SIT_REG) VALUES
  (1, 0.6500, 3.0000, 5.0000, 1.0000, 1.5000, 11.0000, 'E');
