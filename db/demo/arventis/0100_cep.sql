-- A few more cities, districts and registered postal codes of the demo company
-- (Sao Paulo, its first districts and region 1 come with the account demo).
INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (2, 'ZONA SUL', 'E');

INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, cREGUF, SIT_REG) VALUES
  (3509502, 'CAMPINAS', 35, 1, 'E'), (3304557, 'RIO DE JANEIRO', 33, 2, 'E'),
  (3515707, 'FERNANDO PRESTES', 35, 1, 'E');

INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES
  (3509502, '19', 'E'), (3304557, '21', 'E'), (3515707, '16', 'E');

INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, RHS, SIT_REG) VALUES
  (10, 'MOEMA', 3550308, 2, 'E', 'E'), (11, 'CENTRO', 3509502, 1, 'E', 'E'),
  (12, 'CENTRO', 3304557, 1, 'E', 'E'), (13, 'CENTRO', 3515707, 1, 'E', 'E');

INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SPS, SIT_REG) VALUES
  (10, '04077-000', 1, 1, 'IBIRAPUERA', 10, 807, 'E'),
  (11, '13015-100', 1, 2, 'BARAO DE JAGUARA', 11, 807, 'E'),
  (12, '20040-020', 1, 1, 'RIO BRANCO', 12, 806, 'U'),
  (13, '17380-000', 4, 2, 'SAO PAULO', 13, 807, 'E'),
  (14, '17380-000', 4, 2, 'XV DE NOVEMBRO', 13, 807, 'E');
