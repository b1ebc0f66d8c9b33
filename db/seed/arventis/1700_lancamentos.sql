-- Status codes the posting engine and the settlement chain write.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (729, 'PARCELA XML LANCADA', 'E'),
  (730, 'DUPLICATA EM ABERTO', 'E'),
  (790, 'FATURA AGUARDANDO PAGAMENTO', 'E'),
  (940, 'FATURA RECEBIDA NO VENCIMENTO', 'E'),
  (941, 'FATURA RECEBIDA FORA DO VENCIMENTO', 'E'),
  (943, 'DUPLICATA PAGA NO VENCIMENTO', 'E'),
  (944, 'DUPLICATA PAGA FORA DO VENCIMENTO', 'E'),
  (999, 'PROCESSO ENCERRADO', 'E');

-- Roles an authorisation can confirm. A manager is a user of access level 3 or
-- more; a cashier is a user with the cash flag.
INSERT IGNORE INTO SIS_PERFIL_AUTORIZACAO (PERFIL, NA_SHA_MIN, FLAG_ACESSO, SIT_REG) VALUES
  ('GERENTE', 3, NULL, 'E'),
  ('CAIXA', 0, 'P_FIN_CXA', 'E');
