-- Financial-operation catalogue: the types, forms and operations the system relies on by code and name.
INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (760, '760-OPERAÇÃO ATIVA', 'E'), (761, '761-OPERAÇÃO DESATIVADA', 'E')
ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS), SIT_REG = VALUES(SIT_REG);

INSERT INTO finztr_nfe_tpag (Tpag, NOME_Tpag) VALUES
  ('01', 'DINHEIRO'), ('02', 'CHEQUE'), ('03', 'CARTÃO DE CRÉDITO'), ('04', 'CARTÃO DE DÉBITO'),
  ('05', 'CRÉDITO LOJA'), ('10', 'VALE ALIMENTAÇÃO'), ('11', 'VALE REFEIÇÃO'), ('12', 'VALE PRESENTE'),
  ('13', 'VALE COMBUSTÍVEL'), ('15', 'BOLETO BANCÁRIO'), ('16', 'DEPÓSITO BANCÁRIO'),
  ('17', 'PAGAMENTO INSTANTÂNEO (PIX)'), ('18', 'TRANSFERÊNCIA BANCÁRIA'), ('19', 'PROGRAMA DE FIDELIDADE'),
  ('90', 'SEM PAGAMENTO'), ('99', 'OUTROS')
ON DUPLICATE KEY UPDATE NOME_Tpag = VALUES(NOME_Tpag);

INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES
  (1, 'A PRAZO', 'S', 'S', 'N', 'SELR', 760, 'E'),
  (2, 'A VISTA', 'S', 'S', 'S', 'SELR', 760, 'E'),
  (3, 'PARCELADO', 'S', 'S', 'N', 'SELD', 760, 'E'),
  (5, 'CARTAO CREDITO', 'S', 'S', 'N', 'SELR', 760, 'E'),
  (6, 'CHEQUE', 'S', 'S', 'N', 'SELD', 760, 'E'),
  (16, 'DESCONTO PROMOCIONAL', 'S', 'N', 'N', 'SELR', 760, 'E');

-- Forms of type 1 are term names (days in ztr_prazodias); 1366 has the due date typed.
INSERT IGNORE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES
  (1, '07 DIAS', 1, '1', 'E'), (2, '14 DIAS', 1, '1', 'E'), (3, '28 DIAS', 1, '1', 'E'),
  (4, '30 DIAS', 1, '1', 'E'), (5, '45 DIAS', 1, '1', 'E'), (6, '60 DIAS', 1, '1', 'E'),
  (7, '90 DIAS', 1, '1', 'E'), (1366, 'DATA DE VENCIMENTO INFORMADA', 1, '1', 'E'),
  (20, 'A VISTA', 2, '0', 'E'), (30, 'PARCELADO', 3, '1', 'E'),
  (50, 'CARTAO CREDITO', 5, '1', 'E'), (60, 'CHEQUE', 6, '0', 'E'),
  (160, 'DESCONTO PROMOCIONAL', 16, '0', 'E');

INSERT IGNORE INTO ztr_prazodias (PRAZO, DIAS) VALUES
  ('07 DIAS', 7), ('14 DIAS', 14), ('28 DIAS', 28), ('30 DIAS', 30), ('45 DIAS', 45), ('60 DIAS', 60), ('90 DIAS', 90);

INSERT IGNORE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, P_FIN, tPag, P_CV, R_FT, P_AV, P_AP, P_PA, P_CR,
                         P_AC, P_AT, P_DF, P_DP, C_PT, C_AV, C_LB, C_SL, C_EP, C_CV, SELCC, PgBL, DVA, SPS, SIT_REG) VALUES
  (1, 'ACERTO', 'S', 'S', 'N', '99', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (2, 'ANTECIPADO', 'S', 'S', 'N', '99', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (3, 'BOLETO BANCARIO', 'S', 'S', 'S', '15', 'N', 'S', 'S', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', 760, 'E'),
  (4, 'CARTAO CREDITO', 'S', 'S', 'S', '03', 'N', 'S', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 760, 'E'),
  (5, 'CARTAO DEBITO', 'S', 'S', 'N', '04', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 760, 'E'),
  (6, 'CHEQUE', 'S', 'S', 'S', '02', 'N', 'S', 'S', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 760, 'E'),
  (7, 'CONTRA RECIBO', 'S', 'N', 'N', '99', 'N', 'S', 'N', 'S', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 760, 'E'),
  (8, 'CONVENIO', 'S', 'N', 'N', '99', 'S', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 760, 'E'),
  (9, 'CORTESIA', 'S', 'S', 'N', '90', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (10, 'CREDITO C.CORRENTE', 'S', 'S', 'N', '18', 'N', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 760, 'E'),
  (11, 'DEBITO AUTOMATICO', 'N', 'S', 'N', '16', 'N', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 760, 'E'),
  (12, 'DEBITO C.CORRENTE', 'N', 'S', 'N', '18', 'N', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 760, 'E'),
  (13, 'DH/CH/MOEDA', 'S', 'S', 'N', '99', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (14, 'DINHEIRO', 'S', 'S', 'N', '01', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (15, 'ESPECIAL', 'S', 'S', 'S', '99', 'N', 'S', 'S', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 760, 'E'),
  (16, 'FINANCIAMENTO', 'S', 'S', 'N', '99', 'N', 'S', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 760, 'E'),
  (17, 'MOEDA', 'S', 'S', 'N', '01', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (18, 'NOTA PROMISORIA', 'S', 'S', 'S', '99', 'N', 'S', 'N', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 760, 'E'),
  (19, 'VALE COMBUSTIVEL', 'S', 'S', 'N', '13', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (20, 'VALE PRESENTE', 'S', 'S', 'N', '12', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (21, 'CARTA DE CREDITO', 'S', 'S', 'N', '99', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 760, 'E'),
  (22, 'VALE ALIMENTAÇÃO', 'S', 'S', 'N', '10', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (23, 'VALE REFEIÇÃO', 'S', 'S', 'N', '11', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (24, 'TAG PAGAMENTO', 'S', 'S', 'N', '99', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (25, 'CUPOM DESCONTO', 'S', 'S', 'N', '19', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 760, 'E'),
  (26, 'CARTÃO CREDITO LOJA', 'S', 'S', 'S', '05', 'N', 'S', 'S', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 760, 'E'),
  (27, 'CREDITO PROPRIO EMPRESA', 'S', 'S', 'N', '05', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 760, 'E'),
  (28, 'DUPLICATA MERCANTIL', 'S', 'S', 'S', '15', 'N', 'S', 'N', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 760, 'E');

-- Day choices of the term pickers (two or three digits and " DIAS").
INSERT IGNORE INTO finztr_opfi_prazo_dias (FORMA_OPFI, SIT_REG) VALUES
  ('07 DIAS', 'E'), ('10 DIAS', 'E'), ('14 DIAS', 'E'), ('15 DIAS', 'E'), ('20 DIAS', 'E'), ('21 DIAS', 'E'),
  ('28 DIAS', 'E'), ('30 DIAS', 'E'), ('35 DIAS', 'E'), ('42 DIAS', 'E'), ('45 DIAS', 'E'), ('56 DIAS', 'E'),
  ('60 DIAS', 'E'), ('75 DIAS', 'E'), ('90 DIAS', 'E'), ('105 DIAS', 'E'), ('120 DIAS', 'E'), ('150 DIAS', 'E'),
  ('180 DIAS', 'E'), ('210 DIAS', 'E'), ('240 DIAS', 'E'), ('270 DIAS', 'E'), ('300 DIAS', 'E'), ('360 DIAS', 'E');
