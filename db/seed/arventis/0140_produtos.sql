-- Reference rows of the product finder: the stock types, the production
-- situations and the consultation kinds this module offers (P_SIS 'S').
INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES
  (1, 'ESTOQUE DE VENDA'),
  (2, 'ESTOQUE DE CONSUMO'),
  (3, 'ESTOQUE DE REPARO'),
  (4, 'ESTOQUE DE ATIVO')
ON DUPLICATE KEY UPDATE NOME_ESTOQUE = VALUES(NOME_ESTOQUE);

INSERT INTO SIS_PRODUTO_ESTOQUEZTR_PRODUCAO (CPE, NOME_PRODUCAO) VALUES
  (1, 'EM LINHA'),
  (2, 'FORA DE LINHA'),
  (3, 'SOB ENCOMENDA')
ON DUPLICATE KEY UPDATE NOME_PRODUCAO = VALUES(NOME_PRODUCAO);

INSERT INTO ESTOQUEZTR_CONSULTA (cCSTE, NOME_CONSULTA, P_SIS) VALUES
  (1, 'DIRETO GRID', 'S'),
  (2, 'CODIGO', 'S'),
  (3, 'CODPROD', 'S'),
  (4, 'PARTNUMBER', 'S'),
  (5, 'PN CLIENTE', 'S'),
  (6, 'PN FORNECEDOR', 'S'),
  (7, 'GRUPO', 'S'),
  (8, 'CATEGORIA', 'S'),
  (9, 'FABRICANTE', 'S'),
  (10, 'MARCA', 'S'),
  (11, 'MODELO', 'S'),
  (12, 'TITULO', 'S'),
  (13, 'TABELA', 'S'),
  (14, 'PROMOÇÃO', 'S'),
  (15, 'DG-TITULO', 'S'),
  (16, 'DG-MARCA', 'S'),
  (17, 'DG-GRUPO', 'S'),
  (18, 'DG-MODELO', 'S'),
  (19, 'DG-FABRICANTE', 'S'),
  (20, 'PESQUISA', 'N'),
  (21, 'SERIE', 'N')
ON DUPLICATE KEY UPDATE NOME_CONSULTA = VALUES(NOME_CONSULTA), P_SIS = VALUES(P_SIS);
