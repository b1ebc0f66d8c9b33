-- The support team's user of the demo (SUPORTE, password "demo"), of access
-- level 5: the help window offers it the development-protocol screen.
INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (94, 'SUPORTE TECNICO ARVENTIS', 3, 1, 'E');
INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, DT_ATUA, P_SIS, P_FIN, SIT_REG)
SELECT 'SUPORTE', 'fakg', 94, 5, NULL, 'S', 'S', 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM SISINI_ACESSO WHERE USUARIO = 'SUPORTE');
