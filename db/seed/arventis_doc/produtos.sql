-- Procedures of the head-office and branch picker and of the product finder,
-- and the finder's one process step.
INSERT INTO arventis_doc_ast_procedimento (CFS, NOME_PROCEDIMENTO, PRC, SIT_REG) VALUES
  (184, 'SELECAO DE MATRIZ E FILIAL', 18401, 'E'),
  (228, 'CONSULTA DE PRODUTOS', 22801, 'E');

INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (304, 'CONSULTAR PRODUTO', 22801, 'CONSULTA DE PRODUTO DO ESTOQUE', 'E');
