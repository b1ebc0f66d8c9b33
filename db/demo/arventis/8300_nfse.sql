-- The service invoices of the demo company. An issued one: pre-note 8300, NFS-e
-- 1234 of RPS 8300, billed as 8300 through two fiscal billings (the first one's
-- document held in two shipping controls) into receivable 8300 of 1.234,50 in two
-- instalments, the first charged to a card in two receipts that await the card
-- administrator's settlement. A received one: NFS-e 5678 of supplier 201, posted
-- as fiscal record 8310 and paid by expense 8310 in two bills, the first paid on
-- its due date; the expense pays two outside-repair units, one of them without a
-- repair record yet. A second received invoice, 5679 (record 8311), has an expense
-- of its own.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (1512, 'PRENOTA DE SERVICO APTA A EMISSAO DA NFSe', 'E'), (790, 'AGUARDANDO PAGAMENTO', 'E'),
  (719, 'DOCUMENTO FATURADO', 'E'), (730, 'DUPLICATA EM ABERTO', 'E'), (943, 'DUPLICATA PAGA NO VENCIMENTO', 'E');
INSERT IGNORE INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO, SIT_REG) VALUES
  (1, 'FATURAMENTO DE VENDA', 'E'), (2, 'FATURAMENTO DE SERVIÇO', 'E');
INSERT IGNORE INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES
  (1, 'RETIRADA PELO CLIENTE', 'E'), (2, 'ENTREGA', 'E'), (3, 'COLETA', 'E');
INSERT IGNORE INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, SIT_REG, tBand, CNPJ, tpIntegra)
  VALUES (8300, 'CARTAO 8300', NULL, 'E', '01', '01.425.787/0001-04', '2');
INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, SIT_REG) VALUES
  (8300, '83000', 'PLACA LOGICA IMPRESSORA AL-900', '84439933', 'E'),
  (8310, '83100', 'FUSOR IMPRESSORA AL-900', '84439933', 'E');
INSERT IGNORE INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD, SIT_REG) VALUES
  (8310, 'PN-FUS-01', 'FUSOR', 8310, 'E'), (8311, 'PN-FUS-02', 'FUSOR REVISADO', 8310, 'E');

-- The issued invoice: its RPS, pre-note and NFS-e number.
INSERT IGNORE INTO fiscal_arqlf_nfse_proprio_rps (RPS, IDtRPS, cNopServ, SERIE, Descricao_Servico, cObra, cArte,
  CF_EM, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8300, 1, 1, 1, 'REPARO DE PLACAS LOGICAS DE IMPRESSORAS', 77, 88, 1, '2026-11-25', '09:40:00', 1512, 'E');
INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFat, IDF_EM, SPS, St_NFSe, RPS, cNopServ, pISS, vTotBC_ISS, vTotIss,
  vTotIssRet, vTotDeducao, vTotDescCond, vTotDescInCond, vTotBC_IRRF, vTotIRRF, pCSLL, vTotCSLL, vTotCSLLRet, pPIS,
  vTotPis, vTotPisRet, pCofins, vTotCofins, vTotCofinsRet, vTotBC_PrevRet, vTotPrevRet, CF_EM, DT_EM, HR_EM, SIT_REG)
  VALUES
  (8300, 8300, 0, 1512, '1', 8300, 1, 5.0000, 1234.50, 61.73, 0, 0, 0, 0, 1234.50, 18.52, 1.0000, 12.35, 12.35,
   0.6500, 8.02, 8.02, 3.0000, 37.04, 37.04, 0, 0, 1, '2026-11-25', '09:45:10', 'E')
ON DUPLICATE KEY UPDATE nFat = VALUES(nFat), RPS = VALUES(RPS), vTotBC_ISS = VALUES(vTotBC_ISS);
INSERT IGNORE INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES
  (8300, 1234, '2026-11-25', 'E');

-- Its billing: the fiscal documents of the two fiscal billings, their controls.
INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, CE, SPS, DT_EM, SIT_REG) VALUES
  (8300, 0, 1, 99, 1, 103, 103, 1, 719, '2026-11-24', 'E'),
  (8301, 0, 1, 99, 1, 103, 103, 1, 719, '2026-11-24', 'E');
