-- Configuration of the demo company (cRSS 1): no workstation control, no
-- password expiry, no central cash.
INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'N', 'N', 90, 'E');
INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES (1, 'N', 'E');
INSERT INTO CONFARV_FISCAL_LCDF (cRSS, LCDF_AGUA, LCDF_LUZ, LCDF_GAS, LCDF_COM, LCDF_TEL, pCredICMS_AGUA, pCredICMS_LUZ,
  pCredICMS_GAS, pCredICMS_COM, pCredICMS_TEL, SIT_REG) VALUES (1, 'N', 'S', 'N', 'N', 'N', 0, 2.5, 0, 0, 0, 'E');
INSERT INTO confarv_derec (cRSS, DIAS_PRNF, DIAS_NF, DIAS_RMX, DIAS_EMB, SIT_REG) VALUES (1, 5, 5, 5, 5, 'E');
