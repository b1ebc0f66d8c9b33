-- The supplier purchase-order approval screen (form 192), its validity control and
-- the order viewer (form 231); step 162 opens the list of orders awaiting finance.
-- The validity control is found by its process only, so form 192 names one procedure.
INSERT IGNORE INTO arventis_doc_ast_procedimento (CFS, NOME_PROCEDIMENTO, PRC, SIT_REG) VALUES
  (192, 'ORDEM DE COMPRA - OCF', 34301, 'E'),
  (NULL, 'CTRLE DE VALIDADE - OCF', 34302, 'E'),
  (231, 'DETALHE - ORDEM DE COMPRA - OCF', 23101, 'E');

INSERT IGNORE INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (162, 'LIBERAR OCF - FINANCEIRO', 34301, 'ORDENS DE COMPRA AGUARDANDO A POSIÇÃO DO FINANCEIRO', 'E'),
  (163, 'CONSULTAR VALIDADE OCF', 34302, 'VALIDADE DAS ORDENS DE COMPRA', 'E'),
  (164, 'COR01-CONSULTAR DETALHES -ORDEM DE COMPRA OCF', 23101, 'DETALHE DE UMA ORDEM DE COMPRA', 'E');