INSERT IGNORE INTO derec_ctrls_protocolo (NR_ERM, PRC_ERM, DT_FIN, HR_FIN, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8300, NULL, '2026-11-26', '17:00:00', 1, '2026-11-26', '08:00:00', 'E');
INSERT IGNORE INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, SIT_REG) VALUES
  (8300, 8300, 2, 1, 103, 719, 'E'), (8301, NULL, 1, 1, 103, 719, 'E');
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG)
SELECT 8300, 8300, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM derec_ctrls_arqpedido WHERE NR_CTRLS = 8300 AND NR_FISCAL = 8300);
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG)
SELECT 8301, 8300, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM derec_ctrls_arqpedido WHERE NR_CTRLS = 8301 AND NR_FISCAL = 8300);

INSERT IGNORE INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, vOrig, vDESC, vRECEITA, vPag, vTroco, DT_VCTO,
  DOCUMENTO, cMO, CFMO, fOPFI, OPFI, TPAR, nFAT, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8300, 1, 103, 103, 1, 1234.50, NULL, 1234.50, NULL, NULL, '2026-12-25', 'NFSe 1234', 1, 1.0000, 30, 3, 2, 8300,
   1, '2026-11-25', '09:50:00', 790, 'E');
INSERT IGNORE INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vOrig, vFATURA,
  vACRE, vDESC, vPAG, fOPFI, OPFI, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8300, 8300, '001/002', '1234-1', '2026-12-25', 1, 1.0000, 617.25, 617.25, 0, 0, NULL, 30, 4, 1, '2026-11-25',
   '09:50:00', 790, 'E'),
  (8301, 8300, '002/002', '1234-2', '2027-01-25', 1, 1.0000, 617.25, 617.25, 0, 0, NULL, 30, 3, 1, '2026-11-25',
   '09:50:00', 790, 'E');
INSERT IGNORE INTO fin_opfi_receita_crpc (IDcrpc, nBAIXA, NR_RCCD, NR_ORPAG, NR_FATURA, cAut, SIT_REG) VALUES
  (8300, NULL, 8300, NULL, 8300, 'AUT-830001', 'E'),
  (8301, NULL, 8300, NULL, 8300, 'AUT-830002', 'E');
INSERT IGNORE INTO fatlog_faturamento (nFat, IDtFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, NR_OCC, vTotServ, vTotVda,
  vTotFat, vTotReceita, vTotFrete, vTotSeguro, vTotOutros, vTotDesc, vTotIPI, vTotIST, IDbxOCC, SIT_REG) VALUES
  (8300, 2, 8300, 42, '2026-11-25', NULL, 1234.50, 0, 1234.50, 1234.50, 0, 0, 0, 0, 0, 0, 1, 'E');
INSERT IGNORE INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8300, 8300, 'E'), (8300, 8301, 'E');
INSERT IGNORE INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_NFE, DT_NFE, QTD_ITEM, IDtFAT, vTotServ, vTotFat,
  vTotReceita, CCSP, SPS, DT_EM, SIT_REG) VALUES
  (8300, 8300, 8300, '2026-11-24', 1, 2, 734.50, 734.50, 734.50, 1, 719, '2026-11-24', 'E'),
  (8301, 8301, 8301, '2026-11-24', 1, 2, 500.00, 500.00, 500.00, 1, 719, '2026-11-24', 'E');

-- The billing item of the first fiscal billing: the unit repaired.
INSERT IGNORE INTO OS (NR_OS, DT_EM, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, SIT_REG) VALUES
  (8300, '2026-11-10', 8300, 'CI-8300', 'SP-8300', 1, 'FATURADO', 'E');
INSERT IGNORE INTO fatlog_arqrelfat (IDFat, vRECEITA, vVDA, vSERV, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8300, 734.50, 0, 734.50, 719, 1, '2026-11-24', '10:00:00', 'E');
INSERT IGNORE INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (8300, 8300, 'E');
INSERT IGNORE INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (8300, 8300, 'E');
INSERT IGNORE INTO fiscal_lfrelretorno (nRelRetorno, NR_FISCAL, NR_OS, CODPROD, IDtRS, CRS, NR_NFE, DT_NFE, vNFE, CCSP,
  CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, SIT_REG) VALUES
  (8300, 8300, 8300, 8300, 1, 103, 8300, '2026-11-10', 734.50, 1, 'CI-8300', 'SP-8300', 'N', 'FATURADO', 'E');

