-- The species the public-service-provider and union registries pick from. The
-- providers' numbers are the ones the utility-bill postings check.
INSERT IGNORE INTO SIS_RS_PSPUBLICO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES
  (1, 'ENERGIA ELETRICA', 'E'),
  (2, 'AGUA E ESGOTO', 'E'),
  (3, 'TELECOMUNICAÇÃO', 'E'),
  (4, 'COMUNICAÇÃO', 'E'),
  (5, 'GAS', 'E');

INSERT IGNORE INTO SIS_RS_SINDICATO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES
  (1, 'SINDICATO DOS EMPREGADOS', 'E'),
  (2, 'SINDICATO PATRONAL', 'E'),
  (3, 'FEDERAÇÃO', 'E'),
  (4, 'CONFEDERAÇÃO', 'E');
