-- The species of insurers and of real-estate agents. An installation may
-- rename or add species; the agent registry takes species 1 and 3 as firms and
-- presets "IMOBILIARIA" on a new agent.
INSERT IGNORE INTO SIS_RS_SEGURADORA_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES
  (1, 'SEGUROS GERAIS', 'E'),
  (2, 'SEGUROS DE VIDA E PREVIDENCIA', 'E'),
  (3, 'SAUDE', 'E'),
  (4, 'RESSEGURADORA', 'E');

INSERT IGNORE INTO SIS_RS_AGIMOBILIARIO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES
  (1, 'IMOBILIARIA', 'E'),
  (2, 'CORRETOR AUTONOMO', 'E'),
  (3, 'ADMINISTRADORA DE IMOVEIS', 'E'),
  (4, 'CORRETOR ASSOCIADO', 'E');
