-- Job titles, contact types, phone kinds, operators and channel kinds.
INSERT IGNORE INTO ZTR_CARGO (cCARGO, NOME_CARGO, SIT_REG) VALUES
  (1, 'DIRETOR', 'E'), (2, 'GERENTE', 'E'), (3, 'COMPRADOR', 'E'), (4, 'VENDEDOR', 'E'),
  (5, 'FINANCEIRO', 'E'), (6, 'CONTADOR', 'E'), (7, 'ASSISTENTE', 'E'), (8, 'SOCIO', 'E');

INSERT IGNORE INTO SIS_RS_CONTATO_TIPO (IDtipoctato, TIPO_CONTATO, Ectato, SIT_REG) VALUES
  (1, 'COMERCIAL', 'E', 'E'), (2, 'FINANCEIRO', 'E', 'E'), (3, 'COBRANCA', 'E', 'E'),
  (4, 'TECNICO', 'E', 'E'), (5, 'DIRETORIA', 'E', 'E'),
  (6, 'CONJUGE', 'P', 'E'), (7, 'PAI/MAE', 'P', 'E'), (8, 'FILHO(A)', 'P', 'E'), (9, 'EMERGENCIA', 'P', 'E');

INSERT IGNORE INTO ZTR_IDFONE (cIDFONE, NOME_IDFONE, SIT_REG) VALUES
  (1, 'COMERCIAL', 'E'), (2, 'RESIDENCIAL', 'E'), (3, 'CELULAR', 'E'), (4, 'FAX', 'E'), (5, 'RECADO', 'E');

INSERT IGNORE INTO ZTR_IDFONE_OPERADORA (cIDFoneop, NOME_OPERADORA, SIT_REG) VALUES
  (1, 'VIVO', 'E'), (2, 'CLARO', 'E'), (3, 'TIM', 'E'), (4, 'OI', 'E'), (5, 'ALGAR', 'E'), (6, 'EMBRATEL', 'E');

INSERT IGNORE INTO ZTR_IDCOM (cIDCOM, NOME_IDCOM, SIT_REG) VALUES
  (1, 'EMAIL', 'E'), (2, 'SITE', 'E'), (3, 'WHATSAPP', 'E'), (4, 'SKYPE', 'E'), (5, 'LINKEDIN', 'E'), (6, 'TELEGRAM', 'E');
