-- Supplier purchase orders awaiting finance: purchases (kind 1) with their supplier
-- orders, lines and forecast, and an outside repair (kind 2) with its shipments,
-- repair controls and service orders. The buyer 1 mails the demo user twice.
INSERT IGNORE INTO sis_srs_comprador (CF_CPRA, NOME, SIT_REG) VALUES
  (5501, 'ROBERTO COMPRAS', 'E');

INSERT IGNORE INTO sis_correio_sistema_usuario (NR_CSU, IDtAS, CF_CPRA, cUS_Dest, SIT_REG) VALUES
  (5501, 8, 5501, 1, 'E'),
  (5502, 8, 5501, NULL, 'E');

INSERT IGNORE INTO compra_pcfor_idtipo (IDtCPRA, TIPO_CPRA, SIT_REG) VALUES
  (1, 'COMPRA PARA ESTOQUE', 'E'), (2, 'COMPRA PARA CONSUMO', 'E');

INSERT IGNORE INTO compra_pcfor_idpedido (IDpcfor, NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, DT_PRZ,
                                          OBSERVACAO, SIT_REG) VALUES
  (5501, 'CARLA VENDAS', 'PV-7781', '2024-03-01', '15 DIAS', '2024-03-16', 'ENTREGA NO ALMOXARIFADO', 'E'),
  (5502, 'PAULO REPRESENTANTE', 'PV-7790', '2024-03-04', '30 DIAS', '2024-04-03', NULL, 'E');

INSERT IGNORE INTO compra_pcfor (NR_PCFOR, CF_CPRA, TE, IDtCPRA, IDpcfor, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (5501, 5501, NULL, 1, 5501, 1, '2024-03-01', '10:15:00', 'E'),
  (5502, 5501, NULL, 2, 5502, 1, '2024-03-04', '14:40:00', 'E');

INSERT IGNORE INTO compra_pcfor_arqpedido (NR_PCFOR, ITEM, CODPROD, QTDE, vCPRA, cMO, CFMO, SIT_REG) VALUES
  (5501, 1, 1, 2.0000, 1850.00, 1, 1.0000, 'E'),
  (5501, 2, 3, 2.5000, 120.00, 1, 1.0000, 'E'),
  (5502, 1, 2, 4.0000, 390.00, 1, 1.0000, 'E');

INSERT IGNORE INTO FIN_OCF (NR_OCF, OCF, IDtOCF, DT_EM, HR_EM, CUS, DT_VALOC, vOCF, cMO, CFMO, fOPFI, OPFI, pOPFI, TPAR,
                            IDtRS, CRS, CMZ, CE, CCSP, vTotPROD, vTotNF, vTotOUTROS, vTotICMSST, vTotIPI, vTotFRETE,
                            vTotCPRA, SPS, SIT_REG) VALUES
  (5501, 'OCF-2024-0101', 1, '2024-03-02', '09:00:00', 1, '2024-04-01', 4000.00, 1, 1.0000, 4, 3, NULL, 1,
   4, 201, 201, 1, 1601, 4000.00, 4000.00, 0.00, NULL, NULL, NULL, 4000.00, 770, 'E'),
  (5502, 'OCF-2024-0102', 1, '2024-03-05', '11:30:00', 1, '2024-04-04', 1560.00, 1, 1.0000, 30, 3, NULL, 3,
   4, 202, 202, 1, 1604, 1560.00, 1560.00, NULL, NULL, NULL, NULL, 1560.00, 770, 'E'),
  (5503, 'OCF-2024-0103', 2, '2024-03-06', '15:00:00', 1, '2024-04-05', 850.00, 1, 1.0000, 20, 3, NULL, 1,
   4, 200, 200, 1, 1601, NULL, NULL, NULL, NULL, NULL, NULL, 850.00, 770, 'E');

INSERT IGNORE INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES
  (5501, 5501, 770, 'E'),
  (5502, 5502, 770, 'E');

INSERT IGNORE INTO FIN_OCF_PREVISAO (NR_PREVISAO, NR_OCF, PARCELA, DT_PCX, vPOC, vPRE, vPCX, OPFI, fOPFI, pOPFI, SPS, SIT_REG) VALUES
  (5501, 5501, '1', '2024-04-01', 4000.00, 0.00, 4000.00, 3, 4, NULL, 770, 'E'),
  (5502, 5502, '1', '2024-04-04', 520.00, 0.00, 520.00, 3, 30, NULL, 770, 'E'),
  (5503, 5502, '2', '2024-05-04', 520.00, 0.00, 520.00, 3, 30, NULL, 770, 'E'),
  (5504, 5502, '3', '2024-06-03', 520.00, 0.00, 520.00, 3, 30, NULL, 770, 'E'),
  (5505, 5503, '1', '2024-04-05', 850.00, 0.00, 850.00, 3, 20, NULL, 770, 'E');

-- The outside repair: two shipments, one of them with two pieces of one service order.
INSERT IGNORE INTO OS (NR_OS, CODPROD, RMR, DT_EM, SIT_REG) VALUES
  (5501, 1, NULL, '2024-02-20', 'E'),
  (5502, 2, NULL, '2024-02-21', 'E');
INSERT IGNORE INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES
  (5501, 380, 'E'),
  (5502, 380, 'E');
INSERT IGNORE INTO OS_CTRLEPF_ENVIO (NR_ENVIO, IDtRS, cRS, CMZ, SPS, SIT_REG) VALUES
  (5501, 4, 200, 200, 380, 'E'),
  (5502, 4, 200, 200, 380, 'E');
INSERT IGNORE INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, NR_ENVIO, SPS, DT_EM, HR_EM, SIT_REG) VALUES
  (5501, 5501, 5501, 380, '2024-02-25', '08:00:00', 'E'),
  (5502, 5501, 5501, 380, '2024-02-25', '08:05:00', 'E'),
  (5503, 5502, 5502, 380, '2024-02-26', '08:00:00', 'E');
INSERT IGNORE INTO ctrlepf_envio_ocf (ITEM, NR_ENVIO, NR_OCF, vOCF, cMO, CFMO, SIT_REG) VALUES
  (1, 5501, 5503, 500.00, 1, 1.0000, 'E'),
  (2, 5502, 5503, 350.00, 1, 1.0000, 'E');
