-- Registration status codes of the client (820-832) and supplier (833-843) registers.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (820, 'CADASTRO  NOVO', 'E'),
  (821, 'CADASTRO  NOVO', 'E'),
  (822, 'RESTRIÇÃO FISCAL', 'E'),
  (823, 'CADASTRO FINANCEIRO', 'E'),
  (824, 'CADASTRO ATIVO', 'E'),
  (825, 'CADASTRO ATIVO', 'E'),
  (826, 'CADASTRO ATIVO', 'E'),
  (827, 'SEM ATIVIDADE', 'E'),
  (828, 'SEM ATIVIDADE', 'E'),
  (829, 'SEM ATIVIDADE', 'E'),
  (830, 'SEM ATIVIDADE', 'E'),
  (831, 'DESATIVADO', 'E'),
  (832, 'EXCLUIDO', 'E'),
  (833, 'CADASTRO FISCAL', 'E'),
  (834, 'CADASTRO FINANCEIRO', 'E'),
  (835, 'CADASTRO COMPRA', 'E'),
  (836, 'RESTRIÇÃO FINANCEIRO', 'E'),
  (837, 'RESTRICAO CPRA', 'E'),
  (838, 'RESTRICAO CTRLQP', 'E'),
  (839, 'RESTRIÇÃO FISCAL', 'E'),
  (840, 'CADASTRO ATIVO', 'E'),
  (841, 'EXCLUIDO', 'E'),
  (842, 'DESATIVADO', 'E'),
  (843, 'EXCLUIDO', 'E');

-- Party types of the two registers.
INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES
  (1, 'CLIENTE', 'E'),
  (4, 'FORNECEDOR', 'E');

-- Positions of the client credit analysis; 1 is the approved one.
INSERT IGNORE INTO finztr_analisecredito (PAFCC, ANALISE_CREDITO, SIT_REG) VALUES
  (1, 'APROVADO', 'E'),
  (2, 'REPROVADO', 'E'),
  (3, 'REPROVADO COM HISTORICO', 'E'),
  (4, 'LIBERADO NA EMISSAO DE NF', 'E'),
  (5, 'EM ANALISE', 'E'),
  (6, 'AGUARDANDO DOCUMENTACAO', 'E');

-- Billing models and billing types (codes 1 to 6 carry the credit rules).
INSERT IGNORE INTO finztr_fat_mfc (cMFC, FATURAMENTO, SIT_REG) VALUES
  (1, 'FATURAMENTO POR PEDIDO', 'E'),
  (2, 'FATURAMENTO POR ORDEM DE COMPRA', 'E'),
  (3, 'FATURAMENTO MENSAL', 'E');

INSERT IGNORE INTO finztr_fat_tfc (cTFC, TFC_DETALHE, SIT_REG) VALUES
  (1, '1-A VISTA OU CONTRA RECIBO', 'E'),
  (2, '2-A PRAZO', 'E'),
  (3, '3-LIVRE', 'E'),
  (4, '4-LIBERADO NA EMISSAO DA NF', 'E'),
  (5, '5-PRAZO PARCELADO OU ACERTO', 'E'),
  (6, '6-PRAZO A VISTA OU CONTRA RECIBO', 'E');

-- Payment types that the billing types offer and whose name is their operation's.
INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES
  (7, 'CONTRA RECIBO', 'S', 'N', 'N', 'SELR', 760, 'E'),
  (9, 'ACERTO', 'S', 'S', 'N', 'SELR', 760, 'E');

INSERT IGNORE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES
  (70, 'CONTRA RECIBO', 7, '1', 'E'),
  (90, 'ACERTO', 9, '1', 'E');
