-- The credit types the analysis grants (1 to 3 are the ones its positions 2 to 6
-- fix), the kinds of outside consultation and the payment-status texts.
INSERT IGNORE INTO finztr_fat_tipocredito (cCFIN, NOME_CREDITO, SIT_REG) VALUES
  (1, 'SOMENTE A VISTA', 'E'),
  (2, 'CREDITO SUSPENSO', 'E'),
  (3, 'SEM CREDITO', 'E'),
  (4, 'CREDITO LIMITADO', 'E'),
  (5, 'CREDITO LIVRE', 'E');

INSERT IGNORE INTO finztr_analisecredito_opr (IDopR, OPERACAO_REALIZADA, SIT_REG) VALUES
  (1, 'COMPRA A PRAZO', 'E'),
  (2, 'CONSULTA A FORNECEDOR', 'E'),
  (3, 'CONSULTA BANCARIA', 'E'),
  (4, 'FINANCIAMENTO', 'E');

INSERT IGNORE INTO finztr_pagtostatus (SPFB, STATUS_PAGTO, SIT_REG) VALUES
  (1, 'PAGO NO PRAZO', 'E'),
  (2, 'PAGO FORA DO PRAZO', 'E'),
  (3, 'PAGO ANTECIPADO', 'E');
