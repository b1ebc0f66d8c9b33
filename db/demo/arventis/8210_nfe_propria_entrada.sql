-- The demo company's own entry NF-e 8210: steel bought from supplier 201 on goods
-- receipt 8210 (an acquisition, type 8) against OCF 8215 (two lines) and OCF 8209,
-- the receipt settling its OCFs by lines (kind 3); purchase 8210 with its payable
-- 8210 of three bills, the first paid from the first bank account with its whole
-- settlement chain; transport with two volumes under three seals.
-- Keys from 8210; every row as the program writes it, upserted by key.

INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, SIT_REG) VALUES
  (8210, 'ACO-2MM', 'CHAPA DE ACO 2MM', '72085100', 'E'),
  (8211, 'BOB-LAM', 'BOBINA LAMINADA', '72091800', 'E');
INSERT IGNORE INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD, SIT_REG) VALUES
  (8210, 'PN-CH-2MM', 'CHAPA 2MM', 8210, 'E'),
  (8211, 'PN-CH-2MM-B', 'CHAPA 2MM (LINHA B)', 8210, 'E');

-- The document's status text beside its code.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (504, 'NOTA FISCAL DE ENTRADA REGISTRADA', 'E');

INSERT IGNORE INTO fiscalztr_natoperacao (NR_NATOPERACAO, NATUREZA_OPERACAO, tpNF, finNFe, CNOP, SIT_REG) VALUES
  (8210, 'COMPRA PARA INDUSTRIALIZAÇÃO', 0, 1, 1101, 'E');

-- The document, its own NF-e record and key, its items.
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, serie, IDtRS, CRS, CMZ, CE, SPS, PRNF, IDsitdf, tpEmis,
  tpAmb, tpImp, idDest, finNFe, indFinal, indPres, procEmi, Versao, verProc, CNOP, CFOP, dEmi, dSaiEnt, hSaiEnt,
  vTotPROD, vTotNF, vTotBCICMS, vTotICMS, vTotIPI, vTotFRETE, vTotDESC, vTotOUTROS, vTotSEGURO, CUS, DT_EM, HR_EM,
  DT_NFE, SIT_REG) VALUES
  (8210, 0, 0, 55, 1, 4, 201, 201, 1, 504, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, '4.00', 'ARVENTIS 18.0', 1101, '1101',
   '2026-11-25', '2026-11-26', '10:30:00', 2469.00, 2469.00, 2469.00, 444.42, 0.00, 0.00, 0.00, 0.00, 0.00, 1,
   '2026-11-25', '09:40:00', '2026-11-25', 'E')
ON DUPLICATE KEY UPDATE vTotNF = VALUES(vTotNF), SPS = VALUES(SPS);
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, HR_EM, CUS, SIT_REG)
SELECT 8210, 8210, '2026-11-25', '2026-11-25', '09:30:00', 1, 'E'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 8210);
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF)
SELECT 8210, '35261112345678000195550010000082101000082108', 8, '00008210'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE NR_DF = 8210);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, cProd, xProd, NCM, uCOM, qCom, uTRIB, qTrib,
  vUnCom, vUnTrib, vProd, SIT_REG)
SELECT 8210, 8210, 1, 8210, 'ACO-2MM', 'CHAPA DE ACO 2MM', '72085100', 'PC', 2, 'PC', 2, 1000.00, 1000.00, 2000.00, 'E'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_relnota WHERE IDpRNF = 8210);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, cProd, xProd, NCM, uCOM, qCom, uTRIB, qTrib,
  vUnCom, vUnTrib, vProd, SIT_REG)
SELECT 8210, 8211, 2, 8211, 'BOB-LAM', 'BOBINA LAMINADA', '72091800', 'KG', 3.5, 'KG', 3.5, 134.00, 134.00, 469.00,
  'E'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_relnota WHERE IDpRNF = 8211);
INSERT IGNORE INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl) VALUES
  (8210, NULL, 'ENTRADA CONFORME OCF 8215 E 8209');

-- The goods receipt: its protocol, lines, order lines and the OCFs it settles.
INSERT IGNORE INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM, CUS, OBSERVACAO, DT_EDF, HR_EDF, SIT_REG) VALUES
  (8210, 1, 8, 550, '2026-11-26', 1, 'MATERIAL CONFERIDO', '2026-11-26', '11:00:00', 'E');
INSERT IGNORE INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (8210, 8210, 'E');
INSERT IGNORE INTO DEREC_RMR_RELDADOS (NR_RELDADOS, RMR, ITEM, SUBITEM, IDProd, PN_CLIENTE, QTDE, SIT_REG) VALUES
  (8210, 8210, 1, 1, 8210, 'PN-CH-2MM', 2, 'E'),
  (8211, 8210, 2, 1, 8211, NULL, 3.5, 'E');
