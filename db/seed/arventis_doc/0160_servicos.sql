-- The program version module 3 (finance) must run; without it every sign-in is
-- sent to the updater. The suite's updater keeps the row once it is there.
INSERT INTO arventis18_modulo_torvalin (CMS, MAIOR, MENOR, REV, SIT_REG)
SELECT 3, 18, 8, '36', 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM arventis18_modulo_torvalin WHERE CMS = 3);

INSERT INTO ARVENTIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES (3, 'FINANCEIRO', 'E')
ON DUPLICATE KEY UPDATE NOME_MODULO = VALUES(NOME_MODULO), SIT_REG = VALUES(SIT_REG);
