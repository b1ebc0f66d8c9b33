-- The demo company's own parties (CRS 1-99): the company is a head office with a
-- trade name (the account screen lists companies by it) and two branches, so the
-- branch picker opens when it is chosen as a holder; branches are not "the
-- system's company" (EaSis) and are not listed themselves.
INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDcRS, IDtRS, CMZ, IDcep, NUMERO, CLASSE, CNPJ, IE,
                            TELEFONE, EMAIL, EaSis, SIT_REG) VALUES
  (1, 'ARVENTIS DEMONSTRACAO LTDA', 'ARVENTIS DEMO', NULL, 3, 10, 1, 1, '1000', 'J', '12.345.678/0001-95',
   '110.042.490.114', '3222-1000', 'financeiro@demo.com.br', 'N', 'E'),
  (2, 'ARVENTIS DEMONSTRACAO LTDA', 'ARVENTIS DEMO CAMPINAS', 'FILIAL CAMPINAS', 4, 10, 1, 2, '250', 'J',
   '12.345.678/0002-76', '244.118.902.111', '3233-2000', 'campinas@demo.com.br', NULL, 'E'),
  (3, 'ARVENTIS DEMONSTRACAO LTDA', 'ARVENTIS DEMO SANTOS', 'FILIAL SANTOS', 4, 10, 1, 2, '18', 'J',
   '12.345.678/0003-57', '633.201.554.110', '3244-3000', 'santos@demo.com.br', NULL, 'E')
ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL), FANTASIA = VALUES(FANTASIA),
  NOME_FILIAL = VALUES(NOME_FILIAL), IDcRS = VALUES(IDcRS), IDtRS = VALUES(IDtRS), CMZ = VALUES(CMZ),
  EaSis = VALUES(EaSis), SIT_REG = VALUES(SIT_REG);

-- A holder of each further kind the account screen offers.
INSERT INTO sis_rs_diadia (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, CLASSE, CPF, SIT_REG) VALUES
  (1, 'DESPESAS DO DIA A DIA', 'DIA A DIA', 1, 30, 'F', NULL, 'E')
ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL), IDtRS = VALUES(IDtRS), SIT_REG = VALUES(SIT_REG);
INSERT INTO sis_rs_familia (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, CLASSE, CPF, SIT_REG) VALUES
  (1, 'HELENA MENDES', 'HELENA', 1, 40, 'F', '529.982.247-25', 'E')
ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL), IDtRS = VALUES(IDtRS), SIT_REG = VALUES(SIT_REG);
