-- Demo user DEMO, password "demo" (stored scrambled as the suite stores it),
-- an employee (MARIA APARECIDA SOUZA) with the finance module and level 3.
INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (1, 'USUARIO DEMONSTRACAO', 3, 1, 'E');
INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, DT_ATUA, P_SIS, P_FIN, SIT_REG)
SELECT 'DEMO', 'fakg', 1, 3, NULL, 'S', 'S', 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM SISINI_ACESSO WHERE USUARIO = 'DEMO');

-- Demo workstation. The sign-in looks the computer up by its name: run with
-- ARVENTIS_COMPUTADOR=VORNIX-DEMO so the demo matches this row on any machine.
INSERT IGNORE INTO ARVENTIS_COMPUTADOR (cCUARV, COMPUTADOR, DESCRICAO_LOCAL, IDtCUARV, DESCRICAO_TECNICA, SIT_REG)
  VALUES (1, 'VORNIX-DEMO', 'ESTACAO DE DEMONSTRACAO', 0, 'DEMO', 'E');
