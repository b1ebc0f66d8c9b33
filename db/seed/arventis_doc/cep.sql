-- Identity of the postal-code screens: the registry (form 134) with its three
-- steps, and the street picker of city-wide codes (form 456).
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES
  (13401, 'CADASTRO DE CEP', 134, 'E'),
  (45601, 'CONSULTA CEP CIDADE', 456, 'E');

INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (16, 'ICEP-CADASTRAR CEP', 13401, 'CADASTRO DE UM NOVO CEP', 'E'),
  (17, 'CCEP-CONSULTAR CEP', 13401, 'CONSULTA DE CEP', 'E'),
  (18, 'ECEP-MANUTENÇÃO DO CEP', 13401, 'ALTERACAO OU EXCLUSAO DE CEP', 'E');
