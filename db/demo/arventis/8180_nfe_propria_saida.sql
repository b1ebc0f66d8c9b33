-- Own outgoing NF-e as their detail view shows them. NF-e 8180 (fiscal number
-- 8180) of the demo company to client 103: two printers sold, authorised and
-- shipped (status 572), billed on one receivable of three instalments (a fourth,
-- cancelled, stays deleted), the second charged to a card in two receipts; carried by a
-- carrier in two volumes collected at the demo company, referring to three
-- documents, booked in the fiscal book, its goods sent by shipping protocol 8180
-- (type 1). NF-e 8181 and 8182 bill the one commerce protocol 8181 (type 5) of
-- sale 8181; NF-e 8183 is the commerce company's, sending packing to a carrier.
-- Keys 8180 to 8189.

INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (572, 'NFe AUTORIZADA - MERCADORIA EXPEDIDA', 'E'),
  (530, 'NFe AUTORIZADA', 'E');
INSERT IGNORE INTO ztr_prenota_idtipo (IDtPRNF, TIPO_PRENOTA, SIT_REG) VALUES
  (1, 'VENDA', 'E'), (2, 'REMESSA', 'E'), (7, 'INDUSTRIALIZAÇÃO', 'E');
INSERT IGNORE INTO fiscalztr_tldf (TLDF, LDF, SIT_REG) VALUES (1, 'LIVRO DE SAIDAS', 'E'), (2, 'LIVRO DE ENTRADAS', 'E');
INSERT IGNORE INTO fiscalztr_tlf_idtipo (IDtTLF, TIPO_TLF, SIT_REG) VALUES (1, 'SAIDA TRIBUTADA', 'E');
INSERT IGNORE INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX, SIT_REG) VALUES
  (1, 'EXPEDIÇÃO DE VENDA', 'E'), (2, 'EXPEDIÇÃO DE REMESSA', 'E'), (5, 'EXPEDIÇÃO COMERCIO', 'E');
INSERT IGNORE INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, SIT_REG) VALUES (1, 'PROTOCOLO DE EXPEDIÇÃO', 'E');
INSERT IGNORE INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO, SIT_REG) VALUES
  (1, 'FATURAMENTO DE VENDA', 'E'), (2, 'FATURAMENTO DE SERVIÇO', 'E');
INSERT IGNORE INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES
  (1, 'RETIRADA PELO CLIENTE', 'E'), (2, 'ENTREGA', 'E'), (3, 'COLETA', 'E');
INSERT IGNORE INTO derec_ctrls_ttcm (TTCM, TIPO_COLETA, SIT_REG) VALUES (1, 'COLETA PELA TRANSPORTADORA', 'E');
INSERT IGNORE INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES
  (1, 'EMBALAGEM UNICA', 'E'), (2, 'VOLUMES DO TRANSPORTE', 'E');
-- The sale's nature is the catalogue's one row of code 5102, the same row the
-- fiscal-document search's demo (8120) writes: reports join the catalogue by code.
INSERT IGNORE INTO fiscalztr_natoperacao (NR_NATOPERACAO, NATUREZA_OPERACAO, tpNF, finNFe, CNOP, SIT_REG) VALUES
  (8120, 'VENDA DE MERCADORIA', 1, 1, 5102, 'E');
INSERT IGNORE INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE, SIT_REG) VALUES (8180, 'VENDA NORMAL', NULL, 'E');
INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA, SIT_REG) VALUES (8180, 'PRENOTA DE VENDA', 'E');
INSERT IGNORE INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, SIT_REG, tBand, CNPJ, tpIntegra)
VALUES (8180, 'CARTAO DEMO VISA', NULL, 'E', '01', '01027058000191', '2');