INSERT IGNORE INTO FIN_OCF (NR_OCF, OCF, IDtOCF, DT_EM, HR_EM, CUS, DT_VALOC, vOCF, cMO, CFMO, IDtRS, CRS, CE, SPS,
  SIT_REG) VALUES
  (8215, 'OCF-2026-0815', 1, '2026-11-02', '09:00:00', 1, '2026-12-31', 2000.00, 1, 1.0000, 4, 201, 1, NULL, 'E'),
  (8209, 'OCF-2026-0809', 1, '2026-11-01', '09:00:00', 1, '2026-12-31', 469.00, 1, 1.0000, 4, 201, 1, NULL, 'E');
INSERT IGNORE INTO compra_pcfor (NR_PCFOR, CF_CPRA, TE, IDtCPRA, IDpcfor, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8215, 8215, NULL, 1, NULL, 1, '2026-11-02', '10:00:00', 'E'),
  (8209, 8209, NULL, 1, NULL, 1, '2026-11-01', '10:00:00', 'E');
INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF, SIT_REG)
SELECT v.p, v.o, 'E' FROM (SELECT 8215 AS p, 8215 AS o UNION ALL SELECT 8209, 8209) v
WHERE NOT EXISTS (SELECT 1 FROM compra_pcfor_ocf c WHERE c.NR_OCF = v.o AND c.NR_PCFOR = v.p);
INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG)
SELECT 8210, v.o, 'E' FROM (SELECT 8215 AS o UNION ALL SELECT 8209) v
WHERE NOT EXISTS (SELECT 1 FROM compra_rmerc c WHERE c.RMR = 8210 AND c.NR_OCF = v.o);
INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, cMO, CFMO, SIT_REG)
SELECT 8210, v.o, v.i, v.c, v.q, v.u, v.t, 1, 1.0000, 'E'
FROM (SELECT 8215 AS o, 1 AS i, 8210 AS c, 1 AS q, 1000.00 AS u, 1000.00 AS t
      UNION ALL SELECT 8215, 2, 8210, 1, 1000.00, 1000.00
      UNION ALL SELECT 8209, 3, 8211, 3.5, 134.00, 469.00) v
WHERE NOT EXISTS (SELECT 1 FROM COMPRA_RMERC_ARQPEDIDO a WHERE a.RMR = 8210 AND a.ITEM = v.i);
INSERT IGNORE INTO compra_rmerc_bxocf (RMR, IDbxOCF, SIT_REG) VALUES (8210, 3, 'E');

-- The purchase and its payable: three bills adding up to the expense.
INSERT IGNORE INTO compra (nCPRA, NR_DESPESA, RMR, SIT_REG) VALUES (8210, 8210, 8210, 'E');
INSERT INTO FIN_DESPESA (NR_DESPESA, IDtDespesa, DT_DESPESA, CE, IDtRS, CRS, vOrig, vDesc, vAcre, vDESPESA, vPag,
  vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, TPAR, DOCUMENTO, nLDesp, SIT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8210, 1, '2026-11-26', 1, 4, 201, 2469.00, 0, 0, 2469.00, 823.00, 0, 1, 1.0000, '2026-12-26', 30, 3, 3,
   'NF-E 8210', 8210, 'F', 1, '2026-11-26', '11:30:00', 730, 'E')
ON DUPLICATE KEY UPDATE vDESPESA = VALUES(vDESPESA);
INSERT IGNORE INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, vTotLDesp, IDtDESPESA, cMO, CFMO, DOCUMENTO, nCPRA,
  IDmDF, NR_DF, DT_DF, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8210, 8210, 2469.00, 1, 1, 1.0000, 'NF-E 8210', 8210, 55, 8210, '2026-11-25', 1, '2026-11-26', '11:30:00', 'E');
INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, vPag, vTroco, vACRE,
  vDesc, cMO, CFMO, fOPFI, OPFI, PGB, DT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8210, 8210, '001/003', '2026-12-10', 823.00, 823.00, 823.00, 0, 0, 0, 1, 1.0000, 30, 3, 'N', '2026-12-10', 1,
   '2026-11-26', '11:30:00', 943, 'E'),
  (8211, 8210, '002/003', '2027-01-10', 823.00, 823.00, 0, 0, 0, 0, 1, 1.0000, 30, 3, 'N', '2027-01-10', 1,
   '2026-11-26', '11:30:00', 730, 'E'),
  (8212, 8210, '003/003', '2027-02-10', 823.00, 823.00, 0, 0, 0, 0, 1, 1.0000, 30, 3, 'N', '2027-02-10', 1,
   '2026-11-26', '11:30:00', 730, 'E')
