-- Postal-code types, street kinds, complement kinds, country and states. A
-- street's code is of the kind "NORMAL", a large user's own code "ESPECIAL".
INSERT INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES
  (1, 'NORMAL', 'E'),
  (2, 'LADO PAR DO LOGRADOURO', 'E'),
  (3, 'LADO IMPAR DO LOGRADOURO', 'E'),
  (4, 'CEP UNICO DE CIDADE', 'E'),
  (5, 'ESPECIAL', 'E'),
  (6, 'FAIXA DE NUMERACAO', 'E')
ON DUPLICATE KEY UPDATE TIPO_CEP = VALUES(TIPO_CEP), SIT_REG = VALUES(SIT_REG);

INSERT IGNORE INTO ZTR_LOGRADOURO (CLG, LOGRADOURO, SIT_REG) VALUES
  (1, 'AVENIDA', 'E'), (2, 'RUA', 'E'), (3, 'TRAVESSA', 'E'), (4, 'ALAMEDA', 'E'),
  (5, 'PRACA', 'E'), (6, 'RODOVIA', 'E'), (7, 'ESTRADA', 'E'), (8, 'LARGO', 'E'),
  (9, 'VIELA', 'E'), (10, 'PARQUE', 'E');

INSERT IGNORE INTO ZTR_COMPLEMENTO (CCE, NOME_CCE, SIT_REG) VALUES
  (1, 'SALA', 'E'), (2, 'ANDAR', 'E'), (3, 'S/COMPLEMENTO', 'E'), (4, 'APARTAMENTO', 'E'),
  (5, 'BLOCO', 'E'), (6, 'CONJUNTO', 'E'), (7, 'LOJA', 'E'), (8, 'CASA', 'E');

INSERT IGNORE INTO ZTR_PAIS (cPAIS, PAIS, SIT_REG) VALUES (1058, 'BRASIL', 'E');

INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES
  (12, 'AC', 'ACRE', 1058, 'E'), (27, 'AL', 'ALAGOAS', 1058, 'E'), (13, 'AM', 'AMAZONAS', 1058, 'E'),
  (16, 'AP', 'AMAPA', 1058, 'E'), (29, 'BA', 'BAHIA', 1058, 'E'), (23, 'CE', 'CEARA', 1058, 'E'),
  (53, 'DF', 'DISTRITO FEDERAL', 1058, 'E'), (32, 'ES', 'ESPIRITO SANTO', 1058, 'E'),
  (52, 'GO', 'GOIAS', 1058, 'E'), (21, 'MA', 'MARANHAO', 1058, 'E'), (31, 'MG', 'MINAS GERAIS', 1058, 'E'),
  (50, 'MS', 'MATO GROSSO DO SUL', 1058, 'E'), (51, 'MT', 'MATO GROSSO', 1058, 'E'), (15, 'PA', 'PARA', 1058, 'E'),
  (25, 'PB', 'PARAIBA', 1058, 'E'), (26, 'PE', 'PERNAMBUCO', 1058, 'E'), (22, 'PI', 'PIAUI', 1058, 'E'),
  (41, 'PR', 'PARANA', 1058, 'E'), (33, 'RJ', 'RIO DE JANEIRO', 1058, 'E'),
  (24, 'RN', 'RIO GRANDE DO NORTE', 1058, 'E'), (11, 'RO', 'RONDONIA', 1058, 'E'),
  (14, 'RR', 'RORAIMA', 1058, 'E'), (43, 'RS', 'RIO GRANDE DO SUL', 1058, 'E'),
  (42, 'SC', 'SANTA CATARINA', 1058, 'E'), (28, 'SE', 'SERGIPE', 1058, 'E'), (35, 'SP', 'SAO PAULO', 1058, 'E'),
  (17, 'TO', 'TOCANTINS', 1058, 'E');