-- The documents.
INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, CE, SPS, PRNF, IDtPRNF, OFE, TLDF,
  nAEF, IDsitdf, tpEmis, idDest, finNFe, CNOP, serie, DT_LDF, DT_VDF, Versao, indPag, dEmi, dSaiEnt, hSaiEnt, tpImp,
  tpAmb, indFinal, indPres, procEmi, verProc, refnfe, vTotPROD, vTotFRETE, vTotDESC, vTotNF, vTotBCICMS, vTotICMS,
  vTotIPI, vTotIST, vTotBCPis, vTotPis, vTotBCCofins, vTotCofins, vTotTRIB, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8180, 0, 1, 55, 1, 103, 103, 1, 572, 8180, 1, 8180, 1, 8180, 1, 1, 1, 1, 5102, 1, '2026-11-20', '2026-11-20',
   '4.00', 1, '2026-11-20T10:15:00-03:00', '2026-11-21', '08:30:00', 1, 1, 1, 1, 0, 'ARVENTIS 18.8', 'S', 4800.00,
   100.00, 50.00, 4850.00, 4800.00, 864.00, 0, 0, 4800.00, 79.20, 4800.00, 364.80, 1308.00, 1, '2026-11-20',
   '10:10:00', 'E'),
  (8181, 0, 1, 55, 1, 103, 103, 1, 530, 8180, 1, 8180, 1, NULL, 1, 1, 1, 1, 5102, 1, NULL, NULL, '4.00', 0,
   '2026-11-22T14:00:00-03:00', NULL, NULL, 1, 1, 0, 1, 0, 'ARVENTIS 18.8', 'N', 980.00, 0, 0, 980.00, 980.00,
   176.40, 0, 0, 0, 0, 0, 0, 0, 1, '2026-11-22', '14:00:00', 'E'),
  (8182, 0, 1, 55, 1, 103, 103, 1, 530, 8180, 1, 8180, 1, NULL, 1, 1, 1, 1, 5102, 1, NULL, NULL, '4.00', 0,
   '2026-11-22T14:05:00-03:00', NULL, NULL, 1, 1, 0, 1, 0, 'ARVENTIS 18.8', 'N', 490.00, 0, 0, 490.00, 490.00,
   88.20, 0, 0, 0, 0, 0, 0, 0, 1, '2026-11-22', '14:05:00', 'E'),
  (8183, 0, 1, 55, 6, 7302, NULL, 3001, 530, 8180, 2, 8180, 1, NULL, 1, 1, 1, 1, 5102, 2, NULL, NULL, '4.00', 0,
   '2026-11-23T09:00:00-03:00', NULL, NULL, 1, 2, 0, 9, 0, 'ARVENTIS 18.8', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   0, 1, '2026-11-23', '09:00:00', 'E');

-- Who issued, released and registered NF-e 8180: the release without its time,
-- the registration without its date.
INSERT IGNORE INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, CUS, HR_EM, CF_LNF, DT_LNF, HR_LNF,
  CF_RNF, DT_RNF, HR_RNF, SIT_REG) VALUES
  (8180, 8180, '2026-11-20', '2026-11-20', 1, '10:15:00', 1, '2026-11-20', NULL, 1, NULL, NULL, 'E'),
  (8181, 8181, '2026-11-22', '2026-11-22', 1, '14:00:00', NULL, NULL, NULL, NULL, NULL, NULL, 'E'),
  (8182, 8182, '2026-11-22', '2026-11-22', 1, '14:05:00', NULL, NULL, NULL, NULL, NULL, NULL, 'E'),
  (8183, 8183, '2026-11-23', '2026-11-23', 1, '09:00:00', NULL, NULL, NULL, NULL, NULL, NULL, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF)
SELECT 8180, '35261112345678000195550010000081801000081807', 7, '00008180' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave WHERE NR_DF = 8180);

-- The items of NF-e 8180, 8181 and 8182.
INSERT IGNORE INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, IDpRNF, ITEM, CODPROD, cProd, xProd, NCM, CFOP, uCOM,
  qCom, vUnCom, vProd, vNF, uTRIB, qTrib, vUnTrib, INDTOT, XPED, NitemPed, orig, OP_ICMS, IDcstICMS, modBC_ICMS,
  vBC_ICMS, pICMS, vICMS, IDcstIPI, IDcstPIS, vBC_PIS, pPIS, vPIS, IDcstCOFINS, vBC_COFINS, pCOFINS, vCOFINS, vTrib,
  SPS, SIT_REG) VALUES
  (8180, 8180, 8180, 1, 1, '10010', 'IMPRESSORA LASER AL-900', '84433231', '5102', 'UN', 2, 1500, 3000.00, 3000.00,
   'UN', 2, 1500, '1', 'OC-8180', '5', '0', 'VENDA', 1, '3', 3000.00, 18, 540.00, 2, 1, 3000.00, 1.65, 49.50, 1,
   3000.00, 7.6, 228.00, 817.50, 572, 'E'),
  (8181, 8180, 8181, 2, 2, '10020', 'IMPRESSORA JATO DE TINTA AJ-200', '84433239', '5102', 'UN', 3, 600,
   1800.00, 1800.00, 'UN', 3, 600, '1', 'OC-8180', '6', '0', 'VENDA', 1, '3', 1800.00, 18, 324.00, 2, 1, 1800.00,
   1.65, 29.70, 1, 1800.00, 7.6, 136.80, 490.50, 572, 'E'),
  (8182, 8181, 8182, 1, 3, '20010', 'CARTUCHO PRETO AJ', '84439933', '5102', 'UN', 4, 245, 980.00, 980.00, 'UN',
   4, 245, '1', NULL, NULL, '0', 'VENDA', 1, '3', 980.00, 18, 176.40, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 530, 'E'),
  (8183, 8182, 8183, 1, 4, '20020', 'TONER AL-900 ALTO RENDIMENTO', '84439933', '5102', 'CX', 2, 245, 490.00,
   490.00, 'CX', 2, 245, '1', NULL, NULL, '0', 'VENDA', 1, '3', 490.00, 18, 88.20, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0,
   530, 'E');

