-- The demo company's titles as the program itself writes them: a header carries its
-- value and its instalments add up to it, a bill belongs to its expense, a paid
-- invoice has its whole settlement chain (operation, settlement, settled-title row,
-- account movement with its deposit), and every settlement and deposit carries its
-- status. Rows are mended by key where the earlier demo left them short; rows a user
-- reversed or settled on the demo company are left as they are.

-- The settlement demo's revenues (2601 to 2603): their values, party type and posting date.
UPDATE FIN_RECEITA SET IDtRS = 1, CE = 1, vOrig = 1500.00, vDesc = 0, vReceita = 1500.00, vTroco = 0, cMO = 1,
  CFMO = 1.0000, TPAR = 1, DT_RECEITA = DT_EM
WHERE NR_RECEITA = 2601 AND vOrig IS NULL;
UPDATE FIN_RECEITA SET IDtRS = 1, CE = 1, vOrig = 800.00, vDesc = 0, vReceita = 800.00, vTroco = 0, cMO = 1,
  CFMO = 1.0000, TPAR = 1, DT_RECEITA = DT_EM
WHERE NR_RECEITA = 2602 AND vOrig IS NULL;
UPDATE FIN_RECEITA SET IDtRS = 4, CE = 1, vOrig = 250.00, vDesc = 0, vReceita = 250.00, vTroco = 0, cMO = 1,
  CFMO = 1.0000, TPAR = 1, DT_RECEITA = DT_EM
WHERE NR_RECEITA = 2603 AND vOrig IS NULL;
UPDATE FIN_RECEITA_FATURA SET NR_PAR = '001/001', vOrig = vFATURA, cMO = 1, CFMO = 1.0000
WHERE NR_FATURA IN (2601, 2602, 2603) AND vOrig IS NULL;

-- Its expenses (2601 to 2603) with their values, and each bill under its expense.
UPDATE FIN_DESPESA SET IDtRS = 1, CE = 1, vOrig = 1000.00, vDesc = 0, vAcre = 0, vDESPESA = 1000.00, vTroco = 0,
  cMO = 1, CFMO = 1.0000, TPAR = 1, DT_DESPESA = DT_EM
WHERE NR_DESPESA = 2601 AND vDESPESA IS NULL;
UPDATE FIN_DESPESA SET IDtRS = 1, CE = 1, vOrig = 450.00, vDesc = 0, vAcre = 0, vDESPESA = 450.00, vTroco = 0,
  cMO = 1, CFMO = 1.0000, TPAR = 1, DT_DESPESA = DT_EM
WHERE NR_DESPESA = 2602 AND vDESPESA IS NULL;
UPDATE FIN_DESPESA SET IDtRS = 4, CE = 1, vOrig = 700.00, vDesc = 0, vAcre = 0, vDESPESA = 700.00, vTroco = 0,
  cMO = 1, CFMO = 1.0000, TPAR = 1, DT_DESPESA = DT_EM
WHERE NR_DESPESA = 2603 AND vDESPESA IS NULL;
UPDATE FIN_DESPESA_DUPLICATA SET NR_DESPESA = NR_DUPLICATA, NR_PAR = '001/001', vOrig = vDUPLICATA, cMO = 1,
  CFMO = 1.0000
WHERE NR_DUPLICATA IN (2601, 2602, 2603) AND NR_DESPESA IS NULL;

-- Invoices 1660 and 1661, received in cash on 06/05/2024: each its settlement chain,
-- the money into the shop's cash account (5), as long as the invoice still stands paid.
INSERT INTO fin_conta_opcx (NR_OPCX, IDtOPCX, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG)
SELECT f.NR_FATURA, 4, 5, 1, '2024-05-06', '10:00:00', 999, 'E' FROM FIN_RECEITA_FATURA f
WHERE f.NR_FATURA IN (1660, 1661) AND f.SPS = 940 AND f.SIT_REG = 'E'
ON DUPLICATE KEY UPDATE IDtOPCX = VALUES(IDtOPCX), cCTA = VALUES(cCTA), SPS = VALUES(SPS);
INSERT INTO fin_conta_opcx_baixa (nBAIXA, IDtBX, NR_OPCX, LANCAMENTO, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG)
SELECT f.NR_FATURA, 1, f.NR_FATURA, 'MERCADO BOA VISTA LTDA', 4280, 1, '2024-05-06', '10:00:00', 940, 'E'
FROM FIN_RECEITA_FATURA f
WHERE f.NR_FATURA IN (1660, 1661) AND f.SPS = 940 AND f.SIT_REG = 'E'
ON DUPLICATE KEY UPDATE IDtBX = VALUES(IDtBX), NR_OPCX = VALUES(NR_OPCX), PSE = VALUES(PSE), SPS = VALUES(SPS);
INSERT INTO fin_receita_fatura_baixa (NR_FATURA_BAIXA, NR_FATURA, nBAIXA, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, OPFI,
  PSE, CUS, DT_EM, HR_EM, SIT_REG)
SELECT f.NR_FATURA, f.NR_FATURA, f.NR_FATURA, f.vFATURA, 1, 1.0000, '2024-05-06', 1, 4280, 1, '2024-05-06',
  '10:00:00', 'E'
FROM FIN_RECEITA_FATURA f
WHERE f.NR_FATURA IN (1660, 1661) AND f.SPS = 940 AND f.SIT_REG = 'E'
ON DUPLICATE KEY UPDATE NR_FATURA = VALUES(NR_FATURA), nBAIXA = VALUES(nBAIXA), vPAGO = VALUES(vPAGO);
INSERT INTO FIN_CONTA_MOVE_DEPO (nDEPO, IDtDEPO, IDeDEPO, vDEPO, CUS, DT_EM, HR_EM, SPS, SIT_REG)
SELECT f.NR_FATURA, 9, 4, f.vFATURA, 1, '2024-05-06', '10:00:00', 940, 'E' FROM FIN_RECEITA_FATURA f
WHERE f.NR_FATURA IN (1660, 1661) AND f.SPS = 940 AND f.SIT_REG = 'E'
ON DUPLICATE KEY UPDATE vDEPO = VALUES(vDEPO), SPS = VALUES(SPS);
INSERT INTO FIN_CONTA_MOVE (NR_MOVE, cCTA, DT_MOVE, nBAIXA, vSAQUE, nSAQUE, vDEPO, nDEPO, OPFI, DOCUMENTO, SIT_REG)
SELECT f.NR_FATURA, 5, '2024-05-06', f.NR_FATURA, NULL, NULL, f.vFATURA, f.NR_FATURA, 1, 'RECIBO 1660', 'E'
FROM FIN_RECEITA_FATURA f
WHERE f.NR_FATURA IN (1660, 1661) AND f.SPS = 940 AND f.SIT_REG = 'E'
ON DUPLICATE KEY UPDATE nBAIXA = VALUES(nBAIXA), vDEPO = VALUES(vDEPO), nDEPO = VALUES(nDEPO);

-- The account transfer's settlement and deposit, the vault deposit and the settlement of
-- the cheque that paid three bills keep their status.
UPDATE fin_conta_opcx_baixa SET SPS = 999 WHERE nBAIXA = 2002 AND SPS IS NULL;
UPDATE fin_conta_opcx_baixa SET SPS = 943 WHERE nBAIXA = 2400 AND SPS IS NULL;
UPDATE FIN_CONTA_MOVE_DEPO SET SPS = 999 WHERE nDEPO IN (2001, 2002) AND SPS IS NULL;
