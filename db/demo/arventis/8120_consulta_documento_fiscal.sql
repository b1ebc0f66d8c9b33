-- The demo company's fiscal file as the fiscal-document search finds it, keys
-- 8120 to 8149: the code texts of its filters, and NF-e with every attribute the
-- list filters by. Own exits to a client, to a branch and to its head office, an
-- own entry received under a goods receipt, two suppliers' NF-e sharing the
-- number 8124, a supplier's NF-e with its access key and goods receipt, a
-- reversed and a deleted own exit, and an NFC-e (a model no detail screen
-- shows). The service invoices of the lookups' demo file are found as they are.
INSERT IGNORE INTO fiscalztr_nfe_tpemis (tpEmis, TIPODE_EMISSAONFe, SIT_REG) VALUES
  (1, '1-EMISSÃO NORMAL', 'E'),
  (2, '2-CONTINGÊNCIA FS-IA', 'E'),
  (4, '4-CONTINGÊNCIA EPEC', 'E'),
  (5, '5-CONTINGÊNCIA FS-DA', 'E'),
  (6, '6-CONTINGÊNCIA SVC-AN', 'E'),
  (7, '7-CONTINGÊNCIA SVC-RS', 'E');

INSERT IGNORE INTO fiscalztr_nfe_iddest (idDest, DESTINO_OPERACAO, SIT_REG) VALUES
  (1, '1-OPERAÇÃO INTERNA', 'E'),
  (2, '2-OPERAÇÃO INTERESTADUAL', 'E'),
  (3, '3-OPERAÇÃO COM EXTERIOR', 'E');

INSERT IGNORE INTO fiscalztr_nfe_finalidade (finNFe, NOME_FINNFe, SIT_REG) VALUES
  (1, '1-NF-E NORMAL', 'E'),
  (2, '2-NF-E COMPLEMENTAR', 'E'),
  (3, '3-NF-E DE AJUSTE', 'E'),
  (4, '4-DEVOLUÇÃO DE MERCADORIA', 'E');

INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA, SIT_REG) VALUES
  (1, 'VENDA DE MERCADORIA', 'E'),
  (2, 'COMPRA DE MERCADORIA', 'E'),
  (3, 'REMESSA PARA CONSERTO', 'E'),
  (4, 'RETORNO DE CONSERTO', 'E'),
  (7, 'INDUSTRIALIZAÇÃO', 'E');

INSERT IGNORE INTO fiscalztr_ofe_idtipo (IDtOFE, TIPO_OFE, SIT_REG) VALUES
  (1, 'OPERAÇÕES DE SAIDA', 'E'),
  (2, 'OPERAÇÕES DE ENTRADA', 'E');

INSERT IGNORE INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE, SIT_REG) VALUES
  (10, 'VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS', 1, 'E'),
  (11, 'REMESSA PARA CONSERTO', 1, 'E'),
  (20, 'COMPRA PARA COMERCIALIZAÇÃO', 2, 'E'),
  (21, 'RETORNO DE CONSERTO', 2, 'E');

INSERT IGNORE INTO fiscalztr_sitdf (IDsitDF, SITUACAO, SIT_REG) VALUES
  (1, 'DOCUMENTO REGULAR', 'E'),
  (2, 'DOCUMENTO EXTEMPORANEO', 'E'),
  (3, 'DOCUMENTO CANCELADO', 'E');

INSERT IGNORE INTO ztr_status_fiscal (sps, status, SIT_REG) VALUES
  (504, 'NOTA FISCAL DE ENTRADA REGISTRADA', 'E'),
  (518, 'PRENOTA FISCAL SEPARADA - AGUARDA O REGISTRO DA NOTA', 'E'),
  (530, 'NOTA FISCAL EMITIDA', 'E'),
  (900, 'PROCESSO ESTORNADO', 'E');

INSERT IGNORE INTO fiscalztr_natoperacao (NR_NATOPERACAO, NATUREZA_OPERACAO, tpNF, finNFe, CNOP, SIT_REG) VALUES
  (8120, 'VENDA DE MERCADORIA', 1, 1, 5102, 'E'),
  (8121, 'REMESSA PARA CONSERTO', 1, 1, 5915, 'E'),
  (8122, 'COMPRA PARA COMERCIALIZAÇÃO', 0, 1, 1102, 'E'),
  (8123, 'DEVOLUÇÃO DE VENDA', 0, 4, 1202, 'E');

