-- The program version module 3 (finance) must run; without it every sign-in is
-- sent to the updater.
INSERT INTO arventis18_modulo_torvalin (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (3, 18, 8, '36', 'E');

INSERT INTO ARVENTIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES (3, 'FINANCEIRO', 'E');