-- The received invoices with their RPS.
INSERT IGNORE INTO fiscal_arqlf_nfseter_terceiro_rps (RPS_TERC, IDtRPS, cNopServ, QTD, SERIE, Descricao_Servico, cObra,
  cArte, CF_EM, DT_EM, HR_EM, SIT_REG) VALUES
  (8310, 1, 1, 1, 2, 'REPARO EXTERNO DE FUSORES', 55, 66, 1, '2026-11-28', '14:00:00', 'E'),
  (8311, 1, 1, 1, 2, 'REPARO EXTERNO DE PLACAS', NULL, NULL, 1, '2026-11-29', '14:00:00', 'E');
INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, DT_NFSe, nLDesp, IDF_EM, DT_LDF, RPS_terc,
  cNopServ, vTotFat, vTotBC_ISS, pISS, vTotIss, vTotIssRet, vTotDeducao, vTotDescCond, vTotDescInCond, vTotBC_IRRF,
  vTotIRRF, vTotCSLL, vTotRetCSLL, pCSLL, vTotPis, vTotRetPis, pPIS, vTotCofins, vTotRetCofins, pCofins,
  vTotBC_RetPrev, vTotRetPrev, vTotRET, vTotNFSe, CF_EM, DT_EM, HR_EM, SPS, SIT_REG)
SELECT 8310, 8310, 5678, '2026-11-28', 8310, 1, '2026-11-28', 8310, 1, 2000.00, 2000.00, 5.0000, 100.00, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000.00, 1, '2026-11-28', '14:05:00', 790, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF = 8310);
INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, DT_NFSe, nLDesp, IDF_EM, DT_LDF, RPS_terc,
  cNopServ, vTotFat, vTotBC_ISS, pISS, vTotIss, vTotNFSe, CF_EM, DT_EM, HR_EM, SPS, SIT_REG)
SELECT 8311, 8311, 5679, '2026-11-29', 8311, 1, '2026-11-29', 8311, 1, 300.00, 300.00, 5.0000, 15.00, 300.00, 1,
  '2026-11-29', '14:10:00', 790, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF = 8311);

-- Their expenses: 8310 in two bills adding up to 2.000,00 (a third, cancelled,
-- left in place), 8311 in one.
INSERT INTO FIN_DESPESA (NR_DESPESA, IDtDespesa, DT_DESPESA, CE, IDtRS, CRS, cMZ, CCSP, vOrig, vDesc, vAcre, vDESPESA,
  vPag, vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, TPAR, DOCUMENTO, nLDesp, SIT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG)
  VALUES
  (8310, 15, '2026-11-28', 1, 4, 201, 201, 2600, 2000.00, NULL, 0, 2000.00, 1500.00, NULL, 1, 1.0000, '2026-12-28',
   30, 3, 2, 'NFSe 5678', 8310, 'F', 1, '2026-11-28', '14:05:00', 730, 'E'),
  (8311, 15, '2026-11-29', 1, 4, 201, 201, 2600, 300.00, 0, 0, 300.00, 0, 0, 1, 1.0000, '2026-12-29', 20, 3, 1,
   'NFSe 5679', 8311, 'F', 1, '2026-11-29', '14:10:00', 730, 'E')
ON DUPLICATE KEY UPDATE vDESPESA = VALUES(vDESPESA);
INSERT IGNORE INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, vTotLDesp, IDtDESPESA, cMO, CFMO, DOCUMENTO, IDmDF, NR_DF,
  DT_DF, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8310, 8310, 2000.00, 15, 1, 1.0000, 'NFSe 5678', 99, 5678, '2026-11-28', 1, '2026-11-28', '14:05:00', 'E'),
  (8311, 8311, 300.00, 15, 1, 1.0000, 'NFSe 5679', 99, 5679, '2026-11-29', 1, '2026-11-29', '14:10:00', 'E');
INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, vPag, vTroco, vACRE,
  vDesc, cMO, CFMO, fOPFI, OPFI, PGB, DT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8310, 8310, '001/002', '2026-12-10', 1500.00, 1500.00, 1500.00, 0, 0, 0, 1, 1.0000, 30, 3, 'N', '2026-12-10', 1,
   '2026-11-28', '14:05:00', 943, 'E'),
  (8311, 8310, '002/002', '2027-01-10', 500.00, 500.00, 0, NULL, 0, 0, 1, 1.0000, 30, 3, 'N', '2027-01-10', 1,
   '2026-11-28', '14:05:00', 730, 'E'),
  (8312, 8310, '001/001', '2026-12-28', 2000.00, 2000.00, 0, 0, 0, 0, 1, 1.0000, 20, 14, 'N', '2026-12-28', 1,
   '2026-11-28', '14:00:00', 730, 'X'),
  (8313, 8311, '001/001', '2026-12-29', 300.00, 300.00, 0, 0, 0, 0, 1, 1.0000, 20, 3, 'N', '2026-12-29', 1,
   '2026-11-29', '14:10:00', 730, 'E')