-- The documents; a received NF-e is an exit of its issuer.
INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, SPS, PRNF, OFE, IDsitdf, tpEmis,
                                 idDest, finNFe, CNOP, vTotPROD, vTotNF, DT_EM, DT_NFE, SIT_REG) VALUES
  (8120, 0, 1, 55, 1, 100, 100, 530, 1, 10, 1, 1, 1, 1, 5102, 1500.00, 1650.00, '2026-11-03', NULL, 'E'),
  (8121, 0, 1, 55, 1, 105, 104, 530, 1, 10, 1, 1, 2, 1, 5102, 820.50, 902.55, '2026-11-10', NULL, 'E'),
  (8122, 0, 1, 55, 1, 104, 104, 530, 3, 11, 1, 1, 1, 1, 5915, 300.00, 300.00, '2026-12-01', NULL, 'E'),
  (8123, 0, 0, 55, 4, 201, 201, 504, 2, 20, 1, 1, 1, 1, 1102, 2400.00, 2520.00, '2026-11-12', '2026-11-12', 'E'),
  (8124, 1, 1, 55, 4, 201, 201, 504, 2, 20, 1, 1, 1, 1, 1102, 640.00, 704.00, '2026-11-14', '2026-11-14', 'E'),
  (8125, 1, 1, 55, 4, 202, 202, 504, 2, 20, 1, 1, 2, 1, 1102, 90.00, 99.00, '2026-11-15', '2026-11-16', 'E'),
  (8126, 1, 1, 55, 4, 205, 204, 504, 2, 20, 1, 1, 1, 1, 1102, 1234.56, 1358.02, '2026-11-20', '2026-11-21', 'E'),
  (8127, 0, 1, 55, 1, 101, 101, 900, 1, 10, 1, 1, 1, 1, 5102, 100.00, 110.00, '2026-11-05', NULL, 'Z'),
  (8128, 0, 1, 55, 1, 101, 101, 530, 1, 10, 1, 1, 1, 1, 5102, 200.00, 220.00, '2026-11-06', NULL, 'X'),
  (8129, 0, 1, 65, 1, 106, 106, 530, 1, 10, 1, 1, 1, 1, 5102, 45.90, 45.90, '2026-11-07', NULL, 'E');

INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES
  (8120, 8120, '2026-11-03', '2026-11-03', 'E'),
  (8121, 8121, '2026-11-10', '2026-11-10', 'E'),
  (8122, 8122, '2026-12-01', '2026-12-01', 'E'),
  (8123, 8123, '2026-11-12', '2026-11-12', 'E'),
  (8127, 8127, '2026-11-05', '2026-11-05', 'E'),
  (8128, 8128, '2026-11-06', '2026-11-06', 'X'),
  (8129, 8129, '2026-11-07', '2026-11-07', 'E');

INSERT IGNORE INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (8124, 8124, '2026-11-13', 8124, 'E'),
  (8125, 8124, '2026-11-14', 8125, 'E'),
  (8126, 8126, '2026-11-19', 8126, 'E');

INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE)
SELECT 8120, '35261112345678000195550010000081201000081207'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE NR_DF = 8120);
INSERT IGNORE INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE) VALUES
  (8126, '35261165789012000226550010000081261000081264');

-- The shipping protocol of the first exit, and the goods receipts of the own
-- entry and of the supplier's NF-e with its key.
INSERT IGNORE INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG) VALUES (8120, 1, 501, '2026-11-03', 'E');
INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8120, 8120, 'E');
INSERT IGNORE INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM, SIT_REG) VALUES
  (8123, 1, 1, 550, '2026-11-12', 'E'),
  (8126, 1, 1, 550, '2026-11-21', 'E');
INSERT IGNORE INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES
  (8123, 8123, 'E'),
  (8126, 8126, 'E');
