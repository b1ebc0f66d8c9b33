-- The NF-e annexes on the demo fiscal file: the texts of the codes an item and
-- a transport group name; an imported item of the supplier's NF-e 45871 (fiscal
-- number 5701) with its import row, and the import declarations and medicine
-- lots of the XML it came from (import number 8150); the transport group of the
-- own NF-e 5101 (fiscal number 2700) with its carrier and volume. Keys 8150 to 8159.
INSERT IGNORE INTO fiscalztr_origem (orig, ORIGEM_MERCADORIA, SIT_REG) VALUES
  ('0', '0-NACIONAL', 'E'),
  ('1', '1-ESTRANGEIRA - IMPORTAÇÃO DIRETA', 'E'),
  ('2', '2-ESTRANGEIRA - ADQUIRIDA NO MERCADO INTERNO', 'E');
INSERT IGNORE INTO fiscalztr_cst_icms_modbc (modBC_ICMS, MODALIDADE_BC, SIT_REG) VALUES
  ('0', '0-MARGEM VALOR AGREGADO (%)', 'E'),
  ('1', '1-PAUTA (VALOR)', 'E'),
  ('2', '2-PREÇO TABELADO MÁX. (VALOR)', 'E'),
  ('3', '3-VALOR DA OPERAÇÃO', 'E');
INSERT IGNORE INTO fiscalztr_cst_pis_modbc (modBC_Pis, CALC_PIS, SIT_REG) VALUES ('1', 'PERCENTUAL', 'E');
INSERT IGNORE INTO fiscalztr_cst_cofins_modbc (modBC_Cofins, CALC_COFINS, SIT_REG) VALUES ('1', 'PERCENTUAL', 'E');
UPDATE fiscalztr_cst_ipi SET NOME_CSTIPI = 'SAIDA NÃO TRIBUTADA' WHERE IDcstIPI = 2 AND NOME_CSTIPI IS NULL;
UPDATE fiscalztr_cst_pis SET NOME_CSTPIS = 'OPERAÇÃO TRIBUTAVEL COM ALIQUOTA BASICA'
WHERE IDcstPIS = 1 AND NOME_CSTPIS IS NULL;
UPDATE fiscalztr_cst_cofins SET NOME_CSTCOFINS = 'OPERAÇÃO TRIBUTAVEL COM ALIQUOTA BASICA'
WHERE IDcstCOFINS = 1 AND NOME_CSTCOFINS IS NULL;
UPDATE SIS_TRANSPORTE_MODFRETE SET MODALIDADE_FRETE = CONTA_FRETE WHERE MODALIDADE_FRETE IS NULL;
INSERT IGNORE INTO SIS_TRANSPORTE_MODAL (cMTransp, MODAL_TRANSPORTE, SIT_REG) VALUES
  (1, 'RODOVIARIO', 'E'), (2, 'AQUAVIARIO', 'E'), (3, 'FERROVIARIO', 'E');

-- The imported item: a medicine resold by the demo company, in two lots.
INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM) VALUES
  (8150, 'MED-8150', 'SORO FISIOLOGICO 0,9% 500ML', 'E', '30049099');
INSERT IGNORE INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, IDpRNF, ITEM, CODPROD, cProd, xProd, NCM, CFOP, uCOM,
  qCom, vUnCom, vProd, vNF, uTRIB, qTrib, vUnTrib, INDTOT, XPED, NitemPed, orig, infAdProd, OP_ICMS, IDcstICMS,
  modBC_ICMS, vBC_ICMS, pICMS, vICMS, FCP, OP_IPI, IDcstIPI, vIPI, OP_PIS, IDcstPIS, modBC_Pis, vBC_PIS, pPIS, vPIS,
  OP_COFINS, IDcstCOFINS, modBC_Cofins, vBC_COFINS, pCOFINS, vCOFINS, vTrib, Rastro, EnfAMCV, SIT_REG) VALUES
  (8150, 5701, 8150, 1, 8150, 'SF-500', 'SORO FISIOLOGICO 0,9% 500ML', '30049099', '1102', 'CX', 10, 45.9, 459.00,
   459.00, 'CX', 10, 45.9, '1', 'OC-5501', '1', '1', 'LOTES L2611 E L2612 - REGISTRO MS 1.0000.0000', 'S', 1, '3',
   459.00, 18, 82.62, 'N', 'S', 2, 0, 'S', 1, '1', 459.00, 1.65, 7.57, 'S', 1, '1', 459.00, 7.6, 34.88, 125.07,
   'S', 'M', 'E');
INSERT IGNORE INTO fiscal_arqlf_relnota_import (IDpRNF, vBC_IImport, vDespAdu, vIimport, vIOF, SIT_REG) VALUES
  (8150, 400.00, 12.00, 40.00, 0, 'E');
INSERT IGNORE INTO XML_RELNOTA (IDxRNF, VNRXML, ITEM, CODPROD, nDI, dDI, xLocDesemb, UFDesemb, cExportador, nAdicao,
  nSeqAdic, cFabricante, vDescDI, xPed, nItemPed, SIT_REG) VALUES
  (8150, 8150, 1, 8150, '2611234567', '2026-10-20', 'SANTOS', 'SP', 'PHARMA-EXP-01', 1, 1, 'LAB-SALINA', 0,
   'OC-5501', '1', 'E'),
  (8151, 8150, 1, 8150, '2611234567', '2026-10-20', 'SANTOS', 'SP', 'PHARMA-EXP-01', 2, 1, 'LAB-SALINA', 0,
   'OC-5501', '1', 'E');
INSERT IGNORE INTO XML_MEDICAMENTO (IDxMED, VNRXML, ITEM, nLote, qLote, dFab, dVal, vMPC, SIT_REG) VALUES
  (8150, 8150, 1, 'L2611', 6, '2026-08-01', '2028-08-01', 59.90, 'E'),
  (8151, 8150, 1, 'L2612', 4, '2026-09-01', '2028-09-01', 59.90, 'E');

-- The transport of NF-e 5101: by road with a carrier of the demo, one volume.
INSERT IGNORE INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, cTP, cFRETE, MODfrete, cMTransp, CFOP, vTotServ,
  vTotBC_RetIcms, vICMSRet, pIcmsRet, RNTC, Placa, UF_Placa, Reboque, SIT_REG) VALUES
  (8150, 2700, 7301, 2, 0, 1, '5353', 150.00, 0, 0, 0, '12345678', 'FRT2A61', 'SP', 'N', 'E');
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL, Marca, ESPECIE_VOL, nVOL, PESO_LIQUIDO, PESO_BRUTO)
SELECT 8150, 1, 2, 'ALPHA', 'CAIXA', '1-2', 24.500, 26.000 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_transp_vol WHERE IDTransp = 8150);
INSERT INTO fiscal_arqlf_transp_portador (IDTransp, CNPJ, CPF, Transportador, IE, ENDERECO, cMun, UF)
SELECT 8150, '11444777000161', NULL, 'RAPIDO PAULISTA TRANSPORTES LTDA', '110042490114',
       'AV. DOS BANDEIRANTES, 4100', '3550308', 'SP' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_transp_portador WHERE IDTransp = 8150);