ON DUPLICATE KEY UPDATE NR_DESPESA = VALUES(NR_DESPESA), vDUPLICATA = VALUES(vDUPLICATA);

-- Bill 8310 paid on its due date from the first account.
INSERT IGNORE INTO fin_conta_opcx (NR_OPCX, IDtOPCX, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8310, 4, 1, 1, '2026-12-10', '15:00:00', 999, 'E');
INSERT IGNORE INTO fin_conta_opcx_baixa (nBAIXA, IDtBX, NR_OPCX, LANCAMENTO, IDtRS, cRS, DT_PAGO, CUS, DT_EM, HR_EM,
  SPS, SIT_REG) VALUES
  (8310, 2, 8310, 'EMBALAGENS PRIMAVERA LTDA', 4, 201, '2026-12-10', 1, '2026-12-10', '15:00:00', 943, 'E');
INSERT IGNORE INTO fin_despesa_duplicata_baixa (NR_DUPLICATA_BAIXA, NR_DUPLICATA, nBAIXA, vPAGO, cMOPAGO, CFMPAGO,
  DT_PAGO, OPFI, CONTA, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8310, 8310, 8310, 1500.00, 1, 1.0000, '2026-12-10', 3, '12345', 1, '2026-12-10', '15:00:00', 'E');
INSERT IGNORE INTO FIN_CONTA_MOVE_SAQUE (nSAQUE, IDtSAQUE, IDeSAQUE, vSAQUE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8310, 9, 2, 1500.00, 1, '2026-12-10', '15:00:00', 943, 'E');
INSERT IGNORE INTO FIN_CONTA_MOVE (NR_MOVE, cCTA, DT_MOVE, nBAIXA, vSAQUE, nSAQUE, vDEPO, nDEPO, OPFI, DOCUMENTO,
  SIT_REG) VALUES
  (8310, 1, '2026-12-10', 8310, 1500.00, 8310, NULL, NULL, 3, 'BOLETO NFSe 5678 001/002', 'E');

-- The outside-repair units expense 8310 paid: 8310 with its service order, the
-- return of its goods and its entry document; 8311 has no repair record.
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, CE, SPS, DT_EM, SIT_REG) VALUES
  (8310, 1, 1, 55, 1, 103, 103, 1, 719, '2026-11-05', 'E')
ON DUPLICATE KEY UPDATE tpNf = VALUES(tpNf);
INSERT IGNORE INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (8310, 8310, 'E');
INSERT IGNORE INTO OS (NR_OS, DT_EM, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, RMR, DM, SIT_REG) VALUES
  (8310, '2026-11-05', 8310, 'CI-8310', 'SP-8310', 1, 'EM REPARO EXTERNO', 8310, 'N', 'E');
INSERT IGNORE INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG, SIT_OS) VALUES (8310, 719, 'E', 'R');
INSERT IGNORE INTO fiscal_lfrelretorno (nRelRetorno, NR_FISCAL, NR_OS, RMR, CODPROD, IDtRS, CRS, NR_NFE, DT_NFE, vNFE,
  CCSP, CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, SIT_REG) VALUES
  (8310, 8310, 8310, 8310, 8310, 1, 103, 777, '2026-11-05', 2000.00, 1, 'CI-8310', 'SP-8310', 'N', 'EM REPARO EXTERNO',
   'E');
INSERT IGNORE INTO os_ctrlepf (NR_CTRLEPF, NR_OS, IDtCTRLEPF, SPS, DT_EM, HR_EM, vSERV, vFATURA, NR_DESPESA,
  SIT_REG) VALUES
  (8310, 8310, 1, 719, '2026-11-20', '10:00:00', 2000.00, 2000.00, 8310, 'E');
INSERT IGNORE INTO fin_despesa_ctrlepf (NR_DESPESA, NR_CTRLEPF, SIT_REG) VALUES (8310, 8310, 'E'), (8310, 8311, 'E');
