-- The demo's supplier purchase orders are classified under statistics codes whose
-- expense codes the supplier-order screens read from the purchasing side's catalogue
-- (finztr_despesa_despcod): the three codes they use, with the names, cost centre,
-- spending class and group the posting screen's catalogue gives them.
INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, GRD, SIT_REG)
SELECT TPD, NOME_DESPCOD, CCC, cGD, GRD, 'E' FROM adm_estatistica_despesa_despcod WHERE TPD IN (1607, 1615, 1620)
ON DUPLICATE KEY UPDATE NOME_DESPCOD = VALUES(NOME_DESPCOD), CCC = VALUES(CCC), CGD = VALUES(CGD),
  GRD = VALUES(GRD), SIT_REG = 'E';
