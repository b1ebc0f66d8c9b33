-- The register kinds of the service-provider registry: "RAZAO" (a party of its
-- own, any person class), the head office and the branch.
INSERT INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO, SIT_REG) VALUES
  (2, 'RAZAO', 'E')
ON DUPLICATE KEY UPDATE CADASTRO = VALUES(CADASTRO), SIT_REG = VALUES(SIT_REG);
UPDATE SIS_RS_IDCADASTRO SET CAD_FOR = 'S' WHERE IDcRS IN (2, 3, 4);

-- Fields of work and their activities, which an installation may extend.
INSERT IGNORE INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES
  (1, 'MANUTENCAO', 'E'),
  (2, 'CONSULTORIA', 'E'),
  (3, 'TRANSPORTE', 'E'),
  (4, 'LIMPEZA E CONSERVACAO', 'E');
INSERT IGNORE INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES
  (1, 1, 'ELETRICA', 'E'),
  (2, 1, 'HIDRAULICA', 'E'),
  (3, 1, 'INFORMATICA', 'E'),
  (4, 2, 'CONTABIL', 'E'),
  (5, 2, 'INFORMATICA', 'E'),
  (6, 2, 'JURIDICA', 'E'),
  (7, 3, 'CARGAS', 'E'),
  (8, 3, 'PASSAGEIROS', 'E'),
  (9, 4, 'PREDIAL', 'E'),
  (10, 4, 'JARDINAGEM', 'E');
