-- Financial operation 37, payment by bank transfer (TED): a bill paid with it books the
-- paying account's TED fee. Offered for payables, at sight or on term, from a current account.
INSERT IGNORE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, P_FIN, tPag, P_CV, R_FT, P_AV, P_AP, P_PA, P_CR,
                         P_AC, P_AT, P_DF, P_DP, C_PT, C_AV, C_LB, C_SL, C_EP, C_CV, SELCC, PgBL, DVA, SPS, SIT_REG) VALUES
  (37, 'TRANSFERENCIA TED', 'N', 'S', 'N', '18', 'N', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 760, 'E');