-- NF-e 8180 in the fiscal book of November 2026, one row per item.
INSERT IGNORE INTO fiscal_arqsf_aef (nAEF, AAMM, SPS, SIT_REG) VALUES (8180, '2611', 806, 'E');
INSERT IGNORE INTO fiscal_arqsf (NR_FISCAL, IDtTLF, SIT_REG) VALUES (8180, 1, 'E');
INSERT IGNORE INTO fiscal_arqsf_relnota (nRelArqsf, NR_FISCAL, IDpRnf, SIT_REG, CFOP_E, vCONTABIL, VL_BC_ICMS,
  AlIQ_ICMS, VL_ICMS) VALUES
  (8180, 8180, 8180, 'E', '5102', 3000.00, 3000.00, 18, 540.00),
  (8181, 8180, 8181, 'E', '5102', 1800.00, 1800.00, 18, 324.00);

-- The documents NF-e 8180 refers to: an NF-e, a cash-register coupon and a
-- printed invoice.
INSERT IGNORE INTO fiscal_arqlf_referencia (IDref, NR_FISCAL, ITEM, Tipo_RefDF, CHAVE, cDV, cUF, AAMM, CNPJ, CPF, IE,
  mDF, SERIE, nNF, NUM_DOC, DT_DOC, nECF, nCOO, SIT_REG) VALUES
  (8180, 8180, 1, 'NFe', '35261012345678000195550010000081101000081105', 5, 35, '2610', '12345678000195', NULL,
   NULL, '55', '1', NULL, 8110, '2026-10-15', NULL, NULL, 'E'),
  (8181, 8180, 2, 'refECF', NULL, NULL, 35, '2611', NULL, NULL, NULL, '2D', NULL, NULL, NULL, '2026-11-02', 3, 4567,
   'E'),
  (8182, 8180, 3, 'NF', NULL, NULL, 35, '2609', '45678901000128', NULL, '633220118001', '01', '2', 1234, NULL,
   '2026-09-30', NULL, NULL, 'E');

INSERT IGNORE INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) VALUES
  (8180, 'ICMS RECOLHIDO CONFORME RICMS/SP', 'PEDIDO OC-8180 - ENTREGA EM DOIS VOLUMES', 'E');
INSERT IGNORE INTO fiscal_arqlf_ref_prnf (nRefPrnf, NR_FISCAL, CTRL, NR_CTRL, DT_CTRL, ORDEM_COMPRA, ITEM, PN_CLIENTE,
  SIT_REG) VALUES
  (8180, 8180, 'NR NFE', '8180', '2026-11-20', 'OC-8180', '5', 'PN-AL900', 'E');

-- The goods issue of NF-e 8180 (type 1) and its two units.
INSERT IGNORE INTO OS (NR_OS, DT_EM, SERIAL_CLIENTE, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_REG) VALUES
  (8180, '2026-11-18', 'SN-AL900-8180', 1, 'CI-8180', 'SP-8180', 1, 'E'),
  (8181, '2026-11-18', 'SN-AJ200-8181', 2, 'CI-8181', 'SP-8181', 1, 'E');
INSERT IGNORE INTO DEREC_RMX (RMX, IDtRMX, IDtPSS, SPS, CUS, DT_EM, SIT_REG) VALUES
  (8180, 1, 1, 572, 1, '2026-11-20', 'E'),
  (8181, 5, 1, 530, 1, '2026-11-22', 'E');
INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES
  (8180, 8180, 'E'), (8181, 8181, 'E'), (8181, 8182, 'E');
INSERT IGNORE INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE,
  vNFE, IDpRNF, OS_ADECLI, SIT_ITEM, SPS, nVDA, QTD_VOL, MARCA, ESPECIE_VOL, nVOL, PESO_LIQUIDO, PESO_BRUTO, VOL_TOTAL,
  VOL_NF, SIT_REG) VALUES
  (8180, 8180, 1, 1, 1, 'PN-AL900', 2, 8180, '2026-11-20', 4850.00, 8180, 8180, 'OK', 572, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, 'E'),
  (8181, 8180, 2, 1, 2, NULL, 3, 8180, '2026-11-20', 4850.00, 8181, 8181, 'OK', 572, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, 'E'),
  -- The commerce protocol: the two items of sale 8181.
  (8182, 8181, 1, 1, 3, 'PN-CT01', 4, 8181, '2026-11-22', 980.00, 8182, NULL, 'OK', 530, 8181, 1, 'ARVENTIS',
   'CAIXA', '1', 2.000, 2.400, 2, 1, 'E'),
  (8183, 8181, 2, 1, 4, NULL, 2, 8182, '2026-11-22', 490.00, 8183, NULL, 'OK', 530, 8181, 1, 'ARVENTIS', 'CAIXA',
   '2', 1.000, 1.300, 2, 2, 'E');
-- The stock units sale 8181 took, bought on purchase 8180.
INSERT IGNORE INTO fiscal_lfrelestqvda (ARV_ID, nCPRA, C_PECA, nVDA, IDPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (8180, 8180, 'PC-81801', 8181, 81801, 'CI-V8181-1', 'SP-V8181-1', 'E'),
  (8181, 8180, 'PC-81802', 8181, 81802, 'CI-V8181-2', 'SP-V8181-2', 'E');

-- The transport of NF-e 8180: the carrier collects two volumes.
INSERT IGNORE INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, cTP, cFRETE, MODfrete, cMTransp, CFOP, vTotServ,
  vTotBC_RetIcms, vICMSRet, pIcmsRet, RNTC, Placa, UF_Placa, Reboque, SIT_REG) VALUES
  (8180, 8180, 7301, 2, 0, 1, '5353', 100.00, 0, 0, 0, '12345678', 'FRT2A61', 'SP', 'N', 'E');
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL, Marca, ESPECIE_VOL, nVOL, PESO_LIQUIDO, PESO_BRUTO,
  IDvolume)
SELECT 8180, 2, 2, 'ARVENTIS', 'CAIXA', '1-2', 30.000, 33.500, v.IDvolume
FROM (SELECT 8180 AS IDvolume UNION ALL SELECT 8181) v
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_transp_vol x WHERE x.IDvolume = v.IDvolume);
INSERT IGNORE INTO fiscal_arqlf_transp_vol_lacres (IDlacre, IDvolume, QTD_VOL, MARCA, ESPECIE_VOL, nVOL, PESO_LIQUIDO,
  PESO_BRUTO, VOL_TOTAL, VOL_NF, COMPROVANTE, NR_LACRE, SIT_REG) VALUES
  (8180, 8180, 1, 'ARVENTIS', 'CAIXA', '60X40X40', 18.000, 20.000, 2, 1, 'CT-8180-1', 'LAC-0001', 'E'),
  (8181, 8181, 1, 'ARVENTIS', 'CAIXA', '50X40X30', 12.000, 13.500, 2, 2, 'CT-8180-2', 'LAC-0002', 'E');
INSERT IGNORE INTO fiscal_arqlf_transp_ctrls (IDtranspCtrls, IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES
  (8180, 8180, 3, 1, 'E');
INSERT IGNORE INTO derec_ctrls_protocolo (NR_ERM, PRC_ERM, DT_FIN, HR_FIN, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8180, NULL, '2026-11-21', '08:30:00', 1, '2026-11-20', '16:00:00', 'E');
INSERT IGNORE INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, SIT_REG) VALUES
  (8180, 8180, 3, 1, 103, 572, 'E');
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG)
SELECT 8180, 8180, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM derec_ctrls_arqpedido WHERE NR_CTRLS = 8180 AND NR_FISCAL = 8180);

