-- Billing files awaiting billing for the billing query, keys 8600 to 8629: a head
-- office with a branch and a single client; a service product with two customer
-- part numbers and one without; three live files in status 714 (one billing two
-- service orders, one billing none, one without a revenue value), a billed file
-- (719) and a deleted one that no list shows; the returned units behind the
-- service orders; an own NF-e of the head office with its goods-issue protocol,
-- shipped in two controls; the customer purchase order of one unit.
INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, FANTASIA, IDtRS, IDcRS, CMZ, CNPJ, SIT_REG) VALUES
  (8600, 'REPAROS INTEGRADOS DO SUL LTDA', NULL, 'REPAROS SUL', 1, 3, 8600, '86.000.111/0001-08', 'E'),
  (8601, 'REPAROS INTEGRADOS DO SUL LTDA', 'FILIAL JOINVILLE', 'REPAROS SUL', 1, 4, 8600, '86.000.111/0002-80', 'E'),
  (8602, 'OFICINA TECNICA PRECISAO ME', NULL, 'PRECISAO', 1, 1, 8602, '86.000.222/0001-30', 'E');

INSERT IGNORE INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, SIT_REG) VALUES
  (8600, 'LABORATORIO DE REPARO', 'E');

INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cSetor, SIT_REG) VALUES
  (8600, '86000', 'PLACA CONTROLADORA AL-900', 'S', 8600, 'E'),
  (8601, '86010', 'FONTE DE ALIMENTACAO AJ-200', 'S', 8600, 'E');
INSERT IGNORE INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD, SIT_REG) VALUES
  (8600, 'PN-AL900-A', 'PLACA CONTROLADORA REV A', 8600, 'E'),
  (8601, 'PN-AL900-B', 'PLACA CONTROLADORA REV B', 8600, 'E');

INSERT IGNORE INTO OSZTR_CONTA (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (8600, 'SERVICO DE REPARO FATURADO', '1', 'E');

INSERT IGNORE INTO FIN_OCC (NR_OCC, OCC, IDtRS, CRS, CMZ, SPS, SIT_REG) VALUES
  (8600, 'OCC-8600', 1, 8600, 8600, 736, 'E'),
  (8601, 'OCC-8601', 1, 8600, 8600, 736, 'X');

-- The head office's own NF-e 8600, its goods-issue protocol and its two controls.
INSERT IGNORE INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SPS, DT_EM, SIT_REG) VALUES
  (8600, 0, 1, 55, 1, 8600, 530, '2026-03-12', 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG)
SELECT 8600, 8600, DATE '2026-03-12', DATE '2026-03-12', 'E'
WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 8600);
INSERT IGNORE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8600, 8600, 'E');
INSERT IGNORE INTO DEREC_RMX (RMX, SIT_REG) VALUES (8600, 'E');
INSERT IGNORE INTO derec_ctrls_protocolo (NR_ERM, DT_FIN, HR_FIN, SIT_REG) VALUES
  (8600, '2026-03-13', '10:00:00', 'E'),
  (8601, '2026-03-14', '11:30:00', 'E');
INSERT IGNORE INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SIT_REG) VALUES
  (8600, 8600, 3, 1, 8600, 'E'),
  (8601, 8601, 2, 1, 8600, 'E');
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG)
SELECT n.NR_CTRLS, 8600, 'E' FROM (SELECT 8600 AS NR_CTRLS UNION ALL SELECT 8601) n
WHERE NOT EXISTS (SELECT 1 FROM derec_ctrls_arqpedido x WHERE x.NR_CTRLS = n.NR_CTRLS AND x.NR_FISCAL = 8600);

-- The billing files and the service orders they bill.
INSERT IGNORE INTO fatlog_arqrelfat (IDFat, vRECEITA, vVDA, vSERV, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (8600, 1000.00, 0.00, 1000.00, 714, 1, '2026-03-10', '09:00:00', 'E'),
  (8601, 250.50, 0.00, 250.50, 714, 1, '2026-03-11', '09:30:00', 'E'),
  (8602, NULL, NULL, NULL, 714, 1, '2026-03-20', '10:00:00', 'E'),
  (8603, 300.00, 0.00, 300.00, 719, 1, '2026-03-10', '10:30:00', 'E'),
  (8604, 400.00, 0.00, 400.00, 714, 1, '2026-03-10', '11:00:00', 'X');
INSERT IGNORE INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES
  (8600, 8600, 'E'), (8600, 8601, 'E'), (8601, 8602, 'E'), (8603, 8603, 'E'), (8604, 8604, 'E');

-- The returned units of those service orders and their current positions.
INSERT IGNORE INTO fiscal_lfrelretorno (nRelRetorno, NR_FISCAL, NR_OS, RMR, IDtRS, CRS, CMZ, NR_NFE, DT_NFE, vNFE,
                                        CFOP, CCSP, CODPROD, CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, NR_OCC, SPS,
                                        SIT_REG) VALUES
  (8600, 8600, 8600, 8600, 1, 8600, 8600, 8600, '2026-03-02', 1000.00, '5915', 8600, 8600, 'P008600', 'SP-8600', 'N',
   'OK', 8600, 714, 'E'),
  (8601, 0, 8601, 8601, 1, 8601, 8600, 8601, '2026-03-03', 800.00, '5915', 8600, 8601, 'P008601', 'SP-8601', 'N',
   'OK', NULL, 714, 'E'),
  (8602, 0, 8602, 8602, 1, 8602, 8602, 8602, NULL, 250.50, '5915', 8600, 8601, 'P008602', 'SP-8602', 'S', 'OK', NULL,
   714, 'E'),
  (8603, 0, 8603, 8603, 1, 8602, 8602, 8603, '2026-03-04', 300.00, '5915', 8600, 8601, 'P008603', 'SP-8603', 'N',
   'OK', NULL, 719, 'E');
INSERT IGNORE INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES
  (8600, 714, 'E'), (8601, 714, 'E'), (8602, 714, 'E'), (8603, 719, 'E');