ON DUPLICATE KEY UPDATE NR_DESPESA = VALUES(NR_DESPESA), vDUPLICATA = VALUES(vDUPLICATA);

-- Bill 8210 paid on its due date from the first account: the operation, its
-- settlement, the settled-bill row, the withdrawal and the movement.
INSERT IGNORE INTO fin_conta_opcx (NR_OPCX, IDtOPCX, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8210, 4, 1, 1, '2026-12-10', '15:00:00', 999, 'E');
INSERT IGNORE INTO fin_conta_opcx_baixa (nBAIXA, IDtBX, NR_OPCX, LANCAMENTO, IDtRS, cRS, DT_PAGO, CUS, DT_EM, HR_EM,
  SPS, SIT_REG) VALUES
  (8210, 2, 8210, 'EMBALAGENS PRIMAVERA LTDA', 4, 201, '2026-12-10', 1, '2026-12-10', '15:00:00', 943, 'E');
INSERT IGNORE INTO fin_despesa_duplicata_baixa (NR_DUPLICATA_BAIXA, NR_DUPLICATA, nBAIXA, vPAGO, cMOPAGO, CFMPAGO,
  DT_PAGO, OPFI, CONTA, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8210, 8210, 8210, 823.00, 1, 1.0000, '2026-12-10', 3, '12345', 1, '2026-12-10', '15:00:00', 'E');
INSERT IGNORE INTO FIN_CONTA_MOVE_SAQUE (nSAQUE, IDtSAQUE, IDeSAQUE, vSAQUE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8210, 9, 2, 823.00, 1, '2026-12-10', '15:00:00', 943, 'E');
INSERT IGNORE INTO FIN_CONTA_MOVE (NR_MOVE, cCTA, DT_MOVE, nBAIXA, vSAQUE, nSAQUE, vDEPO, nDEPO, OPFI, DOCUMENTO,
  SIT_REG) VALUES
  (8210, 1, '2026-12-10', 8210, 823.00, 8210, NULL, NULL, 3, 'BOLETO NF-E 8210 001/003', 'E');

-- Transport by the supplier (modality 0): two pallets in one volume, each under its
-- seal, and a coil under a third seal.
INSERT IGNORE INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, cTP, MODfrete, SIT_REG) VALUES (8210, 8210, 7302, 0, 'E');
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDvolume, IDtEMB, QTD_VOL, Marca, ESPECIE_VOL, nVOL, PESO_LIQUIDO,
  PESO_BRUTO)
SELECT 8210, v.id, 2, v.q, v.m, v.e, v.n, v.l, v.b
FROM (SELECT 8210 AS id, 2 AS q, 'ACO SUL' AS m, 'PALETE' AS e, '1-2' AS n, 2000.000 AS l, 2050.000 AS b
      UNION ALL SELECT 8211, 1, 'ACO SUL', 'BOBINA', '3', 3.500, 4.000) v
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_transp_vol t WHERE t.IDvolume = v.id);
-- One seal row per sealed piece, with the piece's own volume data: the list of
-- volumes shows these rows.
INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, IDLacre, QTD_VOL, MARCA, ESPECIE_VOL, nVOL, PESO_LIQUIDO,
  PESO_BRUTO, NR_LACRE, VOL_TOTAL, VOL_NF, COMPROVANTE, SIT_REG)
SELECT v.vol, v.i, 1, 'ACO SUL', v.e, v.nv, v.l, v.b, v.n, 3, v.nf, 'CT-8210', 'E'
FROM (SELECT 8210 AS vol, 8210 AS i, 'PALETE' AS e, '1' AS nv, 1000.000 AS l, 1025.000 AS b, 'LACRE 000101' AS n,
             2 AS nf
      UNION ALL SELECT 8210, 8211, 'PALETE', '2', 1000.000, 1025.000, 'LACRE 000102', 2
      UNION ALL SELECT 8211, 8212, 'BOBINA', '3', 3.500, 4.000, 'LACRE 000103', 1) v
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_transp_vol_lacres l WHERE l.IDvolume = v.vol AND l.IDLacre = v.i);
-- Seal rows of an earlier load carried no volume data of their own.
UPDATE fiscal_arqlf_transp_vol_lacres l
JOIN (SELECT 8210 AS vol, 8210 AS i, 'PALETE' AS e, '1' AS nv, 1000.000 AS lq, 1025.000 AS b
      UNION ALL SELECT 8210, 8211, 'PALETE', '2', 1000.000, 1025.000) v ON l.IDvolume = v.vol AND l.IDLacre = v.i
SET l.QTD_VOL = 1, l.MARCA = 'ACO SUL', l.ESPECIE_VOL = v.e, l.nVOL = v.nv, l.PESO_LIQUIDO = v.lq,
  l.PESO_BRUTO = v.b;