-- The billing of NF-e 8180: one receivable of 4.850,00 in three instalments of the
-- "PARCELADO" form; the second charged to a card in two receipts that await the
-- card administrator's settlement.
INSERT IGNORE INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, vOrig, vDESC, vRECEITA, vPag, vTroco, DT_VCTO,
  DOCUMENTO, cMO, CFMO, fOPFI, OPFI, TPAR, nFAT, NR_FISCAL, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8180, 1, 103, 103, 1, 4850.00, 0, 4850.00, NULL, NULL, '2026-12-20', 'NF 8180', 1, 1.0000, 30, 3, 3, 8180, 8180,
   1, '2026-11-20', '10:20:00', 790, 'E');
INSERT IGNORE INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vOrig, vFATURA,
  vACRE, vDESC, vPAG, fOPFI, OPFI, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8180, 8180, '001/003', '8180-1', '2026-12-20', 1, 1.0000, 1616.67, 1616.67, 0, 0, NULL, 30, 3, 1, '2026-11-20',
   '10:20:00', 790, 'E'),
  (8181, 8180, '002/003', '8180-2', '2027-01-20', 1, 1.0000, 1616.67, 1616.67, 0, 0, NULL, 30, 4, 1, '2026-11-20',
   '10:20:00', 790, 'E'),
  (8182, 8180, '003/003', '8180-3', '2027-02-20', 1, 1.0000, 1616.66, 1616.66, 0, 0, NULL, 30, 3, 1, '2026-11-20',
   '10:20:00', 790, 'E'),
  (8183, 8180, '001/001', '8180-0', '2026-12-20', 1, 1.0000, 4850.00, 4850.00, 0, 0, NULL, 20, 3, 1, '2026-11-20',
   '10:18:00', 790, 'X');
INSERT IGNORE INTO fin_opfi_receita_crpc (IDcrpc, nBAIXA, NR_RCCD, NR_ORPAG, NR_FATURA, cAut, SIT_REG) VALUES
  (8180, NULL, 8180, NULL, 8181, 'AUT-100001', 'E'),
  (8181, NULL, 8180, NULL, 8181, 'AUT-100002', 'E');
INSERT IGNORE INTO fatlog_faturamento (nFat, IDtFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, NR_OCC, vTotServ, vTotVda,
  vTotFat, vTotReceita, vTotFrete, vTotSeguro, vTotOutros, vTotDesc, vTotIPI, vTotIST, IDbxOCC, SIT_REG) VALUES
  (8180, 1, 8180, 8180, '2026-11-20', NULL, 0, 4850.00, 4850.00, 4850.00, 100.00, 0, 0, 50.00, 0, 0, 1, 'E');
INSERT IGNORE INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8180, 8180, 'E');
INSERT IGNORE INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_NFE, DT_NFE, QTD_ITEM, IDtFAT, vTotFat, vTotReceita,
  vTotFrete, vTotDesc, SIT_REG) VALUES
  (8180, 8180, 8180, '2026-11-20', 2, 1, 4850.00, 4850.00, 100.00, 50.00, 'E');

-- The billing items behind billing number 8180: the two units shipped.
INSERT IGNORE INTO fatlog_arqrelfat (IDFat, vRECEITA, vVDA, vSERV, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8180, 3000.00, 3000.00, 0, 719, 1, '2026-11-20', '10:00:00', 'E'),
  (8181, 1850.00, 1850.00, 0, 719, 1, '2026-11-20', '10:00:00', 'E');
INSERT IGNORE INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (8180, 8180, 'E'), (8181, 8181, 'E');
INSERT IGNORE INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (8180, 8180, 'E'), (8180, 8181, 'E');
INSERT IGNORE INTO fiscal_lfrelretorno (nRelRetorno, NR_FISCAL, NR_OS, CODPROD, IDtRS, CRS, NR_NFE, DT_NFE, vNFE, CCSP,
  CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, SIT_REG) VALUES
  (8180, 8180, 8180, 1, 1, 103, 8180, '2026-11-20', 3000.00, 1, 'CI-8180', 'SP-8180', 'N', 'FATURADO', 'E'),
  (8181, 8180, 8181, 2, 1, 103, 8180, '2026-11-20', 1800.00, 1, 'CI-8181', 'SP-8181', 'N', 'FATURADO', 'E');
